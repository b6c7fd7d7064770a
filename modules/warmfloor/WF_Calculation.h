#pragma once

#include "WF_DataTypes.h"

#include <QString>

#include <map>

namespace QuorelWarmFloor
{

// The slab type that lies on the ground: 2.1 m2 K/W are added under the
// pipes, layers under the pipes are limited to a conductivity below 1.2 and
// the temperature below comes from the climate.
QString GroundSlabType();
constexpr double GroundSlabResistance = 2.1;
constexpr double GroundLayerLambdaLimit = 1.2;

// The slab types with the heat-transfer coefficient at their underside,
// W/(m2 K), in their listing order.
typedef std::map<QString, double> TSlabTable;
const TSlabTable& SlabTypes();
// α of a slab type, 0 for a type not in the table.
double SlabAlpha(const QString& slabType);

// Numbers of the messages the checks and the calculation return (0: none).
enum FloorMessage
{
    FloorOk = 0,
    FloorMissingInput = 14,        // a pitch, a pipe value missing
    FloorBadCoolantTemp = 15,      // mean coolant temperature not above the air temperatures
    FloorBadUpwardFlux = 16,       // upward flux not above 0
    FloorSearchFailed = 23,        // no flux meets the mean coolant temperature
    FloorBadArea = 24,             // heated area not above 0
    FloorEdgeAreaTooLarge = 25,    // edge zone larger than the room
    FloorCoolantTempBeyond = 31    // the flux given needs a mean coolant temperature beyond its range
};

// The resistances a room calculation works with.
struct CFloorResistances
{
    double Under = 0.0;          // layers under the pipes (+2.1 on the ground), m2 K/W
    double Over = 0.0;           // layers over the pipes, m2 K/W
    double OverThickness = 0.0;  // cm
    double Pipe = 0.0;           // one metre of pipe, m K/W
};

CFloorResistances FloorResistances(const CFloorRoomData& room);

// Surface resistance of the floor for an upward flux q (W/m2).
double SurfaceResistance(double q);

// Searches the upward flux (W/m2) of a zone with pipe pitch T (cm) that the
// room's mean coolant temperature delivers: among the trial fluxes 0.01,
// 0.02 ... 10,000 W/m2, the first whose coolant temperature lies within
// 0.01 °C of the given one; the flux found is the trial after it (0.01
// W/m2 above). False when no trial meets it. The coolant temperature a
// trial needs grows with the flux (resistances and pitch not negative), so
// the first trial is found by bracketing and bisection in about 20 trials;
// a room where it might not grow is stepped through trial by trial.
bool FindZoneFlux(const CFloorRoomData& room, const CFloorResistances& r, double pipeStep, double& flux);
// The same search stepping through every trial in turn (up to a million).
bool FindZoneFluxByStepping(const CFloorRoomData& room, const CFloorResistances& r, double pipeStep, double& flux);

// Checks of the inputs before a calculation (fluxGiven: the upward flux of
// the main zone is given, else the mean coolant temperature).
int CheckFloorRoom(const CFloorRoomData& room, bool fluxGiven);

// The heat calculation of one room: fluxes, floor temperatures of both
// zones, the room's mean flux and, with the flux given, the mean coolant
// temperature (refused when it lies beyond the range of a coolant
// temperature, which the project could not hold); with the temperature
// given, the main zone's upward flux. The
// layers are the room's layer sets. Runs the checks first; on any message
// the room is left unchanged. A room without an edge zone gets an empty edge
// zone record.
int CalculateFloorRoom(CFloorRoomData& room, bool fluxGiven);

} // namespace QuorelWarmFloor
