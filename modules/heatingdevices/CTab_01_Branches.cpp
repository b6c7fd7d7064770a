// Adding and changing branches through the branch dialog.
#include "CTab_01.h"

#include "CBranchHeatingDialog.h"
#include "HD_Xml.h"
#include "ui_DH_CTab01.h"

namespace QuorelHeatingDevices
{

// Adds and edits branches through one dialog that is created on first use and then kept. An
// accepted branch is stored in m_data.branches first; its message is worked out from the stored
// copy, and only then are the notice and the table row refreshed. The branch list, the message
// list and the table rows share one index, so they have to change together.
CBranchHeatingDialog* CTab_01::BranchDialog()
{
    if (!m_pBranchDialog)
        m_pBranchDialog = new CBranchHeatingDialog(m_pModule, m_pMessages, this);
    return m_pBranchDialog;
}

QString CTab_01::BranchMessage(const CBranchData& branch) const
{
    // calcBranch writes its results into the branch it is given, so it works on a copy, and the
    // message is read from that copy.
    CBranchData calculated = branch;
    const CBranchCalculation result = calcBranch(m_data, calculated, Coolants());
    return branchResultMessage(calculated, result, *m_pMessages);
}

void CTab_01::slotClickedBtnBranchAdd()
{
    // A new branch starts at the supply temperature of the heat point.
    CBranchData branch(NextDefaultBranchName(m_data.branches));
    branch.branchTempIn = m_data.coolantTempOut;
    BranchDialog()->SetBranch(branch);
    if (BranchDialog()->exec() != QDialog::Accepted)
        return;
    m_data.branches.push_back(BranchDialog()->GetBranch());
    m_branchMessages.resize(m_data.branches.size());
    m_branchMessages.back() = BranchMessage(m_data.branches.back());
    ShowBranchNotice();
    AddBranchRow(m_data.branches.back());
    FitBranchRow(int(m_data.branches.size()) - 1);
    DataChanged();
}

void CTab_01::slotClickedBtnBranchMod()
{
    const int row = m_pUi->m_pBranchesTable->currentRow();
    // currentRow is -1 when the table has no current row.
    if (row < 0 || row >= int(m_data.branches.size()))
        return;
    BranchDialog()->SetBranch(m_data.branches[row]);
    if (BranchDialog()->exec() != QDialog::Accepted)
        return;
    // A branch accepted as it was leaves the project as it was.
    const bool same = RecordText(BranchDialog()->GetBranch()) == RecordText(m_data.branches[row]);
    // The comparison has to come before this assignment, which would make both sides equal.
    m_data.branches[row] = BranchDialog()->GetBranch();
    m_branchMessages.resize(m_data.branches.size());
    m_branchMessages[row] = BranchMessage(m_data.branches[row]);
    ShowBranchNotice();
    UpdateBranchRow(row, m_data.branches[row]);
    FitBranchRow(row);
    if (!same)
        DataChanged();
}

} // namespace QuorelHeatingDevices
