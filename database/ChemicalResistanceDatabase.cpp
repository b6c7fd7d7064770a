#include "ChemicalResistanceDatabase.h"

#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"
#include "ReferenceRanges.h"

#include <QApplication>

#include "editors/ChemicalResistanceRedactorDialog.h"

namespace QuorelChemicalResistanceDatabase
{

namespace
{

const char* const kFields[CChemicalResistanceEntry::FieldCount] = {
    "name", "concentration", "formula", "ABS",      "PP",    "PVC",               "CPVC",
    "PVDF", "PE",            "PEX",     "PA",       "PSU",   "PU",                "PTFE",
    "EPDM", "NBR",           "FPM",     "bronze",   "brass", "castIron",          "steel",
    "stainlessSteel316",     "stainlessSteel304",   "aluminum", "copper"};

QString CChemicalResistanceEntry::* const kMembers[CChemicalResistanceEntry::FieldCount] = {
    &CChemicalResistanceEntry::name,     &CChemicalResistanceEntry::concentration,
    &CChemicalResistanceEntry::formula,  &CChemicalResistanceEntry::ABS,
    &CChemicalResistanceEntry::PP,       &CChemicalResistanceEntry::PVC,
    &CChemicalResistanceEntry::CPVC,     &CChemicalResistanceEntry::PVDF,
    &CChemicalResistanceEntry::PE,       &CChemicalResistanceEntry::PEX,
    &CChemicalResistanceEntry::PA,       &CChemicalResistanceEntry::PSU,
    &CChemicalResistanceEntry::PU,       &CChemicalResistanceEntry::PTFE,
    &CChemicalResistanceEntry::EPDM,     &CChemicalResistanceEntry::NBR,
    &CChemicalResistanceEntry::FPM,      &CChemicalResistanceEntry::bronze,
    &CChemicalResistanceEntry::brass,    &CChemicalResistanceEntry::castIron,
    &CChemicalResistanceEntry::steel,    &CChemicalResistanceEntry::stainlessSteel316,
    &CChemicalResistanceEntry::stainlessSteel304, &CChemicalResistanceEntry::aluminum,
    &CChemicalResistanceEntry::copper};

const QString kEmpty;

} // namespace

const char* CChemicalResistanceEntry::FieldName(int index)
{
    return index >= 0 && index < FieldCount ? kFields[index] : "";
}

const QString& CChemicalResistanceEntry::Field(int index) const
{
    return index >= 0 && index < FieldCount ? this->*kMembers[index] : kEmpty;
}

void CChemicalResistanceEntry::SetField(int index, const QString& value)
{
    if (index >= 0 && index < FieldCount)
        this->*kMembers[index] = value;
}

bool CChemicalResistanceEntry::IsUsable() const
{
    if (!QuorelDatabase::NumberFits(concentration, QuorelDatabase::Ranges::Concentration))
        return false;
    for (int i = FirstMaterialField; i < FieldCount; ++i)
    {
        if (!QuorelDatabase::Ranges::IsResistanceMark(Field(i)))
            return false;
    }
    return true;
}

CChemicalResistanceDatabase::CChemicalResistanceDatabase()
{
    m_caption = QApplication::tr("Химическая стойкость");
    m_tableName = QStringLiteral("CHEMICAL_RESISTANCE");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CChemicalResistanceDatabase::~CChemicalResistanceDatabase() = default;

int CChemicalResistanceDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseChemicalResistance;
}

void CChemicalResistanceDatabase::ShowRedactor()
{
    std::vector<CChemicalResistanceEntry> records = GetTableRecords();
    if (!QuorelDatabase::RunRedactor<CChemicalResistanceRedactorDialog>(records, m_caption))
        return;
    SetTableRecords(std::move(records));
    SaveTable();
}

std::vector<CChemicalResistanceEntry> CChemicalResistanceDatabase::GetTableRecords() const
{
    std::vector<CChemicalResistanceEntry> records = m_records;
    QuorelDatabase::PutBack(records, m_heldBack);
    return records;
}

void CChemicalResistanceDatabase::SetTableRecords(std::vector<CChemicalResistanceEntry> records)
{
    m_heldBack.clear();
    QuorelDatabase::HoldBack(records, m_heldBack,
                             [](const CChemicalResistanceEntry& record) { return record.IsUsable(); });
    m_records = std::move(records);
}

void CChemicalResistanceDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    int columns[CChemicalResistanceEntry::FieldCount];
    for (int i = 0; i < CChemicalResistanceEntry::FieldCount; ++i)
        columns[i] = reader.RequiredColumn(kFields[i]);
    std::vector<CChemicalResistanceEntry> records;
    while (reader.Next())
    {
        CChemicalResistanceEntry entry(reader.Text(columns[0]));
        for (int i = 1; i < CChemicalResistanceEntry::FieldCount; ++i)
            entry.SetField(i, reader.Text(columns[i]));
        // A concentration that is no number or out of range is said; the
        // substance is then held back.
        reader.CheckedText(columns[1], QuorelDatabase::Ranges::Concentration, entry.name);
        // So is a material mark other than "+", "-" or none.
        for (int i = CChemicalResistanceEntry::FirstMaterialField; i < CChemicalResistanceEntry::FieldCount; ++i)
        {
            if (columns[i] >= 0 && !QuorelDatabase::Ranges::IsResistanceMark(entry.Field(i)))
                QuorelDatabase::reportValueProblem(
                    m_tableName, reader.Row(), entry.name, QLatin1String(kFields[i]), entry.Field(i),
                    QApplication::tr("допустимы только \"+\", \"-\" или пустое значение"));
        }
        records.push_back(entry);
    }
    SetTableRecords(std::move(records));
}

bool CChemicalResistanceDatabase::SaveTable()
{
    QuorelDatabase::CTableSave save(
        m_tableName,
        QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY AUTOINCREMENT, name varchar, concentration "
                       "integer, formula integer, ABS varchar, PP varchar, PVC varchar, CPVC varchar, PVDF "
                       "varchar, PE varchar, PEX varchar, PA varchar, PSU varchar, PU varchar, PTFE varchar, EPDM "
                       "varchar, NBR varchar, FPM varchar, bronze varchar, brass varchar, castIron varchar, steel "
                       "varchar, stainlessSteel316 varchar, stainlessSteel304 varchar, copper varchar, aluminum "
                       "varchar)"), &m_storedRows);
    const QString insert = QStringLiteral(
        "insert INTO %1 (name, concentration, formula, ABS, PP, PVC, CPVC, PVDF, PE, PEX, PA, PSU, PU, PTFE, EPDM, "
        "NBR, FPM, bronze, brass, castIron, steel, stainlessSteel316, stainlessSteel304, aluminum, copper) "
        "VALUES(:name, :concentration, :formula, :ABS, :PP, :PVC, :CPVC, :PVDF, :PE, :PEX, :PA, :PSU, :PU, :PTFE, "
        ":EPDM, :NBR, :FPM, :bronze, :brass, :castIron, :steel, :stainlessSteel316, :stainlessSteel304, "
        ":aluminum, :copper)");
    for (const CChemicalResistanceEntry& r : GetTableRecords())
    {
        if (!save.Insert(insert, {{"name", r.name},
                                  {"concentration", r.concentration},
                                  {"formula", r.formula},
                                  {"ABS", r.ABS},
                                  {"PP", r.PP},
                                  {"PVC", r.PVC},
                                  {"CPVC", r.CPVC},
                                  {"PVDF", r.PVDF},
                                  {"PE", r.PE},
                                  {"PEX", r.PEX},
                                  {"PA", r.PA},
                                  {"PSU", r.PSU},
                                  {"PU", r.PU},
                                  {"PTFE", r.PTFE},
                                  {"EPDM", r.EPDM},
                                  {"NBR", r.NBR},
                                  {"FPM", r.FPM},
                                  {"bronze", r.bronze},
                                  {"brass", r.brass},
                                  {"castIron", r.castIron},
                                  {"steel", r.steel},
                                  {"stainlessSteel316", r.stainlessSteel316},
                                  {"stainlessSteel304", r.stainlessSteel304},
                                  {"aluminum", r.aluminum},
                                  {"copper", r.copper}}))
            break;
    }
    return save.Finish();
}

} // namespace QuorelChemicalResistanceDatabase
