#pragma once

#include "QuorelExport.h"
#include "ShortValue.h"
#include "StoredRows.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

// The one reading of a number from the reference database: a number in the
// C locale, blanks around it allowed. No value for empty text, for text
// that is no number and for a number that is not finite ("nan", "inf",
// "1e999"); nonFinite, when given, tells that last case apart.
QUOREL_DATABASE_EXPORT std::optional<double> ParseDatabaseNumber(const char* begin, const char* end,
                                                                 bool* nonFinite = nullptr);
QUOREL_DATABASE_EXPORT std::optional<double> ParseDatabaseNumber(const QString& text, bool* nonFinite = nullptr);

// A read that a locked (busy) or damaged file stopped before the end of the
// table: the readers report it here, the holder collects it after loading
// and gives the database up. reason: the driver's text.
QUOREL_DATABASE_EXPORT void reportReadFailure(const QString& table, bool busy, const QString& reason);
// The first failure reported since the last call, and whether the file was
// busy; empty when every read reached its end.
QUOREL_DATABASE_EXPORT QString takeReadFailure(bool* busy = nullptr);
// Whether an SQLite result code (primary or extended) means a busy or locked
// file, or a damaged one.
QUOREL_DATABASE_EXPORT bool isBusyCode(int code);
QUOREL_DATABASE_EXPORT bool isDamagedCode(int code);

// The number a cell read through Qt holds: a numeric cell's value, a text
// cell read as above; no value for NULL, for empty text, for text that is no
// number and for a number that is not finite (nonFinite tells that case).
QUOREL_DATABASE_EXPORT std::optional<double> CellNumber(const QVariant& cell, bool* nonFinite = nullptr);
// Whether a cell is empty: NULL or empty text (a number never is).
QUOREL_DATABASE_EXPORT bool IsEmptyCell(const QVariant& cell);

// The values a numeric column of a reference table may hold: a finite
// number from min to max (above min when minExcluded); an empty cell is
// allowed unless the column requires a value.
struct CNumberRange
{
    double min;
    double max;
    bool required = false;
    bool minExcluded = false;
};

// What is wrong with the text of a numeric cell, in the words of the load
// report ("не число", "вне пределов от 0 до 100", "нет значения"); empty
// when the cell is fine. A decimal comma is taken as a decimal point.
QUOREL_DATABASE_EXPORT QString NumberFault(const QString& text, const CNumberRange& range);
// The same for a number already read (finite or not).
QUOREL_DATABASE_EXPORT QString NumberFault(double value, const CNumberRange& range);
// Whether the text of a numeric cell is fine for its range.
inline bool NumberFits(const QString& text, const CNumberRange& range)
{
    return NumberFault(text, range).isEmpty();
}
// The value of a numeric cell that fits its range; no value for an empty
// cell or one that does not fit.
QUOREL_DATABASE_EXPORT std::optional<double> FittingNumber(const QString& text, const CNumberRange& range);

// Faults of the database file that the holder finds while loading: a table
// or column that is missing, a value that is no number or out of range. The
// readers report them here; the holder collects them after loading and says
// them to the user once (CCommonDatabaseSet::ShowLoadProblems) and writes
// them to the error output. Each line names the table and, for a value, the
// row. The first kListedLoadProblems lines are kept; further ones are only
// counted.
constexpr int kListedLoadProblems = 300;
QUOREL_DATABASE_EXPORT void reportLoadProblem(const QString& line);
// A value of a row that does not fit its column (row counts from 1 in the
// table's order; record: how the row is named, may be empty). The name and
// the value are quoted cut short (ShortValue).
QUOREL_DATABASE_EXPORT void reportValueProblem(const QString& table, int row, const QString& record,
                                               const QString& column, const QString& text, const QString& fault);
// A text cell whose bytes are not valid UTF-8 (a name with a damaged byte):
// reported as a fault of its row like a value that does not fit; text is
// the cell as the program shows it, each damaged byte a replacement
// character (U+FFFD).
QUOREL_DATABASE_EXPORT void reportDamagedText(const QString& table, int row, const QString& column,
                                              const QString& text);
// Rows the load leaves out, said like a value that does not fit: one that
// belongs to no group of its table (one before the first group), and one
// whose name the group it belongs to already holds (quoted cut short).
QUOREL_DATABASE_EXPORT void reportRowWithoutGroup(const QString& table, int row);
QUOREL_DATABASE_EXPORT void reportRepeatedRow(const QString& table, int row, const QString& name);
// The problems reported since the last call, oldest first; more, when
// given, receives how many more were reported than kept.
QUOREL_DATABASE_EXPORT QStringList takeLoadProblems(int* more = nullptr);

// Reads a whole table with "SELECT * FROM <table>"; columns are found by
// name. A missing column is reported and reads as an invalid value (empty
// text, 0, empty bytes) in every row; a missing table gives no rows.
class QUOREL_DATABASE_EXPORT CTableReader
{
public:
    // logFailure: log a failed SELECT (every table but the climate tables).
    // keep, when given, receives every row as read (see CStoredRows).
    explicit CTableReader(const QString& table, bool logFailure = true, CStoredRows* keep = nullptr);
    explicit CTableReader(const QString& table, CStoredRows* keep) : CTableReader(table, true, keep) {}

    // The position of a column by name. Every column the program reads is
    // required: when the table is there but lacks it, that is reported as a
    // load problem (once, here) and the position is -1.
    int RequiredColumn(const char* name) const;
    bool Next();
    // Whether the table was there to be read.
    bool TableFound() const { return m_found; }
    const QString& Table() const { return m_table; }
    // The position of the current row in the table, from 1.
    int Row() const { return m_row; }

    QVariant Value(int column) const;
    QString Text(int column) const { return Value(column).toString(); }
    // The text of a column that holds a number: a value that is not finite
    // reads as empty text (where the column is checked, as it is checked,
    // the fault is said); any other text is kept as it is.
    QString NumberText(int column) const;
    // The value as a finite number; no value for an empty cell, text that is
    // no number, or a number that is not finite.
    std::optional<double> Number(int column) const;
    // Number() where no value reads 0; a whole number keeps its decimal
    // part out ("20.0" reads 20).
    int Int(int column) const;
    double Double(int column) const;
    QByteArray Bytes(int column) const { return Value(column).toByteArray(); }

    // The text of a numeric column as the table holds it, checked against
    // the column's range: a cell that does not fit is reported as a load
    // problem of this row (record names the row in the report); the text
    // stays as it is, so nothing is lost when the table is written again.
    QString CheckedText(int column, const CNumberRange& range, const QString& record) const;
    // The value of a numeric column checked the same way; no value for an
    // empty cell or one that does not fit (reported).
    std::optional<double> CheckedNumber(int column, const CNumberRange& range, const QString& record) const;

private:
    QSqlQuery m_query;
    QSqlRecord m_record;
    QString m_table;
    CStoredRows* m_keep = nullptr;
    int m_row = 0;
    bool m_found = false;
    // Text cells of the table that are not valid UTF-8 (row, column, text
    // with replacement characters), the next of them not reached yet, and
    // those of the current row: reported when their row is reached and read
    // with the replacement characters.
    struct CDamagedCell
    {
        int row;
        int column;
        QString text;
    };
    std::vector<CDamagedCell> m_damaged;
    std::size_t m_nextDamaged = 0;
    std::vector<std::pair<int, QString>> m_rowDamaged;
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
    // stored, when given, are the rows the table held (CStoredRows): a row
    // to be inserted that means the same as one of them is written with that
    // row's cells; a changed row keeps the stored form of the cells it did
    // not change. After a successful save they are the rows written.
    CTableSave(const QString& table, const QString& createText, CStoredRows* stored = nullptr);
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
    // Insert() with the stored rows: the row of every column of the new
    // table, written with stored cells where they mean the same.
    bool InsertKeepingStored(std::initializer_list<CBinding> values);
    // The stored row to write for a new one: the first unused row that means
    // the same in every column, or -1.
    int MatchingStoredRow(const QVector<QVariant>& row) const;

    QString m_table;
    CStoredRows* m_stored = nullptr;
    QStringList m_columns;           // of the new table, the row number left out
    std::vector<int> m_storedColumn; // position of each in the stored rows, or -1
    std::vector<bool> m_used;        // stored rows already written
    int m_lastStored = -1;           // the stored row written last
    std::vector<QVector<QVariant>> m_written;
    std::unique_ptr<QSqlQuery> m_rowInsert;
    bool m_failed = false;
    bool m_inTransaction = false;
    bool m_finished = false;
    QString m_reason;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
};

} // namespace QuorelDatabase
