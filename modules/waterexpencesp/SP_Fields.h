// The numbers the user types into the SP water module, once: the project
// element that holds each (its key), the name the user reads, the range the
// project reader reads it back with and every view of it takes, and the
// decimals a view shows at most. The section, circulation and consumer
// dialogs and the reader use it.

#pragma once

#include "FieldValue.h"

namespace QuorelWaterExpenceSP
{

const QuorelModuleSkeleton::CFieldTable& Fields();

} // namespace QuorelWaterExpenceSP
