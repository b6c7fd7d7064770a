#pragma once

#include "UserNumber.h"

#include <QDoubleSpinBox>
#include <QRegularExpression>

namespace QuorelPipeThroughput
{

// A number field of the page: takes a decimal comma as well as a decimal
// point and reads the typed text as every number field of the suite reads
// it. Its locale is the C locale, so it shows a decimal point. A number
// beyond the field's range may be typed in full; leaving the field refuses
// it (the value in force is shown again) and keeps the refused text for the
// page to name in its message.
class CNumberSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& text, int& pos) const override
    {
        QString withPoint = text;
        withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        const QValidator::State state = QDoubleSpinBox::validate(withPoint, pos);
        if (state != QValidator::Invalid)
            return state;
        static const QRegularExpression numberBeingTyped(
            QStringLiteral("^\\s*[+-]?\\d*(\\.\\d*)?([eE][+-]?\\d*)?\\s*$"));
        double typed = 0.0;
        const bool inRange = QuorelAuxiliary::ReadUserDouble(withPoint, typed) && typed >= minimum()
            && typed <= maximum();
        return numberBeingTyped.match(withPoint).hasMatch() && !inRange ? QValidator::Intermediate
                                                                         : QValidator::Invalid;
    }

    // A number out of the range is refused and the value in force shown
    // again; so is a field left empty or holding no number (never 0).
    void fixup(QString& text) const override
    {
        double typed = 0.0;
        if (QuorelAuxiliary::ReadUserDouble(text, typed) && !(typed >= minimum() && typed <= maximum()))
            m_refusedText = text.trimmed();
        text = textFromValue(value());
    }

    // The text last refused as out of the range, once; empty when none was.
    QString TakeRefusedText()
    {
        QString refused;
        refused.swap(m_refusedText);
        return refused;
    }

    double valueFromText(const QString& text) const override
    {
        double typed = value();
        QuorelAuxiliary::ReadUserDouble(text, typed);
        return typed;
    }

private:
    mutable QString m_refusedText;
};

} // namespace QuorelPipeThroughput
