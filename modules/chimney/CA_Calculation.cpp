#include "CA_Calculation.h"

#include "FieldValue.h"
#include "UserNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace QuorelChimneyAerodynamics
{

namespace
{
constexpr double Pi = 3.14159265358979323846;
// Density of air at 0 degC (1.293 kg/m3) times 273.
constexpr double AirDensityTimes273 = 352.989;

double Finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}
} // namespace

const double LocalResistanceCoefficients[9] = {0.3, 0.43, 0.9, 1.2, 0.5, 0.5, 1.5, 1.5, 0.5};

FuelUnits fuelUnits(const QString& fuelName)
{
    const Fuel* fuel = FindFuel(fuelName);
    const bool byVolume = fuel && fuel->byVolume;
    return {QCoreApplication::translate("QApplication", byVolume ? "м3/час" : "кг/час"),
            QCoreApplication::translate("QApplication", byVolume ? "м3/м3" : "м3/кг")};
}

ChimneyStatus calcFuelQuantities(ChimneyData& data)
{
    const Fuel* fuel = FindFuel(data.FuelType);
    if (!fuel)
        return ChimneyStatus::UnknownFuel;
    if (!(data.KPD > 0.0))
        return ChimneyStatus::EfficiencyNotGiven;
    // 858 kcal/h per kW.
    data.Expenditory = Finite(data.Power * 858.0 / (data.KPD * fuel->calorific));
    data.AirRequirement = fuel->airFactor * fuel->calorific / 1000.0;
    data.BurningVolumeSpecific = fuel->volumeFactor * data.AirExcess * data.AirRequirement;
    data.BurningVolumeNorm = Finite(data.Expenditory * data.BurningVolumeSpecific);
    return ChimneyStatus::Calculated;
}

bool hasGasFlow(const FlueGasData& flueGas)
{
    return flueGas.BurningVolumeNorm > 0.0 && !QuorelAuxiliary::RoundsToZero(flueGas.BurningVolumeNorm)
        && flueGas.Expenditory * flueGas.BurningVolumeSpecific > 0.0;
}

int sectionPosition(double horizontal, double vertical, int previous)
{
    const bool horizontalGiven = horizontal != 0.0;
    const bool verticalGiven = vertical != 0.0;
    if (horizontalGiven && verticalGiven)
        return 2;
    if (horizontalGiven)
        return 1;
    if (verticalGiven)
        return 0;
    return previous;
}

int shownSectionPosition(const ChimneySection& s)
{
    return s.SectionPosition == 2 ? sectionPosition(s.PosLengthHorz, s.PosLengthVert, 2) : s.SectionPosition;
}

void calcSectionGeometry(ChimneySection& s)
{
    switch (s.SectionPosition)
    {
    case 1:
        s.PosLengthTotal = s.PosLengthHorz;
        break;
    case 2:
        s.PosLengthTotal = std::sqrt(s.PosLengthVert * s.PosLengthVert + s.PosLengthHorz * s.PosLengthHorz);
        break;
    default:
        s.PosLengthTotal = s.PosLengthVert;
        break;
    }
    if (s.ChimneySize == 0)
        s.SizeTotal = s.SizeD;
    else
        s.SizeTotal = s.SizeA + s.SizeB == 0.0 ? 0.0 : Finite(2.0 * s.SizeA * s.SizeB / (s.SizeA + s.SizeB));
}

double sectionPerimeter(const ChimneySection& s)
{
    if (s.ChimneySize == 0)
        return Finite(Pi * s.SizeD);
    return Finite(2.0 * (s.SizeA + s.SizeB));
}

double sectionFlowArea(const ChimneySection& s)
{
    if (s.ChimneySize == 0)
        return Finite(Pi * s.SizeD * s.SizeD / 4.0);
    return Finite(s.SizeA * s.SizeB);
}

namespace
{
// The section with the wall values it holds.
ChimneyStatus calcSectionWithItsMaterial(ChimneySection& s, const FlueGasData& flueGas, double coolingBefore)
{
    calcSectionGeometry(s);
    const Fuel* fuel = FindFuel(flueGas.FuelType);
    if (!fuel)
        return ChimneyStatus::UnknownFuel;

    const double length = s.PosLengthTotal;
    const double size = s.SizeTotal;
    const double inlet = flueGas.TemperatureGas - coolingBefore;
    double kms = 0.0;
    for (int i = 0; i < 9; ++i)
        kms += LocalResistanceCoefficients[i] * s.KMS[i];
    s.KMSSum = kms;
    // No gas flows without a load: no cooling, no gas temperatures, flow,
    // velocity, specific weight or pressure loss.
    s.TempDelta = 0.0;
    s.TempOut = 0.0;
    s.TempAver = 0.0;
    s.ExpenditoryVolume = 0.0;
    s.GasVelocity = 0.0;
    s.GasWeight = 0.0;
    s.PressureLoss = 0.0;
    if (!hasGasFlow(flueGas))
        return ChimneyStatus::Calculated;

    // Cooling through the wall, from the heat balance of the gas along the
    // section, c V dt = -3.6 k (t - t_around) dA, A the inner wall surface
    // (the perimeter of the section times its length):
    // t_out = t_around + (t_in - t_around) exp(-NTU), NTU = 3.6 k A / (c V).
    // The gas approaches the air around and never passes it; no surface, no
    // cooling. Its mean along the section is the mean of that profile,
    // t_around + (t_in - t_out) / NTU, which tends to the plain mean of inlet
    // and outlet as NTU tends to 0; without cooling it is the inlet.
    const double flowArea = sectionFlowArea(s);
    const double surface = flowArea > 0.0 ? Finite(sectionPerimeter(s) * length) : 0.0;
    const double exponent = s.Material.koeff * 3.6 * surface / (fuel->capacity * flueGas.BurningVolumeNorm);
    if (exponent > 0.0) // exp(-inf) = 0: the gas leaves at the temperature around
        s.TempDelta = Finite((inlet - s.TempAround) * -std::expm1(-exponent));
    s.TempOut = inlet - s.TempDelta;
    s.TempAver = exponent > 0.0 ? Finite(s.TempAround + s.TempDelta / exponent) : inlet;
    s.ExpenditoryVolume =
        Finite(flueGas.Expenditory * flueGas.BurningVolumeSpecific / 3600.0 * (s.TempAver / 273.0 + 1.0));
    // The gas moves through the real cross-section; the equivalent diameter
    // serves only the friction term L/d lambda.
    s.GasVelocity = flowArea > 0.0 ? Finite(s.ExpenditoryVolume / flowArea) : 0.0;
    s.GasWeight = s.TempAver + 273.0 > 0.0 ? Finite(fuel->density * 273.0 / (273.0 + s.TempAver)) : 0.0;
    // Pressure loss in mm w.c.: (L/d lambda + sum KMS) w^2 gamma / (2 g)
    s.PressureLoss = size > 0.0
        ? Finite((length / size * s.Material.lamda + s.KMSSum) * s.GasVelocity * s.GasVelocity * s.GasWeight / 19.62)
        : 0.0;
    return ChimneyStatus::Calculated;
}
} // namespace

ChimneyStatus calcSection(ChimneySection& s, const FlueGasData& flueGas, double coolingBefore)
{
    const ChimneyMaterial* material = FindChimneyMaterial(s.Material.type);
    if (!material)
        return ChimneyStatus::UnknownMaterial;
    s.Material = *material;
    return calcSectionWithItsMaterial(s, flueGas, coolingBefore);
}

ChimneyStatus calcSectionWithItsWall(ChimneySection& s, const FlueGasData& flueGas, double coolingBefore)
{
    return calcSectionWithItsMaterial(s, flueGas, coolingBefore);
}

ChimneyStatus calcAllSections(ChimneyData& data)
{
    if (!FindFuel(data.FuelType))
        return ChimneyStatus::UnknownFuel;
    std::vector<ChimneySection> path(data.Sections.begin(), data.Sections.end());
    std::stable_sort(path.begin(), path.end(), [](const ChimneySection& a, const ChimneySection& b) {
        return a.SerialNumber < b.SerialNumber;
    });
    // Each section with the cooling of the sections added before it (a
    // smaller serial number), as the section dialog starts with it: sections
    // of one serial number share the cooling before them.
    double coolingBefore = 0.0;
    double coolingOfThisNumber = 0.0;
    for (std::size_t i = 0; i < path.size(); ++i)
    {
        if (i > 0 && path[i].SerialNumber != path[i - 1].SerialNumber)
        {
            coolingBefore += coolingOfThisNumber;
            coolingOfThisNumber = 0.0;
        }
        ChimneySection& s = path[i];
        if (const ChimneyMaterial* material = FindChimneyMaterial(s.Material.type))
            s.Material = *material;
        calcSectionWithItsMaterial(s, data, coolingBefore);
        coolingOfThisNumber += s.TempDelta;
    }
    data.Sections = SectionSet(path.begin(), path.end());
    return ChimneyStatus::Calculated;
}

ChimneyStatus calcChimneyTotals(ChimneyData& data)
{
    const Fuel* fuel = FindFuel(data.FuelType);
    if (!fuel)
        return ChimneyStatus::UnknownFuel;
    data.PressureLossTotal = 0.0;
    data.TempAver = 0.0;
    data.SelfDraft = 0.0;
    // No chimney to judge, or no gas in it.
    if (data.Sections.empty() || !hasGasFlow(data))
        return ChimneyStatus::Calculated;
    // The draught is made over the height of the chimney: the mean gas
    // temperature weighs each section's mean by its vertical height. A
    // chimney without height makes no draught; its mean weighs the sections
    // by their length (or, without length, plainly).
    double height = 0.0;
    double length = 0.0;
    double byHeight = 0.0;
    double byLength = 0.0;
    double plain = 0.0;
    for (const ChimneySection& s : data.Sections)
    {
        data.PressureLossTotal += s.PressureLoss;
        const double vertical = std::max(0.0, s.PosLengthVert);
        const double total = std::max(0.0, s.PosLengthTotal);
        height += vertical;
        length += total;
        byHeight += s.TempAver * vertical;
        byLength += s.TempAver * total;
        plain += s.TempAver;
    }
    data.PressureLossTotal = Finite(data.PressureLossTotal);
    if (height > 0.0)
        data.TempAver = Finite(byHeight / height);
    else if (length > 0.0)
        data.TempAver = Finite(byLength / length);
    else
        data.TempAver = Finite(plain / double(data.Sections.size()));
    if (height > 0.0 && data.TemperatureEnv + 273.0 > 0.0 && data.TempAver + 273.0 > 0.0)
    {
        data.SelfDraft = Finite((AirDensityTimes273 / (data.TemperatureEnv + 273.0)
                                 - 273.0 / (data.TempAver + 273.0) * fuel->density)
                                * data.ChimneyHeight);
    }
    return ChimneyStatus::Calculated;
}

double chimneyHeight(const ChimneyData& data)
{
    double height = 0.0;
    for (const ChimneySection& s : data.Sections)
        height += s.PosLengthVert;
    return height;
}

double sumTempDelta(const ChimneyData& data, bool all, int serialNumber)
{
    double sum = 0.0;
    for (const ChimneySection& s : data.Sections)
    {
        if (all || s.SerialNumber < serialNumber)
            sum += s.TempDelta;
    }
    return sum;
}

int shownDecimals(double value)
{
    return QuorelAuxiliary::ShownValueDecimals(value + 0.0, 2);
}

QString shownValue(double value)
{
    // + 0.0 turns a negative zero into 0.
    return QuorelAuxiliary::ShownValue(value + 0.0, 2);
}

bool fuelResultsShown(const ChimneyData& data)
{
    return FindFuel(data.FuelType) && data.Power > 0.0 && hasGasFlow(data);
}

bool totalsShown(const ChimneyData& data)
{
    return fuelResultsShown(data) && !data.Sections.empty();
}

QString shownResult(double value)
{
    // + 0.0 turns a negative zero into 0.
    return QuorelModuleSkeleton::ResultText(value + 0.0);
}

QString draughtVerdict(const ChimneyData& data, bool* sufficient)
{
    if (sufficient)
        *sufficient = false;
    // Without a boiler load, a gas flow, a known fuel or a section there is
    // nothing to judge: the verdict follows the totals shown, and without
    // them there is none (never one from results no longer shown).
    if (!totalsShown(data) || QuorelAuxiliary::RoundsToZero(data.Power))
        return QString();
    // Shown with the digits of the page's values; + 0.0 turns a negative
    // zero into 0.00.
    const double d = data.SelfDraft - data.PressureLossTotal + 0.0;
    const bool enough = d >= 0.0;
    if (sufficient)
        *sufficient = enough;
    if (enough)
        return QCoreApplication::translate("QApplication", "Самотяга дымовой трубы превышает\nаэродинамическое "
                                                           "сопротивление на %1 мм. вод. ст.")
            .arg(shownValue(d));
    return QCoreApplication::translate("QApplication", "Аэродинамическое сопротивление превышает\nсамотягу дымовой "
                                                       "трубы на %1 мм. вод. ст.")
        .arg(shownValue(data.PressureLossTotal - data.SelfDraft));
}

} // namespace QuorelChimneyAerodynamics
