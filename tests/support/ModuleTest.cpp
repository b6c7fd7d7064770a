#include "ModuleTest.h"

#include "FixtureDatabase.h"

namespace QuorelTest
{

bool CModuleTest::OpenDatabase()
{
    m_holder = OpenFixtureDatabase();
    return m_holder->IsOpen();
}

void CModuleTest::initTestCase()
{
    if (m_database == LayoutDatabase::Fixture)
        QVERIFY(OpenDatabase());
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
