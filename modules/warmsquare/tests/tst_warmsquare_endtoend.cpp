// The user's path through the snow-melting plug-in, headless: a new project,
// an open area on the ground with a fence scheme and layers on step 1, the
// climate of the project's settlement, the heat balance and a recalculation
// stopped from its progress window on step 2, loops and a collector on step
// 3, both reports as PDF through the real report manager, then save, reopen
// and a second save byte for byte the first.

#include "FieldKeys.h"
#include "CQuorelWarmSquare.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "CRecalculationRunner.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "LayerDialog.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "WS_TestModule.h"
#include "ProjectData.h"
#include "ProjectFileText.h"
#include "ReportTestSupport.h"
#include "RecordingReportManager.h"
#include "WS_Calculation.h"
#include "ui_SL_CLoopsPage.h"
#include "ui_WS_CTab01.h"

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

using namespace QuorelWarmSquare;
using QuorelCoolantDatabase::CLoopData;

namespace
{

// The layer picker: the material it offers first, with this conductivity
// and thickness.
std::function<void(QDialog*)> Pick(const QString& lambda, const QString& thickness)
{
    return [lambda, thickness](QDialog* picker) {
        picker->findChild<QLineEdit*>(QStringLiteral("m_pK"))->setText(lambda);
        picker->findChild<QLineEdit*>(QStringLiteral("m_pThickness"))->setText(thickness);
        QMetaObject::invokeMethod(picker, "slotClickedBtnOk");
        if (picker->isVisible())
            picker->reject();
    };
}

// The loop dialog: a loop of that length on that collector and diameter.
std::function<void(QDialog*)> LoopOf(double length, int collector, int diameter)
{
    return [length, collector, diameter](QDialog* d) {
        d->findChild<QObject*>(QStringLiteral("collectorN"))->setProperty("value", collector);
        QuorelTest::LeaveField(d->findChild<QWidget*>(QStringLiteral("collectorN")));
        d->findChild<QObject*>(QStringLiteral("loopLength"))->setProperty("value", length);
        QuorelTest::LeaveField(d->findChild<QWidget*>(QStringLiteral("loopLength")));
        d->findChild<QObject*>(QStringLiteral("collectorDiam"))->setProperty("value", diameter);
        QuorelTest::LeaveField(d->findChild<QWidget*>(QStringLiteral("collectorDiam")));
        QMetaObject::invokeMethod(d, "slotCalculateClicked");
        QMetaObject::invokeMethod(d, "slotClickedOk");
        if (d->isVisible())
            d->reject();
    };
}

void Type(QLineEdit* box, const QString& text)
{
    QuorelTest::TypeOverAndLeave(box, text);
}

void Choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        qFatal("no item %s", qPrintable(text));
    combo->setCurrentIndex(index);
}

} // namespace

// Laid out on the fixture database beside the report manager.
class TestWarmSquareEndToEnd : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquareEndToEnd() : CModuleFixture(QuorelTest::LayoutPlace::BesideReportManager) {}

private slots:
    void userPath()
    {
        // The application directory as the program has it: the report
        // manager and the module's pictures under Modules.
        const QString plugin = QStringLiteral("QuorelWarmSquare");
        QVERIFY(QuorelTest::PlaceReportManager(
            plugin, QDir(QuorelTest::ProgramModules() + QLatin1Char('/') + plugin).entryList(QDir::Files)));

        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(module->GetReportManager());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

        // New project, step 1: the climate of Санкт-Петербург.
        module->ResetData();
        CTab_01* step1 = module->GetTab1();
        step1->done(1);
        const CSquareData& d = module->GetData();
        QCOMPARE(d.settlement, m_project.settlementName);
        QCOMPARE(d.IntensitySnowFall, 0.02);
        QVERIFY(d.SnowMoveEnabled);

        // An open area on the ground, 10 x 12 m, one long fence of 1.5 m.
        Ui::WS_CTab01* form = step1->Form();
        Choose(form->m_pSquareTypeCmb, QStringLiteral("По грунту"));
        Choose(form->m_pSquareSchemaCmb, QStringLiteral("Одно длинное ограждение"));
        Type(form->lineEdit_14, QStringLiteral("10"));
        Type(form->lineEdit_15, QStringLiteral("12"));
        Type(form->lineEdit_16, QStringLiteral("1,5"));
        Choose(form->m_pPipeMaterialCmb, QStringLiteral("PE-Xa 20x2.0"));
        Type(form->lineEdit_20, QStringLiteral("15"));
        Choose(form->m_pCoolantTypeCmb, QStringLiteral("Вода"));
        QCOMPARE(d.SquareSquare, 120.0);
        QCOMPARE(d.Scheme.SquareSchemaID, 3u);
        QCOMPARE(d.SquareHeight, 1.5);
        QCOMPARE(d.PipeDiamInside, 16.0);
        QVERIFY(!form->label_27->pixmap(Qt::ReturnByValue).isNull()); // the scheme's sketch
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), Pick(QStringLiteral("1.86"), QStringLiteral("8")));
        step1->OnBnClickedBtnOAdd();
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), Pick(QStringLiteral("0.93"), QStringLiteral("3")));
        step1->OnBnClickedBtnOAdd();
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), Pick(QStringLiteral("0.04"), QStringLiteral("10")));
        step1->OnBnClickedBtnUAdd();
        step1->done(0);
        QCOMPARE(d.LayersOver.size(), std::size_t(2));
        QCOMPARE(d.LayersUnder.size(), std::size_t(1));

        // Step 2: the heat balance over the layers of step 1, the coolant row
        // at the accepted temperature.
        CSquareData& area = module->GetData();
        CTab_02* step2 = module->GetTab2();
        step2->done(1);
        step2->OnBnClickedCalculateBtn();
        QVERIFY2(QuorelTest::AnsweredDialogs().size() == 3, "a refusal was shown"); // the three pickers only
        QVERIFY(std::fabs(area.LayerResistanceUnder - 0.1 / 0.04) < 1e-9);
        QVERIFY(std::fabs(area.LayerResistanceOver - (0.08 / 1.86 + 0.03 / 0.93)) < 1e-9);
        QVERIFY(area.Results.Q_pog > 0.0 && std::isfinite(area.Results.Q_pog));
        QCOMPARE(area.Results.Temp_prin, std::ceil(area.Results.Temp_tn));
        QVERIFY(area.CoolantParams.RO > 900.0);
        const double calculated = area.Results.Temp_prin;

        // The recalculation towards a lower coolant temperature, stopped from
        // its progress window after the second step.
        CRecalculationRunner* runner = step2->GetRecalculationRunner();
        int steps = 0;
        std::atomic<bool> released{false};
        // The worker waits at the second step until the stop is asked for.
        runner->SetStepObserver([&released](int step) {
            while (step == 2 && !released.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        connect(runner, &CRecalculationRunner::StepShown, this, [&](int step) {
            steps = step;
            if (step == 2)
            {
                runner->GetProgressWindow()->GetStopButton()->click();
                released = true;
            }
        });
        QLineEdit* target = step2->findChild<QLineEdit*>(QStringLiteral("lineEdit_24"));
        QuorelTest::TypeOverAndLeave(target, QString::number(calculated - 10.0));
        step2->findChild<QPushButton*>(QStringLiteral("m_pCalculateBtn_2"))->click();
        runner->SetStepObserver(nullptr);
        QCOMPARE(steps, 2);
        QVERIFY(!runner->IsRunning());
        QVERIFY(area.Results.Temp_prin < calculated);
        QVERIFY(std::isfinite(area.Results.Q_pog) && area.Results.Q_pog > 0.0);
        step2->done(0);

        // Step 3: the net pipe length from the area, two loops on collector 1.
        CTab_03* step3 = module->GetTab3();
        step3->done(1);
        // 120 m2 at a 15 cm pitch, 120 / 0.15 = 800 m: shown, and used by the
        // loops, not stored.
        QCOMPARE(step3->Form()->m_pCommonPipeLength->text(), QStringLiteral("800"));
        QCOMPARE(d.PipeLengthCommon, 0.0);
        QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллекторы"), LoopOf(60.0, 1, 25));
        step3->OnBnClickedBtnLoopAdd();
        QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллекторы"), LoopOf(80.0, 1, 25));
        step3->OnBnClickedBtnLoopAdd();
        QCOMPARE(d.Loops.size(), std::size_t(2));
        QTableWidget* collectors = step3->Form()->m_pCollectorsTable;
        QCOMPARE(collectors->rowCount(), 6);
        QCOMPARE(collectors->item(2, 0)->text(), QStringLiteral("ИТОГО"));
        QCOMPARE(collectors->item(5, 0)->text(), QStringLiteral("ВСЕГО"));
        QVERIFY(!collectors->item(2, 6)->text().isEmpty()); // the collector's velocity
        const CLoopData first = *d.Loops.begin();
        QVERIFY(std::fabs(first.LoopHeatLoad - 60.0 * area.Results.Q_pog) < 1e-6 * first.LoopHeatLoad);
        step3->done(0);

        // Both reports as PDF.
        QTemporaryDir dir;
        const QString heat = dir.filePath(QStringLiteral("обогрев.pdf"));
        QuorelTest::AnswerNextFileDialog(heat, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        step2->OnBnClickedBtnReportPDF();
        const QString hydraulic = dir.filePath(QStringLiteral("гидравлика.pdf"));
        QuorelTest::AnswerNextFileDialog(hydraulic, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        step3->OnBnClickedBtnReportPDF();
        QVERIFY(QFileInfo(heat).size() > 0);
        QVERIFY(QFileInfo(hydraulic).size() > 0);
        if (QuorelTest::HaveTool(QStringLiteral("pdftotext")))
        {
            QVERIFY(QuorelTest::PdfPageText(heat, 1).contains(m_project.settlementName));
            QVERIFY(QuorelTest::PdfPageText(hydraulic, 1).contains(QStringLiteral("Гидравлический расчёт")));
        }

        // Save, reopen unchanged, a second save byte for byte the first.
        const QString path = dir.filePath(QStringLiteral("площадка.xml"));
        const QString again = dir.filePath(QStringLiteral("снова.xml"));
        QVERIFY(SaveProject(*module, path));
        QVERIFY(!module->IsModified());
        ModulePtr reopened = LaidOut();
        QVERIFY(reopened);
        QVERIFY(OpenProject(*reopened, path));
        QVERIFY(!reopened->IsModified());
        const CSquareData& back = reopened->GetData();
        QCOMPARE(back.Loops.size(), std::size_t(2));
        QCOMPARE(back.LayersOver.size(), std::size_t(2));
        QCOMPARE(back.Results.Temp_prin, d.Results.Temp_prin);
        QCOMPARE(back.Scheme.SquareSchemaID, 3u);
        QCOMPARE(reopened->GetTab1()->LayerUnderTable()->rowCount(), 1);
        QVERIFY(SaveProject(*reopened, again));

        // Opening each step, printing both reports as PDF and the heat
        // report as a workbook change nothing: not modified, and a save
        // writes the same bytes.
        for (QDialog* page :
             std::initializer_list<QDialog*>{reopened->GetTab1(), reopened->GetTab2(), reopened->GetTab3()})
        {
            page->done(1);
            page->done(0);
        }
        QVERIFY(!reopened->IsModified());
        QuorelTest::AnswerNextFileDialog(dir.filePath(QStringLiteral("снова обогрев.pdf")), QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        reopened->GetTab2()->OnBnClickedBtnReportPDF();
        QuorelTest::AnswerNextFileDialog(dir.filePath(QStringLiteral("снова гидравлика.pdf")), QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        reopened->GetTab3()->OnBnClickedBtnReportPDF();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
        reopened->GetTab2()->OnBnClickedBtnReportExcel();
        const QString shown = QUOREL_ANSWERED_TEXT(-1);
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(/[^\\n]+\\.xlsx)")).match(shown);
        QVERIFY2(match.hasMatch(), qPrintable(shown));
        QVERIFY(QFileInfo(match.captured(1)).size() > 0);
        QFile::remove(match.captured(1)); // the next run is not asked to replace it
        QVERIFY(!reopened->IsModified());
        QVERIFY(SaveProject(*reopened, again));
        const QList<QByteArray> a = ReadAll(path).split('\n');
        const QList<QByteArray> b = ReadAll(again).split('\n');
        for (int i = 0; i < qMin(a.size(), b.size()); ++i)
            QCOMPARE(b.at(i), a.at(i));
        QCOMPARE(ReadAll(again), ReadAll(path));

        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }
};

QTEST_MAIN(TestWarmSquareEndToEnd)
#include "tst_warmsquare_endtoend.moc"
