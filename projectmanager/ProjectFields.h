#pragma once

#include "FieldValue.h"

namespace QuorelProject
{

// The project's choices and ticks, once: the place of construction (each
// level a name of the active climate edition; one the edition lacks is
// kept and said) and the tick of each building type of the catalogue.
const QuorelModuleSkeleton::CFieldTable& ProjectFields();

} // namespace QuorelProject
