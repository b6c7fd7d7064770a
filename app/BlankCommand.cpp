#include "CBlankGeneraror.h"
#include "MainWindow.h"

namespace Quorel
{

// The blank-form generator's dialog and its report run here. The generator
// is made on first use and kept for the window's life, so its entries
// survive from one use to the next.
void CMainWindow::GenerateBlank()
{
    if (!m_pBlankGenerator)
        m_pBlankGenerator = new CBlankGeneraror(this);
    if (m_pBlankGenerator->exec() != QDialog::Accepted)
        return;
    if (!m_pReportManager)
    {
        ShowNotice(m_message->GetText(20));
        return;
    }
    m_pBlankGenerator->GenerateBlank(m_pReportManager);
}

} // namespace Quorel
