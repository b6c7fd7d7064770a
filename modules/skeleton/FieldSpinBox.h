#pragma once

// The suite's number boxes (common/TypedNumberBox.h) under the skeleton's
// names.
#include "FieldRange.h"
#include "TypedNumberBox.h"

namespace QuorelModuleSkeleton
{

template <class TBase>
using CTypedNumberBox = QuorelAuxiliary::CTypedNumberBox<TBase>;
using QuorelAuxiliary::CTypedCountBox;
using QuorelAuxiliary::CTypedRealBox;
using QuorelAuxiliary::CTypedValueBox;

} // namespace QuorelModuleSkeleton
