#pragma once

#include "QuorelExport.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

// SQL execution of the reference database library. Every statement runs on
// the default connection that the holder opened. A failed statement is
// logged as four qCritical lines:
//   ******************************************************
//   Failed to exec query!!!
//   "<the statement>"
//   ******************************************************
namespace QuorelDatabase
{

// Transaction brackets; nothing happens when the driver has no transactions.
// Return false when the connection could not start or end the transaction.
QUOREL_DATABASE_EXPORT bool beginTransaction();
QUOREL_DATABASE_EXPORT bool commitTransaction();
QUOREL_DATABASE_EXPORT bool rollbackTransaction();

// Runs a statement on a query of its own.
QUOREL_DATABASE_EXPORT bool execQuery(const QString& text);
// Runs a statement on the given query; a text that contains "SELECT" makes
// the query forward-only first.
QUOREL_DATABASE_EXPORT bool execQueryOn(const QString& text, QSqlQuery& query);
// Runs a prepared query with the values bound to it.
QUOREL_DATABASE_EXPORT bool execPreparedQuery(QSqlQuery& query);

// Writes the failure block of a statement.
QUOREL_DATABASE_EXPORT void logFailedQuery(const QSqlQuery& query);

// Reads a whole table with "SELECT * FROM <table>"; columns are found by
// name. A missing column reads as an invalid value (empty text, 0, empty
// bytes) in every row; a missing table gives no rows.
class QUOREL_DATABASE_EXPORT CTableReader
{
public:
    // logFailure: log a failed SELECT (every table but the climate tables).
    explicit CTableReader(const QString& table, bool logFailure = true);

    int Column(const char* name) const { return m_record.indexOf(QLatin1String(name)); }
    bool Next() { return m_query.next(); }

    QVariant Value(int column) const;
    QString Text(int column) const { return Value(column).toString(); }
    int Int(int column) const;
    double Double(int column) const;
    QByteArray Bytes(int column) const { return Value(column).toByteArray(); }

private:
    QSqlQuery m_query;
    QSqlRecord m_record;
};

// One binding of a named placeholder.
using CBinding = std::pair<const char*, QVariant>;

// Rewrites one table completely inside one transaction: the old table is
// dropped, the table is created again and every row is inserted. The first
// failing statement rolls the transaction back, so the file keeps its former
// content, and Finish() reports the failure in a critical message box. The
// records in memory are never touched.
class QUOREL_DATABASE_EXPORT CTableSave
{
public:
    // createText: the CREATE TABLE text with "%1" for the table name.
    CTableSave(const QString& table, const QString& createText);
    ~CTableSave();

    CTableSave(const CTableSave&) = delete;
    CTableSave& operator=(const CTableSave&) = delete;

    // insertText: the insert statement with "%1" for the table name and one
    // named placeholder per column. Skipped once a statement has failed.
    bool Insert(const QString& insertText, std::initializer_list<CBinding> values);

    // Commits, or rolls back after a failure and shows the critical box.
    // Returns whether the table was written.
    bool Finish();

    bool Failed() const { return m_failed; }

    // Shows the critical box of a save that was refused before anything was
    // written (reason: why) and returns false.
    static bool Refuse(const QString& table, const QString& reason);

private:
    void Fail(const QString& reason);

    QString m_table;
    bool m_failed = false;
    bool m_inTransaction = false;
    bool m_finished = false;
    QString m_reason;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
};

} // namespace QuorelDatabase
