#pragma once

#include "QuorelExport.h"

#include "TypedNumber.h"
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
QUOREL_COMMON_EXPORT void SetFieldRange(QLineEdit* edit, QuorelAuxiliary::CValueRange range);
// The range bound to the field; *bound false (and AnyValue) when none is.
QUOREL_COMMON_EXPORT QuorelAuxiliary::CValueRange GetFieldRange(const QLineEdit* edit, bool* bound = nullptr);

// Typed numbers are read and refused as common/TypedNumber.h reads them.
using FieldNumber = QuorelAuxiliary::FieldNumber;
using QuorelAuxiliary::ReadIntInRange;
using QuorelAuxiliary::ReadNumberInRange;

// Whether a quantity takes only whole numbers (CValueRange::whole, as the
// shared count range QuorelAuxiliary::CountRange of pieces).
QUOREL_COMMON_EXPORT bool IsWholeQuantity(QuorelAuxiliary::CValueRange range);

// The user's message for a refused text: not a number, not a whole number,
// or out of the range (the range is named).
using QuorelAuxiliary::FieldNumberMessage;
// A bound of a range as the messages show it: plain digits, decimal comma.
QUOREL_COMMON_EXPORT QString RangeBoundText(double bound);

} // namespace QuorelModuleSkeleton
