#include "CRecalculationRunner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>
#include <thread>

namespace QuorelWarmSquare
{

namespace
{

QString Tr(const char* text)
{
    return QCoreApplication::translate("QuorelWarmSquare", text);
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
    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName(QStringLiteral("m_pProgressBar"));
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

    adjustSize();
    if (owner && owner->window()->isVisible())
    {
        QWidget* ownerWindow = owner->window();
        move(ownerWindow->frameGeometry().center() - rect().center());
        // Kept above the window it blocks.
        if (ownerWindow->windowHandle())
        {
            create();
            windowHandle()->setTransientParent(ownerWindow->windowHandle());
        }
    }
}

void CRecalculationProgress::ShowStep(const CRecalculationStep& step, int mode)
{
    m_pBar->setValue(step.iteration);
    const double layer = mode == 2 ? step.levelMove : step.levelFall;
    m_pStepLabel->setText(Tr("Шаг %1 из %2: слой снега %3 м/ч, температура теплоносителя %4 °С")
                              .arg(step.iteration)
                              .arg(Recalculation::MaxIterations)
                              .arg(layer, 0, 'f', 4)
                              .arg(step.results.Temp_prin, 0, 'f', 3));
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
    if (m_bRunning || RecalculationTargetMet(record, target))
        return CRecalculationOutcome();

    // What the worker and the GUI thread share beyond the run's locals: the
    // GUI thread releases one permit per step it has shown; abandoned tells
    // the worker that nobody will show steps any more.
    struct CHandshake
    {
        QSemaphore shown;
        std::atomic<bool> abandoned{false};
        std::atomic<bool> finished{false};
    };
    const auto handshake = std::make_shared<CHandshake>();

    CSquareData work = record;
    CRecalculationOutcome outcome;
    QObject relay; // the worker's calls run in this (the GUI) thread
    QEventLoop loop;
    CRecalculationProgress window(title, target, m_pOwner);
    connect(&window, &CRecalculationProgress::StopRequested, this, [&stopRequested] { stopRequested = true; });

    m_bRunning = true;
    m_pWindow = &window;
    qApp->installEventFilter(this);
    window.show();

    const TRecalculationProgress progress = [&](int iteration, const CSquareData& data) {
        CRecalculationStep step;
        step.iteration = iteration;
        step.levelFall = data.CalcSnowLevelShowFall;
        step.levelMove = data.CalcSnowLevelShowMove;
        step.results = data.Results;
        QMetaObject::invokeMethod(
            &relay,
            [this, handshake, step, mode, &window, &showStep] {
                window.ShowStep(step, mode);
                if (showStep)
                    showStep(step);
                emit StepShown(step.iteration);
                handshake->shown.release();
            },
            Qt::QueuedConnection);
        // Every step is shown before the next one starts; a stop request
        // does not wait for the screen.
        while (!handshake->shown.tryAcquire(1, 10))
        {
            if (handshake->abandoned.load() || stopRequested.load())
                break;
        }
    };
    std::thread worker([&] {
        outcome = Recalculate(work, mode, target, stopRequested, progress);
        handshake->finished = true;
        QMetaObject::invokeMethod(&relay, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });

    loop.exec();
    // The loop also ends when the application quits: the search then stops
    // at its next step.
    if (!handshake->finished.load())
    {
        handshake->abandoned = true;
        stopRequested = true;
    }
    worker.join();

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
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace QuorelWarmSquare
