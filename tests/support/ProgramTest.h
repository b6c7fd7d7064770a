#pragma once

// What the tests of a user's path through the running program share: the
// program's own database, and the module manager loading the plug-in under
// test and the project settings plug-in from a plug-in folder, as the
// program loads them. The test links the module manager.

#include "CommonDatabaseSet.h"
#include "IQuorelModuleManager.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "PluginFolder.h"
#include "QuorelModuleManager.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace QuorelTest
{

// The program's Modules folder.
inline QString ProgramModules()
{
    return qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules");
}

// The path needs the program's project settings plug-in; without it the
// test is skipped.
inline bool ProjectManagerBuilt()
{
    return QFile::exists(ProgramModules() + QStringLiteral("/QuorelProjectManager.so"));
}

// The reference database the running program opens.
inline std::unique_ptr<CCommonDatabaseSet> OpenProgramDatabase()
{
    return std::unique_ptr<CCommonDatabaseSet>(new CCommonDatabaseSet(
        qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite")));
}

// The module manager and what it loaded of the plug-in under test.
struct CProgramModule
{
    QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
    QuorelInterfaces::IQuorelAddonModule* module = nullptr;
    QWidget* page = nullptr; // the module's one page
};

// The module manager loads, from a Modules folder in dir, the program's
// plug-in fileName (of that module type and name, one page) and the project
// settings plug-in, without a message.
inline void OpenThroughModuleManager(const QTemporaryDir& dir, const QString& fileName, int type, const QString& name,
                                     QTabWidget* tabs, CCommonDatabaseSet* holder, CProgramModule& program)
{
    const QString modules =
        MakePluginFolder(dir, ProgramModules() + QLatin1Char('/') + fileName, fileName, ProgramModules(),
                         QStringLiteral("QuorelProjectManager.so"));
    QVERIFY(!modules.isEmpty());
    program.manager = QuorelModuleManager::CreateModuleManager(tabs, holder, modules);
    QVERIFY(program.manager);
    QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    program.module = program.manager->GetModuleByType(type);
    QVERIFY(program.module);
    const std::vector<QuorelInterfaces::Layout*>* layouts = program.manager->GetModuleLayouts(name);
    QVERIFY(layouts && layouts->size() == 1);
    program.page = layouts->front()->page;
}

} // namespace QuorelTest
