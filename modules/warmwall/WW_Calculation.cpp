/*
 * Turns a heated wall's layers, pipe and height zones into coolant temperatures, heat fluxes and
 * totals. CalculateHeatedWall first refuses non-finite inputs, then takes the wall's thermal
 * resistances from WallResistances and the usable zones from PipedZones. ZoneLength gives both the
 * total pipe length and each zone's share of the temperature drop, so the two agree. Results are
 * written back into the wall that was passed in, and no other state is kept.
 */
#include "WW_Calculation.h"

#include <cmath>
#include <vector>

namespace QuorelWarmWall
{

namespace
{

constexpr double TwoPi = 6.283185307179586;

bool Finite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

// Zones in order, without those that have no pitch or no area.
std::vector<CWallZoneData> PipedZones(const TWallZoneSet& set)
{
    std::vector<CWallZoneData> zones;
    for (const CWallZoneData& zone : set)
        if (zone.PipeStep != 0.0 && zone.ZoneSquare != 0.0 && std::isfinite(zone.PipeStep)
            && std::isfinite(zone.ZoneSquare))
            zones.push_back(zone);
    return zones;
}

// Metres of pipe in a zone: 10 m2 at a 20 cm pitch gives 10 * 100 / 20 = 50 m. The pitch must not
// be zero, which PipedZones ensures.
double ZoneLength(const CWallZoneData& zone)
{
    return zone.ZoneSquare * 100.0 / zone.PipeStep;
}

} // namespace

double ZonesPipeLength(const TWallZoneSet& zones)
{
    double length = 0.0;
    for (const CWallZoneData& zone : PipedZones(zones))
        length += ZoneLength(zone);
    return length;
}

double AlphaBehind(bool streetBehind)
{
    return streetBehind ? AlphaBehindStreet : AlphaBehindRoom;
}

// CalculateHeatedWall takes TempAfterWall as it stands, so call this first whenever
// StreetAfterWall or either temperature changes.
void ApplyAfterWallType(CHeatedWallData& wall, double tempInRoom, double tempStreet)
{
    wall.TempAfterWall = wall.StreetAfterWall ? tempStreet : tempInRoom;
}

CWallResistances WallResistances(const CHeatedWallData& wall)
{
    CWallResistances r;
    r.AlphaAfter = AlphaBehind(wall.StreetAfterWall);
    r.BeforeSum = QuorelMaterialDatabase::LayerSetResistance(wall.LayersUnder);
    r.Before = r.BeforeSum + FrontSurfaceResistance;
    r.AfterSum = QuorelMaterialDatabase::LayerSetResistance(wall.LayersOver);
    r.After = 1.0 / r.AlphaAfter + r.AfterSum;
    // Without both diameters and a conductivity the pipe term stays 0, which avoids dividing by
    // zero or taking a bad logarithm.
    if (wall.PipeDiamInside > 0.0 && wall.PipeDiamOutside > 0.0 && wall.PipeLambda != 0.0)
        r.Pipe = std::log(wall.PipeDiamOutside / wall.PipeDiamInside) / (TwoPi * wall.PipeLambda)
            + 1.0 / (wall.PipeDiamInside * 1.256);
    return r;
}

int CalculateHeatedWall(CHeatedWallData& wall, double tempInRoom)
{
    if (!Finite({tempInRoom, wall.TempAfterWall, wall.TempHeatCarrierIN, wall.TempHeatCarrierOUT,
                 wall.PipeDiamOutside, wall.PipeDiamInside, wall.PipeLambda}))
        return WallInputNotFinite;

    const CWallResistances r = WallResistances(wall);

    const std::vector<CWallZoneData> zones = PipedZones(wall.WallZones);
    const double length = ZonesPipeLength(wall.WallZones);
    double area = 0.0;
    for (const CWallZoneData& zone : zones)
        area += zone.ZoneSquare;
    // Degrees lost per metre: 45 in, 35 out over 100 m gives 0.1, so a first zone of 50 m runs
    // from 45 to 40.
    const double drop = length != 0.0 ? (wall.TempHeatCarrierIN - wall.TempHeatCarrierOUT) / length : 0.0;

    const double tRoom = tempInRoom;
    const double tBehind = wall.TempAfterWall;
    double before = 0.0;
    double after = 0.0;
    double lengthBefore = 0.0;
    TWallZoneSet results;
    unsigned int number = 0;
    for (CWallZoneData zone : zones)
    {
        const double zoneLength = ZoneLength(zone);
        zone.WallZoneID = number++;
        zone.TempIN = wall.TempHeatCarrierIN - drop * lengthBefore;
        zone.TempOUT = zone.TempIN - drop * zoneLength;
        zone.TempAVR = (zone.TempIN + zone.TempOUT) * 0.5;
        lengthBefore += zoneLength;

        const double tMean = zone.TempAVR;
        double front = 0.0;
        double back = 0.0;
        // The ratio below divides by both terms; when skipped, the fluxes stay 0 and the surfaces
        // take the air temperatures.
        if (tMean != tRoom && r.After != 0.0)
        {
            // With mean 40, room 20, behind 0, Before 0.2 and After 2, c is 40 * 0.2 / (20 * 2) =
            // 0.2, so the back flux is a fifth of the front one.
            const double c = (tMean - tBehind) * r.Before / ((tMean - tRoom) * r.After);
            const double divisor = r.Before + zone.PipeStep * 0.01 * r.Pipe * (1.0 + c);
            if (divisor != 0.0 && std::isfinite(divisor))
            {
                front = (tMean - tRoom) / divisor;
                back = c * front;
            }
        }
        zone.HeatFluxBefore = front;
        zone.HeatFluxAfter = back;
        zone.TempWallSurfaceBefore = front / 8.7 + tRoom;
        zone.TempWallSurfaceAfter = back / r.AlphaAfter + tBehind;
        before += zone.ZoneSquare * front;
        after += zone.ZoneSquare * back;
        results.insert(zone);
    }

    wall.WallZones = results;
    wall.PipeLengthCommon = length;
    wall.WallSquare = area;
    wall.HeatFluxBefore2 = before;
    wall.HeatFluxAfter2 = after;
    return WallOk;
}

} // namespace QuorelWarmWall
