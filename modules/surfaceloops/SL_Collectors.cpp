/*
 * Groups the loops stored on heated surfaces into collectors, works out each collector's flow
 * figures, and looks up or updates loops across all surfaces. The surfaces own the loops;
 * collectors hold copies and are built anew by each CalculateCollectors call, so a changed surface
 * shows in them only after another call. Set elements are const, so a changed loop goes into a new
 * set that then replaces the old one.
 */
#include "SL_Collectors.h"

#include <cmath>
#include <map>
#include <limits>

namespace QuorelSurfaceLoops
{

using QuorelCoolantDatabase::CCollectorData;
using QuorelCoolantDatabase::CLoopData;

TCollectorSet CalculateCollectors(const TSurfaces& surfaces, double density)
{
    return CalculateCollectors(surfaces, std::vector<double>(surfaces.size(), density));
}

TCollectorSet CalculateCollectors(const TSurfaces& surfaces, const std::vector<double>& densities,
                                  std::map<unsigned int, double>* densityOut)
{
    std::map<int, CCollectorData> collectors;
    std::map<int, double> density;
    for (std::size_t i = 0; i < surfaces.size(); ++i)
        for (const CLoopData& loop : surfaces[i].Loops)
        {
            const int number = static_cast<int>(loop.IdCollector);
            auto it = collectors.find(number);
            if (it == collectors.end())
            {
                it = collectors.emplace(number, CCollectorData(number)).first;
                it->second.DiamCollector = loop.DiamCollector;
                // A densities list shorter than the surfaces gives density 0, which leads to
                // velocity 0 below instead of a read past the end.
                density[number] = i < densities.size() ? densities[i] : 0.0;
            }
            CCollectorData& collector = it->second;
            collector.LoopLengthSumm += loop.LoopLengthSumm;
            collector.LoopHeatLoad += loop.LoopHeatLoad;
            collector.Expenditure += loop.Expenditure;
            collector.Loops.insert(loop);
        }

    TCollectorSet result;
    // The second pass needs the finished groups, as the largest loss is known only once every loop
    // is in. A group is created for a loop, so none is empty here.
    for (auto& entry : collectors)
    {
        CCollectorData& collector = entry.second;
        double maxLoss = -std::numeric_limits<double>::max();
        for (const CLoopData& loop : collector.Loops)
            if (loop.LoopPressureLoss > maxLoss)
                maxLoss = loop.LoopPressureLoss;
        if (maxLoss == 0.0)
            maxLoss = 1.0;
        std::set<CLoopData> loops;
        for (CLoopData loop : collector.Loops)
        {
            // With a largest loss of 4000 Pa, a loop losing 3000 Pa gets 75 and the largest itself
            // 100.
            loop.OpenProcent = loop.LoopPressureLoss * 100.0 / maxLoss;
            loops.insert(loop);
        }
        collector.Loops = loops;
        const double rho = density[entry.first];
        if (densityOut)
            (*densityOut)[static_cast<unsigned int>(entry.first)] = rho;
        const double d = collector.DiamCollector * 0.001;
        // Velocity is mass flow over density and bore area, 4G / (ρπd²), with d turned from mm to
        // m. For 0.1 kg/s, 1000 kg/m3 and 20 mm it is 0.4 / 1.257 = 0.32 m/s. A zero diameter or
        // density makes the divisor 0, which the next line catches.
        const double divisor = rho * 3.141592653589793 * d * d;
        collector.Velocity = divisor > 0.0 ? 4.0 * collector.Expenditure / divisor : 0.0;
        collector.PressureLoss = CollectorLossFactor * rho * collector.Velocity * collector.Velocity + maxLoss;
        result.insert(collector);
    }
    return result;
}

unsigned int NextLoopId(const TSurfaces& surfaces)
{
    std::set<unsigned int> used;
    for (const CSurface& surface : surfaces)
        for (const CLoopData& loop : surface.Loops)
            used.insert(loop.LoopId);
    // Gaps are filled first: with loops 1, 2 and 4 the answer is 3, and with no loops it is 1.
    unsigned int id = 1;
    while (used.count(id) != 0)
        ++id;
    return id;
}

bool CollectorTemperatureFits(const TSurfaces& surfaces, const CLoopData& loop, double meanTemperature)
{
    // Temperatures are compared exactly, without a tolerance. A collector no loop uses yet fits
    // any temperature; a stored copy of the loop itself counts like any other.
    for (const CSurface& surface : surfaces)
        for (const CLoopData& other : surface.Loops)
            if (other.IdCollector == loop.IdCollector && surface.MeanTemperature != meanTemperature)
                return false;
    return true;
}

void SetCollectorDiameter(TSurfaces& surfaces, const CLoopData& loop)
{
    for (CSurface& surface : surfaces)
    {
        TLoopSet loops;
        for (CLoopData other : surface.Loops)
        {
            if (other.IdCollector == loop.IdCollector)
                other.DiamCollector = loop.DiamCollector;
            loops.insert(other);
        }
        surface.Loops = loops;
    }
}

CSurface* FindSurface(TSurfaces& surfaces, const QString& room, const QString& wall)
{
    // The pointer leads into the vector, so adding or removing surfaces can invalidate it. A floor
    // room is found with an empty wall.
    for (CSurface& surface : surfaces)
        if (surface.Room == room && surface.Wall == wall)
            return &surface;
    return nullptr;
}

} // namespace QuorelSurfaceLoops
