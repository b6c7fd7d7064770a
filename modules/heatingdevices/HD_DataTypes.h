#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace QuorelHeatingDevices
{

// System types of a branch (branchTypeIdx).
enum BranchType
{
    BranchTwoPipeVertical = 1,
    BranchTwoPipeHorizontal = 2,
    BranchOnePipeVertical = 3,
    BranchOnePipeHorizontal = 4
};

// The largest number of devices one branch may hold.
constexpr int MaxDevicesPerBranch = 100;

// One insulated pipe section (from the heat source to a branch or a device).
class CSectionData
{
public:
    explicit CSectionData(int id = -1);

    int id;
    double tempBeg = 0.0;
    double tempEnd = 0.0;
    double heatLoad = 0.0;
    double pipeDiamO = 0.0;      // mm
    double pipeDiamI = 0.0;      // mm
    double pipeLambda = 0.0;
    double izolationWidth = 0.0; // mm
    double izolationLamda = 0.0;
    double tempEnv = 0.0;
    double lenHorz = 0.0;        // m
    double lenVert = 0.0;        // m
    double lenComm = 0.0;        // m
    double flow = 0.0;           // kg/s
    double velocity = 0.0;       // m/s
    QString pipeType;
    QString izolationType;
};

// One pipe run past a device that gives off heat into its room.
class CHeatFluxData
{
public:
    double lenVert = 0.0;
    double lenHorz = 0.0;
    double pipeDiamO = 0.0;
    double pipeDiamI = 0.0;
    double pipeLambda = 0.0;
    double heatFlux = 0.0;
    QString pipeType;
};

// The pipe runs past one device and the sum of their heat flux.
class CHeatFluxCommonData
{
public:
    std::vector<CHeatFluxData> runs;
    double heatFluxSum = 0.0;
};

// The one-pipe connection node of a device and its flow-in coefficient.
class CKLeakingData
{
public:
    bool wasEntered = false;
    bool wasCalculated = false;
    bool canCalculated = false;
    int nodeKey = 0; // the node's database id + 1; not stored
    double diamInsideBranch = 0.0;
    double diamInsideDevice = 0.0;
    double diamInsideBypass = 0.0;
    double kLeaking = 0.0;
    double valveInputK = 0.0;
    double valveOutputK = 0.0;
    double rate = 0.0;
    QString valveInputMark;
    QString valveOutputMark;
    QString connectionNode;
};

// Catalogue data, inputs and results of one device.
class CDeviceCommonData
{
public:
    CDeviceCommonData();

    QString deviceType;
    QString deviceModel;
    QString deviceMarka;
    int nomprib = 0;
    int direction = 1;
    int kol_sek = 0;
    int deviceGroupId = -1;
    bool vtor = false;
    double moshprib = 0.0;
    double qr70 = 0.0;
    double qz70 = 0.0;
    double nr = 0.0;
    double nz = 0.0;
    double t1_prib = 0.0;
    double t_pom = 0.0;
    double kPipe = 0.9;
    double rasprib = 0.0;
    double t2_prib = 0.0;
    double koef_p = 0.0;
    double napor = 0.0;
    double rek_dlina = 0.0;
};

// One heating device.
class CDeviceData
{
public:
    explicit CDeviceData(int number = -1);

    CDeviceCommonData common;
    CHeatFluxCommonData heatFlux;
    CKLeakingData leaking;
    std::vector<CSectionData> sections;
};

// One branch (riser or horizontal loop).
class CBranchData
{
public:
    explicit CBranchData(const QString& name = QString());

    QString branchId;
    QString branchTypeName;
    int branchNumDevices = 0;
    int branchTypeIdx = BranchOnePipeVertical;
    double branchHeatLoad = 0.0;
    double branchTempIn = 0.0;
    std::vector<CDeviceData> devices;
    std::vector<CSectionData> sections;
};

// The whole data of the module.
class CHeatingDevicesData
{
public:
    CHeatingDevicesData();

    double c = 4187.0;
    double ro = 980.0;
    double coolantTempOut = 90.0;
    double coolantTempIn = 70.0;
    bool heatFluxConsider = false;
    int coolantTypeId = -1;
    QString coolantType;
    std::vector<CBranchData> branches;
    // Not stored: c and ro follow the coolant database at the design
    // temperatures (a new project, a coolant chosen, the database's values
    // taken); false while the project keeps the c and ro it holds.
    bool coolantFromBase = false;
};

// The text of a system type (1 to 4); empty for any other number.
QString BranchTypeName(int type);
// The four texts, in the order of their numbers; the number of a text (0
// for any other text).
QStringList BranchTypeNames();
int BranchTypeNumber(const QString& name);
bool IsOnePipeBranch(int type);

// The coolant's directions through a device (direction 1 to 3), in the
// order of their numbers; the text of a number (empty for any other) and
// the number of a text (0 for any other).
QStringList DirectionNames();
QString DirectionName(int direction);
int DirectionNumber(const QString& name);

// The smallest positive section number not in the list.
int NextFreeSectionId(const std::vector<CSectionData>& sections);
// "Ветка n" with the smallest n from 1 that no branch bears.
QString NextDefaultBranchName(const std::vector<CBranchData>& branches);

} // namespace QuorelHeatingDevices
