#pragma once

#include "WS_DataTypes.h"

namespace QuorelWarmSquare
{

// Outcome of the heat balance; every status but Ok is a refusal the page
// turns into its message, and a refused run leaves the results as they were.
enum class ESnowMeltStatus
{
    Ok,
    MissingInput,          // width, length, area, pitch, a pipe diameter or its conductivity is 0
    ZeroDesignFlux,        // the accepted required flux is 0
    ZeroUnderResistance,   // no resistance downwards
    ZeroEfficiency,        // the upward share of the pipes' heat is 0
    AirAboveSurface,       // the air is warmer than the design surface temperature
    NoFiniteResult         // the inputs give no finite coolant temperature or flux
};

// Thermal resistance of the pipe wall per metre of pipe from the diameters
// in mm and the wall conductivity.
double PipeWallResistance(double diamOutside, double diamInside, double lambda);

// Heat balance of the open area. Stores the layer resistances
// (under, over; the underside added to the reduced one) at once; on Ok also
// the two design snow layers and every result, Temp_prin being Temp_tn
// rounded up. The coolant row for Temp_prin is the caller's to look up.
ESnowMeltStatus CalculateSnowMelt(CSquareData& data, double layerResistanceUnder, double layerResistanceOver);

} // namespace QuorelWarmSquare
