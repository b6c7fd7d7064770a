#pragma once

#include "TypedNumber.h"
#include "UserNumber.h"

#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

#include <algorithm>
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

// Whether the window of a widget was closed (Escape, Cancel) during an edit
// that began while it was shown: the edit it ends is thrown away without a
// word, for a warning would stand over nothing.
inline bool WindowClosedDuringEdit(const QWidget* widget, bool shownAtEditStart)
{
    // A window being hidden takes the focus from its widget while it still
    // counts as visible: it is already marked hidden then.
    const QWidget* window = widget->window();
    return shownAtEditStart && (!window->isVisible() || window->isHidden());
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
            m_shownAtEdit = this->window()->isVisible();
            m_inForce = this->value();
            m_storedBeforeEdit = m_hasStored;
            m_hasStored = false;
        });
        // Another value, set by the program or taken by the box, is no
        // longer the stored one.
        QObject::connect(this, QOverload<TValue>::of(&TBase::valueChanged), this, [this](TValue value) {
            if (m_hasStored && value != RoundedStored())
                m_hasStored = false;
        });
        QObject::connect(this, &QAbstractSpinBox::editingFinished, this, [this] { FinishEdit(); });
    }

    // The title of the refusals' warnings; without one, the window's title.
    // A field named (its caption) is named first in the warning.
    void SayRefusals(const QString& title, const QString& field = QString())
    {
        m_title = title;
        m_field = field;
    }

    // Shows a value a record holds without becoming it: a value with more
    // decimals than the box keeps (123.456 m² in a box of two) is shown with
    // every digit it has, and StoredValue gives it back unrounded until the
    // user edits the box (typing, a step, or the program setting another
    // value). A box accepted untouched so stores what it was given.
    void SetStoredValue(TValue stored)
    {
        // The value a record gives ends an edit its window left unfinished
        // (closed while a question held the edit back): the next edit
        // begins afresh, from this value.
        m_editing = false;
        m_refusedText.clear();
        m_stored = stored;
        m_hasStored = std::isfinite(double(stored)) && stored >= this->minimum() && stored <= this->maximum();
        m_storedText = m_hasStored ? StoredText(stored) : QString();
        // setValue shows the text again even when the value is unchanged.
        this->setValue(stored);
        // Every digit of the stored value is seen: the box asks for the
        // room its text needs.
        this->updateGeometry();
    }
    // The value for the record: the stored value while the user has not
    // edited the box, else the box's value.
    TValue StoredValue() const { return m_hasStored ? m_stored : this->value(); }
    // Whether the box still shows the stored value untouched.
    bool ShowsStoredValue() const { return m_hasStored; }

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

    // The box is as wide as the widest value its range lets it hold with
    // all its decimals (24.00 h where the box shows 24) and as the stored
    // value it shows with every digit (20.125 in a box of one decimal).
    // Bounds beyond a million stand for "no bound" and are not measured.
    QSize sizeHint() const override { return Widened(TBase::sizeHint(), true); }
    QSize minimumSizeHint() const override { return Widened(TBase::minimumSizeHint(), false); }

protected:
    // Whether the box shows this value as the stored value's own text
    // (every digit it has, more than the box keeps).
    bool ShowsStoredText(TValue value) const
    {
        return m_hasStored && !m_storedText.isEmpty() && value == RoundedStored();
    }

    QValidator::State validate(QString& text, int& pos) const override
    {
        Q_UNUSED(pos);
        if (IsSpecialText(text))
            return QValidator::Acceptable;
        if (m_hasStored && !m_storedText.isEmpty() && Stripped(text) == m_storedText)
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

    // A stored value the box's decimals cannot hold is shown with all its
    // digits; every other value in the box's (or a derived box's) notation.
    QString textFromValue(TValue value) const override
    {
        if (ShowsStoredText(value))
            return m_storedText;
        return ValueText(value);
    }

    // A value in the box's notation (Qt's, with the box's decimals); a
    // derived box may show its values otherwise.
    virtual QString ValueText(TValue value) const { return TBase::textFromValue(value); }

    TValue valueFromText(const QString& text) const override
    {
        if (m_hasStored && !m_storedText.isEmpty() && Stripped(text) == m_storedText)
            return RoundedStored();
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
        m_hasStored = false;
        TBase::stepBy(steps);
        // A step ends the typed edit: the value stepped to is the one in force.
        m_editing = false;
    }

private:
    bool Whole() const { return Decimals() == 0; }

    // The hint Qt gives, widened by what the widest text the box must show
    // needs beyond the texts of the bounds Qt measured (as the box shows
    // them; the minimum hint leaves the suffix out, as Qt does).
    QSize Widened(QSize hint, bool withSuffix) const
    {
        const QFontMetrics metrics(this->fontMetrics());
        const QString fixed = this->prefix() + (withSuffix ? this->suffix() : QString()) + QLatin1Char(' ');
        const auto width = [&](QString text) {
            text.truncate(18);
            return metrics.horizontalAdvance(text + fixed);
        };
        // Qt measures the bounds once, as the box shows them then.
        int measured = 0;
        for (TValue bound : {this->minimum(), this->maximum()})
            measured = std::max(measured, width(ValueText(bound)));
        int needed = measured;
        for (TValue bound : {this->minimum(), this->maximum()})
            if (std::abs(double(bound)) <= 1e6)
                needed = std::max(needed, width(QString::number(double(bound), 'f', Decimals())));
        if (m_hasStored && !m_storedText.isEmpty())
            needed = std::max(needed, width(m_storedText));
        if (needed > measured)
            hint.rwidth() += needed - measured;
        return hint;
    }

    // The stored value as the box holds it (rounded to its decimals).
    TValue RoundedStored() const
    {
        if constexpr (std::is_same<TValue, int>::value)
            return m_stored;
        else
            return this->valueFromTextRounded(m_stored);
    }

    TValue valueFromTextRounded(double value) const
    {
        // As the box rounds a value it is given.
        return QString::number(value, 'f', Decimals()).toDouble();
    }

    // The stored value with every digit it has (up to twelve decimals);
    // empty where the box's decimals hold it (the box shows it as any value).
    QString StoredText(TValue stored) const
    {
        if constexpr (std::is_same<TValue, int>::value)
            return QString();
        else
        {
            if (RoundedStored() == stored)
                return QString();
            int decimals = Decimals();
            while (decimals < 12 && QString::number(stored, 'f', decimals).toDouble() != stored)
                ++decimals;
            return QString::number(stored, 'f', decimals);
        }
    }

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
        const bool edited = m_editing;
        m_editing = false;
        QString refused;
        refused.swap(m_refusedText);
        if (refused.isEmpty())
            return;
        ++m_refusals;
        // The value in force when the edit began is the box's value again,
        // whatever valid prefix of the refused text it took on the way (and
        // a stored value shown untouched before the edit is again).
        if (edited)
        {
            if (this->value() != m_inForce)
                this->setValue(m_inForce);
            if (m_storedBeforeEdit && m_inForce == RoundedStored())
            {
                m_hasStored = true;
                // Shown as the box (or a box derived from it) shows the value.
                this->lineEdit()->setText(this->prefix() + this->textFromValue(this->value()) + this->suffix());
            }
        }
        // A window that is closing (Escape, Cancel) throws the edit away
        // without a word: a warning would stand over nothing.
        if (edited && WindowClosedDuringEdit(this, m_shownAtEdit))
            return;
        const QString title = !m_title.isEmpty() ? m_title : this->window()->windowTitle();
        const QString message = m_field.isEmpty()
            ? RefusalMessage(refused)
            : QStringLiteral("«%1»:\n%2").arg(m_field, RefusalMessage(refused));
        QMessageBox::warning(this->window(), title, message, QMessageBox::Ok);
    }

    QString m_title;
    QString m_field;
    TValue m_stored = TValue();
    QString m_storedText;
    bool m_hasStored = false;
    bool m_storedBeforeEdit = false;
    bool m_shownAtEdit = false;
    bool m_editing = false;
    TValue m_inForce = TValue();
    int m_refusals = 0;
    mutable QString m_refusedText;
};

// The two kinds of number box.
using CTypedCountBox = CTypedNumberBox<QSpinBox>;
using CTypedRealBox = CTypedNumberBox<QDoubleSpinBox>;

// A real box that shows a value with the digits it has, up to its decimals,
// and no tail of zeros (24 h, 8.5 h, 80 m, never 24.00 or 80.000:
// ShownValue); a stored value with more digits than the box keeps shows
// every digit it has (123.456 m2 in a box of two).
class CTypedValueBox : public CTypedRealBox
{
public:
    using CTypedRealBox::CTypedNumberBox;

protected:
    QString ValueText(double value) const override { return ShownValue(value, decimals()); }
};

} // namespace QuorelAuxiliary
