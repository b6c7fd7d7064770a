#pragma once

// Drives the DIN page's device table as a user does: a row's device is
// picked from the list its cell opens, a count is typed into its cell.

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace DinPageDriver
{

// Opens the list of a row's device cell; nullptr when it does not open.
inline QComboBox* OpenDeviceList(QTableWidget* table, int row)
{
    const QModelIndex index = table->model()->index(row, 0);
    table->setCurrentIndex(index);
    table->edit(index);
    return qobject_cast<QComboBox*>(table->indexWidget(index));
}

// Picks the entry starting with text (a device's name followed by "; (" for
// a database device) in the row's list; false when the list or the entry is
// missing.
inline bool PickDevice(QTableWidget* table, int row, const QString& text)
{
    QComboBox* combo = OpenDeviceList(table, row);
    if (!combo)
        return false;
    const int index = combo->findText(text, Qt::MatchStartsWith);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QCoreApplication::processEvents();
    return true;
}

// Chooses the building purpose of that name from the page's list, as the
// user picks an entry; false when the list lacks it.
inline bool ChoosePurpose(QComboBox* purposes, const QString& name)
{
    const int index = purposes->findData(name);
    if (index < 0)
        return false;
    purposes->setCurrentIndex(index);
    emit purposes->activated(index);
    QCoreApplication::processEvents();
    return true;
}

// The device text a row shows (as its closed list shows it).
inline QString RowText(QTableWidget* table, int row)
{
    const QTableWidgetItem* item = table->item(row, 0);
    return item ? item->text() : QString();
}

// Opens the editor of a row's count cell and types text into it, leaving
// the edit open (as when the user has not yet left the cell).
inline QLineEdit* TypeCount(QTableWidget* table, int row, const QString& text)
{
    const QModelIndex index = table->model()->index(row, 1);
    table->setCurrentIndex(index);
    table->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index));
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

} // namespace DinPageDriver
