#pragma once

#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"
#include "StoredRows.h"
#include "RecordState.h"

#include <QString>

#include <vector>

namespace QuorelDeviceDINDatabase
{

// One water-drawing device after DIN 1988; the texts as entered.
struct QUOREL_DATABASE_EXPORT CDeviceDINEntry
{
    QString Type;             // device type, the key
    QString ExpenditureCold;  // cold-water flow
    QString ExpenditureHot;   // hot-water flow
    QString Pressure;         // pressure

    CDeviceDINEntry() = default;
    explicit CDeviceDINEntry(const QString& type) : Type(type) {}
    CDeviceDINEntry(const QString& type, const QString& expenditureCold, const QString& expenditureHot,
                    const QString& pressure);

    // Whether the device draws water: a cold or a hot flow is given (an
    // empty flow is one the device does not have).
    bool HasFlow() const;
    // Whether it has a flow and every value is empty or a number within its
    // range (flows from 0 to 100 l/s, pressure from 0 to 100): only such a
    // device is computed with.
    bool IsUsable() const;

    // Devices are equal when their types are equal.
    bool operator==(const CDeviceDINEntry& other) const { return Type == other.Type; }
    bool operator!=(const CDeviceDINEntry& other) const { return !(*this == other); }
};

// Water-drawing devices after DIN (type 17, "Приборы по DIN", table DEVICES_DIN).
class QUOREL_DATABASE_EXPORT CDeviceDINDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CDeviceDINDatabase();
    ~CDeviceDINDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    std::vector<CDeviceDINEntry>& GetDevices() { return m_devices; }
    const std::vector<CDeviceDINEntry>& GetDevices() const { return m_devices; }

    // The first device of that type when its values are usable, else the
    // end of the list (GetDeviceState tells why).
    std::vector<CDeviceDINEntry>::iterator FindDevice(const QString& type);
    std::vector<CDeviceDINEntry>::const_iterator FindDevice(const QString& type) const;
    QuorelDatabase::ERecordState GetDeviceState(const QString& type) const;
    // Whether the database file lacks the table.
    bool IsTableMissing() const { return m_tableMissing; }

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CDeviceDINEntry> m_devices;
    bool m_tableMissing = false;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelDeviceDINDatabase
