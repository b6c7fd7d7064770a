#pragma once

#include "MessageTable.h"

namespace QuorelHeatLoss
{

// An opening type whose values in the opening-type database are no numbers.
constexpr int kMessageUnusableOpeningType = 102;
// An open kept records of a repeated number or name under new ones: %1 the
// renamed records, one a line.
constexpr int kMessageRenamedOnOpen = 103;
// The count of renamed records not listed.
constexpr int kMessageMoreRenamed = 104;
// References by name kept on the first construction of that name (%1), by kind.
constexpr int kMessageWallConstructionKeptOnFirst = 105;
constexpr int kMessageFloorConstructionKeptOnFirst = 106;
constexpr int kMessageCeilingConstructionKeptOnFirst = 107;
// Rooms kept on the first mode of that number (%1).
constexpr int kMessageModeKeptOnFirst = 108;
// OK in the opening dialog with infiltration on and no height of the top.
constexpr int kMessageNoUpperHeight = 109;
// Infiltration turned on while openings have no height of their top: %1 the
// openings, one a line.
constexpr int kMessageOpeningsWithoutHeight = 110;
// Infiltration turned on, or the building height changed with it on, while
// the building height is not given; also OK in the opening dialog then.
constexpr int kMessageNoBuildingHeight = 111;
// Openings whose top lies above the building: %1 the building height, %2 the
// openings, one a line.
constexpr int kMessageOpeningsAboveBuilding = 112;
// OK in the opening dialog with infiltration on and the top above the
// building: %1 the top height, %2 the building height.
constexpr int kMessageOpeningAboveBuilding = 113;
// An open refused the numbers of records and kept them under new ones: %1
// the records, one a line.
constexpr int kMessageRefusedNumbersOnOpen = 114;
// A room whose mode number was refused, or refers to a mode whose number was
// refused, follows the one mode its copy equals: %1 the room, %2 the mode.
constexpr int kMessageRoomModeFollowed = 115;
// A room left without its mode by a refused number: %1 the room.
constexpr int kMessageRoomModeLost = 116;
// A stored group whose purpose (%1) the project's particulars give other
// values: %2, %3 the group's, %4, %5 the project's.
constexpr int kMessageGroupPurposeDiffers = 117;
// The climate edition gives the project's settlement (%1) other values than
// the project holds: %2 the captions with the edition's values.
constexpr int kMessageClimateDiffers = 118;
// The material database gives layers of the project's constructions other
// conductivities than they were calculated with: %1 the layers, one a line.
constexpr int kMessageMaterialsDiffer = 119;
// Modes of a building type (purpose) the project's particulars do not list,
// or of none: %1 the types, one a line, each with its element and attribute.
constexpr int kMessageStoredPurposeUnknown = 120;
// One such type: %1 the name, %2 the element, %3 the attribute.
constexpr int kMessageStoredPurposeItem = 121;
// The opening catalogue gives an opening's own type (%1) other values than
// the opening holds: %2 the values, one a line.
constexpr int kMessageOpeningTypeDiffers = 122;
// Layers of the project's constructions whose material the material
// database lacks: %1 the layers, one a line.
constexpr int kMessageMaterialsMissing = 123;
// Openings of the building whose own type the opening catalogue gives other
// values than the openings hold: %1 the openings, each with its values.
constexpr int kMessageOpeningTypesDiffer = 124;

// The heat-loss module's message table; entry 0 titles every message box.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();
};

} // namespace QuorelHeatLoss
