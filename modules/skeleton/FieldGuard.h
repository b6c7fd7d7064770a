#pragma once

#include "XmlValue.h"

#include <QString>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace QuorelModuleSkeleton
{

// A number field refused where it is typed. The field is bound to the range
// with which the module's reader reads the value back (SetFieldRange); when
// an edit of the field is finished with a text that is no number or lies
// outside the range, the field shows its text in force again and a warning
// titled `title` names the text typed and the range. The text in force is
// the field's text when it took the focus, or when RememberFieldTexts last
// ran for a field set without the user. notANumber (with %1 for the text)
// is the module's own message for a text that is no number; empty gives the
// skeleton's. With emptyAllowed an empty field passes (OK says what is
// missing, or empty counts as 0).
void GuardNumberField(QLineEdit* edit, QuorelAuxiliary::CValueRange range, const QString& title,
                      const QString& notANumber = QString(), bool emptyAllowed = false);

// Every guarded field and guarded table cell under parent takes what it
// shows now as its text in force (after the dialog filled its fields and
// tables with their signals blocked).
void RememberFieldTexts(QWidget* parent);

// The message a text of a guarded field or column gets: empty when the text
// is a number within the range.
QString GuardedFieldMessage(const QLineEdit* edit, const QString& text);

// The number of a guarded field as OK or a calculation read it: false after
// the field's warning (the text stays as typed and the field takes the
// focus) when it is no number or outside the range. An empty field allowed
// empty reads 0.
bool CheckGuardedField(QLineEdit* edit, double& value);

// The same for the number cells of a table: every cell of the column is
// bound to the range; a cell edited to a text that is no number or outside
// the range shows its text in force again, and the warning names the range.
void GuardNumberColumn(QTableWidget* table, int column, QuorelAuxiliary::CValueRange range, const QString& title,
                       const QString& notANumber = QString());
QuorelAuxiliary::CValueRange GetColumnRange(const QTableWidget* table, int column, bool* bound = nullptr);
// The message the text of a cell of a guarded column gets (empty: accepted).
QString GuardedCellMessage(const QTableWidget* table, int column, const QString& text);

} // namespace QuorelModuleSkeleton
