#include "MainWindow.h"
#include "ProjectFileText.h"
#include "Translations.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QStringList libraryPaths;
    libraryPaths << QDir(QuorelAuxiliary::ApplicationDir() + QStringLiteral("/QtPlugins/")).absolutePath();
    libraryPaths << QApplication::libraryPaths();
    QApplication::setLibraryPaths(libraryPaths);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Images/Quorel.png")));

    Quorel::InstallTranslations(application);

    Quorel::CMainWindow window;
    if (!window.IsReady())
        return 1;
    window.showMaximized();
    return application.exec();
}
