#pragma once

#include "MessageTable.h"

namespace QuorelWaterExpenceDin
{

// The DIN module's numbered messages; entry 0 is the title of every box of
// the module and its page.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();

    enum
    {
        DeleteDevice = 3,
        NegativeConsumers = 12,
        ConsumersNotANumber = 13,
        CountNotANumber = 14,
        DeviceFlowsUnusable = 15,
        DatabaseFlowsDiffer = 16,
        StoredPurposeUnknown = 17
    };
};

} // namespace QuorelWaterExpenceDin
