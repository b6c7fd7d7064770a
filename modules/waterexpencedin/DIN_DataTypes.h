#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>
#include <set>
#include <vector>

namespace QuorelWaterExpenceDin
{

// One building purpose with its daily water norms per unit (l/day).
struct BuildingPurpose
{
    int id = 0;
    QString name;
    QString unit;
    int dailyNormMin = 0;
    int dailyNormMax = 0;

    BuildingPurpose() = default;
    BuildingPurpose(int purposeId, const QString& purposeName, const QString& purposeUnit, int normMin, int normMax)
        : id(purposeId), name(purposeName), unit(purposeUnit), dailyNormMin(normMin), dailyNormMax(normMax)
    {
    }
    // The key of a lookup by name.
    explicit BuildingPurpose(const QString& purposeName) : name(purposeName) {}

    bool operator<(const BuildingPurpose& other) const { return name < other.name; }
};

// One line of installed devices: the row's totals (flow of one device times
// the count), l/s.
struct DeviceRow
{
    QString name;
    int count = 0;
    double coldFlow = 0.0;
    double hotFlow = 0.0;

    DeviceRow() = default;
    DeviceRow(const QString& deviceName, int deviceCount, double cold, double hot)
        : name(deviceName), count(deviceCount), coldFlow(cold), hotFlow(hot)
    {
    }
    // A pair of sums (the totals of all rows).
    DeviceRow(double cold, double hot) : coldFlow(cold), hotFlow(hot) {}

};

using PurposeSet = std::set<BuildingPurpose>;

// The device rows in the order the user listed them, at most one row per
// device name; a row is found by its name at once.
class DeviceList
{
public:
    using const_iterator = std::vector<DeviceRow>::const_iterator;

    DeviceList() = default;
    DeviceList(std::initializer_list<DeviceRow> rows);

    // Appends the row unless a row of that name is present, which then stays
    // as it is; true when appended.
    bool insert(const DeviceRow& row);
    // The row of that name, or end().
    const_iterator find(const QString& name) const;
    // Replaces the row of the same name where it stands, or appends it.
    void replace(const DeviceRow& row);

    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    void clear();
    void reserve(std::size_t size);

private:
    std::vector<DeviceRow> m_rows;
    QHash<QString, std::size_t> m_index; // row of each name
};

// The purpose of a new project.
QString DefaultPurposeName();

// The fifteen building purposes, ordered by name.
const PurposeSet& BuildingPurposes();

// The purpose of that exact name; nullptr when there is none.
const BuildingPurpose* FindPurpose(const QString& name);

// The page's stored values: input and the eight results.
struct CDinValues
{
    int consumerNumber = 0;
    double expColdWaterMin = 0.0;
    double expHotWaterMin = 0.0;
    double expColdWaterMax = 0.0;
    double expHotWaterMax = 0.0;
    double expenditureCalcHot = 0.0;
    double expenditureCalcCold = 0.0;
    double sumCold = 0.0; // recomputed, not stored in the project
    double sumHot = 0.0;  // recomputed, not stored in the project
    QString buildingType = DefaultPurposeName();
    DeviceList devices;

    bool operator==(const CDinValues& other) const;
};

} // namespace QuorelWaterExpenceDin
