/*
 * Finds the settlement a project names by walking the active climate database from country to
 * region to settlement, and reads its design winter temperature. The walk stops with null at the
 * first name not found, or when the databases, the project or the climate database are absent. The
 * temperature lookup turns that null into the missing-value marker, so its callers have one number
 * to test and no pointer.
 */
#include "SL_Climate.h"

#include "ClimateDatabase.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "ProjectData.h"

namespace QuorelSurfaceLoops
{

const QuorelClimateDatabase::CClimateSettlement* ProjectSettlement(CCommonDatabaseSet* databases,
                                                                   const QuorelInterfaces::ProjectData* project)
{
    if (!databases || !project)
        return nullptr;
    const QSharedPointer<QuorelClimateDatabase::CClimateDatabase>& climate = databases->GetClimateDatabase();
    if (!climate)
        return nullptr;
    const QuorelClimateDatabase::CClimateCountry* country = climate->FindCountry(project->CountryName);
    if (!country)
        return nullptr;
    const QuorelClimateDatabase::CClimateRegion* region = country->FindRegion(project->RegionName);
    if (!region)
        return nullptr;
    return region->FindSettlement(project->settlementName);
}

double ProjectStreetTemperature(CCommonDatabaseSet* databases, const QuorelInterfaces::ProjectData* project)
{
    const QuorelClimateDatabase::CClimateSettlement* settlement = ProjectSettlement(databases, project);
    if (!settlement)
        return QuorelClimateDatabase::MissingClimateValue;
    return settlement->GetColdSeason().MostCold5Days_Supply92;
}

} // namespace QuorelSurfaceLoops
