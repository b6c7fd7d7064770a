#include "TableCells.h"

#include <QTableWidget>

#include <algorithm>

namespace QuorelModuleSkeleton
{

namespace
{

// The cell widgets of rows [firstRow, lastRow) and columns [firstColumn,
// lastColumn) taken off their cells.
void TakeCellWidgets(QTableWidget* table, int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    for (int row = firstRow; row < lastRow; ++row)
        for (int column = firstColumn; column < lastColumn; ++column)
            if (QWidget* widget = table->cellWidget(row, column))
            {
                // The view deletes a widget taken off its cell later, once
                // the event loop it was taken in runs again: a dialog's own
                // loop (exec) never runs it, so the widget would stay shown
                // over the cells that take its place until the dialog
                // closes. Hidden at once, it is seen no more.
                widget->hide();
                table->removeCellWidget(row, column);
            }
}

} // namespace

void RemoveTableRows(QTableWidget* table, int first, int count)
{
    if (!table)
        return;
    const int last = std::min(table->rowCount(), first + std::max(count, 0));
    first = std::max(first, 0);
    if (first >= last)
        return;
    TakeCellWidgets(table, first, last, 0, table->columnCount());
    // Rows up to the end at once: removed one by one, each removal would
    // move every row below it.
    if (last == table->rowCount())
        table->setRowCount(first);
    else
        for (int row = last - 1; row >= first; --row)
            table->removeRow(row);
}

void RemoveTableColumns(QTableWidget* table, int first, int count)
{
    if (!table)
        return;
    const int last = std::min(table->columnCount(), first + std::max(count, 0));
    first = std::max(first, 0);
    if (first >= last)
        return;
    TakeCellWidgets(table, 0, table->rowCount(), first, last);
    if (last == table->columnCount())
        table->setColumnCount(first);
    else
        for (int column = last - 1; column >= first; --column)
            table->removeColumn(column);
}

void KeepRowKey(QTableWidget* table, int row, const QVariant& key, int column)
{
    if (QTableWidgetItem* item = table ? table->item(row, column) : nullptr)
        item->setData(Qt::UserRole, key);
}

QVariant RowKey(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table && row >= 0 ? table->item(row, column) : nullptr;
    return item ? item->data(Qt::UserRole) : QVariant();
}

} // namespace QuorelModuleSkeleton
