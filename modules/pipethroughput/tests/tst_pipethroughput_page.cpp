// The pipe-throughput page driven headless: its start state, the preset
// system-type logic, typed velocities, loading a project (a typed velocity
// and temperature difference stay as loaded) and the report buttons without
// a report manager.

#include "CQuorelPipeThroughput.h"
#include "CTab_01.h"
#include "ChoiceValue.h"
#include "HostileTranslator.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "TextFit.h"
#include "PT_Xml.h"
#include "ui_PT_CTab01.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelPipeThroughput;

namespace
{

const QString kColdWater = QStringLiteral("Водопровод холодной воды");
const QString kHotWater = QStringLiteral("Водопровод горячей воды");
const QString kHeating = QStringLiteral("Отопление жилых зданий на участках без регулировочной арматуры");
const QString kGreyStyle = QStringLiteral("background-color: rgb(240, 240, 240);");

QString Cell(const Ui_PT_CTab01* form, int row, int column)
{
    const QTableWidgetItem* item = form->pipeExposuresTable->item(row, column);
    return item ? item->text() : QString();
}

QStringList Column(const Ui_PT_CTab01* form, int column)
{
    QStringList texts;
    for (int row = 0; row < form->pipeExposuresTable->rowCount(); ++row)
        texts << Cell(form, row, column);
    return texts;
}

QString Project(const QString& velocity, const QString& delta, const QString& pipe, const QString& system,
                bool automatic)
{
    return QStringLiteral("<root><QuorelPipeThroughput><ProjectData><Velocity value=\"%1\"/><Delta value=\"%2\"/>"
                          "<PipeType value=\"%3\"/><SystemType value=\"%4\"/><AutoSystemType value=\"%5\"/>"
                          "</ProjectData></QuorelPipeThroughput></root>")
        .arg(velocity, delta, pipe, system, automatic ? QStringLiteral("1") : QStringLiteral("0"));
}

// Types into a number field as a user does and leaves it with Enter.
void Type(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

} // namespace

// One module laid out on the fixture database for every test function,
// without the report manager (its box forgotten), reset before each.
class TestPipeThroughputPage : public QuorelTest::CModuleFixture<CQuorelPipeThroughput>
{
    Q_OBJECT

public:
    TestPipeThroughputPage() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private:
    Ui_PT_CTab01* Form() const { return m_module->GetPage()->Form(); }

    bool Load(const QString& project) { return QuorelTest::LoadText(*m_module, project); }

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        LayOutShared();
    }

    void init()
    {
        CModuleTest::init();
        m_module->ResetData();
    }

    void startState()
    {
        Ui_PT_CTab01* form = Form();
        QCOMPARE(m_module->GetPage()->objectName(), QStringLiteral("PT_CTab01"));
        QCOMPARE(m_module->GetPage()->windowTitle(), QStringLiteral("Шаг 1"));
        QCOMPARE(form->pipeType->count(), 6);
        QCOMPARE(form->systemType->count(), 8);
        QCOMPARE(form->pipeType->currentText(), QStringLiteral("Металлополимерные PEX-AL-PEX"));
        QCOMPARE(form->systemType->currentText(), kColdWater);
        QVERIFY(form->systemTypeCheckBox->isChecked());
        QVERIFY(form->systemType->isEnabled());
        QCOMPARE(form->velocity->value(), 1.5);
        QVERIFY(form->velocity->isReadOnly());
        QCOMPARE(form->delta->value(), 0.0);
        QVERIFY(form->delta->isReadOnly());
        QCOMPARE(form->delta->styleSheet(), kGreyStyle);
        QCOMPARE(form->pipeExposuresTable->columnCount(), 5);
        QCOMPARE(form->pipeExposuresTable->horizontalHeaderItem(4)->text(), QStringLiteral("Потери давления, Па/м"));
        // 16х2.0, d 12, k 0.01, v 1.5: flow (0.12)^2 * 7.85 * 1.5 = 0.16956; Re = 1.5 * 0.012 / 1.01e-6
        // = 17821.78; b = 1 + 4.25096 / 5.77815 = 1.73569; A = lg 4440 = 3.64738;
        // lambda = (0.5 * (0.86785 + 0.26431 * 1.312 * 3.64738 / 3.25096) / 3.64738)^2 = 0.029688;
        // loss = 0.0296879 * 1000 * 1125 / 12 = 2783.248; water supply: no power. The catalogue's diameter
        // with its digits, the results with at most three decimals, no tail of zeros.
        QCOMPARE(Cell(form, 0, 0), QStringLiteral("16\u04452.0"));
        QCOMPARE(Cell(form, 0, 1), QStringLiteral("12"));
        QCOMPARE(Cell(form, 0, 2), QStringLiteral("0.1696"));
        QCOMPARE(Cell(form, 0, 3), QStringLiteral("0"));
        QCOMPARE(Cell(form, 0, 4), QStringLiteral("2783.248"));
        // Striped rows.
        QCOMPARE(form->pipeExposuresTable->item(0, 2)->background().color(), QColor(240, 240, 240));
        QCOMPARE(form->pipeExposuresTable->item(1, 2)->background().color(), QColor(230, 230, 230));
        QCOMPARE(form->pipeExposuresTable->item(2, 0)->background().color(), QColor(240, 240, 240));
    }

    // The lists and the check box are views of the settings' declared
    // choices and tick: a pick by keys and a tick by the space bar write the
    // settings; the settings shown again (a project read) show in them
    // without a write.
    void choicesAndTickAreViews()
    {
        Ui_PT_CTab01* form = Form();
        const std::pair<QWidget*, QString> views[] = {
            {form->pipeType, QStringLiteral("PipeType")}, {form->systemType, QStringLiteral("SystemType")}};
        for (const auto& view : views)
        {
            const QuorelModuleSkeleton::CChoiceValue* choice = QuorelModuleSkeleton::ChoiceValueOf(view.first);
            QVERIFY2(choice, qPrintable(view.second));
            QCOMPARE(choice->Spec().Key(), view.second);
        }
        const QuorelModuleSkeleton::CFlagValue* tick = QuorelModuleSkeleton::FlagValueOf(form->systemTypeCheckBox);
        QVERIFY(tick);
        QCOMPARE(tick->Spec().Key(), QStringLiteral("AutoSystemType"));

        QVERIFY(!m_module->HasChanges());
        form->systemType->setFocus();
        QTest::keyClick(form->systemType, Qt::Key_Down);
        QCOMPARE(m_module->GetSettings().SystemType, kHotWater);
        QCOMPARE(form->systemType->currentText(), kHotWater);
        QVERIFY(m_module->HasChanges());
        QTest::keyClick(form->systemType, Qt::Key_Up);
        QCOMPARE(m_module->GetSettings().SystemType, kColdWater);
        QVERIFY(!m_module->HasChanges());

        form->systemTypeCheckBox->setFocus();
        QTest::keyClick(form->systemTypeCheckBox, Qt::Key_Space);
        QVERIFY(!m_module->GetSettings().AutoSystemType);
        QVERIFY(m_module->HasChanges());

        QVERIFY(Load(Project(QStringLiteral("1.2"), QStringLiteral("20"), QStringLiteral("Стальные водогазопроводные"), kHeating,
                             true)));
        QCOMPARE(form->pipeType->currentText(), QStringLiteral("Стальные водогазопроводные"));
        QCOMPARE(form->systemType->currentText(), kHeating);
        QVERIFY(form->systemTypeCheckBox->isChecked());
        QVERIFY(!m_module->HasChanges());
    }

    void uncheckingGivesPresetAndTwenty()
    {
        Ui_PT_CTab01* form = Form();
        form->systemTypeCheckBox->setChecked(false);
        QVERIFY(!form->velocity->isReadOnly());
        QVERIFY(form->velocity->styleSheet().isEmpty());
        QVERIFY(!form->systemType->isEnabled());
        QCOMPARE(form->velocity->value(), 1.5);
        // Even for water supply: the lock applies only to a preset type.
        QCOMPARE(form->delta->value(), 20.0);
        QVERIFY(!form->delta->isReadOnly());
        // The boxes show the digits the values have, no tail of zeros.
        QCOMPARE(form->delta->text(), QStringLiteral("20"));
        QCOMPARE(form->velocity->text(), QStringLiteral("1.5"));
        // power = 0.16956 * 4.187 * 20 = 14.199
        QCOMPARE(Cell(form, 0, 3), QStringLiteral("14.199"));
        QVERIFY(!m_module->GetSettings().AutoSystemType);
        QCOMPARE(m_module->GetSettings().Delta, 20.0);
    }

    void checkingWithHotWaterLocksTheDifference()
    {
        Ui_PT_CTab01* form = Form();
        form->systemTypeCheckBox->setChecked(false);
        form->systemType->setCurrentText(kHotWater);
        QCOMPARE(form->delta->value(), 20.0);
        form->systemTypeCheckBox->setChecked(true);
        QCOMPARE(form->delta->value(), 0.0);
        QVERIFY(form->delta->isReadOnly());
        QCOMPARE(form->delta->styleSheet(), kGreyStyle);
        QCOMPARE(Column(form, 3), QStringList({"0", "0", "0", "0", "0"}));
        // A heating type: 20 and editable, its preset velocity.
        form->systemType->setCurrentText(QStringLiteral("Отопление производственных зданий"));
        QCOMPARE(form->delta->value(), 20.0);
        QVERIFY(!form->delta->isReadOnly());
        QCOMPARE(form->velocity->value(), 3.0);
        QCOMPARE(m_module->GetSettings().Velocity, 3.0);
    }

    // The system types are keys a translation leaves alone: under a
    // translation that renames them, hot water still carries no heat.
    void hotWaterUnderTranslation()
    {
        const QuorelTest::CHostileTranslator translator(
            {{kColdWater, QStringLiteral("Cold water supply")}, {kHotWater, QStringLiteral("Hot water supply")}});
        Ui_PT_CTab01* form = Form();
        form->systemTypeCheckBox->setChecked(false);
        form->systemType->setCurrentText(kHotWater);
        form->systemTypeCheckBox->setChecked(true);
        QCOMPARE(form->systemType->currentText(), kHotWater);
        QCOMPARE(form->delta->value(), 0.0);
        QVERIFY(form->delta->isReadOnly());
        QCOMPARE(Column(form, 3), QStringList({"0", "0", "0", "0", "0"}));
        QCOMPARE(m_module->GetSettings().SystemType, kHotWater);
    }

    // A velocity within the field's range is taken as typed; one beyond it
    // (the project reader's range) is refused with the range named, and the
    // value in force stays.
    void typedVelocity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<QString>("message"); // empty: taken
        // 16х2.0: flow = 0.0144 * 7.85 * v = 0.11304 v, shown with four
        // significant digits below 1 l/s.
        QTest::addColumn<QString>("flow");
        const QString kVelocity = QStringLiteral("«Допустимая скорость потока, м/сек»:\n");
        QTest::newRow("below the range") << "0.2" << 1.5
                                         << kVelocity + "Значение 0.2 вне допустимых пределов: от 0,5 до 5." << "0.1696";
        QTest::newRow("above the range") << "6" << 1.5 << kVelocity + "Значение 6 вне допустимых пределов: от 0,5 до 5."
                                         << "0.1696";
        QTest::newRow("negative") << "-5" << 1.5 << kVelocity + "Значение -5 вне допустимых пределов: от 0,5 до 5."
                                  << "0.1696";
        QTest::newRow("huge") << "1e308" << 1.5 << kVelocity + "Значение 1e308 вне допустимых пределов: от 0,5 до 5."
                              << "0.1696";
        QTest::newRow("decimal point") << "2.5" << 2.5 << "" << "0.2826";   // 0.28260
        QTest::newRow("decimal comma") << "3,5" << 3.5 << "" << "0.3956";   // 0.39564
        QTest::newRow("lower bound") << "0,5" << 0.5 << "" << "0.05652";    // 0.05652
        QTest::newRow("upper bound") << "5" << 5.0 << "" << "0.5652";       // 0.56520
    }

    void typedVelocity()
    {
        QFETCH(QString, typed);
        QFETCH(double, velocity);
        QFETCH(QString, message);
        QFETCH(QString, flow);
        Form()->systemTypeCheckBox->setChecked(false);
        QCOMPARE(Form()->velocity->value(), 1.5);
        if (!message.isEmpty())
            QuorelTest::ExpectMessageBox(message);
        Type(Form()->velocity, typed);
        QCOMPARE(QuorelTest::AnsweredTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(Form()->velocity->value(), velocity);
        QCOMPARE(Form()->velocity->text(), QString::number(velocity));
        QCOMPARE(m_module->GetSettings().Velocity, velocity);
        QCOMPARE(Cell(Form(), 0, 2), flow);
    }

    void typedDeltaOutOfRange()
    {
        Form()->systemTypeCheckBox->setChecked(false);
        Type(Form()->delta, QStringLiteral("12,5"));
        const QString message = QStringLiteral("«Расчетный перепад температур для систем отопления, °С»:\n"
                                               "Значение 150 вне допустимых пределов: от 0 до 100.");
        QuorelTest::ExpectMessageBox(message);
        Type(Form()->delta, QStringLiteral("150"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(Form()->delta->value(), 12.5);
        QCOMPARE(m_module->GetSettings().Delta, 12.5);
    }

    // «Допустимая скорость потока» (the preset off) or «Расчетный перепад
    // температур» emptied, then Tab or Enter: refused naming the field, as
    // the other modules' fields say it, and the box, the settings and the
    // table keep the value in force (2.5 m/s, 12.5 degC).
    void emptiedFieldRefused_data()
    {
        QTest::addColumn<bool>("velocityField");
        QTest::addColumn<bool>("enter");
        QTest::newRow("velocity, Tab") << true << false;
        QTest::newRow("velocity, Enter") << true << true;
        QTest::newRow("difference, Tab") << false << false;
        QTest::newRow("difference, Enter") << false << true;
    }

    void emptiedFieldRefused()
    {
        QFETCH(bool, velocityField);
        QFETCH(bool, enter);
        QWidget* window = m_module->GetPage()->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        Form()->systemTypeCheckBox->setChecked(false);
        // Typed and left with Tab (Enter taken in a shown page goes on to
        // its default button).
        for (const auto& typed : {std::make_pair(Form()->velocity, QStringLiteral("2.5")),
                                  std::make_pair(Form()->delta, QStringLiteral("12.5"))})
        {
            typed.first->setFocus();
            typed.first->selectAll();
            QTest::keyClicks(typed.first, typed.second);
            QTest::keyClick(typed.first, Qt::Key_Tab);
        }
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        // 16х2.0 at 2.5 m/s: 0.0144 * 7.85 * 2.5 = 0.2826 l/s; 0.2826 * 4.187 * 12.5 = 14.791 kW.
        QCOMPARE(Cell(Form(), 0, 2), QStringLiteral("0.2826"));
        QCOMPARE(Cell(Form(), 0, 3), QStringLiteral("14.791"));

        QDoubleSpinBox* box = velocityField ? Form()->velocity : Form()->delta;
        const QString message = (velocityField ? QStringLiteral("«Допустимая скорость потока, м/сек»:\n")
                                               : QStringLiteral("«Расчетный перепад температур для систем "
                                                                "отопления, °С»:\n"))
            + QStringLiteral("Значение не задано.");
        QuorelTest::ExpectMessageBox(message);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, enter ? Qt::Key_Enter : Qt::Key_Tab);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(Form()->velocity->text(), QStringLiteral("2.5"));
        QCOMPARE(Form()->delta->text(), QStringLiteral("12.5"));
        QCOMPARE(m_module->GetSettings().Velocity, 2.5);
        QCOMPARE(m_module->GetSettings().Delta, 12.5);
        QCOMPARE(Cell(Form(), 0, 2), QStringLiteral("0.2826"));
        QCOMPARE(Cell(Form(), 0, 3), QStringLiteral("14.791"));
        window->hide();
    }

    // Each number field of the page has the range of its project reader: the
    // reader takes the bounds, not a step beyond them.
    void fieldRangesAreTheReaders_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("element");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("velocity") << "velocity" << "Velocity" << 0.5 << 5.0;
        QTest::newRow("temperature difference") << "delta" << "Delta" << 0.0 << 100.0;
    }

    void fieldRangesAreTheReaders()
    {
        QFETCH(QString, field);
        QFETCH(QString, element);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        auto* box = m_module->GetPage()->findChild<QDoubleSpinBox*>(field);
        QVERIFY(box);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        auto wellFormed = [&element](double value) {
            QDomDocument document;
            document.setContent(QStringLiteral("<ProjectData><%1 value=\"%2\"/></ProjectData>")
                                    .arg(element, QString::number(value, 'g', QLocale::FloatingPointShortest)));
            PipeThroughputSettings settings;
            return ReadProjectData(document.documentElement(), settings);
        };
        QVERIFY(wellFormed(minimum));
        QVERIFY(wellFormed(maximum));
        QVERIFY(!wellFormed(minimum - 0.001));
        QVERIFY(!wellFormed(maximum + 0.001));
    }

    // Every text of the page fits at its opening size, in both modes of the
    // system type, the table's headers included.
    void textsFit_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::newRow("preset system type") << true;
        QTest::newRow("typed velocity") << false;
    }

    void textsFit()
    {
        QFETCH(bool, preset);
        Form()->systemTypeCheckBox->setChecked(preset);
        const QStringList cut = QuorelTest::CutTexts(m_module->GetPage(), QSize(1234, 700));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A temperature difference and a velocity stored with more digits than
    // their one-decimal boxes keep are seen whole at the page's size: the
    // boxes are as wide as those texts need (20.125, not "20.12" clipped).
    void storedDigitsFit()
    {
        QVERIFY(Load(Project(QStringLiteral("1.455"), QStringLiteral("20.125"), QStringLiteral("Медные"), kHeating,
                             false)));
        QCOMPARE(Form()->delta->text(), QStringLiteral("20.125"));
        QCOMPARE(Form()->velocity->text(), QStringLiteral("1.455"));
        const QStringList cut = QuorelTest::CutTexts(m_module->GetPage(), QSize(1234, 700));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void typedDeltaWithComma()
    {
        Form()->systemTypeCheckBox->setChecked(false);
        Type(Form()->delta, QStringLiteral("12,5"));
        QCOMPARE(Form()->delta->value(), 12.5);
        // power = 0.16956 * 4.187 * 12.5 = 8.8743
        QCOMPARE(Cell(Form(), 0, 3), QStringLiteral("8.874"));
        // A cleared field is no number: refused aloud, the value stays, never 0.
        const QString cleared =
            QStringLiteral("«Расчетный перепад температур для систем отопления, °С»:\nЗначение не задано.");
        QuorelTest::ExpectMessageBox(cleared);
        Type(Form()->delta, QString());
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{cleared});
        QCOMPARE(Form()->delta->value(), 12.5);
        QCOMPARE(Form()->delta->text(), QStringLiteral("12.5"));
        QCOMPARE(m_module->GetSettings().Delta, 12.5);
        // Letters are refused aloud when the edit is finished; the value stays.
        QuorelTest::ClearAnswers();
        const QString message =
            QStringLiteral("«Допустимая скорость потока, м/сек»:\nЗначение \"abc\" не является числом!");
        QuorelTest::ExpectMessageBox(message);
        Type(Form()->velocity, QStringLiteral("abc"));
        QCOMPARE(Form()->velocity->value(), 1.5);
        QCOMPARE(m_module->GetSettings().Velocity, 1.5);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
    }

    // A project saved with a typed velocity and temperature difference opens
    // with them, not with the preset's velocity and 20 degC.
    void loadingTypedValuesKeepsThem_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("delta");
        // Copper 8х1, d 6: flow = 0.0036 * 7.85 * v = 0.02826 v, power = flow * 4.187 * dt.
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("power");
        // flow 0.067824; power 0.067824 * 4.187 * 25 = 7.0994
        QTest::newRow("heating") << kHeating << 2.4 << 25.0 << "0.06782" << "7.099";
        // flow 0.022608; no power
        QTest::newRow("water supply") << kColdWater << 0.8 << 0.0 << "0.02261" << "0";
        // flow 0.01413; power 0.01413 * 4.187 * 35.5 = 2.1002
        QTest::newRow("industrial") << QStringLiteral("Отопление производственных зданий") << 0.5 << 35.5
                                    << "0.01413" << "2.1";
    }

    void loadingTypedValuesKeepsThem()
    {
        QFETCH(QString, system);
        QFETCH(double, velocity);
        QFETCH(double, delta);
        QFETCH(QString, flow);
        QFETCH(QString, power);
        QVERIFY(Load(Project(QString::number(velocity), QString::number(delta), QStringLiteral("Медные"), system,
                             false)));
        Ui_PT_CTab01* form = Form();
        QVERIFY(!form->systemTypeCheckBox->isChecked());
        QVERIFY(!form->systemType->isEnabled());
        QCOMPARE(form->systemType->currentText(), system);
        QVERIFY(!form->velocity->isReadOnly());
        QVERIFY(!form->delta->isReadOnly());
        QCOMPARE(form->velocity->value(), velocity);
        QCOMPARE(form->delta->value(), delta);
        const PipeThroughputSettings& settings = m_module->GetSettings();
        QCOMPARE(settings.Velocity, velocity);
        QCOMPARE(settings.Delta, delta);
        QVERIFY(!settings.AutoSystemType);
        QVERIFY(!m_module->IsModified());
        QCOMPARE(form->pipeExposuresTable->rowCount(), 14);
        QCOMPARE(Cell(form, 0, 2), flow);
        QCOMPARE(Cell(form, 0, 3), power);
    }

    // A velocity and temperature difference stored with more digits than
    // their one-decimal boxes show (1.45 m/s, 22.45 degC) are shown whole
    // and stay as stored whenever the table is refilled (another pipe type
    // and back); a temperature difference typed by key events changes that
    // one only. Copper 8х1, d 6 mm: flow = 0.0036 x 7.85 x 1.45 = 0.040977
    // l/s, power = 0.040977 x 4.187 x 22.45 = 3.8518 kW (from the rounded
    // 1.4 and 22.4 it would be 0.03956 and 3.71); with 25 degC typed,
    // 0.040977 x 4.187 x 25 = 4.2893 kW.
    void storedDigitsSurviveRefills()
    {
        QVERIFY(Load(Project(QStringLiteral("1.45"), QStringLiteral("22.45"), QStringLiteral("Медные"), kHeating,
                             false)));
        Ui_PT_CTab01* form = Form();
        QCOMPARE(form->velocity->text(), QStringLiteral("1.45"));
        QCOMPARE(form->delta->text(), QStringLiteral("22.45"));
        QCOMPARE(Cell(form, 0, 2), QStringLiteral("0.04098"));
        QCOMPARE(Cell(form, 0, 3), QStringLiteral("3.852"));
        const QString other = form->pipeType->itemText(0) == QStringLiteral("Медные") ? form->pipeType->itemText(1)
                                                                                      : form->pipeType->itemText(0);
        form->pipeType->setCurrentIndex(form->pipeType->findText(other));
        form->pipeType->setCurrentIndex(form->pipeType->findText(QStringLiteral("Медные")));
        QCOMPARE(m_module->GetSettings().Velocity, 1.45);
        QCOMPARE(m_module->GetSettings().Delta, 22.45);
        QVERIFY(!m_module->IsModified());
        QCOMPARE(Cell(form, 0, 2), QStringLiteral("0.04098"));
        QCOMPARE(Cell(form, 0, 3), QStringLiteral("3.852"));
        Type(form->delta, QStringLiteral("25"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(m_module->GetSettings().Delta, 25.0);
        QCOMPARE(m_module->GetSettings().Velocity, 1.45);
        QCOMPARE(form->velocity->text(), QStringLiteral("1.45"));
        QCOMPARE(Cell(form, 0, 3), QStringLiteral("4.289"));
        QTemporaryDir dir;
        const QString saved = QuorelTest::SaveNewProject(*m_module, dir.filePath(QStringLiteral("typed.xml")));
        QVERIFY(!saved.isEmpty());
        QVERIFY(QuorelTest::ReadAll(saved).contains("<Velocity value=\"1.45\"/>"));
    }

    // Clearing the preset to type a velocity of one's own leaves the stored
    // temperature difference as it is: 20.125 stays 20.125 in the file.
    // Copper 8х1, d 6 mm at 2.5 m/s: flow = 0.0036 x 7.85 x 2.5 = 0.07065
    // l/s, power = 0.07065 x 4.187 x 20.125 = 5.9532 kW.
    void clearingThePresetKeepsTheDifference()
    {
        QVERIFY(Load(Project(QStringLiteral("1.5"), QStringLiteral("20.125"), QStringLiteral("Медные"), kHeating,
                             true)));
        Ui_PT_CTab01* form = Form();
        QCOMPARE(m_module->GetSettings().Delta, 20.125);
        // A heating type: its difference can be typed over.
        QVERIFY(!form->delta->isReadOnly());
        QTest::keyClick(form->systemTypeCheckBox, Qt::Key_Space);
        QVERIFY(!form->systemTypeCheckBox->isChecked());
        Type(form->velocity, QStringLiteral("2,5"));
        QCOMPARE(m_module->GetSettings().Velocity, 2.5);
        QCOMPARE(m_module->GetSettings().Delta, 20.125);
        QCOMPARE(form->delta->text(), QStringLiteral("20.125"));
        QCOMPARE(Cell(form, 0, 3), QStringLiteral("5.953"));
        QTemporaryDir dir;
        const QString saved = QuorelTest::SaveNewProject(*m_module, dir.filePath(QStringLiteral("cleared.xml")));
        QVERIFY(!saved.isEmpty());
        QVERIFY(QuorelTest::ReadAll(saved).contains("<Delta value=\"20.125\"/>"));
        // Ticked again, the preset's velocity comes back; the difference still stays.
        QTest::keyClick(form->systemTypeCheckBox, Qt::Key_Space);
        QCOMPARE(m_module->GetSettings().Delta, 20.125);
    }

    void loadingPresetShowsStoredValues()
    {
        QVERIFY(Load(Project(QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("Медные"),
                             QStringLiteral("Отопление административно-бытовых зданий"), true)));
        Ui_PT_CTab01* form = Form();
        QVERIFY(form->systemTypeCheckBox->isChecked());
        QVERIFY(form->velocity->isReadOnly());
        QCOMPARE(form->velocity->value(), 2.0);
        QCOMPARE(form->delta->value(), 30.0);
        QCOMPARE(m_module->GetSettings().Delta, 30.0);
    }

    // Names the program does not offer are refused (the load reports the
    // element) and the page shows the first items.
    void unknownNamesShowTheFirstItems()
    {
        QVERIFY(!Load(Project(QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("Пластиковые PEX"),
                             QStringLiteral("Нет такой"), true)));
        QCOMPARE(Form()->pipeType->currentIndex(), 0);
        QCOMPARE(Form()->systemType->currentIndex(), 0);
        QCOMPARE(m_module->GetSettings().PipeType, QStringLiteral("Металлополимерные PEX-AL-PEX"));
        QCOMPARE(m_module->GetSettings().SystemType, kColdWater);
    }

    void reportButtonsWithoutReportManager()
    {
        for (QPushButton* button : {Form()->reportBtn, Form()->reportExcelBtn, Form()->reportPDFBtn})
        {
            QuorelTest::ClearAnswers();
            QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
            button->click();
            QCOMPARE(QuorelTest::AnsweredTexts(),
                     QStringList{QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!")});
        }
    }
};

QTEST_MAIN(TestPipeThroughputPage)
#include "tst_pipethroughput_page.moc"
