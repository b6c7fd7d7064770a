#pragma once

#include "EditorTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTest>

// Driving an editor shown on its own by keys, as the user does.

// Types a text key by key into whatever has the keyboard: each key goes to
// the focus widget of the moment (a key that opens a cell's editor leaves
// the next ones to it).
inline void TypeKeys(const QString& text)
{
    for (const QChar c : text)
    {
        QWidget* target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the keyboard");
        // The key of an ASCII character is its upper-case code (Key_Space,
        // Key_2, Key_A); other letters are told by their text alone.
        const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
}

inline void PressEnter()
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard");
    QTest::keyClick(target, Qt::Key_Return);
}

inline bool ShowActive(QDialog* editor)
{
    editor->show();
    editor->activateWindow();
    return QTest::qWaitForWindowActive(editor);
}

// A modal dialog closed, the window system makes the editor active again
// (the offscreen platform leaves that to the test); the keyboard goes back
// to the widget of the editor that had it last.
inline bool Reactivate(QDialog* editor)
{
    QTest::qWait(20);
    editor->activateWindow();
    return QTest::qWaitForWindowActive(editor);
}

// The fixture's records of a database, for an editor shown on its own.
inline CEditorFixture& Fixture()
{
    static CEditorFixture fixture;
    return fixture;
}

// Types a text into a cell, key by key (an empty text: the cell emptied),
// and Enter.
inline void TypeIntoCellByKeys(QDialog* editor, QTableWidget* table, int row, int column, const QString& text)
{
    QVERIFY(Reactivate(editor));
    // The cell's editor opened on its text, which the keys then replace.
    table->setCurrentCell(row, column);
    table->setFocus();
    table->editItem(table->item(row, column));
    QWidget* cellEditor = QApplication::focusWidget();
    QVERIFY(cellEditor && cellEditor != table && table->isAncestorOf(cellEditor));
    QTest::keyClick(cellEditor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(cellEditor, Qt::Key_Delete);
    TypeKeys(text);
    PressEnter();
    // The cell editor commits once the key is handled.
    QTest::qWait(20);
}

inline QString HeaderOf(const QTableWidget* table, int column)
{
    const QTableWidgetItem* header = table->horizontalHeaderItem(column);
    return header ? header->text() : QString();
}
