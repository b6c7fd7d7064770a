#include "HL_Fields.h"

#include "HL_Ranges.h"

#include <QApplication>

namespace QuorelHeatLoss
{

QStringList StoreyKeys()
{
    QStringList keys{QStringLiteral("подвал"), QStringLiteral("цокольный")};
    for (int storey = 1; storey <= 32; ++storey)
        keys << QString::number(storey);
    return keys;
}

QString StoreyText(const QString& key)
{
    // The two words are shown translated; a number as it is.
    bool number = false;
    key.toInt(&number);
    return number ? key : QApplication::translate("QuorelHeatLoss::CGroupDialog", key.toUtf8().constData());
}

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    static const QuorelModuleSkeleton::CFieldTable fields({
        // Step 1: the design climate and a mode's indoor air.
        {"CalculatedTemp", "Расчетная (для отопления) температура наружного воздуха, t °С", Ranges::Temperature, 2},
        {"AverTempHeatingSeason", "Средняя температура отопительного периода, t °С", Ranges::Temperature, 2},
        {"HeatingSeason", "Продолжительность отопительного периода, сут.", Ranges::SeasonDays, 2},
        {"TempInside", "Температура, °С", Ranges::Temperature, 3},
        {"Humidity", "Влажность, %", Ranges::Humidity, 3},
        // A room.
        {"Square", "Площадь помещения, м2", Ranges::Area, 2},
        {"NumWorkers", "Количество работающих в помещении, чел", Ranges::Count, 0},
        {"ExpenditureSanitary", "Расход воздуха по санитарным нормам м3/час", Ranges::AirFlow, 2},
        // A wall; its outdoor temperature is a floor's and a ceiling's too.
        {"WallLength", "Длина стены, м", Ranges::Length, 2},
        {"WallHeight", "Высота стены, м", Ranges::Length, 2},
        {"WallSquareWithoutEmbrasure", "Площадь без вычета площади проёмов, м2", Ranges::Area, 2},
        {"CalculatedTemperatureOuter", "Расчетная температура внешнего воздуха, t °С", Ranges::Temperature, 2},
        // A floor: over an overlap its area, on the ground its four zones.
        {"FloorSquare", "Площадь пола, м2", Ranges::Area, 2},
        {"FloorSquare1", "Зона 1 (первые 2 м), м2", Ranges::Area, 2},
        {"FloorSquare2", "Зона 2 (от 2 до 4 м), м2", Ranges::Area, 2},
        {"FloorSquare3", "Зона 3 (от 4 до 6 м), м2", Ranges::Area, 2},
        {"FloorSquare4", "Зона 4 (более 6 м), м2", Ranges::Area, 2},
        // A ceiling.
        {"CeilingSquareWithoutEmbrasure", "Площадь без вычета площади проёмов, м2", Ranges::Area, 2},
        // An opening of a wall or a ceiling.
        {"EmbrasureWidth", "Ширина, м", Ranges::Length, 2},
        {"EmbrasureHeight", "Высота, м", Ranges::Length, 2},
        {"EmbrasureNumber", "Количество, шт", Ranges::Count, 0},
        {"EmbrasureUpperHeight", "Высота верха от уровня земли, м", Ranges::Length, 2},
        {"EmbrasureSquare", "Площадь заполнений, м2", Ranges::Area, 2},
        {"EmbrasureHeatTransfer", "Коэффициент теплопередачи, Вт/м2 К", Ranges::Coefficient, 2},
        // Step 3: the building's outdoor air and height. The wind is typed
        // within the 5 to 10 m/s the wind table gives coefficients for.
        {"CalculatedTempStreet", "Расчетная температура воздуха улицы, t °С", Ranges::Temperature, 2},
        {"BuildingHeight", "Высота здания до карниза, м", Ranges::Length, 2},
        {"WindVelocity", "Расчетная скорость ветра, м/с", Ranges::TypedWindVelocity, 2},
    },
    {
        // A wall's type: one of the module's wall constructions or the type
        // by norms; a name the list lacks is kept as stored and shown marked.
        {"WallName", "Тип стены", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        // A wall's direction: one of the orientation additions' rhumbs.
        {"WallDirection", "Ориентация стены по румбам", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        // A floor's and a ceiling's type: a kind by norms or a construction
        // of step 2, by the tick of the record.
        {"FloorName", "Тип пола", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        {"CeilingName", "Тип потолка", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        // An opening's group and its type within the group, from the
        // opening-type catalogue of the reference base.
        {"EmbrasureGroup", "Группа проёма", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        {"EmbrasureTypeType", "Тип проёма", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        // A group's storey (its key: the two words or the number) and
        // purpose (a building type of the project's particulars).
        {"Floor", "Этаж", &StoreyKeys, QuorelModuleSkeleton::EUnknownName::Keep},
        {"GroupName", "Назначение", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        // A room's mode, by its number among the modes of step 1.
        {"ModeId", "Расчетный режим в помещении", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        // A construction's variant (stored as its position among the kind's
        // variants) and a ceiling construction's kind (by its name; its
        // coefficients follow it).
        {"ConstructionParamIdx", "Вариант конструкции", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        {"ConstructionTypeName", "Вид потолка", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
    },
    {
        {"AngleRoom", "Угловое помещение"},
        {"IsKitchen", "Жилое или кухня"},
        {"IsWorkersLess3H", "Люди находятся в помещении менее 3-х часов"},
        {"NormalFloor", "Тип пола по нормам"},
        {"FloorDataOverlape", "Пол по перекрытию"},
        {"NormalCeiling", "Тип потолка по нормам"},
    });
    return fields;
}

const QuorelModuleSkeleton::CFieldTable& StepFields()
{
    static const QuorelModuleSkeleton::CFieldTable fields({},
    {
        // A mode's building type on step 1: a type of the project's
        // particulars; one they lack is kept as stored and shown marked.
        {"BuildingType", "Тип здания", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
    },
    {
        // The building's switches on step 3.
        {"Infiltration", "Учитывать инфильтрацию"},
        {"PanelBuilding", "Здание панельное"},
    });
    return fields;
}

int ShownFieldDecimals(const char* key, double value)
{
    const QuorelModuleSkeleton::CFieldSpec& field = Fields().Field(key);
    const QString text = QuorelModuleSkeleton::FieldValueText(value, field.range.whole ? 0 : field.decimals);
    const int point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : text.size() - point - 1;
}

} // namespace QuorelHeatLoss
