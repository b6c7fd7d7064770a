#pragma once

#include "XmlValue.h"

#include <QString>

class QLineEdit;

namespace QuorelModuleSkeleton
{

// One range per quantity: a number field of a page or dialog is bound to the
// range with which the module's project reader reads the same value back
// (QuorelAuxiliary::CValueRange of common/XmlValue.h), so what the field
// accepts the reader accepts, and what the reader refuses the field refuses
// where it is typed.
void SetFieldRange(QLineEdit* edit, QuorelAuxiliary::CValueRange range);
// The range bound to the field; *bound false (and AnyValue) when none is.
QuorelAuxiliary::CValueRange GetFieldRange(const QLineEdit* edit, bool* bound = nullptr);

enum class FieldNumber
{
    Ok,
    NotNumber,  // empty, no number, not finite
    OutOfRange, // a number outside the field's range
    NotWhole,   // a fraction where only whole numbers are taken
};

// The number of a text within a range (decimal comma or point); value is
// left alone unless the result is Ok.
FieldNumber ReadNumberInRange(const QString& text, QuorelAuxiliary::CValueRange range, double& value);
// The same for a whole number: a number with a fraction (2.5) is NotWhole,
// one without (2, 2.00, 2,0) is taken.
FieldNumber ReadIntInRange(const QString& text, QuorelAuxiliary::CValueRange range, int& value);

// Whether a quantity takes only whole numbers (CValueRange::whole, as the
// shared count range QuorelAuxiliary::CountRange of pieces).
bool IsWholeQuantity(QuorelAuxiliary::CValueRange range);

// The user's message for a refused text: not a number, not a whole number,
// or out of the range (the range is named).
QString FieldNumberMessage(FieldNumber status, const QString& text, QuorelAuxiliary::CValueRange range);
// A bound of a range as the messages show it: plain digits, decimal comma.
QString RangeBoundText(double bound);

} // namespace QuorelModuleSkeleton
