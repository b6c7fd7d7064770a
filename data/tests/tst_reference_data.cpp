// Reads the application's reference database (built from data/*.csv) back
// through the database library and compares known values with the CSV
// sources, and checks that the rows the modules rely on exist and carry no
// zero where a zero would break a calculation.

#include "CommonDatabaseSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace QuorelClimateDatabase;

namespace
{

// Kept at file scope because a Qt message handler is a plain function and has no object to store
// its results in. Filled by CollectLoadMessage, then read and checked by initTestCase.
QStringList s_loadMessages;

// Takes the place of the current handler while the database loads. Debug and info messages are
// dropped, so the later check for an empty list fails only on warnings and worse. Collected texts
// are not printed here; they appear in the failure message of initTestCase.
void CollectLoadMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        s_loadMessages.append(message);
}

// The directory comes from the environment. When the variable is unset the path becomes
// "/QuorelCommonDatabase.sqlite", and the existence check in initTestCase prints it if there is no
// such file.
QString ReferenceDatabaseFile()
{
    return qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite");
}

// Lets a data row name a cold-season field as text. The names must match exactly, and the last two
// are shorter than the members they read: "LessEqual8_Averagetemp" stands for
// AveragetempPairs_LessEqual8_Averagetemp.
double ColdValue(const CClimateColdSeason& cold, const QString& field)
{
    if (field == QLatin1String("MostColdDay_Supply98"))
        return cold.MostColdDay_Supply98;
    if (field == QLatin1String("MostColdDay_Supply92"))
        return cold.MostColdDay_Supply92;
    if (field == QLatin1String("MostCold5Days_Supply98"))
        return cold.MostCold5Days_Supply98;
    if (field == QLatin1String("MostCold5Days_Supply92"))
        return cold.MostCold5Days_Supply92;
    if (field == QLatin1String("AbsoluteCold"))
        return cold.AbsoluteCold;
    if (field == QLatin1String("AverageDayTempAmplitude"))
        return cold.AverageDayTempAmplitude;
    if (field == QLatin1String("LessEqual8_Averagetemp"))
        return cold.AveragetempPairs_LessEqual8_Averagetemp;
    if (field == QLatin1String("LessEqual10_Averagetemp"))
        return cold.AveragetempPairs_LessEqual10_Averagetemp;
    // Ends the whole test program. A misspelt name in a data row must not come back as 0, because
    // 0 is how a missing climate value reads and the row could then pass. The return below is not
    // reached.
    qFatal("unknown cold-season field %s", qPrintable(field));
    return 0.0;
}

// Tests numbers that the databases hand out as text. Empty text, trailing letters and a decimal
// comma fail the conversion, so "0.05" passes and "0,05" does not; zero and negative values fail
// the comparison.
bool IsPositiveNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // An infinite value is greater than zero, so it needs the separate isfinite test.
    return ok && value > 0.0 && std::isfinite(value);
}

}  // namespace

// All test functions share one database set that is loaded once, before the first of them runs.
// The selected climate edition is part of that shared state: climate2013 and
// climate1999HoldsDefaultSettlement set it themselves, and the other climate tests ask for the
// 2013 database directly, so no test depends on the order of the slots.
class TestReferenceData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void climate2013_data();
    void climate2013();
    void climate2013Coverage();
    void climateDefectsReadAsMissing_data();
    void climateDefectsReadAsMissing();
    void climate1999HoldsDefaultSettlement();

    void coolantRows_data();
    void coolantRows();
    void coolantsHaveWholeDegreesWithoutZeros();

    void pipesHaveNoZeros();
    void materialsAndInsulationGroup();
    void openingGroups();
    void localResistances();
    void heatingDevicesAndNodes();
    void radiatorValves();
    void waterConsumersAndDevices();

private:
    // The climate database is passed in, so the same search serves both editions.
    const CClimateSettlement* Settlement(CClimateDatabase& climate, const QString& region,
                                         const QString& settlement) const;

    // Empty until initTestCase fills it. Qt Test runs no test function after a failed
    // initTestCase, so the tests use the pointer without checking it.
    std::unique_ptr<CCommonDatabaseSet> m_pDatabases;
};

// Loads the database under a temporary message handler and then checks three things in turn: the
// file was opened, nothing was logged during the load, and the set itself reports no load
// problems.
void TestReferenceData::initTestCase()
{
    const QString file = ReferenceDatabaseFile();
    // Checked before the holder is built, so that a missing file is reported by its path and not
    // as a later load problem.
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));

    // Every row must be filed: the loaders log a dropped row or a failed
    // statement as a warning or critical message.
    s_loadMessages.clear();
    // The previous handler is kept because it has to go back in place as soon as the load is over.
    const QtMessageHandler previous = qInstallMessageHandler(CollectLoadMessage);
    QElapsedTimer timer;
    timer.start();
    // The constructor does the loading, so the time measured and the messages collected belong to
    // this one statement.
    m_pDatabases = std::make_unique<CCommonDatabaseSet>(file);
    const qint64 elapsed = timer.elapsed();
    // Must come before the qInfo below: CollectLoadMessage drops info messages, so the load time
    // would not be shown. It also keeps warnings of later tests out of the list.
    qInstallMessageHandler(previous);
    qInfo("Reference database holder loaded %s in %lld ms", qPrintable(file), static_cast<long long>(elapsed));
    QVERIFY(m_pDatabases->IsOpen());
    // All collected messages are joined, one per line, so a single run shows each row or statement
    // that was complained about.
    QVERIFY2(s_loadMessages.isEmpty(), qPrintable(s_loadMessages.join(QLatin1Char('\n'))));
    // Every table is there and every value within its column's range: the
    // program starts without a word about the database.
    QCOMPARE(m_pDatabases->GetLoadProblems(), QStringList());
}

// Releases the databases while the application object created by QTEST_MAIN still exists.
void TestReferenceData::cleanupTestCase()
{
    m_pDatabases.reset();
}

// Goes from the country to the region to the settlement. A missing country or region gives null,
// like a settlement that is not found, so callers have one pointer to check for all three levels.
const CClimateSettlement* TestReferenceData::Settlement(CClimateDatabase& climate,
                                                        const QString& region,
                                                        const QString& settlement) const
{
    CClimateCountry* country = climate.FindCountry(QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"));
    if (!country)
        return nullptr;
    CClimateRegion* found = country->FindRegion(region);
    return found ? found->FindSettlement(settlement) : nullptr;
}

// Values as they stand in data/sources/climate/sp131_2012_table3_1_cold_season.csv.
void TestReferenceData::climate2013_data()
{
    // The type of each streamed value has to be exactly that of its column, here and in QFETCH.
    // That is why whole degrees are written -25.0 and the heating days 205u.
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<double>("fiveDays92");
    QTest::addColumn<double>("fiveDays98");
    QTest::addColumn<uint>("heatingDays");
    QTest::addColumn<double>("heatingMean");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<int>("windCode");

    // The 0.92 value stands before the 0.98 value here, -25 and then -29, while the CSV line reads
    // "Москва,-35,-28,-29,-25," with 0.98 first. A row copied from the CSV needs the two
    // exchanged.
    QTest::newRow("Москва") << QStringLiteral("Московская область") << QStringLiteral("Москва")
                            << -25.0 << -29.0 << 205u << -2.2 << 83.0 << 7;
    QTest::newRow("Санкт-Петербург") << QStringLiteral("Ленинградская область")
                                     << QStringLiteral("Санкт-Петербург") << -24.0 << -28.0 << 213u
                                     << -1.3 << 86.0 << 7;
    // The mean temperature of the heating period is above zero here, 2.3, and below zero in the
    // other rows, so both signs are covered.
    QTest::newRow("Майкоп") << QStringLiteral("Республика Адыгея (Адыгея)") << QStringLiteral("Майкоп")
                            << -19.0 << -21.0 << 148u << 2.3 << 79.0 << 5;
    QTest::newRow("Сургут, renamed region")
        << QStringLiteral("Ханты-Мансийский автономный округ - Югра") << QStringLiteral("Сургут")
        << -43.0 << -45.0 << 257u << -9.9 << 79.0 << 6;
}

void TestReferenceData::climate2013()
{
    QFETCH(QString, region);
    QFETCH(QString, settlement);
    QFETCH(double, fiveDays92);
    QFETCH(double, fiveDays98);
    QFETCH(uint, heatingDays);
    QFETCH(double, heatingMean);
    QFETCH(double, humidity);
    QFETCH(int, windCode);

    // The chosen edition stays selected in the shared set until the next call, so it is set again
    // for each row. Reading through GetClimateDatabase afterwards tests the selection together
    // with the values.
    m_pDatabases->SetClimateEdition(1);
    const CClimateSettlement* found = Settlement(*m_pDatabases->GetClimateDatabase(), region, settlement);
    QVERIFY(found);
    const CClimateColdSeason& cold = found->GetColdSeason();
    // QCOMPARE allows doubles a tiny relative difference, so a decimal such as -2.2 need not match
    // to the last bit. For other types both sides must have the same type, hence the uint column
    // for the duration.
    QCOMPARE(cold.MostCold5Days_Supply92, fiveDays92);
    QCOMPARE(cold.MostCold5Days_Supply98, fiveDays98);
    QCOMPARE(cold.AveragetempPairs_LessEqual8_uiDuration, heatingDays);
    QCOMPARE(cold.AveragetempPairs_LessEqual8_Averagetemp, heatingMean);
    QCOMPARE(cold.AverageMostColdMonthHumidity, humidity);
    QCOMPARE(cold.WindDirection, windCode);
}

// Counts what the 2013 edition holds and samples the parts that climate2013 does not read. The
// totals are exact, so adding or removing a settlement in the CSV means changing them here.
void TestReferenceData::climate2013Coverage()
{
    CClimateDatabase& climate = *m_pDatabases->GetClimateDatabase2013();
    // The size is cast because QCOMPARE needs equal types on both sides. A failed comparison
    // leaves the function, so front() below is reached only when there is a country.
    QCOMPARE(int(climate.GetCountries().size()), 1);
    const CClimateCountry& country = climate.GetCountries().front();
    QCOMPARE(country.GetName(), QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"));
    QCOMPARE(int(country.GetRegions().size()), 80);
    // Summed over the regions, because settlements are stored below their region and not in one
    // list.
    int settlements = 0;
    for (const CClimateRegion& region : country.GetRegions())
        settlements += int(region.GetSettlements().size());
    QCOMPARE(settlements, 467);

    // Майкоп also carries the warm season and the monthly values.
    const CClimateSettlement* maikop =
        Settlement(climate, QStringLiteral("Республика Адыгея (Адыгея)"), QStringLiteral("Майкоп"));
    QVERIFY(maikop);
    QCOMPARE(maikop->GetWarmSeason().Pressure, 990.0);
    QCOMPARE(maikop->GetWarmSeason().Temp99, 30.6);
    QCOMPARE(maikop->GetWarmSeason().Direction, 5);
    QCOMPARE(maikop->GetTemperature().Jan, -1.4);
    QCOMPARE(maikop->GetTemperature().Year, 10.9);
    QCOMPARE(maikop->GetVapourPressure().Jul, 17.4);
}

// Cells with a known defect in the source are left empty and read as 0,
// while the other values of the same settlement are kept as in the CSV.
void TestReferenceData::climateDefectsReadAsMissing_data()
{
    // The columns "emptied" and "kept" hold field names that ColdValue understands, not values.
    // Each row thus checks two cells of one settlement: one that must read as missing and one that
    // must still have its number.
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<double>("keptValue");

    // Settlement names contain Cyrillic letters and are decoded as UTF-8; the field names are
    // plain ASCII, for which Latin-1 is enough.
    auto row = [](const char* tag, const char* region, const char* settlement, const char* emptied,
                  const char* kept, double keptValue) {
        QTest::newRow(tag) << QString::fromUtf8(region) << QString::fromUtf8(settlement)
                           << QString::fromLatin1(emptied) << QString::fromLatin1(kept) << keptValue;
    };
    // The two means belong to neighbouring limits, 10 and 8 degrees. The first must be missing
    // while the second still reads -8.9, so one bad cell does not take its neighbour with it.
    row("Кыштовка t<=10", "Новосибирская область", "Кыштовка", "LessEqual10_Averagetemp",
        "LessEqual8_Averagetemp", -8.9);
    row("Саянск t<=10", "Иркутская область", "Саянск", "LessEqual10_Averagetemp", "MostCold5Days_Supply92",
        -39.0);
    row("Саянск amplitude", "Иркутская область", "Саянск", "AverageDayTempAmplitude", "AbsoluteCold", -50.0);
    // Two cells of this settlement are emptied, the day values at 0.98 and 0.92. Each gets its own
    // row, paired with a five-day value that stays: -39 at 0.92 and -40 at 0.98.
    row("Братск day 0.98", "Иркутская область", "Братск", "MostColdDay_Supply98", "MostCold5Days_Supply92",
        -39.0);
    row("Братск day 0.92", "Иркутская область", "Братск", "MostColdDay_Supply92", "MostCold5Days_Supply98",
        -40.0);
    // The CSV has -31 in this cell, next to -41 for 0.98. The generator test uses the same line to
    // show that a changed source value does reach the database.
    row("Котлас five days 0.92", "Архангельская область", "Котлас", "MostCold5Days_Supply92",
        "MostCold5Days_Supply98", -41.0);
    row("Палатка absolute", "Магаданская область", "Палатка", "AbsoluteCold", "MostColdDay_Supply98", -46.0);
    // Here the cell is empty in the CSV itself and not emptied by a correction. Both cases must
    // end as the same missing value.
    row("Новомосковский АО, empty in the source", "Московская область", "Новомосковский АО",
        "MostCold5Days_Supply92", "AbsoluteCold", -44.0);
}

void TestReferenceData::climateDefectsReadAsMissing()
{
    QFETCH(QString, region);
    QFETCH(QString, settlement);
    QFETCH(QString, emptied);
    QFETCH(QString, kept);
    QFETCH(double, keptValue);

    const CClimateSettlement* found = Settlement(*m_pDatabases->GetClimateDatabase2013(), region, settlement);
    QVERIFY2(found, qPrintable(settlement));
    // Asks the library's own rule for a missing value instead of comparing with 0, so the test
    // follows that rule if it changes.
    QVERIFY(!QuorelClimateDatabase::ClimateValueKnown(ColdValue(found->GetColdSeason(), emptied)));
    QCOMPARE(ColdValue(found->GetColdSeason(), kept), keptValue);
}

// Selects edition 0 and checks both that the switch takes effect and that the default settlement
// can be found there.
void TestReferenceData::climate1999HoldsDefaultSettlement()
{
    m_pDatabases->SetClimateEdition(0);
    CClimateDatabase& climate = *m_pDatabases->GetClimateDatabase();
    // Compares addresses, not contents. The values below cannot tell the editions apart, because
    // -24 and 213 days are also what climate2013_data expects for this city.
    QCOMPARE(&climate, m_pDatabases->GetClimateDatabase1999().data());
    const CClimateSettlement* spb =
        Settlement(climate, QStringLiteral("Ленинградская область"), QStringLiteral("Санкт-Петербург"));
    QVERIFY(spb);
    QCOMPARE(spb->GetColdSeason().MostCold5Days_Supply92, -24.0);
    QCOMPARE(spb->GetColdSeason().AveragetempPairs_LessEqual8_uiDuration, 213u);
}

// Values as they stand in data/sources/coolants/*.csv.
void TestReferenceData::coolantRows_data()
{
    // firstT and lastT describe the whole table of a coolant, so they repeat in each row of that
    // coolant, while C, RO and VZK belong to the single temperature T.
    QTest::addColumn<QString>("coolant");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("T");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("RO");
    QTest::addColumn<double>("VZK");
    QTest::addColumn<int>("firstT");
    QTest::addColumn<int>("lastT");

    const QString water = QStringLiteral("Вода");
    const QString ethylene = QStringLiteral("Этиленгликоль 30%");
    const QString propylene = QStringLiteral("Пропиленгликоль 40%");
    // The water rows take both ends of the table, 0 and 150, and one temperature between them.
    QTest::newRow("water 0") << water << 1 << 0 << 4217.5 << 1000.05 << 1.7908 << 0 << 150;
    QTest::newRow("water 20") << water << 1 << 20 << 4182.8 << 998.39 << 1.0031 << 0 << 150;
    QTest::newRow("water 150") << water << 1 << 150 << 4307.0 << 917.02 << 0.1991 << 0 << 150;
    // This table starts below zero, and the row tested is its very first, so T equals firstT.
    QTest::newRow("ethylene glycol 30% -14") << ethylene << 2 << -14 << 3614.5 << 1048.32 << 7.439 << -14 << 100;
    QTest::newRow("ethylene glycol 30% 20") << ethylene << 2 << 20 << 3718.3 << 1038.05 << 2.087 << -14 << 100;
    QTest::newRow("propylene glycol 40% 20") << propylene << 3 << 20 << 3706.7 << 1032.27 << 4.2467 << -20 << 100;
    QTest::newRow("propylene glycol 40% 100") << propylene << 3 << 100 << 3956.7 << 976.62 << 0.6435 << -20 << 100;
}

void TestReferenceData::coolantRows()
{
    QFETCH(QString, coolant);
    QFETCH(int, groupId);
    QFETCH(int, T);
    QFETCH(double, C);
    QFETCH(double, RO);
    QFETCH(double, VZK);
    QFETCH(int, firstT);
    QFETCH(int, lastT);

    const QuorelCoolantDatabase::CCoolantEntry* entry = m_pDatabases->GetCoolantDatabase()->FindCoolant(coolant);
    QVERIFY2(entry, qPrintable(coolant));
    QCOMPARE(entry->GetGroupId(), groupId);
    // The first row holds the lowest temperature only because rows are stored in rising order,
    // which coolantsHaveWholeDegreesWithoutZeros checks for each coolant.
    QCOMPARE(entry->GetRows().begin()->GetT(), firstT);
    QCOMPARE(entry->GetMaxTemperature(), lastT);
    // T is a whole degree with a row of its own, so the values compared are table values and not
    // interpolated ones.
    const QuorelCoolantDatabase::CCoolantRow* row = entry->FindRow(T);
    QVERIFY(row);
    QCOMPARE(row->GetC(), C);
    QCOMPARE(row->GetRO(), RO);
    QCOMPARE(row->GetVZK(), VZK);
}

void TestReferenceData::coolantsHaveWholeDegreesWithoutZeros()
{
    const auto& coolants = m_pDatabases->GetCoolantDatabase()->GetCoolants();
    QCOMPARE(int(coolants.size()), 13);
    for (const auto& coolant : coolants)
    {
        QVERIFY2(!coolant.GetRows().empty(), qPrintable(coolant.GetName()));
        // Each table may start at its own temperature, for example -14 for ethylene glycol 30%.
        // From there every row must be one degree higher than the last: with -14, -13, -11 the
        // third row fails, because -12 is expected.
        int expected = coolant.GetRows().begin()->GetT();
        for (const auto& row : coolant.GetRows())
        {
            const QString where = coolant.GetName() + QStringLiteral(" at ") + QString::number(row.GetT());
            // QVERIFY2 evaluates its condition once, so the counter moves on by exactly one per
            // row. A repeated temperature fails in the same way as a gap.
            QVERIFY2(row.GetT() == expected++, qPrintable(where));
            QVERIFY2(row.GetC() > 0.0 && row.GetRO() > 0.0 && row.GetVZK() > 0.0, qPrintable(where));
        }
        // The heating modules run at up to 95 °C supply temperature.
        QVERIFY2(coolant.GetMaxTemperature() >= 100, qPrintable(coolant.GetName()));
    }
    // Between whole degrees the lookup interpolates: water at 20.5 °C lies
    // between the 20 and 21 °C rows of the CSV.
    const auto middle = m_pDatabases->GetCoolantDatabase()->GetCoolantProperties(20.5, QStringLiteral("Вода"));
    // Halfway between two rows both weigh the same: RO is 998.285 and VZK is 0.99115.
    QCOMPARE(middle.GetRO(), (998.39 + 998.18) / 2);
    QCOMPARE(middle.GetVZK(), (1.0031 + 0.9792) / 2);
}

// The pipe values are stored as text, so each is first tested with IsPositiveNumber and only then
// converted. A failed conversion would otherwise give 0 and hide the real cause.
void TestReferenceData::pipesHaveNoZeros()
{
    const auto& pipes = m_pDatabases->GetPipeDatabase()->GetPipes();
    QCOMPARE(int(pipes.size()), 14);
    QSet<QString> names;
    for (const auto& pipe : pipes)
    {
        // The name is the key that FindPipe searches by, so two pipes with the same name could not
        // be told apart.
        QVERIFY2(!names.contains(pipe.pipeType), qPrintable(pipe.pipeType));
        names.insert(pipe.pipeType);
        QVERIFY2(IsPositiveNumber(pipe.d_outside) && IsPositiveNumber(pipe.d_inside), qPrintable(pipe.pipeType));
        // The outer diameter must exceed the inner one, or the wall would have no thickness.
        QVERIFY2(pipe.d_outside.toDouble() > pipe.d_inside.toDouble(), qPrintable(pipe.pipeType));
        QVERIFY2(IsPositiveNumber(pipe.roughness), qPrintable(pipe.pipeType));
        QVERIFY2(IsPositiveNumber(pipe.lamda), qPrintable(pipe.pipeType));
    }
    // ГОСТ 3262-75 DN 15 from the CSV; roughness after Idelchik, steel 58 W/(m K).
    const auto* dn15 = m_pDatabases->GetPipeDatabase()->FindPipe(
        QStringLiteral("Стальные водогазопроводные ГОСТ 3262-75 Ду 15 (21.3х2.8)"));
    QVERIFY(dn15);
    // Follows from the size in the name: 21.3 outside less two walls of 2.8 leaves 15.7 inside.
    QCOMPARE(dn15->d_inside.toDouble(), 15.7);
    QCOMPARE(dn15->roughness.toDouble(), 0.2);
    QCOMPARE(dn15->lamda.toDouble(), 58.0);
    // The default pipes of the surface-heating modules.
    QVERIFY(m_pDatabases->GetPipeDatabase()->FindPipe(QStringLiteral("Металлопластиковые 16х2.0")));
    QVERIFY(m_pDatabases->GetPipeDatabase()->FindPipe(QStringLiteral("Металлопластиковые 20х2.0")));
}

// Walks through all groups once for the general rules and then looks at one insulation material
// and one concrete by name.
void TestReferenceData::materialsAndInsulationGroup()
{
    auto& materials = *m_pDatabases->GetMaterialDatabase();
    int count = 0;
    for (const auto& group : materials.GetMaterialGroups())
    {
        // No colon may appear in a group or material name. The opening names in openingGroups
        // differ in this: there colons separate the parts of the name.
        QVERIFY2(!group.GetName().contains(QLatin1Char(':')), qPrintable(group.GetName()));
        for (const auto& material : group.GetMaterials())
        {
            ++count;
            // K2 has to be a positive number for each material. K1 is compared only for the
            // concrete sample below.
            QVERIFY2(IsPositiveNumber(material.GetK2()), qPrintable(material.GetName()));
            QVERIFY2(!material.GetName().contains(QLatin1Char(':')), qPrintable(material.GetName()));
        }
    }
    // The 7 are the materials of the insulation group, checked again below; the other 44 are
    // spread over the remaining groups.
    QCOMPARE(count, 44 + 7);

    const auto* insulation = materials.FindGroup(QStringLiteral("УТЕПЛИТЕЛИ"));
    QVERIFY(insulation);
    QCOMPARE(int(insulation->GetMaterials().size()), 7);
    const auto* eps = insulation->FindMaterial(QStringLiteral("Пенополистирол (ГОСТ 15588-70) 40"));
    QVERIFY(eps);
    // Compared as text, so the way the number is written counts too: "0.050" would fail.
    QCOMPARE(eps->GetK2(), QStringLiteral("0.05"));

    const auto* concrete = materials.FindGroup(QStringLiteral("Бетоны на природных плотных заполнителях"));
    QVERIFY(concrete);
    const auto* reinforced = concrete->FindMaterial(QStringLiteral("Железобетон 2500"));
    QVERIFY(reinforced);
    QCOMPARE(reinforced->GetK1(), QStringLiteral("2500"));
    QCOMPARE(reinforced->GetK2(), QStringLiteral("2.04"));
}

void TestReferenceData::openingGroups()
{
    auto& openings = *m_pDatabases->GetEmbrasureDatabase();
    // The same pattern as the door names below, "По нормам: %1: ", with nothing in the middle. The
    // spaces after the colons are part of the key.
    const QString byNorms = QStringLiteral("По нормам: : ");
    for (const char* name : {"ОКНА И БАЛКОННЫЕ ДВЕРИ", "БАЛКОННАЯ ДВЕРЬ", "ВИТРИНА"})
    {
        const auto* group = openings.FindGroup(QString::fromUtf8(name));
        QVERIFY2(group, name);
        QVERIFY2(group->FindOpening(byNorms), name);
    }
    // Doors and gates: one by-norms type per entrance kind, each with its
    // addition (SNiP 2.04.05-91* app. 9: per metre of height for doors, fixed
    // for gates) and the air permeabilities of SP 50.13330.2012 table 9.
    const struct
    {
        const char* group;
        const char* kind;
        // Expected values are kept as text because the getters return text. "3" and "3.0" would be
        // different here.
        const char* addition;
        // Only the first permeability differs between doors and gates. The second and third are
        // "8.0" for all kinds and are written directly in the loop.
        const char* d1;
    } kinds[] = {
        {"ДВЕРЬ", "Одинарные двери", "0.22", "7.0"},
        {"ДВЕРЬ", "Двойные двери с тамбурами между ними", "0.27", "7.0"},
        {"ДВЕРЬ", "Двойные двери без тамбура", "0.34", "7.0"},
        {"ДВЕРЬ", "Тройные двери с двумя тамбурами между ними", "0.2", "7.0"},
        {"ВОРОТА", "Наружные ворота без тамбура (без воздушной завесы)", "3", "8.0"},
        {"ВОРОТА", "Наружные ворота с тамбуром (без воздушной завесы)", "1", "8.0"},
    };
    for (const auto& kind : kinds)
    {
        const auto* group = openings.FindGroup(QString::fromUtf8(kind.group));
        QVERIFY2(group, kind.group);
        // QByteArray compares the characters; two char pointers would compare addresses. The
        // numbers 4 and 2 equal the rows per group in the table above, so an extra door or gate
        // type also fails.
        QCOMPARE(int(group->GetOpenings().size()), QByteArray(kind.group) == "ДВЕРЬ" ? 4 : 2);
        // For the first row this gives "По нормам: Одинарные двери: ".
        const auto* opening = group->FindOpening(QStringLiteral("По нормам: %1: ").arg(QString::fromUtf8(kind.kind)));
        QVERIFY2(opening, kind.kind);
        QCOMPARE(opening->GetK_visoty(), QString::fromUtf8(kind.addition));
        QCOMPARE(opening->GetD_vozduh1(), QString::fromUtf8(kind.d1));
        QCOMPARE(opening->GetD_vozduh2(), QStringLiteral("8.0"));
        QCOMPARE(opening->GetD_vozduh3(), QStringLiteral("8.0"));
    }
    const auto* skylights = openings.FindGroup(QStringLiteral("ФОНАРИ"));
    QVERIFY(skylights);
    // Needed because the loops over the skylights would pass without checking anything if the
    // group were empty.
    QVERIFY(!skylights->GetOpenings().empty());
    // Skylights have no by-norms type, unlike the three groups at the top, so each of their
    // openings must bring its own positive coefficient.
    QVERIFY(!skylights->FindOpening(byNorms));
    for (const auto& opening : skylights->GetOpenings())
        QVERIFY2(IsPositiveNumber(opening.GetK_teploperedachi()), qPrintable(opening.GetName()));
    QVERIFY(openings.FindGroup(QStringLiteral("ОТКРЫТЫЙ ПРОЕМ")));

    // SP 23-101 app. L: R = 0.40 m2 K/W, so K = 2.5 W/(m2 K).
    const auto* windows = openings.FindGroup(QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ"));
    const auto* paired = windows->FindOpening(
        QStringLiteral("Двойное остекление в спаренных переплетах: дерево или ПВХ: "));
    QVERIFY(paired);
    QCOMPARE(paired->GetK_teploperedachi().toDouble(), 2.5);
    // Wooden or PVC frames: 6.0 (item 7); industrial: 8.0 (item 8); no addition.
    QCOMPARE(paired->GetD_vozduh1(), QStringLiteral("6.0"));
    QCOMPARE(paired->GetD_vozduh2(), QStringLiteral("8.0"));
    QCOMPARE(paired->GetD_vozduh3(), QStringLiteral("8.0"));
    QCOMPARE(paired->GetK_visoty(), QStringLiteral("0"));
    // Skylights of industrial buildings: 10.0 (item 9).
    for (const auto& opening : skylights->GetOpenings())
        QCOMPARE(opening.GetD_vozduh2(), QStringLiteral("10.0"));
}

// Checks the fittings of one category: a fixed number of marks, a fixed number of entries per
// mark, a positive KMS in each entry and no Latin words in the texts.
void TestReferenceData::localResistances()
{
    const auto* category = m_pDatabases->GetKmsDatabase()->FindCategory(QStringLiteral("Элементы систем"));
    QVERIFY(category);
    // front() on the next line is valid only when the list has an element.
    QVERIFY(!category->devices.empty());
    const auto& device = category->devices.front();
    QCOMPARE(int(device.marks.size()), 33);
    // What users read is Russian: no English word in a mark's name or an
    // entry's comment (symbols such as r/D, K1, Ki, Kd and Re are no words).
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
    for (const auto& mark : device.marks)
    {
        QCOMPARE(int(mark.entries.size()), 13);
        // The pattern looks for three or more Latin letters in a row. "r/D=1" has single letters
        // only and passes, while a word such as "bend" would fail.
        QVERIFY2(!latinWord.match(mark.Number_Mark).hasMatch(), qPrintable(mark.Number_Mark));
        for (const auto& entry : mark.entries)
        {
            // Here KMS is a number, while DUP, the key of FindEntry, is text. The message joins
            // mark and DUP to point at the exact entry.
            QVERIFY2(entry.KMS > 0.0, qPrintable(mark.Number_Mark + QLatin1Char(' ') + entry.DUP));
            QVERIFY2(!latinWord.match(entry.Comment).hasMatch(), qPrintable(entry.Comment));
        }
    }
    QVERIFY(device.FindMark(QStringLiteral("Клапан обратный, поворотный")));
    QVERIFY(device.FindMark(QStringLiteral("Тройник на ответвление (поворот потока), врезка")));
    // Darby 3-K, standard threaded 90° elbow, DN 50: 0.60 (from the CSV: 0.6).
    const auto* elbow = device.FindMark(QStringLiteral("Отвод 90°, резьбовой стандартный, r/D=1"));
    QVERIFY(elbow);
    const auto* dn50 = elbow->FindEntry(QStringLiteral("50"));
    QVERIFY(dn50);
    // Accepts values between 0.59 and 0.61, so the stored coefficient may have more digits than
    // the rounded 0.6.
    QVERIFY(std::fabs(dn50->KMS - 0.6) < 0.01);
}

// Checks the heating devices first and then the connection nodes, each with a general rule for the
// records and a few that must exist.
void TestReferenceData::heatingDevicesAndNodes()
{
    auto& devices = *m_pDatabases->GetHeatingDevicesDatabase();
    QSet<int> groupIds;
    for (const auto& group : devices.GetGroups())
    {
        groupIds.insert(group.groupId);
        QVERIFY2(!group.devices.empty(), qPrintable(group.groupName));
        for (const auto& device : group.devices)
        {
            QVERIFY2(device.heatFlowUsual > 0.0 && device.exponentUsual > 0.0, qPrintable(device.model));
            QVERIFY2(!device.brand.isEmpty(), qPrintable(device.model));
        }
    }
    // Ids 1 to 7 must all be present. Further groups are allowed, since only these seven are
    // looked up in the set.
    for (int id = 1; id <= 7; ++id)
        QVERIFY2(groupIds.contains(id), qPrintable(QString::number(id)));

    // The default device of a new branch.
    const auto* bimetal = devices.FindGroup(QStringLiteral("Биметаллические секционные радиаторы"));
    QVERIFY(bimetal);
    bool found = false;
    // One section with this brand is enough. The flag stays true once it is set, whatever devices
    // follow.
    for (const auto& device : bimetal->devices)
        found = found || device.brand == QStringLiteral("500/80");
    QVERIFY(found);

    // Nodes whose id selects a calculation scheme of the flow-in coefficient.
    auto& nodes = *m_pDatabases->GetConnectionNodesDatabase();
    for (int id : {16, 17, 18, 19, 29})
    {
        const auto* node = nodes.FindNode(id);
        QVERIFY2(node, qPrintable(QString::number(id)));
        QVERIFY(node->GetSysNum() == 3 || node->GetSysNum() == 4);
        // Against 0.0 the tolerance of QCOMPARE vanishes, so only an exact zero passes.
        QCOMPARE(node->GetLeaking(), 0.0);
        QVERIFY(node->GetRate() > 0.0);
    }
    // The loop above accepts 3 or 4 for each node and would also pass if all five had the same
    // number. This set, taken over all nodes, makes sure that both occur.
    QSet<int> systems;
    for (const auto& node : nodes.GetNodes())
        systems.insert(node.GetSysNum());
    QVERIFY(systems.contains(3) && systems.contains(4));
}

// Requires a positive coefficient for each valve and at least one valve for each side. With an
// empty database both flags stay false, so the test fails then too.
void TestReferenceData::radiatorValves()
{
    bool input = false, output = false;
    for (const auto& group : m_pDatabases->GetRadiatorValvesDatabase()->GetGroups())
        for (const auto& valve : group.GetValves())
        {
            QVERIFY2(valve.GetKoef() > 0.0, qPrintable(valve.GetModel()));
            // Searches for part of the text in lower case, so capital letters and added words do
            // not matter. A type that names both sides sets both flags.
            input = input || valve.GetSetupType().toLower().contains(QStringLiteral("вход"));
            output = output || valve.GetSetupType().toLower().contains(QStringLiteral("выход"));
        }
    QVERIFY(input);
    QVERIFY(output);
}

void TestReferenceData::waterConsumersAndDevices()
{
    // DIN 1988-300 table 2 (subset): washbasin 0.07 / 0.07 l/s.
    const auto& din = m_pDatabases->GetDeviceDINDatabase()->GetDevices();
    QCOMPARE(int(din.size()), 13);
    // Only the cold-water value is checked for being positive. A semicolon in the type name also
    // fails the row.
    for (const auto& device : din)
        QVERIFY2(IsPositiveNumber(device.ExpenditureCold) && !device.Type.contains(QLatin1Char(';')),
                 qPrintable(device.Type));
    // Reads the first entry, so the order of the table is part of what is checked.
    QCOMPARE(din.front().ExpenditureCold, QStringLiteral("0.07"));

    // SP consumers: every consumer has its daily norm, draw duration and devices.
    bool wateringSP = false, pool = false, catering = false;
    // The three flags are collected over the whole list and checked after the loop, because the
    // categories may stand in any order.
    for (const auto& category : m_pDatabases->GetConsumerSPDatabase()->GetCategories())
    {
        wateringSP = wateringSP || category.Category.contains(QStringLiteral("Расход воды на поливку"));
        catering = catering || category.Category.contains(QStringLiteral("Предприятия общественного питания"));
        QVERIFY2(!category.subCategories.empty(), qPrintable(category.Category));
        for (const auto& consumer : category.subCategories)
        {
            // Both names must fit at the same consumer: the category has to be a swimming pool and
            // the consumer the refilling of it.
            pool = pool || (category.Category.contains(QStringLiteral("Плавательные бассейны"))
                            && consumer.SubCategory.contains(QStringLiteral("пополнение бассейна")));
            QVERIFY2(IsPositiveNumber(consumer.ExpenseGeneral), qPrintable(consumer.SubCategory));
            QVERIFY2(IsPositiveNumber(consumer.DrawDuration), qPrintable(consumer.SubCategory));
            // Each consumer has the full list of 27 devices, whatever kind of consumer it is.
            QCOMPARE(int(consumer.subDevices.size()), 27);
        }
    }
    QVERIFY(wateringSP && pool && catering);
    // SP 30.13330.2020 table A.1, WC with cistern: 83 l/h cold, 1.6 l/s sewage.
    const auto& first = m_pDatabases->GetConsumerSPDatabase()->GetCategories().front().subCategories.front();
    // Taken from the very first consumer of the first category. It exists, because the flags above
    // need at least one category and each category was found to have consumers.
    const auto* wc = first.FindSubDevice(QStringLiteral("Унитаз со смывным бачком"));
    QVERIFY(wc);
    QCOMPARE(wc->ExpenseXVS, QStringLiteral("83"));
    QCOMPARE(wc->ExpenseSeparateDevices, QStringLiteral("1.6"));

    // SNiP consumers (sample): the kinds the SNiP module treats specially exist
    // under the names it compares with.
    auto& snip = *m_pDatabases->GetConsumerDatabase();
    // These lookups use the whole name, while the SP check above looks for parts of names, and the
    // wording differs: "Бассейны плавательные" here, "Плавательные бассейны" there.
    const auto* pools = snip.FindCategory(QStringLiteral("Бассейны плавательные"));
    // The pointer is tested first, so a missing category fails the check instead of being
    // dereferenced.
    QVERIFY(pools && pools->FindSubCategory(QStringLiteral("Пополнение бассейна")));
    const auto* watering = snip.FindCategory(QStringLiteral("Поливка территории"));
    QVERIFY(watering && watering->FindSubCategory(QStringLiteral("Поливка травяного покрова")));
    QVERIFY(snip.FindCategory(QStringLiteral("Предприятия общественного питания")));

    // Chemical resistance (sample) is present.
    QVERIFY(!m_pDatabases->GetChemicalResistanceDatabase()->GetRecords().empty());
}

// Creates a QApplication and runs the test slots. The .moc file has to be included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestReferenceData)
#include "tst_reference_data.moc"
