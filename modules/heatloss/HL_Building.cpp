#include "HL_Building.h"

#include "HL_Calculation.h"

#include <algorithm>
#include <cmath>

namespace QuorelHeatLoss
{

void UpdateVelocityPressure(CTab3Data& building, const TWindTable& table)
{
    double height = building.BuildingHeight;
    if (table.size() >= 3 && !table[1].empty() && !table.back().empty() && std::isfinite(height))
        height = std::min(std::max(height, table[1][0]), table.back()[0]);
    building.VelocityPressure =
        InterpolateVelocityPressure(table, height, building.WindVelocity, building.VelocityPressure);
}

std::set<CGroupData> MergeGroup(const std::set<CGroupData>& groups, const CGroupData& group)
{
    std::set<CGroupData> result;
    bool merged = false;
    for (CGroupData existing : groups)
    {
        if (!merged && existing.Floor == group.Floor && existing.BuildingTypeName == group.BuildingTypeName)
        {
            std::set<CRoomData> rooms = group.Rooms;
            for (CRoomData room : existing.Rooms)
            {
                room.RoomId = static_cast<unsigned>(NextFreeRoomId(rooms));
                rooms.insert(room);
            }
            existing.Rooms.swap(rooms);
            merged = true;
        }
        result.insert(result.end(), existing);
    }
    if (!merged)
        result.insert(group);
    return result;
}

TFloorGroups GroupsByFloor(const std::set<CGroupData>& groups)
{
    TFloorGroups floors;
    for (const CGroupData& group : groups)
        floors[group.Floor].insert(group);
    return floors;
}

} // namespace QuorelHeatLoss
