#pragma once

class CCommonDatabaseSet;
namespace QuorelInterfaces
{
struct ProjectData;
}
namespace QuorelClimateDatabase
{
class CClimateSettlement;
}

namespace QuorelSurfaceLoops
{

// The project's settlement in the active climate edition, or null when the
// country, the region or the settlement is not there.
const QuorelClimateDatabase::CClimateSettlement* ProjectSettlement(CCommonDatabaseSet* databases,
                                                                   const QuorelInterfaces::ProjectData* project);

// The temperature of the coldest five days (provision 0.92) of the
// project's settlement; the missing-value marker when the settlement or
// its value is not in the database (test with ClimateValueKnown).
double ProjectStreetTemperature(CCommonDatabaseSet* databases, const QuorelInterfaces::ProjectData* project);

} // namespace QuorelSurfaceLoops
