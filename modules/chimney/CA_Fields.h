#pragma once

#include "FieldValue.h"

namespace QuorelChimneyAerodynamics
{

// Every number the user types into the module, once: the record's element
// that holds it (its key), the name the user reads, the range the project
// reader reads it back with and every view of it takes, and the decimals a
// view shows at most. The page, the section dialog and the reader use it.
// The page's (the boiler, its fuel and the outdoor air) and a section's.
const QuorelModuleSkeleton::CFieldTable& Fields();
const QuorelModuleSkeleton::CFieldTable& SectionFields();
// A number field of either table.
const QuorelModuleSkeleton::CFieldSpec& Field(const char* key);

// The range of a field of the tables (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Field(key).range;
}

// The lists of the choices: the fuels and the wall materials, in order.
QStringList FuelNames();
QStringList MaterialNames();

// The keys of the nine counts of local resistances of a section, in the
// order of the section's KMS.
extern const char* const ResistanceCountKeys[9];

} // namespace QuorelChimneyAerodynamics
