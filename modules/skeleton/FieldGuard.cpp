#include "FieldGuard.h"

#include "FieldRange.h"

#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVariant>

#include <map>

namespace QuorelModuleSkeleton
{

namespace
{

const char* const GuardProperty = "quorelFieldGuard";
const int InForceRole = Qt::UserRole + 0x51f;

QString RefusalMessage(FieldNumber status, const QString& text, QuorelAuxiliary::CValueRange range,
                       const QString& notANumber)
{
    if (status == FieldNumber::NotNumber && !notANumber.isEmpty())
        return notANumber.arg(text.trimmed());
    return FieldNumberMessage(status, text, range);
}

// Keeps the text in force of one field and refuses a finished edit that
// its range does not take.
class CLineGuard : public QObject
{
public:
    CLineGuard(QLineEdit* edit, QuorelAuxiliary::CValueRange range, const QString& title, const QString& notANumber,
               bool emptyAllowed)
        : QObject(edit), m_edit(edit), m_range(range), m_title(title), m_notANumber(notANumber),
          m_emptyAllowed(emptyAllowed), m_inForce(edit->text())
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::editingFinished, this, [this] { Finished(); });
    }

    QString Message(const QString& text) const
    {
        if (m_emptyAllowed && text.trimmed().isEmpty())
            return QString();
        double value = 0.0;
        const FieldNumber status = ReadNumberInRange(text, m_range, value);
        return status == FieldNumber::Ok ? QString() : RefusalMessage(status, text, m_range, m_notANumber);
    }

    void Remember() { m_inForce = m_edit->text(); }
    const QString& Title() const { return m_title; }

    // Shows a warning over the field's window; a second warning while one
    // is shown (the box takes the focus and so finishes the edit again) is
    // not raised.
    void Warn(const QString& message)
    {
        if (m_warning)
            return;
        m_warning = true;
        QMessageBox::warning(m_edit->window(), m_title, message, QMessageBox::Ok);
        m_warning = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && event->type() == QEvent::FocusIn && !m_warning)
            m_inForce = m_edit->text();
        return QObject::eventFilter(watched, event);
    }

private:
    void Finished()
    {
        if (m_warning)
            return;
        const QString text = m_edit->text();
        const QString message = Message(text);
        if (message.isEmpty())
        {
            m_inForce = text;
            return;
        }
        // The field shows the text in force before the box takes the focus.
        m_edit->setText(m_inForce);
        Warn(message);
    }

    QLineEdit* m_edit;
    QuorelAuxiliary::CValueRange m_range;
    QString m_title;
    QString m_notANumber;
    bool m_emptyAllowed;
    QString m_inForce;
    bool m_warning = false;
};

CLineGuard* GuardOf(const QLineEdit* edit)
{
    if (!edit)
        return nullptr;
    return static_cast<CLineGuard*>(edit->property(GuardProperty).value<QObject*>());
}

struct CColumnRule
{
    QuorelAuxiliary::CValueRange range;
    QString title;
    QString notANumber;
};

// The guarded columns of one table.
class CTableGuard : public QObject
{
public:
    explicit CTableGuard(QTableWidget* table) : QObject(table), m_table(table)
    {
        connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { Changed(item); });
    }

    std::map<int, CColumnRule> rules;

    QString Message(int column, const QString& text) const
    {
        const auto rule = rules.find(column);
        if (rule == rules.end())
            return QString();
        double value = 0.0;
        const FieldNumber status = ReadNumberInRange(text, rule->second.range, value);
        return status == FieldNumber::Ok ? QString() : RefusalMessage(status, text, rule->second.range,
                                                                        rule->second.notANumber);
    }

    // Every cell of a guarded column takes its text as its text in force.
    void Remember()
    {
        const QSignalBlocker blocker(m_table);
        for (const auto& rule : rules)
            for (int row = 0; row < m_table->rowCount(); ++row)
                if (QTableWidgetItem* item = m_table->item(row, rule.first))
                    item->setData(InForceRole, item->text());
    }

private:
    void Changed(QTableWidgetItem* item)
    {
        if (!item || m_warning)
            return;
        const auto rule = rules.find(item->column());
        if (rule == rules.end())
            return;
        const QString text = item->text();
        const QString message = Message(item->column(), text);
        if (message.isEmpty())
        {
            if (item->data(InForceRole).toString() != text)
                item->setData(InForceRole, text);
            return;
        }
        const QVariant inForce = item->data(InForceRole);
        m_warning = true;
        item->setText(inForce.isValid() ? inForce.toString() : QString());
        QMessageBox::warning(m_table->window(), rule->second.title, message, QMessageBox::Ok);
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

void GuardNumberField(QLineEdit* edit, QuorelAuxiliary::CValueRange range, const QString& title,
                      const QString& notANumber, bool emptyAllowed)
{
    if (!edit || GuardOf(edit))
        return;
    SetFieldRange(edit, range);
    auto* guard = new CLineGuard(edit, range, title, notANumber, emptyAllowed);
    edit->setProperty(GuardProperty, QVariant::fromValue<QObject*>(guard));
}

void RememberFieldTexts(QWidget* parent)
{
    if (!parent)
        return;
    for (QLineEdit* edit : parent->findChildren<QLineEdit*>())
        if (CLineGuard* guard = GuardOf(edit))
            guard->Remember();
    for (QTableWidget* table : parent->findChildren<QTableWidget*>())
        if (CTableGuard* guard = TableGuardOf(table))
            guard->Remember();
}

QString GuardedFieldMessage(const QLineEdit* edit, const QString& text)
{
    const CLineGuard* guard = GuardOf(edit);
    return guard ? guard->Message(text) : QString();
}

bool CheckGuardedField(QLineEdit* edit, double& value)
{
    CLineGuard* guard = GuardOf(edit);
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
    if (text.trimmed().isEmpty())
    {
        value = 0.0;
        return true;
    }
    ReadNumberInRange(text, GetFieldRange(edit), value);
    return true;
}

void GuardNumberColumn(QTableWidget* table, int column, QuorelAuxiliary::CValueRange range, const QString& title,
                       const QString& notANumber)
{
    if (!table)
        return;
    CTableGuard* guard = TableGuardOf(table);
    if (!guard)
    {
        guard = new CTableGuard(table);
        table->setProperty(GuardProperty, QVariant::fromValue<QObject*>(guard));
    }
    guard->rules[column] = CColumnRule{range, title, notANumber};
}

QuorelAuxiliary::CValueRange GetColumnRange(const QTableWidget* table, int column, bool* bound)
{
    const CTableGuard* guard = TableGuardOf(table);
    const auto rule = guard ? guard->rules.find(column) : std::map<int, CColumnRule>::const_iterator();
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

} // namespace QuorelModuleSkeleton
