/*
 * Database opening and the test functions share one queue of modal answers, so opening ends by
 * clearing it, and each test function starts and ends with it empty.
 */
#include "ModuleTest.h"

#include "FixtureDatabase.h"

namespace QuorelTest
{

std::unique_ptr<CCommonDatabaseSet> OpenDatabaseSayingWhy(const QString& path)
{
    const QStringList before = AnsweredTexts();
    AnswerNextMessageBox(QMessageBox::Cancel, QStringLiteral("Не удалось открыть соединение с базой SQLite."));
    std::unique_ptr<CCommonDatabaseSet> holder(new CCommonDatabaseSet(path));
    // Answered texts accumulate: with two there before, mid(2) keeps just what this opening said.
    const QStringList said = AnsweredTexts().mid(before.size());
    // If no box appeared, the Cancel answer is still queued and would count as pending.
    ClearAnswers();
    for (const QString& text : said)
        qWarning("%s", qPrintable(text));
    return holder;
}

bool CModuleTest::OpenDatabase()
{
    m_holder = OpenDatabaseSayingWhy(m_database == LayoutDatabase::Program ? ProgramDatabasePath()
                                                                          : FixtureDatabasePath());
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
    // Shared modules may hold the report manager, so they are released before it is removed.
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
    // A failed check returns here, skipping the clearing below; init clears before the next
    // function.
    QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QuorelTest::ClearAnswers();
}

} // namespace QuorelTest
