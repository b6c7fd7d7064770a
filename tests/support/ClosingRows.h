#pragma once

// The rows of a test of a record dialog's closing: each change made in it
// ("none": left untouched) with each way of closing it ("cancel", "escape",
// "close button") and each answer to the question a change brings («Да»,
// «Нет»; untouched, nothing is asked).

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

} // namespace QuorelTest
