#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;

namespace QuorelSurfaceLoops
{

// A number as the pages and reports show it; the empty text for a value
// that is not finite.
QString Number(double value, int decimals = 2);

// Background of a table row by its index: even rows (255, 255, 222), odd
// rows (255, 255, 191).
void ColourRow(QTableWidget* table, int row);

// Writes read-only cells into an existing row, colours it and resizes the
// table to its contents.
void WriteTableRow(QTableWidget* table, int row, const QStringList& texts);

// The number that ends the name ("Помещение 3" gives 3); 0 when the last
// word is not a whole number. New items are named with the largest such
// number of their list plus one.
int TrailingNumber(const QString& name);

} // namespace QuorelSurfaceLoops
