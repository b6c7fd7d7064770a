#pragma once

#include "FieldValue.h"

namespace QuorelHydraulic
{

// Every number the user types into the module, once: the element of the
// section or local-resistance record that holds it (its key), the name the
// user reads, the range the project reader reads it back with and every
// view of it takes, and the decimals a view shows at most. The section and
// element dialogs and the reader use it.
const QuorelModuleSkeleton::CFieldTable& Fields();

// The range of a field of the table (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

} // namespace QuorelHydraulic
