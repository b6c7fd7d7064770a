#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

// Answers modal dialogs from a test. Queue one answer per dialog that the
// code under test will open; each answer is applied to the next modal dialog
// that appears. What every answered dialog showed is recorded, so tests can
// check the texts of message boxes.
namespace QuorelTest
{

struct ShownDialog
{
    QString className;
    QString title;
    QString text;
    int icon = 0; // QMessageBox::Icon for message boxes
};

// Answer the next dialog with a custom action.
void AnswerNextDialog(std::function<void(QDialog*)> action);

// Press the given button of the next message box.
void AnswerNextMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok);

// Type a value into the next input dialog and accept (or cancel) it.
void AnswerNextInputDialog(const QString& value, bool accept = true);

// Choose a path in the next file dialog (or cancel it when path is empty).
void AnswerNextFileDialog(const QString& path);

// Choose a path in the next file dialog with its question about replacing an
// existing file left on: that question (recorded like every answered box) is
// answered with replaceAnswer; when the file dialog is still open afterwards
// (the user said No), it is cancelled.
void AnswerNextSaveDialog(const QString& path, QMessageBox::StandardButton replaceAnswer);

// Reject the next dialog of any kind.
void RejectNextDialog();

// Answers queued but not yet used.
int PendingAnswers();

// Every dialog answered so far, oldest first.
QList<ShownDialog> AnsweredDialogs();
QStringList AnsweredTexts();
void ClearAnswers();

} // namespace QuorelTest
