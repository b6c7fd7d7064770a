/*
 * Exercises CCommonDatabaseSet against SQLite files: what it loads, the order of its menu list,
 * how the climate edition is chosen, and what happens when the file is absent, damaged, locked or
 * changed since the last load. The tests work on a fixture copy or a temporary path of their own
 * and build one or more holders on it, reading at once or on first use. What they do share is the
 * process: the default Qt SQL connection and the list of prepared dialog answers. An answer
 * therefore has to be prepared before the step that shows the box, and a test of late opening
 * first closes the default connection.
 */
#include "CommonDatabaseSet.h"
#include "DatabaseTestSupport.h"
#include "DatabaseCheckStamp.h"
#include "ModalAnswerer.h"
#include "ProjectData.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelClimateDatabase;

// Qt Test runs each private slot as a test, takes the slot with the suffix _data as the table of
// rows for its namesake, and calls init and cleanup around every single row. A new test needs its
// declaration here, and its _data partner must keep the same name before the suffix.
class TestDatabaseHolder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A failed QVERIFY or QCOMPARE returns from the test at once, so a clearing call at the
        // end of a test may never run. Clearing here keeps answers prepared by one row from
        // reaching the next.
        QuorelTest::ClearAnswers();
    }

    void cleanup()
    {
        // Checked after each row, so a dialog nobody prepared for is charged to the row that
        // showed it.
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void loadsEveryDatabaseFromTheFixture();
    void menuListHasTwelveDatabasesInOrder_data();
    void menuListHasTwelveDatabasesInOrder();
    void climateEditionSelectsTheActiveDatabase_data();
    void climateEditionSelectsTheActiveDatabase();
    void projectDefaultSettlementExistsInBothEditions_data();
    void projectDefaultSettlementExistsInBothEditions();
    void readOnFirstUse();
    void faultsOfUnreadTablesAreSaidWithTheRest();
    void missingFileIsReportedAndNotCreated();
    void openedWhenFirstAsked_data();
    void openedWhenFirstAsked();
    void damagedOrLockedFileIsGivenUp_data();
    void damagedOrLockedFileIsGivenUp();
    void integrityIsCheckedWhenTheFileChanged_data();
    void integrityIsCheckedWhenTheFileChanged();
};

// The numbers are those of the fixture's contents, so a row added to the fixture may need a new
// number here. The sizes are cast to int because QCOMPARE wants the same type on both sides.
void TestDatabaseHolder::loadsEveryDatabaseFromTheFixture()
{
    CFixtureCopy fixture;
    CCommonDatabaseSet holder(fixture.Path());
    QVERIFY(holder.IsOpen());
    QVERIFY(!holder.GetClimateDatabase1999()->GetCountries().empty());
    QVERIFY(!holder.GetClimateDatabase2013()->GetCountries().empty());
    QCOMPARE(int(holder.GetPipeDatabase()->GetPipes().size()), 5);
    QCOMPARE(int(holder.GetChemicalResistanceDatabase()->GetRecords().size()), 3);
    QCOMPARE(int(holder.GetDeviceDINDatabase()->GetDevices().size()), 4);
    QCOMPARE(int(holder.GetConnectionNodesDatabase()->GetNodes().size()), 3);
    QCOMPARE(int(holder.GetCoolantDatabase()->GetCoolants().size()), 2);
    QCOMPARE(int(holder.GetEmbrasureDatabase()->GetGroups().size()), 2);
    QCOMPARE(int(holder.GetMaterialDatabase()->GetMaterialGroups().size()), 3);
    QCOMPARE(int(holder.GetKmsDatabase()->GetCategories().size()), 2);
    QCOMPARE(int(holder.GetRadiatorValvesDatabase()->GetGroups().size()), 2);
    QCOMPARE(int(holder.GetConsumerDatabase()->GetCategories().size()), 2);
    QCOMPARE(int(holder.GetConsumerSPDatabase()->GetCategories().size()), 2);
    QCOMPARE(int(holder.GetHeatingDevicesDatabase()->GetGroups().size()), 2);
}

void TestDatabaseHolder::menuListHasTwelveDatabasesInOrder_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    const struct
    {
        // The number GetDatabaseType must return at that position. The climate database answers 10
        // and is not among these twelve, as it is reached through its own getters.
        int type;
        const char* caption;
    } expected[] = {{16, "КМС"},
                    {11, "Трубы"},
                    {14, "Теплоносители"},
                    {15, "Потребители"},
                    {22, "Потребители СП 2012"},
                    {12, "Материалы"},
                    {13, "Проемы"},
                    {17, "Приборы по DIN"},
                    {18, "Отопительные приборы"},
                    {20, "Присоединительные узлы"},
                    {19, "Радиаторная арматура"},
                    {21, "Химическая стойкость"}};
    int position = 0;
    for (const auto& e : expected)
    {
        // The position is both the row's name and the index into the list, so the order of the
        // entries above is part of what is tested: position 0 must be type 16, position 1 type 11.
        // A database put in the middle moves all that follow it.
        QTest::addRow("%d", position) << position << e.type << QString::fromUtf8(e.caption);
        ++position;
    }
}

void TestDatabaseHolder::menuListHasTwelveDatabasesInOrder()
{
    QFETCH(int, position);
    QFETCH(int, type);
    QFETCH(QString, caption);
    CFixtureCopy fixture;
    CCommonDatabaseSet holder(fixture.Path());
    // The size comes first because the next line indexes the list without a check of its own; the
    // positions run from 0 to 11.
    QCOMPARE(int(holder.GetDatabases().size()), 12);
    QuorelInterfaces::IQuorelCommonDatabase* db = holder.GetDatabases()[size_t(position)];
    QCOMPARE(db->GetDatabaseType(), type);
    QCOMPARE(db->GetDatabaseName(), caption);
}

void TestDatabaseHolder::climateEditionSelectsTheActiveDatabase_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("is2013");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2013") << 2013 << true;
    // Neither 2013 nor -1 is refused: of the values tried, 0 alone selects the 1999 edition and
    // the others select the 2013 one. A stored setting with an odd value thus still gives a
    // working database.
    QTest::newRow("-1") << -1 << true;
}

void TestDatabaseHolder::climateEditionSelectsTheActiveDatabase()
{
    QFETCH(int, edition);
    QFETCH(bool, is2013);
    CFixtureCopy fixture;
    CCommonDatabaseSet holder(fixture.Path());
    // A new holder starts at edition 0 before anybody sets one. The comparison below is of
    // pointers, so the active database must be the very object of that edition and not a copy with
    // equal contents.
    QCOMPARE(holder.GetClimateEdition(), 0);
    QCOMPARE(holder.GetClimateDatabase().data(), holder.GetClimateDatabase1999().data());
    holder.SetClimateEdition(edition);
    CClimateDatabase* expected = is2013 ? holder.GetClimateDatabase2013().data() : holder.GetClimateDatabase1999().data();
    QCOMPARE(holder.GetClimateDatabase().data(), expected);
    // Both editions answer with the same type and caption, so neither can be used to tell which
    // one is active.
    QCOMPARE(holder.GetClimateDatabase()->GetDatabaseType(), 10);
    QCOMPARE(holder.GetClimateDatabase()->GetDatabaseName(), QStringLiteral("Климатология"));
}

void TestDatabaseHolder::projectDefaultSettlementExistsInBothEditions_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<double>("coldest5Days92");
    // The two editions hold different temperatures for the same settlement, -26 and -24. With
    // equal numbers a holder that ignored the edition would pass.
    QTest::newRow("1999") << 0 << -26.0;
    QTest::newRow("2013") << 1 << -24.0;
}

void TestDatabaseHolder::projectDefaultSettlementExistsInBothEditions()
{
    QFETCH(int, edition);
    QFETCH(double, coldest5Days92);
    CFixtureCopy fixture;
    CCommonDatabaseSet holder(fixture.Path());
    holder.SetClimateEdition(edition);
    // A default-made project supplies the country, region and settlement names. Renaming any of
    // them in ProjectData or in one edition's table breaks the chain of lookups below, and each
    // step is verified before the next one uses its pointer.
    const QuorelInterfaces::ProjectData project;
    CClimateCountry* country = holder.GetClimateDatabase()->FindCountry(project.CountryName);
    QVERIFY(country);
    CClimateRegion* region = country->FindRegion(project.RegionName);
    QVERIFY(region);
    CClimateSettlement* settlement = region->FindSettlement(project.settlementName);
    QVERIFY(settlement);
    QCOMPARE(settlement->GetColdSeason().MostCold5Days_Supply92, coldest5Days92);
}

// Follows one late-reading holder from construction to the last table, then compares it with a
// holder that read everything at once. The order of the checks matters: each getter that reads a
// table changes what ReadNext and GetLoadProblems give afterwards.
void TestDatabaseHolder::readOnFirstUse()
{
    // A fault of a table is found when the table is read: the pipes' when
    // they are first asked for.
    const QString fault = QStringLiteral("Таблица PIPES, строка 1 (\"Сталь ВГП 15\"), столбец d_inside: \"-1e308\" - "
                                         "должно быть больше 0 и не больше 10000.");
    CFixtureCopy fixture;
    // The value is a finite number and parses, but lies outside the range over 0 up to 10000, so
    // the load reports it as out of range and not as text that is no number. It is written before
    // the holder exists, for the holder to find it on reading.
    QVERIFY(ExecOnFile(fixture.Path(),
                       {QStringLiteral("UPDATE PIPES SET d_inside = '-1e308' WHERE pipeType = 'Сталь ВГП 15'")}));
    // As in a process of its own: no holder has opened the connection.
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    CCommonDatabaseSet holder(fixture.Path(), CCommonDatabaseSet::ReadOnFirstUse);
    // The second argument false asks for the connection as it is. Left out, it would be true and
    // Qt would open the connection itself, which would spoil the check.
    QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
    QVERIFY(holder.IsOpen());
    // An empty list here means only that no table has been read yet. Asking for the problems reads
    // nothing, as the fault already in PIPES shows by staying unsaid.
    QCOMPARE(holder.GetLoadProblems(), QStringList());

    // The menu's captions need no table.
    const QStringList names = holder.GetReferenceNames();
    // Thirteen is the climate entry, named once for both editions, plus the twelve of the menu
    // list. The climate comes first, so the others move up by one: the pipes stand at 1 in
    // GetDatabases and at 2 here.
    QCOMPARE(names.size(), 13);
    QCOMPARE(names.first(), QStringLiteral("Климатология"));
    QCOMPARE(names.at(2), QStringLiteral("Трубы"));
    QCOMPARE(names.last(), QStringLiteral("Химическая стойкость"));

    // The climate edition asked for is read; the pipes are not yet, nor is
    // the other edition.
    holder.SetClimateEdition(1);
    // IsClimateRead speaks of the active edition alone. It turns true once edition 1 is read,
    // false again on the switch to the unread edition 0, and switching by itself reads neither.
    QVERIFY(!holder.IsClimateRead());
    QVERIFY(!holder.GetClimateDatabase()->GetCountries().empty());
    QVERIFY(holder.IsClimateRead());
    holder.SetClimateEdition(0);
    QVERIFY(!holder.IsClimateRead());
    holder.SetClimateEdition(1);
    QCOMPARE(holder.GetLoadProblems(), QStringList());
    QCOMPARE(int(holder.GetPipeDatabase()->GetPipes().size()), 5);
    QCOMPARE(holder.GetLoadProblems(), QStringList{fault});

    // The twelve others one at a time, each once.
    int read = 0;
    // ReadNext reads one database a call and returns false when none is left. There are fourteen
    // to read, two climate editions and twelve others; edition 1 and the pipes were read through
    // their getters, which leaves twelve steps.
    while (holder.ReadNext())
        ++read;
    QCOMPARE(read, 12);
    QVERIFY(!holder.ReadNext());
    // The pipes were not read a second time by the loop, or their fault would be in the list
    // twice.
    QCOMPARE(holder.GetLoadProblems(), QStringList{fault});
    for (int edition : {0, 1})
    {
        holder.SetClimateEdition(edition);
        QVERIFY(holder.IsClimateRead());
    }

    // Read in full, the holder holds what a holder reading at once holds.
    const QList<int> counts{int(holder.GetClimateDatabase1999()->GetCountries().size()),
                            int(holder.GetClimateDatabase2013()->GetCountries().front().GetRegions().size()),
                            int(holder.GetChemicalResistanceDatabase()->GetRecords().size()),
                            int(holder.GetDeviceDINDatabase()->GetDevices().size()),
                            int(holder.GetCoolantDatabase()->GetCoolants().size()),
                            int(holder.GetMaterialDatabase()->GetMaterialGroups().size()),
                            int(holder.GetHeatingDevicesDatabase()->GetGroups().size())};
    CCommonDatabaseSet atOnce(fixture.Path());
    QCOMPARE(atOnce.GetLoadProblems(), QStringList{fault});
    QVERIFY(atOnce.IsClimateRead());
    // The inner parentheses keep the commas of the braced list from being taken as separate
    // arguments of the macro.
    QCOMPARE(counts, (QList<int>{int(atOnce.GetClimateDatabase1999()->GetCountries().size()),
                                 int(atOnce.GetClimateDatabase2013()->GetCountries().front().GetRegions().size()),
                                 int(atOnce.GetChemicalResistanceDatabase()->GetRecords().size()),
                                 int(atOnce.GetDeviceDINDatabase()->GetDevices().size()),
                                 int(atOnce.GetCoolantDatabase()->GetCoolants().size()),
                                 int(atOnce.GetMaterialDatabase()->GetMaterialGroups().size()),
                                 int(atOnce.GetHeatingDevicesDatabase()->GetGroups().size())}));
    // Two holders that both read nothing would also agree, so two of the numbers are held against
    // the fixture: index 3 is the DIN devices, index 4 the coolants.
    QCOMPARE(counts.at(3), 4);
    QCOMPARE(counts.at(4), 2);
}

void TestDatabaseHolder::faultsOfUnreadTablesAreSaidWithTheRest()
{
    // The box lists the faults of every table, read before or not.
    CFixtureCopy fixture;
    QVERIFY(ExecOnFile(fixture.Path(),
                       {QStringLiteral("UPDATE PIPES SET d_inside = '-1e308' WHERE pipeType = 'Сталь ВГП 15'"),
                        QStringLiteral("DROP TABLE DEVICES_DIN")}));
    // Nothing is read between this line and ShowLoadProblems, so both faults can come only from
    // the reading that ShowLoadProblems does itself before it shows the box.
    CCommonDatabaseSet holder(fixture.Path(), CCommonDatabaseSet::ReadOnFirstUse);
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Справочная база данных"));
    QVERIFY(holder.ShowLoadProblems());
    const QStringList texts = QuorelTest::AnsweredTexts();
    // One box for all faults: the missing table and the bad pipe value are both looked for in the
    // same text.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(QStringLiteral("Нет таблицы DEVICES_DIN.")), qPrintable(texts.first()));
    QVERIFY2(texts.first().contains(QStringLiteral("Таблица PIPES, строка 1")), qPrintable(texts.first()));
    QVERIFY(!holder.ReadNext());
    // Said once.
    QVERIFY(!holder.ShowLoadProblems());
    QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
    QuorelTest::ClearAnswers();
}

void TestDatabaseHolder::missingFileIsReportedAndNotCreated()
{
    QTemporaryDir dir;
    // The directory exists and is empty, so the path is valid and only the file is absent.
    const QString path = dir.path() + QStringLiteral("/QuorelCommonDatabase.sqlite");
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel,
                                     QStringLiteral("Не удалось открыть соединение с базой SQLite."));
    {
        CCommonDatabaseSet holder(path);
        QVERIFY(!holder.IsOpen());
        // The twelve database objects exist even when the file could not be opened, and they are
        // simply empty. Callers can walk the list and use the getters without asking IsOpen first.
        QCOMPARE(int(holder.GetDatabases().size()), 12);
        for (QuorelInterfaces::IQuorelCommonDatabase* db : holder.GetDatabases())
            QVERIFY(db);
        QVERIFY(holder.GetClimateDatabase()->GetCountries().empty());
        QVERIFY(holder.GetPipeDatabase()->GetPipes().empty());
    }
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка открытия базы данных!"));
    QCOMPARE(shown[0].text,
             QStringLiteral("Не удалось открыть соединение с базой SQLite.\nВозможно, отсутствует необходимый драйвер!"));
    QCOMPARE(shown[0].icon, int(QMessageBox::Critical));
    // SQLite by default creates a file it is asked to open and does not find. The path must still
    // be unused after the holder is gone.
    QVERIFY(!QFileInfo::exists(path));
}

// A holder that reads on first use opens its file when something first asks
// for a table, for the reading's first step or whether it is open: a file
// that cannot be used is said then, once, and everything reads empty.
void TestDatabaseHolder::openedWhenFirstAsked_data()
{
    QTest::addColumn<QString>("ask");
    QTest::addColumn<bool>("present");
    // Three ways of asking, each with and without a file, give six rows.
    for (const char* ask : {"step", "table", "open"})
        for (bool present : {true, false})
            QTest::addRow("%s, %s", ask, present ? "file" : "no file") << QString::fromLatin1(ask) << present;
}

void TestDatabaseHolder::openedWhenFirstAsked()
{
    QFETCH(QString, ask);
    QFETCH(bool, present);
    CFixtureCopy fixture;
    QTemporaryDir dir;
    const QString path = present ? fixture.Path() : dir.filePath(QStringLiteral("QuorelCommonDatabase.sqlite"));
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel,
                                     QStringLiteral("Не удалось открыть соединение с базой SQLite."));
    // As in a process of its own: no holder has opened the connection.
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    CCommonDatabaseSet holder(path, CCommonDatabaseSet::ReadOnFirstUse);
    // Copies of a QSqlDatabase refer to the same connection, so this handle, taken while it is
    // closed, also shows when the holder opens it later.
    const QSqlDatabase connection = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    QCOMPARE(connection.isOpen(), false);
    QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    // The captions and the edition need no file.
    QCOMPARE(holder.GetReferenceNames().size(), 13);
    holder.SetClimateEdition(1);
    QVERIFY(!holder.IsClimateRead());
    QCOMPARE(connection.isOpen(), false);

    // The row "open" has no branch: for it the IsOpen call after the branches is the first
    // question and does the opening. In the row "step" ReadNext returns true even without a file,
    // as the failed opening counts as a step too.
    if (ask == QLatin1String("step"))
    {
        // The opening is a step of its own: no table is read with it.
        QVERIFY(holder.ReadNext());
        QVERIFY(!holder.IsClimateRead());
    }
    else if (ask == QLatin1String("table"))
    {
        QCOMPARE(int(holder.GetPipeDatabase()->GetPipes().size()), present ? 5 : 0);
    }
    QCOMPARE(holder.IsOpen(), present);
    QCOMPARE(connection.isOpen(), present);
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), present ? 0 : 1);
    if (!present)
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Ошибка открытия базы данных!"));

    // The rest one database a step; the opening is not tried again.
    int steps = 0;
    while (holder.ReadNext())
        ++steps;
    // Fourteen databases are read one a step. After "step" and "open" only the opening is done, so
    // all fourteen remain; after "table" the pipes are read already, so thirteen do. The number is
    // the same without a file, where each step gives an empty database.
    QCOMPARE(steps, ask == QLatin1String("table") ? 13 : 14);
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), present ? 0 : 1);
    QCOMPARE(holder.GetClimateDatabase()->GetCountries().empty(), !present);
    QCOMPARE(int(holder.GetChemicalResistanceDatabase()->GetRecords().size()), present ? 3 : 0);
    // A file that cannot be opened is told in the box alone and adds nothing to the load problems,
    // which are about tables.
    QCOMPARE(holder.GetLoadProblems(), QStringList());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("QuorelCommonDatabase.sqlite"))));
    QuorelTest::ClearAnswers();
}

void TestDatabaseHolder::damagedOrLockedFileIsGivenUp_data()
{
    QTest::addColumn<QString>("damage");
    // The message ends in a line break for the damaged files because more text follows it there;
    // the test compares only the beginning.
    QTest::addColumn<QString>("reason"); // %1 the file
    const QString damaged = QStringLiteral("Файл базы данных %1 повреждён или не является справочной базой Quorel:\n");
    QTest::newRow("empty") << "empty" << damaged;
    QTest::newRow("truncated") << "truncated" << damaged;
    QTest::newRow("no database") << "text" << damaged;
    QTest::newRow("locked") << "locked" << QStringLiteral("Файл базы данных %1 занят другой программой.");
}

void TestDatabaseHolder::damagedOrLockedFileIsGivenUp()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    CFixtureCopy copy;
    const QString path = copy.Path();
    {
        QFile file(path);
        // An empty file is a valid, empty database to SQLite and opens without error, so the
        // holder has to find out by other means that it is of no use.
        if (damage == QLatin1String("empty"))
            QVERIFY(file.resize(0));
        else if (damage == QLatin1String("truncated"))
            QVERIFY(file.resize(file.size() / 2));
        else if (damage == QLatin1String("text"))
        {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("<root>not a database</root>\n").repeated(200));
        }
    }
    // Another program holding the file locked for writing.
    const QString locker = QStringLiteral("locker");
    {
        // A connection with its own name leaves the default one, which the holder uses, untouched.
        // Qt keeps it open after this local handle is gone, so the exclusive transaction begun
        // below lasts until the rollback at the end.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), locker);
        other.setDatabaseName(path);
        QVERIFY(other.open());
        if (damage == QLatin1String("locked"))
        {
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        }
    }
    // Taken after the damage is done, to show later that giving the file up has not written to it.
    const QByteArray before = copy.Bytes();

    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel,
                                     QStringLiteral("Не удалось открыть соединение с базой SQLite."));
    {
        CCommonDatabaseSet holder(path);
        QVERIFY(!holder.IsOpen());
        QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
        QVERIFY(holder.GetPipeDatabase()->GetPipes().empty());
        QVERIFY(holder.GetClimateDatabase()->GetCountries().empty());
    }
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка открытия базы данных!"));
    // Only the start is compared, the general text followed by the reason with the path filled in;
    // what comes after it is left open.
    QVERIFY2(shown[0].text.startsWith(QStringLiteral("Не удалось открыть соединение с базой SQLite.\nВозможно, "
                                                     "отсутствует необходимый драйвер!\n\n")
                                      + reason.arg(path)),
             qPrintable(shown[0].text));
    QCOMPARE(shown[0].icon, int(QMessageBox::Critical));
    QCOMPARE(copy.Bytes(), before);

    {
        // Fetched without opening. In the rows without a lock there is no transaction to end, and
        // the result of rollback is not looked at.
        QSqlDatabase other = QSqlDatabase::database(locker, false);
        other.rollback();
        other.close();
    }
    // Called outside the block above because Qt warns about a connection that is removed while a
    // handle to it still exists.
    QSqlDatabase::removeDatabase(locker);
}

void TestDatabaseHolder::integrityIsCheckedWhenTheFileChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("damaged");
    // One byte of a table's page, the file's size unchanged.
    QTest::newRow("page damaged in place") << "page" << true;
    QTest::newRow("truncated") << "truncated" << true;
    QTest::newRow("replaced by a damaged file") << "replaced" << true;
    QTest::newRow("written through SQLite") << "written" << false;
}

// The path is loaded twice unchanged, then changed, then loaded again. The stamp file beside the
// database, its name with "-checked" added, is what carries the good result from one holder to the
// next.
void TestDatabaseHolder::integrityIsCheckedWhenTheFileChanged()
{
    QFETCH(QString, change);
    QFETCH(bool, damaged);
    CFixtureCopy copy;
    const QString path = copy.Path();
    const QString stamp = path + QStringLiteral("-checked");
    QuorelTest::ClearAnswers();
    // A new copy has no stamp, so its first load cannot skip the check.
    QVERIFY(!QuorelDatabase::IsUnchangedSinceGoodCheck(path));
    {
        CCommonDatabaseSet holder(path);
        QVERIFY(holder.IsOpen());
    }
    // Checked and good: the next load of the unchanged file needs no check.
    QVERIFY(QFileInfo::exists(stamp));
    QVERIFY(QuorelDatabase::IsUnchangedSinceGoodCheck(path));
    {
        CCommonDatabaseSet holder(path);
        QVERIFY(holder.IsOpen());
    }
    QVERIFY(QuorelDatabase::IsUnchangedSinceGoodCheck(path));

    if (change == QLatin1String("page"))
    {
        // The page type of page 2, the root page of the first table.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // SQLite numbers pages from 1, so with pages of 4096 bytes page 2 begins at offset (2 - 1)
        // * 4096 = 4096. The first byte of a table page tells its type, and 1 is not a type of
        // table or index page.
        QVERIFY(file.seek(4096));
        QVERIFY(file.write(QByteArray(1, '\x01')) == 1);
    }
    else if (change == QLatin1String("truncated"))
    {
        QFile file(path);
        QVERIFY(file.resize(file.size() - 4096));
    }
    else if (change == QLatin1String("replaced"))
    {
        // Another file put in its place, with the old file's stamp beside
        // it: the new file is checked.
        CFixtureCopy other(QStringLiteral("other.sqlite"));
        QFile file(other.Path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(4096));
        QVERIFY(file.write(QByteArray(1, '\x01')) == 1);
        file.close();
        // QFile::copy does not overwrite an existing file, so the old one goes first. The source
        // was closed before, so that the changed byte is on disk when it is copied.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(other.Path(), path));
    }
    else
    {
        QVERIFY(ExecOnFile(path, {QStringLiteral("UPDATE PIPES SET lamda = '57' WHERE sortID = 1")}));
    }
    // Every kind of change must make the stamp invalid, an orderly write through SQLite included:
    // the stamp tells that the file is the same, not whether a change was harmful.
    QVERIFY(!QuorelDatabase::IsUnchangedSinceGoodCheck(path));

    if (damaged)
        QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel,
                                         QStringLiteral("Не удалось открыть соединение с базой SQLite."));
    {
        CCommonDatabaseSet holder(path);
        QCOMPARE(holder.IsOpen(), !damaged);
        // Reading back the value just written shows that the holder took its data from the changed
        // file.
        if (!damaged)
            QCOMPARE(holder.GetPipeDatabase()->GetPipes().front().lamda, QStringLiteral("57"));
    }
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), damaged ? 1 : 0);
    if (damaged)
    {
        QVERIFY2(shown[0].text.contains(QStringLiteral("повреждён")), qPrintable(shown[0].text));
        // A damaged file has no good check to remember.
        QVERIFY(!QFileInfo::exists(stamp));
        QVERIFY(!QuorelDatabase::IsUnchangedSinceGoodCheck(path));
    }
    else
    {
        // The changed file passed its check during this load, so the stamp now stands for the new
        // contents and the next load can skip the check again.
        QVERIFY(QuorelDatabase::IsUnchangedSinceGoodCheck(path));
    }
}

// The class with Q_OBJECT is defined in a .cpp, so its .moc has to be included here, below the
// class.
QTEST_MAIN(TestDatabaseHolder)
#include "tst_database_holder.moc"
