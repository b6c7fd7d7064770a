/*
 * Holds the built-in catalogue of system and pipe types and the rules that depend on it. The Build
 * functions return a new list on each call, so the module's copy can take calculation results
 * without touching another. Lookups, new-project settings and the water-supply test all start from
 * these lists, and types are matched by exact name. The number helpers give the page and the
 * report the same texts.
 */
#include "PT_DataTypes.h"

#include "FieldValue.h"

#include <QString>

namespace QuorelPipeThroughput
{

namespace
{
// The names of the system and pipe types are keys: projects store them and
// the page and the calculation compare with them, so a translation of the
// program's texts must not change them.
QString Key(const char* text)
{
    return QString::fromUtf8(text);
}

PipeTypeInfo Type(int id, double roughness, const char* name, std::initializer_list<PipeSize> sizes)
{
    PipeTypeInfo type;
    type.id = id;
    type.roughness = roughness;
    type.name = Key(name);
    for (const PipeSize& size : sizes)
        type.sizes.append(size);
    return type;
}

// Designations join outer diameter and wall with the Cyrillic letter "х".
PipeSize S(const char* designation, double diameter)
{
    // Only the designation and inner diameter are set; flow, power and pressure loss stay 0 until
    // CalcPipeThroughput fills them.
    return PipeSize(QString::fromUtf8(designation), diameter);
}
} // namespace

QString SizeNumber::Text() const
{
    return calculated ? QuorelModuleSkeleton::ResultText(value) : QuorelModuleSkeleton::GivenText(value);
}

int SizeNumber::Decimals() const
{
    const QString text = Text();
    const int point = text.indexOf(QLatin1Char('.'));
    // Counts the characters after the point: "12.5" has size 4 and its point at 2, giving 4 - 2 -
    // 1 = 1. A text without a point gives 0.
    return point < 0 ? 0 : text.size() - point - 1;
}

std::array<SizeNumber, 4> SizeNumbers(const PipeSize& size)
{
    // The order is the column order of the page's table, where addSizeRow puts these in columns 1
    // to 4 after the designation.
    return {{{size.innerDiameter, false}, {size.flow, true}, {size.power, true}, {size.pressureLoss, true}}};
}

QVector<SystemTypeInfo> BuildSystemTypes()
{
    // Ids 1 and 2 are what SystemTypeInfo::IsWaterSupply tests, so renumbering the rows would move
    // the no-heat rule to other types. The first row is also the new-project default.
    return {
        {1, 1.5, Key("Водопровод холодной воды")},
        {2, 1.5, Key("Водопровод горячей воды")},
        {3, 1.5, Key("Отопление жилых зданий на участках без регулировочной арматуры")},
        {4, 0.5, Key("Отопление жилых зданий на участках с золотниковой регулировочной арматурой")},
        {5, 1.0, Key("Отопление жилых зданий на участках с беззолотниковой регулировочной арматурой")},
        {6, 0.5, Key("Системы встроенного обогрева")},
        {7, 2.0, Key("Отопление административно-бытовых зданий")},
        {8, 3.0, Key("Отопление производственных зданий")},
    };
}

QVector<PipeTypeInfo> BuildPipeTypes()
{
    // Where a designation gives outer diameter and wall, the inner diameter is the outer less two
    // walls: 16х2.0 gives 16 - 2 * 2.0 = 12.0. The steel water and gas sizes name no wall, so
    // their diameters can't be checked that way.
    QVector<PipeTypeInfo> types;
    types.append(Type(1, 0.01, "Металлополимерные PEX-AL-PEX",
                      {S("16х2.0", 12.0), S("20х2.0", 16.0), S("26х3.0", 20.0), S("32х3.0", 26.0), S("40х3.5", 33.0)}));
    types.append(Type(2, 0.01, "Пластиковые РЕХ", {S("16х2.0", 12.0), S("20х2.0", 16.0)}));
    types.append(Type(3, 0.01, "Полипропиленовые",
                      {S("20х3.4", 13.2), S("20х2.8", 14.4), S("25х4.2", 16.6), S("25х3.5", 18.0), S("32х5.4", 21.2),
                       S("32х4.4", 23.2), S("40х6.7", 26.6), S("40х5.5", 29.0), S("50х8.3", 33.4), S("50х6.9", 36.2),
                       S("63х10.5", 42.0), S("63х8.6", 45.8), S("75х12.5", 50.0), S("90х15", 60.0)}));
    types.append(Type(4, 0.11, "Медные",
                      {S("8х1", 6.0), S("10х1", 8.0), S("12х1", 10.0), S("15х1", 13.0), S("18х1", 16.0),
                       S("22х1", 20.0), S("28х1", 26.0), S("35х1.5", 32.0), S("35х1", 33.0), S("42х1.5", 39.0),
                       S("42х1", 40.0), S("54х1.5", 51.0), S("54х2", 50.0), S("64х2", 60.0)}));
    types.append(Type(5, 0.11, "Из нержавеющей стали",
                      {S("12х0.8", 10.4), S("15х1", 13.0), S("18х1", 16.0), S("22х1", 20.0)}));
    types.append(Type(6, 0.2, "Стальные водогазопроводные",
                      {S("1/2", 15.7), S("3/4", 21.2), S("1", 27.1), S("1 1/4", 35.9), S("1 1/2", 41.0), S("2", 53.0),
                       S("2 1/2", 67.5), S("3", 80.5)}));
    return types;
}

const SystemTypeInfo* FindSystemType(const QString& name)
{
    // The list is static because callers get a pointer into it; it is built on the first call and
    // never changed, so the pointer stays valid after return.
    static const QVector<SystemTypeInfo> systems = BuildSystemTypes();
    for (const SystemTypeInfo& system : systems)
        if (system.name == name)
            return &system;
    return nullptr;
}

PipeThroughputSettings NewProjectSettings()
{
    PipeThroughputSettings settings;
    // Taken by value: the list is a temporary that ends with this statement.
    const SystemTypeInfo system = BuildSystemTypes().constFirst();
    settings.PipeType = BuildPipeTypes().constFirst().name;
    settings.SystemType = system.name;
    settings.AutoSystemType = true;
    settings.Velocity = system.velocity;
    settings.Delta = system.IsWaterSupply() ? 0.0 : 20.0;
    return settings;
}

bool IsWaterSupply(const PipeThroughputSettings& settings)
{
    const SystemTypeInfo* system = FindSystemType(settings.SystemType);
    // A cleared AutoSystemType gives false even for a water type, which lets slotSystemTypeClicked
    // return the difference to 20 and unlocks its box. An unknown name also gives false.
    return settings.AutoSystemType && system && system->IsWaterSupply();
}

} // namespace QuorelPipeThroughput
