#pragma once

#include "LevelBarConnections.h"
#include "RedactorFrame.h"

#include <QComboBox>
#include <QDialog>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace QuorelRedactor
{

// The editors whose level-1 entries are the records themselves: combo 1
// lists the key text of every record, the table shows the current record as
// one row of cells. The values are numbers kept as text (see
// ReadNumberTextCell), each within the range of its quantity.
template <class Entry>
class CRecordListEditor
{
public:
    using Field = QString Entry::*;
    struct CColumn
    {
        Field field;
        const QuorelDatabase::CNumberRange* range;
    };
    // A check of a record as it would be with a changed value: the reason
    // it is refused, or empty.
    using Check = std::function<QString(const Entry& changed, int column)>;

    CRecordListEditor(Field key, std::vector<CColumn> columns, Check check = Check())
        : m_key(key), m_columns(std::move(columns)), m_check(std::move(check))
    {
    }

    // Once the form is built: takes its widgets and makes the frame's
    // connections (the level bar, the combo and the table).
    template <class Dialog>
    void Setup(Dialog* dialog)
    {
        m_dialog = dialog;
        m_combo = dialog->m_pComboBox1;
        m_table = dialog->m_pDataTableWidget;
        ConnectLevelButtons<1>(dialog);
        ConnectLevelViews<1>(dialog);
        SetupRecordTable(m_table);
    }

    CLevelTexts texts;

    void FillCombo(const std::vector<Entry>& records) const
    {
        SetComboItems(m_combo, NamesOf(records, NameOf()));
    }

    // The record of the combo's current text, or null after the not-found
    // message.
    Entry* Current(std::vector<Entry>& records) const
    {
        return FindCurrent(m_dialog, texts, records, m_combo, NameOf());
    }

    // The current record as the table's row; a refused text the table shows
    // is asked about first (No keeps it and shows nothing else).
    void Show(std::vector<Entry>& records) const
    {
        if (!MayDropRefusedText(m_dialog))
            return;
        ClearTable(m_table);
        if (records.empty())
            return;
        const Entry* entry = Current(records);
        if (!entry)
            return;
        const bool blocked = m_table->blockSignals(true);
        m_table->insertRow(0);
        for (int column = 0; column < int(m_columns.size()); ++column)
            m_table->setItem(0, column, new QTableWidgetItem(entry->*m_columns[size_t(column)].field));
        m_table->blockSignals(blocked);
        FitTable(m_table);
    }

    // The changed cell of row 0 goes into its field, as typed, unless it is
    // refused (no number, out of range, or by the editor's check).
    void Write(std::vector<Entry>& records, int row, int column) const
    {
        Entry* entry = Current(records);
        if (!entry || row != 0 || column < 0 || column >= int(m_columns.size()))
            return;
        const CColumn& shown = m_columns[size_t(column)];
        QString value;
        if (!ReadNumberTextCell(m_dialog, m_table, row, column, *shown.range, value))
            return;
        Entry changed = *entry;
        changed.*shown.field = value;
        const QString reason = m_check ? m_check(changed, column) : QString();
        if (!reason.isEmpty())
        {
            RefuseCell(m_dialog, m_table, row, column, reason);
            return;
        }
        *entry = changed;
        // A cell refused by the check may be right now that this one changed.
        for (int other = 0; other < int(m_columns.size()); ++other)
        {
            if (other != column && IsCellRefused(m_table, row, other)
                && CellText(m_table, row, other) == entry->*m_columns[size_t(other)].field)
                ClearCellRefusal(m_table, row, other);
        }
    }

    // OK is refused while a cell keeps a refused text.
    bool RefuseWhileCellsRefused() const { return QuorelRedactor::RefuseWhileCellsRefused(m_dialog, m_table); }

    // OK is refused while a record is one the next load would not take
    // (isUsable false): it is shown and its first wrong value named.
    template <class IsUsable>
    bool RefuseUnusableRecord(std::vector<Entry>& records, IsUsable isUsable) const
    {
        for (const Entry& entry : records)
        {
            if (isUsable(entry))
                continue;
            if (ComboName(m_combo) != entry.*m_key)
                ChooseComboItem(m_combo, entry.*m_key);
            if (m_table->rowCount() != 1)
                continue;
            for (int column = 0; column < int(m_columns.size()); ++column)
            {
                const CColumn& shown = m_columns[size_t(column)];
                if (RefuseStoredText(m_dialog, m_table, 0, column, entry.*shown.field, *shown.range))
                    return true;
                const QString reason = m_check ? m_check(entry, column) : QString();
                if (!reason.isEmpty())
                    return RefuseStoredCell(m_dialog, m_table, 0, column, reason);
            }
        }
        return false;
    }

    void Add(std::vector<Entry>& records) const
    {
        AddNamedEntry(
            m_dialog, texts, m_combo, [&] { return &records; }, NameOf(),
            [&](const QString& name) {
                Entry entry;
                entry.*m_key = name;
                return entry;
            },
            [&] { Show(records); });
    }

    void Rename(std::vector<Entry>& records) const
    {
        RenameNamedEntry(m_dialog, texts, m_combo, [&] { return &records; }, NameOf());
    }

    void Delete(std::vector<Entry>& records) const
    {
        DeleteNamedEntry(m_dialog, texts, m_combo, [&] { return &records; }, NameOf(), [&] { Show(records); });
    }

private:
    auto NameOf() const
    {
        const Field key = m_key;
        return [key](auto& entry) -> auto& { return entry.*key; };
    }

    QDialog* m_dialog = nullptr;
    QComboBox* m_combo = nullptr;
    QTableWidget* m_table = nullptr;
    Field m_key;
    std::vector<CColumn> m_columns;
    Check m_check;
};

} // namespace QuorelRedactor
