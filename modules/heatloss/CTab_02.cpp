#include "CTab_02.h"

#include "CQuorelHeatLoss.h"
#include "CTab_03.h"
#include "CommonDatabaseSet.h"
#include "HL_Report.h"
#include "IReportManager.h"
#include "QConstructionTree.h"
#include "ui_HL_CTab02.h"

#include <QApplication>
#include <QMessageBox>

namespace QuorelHeatLoss
{

CTab_02::CTab_02(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::HL_CTab02), m_pModule(module), m_pMessage(messages)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::finished, this, &CTab_02::OnActivated);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReportExcel);
    connect(m_pUi->m_pTreeFloorsWidget, &QConstructionTree::treeChanged, this, &CTab_02::OnSaveTreeF);
    connect(m_pUi->m_pTreeOverlapesWidget, &QConstructionTree::treeChanged, this, &CTab_02::OnSaveTreeO);
    connect(m_pUi->m_pTreeWallsWidget, &QConstructionTree::treeChanged, this, &CTab_02::OnSaveTreeW);
    InitTrees();
}

CTab_02::~CTab_02() = default;

QConstructionTree* CTab_02::GetWallTree() const
{
    return m_pUi->m_pTreeWallsWidget;
}

QConstructionTree* CTab_02::GetFloorTree() const
{
    return m_pUi->m_pTreeFloorsWidget;
}

QConstructionTree* CTab_02::GetCeilingTree() const
{
    return m_pUi->m_pTreeOverlapesWidget;
}

void CTab_02::InitTrees()
{
    if (!m_pModule)
        return;
    static const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase> noMaterials;
    CCommonDatabaseSet* databases = m_pModule->GetDatabases();
    const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& materials =
        databases ? databases->GetMaterialDatabase() : noMaterials;
    m_pUi->m_pTreeWallsWidget->Initialize(m_pMessage, materials, m_pModule->m_ceilingKinds,
                                          m_pModule->m_wallConstructions,
                                          QApplication::tr("Наличие вентилируемой воздушной прослойки: "), 0);
    m_pUi->m_pTreeFloorsWidget->Initialize(m_pMessage, materials, m_pModule->m_ceilingKinds,
                                           m_pModule->m_floorConstructions, QApplication::tr("Наличие лаг: "), 1);
    m_pUi->m_pTreeOverlapesWidget->Initialize(m_pMessage, materials, m_pModule->m_ceilingKinds,
                                              m_pModule->m_ceilingConstructions,
                                              QApplication::tr("Выберите тип перекрытия: "), 2);
    m_pUi->m_pTreeWallsWidget->FillConstructionTree();
    m_pUi->m_pTreeFloorsWidget->FillConstructionTree();
    m_pUi->m_pTreeOverlapesWidget->FillConstructionTree();
}

void CTab_02::ClearTrees()
{
    m_pUi->m_pTreeWallsWidget->ClearConstructions();
    m_pUi->m_pTreeFloorsWidget->ClearConstructions();
    m_pUi->m_pTreeOverlapesWidget->ClearConstructions();
}

void CTab_02::Refresh()
{
    InitTrees();
}

void CTab_02::OnActivated(int nCode)
{
    if (nCode == 1)
        InitTrees();
}

void CTab_02::SaveTree(QConstructionTree* tree, TConstructionSet& set)
{
    // A cancelled layer picker also says so: nothing to take then.
    if (!tree->TakeChange())
        return;
    if (&tree->GetConstructions() != &set)
        set = tree->GetConstructions();
    // Rooms whose walls, floors or ceilings are of these constructions take
    // the change at once.
    if (CTab_03* step3 = m_pModule->GetTab3())
        step3->RecalculateGroups();
    m_pModule->DataChanged();
}

void CTab_02::OnSaveTreeW()
{
    SaveTree(m_pUi->m_pTreeWallsWidget, m_pModule->m_wallConstructions);
}

void CTab_02::OnSaveTreeF()
{
    SaveTree(m_pUi->m_pTreeFloorsWidget, m_pModule->m_floorConstructions);
}

void CTab_02::OnSaveTreeO()
{
    SaveTree(m_pUi->m_pTreeOverlapesWidget, m_pModule->m_ceilingConstructions);
}

int CTab_02::GetReportPageCount(QuorelInterfaces::IReportManager* reportManager)
{
    if (reportManager)
        reportManager->Reset();
    return Step2ReportPageCount(m_pUi->m_pTreeWallsWidget->GetConstructions(),
                                m_pUi->m_pTreeFloorsWidget->GetConstructions(),
                                m_pUi->m_pTreeOverlapesWidget->GetConstructions());
}

void CTab_02::WriteReport(QuorelInterfaces::IReportManager* reportManager)
{
    WriteStep2Report(reportManager, m_pUi->m_pTreeWallsWidget->GetConstructions(),
                     m_pUi->m_pTreeFloorsWidget->GetConstructions(),
                     m_pUi->m_pTreeOverlapesWidget->GetConstructions());
}

void CTab_02::MakeReport(QuorelInterfaces::ReportOutput kind)
{
    QuorelInterfaces::IReportManager* manager = m_pModule ? m_pModule->GetReportManager() : nullptr;
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance));
        return;
    }
    const int pages = GetReportPageCount(manager);
    manager->GenerateReport(m_pModule->GetReportData(), kind, m_pModule->GetProjectData(), 2, pages, false);
    if (kind == QuorelInterfaces::ReportWorkbook)
        WriteReport(manager);
}

void CTab_02::OnBnClickedBtnReportPDF()
{
    MakeReport(QuorelInterfaces::ReportPdf);
}

void CTab_02::OnBnClickedBtnReportExcel()
{
    MakeReport(QuorelInterfaces::ReportWorkbook);
}

void CTab_02::OnBnClickedBtnReport()
{
    MakeReport(QuorelInterfaces::ReportPreview);
}

} // namespace QuorelHeatLoss
