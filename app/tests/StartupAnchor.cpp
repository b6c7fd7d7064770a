// The anchor of the start-up benchmark: a bare Qt main window with a tree, a
// tab widget and a menu, started and measured the way QuorelCalc is
// (StartupProbe.h).

#include "StartupProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

int main(int argc, char* argv[])
{
    const qint64 mainEntered = Quorel::CStartupProbe::Now();
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Anchor"));
    for (const char* title : {"File", "Tools", "Help", "References", "Styles"})
    {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 5; ++i)
            menu->addAction(QStringLiteral("%1 %2").arg(QString::fromLatin1(title)).arg(i));
    }
    auto* splitter = new QSplitter(&window);
    auto* tree = new QTreeWidget(splitter);
    tree->setHeaderHidden(true);
    for (int group = 1; group <= 4; ++group)
    {
        auto* item = new QTreeWidgetItem(tree, {QStringLiteral("Group %1").arg(group)});
        for (int module = 1; module <= 3; ++module)
            new QTreeWidgetItem(item, {QStringLiteral("Module %1.%2").arg(group).arg(module)});
    }
    tree->expandAll();
    auto* tabs = new QTabWidget(splitter);
    tabs->addTab(new QWidget, QStringLiteral("Page"));
    splitter->setSizes({256, 768});
    window.setCentralWidget(splitter);

    if (Quorel::CStartupProbe::Wanted())
        new Quorel::CStartupProbe(&window, mainEntered);
    window.showMaximized();
    return application.exec();
}
