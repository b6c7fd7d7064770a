#pragma once

#include "HL_DataTypes.h"

#include <map>
#include <set>

namespace QuorelHeatLoss
{

// Limits the design wind velocity to the wind table's 5..10 m/s and sets the
// velocity-pressure coefficient from the table by building height (a height
// below the table's first row or above its last is taken at that row, so a
// low building gets the coefficient of the lowest row).
void UpdateVelocityPressure(CTab3Data& building, const TWindTable& table);

// The groups with a new (or modified) group put in: when a group of the same
// storey and purpose exists, the first such group (ascending number) takes
// the new group's rooms, which keep their numbers, while its own rooms take
// the smallest numbers left free; otherwise the new group is added. Every
// room ends up in exactly one group.
std::set<CGroupData> MergeGroup(const std::set<CGroupData>& groups, const CGroupData& group);

// Storey texts in report order (ordered as text: "1", "10", "2", "подвал")
// with their groups in ascending number.
typedef std::map<QString, std::set<CGroupData>> TFloorGroups;
TFloorGroups GroupsByFloor(const std::set<CGroupData>& groups);

} // namespace QuorelHeatLoss
