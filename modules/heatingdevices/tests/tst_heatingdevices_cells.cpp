// The device table of the branch dialog as the user reads it: every cell
// shows the branch opened and nothing of a branch or an edit shown before
// (no widget left over its columns, none drawn twice), and results beside a
// changed input follow it.

#include "CBranchHeatingDialog.h"
#include "CQuorelHeatingDevices.h"
#include "CTab_01.h"
#include "CellEditing.h"
#include "ExampleValues.h"
#include "FieldValue.h"
#include "HD_Xml.h"
#include "HeatingDevicesDatabase.h"
#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "UserNumber.h"
#include "ui_DH_CBranchHeatingDialog.h"
#include "ui_DH_CTab01.h"

#include <QComboBox>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace QuorelHeatingDevices;

namespace
{

QString Describe(QWidget* widget)
{
    QStringList texts;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        texts << combo->currentText();
    for (QLabel* label : widget->findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
        texts << button->text();
    return QStringLiteral("%1 «%2» at %3,%4")
        .arg(QString::fromLatin1(widget->metaObject()->className()), texts.join(QStringLiteral(" | ")))
        .arg(widget->x())
        .arg(widget->y());
}

// What is wrong with the widgets over a table's cells: a widget shown on the
// table that is no cell's (or an editor left open), a cell widget away from
// its cell or set on two cells, two widgets over each other.
QStringList StrayCellWidgets(QTableWidget* table)
{
    QStringList faults;
    QHash<QWidget*, QModelIndex> cells;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (QWidget* widget = table->cellWidget(row, column))
            {
                if (cells.contains(widget))
                    faults << QStringLiteral("%1 set on two cells").arg(Describe(widget));
                cells.insert(widget, table->model()->index(row, column));
            }
    QList<QWidget*> shown;
    for (QWidget* child : table->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (!child->isVisibleTo(table->viewport()))
            continue;
        const auto cell = cells.constFind(child);
        if (cell == cells.constEnd())
        {
            faults << QStringLiteral("%1 is no cell's").arg(Describe(child));
            continue;
        }
        const QRect rect = table->visualRect(*cell);
        if (!rect.contains(child->geometry().center()))
            faults << QStringLiteral("%1 away from its cell %2,%3").arg(Describe(child)).arg(cell->row()).arg(cell->column());
        shown << child;
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 over %2").arg(Describe(shown[i]), Describe(shown[j]));
    return faults;
}

// What the cells of a device column show against what the branch holds:
// number, room temperature and load (given), inlet temperature (a result
// with the table's two decimals), the coolant direction chosen.
QStringList WrongTexts(CBranchHeatingDialog* dialog, const CBranchData& branch)
{
    QStringList faults;
    QTableWidget* table = dialog->Form()->tableWidget;
    if (table->columnCount() != int(branch.devices.size()))
        faults << QStringLiteral("%1 columns for %2 devices").arg(table->columnCount()).arg(branch.devices.size());
    const auto item = [table](int row, int column) {
        const QTableWidgetItem* cell = table->item(row, column);
        return cell ? cell->text() : QStringLiteral("<none>");
    };
    for (int column = 0; column < table->columnCount() && column < int(branch.devices.size()); ++column)
    {
        const CDeviceCommonData& d = branch.devices[column].common;
        const QList<std::pair<QString, QString>> cells = {
            {item(CBranchHeatingDialog::RowNumber, column), QString::number(column + 1)},
            {item(CBranchHeatingDialog::RowRoomTemp, column), QuorelModuleSkeleton::GivenText(d.t_pom)},
            {item(CBranchHeatingDialog::RowLoad, column), QuorelModuleSkeleton::GivenText(d.moshprib)},
            {dialog->CellLabel(CBranchHeatingDialog::RowInletTemp, column)->text(),
             QuorelAuxiliary::ShownValue(d.t1_prib, 3)},
            {dialog->CellCombo(CBranchHeatingDialog::RowDirection, column)->currentText(),
             QStringList{QStringLiteral("Сверху-вниз"), QStringLiteral("Снизу-вверх"), QStringLiteral("Снизу-вниз")}
                 .value(d.direction - 1)}};
        for (const auto& cell : cells)
            if (cell.first != cell.second)
                faults << QStringLiteral("device %1: «%2», not «%3»").arg(column + 1).arg(cell.first, cell.second);
    }
    return faults;
}

// A project of one branch «Ветка 2» of one device: 1500 W in a room of
// 20 °C, fed at 90 °C, shown after the example in the same session.
const char* const OtherProject = R"(<root><QuorelHeatingDevices coolantType="Вода" coolantTypeId="1" coolantTempOut="90" coolantTempIn="70" heatFluxConsider="0" c="4187" ro="980">
 <Branch branchId="Ветка 2" branchTypeName="Двухтрубная вертикальная" branchNumDevices="1" branchTypeIdx="1" branchHeatLoad="1500" branchTempIn="90">
  <Device>
   <DeviceCommon deviceType="Алюминиевые секционные радиаторы" deviceModel="Образец алюминиевый" deviceMarka="500/80" nomprib="1" direction="2" kol_sek="9" deviceGroupId="3" vtor="0" moshprib="1500" qr70="180" qz70="180" nr="0.3" nz="0.3" t1_prib="90" t_pom="20" kPipe="0.9" rasprib="0.0179" t2_prib="70" koef_p="0.02" napor="60" rek_dlina="0"/>
   <KLeaking wasEntered="1" wasCalculated="0" canCalculated="0" diamInsideBranch="0" diamInsideDevice="0" diamInsideBypass="0" kLeaking="1" valveInputK="0" valveOutputK="0" rate="0" valveInputMark="" valveOutputMark="" connectionNode=""/>
   <HeatFluxCommon heatFluxSum="0"/>
  </Device>
 </Branch>
</QuorelHeatingDevices></root>)";

// Types a text into a cell as a user does and ends it with Enter; false
// when the cell opened no editor.
bool TypeIntoCellWithEnter(QTableWidget* table, int row, int column, const QString& text)
{
    table->setFocus();
    table->setCurrentCell(row, column);
    table->scrollToItem(table->item(row, column));
    table->editItem(table->item(row, column));
    QLineEdit* editor = QuorelTest::CellEditor(table, row, column);
    if (!editor)
        return false;
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

// Presses a button from within an event of a running event loop, as the
// program's main loop delivers a click: what the slot leaves to be deleted
// later stays until that loop runs again, not while a dialog the slot opens
// runs its own.
void PressInEventLoop(QAbstractButton* button)
{
    QEventLoop loop;
    QTimer::singleShot(0, button, [button, &loop] {
        button->click();
        loop.quit();
    });
    loop.exec();
}

} // namespace

// The module laid out on the shipped database; the page shown, its buttons
// pressed from within an event loop, so that the branch dialog opens as it
// does in the program.
class TestHeatingDevicesCells : public QuorelTest::CModuleFixture<CQuorelHeatingDevices>
{
    Q_OBJECT

public:
    TestHeatingDevicesCells()
        : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten, QuorelTest::LayoutDatabase::Program)
    {
    }

private:
    CTab_01* Page() const { return m_module->GetPage(); }

    // Opens the branch of a row of the page («Изменить» clicked), checks
    // its cells against the branch the page holds and runs `then` on the
    // dialog; the dialog is then accepted.
    void OpenBranch(int row, const std::function<void(CBranchHeatingDialog*)>& then = {})
    {
        Page()->Form()->m_pBranchesTable->setCurrentCell(row, 0);
        const CBranchData branch = m_module->GetData().branches.at(row);
        Open(Page()->Form()->m_pModBranchBtn, branch, then);
    }

    void Open(QPushButton* button, const CBranchData& branch, const std::function<void(CBranchHeatingDialog*)>& then)
    {
        bool opened = false;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            opened = true;
            QCoreApplication::processEvents();
            const QStringList stray = StrayCellWidgets(dialog->Form()->tableWidget);
            const QStringList wrong = WrongTexts(dialog, branch);
            if (then)
                then(dialog);
            QTest::mouseClick(dialog->Form()->okButton, Qt::LeftButton);
            QVERIFY2(stray.isEmpty(), qPrintable(branch.branchId + QStringLiteral(": ") + stray.join(QLatin1Char('\n'))));
            QVERIFY2(wrong.isEmpty(), qPrintable(branch.branchId + QStringLiteral(": ") + wrong.join(QLatin1Char('\n'))));
        });
        PressInEventLoop(button);
        QVERIFY(opened);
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
        Page()->resize(1280, 760);
        Page()->show();
        QCoreApplication::processEvents();
    }

    // «Стояк 1» opened and accepted, then «Ветка 1»: the second branch
    // shows its own two columns, no button, combo or text of the first.
    // After another project is opened in the same session its branch, and
    // a new branch, show only their own cells too.
    void eachBranchShowsItsOwnCells()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("heatingdevices.xml"))));
        QCOMPARE(m_module->GetData().branches.size(), std::size_t(2));
        OpenBranch(0, [](CBranchHeatingDialog* dialog) {
            // Scrolled, as the user reads the lower rows.
            dialog->Form()->tableWidget->verticalScrollBar()->setValue(
                dialog->Form()->tableWidget->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        });
        OpenBranch(1);
        QVERIFY(QuorelTest::LoadText(*m_module, QString::fromUtf8(OtherProject)));
        OpenBranch(0);
        CBranchData fresh(QStringLiteral("Ветка 3"));
        fresh.branchTempIn = 90.0;
        bool empty = false;
        Open(Page()->Form()->m_pAddBranchBtn, fresh, [&empty](CBranchHeatingDialog* dialog) {
            empty = dialog->Form()->tableWidget->columnCount() == 0;
        });
        QVERIFY(empty);
    }

    // «Стояк 1»: 100005 + Enter in device 2's load, then 2000 in device 1's:
    // every row is drawn once, and the inlets follow the loads in force.
    // One-pipe, start 95 °C, return 70 °C: branch flow G = 102805 /
    // (4187 · 25) = 0.98214 kg/s; device 2 enters at 95 − 2000 / (G · 4187)
    // = 94.514, device 3 at 95 − 102005 / (G · 4187) = 70.195.
    void cellsDrawnOnceAfterEdits()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("heatingdevices.xml"))));
        bool typed = false;
        QStringList stray;
        QStringList inlets;
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            QTableWidget* table = dialog->Form()->tableWidget;
            typed = TypeIntoCellWithEnter(table, CBranchHeatingDialog::RowLoad, 1, QStringLiteral("100005"))
                && TypeIntoCellWithEnter(table, CBranchHeatingDialog::RowLoad, 0, QStringLiteral("2000"));
            QCoreApplication::processEvents();
            stray = StrayCellWidgets(table);
            for (int column = 0; column < table->columnCount(); ++column)
                inlets << dialog->CellLabel(CBranchHeatingDialog::RowInletTemp, column)->text();
            QuorelTest::ExpectMessageBox(QStringLiteral("Изменения ветки не сохранены"), QMessageBox::Yes);
            dialog->Form()->cancelButton->click();
        });
        PressInEventLoop(Page()->Form()->m_pModBranchBtn);
        QVERIFY(typed);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1Char('\n'))));
        QCOMPARE(inlets, (QStringList{QStringLiteral("95"), QStringLiteral("94.514"), QStringLiteral("70.195")}));
    }

    // «Стояк 1», device 1's load 1000 → 2000 + Enter: the results beside it
    // follow at once, not at "Рассчитать параметры таблицы". Branch flow
    // 4000 / (4187 · 25) = 0.038214 kg/s: device 2 enters at 95 − 2000 /
    // (0.038214 · 4187) = 82.5 °C. Device 1 takes its flow-in coefficient
    // 0.14 of the branch flow: 0.14 · 4000 / (25 · 4187) = 0.0053499 kg/s,
    // and would leave at 95 − 2000 / (0.0053499 · 4187) = 5.7 °C, so at its
    // room's 20 °C. Accepted, the branch holds those results.
    void resultsFollowAChangedLoad()
    {
        QVERIFY(QuorelTest::LoadProject(*m_module, QuorelTest::ExampleProjectPath(QStringLiteral("heatingdevices.xml"))));
        bool typed = false;
        QStringList shown;
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            QTableWidget* table = dialog->Form()->tableWidget;
            typed = TypeIntoCellWithEnter(table, CBranchHeatingDialog::RowLoad, 0, QStringLiteral("2000"));
            shown << dialog->CellLabel(CBranchHeatingDialog::RowInletTemp, 1)->text()
                  << table->item(CBranchHeatingDialog::RowFlow, 0)->text()
                  << table->item(CBranchHeatingDialog::RowOutletTemp, 0)->text();
            dialog->Form()->okButton->click();
        });
        PressInEventLoop(Page()->Form()->m_pModBranchBtn);
        QVERIFY(typed);
        QCOMPARE(shown, (QStringList{QStringLiteral("82.5"), QStringLiteral("0.00535"), QStringLiteral("20")}));
        const CDeviceCommonData& first = m_module->GetData().branches.front().devices.front().common;
        QCOMPARE(first.moshprib, 2000.0);
        QVERIFY(std::abs(first.rasprib - 0.0053499) < 1e-7);
        QCOMPARE(first.t2_prib, 20.0);
        QVERIFY(std::abs(m_module->GetData().branches.front().devices[1].common.t1_prib - 82.5) < 1e-9);
    }

    // A device without its load: a room temperature changed beside it
    // leaves every result empty (out of date), none shown as current.
    void resultsOutOfDateWhileALoadIsMissing()
    {
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTypeName = BranchTypeName(BranchTwoPipeVertical);
        for (int number : {1, 2})
        {
            CDeviceData device(number);
            device.common.t1_prib = 90.0;
            device.common.t_pom = 20.0;
            device.common.moshprib = number == 1 ? 1500.0 : 0.0;
            device.common.rasprib = 0.0179;
            device.common.t2_prib = 70.0;
            device.common.napor = 60.0;
            branch.devices.push_back(device);
        }
        CBranchHeatingDialog* dialog = Page()->BranchDialog();
        dialog->SetBranch(branch);
        QTableWidget* table = dialog->Form()->tableWidget;
        QCOMPARE(table->item(CBranchHeatingDialog::RowFlow, 0)->text(), QStringLiteral("0.0179"));
        dialog->open();
        QVERIFY(QuorelTest::TypeIntoCell(table, CBranchHeatingDialog::RowRoomTemp, 0, QStringLiteral("18")));
        dialog->done(QDialog::Rejected);
        for (int column : {0, 1})
            for (int row : {int(CBranchHeatingDialog::RowFlow), int(CBranchHeatingDialog::RowOutletTemp),
                            int(CBranchHeatingDialog::RowHead), int(CBranchHeatingDialog::RowSections)})
                QVERIFY2(table->item(row, column)->text().isEmpty(),
                         qPrintable(QStringLiteral("%1,%2: %3").arg(row).arg(column).arg(table->item(row, column)->text())));
    }

    // A radiator type the user added to the database (171.5 W per section,
    // n 0.32): 1500 W, 90/70 °C, room 20 °C, two-pipe. Flow 1500 / (20 ·
    // 4187) = 0.017913 kg/s, head (90 + 70) / 2 − 20 = 60 K, flow term
    // (0.017913 / 0.1)^0.02 = 0.96619, head term (60 / 70)^1.32 = 0.81589:
    // a section gives 171.5 · 0.81589 · 0.96619 = 135.19 W, so 1500 / 135.19
    // = 11.1 → 12 sections. The type's output changed to 150 W in the
    // editor: the branch keeps 171.5 and 12, says where the database now
    // differs, and accepted untouched changes nothing; "Рассчитать
    // параметры таблицы" takes the database's 150: 118.25 W a section,
    // 12.7 → 13 sections.
    void storedCatalogueValuesKeptAndDifferenceSaid()
    {
        QuorelHeatingDevicesDatabase::CHeatingDevicesDatabase* database = Holder()->GetHeatingDevicesDatabase().data();
        QuorelHeatingDevicesDatabase::CHeatingDeviceGroup group(QStringLiteral("Радиаторы проектировщика"), 1);
        QuorelHeatingDevicesDatabase::CHeatingDeviceEntry entry(900001, 500, 80, 80, 0.32, 0.32, 500, 171.5, 171.5,
                                                                 QStringLiteral("Завод"), QStringLiteral("РП-500"),
                                                                 QStringLiteral("500/80"), QByteArray());
        group.devices.push_back(entry);
        database->GetGroups().push_back(group);
        struct CDropGroup
        {
            QuorelHeatingDevicesDatabase::CHeatingDevicesDatabase* database;
            ~CDropGroup() { database->GetGroups().pop_back(); }
        } drop{database};
        const auto setOutput = [database](double output) {
            auto& added = database->GetGroups().back().devices.front();
            added.heatFlowUsual = output;
            added.heatFlowLast = output;
        };

        CBranchData branch(QStringLiteral("Ст-П"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTypeName = BranchTypeName(BranchTwoPipeVertical);
        CDeviceData device(1);
        device.common.deviceType = group.groupName;
        device.common.deviceModel = entry.model;
        device.common.deviceMarka = entry.brand;
        device.common.t1_prib = 90.0;
        device.common.t_pom = 20.0;
        device.common.moshprib = 1500.0;
        branch.devices.push_back(device);
        CHeatingDevicesData data = m_module->GetData();
        data.branches = {branch};
        Page()->SetData(data);
        Page()->UpdateView();
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);

        const auto open = [this](bool calculate, QStringList& shown) {
            QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&shown, calculate](CBranchHeatingDialog* dialog) {
                if (calculate)
                    dialog->Form()->calcButton->click();
                QTableWidget* table = dialog->Form()->tableWidget;
                shown << table->item(CBranchHeatingDialog::RowQr70, 0)->text()
                      << table->item(CBranchHeatingDialog::RowSections, 0)->text()
                      << (dialog->Form()->labelBaseNotice->isVisible() ? dialog->Form()->labelBaseNotice->text()
                                                                       : QString());
                dialog->Form()->okButton->click();
            });
            PressInEventLoop(Page()->Form()->m_pModBranchBtn);
        };
        QStringList first;
        open(true, first);
        QCOMPARE(first, (QStringList{QStringLiteral("171.5"), QStringLiteral("12"), QString()}));
        QCOMPARE(m_module->GetData().branches.front().devices.front().common.kol_sek, 12);
        const QString element = HeatingDevicesElementText(m_module->GetData());
        QTemporaryDir folder;
        QVERIFY(QuorelTest::SaveProject(*m_module, folder.filePath(QStringLiteral("saved.xml"))));

        setOutput(150.0);
        QStringList kept;
        open(false, kept);
        QCOMPARE(kept.mid(0, 2), (QStringList{QStringLiteral("171.5"), QStringLiteral("12")}));
        QCOMPARE(kept.value(2),
                 QStringLiteral("В базе отопительных приборов другие значения:\n"
                                "прибор № 1 (Радиаторы проектировщика, РП-500, 500/80): т. п. рядовой секции в базе "
                                "150 Вт, в проекте 171.5 Вт; т. п. замыкающей секции в базе 150 Вт, в проекте 171.5 Вт\n"
                                "Проект сохраняет свои; «Рассчитать параметры таблицы» берёт значения базы."));
        QCOMPARE(HeatingDevicesElementText(m_module->GetData()), element);
        QVERIFY(element.contains(QStringLiteral("qr70=\"171.5\"")));
        QVERIFY(element.contains(QStringLiteral("kol_sek=\"12\"")));
        QVERIFY(!m_module->HasChanges());

        QStringList recalculated;
        open(true, recalculated);
        QCOMPARE(recalculated, (QStringList{QStringLiteral("150"), QStringLiteral("13"), QString()}));
        const CDeviceCommonData& d = m_module->GetData().branches.front().devices.front().common;
        QCOMPARE(d.qr70, 150.0);
        QCOMPARE(d.kol_sek, 13);
        QVERIFY(m_module->HasChanges());
    }

    // A branch read from a project is calculated with its type number (a
    // two-pipe branch, 1) whatever name the file gives it: the combo shows
    // that type, the inlet buttons of a two-pipe branch are there, and the
    // branch accepted untouched keeps its record as read (the stored name
    // included), never what a combo shows.
    void branchTypeIsTheRecords()
    {
        CBranchData branch(QStringLiteral("Ст-Т"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTypeName = BranchTypeName(BranchOnePipeVertical);
        CDeviceData device(1);
        device.common.t1_prib = 90.0;
        device.common.t_pom = 20.0;
        device.common.moshprib = 1500.0;
        device.common.direction = 2;
        // A device of the database, with its values.
        const auto& group = Holder()->GetHeatingDevicesDatabase()->GetGroups().front();
        const auto& entry = group.devices.front();
        device.common.deviceType = group.groupName;
        device.common.deviceGroupId = group.groupId;
        device.common.deviceModel = entry.model;
        device.common.deviceMarka = entry.brand;
        device.common.qr70 = entry.heatFlowUsual;
        device.common.qz70 = entry.heatFlowLast;
        device.common.nr = entry.exponentUsual;
        device.common.nz = entry.exponentLast;
        branch.devices.push_back(device);
        branch.branchNumDevices = 1;
        branch.branchHeatLoad = 1500.0;
        CHeatingDevicesData data = m_module->GetData();
        data.branches = {branch};
        Page()->SetData(data);
        Page()->UpdateView();
        const QString element = HeatingDevicesElementText(m_module->GetData());
        Page()->Form()->m_pBranchesTable->setCurrentCell(0, 0);
        QString type;
        QString direction;
        bool inletButton = false;
        QuorelTest::AnswerNextDialogOf<CBranchHeatingDialog>([&](CBranchHeatingDialog* dialog) {
            type = dialog->Form()->widgetTypVet->currentText();
            direction = dialog->CellCombo(CBranchHeatingDialog::RowDirection, 0)->currentText();
            inletButton = !dialog->CellButton(CBranchHeatingDialog::RowInletTemp, 0)->isHidden();
            dialog->Form()->okButton->click();
        });
        PressInEventLoop(Page()->Form()->m_pModBranchBtn);
        QCOMPARE(type, BranchTypeName(BranchTwoPipeVertical));
        QCOMPARE(direction, QStringLiteral("Снизу-вверх"));
        QVERIFY(inletButton);
        QCOMPARE(HeatingDevicesElementText(m_module->GetData()), element);
        QVERIFY(!m_module->HasChanges());
    }

    // The page in the program's tab area at 1280 x 800 (beside the module
    // tree): the branch table
    // shows every text of its rows whole, each type of system among them
    // («Двухтрубная горизонтальная (лучевая)»), without scrolling sideways.
    void branchTableTextsWholeAt1280x800()
    {
        CHeatingDevicesData data = m_module->GetData();
        data.branches.clear();
        for (int type = BranchTwoPipeVertical; type <= BranchOnePipeHorizontal; ++type)
        {
            CBranchData branch(QStringLiteral("Стояк %1").arg(type));
            branch.branchTypeIdx = type;
            branch.branchTypeName = BranchTypeName(type);
            branch.branchNumDevices = 12;
            branch.branchHeatLoad = 123456.5;
            branch.branchTempIn = 89.582;
            data.branches.push_back(branch);
        }
        // The main window's font; its module tree takes a quarter of the
        // width (256 of 1024 as it opens), its frame, menu and tabs the rest.
        QFont font = Page()->font();
        font.setPointSize(8);
        Page()->setFont(font);
        Page()->resize(1280 - 1280 / 4 - 30, 800 - 130);
        Page()->SetData(data);
        Page()->UpdateView();
        QCoreApplication::processEvents();
        QTableWidget* table = Page()->Form()->m_pBranchesTable;
        QStringList cut;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
            {
                const QTableWidgetItem* item = table->item(row, column);
                // A cell the page left without an item shows nothing: a
                // fault of the page, said with its place.
                QVERIFY2(item, qPrintable(QStringLiteral("row %1, column %2 has no item").arg(row).arg(column)));
                const QRect cell = table->visualItemRect(item);
                const QFont shown = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
                const int needed = QFontMetrics(shown).horizontalAdvance(item->text())
                    + 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
                if (needed > cell.width() || cell.right() > table->viewport()->width())
                    cut << QStringLiteral("«%1»: needs %2 px, has %3 px from %4 of %5")
                               .arg(item->text())
                               .arg(needed)
                               .arg(cell.width())
                               .arg(cell.left())
                               .arg(table->viewport()->width());
            }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestHeatingDevicesCells)
#include "tst_heatingdevices_cells.moc"
