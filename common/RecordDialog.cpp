#include "RecordDialog.h"

#include "FieldValue.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace QuorelModuleSkeleton
{

namespace
{

void AddTree(QString& state, const QTreeWidgetItem* item)
{
    for (int column = 0; column < item->columnCount(); ++column)
        state += item->text(column) + QLatin1Char('\t') + QString::number(item->checkState(column));
    state += QLatin1Char('\n');
    for (int child = 0; child < item->childCount(); ++child)
        AddTree(state, item->child(child));
}

bool InsideOtherInput(const QWidget* widget, const QWidget* top)
{
    for (const QWidget* parent = widget->parentWidget(); parent && parent != top; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent)
            || qobject_cast<const QAbstractItemView*>(parent))
            return true;
    return false;
}

// The values of the dialog itself: not those of a dialog it opens.
std::vector<CFieldValue*> OwnValues(const QWidget* dialog)
{
    std::vector<CFieldValue*> own;
    for (CFieldValue* value : dialog->findChildren<CFieldValue*>())
    {
        const QObject* owner = value->parent();
        while (owner && !owner->isWidgetType())
            owner = owner->parent();
        if (!owner || static_cast<const QWidget*>(owner)->window() == dialog->window())
            own.push_back(value);
    }
    return own;
}

} // namespace

QString InputState(const QWidget* parent)
{
    QString state;
    if (!parent)
        return state;
    const QList<QWidget*> widgets = parent->findChildren<QWidget*>();
    const QWidget* window = parent->window();
    for (const QWidget* widget : widgets)
    {
        // A dialog the record dialog opens (a sub-record's) holds its own
        // inputs, not this one's.
        if (InsideOtherInput(widget, parent) || widget->window() != window)
            continue;
        const QString name = widget->objectName() + QLatin1Char('=');
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        {
            if (!edit->isReadOnly() && edit->isEnabled())
                state += name + edit->text() + QLatin1Char('\n');
        }
        else if (const auto* box = qobject_cast<const QAbstractSpinBox*>(widget))
        {
            if (!box->isReadOnly() && box->isEnabled())
                state += name + box->text() + QLatin1Char('\n');
        }
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        {
            if (button->isCheckable())
                state += name + QString::number(button->isChecked()) + QLatin1Char('\n');
        }
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            state += name + QString::number(combo->currentIndex()) + QLatin1Char('\t') + combo->currentText()
                + QLatin1Char('\n');
        else if (const auto* table = qobject_cast<const QTableWidget*>(widget))
        {
            state += name + QString::number(table->rowCount()) + QLatin1Char('x')
                + QString::number(table->columnCount()) + QLatin1Char('\n');
            for (int row = 0; row < table->rowCount(); ++row)
            {
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        state += item->text() + QLatin1Char('\t') + QString::number(item->checkState());
                    else
                        state += QLatin1Char('\t');
                state += QLatin1Char('\n');
            }
        }
        else if (const auto* list = qobject_cast<const QListWidget*>(widget))
        {
            state += name + QString::number(list->count()) + QLatin1Char('\n');
            for (int row = 0; row < list->count(); ++row)
                state += list->item(row)->text() + QLatin1Char('\t') + QString::number(list->item(row)->checkState())
                    + QLatin1Char('\n');
        }
        else if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
        {
            state += name + QString::number(tree->topLevelItemCount()) + QLatin1Char('\n');
            for (int row = 0; row < tree->topLevelItemCount(); ++row)
                AddTree(state, tree->topLevelItem(row));
        }
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        {
            if (!plain->isReadOnly())
                state += name + plain->toPlainText() + QLatin1Char('\n');
        }
        else if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        {
            if (!text->isReadOnly())
                state += name + text->toPlainText() + QLatin1Char('\n');
        }
    }
    return state;
}

CRecordDialog::CRecordDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void CRecordDialog::SetAcceptButton(QPushButton* button)
{
    m_accept = button;
    KeepDefaultButton();
}

void CRecordDialog::SetDiscardQuestion(const QString& title, const QString& text)
{
    m_questionTitle = title;
    m_question = text;
}

QString CRecordDialog::DefaultDiscardQuestion()
{
    return tr("Изменения не сохранены. Закрыть окно и отказаться от них?");
}

void CRecordDialog::MarkUnchanged()
{
    m_marked = true;
    for (CFieldValue* value : OwnValues(this))
        value->MarkUnchanged();
    m_shownState = EditedState();
}

bool CRecordDialog::HasChanges() const
{
    if (!m_marked)
        return false;
    // Text still being typed is a change the record does not hold yet.
    for (const CFieldValue* value : OwnValues(this))
        if (value->HoldsTypedText())
            return true;
    return EditedState() != m_shownState;
}

QString CRecordDialog::EditedState() const
{
    return InputState(this);
}

void CRecordDialog::reject()
{
    if (m_asking)
        return;
    if (isVisible() && HasChanges())
    {
        // The question takes the focus: an edit left open is neither taken
        // nor refused behind it, and stays as typed when the user stays. (A
        // table's cell editor may be gone when the question closes.)
        std::vector<std::pair<QPointer<QWidget>, bool>> blocked;
        for (QWidget* input : findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(input) || qobject_cast<QAbstractSpinBox*>(input))
                blocked.emplace_back(input, input->blockSignals(true));
        m_asking = true;
        const QString title = m_questionTitle.isEmpty() ? windowTitle() : m_questionTitle;
        const QString text = m_question.isEmpty() ? DefaultDiscardQuestion() : m_question;
        const auto answer = QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No,
                                                  QMessageBox::No);
        m_asking = false;
        for (const auto& input : blocked)
            if (input.first)
                input.first->blockSignals(input.second);
        if (answer != QMessageBox::Yes)
            return;
    }
    QDialog::reject();
}

void CRecordDialog::done(int result)
{
    QDialog::done(result);
    m_marked = false;
}

void CRecordDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    KeepDefaultButton();
    if (!m_marked)
        MarkUnchanged();
}

void CRecordDialog::KeepDefaultButton()
{
    KeepOnlyDefaultButton(this, m_accept);
}

void KeepOnlyDefaultButton(QWidget* dialog, QPushButton* accept)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
    {
        // The buttons of a dialog it owns are that dialog's own.
        if (button == accept || button->window() != dialog->window())
            continue;
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    if (accept)
    {
        accept->setAutoDefault(true);
        accept->setDefault(true);
    }
}

} // namespace QuorelModuleSkeleton
