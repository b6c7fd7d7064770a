/*
 * Runs the layer search in a worker thread while a nested event loop keeps the screen alive. The
 * worker leaves each completed step in a snapshot guarded by a mutex, and a timer in the GUI
 * thread copies the newest snapshot into the progress window and the caller's callback. A stop
 * travels the other way, through an atomic flag. When the search returns, a queued call ends the
 * loop, the thread is joined and the results go into the caller's record. An application-wide
 * event filter holds the other windows open in the meantime.
 */
#include "CRecalculationRunner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <thread>

namespace QuorelWarmSquare
{

namespace
{

QString Tr(const char* text)
{
    return QCoreApplication::translate("QuorelWarmSquare", text);
}

QString StepText(int iteration, double layer, double temperature)
{
    return Tr("Шаг %1 из %2: слой снега %3 м/ч, температура теплоносителя %4 °С")
        .arg(iteration)
        .arg(Recalculation::MaxIterations)
        .arg(layer, 0, 'f', 4)
        .arg(temperature, 0, 'f', 3);
}

} // namespace

CRecalculationProgress::CRecalculationProgress(const QString& title, double target, QWidget* owner)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CRecalculationProgress"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QVBoxLayout(this);
    auto* targetLabel = new QLabel(
        Tr("Подбор расчетного слоя снега для температуры теплоносителя %1 °С").arg(target, 0, 'f', 3), this);
    m_pStepLabel = new QLabel(this);
    m_pStepLabel->setObjectName(QStringLiteral("m_pStepLabel"));
    // Wide enough for the longest step line: a new step never lays the
    // window out again.
    const QFontMetrics metrics(m_pStepLabel->font());
    // The longest line has the highest step number and a signed three-digit temperature: -100.0
    // prints as "-100.000". The two extra zeros leave some slack.
    const QString widest = StepText(Recalculation::MaxIterations, 0.1, -100.0);
    m_pStepLabel->setFixedSize(metrics.horizontalAdvance(widest + QStringLiteral("00")), metrics.height());
    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName(QStringLiteral("m_pProgressBar"));
    // The bar's value is the step number, so a search that ends early leaves it partly filled.
    m_pBar->setRange(0, Recalculation::MaxIterations);
    m_pBar->setValue(0);
    m_pStopBtn = new QPushButton(Tr("Остановить расчет"), this);
    m_pStopBtn->setObjectName(QStringLiteral("m_pStopBtn"));
    m_pStopBtn->setAutoDefault(false);
    layout->addWidget(targetLabel);
    layout->addWidget(m_pStepLabel);
    layout->addWidget(m_pBar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pStopBtn);
    layout->addLayout(buttons);
    connect(m_pStopBtn, &QPushButton::clicked, this, &CRecalculationProgress::StopRequested);

    // The size must be settled before the window is centred. With the owner's centre at (640, 400)
    // and a window of 400 x 120, rect().center() is (199, 59) and the window moves to (441, 341).
    adjustSize();
    if (owner && owner->window()->isVisible())
    {
        QWidget* ownerWindow = owner->window();
        move(ownerWindow->frameGeometry().center() - rect().center());
        // Kept above the window it blocks.
        if (ownerWindow->windowHandle())
        {
            // windowHandle() is null until the native window exists, so it is created here, ahead
            // of show().
            create();
            windowHandle()->setTransientParent(ownerWindow->windowHandle());
        }
    }
}

void CRecalculationProgress::ShowStep(const CRecalculationStep& step, int mode)
{
    m_pBar->setValue(step.iteration);
    // Mode 2 steps levelMove; every other mode shows levelFall.
    const double layer = mode == 2 ? step.levelMove : step.levelFall;
    m_pStepLabel->setText(StepText(step.iteration, layer, step.results.Temp_prin));
}

void CRecalculationProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        emit StopRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CRecalculationProgress::closeEvent(QCloseEvent* event)
{
    // The window goes when the search has ended, not before.
    event->ignore();
    emit StopRequested();
}

CRecalculationRunner::CRecalculationRunner(QWidget* owner)
    : QObject(owner)
    , m_pOwner(owner)
{
    setObjectName(QStringLiteral("CRecalculationRunner"));
}

CRecalculationRunner::~CRecalculationRunner() = default;

CRecalculationOutcome CRecalculationRunner::Run(CSquareData& record, int mode, double target,
                                                std::atomic<bool>& stopRequested, const QString& title,
                                                const TShowStep& showStep)
{
    // The nested loop below still delivers events, so a second call can arrive before the first
    // returns; m_bRunning turns it away.
    if (m_bRunning || RecalculationTargetMet(record, target))
        return CRecalculationOutcome();

    // The latest completed step, left by the worker for the GUI thread.
    QMutex latestMutex;
    // Iteration 0 stands for no step yet: it equals shownIteration, so nothing is shown until the
    // worker reports one.
    CRecalculationStep latest;
    int shownIteration = 0; // GUI thread only

    // The worker changes only this copy, so the GUI thread can go on reading the record during the
    // search.
    CSquareData work = record;
    CRecalculationOutcome outcome;
    QObject relay; // the worker's end is told in this (the GUI) thread
    QEventLoop loop;
    CRecalculationProgress window(title, target, m_pOwner);
    connect(&window, &CRecalculationProgress::StopRequested, this, [&stopRequested] { stopRequested = true; });

    // The flag and the window are set before the filter goes in, because the filter reads both.
    m_bRunning = true;
    m_pWindow = &window;
    qApp->installEventFilter(this);
    window.show();

    // Copies under the lock and draws after releasing it, so the worker waits for a copy at most.
    // Steps completed between two ticks are skipped: if 3, 4 and 5 finish within one interval,
    // only 5 is shown.
    const auto showLatest = [&] {
        CRecalculationStep step;
        {
            QMutexLocker lock(&latestMutex);
            if (latest.iteration == shownIteration)
                return;
            step = latest;
        }
        shownIteration = step.iteration;
        window.ShowStep(step, mode);
        if (showStep)
            showStep(step);
        emit StepShown(step.iteration);
    };
    QTimer ticker;
    ticker.setInterval(ShowInterval);
    connect(&ticker, &QTimer::timeout, &relay, showLatest);
    ticker.start();

    // A copy taken here, so the worker never reads the member while SetStepObserver may be
    // changing it.
    const TStepObserver observer = m_stepObserver;
    const TRecalculationProgress progress = [&](int iteration, const CSquareData& data) {
        {
            QMutexLocker lock(&latestMutex);
            latest.iteration = iteration;
            latest.levelFall = data.CalcSnowLevelShowFall;
            latest.levelMove = data.CalcSnowLevelShowMove;
            latest.results = data.Results;
        }
        if (observer)
            observer(iteration);
    };
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        outcome = Recalculate(work, mode, target, stopRequested, progress);
        // Set before the quit is posted, so a loop ended by that quit finds it true and leaves
        // stopRequested alone.
        finished = true;
        // Queued, not called directly: a quit before exec() has started would be lost, while a
        // queued one waits for the loop to run.
        QMetaObject::invokeMethod(&relay, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });

    loop.exec();
    // The loop also ends when the application quits: the search then stops
    // at its next step.
    if (!finished.load())
        stopRequested = true;
    // From here on outcome, work and latest belong to this thread alone; the references captured
    // by the worker also need it finished before Run returns.
    worker.join();
    ticker.stop();
    // The step the search ended with.
    showLatest();

    qApp->removeEventFilter(this);
    m_pWindow = nullptr;
    m_bRunning = false;
    window.hide();

    record.CalcSnowLevelShowFall = work.CalcSnowLevelShowFall;
    record.CalcSnowLevelShowMove = work.CalcSnowLevelShowMove;
    record.Results = work.Results;
    return outcome;
}

bool CRecalculationRunner::eventFilter(QObject* watched, QEvent* event)
{
    // While the search runs no window closes (the main window's close would
    // otherwise end the program under it); the progress window's own close
    // is its stop request.
    if (event->type() == QEvent::Close && m_bRunning && watched != m_pWindow && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow())
    {
        // Ignoring the event tells the caller of close() that it was refused; returning true keeps
        // it from the window's own closeEvent.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace QuorelWarmSquare
