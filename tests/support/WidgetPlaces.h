#pragma once

// Where widgets lie in a window: one line per widget (its object name, its
// place in the window and its size), for tests that a page or dialog keeps
// its layout while a note, a verdict or a result comes and goes.

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace QuorelTest
{

inline QString WidgetPlace(const QWidget* widget, const QWidget* window)
{
    const QPoint place = widget->mapTo(window, QPoint());
    return QStringLiteral("%1 %2,%3 %4x%5")
        .arg(widget->objectName())
        .arg(place.x())
        .arg(place.y())
        .arg(widget->width())
        .arg(widget->height());
}

// The given widgets, in their order.
inline QStringList WidgetPlaces(const QWidget* window, const QList<QWidget*>& widgets)
{
    QStringList places;
    for (const QWidget* widget : widgets)
        places << WidgetPlace(widget, window);
    return places;
}

// Every visible widget below the window but those leftOut tells apart (the
// widget that is meant to change, with what lies inside it).
inline QStringList VisibleWidgetPlaces(const QWidget* window,
                                       const std::function<bool(const QWidget*)>& leftOut = {})
{
    QStringList places;
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible() && !(leftOut && leftOut(widget)))
            places << WidgetPlace(widget, window);
    return places;
}

} // namespace QuorelTest
