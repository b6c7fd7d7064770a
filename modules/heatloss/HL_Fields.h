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
// The choices and ticks of the steps' pages (a mode's building type, the
// building's switches), apart from those of the records' dialogs.
const QuorelModuleSkeleton::CFieldTable& StepFields();

// A group's storeys as the group stores them: the basement, the socle and
// the storeys 1 to 32; and the text a storey is shown with.
QStringList StoreyKeys();
QString StoreyText(const QString& key);

// The range of a field of the table (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

// The decimals a view of the field shows the value with: a report cell
// prints what the page shows.
int ShownFieldDecimals(const char* key, double value);

} // namespace QuorelHeatLoss
