#pragma once

#include "IQuorelCommonDatabase.h"
#include "HeldBackRecords.h"
#include "QuorelExport.h"
#include "StoredRows.h"

#include <QString>

#include <vector>

namespace QuorelRadiatorValvesDatabase
{

// One valve or fitting of a heating device.
struct QUOREL_DATABASE_EXPORT CRadiatorValveEntry
{
    int id = 0;
    double koef = 0.0;  // flow coefficient (throughput)
    QString vendor;
    QString model;
    QString setupType;  // place of installation
    QString description;

    CRadiatorValveEntry() = default;
    explicit CRadiatorValveEntry(int id) : id(id) {}
    CRadiatorValveEntry(int id, double koef, const QString& description, const QString& model,
                        const QString& vendor, const QString& setupType);

    int GetId() const { return id; }
    void SetId(int value) { id = value; }
    double GetKoef() const { return koef; }
    void SetKoef(double value) { koef = value; }
    const QString& GetVendor() const { return vendor; }
    void SetVendor(const QString& value) { vendor = value; }
    const QString& GetModel() const { return model; }
    void SetModel(const QString& value) { model = value; }
    const QString& GetSetupType() const { return setupType; }
    void SetSetupType(const QString& value) { setupType = value; }
    const QString& GetDescription() const { return description; }
    void SetDescription(const QString& value) { description = value; }

    // Copies the coefficient and the four texts; keeps the id.
    void AssignValues(const CRadiatorValveEntry& other);

    // Whether the flow capacity lies within its range (above 0): only such
    // a valve is computed with.
    bool IsUsable() const;
};

// A numbered type of fitting with its valves.
struct QUOREL_DATABASE_EXPORT CRadiatorValveGroup
{
    int groupId = -1;
    QString groupName;  // the key
    std::vector<CRadiatorValveEntry> valves;
    // The type's valves held back as unusable (said at start): never
    // computed with, kept for the editor and the save.
    QuorelDatabase::CHeldBackList<CRadiatorValveEntry> heldBack;

    CRadiatorValveGroup() = default;
    CRadiatorValveGroup(const QString& name, int id) : groupId(id), groupName(name) {}

    int GetGroupId() const { return groupId; }
    void SetGroupId(int value) { groupId = value; }
    const QString& GetGroupName() const { return groupName; }
    void SetGroupName(const QString& value) { groupName = value; }
    std::vector<CRadiatorValveEntry>& GetValves() { return valves; }
    const std::vector<CRadiatorValveEntry>& GetValves() const { return valves; }

    void AddValve(const CRadiatorValveEntry& valve) { valves.push_back(valve); }
    // Erases the first valve of the given valve's id.
    void RemoveValve(const CRadiatorValveEntry& valve);
    void SetValves(const std::vector<CRadiatorValveEntry>& list) { valves = list; }

    // Groups are equal when their names are equal.
    bool operator==(const CRadiatorValveGroup& other) const { return groupName == other.groupName; }
    bool operator!=(const CRadiatorValveGroup& other) const { return !(*this == other); }
};

// Radiator valves (type 19, "Радиаторная арматура", table RADIATOR_VALVES).
class QUOREL_DATABASE_EXPORT CRadiatorValvesDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CRadiatorValvesDatabase();
    ~CRadiatorValvesDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    // The groups with their usable valves: what the modules compute with.
    std::vector<CRadiatorValveGroup>& GetGroups() { return m_groups; }
    const std::vector<CRadiatorValveGroup>& GetGroups() const { return m_groups; }
    // The groups with every valve the table holds, the unusable ones (said at
    // start) in their places: what the editor shows and the save writes.
    std::vector<CRadiatorValveGroup> GetTableGroups() const;
    // Takes the groups as the table is to hold them; unusable valves are held
    // back from GetGroups().
    void SetTableGroups(std::vector<CRadiatorValveGroup> groups);

    CRadiatorValveGroup* FindGroup(const QString& groupName);
    const CRadiatorValveGroup* FindGroup(const QString& groupName) const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CRadiatorValveGroup> m_groups;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelRadiatorValvesDatabase
