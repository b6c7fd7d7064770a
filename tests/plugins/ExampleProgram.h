#pragma once

// The program as the walks of the example projects run it: the main window
// at its size with the program's reference database (copied beside the test
// program, which runs from its own folder laid out as an application
// folder), and a module manager whose pages go into tabs of the main
// window's size.

#include "MainWindow.h"
#include "PluginFixture.h"
#include "QuorelModuleManager.h"
#include "WindowWalk.h"

#include <QFile>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace QuorelPluginTest
{

struct CExampleProgram
{
    std::unique_ptr<Quorel::CMainWindow> window;
    std::unique_ptr<QTabWidget> tabs;
    ManagerPtr manager;

    // Starts the program (a QVERIFY fails the test case when it cannot).
    void Start(const QSize& size)
    {
        const QString database = QCoreApplication::applicationDirPath() + QStringLiteral("/QuorelCommonDatabase.sqlite");
        const QString original = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite");
        if (QFile::exists(original))
        {
            QFile::remove(database);
            QVERIFY(QFile::copy(original, database));
            QFile::setPermissions(database, QFile::permissions(database) | QFile::WriteOwner);
        }
        window.reset(new Quorel::CMainWindow);
        QVERIFY(window->IsReady());
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        tabs.reset(new QTabWidget);
        tabs->resize(window->m_pTabWidget->size());
        manager.reset(QuorelModuleManager::CreateModuleManager(
            tabs.get(), window->GetDatabaseHolder(), QCoreApplication::applicationDirPath() + QStringLiteral("/Modules")));
        QVERIFY(manager);
        QVERIFY(manager->GetModules()->size() >= 2);
    }

    void Stop()
    {
        if (tabs)
            tabs->clear();
        manager.reset();
        tabs.reset();
        window.reset();
    }
};

} // namespace QuorelPluginTest
