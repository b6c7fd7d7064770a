/*
 * Computes the dew point, degree-days and required resistances of one indoor regime.
 * CalculateModeNorms finds the building type by name, derives the temperature differences from the
 * mode and the climate, and hands them to CalculateBuildingTypeNorms, which picks the formulas by
 * the type's Id. A missing climate value travels through these steps as not-a-number, and becomes
 * 0 only where a result is stored.
 */
#include "HL_Norms.h"

#include "ClimateRecords.h"
#include "HL_ListRoutines.h"

#include <cmath>
#include <limits>

namespace QuorelHeatLoss
{

namespace
{

// Arithmetic carries this value along, so a missing input stays distinct from a real 0, which is a
// valid temperature.
const double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Heat-transfer coefficient of the inner surface, W/(m2 K), times the
// permitted difference between indoor air and inner surface.
const double kAlphaInner = 8.7;
const double kDt4 = 4.0 * kAlphaInner;   // 34.8
const double kDt45 = 4.5 * kAlphaInner;  // 39.15
const double kDt12 = 12.0 * kAlphaInner; // 104.4
const double kDt25 = 2.5 * kAlphaInner;  // 21.75

// numerator / divisor, or 0 (no result) for a missing input or a zero divisor.
double Ratio(double numerator, double divisor)
{
    if (!std::isfinite(numerator) || !std::isfinite(divisor) || divisor == 0.0)
        return 0.0;
    const double value = numerator / divisor;
    // Two finite numbers can still overflow when the divisor is tiny, so the quotient is tested as
    // well.
    return std::isfinite(value) ? value : 0.0;
}

// a D + b, or 0 when D is missing.
double ByDegreeDays(double a, double D, double b)
{
    // D = 0 is a known value and gives b; only a missing D gives 0.
    return std::isfinite(D) ? a * D + b : 0.0;
}

} // namespace

double DewPoint(double temperature, double humidity)
{
    if (!std::isfinite(temperature) || !std::isfinite(humidity))
        return 0.0;
    // For 20 degrees and 55 % the saturation pressure is about 2.335 kPa and the partial pressure
    // 1.284, so L is about 0.250 and the dew point about 10.67.
    const double saturation = 0.6112 * std::exp(17.504 * temperature / (241.2 + temperature));
    const double partial = saturation * humidity * 0.01;
    // The logarithm needs a positive argument; written as a negation, the test also stops
    // not-a-number.
    if (!(partial > 0.0) || !std::isfinite(partial))
        return 0.0;
    const double L = std::log(partial);
    const double dew = (233.77 * L + 115.72) / (16.57 - 0.997 * L);
    return std::isfinite(dew) ? dew : 0.0;
}

double DegreeDays(double temperature, double heatingSeasonTemperature, double heatingSeasonDays)
{
    if (!QuorelClimateDatabase::ClimateValueKnown(heatingSeasonTemperature)
        || !QuorelClimateDatabase::ClimateValueKnown(heatingSeasonDays) || !std::isfinite(temperature))
        return kNoValue;
    // For 20 degrees indoors, a season mean of -3 and 205 days this is 23 * 205 = 4715.
    return (temperature - heatingSeasonTemperature) * heatingSeasonDays;
}

void CalculateBuildingTypeNorms(CBuildingTypeNorms& n, int id, double D, double dt, double dtd)
{
    n.Doors2 = 0.55;

    // Entrance doors and gates: the sanitary formula.
    double doors = n.Doors1;
    bool doorsSet = true;
    switch (id)
    {
    // With dt = 48 these types get 28.8 / 34.8, about 0.828, while type 2 with its factor 0.8 gets
    // about 1.103.
    case 1:
    case 3:
    case 4:
    case 5:
        doors = Ratio(0.6 * dt, kDt4);
        break;
    case 2:
        doors = Ratio(0.8 * dt, kDt4);
        break;
    case 6:
        doors = Ratio(0.6 * dt, kDt45);
        break;
    case 7:
    case 8:
        // Here the divisor follows the gap between the air and its dew point, so the humidity of
        // the mode changes the result; a gap of 0 gives 0 through Ratio.
        doors = Ratio(0.6 * dt, kAlphaInner * dtd);
        break;
    case 9:
    case 10:
        doors = Ratio(0.6 * dt, kDt12);
        break;
    default:
        doorsSet = false;
        break;
    }
    if (doorsSet)
    {
        n.Doors1 = doors;
        n.Gates = doors;
    }

    if (id >= 1 && id <= 5)
    {
        // With D = 4715 the walls need 0.00035 * 4715 + 1.4, about 3.05.
        n.Walls = ByDegreeDays(0.00035, D, 1.4);
        n.Coatings = ByDegreeDays(0.0005, D, 2.2);
        n.CoveringPassage = ByDegreeDays(0.0005, D, 2.2);
        const double basement = ByDegreeDays(0.00045, D, 1.9);
        n.CoveringLoft = n.CoveringBasement = n.CoveringBasement1 = n.CoveringBasement2 = n.CoveringBasement3 =
            basement;
        // Missing D must be tested first: comparisons with not-a-number are false, so it would
        // otherwise reach the last branch and be stored. The three lines meet at their limits,
        // giving 0.6 at D = 6000 and 0.7 at D = 8000, so the norm has no jump there.
        if (!std::isfinite(D))
            n.Windows = 0.0;
        else if (D <= 6000.0)
            n.Windows = 0.000075 * D + 0.15;
        else if (D < 8000.0)
            n.Windows = 0.00005 * D + 0.3;
        else
            n.Windows = 0.000025 * D + 0.5;
        n.ShopWindow = n.Windows;
        n.Lamp = ByDegreeDays(0.000025, D, 0.25);
    }
    else if (id == 6 || id == 8)
    {
        // Type 8 shares these formulas with type 6, although its doors are calculated as those of
        // type 7.
        n.Walls = ByDegreeDays(0.0003, D, 1.2);
        n.Coatings = ByDegreeDays(0.0004, D, 1.6);
        n.CoveringPassage = ByDegreeDays(0.0004, D, 1.6);
        const double basement = ByDegreeDays(0.00035, D, 1.3);
        n.CoveringLoft = n.CoveringBasement = n.CoveringBasement1 = n.CoveringBasement2 = n.CoveringBasement3 =
            basement;
        n.Windows = n.ShopWindow = ByDegreeDays(0.00005, D, 0.2);
        n.Lamp = ByDegreeDays(0.000025, D, 0.25);
    }
    else if (id == 7)
    {
        n.Walls = ByDegreeDays(0.0002, D, 1.0);
        n.Coatings = ByDegreeDays(0.00025, D, 1.5);
        n.CoveringPassage = ByDegreeDays(0.00025, D, 1.5);
        const double basement = ByDegreeDays(0.0002, D, 1.0);
        n.CoveringLoft = n.CoveringBasement = n.CoveringBasement1 = n.CoveringBasement2 = n.CoveringBasement3 =
            basement;
        n.Windows = n.ShopWindow = ByDegreeDays(0.000025, D, 0.2);
        n.Lamp = ByDegreeDays(0.000025, D, 0.15);
    }
    else if (id == 9 || id == 10)
    {
        // These two types do not use D, so they get their norms even when the heating season's
        // values are missing, as long as the design outdoor temperature is known.
        n.Walls = Ratio(dt, kDt12);
        n.Coatings = Ratio(dt, kDt12);
        n.CoveringPassage = Ratio(dt, kDt25);
        n.CoveringLoft = Ratio(0.9 * dt, kDt12);
        n.CoveringBasement = Ratio(0.9 * dt, kDt25);
        n.CoveringBasement1 = Ratio(0.75 * dt, kDt25);
        n.CoveringBasement2 = Ratio(0.6 * dt, kDt25);
        n.CoveringBasement3 = Ratio(0.4 * dt, kDt25);
        // With dt = 48 and a dew point gap of 9.33 the windows get 48 / 74.64, about 0.643.
        n.Windows = n.ShopWindow = Ratio(dt, 8.0 * dtd);
        n.Lamp = Ratio(dt, 9.9 * dtd);
    }
}

ModeNormsResult CalculateModeNorms(CModeData& mode, const CTab1Data& climate, const QString& buildingTypeName,
                                   const std::set<QuorelInterfaces::BuildingType>& buildingTypes)
{
    // The lookup comes before any write, so an unknown name leaves the mode untouched.
    const auto type = FindBuildingTypeByName(buildingTypes, buildingTypeName);
    if (type == buildingTypes.end())
        return ModeNormsResult::UnknownBuildingType;

    const double t = mode.TempInside;
    const double dew = DewPoint(t, mode.Humidity);
    const double D = DegreeDays(t, climate.AverTempHeatingSeason, climate.HeatingSeason);
    const double dt = QuorelClimateDatabase::ClimateValueKnown(climate.CalculatedTemp) ? t - climate.CalculatedTemp
                                                                                       : kNoValue;
    const double dtd = t - dew;

    mode.DewPoint = dew;
    // The mode stores 0 for missing degree-days, but the norms below take D itself: given 0,
    // ByDegreeDays would return its constant, such as 1.4 for walls, as if it were a result.
    mode.DayDegreesHeatingSeason = std::isfinite(D) ? D : 0.0;
    mode.Norms.BuildingType = buildingTypeName;
    CalculateBuildingTypeNorms(mode.Norms, type->Id, D, dt, dtd);
    return ModeNormsResult::Calculated;
}

bool DegreeDaysKnown(const CTab1Data& climate)
{
    // The same two climate values that DegreeDays requires; the two tests must stay in step.
    return QuorelClimateDatabase::ClimateValueKnown(climate.AverTempHeatingSeason)
        && QuorelClimateDatabase::ClimateValueKnown(climate.HeatingSeason);
}

unsigned NextFreeModeId(const std::set<CModeData>& modes)
{
    // Gaps are filled first: modes 1, 2 and 4 give 3, and an empty set gives 1.
    unsigned id = 1;
    while (modes.count(CModeData(id)) != 0)
        ++id;
    return id;
}

} // namespace QuorelHeatLoss
