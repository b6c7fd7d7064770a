/*
 * Runs one heating loop through the calculation in two ways: interactively in the database's
 * reused dialog, or directly on a copy of the record. The interactive way takes two calls:
 * ShowLoopsDialog reports whether the user accepted, then GetLoopResult fetches the loop the
 * dialog holds. CalculateLoop needs no dialog and leaves that held loop alone.
 */
#include "CoolantDatabase.h"
#include "LoopCalculation.h"
#include "LoopsDialog.h"

namespace QuorelCoolantDatabase
{

bool CCoolantDatabase::ShowLoopsDialog(const std::set<CCollectorData>& collectors, const double& tempDiff,
                                       const CCoolantRow& coolantRow, const CLoopData& loop,
                                       const double& heatFluxMain, const double& pipeDiamInside,
                                       const double& pipeUndulation, const double& pipeLengthCommon,
                                       const double& heatFluxEdge, const double& squareEdge,
                                       const double& pipeStepEdge, const double& squareMain)
{
    CLoopsDialog* dialog = GetLoopsDialog();
    // A missing dialog gives the same false as a cancelled one, so the caller cannot tell them
    // apart.
    if (!dialog)
        return false;
    // Must come before exec: the dialog keeps its last loop between runs and would otherwise show
    // that one.
    dialog->setLoopInputs(collectors, tempDiff, coolantRow, loop, heatFluxMain, pipeDiamInside, pipeUndulation,
                          pipeLengthCommon, heatFluxEdge, squareEdge, pipeStepEdge, squareMain);
    return dialog->exec() == QDialog::Accepted;
}

CLoopData CCoolantDatabase::CalculateLoop(const std::set<CCollectorData>& collectors, const double& tempDiff,
                                          const CCoolantRow& coolantRow, const CLoopData& loop,
                                          const double& heatFluxMain, const double& pipeDiamInside,
                                          const double& pipeUndulation, const double& pipeLengthCommon,
                                          const double& heatFluxEdge, const double& squareEdge,
                                          const double& pipeStepEdge, const double& squareMain)
{
    Q_UNUSED(squareMain);
    // The record itself is calculated, as the dialog's set-up would; no
    // value passes through a field, so nothing stored is rounded.
    const CLoopCalculationInputs inputs = CLoopCalculationInputs::OfSurface(
        coolantRow, tempDiff, heatFluxMain, heatFluxEdge, pipeDiamInside, pipeUndulation);
    CLoopZoneInputs zones;
    zones.SquareEdge = squareEdge;
    zones.PipeLengthCommon = pipeLengthCommon;
    zones.PipeStepEdge = pipeStepEdge;
    // Recalculate changes the record it is given, so it works on a copy and the caller's loop
    // stays as it was.
    CLoopData result = loop;
    CLoopCalculation(inputs).Recalculate(result, collectors, zones);
    return result;
}

// The dialog edits its record in place, so after a cancelled run this returns the abandoned edits;
// take the result only when ShowLoopsDialog returned true.
CLoopData CCoolantDatabase::GetLoopResult() const
{
    static const CLoopData defaultLoop(0);
    const CLoopsDialog* dialog = GetLoopsDialog();
    if (!dialog)
        return defaultLoop;
    return dialog->GetLoop();
}

} // namespace QuorelCoolantDatabase
