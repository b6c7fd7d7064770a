// The chimney page and the section dialog, driven headless: the fuel
// quantities, the refusals before a section is added (no efficiency, an
// empty outdoor temperature, text that is no number), the section dialog's
// calculation, adding, renaming and deleting sections, and the verdict.

#include "FieldKeys.h"
#include "CChimneySectionDialog.h"
#include "ClosingRows.h"
#include "CQuorelChimneyAerodynamics.h"
#include "CA_Calculation.h"
#include "CTab_01.h"
#include "ExampleValues.h"
#include "FieldRange.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "TextFit.h"

#include <QDomDocument>
#include <QTextCodec>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace QuorelChimneyAerodynamics;

namespace
{

const QString kBrick25 = QStringLiteral("Кирпич толщиной 25см сечение  25х25 см");
const QString kSteelInsulated = QStringLiteral("Сталь утепленная");

// Types text into a field and ends the edit, as leaving the field does.
void Put(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    QuorelTest::LeaveField(edit);
}

// Answers the next section dialog: fills it through its widgets and accepts it.
void AnswerSection(std::function<void(CChimneySectionDialog*)> fill)
{
    QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([fill](CChimneySectionDialog* section) {
        fill(section);
        section->m_pOkBtn->click();
    });
}

// A vertical round section of the given length and diameter.
std::function<void(CChimneySectionDialog*)> Vertical(const QString& length, const QString& diameter,
                                                     const QString& name = QString())
{
    return [=](CChimneySectionDialog* d) {
        if (!name.isEmpty())
            d->m_ebSectionName->setText(name);
        Put(d->m_ebLengthHorz, QStringLiteral("0"));
        Put(d->m_ebLengthVert, length);
        d->m_pRoundRadioButton->setChecked(true);
        Put(d->m_ebFormD, diameter);
        d->m_cbMaterial->setCurrentText(kSteelInsulated);
    };
}

QStringList RowNames(const QTableWidget* table)
{
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->item(r, 0)->text();
    return names;
}

} // namespace

// One module for every test function, laid out without a database holder
// (the chimney needs none) and without the report manager, reset before
// each.
class TestChimneyPage : public QuorelTest::CModuleFixture<CQuorelChimneyAerodynamics>
{
    Q_OBJECT

public:
    TestChimneyPage()
        : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManager, QuorelTest::LayoutDatabase::None)
    {
    }

private:

    CTab_01* Page() const { return m_module->GetPage(); }

    // A new project with a 100 kW gas boiler.
    void NewBoiler()
    {
        m_module->ResetData();
        Put(Page()->m_ebPower, QStringLiteral("100"));
    }

    // The 100 kW gas boiler with one section as a project stores it, its
    // row current.
    void BoilerWithSection(const ChimneySection& stored)
    {
        NewBoiler();
        ChimneyData data = Page()->GetData();
        data.Sections.insert(stored);
        Page()->SetData(data);
        Page()->updateControls();
        Page()->m_pSectionsTable->setCurrentCell(0, 0);
    }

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

    void newPage()
    {
        CTab_01* page = Page();
        QCOMPARE(page->windowTitle(), QStringLiteral("Шаг 1"));
        QCOMPARE(page->m_ebKPD->text(), QStringLiteral("0.92"));
        QCOMPARE(page->m_ebAirExcess->text(), QStringLiteral("1.4"));
        QCOMPARE(page->m_ebTemperature->text(), QStringLiteral("200"));
        QCOMPARE(page->m_ebTemperatureEnv->text(), QStringLiteral("20"));
        QCOMPARE(page->m_ebPower->text(), QStringLiteral("0"));
        // Without a load nothing is worked out: the results are empty, not 0.00.
        for (QLineEdit* result : {page->m_ebExpenditory, page->m_ebAirRequirement, page->m_ebBurningVolumeSpecific,
                                  page->m_ebBurningVolumeNorm, page->m_ebFullResistance, page->m_ebAverageTemp,
                                  page->m_ebSelfDraft})
            QVERIFY2(result->text().isEmpty(), qPrintable(result->objectName()));
        QCOMPARE(page->m_cbFuelType->currentText(), QStringLiteral("Газ природный"));
        QCOMPARE(page->m_cbFuelType->count(), 7);
        QCOMPARE(page->m_pSectionsTable->rowCount(), 0);
        // No load, no verdict.
        QCOMPARE(page->m_pAnswerLabel->text(), QString());
        for (QPushButton* button : {page->m_pAddSectionBtn, page->m_pModSectionBtn, page->m_pDelSectionBtn,
                                    page->SectionDialog()->m_pOkBtn, page->SectionDialog()->m_pCancelBtn})
            QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
    }

    void fuelQuantities_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<QString>("consumption");
        QTest::addColumn<QString>("air");
        QTest::addColumn<QString>("specific");
        QTest::addColumn<QString>("normal");
        // 100 kW, excess air 1.4.
        // Gas: 100 * 858 / (0.92 * 8000) = 11.6576 kg/h; air 1.12 * 8000 / 1000 = 8.96;
        //      1.11 * 1.4 * 8.96 = 13.92384; 11.6576 * 13.92384 = 162.3187
        QTest::newRow("gas, point") << "Газ природный" << "0.92" << "11.66" << "8.96" << "13.92" << "162.32";
        QTest::newRow("gas, comma") << "Газ природный" << "0,92" << "11.66" << "8.96" << "13.92" << "162.32";
        // Wood at 0.8: 85800 / (0.8 * 2960) = 36.2331; air 1.6 * 2.96 = 4.736;
        //      1.18 * 1.4 * 4.736 = 7.823872; 36.2331 * 7.823872 = 283.4832
        QTest::newRow("wood") << "Дрова" << "0.8" << "36.23" << "4.74" << "7.82" << "283.48";
    }

    void fuelQuantities()
    {
        QFETCH(QString, fuel);
        QFETCH(QString, efficiency);
        CTab_01* page = Page();
        page->m_cbFuelType->setCurrentText(fuel);
        Put(page->m_ebKPD, efficiency);
        Put(page->m_ebPower, QStringLiteral("100"));
        QTEST(page->m_ebExpenditory->text(), "consumption");
        QTEST(page->m_ebAirRequirement->text(), "air");
        QTEST(page->m_ebBurningVolumeSpecific->text(), "specific");
        QTEST(page->m_ebBurningVolumeNorm->text(), "normal");
        QCOMPARE(page->GetData().Power, 100.0);
        QCOMPARE(page->GetData().FuelType, fuel);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // The captions of the fuel quantities name the fuel's units: 100 kW of
    // natural gas (8000 kcal per m3) burn 11.66 m3 per hour, with 8.96 m3 of
    // air per m3 of gas; wood is burnt by weight.
    void fuelUnitsFollowTheFuel()
    {
        CTab_01* page = Page();
        Put(page->m_ebPower, QStringLiteral("100"));
        QCOMPARE(page->m_ebExpenditory->text(), QStringLiteral("11.66"));
        QCOMPARE(page->label_3->text(), QStringLiteral("Расход топлива котельной, м3/час:"));
        QCOMPARE(page->label_5->text(), QStringLiteral("Удельная потребность в воздухе для горения, м3/м3:"));
        QCOMPARE(page->label_7->text(), QStringLiteral("Удельный объем продуктов сгорания, м3/м3:"));
        page->m_cbFuelType->setCurrentText(QStringLiteral("Дрова"));
        QCOMPARE(page->label_3->text(), QStringLiteral("Расход топлива котельной, кг/час:"));
        QCOMPARE(page->label_5->text(), QStringLiteral("Удельная потребность в воздухе для горения, м3/кг:"));
        QCOMPARE(page->label_7->text(), QStringLiteral("Удельный объем продуктов сгорания, м3/кг:"));
        page->m_cbFuelType->setCurrentText(QStringLiteral("СУГ"));
        QCOMPARE(page->label_3->text(), QStringLiteral("Расход топлива котельной, кг/час:"));

        // A project opens with its fuel's units.
        ChimneyData data;
        data.FuelType = QStringLiteral("Газ природный");
        page->SetData(data);
        page->updateControls();
        QCOMPARE(page->label_3->text(), QStringLiteral("Расход топлива котельной, м3/час:"));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // The chimney's height is typed while there is no section; with sections
    // it is the sum of their vertical projections, shown read-only, and the
    // field's tooltip says so. A typed 12 m gives way to a 4 m section, a
    // typed 0.5 m to an 8 m one; without sections it is typed again.
    void heightFollowsTheSections()
    {
        NewBoiler();
        CTab_01* page = Page();
        QLineEdit* height = page->m_ebChimneyHeight;
        QVERIFY(!height->isReadOnly());
        QVERIFY(height->toolTip().contains(QStringLiteral("сумме вертикальных проекций участков")));
        height->setText(QStringLiteral("12"));
        QuorelTest::LeaveField(height);
        QCOMPARE(page->GetData().ChimneyHeight, 12.0);

        AnswerSection(Vertical(QStringLiteral("4"), QStringLiteral("0.2")));
        page->m_pAddSectionBtn->click();
        QCOMPARE(page->GetData().ChimneyHeight, 4.0);
        QCOMPARE(height->text(), QStringLiteral("4"));
        QVERIFY(height->isReadOnly());
        QVERIFY(height->palette().color(QPalette::Base) != page->m_ebPower->palette().color(QPalette::Base));
        // Typing goes nowhere; the boiler's changes keep the sum.
        height->selectAll();
        QTest::keyClicks(height, QStringLiteral("0.5"));
        QCOMPARE(height->text(), QStringLiteral("4"));
        Put(page->m_ebPower, QStringLiteral("120"));
        QCOMPARE(page->GetData().ChimneyHeight, 4.0);

        // A section of 4.005 m more: the sum as it is, not its two-decimal text.
        AnswerSection(Vertical(QStringLiteral("4.005"), QStringLiteral("0.2")));
        page->m_pAddSectionBtn->click();
        QCOMPARE(page->GetData().ChimneyHeight, 8.005);
        Put(page->m_ebAirExcess, QStringLiteral("1.3"));
        QCOMPARE(page->GetData().ChimneyHeight, 8.005);

        // Without sections the height is typed again, and a small one gives
        // way to the section's 8 m.
        for (int i = 0; i < 2; ++i)
        {
            page->m_pSectionsTable->setCurrentCell(0, 0);
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление участка?"));
            page->m_pDelSectionBtn->click();
        }
        QCOMPARE(page->GetData().ChimneyHeight, 0.0);
        QVERIFY(!height->isReadOnly());
        height->setText(QStringLiteral("0.5"));
        QuorelTest::LeaveField(height);
        QCOMPARE(page->GetData().ChimneyHeight, 0.5);
        AnswerSection(Vertical(QStringLiteral("8"), QStringLiteral("0.2")));
        page->m_pAddSectionBtn->click();
        QCOMPARE(page->GetData().ChimneyHeight, 8.0);
        QVERIFY(height->isReadOnly());

        // A project with sections opens with the height it holds, read-only.
        ChimneyData stored = page->GetData();
        stored.ChimneyHeight = 7.5;
        page->SetData(ChimneyData());
        page->updateControls();
        QVERIFY(!height->isReadOnly());
        page->SetData(stored);
        page->updateControls();
        QCOMPARE(height->text(), QStringLiteral("7.5"));
        QVERIFY(height->isReadOnly());
        QCOMPARE(page->GetData().ChimneyHeight, 7.5);
    }

    // An efficiency of 0 gives no consumption instead of a division by zero,
    // is named when the edit is finished, and no section can be added. An
    // emptied field is refused naming it: the efficiency in force stays. A
    // negative one is out of the field's range (below).
    void zeroEfficiencyRefused()
    {
        NewBoiler();
        CTab_01* page = Page();
        QuorelTest::ExpectMessageBox(QStringLiteral("Не задан КПД установки!"));
        Put(page->m_ebKPD, QStringLiteral("0"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Не задан КПД установки!")});
        // No consumption worked out: the fields are empty, never 0.00.
        QCOMPARE(page->m_ebExpenditory->text(), QString());
        QCOMPARE(page->m_ebBurningVolumeNorm->text(), QString());
        QCOMPARE(page->GetData().Expenditory, 0.0);
        QCOMPARE(page->GetData().KPD, 0.0);
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(QStringLiteral("Не задан КПД установки!"));
        page->m_pAddSectionBtn->click(); // no dialog opens: the one answer is the message
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Не задан КПД установки!")});
        QCOMPARE(page->m_pSectionsTable->rowCount(), 0);
    }

    // An emptied field of the page, Tab: refused naming the field, and the
    // field, the record and the saved project keep the value in force.
    void emptiedFieldRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("element");
        QTest::newRow("power") << "m_ebPower" << "Мощность теплогенератора, кВт" << "100" << "<Power value=\"100\"/>";
        QTest::newRow("efficiency") << "m_ebKPD" << "КПД теплогенератора" << "0.92" << "<KPD value=\"0.92\"/>";
        QTest::newRow("outdoor temperature") << "m_ebTemperatureEnv" << "Расчетная температура наружного воздуха, °C"
                                             << "20" << "<TemperatureEnv value=\"20\"/>";
        QTest::newRow("height") << "m_ebChimneyHeight" << "Высота трубы, м" << "0" << "<ChimneyHeight value=\"0\"/>";
    }

    void emptiedFieldRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, element);
        NewBoiler();
        CTab_01* page = Page();
        QWidget* window = page->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        const ChimneyData before = page->GetData();
        const QString message = QStringLiteral("«%1»:\nЗначение не задано.").arg(caption);
        QuorelTest::ExpectMessageBox(message);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(edit->text(), shown);
        QVERIFY(SameChimneyData(page->GetData(), before));
        QCOMPARE(page->m_ebExpenditory->text(), QStringLiteral("11.66"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(m_module->SaveData(path));
        const QByteArray saved = QuorelTest::ReadAll(path);
        QVERIFY2(saved.contains(element.toUtf8()), saved.constData());
        window->hide();
    }

    // The outdoor temperature is missing only when its field is empty; 0 degC
    // and frosty values are design temperatures like any other.
    void outdoorTemperature_data()
    {
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("outdoor");
        QTest::addColumn<QString>("message"); // empty: the section dialog opens
        QTest::newRow("frost") << "100" << "-25" << "";
        QTest::newRow("zero") << "100" << "0" << "";
        QTest::newRow("comma") << "100" << "-3,5" << "";
        QTest::newRow("empty") << "100" << "" << "«Расчетная температура наружного воздуха, °C»:\nЗначение не задано.";
        QTest::newRow("blank") << "100" << "  " << "«Расчетная температура наружного воздуха, °C»:\nЗначение не задано.";
        QTest::newRow("no power") << "0" << "-25" << "Не задана тепловая мощность котла!";
        QTest::newRow("not a number")
            << "100" << "мороз" << "«Расчетная температура наружного воздуха, °C»:\nЗначение \"мороз\" не является числом!";
    }

    void outdoorTemperature()
    {
        QFETCH(QString, power);
        QFETCH(QString, outdoor);
        QFETCH(QString, message);
        CTab_01* page = Page();
        Put(page->m_ebPower, power);
        // Ended by the click: the edit under way is taken or refused first.
        page->m_ebTemperatureEnv->setText(outdoor);
        if (message.isEmpty())
            QuorelTest::RejectNextDialog(QStringLiteral("Участок дымовой трубы"));
        else
            QuorelTest::ExpectMessageBox(message);
        page->m_pAddSectionBtn->click();
        const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        if (message.isEmpty())
            QCOMPARE(shown[0].className, QStringLiteral("QuorelChimneyAerodynamics::CChimneySectionDialog"));
        else
            QCOMPARE(shown[0].text, message);
        QCOMPARE(page->m_pSectionsTable->rowCount(), 0);
    }

    // Text that is no number is never read as 0: typed and ended by Tab, it
    // is refused naming the field and quoting the text; the field, the
    // record and the results keep the value in force.
    void textThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("letter O") << "1O0";
    }

    void textThatIsNoNumber()
    {
        QFETCH(QString, typed);
        NewBoiler();
        CTab_01* page = Page();
        QWidget* window = page->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QString message =
            QStringLiteral("«Мощность теплогенератора, кВт»:\nЗначение \"%1\" не является числом!").arg(typed);
        QuorelTest::ExpectMessageBox(message);
        page->m_ebPower->setFocus();
        page->m_ebPower->selectAll();
        QTest::keyClicks(page->m_ebPower, typed);
        QTest::keyClick(page->m_ebPower, Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(page->m_ebPower->text(), QStringLiteral("100"));
        QCOMPARE(page->GetData().Power, 100.0);
        QCOMPARE(page->m_ebExpenditory->text(), QStringLiteral("11.66"));
        window->hide();
    }

    // The worked section: natural gas, 200 degC at the boiler, 10 kg/h,
    // 15 m3/kg, 150 m3/h; brick 25x25 (k 3.71, lambda 0.04), round 0.2 m,
    // vertical 5 m, 20 degC around, one sudden contraction and one 90° bend.
    //   A = 0.2 * pi * 5 = 3.14159; 3.6 k A / (c V) = 3.6 * 3.71 * 3.14159 / (1.38 * 150) = 0.2027010
    //   end 20 + 180 * exp(-0.2027010) = 20 + 180 * 0.8165223 = 166.9740189; cooling 33.0259811;
    //   mean of the profile 20 + 33.0259811 / 0.2027010 = 182.9295244
    //   flow 10 * 15 / 3600 * (182.9295244 / 273 + 1) = 0.0695863 m3/s
    //   velocity 0.0695863 / (pi * 0.04 / 4) = 2.2150011 m/s; weight 1.26 * 273 / 455.9295244 = 0.7544587
    //   KMS 0.3 + 0.9 = 1.2; loss (25 * 0.04 + 1.2) * 2.2150011^2 * 0.7544587 / 19.62 = 0.4150564
    // Shown as every result is: the digits they have up to three decimals,
    // below 1 with four significant digits, no tail of zeros (1.2, not
    // 1.200): the mean 182.9295244 as 182.93.
    void dialogWorkedSection()
    {
        CChimneySectionDialog* d = Page()->SectionDialog();
        FlueGasData gas;
        gas.Expenditory = 10.0;
        gas.BurningVolumeSpecific = 15.0;
        gas.BurningVolumeNorm = 150.0;
        ChimneySection section(QStringLiteral("Участок 1"));
        section.Material.type = kBrick25;
        d->SetSectionData(section, gas, 0.0);
        QCOMPARE(d->m_cbMaterial->currentText(), kBrick25);
        Put(d->m_ebLengthHorz, QStringLiteral("0"));
        Put(d->m_ebLengthVert, QStringLiteral("5"));
        Put(d->m_ebFormD, QStringLiteral("0,2"));
        Put(d->m_ebKMS1, QStringLiteral("1"));
        Put(d->m_ebKMS3, QStringLiteral("1"));
        QCOMPARE(d->m_ebLengthTotal->text(), QStringLiteral("5"));
        QCOMPARE(d->m_ebFormTotal->text(), QStringLiteral("0.2"));
        QCOMPARE(d->m_ebTempDelta->text(), QStringLiteral("33.026"));
        QCOMPARE(d->m_ebTempOut->text(), QStringLiteral("166.974"));
        QCOMPARE(d->m_ebTempAver->text(), QStringLiteral("182.93"));
        QCOMPARE(d->m_ebExpenditoryVolume->text(), QStringLiteral("0.06959")); // four significant digits
        QCOMPARE(d->m_ebGasVelocity->text(), QStringLiteral("2.215"));
        QCOMPARE(d->m_ebGasWeight->text(), QStringLiteral("0.7545"));
        QCOMPARE(d->m_ebKMSSum->text(), QStringLiteral("1.2"));
        QCOMPARE(d->m_ebPressureLoss->text(), QStringLiteral("0.4151"));
        QCOMPARE(d->m_section.SectionPosition, 0);
        // 10 degC of cooling before: inlet 190, end 20 + 170 * 0.8165223 = 158.80880, cooling 31.19120.
        d->SetSectionData(d->m_section, gas, 10.0);
        QCOMPARE(d->m_ebTempDelta->text(), QStringLiteral("31.191"));
        QCOMPARE(d->m_ebTempOut->text(), QStringLiteral("158.809"));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    void dialogPosition_data()
    {
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("length");
        QTest::newRow("horizontal") << "2" << "0" << 1 << "2";
        QTest::newRow("vertical") << "0" << "3" << 0 << "3";
        QTest::newRow("inclined") << "3" << "4" << 2 << "5";
        // The dialog shows a projection not given as 0: a projection of 0 is none.
        QTest::newRow("no horizontal") << "0" << "4" << 0 << "4";
        QTest::newRow("no vertical") << "2,5" << "0" << 1 << "2.5";
        QTest::newRow("no vertical, point") << "2.5" << "0.0" << 1 << "2.5";
    }

    void dialogPosition()
    {
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        CChimneySectionDialog* d = Page()->SectionDialog();
        d->SetSectionData(ChimneySection(QStringLiteral("x")), FlueGasData(), 0.0);
        Put(d->m_ebLengthHorz, horizontal);
        Put(d->m_ebLengthVert, vertical);
        QTEST(d->m_section.SectionPosition, "position");
        QTEST(d->m_ebLengthTotal->text(), "length");
    }

    // «Длина гор. проекции» of a stored inclined section emptied, Tab: the
    // refusal names the field; the field, the section and its results keep
    // 3 m, and the section accepted holds it (no projection of 0 without a
    // word). A diameter typed as letters is refused likewise, quoting them.
    void dialogEmptiedFieldRefused()
    {
        ChimneySection stored(QStringLiteral("Участок 1"));
        stored.SerialNumber = 0;
        stored.PosLengthHorz = 3.0;
        stored.PosLengthVert = 4.0;
        stored.SectionPosition = 2;
        stored.SizeD = 0.2;
        stored.Material.type = kSteelInsulated;
        BoilerWithSection(stored);
        CTab_01* page = Page();
        page->OnUpdateData();
        page->m_pSectionsTable->setCurrentCell(0, 0);
        const QString emptied = QStringLiteral("«Длина гор. проекции, м»:\nЗначение не задано.");
        const QString letters = QStringLiteral("«Диаметр, м»:\nЗначение \"abc\" не является числом!");
        QStringList seen;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            QuorelTest::ExpectMessageBox(emptied);
            d->m_ebLengthHorz->setFocus();
            d->m_ebLengthHorz->selectAll();
            QTest::keyClick(d->m_ebLengthHorz, Qt::Key_Backspace);
            QTest::keyClick(d->m_ebLengthHorz, Qt::Key_Tab);
            seen << d->m_ebLengthHorz->text() << d->m_ebLengthTotal->text()
                 << QString::number(d->m_section.PosLengthHorz) << QString::number(d->m_section.SectionPosition);
            // The warning gone, the dialog is the active window again.
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            QuorelTest::ExpectMessageBox(letters);
            d->m_ebFormD->setFocus();
            d->m_ebFormD->selectAll();
            QTest::keyClicks(d->m_ebFormD, QStringLiteral("abc"));
            QTest::keyClick(d->m_ebFormD, Qt::Key_Tab);
            seen << d->m_ebFormD->text() << QString::number(d->m_section.SizeD);
            d->m_pOkBtn->click();
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts().mid(1), (QStringList{emptied, letters}));
        // sqrt(3^2 + 4^2) = 5 m, inclined.
        QCOMPARE(seen, (QStringList{"3", "5", "3", "2", "0.2", "0.2"}));
        const ChimneySection& s = *page->GetData().Sections.begin();
        QCOMPARE(s.PosLengthHorz, 3.0);
        QCOMPARE(s.PosLengthVert, 4.0);
        QCOMPARE(s.SectionPosition, 2);
        QCOMPARE(s.SizeD, 0.2);
    }

    void dialogShape()
    {
        CChimneySectionDialog* d = Page()->SectionDialog();
        FlueGasData gas;
        gas.Expenditory = 10.0;
        gas.BurningVolumeSpecific = 15.0;
        gas.BurningVolumeNorm = 150.0;
        d->SetSectionData(ChimneySection(QStringLiteral("x")), gas, 0.0);
        QVERIFY(d->m_pRoundRadioButton->isChecked());
        QVERIFY(!d->m_ebFormA->isEnabled());
        QVERIFY(!d->m_ebFormB->isEnabled());
        QVERIFY(d->m_ebFormD->isEnabled());
        Put(d->m_ebLengthVert, QStringLiteral("5"));
        d->m_pSquareRadioButton->setChecked(true);
        QVERIFY(d->m_ebFormA->isEnabled());
        QVERIFY(!d->m_ebFormD->isEnabled());
        QCOMPARE(d->m_section.ChimneySize, 1);
        // No size yet: no velocity and no loss, nothing divided by zero; no
        // wall, no cooling: the gas leaves at 200 degC, shown without a
        // tail of zeros it does not have.
        QCOMPARE(d->m_ebFormTotal->text(), QStringLiteral("0"));
        QCOMPARE(d->m_ebGasVelocity->text(), QStringLiteral("0"));
        QCOMPARE(d->m_ebPressureLoss->text(), QStringLiteral("0"));
        QCOMPARE(d->m_ebTempDelta->text(), QStringLiteral("0"));
        QCOMPARE(d->m_ebTempOut->text(), QStringLiteral("200"));
        QCOMPARE(d->m_ebTempAver->text(), QStringLiteral("200"));
        // 2 * 0.2 * 0.3 / 0.5 = 0.24
        Put(d->m_ebFormA, QStringLiteral("0.2"));
        Put(d->m_ebFormB, QStringLiteral("0.3"));
        QCOMPARE(d->m_ebFormTotal->text(), QStringLiteral("0.24"));
        // One of each of the nine resistances: 0.3 + 0.43 + 0.9 + 1.2 + 0.5 + 0.5 + 1.5 + 1.5 + 0.5 = 7.33
        for (QLineEdit* e : {d->m_ebKMS1, d->m_ebKMS2, d->m_ebKMS3, d->m_ebKMS4, d->m_ebKMS5, d->m_ebKMS6,
                             d->m_ebKMS7, d->m_ebKMS8, d->m_ebKMS9})
            Put(e, QStringLiteral("1"));
        QCOMPARE(d->m_ebKMSSum->text(), QStringLiteral("7.33"));
        // A section of a material name the list lacks keeps it, with the
        // wall values it carries, shown as such.
        ChimneySection other(QStringLiteral("y"));
        other.Material.type = QStringLiteral("Бетон");
        other.Material.koeff = 3.3;
        d->SetSectionData(other, gas, 0.0);
        QCOMPARE(d->m_cbMaterial->currentText(), QStringLiteral("Бетон (нет в базе)"));
        QCOMPARE(d->m_section.Material.type, QStringLiteral("Бетон"));
        QCOMPARE(d->m_section.Material.koeff, 3.3);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // A fuel the table does not know: said once per run, not per character.
    void dialogUnknownFuel()
    {
        CChimneySectionDialog* d = Page()->SectionDialog();
        FlueGasData gas;
        gas.FuelType.clear();
        QuorelTest::ExpectMessageBox(QStringLiteral("Не задан или не удалось найти тип топлива!"));
        d->SetSectionData(ChimneySection(QStringLiteral("x")), gas, 0.0);
        Put(d->m_ebLengthVert, QStringLiteral("3"));
        Put(d->m_ebFormD, QStringLiteral("0.25"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Не задан или не удалось найти тип топлива!")});
        QCOMPARE(d->m_ebLengthTotal->text(), QStringLiteral("3"));
        QCOMPARE(d->m_ebFormTotal->text(), QStringLiteral("0.25"));
    }

    // The dialog refuses to be accepted while a field holds no number, and
    // Escape cancels it: nothing is added.
    void dialogRefusalsAndEscape()
    {
        NewBoiler();
        CTab_01* page = Page();
        CChimneySectionDialog* d = page->SectionDialog();
        d->SetSectionData(ChimneySection(QStringLiteral("x")), page->GetData(), 0.0);
        d->setResult(QDialog::Rejected);
        Put(d->m_ebLengthVert, QStringLiteral("5"));
        // Typed, not yet ended: OK ends the edit and refuses it, naming the
        // field and quoting the text; the dialog stays with the value in
        // force.
        d->m_ebFormD->setText(QStringLiteral("0.2м"));
        const QString message = QStringLiteral("«Диаметр, м»:\nЗначение \"0.2м\" не является числом!");
        QuorelTest::ExpectMessageBox(message);
        d->m_pOkBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(d->m_ebFormD->text(), QStringLiteral("0"));
        QCOMPARE(d->m_section.SizeD, 0.0);
        QCOMPARE(d->m_ebLengthVert->text(), QStringLiteral("5"));
        QCOMPARE(d->m_section.PosLengthVert, 5.0);

        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([](CChimneySectionDialog* section) {
            Put(section->m_ebLengthVert, QStringLiteral("5"));
            Put(section->m_ebFormD, QStringLiteral("0.2"));
            QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(), QMessageBox::Yes);
            QTest::keyClick(section, Qt::Key_Escape);
        });
        page->m_pAddSectionBtn->click();
        QCOMPARE(page->m_pSectionsTable->rowCount(), 0);
        QVERIFY(page->GetData().Sections.empty());
        QCOMPARE(d->result(), int(QDialog::Rejected));
    }

    // The example's first section (vertical 5 m, round 0.2 m) opened again:
    // a change (typed, picked, ticked) is asked about before Cancel, Escape
    // or the window's close button throws it away. «Да» closes with the
    // section as it was; «Нет» keeps the dialog with everything typed, and OK
    // then takes it to the last digit. Untouched, it closes without a word.
    void sectionDialogAsksBeforeDroppingAChange_data() { QuorelTest::AddClosingRows({QStringLiteral("typed"), QStringLiteral("picked"), QStringLiteral("ticked"), QStringLiteral("none")}); }

    void sectionDialogAsksBeforeDroppingAChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, close);
        QFETCH(int, answer);
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("chimney.xml"))));
        CTab_01* page = Page();
        QCOMPARE(page->m_pSectionsTable->item(0, 0)->text(), QStringLiteral("Участок 1"));
        page->m_pSectionsTable->setCurrentCell(0, 0);
        const ChimneySection given = *page->GetData().Sections.begin();
        QCOMPARE(given.PosLengthVert, 5.0);
        QCOMPARE(given.SizeD, 0.2);
        const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
        bool stayed = false;
        QStringList kept;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            if (change == QLatin1String("typed"))
            {
                QuorelTest::TypeOverAndTab(d->m_ebLengthVert, QStringLiteral("7"));
                QuorelTest::TypeOverAndTab(d->m_ebFormD, QStringLiteral("0.12345"));
            }
            else if (change == QLatin1String("picked"))
            {
                d->m_cbMaterial->setFocus();
                const bool last = d->m_cbMaterial->currentIndex() == d->m_cbMaterial->count() - 1;
                QTest::keyClick(d->m_cbMaterial, last ? Qt::Key_Up : Qt::Key_Down);
            }
            else if (change == QLatin1String("ticked"))
            {
                d->m_pSquareRadioButton->setFocus();
                QTest::keyClick(d->m_pSquareRadioButton, Qt::Key_Space);
            }
            QuorelTest::CloseAsTold(d, d->m_pCancelBtn, change, close, answer, question);
            stayed = d->isVisible();
            kept = QStringList{d->m_ebLengthVert->text(), d->m_ebFormD->text(),
                               QString::number(d->m_pSquareRadioButton->isChecked())};
            // Kept open: OK takes what it shows (a square section with its
            // sides: one without them is refused).
            if (stayed)
            {
                if (change == QLatin1String("ticked"))
                {
                    QuorelTest::TypeOverAndTab(d->m_ebFormA, QStringLiteral("0.2"));
                    QuorelTest::TypeOverAndTab(d->m_ebFormB, QStringLiteral("0.2"));
                }
                QTest::keyClick(d->m_pOkBtn, Qt::Key_Return);
            }
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        if (change == QLatin1String("none"))
        {
            QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
            QVERIFY(!stayed);
        }
        else
        {
            // The section dialog itself, then the question.
            QCOMPARE(QuorelTest::AnsweredTexts().mid(1), QStringList{question});
            QCOMPARE(stayed, answer == QMessageBox::No);
        }
        const ChimneySection now = *page->GetData().Sections.begin();
        if (!stayed)
        {
            QVERIFY(now.SameValues(given));
            QVERIFY(!m_module->HasChanges());
            return;
        }
        QVERIFY(m_module->HasChanges());
        if (change == QLatin1String("typed"))
        {
            QCOMPARE(kept, (QStringList{QStringLiteral("7"), QStringLiteral("0.12345"), QStringLiteral("0")}));
            QCOMPARE(now.PosLengthVert, 7.0);
            QCOMPARE(now.SizeD, 0.12345);
        }
        else if (change == QLatin1String("picked"))
            QVERIFY(now.Material.type != given.Material.type);
        else
        {
            QCOMPARE(kept.last(), QStringLiteral("1"));
            QCOMPARE(now.ChimneySize, 1);
        }
    }

    // Each section of the example accepted untouched (Enter) leaves the
    // project unchanged: no mark, and the element a save writes is the one
    // the example holds.
    void untouchedSectionsLeaveTheProjectUnchanged()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("chimney.xml"))));
        CTab_01* page = Page();
        const ChimneyData given = page->GetData();
        QVERIFY(page->m_pSectionsTable->rowCount() >= 2);
        for (int row = 0; row < page->m_pSectionsTable->rowCount(); ++row)
        {
            page->m_pSectionsTable->setCurrentCell(row, 0);
            bool accepted = false;
            QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&accepted](CChimneySectionDialog* d) {
                QTest::keyClick(d, Qt::Key_Return);
                accepted = d->result() == QDialog::Accepted && !d->isVisible();
            });
            page->m_pModSectionBtn->click();
            QVERIFY(accepted);
            QVERIFY2(!m_module->HasChanges(), qPrintable(page->m_pSectionsTable->item(row, 0)->text()));
        }
        // The section dialogs alone.
        QCOMPARE(QuorelTest::AnsweredTexts().size(), page->m_pSectionsTable->rowCount());
        QVERIFY(SameChimneyData(given, page->GetData()));
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(m_module->SaveData(saved));
        QCOMPARE(QuorelTest::ElementBytes(QuorelTest::ReadAll(saved), "QuorelChimneyAerodynamics"),
                 QuorelTest::ElementBytes(QuorelTest::ExampleProjectBytes(QStringLiteral("chimney.xml")),
                                          "QuorelChimneyAerodynamics"));
    }

    // The example with its sections' wall material named as the list does
    // not name it (its wall values, k 2.9 and λ 0.02, those the results
    // were worked out with): each section keeps it as stored, shown
    // «(нет в базе)», through an untouched dialog and a save. The list's
    // first material picked by keyboard (Home) is the section's, with the
    // list's wall values, and the project is marked; the stored material
    // picked again (End) brings its own values back and the mark goes.
    void storedMaterialTheListLacksStays()
    {
        const QString stored = QStringLiteral("Сталь нержавеющая");
        QByteArray bytes = QuorelTest::ExampleProjectBytes(QStringLiteral("chimney.xml"));
        QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
        const QByteArray steel =
            codec->fromUnicode(QStringLiteral("koeff=\"2.9\" lamda=\"0.02\" type=\"Сталь утепленная\""));
        QVERIFY(bytes.contains(steel));
        bytes.replace(steel, codec->fromUnicode(QStringLiteral("koeff=\"2.9\" lamda=\"0.02\" type=\"%1\"").arg(stored)));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stored.xml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }
        // Said once as the project opens, every such section named.
        QuorelTest::ExpectMessageBox(QStringLiteral("Проект хранит материал дымохода, которого нет в списке "
                                                    "материалов (элемент QuorelChimneyAerodynamics/ChimneySection/"
                                                    "ChimneyMaterial, атрибут type):\nучасток"));
        QVERIFY(QuorelTest::LoadProject(*m_module, path));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(QUOREL_ANSWERED_TEXT(0).contains(QStringLiteral(": \"%1\"").arg(stored)));
        CTab_01* page = Page();
        QVERIFY(!m_module->IsModified());
        page->m_pSectionsTable->setCurrentCell(0, 0);
        const QString name = page->m_pSectionsTable->item(0, 0)->text();
        const auto section = [page, &name]() {
            for (const ChimneySection& s : page->GetData().Sections)
                if (s.Name == name)
                    return s;
            return ChimneySection();
        };
        QCOMPARE(section().Material.type, stored);

        // Untouched: Enter accepts the section as stored.
        QStringList shown;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            shown << d->m_cbMaterial->currentText() << d->m_section.Material.type
                  << QString::number(d->m_section.Material.koeff) << QString::number(d->m_section.Material.lamda);
            QTest::keyClick(d, Qt::Key_Return);
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(shown, (QStringList{stored + QStringLiteral(" (нет в базе)"), stored, "2.9", "0.02"}));
        QVERIFY(!m_module->HasChanges());
        QVERIFY(!m_module->IsModified());
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(m_module->SaveData(saved));
        QCOMPARE(QuorelTest::ElementBytes(QuorelTest::ReadAll(saved), "QuorelChimneyAerodynamics"),
                 QuorelTest::ElementBytes(bytes, "QuorelChimneyAerodynamics"));

        // The list's first material picked (the stored one is listed last),
        // then the stored one again: its own wall values, no mark.
        const ChimneyMaterial& first = *ChimneyMaterials().begin();
        QVERIFY(first.koeff != 2.9);
        shown.clear();
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            QCOMPARE(d->m_cbMaterial->currentIndex(), d->m_cbMaterial->count() - 1);
            d->m_cbMaterial->setFocus();
            QTest::keyClick(d->m_cbMaterial, Qt::Key_Home);
            shown << d->m_section.Material.type << QString::number(d->m_section.Material.koeff);
            QTest::keyClick(d->m_cbMaterial, Qt::Key_End);
            shown << d->m_section.Material.type << QString::number(d->m_section.Material.koeff)
                  << QString::number(d->m_section.Material.lamda);
            QTest::keyClick(d->m_pOkBtn, Qt::Key_Return);
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(shown, (QStringList{first.type, QString::number(first.koeff), stored, "2.9", "0.02"}));
        QCOMPARE(section().Material.type, stored);
        QVERIFY(!m_module->IsModified());
        QVERIFY(!m_module->HasChanges());

        // The list's first material picked and accepted: the section's,
        // and the project marked.
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            d->m_cbMaterial->setFocus();
            QTest::keyClick(d->m_cbMaterial, Qt::Key_Home);
            QTest::keyClick(d->m_pOkBtn, Qt::Key_Return);
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(section().Material.type, first.type);
        QCOMPARE(section().Material.koeff, first.koeff);
        QVERIFY(m_module->HasChanges());
        QVERIFY(m_module->IsModified());
    }

    // A new section is of the list's first material, with its wall values,
    // never «"" (нет в базе)»: «Кирпич толщиной 12 см», k 2.55, λ 0.04.
    void newSectionTakesTheFirstMaterial()
    {
        NewBoiler();
        CTab_01* page = Page();
        QStringList shown;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&shown](CChimneySectionDialog* d) {
            shown << d->m_cbMaterial->currentText() << d->m_section.Material.type
                  << QString::number(d->m_section.Material.koeff) << QString::number(d->m_section.Material.lamda)
                  << QString::number(d->m_cbMaterial->currentIndex()) << QString::number(d->m_cbMaterial->count());
            d->reject();
        });
        page->m_pAddSectionBtn->click();
        QCOMPARE(shown, (QStringList{"Кирпич толщиной 12 см", "Кирпич толщиной 12 см", "2.55", "0.04", "0", "5"}));
        QVERIFY(page->GetData().Sections.empty());
    }

    // «Принять» on a section without a length (no projection), a cross-
    // section (the diameter of a round one, a side of a square one) or a
    // wall material is refused naming the field; the dialog stays open with
    // everything typed, and the missing value typed, the section is taken.
    void okRefusesAnIncompleteSection_data()
    {
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<bool>("square");
        QTest::addColumn<QString>("first");  // the diameter, or the first side
        QTest::addColumn<QString>("second"); // the second side
        QTest::addColumn<QString>("said");
        QTest::addColumn<QByteArray>("missing"); // the field typed then
        QTest::addColumn<QString>("typed");
        QTest::newRow("no length") << "" << false << "0.2" << "" << QStringLiteral("«Длина верт. проекции, м» или "
                                                                                  "«Длина гор. проекции, м»:\nЗначение не задано.")
                                   << QByteArray("m_ebLengthVert") << "5";
        QTest::newRow("no diameter") << "5" << false << "" << "" << QStringLiteral("«Диаметр, м»:\nЗначение не задано.")
                                     << QByteArray("m_ebFormD") << "0.2";
        QTest::newRow("diameter 0") << "5" << false << "0" << "" << QStringLiteral("«Диаметр, м»:\nЗначение не задано.")
                                    << QByteArray("m_ebFormD") << "0.2";
        QTest::newRow("no second side") << "5" << true << "0.2" << "" << QStringLiteral("«Размер сечения дымохода (2), "
                                                                                        "м»:\nЗначение не задано.")
                                        << QByteArray("m_ebFormB") << "0.3";
    }

    void okRefusesAnIncompleteSection()
    {
        QFETCH(QString, vertical);
        QFETCH(bool, square);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, said);
        QFETCH(QByteArray, missing);
        QFETCH(QString, typed);
        NewBoiler();
        CTab_01* page = Page();
        const auto type = [](QLineEdit* edit, const QString& text) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Tab);
        };
        QStringList kept;
        bool stayedOpen = false;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            if (square)
                QTest::mouseClick(d->m_pSquareRadioButton, Qt::LeftButton);
            if (!vertical.isEmpty())
                type(d->m_ebLengthVert, vertical);
            if (!first.isEmpty())
                type(square ? d->m_ebFormA : d->m_ebFormD, first);
            if (!second.isEmpty())
                type(d->m_ebFormB, second);
            type(d->m_ebTempAround, QStringLiteral("-5"));
            QuorelTest::ExpectMessageBox(said);
            QTest::keyClick(d->m_pOkBtn, Qt::Key_Return);
            stayedOpen = d->isVisible();
            kept << d->m_ebLengthVert->text() << d->m_ebFormD->text() << d->m_ebFormA->text()
                 << d->m_ebTempAround->text();
            type(d->findChild<QLineEdit*>(QString::fromLatin1(missing)), typed);
            QTest::keyClick(d->m_pOkBtn, Qt::Key_Return);
        });
        page->m_pAddSectionBtn->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts().mid(1), QStringList{said});
        QVERIFY(stayedOpen);
        const QString lengthShown = vertical.isEmpty() ? QStringLiteral("0") : vertical;
        const QString diameterShown = square || first.isEmpty() ? QStringLiteral("0") : first;
        const QString sideShown = square ? first : QStringLiteral("0");
        QCOMPARE(kept, (QStringList{lengthShown, diameterShown, sideShown, "-5"}));
        QCOMPARE(page->GetData().Sections.size(), std::size_t(1));
        const ChimneySection& s = *page->GetData().Sections.begin();
        QVERIFY(s.PosLengthVert > 0.0);
        QVERIFY(s.SizeTotal > 0.0);
        QCOMPARE(s.TempAround, -5.0);
        QCOMPARE(s.Material.type, QStringLiteral("Кирпич толщиной 12 см"));
        QCOMPARE(s.Material.koeff, 2.55);
    }

    // A stored section without a wall material (an empty name, kept as
    // stored and said as the project opens, no item of the list current) is refused at «Принять» until a
    // material is picked; Cancel leaves it as stored.
    void okRefusesASectionWithoutMaterial()
    {
        ChimneySection stored(QStringLiteral("Участок 1"));
        stored.SerialNumber = 0;
        stored.PosLengthVert = 4.0;
        stored.SizeD = 0.2;
        BoilerWithSection(stored);
        CTab_01* page = Page();
        const QString said = QStringLiteral("«Материал дымохода»:\nЗначение не задано.");
        QStringList seen;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            seen << d->m_cbMaterial->currentText();
            QuorelTest::ExpectMessageBox(said);
            QTest::keyClick(d->m_pOkBtn, Qt::Key_Return);
            seen << QString::number(d->isVisible()) << QString::number(d->focusWidget() == d->m_cbMaterial);
            QTest::keyClick(d->m_cbMaterial, Qt::Key_Home);
            QTest::keyClick(d->m_pOkBtn, Qt::Key_Return);
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts().mid(1), QStringList{said});
        QCOMPARE(seen, (QStringList{"", "1", "1"}));
        QCOMPARE(page->GetData().Sections.begin()->Material.type, QStringLiteral("Кирпич толщиной 12 см"));
    }

    // The shape is the section's: a click on «square» makes the section
    // square and the sides the fields to fill (the diameter off); a click
    // on «round» brings it back, and the section accepted so is the one
    // the example holds (no mark).
    void shapeChosenByClickIsTheSections()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("chimney.xml"))));
        CTab_01* page = Page();
        page->m_pSectionsTable->setCurrentCell(0, 0);
        QStringList seen;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            const auto note = [&seen, d] {
                seen << QString::number(d->m_section.ChimneySize) << QString::number(d->m_ebFormA->isEnabled())
                     << QString::number(d->m_ebFormD->isEnabled());
            };
            note();
            QTest::mouseClick(d->m_pSquareRadioButton, Qt::LeftButton);
            note();
            QTest::mouseClick(d->m_pRoundRadioButton, Qt::LeftButton);
            note();
            QTest::keyClick(d->m_pOkBtn, Qt::Key_Return);
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(seen, (QStringList{"0", "0", "1", "1", "1", "0", "0", "0", "1"}));
        QVERIFY(!m_module->IsModified());
        QVERIFY(!m_module->HasChanges());
    }

    // A section is found by the name its row keeps, never by the text of
    // the row's cell: a row whose text was changed to another section's
    // name still deletes its own section.
    void sectionFoundByItsNameNotByItsText()
    {
        NewBoiler();
        CTab_01* page = Page();
        AnswerSection(Vertical(QStringLiteral("5"), QStringLiteral("0.2")));
        page->m_pAddSectionBtn->click();
        AnswerSection(Vertical(QStringLiteral("3"), QStringLiteral("0.2"), QStringLiteral("Участок 7")));
        page->m_pAddSectionBtn->click();
        QCOMPARE(RowNames(page->m_pSectionsTable), (QStringList{QStringLiteral("Участок 1"), QStringLiteral("Участок 7")}));
        page->m_pSectionsTable->item(1, 0)->setText(QStringLiteral("Участок 1"));
        page->m_pSectionsTable->setCurrentCell(1, 0);
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление участка?"));
        page->m_pDelSectionBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), QStringLiteral("Подтверждаете удаление участка?"));
        const ChimneyData& data = page->GetData();
        QCOMPARE(data.Sections.size(), std::size_t(1));
        QCOMPARE(data.Sections.begin()->Name, QStringLiteral("Участок 1"));
        QCOMPARE(RowNames(page->m_pSectionsTable), QStringList{QStringLiteral("Участок 1")});
        // Only the first section's 5 m of vertical projection is left.
        QCOMPARE(page->m_ebChimneyHeight->text(), QStringLiteral("5"));
    }

    void addRenameDelete()
    {
        NewBoiler();
        CTab_01* page = Page();
        AnswerSection(Vertical(QStringLiteral("5"), QStringLiteral("0.2")));
        page->m_pAddSectionBtn->click();
        AnswerSection(Vertical(QStringLiteral("3"), QStringLiteral("0.2"), QStringLiteral("Участок 7")));
        page->m_pAddSectionBtn->click();
        QCOMPARE(RowNames(page->m_pSectionsTable), (QStringList{QStringLiteral("Участок 1"), QStringLiteral("Участок 7")}));
        QCOMPARE(page->m_pSectionsTable->item(0, 0)->background().color(), QColor(255, 255, 191));
        QCOMPARE(page->m_pSectionsTable->item(1, 0)->background().color(), QColor(255, 255, 222));
        const ChimneyData& data = page->GetData();
        QCOMPARE(data.Sections.begin()->SerialNumber, 0);
        QCOMPARE(data.Sections.rbegin()->SerialNumber, 1);
        // 5 + 3 m of vertical projection.
        QCOMPARE(page->m_ebChimneyHeight->text(), QStringLiteral("8"));
        QCOMPARE(data.ChimneyHeight, 8.0);
        QVERIFY(data.Sections.begin()->TempDelta > 0.0);

        // The next default name follows the highest number: 8. A name in
        // use is refused where it is typed: the dialog stays open with
        // everything typed, and takes a free name then. What the refused
        // dialog held is checked once it has closed.
        QuorelTest::ClearAnswers();
        QStringList held;
        bool stayedOpen = false;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            held << d->m_ebSectionName->text();
            Vertical(QStringLiteral("2"), QStringLiteral("0.25"), QStringLiteral("Участок 7"))(d);
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Участок с таким именем уже существует!"));
            d->m_pOkBtn->click();
            stayedOpen = d->isVisible() && d->result() != QDialog::Accepted;
            held << d->m_ebSectionName->text() << d->m_ebLengthVert->text() << d->m_ebFormD->text();
            d->m_ebSectionName->setText(QStringLiteral("Участок 8"));
            d->m_pOkBtn->click();
            if (d->isVisible())
                d->reject();
        });
        page->m_pAddSectionBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2);
        QCOMPARE(QUOREL_ANSWERED_TEXT(1), QStringLiteral("Участок с таким именем уже существует!"));
        QVERIFY(stayedOpen);
        QCOMPARE(held, (QStringList{QStringLiteral("Участок 8"), QStringLiteral("Участок 7"), QStringLiteral("2"),
                                    QStringLiteral("0.25")}));
        QCOMPARE(RowNames(page->m_pSectionsTable),
                 (QStringList{QStringLiteral("Участок 1"), QStringLiteral("Участок 7"), QStringLiteral("Участок 8")}));
        // 5 + 3 + 2 m of vertical projection.
        QCOMPARE(page->m_ebChimneyHeight->text(), QStringLiteral("10"));
        page->m_pSectionsTable->setCurrentCell(2, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление участка?"));
        page->m_pDelSectionBtn->click();
        QCOMPARE(page->m_pSectionsTable->rowCount(), 2);

        // Renaming to another section's name is refused in the dialog, which
        // keeps what was typed; the section's own name is accepted.
        page->m_pSectionsTable->setCurrentCell(0, 0);
        QuorelTest::ClearAnswers();
        held.clear();
        stayedOpen = false;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&](CChimneySectionDialog* d) {
            d->m_ebSectionName->setText(QStringLiteral("Участок 7"));
            Put(d->m_ebLengthVert, QStringLiteral("4"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Участок с таким именем уже существует!"));
            d->m_pOkBtn->click();
            stayedOpen = d->isVisible() && d->result() != QDialog::Accepted;
            held << d->m_ebSectionName->text() << d->m_ebLengthVert->text();
            QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(), QMessageBox::Yes);
            d->reject();
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(1), QStringLiteral("Участок с таким именем уже существует!"));
        QVERIFY(stayedOpen);
        QCOMPARE(held, (QStringList{QStringLiteral("Участок 7"), QStringLiteral("4")}));
        QCOMPARE(page->GetData().Sections.begin()->PosLengthVert, 5.0);
        QCOMPARE(page->GetData().Sections.begin()->Name, QStringLiteral("Участок 1"));
        AnswerSection([](CChimneySectionDialog* d) { Put(d->m_ebLengthVert, QStringLiteral("6")); });
        page->m_pModSectionBtn->click();
        QCOMPARE(page->GetData().Sections.begin()->PosLengthVert, 6.0);
        QCOMPARE(page->GetData().Sections.begin()->SerialNumber, 0);
        QCOMPARE(page->m_ebChimneyHeight->text(), QStringLiteral("9"));
        AnswerSection([](CChimneySectionDialog* d) { d->m_ebSectionName->setText(QStringLiteral("Дымоход")); });
        page->m_pModSectionBtn->click();
        QCOMPARE(RowNames(page->m_pSectionsTable), (QStringList{QStringLiteral("Дымоход"), QStringLiteral("Участок 7")}));

        // The second section edited again starts with the first one's cooling.
        page->m_pSectionsTable->setCurrentCell(1, 0);
        double shownCooling = -1.0;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&shownCooling](CChimneySectionDialog* d) {
            shownCooling = d->m_section.TempOut + d->m_section.TempDelta;
            d->reject();
        });
        page->m_pModSectionBtn->click();
        QVERIFY(qAbs(shownCooling - (200.0 - page->GetData().Sections.begin()->TempDelta)) < 1e-9);

        // Delete: No keeps the section, Yes removes it.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление участка?"));
        page->m_pDelSectionBtn->click();
        QCOMPARE(page->m_pSectionsTable->rowCount(), 2);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление участка?"));
        page->m_pDelSectionBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(1), QStringLiteral("Подтверждаете удаление участка?"));
        QCOMPARE(RowNames(page->m_pSectionsTable), QStringList{QStringLiteral("Дымоход")});
        QCOMPARE(page->m_ebChimneyHeight->text(), QStringLiteral("6"));
        // "Дымоход" has no number: the next default name ends in 1.
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([](CChimneySectionDialog* dialog) {
            QCOMPARE(dialog->m_ebSectionName->text(), QStringLiteral("Участок 1"));
            dialog->reject();
        });
        page->m_pAddSectionBtn->click();
        // The last section deleted: height and totals back to 0, the totals
        // shown empty (no chimney to judge).
        page->m_pSectionsTable->setCurrentCell(0, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление участка?"));
        page->m_pDelSectionBtn->click();
        QCOMPARE(page->m_pSectionsTable->rowCount(), 0);
        QCOMPARE(page->GetData().ChimneyHeight, 0.0);
        QCOMPARE(page->GetData().PressureLossTotal, 0.0);
        QCOMPARE(page->GetData().SelfDraft, 0.0);
        QCOMPARE(page->m_ebFullResistance->text(), QString());
        QCOMPARE(page->m_ebSelfDraft->text(), QString());
    }

    // A change of the boiler recalculates every stored section, in the order
    // of the gas path, each with the cooling of the sections before it.
    // Gas at 0.92, excess air 1.4, 200 degC at the boiler, 20 degC outside
    // and around; insulated steel (k 2.9, lambda 0.02), round 0.2 m. In the
    // gas path: "Участок 9", vertical 5 m with a 90° bend (0.9), then
    // "Участок 10", vertical 3 m with the exit (1.5) - name order is the
    // other way round.
    //   air 1.12 * 8000 / 1000 = 8.96; specific 1.11 * 1.4 * 8.96 = 13.92384 m3/kg
    //   100 kW: fuel 85800 / 7360 = 11.657609 kg/h, V = 162.318678 m3/h
    //   300 kW: fuel 257400 / 7360 = 34.972826 kg/h, V = 486.956035 m3/h
    //   end = 20 + (t_in - 20) exp(-NTU), NTU = 2.9 * 3.6 * pi * 0.2 * L / (1.38 V); cooling = t_in - end
    //   mean t_m = 20 + cooling / NTU (the mean of the section's profile)
    //   flow = fuel * 13.92384 / 3600 * (t_m / 273 + 1); w = flow / (pi * 0.04 / 4)
    //   weight = 1.26 * 273 / (273 + t_m); loss = (L / 0.2 * 0.02 + KMS) w^2 weight / 19.62
    // 100 kW, first: NTU 0.1464208, exp 0.8637941, cooling 24.517055, t_m 187.442429,
    //   flow 0.076046, w 2.420632, weight 0.747064, loss 0.312352;
    //   second (t_in 175.482945): NTU 0.0878525, exp 0.9158960, cooling 13.076741,
    //   t_m 168.848851, flow 0.072976, w 2.322882, weight 0.778502, loss 0.385378.
    //   Total 0.697731, mean by height (5 * 187.442429 + 3 * 168.848851) / 8 = 180.469837,
    //   draught (352.989 / 293 - 273 / 453.469837 * 1.26) * 8 = 3.569517: 2.871786 to spare.
    // 300 kW, first: NTU 0.0488069, exp 0.9523650, cooling 8.574303, t_m 195.677976,
    //   flow 0.232220, w 7.391784, weight 0.733937, loss 2.861450;
    //   second (t_in 191.425697): NTU 0.0292842, exp 0.9711405, cooling 4.947266,
    //   t_m 188.939991, flow 0.228881, w 7.285516, weight 0.744642, loss 3.626116.
    //   Total 6.487567, mean (5 * 195.677976 + 3 * 188.939991) / 8 = 193.151231,
    //   draught 3.734605: 2.752962 short.
    void boilerChangeRecalculatesSections()
    {
        NewBoiler();
        CTab_01* page = Page();
        auto section = [](const QString& length, QLineEdit* CChimneySectionDialog::*count, const QString& name) {
            return [=](CChimneySectionDialog* d) {
                Vertical(length, QStringLiteral("0.2"), name)(d);
                Put(d->*count, QStringLiteral("1"));
            };
        };
        AnswerSection(section(QStringLiteral("5"), &CChimneySectionDialog::m_ebKMS3, QStringLiteral("Участок 9")));
        page->m_pAddSectionBtn->click();
        AnswerSection(section(QStringLiteral("3"), &CChimneySectionDialog::m_ebKMS8, QString()));
        page->m_pAddSectionBtn->click();
        QCOMPARE(RowNames(page->m_pSectionsTable),
                 (QStringList{QStringLiteral("Участок 9"), QStringLiteral("Участок 10")}));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2); // the two section dialogs, no message

        struct Expected
        {
            double cooling, mean, flow, velocity, weight, loss;
        };
        auto check = [page](const Expected (&expected)[2], const char* total, const char* mean, const char* draught,
                            const QString& verdict) {
            const ChimneyData& data = page->GetData();
            const ChimneySection* path[2] = {&*data.Sections.find(ChimneySection(QStringLiteral("Участок 9"))),
                                             &*data.Sections.find(ChimneySection(QStringLiteral("Участок 10")))};
            for (int i = 0; i < 2; ++i)
            {
                const ChimneySection& s = *path[i];
                const Expected& e = expected[i];
                QVERIFY2(qAbs(s.TempDelta - e.cooling) < 1e-5, qPrintable(QString::number(s.TempDelta, 'f', 6)));
                QVERIFY(qAbs(s.TempAver - e.mean) < 1e-5);
                QVERIFY(qAbs(s.ExpenditoryVolume - e.flow) < 1e-6);
                QVERIFY(qAbs(s.GasVelocity - e.velocity) < 1e-5);
                QVERIFY(qAbs(s.GasWeight - e.weight) < 1e-6);
                QVERIFY2(qAbs(s.PressureLoss - e.loss) < 1e-6, qPrintable(QString::number(s.PressureLoss, 'f', 6)));
            }
            QCOMPARE(page->m_ebFullResistance->text(), QString::fromLatin1(total));
            QCOMPARE(page->m_ebAverageTemp->text(), QString::fromLatin1(mean));
            QCOMPARE(page->m_ebSelfDraft->text(), QString::fromLatin1(draught));
            QCOMPARE(page->m_pAnswerLabel->text(), verdict);
        };
        const QString spare = QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на "
                                             "2.87 мм. вод. ст.");
        const Expected at100[2] = {{24.517055, 187.442429, 0.076046, 2.420632, 0.747064, 0.312352},
                                   {13.076741, 168.848851, 0.072976, 2.322882, 0.778502, 0.385378}};
        check(at100, "0.6977", "180.47", "3.57", spare); // 0.312352 + 0.385378 = 0.697731

        Put(page->m_ebPower, QStringLiteral("300"));
        const Expected at300[2] = {{8.574303, 195.677976, 0.232220, 7.391784, 0.733937, 2.861450},
                                   {4.947266, 188.939991, 0.228881, 7.285516, 0.744642, 3.626116}};
        check(at300, "6.49", "193.15", "3.73",
              QStringLiteral("Аэродинамическое сопротивление превышает\nсамотягу дымовой трубы на 2.75 мм. вод. ст."));
        QVERIFY(page->m_pAnswerLabel->styleSheet().contains(QStringLiteral("red")));

        // Back to 100 kW: the first results again.
        Put(page->m_ebPower, QStringLiteral("100"));
        check(at100, "0.6977", "180.47", "3.57", spare);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
    }

    // Every number field of the page and of the section dialog takes the
    // range with which the project reader takes the value back: the bounds
    // read back well formed, a step beyond them is refused by the reader and,
    // with the range named, by the field.
    void fieldRangesAreTheReaders_data()
    {
        QTest::addColumn<QString>("field");   // the edit's object name
        QTest::addColumn<QString>("element"); // its value element, in a section when inSection
        QTest::addColumn<bool>("inSection");
        QTest::addColumn<bool>("count");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("minimumText");
        QTest::addColumn<QString>("maximumText");
        QTest::newRow("power") << "m_ebPower" << "Power" << false << false << 0.0 << 1e5 << "0" << "100000";
        QTest::newRow("efficiency") << "m_ebKPD" << "KPD" << false << false << 0.0 << 1.2 << "0" << "1,2";
        QTest::newRow("excess air") << "m_ebAirExcess" << "AirExcess" << false << false << 1.0 << 10.0 << "1"
                                    << "10";
        QTest::newRow("height") << "m_ebChimneyHeight" << "ChimneyHeight" << false << false << 0.0 << 1e4 << "0"
                                << "10000";
        QTest::newRow("gas temperature") << "m_ebTemperature" << "TemperatureGas" << false << false << 0.0
                                         << 1500.0 << "0" << "1500";
        QTest::newRow("outdoor temperature") << "m_ebTemperatureEnv" << "TemperatureEnv" << false << false
                                             << -100.0 << 200.0 << "-100" << "200";
        QTest::newRow("vertical") << "m_ebLengthVert" << "PosLengthVert" << true << false << 0.0 << 1e4 << "0"
                                  << "10000";
        QTest::newRow("horizontal") << "m_ebLengthHorz" << "PosLengthHorz" << true << false << 0.0 << 1e4 << "0"
                                    << "10000";
        QTest::newRow("side 1") << "m_ebFormA" << "SizeA" << true << false << 0.0 << 20.0 << "0" << "20";
        QTest::newRow("side 2") << "m_ebFormB" << "SizeB" << true << false << 0.0 << 20.0 << "0" << "20";
        QTest::newRow("diameter") << "m_ebFormD" << "SizeD" << true << false << 0.0 << 20.0 << "0" << "20";
        QTest::newRow("air around") << "m_ebTempAround" << "TempAround" << true << false << -100.0 << 200.0
                                    << "-100" << "200";
        for (int i = 1; i <= 9; ++i)
            QTest::newRow(qPrintable(QStringLiteral("resistances %1").arg(i)))
                << QStringLiteral("m_ebKMS%1").arg(i) << QStringLiteral("KMS%1").arg(i) << true << true << 0.0
                << 1e6 << "0" << "1000000";
    }

    void fieldRangesAreTheReaders()
    {
        QFETCH(QString, field);
        QFETCH(QString, element);
        QFETCH(bool, inSection);
        QFETCH(bool, count);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, minimumText);
        QFETCH(QString, maximumText);
        NewBoiler();
        CTab_01* page = Page();
        CChimneySectionDialog* dialog = page->SectionDialog();
        QLineEdit* edit = inSection ? dialog->findChild<QLineEdit*>(field) : page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        bool bound = false;
        const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
        QVERIFY(bound);
        QCOMPARE(range.minimum, minimum);
        QCOMPARE(range.maximum, maximum);

        // The reader: the bounds are well formed, a step beyond is not.
        auto step = [count](double limit) { return count ? 1.0 : std::max(1e-3, std::abs(limit) * 1e-6); };
        const double below = minimum - step(minimum);
        const double above = maximum + step(maximum);
        auto text = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
        auto wellFormed = [&](double value) {
            const QString valueElement = QStringLiteral("<%1 value=\"%2\"/>").arg(element, text(value));
            const QString content = inSection ? QStringLiteral("<ChimneySection><Name value=\"x\"/>%1</ChimneySection>")
                                                    .arg(valueElement)
                                              : valueElement;
            QDomDocument document;
            if (!document.setContent(QStringLiteral("<QuorelChimneyAerodynamics>%1</QuorelChimneyAerodynamics>")
                                         .arg(content)))
                return false;
            ChimneyData data;
            return ReadChimneyElement(document.documentElement(), data);
        };
        QVERIFY(wellFormed(minimum));
        QVERIFY(wellFormed(maximum));
        QVERIFY(!wellFormed(below));
        QVERIFY(!wellFormed(above));

        // The field: a step beyond is refused with the range named.
        for (const double beyond : {below, above})
        {
            const QString typed = text(beyond);
            const QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(edit);
            QVERIFY(value);
            const QString message = QStringLiteral("«%1»:\nЗначение %2 вне допустимых пределов: от %3 до %4.")
                                        .arg(value->Spec().Caption(), typed, minimumText, maximumText);
            QuorelTest::ClearAnswers();
            QuorelTest::ExpectMessageBox(message);
            if (inSection)
            {
                // The dialog stays open with the value in force.
                ChimneySection section(QStringLiteral("x"));
                section.ChimneySize = field == QLatin1String("m_ebFormD") ? 0 : 1;
                dialog->SetSectionData(section, page->GetData(), 0.0);
                dialog->setResult(QDialog::Rejected);
                const QString shown = edit->text();
                edit->setText(typed);
                dialog->m_pOkBtn->click();
                QCOMPARE(dialog->result(), int(QDialog::Rejected));
                QCOMPARE(edit->text(), shown);
            }
            else
            {
                const ChimneyData before = page->GetData();
                const QString shown = edit->text();
                edit->setText(typed);
                QuorelTest::LeaveField(edit);
                QCOMPARE(edit->text().toDouble(), shown.toDouble()); // the value in force again
                QVERIFY(SameChimneyData(page->GetData(), before));
            }
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        }
    }

    // A negative power, height, excess-air factor
    // or efficiency, and a power of 1e308, are refused where they are typed;
    // the page keeps the boiler it had (100 kW: 11.66 kg/h, 162.32 m3/h).
    void typedOutOfRangeRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString power = QStringLiteral("«Мощность теплогенератора, кВт»:\n");
        const QString efficiency = QStringLiteral("«КПД теплогенератора»:\n");
        QTest::newRow("power") << "m_ebPower" << "-5"
                               << power + "Значение -5 вне допустимых пределов: от 0 до 100000." << "100";
        QTest::newRow("huge power") << "m_ebPower" << "1e308"
                                    << power + "Значение 1e308 вне допустимых пределов: от 0 до 100000." << "100";
        QTest::newRow("height") << "m_ebChimneyHeight" << "-5"
                                << "«Высота трубы, м»:\nЗначение -5 вне допустимых пределов: от 0 до 10000." << "0";
        QTest::newRow("excess air") << "m_ebAirExcess" << "-5"
                                    << "«Коэффициент избытка воздуха горелки»:\nЗначение -5 вне допустимых пределов: "
                                       "от 1 до 10."
                                    << "1.4";
        QTest::newRow("efficiency") << "m_ebKPD" << "-5"
                                    << efficiency + "Значение -5 вне допустимых пределов: от 0 до 1,2." << "0.92";
        QTest::newRow("efficiency in percent") << "m_ebKPD" << "92"
                                               << efficiency + "Значение 92 вне допустимых пределов: от 0 до 1,2."
                                               << "0.92";
    }

    void typedOutOfRangeRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CTab_01* page = Page();
        m_module->ResetData();
        // The page as loaded: every field shows its value in force.
        ChimneyData data = page->GetData();
        data.Power = 100.0;
        page->SetData(data);
        page->updateControls();
        page->OnUpdateData();
        QCOMPARE(page->m_ebExpenditory->text(), QStringLiteral("11.66"));
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->setText(typed);
        // Nothing taken while typing.
        QCOMPARE(page->m_ebExpenditory->text(), QStringLiteral("11.66"));
        QCOMPARE(page->m_ebBurningVolumeNorm->text(), QStringLiteral("162.32"));
        QuorelTest::ExpectMessageBox(message);
        QuorelTest::LeaveField(edit);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QTEST(edit->text(), "shown");
        QCOMPARE(page->GetData().Power, 100.0);
        QCOMPARE(page->GetData().KPD, 0.92);
        QCOMPARE(page->GetData().AirExcess, 1.4);
        QCOMPARE(page->GetData().ChimneyHeight, 0.0);
        QCOMPARE(page->m_ebBurningVolumeNorm->text(), QStringLiteral("162.32"));
    }

    // The vertical projections add up to the chimney's height, which has a
    // range of its own: a section that would take it beyond is refused in
    // the dialog, which stays open.
    void heightBeyondItsRangeRefused()
    {
        NewBoiler();
        CTab_01* page = Page();
        AnswerSection(Vertical(QStringLiteral("9999"), QStringLiteral("0.5")));
        page->m_pAddSectionBtn->click();
        QCOMPARE(page->GetData().ChimneyHeight, 9999.0);
        QuorelTest::ClearAnswers();
        bool stayedOpen = false;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&stayedOpen](CChimneySectionDialog* d) {
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("«Длина верт. проекции, м»:\nЗначение 2 вне допустимых "
                                                            "пределов: от 0 до 1."));
            Vertical(QStringLiteral("2"), QStringLiteral("0.5"))(d);
            stayedOpen = d->isVisible() && d->m_ebLengthVert->text() == QStringLiteral("0");
            Put(d->m_ebLengthVert, QStringLiteral("1"));
            d->m_pOkBtn->click();
        });
        page->m_pAddSectionBtn->click();
        QVERIFY(stayedOpen);
        QCOMPARE(QUOREL_ANSWERED_TEXT(1),
                 QStringLiteral("«Длина верт. проекции, м»:\nЗначение 2 вне допустимых пределов: от 0 до 1."));
        QCOMPARE(page->GetData().Sections.size(), std::size_t(2));
        QCOMPARE(page->GetData().ChimneyHeight, 10000.0);
    }

    // Typing one value leaves the others as they are, to the last digit,
    // though the page shows them with two decimals.
    void untouchedValuesKeepTheirDigits()
    {
        CTab_01* page = Page();
        ChimneyData data;
        data.Power = 123.456789;
        data.KPD = 0.9137;
        data.TemperatureGas = 187.125;
        page->SetData(data);
        page->updateControls();
        QCOMPARE(page->m_ebPower->text(), QStringLiteral("123.456789"));
        Put(page->m_ebAirExcess, QStringLiteral("1.5"));
        QuorelTest::LeaveField(page->m_ebAirExcess);
        QCOMPARE(page->GetData().AirExcess, 1.5);
        QCOMPARE(page->GetData().Power, 123.456789);
        QCOMPARE(page->GetData().KPD, 0.9137);
        QCOMPARE(page->GetData().TemperatureGas, 187.125);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // Typed as a user types: a value taken, then a text past the range whose
    // prefix the range holds ("10000" of "100005"). The refusal is said when
    // the edit ends, and the field, the record, the results and a saved
    // project hold the value in force, never the prefix.
    void typedRefusalKeepsTheValueInForce_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("element");
        QTest::newRow("height") << "m_ebChimneyHeight" << "12" << "100005"
                                << "«Высота трубы, м»:\nЗначение 100005 вне допустимых пределов: от 0 до 10000."
                                << "12"
                                << "<ChimneyHeight value=\"12\"/>";
        QTest::newRow("power") << "m_ebPower" << "12" << "1000005"
                               << "«Мощность теплогенератора, кВт»:\nЗначение 1000005 вне допустимых пределов: "
                                  "от 0 до 100000."
                               << "12"
                               << "<Power value=\"12\"/>";
        QTest::newRow("efficiency") << "m_ebKPD" << "0.9" << "1.25"
                                    << "«КПД теплогенератора»:\nЗначение 1.25 вне допустимых пределов: от 0 до 1,2."
                                    << "0.9"
                                    << "<KPD value=\"0.9\"/>";
        QTest::newRow("excess air") << "m_ebAirExcess" << "1.5" << "105"
                                    << "«Коэффициент избытка воздуха горелки»:\nЗначение 105 вне допустимых "
                                       "пределов: от 1 до 10."
                                    << "1.5"
                                    << "<AirExcess value=\"1.5\"/>";
        QTest::newRow("gas temperature") << "m_ebTemperature" << "180" << "15005"
                                         << "«Паспортная температура дымовых газов, °C»:\nЗначение 15005 вне "
                                            "допустимых пределов: от 0 до 1500."
                                         << "180"
                                         << "<TemperatureGas value=\"180\"/>";
        QTest::newRow("outdoor temperature") << "m_ebTemperatureEnv" << "-20" << "2005"
                                             << "«Расчетная температура наружного воздуха, °C»:\nЗначение 2005 вне "
                                                "допустимых пределов: от -100 до 200."
                                             << "-20"
                                             << "<TemperatureEnv value=\"-20\"/>";
    }

    void typedRefusalKeepsTheValueInForce()
    {
        QFETCH(QString, field);
        QFETCH(QString, valid);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QString, element);
        CTab_01* page = Page();
        ChimneyData data;
        data.Power = 100.0;
        page->SetData(data);
        page->updateControls();
        QWidget* window = page->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);

        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, valid);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        const ChimneyData taken = page->GetData();
        const QStringList results = {page->m_ebExpenditory->text(), page->m_ebBurningVolumeNorm->text(),
                                     page->m_ebSelfDraft->text()};

        QuorelTest::ExpectMessageBox(message);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, refused);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(edit->text(), shown);
        const ChimneyData& now = page->GetData();
        for (double ChimneyData::*value : std::initializer_list<double ChimneyData::*>{
                 &ChimneyData::Power, &ChimneyData::KPD, &ChimneyData::AirExcess, &ChimneyData::ChimneyHeight,
                 &ChimneyData::TemperatureGas, &ChimneyData::TemperatureEnv, &ChimneyData::BurningVolumeNorm})
            QCOMPARE(now.*value, taken.*value);
        QCOMPARE((QStringList{page->m_ebExpenditory->text(), page->m_ebBurningVolumeNorm->text(),
                              page->m_ebSelfDraft->text()}),
                 results);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(m_module->SaveData(path));
        const QByteArray saved = QuorelTest::ReadAll(path);
        QVERIFY2(saved.contains(element.toLatin1()), saved.constData());
        window->hide();
    }

    // Enter on a refused text ends the edit with its refusal and presses
    // no button: the section dialog does not open.
    void enterOnRefusedTextOpensNoDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc" << "«Мощность теплогенератора, кВт»:\nЗначение \"abc\" не является числом!";
        QTest::newRow("past the range")
            << "100005" << "«Мощность теплогенератора, кВт»:\nЗначение 100005 вне допустимых пределов: от 0 до 100000.";
    }

    void enterOnRefusedTextOpensNoDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        NewBoiler();
        CTab_01* page = Page();
        QWidget* window = page->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        page->m_pAddSectionBtn->setDefault(true);
        page->m_pAddSectionBtn->setAutoDefault(true);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Мощность теплогенератора, кВт»:"));
        bool sectionOpened = false;
        QuorelTest::AnswerNextDialog(QStringLiteral("Участок дымовой трубы"), [&sectionOpened](QDialog* dialog) {
            sectionOpened = true;
            dialog->reject();
        });
        page->m_ebPower->setFocus();
        page->m_ebPower->selectAll();
        QTest::keyClicks(page->m_ebPower, typed);
        QTest::keyClick(page->m_ebPower, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(!sectionOpened);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(QuorelTest::PendingAnswers(), 1); // the section dialog's answer, unused
        QuorelTest::ClearAnswers();
        QCOMPARE(page->m_ebPower->text(), QStringLiteral("100"));
        QCOMPARE(page->GetData().Power, 100.0);
        QVERIFY(page->GetData().Sections.empty());
        page->m_pAddSectionBtn->setDefault(false);
        window->hide();
    }

    // The section dialog's «Длина верт. проекции»: 7, Tab, then 100005, Tab.
    // The refusal is said when the edit ends, and the field, the section
    // and its results are those of 7 m, never of the 10000 typed on the way.
    // Accepted, the section holds 7 m.
    //   100 kW of gas: V = 162.318678 m3/h; insulated steel (k 2.9), round 0.2 m, 20 degC around:
    //   NTU = 3.6 * 2.9 * 0.2 pi * 7 / (1.38 * 162.318678) = 45.91752 / 223.99978 = 0.2049891;
    //   end 20 + 180 * exp(-0.2049891) = 20 + 180 * 0.8146562 = 166.6381
    void dialogRefusalWhenTheEditEnds()
    {
        NewBoiler();
        CTab_01* page = Page();
        QStringList seen;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&seen](CChimneySectionDialog* d) {
            QVERIFY(d);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            d->m_pRoundRadioButton->setChecked(true);
            d->m_cbMaterial->setCurrentText(kSteelInsulated);
            Put(d->m_ebFormD, QStringLiteral("0.2"));
            QLineEdit* vertical = d->m_ebLengthVert;
            vertical->setFocus();
            vertical->selectAll();
            QTest::keyClicks(vertical, QStringLiteral("7"));
            QTest::keyClick(vertical, Qt::Key_Tab);
            const QString endAt7 = d->m_ebTempOut->text();
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Длина верт. проекции, м»:"));
            vertical->setFocus();
            vertical->selectAll();
            QTest::keyClicks(vertical, QStringLiteral("100005"));
            QTest::keyClick(vertical, Qt::Key_Tab);
            seen << vertical->text() << d->m_ebLengthTotal->text() << d->m_ebTempOut->text()
                 << QString::number(d->m_section.PosLengthVert);
            QVERIFY(d->m_ebTempOut->text() == endAt7);
            d->m_pOkBtn->click();
        });
        page->m_pAddSectionBtn->click();
        // The section dialog, then the one warning.
        QCOMPARE(QuorelTest::AnsweredTexts().mid(1),
                 QStringList{QStringLiteral("«Длина верт. проекции, м»:\nЗначение 100005 вне допустимых пределов: от 0 до "
                                            "10000.")});
        QCOMPARE(seen, (QStringList{"7", "7", "166.638", "7"}));
        QCOMPARE(page->GetData().Sections.size(), std::size_t(1));
        QCOMPARE(page->GetData().Sections.begin()->PosLengthVert, 7.0);
        QCOMPARE(page->GetData().ChimneyHeight, 7.0);
    }

    // A stored section opened and accepted keeps every value the user did
    // not touch to its last digit, also after a refused edit of another
    // field and after a field was typed and refused back to its value.
    void dialogKeepsUntouchedValues()
    {
        NewBoiler();
        CTab_01* page = Page();
        ChimneyData data = page->GetData();
        ChimneySection stored(QStringLiteral("Участок 1"));
        stored.SerialNumber = 0;
        stored.PosLengthVert = 12.3456789;
        stored.PosLengthHorz = 0.0;
        stored.SizeD = 0.2123456789;
        stored.TempAround = 17.123456789;
        stored.Material.type = kSteelInsulated;
        data.Sections.insert(stored);
        page->SetData(data);
        page->updateControls();
        page->m_pSectionsTable->setCurrentCell(0, 0);
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([](CChimneySectionDialog* d) {
            QVERIFY(d);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            QCOMPARE(d->m_ebLengthVert->text(), QStringLiteral("12.3456789"));
            // The vertical projection typed past its range: refused back.
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Длина верт. проекции, м»:"));
            d->m_ebLengthVert->setFocus();
            d->m_ebLengthVert->selectAll();
            QTest::keyClicks(d->m_ebLengthVert, QStringLiteral("100005"));
            QTest::keyClick(d->m_ebLengthVert, Qt::Key_Tab);
            QCOMPARE(d->m_ebLengthVert->text(), QStringLiteral("12.3456789"));
            QCOMPARE(d->m_section.PosLengthVert, 12.3456789);
            // Letters in the diameter, Enter: refused, the dialog stays.
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Диаметр, м»:"));
            d->m_ebFormD->setFocus();
            d->m_ebFormD->selectAll();
            QTest::keyClicks(d->m_ebFormD, QStringLiteral("abc"));
            QTest::keyClick(d->m_ebFormD, Qt::Key_Return);
            QVERIFY(d->isVisible());
            QCOMPARE(d->m_section.SizeD, 0.2123456789);
            d->m_ebKMS3->setFocus();
            d->m_ebKMS3->selectAll();
            QTest::keyClicks(d->m_ebKMS3, QStringLiteral("2"));
            QTest::keyClick(d->m_ebKMS3, Qt::Key_Tab);
            d->m_pOkBtn->click();
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts().mid(1),
                 (QStringList{QStringLiteral("«Длина верт. проекции, м»:\nЗначение 100005 вне допустимых пределов: от 0 "
                                             "до 10000."),
                              QStringLiteral("«Диаметр, м»:\nЗначение \"abc\" не является числом!")}));
        const ChimneySection& s = *page->GetData().Sections.begin();
        QCOMPARE(s.KMS[2], 2);
        QCOMPARE(s.PosLengthVert, 12.3456789);
        QCOMPARE(s.SizeD, 0.2123456789);
        QCOMPARE(s.TempAround, 17.123456789);
        QCOMPARE(s.PosLengthHorz, 0.0);
        QCOMPARE(page->GetData().ChimneyHeight, 12.3456789);
    }

    // A section's results read the same before and after a save: a new
    // section (the list's first material, brick 12 cm, k 2.55), vertical
    // 5 m, round 0.2 m, of the 100 kW gas boiler (V 162.318678 m3/h) shows
    // its results with the same digits when it is added and when the saved
    // project is opened again:
    //   NTU = 2.55 * 3.6 * 0.2 pi * 5 / (1.38 * 162.318678) = 0.1287493;
    //   end 20 + 180 * exp(-0.1287493) = 178.254979, mean 20 + 21.745021 /
    //   0.1287493 = 188.894249, cooling 21.745021; no local resistance: 0.
    void resultsShownAlikeBeforeAndAfterASave()
    {
        NewBoiler();
        CTab_01* page = Page();
        QStringList before;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&before](CChimneySectionDialog* d) {
            Put(d->m_ebLengthVert, QStringLiteral("5"));
            Put(d->m_ebFormD, QStringLiteral("0.2"));
            before << d->m_ebTempOut->text() << d->m_ebTempAver->text() << d->m_ebTempDelta->text()
                   << d->m_ebKMSSum->text();
            d->m_pOkBtn->click();
        });
        page->m_pAddSectionBtn->click();
        QCOMPARE(before, (QStringList{"178.255", "188.894", "21.745", "0"}));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.xml"));
        QuorelTest::VerifySavedProject(*m_module, path);
        QVERIFY(QuorelTest::LoadProject(*m_module, path));
        page->m_pSectionsTable->setCurrentCell(0, 0);
        QStringList after;
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&after](CChimneySectionDialog* d) {
            after << d->m_ebTempOut->text() << d->m_ebTempAver->text() << d->m_ebTempDelta->text()
                  << d->m_ebKMSSum->text();
            d->reject();
        });
        page->m_pModSectionBtn->click();
        QCOMPARE(after, before);
    }

    // Every text of the page and of the section dialog fits its widget at
    // the opening size; the number fields with the widest value they take
    // (the bounds of their ranges as shown) or show (results of five digits
    // before the point, negative).
    void textsFit_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("page") << false;
        QTest::newRow("section dialog") << true;
    }

    void textsFit()
    {
        QFETCH(bool, dialog);
        NewBoiler();
        CTab_01* page = Page();
        QHash<const QLineEdit*, QString> samples;
        QStringList cut;
        if (!dialog)
        {
            // Inputs and results with two decimals.
            for (const CTab_01::NumberField& field : page->numberFields())
                for (double bound : {field.range.minimum, field.range.maximum})
                    if (QString::number(bound, 'f', 2).size() > samples.value(field.edit).size())
                        samples[field.edit] = QString::number(bound, 'f', 2);
            for (const QLineEdit* result : {page->m_ebExpenditory, page->m_ebAirRequirement,
                                            page->m_ebBurningVolumeSpecific, page->m_ebBurningVolumeNorm,
                                            page->m_ebFullResistance, page->m_ebAverageTemp, page->m_ebSelfDraft})
                samples[result] = QStringLiteral("-99999.99");
            cut = QuorelTest::CutTexts(page, QSize(980, 700));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            cut = QuorelTest::CutTexts(page, QSize(980, 700), samples);
        }
        else
        {
            CChimneySectionDialog* sections = page->SectionDialog();
            sections->SetSectionData(ChimneySection(QStringLiteral("Участок 10")), page->GetData(), 0.0);
            // Inputs as typed (six digits), results with three decimals (a
            // sample wider than any).
            for (const CChimneySectionDialog::InputField& field : sections->inputFields())
                for (double bound : {field.range.minimum, field.range.maximum})
                    if (QString::number(bound, 'f', 0).size() > samples.value(field.edit).size())
                        samples[field.edit] = QString::number(bound, 'f', 0);
            for (const QLineEdit* result : {sections->m_ebTempDelta, sections->m_ebGasVelocity, sections->m_ebTempOut,
                                            sections->m_ebGasWeight, sections->m_ebTempAver, sections->m_ebKMSSum,
                                            sections->m_ebExpenditoryVolume, sections->m_ebPressureLoss})
                samples[result] = QStringLiteral("-99999.9999");
            samples[sections->m_ebLengthTotal] = QStringLiteral("14142.14");
            samples[sections->m_ebFormTotal] = QStringLiteral("20");
            cut = QuorelTest::CutTexts(sections, QSize(1200, 600), samples);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void verdictColours()
    {
        ChimneyData data;
        data.Power = 100.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated);
        data.Sections.insert(ChimneySection(QStringLiteral("Участок 1")));
        data.SelfDraft = 3.0;
        data.PressureLossTotal = 4.5;
        Page()->SetData(data);
        Page()->updateControls();
        QCOMPARE(Page()->m_pAnswerLabel->text(),
                 QStringLiteral("Аэродинамическое сопротивление превышает\nсамотягу дымовой трубы на 1.5 мм. вод. ст."));
        QVERIFY(Page()->m_pAnswerLabel->styleSheet().contains(QStringLiteral("red")));
        data.SelfDraft = 4.5;
        Page()->SetData(data);
        Page()->updateControls();
        QVERIFY(Page()->m_pAnswerLabel->text().endsWith(QStringLiteral("на 0 мм. вод. ст.")));
        QVERIFY(Page()->m_pAnswerLabel->styleSheet().contains(QStringLiteral("black")));
    }

    // With a load but no section, or with sections but no load, there is
    // nothing to judge: no verdict. Without a load the sections' gas results
    // are none: the page's totals are 0.
    void verdictOnlyWithLoadAndSections()
    {
        NewBoiler();
        CTab_01* page = Page();
        QCOMPARE(page->m_ebBurningVolumeNorm->text(), QStringLiteral("162.32"));
        QCOMPARE(page->m_pAnswerLabel->text(), QString());
        AnswerSection(Vertical(QStringLiteral("5"), QStringLiteral("0.2")));
        page->m_pAddSectionBtn->click();
        QVERIFY(page->m_pAnswerLabel->text().startsWith(QStringLiteral("Самотяга дымовой трубы превышает")));
        Put(page->m_ebPower, QStringLiteral("0"));
        QCOMPARE(page->m_pAnswerLabel->text(), QString());
        QCOMPARE(page->m_ebFullResistance->text(), QString());
        QCOMPARE(page->m_ebAverageTemp->text(), QString());
        QCOMPARE(page->m_ebSelfDraft->text(), QString());
        const ChimneySection& s = *page->GetData().Sections.begin();
        QCOMPARE(s.TempOut, 0.0);
        QCOMPARE(s.PressureLoss, 0.0);
        QCOMPARE(s.PosLengthTotal, 5.0);
        Put(page->m_ebPower, QStringLiteral("100"));
        QVERIFY(page->m_pAnswerLabel->text().startsWith(QStringLiteral("Самотяга дымовой трубы превышает")));
        QVERIFY(page->GetData().Sections.begin()->TempOut > 20.0);
        QVERIFY(QuorelTest::AnsweredDialogs().size() == 1); // the section dialog, no message
    }

    // The section dialog without a load: no gas flows, so the gas results
    // are empty; the length, the diameter and the sum of the local
    // resistances are shown.
    void dialogWithoutLoad()
    {
        CTab_01* page = Page();
        m_module->ResetData(); // 0 kW
        CChimneySectionDialog* d = page->SectionDialog();
        d->SetSectionData(ChimneySection(QStringLiteral("x")), page->GetData(), 0.0);
        Put(d->m_ebLengthVert, QStringLiteral("10"));
        Put(d->m_ebFormD, QStringLiteral("0.2"));
        Put(d->m_ebKMS8, QStringLiteral("1"));
        QCOMPARE(d->m_ebLengthTotal->text(), QStringLiteral("10"));
        QCOMPARE(d->m_ebFormTotal->text(), QStringLiteral("0.2"));
        QCOMPARE(d->m_ebKMSSum->text(), QStringLiteral("1.5"));
        for (const QLineEdit* gas : {d->m_ebTempDelta, d->m_ebTempOut, d->m_ebTempAver, d->m_ebExpenditoryVolume,
                                     d->m_ebGasVelocity, d->m_ebGasWeight, d->m_ebPressureLoss})
            QVERIFY2(gas->text().isEmpty(), qPrintable(gas->objectName() + QLatin1Char(' ') + gas->text()));
        QCOMPARE(d->m_section.TempOut, 0.0);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // The size a section is calculated with is a diameter (the equivalent
    // one of a square section), and the dialog says so.
    void diameterIsNamedSo()
    {
        CChimneySectionDialog* d = Page()->SectionDialog();
        QCOMPARE(d->label_5->text(), QStringLiteral("Итоговый диаметр дымохода, м:"));
        QVERIFY(d->m_ebFormTotal->toolTip().contains(QStringLiteral("эквивалентный диаметр")));
    }

    // The verdict comes and goes with the load; the page keeps its place, so
    // nothing under the pointer moves: the divider, the fields beside and
    // below it and the sections' group stay where they are, at the opening
    // size and at the smallest the page takes, whether the verdict is shown
    // or not, black or red, with a short or a long number.
    void verdictKeepsThePageStill_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("opening size") << QSize(980, 700);
        QTest::newRow("smallest") << QSize(400, 300);
    }

    void verdictKeepsThePageStill()
    {
        QFETCH(QSize, size);
        NewBoiler();
        CTab_01* page = Page();
        AnswerSection(Vertical(QStringLiteral("5"), QStringLiteral("0.2")));
        page->m_pAddSectionBtn->click();
        QWidget* window = page->window();
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto geometries = [page]() {
            QApplication::processEvents();
            if (page->layout())
                page->layout()->activate();
            QList<QRect> rects;
            for (const QWidget* widget :
                 {static_cast<const QWidget*>(page->line), static_cast<const QWidget*>(page->m_pAnswerLabel),
                  static_cast<const QWidget*>(page->m_ebPower), static_cast<const QWidget*>(page->m_ebFullResistance),
                  static_cast<const QWidget*>(page->m_ebSelfDraft), static_cast<const QWidget*>(page->label_15),
                  static_cast<const QWidget*>(page->groupBox), static_cast<const QWidget*>(page->groupBox_3),
                  static_cast<const QWidget*>(page->m_pSectionsTable)})
                rects << QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
            return rects;
        };
        QVERIFY(!page->m_pAnswerLabel->text().isEmpty());
        const QList<QRect> shown = geometries();
        Put(page->m_ebPower, QStringLiteral("0"));
        QCOMPARE(page->m_pAnswerLabel->text(), QString());
        QCOMPARE(geometries(), shown);
        // Red, with a long number: a tall chimney of a huge boiler.
        Put(page->m_ebPower, QStringLiteral("90000"));
        QVERIFY(page->m_pAnswerLabel->text().startsWith(QStringLiteral("Аэродинамическое сопротивление")));
        QCOMPARE(geometries(), shown);
        // The verdict is whole in its place.
        QVERIFY(page->m_pAnswerLabel->width() >= page->m_pAnswerLabel->sizeHint().width());
        QVERIFY(page->m_pAnswerLabel->height() >= page->m_pAnswerLabel->sizeHint().height());
        Put(page->m_ebPower, QStringLiteral("100"));
        QCOMPARE(geometries(), shown);
        window->hide();
    }
};

QTEST_MAIN(TestChimneyPage)
#include "tst_chimney_page.moc"
