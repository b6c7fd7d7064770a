#pragma once

#include "IQuorelCommonDatabase.h"
#include "HeldBackRecords.h"
#include "QuorelExport.h"
#include "StoredRows.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace QuorelHeatingDevicesDatabase
{

// One heating device (radiator or convector) of a device type.
struct QUOREL_DATABASE_EXPORT CHeatingDeviceEntry
{
    int id = 0;
    int height = 0;               // mm
    int depth = 0;                // mm
    int width = 0;                // mm
    int wheelbase = 0;            // distance between the connection axes, mm
    double exponentUsual = 0.0;   // exponent of the ordinary section
    double exponentLast = 0.0;    // exponent of the closing section
    double heatFlowUsual = 0.0;   // nominal heat flow of an ordinary section at 70 °C, W
    double heatFlowLast = 0.0;    // nominal heat flow of the closing section, W
    QString vendor;
    QString model;
    QString brand;
    QByteArray image;             // sketch, PNG bytes; empty when none

    CHeatingDeviceEntry() = default;
    explicit CHeatingDeviceEntry(const int& id) : id(id) {}
    // All values in the column order of the table.
    CHeatingDeviceEntry(int id, int height, int depth, int width, double exponentUsual, double exponentLast,
                        int wheelbase, double heatFlowUsual, double heatFlowLast, const QString& vendor,
                        const QString& model, const QString& brand, const QByteArray& image);

    // Copies every field but the id.
    void AssignValues(const CHeatingDeviceEntry& other);

    // Whether every value lies within its quantity's range (heat flow of a
    // section above 0, of the closing section from 0, exponents above 0,
    // height, depth and width above 0, axis distance from 0): only such a
    // device is computed with.
    bool IsUsable() const;
};

// A device type with its devices.
struct QUOREL_DATABASE_EXPORT CHeatingDeviceGroup
{
    int groupId = -1;
    QString groupName;  // the key
    std::vector<CHeatingDeviceEntry> devices;
    // The type's devices held back as unusable (said at start): never
    // computed with, kept for the editor and the save.
    QuorelDatabase::CHeldBackList<CHeatingDeviceEntry> heldBack;

    CHeatingDeviceGroup() = default;
    CHeatingDeviceGroup(const QString& name, int id) : groupId(id), groupName(name) {}

    // Erases the first device of the given device's id.
    void RemoveDevice(const CHeatingDeviceEntry& device);

    // Groups are equal when their names are equal.
    bool operator==(const CHeatingDeviceGroup& other) const { return groupName == other.groupName; }
    bool operator!=(const CHeatingDeviceGroup& other) const { return !(*this == other); }
};

// Heating devices (type 18, "Отопительные приборы", table HEATING_DEVICES).
class QUOREL_DATABASE_EXPORT CHeatingDevicesDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CHeatingDevicesDatabase();
    ~CHeatingDevicesDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    // The device types with their usable devices: what the modules compute
    // with.
    std::vector<CHeatingDeviceGroup>& GetGroups() { return m_groups; }
    const std::vector<CHeatingDeviceGroup>& GetGroups() const { return m_groups; }
    // The device types with every device the table holds, the unusable ones
    // (said at start) in their places: what the editor shows and the save
    // writes.
    std::vector<CHeatingDeviceGroup> GetTableGroups() const;
    // Takes the device types as the table is to hold them; unusable devices
    // are held back from GetGroups().
    void SetTableGroups(std::vector<CHeatingDeviceGroup> groups);

    CHeatingDeviceGroup* FindGroup(const QString& name);
    const CHeatingDeviceGroup* FindGroup(const QString& name) const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CHeatingDeviceGroup> m_groups;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelHeatingDevicesDatabase
