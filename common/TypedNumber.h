#pragma once

#include "QuorelExport.h"
#include "XmlValue.h"

#include <QString>

namespace QuorelAuxiliary
{

// How a text the user typed reads as a number of a quantity.
enum class FieldNumber
{
    Ok,
    NotNumber,  // empty, no number, not finite
    OutOfRange, // a number outside the field's range
    NotWhole,   // a fraction where only whole numbers are taken
};

// The number of a text within a range (decimal comma or point); value is
// left alone unless the result is Ok.
QUOREL_COMMON_EXPORT FieldNumber ReadNumberInRange(const QString& text, CValueRange range, double& value);
// The same for a whole number: a number with a fraction (2.5) is NotWhole,
// one without (2, 2.00, 2,0) is taken.
QUOREL_COMMON_EXPORT FieldNumber ReadIntInRange(const QString& text, CValueRange range, int& value);

// The user's message for a refused text: not a number, not a whole number,
// or out of the range (the range is named).
QUOREL_COMMON_EXPORT QString FieldNumberMessage(FieldNumber status, const QString& text, CValueRange range);

// The decimals a typed number carries after its separator (a decimal comma
// or point), trailing zeros aside: 2 for "1000.25", 1 for "1000,20", 0 for
// "12" and "12.00". A number in exponent form counts the decimals its value
// needs; a text that is no number counts 0.
QUOREL_COMMON_EXPORT int TypedDecimals(const QString& text);
// The message for a number typed with more decimals than its field keeps.
QUOREL_COMMON_EXPORT QString TooPreciseMessage(const QString& text, int decimals);

} // namespace QuorelAuxiliary
