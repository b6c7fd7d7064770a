#include "CRoomDialog.h"

#include "CQuorelWarmFloor.h"
#include "ClimateRecords.h"
#include "FieldGuard.h"
#include "FieldRange.h"
#include "ReferenceCombo.h"
#include "SL_Climate.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "SL_Ranges.h"
#include "SL_TableRows.h"
#include "UserNumber.h"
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

// A box being typed into: empty counts as 0, anything else must be a number
// within the range the box is bound to.
bool TypedNumber(const QLineEdit* box, const QString& text, double& value)
{
    Q_UNUSED(text);
    return QuorelModuleSkeleton::GuardedFieldValue(box, value);
}

// The boxes show the room's numbers with two decimals: a box whose text is
// still the one its value is shown as keeps the value with all its digits.
bool ShowsValue(const QString& text, double value)
{
    return text == RoomFieldText(value);
}

// A box's text taken into the room's value: kept while the box shows the
// value, the number typed otherwise. False (value untouched) for a text
// that is no number within the box's range.
bool TakeTypedNumber(const QLineEdit* box, const QString& text, double& value)
{
    if (ShowsValue(text, value))
        return true;
    double typed = 0.0;
    if (!TypedNumber(box, text, typed))
        return false;
    value = typed;
    return true;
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
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui::WF_CRoomDialog), m_pModule(module), m_pMessage(messages), m_slabs(SlabTypes())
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

    // Every number box takes the range the project reader reads its value
    // with: a finished edit beyond it is refused where it is typed. The
    // pipe's boxes show the pipe database's values and are bound the same.
    const QString title = m_pMessage->GetTitle();
    const QString notANumber = m_pMessage->GetText(26);
    // A refusal names the field by its label (the edge zone's with the
    // zone's name).
    using QuorelModuleSkeleton::FieldCaption;
    const QString edge = m_pUi->m_pRegionalZoneGB->title() + QStringLiteral(": ");
    const struct
    {
        QLineEdit* box;
        QuorelAuxiliary::CValueRange range;
        QString caption;
    } numbers[] = {{m_pUi->m_pTempInside, Ranges::Temperature, FieldCaption(m_pUi->label_2)},
                   {m_pUi->m_pTempUnder, Ranges::Temperature, FieldCaption(m_pUi->label_3)},
                   {m_pUi->m_pPipeStepM, Ranges::PipeStep, FieldCaption(m_pUi->label_4)},
                   {m_pUi->m_pPipeStepR, Ranges::PipeStep, edge + FieldCaption(m_pUi->label_11)},
                   {m_pUi->m_pFloorSquare, Ranges::Area, FieldCaption(m_pUi->label_5)},
                   {m_pUi->m_pFloorSquareR, Ranges::Area, edge + FieldCaption(m_pUi->label_12)},
                   {m_pUi->m_pAverTempCoolant, Ranges::Temperature, FieldCaption(m_pUi->label_21)},
                   {m_pUi->m_pHeatFluxUpM, Ranges::UpwardFlux, FieldCaption(m_pUi->label_22)}};
    for (const auto& number : numbers)
    {
        QuorelModuleSkeleton::CFieldGuard guard;
        guard.title = title;
        guard.notANumber = notANumber;
        guard.field = number.caption;
        guard.emptyAllowed = true;
        QuorelModuleSkeleton::GuardNumberField(number.box, number.range, guard);
    }
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pDiamOutside, Ranges::PipeDiameter);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pDiamInside, Ranges::PipeDiameter);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pUndulation, Ranges::PipeRoughness);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pLambda, Ranges::PipeConductivity);
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
        QuorelSurfaceLoops::GuardLayerTable(table, title, notANumber);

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
    connect(m_pUi->m_pPipeMaterialCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRoomDialog::slotPipeComboChanged);
    connect(m_pUi->m_pOverlapeTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRoomDialog::slotOverlapeComboChanged);
    connect(m_pUi->m_pLayerUnderTable, &QTableWidget::cellDoubleClicked, this, &CRoomDialog::slotCellDoubleClickedU);
    connect(m_pUi->m_pLayerOverTable, &QTableWidget::cellDoubleClicked, this, &CRoomDialog::slotCellDoubleClickedO);
    connect(m_pUi->m_pFloorSquare, &QLineEdit::textChanged, this, &CRoomDialog::slotChangeFloorSquare);
    connect(m_pUi->m_pFloorSquareR, &QLineEdit::textChanged, this, &CRoomDialog::slotChangeFloorSquareR);
    connect(m_pUi->m_pRoomName, &QLineEdit::textChanged, this, &CRoomDialog::slotChangeRoomName);
    connect(m_pUi->m_pTempInside, &QLineEdit::textChanged, this, &CRoomDialog::slotChangetempInside);
    connect(m_pUi->m_pTempUnder, &QLineEdit::textChanged, this, &CRoomDialog::slotChangetempUnder);
    connect(m_pUi->m_pPipeStepR, &QLineEdit::textChanged, this, &CRoomDialog::slotChangePipeStepR);
    connect(m_pUi->m_pPipeStepM, &QLineEdit::textChanged, this, &CRoomDialog::slotChangePipeStepM);
    connect(m_pUi->m_pAverTempCoolant, &QLineEdit::textChanged, this, &CRoomDialog::slotChangeEbTempHeat);
    connect(m_pUi->m_pHeatFluxUpM, &QLineEdit::textChanged, this, &CRoomDialog::slotChangeEbHeatflux);

    m_pClimateNotice = new QLabel(m_pUi->groupBox_4);
    m_pClimateNotice->setObjectName(QStringLiteral("m_pClimateNotice"));
    m_pClimateNotice->setWordWrap(true);
    m_pClimateNotice->setFont(m_pUi->label_2->font());
    m_pClimateNotice->hide();
    m_pUi->f4->addWidget(m_pClimateNotice, m_pUi->f4->rowCount(), 0, 1, 2);
    connect(m_pUi->m_pTempUnder, &QLineEdit::textChanged, this, &CRoomDialog::ShowClimateNotice);
    connect(m_pUi->m_pOverlapeTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRoomDialog::ShowClimateNotice);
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
             m_pUi->m_pOverlapeTypeCmb, m_pUi->m_pPipeMaterialCmb, m_pUi->m_pLayerOverTable,
             m_pUi->m_pLayerUnderTable, m_pUi->m_pFloorSquare, m_pUi->m_pFloorSquareR, m_pUi->m_pRoomName,
             m_pUi->m_pTempInside, m_pUi->m_pTempUnder, m_pUi->m_pPipeStepR, m_pUi->m_pPipeStepM,
             m_pUi->m_pAverTempCoolant, m_pUi->m_pHeatFluxUpM, m_pUi->m_pRegionalZoneGB})
        widget->blockSignals(block);
}

void CRoomDialog::SetRoom(const CFloorRoomData& room)
{
    BlockInputSignals(true);
    m_room = room;
    // The name the room is stored under (none for a new room): "Принять"
    // refuses the name of another room of the module.
    m_storedName = m_pModule->GetRooms().count(room.RoomName) != 0 ? room.RoomName : QString();

    // The room's slab with its own coefficient; a slab type the list lacks
    // stays the room's, marked.
    m_storedSlabType = m_room.OverlapeType;
    m_dStoredSlabAlpha = m_room.OverlapeAlpha;
    QStringList slabs;
    for (const auto& slab : m_slabs)
        slabs << slab.first;
    QuorelDatabase::FillReferenceCombo(m_pUi->m_pOverlapeTypeCmb, slabs, m_room.OverlapeType,
                                       m_room.OverlapeAlpha != 0.0);

    // The room's pipe with its own numbers; a type the pipe database lacks
    // stays the room's, marked.
    m_storedPipe.Type = m_room.PipeType;
    m_storedPipe.Values.DiamOutside = m_room.PipeDiamOutside;
    m_storedPipe.Values.DiamInside = m_room.PipeDiamInside;
    m_storedPipe.Values.Undulation = m_room.PipeUndulation;
    m_storedPipe.Values.Lambda = m_room.PipeLambda;
    QStringList pipes = QuorelSurfaceLoops::PipeTypes(m_pModule->GetDatabases());
    const QString normative = QStringLiteral("По нормам: : ");
    if (pipes.removeOne(normative))
        pipes.prepend(normative);
    QuorelSurfaceLoops::FillPipeCombo(m_pUi->m_pPipeMaterialCmb, pipes, m_storedPipe);
    QuorelAuxiliary::FitComboToItems(m_pUi->m_pPipeMaterialCmb);

    m_pUi->m_pRoomName->setText(m_room.RoomName);
    m_pUi->m_pPipeStepR->setText(RoomFieldText(m_room.RegionalZone.PipeStep));
    m_pUi->m_pFloorSquareR->setText(RoomFieldText(m_room.RegionalZone.FlatSquare));
    m_pUi->m_pPipeStepM->setText(RoomFieldText(m_room.MainZone.PipeStep));
    m_pUi->m_pTempInside->setText(RoomFieldText(m_room.TempInRoom));
    m_pUi->m_pTempUnder->setText(RoomFieldText(m_room.TempUnderRoom));
    m_pUi->m_pFloorSquare->setText(RoomFieldText(m_room.FlatSquareSumm));
    m_pUi->m_pRegionalZoneGB->setChecked(!m_room.IsRZHidden);
    UpdateResultDisplay();

    QuorelSurfaceLoops::FillLayerTable(m_pUi->m_pLayerOverTable, m_room.LayerMaterialOver);
    QuorelSurfaceLoops::FillLayerTable(m_pUi->m_pLayerUnderTable, m_room.LayerMaterialUnder);

    const bool fluxMode = m_room.HeatFluxWndEnabled != 0;
    if (m_room.AverTempCoolant != 0.0 || m_room.MainZone.HeatFluxUp != 0.0)
    {
        m_pUi->m_pHeatFluxUpM->setEnabled(fluxMode);
        m_pUi->m_pAverTempCoolant->setEnabled(!fluxMode);
    }
    BlockInputSignals(false);

    slotPipeComboChanged(-5);
    slotOverlapeComboChanged(-5);
    if (m_room.AverTempCoolant == 0.0 && m_room.MainZone.HeatFluxUp == 0.0)
    {
        m_pUi->m_pHeatFluxUpM->setEnabled(true);
        m_pUi->m_pAverTempCoolant->setEnabled(true);
    }
    QuorelModuleSkeleton::RememberFieldTexts(this);
    ShowClimateNotice();
}

void CRoomDialog::ShowClimateNotice()
{
    // The temperature below a floor on the ground stays as the room holds
    // it; where the climate database of the project's settlement gives
    // another, the dialog says so beside it.
    const double climate =
        QuorelSurfaceLoops::ProjectStreetTemperature(m_pModule->GetDatabases(), m_pModule->GetProjectData());
    double shown = 0.0;
    const bool differs = m_room.OverlapeType == GroundSlabType() && QuorelClimateDatabase::ClimateValueKnown(climate)
        && !m_pUi->m_pTempUnder->text().trimmed().isEmpty()
        && QuorelModuleSkeleton::GuardedFieldValue(m_pUi->m_pTempUnder, shown) && shown != climate;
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
    // The mode boxes are rewritten without passing through their slots:
    // which of them is in use changes only when the user types.
    const bool tempBlocked = m_pUi->m_pAverTempCoolant->blockSignals(true);
    const bool fluxBlocked = m_pUi->m_pHeatFluxUpM->blockSignals(true);
    m_pUi->m_pAverTempCoolant->setText(RoomFieldText(m_room.AverTempCoolant));
    m_pUi->m_pHeatFluxUpM->setText(RoomFieldText(main.HeatFluxUp));
    m_pUi->m_pAverTempCoolant->blockSignals(tempBlocked);
    m_pUi->m_pHeatFluxUpM->blockSignals(fluxBlocked);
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
    if (!m_pUi->m_pAverTempCoolant->isEnabled())
        m_room.AverTempCoolant = 0.0;
    if (!m_pUi->m_pHeatFluxUpM->isEnabled())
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
    if (QuorelSurfaceLoops::PickLayer(m_pModule->GetDatabases(), m_pUi->m_pLayerOverTable, -1, -1.0))
        ResetResults();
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
    if (QuorelSurfaceLoops::PickLayer(m_pModule->GetDatabases(), m_pUi->m_pLayerOverTable, row, -1.0))
        ResetResults();
}

void CRoomDialog::DeleteLayer(QTableWidget* table)
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(3), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    table->removeRow(row);
    ResetResults();
}

void CRoomDialog::slotClickedBtnODelete()
{
    DeleteLayer(m_pUi->m_pLayerOverTable);
}

void CRoomDialog::slotClickedBtnUAdd()
{
    if (QuorelSurfaceLoops::PickLayer(m_pModule->GetDatabases(), m_pUi->m_pLayerUnderTable, -1, UnderLayerLimit()))
        ResetResults();
}

void CRoomDialog::slotClickedBtnUModify()
{
    int row = -1;
    if (!ChosenLayerRow(m_pUi->m_pLayerUnderTable, row))
        return;
    if (QuorelSurfaceLoops::PickLayer(m_pModule->GetDatabases(), m_pUi->m_pLayerUnderTable, row, UnderLayerLimit()))
        ResetResults();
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
    struct Box
    {
        QLineEdit* box;
        double* value;
    };
    std::vector<Box> boxes = {{m_pUi->m_pTempInside, &m_room.TempInRoom},
                              {m_pUi->m_pTempUnder, &m_room.TempUnderRoom},
                              {m_pUi->m_pPipeStepM, &m_room.MainZone.PipeStep},
                              {m_pUi->m_pFloorSquare, &m_room.FlatSquareSumm}};
    if (m_pUi->m_pRegionalZoneGB->isChecked())
    {
        boxes.push_back({m_pUi->m_pPipeStepR, &m_room.RegionalZone.PipeStep});
        boxes.push_back({m_pUi->m_pFloorSquareR, &m_room.RegionalZone.FlatSquare});
    }
    if (m_pUi->m_pAverTempCoolant->isEnabled())
        boxes.push_back({m_pUi->m_pAverTempCoolant, &m_room.AverTempCoolant});
    if (m_pUi->m_pHeatFluxUpM->isEnabled())
        boxes.push_back({m_pUi->m_pHeatFluxUpM, &m_room.MainZone.HeatFluxUp});
    for (const Box& entry : boxes)
    {
        double value = 0.0;
        // An untouched box keeps the room's value in full precision.
        if (ShowsValue(entry.box->text(), *entry.value))
            continue;
        // A box left empty gives no value: the calculation needs one.
        if (!QuorelModuleSkeleton::CheckGivenField(entry.box, value))
            return false;
        *entry.value = value;
    }
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
    {
        QuorelMaterialDatabase::TLayerSet layers;
        int row = 0;
        int column = 0;
        if (!QuorelSurfaceLoops::LayersFromTable(table, layers, &row, &column))
        {
            QuorelModuleSkeleton::CheckGuardedColumns(table);
            return false;
        }
        (table == m_pUi->m_pLayerOverTable ? m_room.LayerMaterialOver : m_room.LayerMaterialUnder) = layers;
    }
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
    const int message = CalculateFloorRoom(m_pUi->m_pHeatFluxUpM->isEnabled());
    if (message != FloorOk)
        ShowMessage(message);
}

void CRoomDialog::slotClickedBtnOk()
{
    if (m_pUi->m_pRoomName->text().isEmpty())
    {
        ShowMessage(7, true);
        return;
    }
    const QString name = m_pUi->m_pRoomName->text();
    if (name != m_storedName && m_pModule->GetRooms().count(name) != 0)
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
    const bool fluxGiven = m_pUi->m_pHeatFluxUpM->isEnabled();
    if ((fluxGiven ? m_room.MainZone.HeatFluxUp : m_room.AverTempCoolant) != 0.0)
    {
        const int message = CalculateFloorRoom(fluxGiven);
        if (message != FloorOk)
        {
            ShowMessage(message);
            return;
        }
    }
    m_room.RoomName = m_pUi->m_pRoomName->text();
    if (m_room.IsRZHidden)
        m_room.RegionalZone = CFloorZoneData();
    m_room.MainZone.FlatSquare = m_room.FlatSquareSumm - m_room.RegionalZone.FlatSquare;
    m_room.HeatFluxWndEnabled = m_pUi->m_pHeatFluxUpM->isEnabled() ? 1 : 0;
    accept();
}

void CRoomDialog::slotToggledRegZone(bool bChecked)
{
    ClearEdgeResults();
    m_room.IsRZHidden = !bChecked;
    UpdateResultDisplay();
}

void CRoomDialog::slotPipeComboChanged(int nIndex)
{
    m_room.PipeType = QuorelSurfaceLoops::ComboPipeType(m_pUi->m_pPipeMaterialCmb);
    const QuorelSurfaceLoops::CPipeValues pipe =
        QuorelSurfaceLoops::ChosenPipeValues(m_pModule->GetDatabases(), m_room.PipeType, m_storedPipe);
    m_room.PipeDiamOutside = pipe.DiamOutside;
    m_room.PipeDiamInside = pipe.DiamInside;
    m_room.PipeUndulation = pipe.Undulation;
    m_room.PipeLambda = pipe.Lambda;
    m_pUi->m_pDiamOutside->setText(RoomFieldText(pipe.DiamOutside));
    m_pUi->m_pDiamInside->setText(RoomFieldText(pipe.DiamInside));
    m_pUi->m_pUndulation->setText(RoomFieldText(pipe.Undulation));
    m_pUi->m_pLambda->setText(RoomFieldText(pipe.Lambda));
    if (nIndex != -5)
        ResetResults();
}

void CRoomDialog::slotOverlapeComboChanged(int nIndex)
{
    // The room's own coefficient for its own slab, the list's for another.
    m_room.OverlapeType = QuorelDatabase::ReferenceComboName(m_pUi->m_pOverlapeTypeCmb);
    const auto it = m_slabs.find(m_room.OverlapeType);
    if (m_room.OverlapeType == m_storedSlabType && m_dStoredSlabAlpha != 0.0)
        m_room.OverlapeAlpha = m_dStoredSlabAlpha;
    else
        m_room.OverlapeAlpha = it == m_slabs.end() ? 0.0 : it->second;
    if (nIndex == -5)
        return;
    ResetResults();
    const bool settlementKnown =
        QuorelSurfaceLoops::ProjectSettlement(m_pModule->GetDatabases(), m_pModule->GetProjectData()) != nullptr;
    if (m_room.OverlapeType != GroundSlabType())
    {
        if (settlementKnown)
        {
            m_room.TempUnderRoom = 0.0;
            m_pUi->m_pTempUnder->setText(RoomFieldText(0.0));
        }
        return;
    }
    const double street =
        QuorelSurfaceLoops::ProjectStreetTemperature(m_pModule->GetDatabases(), m_pModule->GetProjectData());
    if (QuorelClimateDatabase::ClimateValueKnown(street))
    {
        m_room.TempUnderRoom = street;
        m_pUi->m_pTempUnder->setText(RoomFieldText(street));
        return;
    }
    // No value in the climate database: the box stays empty for the user to type.
    m_pUi->m_pTempUnder->setText(QString());
    QMessageBox::warning(this, m_pMessage->GetTitle(), m_pMessage->GetText(28), QMessageBox::Ok);
}

void CRoomDialog::slotChangeEbTempHeat(const QString& text)
{
    if (!TakeTypedNumber(m_pUi->m_pAverTempCoolant, text, m_room.AverTempCoolant))
        return;
    BlockInputSignals(true);
    m_pUi->m_pHeatFluxUpM->setText(QStringLiteral("0"));
    if (m_room.AverTempCoolant != 0.0)
        m_pUi->m_pHeatFluxUpM->setEnabled(false);
    else
    {
        ResetResults();
        m_pUi->m_pHeatFluxUpM->setEnabled(true);
    }
    BlockInputSignals(false);
}

void CRoomDialog::slotChangeEbHeatflux(const QString& text)
{
    if (!TakeTypedNumber(m_pUi->m_pHeatFluxUpM, text, m_room.MainZone.HeatFluxUp))
        return;
    BlockInputSignals(true);
    m_pUi->m_pAverTempCoolant->setText(QStringLiteral("0"));
    if (m_room.MainZone.HeatFluxUp != 0.0)
        m_pUi->m_pAverTempCoolant->setEnabled(false);
    else
    {
        ResetResults();
        m_pUi->m_pAverTempCoolant->setEnabled(true);
    }
    BlockInputSignals(false);
}

void CRoomDialog::slotChangeRoomName(const QString& text)
{
    m_room.RoomName = text;
}

void CRoomDialog::slotChangetempInside(const QString& text)
{
    TakeTypedNumber(m_pUi->m_pTempInside, text, m_room.TempInRoom);
    ResetResults();
}

void CRoomDialog::slotChangetempUnder(const QString& text)
{
    TakeTypedNumber(m_pUi->m_pTempUnder, text, m_room.TempUnderRoom);
    ResetResults();
}

void CRoomDialog::slotChangePipeStepR(const QString& text)
{
    TakeTypedNumber(m_pUi->m_pPipeStepR, text, m_room.RegionalZone.PipeStep);
    ClearEdgeResults();
    UpdateResultDisplay();
}

void CRoomDialog::slotChangePipeStepM(const QString& text)
{
    if (TakeTypedNumber(m_pUi->m_pPipeStepM, text, m_room.MainZone.PipeStep))
    {
        // The edge zone's step follows with all its digits.
        m_room.RegionalZone.PipeStep = m_room.MainZone.PipeStep * 0.5;
        m_pUi->m_pPipeStepR->setText(RoomFieldText(m_room.RegionalZone.PipeStep));
    }
    ResetResults();
}

void CRoomDialog::slotChangeFloorSquare(const QString& text)
{
    TakeTypedNumber(m_pUi->m_pFloorSquare, text, m_room.FlatSquareSumm);
    ResetResults();
}

void CRoomDialog::slotChangeFloorSquareR(const QString& text)
{
    TakeTypedNumber(m_pUi->m_pFloorSquareR, text, m_room.RegionalZone.FlatSquare);
    ClearEdgeResults();
    UpdateResultDisplay();
}

} // namespace QuorelWarmFloor
