#pragma once

#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "XmlValue.h"

#include <QSharedPointer>
#include <QString>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace QuorelMaterialDatabase
{
class CMaterialDatabase;
}

namespace QuorelHeatLoss
{

// Read-only result field in the colours of the pages' result fields.
void SetResultLook(QLineEdit* edit);
// Element tables: whole single rows, no editing, hidden number column,
// stretched last column.
void PrepareElementTable(QTableWidget* table);
// Places the dialog, keeping its size, in the middle of the available area
// of the screen that shows the reference widget (or of the primary screen).
void CentreOnScreen(QWidget* dialog, const QWidget* reference);
// Results are shown with two decimals.
QString FormatValue(double value);

// A number typed into a field, with a decimal comma or point, within the
// range the field is bound to (QuorelModuleSkeleton::SetFieldRange; the
// project reader's range for the value). An empty field is 0. Text that is
// not a number, or a number outside the range, leaves the value as it was,
// marks the field and gives false; the dialog's OK names the field
// (CheckNumberFields).
bool ReadFieldNumber(QLineEdit* edit, const QString& text, double& value);
// Unmarks a field the dialog has just written a number into.
void ClearFieldMark(QLineEdit* edit);
// The same for a whole count; a fraction is cut toward zero.
bool ReadFieldCount(QLineEdit* edit, const QString& text, int& value);
// False, after message kMessageNotNumber for the first field whose text is not
// a number, or the message naming the range for the first one whose number is
// outside its range (the field gets the focus), when one of the fields holds
// such a text.
bool CheckNumberFields(QWidget* parent, CMessage& messages, std::initializer_list<QLineEdit*> fields);
// The message for a typed text refused within a range: message
// kMessageNotNumber for a text that is no finite number, the range named for
// a number outside it; empty for a number within the range.
QString RefusedNumberText(CMessage& messages, const QString& text, QuorelAuxiliary::CValueRange range);
// The number of a typed text within a range (decimal comma or point); value
// is left alone unless the result is true.
bool NumberInRange(const QString& text, QuorelAuxiliary::CValueRange range, double& value);

void ShowInformation(QWidget* parent, CMessage& messages, int number);
void ShowCritical(QWidget* parent, CMessage& messages, int number, const QString& argument);
// A question with Yes and No and no default button; true for Yes.
bool AskQuestion(QWidget* parent, CMessage& messages, int number);

// The openings of a wall or a ceiling as its dialog edits them in its table
// (column 0 the hidden number, column 1 the type). `run` runs the opening
// dialog for a proposal and gives the accepted opening; `tooLarge` is the
// message for openings that would exceed the element's gross area (44 wall,
// 45 ceiling). Add, Modify and Delete return true when the set changed.
using TOpeningDialogRun = std::function<bool(const CEmbrasureData& proposal, CEmbrasureData& accepted)>;
void FillOpeningTable(QTableWidget* table, const TEmbrasureSet& openings);
bool AddOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings,
                double grossArea, const CEmbrasureData& defaultOpening, int tooLarge, const TOpeningDialogRun& run);
bool ModifyOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings,
                   double grossArea, int tooLarge, const TOpeningDialogRun& run);
bool DeleteOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings);

// The layers of a construction, one line each (material, thickness in cm,
// conductivity), in a modal window.
void ShowLayerList(const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& materials,
                   const QuorelMaterialDatabase::TLayerSet& layers, QWidget* parent);

} // namespace QuorelHeatLoss
