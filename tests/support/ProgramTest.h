#pragma once

// What the tests of a user's path through the running program share: the
// program's own database, and the module manager loading the plug-in under
// test and the project settings plug-in from a plug-in folder, as the
// program loads them. The test links the module manager; ProgramFixture.h
// is the test object of such tests.

#include "CommonDatabaseSet.h"
#include "FixtureDatabase.h"
#include "IQuorelModuleManager.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "ModulesFolder.h"
#include "PluginFolder.h"
#include "QuorelModuleManager.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace QuorelTest
{

// The path needs the program's project settings plug-in; without it the
// test is skipped.
inline bool ProjectManagerBuilt()
{
    return QFile::exists(ProgramModules() + QStringLiteral("/QuorelProjectManager.so"));
}

// A widget by its object name below parent; a missing one is named in the
// test's output.
template <class T>
T* Child(QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qWarning("no widget %s", name);
    return child;
}

// What a project file's bytes hold of the element of that name, from its
// start tag through its end tag; empty when they lack it.
inline QByteArray ModuleElement(const QByteArray& bytes, const char* element)
{
    const QByteArray start = QByteArray("<") + element;
    const QByteArray end = QByteArray("</") + element + '>';
    int from = bytes.indexOf(start);
    // Not the start of an element whose name only begins alike.
    while (from >= 0 && from + start.size() < bytes.size()
           && !QByteArray(" \t\r\n/>").contains(bytes.at(from + start.size())))
        from = bytes.indexOf(start, from + 1);
    const int to = from >= 0 ? bytes.indexOf(end, from) : -1;
    return to > from ? bytes.mid(from, to + end.size() - from) : QByteArray();
}

// The module manager over a Modules folder made in dir, holding the
// program's plug-in fileName and a project settings plug-in (the program's
// unless told), with the project settings module loaded.
inline void OpenProgramModules(const QTemporaryDir& dir, const QString& fileName, QTabWidget* tabs,
                               CCommonDatabaseSet* holder, QuorelInterfaces::IQuorelModuleManager*& manager,
                               const QString& projectPluginDir = ProgramModules(),
                               const QString& projectPluginName = QStringLiteral("QuorelProjectManager.so"))
{
    QVERIFY(dir.isValid());
    const QString modules = MakePluginFolder(dir, ProgramModules() + QLatin1Char('/') + fileName, fileName,
                                             projectPluginDir, projectPluginName);
    QVERIFY(!modules.isEmpty());
    manager = QuorelModuleManager::CreateModuleManager(tabs, holder, modules);
    QVERIFY(manager);
    QVERIFY(manager->GetModuleByType(QuorelInterfaces::ModuleProjectSettings));
}

// The module manager and what it loaded of the plug-in under test.
struct CProgramModule
{
    QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
    QuorelInterfaces::IQuorelAddonModule* module = nullptr;
    QWidget* page = nullptr; // the module's one page
};

// The module manager loads, as OpenProgramModules, the program's plug-in
// fileName (of that module type and name, one page) and a project settings
// plug-in, without a message.
inline void OpenThroughModuleManager(const QTemporaryDir& dir, const QString& fileName, int type, const QString& name,
                                     QTabWidget* tabs, CCommonDatabaseSet* holder, CProgramModule& program,
                                     const QString& projectPluginDir = ProgramModules(),
                                     const QString& projectPluginName = QStringLiteral("QuorelProjectManager.so"))
{
    OpenProgramModules(dir, fileName, tabs, holder, program.manager, projectPluginDir, projectPluginName);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(QuorelTest::AnsweredDialogs().isEmpty(),
             qPrintable(QuorelTest::AnsweredTexts().join(QLatin1Char('\n'))));
    program.module = program.manager->GetModuleByType(type);
    QVERIFY(program.module);
    QCOMPARE(program.module->GetName(), name);
    const std::vector<QuorelInterfaces::Layout*>* layouts = program.manager->GetModuleLayouts(name);
    QVERIFY(layouts && layouts->size() == 1);
    program.page = layouts->front()->page;
    QVERIFY(program.page);
}

} // namespace QuorelTest
