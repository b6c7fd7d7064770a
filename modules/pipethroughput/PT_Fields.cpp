#include "PT_Fields.h"

#include "PT_DataTypes.h"
#include "PT_Report.h"

namespace QuorelPipeThroughput
{

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
        {"Velocity", "Допустимая скорость потока, м/сек", VelocityRange, SettingDecimals},
        {"Delta", "Расчетный перепад температур для систем отопления, °С", DeltaRange, SettingDecimals},
    };
    return fields;
}

} // namespace QuorelPipeThroughput
