#include "ModalAnswerer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>

#include <deque>

namespace QuorelTest
{

namespace
{

// One queued answer: what its dialog must show (nothing: any dialog) and
// what is done with it.
struct CAnswer
{
    QString shows;
    const QMetaObject* type = nullptr;
    std::function<void(QDialog*)> action;

    bool Names() const { return !shows.isEmpty() || type; }

    QString Describe() const
    {
        QStringList parts;
        if (type)
            parts << QString::fromLatin1(type->className());
        if (!shows.isEmpty())
            parts << QStringLiteral("«%1»").arg(shows);
        return parts.join(QLatin1Char(' '));
    }
};

ShownDialog Shown(QDialog* dialog)
{
    ShownDialog shown;
    shown.className = QString::fromLatin1(dialog->metaObject()->className());
    shown.title = dialog->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
    {
        shown.text = box->text();
        shown.icon = box->icon();
    }
    else if (auto* input = qobject_cast<QInputDialog*>(dialog))
    {
        shown.text = input->labelText();
    }
    return shown;
}

bool Matches(const CAnswer& answer, QDialog* dialog)
{
    if (answer.type && !dialog->metaObject()->inherits(answer.type))
        return false;
    if (answer.shows.isEmpty())
        return true;
    const ShownDialog shown = Shown(dialog);
    if (shown.text.contains(answer.shows) || shown.title.contains(answer.shows))
        return true;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->informativeText().contains(answer.shows);
    return false;
}

// A dialog's class, title and text, as a failure says them.
QString Showing(const ShownDialog& shown)
{
    QString text = shown.className;
    if (!shown.title.isEmpty())
        text += QStringLiteral(" «%1»").arg(shown.title);
    if (!shown.text.isEmpty())
        text += QStringLiteral(" showing «%1»").arg(shown.text);
    return text;
}

QString Describe(const ShownDialog& shown)
{
    return Showing(shown) + QStringLiteral(": ") + shown.unexpected;
}

// 5 s (times the factor the build gives every test's time limit, for
// instrumented builds), unless the environment says otherwise.
int DeadlineFromEnvironment()
{
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("QUOREL_MODAL_DEADLINE_MS", &ok);
#ifdef QUOREL_TEST_TIMEOUT_FACTOR
    const int factor = QUOREL_TEST_TIMEOUT_FACTOR;
#else
    const int factor = 1;
#endif
    return ok && given > 0 ? given : 5000 * factor;
}

// Watches the modal dialogs of the test with a timer of its own. The timer
// is started again (under a new id) before anything it does can open a
// dialog, so that it fires in the dialog's event loop too: a timer does not
// fire again while its own timeout is being handled.
class CAnswerer : public QObject
{
public:
    CAnswerer()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }

    void Push(CAnswer answer)
    {
        m_answers.push_back(std::move(answer));
        m_timer.start();
    }

    void PushFront(CAnswer answer)
    {
        m_answers.push_front(std::move(answer));
        m_timer.start();
    }

    // A dialog holds up the test while an event loop runs (the test
    // function itself runs in none): exec() of that dialog or of one
    // opened from an answer. A dialog only shown leaves the test free.
    static bool HoldsUpTheTest() { return QThread::currentThread()->loopLevel() > 0; }

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        // A progress window asks nothing: the answer waits for the dialog
        // that follows it.
        if (!dialog || !dialog->isVisible() || qobject_cast<QProgressDialog*>(dialog))
        {
            m_waiting = nullptr;
            return;
        }
        const bool holding = HoldsUpTheTest();
        if (m_handled.contains(dialog))
        {
            // Answered already: its answer is still running, or the dialog
            // stays open after it (a scenario of the test's own may go on).
            Wait(dialog, holding && !m_running.contains(dialog),
                 QStringLiteral("still open %1 ms after its answer").arg(m_deadline));
            return;
        }
        if (!m_answers.empty() && !Matches(m_answers.front(), dialog))
        {
            // Not the dialog the next answer is for: that answer waits for
            // it; a dialog only shown is left to the test.
            if (holding)
                Unexpected(dialog, QStringLiteral("the next answer is for %1").arg(m_answers.front().Describe()));
            return;
        }
        if (m_answers.empty())
        {
            Wait(dialog, holding, QStringLiteral("no answer was queued for it in %1 ms").arg(m_deadline));
            return;
        }
        m_waiting = nullptr;
        CAnswer answer = std::move(m_answers.front());
        m_answers.pop_front();
        Handle(dialog);
        m_answered.append(Shown(dialog));
        const QPointer<QDialog> answered(dialog);
        m_running.append(answered);
        m_timer.start();
        answer.action(dialog);
        m_running.removeAll(answered);
        m_running.removeAll(nullptr);
    }

    // The dialog's answer is given: it is not answered again until it is
    // hidden (a dialog kept and opened again is answered again).
    void Handle(QDialog* dialog)
    {
        m_handled.removeAll(nullptr);
        m_handled.append(dialog);
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
        {
            m_handled.removeAll(watched);
            watched->removeEventFilter(this);
        }
        return false;
    }

    // The dialog is not answered: when it holds up the test past the
    // deadline, it is unexpected.
    void Wait(QDialog* dialog, bool watch, const QString& why)
    {
        if (!watch)
        {
            m_waiting = nullptr;
            return;
        }
        if (m_waiting != dialog)
        {
            m_waiting = dialog;
            m_waitingSince.start();
            return;
        }
        if (m_waitingSince.elapsed() < m_deadline)
            return;
        m_waiting = nullptr;
        Unexpected(dialog, why);
    }

    // Recorded, said and closed as Escape closes it; a dialog that stays
    // open after that is made to.
    void Unexpected(QDialog* dialog, const QString& why)
    {
        ShownDialog shown = Shown(dialog);
        shown.unexpected = why;
        m_unexpected.append(shown);
        const QString said = QStringLiteral("Unexpected modal dialog, closed: ") + Describe(shown);
        qWarning("%s", qPrintable(said));
        if (m_failAtOnce)
            QTest::qFail(qPrintable(said), __FILE__, __LINE__);
        else
            m_allFailed = false;
        const QPointer<QDialog> closing(dialog);
        m_handled.append(dialog); // not answered while it closes
        m_timer.start();
        // A message box takes Escape as its escape button (No of a question,
        // OK of a notice); one without any, and any other dialog, rejected.
        if (qobject_cast<QMessageBox*>(dialog))
            QTest::keyClick(dialog, Qt::Key_Escape);
        if (closing && closing->isVisible())
            closing->reject();
        if (closing && closing->isVisible())
            closing->QDialog::done(QDialog::Rejected);
        m_handled.removeAll(closing.data());
        m_handled.removeAll(nullptr);
    }

    void Clear()
    {
        m_answers.clear();
        m_answered.clear();
        m_unexpected.clear();
        m_allFailed = true;
        m_waiting = nullptr;
        if (!m_timer.isActive())
            m_timer.start();
    }

    std::deque<CAnswer> m_answers;
    QList<ShownDialog> m_answered;
    QList<ShownDialog> m_unexpected;
    bool m_allFailed = true;
    bool m_failAtOnce = true;
    int m_deadline = DeadlineFromEnvironment();
    QList<QPointer<QObject>> m_handled;
    QList<QPointer<QDialog>> m_running;
    QPointer<QDialog> m_waiting;
    QElapsedTimer m_waitingSince;
    QTimer m_timer;
};

CAnswerer& Instance()
{
    static CAnswerer* answerer = new CAnswerer;
    return *answerer;
}

void Push(const QString& shows, const QMetaObject* type, std::function<void(QDialog*)> action)
{
    CAnswer answer;
    answer.shows = shows;
    answer.type = type;
    answer.action = std::move(action);
    Instance().Push(std::move(answer));
}

std::function<void(QDialog*)> PressButton(QMessageBox::StandardButton button)
{
    return [button](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
        {
            dialog->reject();
            return;
        }
        if (QAbstractButton* b = box->button(button))
            b->click();
        else if (box->escapeButton())
            box->escapeButton()->click();
        else
            box->done(button);
    };
}

} // namespace

void AnswerNextDialog(std::function<void(QDialog*)> action)
{
    Push(QString(), nullptr, std::move(action));
}

void AnswerNextDialog(const QString& shows, std::function<void(QDialog*)> action)
{
    Push(shows, nullptr, std::move(action));
}

void AnswerNextDialogOf(const QMetaObject& type, std::function<void(QDialog*)> action)
{
    Push(QString(), &type, std::move(action));
}

void AnswerNextMessageBox(QMessageBox::StandardButton button, const QString& shows)
{
    // Without a text, any dialog (one that is no message box is rejected),
    // as before texts could be given.
    Push(shows, shows.isEmpty() ? nullptr : &QMessageBox::staticMetaObject, PressButton(button));
}

void ExpectMessageBox(const QString& shows, QMessageBox::StandardButton button)
{
    Push(shows, &QMessageBox::staticMetaObject, PressButton(button));
}

void AnswerNextInputDialog(const QString& value, bool accept, const QString& shows)
{
    Push(shows, shows.isEmpty() ? nullptr : &QInputDialog::staticMetaObject, [value, accept](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        if (!input)
        {
            dialog->reject();
            return;
        }
        input->setTextValue(value);
        if (accept)
            input->accept();
        else
            input->reject();
    });
}

void AnswerNextFileDialog(const QString& path, const QString& shows)
{
    Push(shows, shows.isEmpty() ? nullptr : &QFileDialog::staticMetaObject, [path](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files || path.isEmpty())
        {
            dialog->reject();
            return;
        }
        files->setOption(QFileDialog::DontConfirmOverwrite, true);
        files->selectFile(path);
        QDialog* asDialog = files;
        asDialog->accept(); // QDialog::accept is public; QFileDialog's override runs
        if (files->isVisible())
            asDialog->done(QDialog::Accepted);
    });
}

void AnswerNextSaveDialog(const QString& path, QMessageBox::StandardButton replaceAnswer)
{
    AnswerNextDialogOf(QFileDialog::staticMetaObject, [path, replaceAnswer](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files)
        {
            dialog->reject();
            return;
        }
        files->selectFile(path);
        // The question about replacing the file opens inside accept(): its
        // answer goes before every other one queued, and is taken back
        // when no question came.
        bool asked = false;
        CAnswer question;
        question.type = &QMessageBox::staticMetaObject;
        question.action = [replaceAnswer, &asked](QDialog* box) {
            asked = true;
            PressButton(replaceAnswer)(box);
        };
        Instance().PushFront(std::move(question));
        QDialog* asDialog = files;
        asDialog->accept();
        if (!asked)
            Instance().m_answers.pop_front();
        if (files->isVisible())
            files->reject();
    });
}

void RejectNextDialog(const QString& shows)
{
    Push(shows, nullptr, [](QDialog* dialog) { dialog->reject(); });
}

int PendingAnswers()
{
    return int(Instance().m_answers.size());
}

QList<ShownDialog> AnsweredDialogs()
{
    return Instance().m_answered;
}

QStringList AnsweredTexts()
{
    QStringList texts;
    for (const ShownDialog& shown : Instance().m_answered)
        texts << shown.text;
    return texts;
}

ShownDialog AnsweredDialog(int place, const char* file, int line)
{
    const QList<ShownDialog>& answered = Instance().m_answered;
    const int index = place < 0 ? answered.size() + place : place;
    if (index >= 0 && index < answered.size())
        return answered.at(index);
    QStringList lines;
    for (const ShownDialog& shown : answered)
        lines << QStringLiteral("  ") + Showing(shown);
    const QString said = QStringLiteral("No answered dialog at place %1: %2 answered%3")
                             .arg(place)
                             .arg(answered.size())
                             .arg(lines.isEmpty() ? QString() : QStringLiteral(":\n") + lines.join(QLatin1Char('\n')));
    QTest::qFail(qPrintable(said), file ? file : __FILE__, file ? line : __LINE__);
    return ShownDialog();
}

QString AnsweredText(int place, const char* file, int line)
{
    return AnsweredDialog(place, file, line).text;
}

void ClearAnswers()
{
    Instance().Clear();
}

QList<ShownDialog> UnexpectedDialogs()
{
    return Instance().m_unexpected;
}

QString UnexpectedDialogsReport()
{
    QStringList lines;
    for (const ShownDialog& shown : Instance().m_unexpected)
        lines << Describe(shown);
    return QStringLiteral("Unexpected modal dialogs:\n") + lines.join(QLatin1Char('\n'));
}

bool UnexpectedDialogsFailed()
{
    return Instance().m_allFailed;
}

void SetModalDeadline(int milliseconds)
{
    Instance().m_deadline = milliseconds;
}

int ModalDeadline()
{
    return Instance().m_deadline;
}

void SetFailAtOnce(bool fail)
{
    Instance().m_failAtOnce = fail;
}

} // namespace QuorelTest
