/*
 * Opens the database once per test class and lends it, with the tab widget, to each module manager
 * a test opens.
 */
#include "ProgramFixture.h"

#include "ReportTestSupport.h"

namespace QuorelTest
{

bool CProgramTest::OpenProgramModule(const QTemporaryDir& dir, const QString& fileName, int type,
                                     const QString& name, CProgramModule& program, const QString& projectPluginDir,
                                     const QString& projectPluginName)
{
    OpenThroughModuleManager(dir, fileName, type, name, &m_tabs, m_holder.get(), program, projectPluginDir,
                             projectPluginName);
    // A failed check inside the call only returns from that function, so the outcome is read from
    // QtTest; an earlier failure in the same test function also gives false.
    return !QTest::currentTestFailed();
}

void CProgramTest::initTestCase()
{
    m_holder = OpenDatabaseSayingWhy(ProgramDatabasePath());
    QVERIFY(m_holder->IsOpen());
    // The plug-ins load the report manager from beside the test program.
    QVERIFY(PlaceReportManager());
}

void CProgramTest::cleanupTestCase()
{
    RemoveReportManager();
}

void CProgramTest::init()
{
    ClearAnswers();
}

void CProgramTest::cleanup()
{
    QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    // A mismatch returns here, skipping the clearing below; init() then clears before the next
    // test function.
    QCOMPARE(PendingAnswers(), 0);
    ClearAnswers();
}

} // namespace QuorelTest
