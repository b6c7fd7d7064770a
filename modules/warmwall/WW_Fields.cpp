#include "WW_Fields.h"

#include "SL_Ranges.h"

#include <QCoreApplication>

namespace QuorelWarmWall
{

namespace Ranges = QuorelSurfaceLoops::Ranges;

namespace
{

// What may be behind a wall, as the wall dialog lists it.
QStringList BehindWallNames()
{
    return {QCoreApplication::translate("WW_CWallDialog", "Улица"),
            QCoreApplication::translate("WW_CWallDialog", "Помещение")};
}

} // namespace

QString BehindWallName(bool street)
{
    return BehindWallNames().at(street ? 0 : 1);
}

bool StreetBehind(const QString& name)
{
    return name == BehindWallName(true);
}

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{{
        // A room.
        {"TempInRoom", "t°C воздуха в помещении", Ranges::Temperature, 2},
        // A wall: the air behind it, the coolant, the pipe length its zones give.
        {"TempAfterWall", "t°C воздуха за стеной", Ranges::Temperature, 2},
        {"TempHeatCarrierIN", "t°C теплон. на входе в контур", Ranges::Temperature, 2},
        {"TempHeatCarrierOUT", "t°C теплон. на выходе из контура", Ranges::Temperature, 2},
        {"PipeLengthCommon", "Сумм. длина труб нетто, м", Ranges::PipeLength, 3},
        // A zone of a wall (a row of the zones' table).
        {"PipeStep", "Зоны по высоте: Шаг труб, см", Ranges::PipeStep, 3},
        {"ZoneSquare", "Зоны по высоте: S зоны, м2", Ranges::Area, 3},
        // The layer tables in front of and behind the pipes.
        {"LayerMaterialUnder@Thickness", "Слои перед трубами: Толщина, см", Ranges::LayerThickness, 3},
        {"LayerMaterialUnder@Lambda", "Слои перед трубами: λ, Вт/м К", Ranges::LayerConductivity, 3},
        {"LayerMaterialOver@Thickness", "Слои за трубами: Толщина, см", Ranges::LayerThickness, 3},
        {"LayerMaterialOver@Lambda", "Слои за трубами: λ, Вт/м К", Ranges::LayerConductivity, 3}},
        // A wall's choices: what is behind it (stored as the flag
        // StreetAfterWall, 1 for the street) and its pipe (a name of the pipe
        // database, its numbers with it; a name the database lacks is the
        // wall's own, kept with its numbers).
        {{"StreetAfterWall", "За стеной", &BehindWallNames, QuorelModuleSkeleton::EUnknownName::Refuse},
         {"PipeType", "Тип трубы", nullptr, QuorelModuleSkeleton::EUnknownName::Keep}}};
    return fields;
}

} // namespace QuorelWarmWall
