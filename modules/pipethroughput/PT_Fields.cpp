/*
 * Declares the page's inputs in one table: two numbers with ranges, two choices with their names,
 * and one tick. The names come from the catalogue builders, so a type added there is offered here
 * in the same order.
 */
#include "PT_Fields.h"

#include "PT_DataTypes.h"
#include "PT_Report.h"

namespace QuorelPipeThroughput
{

namespace
{
QStringList PipeTypeNames()
{
    QStringList names;
    for (const PipeTypeInfo& type : BuildPipeTypes())
        names << type.name;
    return names;
}

QStringList SystemTypeNames()
{
    QStringList names;
    for (const SystemTypeInfo& system : BuildSystemTypes())
        names << system.name;
    return names;
}
} // namespace

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    using QuorelModuleSkeleton::EUnknownName;
    // Built once and kept, since the page holds a pointer to it. The page looks fields up by these
    // key strings, so a renamed key must change there too.
    static const QuorelModuleSkeleton::CFieldTable fields(
        {
            {"Velocity", "Допустимая скорость потока, м/сек", VelocityRange, SettingDecimals},
            {"Delta", "Расчетный перепад температур для систем отопления, °С", DeltaRange, SettingDecimals},
        },
        {
            {"PipeType", "тип труб", PipeTypeNames, EUnknownName::Refuse},
            {"SystemType", "тип системы", SystemTypeNames, EUnknownName::Refuse},
        },
        {
            // Ticked: the velocity is the preset of the system type.
            {"AutoSystemType", "скорость по типу системы"},
        });
    return fields;
}

} // namespace QuorelPipeThroughput
