#pragma once

#include "MessageTable.h"

namespace QuorelHeatLoss
{

// An opening type whose values in the opening-type database are no numbers.
constexpr int kMessageUnusableOpeningType = 102;

// The heat-loss module's message table; entry 0 titles every message box.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();
};

} // namespace QuorelHeatLoss
