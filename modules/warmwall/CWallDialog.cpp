#include "CWallDialog.h"
#include "FieldWidth.h"

#include "CQuorelWarmWall.h"
#include "ClimateRecords.h"
#include "FieldRange.h"
#include "LayerDialog.h"
#include "SL_Climate.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "SL_Ranges.h"
#include "SL_SurfaceXml.h"
#include "SL_TableRows.h"
#include "UserNumber.h"
#include "WW_Fields.h"
#include "ui_WW_CWallDialog.h"

#include <QLabel>
#include <QMessageBox>

#include <cmath>

namespace QuorelWarmWall
{

using QuorelSurfaceLoops::Number;
namespace Ranges = QuorelSurfaceLoops::Ranges;

namespace
{

// The wall's typed numbers by their keys in the field table.
const std::pair<const char*, double CHeatedWallData::*> TypedValues[] = {
    {"TempAfterWall", &CHeatedWallData::TempAfterWall},
    {"TempHeatCarrierIN", &CHeatedWallData::TempHeatCarrierIN},
    {"TempHeatCarrierOUT", &CHeatedWallData::TempHeatCarrierOUT},
    {"PipeLengthCommon", &CHeatedWallData::PipeLengthCommon}};

} // namespace

CWallDialog::CWallDialog(CQuorelWarmWall* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui::WW_CWallDialog), m_pModule(module), m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle()), m_pParentWidget(parent)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pUi->m_pLayerBAddBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnBeforeAdd);
    connect(m_pUi->m_pLayerBModBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnBeforeModify);
    connect(m_pUi->m_pLayerBDelBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnBeforeDelete);
    connect(m_pUi->m_pLayerAAddBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnAfterAdd);
    connect(m_pUi->m_pLayerAModBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnAfterModify);
    connect(m_pUi->m_pLayerADelBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnAfterDelete);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnOk);
    SetAcceptButton(m_pUi->okButton);
    connect(m_pUi->m_pZoneAddBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnZoneAdd);
    connect(m_pUi->m_pZoneDelBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnZoneDelete);
    connect(m_pUi->m_pCalculateBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnCalculate);
    // The list of what is behind the wall is the view of the wall's value:
    // another entry takes the street's or the room's temperature; the entry
    // shown picked again brings back the temperature the wall held with it.
    m_pBehind = m_values.Choice("StreetAfterWall");
    m_pBehind->AddDependent([this] {
        const double behind = m_wallData.TempAfterWall;
        return std::function<void()>([this, behind] {
            m_wallData.TempAfterWall = behind;
            m_values["TempAfterWall"]->SetValue(behind);
        });
    });
    m_pBehind->Bind(m_pUi->m_pAfterWallCmb);
    connect(m_pBehind, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_wallData.StreetAfterWall = StreetBehind(name); });
    connect(m_pBehind, &QuorelModuleSkeleton::CChoiceValue::Picked, this, [this] {
        // What the user typed stays: the fields are taken first (a text
        // that is not a number keeps the record's value until the
        // calculation asks).
        UpdateData(true, false);
        ApplyAfterWallType();
        UpdateData(false);
        ShowClimateNotice();
        ResultsOutOfDate();
    });
    connect(m_pBehind, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, [this] {
        m_dAlphaAfter = AlphaBehind(m_wallData.StreetAfterWall);
        ShowClimateNotice();
        ResultsOutOfDate();
    });
    // The pipe list is the view of the wall's pipe: another pipe takes the
    // pipe database's numbers; the pipe shown picked again brings back the
    // wall's own.
    m_pPipe = m_values.Choice("PipeType");
    QuorelSurfaceLoops::BindPipeChoice(
        m_pPipe, m_pUi->m_pPipeMaterialCmb, [this] { return m_pModule->GetDatabases(); },
        [this] { return QuorelSurfaceLoops::RecordPipeValues(m_wallData); },
        [this](const QString& pipe) { m_wallData.PipeType = pipe; },
        [this](const QuorelSurfaceLoops::CPipeValues& pipe) { ShowWallPipe(pipe); }, [this] { ResultsOutOfDate(); });
    connect(m_pUi->m_pWallName, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_wallData.WallName = name; });
    connect(m_pUi->m_pLayerBeforeTable, &QTableWidget::cellDoubleClicked, this,
            &CWallDialog::OnCellDoubleClickedBefore);
    connect(m_pUi->m_pLayerAfterTable, &QTableWidget::cellDoubleClicked, this, &CWallDialog::OnCellDoubleClickedAfter);
    connect(m_pUi->m_pZonesTable, &QTableWidget::cellClicked, this, &CWallDialog::OnCellClickedZones);
    connect(m_pUi->m_pZones2Table, &QTableWidget::cellClicked, this, &CWallDialog::OnCellClickedZones2);
    for (QTableWidget* table : {m_pUi->m_pLayerBeforeTable, m_pUi->m_pLayerAfterTable})
        table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The seven results of a zone side by side at the dialog's opening size.
    QuorelSurfaceLoops::TwoLineHeaders(m_pUi->m_pZones2Table);
    for (QTableWidget* table :
         {m_pUi->m_pLayerBeforeTable, m_pUi->m_pLayerAfterTable, m_pUi->m_pZonesTable, m_pUi->m_pZones2Table})
    {
        QuorelModuleSkeleton::ReserveRowNumbers(table);
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
    }
    for (QLineEdit* box : {m_pUi->m_pDiamOutside, m_pUi->m_pDiamInside, m_pUi->m_pUndulation, m_pUi->m_pLambda,
                           m_pUi->m_pWallSquare, m_pUi->m_pHeatFluxBefore, m_pUi->m_pHeatFluxAfter})
        QuorelSurfaceLoops::SetReadOnlyColours(box);

    // Every number the user types takes the range the project reader reads
    // it with: a finished edit beyond it is refused where it is typed. The
    // pipe's boxes show the pipe database's values and are bound the same.
    const QString title = m_pMessage->GetTitle();
    // The temperatures and the net pipe length are views of the wall's
    // values: a finished edit writes the wall, a refused one names the field.
    const std::pair<const char*, QLineEdit*> views[] = {{"TempAfterWall", m_pUi->m_pTemp1},
                                                        {"TempHeatCarrierIN", m_pUi->m_pTemp2},
                                                        {"TempHeatCarrierOUT", m_pUi->m_pTemp3},
                                                        {"PipeLengthCommon", m_pUi->m_pPipeSumLength}};
    for (const auto& view : views)
        m_values[view.first]->Bind(view.second);
    for (const auto& typed : TypedValues)
    {
        const auto member = typed.second;
        connect(m_values[typed.first], &QuorelModuleSkeleton::CFieldValue::Committed, this,
                [this, member](double value) { m_wallData.*member = value; });
    }
    // The net pipe length is the zones' (the calculation gives it): another
    // number typed there is refused, not overwritten at the next calculation.
    m_values["PipeLengthCommon"]->SetCheck([this](double value) { return PipeLengthRefusal(value); });
    connect(m_values["TempAfterWall"], &QuorelModuleSkeleton::CFieldValue::Committed, this,
            &CWallDialog::ShowClimateNotice);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pDiamOutside, Ranges::PipeDiameter);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pDiamInside, Ranges::PipeDiameter);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pUndulation, Ranges::PipeRoughness);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->m_pLambda, Ranges::PipeConductivity);
    // The layers' thickness and conductivity cells are views of each row's
    // values, named by their table, column and row.
    m_pLayersUnder = new QuorelSurfaceLoops::CLayerTableValues(
        m_pUi->m_pLayerBeforeTable, Fields().Field("LayerMaterialUnder@Thickness"),
        Fields().Field("LayerMaterialUnder@Lambda"), title, this);
    m_pLayersOver = new QuorelSurfaceLoops::CLayerTableValues(
        m_pUi->m_pLayerAfterTable, Fields().Field("LayerMaterialOver@Thickness"),
        Fields().Field("LayerMaterialOver@Lambda"), title, this);
    for (QuorelSurfaceLoops::CLayerTableValues* layers : {m_pLayersUnder, m_pLayersOver})
        connect(layers, &QuorelSurfaceLoops::CLayerTableValues::Changed, this, &CWallDialog::LayersChanged);

    // Under the layer tables, the column whose tables give way to them:
    // where the street temperature differs from the climate database's, and
    // where the project's pipe numbers differ from the pipe database's. The
    // right column's fields keep their height, so the dialog fits a
    // 1280 x 800 screen with both notices shown.
    m_pClimateNotice = QuorelSurfaceLoops::AddNotice(this, m_pUi->leftColumn, m_pUi->label_2->font(),
                                                     QStringLiteral("m_pClimateNotice"));
    m_pPipeNotice = QuorelSurfaceLoops::AddNotice(this, m_pUi->leftColumn, m_pUi->label_6->font(),
                                                  QStringLiteral("m_pPipeNotice"));

    // A changed input leaves the results shown out of date.
    for (const char* key : {"TempAfterWall", "TempHeatCarrierIN", "TempHeatCarrierOUT"})
        connect(m_values[key], &QuorelModuleSkeleton::CFieldValue::Committed, this, &CWallDialog::ResultsOutOfDate);
}

CWallDialog::~CWallDialog() = default;

void CWallDialog::NotANumber(const QString& text, bool interactive)
{
    if (interactive)
        QMessageBox::critical(m_pParentWidget, m_pMessage->GetTitle(), m_pMessage->GetText(28, text), QMessageBox::Ok);
}

QString CWallDialog::NotFiniteInputText(const CHeatedWallData& wall) const
{
    // The calculation's first input the record holds no number for, as the
    // record holds it (a temperature the climate database did not give, a
    // pipe number), never the text of a box.
    for (const double value : {m_dTempInRoom, wall.TempAfterWall, wall.TempHeatCarrierIN, wall.TempHeatCarrierOUT,
                               wall.PipeDiamOutside, wall.PipeDiamInside, wall.PipeLambda})
        if (!std::isfinite(value))
            return QString::number(value);
    return QString();
}

double CWallDialog::TypedZonesPipeLength() const
{
    return ZonesPipeLength(TypedZones());
}

TWallZoneSet CWallDialog::TypedZones() const
{
    TWallZoneSet zones;
    for (std::size_t row = 0; row < m_zoneValues.size(); ++row)
    {
        CWallZoneData zone;
        zone.WallZoneID = static_cast<unsigned int>(row);
        zone.PipeStep = m_zoneValues[row].first->Value();
        zone.ZoneSquare = m_zoneValues[row].second->Value();
        zones.insert(zone);
    }
    return zones;
}

void CWallDialog::AppendZoneRow(const CWallZoneData& zone)
{
    const int row = m_pUi->m_pZones2Table->rowCount();
    m_pUi->m_pZonesTable->insertRow(row);
    m_pUi->m_pZones2Table->insertRow(row);
    QuorelModuleSkeleton::CFieldValue* values[2] = {nullptr, nullptr};
    const std::pair<const char*, double> typed[] = {{"PipeStep", zone.PipeStep}, {"ZoneSquare", zone.ZoneSquare}};
    for (int column = 0; column < 2; ++column)
    {
        auto* value = new QuorelModuleSkeleton::CFieldValue(Fields().Field(typed[column].first), this);
        value->SetTitle(m_pMessage->GetTitle());
        value->SetValue(typed[column].second);
        value->BindCell(m_pUi->m_pZonesTable, row, column);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CWallDialog::ResultsOutOfDate);
        values[column] = value;
    }
    m_zoneValues.emplace_back(values[0], values[1]);
    FillZoneRow(row, zone);
}

void CWallDialog::FillZones(const TWallZoneSet& zones)
{
    // Every row's values are made again: a row's refusal names its row.
    for (const auto& row : m_zoneValues)
    {
        delete row.first;
        delete row.second;
    }
    m_zoneValues.clear();
    m_pUi->m_pZonesTable->setRowCount(0);
    m_pUi->m_pZones2Table->setRowCount(0);
    for (const CWallZoneData& zone : zones)
        AppendZoneRow(zone);
}

QString CWallDialog::PipeLengthRefusal(double value) const
{
    // The length as the field shows it (to the millimetre) is the zones'.
    const double zones = TypedZonesPipeLength();
    if (std::fabs(value - zones) < 0.0005)
        return QString();
    return m_pMessage->GetText(34)
        .arg(QuorelModuleSkeleton::FieldValueText(value, 3), QuorelAuxiliary::ShownValue(zones, 3));
}

void CWallDialog::SetWallData(const CHeatedWallData& wall, const double& tempInRoom, const bool& useClimate,
                              const double& tempOutside)
{
    m_bLoading = true;
    m_dTempInRoom = tempInRoom;
    m_wallData = wall;

    const bool settlementKnown =
        QuorelSurfaceLoops::ProjectSettlement(m_pModule->GetDatabases(), m_pModule->GetProjectData()) != nullptr;
    const double climate =
        QuorelSurfaceLoops::ProjectStreetTemperature(m_pModule->GetDatabases(), m_pModule->GetProjectData());
    // A wall that already faces the street keeps its own street temperature
    // (the dialog says where the climate database gives another); the first
    // wall of a room and a wall turned to the street take the climate's.
    if (!useClimate && wall.StreetAfterWall && QuorelClimateDatabase::ClimateValueKnown(tempOutside))
        m_dTempStreet = tempOutside;
    else if (QuorelClimateDatabase::ClimateValueKnown(climate))
        m_dTempStreet = climate;
    else
        m_dTempStreet = QuorelClimateDatabase::MissingClimateValue;
    if (useClimate && !settlementKnown)
        QMessageBox::warning(m_pParentWidget, m_pMessage->GetTitle(), m_pMessage->GetText(27), QMessageBox::Ok);

    m_pBehind->SetValue(BehindWallName(m_wallData.StreetAfterWall));
    ApplyAfterWallType();

    // The wall's pipe with its own numbers; a type the pipe database lacks
    // stays the wall's, marked. A wall without numbers takes the
    // database's.
    const QStringList pipes = QuorelSurfaceLoops::PipeTypes(m_pModule->GetDatabases());
    QuorelSurfaceLoops::CPipeValues pipe = QuorelSurfaceLoops::RecordPipeValues(m_wallData);
    QuorelSurfaceLoops::CompleteRecordPipe(m_pModule->GetDatabases(), pipes, m_wallData.PipeType, pipe);
    m_pPipe->SetNames(pipes);
    m_pPipe->SetValue(m_wallData.PipeType);
    ShowWallPipe(pipe);

    UpdateData(false);
    m_pLayersUnder->Fill(m_wallData.LayersUnder);
    m_pLayersOver->Fill(m_wallData.LayersOver);
    FillZones(m_wallData.WallZones);
    CalcResistances();
    m_bLoading = false;
    ShowClimateNotice();
    MarkShown();
}

int CWallDialog::TypedWall(CHeatedWallData& wall) const
{
    // The typed numbers are the wall's already (a finished edit writes them).
    wall = m_wallData;
    wall.LayersUnder = m_pLayersUnder->Layers();
    wall.LayersOver = m_pLayersOver->Layers();
    wall.WallZones = TypedZones();
    return CalculateHeatedWall(wall, m_dTempInRoom);
}

QString CWallDialog::EditedState() const
{
    CHeatedWallData wall;
    TypedWall(wall);
    // A zone row the calculation leaves out (no pitch or no area yet) is
    // still one the user added or typed: the rows count as they stand.
    const TWallZoneSet typed = TypedZones();
    if (wall.WallZones.size() != typed.size())
        wall.WallZones = typed;
    return QuorelSurfaceLoops::RecordText(wall, &WriteHeatedWall);
}

void CWallDialog::ShowClimateNotice()
{
    // The street temperature the wall holds stays as it is; where the
    // climate database of the project's settlement gives another, the
    // dialog says so beside it.
    const double climate =
        QuorelSurfaceLoops::ProjectStreetTemperature(m_pModule->GetDatabases(), m_pModule->GetProjectData());
    const QuorelModuleSkeleton::CFieldValue* behind = m_values["TempAfterWall"];
    const bool differs = m_wallData.StreetAfterWall && QuorelClimateDatabase::ClimateValueKnown(climate)
        && behind->IsGiven() && behind->Value() != climate;
    if (differs)
        m_pClimateNotice->setText(m_pMessage->GetText(33, QuorelAuxiliary::ShownValue(climate, 2)));
    m_pClimateNotice->setVisible(differs);
}

void CWallDialog::ApplyAfterWallType()
{
    QuorelWarmWall::ApplyAfterWallType(m_wallData, m_dTempInRoom, m_dTempStreet);
    m_dAlphaAfter = AlphaBehind(m_wallData.StreetAfterWall);
}

bool CWallDialog::UpdateData(bool save, bool interactive)
{
    if (!save)
    {
        m_pUi->m_pWallName->setText(m_wallData.WallName);
        // A temperature nobody knows (no climate value) is shown empty.
        for (const auto& typed : TypedValues)
            m_values[typed.first]->SetValue(m_wallData.*typed.second);
        // The net pipe length is the zones' (calculated): shown as results are.
        m_values["PipeLengthCommon"]->SetCalculated(m_wallData.PipeLengthCommon);
        m_pUi->m_pHeatFluxBefore->setText(WallTotalText(m_wallData.HeatFluxBefore2));
        m_pUi->m_pHeatFluxAfter->setText(WallTotalText(m_wallData.HeatFluxAfter2));
        m_pUi->m_pWallSquare->setText(WallTotalText(m_wallData.WallSquare));
        return true;
    }
    // The name, the pipe with its numbers and what is behind the wall are
    // the record's already (their boxes set them as they change).
    // An edit still under way ends as leaving its field would (said where
    // it is refused); the wall takes the values in force.
    const bool finished = m_values.FinishEdits();
    for (const auto& typed : TypedValues)
        if (m_values[typed.first]->IsGiven())
            m_wallData.*typed.second = m_values[typed.first]->Value();
    if (interactive && !finished)
        return false;
    for (const char* key : {"TempAfterWall", "TempHeatCarrierIN", "TempHeatCarrierOUT"})
    {
        const QuorelModuleSkeleton::CFieldValue* value = m_values[key];
        if (value->IsGiven())
            continue;
        if (interactive)
            QMessageBox::warning(this, m_pMessage->GetTitle(), value->RefusalText(QString()), QMessageBox::Ok);
        return false;
    }
    return true;
}

void CWallDialog::FillZoneRow(int row, const CWallZoneData& zone)
{
    // The zone's step and area are views of the row's values (AppendZoneRow).
    const double results[] = {zone.TempIN,         zone.TempOUT,       zone.TempAVR,
                              zone.HeatFluxBefore, zone.HeatFluxAfter, zone.TempWallSurfaceBefore,
                              zone.TempWallSurfaceAfter};
    for (int column = 0; column < 7; ++column)
        m_pUi->m_pZones2Table->setItem(row, column, new QTableWidgetItem(ZoneResultText(results[column])));
    // The columns widen to the zone's texts and never narrow: a calculation
    // that fills the results again leaves them where they stood.
    for (QTableWidget* table : {m_pUi->m_pZonesTable, m_pUi->m_pZones2Table})
    {
        QuorelSurfaceLoops::ColourRow(table, row);
        QuorelModuleSkeleton::WidenColumnsToContents(table);
        table->resizeRowsToContents();
    }
}

void CWallDialog::CalcResistances()
{
    const CWallResistances r = WallResistances(m_wallData);
    m_dResistBeforeSum = r.BeforeSum;
    m_dResistAfterSum = r.AfterSum;
    m_dResistBefore = r.Before;
    m_dResistAfter = r.After;
    m_dPipeResist = r.Pipe;
}

bool CWallDialog::ReadTables(bool interactive)
{
    // A cell's edit still under way ends as leaving it would (said where it
    // is refused); the wall takes the values in force.
    bool finished = m_pLayersUnder->FinishEdits();
    finished = m_pLayersOver->FinishEdits() && finished;
    for (const auto& row : m_zoneValues)
    {
        finished = row.first->FinishEdit() && finished;
        finished = row.second->FinishEdit() && finished;
    }
    m_wallData.LayersUnder = m_pLayersUnder->Layers();
    m_wallData.LayersOver = m_pLayersOver->Layers();
    m_wallData.WallZones = TypedZones();
    return finished || !interactive;
}

bool CWallDialog::Calculate(bool interactive)
{
    CHeatedWallData before = m_wallData;
    if (!UpdateData(true, interactive) || !ReadTables(interactive))
    {
        m_wallData = before;
        return false;
    }
    CalcResistances();
    CHeatedWallData wall;
    if (TypedWall(wall) != WallOk)
    {
        NotANumber(NotFiniteInputText(wall), interactive);
        m_wallData = before;
        return false;
    }
    m_wallData = wall;
    FillZones(m_wallData.WallZones);
    UpdateData(false);
    return true;
}

void CWallDialog::OnBnClickedBtnCalculate()
{
    Calculate(true);
}

const CHeatedWallData& CWallDialog::GetCalculatedWall()
{
    Calculate(false);
    return m_wallData;
}

void CWallDialog::OnBnClickedBtnOk()
{
    if (m_wallData.WallName.isEmpty())
    {
        QMessageBox::critical(m_pParentWidget, m_pMessage->GetTitle(), m_pMessage->GetText(21), QMessageBox::Ok);
        return;
    }
    if (m_takenNames.contains(m_wallData.WallName))
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(20), QMessageBox::Ok);
        m_pUi->m_pWallName->setFocus();
        return;
    }
    // The stored results are always those of the inputs as they stand.
    if (!Calculate(true))
        return;
    accept();
}

void CWallDialog::ShowWallPipe(const QuorelSurfaceLoops::CPipeValues& pipe)
{
    QuorelSurfaceLoops::SetRecordPipeValues(m_wallData, pipe);
    m_pUi->m_pDiamOutside->setText(Number(pipe.DiamOutside));
    m_pUi->m_pDiamInside->setText(Number(pipe.DiamInside));
    m_pUi->m_pUndulation->setText(Number(pipe.Undulation));
    m_pUi->m_pLambda->setText(Number(pipe.Lambda));
    const QString notice =
        QuorelSurfaceLoops::PipeDatabaseNotice(m_pModule->GetDatabases(), m_wallData.PipeType, pipe);
    m_pPipeNotice->setText(notice);
    m_pPipeNotice->setVisible(!notice.isEmpty());
}

void CWallDialog::LayersChanged()
{
    ReadTables(false);
    CalcResistances();
    ResultsOutOfDate();
}

void CWallDialog::ResultsOutOfDate()
{
    // The zones' results and the wall's fluxes wait for the next
    // calculation ("Рассчитать", or "Принять", which calculates); the net
    // pipe length follows the zones at once.
    for (int row = 0; row < m_pUi->m_pZones2Table->rowCount(); ++row)
        for (int column = 0; column < m_pUi->m_pZones2Table->columnCount(); ++column)
            if (QTableWidgetItem* item = m_pUi->m_pZones2Table->item(row, column))
                item->setText(QString());
    m_pUi->m_pHeatFluxBefore->clear();
    m_pUi->m_pHeatFluxAfter->clear();
    m_pUi->m_pWallSquare->clear();
    m_values["PipeLengthCommon"]->SetCalculated(TypedZonesPipeLength());
}

void CWallDialog::OnBnClickedBtnBeforeAdd()
{
    if (m_pLayersUnder->Pick(m_pModule->GetDatabases(), -1, -1.0))
        LayersChanged();
}

bool CWallDialog::ChosenLayerRow(QTableWidget* table, int& row)
{
    row = table->currentRow();
    if (row >= 0 && row < table->rowCount())
        return true;
    QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(32), QMessageBox::Ok);
    return false;
}

void CWallDialog::OnBnClickedBtnBeforeModify()
{
    int row = -1;
    if (ChosenLayerRow(m_pUi->m_pLayerBeforeTable, row) && m_pLayersUnder->Pick(m_pModule->GetDatabases(), row, -1.0))
        LayersChanged();
}

void CWallDialog::OnBnClickedBtnAfterAdd()
{
    if (m_pLayersOver->Pick(m_pModule->GetDatabases(), -1, -1.0))
        LayersChanged();
}

void CWallDialog::OnBnClickedBtnAfterModify()
{
    int row = -1;
    if (ChosenLayerRow(m_pUi->m_pLayerAfterTable, row) && m_pLayersOver->Pick(m_pModule->GetDatabases(), row, -1.0))
        LayersChanged();
}

void CWallDialog::DeleteLayer(QTableWidget* table)
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(m_pParentWidget, m_pMessage->GetTitle(), m_pMessage->GetText(3),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    (table == m_pUi->m_pLayerBeforeTable ? m_pLayersUnder : m_pLayersOver)->RemoveRow(row);
    LayersChanged();
}

void CWallDialog::OnBnClickedBtnBeforeDelete()
{
    DeleteLayer(m_pUi->m_pLayerBeforeTable);
}

void CWallDialog::OnBnClickedBtnAfterDelete()
{
    DeleteLayer(m_pUi->m_pLayerAfterTable);
}

void CWallDialog::OnBnClickedBtnZoneAdd()
{
    AppendZoneRow(CWallZoneData());
}

void CWallDialog::OnBnClickedBtnZoneDelete()
{
    const int row = m_pUi->m_pZonesTable->currentRow();
    if (row < 0 || row >= int(m_zoneValues.size()))
        return;
    TWallZoneSet zones;
    unsigned int id = 0;
    for (std::size_t index = 0; index < m_zoneValues.size(); ++index)
    {
        if (int(index) == row)
            continue;
        CWallZoneData zone;
        zone.WallZoneID = id++;
        zone.PipeStep = m_zoneValues[index].first->Value();
        zone.ZoneSquare = m_zoneValues[index].second->Value();
        zones.insert(zone);
    }
    FillZones(zones);
    ResultsOutOfDate();
}

void CWallDialog::OnCellDoubleClickedBefore(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    if (nCol == 0)
        OnBnClickedBtnBeforeModify();
}

void CWallDialog::OnCellDoubleClickedAfter(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    if (nCol == 0)
        OnBnClickedBtnAfterModify();
}

void CWallDialog::OnCellClickedZones(int nRow, int nCol)
{
    Q_UNUSED(nCol);
    m_pUi->m_pZones2Table->setCurrentCell(nRow, 0);
}

void CWallDialog::OnCellClickedZones2(int nRow, int nCol)
{
    Q_UNUSED(nCol);
    m_pUi->m_pZonesTable->setCurrentCell(nRow, 0);
}

} // namespace QuorelWarmWall
