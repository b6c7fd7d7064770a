/*
 * Lets the user edit heating devices grouped by type, on a copy of the records held by the dialog.
 * The group editor does the shared work on combo, number field and table; the constructor hands it
 * callbacks that create, show, name and check a device. One mapping from table columns to record
 * fields serves showing, editing and checking alike. Edits go into the copy as they are made, so
 * OK only checks and accepts, and the caller then fetches the edited list.
 */
#include "HeatingDevicesRedactorDialog.h"

#include "ReferenceRanges.h"

#include <limits>

namespace QuorelHeatingDevicesDatabase
{

namespace
{

// Also the end of the loops over text and number columns, so the sketch is left out of them.
const int ColumnSketch = 12;
const char* const SketchFormat = "png";

// The fields of columns 1 to 11, in the order of the columns: three texts,
// four whole numbers, four decimals (shown with four places).
using Entry = CHeatingDeviceEntry;
const int FirstTextColumn = 1;
// The order is the column order: moving an entry moves its field to another column, and the form's
// headings must match.
QString Entry::*const TextFields[] = {&Entry::vendor, &Entry::model, &Entry::brand};
const int FirstIntColumn = 4;
int Entry::*const IntFields[] = {&Entry::wheelbase, &Entry::height, &Entry::depth, &Entry::width};
const int FirstDoubleColumn = 8;
double Entry::*const DoubleFields[] = {&Entry::heatFlowUsual, &Entry::heatFlowLast, &Entry::exponentUsual,
                                       &Entry::exponentLast};

// The field of a column in one of the lists above, or null.
template <class T, std::size_t N>
T* FieldOf(Entry& device, T Entry::*const (&fields)[N], int firstColumn, int column)
{
    // Column 6 among the whole numbers gives index 2, the depth; column 8 gives 4, past the end,
    // so null. The pointer leads into the device itself, so writing through it changes the record.
    const int index = column - firstColumn;
    return index >= 0 && index < int(N) ? &(device.*fields[index]) : nullptr;
}

QString* TextField(Entry& device, int column)
{
    return FieldOf(device, TextFields, FirstTextColumn, column);
}

int* IntField(Entry& device, int column)
{
    return FieldOf(device, IntFields, FirstIntColumn, column);
}

double* DoubleField(Entry& device, int column)
{
    return FieldOf(device, DoubleFields, FirstDoubleColumn, column);
}

// The range of a number column, as the loader checks the stored value.
const QuorelDatabase::CNumberRange& RangeOf(int column)
{
    namespace Ranges = QuorelDatabase::Ranges;
    // One entry for each of columns 4 to 11, in that order, so column 9 takes index 5, the closing
    // heat flow. The index is not checked: callers must pass a number column only.
    static const QuorelDatabase::CNumberRange* const ranges[] = {
        &Ranges::DeviceAxisDistance, &Ranges::DeviceDimension, &Ranges::DeviceDimension, &Ranges::DeviceDimension,
        &Ranges::DeviceHeatFlow,     &Ranges::ClosingHeatFlow, &Ranges::DeviceExponent,  &Ranges::DeviceExponent};
    return *ranges[column - FirstIntColumn];
}

} // namespace

// The values of a group of devices compared for unsaved changes.
static auto RecordFields(const CHeatingDeviceEntry& r)
{
    // The tuple holds references, not copies, so it must not outlive the record. A field added to
    // the record has to be added here as well, or a change to it goes unnoticed.
    return std::tie(r.id, r.height, r.depth, r.width, r.wheelbase, r.exponentUsual, r.exponentLast,
                    r.heatFlowUsual, r.heatFlowLast, r.vendor, r.model, r.brand, r.image);
}

static auto RecordFields(const CHeatingDeviceGroup& r)
{
    return std::tie(r.groupId, r.groupName, r.devices, r.heldBack);
}

CHeatingDevicesRedactorDialog::CHeatingDevicesRedactorDialog(QWidget* parent)
    : QDialog(parent), m_level1(&CHeatingDeviceGroup::devices)
{
    // The form's widgets must exist first: the group editor's Setup below stores pointers to them.
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1.texts = QuorelRedactor::CategoryTexts(tr("Добавление нового типа прибора"), tr("Изменение типа прибора"));
    m_level1.deleteRowQuestion = tr("Подтверждаете удаление прибора?");
    // Built from the cells, not the record, with blank parts left out: "A", an empty cell and "B"
    // give "A B".
    m_level1.rowName = [this](int row) {
        QStringList given;
        for (int column = FirstTextColumn; column < FirstIntColumn; ++column)
        {
            const QString part = QuorelRedactor::CellText(m_pDataTableWidget, row, column).trimmed();
            if (!part.isEmpty())
                given << part;
        }
        return given.join(QLatin1Char(' '));
    };
    // A new device has no heat flow and no exponents until they are typed
    // (its closing section has none: 0).
    m_level1.newItem = [](int id) {
        CHeatingDeviceEntry device(id);
        device.heatFlowUsual = std::numeric_limits<double>::quiet_NaN();
        device.exponentUsual = std::numeric_limits<double>::quiet_NaN();
        device.exponentLast = std::numeric_limits<double>::quiet_NaN();
        return device;
    };
    // Show and AddRow call this with the table's signals blocked, so filling the cells does not
    // come back through slotTableCellChanged. It must be set before records are loaded, as Show
    // calls it without testing for an empty function.
    m_level1.showRow = [this](int row, CHeatingDeviceEntry& device) {
        QTableWidget* table = m_pDataTableWidget;
        table->setItem(row, 0, new QTableWidgetItem(QString::number(device.id)));
        for (int column = 1; column < ColumnSketch; ++column)
        {
            QString text;
            if (const QString* field = TextField(device, column))
                text = *field;
            else if (const int* number = IntField(device, column))
                // A size not given yet (0 where 0 is no size) shows empty.
                text = *number == 0 && !QuorelDatabase::NumberFault(0.0, RangeOf(column)).isEmpty()
                           ? QString()
                           : QString::number(*number);
            else if (const double* value = DoubleField(device, column))
                text = QuorelRedactor::NumberText(*value);
            table->setItem(row, column, new QTableWidgetItem(text));
        }
        QuorelRedactor::SetSketchCell(table, row, ColumnSketch, device.image);
    };
    // Takes the device by value because the field lookups need a non-const object. It stops at the
    // first refused number; the text columns are not checked.
    m_level1.refuseRow = [this](int row, CHeatingDeviceEntry device) {
        for (int column = FirstIntColumn; column < ColumnSketch; ++column)
        {
            const int* number = IntField(device, column);
            const double* value = DoubleField(device, column);
            if (QuorelRedactor::RefuseStoredNumber(this, m_pDataTableWidget, row, column,
                                                   number ? double(*number) : value ? *value : 0.0, RangeOf(column)))
                return true;
        }
        return false;
    };
    m_level1.Setup(this, m_pAdd2, m_pDel2);
    // The slots are named as strings, so the compiler does not notice when one of them is renamed.
    QuorelRedactor::AddSketchActions(m_pDataTableWidget, this, SLOT(slotAddImage()), SLOT(slotDelImage()));
}

CHeatingDevicesRedactorDialog::~CHeatingDevicesRedactorDialog() = default;

void CHeatingDevicesRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CHeatingDevicesRedactorDialog::LoadRecords(const std::vector<CHeatingDeviceGroup>& records)
{
    m_records = records;
    // Tracking is given the dialog's own copy, not the argument, because that is where the edits
    // land.
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CHeatingDevicesRedactorDialog::fillFirstCombo()
{
    m_level1.FillCombo(m_records);
    // The index is ignored: the group is found by the combo's text, so -1 serves for a plain
    // refresh. With no records this still clears the table.
    slotComboChanged1(-1);
}

// A device type without a number, or with the number of another type, cannot
// be told apart by the heating-device module: it is refused until a number
// of its own is typed.
void CHeatingDevicesRedactorDialog::slotClickedOk()
{
    // Comes first because a refused cell text never reaches the record, which still holds its
    // former value; the record checks below could not see it.
    if (QuorelRedactor::RefuseWhileCellsRefused(this, m_pDataTableWidget))
        return;
    // The flag makes a number compulsory for each type, besides the check for repeated ones.
    if (m_level1.RefuseGroupNumbers(m_records, true))
        return;
    // A device the next load would not take is shown and refused.
    if (!m_level1.RefuseUnusableItem(m_records, [](const CHeatingDeviceEntry& device) { return device.IsUsable(); }))
        accept();
}

void CHeatingDevicesRedactorDialog::slotAddToCombo1()
{
    m_level1.Add(m_records, [this] { slotComboChanged1(-1); });
}

void CHeatingDevicesRedactorDialog::slotDelToCombo1()
{
    m_level1.Delete(m_records, [this] { slotComboChanged1(-1); });
}

void CHeatingDevicesRedactorDialog::slotModToCombo1()
{
    m_level1.Rename(m_records);
}

void CHeatingDevicesRedactorDialog::slotAddToTable()
{
    // The new number is one above the highest in the group: 0 and 3 give 4, an empty group gives
    // 0.
    m_level1.AddRow(m_records);
}

void CHeatingDevicesRedactorDialog::slotDelToTable()
{
    // Rows are removed from the last to the first, so the remaining indexes stay valid. Gaps in
    // the device numbers are not closed.
    m_level1.DeleteRow(m_records);
}

void CHeatingDevicesRedactorDialog::slotComboChanged1(int)
{
    m_level1.Show(m_records);
}

// Only the changed cell is read: the other values keep their precision and
// the sketches keep their bytes.
void CHeatingDevicesRedactorDialog::slotTableCellChanged(int row, int column)
{
    // A table row is also the device's position in its group, so the rows must never be sorted
    // apart from the records.
    CHeatingDeviceEntry* device = m_level1.ItemOfRow(m_records, row);
    if (!device)
        return;
    // The number column and the sketch column match none of the three lookups, so a change there
    // writes nothing.
    if (QString* field = TextField(*device, column))
    {
        *field = QuorelRedactor::CellText(m_pDataTableWidget, row, column);
    }
    else if (int* number = IntField(*device, column))
    {
        // Read into a local first: when the typed text is refused, the record keeps its old
        // number.
        int value = 0;
        if (QuorelRedactor::ReadIntCell(this, m_pDataTableWidget, row, column, RangeOf(column), value))
            *number = value;
    }
    else if (double* field = DoubleField(*device, column))
    {
        double value = 0.0;
        if (QuorelRedactor::ReadDoubleCell(this, m_pDataTableWidget, row, column, RangeOf(column), value))
            *field = value;
    }
}

void CHeatingDevicesRedactorDialog::slotAddImage()
{
    // Works on the row of the current cell, whichever column that is; without a current cell it
    // ends silently.
    CHeatingDeviceEntry* device = m_level1.CurrentCellItem(m_records);
    if (!device)
        return;
    QPixmap picture;
    QByteArray bytes;
    if (!QuorelRedactor::AskSketchFile(this, tr("Графические файлы (*.png)"), SketchFormat, picture, bytes))
        return;
    // The record takes the bytes, while the decoded picture serves only the cell. Both are set
    // only once a file has been accepted.
    device->image = bytes;
    QuorelRedactor::SetSketchPicture(m_pDataTableWidget, m_pDataTableWidget->currentRow(), ColumnSketch, picture);
    QuorelRedactor::FitTable(m_pDataTableWidget);
}

void CHeatingDevicesRedactorDialog::slotDelImage()
{
    CHeatingDeviceEntry* device = m_level1.CurrentCellItem(m_records);
    if (!device)
        return;
    device->image.clear();
    // The null pixmap goes to the cell in step with the cleared bytes, so table and record agree.
    QuorelRedactor::SetSketchPicture(m_pDataTableWidget, m_pDataTableWidget->currentRow(), ColumnSketch, QPixmap());
    QuorelRedactor::FitTable(m_pDataTableWidget);
}

void CHeatingDevicesRedactorDialog::slotChangedGroupId(const QString& text)
{
    // A number held by another type is not stored: if this type has 5 and the user types a taken
    // 7, the record keeps 5 and the field is marked refused, which blocks OK.
    m_level1.WriteGroupId(m_records, text);
}

} // namespace QuorelHeatingDevicesDatabase
