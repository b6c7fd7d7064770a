// Adding and changing branches through the branch dialog.
#include "CTab_01.h"

#include "CBranchHeatingDialog.h"
#include "ui_DH_CTab01.h"

namespace QuorelHeatingDevices
{

void CTab_01::CreateBranchDialog()
{
    m_pBranchDialog = new CBranchHeatingDialog(m_pModule, m_pMessages, this);
}

void CTab_01::slotClickedBtnBranchAdd()
{
    const CBranchData branch(NextDefaultBranchName(m_data.branches));
    m_pBranchDialog->SetBranch(branch);
    if (m_pBranchDialog->exec() != QDialog::Accepted)
        return;
    m_data.branches.push_back(m_pBranchDialog->GetBranch());
    AddBranchRow(m_data.branches.back());
}

void CTab_01::slotClickedBtnBranchMod()
{
    const int row = m_pUi->m_pBranchesTable->currentRow();
    if (row < 0 || row >= int(m_data.branches.size()))
        return;
    m_pBranchDialog->SetBranch(m_data.branches[row]);
    if (m_pBranchDialog->exec() != QDialog::Accepted)
        return;
    m_data.branches[row] = m_pBranchDialog->GetBranch();
    UpdateBranchRow(row, m_data.branches[row]);
}

} // namespace QuorelHeatingDevices
