/*
 * Searches for the design snow layer whose heat balance gives a wanted coolant temperature. The
 * layer grows step by step from zero; each pass works one column, snowfall or snow transfer,
 * completes the balance and compares the accepted temperature with the target. The passes write
 * into the caller's record, so once the loop has ended it holds the last completed step, whatever
 * ended the search. The outcome is then turned into a message number.
 */
#include "WS_Recalculation.h"

#include "WS_Message.h"

#include <cmath>

namespace QuorelWarmSquare
{

int RecalculationMode(const CSquareData& data)
{
    // Transfer is taken to govern when the accepted flux is not the snowfall column's: 300 against
    // an accepted 420 gives 2, equal values give 1.
    return data.SnowMoveEnabled && data.Results.Q_ud_sneg != data.Results.Q_raschet ? 2 : 1;
}

bool RecalculationTargetMet(const CSquareData& data, double targetTempPrin)
{
    // The bound is inclusive, and a temperature that is not a number never meets the target.
    return std::fabs(data.Results.Temp_prin - targetTempPrin) <= Recalculation::Tolerance;
}

CRecalculationOutcome Recalculate(CSquareData& data, int mode, double targetTempPrin,
                                  const std::atomic<bool>& stopRequested, const TRecalculationProgress& progress)
{
    CRecalculationOutcome outcome;
    // A record already at the target comes back unchanged, without a progress call.
    if (RecalculationTargetMet(data, targetTempPrin))
        return outcome;

    auto refuse = [&outcome](ESnowMeltStatus status) {
        outcome.end = ERecalculationEnd::Refused;
        outcome.status = status;
        return outcome;
    };
    if (MissingSnowMeltInput(data))
        return refuse(ESnowMeltStatus::MissingInput);
    if (data.LayerResistanceUnderReduced == 0.0)
        return refuse(ESnowMeltStatus::ZeroUnderResistance);

    const double rPipe = PipeWallResistance(data.PipeDiamOutside, data.PipeDiamInside, data.PipeLambda);
    // While they are no numbers (snow transfer off) the transfer column is
    // 0 and never governs.
    double tMove = 0.0;
    double tUnderMove = 0.0;
    TransferTemperature(data.TempCalc, tMove);
    TransferTemperature(data.TemCalcUnderShowMove, tUnderMove);
    const bool transfer = mode == 2;

    double layer = 0.0;
    for (;;)
    {
        if (stopRequested.load())
        {
            outcome.end = ERecalculationEnd::Stopped;
            return outcome;
        }
        if (outcome.iterations == Recalculation::MaxIterations)
        {
            outcome.end = ERecalculationEnd::IterationLimit;
            return outcome;
        }
        // The record's own layer is not the starting point: pass 3 works three steps of snow.
        layer += Recalculation::LayerStep;

        const CSnowColumnInput input = transfer
            ? CSnowColumnInput{true, layer, tMove, data.WinvelocitySnowMove, data.HumidityTempCalc}
            : CSnowColumnInput{true, layer, data.TempSnowFall, data.WinvelocitySnowFall, data.HumiditySnowFall};
        CSnowColumn column;
        if (!CalculateSnowColumn(input, column))
            return refuse(ESnowMeltStatus::AirAboveSurface);
        // Working on a copy keeps the other column's values and leaves the record at the previous
        // step if this one is refused.
        CSnowMeltResult result = data.Results;
        if (transfer)
            StoreTransferColumn(result, column);
        else
            StoreSnowfallColumn(result, column);
        const ESnowMeltStatus status = CompleteSnowMelt(data, result, rPipe, tMove, tUnderMove);
        if (status != ESnowMeltStatus::Ok)
            return refuse(status);

        // The step is complete: only now does the record take it.
        ++outcome.iterations;
        (transfer ? data.CalcSnowLevelShowMove : data.CalcSnowLevelShowFall) = layer;
        data.Results = result;
        if (progress)
            progress(outcome.iterations, data);

        // Later passes only add snow, so a target of 30 when the thinnest layer already needs 35
        // ends the search here.
        if (targetTempPrin < result.Temp_prin && outcome.iterations == 1)
        {
            outcome.end = ERecalculationEnd::NoSolution;
            return outcome;
        }
        if (RecalculationTargetMet(data, targetTempPrin))
        {
            outcome.end = ERecalculationEnd::Found;
            return outcome;
        }
    }
}

int MessageNumberFor(const CRecalculationOutcome& outcome)
{
    switch (outcome.end)
    {
    case ERecalculationEnd::IterationLimit:
        return 16;
    case ERecalculationEnd::NoSolution:
        return 17;
    case ERecalculationEnd::Refused:
        return MessageNumberFor(outcome.status);
    // Found and stopped searches need no message.
    default:
        return 0;
    }
}

} // namespace QuorelWarmSquare
