/*
 * Checks how the rows of the reference tables become records, how records are written back, and
 * how texts are turned into numbers. The load tests build a small SQLite file from SQL statements,
 * open a CCommonDatabaseSet on it and compare either a text dump of one database or the list of
 * load problems with what is expected. SchemaOf supplies the CREATE statements from the schema
 * file and DumperOf the getter and text form that belong to a table. The save tests change a
 * fixture copy through one holder and read it with a second one, so they see what the file keeps
 * and not what memory holds.
 */
#include "CommonDatabaseSet.h"
#include "DatabaseDump.h"
#include "DatabaseSql.h"
#include "DatabaseTestSupport.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace
{

using QuorelClimateDatabase::ClimateValueKnown;
using Dumper = std::function<QStringList(CCommonDatabaseSet&)>;

// Joins a table name to the function that takes the matching database out of a holder and turns it
// into lines of text. Test rows can then name the table as plain data.
struct CDumper
{
    const char* table;
    Dumper dump;
};

// The table of each database and the text form of its records.
Dumper DumperOf(const QString& table)
{
    // Built on the first call and kept. A database with a new table needs an entry here before a
    // test row can name it.
    static const std::vector<CDumper> dumpers = {
        {"PIPES", [](CCommonDatabaseSet& h) { return DatabaseDump::Pipes(*h.GetPipeDatabase()); }},
        {"CHEMICAL_RESISTANCE",
         [](CCommonDatabaseSet& h) { return DatabaseDump::Chemical(*h.GetChemicalResistanceDatabase()); }},
        {"DEVICES_DIN", [](CCommonDatabaseSet& h) { return DatabaseDump::DevicesDIN(*h.GetDeviceDINDatabase()); }},
        {"CONNECTING_NODES",
         [](CCommonDatabaseSet& h) { return DatabaseDump::Nodes(*h.GetConnectionNodesDatabase()); }},
        {"COOLANTS", [](CCommonDatabaseSet& h) { return DatabaseDump::Coolants(*h.GetCoolantDatabase()); }},
        {"EMBRASURES", [](CCommonDatabaseSet& h) { return DatabaseDump::Embrasures(*h.GetEmbrasureDatabase()); }},
        {"MATERIALS", [](CCommonDatabaseSet& h) { return DatabaseDump::Materials(*h.GetMaterialDatabase()); }},
        {"KMS", [](CCommonDatabaseSet& h) { return DatabaseDump::Kms(*h.GetKmsDatabase()); }},
        {"RADIATOR_VALVES",
         [](CCommonDatabaseSet& h) { return DatabaseDump::Valves(*h.GetRadiatorValvesDatabase()); }},
        {"CONSUMERS", [](CCommonDatabaseSet& h) { return DatabaseDump::Consumers(*h.GetConsumerDatabase()); }},
        {"SPCONSUMERS", [](CCommonDatabaseSet& h) { return DatabaseDump::ConsumersSP(*h.GetConsumerSPDatabase()); }},
        {"HEATING_DEVICES",
         [](CCommonDatabaseSet& h) { return DatabaseDump::HeatingDevices(*h.GetHeatingDevicesDatabase()); }},
    };
    for (const CDumper& d : dumpers)
    {
        if (table == QLatin1String(d.table))
            return d.dump;
    }
    // The empty function throws std::bad_function_call when called, so a mistyped table name in a
    // test row ends in an error and not in a silent pass.
    return {};
}

// The CREATE text of a table as the schema file gives it.
QString SchemaOf(const QString& table)
{
    QFile file(QStringLiteral(QUOREL_DATABASE_SCHEMA));
    file.open(QIODevice::ReadOnly);
    const QString schema = QString::fromUtf8(file.readAll());
    for (const QString& line : schema.split(QLatin1Char('\n')))
    {
        // The blank and bracket after the name keep a longer name with the same beginning from
        // matching. Only the matching line is returned, so the schema file has to hold each CREATE
        // statement on one line.
        if (line.startsWith(QStringLiteral("CREATE TABLE %1 (").arg(table)))
            return line;
    }
    return QString();
}

// One level of depth in a dump. A group stands at the margin, its members after one S, and the
// entries of a KMS mark after three.
const QString S = QStringLiteral("  ");

} // namespace

// Each test slot but two has a _data partner that supplies its rows under the same name;
// lookupsMatchExactly and missingTablesGiveEmptyDatabases run once.
class TestDatabaseLoading : public QObject
{
    Q_OBJECT

private slots:
    void loadFilesRowsAsTheTableSays_data();
    void loadFilesRowsAsTheTableSays();
    void loaderReportsDroppedRows_data();
    void loaderReportsDroppedRows();
    void openingNamesAreSplitAndWrittenWhole_data();
    void openingNamesAreSplitAndWrittenWhole();
    void materialNamesAreSplitOnSave_data();
    void materialNamesAreSplitOnSave();
    void lookupsMatchExactly();
    void missingTablesGiveEmptyDatabases();
    void databaseNumbersAreFinite_data();
    void databaseNumbersAreFinite();
    void nonFiniteNumbersAreNotUsed_data();
    void nonFiniteNumbersAreNotUsed();
};

// Each row gives the table to dump, the statements that build the file and the dump expected. The
// order of the INSERT statements matters: in the grouped tables a heading row opens a group, and
// the rows after it belong to that group until the next heading. The fields of a record are joined
// with "|", so an empty field shows as two bars side by side.
void TestDatabaseLoading::loadFilesRowsAsTheTableSays_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("expected");

    // Pipes: columns found by name, whatever their order; a missing column
    // reads empty.
    QTest::newRow("pipes, other column order")
        << "PIPES"
        << QStringList{"CREATE TABLE PIPES (lamda varchar, roughness varchar, pipeType varchar, d_inside varchar)",
                       "INSERT INTO PIPES VALUES ('58', '0.2', 'Сталь', '15.7')",
                       "INSERT INTO PIPES VALUES ('58', '0.2', 'Сталь', '21.2')"}
        << QStringList{"Сталь||15.7|0.2|58", "Сталь||21.2|0.2|58"};

    // SQLite itself converts the texts on insert, because the columns are of integer kind: '05'
    // becomes 5 and '1.0' becomes 1, while '1,5' with its comma is no number and stays text. After
    // name, concentration and formula come 22 resistances, aluminum next to last and copper last,
    // so the 21 bars lead to the "+" of aluminum.
    QTest::newRow("chemical resistance, integer columns")
        << "CHEMICAL_RESISTANCE"
        << QStringList{SchemaOf("CHEMICAL_RESISTANCE"),
                       "INSERT INTO CHEMICAL_RESISTANCE (name, concentration, formula, copper, aluminum) VALUES "
                       "('Кислота', '05', '1.0', '-', '+')",
                       "INSERT INTO CHEMICAL_RESISTANCE (name, concentration, formula) VALUES ('Щёлочь', '1,5', 'NaOH')"}
        << QStringList{"Кислота|5|1" + QString(21, QLatin1Char('|')) + "+|-",
                       "Щёлочь|1,5|NaOH" + QString(22, QLatin1Char('|'))};

    // These columns keep their text: '1.0' stays "1.0" and a word in a flow column is kept as it
    // is. The dump puts the pressure last whatever the order of the INSERT, and a second device of
    // the same type is a record of its own.
    QTest::newRow("DIN devices, fields by name")
        << "DEVICES_DIN"
        << QStringList{SchemaOf("DEVICES_DIN"),
                       "INSERT INTO DEVICES_DIN (Type, Pressure, ExpenditureCold, ExpenditureHot) VALUES ('Ванна', "
                       "'1.0', '0.15', 'много')",
                       "INSERT INTO DEVICES_DIN (Type) VALUES ('Ванна')"}
        << QStringList{"Ванна|0.15|много|1.0", "Ванна|||"};

    // The fields are numbers here, read from whatever the column holds: '7' gives 7, while a word
    // or NULL gives 0. Such a row is kept, not dropped.
    QTest::newRow("connection nodes, text columns as numbers")
        << "CONNECTING_NODES"
        << QStringList{SchemaOf("CONNECTING_NODES"),
                       "INSERT INTO CONNECTING_NODES (id, sysNum, rate, leaking, description) VALUES (5, '7', 0.9, "
                       "'0.35', 'A')",
                       "INSERT INTO CONNECTING_NODES (id, sysNum, rate, leaking) VALUES ('x', 'два', 'abc', NULL)"}
        << QStringList{"5|7|0.9|0.35|A|", "0|0|0|0||"};

    // A row before the first coolant has no owner and is dropped. Rows are ordered by temperature,
    // so 20 comes before 30, and of two rows at 30 the first one stays. The second heading for the
    // same coolant continues the first and does not replace its group number 1 with 9. The
    // coolants themselves come out ordered by name, and a group number that is a word reads as 0.
    QTest::newRow("coolants")
        << "COOLANTS"
        << QStringList{SchemaOf("COOLANTS"),
                       "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('5', '1', '1', '1')",
                       "INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Вода', 1)",
                       "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('30', '4178.7', '995.83', '0.8006')",
                       "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('20.0', '4182.8', '998.39', '1.0031')",
                       "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('30', '1', '1', '1')",
                       "INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Вода', 9)",
                       "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('10', 'abc', '', '1.3057')",
                       "INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Антифриз', 'два')"}
        // The row at 10 °C holds a heat capacity that is no number and no
        // density: it is reported and left out.
        << QStringList{"Антифриз|0", "Вода|1", S + "20|4182.8|998.39|1.0031", S + "30|4178.7|995.83|0.8006"};

    // The name of an opening is made of three trimmed columns joined with ": ", so ' B ' gives "A:
    // B: C", and the second row with that name is dropped. A row with both Typ_perekr and Typ
    // counts as an opening: 'D' goes into the open group and no group 'Ворота' appears. Repeating
    // the heading 'Окна' opens the first group again, which is why E comes before the second
    // group.
    QTest::newRow("openings")
        << "EMBRASURES"
        << QStringList{SchemaOf("EMBRASURES"),
                       "INSERT INTO EMBRASURES (Typ, Material_perepleta, Steklo) VALUES ('Осиротевший', 'x', 'y')",
                       "INSERT INTO EMBRASURES (Typ_perekr) VALUES (' Окна ')",
                       "INSERT INTO EMBRASURES (Typ, Material_perepleta, Steklo, K_teploperedachi) VALUES ('A', ' B ', "
                       "'C', '1.8')",
                       "INSERT INTO EMBRASURES (Typ, Material_perepleta, Steklo) VALUES ('A', 'B', 'C')",
                       "INSERT INTO EMBRASURES (Typ) VALUES ('A')",
                       "INSERT INTO EMBRASURES (Typ_perekr) VALUES ('Двери')",
                       "INSERT INTO EMBRASURES (Typ_perekr, Typ) VALUES ('Ворота', 'D')",
                       "INSERT INTO EMBRASURES (Typ_perekr) VALUES ('Окна')",
                       "INSERT INTO EMBRASURES (Typ, Material_perepleta, Steklo) VALUES ('E', 'F', 'G')"}
        << QStringList{"Окна", S + "A: B: C|||||1.8", S + "A: : |||||", S + "E: F: G|||||", "Двери",
                       S + "D: : |||||"};

    // A material's name is MaterialName and K1 joined by a blank, both trimmed. The two bricks
    // thus have the same name, "Кирпич 1800", and the second is dropped though its K2 differs.
    // With an empty K1 no blank is added. The repeated heading continues its group.
    QTest::newRow("materials")
        << "MATERIALS"
        << QStringList{SchemaOf("MATERIALS"),
                       "INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Без группы', '1', '1')",
                       "INSERT INTO MATERIALS (MaterialGroup) VALUES (' Кладка ')",
                       "INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES (' Кирпич ', ' 1800 ', ' 0.7 ')",
                       "INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Кирпич', '1800', '0.9')",
                       "INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Дерево', '', '0.18')",
                       "INSERT INTO MATERIALS (MaterialGroup) VALUES ('Кладка')",
                       "INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Камень', '2000', '1.2')"}
        << QStringList{"Кладка", S + "Кирпич 1800|1800|0.7", S + "Дерево||0.18", S + "Камень 2000|2000|1.2"};

    // Four levels: category, device, mark and entry, the entries in the order of the file. An
    // empty KMS reads as 0. The last row repeats the mark that is already open, and it is read as
    // one more entry, with an empty DUP and 0, not as a new mark. The image bytes are dumped as
    // hex digits.
    QTest::newRow("local resistances, written order")
        << "KMS"
        << QStringList{SchemaOf("KMS"),
                       "INSERT INTO KMS (CategoryName) VALUES ('К')",
                       "INSERT INTO KMS (DevicesHeating) VALUES ('Д')",
                       "INSERT INTO KMS (Number_Mark, DevicesHeatingImage) VALUES ('М', X'0102')",
                       "INSERT INTO KMS (DUP, KMS, Comment) VALUES ('15', '0.5', 'к')",
                       "INSERT INTO KMS (DUP, KMS) VALUES ('20', '')",
                       "INSERT INTO KMS (Number_Mark) VALUES ('М')"}
        << QStringList{"К", S + "Д", S + S + "М|0102", S + S + S + "15|0.5||к", S + S + S + "20|0||",
                       S + S + S + "|0||"};

    // A row that finds a level missing is used up in making that level with an empty name, and its
    // own values are lost. Before any heading, row 1 makes the category, row 2 the device, row 3
    // the mark, and row 4 is the first to become an entry. After the headings 'К' and 'Д' only the
    // mark is missing, so row 5 makes it and row 6 is the entry.
    QTest::newRow("local resistances, missing levels")
        << "KMS"
        << QStringList{SchemaOf("KMS"),
                       "INSERT INTO KMS (DUP, KMS) VALUES ('1', '1')",
                       "INSERT INTO KMS (DUP, KMS) VALUES ('2', '2')",
                       "INSERT INTO KMS (DUP, KMS) VALUES ('3', '3')",
                       "INSERT INTO KMS (DUP, KMS) VALUES ('4', '4')",
                       "INSERT INTO KMS (CategoryName) VALUES ('К')",
                       "INSERT INTO KMS (DevicesHeating) VALUES ('Д')",
                       "INSERT INTO KMS (DUP, KMS) VALUES ('5', '5')",
                       "INSERT INTO KMS (DUP, KMS) VALUES ('6', '6')"}
        << QStringList{"", S + "", S + S + "|", S + S + S + "4|4||", "К", S + "Д", S + S + "|",
                       S + S + S + "6|6||"};

    // Group names are not trimmed here: the one with a leading blank and the one without are two
    // groups. The third heading goes back to the first group, which keeps its number 1, and the
    // valve after it lands there. Valves with the same id are both kept, and an empty koef reads
    // as 0.
    QTest::newRow("radiator valves")
        << "RADIATOR_VALVES"
        << QStringList{SchemaOf("RADIATOR_VALVES"),
                       "INSERT INTO RADIATOR_VALVES (id, koef) VALUES (1, 1)",
                       "INSERT INTO RADIATOR_VALVES (groupName, groupId) VALUES (' Клапаны', 1)",
                       "INSERT INTO RADIATOR_VALVES (id, koef, vendor) VALUES (1, 0.5, 'A')",
                       "INSERT INTO RADIATOR_VALVES (groupName, groupId) VALUES ('Клапаны', 2)",
                       "INSERT INTO RADIATOR_VALVES (groupName, groupId) VALUES (' Клапаны', 3)",
                       "INSERT INTO RADIATOR_VALVES (id, koef) VALUES (1, '')"}
        << QStringList{" Клапаны|1", S + "1|0.5|A|||", S + "1|0||||", "Клапаны|2"};

    // Category names are trimmed but those of the subcategories are not, so ' С ваннами ' keeps
    // its blanks. The second heading equals the trimmed first one and continues it. A repeated
    // subcategory is dropped, so 250 stays and 300 is not used. ExpenseSeparateDevices is the last
    // field of the dump.
    QTest::newRow("consumers")
        << "CONSUMERS"
        << QStringList{SchemaOf("CONSUMERS"),
                       "INSERT INTO CONSUMERS (SubCategory, Unit) VALUES ('Без категории', 'x')",
                       "INSERT INTO CONSUMERS (Category) VALUES (' Жилые дома ')",
                       "INSERT INTO CONSUMERS (SubCategory, Unit, ExpenseGeneral) VALUES (' С ваннами ', '1 житель', '250')",
                       "INSERT INTO CONSUMERS (SubCategory, Unit, ExpenseGeneral) VALUES (' С ваннами ', '1 житель', '300')",
                       "INSERT INTO CONSUMERS (Category) VALUES ('Жилые дома')",
                       "INSERT INTO CONSUMERS (SubCategory, ExpenseSeparateDevices) VALUES ('Общежития', '1.6')"}
        << QStringList{"Жилые дома", S + " С ваннами |1 житель|250||||||||||||", S + "Общежития||||||||||||||1.6"};

    // Three levels, with the names and values trimmed on each, unlike in CONSUMERS. A repeated
    // consumer keeps its first unit but becomes the open one again, so the device after it goes to
    // it. A new category closes the consumer before it: the last device has no owner and is
    // dropped and does not slip into the category above.
    QTest::newRow("consumers SP")
        << "SPCONSUMERS"
        << QStringList{SchemaOf("SPCONSUMERS"),
                       "INSERT INTO SPCONSUMERS (SubCategory) VALUES ('Без категории')",
                       "INSERT INTO SPCONSUMERS (Category) VALUES ('Жилые')",
                       "INSERT INTO SPCONSUMERS (SubDevice) VALUES ('Без потребителя')",
                       "INSERT INTO SPCONSUMERS (SubCategory, Unit, ExpenseGeneral) VALUES (' Квартиры ', ' 1 житель ', ' 180 ')",
                       "INSERT INTO SPCONSUMERS (SubDevice, ExpenseXVS) VALUES (' Ванна ', ' 300 ')",
                       "INSERT INTO SPCONSUMERS (SubDevice, ExpenseXVS) VALUES ('Ванна', '1')",
                       "INSERT INTO SPCONSUMERS (SubCategory, Unit) VALUES ('Квартиры', 'другое')",
                       "INSERT INTO SPCONSUMERS (SubDevice) VALUES ('Мойка')",
                       "INSERT INTO SPCONSUMERS (Category) VALUES ('Общественные')",
                       "INSERT INTO SPCONSUMERS (SubDevice) VALUES ('Потерянный')"}
        << QStringList{"Жилые", S + "Квартиры|1 житель|180||", S + S + "Ванна|300||", S + S + "Мойка|||",
                       "Общественные"};

    // Text in a number field reads as 0, be it a word, a number with a comma or 'inf', and the row
    // stays. The dump puts the wheelbase, 500, before the two exponents, so the 0 after it is the
    // '1,3'. The group keeps the number from its first heading, 0 from 'abc', and the later 7 is
    // ignored. Devices with the same id are both kept.
    QTest::newRow("heating devices, text where a number belongs")
        << "HEATING_DEVICES"
        << QStringList{SchemaOf("HEATING_DEVICES"),
                       "INSERT INTO HEATING_DEVICES (id, height) VALUES (1, 500)",
                       "INSERT INTO HEATING_DEVICES (groupName, groupId) VALUES ('Радиаторы', 'abc')",
                       "INSERT INTO HEATING_DEVICES (id, height, depth, width, exponentUsual, exponentLast, wheelbase, "
                       "heatFlowUsual, heatFlowLast, vendor, model, brand, image) VALUES (2, 'высокий', 140, 108, "
                       "'1,3', 1.3, 500, 'inf', 160, 'A', 'B', 'C', X'89')",
                       "INSERT INTO HEATING_DEVICES (groupName, groupId) VALUES ('Радиаторы', 7)",
                       "INSERT INTO HEATING_DEVICES (id) VALUES (2)"}
        << QStringList{"Радиаторы|0", S + "2|0|140|108|500|0|1.3|0|160|A|B|C|89", S + "2|0|0|0|0|0|0|0|0||||"}
        ;
}

void TestDatabaseLoading::loadFilesRowsAsTheTableSays()
{
    QFETCH(QString, table);
    QFETCH(QStringList, statements);
    QFETCH(QStringList, expected);
    CBuiltDatabase built(statements);
    // A mistake in the statements fails here with SQLite's own words; otherwise it would look like
    // a row the loader had dropped.
    QVERIFY2(built.Ok(), qPrintable(built.Error()));
    CCommonDatabaseSet holder(built.Path());
    QCOMPARE(DumperOf(table)(holder), expected);
}

// One row for each way a record can be left out: it comes before any group it could belong to, or
// its name is already in its group.
void TestDatabaseLoading::loaderReportsDroppedRows_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("problem");
    // %1 is the table, %2 the row, %3 the name. Rows are counted from 1 over the whole table,
    // headings included: in "consumer" the category is row 1, the first subcategory row 2 and the
    // repeated one row 3.
    const QString noGroup = QStringLiteral("Таблица %1, строка %2: строка не относится ни к одной группе и не прочитана.");
    const QString repeated = QStringLiteral("Таблица %1, строка %2: \"%3\" уже есть в своей группе, строка не прочитана.");
    QTest::newRow("coolant") << QStringList{SchemaOf("COOLANTS"), "INSERT INTO COOLANTS (T) VALUES (1)"}
                             << noGroup.arg("COOLANTS").arg(1);
    QTest::newRow("opening") << QStringList{SchemaOf("EMBRASURES"), "INSERT INTO EMBRASURES (Typ) VALUES ('A')"}
                             << noGroup.arg("EMBRASURES").arg(1);
    QTest::newRow("material") << QStringList{SchemaOf("MATERIALS"),
                                             "INSERT INTO MATERIALS (MaterialName, K1) VALUES ('Кирпич', '1800')"}
                              << noGroup.arg("MATERIALS").arg(1);
    QTest::newRow("valve") << QStringList{SchemaOf("RADIATOR_VALVES"), "INSERT INTO RADIATOR_VALVES (id) VALUES (1)"}
                           << noGroup.arg("RADIATOR_VALVES").arg(1);
    QTest::newRow("consumer") << QStringList{SchemaOf("CONSUMERS"), "INSERT INTO CONSUMERS (Category) VALUES ('К')",
                                             "INSERT INTO CONSUMERS (SubCategory) VALUES ('П')",
                                             "INSERT INTO CONSUMERS (SubCategory) VALUES ('П')"}
                              << repeated.arg("CONSUMERS").arg(3).arg("П");
    // A device after a category, before any consumer of it.
    QTest::newRow("SP device") << QStringList{SchemaOf("SPCONSUMERS"),
                                              "INSERT INTO SPCONSUMERS (Category) VALUES ('К')",
                                              "INSERT INTO SPCONSUMERS (SubCategory) VALUES ('П')",
                                              "INSERT INTO SPCONSUMERS (Category) VALUES ('Л')",
                                              "INSERT INTO SPCONSUMERS (SubDevice) VALUES ('У')"}
                               << noGroup.arg("SPCONSUMERS").arg(4);
    // The same device name under one consumer. The count runs through all three levels, so
    // category, consumer and first device make the repeated one row 4.
    QTest::newRow("SP duplicate device")
        << QStringList{SchemaOf("SPCONSUMERS"), "INSERT INTO SPCONSUMERS (Category) VALUES ('К')",
                       "INSERT INTO SPCONSUMERS (SubCategory) VALUES ('П')",
                       "INSERT INTO SPCONSUMERS (SubDevice) VALUES ('У')",
                       "INSERT INTO SPCONSUMERS (SubDevice) VALUES ('У')"}
        << repeated.arg("SPCONSUMERS").arg(4).arg("У");
    QTest::newRow("heating device") << QStringList{SchemaOf("HEATING_DEVICES"),
                                                   "INSERT INTO HEATING_DEVICES (id) VALUES (1)"}
                                    << noGroup.arg("HEATING_DEVICES").arg(1);
}

// A row the load leaves out is said at start with the other faults of the
// file (the tables this file lacks are said too).
void TestDatabaseLoading::loaderReportsDroppedRows()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, problem);
    CBuiltDatabase built(statements);
    QVERIFY2(built.Ok(), qPrintable(built.Error()));
    // The other tables are missing; their failed SELECTs are logged.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    // Comes after the ignoreMessage call, which works only on messages logged from then on.
    CCommonDatabaseSet holder(built.Path());
    QVERIFY2(holder.GetLoadProblems().contains(problem), qPrintable(holder.GetLoadProblems().join('\n')));
}

// The columns are the name given to the record, the three stored columns joined with "|", and the
// name after a new load. A NULL column shows as <null>, an empty text as nothing.
void TestDatabaseLoading::openingNamesAreSplitAndWrittenWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("reloadedName");
    // The pieces are stored trimmed, as the shipped rows hold them: the blank
    // after a separator belongs to the name only.
    QTest::newRow("three parts") << "A: B: C" << "A|B|C" << "A: B: C";
    QTest::newRow("empty frame and glass") << "A: : " << "A||" << "A: : ";
    // A separator that is absent leaves its column NULL, while one with nothing after it, as in
    // "A::", stores an empty text. Both read back as an empty part, so the name returns with both
    // separators in it.
    QTest::newRow("no separators") << "Окно" << "Окно|<null>|<null>" << "Окно: : ";
    QTest::newRow("one separator") << "A: B" << "A|B|<null>" << "A: B: ";
    QTest::newRow("empty parts") << "A::" << "A||" << "A: : ";
    // Only the first two colons divide the name; later ones belong to the glass. The next row
    // shows that the rest is kept as written: "C:D" gets no blank, though the first two separators
    // come back as ": ".
    QTest::newRow("colon inside the glass") << "A: B: C: D" << "A|B|C: D" << "A: B: C: D";
    QTest::newRow("colons without blanks") << "A:B:C:D" << "A|B|C:D" << "A: B: C:D";
}

void TestDatabaseLoading::openingNamesAreSplitAndWrittenWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, row);
    QFETCH(QString, reloadedName);
    CFixtureCopy fixture;
    {
        CCommonDatabaseSet holder(fixture.Path());
        // A reference to the holder's own list, so the changes below are what SaveTable writes.
        // Emptying the list first makes the test's group and opening the only rows of the table.
        auto& groups = holder.GetEmbrasureDatabase()->GetGroups();
        groups.clear();
        groups.push_back(QuorelEmbrasureDatabase::CEmbrasureGroup(QStringLiteral("Г")));
        groups.back().AddOpening(QuorelEmbrasureDatabase::CEmbrasureEntry(name, QStringLiteral("1"), {}, {}, {}, {}));
        QVERIFY(holder.GetEmbrasureDatabase()->SaveTable());
        // TableRows is given no path, so it is called while the holder on this file is still
        // alive. The first row is the group's heading, which fills none of the three columns asked
        // for.
        QCOMPARE(TableRows(QStringLiteral("EMBRASURES"), QStringLiteral("Typ, Material_perepleta, Steklo")),
                 (QStringList{"<null>|<null>|<null>", row}));
    }
    // The first holder is gone by now, so these records can come only from the file.
    CCommonDatabaseSet reloaded(fixture.Path());
    const auto& groups = reloaded.GetEmbrasureDatabase()->GetGroups();
    QCOMPARE(int(groups.size()), 1);
    QCOMPARE(int(groups[0].GetOpenings().size()), 1);
    QCOMPARE(groups[0].GetOpenings()[0].GetName(), reloadedName);
    // Shows that the coefficient is still in its own column after the name was divided over three
    // others.
    QCOMPARE(groups[0].GetOpenings()[0].GetD_vozduh1(), QStringLiteral("1"));
}

// Saving undoes the joining done on load: when the name ends in K1, that ending is cut off, so
// "Кирпич 1800" with K1 "1800" is stored as "Кирпич".
void TestDatabaseLoading::materialNamesAreSplitOnSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("k1");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("reloadedName");
    QTest::newRow("name ends in K1") << "Кирпич 1800" << "1800" << "Кирпич|1800" << "Кирпич 1800";
    QTest::newRow("empty K1") << "Дерево" << "" << "Дерево|" << "Дерево";
    // The new name does not end in K1, so it is stored whole. The load adds K1 as it does for any
    // material, and the name comes back longer than it was given.
    QTest::newRow("renamed") << "Кирпич красный" << "1800" << "Кирпич красный|1800" << "Кирпич красный 1800";
}

void TestDatabaseLoading::materialNamesAreSplitOnSave()
{
    QFETCH(QString, name);
    QFETCH(QString, k1);
    QFETCH(QString, row);
    QFETCH(QString, reloadedName);
    CFixtureCopy fixture;
    {
        CCommonDatabaseSet holder(fixture.Path());
        auto& groups = holder.GetMaterialDatabase()->GetMaterialGroups();
        groups.clear();
        groups.push_back(QuorelMaterialDatabase::CMaterialGroup(QStringLiteral("Г")));
        groups.back().AddMaterial(QuorelMaterialDatabase::CMaterialEntry(name, k1, QStringLiteral("0.7")));
        QVERIFY(holder.GetMaterialDatabase()->SaveTable());
        // SortID is numbered from 1 through headings and materials alike: the group takes 1 and
        // its material 2. This order is what ties a material to its heading on the next load.
        QCOMPARE(TableRows(QStringLiteral("MATERIALS"), QStringLiteral("SortID, MaterialGroup, MaterialName, K1")),
                 (QStringList{"1|Г|<null>|<null>", QStringLiteral("2|<null>|") + row}));
    }
    CCommonDatabaseSet reloaded(fixture.Path());
    QCOMPARE(reloaded.GetMaterialDatabase()->GetMaterialGroups().at(0).GetMaterials().at(0).GetName(), reloadedName);
}

// Looks up names and numbers known to be in the fixture, and some near misses. A near miss must
// find nothing: another case of the first letter, a blank at the end, or a temperature between two
// rows.
void TestDatabaseLoading::lookupsMatchExactly()
{
    CFixtureCopy fixture;
    CCommonDatabaseSet holder(fixture.Path());
    QVERIFY(holder.GetPipeDatabase()->FindPipe(QStringLiteral("Медь 15x1")));
    QVERIFY(!holder.GetPipeDatabase()->FindPipe(QStringLiteral("медь 15x1")));
    QVERIFY(holder.GetMaterialDatabase()->FindGroup(QStringLiteral("Теплоизоляционные материалы")));
    QVERIFY(holder.GetMaterialDatabase()
                ->FindGroup(QStringLiteral("Теплоизоляционные материалы"))
                ->FindMaterial(QStringLiteral("Пенополистирол 40")));
    QVERIFY(!holder.GetMaterialDatabase()->FindGroup(QStringLiteral("Теплоизоляционные материалы ")));
    auto* kms = holder.GetKmsDatabase()->FindCategory(QStringLiteral("Арматура"));
    QVERIFY(kms);
    // The mark is reached through its category and device, and only the category and the result
    // are verified; a missing device would be used as a null pointer here.
    auto* mark = kms->FindDevice(QStringLiteral("Отвод 90°"))->FindMark(QStringLiteral("Гнутый"));
    QVERIFY(mark);
    QCOMPARE(mark->FindEntry(QStringLiteral("25"))->KMS, 1.0);
    // The image comes back byte for byte, the zero bytes included.
    QCOMPARE(mark->DevicesHeatingImage, QByteArray::fromHex("424D1E000000"));
    // FindDevice gives an iterator, so "not found" is end() of the same list and not null as with
    // the other lookups here.
    QVERIFY(holder.GetDeviceDINDatabase()->FindDevice(QStringLiteral("Ванна"))
            != holder.GetDeviceDINDatabase()->GetDevices().end());
    QVERIFY(holder.GetDeviceDINDatabase()->FindDevice(QStringLiteral("ванна"))
            == holder.GetDeviceDINDatabase()->GetDevices().end());
    QCOMPARE(holder.GetConnectionNodesDatabase()->FindNode(2)->leaking, 0.35);
    QVERIFY(!holder.GetConnectionNodesDatabase()->FindNode(9));
    auto* valves = holder.GetRadiatorValvesDatabase()->FindGroup(QStringLiteral("Запорные клапаны"));
    QVERIFY(valves);
    QCOMPARE(valves->groupId, 2);
    auto* devices = holder.GetHeatingDevicesDatabase()->FindGroup(QStringLiteral("Радиаторы стальные панельные"));
    QVERIFY(devices);
    QCOMPARE(devices->devices.at(0).heatFlowUsual, 1490.0);
    QVERIFY(holder.GetConsumerDatabase()->FindCategory(QStringLiteral("Жилые дома")));
    auto* sp = holder.GetConsumerSPDatabase()->FindCategory(QStringLiteral("Жилые здания"));
    QVERIFY(sp);
    QCOMPARE(sp->subCategories.at(0).FindSubDevice(QStringLiteral("Ванна"))->ExpenseXVS, QStringLiteral("300"));
    QVERIFY(holder.GetEmbrasureDatabase()->FindGroup(QStringLiteral("Окна")));
    QVERIFY(holder.GetEmbrasureDatabase()
                ->FindGroup(QStringLiteral("Окна"))
                ->FindOpening(QStringLiteral("Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1")));
    auto* water = holder.GetCoolantDatabase()->FindCoolant(QStringLiteral("Вода"));
    QVERIFY(water);
    QCOMPARE(water->GetMaxTemperature(), 100);
    QCOMPARE(water->FindRow(20)->RO, 998.39);
    // There is no row at 25 and FindRow gives none: it neither takes the nearest row nor computes
    // a value between two of them.
    QVERIFY(!water->FindRow(25));
    QVERIFY(!holder.GetCoolantDatabase()->FindCoolant(QStringLiteral("вода")));
}

void TestDatabaseLoading::missingTablesGiveEmptyDatabases()
{
    // A sound SQLite file that has none of the expected tables. It opens, since a missing table is
    // no damage to the file, and each database is left empty.
    CBuiltDatabase built({QStringLiteral("CREATE TABLE OTHER (x)")});
    QVERIFY(built.Ok());
    CCommonDatabaseSet holder(built.Path());
    QVERIFY(holder.IsOpen());
    // Type and caption do not come from the tables, so the menu can be built from databases that
    // have read nothing.
    for (QuorelInterfaces::IQuorelCommonDatabase* db : holder.GetDatabases())
    {
        const QString caption = db->GetDatabaseName();
        QVERIFY(!caption.isEmpty());
    }
    QVERIFY(holder.GetClimateDatabase1999()->GetCountries().empty());
    QVERIFY(holder.GetClimateDatabase2013()->GetCountries().empty());
    QVERIFY(holder.GetKmsDatabase()->GetCategories().empty());
    QVERIFY(holder.GetCoolantDatabase()->GetCoolants().empty());
    QVERIFY(holder.GetHeatingDevicesDatabase()->GetGroups().empty());
}

// Two results are tested, the value and the non-finite flag. No value without the flag means text
// that is no number; no value with the flag means text that names a number, but not a finite one.
void TestDatabaseLoading::databaseNumbersAreFinite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("nonFinite");
    QTest::newRow("decimal") << " 1.25 " << true << 1.25 << false;
    QTest::newRow("negative") << "-30" << true << -30.0 << false;
    QTest::newRow("exponent") << "2.5e3" << true << 2500.0 << false;
    // Too small for a double, it becomes 0 and counts as a value. 1e999 below is too large, gives
    // no value and sets the flag.
    QTest::newRow("tiny") << "1e-999" << true << 0.0 << false;
    QTest::newRow("empty") << "" << false << 0.0 << false;
    // A comma is not taken as the decimal point and the text is not cut at it: "1,5" is no number,
    // neither 1 nor 1.5.
    QTest::newRow("comma") << "1,5" << false << 0.0 << false;
    QTest::newRow("word") << "нет" << false << 0.0 << false;
    QTest::newRow("nan") << "nan" << false << 0.0 << true;
    QTest::newRow("NaN") << "NaN" << false << 0.0 << true;
    QTest::newRow("inf") << "inf" << false << 0.0 << true;
    QTest::newRow("-infinity") << "-infinity" << false << 0.0 << true;
    QTest::newRow("1e999") << "1e999" << false << 0.0 << true;
    QTest::newRow("-1e999") << "-1e999" << false << 0.0 << true;
    QTest::newRow("plus") << "+5" << true << 5.0 << false;
    QTest::newRow("point first") << "\t.5" << true << 0.5 << false;
    // A text that cannot begin a number is none however long; a long run of
    // digits is still a number (here too large for a double).
    QTest::newRow("a megabyte of letters") << QString(1000000, QLatin1Char('x')) << false << 0.0 << false;
    QTest::newRow("a megabyte of digits") << QString(1000000, QLatin1Char('9')) << false << 0.0 << true;
}

void TestDatabaseLoading::databaseNumbersAreFinite()
{
    QFETCH(QString, text);
    QFETCH(bool, hasValue);
    QFETCH(double, value);
    QFETCH(bool, nonFinite);
    // Starts as the opposite of what is expected, so a parser that leaves the flag untouched in
    // either case fails the test.
    bool readNonFinite = !nonFinite;
    const std::optional<double> read = QuorelDatabase::ParseDatabaseNumber(text, &readNonFinite);
    QCOMPARE(read.has_value(), hasValue);
    // Reading an optional that holds nothing is undefined, so the value is compared only when
    // there is one.
    if (hasValue)
        QCOMPARE(*read, value);
    QCOMPARE(readNonFinite, nonFinite);
}

void TestDatabaseLoading::nonFiniteNumbersAreNotUsed_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("1e999") << "1e999";
    QTest::newRow("-Infinity") << "-Infinity";
}

void TestDatabaseLoading::nonFiniteNumbersAreNotUsed()
{
    // An opening coefficient, a coolant property and a climate value that
    // name no finite number: each is reported with its table and row and
    // never computed with. The opening keeps the text (nothing is lost when
    // its table is written again) and is not usable; the coolant row is
    // left out; the climate value is missing.
    QFETCH(QString, text);
    // The same text goes into a column of three tables, each with its headings first. In TABLE1
    // the rows are a country, a region and a settlement in that order, and only the settlement has
    // a value.
    CBuiltDatabase built({SchemaOf("EMBRASURES"), SchemaOf("COOLANTS"),
                          QStringLiteral("CREATE TABLE TABLE1 (Name varchar(200), MostCold5Days_Supply92 varchar(60))"),
                          "INSERT INTO EMBRASURES (Typ_perekr) VALUES ('Окна')",
                          QStringLiteral("INSERT INTO EMBRASURES (Typ, Material_perepleta, Steklo, D_vozduh1, "
                                         "K_teploperedachi) VALUES ('Окно', 'ПВХ', 'двойное', '1.2', '%1')")
                              .arg(text),
                          "INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Вода', 1)",
                          QStringLiteral("INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('20', '%1', '998', '1')").arg(text),
                          "INSERT INTO TABLE1 VALUES ('РОССИЯ', NULL)", "INSERT INTO TABLE1 VALUES ('Область', NULL)",
                          QStringLiteral("INSERT INTO TABLE1 VALUES ('Город', '%1')").arg(text)});
    QVERIFY2(built.Ok(), qPrintable(built.Error()));
    CCommonDatabaseSet holder(built.Path());
    // Keeps the problems that name a table and row; the lines for the absent tables are worded
    // differently and fall away.
    const QStringList problems = holder.GetLoadProblems().filter(QStringLiteral("Таблица"));
    // The list is compared whole, so its order counts too: coolants, climate, openings, which is
    // not the order of the statements. Headings count as rows, so the coolant and the opening are
    // in row 2 and the settlement is in row 3. The coolant row has no name of its own and is
    // called by its coolant.
    QCOMPARE(problems,
             (QStringList{QStringLiteral("Таблица COOLANTS, строка 2 (\"Вода\"), столбец C: \"%1\" - не число.").arg(text),
                          QStringLiteral("Таблица TABLE1, строка 3 (\"Город\"), столбец MostCold5Days_Supply92: "
                                         "\"%1\" - не число.")
                              .arg(text),
                          QStringLiteral("Таблица EMBRASURES, строка 2 (\"Окно: ПВХ: двойное\"), столбец "
                                         "K_teploperedachi: \"%1\" - не число.")
                              .arg(text)}));
    QCOMPARE(DatabaseDump::Embrasures(*holder.GetEmbrasureDatabase()),
             (QStringList{"Окна", "  Окно: ПВХ: двойное|1.2||||" + text}));
    QVERIFY(!holder.GetEmbrasureDatabase()->GetGroups().at(0).GetOpenings().at(0).IsUsable());
    const auto& coolants = holder.GetCoolantDatabase()->GetCoolants();
    // The coolant itself stays although its only row was left out. It can still be found by name,
    // and its state tells that it cannot be used for computing.
    QCOMPARE(int(coolants.size()), 1);
    QVERIFY(coolants.begin()->rows.empty());
    QCOMPARE(holder.GetCoolantDatabase()->GetCoolantState(QStringLiteral("Вода")),
             QuorelDatabase::ERecordState::Unusable);
    // The climate table is read into the 1999 edition. The checked at() throws if a level is
    // absent, so a wrongly read hierarchy cannot pass as a missing value.
    const double cold = holder.GetClimateDatabase1999()->GetCountries().at(0).GetRegions().at(0).GetSettlements().at(0)
                            .GetColdSeason().MostCold5Days_Supply92;
    // The field is a plain double, so whether it holds a value is asked of ClimateValueKnown. A
    // comparison with 0 would not do, as 0 is a possible temperature.
    QVERIFY(!ClimateValueKnown(cold));
}

// Provides main, which makes the application object and runs the slots; the .moc is included after
// the class it belongs to.
QTEST_MAIN(TestDatabaseLoading)
#include "tst_database_loading.moc"
