#pragma once

#include "FieldValue.h"

namespace QuorelPipeThroughput
{

// Every number the user types into the module, once: the settings' element
// that holds it (its key), the name the user reads, the range the project
// reader reads it back with and the page's box takes, and the decimals the
// box shows (a stored value with more digits shows them all). The page and
// the reader use it.
const QuorelModuleSkeleton::CFieldTable& Fields();

// The range of a field of the table (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

} // namespace QuorelPipeThroughput
