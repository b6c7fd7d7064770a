#pragma once

#include "LoopData.h"

#include <QString>

#include <map>
#include <set>
#include <vector>

namespace QuorelSurfaceLoops
{

typedef std::set<QuorelCoolantDatabase::CLoopData> TLoopSet;
typedef std::set<QuorelCoolantDatabase::CCollectorData> TCollectorSet;

// One heated surface with loops: a floor room, or a wall of a room. It
// carries what the loop dialog needs to calculate its loops.
struct CSurface
{
    QString Room;
    QString Wall;                 // empty for a floor room
    QString Label;                // "room" or "room:wall"
    double MeanTemperature = 0.0; // mean coolant temperature, °C (collectors serve one)
    double TempDiff = 0.0;        // design temperature difference of its loops, K
    bool HideZoneChoice = true;   // no edge zone
    double HeatFluxMain = 0.0;    // W per metre of pipe
    double PipeDiamInside = 0.0;  // mm
    double PipeUndulation = 0.0;  // mm
    double PipeLengthCommon = 0.0;// m
    double HeatFluxEdge = 0.0;    // W per metre of pipe
    double SquareEdge = 0.0;      // m2
    double PipeStepEdge = 0.0;    // cm
    double SquareMain = 0.0;      // m2
    TLoopSet Loops;
};

typedef std::vector<CSurface> TSurfaces;

// Collector losses: 1.5·ρ·v² plus the largest loop loss.
constexpr double CollectorLossFactor = 1.5;

// Groups the loops of every surface by collector number: sums of gross
// length, heat load and flow; the velocity in the collector; its pressure
// loss; each loop copy's valve opening (its loss against the largest of the
// collector). A collector keeps the diameter of its first loop. The coolant
// density of a collector is that of the surface of its first loop
// (densities[i] belongs to surfaces[i]; the loops of one collector run at
// one mean temperature). A collector without a diameter, or whose coolant
// has no density, has velocity 0; densityOut, when given, receives each
// collector's density by number.
TCollectorSet CalculateCollectors(const TSurfaces& surfaces, const std::vector<double>& densities,
                                  std::map<unsigned int, double>* densityOut = nullptr);
// The same with one coolant density for every surface.
TCollectorSet CalculateCollectors(const TSurfaces& surfaces, double density);

// The smallest loop number from 1 that no loop of any surface carries.
unsigned int NextLoopId(const TSurfaces& surfaces);

// False when the loop's collector already serves a surface with another
// mean coolant temperature.
bool CollectorTemperatureFits(const TSurfaces& surfaces, const QuorelCoolantDatabase::CLoopData& loop,
                              double meanTemperature);

// Every loop on the loop's collector takes the loop's collector diameter.
void SetCollectorDiameter(TSurfaces& surfaces, const QuorelCoolantDatabase::CLoopData& loop);

// The surface of that room and wall, or null.
CSurface* FindSurface(TSurfaces& surfaces, const QString& room, const QString& wall);

} // namespace QuorelSurfaceLoops
