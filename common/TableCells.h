#pragma once

#include "QuorelExport.h"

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

} // namespace QuorelModuleSkeleton
