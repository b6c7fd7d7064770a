#pragma once

#include "FieldRange.h"
#include "UserNumber.h"

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>

#include <cmath>
#include <type_traits>

namespace QuorelModuleSkeleton
{

// A spin box that reads what is typed as every number field of the suite
// reads it: a decimal comma or a decimal point, nothing that is no finite
// number, and in a box of whole numbers (a QSpinBox, or a QDoubleSpinBox
// without decimals) no fraction. Its locale should be the C locale, so that
// it shows a decimal point.
//
// By default a keystroke that leaves the box without a number it takes is
// refused as it is typed (a letter, a second separator, a digit too many, a
// separator in a box of whole numbers). With SetBeyondRangeTyped a number
// beyond the range may be typed in full (the "1" of "150" on its way to a
// number the range takes); leaving the box then shows the value in force
// again and the refused text is kept (TakeRefusedText), or said at once in a
// warning after SayRefusals.
template <class TBase>
class CTypedNumberBox : public TBase
{
public:
    using TValue = std::conditional_t<std::is_same<TBase, QSpinBox>::value, int, double>;

    using TBase::TBase;

    void SetBeyondRangeTyped(bool typed) { m_beyondRangeTyped = typed; }

    // A refused text is said in a warning titled `title` when the edit is
    // finished, naming the text and the range.
    void SayRefusals(const QString& title)
    {
        m_beyondRangeTyped = true;
        QObject::connect(this, &QAbstractSpinBox::editingFinished, this, [this, title] {
            const QString refused = TakeRefusedText();
            if (refused.isEmpty())
                return;
            QMessageBox::warning(this->window(), title, RefusalMessage(refused), QMessageBox::Ok);
        });
    }

    // The text last refused when the edit was finished, once; empty when
    // none was.
    QString TakeRefusedText()
    {
        QString refused;
        refused.swap(m_refusedText);
        return refused;
    }

    // The message for a refused text: a fraction in a box of whole numbers,
    // or a number outside the range.
    QString RefusalMessage(const QString& text) const
    {
        double typed = 0.0;
        const bool number = QuorelAuxiliary::ReadUserDouble(text, typed);
        const FieldNumber status = !number ? FieldNumber::NotNumber
                                   : Whole() && typed != std::trunc(typed) ? FieldNumber::NotWhole
                                                                           : FieldNumber::OutOfRange;
        return FieldNumberMessage(status, text, Range());
    }

protected:
    QValidator::State validate(QString& text, int& pos) const override
    {
        // No separator in a box of whole numbers.
        if (Whole() && (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(','))))
            return QValidator::Invalid;
        // No minus sign where the range holds no negative number.
        if (!m_beyondRangeTyped && this->minimum() >= 0 && text.contains(QLatin1Char('-')))
            return QValidator::Invalid;
        // Either separator is the box's own decimal separator.
        QString own = text;
        const QChar separator = this->locale().decimalPoint();
        own.replace(QLatin1Char(','), separator).replace(QLatin1Char('.'), separator);
        const QValidator::State state = TBase::validate(own, pos);
        if (state != QValidator::Invalid || !m_beyondRangeTyped)
            return state;
        QString withPoint = text;
        withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        static const QRegularExpression numberBeingTyped(
            QStringLiteral("^\\s*[+-]?\\d*(\\.\\d*)?([eE][+-]?\\d*)?\\s*$"));
        return numberBeingTyped.match(withPoint).hasMatch() && !Takes(text) ? QValidator::Intermediate
                                                                           : QValidator::Invalid;
    }

    // A number the box does not take is refused and the value in force
    // shown again; so is a box left empty or holding no number (never 0).
    void fixup(QString& text) const override
    {
        double typed = 0.0;
        if (QuorelAuxiliary::ReadUserDouble(text, typed) && !Takes(text))
            m_refusedText = text.trimmed();
        text = this->textFromValue(this->value());
    }

    TValue valueFromText(const QString& text) const override
    {
        double typed = this->value();
        if (!QuorelAuxiliary::ReadUserDouble(text, typed) || !std::isfinite(typed))
            return this->value();
        return static_cast<TValue>(typed);
    }

private:
    bool Whole() const
    {
        if constexpr (std::is_same<TValue, int>::value)
            return true;
        else
            return this->decimals() == 0;
    }

    QuorelAuxiliary::CValueRange Range() const
    {
        return QuorelAuxiliary::CValueRange{double(this->minimum()), double(this->maximum())};
    }

    // Whether the box takes the text as its value.
    bool Takes(const QString& text) const
    {
        double typed = 0.0;
        if (Whole())
        {
            int whole = 0;
            return ReadIntInRange(text, Range(), whole) == FieldNumber::Ok;
        }
        return ReadNumberInRange(text, Range(), typed) == FieldNumber::Ok;
    }

    bool m_beyondRangeTyped = false;
    mutable QString m_refusedText;
};

// The two kinds of number box.
using CTypedCountBox = CTypedNumberBox<QSpinBox>;
using CTypedRealBox = CTypedNumberBox<QDoubleSpinBox>;

} // namespace QuorelModuleSkeleton
