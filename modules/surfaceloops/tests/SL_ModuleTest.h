#pragma once

// What the tests of the underfloor and wall heating modules share: a module
// object laid out on the fixture database, the widgets of its pages and
// dialogs looked up by name, and its element alone in a project file.

#include "FieldKeys.h"
#include "ModuleTest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace SurfaceTest
{

// A child widget by its object name; a missing one ends the test program.
template <class T>
T* Child(QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// The text typed into the field and its edit ended, as leaving the field
// would end it (a refused text is said here).
inline void Type(QWidget* window, const char* box, const QString& text)
{
    QLineEdit* edit = Child<QLineEdit>(window, box);
    edit->setText(text);
    emit edit->textEdited(text);
    QuorelTest::LeaveField(edit);
}

// Types text by keys into a box or field as a user does, then presses key
// (Tab leaves it, Enter ends the edit in it): its window active and the box
// given the keyboard first (a window just shown takes the keyboard through
// queued events), what it shows selected and typed over. False when the box
// never got the keyboard: keys sent then would show in it and reach no value.
inline bool TypeKeys(QWidget* box, const QString& text, Qt::Key key = Qt::Key_Tab)
{
    QWidget* window = box->window();
    if (!window->isActiveWindow())
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return false;
    }
    box->setFocus(Qt::TabFocusReason);
    if (!box->hasFocus())
        return false;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, key);
    return true;
}

inline QString Text(QWidget* window, const char* box)
{
    return Child<QLineEdit>(window, box)->text();
}

inline void Click(QWidget* window, const char* button)
{
    Child<QPushButton>(window, button)->click();
}

inline void Choose(QWidget* window, const char* combo, const QString& text)
{
    QComboBox* box = Child<QComboBox>(window, combo);
    const int index = box->findText(text);
    if (index < 0)
        qFatal("no item %s in %s", qPrintable(text), combo);
    box->setCurrentIndex(index);
}

// The next loop dialog: a loop of that length (m) on a collector of that
// diameter (mm), the collector's number as proposed unless given,
// calculated and accepted. separateEdgeLoop: the room's edge zone has loops
// of its own, this one lies in the main zone.
inline void AnswerLoopDialog(double length, int collectorDiameter, int collector = 0, bool separateEdgeLoop = false)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллектор"), [=](QDialog* d) {
        if (separateEdgeLoop)
        {
            d->findChild<QObject*>(QStringLiteral("radioButton2"))->setProperty("checked", true);
            QMetaObject::invokeMethod(d, "slotClickedRadio2");
        }
        // Each box given its number, then its edit ended: the loop takes it.
        auto give = [d](const char* name, double number) {
            QWidget* box = d->findChild<QWidget*>(QLatin1String(name));
            box->setProperty("value", number);
            QuorelTest::LeaveField(box);
        };
        give("loopLength", length);
        if (collector > 0)
            give("collectorN", collector);
        give("collectorDiam", collectorDiameter);
        QMetaObject::invokeMethod(d, "slotCalculateClicked");
        QMetaObject::invokeMethod(d, "slotClickedOk");
    });
}

// The module object, its project files and the test object are those of
// every plug-in's module test.
using QuorelTest::AfterLayout;
using QuorelTest::CModuleFixture;
using QuorelTest::CModuleTest;
using QuorelTest::CRelease;
using QuorelTest::LayoutDatabase;
using QuorelTest::LayoutPlace;
using QuorelTest::ReadAll;
using QuorelTest::ReadProject;
using QuorelTest::SaveProject;
using QuorelTest::TModulePtr;

} // namespace SurfaceTest
