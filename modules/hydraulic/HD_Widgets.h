#pragma once

#include "FieldValue.h"
#include "HD_DataTypes.h"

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

// How the module shows the numbers of a section and a branch, on its page,
// in its dialogs and in its reports alike (a report prints the text these
// give for a value): what the user gave with the digits given (up to its
// field's decimals, and beyond where it has them), what the program
// calculated as results are shown; never a tail of zeros, never binary
// noise; a value that is no finite number is an empty field.
// Inner diameter (mm), length (m): given.
QString DiameterText(double value);
QString LengthText(double value);
// The coolant temperature (°C) as the section dialog's field shows it.
QString TemperatureText(double value);
// The flows of a section: the one the user gave as given, the one that
// follows from it (or both, from the heat flow) as calculated.
QString VolumeFlowText(const CSectionData& section);
QString MassFlowText(const CSectionData& section);
// A coefficient of local resistance (of an element, of a node, a section's
// sum): the digits it has, up to four decimals, no tail of zeros (3.5, 13).
QString KmsText(double value);

// Results: velocity (m/s), pressures and pressure losses (Pa), a branch's
// sums, in read-only boxes, tables and reports alike.
using QuorelModuleSkeleton::ResultText;
inline QString SpeedText(double value) { return ResultText(value); }
inline QString PressureText(double value) { return ResultText(value); }

// A value box that the user cannot type in (grey) or can (white).
void SetBoxEditable(QLineEdit* box, bool editable);
// Puts the texts into a new table row's cells, coloured by the row index.
// Writes the texts of one row; with fit, the table's columns and rows then
// fit their contents (a table filled row by row fits once at the end:
// fitting after every row made filling it grow with the square of the rows).
void FillTableRow(QTableWidget* table, int row, const QStringList& texts, bool fit = true);
// Fitting widens a column, never narrows one (a table refilled stays put).
void FitTableToContents(QTableWidget* table);
// A dialog opened on another record: its table laid out anew for what it
// shows now, narrower columns included.
void FitTableAnew(QTableWidget* table);
// Widens every shown column whose header text is wider than the column, in
// the header's font as it is now (a column fitted to narrower rows, or
// before the window took its font, keeps the header whole).
void FitColumnsToHeader(QTableWidget* table);
// Removes every row.
void ClearTableRows(QTableWidget* table);
// Centres a dialog on the available area of the screen that shows the widget.
void CentreOnScreen(QWidget* dialog, QWidget* reference);

} // namespace QuorelHydraulic
