#include "SP_Ranges.h"

#include "FieldSpinBox.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

#include <algorithm>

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

namespace
{
// Set on a number box once the user typed into it.
const char* const TypedProperty = "quorelTypedInto";
} // namespace

void PrepareNumberBoxes(QWidget* dialog, const QString& title)
{
    if (!dialog)
        return;
    for (QAbstractSpinBox* box : dialog->findChildren<QAbstractSpinBox*>())
    {
        if (auto* count = dynamic_cast<QuorelModuleSkeleton::CTypedCountBox*>(box))
            count->SayRefusals(title);
        else if (auto* real = dynamic_cast<QuorelModuleSkeleton::CTypedRealBox*>(box))
            real->SayRefusals(title);
        box->setLocale(QLocale::c());
        // Typed into: what the box then holds is the user's.
        if (QLineEdit* edit = box->findChild<QLineEdit*>())
            QObject::connect(edit, &QLineEdit::textEdited, box, [box] { box->setProperty(TypedProperty, true); });
    }
}

double HeldValue(const QDoubleSpinBox* box, double stored)
{
    if (!box)
        return stored;
    // The value as the box shows it, as the box rounds and bounds it.
    const double shown = std::min(box->maximum(),
                                  std::max(box->minimum(), QString::number(stored, 'f', box->decimals()).toDouble()));
    const bool inRange = stored >= box->minimum() && stored <= box->maximum();
    const bool typed = box->property(TypedProperty).toBool();
    return inRange && !typed && box->value() == shown ? stored : box->value();
}

} // namespace QuorelWaterExpenceSP
