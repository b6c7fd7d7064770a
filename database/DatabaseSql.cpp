#include "DatabaseSql.h"

#include "DatabaseMessage.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>

#include <climits>
#include <cmath>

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
    : m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false))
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
}

QVariant CTableReader::Value(int column) const
{
    if (column < 0 || !m_query.isValid())
        return QVariant();
    return m_query.value(column);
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
    const double real = value.toDouble(&ok);
    if (!ok || !std::isfinite(real) || real <= double(INT_MIN) - 1.0 || real >= double(INT_MAX) + 1.0)
        return 0;
    return static_cast<int>(real);
}

double CTableReader::Double(int column) const
{
    const double value = Value(column).toDouble();
    return std::isfinite(value) ? value : 0.0;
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
    QMessageBox::critical(nullptr, messages.GetTitle(), messages.GetText(MsgSaveFailed).arg(table, reason),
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
