/*
 * Works out the heat loss and air heating of a building from its openings up. RecalculateBuilding
 * goes through groups and rooms; RecalculateRoom finds the corner part, has walls, floors and
 * ceilings worked out, and adds them up, each wall or ceiling first working out its own openings.
 * Results are written into the records themselves, so the sums are right only after a
 * recalculation. The outdoor values come from a context that SetBuilding fills beforehand, and the
 * construction coefficients from CalculateConstruction. Further functions check opening heights,
 * compare stored values with the database, and carry changed modes or temperatures into the rooms.
 */
#include "HL_Calculation.h"

#include "FieldValue.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace QuorelHeatLoss
{

namespace
{

// A result that is not a finite number is shown as no result.
double Finite(double value)
{
    // One NaN or infinity would otherwise spread through every sum above it, from opening to wall,
    // room and building.
    return std::isfinite(value) ? value : 0.0;
}

// Decides which permeability an opening takes in CalculateEmbrasure: types 1 to 6 use
// EmbrasureTypeK1, the others a different value of the type for windows and doors.
bool IsResidentialType(int buildingTypeId)
{
    return buildingTypeId >= 1 && buildingTypeId <= 6;
}

// Returns null both without a set and for an unknown name, so callers need one test. The pointer
// leads into the set and holds only while that element stays in it.
const CConstructionData* FindConstruction(const TConstructionSet* constructions, const QString& name)
{
    if (!constructions)
        return nullptr;
    const auto it = constructions->find(CConstructionData(name));
    return it == constructions->end() ? nullptr : &*it;
}

// In the pair found, first is the orientation addition and second the share a corner room may
// take. Null means the table does not know the direction, which differs from an addition of 0.
const std::pair<double, double>* FindOrientation(const CCalculationContext& context, const QString& direction)
{
    if (!context.OrientationAdditions)
        return nullptr;
    const auto it = context.OrientationAdditions->find(direction);
    return it == context.OrientationAdditions->end() ? nullptr : &it->second;
}

void ClearOpeningResults(CEmbrasureData& opening)
{
    // Only results are reset. The opening's area, type values and heights are input and stay.
    opening.EmbrasureDifference = 0.0;
    opening.EmbrasureHeatLoss = 0.0;
    opening.EmbrasureInfiltration = 0.0;
    opening.EmbrasureExpenditure = 0.0;
}

void ClearOpeningResults(TEmbrasureSet& openings)
{
    // Elements of a std::set are const, and InPlace gives write access to them. Only fields that
    // do not take part in the set's order may be changed this way, or later lookups would fail.
    for (const CEmbrasureData& opening : openings)
        ClearOpeningResults(InPlace(opening));
}

// Recalculates every opening of an element in place and sums them.
CEmbrasureTotals CalculateOpenings(TEmbrasureSet& openings, const CCalculationContext& context,
                                   const CModeData& mode, double outerTemperature, int floorNumber,
                                   double indoorSpecificWeight, int buildingTypeId,
                                   const CCornerAddition& corner, const QString& direction)
{
    for (const CEmbrasureData& opening : openings)
        CalculateEmbrasure(InPlace(opening), context, mode, outerTemperature, floorNumber, indoorSpecificWeight,
                           buildingTypeId, corner, direction);
    // The totals read the results just written, so they can be taken only after the loop has
    // finished.
    return CopyOpeningsWithResults(openings.begin(), openings.end(), CEmbrasureTotals());
}

void ClearWallResults(CWallData& wall)
{
    // Brings the losses and air values to 0, those of the openings included, so that the room's
    // sums get nothing from this wall. The areas are left as they are.
    wall.WallHeatLoss = 0.0;
    wall.WallAirLoss = 0.0;
    wall.WallHeatExpenditure = 0.0;
    wall.WallHeatLossEmbrasure = 0.0;
    wall.WallHeatExpenditureInfiltration = 0.0;
    ClearOpeningResults(wall.Embrasures);
}

void ClearCeilingResults(CCeilingData& ceiling)
{
    ceiling.CeilingHeatLoss = 0.0;
    ceiling.CeilingHeatExpenditure = 0.0;
    ceiling.CeilingHeatLossEmbrasure = 0.0;
    ClearOpeningResults(ceiling.Embrasures);
}

// A floor or ceiling typed by a construction refers to it by name; when no
// construction of the project bears that name the element contributes nothing.
bool FloorConstructionExists(const CFloorData& floor, const CCalculationContext& context)
{
    if (floor.NormalFloor)
        return true;
    // A floor with FloorDataOverlape set takes its construction from the ceilings' set, any other
    // from the floors' set; the same name in the wrong set does not count.
    const TConstructionSet* set = floor.FloorDataOverlape ? context.CeilingConstructions
                                                          : context.FloorConstructions;
    return FindConstruction(set, floor.FloorName) != nullptr;
}

bool CeilingConstructionExists(const CCeilingData& ceiling, const CCalculationContext& context)
{
    return ceiling.NormalCeiling || FindConstruction(context.CeilingConstructions, ceiling.CeilingName);
}

} // namespace

void CCalculationContext::SetBuilding(const CTab3Data& building)
{
    // An outdoor value the project does not hold (yet) counts as 0.
    BuildingHeight = Finite(building.BuildingHeight);
    AirSpecificGravityOut = Finite(building.AirSpecificGravityOut);
    AirDensityOut = Finite(building.AirDensityOut);
    WindVelocity = Finite(building.WindVelocity);
    VelocityPressure = Finite(building.VelocityPressure);
    CalculatedTempStreet = Finite(building.CalculatedTempStreet);
    // The project holds these two switches as numbers; any value other than 0 turns them on. The
    // construction sets and the orientation table of the context are not touched here.
    InfiltrationOn = building.Infiltration != 0;
    PanelBuilding = building.PanelBuilding != 0;
}

bool IsOuterDirection(const CCalculationContext& context, const QString& direction)
{
    // A direction has to pass both tests. The inner wall's direction may stand in the table with
    // an addition of its own and still brings no corner part.
    return direction != InnerWallDirection() && FindOrientation(context, direction) != nullptr;
}

CCornerAddition RoomCornerAddition(const CCalculationContext& context, bool cornerRoom,
                                   const QStringList& wallDirections)
{
    if (!cornerRoom)
        return CCornerAddition();
    bool outerWall = false;
    double share = 0.0;
    for (const QString& direction : wallDirections)
    {
        if (!IsOuterDirection(context, direction))
            continue;
        // IsOuterDirection has already found this direction in the table, so the pointer cannot be
        // null here.
        const double value = FindOrientation(context, direction)->second;
        // The smallest share of the outer walls wins: 0.13 and 0.05 give 0.05. The flag marks the
        // first one found; comparing with the starting 0 instead would turn every positive share
        // into 0.
        share = outerWall ? std::min(share, value) : value;
        outerWall = true;
    }
    return CCornerAddition(Finite(share));
}

CCornerAddition RoomCornerAddition(const CCalculationContext& context, bool cornerRoom,
                                   const std::set<CWallData>& walls)
{
    QStringList directions;
    for (const CWallData& wall : walls)
        directions << wall.WallDirection;
    // Order and repeated directions do not matter, since only the smallest share is taken.
    return RoomCornerAddition(context, cornerRoom, directions);
}

bool IsUpperHeightGiven(const CEmbrasureData& opening)
{
    // A height of 0, a negative one and one that is not a number all count as not given, because
    // the comparison is false for each.
    return opening.EmbrasureUpperHeight > 0.0;
}

bool IsBuildingHeightGiven(double buildingHeight)
{
    return buildingHeight > 0.0;
}

OpeningHeights CheckOpeningHeights(const CEmbrasureData& opening, double buildingHeight)
{
    // The order of the tests decides the answer: with both heights absent the opening's own height
    // is reported first. With a building of 10, a top at 12 is above it, while a top at exactly 10
    // is still valid.
    if (!IsUpperHeightGiven(opening))
        return OpeningHeights::NoUpperHeight;
    if (!IsBuildingHeightGiven(buildingHeight))
        return OpeningHeights::NoBuildingHeight;
    // Not finite counts as above: no result rather than a NaN.
    if (!(opening.EmbrasureUpperHeight <= buildingHeight))
        return OpeningHeights::AboveBuilding;
    return OpeningHeights::Given;
}

namespace
{

// The openings of the building that `wanted` picks, in the order of groups,
// rooms, walls then ceilings, openings.
template <class Wanted>
std::vector<COpeningPlace> OpeningPlaces(const CTab3Data& building, Wanted wanted)
{
    std::vector<COpeningPlace> places;
    // The place is passed by value: the caller fills in the wall or ceiling, and each opening then
    // overwrites only the last three fields before a copy is stored.
    auto note = [&places, &wanted](const CGroupData& group, const CRoomData& room, COpeningPlace place,
                                   const TEmbrasureSet& openings) {
        place.GroupName = group.GroupName;
        place.RoomName = room.RoomName;
        // The predicate is called once for each opening, in the order the places are stored.
        // OpeningsOfDifferingTypes relies on this to keep its own list in step.
        for (const CEmbrasureData& opening : openings)
            if (wanted(opening))
            {
                place.OpeningId = opening.EmbrasureId;
                place.OpeningType = opening.EmbrasureType;
                place.UpperHeight = opening.EmbrasureUpperHeight;
                places.push_back(place);
            }
    };
    for (const CGroupData& group : building.Groups)
        for (const CRoomData& room : group.Rooms)
        {
            for (const CWallData& wall : room.Walls)
            {
                COpeningPlace place;
                place.ElementId = wall.WallId;
                place.ElementName = wall.WallName;
                place.Direction = wall.WallDirection;
                note(group, room, place, wall.Embrasures);
            }
            for (const CCeilingData& ceiling : room.Ceilings)
            {
                COpeningPlace place;
                // Marks the place as one in a ceiling. Direction stays at its default, since a
                // ceiling has none.
                place.InWall = false;
                place.ElementId = ceiling.CeilingId;
                place.ElementName = ceiling.CeilingName;
                note(group, room, place, ceiling.Embrasures);
            }
        }
    return places;
}

} // namespace

std::vector<COpeningPlace> OpeningsWithoutUpperHeight(const CTab3Data& building)
{
    return OpeningPlaces(building, [](const CEmbrasureData& opening) { return !IsUpperHeightGiven(opening); });
}

std::vector<COpeningPlace> OpeningsAboveBuilding(const CTab3Data& building)
{
    const double height = building.BuildingHeight;
    // Without a building height this list is empty: CheckOpeningHeights then answers
    // NoBuildingHeight before it compares the two.
    return OpeningPlaces(building, [height](const CEmbrasureData& opening) {
        return CheckOpeningHeights(opening, height) == OpeningHeights::AboveBuilding;
    });
}

bool SplitOpeningType(const QString& stored, QString& group, QString& type)
{
    // "Group: A:B:C" gives the group "Group" and the type "A:B:C". Empty parts are dropped before
    // the count, and with other than four parts the function fails and leaves both outputs as they
    // were.
    const QStringList parts = stored.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    group = parts[0];
    type = parts[1].trimmed() + QLatin1Char(':') + parts[2] + QLatin1Char(':') + parts[3];
    return true;
}

bool HoldsTypeValues(const CEmbrasureData& opening)
{
    // An opening with all five numbers at 0 counts as holding no values of its type, so it is not
    // reported as differing from the database.
    return opening.EmbrasureTypeKHeight != 0.0 || opening.EmbrasureTypeK1 != 0.0 || opening.EmbrasureTypeK2 != 0.0
           || opening.EmbrasureTypeK3 != 0.0 || opening.EmbrasureTypeKHeatTransfer != 0.0;
}

QStringList OpeningTypeDifferences(const CEmbrasureData& opening, const TEmbrasureCatalogue& catalogue)
{
    // An empty list means there is nothing to report, not that the values agree: it also comes
    // back for a type text that does not split, an opening without values, and a type that the
    // catalogue lacks or marks as unusable.
    QStringList lines;
    QString groupName;
    QString typeName;
    if (!SplitOpeningType(opening.EmbrasureType, groupName, typeName))
        return lines;
    const auto group = catalogue.find(groupName);
    if (!HoldsTypeValues(opening) || group == catalogue.end())
        return lines;
    const auto type = group->second.find(typeName);
    if (type == group->second.end() || !type->second.NumbersUsable)
        return lines;
    const CEmbrasureTypeValues& base = type->second;
    // Pairs each caption with the database's number and the project's, so that one loop can
    // compare and word all five.
    const struct
    {
        const char* caption;
        double database;
        double held;
    } numbers[] = {{"K теплопередачи, Вт/м2 К", base.EmbrasureTypeKHeatTransfer, opening.EmbrasureTypeKHeatTransfer},
                   {"K высоты", base.EmbrasureTypeKHeight, opening.EmbrasureTypeKHeight},
                   {"D1, кг/м2 ч", base.EmbrasureTypeK1, opening.EmbrasureTypeK1},
                   {"D2, кг/м2 ч", base.EmbrasureTypeK2, opening.EmbrasureTypeK2},
                   {"D3, кг/м2 ч", base.EmbrasureTypeK3, opening.EmbrasureTypeK3}};
    // The comparison is exact, with no tolerance, so even a tiny difference gives a line.
    for (const auto& number : numbers)
        if (number.database != number.held)
            lines << QStringLiteral("%1: %2 (в проекте %3)")
                         .arg(QApplication::translate("QApplication", number.caption),
                              QuorelModuleSkeleton::GivenText(number.database),
                              QuorelModuleSkeleton::GivenText(number.held));
    return lines;
}

std::vector<std::pair<COpeningPlace, QStringList>> OpeningsOfDifferingTypes(const CTab3Data& building,
                                                                            const TEmbrasureCatalogue& catalogue)
{
    std::vector<QStringList> differences;
    // The predicate stores the lines at the moment it accepts an opening, so places and
    // differences grow together and the same index means the same opening in both.
    const std::vector<COpeningPlace> places = OpeningPlaces(building, [&](const CEmbrasureData& opening) {
        QStringList lines = OpeningTypeDifferences(opening, catalogue);
        if (lines.isEmpty())
            return false;
        differences.push_back(std::move(lines));
        return true;
    });
    std::vector<std::pair<COpeningPlace, QStringList>> openings;
    for (std::size_t i = 0; i < places.size() && i < differences.size(); ++i)
        openings.emplace_back(places[i], differences[i]);
    return openings;
}

double CoefficientFromResistance(double resistance)
{
    // A resistance of 0 means that none is given; dividing by it would give infinity. The result 0
    // then means no coefficient, and the element shows no loss.
    if (!std::isfinite(resistance) || resistance <= 0.0)
        return 0.0;
    return 1.0 / resistance;
}

bool IsStreetTemperature(double outerTemperature, double streetTemperature)
{
    // The tolerance allows for tiny rounding differences between two stored temperatures. The
    // answer decides whether wind and joint air count for an element, and which elements follow a
    // new street temperature.
    return std::fabs(outerTemperature - streetTemperature) < 1e-9;
}

double AirSpecificWeight(double temperature)
{
    // At 20 degrees this gives 3463 / 293, about 11.82, and at -25 about 13.96. The colder air is
    // heavier, and that difference drives the pressure in the calculations below. A temperature of
    // -273 or less gives 0.
    const double absolute = 273.0 + temperature;
    return absolute > 0.0 ? Finite(3463.0 / absolute) : 0.0;
}

// Reads the opening's area, type values and top height and writes its coefficient, permeability,
// pressure difference, loss and air heating. The caller chooses the direction and the corner part;
// the outdoor temperature is that of the wall or ceiling the opening is in.
void CalculateEmbrasure(CEmbrasureData& opening, const CCalculationContext& context, const CModeData& mode,
                        const double& outerTemperature, const int& floorNumber,
                        const double& indoorSpecificWeight, const int& buildingTypeId,
                        const CCornerAddition& corner, const QString& direction)
{
    const QString& group = opening.EmbrasureGroup;
    const CBuildingTypeNorms& norms = mode.Norms;
    const bool windowGroup = group == OpeningGroups::Windows() || group == OpeningGroups::BalconyDoor();
    const bool doorGroup = group == OpeningGroups::Door() || group == OpeningGroups::Gates();
    const bool gates = group == OpeningGroups::Gates();

    // 1-2. Coefficient: the type's, or by the norms of the room's mode.
    double k = opening.EmbrasureTypeKHeatTransfer;
    // Only a type by norms follows the room's mode. When its group matches none of the cases
    // below, the coefficient of the type itself stays in force.
    if (IsByNormsOpeningType(opening.EmbrasureTypeType))
    {
        opening.EmbrasureNormalMode = static_cast<int>(mode.ModeId);
        // For doors the storey counts: storey 1 takes the norm Doors1 and every other number, 0
        // included, takes Doors2.
        if (windowGroup)
            k = CoefficientFromResistance(norms.Windows);
        else if (group == OpeningGroups::ShopWindow())
            k = CoefficientFromResistance(norms.ShopWindow);
        else if (group == OpeningGroups::Door())
            k = CoefficientFromResistance(floorNumber == 1 ? norms.Doors1 : norms.Doors2);
        else if (gates)
            k = CoefficientFromResistance(norms.Gates);
    }

    // 3. Air permeability by the building type.
    double a = opening.EmbrasureTypeK1;
    // Windows and balcony doors choose between two values of the type, doors and gates between
    // three, as building type 9 has its own. Any other group keeps EmbrasureTypeK1.
    if (windowGroup)
        a = IsResidentialType(buildingTypeId) ? opening.EmbrasureTypeK1 : opening.EmbrasureTypeK2;
    else if (doorGroup)
        a = IsResidentialType(buildingTypeId) ? opening.EmbrasureTypeK1
            : buildingTypeId == 9              ? opening.EmbrasureTypeK3
                                               : opening.EmbrasureTypeK2;

    // 4.
    opening.EmbrasureHeatTransfer = Finite(k);
    opening.EmbrasureAirPermeability = a;
    opening.EmbrasureHeight2 = opening.EmbrasureTypeKHeight;

    // 5-6. Pressure difference; wind only on the street side. Without the
    // height of its top or of the building, or with its top above the
    // building, the opening has none (and lets no air in) until the heights
    // are put right: never one found from a height of 0.
    const double wind =
        IsStreetTemperature(outerTemperature, context.CalculatedTempStreet) ? context.WindVelocity : 0.0;
    // With a building of 20, a top at 5, weights of 13.96 and 11.82, a density of 1.423, wind of 5
    // and a coefficient of 1, this is 15 * 2.14 + 0.7 * 1.423 * 25, about 57. Away from the street
    // only the first part is left.
    const double difference =
        CheckOpeningHeights(opening, context.BuildingHeight) == OpeningHeights::Given
            ? Finite((context.BuildingHeight - opening.EmbrasureUpperHeight)
                         * (context.AirSpecificGravityOut - indoorSpecificWeight)
                     + 0.7 * context.AirDensityOut * wind * wind * context.VelocityPressure)
            : 0.0;

    // 7. Additions for orientation, corner room and height. The room's corner
    // part goes to openings of outer walls; it is a share of the opening's
    // own loss, and the area already holds every opening of the count, so it
    // is taken once whatever the count.
    double beta = 0.0;
    // A direction the table does not know gives no addition at all, so the height part is dropped
    // together with the other two.
    if (const std::pair<double, double>* addition = FindOrientation(context, direction))
    {
        const double cornerPart = IsOuterDirection(context, direction) ? corner.Share : 0.0;
        // For gates the type's number is the addition itself; for the rest it is taken per unit of
        // building height, so 0.01 in a building of 20 adds 0.2.
        const double height = gates ? opening.EmbrasureTypeKHeight
                                    : context.BuildingHeight * opening.EmbrasureTypeKHeight;
        // A corner part of 0.05, an orientation addition of 0.1 and a height part of 0.2 make
        // 0.35, so the loss is multiplied by 1.35.
        beta = cornerPart + addition->first + height;
    }

    // Negative when it is warmer outside than in. The loss is then negative too and lowers the
    // room's sum.
    const double deltaT = mode.TempInside - outerTemperature;
    // 8.
    opening.EmbrasureHeatLoss = Finite(opening.EmbrasureHeatTransfer * opening.EmbrasureSquare * deltaT * (1.0 + beta));
    // 9. Air enters only under a positive pressure difference.
    double flow = 0.0;
    // The test also protects the powers below: a fractional power or a root of a negative number
    // would be NaN.
    if (difference > 0.0)
    {
        // An open passage has no permeability, so its flow depends on area and pressure alone:
        // area 2 at a difference of 16 gives 3456 * 2 * 4 = 27648. Otherwise area 2, a difference
        // of 10 and a permeability of 6 give about 12.1.
        if (group == OpeningGroups::Open())
            flow = 3456.0 * opening.EmbrasureSquare * std::sqrt(difference);
        else
            flow = 0.216 * opening.EmbrasureSquare * std::pow(difference, 0.67) * a;
    }
    opening.EmbrasureInfiltration = Finite(flow);
    // 10-11.
    opening.EmbrasureExpenditure = Finite(0.28 * opening.EmbrasureInfiltration * deltaT);
    // Stored as found, so it can be negative; the flow and its heat are 0 in that case.
    opening.EmbrasureDifference = difference;
}

// Works out the wall's openings, its net area, its own loss and the air through its joints, and
// then the totals with the openings. RecalculateRoom adds up only the last two fields written, so
// the others are parts of them and must not be added again.
void CalculateWall(CWallData& wall, const CCalculationContext& context, const int& buildingTypeId,
                   const CCornerAddition& corner, const CModeData& mode, const int& floorNumber,
                   const double& indoorSpecificWeight)
{
    // 1. Coefficient.
    double k = 0.0;
    if (wall.WallName == ByNormsWallType())
    {
        // Records which mode the norm came from. For a wall typed by a construction the stored
        // mode is left unchanged.
        wall.NormalMode = static_cast<int>(mode.ModeId);
        k = CoefficientFromResistance(mode.Norms.Walls);
    }
    else
    {
        const CConstructionData* construction = FindConstruction(context.WallConstructions, wall.WallName);
        // A wall whose construction is gone must not keep old losses, as the room would go on
        // adding them. Its openings are cleared with it, although they have types of their own.
        if (!construction)
        {
            ClearWallResults(wall);
            return;
        }
        // CalculateConstruction leaves one variant for a wall, so the first is the one to use. An
        // empty list means that the construction has not been worked out and counts as 0.
        k = construction->KHeatTransmission.empty() ? 0.0 : Finite(construction->KHeatTransmission.front());
    }

    const double outer = wall.CalculatedTemperatureOuter;
    // 2-4. Openings and the net area.
    const CEmbrasureTotals openings = CalculateOpenings(wall.Embrasures, context, mode, outer, floorNumber,
                                                        indoorSpecificWeight, buildingTypeId, corner,
                                                        wall.WallDirection);
    // A wall of 20 with openings of 3 in all leaves 17. The openings lose heat at their own
    // coefficients, so their area must not count in the wall's loss too.
    wall.WallSquareWithEmbrasure = Finite(wall.WallSquareWithoutEmbrasure - openings.Sums.EmbrasureSquare);

    // 5-6. Additions: the direction's orientation addition and, for an outer
    // wall, the room's corner part. A direction the orientation table does not
    // know (a file from elsewhere or edited by hand) gets none, as its
    // openings do; every result below is still written.
    double beta = 0.0;
    if (const std::pair<double, double>* addition = FindOrientation(context, wall.WallDirection))
        beta = addition->first + (IsOuterDirection(context, wall.WallDirection) ? corner.Share : 0.0);
    // For a net area of 17, 20 degrees inside, -25 outside, a coefficient of 0.3125 and additions
    // of 0.15, the loss is 17 * 45 * 0.3125 * 1.15, about 275.
    const double deltaT = mode.TempInside - outer;

    // 7.
    wall.WallHeatLoss = Finite(wall.WallSquareWithEmbrasure * deltaT * k * (1.0 + beta));

    // 8-10. Air through the joints of a panel building's street wall; none
    // found from a building height never given.
    double difference = 0.0;
    // The level is taken from the storey number: storey 2 of a building 20 high gives 20 - 6 - 1.5
    // = 12.5. Storey 0 gets no difference. The wind is taken in full, as the result is used only
    // for a street wall.
    if (floorNumber != 0 && IsBuildingHeightGiven(context.BuildingHeight))
        difference = (context.BuildingHeight - 3.0 * floorNumber - 1.5)
                         * (context.AirSpecificGravityOut - indoorSpecificWeight)
                     + 0.7 * context.AirDensityOut * context.WindVelocity * context.WindVelocity
                           * context.VelocityPressure;
    wall.WallAirLoss = 0.0;
    // All three conditions are needed, otherwise the air stays 0. A wall 4 by 2.5 at a difference
    // of 40 lets in 6.5 * 0.05 * 40 = 13.
    if (IsStreetTemperature(outer, context.CalculatedTempStreet) && context.PanelBuilding && difference > 0.0)
        wall.WallAirLoss = Finite((wall.WallLength + wall.WallHeight) * 0.05 * difference);
    wall.WallHeatExpenditure = Finite(wall.WallAirLoss * 0.28 * deltaT);

    // 11-12.
    wall.WallHeatLossEmbrasure = Finite(wall.WallHeatLoss + openings.Sums.EmbrasureHeatLoss);
    // Adds the heating of the air through the joints to that of the air through the openings.
    wall.WallHeatExpenditureInfiltration = Finite(wall.WallHeatExpenditure + openings.Sums.EmbrasureExpenditure);
}

// Takes the coefficients from the floor record and does not check that its construction exists;
// RecalculateRoom does that before the call. The reference returned is the floor passed in.
CFloorData& CalculateFloor(CFloorData& floor, const CModeData& mode)
{
    const double deltaT = mode.TempInside - floor.CalculatedTemperatureOuter;
    // A floor over another space has one area, one coefficient and a reduction factor. Any other
    // floor is split into four zones: areas of 10 and 5 with coefficients of 0.4 and 0.2, the rest
    // 0, lose 100 at a difference of 20 degrees.
    if (floor.FloorDataOverlape)
        floor.HeatLoss = deltaT * floor.FloorSquare * floor.KHeatTransfer1 * floor.FloorK;
    else
        floor.HeatLoss = deltaT
                         * (floor.FloorSquare1 * floor.KHeatTransfer1 + floor.FloorSquare2 * floor.KHeatTransfer2
                            + floor.FloorSquare3 * floor.KHeatTransfer3 + floor.FloorSquare4 * floor.KHeatTransfer4);
    floor.HeatLoss = Finite(floor.HeatLoss);
    return floor;
}

void CalculateCeiling(CCeilingData& ceiling, const CCalculationContext& context, const CModeData& mode,
                      const int& floorNumber, const double& indoorSpecificWeight, const int& buildingTypeId,
                      const CCornerAddition& corner)
{
    const double outer = ceiling.CalculatedTemperatureOuter;
    // The empty direction: a ceiling's openings take no orientation, corner
    // or height addition.
    const CEmbrasureTotals openings = CalculateOpenings(ceiling.Embrasures, context, mode, outer, floorNumber,
                                                        indoorSpecificWeight, buildingTypeId, corner,
                                                        QString());
    // The net area needs the openings' sums, so the openings have to be worked out first.
    ceiling.CeilingSquareWithEmbrasure = Finite(ceiling.CeilingSquareWithoutEmbrasure - openings.Sums.EmbrasureSquare);
    // The coefficient and the reduction factor are those held by the ceiling record; the
    // construction set is not read here.
    ceiling.CeilingHeatLoss = Finite(ceiling.CeilingSquareWithEmbrasure * (mode.TempInside - outer)
                                     * ceiling.CeilingKHeatTransfer * ceiling.CeilingK);
    // The ceiling lets in no air of its own, so this is the openings' part alone, while the loss
    // below joins both parts.
    ceiling.CeilingHeatExpenditure = openings.Sums.EmbrasureExpenditure;
    ceiling.CeilingHeatLossEmbrasure = Finite(ceiling.CeilingHeatLoss + openings.Sums.EmbrasureHeatLoss);
}

// The order matters: the indoor air weight and the corner part are needed by the elements, the
// elements by the sums, and the summed loss by the sanitary air when that is given as a share. The
// results overwrite those of the last run, so repeating the call changes nothing.
void RecalculateRoom(CRoomData& room, const CCalculationContext& context, const int& buildingTypeId,
                     const bool& cornerRoom, const int& floorNumber)
{
    const CModeData& mode = room.Mode;
    // 1.
    room.AirSpecificGravityInter = AirSpecificWeight(mode.TempInside);
    const double gammaIn = room.AirSpecificGravityInter;
    // The corner part is the room's: every outer wall, door and window of a
    // corner room takes the same one.
    const CCornerAddition corner = RoomCornerAddition(context, cornerRoom, room.Walls);

    // 2. Walls.
    double wallLoss = 0.0;
    double wallAir = 0.0;
    for (const CWallData& element : room.Walls)
    {
        CWallData& wall = InPlace(element);
        CalculateWall(wall, context, buildingTypeId, corner, mode, floorNumber, gammaIn);
        // The fields with the openings included are summed, so the openings must not be added
        // separately.
        wallLoss += wall.WallHeatLossEmbrasure;
        wallAir += wall.WallHeatExpenditureInfiltration;
    }

    // 3. Floors.
    double floorLoss = 0.0;
    for (const CFloorData& element : room.Floors)
    {
        CFloorData& floor = InPlace(element);
        // A floor whose construction is gone gets 0 instead of keeping its last loss, which would
        // otherwise stay in the room's sum.
        if (FloorConstructionExists(floor, context))
            CalculateFloor(floor, mode);
        else
            floor.HeatLoss = 0.0;
        floorLoss += floor.HeatLoss;
    }

    // 4. Ceilings.
    double ceilingLoss = 0.0;
    double ceilingAir = 0.0;
    for (const CCeilingData& element : room.Ceilings)
    {
        CCeilingData& ceiling = InPlace(element);
        // As with the floors, a missing construction clears the element, here together with its
        // openings.
        if (CeilingConstructionExists(ceiling, context))
            CalculateCeiling(ceiling, context, mode, floorNumber, gammaIn, buildingTypeId, corner);
        else
            ClearCeilingResults(ceiling);
        ceilingLoss += ceiling.CeilingHeatLossEmbrasure;
        ceilingAir += ceiling.CeilingHeatExpenditure;
    }

    // 5-6.
    // The sums pass through the same guard as their terms.
    room.CalculatedHeatLossWall = Finite(wallLoss);
    room.CalculatedHeatCostsWall = Finite(wallAir);
    room.CalculatedHeatLossFloor = Finite(floorLoss);
    room.CalculatedHeatLossCeiling = Finite(ceilingLoss);
    room.CalculatedHeatCostsCeiling = Finite(ceilingAir);
    // Holds the loss through walls, floors and ceilings without any air, and has to be ready
    // before step 7, which may take a share of it.
    room.CommonHeatLoss = Finite(room.CalculatedHeatLossWall + room.CalculatedHeatLossFloor
                                 + room.CalculatedHeatLossCeiling);

    // 7. Heat for the sanitary air.
    if (room.ExpenditureSanitary > 0.0)
        room.CalculatedHeatCostsSanitary = Finite(0.28 * room.ExpenditureSanitary * context.AirDensityOut
                                                  * (mode.TempInside - context.CalculatedTempStreet));
    else
        room.CalculatedHeatCostsSanitary = Finite(room.KInfiltration * room.CommonHeatLoss);

    // 8-10. The larger of the element air and the sanitary air.
    const double elementAir = Finite(room.CalculatedHeatCostsWall + room.CalculatedHeatCostsCeiling);
    // The two amounts are not added: 500 for the elements and 800 for the sanitary air count as
    // 800, not 1300.
    const double air = room.CalculatedHeatCostsSanitary < elementAir ? elementAir : room.CalculatedHeatCostsSanitary;
    // With infiltration off only this total is 0; the air values of the walls, openings and
    // sanitary air above are still worked out and stored.
    room.ExpenditureInfiltration = context.InfiltrationOn ? air : 0.0;
    room.CommonNeedInHeat = Finite(room.CommonHeatLoss + room.ExpenditureInfiltration);
}

void RecalculateGroup(CGroupData& group, const CCalculationContext& context)
{
    // The building type and the storey belong to the group, the corner mark to each room. Any
    // AngleRoom other than 0 makes a corner room.
    for (const CRoomData& room : group.Rooms)
        RecalculateRoom(InPlace(room), context, group.BuildingTypeId, room.AngleRoom, group.FloorNumber);
}

double GetGroupHeatDemand(const CGroupData& group)
{
    double sum = 0.0;
    // Adds the stored demands and recalculates nothing, so the rooms have to be up to date.
    for (const CRoomData& room : group.Rooms)
        sum += room.CommonNeedInHeat;
    return Finite(sum);
}

double GetBuildingHeatLoss(const CTab3Data& building)
{
    double sum = 0.0;
    // Each group is rounded to two decimals before it is added, so the total equals the sum of the
    // rounded group figures: 10.004 twice gives 20.00, where the unrounded sum would round to
    // 20.01.
    for (const CGroupData& group : building.Groups)
        sum += QString::number(GetGroupHeatDemand(group), 'f', 2).toDouble();
    return Finite(sum);
}

// The context has to hold this building's outdoor values already; they are not taken from the
// building here. The total is read from the groups, so it comes last.
void RecalculateBuilding(CTab3Data& building, const CCalculationContext& context)
{
    for (const CGroupData& group : building.Groups)
        RecalculateGroup(InPlace(group), context);
    building.TotalHeatLoss = GetBuildingHeatLoss(building);
}

bool FollowModes(CTab3Data& building, const std::set<CModeData>& modes)
{
    bool changed = false;
    for (const CGroupData& group : building.Groups)
        for (const CRoomData& room : group.Rooms)
        {
            // The room's own mode serves as the key. A room whose mode is no longer in the set
            // keeps the copy it has.
            const auto mode = modes.find(room.Mode);
            if (mode == modes.end() || SameModeValues(room.Mode, *mode))
                continue;
            InPlace(room).Mode = *mode;
            changed = true;
        }
    // Only the modes are replaced. True tells the caller that the rooms' results no longer match
    // them and need a recalculation.
    return changed;
}

void SetStreetTemperature(CTab3Data& building, double temperature)
{
    // The old value is kept because it marks the elements that face the street. When it changes
    // from -25 to -28, a wall at -25 follows, while a floor over a basement at 5 stays at 5.
    const double old = building.CalculatedTempStreet;
    auto follow = [old, temperature](double& outer) {
        if (IsStreetTemperature(outer, old))
            outer = temperature;
    };
    for (const CGroupData& group : building.Groups)
        for (const CRoomData& room : group.Rooms)
        {
            for (const CWallData& wall : room.Walls)
                follow(InPlace(wall).CalculatedTemperatureOuter);
            for (const CFloorData& floor : room.Floors)
                follow(InPlace(floor).CalculatedTemperatureOuter);
            for (const CCeilingData& ceiling : room.Ceilings)
                follow(InPlace(ceiling).CalculatedTemperatureOuter);
        }

    building.CalculatedTempStreet = temperature;
    // Weight and density depend on the temperature and have to change with it: -25 gives about
    // 13.96 and 1.42. The losses are not recalculated here.
    building.AirSpecificGravityOut = AirSpecificWeight(temperature);
    building.AirDensityOut = building.AirSpecificGravityOut / 9.81;
}

double InterpolateVelocityPressure(const TWindTable& table, double height, double& windVelocity,
                                   double previous)
{
    // The caller's velocity is limited even when the table turns out to be unusable and the
    // previous coefficient is returned.
    if (windVelocity > 10.0)
        windVelocity = 10.0;
    else if (windVelocity < 5.0)
        windVelocity = 5.0;
    // One header row and two height rows are the least that can be interpolated; the header also
    // needs two velocities besides its first cell.
    if (table.size() < 3 || table.front().size() < 3)
        return previous;
    const std::vector<double>& header = table.front();

    int row = -1;
    // Looks for two neighbouring rows that enclose the height. On a height equal to an inner row
    // the later pair wins, and both pairs would give that row's value.
    for (std::size_t i = 1; i + 1 < table.size(); ++i)
        if (!table[i].empty() && !table[i + 1].empty() && table[i][0] <= height && table[i + 1][0] >= height)
            row = static_cast<int>(i);
    int cell = -1;
    // The first cell of the header stands above the column of heights and is no velocity, so the
    // search starts at 1.
    for (std::size_t j = 1; j + 1 < header.size(); ++j)
        if (header[j] <= windVelocity && header[j + 1] >= windVelocity)
            cell = static_cast<int>(j);
    if (row < 0 || cell < 0)
        return previous;

    const std::vector<double>& low = table[row];
    const std::vector<double>& high = table[row + 1];
    // Rows may be shorter than the header, so both need the cell to the right as well.
    if (low.size() <= std::size_t(cell + 1) || high.size() <= std::size_t(cell + 1))
        return previous;
    // Interpolates by height in both columns, then by velocity between them. Heights 10 and 20
    // with values 1.0, 1.2 and 1.4, 1.6 at velocities 5 and 6 give 1.2 and 1.4 at a height of 15,
    // and so 1.3 at 5.5.
    const double hShare = (height - low[0]) / (high[0] - low[0]);
    const double a = low[cell] + hShare * (high[cell] - low[cell]);
    const double b = low[cell + 1] + hShare * (high[cell + 1] - low[cell + 1]);
    const double wShare = (windVelocity - header[cell]) / (header[cell + 1] - header[cell]);
    const double result = a + (b - a) * wShare;
    // Two rows of equal height, or two equal velocities, make a share 0 / 0; the previous
    // coefficient is then kept.
    return std::isfinite(result) ? result : previous;
}

void CalculateConstruction(CConstructionData& construction)
{
    // The lists are filled by appending, so without clearing them a second run would leave the old
    // variants in front, where CalculateWall reads.
    construction.ThermalResistanceReduced.clear();
    construction.KHeatTransmission.clear();

    bool usable = true;
    double layers = 0.0;
    for (const QuorelMaterialDatabase::CLayerData& layer : construction.Layers)
    {
        // One unusable layer spoils the whole construction: leaving it out would give a resistance
        // that looks valid but is too low. The loop still runs on, and the sum is dropped later.
        if (!QuorelMaterialDatabase::IsLayerUsable(layer))
            usable = false;
        layers += QuorelMaterialDatabase::LayerResistance(layer);
    }
    construction.ConstructionLayerResistance = usable ? layers : 0.0;

    std::vector<double>& variants = construction.ThermalResistanceReduced;
    switch (construction.ConstructionKind)
    {
    case CConstructionData::KindWall:
    {
        const int idx = construction.ConstructionParamIdx;
        // Layers of 2.0 with index 1 make 2.198 and a coefficient of about 0.455. Any index other
        // than 1 or 2 adds 0.158.
        variants.push_back(layers + (idx == 1 ? 0.198 : idx == 2 ? 0.23 : 0.158));
        break;
    }
    case CConstructionData::KindCeiling:
    {
        const double alpha = construction.ConstructionAlpha;
        // Guards the division below. The layer resistance is already stored by now, so a missing
        // alpha brings only the variant and its coefficient to 0. With alpha 10 and layers of 3.0
        // the variant is 3.215.
        if (!(alpha > 0.0))
            usable = false;
        variants.push_back(usable ? 1.0 / alpha + 0.115 + layers : 0.0);
        break;
    }
    case CConstructionData::KindFloor:
    {
        const double f = construction.ConstructionParamIdx == 1 ? 1.18 : 1.0;
        // Gives four variants in the order of the floor's zones. Layers of 1.0 with index 1 make
        // the first (1.0 + 2.1) * 1.18 = 3.658.
        for (double zone : {2.1, 4.3, 8.6, 14.2})
            variants.push_back((layers + zone) * f);
        break;
    }
    default:
        // Another kind gets no variants, so both lists stay empty and readers have to allow for
        // that.
        break;
    }
    for (double& r : variants)
    {
        // An unusable variant becomes 0 and is not removed, so each coefficient keeps the index of
        // its resistance.
        if (!usable || !std::isfinite(r))
            r = 0.0;
        construction.KHeatTransmission.push_back(CoefficientFromResistance(r));
    }
}

std::vector<CLayerLambdaDifference> LayerLambdaDifferences(const TConstructionSet& constructions,
                                                           const TLayerLambdaLookup& lookup)
{
    std::vector<CLayerLambdaDifference> differences;
    for (const CConstructionData& construction : constructions)
        for (const QuorelMaterialDatabase::CLayerData& layer : construction.Layers)
        {
            // An empty answer means that the lookup has no value for the material; such a layer is
            // passed over and not reported as a difference.
            const std::optional<double> database = lookup(layer.LayerMaterial);
            if (database && *database != layer.Lambda)
                differences.push_back({construction.ConstructionName, layer.LayerMaterial, layer.Lambda, *database});
        }
    return differences;
}

bool TakeDatabaseLambdas(TConstructionSet& constructions, const TLayerLambdaLookup& lookup)
{
    bool changed = false;
    for (const CConstructionData& element : constructions)
    {
        CConstructionData& construction = InPlace(element);
        bool taken = false;
        for (const QuorelMaterialDatabase::CLayerData& layer : construction.Layers)
        {
            const std::optional<double> database = lookup(layer.LayerMaterial);
            if (!database || *database == layer.Lambda)
                continue;
            // Safe for the set's order only as long as Lambda takes no part in it. The loop goes
            // on over the same set while its elements are changed.
            InPlace(layer).Lambda = *database;
            taken = true;
        }
        // Runs once, after all layers have their new values, since the resistance is the sum over
        // them. Constructions without a change keep their results.
        if (taken)
            CalculateConstruction(construction);
        changed = changed || taken;
    }
    // True means that coefficients may have changed; the rooms that use these constructions are
    // not recalculated here.
    return changed;
}

} // namespace QuorelHeatLoss
