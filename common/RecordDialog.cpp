/*
 * Asks before a dialog with unsaved changes closes. Showing the dialog marks its record in the
 * tracker; reject() compares the record as it is now with that mark and puts the question, and
 * done() drops the mark, so a dialog shown again starts afresh. The record is compared as the text
 * the virtual EditedState() returns.
 */
#include "RecordDialog.h"

#include "ChoiceValue.h"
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

// The values of the dialog itself: not those of a dialog it opens.
template <class Value>
std::vector<Value*> Own(const QWidget* dialog)
{
    std::vector<Value*> own;
    for (Value* value : dialog->findChildren<Value*>())
    {
        // The parent may be a plain object, so the climb stops at the nearest widget, whose window
        // tells the dialogs apart. A value with no widget above it counts as this dialog's own.
        const QObject* owner = value->parent();
        while (owner && !owner->isWidgetType())
            owner = owner->parent();
        if (!owner || static_cast<const QWidget*>(owner)->window() == dialog->window())
            own.push_back(value);
    }
    return own;
}

std::vector<CFieldValue*> OwnValues(const QWidget* dialog)
{
    return Own<CFieldValue>(dialog);
}

std::vector<CChoiceValue*> OwnChoices(const QWidget* dialog)
{
    return Own<CChoiceValue>(dialog);
}

} // namespace

CRecordDialog::CRecordDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    // The virtual call runs only when the tracker asks for the text, after construction, so a
    // derived dialog's override is reached.
    m_tracker.SetRecordText([this] { return EditedState(); });
}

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

void CRecordDialog::MarkShown()
{
    for (CChoiceValue* choice : OwnChoices(this))
        choice->MarkShown();
    m_tracker.MarkShown();
}

bool CRecordDialog::HasChanges() const
{
    // False before the first mark and after done(), without building the record's text.
    if (!m_tracker.IsShown())
        return false;
    // Text still being typed is a change the record does not hold yet.
    for (const CFieldValue* value : OwnValues(this))
        if (value->HoldsTypedText())
            return true;
    return m_tracker.Changed();
}

QString CRecordDialog::EditedState() const
{
    return ValuesRecordText(this);
}

void CRecordDialog::reject()
{
    // The question runs its own event loop, so another Escape or close can arrive here while it is
    // open; it must not open a second one.
    if (m_asking)
        return;
    if (isVisible() && HasChanges())
    {
        // The question takes the focus: an edit left open is neither taken
        // nor refused behind it, and stays as typed when the user stays. (A
        // table's cell editor may be gone when the question closes.)
        std::vector<std::pair<QPointer<QWidget>, bool>> blocked;
        // blockSignals returns the former state, so an input that was already blocked stays
        // blocked afterwards.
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
    // This ends in done(), which makes the tracker forget the record.
    QDialog::reject();
}

void CRecordDialog::done(int result)
{
    QDialog::done(result);
    m_tracker.Forget();
}

void CRecordDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    KeepDefaultButton();
    // A show event also comes when a minimized window is restored; marking again then would take
    // the user's edits for the original record. A mark set before the show is kept too.
    if (!m_tracker.IsShown())
        MarkShown();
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
        // Push buttons in a dialog are auto-default from the start and would become the default on
        // focus, so clearing the default flag alone is not enough.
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
