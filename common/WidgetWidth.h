#pragma once

#include "QuorelExport.h"

#include <QMargins>

class QComboBox;
class QRect;
class QWidget;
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
// Makes a combo box at least as wide as its widest entry needs, and its
// popup list wide enough for every entry beside a scroll bar (called again
// whenever its entries change).
QUOREL_COMMON_EXPORT void FitComboToItems(QComboBox* combo);

// The width a window needs for the desktop to show its title whole in the
// title bar it draws: the title in a bold font a point larger than the
// application's (window managers draw titles bold, often larger) and room
// for the window's icon and three buttons beside it.
QUOREL_COMMON_EXPORT int TitleBarWidth(const QString& title);

// The frame a desktop draws round a window, as the windows that place
// themselves allow for it: a title bar above and thin borders elsewhere.
QUOREL_COMMON_EXPORT QMargins DesktopFrameMargins();

// Moves a window into the available area of its screen with the frame the
// desktop draws round it: in the middle of the area where it fits, else
// with its title bar at the area's top and its left border at the area's
// left edge, so that the title bar is always on the screen. Its size stays.
QUOREL_COMMON_EXPORT void PlaceInArea(QWidget* window, const QRect& area);

} // namespace QuorelAuxiliary
