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
    std::map<int, CCollectorData> collectors;
    for (const CSurface& surface : surfaces)
        for (const CLoopData& loop : surface.Loops)
        {
            const int number = static_cast<int>(loop.IdCollector);
            auto it = collectors.find(number);
            if (it == collectors.end())
            {
                it = collectors.emplace(number, CCollectorData(number)).first;
                it->second.DiamCollector = loop.DiamCollector;
            }
            CCollectorData& collector = it->second;
            collector.LoopLengthSumm += loop.LoopLengthSumm;
            collector.LoopHeatLoad += loop.LoopHeatLoad;
            collector.Expenditure += loop.Expenditure;
            collector.Loops.insert(loop);
        }

    TCollectorSet result;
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
            loop.OpenProcent = loop.LoopPressureLoss * 100.0 / maxLoss;
            loops.insert(loop);
        }
        collector.Loops = loops;
        const double d = collector.DiamCollector * 0.001;
        const double divisor = density * 3.141592653589793 * d * d;
        collector.Velocity = divisor > 0.0 ? 4.0 * collector.Expenditure / divisor : 0.0;
        collector.PressureLoss = CollectorLossFactor * density * collector.Velocity * collector.Velocity + maxLoss;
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
    unsigned int id = 1;
    while (used.count(id) != 0)
        ++id;
    return id;
}

bool CollectorTemperatureFits(const TSurfaces& surfaces, const CLoopData& loop, double meanTemperature)
{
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
    for (CSurface& surface : surfaces)
        if (surface.Room == room && surface.Wall == wall)
            return &surface;
    return nullptr;
}

} // namespace QuorelSurfaceLoops
