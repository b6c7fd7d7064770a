#include "WS_Fields.h"

#include "WS_DataTypes.h"
#include "WS_Tables.h"

namespace QuorelWarmSquare
{

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    // Step 1 shows the climate of snowfall and of snow transfer side by
    // side under the same labels: the column is named with the field.
    using QuorelModuleSkeleton::EUnknownName;
    static const QuorelModuleSkeleton::CFieldTable fields(
        {
        // Step 1: the climate (empty while the database lacks a value).
        {"TempSnowFall", "Снегопад: температура воздуха, t°С", Ranges::AirTemperature, InputMostDecimals, true},
        {"WinvelocitySnowFall", "Снегопад: скорость ветра, м/с", Ranges::WindSpeed, InputMostDecimals, true},
        {"HumiditySnowFall", "Снегопад: влажность воздуха, %", Ranges::Humidity, InputMostDecimals, true},
        {"IntensitySnowFall", "Снегопад: интенсивность снегопада, м/час", Ranges::SnowIntensity, InputMostDecimals,
         true},
        {"TemCalcUnderShowFall", "Снегопад: темп. воздуха под площадкой, t°С", Ranges::AirTemperature,
         InputMostDecimals, true},
        {"TempCalc", "Снегоперенос: температура воздуха, t°С", Ranges::AirTemperature, InputMostDecimals, true},
        {"WinvelocitySnowMove", "Снегоперенос: скорость ветра, м/с", Ranges::WindSpeed, InputMostDecimals, true},
        {"HumidityTempCalc", "Снегоперенос: влажность воздуха, %", Ranges::Humidity, InputMostDecimals, true},
        {"IntensitySnowWind", "Интенсивность метели, м3/м час", Ranges::BlizzardIntensity, InputMostDecimals, true},
        {"TemCalcUnderShowMove", "Снегоперенос: темп. воздуха под площадкой, t°С", Ranges::AirTemperature,
         InputMostDecimals, true},
        // Step 1: the pipe and the area.
        {"PipeStep", "Шаг труб, см", Ranges::PipeStep, InputMostDecimals},
        {"SquareWidth", "Ширина площадки, м", Ranges::SideLength, InputMostDecimals},
        {"SquareLength", "Длина площадки, м", Ranges::SideLength, InputMostDecimals},
        {"SquareHeight", "Высота ограждения, м", Ranges::FenceHeight, InputMostDecimals},
        {"SquareSquare", "Площадь площадки, м2", Ranges::Area, InputMostDecimals},
        // Step 1: the layers over and under the pipes, a row each; a
        // refusal names the table and the column (and the row).
        {"LayerMaterialOver@Thickness", "Слои над трубами: Толщина, см", Ranges::LayerThickness, 3},
        {"LayerMaterialOver@Lambda", "Слои над трубами: λ, Вт/м К", Ranges::LayerConductivity, 3},
        {"LayerMaterialUnder@Thickness", "Слои под трубами: Толщина, см", Ranges::LayerThickness, 3},
        {"LayerMaterialUnder@Lambda", "Слои под трубами: λ, Вт/м К", Ranges::LayerConductivity, 3},
        // Step 2: the coolant temperature the loops are worked with.
        {"Temp_prin", "Принимаемая температура теплоносителя, °С", Ranges::CoolantTemperature, 3},
        // Step 3: the loops.
        {"TempDiff", "Расчётный перепад температур", Ranges::TempDiff, 3},
        {"PipeLengthCommon", "Общая длина (нетто) труб ТП, м", Ranges::PipeLength, 3},
        },
        // Step 1's choices. The record keeps the values that go with each
        // (the pipe's numbers, the coolant's properties, the scheme's
        // coefficients, the base's kind, the underside's resistance), so a
        // stored name the list lacks, or an empty one, is kept and said.
        {
            {"PipeType", "Тип трубы", nullptr, EUnknownName::Keep},
            {"CoolantType", "Тип теплоносителя", nullptr, EUnknownName::Keep},
            {"Description", "Схема площадки", &SchemeNames, EUnknownName::Keep},
            {"SquareTypeTypeS", "Тип площадки", &SquareTypeNames, EUnknownName::Keep},
            {"SquareDownsideType", "Низ площадки", &DownsideNames, EUnknownName::Keep},
        },
        {
            // The canopy variant of the fence scheme.
            {"WithCover", "С навесом"},
        });
    return fields;
}

} // namespace QuorelWarmSquare
