#include "FieldRange.h"

#include "UserNumber.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QVariant>

#include <cmath>

namespace QuorelModuleSkeleton
{

namespace
{
const char* const MinimumProperty = "quorelRangeMinimum";
const char* const MaximumProperty = "quorelRangeMaximum";
const char* const WholeProperty = "quorelRangeWhole";

QString Translate(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

bool InRange(double value, QuorelAuxiliary::CValueRange range)
{
    return value >= range.minimum && value <= range.maximum;
}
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
    const bool known = minimum.isValid() && maximum.isValid();
    if (bound)
        *bound = known;
    if (!known)
        return QuorelAuxiliary::AnyValue;
    return QuorelAuxiliary::CValueRange{minimum.toDouble(), maximum.toDouble(),
                                        edit->property(WholeProperty).toBool()};
}

FieldNumber ReadNumberInRange(const QString& text, QuorelAuxiliary::CValueRange range, double& value)
{
    double read = 0.0;
    if (!QuorelAuxiliary::ReadUserDouble(text, read))
        return FieldNumber::NotNumber;
    if (!InRange(read, range))
        return FieldNumber::OutOfRange;
    value = read;
    return FieldNumber::Ok;
}

FieldNumber ReadIntInRange(const QString& text, QuorelAuxiliary::CValueRange range, int& value)
{
    double read = 0.0;
    const FieldNumber status = ReadNumberInRange(text, range, read);
    if (status == FieldNumber::NotNumber)
        return status;
    if (read != std::trunc(read))
        return FieldNumber::NotWhole;
    if (status != FieldNumber::Ok)
        return status;
    // Only a whole number an int holds is a count.
    if (std::fabs(read) > 2147483647.0)
        return FieldNumber::OutOfRange;
    value = static_cast<int>(read);
    return FieldNumber::Ok;
}

bool IsWholeQuantity(QuorelAuxiliary::CValueRange range)
{
    return range.whole;
}

QString RangeBoundText(double bound)
{
    return QuorelAuxiliary::RangeBoundText(bound);
}

QString FieldNumberMessage(FieldNumber status, const QString& text, QuorelAuxiliary::CValueRange range)
{
    switch (status)
    {
    case FieldNumber::Ok:
        return QString();
    case FieldNumber::NotNumber:
        return Translate("Значение \"%1\" не является числом!").arg(text.trimmed());
    case FieldNumber::NotWhole:
        return Translate("Значение \"%1\" не является целым числом!").arg(text.trimmed());
    case FieldNumber::OutOfRange:
        break;
    }
    return Translate("Значение %1 вне допустимых пределов: от %2 до %3.")
        .arg(text.trimmed(), RangeBoundText(range.minimum), RangeBoundText(range.maximum));
}

} // namespace QuorelModuleSkeleton
