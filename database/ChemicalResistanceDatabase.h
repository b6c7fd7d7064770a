#pragma once

#include "IQuorelCommonDatabase.h"
#include "HeldBackRecords.h"
#include "QuorelExport.h"
#include "StoredRows.h"

#include <QString>

#include <vector>

namespace QuorelChemicalResistanceDatabase
{

// One substance and a mark ("+", "-" or empty) per material.
struct QUOREL_DATABASE_EXPORT CChemicalResistanceEntry
{
    QString name;
    QString concentration;
    QString formula;
    QString ABS;
    QString PP;
    QString PVC;
    QString CPVC;
    QString PVDF;
    QString PE;
    QString PEX;
    QString PA;
    QString PSU;
    QString PU;
    QString PTFE;
    QString EPDM;
    QString NBR;
    QString FPM;
    QString bronze;
    QString brass;
    QString castIron;
    QString steel;
    QString stainlessSteel316;
    QString stainlessSteel304;
    QString aluminum;
    QString copper;

    CChemicalResistanceEntry() = default;
    explicit CChemicalResistanceEntry(const QString& name) : name(name) {}

    // Number of fields and access by position (0 = name ... 24 = copper),
    // in the order above; the editor's columns follow it.
    static constexpr int FieldCount = 25;
    // The fields from this one on are the marks of the materials.
    static constexpr int FirstMaterialField = 3;
    static const char* FieldName(int index);
    const QString& Field(int index) const;
    void SetField(int index, const QString& value);

    const QString& GetName() const { return name; }
    void SetName(const QString& value) { name = value; }

    // Whether the concentration is empty or a number from 0 to 100 % and
    // every material mark is "+", "-" or empty.
    bool IsUsable() const;
};

// Chemical resistance of pipe materials (type 21, "Химическая стойкость",
// table CHEMICAL_RESISTANCE).
class QUOREL_DATABASE_EXPORT CChemicalResistanceDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CChemicalResistanceDatabase();
    ~CChemicalResistanceDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    // The usable substances.
    std::vector<CChemicalResistanceEntry>& GetRecords() { return m_records; }
    const std::vector<CChemicalResistanceEntry>& GetRecords() const { return m_records; }
    // Every substance the table holds, the unusable ones (said at start) in
    // their places: what the editor shows and the save writes.
    std::vector<CChemicalResistanceEntry> GetTableRecords() const;
    // Takes the substances as the table is to hold them; unusable ones are
    // held back from GetRecords().
    void SetTableRecords(std::vector<CChemicalResistanceEntry> records);

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CChemicalResistanceEntry> m_records;
    QuorelDatabase::CHeldBackList<CChemicalResistanceEntry> m_heldBack;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelChemicalResistanceDatabase
