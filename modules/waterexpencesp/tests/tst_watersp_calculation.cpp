#include "SP_Calculation.h"
#include "WaterSPTestData.h"

#include <QtTest>

#include <cmath>

using namespace QuorelWaterExpenceSP;
using R = SectionResults;

namespace
{

ConsumerParams deviceConsumer(unsigned id, int devices, double cold, double hot, double hours)
{
    ConsumerParams c(id);
    c.CalcType = CalcByDevices;
    c.NumDevices = devices;
    c.Device.ExpenseXVS = cold;
    c.Device.ExpenseGVS = hot;
    c.DrawDuration = hours;
    c.ConsumerUnit = QStringLiteral("шт");
    return c;
}

// The mean flows of a section with devices counted by devices: no values.
const QList<int>& meanFields()
{
    static const QList<int> fields = {R::HourGeneral,   R::HourXVS,   R::HourGVS,   R::HourSewage,
                                      R::DayGeneral,    R::DayXVS,    R::DayGVS,    R::DaySewage,
                                      R::MaxDayGeneral, R::MaxDayXVS, R::MaxDayGVS, R::MaxDaySewage};
    return fields;
}

// Residents of flats with baths: 250 l/day, 100 of them hot, over 24 h.
ConsumerParams flatResidents(int residents, int devices)
{
    ConsumerParams c(1);
    c.ConsumerGroup = QStringLiteral("Жилые здания");
    c.NumConsumers = residents;
    c.NumDevices = devices;
    c.ExpenseDayGeneral = 250;
    c.ExpenseDayGVS = 100;
    c.DrawDuration = 24;
    return c;
}

ConsumerParams poolConsumer(unsigned id, double volume, double percent, double hours)
{
    ConsumerParams c(id);
    c.ConsumerGroup = QStringLiteral("Плавательные бассейны");
    c.ConsumerSubGroup = QStringLiteral("пополнение бассейна");
    c.Pool.Volume = volume;
    c.Pool.ProcentFilling = percent;
    c.Pool.TimeFilling = hours;
    return c;
}

ConsumerParams wateringConsumer(unsigned id, double expense, double area, int quantity, int taps, double hours)
{
    ConsumerParams c(id);
    c.ConsumerGroup = QStringLiteral("Расход воды на поливку");
    c.ConsumerSubGroup = QStringLiteral("травяного покрова");
    c.ExpenseDayGeneral = expense;
    c.WateringData.Expense = expense;
    c.WateringData.Area = area;
    c.WateringData.Quantity = quantity;
    c.WateringData.QuantityTap = taps;
    c.DrawDuration = hours;
    return c;
}

const QSharedPointer<ExpensesTableManager>& table()
{
    static const QSharedPointer<ExpensesTableManager> t(new ExpensesTableManager);
    return t;
}

void verifyFinite(const Section& section)
{
    for (double v : section.Results.values)
        QVERIFY(std::isfinite(v));
}

} // namespace

class TestWaterSPCalculation : public QObject
{
    Q_OBJECT

private slots:
    void zeroRule_data();
    void zeroRule();
    void dailyPeakCoefficient_data();
    void dailyPeakCoefficient();
    void heatLossAndCirculation();
    void byDevicesSmallGroup();
    void byDevicesOnPublishedRow();
    void byConsumers();
    void poolRefill();
    void poolWithoutFillingTime();
    void poolRefillReachesTheSewer();
    void wateringShortDrawAndSewage();
    void wateringBesideTheTable();
    void bathsByDevicesAndByConsumers();
    void twoWateringConsumersLeaveSewage();
    void zeroTempDeltaKeepsFlows();
    void noDevicesGivesOnlyThePool();
    void poolCountedOnce();
    void wateringRowShowsItsFlow();
    void deviceTotalFromTheNorm();
    void devicesBeyondTheTable();
    void allSections();
    void reconstructedRowsMarked_data();
    void reconstructedRowsMarked();
};

void TestWaterSPCalculation::zeroRule_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("zero");
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("0.000004") << 0.000004 << true;
    QTest::newRow("0.00001") << 0.00001 << false;
    // The sign does not count: -0.000001 rounds to zero as 0.000001 does.
    QTest::newRow("-0.000001") << -0.000001 << true;
}

void TestWaterSPCalculation::zeroRule()
{
    QFETCH(double, x);
    QFETCH(bool, zero);
    QCOMPARE(RoundsToZero(x), zero);
}

void TestWaterSPCalculation::dailyPeakCoefficient_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("k");
    QTest::newRow("d49 q9.99") << 49 << 9.99 << 1.77;
    QTest::newRow("d50 q9.99") << 50 << 9.99 << 1.53;
    QTest::newRow("q10 starts its band") << 10 << 10.0 << 1.61;
    QTest::newRow("q15") << 10 << 15.0 << 1.53;
    QTest::newRow("q20") << 10 << 20.0 << 1.41;
    QTest::newRow("q30") << 10 << 30.0 << 1.17;
    QTest::newRow("q80") << 10 << 80.0 << 1.1;
    QTest::newRow("d1000 q80") << 1000 << 80.0 << 1.0;
    QTest::newRow("d199 q12") << 199 << 12.0 << 1.44;
    // 200 and 500 open the next band.
    QTest::newRow("d200 q12") << 200 << 12.0 << 1.38;
    QTest::newRow("d499 q12") << 499 << 12.0 << 1.38;
    QTest::newRow("d500 q12") << 500 << 12.0 << 1.36;
    QTest::newRow("d999 q12") << 999 << 12.0 << 1.36;
    QTest::newRow("d1000 q12") << 1000 << 12.0 << 1.32;
    QTest::newRow("not a number") << 10 << std::nan("") << 1.1;
}

void TestWaterSPCalculation::dailyPeakCoefficient()
{
    QFETCH(int, d);
    QFETCH(double, q);
    QFETCH(double, k);
    QCOMPARE(QuorelWaterExpenceSP::dailyPeakCoefficient(d, q), k);
}

void TestWaterSPCalculation::heatLossAndCirculation()
{
    SectionCirculation pipe(1);
    pipe.Length = 10;
    pipe.DiameterExternal = 20;
    pipe.Temp = 20;
    pipe.Isolation = true;
    // 0.036738 x 20 x 10 x 0.4 x 50
    QCOMPARE(circulationHeatLoss(pipe), 146.952);
    pipe.Isolation = false;
    QCOMPARE(circulationHeatLoss(pipe), 367.38);

    Section section(QStringLiteral("1"));
    pipe.Isolation = true;
    section.Circulations.insert(pipe);
    section.Consumers.insert(deviceConsumer(1, 10, 20, 10, 12));
    calculateSection(table(), section);
    QCOMPARE(section.Results[R::CircHeatLoss], 146.952);
    // 146.952 / (4187 x 8)
    QVERIFY(std::fabs(section.Results[R::CircGVS] - 146.952 / 33496.0) < 1e-12);
    QVERIFY(std::fabs(section.Results[R::CircGVS] - 0.00439) < 5e-6);
}

// Ten devices of 20 l/h cold and 10 l/h hot by devices, 12 h: the devices
// draw 200 and 100 l/h while they run (n x q0,hr), and the table is entered
// with q = 300 / 10 = 30 l/h; the norm gives no mean hourly flow of a
// device, so the section's mean hourly, daily and maximum daily flows are no
// values (never 300 l/h x 12 h = 3600 l/day).
void TestWaterSPCalculation::byDevicesSmallGroup()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(deviceConsumer(1, 10, 20, 10, 12));
    calculateSection(table(), section);
    const ConsumerParams& c = *section.Consumers.begin();
    QCOMPARE(c.Device.ConsumerDeviceQuhrc, 200.0);
    QCOMPARE(c.Device.ConsumerDeviceQuhrh, 100.0);
    const SectionResults& r = section.Results;
    QVERIFY(r.byDevices);
    QCOMPARE(r[R::DevicesCount], 10.0);
    QCOMPARE(r[R::HourGeneralSum], 300.0);
    QCOMPARE(r[R::SpecHourGeneral], 30.0);
    QCOMPARE(r[R::ConsumersCount], 0.0);
    for (int field : meanFields())
    {
        QVERIFY2(r.isUndetermined(field), qPrintable(QString::number(field)));
        QCOMPARE(designValueText(r, field), undeterminedText());
        QCOMPARE(r.values[std::size_t(field)], 0.0);
    }
    QCOMPARE(r[R::DayGeneralSum], 0.0);
    // The row's flows are no mean ones.
    QVERIFY(!consumerRow(c).mean);
    QCOMPARE(consumerRow(c).total, 300.0);
    // The second flows come from the table (row 10, q 30).
    QVERIFY(!r.isUndetermined(R::SecGeneral));
    QCOMPARE(r[R::SecGeneral], table()->lookupFlowTable(10, 30).hotSecond());
    QCOMPARE(specificFlowName(r), QStringLiteral("Удельный часовой расход по q0,hr"));
    const QStringList notes = designValueNotes(r);
    QCOMPARE(notes.mid(notes.size() - 2), byDevicesNotes());
    verifyFinite(section);
    // The same flows of consumers by their norms: 10 consumers of 360 l/day
    // (120 hot) over 12 h give 300 l/h, 3600 l/day and, with d = 10 and
    // q = 30 (1.17), 3600 x 1.17 / 1000 = 4.212 m3/day.
    Section consumers(QStringLiteral("2"));
    consumers.Consumers.insert(meanConsumer(1, 10, 20, 10, 12));
    calculateSection(table(), consumers);
    const SectionResults& m = consumers.Results;
    QVERIFY(!m.byDevices);
    QCOMPARE(m[R::HourGeneral], 300.0);
    QCOMPARE(m[R::DayGeneral], 3600.0);
    QVERIFY(std::fabs(m[R::MaxDayGeneral] - 4.212) < 1e-12);
    QCOMPARE(m[R::SecGeneral], r[R::SecGeneral]);
    QCOMPARE(specificFlowName(m), QStringLiteral("Удельный средний часовой расход"));
    QVERIFY(designValueNotes(m).filter(byDevicesNotes().last()).isEmpty());
}

// 1000 devices: the table row 1000 is published, so every table value is read
// from it by hand. General q = 10 + 20 = 30, cold q = 10, hot q = 20.
void TestWaterSPCalculation::byDevicesOnPublishedRow()
{
    Section section(QStringLiteral("1"));
    section.DistributionPipe = true;
    ConsumerParams c = deviceConsumer(1, 1000, 10, 20, 10);
    c.Device.ExpenseSeparateDevices = 0.1;
    section.Consumers.insert(c);
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    QCOMPARE(r[R::SecGeneral], 15.9);     // row 1000, q 30, l/s
    QCOMPARE(r[R::MaxHourGeneral], 48.2); // m3/h
    QCOMPARE(r[R::SecXVS], 6.72);         // q 10, cold l/s
    QCOMPARE(r[R::MaxHourXVS], 19.6);
    QCOMPARE(r[R::SecGVS], 12.0);         // q 20, hot l/s
    QCOMPARE(r[R::MaxHourGVS], 35.5);
    QVERIFY(std::fabs(r[R::SecCircGVS] - 13.2) < 1e-12); // 1.1 x 12 on a distribution pipe
    QVERIFY(std::fabs(r[R::SecSewage] - 17.5) < 1e-12);  // 15.9 + 1.6
    QCOMPARE(r[R::SeparateDevicesSum], 100.0);
    // No mean flows by devices.
    for (int field : meanFields())
        QVERIFY2(r.isUndetermined(field), qPrintable(QString::number(field)));
}

// 250 residents at 180 l/day (70 hot) over 24 h with 250 devices; one
// device per resident, so q general = 45000 / 24 / 250 = 7.5 l/h.
void TestWaterSPCalculation::byConsumers()
{
    Section section(QStringLiteral("1"));
    ConsumerParams c(1);
    c.ConsumerGroup = QStringLiteral("Жилые здания");
    c.NumConsumers = 250;
    c.NumDevices = 250;
    c.ExpenseDayGeneral = 180;
    c.ExpenseDayGVS = 70;
    c.DrawDuration = 24;
    section.Consumers.insert(c);
    calculateSection(table(), section);
    const ConsumerParams& out = *section.Consumers.begin();
    QVERIFY(std::fabs(out.ConsumerParamQuhrc - 27500.0 / 24) < 1e-9);
    QVERIFY(std::fabs(out.ConsumerParamQuhrh - 17500.0 / 24) < 1e-9);
    const SectionResults& r = section.Results;
    QCOMPARE(r[R::ConsumersCount], 250.0);
    QCOMPARE(r[R::DayGeneral], 45000.0);
    QCOMPARE(r[R::DayXVS], 27500.0);
    QCOMPARE(r[R::DayGVS], 17500.0);
    QVERIFY(std::fabs(r[R::SpecHourGeneral] - 7.5) < 1e-12);
    // 45 m3 x 1.53 (200 <= d < 500, q < 10)
    QVERIFY(std::fabs(r[R::MaxDayGeneral] - 45 * 1.53) < 1e-9);
    verifyFinite(section);
}

// One device of 2 + 2 l/h and a pool of 100 m3, 10 % a day over 10 h:
// the pool adds 10000 l/day, 1000 l/h and 0.27778 l/s to total and cold.
void TestWaterSPCalculation::poolRefill()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(meanConsumer(1, 1, 2, 2, 10));
    section.Consumers.insert(poolConsumer(2, 100, 10, 10));
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    // Row 1: general q 4 -> 0.22 l/s, 0.12 m3/h. Cold and hot q 2 lie under
    // the first column (4 l/h): its values are taken, cold 0.17 l/s and
    // 0.09 m3/h, hot 0.22 l/s and 0.12 m3/h, and marked.
    QVERIFY(std::fabs(r[R::SecGeneral] - (0.22 + 1000.0 / 3600)) < 1e-9);
    QVERIFY(std::fabs(r[R::SecXVS] - (0.17 + 1000.0 / 3600)) < 1e-9);
    QVERIFY(std::fabs(r[R::SecGVS] - 0.22) < 1e-9);
    QVERIFY(std::fabs(r[R::MaxHourGeneral] - (0.12 + 1.0)) < 1e-9);
    QVERIFY(std::fabs(r[R::MaxHourXVS] - (0.09 + 1.0)) < 1e-9);
    QVERIFY(std::fabs(r[R::MaxHourGVS] - 0.12) < 1e-9);
    for (int field : {R::SecXVS, R::MaxHourXVS, R::SecGVS, R::SecCircGVS, R::MaxHourGVS})
        QVERIFY2(r.isBelowTable(field), qPrintable(QString::number(field)));
    QVERIFY(!r.isBelowTable(R::SecGeneral));
    QCOMPARE(r[R::HourGeneral], 4.0 + 1000.0);
    QCOMPARE(r[R::HourGVS], 2.0);
    QCOMPARE(r[R::DayGeneral], 40.0 + 10000.0);
    QCOMPARE(r[R::DayGVS], 20.0);
    // Sewage second flow: the total second flow with the pool's 0.27778
    // l/s, and the largest drain of a device, 1.6 l/s.
    QVERIFY(std::fabs(r[R::SecSewage] - (0.22 + 1000.0 / 3600 + 1.6)) < 1e-9);
    QCOMPARE(r[R::HourSewage], 4.0 + 1000.0);
}

// A refill time of 0 h is taken as the 1 h minimum: no division by zero.
void TestWaterSPCalculation::poolWithoutFillingTime()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(meanConsumer(1, 1, 2, 2, 10));
    section.Consumers.insert(poolConsumer(2, 100, 10, 0));
    calculateSection(table(), section);
    verifyFinite(section);
    QCOMPARE(section.Results[R::HourXVS], 2.0 + 10000.0);
}

// The pool refill reaches the sewer as it reaches the pool, the watering
// does not. The norm's second flow of the sewage is q_s = q_tot + q0_s: the
// total design second flow of the section (the refill's own flow in it, the
// watering's not, as watering water reaches no sewer) and the largest drain
// of one device; its hourly and daily flows are the total ones less the
// watering's. So the sewage takes the refill's flow in its second flow as in
// its hourly flows.
// Pool: 500 m3 x 10 % = 50000 l/day over 24 h = 2083.333 l/h = 0.5787 l/s.
// Watering: 3 l/m2 x 500 m2 x 2 = 3000 l/day over 2 h = 1500 l/h.
// Without devices (no table flow, no drain of a device):
//   total: 3583.333 l/h, 3583.333 / 3600 = 0.99537 l/s, 3.5833 m3/h,
//          53000 l/day, 53 m3/day;
//   sewage: 2083.333 l/h, 0.5787 l/s, 2.0833 m3/h, 50000 l/day, 50 m3/day.
// With 1000 residents of 300 l/day (200 hot) over 10 h and 1000 devices
// (the published row 1000, q = 30: 15.9 l/s) and the drain of 1.6 l/s:
//   sewage second flow 15.9 + 0.5787 + 1.6 = 18.0787 l/s.
void TestWaterSPCalculation::poolRefillReachesTheSewer()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(wateringConsumer(1, 3, 500, 2, 1, 2));
    section.Consumers.insert(poolConsumer(2, 500, 10, 24));
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    const double poolHour = 50000.0 / 24;
    QVERIFY(std::fabs(r[R::HourGeneral] - (poolHour + 1500.0)) < 1e-9);
    QVERIFY(std::fabs(r[R::SecGeneral] - (poolHour + 1500.0) / 3600) < 1e-12);
    QVERIFY(std::fabs(r[R::HourSewage] - poolHour) < 1e-9);
    QVERIFY(std::fabs(r[R::MaxHourSewage] - poolHour / 1000) < 1e-12);
    QVERIFY(std::fabs(r[R::SecSewage] - poolHour / 3600) < 1e-12);
    QCOMPARE(designValueText(r, R::SecSewage), QStringLiteral("0.5787"));
    // Shown as results: 50000 / 24 = 2083.333 l/h, 2.0833 m3/h, no more
    // than three decimals.
    QCOMPARE(designValueText(r, R::HourSewage), QStringLiteral("2083.333"));
    QCOMPARE(designValueText(r, R::MaxHourSewage), QStringLiteral("2.083"));
    QCOMPARE(r[R::DaySewage], 50000.0);
    QVERIFY(std::fabs(r[R::MaxDaySewage] - 50.0) < 1e-12);
    QCOMPARE(r[R::DayGeneral], 53000.0);
    // The sewage's second and hourly flows agree: l/s x 3600 = l/h.
    QVERIFY(std::fabs(r[R::SecSewage] * 3600 - r[R::HourSewage]) < 1e-9);

    section.Consumers.insert(meanConsumer(3, 1000, 10, 20, 10));
    calculateSection(table(), section);
    QCOMPARE(r[R::SecGeneralTable], 15.9);
    QVERIFY(std::fabs(r[R::SecSewage] - (15.9 + poolHour / 3600 + 1.6)) < 1e-12);
    QVERIFY(std::fabs(r[R::SecGeneral] - (15.9 + (poolHour + 1500.0) / 3600)) < 1e-12);
    QVERIFY(std::fabs(r[R::HourSewage] - (30000.0 + poolHour)) < 1e-9);
}

// Watering 3 l/m2 x 100 m2 x 2 = 600 l/day over half an hour: 1200 l/h (the
// exact duration, not its whole hours), from one tap. The watering is a
// cold-water flow of its own, as the pool refill is: its tap is no device
// of the flow table, so the section has no devices and the table gives
// nothing; the watering alone gives 1200 / 3600 = 0.3333 l/s, 1.2 m3/h,
// 600 l/day and 0.6 m3/day, none of it to the sewer.
void TestWaterSPCalculation::wateringShortDrawAndSewage()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(wateringConsumer(1, 3, 100, 2, 1, 0.5));
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    QCOMPARE(r[R::DevicesCount], 0.0);
    QCOMPARE(r[R::ConsumersCount], 0.0);
    QCOMPARE(r[R::HourXVS], 1200.0);
    QCOMPARE(r[R::HourGeneral], 1200.0);
    QCOMPARE(r[R::HourGVS], 0.0);
    QCOMPARE(r[R::DayXVS], 600.0);
    QVERIFY(std::fabs(r[R::SecGeneral] - 1200.0 / 3600) < 1e-12);
    QVERIFY(std::fabs(r[R::SecXVS] - 1200.0 / 3600) < 1e-12);
    QVERIFY(std::fabs(r[R::MaxHourGeneral] - 1.2) < 1e-12);
    QVERIFY(std::fabs(r[R::MaxHourXVS] - 1.2) < 1e-12);
    QVERIFY(std::fabs(r[R::MaxDayXVS] - 0.6) < 1e-12);
    for (int field = 0; field < R::FieldCount; ++field)
        QVERIFY2(!r.isUndetermined(field), qPrintable(QString::number(field)));
    QVERIFY(designValueNotes(r).isEmpty());
    QCOMPARE(r[R::SecGVS], 0.0);
    QCOMPARE(r[R::SecSewage], 0.0);
    QCOMPARE(r[R::HourSewage], 0.0);
    QCOMPARE(r[R::DaySewage], 0.0);
    QVERIFY(std::fabs(r[R::MaxHourSewage]) < 1e-12);
    QVERIFY(std::fabs(r[R::MaxDaySewage]) < 1e-12);
    // The watering row shows the flow the calculation used and counts no
    // consumers and no devices.
    const ConsumerRow row = consumerRow(*section.Consumers.begin());
    QCOMPARE(row.total, 1200.0);
    QCOMPARE(row.cold, 1200.0);
    QCOMPARE(row.hot, 0.0);
    QVERIFY(!row.consumersCounted && !row.devicesCounted);
    verifyFinite(section);
}

// 1000 devices of 10 l/h cold and 20 l/h hot over 10 h (the published row
// 1000: q total 30, cold 10, hot 20) and one watering tap: 3 l/m2 on
// 1000 m2 twice a day over 8 h = 6000 l/day, 750 l/h. The table's values
// are read by hand from row 1000 and the watering's added to total and
// cold water:
//   second:  15.9 + 750 / 3600 l/s total, 6.72 + 750 / 3600 cold, 12 hot;
//   maximum hourly: 48.2 + 0.75 m3/h total, 19.6 + 0.75 cold, 35.5 hot;
//   mean hourly: 30000 + 750 l/h total, 10000 + 750 cold;
//   daily: 300000 + 6000 l total; maximum daily 300 x 1.12 + 6 = 342 m3,
//   cold 100 x 1.32 + 6 = 138 m3, hot 200 x 1.2 = 240 m3;
//   sewage: 15.9 + 1.6 = 17.5 l/s, 30000 l/h, 48.2 m3/h, 300000 l/day,
//   336 m3/day (no watering water).
void TestWaterSPCalculation::wateringBesideTheTable()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(meanConsumer(1, 1000, 10, 20, 10));
    section.Consumers.insert(wateringConsumer(2, 3, 1000, 2, 1, 8));
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    QCOMPARE(r[R::DevicesCount], 1000.0);
    QCOMPARE(r[R::SpecHourGeneral], 30.0);
    QCOMPARE(r[R::SpecHourXVS], 10.0);
    const double second = 750.0 / 3600;
    QVERIFY(std::fabs(r[R::SecGeneral] - (15.9 + second)) < 1e-12);
    QVERIFY(std::fabs(r[R::SecXVS] - (6.72 + second)) < 1e-12);
    QCOMPARE(r[R::SecGVS], 12.0);
    QVERIFY(std::fabs(r[R::MaxHourGeneral] - 48.95) < 1e-12);
    QVERIFY(std::fabs(r[R::MaxHourXVS] - 20.35) < 1e-12);
    QCOMPARE(r[R::MaxHourGVS], 35.5);
    QCOMPARE(r[R::HourGeneral], 30750.0);
    QCOMPARE(r[R::HourXVS], 10750.0);
    QCOMPARE(r[R::DayGeneral], 306000.0);
    QVERIFY(std::fabs(r[R::MaxDayGeneral] - 342.0) < 1e-9);
    QVERIFY(std::fabs(r[R::MaxDayXVS] - 138.0) < 1e-9);
    QVERIFY(std::fabs(r[R::MaxDayGVS] - 240.0) < 1e-9);
    QVERIFY(std::fabs(r[R::SecSewage] - 17.5) < 1e-12);
    QCOMPARE(r[R::HourSewage], 30000.0);
    QVERIFY(std::fabs(r[R::MaxHourSewage] - 48.2) < 1e-12);
    QCOMPARE(r[R::DaySewage], 300000.0);
    QVERIFY(std::fabs(r[R::MaxDaySewage] - 336.0) < 1e-9);
    for (int field = 0; field < R::FieldCount; ++field)
        QVERIFY2(!r.isUndetermined(field), qPrintable(QString::number(field)));
    QVERIFY(designValueNotes(r).isEmpty());
}

// Ten baths with mixers by devices: the norm's device table gives 300 l/h
// total, 200 cold and 200 hot, the device's flow while it draws, and no
// mean hourly flow per device. q = 300, 200 and 200 l/h lie past the
// table's last column (80 l/h): no second and no maximum hourly flow; and
// no mean hourly, daily or maximum daily flow (never 300 x 10 = 3000 l/h,
// 3000 x 24 = 72000 l/day or 72 x 1.1 = 79.2 m3/day). The notes say why and
// what to enter instead.
// The same flats entered by consumers take q from the consumers' norms:
// 25 residents at 250 l/day (100 hot) over 24 h with the 10 baths give
// 6250 l/day (3750 cold, 2500 hot), 6250 / 24 = 260.417 l/h (156.25 cold,
// 104.167 hot), q = 26.04, 15.63 and 10.42 l/h; maximum daily with d = 10:
// 6.25 x 1.41 (20 <= q < 30) = 8.8125 m3, cold 3.75 x 1.53 (15 <= q < 20) =
// 5.7375, hot 2.5 x 1.61 (10 <= q < 15) = 4.025.
// 2880 residents at 250 l/day (100 hot) over 24 h with 1000 devices give
// 30000 l/h total, 18000 cold, 12000 hot, q = 30, 18 and 12 l/h, read by
// hand from the published row 1000: total 15.9 l/s and 48.2 m3/h, cold
// (q 18) 9.71 l/s and 29.3 m3/h, hot (q 12) 8.79 l/s and 25.4 m3/h;
// maximum daily 720 x 1.12 = 806.4 m3, cold 432 x 1.26 = 544.32, hot
// 288 x 1.32 = 380.16.
void TestWaterSPCalculation::bathsByDevicesAndByConsumers()
{
    Section baths(QStringLiteral("1"));
    ConsumerParams bath = deviceConsumer(1, 10, 200, 200, 24);
    bath.Device.SubDeviceName = QStringLiteral("Ванна со смесителем (в том числе общим для ванн и умывальника)");
    baths.Consumers.insert(bath);
    calculateSection(table(), baths);
    const SectionResults& b = baths.Results;
    QCOMPARE(b[R::SpecHourGeneral], 300.0);
    QCOMPARE(b[R::SpecHourXVS], 200.0);
    QCOMPARE(b[R::SpecHourGVS], 200.0);
    for (int field : {R::SecGeneral, R::SecXVS, R::SecGVS, R::MaxHourGeneral, R::MaxHourXVS, R::MaxHourGVS})
        QCOMPARE(designValueText(b, field), undeterminedText());
    for (int field : meanFields())
        QCOMPARE(designValueText(b, field), undeterminedText());
    QCOMPARE(b[R::HourGeneral], 0.0);
    QCOMPARE(b[R::DayGeneral], 0.0);
    QCOMPARE(b[R::MaxDayGeneral], 0.0);
    const QStringList notes = designValueNotes(b);
    QCOMPARE(notes.size(), 5);
    QVERIFY(notes.first().contains(QStringLiteral("Удельный часовой расход по q0,hr (общий) q = 300 л/ч")));
    QCOMPARE(notes.mid(3), byDevicesNotes());
    QVERIFY(byDevicesNotes().first().contains(QStringLiteral("средние часовые и суточные расходы не определены")));
    QVERIFY(byDevicesNotes().last().contains(QStringLiteral("«По потребителям»")));
    QCOMPARE(byDevicesAdvice(), byDevicesNotes().join(QLatin1Char(' ')).mid(2));

    Section flats(QStringLiteral("2"));
    flats.Consumers.insert(flatResidents(25, 10));
    calculateSection(table(), flats);
    const SectionResults& t = flats.Results;
    QVERIFY(!t.byDevices);
    QCOMPARE(t[R::DayGeneral], 6250.0);
    QCOMPARE(t[R::DayXVS], 3750.0);
    QCOMPARE(t[R::DayGVS], 2500.0);
    QVERIFY(std::fabs(t[R::HourGeneral] - 6250.0 / 24) < 1e-9);
    // 6250 / 24 = 260.41667 l/h, three decimals.
    QCOMPARE(designValueText(t, R::HourGeneral), QStringLiteral("260.417"));
    QCOMPARE(t[R::HourXVS], 156.25);
    QVERIFY(std::fabs(t[R::MaxDayGeneral] - 8.8125) < 1e-12);
    QVERIFY(std::fabs(t[R::MaxDayXVS] - 5.7375) < 1e-12);
    QVERIFY(std::fabs(t[R::MaxDayGVS] - 4.025) < 1e-12);
    QCOMPARE(t[R::DaySewage], 6250.0);

    Section many(QStringLiteral("3"));
    many.Consumers.insert(flatResidents(2880, 1000));
    calculateSection(table(), many);
    const SectionResults& f = many.Results;
    QCOMPARE(f[R::SpecHourGeneral], 30.0);
    QCOMPARE(f[R::SpecHourXVS], 18.0);
    QCOMPARE(f[R::SpecHourGVS], 12.0);
    QCOMPARE(f[R::SecGeneral], 15.9);
    QCOMPARE(f[R::MaxHourGeneral], 48.2);
    QCOMPARE(f[R::SecXVS], 9.71);
    QCOMPARE(f[R::MaxHourXVS], 29.3);
    QCOMPARE(f[R::SecGVS], 8.79);
    QCOMPARE(f[R::MaxHourGVS], 25.4);
    QVERIFY(std::fabs(f[R::MaxDayGeneral] - 806.4) < 1e-9);
    QVERIFY(std::fabs(f[R::MaxDayXVS] - 544.32) < 1e-9);
    QVERIFY(std::fabs(f[R::MaxDayGVS] - 380.16) < 1e-9);
    QVERIFY(designValueNotes(f).isEmpty());
}

void TestWaterSPCalculation::twoWateringConsumersLeaveSewage()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(wateringConsumer(3, 3, 100, 2, 1, 2));   // 600 l/day, 300 l/h
    section.Consumers.insert(meanConsumer(1, 10, 20, 10, 12));       // 300 l/h, 3600 l/day
    section.Consumers.insert(wateringConsumer(2, 5, 40, 1, 2, 4));    // 200 l/day, 50 l/h
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    QCOMPARE(r[R::HourGeneral], 650.0);
    QCOMPARE(r[R::HourSewage], 300.0);
    QCOMPARE(r[R::DayGeneral], 4400.0);
    QCOMPARE(r[R::DaySewage], 3600.0);
    // The taps are no devices of the table: N = 10, q = 30 l/h.
    QCOMPARE(r[R::DevicesCount], 10.0);
    // 3600 l x 1.17 (d = 10, q = 30) / 1000 and the waterings' 0.8 m3.
    QVERIFY(std::fabs(r[R::MaxDayGeneral] - (4.212 + 0.8)) < 1e-12);
    QVERIFY(std::fabs(r[R::MaxDaySewage] - (r[R::MaxDayGeneral] - 0.8)) < 1e-12);
}

// Without a permitted temperature drop only the circulation flow is missing.
void TestWaterSPCalculation::zeroTempDeltaKeepsFlows()
{
    Section section(QStringLiteral("1"));
    section.TempDelta = 0.0;
    section.Consumers.insert(deviceConsumer(1, 1000, 10, 20, 10));
    SectionCirculation pipe(1);
    pipe.Length = 10;
    pipe.DiameterExternal = 20;
    section.Circulations.insert(pipe);
    calculateSection(table(), section);
    QCOMPARE(section.Results[R::SecGeneral], 15.9);
    QCOMPARE(section.Results[R::CircGVS], 0.0);
    QCOMPARE(section.Results[R::CircFlow], 0.0);
    verifyFinite(section);
    section.TempDelta = 0.000004;
    calculateSection(table(), section);
    QCOMPARE(section.Results[R::CircGVS], 0.0);
    section.TempDelta = 0.00001;
    calculateSection(table(), section);
    QVERIFY(section.Results[R::CircGVS] > 0.0);
}

// Without devices the table gives nothing and no consumer is counted; a
// pool refill still stands as its own flow: 100 m3 x 10 % = 10000 l/day over
// 10 h, 1000 l/h, 0.27778 l/s.
void TestWaterSPCalculation::noDevicesGivesOnlyThePool()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(wateringConsumer(2, 3, 100, 2, 0, 2));
    calculateSection(table(), section);
    for (double v : section.Results.values)
        QCOMPARE(v, 0.0);
    section.Consumers.insert(poolConsumer(1, 100, 10, 10));
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    QCOMPARE(r[R::DevicesCount], 0.0);
    QCOMPARE(r[R::HourGeneral], 1000.0);
    QCOMPARE(r[R::HourXVS], 1000.0);
    QCOMPARE(r[R::HourGVS], 0.0);
    QCOMPARE(r[R::DayGeneral], 10000.0);
    QVERIFY(std::fabs(r[R::SecGeneral] - 1000.0 / 3600) < 1e-12);
    QVERIFY(std::fabs(r[R::MaxDayXVS] - 10.0) < 1e-12);
    // The refill reaches the sewer: 1000 l/h, 0.27778 l/s; without devices
    // no drain of a device is added.
    QVERIFY(std::fabs(r[R::SecSewage] - 1000.0 / 3600) < 1e-12);
    QCOMPARE(r[R::HourSewage], 1000.0);
    // A by-consumer consumer without draw duration is skipped.
    ConsumerParams c(3);
    c.NumConsumers = 10;
    c.NumDevices = 10;
    c.ExpenseDayGeneral = 100;
    c.ConsumerParamQuhrc = 55.0; // as a file may hold it
    section.Consumers.erase(ConsumerParams(1));
    section.Consumers.insert(c);
    calculateSection(table(), section);
    for (double v : section.Results.values)
        QCOMPARE(v, 0.0);
    QCOMPARE(section.Consumers.rbegin()->ConsumerParamQuhrc, 0.0);
}

// The pool refill is counted once, as the refill: 600 m3 x 10 % = 60000
// l/day over 24 h = 2500 l/h. The pool consumer as the dialog keeps it (1
// consumer, 1 device, 10 l/day over 24 h) adds no device, no consumer and
// not its 10 l/day: 50 residents x 180 l over 24 h with 76 devices give
// N = 76, 9000 + 60000 = 69000 l/day and 375 + 2500 = 2875 l/h.
void TestWaterSPCalculation::poolCountedOnce()
{
    Section section(QStringLiteral("1"));
    ConsumerParams flats(1);
    flats.ConsumerGroup = QStringLiteral("Жилые здания");
    flats.NumConsumers = 50;
    flats.NumDevices = 76;
    flats.ExpenseDayGeneral = 180;
    flats.ExpenseDayGVS = 70;
    flats.DrawDuration = 24;
    section.Consumers.insert(flats);
    ConsumerParams pool = poolConsumer(2, 600, 10, 24);
    pool.NumConsumers = 1;
    pool.NumDevices = 1;
    pool.ExpenseDayGeneral = 10;
    pool.DrawDuration = 24;
    section.Consumers.insert(pool);
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    QCOMPARE(r[R::DevicesCount], 76.0);
    QCOMPARE(r[R::ConsumersCount], 50.0);
    QCOMPARE(r[R::DayGeneral], 69000.0);
    QCOMPARE(r[R::HourGeneral], 2875.0);
    QCOMPARE(r[R::HourGVS], 50 * 70 / 24.0);
    // Its row shows the refill, 2500 l/h of cold water, and counts nothing.
    const ConsumerRow row = consumerRow(*section.Consumers.rbegin());
    QCOMPARE(row.total, 2500.0);
    QCOMPARE(row.cold, 2500.0);
    QCOMPARE(row.hot, 0.0);
    QVERIFY(!row.consumersCounted && !row.devicesCounted);
    // The rows sum up to the design mean hourly flow.
    const ConsumerRow residents = consumerRow(*section.Consumers.begin());
    QCOMPARE(residents.total + row.total, r[R::HourGeneral]);
    QCOMPARE(residents.devices, 76);
}

// A watering row shows the flow counted: 3 l/m2 x 62.5 m2 x 2 waterings =
// 375 l/day over 2 h = 187.5 l/h of cold water; its 2 taps draw it and are
// no devices of the table, so it counts neither consumers nor devices.
void TestWaterSPCalculation::wateringRowShowsItsFlow()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(meanConsumer(1, 10, 20, 10, 12));
    ConsumerParams watering = wateringConsumer(2, 3, 62.5, 2, 2, 2);
    watering.NumConsumers = 1;
    watering.NumDevices = 1;
    section.Consumers.insert(watering);
    calculateSection(table(), section);
    const ConsumerRow row = consumerRow(*section.Consumers.rbegin());
    QCOMPARE(row.total, 187.5);
    QCOMPARE(row.cold, 187.5);
    QCOMPARE(row.hot, 0.0);
    QVERIFY(!row.consumersCounted && !row.devicesCounted);
    // 300 l/h of the residents and 187.5 of the watering.
    QCOMPARE(section.Results[R::HourGeneral], 487.5);
    QCOMPARE(section.Results[R::DevicesCount], 10.0);
}

// Three sinks with mixers of 60 l/h cold and 60 l/h hot each: the norm gives
// the sink's total hourly flow, 80 l/h (not 60 + 60). N = 3, q total =
// 3 x 80 / 3 = 80 l/h, the table's last column; q hot = q cold = 60 l/h. The
// values are the table's cells (3, 80) and (3, 60), nothing extrapolated.
// A device the norm gives no total for counts cold and hot together: 120
// l/h lies beyond the table and gives no total second flow.
void TestWaterSPCalculation::deviceTotalFromTheNorm()
{
    const QString sink = QStringLiteral("Мойка (в том числе лабораторная) со смесителем");
    ConsumerParams sinks = deviceConsumer(1, 3, 60, 60, 8);
    sinks.Device.SubDeviceName = sink;
    QCOMPARE(deviceHourlyTotal(sinks.Device), 80.0);
    Section section(QStringLiteral("1"));
    section.Consumers.insert(sinks);
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    QCOMPARE(r[R::HourGeneralSum], 240.0);
    QCOMPARE(r[R::SpecHourGeneral], 80.0);
    QCOMPARE(r[R::SpecHourGVS], 60.0);
    const FlowQuad at80 = table()->lookupFlowTable(3, 80);
    const FlowQuad at60 = table()->lookupFlowTable(3, 60);
    QCOMPARE(r[R::SecGeneral], at80.hotSecond());
    QCOMPARE(r[R::MaxHourGeneral], at80.hotHour());
    QCOMPARE(r[R::SecGVS], at60.hotSecond());
    QCOMPARE(r[R::SecXVS], at60.coldSecond());
    // Less than the extrapolation of 60 + 60 = 120 l/h beyond the table gave.
    QVERIFY(r[R::SecGeneral] > 0.0 && r[R::SecGeneral] < table()->lookupFlowTable(3, 120).hotSecond());
    QVERIFY(r[R::SecGVS] <= r[R::SecGeneral]);
    QVERIFY(designValueNotes(r).filter(QStringLiteral("вне таблицы")).isEmpty());
    // No mean flows: the devices' 240 l/h are their flow while they draw.
    QVERIFY(r.isUndetermined(R::HourGeneral));
    QVERIFY(r.isUndetermined(R::DayGeneral));
    const ConsumerRow row = consumerRow(*section.Consumers.begin());
    QCOMPARE(row.total, 240.0);
    QCOMPARE(row.cold, 180.0);
    QCOMPARE(row.hot, 180.0);

    // The same flows under another name, or another flow under that name:
    // cold and hot together.
    for (const auto& device : {std::make_pair(QStringLiteral("Мойка"), 60.0), std::make_pair(sink, 61.0)})
    {
        ConsumerParams other = deviceConsumer(1, 3, device.second, 60, 8);
        other.Device.SubDeviceName = device.first;
        QCOMPARE(deviceHourlyTotal(other.Device), device.second + 60.0);
        Section unknown(QStringLiteral("2"));
        unknown.Consumers.insert(other);
        calculateSection(table(), unknown);
        QVERIFY(unknown.Results.isUndetermined(R::SecGeneral));
        QVERIFY(!unknown.Results.isUndetermined(R::SecGVS));
        QCOMPARE(unknown.Results.lookups[R::GeneralLookup].fit, int(FlowTableUse::BeyondTable));
        QCOMPARE(unknown.Results.lookups[R::GeneralLookup].highestFlow, 80.0);
        QVERIFY(designValueNotes(unknown.Results).join(QLatin1Char('\n')).contains(
            QStringLiteral("вне таблицы расчётных расходов (при N = 3 q от 4 до 80 л/ч)")));
    }
}

// More devices than the table's last row: no table value, said once.
void TestWaterSPCalculation::devicesBeyondTheTable()
{
    Section section(QStringLiteral("1"));
    section.Consumers.insert(deviceConsumer(1, 20000, 6, 4, 10));
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    for (int field : {R::SecGeneral, R::SecXVS, R::SecGVS, R::SecCircGVS, R::SecSewage, R::MaxHourGeneral,
                      R::MaxHourXVS, R::MaxHourGVS, R::MaxHourSewage})
        QVERIFY2(r.isUndetermined(field), qPrintable(QString::number(field)));
    QVERIFY(r.isUndetermined(R::HourGeneral));
    const QStringList notes = designValueNotes(r);
    QCOMPARE(notes, QStringList{undeterminedText()
                                + QStringLiteral(" Число приборов N = 20000 вне таблицы расчётных расходов (N от 1 до "
                                                 "18000): секундные и максимальные часовые расходы не определены.")}
                        + byDevicesNotes());
}

void TestWaterSPCalculation::allSections()
{
    std::set<Section> sections;
    Section a(QStringLiteral("A"));
    a.Consumers.insert(deviceConsumer(1, 10, 20, 10, 12));
    sections.insert(a);
    sections.insert(Section(QStringLiteral("B")));
    calculateAllSections(table(), sections);
    QCOMPARE(sections.size(), size_t(2));
    QCOMPARE(sections.begin()->Results[R::HourGeneralSum], 300.0);
    QCOMPARE(std::next(sections.begin())->Results[R::HourGeneralSum], 0.0);
}


// Design values that draw on a reconstructed row of the flow table are marked;
// values from published cells and values the table does not give are not.
void TestWaterSPCalculation::reconstructedRowsMarked_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<double>("cold");
    QTest::addColumn<double>("hot");
    QTest::addColumn<QList<int>>("marked");
    const QList<int> flowTable = {R::SecGeneral,     R::SecXVS,     R::SecGVS,     R::SecCircGVS,    R::SecSewage,
                                  R::MaxHourGeneral, R::MaxHourXVS, R::MaxHourGVS, R::MaxHourSewage};
    // Row 1000 is published: general q 30, cold q 10, hot q 20 hit stored cells.
    QTest::newRow("published row") << 1000 << 10.0 << 20.0 << QList<int>();
    // Row 24 is reconstructed: every value read from the table.
    QTest::newRow("reconstructed row") << 24 << 10.0 << 20.0 << flowTable;
    // Row 3, general q 10, cold q 6, hot q 4: the hot/total second flow of
    // q 4 ... 14 is published, everything else of row 3 is not.
    QTest::newRow("row 3") << 3 << 6.0 << 4.0
                           << QList<int>{R::SecXVS, R::MaxHourGeneral, R::MaxHourXVS, R::MaxHourGVS,
                                         R::MaxHourSewage};
}

void TestWaterSPCalculation::reconstructedRowsMarked()
{
    QFETCH(int, devices);
    QFETCH(double, cold);
    QFETCH(double, hot);
    QFETCH(QList<int>, marked);
    Section section(QStringLiteral("1"));
    section.Consumers.insert(meanConsumer(1, devices, cold, hot, 10));
    calculateSection(table(), section);
    const SectionResults& r = section.Results;
    for (int field = 0; field < R::FieldCount; ++field)
    {
        const bool designValue = field >= R::SecGeneral;
        if (designValue)
            QVERIFY2(r.isReconstructed(field) == marked.contains(field), qPrintable(QString::number(field)));
    }
    QCOMPARE(r.anyReconstructed(), !marked.isEmpty());
    QCOMPARE(designValueText(r, R::HourGeneral), QuorelAuxiliary::ShownValue(r[R::HourGeneral], 3));
    for (int field : marked)
        QCOMPARE(designValueText(r, field), QuorelAuxiliary::ShownValue(r.values[field], 3) + QStringLiteral("*"));
    if (devices == 3)
    {
        // Published: row 3, q 10, hot/total second flow 0.42 l/s; row 3, q 4: 0.25 l/s.
        QCOMPARE(r[R::SecGeneral], 0.42);
        QCOMPARE(r[R::SecGVS], 0.25);
    }
    // A section without devices has no results and no marks.
    section.Consumers.clear();
    calculateSection(table(), section);
    QVERIFY(!section.Results.anyReconstructed());
}

QTEST_APPLESS_MAIN(TestWaterSPCalculation)
#include "tst_watersp_calculation.moc"
