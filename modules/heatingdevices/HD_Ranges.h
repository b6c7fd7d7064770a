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
constexpr CValueRange SectionNumber{0.0, 1e6, true};
// Devices of one branch.
constexpr CValueRange DeviceCount{0.0, double(MaxDevicesPerBranch), true};
// The number of a device in its branch, from 1.
constexpr CValueRange DeviceNumber{1.0, double(MaxDevicesPerBranch), true};
// The way a device is connected: 1 to 3, as the direction list of the
// device table numbers them.
constexpr CValueRange Direction{1.0, 3.0, true};
// The system type of a branch (BranchType).
constexpr CValueRange BranchTypeNumber{double(BranchTwoPipeVertical), double(BranchOnePipeHorizontal), true};
// The number of a record of a reference database (a coolant, a group of
// devices); -1 where the database gave none (a new project's coolant, a
// device of a type the database lacks).
constexpr CValueRange RecordId{-1.0, QuorelAuxiliary::MaxProjectMagnitude, true};
// A yes/no flag: 1 or 0.
constexpr CValueRange Flag{0.0, 1.0, true};

} // namespace Ranges

} // namespace QuorelHeatingDevices
