#pragma once

#include <vector>

#include "HD_DataTypes.h"
#include "XmlValue.h"

#include <QString>

namespace QuorelCoolantDatabase
{
class CCoolantDatabase;
}

namespace QuorelHydraulic
{

// Roughness modes and pipe materials as the section dialog offers them.
namespace SectionTexts
{
inline QString ModeByCode() { return QStringLiteral("По СНиП"); }
inline QString ModeByPassport() { return QStringLiteral("По паспорту труб"); }
inline QString ModeOther() { return QStringLiteral("Другой"); }
inline QString SteelNew() { return QStringLiteral("Сталь новая"); }
inline QString SteelUsed() { return QStringLiteral("Сталь неновая"); }
inline QString Copper() { return QStringLiteral("Медь"); }
} // namespace SectionTexts

// Velocity from volume flow (l/s) and diameter (mm): w = G 1274 / d².
constexpr double VelocityConstant = 1274.0;
constexpr double Gravity = 9.81;
// Flow-regime limits: below LaminarReynolds the flow is laminar; above it
// the roughness criterion K = Re k / d selects the smooth (K < 10),
// transitional (10 <= K <= 500) or fully rough (K > 500) law.
constexpr double LaminarReynolds = 2300.0;
constexpr double SmoothCriterion = 10.0;
constexpr double RoughCriterion = 500.0;

// Equivalent roughness (mm) of a pipe material in a roughness mode: the code
// mode gives new steel the system's value newSteelByCode; mode "Другой" and
// any unknown mode give 0 (the user types the roughness in "Другой").
double TableRoughness(const QString& material, const QString& mode, double newSteelByCode);
// The user types the roughness in this mode.
bool RoughnessTyped(const QString& mode);
// A new section: the first pipe material and roughness mode the section
// dialog offers, with the table's roughness.
CSectionData NewSection(const QString& name, double newSteelByCode);

// Friction factor of a section: 64/Re (laminar, Re < 2300); Blasius
// 0.3164/Re^0.25 (K < 10); Altshul 0.11 (k/d + 68/Re)^0.25 (10 <= K <= 500);
// Shifrinson 0.11 (k/d)^0.25 (K > 500). d and k in mm. 0 without flow.
double SectionFrictionFactor(double reynolds, double diameter, double roughness);

// Calculates velocity, Reynolds number, roughness criterion, friction factor,
// dynamic pressure, linear, gravitational, local and total losses and the
// sum of the local-resistance coefficients of the section. False, with
// nothing changed, when the inner diameter is 0. Every result is finite: a
// coolant without viscosity gives Re = 0 and no friction.
bool CalcSectionHydraulics(CSectionData& section);

// Flow relations (l/s, kg/s, W, K, J/(kg K), kg/m3); a zero divisor gives 0.
void MassFromVolume(CSectionData& section);
void VolumeFromMass(CSectionData& section);
void FlowsFromHeat(CSectionData& section);

// Which flow of a section the user gave. The record holds both flows: the
// one that follows from the other by the density (or both from the heat
// flow, when the section takes its flows from it) is calculated; when each
// follows from the other, the one of fewer digits was given. Both: neither
// follows from the other (each given); None: both follow from the heat flow.
enum class GivenFlow
{
    Volume,
    Mass,
    Both,
    None
};
GivenFlow SectionGivenFlow(const CSectionData& section);

// Coolant properties at the section's temperature: the temperature is first
// bounded to the coolant's stored rows (and stored bounded). False, with
// nothing changed, when the database or the coolant is missing.
bool ApplyCoolantProperties(CSectionData& section, const QuorelCoolantDatabase::CCoolantDatabase* database,
                            const QString& coolantName);
// Density and viscosity are known (a section without them cannot be
// calculated).
bool HasCoolantProperties(const CSectionData& section);

// One coolant property a section holds other than the coolant database gives
// at the section's temperature.
struct CCoolantPropertyDifference
{
    const char* caption; // the property and its unit, as the notice names it
    double database;
    double held;
};
// The section's coolant properties (a project keeps those it was calculated
// with) the database now gives otherwise at the section's temperature;
// none when the database, the coolant or a row at that temperature is
// missing, or when the section holds none of its own yet.
std::vector<CCoolantPropertyDifference> CoolantPropertyDifferences(
    const CSectionData& section, const QuorelCoolantDatabase::CCoolantDatabase* database, const QString& coolantName);

// Message numbers of the checks.
namespace SectionMessages
{
constexpr int NoAsperity = 20;
constexpr int NoName = 21;
constexpr int NoDiameter = 22;
constexpr int NoLength = 23;
constexpr int NoTemperature = 24;
constexpr int NoVolume = 25;
constexpr int NoMass = 26;
constexpr int NoCoolantProperties = 27;
// Cancel with changes: the question before they are thrown away.
constexpr int DiscardChanges = 34;
// A temperature typed beyond the coolant's table, a coolant the database
// lacks.
constexpr int TemperatureOutsideTable = 37;
constexpr int CoolantNotInDatabase = 38;
// The coolant database gives other properties than the section holds: %1
// the coolant, %2 the temperature, %3 the properties, one a line.
constexpr int CoolantPropertiesDiffer = 39;
} // namespace SectionMessages

// The checks of OK in their order, on the section's values (each taken
// where it was typed, within the range of its quantity): a roughness,
// diameter, length, temperature or flow of 0 (an emptied box is 0) gets its
// "not entered" message, a section without a name its own, and a section
// whose coolant has no properties at its temperature is refused; 0 when the
// section may be accepted.
int CheckSection(const CSectionData& section);

} // namespace QuorelHydraulic
