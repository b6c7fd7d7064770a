#include "DIN_Fields.h"

#include "DIN_Xml.h"

namespace QuorelWaterExpenceDin
{

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
        {"ConsumerNumber", "Количество потребителей, шт", Ranges::Consumers, 0},
        // A device row's count (the attribute of its Device element).
        {"Count", "Количество, шт", Ranges::DeviceCount, 0},
    };
    return fields;
}

} // namespace QuorelWaterExpenceDin
