#include "ModulesFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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

QString TestModules()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Modules");
}

bool PlaceReportManager(const QString& plugin, const QStringList& files)
{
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
    : m_hidden(QDir(TestModules()).rename(LibraryName(), HiddenName()))
{
}

CHiddenReportManager::~CHiddenReportManager()
{
    if (m_hidden)
        QDir(TestModules()).rename(HiddenName(), LibraryName());
}

} // namespace QuorelTest
