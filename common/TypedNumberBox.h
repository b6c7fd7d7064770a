#pragma once

#include "FieldValue.h"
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
#include <memory>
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
// The box is a view of a value object (CFieldValue): the record field's
// value it is bound to (CFieldValue::Bind), or else a value of its own that
// follows the box's range and decimals and takes what the program sets.
// The value object holds the value in force with every digit it has and is
// the one that takes or refuses what is typed; the box shows its text (a
// bound box its value's Text(), so a given value shows the digits it was
// given and a calculated one as results show).
//
// While the user types, any text may stand in the box; only a number the box
// holds as typed becomes its value. When the edit is finished (Enter, or the
// box is left) the text typed goes to the value object: a text it cannot
// hold as typed - no number, a fraction in a box of whole numbers (a
// QSpinBox, or a QDoubleSpinBox without decimals), a number outside the
// range, more decimals than the box keeps, no text at all - is refused with
// a warning naming it (and the range), and the box shows again the value in
// force; an emptied box of an optional value shows that value again without
// a word. Enter that brings a refusal does not reach the dialog's default
// button.
template <class TBase>
class CTypedNumberBox : public TBase
{
public:
    using TValue = std::conditional_t<std::is_same<TBase, QSpinBox>::value, int, double>;

    explicit CTypedNumberBox(QWidget* parent = nullptr)
        : TBase(parent), m_own(std::make_unique<QuorelModuleSkeleton::CFieldValue>(QuorelModuleSkeleton::CFieldSpec{}))
    {
        this->setProperty(TypedNumberBoxProperty(), true);
        m_own->SetValue(double(this->value()));
        // The edit begins with the first text the user changes; what the
        // value object holds then is the value in force.
        QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            m_typed = text;
            if (m_editing)
                return;
            m_editing = true;
            m_shownAtEdit = this->window()->isVisible();
        });
        // A value the program sets in a box that is its own value (or a
        // step) is the value in force.
        QObject::connect(this, QOverload<TValue>::of(&TBase::valueChanged), this, [this](TValue value) {
            if (!m_editing && !Bound() && !(m_own->IsGiven() && value == Rounded(m_own->Value())))
                m_own->SetValue(double(value));
        });
        QObject::connect(this, &QAbstractSpinBox::editingFinished, this, [this] { EndTypedEdit(true); });
    }

    // The title of the refusals' warnings; without one, the window's title.
    // A field named (its caption) is named first in the warning.
    void SayRefusals(const QString& title, const QString& field = QString())
    {
        m_title = title;
        m_field = field;
        // A bound value without a title of its own takes the box's.
        if (QuorelModuleSkeleton::CFieldValue* bound = Bound())
            if (bound->Title().isEmpty() && !title.isEmpty())
                bound->SetTitle(title);
    }

    // Shows a value a record holds without becoming it: a value with more
    // decimals than the box keeps (123.456 m² in a box of two) is shown with
    // every digit it has, and StoredValue gives it back unrounded until the
    // user edits the box (typing, a step, or the program setting another
    // value). A box accepted untouched so stores what it was given. A bound
    // box shows it through its value object.
    void SetStoredValue(TValue stored)
    {
        // The value a record gives ends an edit its window left unfinished
        // (closed while a question held the edit back): the next edit
        // begins afresh, from this value.
        m_editing = false;
        if (QuorelModuleSkeleton::CFieldValue* bound = Bound())
        {
            if (bound->IsGiven() && bound->Value() == double(stored))
                ShowValueInForce();
            else
                bound->SetValue(double(stored));
            return;
        }
        m_own->SetValue(double(stored));
        // setValue shows the text again even when the value is unchanged.
        this->setValue(stored);
        // Every digit of the stored value is seen: the box asks for the
        // room its text needs.
        this->updateGeometry();
    }
    // The value for the record: the value in force, unrounded, while the
    // user has not edited the box, else the box's value.
    TValue StoredValue() const
    {
        if (!ShowsStoredValue())
            return this->value();
        if constexpr (std::is_same<TValue, int>::value)
            return static_cast<int>(std::lround(InForce()->Value()));
        else
            return InForce()->Value();
    }
    // Whether the box still shows the value in force untouched.
    bool ShowsStoredValue() const
    {
        const QuorelModuleSkeleton::CFieldValue* value = InForce();
        return !m_editing && value->IsGiven() && this->value() == Rounded(value->Value());
    }

    // Whether an edit under way holds a text other than the value in
    // force's (an emptied box shows the value in force again).
    bool HoldsTypedText() const
    {
        if (!m_editing)
            return false;
        const QString typed = Stripped(m_typed);
        const QuorelModuleSkeleton::CFieldValue* value = InForce();
        if (typed.isEmpty())
            return false;
        if (!value->IsGiven())
            return true;
        return typed != Stripped(this->textFromValue(Rounded(value->Value()))) && typed != value->Text();
    }

    // The message for a refused text: no number, a fraction in a box of whole
    // numbers, a number outside the range, more decimals than the box keeps
    // (and a bound value's own refusal).
    QString RefusalMessage(const QString& text) const { return InForce()->MessageFor(this, Stripped(text)); }

    // Whether the box holds the text as typed.
    bool Takes(const QString& text) const
    {
        const QString typed = Stripped(text);
        return !typed.isEmpty() && InForce()->MessageFor(this, typed).isEmpty();
    }

    // Shows the value in force (the value object's text) and ends an edit
    // left unfinished: what a value object's view does when it shows.
    void ShowValueInForce()
    {
        m_editing = false;
        const QuorelModuleSkeleton::CFieldValue* value = InForce();
        if (value->IsGiven())
        {
            if constexpr (std::is_same<TValue, int>::value)
                this->setValue(static_cast<int>(std::lround(std::min(std::max(value->Value(), -2.0e9), 2.0e9))));
            else
                this->setValue(value->Value());
        }
        const QString shown = this->value() == this->minimum() && !this->specialValueText().isEmpty()
            ? this->specialValueText()
            : this->prefix() + this->textFromValue(this->value()) + this->suffix();
        if (this->lineEdit()->text() != shown)
            this->lineEdit()->setText(shown);
        this->updateGeometry();
    }

    // Ends the edit under way (the box left, Enter, or OK pressed while the
    // box has the focus): the text typed goes to the value object, which
    // takes or refuses it; a value a step gave a bound box is committed.
    // False when refused.
    bool EndTypedEdit(bool say)
    {
        QuorelModuleSkeleton::CFieldValue* value = InForce();
        if (!m_editing)
        {
            // Stepped (or set by the program) since the bound value was shown.
            if (Bound() && this->value() != Rounded(value->Value()))
                return Ended(value->TakeText(this, QuorelModuleSkeleton::FieldValueText(double(this->value()), 12), say));
            return true;
        }
        const bool closing = WindowClosedDuringEdit(this, m_shownAtEdit);
        m_editing = false;
        QString typed = Stripped(m_typed);
        if (IsSpecialText(m_typed))
            typed = QuorelModuleSkeleton::FieldValueText(double(this->minimum()), 12);
        // An emptied box of a value that may go without one shows the value
        // in force again; any other emptied box is refused by its value
        // object as every view of a value is ("Значение не задано.").
        if (typed.isEmpty() && value->Spec().optional)
        {
            ShowValueInForce();
            return true;
        }
        const bool taken = value->TakeText(this, typed, say && !closing);
        if (!Bound())
            ShowValueInForce();
        return Ended(taken);
    }

    // The box is as wide as the widest value its range lets it hold with
    // all its decimals (24.00 h where the box shows 24) and as the value in
    // force it shows with every digit (20.125 in a box of one decimal).
    // Bounds beyond a million stand for "no bound" and are not measured.
    QSize sizeHint() const override { return Widened(TBase::sizeHint(), true); }
    QSize minimumSizeHint() const override { return Widened(TBase::minimumSizeHint(), false); }

protected:
    // Whether the box shows this value as the value object's own text
    // (every digit it has, more than the box keeps, or a bound value's).
    bool ShowsStoredText(TValue value) const
    {
        const QuorelModuleSkeleton::CFieldValue* inForce = InForce();
        return inForce->IsGiven() && value == Rounded(inForce->Value()) && !InForceText().isEmpty();
    }

    QValidator::State validate(QString& text, int& pos) const override
    {
        Q_UNUSED(pos);
        if (IsSpecialText(text))
            return QValidator::Acceptable;
        const QString shown = InForceText();
        if (!shown.isEmpty() && Stripped(text) == shown)
            return QValidator::Acceptable;
        // Anything may be typed; what the box does not hold is refused when
        // the edit is finished, never dropped a keystroke at a time.
        return Takes(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }

    // A text the box does not hold gives way to the value in force; the
    // value object says the refusal when the edit is finished.
    void fixup(QString& text) const override
    {
        const QuorelModuleSkeleton::CFieldValue* value = InForce();
        const TValue shown = value->IsGiven() ? Rounded(value->Value()) : this->value();
        if (shown == this->minimum() && !this->specialValueText().isEmpty())
            text = this->specialValueText();
        else
            text = this->prefix() + this->textFromValue(shown) + this->suffix();
    }

    // The value in force is shown as its value object shows it; every other
    // value in the box's (or a derived box's) notation.
    QString textFromValue(TValue value) const override
    {
        if (ShowsStoredText(value))
            return InForceText();
        return ValueText(value);
    }

    // A value in the box's notation (Qt's, with the box's decimals); a
    // derived box may show its values otherwise.
    virtual QString ValueText(TValue value) const { return TBase::textFromValue(value); }

    TValue valueFromText(const QString& text) const override
    {
        const QString shown = InForceText();
        if (!shown.isEmpty() && Stripped(text) == shown)
            return Rounded(InForce()->Value());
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
        // A text typed before the step is taken or refused first; a refused
        // one is not stepped from.
        if (m_editing && !EndTypedEdit(true))
            return;
        TBase::stepBy(steps);
        m_editing = false;
    }

private:
    bool Whole() const { return Decimals() == 0; }

    // The record field's value the box is bound to; null for a box that is
    // its own value.
    QuorelModuleSkeleton::CFieldValue* Bound() const { return QuorelModuleSkeleton::FieldValueOf(this); }

    // The value object in force: the bound one, or the box's own, which
    // follows the box's range, decimals and names.
    QuorelModuleSkeleton::CFieldValue* InForce() const
    {
        if (QuorelModuleSkeleton::CFieldValue* bound = Bound())
            return bound;
        m_own->SetRange(CValueRange{double(this->minimum()), double(this->maximum()), Whole()}, Decimals());
        m_own->SetTitle(m_title);
        m_own->SetCaption(m_field);
        return m_own.get();
    }

    // The text of the value in force where the box shows it otherwise than
    // in its notation: a bound value's Text(), the digits of a value of the
    // box's own beyond the box's decimals; empty otherwise.
    QString InForceText() const
    {
        const QuorelModuleSkeleton::CFieldValue* value = InForce();
        if (!value->IsGiven())
            return QString();
        if (Bound())
            return value->Text();
        if constexpr (std::is_same<TValue, int>::value)
            return QString();
        else
        {
            if (Rounded(value->Value()) == value->Value())
                return QString();
            return QuorelModuleSkeleton::FieldValueText(value->Value(), Decimals());
        }
    }

    bool Ended(bool taken)
    {
        if (!taken)
            ++m_refusals;
        return taken;
    }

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
        const QString shown = InForceText();
        if (!shown.isEmpty())
            needed = std::max(needed, width(shown));
        if (needed > measured)
            hint.rwidth() += needed - measured;
        return hint;
    }

    // A value as the box holds it (rounded to its decimals).
    TValue Rounded(double value) const
    {
        if constexpr (std::is_same<TValue, int>::value)
            return static_cast<int>(std::lround(std::min(std::max(value, -2.0e9), 2.0e9)));
        else
            return QString::number(value, 'f', Decimals()).toDouble();
    }

    int Decimals() const
    {
        if constexpr (std::is_same<TValue, int>::value)
            return 0;
        else
            return this->decimals();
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

    QString m_title;
    QString m_field;
    // The box's own value, for a box bound to none (no child of the box:
    // a record dialog's values are the record's).
    std::unique_ptr<QuorelModuleSkeleton::CFieldValue> m_own;
    QString m_typed;
    bool m_shownAtEdit = false;
    bool m_editing = false;
    int m_refusals = 0;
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
