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

const std::vector<CChoiceSpec>& Choices()
{
    static const std::vector<CChoiceSpec> choices{
        {"PipeType", "тип труб", PipeTypeNames},
        {"SystemType", "тип системы", SystemTypeNames},
        // Ticked: the velocity is the preset of the system type.
        {"AutoSystemType", "скорость по типу системы", nullptr},
    };
    return choices;
}

const CChoiceSpec& Choice(const char* key)
{
    for (const CChoiceSpec& choice : Choices())
        if (qstrcmp(choice.key, key) == 0)
            return choice;
    static const CChoiceSpec none;
    return none;
}

} // namespace QuorelPipeThroughput
