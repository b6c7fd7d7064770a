#pragma once

#include "CA_DataTypes.h"

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelChimneyAerodynamics
{

// The landscape chimney report: input data, calculated data and the verdict
// on the first page, the section table from the second page on (continued
// on further pages, header repeated, before it reaches the notes line).
// Returns the number of pages. Without a manager nothing is written and only
// the pages are counted, so the page count a report is generated with comes
// from the same run as the report.
int WriteChimneyReport(QuorelInterfaces::IReportManager* manager, const ChimneyData& data);

// Legend lines of the section table, the report's three notes.
QString ChimneyReportNote(int line);

} // namespace QuorelChimneyAerodynamics
