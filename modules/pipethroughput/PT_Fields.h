#pragma once

#include "FieldValue.h"

#include <QStringList>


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

// Every choice and tick of the page is declared in the same table (its
// choices: the settings' element that holds it, what the user reads it as
// - the refusals name it - and the names it offers in their order; a name
// the list lacks is refused; its tick: 0 or 1). The project reader reads
// each by the one rule and the page lists the names.
// The choice and the tick of a key (a key the table lacks is a programming
// error).
inline const QuorelModuleSkeleton::CChoiceSpec& Choice(const char* key)
{
    return Fields().Choice(key);
}
inline const QuorelModuleSkeleton::CFlagSpec& Flag(const char* key)
{
    return Fields().Flag(key);
}

} // namespace QuorelPipeThroughput
