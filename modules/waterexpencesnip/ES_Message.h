#pragma once

#include "MessageTable.h"

namespace QuorelWaterExpenceSnip
{

// The numbered messages of the SNiP water-consumption module. Entry 0 is the
// title of every box of the module, its page and its dialogs.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();

    enum
    {
        Title = 0,
        OpenFailed = 1,
        SaveFailed = 2,
        DeleteSection = 3,
        LayoutAlreadyCreated = 4,
        NoProjectData = 5,
        NoModuleManager = 6,
        NoDatabases = 7,
        LayoutNotCreated = 8,
        ReportManagerNotLoaded = 9,
        ReportManagerNotAPlugin = 10, // %1: the library's path
        ReportManagerNotCreated = 11,
        SectionNameInUse = 12,
        SectionNotFound = 13,
        NoGroups = 14,
        DeleteGroup = 15,
        GroupIdInUse = 16,
        ConsumerAlreadyAdded = 17,
        DeleteCirculation = 18,
        NoConsumers = 19,
        NoWateringParameters = 20,
        ProbabilityAboveOne = 21,
        FewerDevicesThanWithoutGVS = 22,
        NoDevices = 23,
        GroupNotFound = 24,    // %1: the group's names
        SubGroupNotFound = 25, // %1: the sub-category's name
        OneDeviceOnly = 26,
        OnePoolRefillOnly = 27,
        CirculationNotFound = 28,
        NoCirculationRun = 29,
        CirculationNotAllowed = 30,
        UnknownError = 31,
        PoolVolumeNotPositive = 32,
        PoolPercentNotPositive = 33,
        PoolTimeNotPositive = 34,
        NotANumber = 35, // %1: the text typed
        FieldRefused = 36, // %1: the field's caption, %2: why its text is refused
        CateringDayUnknown = 37, // %1: the group's names
        StoredChoiceUnknown = 38 // %1: the values kept, a line each
    };
};

} // namespace QuorelWaterExpenceSnip
