#pragma once

#include "WS_Recalculation.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace QuorelWarmSquare
{

// What one completed step of the search shows.
struct CRecalculationStep
{
    int iteration = 0;
    double levelFall = 0.0;  // CalcSnowLevelShowFall
    double levelMove = 0.0;  // CalcSnowLevelShowMove
    CSnowMeltResult results;
};

// The window of a running recalculation. It is application-modal, so no
// other window of the program takes input while it is shown; its stop
// button, Escape and closing it all ask the search to stop (the window goes
// away when the search has ended). Its step line has a fixed size, so a new
// step redraws the line and the bar and lays nothing out again.
class CRecalculationProgress : public QWidget
{
    Q_OBJECT

public:
    CRecalculationProgress(const QString& title, double target, QWidget* owner);

    void ShowStep(const CRecalculationStep& step, int mode);
    QPushButton* GetStopButton() const { return m_pStopBtn; }

signals:
    void StopRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_pStepLabel = nullptr;
    QProgressBar* m_pBar = nullptr;
    QPushButton* m_pStopBtn = nullptr;
};

// Runs the recalculation of the step-2 page off the GUI thread: the search
// works on a copy of the record in a worker thread while the progress window
// is shown. The worker never waits for the screen: it leaves each completed
// step for the GUI thread, which shows the latest one about 25 times a
// second (and the last one when the search ends), and writes the result
// back into the record when the search has ended. While it runs, no window
// but the progress window can be closed.
class CRecalculationRunner : public QObject
{
    Q_OBJECT

public:
    typedef std::function<void(const CRecalculationStep&)> TShowStep;
    // Called in the worker thread after every completed step, with its
    // number; tests hold the search at a step with it.
    typedef std::function<void(int)> TStepObserver;

    // How often the latest step is shown while the search runs.
    static constexpr std::chrono::milliseconds ShowInterval{40};

    // owner: the page; the progress window is centred on its window.
    explicit CRecalculationRunner(QWidget* owner);
    ~CRecalculationRunner() override;

    // Searches with the given mode and target (see Recalculate) and returns
    // when the search has ended; the record then holds the last completed
    // step (its stepped layer and results; nothing else is written). Setting
    // stopRequested (the progress window's button does) ends the search
    // before its next step. Nothing runs, and NothingToDo comes back, when
    // the target is already met or a search is running.
    CRecalculationOutcome Run(CSquareData& record, int mode, double target, std::atomic<bool>& stopRequested,
                              const QString& title, const TShowStep& showStep = TShowStep());

    bool IsRunning() const { return m_bRunning; }
    void SetStepObserver(const TStepObserver& observer) { m_stepObserver = observer; }
    // The progress window of the running search, null otherwise.
    CRecalculationProgress* GetProgressWindow() const { return m_pWindow; }

signals:
    // In the GUI thread, after a step has been shown (not every step is).
    void StepShown(int iteration);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_pOwner = nullptr;
    QPointer<CRecalculationProgress> m_pWindow;
    bool m_bRunning = false;
    TStepObserver m_stepObserver;
};

} // namespace QuorelWarmSquare
