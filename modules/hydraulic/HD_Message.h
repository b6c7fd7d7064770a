#pragma once

#include "MessageTable.h"

namespace QuorelHydraulic
{

// The hydraulic module's message table; entry 0 titles every message box.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();
};

} // namespace QuorelHydraulic
