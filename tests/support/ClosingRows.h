#pragma once

// The rows of a test of a record dialog's closing: each change made in it
// ("none": left untouched) with each way of closing it ("cancel", "escape",
// "close button") and each answer to the question a change brings («Да»,
// «Нет»; untouched, nothing is asked).

#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QtTest>

namespace QuorelTest
{

inline void AddClosingRows(const QStringList& changes)
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("answer");
    for (const QString& change : changes)
        for (const char* close : {"cancel", "escape", "close button"})
            for (const int answer : {int(QMessageBox::Yes), int(QMessageBox::No)})
            {
                if (change == QLatin1String("none") && answer == QMessageBox::No)
                    continue;
                QTest::addRow("%s, %s, %s", qPrintable(change), close, answer == QMessageBox::Yes ? "yes" : "no")
                    << change << QString::fromLatin1(close) << answer;
            }
}

// Closes dialog as a row says (its cancel button clicked, Escape, or the
// window's close button), the question a change brings answered as the row
// says.
inline void CloseAsTold(QDialog* dialog, QAbstractButton* cancel, const QString& change, const QString& close,
                        int answer, const QString& question)
{
    if (change != QLatin1String("none"))
        ExpectMessageBox(question, QMessageBox::StandardButton(answer));
    if (close == QLatin1String("cancel"))
        QTest::mouseClick(cancel, Qt::LeftButton);
    else if (close == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
}

} // namespace QuorelTest
