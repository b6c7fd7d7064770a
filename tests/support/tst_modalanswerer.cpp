#include "ModalAnswerer.h"

#include <QInputDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace
{

const char* const kChild = "QUOREL_MODAL_ANSWERER_CHILD";

const QRegularExpression kUnexpected(QStringLiteral("^Unexpected modal dialog, closed: "));

} // namespace

class TestModalAnswerer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
        QuorelTest::SetFailAtOnce(false);
        QuorelTest::SetModalDeadline(5000);
    }

    void cleanup()
    {
        QuorelTest::SetFailAtOnce(true);
        QuorelTest::ClearAnswers();
    }

    void answersMessageBoxesInOrder()
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::No);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes);
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("first")),
                 QMessageBox::No);
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("second")),
                 QMessageBox::Yes);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList({"first", "second"}));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(QuorelTest::UnexpectedDialogs().isEmpty());
    }

    void answersReusedDialogAgain()
    {
        QDialog dialog;
        QuorelTest::AnswerNextDialog([](QDialog* d) { d->accept(); });
        QuorelTest::AnswerNextDialog([](QDialog* d) { d->reject(); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void typesIntoInputDialog()
    {
        QuorelTest::AnswerNextInputDialog(QStringLiteral("Помещение 1"), true, QStringLiteral("Имя"));
        bool ok = false;
        const QString text = QInputDialog::getText(nullptr, QStringLiteral("T"), QStringLiteral("Имя"),
                                                   QLineEdit::Normal, QString(), &ok);
        QVERIFY(ok);
        QCOMPARE(text, QStringLiteral("Помещение 1"));
    }

    // A box showing the text (or a part of it) its answer names is answered.
    void answersTheBoxThatShowsItsText()
    {
        QuorelTest::ExpectMessageBox(QStringLiteral("удаление"), QMessageBox::Yes);
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Сохранить изменения?"));
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Подтверждаете удаление?")),
                 QMessageBox::Yes);
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Сохранить изменения?")),
                 QMessageBox::No);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList({QStringLiteral("Подтверждаете удаление?"), QStringLiteral("Сохранить изменения?")}));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(QuorelTest::UnexpectedDialogs().isEmpty());
    }

    // A box whose text is not the one the next answer names is not
    // answered by it: it is recorded, said, and closed as Escape closes it
    // (No of a question); the answer waits for its own box.
    void mismatchingBoxIsUnexpectedAndClosed()
    {
        QuorelTest::ExpectMessageBox(QStringLiteral("удаление"), QMessageBox::Yes);
        QTest::ignoreMessage(QtWarningMsg, kUnexpected);
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Сохранить изменения?")),
                 QMessageBox::No);
        const QList<QuorelTest::ShownDialog> unexpected = QuorelTest::UnexpectedDialogs();
        QCOMPARE(unexpected.size(), 1);
        QCOMPARE(unexpected.front().text, QStringLiteral("Сохранить изменения?"));
        QVERIFY(unexpected.front().unexpected.contains(QStringLiteral("«удаление»")));
        QVERIFY(QuorelTest::UnexpectedDialogsReport().contains(QStringLiteral("Сохранить изменения?")));
        QVERIFY(!QuorelTest::UnexpectedDialogsFailed()); // failing at once is off here
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(QuorelTest::PendingAnswers(), 1);

        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Подтверждаете удаление?")),
                 QMessageBox::Yes);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);

        // Forgotten with the answers.
        QuorelTest::ClearAnswers();
        QVERIFY(QuorelTest::UnexpectedDialogs().isEmpty());
        QVERIFY(QuorelTest::UnexpectedDialogsFailed());
    }

    // A dialog of another class than the answer names is unexpected too.
    void dialogOfAnotherClassIsUnexpected()
    {
        QuorelTest::AnswerNextDialogOf<QInputDialog>([](QInputDialog* input) { input->accept(); });
        QTest::ignoreMessage(QtWarningMsg, kUnexpected);
        QDialog other;
        other.setWindowTitle(QStringLiteral("Другое окно"));
        QCOMPARE(other.exec(), int(QDialog::Rejected));
        QCOMPARE(QuorelTest::UnexpectedDialogs().size(), 1);
        QCOMPARE(QuorelTest::UnexpectedDialogs().front().title, QStringLiteral("Другое окно"));
        QCOMPARE(QuorelTest::PendingAnswers(), 1);
    }

    // A modal dialog holding up the test with no answer queued is closed
    // once the deadline passes, and recorded.
    void unansweredModalClosedPastTheDeadline_data()
    {
        QTest::addColumn<bool>("box");
        QTest::newRow("message box") << true;
        QTest::newRow("dialog") << false;
    }

    void unansweredModalClosedPastTheDeadline()
    {
        QFETCH(bool, box);
        QuorelTest::SetModalDeadline(100);
        QTest::ignoreMessage(QtWarningMsg, kUnexpected);
        if (box)
        {
            QCOMPARE(QMessageBox::warning(nullptr, QStringLiteral("T"), QStringLiteral("Никто не ответит")),
                     QMessageBox::Ok);
        }
        else
        {
            QDialog dialog;
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        }
        const QList<QuorelTest::ShownDialog> unexpected = QuorelTest::UnexpectedDialogs();
        QCOMPARE(unexpected.size(), 1);
        QVERIFY(unexpected.front().unexpected.contains(QStringLiteral("no answer")));
        QCOMPARE(unexpected.front().text, box ? QStringLiteral("Никто не ответит") : QString());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // An answer that leaves its dialog open holds up the test no longer
    // than the deadline either.
    void dialogLeftOpenByItsAnswerIsClosed()
    {
        QuorelTest::SetModalDeadline(100);
        QuorelTest::AnswerNextDialog([](QDialog*) {});
        QTest::ignoreMessage(QtWarningMsg, kUnexpected);
        QDialog dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QuorelTest::UnexpectedDialogs().size(), 1);
        QVERIFY(QuorelTest::UnexpectedDialogs().front().unexpected.contains(QStringLiteral("after its answer")));
    }

    // Boxes opened from an answer are answered too (the answer runs within
    // the answerer's own timer).
    void answersBoxesOpenedFromAnAnswer()
    {
        QuorelTest::AnswerNextDialogOf<QDialog>([](QDialog* dialog) {
            QuorelTest::ExpectMessageBox(QStringLiteral("внутри"), QMessageBox::Yes);
            if (QMessageBox::question(dialog, QStringLiteral("T"), QStringLiteral("Окно внутри?")) == QMessageBox::Yes)
                dialog->accept();
        });
        QDialog dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList({QString(), QStringLiteral("Окно внутри?")}));
        QVERIFY(QuorelTest::UnexpectedDialogs().isEmpty());
    }

    // A dialog only shown holds up nothing: the test drives it, however
    // long that takes, and a queued answer naming another dialog waits.
    void shownDialogIsLeftToTheTest()
    {
        QuorelTest::SetModalDeadline(20);
        QuorelTest::ExpectMessageBox(QStringLiteral("потом"));
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        QTest::qWait(100);
        QVERIFY(dialog.isVisible());
        QVERIFY(QuorelTest::UnexpectedDialogs().isEmpty());
        QCOMPARE(QuorelTest::PendingAnswers(), 1);
        QMessageBox::information(&dialog, QStringLiteral("T"), QStringLiteral("потом"));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        dialog.accept();
    }

    // With failing at once on (as in every other test), an unexpected
    // dialog fails the test function where it is met, visibly: run in a
    // test program of its own.
    void unexpectedDialogFailsTheTestAtOnce()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("failsAtOnce")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("FAIL!  : TestModalAnswerer::failsAtOnce() Unexpected modal dialog, "
                                                 "closed: QMessageBox «T» showing «Сохранить изменения?»")),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("after the box")), qPrintable(output));
    }

    // The test the one above runs; it fails by design.
    void failsAtOnce()
    {
        if (!qEnvironmentVariableIsSet(kChild))
            QSKIP("run by unexpectedDialogFailsTheTestAtOnce");
        QuorelTest::SetFailAtOnce(true);
        QuorelTest::ExpectMessageBox(QStringLiteral("удаление"));
        QMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Сохранить изменения?"));
        qInfo("after the box");
    }

    // An answered dialog the test expected but that never came fails the
    // test function, naming the place wanted and what was answered; the
    // test functions after it run.
    void missingAnswerFailsTheTest()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("asksForMissingAnswers"), QStringLiteral("answersMessageBoxesInOrder")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("FAIL!  : TestModalAnswerer::asksForMissingAnswers() "
                                                 "No answered dialog at place 1: 1 answered:\n"
                                                 "  QMessageBox «T» showing «первый»")),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("after the missing answers")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestModalAnswerer::answersMessageBoxesInOrder()")),
                 qPrintable(output));
    }

    // The test the one above runs; it fails by design.
    void asksForMissingAnswers()
    {
        if (!qEnvironmentVariableIsSet(kChild))
            QSKIP("run by missingAnswerFailsTheTest");
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        QMessageBox::information(nullptr, QStringLiteral("T"), QStringLiteral("первый"));
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), QStringLiteral("первый"));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).title, QStringLiteral("T"));
        // Fails here, and the function goes on with an empty text.
        QVERIFY(QUOREL_ANSWERED_TEXT(1).isEmpty());
        qInfo("after the missing answers");
    }
};

QTEST_MAIN(TestModalAnswerer)
#include "tst_modalanswerer.moc"
