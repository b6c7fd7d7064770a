#pragma once

// The texts of a page or dialog whole at its opening size (TextFit.h), with
// every number field measured at the widest value its range allows where
// that is wider than what it shows, and where a window opens on its screen.
// Needs the module skeleton's field ranges (FieldRange.h).

#include "FieldRange.h"
#include "TextFit.h"
#include "WidgetWidth.h"

#include <QHash>
#include <QLineEdit>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace QuorelTest
{

// The widest text a number field's range can put in it, with two decimals
// as the pages and dialogs show numbers; empty for a field without a range.
inline QString WidestFieldValue(const QLineEdit* edit)
{
    bool bound = false;
    const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
    if (!bound)
        return QString();
    const QString low = QString::number(range.minimum, 'f', 2);
    const QString high = QString::number(range.maximum, 'f', 2);
    return low.size() > high.size() ? low : high;
}

// The samples of CutTexts for the number fields of window.
inline QHash<const QLineEdit*, QString> WidestFieldValues(QWidget* window)
{
    QHash<const QLineEdit*, QString> samples;
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
    {
        const QString widest = WidestFieldValue(edit);
        if (widest.size() > edit->text().size())
            samples.insert(edit, widest);
    }
    return samples;
}

// The texts of window, shown at its present size, that do not fit, number
// fields at their widest values; the window is hidden afterwards.
inline QStringList CutFieldTexts(QWidget* window)
{
    return CutTexts(window, window->size(), WidestFieldValues(window));
}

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
