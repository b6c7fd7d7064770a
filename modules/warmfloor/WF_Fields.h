#pragma once

#include "FieldValue.h"

namespace QuorelWarmFloor
{

// Every number the user types into the module, once: where the room's
// record holds it (its key: "Element", "Zone/Element" or
// "Table@Attribute" for a layer table's column), the name the user reads,
// the range the project reader reads it back with and every view of it
// takes, and the decimals a view shows at most. The room dialog and the
// reader use it.
const QuorelModuleSkeleton::CFieldTable& Fields();

// The range of a field of the table (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

} // namespace QuorelWarmFloor
