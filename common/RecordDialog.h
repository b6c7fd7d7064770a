#pragma once

#include "QuorelExport.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QPushButton;

namespace QuorelModuleSkeleton
{

// Makes accept the only default button of dialog (none when it is null): no
// other of its buttons (add, pick, calculate) is pressed by Enter.
QUOREL_COMMON_EXPORT void KeepOnlyDefaultButton(QWidget* dialog, QPushButton* accept);

// The dialog of a record. What it was shown with is remembered (at its
// show, or when MarkUnchanged is called after it filled itself; a dialog
// kept and filled again for another record remembers afresh once it
// closed); with
// any change since - a value typed, a box ticked, an entry picked, a text
// edited, a row added or removed - Cancel, Escape and the window's close
// button ask before it goes. Its default button is its accept button or
// none: no other button (add, pick, calculate) is pressed by Enter.
class QUOREL_COMMON_EXPORT CRecordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CRecordDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The button that accepts the dialog: its only default button.
    void SetAcceptButton(QPushButton* button);
    // The question asked before changes are thrown away (its title: the
    // window's title when empty).
    void SetDiscardQuestion(const QString& title, const QString& text);

    // What the dialog shows now is what it was given.
    void MarkUnchanged();
    // Whether its record changed since, or an edit is under way.
    virtual bool HasChanges() const;

    // Cancel, Escape and closing: asks first when anything changed.
    void reject() override;
    // Closed (accepted or not): the next show remembers what it shows then.
    void done(int result) override;

    // The text of the question when none is set.
    static QString DefaultDiscardQuestion();

protected:
    void showEvent(QShowEvent* event) override;
    // The record as the dialog would give it now, as text: the dialog has
    // changes when it differs from the one it was shown with, or while an
    // edit of one of its values is under way. A dialog whose widgets write
    // its record as they change returns the record's text; the default is
    // every input widget's content, for a dialog that makes its record
    // from its widgets when it is accepted.
    virtual QString EditedState() const;

private:
    void KeepDefaultButton();

    QPointer<QPushButton> m_accept;
    QString m_questionTitle;
    QString m_question;
    QString m_shownState;
    bool m_marked = false;
    bool m_asking = false;
};

// The content of every input widget under parent, as one text (line edits
// that take typing, boxes, check boxes, combo boxes, tables, lists, trees,
// plain texts); read-only and disabled fields show results (what the user
// cannot type into follows what the user can) and are left out, and so are
// the inputs of a dialog parented to it (another window).
QUOREL_COMMON_EXPORT QString InputState(const QWidget* parent);

} // namespace QuorelModuleSkeleton
