/*
 * Writes small climate databases row by row, loads them through CCommonDatabaseSet and compares
 * the country, region and settlement tree that results. ClimateSchema() supplies the empty tables,
 * Row1() and ColdRow() the INSERT statements, and Tree() flattens a loaded edition into lines that
 * can be compared. Row order matters: a settlement row belongs to the country and region rows read
 * before it in the same table. The last tests cover wind codes, lookup and removal by name, and
 * the editor on an empty edition.
 */
#include "CommonDatabaseSet.h"
#include "DatabaseDump.h"
#include "DatabaseTestSupport.h"
#include "ModalAnswerer.h"

#include <QtTest>

using namespace QuorelClimateDatabase;

namespace
{

// The climate tables of both editions, empty.
QStringList ClimateSchema()
{
    // QUOREL_DATABASE_SCHEMA is a string macro that the build has to define. If the file can't be
    // opened, readAll() yields nothing and the returned list is empty.
    QFile file(QStringLiteral(QUOREL_DATABASE_SCHEMA));
    file.open(QIODevice::ReadOnly);
    QStringList statements;
    // The split is by line, so a CREATE TABLE statement has to stand complete on one line of the
    // schema file; one spread over several lines would be cut after its first.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
    {
        // The two prefixes pick tables such as TABLE1 and CLIMATE_TABLE1_2013. The match is
        // case-sensitive and allows for no leading blanks.
        if (line.startsWith(QLatin1String("CREATE TABLE TABLE")) || line.startsWith(QLatin1String("CREATE TABLE CLIMATE")))
            statements << line;
    }
    return statements;
}

// One row of a cold-season table: a name, the coldest-five-days value and
// the wind direction (either may be empty).
QString ColdRow(const QString& table, const QString& name, const QString& value, const QString& wind = QString())
{
    // ColdRow("TABLE1", "Город", "-24") ends in VALUES ('Город', '-24', NULL). Numbers go in as
    // quoted text, so the loader has to convert them. Names are pasted in unescaped, so an
    // apostrophe in one would end the SQL literal early.
    return QStringLiteral("INSERT INTO %1 (Name, MostCold5Days_Supply92, WindDirection) VALUES ('%2', %3, %4)")
        .arg(table, name, value.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + value + QLatin1Char('\''),
             wind.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + wind + QLatin1Char('\''));
}

QString Row1(const QString& name, const QString& value = QString(), const QString& wind = QString())
{
    // TABLE1 feeds the 1999 edition; rows for the 2013 edition go through ColdRow() with
    // CLIMATE_TABLE1_2013.
    return ColdRow(QStringLiteral("TABLE1"), name, value, wind);
}

// The tree of an edition: names only, with the coldest-five-days value.
QStringList Tree(const CClimateDatabase& db)
{
    // Depth shows as indentation: none for a country, two blanks for a region, four for a
    // settlement. A missing value prints as nothing after the equals sign, so a nameless
    // settlement without data becomes "    =".
    QStringList out;
    for (const auto& c : db.GetCountries())
    {
        out << c.GetName();
        for (const auto& r : c.GetRegions())
        {
            out << QStringLiteral("  ") + r.GetName();
            for (const auto& s : r.GetSettlements())
                out << QStringLiteral("    ") + s.GetName() + QLatin1Char('=')
                        + DatabaseDump::N(s.GetColdSeason().MostCold5Days_Supply92);
        }
    }
    return out;
}

} // namespace

// QtTest runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, which supplies its rows. init() and cleanup() run around each data row, not just once per
// function.
class TestDatabaseClimate : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Answers left queued by an earlier test would otherwise be given to a dialog of the next
        // one.
        QuorelTest::ClearAnswers();
    }

    void cleanup()
    {
        // Checked after each row, so a load that brings up a dialog nobody announced fails even
        // where the resulting tree is right.
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void rowKindsBuildTheTree_data();
    void rowKindsBuildTheTree();
    void laterTablesFillTheirBlocks();
    void eachLoadHasItsOwnCurrentCountry();
    void settlementsOfTheSameNameStayApart();
    void valuesAreConverted_data();
    void valuesAreConverted();
    void windDirections_data();
    void windDirections();
    void findersMatchExactly();
    void showRedactorOnEmptyEditionAddsTheDefaultCountry();
};

void TestDatabaseClimate::rowKindsBuildTheTree_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("tree");
    // The kind of a row follows from its content: with a value it is a settlement, without one a
    // name in capitals is a country and a mixed-case name a region.
    QTest::newRow("country, region, settlements")
        << QStringList{Row1("РОССИЯ"), Row1("Область"), Row1("Город", "-24"), Row1("Село", "-26")}
        << QStringList{"РОССИЯ", "  Область", "    Город=-24", "    Село=-26"};
    // ЯНАО has no value and is all capitals, so it counts as a country. Салехард then has no
    // region to go to and lands in the placeholder region.
    QTest::newRow("region in capitals starts a country")
        << QStringList{Row1("РОССИЯ"), Row1("ЯНАО"), Row1("Салехард", "-42")}
        << QStringList{"РОССИЯ", "ЯНАО", "  Неизвестный регион", "    Салехард=-42"};
    // Digits have no lower case, so "123" passes the same capitals test as a country name.
    QTest::newRow("name of digits is a country row")
        << QStringList{Row1("РОССИЯ"), Row1("Область"), Row1("123"), Row1("Город", "-1")}
        << QStringList{"РОССИЯ", "  Область", "123", "  Неизвестный регион", "    Город=-1"};
    // An empty name has no lower-case letters either, yet it must not open a country; it stays in
    // the current region.
    QTest::newRow("empty name is a settlement row")
        << QStringList{Row1("РОССИЯ"), Row1("Область"), Row1("")}
        << QStringList{"РОССИЯ", "  Область", "    ="};
    // Область has a wind direction but no value and still opens a region. If wind counted as data,
    // it would become a settlement.
    QTest::newRow("wind alone makes no data")
        << QStringList{Row1("РОССИЯ"), Row1("Область", "", "С"), Row1("Город", "-5", "З")}
        << QStringList{"РОССИЯ", "  Область", "    Город=-5"};
    // The placeholder region is created for Город, and the real region that follows is added after
    // it rather than replacing it.
    QTest::newRow("settlements before any region")
        << QStringList{Row1("РОССИЯ"), Row1("Город", "-3"), Row1("Область"), Row1("Село", "-4")}
        << QStringList{"РОССИЯ", "  Неизвестный регион", "    Город=-3", "  Область", "    Село=-4"};
    // Until a country row arrives, region rows are lost as well: the first Область leaves no
    // trace, and the second one starts empty.
    QTest::newRow("settlement before any country is dropped")
        << QStringList{Row1("Город", "-3"), Row1("Область"), Row1("Село", "-4"), Row1("РОССИЯ"), Row1("Область")}
        << QStringList{"РОССИЯ", "  Область"};
    QTest::newRow("repeated settlement keeps the later values")
        << QStringList{Row1("РОССИЯ"), Row1("Область"), Row1("Город", "-3"), Row1("Город", "-7")}
        << QStringList{"РОССИЯ", "  Область", "    Город=-7"};
    QTest::newRow("same settlement name in two regions")
        << QStringList{Row1("РОССИЯ"), Row1("Первая"), Row1("Город", "-1"), Row1("Вторая"), Row1("Город", "-2")}
        << QStringList{"РОССИЯ", "  Первая", "    Город=-1", "  Вторая", "    Город=-2"};
    // Returning to РОССИЯ and Область finds the existing entries, so Б joins А. Countries keep the
    // order of first appearance, which leaves УКРАИНА last.
    QTest::newRow("repeated country and region rows continue them")
        << QStringList{Row1("РОССИЯ"), Row1("Область"), Row1("А", "-1"), Row1("УКРАИНА"), Row1("РОССИЯ"),
                       Row1("Область"), Row1("Б", "-2")}
        << QStringList{"РОССИЯ", "  Область", "    А=-1", "    Б=-2", "УКРАИНА"};
    // Without the reset, Город would be filed under the Область of the previous country.
    QTest::newRow("region of a new country resets the region")
        << QStringList{Row1("РОССИЯ"), Row1("Область"), Row1("УКРАИНА"), Row1("Город", "-1")}
        << QStringList{"РОССИЯ", "  Область", "УКРАИНА", "  Неизвестный регион", "    Город=-1"};
}

void TestDatabaseClimate::rowKindsBuildTheTree()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, tree);
    // The schema has to come first, since the inserts need their tables.
    CBuiltDatabase built(ClimateSchema() + rows);
    QVERIFY2(built.Ok(), qPrintable(built.Error()));
    CCommonDatabaseSet holder(built.Path());
    QCOMPARE(Tree(*holder.GetClimateDatabase1999()), tree);
    // TABLE1 rows must not leak into the other edition.
    QVERIFY(holder.GetClimateDatabase2013()->GetCountries().empty());
}

void TestDatabaseClimate::laterTablesFillTheirBlocks()
{
    // Each table repeats the country and region rows, because the position reached in one table
    // does not carry over to the next. TABLE2 fills the warm season, TABLE3 the temperatures and
    // TABLE5 the vapour pressure.
    CBuiltDatabase built(
        ClimateSchema()
        + QStringList{Row1("РОССИЯ"), Row1("Область"), Row1("Город", "-24"),
                      "INSERT INTO TABLE2 (Name) VALUES ('РОССИЯ')", "INSERT INTO TABLE2 (Name) VALUES ('Область')",
                      "INSERT INTO TABLE2 (Name, Temp95, Direction) VALUES ('Город', '21.5', 'ЮЗ')",
                      "INSERT INTO TABLE2 (Name, Temp95) VALUES ('Посёлок', '20')",
                      "INSERT INTO TABLE3 (Name) VALUES ('РОССИЯ')", "INSERT INTO TABLE3 (Name) VALUES ('Область')",
                      "INSERT INTO TABLE3 (Name, Jan, Year) VALUES ('Город', '-5.5', '5.8')",
                      "INSERT INTO TABLE5 (Name) VALUES ('РОССИЯ')", "INSERT INTO TABLE5 (Name) VALUES ('Область')",
                      "INSERT INTO TABLE5 (Name, Jan, Year) VALUES ('Город', '3.5', '8.1')"});
    QVERIFY2(built.Ok(), qPrintable(built.Error()));
    CCommonDatabaseSet holder(built.Path());
    const CClimateRegion* region = holder.GetClimateDatabase1999()->FindCountry("РОССИЯ")->FindRegion("Область");
    QVERIFY(region);
    // Город occurs in four tables but is one settlement; the second is Посёлок, which TABLE2 alone
    // brings in.
    QCOMPARE(int(region->GetSettlements().size()), 2);
    const CClimateSettlement* city = region->FindSettlement("Город");
    QCOMPARE(city->GetColdSeason().MostCold5Days_Supply92, -24.0);
    QCOMPARE(city->GetWarmSeason().Temp95, 21.5);
    // ЮЗ is sixth in the order С, СВ, В, ЮВ, Ю, ЮЗ, З, СЗ, which is counted from 1.
    QCOMPARE(city->GetWarmSeason().Direction, 6);
    QCOMPARE(city->GetTemperature().Jan, -5.5);
    QCOMPARE(city->GetTemperature().Year, 5.8);
    QCOMPARE(city->GetVapourPressure().Jan, 3.5);
    QCOMPARE(city->GetVapourPressure().Year, 8.1);
    // Only the warm-season table lists it: the other values stay missing.
    const CClimateSettlement* village = region->FindSettlement("Посёлок");
    QVERIFY(village);
    QCOMPARE(village->GetWarmSeason().Temp95, 20.0);
    QVERIFY(village->GetColdSeason() == MissingColdSeason());
    QVERIFY(village->GetTemperature() == MissingMonthlyValues());
    QVERIFY(!ClimateValueKnown(village->GetColdSeason().AveragetempPairs_LessEqual8_uiDuration));
}

void TestDatabaseClimate::eachLoadHasItsOwnCurrentCountry()
{
    // The 2013 tables begin with settlement rows. They are not filed under
    // the country and region that the 1999 load read last.
    CBuiltDatabase built(ClimateSchema()
                         + QStringList{Row1("РОССИЯ"), Row1("Область"), Row1("Город", "-24"),
                                       ColdRow("CLIMATE_TABLE1_2013", "Город", "-20"),
                                       ColdRow("CLIMATE_TABLE1_2013", "РОССИЯ", ""),
                                       ColdRow("CLIMATE_TABLE1_2013", "Село", "-21")});
    QVERIFY2(built.Ok(), qPrintable(built.Error()));
    CCommonDatabaseSet holder(built.Path());
    QCOMPARE(Tree(*holder.GetClimateDatabase1999()), (QStringList{"РОССИЯ", "  Область", "    Город=-24"}));
    // Город with -20 comes before the first 2013 country and is dropped. РОССИЯ then opens a
    // country without a region, so Село goes to the placeholder.
    QCOMPARE(Tree(*holder.GetClimateDatabase2013()),
             (QStringList{"РОССИЯ", "  Неизвестный регион", "    Село=-21"}));
}

void TestDatabaseClimate::settlementsOfTheSameNameStayApart()
{
    // A settlement is found again by country, region and name: a name in
    // two regions is two settlements, a name repeated in one region is one.
    CBuiltDatabase built(
        ClimateSchema()
        + QStringList{Row1("РОССИЯ"), Row1("Первая"), Row1("Город", "-24"), Row1("Вторая"), Row1("Город", "-30"),
                      Row1("Город", "-31"), Row1("КАЗАХСТАН"), Row1("Первая"), Row1("Город", "-35"),
                      "INSERT INTO TABLE3 (Name) VALUES ('РОССИЯ')", "INSERT INTO TABLE3 (Name) VALUES ('Первая')",
                      "INSERT INTO TABLE3 (Name, Jan) VALUES ('Город', '-5')",
                      "INSERT INTO TABLE3 (Name) VALUES ('Вторая')",
                      "INSERT INTO TABLE3 (Name, Jan) VALUES ('Город', '-9')",
                      "INSERT INTO TABLE3 (Name) VALUES ('КАЗАХСТАН')", "INSERT INTO TABLE3 (Name) VALUES ('Первая')",
                      "INSERT INTO TABLE3 (Name, Jan) VALUES ('Город', '-12')"});
    QVERIFY2(built.Ok(), qPrintable(built.Error()));
    CCommonDatabaseSet holder(built.Path());
    const CClimateDatabase& db = *holder.GetClimateDatabase1999();
    // Город in Вторая is listed with -30 and then -31, and the later value stays. Первая exists in
    // both countries, each with its own Город.
    QCOMPARE(Tree(db), (QStringList{"РОССИЯ", "  Первая", "    Город=-24", "  Вторая", "    Город=-31", "КАЗАХСТАН",
                                    "  Первая", "    Город=-35"}));
    // The January values come from TABLE3, so these checks show that a later table finds the
    // settlement by its full path. Matching by name alone would mix up -5, -9 and -12.
    QCOMPARE(db.FindCountry("РОССИЯ")->FindRegion("Первая")->FindSettlement("Город")->GetTemperature().Jan, -5.0);
    QCOMPARE(db.FindCountry("РОССИЯ")->FindRegion("Вторая")->FindSettlement("Город")->GetTemperature().Jan, -9.0);
    QCOMPARE(db.FindCountry("КАЗАХСТАН")->FindRegion("Первая")->FindSettlement("Город")->GetTemperature().Jan, -12.0);
}

void TestDatabaseClimate::valuesAreConverted_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    // Durations and wind codes are expected as double too, so that one column type serves each
    // row.
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "AbsoluteCold" << "-36" << -36.0;
    QTest::newRow("decimal") << "AverageDayTempAmplitude" << "5.3" << 5.3;
    // A text that is no number, or a number out of the column's range, is a
    // fault of the database (reported at load) and no value: missing, never
    // 0 (a missing duration is the largest unsigned value).
    const double missing = QuorelClimateDatabase::MissingClimateValue;
    const double missingDays = double(QuorelClimateDatabase::MissingDuration);
    QTest::newRow("comma decimal") << "AverageDayTempAmplitude" << "5,3" << missing;
    QTest::newRow("text") << "Precipitations" << "нет" << missing;
    // The fraction is cut off, not rounded: 213.9 gives 213, not 214.
    QTest::newRow("duration truncated") << "AveragetempPairs_LessEqual8_uiDuration" << "213.9" << 213.0;
    // A plain conversion to unsigned could turn -5 into a huge but plausible-looking number of
    // days.
    QTest::newRow("negative duration") << "AveragetempPairs_LessEqual8_uiDuration" << "-5" << missingDays;
    QTest::newRow("huge duration") << "AveragetempPairs_LessEqual8_uiDuration" << "1e300" << missingDays;
    // -1e308 is still a finite double and parses as a number, so it takes the range check to
    // reject it.
    QTest::newRow("temperature beyond any climate") << "AbsoluteCold" << "-1e308" << missing;
    QTest::newRow("wind") << "WindDirection" << "СЗ" << 8.0;
    // Wind differs from the other columns: an unrecognised text gives code 0, not the missing
    // value.
    QTest::newRow("unknown wind") << "WindDirection" << "N" << 0.0;
}

void TestDatabaseClimate::valuesAreConverted()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(double, value);
    // SnowFallTemperature is set in each case so that Город counts as a settlement. In the wind
    // cases the row would otherwise hold no data and be read as a region.
    CBuiltDatabase built(ClimateSchema()
                         + QStringList{Row1("РОССИЯ"), Row1("Область"),
                                       QStringLiteral("INSERT INTO TABLE1 (Name, SnowFallTemperature, %1) VALUES "
                                                      "('Город', '-1', '%2')")
                                           .arg(column, text)});
    QVERIFY2(built.Ok(), qPrintable(built.Error()));
    CCommonDatabaseSet holder(built.Path());
    const CClimateSettlement* city =
        holder.GetClimateDatabase1999()->FindCountry("РОССИЯ")->FindRegion("Область")->FindSettlement("Город");
    QVERIFY(city);
    const CClimateColdSeason& cold = city->GetColdSeason();
    QCOMPARE(cold.SnowFallTemperature, -1.0);
    // A column used in the data but absent from the chain below would leave this start value, so a
    // new column needs its own branch.
    double actual = -999;
    if (column == QLatin1String("AbsoluteCold"))
        actual = cold.AbsoluteCold;
    else if (column == QLatin1String("AverageDayTempAmplitude"))
        actual = cold.AverageDayTempAmplitude;
    else if (column == QLatin1String("Precipitations"))
        actual = cold.Precipitations;
    else if (column == QLatin1String("AveragetempPairs_LessEqual8_uiDuration"))
        actual = cold.AveragetempPairs_LessEqual8_uiDuration;
    else if (column == QLatin1String("WindDirection"))
        actual = cold.WindDirection;
    QCOMPARE(actual, value);
}

void TestDatabaseClimate::windDirections_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // The order is the code: clockwise from north, index plus one. ЮЗ at index 5 gets 6.
    const char* texts[] = {"С", "СВ", "В", "ЮВ", "Ю", "ЮЗ", "З", "СЗ"};
    for (int i = 0; i < 8; ++i)
        QTest::addRow("%d", i + 1) << QString::fromUtf8(texts[i]) << i + 1;
    // Neither case nor surrounding blanks are forgiven, and Latin letters are not translated; such
    // texts give 0.
    QTest::newRow("lower case") << "с" << 0;
    QTest::newRow("leading blank") << " С" << 0;
    QTest::newRow("latin") << "N" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestDatabaseClimate::windDirections()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(WindDirectionCode(text), code);
    // Several texts map to 0, so the way back is checked just for real directions.
    if (code != 0)
        QCOMPARE(WindDirectionText(code), text);
    // 0, 9 and -1 lie just outside the codes 1 to 8 or below them and must give an empty text
    // instead of reading past a table.
    QCOMPARE(WindDirectionText(0), QString());
    QCOMPARE(WindDirectionText(9), QString());
    QCOMPARE(WindDirectionText(-1), QString());
}

void TestDatabaseClimate::findersMatchExactly()
{
    CFixtureCopy fixture;
    CCommonDatabaseSet holder(fixture.Path());
    CClimateDatabase& db = *holder.GetClimateDatabase2013();
    QVERIFY(db.FindCountry("РОССИЙСКАЯ ФЕДЕРАЦИЯ"));
    // Letter case counts, and so does the trailing blank in the next check.
    QVERIFY(!db.FindCountry("Российская Федерация"));
    QVERIFY(!db.FindCountry("РОССИЙСКАЯ ФЕДЕРАЦИЯ "));
    // The dump is compared as a whole, so removing an unknown country must leave the entire
    // edition as it was, not just its list of countries.
    const QStringList before = DatabaseDump::Climate(db);
    db.RemoveCountry("НЕТ ТАКОЙ");
    QCOMPARE(DatabaseDump::Climate(db), before);
    db.AddCountry(CClimateCountry("НОВАЯ"));
    QCOMPARE(db.GetCountries().back().GetName(), QStringLiteral("НОВАЯ"));
    db.RemoveCountry("УКРАИНА");
    QVERIFY(!db.FindCountry("УКРАИНА"));
    // Looked up after the countries have been added and removed, so the pointer does not depend on
    // entries keeping their place during those changes.
    CClimateRegion* region = db.FindCountry("РОССИЙСКАЯ ФЕДЕРАЦИЯ")->FindRegion("Ленинградская область");
    QVERIFY(region->FindSettlement("Выборг"));
    region->RemoveSettlement("Выборг");
    QVERIFY(!region->FindSettlement("Выборг"));
    // Removing one settlement must leave its neighbours in the region.
    QVERIFY(region->FindSettlement("Санкт-Петербург"));
}

void TestDatabaseClimate::showRedactorOnEmptyEditionAddsTheDefaultCountry()
{
    CBuiltDatabase built(ClimateSchema());
    CCommonDatabaseSet holder(built.Path());
    // Index 1 selects the 2013 edition, which GetClimateDatabase() returns from here on.
    holder.SetClimateEdition(1);
    // Cleared again so that the count below covers just the dialog opened by ShowRedactor().
    QuorelTest::ClearAnswers();
    // The answer has to be queued before ShowRedactor() runs, and it is tied to the dialog's
    // title, which names the edition.
    QuorelTest::RejectNextDialog(QStringLiteral("База климатологии, редакция 2013 года"));
    holder.GetClimateDatabase()->ShowRedactor();
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    // The default country is there although the dialog was rejected, and it has no regions. The
    // 1999 edition stays empty.
    QCOMPARE(Tree(*holder.GetClimateDatabase2013()), QStringList{"РОССИЙСКАЯ ФЕДЕРАЦИЯ"});
    QVERIFY(holder.GetClimateDatabase1999()->GetCountries().empty());
}

// The test class with Q_OBJECT is declared in a .cpp, so its generated moc file has to be included
// here for the meta-object code to be built.
QTEST_MAIN(TestDatabaseClimate)
#include "tst_database_climate.moc"
