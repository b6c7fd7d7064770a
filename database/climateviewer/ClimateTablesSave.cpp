// Writing the climate tree back into the four climate tables of the edition.

#include "ClimateDatabaseViewer.h"

#include "ClimateDatabase.h"
#include "ClimateValueColumns.h"
#include "DatabaseSql.h"

#include <QApplication>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace QuorelClimateDatabase
{

namespace
{

QStringList ColumnNames(const std::vector<CClimateValueRef>& values)
{
    QStringList names;
    for (const CClimateValueRef& value : values)
        names << QLatin1String(value.column);
    return names;
}

// "CREATE TABLE %1 (Name varchar(200), <column> varchar(60), ...)"
QString CreateText(const QStringList& columns)
{
    QString text = QStringLiteral("CREATE TABLE %1 (Name varchar(200)");
    for (const QString& column : columns)
        text += QStringLiteral(", ") + column + QStringLiteral(" varchar(60)");
    return text + QLatin1Char(')');
}

// The insert names its columns, so a table whose columns stand in another
// order is still written column by column as the loader reads it, and a
// table that lacks a column makes the save fail instead of shifting values.
QString InsertText(const QStringList& columns)
{
    const QString names = QStringLiteral("Name, ") + columns.join(QStringLiteral(", "));
    const QString placeholders = QStringLiteral(":Name, :") + columns.join(QStringLiteral(", :"));
    return QStringLiteral("insert INTO %1 (%2) VALUES(%3)").arg(QStringLiteral("%1"), names, placeholders);
}

bool TableExists(const QSqlDatabase& db, const QString& table)
{
    return db.tables(QSql::Tables).contains(table, Qt::CaseInsensitive);
}

template <class Block>
void BindValues(QSqlQuery& query, const QString& name, const Block& block, bool hasData)
{
    query.bindValue(QStringLiteral(":Name"), name, QSql::In);
    Block copy = block;
    for (const CClimateValueRef& value : ClimateValueColumns(copy))
    {
        const QString placeholder = QLatin1Char(':') + QLatin1String(value.column);
        query.bindValue(placeholder, hasData ? FormatClimateValue(value) : QString(QLatin1String("")), QSql::In);
    }
}

// One climate table during a save.
struct CTableWrite
{
    QString table;
    QStringList columns;
    std::unique_ptr<QSqlQuery> insert;
};

} // namespace

void CClimateDatabaseViewer::bindColdSeasonValues(QSqlQuery& query, const QString& name,
                                                  const CClimateColdSeason& block, bool hasData)
{
    BindValues(query, name, block, hasData);
}

void CClimateDatabaseViewer::bindWarmSeasonValues(QSqlQuery& query, const QString& name,
                                                  const CClimateWarmSeason& block, bool hasData)
{
    BindValues(query, name, block, hasData);
}

void CClimateDatabaseViewer::bindMonthlyValues(QSqlQuery& query, const QString& name,
                                               const CClimateMonthlyValues& block, bool hasData)
{
    BindValues(query, name, block, hasData);
}

void CClimateDatabaseViewer::OnSaveChangesBtn()
{
    SaveTables();
}

bool CClimateDatabaseViewer::SaveTables()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    QString failure;
    bool inTransaction = false;

    if (!db.isValid() || !db.isOpen())
        failure = m_messages.GetText(MsgNotConnected);
    else if (!db.driver() || !db.driver()->hasFeature(QSqlDriver::Transactions))
        failure = m_messages.GetText(MsgNoTransactions);
    else if (!db.transaction())
        failure = db.lastError().text();
    else
        inTransaction = true;

    if (failure.isEmpty())
    {
        CClimateColdSeason cold;
        CClimateWarmSeason warm;
        CClimateMonthlyValues monthly;
        CTableWrite tables[4] = {{m_coldTable, ColumnNames(ClimateValueColumns(cold)), nullptr},
                                 {m_warmTable, ColumnNames(ClimateValueColumns(warm)), nullptr},
                                 {m_temperatureTable, ColumnNames(ClimateValueColumns(monthly)), nullptr},
                                 {m_pressureTable, ColumnNames(ClimateValueColumns(monthly)), nullptr}};

        // Empty each table, or create it when it is missing, and prepare
        // its insert; all of it inside the transaction.
        for (CTableWrite& table : tables)
        {
            QSqlQuery statement(db);
            const QString text = TableExists(db, table.table)
                ? QStringLiteral("delete FROM %1").arg(table.table)
                : CreateText(table.columns).arg(table.table);
            if (!statement.exec(text))
            {
                QuorelDatabase::logFailedQuery(statement);
                failure = statement.lastError().text();
                break;
            }
            table.insert.reset(new QSqlQuery(db));
            if (!table.insert->prepare(InsertText(table.columns).arg(table.table)))
            {
                QuorelDatabase::logFailedQuery(*table.insert);
                failure = table.insert->lastError().text();
                break;
            }
        }

        // Every country row, then each of its regions followed by the rows
        // of its settlements, in the same order in all four tables.
        auto execAll = [&]() {
            for (CTableWrite& table : tables)
            {
                if (!table.insert->exec())
                {
                    QuorelDatabase::logFailedQuery(*table.insert);
                    failure = table.insert->lastError().text();
                    return false;
                }
            }
            return true;
        };
        auto writeHeading = [&](const QString& name) {
            bindColdSeasonValues(*tables[0].insert, name, CClimateColdSeason(), false);
            bindWarmSeasonValues(*tables[1].insert, name, CClimateWarmSeason(), false);
            bindMonthlyValues(*tables[2].insert, name, CClimateMonthlyValues(), false);
            bindMonthlyValues(*tables[3].insert, name, CClimateMonthlyValues(), false);
            return execAll();
        };

        if (failure.isEmpty())
        {
            bool ok = true;
            for (const CClimateCountry& country : m_pDatabase->GetCountries())
            {
                ok = writeHeading(country.GetName());
                for (auto region = country.GetRegions().begin(); ok && region != country.GetRegions().end();
                     ++region)
                {
                    ok = writeHeading(region->GetName());
                    for (auto settlement = region->GetSettlements().begin();
                         ok && settlement != region->GetSettlements().end(); ++settlement)
                    {
                        bindColdSeasonValues(*tables[0].insert, settlement->GetName(), settlement->GetColdSeason(),
                                             true);
                        bindWarmSeasonValues(*tables[1].insert, settlement->GetName(), settlement->GetWarmSeason(),
                                             true);
                        bindMonthlyValues(*tables[2].insert, settlement->GetName(), settlement->GetTemperature(),
                                          true);
                        bindMonthlyValues(*tables[3].insert, settlement->GetName(),
                                          settlement->GetVapourPressure(), true);
                        ok = execAll();
                    }
                }
                if (!ok)
                    break;
            }
        }

        // The statements are done before the transaction ends.
        for (CTableWrite& table : tables)
        {
            if (table.insert)
                table.insert->finish();
            table.insert.reset();
        }
    }

    if (failure.isEmpty() && inTransaction)
    {
        if (db.commit())
            inTransaction = false;
        else
            failure = db.lastError().text();
    }

    if (!failure.isEmpty())
    {
        if (inTransaction)
            db.rollback();
        QMessageBox::critical(this, m_messages.GetTitle(), m_messages.GetText(MsgSaveFailed, failure),
                              QMessageBox::Ok);
        return false;
    }

    QMessageBox::information(this, m_messages.GetTitle(), m_messages.GetText(MsgSaveDone), QMessageBox::Ok);
    m_bModified = false;
    return true;
}

} // namespace QuorelClimateDatabase
