#include "DatabaseCheckStamp.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace QuorelDatabase
{

namespace
{

const char* const kStampHeader = "Quorel reference database check 1";

QString StampFile(const QString& databaseFile)
{
    return databaseFile + QStringLiteral("-checked");
}

// What the file is like now; empty when it cannot be told (then nothing is
// taken as unchanged).
QByteArray FileStamp(const QString& databaseFile)
{
    // Changes that a write-ahead log holds are not in the file itself.
    const QFileInfo wal(databaseFile + QStringLiteral("-wal"));
    if (wal.exists() && wal.size() > 0)
        return QByteArray();

    QByteArray stamp;
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(databaseFile).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QByteArray();
    stamp = QByteArray::number(qlonglong(status.st_size)) + ' ' + QByteArray::number(qlonglong(status.st_mtim.tv_sec))
        + '.' + QByteArray::number(qlonglong(status.st_mtim.tv_nsec)) + ' '
        + QByteArray::number(qlonglong(status.st_ctim.tv_sec)) + '.'
        + QByteArray::number(qlonglong(status.st_ctim.tv_nsec)) + ' ' + QByteArray::number(qulonglong(status.st_ino))
        + ' ' + QByteArray::number(qulonglong(status.st_dev));
#else
    const QFileInfo info(databaseFile);
    if (!info.isFile())
        return QByteArray();
    stamp = QByteArray::number(info.size()) + ' '
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' '
        + QByteArray::number(info.metadataChangeTime().toMSecsSinceEpoch());
#endif

    // SQLite counts every change it commits in bytes 24 to 27 of the header.
    QFile file(databaseFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray header = file.read(100);
    if (header.size() < 28)
        return QByteArray();
    return stamp + ' ' + header.mid(24, 4).toHex();
}

} // namespace

bool IsUnchangedSinceGoodCheck(const QString& databaseFile)
{
    const QByteArray now = FileStamp(databaseFile);
    if (now.isEmpty())
        return false;
    QFile file(StampFile(databaseFile));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    return lines.size() >= 2 && lines[0] == kStampHeader && lines[1] == now;
}

void RememberGoodCheck(const QString& databaseFile)
{
    const QByteArray now = FileStamp(databaseFile);
    if (now.isEmpty())
    {
        ForgetGoodCheck(databaseFile);
        return;
    }
    QSaveFile file(StampFile(databaseFile));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray(kStampHeader) + '\n' + now + '\n');
    file.commit();
}

void ForgetGoodCheck(const QString& databaseFile)
{
    const QString stamp = StampFile(databaseFile);
    if (QFileInfo::exists(stamp))
        QFile::remove(stamp);
}

} // namespace QuorelDatabase
