#pragma once

#include <QByteArray>
#include <QString>

namespace QuorelModuleManager
{

// The file a save writes before it takes its target's place: in the
// target's folder and named after the target (NameFor), so a project has at
// most one, and one left by a save that was killed halfway is removed by the
// next save of that project. The file is removed when the object goes,
// unless it has replaced the target.
class CSaveTemporary
{
public:
    CSaveTemporary() = default;
    ~CSaveTemporary();
    CSaveTemporary(const CSaveTemporary&) = delete;
    CSaveTemporary& operator=(const CSaveTemporary&) = delete;

    // Creates the file for the target at targetPath (a path without links).
    // A regular file left under its name goes first; anything else under
    // that name (a link, a folder) is left alone and the file gets a name of
    // its own. mode: the permissions the file gets, those of the file it
    // replaces; -1 for a new file, which gets those of any new file of the
    // user. False, with the reason, when no file could be made.
    bool Create(const QString& targetPath, int mode, QString* reason);
    const QString& Path() const { return m_path; }
    // Writes the bytes at the start of the file.
    bool Write(const QByteArray& bytes, QString* reason);
    // Puts what the file holds on the disk.
    bool Sync(QString* reason);
    // Moves the file to the target's place.
    bool ReplaceTarget(QString* reason);

    // The temporary file's name for a target's file name:
    // ".<name>.quorel-save", shortened (with a digest of the whole name) where
    // that would pass the longest name a file may have.
    static QString NameFor(const QString& targetFileName);

private:
    // Creates the file at path exclusively, never through a link.
    bool Open(const QString& path, int mode);

    QString m_path;
    QString m_target;
    int m_descriptor = -1;
    // The file is there and still to be removed.
    bool m_owned = false;
};

} // namespace QuorelModuleManager
