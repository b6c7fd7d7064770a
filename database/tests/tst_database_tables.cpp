/*
 * Checks, over one list of twelve table classes, how a shared SQLite file is loaded and saved.
 * Each class is described by a few functions, so most tests are written once and run as one data
 * row per class, picked by its index in that list. A typical test copies a fixture file, builds a
 * CCommonDatabaseSet on it, edits and saves through those functions, then compares text dumps or
 * raw file bytes. Expected message boxes must be queued before the call that raises them, and the
 * queue is global, so it is cleared before each row and checked after it.
 */
#include "CommonDatabaseSet.h"
#include "DatabaseDump.h"
#include "DatabaseTestSupport.h"
#include "ModalAnswerer.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QtTest>

#include <functional>

using namespace QuorelPipeDatabase;
using namespace QuorelChemicalResistanceDatabase;
using namespace QuorelDeviceDINDatabase;
using namespace QuorelConnectionNodesDatabase;
using namespace QuorelCoolantDatabase;
using namespace QuorelEmbrasureDatabase;
using namespace QuorelMaterialDatabase;
using namespace QuorelKmsDatabase;
using namespace QuorelRadiatorValvesDatabase;
using namespace QuorelConsumerDatabase;
using namespace QuorelConsumerSPDatabase;
using namespace QuorelHeatingDevicesDatabase;

namespace
{

// One database class as the tests drive it: its records as text, an edit
// that touches every field kind, and its save.
struct CClassCase
{
    // Used as the data row name, so it is what a failing run prints.
    const char* name;
    // Equality in these tests means equal dumps, taken from two sets or from one set at two
    // moments.
    std::function<QStringList(CCommonDatabaseSet&)> dump;
    // Must also work when called 150 times in a row on one set, as the failing-save test does.
    std::function<void(CCommonDatabaseSet&)> edit;
    // Returns false when the table could not be written; the tests then expect the in-memory
    // records to be as they were before the call.
    std::function<bool(CCommonDatabaseSet&)> save;
    // The pointer is borrowed from the set, so use it only while that set is alive.
    std::function<QuorelInterfaces::IQuorelCommonDatabase*(CCommonDatabaseSet&)> database;
};

// The position of a case is its identity: the rows carry an index, and
// namesThatCannotBeReadBackAreRefused_data holds literal positions. Append new cases at the end,
// or adjust those numbers too.
const std::vector<CClassCase>& Classes()
{
    // Built on first call and then shared, so references taken from the list stay valid for the
    // whole run.
    static const std::vector<CClassCase> classes = {
        {"pipes", [](CCommonDatabaseSet& h) { return DatabaseDump::Pipes(*h.GetPipeDatabase()); },
         [](CCommonDatabaseSet& h) {
             // One field is empty, one uses a decimal comma and one is not a number. All must come
             // back as typed, so a save that converted them to numbers would be caught.
             h.GetPipeDatabase()->GetPipes().emplace_back(QStringLiteral("Новая труба"), QString(), QStringLiteral("10"),
                                                          QStringLiteral("0,1"), QStringLiteral("abc"));
             // Puts the new pipe first and the old first pipe last, so [A, B] becomes [new, B, A].
             // This makes the reload prove that list order is stored, not just content.
             std::swap(h.GetPipeDatabase()->GetPipes().front(), h.GetPipeDatabase()->GetPipes().back());
         },
         [](CCommonDatabaseSet& h) { return h.GetPipeDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetPipeDatabase().data(); }},
        {"chemical resistance",
         [](CCommonDatabaseSet& h) { return DatabaseDump::Chemical(*h.GetChemicalResistanceDatabase()); },
         [](CCommonDatabaseSet& h) {
             // Only some fields are filled in; the others keep their defaults and must reload as
             // such. The concentration keeps its decimal comma because it is text.
             CChemicalResistanceEntry entry(QStringLiteral("Вода"));
             entry.concentration = QStringLiteral("1,5");
             entry.formula = QStringLiteral("H2O");
             entry.aluminum = QStringLiteral("+");
             entry.copper = QStringLiteral("-");
             h.GetChemicalResistanceDatabase()->GetRecords().push_back(entry);
         },
         [](CCommonDatabaseSet& h) { return h.GetChemicalResistanceDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetChemicalResistanceDatabase().data();
         }},
        {"DIN devices", [](CCommonDatabaseSet& h) { return DatabaseDump::DevicesDIN(*h.GetDeviceDINDatabase()); },
         [](CCommonDatabaseSet& h) {
             // Two devices share one name, and the second has nothing but the name. The save must
             // accept both, since names need not be unique in this table.
             h.GetDeviceDINDatabase()->GetDevices().emplace_back(QStringLiteral("Душ"), QStringLiteral("0.1"),
                                                                 QStringLiteral("0.12"), QStringLiteral("высокое"));
             h.GetDeviceDINDatabase()->GetDevices().emplace_back(QStringLiteral("Душ"));
         },
         [](CCommonDatabaseSet& h) { return h.GetDeviceDINDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetDeviceDINDatabase().data();
         }},
        {"connection nodes",
         [](CCommonDatabaseSet& h) { return DatabaseDump::Nodes(*h.GetConnectionNodesDatabase()); },
         [](CCommonDatabaseSet& h) {
             // Number 7 is used by two nodes, one full and one with defaults only, and both must
             // survive as separate records.
             CConnectionNodeEntry node(7);
             node.sysNum = 7;
             node.rate = 0.5;
             node.leaking = 0.35;
             node.description = QStringLiteral("Узел");
             // The length is given because the data holds a zero byte. Without it the array would
             // end after "BM", 2 bytes instead of 5, and a truncated blob could not be noticed.
             node.image = QByteArray("BM\x00\x01\xff", 5);
             h.GetConnectionNodesDatabase()->GetNodes().push_back(node);
             h.GetConnectionNodesDatabase()->GetNodes().push_back(CConnectionNodeEntry(7));
         },
         [](CCommonDatabaseSet& h) { return h.GetConnectionNodesDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConnectionNodesDatabase().data();
         }},
        {"coolants", [](CCommonDatabaseSet& h) { return DatabaseDump::Coolants(*h.GetCoolantDatabase()); },
         [](CCommonDatabaseSet& h) {
             auto& coolants = h.GetCoolantDatabase()->GetCoolants();
             // The current size goes into the name so that repeated edits add new coolants. With 2
             // coolants loaded this one is "Пропиленгликоль 2%", and the next insert, seeing 3, is
             // "Без свойств 3". Only %1 is replaced; the last percent sign stays as text.
             CCoolantEntry coolant(QStringLiteral("Пропиленгликоль %1%").arg(coolants.size()), 3);
             // The rows are added with 50 before -5, so the reload must give the same row order as
             // memory holds, whatever order that is.
             coolant.AddRow(CCoolantRow(50, 3700.5, 1030.25, 1.75));
             coolant.AddRow(CCoolantRow(-5, 3500, 1050, 9.5));
             coolants.insert(coolant);
             // A coolant without rows, which would vanish on reload if only its rows were stored.
             coolants.insert(CCoolantEntry(QStringLiteral("Без свойств %1").arg(coolants.size()), 4));
         },
         [](CCommonDatabaseSet& h) { return h.GetCoolantDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetCoolantDatabase().data();
         }},
        {"openings", [](CCommonDatabaseSet& h) { return DatabaseDump::Embrasures(*h.GetEmbrasureDatabase()); },
         [](CCommonDatabaseSet& h) {
             // Calling front() requires the fixture to hold at least one opening group.
             CEmbrasureGroup& group = h.GetEmbrasureDatabase()->GetGroups().front();
             // The name is given as one string of three parts joined by a colon and a space.
             CEmbrasureEntry joined(QStringLiteral("Тройной: Алюминий: 4-12-4-12-4"), QStringLiteral("1"),
                                    QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1.1"),
                                    QStringLiteral("1.5"));
             group.AddOpening(joined);
             // The last part is empty, so the name ends in its separator. Trimming or skipping
             // empty parts on the way would change the dump.
             CEmbrasureEntry noGlass(QStringLiteral("Проем: Дерево: "), QString(), QString(), QString(), QString(),
                                     QString());
             group.AddOpening(noGlass);
             // The middle part contains the separator itself. Splitting the joined text would give
             // four pieces, "Окно", "ПВХ", "усиленный" and "4-16-4", so the parts are set one by
             // one and must come back the same.
             CEmbrasureEntry colonInside;
             colonInside.SetNameParts(QStringLiteral("Окно"), QStringLiteral("ПВХ: усиленный"),
                                      QStringLiteral("4-16-4"));
             colonInside.SetK_teploperedachi(QStringLiteral("1.6"));
             group.AddOpening(colonInside);
             // A group with no openings must be kept too. It is added last because growing the
             // list may move the groups and leave the reference above dangling.
             h.GetEmbrasureDatabase()->GetGroups().push_back(CEmbrasureGroup(QStringLiteral("Пустая группа")));
         },
         [](CCommonDatabaseSet& h) { return h.GetEmbrasureDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetEmbrasureDatabase().data();
         }},
        {"materials", [](CCommonDatabaseSet& h) { return DatabaseDump::Materials(*h.GetMaterialDatabase()); },
         [](CCommonDatabaseSet& h) {
             CMaterialGroup group(QStringLiteral("Прочие"));
             // The name already ends in the value of the second field, 1800. It must come back
             // with that number once, neither doubled nor cut off.
             group.AddMaterial(CMaterialEntry(QStringLiteral("Кирпич 1800"), QStringLiteral("1800"),
                                              QStringLiteral("0.7")));
             // Here the second field is empty, so nothing may be added to the name.
             group.AddMaterial(CMaterialEntry(QStringLiteral("Дерево"), QString(), QStringLiteral("0.18")));
             h.GetMaterialDatabase()->GetMaterialGroups().push_back(group);
         },
         [](CCommonDatabaseSet& h) { return h.GetMaterialDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetMaterialDatabase().data();
         }},
        {"local resistances", [](CCommonDatabaseSet& h) { return DatabaseDump::Kms(*h.GetKmsDatabase()); },
         [](CCommonDatabaseSet& h) {
             // The tree is built from the inside out, so each level is complete before it is
             // handed to its parent. The image ends in a zero byte, hence the explicit length of
             // 4.
             CKmsMark mark(QStringLiteral("Тип 1"), QByteArray("BM\x10\x00", 4));
             mark.AddEntry(CKmsEntry(QStringLiteral("32"), 0.5, QByteArray("\x01\x02", 2), QStringLiteral("прим.")));
             // An entry with blank fields is still an entry, and must not be confused with a mark
             // that has none, like "Тип 2" below.
             mark.AddEntry(CKmsEntry(QString(), 0.0, QByteArray(), QString()));
             CKmsDevice device(QStringLiteral("Тройник"));
             device.AddMark(mark);
             device.AddMark(CKmsMark(QStringLiteral("Тип 2"), QByteArray()));
             CKmsCategory category(QStringLiteral("Фасонные части"));
             category.AddDevice(device);
             h.GetKmsDatabase()->GetCategories().push_back(category);
         },
         [](CCommonDatabaseSet& h) { return h.GetKmsDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetKmsDatabase().data(); }},
        {"radiator valves", [](CCommonDatabaseSet& h) { return DatabaseDump::Valves(*h.GetRadiatorValvesDatabase()); },
         [](CCommonDatabaseSet& h) {
             // The spaces around the name are part of it and must survive, so neither saving nor
             // loading may trim.
             CRadiatorValveGroup group(QStringLiteral(" Пробелы "), 9);
             // Both valves carry the number 3; the first leaves the remaining fields at their
             // defaults. Neither may replace the other.
             group.AddValve(CRadiatorValveEntry(3));
             group.AddValve(CRadiatorValveEntry(3, 1.25, QStringLiteral("опис."), QStringLiteral("М"),
                                                QStringLiteral("П"), QStringLiteral("У")));
             h.GetRadiatorValvesDatabase()->GetGroups().push_back(group);
         },
         [](CCommonDatabaseSet& h) { return h.GetRadiatorValvesDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetRadiatorValvesDatabase().data();
         }},
        {"consumers", [](CCommonDatabaseSet& h) { return DatabaseDump::Consumers(*h.GetConsumerDatabase()); },
         [](CCommonDatabaseSet& h) {
             CConsumerSubCategory sub(QStringLiteral(" Гостиницы "));
             // Starts at 1, leaving field 0 as the constructor set it. The fields get 1.5, 3, 4.5
             // and so on, all different, so two swapped columns show up in the dump.
             for (int i = 1; i < sub.FieldCount; ++i)
                 sub.SetField(i, QString::number(i * 1.5));
             h.GetConsumerDatabase()->GetCategories().front().AddSubCategory(sub);
         },
         [](CCommonDatabaseSet& h) { return h.GetConsumerDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConsumerDatabase().data();
         }},
        {"consumers SP", [](CCommonDatabaseSet& h) { return DatabaseDump::ConsumersSP(*h.GetConsumerSPDatabase()); },
         [](CCommonDatabaseSet& h) {
             // Needs a fixture whose last category has at least one subcategory. The reference is
             // used before AddSubCategory below, which may move the elements.
             CConsumerSPSubCategory& sub = h.GetConsumerSPDatabase()->GetCategories().back().subCategories.front();
             sub.AddSubDevice(CConsumerSPSubDevice(QStringLiteral("Душ"), QStringLiteral("60"), QStringLiteral("40"),
                                                   QStringLiteral("0.2")));
             // A subcategory with a unit but no devices, so there is no device row to carry it
             // through the save.
             CConsumerSPSubCategory empty(QStringLiteral("Без приборов"));
             empty.Unit = QStringLiteral("1 место");
             h.GetConsumerSPDatabase()->GetCategories().back().AddSubCategory(empty);
         },
         [](CCommonDatabaseSet& h) { return h.GetConsumerSPDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConsumerSPDatabase().data();
         }},
        {"heating devices",
         [](CCommonDatabaseSet& h) { return DatabaseDump::HeatingDevices(*h.GetHeatingDevicesDatabase()); },
         [](CCommonDatabaseSet& h) {
             CHeatingDeviceGroup& group = h.GetHeatingDevicesDatabase()->GetGroups().front();
             // The numeric values differ from each other, so mixed-up columns are noticed. The
             // image is 5 bytes long including its final zero.
             group.devices.emplace_back(1, 600, 95, 80, 1.32, 1.28, 500, 185.5, 190.25, QStringLiteral("В"),
                                        QStringLiteral("М"), QStringLiteral("Б"), QByteArray("\x89PNG\x00", 5));
         },
         [](CCommonDatabaseSet& h) { return h.GetHeatingDevicesDatabase()->SaveTable(); },
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetHeatingDevicesDatabase().data();
         }},
    };
    return classes;
}

// The row passes an index because a plain int needs no metatype registration. The cast matters: Qt
// Test requires the streamed value to have exactly the column's type, and i is a size_t.
void AddClassRows()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < Classes().size(); ++i)
        QTest::newRow(Classes()[i].name) << int(i);
}

// Makes the next statements that need a new page of the file fail (the
// file may not grow), as a full disk would.
void FreezeFileSize()
{
    // Works on the default connection, so a set must already have opened it.
    QSqlQuery query(QSqlDatabase::database());
    query.exec(QStringLiteral("PRAGMA page_count"));
    // The result starts before its first row; without next() the value would be invalid and the
    // count 0.
    query.next();
    const int pages = query.value(0).toInt();
    // With 40 pages in the file the limit becomes 40. Free pages inside the file can still be
    // reused, so the caller has to write enough to need a new one. The limit belongs to the
    // connection and is not stored in the file, so byte comparisons are unaffected.
    query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
}

} // namespace

// The paired slots follow Qt Test naming: the one ending in _data fills the rows, then the test of
// the same name runs once per row, with init() before and cleanup() after each.
class TestDatabaseTables : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Also covers tests that do not count dialogs themselves, such as the unchanged save.
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init();

    void saveThenReloadGivesEqualRecords_data() { AddClassRows(); }
    void saveThenReloadGivesEqualRecords();
    void unchangedSaveKeepsEveryRecord_data() { AddClassRows(); }
    void unchangedSaveKeepsEveryRecord();
    void saveFailingPartWayLeavesFileByteIdentical_data() { AddClassRows(); }
    void saveFailingPartWayLeavesFileByteIdentical();
    void saveToReadOnlyFileIsRefused_data() { AddClassRows(); }
    void saveToReadOnlyFileIsRefused();
    void saveWithoutDatabaseFileIsRefused();
    void rejectedRedactorChangesNothing_data() { AddClassRows(); }
    void rejectedRedactorChangesNothing();
    void namesThatCannotBeReadBackAreRefused_data();
    void namesThatCannotBeReadBackAreRefused();
    void saveCreatesAMissingTable();
};

void TestDatabaseTables::init()
{
    // Several tests compare exact dialog counts, so answers left from an earlier row must not be
    // carried over.
    QuorelTest::ClearAnswers();
}

void TestDatabaseTables::saveThenReloadGivesEqualRecords()
{
    QFETCH(int, index);
    const CClassCase& c = Classes()[size_t(index)];
    CFixtureCopy fixture;
    QStringList edited;
    {
        // The inner scope destroys the edited set before the file is loaded again, so the later
        // comparison reads what reached the file.
        CCommonDatabaseSet holder(fixture.Path());
        // An empty table would make the comparison weak, and several edits call front() or back()
        // on loaded records.
        QVERIFY(!c.dump(holder).isEmpty());
        c.edit(holder);
        edited = c.dump(holder);
        QVERIFY(c.save(holder));
        // Saving must not reorder or normalise the records in memory.
        QCOMPARE(c.dump(holder), edited);
    }
    CCommonDatabaseSet reloaded(fixture.Path());
    QCOMPARE(c.dump(reloaded), edited);
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
}

void TestDatabaseTables::unchangedSaveKeepsEveryRecord()
{
    QFETCH(int, index);
    const CClassCase& c = Classes()[size_t(index)];
    CFixtureCopy fixture;
    QStringList loaded;
    {
        CCommonDatabaseSet holder(fixture.Path());
        loaded = c.dump(holder);
        QVERIFY(c.save(holder));
        // The second save starts from the table the first one wrote. If saving appended instead of
        // replacing, the reload would show repeated records.
        QVERIFY(c.save(holder));
    }
    CCommonDatabaseSet reloaded(fixture.Path());
    QCOMPARE(c.dump(reloaded), loaded);
}

void TestDatabaseTables::saveFailingPartWayLeavesFileByteIdentical()
{
    QFETCH(int, index);
    const CClassCase& c = Classes()[size_t(index)];
    CFixtureCopy fixture;
    // Taken before the file is opened, so changes made by loading would count as well.
    const QByteArray before = fixture.Bytes();
    QStringList edited;
    {
        CCommonDatabaseSet holder(fixture.Path());
        // Enough edits that the rewritten table needs pages the file does
        // not have.
        for (int i = 0; i < 150; ++i)
            c.edit(holder);
        // Taken before the failing call, to show afterwards that it lost nothing.
        edited = c.dump(holder);
        // Comes after loading, when the connection exists, and right before the save that has to
        // hit the limit.
        FreezeFileSize();
        // The box is modal, so its answer must be waiting before save() is called; otherwise the
        // test would hang there.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить таблицу"));
        QVERIFY(!c.save(holder));
        // The edits stay in memory.
        QCOMPARE(c.dump(holder), edited);
    }
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    // One failure gives one message, not one per record or statement.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, int(QMessageBox::Critical));
    QCOMPARE(shown[0].title, QStringLiteral("Справки"));
    QVERIFY(shown[0].text.startsWith(QStringLiteral("Не удалось сохранить таблицу")));
    // Equal bytes mean more than equal records: the rollback must have put back every page,
    // including ones already rewritten.
    QCOMPARE(fixture.Bytes(), before);
    // SQLite keeps its rollback journal beside the database under this suffix. One left behind
    // would point to a transaction that was never finished.
    QVERIFY(!QFileInfo::exists(fixture.Path() + QStringLiteral("-journal")));
}

void TestDatabaseTables::saveToReadOnlyFileIsRefused()
{
    QFETCH(int, index);
    const CClassCase& c = Classes()[size_t(index)];
    CFixtureCopy fixture;
    const QByteArray before = fixture.Bytes();
    {
        CCommonDatabaseSet holder(fixture.Path());
        c.edit(holder);
        // The same file, opened the way a write-protected file is.
        QSqlDatabase db = QSqlDatabase::database();
        // Connection options only take effect when a connection is opened, so it is closed,
        // changed and opened again. The set already holds its records in memory and does not
        // reload them.
        db.close();
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить таблицу"));
        QVERIFY(!c.save(holder));
        db.close();
        // The options stay with the connection, so they are cleared to keep a later open from
        // being read-only.
        db.setConnectOptions(QString());
    }
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Critical));
    QCOMPARE(fixture.Bytes(), before);
}

void TestDatabaseTables::saveWithoutDatabaseFileIsRefused()
{
    // The directory is new and empty, so the path below names a file that does not exist.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/QuorelCommonDatabase.sqlite");
    // Queued before the set is constructed, because the missing file is reported before any save
    // is asked for.
    QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel,
                                     QStringLiteral("Не удалось открыть соединение с базой SQLite."));
    CCommonDatabaseSet holder(path);
    holder.GetPipeDatabase()->GetPipes().emplace_back(QStringLiteral("Труба"), QString(), QString(), QString(),
                                                      QString());
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Не удалось сохранить таблицу PIPES в базе данных."));
    QVERIFY(!holder.GetPipeDatabase()->SaveTable());
    // Index 0 is the failed connection and index 1 the failed save, which also has to give the
    // reason.
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
    QVERIFY(QUOREL_ANSWERED_DIALOG(1).text.contains(QStringLiteral("Нет соединения с файлом базы данных.")));
    // The new pipe stays in memory although it could not be written.
    QCOMPARE(int(holder.GetPipeDatabase()->GetPipes().size()), 1);
    // SQLite creates a missing file when it opens one by default, so this makes sure no empty
    // database was left behind.
    QVERIFY(!QFileInfo::exists(path));
}

void TestDatabaseTables::rejectedRedactorChangesNothing()
{
    QFETCH(int, index);
    const CClassCase& c = Classes()[size_t(index)];
    CFixtureCopy fixture;
    const QByteArray before = fixture.Bytes();
    CCommonDatabaseSet holder(fixture.Path());
    const QStringList loaded = c.dump(holder);
    // The text stops at the opening quote, before the part that differs between classes, so one
    // string fits them all.
    QuorelTest::RejectNextDialog(QStringLiteral("Диалоговое окно редактирования базы \""));
    c.database(holder)->ShowRedactor();
    // Exactly one dialog: rejecting the editor must not bring up a further question or error.
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    QCOMPARE(c.dump(holder), loaded);
    QCOMPARE(fixture.Bytes(), before);
}

void TestDatabaseTables::namesThatCannotBeReadBackAreRefused_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("reason");
    // These are positions in Classes(), counted from 0: pipes is 0 and materials is 6. A wrong
    // number would dump and save a different table from the one the test spoils.
    const int materials = 6;
    const int openings = 5;
    const int kms = 7;
    const int consumersSP = 10;
    const int valves = 8;
    const int heating = 11;
    const int coolants = 4;
    const int consumers = 9;
    QTest::newRow("empty material group") << materials << QStringLiteral("empty group");
    QTest::newRow("duplicate material") << materials << QStringLiteral("duplicate item");
    // The test picks the expected message from the first word of the reason, not from the row
    // name, so "blank" here still needs "empty". The word after it is not evaluated.
    QTest::newRow("blank opening group") << openings << QStringLiteral("empty group");
    QTest::newRow("duplicate opening") << openings << QStringLiteral("duplicate item");
    QTest::newRow("duplicate kms category") << kms << QStringLiteral("duplicate group");
    QTest::newRow("empty SP consumer") << consumersSP << QStringLiteral("empty item");
    QTest::newRow("empty valve group") << valves << QStringLiteral("empty group");
    QTest::newRow("duplicate heating device type") << heating << QStringLiteral("duplicate group");
    QTest::newRow("empty coolant name") << coolants << QStringLiteral("empty group");
    QTest::newRow("duplicate consumer") << consumers << QStringLiteral("duplicate item");
}

void TestDatabaseTables::namesThatCannotBeReadBackAreRefused()
{
    QFETCH(int, index);
    QFETCH(QString, reason);
    const CClassCase& c = Classes()[size_t(index)];
    CFixtureCopy fixture;
    const QByteArray before = fixture.Bytes();
    CCommonDatabaseSet holder(fixture.Path());
    // The row name selects the bad record to add, so it must match the strings below exactly. A
    // name with no branch leaves the data unchanged; the save then succeeds and the test fails, so
    // a typo does not go unnoticed.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == QLatin1String("empty material group"))
        holder.GetMaterialDatabase()->GetMaterialGroups().push_back(CMaterialGroup(QStringLiteral("  ")));
    else if (tag == QLatin1String("duplicate material"))
    {
        CMaterialGroup& g = holder.GetMaterialDatabase()->GetMaterialGroups().front();
        // "Бетон 2400" with K1 2400 and "Бетон" with K1 2400 load as one name.
        g.AddMaterial(CMaterialEntry(QStringLiteral("Бетон 2400"), QStringLiteral("2400"), QStringLiteral("1")));
        g.AddMaterial(CMaterialEntry(QStringLiteral("Бетон"), QStringLiteral("2400"), QStringLiteral("2")));
    }
    else if (tag == QLatin1String("blank opening group"))
        holder.GetEmbrasureDatabase()->GetGroups().push_back(CEmbrasureGroup(QString()));
    else if (tag == QLatin1String("duplicate opening"))
    {
        // The two names differ only in the spaces after the colons. They split into the same parts
        // A, B and C, so they count as duplicates although the strings are unequal.
        CEmbrasureGroup& g = holder.GetEmbrasureDatabase()->GetGroups().front();
        g.AddOpening(CEmbrasureEntry(QStringLiteral("A: B: C"), {}, {}, {}, {}, {}));
        g.AddOpening(CEmbrasureEntry(QStringLiteral("A:B:C"), {}, {}, {}, {}, {}));
    }
    else if (tag == QLatin1String("duplicate kms category"))
        holder.GetKmsDatabase()->GetCategories().push_back(holder.GetKmsDatabase()->GetCategories().front());
    else if (tag == QLatin1String("empty SP consumer"))
        holder.GetConsumerSPDatabase()->GetCategories().front().AddSubCategory(CConsumerSPSubCategory());
    else if (tag == QLatin1String("empty valve group"))
        holder.GetRadiatorValvesDatabase()->GetGroups().push_back(CRadiatorValveGroup(QString(), 3));
    else if (tag == QLatin1String("duplicate heating device type"))
        holder.GetHeatingDevicesDatabase()->GetGroups().push_back(holder.GetHeatingDevicesDatabase()->GetGroups().back());
    else if (tag == QLatin1String("empty coolant name"))
        holder.GetCoolantDatabase()->GetCoolants().insert(CCoolantEntry(QString(), 5));
    else if (tag == QLatin1String("duplicate consumer"))
    {
        // Adds a copy of the category's own first item, so the fixture needs at least one there.
        CConsumerCategory& g = holder.GetConsumerDatabase()->GetCategories().front();
        g.AddSubCategory(g.subCategories.front());
    }
    // Taken with the bad record included: the refused save must neither drop nor rename it,
    // leaving the correction to the user.
    const QStringList edited = c.dump(holder);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить таблицу"));
    QVERIFY(!c.save(holder));
    QCOMPARE(c.dump(holder), edited);
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    const QString text = QUOREL_ANSWERED_DIALOG(0).text;
    // "без названия" means without a name and "повторяется" means is repeated. The whole text is
    // printed on failure, since the save may have been refused for another reason.
    if (reason.startsWith(QLatin1String("empty")))
        QVERIFY2(text.contains(QStringLiteral("без названия")), qPrintable(text));
    else
        QVERIFY2(text.contains(QStringLiteral("повторяется")), qPrintable(text));
    // The refusal must leave no trace, even for records that come before the bad one.
    QCOMPARE(fixture.Bytes(), before);
}

void TestDatabaseTables::saveCreatesAMissingTable()
{
    // A database without a PIPES table: the save still writes it.
    CBuiltDatabase built({QStringLiteral("CREATE TABLE OTHER (x)")});
    // Stops here if the prepared file could not be built, so later failures concern the save
    // itself.
    QVERIFY(built.Ok());
    CCommonDatabaseSet holder(built.Path());
    // A missing table loads as an empty list, and cleanup() would report any message box raised on
    // the way.
    QVERIFY(holder.GetPipeDatabase()->GetPipes().empty());
    holder.GetPipeDatabase()->GetPipes().emplace_back(QStringLiteral("Труба"), QStringLiteral("20"),
                                                      QStringLiteral("16"), QStringLiteral("0.01"),
                                                      QStringLiteral("0.4"));
    QVERIFY(holder.GetPipeDatabase()->SaveTable());
    // Reads the table directly instead of through the class, so a matching mistake in save and
    // load cannot hide. The first record gets sortID 1, which gives "1|Труба|20" with the columns
    // joined by a bar.
    QCOMPARE(TableRows(QStringLiteral("PIPES"), QStringLiteral("sortID, pipeType, d_outside")),
             QStringList{QStringLiteral("1|Труба|20")});
}

// Supplies main() with the application object that the message boxes need. The moc file is
// included at the end because the Q_OBJECT class is defined in this source file and must be seen
// first.
QTEST_MAIN(TestDatabaseTables)
#include "tst_database_tables.moc"
