#pragma once

#include "HL_DataTypes.h"
#include "ProjectData.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>

class QComboBox;
class QTableWidget;

namespace QuorelHeatLoss
{

// The first building type (ascending Id) of exactly that name, or end().
std::set<QuorelInterfaces::BuildingType>::const_iterator
FindBuildingTypeByName(const std::set<QuorelInterfaces::BuildingType>& types, QString name);

// The name (item data) of the combo box's current item; empty without a
// current item or when the item holds none (the text shown is never a name).
QString ComboKey(const QComboBox* combo);

// The names a list of choices offers: each once, in order, the type by
// norms first.
QStringList OfferedNames(const QStringList& names);
QStringList OfferedNames(const TConstructionSet& constructions);
QStringList OfferedNames(const std::map<QString, std::pair<double, double>>& kinds);
QStringList OfferedNames(const std::map<QString, CEmbrasureTypeValues>& types);
QStringList OfferedNames(const std::set<QuorelInterfaces::BuildingType>& types);

// Writes the texts as new items of an existing row, coloured by the row's
// parity (even rows 255, 255, 222; odd rows 255, 255, 191), each text also
// its item's tool tip (a name shortened with "…" is read whole there), and
// fits the table to its contents without moving a column
// (QuorelModuleSkeleton::WidenColumnsToContents; unless fit is false: a
// caller filling many rows fits the table once, after the last).
void SetColouredTableRow(QTableWidget* table, const int& row, const QStringList& texts, bool fit = true);

// The number of the record (group, room) a table row shows, kept with the
// row's first item as a number: never read back from a text. The row's
// first item must exist; RowRecordId gives 0 for a row without one.
void SetRowRecordId(QTableWidget* table, int row, unsigned id);
unsigned RowRecordId(const QTableWidget* table, int row);
// The row whose first item keeps the record number `id`; -1 when none.
int RowOfRecordId(const QTableWidget* table, unsigned id);

// The name of the record a table row shows (a room's, a construction's, an
// opening's type), kept with the row's item of `column` as its data: the
// cell may show it otherwise (translated, cut), so it is never read back from
// the text. RowRecordName gives an empty name for a row without the item.
void SetRowRecordName(QTableWidget* table, int row, const QString& name, int column = 1);
QString RowRecordName(const QTableWidget* table, int row, int column = 1);

// Writes one row of an opening table: number, type (`OpeningTypeText`), area (3 decimals), count,
// coloured by the row's parity, the opening's number and type kept with the
// row (RowRecordId, RowRecordName); the row must exist.
void SetEmbrasureTableRow(QTableWidget* table, const int& row, const CEmbrasureData& opening, bool fit = true);

} // namespace QuorelHeatLoss
