#include "SqliteTableReader.h"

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

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A number written in the C locale, surrounded by blanks or not; anything
// else (a comma as decimal separator, trailing text) reads 0, as QString's
// conversion reads it.
double ParseDouble(const char* begin, const char* end)
{
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end || *begin == '+' || IsBlank(*begin))
        return 0.0;
    // Short decimal numbers, the usual content of the tables, are exact as
    // an integer mantissa of at most 15 digits scaled by a power of ten up to
    // 10^22; every other text takes the general conversion.
    {
        static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const char* p = begin;
        const bool negative = *p == '-';
        if (negative)
            ++p;
        long long mantissa = 0;
        int digits = 0;
        int fraction = 0;
        bool point = false;
        bool simple = p < end;
        for (; p < end; ++p)
        {
            if (*p >= '0' && *p <= '9')
            {
                mantissa = mantissa * 10 + (*p - '0');
                if (++digits > 15)
                {
                    simple = false;
                    break;
                }
                if (point)
                    ++fraction;
            }
            else if (*p == '.' && !point)
                point = true;
            else
            {
                simple = false;
                break;
            }
        }
        if (simple && digits > 0)
        {
            const double value = double(mantissa) / powers[fraction];
            return negative ? -value : value;
        }
    }
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end)
        return 0.0;
    return value;
}

} // namespace

CSqliteTableReader::CSqliteTableReader(const QString& table)
{
    sqlite3* handle = DefaultHandle();
    if (!handle)
        return;
    const QByteArray text = QStringLiteral("SELECT * FROM %1").arg(table).toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), text.size(), &m_statement, nullptr) != SQLITE_OK)
    {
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

bool CSqliteTableReader::Next()
{
    return m_statement && sqlite3_step(m_statement) == SQLITE_ROW;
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

double CSqliteTableReader::Double(int column) const
{
    if (column < 0 || !m_statement)
        return 0.0;
    double value = 0.0;
    switch (sqlite3_column_type(m_statement, column))
    {
    case SQLITE_NULL:
        return 0.0;
    case SQLITE_INTEGER:
        value = double(sqlite3_column_int64(m_statement, column));
        break;
    case SQLITE_FLOAT:
        value = sqlite3_column_double(m_statement, column);
        break;
    default:
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        value = ParseDouble(text, text + sqlite3_column_bytes(m_statement, column));
        break;
    }
    }
    return std::isfinite(value) ? value : 0.0;
}

} // namespace QuorelDatabase
