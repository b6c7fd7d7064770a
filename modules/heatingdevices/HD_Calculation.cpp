/*
 * Sizes the heating devices of a branch: from loads, temperatures and pipe data it works out each
 * device's inlet temperature, flow, outlet temperature, head and pipe heat, and from these a
 * section count or a panel length. calcBranch is the widest entry: it settles the coolant
 * constants, then calcBranchDevices runs calcDevice on each device. Results are written into the
 * device itself, and later steps read what earlier ones stored there, so the order inside
 * calcDevice matters. What prevents a sizing comes back as problem bits, one int per device, which
 * branchResultMessage turns into text.
 */
#include "HD_Calculation.h"

#include "HD_Message.h"

#include "CoolantDatabase.h"
#include "FieldValue.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace QuorelHeatingDevices
{

namespace
{

constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

// a / b, or 0 when b counts as zero.
double Quotient(double a, double b)
{
    return RoundsToZero(b) ? 0.0 : a / b;
}

// ln(outer / inner) / (2π λ): the resistance of a cylindrical wall; 0 when a
// diameter, their ratio or the conductivity is zero (or the ratio not positive).
double WallResistance(double inner, double outer, double lambda)
{
    // A zero result means the wall adds nothing to the sum of resistances, so missing pipe data
    // does not stop the calculation. Example: inner 20, outer 25 and lambda 0.4 give ln(1.25) /
    // 2.513 = 0.089.
    if (RoundsToZero(inner) || RoundsToZero(lambda))
        return 0.0;
    const double ratio = outer / inner;
    if (RoundsToZero(ratio) || ratio < 0.0)
        return 0.0;
    return std::log(ratio) / (TwoPi * lambda);
}

// Column of the flow in the exponent tables. Upper limits are inclusive: 50 is band 0, 50.1 is
// band 1, and anything above 540 is band 5.
int Band(double flow)
{
    if (flow <= 50.0)
        return 0;
    if (flow <= 90.0)
        return 1;
    if (flow <= 120.0)
        return 2;
    if (flow <= 300.0)
        return 3;
    if (flow <= 540.0)
        return 4;
    return 5;
}

int ClampToInt(double value)
{
    // Converting a double outside the range of int is undefined in C++, so NaN, infinities and
    // values not above zero become 0 and large values stop at the greatest int.
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

} // namespace

// The groups counted in sections. The size functions split on this test: calcSectionCount gives 0
// for the other groups and calcPanelLength gives 0 for these, so a device never gets both sizes.
bool isSectionalGroup(int group)
{
    return group == 1 || group == 2 || group == 3 || group == 4 || group == 6;
}

DeviceSize deviceSizeOf(int group)
{
    if (isSectionalGroup(group))
        return DeviceSize::Sections;
    return group == 5 || group == 7 ? DeviceSize::Length : DeviceSize::None;
}

double nodeTypeFactor(int group)
{
    static const double factors[] = {6, 12, 9, 5, 15, 6, 5};
    // Groups count from 1 and the table from 0: group 2 reads 12. Outside 1 to 7 the result is -1.
    return group >= 1 && group <= 7 ? factors[group - 1] : -1.0;
}

// Exponent of the flow term, looked up by direction, flow band and kind of device. Example: group
// 1, direction 2 and flow 80 fall in band 1 and give 0.04. An entry of 0 leaves the device without
// a size, since both size functions return 0 for a zero exponent.
double flowExponentCoefficient(double flow, int direction, int group)
{
    // [direction][band]: sectional groups, group 5, group 7.
    static const double sectional[3][6] = {{0.02, 0, 0, 0, 0, 0.01},
                                           {0.12, 0.04, 0.04, 0.04, 0.04, 0.04},
                                           {0.08, 0.08, 0.08, 0, 0, 0}};
    static const double convector[3][6] = {{0.025, 0.025, 0.025, 0.25, 0, 0},
                                           {0.08, 0.08, 0.08, 0.08, 0, 0},
                                           {0.08, 0.08, 0.08, 0, 0, 0}};
    static const double panel[6] = {0.18, 0.18, 0.07, 0.07, 0.07, 0.07};
    // The check has to precede the lookups, which index with direction - 1. calcDevice tests the
    // same ranges before it calls, so that it can report them as problems.
    if (direction < 1 || direction > 3 || group < 1 || group > 7)
    {
        qCritical("[ERROR] rasprib or deviceGroupId not valid!");
        return -1.0;
    }
    const int band = Band(flow);
    if (group == 5)
        return convector[direction - 1][band];
    if (group == 7)
        return panel[band];
    return sectional[direction - 1][band];
}

// Heat given off by one pipe run: temperature difference over the sum of inner, wall and outer
// resistance, times the length. Horizontal and vertical lengths differ only in the outer
// coefficient: a difference of 50 gives 15 for the horizontal part and 11.5 for the vertical. k
// scales both parts, and a run colder on the inside than the room gives a negative value.
void calcPipeHeatFlux(double t1, double tRoom, double k, CHeatFluxData& run)
{
    const double dI = run.pipeDiamI;
    const double dO = run.pipeDiamO;
    const double dt = t1 - tRoom;
    const double alphaA = 0.1 * dt + 10.0;
    const double alphaB = 0.05 * dt + 9.0;
    const double ri = Quotient(1.0, 1.884 * dI);
    const double ra = Quotient(1.0, 0.00314 * dO * alphaA);
    const double rb = Quotient(1.0, 0.00314 * dO * alphaB);
    const double rw = WallResistance(dI, dO, run.pipeLambda);
    const double sa = ri + ra + rw;
    const double sb = ri + rb + rw;
    run.heatFlux = k * run.lenHorz * Quotient(dt, sa) + k * run.lenVert * Quotient(dt, sb);
}

void calcDevicePipeHeat(CDeviceData& device)
{
    // Reset first, so that a repeated calculation does not add to the previous sum. The inlet
    // temperature is the stored t1_prib, which therefore has to be up to date.
    device.heatFlux.heatFluxSum = 0.0;
    for (CHeatFluxData& run : device.heatFlux.runs)
    {
        calcPipeHeatFlux(device.common.t1_prib, device.common.t_pom, device.common.kPipe, run);
        device.heatFlux.heatFluxSum += run.heatFlux;
    }
}

// Cools the coolant along one supply section, from its own tempBeg to tempEnd, and fills in flow
// and velocity on the way. The resistances are those of calcPipeHeatFlux plus the insulation.
void calcPipeSection(const CHeatingDevicesData& module, CSectionData& s)
{
    const double dI = s.pipeDiamI;
    const double dO = s.pipeDiamO;
    const double dt = s.tempBeg - s.tempEnv;
    const double alphaA = 0.1 * dt + 10.0;
    const double alphaB = 0.05 * dt + 9.0;
    const double ri = Quotient(1.0, 1.884 * dI);
    const double ra = Quotient(1.0, 0.00314 * dO * alphaA);
    const double rb = Quotient(1.0, 0.00314 * dO * alphaB);
    // The insulation is a second cylinder around the pipe, its width counted on both sides: outer
    // diameter 25 and width 10 give 45. A width of zero makes the ratio 1 and the resistance 0.
    double riz = 0.0;
    if (!RoundsToZero(dO))
        riz = WallResistance(dO, 2.0 * s.izolationWidth + dO, s.izolationLamda);
    const double rw = WallResistance(dI, dO, s.pipeLambda);
    const double sa = rw + ra + ri + riz;
    const double sb = ri + rb + rw + riz;

    s.flow = Quotient(s.heatLoad, (module.coolantTempOut - module.coolantTempIn) * module.c);
    // The density is already in this product, and the quarter of the circle's area is not; the
    // factor 4 in the velocity makes up for it. The 0.001 is applied to the diameter before
    // squaring.
    const double area = (0.001 * dI) * (0.001 * dI) * module.ro * Pi;
    s.velocity = Quotient(4.0 * s.flow, area);
    // With the velocity put in, this equals 4 times flow times c. A zero diameter or flow makes it
    // zero, and the exponent then stays 0.
    const double w = (0.001 * dI) * (0.001 * dI) * Pi * module.c * module.ro * s.velocity;

    // The heat given off per kelvin between coolant and air, over the heat
    // capacity of the flow (4 / W = 1 / (G c)): the exponent of the cooling.
    double exponent = 0.0;
    // When the total length is just the horizontal and vertical parts together, each part is
    // weighed with its own resistance. Otherwise the total length is used with the root of the
    // summed squares of both resistances.
    if (RoundsToZero(s.lenComm - s.lenHorz - s.lenVert))
    {
        if (!RoundsToZero(w) && !RoundsToZero(sa) && !RoundsToZero(sb))
            exponent = (s.lenHorz / sa + s.lenVert / sb) * 4.0 / w;
    }
    else
    {
        const double r = std::sqrt(sa * sa + sb * sb);
        exponent = Quotient(4.0 * s.lenComm, r * w);
    }
    // An exponent of 0 leaves tempEnd equal to tempBeg, so unusable pipe data means no cooling
    // instead of a NaN that would spread to the device's inlet.
    if (!std::isfinite(exponent) || exponent < 0.0)
        exponent = 0.0;
    // The difference to the surroundings decays exponentially and never changes sign. Example: 80
    // at the start, 20 around the pipe and an exponent of 0.1 give 20 + 60 * 0.905 = 74.3.
    s.tempEnd = s.tempEnv + dt * std::exp(-exponent);
}

bool calcOnePipeInletTemp(double tReturn, bool second, int number, const CBranchData& branch, double& out)
{
    // This form takes branchTempIn as it stands, even when it is 0. calcDevice uses the other form
    // with the start from branchStartTemperature, where 0 falls back to the supply temperature.
    return calcOnePipeInletTemp(branch.branchTempIn, tReturn, second, number, branch, out);
}

bool calcOnePipeInletTemp(double start, double tReturn, bool second, int number, const CBranchData& branch,
                          double& out)
{
    // False means the branch is not one-pipe. True can still leave out at 0, when the branch load
    // counts as zero.
    out = 0.0;
    if (!IsOnePipeBranch(branch.branchTypeIdx))
        return false;
    double sum = 0.0;
    double last = 0.0;
    // Adds up the loads of the devices listed before the one asked for, so the order of
    // branch.devices matters; a number not in the list adds up the whole branch.
    for (const CDeviceData& device : branch.devices)
    {
        if (device.common.nomprib == number)
            break;
        sum += device.common.moshprib;
        last = device.common.moshprib;
    }
    // With second set, the device just before does not count as taken, so both get the same inlet.
    // Example: start 90, return 70, branch load 3500 and loads 1000 and 500 before the device give
    // 90 - 20 * 1500 / 3500 = 81.4, or 84.3 with second set.
    const double taken = second ? sum - last : sum;
    if (!RoundsToZero(branch.branchHeatLoad))
        out = start - (start - tReturn) * taken / branch.branchHeatLoad;
    return true;
}

double branchStartTemperature(const CHeatingDevicesData& module, const CBranchData& branch)
{
    // A branchTempIn of exactly 0 stands for "not given".
    return branch.branchTempIn != 0.0 ? branch.branchTempIn : module.coolantTempOut;
}

double branchMeanTemperature(const CHeatingDevicesData& module, const CBranchData& branch)
{
    // The temperature at which branchCoolantModule looks up c and ro: a start of 90 and a return
    // of 70 ask for 80.
    return 0.5 * (branchStartTemperature(module, branch) + module.coolantTempIn);
}

double systemMeanTemperature(const CHeatingDevicesData& module)
{
    return 0.5 * (module.coolantTempOut + module.coolantTempIn);
}

CCoolantProperties coolantPropertiesAt(const QuorelCoolantDatabase::CCoolantDatabase* coolants, const QString& name,
                                       double temperature)
{
    CCoolantProperties properties;
    properties.name = name;
    properties.temperature = temperature;
    // Without a database the status stays as constructed, distinct from the refusals below, and
    // name and temperature are already filled in.
    if (!coolants)
        return properties;
    const QuorelCoolantDatabase::CCoolantEntry* entry = name.isEmpty() ? nullptr : coolants->FindCoolant(name);
    if (!entry)
    {
        properties.status = CCoolantProperties::NotInDatabase;
        return properties;
    }
    if (entry->rows.empty())
    {
        properties.status = CCoolantProperties::NoRows;
        return properties;
    }
    // Taking the first and last row as limits relies on the rows being ordered by rising T. Both
    // limits belong to the table, and they are kept in the result because the refusal text quotes
    // them.
    properties.lowest = entry->rows.begin()->T;
    properties.highest = entry->rows.rbegin()->T;
    if (!std::isfinite(temperature) || temperature < properties.lowest || temperature > properties.highest)
    {
        properties.status = CCoolantProperties::OutOfTable;
        return properties;
    }
    const QuorelCoolantDatabase::CCoolantRow row = coolants->GetCoolantProperties(temperature, name);
    // Written as "not greater than zero" so that NaN fails as well. c and ro are used as divisors
    // later, so a zero must not get through as Found.
    if (!(row.C > 0.0) || !(row.RO > 0.0) || !std::isfinite(row.C) || !std::isfinite(row.RO))
    {
        properties.status = CCoolantProperties::OutOfTable;
        return properties;
    }
    properties.status = CCoolantProperties::Found;
    properties.c = row.C;
    properties.ro = row.RO;
    return properties;
}

// Reads stored values and calculates none: t1_prib must be set for a one-pipe branch, and the
// sections must have been through calcPipeSection. In a two-pipe branch the sections win over a
// given t1_prib, and that wins over the branch's start.
double deviceInletTemperature(const CHeatingDevicesData& module, const CBranchData& branch, const CDeviceData& device)
{
    const CDeviceCommonData& d = device.common;
    if (IsOnePipeBranch(branch.branchTypeIdx))
        return d.t1_prib;
    if (!device.sections.empty())
        return device.sections.back().tempEnd;
    return d.t1_prib != 0.0 ? d.t1_prib : branchStartTemperature(module, branch);
}

double deviceLoadCapacity(double c, double inlet, const CDeviceData& device)
{
    // The most the flow can give off by cooling to room temperature: flow 50, c 1.16, inlet 80 and
    // room 20 give 3480. An inlet below the room counts as 0.
    const double capacity = device.common.rasprib * c * (inlet - device.common.t_pom);
    return std::isfinite(capacity) && capacity > 0.0 ? capacity : 0.0;
}

bool pipesCoverLoad(const CDeviceData& device)
{
    const double pipes = device.heatFlux.heatFluxSum;
    // The pipe heat has to be above zero itself; otherwise a device with neither load nor pipe
    // heat would count as covered.
    return pipes > 0.0 && !RoundsToZero(pipes) && pipes >= device.common.moshprib;
}

double headFactor(double head, double n)
{
    // The factor is 1 at a head of 70, the head the qr70 and qz70 values belong to. At head 50 and
    // n 0.3 it is about 0.65. A negative head with a fractional exponent would give NaN, which is
    // why the size functions turn it away first.
    return std::pow(head / 70.0, 1.0 + n);
}

int calcSectionCount(const CDeviceData& device)
{
    const CDeviceCommonData& d = device.common;
    // A negative exponent is the tables' "no value" (-1), never an exponent.
    if (!isSectionalGroup(d.deviceGroupId) || RoundsToZero(d.koef_p) || d.koef_p < 0.0 || RoundsToZero(d.nr) || d.napor < 0.0
        || d.rasprib < 0.0)
        return 0;
    if (pipesCoverLoad(device))
        return 0;
    const double x = std::pow(d.rasprib / 0.1, d.koef_p);
    const double qr = d.qr70 * headFactor(d.napor, d.nr) * x;
    const double qz = d.qz70 * headFactor(d.napor, d.nz) * x;
    if (!std::isfinite(qr) || !std::isfinite(qz) || RoundsToZero(qr))
        return 0;
    // Solves qz + (n - 1) * qr >= remaining load for n: qz is counted once and qr for each further
    // section. Example: load 1000, no pipe heat, qr 150 and qz 180 give 970 / 150 = 6.47, so 7
    // sections, which bring 1080 where 6 would bring 930.
    return ClampToInt(std::ceil((d.moshprib - device.heatFlux.heatFluxSum + qr - qz) / qr));
}

// Length for the groups not counted in sections: the load left after the pipe heat, divided by the
// output per 1000 of length. It returns 0 where no length can be worked out or the pipes already
// cover the load.
double calcPanelLength(const CDeviceData& device)
{
    const CDeviceCommonData& d = device.common;
    if (isSectionalGroup(d.deviceGroupId) || d.napor < 0.0 || d.rasprib < 0.0 || d.koef_p < 0.0)
        return 0.0;
    if (pipesCoverLoad(device))
        return 0.0;
    const double q = std::pow(d.rasprib / 0.1, d.koef_p) * headFactor(d.napor, d.nr) * d.qr70;
    if (!std::isfinite(q) || RoundsToZero(q) || RoundsToZero(d.koef_p) || RoundsToZero(d.nr))
        return 0.0;
    const double length = (d.moshprib - device.heatFlux.heatFluxSum) * 1000.0 / q;
    if (!std::isfinite(length) || length < 0.0 || length > 1.0e12)
        return 0.0;
    const double whole = std::trunc(length);
    // Goes to the next hundred above and drops the fraction: 1234.5 becomes 1300, and 1200 also
    // becomes 1300.
    return std::trunc(length + 100.0 - std::fmod(whole, 100.0));
}

// Searches for the share of the flow that enters the device at a bypass node, by trying values
// until the node's resistance equation balances. Node keys 17 and 18 use one equation, 19, 20 and
// 30 the other. A missing dimension or another key gives 0, and calcDevice takes a product of rate
// and kLeaking that counts as zero as "no coefficient".
double calcFlowInCoefficient(const CKLeakingData& node, int group)
{
    const double dB = node.diamInsideBranch;
    const double dD = node.diamInsideDevice;
    const double dY = node.diamInsideBypass;
    const double kIn = node.valveInputK;
    const double kOut = node.valveOutputK;
    if (RoundsToZero(kIn) || RoundsToZero(kOut) || RoundsToZero(dY) || RoundsToZero(dD) || RoundsToZero(dB))
        return 0.0;
    const int key = node.nodeKey;
    const bool first = key == 17 || key == 18;
    const bool secondKind = key == 19 || key == 20 || key == 30;
    if (!first && !secondKind)
        return 0.0;

    const double dB4 = dB * dB * dB * dB;
    // The resistance falls with the square of the valve's K: dB 20 and kIn 4 give 0.001597 *
    // 160000 / 16 = 15.97.
    const double zetaIn = 0.001597 * dB4 / (kIn * kIn);
    const double zetaOut = 0.001597 * dB4 / (kOut * kOut);
    const double z = nodeTypeFactor(group) + zetaOut + zetaIn;
    const double a = std::pow(dB / dY, 4.0);
    const double w = std::pow(dD / dY, 4.0);
    const double p = (dB / dD) * (dB / dD);

    // Starts above zero because both equations divide by alpha squared. The smallest alpha with a
    // residual within 0.5 wins, so changing the step or the tolerance changes the results.
    double alpha = 0.0001;
    for (; alpha <= 1.0; alpha += 0.0001)
    {
        const double rest = (1.0 - alpha) * (1.0 - alpha);
        double residual = 0.0;
        if (first)
            residual = w * rest * (1.8 * a * rest + 1.8 - 2.0 * p * alpha * alpha) / (alpha * alpha) - z;
        else
            residual = w * rest * (1.6 - alpha * alpha - rest * (alpha + 0.4)) / (alpha * alpha) - 1.8
                - 1.8 * a * rest + 2.0 * p * alpha * alpha - z;
        if (std::fabs(residual) <= 0.5)
            break;
    }
    // No candidate up to 1 satisfies the node: the device takes the whole
    // flow, never more (the scan would stop one step past 1).
    alpha = std::min(alpha, 1.0);
    // Keys 18 and 20 share the equations of 17 and 19 but return half the share found.
    return key == 18 || key == 20 ? alpha * 0.5 : alpha;
}

namespace
{

// A device that cannot be sized: no flow, no head, no sections, no length.
void ClearDeviceResults(CDeviceData& device, double outlet)
{
    // t1_prib is left alone, and the pipe runs keep their dimensions; only their heat is set to
    // zero. The caller chooses the outlet temperature: the room's for a one-pipe branch, the
    // return for a two-pipe one.
    CDeviceCommonData& d = device.common;
    d.rasprib = 0.0;
    d.t2_prib = outlet;
    d.koef_p = 0.0;
    d.napor = 0.0;
    d.kol_sek = 0;
    d.rek_dlina = 0.0;
    for (CHeatFluxData& run : device.heatFlux.runs)
        run.heatFlux = 0.0;
    device.heatFlux.heatFluxSum = 0.0;
}

} // namespace

int calcDevice(const CHeatingDevicesData& module, const CBranchData& branch, CDeviceData& device)
{
    CDeviceCommonData& d = device.common;
    const double tReturn = module.coolantTempIn;
    const bool onePipe = IsOnePipeBranch(branch.branchTypeIdx);
    const double start = branchStartTemperature(module, branch);
    // Problems are collected as bits, so one device can report several at once.
    int problems = DeviceSized;

    // 1. Inlet temperature: one-pipe from the heat taken before the device,
    // two-pipe from the sections that lead to it, or as the device was
    // given it, or where the branch starts (a device never given one keeps
    // none of its own: it follows the branch).
    double inlet = 0.0;
    if (calcOnePipeInletTemp(start, tReturn, d.vtor, d.nomprib, branch, inlet))
    {
        d.t1_prib = inlet;
        if (!(start > tReturn) || RoundsToZero(start - tReturn))
            problems |= DeviceBranchStartNotAboveReturn;
    }
    else
    {
        if (!device.sections.empty())
        {
            // Each section is calculated from its own tempBeg; the end of the last one becomes the
            // device's inlet.
            for (CSectionData& section : device.sections)
                calcPipeSection(module, section);
            d.t1_prib = device.sections.back().tempEnd;
        }
        inlet = deviceInletTemperature(module, branch, device);
        if (!(inlet > tReturn) || RoundsToZero(inlet - tReturn))
            problems |= device.sections.empty() ? DeviceNoInletTemperature : DeviceSectionsLeaveNoHeat;
    }
    // Leaving here keeps the flow formula below from dividing by a temperature drop that is zero
    // or negative.
    if (problems != DeviceSized)
    {
        ClearDeviceResults(device, onePipe ? d.t_pom : tReturn);
        return problems;
    }

    // 2. Flow through the device: without a flow-in coefficient the flow
    // that cools it to the return temperature, with one its share of the
    // branch flow. The branch flow carries the branch load over the branch's
    // temperature drop: from its start temperature to the return (one-pipe),
    // from supply to return (two-pipe).
    const CKLeakingData& node = device.leaking;
    const double branchDrop = onePipe ? start - tReturn : module.coolantTempOut - tReturn;
    // Example without a coefficient: load 1000, inlet 80, return 60 and c 1.16 give 1000 / 23.2 =
    // 43.1.
    if (RoundsToZero(node.rate * node.kLeaking))
        d.rasprib = Quotient(d.moshprib, (inlet - tReturn) * module.c);
    else
        d.rasprib = Quotient(node.rate * node.kLeaking * branch.branchHeatLoad, branchDrop * module.c);

    // 3. Outlet temperature.
    bool beyondFlow = false;
    switch (branch.branchTypeIdx)
    {
    case BranchTwoPipeVertical:
    case BranchTwoPipeHorizontal:
        d.t2_prib = tReturn;
        break;
    case BranchOnePipeVertical:
    case BranchOnePipeHorizontal:
    {
        const double product = d.rasprib * module.c;
        // No flow means nothing to divide by; the outlet is then taken as room temperature.
        if (product == 0.0)
        {
            d.t2_prib = d.t_pom;
        }
        else
        {
            // Inlet minus the drop the load causes: inlet 80, load 1160 and a product of 58 give
            // 60. The result is held at room temperature from below, so the head cannot go
            // negative through the outlet.
            const double x = inlet - d.moshprib / product;
            d.t2_prib = x > d.t_pom ? x : d.t_pom;
        }
        // The flow cannot cool below the room: what it gives off down to
        // the room's temperature is all the device can have.
        const double capacity = deviceLoadCapacity(module.c, inlet, device);
        // The tolerance grows with the load, so a load equal to the capacity is not reported
        // because of rounding.
        beyondFlow = d.moshprib > 0.0 && d.moshprib - capacity > 1e-9 * std::max(1.0, d.moshprib);
        break;
    }
    default:
        break;
    }

    // Mean device temperature above the room: inlet 80, outlet 60 and room 20 give 50. Together
    // with the pipe heat summed next it has to be stored before the size is worked out, which
    // reads both from the device.
    d.napor = (d.t2_prib + inlet) * 0.5 - d.t_pom;
    device.heatFlux.heatFluxSum = 0.0;
    for (CHeatFluxData& run : device.heatFlux.runs)
    {
        calcPipeHeatFlux(inlet, d.t_pom, d.kPipe, run);
        device.heatFlux.heatFluxSum += run.heatFlux;
    }

    // 4. Size: the exponent of the flow term is known only for the groups 1
    // to 7 and the directions 1 to 3; a load the flow cannot bring is not
    // sized at all.
    if (d.deviceGroupId < 1 || d.deviceGroupId > 7)
        problems |= DeviceUnknownGroup;
    if (d.direction < 1 || d.direction > 3)
        problems |= DeviceUnknownDirection;
    if (beyondFlow)
        problems |= DeviceLoadBeyondFlow;
    if (problems != DeviceSized)
    {
        // Unlike the early return above, only the size is cleared. Flow, temperatures, head and
        // pipe heat stay, and the message about a load beyond the flow quotes them.
        d.koef_p = 0.0;
        d.kol_sek = 0;
        d.rek_dlina = 0.0;
        return problems;
    }
    // The exponent has to be stored first; both size functions read koef_p from the device.
    d.koef_p = flowExponentCoefficient(d.rasprib, d.direction, d.deviceGroupId);
    d.kol_sek = calcSectionCount(device);
    d.rek_dlina = calcPanelLength(device);
    return problems;
}

// The returned list runs parallel to branch.devices. Inlets of a one-pipe branch depend on the
// loads, not on results of the devices before, so no device waits for another.
std::vector<int> calcBranchDevices(const CHeatingDevicesData& module, CBranchData& branch)
{
    std::vector<int> problems;
    problems.reserve(branch.devices.size());
    for (CDeviceData& device : branch.devices)
    {
        if (!module.heatFluxConsider)
        {
            // This removes the runs from the caller's branch, dimensions included; a caller that
            // still needs them has to pass a copy.
            device.heatFlux.runs.clear();
            device.heatFlux.heatFluxSum = 0.0;
        }
        problems.push_back(calcDevice(module, branch, device));
    }
    return problems;
}

bool branchCoolantModule(const CHeatingDevicesData& module, const CBranchData& branch,
                         const QuorelCoolantDatabase::CCoolantDatabase* coolants, CHeatingDevicesData& out,
                         CCoolantProperties& coolant)
{
    // Copies the settings the calculation reads, without the branches. A further module setting
    // used by calcDevice or its helpers has to be added here, or it would keep its default.
    out.c = module.c;
    out.ro = module.ro;
    out.coolantTempOut = module.coolantTempOut;
    out.coolantTempIn = module.coolantTempIn;
    out.heatFluxConsider = module.heatFluxConsider;
    out.coolantTypeId = module.coolantTypeId;
    out.coolantType = module.coolantType;
    out.coolantFromBase = module.coolantFromBase;
    coolant = CCoolantProperties();
    if (!module.coolantFromBase)
        return true;
    coolant = coolantPropertiesAt(coolants, module.coolantType, branchMeanTemperature(module, branch));
    if (coolant.IsFound())
    {
        out.c = coolant.c;
        out.ro = coolant.ro;
        return true;
    }
    // No database to ask (a calculation on its own): the project's values.
    return !coolant.IsRefused();
}

CBranchCalculation calcBranch(const CHeatingDevicesData& module, CBranchData& branch,
                              const QuorelCoolantDatabase::CCoolantDatabase* coolants)
{
    CBranchCalculation result;
    CHeatingDevicesData constants;
    if (!branchCoolantModule(module, branch, coolants, constants, result.coolant))
    {
        // A refused coolant still yields one entry per device, and old results are cleared so that
        // none from an earlier calculation remain.
        for (CDeviceData& device : branch.devices)
        {
            if (!module.heatFluxConsider)
                device.heatFlux.runs.clear();
            ClearDeviceResults(device, IsOnePipeBranch(branch.branchTypeIdx) ? device.common.t_pom : module.coolantTempIn);
            result.problems.push_back(DeviceNoCoolantProperties);
        }
        return result;
    }
    // The constants actually used go into the result, so that the message works out the capacity
    // with the same c as the calculation.
    result.c = constants.c;
    result.ro = constants.ro;
    result.problems = calcBranchDevices(constants, branch);
    return result;
}

double usedFlowInCoefficient(const CHeatingDevicesData& module, const CBranchData& branch, const CDeviceData& device)
{
    const CKLeakingData& node = device.leaking;
    if (!RoundsToZero(node.rate * node.kLeaking) || !IsOnePipeBranch(branch.branchTypeIdx))
        return node.kLeaking;
    // Without a set coefficient, the share a one-pipe device really takes is its flow over the
    // branch flow: 30 of 120 gives 0.25. Both flows contain c, so module.c has to be the one
    // rasprib was calculated with.
    const double branchFlow =
        Quotient(branch.branchHeatLoad, (branchStartTemperature(module, branch) - module.coolantTempIn) * module.c);
    if (!(branchFlow > 0.0) || RoundsToZero(branchFlow) || !(device.common.rasprib > 0.0))
        return 0.0;
    const double share = device.common.rasprib / branchFlow;
    return std::isfinite(share) ? share : 0.0;
}

QString coolantRefusalText(const CCoolantProperties& coolant, CMessage& messages)
{
    using QuorelModuleSkeleton::ResultText;
    // Only these two refusals have a text here; other statuses give an empty string.
    if (coolant.status == CCoolantProperties::NoRows)
        return messages.GetText(CMessage::CoolantWithoutRows).arg(coolant.name);
    if (coolant.status == CCoolantProperties::OutOfTable)
        return messages.GetText(CMessage::CoolantOutOfTable)
            .arg(coolant.name, ResultText(coolant.temperature), QString::number(coolant.lowest),
                 QString::number(coolant.highest));
    return QString();
}

QString branchResultMessage(const CBranchData& branch, const std::vector<int>& problems, CMessage& messages)
{
    CBranchCalculation result;
    // Only the problems are filled in; c and the coolant stay as constructed.
    result.problems = problems;
    return branchResultMessage(branch, result, messages);
}

QString branchResultMessage(const CBranchData& branch, const CBranchCalculation& result, CMessage& messages)
{
    using QuorelModuleSkeleton::ResultText;
    const std::vector<int>& problems = result.problems;
    // A branch the coolant database does not reach is said once, whole.
    for (int bits : problems)
        if (bits & DeviceNoCoolantProperties)
            return coolantRefusalText(result.coolant, messages) + QLatin1Char(' ')
                + messages.GetText(CMessage::BranchNotCalculated);
    // The devices each message is about, by message number.
    std::map<int, QStringList> devices;
    QStringList beyond;
    for (std::size_t i = 0; i < branch.devices.size(); ++i)
    {
        // Devices are named by their place in the branch, counted from 1, not by nomprib. A
        // problem list shorter than the branch counts the rest as sized.
        const QString number = QString::number(i + 1);
        const int bits = i < problems.size() ? problems[i] : DeviceSized;
        if (bits & DeviceBranchStartNotAboveReturn)
            devices[CMessage::BranchStartNotAboveReturn] << number;
        if (bits & DeviceNoInletTemperature)
            devices[CMessage::NoInletTemperature] << number;
        if (bits & DeviceSectionsLeaveNoHeat)
            devices[CMessage::SectionsLeaveNoHeat] << number;
        if (bits & DeviceUnknownGroup)
            devices[CMessage::UnknownDeviceGroup] << number;
        if (bits & DeviceUnknownDirection)
            devices[CMessage::UnknownDirection] << number;
        // Read from the device's data, not from a bit: covering the load by pipes is no problem,
        // but it explains a size of 0.
        if (pipesCoverLoad(branch.devices[i]))
            devices[CMessage::PipesCoverLoad] << number;
        if (bits & DeviceLoadBeyondFlow)
        {
            // This message carries each device's own figures, so it cannot be merged into one line
            // with a list of numbers as the others are.
            const CDeviceCommonData& d = branch.devices[i].common;
            const double c = result.c > 0.0 ? result.c : 0.0;
            beyond << messages.GetText(CMessage::LoadBeyondFlow)
                          .arg(number, ResultText(d.rasprib), ResultText(d.t1_prib), QuorelModuleSkeleton::GivenText(d.t_pom),
                               ResultText(deviceLoadCapacity(c, d.t1_prib, branch.devices[i])),
                               QuorelModuleSkeleton::GivenText(d.moshprib));
        }
    }
    QStringList lines;
    // The map puts the lines in order of message number, whatever order the devices came in;
    // devices 2 and 5 with the same problem share one line with "2, 5".
    for (const auto& message : devices)
        lines << (message.first == CMessage::BranchStartNotAboveReturn
                      ? messages.GetText(message.first) // the whole branch
                      : messages.GetText(message.first, message.second.join(QStringLiteral(", "))));
    lines << beyond;
    return lines.join(QLatin1Char('\n'));
}

} // namespace QuorelHeatingDevices
