#include "ModalAnswerer.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <deque>

namespace QuorelTest
{

namespace
{

class CAnswerer : public QObject
{
public:
    CAnswerer()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
    }

    void Push(std::function<void(QDialog*)> action)
    {
        m_actions.push_back(std::move(action));
        m_timer.start();
    }

    void Poll()
    {
        if (m_actions.empty())
        {
            m_timer.stop();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || !dialog->isVisible() || dialog == m_lastHandled)
            return;
        // A progress window asks nothing: the answer waits for the dialog
        // that follows it.
        if (qobject_cast<QProgressDialog*>(dialog))
            return;
        m_lastHandled = dialog;
        // A dialog that is reused (hidden between runs) is answered again
        // once it has finished.
        QObject::disconnect(m_finished);
        m_finished = connect(dialog, &QDialog::finished, this, [this] { m_lastHandled = nullptr; });
        auto action = std::move(m_actions.front());
        m_actions.pop_front();
        Record(dialog);
        action(dialog);
    }

    void Record(QDialog* dialog)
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
        m_answered.append(shown);
    }

    std::deque<std::function<void(QDialog*)>> m_actions;
    QList<ShownDialog> m_answered;
    QPointer<QDialog> m_lastHandled;
    QMetaObject::Connection m_finished;
    QTimer m_timer;
};

CAnswerer& Instance()
{
    static CAnswerer* answerer = new CAnswerer;
    return *answerer;
}

} // namespace

void AnswerNextDialog(std::function<void(QDialog*)> action)
{
    Instance().Push(std::move(action));
}

void AnswerNextMessageBox(QMessageBox::StandardButton button)
{
    AnswerNextDialog([button](QDialog* dialog) {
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
    });
}

void AnswerNextInputDialog(const QString& value, bool accept)
{
    AnswerNextDialog([value, accept](QDialog* dialog) {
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

void AnswerNextFileDialog(const QString& path)
{
    AnswerNextDialog([path](QDialog* dialog) {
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
    AnswerNextDialog([path, replaceAnswer](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files)
        {
            dialog->reject();
            return;
        }
        files->selectFile(path);
        // The question opens inside accept(), where the answerer's own timer
        // does not fire again: a timer of its own answers it.
        QTimer question;
        question.setInterval(5);
        QObject::connect(&question, &QTimer::timeout, [replaceAnswer, files] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            Instance().Record(box);
            if (QAbstractButton* b = box->button(replaceAnswer))
                b->click();
            else
                box->done(replaceAnswer);
        });
        question.start();
        QDialog* asDialog = files;
        asDialog->accept();
        question.stop();
        if (files->isVisible())
            files->reject();
    });
}

void RejectNextDialog()
{
    AnswerNextDialog([](QDialog* dialog) { dialog->reject(); });
}

int PendingAnswers()
{
    return int(Instance().m_actions.size());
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

void ClearAnswers()
{
    Instance().m_actions.clear();
    Instance().m_answered.clear();
}

} // namespace QuorelTest
