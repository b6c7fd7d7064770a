#include "HD_Fields.h"

#include "HD_Ranges.h"

namespace QuorelHeatingDevices
{

const QuorelModuleSkeleton::CFieldTable& Fields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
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
    };
    return fields;
}

} // namespace QuorelHeatingDevices
