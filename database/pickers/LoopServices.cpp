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
    if (!m_pLoopsDialog)
        return false;
    m_pLoopsDialog->setLoopInputs(collectors, tempDiff, coolantRow, loop, heatFluxMain, pipeDiamInside,
                                  pipeUndulation, pipeLengthCommon, heatFluxEdge, squareEdge, pipeStepEdge,
                                  squareMain);
    return m_pLoopsDialog->exec() == QDialog::Accepted;
}

CLoopData CCoolantDatabase::CalculateLoop(const std::set<CCollectorData>& collectors, const double& tempDiff,
                                          const CCoolantRow& coolantRow, const CLoopData& loop,
                                          const double& heatFluxMain, const double& pipeDiamInside,
                                          const double& pipeUndulation, const double& pipeLengthCommon,
                                          const double& heatFluxEdge, const double& squareEdge,
                                          const double& pipeStepEdge, const double& squareMain)
{
    if (!m_pLoopsDialog)
        return loop;
    m_pLoopsDialog->setLoopInputs(collectors, tempDiff, coolantRow, loop, heatFluxMain, pipeDiamInside,
                                  pipeUndulation, pipeLengthCommon, heatFluxEdge, squareEdge, pipeStepEdge,
                                  squareMain);
    m_pLoopsDialog->slotCalculateClicked();
    return m_pLoopsDialog->GetLoop();
}

CLoopData CCoolantDatabase::GetLoopResult() const
{
    static const CLoopData defaultLoop(0);
    if (!m_pLoopsDialog)
        return defaultLoop;
    return m_pLoopsDialog->GetLoop();
}

} // namespace QuorelCoolantDatabase
