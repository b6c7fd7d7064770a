#pragma once

#include "FieldValue.h"
#include "SL_LoopsPage.h"

class QLineEdit;

namespace QuorelWarmSquare
{

class CMessage;
class CQuorelWarmSquare;

// Step 3 of the snow-melting module: the loops of the open area and their
// collectors on the loops page the surface-heating modules share. The area
// is the page's only surface; its loops carry the heat flux per metre of
// pipe of the heat balance, the coolant row of the area and the design
// temperature difference and net pipe length typed on this page.
class CTab_03 : public QuorelSurfaceLoops::CLoopsPage
{
    Q_OBJECT

public:
    CTab_03(CQuorelWarmSquare* module, CMessage* message, QWidget* parent = nullptr);
    ~CTab_03() override;

    // After the record was reset: empty tables, the record's temperature
    // difference and pipe length.
    void ResetPage();
    // The hydraulic report is the module's report section 3.
    int HydraulicReportPageCount() override;
    void WriteHydraulicReport(QuorelInterfaces::IReportManager* reportManager) override;

public slots:
    // Code 1 (the page is shown): the net pipe length from the area and the
    // pitch while it is 0, the loops recalculated with the heat balance,
    // pipe and coolant in force.
    void OnActivated(int nCode);
    // The temperature difference and the net pipe length typed and taken:
    // the record holds them and the loops follow.
    void slotTempDiffChanged(double value);
    void slotCommonPipeLength(double value);

protected:
    QuorelSurfaceLoops::TSurfaces Surfaces() override;
    void StoreSurfaces(const QuorelSurfaceLoops::TSurfaces& surfaces) override;
    QStringList RoomNames() override;
    QStringList WallNames(const QString& room) override;
    CCommonDatabaseSet* Databases() const override;
    QuorelSurfaceLoops::CLoopSettings& Settings() override;
    QuorelInterfaces::IReportManager* ReportManager() const override;
    QuorelInterfaces::IReportData* ReportData() override;
    QuorelInterfaces::ProjectData* Project() const override;
    QString PictureFolder() const override;
    QuorelCoolantDatabase::CCoolantRow SurfaceCoolant(const QuorelSurfaceLoops::CSurface& surface) override;
    int ReportSection() const override { return 3; }
    void ModuleDataChanged() override;

private:
    void ShowEdits();
    // Whether every loop reads back as stored: its results within the
    // ranges the project's reader takes. The reader's refusal, said,
    // when not.
    bool LoopsReadBack(const QuorelSurfaceLoops::TLoopSet& loops, QString* refusal) const;

    CQuorelWarmSquare* m_pModule = nullptr;
    CMessage* m_pMessage = nullptr;
    QuorelSurfaceLoops::CLoopSettings m_settings;
    // The loops last stored differ from those the record held: the page's
    // change is one of the module's data.
    bool m_bLoopsChanged = false;
    // The two typed fields are views of these.
    QuorelModuleSkeleton::CFieldValues m_values;
};

} // namespace QuorelWarmSquare
