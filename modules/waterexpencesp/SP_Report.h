#pragma once

#include "SP_DataTypes.h"

#include <set>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWaterExpenceSP
{

// The report of the sections: per section its consumers with their hourly
// flows, the totals, its circulation pipes with their heat losses and the
// design flows. With no report manager nothing is
// written and only the pages are counted.
// Returns the number of pages written (or that would be written).
int writeSectionsReport(QuorelInterfaces::IReportManager* manager, const std::set<Section>& sections);

} // namespace QuorelWaterExpenceSP
