#pragma once

#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"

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
    static const char* FieldName(int index);
    const QString& Field(int index) const;
    void SetField(int index, const QString& value);

    const QString& GetName() const { return name; }
    void SetName(const QString& value) { name = value; }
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

    std::vector<CChemicalResistanceEntry>& GetRecords() { return m_records; }
    const std::vector<CChemicalResistanceEntry>& GetRecords() const { return m_records; }

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CChemicalResistanceEntry> m_records;
};

} // namespace QuorelChemicalResistanceDatabase
