/*
 * Fills a table with substances and lets the user edit the table alone, leaving the record list
 * untouched until OK. LoadRecords copies the records and appends a row for each; typing is checked
 * cell by cell, and adding or deleting changes only table rows. OK walks all the rows and, if none
 * is refused, rebuilds the list through tableRecords, which change tracking also uses to see the
 * current state. Column numbers double as field numbers of a record, so the columns of the form
 * and the fields must keep the same order.
 */
#include "ChemicalResistanceRedactorDialog.h"

#include "HeaderViewExt.h"
#include "RedactorFrame.h"
#include "ReferenceRanges.h"

namespace QuorelChemicalResistanceDatabase
{

// The values of a substance compared for unsaved changes: its
// concentration a number, the rest texts.
static auto RecordFields(const CChemicalResistanceEntry& r)
{
    // Each entry holds the address of a field, not a copy, so the record must outlive the returned
    // list. The flag is true for the one field whose address is that of the concentration.
    std::vector<QuorelRedactor::CTextValue> fields;
    for (int i = 0; i < CChemicalResistanceEntry::FieldCount; ++i)
        fields.push_back({&r.Field(i), &r.Field(i) == &r.concentration});
    return fields;
}

CChemicalResistanceRedactorDialog::CChemicalResistanceRedactorDialog(QWidget* parent) : QDialog(parent)
{
    // Columns 0 to 2 are name, concentration and formula, and from 3 on each column is a material.
    // The header and the loops below use this value, so it is set first.
    m_firstMaterialColumn = 3;
    m_strDeleteRow = tr("Подтверждаете удаление элемента?");
    m_strBadMark = tr("В колонке \"%1\" на строке %2 обнаружены некорректные данные!");
    m_strEmptyName = tr("Не заполнено название вещества на строке %1");

    setupUi(this);
    // A plain window, so that the table can be maximised with it.
    setWindowFlags(Qt::Window);
    QuorelRedactor::SetupRedactorWindow(this);

    connect(m_pOKBtn, SIGNAL(clicked()), this, SLOT(slotClickedOk()));
    connect(m_pCancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
    connect(m_pAdd2, SIGNAL(clicked()), this, SLOT(slotAddToTable()));
    connect(m_pDel2, SIGNAL(clicked()), this, SLOT(slotDelToTable()));
    // cellChanged also fires when code sets an item, so appendRecordRow blocks the table's signals
    // while it fills a row.
    connect(m_pDataTableWidget, SIGNAL(cellChanged(int, int)), this, SLOT(slotTableCellChanged(int, int)));

    auto* header = new HeaderViewExt(m_firstMaterialColumn, m_pDataTableWidget);
    header->setHighlightSections(true);
    header->setSectionsClickable(true);
    // Column widths are kept by the header view, so the new header must be in place before any
    // width is set below.
    m_pDataTableWidget->setHorizontalHeader(header);
    // A stretched last section would take the spare width and pull the last material column out of
    // its 30 pixels.
    header->setStretchLastSection(false);
    // The material columns are narrower than the style's smallest section.
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), 30));
    for (int column = m_firstMaterialColumn; column < m_pDataTableWidget->columnCount(); ++column)
    {
        m_pDataTableWidget->setColumnWidth(column, 30);
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    QuorelRedactor::SetupRecordTable(m_pDataTableWidget);
    if (QTableWidgetItem* first = m_pDataTableWidget->horizontalHeaderItem(0))
        first->setSizeHint(QSize(100, 200));
    m_pDataTableWidget->setColumnWidth(0, 350);
    // The other leading columns as wide as their names.
    for (int column = 1; column < m_firstMaterialColumn && column < m_pDataTableWidget->columnCount(); ++column)
        m_pDataTableWidget->setColumnWidth(column, qMax(m_pDataTableWidget->columnWidth(column),
                                                        header->sectionSizeHint(column)));
}

CChemicalResistanceRedactorDialog::~CChemicalResistanceRedactorDialog() = default;

void CChemicalResistanceRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CChemicalResistanceRedactorDialog::clearTable()
{
    QuorelRedactor::ClearTable(m_pDataTableWidget);
}

void CChemicalResistanceRedactorDialog::LoadRecords(const std::vector<CChemicalResistanceEntry>& records)
{
    clearTable();
    // GetEditedRecords hands out m_records itself, so a caller may pass that same list back; then
    // there is nothing to copy.
    if (&records != &m_records)
        m_records = records;
    // The records stand in the table until OK takes them.
    QuorelRedactor::TrackRecords<std::vector<CChemicalResistanceEntry>>(this, m_records,
                                                                        [this] { return tableRecords(); });
    for (const CChemicalResistanceEntry& record : m_records)
        appendRecordRow(record);
    // Row heights are fitted once after the last row, not for each row added.
    m_pDataTableWidget->resizeRowsToContents();
}

void CChemicalResistanceRedactorDialog::appendRecordRow(const CChemicalResistanceEntry& record)
{
    QTableWidget* table = m_pDataTableWidget;
    // The former blocking state is kept and restored, so a caller that has already blocked the
    // signals stays blocked. Only the table widget's own signals stop; its model still tells the
    // view about new rows.
    const bool blocked = table->blockSignals(true);
    const int row = table->rowCount();
    table->insertRow(row);
    // Bounded by both counts, so a form with fewer columns than fields shows only the leading
    // ones. tableRecords uses the same bounds.
    for (int column = 0; column < CChemicalResistanceEntry::FieldCount && column < table->columnCount(); ++column)
    {
        auto* item = new QTableWidgetItem(record.Field(column));
        if (column >= m_firstMaterialColumn)
            item->setTextAlignment(Qt::AlignCenter);
        // The table takes ownership of the item.
        table->setItem(row, column, item);
    }
    table->blockSignals(blocked);
}

void CChemicalResistanceRedactorDialog::slotTableCellChanged(int row, int column)
{
    // A material takes only its marks, refused where typed otherwise.
    if (column >= m_firstMaterialColumn)
    {
        // The test runs on each change, so correcting a refused mark lifts its refusal.
        const QString mark = QuorelRedactor::CellText(m_pDataTableWidget, row, column);
        if (QuorelDatabase::Ranges::IsResistanceMark(mark))
        {
            QuorelRedactor::ClearCellRefusal(m_pDataTableWidget, row, column);
        }
        else
            QuorelRedactor::RefuseCell(
                this, m_pDataTableWidget, row, column,
                QuorelRedactor::CMessage::Instance().GetText(QuorelRedactor::MsgNotAMark).arg(mark));
        return;
    }
    // The concentration is a number of per cent, refused where it is typed
    // otherwise (a change only when its value changes); the records are
    // taken from the table on OK.
    if (column != ConcentrationColumn)
    {
        // Name and formula are not checked while typing; an empty name is found only on OK.
        return;
    }
    // The number read is not kept: the call is made for its check, and tableRecords later takes
    // the cell's text.
    QString value;
    QuorelRedactor::ReadNumberTextCell(this, m_pDataTableWidget, row, column, QuorelDatabase::Ranges::Concentration,
                                       value);
}

void CChemicalResistanceRedactorDialog::slotAddToTable()
{
    // The new row exists only in the table; m_records gets it on OK, so Cancel needs no undo.
    appendRecordRow(CChemicalResistanceEntry(QStringLiteral("")));
    m_pDataTableWidget->resizeRowsToContents();
    QuorelRedactor::EditFirstCell(m_pDataTableWidget, m_pDataTableWidget->rowCount() - 1);
}

// The selected rows go, after a question that names their substances.
void CChemicalResistanceRedactorDialog::slotDelToTable()
{
    const QList<int> rows = QuorelRedactor::SelectedRows(m_pDataTableWidget);
    if (rows.isEmpty())
        return;
    if (!QuorelRedactor::ConfirmRowsDelete(this, m_strDeleteRow, rows, [this](int row) {
            return QuorelRedactor::CellText(m_pDataTableWidget, row, 0);
        }))
        return;
    const bool blocked = m_pDataTableWidget->blockSignals(true);
    // Goes from the last row up, which needs the rows in ascending order: with rows 1 and 3,
    // removing 3 first leaves 1 in place, while removing 1 first would turn 3 into 2.
    for (int i = rows.size() - 1; i >= 0; --i)
        m_pDataTableWidget->removeRow(rows[i]);
    m_pDataTableWidget->blockSignals(blocked);
}

void CChemicalResistanceRedactorDialog::slotClickedOk()
{
    // The records are taken from the table only when every row has
    // passed, so a refused OK keeps what was loaded.
    QTableWidget* table = m_pDataTableWidget;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        // Messages count rows from 1, so table row 0 is reported as 1.
        const QString rowNumber = QString::number(row + 1);
        if (QuorelRedactor::CellText(table, row, 0).isEmpty())
        {
            table->setCurrentCell(row, 0);
            QuorelRedactor::ShowCritical(this, m_strEmptyName.arg(rowNumber, 0, QLatin1Char(' ')));
            return;
        }
        // Marks are tested again although typing tests them, because loaded rows are filled with
        // signals blocked and never pass slotTableCellChanged.
        for (int column = m_firstMaterialColumn; column < table->columnCount(); ++column)
        {
            const QString mark = QuorelRedactor::CellText(table, row, column);
            if (QuorelDatabase::Ranges::IsResistanceMark(mark))
                continue;
            const QTableWidgetItem* header = table->horizontalHeaderItem(column);
            table->setCurrentCell(row, column);
            // Both arguments go into one arg call, so a percent sign with a digit in a column name
            // is not taken for a placeholder.
            QuorelRedactor::ShowCritical(this, m_strBadMark.arg(header ? header->text() : QString(), rowNumber));
            return;
        }
    }
    // A concentration refused where it was typed refuses OK too.
    if (QuorelRedactor::RefuseWhileCellsRefused(this, table))
        return;
    // Replaced before accept, so whoever reacts to the accepted dialog already reads the edited
    // list.
    m_records = tableRecords();
    accept();
}

std::vector<CChemicalResistanceEntry> CChemicalResistanceRedactorDialog::tableRecords() const
{
    const QTableWidget* table = m_pDataTableWidget;
    std::vector<CChemicalResistanceEntry> records;
    records.reserve(size_t(table->rowCount()));
    for (int row = 0; row < table->rowCount(); ++row)
    {
        // Starts from a default record, so a field without a column keeps its default value.
        CChemicalResistanceEntry record;
        for (int column = 0; column < CChemicalResistanceEntry::FieldCount && column < table->columnCount(); ++column)
            record.SetField(column, QuorelRedactor::CellText(table, row, column));
        records.push_back(record);
    }
    return records;
}

} // namespace QuorelChemicalResistanceDatabase
