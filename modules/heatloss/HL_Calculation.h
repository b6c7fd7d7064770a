#pragma once

#include "HL_DataTypes.h"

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
// heat. A pressure difference at or below zero lets no air in.
void CalculateEmbrasure(CEmbrasureData& opening, const CCalculationContext& context, const CModeData& mode,
                        const double& outerTemperature, const int& floorNumber,
                        const double& indoorSpecificWeight, const int& buildingTypeId,
                        const bool& cornerRoom, const QString& direction);

// One wall with its openings. A wall whose construction does not exist
// contributes nothing (all its results and those of its openings are 0).
void CalculateWall(CWallData& wall, const CCalculationContext& context, const int& buildingTypeId,
                   const bool& cornerRoom, const CModeData& mode, const int& floorNumber,
                   const double& indoorSpecificWeight);

// One floor, over an overlap or on the ground by four zones.
CFloorData& CalculateFloor(CFloorData& floor, const CModeData& mode);

// One ceiling with its openings (no orientation, corner or height additions).
void CalculateCeiling(CCeilingData& ceiling, const CCalculationContext& context, const CModeData& mode,
                      const int& floorNumber, const double& indoorSpecificWeight, const int& buildingTypeId,
                      const bool& cornerRoom);

// A whole room: its air, every element and the room totals. The building
// type is given by its Id (the group's BuildingTypeId).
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

} // namespace QuorelHeatLoss
