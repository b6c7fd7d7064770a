#pragma once

#include "FieldValue.h"

namespace QuorelWarmWall
{

// Every number the user types into the module, once: the record's element
// that holds it (its key), the name the user reads, the range the project
// reader reads it back with and every view of it takes, and the decimals a
// view shows at most; with the wall's choices (what is behind it, its pipe).
// The room and wall dialogs and the reader use it.
const QuorelModuleSkeleton::CFieldTable& Fields();

// The range of a field of the table (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

// What is behind a wall, as its list shows it: the street (the wall's
// StreetAfterWall 1) or a room (0).
QString BehindWallName(bool street);
bool StreetBehind(const QString& name);

} // namespace QuorelWarmWall
