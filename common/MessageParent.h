#pragma once

#include "QuorelExport.h"

class QWidget;

namespace QuorelAuxiliary
{

// The window a message box belongs to when its caller has no widget of its
// own at hand (reference data, the module manager, a report): the modal
// dialog in front, else the active window, else the program's main window.
// A box with this parent stays above it instead of opening behind it.
QUOREL_COMMON_EXPORT QWidget* MessageParent();

} // namespace QuorelAuxiliary
