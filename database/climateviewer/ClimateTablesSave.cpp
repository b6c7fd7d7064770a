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

// Whether a block holds a value that makes its row a settlement row when the
// tables are read again: a number in any value column (a wind direction
// alone does not count, the loader leaves it out).
template <class Block>
bool HoldsValues(const Block& block)
{
    Block copy = block;
    for (const CClimateValueRef& value : ClimateValueColumns(copy))
    {
        if (value.kind == EClimateValueKind::Real && ClimateValueKnown(*static_cast<const double*>(value.target)))
            return true;
        if (value.kind == EClimateValueKind::Days
            && ClimateValueKnown(*static_cast<const unsigned int*>(value.target)))
            return true;
    }
    return false;
}

const CClimateSettlement* FirstSettlementWithoutValues(const std::vector<CClimateCountry>& countries)
{
    for (const CClimateCountry& country : countries)
    {
        for (const CClimateRegion& region : country.GetRegions())
        {
            for (const CClimateSettlement& settlement : region.GetSettlements())
            {
                if (!HoldsValues(settlement.GetColdSeason()) && !HoldsValues(settlement.GetWarmSeason())
                    && !HoldsValues(settlement.GetTemperature()) && !HoldsValues(settlement.GetVapourPressure()))
                    return &settlement;
            }
        }
    }
    return nullptr;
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

    // The tables cannot hold a settlement without a single value (its rows
    // would read back as headings): such a settlement is named instead.
    const CClimateSettlement* empty = FirstSettlementWithoutValues(m_pDatabase->GetCountries());
    if (empty)
        failure = m_messages.GetText(MsgSettlementWithoutValues, empty->GetName());
    else if (!db.isValid() || !db.isOpen())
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
        auto exec = [&](CTableWrite& table) {
            if (table.insert->exec())
                return true;
            QuorelDatabase::logFailedQuery(*table.insert);
            failure = table.insert->lastError().text();
            return false;
        };
        auto execAll = [&]() {
            for (CTableWrite& table : tables)
            {
                if (!exec(table))
                    return false;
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
                        // A block without any value gets no row (the table
                        // lacks the settlement, as the loader expects): a
                        // row of empty cells would read back as a heading.
                        const QString& name = settlement->GetName();
                        if (ok && HoldsValues(settlement->GetColdSeason()))
                        {
                            bindColdSeasonValues(*tables[0].insert, name, settlement->GetColdSeason(), true);
                            ok = exec(tables[0]);
                        }
                        if (ok && HoldsValues(settlement->GetWarmSeason()))
                        {
                            bindWarmSeasonValues(*tables[1].insert, name, settlement->GetWarmSeason(), true);
                            ok = exec(tables[1]);
                        }
                        if (ok && HoldsValues(settlement->GetTemperature()))
                        {
                            bindMonthlyValues(*tables[2].insert, name, settlement->GetTemperature(), true);
                            ok = exec(tables[2]);
                        }
                        if (ok && HoldsValues(settlement->GetVapourPressure()))
                        {
                            bindMonthlyValues(*tables[3].insert, name, settlement->GetVapourPressure(), true);
                            ok = exec(tables[3]);
                        }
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

    m_heldCountries = m_pDatabase->GetCountries();
    m_bModified = false;
    QMessageBox::information(this, m_messages.GetTitle(), m_messages.GetText(MsgSaveDone), QMessageBox::Ok);
    return true;
}

} // namespace QuorelClimateDatabase
