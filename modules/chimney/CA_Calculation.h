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

// Fuel consumption (kg/h), combustion air and product volumes of the boiler
// from Power, KPD, AirExcess and the fuel. An efficiency of 0 or less is
// refused and nothing is derived.
ChimneyStatus calcFuelQuantities(ChimneyData& data);

// Coefficients of the nine local resistances, in the order of the counts.
extern const double LocalResistanceCoefficients[9];

// Length and equivalent diameter of the section from its projections,
// position, shape and sides.
void calcSectionGeometry(ChimneySection& section);

// The section's cooling, gas temperatures, flow, velocity, specific weight,
// local-resistance sum and pressure loss for the flue gas entering it after
// coolingBefore degC of cooling in the sections before. The section's
// material is looked up by its type. A section without wall surface (zero
// length or size) does not cool the gas.
ChimneyStatus calcSection(ChimneySection& section, const FlueGasData& flueGas, double coolingBefore);

// Total resistance, mean gas temperature (plain mean of the sections) and
// self-draught of the chimney from the stored section results.
ChimneyStatus calcChimneyTotals(ChimneyData& data);

// Chimney height: the sum of the sections' vertical projections.
double chimneyHeight(const ChimneyData& data);

// Sum of the sections' cooling: of all sections, or of those added before
// the section with that serial number.
double sumTempDelta(const ChimneyData& data, bool all, int serialNumber);

// The verdict on the draught: text and whether the draught suffices.
QString draughtVerdict(const ChimneyData& data, bool* sufficient = nullptr);

} // namespace QuorelChimneyAerodynamics
