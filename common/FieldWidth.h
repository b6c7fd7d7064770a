#pragma once

#include "QuorelExport.h"

class QAbstractItemView;
class QHeaderView;
class QTableView;
class QLineEdit;
class QString;

namespace QuorelModuleSkeleton
{

// Makes a number field at least as wide as the widest value its bound range
// (SetFieldRange) lets it show, with the decimals the field shows, and as
// wide as its text now. Bounds beyond a million stand for "no bound" and are
// not measured. A field without a range keeps its width.
QUOREL_COMMON_EXPORT void FitFieldToRange(QLineEdit* edit, int decimals = 2);

// Lays out the columns of a view so that a column of long names takes the
// room the others leave: every other column as wide as its header and
// entries, the name column the rest of the view, a long name shortened with
// "…" (the caller puts the whole name in the entry's tool tip). So a long
// name never pushes the other columns out of view.
QUOREL_COMMON_EXPORT void GiveRestToColumn(QAbstractItemView* view, QHeaderView* header, int nameColumn);

// Sizes the columns of a table laid out by hand (interactive sections) to
// their header and entries without ever narrowing one (its rows are the
// caller's); columns that lay themselves out (a name column given the
// rest, columns sized by their contents, a stretched last column) are left
// to themselves. A table filled again, a row added or changed, results
// calculated: its columns stay where they stood.
QUOREL_COMMON_EXPORT void WidenColumnsToContents(QTableView* table);

// Keeps room in a table's row header for row numbers of two digits from the
// start: the first row added, or the tenth, does not widen the header and
// push the columns aside.
QUOREL_COMMON_EXPORT void ReserveRowNumbers(QTableView* table);

// A caption on two lines, broken at the space nearest its middle, so that a
// header of long captions takes half their width; a caption without a
// space, or on two lines already, as it is.
QUOREL_COMMON_EXPORT QString TwoLineCaption(const QString& caption);

} // namespace QuorelModuleSkeleton
