#include "ModalAnswerer.h"

#include <QInputDialog>
#include <QtTest>

class TestModalAnswerer : public QObject
{
    Q_OBJECT

private slots:
    void answersMessageBoxesInOrder()
    {
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::No);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes);
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("first")),
                 QMessageBox::No);
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("second")),
                 QMessageBox::Yes);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList({"first", "second"}));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }

    void answersReusedDialogAgain()
    {
        QuorelTest::ClearAnswers();
        QDialog dialog;
        QuorelTest::AnswerNextDialog([](QDialog* d) { d->accept(); });
        QuorelTest::AnswerNextDialog([](QDialog* d) { d->reject(); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void typesIntoInputDialog()
    {
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextInputDialog(QStringLiteral("Помещение 1"));
        bool ok = false;
        const QString text = QInputDialog::getText(nullptr, QStringLiteral("T"), QStringLiteral("Имя"),
                                                   QLineEdit::Normal, QString(), &ok);
        QVERIFY(ok);
        QCOMPARE(text, QStringLiteral("Помещение 1"));
    }
};

QTEST_MAIN(TestModalAnswerer)
#include "tst_modalanswerer.moc"
