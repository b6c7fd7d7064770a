/*
 * Tests how coolant properties are looked up and interpolated by temperature, against a small
 * SQLite file built from SQL strings. The statements run in list order, and that order ties
 * property rows to their coolant. One holder is opened on the file before the first test and
 * shared by the tests; it goes before the file does. The data function pairs each coolant and
 * temperature with the expected row, where all zeros mean that no properties were found.
 */
#include "CommonDatabaseSet.h"
#include "DatabaseTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace QuorelCoolantDatabase;

namespace
{

// The name is pasted into the SQL unescaped, so it must hold no single quote.
QString Coolant(const QString& name, int group)
{
    return QStringLiteral("INSERT INTO COOLANTS (coolantName, groupId) VALUES ('%1', %2)").arg(name).arg(group);
}

// Leaves coolantName and groupId null: the row belongs to the last name row inserted before it.
// arg() writes a double with six significant digits, so fixture values must fit in that.
QString Row(int t, double c, double ro, double vzk)
{
    return QStringLiteral("INSERT INTO COOLANTS (T, C, RO, VZK) VALUES (%1, %2, %3, %4)").arg(t).arg(c).arg(ro).arg(vzk);
}

// Coolants whose rows make the interpolated values easy to work out by hand.
QStringList Coolants()
{
    // No insert gives SortID, so SQLite numbers the rows in the order of this list.
    QStringList s{QStringLiteral("CREATE TABLE COOLANTS (SortID integer PRIMARY KEY, coolantName varchar, groupId "
                                 "integer, T varchar, C varchar, RO varchar, VZK varchar)")};
    // A: rows at 20 and 30 °C.
    s << Coolant("A", 1) << Row(30, 4100, 990, 0.8) << Row(20, 4000, 1000, 1.0);
    // B: rows at 20, 24 and 25 °C.
    s << Coolant("B", 2) << Row(20, 4000, 1000, 1.0) << Row(24, 4040, 996, 0.92) << Row(25, 4050, 995, 0.9);
    // C: 0 to 100 °C in steps of 10; C = 4000 + T, RO = 1000 - T / 2, VZK = 2 - T / 100.
    s << Coolant("C", 3);
    // The divisor 100.0 keeps the fraction: at t = 10 VZK is 1.9, while integer division would
    // give 2.
    for (int t = 0; t <= 100; t += 10)
        s << Row(t, 4000 + t, 1000 - t / 2.0, 2 - t / 100.0);
    // D: a single row; E: no rows; F: rows below zero.
    s << Coolant("D", 4) << Row(50, 3800, 1010, 1.5);
    s << Coolant("E", 5);
    s << Coolant("F", 6) << Row(-20, 3400, 1070, 12) << Row(-10, 3450, 1065, 8);
    return s;
}

} // namespace

class TestDatabaseCoolant : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void interpolatesByTemperature_data();
    void interpolatesByTemperature();
    void emptyNameIsLogged();
    void maxTemperature();

private:
    // Both pointers stay null if initTestCase() returns early, and deleting them is then harmless.
    CBuiltDatabase* m_built = nullptr;
    CCommonDatabaseSet* m_holder = nullptr;
};

void TestDatabaseCoolant::initTestCase()
{
    m_built = new CBuiltDatabase(Coolants());
    QVERIFY2(m_built->Ok(), qPrintable(m_built->Error()));
    // Must be registered before the holder is built. It swallows one critical message of any text,
    // and the test fails if none comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    m_holder = new CCommonDatabaseSet(m_built->Path());
    QCOMPARE(int(m_holder->GetCoolantDatabase()->GetCoolants().size()), 6);
}

void TestDatabaseCoolant::cleanupTestCase()
{
    // The holder was opened on the file of m_built, so it is deleted first.
    delete m_holder;
    delete m_built;
}

void TestDatabaseCoolant::interpolatesByTemperature_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("T");
    QTest::addColumn<int>("resultT");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("RO");
    QTest::addColumn<double>("VZK");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // Between 20 and 30: slope 10 J/(kg K) per degree, -1 kg/m3, -0.02.
    QTest::newRow("A mid") << "A" << 25.0 << 25 << 4050.0 << 995.0 << 0.9;
    QTest::newRow("A lower row") << "A" << 20.0 << 20 << 4000.0 << 1000.0 << 1.0;
    // 5.5 degrees above the row at 20: 4000 + 55, 1000 - 5.5, 1 - 0.11. The result's temperature
    // drops the fraction.
    QTest::newRow("A 25.5") << "A" << 25.5 << 25 << 4055.0 << 994.5 << 0.89;
    QTest::newRow("A 29.9") << "A" << 29.9 << 29 << 4099.0 << 990.1 << 0.802;
    QTest::newRow("A highest row") << "A" << 30.0 << 30 << 4100.0 << 990.0 << 0.8;
    // Truncated to 30 this would match the highest row; zeros are expected, so the limit applies
    // to the untruncated temperature.
    QTest::newRow("A above") << "A" << 30.5 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("A below") << "A" << 19.9 << 0 << 0.0 << 0.0 << 0.0;
    // Between 24 and 25.
    QTest::newRow("B 24.5") << "B" << 24.5 << 24 << 4045.0 << 995.5 << 0.91;
    // Between 20 and 24: 4000 + 10 * 2.5, 1000 - 2.5, 1 - 0.02 * 2.5.
    QTest::newRow("B 22.5") << "B" << 22.5 << 22 << 4025.0 << 997.5 << 0.95;
    QTest::newRow("C 100") << "C" << 100.0 << 100 << 4100.0 << 950.0 << 1.0;
    QTest::newRow("C 99.5") << "C" << 99.5 << 99 << 4099.5 << 950.25 << 1.005;
    // A temperature of 0 is also a real answer; C = 4000 tells it from a miss.
    QTest::newRow("C 0") << "C" << 0.0 << 0 << 4000.0 << 1000.0 << 2.0;
    QTest::newRow("C 55") << "C" << 55.0 << 55 << 4055.0 << 972.5 << 1.45;
    QTest::newRow("C 100.5") << "C" << 100.5 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("C -1") << "C" << -1.0 << 0 << 0.0 << 0.0 << 0.0;
    // This and the next rows do not fit an int, and converting such a double is undefined in C++,
    // so the range has to be settled before any conversion.
    QTest::newRow("C huge") << "C" << 1e300 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("C huge negative") << "C" << -1e300 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("C beyond int") << "C" << 3e9 << 0 << 0.0 << 0.0 << 0.0;
    // NaN compares false with every number, so a test for "below lowest or above highest" alone
    // would let it through.
    QTest::newRow("C NaN") << "C" << nan << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("C infinity") << "C" << inf << 0 << 0.0 << 0.0 << 0.0;
    // With one row there is nothing to interpolate between: only its exact temperature gives
    // values.
    QTest::newRow("D own temperature") << "D" << 50.0 << 50 << 3800.0 << 1010.0 << 1.5;
    QTest::newRow("D below") << "D" << 49.0 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("D above") << "D" << 50.5 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("E no rows") << "E" << 20.0 << 0 << 0.0 << 0.0 << 0.0;
    // Below zero: 4.5 degrees above -20, slopes 5, -0.5 and -0.4 per degree;
    // the result's temperature is truncated toward zero.
    QTest::newRow("F -15.5") << "F" << -15.5 << -15 << 3422.5 << 1067.75 << 10.2;
    QTest::newRow("F -10") << "F" << -10.0 << -10 << 3450.0 << 1065.0 << 8.0;
    QTest::newRow("unknown") << "G" << 20.0 << 0 << 0.0 << 0.0 << 0.0;
    // Names are matched with their letter case.
    QTest::newRow("other letter case") << "a" << 25.0 << 0 << 0.0 << 0.0 << 0.0;
}

void TestDatabaseCoolant::interpolatesByTemperature()
{
    QFETCH(QString, name);
    QFETCH(double, T);
    QFETCH(int, resultT);
    QFETCH(double, C);
    QFETCH(double, RO);
    QFETCH(double, VZK);
    const CCoolantRow row = m_holder->GetCoolantDatabase()->GetCoolantProperties(T, name);
    QCOMPARE(row.T, resultT);
    // An absolute tolerance absorbs rounding in values such as 0.802 and also works where 0 is
    // expected. A NaN result fails it.
    QVERIFY2(std::abs(row.C - C) < 1e-9, qPrintable(QString::number(row.C, 'g', 17)));
    QVERIFY2(std::abs(row.RO - RO) < 1e-9, qPrintable(QString::number(row.RO, 'g', 17)));
    QVERIFY2(std::abs(row.VZK - VZK) < 1e-9, qPrintable(QString::number(row.VZK, 'g', 17)));
}

void TestDatabaseCoolant::emptyNameIsLogged()
{
    // The expected message has to be announced before the call that logs it.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("^\\[ERROR\\] coolant type is empty AT: .*CoolantDatabaseTypes\\.cpp \\d+$")));
    const CCoolantRow row = m_holder->GetCoolantDatabase()->GetCoolantProperties(20.0, QString());
    QCOMPARE(row.T, 0);
    QCOMPARE(row.C, 0.0);
    QCOMPARE(row.RO, 0.0);
    QCOMPARE(row.VZK, 0.0);
}

void TestDatabaseCoolant::maxTemperature()
{
    QuorelCoolantDatabase::CCoolantDatabase& db = *m_holder->GetCoolantDatabase();
    QCOMPARE(db.FindCoolant("A")->GetMaxTemperature(), 30);
    QCOMPARE(db.FindCoolant("C")->GetMaxTemperature(), 100);
    // Without rows the answer is 1, not 0. F's -10 below shows that 1 is no lower bound for
    // coolants that have rows.
    QCOMPARE(db.FindCoolant("E")->GetMaxTemperature(), 1);
    QCOMPARE(db.FindCoolant("F")->GetMaxTemperature(), -10);
    QCOMPARE(db.FindCoolant("A")->GetGroupId(), 1);
    // Rows stored out of order are held in ascending temperature.
    QCOMPARE(db.FindCoolant("A")->rows.begin()->T, 20);
}

// The Q_OBJECT class is defined in this source file, so the moc output is included after it.
QTEST_MAIN(TestDatabaseCoolant)
#include "tst_database_coolant.moc"
