// The numbers, choices and ticks of the SP water module, once: the project
// element that holds each (its key), the name the user reads, the range the
// project reader reads it back with and every view of it takes, and the
// decimals a view shows at most. The section, circulation and consumer
// dialogs and the reader use it.

#pragma once

#include "FieldValue.h"

namespace QuorelWaterExpenceSP
{

const QuorelModuleSkeleton::CFieldTable& Fields();

// The ways of counting a consumer, in the order of their numbers, and the
// kinds of catering enterprise, in the order of theirs.
QStringList CalcTypeNames();
QStringList EnterpriseKindNames();

} // namespace QuorelWaterExpenceSP
