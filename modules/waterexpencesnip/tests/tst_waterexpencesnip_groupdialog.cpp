// The group dialog of the SNiP water module driven headless: each kind of
// group (ordinary, catering, watering, pool refill) with its norms worked out
// by hand, the refusals of OK, typed text that is no number or lies beyond a
// field's bound, and the pool refill flows.

#include "FieldKeys.h"
#include "CommonDatabaseSet.h"
#include "ConsumerDatabase.h"
#include "ES_CGroupDialog.h"
#include "ES_Calculation.h"
#include "ES_Message.h"
#include "ES_Ranges.h"
#include "FieldRange.h"
#include "FixtureDatabase.h"
#include "ModalAnswerer.h"
#include "ReferenceCombo.h"
#include "TextFit.h"
#include "ui_ES_CGroupDialog.h"

#include <QtTest>

#include <memory>

using namespace QuorelWaterExpenceSnip;
using QuorelConsumerDatabase::CConsumerCategory;
using QuorelConsumerDatabase::CConsumerSubCategory;

namespace
{

// The texts of the module's messages the dialog shows.
QString Shown(int number)
{
    switch (number)
    {
    case 0: return QStringLiteral("Модуль расчета расходов по СНиП");
    case 19: return QStringLiteral("Введенное количество потребителей должно быть больше нуля!");
    case 21:
        return QStringLiteral(
            "Вероятность больше единицы! Недостаточное количество приборов. Продолжить расчет?");
    case 22: return QStringLiteral("Число приборов в группе не должно быть меньше числа приборов без ГВС!");
    case 23: return QStringLiteral("Введенное число приборов должно быть больше нуля!");
    case 32: return QStringLiteral("Объем бассейна должен быть больше нуля!");
    case 33: return QStringLiteral("Процент пополнения бассейна в сутки должно быть больше нуля!");
    case 34: return QStringLiteral("Время пополнения бассейна в сутки должно быть больше нуля!");
    default: return QString();
    }
}

CConsumerSubCategory Consumer(const QString& name, const QString& unit, const QStringList& norms)
{
    CConsumerSubCategory sub(name);
    sub.SetField(1, unit);
    for (int i = 0; i < norms.size(); ++i)
        sub.SetField(2 + i, norms.at(i));
    return sub;
}

const QStringList NoNorms = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};

// The consumer database of the tests. Flats: 250 / 105 l a day on average,
// 300 / 120 on the day of largest use, 15.6 / 10 l in the hour of largest use,
// device flows 0.3, 300, 0.2, 200, 0.2, 200, sewage 1.6.
std::vector<CConsumerCategory> Categories()
{
    CConsumerCategory flats(DefaultCategoryName());
    flats.AddSubCategory(Consumer(DefaultSubCategoryName(), QStringLiteral("1 житель"),
                                  {"250", "105", "300", "120", "15.6", "10", "0.3", "300", "0.2", "200", "0.2", "200",
                                   "1.6"}));
    flats.AddSubCategory(Consumer(QStringLiteral("с водопроводом и канализацией без ванн"), QStringLiteral("1 житель"),
                                  {"95", "0", "120", "0", "6.5", "0", "0.2", "50", "0.2", "50", "0", "0", "0.8"}));
    CConsumerCategory hostels(QStringLiteral("Общежития"));
    hostels.AddSubCategory(Consumer(QStringLiteral("с общими душевыми"), QStringLiteral("1 житель"),
                                    {"85", "50", "100", "60", "10.4", "6.3", "0.2", "100", "0.14", "60", "0.14", "60",
                                     "0.6"}));
    hostels.AddSubCategory(Consumer(QStringLiteral("с водопроводом и канализацией без ванн"),
                                    QStringLiteral("1 житель"), {"50", "0", "60", "0", "5", "0", "0.2", "50", "0.2",
                                                                   "50", "0", "0", "0.8"}));
    // Catering: 12 / 4 l a dish, 12 / 4 in the hour, device 0.3 l/s.
    CConsumerCategory catering(QStringLiteral("Предприятия общественного питания"));
    catering.AddSubCategory(Consumer(QStringLiteral("Приготовление пищи, реализуемой в обеденном зале"),
                                     QStringLiteral("1 условное блюдо"),
                                     {"12", "4", "12", "4", "12", "4", "0.3", "300", "0.2", "200", "0.2", "200",
                                      "1.6"}));
    CConsumerCategory pools(QStringLiteral("Бассейны плавательные"));
    pools.AddSubCategory(Consumer(QStringLiteral("Пополнение бассейна"), QStringLiteral("% вместимости"), NoNorms));
    CConsumerCategory watering(QStringLiteral("Поливка территории"));
    watering.AddSubCategory(Consumer(QStringLiteral("Поливка травяного покрова"), QStringLiteral("1 м2"), NoNorms));
    watering.AddSubCategory(Consumer(QStringLiteral("Поливка без нормы"), QStringLiteral("1 м2"), NoNorms));
    return {flats, hostels, catering, pools, watering};
}

std::map<QString, double> WateringNorms()
{
    return {{QStringLiteral("Поливка травяного покрова"), 3.0}, {QStringLiteral("Поливка футбольного поля"), 0.5},
            {QStringLiteral("Поливка спортивных сооружений"), 1.5}, {QStringLiteral("Поливка проездов и площадок"), 0.5},
            {QStringLiteral("Поливка зеленых насаждений и газонов"), 6.0}, {QStringLiteral("Заливка катка"), 0.5}};
}

std::map<QString, double> CateringSeatings()
{
    return {{QStringLiteral("Открытого типа или кафе"), 2.0},
            {QStringLiteral("Студенческая или заводская столовая"), 3.0},
            {QStringLiteral("Ресторан"), 1.5}};
}

ConsumerParams Group(const QString& category, const QString& sub)
{
    ConsumerParams group(1);
    group.CategoryName = category;
    group.SubCategoryName = sub;
    return group;
}

// Types into a number field as the user does and leaves it.
void Type(QAbstractSpinBox* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
    // Left as the focus leaves it.
    box->interpretText();
    QuorelTest::LeaveField(box);
}

// The boxes of the dialog that take typing.
QStringList TypedBoxes()
{
    return {"numDevices",    "numDevicesWithoutGVS", "numConsumers",  "shift",         "enterprise1",   "enterprise2",
            "wateringArea1", "wateringArea2",        "wateringArea3", "swimmingPool1", "swimmingPool2", "swimmingPool3"};
}

QStringList Norms(const Ui_ES_CGroupDialog* ui)
{
    QStringList texts;
    for (const QLineEdit* field : {ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4, ui->lineEdit_5,
                                   ui->lineEdit_6, ui->lineEdit_7, ui->lineEdit_8, ui->lineEdit_9, ui->lineEdit_10,
                                   ui->lineEdit_11, ui->lineEdit_12})
        texts << field->text();
    return texts;
}

// A refusal as the dialog says it: the field named, then the reason.
QString Named(const char* caption, const QString& reason)
{
    return QStringLiteral("«%1»:\n%2").arg(QString::fromUtf8(caption), reason);
}

// Picks by the keyboard the item of that index, as the user does.
void PickByKeys(QComboBox* combo, int target)
{
    combo->setFocus();
    while (combo->currentIndex() != target)
    {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < target ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY2(combo->currentIndex() != before, "the key changed nothing");
    }
}

bool Near(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

} // namespace

class TestWaterSnipGroupDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<CCommonDatabaseSet> m_holder;
    CMessage m_messages;

    std::unique_ptr<CGroupDialog> Dialog()
    {
        return std::unique_ptr<CGroupDialog>(
            new CGroupDialog(m_holder.get(), &m_messages, WateringNorms(), CateringSeatings()));
    }

private slots:
    void initTestCase()
    {
        m_holder = QuorelTest::OpenFixtureDatabase();
        QVERIFY(m_holder->GetConsumerDatabase());
        m_holder->GetConsumerDatabase()->GetCategories() = Categories();
    }

    void init() { QuorelTest::ClearAnswers(); }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void form()
    {
        auto dialog = Dialog();
        QCOMPARE(dialog->objectName(), QStringLiteral("ES_CGroupDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Группа потребителей"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        const Ui_ES_CGroupDialog* ui = dialog->Form();
        QCOMPARE(ui->okBtn->text(), QStringLiteral("Принять"));
        QCOMPARE(ui->cancelBtn->text(), QStringLiteral("Отменить"));
        QVERIFY(ui->lineEdit_1->isReadOnly());
        // Every count is bounded.
        QCOMPARE(ui->numDevices->maximum(), MaxGroupCount);
        QCOMPARE(ui->numDevicesWithoutGVS->maximum(), MaxGroupCount);
        QCOMPARE(ui->numConsumers->maximum(), MaxGroupCount);
        // A shift is in hours, not only whole ones (8.5 h).
        QCOMPARE(ui->shift->maximum(), 24.0);
        QCOMPARE(ui->shift->decimals(), 2);
        QCOMPARE(ui->enterprise1->maximum(), double(MaxGroupCount));
        QCOMPARE(ui->wateringArea3->maximum(), double(MaxGroupCount));
        QCOMPARE(ui->numDevices->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }

    // Every text of the dialog fits at its opening size for every kind of
    // group: the norms with six digits before the point, the number fields
    // with the bounds of their ranges.
    void textsFit_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("subCategory");
        QTest::newRow("flats") << DefaultCategoryName() << DefaultSubCategoryName();
        QTest::newRow("catering") << "Предприятия общественного питания"
                                  << "Приготовление пищи, реализуемой в обеденном зале";
        QTest::newRow("watering") << "Поливка территории" << "Поливка травяного покрова";
        QTest::newRow("pool") << "Бассейны плавательные" << "Пополнение бассейна";
    }

    void textsFit()
    {
        QFETCH(QString, category);
        QFETCH(QString, subCategory);
        auto dialog = Dialog();
        // It opens at its form's size or, where its texts need more, larger.
        const QSize opening = dialog->size();
        QVERIFY(opening.width() >= 893 && opening.height() >= 445);
        dialog->SetGroup(Group(category, subCategory), SwimmingPoolRefill(), 1.0, false);
        const Ui_ES_CGroupDialog* ui = dialog->Form();
        QHash<const QLineEdit*, QString> samples;
        for (const QLineEdit* norm : {ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4, ui->lineEdit_5,
                                      ui->lineEdit_6, ui->lineEdit_7, ui->lineEdit_8, ui->lineEdit_9, ui->lineEdit_10,
                                      ui->lineEdit_11, ui->lineEdit_12})
            samples[norm] = QStringLiteral("999999.99");
        const QStringList cut = QuorelTest::CutTexts(dialog.get(), opening, samples);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // The counts line up: "Смена, час" (at most 24) as wide as the
        // number of devices (up to a million).
        for (const QAbstractSpinBox* count : {ui->numDevicesWithoutGVS, ui->numConsumers})
            QCOMPARE(count->width(), ui->numDevices->width());
        QCOMPARE(ui->shift->width(), ui->numDevices->width());
        QVERIFY(ui->shift->width() >= ui->numDevices->minimumSizeHint().width());
    }

    // Flats with the hot-water factor and the flush-valve switch of the
    // section. Norms: hot = factor x database hot norm; cold = total - hot;
    // device second flows 1.4 l/s with flush valves.
    void ordinaryGroupNorms_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("washTaps");
        QTest::addColumn<QStringList>("norms");
        QTest::newRow("factor 1") << 1.0 << false
                                  << QStringList{"300", "180", "120", "15.6", "5.6", "10",
                                                 "0.3", "0.2", "0.2", "300",  "200", "200"};
        // 1.1 x 120 = 132, 300 - 132 = 168; 1.1 x 10 = 11, 15.6 - 11 = 4.6;
        // 1.1 x 0.2 = 0.22; 1.1 x 200 = 220.
        QTest::newRow("factor 1.1 with flush valves")
            << 1.1 << true
            << QStringList{"300", "168", "132", "15.6", "4.6", "11",
                           "1.4", "1.4", "0.22", "300", "200", "220"};
    }

    void ordinaryGroupNorms()
    {
        QFETCH(double, factor);
        QFETCH(bool, washTaps);
        QFETCH(QStringList, norms);
        auto dialog = Dialog();
        dialog->SetGroup(ConsumerParams(1), SwimmingPoolRefill(), factor, washTaps);
        const Ui_ES_CGroupDialog* ui = dialog->Form();
        QCOMPARE(ui->categoryCmb->currentText(), DefaultCategoryName());
        QCOMPARE(ui->subCategoryCmb->currentText(), DefaultSubCategoryName());
        QCOMPARE(Norms(ui), norms);
        QCOMPARE(ui->label_20->text(), QStringLiteral("* ед. изм: 1 житель"));
        QVERIFY(ui->groupBox_2->isEnabled());
        QVERIFY(!ui->groupBox_3->isEnabled());
        QVERIFY(!ui->groupBox_4->isEnabled());
        QVERIFY(!ui->groupBox_5->isEnabled());
        QCOMPARE(dialog->GetGroup().Unit, QStringLiteral("1 житель"));
        QCOMPARE(dialog->GetGroup().qumtot, 250.0);
        QCOMPARE(dialog->GetGroup().qs, 1.6);
    }

    // A new group (N = U = 0) is refused with message 23, then 19; N below
    // the devices without hot water with 22; then it is accepted through
    // the dialog's own run, with its probabilities.
    void ordinaryGroupAccepted()
    {
        auto dialog = Dialog();
        dialog->SetGroup(ConsumerParams(7), SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [&](QDialog*) {
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Введенное число приборов должно быть больше нуля!"));
            ui->okBtn->click();
            Type(ui->numDevices, QStringLiteral("3"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Введенное количество потребителей должно быть больше нуля!"));
            ui->okBtn->click();
            Type(ui->numConsumers, QStringLiteral("250"));
            Type(ui->numDevicesWithoutGVS, QStringLiteral("4"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Число приборов в группе не должно быть меньше числа"));
            ui->okBtn->click();
            Type(ui->numDevices, QStringLiteral("100"));
            Type(ui->shift, QStringLiteral("24"));
            ui->okBtn->click();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{QString(), Shown(23), Shown(19), Shown(22)}));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(1).title, Shown(0));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(1).icon, int(QMessageBox::Critical));
        const ConsumerParams& g = dialog->GetGroup();
        QCOMPARE(g.ConsumerParamId, 7u);
        QCOMPARE(g.NumberDevice, 100);
        QCOMPARE(g.UserBase, 250);
        QCOMPARE(g.WithoutGVS, 4);
        QCOMPARE(g.Shift, 24.0);
        // P = U qhr,u / (3600 N q0): 250 x 15.6 / (3600 x 100 x 0.3) = 0.0361111;
        // hot: 250 x 10 / (3600 x 96 x 0.2) = 0.0361690.
        QVERIFY(Near(g.ProbabilityActionGeneral, 3900.0 / 108000.0));
        QVERIFY(Near(g.ProbabilityActionGVS, 2500.0 / 69120.0));
    }

    // A probability above one asks message 21: No keeps the dialog open, Yes
    // accepts.
    void probabilityAboveOne()
    {
        auto dialog = Dialog();
        ConsumerParams g(1);
        g.NumberDevice = 1;
        g.UserBase = 1000; // 1000 x 15.6 / (3600 x 1 x 0.3) = 15600 / 1080 = 14.44
        dialog->SetGroup(g, SwimmingPoolRefill(), 1.0, false);
        QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [&](QDialog* shown) {
            QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Вероятность больше единицы! Недостаточное количество"));
            dialog->Form()->okBtn->click();
            QVERIFY(shown->isVisible());
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Вероятность больше единицы! Недостаточное количество"));
            dialog->Form()->okBtn->click();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{QString(), Shown(21), Shown(21)}));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(1).icon, int(QMessageBox::Question));
        QVERIFY(Near(dialog->GetGroup().ProbabilityActionGeneral, 15600.0 / 1080.0));
    }

    void cancelKeepsNothing()
    {
        auto dialog = Dialog();
        dialog->SetGroup(ConsumerParams(1), SwimmingPoolRefill(), 1.0, false);
        QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [&](QDialog*) { dialog->Form()->cancelBtn->click(); });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    }

    // A count typed (12 devices) is asked about before Cancel, Escape or the
    // window's close button throws it away: «Нет» keeps the dialog with the
    // 12, «Да» closes it and the group stays as it was. Untouched, the
    // dialog closes without a word.
    void closingAsksAfterAChange_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("answer");
        const char* ways[] = {"cancel", "escape", "close button"};
        for (int way = 0; way < 3; ++way)
        {
            QTest::addRow("typed, %s, yes", ways[way]) << true << way << int(QMessageBox::Yes);
            QTest::addRow("typed, %s, no", ways[way]) << true << way << int(QMessageBox::No);
            QTest::addRow("untouched, %s", ways[way]) << false << way << int(QMessageBox::Yes);
        }
    }

    void closingAsksAfterAChange()
    {
        QFETCH(bool, typed);
        QFETCH(int, way);
        QFETCH(int, answer);
        auto dialog = Dialog();
        ConsumerParams given(1);
        given.NumberDevice = 3;
        dialog->SetGroup(given, SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
        bool stayed = false;
        int kept = 0;
        QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [&](QDialog* shown) {
            if (typed)
            {
                Type(ui->numDevices, QStringLiteral("12"));
                QuorelTest::ExpectMessageBox(question, QMessageBox::StandardButton(answer));
            }
            if (way == 0)
                QTest::mouseClick(ui->cancelBtn, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
            stayed = shown->isVisible();
            kept = ui->numDevices->value();
            if (stayed)
            {
                QuorelTest::ExpectMessageBox(question, QMessageBox::Yes);
                shown->reject();
            }
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(stayed, typed && answer == QMessageBox::No);
        if (stayed)
            QCOMPARE(kept, 12);
        QCOMPARE(int(QuorelTest::AnsweredTexts().count(question)), !typed ? 0 : stayed ? 2 : 1);
    }

    // The dialog is changed while the group OK would give differs from the
    // one it was given. Catering picked (the first kind of enterprise, its
    // seatings the default) and then the group's own category again: the
    // group is as given, none of the catering's values left in it, and
    // Cancel closes without a question.
    void cateringPickedAndLeftAsksNothing()
    {
        auto dialog = Dialog();
        ConsumerParams given(1);
        given.NumberDevice = 3;
        given.UserBase = 5;
        given.Shift = 24;
        dialog->SetGroup(given, SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        QComboBox* category = ui->categoryCmb;
        const int own = category->currentIndex();
        const int catering = category->findData(QStringLiteral("Предприятия общественного питания"));
        QVERIFY(own >= 0 && catering >= 0);
        bool markedWhenPicked = false;
        bool markedWhenBack = true;
        ConsumerParams picked;
        ConsumerParams back;
        QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [&](QDialog*) {
            category->setCurrentIndex(catering);
            markedWhenPicked = dialog->HasChanges();
            picked = dialog->GetGroup();
            category->setCurrentIndex(own);
            markedWhenBack = dialog->HasChanges();
            back = dialog->GetGroup();
            QTest::mouseClick(ui->cancelBtn, Qt::LeftButton);
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QVERIFY(markedWhenPicked);
        QVERIFY(!picked.TypeEnterprise.isEmpty());
        QVERIFY(picked.QuantityPlantings > 0.0);
        QVERIFY(!markedWhenBack);
        QCOMPARE(back.CategoryName, given.CategoryName);
        QCOMPARE(back.SubCategoryName, given.SubCategoryName);
        QCOMPARE(back.TypeEnterprise, QString());
        QCOMPARE(back.QuantityPlantings, 0.0);
        QCOMPARE(back.QuantitySeats, 0);
        QCOMPARE(back.NumberDevice, 3);
        QCOMPARE(back.UserBase, 5);
        // Only the group dialog itself was answered.
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
    }

    // A category or a kind of enterprise picked again brings back what the
    // group was given with it: its sub-category (not the category's first)
    // and its seatings per seat (not the table's); the dialog then has no
    // changes.
    void givenChoicePickedAgainBringsItsValues()
    {
        auto dialog = Dialog();
        dialog->SetGroup(ConsumerParams(1), SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        // A category of more than one sub-category, given its second.
        ConsumerParams given(1);
        given.CategoryName.clear();
        given.SubCategoryName.clear();
        for (int i = 0; i < ui->categoryCmb->count() && given.SubCategoryName.isEmpty(); ++i)
        {
            ui->categoryCmb->setCurrentIndex(i);
            if (ui->subCategoryCmb->count() >= 2
                && ui->categoryCmb->itemData(i).toString() != QStringLiteral("Предприятия общественного питания"))
            {
                given.CategoryName = ui->categoryCmb->itemData(i).toString();
                given.SubCategoryName = ui->subCategoryCmb->itemData(1).toString();
            }
        }
        QVERIFY2(!given.SubCategoryName.isEmpty(), "no category of two sub-categories");
        given.NumberDevice = 3;
        given.UserBase = 5;
        given.Shift = 24;
        dialog->SetGroup(given, SwimmingPoolRefill(), 1.0, false);
        dialog->MarkShown();
        QCOMPARE(ui->subCategoryCmb->currentIndex(), 1);
        // By keys to a category without that sub-category (the pools, past
        // those between): its list, at its first sub-category; back by keys
        // to the group's own: the group's sub-category, not the first.
        const int own = ui->categoryCmb->currentIndex();
        const int other = ui->categoryCmb->findData(QStringLiteral("Бассейны плавательные"));
        QVERIFY(other >= 0 && other != own);
        PickByKeys(ui->categoryCmb, other);
        QVERIFY(dialog->HasChanges());
        QCOMPARE(ui->subCategoryCmb->currentIndex(), 0);
        QVERIFY(ui->subCategoryCmb->findData(given.SubCategoryName) < 0);
        PickByKeys(ui->categoryCmb, own);
        QCOMPARE(dialog->GetGroup().SubCategoryName, given.SubCategoryName);
        QCOMPARE(ui->subCategoryCmb->currentIndex(), 1);
        QCOMPARE(QuorelDatabase::ReferenceComboName(ui->subCategoryCmb), given.SubCategoryName);
        QVERIFY(!dialog->HasChanges());

        // A cafe given 1.7 seatings per seat (the table's 2).
        ConsumerParams cafe(2);
        cafe.CategoryName = QStringLiteral("Предприятия общественного питания");
        ui->categoryCmb->setCurrentIndex(ui->categoryCmb->findData(cafe.CategoryName));
        cafe.SubCategoryName = QuorelDatabase::ReferenceComboName(ui->subCategoryCmb);
        cafe.TypeEnterprise = QStringLiteral("Открытого типа или кафе");
        cafe.QuantitySeats = 50;
        cafe.QuantityPlantings = 1.7;
        dialog->SetGroup(cafe, SwimmingPoolRefill(), 1.0, false);
        dialog->MarkShown();
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 1.7);
        const int kind = ui->enterpriseTypeCmb->currentIndex();
        PickByKeys(ui->enterpriseTypeCmb, kind == 0 ? 1 : 0);
        QVERIFY(dialog->GetGroup().QuantityPlantings != 1.7);
        QVERIFY(dialog->HasChanges());
        PickByKeys(ui->enterpriseTypeCmb, kind);
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 1.7);
        QVERIFY(!dialog->HasChanges());
    }

    // Catering: U = trunc(seats x 2.2 x seatings), shown and not editable;
    // the norms take the factor 1 whatever the section's factor.
    void catering_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("seats");
        QTest::addColumn<double>("seatings");
        QTest::addColumn<int>("users");
        QTest::newRow("cafe, 50 seats") << QStringLiteral("Открытого типа или кафе") << 50 << 2.0 << 220;
        QTest::newRow("restaurant, 5 seats: 16.5 truncated") << QStringLiteral("Ресторан") << 5 << 1.5 << 16;
        QTest::newRow("canteen, 0 seats") << QStringLiteral("Студенческая или заводская столовая") << 0 << 3.0 << 0;
        // 1e6 x 2.2 x 3: bounded to the largest count.
        QTest::newRow("bounded") << QStringLiteral("Студенческая или заводская столовая") << MaxGroupCount << 3.0
                                 << MaxGroupCount;
    }

    void catering()
    {
        QFETCH(QString, type);
        QFETCH(int, seats);
        QFETCH(double, seatings);
        QFETCH(int, users);
        auto dialog = Dialog();
        ConsumerParams g = Group(QStringLiteral("Предприятия общественного питания"),
                                 QStringLiteral("Приготовление пищи, реализуемой в обеденном зале"));
        g.TypeEnterprise = type;
        // Stored with the seatings of its kind (a stored group shows what it
        // holds; the kind's default comes when the user picks the kind).
        g.QuantityPlantings = seatings;
        dialog->SetGroup(g, SwimmingPoolRefill(), 1.2, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        QVERIFY(ui->groupBox_3->isEnabled());
        QVERIFY(ui->groupBox_2->isEnabled());
        QVERIFY(!ui->numConsumers->isEnabled());
        QCOMPARE(ui->enterpriseTypeCmb->currentText(), type);
        QCOMPARE(ui->enterprise2->value(), seatings);
        Type(ui->enterprise1, QString::number(seats));
        QCOMPARE(dialog->GetGroup().QuantitySeats, seats);
        QCOMPARE(dialog->GetGroup().QuantityPlantings, seatings);
        QCOMPARE(dialog->GetGroup().UserBase, users);
        QCOMPARE(ui->numConsumers->value(), users);
        QCOMPARE(int(ui->enterprise3->value()), users);
        // Hot 4 l a dish with the factor 1, not 1.2: cold 12 - 4 = 8.
        QCOMPARE(ui->lineEdit_3->text(), QStringLiteral("4"));
        QCOMPARE(ui->lineEdit_2->text(), QStringLiteral("8"));
        QCOMPARE(ui->label_20->text(), QStringLiteral("* ед. изм: 1 условное блюдо"));
        // The consumer count cannot be typed.
        Type(ui->numConsumers, QStringLiteral("5"));
        QCOMPARE(dialog->GetGroup().UserBase, users);
        // No devices yet: message 23; with devices and no seats: 19.
        Type(ui->numDevices, QStringLiteral("10"));
        if (users == 0)
        {
            QuorelTest::ExpectMessageBox(Shown(19));
            ui->okBtn->click();
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{Shown(19)});
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
        else
        {
            QCOMPARE(dialog->GetGroup().UserBase, users); // devices change nothing of U
        }
    }

    // Watering of 1000 m2 at 3 l/m2, twice a day, 4 taps: 3 x 1000 x 2 / 4 =
    // 1500 l a day per tap, 62.5 l/h; every tap a device without hot water
    // and one consumer; devices 0.3 l/s and 1080 l/h; the counts are not
    // checked on OK.
    void watering()
    {
        auto dialog = Dialog();
        dialog->SetGroup(Group(QStringLiteral("Поливка территории"), QStringLiteral("Поливка травяного покрова")),
                         SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        QVERIFY(!ui->groupBox_2->isEnabled());
        QVERIFY(ui->groupBox_4->isEnabled());
        Type(ui->wateringArea1, QStringLiteral("1000"));
        Type(ui->wateringArea2, QStringLiteral("2"));
        Type(ui->wateringArea3, QStringLiteral("4"));
        const ConsumerParams& g = dialog->GetGroup();
        QCOMPARE(g.qumtot, 1500.0);
        QCOMPARE(g.qutot, 1500.0);
        QCOMPARE(g.qhrutot, 62.5);
        QCOMPARE(g.NumberDevice, 4);
        QCOMPARE(g.UserBase, 4);
        QCOMPARE(g.WithoutGVS, 4);
        QCOMPARE(g.Shift, 24.0);
        QCOMPARE(ui->numDevices->value(), 4);
        QCOMPARE(ui->shift->value(), 24.0);
        QCOMPARE(Norms(ui), (QStringList{"1500", "1500", "0", "62.5", "1080", "0", "0.3", "0.3", "0", "1080", "1080",
                                         "0"}));
        ui->okBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // P = 4 x 62.5 / (3600 x 4 x 0.3) = 0.0578704.
        QVERIFY(Near(dialog->GetGroup().ProbabilityActionGeneral, 250.0 / 4320.0));

        // Decimal comma; no taps or a kind without a norm: norm 0, no message.
        Type(ui->wateringArea1, QStringLiteral("12,5"));
        QCOMPARE(dialog->GetGroup().AreaWatering, 12.5);
        Type(ui->wateringArea3, QStringLiteral("0"));
        QCOMPARE(dialog->GetGroup().qumtot, 0.0);
        ui->subCategoryCmb->setCurrentText(QStringLiteral("Поливка без нормы"));
        Type(ui->wateringArea3, QStringLiteral("2"));
        QCOMPARE(dialog->GetGroup().SubCategoryName, QStringLiteral("Поливка без нормы"));
        QCOMPARE(dialog->GetGroup().qumtot, 0.0);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // Pool refill of 100 m3, 10 % a day over 24 h: 100 x 1000 l x 10 / 100 =
    // 10000 l a day, 10000 / 24 = 416.667 l/h, 416.667 / 3600 = 0.115741 l/s;
    // N = U = 1.
    void poolRefill()
    {
        auto dialog = Dialog();
        dialog->SetGroup(Group(QStringLiteral("Бассейны плавательные"), QStringLiteral("Пополнение бассейна")),
                         SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        QVERIFY(!ui->groupBox_2->isEnabled());
        QVERIFY(ui->groupBox_5->isEnabled());
        QCOMPARE(ui->swimmingPool1->value(), 10.0);
        QCOMPARE(ui->swimmingPool3->value(), 24.0);
        // Volume 0: message 32.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Объем бассейна должен быть больше нуля!"));
        ui->okBtn->click();
        Type(ui->swimmingPool2, QStringLiteral("100"));
        const SwimmingPoolRefill& pool = dialog->GetPoolRefill();
        QCOMPARE(pool.Volume, 100.0);
        QCOMPARE(pool.Day, 10000.0);
        QVERIFY(Near(pool.Hour, 10000.0 / 24.0));
        QVERIFY(Near(pool.Sec, 10000.0 / 86400.0));
        QCOMPARE(dialog->GetGroup().NumberDevice, 1);
        QCOMPARE(dialog->GetGroup().UserBase, 1);
        QCOMPARE(dialog->GetGroup().Shift, 24.0);
        // No percentage: 33; no refill time: 34, and no flow per hour rather
        // than an infinite one.
        Type(ui->swimmingPool1, QStringLiteral("0"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Процент пополнения бассейна в сутки должно быть больше нуля!"));
        ui->okBtn->click();
        Type(ui->swimmingPool1, QStringLiteral("12,5"));
        Type(ui->swimmingPool3, QStringLiteral("0"));
        QCOMPARE(pool.Hour, 0.0);
        QCOMPARE(pool.Sec, 0.0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Время пополнения бассейна в сутки должно быть больше нуля!"));
        ui->okBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{Shown(32), Shown(33), Shown(34)}));
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // 12.5 % of 100 m3 over 10 h: 12500 l a day, 1250 l/h.
        Type(ui->swimmingPool3, QStringLiteral("10"));
        QCOMPARE(pool.Day, 12500.0);
        QCOMPARE(pool.Hour, 1250.0);
        ui->okBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    void poolRefillByHand_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("day");
        QTest::addColumn<double>("hour");
        QTest::newRow("100 m3, 10 %, 24 h") << 100.0 << 10.0 << 24.0 << 10000.0 << 10000.0 / 24.0;
        QTest::newRow("250 m3, 5 %, 8 h") << 250.0 << 5.0 << 8.0 << 12500.0 << 1562.5;
        QTest::newRow("no time") << 100.0 << 10.0 << 0.0 << 10000.0 << 0.0;
        QTest::newRow("nothing") << 0.0 << 10.0 << 24.0 << 0.0 << 0.0;
    }

    void poolRefillByHand()
    {
        QFETCH(double, volume);
        QFETCH(double, percent);
        QFETCH(double, hours);
        QFETCH(double, day);
        QFETCH(double, hour);
        SwimmingPoolRefill pool;
        pool.Volume = volume;
        pool.ProcentFilling = percent;
        pool.TimeFilling = hours;
        CalcPoolRefill(pool);
        QVERIFY(Near(pool.Day, day));
        QVERIFY(Near(pool.Hour, hour));
        QVERIFY(Near(pool.Sec, hour / 3600.0));
        // Into a section and back unchanged.
        SnipSection section(QStringLiteral("1"));
        SetPoolRefill(section, pool);
        QCOMPARE(section.SwimmingPoolDay, pool.Day);
        QCOMPARE(PoolRefillOf(section).Hour, pool.Hour);
        QCOMPARE(PoolRefillOf(section).Volume, volume);
    }

    // Typed text that is no number, a number beyond a field's bound, or no
    // text at all is refused as it is typed, and the field returns to its
    // value.
    void refusedInputs()
    {
        const char* const Devices = "Число приборов в группе N, шт";
        auto dialog = Dialog();
        dialog->SetGroup(ConsumerParams(1), SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        // A text a box cannot hold as typed is refused aloud, and the value
        // in force stays: never the digits joined around a separator, never
        // the number cut to the range.
        const auto refused = [](QAbstractSpinBox* box, const QString& typed, const QString& said) {
            const QString before = box->text();
            QuorelTest::ClearAnswers();
            QuorelTest::ExpectMessageBox(said);
            Type(box, typed);
            return QuorelTest::AnsweredTexts() == QStringList{said} && box->text() == before
                && QuorelTest::PendingAnswers() == 0;
        };
        Type(ui->numDevices, QStringLiteral("12"));
        QCOMPARE(dialog->GetGroup().NumberDevice, 12);
        QVERIFY(refused(ui->numDevices, QStringLiteral("abc"),
                        Named(Devices, QStringLiteral("Значение \"abc\" не является числом!"))));
        QVERIFY(refused(ui->numDevices, QStringLiteral("1x2"),
                        Named(Devices, QStringLiteral("Значение \"1x2\" не является числом!"))));
        QVERIFY(refused(ui->numDevices, QStringLiteral("2.5"),
                        Named(Devices, QStringLiteral("Значение \"2.5\" не является целым числом!"))));
        QVERIFY(refused(ui->numDevices, QStringLiteral("1000005"),
                        Named(Devices, QStringLiteral("Значение 1000005 вне допустимых пределов: от 0 до 1000000."))));
        QCOMPARE(ui->numDevices->value(), 12);
        QCOMPARE(dialog->GetGroup().NumberDevice, 12);
        Type(ui->numDevices, QString::number(MaxGroupCount));
        QCOMPARE(dialog->GetGroup().NumberDevice, MaxGroupCount);
        Type(ui->numConsumers, QStringLiteral("3"));
        QVERIFY(refused(ui->numConsumers, QStringLiteral("2,5"),
                        Named("Кол. потребителей U, шт", QStringLiteral("Значение \"2,5\" не является целым числом!"))));
        QCOMPARE(dialog->GetGroup().UserBase, 3);
        QVERIFY(refused(ui->shift, QStringLiteral("245"),
                        Named("Смена, час", QStringLiteral("Значение 245 вне допустимых пределов: от 0 до 24."))));
        // Emptied and left: refused as every emptied field is, and the value
        // before stays, never 0.
        QuorelTest::ClearAnswers();
        const QString emptied = Named("Кол. потребителей U, шт", QStringLiteral("Значение не задано."));
        QuorelTest::ExpectMessageBox(emptied);
        ui->numConsumers->selectAll();
        QTest::keyClick(ui->numConsumers, Qt::Key_Delete);
        ui->numConsumers->interpretText();
        QuorelTest::LeaveField(ui->numConsumers);
        QCOMPARE(ui->numConsumers->value(), 3);
        QCOMPARE(ui->numConsumers->text(), QStringLiteral("3"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{emptied});
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // Reals: comma or point; no negative values, no letters.
        dialog->SetGroup(Group(QStringLiteral("Поливка территории"), QStringLiteral("Поливка травяного покрова")),
                         SwimmingPoolRefill(), 1.0, false);
        Type(ui->wateringArea1, QStringLiteral("1,2"));
        QCOMPARE(ui->wateringArea1->value(), 1.2);
        QVERIFY(refused(ui->wateringArea1, QStringLiteral("-5"),
                        Named("Площадь, м2",
                              QuorelModuleSkeleton::FieldNumberMessage(QuorelModuleSkeleton::FieldNumber::OutOfRange,
                                                                       QStringLiteral("-5"), Ranges::WateringArea))));
        QVERIFY(refused(ui->wateringArea1, QStringLiteral("1x,2"),
                        Named("Площадь, м2", QStringLiteral("Значение \"1x,2\" не является числом!"))));
        QCOMPARE(ui->wateringArea1->value(), 1.2);
        dialog->SetGroup(Group(QStringLiteral("Предприятия общественного питания"),
                               QStringLiteral("Приготовление пищи, реализуемой в обеденном зале")),
                         SwimmingPoolRefill(), 1.0, false);
        Type(ui->enterprise2, QStringLiteral("2.5"));
        QCOMPARE(ui->enterprise2->value(), 2.5);
        Type(ui->enterprise1, QStringLiteral("35"));
        QVERIFY(refused(ui->enterprise1, QStringLiteral("1000001"),
                        Named("Количество мест", QStringLiteral("Значение 1000001 вне допустимых пределов: от 0 до 1000000."))));
        // Seats are whole.
        QVERIFY(refused(ui->enterprise1, QStringLiteral("3.5"),
                        Named("Количество мест", QStringLiteral("Значение \"3.5\" не является целым числом!"))));
        QCOMPARE(ui->enterprise1->value(), 35.0);
        dialog->SetGroup(Group(QStringLiteral("Бассейны плавательные"), QStringLiteral("Пополнение бассейна")),
                         SwimmingPoolRefill(), 1.0, false);
        QVERIFY(refused(ui->swimmingPool2, QStringLiteral("1e400"),
                        Named("Объем, м3", QStringLiteral("Значение \"1e400\" не является числом!"))));
        QVERIFY(std::isfinite(ui->swimmingPool2->value()));
    }

    // Every number box of the dialog is the suite's typed box, and every one
    // but the computed count of dishes takes typing.
    void everyBoxIsTyped()
    {
        auto dialog = Dialog();
        QStringList typed;
        for (QAbstractSpinBox* box : dialog->findChildren<QAbstractSpinBox*>())
        {
            QVERIFY2(box->property(QuorelAuxiliary::TypedNumberBoxProperty()).toBool(),
                     qPrintable(box->objectName()));
            if (!box->isReadOnly())
                typed << box->objectName();
        }
        typed.sort();
        QStringList expected = TypedBoxes();
        expected.sort();
        QCOMPARE(typed, expected);
        QVERIFY(dialog->Form()->enterprise3->isReadOnly());
    }

    // «2.5», «2,5» and a number one digit past the range typed by keys into
    // every box that takes typing, the edit finished by Enter or by leaving
    // the box: a box that keeps decimals holds 2.5 and so does the group; a
    // box of whole numbers (a count, seats, waterings, taps) refuses it, and
    // a number past the range is refused with the range, in a warning titled
    // as the module's messages; the value in force stays in the box and in
    // the group, and the dialog stays open.
    void everyBoxTypedByKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said"); // empty: held as 2.5
        struct CBox
        {
            const char* name;
            bool whole;
            const char* pastRange; // the largest value and one digit more
            const char* range;
            const char* caption;
        };
        const CBox boxes[] = {
            {"numDevices", true, "10000005", "от 0 до 1000000", "Число приборов в группе N, шт"},
            {"numDevicesWithoutGVS", true, "10000005", "от 0 до 1000000", "В том числе без ГВС, шт"},
            {"numConsumers", true, "10000005", "от 0 до 1000000", "Кол. потребителей U, шт"},
            {"shift", false, "245", "от 0 до 24", "Смена, час"},
            {"enterprise1", true, "10000005", "от 0 до 1000000", "Количество мест"},
            {"enterprise2", false, "10000005", "от 0 до 1000000", "Количество посадок"},
            {"wateringArea1", false, "10000005", "от 0 до 1000000", "Площадь, м2"},
            {"wateringArea2", true, "10000005", "от 0 до 1000000", "Количество поливок в сутки, шт"},
            {"wateringArea3", true, "10000005", "от 0 до 1000000", "Количество поливочных кранов, шт"},
            {"swimmingPool1", false, "1005", "от 0 до 100", "Процент пополнения в сутки, %"},
            {"swimmingPool2", false, "10000005", "от 0 до 1000000", "Объем, м3"},
            {"swimmingPool3", false, "245", "от 0 до 24", "Время пополнения в сутки, час"},
        };
        for (const CBox& box : boxes)
        {
            const QString name = QLatin1String(box.name);
            for (const QString& typed : {QStringLiteral("2.5"), QStringLiteral("2,5")})
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + typed))
                    << name << typed
                    << (box.whole ? Named(box.caption, QStringLiteral("Значение \"%1\" не является целым числом!").arg(typed))
                                  : QString());
            QTest::newRow(qPrintable(name + QStringLiteral(" past the range")))
                << name << QString::fromLatin1(box.pastRange)
                << Named(box.caption, QStringLiteral("Значение %1 вне допустимых пределов: %2.")
                                          .arg(QString::fromLatin1(box.pastRange), QString::fromUtf8(box.range)));
        }
    }

    void everyBoxTypedByKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        auto dialog = Dialog();
        // The kind of group whose inputs hold the box.
        ConsumerParams group(1);
        if (box.startsWith(QLatin1String("enterprise")))
            group = Group(QStringLiteral("Предприятия общественного питания"),
                          QStringLiteral("Приготовление пищи, реализуемой в обеденном зале"));
        else if (box.startsWith(QLatin1String("watering")))
            group = Group(QStringLiteral("Поливка территории"), QStringLiteral("Поливка травяного покрова"));
        else if (box.startsWith(QLatin1String("swimming")))
            group = Group(QStringLiteral("Бассейны плавательные"), QStringLiteral("Пополнение бассейна"));
        group.Shift = 8;
        dialog->SetGroup(group, SwimmingPoolRefill(), 1.0, false);
        auto* field = dialog->findChild<QAbstractSpinBox*>(box);
        QVERIFY(field);
        QVERIFY(field->isEnabled());
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // What the group holds of the box.
        const auto held = [&]() {
            const ConsumerParams& g = dialog->GetGroup();
            const SwimmingPoolRefill& pool = dialog->GetPoolRefill();
            const std::map<QString, double> values = {
                {"numDevices", g.NumberDevice},          {"numDevicesWithoutGVS", g.WithoutGVS},
                {"numConsumers", g.UserBase},            {"shift", g.Shift},
                {"enterprise1", g.QuantitySeats},        {"enterprise2", g.QuantityPlantings},
                {"wateringArea1", g.AreaWatering},       {"wateringArea2", g.QuantityWatering},
                {"wateringArea3", g.QuantityTap},        {"swimmingPool1", pool.ProcentFilling},
                {"swimmingPool2", pool.Volume},          {"swimmingPool3", pool.TimeFilling}};
            return values.at(box);
        };
        const QString textBefore = field->text();
        const double before = held();

        QuorelTest::ClearAnswers();
        if (!said.isEmpty())
            QuorelTest::ExpectMessageBox(said);
        field->setFocus();
        QVERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, typed);
        // A refusal is the answer to Enter; a number held is left by Tab, so
        // that Enter does not press the dialog's button.
        QTest::keyClick(field, said.isEmpty() ? Qt::Key_Tab : Qt::Key_Enter);

        if (said.isEmpty())
        {
            QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
            QVERIFY(!field->hasFocus());
            QCOMPARE(held(), 2.5);
            QCOMPARE(field->text(), QStringLiteral("2.5"));
        }
        else
        {
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, Shown(0));
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Warning));
            QCOMPARE(held(), before);
            QCOMPARE(field->text(), textBefore);
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        dialog->hide();
    }

    // A shift of part of an hour is kept as typed and read back from the
    // project as stored; a project that stored whole hours reads them and
    // writes them back as they were.
    void fractionalShift()
    {
        auto dialog = Dialog();
        dialog->SetGroup(ConsumerParams(1), SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        Type(ui->shift, QStringLiteral("8,5"));
        QCOMPARE(dialog->GetGroup().Shift, 8.5);
        QCOMPARE(ui->shift->text(), QStringLiteral("8.5"));
        Type(ui->shift, QStringLiteral("12"));
        QCOMPARE(dialog->GetGroup().Shift, 12.0);
        QCOMPARE(ui->shift->text(), QStringLiteral("12"));
        // A stored shift with more digits than the box shows stays as stored.
        ConsumerParams stored(1);
        stored.Shift = 7.125;
        dialog->SetGroup(stored, SwimmingPoolRefill(), 1.0, false);
        QCOMPARE(dialog->GetGroup().Shift, 7.125);

        for (const QString& value : {QStringLiteral("8"), QStringLiteral("8.5"), QStringLiteral("24")})
        {
            QDomDocument document;
            QVERIFY(document.setContent(
                QStringLiteral("<ConsumerParams><ConsumerParamId value=\"1\"/><Shift value=\"%1\"/></ConsumerParams>")
                    .arg(value)));
            ConsumerParams read(0);
            bool wellFormed = true;
            ReadConsumerParams(document.documentElement(), read, &wellFormed);
            QVERIFY(wellFormed);
            QCOMPARE(read.Shift, value.toDouble());
            QDomDocument out;
            QDomElement element = out.createElement(QStringLiteral("ConsumerParams"));
            out.appendChild(element);
            WriteConsumerParams(out, element, read);
            QCOMPARE(element.firstChildElement(QStringLiteral("Shift")).attribute(QStringLiteral("value")), value);
        }
    }

    // "2.5" typed into the device count and left by Tab is refused aloud; the
    // box, the group and OK all hold the count in force before the edit (0:
    // OK says no devices), never the valid prefix 2.
    void refusedFractionKeepsCountInForce()
    {
        auto dialog = Dialog();
        dialog->SetGroup(ConsumerParams(1), SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        Type(ui->numConsumers, QStringLiteral("250"));
        QuorelTest::ClearAnswers();
        const QString said =
            Named("Число приборов в группе N, шт", QStringLiteral("Значение \"2.5\" не является целым числом!"));
        QuorelTest::ExpectMessageBox(said);
        ui->numDevices->setFocus();
        ui->numDevices->selectAll();
        QTest::keyClicks(ui->numDevices, QStringLiteral("2.5"));
        QTest::keyClick(ui->numDevices, Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(ui->numDevices->value(), 0);
        QCOMPARE(ui->numDevices->text(), QStringLiteral("0"));
        QCOMPARE(dialog->GetGroup().NumberDevice, 0);
        QuorelTest::ExpectMessageBox(Shown(23));
        ui->okBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), Shown(23));
        QVERIFY(dialog->isVisible());
        dialog->hide();
    }

    // A stored group opened and accepted untouched keeps every value it
    // held, also those the boxes cannot show with their decimals: a watered
    // area of 123.456 m2 (a box of two decimals), a pool of 12.345 m3 refilled
    // over 8.125 h, a shift of 8.125 h, a restaurant's 2.5 seatings per seat
    // (the kind's table gives 1.5). The boxes show them with every digit.
    void storedGroupAcceptedUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("watering") << "watering";
        QTest::newRow("pool") << "pool";
        QTest::newRow("restaurant") << "restaurant";
        QTest::newRow("flats") << "flats";
    }

    void storedGroupAcceptedUntouched()
    {
        QFETCH(QString, kind);
        ConsumerParams stored(4);
        SwimmingPoolRefill pool;
        std::map<QString, QString> shown; // box -> text
        if (kind == QLatin1String("watering"))
        {
            stored = Group(QStringLiteral("Поливка территории"), QStringLiteral("Поливка травяного покрова"));
            stored.AreaWatering = 123.456;
            stored.QuantityWatering = 2;
            stored.QuantityTap = 3;
            stored.NumberDevice = stored.WithoutGVS = stored.UserBase = 3;
            stored.Shift = 24;
            shown = {{"wateringArea1", "123.456"}, {"wateringArea3", "3"}};
        }
        else if (kind == QLatin1String("pool"))
        {
            stored = Group(QStringLiteral("Бассейны плавательные"), QStringLiteral("Пополнение бассейна"));
            stored.NumberDevice = stored.UserBase = 1;
            stored.Shift = 24;
            pool.Volume = 12.345;
            pool.ProcentFilling = 10;
            pool.TimeFilling = 8.125;
            shown = {{"swimmingPool2", "12.345"}, {"swimmingPool3", "8.125"}, {"swimmingPool1", "10"}};
        }
        else if (kind == QLatin1String("restaurant"))
        {
            stored = Group(QStringLiteral("Предприятия общественного питания"),
                           QStringLiteral("Приготовление пищи, реализуемой в обеденном зале"));
            stored.TypeEnterprise = QStringLiteral("Ресторан");
            stored.QuantitySeats = 50;
            stored.QuantityPlantings = 2.5;
            stored.UserBase = 275; // 2.2 x 50 x 2.5
            stored.NumberDevice = 100;
            stored.Shift = 12;
            shown = {{"enterprise2", "2.5"}, {"enterprise1", "50"}};
        }
        else
        {
            stored = Group(DefaultCategoryName(), DefaultSubCategoryName());
            stored.NumberDevice = 100;
            stored.UserBase = 250;
            stored.Shift = 8.125;
            shown = {{"shift", "8.125"}, {"numDevices", "100"}};
        }
        auto dialog = Dialog();
        const QSize opening = dialog->size();
        dialog->SetGroup(stored, pool, 1.0, false);
        for (const auto& entry : shown)
        {
            auto* box = dialog->findChild<QAbstractSpinBox*>(entry.first);
            QVERIFY(box);
            QCOMPARE(box->text(), entry.second);
        }
        // Every digit is seen at the dialog's opening size: a box keeping
        // two decimals shows 8.125 whole, never "8.1" with the rest
        // scrolled out of sight.
        const QStringList cut = QuorelTest::CutTexts(dialog.get(), opening, {}, false);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        dialog->Form()->okBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        const ConsumerParams& group = dialog->GetGroup();
        QCOMPARE(group.AreaWatering, stored.AreaWatering);
        QCOMPARE(group.QuantityWatering, stored.QuantityWatering);
        QCOMPARE(group.QuantityTap, stored.QuantityTap);
        QCOMPARE(group.QuantityPlantings, stored.QuantityPlantings);
        QCOMPARE(group.QuantitySeats, stored.QuantitySeats);
        QCOMPARE(group.TypeEnterprise, stored.TypeEnterprise);
        QCOMPARE(group.NumberDevice, stored.NumberDevice);
        QCOMPARE(group.UserBase, stored.UserBase);
        QCOMPARE(group.Shift, stored.Shift);
        if (kind == QLatin1String("pool"))
        {
            const SwimmingPoolRefill& refill = dialog->GetPoolRefill();
            QCOMPARE(refill.Volume, 12.345);
            QCOMPARE(refill.TimeFilling, 8.125);
            QCOMPARE(refill.ProcentFilling, 10.0);
            // 12.345 m3 x 1000 l x 10 % = 1234.5 l a day; over 8.125 h:
            // 1234.5 / 8.125 = 151.938... l/h.
            QVERIFY(Near(refill.Day, 1234.5));
            QVERIFY(Near(refill.Hour, 1234.5 / 8.125));
        }
        if (kind == QLatin1String("watering"))
        {
            // 3 l/m2 x 123.456 m2 x 2 waterings / 3 taps = 246.912 l a tap.
            QVERIFY(Near(group.qumtot, 246.912));
        }
    }

    // The kind of enterprise's seatings are a default when the user picks
    // another kind, never when a stored group is shown or its other inputs
    // change.
    void cateringSeatingsDefaultOnlyWhenPicked()
    {
        auto dialog = Dialog();
        ConsumerParams stored = Group(QStringLiteral("Предприятия общественного питания"),
                                      QStringLiteral("Приготовление пищи, реализуемой в обеденном зале"));
        stored.TypeEnterprise = QStringLiteral("Ресторан");
        stored.QuantitySeats = 50;
        stored.QuantityPlantings = 2.5;
        stored.NumberDevice = 10;
        dialog->SetGroup(stored, SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        QCOMPARE(ui->enterprise2->text(), QStringLiteral("2.5"));
        Type(ui->numDevices, QStringLiteral("12"));
        Type(ui->enterprise1, QStringLiteral("40"));
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 2.5);
        // 2.2 x 40 x 2.5 = 220 dishes an hour.
        QCOMPARE(dialog->GetGroup().UserBase, 220);
        ui->enterpriseTypeCmb->setCurrentText(QStringLiteral("Открытого типа или кафе"));
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 2.0);
        QCOMPARE(ui->enterprise2->text(), QStringLiteral("2"));
        // 2.2 x 40 x 2 = 176.
        QCOMPARE(dialog->GetGroup().UserBase, 176);
        // The kind it was given, picked again, brings back its own 2.5 (the
        // table's 1.5 is not put in its place).
        ui->enterpriseTypeCmb->setCurrentText(QStringLiteral("Ресторан"));
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 2.5);
        // A catering group picked from another category, which never had a
        // kind of enterprise, takes the list's first kind with its table's
        // default (an open cafe: 2), whatever the list's view was made to
        // show without the user.
        dialog->SetGroup(Group(DefaultCategoryName(), DefaultSubCategoryName()), SwimmingPoolRefill(), 1.0, false);
        QCOMPARE(ui->enterpriseTypeCmb->currentIndex(), -1);
        ui->enterpriseTypeCmb->blockSignals(true);
        ui->enterpriseTypeCmb->setCurrentText(QStringLiteral("Студенческая или заводская столовая"));
        ui->enterpriseTypeCmb->blockSignals(false);
        ui->categoryCmb->setCurrentText(QStringLiteral("Предприятия общественного питания"));
        QCOMPARE(dialog->GetGroup().TypeEnterprise, QStringLiteral("Открытого типа или кафе"));
        QCOMPARE(ui->enterpriseTypeCmb->currentText(), QStringLiteral("Открытого типа или кафе"));
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 2.0);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // A stored kind of enterprise the list lacks (or none) stays the group's,
    // listed «(нет в базе)» (none: no item current), its seatings as stored: 2.2 x 40 seats x 2.5 =
    // 220 dishes an hour; nothing of the list is put in its place.
    void cateringTypeMissingKeptAsStored_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not in the list") << QStringLiteral("Бистро") << QStringLiteral("Бистро (нет в базе)");
        QTest::newRow("empty") << QString() << QString();
    }
    void cateringTypeMissingKeptAsStored()
    {
        QFETCH(QString, type);
        QFETCH(QString, shown);
        auto dialog = Dialog();
        ConsumerParams stored = Group(QStringLiteral("Предприятия общественного питания"),
                                      QStringLiteral("Приготовление пищи, реализуемой в обеденном зале"));
        stored.TypeEnterprise = type;
        stored.QuantitySeats = 40;
        stored.QuantityPlantings = 2.5;
        stored.NumberDevice = 10;
        dialog->SetGroup(stored, SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        QCOMPARE(ui->enterpriseTypeCmb->currentText(), shown);
        QCOMPARE(ui->enterpriseTypeCmb->count(), type.isEmpty() ? 3 : 4);
        QCOMPARE(dialog->GetGroup().TypeEnterprise, type);
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 2.5);
        QCOMPARE(dialog->GetGroup().UserBase, 220);
        dialog->show();
        ui->okBtn->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetGroup().TypeEnterprise, type);
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 2.5);
        // Picked from the list: the kind and its seatings, 2.2 x 40 x 1.5 = 132.
        ui->enterpriseTypeCmb->setCurrentIndex(ui->enterpriseTypeCmb->findData(QStringLiteral("Ресторан")));
        QCOMPARE(dialog->GetGroup().TypeEnterprise, QStringLiteral("Ресторан"));
        QCOMPARE(dialog->GetGroup().QuantityPlantings, 1.5);
        QCOMPARE(dialog->GetGroup().UserBase, 132);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // Another category keeps what the user set that the new category lets
    // him set: a watering or a pool refill sets every count itself, a
    // catering group its consumers; back to an ordinary group, the counts,
    // consumers and period typed before come back (never 24 h in place of
    // 2.5 h without a word).
    void categorySwitchKeepsOwnCounts_data()
    {
        QTest::addColumn<QString>("through");
        QTest::newRow("watering") << "Поливка территории";
        QTest::newRow("pool") << "Бассейны плавательные";
        QTest::newRow("catering") << "Предприятия общественного питания";
    }

    void categorySwitchKeepsOwnCounts()
    {
        QFETCH(QString, through);
        auto dialog = Dialog();
        dialog->SetGroup(Group(DefaultCategoryName(), DefaultSubCategoryName()), SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        Type(ui->numDevices, QStringLiteral("7"));
        Type(ui->numDevicesWithoutGVS, QStringLiteral("2"));
        Type(ui->numConsumers, QStringLiteral("20"));
        Type(ui->shift, QStringLiteral("2.5"));
        ui->categoryCmb->setCurrentText(through);
        const bool catering = through == QStringLiteral("Предприятия общественного питания");
        if (catering)
        {
            // Devices and the period stay; consumers are the dishes.
            QCOMPARE(dialog->GetGroup().NumberDevice, 7);
            QCOMPARE(dialog->GetGroup().WithoutGVS, 2);
            QCOMPARE(dialog->GetGroup().Shift, 2.5);
            QCOMPARE(ui->shift->text(), QStringLiteral("2.5"));
            Type(ui->numDevices, QStringLiteral("9"));
        }
        else
        {
            QCOMPARE(dialog->GetGroup().Shift, 24.0);
        }
        ui->categoryCmb->setCurrentText(DefaultCategoryName());
        QCOMPARE(dialog->GetGroup().NumberDevice, catering ? 9 : 7);
        QCOMPARE(dialog->GetGroup().WithoutGVS, 2);
        QCOMPARE(dialog->GetGroup().UserBase, 20);
        QCOMPARE(dialog->GetGroup().Shift, 2.5);
        QCOMPARE(ui->numDevices->value(), catering ? 9 : 7);
        QCOMPARE(ui->numConsumers->value(), 20);
        QCOMPARE(ui->shift->text(), QStringLiteral("2.5"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // A count stored beyond its field's range (a group made elsewhere) is
    // shown whole and never cut to the bound without a word: Cancel leaves
    // the group as it was; OK says the value, the field named, and keeps
    // the dialog open with the field's box in the focus; a count typed there
    // by keys is taken and the group accepted with it.
    void storedCountBeyondRangeIsSaid()
    {
        auto dialog = Dialog();
        ConsumerParams stored = Group(DefaultCategoryName(), DefaultSubCategoryName());
        stored.NumberDevice = 2000000000;
        stored.UserBase = 250;
        stored.Shift = 8;
        dialog->SetGroup(stored, SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        QCOMPARE(ui->numDevices->text(), QStringLiteral("2000000000"));
        QCOMPARE(dialog->GetGroup().NumberDevice, 2000000000);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));

        const QString said = Named("Число приборов в группе N, шт",
                                   QStringLiteral("Значение 2000000000 вне допустимых пределов: от 0 до 1000000."));
        QuorelTest::ExpectMessageBox(said);
        QTest::mouseClick(ui->okBtn, Qt::LeftButton);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, Shown(0));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->GetGroup().NumberDevice, 2000000000);
        QCOMPARE(ui->numDevices->text(), QStringLiteral("2000000000"));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTRY_VERIFY(ui->numDevices->hasFocus());

        // 120 typed by keys over it and left by Tab: taken.
        ui->numDevices->selectAll();
        QTest::keyClicks(ui->numDevices, QStringLiteral("120"));
        QTest::keyClick(ui->numDevices, Qt::Key_Tab);
        if (ui->numDevices->hasFocus())
            QuorelTest::LeaveField(ui->numDevices);
        QCOMPARE(dialog->GetGroup().NumberDevice, 120);
        QCOMPARE(ui->numDevices->maximum(), MaxGroupCount);
        QTest::mouseClick(ui->okBtn, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetGroup().NumberDevice, 120);
        QCOMPARE(dialog->GetGroup().UserBase, 250);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
    }

    // Cancel after a count stored beyond its range was shown: the group the
    // section holds is left whole, nothing is said.
    void storedCountBeyondRangeKeptOnCancel()
    {
        auto dialog = Dialog();
        ConsumerParams stored(1);
        stored.UserBase = 2000000000;
        stored.QuantityTap = 2000000000;
        dialog->SetGroup(stored, SwimmingPoolRefill(), 1.0, false);
        QCOMPARE(dialog->Form()->numConsumers->text(), QStringLiteral("2000000000"));
        QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [&](QDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(dialog->GetGroup().UserBase, 2000000000);
        QCOMPARE(dialog->GetGroup().QuantityTap, 2000000000);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QString()});
    }

    // A norm the consumer database holds as no number is said when the
    // consumer is picked by keys, the consumer and the column named and the
    // text quoted, under the module's title, and taken as none (never 0
    // without a word); the other norms are the database's, and a count
    // typed afterwards does not say it again.
    void normThatIsNoNumberIsSaid()
    {
        std::vector<CConsumerCategory>& categories = m_holder->GetConsumerDatabase()->GetCategories();
        const std::vector<CConsumerCategory> kept = categories;
        CConsumerCategory spoilt(QStringLiteral("Яслями испорченная"));
        spoilt.AddSubCategory(Consumer(QStringLiteral("с нормой-текстом"), QStringLiteral("1 житель"),
                                       {"250", "abc", "300", "120", "15.6", "10", "0.3", "300", "0.2", "200", "0.2",
                                        "200", "1.6"}));
        categories.push_back(spoilt);
        auto dialog = Dialog();
        dialog->SetGroup(Group(DefaultCategoryName(), DefaultSubCategoryName()), SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());

        const QString fault = QStringLiteral("\"с нормой-текстом\", столбец ExpenseHour: \"abc\" - не число");
        QuorelTest::ExpectMessageBox(fault);
        ui->categoryCmb->setFocus();
        QTest::keyClick(ui->categoryCmb, Qt::Key_End);
        QCOMPARE(ui->categoryCmb->currentText(), QStringLiteral("Яслями испорченная"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY(QUOREL_ANSWERED_TEXT(0).contains(fault));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, Shown(0));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Warning));
        const ConsumerParams& group = dialog->GetGroup();
        QCOMPARE(group.SubCategoryName, QStringLiteral("с нормой-текстом"));
        QCOMPARE(group.qumtot, 250.0);
        QCOMPARE(group.qumh, 0.0);
        QCOMPARE(group.qutot, 300.0);
        QCOMPARE(group.qs, 1.6);

        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        Type(ui->numDevices, QStringLiteral("10"));
        QCOMPARE(dialog->GetGroup().NumberDevice, 10);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        dialog->hide();
        categories = kept;
    }

    // Another category keeps the sub-category only where it has one of the
    // same name; a category the database lost stays the group's, with its
    // sub-category and norms, listed «(нет в базе)» and said (message 24).
    void categoryChanges()
    {
        auto dialog = Dialog();
        ConsumerParams g = Group(DefaultCategoryName(), QStringLiteral("с водопроводом и канализацией без ванн"));
        dialog->SetGroup(g, SwimmingPoolRefill(), 1.0, false);
        Ui_ES_CGroupDialog* ui = dialog->Form();
        ui->categoryCmb->setCurrentText(QStringLiteral("Общежития"));
        QCOMPARE(ui->subCategoryCmb->currentText(), QStringLiteral("с водопроводом и канализацией без ванн"));
        QCOMPARE(dialog->GetGroup().qutot, 60.0);
        ui->categoryCmb->setCurrentText(QStringLiteral("Предприятия общественного питания"));
        QCOMPARE(dialog->GetGroup().SubCategoryName,
                 QStringLiteral("Приготовление пищи, реализуемой в обеденном зале"));
        QVERIFY(ui->groupBox_3->isEnabled());

        ConsumerParams lost = Group(QStringLiteral("Снесённая категория"), QStringLiteral("нет"));
        lost.qutot = 300;
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось найти группу потребителей Снесённая категория!"));
        dialog->SetGroup(lost, SwimmingPoolRefill(), 1.0, false);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Не удалось найти группу потребителей Снесённая категория!"));
        QCOMPARE(ui->categoryCmb->currentText(), QStringLiteral("Снесённая категория (нет в базе)"));
        QCOMPARE(dialog->GetGroup().CategoryName, QStringLiteral("Снесённая категория"));
        QCOMPARE(dialog->GetGroup().SubCategoryName, QStringLiteral("нет"));
        QCOMPARE(dialog->GetGroup().qutot, 300.0);
        QCOMPARE(ui->lineEdit_1->text(), QStringLiteral("300"));
        // A new group (added) starts at the list's entries, without a word:
        // the names it was made with are no choice of the user's.
        QuorelTest::ClearAnswers();
        dialog->SetGroup(lost, SwimmingPoolRefill(), 1.0, false, true);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog->GetGroup().CategoryName, ui->categoryCmb->itemData(0).toString());
        QCOMPARE(ui->categoryCmb->currentIndex(), 0);
        QVERIFY(!ui->categoryCmb->currentText().contains(QStringLiteral("(нет в базе)")));
        QCOMPARE(dialog->GetGroup().SubCategoryName, ui->subCategoryCmb->itemData(0).toString());
    }

    // No consumer database: message 24 naming the group's category, which
    // the group keeps; the norm fields show the record's earlier norms.
    void emptyDatabase()
    {
        CGroupDialog dialog(nullptr, &m_messages, WateringNorms(), CateringSeatings());
        ConsumerParams g(1);
        g.qutot = 300;
        const QString said = QStringLiteral("Не удалось найти группу потребителей %1!").arg(g.CategoryName);
        QuorelTest::ExpectMessageBox(said);
        dialog.SetGroup(g, SwimmingPoolRefill(), 1.0, false);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(dialog.GetGroup().CategoryName, g.CategoryName);
        QCOMPARE(dialog.Form()->lineEdit_1->text(), QStringLiteral("300"));
    }

    void kinds()
    {
        QVERIFY(IsWatering(Group(QStringLiteral("ПОЛИВКА ТЕРРИТОРИИ"), QString())));
        QVERIFY(IsPoolRefill(Group(QStringLiteral("Бассейны плавательные"), QStringLiteral("пополнение бассейна"))));
        QVERIFY(!IsPoolRefill(Group(QStringLiteral("Бассейны плавательные"), QStringLiteral("Душевые"))));
        QVERIFY(IsCatering(Group(QStringLiteral("Предприятия общественного питания"), QString())));
        QVERIFY(!IsCatering(Group(DefaultCategoryName(), QString())));
    }
};

QTEST_MAIN(TestWaterSnipGroupDialog)
#include "tst_waterexpencesnip_groupdialog.moc"
