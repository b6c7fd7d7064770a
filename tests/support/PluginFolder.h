#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace QuorelTest
{

// A "Modules" folder inside dir holding the plug-in under test (copied from
// pluginPath as fileName) and a project-settings plug-in (projectPluginName
// from projectPluginDir, the test one unless told), as the module manager
// expects it. Returns the folder, or an empty text when a copy failed.
inline QString MakePluginFolder(const QTemporaryDir& dir, const QString& pluginPath, const QString& fileName,
                                const QString& projectPluginDir,
                                const QString& projectPluginName = QStringLiteral("QuorelTestProject.so"))
{
    const QString modules = dir.filePath(QStringLiteral("Modules"));
    if (!QDir().mkpath(modules))
        return QString();
    if (!QFile::copy(pluginPath, modules + QLatin1Char('/') + fileName))
        return QString();
    if (!QFile::copy(projectPluginDir + QLatin1Char('/') + projectPluginName,
                     modules + QLatin1Char('/') + projectPluginName))
        return QString();
    return modules;
}

} // namespace QuorelTest
