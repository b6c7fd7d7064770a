#pragma once

#include "TypedNumber.h"
#include "UserNumber.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

#include <cmath>
#include <type_traits>

namespace QuorelAuxiliary
{

// The property every typed number box carries (true), so that a sweep over
// the dialogs can tell it from a plain spin box.
inline const char* TypedNumberBoxProperty()
{
    return "quorelTypedNumberBox";
}

// The number box of the suite: a spin box that holds what is typed or
// refuses it aloud, reading as every number field of the suite reads (a
// decimal comma or a decimal point, nothing that is no finite number).
//
// While the user types, any text may stand in the box; only a number the box
// holds as typed becomes its value. When the edit is finished (Enter, or the
// box is left) a text the box cannot hold as typed - no number, a fraction in
// a box of whole numbers (a QSpinBox, or a QDoubleSpinBox without decimals),
// a number outside the range, more decimals than the box keeps - is refused
// with a warning naming it (and the range), and the box shows again the value
// it held when the edit began. An empty box shows that value again without a
// word. Enter that brings a refusal does not reach the dialog's default
// button.
template <class TBase>
class CTypedNumberBox : public TBase
{
public:
    using TValue = std::conditional_t<std::is_same<TBase, QSpinBox>::value, int, double>;

    explicit CTypedNumberBox(QWidget* parent = nullptr) : TBase(parent)
    {
        this->setProperty(TypedNumberBoxProperty(), true);
        // The edit begins with the first text the user changes; the value
        // the box holds then is the one a refusal shows again.
        QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (m_editing)
                return;
            m_editing = true;
            m_inForce = this->value();
        });
        QObject::connect(this, &QAbstractSpinBox::editingFinished, this, [this] { FinishEdit(); });
    }

    // The title of the refusals' warnings; without one, the window's title.
    void SayRefusals(const QString& title) { m_title = title; }

    // The message for a refused text: no number, a fraction in a box of whole
    // numbers, a number outside the range, more decimals than the box keeps.
    QString RefusalMessage(const QString& text) const
    {
        const QString typed = Stripped(text);
        double number = 0.0;
        const bool isNumber = QuorelAuxiliary::ReadUserDouble(typed, number);
        if (isNumber && !Whole() && number >= this->minimum() && number <= this->maximum()
            && TypedDecimals(typed) > Decimals())
            return TooPreciseMessage(typed, Decimals());
        const FieldNumber status = !isNumber                                   ? FieldNumber::NotNumber
                                   : Whole() && number != std::trunc(number) ? FieldNumber::NotWhole
                                                                               : FieldNumber::OutOfRange;
        return FieldNumberMessage(status, typed, Range());
    }

    // Whether the box holds the text as typed.
    bool Takes(const QString& text) const
    {
        const QString typed = Stripped(text);
        if (Whole())
        {
            int whole = 0;
            return ReadIntInRange(typed, Range(), whole) == FieldNumber::Ok;
        }
        double number = 0.0;
        return ReadNumberInRange(typed, Range(), number) == FieldNumber::Ok && TypedDecimals(typed) <= Decimals();
    }

protected:
    QValidator::State validate(QString& text, int& pos) const override
    {
        Q_UNUSED(pos);
        if (IsSpecialText(text))
            return QValidator::Acceptable;
        // Anything may be typed; what the box does not hold is refused when
        // the edit is finished, never dropped a keystroke at a time.
        return Takes(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }

    // A text the box does not hold is kept to be said, and the value in force
    // is shown again.
    void fixup(QString& text) const override
    {
        const QString typed = Stripped(text);
        if (!typed.isEmpty() && !IsSpecialText(text) && !Takes(typed))
            m_refusedText = typed;
        const TValue shown = m_editing ? m_inForce : this->value();
        if (shown == this->minimum() && !this->specialValueText().isEmpty())
            text = this->specialValueText();
        else
            text = this->prefix() + this->textFromValue(shown) + this->suffix();
    }

    TValue valueFromText(const QString& text) const override
    {
        if (IsSpecialText(text))
            return this->minimum();
        double typed = this->value();
        if (!QuorelAuxiliary::ReadUserDouble(Stripped(text), typed) || !std::isfinite(typed))
            return this->value();
        if constexpr (std::is_same<TValue, int>::value)
            return static_cast<int>(std::round(typed));
        else
            return typed;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int refusals = m_refusals;
        TBase::keyPressEvent(event);
        // The refusal's warning was the answer to this Enter: it does not
        // also press the dialog's default button.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_refusals != refusals)
            event->accept();
    }

    void stepBy(int steps) override
    {
        TBase::stepBy(steps);
        // A step ends the typed edit: the value stepped to is the one in force.
        m_editing = false;
    }

private:
    bool Whole() const { return Decimals() == 0; }

    int Decimals() const
    {
        if constexpr (std::is_same<TValue, int>::value)
            return 0;
        else
            return this->decimals();
    }

    CValueRange Range() const
    {
        return CValueRange{double(this->minimum()), double(this->maximum()), Whole()};
    }

    bool IsSpecialText(const QString& text) const
    {
        return !this->specialValueText().isEmpty() && text == this->specialValueText();
    }

    // The text without the box's prefix and suffix.
    QString Stripped(const QString& text) const
    {
        QString typed = text;
        const QString prefix = this->prefix();
        const QString suffix = this->suffix();
        if (!prefix.isEmpty() && typed.startsWith(prefix))
            typed.remove(0, prefix.size());
        if (!suffix.isEmpty() && typed.endsWith(suffix))
            typed.chop(suffix.size());
        return typed.trimmed();
    }

    void FinishEdit()
    {
        m_editing = false;
        QString refused;
        refused.swap(m_refusedText);
        if (refused.isEmpty())
            return;
        ++m_refusals;
        const QString title = !m_title.isEmpty() ? m_title : this->window()->windowTitle();
        QMessageBox::warning(this->window(), title, RefusalMessage(refused), QMessageBox::Ok);
    }

    QString m_title;
    bool m_editing = false;
    TValue m_inForce = TValue();
    int m_refusals = 0;
    mutable QString m_refusedText;
};

// The two kinds of number box.
using CTypedCountBox = CTypedNumberBox<QSpinBox>;
using CTypedRealBox = CTypedNumberBox<QDoubleSpinBox>;

} // namespace QuorelAuxiliary
