#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace QuorelDatabase
{

// Reads a whole table ("SELECT * FROM <table>") straight from the SQLite
// handle of the default connection, without making a text of every value
// first: the climate tables hold tens of thousands of values that are read
// as numbers. Values convert as QVariant would convert them: a text that is
// not a number reads 0. A missing table or connection gives no rows and
// logs nothing.
// A text cell whose bytes are not valid UTF-8: its row (from 1), its column
// (position in "SELECT * FROM" the table) and its text, each damaged byte a
// replacement character.
struct CDamagedText
{
    int row;
    int column;
    QString text;
};

// The text cells of a table that are not valid UTF-8, in row order, read
// straight from the SQLite handle of the default connection (Qt's driver
// would hand them over converted, the damage no longer seen). Empty for a
// missing table or connection.
std::vector<CDamagedText> FindDamagedTexts(const QString& table);

class CSqliteTableReader
{
public:
    explicit CSqliteTableReader(const QString& table);
    ~CSqliteTableReader();

    CSqliteTableReader(const CSqliteTableReader&) = delete;
    CSqliteTableReader& operator=(const CSqliteTableReader&) = delete;

    // Position of a column by name, -1 when missing.
    int Column(const char* name) const;
    // Column() for a column the program reads: when the table is there but
    // lacks it, that is reported as a load problem (once, here).
    int RequiredColumn(const char* name) const;
    // Whether the table was there to be read.
    bool TableFound() const { return m_statement != nullptr; }
    bool Next();

    QString Text(int column) const;
    // Text() of a column that holds names or words: a text that is not
    // valid UTF-8 is reported as a fault of the row (each damaged byte
    // shows as a replacement character).
    QString CheckedText(int column) const;
    // The value's UTF-8 text; empty for a missing column or NULL.
    QByteArray Utf8(int column) const;
    // Whether the value's text would be empty (NULL, missing or "").
    bool IsEmpty(int column) const;
    // The value as a finite number; no value for an empty cell, text that is
    // no number, or a number that is not finite.
    std::optional<double> Number(int column) const;
    // Number() where no value reads 0.
    double Double(int column) const;

    const QString& Table() const { return m_table; }
    // The position of the current row in the table, from 1.
    int Row() const { return m_row; }
    // The name of a column as the table spells it.
    QString ColumnName(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    std::vector<QByteArray> m_names;
    QString m_table;
    int m_row = 0;
};

} // namespace QuorelDatabase
