#pragma once

#include "HL_Calculation.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "IReportManager.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>

class QConstructionTree;

namespace Ui
{
class HL_CTab02;
}
namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;

// Step 2: the layered constructions of walls, ground floors and ceilings in
// three construction trees; every change of a tree goes back to the module's
// set of its kind, and the rooms are recalculated with it.
class CTab_02 : public QDialog
{
    Q_OBJECT

public:
    CTab_02(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_02() override;

    // A new project: empty construction trees.
    void ClearTrees();
    // Shows the module's constructions after a project was loaded.
    void Refresh();
    // Writes the step-2 report section.
    void WriteReport(QuorelInterfaces::IReportManager* reportManager);
    // Resets the report manager and counts the report's pages.
    int GetReportPageCount(QuorelInterfaces::IReportManager* reportManager);

    QConstructionTree* GetWallTree() const;
    QConstructionTree* GetFloorTree() const;
    QConstructionTree* GetCeilingTree() const;

public slots:
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnActivated(int nCode);
    void OnSaveTreeO();
    void OnSaveTreeF();
    void OnSaveTreeW();
    // The database's conductivities taken into the layers that differ,
    // the constructions and the rooms recalculated with them.
    void OnTakeMaterials();

private:
    void InitTrees();
    // Takes a tree's changed constructions into the module's set.
    void SaveTree(QConstructionTree* tree, TConstructionSet& set);
    void MakeReport(QuorelInterfaces::ReportOutput kind);
    // The layers whose material the database now gives another
    // conductivity, said beside the trees.
    void ShowMaterialNotice();
    TLayerLambdaLookup MaterialLookup() const;

    QScopedPointer<Ui::HL_CTab02> m_pUi;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
};

} // namespace QuorelHeatLoss
