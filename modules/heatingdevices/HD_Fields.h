#pragma once

#include "FieldValue.h"

namespace QuorelHeatingDevices
{

// Every number the user types into the module, once: the record's
// attribute that holds it (its key), the name the user reads, the range the
// project reader reads it back with and every view of it takes, and the
// decimals a view shows at most. The page, the dialogs, the device table
// and the reader use it.
const QuorelModuleSkeleton::CFieldTable& Fields();

// The range of a field of the table (the reader's range of its attribute).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

} // namespace QuorelHeatingDevices
