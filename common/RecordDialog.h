#pragma once

#include "QuorelExport.h"

#include "RecordTracker.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QPushButton;

namespace QuorelModuleSkeleton
{

// Makes accept the only default button of dialog (none when it is null): no
// other of its buttons (add, pick, calculate) is pressed by Enter.
QUOREL_COMMON_EXPORT void KeepOnlyDefaultButton(QWidget* dialog, QPushButton* accept);

// The dialog of a record. The record it was shown with is remembered (at
// its show, or when MarkShown is called after it filled itself; a dialog
// kept and filled again for another record remembers afresh once it
// closed); while the record differs from it - a value typed, a box ticked,
// an entry picked, a text edited, a row added or removed - or an edit is
// under way, Cancel, Escape and the window's close button ask before it
// goes. Its default button is its accept button or none: no other button
// (add, pick, calculate) is pressed by Enter.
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

    // What the dialog shows now is the record it was given: the record as
    // shown (its choices remember what their dependents show).
    void MarkShown();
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
    // The record as the dialog would give it now, as text (as the project
    // file writes it): the dialog has changes when it differs from the one
    // it was shown with, or while an edit of one of its values is under
    // way. A dialog that keeps its record returns the record's text; the
    // default is the text of the dialog's own values (numbers, choices and
    // ticks), for a dialog whose record is its values. Never widget texts.
    virtual QString EditedState() const;

private:
    void KeepDefaultButton();

    QPointer<QPushButton> m_accept;
    QString m_questionTitle;
    QString m_question;
    QuorelAuxiliary::CRecordTracker m_tracker;
    bool m_asking = false;
};

} // namespace QuorelModuleSkeleton
