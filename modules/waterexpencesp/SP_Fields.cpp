#include "SP_Fields.h"

#include "SP_Ranges.h"

namespace QuorelWaterExpenceSP
{

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
        // A section.
        {"MaxExpense", "Максимальный расход стоков от прибора, л/сек", Ranges::DrainFlow, 2},
        {"TempDelta", "Допустимое снижение температуры, °C", Ranges::TemperatureDrop, 1},
        // A circulation pipe.
        {"DiameterExternal", "Диаметр наружный, мм", Ranges::PipeDiameter, 1},
        {"Length", "Длина, м", Ranges::PipeLength, 2},
        {"Temp", "Окруж.температура, °C", Ranges::AmbientTemperature, 1},
    };
    return fields;
}

} // namespace QuorelWaterExpenceSP
