#pragma once

#include <QString>

#include <set>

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

    bool operator<(const DeviceRow& other) const { return name < other.name; }
};

using PurposeSet = std::set<BuildingPurpose>;
using DeviceSet = std::set<DeviceRow>;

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
    DeviceSet devices;

    bool operator==(const CDinValues& other) const;
};

} // namespace QuorelWaterExpenceDin
