#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace QuorelAuxiliary
{
class CProjectReadProgress;
}

namespace QuorelModuleManager
{

// The window that shows how far a long open or save of a project has come.
// It appears only once the work has taken about half a second (or is
// expected to take longer), window-modal over the main window; a quick
// open or save shows nothing and handles no event. While the file is read
// and parsed (on another thread) the window can cancel; once the modules
// read or write, it says that it cannot.
class CProjectProgressWindow
{
public:
    enum Work
    {
        Opening,
        Saving
    };

    // After this long without an end the window appears.
    static constexpr int ShowAfterMs = 500;

    // parent: a widget of the main window; path: the project file.
    CProjectProgressWindow(QWidget* parent, Work work, const QString& path);
    ~CProjectProgressWindow();
    CProjectProgressWindow(const CProjectProgressWindow&) = delete;
    CProjectProgressWindow& operator=(const CProjectProgressWindow&) = delete;

    // Waits until finished() is true, while another thread reads and parses
    // the file and reports to progress. The window, once it shows, redraws
    // and offers to cancel: a cancel is passed to progress. waitForEnd
    // blocks until the other thread's work ends or the time given has
    // passed.
    void WaitForRead(const std::function<bool()>& finished, QuorelAuxiliary::CProjectReadProgress& progress,
                     const std::function<void(int milliseconds)>& waitForEnd);

    // The modules' turn: the module of that name, index of count, reads or
    // writes now. expectedMs: how long the modules' work is expected to
    // take in all (the window appears at once when that passes the limit).
    void ModuleStep(const QString& moduleName, int index, int count, qint64 expectedMs = 0);
    // The last step of a save: the file goes to the disk.
    void FinishingStep();
    // Closes the window (before the manager's own boxes).
    void Close();

    // How long the work has taken so far.
    qint64 Elapsed() const { return m_clock.elapsed(); }
    // Whether the window has been shown.
    bool WasShown() const { return m_shown; }

private:
    // Shows the window with its text; with a cancel button while the file
    // is read.
    void Show(bool cancellable, const QString& label);
    QString ReadLabel(const QuorelAuxiliary::CProjectReadProgress& progress) const;
    void ShowRead(const QuorelAuxiliary::CProjectReadProgress& progress);
    // Lets the window redraw: user input is held back while nothing in it
    // can be pressed.
    void Redraw(bool takeInput);

    QPointer<QWidget> m_pParent;
    Work m_work;
    QString m_fileName;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_dialog;
    QProgressBar* m_bar = nullptr;
    QMetaObject::Connection m_cancelConnection;
    bool m_shown = false;
};

} // namespace QuorelModuleManager
