#pragma once

#include "LayerData.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <utility>
#include <vector>

class QComboBox;
class QTableWidget;

namespace QuorelHeatLoss
{

// Texts the calculations tell apart are keys: projects store them and the
// calculations compare with them, so a translation of the program's texts
// never changes them. Lists and tables show them through ShownName.

// The opening type and the wall type taken by the norms.
QString ByNormsOpeningType();   // "По нормам: : "
QString ByNormsWallType();      // "По нормам"
// The direction of a wall inside the building, which takes no orientation or
// corner addition.
const QString& InnerWallDirection(); // "Внутренняя стена или перегородка"

// The groups of the opening-type database that the program tells apart (the
// database's own names).
namespace OpeningGroups
{
const QString& Windows();     // "ОКНА И БАЛКОННЫЕ ДВЕРИ"
const QString& BalconyDoor(); // "БАЛКОННАЯ ДВЕРЬ"
const QString& ShopWindow();  // "ВИТРИНА"
const QString& Door();        // "ДВЕРЬ"
const QString& Gates();       // "ВОРОТА"
const QString& Skylights();   // "ФОНАРИ"
const QString& Open();        // "ОТКРЫТЫЙ ПРОЕМ"
} // namespace OpeningGroups

// The keys of the floor types by the norms: over an overlap they are the
// ceiling kinds; on the ground there is one.
QString GroundFloorByNorms();   // "Полы по грунту"
// The ceiling kinds by the norms, in the order of the module's table.
QStringList CeilingKindKeys();

// The text the user reads for a stored name: a key of the program (a
// direction, a type or kind by the norms) translated; any other name (a
// construction the user named, an opening type of the database) as it is.
QString ShownName(const QString& name);
// An opening type whose coefficient comes from the norms: "По нормам: : " or a
// by-norms type of one kind, "По нормам: <kind>: " (the door and gate kinds,
// which differ in their entrance addition).
bool IsByNormsOpeningType(const QString& typeName);
// The text the user reads for an opening type ("По нормам: : ") or an opening's
// full name ("ОКНА И БАЛКОННЫЕ ДВЕРИ: По нормам: : "): the stored text without
// its empty trailing parts ("По нормам", "По нормам: Одинарные двери"). The
// stored text stays the key in project files and in the calculation.
QString OpeningTypeText(const QString& typeName);

// Required reduced thermal resistances of one mode, m2 K/W.
class CBuildingTypeNorms
{
public:
    explicit CBuildingTypeNorms(QString buildingType = QString()) : BuildingType(std::move(buildingType)) {}

    QString BuildingType;
    double Walls = 0.0;
    double Coatings = 0.0;
    double CoveringLoft = 0.0;
    double CoveringPassage = 0.0;
    double CoveringBasement = 0.0;
    double CoveringBasement1 = 0.0;
    double CoveringBasement2 = 0.0;
    double CoveringBasement3 = 0.0;
    double Windows = 0.0;
    double Lamp = 0.0;
    double ShopWindow = 0.0;
    double Doors1 = 0.0;
    double Doors2 = 0.0;
    double Gates = 0.0;

    // Every field alike.
    bool operator==(const CBuildingTypeNorms& other) const
    {
        return BuildingType == other.BuildingType && Walls == other.Walls && Coatings == other.Coatings
            && CoveringLoft == other.CoveringLoft && CoveringPassage == other.CoveringPassage
            && CoveringBasement == other.CoveringBasement && CoveringBasement1 == other.CoveringBasement1
            && CoveringBasement2 == other.CoveringBasement2 && CoveringBasement3 == other.CoveringBasement3
            && Windows == other.Windows && Lamp == other.Lamp && ShopWindow == other.ShopWindow
            && Doors1 == other.Doors1 && Doors2 == other.Doors2 && Gates == other.Gates;
    }
};

// One indoor regime.
class CModeData
{
public:
    explicit CModeData(const unsigned& modeId = 0) : ModeId(modeId) {}
    bool operator<(const CModeData& other) const { return ModeId < other.ModeId; }

    unsigned int ModeId = 0;
    double TempInside = 0.0;
    double Humidity = 0.0;
    double DayDegreesHeatingSeason = 0.0;
    double DewPoint = 0.0;
    CBuildingTypeNorms Norms;
};

// The values of two modes, their numbers aside.
bool SameModeValues(const CModeData& a, const CModeData& b);

// Step 1: the design climate and the modes.
class CTab1Data
{
public:
    QString BuildingRegion;
    double HeatingSeason = 0.0;
    double AverTempHeatingSeason = 0.0;
    double CalculatedTemp = 0.0;
    std::set<CModeData> Modes;
};

// The five numbers of one opening type of the opening-type catalogue.
class CEmbrasureTypeValues
{
public:
    double EmbrasureTypeKHeight = 0.0;
    double EmbrasureTypeK1 = 0.0;
    double EmbrasureTypeK2 = 0.0;
    double EmbrasureTypeK3 = 0.0;
    double EmbrasureTypeKHeatTransfer = 0.0;
    // False when the opening-type database holds a value of the type that is
    // no number (empty values are 0): the type gives no usable opening.
    bool NumbersUsable = true;
};

// One opening (window, door, gate, skylight ...) of a wall or a ceiling.
class CEmbrasureData
{
public:
    explicit CEmbrasureData(const unsigned& id = 0) : EmbrasureId(id) {}
    bool operator<(const CEmbrasureData& other) const { return EmbrasureId < other.EmbrasureId; }

    // Copies the five type values into the opening's type part.
    void SetTypeValues(const QString& typeName, const CEmbrasureTypeValues& values);

    unsigned int EmbrasureId = 0;
    QString EmbrasureType;
    QString EmbrasureGroup;
    double EmbrasureHeight2 = 0.0;
    double EmbrasureHeatTransfer = 0.0;
    double EmbrasureAirPermeability = 0.0;
    int EmbrasureNormalMode = -1;
    int EmbrasureNumber = 0;
    double EmbrasureWidth = 0.0;
    double EmbrasureHeight = 0.0;
    double EmbrasureSquare = 0.0;
    double EmbrasureUpperHeight = 0.0;
    double EmbrasureDifference = 0.0;
    double EmbrasureHeatLoss = 0.0;
    double EmbrasureInfiltration = 0.0;
    double EmbrasureExpenditure = 0.0;
    QString EmbrasureTypeType;
    double EmbrasureTypeKHeight = 0.0;
    double EmbrasureTypeK1 = 0.0;
    double EmbrasureTypeK2 = 0.0;
    double EmbrasureTypeK3 = 0.0;
    double EmbrasureTypeKHeatTransfer = 0.0;
};

typedef std::set<CEmbrasureData> TEmbrasureSet;

// The element records of a set are ordered by their number alone. The
// calculations change an element's values in place and never its number, so
// the set's order stays as it was; this gives such an element for writing.
template <class T>
T& InPlace(const T& element)
{
    return const_cast<T&>(element);
}

// One wall of a room.
class CWallData
{
public:
    explicit CWallData(const unsigned& id = 0) : WallId(id) {}
    bool operator<(const CWallData& other) const { return WallId < other.WallId; }

    unsigned int WallId = 0;
    QString WallName;       // a wall construction's name, or "По нормам"
    QString WallDirection;  // a key of the orientation additions
    int NormalMode = -1;
    double WallHeight = 0.0;
    double WallLength = 0.0;
    double WallSquareWithoutEmbrasure = 0.0;
    double WallSquareWithEmbrasure = 0.0;
    double WallHeatLoss = 0.0;
    double WallAirLoss = 0.0;
    double WallHeatExpenditure = 0.0;
    double WallHeatLossEmbrasure = 0.0;
    double WallHeatExpenditureInfiltration = 0.0;
    double CalculatedTemperatureOuter = 0.0;
    TEmbrasureSet Embrasures;
};

// One ceiling (or covering) of a room.
class CCeilingData
{
public:
    explicit CCeilingData(const unsigned& id = 0) : CeilingId(id) {}
    bool operator<(const CCeilingData& other) const { return CeilingId < other.CeilingId; }

    unsigned int CeilingId = 0;
    QString CeilingName;      // a ceiling kind (by norms) or a ceiling construction's name
    bool NormalCeiling = false;
    double CeilingSquareWithoutEmbrasure = 0.0;
    double CeilingSquareWithEmbrasure = 0.0;
    double CeilingHeatLoss = 0.0;
    double CeilingHeatExpenditure = 0.0;
    double CeilingHeatLossEmbrasure = 0.0;
    double CalculatedTemperatureOuter = 0.0;
    double CeilingKHeatTransfer = 0.0; // position coefficient n of the ceiling
    double CeilingK = 0.0;             // heat-transfer coefficient k, W/(m2 K)
    TEmbrasureSet Embrasures;
};

// One floor of a room: over an overlap (one area) or on the ground (four zones).
class CFloorData
{
public:
    explicit CFloorData(const unsigned& id = 0, const QString& name = QString()) : FloorId(id), FloorName(name) {}
    bool operator<(const CFloorData& other) const { return FloorId < other.FloorId; }

    unsigned int FloorId = 0;
    bool NormalFloor = false;
    bool FloorDataOverlape = true;
    QString FloorName;
    double FloorSquare = 0.0;
    double FloorSquare1 = 0.0;
    double FloorSquare2 = 0.0;
    double FloorSquare3 = 0.0;
    double FloorSquare4 = 0.0;
    double CalculatedTemperatureOuter = 0.0;
    double HeatLoss = 0.0;
    double FloorK = 0.0;
    double KHeatTransfer1 = 0.0;
    double KHeatTransfer2 = 0.0;
    double KHeatTransfer3 = 0.0;
    double KHeatTransfer4 = 0.0;
};

// One room.
class CRoomData
{
public:
    explicit CRoomData(const unsigned& id = 0) : RoomId(id) {}
    bool operator<(const CRoomData& other) const { return RoomId < other.RoomId; }

    unsigned int RoomId = 0;
    bool AngleRoom = false;
    QString RoomName;
    double ExpenditureSanitary = 0.0;
    double Square = 0.0;
    double AirSpecificGravityInter = 0.0;
    int NumWorkers = 0;
    bool IsKitchen = false;
    bool IsWorkersLess3H = false;
    double KInfiltration = 0.0;
    double CalculatedHeatLossFloor = 0.0;
    double CalculatedHeatLossWall = 0.0;
    double CalculatedHeatCostsWall = 0.0;
    double CalculatedHeatLossCeiling = 0.0;
    double CalculatedHeatCostsCeiling = 0.0;
    double CommonHeatLoss = 0.0;
    double CalculatedHeatCostsSanitary = 0.0;
    double ExpenditureInfiltration = 0.0;
    double CommonNeedInHeat = 0.0;
    CModeData Mode;
    std::set<CWallData> Walls;
    std::set<CFloorData> Floors;
    std::set<CCeilingData> Ceilings;
};

// A group of rooms on one storey with one purpose.
class CGroupData
{
public:
    explicit CGroupData(const unsigned& id = 0) : GroupId(id) {}
    bool operator<(const CGroupData& other) const { return GroupId < other.GroupId; }

    unsigned int GroupId = 0;
    QString Floor;
    QString GroupName;
    std::set<CRoomData> Rooms;
    int FloorNumber = 0;
    int BuildingTypeId = 0;
    QString BuildingTypeName;
    double BuildingTypeAirCoefficient = 0.0;
    double BuildingTypeVentilation = 0.0;
};

// Step 3: the building and its groups of rooms.
class CTab3Data
{
public:
    double BuildingHeight = 0.0;
    double AirSpecificGravityOut = 0.0;
    double AirDensityOut = 0.0;
    double WindVelocity = 0.0;
    double VelocityPressure = 0.0;
    double CalculatedTempStreet = 0.0;
    double TotalHeatLoss = 0.0; // not stored in the project file
    int PanelBuilding = 0;
    int Infiltration = 0;
    std::set<CGroupData> Groups;
};

// One layered construction of step 2 (wall, ground floor or ceiling).
class CConstructionData
{
public:
    enum Kind
    {
        KindWall = 0,
        KindFloor = 1,
        KindCeiling = 2
    };

    explicit CConstructionData(const QString& name = QString()) : ConstructionName(name) {}
    bool operator<(const CConstructionData& other) const { return ConstructionName < other.ConstructionName; }

    std::vector<double> ThermalResistanceReduced;
    std::vector<double> KHeatTransmission;
    int ConstructionParamIdx = 0;
    QString ConstructionTypeName;
    double ConstructionAlpha = 0.0;
    double ConstructionKn = 0.0;
    QString ConstructionName;
    double ConstructionLayerResistance = 0.0;
    int ConstructionKind = KindFloor; // not stored in the project file
    QuorelMaterialDatabase::TLayerSet Layers;
};

typedef std::set<CConstructionData> TConstructionSet;

// The largest number that ends a construction name of the set (the last
// blank-separated word read as a decimal integer; 0 when there is none).
int LargestConstructionNumber(const TConstructionSet& constructions);
// The name of a new construction of the kind with that number: "Стена 3",
// "Пол 3", "Перекрытие 3".
QString NumberedConstructionName(int kind, int number);
// The name proposed for a new construction among these: the kind's word and
// one more than LargestConstructionNumber.
QString ProposedConstructionName(const TConstructionSet& constructions, int kind);
typedef std::map<QString, std::pair<double, double>> TOrientationAdditions; // direction -> (orientation, corner)
typedef std::map<QString, std::pair<double, double>> TCeilingKinds;         // kind -> (alpha ext, n)
typedef std::map<QString, std::map<QString, CEmbrasureTypeValues>> TEmbrasureCatalogue;
typedef std::vector<std::vector<double>> TWindTable;

// Running sums of an element's openings and the figures of the area check of
// the wall and ceiling dialogs.
class CEmbrasureTotals
{
public:
    double RemovedSquare = 0.0;  // area of the opening being replaced (0 when adding)
    double OpeningsSquare = 0.0; // sum of the openings' areas
    double AddedSquare = 0.0;    // area of the opening being added or changed
    double ElementSquare = 0.0;  // gross area of the wall or ceiling
    CEmbrasureData Sums;

    // Areas closer than this count as equal: sums of decimal areas carry
    // rounding errors (0.1 + 0.2 + 0.3 exceeds 0.6 by 1.1e-16).
    static constexpr double SquareTolerance = 1e-9;  // m2

    // The openings would not fit into the element (equality fits).
    bool ExceedsElement() const
    {
        return AddedSquare + OpeningsSquare - RemovedSquare > ElementSquare + SquareTolerance;
    }
};

// Adds the openings of [first, last) into the start value: the sums of the
// coefficients, areas, pressure differences, losses, flows and heats go to
// Sums, the areas also to OpeningsSquare.
CEmbrasureTotals CopyOpeningsWithResults(TEmbrasureSet::const_iterator first,
                                         TEmbrasureSet::const_iterator last, CEmbrasureTotals start);
// A copy of the summed opening.
CEmbrasureData GetEmbrasureCopy(const CEmbrasureTotals& totals);

// The smallest number from 1 upward that no element of the set bears.
int NextFreeRoomId(const std::set<CRoomData>& rooms);
int NextFreeEmbrasureId(const TEmbrasureSet& openings);
int NextFreeGroupId(const std::set<CGroupData>& groups);

// Removes every item (item 0 as many times as there were) / every row.
void ClearComboBox(QComboBox* combo);
void ClearTableRows(QTableWidget* table);

} // namespace QuorelHeatLoss
