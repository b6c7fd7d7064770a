#include "DatabaseSql.h"

#include "DatabaseMessage.h"
#include "MessageParent.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace QuorelDatabase
{

namespace
{

const char* const kStars = "******************************************************";

bool HasTransactions(QSqlDatabase& db)
{
    return db.driver() && db.driver()->hasFeature(QSqlDriver::Transactions);
}

void ForwardOnlyForSelect(const QString& text, QSqlQuery& query)
{
    if (text.contains(QLatin1String("SELECT")))
        query.setForwardOnly(true);
}

} // namespace

void logFailedQuery(const QSqlQuery& query)
{
    qCritical() << kStars;
    qCritical() << "Failed to exec query!!!";
    qCritical() << query.lastQuery();
    qCritical() << kStars;
}

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::optional<double> ParseDatabaseNumber(const char* begin, const char* end, bool* nonFinite)
{
    if (nonFinite)
        *nonFinite = false;
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end || *begin == '+' || IsBlank(*begin))
        return std::nullopt;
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
    if (result.ptr != end)
        return std::nullopt;
    if (result.ec == std::errc::result_out_of_range)
    {
        // Too large for a double is infinite; too small is (nearly) zero.
        const std::string copy(begin, end);
        value = std::strtod(copy.c_str(), nullptr);
    }
    else if (result.ec != std::errc())
    {
        return std::nullopt;
    }
    if (!std::isfinite(value))
    {
        if (nonFinite)
            *nonFinite = true;
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDatabaseNumber(const QString& text, bool* nonFinite)
{
    const QByteArray bytes = text.toUtf8();
    return ParseDatabaseNumber(bytes.constData(), bytes.constData() + bytes.size(), nonFinite);
}

namespace
{
struct CReadFailure
{
    QString reason;
    bool busy = false;
};
CReadFailure& ReadFailure()
{
    static CReadFailure failure;
    return failure;
}
} // namespace

bool isBusyCode(int code)
{
    const int primary = code & 0xFF;
    return primary == 5 /* SQLITE_BUSY */ || primary == 6 /* SQLITE_LOCKED */;
}

bool isDamagedCode(int code)
{
    const int primary = code & 0xFF;
    return primary == 11 /* SQLITE_CORRUPT */ || primary == 26 /* SQLITE_NOTADB */ || primary == 10 /* SQLITE_IOERR */;
}

void reportReadFailure(const QString& table, bool busy, const QString& reason)
{
    qCritical().noquote() << QStringLiteral("Reading table %1 stopped: %2").arg(table, reason);
    CReadFailure& failure = ReadFailure();
    if (!failure.reason.isEmpty())
        return;
    failure.reason = reason.isEmpty() ? table : reason;
    failure.busy = busy;
}

QString takeReadFailure(bool* busy)
{
    CReadFailure& failure = ReadFailure();
    const QString reason = failure.reason;
    if (busy)
        *busy = failure.busy;
    failure = CReadFailure();
    return reason;
}

void logNonFiniteNumber(const QString& table, int row, const QString& column, const QString& text)
{
    qWarning().noquote() << QStringLiteral("Table %1, row %2, column %3: \"%4\" is no finite number and reads as empty.")
                                .arg(table)
                                .arg(row)
                                .arg(column, text);
}

namespace
{

// A number kept as text in a record: the reading of the database, or a
// number written with a decimal comma (as a user types it).
std::optional<double> TextNumber(const QString& text)
{
    std::optional<double> value = ParseDatabaseNumber(text);
    if (!value && text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.')))
    {
        QString point = text;
        value = ParseDatabaseNumber(point.replace(QLatin1Char(','), QLatin1Char('.')));
    }
    return value;
}

} // namespace

std::optional<double> CellNumber(const QVariant& cell, bool* nonFinite)
{
    if (nonFinite)
        *nonFinite = false;
    if (cell.isNull())
        return std::nullopt;
    switch (cell.userType())
    {
    case QMetaType::Double:
    {
        const double value = cell.toDouble();
        if (std::isfinite(value))
            return value;
        if (nonFinite)
            *nonFinite = true;
        return std::nullopt;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return cell.toDouble();
    default:
        return ParseDatabaseNumber(cell.toString(), nonFinite);
    }
}

bool IsEmptyCell(const QVariant& cell)
{
    if (cell.isNull())
        return true;
    switch (cell.userType())
    {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return false;
    default:
        return cell.toString().isEmpty();
    }
}

QString NumberFault(const QString& text, const CNumberRange& range)
{
    CMessage& messages = CMessage::Instance();
    if (text.trimmed().isEmpty())
        return range.required ? messages.GetText(MsgFaultRequired) : QString();
    const std::optional<double> value = TextNumber(text);
    if (!value)
        return messages.GetText(MsgFaultNotNumber);
    return NumberFault(*value, range);
}

QString NumberFault(double value, const CNumberRange& range)
{
    if (!std::isfinite(value))
        return CMessage::Instance().GetText(MsgFaultNotNumber);
    const bool aboveMin = range.minExcluded ? value > range.min : value >= range.min;
    if (aboveMin && value <= range.max)
        return QString();
    return CMessage::Instance()
        .GetText(range.minExcluded ? MsgFaultRangeAbove : MsgFaultRange)
        .arg(QString::number(range.min), QString::number(range.max));
}

std::optional<double> FittingNumber(const QString& text, const CNumberRange& range)
{
    if (!NumberFits(text, range))
        return std::nullopt;
    return TextNumber(text);
}

namespace
{
QStringList& LoadProblems()
{
    static QStringList problems;
    return problems;
}
} // namespace

void reportLoadProblem(const QString& line)
{
    qWarning().noquote() << QStringLiteral("Reference database:") << line;
    LoadProblems().append(line);
}

void reportValueProblem(const QString& table, int row, const QString& record, const QString& column,
                        const QString& text, const QString& fault)
{
    const QString where = record.trimmed().isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(record.trimmed());
    const QString what = text.isEmpty() ? fault : QStringLiteral("\"%1\" - %2").arg(text, fault);
    reportLoadProblem(CMessage::Instance()
                          .GetText(MsgValueProblem)
                          .arg(table)
                          .arg(row)
                          .arg(where, column, what));
}

QStringList takeLoadProblems()
{
    QStringList problems;
    problems.swap(LoadProblems());
    return problems;
}

bool beginTransaction()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!HasTransactions(db))
        return true;
    return db.transaction();
}

bool commitTransaction()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!HasTransactions(db))
        return true;
    return db.commit();
}

bool rollbackTransaction()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!HasTransactions(db))
        return true;
    return db.rollback();
}

bool execQueryOn(const QString& text, QSqlQuery& query)
{
    ForwardOnlyForSelect(text, query);
    if (query.exec(text))
        return true;
    logFailedQuery(query);
    return false;
}

bool execQuery(const QString& text)
{
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    return execQueryOn(text, query);
}

bool execPreparedQuery(QSqlQuery& query)
{
    ForwardOnlyForSelect(query.lastQuery(), query);
    if (query.exec())
        return true;
    logFailedQuery(query);
    return false;
}

// ---------------------------------------------------------------------------

CTableReader::CTableReader(const QString& table, bool logFailure)
    : m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)), m_table(table)
{
    const QString text = QStringLiteral("SELECT * FROM %1").arg(table);
    if (logFailure)
    {
        execQueryOn(text, m_query);
    }
    else
    {
        m_query.setForwardOnly(true);
        m_query.exec(text);
    }
    m_record = m_query.record();
    m_found = m_query.isActive();
    const QSqlError error = m_query.lastError();
    const int code = error.nativeErrorCode().toInt();
    if (error.isValid() && (isBusyCode(code) || isDamagedCode(code)))
        reportReadFailure(m_table, isBusyCode(code), error.text());
}

QVariant CTableReader::Value(int column) const
{
    if (column < 0 || !m_query.isValid())
        return QVariant();
    return m_query.value(column);
}

bool CTableReader::Next()
{
    if (!m_query.next())
    {
        // The end of the rows, or a read that the file stopped.
        const QSqlError error = m_query.lastError();
        const int code = error.nativeErrorCode().toInt();
        if (error.isValid() && (isBusyCode(code) || isDamagedCode(code)))
            reportReadFailure(m_table, isBusyCode(code), error.text());
        return false;
    }
    ++m_row;
    return true;
}

int CTableReader::RequiredColumn(const char* name) const
{
    const int column = Column(name);
    if (column < 0 && m_found)
        reportLoadProblem(CMessage::Instance().GetText(MsgColumnMissing).arg(m_table, QLatin1String(name)));
    return column;
}

QString CTableReader::CheckedText(int column, const CNumberRange& range, const QString& record) const
{
    const QString text = Text(column);
    // A missing column is reported once, not in every row.
    if (column < 0)
        return text;
    const QString fault = NumberFault(text, range);
    if (!fault.isEmpty())
        reportValueProblem(m_table, m_row, record, m_record.fieldName(column), text, fault);
    return text;
}

std::optional<double> CTableReader::CheckedNumber(int column, const CNumberRange& range,
                                                  const QString& record) const
{
    const QString text = CheckedText(column, range, record);
    return column < 0 ? std::nullopt : FittingNumber(text, range);
}

std::optional<double> CTableReader::Number(int column) const
{
    const QVariant value = Value(column);
    bool nonFinite = false;
    const std::optional<double> number = CellNumber(value, &nonFinite);
    if (nonFinite)
        logNonFiniteNumber(m_table, m_row, m_record.fieldName(column), value.toString());
    return number;
}

QString CTableReader::NumberText(int column) const
{
    const QString text = Text(column);
    bool nonFinite = false;
    if (!ParseDatabaseNumber(text, &nonFinite) && nonFinite)
    {
        logNonFiniteNumber(m_table, m_row, m_record.fieldName(column), text);
        return QString();
    }
    return text;
}

int CTableReader::Int(int column) const
{
    const QVariant value = Value(column);
    bool ok = false;
    const int number = value.toInt(&ok);
    if (ok)
        return number;
    // A whole number written with a decimal part ("20.0") still reads as
    // that number; what is no number, or too large, reads 0.
    const std::optional<double> real = Number(column);
    if (!real || *real <= double(INT_MIN) - 1.0 || *real >= double(INT_MAX) + 1.0)
        return 0;
    return static_cast<int>(*real);
}

double CTableReader::Double(int column) const
{
    return Number(column).value_or(0.0);
}

// ---------------------------------------------------------------------------

CTableSave::CTableSave(const QString& table, const QString& createText)
    : m_table(table)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isValid() || !db.isOpen())
    {
        Fail(CMessage::Instance().GetText(MsgNotConnected));
        return;
    }
    if (!HasTransactions(db) || !db.transaction())
    {
        Fail(db.lastError().text());
        return;
    }
    m_inTransaction = true;

    // The table is dropped and created again. A table that does not exist
    // yet cannot be dropped; that failure is logged and the save goes on.
    const bool existed = db.tables().contains(m_table);
    QSqlQuery drop(db);
    if (!execQueryOn(QStringLiteral("DROP TABLE %1").arg(m_table), drop) && existed)
    {
        Fail(drop.lastError().text());
        return;
    }
    QSqlQuery create(db);
    if (!execQueryOn(createText.arg(m_table), create))
        Fail(create.lastError().text());
}

CTableSave::~CTableSave()
{
    if (!m_finished)
        Finish();
}

bool CTableSave::Insert(const QString& insertText, std::initializer_list<CBinding> values)
{
    if (m_failed)
        return false;
    const QString text = insertText.arg(m_table);
    std::unique_ptr<QSqlQuery>& query = m_prepared[text];
    if (!query)
    {
        query.reset(new QSqlQuery(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)));
        if (!query->prepare(text))
        {
            logFailedQuery(*query);
            Fail(query->lastError().text());
            return false;
        }
    }
    for (const CBinding& value : values)
        query->bindValue(QLatin1Char(':') + QLatin1String(value.first), value.second, QSql::In);
    if (!execPreparedQuery(*query))
    {
        Fail(query->lastError().text());
        return false;
    }
    return true;
}

void CTableSave::Fail(const QString& reason)
{
    if (m_failed)
        return;
    m_failed = true;
    m_reason = reason;
}

bool CTableSave::Refuse(const QString& table, const QString& reason)
{
    CMessage& messages = CMessage::Instance();
    QMessageBox::critical(QuorelAuxiliary::MessageParent(), messages.GetTitle(), messages.GetText(MsgSaveFailed).arg(table, reason),
                          QMessageBox::Ok);
    return false;
}

bool CTableSave::Finish()
{
    if (m_finished)
        return !m_failed;
    m_finished = true;
    for (auto& prepared : m_prepared)
        prepared.second->finish();
    m_prepared.clear();

    if (!m_failed && m_inTransaction)
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        if (!db.commit())
            Fail(db.lastError().text());
        else
            m_inTransaction = false;
    }
    if (m_failed)
    {
        if (m_inTransaction)
            rollbackTransaction();
        m_inTransaction = false;
        return Refuse(m_table, m_reason);
    }
    return true;
}

} // namespace QuorelDatabase
