// The DIN peak-flow rules, the daily split and the whole calculation against
// values worked out by hand from q = A * x^B + C.

#include "DIN_Calculation.h"

#include <QtTest>

#include <cmath>

using namespace QuorelWaterExpenceDin;

Q_DECLARE_METATYPE(QuorelWaterExpenceDin::DeviceRow)

class TestWaterExpenceDinCalculation : public QObject
{
    Q_OBJECT

private slots:
    void peakFlow_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<double>("sum");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<double>("expected");

        // Rule 1 (purposes 1, 2; no flag; 0.07 <= x <= 20): 0.682 x^0.45 - 0.14
        // 0.35^0.45 = exp(0.45 ln 0.35) = exp(-0.47242) = 0.62349 -> 0.682*0.62349 - 0.14 = 0.28522
        QTest::newRow("1 rule 1") << 1 << 0.35 << false << 0.28522;
        // 0.07^0.45 = exp(0.45 * -2.65926) = 0.30220 -> 0.20610 - 0.14 = 0.06610 (lower bound inclusive)
        QTest::newRow("2 rule 1 at 0.07") << 2 << 0.07 << false << 0.06610;
        QTest::newRow("2 below 0.07") << 2 << 0.0699 << false << 0.0699;
        // 20^0.45 = exp(0.45 * 2.99573) = 3.85000 -> 2.62570 - 0.14 = 2.48570 (upper bound inclusive)
        QTest::newRow("1 rule 1 at 20") << 1 << 20.0 << false << 2.48572;
        // Rule 2 (x > 20 or flag): 1.7 x^0.21 - 0.7; 25^0.21 = exp(0.21 * 3.21888) = 1.96593 -> 2.64208
        QTest::newRow("1 rule 2 above 20") << 1 << 25.0 << false << 2.64208;
        // 5^0.21 = exp(0.21 * 1.60944) = 1.40211 -> 2.38359 - 0.7 = 1.68360
        QTest::newRow("1 rule 2 flag") << 1 << 5.0 << true << 1.68360;
        // 0.6^0.21 = exp(0.21 * -0.51083) = 0.89828 -> 1.52708 - 0.7 = 0.82708
        QTest::newRow("2 rule 2 flag small") << 2 << 0.6 << true << 0.82708;
        // Rule 3 (3-6, 10; flag; 1 < x <= 20): 0.4 x^0.366; 5^0.366 = exp(0.58905) = 1.80228 -> 0.72091
        QTest::newRow("3 rule 3") << 3 << 5.0 << true << 0.72091;
        // 10^0.366 = exp(0.84275) = 2.32274 -> 0.92909
        QTest::newRow("10 rule 3") << 10 << 10.0 << true << 0.92909;
        // x = 1 fails 1 < x everywhere; rule 11 needs x > 1.5: x itself
        QTest::newRow("4 at 1 flag") << 4 << 1.0 << true << 1.0;
        QTest::newRow("3 at 1") << 3 << 1.0 << false << 1.0;
        // Rule 4 (3-6, 10-14; no flag; 1 < x <= 20): 0.698 sqrt(x) - 0.12; sqrt 10 = 3.16228 -> 2.08727
        QTest::newRow("5 rule 4") << 5 << 10.0 << false << 2.08727;
        QTest::newRow("11 rule 4") << 11 << 10.0 << false << 2.08727;
        // Rule 5 (3-6; x > 20): 1.08 * 5 - 1.82 = 3.58
        QTest::newRow("6 rule 5") << 6 << 25.0 << false << 3.58;
        QTest::newRow("4 rule 5 flag") << 4 << 25.0 << true << 3.58;
        // Rule 6 (10-14; x > 20): 0.698 * 5 - 0.12 = 3.37
        QTest::newRow("10 rule 6") << 10 << 25.0 << false << 3.37;
        QTest::newRow("14 rule 6") << 14 << 25.0 << true << 3.37;
        // 11-14 with flag fall through to rule 11: 4.4 x^0.27 - 3.41; 10^0.27 = exp(0.62170) = 1.86209 -> 4.78318
        QTest::newRow("12 flag rule 11") << 12 << 10.0 << true << 4.78318;
        QTest::newRow("13 flag at 1.5") << 13 << 1.5 << true << 1.5;
        // Rule 7 (9; x <= 20): as rule 1; at 20 -> 2.48572
        QTest::newRow("9 rule 7 at 20") << 9 << 20.0 << false << 2.48572;
        // 0.02^0.45 = exp(0.45 * -3.91202) = 0.17202 -> 0.11732 - 0.14 < 0: x itself
        QTest::newRow("9 rule 7 negative") << 9 << 0.02 << false << 0.02;
        // Rule 8 (9; x > 20): 0.4 x^0.54 + 0.48; 25^0.54 = exp(1.73820) = 5.68706 -> 2.27482 + 0.48 = 2.75482
        QTest::newRow("9 rule 8") << 9 << 25.0 << false << 2.75482;
        // Rule 9 (15; x <= 20): as rule 4 -> 2.08727
        QTest::newRow("15 rule 9") << 15 << 10.0 << false << 2.08727;
        // Rule 10 (15; x > 20): 0.25 x^0.65 + 1.25; 25^0.65 = exp(2.09227) = 8.10328 -> 2.02582 + 1.25 = 3.27582
        QTest::newRow("15 rule 10") << 15 << 25.0 << false << 3.27582;
        // Purposes 7 and 8: only rule 11; 20^0.27 = exp(0.80885) = 2.24532 -> 9.87941 - 3.41 = 6.46941
        QTest::newRow("8 rule 11 at 20") << 8 << 20.0 << false << 6.46941;
        QTest::newRow("7 at 1.5") << 7 << 1.5 << false << 1.5;
        QTest::newRow("7 above 20") << 7 << 30.0 << false << 30.0;
        QTest::newRow("no flow") << 1 << 0.0 << false << 0.0;

        // Both sides of every rule's limits.
        // Rule 1 ends at 20, just above it rule 2 (no flag):
        // 20.01^0.21 = exp(0.21 * 2.996232) = exp(0.629209) = 1.876126 -> 3.189413 - 0.7 = 2.489413
        QTest::newRow("2 rule 2 just above 20") << 2 << 20.01 << false << 2.489413;
        // Rule 3 just above 1: 1.01^0.366 = exp(0.366 * 0.009950) = 1.003648 -> 0.401459
        QTest::newRow("5 rule 3 just above 1") << 5 << 1.01 << true << 0.401459;
        // Rule 3 at 20: 20^0.366 = exp(0.366 * 2.995732) = exp(1.096438) = 2.993484 -> 1.197394
        QTest::newRow("6 rule 3 at 20") << 6 << 20.0 << true << 1.197394;
        QTest::newRow("4 rule 3 at 20") << 4 << 20.0 << true << 1.197394;
        // Rule 4 just above 1: sqrt 1.2 = 1.095445 -> 0.764621 - 0.12 = 0.644621
        QTest::newRow("13 rule 4 just above 1") << 13 << 1.2 << false << 0.644621;
        // Rule 4 at 20: sqrt 20 = 4.472136 -> 3.121551 - 0.12 = 3.001551
        QTest::newRow("3 rule 4 at 20") << 3 << 20.0 << false << 3.001551;
        QTest::newRow("14 rule 4 at 20") << 14 << 20.0 << false << 3.001551;
        // Purposes 11 to 14 up to 1 l/s: the sum itself.
        QTest::newRow("11 at 1") << 11 << 1.0 << false << 1.0;
        QTest::newRow("12 below 1") << 12 << 0.8 << false << 0.8;
        // Rule 5 just above 20: sqrt 20.01 = 4.473254 -> 4.831114 - 1.82 = 3.011114
        QTest::newRow("3 rule 5 just above 20") << 3 << 20.01 << false << 3.011114;
        QTest::newRow("5 rule 5 flag just above 20") << 5 << 20.01 << true << 3.011114;
        // Rule 6 just above 20: 0.698 * 4.473254 - 0.12 = 3.002331; purpose 10
        // with the flag leaves rule 3 above 20.
        QTest::newRow("10 rule 6 flag just above 20") << 10 << 20.01 << true << 3.002331;
        QTest::newRow("12 rule 6 just above 20") << 12 << 20.01 << false << 3.002331;
        // Rule 8 just above 20: 20.01^0.54 = exp(0.54 * 2.996232) = exp(1.617965) = 5.042820
        // -> 2.017128 + 0.48 = 2.497128
        QTest::newRow("9 rule 8 just above 20") << 9 << 20.01 << false << 2.497128;
        // Rule 9 at 20 (3.001551) and below zero at 0.02:
        // 0.698 * sqrt 0.02 - 0.12 = 0.098712 - 0.12 < 0: x itself
        QTest::newRow("15 rule 9 at 20") << 15 << 20.0 << false << 3.001551;
        QTest::newRow("15 rule 9 negative") << 15 << 0.02 << false << 0.02;
        // Rule 10 just above 20: 20.01^0.65 = exp(0.65 * 2.996232) = exp(1.947551) = 7.011495
        // -> 1.752874 + 1.25 = 3.002874
        QTest::newRow("15 rule 10 just above 20") << 15 << 20.01 << true << 3.002874;
        // Rule 11 just above 1.5: 1.6^0.27 = exp(0.27 * 0.470004) = exp(0.126901) = 1.135305
        // -> 4.995340 - 3.41 = 1.585340; just above 20 no rule: x itself
        QTest::newRow("7 rule 11 just above 1.5") << 7 << 1.6 << false << 1.585340;
        QTest::newRow("8 just above 20") << 8 << 20.01 << false << 20.01;
    }

    // Every purpose of the table by its name reaches its rule: a sum of
    // 10 l/s without the flag.
    //   rules 1 and 7: 10^0.45 = exp(0.45 * 2.302585) = exp(1.036163) = 2.818383
    //                  -> 0.682 * 2.818383 - 0.14 = 1.782137
    //   rules 4 and 9: 0.698 * sqrt 10 - 0.12 = 0.698 * 3.162278 - 0.12 = 2.087270
    //   rule 11:       10^0.27 = exp(0.621698) = 1.862087 -> 8.193183 - 3.41 = 4.783183
    void peakFlowOfEveryPurpose_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("expected");
        QTest::newRow("1") << QStringLiteral("Жилое с ванными") << 1 << 1.782137;
        QTest::newRow("2") << QStringLiteral("Жилое с душами") << 2 << 1.782137;
        QTest::newRow("3") << QStringLiteral("Гостиница") << 3 << 2.087270;
        QTest::newRow("4") << QStringLiteral("Гостиница люкс") << 4 << 2.087270;
        QTest::newRow("5") << QStringLiteral("Санаторий") << 5 << 2.087270;
        QTest::newRow("6") << QStringLiteral("Пансионат") << 6 << 2.087270;
        QTest::newRow("7") << QStringLiteral("Школа") << 7 << 4.783183;
        QTest::newRow("8") << QStringLiteral("Детский сад") << 8 << 4.783183;
        QTest::newRow("9") << QStringLiteral("Офис") << 9 << 1.782137;
        QTest::newRow("10") << QStringLiteral("Торговый центр") << 10 << 2.087270;
        QTest::newRow("11") << QStringLiteral("Кафе") << 11 << 2.087270;
        QTest::newRow("12") << QStringLiteral("Ресторан") << 12 << 2.087270;
        QTest::newRow("13") << QStringLiteral("Спортивный комплекс") << 13 << 2.087270;
        QTest::newRow("14") << QStringLiteral("Бытовые помещения промзданий") << 14 << 2.087270;
        QTest::newRow("15") << QStringLiteral("Больница") << 15 << 2.087270;
    }

    void peakFlowOfEveryPurpose()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(double, expected);
        const BuildingPurpose* purpose = FindPurpose(name);
        QVERIFY(purpose);
        QCOMPARE(purpose->id, id);
        CDinValues values;
        values.buildingType = name;
        values.consumerNumber = 1;
        // 25 rows of 0.4 l/s: 10 l/s, no row of 0.5 l/s or more (no flag).
        for (int i = 0; i < 25; ++i)
            values.devices.insert({QStringLiteral("Прибор %1").arg(i, 2, 10, QLatin1Char('0')), 1, 0.4, 0.0});
        QCOMPARE(calculateWaterExpence(values), DinStatus::Calculated);
        QVERIFY(std::abs(values.sumCold - 10.0) < 1e-9);
        QVERIFY2(std::abs(values.expenditureCalcCold - expected) < 5e-6,
                 qPrintable(QString::number(values.expenditureCalcCold, 'f', 6)));
    }

    void peakFlow()
    {
        QFETCH(int, purpose);
        QFETCH(double, sum);
        QFETCH(bool, flag);
        QFETCH(double, expected);
        QVERIFY2(std::abs(dinPeakFlow(sum, flag, purpose) - expected) < 5e-5,
                 qPrintable(QString::number(dinPeakFlow(sum, flag, purpose), 'f', 6)));
    }

    void sums()
    {
        DeviceList rows{{QStringLiteral("a"), 2, 0.2, 0.5}, {QStringLiteral("b"), 1, 0.49, 0.0}};
        const auto sums = sumDeviceFlows(rows);
        QCOMPARE(sums.first, 0.69);
        QCOMPARE(sums.second, 0.5);
        QCOMPARE(sumDeviceFlows(DeviceList()).first, 0.0);
    }

    // The flag of the curve for draw-off points of 0.5 l/s or more looks at
    // the flow of one device (the row's total over its count), never at the
    // row's total.
    void largeDeviceFlags_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("cold"); // the row's totals, l/s
        QTest::addColumn<double>("hot");
        QTest::addColumn<bool>("coldFlag");
        QTest::addColumn<bool>("hotFlag");
        // 20 basins of 0.07 l/s: 1.4 l/s in the row, 0.07 l/s a device.
        QTest::newRow("20 basins") << 20 << 1.4 << 1.4 << false << false;
        // 2 devices of 0.25 l/s hot: 0.5 l/s in the row.
        QTest::newRow("two of 0.25") << 2 << 0.4 << 0.5 << false << false;
        // One device of exactly 0.5 l/s (bound inclusive); 3 of 0.5 = 1.5 l/s.
        QTest::newRow("one of 0.5") << 1 << 0.5 << 0.0 << true << false;
        QTest::newRow("three of 0.5") << 3 << 1.5 << 1.5 << true << true;
        // 0.49 l/s a device stays below.
        QTest::newRow("one of 0.49") << 1 << 0.49 << 0.49 << false << false;
        // Flush valves of 1.0 l/s, cold only.
        QTest::newRow("two flush valves") << 2 << 2.0 << 0.0 << true << false;
        // A row counted 0 draws nothing.
        QTest::newRow("no devices") << 0 << 0.0 << 0.0 << false << false;
    }

    void largeDeviceFlags()
    {
        QFETCH(int, count);
        QFETCH(double, cold);
        QFETCH(double, hot);
        QFETCH(bool, coldFlag);
        QFETCH(bool, hotFlag);
        DeviceList rows{{QStringLiteral("small"), 4, 0.28, 0.28}, {QStringLiteral("row"), count, cold, hot}};
        const auto flags = deviceFlowFlags(rows);
        QCOMPARE(flags.first, coldFlag);
        QCOMPARE(flags.second, hotFlag);
    }

    // Whole calculations on the device flows of DIN 1988-3 (basin and kitchen
    // sink 0.07 l/s cold and hot, WC cistern 0.13 l/s cold, bath mixer and
    // shower 0.15 l/s cold and hot).
    void largeDeviceCurveExamples_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QList<DeviceRow>>("rows");
        QTest::addColumn<double>("cold");
        QTest::addColumn<double>("hot");
        // Dwelling, 20 each of basin, WC cistern, bath mixer and kitchen sink:
        // cold x = 20 * (0.07 + 0.13 + 0.15 + 0.07) = 8.4, hot x = 20 * (0.07 + 0.15 + 0.07) = 5.8;
        // no device of 0.5 l/s: rule 1, 0.682 x^0.45 - 0.14
        //   8.4^0.45 = exp(0.45 * 2.1282317) = exp(0.9577043) = 2.6057076 -> 1.7770926 - 0.14 = 1.6370926
        //   5.8^0.45 = exp(0.45 * 1.7578579) = exp(0.7910361) = 2.2056805 -> 1.5042741 - 0.14 = 1.3642741
        // (the curve for large devices, 1.7 x^0.21 - 0.7, would give 1.958 and 1.759)
        QTest::newRow("dwelling, 80 devices")
            << QStringLiteral("Жилое с ванными")
            << QList<DeviceRow>{{QStringLiteral("Умывальник"), 20, 1.4, 1.4},
                                {QStringLiteral("Смывной бачок"), 20, 2.6, 0.0},
                                {QStringLiteral("Ванна"), 20, 3.0, 3.0},
                                {QStringLiteral("Мойка"), 20, 1.4, 1.4}}
            << 1.6370926 << 1.3642741;
        // Hotel, 3 basins and 2 showers: x = 0.21 + 0.30 = 0.51 <= 1, no rule: 0.51.
        QTest::newRow("hotel, 3 basins, 2 showers")
            << QStringLiteral("Гостиница")
            << QList<DeviceRow>{{QStringLiteral("Умывальник"), 3, 0.21, 0.21}, {QStringLiteral("Душ"), 2, 0.3, 0.3}}
            << 0.51 << 0.51;
        // Five showers more: x = 0.21 + 1.05 = 1.26; no device of 0.5 l/s: rule 4,
        //   0.698 * sqrt 1.26 - 0.12 = 0.698 * 1.1224972 - 0.12 = 0.6635031
        // (more devices never draw less; rule 3 for large devices would give 0.4 * 1.26^0.366 = 0.435)
        QTest::newRow("hotel, 3 basins, 7 showers")
            << QStringLiteral("Гостиница")
            << QList<DeviceRow>{{QStringLiteral("Умывальник"), 3, 0.21, 0.21}, {QStringLiteral("Душ"), 7, 1.05, 1.05}}
            << 0.6635031 << 0.6635031;
        // Dwelling with two flush valves of 1.0 l/s and 10 basins: cold x = 2.0 + 0.7 = 2.7 with a
        // large device: rule 2, 2.7^0.21 = exp(0.21 * 0.9932518) = exp(0.2085829) = 1.2319310
        //   -> 1.7 * 1.2319310 - 0.7 = 1.3942827; hot x = 0.7 without: rule 1,
        //   0.7^0.45 = exp(0.45 * -0.3566749) = exp(-0.1605037) = 0.8517147 -> 0.5808694 - 0.14 = 0.4408694
        QTest::newRow("dwelling, flush valves")
            << QStringLiteral("Жилое с ванными")
            << QList<DeviceRow>{{QStringLiteral("Смывной кран"), 2, 2.0, 0.0},
                                {QStringLiteral("Умывальник"), 10, 0.7, 0.7}}
            << 1.3942827 << 0.4408694;
    }

    void largeDeviceCurveExamples()
    {
        QFETCH(QString, purpose);
        QFETCH(QList<DeviceRow>, rows);
        QFETCH(double, cold);
        QFETCH(double, hot);
        CDinValues values;
        values.buildingType = purpose;
        values.consumerNumber = 10;
        for (const DeviceRow& row : rows)
            values.devices.insert(row);
        QCOMPARE(calculateWaterExpence(values), DinStatus::Calculated);
        QVERIFY2(std::abs(values.expenditureCalcCold - cold) < 5e-7,
                 qPrintable(QString::number(values.expenditureCalcCold, 'f', 7)));
        QVERIFY2(std::abs(values.expenditureCalcHot - hot) < 5e-7,
                 qPrintable(QString::number(values.expenditureCalcHot, 'f', 7)));
    }

    void dailySplit_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("qc");
        QTest::addColumn<double>("qh");
        QTest::addColumn<double>("cold");
        QTest::addColumn<double>("hot");
        QTest::newRow("equal") << 11000.0 << 1.0 << 1.0 << 5500.0 << 5500.0;
        // 1200 * 3 / 4 = 900
        QTest::newRow("three to one") << 1200.0 << 0.3 << 0.1 << 900.0 << 300.0;
        QTest::newRow("no hot") << 1200.0 << 0.3 << 0.0 << 1200.0 << 0.0;
        // Hot-only devices: all demand hot (no inf)
        QTest::newRow("hot only") << 1200.0 << 0.0 << 0.4 << 0.0 << 1200.0;
        // No flows at all: all cold (no NaN)
        QTest::newRow("no flows") << 1200.0 << 0.0 << 0.0 << 1200.0 << 0.0;
        // No hot flow: all cold exactly, never a hot rest below zero
        // (1000 * 2.343351299006681 / 2.343351299006681 rounds to 1000.0000000000001).
        QTest::newRow("no hot, rounding") << 1000.0 << 2.343351299006681 << 0.0 << 1000.0 << 0.0;
    }

    void dailySplit()
    {
        QFETCH(double, total);
        QFETCH(double, qc);
        QFETCH(double, qh);
        QFETCH(double, cold);
        QFETCH(double, hot);
        const CDailySplit split = splitDailyDemand(total, qc, qh);
        QCOMPARE(split.cold, cold);
        QCOMPARE(split.hot, hot);
    }

    void luxuryHotelTenConsumers()
    {
        // Purpose 4 (1100 l/day both norms), N = 10, equal cold and hot rows:
        // 11000 l/day split half and half.
        CDinValues values;
        values.buildingType = QStringLiteral("Гостиница люкс");
        values.consumerNumber = 10;
        values.devices.insert({QStringLiteral("Мойка"), 5, 0.35, 0.35});
        QCOMPARE(calculateWaterExpence(values), DinStatus::Calculated);
        QCOMPARE(values.expColdWaterMin, 5500.0);
        QCOMPARE(values.expHotWaterMin, 5500.0);
        QCOMPARE(values.expColdWaterMax, 5500.0);
        QCOMPARE(values.expHotWaterMax, 5500.0);
        QCOMPARE(values.sumCold, 0.35);
        // purpose 4, x = 0.35 <= 1: no rule, x itself
        QCOMPARE(values.expenditureCalcCold, 0.35);
    }

    void hotOnlyDevicesGiveFiniteDemand()
    {
        CDinValues values;
        values.consumerNumber = 3;
        values.devices.insert({QStringLiteral("Бойлер"), 1, 0.0, 0.2});
        QCOMPARE(calculateWaterExpence(values), DinStatus::Calculated);
        // 3 * 120 = 360 l/day min, 3 * 200 = 600 max, all hot
        QCOMPARE(values.expColdWaterMin, 0.0);
        QCOMPARE(values.expHotWaterMin, 360.0);
        QCOMPARE(values.expHotWaterMax, 600.0);
        QVERIFY(std::isfinite(values.expColdWaterMax));
    }

    void devicesWithoutFlowsAreAllCold()
    {
        CDinValues values;
        values.consumerNumber = 2;
        values.devices.insert({QStringLiteral("Кран"), 1, 0.0, 0.0});
        QCOMPARE(calculateWaterExpence(values), DinStatus::Calculated);
        QCOMPARE(values.expColdWaterMin, 240.0);
        QCOMPARE(values.expHotWaterMin, 0.0);
        QCOMPARE(values.expColdWaterMax, 400.0);
    }

    void manyConsumersDoNotOverflow()
    {
        // 3,000,000 * 1100 = 3.3e9 l/day, beyond a 32-bit integer
        CDinValues values;
        values.buildingType = QStringLiteral("Гостиница люкс");
        values.consumerNumber = 3000000;
        values.devices.insert({QStringLiteral("Мойка"), 1, 0.2, 0.0});
        QCOMPARE(calculateWaterExpence(values), DinStatus::Calculated);
        QCOMPARE(values.expColdWaterMax, 3.3e9);
    }

    void negativeConsumersRefused()
    {
        CDinValues values;
        values.consumerNumber = -1;
        values.expColdWaterMin = 7.0;
        values.devices.insert({QStringLiteral("Мойка"), 1, 0.2, 0.0});
        QCOMPARE(calculateWaterExpence(values), DinStatus::NegativeConsumers);
        QCOMPARE(values.expColdWaterMin, 7.0);
        QCOMPARE(values.sumCold, 0.0);
    }

    void noDevicesKeepsResults()
    {
        CDinValues values;
        values.expenditureCalcCold = 1.25;
        values.buildingType = QStringLiteral("Офис");
        QCOMPARE(calculateWaterExpence(values), DinStatus::NoDevices);
        QCOMPARE(values.expenditureCalcCold, 1.25);
    }

    void unknownPurposeStoresSumsOnly()
    {
        CDinValues values;
        values.buildingType = QStringLiteral("Склад");
        values.devices.insert({QStringLiteral("Мойка"), 1, 0.2, 0.1});
        QCOMPARE(calculateWaterExpence(values), DinStatus::UnknownPurpose);
        QCOMPARE(values.sumCold, 0.2);
        QCOMPARE(values.expenditureCalcCold, 0.0);
    }
};

QTEST_APPLESS_MAIN(TestWaterExpenceDinCalculation)
#include "tst_waterexpencedin_calculation.moc"
