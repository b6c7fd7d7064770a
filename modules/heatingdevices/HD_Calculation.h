#pragma once

#include "HD_DataTypes.h"
#include "UserNumber.h"

#include <QString>

#include <vector>

namespace QuorelHeatingDevices
{

class CMessage;

// The zero test every division of the module is guarded with: true when the
// value rounds to 0 at 5 decimals (|x| < 0.000005), whatever its sign.
using QuorelAuxiliary::RoundsToZero;

// Groups 1, 2, 3, 4 and 6 are sized by their number of sections.
bool isSectionalGroup(int group);
// How a device of a group is sized: by its sections (groups 1 to 4 and 6),
// by its length (convectors, group 5, and panel devices, group 7), or not
// at all (any other group).
enum class DeviceSize
{
    None,
    Sections,
    Length
};
DeviceSize deviceSizeOf(int group);
// Resistance factor of a device by its group; -1 outside 1 to 7.
double nodeTypeFactor(int group);
// Exponent of the flow term by flow band, coolant direction and device group;
// -1 (and a logged error) for a direction outside 1 to 3 or a group outside 1 to 7.
double flowExponentCoefficient(double flow, int direction, int group);

// What kept a device from being sized (calcDevice and calcBranchDevices
// return these as bits; 0 when the device was sized).
enum DeviceProblem
{
    DeviceSized = 0,
    // The device group is none of 1 to 7: no exponent, so no sections and no length.
    DeviceUnknownGroup = 1,
    // The coolant direction is none of 1 to 3.
    DeviceUnknownDirection = 2,
    // A two-pipe device without an inlet temperature above the return temperature.
    DeviceNoInletTemperature = 4,
    // A two-pipe device whose pipe sections cool the coolant down to the return
    // temperature or below: nothing is left for the device.
    DeviceSectionsLeaveNoHeat = 8,
    // A one-pipe branch that starts at or below the return temperature.
    DeviceBranchStartNotAboveReturn = 16
};

// Heat flux of one bare pipe run into the room (the run's heatFlux).
void calcPipeHeatFlux(double t1, double tRoom, double k, CHeatFluxData& run);
// Every run of the device and their sum.
void calcDevicePipeHeat(CDeviceData& device);
// Flow, velocity and end temperature of an insulated pipe section. The
// coolant cools exponentially towards the surrounding air, never below it:
// t_end = t_air + (t_beg - t_air) * exp(-L / (R * G * c)) with R the
// section's resistance per metre.
void calcPipeSection(const CHeatingDevicesData& module, CSectionData& section);
// Inlet temperature of device `number` of a one-pipe branch; false (and 0) for
// a two-pipe branch.
bool calcOnePipeInletTemp(double tReturn, bool second, int number, const CBranchData& branch, double& out);
// The heat flux of a device at the head `head` relative to its catalogue
// value at 70 K: (head/70)^(1 + n), n the catalogue's exponent (0.3 for
// ordinary radiators), as the catalogues give the flux (dt/70)^(1+n)(G/0.1)^p.
double headFactor(double head, double n);
// Recommended number of sections (never negative).
int calcSectionCount(const CDeviceData& device);
// Recommended length of a panel device, mm (never negative).
double calcPanelLength(const CDeviceData& device);
// True when the pipes past the device give off at least the device's load:
// the device itself needs no section and no length.
bool pipesCoverLoad(const CDeviceData& device);
// Flow-in coefficient of a one-pipe connection node.
double calcFlowInCoefficient(const CKLeakingData& node, int group);

// All results of one device (its DeviceProblem bits), and of every device of
// a branch (the bits of each device, in list order). A device that cannot be
// sized gets no flow, no sections and no length. The flows of a one-pipe
// branch follow the branch's own temperature drop (start to return), so the
// coolant leaves the last device at the return temperature.
int calcDevice(const CHeatingDevicesData& module, const CBranchData& branch, CDeviceData& device);
std::vector<int> calcBranchDevices(const CHeatingDevicesData& module, CBranchData& branch);

// The flow-in coefficient a device's flow stands for: the one the device was
// given when it has one (with its flow coefficient), otherwise, in a one-pipe
// branch, the share of the branch flow its calculated flow is (the branch
// flow carries the branch load from its start to the return temperature);
// the given one (0 when none) for a two-pipe branch.
double usedFlowInCoefficient(const CHeatingDevicesData& module, const CBranchData& branch, const CDeviceData& device);

// What the calculation of a branch has to say (`problems` as
// calcBranchDevices returned them for its devices): one line per message,
// in the order of the message table, naming the devices it concerns by
// their numbers from 1 ("1, 3"); a branch that starts at or below the return
// temperature is said once, for the whole branch. A device whose pipes give
// off its whole load is named too. Empty when there is nothing to say.
QString branchResultMessage(const CBranchData& branch, const std::vector<int>& problems, CMessage& messages);

} // namespace QuorelHeatingDevices
