#pragma once

#include "FieldValue.h"
#include "IReportManager.h"
#include "WS_DataTypes.h"

#include <QDialog>
#include <QScopedPointer>

#include <atomic>

namespace Ui
{
class WS_CTab02;
}

namespace QuorelWarmSquare
{

class CMessage;
class CQuorelWarmSquare;
class CRecalculationRunner;
struct CRecalculationStep;

// Step-2 page of the snow-melting module: the heat balance of the area, the
// results of snowfall and snow transfer side by side, the accepted coolant
// temperature and its recalculation, and the heat report.
class CTab_02 : public QDialog
{
    Q_OBJECT

public:
    explicit CTab_02(CQuorelWarmSquare* module, QWidget* parent = nullptr);
    ~CTab_02() override;

    // Writes the record's results into the fields; the accepted-temperature
    // field shows Temp_prin without changing the recalculation target.
    void ShowResults();
    // After a project was opened or reset: the fields and the recalculation
    // target both take the record's Temp_prin.
    void LoadPage();

    // The recalculation target, °C.
    double GetTempPrin() const { return m_dTempPrin; }
    CRecalculationRunner* GetRecalculationRunner() const { return m_pRunner; }

public slots:
    // Code 1: the page is shown and refreshes from the record.
    void OnActivated(int nCode);
    void OnBnClickedReCalculateBtn();
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnBnClickedCalculateBtn();
    void OnBnClickedStopReCalculateBtn();
    // The accepted temperature typed and taken: the target and the
    // coolant's properties at it; the loops are asked about once.
    void OnTargetCommitted(double value);

private:
    // What the loops of step 3 are calculated with: the accepted coolant
    // temperature, the flux per metre of pipe and the coolant's properties.
    struct CLoopInputs
    {
        double meanTemperature;
        double fluxPerMetre;
        int coolantT;
        double coolantC;
        double coolantRO;
        double coolantVZK;
        bool operator==(const CLoopInputs& other) const;
    };
    CLoopInputs LoopInputs() const;

    void ShowValues(const CSnowMeltResult& results, double levelFall, double levelMove);
    void ShowStep(const CRecalculationStep& step);
    void AskDeleteLoops();
    void StartHeatReport(QuorelInterfaces::ReportOutput kind);
    void ShowMessage(int number);
    CSquareData& Data() const;

    QScopedPointer<Ui::WS_CTab02> m_pUi;
    CQuorelWarmSquare* m_pModule = nullptr;
    CMessage* m_pMessage = nullptr;
    double m_dTempPrin = 0.0;
    // The accepted temperature's field is a view of it.
    QuorelModuleSkeleton::CFieldValues m_values;
    std::atomic<bool> m_bStopRequested{false};
    CRecalculationRunner* m_pRunner = nullptr;
};

} // namespace QuorelWarmSquare
