/*
 * Binds number boxes to the ranges of their quantities and prepares a dialog's boxes for input.
 * SetSpinRange sets the bounds and a tool tip naming them, and SpinRange reads the bounds back.
 * PrepareNumberBoxes walks the boxes of a dialog and takes each typed box's name from the label
 * beside it through FieldCaption, so it has to run after the boxes are laid out in their grid.
 */
#include "SP_Ranges.h"

#include "FieldSpinBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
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
    // Zeros go only while a point is left, so "100000.000000" ends as "100000" and keeps its own
    // zeros, and "0.100000" ends as "0.1".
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
    // The casts cut off any fraction, so the range should have whole bounds that fit an int.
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

QString FieldCaption(const QWidget* box)
{
    const QWidget* parent = box ? box->parentWidget() : nullptr;
    const auto* grid = parent ? qobject_cast<const QGridLayout*>(parent->layout()) : nullptr;
    // Only direct items of the parent's own grid are found; a box in a nested layout gives -1 and
    // so an empty caption.
    const int index = grid ? grid->indexOf(const_cast<QWidget*>(box)) : -1;
    if (index < 0)
        return QString();
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // A box in the first column has no left neighbour. For a box at row 2, column 1 the label is
    // sought at row 2, column 0.
    QLayoutItem* item = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
    if (!label)
        return QString();
    QString caption = label->text().simplified();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

void PrepareNumberBoxes(QWidget* dialog, const QString& title)
{
    if (!dialog)
        return;
    // The search is recursive, so boxes inside group boxes or tabs are reached too. Boxes of
    // neither typed class get just the locale.
    for (QAbstractSpinBox* box : dialog->findChildren<QAbstractSpinBox*>())
    {
        if (auto* count = dynamic_cast<QuorelModuleSkeleton::CTypedCountBox*>(box))
            count->SayRefusals(title, FieldCaption(box));
        else if (auto* real = dynamic_cast<QuorelModuleSkeleton::CTypedRealBox*>(box))
            real->SayRefusals(title, FieldCaption(box));
        // The C locale shows a decimal point; a CDecimalSpinBox then converts a typed comma to
        // that point.
        box->setLocale(QLocale::c());
    }
}

} // namespace QuorelWaterExpenceSP
