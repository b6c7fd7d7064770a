#pragma once

#include "FieldSpinBox.h"

namespace QuorelPipeThroughput
{

// A number field of the page, read as every number field of the suite reads
// it, showing a value with the digits it has (20, 1.5, never 20.0). Its
// locale is the C locale, so it shows a decimal point. A number
// beyond the field's range may be typed in full; leaving the field refuses
// it with a warning naming the range, and the value in force is shown again.
class CNumberSpinBox : public QuorelModuleSkeleton::CTypedValueBox
{
public:
    using QuorelModuleSkeleton::CTypedValueBox::CTypedValueBox;
};

} // namespace QuorelPipeThroughput
