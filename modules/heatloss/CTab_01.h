#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "IReportManager.h"
#include "XmlValue.h"

#include <QDialog>
#include <QPointer>
#include <QScopedPointer>
#include <QSharedPointer>

#include <vector>

class QComboBox;
class QLineEdit;

namespace Ui
{
class HL_CTab01;
}
namespace QuorelInterfaces
{
class IReportManager;
struct ProjectData;
}

namespace QuorelClimateDatabase
{
class CClimateSettlement;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;

// Step 1: the design climate and the indoor regimes with their required
// resistances.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_01() override;

    // A new project: empty step-1 data.
    void ResetPage();
    // Shows the data after a project was loaded (the modes table and the
    // values as read).
    void Refresh();
    // Writes the step-1 report section (with the climate as shown).
    void WriteReport(QuorelInterfaces::IReportManager* reportManager);
    // The climate the page shows: the project's own values where it holds
    // them for its settlement, the active climate edition's values of the
    // settlement where it lacks them (or holds them for another place).
    // Showing fills nothing into the data; the user's first edit of step 1
    // takes the shown climate into it.
    CTab1Data ShownClimate() const;
    // The climate values the project keeps for its place where the active
    // climate edition gives other ones: each as its field's caption, a colon
    // and the edition's value. The page's notice says them and the report
    // says its values are the project's.
    QStringList ClimateDifferences() const;
    // A mode's degree-days as the page shows them: not a number (an empty
    // field, an empty report cell) where the climate they were worked out
    // from lacks the heating season.
    double ShownDegreeDays(const CModeData& mode) const;
    // Dew point, degree-days and norms of one table row for the building type.
    void CalculateModeRow(int row, const QString& buildingTypeName);
    // The typed columns of the modes table and their ranges.
    enum ModeColumn
    {
        ColumnTemperature = 2,
        ColumnHumidity = 3,
    };
    static QuorelAuxiliary::CValueRange ColumnRange(int column);
    // A mode's building type chosen in its row's selector: the mode
    // calculated for it; the stored type the project lacks chosen back
    // gives the mode its stored norms back.
    void OnModeTypeChosen(int row, const QString& name, const CModeData& stored, bool storedListed);

    CTab1Data m_Tab1Data;

public slots:
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnBnClickedBtnModeAdd();
    void OnBnClickedBtnModeDelete();
    void OnActivated(int nCode);
    void OnCellClicked(int nRow, int nCol);

private:
    // The climate of the project's settlement when the settlement changed,
    // then the page refilled (when the page is opened).
    void FillClimateAndModes();
    void UpdateData(bool save);
    // The project's settlement in the active climate edition (none when the
    // edition lacks it), its three step-1 values (missing where it lacks
    // them) and whether the data's climate is held for that place.
    const QuorelClimateDatabase::CClimateSettlement* ProjectSettlement() const;
    void DatabaseClimate(double values[3]) const;
    bool HoldsOwnClimate() const;
    void ShowClimateNotice();
    // A row of the modes table (FitModesTable sizes the table after the last).
    // A new mode's row (`fresh`) selects the first type for a mode without one.
    void AddModeRow(int row, const CModeData& mode, bool fresh = false);
    void FitModesTable();
    // Empties the modes table with the values its cells showed.
    void ClearModeRows();
    void OnModeRowChanged(int row);
    // A climate value committed: the project's, with the rest of the
    // climate shown; every mode's degree-days and norms follow it.
    void OnClimateCommitted(double CTab1Data::*field, double value);
    // A mode's temperature or humidity committed in its cell.
    void OnModeValueCommitted(unsigned modeId, double CModeData::*member, double value);
    void RecalculateModes();
    // The rooms of the modes just changed take them, and step 3 follows.
    void BuildingFollowsModes();

    void MakeReport(QuorelInterfaces::ReportOutput kind);
    int RowOfCombo(const QComboBox* combo) const;
    // The shown climate becomes the data's (the user changed step 1).
    void TakeShownClimate();
    // The user changed step 1 (the module marks the project changed).
    void DataChanged();

    QScopedPointer<Ui::HL_CTab01> m_pUi;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    bool m_bBusy = false;
    // The climate fields' values.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The values the modes table's cells show, two a row.
    std::vector<QPointer<QuorelModuleSkeleton::CFieldValue>> m_rowValues;
    // The project's place the climate edition lacks, already told about.
    QString m_reportedMissingPlace;
};

// The page's results (a dew point, degree-days) as results are shown: at
// most three decimals, small values with four significant digits, no tail
// of zeros; empty for a value the data does not hold.
QString PageNumber(double value);

} // namespace QuorelHeatLoss
