#pragma once

// Start-up measurement of a program's main window. With QUOREL_STARTUP_PROBE
// set in its environment, a program that creates a probe for its window
// reports on standard output, once its first frame is painted and its event
// loop has nothing left to do,
//   STARTUP|<main>|<frame>|<idle>|<ready>|<widgets>
// (CLOCK_MONOTONIC nanoseconds of the whole system: main() entered, first
// frame painted, event loop idle after it, ready() done; the number of
// widgets alive at the first frame), then
//   STARTUPCPU|<frame>|<idle>|<ready>
// (the processor time the process had used by then, in nanoseconds: on a
// busy machine it varies less than the time on the clock), then
//   STARTUPBOXES|<count>
// (the message boxes shown meanwhile: each is answered as soon as it has
// been painted, with its only or its escape button, so that a start that says
// something, as with a damaged reference database, ends too) and ends with
// exit code 0. The start-up benchmark starts QuorelCalc and a bare window
// this way and compares them.

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>

namespace Quorel
{

class CStartupProbe : public QObject
{
public:
    // Whether the environment asks for the measurement.
    static bool Wanted() { return qEnvironmentVariableIsSet("QUOREL_STARTUP_PROBE"); }

    static qint64 Now() { return Clock(CLOCK_MONOTONIC); }
    // The processor time of the whole process so far.
    static qint64 ProcessorTime() { return Clock(CLOCK_PROCESS_CPUTIME_ID); }

    // Watches window from now on; mainEntered is Now() at the top of main().
    // ready runs once the loop is idle after the first frame (the program
    // completes there what it put off until after the first frame).
    CStartupProbe(QWidget* window, qint64 mainEntered, std::function<void()> ready = {})
        : QObject(window), m_window(window), m_main(mainEntered), m_ready(std::move(ready))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!m_painted && window == m_window)
        {
            // The frame is complete when the painting that began here has
            // returned to the event loop.
            m_painted = true;
            QMetaObject::invokeMethod(this, [this] { FramePainted(); }, Qt::QueuedConnection);
        }
        else if (auto* box = qobject_cast<QMessageBox*>(window))
        {
            if (!box->property(AnsweredProperty).toBool())
            {
                box->setProperty(AnsweredProperty, true);
                ++m_boxes;
                QPointer<QMessageBox> shown(box);
                QMetaObject::invokeMethod(this, [shown] { Answer(shown); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* AnsweredProperty = "startupProbeAnswered";

    static void Answer(QMessageBox* box)
    {
        if (!box)
            return;
        const QList<QAbstractButton*> buttons = box->buttons();
        QAbstractButton* button = box->escapeButton();
        if (!button)
        {
            if (buttons.size() == 1)
                button = buttons.front();
            else
                button = box->defaultButton();
        }
        if (button)
            button->click();
        else
            box->reject();
    }

    static qint64 Clock(clockid_t clock)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    void FramePainted()
    {
        m_frame = Now();
        m_frameProcessor = ProcessorTime();
        m_widgets = QApplication::allWidgets().size();
        m_idleConnection = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                   this, [this] { Idle(); });
    }

    void Idle()
    {
        disconnect(m_idleConnection);
        const qint64 idle = Now();
        const qint64 idleProcessor = ProcessorTime();
        if (m_ready)
            m_ready();
        const qint64 ready = Now();
        const qint64 readyProcessor = ProcessorTime();
        std::printf("STARTUP|%lld|%lld|%lld|%lld|%d\n", static_cast<long long>(m_main),
                    static_cast<long long>(m_frame), static_cast<long long>(idle), static_cast<long long>(ready),
                    m_widgets);
        std::printf("STARTUPCPU|%lld|%lld|%lld\n", static_cast<long long>(m_frameProcessor),
                    static_cast<long long>(idleProcessor), static_cast<long long>(readyProcessor));
        std::printf("STARTUPBOXES|%d\n", m_boxes);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget* m_window = nullptr;
    qint64 m_main = 0;
    qint64 m_frame = 0;
    qint64 m_frameProcessor = 0;
    int m_widgets = 0;
    int m_boxes = 0;
    bool m_painted = false;
    std::function<void()> m_ready;
    QMetaObject::Connection m_idleConnection;
};

} // namespace Quorel
