#include "CommonDatabaseSet.h"
#include "MainWindow.h"
#include "PngIcon.h"
#include "ProjectFileText.h"
#include "StartupProbe.h"
#include "Translations.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    const qint64 mainEntered = Quorel::CStartupProbe::Now();
    QApplication application(argc, argv);

    QStringList libraryPaths;
    libraryPaths << QDir(QuorelAuxiliary::ApplicationDir() + QStringLiteral("/QtPlugins/")).absolutePath();
    libraryPaths << QApplication::libraryPaths();
    QApplication::setLibraryPaths(libraryPaths);

    QApplication::setWindowIcon(Quorel::PngIcon(QStringLiteral(":/Images/Quorel.png")));

    Quorel::InstallTranslations(application);

    Quorel::CMainWindow window;
    if (!window.IsReady())
        return 1;
    if (Quorel::CStartupProbe::Wanted())
        new Quorel::CStartupProbe(&window, mainEntered, [&window] {
            // Ready: what waits for the first frame is done (the project
            // page's lists a turn of the loop after it, every reference
            // table and the box that says its faults, if any).
            QCoreApplication::processEvents();
            window.GetDatabaseHolder()->ReadAll();
            window.GetDatabaseHolder()->ShowLoadProblems();
        });
    window.showMaximized();
    return application.exec();
}
