#include "SaveTemporary.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QuorelModuleManager
{

namespace
{

const char* const Suffix = ".quorel-save";

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int NameBytes(const QString& name)
{
    return QFile::encodeName(name).size();
}

} // namespace

QString CSaveTemporary::NameFor(const QString& targetFileName)
{
    const QString suffix = QLatin1String(Suffix);
    const QString whole = QLatin1Char('.') + targetFileName + suffix;
    if (NameBytes(whole) <= NAME_MAX)
        return whole;
    // The start of the name and a digest of all of it: still one name for
    // one target.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(targetFileName), QCryptographicHash::Sha1).toHex().left(16));
    QString start = targetFileName;
    auto shortened = [&] { return QLatin1Char('.') + start + QLatin1Char('-') + digest + suffix; };
    while (!start.isEmpty() && NameBytes(shortened()) > NAME_MAX)
    {
        start.chop(1);
        if (!start.isEmpty() && start.at(start.size() - 1).isHighSurrogate())
            start.chop(1);
    }
    return shortened();
}

CSaveTemporary::~CSaveTemporary()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (m_owned)
        ::unlink(QFile::encodeName(m_path).constData());
}

bool CSaveTemporary::Open(const QString& path, int mode)
{
    // A new file is made with the mode any new file gets (the user's mask
    // applies); one that replaces a file is made private and then given
    // that file's mode.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode < 0 ? 0666 : 0600);
    if (descriptor < 0)
        return false;
    m_descriptor = descriptor;
    m_path = path;
    m_owned = true;
    if (mode >= 0 && ::fchmod(descriptor, mode_t(mode)) != 0)
        return false;
    return true;
}

bool CSaveTemporary::Create(const QString& targetPath, int mode, QString* reason)
{
    const QFileInfo target(targetPath);
    m_target = targetPath;
    const QString folder = target.absolutePath() + QLatin1Char('/');
    const QString named = folder + NameFor(target.fileName());
    // What a save that did not finish left: only a regular file is removed,
    // never what a link names.
    struct stat status;
    const QByteArray namedBytes = QFile::encodeName(named);
    if (::lstat(namedBytes.constData(), &status) == 0 && S_ISREG(status.st_mode))
        ::unlink(namedBytes.constData());
    if (Open(named, mode))
        return true;
    int error = errno;
    if (m_owned)
    {
        *reason = ErrorText(error);
        return false;
    }
    // The name is taken by something a save does not remove: a name of the
    // save's own, removed at its end.
    for (int attempt = 0; error == EEXIST && attempt < 100; ++attempt)
    {
        const QString unique = folder + QStringLiteral(".quorel-save-%1")
                                            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        if (Open(unique, mode))
            return true;
        error = errno;
        if (m_owned)
            break;
    }
    *reason = ErrorText(error);
    return false;
}

bool CSaveTemporary::Write(const QByteArray& bytes, QString* reason)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0)
    {
        const ssize_t written = ::write(m_descriptor, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            *reason = ErrorText(written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool CSaveTemporary::Sync(QString* reason)
{
    if (::fsync(m_descriptor) != 0)
    {
        *reason = ErrorText(errno);
        return false;
    }
    return true;
}

bool CSaveTemporary::ReplaceTarget(QString* reason)
{
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0)
    {
        *reason = ErrorText(errno);
        return false;
    }
    m_owned = false;
    return true;
}

} // namespace QuorelModuleManager
