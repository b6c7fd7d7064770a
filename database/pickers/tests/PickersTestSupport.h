#pragma once

#include "ClosingRows.h"
#include "RecordDialog.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QWidget>

// An empty in-memory SQLite file as the default connection, with the given
// table created; the database classes load from it.
inline bool OpenMemoryDatabase(const QString& createTable)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(QStringLiteral(":memory:"));
    if (!database.open())
        return false;
    QSqlQuery query;
    return query.exec(createTable);
}

// A child widget of a form by its object name; the test stops when the form
// lacks it.
template <typename T>
T* Field(QWidget* dialog, const char* name)
{
    T* field = dialog->findChild<T*>(QLatin1String(name));
    if (!field)
        qFatal("no field %s", name);
    return field;
}

// Closes a picker as a closing row says (its "Отменить", Escape or the
// window's close button), the question a change brings answered as the row
// says, and checks that it was asked once after a change and never when
// untouched. True when the picker is kept open (a change and «Нет»); false
// when it closed unaccepted, or a check failed.
inline bool KeptOpenAfterClosing(QDialog* dialog, const QString& change, const QString& close, int answer)
{
    const bool stays = change != QLatin1String("none") && answer == QMessageBox::No;
    [&] {
        const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
        QuorelTest::CloseAsTold(dialog, Field<QPushButton>(dialog, "cancelButton"), change, close, answer, question);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts(), change == QLatin1String("none") ? QStringList() : QStringList{question});
        QCOMPARE(dialog->isVisible(), stays);
        if (!stays)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }();
    return stays && !QTest::currentTestFailed();
}

// "Принять" (okButton) is the picker's one default button: a text typed
// over a field by keys and ended with Enter is taken, and Enter accepts the
// picker without a word.
inline void TypeAndEnter(QDialog* dialog, QWidget* field, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        QCOMPARE(button->isDefault() || button->autoDefault(), button->objectName() == QLatin1String("okButton"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}
