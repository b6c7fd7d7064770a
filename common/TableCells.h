#pragma once

#include "QuorelExport.h"

#include <QVariant>

class QTableWidget;

namespace QuorelModuleSkeleton
{

// Rows and columns of a table taken out together with the widgets set on
// their cells. A table's view counts a widget set on a cell among its own
// until the widget is taken off the cell: a row or column removed with its
// widget still set (or the table's count lowered over it) leaves the
// widget's address there once the widget is gone, and an editor made later
// at that address is taken for the widget - it is never closed when its
// edit ends, and nothing typed into the table after it reaches a cell.

// Removes `count` rows from `first` on (those the table has).
QUOREL_COMMON_EXPORT void RemoveTableRows(QTableWidget* table, int first, int count);
// Removes `count` columns from `first` on (those the table has).
QUOREL_COMMON_EXPORT void RemoveTableColumns(QTableWidget* table, int first, int count);

// The key of the record a table row shows (its name, its number), kept with
// the row's item of `column` as its data: the cell may show the record
// otherwise (cut, translated, rewritten), so a record is found by this key,
// never by the text. RowKey gives an invalid value for a row without the item
// or without a key.
QUOREL_COMMON_EXPORT void KeepRowKey(QTableWidget* table, int row, const QVariant& key, int column = 0);
QUOREL_COMMON_EXPORT QVariant RowKey(const QTableWidget* table, int row, int column = 0);

} // namespace QuorelModuleSkeleton
