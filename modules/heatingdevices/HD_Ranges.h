#pragma once

#include "HD_DataTypes.h"
#include "XmlValue.h"

namespace QuorelHeatingDevices
{

// One range per quantity of the module. The project reader reads each value
// with its range, and the field or table cell that takes the value is bound
// to the same range, so what the pages and dialogs accept the reader
// accepts back, and what the reader refuses is refused where it is typed.
namespace Ranges
{
using QuorelAuxiliary::CValueRange;

// Coolant, room, air and pipe temperatures, degrees C.
constexpr CValueRange Temperature = QuorelAuxiliary::TemperatureRange;
// Heat load of a device or of a pipe section, W.
constexpr CValueRange HeatLoad{0.0, 1e7};
// Lengths of pipe sections and pipe runs, m.
constexpr CValueRange PipeLength = QuorelAuxiliary::LengthRange;
// Inner diameters of a connection node, mm.
constexpr CValueRange Diameter{0.0, 1e4};
// Thickness of a pipe's insulation, mm.
constexpr CValueRange InsulationWidth{0.0, 1e3};
// Flow-in coefficient of a one-pipe connection node: the device's share of
// the branch flow.
constexpr CValueRange FlowIn{0.0, 1.0};
// Share of the heat of the pipes in the room that counts for the device.
constexpr CValueRange PipeHeatShare{0.0, 1.0};
// Capacity of a radiator valve, m3/h.
constexpr CValueRange ValveCapacity{0.0, 1e4};
// Number of a pipe section.
constexpr CValueRange SectionNumber{0.0, 1e6};
// Devices of one branch.
constexpr CValueRange DeviceCount{0.0, double(MaxDevicesPerBranch)};

} // namespace Ranges

} // namespace QuorelHeatingDevices
