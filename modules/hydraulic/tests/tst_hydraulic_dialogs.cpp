// The section dialog, the local-resistance picker, the branch dialog and the
// page driven headless: recalculation on typing, loading a section exactly as
// stored, the refusals of OK, elements added, changed and deleted, branch
// totals and the page's system rules. Expected values are worked out by
// hand from the fixture coolant rows (water at 50 degC: C 4180.4, rho
// 988.21, nu 0.5531).

#include "FieldKeys.h"
#include "CBranchDialog.h"
#include "ClosingRows.h"
#include "CQuorelHydraulic.h"
#include "CTab_01.h"
#include "CKmsDialog.h"
#include "CSectionDialog.h"
#include "ChoiceValue.h"
#include "CoolantDatabase.h"
#include "ExampleValues.h"
#include "FieldRange.h"
#include "FieldTextFit.h"
#include "HD_Xml.h"
#include "HydraulicDialogSupport.h"
#include "HydraulicTestData.h"
#include "ModuleTest.h"
#include "ReaderRange.h"
#include "ui_HD_CBranchDialog.h"
#include "ui_HD_CTab01.h"

#include <QApplication>
#include <QGroupBox>
#include <QDomDocument>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace QuorelHydraulic;
using namespace HydraulicDialogSupport;

namespace
{

const QString kWater = QStringLiteral("Вода");

// A section as the worked example stores it (results included).
CSectionData StoredSection(const QString& mode, double roughness, int heatFlow)
{
    CSectionData s(QStringLiteral("Участок 5"));
    s.PipeMaterial = QStringLiteral("Медь");
    s.AsperityMode = mode;
    s.Asperity = roughness;
    s.DiameterInner = 20.0;
    s.Length = 10.0;
    s.DifferenceHeights = -3.0;
    s.Temperature = 50.0;
    s.HeatCapacity = 4180.4;
    s.Compactness = 988.21;
    s.Viscosity = 0.5531;
    s.ExpenseVolume = 0.1;
    s.ExpenseMass = 0.098821;
    s.CalculateThermalStream = heatFlow;
    s.TermalStream = 1234.5;   // does not match the flows: must not replace them
    s.DeltaC = 15.0;
    CalcSectionHydraulics(s);
    return s;
}

// A convector КСК-20 at 15 mm (device given), four of them.
CKmsElementData Convector(int id, const QString& device = QStringLiteral("Конвекторы"))
{
    CKmsElementData element(id);
    element.TypeDevice = QStringLiteral("Приборы отопительные");
    element.SubTypeDevice = device;
    element.Type_Number = QStringLiteral("КСК-20");
    element.DiameterPass = QStringLiteral("15");
    element.QuantityHomogeneousElement = 4;
    return element;
}

} // namespace

// One module laid out on the fixture database (its local-resistance tables
// filled) for every test function, without the report manager.
class TestHydraulicDialogs : public QuorelTest::CModuleFixture<CQuorelHydraulic>
{
    Q_OBJECT

public:
    TestHydraulicDialogs() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManager) {}

private:

    CSectionDialog* SectionDialog() { return m_module->GetTab1()->GetBranchDialog()->GetSectionDialog(); }
    // Shows a dialog as the active window (active: whether it became so);
    // the guard returned hides it again and forgets the answers.
    static auto ShowActive(QDialog* dialog, bool& active)
    {
        dialog->show();
        dialog->activateWindow();
        active = QTest::qWaitForWindowActive(dialog);
        return qScopeGuard([dialog] {
            dialog->hide();
            QuorelTest::ClearAnswers();
        });
    }
    CKmsDialog* Picker() { return SectionDialog()->GetKmsDialog(); }
    // The module is not marked, and a save writes the example's element.
    void VerifyExampleUnchanged()
    {
        QVERIFY(!m_module->HasChanges());
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(m_module->SaveData(saved));
        QCOMPARE(QuorelTest::ElementBytes(QuorelTest::ReadAll(saved), "QuorelHydraulic"),
                 QuorelTest::ElementBytes(QuorelTest::ExampleProjectBytes(QStringLiteral("hydraulic.xml")),
                                          "QuorelHydraulic"));
    }

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        if (QTest::currentTestFailed())
            return;
        FillKmsDatabase(*m_holder);
        LayOutShared();
    }

    void sectionRecalculatesWhileTyping()
    {
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(NewSection(QStringLiteral("Участок 1"), 0.5), 0.5, kWater);
        Ui::HD_CSectionDialog* form = dialog->Form();
        // A new section: metal-plastic by the code, 0.01 (no tail of zeros) in a grey box.
        QCOMPARE(form->m_pPipeMaterialCmb->currentText(), QStringLiteral("Металлопластик"));
        QCOMPARE(form->lineEdit_0->text(), QStringLiteral("0.01"));
        QVERIFY(form->lineEdit_0->isReadOnly());
        TypeSection(dialog, {QString(), QStringLiteral("Металлопластик"), QStringLiteral("По СНиП"), QString(),
                             QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("-3"), QStringLiteral("50"),
                             QStringLiteral("0,1"), QString(), QString(), QString()});
        const CSectionData& s = dialog->GetSectionData();
        // 50 degC water from the table; mass = 0.1 * 988.21 * 0.001 = 0.098821 kg/s
        QCOMPARE(s.Compactness, 988.21);
        // The derived mass flow keeps every digit and shows as results do:
        // four significant digits below 1.
        QCOMPARE(s.ExpenseMass, 0.1 * 988.21 * 0.001);
        QCOMPARE(form->lineEdit_8->text(), QStringLiteral("0.09882"));
        // w = 0.1 * 1274 / 400 = 0.3185; Re = 0.00637 / 0.5531e-6 = 11516.9; K = 5.76: Blasius
        // lambda = 0.3164 / 11516.9^0.25 = 0.030542; Pd = 0.3185^2 * 988.21 / 2 = 50.12 Pa
        // R L = 50.1232 * 0.030542 * 1000 * 10 / 20 = 765.44 Pa; dPg = 988.21 * 9.81 * -3 = -29083.02 Pa
        QCOMPARE(form->lineEdit_6->text(), QStringLiteral("0.3185"));
        QVERIFY(qAbs(s.Re - 11516.9) < 0.1);
        // Results show at most three decimals: 50.1231, 765.4391, -29083.0203
        // and their sum -28317.5812.
        QCOMPARE(form->lineEdit_9->text(), QStringLiteral("50.123"));
        QCOMPARE(form->lineEdit_12->text(), QStringLiteral("765.439"));
        QCOMPARE(form->lineEdit_10->text(), QStringLiteral("-29083.02"));
        QCOMPARE(form->lineEdit_13->text(), QStringLiteral("0"));
        QCOMPARE(form->lineEdit_11->text(), QStringLiteral("-28317.581"));

        // Text that is no number is not read as 0: the diameter stays 20,
        // and OK ends the edit with its refusal, naming the field.
        form->lineEdit_2->setText(QStringLiteral("2o"));
        QCOMPARE(s.DiameterInner, 20.0);
        const QString refusal = QStringLiteral("«Внутренний Ø, мм»:\nЗначение \"2o\" не является числом!");
        QuorelTest::ExpectMessageBox(refusal);
        form->m_pOkBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), refusal);
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("20"));
        QCOMPARE(s.DiameterInner, 20.0);
        QVERIFY(dialog->result() != int(QDialog::Accepted));
        form->m_pOkBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    void massFlowTyped()
    {
        CSectionData stored = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        stored.Compactness = 1000.0;
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(stored, 0.5, kWater);
        Enter(dialog->Form()->lineEdit_8, QStringLiteral("1"));
        QCOMPARE(dialog->Form()->lineEdit_7->text(), QStringLiteral("1"));
        QCOMPARE(dialog->Form()->lineEdit_8->text(), QStringLiteral("1"));
        QCOMPARE(dialog->GetSectionData().ExpenseVolume, 1.0);
        QCOMPARE(dialog->GetSectionData().ExpenseMass, 1.0);
    }

    // Enter on a number typed into «Массовый» presses OK, the dialog's only
    // default button: «Потери на местные сопротивления» (the first button of
    // the dialog) never opens by it.
    void enterPressesOnlyOk()
    {
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(StoredSection(QStringLiteral("По СНиП"), 0.11, 0), 0.5, kWater);
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        Ui::HD_CSectionDialog* form = dialog->Form();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->window() == dialog)
                QCOMPARE(button->isDefault() || button->autoDefault(), button == form->m_pOkBtn);
        form->lineEdit_8->setFocus();
        form->lineEdit_8->selectAll();
        QTest::keyClicks(form->lineEdit_8, QStringLiteral("0.2"));
        QTest::keyClick(form->lineEdit_8, Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetSectionData().ExpenseMass, 0.2);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    void heatFlowDerivesBothFlows()
    {
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(StoredSection(QStringLiteral("По СНиП"), 0.11, 0), 0.5, kWater);
        Ui::HD_CSectionDialog* form = dialog->Form();
        // Unchecked, the heat-flow boxes derive nothing; the heat flow is kept as shown.
        Enter(form->lineEdit_14, QStringLiteral("5000"));
        QCOMPARE(dialog->GetSectionData().ExpenseVolume, 0.1);
        QCOMPARE(dialog->GetSectionData().TermalStream, 5000.0);
        form->groupBox_6->setChecked(true);
        QCOMPARE(dialog->GetSectionData().CalculateThermalStream, 1);
        QCOMPARE(dialog->GetSectionData().ExpenseVolume, 0.1); // toggling alone recomputes nothing
        Enter(form->lineEdit_15, QStringLiteral("20"));
        // m = 5000 / (20 * 4180.4) = 0.059803 kg/s; V = 0.059803 / 0.98821 = 0.060516 l/s
        QVERIFY(qAbs(dialog->GetSectionData().ExpenseMass - 0.0598029) < 1e-7);
        QVERIFY(qAbs(dialog->GetSectionData().ExpenseVolume - 0.0605164) < 1e-7);
        // The boxes show the flows calculated as results: four significant
        // digits below 1.
        QCOMPARE(form->lineEdit_8->text(), QStringLiteral("0.0598"));
        QCOMPARE(form->lineEdit_7->text(), QStringLiteral("0.06052"));
    }

    // A section in mode "Другой" opens with the roughness the user typed.
    void typedRoughnessSurvivesLoading()
    {
        CSectionDialog* dialog = SectionDialog();
        const CSectionData stored = StoredSection(QStringLiteral("Другой"), 0.0125, 0);
        dialog->SetSectionData(stored, 0.5, kWater);
        Ui::HD_CSectionDialog* form = dialog->Form();
        QCOMPARE(dialog->GetSectionData().Asperity, 0.0125);
        QCOMPARE(form->lineEdit_0->text(), QStringLiteral("0.0125")); // with its digits
        QVERIFY(!form->lineEdit_0->isReadOnly());
        HydraulicTestData::VerifySame(dialog->GetSectionData(), stored);
        form->m_pOkBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        // The mode picked away takes the table's roughness; picked back, the
        // section's typed roughness comes back with it.
        Choose(form->m_pPipeUndulationCmb, QStringLiteral("По СНиП"));
        QCOMPARE(form->lineEdit_0->text(), QStringLiteral("0.11"));
        Choose(form->m_pPipeUndulationCmb, QStringLiteral("Другой"));
        QCOMPARE(form->lineEdit_0->text(), QStringLiteral("0.0125"));
        QCOMPARE(dialog->GetSectionData().Asperity, 0.0125);

        // Choosing "Другой" by hand for a section of another mode starts the
        // typed roughness from 0.
        dialog->SetSectionData(StoredSection(QStringLiteral("По СНиП"), 0.11, 0), 0.5, kWater);
        Choose(form->m_pPipeUndulationCmb, QStringLiteral("Другой"));
        QCOMPARE(form->lineEdit_0->text(), QStringLiteral("0"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Не введена шероховатость!"));
        form->m_pOkBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Не введена шероховатость!")});
    }

    // A section opens with the flows it stored and its own heat-flow state,
    // whatever state the section shown before had.
    void sectionReopensAsStored_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("stored");
        QTest::newRow("heat flow after entered flow") << 0 << 1;
        QTest::newRow("entered flow after heat flow") << 1 << 0;
        QTest::newRow("heat flow after heat flow") << 1 << 1;
    }

    void sectionReopensAsStored()
    {
        QFETCH(int, previous);
        QFETCH(int, stored);
        CSectionDialog* dialog = SectionDialog();
        CSectionData before = StoredSection(QStringLiteral("По СНиП"), 0.11, previous);
        before.Compactness = 970.0;
        dialog->SetSectionData(before, 0.5, kWater);
        const CSectionData section = StoredSection(QStringLiteral("По СНиП"), 0.11, stored);
        dialog->SetSectionData(section, 0.5, kWater);
        HydraulicTestData::VerifySame(dialog->GetSectionData(), section);
        QCOMPARE(dialog->Form()->groupBox_6->isChecked(), stored != 0);
        QCOMPARE(dialog->Form()->lineEdit_7->text(), QStringLiteral("0.1"));
        QCOMPARE(dialog->Form()->lineEdit_8->text(), QStringLiteral("0.098821"));
    }

    // OK names what is missing (a critical message), or ends an edit under
    // way whose text is refused (a warning naming the field and quoting the
    // text; the box shows the value in force again).
    void okRefusals_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const int critical = int(QMessageBox::Critical);
        const int warning = int(QMessageBox::Warning);
        QTest::newRow("name") << 1 << "" << "Не введено имя участка!" << critical;
        QTest::newRow("diameter") << 2 << "0" << "Не введен внутренний диаметр!" << critical;
        QTest::newRow("length") << 3 << "" << "Не введена длина участка!" << critical;
        QTest::newRow("temperature 0") << 5 << "0" << "Не введена температура теплоносителя!" << critical;
        QTest::newRow("volume") << 7 << "0" << "Не введен объемный расход!" << critical;
        // Below 0 and beyond the range the project reader reads the value
        // back with.
        QTest::newRow("diameter negative")
            << 2 << "-20" << "«Внутренний Ø, мм»:\nЗначение -20 вне допустимых пределов: от 0 до 10000." << warning;
        QTest::newRow("length negative")
            << 3 << "-5" << "«Длина участка, м»:\nЗначение -5 вне допустимых пределов: от 0 до 10000." << warning;
        QTest::newRow("volume negative")
            << 7 << "-0,123" << "«Объемный, л/сек»:\nЗначение -0,123 вне допустимых пределов: от 0 до 1000000."
            << warning;
        QTest::newRow("diameter 1e308")
            << 2 << "1e308" << "«Внутренний Ø, мм»:\nЗначение 1e308 вне допустимых пределов: от 0 до 10000."
            << warning;
        QTest::newRow("length beyond")
            << 3 << "20000" << "«Длина участка, м»:\nЗначение 20000 вне допустимых пределов: от 0 до 10000."
            << warning;
        QTest::newRow("temperature beyond")
            << 5 << "1000" << "«Температура, °С»:\nЗначение 1000 вне допустимых пределов: от -100 до 200." << warning;
        QTest::newRow("volume beyond")
            << 7 << "2e6" << "«Объемный, л/сек»:\nЗначение 2e6 вне допустимых пределов: от 0 до 1000000."
            << warning;
        QTest::newRow("volume nan") << 7 << "nan" << "«Объемный, л/сек»:\nЗначение \"nan\" не является числом!"
                                    << warning;
    }

    void okRefusals()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, icon);
        CSectionDialog* dialog = SectionDialog();
        const CSectionData stored = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        dialog->SetSectionData(stored, 0.5, kWater);
        dialog->setResult(QDialog::Rejected);
        QLineEdit* boxes[] = {dialog->Form()->lineEdit_0, dialog->Form()->lineEdit_1, dialog->Form()->lineEdit_2,
                              dialog->Form()->lineEdit_3, dialog->Form()->lineEdit_4, dialog->Form()->lineEdit_5,
                              dialog->Form()->lineEdit_6, dialog->Form()->lineEdit_7};
        const QString shown = boxes[box]->text();
        boxes[box]->setText(text);
        QuorelTest::ExpectMessageBox(message);
        dialog->Form()->m_pOkBtn->click();
        const auto said = QuorelTest::AnsweredDialogs();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().text, message);
        QCOMPARE(said.first().title, QStringLiteral("Модуль расчета гидравлики"));
        QCOMPARE(said.first().icon, icon);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        if (icon == int(QMessageBox::Critical))
            QCOMPARE(boxes[box]->text(), text); // taken: what is missing stays as typed
        else
        {
            // Refused: the value in force is shown again, the section keeps it.
            QCOMPARE(boxes[box]->text(), shown);
            HydraulicTestData::VerifySame(dialog->GetSectionData(), stored);
        }
    }

    // Every number box of the section dialog and the element dialog takes
    // exactly the range with which the project reader reads the value back:
    // the reader accepts both ends of the box's range and refuses a number
    // beyond either end, and 1e308.
    void fieldRangesAreTheReadersRanges_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        const struct
        {
            const char* dialog;
            const char* field;
            const char* tag;
            const char* name;
        } rows[] = {
            {"section", "lineEdit_0", "Section", "Asperity"},
            {"section", "lineEdit_2", "Section", "DiameterInner"},
            {"section", "lineEdit_3", "Section", "Length"},
            {"section", "lineEdit_4", "Section", "DifferenceHeights"},
            {"section", "lineEdit_5", "Section", "Temperature"},
            {"section", "lineEdit_7", "Section", "ExpenseVolume"},
            {"section", "lineEdit_8", "Section", "ExpenseMass"},
            {"section", "lineEdit_14", "Section", "TermalStream"},
            {"section", "lineEdit_15", "Section", "DeltaC"},
            {"element", "lineEdit", "KMS", "QuantityHomogeneousElement"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.field) << QString::fromLatin1(row.dialog) << QString::fromLatin1(row.field)
                                     << QString::fromLatin1(row.tag) << QString::fromLatin1(row.name);
    }

    void fieldRangesAreTheReadersRanges()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QWidget* window = dialog == QLatin1String("section") ? static_cast<QWidget*>(SectionDialog())
                                                             : static_cast<QWidget*>(Picker());
        auto* edit = window->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        bool bound = false;
        const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
        QVERIFY(bound);
        QVERIFY(range.minimum < range.maximum);

        auto reads = [&](const QString& value) {
            QDomDocument document;
            QDomElement branch = document.createElement(XmlNames::Branch());
            document.appendChild(branch);
            WriteHydraulicBranch(document, branch, *HydraulicTestData::Network().begin());
            QDomElement element = document.elementsByTagName(tag).item(0).toElement();
            QDomElement child = element.firstChildElement(name);
            if (name == QLatin1String("Asperity")) // the second Asperity holds the roughness
                child = child.nextSiblingElement(name);
            if (child.isNull())
                return false;
            child.setAttribute(QStringLiteral("value"), value);
            CBranchData read;
            return ReadHydraulicBranch(branch, read);
        };
        const QString failure = QuorelTest::ReaderTakesRange(range, reads);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A number beyond a box's range is refused where it is typed: the box
    // shows its value again and the message names the range.
    void numberBeyondTheRangeRefusedWhereTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("1e308") << "1e308" << "«Внутренний Ø, мм»:\nЗначение 1e308 вне допустимых пределов: от 0 до 10000.";
        QTest::newRow("negative") << "-20" << "«Внутренний Ø, мм»:\nЗначение -20 вне допустимых пределов: от 0 до 10000.";
        QTest::newRow("inf") << "inf" << "«Внутренний Ø, мм»:\nЗначение \"inf\" не является числом!";
        QTest::newRow("nan") << "nan" << "«Внутренний Ø, мм»:\nЗначение \"nan\" не является числом!";
    }

    void numberBeyondTheRangeRefusedWhereTyped()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(StoredSection(QStringLiteral("По СНиП"), 0.11, 0), 0.5, kWater);
        QLineEdit* diameter = dialog->Form()->lineEdit_2;
        QCOMPARE(diameter->text(), QStringLiteral("20"));
        diameter->setText(text);
        QCOMPARE(dialog->GetSectionData().DiameterInner, 20.0); // never taken
        QuorelTest::ExpectMessageBox(message);
        QuorelTest::LeaveField(diameter);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), message);
        QCOMPARE(diameter->text(), QStringLiteral("20"));
        QCOMPARE(dialog->GetSectionData().DiameterInner, 20.0);

        // The element count: 2,000,000 like elements are beyond any network.
        CKmsDialog* picker = Picker();
        picker->SetKmsElement(CKmsElementData(1));
        QLineEdit* count = picker->Form()->lineEdit;
        const QString shown = count->text();
        count->setText(QStringLiteral("2000000"));
        const QString countRefusal = QStringLiteral("«Кол-во однотипных элементов»:\n"
                                                    "Значение 2000000 вне допустимых пределов: от 0 до 1000000.");
        QuorelTest::ExpectMessageBox(countRefusal);
        QuorelTest::LeaveField(count);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), countRefusal);
        QCOMPARE(count->text(), shown);
    }

    // A length of -5 typed into the section dialog: the box's refusal where
    // it is typed names the field, the box shows the length in force again
    // and the section keeps it; typed again and OK pressed at once, OK ends
    // the edit with the same refusal.
    void lengthRefusalNamesTheField()
    {
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(StoredSection(QStringLiteral("По СНиП"), 0.11, 0), 0.5, kWater);
        dialog->setResult(QDialog::Rejected);
        QLineEdit* length = dialog->Form()->lineEdit_3;
        const QString shown = length->text();
        const double inForce = dialog->GetSectionData().Length;
        length->selectAll();
        QTest::keyClicks(length, QStringLiteral("-5"));
        QuorelTest::ExpectMessageBox(QStringLiteral("«Длина участка, м»:\n"
                                                    "Значение -5 вне допустимых пределов: от 0 до 10000."));
        QuorelTest::LeaveField(length);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("«Длина участка, м»:\nЗначение -5 вне допустимых пределов: от 0 до 10000."));
        QCOMPARE(length->text(), shown);
        QCOMPARE(dialog->GetSectionData().Length, inForce);

        length->setText(QStringLiteral("-5"));
        QuorelTest::ExpectMessageBox(QStringLiteral("«Длина участка, м»:\n"
                                                    "Значение -5 вне допустимых пределов: от 0 до 10000."));
        dialog->Form()->m_pOkBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("«Длина участка, м»:\nЗначение -5 вне допустимых пределов: от 0 до 10000."));
        QCOMPARE(length->text(), shown);
        QCOMPARE(dialog->GetSectionData().Length, inForce);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    // Every number field of the section dialog, «abc» typed by keys over
    // its value and Tab: the warning names the field and quotes the text,
    // the field shows the value in force again and the section is as it
    // was (its project element unchanged); nothing else opens.
    void everyFieldRefusalNamesItsField_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::newRow("roughness") << "lineEdit_0" << QStringLiteral("Шероховатость, мм");
        QTest::newRow("diameter") << "lineEdit_2" << QStringLiteral("Внутренний Ø, мм");
        QTest::newRow("length") << "lineEdit_3" << QStringLiteral("Длина участка, м");
        QTest::newRow("rise") << "lineEdit_4" << QStringLiteral("Превышение конечной точки над начальной, м");
        QTest::newRow("temperature") << "lineEdit_5" << QStringLiteral("Температура, °С");
        QTest::newRow("volume flow") << "lineEdit_7" << QStringLiteral("Объемный, л/сек");
        QTest::newRow("mass flow") << "lineEdit_8" << QStringLiteral("Массовый, кг/сек");
        QTest::newRow("heat flow") << "lineEdit_14" << QStringLiteral("Тепловой поток, Вт");
        QTest::newRow("temperature difference") << "lineEdit_15" << QStringLiteral("Расчетный перепад темп., °С");
    }

    void everyFieldRefusalNamesItsField()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        CSectionDialog* dialog = SectionDialog();
        // "Другой": the roughness is typed too. Stored values with more
        // digits than their boxes show keep them all through a refusal.
        CSectionData stored = StoredSection(QStringLiteral("Другой"), 0.0125, 1);
        stored.DiameterInner = 20.123456;
        stored.Length = 10.98765;
        stored.DifferenceHeights = -3.14159;
        stored.Temperature = 50.0625;
        stored.TermalStream = 1234.5678;
        stored.DeltaC = 15.125;
        CalcSectionHydraulics(stored);
        dialog->SetSectionData(stored, 0.5, kWater);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        const auto element = [dialog] { return SectionElement(dialog->GetSectionData()); };
        const QString before = element();
        auto* field = dialog->findChild<QLineEdit*>(box);
        QVERIFY(field && !field->isReadOnly());
        const QString shown = field->text();
        const QString refusal = QStringLiteral("«%1»:\nЗначение \"abc\" не является числом!").arg(caption);
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(refusal);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Модуль расчета гидравлики"));
        QCOMPARE(field->text(), shown);
        // The mass flow box shows a stored 0.0988213… as 0.09882: the text
        // shown again after the refusal is the value in force, every digit.
        QCOMPARE(element(), before);
        QVERIFY(!Picker()->isVisible());
    }

    // The number fields of the section dialog: the box, the section's
    // member, the field's caption and a number past its range whose
    // beginning is a valid number (past a flow's million for the flows).
    static void AddSectionFieldRows()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("beyond");
        QTest::addColumn<int>("member");
        const struct
        {
            const char* box;
            const char* caption;
            const char* beyond;
        } rows[] = {
            {"lineEdit_0", "Шероховатость, мм", "100005"},
            {"lineEdit_2", "Внутренний Ø, мм", "100005"},
            {"lineEdit_3", "Длина участка, м", "100005"},
            {"lineEdit_4", "Превышение конечной точки над начальной, м", "100005"},
            {"lineEdit_5", "Температура, °С", "100005"},
            {"lineEdit_7", "Объемный, л/сек", "1000005"},
            {"lineEdit_8", "Массовый, кг/сек", "1000005"},
            {"lineEdit_14", "Тепловой поток, Вт", "1000000005"},
            {"lineEdit_15", "Расчетный перепад темп., °С", "100005"},
        };
        int member = 0;
        for (const auto& row : rows)
            QTest::newRow(row.box) << QString::fromLatin1(row.box) << QString::fromUtf8(row.caption)
                                   << QString::fromLatin1(row.beyond) << member++;
    }

    // The section's member a field shows.
    static double& Member(CSectionData& section, int member)
    {
        double* members[] = {&section.Asperity,         &section.DiameterInner, &section.Length,
                             &section.DifferenceHeights, &section.Temperature,   &section.ExpenseVolume,
                             &section.ExpenseMass,       &section.TermalStream,  &section.DeltaC};
        return *members[member];
    }

    // The section as its project element holds it.
    static QString SectionElement(const CSectionData& section)
    {
        CBranchData branch;
        branch.Sections.insert(section);
        return BranchText(branch);
    }

    // A number past the field's range typed by keys + Tab: refused naming
    // the field and quoting the number; the box shows the value in force
    // and the section's element is as it was.
    void numberPastTheRangeByKeys_data() { AddSectionFieldRows(); }

    void numberPastTheRangeByKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, beyond);
        CSectionDialog* dialog = SectionDialog();
        // "Другой" and the heat flow checked: every box takes typing.
        dialog->SetSectionData(StoredSection(QStringLiteral("Другой"), 0.0125, 1), 0.5, kWater);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        const QString before = SectionElement(dialog->GetSectionData());
        auto* field = dialog->findChild<QLineEdit*>(box);
        QVERIFY(field && !field->isReadOnly() && field->isEnabled());
        const QString shown = field->text();
        const QString named = QStringLiteral("«%1»:\nЗначение %2 вне допустимых пределов: от ").arg(caption, beyond);
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(named);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, beyond);
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY2(QUOREL_ANSWERED_TEXT(0).startsWith(named), qPrintable(QUOREL_ANSWERED_TEXT(0)));
        QCOMPARE(field->text(), shown);
        QCOMPARE(SectionElement(dialog->GetSectionData()), before);
    }

    // A stored 12.3456 (more digits than the box shows at most for most
    // fields) is shown whole; the section dialog accepted untouched keeps
    // it whole, and so do the branch dialog and the page: the project is not
    // marked changed.
    void untouchedSectionKeepsEveryDigit_data() { AddSectionFieldRows(); }

    void untouchedSectionKeepsEveryDigit()
    {
        QFETCH(QString, box);
        QFETCH(int, member);
        CSectionData stored = StoredSection(QStringLiteral("Другой"), 0.0125, 1);
        Member(stored, member) = 12.3456;
        CalcSectionHydraulics(stored); // its results follow it
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.Sections = {stored};
        UpdateBranchTotals(branch);
        m_module->ResetData();
        m_module->m_Branches = {branch};
        CTab_01* page = m_module->GetTab1();
        page->OnActivated(1);
        QVERIFY(!m_module->HasChanges());
        page->Form()->m_pBranchsTable->setCurrentCell(0, 0);
        QuorelTest::ClearAnswers();
        QString shown;
        bool sectionAccepted = false;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&](CBranchDialog* branchDialog) {
            branchDialog->Form()->m_pSectionsTable->setCurrentCell(0, 0);
            QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
                shown = dialog->findChild<QLineEdit*>(box)->text();
                dialog->Form()->m_pOkBtn->click();
                sectionAccepted = dialog->result() == QDialog::Accepted && !dialog->isVisible();
            });
            branchDialog->Form()->m_pModSectionBtn->click();
            branchDialog->Form()->m_pOkBtn->click();
        });
        page->Form()->m_pModBranchBtn->click();
        QCOMPARE(shown, QStringLiteral("12.3456"));
        QVERIFY(sectionAccepted);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2); // the two dialogs, no message
        QCOMPARE(m_module->m_Branches.size(), std::size_t(1));
        QCOMPARE(m_module->m_Branches.begin()->Sections.size(), std::size_t(1));
        CSectionData kept = *m_module->m_Branches.begin()->Sections.begin();
        QCOMPARE(Member(kept, member), 12.3456);
        QCOMPARE(SectionElement(kept), SectionElement(stored));
        QVERIFY(!m_module->HasChanges());
    }

    // A branch, a section and a local resistance are found by the name or
    // number their row keeps, never by the text of the row's first cell: a
    // row whose text was changed to another record's still deletes its own.
    void recordsFoundByTheirKeyNotByTheirText()
    {
        CBranchData first(QStringLiteral("Ветка 1"));
        CBranchData second(QStringLiteral("Ветка 2"));
        m_module->ResetData();
        m_module->m_Branches = {first, second};
        CTab_01* page = m_module->GetTab1();
        page->OnActivated(1);
        QTableWidget* branches = page->Form()->m_pBranchsTable;
        QCOMPARE(branches->rowCount(), 2);
        branches->item(1, 0)->setText(QStringLiteral("Ветка 1"));
        branches->setCurrentCell(1, 0);
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление ветки?"), QMessageBox::Yes);
        page->Form()->m_pDelBranchBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Подтверждаете удаление ветки?"));
        QCOMPARE(m_module->m_Branches.size(), std::size_t(1));
        QCOMPARE(m_module->m_Branches.begin()->BranchName, QStringLiteral("Ветка 1"));
        QCOMPARE(branches->rowCount(), 1);
        QCOMPARE(branches->item(0, 0)->text(), QStringLiteral("Ветка 1"));

        CBranchDialog* branchDialog = page->GetBranchDialog();
        CBranchData branch(QStringLiteral("Ветка 1"));
        CSectionData one = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        one.SectionName = QStringLiteral("Участок 1");
        CSectionData two = one;
        two.SectionName = QStringLiteral("Участок 2");
        branch.Sections = {one, two};
        UpdateBranchTotals(branch);
        branchDialog->SetBranchData(branch, 0.5, kWater);
        QTableWidget* sections = branchDialog->Form()->m_pSectionsTable;
        QCOMPARE(sections->rowCount(), 2);
        sections->item(1, 0)->setText(QStringLiteral("Участок 1"));
        sections->setCurrentCell(1, 0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление участка?"), QMessageBox::Yes);
        branchDialog->Form()->m_pDelSectionBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Подтверждаете удаление участка?"));
        QCOMPARE(branchDialog->GetBranchData().Sections.size(), std::size_t(1));
        QCOMPARE(branchDialog->GetBranchData().Sections.begin()->SectionName, QStringLiteral("Участок 1"));
        QCOMPARE(sections->rowCount(), 1);

        CSectionData section = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        section.Elements = {Convector(3), Convector(8)};
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(section, 0.5, kWater);
        QTableWidget* elements = dialog->Form()->m_pKMSTable;
        QCOMPARE(elements->rowCount(), 2);
        QCOMPARE(elements->item(1, 0)->text(), QStringLiteral("8"));
        elements->item(1, 0)->setText(QStringLiteral("3"));
        elements->setCurrentCell(1, 0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление КМС?"), QMessageBox::Yes);
        dialog->Form()->m_pDelKMSBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Подтверждаете удаление КМС?"));
        QCOMPARE(dialog->GetSectionData().Elements.size(), std::size_t(1));
        QCOMPARE(dialog->GetSectionData().Elements.begin()->KMSId, 3);
        QCOMPARE(elements->rowCount(), 1);
        QCOMPARE(elements->item(0, 0)->text(), QStringLiteral("3"));
        QuorelTest::ClearAnswers();
        m_module->ResetData();
    }

    // Enter on a valid value typed by keys into any box presses OK alone:
    // the section takes the value, nothing else opens.
    void enterOnAValidValuePressesOnlyOk_data() { AddSectionFieldRows(); }

    void enterOnAValidValuePressesOnlyOk()
    {
        QFETCH(QString, box);
        QFETCH(int, member);
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(StoredSection(QStringLiteral("Другой"), 0.0125, 1), 0.5, kWater);
        dialog->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        const int rows = dialog->Form()->m_pKMSTable->rowCount();
        auto* field = dialog->findChild<QLineEdit*>(box);
        QuorelTest::ClearAnswers();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12.3456"));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QVERIFY(!Picker()->isVisible());
        QCOMPARE(dialog->Form()->m_pKMSTable->rowCount(), rows);
        CSectionData taken = dialog->GetSectionData();
        QCOMPARE(Member(taken, member), 12.3456);
    }

    // The element picker's count by keys: a count past the range (a valid
    // beginning) + Enter refused naming the field, the element as it was; untouched OK keeps the element whole;
    // Enter on a valid count presses OK alone.
    void pickerCountByKeys()
    {
        CKmsDialog* picker = Picker();
        CKmsElementData element = Convector(4);
        element.QuantityHomogeneousElement = 3;
        picker->SetKmsElement(element);
        const CKmsElementData opened = picker->GetKmsElement();
        bool active = false;
        const auto hide = ShowActive(picker, active);
        QVERIFY(active);
        QLineEdit* count = picker->Form()->lineEdit;
        QCOMPARE(count->text(), QStringLiteral("3"));
        QuorelTest::ClearAnswers();
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("2000005"));
        QuorelTest::ExpectMessageBox(QStringLiteral("«Кол-во однотипных элементов»:\nЗначение 2000005 вне допустимых"));
        QTest::keyClick(count, Qt::Key_Return);
        QTRY_COMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY(QUOREL_ANSWERED_TEXT(0).startsWith(
            QStringLiteral("«Кол-во однотипных элементов»:\nЗначение 2000005 вне допустимых пределов")));
        QCOMPARE(count->text(), QStringLiteral("3"));
        QCOMPARE(picker->GetKmsElement().QuantityHomogeneousElement, 3);
        QCOMPARE(picker->GetKmsElement().KMSSumResult, opened.KMSSumResult);

        // Untouched OK: the element as it came (3 x 3.5 = 10.5).
        QuorelTest::ClearAnswers();
        picker->Form()->m_pOkBtn->click();
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(picker->GetKmsElement().QuantityHomogeneousElement, 3);
        QCOMPARE(picker->GetKmsElement().KMSSumResult, 10.5);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());

        // Enter on a valid count: OK alone (5 x 3.5 = 17.5).
        picker->SetKmsElement(element);
        picker->setResult(QDialog::Rejected);
        const auto hideAgain = ShowActive(picker, active);
        QVERIFY(active);
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("5"));
        QTest::keyClick(count, Qt::Key_Return);
        QTRY_VERIFY(!picker->isVisible());
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(picker->GetKmsElement().QuantityHomogeneousElement, 5);
        QCOMPARE(picker->GetKmsElement().KMSSumResult, 17.5);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // Enter on a refused length says the refusal naming the field and goes
    // no further: «Потери на местные сопротивления» does not open, no row
    // is added, and the length in force stays.
    void enterOnARefusedLengthOpensNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("-5") << "-5";
        QTest::newRow("minus sign 5") << QStringLiteral("\u22125");
        QTest::newRow("abc") << "abc";
    }

    void enterOnARefusedLengthOpensNothing()
    {
        QFETCH(QString, typed);
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(StoredSection(QStringLiteral("По СНиП"), 0.11, 0), 0.5, kWater);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        Ui::HD_CSectionDialog* form = dialog->Form();
        QLineEdit* length = form->lineEdit_3;
        const QString shown = length->text();
        const double inForce = dialog->GetSectionData().Length;
        const int rows = form->m_pKMSTable->rowCount();
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(QStringLiteral("«Длина участка, м»:\n"));
        length->setFocus();
        length->selectAll();
        for (const QChar c : typed)
            if (c.unicode() < 128)
                QTest::keyClick(length, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, length, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(length, Qt::Key_Return);
        QTest::qWait(50); // anything else that opened would be closed by now, and said
        const QList<QuorelTest::ShownDialog> answered = QuorelTest::AnsweredDialogs();
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.first().className, QStringLiteral("QMessageBox"));
        QVERIFY2(answered.first().text.startsWith(QStringLiteral("«Длина участка, м»:\n")),
                 qPrintable(answered.first().text));
        QCOMPARE(length->text(), shown);
        QCOMPARE(dialog->GetSectionData().Length, inForce);
        QCOMPARE(form->m_pKMSTable->rowCount(), rows);
        QVERIFY(!Picker()->isVisible());
    }

    // «Отменить», Escape and closing the window ask before a typed value or
    // an added local resistance is thrown away: No keeps the dialog open
    // with everything, Yes closes it and the branch keeps its section as it
    // was. Untouched, the dialog closes without a question.
    void closingAsksBeforeChangesGo_data()
    {
        QTest::addColumn<int>("way"); // 0 «Отменить», 1 Escape, 2 the window closed
        QTest::addColumn<int>("change"); // 0 none, 1 a typed length, 2 a local resistance added
        const char* const ways[] = {"cancel", "escape", "close"};
        const char* const changes[] = {"untouched", "typed length", "added resistance"};
        for (int way = 0; way < 3; ++way)
            for (int change = 0; change < 3; ++change)
                QTest::addRow("%s, %s", ways[way], changes[change]) << way << change;
    }

    void closingAsksBeforeChangesGo()
    {
        QFETCH(int, way);
        QFETCH(int, change);
        CBranchDialog* branchDialog = m_module->GetTab1()->GetBranchDialog();
        CBranchData branch(QStringLiteral("Ветка 1"));
        const CSectionData stored = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        branch.Sections = {stored};
        UpdateBranchTotals(branch);
        branchDialog->SetBranchData(branch, 0.5, kWater);
        branchDialog->Form()->m_pSectionsTable->setCurrentCell(0, 0);
        QuorelTest::ClearAnswers();
        bool openAfterNo = true;
        bool closedAfterYes = false;
        QStringList asked;
        const QString question = QStringLiteral("Изменения участка не сохранены. Закрыть окно и отказаться от них?");
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
            Ui::HD_CSectionDialog* form = dialog->Form();
            if (change == 1)
            {
                form->lineEdit_3->setFocus();
                form->lineEdit_3->selectAll();
                QTest::keyClicks(form->lineEdit_3, QStringLiteral("12.3456"));
                QTest::keyClick(form->lineEdit_3, Qt::Key_Tab);
            }
            else if (change == 2)
            {
                AnswerPicker(QStringLiteral("Фитинги Quorel для металлопластика"), QStringLiteral("Тройник"),
                             QStringLiteral("16"), QStringLiteral("проход"), QStringLiteral("1"));
                form->m_pAddKMSBtn->click();
            }
            const auto close = [&] {
                if (way == 0)
                    form->m_pCancelBtn->click();
                else if (way == 1)
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else
                    dialog->close();
                QCoreApplication::processEvents();
            };
            if (change != 0)
            {
                QuorelTest::ExpectMessageBox(question, QMessageBox::No);
                close();
                openAfterNo = dialog->isVisible() && dialog->GetSectionData().Elements.size() == std::size_t(change == 2)
                    && (change != 1 || form->lineEdit_3->text() == QStringLiteral("12.3456"));
                QuorelTest::ExpectMessageBox(question, QMessageBox::Yes);
            }
            close();
            closedAfterYes = !dialog->isVisible();
            if (!closedAfterYes)
                dialog->hide();
        });
        branchDialog->Form()->m_pModSectionBtn->click();
        for (const QuorelTest::ShownDialog& shown : QuorelTest::AnsweredDialogs())
            if (shown.className == QLatin1String("QMessageBox"))
                asked << shown.text;
        QVERIFY(openAfterNo);
        QVERIFY(closedAfterYes);
        QCOMPARE(asked, (change == 0 ? QStringList() : QStringList({question, question})));
        const CSectionData& kept = *branchDialog->GetBranchData().Sections.begin();
        QCOMPARE(kept.Length, stored.Length);
        QVERIFY(kept.Elements.empty());
    }

    // A section whose coolant has no properties is refused at OK; a
    // temperature typed for a coolant the database lacks is refused where it
    // is typed (its properties there are unknown) and the stored one stays;
    // no box shows inf or NaN.
    void coolantWithoutPropertiesRefused()
    {
        CSectionDialog* dialog = SectionDialog();
        CSectionData section = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        section.Compactness = 0.0;
        section.Viscosity = 0.0;
        section.HeatCapacity = 0.0;
        dialog->SetSectionData(section, 0.5, QStringLiteral("Рассол")); // no such coolant
        dialog->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        QuorelTest::ExpectMessageBox(QStringLiteral("«Температура, °С»:\nТеплоносителя \"Рассол\" нет в базе: его "
                                                    "свойства при другой температуре неизвестны."));
        QuorelTest::TypeOverAndTab(dialog->Form()->lineEdit_5, QStringLiteral("60"));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(dialog->Form()->lineEdit_5->text(), QStringLiteral("50"));
        QCOMPARE(dialog->GetSectionData().Temperature, 50.0);
        QuorelTest::ClearAnswers();
        QCOMPARE(dialog->GetSectionData().Viscosity, 0.0);
        QCOMPARE(dialog->GetSectionData().Re, 0.0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Нет свойств теплоносителя при заданной температуре!\n"
                                                    "Проверьте теплоноситель и его температуру."));
        dialog->Form()->m_pOkBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral(
                     "Нет свойств теплоносителя при заданной температуре!\nПроверьте теплоноситель и его температуру.")});
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        for (QLineEdit* box : {dialog->Form()->lineEdit_6, dialog->Form()->lineEdit_9, dialog->Form()->lineEdit_11})
            QVERIFY2(!box->text().contains(QStringLiteral("nan")) && !box->text().contains(QStringLiteral("inf")),
                     qPrintable(box->text()));
    }

    void pickerConvector()
    {
        CKmsDialog* picker = Picker();
        picker->SetKmsElement(Convector(7));
        Ui::HD_CKmsDialog* form = picker->Form();
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("3.5"));
        QCOMPARE(form->lineEdit_3->text(), QStringLiteral("14"));
        QCOMPARE(form->m_pTypeNumberLE->text(), QStringLiteral("Марка:"));
        QCOMPARE(picker->GetKmsElement().KMSSumResult, 14.0);
        Enter(form->lineEdit, QStringLiteral("3"));
        QCOMPARE(form->lineEdit_3->text(), QStringLiteral("10.5"));
        QCOMPARE(form->m_pSubTypeDeviceCmb->currentText(), QStringLiteral("Конвекторы"));
        form->m_pOkBtn->click();
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(picker->GetKmsElement().KMSId, 7);
        QCOMPARE(picker->GetKmsElement().KMSElement, 3.5);
        QCOMPARE(picker->GetKmsElement().KMSSumResult, 10.5);
        // The cast-iron device labels its marks as section counts.
        Choose(form->m_pSubTypeDeviceCmb, QStringLiteral("Чугунные радиаторы"));
        QCOMPARE(form->m_pTypeNumberLE->text(), QStringLiteral("Число секций:"));
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("1.3"));
    }

    // A choice of the section picked away and picked back by keys: the
    // copper section holds its own roughness 0.123 mm (the table gives
    // copper 0.11 by code and 0.002 by passport). Another material (plastic
    // by code: 0.01) or mode (copper by passport: 0.002) takes the table's;
    // picked back, the section holds its 0.123 again, with the losses it
    // was stored with, and the dialog has no change.
    void sectionChoicePutBackBringsItsRoughness_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("away");
        QTest::addColumn<double>("tableRoughness");
        QTest::newRow("material") << QStringLiteral("material") << int(Qt::Key_Up) << 0.01;
        QTest::newRow("roughness mode") << QStringLiteral("mode") << int(Qt::Key_Down) << 0.002;
    }

    void sectionChoicePutBackBringsItsRoughness()
    {
        QFETCH(QString, list);
        QFETCH(int, away);
        QFETCH(double, tableRoughness);
        const CSectionData stored = StoredSection(QStringLiteral("По СНиП"), 0.123, 0);
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(stored, 0.5, kWater);
        dialog->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        Ui::HD_CSectionDialog* form = dialog->Form();
        QComboBox* combo = list == QLatin1String("material") ? form->m_pPipeMaterialCmb : form->m_pPipeUndulationCmb;
        QVERIFY2(QuorelModuleSkeleton::ChoiceValueOf(combo), "the list is no view of the section's choice");
        QCOMPARE(form->lineEdit_0->text(), QStringLiteral("0.123"));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key(away));
        QCOMPARE(dialog->GetSectionData().Asperity, tableRoughness);
        QVERIFY(dialog->HasChanges());
        QTest::keyClick(combo, away == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(dialog->GetSectionData().PipeMaterial, stored.PipeMaterial);
        QCOMPARE(dialog->GetSectionData().AsperityMode, stored.AsperityMode);
        QCOMPARE(dialog->GetSectionData().Asperity, 0.123);
        QCOMPARE(form->lineEdit_0->text(), QStringLiteral("0.123"));
        QCOMPARE(dialog->GetSectionData().TotalLossesPressure, stored.TotalLossesPressure);
        QVERIFY(!dialog->HasChanges());
    }

    // A level of the picker picked away and back by keys: the convector
    // holds its own coefficient 3.25 (the database gives 3.5 for it) and
    // sum 13. Another group or device takes the database's; picked back,
    // every level, the coefficient and the sum are the element's again and
    // the picker has no change; accepted, it gives the element as it came.
    void pickerLevelPutBackBringsTheElementsOwn_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("group") << QStringLiteral("group");
        QTest::newRow("device") << QStringLiteral("device");
    }

    void pickerLevelPutBackBringsTheElementsOwn()
    {
        QFETCH(QString, level);
        CKmsDialog* picker = Picker();
        Ui::HD_CKmsDialog* form = picker->Form();
        CKmsElementData element = Convector(9);
        element.KMSElement = 3.25;
        element.KMSSumResult = 13.0;
        picker->SetKmsElement(element);
        picker->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(picker, active);
        QVERIFY(active);
        QComboBox* combo = level == QLatin1String("group") ? form->m_pTypeDeviceCmb : form->m_pSubTypeDeviceCmb;
        QVERIFY2(QuorelModuleSkeleton::ChoiceValueOf(combo), "the level is no view of the element's choice");
        QVERIFY(combo->count() > 1);
        const int away = combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key(away));
        QVERIFY(picker->HasChanges());
        QVERIFY(form->lineEdit_2->text() != QStringLiteral("3.25"));
        QTest::keyClick(combo, away == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(form->m_pTypeDeviceCmb->currentText(), element.TypeDevice);
        QCOMPARE(form->m_pSubTypeDeviceCmb->currentText(), element.SubTypeDevice);
        QCOMPARE(form->m_pTypeNumberCmb->currentText(), element.Type_Number);
        QCOMPARE(form->m_pDiameterPassCmb->currentText(), element.DiameterPass);
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("3.25"));
        QCOMPARE(form->lineEdit_3->text(), QStringLiteral("13"));
        QVERIFY(!picker->HasChanges());
        form->m_pOkBtn->click();
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(RecordText(picker->GetKmsElement()), RecordText(element));
    }

    // The picker's change is its element's: a list shown otherwise by the
    // program (its signals blocked, no pick of the user) is no change.
    void pickerListMovedWithoutAPickIsNoChange()
    {
        CKmsDialog* picker = Picker();
        Ui::HD_CKmsDialog* form = picker->Form();
        picker->SetKmsElement(Convector(9));
        picker->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(picker, active);
        QVERIFY(active);
        QVERIFY(!picker->HasChanges());
        for (QComboBox* combo : {form->m_pTypeDeviceCmb, form->m_pSubTypeDeviceCmb})
        {
            QVERIFY(combo->count() > 1);
            const int shown = combo->currentIndex();
            {
                const QSignalBlocker blocker(combo);
                combo->setCurrentIndex(shown == 0 ? 1 : 0);
            }
            QVERIFY2(!picker->HasChanges(), qPrintable(combo->objectName()));
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(shown);
        }
    }

    // An element as the section holds it: opening the picker and accepting
    // it leaves its texts, coefficient and sum as they were, whether the
    // database gives another coefficient for it (the КСК-20 convector at
    // 15 mm has 3.5 there) or lacks a level of it (listed marked "(нет в
    // базе)"); another count multiplies the element's own coefficient
    // (2 x 3.25 = 6.5); another device takes the database's (cast iron 1.3).
    void pickerKeepsStoredElement_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("shownDevice");
        QTest::newRow("in the database") << QStringLiteral("Конвекторы") << QStringLiteral("Конвекторы");
        QTest::newRow("device not in the database")
            << QStringLiteral("Конвекторы прежние") << QStringLiteral("Конвекторы прежние (нет в базе)");
    }

    void pickerKeepsStoredElement()
    {
        QFETCH(QString, device);
        QFETCH(QString, shownDevice);
        CKmsDialog* picker = Picker();
        Ui::HD_CKmsDialog* form = picker->Form();
        CKmsElementData element = Convector(9, device);
        element.KMSElement = 3.25;
        element.KMSSumResult = 13.0;
        const auto values = [](const CKmsElementData& e) {
            return QVariantList{e.KMSId,        e.TypeDevice,  e.SubTypeDevice, e.DiameterPass, e.Type_Number,
                                e.QuantityHomogeneousElement, e.KMSElement,    e.KMSSumResult};
        };
        picker->SetKmsElement(element);
        QCOMPARE(form->m_pSubTypeDeviceCmb->currentText(), shownDevice);
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("3.25"));
        QCOMPARE(form->lineEdit_3->text(), QStringLiteral("13"));
        picker->setResult(QDialog::Rejected);
        form->m_pOkBtn->click();
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(values(picker->GetKmsElement()), values(element));

        picker->SetKmsElement(element);
        Enter(form->lineEdit, QStringLiteral("2"));
        QCOMPARE(form->lineEdit_3->text(), QStringLiteral("6.5"));
        QCOMPARE(picker->GetKmsElement().KMSElement, 3.25);
        QCOMPARE(picker->GetKmsElement().KMSSumResult, 6.5);
        Choose(form->m_pSubTypeDeviceCmb, QStringLiteral("Чугунные радиаторы"));
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("1.3"));
        QCOMPARE(picker->GetKmsElement().KMSElement, 1.3);
    }

    // The section's element table names every element by the texts it
    // holds below its group, those the database lacks too, marked: a
    // convector the database holds ("Конвекторы: КСК-20"), an element whose
    // texts name no mark of its group (a mark where the group lists none,
    // as the manual's example once held it) and one of a group without
    // elements. The picker opened on the second shows the text its group
    // does not list, marked, and accepted untouched keeps every text.
    void elementTableNamesTheStoredElement_data()
    {
        HydraulicTestData::StoredElementNames();
    }

    void elementTableNamesTheStoredElement()
    {
        QFETCH(QString, group);
        QFETCH(QString, sub);
        QFETCH(QString, number);
        QFETCH(QString, shown);
        CKmsElementData element(1);
        element.TypeDevice = group;
        element.SubTypeDevice = sub;
        element.DiameterPass = QStringLiteral("15");
        element.Type_Number = number;
        element.QuantityHomogeneousElement = 2;
        element.KMSElement = 0.75;
        element.KMSSumResult = 1.5;
        CSectionData section = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        section.Elements = {element};
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(section, 0.5, kWater);
        QTableWidget* table = dialog->Form()->m_pKMSTable;
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Элемент"));
        QCOMPARE(table->item(0, 1)->text(), group);
        QCOMPARE(table->item(0, 2)->text(), shown);
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("15"));

        CKmsDialog* picker = Picker();
        picker->SetKmsElement(element);
        Ui::HD_CKmsDialog* form = picker->Form();
        if (group == QStringLiteral("Узлы радиаторные"))
        {
            QCOMPARE(form->m_pSubTypeDeviceCmb->currentText(), sub + QStringLiteral(" (нет в базе)"));
            QCOMPARE(form->m_pTypeNumberCmb->currentText(), number + QStringLiteral(" (нет в базе)"));
            QVERIFY(!form->m_pTypeNumberCmb->isHidden());
        }
        picker->setResult(QDialog::Rejected);
        form->m_pOkBtn->click();
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        const CKmsElementData kept = picker->GetKmsElement();
        HydraulicTestData::VerifySame(kept, element);
    }

    void pickerLevelsByGroup()
    {
        CKmsDialog* picker = Picker();
        Ui::HD_CKmsDialog* form = picker->Form();
        picker->SetKmsElement(CKmsElementData(1));
        PickElement(picker, QStringLiteral("Фитинги Quorel для металлопластика"), QStringLiteral("Тройник"),
                    QStringLiteral("16"), QStringLiteral("ответвление"), QStringLiteral("2"));
        QCOMPARE(picker->GetKmsElement().DiameterPass, QStringLiteral("16"));
        QCOMPARE(picker->GetKmsElement().Type_Number, QStringLiteral("ответвление"));
        QCOMPARE(picker->GetKmsElement().KMSSumResult, 3.0);
        QCOMPARE(form->m_pTypeNumberLE->text(), QStringLiteral("КМС для выбора:"));

        picker->SetKmsElement(CKmsElementData(2));
        Choose(form->m_pTypeDeviceCmb, QStringLiteral("Узлы радиаторные"));
        QCOMPARE(form->m_pSubTypeDeviceCmb->currentText(), QStringLiteral("2.Обвязка"));
        QCOMPARE(form->m_pDiameterPassLE->text(), QStringLiteral("Диаметры, мм:"));
        QVERIFY(form->m_pTypeNumberCmb->count() == 0);
        Choose(form->m_pSubTypeDeviceCmb, QStringLiteral("12.Узел"));
        QCOMPARE(form->m_pDiameterPassLE->text(), QStringLiteral("Диаметр подводки, мм:"));
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("4"));
        form->m_pOkBtn->click();
        QCOMPARE(picker->GetKmsElement().SubTypeDevice, QStringLiteral("12.Узел"));
        QVERIFY(picker->GetKmsElement().Type_Number.isEmpty());

        picker->SetKmsElement(CKmsElementData(3));
        Choose(form->m_pTypeDeviceCmb, QStringLiteral("Стояки однотрубные отопительные"));
        QCOMPARE(form->m_pTypeNumberLE->text(), QStringLiteral("Число этажей:"));
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("10"));
    }

    // A lookup that stops at a missing level leaves the coefficient
    // undetermined, and OK refuses the element.
    void pickerRefusesUndeterminedElement_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("mark");
        QTest::newRow("mark without bores") << "Приборы отопительные" << "Без проходов";
        QTest::newRow("group the picker does not know") << "Арматура" << "";
    }

    void pickerRefusesUndeterminedElement()
    {
        QFETCH(QString, group);
        QFETCH(QString, mark);
        CKmsDialog* picker = Picker();
        Ui::HD_CKmsDialog* form = picker->Form();
        CKmsElementData element = Convector(4);
        element.QuantityHomogeneousElement = 1;
        picker->SetKmsElement(element);
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("3.5"));
        Choose(form->m_pTypeDeviceCmb, group);
        if (!mark.isEmpty())
            Choose(form->m_pTypeNumberCmb, mark);
        QCOMPARE(form->lineEdit_2->text(), QStringLiteral("Не определено"));
        picker->setResult(QDialog::Rejected);
        QuorelTest::ExpectMessageBox(QStringLiteral("Коэффициент местного сопротивления не определен!"));
        form->m_pOkBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral(
                     "Коэффициент местного сопротивления не определен!\nВыберите элемент на всех уровнях.")});
        QCOMPARE(picker->result(), int(QDialog::Rejected));
    }

    void pickerRefusesCountThatIsNoNumber()
    {
        CKmsDialog* picker = Picker();
        picker->SetKmsElement(CKmsElementData(1));
        Choose(picker->Form()->m_pTypeDeviceCmb, QStringLiteral("Стояки однотрубные отопительные"));
        const QString shown = picker->Form()->lineEdit->text();
        picker->Form()->lineEdit->setText(QStringLiteral("два"));
        picker->setResult(QDialog::Rejected);
        const QString refusal = QStringLiteral("«Кол-во однотипных элементов»:\nЗначение \"два\" не является числом!");
        QuorelTest::ExpectMessageBox(refusal);
        picker->Form()->m_pOkBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Warning));
        QCOMPARE(picker->result(), int(QDialog::Rejected));
        // The count in force is shown again.
        QCOMPARE(picker->Form()->lineEdit->text(), shown);
    }

    // The count of like elements is whole: 2,5 typed is refused where it is
    // typed, in the same kind of box as at OK, and the count in force (3)
    // is shown again and kept.
    void pickerRefusesAFractionWhereTyped()
    {
        CKmsDialog* picker = Picker();
        CKmsElementData element = Convector(4);
        element.QuantityHomogeneousElement = 3;
        picker->SetKmsElement(element);
        QLineEdit* count = picker->Form()->lineEdit;
        QCOMPARE(count->text(), QStringLiteral("3"));
        picker->show();
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("2,5"));
        const QString refusal =
            QStringLiteral("«Кол-во однотипных элементов»:\nЗначение \"2,5\" не является целым числом!");
        QuorelTest::ExpectMessageBox(refusal);
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Warning));
        QCOMPARE(count->text(), QStringLiteral("3"));
        picker->setResult(QDialog::Rejected);
        picker->Form()->m_pOkBtn->click();
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(picker->GetKmsElement().QuantityHomogeneousElement, 3);
        picker->hide();
    }

    void elementsAddedChangedDeleted()
    {
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(StoredSection(QStringLiteral("По СНиП"), 0.11, 0), 0.5, kWater);
        QTableWidget* table = dialog->Form()->m_pKMSTable;
        const QString tee = QStringLiteral("Фитинги Quorel для металлопластика");
        for (int i = 0; i < 3; ++i)
        {
            AnswerPicker(tee, QStringLiteral("Тройник"), QStringLiteral("16"), QStringLiteral("проход"),
                         QStringLiteral("1"));
            dialog->Form()->m_pAddKMSBtn->click();
        }
        QCOMPARE(table->rowCount(), 3);
        QVERIFY(table->isColumnHidden(0));
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("3"));
        // The coefficient with the digits it has, as the report prints it.
        QCOMPARE(table->item(2, 4)->text(), QStringLiteral("1.2"));
        // 3 * 1.2 = 3.6; Z = 3.6 * Pd
        const double pd = dialog->GetSectionData().DynamicPressure;
        QVERIFY(qAbs(dialog->GetSectionData().SumKMS - 3.6) < 1e-12);
        QCOMPARE(dialog->Form()->lineEdit_13->text(), QuorelModuleSkeleton::ResultText(3.6 * pd));

        // Delete element 2: asked once; the next element gets id 2 at the bottom.
        table->setCurrentCell(1, 1);
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление КМС?"), QMessageBox::Yes);
        dialog->Form()->m_pDelKMSBtn->click();
        QCOMPARE(table->rowCount(), 2);
        AnswerPicker(QStringLiteral("Приборы отопительные"), QStringLiteral("Конвекторы"), QStringLiteral("20"),
                     QStringLiteral("КСК-20"), QStringLiteral("2"));
        dialog->Form()->m_pAddKMSBtn->click();
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(2, 5)->text(), QStringLiteral("2"));
        // 1.2 + 1.2 + 2 * 2.0 = 6.4
        QVERIFY(qAbs(dialog->GetSectionData().SumKMS - 6.4) < 1e-12);

        // Change the first row's count to 5: 5 * 1.2 + 1.2 + 4.0 = 11.2
        table->setCurrentCell(0, 1);
        QuorelTest::AnswerNextDialogOf<CKmsDialog>([](CKmsDialog* picker) {
            picker->Form()->lineEdit->setText(QStringLiteral("5"));
            picker->Form()->m_pOkBtn->click();
        });
        dialog->Form()->m_pModKMSBtn->click();
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("5"));
        QVERIFY(qAbs(dialog->GetSectionData().SumKMS - 11.2) < 1e-12);

        // A cancelled picker and a declined question change nothing.
        QuorelTest::AnswerNextDialogOf<CKmsDialog>([](CKmsDialog* picker) { picker->reject(); });
        dialog->Form()->m_pAddKMSBtn->click();
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление КМС?"), QMessageBox::No);
        dialog->Form()->m_pDelKMSBtn->click();
        QCOMPARE(dialog->GetSectionData().Elements.size(), std::size_t(3));

        // Reloaded, the elements come in id order.
        dialog->SetSectionData(dialog->GetSectionData(), 0.5, kWater);
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("2"));
    }

    // Values with more digits than a column's decimals keep them: an element
    // coefficient of 0.077 in the section's element table (as its picker and
    // the report show it), a flow of 0.1335 l/s and 0.01194 kg/s in the
    // branch's section table; the section's own boxes show a height of
    // 0.005 m and a roughness of 0.007 mm whole.
    void smallValuesKeepTheirDigits()
    {
        // A roughness the user typed ("Другой"): kept as typed.
        CSectionData section = StoredSection(QStringLiteral("Другой"), 0.007, 0);
        section.DifferenceHeights = 0.005;
        section.ExpenseVolume = 0.1335;
        section.ExpenseMass = 0.01194;
        CKmsElementData element(1);
        element.TypeDevice = QStringLiteral("Стояки однотрубные отопительные");
        element.KMSElement = 0.077;
        element.KMSSumResult = 0.077;
        section.Elements.insert(element);

        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(section, 0.5, kWater);
        QCOMPARE(dialog->Form()->m_pKMSTable->item(0, 4)->text(), QStringLiteral("0.077"));
        QCOMPARE(dialog->Form()->lineEdit_0->text(), QStringLiteral("0.007"));
        QCOMPARE(dialog->Form()->lineEdit_4->text(), QStringLiteral("0.005"));
        QCOMPARE(dialog->Form()->lineEdit_7->text(), QStringLiteral("0.1335"));
        QCOMPARE(dialog->Form()->lineEdit_8->text(), QStringLiteral("0.01194"));

        CBranchDialog* branchDialog = m_module->GetTab1()->GetBranchDialog();
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.Sections = {section};
        branchDialog->SetBranchData(branch, 0.5, kWater);
        QTableWidget* table = branchDialog->Form()->m_pSectionsTable;
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0.1335"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("0.01194"));
        // A length of 10 m shows no tail of zeros.
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("10"));
    }

    void branchDialogSections()
    {
        CBranchDialog* branchDialog = m_module->GetTab1()->GetBranchDialog();
        CBranchData branch(QStringLiteral("Ветка 1"));
        CSectionData two = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        two.SectionName = QStringLiteral("Участок 2");
        CSectionData ten = two;
        ten.SectionName = QStringLiteral("Участок 10");
        branch.Sections = {two, ten};
        UpdateBranchTotals(branch);
        branchDialog->SetBranchData(branch, 0.5, kWater);
        Ui::HD_CBranchDialog* form = branchDialog->Form();
        QTableWidget* table = form->m_pSectionsTable;
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Участок 10"));
        // The inner diameter as the section dialog shows it: no tail of zeros.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("20"));
        QCOMPARE(form->lineEdit_4->text(), QuorelModuleSkeleton::ResultText(2 * two.TotalLossesPressure));

        // The next default name is "Участок 11"; accepted as it comes.
        QString offered;
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([&offered](CSectionDialog* dialog) {
            offered = dialog->Form()->lineEdit_1->text();
            TypeSection(dialog, {QString(), QStringLiteral("Медь"), QStringLiteral("По паспорту труб"), QString(),
                                 QStringLiteral("15,75"), QStringLiteral("4"), QStringLiteral("0"),
                                 QStringLiteral("50"), QStringLiteral("0.05"), QString(), QString(), QString()});
            dialog->Form()->m_pOkBtn->click();
        });
        form->m_pAddSectionBtn->click();
        QCOMPARE(offered, QStringLiteral("Участок 11"));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Участок 11"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("15.75"));
        QCOMPARE(branchDialog->GetBranchData().TotalLength, 24.0);

        // A second section of an existing name is refused; the dialog stays
        // open with everything typed.
        bool keptOpen = false;
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([&keptOpen](CSectionDialog* dialog) {
            TypeSection(dialog, {QStringLiteral("Участок 2"), QStringLiteral("Медь"), QStringLiteral("По СНиП"),
                                 QString(), QStringLiteral("15"), QStringLiteral("4"), QStringLiteral("0"),
                                 QStringLiteral("50"), QStringLiteral("0.05"), QString(), QString(), QString()});
            QuorelTest::ExpectMessageBox(QStringLiteral("Участок с таким именем уже существует!"));
            dialog->Form()->m_pOkBtn->click();
            keptOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted
                       && dialog->Form()->lineEdit_1->text() == QStringLiteral("Участок 2")
                       && dialog->Form()->lineEdit_3->text() == QStringLiteral("4");
            // Cancel throws what was typed away once the user says so.
            QuorelTest::ExpectMessageBox(QStringLiteral("Изменения участка не сохранены."), QMessageBox::Yes);
            dialog->reject();
        });
        form->m_pAddSectionBtn->click();
        QVERIFY(keptOpen);
        QCOMPARE(QuorelTest::AnsweredTexts().mid(QuorelTest::AnsweredTexts().size() - 2),
                 QStringList({QStringLiteral("Участок с таким именем уже существует!"),
                              QStringLiteral("Изменения участка не сохранены. Закрыть окно и отказаться от них?")}));
        QCOMPARE(table->rowCount(), 3);

        // Renaming to another section's name: refused with the dialog open;
        // its own name is accepted.
        table->setCurrentCell(0, 0);
        keptOpen = false;
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([&keptOpen](CSectionDialog* dialog) {
            const QString own = dialog->Form()->lineEdit_1->text();
            dialog->Form()->lineEdit_1->setText(QStringLiteral("Участок 2"));
            QuorelTest::ExpectMessageBox(QStringLiteral("Участок с таким именем уже существует!"));
            dialog->Form()->m_pOkBtn->click();
            keptOpen = dialog->isVisible() && dialog->Form()->lineEdit_1->text() == QStringLiteral("Участок 2");
            dialog->Form()->lineEdit_1->setText(own);
            dialog->reject();
        });
        form->m_pModSectionBtn->click();
        QVERIFY(keptOpen);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Участок с таким именем уже существует!"));
        QCOMPARE(branchDialog->GetBranchData().Sections.size(), std::size_t(3));

        // Deleting every section leaves totals of 0.
        for (int i = 0; i < 3; ++i)
        {
            table->setCurrentCell(0, 0);
            QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление участка?"), QMessageBox::Yes);
            form->m_pDelSectionBtn->click();
        }
        QCOMPARE(table->rowCount(), 0);
        for (QLineEdit* box : {form->lineEdit_1, form->lineEdit_2, form->lineEdit_3, form->lineEdit_4})
            QCOMPARE(box->text(), QStringLiteral("0"));
    }

    void pageSystemRules_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<double>("steel");
        QTest::newRow("heating, dependent") << "Отопление" << "Зависимое" << 0.5;
        QTest::newRow("heating, independent") << "Отопление" << "Независимое" << 0.2;
        QTest::newRow("other, dependent") << "Прочее" << "Зависимое" << 0.2;
        QTest::newRow("water supply") << "Водопровод" << "Зависимое" << 0.2;
    }

    void pageSystemRules()
    {
        QFETCH(QString, system);
        QFETCH(QString, connection);
        QFETCH(double, steel);
        CTab_01* page = m_module->GetTab1();
        m_module->ResetData();
        Choose(page->Form()->m_pCoolantTypeCmb, QStringLiteral("Этиленгликоль 30%"));
        Choose(page->Form()->m_pConnectionTypeCmb, connection);
        Choose(page->Form()->m_pSystemTypeCmb, system);
        QCOMPARE(m_module->m_Choices.newSteelRoughness, steel);
        const bool water = system == QStringLiteral("Водопровод");
        QCOMPARE(m_module->m_Choices.coolantType, water ? kWater : QStringLiteral("Этиленгликоль 30%"));
        QCOMPARE(page->Form()->m_pCoolantTypeCmb->isEnabled(), !water);
        Choose(page->Form()->m_pSystemTypeCmb, QStringLiteral("Отопление"));
        QVERIFY(page->Form()->m_pCoolantTypeCmb->isEnabled());
    }

    // The example's branch opened again: a change (its name typed, a
    // section deleted) is asked about before Cancel, Escape or the window's
    // close button throws it away. «Да» closes with the branch as it was;
    // «Нет» keeps the dialog with the change, and OK then takes it.
    // Untouched, it closes without a word.
    void branchDialogAsksBeforeDroppingAChange_data() { QuorelTest::AddClosingRows({QStringLiteral("typed"), QStringLiteral("removed"), QStringLiteral("none")}); }

    void branchDialogAsksBeforeDroppingAChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, close);
        QFETCH(int, answer);
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        CTab_01* page = m_module->GetTab1();
        page->OnActivated(1);
        QTableWidget* table = page->Form()->m_pBranchsTable;
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Ветка 1"));
        table->setCurrentCell(0, 0);
        const std::size_t sections = m_module->m_Branches.begin()->Sections.size();
        QVERIFY(sections >= 2);
        const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
        bool stayed = false;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&](CBranchDialog* d) {
            if (change == QLatin1String("typed"))
                QuorelTest::TypeOverAndTab(d->Form()->lineEdit_0, QStringLiteral("12.3456"));
            else if (change == QLatin1String("removed"))
            {
                d->Form()->m_pSectionsTable->setCurrentCell(0, 0);
                QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление участка?"), QMessageBox::Yes);
                d->Form()->m_pDelSectionBtn->click();
            }
            QuorelTest::CloseAsTold(d, d->Form()->m_pCancelBtn, change, close, answer, question);
            stayed = d->isVisible();
            // Kept open: OK takes what it shows.
            if (stayed)
                QTest::keyClick(d->Form()->m_pOkBtn, Qt::Key_Return);
        });
        page->Form()->m_pModBranchBtn->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // The branch dialog itself, then the boxes it showed.
        QStringList said = QuorelTest::AnsweredTexts().mid(1);
        if (change == QLatin1String("removed"))
            said.removeFirst();
        QCOMPARE(said, change == QLatin1String("none") ? QStringList() : QStringList{question});
        QCOMPARE(stayed, change != QLatin1String("none") && answer == QMessageBox::No);
        QCOMPARE(m_module->m_Branches.size(), std::size_t(1));
        const CBranchData& now = *m_module->m_Branches.begin();
        QCOMPARE(m_module->HasChanges(), stayed);
        QCOMPARE(now.BranchName, stayed && change == QLatin1String("typed") ? QStringLiteral("12.3456")
                                                                              : QStringLiteral("Ветка 1"));
        QCOMPARE(now.Sections.size(), stayed && change == QLatin1String("removed") ? sections - 1 : sections);
        QCOMPARE(table->item(0, 0)->text(), now.BranchName);
    }

    // A record dialog is changed while its record differs from the one it
    // was shown with. The heat-flow group ticked and cleared again, a length
    // typed and typed back (the results worked out anew from the same
    // inputs are the same), the branch's name typed and typed back: the
    // record is as shown again, and Cancel closes without a question. What
    // was typed is the record's at once, before OK.
    void changeUndoneAsksNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("heat flow ticked twice") << QStringLiteral("heat flow");
        QTest::newRow("length typed back") << QStringLiteral("length");
        QTest::newRow("branch name typed back") << QStringLiteral("branch name");
    }

    void changeUndoneAsksNothing()
    {
        QFETCH(QString, change);
        CBranchDialog* branchDialog = m_module->GetTab1()->GetBranchDialog();
        CSectionDialog* sectionDialog = branchDialog->GetSectionDialog();
        const CSectionData stored = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        CBranchData branch(QStringLiteral("R1"));
        branch.Sections = {stored};
        UpdateBranchTotals(branch);
        QuorelModuleSkeleton::CRecordDialog* dialog = nullptr;
        QAbstractButton* cancel = nullptr;
        if (change == QLatin1String("branch name"))
        {
            branchDialog->SetBranchData(branch, 0.5, kWater);
            dialog = branchDialog;
            cancel = branchDialog->Form()->m_pCancelBtn;
        }
        else
        {
            sectionDialog->SetSectionData(stored, 0.5, kWater);
            dialog = sectionDialog;
            cancel = sectionDialog->Form()->m_pCancelBtn;
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(!dialog->HasChanges());
        if (change == QLatin1String("heat flow"))
        {
            QGroupBox* group = sectionDialog->Form()->groupBox_6;
            QVERIFY(!group->isChecked());
            group->setChecked(true);
            QCOMPARE(sectionDialog->GetSectionData().CalculateThermalStream, 1);
            QVERIFY(dialog->HasChanges());
            group->setChecked(false);
            QCOMPARE(sectionDialog->GetSectionData().CalculateThermalStream, 0);
        }
        else if (change == QLatin1String("length"))
        {
            QLineEdit* length = sectionDialog->Form()->lineEdit_3;
            QuorelTest::TypeOverAndLeave(length, QStringLiteral("12.3456"));
            QCOMPARE(sectionDialog->GetSectionData().Length, 12.3456);
            QVERIFY(dialog->HasChanges());
            QuorelTest::TypeOverAndLeave(length, QStringLiteral("10"));
            QCOMPARE(sectionDialog->GetSectionData().Length, 10.0);
            QCOMPARE(sectionDialog->GetSectionData().TotalLossesPressure, stored.TotalLossesPressure);
        }
        else
        {
            QLineEdit* name = branchDialog->Form()->lineEdit_0;
            QuorelTest::TypeOverAndLeave(name, QStringLiteral("R2"));
            QCOMPARE(branchDialog->GetBranchData().BranchName, QStringLiteral("R2"));
            QVERIFY(dialog->HasChanges());
            QuorelTest::TypeOverAndLeave(name, QStringLiteral("R1"));
        }
        QVERIFY(!dialog->HasChanges());
        const int answered = QuorelTest::AnsweredTexts().size();
        cancel->click();
        QCOMPARE(QuorelTest::AnsweredTexts().size(), answered);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    // The example's branch accepted untouched (Enter) leaves the project
    // unchanged: no mark, and the element a save writes is the example's.
    void untouchedBranchLeavesTheProjectUnchanged()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        CTab_01* page = m_module->GetTab1();
        page->OnActivated(1);
        page->Form()->m_pBranchsTable->setCurrentCell(0, 0);
        bool accepted = false;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&accepted](CBranchDialog* d) {
            QTest::keyClick(d, Qt::Key_Return);
            accepted = d->result() == QDialog::Accepted && !d->isVisible();
        });
        page->Form()->m_pModBranchBtn->click();
        QVERIFY(accepted);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1); // the branch dialog alone
        VerifyExampleUnchanged();
    }

    // A section whose stored pipe material or roughness mode the dialog's
    // lists lack: shown marked "(нет в базе)"; an empty one: no item shown;
    // never the first item in its place; the stored roughness 0.3 mm stays (no
    // table's value instead); accepted untouched, the section is as stored.
    void storedSectionChoiceKept_data()
    {
        QTest::addColumn<bool>("material");
        QTest::addColumn<QString>("text");
        QTest::newRow("material unknown") << true << QStringLiteral("Чугун");
        QTest::newRow("material empty") << true << QString();
        QTest::newRow("mode unknown") << false << QStringLiteral("По ГОСТ");
        QTest::newRow("mode empty") << false << QString();
    }

    void storedSectionChoiceKept()
    {
        QFETCH(bool, material);
        QFETCH(QString, text);
        CSectionData stored = StoredSection(QStringLiteral("По СНиП"), 0.3, 0);
        (material ? stored.PipeMaterial : stored.AsperityMode) = text;
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(stored, 0.5, kWater);
        dialog->setResult(QDialog::Rejected);
        Ui::HD_CSectionDialog* form = dialog->Form();
        QComboBox* combo = material ? form->m_pPipeMaterialCmb : form->m_pPipeUndulationCmb;
        if (text.isEmpty())
            QCOMPARE(combo->currentIndex(), -1);
        else
            QCOMPARE(combo->currentText(), text + QStringLiteral(" (нет в базе)"));
        QCOMPARE(form->lineEdit_0->text(), QStringLiteral("0.3"));
        QuorelTest::ClearAnswers();
        form->m_pOkBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(SectionElement(dialog->GetSectionData()), SectionElement(stored));
    }

    // The example's section 1: «Массовый» 0.2 + Enter takes the section,
    // Escape and «Да» on its branch throw it away. Opened again, the section
    // shows the stored mass flow 0.09882100000000002 (0.1 l/s · 988.21 kg/m3,
    // calculated) as a result, 0.09882; accepted untouched with its branch, it
    // leaves the project as the example holds it: no mark, the same element.
    void droppedSectionReopensAsStored()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        CTab_01* page = m_module->GetTab1();
        page->OnActivated(1);
        page->Form()->m_pBranchsTable->setCurrentCell(0, 0);
        QuorelTest::ClearAnswers();
        const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
        double taken = 0.0;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&](CBranchDialog* branch) {
            branch->Form()->m_pSectionsTable->setCurrentCell(0, 0);
            QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* section) {
                QLineEdit* mass = section->Form()->lineEdit_8;
                section->activateWindow();
                static_cast<void>(QTest::qWaitForWindowActive(section, 2000));
                mass->setFocus();
                mass->selectAll();
                QTest::keyClicks(mass, QStringLiteral("0.2"));
                QTest::keyClick(mass, Qt::Key_Return);
            });
            branch->Form()->m_pModSectionBtn->click();
            taken = branch->GetBranchData().Sections.begin()->ExpenseMass;
            QuorelTest::ExpectMessageBox(question, QMessageBox::Yes);
            QTest::keyClick(branch, Qt::Key_Escape);
        });
        page->Form()->m_pModBranchBtn->click();
        QCOMPARE(taken, 0.2);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(!m_module->HasChanges());

        QString mass;
        QString volume;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&](CBranchDialog* branch) {
            branch->Form()->m_pSectionsTable->setCurrentCell(0, 0);
            QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* section) {
                mass = section->Form()->lineEdit_8->text();
                volume = section->Form()->lineEdit_7->text();
                QTest::mouseClick(section->Form()->m_pOkBtn, Qt::LeftButton);
            });
            branch->Form()->m_pModSectionBtn->click();
            QTest::mouseClick(branch->Form()->m_pOkBtn, Qt::LeftButton);
        });
        page->Form()->m_pModBranchBtn->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(mass, QStringLiteral("0.09882"));
        QCOMPARE(volume, QStringLiteral("0.1"));
        QCOMPARE(m_module->m_Branches.begin()->Sections.begin()->ExpenseMass, 0.1 * 988.21 * 0.001);
        VerifyExampleUnchanged();
    }

    // The example's section 1 untouched: the volume flow 0.1 l/s the user gave
    // shows as given, the mass flow calculated from it as a result (0.1 ·
    // 988.21 · 0.001 = 0.098821 kg/s, four significant digits: 0.09882).
    // The heat-flow group ticked, «Тепловой поток» 5000 and «Расчетный
    // перепад» 20 typed: m = 5000 / (20 · 4180.4) = 0.0598029 kg/s → 0.0598,
    // V = 0.0598029 / 0.98821 = 0.0605164 l/s → 0.06052; the boxes typed in
    // show what was typed.
    void flowsShowAsGivenOrCalculated()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        const CBranchData& stored = *m_module->m_Branches.begin();
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(*stored.Sections.begin(), 0.5, kWater);
        dialog->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        Ui::HD_CSectionDialog* form = dialog->Form();
        QCOMPARE(form->lineEdit_7->text(), QStringLiteral("0.1"));
        QCOMPARE(form->lineEdit_8->text(), QStringLiteral("0.09882"));
        form->groupBox_6->setChecked(true);
        QuorelTest::TypeOverAndTab(form->lineEdit_14, QStringLiteral("5000"));
        QuorelTest::TypeOverAndTab(form->lineEdit_15, QStringLiteral("20"));
        QCOMPARE(form->lineEdit_7->text(), QStringLiteral("0.06052"));
        QCOMPARE(form->lineEdit_8->text(), QStringLiteral("0.0598"));
        QCOMPARE(form->lineEdit_14->text(), QStringLiteral("5000"));
        QCOMPARE(form->lineEdit_15->text(), QStringLiteral("20"));
        // The record keeps every digit.
        QVERIFY(qAbs(dialog->GetSectionData().ExpenseMass - 5000.0 / (20.0 * 4180.4)) < 1e-15);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // A change of the section that no box shows otherwise is a change: the
    // mass flow the example's section shows as calculated (0.09882 of its
    // 0.098821 kg/s) typed as shown is the section's flow now (and the
    // volume follows it, 0.09882 / 988.21 · 1000 = 0.099998 l/s, still shown
    // 0.1): every box shows what it showed, the section differs, and Cancel
    // asks before the change goes.
    void changeNoBoxShowsIsAChange()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        const CSectionData stored = *m_module->m_Branches.begin()->Sections.begin();
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(stored, 0.5, kWater);
        dialog->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        Ui::HD_CSectionDialog* form = dialog->Form();
        QVERIFY(!dialog->HasChanges());
        const QString volumeShown = form->lineEdit_7->text();
        const QString massShown = form->lineEdit_8->text();
        QCOMPARE(massShown, QStringLiteral("0.09882"));
        QuorelTest::TypeOverAndTab(form->lineEdit_8, massShown);
        QCOMPARE(dialog->GetSectionData().ExpenseMass, 0.09882);
        QVERIFY(dialog->GetSectionData().ExpenseVolume != stored.ExpenseVolume);
        QCOMPARE(form->lineEdit_7->text(), volumeShown);
        QCOMPARE(form->lineEdit_8->text(), massShown);
        QVERIFY(dialog->HasChanges());
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(SectionMessages::DiscardChanges), QMessageBox::No);
        form->m_pCancelBtn->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(dialog->isVisible());
    }

    // The example's section holding its own coolant properties where the
    // coolant database now gives others at its 50 °C (the section calculated
    // with a density of 1023.1 kg/m³, the database's 988.21): opened, it
    // says so beside the temperature and keeps its own; accepted untouched
    // it is as stored. A temperature typed (49 °C) takes the database's
    // properties and the notice goes; the section's own 50 typed back brings
    // back its own properties, flows and losses, and the notice, and the
    // dialog has no change.
    void sectionKeepsItsCoolantAndSaysTheDatabase()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        CSectionData stored = *m_module->m_Branches.begin()->Sections.begin();
        stored.Compactness = 1023.1;
        MassFromVolume(stored);
        CalcSectionHydraulics(stored);
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(stored, 0.5, kWater);
        dialog->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        Ui::HD_CSectionDialog* form = dialog->Form();
        const QLabel* notice = dialog->findChild<QLabel*>(QStringLiteral("m_pCoolantNotice"));
        QVERIFY(notice);
        QVERIFY(notice->isVisibleTo(dialog));
        QCOMPARE(notice->text(), QStringLiteral("В базе теплоносителей для \"Вода\" при 50 °С другие свойства:\n"
                                                "Плотность, кг/м³: 988.21 (в проекте 1023.1)\n"
                                                "Проект сохраняет свои."));
        QVERIFY(!dialog->HasChanges());

        QuorelTest::TypeOverAndTab(form->lineEdit_5, QStringLiteral("49"));
        QVERIFY(dialog->GetSectionData().Compactness != 1023.1);
        QVERIFY(!notice->isVisibleTo(dialog));
        QVERIFY(dialog->HasChanges());
        QuorelTest::TypeOverAndTab(form->lineEdit_5, QStringLiteral("50"));
        QCOMPARE(dialog->GetSectionData().Compactness, 1023.1);
        QCOMPARE(dialog->GetSectionData().HeatCapacity, stored.HeatCapacity);
        QCOMPARE(dialog->GetSectionData().Viscosity, stored.Viscosity);
        QCOMPARE(dialog->GetSectionData().ExpenseMass, stored.ExpenseMass);
        QCOMPARE(dialog->GetSectionData().TotalLossesPressure, stored.TotalLossesPressure);
        QVERIFY(notice->isVisibleTo(dialog));
        QVERIFY(!dialog->HasChanges());
        form->m_pOkBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(RecordText(dialog->GetSectionData()), RecordText(stored));
    }

    // The example's branch: its section table shows each value with the
    // digits the section dialog shows, no tail of zeros: Ø 20, flows 0.1 and
    // 0.09882, lengths 10 and 6, the total loss of section 1
    // 765.4391 + 75.1847 - 29083.0203 = -28242.3965 Pa as -28242.396.
    void branchTableShowsWhatTheSectionShows()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        const CBranchData& stored = *m_module->m_Branches.begin();
        CBranchDialog* branchDialog = m_module->GetTab1()->GetBranchDialog();
        branchDialog->SetBranchData(stored, 0.5, kWater);
        QTableWidget* table = branchDialog->Form()->m_pSectionsTable;
        const QStringList first{QStringLiteral("Участок 1"), QStringLiteral("20"),     QStringLiteral("0.1"),
                                QStringLiteral("0.09882"),   QStringLiteral("10"),     QStringLiteral("0.3185"),
                                QStringLiteral("765.439"),   QStringLiteral("75.185"), QStringLiteral("-29083.02"),
                                QStringLiteral("-28242.396")};
        for (int column = 0; column < first.size(); ++column)
            QCOMPARE(table->item(0, column)->text(), first.at(column));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("6"));
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(*stored.Sections.begin(), 0.5, kWater);
        Ui::HD_CSectionDialog* form = dialog->Form();
        const std::pair<QLineEdit*, int> same[] = {{form->lineEdit_2, 1}, {form->lineEdit_7, 2}, {form->lineEdit_8, 3},
                                                   {form->lineEdit_3, 4}, {form->lineEdit_6, 5}, {form->lineEdit_12, 6},
                                                   {form->lineEdit_13, 7}, {form->lineEdit_10, 8}, {form->lineEdit_11, 9}};
        for (const auto& box : same)
            QCOMPARE(box.first->text(), table->item(0, box.second)->text());
    }

    // A coolant whose table spans 30 to 60 °C (density 1030, 1020, 1010
    // kg/m3): a section at 45 °C with «Массовый» 0.05 kg/s typed holds
    // V = 0.05 / 1.020 = 0.04902 l/s. 75 + Tab in «Температура» is refused
    // aloud with the table's range; the temperature, the density and both
    // flows stay. 60 + Tab is taken: the density 1010 and the mass flow the
    // user gave hold, the volume follows, V = 0.05 / 1.010 = 0.0495 l/s, and
    // the velocity w = V · 1274 / d² with it.
    void temperatureBeyondTheCoolantRefused()
    {
        using namespace QuorelCoolantDatabase;
        const QString brine = QStringLiteral("Рассол 30-60");
        CCoolantEntry coolant(brine);
        coolant.AddRow(CCoolantRow(30, 3500.0, 1030.0, 3.0));
        coolant.AddRow(CCoolantRow(45, 3550.0, 1020.0, 2.0));
        coolant.AddRow(CCoolantRow(60, 3600.0, 1010.0, 1.5));
        std::set<CCoolantEntry>& coolants = m_holder->GetCoolantDatabase()->GetCoolants();
        coolants.insert(coolant);
        const auto removed = qScopeGuard([&coolants, &coolant] { coolants.erase(coolant); });

        CSectionDialog* dialog = SectionDialog();
        CSectionData section = StoredSection(QStringLiteral("По СНиП"), 0.11, 0);
        section.Temperature = 45.0;
        section.HeatCapacity = 3550.0;
        section.Compactness = 1020.0;
        section.Viscosity = 2.0;
        dialog->SetSectionData(section, 0.5, brine);
        dialog->setResult(QDialog::Rejected);
        bool active = false;
        const auto hide = ShowActive(dialog, active);
        QVERIFY(active);
        Ui::HD_CSectionDialog* form = dialog->Form();
        QuorelTest::TypeOverAndTab(form->lineEdit_8, QStringLiteral("0.05"));
        QCOMPARE(form->lineEdit_7->text(), QStringLiteral("0.04902"));
        const CSectionData before = dialog->GetSectionData();

        const QString refusal = QStringLiteral("«Температура, °С»:\nСвойства теплоносителя \"Рассол 30-60\" "
                                               "известны от 30 до 60 °С.");
        QuorelTest::ExpectMessageBox(refusal);
        QuorelTest::TypeOverAndTab(form->lineEdit_5, QStringLiteral("75"));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(form->lineEdit_5->text(), QStringLiteral("45"));
        const CSectionData& now = dialog->GetSectionData();
        QCOMPARE(now.Temperature, 45.0);
        QCOMPARE(now.Compactness, 1020.0);
        QCOMPARE(now.ExpenseMass, before.ExpenseMass);
        QCOMPARE(now.ExpenseVolume, before.ExpenseVolume);
        QCOMPARE(form->lineEdit_7->text(), QStringLiteral("0.04902"));

        QuorelTest::TypeOverAndTab(form->lineEdit_5, QStringLiteral("60"));
        QCOMPARE(now.Temperature, 60.0);
        QCOMPARE(now.Compactness, 1010.0);
        QCOMPARE(now.ExpenseMass, 0.05);
        QVERIFY(qAbs(now.ExpenseVolume - 0.05 / 1.010) < 1e-12);
        QCOMPARE(form->lineEdit_7->text(), QStringLiteral("0.0495"));
        QCOMPARE(form->lineEdit_8->text(), QStringLiteral("0.05"));
        // w = 0.049505 · 1274 / 400 = 0.15767 m/s
        QCOMPARE(form->lineEdit_6->text(), QStringLiteral("0.1577"));
    }

    void pageBranches()
    {
        CTab_01* page = m_module->GetTab1();
        m_module->ResetData();
        m_module->m_Branches = {CBranchData(QStringLiteral("Ветка 1")), CBranchData(QStringLiteral("Ветка 7"))};
        page->OnActivated(1);
        QTableWidget* table = page->Form()->m_pBranchsTable;
        QCOMPARE(table->rowCount(), 2);
        QVERIFY(!page->Form()->m_pCoolantTypeCmb->isEnabled());

        QString offered;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&offered](CBranchDialog* dialog) {
            offered = dialog->Form()->lineEdit_0->text();
            dialog->Form()->m_pOkBtn->click();
        });
        page->Form()->m_pAddBranchBtn->click();
        QCOMPARE(offered, QStringLiteral("Ветка 8"));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Ветка 8"));

        // A duplicate name is refused when adding and when renaming, with the
        // dialog kept open and the name as typed.
        bool keptOpen = false;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&keptOpen](CBranchDialog* dialog) {
            dialog->Form()->lineEdit_0->setText(QStringLiteral("Ветка 1"));
            QuorelTest::ExpectMessageBox(QStringLiteral("Ветка с таким именем уже существует!"));
            dialog->Form()->m_pOkBtn->click();
            keptOpen = dialog->isVisible() && dialog->Form()->lineEdit_0->text() == QStringLiteral("Ветка 1");
            // The name typed is a change: closing asks first.
            QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(),
                                         QMessageBox::Yes);
            dialog->reject();
        });
        page->Form()->m_pAddBranchBtn->click();
        QVERIFY(keptOpen);
        const auto refusal = [] { return QUOREL_ANSWERED_DIALOG(-2); };
        QCOMPARE(refusal().text, QStringLiteral("Ветка с таким именем уже существует!"));
        QCOMPARE(refusal().icon, int(QMessageBox::Critical));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion());
        table->setCurrentCell(2, 0);
        keptOpen = false;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&keptOpen](CBranchDialog* dialog) {
            dialog->Form()->lineEdit_0->setText(QStringLiteral("Ветка 7"));
            QuorelTest::ExpectMessageBox(QStringLiteral("Ветка с таким именем уже существует!"));
            dialog->Form()->m_pOkBtn->click();
            keptOpen = dialog->isVisible();
            QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(),
                                         QMessageBox::Yes);
            dialog->reject();
        });
        page->Form()->m_pModBranchBtn->click();
        QVERIFY(keptOpen);
        QCOMPARE(refusal().text, QStringLiteral("Ветка с таким именем уже существует!"));
        QCOMPARE(m_module->m_Branches.size(), std::size_t(3));

        // Deleting every branch enables the combo boxes again.
        for (int i = 0; i < 3; ++i)
        {
            table->setCurrentCell(0, 0);
            QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление ветки?"), QMessageBox::Yes);
            page->Form()->m_pDelBranchBtn->click();
        }
        QVERIFY(m_module->m_Branches.empty());
        QVERIFY(page->Form()->m_pCoolantTypeCmb->isEnabled());

        // A row whose branch is gone from the network: message 13, nothing changes.
        m_module->m_Branches = {CBranchData(QStringLiteral("Ветка 3"))};
        page->OnActivated(1);
        m_module->m_Branches.clear();
        table->setCurrentCell(0, 0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось найти ветку с заданным именем!"));
        page->Form()->m_pModBranchBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Не удалось найти ветку с заданным именем!"));
        QCOMPARE(table->rowCount(), 1);
        page->OnActivated(1);

        // Report buttons without a report manager: message 10.
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
        page->Form()->m_pReportPDFBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
    }

    // Every pressure loss the page and the branch dialog list is named with
    // its unit, in the module's style ("…, Па"), the branch total on the page
    // among them.
    void lossColumnsNameTheirUnit()
    {
        QStringList losses;
        for (QTableWidget* table : {m_module->GetTab1()->Form()->m_pBranchsTable,
                                    m_module->GetTab1()->GetBranchDialog()->Form()->m_pSectionsTable})
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
                    if (header->text().contains(QStringLiteral("потери"), Qt::CaseInsensitive))
                        losses << header->text();
        QVERIFY(losses.contains(QStringLiteral("Общие потери давления в ветке (кольце), Па")));
        QCOMPARE(losses.size(), 5);
        for (const QString& loss : losses)
            QVERIFY2(loss.endsWith(QStringLiteral(", Па")), qPrintable(loss));
    }

    // The local-resistance table of the section dialog shows its captions
    // whole ("Группа элементов" among them) in the fonts the program is used
    // with, for a new section (no rows to fit) and after the font changed.
    // The roughness is named with its unit, as the box shows it (0.500 mm).
    void roughnessNamesItsUnit()
    {
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(HydraulicTestData::Section("Участок 1", 0), 0.5, QStringLiteral("Вода"));
        QCOMPARE(dialog->Form()->label_0->text(), QStringLiteral("Шероховатость, мм:"));
        QCOMPARE(dialog->Form()->lineEdit_0->text(), QStringLiteral("0.0125")); // with its digits, not 0.013
    }

    void resistanceCaptionsWhole_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
        QTest::newRow("Liberation Sans") << QStringLiteral("Liberation Sans");
    }

    void resistanceCaptionsWhole()
    {
        QFETCH(QString, family);
        const QFont original = QApplication::font();
        CSectionDialog* dialog = SectionDialog();
        dialog->SetSectionData(CSectionData(QStringLiteral("Участок 1")), 0.5, QStringLiteral("Вода"));
        QFont font(family);
        font.setPointSize(9);
        QApplication::setFont(font);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTableWidget* table = dialog->Form()->m_pKMSTable;
        QHeaderView* header = table->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        QStringList cut;
        for (int column = 1; column < table->columnCount(); ++column)
        {
            const QString text = table->horizontalHeaderItem(column)->text();
            const int needed = QFontMetrics(header->font()).horizontalAdvance(text) + 2 * margin;
            if (header->sectionSize(column) < needed)
                cut << QStringLiteral("%1: needs %2 px, has %3 px").arg(text).arg(needed).arg(header->sectionSize(column));
        }
        dialog->hide();
        QApplication::setFont(original);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The page and every dialog at its opening size shows its texts whole:
    // labels, buttons, group titles, table headers, and number fields wide
    // enough for the widest value their range allows.
    void textsFitAtOpeningSize_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"page", "branch dialog", "section dialog", "element dialog"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    void textsFitAtOpeningSize()
    {
        QFETCH(QString, window);
        QWidget* shown = window == QLatin1String("page") ? static_cast<QWidget*>(m_module->GetTab1())
                         : window == QLatin1String("branch dialog")
                             ? static_cast<QWidget*>(m_module->GetTab1()->GetBranchDialog())
                         : window == QLatin1String("section dialog") ? static_cast<QWidget*>(SectionDialog())
                                                                     : static_cast<QWidget*>(Picker());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList cut = QuorelTest::CutFieldTexts(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestHydraulicDialogs)
#include "tst_hydraulic_dialogs.moc"
