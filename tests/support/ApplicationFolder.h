#pragma once

// An application folder of the test's own, in a temporary folder: the
// libraries, the Modules and picture folders of the built program linked in,
// the reference database copied, Quorel.ini with the defaults and an empty
// Projects folder; the program's directory (QuorelAuxiliary::ApplicationDir)
// is that folder while the object lives, and the user's home folder (HOME,
// where reports are offered to be saved) a folder inside it. Several copies of one test, and the
// tests of one build, run side by side: each writes only into its own folder,
// never beside the test program nor into the built program's folder.
// Needs the common library (ProjectFileText.h).

#include "ProjectFileText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace QuorelTest
{

class CApplicationFolder
{
public:
    CApplicationFolder() = default;
    ~CApplicationFolder()
    {
        if (!m_laidOut)
            return;
        QuorelAuxiliary::SetApplicationDir(QString());
        qputenv("HOME", m_home);
    }
    CApplicationFolder(const CApplicationFolder&) = delete;
    CApplicationFolder& operator=(const CApplicationFolder&) = delete;

    // Lays the folder out from the built program's folder (QUOREL_APP_DIR)
    // and makes it the program's directory. False, with the reason in why,
    // when a step fails; the program's directory is then left as it was.
    bool LayOut(QString* why)
    {
        const QString built = qEnvironmentVariable("QUOREL_APP_DIR");
        if (built.isEmpty() || !QFileInfo(built).isDir())
            return Fail(why, QStringLiteral("QUOREL_APP_DIR does not name the built program's folder (\"%1\")")
                                 .arg(built));
        if (!m_dir.isValid())
            return Fail(why, QStringLiteral("no temporary folder: %1").arg(m_dir.errorString()));
        const QDir source(built);
        QStringList linked = source.entryList({QStringLiteral("*.so"), QStringLiteral("*.so.*")}, QDir::Files);
        for (const char* folder : {"Modules", "Images", "images", "Translations", "QtPlugins"})
            if (source.exists(QLatin1String(folder)))
                linked << QLatin1String(folder);
        for (const QString& entry : linked)
            if (!QFile::link(source.absoluteFilePath(entry), m_dir.filePath(entry)))
                return Fail(why, QStringLiteral("%1 cannot be linked into %2").arg(entry, m_dir.path()));
        const QString database = QStringLiteral("QuorelCommonDatabase.sqlite");
        if (!source.exists(database))
            return Fail(why, QStringLiteral("the built program has no reference database in %1").arg(built));
        if (!QFile::copy(source.filePath(database), m_dir.filePath(database)))
            return Fail(why, QStringLiteral("the reference database cannot be copied to %1").arg(m_dir.path()));
        QFile::setPermissions(m_dir.filePath(database), QFile::ReadOwner | QFile::WriteOwner);
        QFile ini(m_dir.filePath(QStringLiteral("Quorel.ini")));
        if (!ini.open(QIODevice::WriteOnly)
            || ini.write("[Global]\nClimateDatabase=2013\nCalculator=\nConverter=\n") < 0)
            return Fail(why, QStringLiteral("Quorel.ini cannot be written in %1").arg(m_dir.path()));
        ini.close();
        const QDir folder(m_dir.path());
        if (!folder.mkpath(QStringLiteral("Projects")) || !folder.mkpath(QStringLiteral("home")))
            return Fail(why, QStringLiteral("no Projects or home folder in %1").arg(m_dir.path()));
        QuorelAuxiliary::SetApplicationDir(m_dir.path());
        m_home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
        m_laidOut = true;
        return true;
    }

    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    QString Modules() const { return m_dir.filePath(QStringLiteral("Modules")); }
    QString Database() const { return m_dir.filePath(QStringLiteral("QuorelCommonDatabase.sqlite")); }

private:
    static bool Fail(QString* why, const QString& reason)
    {
        if (why)
            *why = reason;
        return false;
    }

    QTemporaryDir m_dir;
    QByteArray m_home;
    bool m_laidOut = false;
};

} // namespace QuorelTest
