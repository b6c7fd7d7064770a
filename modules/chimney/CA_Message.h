#pragma once

#include "MessageTable.h"

namespace QuorelChimneyAerodynamics
{

// The chimney module's numbered messages; entry 0 is the title of every box
// of the module, its page and its section dialog.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();

    enum
    {
        SecondLayout = 3,
        NoProjectData = 4,
        NoDatabases = 6,
        NoReportLibrary = 8,
        NotReportManager = 9,
        NoReportManager = 10,
        NoPower = 11,
        NoOutdoorTemperature = 12,
        NoGasTemperature = 13,
        NoEfficiency = 14,
        UnknownMaterial = 15,
        UnknownFuel = 16,
        SectionNotFound = 17,
        SectionExists = 18,
        DeleteSection = 19,
        NotANumber = 20,
        NotGiven = 21,
        StoredFuelUnknown = 22,
        NoSectionLength = 23,
        NoSectionMaterial = 24,
        StoredMaterialUnknown = 25
    };
};

} // namespace QuorelChimneyAerodynamics
