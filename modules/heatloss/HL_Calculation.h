#pragma once

#include "HL_DataTypes.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace QuorelHeatLoss
{

// What the calculations need besides the element records: the building
// values of step 3, the switches and the module's tables. The module object
// builds one from its current data (CQuorelHeatLoss::GetCalculationContext);
// a missing table counts as an empty one.
class CCalculationContext
{
public:
    CCalculationContext() = default;

    // Copies the building values and the two switches of a step-3 record.
    void SetBuilding(const CTab3Data& building);

    double BuildingHeight = 0.0;        // H, m
    double AirSpecificGravityOut = 0.0; // gamma_out, N/m3
    double AirDensityOut = 0.0;         // rho_out, kg/m3
    double WindVelocity = 0.0;          // v, m/s
    double VelocityPressure = 0.0;      // k_v
    double CalculatedTempStreet = 0.0;  // t_street, degrees C
    bool InfiltrationOn = false;
    bool PanelBuilding = false;

    const TOrientationAdditions* OrientationAdditions = nullptr;
    const TConstructionSet* WallConstructions = nullptr;
    const TConstructionSet* FloorConstructions = nullptr;
    const TConstructionSet* CeilingConstructions = nullptr;
};

// The corner-room part of the addition that each outer wall, door and window
// of a room takes. It belongs to the room (RoomCornerAddition), not to the
// direction of the element: a share of the element's basic loss.
class CCornerAddition
{
public:
    CCornerAddition() = default;
    explicit CCornerAddition(double share) : Share(share) {}

    double Share = 0.0;
};

// True for a wall direction of the orientation table other than the inner
// wall or partition: a wall facing the outside.
bool IsOuterDirection(const CCalculationContext& context, const QString& direction);

// The corner part of a room, decided once for the room: none for a room that
// is not a corner room; otherwise the smallest corner value of the
// orientation table among the directions of the room's outer walls: 0.05 as
// soon as one of them faces С, В, СВ or СЗ, 0.1 when all face З, ЮВ, ЮЗ or Ю.
// A corner room without an outer wall has no element to add it to (none).
CCornerAddition RoomCornerAddition(const CCalculationContext& context, bool cornerRoom,
                                   const QStringList& wallDirections);
CCornerAddition RoomCornerAddition(const CCalculationContext& context, bool cornerRoom,
                                   const std::set<CWallData>& walls);

// The height of an opening's top above the ground counts as given when it is
// above 0 m: an opening whose top were at ground level lets in no outside
// air. An opening entered while infiltration was off holds 0 (the field is
// hidden then).
bool IsUpperHeightGiven(const CEmbrasureData& opening);

// The building height to the eaves counts as given when it is above 0 m: a
// new project holds 0 until the user types it.
bool IsBuildingHeightGiven(double buildingHeight);

// What the heights allow of an opening's pressure difference. It takes the
// opening's top height and the building height, and the top must not lie
// above the building (the building height reaches the highest point air
// leaves the building by); otherwise the opening has no infiltration result
// until the heights are put right.
enum class OpeningHeights
{
    Given,            // both heights given, the top at or below the building height
    NoUpperHeight,    // the opening's top height is not given
    NoBuildingHeight, // the building height is not given
    AboveBuilding,    // the top lies above the building height
};
OpeningHeights CheckOpeningHeights(const CEmbrasureData& opening, double buildingHeight);

// Where an opening is in the building: its group, room, element and number.
struct COpeningPlace
{
    QString GroupName;
    QString RoomName;
    bool InWall = true;      // in a wall, else in a ceiling
    unsigned ElementId = 0;  // WallId or CeilingId
    QString ElementName;     // WallName or CeilingName
    QString Direction;       // WallDirection (empty for a ceiling)
    unsigned OpeningId = 0;
    QString OpeningType;     // EmbrasureType
    double UpperHeight = 0.0; // EmbrasureUpperHeight, m
};

// The openings of the building whose top height is not given, in the order
// of groups, rooms, walls then ceilings, openings.
std::vector<COpeningPlace> OpeningsWithoutUpperHeight(const CTab3Data& building);
// The openings whose top height is given and lies above the building height
// (none while the building height is not given), in the same order.
std::vector<COpeningPlace> OpeningsAboveBuilding(const CTab3Data& building);

// The type values an opening holds of its own where the opening-type
// catalogue gives its type other ones: each as "caption: the catalogue's
// (в проекте the opening's)". None for an opening that holds no type values,
// of a type the catalogue lacks or whose catalogue values are no numbers.
QStringList OpeningTypeDifferences(const CEmbrasureData& opening, const TEmbrasureCatalogue& catalogue);
// Whether an opening holds type values of its own (a new one holds none).
bool HoldsTypeValues(const CEmbrasureData& opening);
// The group and type of an opening's stored type ("group: a: b: c"); false
// for a stored type of another form.
bool SplitOpeningType(const QString& stored, QString& group, QString& type);
// The openings of the building whose type values differ so, in the order
// of OpeningsAboveBuilding, each with its differences.
std::vector<std::pair<COpeningPlace, QStringList>> OpeningsOfDifferingTypes(const CTab3Data& building,
                                                                            const TEmbrasureCatalogue& catalogue);

// The reciprocal of a required resistance or of a layered resistance; 0 for
// a resistance that is 0 (not yet computed), negative or not finite.
double CoefficientFromResistance(double resistance);

// True when an element with this outer temperature faces the street.
bool IsStreetTemperature(double outerTemperature, double streetTemperature);

// Specific weight of air at the temperature, 3463 / (273 + t), N/m3
// (0 at or below absolute zero).
double AirSpecificWeight(double temperature);

// One opening of a wall (direction given) or of a ceiling (empty direction):
// coefficient, loss with additions, pressure difference, infiltration and its
// heat. An opening in an outer wall takes the room's corner part once for its
// row, whatever its count. A pressure difference at or below zero lets no
// air in; an opening whose heights do not allow one (CheckOpeningHeights) has
// no pressure difference and no infiltration until they do.
void CalculateEmbrasure(CEmbrasureData& opening, const CCalculationContext& context, const CModeData& mode,
                        const double& outerTemperature, const int& floorNumber,
                        const double& indoorSpecificWeight, const int& buildingTypeId,
                        const CCornerAddition& corner, const QString& direction);

// One wall with its openings; an outer wall takes the room's corner part. A
// wall whose construction does not exist contributes nothing (all its results
// and those of its openings are 0). The joints of a panel building's street
// wall let air in only once the building height is given.
void CalculateWall(CWallData& wall, const CCalculationContext& context, const int& buildingTypeId,
                   const CCornerAddition& corner, const CModeData& mode, const int& floorNumber,
                   const double& indoorSpecificWeight);

// One floor, over an overlap or on the ground by four zones.
CFloorData& CalculateFloor(CFloorData& floor, const CModeData& mode);

// One ceiling with its openings (no orientation, corner or height additions).
void CalculateCeiling(CCeilingData& ceiling, const CCalculationContext& context, const CModeData& mode,
                      const int& floorNumber, const double& indoorSpecificWeight, const int& buildingTypeId,
                      const CCornerAddition& corner);

// A whole room: its air, every element and the room totals. The building
// type is given by its Id (the group's BuildingTypeId); the room's corner
// part follows from cornerRoom and the directions of its walls.
void RecalculateRoom(CRoomData& room, const CCalculationContext& context, const int& buildingTypeId,
                     const bool& cornerRoom, const int& floorNumber);

// Every room of the group with the group's building type and storey.
void RecalculateGroup(CGroupData& group, const CCalculationContext& context);

// Sum of the rooms' heat demand, W.
double GetGroupHeatDemand(const CGroupData& group);

// The building total as the step-3 page shows it: the sum of the groups'
// demands, each rounded to 2 decimals.
double GetBuildingHeatLoss(const CTab3Data& building);

// Recalculates every group and sets TotalHeatLoss.
void RecalculateBuilding(CTab3Data& building, const CCalculationContext& context);

// Every room whose mode step 1 holds takes that mode's values in force
// (its degree-days and required resistances follow the climate); a room
// of a mode step 1 lacks keeps its own. True when a room's mode changed:
// its group is then to be recalculated.
bool FollowModes(CTab3Data& building, const std::set<CModeData>& modes);

// Sets the design outdoor temperature with the specific weight and density
// of the outdoor air. Elements that faced the street (outer temperature equal
// to the old design temperature) move with it, so they stay street elements.
void SetStreetTemperature(CTab3Data& building, double temperature);

// Velocity-pressure coefficient interpolated in the wind table by building
// height and wind velocity; the wind velocity is limited to the table's
// 5..10 m/s first. A height outside the table gives `previous`.
double InterpolateVelocityPressure(const TWindTable& table, double height, double& windVelocity,
                                   double previous);

// Layer resistance and the resistance variants with their coefficients of a
// construction by its ConstructionKind. A layer without a usable conductivity
// (or a ceiling kind without an outer coefficient) leaves the construction
// without a result: every variant 0.
void CalculateConstruction(CConstructionData& construction);

// The conductivity a material database gives a layer's material (by the
// layer's text, "group: material"); none where it gives none.
using TLayerLambdaLookup = std::function<std::optional<double>(const QString& layerMaterial)>;

// A layer whose material the database now gives another conductivity than
// the one the construction was calculated with.
struct CLayerLambdaDifference
{
    QString Construction;
    QString Material;
    double Held = 0.0;     // W/(m K), the project's
    double Database = 0.0; // W/(m K)
};

// The layers of the set whose conductivity differs from the database's, in
// the order of the constructions and their layers. The project keeps its
// own values: this only tells where they differ.
std::vector<CLayerLambdaDifference> LayerLambdaDifferences(const TConstructionSet& constructions,
                                                           const TLayerLambdaLookup& lookup);
// Takes the database's conductivity into every such layer and recalculates
// its construction (the recalculation the user asks for); true when a layer
// changed.
bool TakeDatabaseLambdas(TConstructionSet& constructions, const TLayerLambdaLookup& lookup);

} // namespace QuorelHeatLoss
