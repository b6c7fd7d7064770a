#pragma once

// Where a window opens on its screen, with the frame a desktop draws round
// it, and whether it fits a screen of a given size.

#include "WidgetWidth.h"

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace QuorelTest
{

// Where a window opened on its screen, with the frame a desktop draws round
// it: its title bar and left border must lie inside the screen's available
// area (a title bar above the screen cannot be grabbed), and the window with
// its frame must fit a screen of size. One line a fault; empty when it is
// placed well.
// With place false only the size is checked (a dialog a page opens is
// placed over its page by the desktop).
inline QStringList PlacementFaults(const QWidget* window, QSize screen, bool place = true)
{
    QStringList faults;
    const QMargins frame = QuorelAuxiliary::DesktopFrameMargins();
    const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                         : window->objectName();
    if (const QScreen* shown = place ? window->screen() : nullptr)
    {
        const QRect available = shown->availableGeometry();
        const QRect outer = window->geometry().marginsAdded(frame);
        if (outer.top() < available.top())
            faults << QStringLiteral("%1: title bar %2 px above the top of the screen")
                          .arg(name)
                          .arg(available.top() - outer.top());
        if (outer.left() < available.left())
            faults << QStringLiteral("%1: left edge %2 px beyond the screen")
                          .arg(name)
                          .arg(available.left() - outer.left());
    }
    const QSize outerSize = window->size().grownBy(frame);
    if (outerSize.width() > screen.width() || outerSize.height() > screen.height())
        faults << QStringLiteral("%1: %2 x %3 with its frame, larger than a %4 x %5 screen")
                      .arg(name)
                      .arg(outerSize.width())
                      .arg(outerSize.height())
                      .arg(screen.width())
                      .arg(screen.height());
    return faults;
}

} // namespace QuorelTest
