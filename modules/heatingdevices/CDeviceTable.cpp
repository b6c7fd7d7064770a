/*
 * Keeps a QTableWidget turned on its side: the rows are fixed when the object is made, and columns
 * are added and dropped with the devices. InsertColumn builds one column, with text items for the
 * numbers and cell widgets for the choices, the tick and the buttons, and passes the widgets'
 * signals on as signals of the table object. Values then reach the cells through the Show
 * functions, which write to an item or to a cell's label and skip a cell that is not there.
 * ShowStoredDevice needs the combos of its column, so InsertColumn comes first. The item delegate
 * remembers the open editor, so that Settle can reload or commit what is being typed.
 */
#include "CDeviceTable.h"

#include "FieldWidth.h"
#include "HD_Calculation.h"
#include "HD_CellWidgets.h"
#include "HD_DialogSupport.h"
#include "HD_Ranges.h"
#include "HeatingDevicesDatabase.h"
#include "TableCells.h"
#include "WidgetWidth.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace QuorelHeatingDevices
{

namespace
{

// Background of the cells the user fills in: room temperature, load, pipe coefficient and the
// second-device tick.
const QColor LightYellow(255, 255, 191);
// Row captions longer than this ("Направление теплоносителя") are shown on
// two lines.
const int LongestOneLineCaption = 25;

// The position in this list is the row number: the constructor and RowCaption both take captions
// by index. A row added to or moved in the enumeration needs the same change here, or the captions
// below it shift.
QStringList RowCaptions()
{
    const char* const captions[] = {"Номер прибора, начиная от подающей линии",
                                    "Второй прибор при двухстороннем подключении",
                                    "Тип прибора",
                                    "Модель прибора",
                                    "Марка прибора",
                                    "Номин. т. п. рядовой секции, п. м. при ΔТ=70°С, Вт",
                                    "Номин. т. п. зам. секции, п. м. при ΔТ=70°С, Вт",
                                    "Показатель степени рядовой секции",
                                    "Показатель степени замыкающей секции",
                                    "Направление теплоносителя",
                                    "Расчетная температура воздуха в помещении, °С",
                                    "Теплопотери комп. прибором и трубами, Вт",
                                    "Коэффициент затекания",
                                    "Температура на входе в прибор, °С",
                                    "Расход через прибор, кг/сек",
                                    "Температура на выходе из прибора, °С",
                                    "Коэффициент снижения теплового потока от труб",
                                    "Т. п. от труб, включаемый в расчет прибора, Вт",
                                    "Расчетный температурный напор, °С",
                                    "Рекоменд. кол-во секций секционного прибора, шт",
                                    "Рекомендуемая длина панельного прибора, мм"};
    QStringList list;
    // Translated at each call, so the captions follow the translator installed at that moment.
    for (const char* caption : captions)
        list << QApplication::translate("QApplication", caption);
    return list;
}

// Entries of the type, model and size combos that stand for a stored text
// the database does not hold are marked under this role (their name is
// their EntryNameRole data, as every entry's).
const int StoredEntryRole = Qt::UserRole + 2;

// Selects the entry of the text; a text the combo does not offer is added
// marked as not in the database.
void SelectStoredText(QComboBox* combo, const QString& text)
{
    // Looked up first, so a text already offered, even one added here earlier, is selected and not
    // added twice.
    int index = FindNamedItem(combo, text);
    if (index < 0)
    {
        combo->addItem(QApplication::translate("QApplication", "%1 (нет в базе)").arg(text));
        index = combo->count() - 1;
        // The visible text has the suffix, so the plain name is kept as data: "X" is shown as "X
        // (нет в базе)" while the entry's name stays "X".
        combo->setItemData(index, text, EntryNameRole);
        // By this mark DropStoredEntries tells such an entry from those of the database.
        combo->setItemData(index, true, StoredEntryRole);
    }
    combo->setCurrentIndex(index);
}

// Rows the user cannot type in. The test uses ranges, so it depends on the order of the row
// enumeration: 0, 5 to 8, 12 to 15, and 17 to the end. Row 16, the pipe coefficient, lies between
// two ranges and stays editable; a row added after RowPipeHeat becomes read-only without a change
// here.
bool IsReadOnlyRow(int row)
{
    return row == CDeviceTable::RowNumber || (row >= CDeviceTable::RowQr70 && row <= CDeviceTable::RowNz)
        || (row >= CDeviceTable::RowLeaking && row <= CDeviceTable::RowOutletTemp)
        || row >= CDeviceTable::RowPipeHeat;
}

// Each type name once, in the order of the groups; `text` selected (the
// first when it is none of them). Signals blocked.
void FillDeviceTypeCombo(QComboBox* combo, const std::vector<QuorelHeatingDevicesDatabase::CHeatingDeviceGroup>& groups,
                         const QString& text)
{
    // The earlier blocking state is put back at the end, so a caller that had already blocked the
    // combo finds it still blocked.
    const bool blocked = combo->blockSignals(true);
    QStringList names;
    // Several groups may carry the same name; the first one sets its place in the list.
    for (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup& group : groups)
        if (!names.contains(group.groupName))
            names << group.groupName;
    combo->clear();
    for (const QString& name : names)
        AddNamedItem(combo, name);
    const int index = names.indexOf(text);
    // With the names A and B, the text B gives index 1, an unknown C gives 0, and an empty list
    // gives -1. A stored type that is in no group is therefore not shown by this function;
    // ShowStoredDevice adds and selects it.
    combo->setCurrentIndex(index >= 0 ? index : (names.isEmpty() ? -1 : 0));
    combo->blockSignals(blocked);
}

} // namespace

QString CDeviceTableRows::RowCaption(int row)
{
    // QStringList::value gives an empty string for a row outside the list, so no range check is
    // needed.
    return RowCaptions().value(row);
}

// Limits for the three rows that take a typed number; a row not listed here has no limit.
QuorelAuxiliary::CValueRange CDeviceTableRows::RowRange(int row)
{
    switch (row)
    {
    case RowRoomTemp:
        return Ranges::Temperature;
    case RowLoad:
        return Ranges::HeatLoad;
    case RowKPipe:
        return Ranges::PipeHeatShare;
    default:
        return QuorelAuxiliary::AnyValue;
    }
}

// Remembers the editor it hands out and the cell it belongs to, which is what Settle works on.
QWidget* CCellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    m_editor = editor;
    m_index = index;
    return editor;
}

void CCellEditorDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // Only the remembered editor clears the record. If an older editor is destroyed after a new
    // one was opened, the new one stays known to Settle.
    if (editor == m_editor)
    {
        m_editor = nullptr;
        m_index = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

// Brings an open editor in line before the table's values are used or replaced. An editor on the
// given cell is reloaded from the model and loses what was typed; an editor on another cell has
// its text committed. With an editor open in row 11 of column 2, Settle(11, 2) reloads it and
// Settle(10, 2) commits it. Without an open editor nothing happens.
void CCellEditorDelegate::Settle(int row, int column)
{
    if (!m_editor || !m_index.isValid())
        return;
    QWidget* editor = m_editor;
    if (m_index.row() == row && m_index.column() == column)
        setEditorData(editor, m_index);
    else
        emit commitData(editor);
}

CDeviceTable::CDeviceTable(QTableWidget* table, QObject* parent)
    : QObject(parent), m_pTable(table), m_pCellDelegate(new CCellEditorDelegate(table))
{
    table->setRowCount(RowCount);
    table->setColumnCount(0);
    // A long caption takes two lines, so that the row captions leave the
    // devices' columns room beside the table's vertical scroll bar (a
    // cell's "Рассчитать" whole); a row of two lines is as tall as its
    // caption needs, set once, so that the rows keep their heights.
    QStringList captions;
    // Length is measured on the translated caption. "Направление теплоносителя" has exactly 25
    // characters and stays on one line; "Показатель степени рядовой секции" has 33 and is split.
    for (const QString& caption : RowCaptions())
        captions << (caption.size() > LongestOneLineCaption ? QuorelModuleSkeleton::TwoLineCaption(caption) : caption);
    table->setVerticalHeaderLabels(captions);
    QHeaderView* rows = table->verticalHeader();
    // Has to follow the setting of the labels, since the size hint depends on their text. The
    // default height is the lower limit.
    for (int row = 0; row < RowCount; ++row)
        rows->resizeSection(row, std::max(rows->defaultSectionSize(), rows->sectionSizeHint(row)));
    // The device number is shown in row RowNumber instead.
    table->horizontalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setItemDelegate(m_pCellDelegate);
    // The key filter goes on the table and on its viewport, because eventFilter accepts a key
    // press from either.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
}

int CDeviceTable::ColumnCount() const
{
    return m_pTable->columnCount();
}

bool CDeviceTable::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the device table commits the cell (its editor does that
    // before the key reaches the table) and presses no button of the window.
    if (event->type() == QEvent::KeyPress && (watched == m_pTable || watched == m_pTable->viewport()))
    {
        // The cast is valid because the event type was checked above. Other keys go on to the
        // table as usual.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void CDeviceTable::SetCellReadOnly(QTableWidgetItem* item)
{
    if (!item)
        return;
    // Without flags the item is neither enabled, selectable nor editable. This binds the user
    // only: SetItemText can still write to the cell.
    item->setFlags(Qt::NoItemFlags);
    // Set explicitly, because a disabled item would otherwise be drawn in the palette's disabled
    // colour.
    item->setForeground(Qt::black);
    item->setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
}

// Builds a cell holding exactly one label and one button, which CellLabel, CellButton and
// InsertColumn find by type; a second label or button would make those lookups ambiguous. The
// button is given its column, so that a click can be matched to a device.
QWidget* CDeviceTable::MakeButtonCell(int column, const QString& value, bool buttonVisible)
{
    QWidget* container = new QWidget(m_pTable);
    QHBoxLayout* layout = new QHBoxLayout(container);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(5);
    QLabel* label = new QLabel(value, container);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PushButtonSelf* button = new PushButtonSelf(column, container);
    button->setText(tr("Рассчитать"));
    layout->addWidget(label);
    layout->addWidget(button, 0, Qt::AlignRight);
    // A button not wanted now is hidden, not left out, so SetInletButtonsVisible can show it
    // later.
    button->setVisible(buttonVisible);
    return container;
}

// Builds the whole column for one device. With null groups the type combo stays empty; the model
// and size combos are empty in either case until ShowStoredDevice fills them. Numbers already
// written in columns to the right are not renewed, so an insertion anywhere but at the end leaves
// their row 0 out of step.
void CDeviceTable::InsertColumn(const CDeviceData& device, int column,
                                const std::vector<QuorelHeatingDevicesDatabase::CHeatingDeviceGroup>* groups,
                                bool inletButton, bool pipeHeatButton)
{
    QTableWidget* table = m_pTable;
    // Keeps the filling of the items from being heard as changes by the user. It covers the
    // table's own signals only; the cell widgets need their own care below.
    const QSignalBlocker tableBlocker(table);
    table->insertColumn(column);
    for (int row = 0; row < RowCount; ++row)
    {
        QTableWidgetItem* item = new QTableWidgetItem;
        if (row == RowNumber)
        {
            // Columns count from 0 and devices from 1: column 0 shows "1".
            item->setText(QString::number(column + 1));
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setTextAlignment(Qt::AlignCenter);
        }
        else if (row == RowRoomTemp || row == RowLoad || row == RowKPipe)
        {
            const double value = row == RowRoomTemp ? device.common.t_pom
                : row == RowLoad                    ? device.common.moshprib
                                                    : device.common.kPipe;
            item->setText(GivenNumber(value));
            item->setBackground(QBrush(LightYellow, Qt::SolidPattern));
        }
        else if (row == RowSecond)
        {
            item->setBackground(QBrush(LightYellow, Qt::SolidPattern));
        }
        table->setItem(row, column, item);
        // Done after the colours above, so a read-only row ends up grey whatever was set before.
        if (IsReadOnlyRow(row))
            SetCellReadOnly(item);
    }

    // Row 1: the second-device check box.
    QWidget* container = new QWidget(table);
    QVBoxLayout* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CheckBoxSelf* check = new CheckBoxSelf(column, container);
    check->blockSignals(true);
    check->setChecked(device.common.vtor);
    check->blockSignals(false);
    // Connected after the tick is set, so showing the stored state does not emit secondChanged.
    connect(check, &CheckBoxSelf::dataChanged, this, &CDeviceTable::secondChanged);
    layout->addWidget(check, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    table->setCellWidget(RowSecond, column, container);

    // Rows 2 to 4: type, model and size designation.
    ComboBoxSelf* type = new ComboBoxSelf(column, table);
    table->setCellWidget(RowType, column, type);
    // Connected before the list is filled, which is harmless because FillDeviceTypeCombo blocks
    // the combo's signals while it works.
    connect(type, &ComboBoxSelf::dataChanged, this, &CDeviceTable::typeChanged);
    if (groups)
        FillDeviceTypeCombo(type, *groups, device.common.deviceType);
    ComboBoxSelf* model = new ComboBoxSelf(column, table);
    table->setCellWidget(RowModel, column, model);
    connect(model, &ComboBoxSelf::dataChanged, this, &CDeviceTable::modelChanged);
    ComboBoxSelf* marka = new ComboBoxSelf(column, table);
    table->setCellWidget(RowMarka, column, marka);
    connect(marka, &ComboBoxSelf::dataChanged, this, &CDeviceTable::markChanged);

    // Row 9: the coolant direction.
    ComboBoxSelf* direction = new ComboBoxSelf(column, table);
    direction->blockSignals(true);
    table->setCellWidget(RowDirection, column, direction);
    connect(direction, &ComboBoxSelf::dataChanged, this, &CDeviceTable::directionChanged);
    // The item data is the direction code, 1 to 3, in the order of the entries. The index
    // calculation below depends on that order.
    direction->addItem(tr("Сверху-вниз"), 1);
    direction->addItem(tr("Снизу-вверх"), 2);
    direction->addItem(tr("Снизу-вниз"), 3);
    // Code 2 selects index 1, "Снизу-вверх". A code outside 1 to 3 selects nothing, so an unknown
    // direction is not shown as a valid one.
    direction->setCurrentIndex(device.common.direction >= 1 && device.common.direction <= 3
                                   ? device.common.direction - 1
                                   : -1);
    direction->blockSignals(false);

    // Rows 13, 12 and 17: button cells.
    QWidget* inlet = MakeButtonCell(column, ResultNumber(device.common.t1_prib), inletButton);
    table->setCellWidget(RowInletTemp, column, inlet);
    connect(inlet->findChild<PushButtonSelf*>(), &PushButtonSelf::tableCellClicked, this, &CDeviceTable::inletClicked);
    // The label starts empty, since the coefficient is not a plain field of the device here;
    // ShowFlowInCoefficient fills it. This button is shown in either case, while the other two
    // depend on the arguments.
    QWidget* leaking = MakeButtonCell(column, QString(), true);
    table->setCellWidget(RowLeaking, column, leaking);
    connect(leaking->findChild<PushButtonSelf*>(), &PushButtonSelf::tableCellClicked, this,
            &CDeviceTable::leakingClicked);
    QWidget* pipes = MakeButtonCell(column, ResultNumber(device.heatFlux.heatFluxSum), pipeHeatButton);
    table->setCellWidget(RowPipeHeat, column, pipes);
    connect(pipes->findChild<PushButtonSelf*>(), &PushButtonSelf::tableCellClicked, this,
            &CDeviceTable::pipeHeatClicked);
}

void CDeviceTable::KeepColumns(int count)
{
    // The columns go with their cell widgets (see RemoveTableColumns).
    const QSignalBlocker blocker(m_pTable);
    // Columns from `count` on are dropped: of five, KeepColumns(3) drops columns 3 and 4. A
    // negative count is taken as 0 and empties the table.
    QuorelModuleSkeleton::RemoveTableColumns(m_pTable, std::max(count, 0), m_pTable->columnCount());
}

void CDeviceTable::Clear()
{
    // Unlike KeepColumns, this leaves the table's signals on.
    QuorelModuleSkeleton::RemoveTableColumns(m_pTable, 0, m_pTable->columnCount());
}

// Null when the cell has no widget or its widget holds no label, so callers must check the result.
QLabel* CDeviceTable::CellLabel(int row, int column) const
{
    QWidget* cell = m_pTable->cellWidget(row, column);
    return cell ? cell->findChild<QLabel*>() : nullptr;
}

QPushButton* CDeviceTable::CellButton(int row, int column) const
{
    QWidget* cell = m_pTable->cellWidget(row, column);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

// Gives the entry's name and not its visible text, so an entry marked "(нет в базе)" comes back
// without the mark. Empty when the cell holds no combo.
QString CDeviceTable::ChosenName(int row, int column) const
{
    const auto* combo = qobject_cast<const ComboBoxSelf*>(CellCombo(row, column));
    return combo ? combo->EntryName(combo->currentIndex()) : QString();
}

QComboBox* CDeviceTable::CellCombo(int row, int column) const
{
    return qobject_cast<QComboBox*>(m_pTable->cellWidget(row, column));
}

// Changes visibility only; column widths stay as they are until FitColumn measures the column
// again.
void CDeviceTable::SetInletButtonsVisible(bool visible)
{
    for (int column = 0; column < m_pTable->columnCount(); ++column)
        if (QPushButton* button = CellButton(RowInletTemp, column))
            button->setVisible(visible);
}

// The table's signals are not blocked here: a changed text emits itemChanged unless the caller
// blocks the table.
void CDeviceTable::SetItemText(int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = m_pTable->item(row, column))
        item->setText(text);
}

void CDeviceTable::SetLabelText(int row, int column, const QString& text)
{
    QLabel* label = CellLabel(row, column);
    if (!label)
        return;
    label->setText(text);
    // A longer text beside a button widens the column rather than squeeze
    // the button's caption.
    const QWidget* cell = m_pTable->cellWidget(row, column);
    // Tests for too little room only, so a shorter text never narrows the column and the table
    // does not jump as results change.
    if (cell && cell->minimumSizeHint().width() > m_pTable->columnWidth(column))
        FitColumn(column);
}

// Shows the device with the inlet temperature of its own record and DeviceSized as the outcome,
// for when no separate calculation result is at hand.
void CDeviceTable::ShowResults(const CDeviceData& device, double flowIn, int column)
{
    ShowResults(device, device.common.t1_prib, flowIn, DeviceSized, column);
}

// `problems` is a set of bits that decides how much is shown. Inlet temperature, flow-in
// coefficient and pipe heat are written for any valid column; flow, outlet and head need a
// calculated device; sections and length also need a known size kind. A column out of range is
// logged and changes nothing.
void CDeviceTable::ShowResults(const CDeviceData& device, double inlet, double flowIn, int problems, int column)
{
    if (column < 0 || column >= m_pTable->columnCount())
    {
        qCritical("[ERROR] TableWidget col index out of range");
        return;
    }
    ShowInletTemperature(inlet, column);
    ShowFlowInCoefficient(flowIn, column);
    ShowPipeHeat(device.heatFlux.heatFluxSum, column);
    // A device that was not calculated has no flow, outlet or head to show.
    const int notCalculated = DeviceNoInletTemperature | DeviceSectionsLeaveNoHeat | DeviceBranchStartNotAboveReturn
        | DeviceNoCoolantProperties;
    // One of these bits is enough. Old results are emptied, so they cannot be taken for those of
    // the present inputs.
    if (problems & notCalculated)
    {
        ShowResultsOutOfDate(column);
        return;
    }
    SetItemText(RowFlow, column, ResultNumber(device.common.rasprib));
    SetItemText(RowOutletTemp, column, ResultNumber(device.common.t2_prib));
    SetItemText(RowHead, column, ResultNumber(device.common.napor));
    // A sectional device has sections and no length, a panel device or a
    // convector a length and no sections: the row it lacks stays empty; a
    // load its flow cannot bring is sized neither way.
    const DeviceSize size = (problems & (DeviceLoadBeyondFlow | DeviceUnknownGroup | DeviceUnknownDirection))
        ? DeviceSize::None
        : deviceSizeOf(device.common.deviceGroupId);
    // At most one of the two rows gets a value, and the other is cleared each time, so a device
    // changed from sectional to panel keeps no old section count. With only DeviceLoadBeyondFlow
    // set, both are empty while flow, outlet and head above stay shown.
    SetItemText(RowSections, column, size == DeviceSize::Sections ? QString::number(device.common.kol_sek) : QString());
    SetItemText(RowLength, column, size == DeviceSize::Length ? ResultNumber(device.common.rek_dlina) : QString());
}

// Empties the five calculated rows and leaves the three button cells as they are. A column out of
// range is ignored without a message.
void CDeviceTable::ShowResultsOutOfDate(int column)
{
    if (column < 0 || column >= m_pTable->columnCount())
        return;
    for (int row : {int(RowFlow), int(RowOutletTemp), int(RowHead), int(RowSections), int(RowLength)})
        SetItemText(row, column, QString());
}

void CDeviceTable::ShowInletTemperature(double temperature, int column)
{
    SetLabelText(RowInletTemp, column, ResultNumber(temperature));
}

void CDeviceTable::ShowFlowInCoefficient(double coefficient, int column)
{
    SetLabelText(RowLeaking, column, QuorelAuxiliary::ShownValue(coefficient, 2));
}

void CDeviceTable::ShowPipeHeat(double heat, int column)
{
    SetLabelText(RowPipeHeat, column, ResultNumber(heat));
}

void CDeviceTable::ShowCatalogueValues(const CDeviceCommonData& device, int column)
{
    // Catalogue values with the digits they have (180, 0.3), no tail of zeros.
    SetItemText(RowQr70, column, GivenNumber(device.qr70, 4));
    SetItemText(RowQz70, column, GivenNumber(device.qz70, 4));
    SetItemText(RowNr, column, GivenNumber(device.nr, 4));
    SetItemText(RowNz, column, GivenNumber(device.nz, 4));
}

// Shows the record as stored, even where the database lacks it. `group` supplies the models and
// sizes to offer; when it is null, those combos hold just the stored text, marked as not in the
// database.
void CDeviceTable::ShowStoredDevice(const CDeviceCommonData& device,
                                    const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group, int column)
{
    QComboBox* type = CellCombo(RowType, column);
    QComboBox* model = CellCombo(RowModel, column);
    QComboBox* marka = CellCombo(RowMarka, column);
    if (!type || !model || !marka)
        return;
    // All three combos are blocked until the end, so filling them is not taken for the user
    // picking a type, model or size.
    const QSignalBlocker typeBlocker(type);
    const QSignalBlocker modelBlocker(model);
    const QSignalBlocker markaBlocker(marka);
    // The type list is not rebuilt, so a marked entry from an earlier call can remain beside the
    // new one until DropStoredEntries removes it.
    SelectStoredText(type, device.deviceType);
    model->clear();
    marka->clear();
    if (group)
    {
        // Each model is offered once, with sizes only of the stored model. Entries M1/500, M1/600
        // and M2/500 with M1 stored give the models M1 and M2 and the sizes 500 and 600.
        for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
        {
            if (FindNamedItem(model, entry.model) < 0)
                AddNamedItem(model, entry.model);
            if (entry.model == device.deviceModel && FindNamedItem(marka, entry.brand) < 0)
                AddNamedItem(marka, entry.brand);
        }
    }
    // Selected after filling: done earlier, a text that the database does hold would be added as a
    // marked entry.
    SelectStoredText(model, device.deviceModel);
    SelectStoredText(marka, device.deviceMarka);
    // The numbers come from the device's record and not from `group`, so they stay as stored when
    // the database has others.
    ShowCatalogueValues(device, column);
}

// Removes marked entries that are no longer selected; the selected one stays, as it is still the
// device's value.
void CDeviceTable::DropStoredEntries(int column)
{
    for (int row : {int(RowType), int(RowModel), int(RowMarka)})
    {
        QComboBox* combo = CellCombo(row, column);
        if (!combo)
            continue;
        const QSignalBlocker blocker(combo);
        // Runs backwards because removeItem moves later entries down: going up, with marks at 2
        // and 3, removing 2 would put the other at 2 and skip it.
        for (int i = combo->count() - 1; i >= 0; --i)
            if (combo->itemData(i, StoredEntryRole).toBool() && i != combo->currentIndex())
                combo->removeItem(i);
    }
}

void CDeviceTable::FitColumn(int column)
{
    QTableWidget* table = m_pTable;
    if (column < 0 || column >= table->columnCount())
        return;
    // Lower limit of the width in pixels. Only cell widgets can raise it; the text of plain items
    // is not measured.
    int width = 230;
    for (int row = 0; row < RowCount; ++row)
    {
        QWidget* cell = table->cellWidget(row, column);
        if (!cell)
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(cell))
            QuorelAuxiliary::FitComboToItems(combo);
        // A button of a cell keeps its caption whole ("Рассчитать", never
        // "Рассчитат"): it is never narrower than its text needs.
        for (QPushButton* button : cell->findChildren<QPushButton*>())
        {
            // The size hint depends on the style and font, which a widget not yet shown may not
            // have taken on.
            button->ensurePolished();
            button->setMinimumWidth(button->sizeHint().width());
        }
        // Makes the layout drop its cached sizes, so the minimum size hint below counts the
        // button's new minimum width.
        if (cell->layout())
            cell->layout()->invalidate();
        // Both measures are needed: minimumWidth holds a width set explicitly on the widget,
        // minimumSizeHint what the layout of a button cell requires.
        width = std::max(width, std::max(cell->minimumWidth(), cell->minimumSizeHint().width()));
    }
    // The grid line takes a pixel of the column.
    table->setColumnWidth(column, width + (table->showGrid() ? 1 : 0));
}

// Passed on because the delegate alone knows which editor is open and on which cell.
void CDeviceTable::Settle(int row, int column)
{
    m_pCellDelegate->Settle(row, column);
}

} // namespace QuorelHeatingDevices
