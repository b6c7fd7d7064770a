#include "CA_Fields.h"

#include "CA_DataTypes.h"

namespace QuorelChimneyAerodynamics
{

QStringList FuelNames()
{
    QStringList names;
    for (const Fuel& fuel : Fuels())
        names << fuel.name;
    return names;
}

QStringList MaterialNames()
{
    QStringList names;
    for (const ChimneyMaterial& material : ChimneyMaterials())
        names << material.type;
    return names;
}

const char* const ResistanceCountKeys[9] = {"KMS1", "KMS2", "KMS3", "KMS4", "KMS5",
                                            "KMS6", "KMS7", "KMS8", "KMS9"};

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
        {
        // The page: the boiler, its flue gas and the outdoor air.
        {"Power", "Мощность теплогенератора, кВт", PowerRange, 2},
        {"KPD", "КПД теплогенератора", EfficiencyRange, 2},
        {"AirExcess", "Коэффициент избытка воздуха горелки", AirExcessRange, 2},
        {"ChimneyHeight", "Высота трубы, м", HeightRange, 2},
        {"TemperatureGas", "Паспортная температура дымовых газов, °C", GasTemperatureRange, 2},
        {"TemperatureEnv", "Расчетная температура наружного воздуха, °C", AirTemperatureRange, 2},
    },
        {
            // The page's fuel (its element's value): a name the list lacks,
            // or an empty one, is kept and said on opening.
            {"FuelType", "Тип топлива", &FuelNames, QuorelModuleSkeleton::EUnknownName::Keep},
        }};
    return fields;
}

const QuorelModuleSkeleton::CFieldTable& SectionFields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
        {
        // A section.
        {"PosLengthVert", "Длина верт. проекции, м", HeightRange, 2},
        {"PosLengthHorz", "Длина гор. проекции, м", HeightRange, 2},
        {"SizeA", "Размер сечения дымохода (1), м", SectionSizeRange, 3},
        {"SizeB", "Размер сечения дымохода (2), м", SectionSizeRange, 3},
        {"SizeD", "Диаметр, м", SectionSizeRange, 3},
        {"TempAround", "Температура воздуха окружающего дымоход, °С", AirTemperatureRange, 2},
        {"KMS1", "Внезапное сужение (КМС = 0.3)", ResistanceCountRange, 0},
        {"KMS2", "Внезапное расширение (КМС = 0.43)", ResistanceCountRange, 0},
        {"KMS3", "Поворот на 90° (КМС = 0.9)", ResistanceCountRange, 0},
        {"KMS4", "Расшир. с повор. на 90° (КМС = 1.2)", ResistanceCountRange, 0},
        {"KMS5", "Тягопрерыв (КМС = 0.5)", ResistanceCountRange, 0},
        {"KMS6", "Тройник проход (КМС = 0.5)", ResistanceCountRange, 0},
        {"KMS7", "Тройник поворот (КМС = 1.5)", ResistanceCountRange, 0},
        {"KMS8", "Выход из трубы (КМС = 1.5)", ResistanceCountRange, 0},
        {"KMS9", "Поворот менее 90° (КМС = 0.5)", ResistanceCountRange, 0},
    },
        {
            // A section's wall material (the type of its ChimneyMaterial
            // element): a name the list lacks, or an empty one, is kept with
            // the wall values stored beside it and said on opening.
            {"type", "Материал дымохода", &MaterialNames, QuorelModuleSkeleton::EUnknownName::Keep},
        }};
    return fields;
}

const QuorelModuleSkeleton::CFieldSpec& Field(const char* key)
{
    return SectionFields().Has(key) ? SectionFields().Field(key) : Fields().Field(key);
}

} // namespace QuorelChimneyAerodynamics
