// The report of the SNiP water module: the legend of the symbols on the first
// page, then per section its consumer groups with their norms and the
// section's calculated results.

#pragma once

#include "ES_DataTypes.h"

#include <set>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWaterExpenceSnip
{

// Writes the report through the manager (landscape pages) and ends it with
// ShowReport. Rows never reach the stamp or the notes line of a page; a long
// report continues on as many pages as it needs. The writer computes
// nothing: it prints the stored group and section fields.
// With no manager nothing is written and only the pages are counted.
// Returns the number of pages written (or that would be written).
int WriteSnipReport(QuorelInterfaces::IReportManager* manager, const std::set<SnipSection>& sections);

// The page count the report is generated with: the writer run without a
// manager.
int CountSnipReportPages(const std::set<SnipSection>& sections);

} // namespace QuorelWaterExpenceSnip
