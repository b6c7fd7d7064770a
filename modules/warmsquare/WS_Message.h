#pragma once

#include "MessageTable.h"
#include "WS_Calculation.h"

namespace QuorelWarmSquare
{

// The snow-melting module's message table; entry 0 titles every box.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();
};

// The message a refused heat balance shows; 0 for a run that succeeded.
int MessageNumberFor(ESnowMeltStatus status);

} // namespace QuorelWarmSquare
