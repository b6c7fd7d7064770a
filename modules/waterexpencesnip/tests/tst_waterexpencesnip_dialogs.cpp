// The section dialog driven headless: loading, temperatures, circulation runs
// and their losses, the pool values of the section (only the pool group sets
// them, its deletion clears them), OK with its refusals, the probability
// question and the alpha failure boxes; the page adding and changing
// sections through it.

#include "CQuorelWaterExpenceSnip.h"
#include "ClosingRows.h"
#include "CTab_01.h"
#include "ES_CSectionDialog.h"
#include "CellEditing.h"
#include "FieldRange.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "ProjectChanges.h"
#include "TextFit.h"
#include "WaterSnipTestData.h"
#include "ui_ES_CSectionDialog.h"
#include "ui_ES_CTab01.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include "TypedNumberBox.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace QuorelWaterExpenceSnip;

namespace
{

const QString kPool = QStringLiteral("пополнение бассейна");

ConsumerParams Group(unsigned id, const QString& category, const QString& subCategory)
{
    ConsumerParams group = WaterSnipTestData::Apartments(id);
    group.CategoryName = category;
    group.SubCategoryName = subCategory;
    return group;
}

ConsumerParams PoolGroup(unsigned id)
{
    ConsumerParams group(id);
    group.CategoryName = QStringLiteral("Бассейны плавательные");
    group.SubCategoryName = kPool;
    group.Unit = QStringLiteral("% вместимости бассейна");
    group.NumberDevice = 1;
    group.UserBase = 1;
    return group;
}

// 100 m3 refilled by 10 % a day over 10 h: 10000 l/day, 1000 l/h, 0.2778 l/s.
SwimmingPoolRefill Refill()
{
    SwimmingPoolRefill pool;
    pool.ProcentFilling = 10;
    pool.TimeFilling = 10;
    pool.Volume = 100;
    pool.Day = 10000;
    pool.Hour = 1000;
    pool.Sec = 1000.0 / 3600;
    return pool;
}

bool SamePool(const SnipSection& section, const SwimmingPoolRefill& pool)
{
    return section.SwimmingPoolProcentFilling == pool.ProcentFilling
        && section.SwimmingPoolTimeFilling == pool.TimeFilling && section.SwimmingPoolVolume == pool.Volume
        && section.SwimmingPoolDay == pool.Day && section.SwimmingPoolHour == pool.Hour
        && section.SwimmingPoolSec == pool.Sec;
}

void SetCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->item(row, column)->setText(text);
}

// A circulation run: length m, outer diameter mm, air temperature degC.
SectionCirculation Run(unsigned id, double length, double diameter, double temp)
{
    SectionCirculation run;
    run.SectionCirculationId = id;
    run.Length = length;
    run.DiameterExternal = diameter;
    run.Temp = temp;
    return run;
}

} // namespace

// The dialogs stand on one module object that is created but not laid out
// (no database, no pages of its own).
class TestWaterSnipDialogs : public QuorelTest::CModuleFixture<CQuorelWaterExpenceSnip>
{
    Q_OBJECT

public:
    TestWaterSnipDialogs()
        : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManager, QuorelTest::LayoutDatabase::None)
    {
    }

private:
    CMessage m_messages;

    std::unique_ptr<CSectionDialog> Dialog(const SnipSection& section)
    {
        std::unique_ptr<CSectionDialog> dialog(new CSectionDialog(m_module.get(), &m_messages, nullptr));
        dialog->LoadSection(section);
        return dialog;
    }

private slots:
    void initTestCase() { m_module = Created(); }

    // A box of the section dialog ticked is a change: Cancel asks before
    // it is thrown away.
    void tickedBoxAsksBeforeCancel_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("heating network") << QStringLiteral("checkBox");
        QTest::newRow("flush valves") << QStringLiteral("checkBox_2");
    }
    void tickedBoxAsksBeforeCancel()
    {
        QFETCH(QString, box);
        auto dialog = Dialog(SnipSection(QStringLiteral("3")));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QuorelTest::CheckTickThenCancelAsks(dialog.get(), dialog->findChild<QCheckBox*>(box), dialog->form()->cancelBtn);
    }

    // A run's insulation box is a view of its run: ticked, that run alone
    // is insulated (0.6) and its loss taken down, the others keep theirs;
    // the tick is a change, Cancel asks. Runs 1 and 2 of 10 m, 20 mm in air
    // of 20 degC, hot water at 55 degC:
    //   bare:      20 x 0.036738 x 10 x (55 - 20) = 257.166 W
    //   insulated: 257.166 x (1 - 0.6) = 102.8664 W.
    void runInsulationTickedThenCancelAsks()
    {
        SnipSection section(QStringLiteral("3"));
        section.ViewCirculation = CirculationNotInRisers();
        section.Circulations.insert(Run(1, 10, 20, 20));
        section.Circulations.insert(Run(2, 10, 20, 20));
        auto dialog = Dialog(section);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTableWidget* table = dialog->form()->circulationTable;
        QCOMPARE(table->rowCount(), 2);
        QCheckBox* box = table->cellWidget(1, 4)->findChild<QCheckBox*>();
        QVERIFY(box);
        QuorelTest::CheckTickThenCancelAsks(dialog.get(), box, dialog->form()->cancelBtn);
        const SnipSection& edited = dialog->GetSection();
        const auto first = edited.Circulations.find(Run(1, 0, 0, 0));
        const auto second = edited.Circulations.find(Run(2, 0, 0, 0));
        QCOMPARE(first->Isolation, 0.0);
        QVERIFY(std::fabs(first->Waste - 257.166) < 1e-9);
        QCOMPARE(second->Isolation, 0.6);
        QVERIFY(std::fabs(second->Waste - 102.8664) < 1e-9);
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("257.166"));
        QCOMPARE(table->item(1, 5)->text(), QStringLiteral("102.866"));
    }

    // The dialog is changed while its section differs from the one it was
    // shown with. A box ticked and cleared again, a run's insulation ticked
    // and cleared, a name typed and typed back: the section is as shown
    // again (its flows worked out anew from the same inputs are the same),
    // and Cancel closes without a question. The name typed is the
    // section's at once, before OK.
    void changeUndoneAsksNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("heating network ticked twice") << QStringLiteral("checkBox");
        QTest::newRow("flush valves ticked twice") << QStringLiteral("checkBox_2");
        QTest::newRow("run insulated and bare again") << QStringLiteral("run");
        QTest::newRow("name typed back") << QStringLiteral("name");
    }
    void changeUndoneAsksNothing()
    {
        QFETCH(QString, change);
        SnipSection section(QStringLiteral("3"));
        section.Groups.insert(WaterSnipTestData::Apartments());
        section.ViewCirculation = CirculationNotInRisers();
        section.Circulations.insert(Run(1, 10, 20, 20));
        auto dialog = Dialog(section);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        Ui_ES_CSectionDialog* ui = dialog->form();
        QVERIFY(!dialog->HasChanges());
        if (change == QLatin1String("name"))
        {
            QuorelTest::TypeOverAndLeave(ui->sectionName, QStringLiteral("4"));
            QCOMPARE(dialog->GetSection().SectionName, QStringLiteral("4"));
            QVERIFY(dialog->HasChanges());
            QuorelTest::TypeOverAndLeave(ui->sectionName, QStringLiteral("3"));
            QCOMPARE(dialog->GetSection().SectionName, QStringLiteral("3"));
        }
        else
        {
            QCheckBox* box = change == QLatin1String("run")
                ? ui->circulationTable->cellWidget(0, 4)->findChild<QCheckBox*>()
                : dialog->findChild<QCheckBox*>(change);
            QVERIFY(box);
            const bool ticked = box->isChecked();
            box->click();
            QCOMPARE(box->isChecked(), !ticked);
            QVERIFY(dialog->HasChanges());
            box->click();
            QCOMPARE(box->isChecked(), ticked);
        }
        QVERIFY(!dialog->HasChanges());
        const int answered = QuorelTest::AnsweredTexts().size();
        ui->cancelBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts().size(), answered);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void loadsNewSection()
    {
        auto dialog = Dialog(SnipSection(QStringLiteral("3")));
        Ui_ES_CSectionDialog* ui = dialog->form();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Участок"));
        QCOMPARE(ui->sectionName->text(), QStringLiteral("3"));
        QCOMPARE(ui->circulationTypeCmb->currentText(), QStringLiteral("Нет циркуляции"));
        QCOMPARE(ui->sectionLayoutCmb->currentText(), QStringLiteral("Начальный от ИТП"));
        QVERIFY(!ui->sectionLayoutCmb->isEnabled());
        QCOMPARE(dialog->GetSection().ViewCirculation, QStringLiteral("Нет циркуляции"));
        QCOMPARE(dialog->GetSection().TypeCirculation, QStringLiteral("Начальный от ИТП"));
        QCOMPARE(ui->lineEdit_TempWinter->text(), QStringLiteral("5"));
        QVERIFY(ui->groupsTable->isColumnHidden(0));
        QVERIFY(ui->circulationTable->isColumnHidden(0));
        ui->circulationTypeCmb->setCurrentIndex(2);
        QVERIFY(ui->sectionLayoutCmb->isEnabled());
        QCOMPARE(dialog->GetSection().ViewCirculation,
                 QStringLiteral("Циркуляция по стоякам с разным сопротивлением"));
    }

    // The kind of circulation is the name picked,
    // and the section's position stays its record's: a stored position the
    // list lacks is kept when a kind is picked by keys, never replaced by
    // the item the position list shows; untouched, the stored kind and
    // position stay whatever the lists show.
    void circulationKindFromItsSignal()
    {
        SnipSection section(QStringLiteral("1"));
        section.Groups.insert(WaterSnipTestData::Apartments(1));
        section.ViewCirculation = QStringLiteral("Циркуляция по стоякам с разным сопротивлением");
        section.TypeCirculation = QStringLiteral("Нечто");
        SectionCirculation run;
        run.SectionCirculationId = 1;
        run.Length = 10;
        run.DiameterExternal = 20;
        run.Temp = 20;
        section.Circulations.insert(run);
        auto dialog = Dialog(section);
        Ui_ES_CSectionDialog* ui = dialog->form();
        QCOMPARE(dialog->GetSection().TypeCirculation, QStringLiteral("Нечто"));
        QVERIFY(!dialog->HasChanges());
        dialog->show();
        ui->circulationTypeCmb->setFocus();
        // "Разное сопротивление" (2) -> "Одинаковое сопротивление" (3) by the Down key.
        QTest::keyClick(ui->circulationTypeCmb, Qt::Key_Down);
        QCOMPARE(ui->circulationTypeCmb->currentIndex(), 3);
        QCOMPARE(dialog->GetSection().ViewCirculation, QStringLiteral("Циркуляция по стоякам с одинаковым сопротивлением"));
        QCOMPARE(dialog->GetSection().TypeCirculation, QStringLiteral("Нечто"));
        // The stored position the list lacks is shown marked, last, never
        // replaced by the list's first.
        QCOMPARE(ui->sectionLayoutCmb->currentText(), QStringLiteral("Нечто (нет в базе)"));
        QCOMPARE(ui->sectionLayoutCmb->currentIndex(), 3);
        // A position picked is the section's, and the circulation is worked
        // out with it: a riser's run carries Waste x 0.001 / 35.7
        // (Waste = 20 x 0.036738 x 10 x (55 - 20) = 257.166 W).
        QTest::keyClick(ui->circulationTypeCmb, Qt::Key_Up);
        ui->sectionLayoutCmb->setFocus();
        ui->sectionLayoutCmb->setCurrentIndex(0);
        QTest::keyClick(ui->sectionLayoutCmb, Qt::Key_Down);
        QCOMPARE(dialog->GetSection().TypeCirculation, QStringLiteral("Стояк"));
        QVERIFY(std::fabs(dialog->GetSection().Circulations.begin()->CircExpense - 257.166 * 0.001 / 35.7) < 1e-9);
        dialog->hide();
    }

    // Decimal comma and point; 5.1234567 shows and stores 5.12346; text that
    // is no number keeps the value and is named on OK.
    // A stored temperature shows every digit it has and is kept whole; a
    // temperature typed by keys and left by Tab is the section's; «abc»
    // typed and left is refused, the field named, and the section keeps
    // the value in force.
    void temperatures()
    {
        SnipSection section(QStringLiteral("1"));
        section.TempWinterXVS = 5.1234567;
        section.Groups.insert(WaterSnipTestData::Apartments(1));
        auto dialog = Dialog(section);
        Ui_ES_CSectionDialog* ui = dialog->form();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QCOMPARE(ui->lineEdit_TempWinter->text(), QStringLiteral("5.1234567"));
        QCOMPARE(dialog->GetSection().TempWinterXVS, 5.1234567);
        QuorelTest::TypeOverAndTab(ui->lineEdit_TempSummer, QStringLiteral("12,5"));
        QCOMPARE(dialog->GetSection().TempSummerXVS, 12.5);
        const QString said = QStringLiteral("«Темп. ХВС летом, °C»:\nЗначение \"abc\" не является числом!");
        QuorelTest::ExpectMessageBox(said);
        QuorelTest::TypeOverAndTab(ui->lineEdit_TempSummer, QStringLiteral("abc"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).title, m_messages.GetTitle());
        QCOMPARE(ui->lineEdit_TempSummer->text(), QStringLiteral("12.5"));
        QCOMPARE(dialog->GetSection().TempSummerXVS, 12.5);
        QCOMPARE(dialog->GetSection().TempWinterXVS, 5.1234567);
        dialog->hide();
    }

    // A temperature typed that is no number or lies beyond its range is
    // refused when its edit ends (Tab or Enter), the field named; the field,
    // the section and OK hold the value in force before the edit, never the
    // valid prefix typed on the way (9999 of 99999999), and Enter opens
    // nothing.
    void temperatureRefusedWhenEditEnds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("said");
        const QString winter = QStringLiteral("«Темп. ХВС зимой, °C»:\n");
        const QString summer = QStringLiteral("«Темп. ХВС летом, °C»:\n");
        QTest::newRow("winter past the range, Tab")
            << "lineEdit_TempWinter" << "99999999" << int(Qt::Key_Tab)
            << winter + QStringLiteral("Значение 99999999 вне допустимых пределов: от 0 до 100.");
        QTest::newRow("winter abc, Enter") << "lineEdit_TempWinter" << "abc" << int(Qt::Key_Return)
                                           << winter + QStringLiteral("Значение \"abc\" не является числом!");
        QTest::newRow("summer 1005, Enter")
            << "lineEdit_TempSummer" << "1005" << int(Qt::Key_Return)
            << summer + QStringLiteral("Значение 1005 вне допустимых пределов: от 0 до 100.");
        QTest::newRow("summer abc, Tab") << "lineEdit_TempSummer" << "abc" << int(Qt::Key_Tab)
                                         << summer + QStringLiteral("Значение \"abc\" не является числом!");
    }

    void temperatureRefusedWhenEditEnds()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, said);
        SnipSection section(QStringLiteral("1"));
        section.TempWinterXVS = 4.125;
        section.TempSummerXVS = 15.5;
        section.Groups.insert(WaterSnipTestData::Apartments(1));
        auto dialog = Dialog(section);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto* edit = dialog->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        const QString before = edit->text();
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(said);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(edit->text(), before);
        QCOMPARE(dialog->GetSection().TempWinterXVS, 4.125);
        QCOMPARE(dialog->GetSection().TempSummerXVS, 15.5);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->result() != QDialog::Accepted);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        dialog->hide();
    }

    // Every number field of the section and group dialogs takes the range
    // with which the project reader reads its value back: the reader takes
    // the bounds, not a step beyond; the field refuses a step beyond as it is
    // typed (the temperatures on OK and the run cells with the range named,
    // the group's spin boxes do not take the keystroke).
    void fieldRangesAreTheReaders_data()
    {
        QTest::addColumn<QString>("field");   // object name of the edit, spin box or "run column N"
        QTest::addColumn<QString>("element"); // the value element, below <Section>
        QTest::addColumn<QString>("extra");   // further elements beside it
        QTest::addColumn<bool>("count");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        const QString group = QStringLiteral("ConsumerParams/");
        QTest::newRow("winter cold water") << "lineEdit_TempWinter" << "TempWinterXVS" << "" << false << 0.0 << 100.0;
        QTest::newRow("summer cold water") << "lineEdit_TempSummer" << "TempSummerXVS" << "" << false << 0.0 << 100.0;
        QTest::newRow("run length") << "run column 1" << "SectionCirculation/Length" << "" << false << 0.0 << 1e4;
        QTest::newRow("run diameter") << "run column 2" << "SectionCirculation/DiameterExternal" << "" << false
                                      << 0.0 << 1e4;
        QTest::newRow("run air") << "run column 3" << "SectionCirculation/Temp" << "" << false << -100.0 << 200.0;
        QTest::newRow("devices") << "numDevices" << group + "NumberDevice" << "" << true << 0.0 << 1e6;
        QTest::newRow("devices without hot water")
            << "numDevicesWithoutGVS" << group + "WithoutGVS" << "<NumberDevice value=\"1000000\"/>" << true << 0.0
            << 1e6;
        QTest::newRow("consumers") << "numConsumers" << group + "UserBase" << "" << true << 0.0 << 1e6;
        QTest::newRow("shift") << "shift" << group + "Shift" << "" << false << 0.0 << 24.0;
        QTest::newRow("seats") << "enterprise1" << group + "QuantitySeats" << "" << true << 0.0 << 1e6;
        QTest::newRow("seatings") << "enterprise2" << group + "QuantityPlantings" << "" << false << 0.0 << 1e6;
        QTest::newRow("dishes") << "enterprise3" << group + "UserBase" << "" << true << 0.0 << 1e6;
        QTest::newRow("watered area") << "wateringArea1" << group + "AreaWatering" << "" << false << 0.0 << 1e6;
        QTest::newRow("waterings") << "wateringArea2" << group + "QuantityWatering" << "" << true << 0.0 << 1e6;
        QTest::newRow("taps") << "wateringArea3" << group + "QuantityTap" << "" << true << 0.0 << 1e6;
        QTest::newRow("pool share") << "swimmingPool1" << "SwimmingPoolProcentFilling" << "" << false << 0.0 << 100.0;
        QTest::newRow("pool volume") << "swimmingPool2" << "SwimmingPoolVolume" << "" << false << 0.0 << 1e6;
        QTest::newRow("pool time") << "swimmingPool3" << "SwimmingPoolTimeFilling" << "" << false << 0.0 << 24.0;
    }

    void fieldRangesAreTheReaders()
    {
        QFETCH(QString, field);
        QFETCH(QString, element);
        QFETCH(QString, extra);
        QFETCH(bool, count);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const double step = count ? 1.0 : std::max(1e-3, std::abs(maximum) * 1e-6);
        auto text = [](double value) { return QString::number(value, 'g', 12); };

        // The reader.
        auto wellFormed = [&](double value) {
            QStringList parts = element.split(QLatin1Char('/'));
            const QString name = parts.takeLast();
            QString xml = QStringLiteral("<%1 value=\"%2\"/>").arg(name, text(value)) + extra;
            for (int i = parts.size() - 1; i >= 0; --i)
                xml = QStringLiteral("<%1>%2</%1>").arg(parts[i], xml);
            QDomDocument document;
            if (!document.setContent(QStringLiteral("<Section>%1</Section>").arg(xml)))
                return false;
            SnipSection section;
            bool ok = true;
            ReadSection(document.documentElement(), section, &ok);
            return ok;
        };
        QVERIFY(wellFormed(minimum));
        QVERIFY(wellFormed(maximum));
        QVERIFY(!wellFormed(minimum - step));
        QVERIFY(!wellFormed(maximum + step));

        // The field.
        SnipSection section(QStringLiteral("1"));
        section.ViewCirculation = CirculationNotInRisers();
        section.Groups.insert(WaterSnipTestData::Apartments(1));
        auto dialog = Dialog(section);
        Ui_ES_CSectionDialog* ui = dialog->form();
        const QString below = text(minimum - step);
        const QString above = text(maximum + step);
        auto message = [&](const QString& typed) {
            return QStringLiteral("Значение %1 вне допустимых пределов: от %2 до %3.")
                .arg(typed, QuorelModuleSkeleton::RangeBoundText(minimum),
                     QuorelModuleSkeleton::RangeBoundText(maximum));
        };
        if (field.startsWith(QLatin1String("lineEdit")))
        {
            auto* edit = dialog->findChild<QLineEdit*>(field);
            QVERIFY(edit);
            const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit);
            QCOMPARE(range.minimum, minimum);
            QCOMPARE(range.maximum, maximum);
            for (const QString& typed : {below, above})
            {
                QuorelTest::ClearAnswers();
                edit->setText(typed);
                const QString caption = field == QLatin1String("lineEdit_TempWinter")
                                            ? QStringLiteral("Темп. ХВС зимой, °C")
                                            : QStringLiteral("Темп. ХВС летом, °C");
                QuorelTest::ExpectMessageBox(QStringLiteral("«%1»:\n%2").arg(caption, message(typed)));
                ui->okBtn->click();
                QCOMPARE(QuorelTest::AnsweredTexts(),
                         QStringList{QStringLiteral("«%1»:\n%2").arg(caption, message(typed))});
                QVERIFY(dialog->result() != QDialog::Accepted);
            }
            // The value in force stays: 5 in winter, 15 in summer.
            QCOMPARE(dialog->GetSection().TempWinterXVS, 5.0);
            QCOMPARE(dialog->GetSection().TempSummerXVS, 15.0);
        }
        else if (field.startsWith(QLatin1String("run column")))
        {
            const int column = field.right(1).toInt();
            QTableWidget* table = ui->circulationTable;
            ui->addCirculationBtn->click();
            SetCell(table, 0, column, text(maximum));
            const SectionCirculation taken = *dialog->GetSection().Circulations.begin();
            QCOMPARE(column == 1 ? taken.Length : column == 2 ? taken.DiameterExternal : taken.Temp, maximum);
            const QString caption = column == 1   ? QStringLiteral("Длина, м")
                                    : column == 2 ? QStringLiteral("Ø, мм")
                                                  : QStringLiteral("Темп. окр. среды, °C");
            for (const QString& typed : {below, above})
            {
                const QString said = QStringLiteral("«%1» (строка 1):\n%2").arg(caption, message(typed));
                QuorelTest::ClearAnswers();
                QuorelTest::ExpectMessageBox(said);
                SetCell(table, 0, column, typed);
                QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
                QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).title, m_messages.GetTitle());
                QCOMPARE(table->item(0, column)->text(), text(maximum));
                const SectionCirculation kept = *dialog->GetSection().Circulations.begin();
                QCOMPARE(column == 1 ? kept.Length : column == 2 ? kept.DiameterExternal : kept.Temp, maximum);
            }
        }
        else
        {
            CGroupDialog* groups = dialog->groupDialog();
            QVERIFY(groups);
            auto* box = groups->findChild<QAbstractSpinBox*>(field);
            QVERIFY(box);
            double boxMinimum = 0.0;
            double boxMaximum = 0.0;
            if (auto* whole = qobject_cast<QSpinBox*>(box))
            {
                boxMinimum = whole->minimum();
                boxMaximum = whole->maximum();
            }
            else if (auto* real = qobject_cast<QDoubleSpinBox*>(box))
            {
                boxMinimum = real->minimum();
                boxMaximum = real->maximum();
            }
            QCOMPARE(boxMinimum, minimum);
            QCOMPARE(boxMaximum, maximum);
            // Typed beyond the range: not held, and refused with the range
            // named when the edit is finished.
            for (QString typed : {below, above})
            {
                int position = typed.size();
                QVERIFY(box->validate(typed, position) != QValidator::Acceptable);
                QString said;
                if (auto* whole = dynamic_cast<QuorelAuxiliary::CTypedCountBox*>(box))
                    said = whole->RefusalMessage(typed);
                else if (auto* real = dynamic_cast<QuorelAuxiliary::CTypedRealBox*>(box))
                    said = real->RefusalMessage(typed);
                QCOMPARE(said, message(typed));
            }
            QString bound = text(maximum);
            int position = bound.size();
            QCOMPARE(box->validate(bound, position), QValidator::Acceptable);
        }
    }

    // Every text of the page and the section dialog fits at the opening
    // size, the tables' headers included.
    void textsFit_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("page") << false;
        QTest::newRow("section dialog") << true;
    }

    void textsFit()
    {
        QFETCH(bool, dialog);
        SnipSection section(QStringLiteral("1"));
        section.ViewCirculation = CirculationNotInRisers();
        section.Groups.insert(WaterSnipTestData::Apartments(1));
        SectionCirculation run;
        run.SectionCirculationId = 1;
        section.Circulations.insert(run);
        QStringList cut;
        if (!dialog)
        {
            CTab_01 page(m_module.get(), &m_messages);
            m_module->GetSections().clear();
            m_module->GetSections().insert(section);
            page.RefreshSections();
            cut = QuorelTest::CutTexts(&page, QSize(980, 700));
            m_module->GetSections().clear();
        }
        else
        {
            // The norms boxes with the widest norm they show.
            auto sections = Dialog(section);
            Ui_ES_CSectionDialog* ui = sections->form();
            QHash<const QLineEdit*, QString> samples;
            for (const QLineEdit* norm : {ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4,
                                          ui->lineEdit_5, ui->lineEdit_6, ui->lineEdit_7, ui->lineEdit_8,
                                          ui->lineEdit_9, ui->lineEdit_10, ui->lineEdit_11, ui->lineEdit_12})
                samples[norm] = NormSample();
            cut = QuorelTest::CutTexts(sections.get(), QSize(1100, 700), samples);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void okWithoutGroups()
    {
        auto dialog = Dialog(SnipSection(QStringLiteral("1")));
        QuorelTest::ExpectMessageBox(QStringLiteral("Необходимо добавить группы потребителей!"));
        dialog->form()->okBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text,
                 QStringLiteral("Необходимо добавить группы потребителей!"));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).title, QStringLiteral("Модуль расчета расходов по СНиП"));
        QCOMPARE(dialog->GetSection().SecondExpenseGeneral, 0.0);
        QVERIFY(dialog->result() != QDialog::Accepted);
    }

    void noCirculationRefusesRuns()
    {
        SnipSection section(QStringLiteral("1"));
        SectionCirculation run;
        run.SectionCirculationId = 1;
        section.Circulations.insert(run);
        auto dialog = Dialog(section);
        dialog->form()->circulationTable->setCurrentCell(0, 1);
        for (QPushButton* button : {dialog->form()->addCirculationBtn, dialog->form()->delCirculationBtn})
        {
            QuorelTest::ExpectMessageBox(QStringLiteral("Невозможно добавить участок циркуляции ГВС!\n"
                                                        "Измените тип циркуляции ГВС!"));
            button->click();
            QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text,
                     QStringLiteral("Невозможно добавить участок циркуляции ГВС!\nИзмените тип циркуляции ГВС!"));
        }
        QCOMPARE(dialog->GetSection().Circulations.size(), std::size_t(1));
    }

    // Loss = Ø x 0.036738 x L x (1 - insulation) x (55 - t):
    // 20 x 0.036738 x 10 x 35 = 257.166 W; insulated (0.6) 102.866 W.
    // A section with one circulation run: a change (the run's length typed
    // by keys, 12.3456 m; a run added) is asked about before Cancel, Escape
    // or the window's close button throws it away. «Да» closes the dialog;
    // «Нет» keeps it with the change. Untouched, it closes without a word.
    void sectionDialogAsksBeforeDroppingAChange_data() { QuorelTest::AddClosingRows({QStringLiteral("typed"), QStringLiteral("added"), QStringLiteral("none")}); }

    void sectionDialogAsksBeforeDroppingAChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, close);
        QFETCH(int, answer);
        SnipSection section(QStringLiteral("1"));
        section.ViewCirculation = CirculationNotInRisers();
        auto dialog = Dialog(section);
        Ui_ES_CSectionDialog* ui = dialog->form();
        QTableWidget* table = ui->circulationTable;
        ui->addCirculationBtn->click();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(table->rowCount(), 1);
        if (change == QLatin1String("typed"))
        {
            table->setCurrentCell(0, 1);
            table->editItem(table->item(0, 1));
            QLineEdit* editor = table->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("12.3456"));
            QTest::keyClick(editor, Qt::Key_Tab);
            QTRY_COMPARE(table->item(0, 1)->text(), QStringLiteral("12.3456"));
        }
        else if (change == QLatin1String("added"))
        {
            ui->addCirculationBtn->click();
            QCOMPARE(table->rowCount(), 2);
        }
        const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
        QuorelTest::CloseAsTold(dialog.get(), ui->cancelBtn, change, close, answer, question);
        QCOMPARE(QuorelTest::AnsweredTexts(), change == QLatin1String("none") ? QStringList() : QStringList{question});
        const bool stays = change != QLatin1String("none") && answer == QMessageBox::No;
        QCOMPARE(dialog->isVisible(), stays);
        if (!stays)
            return;
        if (change == QLatin1String("typed"))
            QCOMPARE(table->item(0, 1)->text(), QStringLiteral("12.3456"));
        else
            QCOMPARE(table->rowCount(), 2);
        QuorelTest::RejectDiscarding(dialog.get());
        QVERIFY(!dialog->isVisible());
    }

    // A run's row removed (another section shown, a run deleted) takes its
    // insulation box out of the table for good: an editor opened later over
    // a run's cell, even one made where the box was, is closed when its edit
    // ends, so every later typed value reaches its cell and the run. A table
    // that still counted the box among its own widgets would take such an
    // editor for it and leave it open: every later text would stay in it.
    // The first diameter editor is made in the box's memory on purpose, so
    // the test does not hang on when the allocator hands it out again.
    // Loss = Ø x 0.036738 x L x (1 - insulation) x (55 - t), all typed 12.5:
    // 12.5 x 0.036738 x 12.5 x 42.5 = 243.9633 W.
    // Another section shown in the same dialog keeps its runs as given: the
    // cells of the runs shown before are bound no more once their rows go,
    // so the new rows' texts never reach the old runs' values (which would
    // write run 5's length into run 2 here).
    void anotherSectionKeepsItsRuns()
    {
        SnipSection first(QStringLiteral("1"));
        first.ViewCirculation = CirculationNotInRisers();
        first.Circulations.insert(Run(1, 10, 25, 20));
        first.Circulations.insert(Run(2, 20, 32, 25));
        auto dialog = Dialog(first);
        SnipSection other(QStringLiteral("2"));
        other.ViewCirculation = CirculationNotInRisers();
        other.Circulations.insert(Run(2, 30, 40, 30));
        other.Circulations.insert(Run(5, 50, 50, 35));
        dialog->LoadSection(other);
        const SnipSection shown = dialog->GetSection();
        QCOMPARE(shown.Circulations.size(), std::size_t(2));
        for (const SectionCirculation& given : other.Circulations)
        {
            const auto found = shown.Circulations.find(given);
            QVERIFY(found != shown.Circulations.end());
            QCOMPARE(found->Length, given.Length);
            QCOMPARE(found->DiameterExternal, given.DiameterExternal);
            QCOMPARE(found->Temp, given.Temp);
        }
    }

    void runCellsTakeTypedValuesAfterRowsRemoved_data()
    {
        QTest::addColumn<QString>("removal");
        QTest::newRow("another section shown") << QStringLiteral("shown");
        QTest::newRow("a run deleted") << QStringLiteral("deleted");
    }

    void runCellsTakeTypedValuesAfterRowsRemoved()
    {
        QFETCH(QString, removal);
        SnipSection section(QStringLiteral("1"));
        section.ViewCirculation = CirculationNotInRisers();
        for (unsigned id = 1; id <= 6; ++id)
            section.Circulations.insert(Run(id, 800, 50, 20));
        auto dialog = Dialog(section);
        Ui_ES_CSectionDialog* ui = dialog->form();
        QTableWidget* table = ui->circulationTable;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // The box of the row removed last; the first diameter editor is
        // made where it was.
        QWidget* box = table->cellWidget(removal == QLatin1String("shown") ? 0 : 1, 4);
        QVERIFY(box);
        auto* inPlace = new QuorelTest::CEditorInPlace(box, table);
        table->setItemDelegateForColumn(2, inPlace);
        if (removal == QLatin1String("shown"))
        {
            SnipSection other(QStringLiteral("2"));
            other.ViewCirculation = CirculationNotInRisers();
            other.Circulations.insert(Run(1, 100, 25, 20));
            dialog->LoadSection(other);
            QCOMPARE(table->rowCount(), 1);
        }
        else
        {
            for (int row : {5, 4, 3, 2, 1})
            {
                table->setCurrentCell(row, 1);
                QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление участка циркуляции?"),
                                             QMessageBox::Yes);
                ui->delCirculationBtn->click();
                QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                         QStringLiteral("Подтверждаете удаление участка циркуляции?"));
            }
            QCOMPARE(table->rowCount(), 1);
        }
        QPointer<QWidget> gone(box);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QUOREL_RESERVE_PLACE(inPlace);
        // Typed twice over: every editor made after the boxes went is
        // closed when its edit ends.
        for (int column : {2, 3, 1, 2, 3, 1})
        {
            QVERIFY(QuorelTest::TypeIntoCell(table, 0, column, QStringLiteral("12.5")));
            QCOMPARE(table->item(0, column)->text(), QStringLiteral("12.5"));
            // The edit ended: no editor is left over the cell.
            QVERIFY(!QuorelTest::CellEditor(table, 0, column));
        }
        QVERIFY(inPlace->Placed());
        QCOMPARE(dialog->GetSection().Circulations.size(), std::size_t(1));
        const SectionCirculation& kept = *dialog->GetSection().Circulations.begin();
        QCOMPARE(kept.Length, 12.5);
        QCOMPARE(kept.DiameterExternal, 12.5);
        QCOMPARE(kept.Temp, 12.5);
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("243.963"));
        QVERIFY(QuorelTest::AnsweredTexts().size() <= 5);
        QuorelTest::RejectDiscarding(dialog.get());
    }

    void circulationRuns()
    {
        SnipSection section(QStringLiteral("1"));
        section.ViewCirculation = CirculationNotInRisers();
        auto dialog = Dialog(section);
        Ui_ES_CSectionDialog* ui = dialog->form();
        QTableWidget* table = ui->circulationTable;
        ui->addCirculationBtn->click();
        QCOMPARE(table->rowCount(), 1);
        // The digits the values have, no tail of zeros.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("18"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("0"));
        QCheckBox* box = table->cellWidget(0, 4)->findChild<QCheckBox*>();
        QVERIFY(box && !box->isChecked());
        QVERIFY(!(table->item(0, 5)->flags() & Qt::ItemIsEditable));
        QCOMPARE(dialog->GetCalcParams().HotWaterTemp, 55.0);
        SetCell(table, 0, 2, QStringLiteral("20"));
        SetCell(table, 0, 1, QStringLiteral("10"));
        SetCell(table, 0, 3, QStringLiteral("20,0"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("257.166"));
        box->setChecked(true);
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("102.866")); // 102.8664
        // A length typed with its millimetres keeps them.
        SetCell(table, 0, 1, QStringLiteral("10.125"));
        QCOMPARE(dialog->GetSection().Circulations.begin()->Length, 10.125);
        SetCell(table, 0, 1, QStringLiteral("10"));
        QCOMPARE(dialog->GetSection().Circulations.begin()->Isolation, 0.6);
        // Text that is no number: said with the column and the row, quoted;
        // the cell keeps its value.
        const QString said = QStringLiteral("«Длина, м» (строка 1):\nЗначение \"ten\" не является числом!");
        QuorelTest::ExpectMessageBox(said);
        SetCell(table, 0, 1, QStringLiteral("ten"));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text, said);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("10"));
        QCOMPARE(dialog->GetSection().Circulations.begin()->Length, 10.0);

        // Runs 1, 2, 3; deleting 2 and adding gives id 2 as the last row.
        ui->addCirculationBtn->click();
        ui->addCirculationBtn->click();
        table->setCurrentCell(1, 1);
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление участка циркуляции?"), QMessageBox::Yes);
        ui->delCirculationBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text,
                 QStringLiteral("Подтверждаете удаление участка циркуляции?"));
        QCOMPARE(table->rowCount(), 2);
        ui->addCirculationBtn->click();
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("2"));
        QCOMPARE(dialog->GetSection().Circulations.size(), std::size_t(3));
        // The losses are refreshed by id, not by row: run 1 keeps its loss.
        ui->checkBox->setChecked(true); // direct from the network: 65 degC
        QCOMPARE(dialog->GetCalcParams().HotWaterTemp, 65.0);
        // 20 x 0.036738 x 10 x 0.4 x (65 - 20) = 132.2568 W.
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("132.257"));
        QCOMPARE(table->item(2, 5)->text(), QStringLiteral("0"));
    }

    // Only the pool group sets the section's pool values, and its deletion
    // clears them; an ordinary group or a refused add leaves them.
    void poolValuesFollowThePoolGroup()
    {
        auto dialog = Dialog(SnipSection(QStringLiteral("1")));
        QVERIFY(dialog->AddGroup(PoolGroup(1), Refill()));
        QVERIFY(SamePool(dialog->GetSection(), Refill()));
        // An ordinary group added after the refill, with fresh pool values.
        QVERIFY(dialog->AddGroup(Group(2, QStringLiteral("Жилые здания"), QStringLiteral("квартиры")), SwimmingPoolRefill()));
        QVERIFY(SamePool(dialog->GetSection(), Refill()));
        // A refused add: the same sub-category again.
        QuorelTest::ExpectMessageBox(QStringLiteral("Выбранный потребитель уже добавлен!"));
        QVERIFY(!dialog->AddGroup(Group(3, QStringLiteral("Жилые здания"), QStringLiteral("квартиры")), SwimmingPoolRefill()));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text, QStringLiteral("Выбранный потребитель уже добавлен!"));
        QVERIFY(SamePool(dialog->GetSection(), Refill()));
        // A second pool refill: messages 27 and 17, nothing taken.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Невозможно добавить более одного пополнения бассейна!"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Выбранный потребитель уже добавлен!"));
        SwimmingPoolRefill other = Refill();
        other.Volume = 500;
        QVERIFY(!dialog->AddGroup(PoolGroup(3), other));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-2),
                 QStringLiteral("Невозможно добавить более одного пополнения бассейна!"));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Выбранный потребитель уже добавлен!"));
        QVERIFY(SamePool(dialog->GetSection(), Refill()));
        QCOMPARE(dialog->GetSection().Groups.size(), std::size_t(2));
        // An identifier in use.
        QuorelTest::ExpectMessageBox(QStringLiteral("Группа потребителей с таким идентификатором уже существует!"));
        QVERIFY(!dialog->AddGroup(Group(2, QStringLiteral("Жилые здания"), QStringLiteral("общежития")), other));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text,
                 QStringLiteral("Группа потребителей с таким идентификатором уже существует!"));
        QVERIFY(SamePool(dialog->GetSection(), Refill()));
        // Changing the ordinary group keeps the pool values.
        dialog->ReplaceGroup(1, Group(2, QStringLiteral("Жилые здания"), QStringLiteral("общежития")), SwimmingPoolRefill());
        QVERIFY(SamePool(dialog->GetSection(), Refill()));
        QCOMPARE(dialog->form()->groupsTable->item(1, 1)->text(), QStringLiteral("Жилые здания: общежития"));
        // Deleting the pool group clears them.
        dialog->form()->groupsTable->setCurrentCell(0, 1);
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление группы потребителей?"), QMessageBox::Yes);
        dialog->form()->delGroupBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text,
                 QStringLiteral("Подтверждаете удаление группы потребителей?"));
        QCOMPARE(dialog->GetSection().Groups.size(), std::size_t(1));
        QVERIFY(SamePool(dialog->GetSection(), SwimmingPoolRefill()));
        QCOMPARE(dialog->form()->groupsTable->rowCount(), 1);
        QCOMPARE(dialog->form()->groupsTable->item(0, 1)->background().color(), QColor(255, 255, 222));
        // The database spells the sub-category with a capital letter.
        ConsumerParams capital = PoolGroup(1);
        capital.SubCategoryName = QStringLiteral("Пополнение бассейна");
        QVERIFY(dialog->AddGroup(capital, Refill()));
        QVERIFY(SamePool(dialog->GetSection(), Refill()));
        dialog->form()->groupsTable->setCurrentCell(1, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление группы потребителей?"));
        dialog->form()->delGroupBtn->click();
        QVERIFY(SamePool(dialog->GetSection(), SwimmingPoolRefill()));
        // A pool group changed into another consumer takes its flows with it.
        QVERIFY(dialog->AddGroup(PoolGroup(1), Refill()));
        dialog->ReplaceGroup(1, Group(1, QStringLiteral("Бани"), QStringLiteral("душевые")), Refill());
        QVERIFY(SamePool(dialog->GetSection(), SwimmingPoolRefill()));
    }

    // A group and a circulation run are found by the number their row keeps,
    // never by the text of the row's number cell: a row whose text was
    // changed to another record's number still deletes its own record.
    void recordsFoundByTheirNumberNotByTheirText()
    {
        SnipSection section(QStringLiteral("1"));
        section.ViewCirculation = CirculationNotInRisers();
        section.Groups.insert(Group(1, QStringLiteral("Жилые здания"), QStringLiteral("квартиры с ваннами")));
        section.Groups.insert(Group(2, QStringLiteral("Жилые здания"), QStringLiteral("общежития")));
        section.Circulations.insert(Run(1, 10, 20, 20));
        section.Circulations.insert(Run(2, 10, 20, 20));
        auto dialog = Dialog(section);
        QTableWidget* groups = dialog->form()->groupsTable;
        QCOMPARE(groups->rowCount(), 2);
        QCOMPARE(groups->item(1, 0)->text(), QStringLiteral("2"));
        groups->item(1, 0)->setText(QStringLiteral("1"));
        groups->setCurrentCell(1, 1);
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление группы потребителей?"), QMessageBox::Yes);
        dialog->form()->delGroupBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Подтверждаете удаление группы потребителей?"));
        QCOMPARE(dialog->GetSection().Groups.size(), std::size_t(1));
        QCOMPARE(dialog->GetSection().Groups.begin()->ConsumerParamId, 1u);
        QCOMPARE(groups->rowCount(), 1);
        QCOMPARE(groups->item(0, 1)->text(), QStringLiteral("Жилые здания: квартиры с ваннами"));

        QTableWidget* runs = dialog->form()->circulationTable;
        QCOMPARE(runs->rowCount(), 2);
        QCOMPARE(runs->item(1, 0)->text(), QStringLiteral("2"));
        runs->item(1, 0)->setText(QStringLiteral("1"));
        runs->setCurrentCell(1, 1);
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление участка циркуляции?"), QMessageBox::Yes);
        dialog->form()->delCirculationBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Подтверждаете удаление участка циркуляции?"));
        QCOMPARE(dialog->GetSection().Circulations.size(), std::size_t(1));
        QCOMPARE(dialog->GetSection().Circulations.begin()->SectionCirculationId, 1u);
        QCOMPARE(runs->rowCount(), 1);
    }

    // The norms boxes show the norms of the current group: the first one
    // when the section is loaded, a group just added or changed, the one
    // clicked; empty without groups.
    void clickedGroupShowsNorms()
    {
        auto empty = Dialog(SnipSection(QStringLiteral("2")));
        QVERIFY(empty->form()->lineEdit_1->text().isEmpty());
        ConsumerParams hostel = Group(1, QStringLiteral("Общежития"), QStringLiteral("с общими душевыми"));
        hostel.qutot = 120;
        QVERIFY(empty->AddGroup(hostel, SwimmingPoolRefill()));
        QCOMPARE(empty->form()->lineEdit_1->text(), QStringLiteral("120"));
        QCOMPARE(empty->form()->groupsTable->currentRow(), 0);
        hostel.qutot = 140;
        empty->ReplaceGroup(0, hostel, SwimmingPoolRefill());
        QCOMPARE(empty->form()->lineEdit_1->text(), QStringLiteral("140"));
        empty->form()->groupsTable->setCurrentCell(0, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление группы потребителей?"));
        empty->OnBnClickedBtnGroupDelete();
        QVERIFY(empty->form()->lineEdit_1->text().isEmpty());

        SnipSection section(QStringLiteral("1"));
        section.Groups.insert(WaterSnipTestData::Apartments(4));
        auto dialog = Dialog(section);
        QCOMPARE(dialog->form()->lineEdit_1->text(), QStringLiteral("300"));
        dialog->OnCellClickedG(0, 1);
        // qutot 300 l/day, q0hrtot 300 l/h, cold per hour of the apartments
        // computed by the group norms (hot factor 1): 15.6 - 10 = 5.6 l/h.
        QCOMPARE(dialog->form()->lineEdit_1->text(), QStringLiteral("300"));
        QCOMPARE(dialog->form()->lineEdit_10->text(), QStringLiteral("300"));
    }

    // A calculation that is refused keeps the dialog open; "Без циркуляции
    // по стоякам" without runs calculates and then asks for a run.
    void okNeedsRunWhereCirculationIsOn()
    {
        SnipSection section(QStringLiteral("1"));
        section.Groups.insert(WaterSnipTestData::Apartments(1));
        section.ViewCirculation = CirculationNotInRisers();
        auto dialog = Dialog(section);
        dialog->form()->sectionName->setText(QStringLiteral("Жилой дом"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Нет ни одного участка циркуляции ГВС!"));
        dialog->form()->okBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text, QStringLiteral("Нет ни одного участка циркуляции ГВС!"));
        QVERIFY(dialog->GetSection().SecondExpenseGeneral > 0.0);
        QVERIFY(dialog->result() != QDialog::Accepted);
        dialog->form()->circulationTypeCmb->setCurrentIndex(0);
        dialog->form()->okBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetSection().SectionName, QStringLiteral("Жилой дом"));
    }

    void probabilityAboveOneAsks()
    {
        SnipSection section(QStringLiteral("1"));
        ConsumerParams g = WaterSnipTestData::Apartments(1);
        g.NumberDevice = 2; // P = 250 x 15.6 / (3600 x 2 x 0.3) = 1.8
        section.Groups.insert(g);
        auto dialog = Dialog(section);
        QuorelTest::ExpectMessageBox(QStringLiteral("Вероятность больше единицы! Недостаточное количество приборов. "
                                                    "Продолжить расчет?"), QMessageBox::No);
        dialog->form()->okBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text,
                 QStringLiteral("Вероятность больше единицы! Недостаточное количество приборов. Продолжить расчет?"));
        QVERIFY(dialog->result() != QDialog::Accepted);
        QCOMPARE(dialog->GetSection().SecondExpenseGeneral, 0.0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Вероятность больше единицы! Недостаточное количество"));
        dialog->form()->okBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Every alpha from table 2: Alfa1 at N x P = 3.6111.
        QVERIFY(std::fabs(dialog->GetSection().Alfa1 - 2.0691111111) < 1e-9);
    }

    // 200000 consumers x 15.6 l/h on 100000 devices of 0.3 l/s: N x P = 2889,
    // beyond table 2 (2000): each alpha that fails gets its two boxes.
    void alphaFailureShown()
    {
        SnipSection section(QStringLiteral("1"));
        ConsumerParams g = WaterSnipTestData::Apartments(1);
        g.UserBase = 200000;
        g.NumberDevice = 100000;
        section.Groups.insert(g);
        SnipSection copy = section;
        SectionCalcParams params;
        QVector<int> failed;
        QCOMPARE(CalculateSection(copy, params, false, &failed), SectionCalcResult::AlphaFailed);
        QVERIFY(failed.contains(1));
        auto dialog = Dialog(section);
        // Each failure is said twice: "cannot determine" and "program error" for that alpha.
        for (int i = 0; i < 2 * failed.size(); ++i)
            QuorelTest::ExpectMessageBox(QStringLiteral("Альф"));
        dialog->form()->okBtn->click();
        QVERIFY(dialog->result() != QDialog::Accepted);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2 * failed.size());
        for (int i = 0; i < failed.size(); ++i)
        {
            QCOMPARE(shown.at(2 * i).text, QStringLiteral("Невозможно определить Альфу %1! Измените исходные данные!")
                                                .arg(failed.at(i)));
            QCOMPARE(shown.at(2 * i + 1).text, QStringLiteral("Ошибка программы при определении Альфы %1!").arg(failed.at(i)));
            QCOMPARE(shown.at(2 * i).icon, int(QMessageBox::Critical));
        }
        QCOMPARE(dialog->GetSection().Alfa1, -1.0);
    }

    // The page adds and changes sections through its one section dialog.
    // The section dialog is built when the page first needs it, the group
    // dialog when the section dialog first does; both are then kept.
    void dialogsBuiltOnFirstUse()
    {
        CTab_01 page(m_module.get(), &m_messages);
        QVERIFY(!page.findChild<CSectionDialog*>());
        QVERIFY(!page.findChild<CGroupDialog*>());
        CSectionDialog* sections = page.sectionDialog();
        QVERIFY(sections);
        QCOMPARE(page.sectionDialog(), sections);
        QVERIFY(!page.findChild<CGroupDialog*>());
        CGroupDialog* groups = sections->groupDialog();
        QVERIFY(groups);
        QCOMPARE(sections->groupDialog(), groups);
        QCOMPARE(page.findChildren<CSectionDialog*>().size(), 1);
        QCOMPARE(page.findChildren<CGroupDialog*>().size(), 1);
        // The group dialog waits in the middle of the screen as well.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(groups->pos(), QPoint(area.x() + (area.width() - groups->width()) / 2,
                                       area.y() + (area.height() - groups->height()) / 2));
    }

    void pageAddsAndChangesSections()
    {
        QuorelInterfaces::ProjectData project;
        // The page only; the module object stands for the laid-out one.
        CTab_01 page(m_module.get(), &m_messages);
        // The section dialog waits in the middle of the screen.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QWidget* sectionDialog = page.sectionDialog();
        QCOMPARE(sectionDialog->pos(), QPoint(area.x() + (area.width() - sectionDialog->width()) / 2,
                                              area.y() + (area.height() - sectionDialog->height()) / 2));
        m_module->GetSections().clear();
        SnipSection existing(QStringLiteral("Дом 7"));
        existing.Groups.insert(WaterSnipTestData::Apartments(1));
        m_module->GetSections().insert(existing);
        page.RefreshSections();
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([](CSectionDialog* dialog) {
            QCOMPARE(dialog->form()->sectionName->text(), QStringLiteral("8"));
            QVERIFY(dialog->AddGroup(WaterSnipTestData::Apartments(1), SwimmingPoolRefill()));
            dialog->form()->okBtn->click();
        });
        page.form()->addSectionBtn->click();
        QCOMPARE(m_module->GetSections().size(), std::size_t(2));
        QCOMPARE(page.form()->sectionNumCmb->count(), 2);
        QCOMPARE(page.form()->sectionNumCmb->currentText(), QStringLiteral("8"));
        QVERIFY(!page.form()->sectionsTable2->item(4, 0)->text().isEmpty());
        QVERIFY(page.form()->sectionsTable2->item(4, 0)->text() != QStringLiteral("0"));

        // Renaming "8" to the name of the other section is refused where it
        // is typed: the dialog stays open with its name and its new group,
        // and takes "Дом 8" then; the combo entry keeps its place.
        QuorelTest::ClearAnswers();
        // What the refused dialog held, checked once it has closed.
        bool groupAdded = false;
        bool stayedOpen = false;
        QString refusal;
        QString keptName;
        std::size_t keptGroups = 0;
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
            ConsumerParams hostel = WaterSnipTestData::Apartments(2);
            hostel.SubCategoryName = QStringLiteral("Общежития");
            groupAdded = dialog->AddGroup(hostel, SwimmingPoolRefill());
            dialog->form()->sectionName->setText(QStringLiteral("Дом 7"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Участок с таким идентификатором уже существует!"));
            dialog->form()->okBtn->click();
            refusal = QUOREL_ANSWERED_DIALOG(-1).text;
            stayedOpen = dialog->isVisible();
            keptName = dialog->form()->sectionName->text();
            keptGroups = dialog->GetSection().Groups.size();
            dialog->form()->sectionName->setText(QStringLiteral("Дом 8"));
            dialog->form()->okBtn->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        page.form()->modSectionBtn->click();
        QVERIFY(groupAdded);
        QCOMPARE(refusal, QStringLiteral("Участок с таким идентификатором уже существует!"));
        QVERIFY(stayedOpen);
        QCOMPARE(keptName, QStringLiteral("Дом 7"));
        QCOMPARE(keptGroups, std::size_t(2));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
        QCOMPARE(m_module->GetSections().size(), std::size_t(2));
        QCOMPARE(m_module->GetSections().find(SnipSection(QStringLiteral("Дом 8")))->Groups.size(), std::size_t(2));
        QCOMPARE(m_module->GetSections().find(SnipSection(QStringLiteral("Дом 7")))->Groups.size(), std::size_t(1));
        QCOMPARE(page.form()->sectionNumCmb->itemText(1), QStringLiteral("Дом 8"));
        // The page finds a section by its entry's data, the section's name.
        QCOMPARE(page.form()->sectionNumCmb->itemData(1).toString(), QStringLiteral("Дом 8"));
        QCOMPARE(page.form()->sectionNumCmb->itemData(0).toString(), QStringLiteral("Дом 7"));
        QCOMPARE(m_module->GetSections().count(SnipSection(QStringLiteral("Дом 8"))), std::size_t(1));
        QCOMPARE(m_module->GetSections().count(SnipSection(QStringLiteral("8"))), std::size_t(0));
        // Cancelled: nothing changes.
        QuorelTest::RejectNextDialog(QStringLiteral("Участок"));
        page.form()->addSectionBtn->click();
        QCOMPARE(m_module->GetSections().size(), std::size_t(2));
        m_module->GetSections().clear();
    }

    // The page says each change of the sections at once (the main window
    // marks its title) and writes no element for it; a section accepted
    // unchanged is no change.
    void pageSaysChangesWithoutWriting()
    {
        QuorelInterfaces::ProjectData project;
        CTab_01 page(m_module.get(), &m_messages);
        m_module->GetSections().clear();
        SnipSection existing(QStringLiteral("1"));
        existing.ViewCirculation = CirculationNone();
        existing.TypeCirculation = PositionFromSubstation();
        existing.Groups.insert(WaterSnipTestData::Apartments(1));
        SectionCalcParams params;
        QCOMPARE(CalculateSection(existing, params, false), SectionCalcResult::Done);
        m_module->GetSections().insert(existing);
        page.RefreshSections();
        QSignalSpy said(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();

        // Accepted as it was (typing and taking back a temperature on the
        // way): nothing said.
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([](CSectionDialog* dialog) {
            QTest::keyClicks(dialog->form()->lineEdit_TempWinter, QStringLiteral("7"));
            dialog->form()->lineEdit_TempWinter->setText(QStringLiteral("5"));
            dialog->form()->okBtn->click();
        });
        page.form()->modSectionBtn->click();
        QCOMPARE(said.count(), 0);

        // Changed, added, deleted: said each time.
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([](CSectionDialog* dialog) {
            dialog->form()->lineEdit_TempWinter->setText(QStringLiteral("7"));
            dialog->form()->okBtn->click();
        });
        page.form()->modSectionBtn->click();
        QCOMPARE(said.count(), 1);
        QCOMPARE(m_module->GetSections().begin()->TempWinterXVS, 7.0);
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([](CSectionDialog* dialog) {
            QVERIFY(dialog->AddGroup(WaterSnipTestData::Apartments(1), SwimmingPoolRefill()));
            dialog->form()->okBtn->click();
        });
        page.form()->addSectionBtn->click();
        QCOMPARE(said.count(), 2);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление участка?"));
        page.form()->delSectionBtn->click();
        QCOMPARE(said.count(), 3);
        QCOMPARE(m_module->GetSections().size(), std::size_t(1));
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
        m_module->GetSections().clear();
    }
};

QTEST_MAIN(TestWaterSnipDialogs)
#include "tst_waterexpencesnip_dialogs.moc"
