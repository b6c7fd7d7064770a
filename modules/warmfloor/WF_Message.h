#pragma once

#include "MessageTable.h"

namespace QuorelWarmFloor
{

// The underfloor-heating module's message table; entry 0 titles every box.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();
};

} // namespace QuorelWarmFloor
