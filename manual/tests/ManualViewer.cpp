// Preloaded into a started QuorelCalc by the manual test (LD_PRELOAD): it
// stands in for the desktop's viewer of local files, chooses "Помощь" /
// "Руководство" once the main window is shown, writes every file it was
// asked to open and every message box it answered into the file named by
// QUOREL_MANUAL_VIEWER_LOG, and ends the program once the opener the
// command started has ended.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace
{

void Log(const QString& line)
{
    QFile file(QString::fromLocal8Bit(qgetenv("QUOREL_MANUAL_VIEWER_LOG")));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
}

// The viewer: notes the file and reports it opened.
class CViewer : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl& url) { Log(QStringLiteral("open:") + url.toLocalFile()); }
};

CViewer* g_viewer = nullptr;
bool g_chosen = false;

QAction* ManualAction(QMainWindow* window)
{
    for (QAction* menu : window->menuBar()->actions())
    {
        if (menu->text() != QStringLiteral("Помощь") || !menu->menu())
            continue;
        for (QAction* action : menu->menu()->actions())
        {
            if (action->text() == QStringLiteral("Руководство"))
                return action;
        }
    }
    return nullptr;
}

void Poll()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
    {
        if (!box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        Log(QStringLiteral("box:") + box->text());
        QAbstractButton* button = box->button(QMessageBox::Ok);
        if (!button)
            button = box->escapeButton();
        if (button)
            button->click();
        else
            box->done(QMessageBox::Ok);
        return;
    }
    if (g_chosen || QApplication::activeModalWidget())
        return;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (!window || !window->isVisible())
            continue;
        g_chosen = true;
        QAction* manual = ManualAction(window);
        if (!manual)
        {
            Log(QStringLiteral("no manual entry"));
        }
        else
        {
            Log(QStringLiteral("chosen"));
            manual->trigger();
        }
        // The program ends once the opener the command started has ended
        // and every box it showed is answered (after 30 s in any case).
        QTimer::singleShot(500, [window] {
            auto* waiting = new QTimer(QCoreApplication::instance());
            waiting->setInterval(50);
            QObject::connect(waiting, &QTimer::timeout, [window, waiting] {
                static int elapsed = 0;
                const bool opening = !window->findChildren<QProcess*>(QStringLiteral("manualOpener")).isEmpty();
                if ((opening || QApplication::activeModalWidget()) && (elapsed += 50) < 30000)
                    return;
                waiting->stop();
                QCoreApplication::exit(0);
            });
            waiting->start();
        });
        return;
    }
}

void Start()
{
    g_viewer = new CViewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), g_viewer, "open");
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, &Poll);
    timer->start();
}

struct CRegistration
{
    CRegistration()
    {
        if (!qEnvironmentVariableIsEmpty("QUOREL_MANUAL_VIEWER_LOG"))
            qAddPreRoutine(&Start);
    }
} g_registration;

} // namespace

#include "ManualViewer.moc"
