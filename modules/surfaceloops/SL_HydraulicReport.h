#pragma once

#include "SL_Collectors.h"

#include <QString>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelSurfaceLoops
{

// The hydraulic report of a surface-heating module: the formula sheet
// (pictures form3.bmp to form9.bmp of folder, which ends in '/', with their
// legend), the loops grouped by surface with a subtotal per surface and a
// grand total, and the collectors with their loops, continuing on new pages
// clear of the stamp and the notes line. Values that are not finite are
// written as empty cells. With no report manager it only counts the pages;
// returns the page count either way.
int WriteHydraulicReportSheet(QuorelInterfaces::IReportManager* reportManager, const TSurfaces& surfaces,
                              const TCollectorSet& collectors, const QString& folder, bool centredTitle);

} // namespace QuorelSurfaceLoops
