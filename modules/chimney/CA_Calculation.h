#pragma once

#include "CA_DataTypes.h"

namespace QuorelChimneyAerodynamics
{

enum class ChimneyStatus
{
    Calculated,
    UnknownFuel,     // nothing derived
    UnknownMaterial, // section inputs kept, results unchanged
    EfficiencyNotGiven
};

// Fuel consumption (kg/h, or m3/h of a fuel measured by volume), combustion
// air and product volumes of the boiler from Power, KPD, AirExcess and the
// fuel. An efficiency of 0 or less is
// refused and nothing is derived.
ChimneyStatus calcFuelQuantities(ChimneyData& data);

// The units of the fuel quantities of a fuel: its consumption ("кг/час", or
// "м3/час" for a fuel measured by volume) and the air and combustion
// products per unit of fuel ("м3/кг" or "м3/м3"). An unknown fuel has the
// units of a fuel measured by weight.
struct FuelUnits
{
    QString consumption;
    QString specific;
};
FuelUnits fuelUnits(const QString& fuelName);

// Whether flue gas flows: the boiler burns fuel (a load, an efficiency and
// a fuel that gives combustion products).
bool hasGasFlow(const FlueGasData& flueGas);

// Coefficients of the nine local resistances, in the order of the counts.
extern const double LocalResistanceCoefficients[9];

// The position of a section from its two projections (0 vertical,
// 1 horizontal, 2 inclined); a projection of 0 is no projection. With
// neither given the position stays as it was.
int sectionPosition(double horizontal, double vertical, int previous);

// The position a section is listed with: one stored as inclined whose
// projection is 0 (written so by older versions) is vertical or horizontal.
int shownSectionPosition(const ChimneySection& section);

// Length and equivalent diameter of the section from its projections,
// position, shape and sides.
void calcSectionGeometry(ChimneySection& section);

// The wetted perimeter of the section (pi d for a round one, 2 (a + b) for a
// rectangle) and the area the gas flows through (pi d^2 / 4, or a b).
double sectionPerimeter(const ChimneySection& section);
double sectionFlowArea(const ChimneySection& section);

// The section's cooling, gas temperatures, flow, velocity, specific weight,
// local-resistance sum and pressure loss for the flue gas entering it after
// coolingBefore degC of cooling in the sections before. The gas cools
// exponentially towards the air around the section over its wall surface
// (perimeter times length) and never passes it; its mean temperature is the
// mean of that profile. The gas velocity is the flow over the real
// cross-section; the equivalent diameter serves the friction term. The
// section's material is looked up by its type. A section without wall
// surface (zero length or size) does not cool the gas; without a gas flow
// every gas result is 0.
ChimneyStatus calcSection(ChimneySection& section, const FlueGasData& flueGas, double coolingBefore);

// The same with the wall values the section carries (a material the table
// lacks, kept as stored), without looking up its material.
ChimneyStatus calcSectionWithItsWall(ChimneySection& section, const FlueGasData& flueGas, double coolingBefore);

// Every section again for the boiler and fuel of data, in the order of the
// gas path (serial numbers), each with the cooling of those before it. A
// section whose material name the table lacks is calculated with the wall
// values it carries. Nothing changes when the fuel is unknown.
ChimneyStatus calcAllSections(ChimneyData& data);

// Total resistance, mean gas temperature (the sections' means weighted by
// their vertical heights) and self-draught of the chimney from the stored
// section results; all 0 without sections or without a gas flow. A chimney
// whose sections have no vertical height makes no draught.
ChimneyStatus calcChimneyTotals(ChimneyData& data);

// Chimney height: the sum of the sections' vertical projections.
double chimneyHeight(const ChimneyData& data);

// Sum of the sections' cooling: of all sections, or of those added before
// the section with that serial number.
double sumTempDelta(const ChimneyData& data, bool all, int serialNumber);

// How the module shows its numbers, on the page, in the section dialog and
// in the report alike. Values: up to two decimals and no tail of zeros (5,
// 0.2, 7.25), a value below 1 with up to four significant digits. The
// section's results as every result of the suite is shown (ResultText): at
// most three decimals, a value below 1 with up to four significant digits,
// no tail of zeros (200 as 200, 24.51712 as 24.517, 2.42063 as 2.421); the
// same whether the section was just calculated or read from a project.
int shownDecimals(double value);
QString shownValue(double value);
QString shownResult(double value);
// Whether the page and the report show the fuel's results (consumption,
// air and gas volumes) and the chimney's totals (resistance, mean gas
// temperature, draught): only where they were worked out from a known
// fuel, a load and a gas flow (the totals from sections as well); else
// their fields and cells are empty, never 0.
bool fuelResultsShown(const ChimneyData& data);
bool totalsShown(const ChimneyData& data);

// The verdict on the draught: text and whether the draught suffices; no text
// (and not sufficient) while there is nothing to judge: no load, no gas flow
// or no section.
QString draughtVerdict(const ChimneyData& data, bool* sufficient = nullptr);

} // namespace QuorelChimneyAerodynamics
