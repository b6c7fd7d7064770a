#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QTableWidget;

namespace QuorelSurfaceLoops
{

// A number as the pages and reports show it: with the digits it has up to
// the decimals given, a value below 1 with the significant digits it has
// (up to four: a flow of 0.06863 kg/s is not "0.069"), no tail of zeros
// (a pipe of 16 mm is "16"); the empty text for a value that is not finite
// (QuorelAuxiliary::ShownValue).
QString Number(double value, int decimals = 2);
// The decimals Number shows a value with, for a report cell that formats
// the number itself.
int NumberDecimals(double value, int decimals = 2);

// A number of the loop and collector tables of a loops page, as the
// hydraulic report and the loop dialog print it too: a calculated value as
// results are shown (QuorelModuleSkeleton::ResultText: up to three
// decimals, no tail of zeros: 20, 33.33, 1047.856), whether the table was
// filled by the loop dialog or from the project.
QString LoopTableText(double value);

// The decimals a value is shown with so that it keeps the digits it has:
// at least `least`, more where the value has more (0.005 with 3, not
// "0.01"), at most `most`.
int DecimalsFor(double value, int least = 2, int most = 6);

// A number with the digits it has (DecimalsFor); the empty text for a value
// that is not finite.
QString NumberWithItsDigits(double value, int least = 2, int most = 6);

// Background of a table row by its index: even rows (255, 255, 222), odd
// rows (255, 255, 191).
void ColourRow(QTableWidget* table, int row);

// Writes read-only cells into an existing row, colours it, fits the row's
// height to its texts and widens the columns its texts need (the other rows
// are not measured again).
void WriteTableRow(QTableWidget* table, int row, const QStringList& texts);

// Fills the table with these rows at once (the rows it held are dropped):
// read-only coloured cells, an empty list giving an empty row. The columns
// are widened to their contents once (never narrowed: a table filled again
// keeps its columns in place) and every row gets the height of one line of
// the table's text, so the cost grows with the rows alone.
void FillTable(QTableWidget* table, const QList<QStringList>& rows);

// Puts each column header of the table that holds a space on two lines,
// broken at the space nearest its middle, so a table of many columns shows
// them all at a dialog's opening size.
void TwoLineHeaders(QTableWidget* table);

// The list of a combo box at least as wide as its widest entry (the closed
// box keeps its width), so every entry shows whole when the list opens;
// called again whenever the entries change.
void FitComboPopup(QComboBox* combo);

// The number that ends the name ("Помещение 3" gives 3); 0 when the last
// word is not a whole number. New items are named with the largest such
// number of their list plus one.
int TrailingNumber(const QString& name);

} // namespace QuorelSurfaceLoops
