#include "DatabaseSql.h"

#include "DatabaseMessage.h"
#include "ShortValue.h"
#include "SqliteTableReader.h"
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
    // A number begins with a digit, a sign or a point ("inf" and "nan" with
    // their letters): any other text is none, however long, and is not
    // converted first.
    const QChar* first = text.constData();
    const QChar* end = first + text.size();
    while (first < end && first->unicode() < 0x80 && IsBlank(char(first->unicode())))
        ++first;
    const ushort c = first < end ? first->unicode() : ushort('0');
    const bool mayBeNumber = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'i' || c == 'I'
        || c == 'n' || c == 'N';
    if (!mayBeNumber)
    {
        if (nonFinite)
            *nonFinite = false;
        return std::nullopt;
    }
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
    // The bounds in plain digits (1000000, not 1e+06).
    auto bound = [](double value) {
        if (std::fabs(value) >= 1e15)
            return QString::number(value, 'g', 6);
        QString text = QString::number(value, 'f', 6);
        while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
            text.chop(1);
        return text;
    };
    return CMessage::Instance()
        .GetText(range.minExcluded ? MsgFaultRangeAbove : MsgFaultRange)
        .arg(bound(range.min), bound(range.max));
}

std::optional<double> FittingNumber(const QString& text, const CNumberRange& range)
{
    if (!NumberFits(text, range))
        return std::nullopt;
    return TextNumber(text);
}

namespace
{
// The problems reported since the last take: the first kListedLoadProblems
// lines, and how many more there were.
struct CLoadProblems
{
    QStringList lines;
    int more = 0;
};
CLoadProblems& LoadProblems()
{
    static CLoadProblems problems;
    return problems;
}
} // namespace

void reportLoadProblem(const QString& line)
{
    CLoadProblems& problems = LoadProblems();
    // A file with very many faults: the rest are counted, not listed.
    if (problems.lines.size() >= kListedLoadProblems)
        ++problems.more;
    else
        problems.lines.append(line);
}

void reportValueProblem(const QString& table, int row, const QString& record, const QString& column,
                        const QString& text, const QString& fault)
{
    const QString name = record.trimmed();
    const QString where = name.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(ShortValue(name));
    const QString what = text.isEmpty() ? fault : QStringLiteral("\"%1\" - %2").arg(ShortValue(text), fault);
    reportLoadProblem(CMessage::Instance()
                          .GetText(MsgValueProblem)
                          .arg(table)
                          .arg(row)
                          .arg(where, column, what));
}

void reportDamagedText(const QString& table, int row, const QString& column, const QString& text)
{
    reportValueProblem(table, row, QString(), column, text, CMessage::Instance().GetText(MsgFaultDamagedText));
}

void reportRowWithoutGroup(const QString& table, int row)
{
    reportLoadProblem(CMessage::Instance().GetText(MsgFaultNoGroup).arg(table).arg(row));
}

void reportRepeatedRow(const QString& table, int row, const QString& name)
{
    reportLoadProblem(CMessage::Instance().GetText(MsgFaultRepeatedRow).arg(table).arg(row).arg(ShortValue(name)));
}

QStringList takeLoadProblems(int* more)
{
    CLoadProblems taken;
    std::swap(taken, LoadProblems());
    if (more)
        *more = taken.more;
    return taken.lines;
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

namespace
{

// Column names compare as SQLite compares them: without regard to case.
int ColumnIndex(const QStringList& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i)
    {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void CStoredRows::Clear()
{
    m_columns.clear();
    m_rows.clear();
}

int CStoredRows::FindRow(const QString& column, const QString& text) const
{
    const int position = ColumnIndex(m_columns, column);
    if (position < 0)
        return -1;
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        if (m_rows[row][position].toString() == text)
            return int(row);
    }
    return -1;
}

namespace
{

bool IsNumberCell(const QVariant& cell)
{
    switch (cell.userType())
    {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// NULL, an empty or blank text, no bytes.
bool IsBlankCell(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull())
        return true;
    if (cell.userType() == QMetaType::QByteArray)
        return cell.toByteArray().isEmpty();
    if (IsNumberCell(cell))
        return false;
    return cell.toString().trimmed().isEmpty();
}

std::optional<double> NumberOfCell(const QVariant& cell)
{
    if (IsNumberCell(cell))
    {
        const double value = cell.toDouble();
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    if (cell.userType() == QMetaType::QString)
        return ParseDatabaseNumber(cell.toString());
    return std::nullopt;
}

} // namespace

bool SameStoredMeaning(const QVariant& stored, const QVariant& value)
{
    if (value.userType() == QMetaType::QByteArray)
        return IsBlankCell(value) ? IsBlankCell(stored) : stored.toByteArray() == value.toByteArray();
    if (IsNumberCell(value))
    {
        // A number column reads a cell without a number as 0.
        const std::optional<double> number = NumberOfCell(stored);
        return number ? *number == value.toDouble() : value.toDouble() == 0.0;
    }
    if (IsBlankCell(value) || IsBlankCell(stored))
        return IsBlankCell(value) && IsBlankCell(stored);
    if (stored.userType() == QMetaType::QByteArray)
        return false;
    if (stored.toString().trimmed() == value.toString().trimmed())
        return true;
    const std::optional<double> a = NumberOfCell(stored);
    const std::optional<double> b = ParseDatabaseNumber(value.toString());
    return a && b && *a == *b;
}

CTableReader::CTableReader(const QString& table, bool logFailure, CStoredRows* keep)
    : m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)), m_table(table),
      m_keep(keep)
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
    if (m_keep)
    {
        m_keep->Clear();
        for (int i = 0; m_found && i < m_record.count(); ++i)
            m_keep->m_columns << m_record.fieldName(i);
    }
    const QSqlError error = m_query.lastError();
    const int code = error.nativeErrorCode().toInt();
    if (error.isValid() && (isBusyCode(code) || isDamagedCode(code)))
        reportReadFailure(m_table, isBusyCode(code), error.text());
    // Qt's driver hands texts over converted, a damaged byte no longer seen:
    // the table's texts are checked as stored.
    if (m_found)
    {
        for (CDamagedText& cell : FindDamagedTexts(m_table))
            m_damaged.push_back({cell.row, cell.column, std::move(cell.text)});
    }
}

QVariant CTableReader::Value(int column) const
{
    if (column < 0 || !m_query.isValid())
        return QVariant();
    for (const auto& damaged : m_rowDamaged)
    {
        if (damaged.first == column)
            return damaged.second;
    }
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
    m_rowDamaged.clear();
    while (m_nextDamaged < m_damaged.size() && m_damaged[m_nextDamaged].row <= m_row)
    {
        const CDamagedCell& cell = m_damaged[m_nextDamaged++];
        if (cell.row != m_row)
            continue;
        reportDamagedText(m_table, m_row, m_record.fieldName(cell.column), cell.text);
        m_rowDamaged.emplace_back(cell.column, cell.text);
    }
    if (m_keep)
    {
        QVector<QVariant> cells(m_keep->m_columns.size());
        for (int i = 0; i < cells.size(); ++i)
            cells[i] = Value(i);
        m_keep->m_rows.push_back(cells);
    }
    return true;
}

int CTableReader::RequiredColumn(const char* name) const
{
    const int column = m_record.indexOf(QLatin1String(name));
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
    return CellNumber(Value(column));
}

QString CTableReader::NumberText(int column) const
{
    const QString text = Text(column);
    bool nonFinite = false;
    if (!ParseDatabaseNumber(text, &nonFinite) && nonFinite)
        return QString();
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

CTableSave::CTableSave(const QString& table, const QString& createText, CStoredRows* stored)
    : m_table(table), m_stored(stored)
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
    {
        Fail(create.lastError().text());
        return;
    }
    if (!m_stored)
        return;
    // The columns of the table as made, the row number (the primary key)
    // left out: SQLite numbers the rows in the order they are written.
    QSqlQuery info(db);
    if (!execQueryOn(QStringLiteral("PRAGMA table_info(%1)").arg(m_table), info))
    {
        Fail(info.lastError().text());
        return;
    }
    while (info.next())
    {
        if (info.value(5).toInt() != 0)
            continue;
        const QString name = info.value(1).toString();
        m_columns << name;
        m_storedColumn.push_back(ColumnIndex(m_stored->m_columns, name));
    }
    m_used.assign(m_stored->m_rows.size(), false);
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
    if (m_stored)
        return InsertKeepingStored(values);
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

int CTableSave::MatchingStoredRow(const QVector<QVariant>& row) const
{
    const std::vector<QVector<QVariant>>& stored = m_stored->m_rows;
    auto same = [&](size_t candidate) {
        for (int column = 0; column < row.size(); ++column)
        {
            const int position = m_storedColumn[size_t(column)];
            if (!SameStoredMeaning(position < 0 ? QVariant() : stored[candidate][position], row[column]))
                return false;
        }
        return true;
    };
    // Rows are mostly written in the order they were read: the search starts
    // after the row written last.
    const size_t count = stored.size();
    const size_t start = size_t(m_lastStored + 1);
    for (size_t step = 0; step < count; ++step)
    {
        const size_t candidate = (start + step) % count;
        if (!m_used[candidate] && same(candidate))
            return int(candidate);
    }
    return -1;
}

bool CTableSave::InsertKeepingStored(std::initializer_list<CBinding> values)
{
    // The row in the columns of the table; a column not bound stays NULL.
    QVector<QVariant> row(m_columns.size());
    for (const CBinding& value : values)
    {
        const int column = ColumnIndex(m_columns, QLatin1String(value.first));
        if (column < 0)
        {
            Fail(QStringLiteral("no column %1").arg(QLatin1String(value.first)));
            return false;
        }
        row[column] = value.second;
    }

    QVector<QVariant> written = row;
    const std::vector<QVector<QVariant>>& stored = m_stored->m_rows;
    const int match = MatchingStoredRow(row);
    if (match >= 0)
    {
        m_used[size_t(match)] = true;
        m_lastStored = match;
        for (int column = 0; column < row.size(); ++column)
        {
            const int position = m_storedColumn[size_t(column)];
            if (position >= 0)
                written[column] = stored[size_t(match)][position];
        }
    }
    else
    {
        // A changed row: where it stands in the table, the next row not yet
        // written is most likely what it was. When it agrees with that row in
        // at least half of the cells either of them fills, the cells that
        // still mean the same keep that row's form; a new row is written as
        // it is.
        size_t near = size_t(m_lastStored + 1);
        while (near < stored.size() && m_used[near])
            ++near;
        int filled = 0;
        int agreeing = 0;
        for (int column = 0; near < stored.size() && column < row.size(); ++column)
        {
            const int position = m_storedColumn[size_t(column)];
            const QVariant cell = position < 0 ? QVariant() : stored[near][position];
            if (IsBlankCell(cell) && IsBlankCell(row[column]))
                continue;
            ++filled;
            agreeing += SameStoredMeaning(cell, row[column]) ? 1 : 0;
        }
        if (agreeing > 0 && 2 * agreeing >= filled)
        {
            for (int column = 0; column < row.size(); ++column)
            {
                const int position = m_storedColumn[size_t(column)];
                if (position >= 0 && SameStoredMeaning(stored[near][position], row[column]))
                    written[column] = stored[near][position];
            }
        }
    }
    for (QVariant& cell : written)
    {
        if (!cell.isValid())
            cell = QVariant(QVariant::String);
    }

    if (!m_rowInsert)
    {
        QStringList marks;
        for (int i = 0; i < m_columns.size(); ++i)
            marks << QStringLiteral("?");
        m_rowInsert.reset(new QSqlQuery(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)));
        if (!m_rowInsert->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES(%3)")
                                      .arg(m_table, m_columns.join(QStringLiteral(", ")),
                                           marks.join(QStringLiteral(", ")))))
        {
            logFailedQuery(*m_rowInsert);
            Fail(m_rowInsert->lastError().text());
            return false;
        }
    }
    for (int column = 0; column < written.size(); ++column)
        m_rowInsert->bindValue(column, written[column], QSql::In);
    if (!execPreparedQuery(*m_rowInsert))
    {
        Fail(m_rowInsert->lastError().text());
        return false;
    }
    m_written.push_back(written);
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
    if (m_rowInsert)
        m_rowInsert->finish();
    m_rowInsert.reset();

    if (!m_failed && m_inTransaction)
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        if (!db.commit())
            Fail(db.lastError().text());
        else
            m_inTransaction = false;
    }
    // The table now holds the rows written: the next save compares with them.
    if (!m_failed && m_stored)
    {
        m_stored->m_columns = m_columns;
        m_stored->m_rows = std::move(m_written);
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
