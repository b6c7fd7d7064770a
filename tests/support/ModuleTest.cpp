#include "ModuleTest.h"

namespace QuorelTest
{

bool CModuleTest::OpenDatabase()
{
    m_holder.reset(new CCommonDatabaseSet(QStringLiteral(QUOREL_FIXTURE_DATABASE)));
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
