// Every number and choice of the DIN water module, once: the project
// element or attribute that holds it (its key), the name the user reads,
// the range the project reader reads it back with and every view of it
// takes. The page (the consumers field, the device rows' counts) and the
// reader use it.

#pragma once

#include "FieldValue.h"

namespace QuorelWaterExpenceDin
{

const QuorelModuleSkeleton::CFieldTable& Fields();

} // namespace QuorelWaterExpenceDin
