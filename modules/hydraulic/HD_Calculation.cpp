/*
 * Works out the hydraulics of one pipe section on a CSectionData the caller passes in, keeping no
 * state between calls. Coolant properties at the section's temperature come first, then the flows,
 * converted through the density or derived from heat. The main calculation reads both with the
 * pipe's diameter and roughness and writes speed, friction and losses back to the same section.
 * Nothing recalculates by itself, so a changed input needs the later steps run again.
 */
#include "HD_Calculation.h"

#include "CoolantDatabase.h"
#include "FieldRange.h"
#include "HD_Fields.h"
#include "HD_Ranges.h"
#include "LoopCalculation.h"
#include "UserNumber.h"

#include <QLocale>

#include <cmath>

namespace QuorelHydraulic
{

namespace
{

// Turns NaN and infinity into 0, so one bad quotient cannot spread through the losses into the
// totals.
double Finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// A negative base would make pow return NaN, so it gives 0 like a zero base.
double Quarter(double base)
{
    return base > 0.0 ? std::pow(base, 0.25) : 0.0;
}

} // namespace

// The mode is tested before the material, so an unknown mode gives 0 for every pipe, while an
// unknown material falls through to the plastics' values.
double TableRoughness(const QString& material, const QString& mode, double newSteelByCode)
{
    const bool byCode = mode == SectionTexts::ModeByCode();
    if (!byCode && mode != SectionTexts::ModeByPassport())
        return 0.0;
    if (material == SectionTexts::SteelNew())
        return byCode ? newSteelByCode : 0.1;
    if (material == SectionTexts::SteelUsed())
        return 0.5;
    if (material == SectionTexts::Copper())
        return byCode ? 0.11 : 0.002;
    // Metal-plastic, PEX, polypropylene and other plastics.
    return byCode ? 0.01 : 0.007;
}

bool RoughnessTyped(const QString& mode)
{
    return mode == SectionTexts::ModeOther();
}

// With the present lists this is metal-plastic in the code mode, roughness 0.01; newSteelByCode
// matters only if new steel comes first.
CSectionData NewSection(const QString& name, double newSteelByCode)
{
    CSectionData section(name);
    section.PipeMaterial = Choices::PipeMaterials().first();
    section.AsperityMode = Choices::RoughnessModes().first();
    section.Asperity = TableRoughness(section.PipeMaterial, section.AsperityMode, newSteelByCode);
    return section;
}

// Re = 31850, d = 20 and k = 0.1 give K = 159.25, the transitional law, and a factor of about
// 0.032. Re of exactly 2300 is already judged by K.
double SectionFrictionFactor(double reynolds, double diameter, double roughness)
{
    if (!std::isfinite(reynolds) || reynolds <= 0.0 || diameter == 0.0)
        return 0.0;
    // Laminar flow: the suite's friction factor (64/Re).
    if (reynolds < LaminarReynolds)
        return QuorelCoolantDatabase::CLoopCalculation::FrictionFactor(reynolds, diameter, roughness);
    const double relative = roughness / diameter;
    const double criterion = reynolds * relative;
    if (criterion < SmoothCriterion)
        return Finite(0.3164 / std::pow(reynolds, 0.25));
    if (criterion <= RoughCriterion)
        return Finite(0.11 * Quarter(relative + 68.0 / reynolds));
    return Finite(0.11 * Quarter(relative));
}

// The steps build on each other: speed feeds Re and dynamic pressure, Re feeds friction, and the
// losses need all of them. Flow, density, viscosity and roughness must therefore be set before the
// call.
bool CalcSectionHydraulics(CSectionData& s)
{
    const double d = s.DiameterInner;
    if (d == 0.0 || !std::isfinite(d))
        return false;

    // 0.5 l/s in a 20 mm pipe gives 0.5 * 1274 / 400 = 1.5925 m/s.
    s.Speed = Finite(s.ExpenseVolume * VelocityConstant / (d * d));
    // The factors 0.001 and 1e-6 bring mm and mm²/s to metres; at 1 mm²/s the speed above gives Re
    // = 31850.
    s.Re = s.Viscosity > 0.0 ? Finite((0.001 * s.Speed * d) / (s.Viscosity * 1e-6)) : 0.0;
    s.IndexKrit = Finite(s.Re * s.Asperity / d);
    s.Lambda = SectionFrictionFactor(s.Re, d, s.Asperity);
    s.DynamicPressure = Finite(s.Speed * s.Speed * s.Compactness * 0.5);
    // The 1000 matches a length in metres to a diameter in millimetres.
    s.LinearLossesPressure = Finite(s.DynamicPressure * s.Lambda * 1000.0 * s.Length / d);
    // Negative when the section's end lies below its start, which lowers the total.
    s.GravitationalLosses = Finite(s.Compactness * Gravity * s.DifferenceHeights);
    double sum = 0.0;
    for (const CKmsElementData& kms : s.Elements)
        sum += kms.KMSSumResult;
    s.SumKMS = Finite(sum);
    s.LossesLocalResistance = Finite(s.SumKMS * s.DynamicPressure);
    s.TotalLossesPressure = Finite(s.LossesLocalResistance + s.LinearLossesPressure + s.GravitationalLosses);
    return true;
}

void MassFromVolume(CSectionData& s)
{
    s.ExpenseMass = Finite(s.ExpenseVolume * s.Compactness * 0.001);
}

void VolumeFromMass(CSectionData& s)
{
    const double divisor = s.Compactness * 0.001;
    s.ExpenseVolume = divisor != 0.0 ? Finite(s.ExpenseMass / divisor) : 0.0;
}

// The mass flow is set first because the volume is derived from it: 41900 W, 20 K and 4190 J/(kg
// K) give 0.5 kg/s. A zero temperature difference or heat capacity sets both flows to 0.
void FlowsFromHeat(CSectionData& s)
{
    const double divisor = s.DeltaC * s.HeatCapacity;
    s.ExpenseMass = divisor != 0.0 ? Finite(s.TermalStream / divisor) : 0.0;
    VolumeFromMass(s);
}

namespace
{
// The significant digits of the shortest text that reads the value back.
int ShortestDigits(double value)
{
    QString text = QString::number(value, 'e', QLocale::FloatingPointShortest);
    text = text.left(text.indexOf(QLatin1Char('e')));
    text.remove(QLatin1Char('-'));
    text.remove(QLatin1Char('.'));
    return text.size();
}
} // namespace

// Recalculates each flow on a copy and compares exactly, so a flow counts as following only when
// the same formulas reproduce the identical double.
GivenFlow SectionGivenFlow(const CSectionData& s)
{
    if (s.CalculateThermalStream != 0)
    {
        CSectionData heat = s;
        FlowsFromHeat(heat);
        if (heat.ExpenseMass == s.ExpenseMass && heat.ExpenseVolume == s.ExpenseVolume)
            return GivenFlow::None;
    }
    CSectionData fromVolume = s;
    MassFromVolume(fromVolume);
    CSectionData fromMass = s;
    VolumeFromMass(fromMass);
    const bool massFollows = fromVolume.ExpenseMass == s.ExpenseMass;
    const bool volumeFollows = fromMass.ExpenseVolume == s.ExpenseVolume;
    if (massFollows && volumeFollows)
    {
        // Both directions agree, so digits decide: 0.5 (one digit) against 0.4916 (four) means the
        // volume was given. A tie, such as two zero flows, gives Both.
        const int volume = ShortestDigits(s.ExpenseVolume);
        const int mass = ShortestDigits(s.ExpenseMass);
        return volume < mass ? GivenFlow::Volume : mass < volume ? GivenFlow::Mass : GivenFlow::Both;
    }
    if (massFollows)
        return GivenFlow::Volume;
    if (volumeFollows)
        return GivenFlow::Mass;
    return GivenFlow::Both;
}

// Both lookups precede the first write, which keeps the section untouched on failure. The
// properties are read after bounding, so they belong to the temperature that is stored.
bool ApplyCoolantProperties(CSectionData& s, const QuorelCoolantDatabase::CCoolantDatabase* database,
                            const QString& coolantName)
{
    if (!database)
        return false;
    const QuorelCoolantDatabase::CCoolantEntry* coolant = database->FindCoolant(coolantName);
    if (!coolant)
        return false;
    const double lowest = coolant->rows.empty() ? 0.0 : double(coolant->rows.begin()->T);
    if (s.Temperature < lowest)
        s.Temperature = lowest;
    const double highest = double(coolant->GetMaxTemperature());
    if (s.Temperature > highest)
        s.Temperature = highest;
    const QuorelCoolantDatabase::CCoolantRow row = database->GetCoolantProperties(s.Temperature, coolantName);
    s.HeatCapacity = Finite(row.C);
    s.Compactness = Finite(row.RO);
    s.Viscosity = Finite(row.VZK);
    return true;
}

std::vector<CCoolantPropertyDifference> CoolantPropertyDifferences(
    const CSectionData& s, const QuorelCoolantDatabase::CCoolantDatabase* database, const QString& coolantName)
{
    std::vector<CCoolantPropertyDifference> differences;
    if (!database || !HasCoolantProperties(s))
        return differences;
    const QuorelCoolantDatabase::CCoolantEntry* coolant = database->FindCoolant(coolantName);
    // Unlike ApplyCoolantProperties, a temperature outside the rows is not bounded; there is
    // nothing to compare at it.
    if (!coolant || coolant->rows.empty() || s.Temperature < double(coolant->rows.begin()->T)
        || s.Temperature > double(coolant->GetMaxTemperature()))
        return differences;
    const QuorelCoolantDatabase::CCoolantRow row = database->GetCoolantProperties(s.Temperature, coolantName);
    const CCoolantPropertyDifference all[] = {{"Плотность, кг/м³", Finite(row.RO), s.Compactness},
                                              {"Теплоёмкость, Дж/(кг·К)", Finite(row.C), s.HeatCapacity},
                                              {"Вязкость, мм²/с", Finite(row.VZK), s.Viscosity}};
    // A database value of 0 or less counts as not given and is skipped; otherwise any inequality
    // is reported, without tolerance.
    for (const CCoolantPropertyDifference& each : all)
        if (each.database > 0.0 && each.database != each.held)
            differences.push_back(each);
    return differences;
}

// Heat capacity is left out because only the flows from heat need it, not the loss calculation.
bool HasCoolantProperties(const CSectionData& s)
{
    return s.Compactness > 0.0 && s.Viscosity > 0.0;
}

// Returns at the first failing check, so a section lacking both name and length reports only the
// name.
int CheckSection(const CSectionData& s)
{
    // A magnitude is never below 0 (its range); a temperature may be (brines).
    if (s.Asperity <= 0.0)
        return SectionMessages::NoAsperity;
    if (s.SectionName.isEmpty())
        return SectionMessages::NoName;
    if (s.DiameterInner <= 0.0)
        return SectionMessages::NoDiameter;
    if (s.Length <= 0.0)
        return SectionMessages::NoLength;
    if (s.Temperature == 0.0)
        return SectionMessages::NoTemperature;
    if (s.ExpenseVolume <= 0.0)
        return SectionMessages::NoVolume;
    if (s.ExpenseMass <= 0.0)
        return SectionMessages::NoMass;
    if (!HasCoolantProperties(s))
        return SectionMessages::NoCoolantProperties;
    return 0;
}

} // namespace QuorelHydraulic
