// The module fixture and the Modules folder beside the test program: the
// report manager and a plug-in's files copied there from the program's
// folder (here one the test makes, named by QUOREL_APP_DIR), hidden and
// removed again; a module laid out in each place, on other particulars, and
// one shared by the test functions and released after the last.

#include "FixtureDatabase.h"
#include "ModuleTest.h"
#include "ModulesFolder.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const QByteArray kLibrary = "the report manager";
const QByteArray kPicture = "a formula picture";
const QString kBox = QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!");

QString TestLibrary()
{
    return QuorelTest::TestModules() + QStringLiteral("/QuorelReportManager.so");
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A module as the fixture handles it: counted references, and a layout that
// keeps what it was given and says in a box, as the modules do, when no
// report manager is beside the test program.
class CFakeModule
{
public:
    explicit CFakeModule(QWidget* parent) : m_parent(parent) { ++s_alive; }
    ~CFakeModule() { --s_alive; }

    void AddRef() { ++m_references; }
    void Release()
    {
        if (--m_references == 0)
            delete this;
    }

    bool CreateLayout(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* holder)
    {
        m_project = project;
        m_holder = holder;
        m_reportManager = QFile::exists(TestLibrary());
        if (!m_reportManager)
            QMessageBox::critical(m_parent, QStringLiteral("Модуль"), kBox);
        return true;
    }

    void ResetData() { ++m_resets; }
    const void* GetReportManager() const { return m_reportManager ? this : nullptr; }

    QWidget* m_parent;
    QuorelInterfaces::ProjectData* m_project = nullptr;
    CCommonDatabaseSet* m_holder = nullptr;
    bool m_reportManager = false;
    int m_references = 0;
    int m_resets = 0;

    static int s_alive;
};

int CFakeModule::s_alive = 0;

} // namespace

Q_DECLARE_METATYPE(QuorelTest::LayoutPlace)

// Beside the report manager, on no database; the program's folder is one of
// the test's own, holding the report manager and a plug-in's picture.
class TestModuleFixture : public QuorelTest::CModuleFixture<CFakeModule>
{
    Q_OBJECT

public:
    TestModuleFixture()
        : CModuleFixture(QuorelTest::LayoutPlace::BesideReportManager, QuorelTest::LayoutDatabase::None)
    {
        const QString modules = m_program.filePath(QStringLiteral("Modules"));
        m_programReady = QDir().mkpath(modules + QStringLiteral("/QuorelPlugin"))
            && WriteFile(modules + QStringLiteral("/QuorelReportManager.so"), kLibrary)
            && WriteFile(modules + QStringLiteral("/QuorelPlugin/form1.png"), kPicture);
        qputenv("QUOREL_APP_DIR", QFile::encodeName(m_program.path()));
    }

private:
    QTemporaryDir m_program;
    bool m_programReady = false;

private slots:
    // The report manager is placed before the shared module is laid out.
    void initTestCase()
    {
        QVERIFY(m_programReady);
        QCOMPARE(QuorelTest::ProgramModules(), m_program.filePath(QStringLiteral("Modules")));
        CModuleTest::initTestCase();
        QCOMPARE(QuorelTest::ReadAll(TestLibrary()), kLibrary);
        LayOutShared();
        QCOMPARE(CFakeModule::s_alive, 1);
    }

    // After the last test function the shared module is released and the
    // Modules folder of the test's application folder removed.
    void cleanupTestCase()
    {
        CModuleTest::cleanupTestCase();
        QVERIFY(!m_module);
        QCOMPARE(CFakeModule::s_alive, 0);
        QVERIFY(!QFileInfo::exists(QuorelTest::TestModules()));
    }

    void sharedModuleBesideTheReportManager()
    {
        QVERIFY(m_module);
        QCOMPARE(m_module->m_references, 1);
        QVERIFY(m_module->GetReportManager());
        QCOMPARE(m_module->m_project, &m_project);
        QVERIFY(!m_module->m_holder); // no database
        QCOMPARE(m_module->m_parent, static_cast<QWidget*>(&m_tabs));
    }

    void placesAPluginsFiles()
    {
        QVERIFY(QuorelTest::PlaceReportManager(QStringLiteral("QuorelPlugin"), {QStringLiteral("form1.png")}));
        QCOMPARE(QuorelTest::ReadAll(TestLibrary()), kLibrary);
        const QString picture = QuorelTest::TestModules() + QStringLiteral("/QuorelPlugin/form1.png");
        QCOMPARE(QuorelTest::ReadAll(picture), kPicture);
        // A file there before is replaced; a file the program lacks fails.
        QVERIFY(WriteFile(picture, "stale"));
        QVERIFY(QuorelTest::PlacePluginFiles(QStringLiteral("QuorelPlugin"), {QStringLiteral("form1.png")}));
        QCOMPARE(QuorelTest::ReadAll(picture), kPicture);
        QVERIFY(!QuorelTest::PlacePluginFiles(QStringLiteral("QuorelPlugin"), {QStringLiteral("form2.png")}));
        QVERIFY(!QuorelTest::PlaceReportManager(QStringLiteral("QuorelPlugin"), {QStringLiteral("form2.png")}));
        // A stale folder is replaced by the report manager alone.
        QVERIFY(QuorelTest::PlaceReportManager());
        QVERIFY(QFileInfo::exists(TestLibrary()));
        QVERIFY(!QFileInfo::exists(picture));
    }

    void hidesTheReportManagerForAWhile()
    {
        {
            const QuorelTest::CHiddenReportManager hidden;
            QVERIFY(hidden.Hidden());
            QVERIFY(!QFileInfo::exists(TestLibrary()));
        }
        QCOMPARE(QuorelTest::ReadAll(TestLibrary()), kLibrary);
        QuorelTest::RemoveReportManager();
        {
            const QuorelTest::CHiddenReportManager nothing;
            QVERIFY(!nothing.Hidden());
        }
        QVERIFY(!QFileInfo::exists(TestLibrary()));
        QVERIFY(QuorelTest::PlaceReportManager());
    }

    // Beside the report manager no box is shown; without it the box is
    // answered, then kept among the answered or forgotten.
    void laidOutInEachPlace_data()
    {
        QTest::addColumn<QuorelTest::LayoutPlace>("place");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<QStringList>("answered");
        QTest::addColumn<bool>("reportManager");
        QTest::newRow("beside") << QuorelTest::LayoutPlace::BesideReportManager << false << QStringList() << true;
        QTest::newRow("without, kept")
            << QuorelTest::LayoutPlace::WithoutReportManager << true << QStringList{kBox} << false;
        QTest::newRow("without, forgotten")
            << QuorelTest::LayoutPlace::WithoutReportManagerForgotten << true << QStringList() << false;
    }

    void laidOutInEachPlace()
    {
        QFETCH(QuorelTest::LayoutPlace, place);
        QFETCH(bool, hide);
        QFETCH(QStringList, answered);
        QFETCH(bool, reportManager);
        std::unique_ptr<QuorelTest::CHiddenReportManager> hidden;
        if (hide)
            hidden.reset(new QuorelTest::CHiddenReportManager);
        ModulePtr module = LaidOut(place);
        QVERIFY(module);
        QCOMPARE(module->m_references, 1);
        QCOMPARE(QuorelTest::AnsweredTexts(), answered);
        QCOMPARE(bool(module->GetReportManager()), reportManager);
        QCOMPARE(module->m_resets, 0);
        module.reset();
        QCOMPARE(CFakeModule::s_alive, 1); // the shared one
    }

    void laidOutWithoutTheReportManager()
    {
        ModulePtr module = LaidOutWithoutReportManager();
        QVERIFY(module);
        QVERIFY(!module->GetReportManager());
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(QuorelTest::ReadAll(TestLibrary()), kLibrary); // back in its place
    }

    void laidOutOnOtherParticulars()
    {
        QuorelInterfaces::ProjectData other;
        const std::unique_ptr<CCommonDatabaseSet> holder = QuorelTest::OpenFixtureDatabase();
        ModulePtr module = LaidOutWith(other, holder.get());
        QVERIFY(module);
        QCOMPARE(module->m_project, &other);
        QCOMPARE(module->m_holder, holder.get());
    }

    void placedWhileItsObjectLives()
    {
        {
            const QuorelTest::CPlacedReportManager placed(QStringLiteral("QuorelPlugin"),
                                                          {QStringLiteral("form1.png")});
            QVERIFY(placed.Placed());
            QVERIFY(QFileInfo::exists(QuorelTest::TestModules() + QStringLiteral("/QuorelPlugin/form1.png")));
        }
        QVERIFY(!QFileInfo::exists(QuorelTest::TestModules()));
        {
            const QuorelTest::CPlacedReportManager failed(QStringLiteral("QuorelPlugin"),
                                                          {QStringLiteral("form2.png")});
            QVERIFY(!failed.Placed());
        }
        QVERIFY(!QFileInfo::exists(QuorelTest::TestModules()));
    }

    // A database that cannot be opened does not leave the test waiting on
    // the box that says so: the box is answered, its text logged, and no
    // answer is left for the test's own boxes.
    void databaseThatCannotBeOpenedIsSaid()
    {
        QTemporaryDir dir;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SQLite")));
        const std::unique_ptr<CCommonDatabaseSet> missing =
            QuorelTest::OpenDatabaseSayingWhy(dir.filePath(QStringLiteral("QuorelCommonDatabase.sqlite")));
        QVERIFY(!missing->IsOpen());
        QCOMPARE(QuorelTest::PendingAnswers(), 0);

        const std::unique_ptr<CCommonDatabaseSet> fixture =
            QuorelTest::OpenDatabaseSayingWhy(QuorelTest::FixtureDatabasePath());
        QVERIFY(fixture->IsOpen());
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }
};

QTEST_MAIN(TestModuleFixture)
#include "tst_modulefixture.moc"
