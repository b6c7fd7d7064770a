/*
 * Edits connection nodes directly in the record list, with the table as its view: row i always
 * stands for m_records[i]. LoadRecords copies the list and fills the rows, an accepted cell change
 * is written to its record at once, and adding or deleting changes the list and the table
 * together. Sketches go their own way, through the two image slots that work on the current cell.
 * OK therefore copies nothing back; it only checks for refused cells and stored numbers out of
 * range before it accepts.
 */
#include "ConnectionNodesRedactorDialog.h"

#include "ReferenceRanges.h"

#include <algorithm>

namespace QuorelConnectionNodesDatabase
{

namespace
{

// The values are the column positions in the form's table, so a column moved there must be moved
// here too.
enum Column
{
    ColumnId = 0,
    ColumnSysNum = 1,
    ColumnRate = 2,
    ColumnLeaking = 3,
    ColumnDescription = 4,
    ColumnSketch = 5
};

// Handed to AskSketchFile with a file filter for the same type; the two must agree.
const char* const SketchFormat = "bmp";
const int RowHeight = 120;

} // namespace

// The values of a node compared for unsaved changes.
static auto RecordFields(const CConnectionNodeEntry& r)
{
    // std::tie holds references, so the result is valid only while the node lives and stays in its
    // place. A new editable field must be added here, or changing it would not count as a change.
    return std::tie(r.id, r.sysNum, r.rate, r.leaking, r.description, r.image);
}

CConnectionNodesRedactorDialog::CConnectionNodesRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_strNotFound = tr("Не удалось найти узел %1!");
    m_strDeleteQuestion = tr("Подтверждаете удаление узла?");

    connect(m_pOKBtn, SIGNAL(clicked()), this, SLOT(slotClickedOk()));
    connect(m_pCancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
    connect(m_pAddItem, SIGNAL(clicked()), this, SLOT(slotAddToTable()));
    connect(m_pDelItem, SIGNAL(clicked()), this, SLOT(slotDelToTable()));
    connect(m_pDataTableWidget, SIGNAL(cellChanged(int, int)), this, SLOT(slotTableCellChanged(int, int)));

    // The number stays out of the user's sight; the record holds the one that counts, and nothing
    // here reads it back from the cell.
    m_pDataTableWidget->setColumnHidden(ColumnId, true);
    QuorelRedactor::SetupRecordTable(m_pDataTableWidget);
    QuorelRedactor::AddSketchActions(m_pDataTableWidget, this, SLOT(slotAddImage()), SLOT(slotDelImage()));
}

CConnectionNodesRedactorDialog::~CConnectionNodesRedactorDialog() = default;

void CConnectionNodesRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CConnectionNodesRedactorDialog::LoadRecords(const std::vector<CConnectionNodeEntry>& records)
{
    m_records = records;
    // Tracking starts after the copy, so it sees the records just loaded and not those of an
    // earlier load.
    QuorelRedactor::TrackRecords(this, m_records);
    // appendRow adds below whatever is there, so rows left from an earlier load would shift each
    // row away from its record.
    clearTable();
    fillTable();
}

void CConnectionNodesRedactorDialog::clearTable()
{
    QuorelRedactor::ClearTable(m_pDataTableWidget);
}

void CConnectionNodesRedactorDialog::fillTable()
{
    for (int row = 0; row < int(m_records.size()); ++row)
        appendRow(m_records[row]);
    m_pDataTableWidget->resizeColumnsToContents();
}

void CConnectionNodesRedactorDialog::appendRow(const CConnectionNodeEntry& node)
{
    QTableWidget* table = m_pDataTableWidget;
    // Without the block each item set here would reach slotTableCellChanged and be checked as if
    // the user had typed it.
    const bool blocked = table->blockSignals(true);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, ColumnId, new QTableWidgetItem(QString::number(node.id)));
    // A new node has no system yet (0): its cell is empty until one is typed.
    table->setItem(row, ColumnSysNum, new QTableWidgetItem(node.sysNum == 0 ? QString()
                                                                              : QString::number(node.sysNum)));
    table->setItem(row, ColumnRate, new QTableWidgetItem(QuorelRedactor::NumberText(node.rate)));
    table->setItem(row, ColumnLeaking, new QTableWidgetItem(QuorelRedactor::NumberText(node.leaking)));
    table->setItem(row, ColumnDescription, new QTableWidgetItem(node.description));
    QuorelRedactor::SetSketchCell(table, row, ColumnSketch, node.image);
    // Every row gets the same height, which leaves room for the sketch.
    table->setRowHeight(row, RowHeight);
    table->blockSignals(blocked);
}

CConnectionNodeEntry* CConnectionNodesRedactorDialog::nodeOfRow(int row)
{
    // Covers both ends, so -1 is refused as well as a row past the last record. The pointer
    // returned below is good only until m_records grows or shrinks.
    if (row < 0 || row >= int(m_records.size()))
    {
        QuorelRedactor::ShowInformation(this, m_strNotFound.arg(row));
        return nullptr;
    }
    return &m_records[row];
}

// Every node must be one the next load takes: a node without a system, or
// with a value out of its range, is shown and refused.
void CConnectionNodesRedactorDialog::slotClickedOk()
{
    QTableWidget* table = m_pDataTableWidget;
    // Comes before the loop because a refused entry never reaches the record: with a stored rate
    // of 5 and a refused text in its cell, the loop would see only the valid 5 and let OK through.
    if (QuorelRedactor::RefuseWhileCellsRefused(this, table))
        return;
    namespace Ranges = QuorelDatabase::Ranges;
    for (int row = 0; row < int(m_records.size()) && row < table->rowCount(); ++row)
    {
        const CConnectionNodeEntry& node = m_records[row];
        // The tests stop at the first value refused, so the user gets one message at a time.
        if (QuorelRedactor::RefuseStoredNumber(this, table, row, ColumnSysNum, node.sysNum, Ranges::NodeSystem)
            || QuorelRedactor::RefuseStoredNumber(this, table, row, ColumnRate, node.rate, Ranges::NodeRate)
            || QuorelRedactor::RefuseStoredNumber(this, table, row, ColumnLeaking, node.leaking,
                                                  Ranges::FlowInCoefficient))
            return;
    }
    accept();
}

// Only the field of the changed cell is written.
void CConnectionNodesRedactorDialog::slotTableCellChanged(int row, int column)
{
    // The number is not for editing, and the sketch is stored by the image slots; a change of its
    // picture must not be read as text.
    if (column == ColumnId || column == ColumnSketch)
        return;
    CConnectionNodeEntry* node = nodeOfRow(row);
    if (!node)
        return;
    switch (column)
    {
    case ColumnSysNum:
    {
        // Read into a local first, so a refused entry leaves the record with its last accepted
        // value.
        int value = 0;
        if (QuorelRedactor::ReadIntCell(this, m_pDataTableWidget, row, column, QuorelDatabase::Ranges::NodeSystem,
                                        value))
            node->sysNum = value;
        break;
    }
    case ColumnRate:
    case ColumnLeaking:
    {
        // Field and range are chosen by the same test and must stay paired: column 2 gives rate
        // with NodeRate, column 3 leaking with FlowInCoefficient.
        double& field = column == ColumnRate ? node->rate : node->leaking;
        const QuorelDatabase::CNumberRange& range =
            column == ColumnRate ? QuorelDatabase::Ranges::NodeRate : QuorelDatabase::Ranges::FlowInCoefficient;
        double value = 0.0;
        if (QuorelRedactor::ReadDoubleCell(this, m_pDataTableWidget, row, column, range, value))
            field = value;
        break;
    }
    case ColumnDescription:
        node->description = QuorelRedactor::CellText(m_pDataTableWidget, row, column);
        break;
    default:
        break;
    }
}

// A new node gets the next number after the highest one in use; its row is
// added below the others (what they show stays) and its first cell opened
// for typing.
void CConnectionNodesRedactorDialog::slotAddToTable()
{
    // Numbers 0, 2 and 5 give 6, leaving the gaps unfilled, and an empty list gives 0.
    int id = 0;
    for (const CConnectionNodeEntry& node : m_records)
        id = std::max(id, node.id + 1);
    // The record is added before its row, so the new last row already has its node when the first
    // cell opens for typing.
    m_records.push_back(CConnectionNodeEntry(id));
    appendRow(m_records.back());
    QuorelRedactor::EditFirstCell(m_pDataTableWidget, m_pDataTableWidget->rowCount() - 1);
}

// The selected rows go, after a question that names their nodes.
void CConnectionNodesRedactorDialog::slotDelToTable()
{
    const QList<int> rows = QuorelRedactor::SelectedRows(m_pDataTableWidget);
    if (rows.isEmpty())
        return;
    if (!QuorelRedactor::ConfirmRowsDelete(this, m_strDeleteQuestion, rows, [this](int row) {
            // The question shows the description, since the number column is hidden.
            return QuorelRedactor::CellText(m_pDataTableWidget, row, ColumnDescription);
        }))
        return;
    // All rows are checked before the first is removed, so a row without a node stops the whole
    // deletion and not half of it.
    for (const int row : rows)
    {
        if (!nodeOfRow(row))
            return;
    }
    // The other nodes keep their numbers (the heating-device module chooses
    // its calculation scheme by a node's number) and their rows what they
    // show.
    const bool blocked = m_pDataTableWidget->blockSignals(true);
    // Runs from the highest row down, relying on ascending order, so the positions still to be
    // removed do not move. Record and row go in the same step, which keeps both lists aligned.
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        m_records.erase(m_records.begin() + rows[i]);
        m_pDataTableWidget->removeRow(rows[i]);
    }
    m_pDataTableWidget->blockSignals(blocked);
}

void CConnectionNodesRedactorDialog::slotAddImage()
{
    const QTableWidgetItem* item = m_pDataTableWidget->currentItem();
    // Only the upper bound needs a test, because an item that stands in the table has no negative
    // row.
    if (!item || item->row() >= int(m_records.size()))
        return;
    const int row = item->row();
    QPixmap picture;
    QByteArray bytes;
    // A false result leaves both the record and the cell as they were.
    if (!QuorelRedactor::AskSketchFile(this, tr("Графические файлы (*.bmp)"), SketchFormat, picture, bytes))
        return;
    // The record keeps the bytes, while the pixmap serves only the cell.
    m_records[row].image = bytes;
    QuorelRedactor::SetSketchPicture(m_pDataTableWidget, row, ColumnSketch, picture);
    QuorelRedactor::FitTable(m_pDataTableWidget);
}

void CConnectionNodesRedactorDialog::slotDelImage()
{
    const QTableWidgetItem* item = m_pDataTableWidget->currentItem();
    if (!item || item->row() >= int(m_records.size()))
        return;
    const int row = item->row();
    // Emptied at once, without a question; a null pixmap then takes the picture out of the cell.
    m_records[row].image.clear();
    QuorelRedactor::SetSketchPicture(m_pDataTableWidget, row, ColumnSketch, QPixmap());
    QuorelRedactor::FitTable(m_pDataTableWidget);
}

} // namespace QuorelConnectionNodesDatabase
