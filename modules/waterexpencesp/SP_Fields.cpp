#include "SP_Fields.h"

#include "CateringEnterprises.h"
#include "SP_Ranges.h"

namespace QuorelWaterExpenceSP
{

QStringList CalcTypeNames()
{
    // In the order of the kinds' numbers (CalcTypeValue).
    return {QStringLiteral("По потребителям"), QStringLiteral("По приборам")};
}

QStringList EnterpriseKindNames()
{
    QStringList names;
    for (const QuorelDatabase::CCateringKind& kind : QuorelDatabase::CateringKinds())
        names << QString::fromUtf8(kind.name);
    return names;
}

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    using QuorelModuleSkeleton::EUnknownName;
    static const QuorelModuleSkeleton::CFieldTable fields(
        {
        // A section.
        {"MaxExpense", "Максимальный расход стоков от прибора, л/сек", Ranges::DrainFlow, 2},
        {"TempDelta", "Допустимое снижение температуры, °C", Ranges::TemperatureDrop, 1},
        // A circulation pipe.
        {"DiameterExternal", "Диаметр наружный, мм", Ranges::PipeDiameter, 1},
        {"Length", "Длина, м", Ranges::PipeLength, 2},
        {"Temp", "Окруж.температура, °C", Ranges::AmbientTemperature, 1},
        // A consumer (its ConsumerParams element and the Watering,
        // SwimmingPool and Enterprise children).
        {"DrawDuration", "Продолжительность водоразбора, час", Ranges::DrawDuration, 2},
        {"NumDevices", "Количество приборов, шт", Ranges::DeviceCount, 0},
        {"NumConsumers", "Количество потребителей, шт", Ranges::ConsumerCount, 0},
        {"Area", "Площадь, м2", Ranges::WateringArea, 2},
        {"Quantity", "Количество поливок в сутки, шт", Ranges::WateringCount, 0},
        {"QuantityTap", "Количество поливочных кранов, шт", Ranges::TapCount, 0},
        {"ProcentFilling", "Процент пополнения в сутки, %", Ranges::PoolPercent, 1},
        {"Volume", "Объем, м3", Ranges::PoolVolume, 2},
        {"TimeFilling", "Время пополнения в сутки, час", Ranges::PoolTime, 2},
        {"SeatsNumber", "Количество мест", Ranges::Seats, 0},
        {"SeatsInHour", "Количество посадок в час", Ranges::SeatingsPerHour, 1},
        // Worked out from the enterprise's values, never typed: a catering
        // enterprise's consumer count, within what the reader takes back.
        {"Dishes", "Количество условных блюд в день", Ranges::DishCount, 0},
        },
        {
            // A consumer's way of counting and kind of enterprise: stored as
            // their numbers in the list (a number past it is refused by the
            // reader of whole numbers).
            {"CalcType", "Тип расчета", CalcTypeNames, EUnknownName::Refuse},
            {"Type", "Тип предприятия", EnterpriseKindNames, EUnknownName::Refuse},
            // The consumer database's names: one it lacks stays the
            // consumer's, with the norms the consumer holds.
            {"ConsumerGroup", "Группа", nullptr, EUnknownName::Keep},
            {"ConsumerSubGroup", "Подгруппа", nullptr, EUnknownName::Keep},
            {"SubDeviceName", "Тип прибора", nullptr, EUnknownName::Keep},
        },
        {
            {"DistributionPipe", "Распределительный трубопровод"},
            {"Isolation", "Наличие изоляции"},
        });
    return fields;
}

} // namespace QuorelWaterExpenceSP
