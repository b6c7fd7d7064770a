#include "ModulesFolder.h"

#include "ProjectFileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace QuorelTest
{

namespace
{

const QString& LibraryName()
{
    static const QString name = QStringLiteral("QuorelReportManager.so");
    return name;
}

const QString& HiddenName()
{
    static const QString name = QStringLiteral("QuorelReportManager.so.hidden");
    return name;
}

} // namespace

QString ProgramModules()
{
    return qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules");
}

namespace
{

// The application folder of this run of the test: a temporary folder made
// when first wanted and kept until the process ends, so that copies of one
// test running side by side (and the tests of one build folder) never place,
// hide or remove each other's files. While it is in use it is the program's
// directory (QuorelAuxiliary::ApplicationDir), where the modules look for the
// report manager and their pictures.
QTemporaryDir& RunFolder()
{
    static QTemporaryDir folder;
    return folder;
}

bool UseRunFolder()
{
    if (!RunFolder().isValid())
        return false;
    QuorelAuxiliary::SetApplicationDir(RunFolder().path());
    return true;
}

} // namespace

QString TestModules()
{
    UseRunFolder();
    return RunFolder().path() + QStringLiteral("/Modules");
}

bool PlaceReportManager(const QString& plugin, const QStringList& files)
{
    if (!UseRunFolder())
        return false;
    const QString folder = TestModules();
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder)
        || !QFile::copy(ProgramModules() + QLatin1Char('/') + LibraryName(), folder + QLatin1Char('/') + LibraryName()))
        return false;
    return plugin.isEmpty() || PlacePluginFiles(plugin, files);
}

void RemoveReportManager()
{
    QDir(TestModules()).removeRecursively();
}

bool PlacePluginFiles(const QString& plugin, const QStringList& files)
{
    if (!UseRunFolder())
        return false;
    const QString source = ProgramModules() + QLatin1Char('/') + plugin + QLatin1Char('/');
    const QString target = TestModules() + QLatin1Char('/') + plugin + QLatin1Char('/');
    if (!QDir().mkpath(target))
        return false;
    for (const QString& file : files)
    {
        QFile::remove(target + file);
        if (!QFile::copy(source + file, target + file))
            return false;
    }
    return true;
}

CHiddenReportManager::CHiddenReportManager()
    : m_hidden(UseRunFolder() && QDir(TestModules()).rename(LibraryName(), HiddenName()))
{
}

CHiddenReportManager::~CHiddenReportManager()
{
    if (m_hidden)
        QDir(TestModules()).rename(HiddenName(), LibraryName());
}

} // namespace QuorelTest
