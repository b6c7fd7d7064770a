#include "HD_Fields.h"

#include "HD_Ranges.h"

namespace QuorelHydraulic
{

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    // An empty field of a section is no value yet: OK says what is missing.
    // The temperature and the flows are worked out from each other: emptied,
    // they are refused, and the value in force stays.
    using QuorelModuleSkeleton::EUnknownName;
    static const QuorelModuleSkeleton::CFieldTable fields({
        // A section: its pipe, its coolant and its flows.
        {"Asperity", "Шероховатость, мм", Ranges::Roughness, 3, true},
        {"DiameterInner", "Внутренний Ø, мм", Ranges::Diameter, 2, true},
        {"Length", "Длина участка, м", Ranges::Length, 2, true},
        {"DifferenceHeights", "Превышение конечной точки над начальной, м", Ranges::Rise, 2, true},
        {"Temperature", "Температура, °С", Ranges::Temperature, 2, false},
        {"ExpenseVolume", "Объемный, л/сек", Ranges::Flow, 4, false},
        {"ExpenseMass", "Массовый, кг/сек", Ranges::Flow, 4, false},
        {"TermalStream", "Тепловой поток, Вт", Ranges::HeatFlow, 2, true},
        {"DeltaC", "Расчетный перепад темп., °С", Ranges::TemperatureDifference, 2, true},
        // A local resistance of a section.
        {"QuantityHomogeneousElement", "Кол-во однотипных элементов", Ranges::ElementCount, 0},
    },
    {
        // The network's.
        {Choices::SystemKey(), "Тип системы", [] { return Choices::SystemTypes(); }, EUnknownName::Keep},
        {Choices::ConnectionKey(), "Тип подключения", [] { return Choices::ConnectionTypes(); }, EUnknownName::Keep},
        {Choices::CoolantKey(), "Теплоноситель", nullptr, EUnknownName::Keep},
        // A section's.
        {Choices::PipeMaterialKey(), "Материал труб", [] { return Choices::PipeMaterials(); }, EUnknownName::Keep},
        {Choices::RoughnessModeKey(), "Шероховатость", [] { return Choices::RoughnessModes(); }, EUnknownName::Keep},
        // A local resistance's levels of the resistance database, each
        // listing what the level above holds.
        {"TypeDevice", "Вид элемента", nullptr, EUnknownName::Keep},
        {"SubTypeDevice", "Вид прибора или узла", nullptr, EUnknownName::Keep},
        {"DiameterPass", "Диаметр", nullptr, EUnknownName::Keep},
        {"Type_Number", "Марка, тип или число", nullptr, EUnknownName::Keep},
    });
    return fields;
}

namespace Choices
{

const QStringList& SystemTypes()
{
    static const QStringList types{Heating(), WaterSupply(), QStringLiteral("Прочее")};
    return types;
}

const QStringList& ConnectionTypes()
{
    static const QStringList types{Dependent(), QStringLiteral("Независимое")};
    return types;
}

const QStringList& PipeMaterials()
{
    static const QStringList materials{QStringLiteral("Металлопластик"), QStringLiteral("Сталь новая"),
                                       QStringLiteral("Сталь неновая"),  QStringLiteral("РЕХ"),
                                       QStringLiteral("Полипропилен"),   QStringLiteral("Пластик прочий"),
                                       QStringLiteral("Медь")};
    return materials;
}

const QStringList& RoughnessModes()
{
    static const QStringList modes{QStringLiteral("По СНиП"), QStringLiteral("По паспорту труб"),
                                   QStringLiteral("Другой")};
    return modes;
}

} // namespace Choices

} // namespace QuorelHydraulic
