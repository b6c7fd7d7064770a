#include "SP_Ranges.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace QuorelWaterExpenceSP
{

namespace
{
// A bound as the tool tip shows it: plain digits, decimal comma.
QString BoundText(double bound)
{
    QString text = QString::number(bound, 'f', 6);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString RangeToolTip(QuorelAuxiliary::CValueRange range)
{
    return QStringLiteral("Допустимые значения: от %1 до %2").arg(BoundText(range.minimum), BoundText(range.maximum));
}
} // namespace

void SetSpinRange(QDoubleSpinBox* box, QuorelAuxiliary::CValueRange range)
{
    if (!box)
        return;
    box->setRange(range.minimum, range.maximum);
    box->setToolTip(RangeToolTip(range));
}

void SetSpinRange(QSpinBox* box, QuorelAuxiliary::CValueRange range)
{
    if (!box)
        return;
    box->setRange(static_cast<int>(range.minimum), static_cast<int>(range.maximum));
    box->setToolTip(RangeToolTip(range));
}

QuorelAuxiliary::CValueRange SpinRange(const QDoubleSpinBox* box)
{
    return box ? QuorelAuxiliary::CValueRange{box->minimum(), box->maximum()} : QuorelAuxiliary::AnyValue;
}

QuorelAuxiliary::CValueRange SpinRange(const QSpinBox* box)
{
    return box ? QuorelAuxiliary::CValueRange{double(box->minimum()), double(box->maximum())}
               : QuorelAuxiliary::AnyValue;
}

} // namespace QuorelWaterExpenceSP
