#pragma once

// The program as the walks of the example projects run it: the main window
// at its size with the program's reference database (copied into an
// application folder of the run's own, so that runs side by side never share
// a file), and a module manager whose pages go into tabs of the main
// window's size.

#include "ApplicationFolder.h"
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
    std::unique_ptr<QuorelTest::CApplicationFolder> folder;
    std::unique_ptr<Quorel::CMainWindow> window;
    std::unique_ptr<QTabWidget> tabs;
    ManagerPtr manager;

    // Starts the program (a QVERIFY fails the test case when it cannot).
    void Start(const QSize& size)
    {
        folder.reset(new QuorelTest::CApplicationFolder);
        QString why;
        QVERIFY2(folder->LayOut(&why), qPrintable(why));
        window.reset(new Quorel::CMainWindow);
        QVERIFY(window->IsReady());
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        tabs.reset(new QTabWidget);
        tabs->resize(window->m_pTabWidget->size());
        manager.reset(QuorelModuleManager::CreateModuleManager(
            tabs.get(), window->GetDatabaseHolder(), folder->Modules()));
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
        folder.reset();
    }
};

} // namespace QuorelPluginTest
