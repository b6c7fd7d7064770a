#pragma once

#include "ChoiceValue.h"
#include "CoolantDatabase.h"
#include "FieldValue.h"
#include "IReportManager.h"
#include "MessageTable.h"
#include "SL_Collectors.h"
#include "SL_LoopSettings.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>

namespace Ui
{
class SL_CLoopsPage;
}
namespace QuorelInterfaces
{
class IReportManager;
class IReportData;
struct ProjectData;
} // namespace QuorelInterfaces
class CCommonDatabaseSet;

namespace QuorelSurfaceLoops
{

// The module's own numbers of the messages the page shows.
struct CLoopsPageMessages
{
    int deleteLoop = 0;          // question before a loop is deleted
    int roomMissing = 0;
    int wallMissing = 0;
    int loopMissing = 0;
    int collectorTemperature = 0;// the collector serves another mean temperature
    int coolantRefused = 0;      // recalculation refused, coolant choice taken back
    // No loop is calculated without flow: a temperature difference that the
    // loops would see as 0 or less (%1: the typed value, or the surface),
    // a coolant without properties at a surface's mean temperature (%1: the
    // surface). 0: the page's own texts.
    int noTempDiff = 0;
    int noCoolantProperties = 0;
    int notANumber = 0;          // %1: the text typed
};

// The loops-and-collectors page of a surface-heating module (step 2): the
// coolant and temperature difference, the loops of the surface chosen (a
// floor room, or a wall of a room), all collectors with their hydraulics,
// and the hydraulic report. The module supplies its surfaces and takes the
// changed loops back.
class CLoopsPage : public QDialog
{
    Q_OBJECT

public:
    CLoopsPage(const QSharedPointer<QuorelInterfaces::CMessageTable>& messages, const CLoopsPageMessages& numbers,
               bool walls, QWidget* parent = nullptr);
    ~CLoopsPage() override;

    // A new project: empty tables and combos, the first coolant.
    void ResetPage();
    // Report section 2 (a module with its own hydraulic report writes it
    // in place of this one).
    virtual void WriteHydraulicReport(QuorelInterfaces::IReportManager* reportManager);
    virtual int HydraulicReportPageCount();

    const TCollectorSet& Collectors() const { return m_collectors; }
    const QuorelCoolantDatabase::CCoolantRow& CoolantRow() const { return m_coolantRow; }
    // Recalculates every loop with the coolant and temperature difference
    // in force; false (nothing changed) when a collector would serve two
    // mean temperatures.
    bool RecalculateLoops();
    Ui::SL_CLoopsPage* Form() const { return m_pUi.data(); }

public slots:
    void OnActivated(int nCode);
    void OnBnClickedBtnLoopAdd();
    void OnBnClickedBtnLoopDelete();
    void OnBnClickedBtnLoopModify();
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnCellDoubleClickedL(int nRow, int nCol);
    void OnRoomNameChanged(int nIndex);
    void OnWallNameChanged(int nIndex);
    // The coolant picked: the loops are calculated with it; where they
    // cannot be, the coolant in force stays.
    void OnCoolantChosen(const QString& coolant);
    // The temperature difference committed: the loops are calculated with
    // it, every digit of it.
    void OnTempDiffCommitted(double value);

protected:
    // What the module gives the page.
    virtual TSurfaces Surfaces() = 0;
    // Takes the loops of every surface back (and what else the surface carries).
    virtual void StoreSurfaces(const TSurfaces& surfaces) = 0;
    virtual QStringList RoomNames() = 0;
    virtual QStringList WallNames(const QString& room) = 0;
    virtual CCommonDatabaseSet* Databases() const = 0;
    virtual CLoopSettings& Settings() = 0;
    virtual QuorelInterfaces::IReportManager* ReportManager() const = 0;
    virtual QuorelInterfaces::IReportData* ReportData() = 0;
    virtual QuorelInterfaces::ProjectData* Project() const = 0;
    // Folder of the module's formula pictures (ends in '/').
    virtual QString PictureFolder() const = 0;
    // The coolant row the loops of a surface run with: by default the
    // page's coolant at the surface's mean temperature.
    virtual QuorelCoolantDatabase::CCoolantRow SurfaceCoolant(const CSurface& surface);
    // The user has changed the module's data on this page (a loop added,
    // changed or deleted, the coolant or temperature difference taken and
    // the loops recalculated with a result other than they had).
    virtual void ModuleDataChanged() = 0;
    // The module's report section of the hydraulic report.
    virtual int ReportSection() const { return 2; }
    // The temperature difference the loops are calculated with when the
    // page's box holds this value.
    virtual double LoopTempDiff(double typed) const { return typed; }
    // The collectors of these surfaces, each with the coolant density of
    // its own loops' surface; densities by collector number when asked.
    TCollectorSet SurfaceCollectors(const TSurfaces& surfaces, std::map<unsigned int, double>* densities = nullptr);

private:
    QuorelCoolantDatabase::CCoolantRow CoolantAt(double temperature);
    void FillRoomList();
    void FillWallList();
    void FillCoolantCombo();
    void FillLoopTables();
    void ShowSurface();
    static QStringList LoopRow(const QString& label, const QuorelCoolantDatabase::CLoopData& loop);
    QString CurrentRoom() const;
    QString CurrentWall() const;
    // The current surface, or null after a message (none when nothing is chosen).
    CSurface* CurrentSurface(TSurfaces& surfaces, bool quiet = false);
    // Runs the loop dialog on a loop of the surface; a loop whose collector
    // serves another mean temperature is refused with the dialog open.
    bool ShowLoopDialog(const TSurfaces& surfaces, const CSurface& surface, QuorelCoolantDatabase::CLoopData loop,
                        QuorelCoolantDatabase::CLoopData& result);
    void Critical(int number, QWidget* parent);
    // No loop carries a load without a flow: the message that says why the
    // loops of the surface would have none (no temperature difference, no
    // coolant properties).
    void RefuseNoFlow(const CSurface& surface);
    void RefuseTempDiff(const QString& argument);
    void ShowCritical(int number, const QString& argument, const QString& fallback);
    // The module's text of that number, or the page's fallback, with %1 the argument.
    QString MessageText(int number, const QString& argument, const QString& fallback) const;
    // The refusal of a temperature difference the loops would see as none.
    QString TempDiffText(const QString& argument) const;
    void Report(QuorelInterfaces::ReportOutput kind);

    QScopedPointer<Ui::SL_CLoopsPage> m_pUi;
    QSharedPointer<QuorelInterfaces::CMessageTable> m_pMessage;
    // The loops' temperature difference the page's field is a view of.
    QuorelModuleSkeleton::CFieldValue* m_pTempDiffValue = nullptr;
    // The page's choice (the coolant): the coolant list is its view.
    QuorelModuleSkeleton::CFieldValues m_values;
    QuorelModuleSkeleton::CChoiceValue* m_pCoolant = nullptr;
    CLoopsPageMessages m_numbers;
    bool m_walls = false;
    TCollectorSet m_collectors;
    QuorelCoolantDatabase::CCoolantRow m_coolantRow;
};

} // namespace QuorelSurfaceLoops
