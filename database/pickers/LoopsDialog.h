#pragma once

#include "CoolantDatabase.h"
#include "LoopCalculation.h"
#include "LoopData.h"
#include "QuorelExport.h"
#include "RecordDialog.h"

#include <functional>
#include <memory>
#include <set>

namespace Ui
{
class CLoopsDialog;
}

namespace QuorelCoolantDatabase
{

// The heating-loop dialog "Петли и коллекторы": one loop of a surface-heating
// module with its lengths, fittings, collector and zone distribution; its
// gross length, heat load, flow, velocity and pressure loss are recomputed on
// every change. The coolant database owns one and the modules reuse it
// through CCoolantDatabase::ShowLoopsDialog and GetLoopResult.
//
// The loop record is what the dialog edits: a field shows its value and a
// finished edit of the field changes it, and the loop calculation runs on the
// record. Showing a value never rounds it: a stored 12.3456 m shows as
// 12.3456 and a loop opened and accepted unchanged keeps every length and its
// collector diameter as stored. The
// number fields hold what is typed or refuse it aloud (the suite's typed
// number boxes); the results are shown with the digits they have. A loop
// with anything changed (a value typed, a box ticked, a zone chosen) asks
// before Cancel, Escape or the window's close button throw it away;
// "Принять" is its one default button.
class QUOREL_DATABASE_EXPORT CLoopsDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    explicit CLoopsDialog(QWidget* parent = nullptr);
    ~CLoopsDialog() override;

    // Set-up before a run: copies every input, calculates the loop as
    // CLoopCalculation::Recalculate does (its zones by its zone choice,
    // unless the module hides the choice, and its collector's diameter),
    // checks the loop's zone choice and fills the fields.
    void setLoopInputs(const std::set<CCollectorData>& collectors, const double& tempDiff,
                       const CCoolantRow& coolantRow, const CLoopData& loop, const double& heatFluxMain,
                       const double& pipeDiamInside, const double& pipeUndulation,
                       const double& pipeLengthCommon, const double& heatFluxEdge, const double& squareEdge,
                       const double& pipeStepEdge, const double& squareMain);

    // The title of the dialog's warnings (a refused number, a collector of
    // no diameter): the module's that opens it; empty, the dialog's own.
    void SetMessageTitle(const QString& title);

    // Blocks or unblocks the change signals of the input and result fields.
    void BlockInputSignals(bool block);

    // A check of the caller that "OK" runs last on the loop as it would be
    // accepted: false refuses it (the check has said why, over the dialog
    // it is given) and the dialog stays open with everything typed. An
    // empty check accepts every loop.
    using TAcceptCheck = std::function<bool(const CLoopData& loop, QWidget* dialog)>;
    void SetAcceptCheck(TAcceptCheck check) { m_acceptCheck = std::move(check); }

    // The loop as the last set-up, calculation or acceptance left it.
    const CLoopData& GetLoop() const { return m_loop; }

protected:
    // The loop as it stands: its zone choice and leading sections as chosen.
    QString EditedState() const override;

public slots:
    void slotClickedRadio1();
    void slotClickedRadio2();
    void slotClickedRadio3();
    void slotClickedRadio4();
    void slotClickedRadio5();
    void slotChangeEbLoopLength(double value);
    void slotChangeEbCollectorId(int number);
    void slotCalculateClicked();
    void slotClickedOk();

private:
    void ShowInputs();
    QString MessageTitle() const;
    void ShowResults();
    void ShowZoneLengths();
    void SplitZones(int choice, double length);
    CLoopCalculationInputs CalculationInputs() const;
    CLoopZoneInputs ZoneInputs() const;
    void EnableZoneButtons(bool zoneButtons);
    void RestoreZoneChoice();
    // The value of a loop field (LoopFields) its box is a view of.
    QuorelModuleSkeleton::CFieldValue* Value(const char* key) { return (*m_values)[key]; }

    std::set<CCollectorData> m_collectors;
    CCoolantRow m_coolantRow;
    CLoopData m_loop;
    double m_tempDiff = 0.0;
    double m_heatFluxMain = 0.0;      // W/m
    double m_heatFluxEdge = 0.0;      // W/m
    double m_pipeDiamInside = 0.0;    // mm
    double m_pipeUndulation = 0.0;    // mm
    double m_pipeLengthCommon = 0.0;  // m
    double m_squareEdge = 0.0;        // m2
    double m_squareMain = 0.0;        // m2
    double m_pipeStepEdge = 0.0;      // cm
    Ui::CLoopsDialog* m_pForm = nullptr;
    TAcceptCheck m_acceptCheck;
    QString m_messageTitle;
    // The typed fields of the loop: every box is a view of one of them.
    std::unique_ptr<QuorelModuleSkeleton::CFieldValues> m_values;
};

} // namespace QuorelCoolantDatabase
