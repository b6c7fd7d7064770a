#pragma once

#include "LevelBarConnections.h"
#include "RedactorFrame.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace QuorelRedactor
{

// The editors whose level-1 entries are numbered groups owning a list of
// items (heating devices, radiator valves): combo 1 lists the group names
// in name order, the id field holds the current group's number, the table
// one row per item of the current group. Group records have `groupName`
// and `groupId`, items an `id`. The groups keep their order in the records
// (and so in the saved table) whatever is changed in them.
template <class Group, class Item>
class CItemGroupEditor
{
public:
    using Items = std::vector<Item> Group::*;

    explicit CItemGroupEditor(Items items) : m_items(items) {}

    // Once the form is built: takes its widgets, makes the frame's
    // connections (the level bar, the row buttons, the id field, the combo
    // and the table), lets only digits into the id field and hides the
    // items' number column (column 0).
    template <class Dialog>
    void Setup(Dialog* dialog, QObject* addRowButton, QObject* deleteRowButton)
    {
        m_dialog = dialog;
        m_combo = dialog->m_pComboBox1;
        m_idField = dialog->m_lineEditId;
        m_table = dialog->m_pDataTableWidget;
        ConnectLevelButtons<1>(dialog);
        ConnectRowsAndGroupId(dialog, addRowButton, deleteRowButton);
        ConnectLevelViews<1>(dialog);
        m_table->setColumnHidden(0, true);
        SetupRecordTable(m_table);
        SetupGroupIdField(m_idField);
    }

    CLevelTexts texts;
    QString deleteRowQuestion;
    // How the delete question names the item of a row.
    std::function<QString(int row)> rowName;
    // A new item of the given number, its required values not given yet.
    std::function<Item(int id)> newItem = [](int id) { return Item(id); };
    // How the cells of one row show an item.
    std::function<void(int row, Item&)> showRow;
    // OK's check of the item of a shown row: refuses (RefuseStoredNumber) the
    // first value that the next load would not take. True when refused.
    std::function<bool(int row, const Item&)> refuseRow;

    // The names sorted by UTF-16 code units, case-sensitively.
    void FillCombo(const std::vector<Group>& records) const
    {
        QStringList names = NamesOf(records, GroupName());
        std::sort(names.begin(), names.end());
        SetComboItems(m_combo, names);
    }

    // The group of combo 1's current text, or null after the not-found
    // message.
    Group* Current(std::vector<Group>& records) const
    {
        return FindCurrent(m_dialog, texts, records, m_combo, GroupName());
    }

    // The item of the row of the table's current cell in the group shown
    // (no message when there is none), or null.
    Item* CurrentCellItem(std::vector<Group>& records) const
    {
        const QTableWidgetItem* cell = m_table->currentItem();
        Group* group = FindNamed(records, ComboName(m_combo), GroupName());
        if (!cell || !group || cell->row() >= int(((*group).*m_items).size()))
            return nullptr;
        return &((*group).*m_items)[cell->row()];
    }

    // The table lists the current group's items (showRow fills the cells of
    // each row). The id field then shows the group's number. A refused text
    // the table or the id field shows is asked about first (No keeps it and
    // shows nothing else).
    void Show(std::vector<Group>& records) const
    {
        if (!MayDropRefusedText(m_dialog))
            return;
        ClearTable(m_table);
        if (records.empty())
            return;
        Group* group = Current(records);
        if (!group)
            return;
        const bool blocked = m_table->blockSignals(true);
        int row = 0;
        for (Item& item : (*group).*m_items)
        {
            m_table->insertRow(row);
            showRow(row, item);
            ++row;
        }
        m_table->blockSignals(blocked);
        ShowGroupId(m_idField, group->groupId);
        FitTable(m_table);
    }

    // The item of a row of the current group, or null.
    Item* ItemOfRow(std::vector<Group>& records, int row) const
    {
        Group* group = Current(records);
        if (!group || row < 0 || row >= int(((*group).*m_items).size()))
            return nullptr;
        return &((*group).*m_items)[row];
    }

    // A new group has no number (-1); refresh shows it, and the id field
    // takes the keyboard.
    void Add(std::vector<Group>& records, const std::function<void()>& refresh) const
    {
        AddNamedEntry(
            m_dialog, texts, m_combo, [&] { return &records; }, GroupName(),
            [](const QString& name) { return Group(name, -1); }, refresh);
    }

    void Rename(std::vector<Group>& records) const
    {
        RenameNamedEntry(m_dialog, texts, m_combo, [&] { return &records; }, GroupName());
    }

    void Delete(std::vector<Group>& records, const std::function<void()>& refresh) const
    {
        DeleteNamedEntry(m_dialog, texts, m_combo, [&] { return &records; }, GroupName(), refresh);
    }

    // A new item gets the next number after the highest one of the group;
    // its row is added below the others (what they show stays, refused
    // texts too) and its first cell opened for typing.
    void AddRow(std::vector<Group>& records) const
    {
        Group* group = Current(records);
        if (!group)
            return;
        std::vector<Item>& items = (*group).*m_items;
        int id = 0;
        for (const Item& item : items)
            id = std::max(id, item.id + 1);
        items.push_back(newItem(id));
        const int row = m_table->rowCount();
        const bool blocked = m_table->blockSignals(true);
        m_table->insertRow(row);
        showRow(row, items.back());
        m_table->blockSignals(blocked);
        EditFirstCell(m_table, row);
    }

    // The items of the selected rows go, whatever their numbers, after the
    // delete question that names them, and so do their rows; the rest keep
    // their numbers and what their rows show.
    void DeleteRow(std::vector<Group>& records) const
    {
        const QList<int> rows = SelectedRows(m_table);
        if (rows.isEmpty())
            return;
        if (!ConfirmRowsDelete(m_dialog, deleteRowQuestion, rows, rowName))
            return;
        Group* group = Current(records);
        if (!group)
            return;
        std::vector<Item>& items = (*group).*m_items;
        const bool blocked = m_table->blockSignals(true);
        for (int i = rows.size() - 1; i >= 0; --i)
        {
            if (rows[i] >= int(items.size()))
                continue;
            items.erase(items.begin() + rows[i]);
            m_table->removeRow(rows[i]);
        }
        m_table->blockSignals(blocked);
    }

    // OK is refused while an item is one the next load would not take
    // (isUsable false): its group is shown and refuseRow says what is wrong.
    template <class IsUsable>
    bool RefuseUnusableItem(std::vector<Group>& records, IsUsable isUsable) const
    {
        for (const Group& group : records)
        {
            const std::vector<Item>& items = group.*m_items;
            for (int row = 0; row < int(items.size()); ++row)
            {
                if (isUsable(items[size_t(row)]))
                    continue;
                if (ComboName(m_combo) != group.groupName)
                    ChooseComboItem(m_combo, group.groupName);
                const Group* shown = FindNamed(records, ComboName(m_combo), GroupName());
                if (shown && row < int((shown->*m_items).size()) && refuseRow
                    && refuseRow(row, (shown->*m_items)[size_t(row)]))
                    return true;
            }
        }
        return false;
    }

    // The number typed into the id field becomes the group's, unless another
    // group holds it: the field then keeps it refused (said when the edit
    // ends) and the group keeps its number.
    void WriteGroupId(std::vector<Group>& records, const QString& text) const
    {
        Group* group = Current(records);
        if (!group)
            return;
        const int number = ReadGroupId(text);
        if (const Group* holder = GroupHoldingNumber(records, group, number))
        {
            MarkGroupIdTaken(m_idField, number, holder->groupName);
            return;
        }
        MarkGroupIdTaken(m_idField, -1, QString());
        if (group->groupId != number)
        {
            group->groupId = number;
        }
    }

    // OK is refused while the id field keeps a refused number, a group has a
    // number another group holds or, where numbers are required, a group
    // has none: the group is shown, named in a message, and the id field
    // gets the focus.
    bool RefuseGroupNumbers(const std::vector<Group>& records, bool required) const
    {
        return RefuseWhileGroupIdRefused(m_dialog, m_idField)
            || (required
                && QuorelRedactor::RefuseGroupWithoutNumber(m_dialog, m_combo, m_idField, records, GroupName()))
            || RefuseRepeatedGroupNumber(m_dialog, m_combo, m_idField, records, GroupName());
    }

private:
    static auto GroupName()
    {
        return [](auto& group) -> auto& { return group.groupName; };
    }

    QDialog* m_dialog = nullptr;
    QComboBox* m_combo = nullptr;
    QLineEdit* m_idField = nullptr;
    QTableWidget* m_table = nullptr;
    Items m_items;
};

} // namespace QuorelRedactor
