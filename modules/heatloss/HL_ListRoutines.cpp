/*
 * Builds the lists of names that the pages offer as choices, and ties the rows of their tables to
 * the records they show. The typed OfferedNames overloads only gather names; the QStringList
 * overload they all end in removes repeats and sets the order. A row keeps its record's number and
 * name as Qt::UserRole data of its cells' items, so a row's cells must be filled before its number
 * and name are set, and filling them again drops both.
 */
#include "HL_ListRoutines.h"

#include "HL_StepPages.h"
#include "UserNumber.h"
#include "FieldWidth.h"

#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QTableWidget>

namespace QuorelHeatLoss
{

namespace
{

template <class Map>
QStringList Keys(const Map& map)
{
    QStringList names;
    for (const auto& entry : map)
        names << entry.first;
    return names;
}

} // namespace

std::set<QuorelInterfaces::BuildingType>::const_iterator
FindBuildingTypeByName(const std::set<QuorelInterfaces::BuildingType>& types, QString name)
{
    for (auto it = types.begin(); it != types.end(); ++it)
        if (it->Name == name)
            return it;
    return types.end();
}

QStringList OfferedNames(const QStringList& names)
{
    // The list keeps the order of first appearance while the set answers whether a name was met,
    // so long lists are not searched again for each name.
    QStringList unique;
    QSet<QString> seen;
    seen.reserve(names.size());
    for (const QString& name : names)
        if (!seen.contains(name))
        {
            seen.insert(name);
            unique << name;
        }
    // indexOf gives -1 without the type by norms and 0 when it already leads, and neither needs a
    // move. With N for that type, A, B, A, N becomes A, B, N and then N, A, B.
    const int byNorms = unique.indexOf(ByNormsOpeningType());
    if (byNorms > 0)
        unique.move(byNorms, 0);
    return unique;
}

QStringList OfferedNames(const TConstructionSet& constructions)
{
    QStringList names;
    for (const CConstructionData& construction : constructions)
        names << construction.ConstructionName;
    return OfferedNames(names);
}

QStringList OfferedNames(const std::map<QString, std::pair<double, double>>& kinds)
{
    return OfferedNames(Keys(kinds));
}

QStringList OfferedNames(const std::map<QString, CEmbrasureTypeValues>& types)
{
    return OfferedNames(Keys(types));
}

QStringList OfferedNames(const std::set<QuorelInterfaces::BuildingType>& types)
{
    QStringList names;
    for (const QuorelInterfaces::BuildingType& type : types)
        names << type.Name;
    return OfferedNames(names);
}

QString ComboKey(const QComboBox* combo)
{
    if (!combo || combo->currentIndex() < 0)
        return QString();
    const QVariant key = combo->currentData();
    return key.toString();
}

void SetRowRecordId(QTableWidget* table, int row, unsigned id)
{
    if (QTableWidgetItem* item = table ? table->item(row, 0) : nullptr)
        item->setData(Qt::UserRole, id);
}

unsigned RowRecordId(const QTableWidget* table, int row)
{
    const QTableWidgetItem* item = table && row >= 0 ? table->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toUInt() : 0u;
}

int RowOfRecordId(const QTableWidget* table, unsigned id)
{
    for (int row = 0; table && row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* item = table->item(row, 0);
        // RowRecordId reads 0 both for a stored 0 and for an item without a number, so the
        // validity test keeps a search for 0 from matching a row that holds none.
        if (item && item->data(Qt::UserRole).isValid() && RowRecordId(table, row) == id)
            return row;
    }
    return -1;
}

void SetRowRecordName(QTableWidget* table, int row, const QString& name, int column)
{
    // The number of the row uses the same role in column 0, so a name written to that column would
    // replace it.
    if (QTableWidgetItem* item = table ? table->item(row, column) : nullptr)
        item->setData(Qt::UserRole, name);
}

QString RowRecordName(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table && row >= 0 ? table->item(row, column) : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void SetColouredTableRow(QTableWidget* table, const int& row, const QStringList& texts, bool fit)
{
    // A table with more columns than texts is accepted, and its further columns stay as they are.
    if (!table || row < 0 || row >= table->rowCount() || table->columnCount() < texts.size())
        return;
    const QColor colour = TableRowColour(row);
    for (int column = 0; column < texts.size(); ++column)
    {
        // setItem hands the item to the table and deletes the one it replaces, along with any data
        // kept there.
        auto* item = new QTableWidgetItem(texts[column]);
        item->setBackground(colour);
        item->setToolTip(texts[column]);
        table->setItem(row, column, item);
    }
    if (!fit)
        return;
    QuorelModuleSkeleton::WidenColumnsToContents(table);
    table->resizeRowsToContents();
}

void SetEmbrasureTableRow(QTableWidget* table, const int& row, const CEmbrasureData& opening, bool fit)
{
    SetColouredTableRow(table, row,
                        {QString::number(opening.EmbrasureId), OpeningTypeText(opening.EmbrasureType),
                         QuorelAuxiliary::ShownValue(opening.EmbrasureSquare, 3), QString::number(opening.EmbrasureNumber)},
                        fit);
    // Must follow the fill, which puts new items without data in the row. The type is kept as
    // stored, since its cell shows the text from OpeningTypeText.
    SetRowRecordId(table, row, opening.EmbrasureId);
    SetRowRecordName(table, row, opening.EmbrasureType);
}

} // namespace QuorelHeatLoss
