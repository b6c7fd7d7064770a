#pragma once

#include "HL_DataTypes.h"
#include "HL_Message.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>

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
    // Writes the step-1 report section.
    void WriteReport(QuorelInterfaces::IReportManager* reportManager);
    // Dew point, degree-days and norms of one table row for the building type.
    void CalculateModeRow(int row, const QString& buildingTypeName);
    // Fills a combo box with the project's building-type names (each once,
    // ascending Id, "По нормам: : " first) and selects `name`.
    static void FillBuildingTypeCombo(QComboBox* combo, const QuorelInterfaces::ProjectData* project,
                                      const QString& name);

    CTab1Data m_Tab1Data;

public slots:
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnBnClickedBtnModeAdd();
    void OnBnClickedBtnModeDelete();
    void OnActivated(int nCode);
    void OnCellClicked(int nRow, int nCol);
    void OnCellChanged(int nRow, int nCol);

private:
    // The climate of the project's settlement when the settlement changed,
    // then the page refilled (when the page is opened).
    void FillClimateAndModes();
    void UpdateData(bool save);
    void AddModeRow(int row, const CModeData& mode);
    void OnModeRowChanged(int row);
    void OnClimateEditFinished(QLineEdit* edit, double CTab1Data::*field);
    void ShowNotNumber(const QString& text);
    void MakeReport(int kind);
    int RowOfCombo(const QComboBox* combo) const;
    double ClimateValue(const QLineEdit* edit, double stored) const;

    QScopedPointer<Ui::HL_CTab01> m_pUi;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    bool m_bBusy = false;
    // The project's place the climate edition lacks, already told about.
    QString m_reportedMissingPlace;
};

// The page's number texts: 2 decimals, empty for a value the data does not
// hold (a missing climate value).
QString PageNumber(double value);

} // namespace QuorelHeatLoss
