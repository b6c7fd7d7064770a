// Writing the climate tree back into the four climate tables of the edition.
//
// The save writes only what differs from the file: the rows the file holds
// are read first and the rows the tree needs are laid against them. A value
// whose stored cell still reads as the value in memory keeps the cell as it
// is (its text, "-5.0" stays "-5.0"; an empty cell stays NULL or empty), so
// a save after one edited value changes one cell. A row that only changed
// its values is updated in place; where the sequence of rows differs (a
// country, region or settlement added, renamed or removed), the rows from the
// first difference on are written again in tree order, which is the order
// the loader joins the four tables by.

#include "ClimateDatabaseViewer.h"

#include "ClimateDatabase.h"
#include "ClimateValueColumns.h"
#include "DatabaseSql.h"
#include "ShortValue.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <vector>

namespace QuorelClimateDatabase
{

namespace
{

// The cells of one row after Name, in the order of the block's values.
using CCells = std::vector<QVariant>;

QVariant NullCell()
{
    return QVariant(QVariant::String);
}

// The value columns of table 1, 2, 3 or 5: its fields' keys, in order.
QStringList ColumnNames(int table)
{
    QStringList names;
    for (const QuorelModuleSkeleton::CFieldSpec& field : ClimateFieldTable(table).Fields())
        names << field.Key();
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

bool TableExists(const QSqlDatabase& db, const QString& table)
{
    return db.tables(QSql::Tables).contains(table, Qt::CaseInsensitive);
}

// Whether a stored cell of table 1, 2, 3 or 5 reads back as the value in
// memory.
bool CellHoldsValue(const QVariant& cell, const CClimateValueRef& value, int table)
{
    switch (value.kind)
    {
    case EClimateValueKind::Real:
        return SameClimateValue(CClimateDatabase::StoredValue(table, value.column, cell),
                                *static_cast<const double*>(value.target));
    case EClimateValueKind::Days:
        return ClimateDurationOf(CClimateDatabase::StoredValue(table, value.column, cell))
            == *static_cast<const unsigned int*>(value.target);
    case EClimateValueKind::Compass:
        return WindDirectionCode(cell.isNull() ? QString() : cell.toString()) == *static_cast<const int*>(value.target);
    }
    return false;
}

// The cell a value is written with when the file does not hold it: its text,
// or NULL for a missing value (and for no wind direction).
QVariant NewCell(const CClimateValueRef& value)
{
    const QString text = FormatClimateValue(value);
    return text.isEmpty() ? NullCell() : QVariant(text);
}

bool SameCell(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a.userType() == b.userType() && a == b;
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

struct CStoredRow
{
    qint64 rowid = 0;
    QString name;
    CCells cells;
};

struct CWantedRow
{
    QString name;
    CCells cells;
};

// One climate table during a save.
struct CTableWrite
{
    QString table;
    int number = 0;          // 1 cold season, 2 warm season, 3 temperature, 5 vapour pressure
    QStringList columns;     // value columns, in the block's order
    int windColumn = -1;     // position of the wind direction among them
    bool exists = false;
    std::vector<CStoredRow> stored;
    // The stored rows by what the loader files them as: "C" country,
    // "C\x1FR" region heading (first row of each), "C\x1FR\x1FS" settlement
    // (the last row wins, as in the loader).
    QHash<QString, int> headings;
    QHash<QString, int> settlements;
    std::vector<CWantedRow> wanted;
};

const QChar kKeySeparator(0x1F);

QString Key(const QString& country)
{
    return country;
}

QString Key(const QString& country, const QString& region)
{
    return country + kKeySeparator + region;
}

QString Key(const QString& country, const QString& region, const QString& settlement)
{
    return country + kKeySeparator + region + kKeySeparator + settlement;
}

// What the loader keeps between rows: the country and the region last
// opened; it runs on through the four tables of the edition.
struct CFilingState
{
    QString country;
    QString region;
};

// Files the stored rows of a table as the loader does: a row with a name
// and no value (the wind direction left out) is a heading, a country when
// the name equals its upper-case form, else a region; any other row is a
// settlement of the region last opened.
void FileStoredRows(CTableWrite& table, CFilingState& state)
{
    for (int i = 0; i < int(table.stored.size()); ++i)
    {
        const CStoredRow& row = table.stored[std::size_t(i)];
        bool dataEmpty = true;
        for (int c = 0; c < int(row.cells.size()) && dataEmpty; ++c)
            dataEmpty = c == table.windColumn || QuorelDatabase::IsEmptyCell(row.cells[std::size_t(c)]);
        if (!row.name.isEmpty() && dataEmpty)
        {
            if (row.name == row.name.toUpper())
            {
                state.country = row.name;
                state.region.clear();
                if (!table.headings.contains(Key(state.country)))
                    table.headings.insert(Key(state.country), i);
            }
            else
            {
                state.region = row.name;
                if (!table.headings.contains(Key(state.country, state.region)))
                    table.headings.insert(Key(state.country, state.region), i);
            }
            continue;
        }
        if (state.region.isEmpty())
            state.region = QApplication::tr("Неизвестный регион");
        table.settlements.insert(Key(state.country, state.region, row.name), i);
    }
}

// Reads the rows a table holds, in file order.
bool ReadStoredRows(QSqlDatabase& db, CTableWrite& table, QString& failure)
{
    table.exists = TableExists(db, table.table);
    if (!table.exists)
        return true;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString text = QStringLiteral("SELECT rowid, Name, %1 FROM %2 ORDER BY rowid")
                             .arg(table.columns.join(QStringLiteral(", ")), table.table);
    if (!query.exec(text))
    {
        QuorelDatabase::logFailedQuery(query);
        failure = query.lastError().text();
        return false;
    }
    while (query.next())
    {
        CStoredRow row;
        row.rowid = query.value(0).toLongLong();
        row.name = query.value(1).toString();
        for (int c = 0; c < table.columns.size(); ++c)
            row.cells.push_back(query.value(c + 2));
        table.stored.push_back(std::move(row));
    }
    if (query.lastError().isValid())
    {
        failure = query.lastError().text();
        return false;
    }
    return true;
}

void WantHeading(CTableWrite& table, const QString& name, const QString& key)
{
    CWantedRow row;
    row.name = name;
    const auto stored = table.headings.constFind(key);
    if (stored != table.headings.constEnd())
        row.cells = table.stored[std::size_t(stored.value())].cells;
    else
        row.cells.assign(std::size_t(table.columns.size()), NullCell());
    table.wanted.push_back(std::move(row));
}

// The settlement's row as the save wants it. Every cell is checked to read
// back as the value shown (a cell kept as the file holds it, or the text
// the value is shown with); a cell that would not names the value in
// failure, and the save writes nothing.
template <class Block>
void WantSettlement(CTableWrite& table, const QString& name, const QString& key, const Block& block,
                    QString& failure)
{
    if (!HoldsValues(block))
        return;
    Block copy = block;
    const std::vector<CClimateValueRef> values = ClimateValueColumns(copy);
    const auto found = table.settlements.constFind(key);
    const CCells* stored = found != table.settlements.constEnd() ? &table.stored[std::size_t(found.value())].cells
                                                                 : nullptr;
    CWantedRow row;
    row.name = name;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (stored && i < stored->size() && CellHoldsValue((*stored)[i], values[i], table.number))
            row.cells.push_back((*stored)[i]);
        else
            row.cells.push_back(NewCell(values[i]));
        if (!CellHoldsValue(row.cells.back(), values[i], table.number) && failure.isEmpty())
        {
            const QVariant& cell = row.cells.back();
            failure = CClimateViewerMessage().GetText(MsgWrittenNotShown)
                          .arg(QuorelDatabase::ShortValue(name), QLatin1String(values[i].column), table.table,
                               cell.isNull() ? QString() : QuorelDatabase::ShortValue(cell.toString()),
                               FormatClimateValue(values[i]));
        }
    }
    table.wanted.push_back(std::move(row));
}

bool Exec(QSqlQuery& query, QString& failure)
{
    if (query.exec())
        return true;
    QuorelDatabase::logFailedQuery(query);
    failure = query.lastError().text();
    return false;
}

// Updates the cells of a stored row that differ from the wanted ones.
bool UpdateRow(QSqlDatabase& db, const CTableWrite& table, const CStoredRow& stored, const CWantedRow& wanted,
               QString& failure)
{
    QStringList assignments;
    std::vector<QVariant> values;
    for (std::size_t c = 0; c < wanted.cells.size(); ++c)
    {
        if (SameCell(stored.cells[c], wanted.cells[c]))
            continue;
        assignments << table.columns[int(c)] + QStringLiteral(" = ?");
        values.push_back(wanted.cells[c]);
    }
    if (assignments.isEmpty())
        return true;
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(table.table, assignments.join(QStringLiteral(", ")))))
    {
        QuorelDatabase::logFailedQuery(update);
        failure = update.lastError().text();
        return false;
    }
    for (const QVariant& value : values)
        update.addBindValue(value);
    update.addBindValue(stored.rowid);
    return Exec(update, failure);
}

// Brings one table from its stored rows to the wanted ones.
bool WriteTable(QSqlDatabase& db, const CTableWrite& table, QString& failure)
{
    std::size_t first = 0;
    if (!table.exists)
    {
        QSqlQuery create(db);
        if (!create.exec(CreateText(table.columns).arg(table.table)))
        {
            QuorelDatabase::logFailedQuery(create);
            failure = create.lastError().text();
            return false;
        }
    }
    else
    {
        // The rows that stand where the tree wants a row of the same name
        // keep their place; their changed cells are updated.
        while (first < table.stored.size() && first < table.wanted.size()
               && table.stored[first].name == table.wanted[first].name)
        {
            if (!UpdateRow(db, table, table.stored[first], table.wanted[first], failure))
                return false;
            ++first;
        }
        // The rows after the first difference give way to the tree's rows.
        if (first < table.stored.size())
        {
            QSqlQuery remove(db);
            if (!remove.prepare(QStringLiteral("delete FROM %1 WHERE rowid >= ?").arg(table.table)))
            {
                QuorelDatabase::logFailedQuery(remove);
                failure = remove.lastError().text();
                return false;
            }
            remove.addBindValue(table.stored[first].rowid);
            if (!Exec(remove, failure))
                return false;
        }
    }
    if (first >= table.wanted.size())
        return true;

    QStringList placeholders;
    for (int c = 0; c <= table.columns.size(); ++c)
        placeholders << QStringLiteral("?");
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("insert INTO %1 (Name, %2) VALUES(%3)")
                            .arg(table.table, table.columns.join(QStringLiteral(", ")),
                                 placeholders.join(QStringLiteral(", ")))))
    {
        QuorelDatabase::logFailedQuery(insert);
        failure = insert.lastError().text();
        return false;
    }
    for (std::size_t r = first; r < table.wanted.size(); ++r)
    {
        const CWantedRow& row = table.wanted[r];
        insert.addBindValue(row.name);
        for (const QVariant& cell : row.cells)
            insert.addBindValue(cell);
        if (!Exec(insert, failure))
            return false;
    }
    insert.finish();
    return true;
}

} // namespace

void CClimateDatabaseViewer::OnSaveChangesBtn()
{
    SaveTables();
}

bool CClimateDatabaseViewer::SaveTables()
{
    // What the page shows is what the record holds, or nothing is saved.
    if (!pageShowsRecord())
        return false;

    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    QString failure;
    bool inTransaction = false;

    // The tables cannot hold a settlement without a single value (its rows
    // would read back as headings): such a settlement is named instead.
    const CClimateSettlement* empty = FirstSettlementWithoutValues(m_pDatabase->GetCountries());
    if (empty)
        failure = m_messages.GetText(MsgSettlementWithoutValues, QuorelDatabase::ShortValue(empty->GetName()));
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
        CTableWrite tables[4];
        const QString names[4] = {m_coldTable, m_warmTable, m_temperatureTable, m_pressureTable};
        CFilingState state;
        for (int t = 0; t < 4 && failure.isEmpty(); ++t)
        {
            tables[t].table = names[t];
            tables[t].number = ClimatePageTable(t);
            tables[t].columns = ColumnNames(tables[t].number);
            if (t < 2)
                tables[t].windColumn = tables[t].columns.indexOf(t == 0 ? QStringLiteral("WindDirection")
                                                                        : QStringLiteral("Direction"));
            if (ReadStoredRows(db, tables[t], failure))
                FileStoredRows(tables[t], state);
        }

        // Every country row, then each of its regions followed by the rows
        // of its settlements, in the same order in all four tables; a block
        // without any value gets no row (the loader then finds the
        // settlement without it, as it was).
        if (failure.isEmpty())
        {
            for (const CClimateCountry& country : m_pDatabase->GetCountries())
            {
                const QString countryKey = Key(country.GetName());
                for (CTableWrite& table : tables)
                    WantHeading(table, country.GetName(), countryKey);
                for (const CClimateRegion& region : country.GetRegions())
                {
                    const QString regionKey = Key(country.GetName(), region.GetName());
                    for (CTableWrite& table : tables)
                        WantHeading(table, region.GetName(), regionKey);
                    for (const CClimateSettlement& settlement : region.GetSettlements())
                    {
                        const QString& name = settlement.GetName();
                        const QString key = Key(country.GetName(), region.GetName(), name);
                        WantSettlement(tables[0], name, key, settlement.GetColdSeason(), failure);
                        WantSettlement(tables[1], name, key, settlement.GetWarmSeason(), failure);
                        WantSettlement(tables[2], name, key, settlement.GetTemperature(), failure);
                        WantSettlement(tables[3], name, key, settlement.GetVapourPressure(), failure);
                    }
                }
            }
            for (const CTableWrite& table : tables)
            {
                if (!failure.isEmpty() || !WriteTable(db, table, failure))
                    break;
            }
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
    m_tracker.MarkShown();
    QMessageBox::information(this, m_messages.GetTitle(), m_messages.GetText(MsgSaveDone), QMessageBox::Ok);
    return true;
}

} // namespace QuorelClimateDatabase
