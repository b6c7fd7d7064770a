/*
 * Checks numbers typed into line edits and table columns against a range and a guard's rules, and
 * warns about those refused. GuardNumberField and GuardNumberColumn attach a guard object that the
 * widget owns as its child and points to in a property, where the other functions find it. Guarded
 * texts are judged by MessageFor, whose empty answer means the text is taken. A refused edit gives
 * way to the text in force or, with checkOnOk, stays in red for the check at OK.
 * RememberFieldTexts makes the texts shown at that moment the ones in force, so it belongs after
 * the program has filled a page.
 */
#include "FieldGuard.h"

#include "FieldRange.h"
#include "FieldWidth.h"
#include "MessageTable.h"
#include "TypedNumberBox.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVariant>

#include <cmath>
#include <map>

namespace QuorelModuleSkeleton
{

namespace
{

// The same property name serves line edits and tables; GuardOf and TableGuardOf tell the two guard
// classes apart by the widget's type alone.
const char* const GuardProperty = "quorelFieldGuard";
// Each guarded cell carries its own text in force and red mark as item data, so they move with the
// item when rows are inserted or sorted.
const int InForceRole = Qt::UserRole + 0x51f;
const int RefusedRole = Qt::UserRole + 0x520;

const char* const RefusedProperty = "quorelFieldRefused";

// The refusal of a text, or false when the range takes it.
bool Refusal(const QString& text, QuorelAuxiliary::CValueRange range, const CFieldGuard& guard, FieldRefusal& refusal,
             double* value = nullptr)
{
    // A blank text is settled before any number is read: where the guard allows it, it is taken
    // and counts as 0.0, otherwise it is NotGiven rather than NotNumber.
    if (text.trimmed().isEmpty())
    {
        if (guard.emptyAllowed)
        {
            if (value)
                *value = 0.0;
            return false;
        }
        refusal = FieldRefusal::NotGiven;
        return true;
    }
    double read = 0.0;
    int whole = 0;
    // Either the guard or the range itself can demand a whole number; the text is then read as an
    // int, so that a fraction gets its own refusal, NotWhole.
    const bool wholeOnly = guard.wholeNumber || IsWholeQuantity(range);
    const FieldNumber status = wholeOnly ? ReadIntInRange(text, range, whole) : ReadNumberInRange(text, range, read);
    switch (status)
    {
    case FieldNumber::Ok:
        if (value)
            *value = wholeOnly ? whole : read;
        return false;
    case FieldNumber::NotNumber:
        refusal = FieldRefusal::NotNumber;
        return true;
    case FieldNumber::NotWhole:
        refusal = FieldRefusal::NotWhole;
        return true;
    case FieldNumber::OutOfRange:
        break;
    }
    refusal = FieldRefusal::OutOfRange;
    return true;
}

QString RefusalTextOf(const CFieldGuard& guard, FieldRefusal refusal, const QString& text,
                      QuorelAuxiliary::CValueRange range);

QString RefusalText(const CFieldGuard& guard, FieldRefusal refusal, const QString& text,
                    QuorelAuxiliary::CValueRange range)
{
    const QString message = RefusalTextOf(guard, refusal, text, range);
    // Both marks are filled by one arg call, so a "%1" typed by the user and quoted in the message
    // is not taken for a mark.
    return guard.field.isEmpty() ? message : QStringLiteral("«%1»:\n%2").arg(guard.field, message);
}

QString RefusalTextOf(const CFieldGuard& guard, FieldRefusal refusal, const QString& text,
                      QuorelAuxiliary::CValueRange range)
{
    // The guard's own wording goes first; an empty answer from it means it has nothing to say
    // about this refusal, and the standard wording follows.
    if (guard.message)
    {
        const QString own = guard.message(refusal, text, range);
        if (!own.isEmpty())
            return own;
    }
    switch (refusal)
    {
    case FieldRefusal::OutOfRange:
        return FieldNumberMessage(FieldNumber::OutOfRange, text, range);
    case FieldRefusal::NotWhole:
        return FieldNumberMessage(FieldNumber::NotWhole, text, range);
    case FieldRefusal::NotGiven:
    case FieldRefusal::NotNumber:
        break;
    }
    // A text not given ends here too, and then the mark in notANumber is filled with an empty
    // text.
    if (!guard.notANumber.isEmpty())
        return guard.notANumber.arg(text.trimmed());
    return FieldNumberMessage(FieldNumber::NotNumber, text, range);
}

// The message a text gets: empty when it is taken, and then *value is its
// number (left alone otherwise).
QString MessageFor(const CFieldGuard& guard, const QString& text, QuorelAuxiliary::CValueRange range,
                   double* value = nullptr)
{
    // A text rule decides alone: the range, emptyAllowed and refuse are not consulted, and *value
    // is not written even when the text is taken.
    if (guard.textRule)
        return guard.textRule(text);
    FieldRefusal refusal = FieldRefusal::NotNumber;
    double read = 0.0;
    if (Refusal(text, range, guard, refusal, &read))
        return RefusalText(guard, refusal, text, range);
    // The guard's extra rule sees only a number that has already passed the range, and never a
    // blank text. Its message is returned as worded, without the field's name that RefusalText
    // puts in front.
    if (guard.refuse && !text.trimmed().isEmpty())
    {
        const QString own = guard.refuse(read, text.trimmed());
        if (!own.isEmpty())
            return own;
    }
    if (value)
        *value = read;
    return QString();
}

// One kind of box for every refused number, where it is typed and at OK.
void Say(QWidget* parent, const CFieldGuard& guard, const QString& message)
{
    // The box is modal and runs its own event loop, so focus and edit signals reach the guards
    // while it is open; their m_warning flags exist for that.
    QMessageBox::warning(parent, guard.title, message, QMessageBox::Ok);
}

// Red text while a field checked at OK holds a refused text.
void MarkRefused(QLineEdit* edit, bool refused)
{
    // A property never set reads as false, so a field that was never refused keeps its palette
    // untouched, and typing on within the same state does not set the palette again.
    if (edit->property(RefusedProperty).toBool() == refused)
        return;
    edit->setProperty(RefusedProperty, refused);
    // The palette, not a style sheet: the field keeps its style's metrics.
    QPalette palette = edit->palette();
    // The usual colour comes from the application's palette for this kind of widget, so nothing
    // has to be saved when the field turns red.
    const QPalette usual = QApplication::palette(edit);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, refused ? QColor(Qt::red) : usual.color(group, QPalette::Text));
    edit->setPalette(palette);
}

// Keeps the text in force of one field and refuses a finished edit that
// its range does not take.
class CLineGuard : public QObject
{
public:
    CLineGuard(QLineEdit* edit, QuorelAuxiliary::CValueRange range, const CFieldGuard& guard)
        : QObject(edit), m_edit(edit), m_range(range), m_guard(guard), m_inForce(edit->text())
    {
        edit->installEventFilter(this);
        // An edit begins with the first text the user changes. The text in
        // force is the one the field showed before it, so that a refusal
        // brings back what stood before the edit, never a valid prefix of
        // the refused text that a page following the typing took on the way.
        connect(edit, &QLineEdit::textEdited, this, [this] {
            // QLineEdit emits textEdited before textChanged, so m_shown still holds the earlier
            // text here. With "12" shown and "3" typed, m_inForce becomes "12"; the textChanged
            // that follows brings "123" and is ignored because m_editing is set. Later keys of the
            // same edit stop at this test.
            if (m_editing)
                return;
            m_editing = true;
            m_shownAtEdit = m_edit->window()->isVisible();
            m_inForce = m_shown;
        });
        // Only texts set while no edit is under way count as shown, such as those the program
        // sets.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_editing)
                m_shown = text;
        });
        m_shown = edit->text();
        // The two ways exclude each other: a field checked at OK is only coloured as its text
        // changes and is never set back, so Finished is not connected for it.
        if (guard.checkOnOk)
            connect(edit, &QLineEdit::textChanged, this,
                    [this](const QString& text) { MarkRefused(m_edit, !Message(text).isEmpty()); });
        else
            connect(edit, &QLineEdit::editingFinished, this, [this] { Finished(); });
    }

    QString Message(const QString& text) const { return MessageFor(m_guard, text, m_range); }
    // The message where an empty text is no value.
    QString GivenMessage(const QString& text) const
    {
        // A copy is changed, so the field goes on allowing an empty text in its other checks.
        CFieldGuard given = m_guard;
        given.emptyAllowed = false;
        return MessageFor(given, text, m_range);
    }
    bool Value(const QString& text, double& value) const
    {
        // A field read by its own rule gives no number.
        return !m_guard.textRule && MessageFor(m_guard, text, m_range, &value).isEmpty();
    }

    void Remember()
    {
        // Ends any edit under way, so the next key typed starts a new one from the text shown now.
        m_editing = false;
        m_shown = m_edit->text();
        m_inForce = m_edit->text();
        if (m_guard.checkOnOk)
            MarkRefused(m_edit, !Message(m_inForce).isEmpty());
    }
    const QString& Title() const { return m_guard.title; }

    // Shows a warning over the field's window; a second warning while one
    // is shown (the box takes the focus and so finishes the edit again) is
    // not raised.
    void Warn(const QString& message)
    {
        if (m_warning)
            return;
        m_warning = true;
        Say(m_edit->window(), m_guard, message);
        m_warning = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit)
            return QObject::eventFilter(watched, event);
        // On entering the field its text becomes the one in force. While a warning is open or an
        // edit is unfinished the focus may merely be coming back, and taking the text then would
        // put a refused one in force.
        if (event->type() == QEvent::FocusIn && !m_warning && !m_editing)
        {
            m_shown = m_edit->text();
            m_inForce = m_edit->text();
        }
        else if (event->type() == QEvent::KeyPress && !m_edit->isReadOnly())
        {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter on a refused text ends the edit with its refusal and
            // goes no further: it never presses the dialog's default button.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Message(m_edit->text()).isEmpty())
            {
                // A field checked at OK keeps the refused text for the user to correct; the other
                // kind goes through Finished, which sets the text in force back before it warns.
                if (m_guard.checkOnOk)
                    Warn(Message(m_edit->text()));
                else
                    Finished();
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Finished()
    {
        // A read-only field shows what the program set.
        if (m_warning || m_edit->isReadOnly())
            return;
        // Kept apart because m_editing is cleared at once, while the steps below still need to
        // know whether the user typed: editingFinished also comes from a field merely left.
        const bool edited = m_editing;
        m_editing = false;
        const QString text = m_edit->text();
        const QString message = Message(text);
        if (message.isEmpty())
        {
            // The text is put in force before taken runs, so a function that sets or reads the
            // field already finds the guard up to date.
            m_inForce = text;
            m_shown = text;
            if (m_guard.taken)
                m_guard.taken();
            return;
        }
        // The field, and whatever follows it, shows the value in force
        // before the box takes the focus: the text of before the edit is set
        // back as if typed, so a page that follows the typing takes its
        // record back too; then the module's own text in force (the record's
        // value as the page shows it) is shown.
        QString inForce = m_inForce;
        // For example, with "12" in force and a range of 0 to 100, "123" is refused: setText shows
        // "12", and textEdited makes those who follow the typing read 12 again.
        if (edited)
        {
            m_edit->setText(inForce);
            emit m_edit->textEdited(inForce);
            // The signal just emitted also reaches this guard's own handler, which takes it for a
            // new edit and sets the flag; without this line the next real edit would not record
            // its starting text.
            m_editing = false;
        }
        if (m_guard.inForce)
        {
            // Asked for only after the signal above, so that a function reading the page's record
            // finds it already restored.
            inForce = m_guard.inForce();
            if (m_edit->text() != inForce)
                m_edit->setText(inForce);
        }
        else if (!edited)
            m_edit->setText(inForce);
        m_shown = inForce;
        m_inForce = inForce;
        // A window that is closing (Escape, Cancel) throws the edit away
        // without a word: a warning would stand over nothing.
        if (edited && QuorelAuxiliary::WindowClosedDuringEdit(m_edit, m_shownAtEdit))
            return;
        Warn(message);
    }

    QLineEdit* m_edit;
    QuorelAuxiliary::CValueRange m_range;
    CFieldGuard m_guard;
    QString m_inForce;
    // The text the field showed while no edit was under way.
    QString m_shown;
    bool m_editing = false;
    bool m_shownAtEdit = false;
    bool m_warning = false;
};

CLineGuard* GuardOf(const QLineEdit* edit)
{
    if (!edit)
        return nullptr;
    // The cast relies on GuardNumberField being the only one to write this property on a line
    // edit. A field without a guard gives a null pointer.
    return static_cast<CLineGuard*>(edit->property(GuardProperty).value<QObject*>());
}

struct CColumnRule
{
    QuorelAuxiliary::CValueRange range;
    CFieldGuard guard;
};

// The guarded columns of one table.
class CTableGuard : public QObject
{
public:
    explicit CTableGuard(QTableWidget* table) : QObject(table), m_table(table)
    {
        connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { Changed(item); });
    }

    // Keyed by column and so kept in column order, which lets Check go through a row from left to
    // right.
    std::map<int, CColumnRule> rules;

    const CColumnRule* Rule(int column) const
    {
        const auto rule = rules.find(column);
        return rule == rules.end() ? nullptr : &rule->second;
    }

    QString Message(int column, const QString& text) const
    {
        const CColumnRule* rule = Rule(column);
        return rule ? MessageFor(rule->guard, text, rule->range) : QString();
    }

    // The message a cell's text gets as said: a named column names the row
    // too, «column» (row):.
    QString CellMessage(int row, int column, const QString& text) const
    {
        const CColumnRule* rule = Rule(column);
        if (!rule || rule->guard.field.isEmpty())
            return Message(column, text);
        // The name is cleared in a copy so that RefusalText does not add its own heading; the one
        // built below names the row as well.
        CFieldGuard unnamed = rule->guard;
        unnamed.field.clear();
        const QString message = MessageFor(unnamed, text, rule->range);
        if (message.isEmpty())
            return message;
        const QTableWidgetItem* header = m_table->verticalHeaderItem(row);
        // The row's header text is used only if the header is visible and not empty; otherwise
        // rows are counted from one, so row 2 is said as "строка 3".
        const QString rowName = header && !m_table->verticalHeader()->isHidden() && !header->text().isEmpty()
            ? header->text()
            : tr("строка %1").arg(row + 1);
        return QStringLiteral("«%1» (%2):\n%3").arg(rule->guard.field, rowName, message);
    }

    // Every cell of a guarded column takes its text as its text in force.
    void Remember()
    {
        // Storing data in an item makes the table emit itemChanged, which would run Changed for
        // each cell in turn.
        const QSignalBlocker blocker(m_table);
        for (const auto& rule : rules)
            for (int row = 0; row < m_table->rowCount(); ++row)
                if (QTableWidgetItem* item = m_table->item(row, rule.first))
                {
                    item->setData(InForceRole, item->text());
                    if (rule.second.guard.checkOnOk)
                        MarkCell(item, !Message(rule.first, item->text()).isEmpty());
                }
    }

    // OK's check: the first refused cell becomes current and is said.
    bool Check()
    {
        // Rows come first, then columns, so the cell reported is the first in reading order. A
        // cell without an item is checked as an empty text and is refused unless the column allows
        // that.
        for (int row = 0; row < m_table->rowCount(); ++row)
            for (const auto& rule : rules)
            {
                const QTableWidgetItem* item = m_table->item(row, rule.first);
                const QString message = CellMessage(row, rule.first, item ? item->text() : QString());
                if (message.isEmpty())
                    continue;
                m_table->setCurrentCell(row, rule.first);
                m_table->setFocus();
                Warn(rule.second.guard, message);
                return false;
            }
        return true;
    }

private:
    // Red text while a cell checked at OK holds a refused text.
    void MarkCell(QTableWidgetItem* item, bool refused)
    {
        if (item->data(RefusedRole).toBool() == refused)
            return;
        const QSignalBlocker blocker(m_table);
        item->setData(RefusedRole, refused);
        if (refused)
            item->setForeground(QColor(Qt::red));
        else
            item->setData(Qt::ForegroundRole, QVariant());
    }

    void Warn(const CFieldGuard& guard, const QString& message)
    {
        m_warning = true;
        Say(m_table->window(), guard, message);
        m_warning = false;
    }

    void Changed(QTableWidgetItem* item)
    {
        // The flag covers both an open warning and the text being set back below; either may
        // change items again.
        if (!item || m_warning)
            return;
        const CColumnRule* rule = Rule(item->column());
        if (!rule)
            return;
        const QString text = item->text();
        const QString message = CellMessage(item->row(), item->column(), text);
        // The text is left in the cell and only marked; the refusal is said by Check.
        if (rule->guard.checkOnOk)
        {
            MarkCell(item, !message.isEmpty());
            return;
        }
        if (message.isEmpty())
        {
            // itemChanged comes for a change of any role, not just the text, so the stored text is
            // written only when it differs.
            if (item->data(InForceRole).toString() != text)
            {
                const QSignalBlocker blocker(m_table);
                item->setData(InForceRole, text);
            }
            return;
        }
        const QVariant inForce = item->data(InForceRole);
        // Set before the text is put back: setText emits itemChanged, and without the flag the
        // restored text would be checked in its turn and could raise a second warning.
        m_warning = true;
        if (rule->guard.cellInForce)
            item->setText(rule->guard.cellInForce(item->row()));
        else
            item->setText(inForce.isValid() ? inForce.toString() : QString());
        Say(m_table->window(), rule->guard, message);
        m_warning = false;
    }

    QTableWidget* m_table;
    bool m_warning = false;
};

CTableGuard* TableGuardOf(const QTableWidget* table)
{
    if (!table)
        return nullptr;
    return static_cast<CTableGuard*>(table->property(GuardProperty).value<QObject*>());
}

} // namespace

QString FieldCaption(const QLabel* label)
{
    if (!label)
        return QString();
    QString text = label->text().simplified();
    // Colons and spaces are dropped in any order and number: "Длина, м :" becomes "Длина, м".
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

void GuardOptionalField(QLineEdit* edit, const QLabel* caption, QuorelAuxiliary::CValueRange range,
                        const QString& title, int decimals)
{
    // No notANumber text is set, so a text that is no number gets the standard wording.
    CFieldGuard guard;
    guard.title = title;
    guard.emptyAllowed = true;
    guard.field = FieldCaption(caption);
    GuardNumberField(edit, range, guard);
    FitFieldToRange(edit, decimals);
}

CFieldGuard ModuleFieldTexts(const QuorelInterfaces::CMessageTable& messages, int notANumber)
{
    // Only the texts are filled in; the caller adds the field's name and any rules before guarding
    // with it.
    CFieldGuard guard;
    guard.title = messages.GetTitle();
    guard.notANumber = messages.GetText(notANumber);
    return guard;
}

void GuardNumberField(QLineEdit* edit, QuorelAuxiliary::CValueRange range, const QString& title,
                      const QString& notANumber, bool emptyAllowed)
{
    CFieldGuard guard;
    guard.title = title;
    guard.notANumber = notANumber;
    guard.emptyAllowed = emptyAllowed;
    GuardNumberField(edit, range, guard);
}

void ReleaseFieldGuard(QLineEdit* edit)
{
    if (CLineGuard* earlier = GuardOf(edit))
    {
        MarkRefused(edit, false);
        edit->setProperty(GuardProperty, QVariant());
        edit->removeEventFilter(earlier);
        // The guard is deleted at once and its connections go with it, so a taken or inForce
        // function must not release or re-guard its own field while it runs. The range set on the
        // field stays.
        delete earlier;
    }
}

void GuardNumberField(QLineEdit* edit, QuorelAuxiliary::CValueRange range, const CFieldGuard& guard)
{
    if (!edit)
        return;
    // Guarded again (a page that takes over a field of the page it derives
    // from): the later guard replaces the earlier one.
    ReleaseFieldGuard(edit);
    SetFieldRange(edit, range);
    auto* lineGuard = new CLineGuard(edit, range, guard);
    edit->setProperty(GuardProperty, QVariant::fromValue<QObject*>(lineGuard));
    // The guard marks a field only when its text changes, so the text already there is marked
    // here.
    if (guard.checkOnOk)
        MarkRefused(edit, !lineGuard->Message(edit->text()).isEmpty());
}

void RememberFieldTexts(QWidget* parent)
{
    if (!parent)
        return;
    // findChildren leaves out the parent itself, which is added below so that a single field or
    // table can be passed too.
    QList<QLineEdit*> edits = parent->findChildren<QLineEdit*>();
    if (auto* edit = qobject_cast<QLineEdit*>(parent))
        edits.prepend(edit);
    for (QLineEdit* edit : edits)
        if (CLineGuard* guard = GuardOf(edit))
            guard->Remember();
    QList<QTableWidget*> tables = parent->findChildren<QTableWidget*>();
    if (auto* table = qobject_cast<QTableWidget*>(parent))
        tables.prepend(table);
    for (QTableWidget* table : tables)
        if (CTableGuard* guard = TableGuardOf(table))
            guard->Remember();
}

QString GuardedFieldMessage(const QLineEdit* edit, const QString& text)
{
    const CLineGuard* guard = GuardOf(edit);
    // An unguarded field gives an empty message, the same answer as a text that is taken.
    return guard ? guard->Message(text) : QString();
}

bool CheckGuardedField(QLineEdit* edit, double& value)
{
    CLineGuard* guard = GuardOf(edit);
    // Without a guard the answer is false and no warning is shown.
    if (!edit || !guard)
        return false;
    const QString text = edit->text();
    const QString message = guard->Message(text);
    if (!message.isEmpty())
    {
        edit->setFocus();
        guard->Warn(message);
        return false;
    }
    // A field with a text rule passes too, but gives no number: value then stays as the caller set
    // it.
    guard->Value(text, value);
    return true;
}

bool CheckGivenField(QLineEdit* edit, double& value)
{
    CLineGuard* guard = GuardOf(edit);
    if (!edit || !guard)
        return false;
    // An empty text is refused here even where the field's guard allows it, for a caller that
    // cannot do without the number.
    const QString message = guard->GivenMessage(edit->text());
    if (!message.isEmpty())
    {
        edit->setFocus();
        guard->Warn(message);
        return false;
    }
    guard->Value(edit->text(), value);
    return true;
}

bool CheckGuardedFields(const std::vector<QLineEdit*>& edits)
{
    for (QLineEdit* edit : edits)
    {
        CLineGuard* guard = GuardOf(edit);
        // A null entry has no guard and is skipped before it is used; disabled fields are not
        // checked, whatever they hold.
        if (!guard || !edit->isEnabled())
            continue;
        const QString message = guard->Message(edit->text());
        if (message.isEmpty())
            continue;
        edit->setFocus();
        edit->selectAll();
        guard->Warn(message);
        return false;
    }
    return true;
}

bool GuardedFieldValue(const QLineEdit* edit, double& value)
{
    if (!edit)
        return false;
    if (const CLineGuard* guard = GuardOf(edit))
        return guard->Value(edit->text(), value);
    // A field without a guard is judged by a guard with default settings and the range set on the
    // field. No warning is shown either way.
    return MessageFor(CFieldGuard(), edit->text(), GetFieldRange(edit), &value).isEmpty();
}

double GuardedFieldValueOr(const QLineEdit* edit, double fallback)
{
    double value = fallback;
    // The fallback stands in for a refused text only: with a fallback of 5, an empty field whose
    // guard allows it gives 0.
    return GuardedFieldValue(edit, value) ? value : fallback;
}

bool GuardedFieldCount(const QLineEdit* edit, int& value)
{
    double number = 0.0;
    // The limit lies below the largest int, 2147483647, so the cast cannot overflow. The fraction
    // is cut towards zero: 3.7 gives 3 and -3.7 gives -3.
    if (!GuardedFieldValue(edit, number) || std::fabs(number) > 2.0e9)
        return false;
    value = static_cast<int>(std::trunc(number));
    return true;
}

QString RefusedNumberMessage(const CFieldGuard& guard, const QString& text, QuorelAuxiliary::CValueRange range)
{
    return MessageFor(guard, text, range);
}

bool ReadGuardedNumber(QWidget* parent, const CFieldGuard& guard, const QString& text,
                       QuorelAuxiliary::CValueRange range, double& value)
{
    const QString message = MessageFor(guard, text, range, &value);
    if (message.isEmpty())
        return true;
    Say(parent, guard, message);
    return false;
}

bool ReadGuardedNumber(QWidget* parent, const CFieldGuard& guard, const QLineEdit* edit, double& value)
{
    // The guard passed in decides, not one attached to the field; only the range is taken from the
    // field. A null field gives false without a warning.
    return edit && ReadGuardedNumber(parent, guard, edit->text(), GetFieldRange(edit), value);
}

void GuardNumberColumn(QTableWidget* table, int column, QuorelAuxiliary::CValueRange range, const QString& title,
                       const QString& notANumber)
{
    CFieldGuard rule;
    rule.title = title;
    rule.notANumber = notANumber;
    GuardNumberColumn(table, column, range, rule);
}

void GuardNumberColumn(QTableWidget* table, int column, QuorelAuxiliary::CValueRange range, const CFieldGuard& guard)
{
    if (!table)
        return;
    CTableGuard* tableGuard = TableGuardOf(table);
    if (!tableGuard)
    {
        tableGuard = new CTableGuard(table);
        table->setProperty(GuardProperty, QVariant::fromValue<QObject*>(tableGuard));
    }
    // A second call for the same column replaces its rule. Cells already filled are neither
    // checked nor remembered here; RememberFieldTexts does that.
    tableGuard->rules[column] = CColumnRule{range, guard};
}

QuorelAuxiliary::CValueRange GetColumnRange(const QTableWidget* table, int column, bool* bound)
{
    const CTableGuard* guard = TableGuardOf(table);
    const auto rule = guard ? guard->rules.find(column) : std::map<int, CColumnRule>::const_iterator();
    // The guard is tested first, because without one the iterator belongs to no map and must not
    // be compared.
    const bool known = guard && rule != guard->rules.end();
    if (bound)
        *bound = known;
    return known ? rule->second.range : QuorelAuxiliary::AnyValue;
}

QString GuardedCellMessage(const QTableWidget* table, int column, const QString& text)
{
    const CTableGuard* guard = TableGuardOf(table);
    return guard ? guard->Message(column, text) : QString();
}

bool GuardedCellValue(const QTableWidget* table, int row, int column, double& value)
{
    // A cell without an item has no value here, even in a column that allows an empty text,
    // whereas Check treats it as empty.
    const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    if (!item)
        return false;
    const CTableGuard* guard = TableGuardOf(table);
    const CColumnRule* rule = guard ? guard->Rule(column) : nullptr;
    // A column without a rule is still read as a number, with no limits on its range.
    if (!rule)
        return ReadNumberInRange(item->text(), QuorelAuxiliary::AnyValue, value) == FieldNumber::Ok;
    return MessageFor(rule->guard, item->text(), rule->range, &value).isEmpty();
}

bool CheckGuardedColumns(QTableWidget* table)
{
    CTableGuard* guard = TableGuardOf(table);
    // A table without guarded columns has nothing to refuse and passes.
    return !guard || guard->Check();
}

} // namespace QuorelModuleSkeleton
