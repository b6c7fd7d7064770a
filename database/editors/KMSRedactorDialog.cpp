/*
 * Edits a three-level tree in memory: categories hold devices, devices hold marks, and a mark
 * holds a picture and the entries shown as table rows. LoadRecords fills m_records, and the slots
 * then change that tree directly, finding their target by the names the combos show at that
 * moment. Control runs downwards: a new choice in one combo refills the next and ends in
 * slotComboChanged3, which rebuilds the table. Table row i stands for entries[i] of the current
 * mark, so adding and deleting rows must change both together.
 */
#include "KMSRedactorDialog.h"

#include "TypedNumber.h"

#include "LevelBarConnections.h"
#include "ReferenceRanges.h"

namespace QuorelKmsDatabase
{

namespace
{

// The values are the column indices of the table widget. ColumnComment carries both the comment
// text and the sketch of the row.
enum Column
{
    ColumnBore = 0,
    ColumnKms = 1,
    ColumnComment = 2
};

// The file filter set in the constructor offers *.bmp as well, so the two have to change together.
const char* const SketchFormat = "bmp";

// Gives an accessor, not a name: the generic lambda returns a reference, so one accessor can read
// the name of a const record and write that of a mutable one.
auto CategoryName()
{
    return [](auto& category) -> auto& { return category.CategoryName; };
}

auto DeviceName()
{
    return [](auto& device) -> auto& { return device.DevicesHeating; };
}

// Marks are looked up by Number_Mark, which therefore serves as their name in the third combo.
auto MarkName()
{
    return [](auto& mark) -> auto& { return mark.Number_Mark; };
}

} // namespace

// The values of a category compared for unsaved changes.
static auto RecordFields(const CKmsEntry& r)
{
    // The result of NumberField is kept by value, while std::cref saves copying the other fields.
    // The tuple refers into r and must not outlive it.
    return std::make_tuple(QuorelRedactor::NumberField(r.DUP), std::cref(r.KMS), std::cref(r.Image),
                           std::cref(r.Comment));
}

static auto RecordFields(const CKmsMark& r)
{
    return std::tie(r.Number_Mark, r.DevicesHeatingImage, r.entries, r.heldBack);
}

static auto RecordFields(const CKmsDevice& r)
{
    return std::tie(r.DevicesHeating, r.marks);
}

static auto RecordFields(const CKmsCategory& r)
{
    return std::tie(r.CategoryName, r.devices);
}

// setupUi comes first because everything after it works on the widgets it creates. The connections
// name their slots as strings, so a renamed slot still compiles and fails only at run time.
CKMSRedactorDialog::CKMSRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);

    m_level1 = QuorelRedactor::CategoryTexts(tr("Добавление новой категории"), tr("Изменение категории"));
    m_level2 = QuorelRedactor::CategoryTexts(tr("Добавление новой подкатегории"), tr("Изменение подкатегории"));
    // Marks share the titles and messages of the devices.
    m_level3 = m_level2;
    m_strSketchFilter = tr("Графические файлы (*.bmp)");
    m_strDeleteRows = tr("Подтверждаете удаление коэффициентов местных сопротивлений?");
    // The placeholder takes the bore of a row when slotDelToTable lists what is about to be
    // deleted.
    m_strRowName = tr("диаметр условного прохода %1");

    QuorelRedactor::ConnectLevelButtons<3>(this);
    connect(m_pAddToTable, SIGNAL(clicked()), this, SLOT(slotAddToTable()));
    connect(m_pDelToTable, SIGNAL(clicked()), this, SLOT(slotDelToTable()));
    connect(m_pAddPicture, SIGNAL(clicked()), this, SLOT(slotAddPicture()));
    connect(m_pDelPicture, SIGNAL(clicked()), this, SLOT(slotDelPicture()));
    QuorelRedactor::ConnectLevelViews<3>(this);

    QuorelRedactor::CentreOnScreen(this);
    QuorelRedactor::AddSketchActions(m_pDataTableWidget, this, SLOT(slotAddImage()), SLOT(slotDelImage()));
    QuorelRedactor::SetupRecordTable(m_pDataTableWidget);
}

CKMSRedactorDialog::~CKMSRedactorDialog() = default;

void CKMSRedactorDialog::reject()
{
    // If the user keeps the changes, the base class is not called and the dialog stays open.
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

// Rounds for display only: 0.123456789 is shown as 0.123457, and 1234567 as 1.23457e+06. The entry
// keeps its full value unless the user edits that cell.
QString CKMSRedactorDialog::FormatKms(double value)
{
    return QString::number(value, 'g', 6);
}

void CKMSRedactorDialog::LoadRecords(const std::vector<CKmsCategory>& records)
{
    // GetEditedRecords hands out m_records itself, so a caller may pass the same vector back;
    // there is nothing to copy then.
    if (&records != &m_records)
        m_records = records;
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CKMSRedactorDialog::clearTable()
{
    QuorelRedactor::ClearTable(m_pDataTableWidget);
}

// The result points into m_records and holds only until that vector changes, so the slots look it
// up anew instead of keeping it.
CKmsCategory* CKMSRedactorDialog::currentCategory()
{
    return QuorelRedactor::FindCurrent(this, m_level1, m_records, m_pComboBox1, CategoryName());
}

// A null category passes through silently, so a chained lookup reports just the level that failed.
CKmsDevice* CKMSRedactorDialog::currentDevice(CKmsCategory* category)
{
    if (!category)
        return nullptr;
    return QuorelRedactor::FindCurrent(this, m_level2, category->devices, m_pComboBox2, DeviceName());
}

CKmsMark* CKMSRedactorDialog::currentMark(CKmsDevice* device)
{
    if (!device)
        return nullptr;
    return QuorelRedactor::FindCurrent(this, m_level3, device->marks, m_pComboBox3, MarkName());
}

// Walks all three combos from the top; a failure at any level gives null.
CKmsMark* CKMSRedactorDialog::currentMark()
{
    return currentMark(currentDevice(currentCategory()));
}

// Gives the add, delete and rename helpers the vector behind the second combo, or null when no
// category is found.
std::vector<CKmsDevice>* CKMSRedactorDialog::currentDevices()
{
    CKmsCategory* category = currentCategory();
    return category ? &category->devices : nullptr;
}

std::vector<CKmsMark>* CKMSRedactorDialog::currentMarks()
{
    CKmsDevice* device = currentDevice(currentCategory());
    return device ? &device->marks : nullptr;
}

// With three entries, rows 0 to 2 are accepted; any other row gives null, as does a missing mark.
CKmsEntry* CKMSRedactorDialog::entryOfRow(int row)
{
    CKmsMark* mark = currentMark();
    if (!mark || row < 0 || row >= int(mark->entries.size()))
        return nullptr;
    return &mark->entries[row];
}

// The lower combos and the table are emptied first, so nothing of the former records stays visible
// when the new ones are empty.
void CKMSRedactorDialog::fillFirstCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox2);
    QuorelRedactor::ClearCombo(m_pComboBox3);
    clearTable();
    QuorelRedactor::SetComboItems(m_pComboBox1, QuorelRedactor::NamesOf(m_records, CategoryName()));
    fillSecondCombo();
}

void CKMSRedactorDialog::fillSecondCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox2);
    QuorelRedactor::ClearCombo(m_pComboBox3);
    clearTable();
    // An empty tree is a normal state, so it ends here before currentCategory can report a name as
    // not found.
    if (m_records.empty())
        return;
    const CKmsCategory* category = currentCategory();
    if (!category)
        return;
    QuorelRedactor::SetComboItems(m_pComboBox2, QuorelRedactor::NamesOf(category->devices, DeviceName()));
    fillThirdCombo();
}

void CKMSRedactorDialog::fillThirdCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox3);
    if (m_records.empty())
        return;
    CKmsCategory* category = currentCategory();
    if (!category)
        return;
    // A category without devices never reaches slotComboChanged3, so the table is cleared here.
    if (category->devices.empty())
    {
        clearTable();
        return;
    }
    const CKmsDevice* device = currentDevice(category);
    if (!device)
        return;
    QuorelRedactor::SetComboItems(m_pComboBox3, QuorelRedactor::NamesOf(device->marks, MarkName()));
    // The slot ignores its index and reads the combos by name, so -1 is only a filler.
    slotComboChanged3(-1);
}

void CKMSRedactorDialog::slotClickedOk()
{
    // A refused text is not in the records, so accepting now would lose it without a word.
    if (!QuorelRedactor::RefuseWhileCellsRefused(this, m_pDataTableWidget))
        accept();
}

void CKMSRedactorDialog::slotComboChanged1(int)
{
    // When the refused text is to be kept, the lower combos and the table stay as they are.
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    fillSecondCombo();
}

void CKMSRedactorDialog::slotComboChanged2(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    fillThirdCombo();
}

// Shows the current mark, its picture and its entries. The tests for empty levels come before each
// lookup, so that an empty category or device just leaves an empty table, without a not-found
// message.
void CKMSRedactorDialog::slotComboChanged3(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    clearTable();
    if (m_records.empty())
        return;
    CKmsCategory* category = currentCategory();
    if (!category || category->devices.empty())
        return;
    CKmsDevice* device = currentDevice(category);
    if (!device || device->marks.empty())
        return;
    const CKmsMark* mark = currentMark(device);
    if (!mark)
        return;

    label_1->setPixmap(QuorelRedactor::DecodeSketch(mark->DevicesHeatingImage));

    QTableWidget* table = m_pDataTableWidget;
    for (const CKmsEntry& entry : mark->entries)
        appendEntryRow(entry);
    // Sizes are fitted once after the last row, not for each row added.
    table->resizeRowsToContents();
    table->resizeColumnsToContents();
}

void CKMSRedactorDialog::appendEntryRow(const CKmsEntry& entry)
{
    QTableWidget* table = m_pDataTableWidget;
    // Filling the cells would emit cellChanged, and slotTableCellChanged would take it for typing:
    // it would refuse the empty bore of a new row and write the rounded coefficient back. The
    // earlier state is restored afterwards, so an outer block stays in force.
    const bool blocked = table->blockSignals(true);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, ColumnBore, new QTableWidgetItem(entry.DUP));
    table->setItem(row, ColumnKms, new QTableWidgetItem(FormatKms(entry.KMS)));
    QuorelRedactor::SetSketchCell(table, row, ColumnComment, entry.Image, entry.Comment);
    table->blockSignals(blocked);
}

// Takes one edited cell into the entry of the same row. A refused bore or coefficient leaves the
// entry as it was, so the records keep the last accepted value while the cell shows the refused
// text.
void CKMSRedactorDialog::slotTableCellChanged(int row, int column)
{
    // Only the changed cell goes into its item, so the other items keep
    // their coefficients to the last digit and their sketches byte for byte.
    CKmsMark* mark = currentMark();
    if (!mark || row < 0 || row >= int(mark->entries.size()))
        return;
    QTableWidget* table = m_pDataTableWidget;
    CKmsEntry& entry = mark->entries[row];
    const QString text = QuorelRedactor::CellText(table, row, column);
    switch (column)
    {
    case ColumnBore:
    {
        // A nominal bore is a whole number of mm, as the coefficient beside
        // it is a number: anything else is refused where it is typed.
        const QuorelDatabase::CNumberRange& range = QuorelDatabase::Ranges::NominalBore;
        QuorelRedactor::CMessage& messages = QuorelRedactor::CMessage::Instance();
        int number = 0;
        const QuorelAuxiliary::FieldNumber read =
            QuorelAuxiliary::ReadIntInRange(text, {range.min, range.max, true}, number);
        const QString shown = QuorelDatabase::ShortValue(text.trimmed());
        QString reason;
        // Emptiness is tested first, so that a blank cell is told a value is required whatever the
        // reader returned. A number of 0 or less gets the out-of-range message even if it was read
        // as Ok.
        if (text.trimmed().isEmpty())
            reason = messages.GetText(QuorelRedactor::MsgValueRequired).arg(QuorelRedactor::RangeText(range));
        else if (read == QuorelAuxiliary::FieldNumber::OutOfRange
                 || (read == QuorelAuxiliary::FieldNumber::Ok && number <= 0))
            reason = messages.GetText(QuorelRedactor::MsgOutOfRange).arg(shown, QuorelRedactor::RangeText(range));
        else if (read != QuorelAuxiliary::FieldNumber::Ok)
            reason = messages.GetText(QuorelRedactor::MsgNotAnInteger).arg(shown, QuorelRedactor::RangeText(range));
        if (!reason.isEmpty())
        {
            QuorelRedactor::RefuseCell(this, table, row, column, reason);
            return;
        }
        // Stored as the plain number ("20", never "020" or "20.0").
        const QString bore = QString::number(number);
        // The plain number is compared, not the typed text: "020" is refused when another row
        // holds "20". The edited row is skipped, so retyping its own bore is no duplicate.
        for (int other = 0; other < int(mark->entries.size()); ++other)
        {
            if (other != row && mark->entries[other].DUP == bore)
            {
                QuorelRedactor::RefuseCell(
                    this, table, row, column, messages.GetText(QuorelRedactor::MsgDuplicateBore, bore));
                return;
            }
        }
        QuorelRedactor::ClearCellRefusal(table, row, column);
        // The cell is rewritten only if its text differs from the stored form, as when "020"
        // becomes "20".
        if (bore != text)
            QuorelRedactor::SetCellText(table, row, column, bore);
        entry.DUP = bore;
        break;
    }
    case ColumnKms:
    {
        // The value reaches the entry only after the helper has accepted the cell.
        double value = 0.0;
        if (QuorelRedactor::ReadDoubleCell(this, table, row, column, QuorelDatabase::Ranges::LocalResistance, value))
            entry.KMS = value;
        return;
    }
    case ColumnComment:
        entry.Comment = text;
        break;
    default:
        return;
    }
}

// At most one row of a mark waits for its bore: pressing the button again before it is filled in
// brings the message instead of another row.
void CKMSRedactorDialog::slotAddToTable()
{
    CKmsMark* mark = currentMark();
    if (!mark)
        return;
    // A second row without a bore could not be told from the first one.
    if (mark->FindEntry(QString()))
    {
        QuorelRedactor::ShowInformation(
            this, QuorelRedactor::CMessage::Instance().GetText(QuorelRedactor::MsgDuplicateBore, QString()));
        return;
    }
    // The new row goes below the others, which keep what they show.
    mark->AddEntry(CKmsEntry(QString(), 0.0, QByteArray(), QString()));
    // The new entry is last in the vector and its row last in the table, which keeps the two
    // indices equal.
    appendEntryRow(mark->entries.back());
    QuorelRedactor::EditFirstCell(m_pDataTableWidget, m_pDataTableWidget->rowCount() - 1);
}

// The selected rows go, after a question that names their bores, even when
// another row has the same bore.
void CKMSRedactorDialog::slotDelToTable()
{
    const QList<int> rows = QuorelRedactor::SelectedRows(m_pDataTableWidget);
    if (rows.isEmpty())
        return;
    // A row whose bore cell is blank gives an empty name to the question.
    if (!QuorelRedactor::ConfirmRowsDelete(this, m_strDeleteRows, rows, [this](int row) {
            const QString bore = QuorelRedactor::CellText(m_pDataTableWidget, row, ColumnBore).trimmed();
            return bore.isEmpty() ? QString() : m_strRowName.arg(bore);
        }))
        return;
    // The mark is looked up after the question is answered, so no pointer into the records is held
    // while it is open.
    CKmsMark* mark = currentMark();
    if (!mark)
        return;
    // The rows go with their entries; the others keep what they show.
    const bool blocked = m_pDataTableWidget->blockSignals(true);
    // Goes from the last row to the first, which relies on rows being in ascending order. For rows
    // 1 and 3, erasing 1 first would move the old row 3 to index 2, and the wrong entry would go.
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        if (rows[i] >= int(mark->entries.size()))
            continue;
        mark->entries.erase(mark->entries.begin() + rows[i]);
        m_pDataTableWidget->removeRow(rows[i]);
    }
    m_pDataTableWidget->blockSignals(blocked);
}

void CKMSRedactorDialog::slotAddPicture()
{
    CKmsMark* mark = currentMark();
    if (!mark)
        return;
    QPixmap picture;
    QByteArray bytes;
    // One choice of file yields both the bytes to store and the pixmap to show. A cancelled choice
    // changes nothing.
    if (!QuorelRedactor::AskSketchFile(this, m_strSketchFilter, SketchFormat, picture, bytes))
        return;
    mark->DevicesHeatingImage = bytes;
    label_1->setPixmap(picture);
}

void CKMSRedactorDialog::slotDelPicture()
{
    CKmsMark* mark = currentMark();
    if (!mark)
        return;
    mark->DevicesHeatingImage = QByteArray();
    label_1->setPixmap(QPixmap());
}

void CKMSRedactorDialog::slotAddImage()
{
    const QTableWidgetItem* current = m_pDataTableWidget->currentItem();
    if (!current)
        return;
    // The sketch belongs to the row of the current cell, whichever column that cell is in.
    const int row = current->row();
    if (!entryOfRow(row))
        return;
    QPixmap picture;
    QByteArray bytes;
    if (!QuorelRedactor::AskSketchFile(this, m_strSketchFilter, SketchFormat, picture, bytes))
        return;
    // The entry is looked up again because the file dialog runs an event loop, after which an
    // earlier pointer might no longer hold.
    CKmsEntry* entry = entryOfRow(row);
    if (!entry)
        return;
    entry->Image = bytes;
    QuorelRedactor::SetSketchPicture(m_pDataTableWidget, row, ColumnComment, picture);
    QuorelRedactor::FitTable(m_pDataTableWidget);
}

void CKMSRedactorDialog::slotDelImage()
{
    const QTableWidgetItem* current = m_pDataTableWidget->currentItem();
    if (!current)
        return;
    CKmsEntry* entry = entryOfRow(current->row());
    if (!entry)
        return;
    entry->Image = QByteArray();
    QuorelRedactor::SetSketchPicture(m_pDataTableWidget, current->row(), ColumnComment, QPixmap());
    QuorelRedactor::FitTable(m_pDataTableWidget);
}

// The helper gets the vector, the name accessor, a factory for the new record and a refresh. The
// new category has a name only, so the refresh leaves the lower levels empty when it is chosen.
void CKMSRedactorDialog::slotAddToCombo1()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName(),
        [](const QString& name) { return CKmsCategory(name); }, [this] { slotComboChanged1(-1); });
}

void CKMSRedactorDialog::slotAddToCombo2()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level2, m_pComboBox2, [this] { return currentDevices(); }, DeviceName(),
        [](const QString& name) { return CKmsDevice(name); }, [this] { slotComboChanged2(-1); });
}

void CKMSRedactorDialog::slotAddToCombo3()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level3, m_pComboBox3, [this] { return currentMarks(); }, MarkName(),
        [](const QString& name) { return CKmsMark(name, QByteArray()); }, [this] { slotComboChanged3(-1); });
}

// A category holds its devices and marks by value, so deleting it removes everything below it too.
void CKMSRedactorDialog::slotDelToCombo1()
{
    QuorelRedactor::DeleteNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName(),
                                     [this] { slotComboChanged1(-1); });
}

void CKMSRedactorDialog::slotDelToCombo2()
{
    QuorelRedactor::DeleteNamedEntry(this, m_level2, m_pComboBox2, [this] { return currentDevices(); }, DeviceName(),
                                     [this] { slotComboChanged2(-1); });
}

void CKMSRedactorDialog::slotDelToCombo3()
{
    QuorelRedactor::DeleteNamedEntry(this, m_level3, m_pComboBox3, [this] { return currentMarks(); }, MarkName(),
                                     [this] { slotComboChanged3(-1); });
}

// Renaming needs no refresh: the levels below belong to the same record and stay as shown.
void CKMSRedactorDialog::slotModToCombo1()
{
    QuorelRedactor::RenameNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName());
}

void CKMSRedactorDialog::slotModToCombo2()
{
    QuorelRedactor::RenameNamedEntry(this, m_level2, m_pComboBox2, [this] { return currentDevices(); }, DeviceName());
}

void CKMSRedactorDialog::slotModToCombo3()
{
    QuorelRedactor::RenameNamedEntry(this, m_level3, m_pComboBox3, [this] { return currentMarks(); }, MarkName());
}

} // namespace QuorelKmsDatabase
