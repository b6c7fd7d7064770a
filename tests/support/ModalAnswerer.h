#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

// Answers modal dialogs from a test. Queue one answer per dialog that the
// code under test will open; each answer is applied to the next modal dialog
// that appears. What every answered dialog showed is recorded, so tests can
// check the texts of message boxes.
//
// An answer may say what its dialog shows: a text (or a part of it) of a
// message box, the label of an input dialog, the title of any dialog, or
// the dialog's class. A dialog that shows something else is not answered
// by it: while the dialog holds up the test (its own event loop runs, as in
// exec()), it is recorded as unexpected, closed as Escape closes it, and the
// test function fails at once; the answer stays queued for the dialog it
// names. A dialog that holds up the test with no answer queued (or stays
// open after its answer returned) is treated alike once the deadline
// passes, so no test waits on a modal dialog.
//
// A test class answering dialogs forgets the answers before each test
// function and checks after it:
//     void init() { QuorelTest::ClearAnswers(); }
//     void cleanup() { QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS(); }
// (CModuleTest and CProgramTest do so for their test classes.)
namespace QuorelTest
{

struct ShownDialog
{
    QString className;
    QString title;
    QString text;
    int icon = 0; // QMessageBox::Icon for message boxes
    // For an unexpected dialog: why it was not answered.
    QString unexpected;
};

// Answer the next dialog with a custom action.
void AnswerNextDialog(std::function<void(QDialog*)> action);

// Answer the next dialog that shows the given text (a part of its title,
// of a message box's text or of an input dialog's label).
void AnswerNextDialog(const QString& shows, std::function<void(QDialog*)> action);

// Answer the next dialog, which must be of the given class.
void AnswerNextDialogOf(const QMetaObject& type, std::function<void(QDialog*)> action);

template <class TDialog>
void AnswerNextDialogOf(std::function<void(TDialog*)> action)
{
    AnswerNextDialogOf(TDialog::staticMetaObject,
                       [action](QDialog* dialog) { action(qobject_cast<TDialog*>(dialog)); });
}

// Press the given button of the next message box. With a text, only a
// message box whose text holds it is answered (ExpectMessageBox).
void AnswerNextMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok, const QString& shows = QString());

// The same, the text first: the next dialog is a message box saying it.
void ExpectMessageBox(const QString& shows, QMessageBox::StandardButton button = QMessageBox::Ok);

// Type a value into the next input dialog and accept (or cancel) it; with
// a text, only an input dialog whose label (or title) holds it.
void AnswerNextInputDialog(const QString& value, bool accept = true, const QString& shows = QString());

// Choose a path in the next file dialog (or cancel it when path is empty);
// with a text, only a file dialog whose title holds it.
void AnswerNextFileDialog(const QString& path, const QString& shows = QString());

// Choose a path in the next file dialog with its question about replacing an
// existing file left on: that question (recorded like every answered box) is
// answered with replaceAnswer; when the file dialog is still open afterwards
// (the user said No), it is cancelled.
void AnswerNextSaveDialog(const QString& path, QMessageBox::StandardButton replaceAnswer);

// Reject the next dialog of any kind (with a text: the next that shows it).
void RejectNextDialog(const QString& shows = QString());

// Answers queued but not yet used.
int PendingAnswers();

// Every dialog answered so far, oldest first.
QList<ShownDialog> AnsweredDialogs();
QStringList AnsweredTexts();

// One answered dialog, by its place among those answered so far: 0 is the
// oldest, 1 the next; -1 is the newest, -2 the one before it. When no
// answered dialog holds that place (a dialog the test expected never came),
// the running test function fails there, saying which place it wanted and
// what was answered, and an empty dialog (text) is given: the test goes on
// to its end without touching a missing element, and the test functions
// after it run. Use it through QUOREL_ANSWERED_DIALOG / QUOREL_ANSWERED_TEXT,
// which name the test's own line in the failure.
ShownDialog AnsweredDialog(int place, const char* file = nullptr, int line = 0);
QString AnsweredText(int place, const char* file = nullptr, int line = 0);

// Forgets the queued answers, the answered dialogs and the unexpected ones,
// and keeps watching for modal dialogs no answer is queued for.
void ClearAnswers();

// The modal dialogs closed as unexpected since the answers were cleared,
// oldest first; the same as one text for a test's failure.
QList<ShownDialog> UnexpectedDialogs();
QString UnexpectedDialogsReport();
// Whether each of them failed the test function it met already; false when
// one was met while failing at once was switched off.
bool UnexpectedDialogsFailed();

// How long a modal dialog holding up the test may stay open with no answer
// for it, in milliseconds (5000, times the build's test time factor,
// unless QUOREL_MODAL_DEADLINE_MS says).
void SetModalDeadline(int milliseconds);
int ModalDeadline();

// Whether an unexpected dialog fails the test function at once (it always
// is recorded and said in a warning); the answerer's own test turns it off.
void SetFailAtOnce(bool fail);

} // namespace QuorelTest

// The answered dialog (its text) at a place, 0 the oldest, -1 the newest;
// a missing one fails the test function at the line using it.
#define QUOREL_ANSWERED_DIALOG(place) QuorelTest::AnsweredDialog((place), __FILE__, __LINE__)
#define QUOREL_ANSWERED_TEXT(place) QuorelTest::AnsweredText((place), __FILE__, __LINE__)

// In a test class's cleanup(): no modal dialog was unexpected (each one
// failed the test already where it was met, unless failing at once is off).
#define QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS()                                                                     \
    QVERIFY2(QuorelTest::UnexpectedDialogs().isEmpty() || QuorelTest::UnexpectedDialogsFailed(),                  \
             qPrintable(QuorelTest::UnexpectedDialogsReport()))
