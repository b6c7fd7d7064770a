#pragma once

#include "FieldValue.h"

namespace QuorelHeatLoss
{

// Every number the user types into the module, once: the record's element
// that holds it (its key), the name the user reads, the range the project
// reader reads it back with and every view of it takes, and the decimals
// a view shows at most. The element dialogs, steps 1 and 3 and the reader
// use it.
const QuorelModuleSkeleton::CFieldTable& Fields();

// The range of a field of the table (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

// The decimals a view of the field shows the value with: a report cell
// prints what the page shows.
int ShownFieldDecimals(const char* key, double value);

} // namespace QuorelHeatLoss
