#pragma once

#include "QuorelExport.h"

#include <QString>

namespace QuorelAuxiliary
{

// Numbers typed by the user, in any field of any dialog or page: a decimal
// point or a decimal comma, surrounding blanks ignored, no group separators,
// nothing that is not a finite number. On failure the value is left as it
// was and the result is false, so the caller can say so instead of reading 0.
QUOREL_COMMON_EXPORT bool ReadUserDouble(const QString& text, double& value);
QUOREL_COMMON_EXPORT bool ReadUserInt(const QString& text, int& value);

// The zero test the calculations guard their divisions and choices with:
// true when x rounds to 0 at five decimals (|x| < 0.000005), whatever its
// sign; no infinity and no NaN is zero.
QUOREL_COMMON_EXPORT bool RoundsToZero(double x);

// Numbers as pages, dialogs, tables and reports show them (a decimal point,
// no exponent, nothing for a value that is not finite).
//
// The decimals a value has, between fewest and most: the fewest decimals
// whose rounding gives the value back (the noise of a binary fraction
// aside), most when none does.
QUOREL_COMMON_EXPORT int ShownDecimals(double value, int fewest, int most);
// A number in a field or column of a fixed number of decimals: with those
// decimals; a value below 1 with more where it has them, up to four
// significant digits (0.077 not as 0.08, 0.1335 not as 0.13, 0.005 not as
// 0.01; 0.69799 as 0.698); 123.456 stays 123.46 with two decimals.
QUOREL_COMMON_EXPORT QString ShownNumber(double value, int decimals);
// The decimals ShownNumber shows the value with (for a report cell that
// formats the number itself).
QUOREL_COMMON_EXPORT int ShownNumberDecimals(double value, int decimals);
// A value with the digits it has and no more: the decimals it has up to
// most, a value below 1 with up to four significant digits, and no tail of
// zeros (7.5, not 7.50000; 12, not 12.000; 3.91967 with two decimals as
// 3.92, 3.99999 as 4; 0.01083, not 0.011). For what the user gave and
// for results shown without a fixed number of decimals.
QUOREL_COMMON_EXPORT int ShownValueDecimals(double value, int most);
// The value so shown (decimal point; empty for a value that is no finite
// number).
QUOREL_COMMON_EXPORT QString ShownValue(double value, int most);

// The decimals of a number's text as a page shows it, in fixed notation: the
// digits after its decimal point, 0 for a whole number; -1 for a text that
// is no such number (empty, an exponent, a word). A report cell written with
// these decimals prints the page's text.
QUOREL_COMMON_EXPORT int ShownTextDecimals(const QString& text);

} // namespace QuorelAuxiliary
