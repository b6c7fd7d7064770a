#pragma once

#include "WW_DataTypes.h"

namespace QuorelWarmWall
{

// Heat-transfer coefficients of the back surface, W/(m2 K).
constexpr double AlphaBehindRoom = 8.7;
constexpr double AlphaBehindStreet = 23.0;
// Resistance of the room-side surface added to the layers in front of the pipes.
constexpr double FrontSurfaceResistance = 0.1149;

double AlphaBehind(bool streetBehind);

// Sets TempAfterWall for the space behind the wall: the room's own air
// temperature with a room behind it, the street temperature with the street.
void ApplyAfterWallType(CHeatedWallData& wall, double tempInRoom, double tempStreet);

// The resistances of a wall calculation.
struct CWallResistances
{
    double BeforeSum = 0.0;  // layers in front of the pipes, m2 K/W
    double AfterSum = 0.0;   // layers behind the pipes, m2 K/W
    double Before = 0.0;     // front: layers + surface
    double After = 0.0;      // back: 1/α + layers
    double Pipe = 0.0;       // one metre of pipe, m K/W
    double AlphaAfter = 0.0; // W/(m2 K)
};

CWallResistances WallResistances(const CHeatedWallData& wall);

enum WallCalculationStatus
{
    WallOk = 0,
    WallInputNotFinite = 1  // a temperature or pipe value is no number (a climate value missing)
};

// The net pipe length of a wall's zones, m: the sum of area · 100 / pitch
// over the zones that have both (the calculation's pipe length).
double ZonesPipeLength(const TWallZoneSet& zones);

// The heated-wall calculation: zones without pitch or area are dropped and
// the rest numbered again in their order; the coolant runs through the zones
// in that order, its temperature falling evenly along the pipe. Fills the
// results of every zone and the wall's pipe length, area and two heat flows.
// The pipe plane gives off heat to both sides, so the pipe term carries
// (1 + C), C being the ratio of the backward to the forward flux; a zone
// whose mean coolant temperature equals the room temperature gives no heat.
int CalculateHeatedWall(CHeatedWallData& wall, double tempInRoom);

} // namespace QuorelWarmWall
