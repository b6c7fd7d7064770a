#pragma once

#include "FieldValue.h"

namespace QuorelWarmSquare
{

// Every number the user types into the module, once: the record's element
// that holds it (its key), the name the user reads, the range the project
// reader reads it back with and every field of it takes, the decimals a
// field shows at most and whether it may stay empty (a climate value the
// database lacks). The pages and the reader use it.
const QuorelModuleSkeleton::CFieldTable& Fields();

// The range of a field of the table (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

// The name of a field of the table, as a refusal says it.
inline QString FieldCaption(const char* key)
{
    return Fields().Field(key).Caption();
}

} // namespace QuorelWarmSquare
