#include "HD_Fields.h"

#include "HD_DataTypes.h"
#include "HD_Ranges.h"

namespace QuorelHeatingDevices
{

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    using QuorelModuleSkeleton::EUnknownName;
    static const QuorelModuleSkeleton::CFieldTable fields({
        // The page: the coolant's supply and return temperatures.
        {"coolantTempOut", "Расчетная температура теплоносителя на выходе из ТП, °С", Ranges::Temperature, 2},
        {"coolantTempIn", "Расчетная температура теплоносителя, возвращаемого в ТП, °С", Ranges::Temperature, 2},
        // A branch.
        {"branchNumDevices", "Количество нагревательных приборов в ветке, шт", Ranges::DeviceCount, 0},
        {"branchTempIn", "Температура в начале ветки, °С", Ranges::Temperature, 2},
        // A device: the rows of the device table a user types into.
        {"t_pom", "Расчетная температура воздуха в помещении, °С", Ranges::Temperature, 2},
        {"moshprib", "Теплопотери комп. прибором и трубами, Вт", Ranges::HeatLoad, 2},
        {"kPipe", "Коэффициент снижения теплового потока от труб", Ranges::PipeHeatShare, 2},
        // A temperature typed instead of calculated from pipe sections (a
        // branch's start, a device's inlet): empty while it is calculated.
        {"tempIn", "Ввести температуру", Ranges::Temperature, 2, true},
        // A pipe section.
        {"id", "Участок", Ranges::SectionNumber, 0},
        {"tempBeg", "Температура в начале участка, °С", Ranges::Temperature, 2},
        {"heatLoad", "Тепловая нагрузка на участок, Вт", Ranges::HeatLoad, 2},
        {"tempEnv", "Температура окружающего воздуха, °C", Ranges::Temperature, 2},
        {"lenHorz", "Длина горизонтальной проекции трубопровода, м", Ranges::PipeLength, 2},
        {"lenVert", "Длина вертикальной проекции трубопровода, м", Ranges::PipeLength, 2},
        {"lenComm", "Общая длина трубопровода, м", Ranges::PipeLength, 2},
        {"izolationWidth", "Толщина изоляции, мм", Ranges::InsulationWidth, 2},
        // A pipe run past a device (its element's lenHorz and lenVert).
        {"runLenHorz", "Длина горизонтальных участков, м", Ranges::PipeLength, 2},
        {"runLenVert", "Длина вертикальных участков, м", Ranges::PipeLength, 2},
        // A one-pipe connection node: its flow-in coefficient, and the
        // diameters and valve capacities it is calculated from (empty while
        // the node gives none).
        {"kLeaking", "Коэффициент затекания", Ranges::FlowIn, 2, true},
        {"diamInsideBranch", "Внутренний диаметр ветки (стояка), мм", Ranges::Diameter, 2, true},
        {"diamInsideDevice", "Внутренний диаметр подводки к прибору, мм", Ranges::Diameter, 2, true},
        {"diamInsideBypass", "Внутренний диаметр байпаса, мм", Ranges::Diameter, 2, true},
        {"valveInputK", "Коэфф. пропускной способности входного клапана", Ranges::ValveCapacity, 2, true},
        {"valveOutputK", "Коэфф. пропускной способности выходного клапана", Ranges::ValveCapacity, 2, true},
    },
    {
        // Every name a record holds is kept as stored when the list lacks
        // it (a reference base of another installation, an empty one of a
        // record never given it): shown marked, never replaced.
        // The page: the coolant of the coolant base.
        {"coolantType", "Тип теплоносителя", nullptr, EUnknownName::Keep},
        // A branch: its system type.
        {"branchTypeName", "Тип системы", [] { return BranchTypeNames(); }, EUnknownName::Keep},
        // A device: type, model and size of the device base, and the
        // coolant's direction (stored as its number, 1 to 3).
        {"deviceType", "Тип прибора", nullptr, EUnknownName::Keep},
        {"deviceModel", "Модель прибора", nullptr, EUnknownName::Keep},
        {"deviceMarka", "Марка прибора", nullptr, EUnknownName::Keep},
        {"direction", "Направление теплоносителя", [] { return DirectionNames(); }, EUnknownName::Keep},
        // A connection node and its valves.
        {"connectionNode", "Тип присоединительного узла", nullptr, EUnknownName::Keep},
        {"valveInputMark", "Входной клапан", nullptr, EUnknownName::Keep},
        {"valveOutputMark", "Выходной клапан", nullptr, EUnknownName::Keep},
        // A pipe section and a pipe run.
        {"pipeType", "Тип трубы", nullptr, EUnknownName::Keep},
        {"izolationType", "Тип изоляции", nullptr, EUnknownName::Keep},
    },
    {
        {"heatFluxConsider", "При подборе приборов учитывать тепловой поток от труб"},
        {"vtor", "Второй прибор при двухстороннем подключении"},
    });
    return fields;
}

} // namespace QuorelHeatingDevices
