#include "DIN_Fields.h"

#include "DIN_DataTypes.h"
#include "DIN_Xml.h"

namespace QuorelWaterExpenceDin
{

namespace
{
QStringList PurposeNames()
{
    QStringList names;
    for (const BuildingPurpose& purpose : BuildingPurposes())
        names << purpose.name;
    return names;
}
} // namespace

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    using QuorelModuleSkeleton::EUnknownName;
    static const QuorelModuleSkeleton::CFieldTable fields(
        {
            {"ConsumerNumber", "Количество потребителей, шт", Ranges::Consumers, 0},
            // A device row's count (the attribute of its Device element).
            {"Count", "Количество, шт", Ranges::DeviceCount, 0},
        },
        {
            // A purpose the list lacks, an empty one too, stays the
            // project's (no peak flow is calculated for it) and is said.
            {"BuildingType", "Назначение здания", PurposeNames, EUnknownName::Keep},
        });
    return fields;
}

} // namespace QuorelWaterExpenceDin
