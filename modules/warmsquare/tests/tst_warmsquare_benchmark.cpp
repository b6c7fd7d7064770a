// One full recalculation: 1000 steps of the transfer layer without a match
// (target 45.5 °C), as the page's worker runs it. Measured only.

#include "WS_Recalculation.h"
#include "WarmSquareTestData.h"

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
};

QTEST_GUILESS_MAIN(TestWarmSquareBenchmark)
#include "tst_warmsquare_benchmark.moc"
