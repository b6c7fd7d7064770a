#pragma once

#include "DatabaseSearch.h"
#include "DatabaseSql.h"

#include <QString>

#include <vector>

// The tables of numbered groups (heating devices, radiator valves): a row
// with a groupName starts a group and carries its groupId, the rows after
// it are the group's items. Group records have `groupName`, `groupId` and
// a constructor from both; the items are a vector member of the group.
namespace QuorelDatabase
{

// The first group of that name, or null.
template <class List>
auto FindGroupNamed(List& groups, const QString& name)
{
    return FindFirstIf(groups, [&](const auto& group) { return group.groupName == name; });
}

// Reads the groups in table order; readItem() gives the item of the current
// row. A group named twice is read as one; an item row before any group is
// reported as a load problem and left out.
template <class Group, class Item, class ReadItem>
void ReadNumberedGroups(CTableReader& reader, std::vector<Group>& groups, std::vector<Item> Group::*items,
                        ReadItem readItem)
{
    const int nameColumn = reader.RequiredColumn("groupName");
    const int groupIdColumn = reader.RequiredColumn("groupId");
    QString current;
    while (reader.Next())
    {
        const QString name = reader.Text(nameColumn);
        if (!name.isEmpty())
        {
            current = name;
            if (!FindGroupNamed(groups, current))
                groups.push_back(Group(current, reader.Int(groupIdColumn)));
            continue;
        }
        Group* group = FindGroupNamed(groups, current);
        if (!group)
        {
            // Without the name column (said once) no row has a group.
            if (nameColumn >= 0)
                reportRowWithoutGroup(reader.Table(), reader.Row());
            continue;
        }
        ((*group).*items).push_back(readItem());
    }
}

// Rewrites the table (createText: its CREATE TABLE text with "%1" for the
// name): each group as a row of its name and number, followed by the rows
// of its items; insertItem(save, item) inserts one and says whether it went
// in. A group name that is empty or stands twice refuses the save (what: the
// kind of group the message names).
// stored: the rows the table holds (CStoredRows), so that unchanged rows
// keep their stored form.
template <class Group, class Item, class InsertItem>
bool SaveNumberedGroups(const QString& table, const QString& createText, const std::vector<Group>& groups,
                        std::vector<Item> Group::*items, const QString& what, CStoredRows* stored,
                        InsertItem insertItem)
{
    const QString problem = CheckNames(groups, [](const Group& g) { return g.groupName; }, what);
    if (!problem.isEmpty())
        return CTableSave::Refuse(table, problem);
    CTableSave save(table, createText, stored);
    const QString insertGroup = QStringLiteral("insert INTO %1 (groupName, groupId) VALUES(:groupName, :groupId)");
    for (const Group& group : groups)
    {
        if (!save.Insert(insertGroup, {{"groupName", group.groupName}, {"groupId", group.groupId}}))
            break;
        for (const Item& item : group.*items)
        {
            if (!insertItem(save, item))
                break;
        }
        if (save.Failed())
            break;
    }
    return save.Finish();
}

} // namespace QuorelDatabase
