#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A writable copy of the fixture database (or of another database file) in
// a temporary directory.
class CFixtureCopy
{
public:
    explicit CFixtureCopy(const QString& name = QStringLiteral("QuorelCommonDatabase.sqlite"),
                          const QString& source = QStringLiteral(QUOREL_FIXTURE_DATABASE))
    {
        m_path = m_dir.path() + QLatin1Char('/') + name;
        QFile::copy(source, m_path);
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

// Runs statements on a database file through a connection of its own, closed
// again before anything else opens the file. failed: the first statement
// that failed.
inline bool ExecOnFile(const QString& path, const QStringList& statements, QString* failed = nullptr)
{
    bool ok = true;
    const QString connection = QStringLiteral("statements");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements)
        {
            if (ok && !query.exec(statement))
            {
                ok = false;
                if (failed)
                    *failed = statement + QLatin1Char(' ') + query.lastError().text();
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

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
