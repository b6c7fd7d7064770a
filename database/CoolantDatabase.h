#pragma once

#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"
#include "StoredRows.h"
#include "RecordState.h"

#include <QString>
#include <QVariant>

#include <set>
#include <vector>

namespace QuorelCoolantDatabase
{

class CLoopsDialog;
class CLoopData;
class CCollectorData;

// Properties of a coolant at one whole-degree temperature.
struct QUOREL_DATABASE_EXPORT CCoolantRow
{
    int T = 0;         // temperature, °C
    double C = 0.0;    // specific heat capacity, J/(kg K)
    double RO = 0.0;   // density, kg/m3
    double VZK = 0.0;  // kinematic viscosity, 10^-6 m2/s

    CCoolantRow() = default;
    CCoolantRow(int t, double c, double ro, double vzk) : T(t), C(c), RO(ro), VZK(vzk) {}

    int GetT() const { return T; }
    double GetC() const { return C; }
    double GetRO() const { return RO; }
    double GetVZK() const { return VZK; }

    // Rows are ordered and found by temperature alone.
    bool operator<(const CCoolantRow& other) const { return T < other.T; }
};

// A property row the coolant's table holds that cannot be computed with (a
// value that is no number or out of its range, or a temperature an earlier
// row already has), said at start: its cells as the table holds them, to be
// written back unchanged.
struct QUOREL_DATABASE_EXPORT CCoolantHeldRow
{
    int index = 0;  // its place among the coolant's rows in the table
    QVariant T;
    QVariant C;
    QVariant RO;
    QVariant VZK;
};

// One coolant with its property rows by temperature.
struct QUOREL_DATABASE_EXPORT CCoolantEntry
{
    int groupId = -1;            // type number of the coolant
    QString coolantName;         // the key
    std::set<CCoolantRow> rows;  // ascending temperature, one row per degree
    // The rows held back from rows (never computed with), kept with the
    // coolant so that a rename or a copy takes them along and the save
    // writes them back in their places.
    std::vector<CCoolantHeldRow> heldRows;

    CCoolantEntry() = default;
    explicit CCoolantEntry(const QString& name, int groupId = -1) : groupId(groupId), coolantName(name) {}

    int GetGroupId() const { return groupId; }
    const QString& GetName() const { return coolantName; }
    const std::set<CCoolantRow>& GetRows() const { return rows; }

    void ClearRows() { rows.clear(); }
    // Inserts a copy; nothing changes when a row of that temperature exists.
    void AddRow(const CCoolantRow& row) { rows.insert(row); }
    // Removes the row of the given row's temperature.
    void RemoveRow(const CCoolantRow& row) { rows.erase(row); }
    const CCoolantRow* FindRow(int T) const;

    // The temperature of the highest row; 1 when the coolant has no rows.
    int GetMaxTemperature() const;

    // Coolants are ordered by name.
    bool operator<(const CCoolantEntry& other) const { return coolantName < other.coolantName; }
};

// Coolants (type 14, "Теплоносители", table COOLANTS).
class QUOREL_DATABASE_EXPORT CCoolantDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CCoolantDatabase();
    ~CCoolantDatabase() override;

    CCoolantDatabase(const CCoolantDatabase&) = delete;
    CCoolantDatabase& operator=(const CCoolantDatabase&) = delete;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    std::set<CCoolantEntry>& GetCoolants() { return m_coolants; }
    const std::set<CCoolantEntry>& GetCoolants() const { return m_coolants; }

    // The coolant of that exact name, or null.
    const CCoolantEntry* FindCoolant(const QString& name) const;
    // Usable when the coolant has property rows to compute with; a coolant
    // without rows is unusable. A property row whose values do not fit
    // (temperature from -100 to 400 °C, heat capacity, density and viscosity
    // above 0) or whose temperature an earlier row has is reported at load
    // and held back (CCoolantEntry::heldRows): not computed with, written
    // back unchanged.
    QuorelDatabase::ERecordState GetCoolantState(const QString& name) const;
    // Whether the database file lacks the table.
    bool IsTableMissing() const { return m_tableMissing; }

    // The properties of the named coolant at temperature T (°C), interpolated
    // linearly between the nearest stored rows below and above. The row of
    // zeros when the name is empty or unknown, when the coolant has no rows
    // or when T lies outside its rows; the highest row itself at its own
    // temperature.
    CCoolantRow GetCoolantProperties(double T, const QString& name) const;

    // The heating-loop dialog that this object owns, built when it is first
    // asked for.
    CLoopsDialog* GetLoopsDialog() const;

    // The loop dialog and the loop calculation as the surface-heating
    // modules use them (pickers/LoopServices.cpp). The inputs: the page's collectors, the temperature
    // difference (K), the coolant's properties at the loop's mean
    // temperature, the loop, then the main-zone heat flux (W/m), the inner
    // pipe diameter (mm), the roughness (mm), the total pipe length (m), the
    // edge-zone heat flux (W/m), the edge-zone area (m2), the edge-zone pitch
    // (cm) and the main-zone area (m2).
    // Runs the dialog; true when the user accepted (then GetLoopResult).
    bool ShowLoopsDialog(const std::set<CCollectorData>& collectors, const double& tempDiff,
                         const CCoolantRow& coolantRow, const CLoopData& loop, const double& heatFluxMain,
                         const double& pipeDiamInside, const double& pipeUndulation,
                         const double& pipeLengthCommon, const double& heatFluxEdge, const double& squareEdge,
                         const double& pipeStepEdge, const double& squareMain);
    // Calculates a stored loop again on its own record, as the dialog's
    // set-up would (CLoopCalculation::Recalculate), without the dialog:
    // no value passes through a field, so nothing stored is rounded.
    CLoopData CalculateLoop(const std::set<CCollectorData>& collectors, const double& tempDiff,
                            const CCoolantRow& coolantRow, const CLoopData& loop, const double& heatFluxMain,
                            const double& pipeDiamInside, const double& pipeUndulation,
                            const double& pipeLengthCommon, const double& heatFluxEdge, const double& squareEdge,
                            const double& pipeStepEdge, const double& squareMain);
    // The dialog's loop; the default loop 0 when there is no dialog.
    CLoopData GetLoopResult() const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    mutable CLoopsDialog* m_pLoopsDialog = nullptr;
    std::set<CCoolantEntry> m_coolants;
    bool m_tableMissing = false;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelCoolantDatabase
