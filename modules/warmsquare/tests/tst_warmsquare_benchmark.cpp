// One full recalculation: 1000 steps of the transfer layer without a match
// (target 45.5 °C). The program's way: the step-2 page's "Пересчитать" with
// its worker thread, progress window and the page's fields showing the
// latest step; the anchor: the search alone, as the worker runs it.
// Measured only.

#include "BenchReport.h"
#include "CRecalculationRunner.h"
#include "CTab_02.h"
#include "ModalAnswerer.h"
#include "WS_Recalculation.h"
#include "WS_TestModule.h"
#include "WarmSquareTestData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace QuorelWarmSquare;

// Laid out on the fixture database without the report manager, its box
// kept among the answered.
class TestWarmSquareBenchmark : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquareBenchmark() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManager) {}

private slots:
    void fullRecalculation()
    {
        CSquareData area =
            BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, true);
        QCOMPARE(CalculateSnowMelt(area, 0.5, 0.1), ESnowMeltStatus::Ok);

        // The anchor: the search alone.
        const std::atomic<bool> stop(false);
        CRecalculationOutcome outcome;
        const int runs = QuorelTest::BenchRuns(15, 3);
        const std::vector<double> anchor = QuorelTest::BenchSamples(runs, [&] {
            CSquareData work = area;
            outcome = Recalculate(work, 2, 45.5, stop);
        });
        QCOMPARE(outcome.end, ERecalculationEnd::IterationLimit);
        QCOMPARE(outcome.iterations, 1000);

        // The program: the page's button, the search to its limit, the
        // limit's message answered.
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        QLineEdit* target = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_24"));
        QPushButton* recalculate = page->findChild<QPushButton*>(QStringLiteral("m_pCalculateBtn_2"));
        QVERIFY(target && recalculate);
        int shown = 0;
        connect(page->GetRecalculationRunner(), &CRecalculationRunner::StepShown, this, [&shown] { ++shown; });
        const std::vector<double> program = QuorelTest::BenchSamples(runs, [&] {
            module->GetData() = area;
            page->LoadPage();
            target->setText(QStringLiteral("45.5"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось найти решение обратной задачи! Превышен лимит"));
            recalculate->click();
        });
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Не удалось найти решение обратной задачи! Превышен лимит итераций в 1000 шт.!"));
        QVERIFY(std::fabs(module->GetData().CalcSnowLevelShowMove - 0.1) < 1e-9);
        QVERIFY(shown >= runs); // at least the last step of every run
        QuorelTest::ReportBench(QStringLiteral("snow-melting recalculation, 1000 steps, through the page"), program,
                                anchor);
    }
};

QTEST_MAIN(TestWarmSquareBenchmark)
#include "tst_warmsquare_benchmark.moc"
