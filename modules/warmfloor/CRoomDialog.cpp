#include "CRoomDialog.h"

#include "CQuorelWarmFloor.h"
#include "ClimateRecords.h"
#include "FieldRange.h"
#include "ReferenceCombo.h"
#include "SL_Climate.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "SL_Ranges.h"
#include "SL_SurfaceXml.h"
#include "SL_TableRows.h"
#include "UserNumber.h"
#include "WF_Fields.h"
#include "WidgetWidth.h"
#include "ui_WF_CRoomDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace QuorelWarmFloor
{


namespace
{

namespace Ranges = QuorelSurfaceLoops::Ranges;

using QuorelModuleSkeleton::CFieldValue;

// The room's typed numbers by their keys in the field table.
const std::pair<const char*, double CFloorRoomData::*> RoomValues[] = {
    {"TempInRoom", &CFloorRoomData::TempInRoom},
    {"TempUnderRoom", &CFloorRoomData::TempUnderRoom},
    {"FlatSquareSumm", &CFloorRoomData::FlatSquareSumm},
    {"AverTempCoolant", &CFloorRoomData::AverTempCoolant}};
const std::pair<const char*, double CFloorZoneData::*> MainZoneValues[] = {
    {"MainZone/PipeStep", &CFloorZoneData::PipeStep}, {"MainZone/HeatFluxUp", &CFloorZoneData::HeatFluxUp}};
const std::pair<const char*, double CFloorZoneData::*> EdgeZoneValues[] = {
    {"RegionalZone/PipeStep", &CFloorZoneData::PipeStep}, {"RegionalZone/FlatSquare", &CFloorZoneData::FlatSquare}};

// What "Принять" completes of a room: without an edge zone none of its
// values; the main zone's area is what the edge zone leaves of the floor.
void CompleteRoom(CFloorRoomData& room)
{
    if (room.IsRZHidden)
        room.RegionalZone = CFloorZoneData();
    room.MainZone.FlatSquare = room.FlatSquareSumm - room.RegionalZone.FlatSquare;
}

void KeepBlackText(QLineEdit* box)
{
    QPalette palette = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, QColor(0, 0, 0));
    box->setPalette(palette);
}

} // namespace

CRoomDialog::CRoomDialog(CQuorelWarmFloor* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui::WF_CRoomDialog), m_pModule(module),
      m_pMessage(messages), m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
    {
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
    }
    for (QLineEdit* box : {m_pUi->m_pDiamOutside, m_pUi->m_pDiamInside, m_pUi->m_pUndulation, m_pUi->m_pLambda,
                           m_pUi->m_pHeatFluxUpR, m_pUi->m_pHeatFluxDownR, m_pUi->m_pHeatFluxSummR,
                           m_pUi->m_pHeatFluxSummPogR, m_pUi->m_pFloorTempMaxR, m_pUi->m_pFloorTempMinR,
                           m_pUi->m_pFloorTempAverR, m_pUi->m_pHeatFluxAver, m_pUi->m_pHeatFluxDownM,
                           m_pUi->m_pHeatFluxSummM, m_pUi->m_pHeatFluxSummPogM, m_pUi->m_pFloorTempMaxM,
                           m_pUi->m_pFloorTempMinM, m_pUi->m_pFloorTempAverM})
        QuorelSurfaceLoops::SetReadOnlyColours(box);
    KeepBlackText(m_pUi->m_pAverTempCoolant);
    KeepBlackText(m_pUi->m_pHeatFluxUpM);

    // Every number the user types is a view of the room's value, within
    // the range the project reader reads it back with: a finished edit
    // writes the room, a refused one names the field and quotes the text.
    // The pipe's boxes show the pipe database's values and are bound the
    // same.
    const QString title = m_pMessage->GetTitle();
    const std::pair<const char*, QLineEdit*> views[] = {{"TempInRoom", m_pUi->m_pTempInside},
                                                        {"TempUnderRoom", m_pUi->m_pTempUnder},
                                                        {"MainZone/PipeStep", m_pUi->m_pPipeStepM},
                                                        {"RegionalZone/PipeStep", m_pUi->m_pPipeStepR},
                                                        {"FlatSquareSumm", m_pUi->m_pFloorSquare},
                                                        {"RegionalZone/FlatSquare", m_pUi->m_pFloorSquareR},
                                                        {"AverTempCoolant", m_pUi->m_pAverTempCoolant},
                                                        {"MainZone/HeatFluxUp", m_pUi->m_pHeatFluxUpM}};
    for (const auto& view : views)
        m_values[view.first]->Bind(view.second);
    for (const auto& typed : {"TempInRoom", "TempUnderRoom", "FlatSquareSumm"})
        connect(m_values[typed], &CFieldValue::Committed, this, [this, typed](double value) {
            for (const auto& member : RoomValues)
                if (qstrcmp(member.first, typed) == 0)
                    m_room.*member.second = value;
            ResetResults();
        });
    for (const auto& typed : EdgeZoneValues)
        connect(m_values[typed.first], &CFieldValue::Committed, this, [this, member = typed.second](double value) {
            m_room.RegionalZone.*member = value;
            ClearEdgeResults();
            UpdateResultDisplay();
        });
    connect(m_values["MainZone/PipeStep"], &CFieldValue::Committed, this, [this](double value) {
        // An edge step the rule filled follows at half the main step, with
        // all its digits; one the user gave stays.
        m_room.MainZone.PipeStep = value;
        if (m_bEdgeStepByRule)
        {
            m_room.RegionalZone.PipeStep = value * 0.5;
            m_values["RegionalZone/PipeStep"]->SetValue(m_room.RegionalZone.PipeStep);
        }
        ResetResults();
    });
    connect(m_values["RegionalZone/PipeStep"], &CFieldValue::Committed, this, [this] { m_bEdgeStepByRule = false; });
    connect(m_values["AverTempCoolant"], &CFieldValue::Committed, this,
            [this](double value) { ModeValueCommitted(false, value); });
    connect(m_values["MainZone/HeatFluxUp"], &CFieldValue::Committed, this,
            [this](double value) { ModeValueCommitted(true, value); });
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pDiamOutside, Ranges::PipeDiameter);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pDiamInside, Ranges::PipeDiameter);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pUndulation, Ranges::PipeRoughness);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pLambda, Ranges::PipeConductivity);
    // The layers' thickness and conductivity cells are views of each row's
    // values; a change of a layer clears the results.
    m_pLayersOver = new QuorelSurfaceLoops::CLayerTableValues(
        m_pUi->m_pLayerOverTable, Fields().Field("LayerMaterialOver@Thickness"),
        Fields().Field("LayerMaterialOver@Lambda"), title, this);
    m_pLayersUnder = new QuorelSurfaceLoops::CLayerTableValues(
        m_pUi->m_pLayerUnderTable, Fields().Field("LayerMaterialUnder@Thickness"),
        Fields().Field("LayerMaterialUnder@Lambda"), title, this);
    for (QuorelSurfaceLoops::CLayerTableValues* layers : {m_pLayersOver, m_pLayersUnder})
        connect(layers, &QuorelSurfaceLoops::CLayerTableValues::Changed, this, [this, layers] {
            (layers == m_pLayersOver ? m_room.LayerMaterialOver : m_room.LayerMaterialUnder) = layers->Layers();
            ResetResults();
        });

    connect(m_pUi->m_pLayerOAddBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnOAdd);
    connect(m_pUi->m_pLayerODelBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnODelete);
    connect(m_pUi->m_pLayerOModBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnOModify);
    connect(m_pUi->m_pLayerUAddBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnUAdd);
    connect(m_pUi->m_pLayerUDelBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnUDelete);
    connect(m_pUi->m_pLayerUModBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnUModify);
    connect(m_pUi->m_pRegionalZoneGB, &QGroupBox::toggled, this, &CRoomDialog::slotToggledRegZone);
    connect(m_pUi->m_pCalculateBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnCalculate);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnOk);
    SetAcceptButton(m_pUi->okButton);
    // The slab list is the view of the room's slab: another slab takes the
    // list's coefficient and its temperature below; the slab shown picked
    // again brings back the room's own (a coefficient the list does not
    // give too) and the temperature below the room held with it.
    m_pSlab = m_values.Choice("OverlapeType");
    m_pSlab->AddDependent(m_values["TempUnderRoom"]);
    m_pSlab->AddDependent([this] {
        const double alpha = m_room.OverlapeAlpha;
        return std::function<void()>([this, alpha] { m_room.OverlapeAlpha = alpha; });
    });
    m_pSlab->SetItemText(&QuorelDatabase::ReferenceItemText);
    m_pSlab->Bind(m_pUi->m_pOverlapeTypeCmb);
    connect(m_pSlab, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& slab) { m_room.OverlapeType = slab; });
    connect(m_pSlab, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CRoomDialog::SlabPicked);
    connect(m_pSlab, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, [this] {
        ResetResults();
        ShowClimateNotice();
    });
    // The pipe list is the view of the room's pipe: another pipe takes the
    // pipe database's numbers; the pipe shown picked again brings back the
    // room's own.
    m_pPipe = m_values.Choice("PipeType");
    QuorelSurfaceLoops::BindPipeChoice(
        m_pPipe, m_pUi->m_pPipeMaterialCmb, [this] { return m_pModule->GetDatabases(); },
        [this] { return QuorelSurfaceLoops::RecordPipeValues(m_room); },
        [this](const QString& pipe) { m_room.PipeType = pipe; },
        [this](const QuorelSurfaceLoops::CPipeValues& pipe) { ShowRoomPipe(pipe); }, [this] { ResetResults(); });
    connect(m_pUi->m_pLayerUnderTable, &QTableWidget::cellDoubleClicked, this, &CRoomDialog::slotCellDoubleClickedU);
    connect(m_pUi->m_pLayerOverTable, &QTableWidget::cellDoubleClicked, this, &CRoomDialog::slotCellDoubleClickedO);
    connect(m_pUi->m_pRoomName, &QLineEdit::textChanged, this, &CRoomDialog::slotChangeRoomName);

    m_pClimateNotice = new QLabel(m_pUi->groupBox_4);
    m_pClimateNotice->setObjectName(QStringLiteral("m_pClimateNotice"));
    m_pClimateNotice->setWordWrap(true);
    m_pClimateNotice->setFont(m_pUi->label_2->font());
    m_pClimateNotice->hide();
    m_pUi->f4->addWidget(m_pClimateNotice, m_pUi->f4->rowCount(), 0, 1, 2);
    connect(m_values["TempUnderRoom"], &CFieldValue::Committed, this, &CRoomDialog::ShowClimateNotice);

    // The room's own pipe numbers other than the pipe database's are said
    // beside the pipe: the project keeps its own.
    m_pPipeNotice = QuorelSurfaceLoops::AddNotice(m_pUi->groupBox_5, m_pUi->v5, m_pUi->label_6->font(),
                                                  QStringLiteral("m_pPipeNotice"));
}

CRoomDialog::~CRoomDialog() = default;

void CRoomDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        if (const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen())
            QuorelAuxiliary::PlaceInArea(this, shown->availableGeometry());
    CRecordDialog::showEvent(event);
}

void CRoomDialog::ShowMessage(int number, bool critical)
{
    if (critical)
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(number), QMessageBox::Ok);
    else
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(number), QMessageBox::Ok);
}

void CRoomDialog::BlockInputSignals(bool block)
{
    for (QObject* widget : std::initializer_list<QObject*>{
             m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable, m_pUi->m_pRoomName, m_pUi->m_pRegionalZoneGB})
        widget->blockSignals(block);
}

void CRoomDialog::SetRoom(const CFloorRoomData& room)
{
    BlockInputSignals(true);
    m_room = room;
    // A room the module does not hold yet is a new one; "Принять" refuses
    // the names of the module's other rooms.
    const bool stored = m_pModule->GetRooms().count(room.RoomName) != 0;
    m_takenNames.clear();
    for (const auto& entry : m_pModule->GetRooms())
        if (entry.first != room.RoomName)
            m_takenNames << entry.first;

    // The room's slab with its own coefficient; a slab type the list lacks
    // stays the room's, marked, whatever coefficient it holds (0 too), and
    // an empty one stays empty. Only a new room without a type starts on
    // the list's first; a listed type without a coefficient takes the
    // list's.
    const QStringList slabs = m_pSlab->Names();
    if (m_room.OverlapeType.isEmpty() && !stored && !slabs.isEmpty())
        m_room.OverlapeType = slabs.first();
    if (m_room.OverlapeAlpha == 0.0 && slabs.contains(m_room.OverlapeType))
        m_room.OverlapeAlpha = SlabAlpha(m_room.OverlapeType);
    m_pSlab->SetValue(m_room.OverlapeType);

    // The room's pipe with its own numbers; a type the pipe database lacks
    // stays the room's, marked. A room without numbers takes the
    // database's.
    QStringList pipes = QuorelSurfaceLoops::PipeTypes(m_pModule->GetDatabases());
    const QString normative = QStringLiteral("По нормам: : ");
    if (pipes.removeOne(normative))
        pipes.prepend(normative);
    QuorelSurfaceLoops::CPipeValues pipe = QuorelSurfaceLoops::RecordPipeValues(m_room);
    QuorelSurfaceLoops::CompleteRecordPipe(m_pModule->GetDatabases(), pipes, m_room.PipeType, pipe);
    m_pPipe->SetNames(pipes);
    m_pPipe->SetValue(m_room.PipeType);
    ShowRoomPipe(pipe);
    QuorelAuxiliary::FitComboToItems(m_pUi->m_pPipeMaterialCmb);

    m_pUi->m_pRoomName->setText(m_room.RoomName);
    // The room's numbers with every digit they have.
    for (const auto& typed : RoomValues)
        m_values[typed.first]->SetValue(m_room.*typed.second);
    for (const auto& typed : MainZoneValues)
        m_values[typed.first]->SetValue(m_room.MainZone.*typed.second);
    for (const auto& typed : EdgeZoneValues)
        m_values[typed.first]->SetValue(m_room.RegionalZone.*typed.second);
    m_pUi->m_pRegionalZoneGB->setChecked(!m_room.IsRZHidden);
    UpdateResultDisplay();

    m_pLayersOver->Fill(m_room.LayerMaterialOver);
    m_pLayersUnder->Fill(m_room.LayerMaterialUnder);

    // The edge step is the rule's (half the main step) where none was
    // given, and in a new room where it is the half the new room was given.
    const double edgeStep = m_room.RegionalZone.PipeStep;
    m_bEdgeStepByRule = edgeStep == 0.0 || (!stored && edgeStep == m_room.MainZone.PipeStep * 0.5);
    BlockInputSignals(false);

    UpdateResultDisplay();
    MarkShown();
    ShowClimateNotice();
}

QString CRoomDialog::EditedState() const
{
    return QuorelSurfaceLoops::RecordText(AcceptedRoom(), &WriteFloorRoom);
}

CFloorRoomData CRoomDialog::AcceptedRoom() const
{
    CFloorRoomData room = m_room;
    if (GivenModeValue(room) != 0.0)
        QuorelWarmFloor::CalculateFloorRoom(room, FluxGiven(room));
    CompleteRoom(room);
    return room;
}

void CRoomDialog::ShowClimateNotice()
{
    // The temperature below a floor on the ground stays as the room holds
    // it; where the climate database of the project's settlement gives
    // another, the dialog says so beside it.
    const double climate =
        QuorelSurfaceLoops::ProjectStreetTemperature(m_pModule->GetDatabases(), m_pModule->GetProjectData());
    const CFieldValue* below = m_values["TempUnderRoom"];
    const bool differs = m_room.OverlapeType == GroundSlabType() && QuorelClimateDatabase::ClimateValueKnown(climate)
        && below->IsGiven() && below->Value() != climate;
    if (differs)
        m_pClimateNotice->setText(m_pMessage->GetText(33, QuorelAuxiliary::ShownValue(climate, 2)));
    m_pClimateNotice->setVisible(differs);
}

void CRoomDialog::UpdateResultDisplay()
{
    const CFloorZoneData& edge = m_room.RegionalZone;
    const CFloorZoneData& main = m_room.MainZone;
    m_pUi->m_pHeatFluxUpR->setText(RoomFieldText(edge.HeatFluxUp));
    m_pUi->m_pHeatFluxDownR->setText(RoomFieldText(edge.HeatFluxDown));
    m_pUi->m_pHeatFluxSummR->setText(RoomFieldText(edge.HeatFluxSum));
    m_pUi->m_pHeatFluxSummPogR->setText(RoomFieldText(edge.HeatFluxPog));
    m_pUi->m_pFloorTempMaxR->setText(RoomFieldText(edge.TempFloorMax));
    m_pUi->m_pFloorTempMinR->setText(RoomFieldText(edge.TempFloorMin));
    m_pUi->m_pFloorTempAverR->setText(RoomFieldText((edge.TempFloorMax + edge.TempFloorMin) / 2.0));
    m_pUi->m_pHeatFluxAver->setText(RoomFieldText(edge.HeatFluxAver));
    // The mode values show what the room holds: the one given (both while
    // it is 0) as typed, in a box in use; the other, the calculation's
    // result, as results are shown, in a box out of use. The room keeps
    // both whole; which is given changes only when the user types.
    const auto showMode = [this](const char* key, QLineEdit* box, double value, bool flux) {
        const bool typed = ModeValueTyped(m_room, flux);
        if (typed)
            m_values[key]->SetValue(value);
        else
            m_values[key]->SetCalculated(value);
        box->setEnabled(typed);
    };
    showMode("AverTempCoolant", m_pUi->m_pAverTempCoolant, m_room.AverTempCoolant, false);
    showMode("MainZone/HeatFluxUp", m_pUi->m_pHeatFluxUpM, main.HeatFluxUp, true);
    m_pUi->m_pHeatFluxDownM->setText(RoomFieldText(main.HeatFluxDown));
    m_pUi->m_pHeatFluxSummM->setText(RoomFieldText(main.HeatFluxSum));
    m_pUi->m_pHeatFluxSummPogM->setText(RoomFieldText(main.HeatFluxPog));
    m_pUi->m_pFloorTempMaxM->setText(RoomFieldText(main.TempFloorMax));
    m_pUi->m_pFloorTempMinM->setText(RoomFieldText(main.TempFloorMin));
    m_pUi->m_pFloorTempAverM->setText(RoomFieldText((main.TempFloorMax + main.TempFloorMin) / 2.0));
}

void CRoomDialog::ClearEdgeResults()
{
    CFloorZoneData& edge = m_room.RegionalZone;
    edge.HeatFluxAver = edge.HeatFluxDown = edge.HeatFluxPog = edge.HeatFluxSum = edge.HeatFluxUp = 0.0;
    edge.TempFloorMax = edge.TempFloorMin = 0.0;
}

void CRoomDialog::ResetResults()
{
    CFloorZoneData& main = m_room.MainZone;
    main.HeatFluxAver = main.HeatFluxDown = main.HeatFluxPog = main.HeatFluxSum = 0.0;
    main.TempFloorMax = main.TempFloorMin = 0.0;
    // The mode value that is the calculation's result goes with it.
    if (!ModeValueTyped(m_room, false))
        m_room.AverTempCoolant = 0.0;
    if (!ModeValueTyped(m_room, true))
        main.HeatFluxUp = 0.0;
    ClearEdgeResults();
    UpdateResultDisplay();
}

double CRoomDialog::UnderLayerLimit() const
{
    return m_room.OverlapeType == GroundSlabType() ? GroundLayerLambdaLimit : -1.0;
}

void CRoomDialog::slotClickedBtnOAdd()
{
    if (m_pLayersOver->Pick(m_pModule->GetDatabases(), -1, -1.0))
        LayersChanged();
}

bool CRoomDialog::ChosenLayerRow(QTableWidget* table, int& row)
{
    row = table->currentRow();
    if (row >= 0 && row < table->rowCount())
        return true;
    QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(32), QMessageBox::Ok);
    return false;
}

void CRoomDialog::slotClickedBtnOModify()
{
    int row = -1;
    if (!ChosenLayerRow(m_pUi->m_pLayerOverTable, row))
        return;
    if (m_pLayersOver->Pick(m_pModule->GetDatabases(), row, -1.0))
        LayersChanged();
}

void CRoomDialog::DeleteLayer(QTableWidget* table)
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(3), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    (table == m_pUi->m_pLayerOverTable ? m_pLayersOver : m_pLayersUnder)->RemoveRow(row);
    LayersChanged();
}

void CRoomDialog::LayersChanged()
{
    m_room.LayerMaterialOver = m_pLayersOver->Layers();
    m_room.LayerMaterialUnder = m_pLayersUnder->Layers();
    ResetResults();
}

void CRoomDialog::slotClickedBtnODelete()
{
    DeleteLayer(m_pUi->m_pLayerOverTable);
}

void CRoomDialog::slotClickedBtnUAdd()
{
    if (m_pLayersUnder->Pick(m_pModule->GetDatabases(), -1, UnderLayerLimit()))
        LayersChanged();
}

void CRoomDialog::slotClickedBtnUModify()
{
    int row = -1;
    if (!ChosenLayerRow(m_pUi->m_pLayerUnderTable, row))
        return;
    if (m_pLayersUnder->Pick(m_pModule->GetDatabases(), row, UnderLayerLimit()))
        LayersChanged();
}

void CRoomDialog::slotClickedBtnUDelete()
{
    DeleteLayer(m_pUi->m_pLayerUnderTable);
}

void CRoomDialog::slotCellDoubleClickedO(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    if (nCol == 0)
        slotClickedBtnOModify();
}

void CRoomDialog::slotCellDoubleClickedU(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    if (nCol == 0)
        slotClickedBtnUModify();
}

bool CRoomDialog::ReadInputs()
{
    // An edit still under way ends as leaving its field would (said where
    // it is refused); the room takes the values in force.
    bool finished = m_values.FinishEdits();
    finished = m_pLayersOver->FinishEdits() && finished;
    finished = m_pLayersUnder->FinishEdits() && finished;
    if (!finished)
        return false;
    std::vector<const char*> needed = {"TempInRoom", "TempUnderRoom", "MainZone/PipeStep", "FlatSquareSumm"};
    if (!m_room.IsRZHidden)
        needed.insert(needed.end(), {"RegionalZone/PipeStep", "RegionalZone/FlatSquare"});
    if (ModeValueTyped(m_room, false))
        needed.push_back("AverTempCoolant");
    if (ModeValueTyped(m_room, true))
        needed.push_back("MainZone/HeatFluxUp");
    // A field left empty gives no value: the calculation needs one.
    for (const char* key : needed)
    {
        CFieldValue* value = m_values[key];
        if (value->IsGiven())
            continue;
        QMessageBox::warning(this, m_pMessage->GetTitle(), value->RefusalText(QString()), QMessageBox::Ok);
        return false;
    }
    for (const char* key : needed)
    {
        const double value = m_values[key]->Value();
        for (const auto& typed : RoomValues)
            if (qstrcmp(typed.first, key) == 0)
                m_room.*typed.second = value;
        for (const auto& typed : MainZoneValues)
            if (qstrcmp(typed.first, key) == 0)
                m_room.MainZone.*typed.second = value;
        for (const auto& typed : EdgeZoneValues)
            if (qstrcmp(typed.first, key) == 0)
                m_room.RegionalZone.*typed.second = value;
    }
    m_room.LayerMaterialOver = m_pLayersOver->Layers();
    m_room.LayerMaterialUnder = m_pLayersUnder->Layers();
    return true;
}

int CRoomDialog::CalculateFloorRoom(bool fluxGiven)
{
    BlockInputSignals(true);
    const int message = QuorelWarmFloor::CalculateFloorRoom(m_room, fluxGiven);
    if (message == FloorOk)
    {
        const CFloorResistances r = FloorResistances(m_room);
        m_dResistUnder = r.Under;
        m_dResistOver = r.Over;
        UpdateResultDisplay();
    }
    BlockInputSignals(false);
    return message;
}

void CRoomDialog::slotClickedBtnCalculate()
{
    if (!ReadInputs())
        return;
    const int message = CalculateFloorRoom(FluxGiven(m_room));
    if (message != FloorOk)
        ShowMessage(message);
}

void CRoomDialog::slotClickedBtnOk()
{
    if (m_room.RoomName.isEmpty())
    {
        ShowMessage(7, true);
        return;
    }
    const QString name = m_room.RoomName;
    if (m_takenNames.contains(name))
    {
        ShowMessage(6, true);
        m_pUi->m_pRoomName->setFocus();
        return;
    }
    if (!ReadInputs())
        return;
    if (!(m_room.FlatSquareSumm > 0.0))
    {
        ShowMessage(FloorBadArea, true);
        return;
    }
    if (!m_room.IsRZHidden && m_room.RegionalZone.FlatSquare > m_room.FlatSquareSumm)
    {
        ShowMessage(FloorEdgeAreaTooLarge, true);
        return;
    }
    // The stored results are always those of the inputs as they stand: a
    // mode value changed after the last calculation is calculated again.
    const bool fluxGiven = FluxGiven(m_room);
    if (GivenModeValue(m_room) != 0.0)
    {
        const int message = CalculateFloorRoom(fluxGiven);
        if (message != FloorOk)
        {
            ShowMessage(message);
            return;
        }
    }
    CompleteRoom(m_room);
    accept();
}

void CRoomDialog::slotToggledRegZone(bool bChecked)
{
    ClearEdgeResults();
    m_room.IsRZHidden = !bChecked;
    UpdateResultDisplay();
}

void CRoomDialog::ShowRoomPipe(const QuorelSurfaceLoops::CPipeValues& pipe)
{
    QuorelSurfaceLoops::SetRecordPipeValues(m_room, pipe);
    m_pUi->m_pDiamOutside->setText(RoomFieldText(pipe.DiamOutside));
    m_pUi->m_pDiamInside->setText(RoomFieldText(pipe.DiamInside));
    m_pUi->m_pUndulation->setText(RoomFieldText(pipe.Undulation));
    m_pUi->m_pLambda->setText(RoomFieldText(pipe.Lambda));
    const QString notice = QuorelSurfaceLoops::PipeDatabaseNotice(m_pModule->GetDatabases(), m_room.PipeType, pipe);
    m_pPipeNotice->setText(notice);
    m_pPipeNotice->setVisible(!notice.isEmpty());
}

void CRoomDialog::SlabPicked(const QString& slab)
{
    // The list's coefficient for another slab (none for one it lacks).
    m_room.OverlapeAlpha = SlabAlpha(slab);
    ResetResults();
    const bool settlementKnown =
        QuorelSurfaceLoops::ProjectSettlement(m_pModule->GetDatabases(), m_pModule->GetProjectData()) != nullptr;
    if (slab != GroundSlabType())
    {
        if (settlementKnown)
        {
            m_room.TempUnderRoom = 0.0;
            m_values["TempUnderRoom"]->SetValue(0.0);
        }
        ShowClimateNotice();
        return;
    }
    const double street =
        QuorelSurfaceLoops::ProjectStreetTemperature(m_pModule->GetDatabases(), m_pModule->GetProjectData());
    if (QuorelClimateDatabase::ClimateValueKnown(street))
    {
        m_room.TempUnderRoom = street;
        m_values["TempUnderRoom"]->SetValue(street);
        ShowClimateNotice();
        return;
    }
    // No value in the climate database: the box stays empty for the user to type.
    m_values["TempUnderRoom"]->SetNotGiven();
    ShowClimateNotice();
    QMessageBox::warning(this, m_pMessage->GetTitle(), m_pMessage->GetText(28), QMessageBox::Ok);
}

void CRoomDialog::ModeValueCommitted(bool flux, double value)
{
    // The value given sets the mode: the other box shows 0 and is out of
    // use while the value is not 0 (the calculation gives it).
    m_room.HeatFluxWndEnabled = flux ? 1 : 0;
    (flux ? m_room.MainZone.HeatFluxUp : m_room.AverTempCoolant) = value;
    (flux ? m_room.AverTempCoolant : m_room.MainZone.HeatFluxUp) = 0.0;
    ResetResults();
}

void CRoomDialog::slotChangeRoomName(const QString& text)
{
    m_room.RoomName = text;
}

} // namespace QuorelWarmFloor
