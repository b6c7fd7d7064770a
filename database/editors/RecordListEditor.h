#pragma once

#include "LevelBarConnections.h"
#include "RedactorFrame.h"

#include <QComboBox>
#include <QDialog>
#include <QTableWidget>

#include <vector>

namespace QuorelRedactor
{

// The editors whose level-1 entries are the records themselves: combo 1
// lists the key text of every record, the table shows the current record as
// one row of cells. The values are numbers kept as text (see
// ReadNumberTextCell).
template <class Entry>
class CRecordListEditor
{
public:
    using Field = QString Entry::*;

    CRecordListEditor(Field key, std::vector<Field> columns) : m_key(key), m_columns(std::move(columns)) {}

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

    void Show(std::vector<Entry>& records) const
    {
        ClearTable(m_table);
        if (records.empty())
            return;
        const Entry* entry = Current(records);
        if (!entry)
            return;
        const bool blocked = m_table->blockSignals(true);
        m_table->insertRow(0);
        for (int column = 0; column < int(m_columns.size()); ++column)
            m_table->setItem(0, column, new QTableWidgetItem(entry->*m_columns[column]));
        m_table->blockSignals(blocked);
        FitTable(m_table);
    }

    // The changed cell of row 0 goes into its field, as typed.
    void Write(std::vector<Entry>& records, int row, int column) const
    {
        Entry* entry = Current(records);
        if (!entry || row != 0 || column < 0 || column >= int(m_columns.size()))
            return;
        QString& field = entry->*m_columns[column];
        QString value;
        if (ReadNumberTextCell(m_dialog, m_table, row, column, field, value))
            field = value;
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
    std::vector<Field> m_columns;
};

} // namespace QuorelRedactor
