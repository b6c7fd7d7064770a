#pragma once

#include "UserNumber.h"

#include <QDoubleSpinBox>

namespace QuorelPipeThroughput
{

// A number field of the page: takes a decimal comma as well as a decimal
// point and reads the typed text as every number field of the suite reads
// it. Its locale is the C locale, so it shows a decimal point.
class CNumberSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& text, int& pos) const override
    {
        QString withPoint = text;
        withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(withPoint, pos);
    }

    // A number out of the range becomes the nearest bound; a field left
    // empty, or holding no number, shows its value again (never 0).
    void fixup(QString& text) const override
    {
        double typed = 0.0;
        if (QuorelAuxiliary::ReadUserDouble(text, typed))
            text = textFromValue(qBound(minimum(), typed, maximum()));
        else
            text = textFromValue(value());
    }

    double valueFromText(const QString& text) const override
    {
        double typed = value();
        QuorelAuxiliary::ReadUserDouble(text, typed);
        return typed;
    }
};

} // namespace QuorelPipeThroughput
