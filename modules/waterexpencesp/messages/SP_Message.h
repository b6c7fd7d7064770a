#pragma once

#include "MessageTable.h"

namespace QuorelWaterExpenceSP
{

// The numbered messages of the SP water-consumption module. Entry 0 is the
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
        DeleteConsumerGroup = 3,
        DeleteSection = 4,
        DeleteDevice = 5,
        DeleteConsumer = 6,
        DeleteCirculation = 7,
        SectionNameInUse = 8,
        ConsumerNotFound = 9,
        SectionNotFound = 10,
        DeviceNotFound = 11,
        CirculationNotFound = 12,
        ConsumerAlreadyChosen = 13,
        LayoutAlreadyCreated = 14,
        NoProjectData = 15,
        NoModuleManager = 16,
        NoDatabases = 17,
        LayoutNotCreated = 18,
        ReportManagerNotLoaded = 19,
        ReportManagerNotAPlugin = 20,
        ReportManagerNotCreated = 21,
        OneDeviceOnly = 23,
        OnePoolRefillOnly = 24,
        NoConsumerChosen = 25,
        NoCirculationPipe = 26,
        CirculationNotAllowed = 27,
        PoolVolumeNotPositive = 28,
        PoolPercentNotPositive = 29,
        PoolTimeNotPositive = 30,
        RecordsRenamed = 31,
        DiscardConsumerChanges = 32
    };
};

} // namespace QuorelWaterExpenceSP
