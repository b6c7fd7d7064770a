// The page, the branch dialog with its device table and cell widgets, and
// the flow-in coefficient, start temperature, pipe section, pipe run list
// and pipe heat-flux dialogs, driven headless on the shipped reference data.

#include "FieldKeys.h"
#include "CBranchHeatingDialog.h"
#include "CellEditing.h"
#include "CGroupSectionsDialog.h"
#include "CHeatFluxDialog.h"
#include "CKLeakingDialog.h"
#include "CPatternDialog.h"
#include "CQuorelHeatingDevices.h"
#include "CSectionHeatingDialog.h"
#include "CTab_01.h"
#include "CommonDatabaseSet.h"
#include "ConnectionNodesDatabase.h"
#include "CoolantDatabase.h"
#include "HD_Calculation.h"
#include "FieldRange.h"
#include "FieldValue.h"
#include "HD_CellWidgets.h"
#include "HD_Message.h"
#include "ExampleValues.h"
#include "HD_Xml.h"
#include "HeatingDevicesTestData.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "PipeDatabase.h"
#include "ProjectFileText.h"
#include "RadiatorValvesDatabase.h"
#include "ReferenceCombo.h"
#include "TextFit.h"
#include "UserNumber.h"
#include "ui_CGroupSectionsDialog.h"
#include "ui_CHeatFluxDialog.h"
#include "ui_DH_CBranchHeatingDialog.h"
#include "ui_DH_CKLeakingDialog.h"
#include "ui_DH_CSectionHeatingDialog.h"
#include "ui_DH_CTab01.h"
#include "ui_DH_PatternDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace QuorelHeatingDevices;

namespace
{

const QString kNodeFlowThrough = QStringLiteral("Проточный узел однотрубного вертикального стояка (образец)");
const QString kNodeScheme17 = QStringLiteral("Узел с замыкающим участком, расчетная схема 17 (образец)");
const QString kClosingQuestion = QStringLiteral("Изменения ветки не сохранены. Закрыть окно и отказаться от них?");
const QString kRoomTemperature1000 = QStringLiteral("«Расчетная температура воздуха в помещении, °С» (прибор № 2):\n"
                                                    "Значение 1000 вне допустимых пределов: от -100 до 200.");
const QString kStart1000 = QStringLiteral("«Температура в начале ветки, °С»:\n"
                                          "Значение 1000 вне допустимых пределов: от -100 до 200.");

QString Label(CBranchHeatingDialog* dialog, int row, int column)
{
    QLabel* label = dialog->CellLabel(row, column);
    return label ? label->text() : QString();
}

// Opens a dialog as a window of the test's (with no event loop of its own),
// presses one of its buttons and gives the result the dialog was closed
// with, -1 when it stayed open (and is closed then).
int OpenAndPress(QDialog* dialog, QAbstractButton* button)
{
    dialog->open();
    button->click();
    if (!dialog->isVisible())
        return dialog->result();
    dialog->done(QDialog::Rejected);
    return -1;
}

// Closes a dialog a test opened, when it is still open, as the test ends.
struct CCloseAtEnd
{
    QDialog* dialog;
    ~CCloseAtEnd()
    {
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
};

// Opens a dialog as "Добавить ветку" opens it, without an event loop of its
// own, and waits until it is the active window.
bool OpenActive(QDialog* dialog)
{
    dialog->open();
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog);
}

QString Item(CBranchHeatingDialog* dialog, int row, int column)
{
    QTableWidgetItem* item = dialog->Form()->tableWidget->item(row, column);
    return item ? item->text() : QString();
}

void Type(CBranchHeatingDialog* dialog, int row, int column, const QString& text)
{
    dialog->Form()->tableWidget->item(row, column)->setText(text);
}

// Types a text into a field as a user does, over what it shows, and ends
// the edit as leaving the field does (Tab where the field has the focus).
void TypeInField(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    // A letter beyond ASCII is a key event with its text.
    for (const QChar c : text)
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QuorelTest::LeaveField(edit);
}

// The editor open in a cell of the table, if any.
QLineEdit* OpenEditor(QTableWidget* table)
{
    for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>())
        if (!edit->isHidden())
            return edit;
    return nullptr;
}

// Types a text into a cell of the device table as a user does: the cell's
// editor opened, the text typed over what it shows, Tab to leave it; false
// when the cell's own editor did not open. The window a box has just given
// back its focus to is waited for, and the editor Tab left open on the next
// cell is closed first (Escape: its cell keeps its text), so that the text
// reaches the cell meant however late the window gets its focus back.
bool TypeInCell(QTableWidget* table, int row, int column, const QString& text)
{
    QWidget* window = table->window();
    if (window->isVisible() && !window->isActiveWindow())
    {
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(window)); // the cell is checked below
    }
    // The cell is scrolled into view first (Tab on the cell before scrolls
    // the table on), so its editor opens over it; a focus change still
    // queued (the window taking the focus back from a box) can close the
    // editor just opened: the cell is opened again.
    QTableWidgetItem* item = table->item(row, column);
    QLineEdit* editor = nullptr;
    for (int attempt = 0; attempt < 5 && !editor; ++attempt)
    {
        if (attempt > 0)
            QTest::qWait(50);
        if (QLineEdit* left = OpenEditor(table))
        {
            QTest::keyClick(left, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        table->setCurrentCell(row, column);
        table->scrollToItem(item);
        QCoreApplication::processEvents();
        table->editItem(item);
        QCoreApplication::processEvents();
        editor = OpenEditor(table);
        if (editor && !table->visualItemRect(item).contains(editor->geometry().center()))
            editor = nullptr;
    }
    if (!editor)
        return false;
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents(); // the delegate commits queued
    return true;
}

// A two-pipe vertical branch of devices numbered 1 to count, each fed at
// 90 °C in a room of 20 °C with the given load, W.
CBranchData TwoPipeBranch(const QString& name, int count, double load)
{
    CBranchData branch(name);
    branch.branchTypeIdx = BranchTwoPipeVertical;
    branch.branchTypeName = BranchTypeName(BranchTwoPipeVertical);
    for (int number = 1; number <= count; ++number)
    {
        CDeviceData device(number);
        device.common.t1_prib = 90.0;
        device.common.t_pom = 20.0;
        device.common.moshprib = load;
        branch.devices.push_back(device);
    }
    return branch;
}

// Every text a user reads on a form: labels, buttons, group titles, combo
// items, table headers and items, and the window title.
// Picks by the keyboard the item whose text is text.
void PickByKeys(QComboBox* combo, const QString& text)
{
    combo->setFocus();
    const int target = combo->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    while (combo->currentIndex() != target)
    {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < target ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(combo->currentIndex() != before);
    }
}

QStringList FormTexts(QWidget* form)
{
    QStringList texts{form->windowTitle()};
    for (const QLabel* label : form->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : form->findChildren<QGroupBox*>())
        texts << box->title();
    for (const QComboBox* combo : form->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    for (const QTableWidget* table : form->findChildren<QTableWidget*>())
    {
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem* item = table->horizontalHeaderItem(column))
                texts << item->text();
        for (int row = 0; row < table->rowCount(); ++row)
        {
            if (const QTableWidgetItem* item = table->verticalHeaderItem(row))
                texts << item->text();
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* item = table->item(row, column))
                    texts << item->text();
        }
    }
    return texts;
}

// The manual's example project as a document.
bool ManualExample(QDomDocument& document)
{
    QFile file(qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatingdevices.xml"));
    return file.open(QIODevice::ReadOnly) && document.setContent(QuorelAuxiliary::FromProjectFileBytes(file.readAll()));
}

} // namespace

// The widest text each range-bound number field of a window may show: its
// bounds with two decimals, or its text when that is wider. Bounds beyond a
// million stand for "no bound".
QHash<const QLineEdit*, QString> RangeSamples(QWidget* top)
{
    QHash<const QLineEdit*, QString> samples;
    for (QLineEdit* edit : top->findChildren<QLineEdit*>())
    {
        bool bound = false;
        const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
        if (!bound)
            continue;
        QString widest = edit->text();
        for (double value : {range.minimum, range.maximum})
        {
            const QString text = QString::number(value, 'f', 2);
            if (std::abs(value) <= 1e6 && edit->fontMetrics().horizontalAdvance(text) > edit->fontMetrics().horizontalAdvance(widest))
                widest = text;
        }
        samples.insert(edit, widest);
    }
    return samples;
}

// One module laid out on the shipped reference database for every test
// function, without the report manager (its box forgotten), reset before
// each.
class TestHeatingDevicesDialogs : public QuorelTest::CModuleFixture<CQuorelHeatingDevices>
{
    Q_OBJECT

public:
    TestHeatingDevicesDialogs()
        : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten, QuorelTest::LayoutDatabase::Program)
    {
    }

private:

    CTab_01* Page() const { return m_module->GetPage(); }
    CBranchHeatingDialog* Branch() const { return Page()->BranchDialog(); }

    // A dialog inside the branch's, filled for a new record: 0 the flow-in
    // coefficient (of a node that takes one), 1 a pipe run, 2 the start
    // temperature, 3 a section; its number field, its OK (the section's
    // calculate button: OK calculates first) and its Cancel.
    struct CInnerDialog
    {
        QuorelModuleSkeleton::CRecordDialog* dialog = nullptr;
        QLineEdit* field = nullptr;
        QAbstractButton* ok = nullptr;
        QAbstractButton* cancel = nullptr;
    };
    CInnerDialog InnerDialog(int which) const
    {
        if (which == 0)
        {
            CKLeakingDialog* d = Branch()->KLeakingDialog();
            d->SetData(3, 3, CKLeakingData());
            d->Form()->widgetConnectionNode->setCurrentText(kNodeScheme17);
            return {d, d->Form()->widgetLeaking, d->Form()->okButton, d->Form()->cancelButton};
        }
        if (which == 1)
        {
            CHeatFluxDialog* d = Branch()->PatternDialog()->HeatFluxDialog();
            d->SetData(90.0, 20.0, 0.9, CHeatFluxData());
            return {d, d->Form()->widgetLenHorz, d->Form()->okButton, d->Form()->cancelButton};
        }
        if (which == 2)
        {
            CGroupSectionsDialog* d = Branch()->GroupSectionsDialog();
            d->SetData({}, 70.0);
            return {d, d->Form()->widgetInputTemp, d->Form()->okButton, d->Form()->cancelButton};
        }
        CSectionHeatingDialog* d = Branch()->GroupSectionsDialog()->SectionDialog();
        d->SetData(CSectionData(1));
        return {d, d->Form()->widgetLenHorz, d->Form()->calcButton, d->Form()->cancelButton};
    }

    // The input (or output) valves of the reference database as the dialog
    // lists them.
    QStringList InputValves(const QString& side = QStringLiteral("вход")) const
    {
        QStringList texts;
        for (const auto& group : m_holder->GetRadiatorValvesDatabase()->GetGroups())
            for (const auto& valve : group.valves)
                if (valve.setupType.toLower().contains(side))
                    texts << valve.vendor + QStringLiteral(": ") + valve.model + QStringLiteral("; ") + valve.description;
        return texts;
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

    // The dialog reads the scheme pictures beside the executable: put the
    // ones drawn into the application directory there and show every type.
    void schemePictureOfEveryType()
    {
        const QString target = QuorelTest::TestModules() + QStringLiteral("/QuorelHeatingDevices/");
        const QStringList pictures{QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png"),
                                   QStringLiteral("4.png")};
        QVERIFY(QuorelTest::PlacePluginFiles(QStringLiteral("QuorelHeatingDevices"), pictures));

        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(CBranchData(QStringLiteral("Ветка 1")));
        QList<QImage> shown;
        for (int index = 0; index < 4; ++index)
        {
            dialog->Form()->widgetTypVet->setCurrentIndex(index);
            QCOMPARE(dialog->GetBranch().branchTypeIdx, index + 1);
            const QPixmap pixmap = dialog->Form()->labelTypeVet->pixmap(Qt::ReturnByValue);
            QVERIFY(!pixmap.isNull());
            QCOMPARE(pixmap.size(), QSize(280, 150));
            const QImage image = pixmap.toImage();
            QVERIFY(!image.allGray()); // coloured pipes drawn, not a blank sheet
            for (const QImage& other : shown)
                QVERIFY(image != other);
            shown << image;
        }
        for (const QString& picture : pictures)
            QFile::remove(target + picture);
    }

    // A cell's combo says the name its item holds, never the text it shows:
    // a stored name the database lacks shows marked, an item holding no name
    // (a number under Qt::UserRole, as the coolant direction's) names none.
    void cellWidgetsReEmitWithTheirIndex()
    {
        QWidget parent;
        ComboBoxSelf combo(3, &parent);
        AddNamedItem(&combo, QStringLiteral("а"));
        combo.addItem(QStringLiteral("б (нет в базе)"));
        combo.setItemData(1, QStringLiteral("б"), EntryNameRole);
        combo.addItem(QStringLiteral("Снизу-вверх"), 2);
        QSignalSpy comboSpy(&combo, &ComboBoxSelf::dataChanged);
        combo.setCurrentIndex(1);
        QCOMPARE(comboSpy.size(), 1);
        QCOMPARE(comboSpy.at(0).at(0).toString(), QStringLiteral("б"));
        QCOMPARE(comboSpy.at(0).at(1).toInt(), 3);
        QCOMPARE(FindNamedItem(&combo, QStringLiteral("б")), 1);
        QCOMPARE(FindNamedItem(&combo, QStringLiteral("б (нет в базе)")), -1);
        combo.setCurrentIndex(2);
        QCOMPARE(comboSpy.size(), 2);
        QCOMPARE(comboSpy.at(1).at(0).toString(), QString());
        QCOMPARE(combo.EntryName(2), QString());
        QCOMPARE(combo.EntryName(-1), QString());
        combo.blockSignals(true);
        combo.setCurrentIndex(0);
        QCOMPARE(comboSpy.size(), 2);

        CheckBoxSelf check(0, &parent);
        QSignalSpy checkSpy(&check, &CheckBoxSelf::dataChanged);
        check.setChecked(true);
        check.click();
        QCOMPARE(checkSpy.size(), 2);
        QCOMPARE(checkSpy.at(0).at(0).toBool(), true);
        QCOMPARE(checkSpy.at(1).at(0).toBool(), false);
        QCOMPARE(checkSpy.at(1).at(1).toInt(), 0);

        PushButtonSelf button(9, &parent);
        QSignalSpy buttonSpy(&button, &PushButtonSelf::tableCellClicked);
        button.click();
        QCOMPARE(buttonSpy.size(), 1);
        QCOMPARE(buttonSpy.at(0).at(0).toInt(), 9);
    }

    void pageCoolantAndTemperatures()
    {
        Ui_DH_CTab01* form = Page()->Form();
        QCOMPARE(form->lineEditTemp1->text(), QStringLiteral("90"));
        QCOMPARE(form->coolantTypeCmb->currentText(), QStringLiteral("Вода"));
        // «Этиленгликоль 10%» (group 2) at 90/70 °C: the base's row of the
        // mean design temperature 80 °C, c 4107.1 and ρ 983.55.
        form->coolantTypeCmb->setCurrentText(QStringLiteral("Этиленгликоль 10%"));
        QCOMPARE(m_module->GetData().coolantTypeId, 2);
        QVERIFY(qAbs(m_module->GetData().c - 4107.1) < 1e-9);
        QVERIFY(qAbs(m_module->GetData().ro - 983.55) < 1e-9);

        // A decimal comma is a number, taken when the edit ends; text that
        // is none is said naming the field and the value in force comes back.
        Page()->show();
        const auto hide = qScopeGuard([this] { Page()->hide(); });
        Page()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Page()));
        TypeInField(form->lineEditTemp1, QStringLiteral("95,5"));
        QCOMPARE(m_module->GetData().coolantTempOut, 95.5);
        const QString refusal = QStringLiteral("«Расчетная температура теплоносителя на выходе из ТП, °С»:\n"
                                               "Значение \"9x\" не является числом!");
        QuorelTest::ExpectMessageBox(refusal);
        TypeInField(form->lineEditTemp1, QStringLiteral("9x"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(m_module->GetData().coolantTempOut, 95.5);
        // Enter in the field presses no button of the page.
        QVERIFY(!form->m_pAddBranchBtn->autoDefault());
        QCOMPARE(form->lineEditTemp1->text(), QStringLiteral("95.5"));

        // A temperature taken recalculates every branch.
        CHeatingDevicesData data = m_module->GetData();
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device(1);
        device.common.deviceGroupId = 3;
        device.common.t1_prib = 90;
        device.common.t_pom = 20;
        device.common.moshprib = 1500;
        branch.devices = {device};
        data.branches = {branch};
        Page()->SetData(data);
        TypeInField(form->lineEditTemp2, QStringLiteral("60"));
        // The mean design temperature (95.5 + 60)/2 = 77.75 °C, between the
        // base's rows of 77 and 78 °C (c 4103.4 and 4104.6):
        // c = 4103.4 + 0.75·1.2 = 4104.3; rasprib = 1500/((90 − 60)·4104.3).
        QVERIFY(qAbs(m_module->GetData().c - 4104.3) < 1e-9);
        QVERIFY(qAbs(m_module->GetData().branches[0].devices[0].common.rasprib - 1500.0 / (30.0 * 4104.3)) < 1e-12);
    }

    void pagePipeHeatSwitchAndBranches()
    {
        Ui_DH_CTab01* form = Page()->Form();
        form->checkBoxAccount->click();
        QVERIFY(m_module->GetData().heatFluxConsider);
        QuorelTest::ExpectMessageBox(QStringLiteral("Тепловой поток от труб по всем приборам будет сброшен в 0. "
                                                    "Продолжить?"), QMessageBox::No);
        form->checkBoxAccount->click();
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Тепловой поток от труб по всем приборам будет сброшен в 0. Продолжить?")});
        QVERIFY(form->checkBoxAccount->isChecked());
        QVERIFY(m_module->GetData().heatFluxConsider);

        CHeatingDevicesData data = m_module->GetData();
        data.branches = {CBranchData(QStringLiteral("Ветка 1")), CBranchData(QStringLiteral("Ветка 3"))};
        Page()->SetData(data);
        Page()->UpdateView();
        QTableWidget* table = form->m_pBranchesTable;
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->background().color(), QColor(255, 255, 222));
        QCOMPARE(table->item(1, 0)->background().color(), QColor(255, 255, 191));
        QCOMPARE(table->horizontalHeaderItem(2)->text().simplified(), QStringLiteral("Тепловая нагрузка на ветку, Вт"));

        // Delete without a selected row: nothing; answered No: kept; Yes: gone.
        table->setCurrentCell(-1, -1);
        form->m_pDelBranchBtn->click();
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(2));
        table->setCurrentCell(0, 0);
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(7), QMessageBox::No);
        form->m_pDelBranchBtn->click();
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(2));
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(7), QMessageBox::Yes);
        form->m_pDelBranchBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Подтверждаете удаление прибора?"));
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(1));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Ветка 3"));
        QCOMPARE(table->item(0, 0)->background().color(), QColor(255, 255, 222));

        // Adding proposes the free name; cancelling adds nothing.
        QString proposed;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&proposed](CBranchHeatingDialog* dialog) {
            proposed = dialog->findChild<QLineEdit*>(QStringLiteral("widgetVetkaId"))->text();
            QuorelTest::RejectDiscarding(dialog);
        });
        form->m_pAddBranchBtn->click();
        QCOMPARE(proposed, QStringLiteral("Ветка 1"));
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(1));
        // Accepted once every device has its room temperature and load:
        // appended as the dialog left it.
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([](CBranchHeatingDialog* dialog) {
            TypeInField(dialog->findChild<QLineEdit*>(QStringLiteral("widgetKolPrib")), QStringLiteral("2"));
            QuorelTest::ExpectMessageBox(QStringLiteral("Не заполнена строка расчетной температуры воздуха в "
                                                        "помещении (прибор № 2)!"));
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            auto* devices = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
            for (int column = 0; column < 2; ++column)
            {
                devices->item(CBranchHeatingDialog::RowRoomTemp, column)->setText(QStringLiteral("20"));
                devices->item(CBranchHeatingDialog::RowLoad, column)->setText(QStringLiteral("500"));
            }
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        form->m_pAddBranchBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Не заполнена строка расчетной температуры воздуха в помещении (прибор № 2)!"));
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(2));
        QCOMPARE(m_module->GetData().branches[1].devices.size(), std::size_t(2));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("2"));
    }

    void deviceCountAndCascade()
    {
        CBranchHeatingDialog* dialog = Branch();
        Ui_DH_CBranchHeatingDialog* form = dialog->Form();
        dialog->SetBranch(CBranchData(QStringLiteral("Ветка 1")));
        QCOMPARE(form->widgetTypVet->currentText(), QStringLiteral("Однотрубная вертикальная"));
        TypeInField(form->widgetKolPrib, QStringLiteral("3"));
        QCOMPARE(form->tableWidget->columnCount(), 3);
        QCOMPARE(dialog->GetBranch().devices.size(), std::size_t(3));
        QCOMPARE(dialog->GetBranch().branchNumDevices, 3);
        // The default device comes from the database: bimetal 500/80, group 3, 180 W, n 0.3.
        const CDeviceCommonData& d = dialog->GetBranch().devices[2].common;
        QCOMPARE(d.nomprib, 3);
        QCOMPARE(d.deviceType, QStringLiteral("Биметаллические секционные радиаторы"));
        QCOMPARE(d.deviceModel, QStringLiteral("Образец биметаллический"));
        QCOMPARE(d.deviceMarka, QStringLiteral("500/80"));
        QCOMPARE(d.deviceGroupId, 3);
        QCOMPARE(d.qr70, 180.0);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowQr70, 2), QStringLiteral("180")); // no tail of zeros
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowNr, 2), QStringLiteral("0.3"));
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowNumber, 2), QStringLiteral("3"));
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowKPipe, 0), QStringLiteral("0.9"));
        // One-pipe: no inlet button.
        QVERIFY(dialog->CellButton(CBranchHeatingDialog::RowInletTemp, 0)->isHidden());
        QVERIFY(!dialog->CellButton(CBranchHeatingDialog::RowLeaking, 0)->isHidden());

        // Choosing the second size of the model takes its catalogue values (135 W).
        dialog->CellCombo(CBranchHeatingDialog::RowMarka, 1)->setCurrentText(QStringLiteral("350/80"));
        QCOMPARE(dialog->GetBranch().devices[1].common.qr70, 135.0);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowQr70, 1), QStringLiteral("135"));
        // Another type: its first model and size.
        dialog->CellCombo(CBranchHeatingDialog::RowType, 1)->setCurrentText(QStringLiteral("Конвекторы"));
        QCOMPARE(dialog->GetBranch().devices[1].common.deviceGroupId, 5);
        QCOMPARE(dialog->GetBranch().devices[1].common.qr70, 1200.0);
        dialog->CellCombo(CBranchHeatingDialog::RowDirection, 1)->setCurrentIndex(2);
        QCOMPARE(dialog->GetBranch().devices[1].common.direction, 3);

        // A smaller count answered No keeps everything.
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(9), QMessageBox::No);
        TypeInField(form->widgetKolPrib, QStringLiteral("2"));
        QCOMPARE(form->widgetKolPrib->text(), QStringLiteral("3"));
        QCOMPARE(form->tableWidget->columnCount(), 3);
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(9), QMessageBox::Yes);
        TypeInField(form->widgetKolPrib, QStringLiteral("2"));
        QCOMPARE(form->tableWidget->columnCount(), 2);
        QCOMPARE(dialog->GetBranch().devices.size(), std::size_t(2));

        // Counts outside 0 to 100, fractions, text that is no number and an
        // emptied field are refused naming the field.
        const QString count = QStringLiteral("«Количество нагревательных приборов в ветке, шт»:\n");
        const QString outOfRange = count + QStringLiteral("Значение %1 вне допустимых пределов: от 0 до 100.");
        const QList<QPair<QString, QString>> refused = {
            {QStringLiteral("101"), outOfRange.arg(QStringLiteral("101"))},
            {QStringLiteral("100000"), outOfRange.arg(QStringLiteral("100000"))},
            {QStringLiteral("-1"), outOfRange.arg(QStringLiteral("-1"))},
            {QStringLiteral("2.5"), count + QStringLiteral("Значение \"2.5\" не является целым числом!")},
            {QString(), count + QStringLiteral("Значение не задано.")},
            {QStringLiteral("два"), count + QStringLiteral("Значение \"два\" не является числом!")}};
        for (const auto& typed : refused)
        {
            QuorelTest::ExpectMessageBox(typed.second);
            TypeInField(form->widgetKolPrib, typed.first);
            QCOMPARE(QuorelTest::PendingAnswers(), 0);
            QCOMPARE(QUOREL_ANSWERED_TEXT(-1), typed.second);
            QCOMPARE(form->widgetKolPrib->text(), QStringLiteral("2"));
            QCOMPARE(form->tableWidget->columnCount(), 2);
        }

        // 0 asks first.
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(9), QMessageBox::Yes);
        TypeInField(form->widgetKolPrib, QStringLiteral("0"));
        QCOMPARE(form->tableWidget->columnCount(), 0);
        QVERIFY(dialog->GetBranch().devices.empty());
    }

    // The supply and return temperatures of the page typed by keys: a
    // refused text ("2005" past 200 °C, whose prefix "200" is a valid
    // temperature the page followed while it was typed) brings the field,
    // the record and the branches back to the value in force.
    void pageTemperatureRefusalKeepsTheValueInForce_data()
    {
        QTest::addColumn<bool>("supply");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each refusal names its field and quotes what was typed (an
        // emptied field says it was given nothing).
        const QString supply = QStringLiteral("«Расчетная температура теплоносителя на выходе из ТП, °С»:\n");
        const QString ret = QStringLiteral("«Расчетная температура теплоносителя, возвращаемого в ТП, °С»:\n");
        const QString range = QStringLiteral("Значение %1 вне допустимых пределов: от -100 до 200.");
        QTest::newRow("supply 2005") << true << "2005" << supply + range.arg(QStringLiteral("2005"));
        QTest::newRow("return 2005") << false << "2005" << ret + range.arg(QStringLiteral("2005"));
        QTest::newRow("supply abc") << true << "abc" << supply + "Значение \"abc\" не является числом!";
        QTest::newRow("return 1e308") << false << "1e308" << ret + range.arg(QStringLiteral("1e308"));
        QTest::newRow("supply emptied") << true << "" << supply + "Значение не задано.";
        QTest::newRow("return emptied") << false << "" << ret + "Значение не задано.";
    }

    void pageTemperatureRefusalKeepsTheValueInForce()
    {
        QFETCH(bool, supply);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CHeatingDevicesData data = m_module->GetData();
        data.branches = {TwoPipeBranch(QStringLiteral("Ветка 1"), 1, 1500.0)};
        data.branches[0].devices[0].common.deviceGroupId = 3;
        Page()->SetData(data);
        Page()->UpdateView();
        Page()->show();
        const auto hide = qScopeGuard([this] { Page()->hide(); });
        Page()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Page()));
        QLineEdit* field = supply ? Page()->Form()->lineEditTemp1 : Page()->Form()->lineEditTemp2;
        auto inForce = [this, supply] {
            return supply ? m_module->GetData().coolantTempOut : m_module->GetData().coolantTempIn;
        };
        QuorelTest::ClearAnswers();
        TypeInField(field, supply ? QStringLiteral("95") : QStringLiteral("65"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        const double typedValue = supply ? 95.0 : 65.0;
        QCOMPARE(inForce(), typedValue);
        const double flow = m_module->GetData().branches[0].devices[0].common.rasprib;

        QuorelTest::ExpectMessageBox(message);
        TypeInField(field, typed);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(field->text(), supply ? QStringLiteral("95") : QStringLiteral("65"));
        QCOMPARE(inForce(), typedValue);
        QCOMPARE(m_module->GetData().branches[0].devices[0].common.rasprib, flow);
    }

    // The count of devices is taken when its edit ends: "12" typed over 2
    // devices asks nothing after the "1" and gives 12 devices; "abc" is
    // refused as typed and the count in force stays.
    void deviceCountTakenWhenTheEditEnds()
    {
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(TwoPipeBranch(QStringLiteral("Ветка 1"), 2, 500.0));
        dialog->show();
        const auto hide = qScopeGuard([dialog] { dialog->hide(); });
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QLineEdit* count = dialog->Form()->widgetKolPrib;
        QuorelTest::ClearAnswers();
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("1"));
        QCOMPARE(dialog->GetBranch().devices.size(), std::size_t(2)); // nothing asked, nothing taken yet
        QTest::keyClicks(count, QStringLiteral("2"));
        QTest::keyClick(count, Qt::Key_Tab);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog->GetBranch().devices.size(), std::size_t(12));
        QCOMPARE(dialog->Form()->tableWidget->columnCount(), 12);
        QCOMPARE(dialog->GetBranch().devices[0].common.moshprib, 500.0); // the first devices kept

        const QString refusal = QStringLiteral("«Количество нагревательных приборов в ветке, шт»:\n"
                                               "Значение \"abc\" не является числом!");
        QuorelTest::ExpectMessageBox(refusal);
        TypeInField(count, QStringLiteral("abc"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(count->text(), QStringLiteral("12"));
        QCOMPARE(dialog->GetBranch().devices.size(), std::size_t(12));

        // A smaller count asks once, when the edit ends.
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(9), QMessageBox::Yes);
        TypeInField(count, QStringLiteral("3"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), m_module->GetMessage()->GetText(9));
        QCOMPARE(dialog->GetBranch().devices.size(), std::size_t(3));
    }

    // The start temperature dialog opened on a stored temperature and
    // accepted untouched gives it back with every digit, typed (its field
    // shows them all) or calculated from sections (shown as results are,
    // at most three decimals).
    void startTemperatureAcceptedUntouchedKeepsItsDigits_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::newRow("typed") << false;
        QTest::newRow("calculated from sections") << true;
    }

    void startTemperatureAcceptedUntouchedKeepsItsDigits()
    {
        QFETCH(bool, calculated);
        CGroupSectionsDialog* dialog = Branch()->GroupSectionsDialog();
        std::vector<CSectionData> sections;
        if (calculated)
        {
            sections = {CSectionData(1)};
            sections[0].tempBeg = 95.0;
            sections[0].tempEnd = 87.456;
        }
        dialog->SetData(sections, 87.456);
        const QLineEdit* shown = calculated ? dialog->Form()->widgetCalcTemp : dialog->Form()->widgetInputTemp;
        QCOMPARE(shown->text(), QStringLiteral("87.456"));
        QuorelTest::ClearAnswers();
        dialog->Form()->okButton->click();
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        double temperature = 0.0;
        dialog->GetData(temperature);
        QCOMPARE(temperature, 87.456);
    }

    void countComesFromTheDeviceList()
    {
        CBranchData branch(QStringLiteral("Ветка 7"));
        branch.devices = {CDeviceData(1), CDeviceData(2)};
        branch.branchNumDevices = 5; // a file edited by hand
        Branch()->SetBranch(branch);
        QCOMPARE(Branch()->Form()->tableWidget->columnCount(), 2);
        QCOMPARE(Branch()->Form()->widgetKolPrib->text(), QStringLiteral("2"));
        QCOMPARE(Branch()->GetBranch().branchNumDevices, 2);
        // Growing to 3 adds exactly one device after the two.
        TypeInField(Branch()->Form()->widgetKolPrib, QStringLiteral("3"));
        QCOMPARE(Branch()->GetBranch().devices.size(), std::size_t(3));
        QCOMPARE(Branch()->Form()->tableWidget->columnCount(), 3);
    }

    // One-pipe branch from 95 °C, return 70.6 °C, loads 1000, 1200 and 800 W:
    // inlets 95, 95 − 24.4·1000/3000 = 86.87 and 95 − 24.4·2200/3000 = 77.11.
    void loadsAndOnePipeInlets()
    {
        CHeatingDevicesData data = m_module->GetData();
        data.coolantTempIn = 70.6;
        Page()->SetData(data);
        CBranchHeatingDialog* dialog = Branch();
        CBranchData branch(QStringLiteral("Ст-1"));
        branch.branchTempIn = 95.0;
        branch.devices = {CDeviceData(1), CDeviceData(2), CDeviceData(3)};
        dialog->SetBranch(branch);

        // A load typed while room temperatures are missing is taken and
        // stays in its cell; nothing is said while typing.
        Type(dialog, CBranchHeatingDialog::RowRoomTemp, 0, QStringLiteral("20"));
        Type(dialog, CBranchHeatingDialog::RowRoomTemp, 1, QStringLiteral("0,5")); // counts as missing
        Type(dialog, CBranchHeatingDialog::RowLoad, 0, QStringLiteral("1000"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowLoad, 0), QStringLiteral("1000"));
        QCOMPARE(dialog->GetBranch().devices[0].common.moshprib, 1000.0);
        QCOMPARE(dialog->GetBranch().branchHeatLoad, 1000.0);
        QCOMPARE(dialog->GetBranch().devices[1].common.t_pom, 0.5);
        // The calculation says the last device without a room temperature.
        QuorelTest::ExpectMessageBox(QStringLiteral("Не заполнена строка расчетной температуры воздуха в помещении "
                                                    "(прибор № 3)!"));
        dialog->Form()->calcButton->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Не заполнена строка расчетной температуры воздуха в помещении (прибор № 3)!"));
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowLoad, 0), QStringLiteral("1000"));

        for (int column = 0; column < 3; ++column)
            Type(dialog, CBranchHeatingDialog::RowRoomTemp, column, QStringLiteral("20"));
        Type(dialog, CBranchHeatingDialog::RowLoad, 0, QStringLiteral("1000"));
        Type(dialog, CBranchHeatingDialog::RowLoad, 1, QStringLiteral("1200"));
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowInletTemp, 1), QStringLiteral("0")); // not all loads yet
        Type(dialog, CBranchHeatingDialog::RowLoad, 2, QStringLiteral("800,0"));
        QCOMPARE(dialog->GetBranch().branchHeatLoad, 3000.0);
        QCOMPARE(dialog->Form()->widgetMoshVet->text(), QStringLiteral("3000"));
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowInletTemp, 0), QStringLiteral("95"));
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowInletTemp, 1), QStringLiteral("86.867"));
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowInletTemp, 2), QStringLiteral("77.107"));

        // Text that is no number is said naming the row and the device, and
        // never read as 0: the cell shows the load in force again, which the
        // device keeps.
        const QString refusal = QStringLiteral("«Теплопотери комп. прибором и трубами, Вт» (прибор № 3):\n"
                                               "Значение \"много\" не является числом!");
        QuorelTest::ExpectMessageBox(refusal);
        Type(dialog, CBranchHeatingDialog::RowLoad, 2, QStringLiteral("много"));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), refusal);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowLoad, 2), QStringLiteral("800"));
        QCOMPARE(dialog->GetBranch().devices[2].common.moshprib, 800.0);
        Type(dialog, CBranchHeatingDialog::RowLoad, 2, QStringLiteral("800"));
        QCOMPARE(dialog->GetBranch().branchHeatLoad, 3000.0);

        // The share of the pipes' heat is taken while no flow-in
        // coefficient is given yet.
        const int said = QuorelTest::AnsweredTexts().size();
        Type(dialog, CBranchHeatingDialog::RowKPipe, 0, QStringLiteral("0,8"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), said);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowKPipe, 0), QStringLiteral("0.8"));
        QCOMPARE(dialog->GetBranch().devices[0].common.kPipe, 0.8);

        // Two-pipe: the inlet buttons show; loads change no inlet.
        dialog->Form()->widgetTypVet->setCurrentIndex(0);
        QCOMPARE(dialog->GetBranch().branchTypeIdx, 1);
        QVERIFY(!dialog->CellButton(CBranchHeatingDialog::RowInletTemp, 2)->isHidden());
        Type(dialog, CBranchHeatingDialog::RowLoad, 2, QStringLiteral("900"));
        QCOMPARE(dialog->GetBranch().branchHeatLoad, 3100.0);
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowInletTemp, 2), QStringLiteral("77.107"));

        // Same value for all: loads of the first device, branch load recomputed.
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(13), QMessageBox::Yes);
        dialog->slotMakeAsFirstButton(CBranchHeatingDialog::RowLoad);
        QCOMPARE(dialog->GetBranch().devices[2].common.moshprib, 1000.0);
        QCOMPARE(dialog->GetBranch().branchHeatLoad, 3000.0);
        QCOMPARE(dialog->Form()->tableWidget->columnCount(), 3);
    }

    // A new one-pipe branch of two devices: device 1's room temperature 20,
    // Tab, its load 1000, Tab. The load stays in its cell and in the branch
    // while device 2 still lacks both; "Принять" then names device 2 and the
    // row it lacks and the dialog stays open with everything typed; once
    // device 2 has its values the branch is accepted as typed. The dialog is
    // opened as "Добавить ветку" opens it, without an event loop of its own:
    // the test types into it and reads it between the boxes, and each box is
    // answered only when it says what is expected here.
    void typedLoadKeptWhileOthersAreMissing()
    {
        CBranchData added(QStringLiteral("Ветка 1"));
        added.branchTempIn = m_module->GetData().coolantTempOut;
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(added);
        const CCloseAtEnd close{dialog};
        QVERIFY(OpenActive(dialog));
        Ui_DH_CBranchHeatingDialog* form = dialog->Form();
        QTableWidget* table = form->tableWidget;
        QCOMPARE(form->widgetTypVet->currentText(), QStringLiteral("Однотрубная вертикальная"));

        TypeInField(form->widgetKolPrib, QStringLiteral("2"));
        QVERIFY(TypeInCell(table, CBranchHeatingDialog::RowRoomTemp, 0, QStringLiteral("20")));
        QVERIFY(TypeInCell(table, CBranchHeatingDialog::RowLoad, 0, QStringLiteral("1000")));
        QVERIFY(TypeInCell(table, CBranchHeatingDialog::RowKPipe, 1, QStringLiteral("0,7")));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty()); // typing says nothing

        const QString noRoomTemperature =
            QStringLiteral("Не заполнена строка расчетной температуры воздуха в помещении (прибор № 2)!");
        QuorelTest::ExpectMessageBox(noRoomTemperature);
        form->okButton->click();
        QuorelTest::ExpectMessageBox(noRoomTemperature);
        form->calcButton->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(dialog->isVisible());
        QCOMPARE((QStringList{Item(dialog, CBranchHeatingDialog::RowRoomTemp, 0),
                              Item(dialog, CBranchHeatingDialog::RowLoad, 0),
                              Item(dialog, CBranchHeatingDialog::RowKPipe, 1), form->widgetMoshVet->text()}),
                 (QStringList{QStringLiteral("20"), QStringLiteral("1000"), QStringLiteral("0.7"),
                              QStringLiteral("1000")}));

        // Device 2's room temperature given, its load not yet.
        QVERIFY(TypeInCell(table, CBranchHeatingDialog::RowRoomTemp, 1, QStringLiteral("18")));
        QuorelTest::ExpectMessageBox(QStringLiteral("Не заполнена строка нагрузок на приборы (прибор № 2)!"));
        form->okButton->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(dialog->isVisible());

        QVERIFY(TypeInCell(table, CBranchHeatingDialog::RowLoad, 1, QStringLiteral("500")));
        form->okButton->click();
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 3);

        // The branch "Добавить ветку" takes: 1000 + 500 = 1500 W.
        const CBranchData branch = dialog->GetBranch();
        QCOMPARE(branch.branchHeatLoad, 1500.0);
        QCOMPARE(branch.devices[0].common.t_pom, 20.0);
        QCOMPARE(branch.devices[0].common.moshprib, 1000.0);
        QCOMPARE(branch.devices[1].common.t_pom, 18.0);
        QCOMPARE(branch.devices[1].common.moshprib, 500.0);
        QCOMPARE(branch.devices[1].common.kPipe, 0.7);
    }

    // A two-pipe branch stands on no connection node: the inlet temperature
    // of its devices, their share of the pipes' heat, the calculation and
    // "Принять" need no flow-in coefficient. Water (c 4187) from 90 °C to the
    // return 70 °C: each 1000 W device takes 1000 / (20 · 4187) =
    // 0.0119417 kg/s.
    void twoPipeBranchNeedsNoFlowInCoefficient()
    {
        QStringList said;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            Ui_DH_CBranchHeatingDialog* form = dialog->Form();
            form->widgetTypVet->setCurrentIndex(0);
            TypeInField(form->widgetKolPrib, QStringLiteral("3"));
            for (int column = 0; column < 3; ++column)
            {
                Type(dialog, CBranchHeatingDialog::RowRoomTemp, column, QStringLiteral("20"));
                Type(dialog, CBranchHeatingDialog::RowLoad, column, QStringLiteral("1000"));
            }
            Type(dialog, CBranchHeatingDialog::RowKPipe, 2, QStringLiteral("0.5"));
            for (int column = 0; column < 3; ++column)
            {
                QuorelTest::AnswerNextDialogOf<CGroupSectionsDialog>([](CGroupSectionsDialog* sections) {
                    sections->Form()->widgetInputTemp->setText(QStringLiteral("90"));
                    sections->Form()->okButton->click();
                });
                dialog->CellButton(CBranchHeatingDialog::RowInletTemp, column)->click();
            }
            form->calcButton->click();
            form->okButton->click();
        });
        Page()->Form()->m_pAddBranchBtn->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        for (const QuorelTest::ShownDialog& shown : QuorelTest::AnsweredDialogs())
            said << shown.className;
        // The branch dialog and the three start-temperature dialogs; no box.
        QCOMPARE(said, QStringList({QStringLiteral("QuorelHeatingDevices::CBranchHeatingDialog"),
                                    QStringLiteral("QuorelHeatingDevices::CGroupSectionsDialog"),
                                    QStringLiteral("QuorelHeatingDevices::CGroupSectionsDialog"),
                                    QStringLiteral("QuorelHeatingDevices::CGroupSectionsDialog")}));
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(1));
        const CBranchData& branch = m_module->GetData().branches.front();
        QCOMPARE(branch.branchTypeIdx, int(BranchTwoPipeVertical));
        QCOMPARE(branch.devices[2].common.kPipe, 0.5);
        for (const CDeviceData& device : branch.devices)
        {
            QCOMPARE(device.leaking.kLeaking, 0.0);
            QCOMPARE(device.common.t1_prib, 90.0);
            // The new project's water, c 4195.9: 1000/(20·4195.9).
            QVERIFY(std::fabs(device.common.rasprib - 0.0119164) < 5e-8);
            QVERIFY(device.common.kol_sek > 0);
        }
    }

    // Small values keep their significant digits: water (the new project's,
    // c 4195.9) from 90 °C to the return 70 °C through a 1000 W device is
    // 1000 / (20 · 4195.9) = 0.011916 kg/s, shown as 0.01192 (not 0.01); a share of the pipes'
    // heat of 0.875 is shown as 0.875 when the branch is opened again, and
    // the page shows a branch of 1.5 MW without an exponent.
    void smallValuesKeepTheirDigits()
    {
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTypeName = BranchTypeName(BranchTwoPipeVertical);
        branch.devices.resize(1, CDeviceData(1));
        CDeviceCommonData& given = branch.devices.front().common;
        given.t1_prib = 90.0;
        given.t_pom = 20.0;
        given.moshprib = 1000.0;
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);
        dialog->Form()->calcButton->click();
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowFlow, 0), QStringLiteral("0.01192"));
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowOutletTemp, 0), QStringLiteral("70"));

        branch.devices[0].common.kPipe = 0.875;
        dialog->SetBranch(branch);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowKPipe, 0), QStringLiteral("0.875"));
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowLoad, 0), QStringLiteral("1000"));

        CHeatingDevicesData data = m_module->GetData();
        branch.branchHeatLoad = 1500000.0;
        data.branches = {branch};
        Page()->SetData(data);
        Page()->UpdateView();
        QCOMPARE(Page()->Form()->m_pBranchesTable->item(0, 2)->text(), QStringLiteral("1500000"));
    }

    void flowInCoefficientFromTheCatalogue()
    {
        CKLeakingDialog* dialog = Branch()->KLeakingDialog();
        Ui_DH_CKLeakingDialog* form = dialog->Form();
        CKLeakingData data;
        data.connectionNode = kNodeFlowThrough;
        dialog->SetData(3, 3, data);
        QCOMPARE(form->widgetConnectionNode->currentText(), kNodeFlowThrough);
        QCOMPARE(form->widgetLeaking->text(), QStringLiteral("1"));
        QVERIFY(form->widgetLeaking->isReadOnly());
        QVERIFY(!form->widgetCalcLeaking->isEnabled());
        QCOMPARE(OpenAndPress(dialog, form->okButton), int(QDialog::Accepted));
        QCOMPARE(dialog->GetData().kLeaking, 1.0);
        QVERIFY(!dialog->GetData().wasEntered && !dialog->GetData().wasCalculated && !dialog->GetData().canCalculated);
        QCOMPARE(dialog->GetData().nodeKey, 1);
    }

    void flowInCoefficientCalculatedAndReopened()
    {
        CKLeakingDialog* dialog = Branch()->KLeakingDialog();
        Ui_DH_CKLeakingDialog* form = dialog->Form();
        dialog->SetData(3, 3, CKLeakingData());
        form->widgetConnectionNode->setCurrentText(kNodeScheme17);
        QVERIFY(form->widgetCalcLeaking->isEnabled());
        QVERIFY(!form->widgetLeaking->isReadOnly());
        QCOMPARE(dialog->GetData().nodeKey, 17);
        const QStringList inputs = InputValves();
        QVERIFY(inputs.size() >= 2);
        QCOMPARE(form->widgetKInput->count(), inputs.size());

        // Zero diameters: 0.00, refused with message 24.
        form->widgetCalcLeaking->setChecked(true);
        dialog->slotCalcClicked(true);
        QCOMPARE(form->widgetLeaking->text(), QStringLiteral("0"));
        dialog->open();
        QuorelTest::ExpectMessageBox(QStringLiteral("Не введен коэффициент затекания!"));
        form->okButton->click();
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Не введен коэффициент затекания!")});
        QVERIFY(dialog->isVisible());
        form->cancelButton->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));

        // The second input valve, diameters typed with a decimal comma.
        form->widgetKInput->setCurrentIndex(1);
        const std::pair<QLineEdit*, QString> diameters[] = {{form->widgetInnerDiam1, QStringLiteral("21,2")},
                                                            {form->widgetInnerDiam2, QStringLiteral("15.7")},
                                                            {form->widgetInnerDiam3, QStringLiteral("15.7")}};
        for (const auto& diameter : diameters)
        {
            diameter.first->setText(diameter.second);
            QuorelTest::LeaveField(diameter.first);
        }
        CKLeakingData expected = dialog->GetData();
        QCOMPARE(expected.valveInputMark, inputs.at(1));
        QCOMPARE(expected.diamInsideBranch, 21.2);
        const double alpha = calcFlowInCoefficient(expected, 3);
        QVERIFY(alpha > 0.0 && alpha < 1.0);
        // The coefficient calculated is shown with every digit it has.
        QCOMPARE(form->widgetLeaking->text(), QuorelModuleSkeleton::FieldValueText(alpha, 2));
        QCOMPARE(OpenAndPress(dialog, form->okButton), int(QDialog::Accepted));
        const CKLeakingData stored = dialog->GetData();
        QVERIFY(stored.wasCalculated);
        // The coefficient taken is the shown text, with its significant digits.
        QCOMPARE(stored.kLeaking, QuorelAuxiliary::ShownNumber(alpha, 2).toDouble());

        // Reopened: the stored valves are selected, not the first ones.
        dialog->SetData(3, 3, CKLeakingData());
        dialog->SetData(3, 3, stored);
        QCOMPARE(form->widgetKInput->currentText(), inputs.at(1));
        QCOMPARE(form->widgetConnectionNode->currentText(), kNodeScheme17);
        QCOMPARE(form->widgetInnerDiam1->text(), QStringLiteral("21.2"));
        QVERIFY(form->widgetCalcLeaking->isChecked());
        QCOMPARE(OpenAndPress(dialog, form->okButton), int(QDialog::Accepted));
        QCOMPARE(dialog->GetData().valveInputMark, stored.valveInputMark);
        QCOMPARE(dialog->GetData().valveInputK, stored.valveInputK);
        QCOMPARE(dialog->GetData().valveOutputMark, stored.valveOutputMark);
        QCOMPARE(dialog->GetData().kLeaking, stored.kLeaking);
    }

private:
    // The number fields of the flow-in coefficient dialog and the pipe-run
    // dialog, each over a record whose field holds a value with more digits
    // than the field shows: the dialog (0 node, 1 pipe run), the field, the
    // stored value, a number past the field's range whose beginning is a
    // valid number, and a valid value to type.
    static void AddMovedFieldRows()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("beyond");
        QTest::addColumn<QString>("valid");
        QTest::newRow("node widgetInnerDiam1") << 0 << "widgetInnerDiam1" << 12.3456 << "100005" << "21.5";
        QTest::newRow("node widgetInnerDiam2") << 0 << "widgetInnerDiam2" << 12.3456 << "100005" << "15.5";
        QTest::newRow("node widgetInnerDiam3") << 0 << "widgetInnerDiam3" << 12.3456 << "100005" << "15.5";
        // A flow-in coefficient lies between 0 and 1.
        QTest::newRow("node widgetLeaking") << 0 << "widgetLeaking" << 0.123456 << "100005" << "0.5";
        QTest::newRow("pipe run widgetLenHorz") << 1 << "widgetLenHorz" << 12.3456 << "100005" << "2.5";
        QTest::newRow("pipe run widgetLenVert") << 1 << "widgetLenVert" << 12.3456 << "100005" << "3.5";
    }

    // The dialog of a row filled with its record (the field's member holds
    // stored); record() gives the record's numbers as the dialog holds them.
    struct CMovedDialog
    {
        QuorelModuleSkeleton::CRecordDialog* dialog = nullptr;
        QLineEdit* field = nullptr;
        QAbstractButton* ok = nullptr;
        std::function<QVariantList()> record;
    };
    CMovedDialog MovedDialog(int which, const QString& field, double stored) const
    {
        if (which == 0)
        {
            // A calculated coefficient: the diameters take typing; or a
            // typed one: the coefficient does.
            CKLeakingData data;
            data.connectionNode = kNodeScheme17;
            const bool typed = field == QLatin1String("widgetLeaking");
            data.wasEntered = typed;
            data.wasCalculated = data.canCalculated = !typed;
            data.kLeaking = typed ? stored : 0.4375;
            data.rate = 0.25;
            data.diamInsideBranch = field == QLatin1String("widgetInnerDiam1") ? stored : 21.25;
            data.diamInsideDevice = field == QLatin1String("widgetInnerDiam2") ? stored : 15.75;
            data.diamInsideBypass = field == QLatin1String("widgetInnerDiam3") ? stored : 15.75;
            data.valveInputMark = QStringLiteral("Кран прежний");
            data.valveInputK = 9.125;
            data.valveOutputMark = QStringLiteral("Клапан прежний");
            data.valveOutputK = 7.125;
            CKLeakingDialog* d = Branch()->KLeakingDialog();
            d->SetData(3, 3, data);
            return {d, d->findChild<QLineEdit*>(field), d->Form()->okButton, [d] {
                        const CKLeakingData& k = d->GetData();
                        return QVariantList{k.connectionNode,   k.wasEntered,       k.wasCalculated,
                                            k.kLeaking,         k.diamInsideBranch, k.diamInsideDevice,
                                            k.diamInsideBypass, k.valveInputK,      k.valveOutputK};
                    }};
        }
        CHeatFluxData run;
        run.lenHorz = field == QLatin1String("widgetLenHorz") ? stored : 2.0;
        run.lenVert = field == QLatin1String("widgetLenVert") ? stored : 3.0;
        CHeatFluxDialog* d = Branch()->PatternDialog()->HeatFluxDialog();
        d->SetData(90.0, 20.0, 0.9, run);
        return {d, d->findChild<QLineEdit*>(field), d->Form()->okButton, [d] {
                    const CHeatFluxData& r = d->GetData();
                    return QVariantList{r.lenHorz, r.lenVert, r.heatFlux, r.pipeType};
                }};
    }

private slots:
    // A number past the field's range typed by keys + Tab: refused naming
    // the field and quoting the number; the field shows the value in force
    // and the record is as it was.
    void movedFieldRefusesPastTheRange_data() { AddMovedFieldRows(); }

    void movedFieldRefusesPastTheRange()
    {
        QFETCH(int, dialog);
        QFETCH(QString, field);
        QFETCH(double, stored);
        QFETCH(QString, beyond);
        const CMovedDialog moved = MovedDialog(dialog, field, stored);
        QVERIFY(moved.field && !moved.field->isReadOnly());
        const QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(moved.field);
        QVERIFY(value);
        moved.dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(moved.dialog));
        const QVariantList before = moved.record();
        const QString shown = moved.field->text();
        const QString named =
            QStringLiteral("«%1»:\nЗначение %2 вне допустимых пределов").arg(value->Spec().Caption(), beyond);
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(named);
        QuorelTest::TypeOverAndTab(moved.field, beyond);
        QTRY_COMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY2(QUOREL_ANSWERED_TEXT(0).startsWith(named), qPrintable(QUOREL_ANSWERED_TEXT(0)));
        QCOMPARE(moved.field->text(), shown);
        QCOMPARE(moved.record(), before);
        QVERIFY(!moved.dialog->HasChanges());
        moved.dialog->reject();
        QVERIFY(!moved.dialog->isVisible());
    }

    // Accepted untouched, the dialog keeps the stored value whole (shown
    // with every digit) and the record as it was, and counts no change.
    void movedFieldUntouchedKeepsEveryDigit_data() { AddMovedFieldRows(); }

    void movedFieldUntouchedKeepsEveryDigit()
    {
        QFETCH(int, dialog);
        QFETCH(QString, field);
        QFETCH(double, stored);
        const CMovedDialog moved = MovedDialog(dialog, field, stored);
        const QVariantList before = moved.record();
        QCOMPARE(moved.field->text(), QuorelModuleSkeleton::FieldValueText(stored, 2));
        QVERIFY(moved.field->text().endsWith(QStringLiteral("3456")));
        QuorelTest::ClearAnswers();
        QCOMPARE(OpenAndPress(moved.dialog, moved.ok), int(QDialog::Accepted));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(moved.record(), before);
        QVERIFY(moved.record().contains(QVariant(stored)));
    }

    // Enter on a valid value typed by keys presses OK alone: the record
    // takes the value, nothing else opens.
    void movedFieldEnterPressesOnlyOk_data() { AddMovedFieldRows(); }

    void movedFieldEnterPressesOnlyOk()
    {
        QFETCH(int, dialog);
        QFETCH(QString, field);
        QFETCH(double, stored);
        QFETCH(QString, valid);
        const CMovedDialog moved = MovedDialog(dialog, field, stored);
        moved.dialog->setResult(QDialog::Rejected);
        moved.dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(moved.dialog));
        moved.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(moved.dialog));
        QuorelTest::ClearAnswers();
        moved.field->setFocus();
        moved.field->selectAll();
        QTest::keyClicks(moved.field, valid);
        QTest::keyClick(moved.field, Qt::Key_Return);
        QTRY_VERIFY(!moved.dialog->isVisible());
        QCOMPARE(moved.dialog->result(), int(QDialog::Accepted));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QVERIFY(moved.record().contains(QVariant(valid.toDouble())));
    }

    // A device's node as the project holds it: opening the node dialog and
    // accepting it leaves the node, its coefficient (with more digits than
    // the field shows), the valves and their capacities as they were,
    // whether the catalogue gives other values for the node (the flow-through
    // node has 1.00 there) and the valve database other capacities, or lacks
    // the node or a valve (listed marked). Another node takes the catalogue's
    // values; the record's own node again its own.
    void storedNodeKept_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("how");  // 0 from the catalogue, 1 typed, 2 calculated
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<QString>("inputValve");   // a name, or "#n" for the database's n-th
        QTest::addColumn<QString>("outputValve");  // the same
        QTest::addColumn<QString>("shownNode");

        const QString oldNode = QStringLiteral("Узел прежнего каталога");
        QTest::newRow("node not in the catalogue, typed")
            << oldNode << 1 << 0.375 << QStringLiteral("#1") << QStringLiteral("Клапан прежний")
            << oldNode + QStringLiteral(" (нет в базе)");
        QTest::newRow("catalogue node, own coefficient")
            << kNodeFlowThrough << 0 << 0.875 << QStringLiteral("#0") << QStringLiteral("#0") << kNodeFlowThrough;
        QTest::newRow("calculated, valves not in the database")
            << kNodeScheme17 << 2 << 0.4375 << QStringLiteral("Кран прежний") << QStringLiteral("Клапан прежний")
            << kNodeScheme17;
    }

    void storedNodeKept()
    {
        QFETCH(QString, node);
        QFETCH(int, how);
        QFETCH(double, coefficient);
        QFETCH(QString, inputValve);
        QFETCH(QString, outputValve);
        QFETCH(QString, shownNode);

        const auto valve = [this](const QString& name, const QString& side) {
            return name.startsWith(QLatin1Char('#')) ? InputValves(side).value(name.mid(1).toInt()) : name;
        };
        CKLeakingData stored;
        stored.connectionNode = node;
        stored.wasEntered = how == 1;
        stored.wasCalculated = how == 2;
        stored.canCalculated = how == 2;
        stored.kLeaking = coefficient;
        stored.rate = 0.25;
        stored.diamInsideBranch = 21.25;
        stored.diamInsideDevice = 15.75;
        stored.diamInsideBypass = 15.75;
        stored.valveInputMark = valve(inputValve, QStringLiteral("вход"));
        stored.valveInputK = 9.125;
        stored.valveOutputMark = valve(outputValve, QStringLiteral("выход"));
        stored.valveOutputK = 7.125;
        QVERIFY(!stored.valveInputMark.isEmpty() && !stored.valveOutputMark.isEmpty());
        const auto values = [](const CKLeakingData& d) {
            return QVariantList{d.connectionNode,   d.wasEntered,       d.wasCalculated,    d.canCalculated,
                                d.kLeaking,         d.rate,             d.diamInsideBranch, d.diamInsideDevice,
                                d.diamInsideBypass, d.valveInputMark,   d.valveInputK,      d.valveOutputMark,
                                d.valveOutputK};
        };

        CKLeakingDialog* dialog = Branch()->KLeakingDialog();
        Ui_DH_CKLeakingDialog* form = dialog->Form();
        dialog->SetData(3, 3, stored);
        QCOMPARE(form->widgetConnectionNode->currentText(), shownNode);
        QCOMPARE(form->widgetLeaking->text(), QuorelAuxiliary::ShownNumber(coefficient, 2));
        QCOMPARE(QuorelDatabase::ReferenceComboName(form->widgetKInput), stored.valveInputMark);
        QCOMPARE(QuorelDatabase::ReferenceComboName(form->widgetKOutput), stored.valveOutputMark);
        QCOMPARE(form->widgetKInput2->text(), QStringLiteral("9.125")); // every digit
        QCOMPARE(OpenAndPress(dialog, form->okButton), int(QDialog::Accepted));
        QCOMPARE(values(dialog->GetData()), values(stored));

        // Another node: the catalogue's; the record's own again: its own.
        dialog->SetData(3, 3, stored);
        form->widgetConnectionNode->setCurrentText(node == kNodeFlowThrough ? kNodeScheme17 : kNodeFlowThrough);
        QVERIFY(dialog->GetData().kLeaking != coefficient);
        QVERIFY(!dialog->GetData().wasEntered && !dialog->GetData().wasCalculated);
        form->widgetConnectionNode->setCurrentText(shownNode);
        QCOMPARE(values(dialog->GetData()), values(stored));
        QCOMPARE(form->widgetLeaking->text(), QuorelAuxiliary::ShownNumber(coefficient, 2));

        // A calculated coefficient calculated again after one diameter is
        // typed: the other inputs with all their digits (calculated, it is
        // no entry).
        if (how == 2)
        {
            form->widgetInnerDiam2->setText(QStringLiteral("16"));
            QuorelTest::LeaveField(form->widgetInnerDiam2);
            CKLeakingData expected = stored;
            expected.diamInsideDevice = 16.0;
            expected.nodeKey = dialog->GetData().nodeKey;
            expected.kLeaking = calcFlowInCoefficient(expected, 3);
            QCOMPARE(values(dialog->GetData()), values(expected));
        }
    }

    void startTemperatureAndSections()
    {
        CGroupSectionsDialog* dialog = Branch()->GroupSectionsDialog();
        Ui_CGroupSectionsDialog* form = dialog->Form();
        dialog->SetData({}, 70.0);
        QVERIFY(form->radioButton->isChecked());
        QCOMPARE(form->widgetInputTemp->text(), QStringLiteral("70"));
        QVERIFY(form->widgetCalcTemp->text().isEmpty());

        // Direct mode with an empty field: message 26.
        form->widgetInputTemp->clear();
        QuorelTest::ExpectMessageBox(QStringLiteral("Не введены данные по температуре!"));
        form->okButton->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Не введены данные по температуре!"));

        // A section: OK before the calculation is refused (25), then calculated and taken.
        form->radioButton_2->setChecked(true);
        QString proposedId;
        QuorelTest::AnswerNextDialogOf<CSectionHeatingDialog>([&proposedId](CSectionHeatingDialog* section) {
            Ui_DH_CSectionHeatingDialog* f = section->Form();
            proposedId = f->widgetSectionId->text();
            // A first section holds no pipe: the user picks the first.
            f->widgetPipeCmb->setFocus();
            QTest::keyClick(f->widgetPipeCmb, Qt::Key_Down);
            f->widgetTempBeg->setText(QStringLiteral("90"));
            f->widgetHeatLoad->setText(QStringLiteral("3000"));
            f->widgetTempEnv->setText(QStringLiteral("5"));
            f->widgetLenHorz->setText(QStringLiteral("10"));
            f->widgetLenComm->setText(QStringLiteral("10"));
            f->widgetWIzolation->setText(QStringLiteral("9"));
            QuorelTest::ExpectMessageBox(QStringLiteral("Не был произведен расчет!"));
            f->okButton->click();
            f->calcButton->click();
            f->okButton->click();
        });
        form->m_pAddSectionBtn->click();
        QCOMPARE(proposedId, QStringLiteral("1"));
        QVERIFY(QuorelTest::AnsweredTexts().contains(QStringLiteral("Не был произведен расчет!")));
        double temperature = 0.0;
        QCOMPARE(dialog->GetData(temperature).size(), std::size_t(1));
        const CSectionData first = dialog->GetData(temperature).front();
        QVERIFY(first.tempEnd < 90.0 && first.tempEnd > 80.0);
        QCOMPARE(form->widgetCalcTemp->text(), QuorelModuleSkeleton::ResultText(first.tempEnd));
        // The field shows the result rounded; the dialog gives it as calculated.
        QCOMPARE(temperature, first.tempEnd);
        QCOMPARE(form->m_pBranchesTable->rowCount(), 1);

        // The next proposal continues from the last section; number 1 again
        // is refused (23) where it is typed: the dialog stays open with the
        // number, the inputs and the results, and takes number 2 typed after
        // the calculation.
        QString nextStart;
        double nextStartValue = 0.0;
        bool stayedOpen = false;
        QStringList keptTexts;
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextDialogOf<CSectionHeatingDialog>([&](CSectionHeatingDialog* shown) {
            Ui_DH_CSectionHeatingDialog* f = shown->Form();
            nextStart = f->widgetTempBeg->text();
            nextStartValue = shown->GetData().tempBeg;
            f->widgetSectionId->setText(QStringLiteral("1"));
            f->widgetLenHorz->setText(QStringLiteral("4"));
            f->calcButton->click();
            QuorelTest::ExpectMessageBox(QStringLiteral("Участок с заданным номером уже существует!"));
            f->okButton->click();
            stayedOpen = shown->isVisible() && shown->result() != QDialog::Accepted;
            keptTexts << f->widgetSectionId->text() << f->widgetLenHorz->text()
                      << (f->widgetTempEnd->text().isEmpty() ? QStringLiteral("no result") : QStringLiteral("result"));
            f->widgetSectionId->setText(QStringLiteral("2"));
            f->okButton->click();
            if (shown->isVisible())
                QuorelTest::RejectDiscarding(shown);
        });
        form->m_pAddSectionBtn->click();
        // It starts where the last one ends, every digit (never its end
        // rounded to what a table cell shows), and shows that start as a
        // result: 87.503, not 87.5025596678344.
        QCOMPARE(nextStartValue, first.tempEnd);
        QCOMPARE(nextStart, QuorelModuleSkeleton::ResultText(first.tempEnd));
        QVERIFY(nextStart.size() <= QStringLiteral("87.503").size());
        QCOMPARE(QUOREL_ANSWERED_TEXT(1), QStringLiteral("Участок с заданным номером уже существует!"));
        QVERIFY(stayedOpen);
        QCOMPARE(keptTexts, (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("result")}));
        QCOMPARE(dialog->GetData(temperature).size(), std::size_t(2));
        QCOMPARE(dialog->GetData(temperature).back().id, 2);
        QCOMPARE(dialog->GetData(temperature).back().lenHorz, 4.0);
        QCOMPARE(dialog->GetData(temperature).front().id, 1);
        form->m_pBranchesTable->setCurrentCell(1, 0);
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(10), QMessageBox::Yes);
        form->m_pDelSectionBtn->click();
        QCOMPARE(dialog->GetData(temperature).size(), std::size_t(1));

        // Typing a direct temperature asks first; No keeps the sections.
        form->radioButton->setChecked(true);
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(12), QMessageBox::No);
        TypeInField(form->widgetInputTemp, QStringLiteral("7"));
        QVERIFY(form->widgetInputTemp->text().isEmpty());
        QCOMPARE(dialog->GetData(temperature).size(), std::size_t(1));

        // Deleting the only section leaves "0".
        form->radioButton_2->setChecked(true);
        form->m_pBranchesTable->setCurrentCell(0, 0);
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(10), QMessageBox::Yes);
        form->m_pDelSectionBtn->click();
        QCOMPARE(form->widgetCalcTemp->text(), QStringLiteral("0"));
        QVERIFY(dialog->GetData(temperature).empty());
    }

    void okRefusalKeepsWhatWasTyped_data()
    {
        QTest::addColumn<int>("dialog"); // 0 flow-in coefficient, 1 pipe run
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("flow-in coefficient no number")
            << 0 << QStringLiteral("0,5x")
            << QStringLiteral("«Коэффициент затекания»:\nЗначение \"0,5x\" не является числом!");
        QTest::newRow("flow-in coefficient zero") << 0 << QStringLiteral("0")
                                                  << QStringLiteral("Не введен коэффициент затекания!");
        QTest::newRow("pipe-run length no number")
            << 1 << QStringLiteral("12м")
            << QStringLiteral("«Длина горизонтальных участков, м»:\nЗначение \"12м\" не является числом!");
    }

    // A refused OK leaves the dialog open: a value OK names as missing with
    // the text as it was typed, for the user to correct; a text its field
    // refuses (the refusal naming the field) with the value in force shown
    // again, nothing changed. The dialog is cancelled afterwards.
    void okRefusalKeepsWhatWasTyped()
    {
        QFETCH(int, dialog);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const CInnerDialog inner = InnerDialog(dialog);
        QDialog* shown = inner.dialog;
        QLineEdit* field = inner.field;
        QAbstractButton* ok = inner.ok;
        QAbstractButton* cancel = inner.cancel;
        if (dialog == 3 && message.contains(QStringLiteral("1001")))
            field = Branch()->GroupSectionsDialog()->SectionDialog()->Form()->widgetWIzolation;
        QVERIFY(!field->isReadOnly());
        shown->open();
        const QString inForce = field->text();
        field->setText(typed);
        QuorelTest::ExpectMessageBox(message);
        ok->click();
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QVERIFY(shown->isVisible());
        const bool refusedByField = message.startsWith(QStringLiteral("«"));
        QCOMPARE(field->text(), refusedByField ? inForce : typed);
        // What was taken is a change: Cancel asks before it throws it away.
        if (!refusedByField)
            QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(),
                                         QMessageBox::Yes);
        cancel->click();
        QCOMPARE(QuorelTest::AnsweredTexts().size(), refusedByField ? 1 : 2);
        QVERIFY(!shown->isVisible());
        QCOMPARE(shown->result(), int(QDialog::Rejected));
    }

    // A text a section's or the start temperature's field refuses is said
    // when its edit ends (Tab), naming the field and quoting the text; the
    // field shows the value in force again, the record keeps it, and the
    // dialog then calculates and is accepted with it.
    void refusedWhereTheEditEnds_data()
    {
        QTest::addColumn<int>("dialog"); // 2 start temperature, 3 section
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Значение %1 вне допустимых пределов: от %2 до %3.");
        QTest::newRow("vertical projection 100005")
            << 3 << "widgetLenVert" << "100005"
            << QStringLiteral("«Длина вертикальной проекции трубопровода, м»:\n") + range.arg("100005", "0", "10000");
        QTest::newRow("horizontal projection no number")
            << 3 << "widgetLenHorz" << QStringLiteral("12м")
            << QStringLiteral("«Длина горизонтальной проекции трубопровода, м»:\nЗначение \"12м\" не является числом!");
        QTest::newRow("insulation beyond its range")
            << 3 << "widgetWIzolation" << "1001"
            << QStringLiteral("«Толщина изоляции, мм»:\n") + range.arg("1001", "0", "1000");
        QTest::newRow("load emptied")
            << 3 << "widgetHeatLoad" << ""
            << QStringLiteral("«Тепловая нагрузка на участок, Вт»:\nЗначение не задано.");
        QTest::newRow("section number 2.5")
            << 3 << "widgetSectionId" << "2.5"
            << QStringLiteral("«Участок»:\nЗначение \"2.5\" не является целым числом!");
        QTest::newRow("start temperature no number")
            << 2 << "widgetInputTemp" << QStringLiteral("семьдесят")
            << QStringLiteral("«Ввести температуру»:\nЗначение \"семьдесят\" не является числом!");
    }

    void refusedWhereTheEditEnds()
    {
        QFETCH(int, dialog);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // A stored section (its numbers with more digits than shown), or a
        // typed start temperature of 70.125 °C.
        CSectionData stored(4);
        stored.tempBeg = 90.0;
        stored.heatLoad = 3000.0;
        stored.tempEnv = 5.0;
        stored.lenHorz = 10.0;
        stored.lenVert = 12.3456;
        stored.lenComm = 22.3456;
        stored.izolationWidth = 9.0;
        QuorelModuleSkeleton::CRecordDialog* shown = nullptr;
        QAbstractButton* calculate = nullptr;
        QAbstractButton* ok = nullptr;
        if (dialog == 3)
        {
            CSectionHeatingDialog* section = Branch()->GroupSectionsDialog()->SectionDialog();
            section->SetData(stored);
            shown = section;
            calculate = section->Form()->calcButton;
            ok = section->Form()->okButton;
        }
        else
        {
            CGroupSectionsDialog* start = Branch()->GroupSectionsDialog();
            start->SetData({}, 70.125);
            shown = start;
            ok = start->Form()->okButton;
        }
        QLineEdit* edit = shown->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        shown->show();
        const auto close = qScopeGuard([shown] { shown->done(QDialog::Rejected); });
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        const QString inForce = edit->text();

        QuorelTest::ExpectMessageBox(message);
        TypeInField(edit, typed);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(edit->text(), inForce);
        QCOMPARE(edit->palette().color(QPalette::Text), shown->palette().color(QPalette::Text));
        QVERIFY(!shown->HasChanges());

        // Nothing of the refused text stays: calculated and accepted, the
        // record holds what it was given.
        if (calculate)
            calculate->click();
        ok->click();
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(shown->result(), int(QDialog::Accepted));
        if (dialog == 3)
        {
            const CSectionData& section = Branch()->GroupSectionsDialog()->SectionDialog()->GetData();
            QCOMPARE(section.id, 4);
            QCOMPARE(section.lenVert, 12.3456);
            QCOMPARE(section.lenHorz, 10.0);
            QCOMPARE(section.lenComm, 22.3456);
            QCOMPARE(section.heatLoad, 3000.0);
            QCOMPARE(section.izolationWidth, 9.0);
        }
        else
        {
            double temperature = 0.0;
            Branch()->GroupSectionsDialog()->GetData(temperature);
            QCOMPARE(temperature, 70.125);
        }
    }

    void pipeRunsAndHeatFlux()
    {
        CPatternDialog* dialog = Branch()->PatternDialog();
        Ui_DH_PatternDialog* form = dialog->Form();
        const QuorelPipeDatabase::CPipeEntry& pipe = m_holder->GetPipeDatabase()->GetPipes().front();
        CDeviceData device(1);
        device.common.t1_prib = 90.0;
        device.common.t_pom = 20.0;
        device.common.kPipe = 0.9;
        CHeatFluxData pattern;
        pattern.pipeType = pipe.pipeType;
        pattern.lenHorz = 2.0;
        dialog->SetData(device, pattern);
        QCOMPARE(form->widgetSumHeatFlux->text(), QStringLiteral("0"));

        QString shownLength;
        QString shownPipe;
        QuorelTest::AnswerNextDialogOf<CHeatFluxDialog>([&](CHeatFluxDialog* shown) {
            Ui_CHeatFluxDialog* f = shown->Form();
            shownLength = f->widgetLenHorz->text();
            shownPipe = f->widgetPipeCmb->currentText();
            f->widgetLenVert->setText(QStringLiteral("3"));
            f->okButton->click();
        });
        form->m_pAddSectionBtn->click();
        QCOMPARE(shownLength, QStringLiteral("2"));
        QCOMPARE(shownPipe, pipe.pipeType);
        CHeatFluxData expected = pattern;
        expected.lenVert = 3.0;
        expected.pipeDiamO = pipe.d_outside.toDouble();
        expected.pipeDiamI = pipe.d_inside.toDouble();
        expected.pipeLambda = pipe.lamda.toDouble();
        calcPipeHeatFlux(90.0, 20.0, 0.9, expected);
        QVERIFY(expected.heatFlux > 0.0);
        QCOMPARE(dialog->GetData().runs.size(), std::size_t(1));
        QCOMPARE(dialog->GetData().heatFluxSum, expected.heatFlux);
        QCOMPARE(form->widgetSumHeatFlux->text(), QuorelAuxiliary::ShownValue(expected.heatFlux, 3));

        // Deleting the only run: empty, sum 0.00; modify with no row does nothing.
        form->m_pBranchesTable->setCurrentCell(0, 0);
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(10), QMessageBox::Yes);
        form->m_pDelSectionBtn->click();
        QVERIFY(dialog->GetData().runs.empty());
        QCOMPARE(form->widgetSumHeatFlux->text(), QStringLiteral("0"));
        form->m_pModSectionBtn->click();
    }

    // The dialogs a page of the example projects does not open (the section
    // of a calculated start temperature, the pipe runs of a device and a pipe
    // run) show every text whole at their opening size, their number fields
    // with the widest value of their range.
    void innerDialogsFit_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("section") << 0;
        QTest::newRow("pipe runs") << 1;
        QTest::newRow("pipe run") << 2;
    }

    void innerDialogsFit()
    {
        QFETCH(int, dialog);
        QStringList cut;
        bool shown = false;
        const auto measure = [&](QDialog* opened) {
            shown = true;
            cut = QuorelTest::CutTexts(opened, opened->size(), RangeSamples(opened), false);
            QuorelTest::RejectDiscarding(opened);
        };
        if (dialog == 0)
        {
            CGroupSectionsDialog* sections = Branch()->GroupSectionsDialog();
            sections->SetData({}, 70.0);
            sections->Form()->radioButton_2->setChecked(true);
            QuorelTest::AnswerNextDialogOf(CSectionHeatingDialog::staticMetaObject, measure);
            sections->Form()->m_pAddSectionBtn->click();
        }
        else
        {
            CPatternDialog* runs = Branch()->PatternDialog();
            CDeviceData device(1);
            device.common.t1_prib = 90.0;
            device.common.t_pom = 20.0;
            device.common.kPipe = 0.9;
            CHeatFluxData pattern;
            pattern.pipeType = m_holder->GetPipeDatabase()->GetPipes().front().pipeType;
            runs->SetData(device, pattern);
            if (dialog == 1)
            {
                runs->open();
                QVERIFY(QTest::qWaitForWindowExposed(runs));
                measure(runs);
            }
            else
            {
                QuorelTest::AnswerNextDialogOf(CHeatFluxDialog::staticMetaObject, measure);
                runs->Form()->m_pAddSectionBtn->click();
            }
        }
        QVERIFY(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The "Рассчитать" button of a device row is shown whole at the
    // dialog's opening size with the device table's vertical scroll bar
    // shown: the flow-in coefficient's of a one-pipe branch, with and
    // without a coefficient beside it, and the inlet temperature's of a
    // two-pipe branch. Its caption fits the button, and the button lies
    // within the part of the table shown beside the bar, scrolled to the
    // column's end where the table is narrower than the column (by whole
    // columns it could not be scrolled at all).
    void leakingButtonShownWhole_data()
    {
        QTest::addColumn<int>("branchType");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("coefficient");
        QTest::newRow("one-pipe, no coefficient yet")
            << int(BranchOnePipeVertical) << int(CBranchHeatingDialog::RowLeaking) << 0.0;
        QTest::newRow("one-pipe, a coefficient of four digits")
            << int(BranchOnePipeVertical) << int(CBranchHeatingDialog::RowLeaking) << 0.1234;
        QTest::newRow("two-pipe inlet temperature")
            << int(BranchTwoPipeVertical) << int(CBranchHeatingDialog::RowInletTemp) << 0.0;
    }

    void leakingButtonShownWhole()
    {
        QFETCH(int, branchType);
        QFETCH(int, row);
        QFETCH(double, coefficient);
        QString fault;
        bool shown = false;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            shown = true;
            dialog->Form()->widgetTypVet->setCurrentIndex(branchType - 1);
            TypeInField(dialog->Form()->widgetKolPrib, QStringLiteral("1"));
            if (coefficient > 0.0)
            {
                CBranchData branch = dialog->GetBranch();
                branch.devices[0].leaking.kLeaking = coefficient;
                branch.devices[0].leaking.wasEntered = true;
                dialog->SetBranch(branch);
            }
            QCoreApplication::processEvents();
            QTableWidget* table = dialog->Form()->tableWidget;
            table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            QCoreApplication::processEvents();
            QPushButton* button = dialog->CellButton(row, 0);
            if (!button || !button->isVisible())
            {
                fault = QStringLiteral("no button");
                dialog->done(QDialog::Rejected);
                return;
            }
            table->scrollTo(table->model()->index(row, 0));
            if (table->columnWidth(0) > table->viewport()->width())
                table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
            QCoreApplication::processEvents();
            const QRect place(button->mapTo(table->viewport(), QPoint(0, 0)), button->size());
            const QStringList cut = QuorelTest::CutTexts(button, button->size(), {}, false);
            // Where the table shows less than the button, its caption's end
            // at least is reached.
            const bool inView = button->width() <= table->viewport()->width()
                ? table->viewport()->rect().contains(place)
                : place.right() < table->viewport()->width();
            if (button->width() < button->sizeHint().width() || !cut.isEmpty() || !inView)
                fault = QStringLiteral("«%1» needs %2 px, has %3 at %4..%5 of a view %6 wide; %7")
                            .arg(button->text()).arg(button->sizeHint().width()).arg(button->width())
                            .arg(place.left()).arg(place.right()).arg(table->viewport()->width())
                            .arg(cut.join(QLatin1Char(' ')));
            dialog->done(QDialog::Rejected);
        });
        Page()->Form()->m_pAddBranchBtn->click();
        QVERIFY(shown);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void groupTitlesOnlyAreEmphasised()
    {
        QGroupBox* box = Page()->Form()->groupBox_2;
        QVERIFY(box->font().bold() && box->font().italic());
        QVERIFY(!Page()->Form()->m_pAddBranchBtn->font().bold());
        QVERIFY(!Branch()->Form()->widgetVetkaId->font().italic());
        QVERIFY(Branch()->Form()->groupBox->font().bold());
        QCOMPARE(Branch()->GroupSectionsDialog()->Form()->label_2->text(), QStringLiteral("Расчетная температура, °С:"));
    }

    void sameValueForEveryDevice()
    {
        CBranchHeatingDialog* dialog = Branch();
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.devices = {CDeviceData(1), CDeviceData(2), CDeviceData(3)};
        branch.devices[1].common.moshprib = 700.0;
        dialog->SetBranch(branch);
        dialog->CellCombo(CBranchHeatingDialog::RowType, 0)->setCurrentText(QStringLiteral("Стальные панельные радиаторы"));
        // One device: nothing is asked.
        CBranchHeatingDialog single(m_module.get(), m_module->GetMessage(), nullptr);
        single.SetBranch(CBranchData(QStringLiteral("Ветка 9")));
        single.slotMakeAsFirstButton(CBranchHeatingDialog::RowType);
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(13), QMessageBox::No);
        dialog->slotMakeAsFirstButton(CBranchHeatingDialog::RowType);
        QCOMPARE(dialog->GetBranch().devices[2].common.deviceGroupId, 3);
        QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(13), QMessageBox::Yes);
        dialog->slotMakeAsFirstButton(CBranchHeatingDialog::RowType);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Подтверждаете копирование данных с 1-го прибора на все остальные?"));
        for (int i = 1; i < 3; ++i)
        {
            const CDeviceCommonData& d = dialog->GetBranch().devices[i].common;
            QCOMPARE(d.deviceType, QStringLiteral("Стальные панельные радиаторы"));
            QCOMPARE(d.deviceGroupId, 7);
            QCOMPARE(d.qr70, 1500.0);
            QCOMPARE(dialog->CellCombo(CBranchHeatingDialog::RowModel, i)->currentText(),
                     QStringLiteral("Образец панельный"));
        }
        QCOMPARE(dialog->GetBranch().devices[1].common.moshprib, 700.0);
        QCOMPARE(dialog->Form()->tableWidget->columnCount(), 3);
    }

    // The "same value" buttons stand beside the rows they copy however the
    // device table is scrolled, and their text is whole. Rows taller than
    // usual and a branch of many devices make the table scroll both ways.
    void sameValueButtonsFollowTheirRows()
    {
        CBranchHeatingDialog* dialog = Branch();
        CBranchData branch(QStringLiteral("Ветка 1"));
        for (int number = 1; number <= 12; ++number)
            branch.devices.emplace_back(number);
        dialog->SetBranch(branch);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTableWidget* table = dialog->Form()->tableWidget;
        QTableWidget* same = dialog->Form()->tableWidget_2;
        for (int row = 0; row < table->rowCount(); ++row)
            table->setRowHeight(row, 45);
        QCoreApplication::processEvents();
        QScrollBar* bar = table->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, qPrintable(QString::number(bar->maximum())));
        QVERIFY(table->horizontalScrollBar()->maximum() > 0);

        const struct
        {
            int first;
            int last;
        } buttons[] = {{CBranchHeatingDialog::RowType, CBranchHeatingDialog::RowMarka},
                       {CBranchHeatingDialog::RowDirection, CBranchHeatingDialog::RowDirection},
                       {CBranchHeatingDialog::RowRoomTemp, CBranchHeatingDialog::RowRoomTemp},
                       {CBranchHeatingDialog::RowLoad, CBranchHeatingDialog::RowLoad},
                       {CBranchHeatingDialog::RowLeaking, CBranchHeatingDialog::RowLeaking}};
        for (int value : {0, bar->maximum() / 3, bar->maximum() / 2 + 7, bar->maximum()})
        {
            bar->setValue(value);
            QCoreApplication::processEvents();
            for (const auto& rows : buttons)
            {
                QWidget* button = same->cellWidget(rows.first, 0);
                QVERIFY(button);
                // The rows' place on the screen, from the top of the first to the foot of the last.
                const QRect first = table->visualRect(table->model()->index(rows.first, 0));
                const QRect last = table->visualRect(table->model()->index(rows.last, 0));
                const int top = table->viewport()->mapToGlobal(first.topLeft()).y();
                const int bottom = table->viewport()->mapToGlobal(last.bottomLeft()).y();
                const QRect cell = same->visualRect(same->model()->index(rows.first, 0));
                const int cellTop = same->viewport()->mapToGlobal(cell.topLeft()).y();
                const int cellBottom = same->viewport()->mapToGlobal(cell.bottomLeft()).y();
                const QString where = QStringLiteral("row %1 at scroll %2: rows %3..%4, button cell %5..%6")
                                          .arg(rows.first).arg(value).arg(top).arg(bottom).arg(cellTop).arg(cellBottom);
                QVERIFY2(cellTop == top && cellBottom == bottom, qPrintable(where));
                if (button->isVisible())
                {
                    const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
                    QVERIFY2(shown.top() >= top && shown.bottom() <= bottom, qPrintable(where));
                }
            }
        }
        // The text of every button whole.
        const QStringList cut = QuorelTest::CutTexts(same, same->size(), {}, false);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        for (const auto& rows : buttons)
        {
            auto* button = qobject_cast<QPushButton*>(same->cellWidget(rows.first, 0));
            QCOMPARE(button->text(), QStringLiteral("Принять одинаковым"));
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 < %2").arg(button->width()).arg(button->sizeHint().width())));
        }
        dialog->hide();
    }

    // Every "Принять одинаковым" button can be scrolled into view and then
    // stands beside its rows, on every opening of the dialog at its opening
    // size (which fits 1280 x 800): a first "Добавить ветку", "Изменить
    // ветку" after the table was left scrolled to its end, and a second
    // "Добавить ветку".
    void sameValueButtonsReachableOnEveryOpening()
    {
        struct CButtonRows
        {
            int first;
            int last;
        };
        const CButtonRows buttons[] = {{CBranchHeatingDialog::RowType, CBranchHeatingDialog::RowMarka},
                                       {CBranchHeatingDialog::RowDirection, CBranchHeatingDialog::RowDirection},
                                       {CBranchHeatingDialog::RowRoomTemp, CBranchHeatingDialog::RowRoomTemp},
                                       {CBranchHeatingDialog::RowLoad, CBranchHeatingDialog::RowLoad},
                                       {CBranchHeatingDialog::RowLeaking, CBranchHeatingDialog::RowLeaking}};
        QStringList faults;
        int openings = 0;
        // Checks the open dialog; leaves its table scrolled to the end.
        auto check = [&](QDialog* shown, const QString& opening) {
            ++openings;
            auto* dialog = qobject_cast<CBranchHeatingDialog*>(shown);
            QCoreApplication::processEvents();
            if (dialog->width() > 1280 || dialog->height() > 800 - 40)
                faults << QStringLiteral("%1: opens at %2 x %3").arg(opening).arg(dialog->width()).arg(dialog->height());
            QTableWidget* table = dialog->Form()->tableWidget;
            QTableWidget* same = dialog->Form()->tableWidget_2;
            for (const CButtonRows& rows : buttons)
            {
                // The user scrolls the device table until the rows show.
                table->scrollTo(table->model()->index(rows.last, 0));
                table->scrollTo(table->model()->index(rows.first, 0));
                QCoreApplication::processEvents();
                QWidget* button = same->cellWidget(rows.first, 0);
                const QRect first = table->visualRect(table->model()->index(rows.first, 0));
                const QRect last = table->visualRect(table->model()->index(rows.last, 0));
                const int top = table->viewport()->mapToGlobal(first.topLeft()).y();
                const int bottom = table->viewport()->mapToGlobal(last.bottomLeft()).y();
                const QRect shownArea(same->viewport()->mapToGlobal(QPoint(0, 0)), same->viewport()->size());
                const QRect place = button ? QRect(button->mapToGlobal(QPoint(0, 0)), button->size()) : QRect();
                const QString where = QStringLiteral("%1, row %2: rows at %3..%4, button at %5..%6, column shows %7..%8")
                                          .arg(opening).arg(rows.first).arg(top).arg(bottom).arg(place.top())
                                          .arg(place.bottom()).arg(shownArea.top()).arg(shownArea.bottom());
                if (!button || !button->isVisible() || !shownArea.contains(place))
                    faults << where + QStringLiteral(": not reachable");
                else if (place.top() < top || place.bottom() > bottom)
                    faults << where + QStringLiteral(": not beside its rows");
            }
            QScrollBar* bar = table->verticalScrollBar();
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        };
        auto open = [&](const QString& opening, int devices) {
            QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&, opening, devices](CBranchHeatingDialog* dialog) {
                if (devices > 0)
                    TypeInField(dialog->Form()->widgetKolPrib, QString::number(devices));
                check(dialog, opening);
                for (int i = 0; i < devices; ++i)
                {
                    Type(dialog, CBranchHeatingDialog::RowRoomTemp, i, QStringLiteral("20"));
                    Type(dialog, CBranchHeatingDialog::RowLoad, i, QStringLiteral("1000"));
                }
                dialog->Form()->okButton->click();
            });
        };
        // Twelve devices: the table scrolls both ways.
        open(QStringLiteral("first opening"), 12);
        Page()->Form()->m_pAddBranchBtn->click();
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);
        open(QStringLiteral("Изменить ветку"), 0);
        Page()->Form()->m_pModBranchBtn->click();
        open(QStringLiteral("second Добавить ветку"), 2);
        Page()->Form()->m_pAddBranchBtn->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(openings, 3);
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(2));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void pipeHeatOfADevice()
    {
        CHeatingDevicesData data = m_module->GetData();
        data.heatFluxConsider = true;
        Page()->SetData(data);
        const QuorelPipeDatabase::CPipeEntry& pipe = m_holder->GetPipeDatabase()->GetPipes().front();
        CBranchData branch = TwoPipeBranch(QStringLiteral("Ветка 1"), 2, 1000.0);
        for (CDeviceData& device : branch.devices)
            device.leaking.kLeaking = 1.0;
        CHeatFluxData run;
        run.pipeType = pipe.pipeType;
        run.lenHorz = 4.0;
        branch.devices[0].heatFlux.runs = {run};
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);
        QVERIFY(!dialog->CellButton(CBranchHeatingDialog::RowPipeHeat, 1)->isHidden());

        // The second device's list starts from a copy of the first device's last run.
        QString shownLength;
        QuorelTest::AnswerNextDialogOf<CPatternDialog>([&shownLength](CPatternDialog* list) {
            QuorelTest::AnswerNextDialogOf<CHeatFluxDialog>([&shownLength](CHeatFluxDialog* run) {
                Ui_CHeatFluxDialog* f = run->Form();
                shownLength = f->widgetLenHorz->text();
                f->okButton->click();
            });
            list->Form()->m_pAddSectionBtn->click();
            list->Form()->okButton->click();
        });
        dialog->CellButton(CBranchHeatingDialog::RowPipeHeat, 1)->click();
        QCOMPARE(shownLength, QStringLiteral("4"));
        const CHeatFluxCommonData& heat = dialog->GetBranch().devices[1].heatFlux;
        QCOMPARE(heat.runs.size(), std::size_t(1));
        QVERIFY(heat.heatFluxSum > 0.0);
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowPipeHeat, 1), QuorelAuxiliary::ShownValue(heat.heatFluxSum, 3));
        // The first device keeps its own run untouched.
        QCOMPARE(dialog->GetBranch().devices[0].heatFlux.runs.size(), std::size_t(1));
    }

    // A pipe section and a pipe run keep the pipe (and the section its
    // insulation) with the numbers they were sized with: opening them takes
    // nothing from the database (it gives Ду 15 21.3 x 15.7 mm, λ 58, and
    // polystyrene foam λ 0.05), and an entry the database lacks is listed
    // marked. A new section or run without numbers takes the database's
    // first pipe and insulation.
    void storedPipeAndInsulationKept_data()
    {
        QTest::addColumn<QString>("pipe");
        QTest::addColumn<QVector<double>>("pipeNumbers");  // outer and inner diameter, λ
        QTest::addColumn<QString>("insulation");
        QTest::addColumn<double>("insulationLambda");
        QTest::addColumn<QStringList>("shown");           // pipe item, insulation item
        QTest::addColumn<QVector<double>>("kept");        // the three pipe numbers and the insulation's λ

        const QString du15 = QStringLiteral("Стальные водогазопроводные ГОСТ 3262-75 Ду 15 (21.3х2.8)");
        const QString foam = QStringLiteral("Пенополистирол (ГОСТ 15588-70) 40");
        QTest::newRow("own numbers") << du15 << QVector<double>{21.0, 15.0, 57.0} << foam << 0.041
                                     << QStringList{du15, foam} << QVector<double>{21.0, 15.0, 57.0, 0.041};
        QTest::newRow("not in the database")
            << QStringLiteral("Труба 17x2") << QVector<double>{17.0, 13.0, 0.4} << QStringLiteral("Вата 50") << 0.045
            << QStringList{QStringLiteral("Труба 17x2 (нет в базе)"), QStringLiteral("Вата 50 (нет в базе)")}
            << QVector<double>{17.0, 13.0, 0.4, 0.045};
        // A new section holds no pipe and no insulation: none is shown (never
        // the list's first in their place) until the user picks one, which
        // takes the base's numbers.
        QTest::newRow("new") << QString() << QVector<double>{0.0, 0.0, 0.0} << QString() << 0.0
                             << QStringList{QString(), QString()}
                             << QVector<double>{21.3, 15.7, 58.0, 0.07};
    }

    void storedPipeAndInsulationKept()
    {
        QFETCH(QString, pipe);
        QFETCH(QVector<double>, pipeNumbers);
        QFETCH(QString, insulation);
        QFETCH(double, insulationLambda);
        QFETCH(QStringList, shown);
        QFETCH(QVector<double>, kept);

        CHeatFluxData run;
        run.pipeType = pipe;
        CSectionData section(1);
        section.tempBeg = 90.0;
        section.heatLoad = 3000.0;
        section.tempEnv = 5.0;
        section.lenHorz = 10.0;
        section.izolationWidth = 9.0;
        section.pipeType = pipe;
        section.pipeDiamO = pipeNumbers[0];
        section.pipeDiamI = pipeNumbers[1];
        section.pipeLambda = pipeNumbers[2];
        section.izolationType = insulation;
        section.izolationLamda = insulationLambda;
        CSectionHeatingDialog* sections = Branch()->GroupSectionsDialog()->SectionDialog();
        sections->SetData(section);
        Ui_DH_CSectionHeatingDialog* f = sections->Form();
        QCOMPARE((QStringList{f->widgetPipeCmb->currentText(), f->widgetIzolationCmb->currentText()}), shown);
        if (pipe.isEmpty())
        {
            // Picked by the keyboard: the first of each list.
            for (QComboBox* combo : {f->widgetPipeCmb, f->widgetIzolationCmb})
            {
                combo->setFocus();
                QTest::keyClick(combo, Qt::Key_Down);
            }
            QCOMPARE(f->widgetPipeCmb->currentIndex(), 0);
            QCOMPARE(f->widgetIzolationCmb->currentIndex(), 0);
            shown = QStringList{f->widgetPipeCmb->currentText(), f->widgetIzolationCmb->currentText()};
            run.pipeType = shown.first();
        }
        f->calcButton->click();
        const CSectionData& taken = sections->GetData();
        QCOMPARE((QVector<double>{taken.pipeDiamO, taken.pipeDiamI, taken.pipeLambda, taken.izolationLamda}), kept);
        QVERIFY(taken.flow > 0.0);

        run.lenHorz = 2.0;
        run.pipeDiamO = pipeNumbers[0];
        run.pipeDiamI = pipeNumbers[1];
        run.pipeLambda = pipeNumbers[2];
        CHeatFluxDialog* runs = Branch()->PatternDialog()->HeatFluxDialog();
        runs->SetData(90.0, 20.0, 0.9, run);
        QCOMPARE(runs->Form()->widgetPipeCmb->currentText(), shown.first());
        const CHeatFluxData& runTaken = runs->GetData();
        QCOMPARE((QVector<double>{runTaken.pipeDiamO, runTaken.pipeDiamI, runTaken.pipeLambda}), kept.mid(0, 3));

        // Another pipe takes the database's numbers, the own one its own again.
        QComboBox* pipes = runs->Form()->widgetPipeCmb;
        pipes->setCurrentIndex(pipes->findText(QStringLiteral("Стальные водогазопроводные ГОСТ 3262-75 Ду 20 (26.8х2.8)")));
        QCOMPARE((QVector<double>{runTaken.pipeDiamO, runTaken.pipeDiamI, runTaken.pipeLambda}),
                 (QVector<double>{26.8, 21.2, 58.0}));
        pipes->setCurrentIndex(pipes->findText(shown.first()));
        QCOMPARE((QVector<double>{runTaken.pipeDiamO, runTaken.pipeDiamI, runTaken.pipeLambda}), kept.mid(0, 3));
    }

    // A device of another installation's database keeps its type, model,
    // size designation and catalogue values, marked as not in the database;
    // choosing a model of the database takes that model's values.
    void deviceNotInTheDatabaseKeepsItsModel_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<bool>("typeKnown");
        QTest::newRow("model") << QStringLiteral("Биметаллические секционные радиаторы")
                               << QStringLiteral("Модель другой базы") << QStringLiteral("500/100") << true;
        QTest::newRow("size designation") << QStringLiteral("Биметаллические секционные радиаторы")
                                          << QStringLiteral("Образец биметаллический") << QStringLiteral("600/90")
                                          << true;
        QTest::newRow("type") << QStringLiteral("Радиаторы другой базы") << QStringLiteral("Модель другой базы")
                              << QStringLiteral("500/100") << false;
    }

    void deviceNotInTheDatabaseKeepsItsModel()
    {
        QFETCH(QString, type);
        QFETCH(QString, model);
        QFETCH(QString, marka);
        QFETCH(bool, typeKnown);
        CBranchData branch(QStringLiteral("Ветка 1"));
        CDeviceData device(1);
        device.common.deviceType = type;
        device.common.deviceModel = model;
        device.common.deviceMarka = marka;
        device.common.deviceGroupId = 3;
        device.common.qr70 = 199.5;
        device.common.qz70 = 12.25;
        device.common.nr = 0.32;
        device.common.nz = 0.31;
        device.common.t_pom = 20.0;
        device.common.moshprib = 1000.0;
        branch.devices = {device};
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);

        const CDeviceCommonData& d = dialog->GetBranch().devices[0].common;
        QCOMPARE(d.deviceType, type);
        QCOMPARE(d.deviceModel, model);
        QCOMPARE(d.deviceMarka, marka);
        QCOMPARE(d.deviceGroupId, 3);
        QCOMPARE(d.qr70, 199.5);
        QCOMPARE(d.qz70, 12.25);
        QCOMPARE(d.nr, 0.32);
        QCOMPARE(d.nz, 0.31);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowQr70, 0), QStringLiteral("199.5"));
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowNr, 0), QStringLiteral("0.32"));
        const QString marked = QStringLiteral("%1 (нет в базе)");
        QCOMPARE(dialog->CellCombo(CBranchHeatingDialog::RowType, 0)->currentText(),
                 typeKnown ? type : marked.arg(type));
        QCOMPARE(dialog->CellCombo(CBranchHeatingDialog::RowMarka, 0)->currentText(), marked.arg(marka));
        if (model != QStringLiteral("Образец биметаллический"))
            QCOMPARE(dialog->CellCombo(CBranchHeatingDialog::RowModel, 0)->currentText(), marked.arg(model));

        // OK keeps them; so does reopening what was accepted.
        dialog->Form()->okButton->click();
        dialog->SetBranch(CBranchData(dialog->GetBranch()));
        QCOMPARE(dialog->GetBranch().devices[0].common.deviceModel, model);
        QCOMPARE(dialog->GetBranch().devices[0].common.qr70, 199.5);

        if (!typeKnown)
            return;
        // The user picks the database's model: its values, the mark gone.
        QComboBox* models = dialog->CellCombo(CBranchHeatingDialog::RowModel, 0);
        models->setCurrentText(QStringLiteral("Образец биметаллический"));
        dialog->CellCombo(CBranchHeatingDialog::RowMarka, 0)->setCurrentText(QStringLiteral("500/80"));
        QCOMPARE(dialog->GetBranch().devices[0].common.deviceModel, QStringLiteral("Образец биметаллический"));
        QCOMPARE(dialog->GetBranch().devices[0].common.qr70, 180.0);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowQr70, 0), QStringLiteral("180"));
        // The stored size stays listed, marked, only while its model is
        // chosen; the stored model (or size) picked again brings back the
        // size and the values the device was shown with.
        const bool ownModel = model == QStringLiteral("Образец биметаллический");
        QComboBox* sizes = dialog->CellCombo(CBranchHeatingDialog::RowMarka, 0);
        for (int i = 0; i < sizes->count(); ++i)
            if (sizes->itemText(i).endsWith(QStringLiteral("(нет в базе)")))
                QVERIFY2(ownModel && sizes->itemText(i) == marked.arg(marka), qPrintable(sizes->itemText(i)));
        (ownModel ? sizes : models)->setCurrentText(marked.arg(ownModel ? marka : model));
        QCOMPARE(dialog->GetBranch().devices[0].common.deviceModel, model);
        QCOMPARE(dialog->GetBranch().devices[0].common.deviceMarka, marka);
        QCOMPARE(dialog->GetBranch().devices[0].common.qr70, 199.5);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowQr70, 0), QStringLiteral("199.5"));
    }

    // A choice picked away by the keyboard and picked back brings back what
    // the record held with it: a device's type, model and size its model,
    // size and catalogue values (its own, not the base's), the system type
    // its text and number; the branch is then as it was shown.
    void deviceChoicePickedAwayAndBack_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("model");
        const QString bimetal = QStringLiteral("Образец биметаллический");
        QTest::newRow("type") << int(CBranchHeatingDialog::RowType) << bimetal;
        // The base holds one bimetal model: the stored one is another's.
        QTest::newRow("model") << int(CBranchHeatingDialog::RowModel) << QStringLiteral("Образец прежний");
        QTest::newRow("size") << int(CBranchHeatingDialog::RowMarka) << bimetal;
        QTest::newRow("direction") << int(CBranchHeatingDialog::RowDirection) << bimetal;
        QTest::newRow("system type") << -1 << bimetal;
    }

    void deviceChoicePickedAwayAndBack()
    {
        QFETCH(int, row);
        QFETCH(QString, model);
        // A device of the base (bimetal, model with two sizes) sized with
        // catalogue values of its own, in a branch whose stored type text
        // is not its number's.
        CBranchData branch(QStringLiteral("Ст-В"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTypeName = BranchTypeName(BranchOnePipeVertical);
        CDeviceData device(1);
        device.common.deviceModel = model;
        device.common.deviceGroupId = 3;
        device.common.qr70 = 199.5;
        device.common.qz70 = 12.25;
        device.common.nr = 0.32;
        device.common.nz = 0.31;
        device.common.direction = 2;
        device.common.t_pom = 20.0;
        device.common.moshprib = 1000.0;
        branch.devices = {device};
        branch.branchHeatLoad = 1000.0;
        // Its results as the program calculates them (a pick recalculates).
        calcBranch(m_module->GetData(), branch, m_holder->GetCoolantDatabase().data());
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);
        const QString before = RecordText(dialog->GetBranch());
        QComboBox* combo = row < 0 ? dialog->Form()->widgetTypVet : dialog->CellCombo(row, 0);
        QVERIFY2(combo && combo->count() >= 2, "a list of two items or more");
        const int shown = combo->currentIndex();
        QVERIFY(shown >= 0);
        const bool down = shown + 1 < combo->count();
        combo->setFocus();
        QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(combo->currentIndex() != shown);
        QVERIFY(RecordText(dialog->GetBranch()) != before);
        QVERIFY(dialog->HasChanges());
        QTest::keyClick(combo, down ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), shown);
        QCOMPARE(RecordText(dialog->GetBranch()), before);
        QVERIFY(!dialog->HasChanges());
        const CDeviceCommonData& d = dialog->GetBranch().devices[0].common;
        QCOMPARE(d.qr70, 199.5);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowQr70, 0), QStringLiteral("199.5"));
        QCOMPARE(d.deviceModel, model);
        QCOMPARE(d.deviceMarka, QStringLiteral("500/80"));
        QCOMPARE(QuorelDatabase::ReferenceComboName(dialog->CellCombo(CBranchHeatingDialog::RowMarka, 0)),
                 QStringLiteral("500/80"));
    }

    // The node of a flow-in coefficient picked away by the keyboard and back
    // brings back the record it was shown with (its typed coefficient, its
    // diameters, its valves with their own capacities), a valve picked away
    // and back its own capacity; the dialog is then unchanged.
    void leakingChoicePickedAwayAndBack_data()
    {
        QTest::addColumn<int>("which"); // 0 node, 1 input valve, 2 output valve
        QTest::newRow("node") << 0;
        QTest::newRow("input valve") << 1;
        QTest::newRow("output valve") << 2;
    }

    void leakingChoicePickedAwayAndBack()
    {
        QFETCH(int, which);
        // A coefficient calculated (the valves' lists are open only then).
        CKLeakingData stored;
        stored.connectionNode = kNodeScheme17;
        stored.wasCalculated = true;
        stored.canCalculated = true;
        stored.kLeaking = 0.375;
        stored.rate = 0.25;
        stored.diamInsideBranch = 21.25;
        stored.diamInsideDevice = 15.75;
        stored.diamInsideBypass = 15.75;
        stored.valveInputMark = InputValves().value(0);
        stored.valveInputK = 9.125;
        stored.valveOutputMark = InputValves(QStringLiteral("выход")).value(0);
        stored.valveOutputK = 7.125;
        QVERIFY2(!stored.valveInputMark.isEmpty() && !stored.valveOutputMark.isEmpty(), "valves in the base");
        CKLeakingDialog* dialog = Branch()->KLeakingDialog();
        Ui_DH_CKLeakingDialog* form = dialog->Form();
        dialog->SetData(3, 3, stored);
        dialog->MarkShown(); // as it opens
        const QString before = RecordText(dialog->GetData());
        QComboBox* combo = which == 0 ? form->widgetConnectionNode : which == 1 ? form->widgetKInput : form->widgetKOutput;
        QVERIFY2(combo->count() >= 2, "a list of two items or more");
        const int shown = combo->currentIndex();
        QVERIFY(shown >= 0);
        const bool down = shown + 1 < combo->count();
        combo->setFocus();
        QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(RecordText(dialog->GetData()) != before);
        QVERIFY(dialog->HasChanges());
        QTest::keyClick(combo, down ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), shown);
        QCOMPARE(RecordText(dialog->GetData()), before);
        QVERIFY(!dialog->HasChanges());
        QCOMPARE(form->widgetLeaking->text(), QStringLiteral("0.375"));
        QCOMPARE(form->widgetKInput2->text(), QStringLiteral("9.125"));
        QCOMPARE(form->widgetKOutput2->text(), QStringLiteral("7.125"));
    }

    // "Рассчитать" names every device that could not be sized and why, in one box.
    void calculationNamesTheDevicesItCannotSize()
    {
        CBranchData branch = TwoPipeBranch(QStringLiteral("Ветка 2"), 4, 1000.0);
        branch.devices[1].common.t1_prib = 65.0; // below the return
        branch.devices[3].common.t1_prib = 70.0; // not above the return
        branch.devices[2].common.deviceType = QStringLiteral("Радиаторы другой базы");
        branch.devices[2].common.deviceGroupId = 9;
        branch.devices[2].common.qr70 = 150.0;
        branch.devices[2].common.nr = 0.3;
        Branch()->SetBranch(branch);
        QuorelTest::ExpectMessageBox(QStringLiteral("Группа прибора № 3 неизвестна"));
        Branch()->Form()->calcButton->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Группа прибора № 3 неизвестна: количество секций и длина прибора не рассчитаны.\n"
                                "Не задана температура на входе в прибор № 2, 4 или она не выше температуры обратной "
                                "воды: прибор не рассчитан."));
        // A device not calculated shows no result at all (no flow 0, no
        // outlet, no count of sections).
        QCOMPARE(Item(Branch(), CBranchHeatingDialog::RowFlow, 1), QString());
        QCOMPARE(Item(Branch(), CBranchHeatingDialog::RowOutletTemp, 1), QString());
        QCOMPARE(Item(Branch(), CBranchHeatingDialog::RowSections, 1), QString());
        // A device of an unknown group is sized neither way: both rows empty.
        QCOMPARE(Item(Branch(), CBranchHeatingDialog::RowSections, 2), QString());
        QCOMPARE(Item(Branch(), CBranchHeatingDialog::RowLength, 2), QString());
        QVERIFY(Item(Branch(), CBranchHeatingDialog::RowSections, 0).toInt() > 0);
    }

    // Every numeric field of the page and the dialogs (and every typed row of
    // the device table) takes exactly the range with which the project
    // reader reads the value back: the reader accepts both ends of the
    // field's range and refuses a number beyond either end, and 1e308.
    void fieldRangesAreTheReadersRanges_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("attribute");
        const struct
        {
            const char* field;
            const char* tag;
            const char* attribute;
        } rows[] = {
            {"page lineEditTemp1", "QuorelHeatingDevices", "coolantTempOut"},
            {"page lineEditTemp2", "QuorelHeatingDevices", "coolantTempIn"},
            {"branch widgetKolPrib", "Branch", "branchNumDevices"},
            {"device row room temperature", "DeviceCommon", "t_pom"},
            {"device row load", "DeviceCommon", "moshprib"},
            {"device row pipe heat share", "DeviceCommon", "kPipe"},
            {"start temperature widgetInputTemp (branch)", "Branch", "branchTempIn"},
            {"start temperature widgetInputTemp (device)", "DeviceCommon", "t1_prib"},
            {"section widgetSectionId", "SectionData", "id"},
            {"section widgetTempBeg", "SectionData", "tempBeg"},
            {"section widgetHeatLoad", "SectionData", "heatLoad"},
            {"section widgetTempEnv", "SectionData", "tempEnv"},
            {"section widgetLenHorz", "SectionData", "lenHorz"},
            {"section widgetLenVert", "SectionData", "lenVert"},
            {"section widgetLenComm", "SectionData", "lenComm"},
            {"section widgetWIzolation", "SectionData", "izolationWidth"},
            {"pipe run widgetLenHorz", "KLeaking", "lenHorz"},
            {"pipe run widgetLenVert", "KLeaking", "lenVert"},
            {"node widgetLeaking", "KLeaking", "kLeaking"},
            {"node widgetInnerDiam1", "KLeaking", "diamInsideBranch"},
            {"node widgetInnerDiam2", "KLeaking", "diamInsideDevice"},
            {"node widgetInnerDiam3", "KLeaking", "diamInsideBypass"},
            {"node widgetKInput2", "KLeaking", "valveInputK"},
            {"node widgetKOutput2", "KLeaking", "valveOutputK"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.field) << QString::fromLatin1(row.field) << QString::fromLatin1(row.tag)
                                     << QString::fromLatin1(row.attribute);
    }

    void fieldRangesAreTheReadersRanges()
    {
        QFETCH(QString, field);
        QFETCH(QString, tag);
        QFETCH(QString, attribute);
        // The field by its dialog and object name, or the row of the device table.
        QuorelAuxiliary::CValueRange range = QuorelAuxiliary::AnyValue;
        const QStringList parts = field.split(QLatin1Char(' '));
        if (field.startsWith(QStringLiteral("device row")))
        {
            const int row = field.endsWith(QStringLiteral("room temperature")) ? CBranchHeatingDialog::RowRoomTemp
                            : field.endsWith(QStringLiteral("load"))          ? CBranchHeatingDialog::RowLoad
                                                                                 : CBranchHeatingDialog::RowKPipe;
            range = CBranchHeatingDialog::RowRange(row);
        }
        else
        {
            QWidget* dialog = nullptr;
            if (parts[0] == QLatin1String("page"))
                dialog = Page();
            else if (parts[0] == QLatin1String("branch"))
                dialog = Branch();
            else if (parts[0] == QLatin1String("start"))
                dialog = Branch()->GroupSectionsDialog();
            else if (parts[0] == QLatin1String("section"))
                dialog = Branch()->GroupSectionsDialog()->SectionDialog();
            else if (parts[0] == QLatin1String("pipe"))
                dialog = Branch()->PatternDialog()->HeatFluxDialog();
            else
                dialog = Branch()->KLeakingDialog();
            const QString name = field.startsWith(QStringLiteral("start")) ? QStringLiteral("widgetInputTemp")
                                                                            : parts.last();
            auto* edit = dialog->findChild<QLineEdit*>(name);
            QVERIFY2(edit, qPrintable(name));
            bool bound = false;
            range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
            QVERIFY2(bound, qPrintable(field));
        }
        QVERIFY(range.minimum < range.maximum);

        // The reader with that value in the first element that holds it.
        const QString text = QStringLiteral("<root>\n") + HeatingDevicesElementText(HeatingDevicesTestData::Project())
                             + QStringLiteral("</root>\n");
        auto reads = [&](const QString& value) {
            QDomDocument document;
            if (!document.setContent(text))
                return false;
            const QDomNodeList elements = document.elementsByTagName(tag);
            for (int i = 0; i < elements.count(); ++i)
            {
                QDomElement element = elements.item(i).toElement();
                if (element.hasAttribute(attribute))
                {
                    element.setAttribute(attribute, value);
                    break;
                }
            }
            CHeatingDevicesData data;
            return ReadHeatingDevicesData(document, data);
        };
        const double beyond = (range.maximum - range.minimum) * 0.01 + 1.0;
        QVERIFY(reads(QString::number(range.minimum, 'g', 17)));
        QVERIFY(reads(QString::number(range.maximum, 'g', 17)));
        QVERIFY(!reads(QString::number(range.maximum + beyond, 'g', 17)));
        QVERIFY(!reads(QString::number(range.minimum - beyond, 'g', 17)));
        QVERIFY(!reads(QStringLiteral("1e308")));
    }

    // A number beyond a field's range is refused where it is typed, with the
    // range in the message: "1e308" as the return temperature changes
    // nothing and gives no infinite head, inlet temperature or heat flux.
    // A text a typed row of the device table refuses (a number past the
    // row's range whose prefix it takes, a fraction where none belongs, text
    // that is no number, an emptied cell), typed by keys and left with Tab,
    // is said naming the row and the device and quoting the text; the cell
    // shows the value in force again with every digit it has, the device
    // keeps it, and the branch accepted holds it.
    void deviceTableRefusalShowsTheValueInForce_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString room = QStringLiteral("«Расчетная температура воздуха в помещении, °С» (прибор № 2):\n");
        const QString load = QStringLiteral("«Теплопотери комп. прибором и трубами, Вт» (прибор № 2):\n");
        const QString share = QStringLiteral("«Коэффициент снижения теплового потока от труб» (прибор № 2):\n");
        QTest::newRow("room temperature 1000")
            << int(CBranchHeatingDialog::RowRoomTemp) << "1000"
            << room + QStringLiteral("Значение 1000 вне допустимых пределов: от -100 до 200.");
        QTest::newRow("room temperature abc")
            << int(CBranchHeatingDialog::RowRoomTemp) << "abc" << room + QStringLiteral("Значение \"abc\" не является числом!");
        QTest::newRow("load 10000005")
            << int(CBranchHeatingDialog::RowLoad) << "10000005"
            << load + QStringLiteral("Значение 10000005 вне допустимых пределов: от 0 до 10000000.");
        QTest::newRow("load emptied") << int(CBranchHeatingDialog::RowLoad) << "" << load + QStringLiteral("Значение не задано.");
        QTest::newRow("share 1.5") << int(CBranchHeatingDialog::RowKPipe) << "1.5"
                                   << share + QStringLiteral("Значение 1.5 вне допустимых пределов: от 0 до 1.");
    }

    void deviceTableRefusalShowsTheValueInForce()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CBranchData branch = TwoPipeBranch(QStringLiteral("Ветка 1"), 2, 1234.5678);
        branch.devices[1].common.t_pom = 20.125;
        branch.devices[1].common.kPipe = 0.875;
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);
        const CCloseAtEnd close{dialog};
        QVERIFY(OpenActive(dialog));
        const QString inForce = Item(dialog, row, 1);
        QCOMPARE(inForce, row == CBranchHeatingDialog::RowRoomTemp ? QStringLiteral("20.125")
                          : row == CBranchHeatingDialog::RowLoad   ? QStringLiteral("1234.5678")
                                                                   : QStringLiteral("0.875"));

        QuorelTest::ExpectMessageBox(message);
        QVERIFY(TypeInCell(dialog->Form()->tableWidget, row, 1, typed));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(Item(dialog, row, 1), inForce);
        QVERIFY(!dialog->HasChanges());

        dialog->Form()->okButton->click();
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const CDeviceCommonData& device = dialog->GetBranch().devices[1].common;
        QCOMPARE(device.t_pom, 20.125);
        QCOMPARE(device.moshprib, 1234.5678);
        QCOMPARE(device.kPipe, 0.875);
    }

    // Device columns taken out of the table (the count lowered, another
    // branch shown, the first device's type copied to all) take their cell
    // widgets with them: an editor opened later over a device's cell, even
    // one made where such a widget was, is closed when its edit ends, so
    // every value typed after it reaches its cell and its device. A table
    // that still counted a widget among its own would take such an editor
    // for it and leave it open. The first load editor is made in the
    // memory of a cell widget of a column taken out, on purpose.
    // Typed into both devices left: load 750.5 W, room 18.5 °C, share of the
    // pipes' heat 0.5; the branch's load is 2 x 750.5 = 1501 W.
    void deviceCellsTakeTypedValuesAfterColumnsRemoved_data()
    {
        QTest::addColumn<QString>("removal");
        QTest::newRow("count lowered") << QStringLiteral("lowered");
        QTest::newRow("another branch shown") << QStringLiteral("shown");
        QTest::newRow("first device copied") << QStringLiteral("copied");
    }

    void deviceCellsTakeTypedValuesAfterColumnsRemoved()
    {
        QFETCH(QString, removal);
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(TwoPipeBranch(QStringLiteral("Ветка 1"), 3, 500.0));
        QTableWidget* table = dialog->Form()->tableWidget;
        // The cell widgets of the last device: taken out in every case.
        std::vector<void*> places;
        std::vector<QPointer<QWidget>> gone;
        for (int row = 0; row < table->rowCount(); ++row)
            if (QWidget* widget = table->cellWidget(row, 2))
            {
                places.push_back(widget);
                gone.emplace_back(widget);
            }
        QCOMPARE(gone.size(), std::size_t(8));
        auto* inPlace = new QuorelTest::CEditorInPlace(places, table);
        table->setItemDelegateForRow(CBranchHeatingDialog::RowLoad, inPlace);
        const auto restore = qScopeGuard([table] { table->setItemDelegateForRow(CBranchHeatingDialog::RowLoad, nullptr); });
        if (removal == QLatin1String("shown"))
            dialog->SetBranch(TwoPipeBranch(QStringLiteral("Ветка 2"), 2, 500.0));
        const CCloseAtEnd close{dialog};
        QVERIFY(OpenActive(dialog));
        if (removal == QLatin1String("lowered"))
        {
            QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(9), QMessageBox::Yes);
            TypeInField(dialog->Form()->widgetKolPrib, QStringLiteral("2"));
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{m_module->GetMessage()->GetText(9)});
        }
        else if (removal == QLatin1String("copied"))
        {
            QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(13), QMessageBox::Yes);
            auto* copy = qobject_cast<QPushButton*>(
                dialog->Form()->tableWidget_2->cellWidget(CBranchHeatingDialog::RowType, 0));
            QVERIFY(copy);
            copy->click();
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{m_module->GetMessage()->GetText(13)});
            // Taken back before the next box's event loop hands it out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QUOREL_RESERVE_PLACE(inPlace);
            QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(9), QMessageBox::Yes);
            TypeInField(dialog->Form()->widgetKolPrib, QStringLiteral("2"));
        }
        QCOMPARE(table->columnCount(), 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& widget : gone)
            QVERIFY(!widget);
        QUOREL_RESERVE_PLACE(inPlace);
        // Typed twice over: every editor made after the widgets went is
        // closed when its edit ends.
        for (int pass = 0; pass < 2; ++pass)
            for (int column : {0, 1})
                for (const auto& typed : {std::make_pair(int(CBranchHeatingDialog::RowLoad), QStringLiteral("750.5")),
                                          std::make_pair(int(CBranchHeatingDialog::RowRoomTemp), QStringLiteral("18.5")),
                                          std::make_pair(int(CBranchHeatingDialog::RowKPipe), QStringLiteral("0.5"))})
                {
                    QVERIFY(TypeInCell(table, typed.first, column, typed.second));
                    QCOMPARE(Item(dialog, typed.first, column), typed.second);
                }
        QVERIFY(inPlace->Placed());
        const CBranchData& branch = dialog->GetBranch();
        QCOMPARE(branch.devices.size(), std::size_t(2));
        for (const CDeviceData& device : branch.devices)
        {
            QCOMPARE(device.common.moshprib, 750.5);
            QCOMPARE(device.common.t_pom, 18.5);
            QCOMPARE(device.common.kPipe, 0.5);
        }
        QCOMPARE(dialog->Form()->widgetMoshVet->text(), QStringLiteral("1501"));
    }

    // Degrees are written with the degree sign (U+00B0), never with the
    // ordinal indicator (U+00BA), on the page, every dialog and in the
    // message table.
    void degreeSignInEveryText()
    {
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.devices = {CDeviceData(1)};
        Branch()->SetBranch(branch);
        QStringList texts;
        for (QWidget* form : std::initializer_list<QWidget*>{
                 Page(), Branch(), Branch()->GroupSectionsDialog(), Branch()->GroupSectionsDialog()->SectionDialog(),
                 Branch()->PatternDialog(), Branch()->PatternDialog()->HeatFluxDialog(), Branch()->KLeakingDialog()})
            texts << FormTexts(form);
        CMessage messages;
        for (int number = 0; number < 1000; ++number)
            if (messages.Contains(number))
                texts << messages.GetText(number);
        int degrees = 0;
        for (const QString& text : texts)
        {
            QVERIFY2(!text.contains(QChar(0x00BA)), qPrintable(text));
            degrees += text.count(QStringLiteral("\u00B0С"));
        }
        QVERIFY(degrees >= 10);
    }

    // Return in a cell of the device table commits the cell and presses no
    // button: "Рассчитать параметры таблицы" does not run.
    void returnInACellCommitsTheCellOnly()
    {
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.devices = {CDeviceData(1)};
        branch.devices[0].common.t_pom = 20.0;
        branch.devices[0].common.moshprib = 800.0;
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // On a desktop the first button of the dialog becomes its default
        // (the one Return presses) when the dialog is shown.
        dialog->Form()->calcButton->setDefault(true);
        QSignalSpy calculated(dialog->Form()->calcButton, &QPushButton::clicked);
        QTableWidget* table = dialog->Form()->tableWidget;
        table->setCurrentCell(CBranchHeatingDialog::RowLoad, 0);
        table->editItem(table->item(CBranchHeatingDialog::RowLoad, 0));
        QLineEdit* editor = OpenEditor(table);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1200"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits queued
        QCOMPARE(calculated.count(), 0);
        QCOMPARE(dialog->GetBranch().devices[0].common.moshprib, 1200.0);
        QCOMPARE(dialog->Form()->widgetMoshVet->text(), QStringLiteral("1200"));
        // Return on the table with no cell open presses no button either.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(calculated.count(), 0);
        dialog->hide();
    }

    // A box raised while one cell is committed does not throw away the value
    // open in another cell's editor: it is taken when its edit ends.
    void boxWhileCommittingKeepsTheOpenEditor()
    {
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.devices = {CDeviceData(1), CDeviceData(2)};
        for (CDeviceData& device : branch.devices)
        {
            device.common.t_pom = 20.0;
            device.common.moshprib = 800.0;
        }
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);
        const CCloseAtEnd close{dialog};
        QVERIFY(OpenActive(dialog));
        QTableWidget* table = dialog->Form()->tableWidget;
        table->setCurrentCell(CBranchHeatingDialog::RowLoad, 1);
        table->editItem(table->item(CBranchHeatingDialog::RowLoad, 1));
        QLineEdit* editor = OpenEditor(table);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1200"));
        // Another cell committed with a text that is no number: refused,
        // the cell shows the value in force again.
        QuorelTest::ExpectMessageBox(QStringLiteral("«Расчетная температура воздуха в помещении, °С» (прибор № 1):\n"
                                                    "Значение \"двадцать\" не является числом!"));
        Type(dialog, CBranchHeatingDialog::RowRoomTemp, 0, QStringLiteral("двадцать"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowRoomTemp, 0), QStringLiteral("20"));
        // The editor left open holds what was typed; leaving it takes it.
        if (QLineEdit* open = OpenEditor(table))
        {
            QCOMPARE(open->text(), QStringLiteral("1200"));
            QTest::keyClick(open, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        QCOMPARE(dialog->GetBranch().devices[0].common.t_pom, 20.0);
        // The 1200 typed into the second device's load is the branch's:
        // 800 + 1200 = 2000 W.
        QCOMPARE(dialog->GetBranch().devices[1].common.moshprib, 1200.0);
        QCOMPARE(dialog->Form()->widgetMoshVet->text(), QStringLiteral("2000"));

    }

    // A one-pipe branch from 95 °C (return 70 °C) of two 1000 W devices
    // without a given flow-in coefficient: the first takes half the branch
    // flow, the second all of it (2000 W over 25 K: 80 W/K; 1000/25 = 40 W/K
    // and 1000/(82.5 − 70) = 80 W/K), and the row says so. A given
    // coefficient is shown as given; the row still asks for one.
    void onePipeRowShowsTheFlowInCoefficientUsed()
    {
        CHeatingDevicesData data = m_module->GetData();
        data.coolantTempIn = 70.0;
        Page()->SetData(data);
        CBranchData branch(QStringLiteral("Ст-5"));
        branch.branchTypeIdx = BranchOnePipeVertical;
        branch.branchTypeName = BranchTypeName(BranchOnePipeVertical);
        branch.branchTempIn = 95.0;
        branch.branchHeatLoad = 2000.0;
        for (int number = 1; number <= 2; ++number)
        {
            CDeviceData device(number);
            device.common.t_pom = 20.0;
            device.common.moshprib = 1000.0;
            device.common.direction = 1;
            branch.devices.push_back(device);
        }
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);
        QCOMPARE(dialog->GetBranch().branchTypeIdx, int(BranchOnePipeVertical));
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowLeaking, 0), QStringLiteral("0"));
        dialog->Form()->calcButton->click();
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowLeaking, 0), QStringLiteral("0.5"));
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowLeaking, 1), QStringLiteral("1"));
        QCOMPARE(dialog->GetBranch().devices[0].leaking.kLeaking, 0.0);

        // The coefficient is still asked for where a step needs one: the
        // pipe heat of a device.
        CHeatingDevicesData withPipes = m_module->GetData();
        withPipes.heatFluxConsider = true;
        Page()->SetData(withPipes);
        dialog->SetBranch(CBranchData(dialog->GetBranch()));
        QuorelTest::ExpectMessageBox(QStringLiteral("Не заполнена строка с коэффициентом затекания (прибор № 2)!"));
        dialog->CellButton(CBranchHeatingDialog::RowPipeHeat, 0)->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Не заполнена строка с коэффициентом затекания (прибор № 2)!"));

        // Reopened as stored, the row shows what the stored flows stand for.
        const CBranchData calculated = dialog->GetBranch();
        dialog->SetBranch(CBranchData(QStringLiteral("Ст-6")));
        dialog->SetBranch(calculated);
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowLeaking, 1), QStringLiteral("1"));

        CBranchData given = calculated;
        given.devices[1].leaking.rate = 1.0;
        given.devices[1].leaking.kLeaking = 0.35;
        dialog->SetBranch(given);
        dialog->Form()->calcButton->click();
        QCOMPARE(Label(dialog, CBranchHeatingDialog::RowLeaking, 1), QStringLiteral("0.35"));
    }

    void calculationSaysWhenPipesCoverTheLoad()
    {
        CHeatingDevicesData data = m_module->GetData();
        data.heatFluxConsider = true;
        Page()->SetData(data);
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTypeName = QStringLiteral("Двухтрубная вертикальная");
        CDeviceData device(1);
        device.common.t1_prib = 90.0;
        device.common.t_pom = 20.0;
        device.common.moshprib = 100.0;
        CHeatFluxData run;
        run.pipeDiamO = 21.3;
        run.pipeDiamI = 15.7;
        run.pipeLambda = 58.0;
        run.lenHorz = 2.0;
        run.lenVert = 3.0;
        device.heatFlux.runs = {run};
        branch.devices = {device};
        Branch()->SetBranch(branch);
        QuorelTest::ExpectMessageBox(QStringLiteral("Тепловой поток от труб покрывает нагрузку прибора № 1"));
        Branch()->Form()->calcButton->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Тепловой поток от труб покрывает нагрузку прибора № 1: секции и длина прибора не "
                                "требуются."));
        // A sectional radiator: no sections needed, and no length at all.
        QCOMPARE(Item(Branch(), CBranchHeatingDialog::RowSections, 0), QStringLiteral("0"));
        QCOMPARE(Item(Branch(), CBranchHeatingDialog::RowLength, 0), QString());
    }

    // The dialogs inside a branch's (flow-in coefficient, pipe run, start
    // temperature, «Новый участок») ask before Cancel, Escape or the
    // window's close button throw away a typed change: «Нет» keeps the
    // dialog with the text as typed, «Да» closes it. Untouched, each closes
    // without a word.
    void innerDialogsAskBeforeDroppingAChange_data()
    {
        QTest::addColumn<int>("dialog"); // 0 flow-in coefficient, 1 pipe run, 3 section
        QTest::addColumn<int>("way");    // 0 Cancel, 1 Escape, 2 the close button
        QTest::addColumn<bool>("typed");
        const char* dialogs[] = {"flow-in coefficient", "pipe run", "start temperature", "section"};
        const char* ways[] = {"Cancel", "Escape", "close button"};
        for (int dialog = 0; dialog < 4; ++dialog)
            for (int way = 0; way < 3; ++way)
                for (const bool typed : {true, false})
                    QTest::addRow("%s, %s, %s", dialogs[dialog], ways[way], typed ? "typed" : "untouched")
                        << dialog << way << typed;
    }

    void innerDialogsAskBeforeDroppingAChange()
    {
        QFETCH(int, dialog);
        QFETCH(int, way);
        QFETCH(bool, typed);
        const CInnerDialog inner = InnerDialog(dialog);
        QuorelModuleSkeleton::CRecordDialog* shown = inner.dialog;
        QLineEdit* field = inner.field;
        QAbstractButton* cancel = inner.cancel;
        shown->open();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const auto close = [&] {
            if (way == 0)
                QTest::mouseClick(cancel, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
        };
        const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
        if (!typed)
        {
            close();
            QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
            QVERIFY(!shown->isVisible());
            return;
        }
        // A flow-in coefficient lies between 0 and 1.
        const QString value = dialog == 0 ? QStringLiteral("0.3456") : QStringLiteral("12.3456");
        QuorelTest::TypeOverAndTab(field, value);
        QuorelTest::ExpectMessageBox(question, QMessageBox::No);
        close();
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{question});
        QVERIFY(shown->isVisible());
        QCOMPARE(field->text(), value);
        QuorelTest::ExpectMessageBox(question, QMessageBox::Yes);
        close();
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{question, question}));
        QVERIFY(!shown->isVisible());
        QCOMPARE(shown->result(), int(QDialog::Rejected));
    }

    // Each branch of the example accepted untouched (Enter) leaves the
    // project unmarked and its element as it was.
    void branchAcceptedUntouchedLeavesTheProjectUnchanged()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module,
                                        QuorelTest::ExampleProjectPath(QStringLiteral("heatingdevices.xml"))));
        const QString element = HeatingDevicesElementText(m_module->GetData());
        QVERIFY(!m_module->HasChanges());
        const int branches = Page()->Form()->m_pBranchesTable->rowCount();
        QVERIFY(branches >= 2);
        for (int row = 0; row < branches; ++row)
        {
            Page()->Form()->m_pBranchesTable->setCurrentCell(row, 0);
            bool accepted = false;
            QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&accepted](CBranchHeatingDialog* dialog) {
                QTest::keyClick(dialog->Form()->okButton, Qt::Key_Return);
                accepted = dialog->result() == QDialog::Accepted;
            });
            Page()->Form()->m_pModBranchBtn->click();
            QVERIFY(accepted);
            QCOMPARE(HeatingDevicesElementText(m_module->GetData()), element);
            QVERIFY(!m_module->HasChanges());
        }
        QCOMPARE(QuorelTest::AnsweredTexts().size(), branches); // the branch dialogs alone
    }

    // A record dialog is changed while its record differs from the one it
    // was shown with. The start temperature's source switched to the
    // sections and back, a temperature typed and typed back as it was, a
    // device's "second device" box ticked and cleared (the results worked
    // out anew from the same inputs are those the branch was stored with):
    // the record is as shown again, and Cancel closes without a question.
    // What was changed is the record's at once, before OK.
    void changeUndoneAsksNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("source switched and back") << QStringLiteral("source");
        QTest::newRow("temperature typed back") << QStringLiteral("temperature");
        QTest::newRow("second device ticked twice") << QStringLiteral("second");
    }

    void changeUndoneAsksNothing()
    {
        QFETCH(QString, change);
        QuorelModuleSkeleton::CRecordDialog* dialog = nullptr;
        QAbstractButton* cancel = nullptr;
        CGroupSectionsDialog* start = Branch()->GroupSectionsDialog();
        if (change == QLatin1String("second"))
        {
            CBranchData stored(QStringLiteral("Ст-1"));
            stored.devices = {CDeviceData(1), CDeviceData(2)};
            for (CDeviceData& device : stored.devices)
            {
                device.common.t_pom = 20.0;
                device.common.moshprib = 800.0;
            }
            stored.branchHeatLoad = 1600.0;
            stored.branchTempIn = 95.0;
            // Stored with its results, as a project saved after the
            // dialog's calculation holds them (the devices with the
            // database's catalogue values the dialog gives them).
            Branch()->SetBranch(stored);
            CBranchData calculated = Branch()->GetBranch();
            calcBranch(m_module->GetData(), calculated, m_holder->GetCoolantDatabase().data());
            Branch()->SetBranch(calculated);
            dialog = Branch();
            cancel = Branch()->Form()->cancelButton;
        }
        else
        {
            start->SetData({}, 95.0);
            dialog = start;
            cancel = start->Form()->cancelButton;
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(!dialog->HasChanges());
        double temperature = 0.0;
        if (change == QLatin1String("source"))
        {
            start->Form()->radioButton_2->click();
            QVERIFY(dialog->HasChanges());
            start->Form()->radioButton->click();
            start->GetData(temperature);
            QCOMPARE(temperature, 95.0);
        }
        else if (change == QLatin1String("temperature"))
        {
            QuorelTest::TypeOverAndLeave(start->Form()->widgetInputTemp, QStringLiteral("90"));
            start->GetData(temperature);
            QCOMPARE(temperature, 90.0);
            QVERIFY(dialog->HasChanges());
            QuorelTest::TypeOverAndLeave(start->Form()->widgetInputTemp, QStringLiteral("95"));
        }
        else
        {
            QWidget* cell = Branch()->Form()->tableWidget->cellWidget(CDeviceTable::RowSecond, 1);
            QCheckBox* second = cell ? cell->findChild<QCheckBox*>() : nullptr;
            QVERIFY(second);
            second->click();
            QVERIFY(Branch()->GetBranch().devices[1].common.vtor);
            QVERIFY(dialog->HasChanges());
            second->click();
            QVERIFY(!Branch()->GetBranch().devices[1].common.vtor);
        }
        QVERIFY(!dialog->HasChanges());
        const int answered = QuorelTest::AnsweredTexts().size();
        cancel->click();
        QCOMPARE(QuorelTest::AnsweredTexts().size(), answered);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    // Cancel, Escape and the window's close button of the branch dialog: a
    // load of 1234 typed in "Изменить ветку" is thrown away only after the
    // user's yes (No keeps the dialog open with the 1234 in its cell); the
    // page's branch keeps its load of 800 W. A branch opened and closed, or
    // a load typed back as it was ("800,0"), asks nothing.
    void closingAsksAfterAChange_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("typed");
        const char* ways[] = {"Cancel", "Escape", "close button"};
        for (int way = 0; way < 3; ++way)
        {
            QTest::newRow(qPrintable(QStringLiteral("%1, load changed").arg(QLatin1String(ways[way]))))
                << way << QStringLiteral("1234");
            QTest::newRow(qPrintable(QStringLiteral("%1, load typed back").arg(QLatin1String(ways[way]))))
                << way << QStringLiteral("800,0");
            QTest::newRow(qPrintable(QStringLiteral("%1, nothing typed").arg(QLatin1String(ways[way])))) << way
                                                                                                           << QString();
        }
    }

    void closingAsksAfterAChange()
    {
        QFETCH(int, way);
        QFETCH(QString, typed);
        const bool changed = typed == QStringLiteral("1234");
        CHeatingDevicesData data = m_module->GetData();
        CBranchData stored(QStringLiteral("Ст-1"));
        stored.devices = {CDeviceData(1)};
        stored.devices[0].common.t_pom = 20.0;
        stored.devices[0].common.moshprib = 800.0;
        stored.branchHeatLoad = 800.0;
        data.branches = {stored};
        Page()->SetData(data);
        Page()->UpdateView();
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);
        const auto close = [way](CBranchHeatingDialog* dialog) {
            if (way == 0)
                dialog->Form()->cancelButton->click();
            else if (way == 1)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
        };

        bool typedIn = true;
        bool openAfterNo = false;
        QString keptText;
        bool askedWithoutChange = false;
        bool closed = false;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            QTableWidget* table = dialog->Form()->tableWidget;
            if (!typed.isEmpty())
                typedIn = TypeInCell(table, CBranchHeatingDialog::RowLoad, 0, typed);
            if (changed)
            {
                QuorelTest::ExpectMessageBox(kClosingQuestion, QMessageBox::No);
                close(dialog);
                openAfterNo = dialog->isVisible();
                keptText = Item(dialog, CBranchHeatingDialog::RowLoad, 0);
                QuorelTest::ExpectMessageBox(kClosingQuestion, QMessageBox::Yes);
                close(dialog);
            }
            else
            {
                // Answers a question that should not come.
                QuorelTest::ExpectMessageBox(kClosingQuestion, QMessageBox::Yes);
                close(dialog);
                askedWithoutChange = QuorelTest::PendingAnswers() == 0;
                QuorelTest::ClearAnswers();
            }
            closed = !dialog->isVisible();
        });
        Page()->Form()->m_pModBranchBtn->click();
        QVERIFY(typedIn);
        QVERIFY(closed);
        if (changed)
        {
            QVERIFY(openAfterNo);
            QCOMPARE(keptText, QStringLiteral("1234"));
            const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
            QCOMPARE(shown.size(), 3);
            for (int i : {1, 2})
            {
                QCOMPARE(shown[i].text, kClosingQuestion);
                QCOMPARE(shown[i].title, QStringLiteral("Отопительные приборы"));
            }
        }
        else
        {
            QVERIFY(!askedWithoutChange);
        }
        QCOMPARE(m_module->GetData().branches.front().devices.front().common.moshprib, 800.0);
        QCOMPARE(m_module->GetData().branches.front().branchHeatLoad, 800.0);
    }

    // A new branch starts at the page's supply temperature (95 °C typed on
    // the page), and so does the branch the page then holds.
    void newBranchStartsAtTheSupplyTemperature()
    {
        TypeInField(Page()->Form()->lineEditTemp1, QStringLiteral("95"));
        QString shown;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&shown](CBranchHeatingDialog* dialog) {
            shown = dialog->Form()->widgetT1Vet->text();
            dialog->Form()->okButton->click();
        });
        Page()->Form()->m_pAddBranchBtn->click();
        QCOMPARE(shown, QStringLiteral("95"));
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(1));
        QCOMPARE(m_module->GetData().branches.front().branchTempIn, 95.0);
        QCOMPARE(Page()->Form()->m_pBranchesTable->item(0, 3)->text(), QStringLiteral("95"));
    }

    // The start temperature takes a typed value through the field's guard:
    // a temperature beyond -100 to 200 °C is refused with the guard's
    // message and the temperature in force shown again; one calculated from
    // pipe sections (86.8731 °C, shown 86.87) stays as calculated when the
    // field is left unchanged; a typed 80 asks before the sections it was
    // calculated from go (No keeps both), Yes takes it; "75,5" typed and OK
    // pressed at once is the branch's.
    void startTemperatureTakesATypedValue()
    {
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTempIn = 86.8731;
        branch.sections = {CSectionData(1)};
        branch.sections[0].tempBeg = 90.0;
        branch.sections[0].tempEnd = 86.8731;
        CHeatingDevicesData data = m_module->GetData();
        data.branches = {branch};
        Page()->SetData(data);
        Page()->UpdateView();
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);

        QStringList shownTexts;
        bool editable = false;
        bool whiteBase = false;
        std::vector<double> starts;
        std::vector<std::size_t> sections;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            QLineEdit* field = dialog->Form()->widgetT1Vet;
            editable = !field->isReadOnly();
            whiteBase = field->palette().color(QPalette::Active, QPalette::Base)
                == dialog->Form()->widgetVetkaId->palette().color(QPalette::Active, QPalette::Base);
            shownTexts << field->text();
            QuorelTest::LeaveField(field); // left unchanged
            starts.push_back(dialog->GetBranch().branchTempIn);
            sections.push_back(dialog->GetBranch().sections.size());

            field->setText(QStringLiteral("1000"));
            QuorelTest::ExpectMessageBox(kStart1000);
            QuorelTest::LeaveField(field);
            shownTexts << field->text();

            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("80"));
            QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(12), QMessageBox::No);
            QuorelTest::LeaveField(field);
            shownTexts << field->text();
            starts.push_back(dialog->GetBranch().branchTempIn);
            sections.push_back(dialog->GetBranch().sections.size());

            field->setText(QStringLiteral("80"));
            QuorelTest::ExpectMessageBox(m_module->GetMessage()->GetText(12), QMessageBox::Yes);
            QuorelTest::LeaveField(field);
            starts.push_back(dialog->GetBranch().branchTempIn);
            sections.push_back(dialog->GetBranch().sections.size());

            field->setText(QStringLiteral("75,5"));
            dialog->Form()->okButton->click();
        });
        Page()->Form()->m_pModBranchBtn->click();
        QVERIFY(editable);
        QVERIFY(whiteBase);
        // The field shows the stored temperature with every digit it has.
        QCOMPARE(shownTexts,
                 QStringList({QStringLiteral("86.8731"), QStringLiteral("86.8731"), QStringLiteral("86.8731")}));
        QCOMPARE(starts, std::vector<double>({86.8731, 86.8731, 80.0}));
        QCOMPARE(sections, std::vector<std::size_t>({1, 1, 0}));
        QCOMPARE(QuorelTest::AnsweredTexts().mid(1),
                 QStringList({kStart1000,
                              QStringLiteral("Подтверждаете изменение температуры?\nРасчетная часть будет удалена!"),
                              QStringLiteral("Подтверждаете изменение температуры?\nРасчетная часть будет удалена!")}));
        QCOMPARE(m_module->GetData().branches.front().branchTempIn, 75.5);
        QVERIFY(m_module->GetData().branches.front().sections.empty());
    }

    // A start temperature typed over a calculated one and Escape pressed
    // before the edit is finished: only the closing question is asked; No
    // keeps the typed text, Yes closes and the page keeps its branch.
    void escapeWithAnOpenStartTemperature()
    {
        CBranchData branch(QStringLiteral("Ст-5"));
        branch.branchTempIn = 86.8731;
        branch.sections = {CSectionData(1)};
        CHeatingDevicesData data = m_module->GetData();
        data.branches = {branch};
        Page()->SetData(data);
        Page()->UpdateView();
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);
        QString kept;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&kept](CBranchHeatingDialog* dialog) {
            QLineEdit* field = dialog->Form()->widgetT1Vet;
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("80"));
            QuorelTest::ExpectMessageBox(kClosingQuestion, QMessageBox::No);
            QTest::keyClick(dialog, Qt::Key_Escape);
            kept = field->text();
            QuorelTest::ExpectMessageBox(kClosingQuestion, QMessageBox::Yes);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        Page()->Form()->m_pModBranchBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts().mid(1), QStringList({kClosingQuestion, kClosingQuestion}));
        QCOMPARE(kept, QStringLiteral("80"));
        QCOMPARE(m_module->GetData().branches.front().branchTempIn, 86.8731);
        QCOMPARE(m_module->GetData().branches.front().sections.size(), std::size_t(1));
    }

    // Through the page: 1000 typed into device 2's room temperature is said
    // once, naming the row and the device; the cell shows 20 again, the
    // calculation and OK say nothing more of it, 22 typed then is taken and
    // the branch accepted; the saved project holds 22.
    void tableRefusalNamesQuantityAndDevice()
    {
        const CBranchData stored = TwoPipeBranch(QStringLiteral("Ст-3"), 2, 800.0);
        CHeatingDevicesData data = m_module->GetData();
        data.branches = {stored};
        Page()->SetData(data);
        Page()->UpdateView();
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);

        bool typed = true;
        QString kept;
        double inForce = 0.0;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            QTableWidget* table = dialog->Form()->tableWidget;
            QuorelTest::ExpectMessageBox(kRoomTemperature1000);
            typed = TypeInCell(table, CBranchHeatingDialog::RowRoomTemp, 1, QStringLiteral("1000"));
            kept = Item(dialog, CBranchHeatingDialog::RowRoomTemp, 1);
            inForce = dialog->GetBranch().devices[1].common.t_pom;
            typed = typed && TypeInCell(table, CBranchHeatingDialog::RowRoomTemp, 1, QStringLiteral("22"));
            dialog->Form()->okButton->click();
        });
        Page()->Form()->m_pModBranchBtn->click();
        QVERIFY(typed);
        QCOMPARE(QuorelTest::AnsweredTexts().mid(1), QStringList{kRoomTemperature1000});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(1).title, QStringLiteral("Отопительные приборы"));
        QCOMPARE(kept, QStringLiteral("20"));
        QCOMPARE(inForce, 20.0);
        QCOMPARE(m_module->GetData().branches.front().devices[1].common.t_pom, 22.0);
        const QString saved = HeatingDevicesElementText(m_module->GetData());
        QVERIFY(saved.contains(QStringLiteral("t_pom=\"22\"")));
    }

    // Each device shows the size it is chosen by: a sectional radiator its
    // sections and no length, a convector its length and no sections; the
    // catalogue values without a tail of zeros (180 W, exponent 0.3).
    void eachDeviceShowsItsOwnSize()
    {
        CBranchData branch = TwoPipeBranch(QStringLiteral("Ст-4"), 2, 1000.0);
        CBranchHeatingDialog* dialog = Branch();
        dialog->SetBranch(branch);
        dialog->CellCombo(CBranchHeatingDialog::RowType, 1)->setCurrentText(QStringLiteral("Конвекторы"));
        QCOMPARE(dialog->GetBranch().devices[1].common.deviceGroupId, 5);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowQr70, 0), QStringLiteral("180"));
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowNr, 0), QStringLiteral("0.3"));
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowRoomTemp, 0), QStringLiteral("20"));
        dialog->Form()->calcButton->click();
        QVERIFY(Item(dialog, CBranchHeatingDialog::RowSections, 0).toInt() > 0);
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowLength, 0), QString());
        QCOMPARE(Item(dialog, CBranchHeatingDialog::RowSections, 1), QString());
        QVERIFY(Item(dialog, CBranchHeatingDialog::RowLength, 1).toDouble() > 0.0);
    }

    // c and ρ of the coolant come from the coolant database at the mean
    // design temperature, as the hydraulics and the loops take them:
    //   a new project: the base's water at (90 + 70)/2 = 80 °C, c 4195.9, ρ 971.97, number 1;
    //   the supply typed 150: water at 110 °C is in its table (0 to 150 °C);
    //   «Этиленгликоль 10%» then (its table −3 to 100 °C) is refused, water stays;
    //   the supply back at 90: glycol taken, the row of 80 °C: c 4107.1, ρ 983.55;
    //     a two-pipe 1500 W device from 90 °C: G = 1500/(4107.1·20) = 0.018261060 kg/s
    //     (0.01826 shown; the one pair 3347 of every glycol gave 0.0224);
    //   the supply typed 95: mean 82.5 °C between the rows of 82 and 83 °C:
    //     c = (4109.5 + 4110.8)/2 = 4110.15, G = 1500/(4110.15·20) = 0.018247509;
    //   the supply typed 150: mean 110 °C, refused naming the coolant and its range.
    void coolantFromTheBaseAtTheDesignTemperatures()
    {
        Ui_DH_CTab01* form = Page()->Form();
        QCOMPARE(m_module->GetData().coolantTypeId, 1);
        QVERIFY(qAbs(m_module->GetData().c - 4195.9) < 1e-9);
        QVERIFY(qAbs(m_module->GetData().ro - 971.97) < 1e-9);
        QVERIFY(m_module->GetData().coolantFromBase);
        CHeatingDevicesData data = m_module->GetData();
        data.branches = {TwoPipeBranch(QStringLiteral("Ст-1"), 1, 1500.0)};
        data.branches[0].devices[0].common.deviceGroupId = 3;
        Page()->SetData(data);
        Page()->UpdateView();
        QVERIFY(m_module->GetData().coolantFromBase); // the base's values, as saved by the program
        QVERIFY(form->labelCoolantNotice->isHidden());

        Page()->show();
        const auto hide = qScopeGuard([this] { Page()->hide(); });
        Page()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Page()));
        TypeInField(form->lineEditTemp1, QStringLiteral("150"));
        QCOMPARE(m_module->GetData().coolantTempOut, 150.0);
        const QString glycolAt110 = QStringLiteral("Свойства теплоносителя \"Этиленгликоль 10%\" в базе теплоносителей "
                                                   "даны от -3 до 100 °С; средняя расчетная температура 110 °С вне "
                                                   "этого диапазона.");
        QuorelTest::ExpectMessageBox(glycolAt110);
        form->coolantTypeCmb->setCurrentText(QStringLiteral("Этиленгликоль 10%"));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), glycolAt110);
        QCOMPARE(form->coolantTypeCmb->currentText(), QStringLiteral("Вода"));
        QCOMPARE(m_module->GetData().coolantType, QStringLiteral("Вода"));
        QCOMPARE(m_module->GetData().coolantTypeId, 1);

        TypeInField(form->lineEditTemp1, QStringLiteral("90"));
        form->coolantTypeCmb->setCurrentText(QStringLiteral("Этиленгликоль 10%"));
        QCOMPARE(m_module->GetData().coolantTypeId, 2);
        QVERIFY(qAbs(m_module->GetData().c - 4107.1) < 1e-9);
        QVERIFY(qAbs(m_module->GetData().ro - 983.55) < 1e-9);
        QVERIFY(qAbs(m_module->GetData().branches[0].devices[0].common.rasprib - 0.018261060) < 1e-9);

        TypeInField(form->lineEditTemp1, QStringLiteral("95"));
        QVERIFY(qAbs(m_module->GetData().c - 4110.15) < 1e-9);
        QVERIFY(qAbs(m_module->GetData().ro - 981.925) < 1e-9);
        QVERIFY(qAbs(m_module->GetData().branches[0].devices[0].common.rasprib - 0.018247509) < 1e-9);

        const QString refusal = QStringLiteral("«Расчетная температура теплоносителя на выходе из ТП, °С»:\n") + glycolAt110;
        QuorelTest::ExpectMessageBox(refusal);
        TypeInField(form->lineEditTemp1, QStringLiteral("150"));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), refusal);
        QCOMPARE(m_module->GetData().coolantTempOut, 95.0);
        QCOMPARE(form->lineEditTemp1->text(), QStringLiteral("95"));
        QVERIFY(qAbs(m_module->GetData().c - 4110.15) < 1e-9);
    }

    // A stored project keeps the c and ρ it holds and its results; the page
    // says where the base now differs. The manual's example: water with c
    // 4187 and ρ 980; the base's water at 80 °C: 4195.9 and 971.97.
    // «Взять значения базы» takes the base's at each branch's mean design
    // temperature: "Стояк 1" runs from 95 to 70 °C, mean 82.5 °C, halfway
    // between the base's rows of 82 and 83 °C: c = (4197.4 + 4198.2)/2 =
    // 4197.8; its device 2 takes the whole branch flow 3000/(25·4197.8) =
    // 0.028586402 kg/s (0.02866 with 4187).
    // A system type the program does not know, stored in a project, is
    // kept as stored and said once under the branches, naming element,
    // attribute and text; the project is saved with it unchanged.
    void unknownBranchTypeKeptAndSaid()
    {
        QDomDocument document;
        QVERIFY2(ManualExample(document), "the manual's example (QUOREL_SOURCE_DIR) cannot be read");
        QDomElement branch = document.documentElement().firstChildElement(QStringLiteral("QuorelHeatingDevices"))
                                 .firstChildElement(QStringLiteral("Branch"));
        QVERIFY2(!branch.isNull(), "the example holds a branch");
        branch.setAttribute(QStringLiteral("branchTypeName"), QStringLiteral("Однотрубная прежняя"));
        CHeatingDevicesData stored;
        QVERIFY(ReadHeatingDevicesData(document, stored));
        QVERIFY(m_module->LoadData(&document));
        QCOMPARE(m_module->GetData().branches.at(0).branchTypeName, QStringLiteral("Однотрубная прежняя"));
        QCOMPARE(HeatingDevicesElementText(m_module->GetData()), HeatingDevicesElementText(stored));
        QLabel* notice = Page()->Form()->labelBranchNotice;
        QVERIFY(!notice->isHidden());
        QVERIFY2(notice->text().contains(QStringLiteral("\"Однотрубная прежняя\""))
                     && notice->text().contains(QStringLiteral("QuorelHeatingDevices/Branch"))
                     && notice->text().contains(QStringLiteral("branchTypeName")),
                 qPrintable(notice->text()));
        QVERIFY(!m_module->IsModified());
    }

    void storedProjectKeepsItsCoolantConstants()
    {
        QDomDocument document;
        QVERIFY2(ManualExample(document), "the manual's example (QUOREL_SOURCE_DIR) cannot be read");
        CHeatingDevicesData stored;
        QVERIFY(ReadHeatingDevicesData(document, stored));
        QVERIFY(m_module->LoadData(&document));
        const CHeatingDevicesData& data = m_module->GetData();
        QCOMPARE(data.c, 4187.0);
        QCOMPARE(data.ro, 980.0);
        QVERIFY(!data.coolantFromBase);
        QCOMPARE(HeatingDevicesElementText(data), HeatingDevicesElementText(stored));
        QVERIFY(!m_module->IsModified());
        Ui_DH_CTab01* form = Page()->Form();
        QVERIFY(!form->labelCoolantNotice->isHidden());
        QCOMPARE(form->labelCoolantNotice->text(),
                 QStringLiteral("В базе теплоносителей у \"Вода\" при 80 °С c = 4195.9 Дж/(кг·К), ρ = 971.97 кг/м³; в "
                                "проекте c = 4187 Дж/(кг·К), ρ = 980 кг/м³. Проект сохраняет свои; «Взять значения "
                                "базы» берёт значения базы."));
        QVERIFY(!form->m_pTakeCoolantBtn->isHidden());
        // A start never given ("Ветка 1" holds 0) is the supply temperature.
        QCOMPARE(form->m_pBranchesTable->item(1, 3)->text(), QStringLiteral("90"));

        // Another coolant picked takes the base's values; the project's own
        // coolant picked again brings back its own c and ρ.
        PickByKeys(form->coolantTypeCmb, QStringLiteral("Этиленгликоль 10%"));
        QVERIFY(m_module->GetData().coolantFromBase);
        QVERIFY(form->labelCoolantNotice->isHidden());
        QVERIFY(m_module->IsModified());
        PickByKeys(form->coolantTypeCmb, QStringLiteral("Вода"));
        QCOMPARE(m_module->GetData().c, 4187.0);
        QCOMPARE(m_module->GetData().ro, 980.0);
        QVERIFY(!m_module->GetData().coolantFromBase);
        QCOMPARE(HeatingDevicesElementText(m_module->GetData()), HeatingDevicesElementText(stored));
        // The project as it was opened: its notice and the button again,
        // and no change.
        QVERIFY(!form->labelCoolantNotice->isHidden());
        QVERIFY(!form->m_pTakeCoolantBtn->isHidden());
        QVERIFY(!m_module->HasChanges());

        form->m_pTakeCoolantBtn->click();
        QVERIFY(m_module->GetData().coolantFromBase);
        QVERIFY(qAbs(m_module->GetData().c - 4195.9) < 1e-9);
        QVERIFY(qAbs(m_module->GetData().branches[0].devices[1].common.rasprib - 0.028586402) < 1e-9);
        QVERIFY(form->labelCoolantNotice->isHidden());
        QVERIFY(form->m_pTakeCoolantBtn->isHidden());
        QVERIFY(m_module->IsModified());
    }

    // "Стояк 1" of the manual's example, device 1 given 2000 W: its node's
    // flow G = 0.14·4000/(25·4187) = 0.00535 kg/s, cooled from 95 °C down to
    // the room's 20 °C, gives off at most 0.14·4000·75/25 = 1680 W. The
    // device's outlet shows 20, its sections row stays empty; «Рассчитать
    // параметры таблицы» names the device and the 1680 W it can carry, and
    // so does the page once the branch is accepted.
    void deviceWhoseFlowCannotBringItsLoad()
    {
        QDomDocument document;
        QVERIFY2(ManualExample(document), "the manual's example (QUOREL_SOURCE_DIR) cannot be read");
        QVERIFY(m_module->LoadData(&document));
        const QString said = QStringLiteral("Прибор № 1: расход 0.00535 кг/с, остывая от 95 °С до температуры "
                                            "помещения 20 °С, отдаёт не больше 1680 Вт, а нагрузка прибора 2000 Вт; "
                                            "секции и длина прибора не подобраны.");
        QStringList rows;
        bool typed = false;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            typed = TypeInCell(dialog->Form()->tableWidget, CBranchHeatingDialog::RowLoad, 0, QStringLiteral("2000"));
            rows << Item(dialog, CBranchHeatingDialog::RowFlow, 0) << Item(dialog, CBranchHeatingDialog::RowOutletTemp, 0)
                 << Item(dialog, CBranchHeatingDialog::RowSections, 0) << dialog->Form()->widgetMoshVet->text();
            QuorelTest::ExpectMessageBox(said);
            dialog->Form()->calcButton->click();
            rows << Item(dialog, CBranchHeatingDialog::RowSections, 0);
            QVERIFY(Item(dialog, CBranchHeatingDialog::RowSections, 1).toInt() > 0);
            dialog->Form()->okButton->click();
        });
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);
        Page()->Form()->m_pModBranchBtn->click();
        QVERIFY(typed);
        QCOMPARE(rows, QStringList({QStringLiteral("0.00535"), QStringLiteral("20"), QString(), QStringLiteral("4000"),
                                    QString()}));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), said);
        QCOMPARE(m_module->GetData().branches[0].devices[0].common.kol_sek, 0);
        QVERIFY(!Page()->Form()->labelBranchNotice->isHidden());
        QCOMPARE(Page()->Form()->labelBranchNotice->text(), QStringLiteral("Ветка \"Стояк 1\": ") + said);
    }

    // The branch load is always the sum of its devices' loads: read-only,
    // and typing into it changes nothing (13754 typed over a branch without
    // devices leaves 0; 15000 over devices of 1000 and 1200 W leaves 2200).
    void branchLoadIsDerivedAndReadOnly()
    {
        CBranchHeatingDialog* dialog = Branch();
        QVERIFY(OpenActive(dialog));
        CCloseAtEnd closing{dialog};
        dialog->SetBranch(CBranchData(QStringLiteral("Ветка 1")));
        QLineEdit* load = dialog->Form()->widgetMoshVet;
        QVERIFY(load->isReadOnly());
        load->setFocus();
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("13754"));
        QuorelTest::LeaveField(load);
        QCOMPARE(load->text(), QStringLiteral("0"));
        QCOMPARE(dialog->GetBranch().branchHeatLoad, 0.0);

        TypeInField(dialog->Form()->widgetKolPrib, QStringLiteral("2"));
        QVERIFY(TypeInCell(dialog->Form()->tableWidget, CBranchHeatingDialog::RowRoomTemp, 0, QStringLiteral("20")));
        QVERIFY(TypeInCell(dialog->Form()->tableWidget, CBranchHeatingDialog::RowRoomTemp, 1, QStringLiteral("20")));
        QVERIFY(TypeInCell(dialog->Form()->tableWidget, CBranchHeatingDialog::RowLoad, 0, QStringLiteral("1000")));
        QVERIFY(TypeInCell(dialog->Form()->tableWidget, CBranchHeatingDialog::RowLoad, 1, QStringLiteral("1200")));
        QCOMPARE(load->text(), QStringLiteral("2200"));
        load->setFocus();
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("15000"));
        QuorelTest::LeaveField(load);
        QCOMPARE(load->text(), QStringLiteral("2200"));
        QCOMPARE(dialog->GetBranch().branchHeatLoad, 2200.0);
    }

    // A new two-pipe branch starts at the supply temperature, and a device
    // never given an inlet temperature of its own takes the branch's, 90 °C;
    // until its room temperature and load are given it shows no flow and no
    // outlet. With 20 °C and 1500 W (the new project's water, c 4195.9):
    // G = 1500/(20·4195.9) = 0.017874592 kg/s, shown 0.01787; outlet 70. The
    // device keeps no inlet of its own. A stored branch whose start was never
    // given (the manual's "Ветка 1", 0) shows 90 and is accepted as stored.
    void twoPipeDeviceTakesTheBranchStart()
    {
        QStringList shown;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            dialog->Form()->widgetTypVet->setCurrentIndex(0);
            TypeInField(dialog->Form()->widgetKolPrib, QStringLiteral("1"));
            shown << dialog->Form()->widgetT1Vet->text() << Label(dialog, CBranchHeatingDialog::RowInletTemp, 0)
                  << Item(dialog, CBranchHeatingDialog::RowFlow, 0) << Item(dialog, CBranchHeatingDialog::RowOutletTemp, 0);
            TypeInCell(dialog->Form()->tableWidget, CBranchHeatingDialog::RowRoomTemp, 0, QStringLiteral("20"));
            TypeInCell(dialog->Form()->tableWidget, CBranchHeatingDialog::RowLoad, 0, QStringLiteral("1500"));
            shown << Label(dialog, CBranchHeatingDialog::RowInletTemp, 0) << Item(dialog, CBranchHeatingDialog::RowFlow, 0)
                  << Item(dialog, CBranchHeatingDialog::RowOutletTemp, 0);
            dialog->Form()->okButton->click();
        });
        Page()->Form()->m_pAddBranchBtn->click();
        QCOMPARE(shown, QStringList({QStringLiteral("90"), QStringLiteral("90"), QString(), QString(),
                                     QStringLiteral("90"), QStringLiteral("0.01787"), QStringLiteral("70")}));
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(1));
        const CDeviceCommonData& d = m_module->GetData().branches[0].devices.at(0).common;
        QCOMPARE(d.t1_prib, 0.0);
        QVERIFY(qAbs(d.rasprib - 1500.0 / (20.0 * m_module->GetData().c)) < 1e-12);

        CBranchData never = TwoPipeBranch(QStringLiteral("Ветка 1"), 1, 1500.0);
        never.branchTempIn = 0.0;
        Branch()->SetBranch(never);
        QCOMPARE(Branch()->Form()->widgetT1Vet->text(), QStringLiteral("90"));
        QCOMPARE(OpenAndPress(Branch(), Branch()->Form()->okButton), int(QDialog::Accepted));
        QCOMPARE(Branch()->GetBranch().branchTempIn, 0.0);
    }

    // One value, one text: a pipe section's end temperature shows the same
    // digits in the sections table, in «Расчетная температура» and in the
    // device's inlet row (88.43812 °C as a result: 88.438).
    void sectionEndTemperatureHasOneText()
    {
        CSectionData section(1);
        section.tempBeg = 90.0;
        section.tempEnd = 88.43812;
        CGroupSectionsDialog* sections = Branch()->GroupSectionsDialog();
        sections->SetData({section}, 88.43812);
        QCOMPARE(sections->Form()->widgetCalcTemp->text(), QStringLiteral("88.438"));
        QCOMPARE(sections->Form()->m_pBranchesTable->item(0, 2)->text(), QStringLiteral("88.438"));
        QCOMPARE(sections->Form()->m_pBranchesTable->item(0, 1)->text(), QStringLiteral("90"));
        CBranchData branch = TwoPipeBranch(QStringLiteral("Ст-1"), 1, 1500.0);
        branch.devices[0].sections = {section};
        Branch()->SetBranch(branch);
        QCOMPARE(Label(Branch(), CBranchHeatingDialog::RowInletTemp, 0), QStringLiteral("88.438"));
    }
};

QTEST_MAIN(TestHeatingDevicesDialogs)
#include "tst_heatingdevices_dialogs.moc"
