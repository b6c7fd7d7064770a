// The step-2 page of the snow-melting module driven headless: the heat
// balance from the record's layers with the coolant row of the fixture
// database, refusals, the loop question, the accepted coolant temperature,
// the target after a project is opened or reset, the recalculation through
// the page (found, limit, stopped from its progress window while the rest of
// the program is blocked) and the report buttons without a report manager.

#include "FieldKeys.h"
#include "CQuorelWarmSquare.h"
#include "CRecalculationRunner.h"
#include "CTab_02.h"
#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "WS_TestModule.h"
#include "ProjectData.h"
#include "WarmSquareTestData.h"

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

using namespace QuorelWarmSquare;

namespace
{

QuorelMaterialDatabase::CLayerData Layer(unsigned int id, double thickness, double lambda)
{
    QuorelMaterialDatabase::CLayerData layer;
    layer.LayerMaterialID = id;
    layer.LayerMaterial = QStringLiteral("БЕТОНЫ: Бетон");
    layer.Thickness = thickness;
    layer.Lambda = lambda;
    return layer;
}

// The ground area of the calculation tests with its layers in the record:
// under the pipes 30 cm at 1.2 and 10 cm at 0.5 W/(m K) (0.25 + 0.2 + ...
// = 0.5 m2 K/W with 2 cm at 0.4: 0.05), over them 5 cm at 0.5 (0.1).
// Water is the coolant.
// Types text into a field and ends the edit, as leaving the field does.
void Put(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    QuorelTest::LeaveField(edit);
}

CSquareData GroundRecord()
{
    CSquareData d = BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, true);
    d.LayersUnder.insert(Layer(0, 30.0, 1.2));
    d.LayersUnder.insert(Layer(1, 10.0, 0.5));
    d.LayersUnder.insert(Layer(2, 2.0, 0.4));
    d.LayersOver.insert(Layer(0, 5.0, 0.5));
    d.CoolantType = QStringLiteral("Вода");
    return d;
}

QuorelCoolantDatabase::CLoopData OneLoop()
{
    return QuorelCoolantDatabase::CLoopData(1);
}

QPushButton* Button(CTab_02* page, const char* name)
{
    return page->findChild<QPushButton*>(QLatin1String(name));
}

QLineEdit* Field(CTab_02* page, const char* name)
{
    return page->findChild<QLineEdit*>(QLatin1String(name));
}

// A click as the window system delivers it, so a modal window blocks it.
void SystemClick(QWidget* widget)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

} // namespace

// Laid out on the fixture database; the report manager's box stays among
// the answered.
class TestWarmSquarePage : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquarePage() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManager) {}

private:
    ModulePtr Laid() { return LaidOut(); }

    // A module whose record holds the ground area, calculated on the page.
    ModulePtr Calculated()
    {
        ModulePtr module = Laid();
        if (!module)
            return module;
        module->GetData() = GroundRecord();
        module->GetTab2()->OnBnClickedCalculateBtn();
        return module;
    }

private slots:
    void form()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        QCOMPARE(page->windowTitle(), QStringLiteral("Шаг 2"));
        QCOMPARE(Button(page, "m_pCalculateBtn")->text(), QStringLiteral("Рассчитать"));
        QCOMPARE(Button(page, "m_pCalculateBtn_2")->text(), QStringLiteral("Пересчитать"));
        QCOMPARE(Button(page, "m_pStopCalculateBtn_2")->text(), QStringLiteral("Остановить \nрасчет"));
        QCOMPARE(Button(page, "m_pReportBtn")->text(), QStringLiteral("Бланк..."));
        int fields = 0;
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        {
            ++fields;
            QCOMPARE(edit->isReadOnly(), edit->objectName() != QLatin1String("lineEdit_24"));
            if (edit->isReadOnly())
            {
                QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base), QColor(211, 211, 211));
                QCOMPARE(edit->palette().color(QPalette::Disabled, QPalette::Base), QColor(236, 233, 216));
            }
        }
        QCOMPARE(fields, 31);
    }

    // Layers 0.3 / 1.2 + 0.1 / 0.5 + 0.02 / 0.4 = 0.25 + 0.2 + 0.05 = 0.5
    // under, 0.05 / 0.5 = 0.1 over: the values of the calculation table
    // (transfer governs, Temp_tn 56.126 -> 57). Water at 57 °C lies between
    // the rows 50 (4180.4, 988.21, 0.5531) and 60 (4184.1, 983.37, 0.474):
    // 0.7 of the way, C 4182.99, RO 984.822, VZK 0.49773.
    void calculation()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        const CSquareData& d = module->GetData();
        QCOMPARE(d.LayerResistanceUnder, 0.5);
        QVERIFY(std::fabs(d.LayerResistanceOver - 0.1) < 1e-12);
        QCOMPARE(d.Results.Temp_prin, 57.0);
        QCOMPARE(page->GetTempPrin(), 57.0);
        QCOMPARE(Field(page, "lineEdit_24")->text(), QStringLiteral("57"));
        QCOMPARE(Field(page, "lineEdit_23")->text(), QStringLiteral("56.126"));
        QCOMPARE(Field(page, "lineEdit_29")->text(), QStringLiteral("0.0054"));
        QCOMPARE(Field(page, "lineEdit_30")->text(), QStringLiteral("0.0024"));
        QCOMPARE(Field(page, "lineEdit_13")->text(), QStringLiteral("135.248"));
        QCOMPARE(Field(page, "lineEdit_14")->text(), QStringLiteral("442.636"));
        QCOMPARE(Field(page, "lineEdit_15")->text(), QStringLiteral("442.636"));
        // The efficiency 0.9528847294 in percent, as the unit beside it says.
        QCOMPARE(Field(page, "lineEdit_16")->text(), QStringLiteral("95.288"));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("label_40"))->text(), QStringLiteral("%"));
        QVERIFY(std::fabs(d.Results.Kpd - 0.9528847294) < 1e-9); // the record keeps the fraction
        QCOMPARE(Field(page, "lineEdit_22")->text(), QStringLiteral("2.64"));
        QCOMPARE(Field(page, "lineEdit_31")->text(), QStringLiteral("2.64"));
        QCOMPARE(Field(page, "lineEdit_25")->text(), QStringLiteral("449.869"));
        QCOMPARE(Field(page, "lineEdit_26")->text(), QStringLiteral("472.113"));
        QCOMPARE(Field(page, "lineEdit_28")->text(), QStringLiteral("70.817"));
        QCOMPARE(Field(page, "lineEdit_27")->text(), QStringLiteral("94422.64"));
        QCOMPARE(d.CoolantParams.T, 57);
        QVERIFY(std::fabs(d.CoolantParams.C - 4182.99) < 1e-9);
        QVERIFY(std::fabs(d.CoolantParams.RO - 984.822) < 1e-9);
        QVERIFY(std::fabs(d.CoolantParams.VZK - 0.49773) < 1e-9);
        QVERIFY(QuorelTest::AnsweredDialogs().size() == 1); // only the report-manager box of CreateLayout
    }

    void refusal()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        CSquareData area = GroundRecord();
        area.PipeStep = 0.0;
        area.Loops.insert(OneLoop());
        module->GetData() = area;
        QuorelTest::ExpectMessageBox(QStringLiteral("Невозможно произвести расчёт, т.к. не все входные данные "
                                                    "введены!"));
        module->GetTab2()->OnBnClickedCalculateBtn();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Невозможно произвести расчёт, т.к. не все входные данные введены!"));
        // The layer sums are taken; no result, no loop question.
        QCOMPARE(module->GetData().LayerResistanceUnder, 0.5);
        QCOMPARE(module->GetData().Results.Temp_prin, 0.0);
        QCOMPARE(module->GetData().Loops.size(), std::size_t(1));
    }

    void loopQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("loopsLeft");
        QTest::newRow("yes deletes the loops") << int(QMessageBox::Yes) << 0;
        QTest::newRow("no keeps them") << int(QMessageBox::No) << 1;
    }

    void loopQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, loopsLeft);
        ModulePtr module = Laid();
        QVERIFY(module);
        module->GetData() = GroundRecord();
        module->GetData().Loops.insert(OneLoop());
        QuorelTest::AnswerNextMessageBox(QMessageBox::StandardButton(answer), QStringLiteral("Удалить данные гидравлического расчета?"));
        module->GetTab2()->OnBnClickedCalculateBtn();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Удалить данные гидравлического расчета?"));
        QCOMPARE(int(module->GetData().Loops.size()), loopsLeft);
    }

    // 45,5 typed by keys over the target and ended by Tab: the target and
    // the coolant's properties follow only then (nothing is looked up on
    // the way, at 4 or 45), and the loop question comes once. Water at
    // 45.5: 0.55 between 40 (992.39) and 50 (988.21): RO 990.091. Text that
    // is no number is refused naming the field and quoting the text; the
    // target stays.
    void acceptedTemperature()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        module->GetData().Loops.insert(OneLoop());
        QLineEdit* edit = Field(page, "lineEdit_24");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("45,5"));
        QCOMPARE(page->GetTempPrin(), 57.0); // nothing taken while typing
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::No);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Удалить данные гидравлического расчета?"));
        QCOMPARE(page->GetTempPrin(), 45.5);
        QCOMPARE(module->GetData().CoolantParams.T, 45);
        QVERIFY(std::fabs(module->GetData().CoolantParams.RO - 990.091) < 1e-9);
        QCOMPARE(edit->text(), QStringLiteral("45.5"));
        // Finishing again without a change asks nothing.
        QuorelTest::LeaveField(edit);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);

        const QString refusal =
            QStringLiteral("«Принимаемая температура теплоносителя, °С»:\nЗначение \"сорок\" не является числом!");
        edit->setText(QStringLiteral("сорок"));
        QCOMPARE(page->GetTempPrin(), 45.5);
        QuorelTest::ExpectMessageBox(refusal);
        QuorelTest::LeaveField(edit);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), refusal);
        QCOMPARE(edit->text(), QStringLiteral("45.5"));
        QCOMPARE(page->GetTempPrin(), 45.5);
        QCOMPARE(module->GetData().CoolantParams.T, 45);
        QCOMPARE(module->GetData().Loops.size(), std::size_t(1));
        page->hide();
    }

    void refusedTarget_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("above the range") << "250"
                                         << "«Принимаемая температура теплоносителя, °С»:\nЗначение 250 вне "
                                            "допустимых пределов: от -100 до 200.";
        QTest::newRow("emptied") << "" << "«Принимаемая температура теплоносителя, °С»:\nЗначение не задано.";
    }

    // A target outside the coolant temperature's range, or none, is refused
    // when the edit is finished: the range is named, the target in force
    // comes back and stays, and neither the loops nor the module's changes
    // are touched.
    void refusedTarget()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        module->GetData().Loops.insert(OneLoop());
        QLineEdit* edit = Field(page, "lineEdit_24");
        QCOMPARE(edit->text(), QStringLiteral("57"));
        QuorelTest::ClearAnswers();
        const bool changed = module->HasChanges();
        edit->setText(typed);
        QuorelTest::ExpectMessageBox(said);
        QuorelTest::LeaveField(edit);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(edit->text(), QStringLiteral("57"));
        QCOMPARE(page->GetTempPrin(), 57.0);
        QCOMPARE(module->GetData().Loops.size(), std::size_t(1));
        QCOMPARE(module->HasChanges(), changed);
        // Typed afterwards, a target is taken again.
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::No);
        Put(edit, QStringLiteral("60"));
        QCOMPARE(page->GetTempPrin(), 60.0);
    }

    // An opened project and a reset both set the target with the field;
    // switching to the page shows the results without touching the target.
    void targetAfterOpenAndReset()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        QLineEdit* edit = Field(page, "lineEdit_24");
        Put(edit, QStringLiteral("50"));
        QCOMPARE(page->GetTempPrin(), 50.0);

        CSquareData stored = GroundRecord();
        // The project's settlement, as a record the page set up holds it
        // (an empty one beside a project naming one is refused on read).
        stored.settlement = m_project.settlementName;
        stored.Results.Temp_prin = 46.0;
        stored.Results.Temp_tn = 45.2;
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("root"));
        document.appendChild(root);
        QDomElement element = document.createElement(QStringLiteral("QuorelWarmSquare"));
        root.appendChild(element);
        WriteSquareData(document, element, stored);
        QVERIFY(module->LoadData(&document));
        QCOMPARE(edit->text(), QStringLiteral("46"));
        QCOMPARE(page->GetTempPrin(), 46.0);

        Put(edit, QStringLiteral("48"));
        page->OnActivated(QDialog::Accepted);
        QCOMPARE(edit->text(), QStringLiteral("46"));
        QCOMPARE(page->GetTempPrin(), 48.0);

        module->ResetData();
        QCOMPARE(edit->text(), QStringLiteral("0"));
        QCOMPARE(page->GetTempPrin(), 0.0);
    }

    // Transfer layer 0.0004 m/h gives Temp_prin 40 (square_reference.py,
    // ground_mode2_found_40).
    void recalculationFound()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        Put(Field(page, "lineEdit_24"), QStringLiteral("40"));
        Button(page, "m_pCalculateBtn_2")->click();
        const CSquareData& d = module->GetData();
        QCOMPARE(d.Results.Temp_prin, 40.0);
        QVERIFY(std::fabs(d.CalcSnowLevelShowMove - 0.0004) < 1e-12);
        QCOMPARE(d.CalcSnowLevelShowFall, 0.0054);
        QCOMPARE(Field(page, "lineEdit_30")->text(), QStringLiteral("0.0004"));
        QCOMPARE(Field(page, "lineEdit_14")->text(), QStringLiteral("318.691"));
        QCOMPARE(Field(page, "lineEdit_27")->text(), QStringLiteral("68590.255"));
        QCOMPARE(page->GetTempPrin(), 40.0);
        QVERIFY(!page->GetRecalculationRunner()->IsRunning());
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        // Straight away again: nothing to do, nothing asked.
        Button(page, "m_pCalculateBtn_2")->click();
        QCOMPARE(d.Results.Temp_prin, 40.0);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    }

    // 45.5 is never met: message 16 after the layer 0.1; the field shows the
    // last step (Temp_prin 122) and the target stays.
    void recalculationLimit()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        Field(page, "lineEdit_24")->setText(QStringLiteral("45.5"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось найти решение обратной задачи! Превышен лимит "
                                                    "итераций в 1000 шт.!"));
        Button(page, "m_pCalculateBtn_2")->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Не удалось найти решение обратной задачи! Превышен лимит итераций в 1000 шт.!"));
        QCOMPARE(module->GetData().Results.Temp_prin, 122.0);
        QVERIFY(std::fabs(module->GetData().CalcSnowLevelShowMove - 0.1) < 1e-12);
        QCOMPARE(Field(page, "lineEdit_24")->text(), QStringLiteral("122"));
        QCOMPARE(page->GetTempPrin(), 45.5);
    }

    // Inputs that give no answer: the search says so before its first step
    // and, having changed nothing, does not ask about the loops.
    void recalculationRefused()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        Put(Field(page, "lineEdit_24"), QStringLiteral("40")); // no loops yet: nothing asked
        module->GetData().Loops.insert(OneLoop());
        module->GetData().PipeStep = 0.0;
        QuorelTest::ExpectMessageBox(QStringLiteral("Невозможно произвести расчёт, т.к. не все входные данные "
                                                    "введены!"));
        Button(page, "m_pCalculateBtn_2")->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Невозможно произвести расчёт, т.к. не все входные данные введены!"));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
        QCOMPARE(module->GetData().Results.Temp_prin, 57.0);
        QCOMPARE(module->GetData().CalcSnowLevelShowMove, 0.0024);
        QCOMPARE(module->GetData().Loops.size(), std::size_t(1));
    }

    // The worker never waits for the screen: with a page that takes its
    // time to draw, the search still runs its 1000 steps, only some of them
    // are shown, and the last one shown is the step the search ended with.
    void recalculationShowsLatestStep()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        CSquareData area = module->GetData();
        std::atomic<bool> stop(false);
        QList<int> shown;
        const CRecalculationOutcome outcome = page->GetRecalculationRunner()->Run(
            area, 2, 45.5, stop, QStringLiteral("Пересчёт"), [&shown](const CRecalculationStep& step) {
                shown << step.iteration;
                std::this_thread::sleep_for(std::chrono::milliseconds(20)); // a slow screen
            });
        QCOMPARE(outcome.end, ERecalculationEnd::IterationLimit);
        QCOMPARE(outcome.iterations, 1000);
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.size() < 1000, qPrintable(QString::number(shown.size())));
        QCOMPARE(shown.last(), 1000);
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        QVERIFY(std::fabs(area.CalcSnowLevelShowMove - 0.1) < 1e-9);
    }

    // The step line of the progress window keeps its size, wide enough for
    // the longest line: showing a step lays nothing out again.
    void progressLineHasFixedSize()
    {
        CRecalculationProgress window(QStringLiteral("Пересчёт"), 45.5, nullptr);
        QLabel* line = window.findChild<QLabel*>(QStringLiteral("m_pStepLabel"));
        QVERIFY(line);
        QCOMPARE(line->minimumSize(), line->maximumSize());
        const QSize before = line->size();
        CRecalculationStep step;
        step.iteration = 1000;
        step.levelMove = 0.1;
        step.results.Temp_prin = -100.0;
        window.ShowStep(step, 2);
        QCOMPARE(line->size(), before);
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->maximumWidth());
    }

    // The search is stopped from its progress window after the fifth step
    // (the worker, which never waits for the screen, is held there until
    // the stop is asked for).
    // Meanwhile the progress window is the application-modal window: a click
    // on the page's buttons or on a command of the main window does not
    // arrive, the main window does not close, and a calculation asked for
    // directly is refused. The record then holds the fifth step (transfer
    // layer 0.0005: Q_ud 326.979 W/m2, Temp_tn 40.230 -> 41, Q_summ
    // 70074.180 W; square_reference.py, ground_mode2_stopped_5) and the loop
    // question still comes.
    void recalculationStopped()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        Put(Field(page, "lineEdit_24"), QStringLiteral("45.5")); // no loops yet: nothing asked
        module->GetData().Loops.insert(OneLoop());

        QMainWindow mainWindow;
        auto* openCommand = new QPushButton(QStringLiteral("Открыть"), &mainWindow);
        mainWindow.setCentralWidget(openCommand);
        int opened = 0;
        connect(openCommand, &QPushButton::clicked, [&opened] { ++opened; });
        mainWindow.show();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QVERIFY(QTest::qWaitForWindowExposed(page));
        SystemClick(openCommand);
        QCOMPARE(opened, 1); // a click arrives while nothing runs

        int pageClicks = 0;
        for (const char* name : {"m_pCalculateBtn", "m_pCalculateBtn_2"})
            connect(Button(page, name), &QPushButton::clicked, [&pageClicks] { ++pageClicks; });

        CRecalculationRunner* runner = page->GetRecalculationRunner();
        bool checked = false;
        bool closed = true;
        QString modalName;
        Qt::WindowModality modality = Qt::NonModal;
        double recordTempPrin = 0.0;
        std::atomic<bool> released{false};
        runner->SetStepObserver([&released](int step) {
            while (step == 5 && !released.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        connect(runner, &CRecalculationRunner::StepShown, this, [&](int step) {
            if (step != 5)
                return;
            struct CRelease
            {
                std::atomic<bool>& flag;
                ~CRelease() { flag = true; }
            } release{released};
            checked = true;
            QCOMPARE(Field(page, "lineEdit_30")->text(), QStringLiteral("0.0005"));
            if (QWidget* modal = QApplication::activeModalWidget())
            {
                modalName = modal->objectName();
                modality = modal->windowModality();
            }
            SystemClick(openCommand);
            SystemClick(Button(page, "m_pCalculateBtn"));
            SystemClick(Button(page, "m_pCalculateBtn_2"));
            closed = mainWindow.close();
            page->OnBnClickedCalculateBtn();
            recordTempPrin = module->GetData().Results.Temp_prin;
            runner->GetProgressWindow()->GetStopButton()->click();
        });
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Удалить данные гидравлического расчета?"));
        Button(page, "m_pCalculateBtn_2")->click();
        runner->SetStepObserver(nullptr);
        QCOMPARE(pageClicks, 1); // the click that started the search

        QVERIFY(checked);
        QCOMPARE(modalName, QStringLiteral("CRecalculationProgress"));
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(opened, 1);
        QVERIFY(!closed);
        QVERIFY(mainWindow.isVisible());
        QCOMPARE(recordTempPrin, 57.0); // the record is written when the search ends

        const CSquareData& d = module->GetData();
        QVERIFY(std::fabs(d.CalcSnowLevelShowMove - 0.0005) < 1e-12);
        QVERIFY(std::fabs(d.Results.Q_ud_perenos - 326.9788024) < 1e-6);
        QVERIFY(std::fabs(d.Results.Q_raschet - 326.9788024) < 1e-6);
        QVERIFY(std::fabs(d.Results.Temp_tn - 40.22986362) < 1e-7);
        QCOMPARE(d.Results.Temp_prin, 41.0);
        QVERIFY(std::fabs(d.Results.Q_summ - 70074.1801) < 1e-3);
        QCOMPARE(Field(page, "lineEdit_24")->text(), QStringLiteral("41"));
        QCOMPARE(page->GetTempPrin(), 45.5);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Удалить данные гидравлического расчета?"));
        QCOMPARE(d.Loops.size(), std::size_t(1));

        // Afterwards the program takes input and closes again.
        QVERIFY(!runner->IsRunning());
        QVERIFY(!runner->GetProgressWindow());
        SystemClick(openCommand);
        QCOMPARE(opened, 2);
        QVERIFY(mainWindow.close());
        page->hide();
    }

    // Without a report manager each report button says so and does nothing
    // else.
    void reportsWithoutManager()
    {
        ModulePtr module = Calculated();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        for (const char* name : {"m_pReportBtn", "m_pReportPDFBtn", "m_pReportExcelBtn"})
        {
            QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
            Button(page, name)->click();
            QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                     QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
        }
    }
};

QTEST_MAIN(TestWarmSquarePage)
#include "tst_warmsquare_page.moc"
