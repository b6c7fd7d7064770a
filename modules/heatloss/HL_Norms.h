#pragma once

#include "HL_DataTypes.h"
#include "ProjectData.h"

#include <set>

namespace QuorelHeatLoss
{

// Dew point of indoor air at temperature t (degrees C) and relative humidity
// phi (%), degrees C. Saturation pressure E = 0.6112 exp(17.504 t / (241.2 + t))
// kPa, partial pressure e = E phi / 100; with L = ln e the dew point is
// (233.77 L + 115.72) / (16.57 - 0.997 L). No vapour (e <= 0) gives 0.
double DewPoint(double temperature, double humidity);

// Degree-days of the heating period, (t - t_ht) z. Not a number when either
// climate value is missing (QuorelClimateDatabase::ClimateValueKnown).
double DegreeDays(double temperature, double heatingSeasonTemperature, double heatingSeasonDays);

// Whether step 1's climate gives the modes degree-days: the heating
// season's mean temperature and its length are both known. Without them a
// mode stores 0 degree-days, which the page and the report show as none.
bool DegreeDaysKnown(const CTab1Data& climate);

// The required reduced resistances of one building type (by its Id):
// D the degree-days, deltaT = t - t_ext, deltaTDew = t - t_d. A value whose
// inputs are missing (D or deltaT not a number) or whose divisor is 0
// (deltaTDew = 0) gets 0: no result, which every coefficient taken from it
// reads as 0. Doors2 is always 0.55. Values an Id does not name stay as they
// were (an Id outside 1..10 changes only Doors2).
void CalculateBuildingTypeNorms(CBuildingTypeNorms& norms, int buildingTypeId, double D, double deltaT,
                                double deltaTDew);

// Result of the norms of one mode.
enum class ModeNormsResult
{
    Calculated,          // dew point, degree-days and norms stored
    UnknownBuildingType  // the name names no building type of the project: mode unchanged
};

// One indoor regime: dew point, degree-days and, for the building type named,
// the fourteen norms; the name is stored in Norms.BuildingType. The climate
// is taken from step 1 (a missing value gives no result where it is needed,
// never a result computed with 0). When the name is no building type of the
// project the mode is left as it was.
ModeNormsResult CalculateModeNorms(CModeData& mode, const CTab1Data& climate, const QString& buildingTypeName,
                                   const std::set<QuorelInterfaces::BuildingType>& buildingTypes);

// The smallest positive mode number not used yet.
unsigned NextFreeModeId(const std::set<CModeData>& modes);

} // namespace QuorelHeatLoss
