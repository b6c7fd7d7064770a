/*
 * Holds a number apart from the widgets that show it and keeps those widgets in step with it. A
 * CFieldValues set makes a CFieldValue per key from a CFieldTable; Bind and BindCell attach view
 * objects to line edits, number boxes and table cells. A finished text goes from its view to
 * EndEdit, which checks it, stores or drops it, shows the value in force again and emits Committed
 * on a change or Refused. Numbers set by the program skip both the check and the signals.
 * AddDependent and MarkShown let dependents be put back when the value returns to a marked state.
 */
#include "FieldValue.h"

#include "ChoiceValue.h"

#include "FieldRange.h"
#include "TypedNumber.h"
#include "TypedNumberBox.h"
#include "UserNumber.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace QuorelModuleSkeleton
{

namespace
{

// Set on a bound line edit or number box, and points to its CFieldValue. A table carries
// CellViewProperty instead, which points to the one CCellsView shared by its bound cells.
const char* const ValueProperty = "quorelFieldValue";
const char* const CellViewProperty = "quorelFieldCells";

const CFieldSpec& NoField()
{
    // Static, so the reference handed out by a failed lookup stays valid after the call.
    static const CFieldSpec none;
    return none;
}

} // namespace

const CFieldSpec& CFieldTable::Field(const char* key) const
{
    for (const CFieldSpec& field : m_fields)
        if (qstrcmp(field.key, key) == 0)
            return field;
    // An unknown key is logged and answered with an empty spec, so the caller always gets a usable
    // reference. Ask Has first where a missing key is expected.
    qCritical("Field table: no field \"%s\"", key);
    return NoField();
}

bool CFieldTable::Has(const char* key) const
{
    for (const CFieldSpec& field : m_fields)
        if (qstrcmp(field.key, key) == 0)
            return true;
    return false;
}

const CChoiceSpec& CFieldTable::Choice(const char* key) const
{
    for (const CChoiceSpec& choice : m_choices)
        if (qstrcmp(choice.key, key) == 0)
            return choice;
    qCritical("Field table: no choice \"%s\"", key);
    static const CChoiceSpec none;
    return none;
}

const CFlagSpec& CFieldTable::Flag(const char* key) const
{
    for (const CFlagSpec& flag : m_flags)
        if (qstrcmp(flag.key, key) == 0)
            return flag;
    qCritical("Field table: no tick \"%s\"", key);
    static const CFlagSpec none;
    return none;
}

bool CFieldTable::HasChoice(const char* key) const
{
    return std::any_of(m_choices.begin(), m_choices.end(),
                       [key](const CChoiceSpec& choice) { return qstrcmp(choice.key, key) == 0; });
}

bool CFieldTable::HasFlag(const char* key) const
{
    return std::any_of(m_flags.begin(), m_flags.end(),
                       [key](const CFlagSpec& flag) { return qstrcmp(flag.key, key) == 0; });
}

QString FieldValueText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    const QString shown = QuorelAuxiliary::ShownValue(value, std::max(decimals, 0));
    if (shown.toDouble() == value)
        return shown;
    // A value with more digits than the field shows keeps them all.
    for (int more = std::max(decimals, 0) + 1; more <= 12; ++more)
    {
        const QString text = QuorelAuxiliary::ShownNumber(value, more);
        if (text.toDouble() == value)
        {
            QString trimmed = text;
            while (trimmed.contains(QLatin1Char('.')) && trimmed.endsWith(QLatin1Char('0')))
                trimmed.chop(1);
            if (trimmed.endsWith(QLatin1Char('.')))
                trimmed.chop(1);
            return trimmed;
        }
    }
    return GivenText(value);
}

QString GivenText(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0");
    // At most 15 significant digits: every decimal a user can type reads
    // back through them, and the noise a double carries beyond them
    // (0.09882100000000002) is not shown. Fixed notation, no tail of zeros.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    // Decimals are counted from the first significant digit. For 0.09882100000000002 the magnitude
    // is -2, so 16 decimals are written and the trimmed result is 0.098821; for 1234.5 it is 3, so
    // 11 decimals trim back to 1234.5. From 1e15 upward the difference is negative and the clamp
    // gives no decimals.
    const int decimals = std::clamp(14 - magnitude, 0, 340);
    QString text = QString::number(value, 'f', decimals);
    // Zeros are cut only behind a decimal point; without this test 1000000000000000, written with
    // no decimals, would shrink to 1.
    if (text.contains(QLatin1Char('.')))
    {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// Unlike FieldValueText this does not check that the text reads back as the same number, so a
// calculated value must not be taken from its shown text.
QString ResultText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

// An empty result means the text is accepted. value is written only when a number was accepted; an
// empty text in an optional field is accepted too, but leaves value alone and sets *given to
// false, so callers must look at given before using the number. On a refusal *given stays true.
QString FieldTextMessage(const CFieldSpec& spec, const QString& text, double& value, bool* given)
{
    using QuorelAuxiliary::FieldNumber;
    const QString typed = text.trimmed();
    if (given)
        *given = true;
    if (typed.isEmpty())
    {
        if (spec.optional)
        {
            if (given)
                *given = false;
            return QString();
        }
        return QObject::tr("Значение не задано.");
    }
    if (spec.range.whole)
    {
        // Whole ranges are read into a separate int, so a refused text leaves the caller's value
        // untouched.
        int whole = 0;
        const FieldNumber status = QuorelAuxiliary::ReadIntInRange(typed, spec.range, whole);
        if (status != FieldNumber::Ok)
            return QuorelAuxiliary::FieldNumberMessage(status, typed, spec.range);
        value = whole;
        return QString();
    }
    double number = 0.0;
    const FieldNumber status = QuorelAuxiliary::ReadNumberInRange(typed, spec.range, number);
    if (status != FieldNumber::Ok)
        return QuorelAuxiliary::FieldNumberMessage(status, typed, spec.range);
    value = number;
    return QString();
}

// A view of a value: a line edit, a number box, or the bound cells of a
// table.
class CFieldView : public QObject
{
public:
    // The view is a child of the widget it serves, so it is deleted with the widget, and its
    // destroyed signal then takes it out of the value's list of views.
    CFieldView(CFieldValue* value, QWidget* widget) : QObject(widget), m_value(value), m_widget(widget) {}

    virtual void Show() = 0;
    virtual bool Editing() const = 0;
    // An edit under way holds a text other than the value's.
    virtual bool HoldsTypedText() const = 0;
    virtual bool Finish() = 0;
    QWidget* Widget() const { return m_widget; }

protected:
    bool End(const QString& text, bool say) { return EndOf(m_value, m_widget, text, say); }
    // Static, with the value as an argument, because the cells of one table belong to different
    // values and CCellsView has no single m_value to work on.
    static bool EndOf(CFieldValue* value, QWidget* view, const QString& text, bool say)
    {
        return value->EndEdit(view, text, say);
    }
    static QString TitleOf(const CFieldValue* value) { return value->m_title; }
    // Stores a number the caller has already checked. The comparison comes first so that a box
    // which merely loses the focus emits nothing, and the views are updated before Committed so
    // that its slots find every view showing the new number.
    static void Commit(CFieldValue* value, double number)
    {
        if (value->m_given && value->m_value == number)
            return;
        value->m_value = number;
        value->m_given = true;
        value->m_calculated = false;
        value->ShowInViews();
        emit value->Committed(number);
    }

    // Turns null when the value is destroyed before the widget, and is null from the start for
    // CCellsView; hence the tests before each use in the views.
    QPointer<CFieldValue> m_value;
    QWidget* m_widget;
};

namespace
{

// The view of a line edit. The first change by the user opens an edit; editingFinished, a refused
// Enter or FinishEdit ends it through Finish; Show closes it without reading the text.
class CLineView : public CFieldView
{
public:
    CLineView(CFieldValue* value, QLineEdit* edit) : CFieldView(value, edit), m_edit(edit)
    {
        edit->installEventFilter(this);
        // textEdited is emitted for changes by the user and not for setText, so the text written
        // by Show never opens an edit. Only the first change of an edit records whether the window
        // was visible; later keystrokes must not overwrite that.
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (m_editing)
                return;
            m_editing = true;
            m_shownAtEdit = m_edit->window()->isVisible();
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] { Finish(); });
    }

    void Show() override
    {
        m_editing = false;
        // setText moves the cursor and drops the undo history, so it is called only when the text
        // really differs.
        if (m_value && m_edit->text() != m_value->Text())
            m_edit->setText(m_value->Text());
    }
    bool Editing() const override { return m_editing; }
    bool HoldsTypedText() const override { return m_editing && m_value && m_edit->text() != m_value->Text(); }
    bool Finish() override
    {
        if (!m_value || m_ending || m_edit->isReadOnly())
            return true;
        const QString text = m_edit->text();
        // An untouched text is not read back. A calculated value may be shown with fewer digits
        // than it has, and reading those digits would replace the number by its shown form.
        if (!m_editing && text == m_value->Text())
            return true;
        // Worked out before m_editing is cleared, because it depends on it. When the window was
        // closed during the edit, a refused text is still dropped for the value in force, but
        // without a warning.
        const bool closing = m_editing && QuorelAuxiliary::WindowClosedDuringEdit(m_edit, m_shownAtEdit);
        m_editing = false;
        // A warning shown inside End takes the focus from the edit, which can emit editingFinished
        // again; this flag makes that nested Finish return at once.
        m_ending = true;
        const bool taken = End(text, !closing);
        m_ending = false;
        return taken;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && event->type() == QEvent::KeyPress && m_value && !m_edit->isReadOnly())
        {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter on a refused text ends the edit with its refusal and goes
            // no further: it never presses a button of the dialog.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_value->Message(m_edit->text()).isEmpty())
            {
                // Forces the check in Finish. The text may equal the value's own text and still be
                // refused, when the value in force lies outside the range, and without an open
                // edit Finish would return early and say nothing.
                m_editing = true;
                Finish();
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* m_edit;
    bool m_editing = false;
    bool m_shownAtEdit = false;
    bool m_ending = false;
};

// The view of a number box, of four kinds: the typed real and typed count boxes, which run their
// own edits and hand over the text, and plain double and int boxes, which hand over a number when
// editing finishes. The typed kinds have to be tested first wherever their handling differs.
// Bounds for an int box go through BoxCount, which limits them to plus or minus 2.0e9 so that a
// very wide range still fits an int.
class CBoxView : public CFieldView
{
public:
    CBoxView(CFieldValue* value, QAbstractSpinBox* box) : CFieldView(value, box), m_box(box)
    {
        const CFieldSpec& spec = value->Spec();
        if (auto* real = qobject_cast<QDoubleSpinBox*>(box))
        {
            // A whole range overrides the decimals of the spec, so the box cannot show a fraction
            // the check would refuse.
            real->setDecimals(spec.range.whole ? 0 : spec.decimals);
            real->setRange(spec.range.minimum, spec.range.maximum);
        }
        else if (auto* count = qobject_cast<QSpinBox*>(box))
            count->setRange(BoxCount(spec.range.minimum), BoxCount(spec.range.maximum));
        // A typed box ends its edits through its value object itself.
        if (auto* typed = dynamic_cast<QuorelAuxiliary::CTypedRealBox*>(box))
            typed->SayRefusals(TitleOf(value), spec.Caption());
        else if (auto* typed = dynamic_cast<QuorelAuxiliary::CTypedCountBox*>(box))
            typed->SayRefusals(TitleOf(value), spec.Caption());
        else
            connect(box, &QAbstractSpinBox::editingFinished, this, [this] { Finish(); });
    }

    void Show() override
    {
        if (!m_value)
            return;
        // Changing the range or the number of a box emits valueChanged; blocked here, so a refresh
        // by the program is not taken for input by the user.
        const QSignalBlocker blocker(m_box);
        const double value = m_value->Value();
        // A value beyond the field's range (a record made elsewhere) is
        // shown whole, never cut to the range: the box's range takes it in
        // while it is the value in force. What is typed is still checked
        // with the field's range when the edit ends.
        const CFieldSpec& spec = m_value->Spec();
        // With a range of 0 to 100 and a value of 250 the box gets 0 to 250. If 180 is then
        // entered, the box holds it, but the check in Finish still uses 0 to 100 and refuses it,
        // and 250 is shown again. Once the value is back within 0 to 100, the next Show narrows
        // the box again.
        const double lowest = std::min(spec.range.minimum, value);
        const double highest = std::max(spec.range.maximum, value);
        if (auto* real = qobject_cast<QDoubleSpinBox*>(m_box))
            real->setRange(lowest, highest);
        else if (auto* count = qobject_cast<QSpinBox*>(m_box))
            count->setRange(BoxCount(lowest), BoxCount(highest));
        if (auto* typed = dynamic_cast<QuorelAuxiliary::CTypedRealBox*>(m_box))
            typed->ShowValueInForce();
        else if (auto* typed = dynamic_cast<QuorelAuxiliary::CTypedCountBox*>(m_box))
            typed->ShowValueInForce();
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(m_box))
            real->setValue(value);
        else if (auto* count = qobject_cast<QSpinBox*>(m_box))
            count->setValue(BoxCount(value));
    }
    bool Editing() const override { return m_box->hasFocus(); }
    bool HoldsTypedText() const override
    {
        if (!m_value)
            return false;
        if (auto* typed = dynamic_cast<const QuorelAuxiliary::CTypedRealBox*>(m_box))
            return typed->HoldsTypedText();
        if (auto* typed = dynamic_cast<const QuorelAuxiliary::CTypedCountBox*>(m_box))
            return typed->HoldsTypedText();
        if (!m_box->hasFocus())
            return false;
        if (auto* real = qobject_cast<const QDoubleSpinBox*>(m_box))
            return real->value() != m_value->Value();
        if (auto* count = qobject_cast<const QSpinBox*>(m_box))
            return count->value() != BoxCount(m_value->Value());
        return false;
    }
    bool Finish() override
    {
        if (!m_value)
            return true;
        // A typed box gives the value object the text typed.
        if (auto* typed = dynamic_cast<QuorelAuxiliary::CTypedRealBox*>(m_box))
            return typed->EndTypedEdit(true);
        if (auto* typed = dynamic_cast<QuorelAuxiliary::CTypedCountBox*>(m_box))
            return typed->EndTypedEdit(true);
        double number = m_value->Value();
        if (auto* real = qobject_cast<QDoubleSpinBox*>(m_box))
            number = real->value();
        else if (auto* count = qobject_cast<QSpinBox*>(m_box))
            number = count->value();
        // The number is turned into text so that it passes the same rules as typed input. A
        // refusal goes on to EndEdit, which restores the views and warns; an accepted number is
        // stored directly by Commit.
        if (!m_value->Message(FieldValueText(number, 12)).isEmpty())
            return End(FieldValueText(number, 12), true);
        Commit(m_value, number);
        return true;
    }

private:
    // A whole number as a box of whole numbers holds it.
    static int BoxCount(double value) { return int(std::lround(std::min(std::max(value, -2.0e9), 2.0e9))); }

    QAbstractSpinBox* m_box;
};

// The bound cells of one table.
class CCellsView : public CFieldView
{
public:
    explicit CCellsView(QTableWidget* table) : CFieldView(nullptr, table), m_table(table)
    {
        connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { Changed(item); });
        table->installEventFilter(this);
        // A bound cell stays with its row and column as rows and columns
        // come and go; one whose row or column goes is bound no more, so a
        // text set where it stood never reaches its value.
        const QAbstractItemModel* model = table->model();
        // Removal is handled before it happens, so the bindings of the leaving rows are gone
        // before their items are, while insertion is handled once the new rows exist.
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) { Shift(true, first, last, false); });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { Shift(true, first, last, true); });
        connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) { Shift(false, first, last, false); });
        connect(model, &QAbstractItemModel::columnsInserted, this,
                [this](const QModelIndex&, int first, int last) { Shift(false, first, last, true); });
    }

    void BindCell(CFieldValue* value, int row, int column)
    {
        // Binding a cell again replaces its earlier value: a cell belongs to one value at most,
        // though a value may have several cells.
        m_cells[{row, column}] = value;
        ShowCell(row, column);
    }
    CFieldValue* Cell(int row, int column) const
    {
        const auto cell = m_cells.find({row, column});
        return cell == m_cells.end() ? nullptr : cell->second.data();
    }
    void ShowValue(const CFieldValue* value)
    {
        for (const auto& cell : m_cells)
            if (cell.second == value)
                ShowCell(cell.first.first, cell.first.second);
    }

    void Show() override
    {
        for (const auto& cell : m_cells)
            ShowCell(cell.first.first, cell.first.second);
    }
    bool Editing() const override
    {
        // A cell's editor has the focus.
        const QWidget* focus = QApplication::focusWidget();
        return focus && focus != m_table && m_table->isAncestorOf(focus);
    }
    bool HoldsTypedText() const override
    {
        // A cell's editor holds another text than its cell.
        if (!Editing())
            return false;
        const auto* editor = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        const QTableWidgetItem* item = m_table->currentItem();
        return editor && item && Cell(item->row(), item->column()) && editor->text() != item->text();
    }
    // A cell's text reaches its value through itemChanged when the editor writes it into the item,
    // so there is nothing for the view itself to end.
    bool Finish() override { return true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Enter in the table commits the cell; it never presses a button of
        // the dialog.
        if (watched == m_table && event->type() == QEvent::KeyPress)
        {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
            {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void ShowCell(int row, int column)
    {
        CFieldValue* value = Cell(row, column);
        if (!value)
            return;
        // Keeps this write from coming back through itemChanged to Changed as if the user had
        // typed it. The model's own signals are not blocked, so the table still repaints.
        const QSignalBlocker blocker(m_table);
        QTableWidgetItem* item = m_table->item(row, column);
        if (!item)
        {
            item = new QTableWidgetItem;
            m_table->setItem(row, column, item);
        }
        if (item->text() != value->Text())
            item->setText(value->Text());
    }

    // Rows (or columns) first to last inserted or about to be removed.
    void Shift(bool rows, int first, int last, bool inserted)
    {
        // Removing rows 2 to 3 gives a count of 2: a binding at row 1 stays, those at rows 2 and 3
        // are dropped, and one at row 5 moves to 3. Inserting rows 2 to 3 moves a binding at row 2
        // to 4.
        const int count = last - first + 1;
        // Built as a new map because the keys of a std::map cannot be changed in place, and
        // because a moved entry could otherwise overwrite one that has not moved yet.
        std::map<std::pair<int, int>, QPointer<CFieldValue>> shifted;
        for (const auto& cell : m_cells)
        {
            std::pair<int, int> at = cell.first;
            int& place = rows ? at.first : at.second;
            if (place >= first)
            {
                if (!inserted && place <= last)
                    continue;
                place += inserted ? count : -count;
            }
            shifted[at] = cell.second;
        }
        m_cells.swap(shifted);
    }

    void Changed(QTableWidgetItem* item)
    {
        // Items changed while a value is being ended, for instance by a slot of Committed, are not
        // read as further edits.
        if (!item || m_changing)
            return;
        CFieldValue* value = Cell(item->row(), item->column());
        if (!value)
            return;
        // Copied, because EndOf may rewrite the item. itemChanged is also emitted for changes of
        // colour or font, and the comparison with the value's text lets those pass without ending
        // an edit.
        const QString text = item->text();
        if (text == value->Text())
            return;
        m_changing = true;
        EndOf(value, m_table, text, true);
        m_changing = false;
    }

    QTableWidget* m_table;
    std::map<std::pair<int, int>, QPointer<CFieldValue>> m_cells;
    bool m_changing = false;
};

CCellsView* CellsOf(const QTableWidget* table)
{
    // The static_cast relies on BindCell being the writer of this property and storing a
    // CCellsView there. A table without bound cells gives null.
    return table ? static_cast<CCellsView*>(table->property(CellViewProperty).value<QObject*>()) : nullptr;
}

} // namespace

CFieldValue::CFieldValue(const CFieldSpec& spec, QObject* parent) : QObject(parent), m_spec(spec) {}

// Sets the value from the program. There is no range check and no Committed, and a text being
// typed in a bound line edit is replaced. A NaN or infinity counts as not given.
void CFieldValue::SetValue(double value)
{
    if (!std::isfinite(value))
    {
        SetNotGiven();
        return;
    }
    m_value = value;
    m_given = true;
    m_calculated = false;
    ShowInViews();
}

void CFieldValue::SetCalculated(double value)
{
    if (!std::isfinite(value))
    {
        SetNotGiven();
        return;
    }
    m_value = value;
    m_given = true;
    // Makes Text use ResultText, until SetValue or a changed edit supplies an entered number.
    m_calculated = true;
    ShowInViews();
}

void CFieldValue::SetNotGiven()
{
    m_value = 0.0;
    m_given = false;
    ShowInViews();
}

// The views compare their own text with this one to tell whether something was typed, so whatever
// they show has to come from here. A value not given is an empty text.
QString CFieldValue::Text() const
{
    if (!m_given)
        return QString();
    if (m_calculated)
        return m_spec.range.whole ? FieldValueText(m_value, 0) : ResultText(m_value);
    return FieldValueText(m_value, m_spec.range.whole ? 0 : m_spec.decimals);
}

void CFieldValue::Bind(QLineEdit* edit)
{
    if (!edit)
        return;
    // One home: a field that was the view of another value (a page that
    // takes over a field of the page it builds on) is that value's no more.
    const QObjectList children = edit->children();
    // Runs over a copy of the child list, since deleting a child changes the edit's own list. Each
    // deleted view leaves the list of its former value through the destroyed connection made
    // below.
    for (QObject* child : children)
        if (dynamic_cast<CLineView*>(child))
            delete child;
    SetFieldRange(edit, m_spec.range);
    edit->setProperty(ValueProperty, QVariant::fromValue<QObject*>(this));
    auto* view = new CLineView(this, edit);
    m_views.push_back(view);
    // By the time destroyed is emitted the derived part of the view is gone, so the pointer is
    // only compared here and never followed.
    connect(view, &QObject::destroyed, this, [this, view] {
        m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    });
    view->Show();
}

void CFieldValue::Bind(QAbstractSpinBox* box)
{
    if (!box)
        return;
    box->setProperty(ValueProperty, QVariant::fromValue<QObject*>(this));
    // A box outliving its value (a dialog's values go before its widgets)
    // is its own value again.
    connect(this, &QObject::destroyed, box, [box, self = static_cast<QObject*>(this)] {
        // The box may have been bound to another value in the meantime; only a property that still
        // names this value is cleared.
        if (box->property(ValueProperty).value<QObject*>() == self)
            box->setProperty(ValueProperty, QVariant());
    });
    auto* view = new CBoxView(this, box);
    m_views.push_back(view);
    connect(view, &QObject::destroyed, this, [this, view] {
        m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    });
    view->Show();
}

void CFieldValue::BindCell(QTableWidget* table, int row, int column)
{
    if (!table)
        return;
    CCellsView* cells = CellsOf(table);
    if (!cells)
    {
        cells = new CCellsView(table);
        table->setProperty(CellViewProperty, QVariant::fromValue<QObject*>(cells));
    }
    // The first bound cell names the row for the messages, and later bindings keep that name.
    // Without a visible header text the number counts from 1, so row 0 becomes "строка 1".
    if (m_rowName.isEmpty())
    {
        const QTableWidgetItem* header = table->verticalHeaderItem(row);
        m_rowName = header && !table->verticalHeader()->isHidden() && !header->text().isEmpty()
            ? header->text()
            : tr("строка %1").arg(row + 1);
    }
    // The cells view serves the whole table, so a value bound to several of its cells must list it
    // once, or every refresh and finish would be repeated.
    if (std::find(m_views.begin(), m_views.end(), cells) == m_views.end())
    {
        m_views.push_back(cells);
        connect(cells, &QObject::destroyed, this, [this, cells] {
            m_views.erase(std::remove(m_views.begin(), m_views.end(), cells), m_views.end());
        });
    }
    cells->BindCell(this, row, column);
}

bool CFieldValue::IsEditing() const
{
    for (QObject* view : m_views)
        if (static_cast<CFieldView*>(view)->Editing())
            return true;
    return false;
}

bool CFieldValue::HoldsTypedText() const
{
    for (QObject* view : m_views)
        if (static_cast<CFieldView*>(view)->HoldsTypedText())
            return true;
    return false;
}

bool CFieldValue::FinishEdit()
{
    bool taken = true;
    // Finish stands before taken in the condition so that each view is ended even after an earlier
    // one refused its text.
    for (QObject* view : m_views)
        taken = static_cast<CFieldView*>(view)->Finish() && taken;
    return taken;
}

// Checks the value in force rather than a typed text, since SetValue accepts numbers outside the
// range. It warns once, over the first enabled view, and gives that view the focus. A value not
// given passes, and so does one whose views are all disabled.
bool CFieldValue::SayBeyondRange()
{
    if (!m_given || Message(Text()).isEmpty())
        return true;
    for (QObject* object : m_views)
    {
        QWidget* view = static_cast<CFieldView*>(object)->Widget();
        if (!view || !view->isEnabled())
            continue;
        const QString title = !m_title.isEmpty() ? m_title : view->window()->windowTitle();
        QMessageBox::warning(view->window(), title, RefusalText(Text()), QMessageBox::Ok);
        view->setFocus();
        return false;
    }
    return true;
}

// The value in force is kept even if the new range would refuse it. Later texts are checked
// against the new range, and a number box takes the new bounds when it is next shown.
void CFieldValue::SetRange(const QuorelAuxiliary::CValueRange& range, int decimals)
{
    m_spec.range = range;
    m_spec.decimals = decimals;
}

QString CFieldValue::Message(const QString& text) const
{
    return TextMessage(nullptr, text);
}

QString CFieldValue::MessageFor(const QWidget* view, const QString& text) const
{
    return TextMessage(view, text);
}

QString CFieldValue::TextMessage(const QWidget* view, const QString& text) const
{
    double number = 0.0;
    bool given = true;
    const QString message = FieldTextMessage(m_spec, text, number, &given);
    // An accepted empty text stops here as well, because there is no number to give to the
    // decimals test or to m_check.
    if (!message.isEmpty() || !given)
        return message;
    // A number box holds no more decimals than it keeps: the digits typed
    // beyond them are refused, never rounded away.
    if (const auto* box = qobject_cast<const QDoubleSpinBox*>(view))
    {
        const QString typed = text.trimmed();
        // A box without decimals over a range that is not whole refuses 2.5 as a fraction, while
        // 2.00 equals its truncated value and passes.
        if (box->decimals() == 0 && !m_spec.range.whole && number != std::trunc(number))
            return QuorelAuxiliary::FieldNumberMessage(QuorelAuxiliary::FieldNumber::NotWhole, typed, m_spec.range);
        if (box->decimals() > 0 && QuorelAuxiliary::TypedDecimals(typed) > box->decimals())
            return QuorelAuxiliary::TooPreciseMessage(typed, box->decimals());
    }
    // The value's own check runs last, so it sees only numbers that have already passed the range
    // and the decimals.
    return m_check ? m_check(number) : QString();
}

QString CFieldValue::RefusalText(const QString& text) const
{
    return Said(Message(text));
}

QString CFieldValue::Said(const QString& message) const
{
    const QString caption = Caption();
    if (caption.isEmpty() && m_rowName.isEmpty())
        return message;
    const QString field = m_rowName.isEmpty() ? QStringLiteral("«%1»").arg(caption)
                                              : QStringLiteral("«%1» (%2)").arg(caption, m_rowName);
    // The arg with two arguments fills both places in one pass, so a "%2" in the caption or the
    // typed text stays as it is.
    return QStringLiteral("%1:\n%2").arg(field, message);
}

bool CFieldValue::TakeText(QWidget* view, const QString& text, bool showRefusal)
{
    return EndEdit(view, text, showRefusal);
}

// The common end of an edit. Returns true when the text was taken, even if it changed nothing, and
// false when it was refused. The warning depends on showRefusal; Refused is emitted either way.
bool CFieldValue::EndEdit(QWidget* view, const QString& text, bool showRefusal)
{
    double number = m_value;
    bool given = true;
    const QString message = TextMessage(view, text);
    if (message.isEmpty())
        FieldTextMessage(m_spec, text, number, &given);
    if (message.isEmpty())
    {
        // Numbers are compared, not texts: typing 2.00 over a value of 2 is no change, so nothing
        // is emitted, but the views are still rewritten.
        const bool changed = given != m_given || (given && number != m_value);
        m_given = given;
        m_value = given ? number : 0.0;
        if (changed)
            m_calculated = false;
        ShowInViews();
        if (changed)
        {
            if (IsShownValue())
            {
                // Marked at 5, changed to 6 and then back to 5, the value is the shown one again
                // and its dependents are restored before Committed is emitted. The list is copied
                // because a put-back may lead to MarkShown, which clears m_putBacks during the
                // loop.
                const std::vector<std::function<void()>> putBacks = m_putBacks;
                for (const auto& putBack : putBacks)
                    putBack();
            }
            emit Committed(m_value);
        }
        return true;
    }
    // Nothing of the refused text stays: every view shows the value in
    // force, which the record and its results still hold.
    ShowInViews();
    emit Refused(text);
    if (showRefusal && !m_warning && view)
    {
        // The message box runs its own event loop, in which another edit of this value can end.
        // That one is still refused, but does not open a second box.
        m_warning = true;
        const QString title = !m_title.isEmpty() ? m_title : view->window()->windowTitle();
        QMessageBox::warning(view->window(), title, Said(message), QMessageBox::Ok);
        m_warning = false;
    }
    return false;
}

void CFieldValue::ShowInViews(QWidget* except)
{
    for (QObject* object : m_views)
    {
        auto* view = static_cast<CFieldView*>(object);
        // Compares the widget, which is the view's parent, so except is the widget to leave alone
        // and not the view object.
        if (view->parent() == except)
            continue;
        // Limits the refresh to this value's cells; Show would rewrite the bound cells of all
        // other values in the table too.
        if (auto* cells = dynamic_cast<CCellsView*>(view))
            cells->ShowValue(this);
        else
            view->Show();
    }
}

// remember is called at each MarkShown and must return a function that restores the state it
// found. Adding a dependent marks at once, so the current value becomes the shown one and the
// earlier dependents are remembered anew.
void CFieldValue::AddDependent(std::function<std::function<void()>()> remember)
{
    m_remembers.push_back(std::move(remember));
    MarkShown();
}

void CFieldValue::MarkShown()
{
    m_isShown = true;
    m_shownGiven = m_given;
    m_shownValue = m_value;
    m_putBacks.clear();
    for (const auto& remember : m_remembers)
        m_putBacks.push_back(remember());
}

bool CFieldValue::IsShownValue() const
{
    // False until the first MarkShown. Two states without a value match whatever number is stored,
    // because the number means nothing then.
    return m_isShown && m_given == m_shownGiven && (!m_given || m_value == m_shownValue);
}

CFieldValues::CFieldValues(QObject* owner, const CFieldTable* table, const QString& title)
    : m_owner(owner), m_table(table), m_title(title)
{
}

// Values are made on first use and owned by m_owner, not by this set. FinishEdits, MarkShown and
// SayBeyondRange therefore reach only the keys already asked for or added.
CFieldValue* CFieldValues::operator[](const char* key)
{
    for (CFieldValue* value : m_values)
        if (qstrcmp(value->Spec().key, key) == 0)
            return value;
    return Add(m_table ? m_table->Field(key) : NoField());
}

CFieldValue* CFieldValues::Add(const CFieldSpec& spec)
{
    auto* value = new CFieldValue(spec, m_owner);
    value->SetTitle(m_title);
    m_values.push_back(value);
    return value;
}

CChoiceValue* CFieldValues::Choice(const char* key)
{
    for (CChoiceValue* value : m_choices)
        if (qstrcmp(value->Spec().key, key) == 0)
            return value;
    static const CChoiceSpec none;
    auto* value = new CChoiceValue(m_table ? m_table->Choice(key) : none, m_owner);
    value->SetTitle(m_title);
    value->SetTable(m_table);
    m_choices.push_back(value);
    return value;
}

CFlagValue* CFieldValues::Flag(const char* key)
{
    for (CFlagValue* value : m_flags)
        if (qstrcmp(value->Spec().key, key) == 0)
            return value;
    static const CFlagSpec none;
    auto* value = new CFlagValue(m_table ? m_table->Flag(key) : none, m_owner);
    value->SetTable(m_table);
    m_flags.push_back(value);
    return value;
}

// Marks numbers and choices; flags take no part.
void CFieldValues::MarkShown()
{
    for (CFieldValue* value : m_values)
        value->MarkShown();
    for (CChoiceValue* choice : m_choices)
        choice->MarkShown();
}

bool CFieldValues::FinishEdits()
{
    bool taken = true;
    // Every value is finished even after a refusal, so each refused text is replaced by its value
    // in force and more than one warning may appear. SayBeyondRange, by contrast, stops at the
    // first value it warns about.
    for (CFieldValue* value : m_values)
        taken = value->FinishEdit() && taken;
    return taken;
}

bool CFieldValues::SayBeyondRange()
{
    for (CFieldValue* value : m_values)
        if (!value->SayBeyondRange())
            return false;
    return true;
}

// Null for a null widget, an unbound one, or a table, whose cells are found with FieldValueOfCell
// instead.
CFieldValue* FieldValueOf(const QWidget* view)
{
    return view ? qobject_cast<CFieldValue*>(view->property(ValueProperty).value<QObject*>()) : nullptr;
}

CFieldValue* FieldValueOfCell(const QTableWidget* table, int row, int column)
{
    const CCellsView* cells = CellsOf(table);
    return cells ? cells->Cell(row, column) : nullptr;
}

} // namespace QuorelModuleSkeleton
