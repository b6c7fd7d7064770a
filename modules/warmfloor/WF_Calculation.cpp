#include "WF_Calculation.h"

#include "SL_Ranges.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace QuorelWarmFloor
{

namespace
{

// The names of the slab types are keys: projects store them and the room
// dialog and the calculation compare with them, so a translation of the
// program's texts must not change them.
QString Key(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr double TwoPi = 6.283185307179586;
constexpr double SearchStep = 0.01;
constexpr double SearchTolerance = 0.01;
constexpr int SearchTrials = 1000000;

double NotNegative(double value)
{
    return value < 0.0 ? 0.0 : value;
}

// Zone relations for an upward flux q and a pitch T.
struct CZoneRatios
{
    double UpResistance = 0.0;  // pipe level to room air
    double Ratio = 0.0;         // share of the over-temperature left midway between pipes
    double Down = 0.0;          // downward flux per unit of upward flux
};

CZoneRatios CalculateZoneRatios(const CFloorRoomData& room, const CFloorResistances& r, double q, double pipeStep)
{
    CZoneRatios ratios;
    const double surface = SurfaceResistance(q);
    ratios.UpResistance = surface + r.Over;
    const double phi = std::atan((2.0 * r.OverThickness + 0.1 * room.PipeDiamOutside) / pipeStep);
    const double sinPhi = std::sin(phi);
    const double between = sinPhi > 0.0 ? r.Over / sinPhi : 0.0;
    ratios.Ratio = (between + surface) > 0.0 ? ratios.UpResistance / (between + surface) : 0.0;
    const double pipeLevel = room.TempInRoom + ratios.UpResistance * q;
    // Below the pipes: the layers and the underside of the slab; a slab
    // without a coefficient passes no heat downwards.
    if (room.OverlapeAlpha > 0.0 && q > 0.0)
        ratios.Down = (pipeLevel - room.TempUnderRoom) / ((1.0 / room.OverlapeAlpha + r.Under) * q);
    return ratios;
}

void FillZone(CFloorZoneData& zone, const CFloorRoomData& room, double q, const CZoneRatios& ratios)
{
    zone.HeatFluxUp = q;
    zone.TempFloorMax = room.TempInRoom + 0.1368 * std::pow(q, 0.91);
    zone.TempFloorMin = room.TempInRoom + (zone.TempFloorMax - room.TempInRoom) * ratios.Ratio;
    zone.HeatFluxDown = NotNegative(ratios.Down * q);
    zone.HeatFluxSum = NotNegative(q + zone.HeatFluxDown);
    zone.HeatFluxPog = NotNegative(zone.HeatFluxSum * 0.01 * zone.PipeStep);
}

} // namespace

QString GroundSlabType()
{
    return Key("Полы по грунту");
}

const TSlabTable& SlabTypes()
{
    static const TSlabTable table = [] {
        TSlabTable slabs;
        slabs[Key("Межэтажные перекрытия")] = 8.7;
        slabs[Key("Перекрытия над неотапл. подвалами без световых проёмов")] = 6.0;
        slabs[Key("Перекрытия над неотапл. подвалами со световыми проёмами")] = 12.0;
        slabs[Key("Перекрытия над ограждёнными хол. подпольями, сообщ. с наружным воздухом")] = 17.0;
        slabs[Key("Перекрытия над проездами и неограждёнными подпольями")] = 23.0;
        slabs[Key("Полы по грунту")] = 10000.0;
        slabs[Key("Потолки ниж. отапл. эт. при отнош. высоты ребра к расст. между ребрами < 0.3")] = 8.7;
        slabs[Key("Потолки ниж. отапл. эт. при отнош. высоты ребра к расст. между ребрами > 0.3")] = 7.6;
        return slabs;
    }();
    return table;
}

double SlabAlpha(const QString& slabType)
{
    const auto it = SlabTypes().find(slabType);
    return it == SlabTypes().end() ? 0.0 : it->second;
}

CFloorResistances FloorResistances(const CFloorRoomData& room)
{
    CFloorResistances r;
    for (const QuorelMaterialDatabase::CLayerData& layer : room.LayerMaterialUnder)
        r.Under += QuorelMaterialDatabase::LayerResistance(layer);
    for (const QuorelMaterialDatabase::CLayerData& layer : room.LayerMaterialOver)
    {
        r.Over += QuorelMaterialDatabase::LayerResistance(layer);
        if (std::isfinite(layer.Thickness))
            r.OverThickness += layer.Thickness;
    }
    if (room.OverlapeType == GroundSlabType())
        r.Under += GroundSlabResistance;
    if (room.PipeDiamInside > 0.0 && room.PipeDiamOutside > 0.0 && room.PipeLambda != 0.0)
        r.Pipe = std::log(room.PipeDiamOutside / room.PipeDiamInside) / (TwoPi * room.PipeLambda)
            + 1.0 / (1.256 * room.PipeDiamInside);
    return r;
}

double SurfaceResistance(double q)
{
    if (!(q > 0.0))
        return 0.0;
    return 1.0 / (std::pow(8.92, 0.9090909090909091) * std::pow(q, 0.09090909090909094));
}

namespace
{

// The coolant temperature a trial upward flux q needs, in the search's own
// terms: the surface over-temperature as 0.1365 q^(1/1.1) and the downward
// part over the resistance under the pipes alone.
class CFluxTrials
{
public:
    CFluxTrials(const CFloorRoomData& room, const CFloorResistances& r, double pipeStep)
        : m_room(room), m_r(r), m_pipeStep(pipeStep), m_down(r.Under)
    {
        // The resistance the downward part divides by: the layers under the
        // pipes, or, with none, the underside of the slab.
        if (!(m_down > 0.0) && room.OverlapeAlpha > 0.0)
            m_down = 1.0 / room.OverlapeAlpha;
    }

    double Temperature(double q) const
    {
        const double pipeLevel = m_room.TempInRoom + m_r.Over * q + 0.1365 * std::pow(q, 0.9090909090909091);
        const double downShare = m_down > 0.0 ? (pipeLevel - m_room.TempUnderRoom) / (q * m_down) : 0.0;
        return pipeLevel + (1.0 + downShare) * 0.01 * q * m_pipeStep * m_r.Pipe;
    }

    // The temperature grows with the flux when no resistance and no pitch is
    // negative (or not a number).
    bool Growing() const { return m_r.Over >= 0.0 && m_pipeStep * m_r.Pipe >= 0.0 && m_down >= 0.0; }

private:
    const CFloorRoomData& m_room;
    const CFloorResistances& m_r;
    double m_pipeStep;
    double m_down;
};

// A trial meets the mean coolant temperature within the tolerance (a
// temperature that is no number meets it, as the stepping always had it).
bool Meets(double computed, double target)
{
    return !(std::fabs(target - computed) > SearchTolerance);
}

} // namespace

bool FindZoneFluxByStepping(const CFloorRoomData& room, const CFloorResistances& r, double pipeStep, double& flux)
{
    const CFluxTrials trials(room, r, pipeStep);
    const double target = room.AverTempCoolant;
    double q = SearchStep;
    double computed = 0.0;
    for (int n = 0;; ++n)
    {
        if (Meets(computed, target))
        {
            flux = q;
            return true;
        }
        computed = trials.Temperature(q);
        if (n == SearchTrials)
            return false;
        q += SearchStep;
    }
}

bool FindZoneFlux(const CFloorRoomData& room, const CFloorResistances& r, double pipeStep, double& flux)
{
    const CFluxTrials trials(room, r, pipeStep);
    const double target = room.AverTempCoolant;
    // Trial k is the flux k * 0.01 W/m2, k = 1 .. SearchTrials. The search
    // starts from a temperature of 0, which meets a target of 0.
    if (Meets(0.0, target))
    {
        flux = SearchStep;
        return true;
    }
    auto temperature = [&trials](int k) { return trials.Temperature(k * SearchStep); };
    const double first = temperature(1);
    const double last = temperature(SearchTrials);
    if (!trials.Growing() || !std::isfinite(first) || !std::isfinite(last))
        return FindZoneFluxByStepping(room, r, pipeStep, flux);
    // Growing temperatures: the first trial that meets the target is the
    // first not below target - tolerance, if that one is not above target +
    // tolerance. Bisection keeps low below the bound and high at or above it.
    const double bound = target - SearchTolerance;
    int found = 1;
    if (!(first >= bound))
    {
        if (!(last >= bound))
            return false;
        int low = 1;
        int high = SearchTrials;
        while (high - low > 1)
        {
            const int middle = low + (high - low) / 2;
            if (temperature(middle) >= bound)
                high = middle;
            else
                low = middle;
        }
        found = high;
    }
    if (!Meets(temperature(found), target))
        return false;
    flux = (found + 1) * SearchStep;
    return true;
}

int CheckFloorRoom(const CFloorRoomData& room, bool fluxGiven)
{
    const bool edgeUsed = !room.IsRZHidden;
    if (room.MainZone.PipeStep == 0.0 || room.PipeDiamInside == 0.0 || room.PipeDiamOutside == 0.0
        || room.PipeLambda == 0.0 || room.PipeUndulation == 0.0 || (edgeUsed && room.RegionalZone.PipeStep == 0.0))
        return FloorMissingInput;
    if (!(room.FlatSquareSumm > 0.0))
        return FloorBadArea;
    if (edgeUsed && room.RegionalZone.FlatSquare > room.FlatSquareSumm)
        return FloorEdgeAreaTooLarge;
    if (fluxGiven)
    {
        if (!(room.MainZone.HeatFluxUp > 0.0))
            return FloorBadUpwardFlux;
    }
    else
    {
        const double t = room.AverTempCoolant;
        if (!(t > 0.0 && t > std::max(room.TempInRoom, room.TempUnderRoom)))
            return FloorBadCoolantTemp;
    }
    return FloorOk;
}

int CalculateFloorRoom(CFloorRoomData& room, bool fluxGiven)
{
    const int check = CheckFloorRoom(room, fluxGiven);
    if (check != FloorOk)
        return check;

    CFloorRoomData result = room;
    const CFloorResistances r = FloorResistances(result);

    double qMain = result.MainZone.HeatFluxUp;
    if (!fluxGiven && !FindZoneFlux(result, r, result.MainZone.PipeStep, qMain))
        return FloorSearchFailed;
    const CZoneRatios main = CalculateZoneRatios(result, r, qMain, result.MainZone.PipeStep);
    if (fluxGiven)
    {
        result.AverTempCoolant = result.TempInRoom
            + qMain * (main.UpResistance + (1.0 + main.Down) * 0.01 * result.MainZone.PipeStep * r.Pipe);
        const QuorelAuxiliary::CValueRange range = QuorelSurfaceLoops::Ranges::Temperature;
        if (!(result.AverTempCoolant >= range.minimum && result.AverTempCoolant <= range.maximum))
            return FloorCoolantTempBeyond;
    }

    const bool edgeUsed = !result.IsRZHidden;
    double qEdge = 0.0;
    CZoneRatios edge;
    if (edgeUsed)
    {
        if (!FindZoneFlux(result, r, result.RegionalZone.PipeStep, qEdge))
            return FloorSearchFailed;
        edge = CalculateZoneRatios(result, r, qEdge, result.RegionalZone.PipeStep);
    }

    FillZone(result.MainZone, result, qMain, main);
    result.MainZone.HeatFluxAver = 0.0;
    const double edgeArea = edgeUsed ? result.RegionalZone.FlatSquare : 0.0;
    result.MainZone.FlatSquare = result.FlatSquareSumm - edgeArea;
    if (edgeUsed)
    {
        FillZone(result.RegionalZone, result, qEdge, edge);
        result.RegionalZone.HeatFluxAver =
            NotNegative((qEdge * edgeArea + qMain * (result.FlatSquareSumm - edgeArea)) / result.FlatSquareSumm);
    }
    else
    {
        result.RegionalZone = CFloorZoneData();
    }
    room = result;
    return FloorOk;
}

} // namespace QuorelWarmFloor
