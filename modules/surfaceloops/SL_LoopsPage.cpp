/*
 * Runs the loops page: it shows one surface's loops and the collectors of all surfaces, edits
 * loops, and recalculates them when the coolant or the temperature difference changes. Handlers
 * copy the module's surfaces, change the copy, hand it back through StoreSurfaces and report
 * ModuleDataChanged; ShowSurface and FillLoopTables then read everything anew. m_collectors is a
 * cache that FillLoopTables and RecalculateLoops refresh and the loop dialog works from. With
 * m_walls set, a surface is a wall of a room and has its own temperature difference; otherwise the
 * room alone names it and the difference comes from the settings.
 */
#include "SL_LoopsPage.h"

#include "CalculationModule.h"
#include "CommonDatabaseSet.h"
#include "FieldRange.h"
#include "IReportManager.h"
#include "LoopsDialog.h"
#include "ReferenceCombo.h"
#include "SL_LayerTable.h"
#include "SL_Ranges.h"
#include "SL_TableRows.h"
#include "UserNumber.h"
#include "ui_SL_CLoopsPage.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

namespace QuorelSurfaceLoops
{

using QuorelCoolantDatabase::CCollectorData;
using QuorelCoolantDatabase::CCoolantRow;
using QuorelCoolantDatabase::CLoopData;

namespace
{

// A number of the loop and collector tables.
QString Value(double value)
{
    return LoopTableText(value);
}

// The loops table keeps each row's loop number with the row's number cell
// (column 1): the loop is found by it, never by the text the cell shows.
const int kLoopNumberColumn = 1;

void KeepLoopNumber(QTableWidget* table, int row, unsigned loopId)
{
    // Works only once the row's cells exist, so it has to run after FillTable; a row without this
    // cell is passed over.
    if (QTableWidgetItem* item = table->item(row, kLoopNumberColumn))
        item->setData(Qt::UserRole, loopId);
}

// The loop of the row in the surface's loops; end() for a row keeping none.
TLoopSet::const_iterator RowLoop(const QTableWidget* table, int row, const TLoopSet& loops)
{
    const QTableWidgetItem* item = table->item(row, kLoopNumberColumn);
    const QVariant loopId = item ? item->data(Qt::UserRole) : QVariant();
    // The set is searched by the loop number alone. Validity is tested first because toUInt would
    // turn a missing number into 0, which could then be looked up as if it were a loop.
    return loopId.isValid() ? loops.find(CLoopData(loopId.toUInt())) : loops.end();
}

void BlockSignals(std::initializer_list<QObject*> objects, bool block)
{
    // Qt's blocking does not nest: passing false unblocks an object even if a caller had blocked
    // it too, so blocked stretches must not overlap.
    for (QObject* object : objects)
        object->blockSignals(block);
}

// Whether two loops would be written alike.
bool SameLoop(const CLoopData& a, const CLoopData& b)
{
    // Numbers are compared exactly, so the smallest difference counts as a change. HideZoneChoice
    // is not compared, since the page sets it from the surface before each calculation.
    return a.LoopId == b.LoopId && a.IdCollector == b.IdCollector && a.DiamCollector == b.DiamCollector
        && a.LoopLength == b.LoopLength && a.PipeLengthR == b.PipeLengthR && a.PipeLengthM == b.PipeLengthM
        && a.SectionsLeadingLength == b.SectionsLeadingLength && a.NumPipeBends == b.NumPipeBends
        && a.NumKalatchs == b.NumKalatchs && a.NumJoints == b.NumJoints && a.LoopLengthSumm == b.LoopLengthSumm
        && a.LoopHeatLoad == b.LoopHeatLoad && a.Expenditure == b.Expenditure && a.Velocity == b.Velocity
        && a.LoopPressureLoss == b.LoopPressureLoss && a.OpenProcent == b.OpenProcent && a.RadioID == b.RadioID
        && a.IsLeadingSecUsed == b.IsLeadingSecUsed;
}

// Whether the surfaces carry the same loops (a recalculation that changed
// nothing is no change of the module's data).
bool SameLoops(const TSurfaces& before, const TSurfaces& after)
{
    if (before.size() != after.size())
        return false;
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        const TLoopSet& a = before[i].Loops;
        const TLoopSet& b = after[i].Loops;
        // The sizes are compared first because this form of std::equal reads as many elements from
        // b as a has, and would run past the end of a shorter b.
        if (a.size() != b.size() || !std::equal(a.begin(), a.end(), b.begin(), SameLoop))
            return false;
    }
    return true;
}

} // namespace

CLoopsPage::CLoopsPage(const QSharedPointer<QuorelInterfaces::CMessageTable>& messages,
                       const CLoopsPageMessages& numbers, bool walls, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::SL_CLoopsPage), m_pMessage(messages),
      m_values(this, &LoopSettingsFields(), messages->GetTitle()), m_numbers(numbers), m_walls(walls)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->m_pWallLabel->setVisible(walls);
    m_pUi->m_pWallNameCmb->setVisible(walls);
    // The room and wall lists choose whose loops are shown.
    m_pUi->m_pRoomNameCmb->setProperty(QuorelDatabase::ShownRecordChoiceProperty(), true);
    m_pUi->m_pWallNameCmb->setProperty(QuorelDatabase::ShownRecordChoiceProperty(), true);
    if (walls)
    {
        m_pUi->m_pPipeLengthLabel->setText(QCoreApplication::translate("SL_CLoopsPage", "Общая длина (нетто) труб ТС, м:"));
        // Each wall's loops work with its own inlet minus outlet temperature.
        m_pUi->m_pTempDiff->setEnabled(false);
    }
    SetReadOnlyColours(m_pUi->m_pCommonPipeLength);
    // The loops' temperature difference: a view of the page's value,
    // within the range the project reader takes, and one the loops take
    // (the underfloor loops at least 1 K), refused where it is typed,
    // naming the field; the difference in force is shown again. A finished
    // edit recalculates the loops once, not every typed character.
    m_pTempDiffValue = new QuorelModuleSkeleton::CFieldValue(TempDiffField(), this);
    m_pTempDiffValue->SetTitle(m_pMessage->GetTitle());
    // The refusal quotes the number as it was read.
    m_pTempDiffValue->SetCheck([this](double value) {
        return LoopTempDiff(value) > 0.0 ? QString() : TempDiffText(QuorelModuleSkeleton::FieldValueText(value, 12));
    });
    // The starting value is set before Committed is connected, so it does not reach
    // OnTempDiffCommitted as if the user had typed it.
    m_pTempDiffValue->SetValue(CLoopSettings().TempDiff);
    m_pTempDiffValue->Bind(m_pUi->m_pTempDiff);
    connect(m_pTempDiffValue, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CLoopsPage::OnTempDiffCommitted);
    m_pUi->m_pCommonPipeLength->setText(QStringLiteral("0"));
    for (QTableWidget* table : {m_pUi->m_pLoopsTable, m_pUi->m_pCollectorsTable})
    {
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
    }
    connect(m_pUi->m_pAddLoopBtn, &QPushButton::clicked, this, &CLoopsPage::OnBnClickedBtnLoopAdd);
    connect(m_pUi->m_pDelLoopBtn, &QPushButton::clicked, this, &CLoopsPage::OnBnClickedBtnLoopDelete);
    connect(m_pUi->m_pModLoopBtn, &QPushButton::clicked, this, &CLoopsPage::OnBnClickedBtnLoopModify);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CLoopsPage::OnBnClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CLoopsPage::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CLoopsPage::OnBnClickedBtnReportExcel);
    connect(m_pUi->m_pLoopsTable, &QTableWidget::cellDoubleClicked, this, &CLoopsPage::OnCellDoubleClickedL);
    connect(m_pUi->m_pRoomNameCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLoopsPage::OnRoomNameChanged);
    connect(m_pUi->m_pWallNameCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLoopsPage::OnWallNameChanged);
    // The coolant list is the view of the module's coolant.
    m_pCoolant = m_values.Choice("CoolantType");
    m_pCoolant->SetItemText(&QuorelDatabase::ReferenceItemText);
    m_pCoolant->Bind(m_pUi->m_pCoolantTypeCmb);
    connect(m_pCoolant, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CLoopsPage::OnCoolantChosen);
    // The page is filled through the dialog's finished signal: OnActivated looks at the result
    // code it carries.
    connect(this, &QDialog::finished, this, &CLoopsPage::OnActivated);
}

CLoopsPage::~CLoopsPage() = default;

void CLoopsPage::Critical(int number, QWidget* parent)
{
    QMessageBox::critical(parent, m_pMessage->GetTitle(), m_pMessage->GetText(number), QMessageBox::Ok);
}

// A module without a text of its own for the message gets the page's.
QString CLoopsPage::MessageText(int number, const QString& argument, const QString& fallback) const
{
    // Number 0, or a number the module's table lacks, leads to the fallback, with the argument put
    // in place of its %1.
    return number != 0 && m_pMessage->Contains(number) ? m_pMessage->GetText(number, argument)
                                                       : fallback.arg(argument);
}

void CLoopsPage::ShowCritical(int number, const QString& argument, const QString& fallback)
{
    QMessageBox::critical(this, m_pMessage->GetTitle(), MessageText(number, argument, fallback), QMessageBox::Ok);
}

QString CLoopsPage::TempDiffText(const QString& argument) const
{
    return MessageText(m_numbers.noTempDiff, argument,
                       QCoreApplication::translate("SL_CLoopsPage", "Расчётный перепад температур \"%1\" меньше 1 °C!\n"
                                                                    "Расход теплоносителя в петлях был бы равен нулю."));
}

void CLoopsPage::RefuseTempDiff(const QString& argument)
{
    QMessageBox::critical(this, m_pMessage->GetTitle(), TempDiffText(argument), QMessageBox::Ok);
}

void CLoopsPage::RefuseNoFlow(const CSurface& surface)
{
    // Written as a negation so that a difference that is not a number is refused here too. With
    // walls the message names the surface, since each has its own difference; otherwise it quotes
    // the one from the settings. A valid difference leaves the coolant's properties as the reason.
    if (!(surface.TempDiff > 0.0))
        RefuseTempDiff(m_walls ? surface.Label : Number(Settings().TempDiff));
    else
        ShowCritical(m_numbers.noCoolantProperties, surface.Label,
                     QCoreApplication::translate("SL_CLoopsPage",
                                                 "Нет свойств теплоносителя при средней температуре петель \"%1\"!"));
}

TCollectorSet CLoopsPage::SurfaceCollectors(const TSurfaces& surfaces, std::map<unsigned int, double>* densities)
{
    // Runs parallel to surfaces: rho[i] is the coolant density at the mean temperature of
    // surfaces[i]. A surface without loops gets 0 and spares the database lookup, but still takes
    // its place so that the indices keep matching.
    std::vector<double> rho;
    rho.reserve(surfaces.size());
    for (const CSurface& surface : surfaces)
        rho.push_back(surface.Loops.empty() ? 0.0 : SurfaceCoolant(surface).RO);
    return CalculateCollectors(surfaces, rho, densities);
}

CCoolantRow CLoopsPage::CoolantAt(double temperature)
{
    CCommonDatabaseSet* databases = Databases();
    // Without a coolant database the caller gets a default row and no message; ShowLoopDialog
    // checks C and RO of the row itself before it lets a heated surface through.
    if (!databases || !databases->GetCoolantDatabase())
        return CCoolantRow();
    return databases->GetCoolantDatabase()->GetCoolantProperties(temperature, Settings().CoolantType);
}

CCoolantRow CLoopsPage::SurfaceCoolant(const CSurface& surface)
{
    return CoolantAt(surface.MeanTemperature);
}

// The room and the wall shown: the names their items carry, never the
// texts the lists show.
QString CLoopsPage::CurrentRoom() const
{
    return QuorelDatabase::ReferenceComboName(m_pUi->m_pRoomNameCmb);
}

QString CLoopsPage::CurrentWall() const
{
    return m_walls ? QuorelDatabase::ReferenceComboName(m_pUi->m_pWallNameCmb) : QString();
}

CSurface* CLoopsPage::CurrentSurface(TSurfaces& surfaces, bool quiet)
{
    const QString room = CurrentRoom();
    // Nothing chosen yet is a normal state, so it gives null without a message.
    if (room.isEmpty() || (m_walls && CurrentWall().isEmpty()))
        return nullptr;
    // Points into the caller's surfaces, so it holds only while that container lives and is not
    // resized. A change made through it reaches the module only when the caller stores the
    // container.
    CSurface* surface = FindSurface(surfaces, room, CurrentWall());
    if (!surface && !quiet)
    {
        // A room the module no longer knows is reported, unless there are no rooms at all. For a
        // known room only a missing wall is reported; without walls a room that has no surface
        // just gives null.
        const bool roomKnown = RoomNames().contains(room);
        if (!roomKnown && !RoomNames().isEmpty())
            Critical(m_numbers.roomMissing, this);
        else if (roomKnown && m_walls)
            Critical(m_numbers.wallMissing, this);
    }
    return surface;
}

void CLoopsPage::ResetPage()
{
    m_collectors.clear();
    // Clearing the lists would otherwise fire their index signals and run FillWallList and
    // ShowSurface on a half-emptied page.
    BlockSignals({m_pUi->m_pRoomNameCmb, m_pUi->m_pWallNameCmb, m_pUi->m_pCommonPipeLength}, true);
    m_pUi->m_pLoopsTable->setRowCount(0);
    m_pUi->m_pCollectorsTable->setRowCount(0);
    m_pUi->m_pRoomNameCmb->clear();
    m_pUi->m_pWallNameCmb->clear();
    m_pCoolant->SetValue(CLoopSettings().CoolantType);
    m_pTempDiffValue->SetValue(CLoopSettings().TempDiff);
    m_pUi->m_pCommonPipeLength->setText(QStringLiteral("0"));
    BlockSignals({m_pUi->m_pRoomNameCmb, m_pUi->m_pWallNameCmb, m_pUi->m_pCommonPipeLength}, false);
}

void CLoopsPage::OnActivated(int nCode)
{
    // 1 is the value of QDialog::Accepted; with any other result code the page stays as it is.
    if (nCode != 1)
        return;
    FillCoolantCombo();
    // With walls the difference belongs to the surface shown, and ShowSurface sets it.
    if (!m_walls)
        m_pTempDiffValue->SetValue(Settings().TempDiff);
    FillRoomList();
}

void CLoopsPage::FillRoomList()
{
    // Signals stay off while the list is filled, so that the index changes on the way do not each
    // refill the page; the wall list and the tables are filled once afterwards.
    BlockSignals({m_pUi->m_pRoomNameCmb, m_pUi->m_pWallNameCmb}, true);
    m_pUi->m_pLoopsTable->setRowCount(0);
    // The page opens on the first room.
    const QStringList rooms = RoomNames();
    // value(0) gives an empty string when there are no rooms, where at(0) would read outside the
    // list.
    QuorelModuleSkeleton::FillChoiceCombo(m_pUi->m_pRoomNameCmb, rooms, rooms.value(0),
                                          &QuorelDatabase::ReferenceItemText);
    BlockSignals({m_pUi->m_pRoomNameCmb, m_pUi->m_pWallNameCmb}, false);
    // The order matters: the walls depend on the room just chosen, and the surface shown depends
    // on both.
    FillWallList();
    FillLoopTables();
}

void CLoopsPage::FillWallList()
{
    if (m_walls)
    {
        // Blocked so that ShowSurface runs once, by the call at the end, and not for each index
        // change while filling.
        m_pUi->m_pWallNameCmb->blockSignals(true);
        // The room's first wall.
        const QStringList walls = WallNames(CurrentRoom());
        QuorelModuleSkeleton::FillChoiceCombo(m_pUi->m_pWallNameCmb, walls, walls.value(0),
                                              &QuorelDatabase::ReferenceItemText);
        m_pUi->m_pWallNameCmb->blockSignals(false);
    }
    ShowSurface();
}

void CLoopsPage::FillCoolantCombo()
{
    QStringList names;
    CCommonDatabaseSet* databases = Databases();
    // A coolant name the database holds several times is listed once, at its first place.
    if (databases && databases->GetCoolantDatabase())
        for (const QuorelCoolantDatabase::CCoolantEntry& coolant : databases->GetCoolantDatabase()->GetCoolants())
            if (!names.contains(coolant.coolantName))
                names << coolant.coolantName;
    // This entry is moved to the head of the list if the database has it. It is matched by its
    // whole text, spaces and colons included.
    const QString normative = QCoreApplication::translate("QApplication", "По нормам: : ");
    if (names.removeOne(normative))
        names.prepend(normative);
    // The coolant is the module's: one the database lacks stays as stored,
    // listed last as such ("(нет в базе)"), never the list's first in its
    // place.
    m_pCoolant->SetNames(names);
    m_pCoolant->SetValue(Settings().CoolantType);
}

QStringList CLoopsPage::LoopRow(const QString& label, const CLoopData& loop)
{
    // The order of the cells is the order of the table's columns; the loop number has to stay
    // second, where kLoopNumberColumn expects it.
    return {label, QString::number(loop.LoopId), Value(loop.LoopLength), Value(loop.LoopHeatLoad),
            Value(loop.Expenditure), Value(loop.Velocity), QString::number(loop.NumJoints),
            Value(loop.LoopPressureLoss), QString::number(loop.IdCollector)};
}

void CLoopsPage::ShowSurface()
{
    TSurfaces surfaces = Surfaces();
    const CSurface* surface = CurrentSurface(surfaces);
    QList<QStringList> rows;
    if (surface)
        for (const CLoopData& loop : surface->Loops)
            rows.append(LoopRow(surface->Label, loop));
    // Called without a surface too: the empty rows then clear the loops of the surface shown
    // before.
    FillTable(m_pUi->m_pLoopsTable, rows);
    if (surface)
    {
        // The numbers are attached in a second pass because FillTable makes the cells. Both passes
        // walk the same unchanged set, so row 0 gets the first loop, row 1 the second, and so on.
        int row = 0;
        for (const CLoopData& loop : surface->Loops)
            KeepLoopNumber(m_pUi->m_pLoopsTable, row++, loop.LoopId);
    }
    if (!surface)
        return;
    // Uses the surface's own mean temperature, so two surfaces with the same coolant can get
    // different properties.
    m_coolantRow = SurfaceCoolant(*surface);
    m_pUi->m_pCommonPipeLength->setText(Value(surface->PipeLengthCommon));
    if (m_walls)
        m_pTempDiffValue->SetValue(surface->TempDiff);
}

void CLoopsPage::FillLoopTables()
{
    // Each collector with the coolant of its own loops, whichever surface
    // the page shows.
    std::map<unsigned int, double> densities;
    // Also renews the cache for the loop dialog, so this has to run after loops were added,
    // changed or deleted.
    m_collectors = SurfaceCollectors(Surfaces(), &densities);
    QList<QStringList> rows;
    int loops = 0;
    double length = 0.0;
    double load = 0.0;
    double flow = 0.0;
    // Each collector takes its loops, a total and a blank row; another blank row and the grand
    // total close the table. Two collectors with 3 and 2 loops give 5 + 4 + 2 = 11 rows.
    for (const CCollectorData& collector : m_collectors)
    {
        for (const CLoopData& loop : collector.Loops)
            rows.append({QString::number(collector.IdCollector), Value(loop.DiamCollector),
                         QString::number(loop.LoopId), Value(loop.LoopLengthSumm), Value(loop.LoopHeatLoad),
                         Value(loop.Expenditure), Value(loop.Velocity), Value(loop.LoopPressureLoss),
                         Value(loop.OpenProcent)});
        // A collector without a diameter, or a coolant without a density,
        // has no velocity and so no collector loss: empty cells, not 0.
        const bool flowKnown = collector.DiamCollector > 0.0 && densities[collector.IdCollector] > 0.0;
        rows.append({QCoreApplication::translate("SL_CLoopsPage", "ИТОГО"), QString(),
                     QString::number(collector.Loops.size()), Value(collector.LoopLengthSumm),
                     Value(collector.LoopHeatLoad), Value(collector.Expenditure),
                     flowKnown ? Value(collector.Velocity) : QString(),
                     flowKnown ? Value(collector.PressureLoss) : QString(), QString()});
        rows.append(QStringList()); // a blank row after each collector
        loops += static_cast<int>(collector.Loops.size());
        length += collector.LoopLengthSumm;
        load += collector.LoopHeatLoad;
        flow += collector.Expenditure;
    }
    if (!m_collectors.empty())
    {
        rows.append(QStringList());
        // Only loops, length, load and flow are summed over the collectors; velocity and pressure
        // loss do not add up that way and stay empty.
        rows.append({QCoreApplication::translate("SL_CLoopsPage", "ВСЕГО"), QString(), QString::number(loops),
                     Value(length), Value(load), Value(flow), QString(), QString(), QString()});
    }
    FillTable(m_pUi->m_pCollectorsTable, rows);
}

void CLoopsPage::OnRoomNameChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    FillWallList();
}

void CLoopsPage::OnWallNameChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    ShowSurface();
}

// Opens the loop dialog for one loop and returns true when it was accepted. The loop comes by
// value, so the caller's own is not touched, and result is written only on acceptance.
bool CLoopsPage::ShowLoopDialog(const TSurfaces& surfaces, const CSurface& surface, CLoopData loop,
                                CLoopData& result)
{
    CCommonDatabaseSet* databases = Databases();
    if (!databases || !databases->GetCoolantDatabase())
        return false;
    QuorelCoolantDatabase::CCoolantDatabase& coolants = *databases->GetCoolantDatabase();
    loop.HideZoneChoice = surface.HideZoneChoice;
    m_coolantRow = SurfaceCoolant(surface);
    // A surface that gives off heat needs a temperature difference and a
    // coolant for its loops to carry a flow.
    const bool heated = surface.HeatFluxMain > 0.0 || surface.HeatFluxEdge > 0.0;
    // The negated comparisons also catch values that are not numbers. A surface with both heat
    // fluxes at 0 skips the test, as its loops need no flow.
    if (heated && (!(surface.TempDiff > 0.0) || !(m_coolantRow.C > 0.0) || !(m_coolantRow.RO > 0.0)))
    {
        RefuseNoFlow(surface);
        return false;
    }
    QuorelCoolantDatabase::CLoopsDialog* dialog = coolants.GetLoopsDialog();
    if (!dialog)
        return false;
    // Its refusals are the module's.
    dialog->SetMessageTitle(m_pMessage->GetTitle());
    const double meanTemperature = surface.MeanTemperature;
    // Runs while the dialog is open: false keeps the candidate from being accepted, and the
    // message appears over the dialog. The lambda holds surfaces by reference, so it must not
    // outlast this call.
    dialog->SetAcceptCheck([this, &surfaces, meanTemperature](const CLoopData& candidate, QWidget* parent) {
        if (CollectorTemperatureFits(surfaces, candidate, meanTemperature))
            return true;
        Critical(m_numbers.collectorTemperature, parent);
        return false;
    });
    // The dialog is given the collectors from the last refresh of m_collectors, not ones worked
    // out here.
    const bool accepted =
        coolants.ShowLoopsDialog(m_collectors, surface.TempDiff, m_coolantRow, loop, surface.HeatFluxMain,
                                 surface.PipeDiamInside, surface.PipeUndulation, surface.PipeLengthCommon,
                                 surface.HeatFluxEdge, surface.SquareEdge, surface.PipeStepEdge, surface.SquareMain);
    // Removed on both outcomes, before the return, because the dialog belongs to the coolant
    // database and would otherwise keep a check that refers to this call's surfaces.
    dialog->SetAcceptCheck(nullptr);
    if (!accepted)
        return false;
    result = coolants.GetLoopResult();
    return true;
}

void CLoopsPage::OnBnClickedBtnLoopAdd()
{
    TSurfaces surfaces = Surfaces();
    CSurface* surface = CurrentSurface(surfaces);
    if (!surface)
        return;
    CLoopData result;
    // The new loop starts with nothing but its number, which is taken over all surfaces and not
    // just the one shown.
    if (!ShowLoopDialog(surfaces, *surface, CLoopData(NextLoopId(surfaces)), result))
        return;
    surface->Loops.insert(result);
    // Works on the whole copy before it is stored, so that the loop and what changes with its
    // collector reach the module in one step.
    SetCollectorDiameter(surfaces, result);
    // Stored before the page is redrawn, since ShowSurface and FillLoopTables read the surfaces
    // from the module again.
    StoreSurfaces(surfaces);
    ModuleDataChanged();
    ShowSurface();
    FillLoopTables();
}

void CLoopsPage::OnBnClickedBtnLoopModify()
{
    const int row = m_pUi->m_pLoopsTable->currentRow();
    if (row < 0)
        return;
    TSurfaces surfaces = Surfaces();
    CSurface* surface = CurrentSurface(surfaces);
    if (!surface)
        return;
    // Points into the local copy, so it stays good while the dialog is open, until the erase
    // below.
    const auto it = RowLoop(m_pUi->m_pLoopsTable, row, surface->Loops);
    if (it == surface->Loops.end())
    {
        Critical(m_numbers.loopMissing, this);
        return;
    }
    CLoopData result;
    if (!ShowLoopDialog(surfaces, *surface, *it, result))
        return;
    // A loop accepted as it was changes nothing.
    if (SameLoop(*it, result))
        return;
    // The old loop is erased first because insert would leave a loop with the same number in
    // place. The iterator is dead from here on, which is why the comparison with result comes
    // earlier.
    surface->Loops.erase(it);
    surface->Loops.insert(result);
    SetCollectorDiameter(surfaces, result);
    StoreSurfaces(surfaces);
    ModuleDataChanged();
    // Comes after the storing because it reads the surfaces from the module, and one loop's change
    // can alter its collector and with it the other loops.
    RecalculateLoops();
    // Needed even after RecalculateLoops, which returns without redrawing when it refuses a loop
    // or finds no coolant database.
    ShowSurface();
    FillLoopTables();
}

void CLoopsPage::OnCellDoubleClickedL(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    Q_UNUSED(nCol);
    // The double click has already made its row the current one, which is the row the handler
    // works on.
    OnBnClickedBtnLoopModify();
}

void CLoopsPage::OnBnClickedBtnLoopDelete()
{
    const int row = m_pUi->m_pLoopsTable->currentRow();
    // Checked before the question, so that the user is not asked to confirm a deletion that has no
    // target.
    if (row < 0 || CurrentRoom().isEmpty() || (m_walls && CurrentWall().isEmpty()))
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(m_numbers.deleteLoop),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Read only after the user has confirmed; the loop is then looked up by the number kept in the
    // row.
    TSurfaces surfaces = Surfaces();
    CSurface* surface = CurrentSurface(surfaces);
    if (!surface)
        return;
    const auto it = RowLoop(m_pUi->m_pLoopsTable, row, surface->Loops);
    if (it == surface->Loops.end())
    {
        Critical(m_numbers.loopMissing, this);
        return;
    }
    surface->Loops.erase(it);
    StoreSurfaces(surfaces);
    ModuleDataChanged();
    // Only this row goes. The others keep their cells and the loop numbers stored in them, so they
    // still find their loops although their row indices have moved.
    m_pUi->m_pLoopsTable->removeRow(row);
    FillLoopTables();
}

// Calculates the loops of all surfaces anew with the settings in force. Returns false only after a
// refusal, which has then been shown to the user; having nothing to calculate, or no database to
// do it with, counts as success.
bool CLoopsPage::RecalculateLoops()
{
    const TSurfaces before = Surfaces();
    if (before.empty())
        return true;
    CCommonDatabaseSet* databases = Databases();
    if (!databases || !databases->GetCoolantDatabase())
        return true;
    QuorelCoolantDatabase::CCoolantDatabase& coolants = *databases->GetCoolantDatabase();
    // Worked out anew first, because CalculateLoop takes the collectors as input and the cache may
    // date from another coolant or difference.
    m_collectors = SurfaceCollectors(before);
    // The results gather in a copy that is stored only at the end, so a refusal at any loop leaves
    // all the module's loops as they were.
    TSurfaces after = before;
    for (CSurface& surface : after)
    {
        if (surface.Loops.empty())
            continue;
        const CCoolantRow coolant = SurfaceCoolant(surface);
        TLoopSet loops;
        // A copy of each loop is taken, and the results go to a new set, so the set being walked
        // is not altered.
        for (CLoopData loop : surface.Loops)
        {
            loop.HideZoneChoice = surface.HideZoneChoice;
            const CLoopData result = coolants.CalculateLoop(
                m_collectors, surface.TempDiff, coolant, loop, surface.HeatFluxMain, surface.PipeDiamInside,
                surface.PipeUndulation, surface.PipeLengthCommon, surface.HeatFluxEdge, surface.SquareEdge,
                surface.PipeStepEdge, surface.SquareMain);
            if (!CollectorTemperatureFits(before, result, surface.MeanTemperature))
            {
                Critical(m_numbers.collectorTemperature, nullptr);
                return false;
            }
            // A loop that carries heat must have a flow: a load of 500 with a flow of 0 is
            // refused, while a load of 0 with no flow passes.
            if (result.LoopHeatLoad > 0.0 && !(result.Expenditure > 0.0))
            {
                RefuseNoFlow(surface);
                return false;
            }
            loops.insert(result);
        }
        surface.Loops = loops;
    }
    // Equal results are not stored or reported, so a recalculation alone does not mark the project
    // as changed.
    if (!SameLoops(before, after))
    {
        StoreSurfaces(after);
        ModuleDataChanged();
    }
    ShowSurface();
    FillLoopTables();
    return true;
}

void CLoopsPage::OnCoolantChosen(const QString& coolant)
{
    const QString previous = Settings().CoolantType;
    // Set before the recalculation, because CoolantAt reads the coolant's name from the settings.
    Settings().CoolantType = coolant;
    if (RecalculateLoops())
    {
        // RecalculateLoops reports only changed loops, so the new coolant is reported here, as it
        // matters even for a module without loops. Choosing the same coolant again reports
        // nothing.
        if (Settings().CoolantType != previous)
            ModuleDataChanged();
        return;
    }
    // Loops computed for the old coolant stay with the old coolant.
    Settings().CoolantType = previous;
    m_pCoolant->SetValue(previous);
    // Follows the message RecalculateLoops has shown with the reason, and says that the choice was
    // taken back.
    Critical(m_numbers.coolantRefused, this);
}

void CLoopsPage::OnTempDiffCommitted(double value)
{
    // The settings' difference does not apply to walls, whose surfaces each bring their own.
    if (m_walls)
        return;
    const double previous = Settings().TempDiff;
    if (value == previous)
        return;
    // Put in force before the recalculation so that the loops are worked out with it; previous is
    // kept for taking it back.
    Settings().TempDiff = value;
    if (RecalculateLoops())
    {
        // Reported even if no loop changed, since the difference itself is stored with the module.
        ModuleDataChanged();
        return;
    }
    // Loops that cannot be calculated with it keep the difference in force.
    Settings().TempDiff = previous;
    // The settings alone are not enough: the field still shows the refused number until its value
    // is set back.
    m_pTempDiffValue->SetValue(previous);
}

void CLoopsPage::Report(QuorelInterfaces::ReportOutput kind)
{
    QuorelInterfaces::IReportManager* manager = ReportManager();
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance), QMessageBox::Ok);
        return;
    }
    manager->Reset();
    // The page count is asked for beforehand, because it is passed to the manager before any
    // hydraulic page is written here.
    manager->GenerateReport(ReportData(), kind, Project(), ReportSection(), HydraulicReportPageCount(), true);
    // Only for a workbook is the hydraulic report written from here, after GenerateReport has run
    // on the same manager.
    if (kind == QuorelInterfaces::ReportWorkbook)
        WriteHydraulicReport(manager);
}

void CLoopsPage::OnBnClickedBtnReport()
{
    Report(QuorelInterfaces::ReportPreview);
}

void CLoopsPage::OnBnClickedBtnReportPDF()
{
    Report(QuorelInterfaces::ReportPdf);
}

void CLoopsPage::OnBnClickedBtnReportExcel()
{
    Report(QuorelInterfaces::ReportWorkbook);
}

} // namespace QuorelSurfaceLoops
