#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HL_Building.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "IReportManager.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>

class QLabel;
class QLineEdit;

namespace Ui
{
class HL_CTab03;
}
namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHeatLoss
{

class CGroupDialog;
class CQuorelHeatLoss;

// Step 3: the building, its groups of rooms and the building total.
class CTab_03 : public QDialog
{
    Q_OBJECT

public:
    CTab_03(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_03() override;

    // A new project: empty step-3 data, table and edits.
    void ResetPage();
    // Shows the data after a project was loaded, as read.
    void Refresh();
    // Writes the step-3 report section.
    void WriteReport(QuorelInterfaces::IReportManager* reportManager);
    // Resets the report manager, groups the groups by storey and counts the
    // report's pages.
    int GetReportPageCount(QuorelInterfaces::IReportManager* reportManager);

    // Limits the wind velocity and sets the velocity-pressure coefficient.
    void UpdateVelocityPressure();
    // The design outdoor temperature and the wind velocity the page shows:
    // the project's own where it holds them, else step 1's design
    // temperature and the wind of the project's settlement in the active
    // climate edition (missing when there is none). Showing fills nothing
    // into the data; the user's first change of step 3 takes them in.
    double ShownStreetTemperature() const;
    double ShownWindVelocity() const;
    // The shown outdoor values become the data's where it lacks them, with
    // the outdoor air and the velocity-pressure coefficient.
    void TakeShownOutdoorValues();
    // Recalculates every group of the table and shows the building total.
    void RecalculateGroups();
    // Names, in one information box, the heights that keep openings without
    // an infiltration result: the building height not given, the openings
    // whose top lies above the building and, with openingTops, the openings
    // whose top height is not given. Nothing is shown when none is missing.
    void SayInfiltrationHeights(bool openingTops);
    // The page's group dialog, built when first used.
    CGroupDialog* GroupDialog();
    // Sets the building total from the groups (each rounded as shown).
    void UpdateTotalHeatLoss();

    CTab3Data m_Tab3Data;
    TFloorGroups m_FloorGroups;

public slots:
    void slotClickedBtnReportPDF();
    void slotClickedBtnReportExcel();
    void slotClickedBtnReport();
    void OnActivated(int nCode);
    void slotClickedBtnGroupAdd();
    void slotClickedBtnGroupModify();
    void slotClickedBtnGroupDelete();
    void slotClickedCheckInfiltration(bool checked);
    void slotClickedCheckPanelBuilding(bool checked);
    void slotDoubleClickedTable(int nRow, int nColumn);

private:
    // The page refilled when it is opened: the outdoor values as shown, the
    // groups with the results they hold (nothing recalculated, nothing
    // written into the data).
    void FillClimateAndGroups();
    // The page shows the data as it is: edits, switches, groups, total.
    void ShowData();
    void FillGroupsTable();
    void SetRowTexts(int row, const CGroupData& group);
    void ShowWindRow();
    // Says the openings whose own type the opening catalogue gives other
    // values than they hold (the project keeps their own).
    void ShowOpeningNotice();
    // A value committed in a field of the building: the building's outdoor
    // values as shown become the project's, the value is taken, and every
    // group and the total are worked out with it.
    void OnStreetTemperatureCommitted(double value);
    void OnBuildingValueCommitted(double CTab3Data::*field, double value);
    void MakeReport(QuorelInterfaces::ReportOutput kind);
    bool IsInfiltrationChecked() const;
    // The user changed step 3 (the module marks the project changed).
    void DataChanged();

    QScopedPointer<Ui::HL_CTab03> m_pUi;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CGroupDialog* m_pGroupDialog = nullptr; // child of the page
    // The building's fields: views of the outdoor temperature, the height
    // and the wind velocity the page shows.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The building's switches, views of which are the two ticks.
    QuorelModuleSkeleton::CFlagValue* m_pInfiltration = nullptr;
    QuorelModuleSkeleton::CFlagValue* m_pPanelBuilding = nullptr;
    QLabel* m_pOpeningNotice = nullptr;
    // The building height the page last showed or said the heights for: a
    // height typed and left unchanged is not said again.
    double m_heightsSaidFor = 0.0;
};

} // namespace QuorelHeatLoss
