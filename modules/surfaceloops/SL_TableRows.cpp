#include "SL_TableRows.h"

#include "FieldValue.h"
#include "FieldWidth.h"
#include "UserNumber.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace QuorelSurfaceLoops
{

QString Number(double value, int decimals)
{
    return QuorelAuxiliary::ShownValue(value, decimals);
}

int NumberDecimals(double value, int decimals)
{
    return QuorelAuxiliary::ShownValueDecimals(value, decimals);
}

QString LoopTableText(double value)
{
    return QuorelModuleSkeleton::ResultText(value);
}

int DecimalsFor(double value, int least, int most)
{
    if (!std::isfinite(value))
        return least;
    // The fewest decimals whose rounding gives the value back, up to a
    // millionth of its size (the noise of a binary fraction aside).
    const double tolerance = std::max(std::fabs(value) * 1e-9, 1e-12);
    for (int decimals = least; decimals < most; ++decimals)
    {
        const double scale = std::pow(10.0, decimals);
        if (std::fabs(std::round(value * scale) / scale - value) <= tolerance)
            return decimals;
    }
    return most;
}

QString NumberWithItsDigits(double value, int least, int most)
{
    if (!std::isfinite(value))
        return QString();
    return QString::number(value, 'f', DecimalsFor(value, least, most));
}

namespace
{

QColor RowColour(int row)
{
    return row % 2 == 0 ? QColor(255, 255, 222) : QColor(255, 255, 191);
}

QTableWidgetItem* ReadOnlyItem(const QString& text, const QColor& colour)
{
    QTableWidgetItem* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setBackground(colour);
    return item;
}

// Widens each column laid out by hand (not a stretched last one, nor one
// that lays itself out) to the width the row's cells need.
void WidenColumnsForRow(QTableWidget* table, int row)
{
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < table->columnCount(); ++column)
    {
        const QModelIndex index = table->model()->index(row, column);
        if (!index.isValid() || table->isColumnHidden(column)
            || header->sectionResizeMode(column) != QHeaderView::Interactive
            || (header->stretchLastSection() && header->visualIndex(column) == header->count() - 1))
            continue;
        const int width = table->sizeHintForIndex(index).width();
        if (width > table->columnWidth(column))
            table->setColumnWidth(column, width);
    }
}

} // namespace

void ColourRow(QTableWidget* table, int row)
{
    const QColor colour = RowColour(row);
    for (int column = 0; column < table->columnCount(); ++column)
        if (QTableWidgetItem* item = table->item(row, column))
            item->setBackground(colour);
}

void WriteTableRow(QTableWidget* table, int row, const QStringList& texts)
{
    const QColor colour = RowColour(row);
    for (int column = 0; column < texts.size() && column < table->columnCount(); ++column)
        table->setItem(row, column, ReadOnlyItem(texts.at(column), colour));
    ColourRow(table, row);
    table->resizeRowToContents(row);
    WidenColumnsForRow(table, row);
}

void FillTable(QTableWidget* table, const QList<QStringList>& rows)
{
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    table->clearContents();
    table->setRowCount(0);
    // One line of text in every cell: each row as high as the first row
    // that holds a text (measured once, as resizing every row would).
    QHeaderView* rowHeader = table->verticalHeader();
    const int columns = table->columnCount();
    table->setRowCount(rows.size());
    int measured = -1;
    for (int row = 0; row < rows.size(); ++row)
    {
        const QStringList& texts = rows.at(row);
        if (texts.isEmpty())
            continue;
        const QColor colour = RowColour(row);
        for (int column = 0; column < texts.size() && column < columns; ++column)
            table->setItem(row, column, ReadOnlyItem(texts.at(column), colour));
        if (measured < 0)
            measured = row;
    }
    if (measured >= 0)
    {
        // The default size is given to every row the header holds.
        table->resizeRowToContents(measured);
        rowHeader->setDefaultSectionSize(qMax(table->rowHeight(measured), rowHeader->minimumSectionSize()));
    }
    // The columns widen to their texts and never narrow: a table filled
    // again after a recalculation keeps its columns where they stood (the
    // page does not move under the pointer). A stretched last column is the
    // view's: given its stretched width back, it would push the table past
    // its view.
    QuorelModuleSkeleton::WidenColumnsToContents(table);
    table->setSortingEnabled(sorting);
    table->setUpdatesEnabled(updates);
}

void TwoLineHeaders(QTableWidget* table)
{
    for (int column = 0; column < table->columnCount(); ++column)
        if (QTableWidgetItem* item = table->horizontalHeaderItem(column))
            item->setText(QuorelModuleSkeleton::TwoLineCaption(item->text()));
}

void FitComboPopup(QComboBox* combo)
{
    QAbstractItemView* view = combo->view();
    int width = view->sizeHintForColumn(0) + 2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    if (combo->count() > combo->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view->setMinimumWidth(width);
}

int TrailingNumber(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return 0;
    bool ok = false;
    const int value = parts.last().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace QuorelSurfaceLoops
