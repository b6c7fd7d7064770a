#pragma once

#include "HD_DataTypes.h"
#include "UserNumber.h"

#include <QString>

#include <vector>

namespace QuorelCoolantDatabase
{
class CCoolantDatabase;
}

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
    DeviceBranchStartNotAboveReturn = 16,
    // A one-pipe device whose flow, cooled from its inlet down to the room's
    // temperature, gives off less than its load: no sections and no length
    // are sized for a load the flow cannot bring.
    DeviceLoadBeyondFlow = 32,
    // The coolant database has no properties of the coolant at the branch's
    // mean design temperature: the branch is not calculated.
    DeviceNoCoolantProperties = 64
};

// The temperature a branch starts at: its own when it was given (a start
// temperature of 0 is one never given), otherwise the supply temperature.
double branchStartTemperature(const CHeatingDevicesData& module, const CBranchData& branch);
// The mean design temperature of a branch: halfway between its start and
// the return temperature; of the system: between supply and return.
double branchMeanTemperature(const CHeatingDevicesData& module, const CBranchData& branch);
double systemMeanTemperature(const CHeatingDevicesData& module);

// The properties of a coolant at a temperature, from the coolant database
// (CCoolantDatabase::GetCoolantProperties, the interpolation every module
// uses). `lowest` and `highest` are the temperatures its table covers.
struct CCoolantProperties
{
    enum Status
    {
        Found,
        NoDatabase,
        NotInDatabase,
        NoRows,
        OutOfTable
    };
    Status status = NoDatabase;
    QString name;
    double temperature = 0.0;
    double c = 0.0;
    double ro = 0.0;
    int lowest = 0;
    int highest = 0;

    bool IsFound() const { return status == Found; }
    // The database holds the coolant but not at this temperature.
    bool IsRefused() const { return status == NoRows || status == OutOfTable; }
};
CCoolantProperties coolantPropertiesAt(const QuorelCoolantDatabase::CCoolantDatabase* coolants, const QString& name,
                                       double temperature);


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
// a two-pipe branch. The coolant cools linearly with the heat taken from
// `start` (the branch's start temperature as stored, or as given) to tReturn
// after the whole branch load.
bool calcOnePipeInletTemp(double tReturn, bool second, int number, const CBranchData& branch, double& out);
bool calcOnePipeInletTemp(double start, double tReturn, bool second, int number, const CBranchData& branch,
                          double& out);
// The inlet temperature a device is calculated with: in a one-pipe branch
// its place in the branch; in a two-pipe branch the end of its last pipe
// section, its own inlet temperature where it was given (0 is none), and
// otherwise the temperature the branch starts at.
double deviceInletTemperature(const CHeatingDevicesData& module, const CBranchData& branch, const CDeviceData& device);
// The most heat the device's flow gives off cooled from `inlet` down to the
// room's temperature: G·c·(inlet − t_pom), never below 0.
double deviceLoadCapacity(double c, double inlet, const CDeviceData& device);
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

// A branch calculated with the coolant's constants it takes: the project's
// c and ro as they stand, or, when they follow the coolant database
// (coolantFromBase), the database's at the branch's mean design
// temperature. Where the database does not reach that temperature the
// branch is not calculated (every device DeviceNoCoolantProperties, its
// results cleared) and `coolant` says the coolant and its table's range.
struct CBranchCalculation
{
    std::vector<int> problems; // per device, as calcDevice gives them
    double c = 0.0;            // the constants the branch was calculated with
    double ro = 0.0;
    CCoolantProperties coolant; // when the constants follow the database
};
CBranchCalculation calcBranch(const CHeatingDevicesData& module, CBranchData& branch,
                              const QuorelCoolantDatabase::CCoolantDatabase* coolants);
// The module's data with the constants a branch is calculated with (the
// page and the branch dialog calculate a branch with it); false, with the
// database's word in `coolant`, where the database has none.
bool branchCoolantModule(const CHeatingDevicesData& module, const CBranchData& branch,
                         const QuorelCoolantDatabase::CCoolantDatabase* coolants, CHeatingDevicesData& out,
                         CCoolantProperties& coolant);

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
// The same with what the coolant database had to say and, for each device
// whose flow cannot bring its load, the load it can carry.
QString branchResultMessage(const CBranchData& branch, const CBranchCalculation& result, CMessage& messages);
// What the coolant database says of a coolant it does not reach (empty when
// the properties were found).
QString coolantRefusalText(const CCoolantProperties& coolant, CMessage& messages);

} // namespace QuorelHeatingDevices
