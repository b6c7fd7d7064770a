#pragma once

#include "QuorelExport.h"

#include <set>

namespace QuorelCoolantDatabase
{

class CLoopData;
class CCollectorData;
struct CCoolantRow;

// What the hydraulic calculation of a loop needs besides the loop record.
struct QUOREL_DATABASE_EXPORT CLoopCalculationInputs
{
    double SpecificHeat = 0.0;     // C, J/(kg K)
    double Density = 0.0;          // RO, kg/m3
    double Viscosity = 0.0;        // VZK, kinematic viscosity in 10^-6 m2/s
    double TempDiff = 0.0;         // design temperature difference, K
    double HeatFluxMain = 0.0;     // main zone, W per metre of pipe
    double HeatFluxEdge = 0.0;     // edge zone, W per metre of pipe
    double PipeDiamInside = 0.0;   // d, mm
    double PipeRoughness = 0.0;    // k, mm
    bool LeadingSectionsHeat = true;  // the lead-in sections count in the heat load

    // The inputs of the loops of one surface: the coolant's properties at
    // their mean temperature, the temperature difference (K), the heat
    // fluxes of the zones (W/m), the pipe's inner diameter and roughness
    // (mm).
    static CLoopCalculationInputs OfSurface(const CCoolantRow& coolant, double tempDiff, double heatFluxMain,
                                            double heatFluxEdge, double pipeDiamInside, double pipeRoughness);
};

// What the zone split of a loop needs of its surface.
struct QUOREL_DATABASE_EXPORT CLoopZoneInputs
{
    double SquareEdge = 0.0;        // area of the edge zone, m2
    double PipeLengthCommon = 0.0;  // pipe length of the whole surface, m
    double PipeStepEdge = 0.0;      // pipe pitch in the edge zone, cm
};

// Intermediate values of one calculation (for reports and checks).
struct QUOREL_DATABASE_EXPORT CLoopHydraulics
{
    double Reynolds = 0.0;
    double Friction = 0.0;         // lambda
    double SpecificLoss = 0.0;     // Pa/m
    double LinearLoss = 0.0;       // Pa
    double LocalCoefficients = 0.0;
    double LocalLoss = 0.0;        // Pa
};

// The hydraulic calculation of one heating loop: gross length, heat load,
// mass flow, velocity and pressure loss. Every result is finite; a divisor
// of zero gives a result of zero.
class QUOREL_DATABASE_EXPORT CLoopCalculation
{
public:
    explicit CLoopCalculation(const CLoopCalculationInputs& inputs) : m_inputs(inputs) {}

    // Computes LoopLengthSumm, LoopHeatLoad, Expenditure, Velocity and
    // LoopPressureLoss from the loop's lengths and fittings. A loop with
    // neither zone length known counts wholly in the main zone.
    CLoopHydraulics Calculate(CLoopData& loop) const;

    // Friction factor of the pipe wall: 64/Re in laminar flow (Re < 2300);
    // above it the formula of the flow-regime similarity number b for a
    // rough pipe, and Konakov's smooth-pipe law 1 / (1.8 lg Re - 1.5)^2 for
    // zero roughness (or an unknown diameter). 0 when there is no flow.
    // d and k in mm. Every module computing pipe friction uses this one.
    static double FrictionFactor(double reynolds, double diameter, double roughness);

    // Sum of the local-resistance coefficients: bend 0.5, U-bend 1.0,
    // connector 1.5.
    static double LocalResistanceSum(const CLoopData& loop);

    // Edge-zone length of a loop split in proportion to the zones: edge area
    // x loop length / (total pipe length x 0.01 x edge pitch in cm); 0 when
    // the total length or the pitch is zero.
    static double ProportionalEdgeLength(double loopLength, double squareEdge, double pipeLengthCommon,
                                         double pipeStepEdge);

    // Splits length between the zones as the zone choice says: in
    // proportion to the zones (ZoneProportional), wholly in the main zone
    // (ZoneSeparateMain, ZoneMain) or wholly in the edge zone
    // (ZoneSeparateEdge); lengths given by the user (ZoneGiven) and any
    // other choice leave the loop's zone lengths alone.
    static void SplitZones(CLoopData& loop, int choice, double length, const CLoopZoneInputs& zones);

    // The diameter of the collector with that number, mm; 0 when the set
    // lacks it.
    static double CollectorDiameter(const std::set<CCollectorData>& collectors, unsigned int idCollector);

    // A stored loop calculated again on its own record, as the loop dialog
    // sets it up: split between the zones by its zone choice (a surface
    // without an edge zone, HideZoneChoice, keeps the loop's zone lengths),
    // given the diameter of its collector among collectors and calculated
    // with its own choice of heating lead-in sections. Nothing is rounded:
    // every length and the diameter stay as the record holds them.
    CLoopHydraulics Recalculate(CLoopData& loop, const std::set<CCollectorData>& collectors,
                                const CLoopZoneInputs& zones) const;

    static constexpr double LaminarLimit = 2300.0;

private:
    CLoopCalculationInputs m_inputs;
};

} // namespace QuorelCoolantDatabase
