/*
 * Keeps the number range of a line edit on the widget itself, as three dynamic properties, so that
 * code holding only the edit can read back the range another caller bound, and the range goes when
 * the widget goes.
 */
#include "FieldRange.h"

#include "UserNumber.h"

#include <QLineEdit>
#include <QLocale>
#include <QVariant>

namespace QuorelModuleSkeleton
{

namespace
{
const char* const MinimumProperty = "quorelRangeMinimum";
const char* const MaximumProperty = "quorelRangeMaximum";
const char* const WholeProperty = "quorelRangeWhole";
} // namespace

void SetFieldRange(QLineEdit* edit, QuorelAuxiliary::CValueRange range)
{
    if (!edit)
        return;
    edit->setProperty(MinimumProperty, range.minimum);
    edit->setProperty(MaximumProperty, range.maximum);
    edit->setProperty(WholeProperty, range.whole);
}

QuorelAuxiliary::CValueRange GetFieldRange(const QLineEdit* edit, bool* bound)
{
    const QVariant minimum = edit ? edit->property(MinimumProperty) : QVariant();
    const QVariant maximum = edit ? edit->property(MaximumProperty) : QVariant();
    // Both bounds must be present. A null edit, or one never bound, sets *bound to false and reads
    // as AnyValue, so callers that must tell "unbound" from "any number" have to pass bound.
    const bool known = minimum.isValid() && maximum.isValid();
    if (bound)
        *bound = known;
    if (!known)
        return QuorelAuxiliary::AnyValue;
    return QuorelAuxiliary::CValueRange{minimum.toDouble(), maximum.toDouble(),
                                        edit->property(WholeProperty).toBool()};
}

bool IsWholeQuantity(QuorelAuxiliary::CValueRange range)
{
    return range.whole;
}

QString RangeBoundText(double bound)
{
    return QuorelAuxiliary::RangeBoundText(bound);
}

} // namespace QuorelModuleSkeleton
