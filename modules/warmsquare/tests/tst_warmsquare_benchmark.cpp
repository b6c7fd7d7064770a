// One full recalculation: 1000 steps of the transfer layer without a match
// (target 45.5 °C), as the page's worker runs it, and the same through the
// runner (worker thread, progress window, every step shown on the page).
// Measured only.

#include "CRecalculationRunner.h"
#include "CTab_02.h"
#include "WS_Recalculation.h"
#include "WS_TestModule.h"
#include "CommonDatabaseSet.h"
#include "ProjectData.h"
#include "WarmSquareTestData.h"

#include <QTabWidget>
#include <QtTest>

using namespace QuorelWarmSquare;

class TestWarmSquareBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void fullRecalculation()
    {
        CSquareData area =
            BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, true);
        QCOMPARE(CalculateSnowMelt(area, 0.5, 0.1), ESnowMeltStatus::Ok);
        const std::atomic<bool> stop(false);
        CRecalculationOutcome outcome;
        QBENCHMARK
        {
            CSquareData work = area;
            outcome = Recalculate(work, 2, 45.5, stop);
        }
        QCOMPARE(outcome.end, ERecalculationEnd::IterationLimit);
        QCOMPARE(outcome.iterations, 1000);
    }

    void fullRecalculationOnThePage()
    {
        QTabWidget tabs;
        QuorelInterfaces::ProjectData project;
        CCommonDatabaseSet holder(QStringLiteral(QUOREL_FIXTURE_DATABASE));
        ModulePtr module = LaidModule(&tabs, &project, &holder);
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        CSquareData area =
            BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, true);
        QCOMPARE(CalculateSnowMelt(area, 0.5, 0.1), ESnowMeltStatus::Ok);
        std::atomic<bool> stop(false);
        CRecalculationOutcome outcome;
        QBENCHMARK_ONCE
        {
            CSquareData work = area;
            outcome = page->GetRecalculationRunner()->Run(work, 2, 45.5, stop, QStringLiteral("benchmark"),
                                                          [page](const CRecalculationStep&) { page->ShowResults(); });
        }
        QCOMPARE(outcome.end, ERecalculationEnd::IterationLimit);
        QCOMPARE(outcome.iterations, 1000);
    }
};

QTEST_MAIN(TestWarmSquareBenchmark)
#include "tst_warmsquare_benchmark.moc"
