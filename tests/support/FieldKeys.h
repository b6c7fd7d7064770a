#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

// Ending an edit of a field as the user ends it: the field is left (Tab, or
// the keyboard going elsewhere) or Enter is pressed in it. The field's own
// handling of its text runs then - a line edit's validator and fixup, a
// number box's reading of its text and its refusal - which a signal emitted
// by hand would skip.
namespace QuorelTest
{

namespace Detail
{

// A shown window that is not active gets the keyboard, through queued
// events that are waited for.
inline void ActivateWindowOf(QWidget* field)
{
    QWidget* window = field->window();
    if (!window->isVisible() || window->isActiveWindow())
        return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // A window that stays inactive (no window manager) is handled by the
    // caller, which checks where the keyboard is.
    const bool active = QTest::qWaitForWindowActive(window, 2000);
    Q_UNUSED(active);
}

} // namespace Detail

// Leaves a field as Tab leaves it. A field that has the keyboard is left by
// Tab; one Tab cannot leave (nothing else in its window takes the keyboard)
// loses the keyboard as a click elsewhere takes it. A field without the
// keyboard (its window not shown, or not active: an offscreen window need
// not take it) is told that the keyboard left it, as the window system
// tells it; no other widget is given the keyboard on the way.
inline void LeaveField(QWidget* field)
{
    if (field->hasFocus())
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (field->hasFocus())
            field->clearFocus();
        return;
    }
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &leaving);
}

// Presses Enter in a field: it ends the edit there (and, taken, may press
// the default button of its dialog).
inline void PressEnterIn(QWidget* field)
{
    Detail::ActivateWindowOf(field);
    if (!field->hasFocus() && field->window()->isActiveWindow())
        field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_Return);
}

// Types a text by keys over what a line edit or a number box shows (an
// empty text: the field emptied); the edit is not ended.
inline void TypeOver(QWidget* field, const QString& text)
{
    Detail::ActivateWindowOf(field);
    if (!field->hasFocus() && field->window()->isActiveWindow())
        field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
        box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Types a text over a field and leaves it.
inline void TypeOverAndLeave(QWidget* field, const QString& text)
{
    TypeOver(field, text);
    LeaveField(field);
}

} // namespace QuorelTest
