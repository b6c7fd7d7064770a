#pragma once

#include "QuorelExport.h"

class QAbstractItemView;
class QHeaderView;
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

// A caption on two lines, broken at the space nearest its middle, so that a
// header of long captions takes half their width; a caption without a
// space, or on two lines already, as it is.
QUOREL_COMMON_EXPORT QString TwoLineCaption(const QString& caption);

} // namespace QuorelModuleSkeleton
