#include "CoolantDatabase.h"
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
    if (!dialog)
        return false;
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
    CLoopsDialog* dialog = GetLoopsDialog();
    if (!dialog)
        return loop;
    dialog->setLoopInputs(collectors, tempDiff, coolantRow, loop, heatFluxMain, pipeDiamInside, pipeUndulation,
                          pipeLengthCommon, heatFluxEdge, squareEdge, pipeStepEdge, squareMain);
    dialog->slotCalculateClicked();
    return dialog->GetLoop();
}

CLoopData CCoolantDatabase::GetLoopResult() const
{
    static const CLoopData defaultLoop(0);
    const CLoopsDialog* dialog = GetLoopsDialog();
    if (!dialog)
        return defaultLoop;
    return dialog->GetLoop();
}

} // namespace QuorelCoolantDatabase
