#pragma once

#include <QString>

#include <functional>
#include <vector>

class QDialog;
class QLineEdit;

namespace QuorelModuleSkeleton
{
class CFieldTable;
class CFieldValues;
} // namespace QuorelModuleSkeleton

namespace Quorel
{

// The outcome of a small calculator: nothing to show (a field is empty),
// a value, or a message that says what is wrong with the input.
struct CCalcResult
{
    enum State
    {
        Empty,
        Value,
        Error
    };

    State state = Empty;
    double value = 0.0;
    QString message;

    // The result with the digits it has: two decimals, a value below 1 with
    // up to four significant digits (0.05053, not 0.05), or nothing.
    QString ShownText() const;

    static CCalcResult MakeEmpty();
    static CCalcResult MakeValue(double value);
    static CCalcResult MakeError(const QString& message);
};

// Dew point of moist air (Magnus formula, a = 17.27, b = 237.7 °C) from the
// air temperature (°C) and the relative humidity (%), both as typed.
class CDewPoint
{
public:
    static CCalcResult Calculate(const QString& temperature, const QString& humidity);
    // The same from numbers (a field's value).
    static CCalcResult Calculate(double temperature, double humidity);
};

// Flow coefficient Kv (m³/h) and local resistance coefficient ζ of a fitting
// with the inner diameter d (mm): ζ = 0.001597·d⁴/Kv², Kv = 0.04·d²/√ζ.
class CKvConversion
{
public:
    static CCalcResult ZetaFromKv(const QString& diameter, const QString& kv);
    static CCalcResult KvFromZeta(const QString& diameter, const QString& zeta);
    // The same from numbers (a field's value): no result without a
    // diameter or for a value of 0.
    static CCalcResult ZetaFromKv(double diameter, double kv);
    static CCalcResult KvFromZeta(double diameter, double zeta);
};

// The number an input of a tool (a view of a field value) stands for: while
// the user types into it (edit is typing) and its field would take the text,
// the number typed, so that results follow the text as it is typed;
// otherwise the value in force. False when it stands for no number (left
// empty). changed: the number is a typed one other than the value in force.
bool ToolInputNumber(const QLineEdit* edit, const QLineEdit* typing, double* number, bool* changed = nullptr);

// Makes the fields of a tool (edits, in the order of its field table) the
// views of values of its own (added to values, titled as the tool): a
// refused text is said naming the field when its edit ends. show runs with
// the field being typed in as its text changes, and with none once an edit
// has ended (committed, refused or left alone), after committed (if any)
// has been told of the field whose value was committed.
void BindToolFields(QDialog* tool, QuorelModuleSkeleton::CFieldValues& values,
                    const QuorelModuleSkeleton::CFieldTable& fields, const std::vector<QLineEdit*>& edits,
                    const std::function<void(const QLineEdit* typing)>& show,
                    const std::function<void(QLineEdit* edit)>& committed = nullptr);

// Called first in a tool's destructor: the window hiding as it goes takes
// the focus from its field, and the edit that ends then must reach neither
// the value nor the tool, whose own part is already gone.
void ReleaseToolFields(const std::vector<QLineEdit*>& edits);

} // namespace Quorel
