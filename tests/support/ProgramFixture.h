#pragma once

// The test object of the tests of a user's path through the running
// program: the tab widget the module manager lays the pages out in and the
// program's own database, opened before the first test function, with the
// report manager placed beside the test program, where the plug-ins load it
// from, and removed again after the last. Before each test function the
// answered boxes are forgotten, after it no queued answer may be left and
// no modal dialog may have been unexpected. A test class declares
// initTestCase, cleanupTestCase, init or cleanup of its own where it needs
// more, and calls these from it.

#include "ProgramTest.h"

#include <QObject>
#include <QTabWidget>

#include <memory>

namespace QuorelTest
{

class CProgramTest : public QObject
{
    Q_OBJECT

public:
    // The program's plug-in fileName (of that module type and name, one
    // page) and a project settings plug-in under a module manager over this
    // test's tab widget and database, as OpenThroughModuleManager: whether
    // all of it was checked well.
    bool OpenProgramModule(const QTemporaryDir& dir, const QString& fileName, int type, const QString& name,
                           CProgramModule& program, const QString& projectPluginDir = ProgramModules(),
                           const QString& projectPluginName = QStringLiteral("QuorelProjectManager.so"));

    QTabWidget m_tabs;
    std::unique_ptr<CCommonDatabaseSet> m_holder;

protected slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
};

} // namespace QuorelTest
