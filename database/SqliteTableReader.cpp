#include "SqliteTableReader.h"

#include "DatabaseMessage.h"
#include "DatabaseSql.h"
#include "ProjectFileEncoding.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace QuorelDatabase
{

namespace
{

sqlite3* DefaultHandle()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isValid() || !db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

} // namespace

std::vector<CDamagedText> FindDamagedTexts(const QString& table)
{
    std::vector<CDamagedText> damaged;
    sqlite3* handle = DefaultHandle();
    if (!handle)
        return damaged;
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = QStringLiteral("SELECT * FROM %1").arg(table).toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), text.size(), &statement, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(statement);
        return damaged;
    }
    const int count = sqlite3_column_count(statement);
    for (int row = 1; sqlite3_step(statement) == SQLITE_ROW; ++row)
    {
        for (int column = 0; column < count; ++column)
        {
            if (sqlite3_column_type(statement, column) != SQLITE_TEXT)
                continue;
            // In a UTF-8 database the text comes as stored, unconverted.
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            const int size = sqlite3_column_bytes(statement, column);
            if (!QuorelAuxiliary::IsUtf8(bytes, size))
                damaged.push_back({row, column, QString::fromUtf8(bytes, size)});
        }
    }
    sqlite3_finalize(statement);
    return damaged;
}

CSqliteTableReader::CSqliteTableReader(const QString& table) : m_table(table)
{
    sqlite3* handle = DefaultHandle();
    if (!handle)
        return;
    const QByteArray text = QStringLiteral("SELECT * FROM %1").arg(table).toUtf8();
    const int prepared = sqlite3_prepare_v2(handle, text.constData(), text.size(), &m_statement, nullptr);
    if (prepared != SQLITE_OK)
    {
        // A missing table is no failure; a locked or damaged file is.
        if (isBusyCode(prepared) || isDamagedCode(prepared))
            reportReadFailure(table, isBusyCode(prepared), QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return;
    }
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i)
        m_names.emplace_back(sqlite3_column_name(m_statement, i));
}

CSqliteTableReader::~CSqliteTableReader()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
}

int CSqliteTableReader::Column(const char* name) const
{
    // Column names compare as QSqlRecord::indexOf compares them: without
    // regard to letter case.
    for (size_t i = 0; i < m_names.size(); ++i)
    {
        if (qstricmp(m_names[i].constData(), name) == 0)
            return int(i);
    }
    return -1;
}

int CSqliteTableReader::RequiredColumn(const char* name) const
{
    const int column = Column(name);
    if (column < 0 && m_statement)
        reportLoadProblem(CMessage::Instance().GetText(MsgColumnMissing).arg(m_table, QLatin1String(name)));
    return column;
}

bool CSqliteTableReader::Next()
{
    if (!m_statement)
        return false;
    const int step = sqlite3_step(m_statement);
    if (step != SQLITE_ROW)
    {
        if (isBusyCode(step) || isDamagedCode(step))
            reportReadFailure(m_table, isBusyCode(step),
                              QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement))));
        return false;
    }
    ++m_row;
    return true;
}

bool CSqliteTableReader::IsEmpty(int column) const
{
    if (column < 0 || !m_statement)
        return true;
    const int type = sqlite3_column_type(m_statement, column);
    if (type == SQLITE_NULL)
        return true;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return false;
    return sqlite3_column_bytes(m_statement, column) == 0;
}

QByteArray CSqliteTableReader::Utf8(int column) const
{
    if (column < 0 || !m_statement || sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return QByteArray();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QByteArray(text, sqlite3_column_bytes(m_statement, column));
}

QString CSqliteTableReader::Text(int column) const
{
    if (column < 0 || !m_statement)
        return QString();
    switch (sqlite3_column_type(m_statement, column))
    {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column)).toString();
    default:
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
    }
    }
}

QString CSqliteTableReader::CheckedText(int column) const
{
    const QString text = Text(column);
    if (column < 0 || !m_statement || sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return text;
    // The conversion puts a replacement character for every byte sequence
    // that is no UTF-8: a text without one is whole, and only a text with
    // one (damaged, or holding the character itself) has its bytes checked
    // again, so that a long text is gone over once.
    if (!text.contains(QChar::ReplacementCharacter))
        return text;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!QuorelAuxiliary::IsUtf8(bytes, sqlite3_column_bytes(m_statement, column)))
        reportDamagedText(m_table, m_row, ColumnName(column), text);
    return text;
}

std::optional<double> CSqliteTableReader::Number(int column) const
{
    if (column < 0 || !m_statement)
        return std::nullopt;
    switch (sqlite3_column_type(m_statement, column))
    {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
    {
        const double value = sqlite3_column_double(m_statement, column);
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    default:
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return ParseDatabaseNumber(text, text + sqlite3_column_bytes(m_statement, column));
    }
    }
}

QString CSqliteTableReader::ColumnName(int column) const
{
    if (column < 0 || std::size_t(column) >= m_names.size())
        return QString();
    return QString::fromUtf8(m_names[std::size_t(column)]);
}

double CSqliteTableReader::Double(int column) const
{
    return Number(column).value_or(0.0);
}

} // namespace QuorelDatabase
