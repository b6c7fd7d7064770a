// Preloaded into a started QuorelCalc by the start-up tests (LD_PRELOAD), so
// that the program can run as a separate process without anyone at the
// screen: it answers every message box (Yes where offered, else Ok), writes
// what it saw into the file named by QUOREL_AUTOANSWER_LOG and, when
// QUOREL_AUTOANSWER_CLOSE is set, closes the main window once it is shown.

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace
{

void Log(const QString& line)
{
    QFile file(QString::fromLocal8Bit(qgetenv("QUOREL_AUTOANSWER_LOG")));
    if (file.open(QIODevice::Append | QIODevice::Text))
    {
        file.write(line.toUtf8() + '\n');
        file.close();
    }
}

void LogItem(QTreeWidgetItem* item, int depth)
{
    Log(QStringLiteral("tree:") + QString(depth, QLatin1Char(' ')) + item->text(0));
    for (int i = 0; i < item->childCount(); ++i)
        LogItem(item->child(i), depth + 1);
}

void LogWindow(QMainWindow* window)
{
    Log(QStringLiteral("window:") + window->windowTitle());
    Log(QStringLiteral("maximized:") + (window->isMaximized() ? QStringLiteral("yes") : QStringLiteral("no")));
    for (QAction* action : window->menuBar()->actions())
        Log(QStringLiteral("menu:") + action->text());
    if (auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("m_pTreeWidget")))
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            LogItem(tree->topLevelItem(i), 0);
    }
    if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget")))
    {
        for (int i = 0; i < tabs->count(); ++i)
            Log(QStringLiteral("tab:") + tabs->tabText(i));
    }
}

bool g_windowSeen = false;

void Poll()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
    {
        if (!box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        Log(QStringLiteral("box:%1:%2").arg(int(box->icon())).arg(box->text()));
        QAbstractButton* button = box->button(QMessageBox::Yes);
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (!button)
            button = box->escapeButton();
        if (button)
            button->click();
        else
            box->done(QMessageBox::Ok);
        return;
    }
    if (g_windowSeen || qEnvironmentVariableIsEmpty("QUOREL_AUTOANSWER_CLOSE"))
        return;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (window && window->isVisible() && !QApplication::activeModalWidget())
        {
            g_windowSeen = true;
            LogWindow(window);
            QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
            return;
        }
    }
}

void StartAnswering()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, &Poll);
    timer->start();
}

struct CRegistration
{
    CRegistration()
    {
        if (!qEnvironmentVariableIsEmpty("QUOREL_AUTOANSWER_LOG"))
            qAddPreRoutine(&StartAnswering);
    }
} g_registration;

} // namespace
