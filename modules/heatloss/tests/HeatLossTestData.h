/*
 * Supplies a filled sample project and the means to check that two projects hold the same data,
 * such as an original and a copy of it. The CProject constructor nests records from openings up to
 * groups, with results such as heat losses given as literals instead of being calculated. The Same
 * overloads follow that nesting downwards and SameSet carries them through the sets, so the five
 * checks of VerifySame reach the nested records too. Doubles are compared with ==, so a copy has
 * to bring back the exact value, and a NaN never equals itself.
 */
#pragma once

// A building with every record kind of the heat-loss module, every field set
// to a value that differs from its default, and field-by-field comparisons.

#include "HL_DataTypes.h"

#include <QtTest>

#include <algorithm>

namespace HeatLossTestData
{

using namespace QuorelHeatLoss;
using QuorelMaterialDatabase::CLayerData;

// Only the id varies between calls. Openings of one set need different ids, because two calls with
// the same id give identical records and a std::set keeps just one of them.
inline CEmbrasureData FullOpening(unsigned id)
{
    CEmbrasureData o(id);
    o.EmbrasureType = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ: Двухкамерный стеклопакет");
    o.EmbrasureGroup = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ");
    // This value and the next two repeat figures of the opening's type set further down:
    // EmbrasureTypeKHeight 0.125, EmbrasureTypeKHeatTransfer 1.85 and EmbrasureTypeK1 6.0.
    o.EmbrasureHeight2 = 0.125;
    o.EmbrasureHeatTransfer = 1.85;
    o.EmbrasureAirPermeability = 6.0;
    o.EmbrasureNormalMode = -1;
    o.EmbrasureNumber = 3;
    o.EmbrasureWidth = 1.2;
    o.EmbrasureHeight = 1.5;
    // The area covers the whole row of openings, count included: 1.2 * 1.5 * 3 = 5.4.
    o.EmbrasureSquare = 5.4;
    o.EmbrasureUpperHeight = 12.3;
    // A negative number, so a sign lost on the way makes the comparison fail.
    o.EmbrasureDifference = -4.75;
    o.EmbrasureHeatLoss = 512.25;
    o.EmbrasureInfiltration = 33.3;
    o.EmbrasureExpenditure = 447.552;
    // The empty parts after the colons and the trailing space belong to the text. The strings are
    // compared whole, so trimming this one would make the records differ.
    o.EmbrasureTypeType = QStringLiteral("По нормам: : ");
    o.EmbrasureTypeKHeight = 0.125;
    o.EmbrasureTypeK1 = 6.0;
    o.EmbrasureTypeK2 = 10.0;
    o.EmbrasureTypeK3 = 12.0;
    o.EmbrasureTypeKHeatTransfer = 1.85;
    return o;
}

// As with FullOpening, the id alone tells two results apart, so FullMode(2) called in two places
// gives the same values in both.
inline CModeData FullMode(unsigned id)
{
    CModeData m(id);
    m.TempInside = 21.5;
    m.Humidity = 55.0;
    m.DayDegreesHeatingSeason = 4796.4;
    m.DewPoint = 12.03;
    m.Norms.BuildingType = QStringLiteral("Жилые здания");
    m.Norms.Walls = 3.08;
    m.Norms.Coatings = 4.6;
    m.Norms.CoveringLoft = 4.05;
    m.Norms.CoveringPassage = 4.6;
    m.Norms.CoveringBasement = 4.05;
    m.Norms.CoveringBasement1 = 1.1;
    m.Norms.CoveringBasement2 = 1.7;
    m.Norms.CoveringBasement3 = 2.2;
    m.Norms.Windows = 0.51;
    m.Norms.Lamp = 0.31;
    m.Norms.ShopWindow = 0.33;
    m.Norms.Doors1 = 0.92;
    m.Norms.Doors2 = 0.6;
    m.Norms.Gates = 0.55;
    return m;
}

// A building with every record kind and every field set to a value that
// differs from its default.
struct CProject
{
    CTab1Data tab1;
    CTab3Data tab3;
    // Constructions live apart from the rooms, in one set for each ConstructionKind: 0 for walls,
    // 1 for floors, 2 for ceilings. The sample elements name none of them: a wall below is called
    // "Стена 1", but the only wall construction is "Стена кирпичная".
    TConstructionSet walls, floors, ceilings;

    // Works from the inside out. Inserting into a std::set copies the record, and elements of a
    // set are const, so each record must be complete, with its own sets filled, before it goes
    // into its parent. A field set on the local variable after the insert would not reach the
    // project.
    CProject()
    {
        tab1.BuildingRegion = QStringLiteral("Санкт-Петербург");
        tab1.HeatingSeason = 213.0;
        tab1.AverTempHeatingSeason = -1.3;
        tab1.CalculatedTemp = -24.0;
        tab1.Modes.insert(FullMode(1));
        tab1.Modes.insert(FullMode(2));

        tab3.BuildingHeight = 27.5;
        tab3.AirSpecificGravityOut = 14.0;
        // Equals 14.0 / 9.81, written with all the digits a double needs. If a copy went through
        // text with fewer digits, the exact comparison would fail.
        tab3.AirDensityOut = 1.4271151885830785;
        tab3.WindVelocity = 4.2;
        tab3.VelocityPressure = 1.35;
        tab3.CalculatedTempStreet = -24.0;
        tab3.PanelBuilding = 2;
        tab3.Infiltration = 1;

        CGroupData group(4);
        group.Floor = QStringLiteral("подвал");
        group.GroupName = QStringLiteral("Жилые помещения «Север»");
        group.FloorNumber = 0;
        group.BuildingTypeId = 3;
        group.BuildingTypeName = QStringLiteral("Жилые здания");
        group.BuildingTypeAirCoefficient = 0.85;
        group.BuildingTypeVentilation = 3.0;

        CRoomData room(12);
        room.AngleRoom = true;
        // The λ is absent from single-byte Cyrillic code pages such as Windows-1251, so this name
        // survives only where the text is kept as Unicode.
        room.RoomName = QStringLiteral("Кухня-столовая №2 λ");
        room.ExpenditureSanitary = 90.0;
        room.Square = 14.6;
        room.AirSpecificGravityInter = 11.78;
        room.NumWorkers = 2;
        room.IsKitchen = true;
        room.IsWorkersLess3H = true;
        room.KInfiltration = 0.12;
        room.CalculatedHeatLossFloor = 120.5;
        room.CalculatedHeatLossWall = 845.25;
        room.CalculatedHeatCostsWall = 300.125;
        room.CalculatedHeatLossCeiling = 60.75;
        room.CalculatedHeatCostsCeiling = 12.5;
        // The sum of the floor, wall and ceiling losses above: 120.5 + 845.25 + 60.75 = 1026.5.
        room.CommonHeatLoss = 1026.5;
        room.CalculatedHeatCostsSanitary = 1550.5;
        // The larger of two air figures: the sanitary 1550.5 against 300.125 + 12.5 = 312.625 for
        // walls and ceilings. Added to the common loss it gives the demand on the next line:
        // 1026.5 + 1550.5 = 2577.0.
        room.ExpenditureInfiltration = 1550.5;
        room.CommonNeedInHeat = 2577.0;
        // The room holds a mode of its own, not a reference into tab1.Modes; here it has the same
        // values as mode 2 there.
        room.Mode = FullMode(2);

        CWallData wall(3);
        wall.WallName = QStringLiteral("По нормам");
        wall.WallDirection = QStringLiteral("СЗ");
        wall.NormalMode = 2;
        wall.WallHeight = 2.8;
        wall.WallLength = 4.35;
        // Gross area of the wall: 2.8 * 4.35 = 12.18.
        wall.WallSquareWithoutEmbrasure = 12.18;
        wall.WallSquareWithEmbrasure = 6.78;
        wall.WallHeatLoss = 220.5;
        wall.WallAirLoss = 3.25;
        wall.WallHeatExpenditure = 41.5;
        wall.WallHeatLossEmbrasure = 732.75;
        wall.WallHeatExpenditureInfiltration = 489.052;
        wall.CalculatedTemperatureOuter = -24.0;
        wall.Embrasures.insert(FullOpening(1));
        wall.Embrasures.insert(FullOpening(2));
        room.Walls.insert(wall);
        // A wall with just an id and a name, so the set also holds an element without openings and
        // SameSet meets an empty set.
        CWallData plain(5);
        plain.WallName = QStringLiteral("Стена 1");
        room.Walls.insert(plain);

        CFloorData floor(2, QStringLiteral("Пол 1"));
        floor.NormalFloor = true;
        floor.FloorDataOverlape = false;
        floor.FloorSquare = 14.6;
        // The four zones add up to the floor's area: 8.0 + 4.0 + 2.0 + 0.6 = 14.6.
        floor.FloorSquare1 = 8.0;
        floor.FloorSquare2 = 4.0;
        floor.FloorSquare3 = 2.0;
        floor.FloorSquare4 = 0.6;
        floor.CalculatedTemperatureOuter = -24.0;
        floor.HeatLoss = 120.5;
        floor.FloorK = 1.0;
        floor.KHeatTransfer1 = 0.476;
        floor.KHeatTransfer2 = 0.233;
        floor.KHeatTransfer3 = 0.116;
        floor.KHeatTransfer4 = 0.07;
        room.Floors.insert(floor);

        CCeilingData ceiling(1);
        ceiling.CeilingName = QStringLiteral("Перекрытие чердачное");
        ceiling.NormalCeiling = true;
        ceiling.CeilingSquareWithoutEmbrasure = 14.6;
        ceiling.CeilingSquareWithEmbrasure = 12.6;
        ceiling.CeilingHeatLoss = 60.75;
        ceiling.CeilingHeatExpenditure = 12.5;
        ceiling.CeilingHeatLossEmbrasure = 160.75;
        ceiling.CalculatedTemperatureOuter = -24.0;
        ceiling.CeilingKHeatTransfer = 0.9;
        ceiling.CeilingK = 0.247;
        ceiling.Embrasures.insert(FullOpening(7));
        room.Ceilings.insert(ceiling);

        group.Rooms.insert(room);
        // Next to the filled room stands one with nothing but its id, so default values and empty
        // inner sets are compared as well.
        group.Rooms.insert(CRoomData(13));
        tab3.Groups.insert(group);
        // The same at group level: a group without rooms must come back as a group, not vanish
        // because it is empty.
        tab3.Groups.insert(CGroupData(8));

        CConstructionData wallConstruction(QStringLiteral("Стена кирпичная"));
        wallConstruction.ConstructionKind = 0;
        wallConstruction.ConstructionParamIdx = 1;
        wallConstruction.ConstructionLayerResistance = 2.1543;
        // Layer resistance plus 0.198, the addition for a wall with ConstructionParamIdx 1: 2.1543
        // + 0.198 = 2.3523. The coefficient on the next line is its reciprocal, 1 / 2.3523 =
        // 0.4251.
        wallConstruction.ThermalResistanceReduced = {2.3523};
        wallConstruction.KHeatTransmission = {0.4251};
        // Thickness is given in centimetres, so 51.0 stands for 0.51 m.
        wallConstruction.Layers.insert(CLayerData(1, QStringLiteral("Кирпичная кладка: Кирпич глиняный"), 51.0, 0.81));
        wallConstruction.Layers.insert(CLayerData(2, QStringLiteral("Утеплители: Пенополистирол"), 10.0, 0.041));
        walls.insert(wallConstruction);

        CConstructionData floorConstruction(QStringLiteral("Пол по грунту"));
        floorConstruction.ConstructionKind = 1;
        floorConstruction.ConstructionParamIdx = 1;
        floorConstruction.ConstructionLayerResistance = 0.3;
        // A ground floor has four values, one for each zone, where walls and ceilings have one.
        // With ConstructionParamIdx 1 each is (layers + zone resistance) * 1.18, so the first is
        // (0.3 + 2.1) * 1.18 = 2.832 and the last (0.3 + 14.2) * 1.18 = 17.11.
        floorConstruction.ThermalResistanceReduced = {2.832, 5.428, 10.502, 17.11};
        floorConstruction.KHeatTransmission = {0.353, 0.184, 0.0952, 0.0584};
        floorConstruction.Layers.insert(CLayerData(1, QStringLiteral("Бетоны: Бетон"), 10.0, 1.1));
        floors.insert(floorConstruction);

        CConstructionData ceilingConstruction(QStringLiteral("Перекрытие 1"));
        ceilingConstruction.ConstructionKind = 2;
        ceilingConstruction.ConstructionParamIdx = 3;
        ceilingConstruction.ConstructionTypeName = QStringLiteral("Перекрытие чердачное");
        ceilingConstruction.ConstructionAlpha = 12.0;
        ceilingConstruction.ConstructionKn = 0.9;
        ceilingConstruction.ConstructionLayerResistance = 3.5;
        // Uses the outer coefficient set above: 1 / 12 + 0.115 + 3.5 = 3.6983, and 1 / 3.6983 =
        // 0.2704. No layers are inserted, so this construction also covers an empty layer set.
        ceilingConstruction.ThermalResistanceReduced = {3.6983};
        ceilingConstruction.KHeatTransmission = {0.2704};
        ceilings.insert(ceilingConstruction);
    }
};

// Field-by-field equality, so a failure names the record.
inline bool Same(const CBuildingTypeNorms& a, const CBuildingTypeNorms& b)
{
    // Relies on the operator== of the norms type itself, so what counts as equal norms is decided
    // there and not in this header.
    return a == b;
}
inline bool Same(const CModeData& a, const CModeData& b)
{
    return a.ModeId == b.ModeId && a.TempInside == b.TempInside && a.Humidity == b.Humidity
        && a.DayDegreesHeatingSeason == b.DayDegreesHeatingSeason && a.DewPoint == b.DewPoint
        && Same(a.Norms, b.Norms);
}
inline bool Same(const CEmbrasureData& a, const CEmbrasureData& b)
{
    return a.EmbrasureId == b.EmbrasureId && a.EmbrasureType == b.EmbrasureType
        && a.EmbrasureGroup == b.EmbrasureGroup && a.EmbrasureHeight2 == b.EmbrasureHeight2
        && a.EmbrasureHeatTransfer == b.EmbrasureHeatTransfer
        && a.EmbrasureAirPermeability == b.EmbrasureAirPermeability
        && a.EmbrasureNormalMode == b.EmbrasureNormalMode && a.EmbrasureNumber == b.EmbrasureNumber
        && a.EmbrasureWidth == b.EmbrasureWidth && a.EmbrasureHeight == b.EmbrasureHeight
        && a.EmbrasureSquare == b.EmbrasureSquare && a.EmbrasureUpperHeight == b.EmbrasureUpperHeight
        && a.EmbrasureDifference == b.EmbrasureDifference && a.EmbrasureHeatLoss == b.EmbrasureHeatLoss
        && a.EmbrasureInfiltration == b.EmbrasureInfiltration && a.EmbrasureExpenditure == b.EmbrasureExpenditure
        && a.EmbrasureTypeType == b.EmbrasureTypeType && a.EmbrasureTypeKHeight == b.EmbrasureTypeKHeight
        && a.EmbrasureTypeK1 == b.EmbrasureTypeK1 && a.EmbrasureTypeK2 == b.EmbrasureTypeK2
        && a.EmbrasureTypeK3 == b.EmbrasureTypeK3 && a.EmbrasureTypeKHeatTransfer == b.EmbrasureTypeKHeatTransfer;
}
// These declarations must stay above SameSet. The template calls Same on a type known only when it
// is instantiated; by then argument-dependent lookup searches the namespaces of the record types,
// not this one, so just the overloads declared before the template are found. A new record kind
// that is kept in a set needs its declaration here too.
inline bool Same(const CWallData& a, const CWallData& b);
inline bool Same(const CCeilingData& a, const CCeilingData& b);
inline bool Same(const CFloorData& a, const CFloorData& b);
inline bool Same(const CRoomData& a, const CRoomData& b);
inline bool Same(const CGroupData& a, const CGroupData& b);
inline bool Same(const CLayerData& a, const CLayerData& b);
inline bool Same(const CConstructionData& a, const CConstructionData& b);

// Matches sets with the default order and allocator only; a set with a comparator of its own would
// not fit the parameter type.
template <class T>
inline bool SameSet(const std::set<T>& a, const std::set<T>& b)
{
    // The size check has to come first: std::equal runs over the whole of a and would read past
    // the end of a shorter b. Elements are then paired by their place in the sorted order, so sets
    // with ids {1, 2} and {1, 3} have equal sizes but fail at the second pair.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const T& x, const T& y) { return Same(x, y); });
}
inline bool Same(const CWallData& a, const CWallData& b)
{
    // Plain fields come first and the openings last, so && skips the walk through the set once a
    // simple value differs.
    return a.WallId == b.WallId && a.WallName == b.WallName && a.WallDirection == b.WallDirection
        && a.NormalMode == b.NormalMode && a.WallHeight == b.WallHeight && a.WallLength == b.WallLength
        && a.WallSquareWithoutEmbrasure == b.WallSquareWithoutEmbrasure
        && a.WallSquareWithEmbrasure == b.WallSquareWithEmbrasure && a.WallHeatLoss == b.WallHeatLoss
        && a.WallAirLoss == b.WallAirLoss && a.WallHeatExpenditure == b.WallHeatExpenditure
        && a.WallHeatLossEmbrasure == b.WallHeatLossEmbrasure
        && a.WallHeatExpenditureInfiltration == b.WallHeatExpenditureInfiltration
        && a.CalculatedTemperatureOuter == b.CalculatedTemperatureOuter && SameSet(a.Embrasures, b.Embrasures);
}
inline bool Same(const CCeilingData& a, const CCeilingData& b)
{
    return a.CeilingId == b.CeilingId && a.CeilingName == b.CeilingName && a.NormalCeiling == b.NormalCeiling
        && a.CeilingSquareWithoutEmbrasure == b.CeilingSquareWithoutEmbrasure
        && a.CeilingSquareWithEmbrasure == b.CeilingSquareWithEmbrasure && a.CeilingHeatLoss == b.CeilingHeatLoss
        && a.CeilingHeatExpenditure == b.CeilingHeatExpenditure
        && a.CeilingHeatLossEmbrasure == b.CeilingHeatLossEmbrasure
        && a.CalculatedTemperatureOuter == b.CalculatedTemperatureOuter
        && a.CeilingKHeatTransfer == b.CeilingKHeatTransfer && a.CeilingK == b.CeilingK
        && SameSet(a.Embrasures, b.Embrasures);
}
inline bool Same(const CFloorData& a, const CFloorData& b)
{
    return a.FloorId == b.FloorId && a.NormalFloor == b.NormalFloor && a.FloorDataOverlape == b.FloorDataOverlape
        && a.FloorName == b.FloorName && a.FloorSquare == b.FloorSquare && a.FloorSquare1 == b.FloorSquare1
        && a.FloorSquare2 == b.FloorSquare2 && a.FloorSquare3 == b.FloorSquare3 && a.FloorSquare4 == b.FloorSquare4
        && a.CalculatedTemperatureOuter == b.CalculatedTemperatureOuter && a.HeatLoss == b.HeatLoss
        && a.FloorK == b.FloorK && a.KHeatTransfer1 == b.KHeatTransfer1 && a.KHeatTransfer2 == b.KHeatTransfer2
        && a.KHeatTransfer3 == b.KHeatTransfer3 && a.KHeatTransfer4 == b.KHeatTransfer4;
}
inline bool Same(const CRoomData& a, const CRoomData& b)
{
    // The room's mode is compared in full and not by its number alone, because a room may hold
    // other values than the tab1 mode of the same id.
    return a.RoomId == b.RoomId && a.AngleRoom == b.AngleRoom && a.RoomName == b.RoomName
        && a.ExpenditureSanitary == b.ExpenditureSanitary && a.Square == b.Square
        && a.AirSpecificGravityInter == b.AirSpecificGravityInter && a.NumWorkers == b.NumWorkers
        && a.IsKitchen == b.IsKitchen && a.IsWorkersLess3H == b.IsWorkersLess3H
        && a.KInfiltration == b.KInfiltration && a.CalculatedHeatLossFloor == b.CalculatedHeatLossFloor
        && a.CalculatedHeatLossWall == b.CalculatedHeatLossWall && a.CalculatedHeatCostsWall == b.CalculatedHeatCostsWall
        && a.CalculatedHeatLossCeiling == b.CalculatedHeatLossCeiling
        && a.CalculatedHeatCostsCeiling == b.CalculatedHeatCostsCeiling && a.CommonHeatLoss == b.CommonHeatLoss
        && a.CalculatedHeatCostsSanitary == b.CalculatedHeatCostsSanitary
        && a.ExpenditureInfiltration == b.ExpenditureInfiltration && a.CommonNeedInHeat == b.CommonNeedInHeat
        && Same(a.Mode, b.Mode) && SameSet(a.Walls, b.Walls) && SameSet(a.Floors, b.Floors)
        && SameSet(a.Ceilings, b.Ceilings);
}
inline bool Same(const CGroupData& a, const CGroupData& b)
{
    return a.GroupId == b.GroupId && a.Floor == b.Floor && a.GroupName == b.GroupName && SameSet(a.Rooms, b.Rooms)
        && a.FloorNumber == b.FloorNumber && a.BuildingTypeId == b.BuildingTypeId
        && a.BuildingTypeName == b.BuildingTypeName && a.BuildingTypeAirCoefficient == b.BuildingTypeAirCoefficient
        && a.BuildingTypeVentilation == b.BuildingTypeVentilation;
}
inline bool Same(const CLayerData& a, const CLayerData& b)
{
    return a.LayerMaterialID == b.LayerMaterialID && a.LayerMaterial == b.LayerMaterial
        && a.Thickness == b.Thickness && a.Lambda == b.Lambda;
}
inline bool Same(const CConstructionData& a, const CConstructionData& b)
{
    // Comparing the lists also compares their lengths, so a floor that comes back with one
    // coefficient instead of four is unequal.
    return a.ThermalResistanceReduced == b.ThermalResistanceReduced && a.KHeatTransmission == b.KHeatTransmission
        && a.ConstructionParamIdx == b.ConstructionParamIdx && a.ConstructionTypeName == b.ConstructionTypeName
        && a.ConstructionAlpha == b.ConstructionAlpha && a.ConstructionKn == b.ConstructionKn
        && a.ConstructionName == b.ConstructionName && a.ConstructionLayerResistance == b.ConstructionLayerResistance
        && SameSet(a.Layers, b.Layers);
}
inline bool Same(const CTab1Data& a, const CTab1Data& b)
{
    return a.BuildingRegion == b.BuildingRegion && a.HeatingSeason == b.HeatingSeason
        && a.AverTempHeatingSeason == b.AverTempHeatingSeason && a.CalculatedTemp == b.CalculatedTemp
        && SameSet(a.Modes, b.Modes);
}
inline bool Same(const CTab3Data& a, const CTab3Data& b)
{
    return a.BuildingHeight == b.BuildingHeight && a.AirSpecificGravityOut == b.AirSpecificGravityOut
        && a.AirDensityOut == b.AirDensityOut && a.WindVelocity == b.WindVelocity
        && a.VelocityPressure == b.VelocityPressure && a.CalculatedTempStreet == b.CalculatedTempStreet
        && a.PanelBuilding == b.PanelBuilding && a.Infiltration == b.Infiltration && SameSet(a.Groups, b.Groups);
}

// On a failure QVERIFY returns from this function only: the later parts go unchecked, while the
// calling test runs on unless it asks QTest::currentTestFailed(). The message quotes the failed
// expression, such as Same(a.tab3, b.tab3), which tells the part of the project but not the field.
inline void VerifySame(const CProject& a, const CProject& b)
{
    QVERIFY(Same(a.tab1, b.tab1));
    QVERIFY(Same(a.tab3, b.tab3));
    QVERIFY(SameSet(a.walls, b.walls));
    QVERIFY(SameSet(a.floors, b.floors));
    QVERIFY(SameSet(a.ceilings, b.ceilings));
}

} // namespace HeatLossTestData
