#pragma once

#include "CommonDatabaseSet.h"
#include "DatabaseTestSupport.h"
#include "ModalAnswerer.h"
#include "RedactorFrame.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

// A holder on a writable copy of the fixture database; Reopen() builds a
// new holder on the same file, as the next start of the program would.
class CEditorFixture
{
public:
    CEditorFixture() { Reopen(); }

    CCommonDatabaseSet& Holder() { return *m_holder; }
    const QString& Path() const { return m_copy.Path(); }
    QString Dir() const { return m_copy.Dir(); }
    QByteArray Bytes() const { return m_copy.Bytes(); }

    CCommonDatabaseSet& Reopen()
    {
        m_holder.reset();
        m_holder.reset(new CCommonDatabaseSet(m_copy.Path()));
        return *m_holder;
    }

private:
    CFixtureCopy m_copy;
    std::unique_ptr<CCommonDatabaseSet> m_holder;
};

// Whether the editor holds changes not yet accepted (then Cancel asks).
inline bool EditorChanged(const QDialog* editor)
{
    return QuorelRedactor::HasChanges(editor);
}

// Runs a database's editor through ShowRedactor: the script works on the
// open dialog, which is then accepted with OK or closed with Cancel. False
// when the dialog that opened is not of the expected class.
template <class Dialog>
bool RunEditor(QuorelInterfaces::IQuorelCommonDatabase* database, const std::function<void(Dialog*)>& script,
               bool accept = true)
{
    bool matched = false;
    QuorelTest::AnswerNextDialogOf(Dialog::staticMetaObject, [&](QDialog* dialog) {
        auto* editor = qobject_cast<Dialog*>(dialog);
        matched = editor != nullptr;
        if (!editor)
        {
            qWarning() << "Expected an editor, got" << dialog->metaObject()->className() << dialog->windowTitle()
                       << (qobject_cast<QMessageBox*>(dialog) ? qobject_cast<QMessageBox*>(dialog)->text() : QString());
            dialog->reject();
            return;
        }
        script(editor);
        if (!editor->isVisible())
            return;
        if (accept)
        {
            editor->m_pOKBtn->click();
            return;
        }
        // Cancel asks before changes are thrown away: they are.
        const bool changed = EditorChanged(editor);
        if (changed)
            QuorelTest::ExpectMessageBox(QStringLiteral("Изменения не сохранены"), QMessageBox::Yes);
        editor->m_pCancelBtn->click();
    });
    database->ShowRedactor();
    return matched;
}

// Types a text into a cell as the user does: the table reports the change.
inline void TypeIntoCell(QTableWidget* table, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

// The record table and a button of an editor, by their object names.
inline QTableWidget* Table(QWidget* editor)
{
    return editor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
}

inline QPushButton* Button(QWidget* editor, const char* name)
{
    return editor->findChild<QPushButton*>(QLatin1String(name));
}

inline QString Cell(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

inline QStringList ComboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Selects the combo item of that text as the user does.
inline bool ChooseItem(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

// Triggers the table's context-menu action of that text on the given cell.
inline bool TriggerTableAction(QTableWidget* table, int row, int column, const QString& text)
{
    table->setCurrentCell(row, column);
    for (QAction* action : table->actions())
    {
        if (action->text() == text)
        {
            action->trigger();
            return true;
        }
    }
    return false;
}

// The texts of the message boxes answered since the last ClearAnswers.
inline QStringList ShownTexts()
{
    return QuorelTest::AnsweredTexts();
}
