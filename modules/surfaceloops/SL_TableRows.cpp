#include "SL_TableRows.h"

#include <QTableWidget>

#include <cmath>

namespace QuorelSurfaceLoops
{

QString Number(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    return QString::number(value, 'f', decimals);
}

void ColourRow(QTableWidget* table, int row)
{
    const QColor colour = row % 2 == 0 ? QColor(255, 255, 222) : QColor(255, 255, 191);
    for (int column = 0; column < table->columnCount(); ++column)
        if (QTableWidgetItem* item = table->item(row, column))
            item->setBackground(colour);
}

void WriteTableRow(QTableWidget* table, int row, const QStringList& texts)
{
    for (int column = 0; column < texts.size() && column < table->columnCount(); ++column)
    {
        QTableWidgetItem* item = new QTableWidgetItem(texts.at(column));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, column, item);
    }
    ColourRow(table, row);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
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
