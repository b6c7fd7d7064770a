/*
 * Builds file names for saved reports, picks and remembers the folder they go to, and finds out
 * whether the desktop has an application for workbooks. Report names pass each part through the
 * same cleaning, then share one byte budget, so the finished name with its suffix stays within the
 * limit. The viewer check first rules out sessions without a display, then reads the MIME
 * application lists in order of priority and stops at the first installed application. Nothing is
 * cached: settings, environment and list files are read again on each call.
 */
#include "WorkbookFile.h"

#include "ReportSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace QuorelReportManager
{
namespace WorkbookFile
{

namespace
{

const char* const WorkbookMimeType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
// Bytes of a file name most file systems take, with room for a copy's mark.
const int MaxNameBytes = 240;

QString Tr(const char* text)
{
    // The "QApplication" context has to match the one in the translation files, or the text comes
    // back untranslated.
    return QCoreApplication::translate("QApplication", text);
}

bool IsForbidden(QChar c)
{
    // The category test adds the control characters 0x80 to 0x9F, which the two comparisons before
    // it miss.
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c)
        || c.category() == QChar::Other_Control;
}

// Drops characters from the end until the UTF-8 form is at most bytes long.
QString CutToBytes(QString text, int bytes)
{
    while (!text.isEmpty() && text.toUtf8().size() > bytes)
    {
        // QString counts UTF-16 units, so dropping the low half of a surrogate pair leaves a lone
        // high half, which is not valid text; it goes too.
        text.chop(1);
        if (!text.isEmpty() && QChar(text.back()).isHighSurrogate())
            text.chop(1);
    }
    return text;
}

QString EnvironmentPath(const char* name, const QString& fallback)
{
    // A variable that is set but empty counts as unset and gives the fallback.
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList EnvironmentPaths(const char* name, const QString& fallback)
{
    // Empty entries are skipped, so "/a::/b" gives two folders and no empty path that would turn
    // into a path from the root.
    QStringList paths = EnvironmentPath(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return paths;
}

// The value lists of one group of a desktop list file, by key.
QHash<QString, QStringList> ReadGroup(const QString& file, const QString& group)
{
    // A file that cannot be opened gives an empty hash, so callers need no error case.
    QHash<QString, QStringList> values;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QTextStream stream(&input);
    stream.setCodec("UTF-8");
    bool inGroup = false;
    QString line;
    while (stream.readLineInto(&line))
    {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')))
        {
            // The whole line must equal the header, so any other group's header ends the wanted
            // group.
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        if (!inGroup)
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        // Lines with no "=" or with nothing before it carry no key.
        if (equals <= 0)
            continue;
        // A key that occurs again adds to its list instead of replacing it.
        // "type=a.desktop;b.desktop;" gives two ids, as the empty piece after the last semicolon
        // is skipped.
        values[line.left(equals).trimmed()] += line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return values;
}

// Whether an application's desktop entry (by its id) is installed in one of
// the application folders; "vendor-name.desktop" may also live in
// "vendor/name.desktop".
bool DesktopEntryExists(const QStringList& applicationDirs, const QString& id)
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty())
        return false;
    QString nested = trimmed;
    const int dash = nested.indexOf(QLatin1Char('-'));
    // Only the first dash becomes a folder: "a-b-c.desktop" is also looked for as "a/b-c.desktop",
    // not as "a/b/c.desktop".
    if (dash > 0)
        nested[dash] = QLatin1Char('/');
    for (const QString& dir : applicationDirs)
    {
        if (QFileInfo(dir + QLatin1Char('/') + trimmed).isFile()
            || (dash > 0 && QFileInfo(dir + QLatin1Char('/') + nested).isFile()))
            return true;
    }
    return false;
}

} // namespace

QString CleanFileName(const QString& text)
{
    // Spaces and dots at either end are lost or refused by some systems.
    auto trim = [](QString& name) {
        while (!name.isEmpty() && (QChar(name.front()).isSpace() || name.front() == QLatin1Char('.')))
            name.remove(0, 1);
        while (!name.isEmpty() && (QChar(name.back()).isSpace() || name.back() == QLatin1Char('.')))
            name.chop(1);
    };
    QString clean = text;
    // Trimming comes before the replacement, so a tab at the start is dropped and does not become
    // "_". "../x" loses its dots, then its slash is replaced, which gives "_x".
    trim(clean);
    for (QChar& c : clean)
    {
        if (IsForbidden(c))
            c = QLatin1Char('_');
    }
    clean = CutToBytes(clean, MaxNameBytes);
    // The cut may leave a space or a dot at the end, so the ends are trimmed once more.
    trim(clean);
    return clean;
}

namespace
{
// The same words whatever their case, "ё" read as "е".
QString Comparable(const QString& text)
{
    QString folded = text.toLower();
    folded.replace(QChar(0x0451), QChar(0x0435));
    return folded;
}
} // namespace

// Cleans the parts, shortens them until the joined name fits, cleans the cut ends and adds the
// suffix last, so shortening never touches the extension.
QString ReportFileName(const QString& projectPath, const QString& moduleName, const QString& reportTitle,
                       const QString& record, const QString& suffix)
{
    QString project;
    if (!projectPath.isEmpty())
        project = CleanFileName(QFileInfo(projectPath).completeBaseName());
    // Tested after cleaning, because a name made only of dots and spaces is empty by now.
    if (project.isEmpty())
        project = Tr("Проект");
    QString module = CleanFileName(moduleName);
    if (module.isEmpty())
        module = Tr("Отчет");
    QStringList parts{project, module};
    const QString title = CleanFileName(reportTitle);
    // Case and "ё" are ignored here, so a title that differs from the module's name only in these
    // is not repeated.
    if (!title.isEmpty() && Comparable(title) != Comparable(module))
        parts << title;
    const QString recordName = CleanFileName(record);
    if (!recordName.isEmpty())
        parts << recordName;

    const QString separator = QStringLiteral(" \u2014 ");
    // Sizes are counted in UTF-8 bytes: ".xlsx" leaves 240 - 5 = 235 for the parts and separators.
    // Each separator takes 5 bytes, as the dash alone needs 3.
    const int budget = MaxNameBytes - suffix.toUtf8().size();
    auto bytes = [&parts, &separator] { return parts.join(separator).toUtf8().size(); };
    while (bytes() > budget)
    {
        // The longest part gives up a character (two for a surrogate pair).
        int longest = 0;
        // On a tie the earlier part is shortened first, since only a strictly longer one takes its
        // place.
        for (int i = 1; i < parts.size(); ++i)
            if (parts.at(i).toUtf8().size() > parts.at(longest).toUtf8().size())
                longest = i;
        QString& part = parts[longest];
        // Stops the loop when even the longest part is down to one unit; the cut at the return
        // then enforces the budget.
        if (part.size() <= 1)
            break;
        part.chop(1);
        if (!part.isEmpty() && QChar(part.back()).isHighSurrogate())
            part.chop(1);
    }
    for (QString& part : parts)
    {
        // A part cut at a space or a dot keeps no space or dot at its end.
        const QString clean = CleanFileName(part);
        // A part that cleaning would empty is kept as it is, so no two separators end up side by
        // side.
        if (!clean.isEmpty())
            part = clean;
    }
    return CutToBytes(parts.join(separator), budget) + suffix;
}

QString DefaultFolder(const QString& projectPath)
{
    if (!projectPath.isEmpty())
    {
        const QFileInfo project(projectPath);
        // A project path whose folder no longer exists falls through to the documents folder.
        if (project.absoluteDir().exists())
            return project.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && (QFileInfo(documents).isDir() || QDir().mkpath(documents)))
        return documents;
    return QDir::homePath();
}

QString RememberedFolder(const QString& settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QString folder = settings.value(QLatin1String(QuorelInterfaces::ReportFolderKey)).toString().trimmed();
    // The folder is checked on each read, so one that was deleted or is not mounted counts as not
    // chosen, while the stored value stays in the file.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    return QFileInfo(folder).absoluteFilePath();
}

void RememberFolder(const QString& settingsFile, const QString& folder)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(QLatin1String(QuorelInterfaces::ReportFolderKey), QDir::cleanPath(folder));
    // Writes the value to the file now instead of leaving it to a later flush.
    settings.sync();
}

bool ViewerRegistered()
{
    // An application without a display shows nothing, and neither would a
    // viewer it started.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Either variable is enough: X11 sessions set the first, Wayland sessions the second.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
#endif
    return ViewerListed();
}

bool ViewerListed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The MIME application lists as the desktop reads them: the desktop's
    // own lists before the common one, the user's before the system's.
    const QString home = QDir::homePath();
    QStringList listDirs;
    listDirs << EnvironmentPath("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    listDirs << EnvironmentPaths("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    QStringList applicationDirs;
    applicationDirs << EnvironmentPath("XDG_DATA_HOME", home + QStringLiteral("/.local/share"))
                           + QStringLiteral("/applications");
    for (const QString& dir : EnvironmentPaths("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        applicationDirs << dir + QStringLiteral("/applications");
    // The application folders can hold mimeapps.list files too, so they are searched last as list
    // folders.
    listDirs << applicationDirs;
    QStringList desktops;
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << desktop.toLower();

    const QString mime = QLatin1String(WorkbookMimeType);
    // Removals add up over the whole search: an id removed in one list is also ignored in every
    // list of lower priority and in the caches below.
    QSet<QString> removed;
    for (const QString& dir : listDirs)
    {
        QStringList files;
        // The desktop's own files come first: "KDE" looks for "kde-mimeapps.list" before
        // "mimeapps.list" in the same folder.
        for (const QString& desktop : desktops)
            files << dir + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        files << dir + QStringLiteral("/mimeapps.list");
        for (const QString& file : files)
        {
            if (!QFileInfo(file).isFile())
                continue;
            // Read before the file's own associations, so a removal also holds against entries in
            // the same file.
            for (const QString& id : ReadGroup(file, QStringLiteral("Removed Associations")).value(mime))
                removed.insert(id.trimmed());
            for (const QString& group : {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")})
            {
                for (const QString& id : ReadGroup(file, group).value(mime))
                {
                    // A list may still name an application that has been uninstalled, so an entry
                    // counts only when its desktop file is found.
                    if (!removed.contains(id.trimmed()) && DesktopEntryExists(applicationDirs, id))
                        return true;
                }
            }
        }
    }
    // Applications that declare the type themselves.
    for (const QString& dir : applicationDirs)
    {
        const QString cache = dir + QStringLiteral("/mimeinfo.cache");
        if (!QFileInfo(cache).isFile())
            continue;
        for (const QString& id : ReadGroup(cache, QStringLiteral("MIME Cache")).value(mime))
        {
            if (!removed.contains(id.trimmed()) && DesktopEntryExists(applicationDirs, id))
                return true;
        }
    }
    return false;
#else
    // No lists are read on these systems; a viewer is taken to be there.
    return true;
#endif
}

} // namespace WorkbookFile
} // namespace QuorelReportManager
