/*
 * Edits a working copy of one branch: its name, its sections and the pressure-loss sums.
 * SetBranchData loads the copy and fills the table; adding, changing or deleting a section then
 * updates m_Branch, the table row and the sums together. Sections are entered in one section
 * dialog, which is loaded anew before each run. A row is tied to its section by the name kept as
 * the row's key, not by its position, so the table may stand in another order than the container.
 */
#include "CBranchDialog.h"

#include "CQuorelHydraulic.h"
#include "CSectionDialog.h"
#include "HD_Calculation.h"
#include "HD_Widgets.h"
#include "HD_Xml.h"
#include "TableCells.h"
#include "UserNumber.h"
#include "ui_HD_CBranchDialog.h"

#include <QIcon>
#include <QMessageBox>

namespace QuorelHydraulic
{

CBranchDialog::CBranchDialog(CQuorelHydraulic* module, CMessage* messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui::HD_CBranchDialog), m_pModule(module), m_pMessage(messages)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->m_pAddSectionBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/add_item.png")));
    m_pUi->m_pDelSectionBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/delete_item.png")));
    m_pUi->m_pModSectionBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/edit_item.png")));
    m_pUi->m_pOkBtn->setIcon(QIcon(QStringLiteral(":/OkCancelIcons/ok.png")));
    m_pUi->m_pCancelBtn->setIcon(QIcon(QStringLiteral(":/OkCancelIcons/cancel.png")));
    for (QLineEdit* box : {m_pUi->lineEdit_1, m_pUi->lineEdit_2, m_pUi->lineEdit_3, m_pUi->lineEdit_4})
        SetBoxEditable(box, false);

    connect(m_pUi->m_pAddSectionBtn, &QPushButton::clicked, this, &CBranchDialog::OnBnClickedBtnSectionAdd);
    connect(m_pUi->m_pDelSectionBtn, &QPushButton::clicked, this, &CBranchDialog::OnBnClickedBtnSectionDelete);
    connect(m_pUi->m_pModSectionBtn, &QPushButton::clicked, this, &CBranchDialog::OnBnClickedBtnSectionModify);
    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CBranchDialog::OnBnClickedBtnOK);
    SetAcceptButton(m_pUi->m_pOkBtn);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pSectionsTable, &QTableWidget::cellDoubleClicked, this, &CBranchDialog::OnCellDoubleClickedS);
    // textChanged fires for setText as well as for typing, so SetBranchData also runs this slot;
    // it assigns m_Branch before it sets the text.
    connect(m_pUi->lineEdit_0, &QLineEdit::textChanged, this, &CBranchDialog::OnTextChanged_0);

    QTableWidget* table = m_pUi->m_pSectionsTable;
    table->resizeColumnsToContents();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place, which leaves the double-click free to open the section
    // dialog.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // One dialog serves both adding and changing. As a child of this dialog it is deleted by Qt
    // along with it.
    m_pSectionDialog = new CSectionDialog(module, messages, this);
    CentreOnScreen(m_pSectionDialog, parent);
}

// Defined here because QScopedPointer needs the complete Ui::HD_CBranchDialog to delete it, and
// the header only declares that class.
CBranchDialog::~CBranchDialog() = default;

void CBranchDialog::SetBranchData(const CBranchData& branch, double indSteelNew, const QString& coolantName)
{
    m_Branch = branch;
    m_IndSteelNew = indSteelNew;
    m_CoolantName = coolantName;
    m_pUi->lineEdit_0->setText(m_Branch.BranchName);
    // The sums are shown as the branch brought them; they are worked out again only after a
    // section is added, changed or deleted.
    ShowTotals();
    QTableWidget* table = m_pUi->m_pSectionsTable;
    ClearTableRows(table);
    table->setRowCount(int(m_Branch.Sections.size()));
    int row = 0;
    // Rows are filled with fitting off, and the table is fitted once after the loop instead of
    // once for each section.
    for (const CSectionData& section : m_Branch.Sections)
        FillSectionRow(table, row++, section, false);
    FitTableAnew(table);
}

QString CBranchDialog::EditedState() const
{
    return BranchText(m_Branch);
}

// Writes one section in a fixed column order: name, inner diameter, volume flow, mass flow,
// length, speed, then linear, local, gravitational and total losses. The columns of any table
// passed in have to follow the same order.
void CBranchDialog::FillSectionRow(QTableWidget* table, int row, const CSectionData& s, bool fit)
{
    FillTableRow(table, row,
                 {s.SectionName, DiameterText(s.DiameterInner), VolumeFlowText(s), MassFlowText(s),
                  LengthText(s.Length), SpeedText(s.Speed), PressureText(s.LinearLossesPressure),
                  PressureText(s.LossesLocalResistance), PressureText(s.GravitationalLosses),
                  PressureText(s.TotalLossesPressure)},
                 fit);
    // The section is found by the name its row keeps, never by the text the cell shows.
    QuorelModuleSkeleton::KeepRowKey(table, row, s.SectionName);
}

void CBranchDialog::UpdateBranchTotals()
{
    // The namespace is spelled out because the bare name would find this member, which takes no
    // arguments and hides the free function.
    QuorelHydraulic::UpdateBranchTotals(m_Branch);
    ShowTotals();
}

void CBranchDialog::ShowTotals()
{
    m_pUi->lineEdit_1->setText(ResultText(m_Branch.TotalLinearLossesPressure));
    m_pUi->lineEdit_2->setText(ResultText(m_Branch.TotalLossesPressureLocalResistance));
    m_pUi->lineEdit_3->setText(ResultText(m_Branch.TotalGravitationalLossesPressure));
    m_pUi->lineEdit_4->setText(ResultText(m_Branch.TotalLossesPressureBranch));
}

void CBranchDialog::OnBnClickedBtnOK()
{
    // The comparison is exact, so names that differ only in letter case count as different.
    if (m_takenNames.contains(m_Branch.BranchName))
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(12), QMessageBox::Ok);
        m_pUi->lineEdit_0->setFocus();
        return;
    }
    accept();
}

void CBranchDialog::OnTextChanged_0(QString text)
{
    m_Branch.BranchName = text;
}

void CBranchDialog::OnBnClickedBtnSectionAdd()
{
    const QString name = DefaultItemName(tr("Участок %1"), m_Branch.Sections,
                                         [](const CSectionData& s) { return s.SectionName; });
    m_pSectionDialog->SetTakenNames(SectionNames(QString()));
    m_pSectionDialog->SetBranchName(m_Branch.BranchName);
    m_pSectionDialog->SetSectionData(NewSection(name, m_IndSteelNew), m_IndSteelNew, m_CoolantName);
    if (m_pSectionDialog->exec() != QDialog::Accepted)
        return;
    const CSectionData& section = m_pSectionDialog->GetSectionData();
    if (m_Branch.Sections.count(section) != 0)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(15), QMessageBox::Ok);
        return;
    }
    m_Branch.Sections.insert(section);
    QTableWidget* table = m_pUi->m_pSectionsTable;
    // The new row goes to the end, while SetBranchData lists the sections in the container's
    // order; the row key keeps lookups right in both cases.
    const int row = table->rowCount();
    table->insertRow(row);
    FillSectionRow(table, row, section);
    UpdateBranchTotals();
}

void CBranchDialog::OnBnClickedBtnSectionModify()
{
    QTableWidget* table = m_pUi->m_pSectionsTable;
    const int row = table->currentRow();
    if (row < 0)
        return;
    const QVariant name = QuorelModuleSkeleton::RowKey(table, row);
    // A CSectionData built from the name alone serves as the search key. A row without a key
    // yields end(), so it leads to the same message as a name the branch does not hold.
    const auto found = name.isValid() ? m_Branch.Sections.find(CSectionData(name.toString())) : m_Branch.Sections.end();
    if (found == m_Branch.Sections.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(16), QMessageBox::Ok);
        return;
    }
    // The section's own name is left out of the taken ones, so that keeping it is not refused.
    m_pSectionDialog->SetTakenNames(SectionNames(found->SectionName));
    m_pSectionDialog->SetBranchName(m_Branch.BranchName);
    m_pSectionDialog->SetSectionData(*found, m_IndSteelNew, m_CoolantName);
    if (m_pSectionDialog->exec() != QDialog::Accepted)
        return;
    const CSectionData& section = m_pSectionDialog->GetSectionData();
    // With sections A and B, renaming A to B is refused, while A saved again as A passes although
    // the branch already holds that name.
    if (section.SectionName != found->SectionName && m_Branch.Sections.count(section) != 0)
    {
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(15), QMessageBox::Ok);
        return;
    }
    // The old record goes out before the new one goes in, so a section that kept its name does not
    // meet its own former record.
    m_Branch.Sections.erase(found);
    m_Branch.Sections.insert(section);
    // The row stays where it is and gets the new name as its key, so the next lookup from this row
    // finds the renamed section.
    FillSectionRow(table, row, section);
    UpdateBranchTotals();
}

QStringList CBranchDialog::SectionNames(const QString& except) const
{
    QStringList names;
    for (const CSectionData& section : m_Branch.Sections)
        if (section.SectionName != except)
            names << section.SectionName;
    return names;
}

void CBranchDialog::OnCellDoubleClickedS(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    OnBnClickedBtnSectionModify();
}

void CBranchDialog::OnBnClickedBtnSectionDelete()
{
    QTableWidget* table = m_pUi->m_pSectionsTable;
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(14),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The key is read before removeRow, since afterwards this row number belongs to the next
    // section or to none.
    const QVariant name = QuorelModuleSkeleton::RowKey(table, row);
    const auto found = name.isValid() ? m_Branch.Sections.find(CSectionData(name.toString())) : m_Branch.Sections.end();
    if (found == m_Branch.Sections.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(16), QMessageBox::Ok);
        return;
    }
    table->removeRow(row);
    m_Branch.Sections.erase(found);
    UpdateBranchTotals();
}

void CBranchDialog::WriteSectionReport(QuorelInterfaces::IReportManager* reportManager)
{
    m_pSectionDialog->WriteSectionReport(reportManager);
}

} // namespace QuorelHydraulic
