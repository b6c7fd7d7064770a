#pragma once

#include "XmlValue.h"

#include <QString>
#include <QVector>

#include <array>

namespace QuorelPipeThroughput
{

// One range per quantity, shared by the page's field and the reader of the
// project element: the allowed velocity of water (m/s) and the design
// temperature difference of a heating system (degC).
constexpr QuorelAuxiliary::CValueRange VelocityRange{0.5, 5.0};
constexpr QuorelAuxiliary::CValueRange DeltaRange{0.0, 100.0};

// One preset system type with its allowed flow velocity (m/s).
struct SystemTypeInfo
{
    int id = 0;
    double velocity = 0.0;
    QString name;

    // The two water-supply types (cold and hot water) carry no heat.
    bool IsWaterSupply() const { return id == 1 || id == 2; }
};

// One size of a pipe type: designation, inner diameter (mm) and the results
// of the last calculation: flow (l/s), power (kW), pressure loss (Pa/m).
struct PipeSize
{
    QString designation;
    double innerDiameter = 0.0;
    double flow = 0.0;
    double power = 0.0;
    double pressureLoss = 0.0;

    PipeSize() = default;
    PipeSize(const QString& size, double diameter) : designation(size), innerDiameter(diameter) {}
};

// A number of a size's table line: a value of the catalogue (the inner
// diameter, shown with the digits it has) or a result of the calculation
// (shown as results are: at most three decimals, four significant digits
// below 1).
struct SizeNumber
{
    double value = 0.0;
    bool calculated = false;

    // The text the page's table and the report show alike.
    QString Text() const;
    // The decimals of that text (the report's number cells).
    int Decimals() const;
};

// The numbers of a size's line after its designation: inner diameter,
// flow, power and pressure loss.
std::array<SizeNumber, 4> SizeNumbers(const PipeSize& size);

// One pipe type with its equivalent roughness (mm) and sizes in table order.
struct PipeTypeInfo
{
    int id = 0;
    double roughness = 0.0;
    QString name;
    QVector<PipeSize> sizes;
};

// The page's state, the only thing the module keeps in a project: the
// allowed velocity (m/s) and design temperature difference (degC) the table
// is calculated with, whether the velocity comes from a preset system type,
// and the names of the chosen pipe type and system type.
struct PipeThroughputSettings
{
    double Velocity = 0.0;
    double Delta = 0.0;
    bool AutoSystemType = true;
    QString PipeType;
    QString SystemType;

    // Equal in Velocity, Delta, PipeType and SystemType (doubles exactly,
    // texts case-sensitively); AutoSystemType takes no part.
    bool operator==(const PipeThroughputSettings& other) const
    {
        return Velocity == other.Velocity && Delta == other.Delta && PipeType == other.PipeType
            && SystemType == other.SystemType;
    }
    bool operator!=(const PipeThroughputSettings& other) const { return !(*this == other); }
    // Equal in all five fields, as they are stored.
    bool SameStoredState(const PipeThroughputSettings& other) const
    {
        return *this == other && AutoSystemType == other.AutoSystemType;
    }
};

// The eight preset system types and the six pipe types, in table order.
QVector<SystemTypeInfo> BuildSystemTypes();
QVector<PipeTypeInfo> BuildPipeTypes();

// The preset system type of that exact name; nullptr when there is none.
const SystemTypeInfo* FindSystemType(const QString& name);

// The settings of a new project: the first pipe type, the first system type
// with its preset velocity, and no temperature difference (the first type
// is cold water supply).
PipeThroughputSettings NewProjectSettings();

// Whether the settings calculate a water supply, which carries no heat: the
// velocity comes from the preset system type and that type is cold or hot
// water supply.
bool IsWaterSupply(const PipeThroughputSettings& settings);

} // namespace QuorelPipeThroughput
