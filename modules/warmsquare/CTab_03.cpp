#include "CTab_03.h"

#include "CQuorelWarmSquare.h"
#include "IReportManager.h"
#include "ProjectFileText.h"
#include "WS_Fields.h"
#include "WS_Message.h"
#include "ui_SL_CLoopsPage.h"
#include "UserNumber.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace QuorelWarmSquare
{

namespace
{

QuorelSurfaceLoops::CLoopsPageMessages Numbers()
{
    QuorelSurfaceLoops::CLoopsPageMessages numbers;
    numbers.deleteLoop = 5;
    numbers.roomMissing = 11;
    numbers.wallMissing = 11;
    numbers.loopMissing = 11;
    numbers.collectorTemperature = 11; // one area, one mean temperature: never shown
    numbers.coolantRefused = 11;       // the coolant is chosen on step 1
    return numbers;
}

// The area is the page's one surface.
QString AreaName()
{
    return QCoreApplication::translate("WS_CTab03", "Площадка");
}

// Whether two loop sets would be written alike: every stored value the
// same (a loop accepted untouched, a recalculation giving what the loops
// hold, change nothing).
bool SameLoops(const QuorelSurfaceLoops::TLoopSet& a, const QuorelSurfaceLoops::TLoopSet& b)
{
    const auto stored = [](const QuorelCoolantDatabase::CLoopData& l) {
        return std::make_tuple(l.LoopId, l.IdCollector, l.DiamCollector, l.LoopLength, l.PipeLengthR, l.PipeLengthM,
                               l.SectionsLeadingLength, l.NumPipeBends, l.NumKalatchs, l.NumJoints, l.LoopLengthSumm,
                               l.LoopHeatLoad, l.Expenditure, l.Velocity, l.LoopPressureLoss, l.OpenProcent,
                               l.RadioID, l.IsLeadingSecUsed);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const QuorelCoolantDatabase::CLoopData& x, const QuorelCoolantDatabase::CLoopData& y) {
                          return stored(x) == stored(y);
                      });
}

// The net pipe length of the area: the one typed, or else (0 stored) the
// area over the pipe pitch, worked out where it is used and never stored.
double PipeLength(const CSquareData& d)
{
    if (d.PipeLengthCommon != 0.0 || !(d.PipeStep > 0.0))
        return d.PipeLengthCommon;
    return d.SquareSquare / (d.PipeStep * 0.01);
}

} // namespace

CTab_03::CTab_03(CQuorelWarmSquare* module, CMessage* message, QWidget* parent)
    : CLoopsPage(module->GetMessage(), Numbers(), false, parent),
      m_pModule(module),
      m_pMessage(message),
      m_values(this, &Fields(), message->GetTitle())
{
    setObjectName(QStringLiteral("CTab_03"));
    setWindowTitle(QCoreApplication::translate("WS_CTab03", "Шаг 3"));
    Ui::SL_CLoopsPage* form = Form();
    // The coolant is chosen on step 1 and there is one area: no coolant and
    // no room choice here, no room column.
    for (QWidget* widget : {static_cast<QWidget*>(form->label_2), static_cast<QWidget*>(form->m_pCoolantTypeCmb),
                            static_cast<QWidget*>(form->label_3), static_cast<QWidget*>(form->m_pRoomNameCmb)})
        widget->setVisible(false);
    form->m_pLoopsTable->setColumnHidden(0, true);
    // The net pipe length is typed here.
    form->m_pCommonPipeLength->setReadOnly(false);
    form->m_pCommonPipeLength->setPalette(form->m_pTempDiff->palette());
    // This page's own handling of the two values and of its activation.
    disconnect(form->m_pTempDiff, nullptr, this, nullptr);
    disconnect(this, &QDialog::finished, this, nullptr);
    // The two fields are views of the record's values, within the ranges
    // the project reader takes: a number taken when the edit is finished
    // goes to the record; a text that is no number, or one outside the
    // range, is said naming the field, and the value in force is shown
    // again.
    QuorelModuleSkeleton::CFieldValue* tempDiff = m_values["TempDiff"];
    tempDiff->Bind(form->m_pTempDiff);
    connect(tempDiff, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CTab_03::slotTempDiffChanged);
    QuorelModuleSkeleton::CFieldValue* pipeLength = m_values["PipeLengthCommon"];
    pipeLength->Bind(form->m_pCommonPipeLength);
    connect(pipeLength, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CTab_03::slotCommonPipeLength);
    ShowEdits();
    connect(this, &QDialog::finished, this, &CTab_03::OnActivated);
}

CTab_03::~CTab_03() = default;

QuorelSurfaceLoops::TSurfaces CTab_03::Surfaces()
{
    const CSquareData& d = m_pModule->GetData();
    QuorelSurfaceLoops::CSurface area;
    area.Room = AreaName();
    // Results out of date carry nothing to the loops.
    area.MeanTemperature = QuorelAuxiliary::FiniteOrZero(d.Results.Temp_prin);
    area.TempDiff = d.TempDiff; // every digit shown and saved
    area.HideZoneChoice = true;
    area.HeatFluxMain = QuorelAuxiliary::FiniteOrZero(d.Results.Q_pog);
    // A pipe whose numbers are missing counts as one without a diameter.
    area.PipeDiamInside = QuorelAuxiliary::FiniteOrZero(d.PipeDiamInside);
    area.PipeUndulation = QuorelAuxiliary::FiniteOrZero(d.PipeUndulation);
    area.PipeLengthCommon = PipeLength(d);
    area.SquareMain = d.SquareSquare;
    area.Loops = d.Loops;
    return {area};
}

void CTab_03::StoreSurfaces(const QuorelSurfaceLoops::TSurfaces& surfaces)
{
    m_bLoopsChanged = false;
    if (surfaces.empty())
        return;
    const QuorelSurfaceLoops::TLoopSet& loops = surfaces.front().Loops;
    // A result the project's reader would refuse is never stored: the
    // loops stay as they were, and the page says why.
    QString refusal;
    if (!LoopsReadBack(loops, &refusal))
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(35).arg(refusal), QMessageBox::Ok);
        return;
    }
    CSquareData& d = m_pModule->GetData();
    m_bLoopsChanged = !SameLoops(d.Loops, loops);
    d.Loops = loops;
}

bool CTab_03::LoopsReadBack(const QuorelSurfaceLoops::TLoopSet& loops, QString* refusal) const
{
    // The reader's own check, its note of a refusal during a project's
    // load kept as it was.
    QuorelAuxiliary::CReadRefusal before;
    const bool noted = QuorelAuxiliary::LastReadRefusal(&before);
    QuorelAuxiliary::ClearReadRefusal();
    bool readable = true;
    for (const QuorelCoolantDatabase::CLoopData& loop : loops)
    {
        QDomDocument document;
        QDomElement module = document.createElement(XmlNames::Module());
        document.appendChild(module);
        QDomElement element = document.createElement(QStringLiteral("Loop"));
        module.appendChild(element);
        QuorelCoolantDatabase::WriteLoopAttributes(element, loop);
        QuorelCoolantDatabase::CLoopData back(loop.LoopId);
        if (QuorelCoolantDatabase::ReadLoopAttributes(element, back))
            continue;
        QuorelAuxiliary::CReadRefusal why;
        if (QuorelAuxiliary::LastReadRefusal(&why))
            *refusal = QuorelAuxiliary::ReadRefusalText(why);
        readable = false;
        break;
    }
    QuorelAuxiliary::ClearReadRefusal();
    if (noted)
        QuorelAuxiliary::NoteReadRefusal(before);
    return readable;
}

QStringList CTab_03::RoomNames()
{
    return {AreaName()};
}

QStringList CTab_03::WallNames(const QString& room)
{
    Q_UNUSED(room);
    return QStringList();
}

CCommonDatabaseSet* CTab_03::Databases() const
{
    return m_pModule->GetDatabases();
}

QuorelSurfaceLoops::CLoopSettings& CTab_03::Settings()
{
    const CSquareData& d = m_pModule->GetData();
    m_settings.TempDiff = d.TempDiff;
    m_settings.CoolantType = d.CoolantType;
    return m_settings;
}

QuorelInterfaces::IReportManager* CTab_03::ReportManager() const
{
    return m_pModule->GetReportManager();
}

QuorelInterfaces::IReportData* CTab_03::ReportData()
{
    return m_pModule->GetReportData();
}

QuorelInterfaces::ProjectData* CTab_03::Project() const
{
    return m_pModule->GetProjectData();
}

QString CTab_03::PictureFolder() const
{
    return QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules/QuorelWarmSquare/");
}

QuorelCoolantDatabase::CCoolantRow CTab_03::SurfaceCoolant(const QuorelSurfaceLoops::CSurface& surface)
{
    Q_UNUSED(surface);
    return m_pModule->GetData().CoolantParams;
}

void CTab_03::ModuleDataChanged()
{
    // The page says so after storing its loops: only loops that differ
    // from those the record held change the module.
    if (m_bLoopsChanged)
        m_pModule->DataChanged();
    m_bLoopsChanged = false;
}

void CTab_03::ShowEdits()
{
    const CSquareData& d = m_pModule->GetData();
    m_values["PipeLengthCommon"]->SetValue(PipeLength(d));
    m_values["TempDiff"]->SetValue(d.TempDiff);
}

void CTab_03::ResetPage()
{
    CLoopsPage::ResetPage();
    ShowEdits();
}

void CTab_03::OnActivated(int nCode)
{
    if (nCode != 1)
        return;
    const CSquareData& d = m_pModule->GetData();
    CLoopsPage::OnActivated(1);
    // The loops follow the heat balance in force; while its results are out
    // of date (a result the project stored was refused) the loops keep the
    // results they were stored with, until the user calculates on step 2.
    if (!d.Loops.empty() && ResultsCalculated(d))
        RecalculateLoops();
    ShowEdits();
}

void CTab_03::slotTempDiffChanged(double value)
{
    m_pModule->GetData().TempDiff = value;
    m_pModule->DataChanged();
    RecalculateLoops();
    ShowEdits();
}

void CTab_03::slotCommonPipeLength(double value)
{
    m_pModule->GetData().PipeLengthCommon = value;
    m_pModule->DataChanged();
    RecalculateLoops();
    ShowEdits();
}

int CTab_03::HydraulicReportPageCount()
{
    // Counted by the report writer itself, so the count and the pages agree.
    return m_pModule->ReportPageCount(3);
}

void CTab_03::WriteHydraulicReport(QuorelInterfaces::IReportManager* reportManager)
{
    Q_UNUSED(reportManager);
    // The module writes the section with its report manager.
    m_pModule->WriteReportSection(3);
}

} // namespace QuorelWarmSquare
