// Every number the user types into the SNiP water module, once: the
// record's element that holds it (its key), the name the user reads, the
// range the project reader reads it back with and every view of it takes,
// and the decimals a view shows at most. The section dialog (the cold
// water's temperatures, the circulation runs), the group dialog and the
// project reader use it.

#pragma once

#include "FieldValue.h"

namespace QuorelWaterExpenceSnip
{

const QuorelModuleSkeleton::CFieldTable& Fields();

} // namespace QuorelWaterExpenceSnip
