#pragma once

#include "QuorelExport.h"

class QComboBox;
class QLineEdit;
class QString;

namespace QuorelAuxiliary
{

// The width a line edit needs to show a text whole: the text in the edit's
// font, its text margins, its own two pixels on either side and the style's
// frame.
QUOREL_COMMON_EXPORT int LineEditWidthFor(const QLineEdit* edit, const QString& text);

// The width a closed combo box needs to show a text whole, beside its arrow.
QUOREL_COMMON_EXPORT int ComboWidthFor(const QComboBox* combo, const QString& text);
// Makes a combo box at least as wide as its widest entry needs (called
// again whenever its entries change).
QUOREL_COMMON_EXPORT void FitComboToItems(QComboBox* combo);

} // namespace QuorelAuxiliary
