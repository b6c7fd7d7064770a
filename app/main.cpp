#include "MainWindow.h"
#include "ProjectFileText.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QStringList libraryPaths;
    libraryPaths << QDir(QuorelAuxiliary::ApplicationDir() + QStringLiteral("/QtPlugins/")).absolutePath();
    libraryPaths << QApplication::libraryPaths();
    QApplication::setLibraryPaths(libraryPaths);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Images/Quorel.png")));

    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qt_") + QLocale::system().name(),
                         QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Translations/")))
        QApplication::installTranslator(translator);

    Quorel::CMainWindow window;
    if (!window.IsReady())
        return 1;
    window.showMaximized();
    return application.exec();
}
