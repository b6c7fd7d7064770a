/*
 * Runs the step 2 page, where three trees edit the wall, floor and ceiling constructions held by
 * the module. InitTrees hands the module's sets to the trees; an edit comes back through
 * treeChanged to SaveTree, which stores the set, lets step 3 recalculate and marks the project
 * changed. A notice compares the layers of those sets with the material database, and its button
 * writes the database's conductivities into them. Reports read the constructions from the trees,
 * so the trees have to be filled before one is made.
 */
#include "CTab_02.h"

#include "CQuorelHeatLoss.h"
#include "CTab_03.h"
#include "CommonDatabaseSet.h"
#include "FieldValue.h"
#include "HL_Report.h"
#include "IReportManager.h"
#include "LayerDialog.h"
#include "QConstructionTree.h"
#include "ShortValue.h"
#include "ui_HL_CTab02.h"

#include <QApplication>
#include <QMessageBox>

namespace QuorelHeatLoss
{

namespace
{
// A construction's or material's name as the notice quotes it: whole (the
// notice wraps), a damaged one of thousands of characters cut as messages
// cut it.
QString NoticeName(const QString& name)
{
    // The limit is inclusive: a name of 300 characters is quoted whole, one of 301 goes through
    // ShortValue.
    return name.size() <= 300 ? name : QuorelDatabase::ShortValue(name);
}
} // namespace

CTab_02::CTab_02(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::HL_CTab02), m_pModule(module), m_pMessage(messages)
{
    // The widgets exist only after setupUi, so it precedes the connections and InitTrees, which
    // dereference them.
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::finished, this, &CTab_02::OnActivated);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReportExcel);
    connect(m_pUi->m_pTreeFloorsWidget, &QConstructionTree::treeChanged, this, &CTab_02::OnSaveTreeF);
    connect(m_pUi->m_pTreeOverlapesWidget, &QConstructionTree::treeChanged, this, &CTab_02::OnSaveTreeO);
    connect(m_pUi->m_pTreeWallsWidget, &QConstructionTree::treeChanged, this, &CTab_02::OnSaveTreeW);
    connect(m_pUi->m_pTakeMaterialsBtn, &QPushButton::clicked, this, &CTab_02::OnTakeMaterials);
    InitTrees();
}

// The lookup captures a plain pointer, which doesn't keep the database alive, so it is made afresh
// for each use and must not be stored. Without a module or databases the pointer is null and is
// passed on as such.
TLayerLambdaLookup CTab_02::MaterialLookup() const
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelMaterialDatabase::CMaterialDatabase* materials =
        databases ? databases->GetMaterialDatabase().data() : nullptr;
    return [materials](const QString& layerMaterial) {
        return QuorelMaterialDatabase::DatabaseLayerLambda(materials, layerMaterial);
    };
}

// Works from the module's sets, not from the trees, so a changed set must be stored in the module
// before this is called.
void CTab_02::ShowMaterialNotice()
{
    // The layers keep the conductivity their constructions were calculated
    // with; where the material database now gives another, the page says
    // so, and the button takes the database's values.
    QStringList lines;
    // Counts every difference over the three sets together, while only the first ten become lines.
    // With 13 differences the list has 10 lines and the closing message gets 13 - 10 = 3. Walls
    // come first, so they can use up the whole limit.
    std::size_t count = 0;
    const std::size_t listed = 10;
    if (m_pModule)
        for (const TConstructionSet* set :
             {&m_pModule->m_wallConstructions, &m_pModule->m_floorConstructions, &m_pModule->m_ceilingConstructions})
            for (const CLayerLambdaDifference& difference : LayerLambdaDifferences(*set, MaterialLookup()))
            {
                // The old value is compared, so counts 0 to 9 add a line; the increment still
                // happens past the limit, which the remainder below relies on.
                if (count++ < listed)
                    lines << tr("%1, слой «%2»: λ %3 (в проекте %4)")
                                 .arg(NoticeName(difference.Construction), NoticeName(difference.Material),
                                      QuorelModuleSkeleton::GivenText(difference.Database),
                                      QuorelModuleSkeleton::GivenText(difference.Held));
            }
    if (count > listed)
        lines << m_pMessage->GetText(kMessageMoreRenamed).arg(count - listed);
    // Layers whose material the database no longer holds keep their values
    // too: said below, as the layer picker marks them.
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelMaterialDatabase::CMaterialDatabase* materials =
        databases ? databases->GetMaterialDatabase().data() : nullptr;
    QStringList missing;
    std::size_t missingCount = 0;
    // With no database at all the check is skipped, so an absent database doesn't make layers
    // count as missing. In the condition below, the counter stands after the test, so it grows
    // only for layers that really lack their material.
    if (m_pModule && materials)
        for (const TConstructionSet* set :
             {&m_pModule->m_wallConstructions, &m_pModule->m_floorConstructions, &m_pModule->m_ceilingConstructions})
            for (const CConstructionData& construction : *set)
                for (const QuorelMaterialDatabase::CLayerData& layer : construction.Layers)
                    if (QuorelMaterialDatabase::LayerMaterialMissing(materials, layer.LayerMaterial)
                        && missingCount++ < listed)
                        missing << tr("%1, слой «%2»: λ %3")
                                       .arg(NoticeName(construction.ConstructionName), NoticeName(layer.LayerMaterial),
                                            QuorelModuleSkeleton::GivenText(layer.Lambda));
    if (missingCount > listed)
        missing << m_pMessage->GetText(kMessageMoreRenamed).arg(missingCount - listed);
    QStringList notices;
    if (!lines.isEmpty())
        notices << m_pMessage->GetText(kMessageMaterialsDiffer).arg(lines.join(QLatin1Char('\n')));
    if (!missing.isEmpty())
        notices << m_pMessage->GetText(kMessageMaterialsMissing).arg(missing.join(QLatin1Char('\n')));
    // With nothing to say the old text stays in the label, which is then hidden.
    if (!notices.isEmpty())
        m_pUi->m_pMaterialNotice->setText(notices.join(QLatin1Char('\n')));
    m_pUi->m_pMaterialNotice->setVisible(!notices.isEmpty());
    // Depends on the differences alone: for a missing material the database has no value to take,
    // so such a notice appears without the button.
    m_pUi->m_pTakeMaterialsBtn->setVisible(!lines.isEmpty());
}

void CTab_02::OnTakeMaterials()
{
    if (!m_pModule)
        return;
    const TLayerLambdaLookup lookup = MaterialLookup();
    bool changed = false;
    // The call stands left of the || so that it runs for every set. The other way round, a change
    // in the walls would short-circuit it and leave floors and ceilings untaken.
    for (TConstructionSet* set :
         {&m_pModule->m_wallConstructions, &m_pModule->m_floorConstructions, &m_pModule->m_ceilingConstructions})
        changed = TakeDatabaseLambdas(*set, lookup) || changed;
    // Runs even when nothing changed, so the trees and the notice are brought up to date before
    // the early return; only a real change goes on to step 3 and marks the project.
    InitTrees();
    if (!changed)
        return;
    // The rooms built of these constructions follow at once.
    if (CTab_03* step3 = m_pModule->GetTab3())
        step3->RecalculateGroups();
    m_pModule->DataChanged();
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
    // Used when there are no databases: the trees are then still initialised, with a null material
    // database.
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
    // Filling takes no arguments and builds on what Initialize passed in, so it comes after.
    m_pUi->m_pTreeWallsWidget->FillConstructionTree();
    m_pUi->m_pTreeFloorsWidget->FillConstructionTree();
    m_pUi->m_pTreeOverlapesWidget->FillConstructionTree();
    ShowMaterialNotice();
}

void CTab_02::ClearTrees()
{
    m_pUi->m_pTreeWallsWidget->ClearConstructions();
    m_pUi->m_pTreeFloorsWidget->ClearConstructions();
    m_pUi->m_pTreeOverlapesWidget->ClearConstructions();
    ShowMaterialNotice();
}

void CTab_02::Refresh()
{
    InitTrees();
}

// Also receives the dialog's result through finished: 1, the value of QDialog::Accepted, refills
// the trees, while a rejected dialog's 0 leaves them alone.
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
    // The tree may be working on the module's own set; comparing addresses avoids copying a set
    // onto itself. Either way the module holds the new constructions before step 3 recalculates.
    if (&tree->GetConstructions() != &set)
        set = tree->GetConstructions();
    // Rooms whose walls, floors or ceilings are of these constructions take
    // the change at once.
    if (CTab_03* step3 = m_pModule->GetTab3())
        step3->RecalculateGroups();
    m_pModule->DataChanged();
    ShowMaterialNotice();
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

// The count comes from the trees alone, so a null manager is accepted and merely isn't reset.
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
    // Comes before GenerateReport because it both resets the manager and yields the page count
    // passed there.
    const int pages = GetReportPageCount(manager);
    manager->GenerateReport(m_pModule->GetReportData(), kind, m_pModule->GetProjectData(), 2, pages, false);
    // Only for a workbook is the section written from here, once GenerateReport has returned; for
    // PDF and preview this method stops at that call.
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
