/*
 * Edits the list of pipe runs of one device and shows their summed heat flux. SetData copies the
 * device in and fills the table, whose row i stands for run i of m_device.heatFlux.runs. Adding
 * and modifying pass a run through the one CHeatFluxDialog and take it back only when that dialog
 * was accepted. Every change to the runs ends in UpdateSum, which recomputes them all and
 * refreshes the rows and the sum.
 */
#include "CPatternDialog.h"

#include "CHeatFluxDialog.h"
#include "HD_Calculation.h"
#include "HD_DialogSupport.h"
#include "UserNumber.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "WidgetWidth.h"
#include "ui_DH_PatternDialog.h"

#include <QMessageBox>

namespace QuorelHeatingDevices
{

CPatternDialog::CPatternDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                               QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_DH_PatternDialog), m_pModule(module), m_pMessages(messages), m_device(-1)
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetReadOnlyLook(m_pUi->widgetSumHeatFlux, 213);
    // Wide enough for the largest heat load of a device.
    m_pUi->widgetSumHeatFlux->setMinimumWidth(
        QuorelAuxiliary::LineEditWidthFor(m_pUi->widgetSumHeatFlux, Fixed(Ranges::HeatLoad.maximum)));
    QTableWidget* table = m_pUi->m_pBranchesTable;
    table->setColumnCount(1);
    table->setHorizontalHeaderLabels({tr("Тепловой поток, Вт")});
    // The cells can't be typed in: a number typed here would not reach the run behind the row.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CPatternDialog::slotOkClicked);
    SetAcceptButton(m_pUi->okButton);
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pAddSectionBtn, &QPushButton::clicked, this, &CPatternDialog::slotClickedBtnSectionAdd);
    connect(m_pUi->m_pDelSectionBtn, &QPushButton::clicked, this, &CPatternDialog::slotClickedBtnSectionDel);
    connect(m_pUi->m_pModSectionBtn, &QPushButton::clicked, this, &CPatternDialog::slotClickedBtnSectionMod);
    // The signal's row and column are dropped; the slot goes by the table's current row, as it
    // does for the button.
    connect(table, &QTableWidget::cellDoubleClicked, this, &CPatternDialog::slotClickedBtnSectionMod);
}

CPatternDialog::~CPatternDialog() = default;

// Created at first use and owned by this dialog as its Qt parent. The same instance serves adding
// and modifying, so SetData has to come before each exec, or the previous run would still be in
// it.
CHeatFluxDialog* CPatternDialog::HeatFluxDialog()
{
    if (!m_pHeatFluxDialog)
        m_pHeatFluxDialog = new CHeatFluxDialog(m_pModule, m_pMessages, this);
    return m_pHeatFluxDialog;
}

void CPatternDialog::UpdateTableRow(int row, const CHeatFluxData& run)
{
    SetRowItem(m_pUi->m_pBranchesTable, row, 0, ResultNumber(run.heatFlux));
}

// Appends at the end: with 3 rows present the new one gets index 3, the index its run has in the
// vector.
void CPatternDialog::AddTableRow(const CHeatFluxData& run)
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    const int row = table->rowCount();
    table->insertRow(row);
    UpdateTableRow(row, run);
    table->resizeRowsToContents();
}

void CPatternDialog::RebuildTable()
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    // The earlier blocking state is kept and put back, so a caller that had already blocked the
    // signals isn't unblocked here.
    const bool blocked = table->blockSignals(true);
    table->setRowCount(0);
    for (const CHeatFluxData& run : m_device.heatFlux.runs)
        AddTableRow(run);
    table->blockSignals(blocked);
}

// The runs are recomputed with the device's temperatures and shown as
// recomputed, so rows and sum agree.
void CPatternDialog::UpdateSum()
{
    // Comes first, as the rows and the sum below read its results. The table must already hold a
    // row for each run.
    calcDevicePipeHeat(m_device);
    for (std::size_t i = 0; i < m_device.heatFlux.runs.size(); ++i)
        UpdateTableRow(int(i), m_device.heatFlux.runs[i]);
    m_pUi->widgetSumHeatFlux->setText(ResultNumber(m_device.heatFlux.heatFluxSum));
}

void CPatternDialog::SetData(const CDeviceData& device, const CHeatFluxData& pattern)
{
    m_device = device;
    m_pattern = pattern;
    RebuildTable();
    UpdateSum();
}

// Covers the heat flux record only; a difference elsewhere in m_device doesn't show in this text.
QString CPatternDialog::EditedState() const
{
    return RecordText(m_device.heatFlux);
}

// A new run starts as a copy of the last one: after runs A and B it starts as B. With no runs left
// it starts from the pattern given to SetData.
CHeatFluxData CPatternDialog::MakeNewPipe() const
{
    return m_device.heatFlux.runs.empty() ? m_pattern : m_device.heatFlux.runs.back();
}

void CPatternDialog::slotClickedBtnSectionAdd()
{
    const CDeviceCommonData& d = m_device.common;
    HeatFluxDialog()->SetData(d.t1_prib, d.t_pom, d.kPipe, MakeNewPipe());
    if (HeatFluxDialog()->exec() != QDialog::Accepted)
        return;
    const CHeatFluxData run = HeatFluxDialog()->GetData();
    AddTableRow(run);
    m_device.heatFlux.runs.push_back(run);
    UpdateSum();
}

void CPatternDialog::slotClickedBtnSectionMod()
{
    const int row = m_pUi->m_pBranchesTable->currentRow();
    // currentRow is -1 when no row is current. The size is cast to int to keep the comparison
    // signed.
    if (row < 0 || row >= int(m_device.heatFlux.runs.size()))
        return;
    const CDeviceCommonData& d = m_device.common;
    HeatFluxDialog()->SetData(d.t1_prib, d.t_pom, d.kPipe, m_device.heatFlux.runs[row]);
    if (HeatFluxDialog()->exec() != QDialog::Accepted)
        return;
    UpdateTableRow(row, HeatFluxDialog()->GetData());
    m_device.heatFlux.runs[row] = HeatFluxDialog()->GetData();
    UpdateSum();
}

void CPatternDialog::slotClickedBtnSectionDel()
{
    const int row = m_pUi->m_pBranchesTable->currentRow();
    if (row < 0 || row >= int(m_device.heatFlux.runs.size()))
        return;
    if (QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(10),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Later runs move up by one: with run 1 of 0, 1, 2 erased, the old run 2 becomes run 1. The
    // table is rebuilt to keep rows and indices matched.
    m_device.heatFlux.runs.erase(m_device.heatFlux.runs.begin() + row);
    RebuildTable();
    UpdateSum();
}

// Nothing is left to collect here, as each accepted change is already in m_device.
void CPatternDialog::slotOkClicked()
{
    accept();
}

} // namespace QuorelHeatingDevices
