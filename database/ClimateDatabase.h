#pragma once

#include "ClimateRecords.h"
#include "DatabaseSql.h"
#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

namespace QuorelClimateDatabase
{

class CClimateDatabaseViewer;

// The climate of settlements in one edition: countries, their regions and
// their settlements with four blocks of values each. Edition 0 reads TABLE1,
// TABLE2, TABLE3 and TABLE5; edition 1 the CLIMATE_TABLE*_2013 tables. The
// class has no save of its own: its viewer edits the records in place and
// writes the tables itself.
class QUOREL_DATABASE_EXPORT CClimateDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    explicit CClimateDatabase(int edition);
    ~CClimateDatabase() override;

    CClimateDatabase(const CClimateDatabase&) = delete;
    CClimateDatabase& operator=(const CClimateDatabase&) = delete;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    // Opens the viewer of this edition modally; an empty edition first gets
    // the country "РОССИЙСКАЯ ФЕДЕРАЦИЯ".
    void ShowRedactor() override;

    std::vector<CClimateCountry>& GetCountries() { return m_countries; }
    const std::vector<CClimateCountry>& GetCountries() const { return m_countries; }

    CClimateCountry* FindCountry(const QString& name);
    const CClimateCountry* FindCountry(const QString& name) const;
    void AddCountry(const CClimateCountry& country);
    void RemoveCountry(const QString& name);

    const QString& GetColdSeasonTable() const { return m_coldSeasonTable; }
    const QString& GetWarmSeasonTable() const { return m_warmSeasonTable; }
    const QString& GetTemperatureTable() const { return m_temperatureTable; }
    const QString& GetVapourPressureTable() const { return m_vapourPressureTable; }

    // The viewer of this edition, built when it is first asked for.
    CClimateDatabaseViewer* GetViewer() const;

    // Fills the countries from the four tables of the edition (run once by
    // the constructor). Missing tables are silent; an empty cell or a
    // missing column is a missing value (MissingClimateValue,
    // MissingDuration), a text that is no number reads zero.
    void LoadTables();

    // The value a stored cell of table 1, 2, 3 or 5 reads as (the loader's
    // reading): an empty cell, a text that is no number and a number out of
    // the column's range are a missing value.
    static double StoredValue(int table, const char* column, const QVariant& cell);
    // Whether a value fits the range of its column of table 1, 2, 3 or 5
    // (what the loader reads; the viewer takes no other value either).
    static bool ValueFits(int table, const char* column, double value);
    // The range of a value column of table 1, 2, 3 or 5: the values the
    // loader reads and the viewer takes where they are typed.
    static const QuorelDatabase::CNumberRange& ColumnRange(int table, const char* column);

    // What one load remembers between rows: the country and the region that
    // the rows read last opened. It belongs to one load of one edition.
    struct CLoadState
    {
        QString country;
        QString region;
        // Position of each settlement filed so far in its region's list, by
        // name, for each region (by its country's and its own position): a
        // table of tens of thousands of settlements is filed without
        // searching the list for every row, and a row's name is hashed once
        // as it stands, never joined to others, however long it is.
        QHash<QPair<int, int>, QHash<QString, int>> settlements;
    };

    // Files one row of table 1, 2, 3 or 5 into the tree (see LoadTables).
    void FileRow(CLoadState& state, const QString& name, const QString& dataText, int table,
                 const CClimateColdSeason& cold, const CClimateWarmSeason& warm,
                 const CClimateMonthlyValues& temperature, const CClimateMonthlyValues& vapour);

private:
    QString m_coldSeasonTable;
    QString m_warmSeasonTable;
    QString m_temperatureTable;
    QString m_vapourPressureTable;
    QString m_caption;
    std::vector<CClimateCountry> m_countries;
    mutable CClimateDatabaseViewer* m_pViewer = nullptr;
    int m_edition = -1;
};

} // namespace QuorelClimateDatabase
