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

// The text a box of the room dialog shows for a value of that field: every
// digit the value has, at least the field's decimals' worth, no tail of
// zeros.
QString FieldText(const char* key, double value);

// The value a mode box of the room dialog holds: the one typed (the mode's
// given value) whole, the one the calculation gave as the results are shown
// (RoomFieldText).
double ModeBoxValue(double value, bool typed);

} // namespace QuorelWarmFloor
