// Takes the pictures of the manual from the program's own widgets, offscreen:
// the main window with its tools and reference editors, and the pages and
// main dialogs of every module with a worked example filled in.
//   QuorelManualShots <picture folder> <examples folder>
// It runs from a folder laid out as the application directory (the program's
// libraries, Modules/ and the reference database), as the program does.
// Exit code 1 when a picture could not be taken.

#include "MainWindow.h"
#include "ProjectFileText.h"
#include "ShotContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
    {
        err << "usage: QuorelManualShots <picture folder> <examples folder>\n";
        return 2;
    }
    const QString output = arguments.at(1);
    if (!QDir().mkpath(output))
    {
        err << "manual: " << output << " cannot be made\n";
        return 1;
    }

    // A stalled dialog must not hang the build.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        QTextStream(stderr) << "manual: the pictures took too long\n";
        std::_Exit(1);
    });
    watchdog.start(180000);

    QuorelManual::CShotSession session(output);
    int status = 0;
    {
        Quorel::CMainWindow window;
        if (!window.IsReady())
        {
            err << "manual: the main window did not start\n";
            return 1;
        }
        QuorelManual::CShotContext context(session, &window, QDir(arguments.at(2)).absolutePath());
        QuorelManual::ShootApplication(context);
        if (context.LoadModules(QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules")))
        {
            QuorelManual::ShootProjectSettings(context);
            QuorelManual::ShootHeatLoss(context);
            QuorelManual::ShootHeatingDevices(context);
            QuorelManual::ShootHydraulic(context);
            QuorelManual::ShootWarmFloor(context);
            QuorelManual::ShootWarmWall(context);
            QuorelManual::ShootWarmSquare(context);
            QuorelManual::ShootWaterSP(context);
            QuorelManual::ShootWaterSnip(context);
            QuorelManual::ShootWaterDin(context);
            QuorelManual::ShootChimney(context);
            QuorelManual::ShootPipeThroughput(context);
        }
        window.hide();
    }
    for (const QString& failure : session.Failures())
    {
        err << "manual: " << failure << '\n';
        status = 1;
    }
    QTextStream out(stdout);
    out << "manual: " << session.Written().size() << " pictures, " << session.Boxes().size()
        << " message boxes answered\n";
    QStringList said;
    for (const QString& box : session.Boxes())
    {
        if (said.contains(box))
            continue;
        said << box;
        out << "manual: " << session.Boxes().count(box) << " x \""
            << QString(box).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\"\n";
    }
    return status;
}
