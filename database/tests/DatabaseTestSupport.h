#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>

// A writable copy of the fixture database in a temporary directory.
class CFixtureCopy
{
public:
    explicit CFixtureCopy(const QString& name = QStringLiteral("QuorelCommonDatabase.sqlite"))
    {
        m_path = m_dir.path() + QLatin1Char('/') + name;
        QFile::copy(QStringLiteral(QUOREL_FIXTURE_DATABASE), m_path);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }

    const QString& Path() const { return m_path; }
    QString Dir() const { return m_dir.path(); }

    QByteArray Bytes() const
    {
        QFile file(m_path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Runs statements on the library's default connection (test set-up).
inline bool ExecOnDefault(const QString& text)
{
    QSqlQuery query(QSqlDatabase::database());
    return query.exec(text);
}
