#include "ES_Fields.h"

#include "ES_Calculation.h"
#include "ES_Ranges.h"

namespace QuorelWaterExpenceSnip
{

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    using QuorelModuleSkeleton::EUnknownName;
    static const QuorelModuleSkeleton::CFieldTable fields{
        {
        // A section: the cold water's temperatures.
        {"TempWinterXVS", "Темп. ХВС зимой, °C", Ranges::ColdWaterTemperature, 2},
        {"TempSummerXVS", "Темп. ХВС летом, °C", Ranges::ColdWaterTemperature, 2},
        // A circulation run of a section.
        {"Length", "Длина, м", Ranges::RunLength, 2},
        {"DiameterExternal", "Ø, мм", Ranges::RunDiameter, 2},
        {"Temp", "Темп. окр. среды, °C", Ranges::RunTemperature, 2},
        // A consumer group: its characteristics.
        {"NumberDevice", "Число приборов в группе N, шт", Ranges::GroupCount, 0},
        {"WithoutGVS", "В том числе без ГВС, шт", Ranges::GroupCount, 0},
        {"UserBase", "Кол. потребителей U, шт", Ranges::GroupCount, 0},
        {"Shift", "Смена, час", Ranges::Shift, 2},
        // A catering enterprise.
        {"QuantitySeats", "Количество мест", Ranges::GroupCount, 0},
        {"QuantityPlantings", "Количество посадок", Ranges::Seatings, 1},
        // A watering.
        {"AreaWatering", "Площадь, м2", Ranges::WateringArea, 2},
        {"QuantityWatering", "Количество поливок в сутки, шт", Ranges::GroupCount, 0},
        {"QuantityTap", "Количество поливочных кранов, шт", Ranges::GroupCount, 0},
        // The pool refill of a section.
        {"SwimmingPoolProcentFilling", "Процент пополнения в сутки, %", Ranges::PoolPercent, 2},
        {"SwimmingPoolVolume", "Объем, м3", Ranges::PoolVolume, 2},
        {"SwimmingPoolTimeFilling", "Время пополнения в сутки, час", Ranges::PoolTime, 2},
    },
        {
            // A section's circulation: its kind and the section's position.
            {"ViewCirculation", "Тип циркуляции ГВС", &CirculationKindKeys, EUnknownName::Keep},
            {"TypeCirculation", "Положение участка", &SectionPositionKeys, EUnknownName::Keep},
            // A consumer group: the consumer of the SNiP consumer database
            // (its category and the category's sub-category) and the kind
            // of a catering enterprise.
            {"CategoryName", "Категория потребителей", nullptr, EUnknownName::Keep},
            {"SubCategoryName", "Подкатегория потребителей", nullptr, EUnknownName::Keep},
            {"TypeEnterprise", "Тип предприятия общественного питания", nullptr, EUnknownName::Keep},
        },
        {
            // A section's switches.
            {"GVS", "ГВС прямо от теплосети"},
            {"WashTap", "Унитазы со смывными кранами"},
            // A circulation run insulated (its efficiency 0.6) or not.
            {"Isolation", "Изоляция"},
        }};
    return fields;
}

} // namespace QuorelWaterExpenceSnip
