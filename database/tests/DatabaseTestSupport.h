#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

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

#include <QStringList>

// A new database file built from SQL statements, written through a
// connection of its own that is closed again before the holder opens it.
class CBuiltDatabase
{
public:
    explicit CBuiltDatabase(const QStringList& statements)
    {
        m_path = m_dir.path() + QStringLiteral("/QuorelCommonDatabase.sqlite");
        const QString connection = QStringLiteral("builder");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_path);
            m_ok = db.open();
            QSqlQuery query(db);
            db.transaction();
            for (const QString& statement : statements)
            {
                if (!query.exec(statement))
                {
                    m_ok = false;
                    m_error = statement;
                }
            }
            db.commit();
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    const QString& Path() const { return m_path; }
    bool Ok() const { return m_ok; }
    const QString& Error() const { return m_error; }

    QByteArray Bytes() const
    {
        QFile file(m_path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    bool m_ok = false;
};

// The rows of a table as "|"-joined texts, read on the default connection.
inline QStringList TableRows(const QString& table, const QString& columns)
{
    QStringList rows;
    QSqlQuery query(QSqlDatabase::database());
    query.exec(QStringLiteral("SELECT %1 FROM %2").arg(columns, table));
    const int count = columns.split(QLatin1Char(',')).size();
    while (query.next())
    {
        QStringList fields;
        for (int i = 0; i < count; ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("<null>") : query.value(i).toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}
