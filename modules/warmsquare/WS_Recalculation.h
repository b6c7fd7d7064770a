#pragma once

#include "WS_Calculation.h"

#include <atomic>
#include <functional>

namespace QuorelWarmSquare
{

// The inverse question of the heat balance: which design snow layer does a
// chosen coolant temperature still keep clear. The layer of the governing
// column is stepped up from 0 until the coolant temperature the balance
// accepts (Temp_prin, whole degrees) equals the target.
namespace Recalculation
{
constexpr double LayerStep = 0.0001;   // m/h
constexpr double Tolerance = 0.001;    // °C
constexpr int MaxIterations = 1000;    // so the thickest layer tried is 0.1 m/h
} // namespace Recalculation

enum class ERecalculationEnd
{
    NothingToDo,     // Temp_prin already equals the target; nothing changed
    Found,           // the record holds the solution
    Stopped,         // stop requested; the record holds the last completed step
    IterationLimit,  // 1000 steps without a match
    NoSolution,      // even the thinnest layer needs a hotter coolant than the target
    Refused          // the inputs give no real answer (see status)
};

struct CRecalculationOutcome
{
    ERecalculationEnd end = ERecalculationEnd::NothingToDo;
    int iterations = 0;                              // completed steps
    ESnowMeltStatus status = ESnowMeltStatus::Ok;    // why it was refused
};

// Mode 2 (the snow-transfer layer) when snow transfer is on and governed the
// last balance, otherwise mode 1 (the snowfall layer).
int RecalculationMode(const CSquareData& data);

// True when the record's Temp_prin already meets the target.
bool RecalculationTargetMet(const CSquareData& data, double targetTempPrin);

// Called after every completed step with its number (from 1) and the record
// as that step left it.
typedef std::function<void(int iteration, const CSquareData& data)> TRecalculationProgress;

// Runs the search on the record. Mode 1 recomputes the snowfall column with
// the stepped layer alone (no blizzard term) and stores the layer as
// CalcSnowLevelShowFall; mode 2 recomputes the snow-transfer column and
// stores CalcSnowLevelShowMove. The other column, the coolant row and every
// input stay as they are. A step is written to the record only when it is
// complete, so at every end the record holds the last completed step (a
// search stopped or refused before its first step changes nothing). The
// stop request is tested before every step.
CRecalculationOutcome Recalculate(CSquareData& data, int mode, double targetTempPrin,
                                  const std::atomic<bool>& stopRequested,
                                  const TRecalculationProgress& progress = TRecalculationProgress());

// The message an end shows: 16 for the iteration limit, 17 when there is no
// solution, the refusal's own message, 0 otherwise.
int MessageNumberFor(const CRecalculationOutcome& outcome);

} // namespace QuorelWarmSquare
