/*
 * Works out the hydraulics of one heating loop, each step feeding the next: zone lengths give the
 * heat load, then mass flow, velocity, Reynolds number, friction factor and pressure loss.
 * Calculate writes the results into the loop record it is given and returns the intermediate
 * values separately. Recalculate first refreshes the record's zone lengths and collector diameter,
 * then runs Calculate on a copy of the inputs carrying the loop's own lead-in switch. Divisions by
 * a zero input yield 0, which then runs through the later steps.
 */
#include "LoopCalculation.h"

#include "CoolantDatabase.h"
#include "LoopData.h"

#include <cmath>
#include <limits>

namespace QuorelCoolantDatabase
{

namespace
{

const double Pi = 3.14159265358979323846;

// Results are shown and stored; a value that is not finite becomes 0.
double Finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

double Quotient(double numerator, double denominator)
{
    // Only an exact zero is caught here; a tiny divisor whose quotient overflows to infinity is
    // turned into 0 by Finite.
    if (denominator == 0.0)
        return 0.0;
    return Finite(numerator / denominator);
}

} // namespace

double CLoopCalculation::FrictionFactor(double reynolds, double diameter, double roughness)
{
    if (!std::isfinite(reynolds) || reynolds <= 0.0)
        return 0.0;
    // The factor jumps at the limit: just below 2300 it is about 0.028, while at 2300 a smooth
    // pipe already gets about 0.048.
    if (reynolds < LaminarLimit)
        return 64.0 / reynolds;

    // The negated comparisons also send a NaN roughness or diameter to the smooth-pipe law.
    if (!(roughness > 0.0) || !(diameter > 0.0))
    {
        // Smooth pipe: Konakov's law. The limit of the rough-pipe formula
        // below for k -> 0 is reached only for vanishing roughness and
        // overstates the loss by half at moderate Reynolds numbers.
        const double root = 1.8 * std::log10(reynolds) - 1.5;  // above 4.5 here
        return Finite(1.0 / (root * root));
    }

    const double reynoldsTerm = std::log10(reynolds) - 1.0;  // above 2.36 here

    // Only ratios of diameter to roughness enter, so both must share one unit. With d = 16, k =
    // 0.01 and Re = 10000 this is 800000, similarity about 1.678, roughnessTerm about 3.772 and
    // the factor about 0.033.
    const double reynoldsQuadratic = 500.0 * diameter / roughness;
    const double similarity = 1.0 + std::log10(reynolds) / std::log10(reynoldsQuadratic);
    const double roughnessTerm = std::log10(3.7 * diameter / roughness);
    const double root =
        0.5 * (similarity / 2.0 + 1.312 * (2.0 - similarity) * roughnessTerm / reynoldsTerm) / roughnessTerm;
    return Finite(root * root);
}

double CLoopCalculation::LocalResistanceSum(const CLoopData& loop)
{
    // Four bends, one U-bend and two connectors give 2 + 1 + 3 = 6.
    return 0.5 * loop.NumPipeBends + 1.0 * loop.NumKalatchs + 1.5 * loop.NumJoints;
}

double CLoopCalculation::ProportionalEdgeLength(double loopLength, double squareEdge, double pipeLengthCommon,
                                                double pipeStepEdge)
{
    if (pipeLengthCommon == 0.0 || pipeStepEdge == 0.0)
        return 0.0;
    // Edge area over pitch in metres is the pipe laid in the edge zone, and the loop takes its
    // share of it. For 10 m2, a pitch of 15 cm, 400 m in all and a loop of 80 m: 800 / 60 = 13.3
    // m.
    return Finite(squareEdge * loopLength / (pipeLengthCommon * 0.01 * pipeStepEdge));
}

CLoopCalculationInputs CLoopCalculationInputs::OfSurface(const CCoolantRow& coolant, double tempDiff,
                                                         double heatFluxMain, double heatFluxEdge,
                                                         double pipeDiamInside, double pipeRoughness)
{
    // LeadingSectionsHeat keeps its default of true here; Recalculate replaces it loop by loop.
    CLoopCalculationInputs inputs;
    inputs.SpecificHeat = coolant.GetC();
    inputs.Density = coolant.GetRO();
    inputs.Viscosity = coolant.GetVZK();
    inputs.TempDiff = tempDiff;
    inputs.HeatFluxMain = heatFluxMain;
    inputs.HeatFluxEdge = heatFluxEdge;
    inputs.PipeDiamInside = pipeDiamInside;
    inputs.PipeRoughness = pipeRoughness;
    return inputs;
}

void CLoopCalculation::SplitZones(CLoopData& loop, int choice, double length, const CLoopZoneInputs& zones)
{
    switch (choice)
    {
    case ZoneProportional:
        loop.PipeLengthR =
            ProportionalEdgeLength(length, zones.SquareEdge, zones.PipeLengthCommon, zones.PipeStepEdge);
        // Taking the remainder keeps the sum of both zones at length; when the edge share comes
        // out as 0, the whole length falls to the main zone.
        loop.PipeLengthM = length - loop.PipeLengthR;
        break;
    case ZoneSeparateMain:
    case ZoneMain:
        loop.PipeLengthR = 0.0;
        loop.PipeLengthM = length;
        break;
    case ZoneSeparateEdge:
        loop.PipeLengthR = length;
        loop.PipeLengthM = 0.0;
        break;
    default:
        break;
    }
}

double CLoopCalculation::CollectorDiameter(const std::set<CCollectorData>& collectors, unsigned int idCollector)
{
    // Collector numbers beyond an int are no collector of a page.
    if (idCollector > static_cast<unsigned int>(std::numeric_limits<int>::max()))
        return 0.0;
    const auto collector = collectors.find(CCollectorData(static_cast<int>(idCollector)));
    return collector == collectors.end() ? 0.0 : collector->DiamCollector;
}

CLoopHydraulics CLoopCalculation::Recalculate(CLoopData& loop, const std::set<CCollectorData>& collectors,
                                              const CLoopZoneInputs& zones) const
{
    // The split has to come before Calculate, which takes the heat load from the zone lengths and
    // not from LoopLength.
    if (!loop.HideZoneChoice)
        SplitZones(loop, loop.RadioID, loop.LoopLength, zones);
    loop.DiamCollector = CollectorDiameter(collectors, loop.IdCollector);
    CLoopCalculationInputs inputs = m_inputs;
    inputs.LeadingSectionsHeat = loop.IsLeadingSecUsed;
    return CLoopCalculation(inputs).Calculate(loop);
}

CLoopHydraulics CLoopCalculation::Calculate(CLoopData& loop) const
{
    CLoopHydraulics result;

    // Neither zone length known: the whole loop lies in the main zone. A
    // loop wholly in the edge zone keeps its main-zone length of 0.
    if (loop.PipeLengthM == 0.0 && loop.PipeLengthR == 0.0)
        loop.PipeLengthM = loop.LoopLength;

    loop.LoopLengthSumm = Finite(loop.LoopLength + loop.SectionsLeadingLength);

    // Lead-in sections are charged at the main-zone flux, even for a loop lying wholly in the edge
    // zone.
    const double heatedMain =
        m_inputs.LeadingSectionsHeat ? loop.PipeLengthM + loop.SectionsLeadingLength : loop.PipeLengthM;
    loop.LoopHeatLoad = Finite(heatedMain * m_inputs.HeatFluxMain + loop.PipeLengthR * m_inputs.HeatFluxEdge);

    // W divided by J/(kg K) times K gives kg/s: 840 W with 4200 and 10 K is 0.02 kg/s.
    const double flow = Quotient(loop.LoopHeatLoad, m_inputs.SpecificHeat * m_inputs.TempDiff);
    loop.Expenditure = flow;

    const double d = m_inputs.PipeDiamInside;
    const double diameter = d * 0.001;
    const double velocity = Quotient(4.0 * flow, m_inputs.Density * Pi * diameter * diameter);
    loop.Velocity = velocity;

    // Diameter in mm (10^-3) over viscosity in 10^-6 m2/s leaves the factor 1000. The absolute
    // value keeps a negative velocity from being taken for no flow in FrictionFactor.
    result.Reynolds = Quotient(std::fabs(velocity) * d * 1000.0, m_inputs.Viscosity);
    result.Friction = FrictionFactor(result.Reynolds, d, m_inputs.PipeRoughness);

    const double dynamicPressure = velocity * velocity * m_inputs.Density / 2.0;
    result.SpecificLoss = Quotient(result.Friction * velocity * velocity * m_inputs.Density, 2.0 * diameter);
    // Friction acts along the gross length, so lead-in sections count here even when they are left
    // out of the heat load.
    result.LinearLoss = Finite(result.SpecificLoss * loop.LoopLengthSumm);
    result.LocalCoefficients = LocalResistanceSum(loop);
    result.LocalLoss = Finite(result.LocalCoefficients * dynamicPressure);
    loop.LoopPressureLoss = Finite(result.LinearLoss + result.LocalLoss);
    return result;
}

} // namespace QuorelCoolantDatabase
