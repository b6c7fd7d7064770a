#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace QuorelHydraulic
{

// The decimals a value has, between fewest and most: a number is shown with
// its digits (0.8926 not as 0.9, 0.0125 not as 0.013), cut only past most.
int DecimalsOf(double value, int fewest, int most);

// A value box that the user cannot type in (grey) or can (white).
void SetBoxEditable(QLineEdit* box, bool editable);
// Puts the texts into a new table row's cells, coloured by the row index.
// Writes the texts of one row; with fit, the table's columns and rows then
// fit their contents (a table filled row by row fits once at the end:
// fitting after every row made filling it grow with the square of the rows).
void FillTableRow(QTableWidget* table, int row, const QStringList& texts, bool fit = true);
void FitTableToContents(QTableWidget* table);
// Widens every shown column whose header text is wider than the column, in
// the header's font as it is now (a column fitted to narrower rows, or
// before the window took its font, keeps the header whole).
void FitColumnsToHeader(QTableWidget* table);
// Removes every row.
void ClearTableRows(QTableWidget* table);
// Selects the item of that exact text, or item 0.
void SelectComboText(QComboBox* combo, const QString& text);
// Centres a dialog on the available area of the screen that shows the widget.
void CentreOnScreen(QWidget* dialog, QWidget* reference);

} // namespace QuorelHydraulic
