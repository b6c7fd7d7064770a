#pragma once

#include "MessageTable.h"

namespace QuorelHeatingDevices
{

// The heating-devices module's numbered messages; entry 0 is the title of
// every box of the module, its page and its dialogs.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();

    using QuorelInterfaces::CMessageTable::GetText;
    // The entry with "%1" replaced by a decimal number.
    const QString& GetText(int number, int value) { return GetText(number, QString::number(value)); }

    enum
    {
        DeviceCountOutOfRange = 27,
        PipesCoverLoad = 29,
        UnknownDeviceGroup = 30,
        UnknownDirection = 31,
        NoInletTemperature = 32,
        SectionsLeaveNoHeat = 33,
        BranchStartNotAboveReturn = 34,
        DeviceValueRefused = 35,
        DiscardBranchChanges = 36,
        DatabaseValuesDiffer = 37,
        CoolantOutOfTable = 38,
        CoolantWithoutRows = 39,
        LoadBeyondFlow = 40,
        CoolantValuesDiffer = 41,
        CoolantNotInDatabase = 42,
        BranchNotCalculated = 43
    };
};

} // namespace QuorelHeatingDevices
