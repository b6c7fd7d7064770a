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

// The text of a mode value of a room (the mean coolant temperature, the
// upward flux of the main zone) wherever it is shown: the one given as it
// was typed (FieldText), the one the calculation gave as results are shown
// (QuorelModuleSkeleton::ResultText).
QString ModeValueText(const char* key, double value, bool given);

class CFloorRoomData;
// The room's mode, from its record: the upward flux given (HeatFluxWndEnabled)
// or the mean coolant temperature given.
bool FluxGiven(const CFloorRoomData& room);
// The mode value the room's calculation starts from, as the record holds it.
double GivenModeValue(const CFloorRoomData& room);
// Whether the room's upward flux (flux) or mean coolant temperature is a
// value to type: the one given, and both while the given one is 0 (no mode
// chosen yet); the other is the calculation's result.
bool ModeValueTyped(const CFloorRoomData& room, bool flux);

} // namespace QuorelWarmFloor
