#include "WF_Fields.h"

#include "SL_Ranges.h"
#include "WF_Calculation.h"
#include "WF_DataTypes.h"

namespace QuorelWarmFloor
{

namespace Ranges = QuorelSurfaceLoops::Ranges;

namespace
{

// The slab types in the order the room dialog lists them.
QStringList SlabTypeNames()
{
    QStringList names;
    for (const auto& slab : SlabTypes())
        names << slab.first;
    return names;
}

} // namespace

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{{
        // A room: the air in it and below it, the main zone's pipe step,
        // the floor's area with the edge zone.
        {"TempInRoom", "t°C воздуха в помещении", Ranges::Temperature, 2},
        {"TempUnderRoom", "t°C воздуха в нижнем пом.", Ranges::Temperature, 2},
        {"MainZone/PipeStep", "Шаг трубы, см", Ranges::PipeStep, 2},
        {"FlatSquareSumm", "Площадь тёплого пола, (включая КЗ) м2", Ranges::Area, 2},
        // The edge zone.
        {"RegionalZone/PipeStep", "Краевая зона: Шаг трубы, cм", Ranges::PipeStep, 2},
        {"RegionalZone/FlatSquare", "Краевая зона: Площадь пола КЗ, м2", Ranges::Area, 2},
        // The mode: the mean coolant temperature or the upward flux given.
        {"AverTempCoolant", "Ср. темп. теплонос., t°C", Ranges::Temperature, 2},
        {"MainZone/HeatFluxUp", "Поток q вверх, Вт/м2", Ranges::UpwardFlux, 2},
        // The layer tables over and under the pipes.
        {"LayerMaterialOver@Thickness", "Слои над трубами: Толщина, см", Ranges::LayerThickness, 3},
        {"LayerMaterialOver@Lambda", "Слои над трубами: λ, Вт/м К", Ranges::LayerConductivity, 3},
        {"LayerMaterialUnder@Thickness", "Слои под трубами: Толщина, см", Ranges::LayerThickness, 3},
        {"LayerMaterialUnder@Lambda", "Слои под трубами: λ, Вт/м К", Ranges::LayerConductivity, 3}},
        // The room's slab (the list's coefficient goes with it) and pipe (a
        // name of the pipe database, its numbers with it); a name the list
        // lacks is the room's own, kept with its values.
        {{"OverlapeType", "Тип перекрытия", &SlabTypeNames, QuorelModuleSkeleton::EUnknownName::Keep},
         {"PipeType", "Тип трубы", nullptr, QuorelModuleSkeleton::EUnknownName::Keep}}};
    return fields;
}

QString FieldText(const char* key, double value)
{
    return QuorelModuleSkeleton::FieldValueText(value, Fields().Field(key).decimals);
}

QString ModeValueText(const char* key, double value, bool given)
{
    return given ? FieldText(key, value) : QuorelModuleSkeleton::ResultText(value);
}

bool FluxGiven(const CFloorRoomData& room)
{
    return room.HeatFluxWndEnabled != 0;
}

double GivenModeValue(const CFloorRoomData& room)
{
    return FluxGiven(room) ? room.MainZone.HeatFluxUp : room.AverTempCoolant;
}

bool ModeValueTyped(const CFloorRoomData& room, bool flux)
{
    return FluxGiven(room) == flux || GivenModeValue(room) == 0.0;
}

} // namespace QuorelWarmFloor
