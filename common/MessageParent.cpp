/*
 * Finds a parent for a message box by asking Qt for the modal widget, the active window and then a
 * visible QMainWindow; null when there is none.
 */
#include "MessageParent.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace QuorelAuxiliary
{

QWidget* MessageParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

} // namespace QuorelAuxiliary
