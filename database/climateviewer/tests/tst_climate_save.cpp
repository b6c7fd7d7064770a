// Writing the climate tables from the viewer: what lands in the file, that a
// new holder reads the same tree back, and that a failed save leaves the
// file exactly as it was.

#include "ClimateViewerTestSupport.h"
#include "HostileTranslator.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlRecord>


using namespace ClimateViewerTest;

namespace
{
// Country names are in capitals and region names are not: by that the database tells the two kinds
// of heading apart, so test names must keep to it.
const char* const kRussia = "РОССИЙСКАЯ ФЕДЕРАЦИЯ";
const char* const kLeningrad = "Ленинградская область";
const char* const kTitle = "Климатология";
const char* const kDone = "Все изменения успешно записаны на жесткий диск!";

// The first index is the edition as Edition() takes it (0 for 1999, 1 for 2013), the second the
// page index, so kTables[0][3] is TABLE5 with the vapour pressures.
const char* const kTables[2][4] = {{"TABLE1", "TABLE2", "TABLE3", "TABLE5"},
                                   {"CLIMATE_TABLE1_2013", "CLIMATE_TABLE2_2013", "CLIMATE_TABLE3_2013",
                                    "CLIMATE_TABLE5_2013"}};

// Every row of a table as texts, column by column in table order.
QList<QStringList> Rows(const QString& table)
{
    // NULL and an empty text both come out as an empty string here; Cells() is the dump that keeps
    // them apart. A query that fails gives the same empty list as a table without rows.
    QList<QStringList> rows;
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
        return rows;
    while (query.next())
    {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i).toString();
        rows << row;
    }
    return rows;
}

// Takes the first column by position, so it suits tables that have Name in front. The test with
// reordered columns reads its cells through Column() instead.
QStringList NameColumn(const QString& table)
{
    QStringList names;
    for (const QStringList& row : Rows(table))
        names << row.value(0);
    return names;
}

// Every cell of a table as an SQL literal (quote(): NULL, '' and '-5.0' stay
// apart), one line per row in file order; withRowid puts the row's id first.
QStringList Cells(const QString& table, bool withRowid = true)
{
    QSqlDatabase db = QSqlDatabase::database();
    // The column names come from the table itself, so the dump follows whatever order the table
    // has. An unknown table has no columns, the statement built from them then fails, and the dump
    // is empty.
    const QSqlRecord record = db.record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << QStringLiteral("quote(%1)").arg(record.fieldName(i));
    QSqlQuery query(db);
    QStringList rows;
    if (!query.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(columns.join(QStringLiteral(", ")), table)))
        return rows;
    while (query.next())
    {
        QStringList fields;
        // The result has one column more than the table, as rowid stands at 0 and the table's own
        // columns start at 1. Hence the bound is <=, and starting at 1 drops the id.
        for (int i = withRowid ? 0 : 1; i <= columns.size(); ++i)
            fields << query.value(i).toString();
        // CellDifferences() and some tests split the line at this character again, so names and
        // values in the test data must not contain it.
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// Where two dumps of a table differ, as "row N: old -> new" per cell.
QStringList CellDifferences(const QStringList& before, const QStringList& after)
{
    // Rows are paired by position, not by name: one row inserted in the middle makes the rows
    // after it differ too. It therefore suits edits that keep the rows, while the test that adds a
    // settlement compares whole lists.
    QStringList differences;
    if (before.size() != after.size())
        differences << QStringLiteral("row count %1 -> %2").arg(before.size()).arg(after.size());
    for (int r = 0; r < qMin(before.size(), after.size()); ++r)
    {
        const QStringList a = before[r].split(QLatin1Char('|'));
        const QStringList b = after[r].split(QLatin1Char('|'));
        // value() gives an empty text past the end, so a row with fewer cells shows up as
        // differences instead of reading out of bounds. In a dump with ids cell 0 is the rowid,
        // cell 1 the name and cell 2 the first value.
        for (int c = 0; c < qMax(a.size(), b.size()); ++c)
        {
            if (a.value(c) != b.value(c))
                differences << QStringLiteral("row %1 cell %2: %3 -> %4").arg(r).arg(c).arg(a.value(c), b.value(c));
        }
    }
    return differences;
}

QString Column(const QString& table, const QString& name, const char* column)
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE Name = :name").arg(QLatin1String(column), table));
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

} // namespace

// QObject must stay the first base, as moc requires. Qt Test runs init() and cleanup() around each
// test function and each of its data rows, so no test sees what another one wrote.
class TestClimateSave : public QObject, private CViewerFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveThenReloadGivesTheSameTree_data();
    void saveThenReloadGivesTheSameTree();
    void rowsAreWrittenInTreeOrder();
    void valuesAreWrittenAsTheLoaderReadsThem();
    void emptyDatabaseLeavesEmptyTables();
    void missingTableIsCreated();
    void columnsInAnotherOrderAreWrittenByName();
    void savingTwiceWritesTheSameRows();
    void statementsAreNotTranslated();
    void emptyCellsStayEmpty();
    void settlementWithoutValuesIsNotSaved();
    void failedSaveLeavesTheFileAsItWas_data();
    void failedSaveLeavesTheFileAsItWas();
    void oneEditedValueChangesOneCell();
    void saveWithoutEditsLeavesTheFileAsItWas();
    void addedSettlementKeepsTheStoredCells();
    void untouchedFaultyCellsStayAsStored();

private:
    bool Save(CClimateDatabaseViewer* viewer);
    // The holder on a copy of the shipped reference database instead.
    void UseReferenceCopy();
};

void TestClimateSave::init()
{
    // A check that fails in here marks the test as failed, and Qt Test then skips the test
    // function, so the tests can rely on an open holder.
    Init();
}

void TestClimateSave::cleanup()
{
    // Also fails a test that queued an answer no dialog took, or that brought up a box it did not
    // expect.
    Cleanup();
}

// Saves through the button and expects the confirmation.
bool TestClimateSave::Save(CClimateDatabaseViewer* viewer)
{
    // Drops the record of the dialogs answered earlier in the test, so that the count of one below
    // refers to this save alone.
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Все изменения успешно записаны на жесткий диск!"));
    viewer->findChild<QPushButton*>(QStringLiteral("saveChangesBtn"))->click();
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    // The result is returned rather than verified here, because a failed QVERIFY would leave only
    // this helper and let the test run on. Callers wrap the call in QVERIFY. The modified mark
    // must be down as well, not just the confirmation shown.
    return shown.size() == 1 && shown[0].title == U(kTitle) && shown[0].text == U(kDone)
        && shown[0].icon == int(QMessageBox::Information) && !viewer->IsModified();
}

void TestClimateSave::UseReferenceCopy()
{
    // The holder goes first so that the old copy is no longer in use when it is replaced. Call
    // this before OpenViewer(), which takes its database from the holder in place at that moment.
    m_holder.reset();
    m_fixture.reset(new CFixtureCopy(QStringLiteral("QuorelCommonDatabase.sqlite"),
                                     QStringLiteral(QUOREL_REFERENCE_DATABASE)));
    m_holder.reset(new CCommonDatabaseSet(m_fixture->Path()));
    QVERIFY(m_holder->IsOpen());
}

void TestClimateSave::saveThenReloadGivesTheSameTree_data()
{
    // The numbers are those Edition() takes; the test reaches the other edition as 1 - edition.
    QTest::addColumn<int>("edition");
    QTest::newRow("1999") << 0;
    QTest::newRow("2013") << 1;
}

void TestClimateSave::saveThenReloadGivesTheSameTree()
{
    QFETCH(int, edition);
    CClimateDatabaseViewer* viewer = OpenViewer(edition);

    // Edits of every kind: a value, a new country with a region and a
    // settlement, a renamed settlement and a deleted region.
    ShowPage(viewer, 0);
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
    // Value 8 is a number of days, 17 the wind direction and 21 the snowfall intensity. The typed
    // zero must stay a known value and not turn into a missing one, and the compass text must
    // become code 2.
    Type(Edit(viewer, 0, 8), QStringLiteral("0"));
    Type(Edit(viewer, 0, 17), U("СВ"));
    Type(Edit(viewer, 0, 21), QStringLiteral("0.0125"));
    ShowPage(viewer, 3);
    Type(Edit(viewer, 3, 13), QStringLiteral("7.75"));

    // The answer is queued before the action is triggered, since the input dialog is modal and the
    // trigger returns only after it is closed. The name is typed in mixed case but looked up in
    // capitals below: a country's name is converted when it is added.
    QuorelTest::AnswerNextInputDialog(U("Беларусь"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить страну")));
    // The add actions work on the chosen item, so the new country is clicked before its region is
    // added, and the region before its settlements.
    Click(viewer, Item(viewer, U("БЕЛАРУСЬ")));
    QuorelTest::AnswerNextInputDialog(U("Минская область"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить область")));
    Click(viewer, Item(viewer, U("БЕЛАРУСЬ"), U("Минская область")));
    QuorelTest::AnswerNextInputDialog(U("Минск"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить город")));
    QuorelTest::AnswerNextInputDialog(U("Борисов"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить город")));
    // A new settlement starts without values; Borisov gets a zero.
    Click(viewer, Item(viewer, U("БЕЛАРУСЬ"), U("Минская область"), U("Борисов")));
    ShowPage(viewer, 0);
    QCOMPARE(Edit(viewer, 0, 1)->text(), QString());
    // A single zero is the least that keeps this settlement savable: a settlement without values
    // cannot be told from a heading row.
    Type(Edit(viewer, 0, 1), QStringLiteral("0"));
    Click(viewer, Item(viewer, U("БЕЛАРУСЬ"), U("Минская область"), U("Минск")));
    ShowPage(viewer, 2);
    Type(Edit(viewer, 2, 1), QStringLiteral("-6.2"));
    // A cold-season value too: the tables file a settlement where its
    // first row with values stands.
    ShowPage(viewer, 0);
    Type(Edit(viewer, 0, 1), QStringLiteral("-25"));
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Санкт-Петербург")));
    QuorelTest::AnswerNextInputDialog(U("Петербург"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Изменить город")));
    Click(viewer, Item(viewer, U("УКРАИНА"), U("Киевская область")));
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление региона?"));
    QVERIFY(Trigger(viewer, U("Удалить область")));
    QVERIFY(viewer->IsModified());

    // A copy, not a reference: Reopen() destroys the holder that owns the records, and the copy
    // has to outlive it for the comparison.
    const std::vector<CClimateCountry> saved = m_db->GetCountries();
    QCOMPARE(saved[0].GetRegions()[0].GetSettlements()[0].GetColdSeason().AveragetempPairs_LessEqual0_uiDuration,
             0u);
    QCOMPARE(saved[0].GetRegions()[0].GetSettlements()[0].GetColdSeason().WindDirection, 2);
    QVERIFY(Save(viewer));

    Reopen();
    CClimateDatabase* reloaded = Edition(edition);
    QString difference;
    // SameTree() compares names, values and order, and puts the first mismatch into the text that
    // a failure prints.
    QVERIFY2(SameTree(reloaded->GetCountries(), saved, &difference), qPrintable(difference));
    const CClimateSettlement* minsk = Settlement(reloaded, U("БЕЛАРУСЬ"), U("Минская область"), U("Минск"));
    QVERIFY(minsk);
    QCOMPARE(minsk->GetTemperature().Jan, -6.2);
    // A settlement with a single zero stays a settlement; its other values
    // stay empty.
    const CClimateSettlement* borisov = Settlement(reloaded, U("БЕЛАРУСЬ"), U("Минская область"), U("Борисов"));
    QVERIFY(borisov);
    QCOMPARE(borisov->GetColdSeason().MostColdDay_Supply98, 0.0);
    QVERIFY(!ClimateValueKnown(borisov->GetColdSeason().MostColdDay_Supply92));
    QVERIFY(!ClimateValueKnown(borisov->GetTemperature().Jan));
    QVERIFY(!ClimateValueKnown(minsk->GetColdSeason().MostColdDay_Supply92));
    QVERIFY(!ClimateValueKnown(minsk->GetTemperature().Feb));
    QVERIFY(Settlement(reloaded, U(kRussia), U(kLeningrad), U("Петербург")));
    // The old name must be gone, which tells a rename from an added copy.
    QVERIFY(!Settlement(reloaded, U(kRussia), U(kLeningrad), U("Санкт-Петербург")));
    // The country lost its only region but keeps its heading row, so it comes back as a country
    // without regions instead of vanishing.
    QVERIFY(reloaded->FindCountry(U("УКРАИНА"))->GetRegions().empty());

    // The other edition was not touched.
    CClimateDatabase* other = Edition(1 - edition);
    QVERIFY(!other->FindCountry(U("БЕЛАРУСЬ")));
    QVERIFY(Settlement(other, U(kRussia), U(kLeningrad), U("Санкт-Петербург")));
}

void TestClimateSave::rowsAreWrittenInTreeOrder()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    // A country without regions and a region without settlements.
    Click(viewer, Item(viewer, U(kRussia)));
    QuorelTest::AnswerNextInputDialog(U("Литва"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить страну")));
    // No click in between: adding the country leaves Russia as the chosen item, so this region
    // lands under Russia, as the expected order shows, and not under the new country.
    QuorelTest::AnswerNextInputDialog(U("Тверская область"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить область")));
    QVERIFY(Save(viewer));

    // The tables hold no reference to a parent, so the row order alone says which region and
    // country a settlement belongs to. The tree is written depth first: the 9 rows of the fixture
    // plus the new region at the end of Russia and the new country at the end, 11 in all.
    const QStringList expected = {U(kRussia), U(kLeningrad), U("Санкт-Петербург"), U("Выборг"),
                                  U("Московская область"), U("Москва"), U("Тверская область"), U("УКРАИНА"),
                                  U("Киевская область"), U("Киев"), U("ЛИТВА")};
    for (const char* table : kTables[0])
        QCOMPARE(NameColumn(QLatin1String(table)), expected);
    // The 2013 tables are not written.
    QCOMPARE(NameColumn(QLatin1String(kTables[1][0])).size(), 9);

    // Country and region rows are empty in every value column, the wind
    // direction included.
    for (const QString& heading : {U(kRussia), U("Тверская область"), U("ЛИТВА")})
    {
        for (const char* table : kTables[0])
        {
            // The count guards against a check that passes because the heading was not found, and
            // also shows that the heading is written once per table. The size check below does the
            // same for a row without value columns.
            int found = 0;
            for (const QStringList& row : Rows(QLatin1String(table)))
            {
                if (row.value(0) != heading)
                    continue;
                ++found;
                QVERIFY(row.size() > 1);
                for (int i = 1; i < row.size(); ++i)
                    QVERIFY2(row[i].isEmpty(), qPrintable(heading + QLatin1Char(' ') + QLatin1String(table)));
            }
            QCOMPARE(found, 1);
        }
    }
}

// Sets values directly in the records, past the edits of the pages, so the save has to find the
// changes in the records themselves. The cells are first checked as text in the file and then as
// numbers after a reload.
void TestClimateSave::valuesAreWrittenAsTheLoaderReadsThem()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    CClimateSettlement* vyborg = Settlement(m_db, U(kRussia), U(kLeningrad), U("Выборг"));
    CClimateColdSeason cold = vyborg->GetColdSeason();
    // The chosen values stress the formatting: many decimals, a whole number of days, a wind
    // direction of code 0 and a number small enough to need an exponent.
    cold.MostColdDay_Supply98 = -33.123456;
    cold.AveragetempPairs_LessEqual8_uiDuration = 366u;
    cold.WindDirection = 0;
    cold.SnowFallIntensity = 0.000012;
    vyborg->SetColdSeason(cold);
    CClimateWarmSeason warm = vyborg->GetWarmSeason();
    warm.Direction = 8;
    warm.Pressure = 1013.2549;
    vyborg->SetWarmSeason(warm);
    QVERIFY(Save(viewer));

    const QString t1 = QStringLiteral("TABLE1");
    const QString t2 = QStringLiteral("TABLE2");
    const QString name = U("Выборг");
    QCOMPARE(Column(t1, name, "MostColdDay_Supply98"), QStringLiteral("-33.123456"));
    QCOMPARE(Column(t1, name, "AveragetempPairs_LessEqual8_uiDuration"), QStringLiteral("366"));
    QCOMPARE(Column(t1, name, "AveragetempPairs_LessEqual0_uiDuration"), QStringLiteral("140"));
    QCOMPARE(Column(t1, name, "WindDirection"), QString());
    // The shortest text that reads back as 0.000012 has an exponent, so the loader must accept
    // that notation too; the reload below checks it.
    QCOMPARE(Column(t1, name, "SnowFallIntensity"), QStringLiteral("1.2e-05"));
    QCOMPARE(Column(t1, name, "AverageDayTempAmplitude"), QStringLiteral("5.6"));
    QCOMPARE(Column(t2, name, "Direction"), U("СЗ"));
    QCOMPARE(Column(t2, name, "Pressure"), QStringLiteral("1013.2549"));
    // A zero that was not edited remains a zero and does not become an empty cell.
    QCOMPARE(Column(t2, name, "MinAverageWindSpeed"), QStringLiteral("0"));
    QCOMPARE(Column(QStringLiteral("TABLE5"), name, "Year"), QStringLiteral("7.8"));

    Reopen();
    const CClimateSettlement* reloaded =
        Settlement(m_holder->GetClimateDatabase1999().data(), U(kRussia), U(kLeningrad), name);
    QVERIFY(reloaded);
    // QCOMPARE allows doubles a small relative tolerance, so the exact digits are pinned by the
    // text comparisons above and not here.
    QCOMPARE(reloaded->GetColdSeason().MostColdDay_Supply98, -33.123456);
    QCOMPARE(reloaded->GetColdSeason().AveragetempPairs_LessEqual8_uiDuration, 366u);
    QCOMPARE(reloaded->GetColdSeason().WindDirection, 0);
    QCOMPARE(reloaded->GetColdSeason().SnowFallIntensity, 0.000012);
    QCOMPARE(reloaded->GetWarmSeason().Direction, 8);
    QCOMPARE(reloaded->GetWarmSeason().Pressure, 1013.2549);
}

void TestClimateSave::emptyDatabaseLeavesEmptyTables()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    // The tree is rebuilt right after, because its items were made for records that no longer
    // exist.
    m_db->GetCountries().clear();
    viewer->BuildClimateTree(m_db->GetCountries());
    QVERIFY(Save(viewer));
    for (const char* table : kTables[0])
        QVERIFY(Rows(QLatin1String(table)).isEmpty());
    // The rows of the other edition must survive a save that empties this one.
    QCOMPARE(NameColumn(QLatin1String(kTables[1][0])).size(), 9);
}

void TestClimateSave::statementsAreNotTranslated()
{
    // A translation file must not decide which SQL runs.
    const QuorelTest::CHostileTranslator translator(
        {{QStringLiteral("delete FROM %1"), QStringLiteral("DROP TABLE %1")}});
    CClimateDatabaseViewer* viewer = OpenViewer();
    // A new first country: every row of the tables is written anew.
    m_db->GetCountries().insert(m_db->GetCountries().begin(), CClimateCountry(U("ЛИТВА")));
    QVERIFY(Save(viewer));
    QCOMPARE(NameColumn(QStringLiteral("TABLE5")).value(0), U("ЛИТВА"));
    // The stored text "4.0" is kept although the row is written anew: an unchanged value carries
    // its old cell text along. Formatting the number afresh would give "4", as in the test of the
    // dropped table.
    QCOMPARE(Column(QStringLiteral("TABLE5"), U("Киев"), "Jan"), QStringLiteral("4.0"));
}

void TestClimateSave::missingTableIsCreated()
{
    QVERIFY(ExecOnDefault(QStringLiteral("DROP TABLE TABLE5")));
    CClimateDatabaseViewer* viewer = OpenViewer();
    QVERIFY(Save(viewer));
    QSqlRecord record = QSqlDatabase::database().record(QStringLiteral("TABLE5"));
    // Name, twelve months and Year make 14 columns.
    QCOMPARE(record.count(), 14);
    QCOMPARE(record.fieldName(0), QStringLiteral("Name"));
    QCOMPARE(record.fieldName(13), QStringLiteral("Year"));
    // The new table gets the heading rows as well as the settlements, in the same order as a table
    // that existed before.
    QCOMPARE(NameColumn(QStringLiteral("TABLE5")), NameColumn(QStringLiteral("TABLE3")));
    // The values come from the records in memory, read before the table
    // went missing.
    QCOMPARE(Column(QStringLiteral("TABLE5"), U("Киев"), "Jan"), QStringLiteral("4"));
}

void TestClimateSave::columnsInAnotherOrderAreWrittenByName()
{
    // A table whose columns stand in another order than the usual one.
    QVERIFY(ExecOnDefault(QStringLiteral("DROP TABLE TABLE3")));
    // With Year first and Name third, a save that filled the columns by position would put the
    // settlement's name into Year.
    QVERIFY(ExecOnDefault(QStringLiteral(
        "CREATE TABLE TABLE3 (Year varchar(60), Dec varchar(60), Name varchar(200), Jan varchar(60), "
        "Feb varchar(60), Mar varchar(60), Apr varchar(60), May varchar(60), Jun varchar(60), Jul varchar(60), "
        "Aug varchar(60), Sep varchar(60), Oct varchar(60), Nov varchar(60))")));
    CClimateDatabaseViewer* viewer = OpenViewer();
    CClimateSettlement* moscow = Settlement(m_db, U(kRussia), U("Московская область"), U("Москва"));
    CClimateMonthlyValues temperature;
    temperature.Jan = -7;
    temperature.Dec = -4.5;
    temperature.Year = 6.5;
    moscow->SetTemperature(temperature);
    QVERIFY(Save(viewer));
    QCOMPARE(Column(QStringLiteral("TABLE3"), U("Москва"), "Year"), QStringLiteral("6.5"));
    QCOMPARE(Column(QStringLiteral("TABLE3"), U("Москва"), "Dec"), QStringLiteral("-4.5"));
    Reopen();
    const CClimateSettlement* reloaded =
        Settlement(m_holder->GetClimateDatabase1999().data(), U(kRussia), U("Московская область"), U("Москва"));
    QVERIFY(reloaded);
    // Compares the whole block, so the months not set above must come back as they were in the
    // record too.
    QVERIFY(reloaded->GetTemperature() == temperature);
}

// The second save starts from the rows the first one wrote, which must neither double them nor
// change their order or texts. It must also confirm as usual although nothing was changed in
// between.
void TestClimateSave::savingTwiceWritesTheSameRows()
{
    CClimateDatabaseViewer* viewer = OpenViewer(1);
    QVERIFY(Save(viewer));
    QList<QList<QStringList>> first;
    for (const char* table : kTables[1])
        first << Rows(QLatin1String(table));
    QVERIFY(Save(viewer));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Rows(QLatin1String(kTables[1][i])), first[i]);
    // Rules out that the comparison above passed on empty lists.
    QCOMPARE(first[0].size(), 9);
}

void TestClimateSave::failedSaveLeavesTheFileAsItWas_data()
{
    // Holds either SQL statements to run on the fixture or a single keyword, "readonly" or
    // "closed", which the test turns into a state of the connection.
    QTest::addColumn<QStringList>("setup");
    // A word of the reason that the message passes on.
    QTest::addColumn<QString>("reason");
    // A table that lacks a column the loader reads.
    QTest::newRow("table without a column")
        << QStringList{QStringLiteral("DROP TABLE TABLE3"),
                       QStringLiteral("CREATE TABLE TABLE3 (Name varchar(200), Jan varchar(60), Feb varchar(60), "
                          "Mar varchar(60), Apr varchar(60), May varchar(60), Jun varchar(60), Jul varchar(60), "
                          "Aug varchar(60), Sep varchar(60), Oct varchar(60), Nov varchar(60), Dec varchar(60))")}
        << QStringLiteral("Year");
    // An insert refused late, after the tables were emptied and most rows
    // written.
    QTest::newRow("last insert refused")
        << QStringList{U("CREATE TRIGGER refuse_kiev BEFORE INSERT ON TABLE5 WHEN NEW.Name = 'Киев' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")}
        << QStringLiteral("refused");
    // A table that may not be emptied.
    QTest::newRow("delete refused")
        << QStringList{QStringLiteral(
               "CREATE TRIGGER keep_rows BEFORE DELETE ON TABLE2 BEGIN SELECT RAISE(ABORT, 'kept'); END")}
        << QStringLiteral("kept");
    // A file opened read-only.
    QTest::newRow("read-only file") << QStringList{QStringLiteral("readonly")} << QStringLiteral("readonly");
    // No connection at all.
    QTest::newRow("closed connection") << QStringList{QStringLiteral("closed")}
                                       << U("Нет соединения с файлом базы данных.");
}

// Prepares the cause of the failure, makes one change, and lets the save fail twice: once called
// directly and once on closing the window. Afterwards the file must match its earlier bytes and
// the records must still hold the change.
void TestClimateSave::failedSaveLeavesTheFileAsItWas()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, reason);
    // A QSqlDatabase is a handle to a shared connection, so closing or reopening it here also
    // changes the connection the save uses.
    QSqlDatabase db = QSqlDatabase::database();
    const QString mode = setup.value(0);
    if (mode == QLatin1String("readonly") || mode == QLatin1String("closed"))
    {
        // Connect options take effect when a connection is opened, so it has to be closed before
        // they are set.
        db.close();
        if (mode == QLatin1String("readonly"))
        {
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(db.open());
        }
    }
    else
    {
        // The triggers refuse with RAISE(ABORT), which in SQLite undoes just the refused statement
        // and leaves the transaction open. Rows deleted or inserted before it therefore come back
        // only if the save rolls back.
        for (const QString& statement : setup)
            QVERIFY2(ExecOnDefault(statement), qPrintable(statement));
    }

    CClimateDatabaseViewer* viewer = OpenViewer();
    Click(viewer, Item(viewer, U(kRussia)));
    // The new region comes before Киев in the row order, so the row of Киев is inserted again and
    // meets the trigger on TABLE5.
    QuorelTest::AnswerNextInputDialog(U("Тверская область"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить область")));
    const std::vector<CClimateCountry> inMemory = m_db->GetCountries();
    const QByteArray before = m_fixture->Bytes();
    // Two unreadable files would also compare equal, so the content taken before the save must not
    // be empty.
    QVERIFY(!before.isEmpty());

    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Не удалось записать климатическую базу в файл базы данных."));
    // Called directly instead of through the button, because the return value is part of what is
    // tested.
    QVERIFY(!viewer->SaveTables());
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, U(kTitle));
    QCOMPARE(shown[0].icon, int(QMessageBox::Critical));
    QVERIFY2(shown[0].text.startsWith(U("Не удалось записать климатическую базу в файл базы данных.")),
             qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.contains(reason), qPrintable(shown[0].text));
    // The modified mark must stay up after a failure; otherwise closing would not ask and the
    // change in memory would be lost without a word.
    QVERIFY(viewer->IsModified());
    QVERIFY(SameTree(m_db->GetCountries(), inMemory));

    // Closing asks again; a second failure keeps the window open.
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes,
                                     QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Не удалось записать климатическую базу в файл базы данных."));
    // Two boxes are answered in turn: Yes to the question, then OK to the failure. close() returns
    // false when the window refuses to close.
    QVERIFY(!viewer->close());
    QVERIFY(viewer->isVisible());

    // The file is read with the connection closed, and the cleared options count from the next
    // open(), which makes the connection writable again.
    db.close();
    db.setConnectOptions(QString());
    QCOMPARE(m_fixture->Bytes(), before);

    // The connection works again: the same save now succeeds when nothing
    // stands in its way, and the file then holds the new region.
    QVERIFY(db.open());
    // In the other cases the trigger or the altered table is still in the file, so a further save
    // would fail again.
    if (mode != QLatin1String("readonly") && mode != QLatin1String("closed"))
        return;
    QVERIFY(Save(viewer));
    QCOMPARE(Column(QStringLiteral("TABLE1"), U("Тверская область"), "Supply94"), QString());
    viewer->hide();
}

void TestClimateSave::oneEditedValueChangesOneCell()
{
    // The 2013 edition as shipped: empty cells are NULL and some numbers are
    // written "-5.0". A settlement with both is edited in one value.
    UseReferenceCopy();
    // The test looks for a suitable settlement in the shipped data instead of naming one, so it
    // does not depend on particular rows. It needs a NULL cell, a number ending in .0 and a known
    // first value in the same row.
    const QString cold = QStringLiteral("CLIMATE_TABLE1_2013");
    QString name;
    int rowOfName = -1;
    {
        // Without the rowid the name is cell 0 and the first value cell 1.
        const QStringList rows = Cells(cold, false);
        for (int r = 0; r < rows.size() && name.isEmpty(); ++r)
        {
            const QStringList cells = rows[r].split(QLatin1Char('|'));
            bool nullCell = false;
            bool pointZero = false;
            for (int c = 1; c < cells.size(); ++c)
            {
                // quote() gives NULL as a bare word and a text in quotes, so the ending searched
                // for next includes the closing quote: '-5.0' matches, '-5.05' does not.
                nullCell = nullCell || cells[c] == QLatin1String("NULL");
                pointZero = pointZero || cells[c].endsWith(QLatin1String(".0'"));
            }
            // The edited value must be there to begin with.
            if (nullCell && pointZero && cells.value(1) != QLatin1String("NULL"))
            {
                // Cuts off the two quotes around the name.
                name = cells[0].mid(1, cells[0].size() - 2);
                rowOfName = r;
            }
        }
    }
    QVERIFY(!name.isEmpty());
    // The name must be unique in the table, or the settlement found in the tree might not be the
    // row remembered here.
    QCOMPARE(NameColumn(cold).count(name), 1);

    QList<QStringList> before;
    for (const char* table : kTables[1])
        before << Cells(QLatin1String(table));

    CClimateDatabaseViewer* viewer = OpenViewer(1);
    QTreeWidgetItem* item = nullptr;
    // The first region that knows the name wins; once the item is set the condition skips the
    // rest.
    for (const CClimateCountry& country : m_db->GetCountries())
        for (const CClimateRegion& region : country.GetRegions())
            if (!item && region.FindSettlement(name))
                item = Item(viewer, country.GetName(), region.GetName(), name);
    QVERIFY(item);
    ShowPage(viewer, 0);
    Click(viewer, item);
    // Showing the other pages is no edit either.
    for (int page : {1, 2, 3, 0})
        ShowPage(viewer, page);
    const QString shown = Edit(viewer, 0, 1)->text();
    // Subtracting 1.5 makes sure the typed value differs from the stored one: a field showing -33
    // gets -34.5.
    const QString typed = QString::number(shown.toDouble() - 1.5);
    Type(Edit(viewer, 0, 1), typed);
    QVERIFY(Save(viewer));

    // Exactly one cell changed: the coldest day of that settlement.
    const QStringList afterCold = Cells(cold);
    // The dumps include the rowid, so the first value is cell 2, and a row that was deleted and
    // inserted under another id would be reported too. The expected list has one entry, for
    // example "row 5 cell 2: '-33.0' -> '-34.5'".
    QCOMPARE(CellDifferences(before[0], afterCold),
             QStringList{QStringLiteral("row %1 cell 2: %2 -> '%3'")
                             .arg(rowOfName)
                             .arg(before[0][rowOfName].split(QLatin1Char('|')).value(2), typed)});
    for (int t = 1; t < 4; ++t)
        QCOMPARE(Cells(QLatin1String(kTables[1][t])), before[t]);
}

// Compares the bytes of the whole file, which is stricter than comparing cells: SQLite counts
// changes in the file's header, so even rewriting equal values would show. The save still has to
// confirm.
void TestClimateSave::saveWithoutEditsLeavesTheFileAsItWas()
{
    UseReferenceCopy();
    const QByteArray before = m_fixture->Bytes();
    CClimateDatabaseViewer* viewer = OpenViewer(1);
    Click(viewer, Item(viewer, U(kRussia)));
    for (int page : {0, 1, 2, 3})
        ShowPage(viewer, page);
    QVERIFY(Save(viewer));
    QCOMPARE(m_fixture->Bytes(), before);
}

void TestClimateSave::addedSettlementKeepsTheStoredCells()
{
    // A settlement added to the first region, with one cold-season value:
    // one new row in the cold-season table after the region's settlements,
    // every other row with the cells it had; the other tables, where the
    // settlement has no value, are not written.
    UseReferenceCopy();
    QList<QStringList> before;
    QList<QStringList> beforeById;
    for (const char* table : kTables[1])
    {
        // Two dumps of each table: without ids to compare contents, since rows after the new one
        // may get other ids, and with ids to prove that the remaining rows were left in place.
        before << Cells(QLatin1String(table), false);
        beforeById << Cells(QLatin1String(table));
    }
    CClimateDatabaseViewer* viewer = OpenViewer(1);
    const CClimateCountry& russia = m_db->GetCountries().front();
    const CClimateRegion& region = russia.GetRegions().front();
    // Copied by value, because adding a settlement can move the region's settlements in memory.
    // The references to the country and the region stay valid, as neither a country nor a region
    // is added.
    const QString last = region.GetSettlements().back().GetName();
    Click(viewer, Item(viewer, russia.GetName(), region.GetName()));
    QuorelTest::AnswerNextInputDialog(U("Новый пункт"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить город")));
    Click(viewer, Item(viewer, russia.GetName(), region.GetName(), U("Новый пункт")));
    ShowPage(viewer, 0);
    Type(Edit(viewer, 0, 1), QStringLiteral("-27.5"));
    const std::vector<CClimateCountry> saved = m_db->GetCountries();
    QVERIFY(Save(viewer));

    QStringList expected = before[0];
    int after = -1;
    // The closing quote and the separator belong to the search text, so a longer name that merely
    // begins the same way is not taken for the last settlement.
    for (int r = 0; r < expected.size() && after < 0; ++r)
        if (expected[r].startsWith(QStringLiteral("'%1'|").arg(last)))
            after = r;
    QVERIFY(after >= 0);
    // The expected row is the name, the typed value and NULL for the rest: 23 cells, which are
    // Name and the 22 cold-season values. Cells without a value in a new row are NULL, not empty
    // texts.
    QStringList row{QStringLiteral("'%1'").arg(U("Новый пункт")), QStringLiteral("'-27.5'")};
    while (row.size() < 23)
        row << QStringLiteral("NULL");
    expected.insert(after + 1, row.join(QLatin1Char('|')));
    QCOMPARE(Cells(QLatin1String(kTables[1][0]), false), expected);
    // The rows before it kept their place.
    const QStringList coldById = Cells(QLatin1String(kTables[1][0]));
    // Up to and including the region's last settlement the rows keep their ids, so they were not
    // deleted and inserted again.
    QCOMPARE(coldById.mid(0, after + 1), beforeById[0].mid(0, after + 1));
    for (int t = 1; t < 4; ++t)
        QCOMPARE(Cells(QLatin1String(kTables[1][t])), beforeById[t]);

    Reopen();
    QString difference;
    // The settlement has a row in a single table, yet the reload must still place it in the same
    // region.
    QVERIFY2(SameTree(Edition(1)->GetCountries(), saved, &difference), qPrintable(difference));
}

void TestClimateSave::untouchedFaultyCellsStayAsStored()
{
    // Cells the loader reads as missing (a word, a number out of range) are
    // kept as they stand when the settlement is not edited there.
    QVERIFY(ExecOnDefault(QStringLiteral("UPDATE TABLE1 SET Supply94 = 'нет', AbsoluteCold = '-1e308' WHERE Name = '%1'")
                              .arg(U("Выборг"))));
    Reopen();
    // One problem per faulty cell: the word is no number, and -1e308 is a number but outside the
    // range of its column.
    QVERIFY(m_holder->GetLoadProblems().size() == 2);
    CClimateDatabaseViewer* viewer = OpenViewer(0);
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
    ShowPage(viewer, 0);
    QCOMPARE(Edit(viewer, 0, 5)->text(), QString());
    // Another value of the same row is edited, so the save has to touch this row and still leave
    // the two faulty cells alone.
    Type(Edit(viewer, 0, 1), QStringLiteral("-31"));
    QVERIFY(Save(viewer));
    QCOMPARE(Column(QStringLiteral("TABLE1"), U("Выборг"), "MostColdDay_Supply98"), QStringLiteral("-31"));
    // The field showed empty, but the stored word stays: a value shown as missing is no reason to
    // clear its cell.
    QCOMPARE(Column(QStringLiteral("TABLE1"), U("Выборг"), "Supply94"), U("нет"));
    QCOMPARE(Column(QStringLiteral("TABLE1"), U("Выборг"), "AbsoluteCold"), QStringLiteral("-1e308"));
    // A value typed over such a cell replaces it.
    Type(Edit(viewer, 0, 5), QStringLiteral("-12"));
    // The second save runs in the same viewer, so it must start from the cells the first one left.
    // It replaces the word and again keeps the other faulty cell.
    QVERIFY(Save(viewer));
    QCOMPARE(Column(QStringLiteral("TABLE1"), U("Выборг"), "Supply94"), QStringLiteral("-12"));
    QCOMPARE(Column(QStringLiteral("TABLE1"), U("Выборг"), "AbsoluteCold"), QStringLiteral("-1e308"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included here for its slots to be known.
QTEST_MAIN(TestClimateSave)
#include "tst_climate_save.moc"

void TestClimateSave::emptyCellsStayEmpty()
{
    // Vyborg with empty cells in three tables: a NULL, an empty text and a
    // whole table row missing (Vyborg's vapour pressures).
    QVERIFY(ExecOnDefault(QStringLiteral("UPDATE TABLE1 SET AveragetempPairs_LessEqual0_uiDuration = NULL, "
                                         "SnowFallIntensity = '' WHERE Name = '%1'").arg(U("Выборг"))));
    QVERIFY(ExecOnDefault(QStringLiteral("UPDATE TABLE2 SET Temp95 = NULL WHERE Name = '%1'").arg(U("Выборг"))));
    QVERIFY(ExecOnDefault(QStringLiteral("UPDATE TABLE3 SET Jan = '', Year = NULL WHERE Name = '%1'").arg(U("Выборг"))));
    QVERIFY(ExecOnDefault(QStringLiteral("DELETE FROM TABLE5 WHERE Name = '%1'").arg(U("Выборг"))));
    // The holder read the file in init(), before these statements ran, so a new one is needed to
    // load the emptied cells.
    Reopen();

    CClimateDatabaseViewer* viewer = OpenViewer(0);
    // A copy, as it is compared again after the second Reopen() has destroyed the records it came
    // from.
    const CClimateSettlement loaded = *Settlement(m_db, U(kRussia), U(kLeningrad), U("Выборг"));
    QVERIFY(!ClimateValueKnown(loaded.GetColdSeason().AveragetempPairs_LessEqual0_uiDuration));
    QVERIFY(!ClimateValueKnown(loaded.GetColdSeason().SnowFallIntensity));
    QCOMPARE(loaded.GetColdSeason().MostColdDay_Supply98, -33.0);
    QVERIFY(!ClimateValueKnown(loaded.GetWarmSeason().Temp95));
    QCOMPARE(loaded.GetWarmSeason().Temp99, 25.0);
    QVERIFY(!ClimateValueKnown(loaded.GetTemperature().Jan));
    QVERIFY(!ClimateValueKnown(loaded.GetTemperature().Year));
    QCOMPARE(loaded.GetTemperature().Feb, -7.7);
    // The settlement has no row in TABLE5 at all; it is known from the other tables and its whole
    // vapour-pressure block counts as missing.
    QVERIFY(loaded.GetVapourPressure() == MissingMonthlyValues());

    // Shown empty, the known values as they are.
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
    // Page index, 1-based value number and expected text. On pages 2 and 3 value 1 is January and
    // 13 the year; on page 1 values 2 and 3 are Temp95 and Temp99.
    const struct
    {
        int page;
        int n;
        const char* text;
    } shown[] = {{0, 8, ""}, {0, 21, ""}, {0, 1, "-33"}, {1, 2, ""}, {1, 3, "25"},
                 {2, 1, ""}, {2, 13, ""}, {2, 2, "-7.7"}, {3, 1, ""}, {3, 13, ""}};
    for (const auto& value : shown)
    {
        ShowPage(viewer, value.page);
        QCOMPARE(Edit(viewer, value.page, value.n)->text(), U(value.text));
    }
    // Showing wrote nothing.
    QVERIFY(SameSettlement(*Settlement(m_db, U(kRussia), U(kLeningrad), U("Выборг")), loaded));
    // An empty field must not count as an edit when the page changes, or merely looking at the
    // pages would ask to save.
    QVERIFY(!viewer->IsModified());

    // Saved empty, and read back the same.
    QVERIFY(Save(viewer));
    QCOMPARE(Column(QStringLiteral("TABLE1"), U("Выборг"), "AveragetempPairs_LessEqual0_uiDuration"), QString());
    QCOMPARE(Column(QStringLiteral("TABLE1"), U("Выборг"), "SnowFallIntensity"), QString());
    QCOMPARE(Column(QStringLiteral("TABLE2"), U("Выборг"), "Temp95"), QString());
    QCOMPARE(Column(QStringLiteral("TABLE3"), U("Выборг"), "Jan"), QString());
    // The row stays absent: a settlement without values in a block gets no new row in that block's
    // table.
    QCOMPARE(Column(QStringLiteral("TABLE5"), U("Выборг"), "Jan"), QStringLiteral("<none>"));
    const std::vector<CClimateCountry> saved = m_db->GetCountries();
    Reopen();
    QString difference;
    QVERIFY2(SameTree(Edition(0)->GetCountries(), saved, &difference), qPrintable(difference));
    QVERIFY(SameSettlement(*Settlement(Edition(0), U(kRussia), U(kLeningrad), U("Выборг")), loaded));
}

void TestClimateSave::settlementWithoutValuesIsNotSaved()
{
    // A settlement without a single value cannot be told from a heading in
    // the tables: the save names it and leaves the file as it was.
    CClimateDatabaseViewer* viewer = OpenViewer(0);
    // Taken before the settlement is added, so the comparison after the refused save covers the
    // whole attempt.
    const QByteArray before = m_fixture->Bytes();
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad)));
    QuorelTest::AnswerNextInputDialog(U("Сосновый Бор"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить город")));
    // Forgets the input dialog just answered, so that one recorded dialog means the refusal alone.
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Не удалось записать климатическую базу в файл базы данных."));
    // Clicks the button itself, because Save() expects the confirmation of a successful save.
    viewer->findChild<QPushButton*>(QStringLiteral("saveChangesBtn"))->click();
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, int(QMessageBox::Critical));
    QVERIFY2(shown[0].text.contains(U("У города \"Сосновый Бор\" не задано ни одного значения")),
             qPrintable(shown[0].text));
    QCOMPARE(m_fixture->Bytes(), before);
    QVERIFY(viewer->IsModified());
    // The refused change keeps the viewer modified, so closing asks; the answer No gives the
    // change up. Without a queued answer the question would be an unexpected dialog.
    QuorelTest::AnswerNextMessageBox(QMessageBox::No,
                                     QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
    viewer->close();
}
