#include "ModuleTest.h"

#include "FixtureDatabase.h"

namespace QuorelTest
{

bool CModuleTest::OpenDatabase()
{
    m_holder = m_database == LayoutDatabase::Program ? OpenProgramDatabase() : OpenFixtureDatabase();
    return m_holder->IsOpen();
}

void CModuleTest::initTestCase()
{
    if (m_database != LayoutDatabase::None)
        QVERIFY(OpenDatabase());
    if (m_place == LayoutPlace::BesideReportManager)
        QVERIFY(PlaceReportManager());
}

void CModuleTest::cleanupTestCase()
{
    ReleaseShared();
    if (m_place == LayoutPlace::BesideReportManager)
        RemoveReportManager();
}

void CModuleTest::init()
{
    QuorelTest::ClearAnswers();
}

void CModuleTest::cleanup()
{
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QuorelTest::ClearAnswers();
}

} // namespace QuorelTest
