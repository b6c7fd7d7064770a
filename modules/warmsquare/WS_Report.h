#pragma once

#include "SL_Collectors.h"
#include "WS_DataTypes.h"

#include <QString>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWarmSquare
{

// Folder of the module's pictures (scheme sketches and formula sheets) in
// the application directory, ending in '/'.
QString PictureFolder();

// The heat report (report section 2), landscape: the formula of the upward
// heat flux with its legend, the design climate of snowfall and snow
// transfer, the area; the layers over and under the pipes (long lists go on
// over further pages with their header repeated); the results of the heat
// balance side by side for both cases. Numbers in fixed notation, a value
// that is not finite as an empty cell; nothing is written into the stamp or
// the notes line. With no report manager it only counts the pages; returns
// the page count either way (3 unless the layer lists need more).
int WriteHeatReport(QuorelInterfaces::IReportManager* manager, const CSquareData& data,
                    const QString& pictureFolder = PictureFolder());
inline int HeatReportPageCount(const CSquareData& data)
{
    return WriteHeatReport(nullptr, data, QString());
}

// The collectors of the area's loops: sums per collector, velocity and
// pressure loss in the collector with the density of the area's coolant row,
// the loops' valve openings.
QuorelSurfaceLoops::TCollectorSet SquareCollectors(const CSquareData& data);

// The hydraulic report (report section 3), landscape: the formula sheet,
// the area's loops with their total, the collectors with their loops. A
// collector without a diameter, or a coolant without density, has no
// velocity and no pressure loss: those cells stay empty. Counts pages
// without a report manager, as above.
int WriteHydraulicReport(QuorelInterfaces::IReportManager* manager, const CSquareData& data,
                         const QuorelSurfaceLoops::TCollectorSet& collectors,
                         const QString& pictureFolder = PictureFolder());
inline int HydraulicReportPageCount(const CSquareData& data, const QuorelSurfaceLoops::TCollectorSet& collectors)
{
    return WriteHydraulicReport(nullptr, data, collectors, QString());
}

} // namespace QuorelWarmSquare
