#pragma once

#include "QuorelExport.h"

#include "XmlValue.h"

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace QuorelInterfaces
{
class CMessageTable;
}

namespace QuorelModuleSkeleton
{

// Why a guarded text is refused.
enum class FieldRefusal
{
    NotGiven,   // empty, where the field must hold a number
    NotNumber,  // no finite number
    OutOfRange, // a number outside the field's range
    NotWhole,   // a fraction where the field takes whole numbers only
};

// The module's own message for a refused text (as typed; the field's range);
// an empty result gives the skeleton's message ("Значение \"%1\" не является
// числом!", "Значение %1 вне допустимых пределов: от %2 до %3.", "Значение
// \"%1\" не является целым числом!").
using TFieldMessage = std::function<QString(FieldRefusal refusal, const QString& text,
                                            QuorelAuxiliary::CValueRange range)>;

// How a number field is guarded.
struct CFieldGuard
{
    QString title;      // the warning's title (the module's)
    QString notANumber; // the module's message for a text that is no number (%1 the text)
    // The field's name (its caption): a refusal names it first, «name»: and
    // the message on the next line, as the number boxes do.
    QString field;
    TFieldMessage message;
    // An empty field passes and reads 0 (OK says what is missing, or empty
    // counts as 0).
    bool emptyAllowed = false;
    // A finished edit is not refused: the field keeps the text as typed,
    // shown in red while it is refused, and OK refuses it
    // (CheckGuardedFields).
    bool checkOnOk = false;
    // Only a whole number is taken: 2.5 is refused (NotWhole), 2.00 is 2. A
    // field bound to a range of whole numbers (CValueRange::whole, as the
    // shared count range) takes whole numbers without being told.
    bool wholeNumber = false;
    // No longer used: every refusal of a typed number, where it is typed
    // and at OK alike, is a warning box. Kept so that code setting it
    // still compiles.
    bool critical = false;
    // The text a refused field shows again; none: the text it had when it
    // took the focus.
    std::function<QString()> inForce;
    // For a table column: the text a refused cell of the row shows again
    // (the value the module holds); none: the cell's text when the table was
    // remembered or when it last took a number.
    std::function<QString(int row)> cellInForce;
    // Runs after a finished edit the field took (not with checkOnOk).
    std::function<void()> taken;
    // The module's own refusal of a number its range takes (a temperature
    // difference the loops would see as none): the message (given the
    // number and the text as typed), empty when the number is taken.
    std::function<QString(double value, const QString& text)> refuse;
    // A field whose own rule reads its texts (a value that is not a plain
    // number of one range, or a code typed as its text): the whole message
    // a text gets, empty when the text is taken. It replaces the number
    // read and every message above; the field is guarded as any other
    // (refused where the edit ends, its text in force shown again), but it
    // gives no number to the reads below.
    std::function<QString(const QString& text)> textRule;
};

// The name of a field as its label shows it (without the colon), for
// CFieldGuard::field.
QUOREL_COMMON_EXPORT QString FieldCaption(const QLabel* label);

// A number field that may stay empty until it is used (a tool's input, a
// picker's value checked at its OK): guarded under the window's title,
// naming the field by its caption, and as wide as the values of its range
// with the decimals it shows.
QUOREL_COMMON_EXPORT void GuardOptionalField(QLineEdit* edit, const QLabel* caption, QuorelAuxiliary::CValueRange range,
                                             const QString& title, int decimals = 2);

// A guard with the module's texts: the title of its message table and its
// message notANumber (with %1 for the text) for a text that is no number.
QUOREL_COMMON_EXPORT CFieldGuard ModuleFieldTexts(const QuorelInterfaces::CMessageTable& messages, int notANumber);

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
QUOREL_COMMON_EXPORT void GuardNumberField(QLineEdit* edit, QuorelAuxiliary::CValueRange range, const QString& title,
                      const QString& notANumber = QString(), bool emptyAllowed = false);
QUOREL_COMMON_EXPORT void GuardNumberField(QLineEdit* edit, QuorelAuxiliary::CValueRange range, const CFieldGuard& guard);

// The field is no longer guarded (it becomes the view of a field value).
QUOREL_COMMON_EXPORT void ReleaseFieldGuard(QLineEdit* edit);

// Every guarded field and guarded table cell of parent (itself a field or
// a table, or the widgets under it) takes what it shows now as its text in
// force (after the dialog filled its fields and
// tables with their signals blocked); a field checked at OK shows in red
// whether what it shows is refused.
QUOREL_COMMON_EXPORT void RememberFieldTexts(QWidget* parent);

// The message a text of a guarded field or column gets: empty when the text
// is a number within the range.
QUOREL_COMMON_EXPORT QString GuardedFieldMessage(const QLineEdit* edit, const QString& text);

// The number of a guarded field as OK or a calculation read it: false after
// the field's warning (the text stays as typed and the field takes the
// focus) when it is no number or outside the range. An empty field allowed
// empty reads 0.
QUOREL_COMMON_EXPORT bool CheckGuardedField(QLineEdit* edit, double& value);
// The same for a value OK or a calculation needs: a field left empty is
// refused (NotGiven) even where typing may empty it.
QUOREL_COMMON_EXPORT bool CheckGivenField(QLineEdit* edit, double& value);
// OK's check of several fields: false after the warning of the first
// enabled guarded field whose text is refused (it takes the focus, its text
// selected).
QUOREL_COMMON_EXPORT bool CheckGuardedFields(const std::vector<QLineEdit*>& edits);

// The number a field shows now, without a word: true and value set when the
// text is a number within the field's range (an empty field allowed empty
// reads 0); otherwise value is left alone. For fields on their way to a
// number (a text changed, a calculation shown while typing).
QUOREL_COMMON_EXPORT bool GuardedFieldValue(const QLineEdit* edit, double& value);
// The field's number, or fallback while it holds none.
QUOREL_COMMON_EXPORT double GuardedFieldValueOr(const QLineEdit* edit, double fallback);
// The field's text as a whole count within its range (a fraction cut
// toward zero); value is left alone otherwise.
QUOREL_COMMON_EXPORT bool GuardedFieldCount(const QLineEdit* edit, int& value);

// A number the user gave elsewhere (a dialog's box, a cell) read by the
// field rules without a field: the message the text gets (empty: accepted),
// and the number.
QUOREL_COMMON_EXPORT QString RefusedNumberMessage(const CFieldGuard& guard, const QString& text, QuorelAuxiliary::CValueRange range);
// The same read: false after the warning (titled guard.title, over parent).
QUOREL_COMMON_EXPORT bool ReadGuardedNumber(QWidget* parent, const CFieldGuard& guard, const QString& text,
                       QuorelAuxiliary::CValueRange range, double& value);
// The same for the text of a field within the range it is bound to.
QUOREL_COMMON_EXPORT bool ReadGuardedNumber(QWidget* parent, const CFieldGuard& guard, const QLineEdit* edit, double& value);

// The same for the number cells of a table: every cell of the column is
// bound to the range; a cell edited to a text that is no number or outside
// the range shows its text in force again (the text it had when the table
// was remembered, RememberFieldTexts, or when it last took a number), and
// the warning names the range. The guard's title, texts, emptyAllowed and
// wholeNumber apply as to a field; with checkOnOk a refused cell keeps its
// text, shown in red, and OK refuses it (CheckGuardedColumns).
QUOREL_COMMON_EXPORT void GuardNumberColumn(QTableWidget* table, int column, QuorelAuxiliary::CValueRange range, const QString& title,
                       const QString& notANumber = QString());
QUOREL_COMMON_EXPORT void GuardNumberColumn(QTableWidget* table, int column, QuorelAuxiliary::CValueRange range,
                       const CFieldGuard& guard);
QUOREL_COMMON_EXPORT QuorelAuxiliary::CValueRange GetColumnRange(const QTableWidget* table, int column, bool* bound = nullptr);
// The message the text of a cell of a guarded column gets (empty: accepted).
QUOREL_COMMON_EXPORT QString GuardedCellMessage(const QTableWidget* table, int column, const QString& text);
// The number a cell shows now, without a word: true and value set when the
// text is a number its column takes (an unguarded column: any finite
// number); value is left alone otherwise (also for a missing cell).
QUOREL_COMMON_EXPORT bool GuardedCellValue(const QTableWidget* table, int row, int column, double& value);
// OK's check of a table: false after the warning for the first cell of a
// guarded column whose text is refused (it becomes the current cell).
QUOREL_COMMON_EXPORT bool CheckGuardedColumns(QTableWidget* table);

} // namespace QuorelModuleSkeleton
