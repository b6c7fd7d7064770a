#pragma once

#include "HL_Building.h"
#include "HL_DataTypes.h"

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHeatLoss
{

// The three report sections of the heat-loss module, one writer each, the
// same for the preview, the PDF file and the workbook. Every writer starts
// with ResetPageNumber, places its rows through the skeleton's row cursor
// (nothing reaches the stamp or the notes line; a block never straddles a
// page), ends with ShowReport and returns the pages it took. With a null
// report manager a writer writes nothing and only counts its pages: the page
// count a report is generated with (portrait, as every section is).

// Section 1: the design climate, an explanation with the formula picture, and
// one page per indoor regime with its fourteen required resistances. The
// explanation names the norm of the climate edition the values come from
// (0 the 1999 edition, any other value the 2013 edition, as
// CCommonDatabaseSet::GetClimateEdition gives it); where the project keeps
// climate values of its own that the edition gives otherwise (ownClimate),
// it says the values are the project's.
int WriteStep1Report(QuorelInterfaces::IReportManager* manager, const CTab1Data& data, int climateEdition = 0,
                     bool ownClimate = false);
int Step1ReportPageCount(const CTab1Data& data);

// Section 2: the layered constructions (walls, ground floors, ceilings) with
// the resistance of each layer and the construction's resistance and
// coefficient (four zones for a ground floor).
int WriteStep2Report(QuorelInterfaces::IReportManager* manager, const TConstructionSet& walls,
                     const TConstructionSet& floors, const TConstructionSet& ceilings);
int Step2ReportPageCount(const TConstructionSet& walls, const TConstructionSet& floors,
                         const TConstructionSet& ceilings);

// Section 3: the heat losses storey by storey (storeys ordered as text),
// group by group and room by room, with group, storey and building totals.
// Without infiltration the infiltration of rooms is left out and the totals
// show 0 for it.
int WriteStep3Report(QuorelInterfaces::IReportManager* manager, const TFloorGroups& floors, bool infiltration);
int Step3ReportPageCount(const TFloorGroups& floors, bool infiltration);

// The norm the climate values of an edition are taken from: "СНиП 23-01-99*"
// for the 1999 edition, "СП 131.13330.2012" for the 2013 edition.
QString ClimateNormName(int climateEdition);

// Where the formula picture of section 1 is read from.
QString Step1PicturePath();

} // namespace QuorelHeatLoss
