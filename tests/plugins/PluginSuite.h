// The plug-in suites' common test object: the fixture database, the report
// manager and the module manager over the application's Modules folder.

#pragma once

#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "PluginFixture.h"
#include "QuorelModuleManager.h"
#include "QuorelReportManager.h"
#include "ReportSettings.h"

#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

namespace QuorelPluginTest
{

// What the plug-in suites share: a copy of the fixture database, the report
// manager the modules load, and the module manager over the application's
// Modules folder with the modules' pages in a tab widget, as the main window
// holds them; the new project every module writes.
class CPluginSuite
{
public:
    QTemporaryDir dir;
    std::unique_ptr<CCommonDatabaseSet> holder;
    std::unique_ptr<QTabWidget> tabs;
    ManagerPtr manager;
    QByteArray newProject;
    QByteArray startProject;
    QMap<unsigned int, QString> files; // the library's name of each module type

    QString Path(const QString& name) const { return dir.filePath(name); }

    QuorelInterfaces::IQuorelAddonModule* Module(unsigned int type) const { return manager->GetModuleByType(type); }

    // Call from initTestCase; fails the test case where a step fails.
    void SetUp(const QString& fixtureDatabase)
    {
        const QString database = Path(QStringLiteral("QuorelCommonDatabase.sqlite"));
        QVERIFY(QFile::copy(fixtureDatabase, database));
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        holder.reset(new CCommonDatabaseSet(database));
        QVERIFY(holder->IsOpen());

        // The modules look for the report manager and their pictures in the
        // program's Modules folder: the test's own folder is the program's
        // folder, with the built program's Modules linked in (nothing is
        // written beside the test program, which runs side by side with
        // other copies of itself).
        const QString installed = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules");
        QVERIFY2(QFile::exists(installed + QStringLiteral("/QuorelReportManager.so")),
                 qPrintable(QStringLiteral("no report manager in %1 (QUOREL_APP_DIR names the built program's "
                                           "folder)").arg(installed)));
        const QString here = Path(QStringLiteral("Modules"));
        QVERIFY2(QFile::link(installed, here), qPrintable(here));
        QuorelAuxiliary::SetApplicationDir(dir.path());
        m_ownFolder = true;

        // The modules' report manager: the process-wide one of the library
        // they load. Workbooks are saved beside the project.
        m_reportLibrary.setFileName(here + QStringLiteral("/QuorelReportManager.so"));
        auto create = reinterpret_cast<CreateReportManagerFunc>(m_reportLibrary.resolve("CreateReportManager"));
        QVERIFY2(create, qPrintable(m_reportLibrary.errorString()));
        reports = static_cast<QuorelReportManager::CQuorelReportManager*>(create());
        QVERIFY(reports);
        reports->AddRef();
        qApp->setProperty(QuorelInterfaces::ProjectPathProperty, Path(QStringLiteral("Проект.xml")));

        tabs.reset(new QTabWidget);
        tabs->resize(1280, 800);
        QuorelTest::ClearAnswers();
        manager.reset(QuorelModuleManager::CreateModuleManager(tabs.get(), holder.get(), installed));
        QVERIFY(manager);
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        QVERIFY(manager->GetModules()->size() >= 2);
        for (const auto& key : *manager->GetModules())
            files.insert(key.type, QFileInfo(key.path).completeBaseName());
        tabs->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabs.get()));

        // What the modules hold as the program starts, before any project.
        const QString start = Path(QStringLiteral("start.xml"));
        QVERIFY(manager->SaveProject(start));
        startProject = ReadAll(start);

        manager->NewProject();
        const QString path = Path(QStringLiteral("new.xml"));
        QVERIFY(manager->SaveProject(path));
        newProject = ReadAll(path);
        QVERIFY(!newProject.isEmpty());
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
    }

    // Call from cleanupTestCase.
    void TearDown()
    {
        if (tabs)
            tabs->clear();
        manager.reset();
        tabs.reset();
        if (reports)
            reports->Release();
        reports = nullptr;
        holder.reset();
        if (m_ownFolder)
            QuorelAuxiliary::SetApplicationDir(QString());
        m_ownFolder = false;
    }

    // A row per module the manager found, named after its library.
    void AddModuleRows() const
    {
        QTest::addColumn<unsigned int>("type");
        for (const auto& key : *manager->GetModules())
            QTest::newRow(qPrintable(QFileInfo(key.path).completeBaseName())) << key.type;
    }

    QuorelReportManager::CQuorelReportManager* reports = nullptr;

private:
    bool m_ownFolder = false;
    QLibrary m_reportLibrary;
};

} // namespace QuorelPluginTest
