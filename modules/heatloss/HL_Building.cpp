/*
 * Keeps the building's data in order ahead of the calculation and the report: it refreshes the
 * wind coefficient, merges room groups and sorts groups by storey. The functions share no state;
 * the two for groups return new containers and leave their input alone.
 */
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
    // The wind velocity goes in by reference and comes back limited to the table's range; the old
    // coefficient is kept when the table gives none.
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
            // Each room of the group merged into takes the smallest free
            // number; numbers are only taken, so the search goes on from
            // the last one.
            std::set<CRoomData> rooms = group.Rooms;
            unsigned free = 1;
            for (CRoomData room : existing.Rooms)
            {
                // With new rooms 2 and 3, old rooms 1, 2 and 3 become 1, 4 and 5.
                while (rooms.count(CRoomData(free)) != 0)
                    ++free;
                room.RoomId = free;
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
