#pragma once

#include <QDoubleSpinBox>

namespace QuorelWaterExpenceSP
{

// A real spin box that takes a decimal comma as well as a decimal point,
// whatever the locale.
class CDecimalSpinBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& text, int& pos) const override
    {
        QString local = localDecimals(text);
        return QDoubleSpinBox::validate(local, pos);
    }

    double valueFromText(const QString& text) const override
    {
        return QDoubleSpinBox::valueFromText(localDecimals(text));
    }

private:
    QString localDecimals(QString text) const
    {
        const QChar point = locale().decimalPoint();
        text.replace(QLatin1Char(','), point);
        text.replace(QLatin1Char('.'), point);
        return text;
    }
};

} // namespace QuorelWaterExpenceSP
