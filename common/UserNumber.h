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

// Both of the above with a fallback for callers that have already said what
// was wrong (or need no message): the number, or fallback when the text is
// not one.
QUOREL_COMMON_EXPORT double UserDoubleOr(const QString& text, double fallback);
QUOREL_COMMON_EXPORT int UserIntOr(const QString& text, int fallback);

// The zero test the calculations guard their divisions and choices with:
// true when x rounds to 0 at five decimals (|x| < 0.000005), whatever its
// sign; no infinity and no NaN is zero.
QUOREL_COMMON_EXPORT bool RoundsToZero(double x);

} // namespace QuorelAuxiliary
