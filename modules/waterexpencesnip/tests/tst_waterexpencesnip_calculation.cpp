// The section calculation against values worked out by hand from the norm's
// tables and the formulas (working in the comments).

#include "ES_AlphaTables.h"
#include "ES_Calculation.h"
#include "HostileTranslator.h"
#include "WaterSnipTestData.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace QuorelWaterExpenceSnip;

namespace
{

#define QNEAR(actual, expected, tolerance)                                                                         \
    QVERIFY2(std::fabs((actual) - (expected)) <= (tolerance),                                                     \
             qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg((actual), 0, 'g', 12).arg(expected)))

SnipSection ApartmentSection()
{
    SnipSection section(QStringLiteral("1"));
    section.Groups.insert(WaterSnipTestData::Apartments());
    return section;
}

// A translation that rewrites every text the formulas are chosen by, as a
// translation file of the program could.
QMap<QString, QString> KeyRewrites()
{
    QMap<QString, QString> rewrites;
    for (const QString& key : CirculationKindKeys() + SectionPositionKeys()
                                  + QStringList{CateringCategoryName(), WateringCategoryName(),
                                                PoolRefillSubCategoryName(), QStringLiteral("Поливка территории"),
                                                QStringLiteral("Пополнение бассейна")})
        rewrites.insert(key, QStringLiteral("translated ") + key);
    return rewrites;
}

} // namespace

class TestWaterSnipCalculation : public QObject
{
    Q_OBJECT

private slots:
    void hotWaterTemperature_data();
    void hotWaterTemperature();
    void groupNorms();
    void wateringNorms();
    void groupProbabilities();
    void poolGroupProbabilities_data();
    void poolGroupProbabilities();
    void zeroDevices();
    void sectionFlows();
    void poolRefillInCubicMetres();
    void fractionalPeriod();
    void drainsAddition_data();
    void drainsAddition();
    void drainsPublishedExample_data();
    void drainsPublishedExample();
    void probabilityAboveOne();
    void alphaOutsideTables();
    void circulationCoefficient_data();
    void circulationCoefficient();
    void circulationKinds_data();
    void circulationKinds();
    void largeCounts();
    void cateringUserBase_data();
    void cateringUserBase();
    void cateringDay_data();
    void cateringDay();
    void cateringDayNeedsKindAndHours();
    void publishedCafeGoingOn();
    // A translation of the program's texts chooses no other formula: the
    // cases above once more, each under a translation of every key (init).
    void hotWaterTemperatureTranslated_data() { hotWaterTemperature_data(); }
    void hotWaterTemperatureTranslated() { hotWaterTemperature(); }
    void poolGroupProbabilitiesTranslated_data() { poolGroupProbabilities_data(); }
    void poolGroupProbabilitiesTranslated() { poolGroupProbabilities(); }
    void wateringNormsTranslated() { wateringNorms(); }
    void circulationKindsTranslated_data() { circulationKinds_data(); }
    void circulationKindsTranslated() { circulationKinds(); }

    void init()
    {
        if (QByteArray(QTest::currentTestFunction()).endsWith("Translated"))
            m_translator.reset(new QuorelTest::CHostileTranslator(KeyRewrites()));
    }
    void cleanup() { m_translator.reset(); }

private:
    std::unique_ptr<QuorelTest::CHostileTranslator> m_translator;
};

void TestWaterSnipCalculation::hotWaterTemperature_data()
{
    QTest::addColumn<bool>("catering");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("temperature");
    QTest::newRow("plain") << false << false << 1.0 << 55.0;
    QTest::newRow("direct from network") << false << true << 0.85 << 65.0;
    QTest::newRow("catering") << true << true << 1.0 << 65.0;
}

void TestWaterSnipCalculation::hotWaterTemperature()
{
    QFETCH(bool, catering);
    QFETCH(bool, direct);
    QFETCH(double, factor);
    QFETCH(double, temperature);
    SnipSection section = ApartmentSection();
    section.GVS = direct;
    if (catering) {
        ConsumerParams group(2);
        group.CategoryName = CateringCategoryName();
        section.Groups.insert(group);
    }
    double f = 0, t = 0;
    SelectHotWaterTemperature(section, f, t);
    QCOMPARE(f, factor);
    QCOMPARE(t, temperature);
}

void TestWaterSnipCalculation::groupNorms()
{
    ConsumerParams g = WaterSnipTestData::Apartments();
    CalcGroupNorms(g, false, 0.85);
    // Hot norms times 0.85: 105 -> 89.25, 120 -> 102, 10 -> 8.5, 0.2 -> 0.17, 200 -> 170.
    QNEAR(g.Norma_gvs_sred_sut, 89.25, 1e-9);
    QNEAR(g.Norma_gvs_max_sut, 102.0, 1e-9);
    QNEAR(g.Norma_gvs_chas, 8.5, 1e-9);
    QNEAR(g.Norma_prib_sec_gvs, 0.17, 1e-9);
    QNEAR(g.Norma_prib_chas_gvs, 170.0, 1e-9);
    QCOMPARE(g.Norma_prib_sec_tot, 0.3);
    QCOMPARE(g.Norma_prib_sec_cold, 0.2);
    // Cold = total - hot: 300 - 102 = 198; 15.6 - 8.5 = 7.1.
    QNEAR(g.Norma_cold_max_sut, 198.0, 1e-9);
    QNEAR(g.Norma_cold_max_chas, 7.1, 1e-9);

    CalcGroupNorms(g, true, 1.0);
    QCOMPARE(g.Norma_prib_sec_tot, 1.4);
    QCOMPARE(g.Norma_prib_sec_cold, 1.4);

    // A hot norm above the total one gives a negative cold norm, set to 0.
    g.quh = 400;
    CalcGroupNorms(g, false, 1.0);
    QCOMPARE(g.Norma_cold_max_sut, 0.0);
}

void TestWaterSnipCalculation::wateringNorms()
{
    ConsumerParams g = WaterSnipTestData::Apartments();
    g.CategoryName = QStringLiteral("Поливка территории");
    CalcGroupNorms(g, false, 1.0);
    QCOMPARE(g.Norma_cold_max_sut, 300.0);
    QCOMPARE(g.Norma_cold_max_chas, 1080.0);
}

void TestWaterSnipCalculation::groupProbabilities()
{
    ConsumerParams g = WaterSnipTestData::Apartments();
    CalcGroupNorms(g, false, 1.0);
    QVERIFY(CalcGroupProbabilities(g));
    // P = 250 * 15.6 / (3600 * 100 * 0.3) = 3900 / 108000
    QNEAR(g.ProbabilityActionGeneral, 3900.0 / 108000.0, 1e-12);
    // Pc = 250 * (15.6 - 10) / (3600 * 100 * 0.2) = 1400 / 72000
    QNEAR(g.ProbabilityActionXVS, 1400.0 / 72000.0, 1e-12);
    // Ph = 250 * 10 / (3600 * 100 * 0.2) = 2500 / 72000
    QNEAR(g.ProbabilityActionGVS, 2500.0 / 72000.0, 1e-12);
    // Phr = 3600 * P * 0.3 / 300 = 0.13; Phrc = 3600 * Pc * 0.2 / 200 = 0.07; Phrh = 0.125
    QNEAR(g.ProbabilityUseGeneral, 0.13, 1e-12);
    QNEAR(g.ProbabilityUseXVS, 0.07, 1e-12);
    QNEAR(g.ProbabilityUseGVS, 0.125, 1e-12);

    // Few devices for many consumers: P above one.
    g.NumberDevice = 1;
    QVERIFY(!CalcGroupProbabilities(g));
}

void TestWaterSnipCalculation::poolGroupProbabilities_data()
{
    QTest::addColumn<QString>("subCategory");
    QTest::newRow("lower case") << PoolRefillSubCategoryName();
    // As the reference database spells it.
    QTest::newRow("capital") << QStringLiteral("Пополнение бассейна");
}

void TestWaterSnipCalculation::poolGroupProbabilities()
{
    QFETCH(QString, subCategory);
    SnipSection section = ApartmentSection();
    ConsumerParams pool(2);
    pool.CategoryName = QStringLiteral("бассейны плавательные");
    pool.SubCategoryName = subCategory;
    pool.NumberDevice = 1;
    pool.UserBase = 1;
    pool.Shift = 30;
    pool.qhrutot = 1000;
    pool.q0tot = 0.1;
    section.Groups.insert(pool);
    SectionCalcParams params;
    CalcAllGroupNorms(1.0, section);
    CalcSectionProbabilities(section, params);
    const ConsumerParams& stored = *std::next(section.Groups.begin());
    QCOMPARE(stored.ProbabilityActionGeneral, 0.0);
    QCOMPARE(stored.ProbabilityUseGVS, 0.0);
    QCOMPARE(params.SumDevices, qint64(101));
    QCOMPARE(params.SumDevicesGVS, qint64(101));
    QCOMPARE(params.Period, 30.0);
}

void TestWaterSnipCalculation::zeroDevices()
{
    ConsumerParams g = WaterSnipTestData::Apartments();
    g.q0tot = 0;
    CalcGroupNorms(g, false, 1.0);
    QVERIFY(CalcGroupProbabilities(g));
    QCOMPARE(g.ProbabilityActionGeneral, 0.0);
    QCOMPARE(g.ProbabilityUseGeneral, 0.0);

    SnipSection empty(QStringLiteral("2"));
    SectionCalcParams params;
    QCOMPARE(CalculateSection(empty, params, false), SectionCalcResult::NoGroups);
}

void TestWaterSnipCalculation::sectionFlows()
{
    SnipSection section = ApartmentSection();
    SectionCalcParams params;
    QCOMPARE(CalculateSection(section, params, false), SectionCalcResult::Done);

    QCOMPARE(params.SumDevices, qint64(100));
    QCOMPARE(params.Period, 24.0);
    QNEAR(section.ProbabilityUseGeneral, 0.13, 1e-12);
    // Alfa1: table 2 at N*P = 3.6111: 2.065 + 0.1111 * (2.102 - 2.065) = 2.069111
    QNEAR(section.Alfa1, 2.0691111111, 1e-9);
    // Alfa2: table 2 at 1.9444: 1.394 + 0.8889 * (1.416 - 1.394) = 1.4135556
    QNEAR(section.Alfa2, 1.4135555556, 1e-9);
    // Alfa3: table 2 at 3.4722: 1.991 + 0.7222 * (2.029 - 1.991) = 2.0184444
    QNEAR(section.Alfa3, 2.0184444444, 1e-9);
    // Alfa4: table 1, N = 100, P = 0.13: 4.74 + (5.58 - 4.74) * 0.005 / 0.035 = 4.86
    QNEAR(section.Alfa4, 4.86, 1e-9);
    // Alfa5: table 2 at 7.0: 3.212
    QNEAR(section.Alfa5, 3.212, 1e-9);
    // Alfa6: table 1, N = 100, P = 0.125: 4.74
    QNEAR(section.Alfa6, 4.74, 1e-9);

    // q = 5 q0 alpha: 5 * 0.3 * 2.0691111 = 3.1036667; 5 * 0.2 * 1.4135556; 5 * 0.2 * 2.0184444
    QNEAR(section.SecondExpenseGeneral, 3.1036666667, 1e-8);
    QNEAR(section.SecondExpenseXVS, 1.4135555556, 1e-8);
    QNEAR(section.SecondExpenseGVS, 2.0184444444, 1e-8);
    // q_hr = 0.005 q0hr alpha: 0.005 * 300 * 4.86 = 7.29; 0.005 * 200 * 3.212; 0.005 * 200 * 4.74
    QNEAR(section.MaxHourExpenseGeneral, 7.29, 1e-9);
    QNEAR(section.MaxHourExpenseXVS, 3.212, 1e-9);
    QNEAR(section.MaxHourExpenseGVS, 4.74, 1e-9);
    // Average hour: 250 * 300 / 24000 = 3.125; 250 * 180 / 24000 = 1.875; 250 * 120 / 24000 = 1.25
    QNEAR(section.AverageHourExpenseGeneral, 3.125, 1e-9);
    QNEAR(section.AverageHourExpenseXVS, 1.875, 1e-9);
    QNEAR(section.AverageHourExpenseGVS, 1.25, 1e-9);
    // Daily: 75, 45, 30 m3
    QNEAR(section.DailyGeneral, 75.0, 1e-9);
    QNEAR(section.DailyXVS, 45.0, 1e-9);
    QNEAR(section.DailyGVS, 30.0, 1e-9);
    // Sewage: 3.1036667 + 1.6 (not above 8, no flush valves: the discharge of the
    // group's device); hourly and daily as the total.
    QNEAR(section.SecondDrains, 4.7036666667, 1e-8);
    QNEAR(section.StockMaxHour, 7.29, 1e-9);
    QNEAR(section.StockAverageHour, 3.125, 1e-9);
    QNEAR(section.StockAverageDaily, 75.0, 1e-9);
    // Heat: 1.16 * 4.74 * (55 - 15) = 219.936; * (55 - 5) = 274.92; 1.16 * 1.25 * 40 = 58; * 50 = 72.5
    QCOMPARE(section.TempGvs, 55.0);
    QNEAR(section.TermalStreamMaxGVSSummer, 219.936, 1e-9);
    QNEAR(section.TermalStreamMaxGVSWinter, 274.92, 1e-9);
    QNEAR(section.TermalStreamAverageGVSSummer, 58.0, 1e-9);
    QNEAR(section.TermalStreamAverageGVSWinter, 72.5, 1e-9);
    // No circulation kind chosen: hot water with circulation is the hot second flow;
    // 4.187 * 2.0184444 * 40 = 338.049 kW
    QNEAR(section.GVSWithCirculation, section.SecondExpenseGVS, 1e-12);
    QNEAR(section.TermalStreamSecondGVSSummer, 4.187 * 2.0184444444 * 40.0, 1e-6);
}

// A period of water use of part of an hour counts as it is: the apartments
// over 7.5 h give the average hour 250 x 300 / (1000 x 7.5) = 10 m3/h, cold
// 250 x 180 / 7500 = 6, hot 250 x 120 / 7500 = 4; the longest period of the
// groups counts (7.5 h against 6.25 h).
void TestWaterSnipCalculation::fractionalPeriod()
{
    SnipSection section = ApartmentSection();
    ConsumerParams apartments = *section.Groups.begin();
    section.Groups.clear();
    apartments.Shift = 7.5;
    section.Groups.insert(apartments);
    ConsumerParams idle(2);
    idle.NumberDevice = 1;
    idle.UserBase = 0;
    idle.Shift = 6.25;
    section.Groups.insert(idle);
    SectionCalcParams params;
    QCOMPARE(CalculateSection(section, params, false), SectionCalcResult::Done);
    QCOMPARE(params.Period, 7.5);
    QNEAR(section.AverageHourExpenseGeneral, 10.0, 1e-9);
    QNEAR(section.AverageHourExpenseXVS, 6.0, 1e-9);
    QNEAR(section.AverageHourExpenseGVS, 4.0, 1e-9);
    // The day does not depend on the period: 75 m3.
    QNEAR(section.DailyGeneral, 75.0, 1e-9);
}

void TestWaterSnipCalculation::poolRefillInCubicMetres()
{
    SnipSection plain = ApartmentSection();
    SnipSection pool = ApartmentSection();
    // 100 m3, 10 % a day over 24 h: 10000 l/day, 416.67 l/h, 0.11574 l/s.
    pool.SwimmingPoolDay = 10000.0;
    pool.SwimmingPoolHour = 10000.0 / 24.0;
    pool.SwimmingPoolSec = 10000.0 / 86400.0;
    SectionCalcParams params;
    QCOMPARE(CalculateSection(plain, params, false), SectionCalcResult::Done);
    QCOMPARE(CalculateSection(pool, params, false), SectionCalcResult::Done);
    // The refill adds 0.41667 m3/h and 10 m3/day, not 416.7 "m3/h".
    QNEAR(pool.MaxHourExpenseGeneral - plain.MaxHourExpenseGeneral, 10.0 / 24.0, 1e-9);
    QNEAR(pool.MaxHourExpenseXVS - plain.MaxHourExpenseXVS, 10.0 / 24.0, 1e-9);
    QNEAR(pool.AverageHourExpenseGeneral - plain.AverageHourExpenseGeneral, 10.0 / 24.0, 1e-9);
    QNEAR(pool.DailyGeneral - plain.DailyGeneral, 10.0, 1e-9);
    QNEAR(pool.DailyXVS - plain.DailyXVS, 10.0, 1e-9);
    QNEAR(pool.SecondExpenseGeneral - plain.SecondExpenseGeneral, 10000.0 / 86400.0, 1e-12);
    QCOMPARE(pool.MaxHourExpenseGVS, plain.MaxHourExpenseGVS);
    // Sewage leaves the refill out.
    QNEAR(pool.SecondDrains, plain.SecondDrains, 1e-12);
}

void TestWaterSnipCalculation::drainsAddition_data()
{
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("washTap");
    QTest::addColumn<int>("taps");
    QTest::addColumn<QVector<double>>("discharges"); // qs of the section's groups
    QTest::addColumn<double>("drains");
    // No group gives the discharge of its device: 0.3 l/s.
    QTest::newRow("8 plus 0.3") << 8.0 << false << 0 << QVector<double>{0.0} << 8.3;
    QTest::newRow("8 plus 1.4") << 8.0 << true << 0 << QVector<double>{0.0} << 9.4;
    // The device with the largest discharge: 8 + 1.6.
    QTest::newRow("8 plus the largest discharge") << 8.0 << false << 0 << QVector<double>{0.15, 1.6, 0.0} << 9.6;
    QTest::newRow("one small discharge") << 2.0 << false << 0 << QVector<double>{0.15} << 2.15;
    // Flush valves: 1.4 whatever the devices discharge.
    QTest::newRow("flush valves over the discharge") << 8.0 << true << 0 << QVector<double>{1.6} << 9.4;
    QTest::newRow("above 8") << 8.5 << false << 0 << QVector<double>{1.6} << 8.5;
    // One watering group: minus 0.2.
    QTest::newRow("watering") << 8.5 << false << 3 << QVector<double>{0.0} << 8.3;
    QTest::newRow("never below 0") << 0.0 << false << 3 << QVector<double>{0.0} << 0.1;
}

void TestWaterSnipCalculation::drainsAddition()
{
    QFETCH(double, second);
    QFETCH(bool, washTap);
    QFETCH(int, taps);
    QFETCH(QVector<double>, discharges);
    QFETCH(double, drains);
    SnipSection section(QStringLiteral("1"));
    section.WashTap = washTap;
    unsigned id = 0;
    for (double qs : discharges) {
        ConsumerParams group(++id);
        group.qs = qs;
        group.QuantityTap = id == 1 ? taps : 0;
        section.Groups.insert(group);
    }
    SectionCalcParams params;
    // Device flow and alpha chosen so that 5 * q0 * alpha is the wanted second flow.
    params.DeviceSecGeneral = 1.0;
    section.Alfa1 = second / 5.0;
    CalcSectionFlows(params, section);
    QNEAR(section.SecondDrains, drains, 1e-9);

    section.Alfa1 = 0.0;
    section.WashTap = false;
    ConsumerParams second2(100);
    second2.QuantityTap = 1;
    section.Groups.insert(second2);
    CalcSectionFlows(params, section);
    QVERIFY(section.SecondDrains >= 0.0);
}

// A published worked example of SNiP 2.04.01-85 (flats, q0 = 0.3 l/s, P = 0.00993,
// the WC with a cistern discharging 1.6 l/s): q_s = 3.01 and 3.70 l/s for 96 and
// 192 devices (the publication rounds q to two decimals first).
void TestWaterSnipCalculation::drainsPublishedExample_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("consumers");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("drains");
    // P = U qhr,u / (3600 N q0) = 66 * 15.6 / (3600 * 96 * 0.3) = 1029.6 / 103680 = 0.0099306
    // N P = 0.953333; table 2: 0.937 + (0.953333 - 0.94) / 0.02 * (0.948 - 0.937) = 0.9443333
    // q = 5 * 0.3 * 0.9443333 = 1.4165; q_s = 1.4165 + 1.6 = 3.0165
    QTest::newRow("96 devices") << 96 << 66 << 1.4165 << 3.0165;
    // 132 residents on 192 devices: the same P; N P = 1.906667;
    // table 2: 1.394 + (1.906667 - 1.9) / 0.05 * (1.416 - 1.394) = 1.3969333
    // q = 1.5 * 1.3969333 = 2.0954; q_s = 2.0954 + 1.6 = 3.6954
    QTest::newRow("192 devices") << 192 << 132 << 2.0954 << 3.6954;
}

void TestWaterSnipCalculation::drainsPublishedExample()
{
    QFETCH(int, devices);
    QFETCH(int, consumers);
    QFETCH(double, second);
    QFETCH(double, drains);
    SnipSection section(QStringLiteral("1"));
    ConsumerParams flats = WaterSnipTestData::Apartments();
    flats.NumberDevice = devices;
    flats.UserBase = consumers;
    section.Groups.insert(flats);
    SectionCalcParams params;
    QCOMPARE(CalculateSection(section, params, false), SectionCalcResult::Done);
    QNEAR(section.ProbabilityActionGeneral, 1029.6 / 103680.0, 1e-12);
    QNEAR(section.SecondExpenseGeneral, second, 1e-9);
    QNEAR(section.SecondDrains, drains, 1e-9);
    // The publication's values, to its rounding.
    QNEAR(section.SecondDrains, devices == 96 ? 3.01 : 3.70, 0.01);
}

void TestWaterSnipCalculation::probabilityAboveOne()
{
    SnipSection section = ApartmentSection();
    ConsumerParams g = WaterSnipTestData::Apartments();
    g.NumberDevice = 2; // P = 250 * 15.6 / (3600 * 2 * 0.3) = 1.8
    section.Groups = {g};
    SectionCalcParams params;
    QCOMPARE(CalculateSection(section, params, false), SectionCalcResult::ProbabilityAboveOne);
    QCOMPARE(section.SecondExpenseGeneral, 0.0);
    // Going on reads Alfa1 (P 1.8 above 0.8) from table 2 at N*P = 3.6111 as in sectionFlows.
    QCOMPARE(CalculateSection(section, params, true), SectionCalcResult::Done);
    QNEAR(section.Alfa1, 2.0691111111, 1e-9);
}

void TestWaterSnipCalculation::alphaOutsideTables()
{
    SnipSection section(QStringLiteral("1"));
    SectionCalcParams params;
    params.SumDevices = 5000;
    params.SumDevicesGVS = 0;
    section.ProbabilityActionGeneral = 0.5; // N * P = 2500, above the table
    section.ProbabilityUseXVS = 0.05;       // 250: inside
    section.SecondExpenseGeneral = 7.0;
    QVector<int> failed;
    QVERIFY(!CalcAlphas(params, section, &failed));
    QCOMPARE(failed, QVector<int>{1});
    QCOMPARE(section.Alfa1, -1.0);
    QCOMPARE(section.Alfa2, 0.0);
    QVERIFY(section.Alfa5 > 0.0);
    QCOMPARE(section.SecondExpenseGeneral, 7.0);
}

void TestWaterSnipCalculation::circulationCoefficient_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("kcir");
    QTest::newRow("1.0") << 1.0 << 0.57;
    QTest::newRow("1.25") << 1.25 << 0.525; // (0.57 + 0.48) / 2
    QTest::newRow("2.05") << 2.05 << 0.06;  // (0.12 + 0) / 2
    QTest::newRow("2.1") << 2.1 << 0.0;
    QTest::newRow("no circulation flow") << 0.0 << 0.0; // r taken as 3
}

void TestWaterSnipCalculation::circulationCoefficient()
{
    QFETCH(double, ratio);
    QFETCH(double, kcir);
    SnipSection section(QStringLiteral("1"));
    section.ViewCirculation = CirculationEqualResistance();
    section.TypeCirculation = PositionFromSubstation();
    section.TempGvs = 55.0;
    SectionCirculation run;
    run.SectionCirculationId = 1;
    run.Length = 50;
    run.DiameterExternal = 32;
    run.Isolation = 0.6;
    run.Temp = 18;
    section.Circulations.insert(run);
    SectionCalcParams params;
    // Loss 0.036738 * 32 * 50 * 0.4 * (55 - 18) = 869.95584 W;
    // flow 869.95584 * 1.3 * 0.001 / (4.2 * 8.5) = 0.031679064 l/s.
    const double circulation = 869.95584 * 1.3 * 0.001 / (4.2 * 8.5);
    section.SecondExpenseGVS = ratio == 0.0 ? 1.0 : ratio * circulation;
    if (ratio == 0.0)
        section.Circulations.clear();
    QVERIFY(CalcCirculation(params, section));
    if (ratio != 0.0) {
        QNEAR(section.Circulations.begin()->Waste, 869.95584, 1e-6);
        QNEAR(section.CirculatingGVS, circulation, 1e-12);
    }
    QNEAR(section.GVSWithCirculation, (1.0 + kcir) * section.SecondExpenseGVS, 1e-12);
    // 4.187 * q * (55 - 15)
    QNEAR(section.TermalStreamSecondGVSSummer, 4.187 * section.GVSWithCirculation * 40.0, 1e-9);
}

void TestWaterSnipCalculation::circulationKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("position");
    QTest::addColumn<double>("flow");
    // Loss of the run below: 0.036738 * 20 * 100 * (55 - 20) = 2571.66 W.
    const double loss = 2571.66;
    QTest::newRow("different resistance, other") << CirculationDifferentResistance() << PositionOther()
                                                 << loss * 0.001 / 42.0;
    QTest::newRow("not in risers, substation") << CirculationNotInRisers() << PositionFromSubstation()
                                               << loss * 0.001 / 42.0;
    QTest::newRow("equal resistance, other") << CirculationEqualResistance() << PositionOther()
                                             << loss * 1.3 * 0.001 / 35.7;
    QTest::newRow("riser") << CirculationEqualResistance() << PositionRiser() << loss * 0.001 / 35.7;
    // No circulation: no beta, no drop, no circulation flow.
    QTest::newRow("none, other") << CirculationNone() << PositionOther() << 0.0;
    QTest::newRow("none, substation") << CirculationNone() << PositionFromSubstation() << 0.0;
    QTest::newRow("kind not chosen, other") << QString() << PositionOther() << 0.0;
}

void TestWaterSnipCalculation::circulationKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, position);
    QFETCH(double, flow);
    SnipSection section(QStringLiteral("1"));
    section.ViewCirculation = kind;
    section.TypeCirculation = position;
    section.TempGvs = 55.0;
    section.SecondExpenseGVS = 1.0;
    SectionCirculation run;
    run.SectionCirculationId = 3;
    run.Length = 100;
    run.DiameterExternal = 20;
    run.Temp = 20;
    section.Circulations.insert(run);
    SectionCalcParams params;
    QVERIFY(CalcCirculation(params, section));
    QNEAR(section.Circulations.begin()->CircExpense, flow, 1e-12);
    QVERIFY(std::isfinite(section.GVSWithCirculation));
    if (kind == CirculationNone())
        QCOMPARE(section.CirculatingGVS, 0.0);
    if (position != PositionFromSubstation())
        QCOMPARE(section.GVSWithCirculation, 1.0);
}

void TestWaterSnipCalculation::largeCounts()
{
    // Two groups of 2e9 devices: the sums must not wrap.
    SnipSection section(QStringLiteral("1"));
    for (unsigned id = 1; id <= 2; ++id) {
        ConsumerParams g = WaterSnipTestData::Apartments(id);
        g.NumberDevice = 2000000000;
        g.UserBase = 2000000000;
        section.Groups.insert(g);
    }
    SectionCalcParams params;
    CalcAllGroupNorms(1.0, section);
    CalcSectionProbabilities(section, params);
    QCOMPARE(params.SumDevices, qint64(4000000000));
    // U / N = 1: P = 15.6 / (3600 * 0.3)
    QNEAR(section.ProbabilityActionGeneral, 15.6 / 1080.0, 1e-12);
    QNEAR(params.DailyNormGeneral, 2.0 * 2e9 * 300.0, 1.0);
}

void TestWaterSnipCalculation::cateringUserBase_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<double>("plantings");
    QTest::addColumn<int>("users");
    QTest::newRow("50 seats, 3 seatings") << 50 << 3.0 << 330; // 50 * 2.2 * 3
    QTest::newRow("truncated") << 3 << 1.5 << 9;               // 9.9
    QTest::newRow("bounded") << 1000000000 << 10.0 << MaxGroupCount;
    QTest::newRow("negative") << -5 << 2.0 << 0;
}

void TestWaterSnipCalculation::cateringUserBase()
{
    QFETCH(int, seats);
    QFETCH(double, plantings);
    QFETCH(int, users);
    QCOMPARE(CateringUserBase(seats, plantings), users);
}

namespace
{
// A catering group as the reference database gives the norm of a
// conventional dish (SNiP 2.04.01-85, appendix 3): 12 l total and 4 l hot a
// dish, for the day and the hour alike; devices 0.3 / 0.2 / 0.2 l/s and
// 300 / 200 / 200 l/h.
ConsumerParams CateringGroup(const QString& kind, int seats, double seatings, double hours, int devices, int without)
{
    ConsumerParams g(1);
    g.CategoryName = CateringCategoryName();
    g.SubCategoryName = QStringLiteral("Приготовление пищи, реализуемой в обеденном зале");
    g.TypeEnterprise = kind;
    g.QuantitySeats = seats;
    g.QuantityPlantings = seatings;
    g.UserBase = CateringUserBase(seats, seatings);
    g.Shift = hours;
    g.NumberDevice = devices;
    g.WithoutGVS = without;
    g.qumtot = g.qutot = g.qhrutot = 12;
    g.qumh = g.quh = g.qhruh = 4;
    g.q0tot = 0.3;
    g.q0c = g.q0h = 0.2;
    g.q0hrtot = 300;
    g.q0hrc = g.q0hrh = 200;
    g.qs = 1;
    return g;
}
} // namespace

void TestWaterSnipCalculation::cateringDay_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("seats");
    QTest::addColumn<double>("seatings");
    QTest::addColumn<double>("hours");
    QTest::addColumn<int>("hourDishes");
    QTest::addColumn<double>("day");  // m3/day
    QTest::addColumn<double>("mean"); // m3/h
    // The dishes of an hour U = 2.2 n m; of the working day U T phi, whole
    // dishes (phi: 0.45 cafés, 1.0 student and works canteens, 0.55
    // restaurants). The day at 12 l a dish; the mean hour over T.
    // Café: 2.2 x 40 x 1.5 = 132 an hour; 132 x 12 x 0.45 = 712.8 -> 712
    // dishes; 712 x 12 l = 8.544 m3; 8.544 / 12 = 0.712 m3/h.
    QTest::newRow("café") << QStringLiteral("Открытого типа или кафе") << 40 << 1.5 << 12.0 << 132 << 8.544 << 0.712;
    // Canteen: 2.2 x 100 x 3 = 660; 660 x 10 x 1.0 = 6600 dishes; 79.2 m3; 7.92 m3/h.
    QTest::newRow("canteen") << QStringLiteral("Студенческая или заводская столовая") << 100 << 3.0 << 10.0 << 660
                             << 79.2 << 7.92;
    // Restaurant: 2.2 x 50 x 1.5 = 165; 165 x 12 x 0.55 = 1089 dishes; 13.068 m3; 1.089 m3/h.
    QTest::newRow("restaurant") << QStringLiteral("Ресторан") << 50 << 1.5 << 12.0 << 165 << 13.068 << 1.089;
}

// The day of a catering enterprise counts the dishes of its working day; its
// hour and second keep the dishes of an hour.
void TestWaterSnipCalculation::cateringDay()
{
    QFETCH(QString, kind);
    QFETCH(int, seats);
    QFETCH(double, seatings);
    QFETCH(double, hours);
    QFETCH(int, hourDishes);
    QFETCH(double, day);
    QFETCH(double, mean);
    SnipSection section(QStringLiteral("1"));
    section.Groups.insert(CateringGroup(kind, seats, seatings, hours, 9, 2));
    QCOMPARE(section.Groups.begin()->UserBase, hourDishes);
    SectionCalcParams params;
    QCOMPARE(CalculateSection(section, params, true), SectionCalcResult::Done);
    QNEAR(section.DailyGeneral, day, 1e-9);
    // Cold 8 l and hot 4 l of the 12 l a dish.
    QNEAR(section.DailyXVS, day * 8.0 / 12.0, 1e-9);
    QNEAR(section.DailyGVS, day * 4.0 / 12.0, 1e-9);
    QNEAR(section.AverageHourExpenseGeneral, mean, 1e-9);
    QNEAR(section.AverageHourExpenseGVS, mean / 3.0, 1e-9);
    // The hour's probability counts the hour's dishes: P = U 12 / (3600 x 9 x 0.3).
    QNEAR(section.ProbabilityActionGeneral, hourDishes * 12.0 / 9720.0, 1e-12);
}

// Without its kind of enterprise (a stored one the list lacks, or none) or
// its hours a catering day is not known: nothing is calculated.
void TestWaterSnipCalculation::cateringDayNeedsKindAndHours()
{
    for (const auto& missing : {std::make_pair(QStringLiteral("Нечто"), 12.0), std::make_pair(QString(), 12.0),
                                std::make_pair(QStringLiteral("Ресторан"), 0.0)})
    {
        SnipSection section(QStringLiteral("1"));
        section.Groups.insert(CateringGroup(missing.first, 40, 1.5, missing.second, 9, 2));
        QVERIFY(CateringGroupWithoutDay(section));
        SectionCalcParams params;
        QCOMPARE(CalculateSection(section, params, true), SectionCalcResult::CateringDayUnknown);
        QCOMPARE(section.DailyGeneral, 0.0);
        QCOMPARE(section.SecondExpenseGeneral, 0.0);
    }
}

// A published café worked by hand: 185 seats, 2 seatings, 32 devices (15
// without hot water), 12 / 4 l a dish, q0 0.3 / 0.2 / 0.2 l/s, 300 / 200 /
// 200 l/h. U = 2.2 x 185 x 2 = 814 dishes an hour.
// Second flow, total: P = 814 x 12 / (3600 x 32 x 0.3) = 9768 / 34560 = 0.282639,
// N = 32: table 1 (0.1 < P <= 0.8, N <= 200), row N = 32 between the columns
// P = 0.25 (3.18) and P = 0.316 (3.66):
//   alpha = 3.18 + (0.282639 - 0.25) / 0.066 x (3.66 - 3.18) = 3.18 + 0.494529 x 0.48 = 3.417374,
//   q = 5 x 0.3 x 3.417374 = 5.126061 l/s.
// The hour's P_hr = 3600 x 0.282639 x 0.3 / 300 = 1.0175 is above one; the
// user goes on, and the second flow keeps table 1's alpha (table 2 at
// N P = 9.0444 would give 3.841 and q 5.762).
void TestWaterSnipCalculation::publishedCafeGoingOn()
{
    SnipSection section(QStringLiteral("1"));
    section.Groups.insert(CateringGroup(QStringLiteral("Открытого типа или кафе"), 185, 2.0, 12, 32, 15));
    SectionCalcParams params;
    QCOMPARE(CalculateSection(section, params, false), SectionCalcResult::ProbabilityAboveOne);
    QCOMPARE(CalculateSection(section, params, true), SectionCalcResult::Done);
    QNEAR(section.ProbabilityActionGeneral, 9768.0 / 34560.0, 1e-12);
    QCOMPARE(params.SumDevices, qint64(32));
    QNEAR(section.Alfa1, 3.18 + (9768.0 / 34560.0 - 0.25) / 0.066 * 0.48, 1e-9);
    QNEAR(section.Alfa1, 3.417, 0.0005);
    QNEAR(section.SecondExpenseGeneral, 5.126, 0.0005);
    // Cold: P = 814 x 8 / (3600 x 32 x 0.2) = 0.282639 as well: the same alpha, q = 5 x 0.2 x 3.417374.
    QNEAR(section.Alfa2, section.Alfa1, 1e-12);
    QNEAR(section.SecondExpenseXVS, 3.417374, 1e-6);
    // The hour's total, P_hr 1.0175 above 0.8, reads table 2 at
    // N P_hr = 32.56 by its own probability, as without the question.
    double hourAlpha = -1;
    QCOMPARE(FindAlphaTable2(section.ProbabilityUseGeneral, 32, hourAlpha), 0);
    QCOMPARE(section.Alfa4, hourAlpha);
}

QTEST_MAIN(TestWaterSnipCalculation)
#include "tst_waterexpencesnip_calculation.moc"
