#include "CTab_01.h"

#include "ClimateDatabase.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "CQuorelWarmSquare.h"
#include "SL_Climate.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "UserNumber.h"
#include "WS_Message.h"
#include "ui_WS_CTab01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QGroupBox>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace QuorelWarmSquare
{

using QuorelClimateDatabase::ClimateValueKnown;
using QuorelClimateDatabase::MissingClimateValue;

namespace
{

// Names of the reference tables, as the tables carry them.
QString SchemeWithoutFence()
{
    return QCoreApplication::translate("QuorelWarmSquare", "Без ограждений");
}

QString OnTheGround()
{
    return QCoreApplication::translate("QuorelWarmSquare", "По грунту");
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("WS_CTab01", text);
}

// A number as the page shows it; a missing value is an empty field.
QString Shown(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 2) : QString();
}

// The number fields of the page. Climate fields may stay empty (the
// climate database lacks the value and the user has not typed one).
struct CNumberField
{
    QLineEdit* Ui::WS_CTab01::*edit;
    double CSquareData::*field;
    bool climate;
};

// Read in this order on save, so the snowfall column's blizzard box wins.
const CNumberField NumberFields[] = {
    {&Ui::WS_CTab01::lineEdit_2, &CSquareData::TempSnowFall, true},
    {&Ui::WS_CTab01::lineEdit_4, &CSquareData::WinvelocitySnowFall, true},
    {&Ui::WS_CTab01::lineEdit_6, &CSquareData::HumiditySnowFall, true},
    {&Ui::WS_CTab01::lineEdit_8, &CSquareData::IntensitySnowFall, true},
    {&Ui::WS_CTab01::lineEdit_12, &CSquareData::TemCalcUnderShowFall, true},
    {&Ui::WS_CTab01::lineEdit_5, &CSquareData::WinvelocitySnowMove, true},
    {&Ui::WS_CTab01::lineEdit_7, &CSquareData::HumidityTempCalc, true},
    {&Ui::WS_CTab01::lineEdit_11, &CSquareData::IntensitySnowWind, true},
    {&Ui::WS_CTab01::lineEdit_10, &CSquareData::IntensitySnowWind, true},
    {&Ui::WS_CTab01::lineEdit_20, &CSquareData::PipeStep, false},
    {&Ui::WS_CTab01::lineEdit_14, &CSquareData::SquareWidth, false},
    {&Ui::WS_CTab01::lineEdit_15, &CSquareData::SquareLength, false},
    {&Ui::WS_CTab01::lineEdit_16, &CSquareData::SquareHeight, false},
    {&Ui::WS_CTab01::lineEdit_17, &CSquareData::SquareSquare, false},
};

// Looked up, never typed: shown only.
const CNumberField ShownFields[] = {
    {&Ui::WS_CTab01::lineEdit_9, &CSquareData::IntensitySnowMove, false},
    {&Ui::WS_CTab01::m_pDiamOutside, &CSquareData::PipeDiamOutside, false},
    {&Ui::WS_CTab01::m_pDiamInside, &CSquareData::PipeDiamInside, false},
    {&Ui::WS_CTab01::m_pUndulation, &CSquareData::PipeUndulation, false},
    {&Ui::WS_CTab01::m_pLambda, &CSquareData::PipeLambda, false},
};

// Group-box titles bold italic, everything inside them in the page's font.
void EmphasiseGroupTitles(QWidget* page)
{
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
    {
        QFont title = page->font();
        title.setBold(true);
        title.setItalic(true);
        box->setFont(title);
        for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QGroupBox*>(child))
                child->setFont(page->font());
    }
}

// Climate value or the missing-value marker.
double Known(double value)
{
    return ClimateValueKnown(value) ? value : MissingClimateValue;
}

// The snowfall wind: a third of the transfer wind, at least 1 m/s.
double SnowFallWind(double moveWind)
{
    if (!ClimateValueKnown(moveWind))
        return MissingClimateValue;
    const double wind = moveWind / 3.0;
    return wind < 1.0 ? 1.0 : wind;
}

QString TemperatureText(double value)
{
    return ClimateValueKnown(value) ? QString::number(value, 'g', 6) : QString();
}

} // namespace

CTab_01::CTab_01(CQuorelWarmSquare* module, CMessage* message, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::WS_CTab01), m_pModule(module), m_pMessage(message)
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("CTab_01"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    EmphasiseGroupTitles(this);
    for (QLineEdit* box : {m_pUi->lineEdit_1, m_pUi->lineEdit_9, m_pUi->m_pDiamOutside, m_pUi->m_pDiamInside,
                           m_pUi->m_pUndulation, m_pUi->m_pLambda})
        QuorelSurfaceLoops::SetReadOnlyColours(box);
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
    {
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(table, &QTableWidget::itemChanged, this, &CTab_01::OnLayerCellChanged);
    }

    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_pUi->m_pNextBtn, &QPushButton::clicked, this, &CTab_01::OnNextStep);
    connect(m_pUi->groupBox_3, &QGroupBox::clicked, this, &CTab_01::OnEnableSnowMove);
    connect(m_pUi->m_pLayerOAddBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnOAdd);
    connect(m_pUi->m_pLayerOModBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnOModify);
    connect(m_pUi->m_pLayerODelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnODelete);
    connect(m_pUi->m_pLayerUAddBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnUAdd);
    connect(m_pUi->m_pLayerUModBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnUModify);
    connect(m_pUi->m_pLayerUDelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnUDelete);
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_pUi->m_pPipeMaterialCmb, indexChanged, this, &CTab_01::OnPipeComboChanged);
    connect(m_pUi->m_pSquareDownsideCmb, indexChanged, this, &CTab_01::OnSquareDownsideComboChanged);
    connect(m_pUi->m_pSquareSchemaCmb, indexChanged, this, &CTab_01::OnSquareSchemaComboChanged);
    connect(m_pUi->m_pSquareTypeCmb, indexChanged, this, &CTab_01::OnSquareTypeComboChanged);
    connect(m_pUi->m_pCoolantTypeCmb, indexChanged, this, &CTab_01::OnCoolantTypeComboChanged);
    connect(m_pUi->m_pWithCoverChB, &QCheckBox::stateChanged, this, &CTab_01::OnSquareSchemaComboChanged);
    connect(m_pUi->lineEdit_2, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit2);
    connect(m_pUi->lineEdit_3, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit3);
    connect(m_pUi->lineEdit_5, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit5);
    connect(m_pUi->lineEdit_10, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit10);
    connect(m_pUi->lineEdit_11, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit11);
    connect(m_pUi->lineEdit_14, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit14);
    connect(m_pUi->lineEdit_15, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit15);
    connect(m_pUi->lineEdit_16, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit16);
    for (QLineEdit* box : {m_pUi->lineEdit_4, m_pUi->lineEdit_6, m_pUi->lineEdit_7, m_pUi->lineEdit_8,
                           m_pUi->lineEdit_12, m_pUi->lineEdit_13, m_pUi->lineEdit_17, m_pUi->lineEdit_20})
        connect(box, &QLineEdit::textChanged, this, &CTab_01::OnEnChangeEdit);
    // A text that is no number is said, and the hydraulic question asked,
    // once the edit is finished, not at every typed character.
    for (const CNumberField& number : NumberFields)
        connect(m_pUi.data()->*number.edit, &QLineEdit::editingFinished, this, &CTab_01::OnEditFinished);
    for (QLineEdit* box : {m_pUi->lineEdit_3, m_pUi->lineEdit_13})
        connect(box, &QLineEdit::editingFinished, this, &CTab_01::OnEditFinished);
    connect(m_pUi->m_pLayerOverTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedO);
    connect(m_pUi->m_pLayerUnderTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedU);
}

CTab_01::~CTab_01() = default;

QTableWidget* CTab_01::LayerOverTable() const
{
    return m_pUi->m_pLayerOverTable;
}

QTableWidget* CTab_01::LayerUnderTable() const
{
    return m_pUi->m_pLayerUnderTable;
}

void CTab_01::BlockInputSignals(bool block)
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->blockSignals(block);
    m_pUi->m_pWithCoverChB->blockSignals(block);
    for (QComboBox* combo : {m_pUi->m_pPipeMaterialCmb, m_pUi->m_pSquareDownsideCmb, m_pUi->m_pSquareSchemaCmb,
                             m_pUi->m_pSquareTypeCmb, m_pUi->m_pCoolantTypeCmb})
        combo->blockSignals(block);
}

void CTab_01::UpdateData(bool save)
{
    CSquareData& d = m_pModule->GetData();
    BlockInputSignals(true);
    if (save)
    {
        for (const CNumberField& number : NumberFields)
        {
            const QString text = (m_pUi.data()->*number.edit)->text();
            double& field = d.*number.field;
            // An untouched box keeps the record's value in full precision.
            if (text == Shown(field))
                continue;
            double value = 0.0;
            if (number.climate && text.trimmed().isEmpty())
                field = MissingClimateValue;
            else if (QuorelAuxiliary::ReadUserDouble(text, value))
                field = value;
            // Anything else is said when the edit is finished; the record
            // keeps its value meanwhile.
        }
        // While snow transfer is off its boxes are empty and the record
        // keeps the marker.
        if (d.SnowMoveEnabled)
        {
            d.TempCalc = m_pUi->lineEdit_3->text();
            d.TemCalcUnderShowMove = m_pUi->lineEdit_13->text();
        }
        d.PipeType = m_pUi->m_pPipeMaterialCmb->currentText();
        d.Downside.SquareDownsideType = m_pUi->m_pSquareDownsideCmb->currentText();
        d.Scheme.Description = m_pUi->m_pSquareSchemaCmb->currentText();
        d.Scheme.WithCover = m_pUi->m_pWithCoverChB->isChecked();
        d.SquareType.SquareTypeTypeS = m_pUi->m_pSquareTypeCmb->currentText();
        d.CoolantType = m_pUi->m_pCoolantTypeCmb->currentText();
    }
    else
    {
        m_pUi->lineEdit_1->setText(d.settlement);
        for (const CNumberField& number : NumberFields)
            (m_pUi.data()->*number.edit)->setText(Shown(d.*number.field));
        for (const CNumberField& number : ShownFields)
            (m_pUi.data()->*number.edit)->setText(Shown(d.*number.field));
        m_pUi->lineEdit_3->setText(ShownTransferTemperature(d.TempCalc));
        m_pUi->lineEdit_13->setText(ShownTransferTemperature(d.TemCalcUnderShowMove));
        m_pUi->m_pWithCoverChB->setChecked(d.Scheme.WithCover);
        const auto select = [](QComboBox* combo, const QString& text) {
            const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                combo->setCurrentIndex(index);
        };
        select(m_pUi->m_pPipeMaterialCmb, d.PipeType);
        select(m_pUi->m_pSquareDownsideCmb, d.Downside.SquareDownsideType);
        select(m_pUi->m_pSquareSchemaCmb, d.Scheme.Description);
        select(m_pUi->m_pSquareTypeCmb, d.SquareType.SquareTypeTypeS);
        select(m_pUi->m_pCoolantTypeCmb, d.CoolantType);
    }
    if (d.Scheme.Description == SchemeWithoutFence())
    {
        d.SquareHeight = 0.0;
        m_pUi->lineEdit_16->setText(QStringLiteral("0"));
    }
    BlockInputSignals(false);
}

void CTab_01::FillNameCombo(QComboBox* combo, const QStringList& names, const QString& current)
{
    QStringList unique;
    for (const QString& name : names)
        if (!unique.contains(name))
            unique << name;
    combo->clear();
    combo->addItems(unique);
    combo->setCurrentIndex(qMax(0, unique.indexOf(current)));
}

void CTab_01::FillInputControls()
{
    UpdateData(false);
    BlockInputSignals(true);
    const CSquareData& d = m_pModule->GetData();
    const CSquareTables& tables = m_pModule->GetTables();
    m_pUi->m_pWithCoverChB->setChecked(d.Scheme.WithCover);
    FillNameCombo(m_pUi->m_pPipeMaterialCmb, QuorelSurfaceLoops::PipeTypes(m_pModule->GetDatabases()), d.PipeType);
    QStringList downsides;
    for (const auto& entry : tables.Downsides)
        downsides << entry.first;
    FillNameCombo(m_pUi->m_pSquareDownsideCmb, downsides, d.Downside.SquareDownsideType);
    QStringList schemes;
    for (const CSquareSchemeData& scheme : tables.Schemes)
        schemes << scheme.Description;
    FillNameCombo(m_pUi->m_pSquareSchemaCmb, schemes, d.Scheme.Description);
    QStringList types;
    for (const auto& entry : tables.SquareTypes)
        types << entry.first;
    FillNameCombo(m_pUi->m_pSquareTypeCmb, types, d.SquareType.SquareTypeTypeS);
    QStringList coolants;
    CCommonDatabaseSet* databases = m_pModule->GetDatabases();
    if (databases && databases->GetCoolantDatabase())
        for (const QuorelCoolantDatabase::CCoolantEntry& coolant : databases->GetCoolantDatabase()->GetCoolants())
            coolants << coolant.GetName();
    std::sort(coolants.begin(), coolants.end());
    FillNameCombo(m_pUi->m_pCoolantTypeCmb, coolants, d.CoolantType);
    ReadSettlementClimate(true);
    BlockInputSignals(false);
}

void CTab_01::ReadSettlementClimate(bool force, bool say)
{
    CSquareData& d = m_pModule->GetData();
    const QuorelInterfaces::ProjectData* project = m_pModule->GetProjectData();
    const QuorelClimateDatabase::CClimateSettlement* settlement =
        QuorelSurfaceLoops::ProjectSettlement(m_pModule->GetDatabases(), project);
    if (!settlement)
    {
        // Said once; the record keeps what it holds.
        const QString notice = project ? m_pMessage->GetText(32).arg(project->settlementName) : QString();
        if (say && project && notice != m_lastClimateNotice)
        {
            m_lastClimateNotice = notice;
            QMessageBox::information(this, m_pMessage->GetTitle(), notice, QMessageBox::Ok);
        }
        return;
    }
    if (force && d.settlement == project->settlementName)
        return;

    const QuorelClimateDatabase::CClimateColdSeason& cold = settlement->GetColdSeason();
    QStringList missing;
    const auto take = [&missing](double value, double& field, const char* label) {
        field = Known(value);
        if (!ClimateValueKnown(value) && !missing.contains(Tr(label)))
            missing << Tr(label);
    };
    const char* const moveWind = "Снегоперенос: скорость ветра, м/с";
    const char* const moveHumidity = "Снегоперенос: влажность воздуха, %";
    const char* const blizzard = "Интенсивность метели, м3/ м час";
    const char* const moveTemperature = "Снегоперенос: температура воздуха, t°С";
    if (force)
    {
        d.settlement = project->settlementName;
        take(cold.SnowFallIntensity, d.IntensitySnowFall, "Интенсивность снегопада, м/час");
        take(cold.SnowFallTemperature, d.TempSnowFall, "Снегопад: температура воздуха, t°С");
        d.TemCalcUnderShowFall = d.TempSnowFall;
        take(cold.AverageMostColdMonthHumidity, d.HumiditySnowFall, "Снегопад: влажность воздуха, %");
        d.WinvelocitySnowFall = SnowFallWind(cold.AverageWindSpeed8);
    }
    take(cold.SnowMoveIntensity, d.IntensitySnowWind, blizzard);
    take(cold.AverageMostColdMonthHumidity15, d.HumidityTempCalc, moveHumidity);
    d.TempCalc = TemperatureText(cold.MostCold5Days_Supply92);
    if (!ClimateValueKnown(cold.MostCold5Days_Supply92))
        missing << Tr(moveTemperature);
    d.TemCalcUnderShowMove = d.TempCalc;
    take(cold.AverageWindSpeed8, d.WinvelocitySnowMove, moveWind);

    if (force)
    {
        UpdateData(false);
    }
    else
    {
        BlockInputSignals(true);
        m_pUi->lineEdit_3->setText(ShownTransferTemperature(d.TempCalc));
        m_pUi->lineEdit_13->setText(ShownTransferTemperature(d.TemCalcUnderShowMove));
        m_pUi->lineEdit_5->setText(Shown(d.WinvelocitySnowMove));
        m_pUi->lineEdit_7->setText(Shown(d.HumidityTempCalc));
        m_pUi->lineEdit_9->setText(Shown(d.IntensitySnowMove));
        m_pUi->lineEdit_11->setText(Shown(d.IntensitySnowWind));
        m_pUi->lineEdit_10->setText(Shown(d.IntensitySnowWind));
        BlockInputSignals(false);
    }

    // The values the edition lacks stay empty for the user to type: one
    // message for all of them.
    if (missing.isEmpty())
        return;
    const QString notice = m_pMessage->GetText(31).arg(project->settlementName, missing.join(QStringLiteral("\n")));
    if (say && notice != m_lastClimateNotice)
    {
        m_lastClimateNotice = notice;
        QMessageBox::information(this, m_pMessage->GetTitle(), notice, QMessageBox::Ok);
    }
}

void CTab_01::FillLayerRow(QTableWidget* table, int row, const QString& name, double thickness, double lambda)
{
    const bool blocked = table->blockSignals(true);
    QuorelSurfaceLoops::WriteLayerRow(table, row, name, thickness, lambda);
    // The last accepted text of each number cell, to take back a text that
    // is no number.
    for (int column : {1, 2})
        if (QTableWidgetItem* item = table->item(row, column))
            item->setData(Qt::UserRole, item->text());
    table->blockSignals(blocked);
}

void CTab_01::FillLayerTables()
{
    const CSquareData& d = m_pModule->GetData();
    const std::pair<QTableWidget*, const QuorelMaterialDatabase::TLayerSet*> tables[] = {
        {m_pUi->m_pLayerOverTable, &d.LayersOver}, {m_pUi->m_pLayerUnderTable, &d.LayersUnder}};
    m_bTablesShown = true;
    for (const auto& entry : tables)
    {
        entry.first->setRowCount(0);
        for (const QuorelMaterialDatabase::CLayerData& layer : *entry.second)
        {
            const int row = entry.first->rowCount();
            entry.first->insertRow(row);
            FillLayerRow(entry.first, row, layer.LayerMaterial, layer.Thickness, layer.Lambda);
        }
    }
}

void CTab_01::OnLayerCellChanged(QTableWidgetItem* item)
{
    if (!item || item->column() == 0)
        return;
    QTableWidget* table = item->tableWidget();
    double value = 0.0;
    if (!QuorelAuxiliary::ReadUserDouble(item->text(), value))
    {
        const QString text = item->text();
        const bool blocked = table->blockSignals(true);
        item->setText(item->data(Qt::UserRole).toString());
        table->blockSignals(blocked);
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(24).arg(text), QMessageBox::Ok);
        return;
    }
    const bool blocked = table->blockSignals(true);
    item->setData(Qt::UserRole, item->text());
    table->blockSignals(blocked);
    AskDiscardHydraulics();
}

void CTab_01::OnActivated(int nCode)
{
    if (nCode != 1)
    {
        CollectLayers();
        return;
    }
    ShowRecord(false);
}

void CTab_01::ShowRecord(bool loading)
{
    m_bAskOnChange = false;
    FillInputControls();
    BlockInputSignals(true);
    FillLayerTables();
    BlockInputSignals(false);
    OnPipeComboChanged(0);
    OnSquareDownsideComboChanged(0);
    OnSquareTypeComboChanged(0);
    // A project keeps the coolant row it was saved with (the one of its
    // recalculation target); showing the page again looks it up anew.
    if (!loading)
        OnCoolantTypeComboChanged(0);
    OnSquareSchemaComboChanged(0);
    UpdateData(false);
    EnableSnowMoveInputs();
    m_bAskOnChange = true;
}

void CTab_01::ResetPage()
{
    m_bAskOnChange = false;
    m_pUi->m_pLayerOverTable->setRowCount(0);
    m_pUi->m_pLayerUnderTable->setRowCount(0);
    m_bTablesShown = true; // the reset record has no layers either
    m_lastClimateNotice.clear();
    CSquareData& d = m_pModule->GetData();
    m_pUi->groupBox_3->setChecked(d.SnowMoveEnabled);
    // A new project reads its climate when the page is first shown; the
    // reset itself says nothing.
    d.SnowMoveEnabled ? ReadSettlementClimate(false, false) : OnEnableSnowMove(false);
    UpdateData(false);
    EnableSnowMoveInputs();
    ShowSchemePicture();
    m_bAskOnChange = true;
}

void CTab_01::LoadPage()
{
    ShowRecord(true);
    // Only the check state: the transfer values stay as the project holds
    // them.
    m_bAskOnChange = false;
    m_pUi->groupBox_3->setChecked(m_pModule->GetData().SnowMoveEnabled);
    EnableSnowMoveInputs();
    m_bAskOnChange = true;
}

bool CTab_01::LayersOnPage(QuorelMaterialDatabase::TLayerSet& over, QuorelMaterialDatabase::TLayerSet& under) const
{
    if (!m_bTablesShown)
        return false;
    // Every number cell holds a number (a text that is none is taken back
    // when typed).
    QuorelSurfaceLoops::LayersFromTable(m_pUi->m_pLayerOverTable, over);
    QuorelSurfaceLoops::LayersFromTable(m_pUi->m_pLayerUnderTable, under);
    return true;
}

void CTab_01::CollectLayers()
{
    CSquareData& d = m_pModule->GetData();
    LayersOnPage(d.LayersOver, d.LayersUnder);
}

void CTab_01::EnableSnowMoveInputs()
{
    const bool on = m_pUi->groupBox_3->isChecked();
    for (QLineEdit* box : m_pUi->groupBox_3->findChildren<QLineEdit*>())
        box->setEnabled(on);
}

void CTab_01::AskDiscardHydraulics()
{
    m_bTypedChange = false;
    CSquareData& d = m_pModule->GetData();
    if (!m_bAskOnChange || d.Loops.empty())
        return;
    QMessageBox box(QMessageBox::Question, m_pMessage->GetTitle(), m_pMessage->GetText(18),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::NoButton);
    if (box.exec() == QMessageBox::Yes)
        d.Loops.clear();
}

void CTab_01::NoteTypedChange()
{
    if (m_bAskOnChange)
        m_bTypedChange = true;
}

void CTab_01::OnEditFinished()
{
    QLineEdit* box = qobject_cast<QLineEdit*>(sender());
    if (!box)
        return;
    const CSquareData& d = m_pModule->GetData();
    for (const CNumberField& number : NumberFields)
    {
        if (m_pUi.data()->*number.edit != box)
            continue;
        double value = 0.0;
        const QString text = box->text();
        if ((number.climate && text.trimmed().isEmpty()) || QuorelAuxiliary::ReadUserDouble(text, value))
            break;
        // Taken back to the value in force, and said.
        const bool blocked = box->blockSignals(true);
        box->setText(Shown(d.*number.field));
        box->blockSignals(blocked);
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(24).arg(text), QMessageBox::Ok);
        break;
    }
    if (m_bTypedChange)
        AskDiscardHydraulics();
}

void CTab_01::OnNextStep()
{
    if (QTabWidget* tabs = qobject_cast<QTabWidget*>(m_pModule->GetParentWidget()))
        tabs->setCurrentIndex(1);
}

void CTab_01::OnEnableSnowMove(bool bState)
{
    CSquareData& d = m_pModule->GetData();
    d.SnowMoveEnabled = bState;
    if (bState)
    {
        d.TempCalc = QStringLiteral("0");
        d.TemCalcUnderShowMove = QStringLiteral("0");
        ReadSettlementClimate(false);
    }
    else
    {
        d.TempCalc = SnowMoveOffText();
        d.TemCalcUnderShowMove = SnowMoveOffText();
        d.WinvelocitySnowMove = 0.0;
        d.HumidityTempCalc = 0.0;
        d.IntensitySnowMove = 0.0;
        UpdateData(false);
    }
    EnableSnowMoveInputs();
    AskDiscardHydraulics();
}

double CTab_01::UnderLambdaLimit() const
{
    return m_pModule->GetData().SquareType.SquareTypeTypeS == OnTheGround() ? 1.2 : -1.0;
}

void CTab_01::LayerPick(QTableWidget* table, int row, double lambdaLimit)
{
    const bool blocked = table->blockSignals(true);
    const bool picked = QuorelSurfaceLoops::PickLayer(m_pModule->GetDatabases(), table, row, lambdaLimit);
    if (picked)
    {
        const int changed = row < 0 ? table->rowCount() - 1 : row;
        for (int column : {1, 2})
            if (QTableWidgetItem* item = table->item(changed, column))
                item->setData(Qt::UserRole, item->text());
    }
    table->blockSignals(blocked);
    if (picked)
        AskDiscardHydraulics();
}

void CTab_01::OnBnClickedBtnOAdd()
{
    LayerPick(m_pUi->m_pLayerOverTable, -1, -1.0);
}

void CTab_01::OnBnClickedBtnUAdd()
{
    LayerPick(m_pUi->m_pLayerUnderTable, -1, UnderLambdaLimit());
}

void CTab_01::LayerModify(QTableWidget* table, double lambdaLimit)
{
    const int row = table->currentRow();
    if (row >= 0)
        LayerPick(table, row, lambdaLimit);
}

void CTab_01::LayerDelete(QTableWidget* table)
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    QMessageBox box(QMessageBox::Question, m_pMessage->GetTitle(), m_pMessage->GetText(3),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::NoButton);
    if (box.exec() != QMessageBox::Yes)
        return;
    table->removeRow(row);
    AskDiscardHydraulics();
}

void CTab_01::OnBnClickedBtnOModify()
{
    LayerModify(m_pUi->m_pLayerOverTable, -1.0);
}

void CTab_01::OnBnClickedBtnUModify()
{
    LayerModify(m_pUi->m_pLayerUnderTable, UnderLambdaLimit());
}

void CTab_01::OnBnClickedBtnODelete()
{
    LayerDelete(m_pUi->m_pLayerOverTable);
}

void CTab_01::OnBnClickedBtnUDelete()
{
    LayerDelete(m_pUi->m_pLayerUnderTable);
}

void CTab_01::OnCellDoubleClickedO(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    if (nCol == 0)
        OnBnClickedBtnOModify();
}

void CTab_01::OnCellDoubleClickedU(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    if (nCol == 0)
        OnBnClickedBtnUModify();
}

void CTab_01::OnPipeComboChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    UpdateData(true);
    CSquareData& d = m_pModule->GetData();
    const QuorelSurfaceLoops::CPipeValues pipe = QuorelSurfaceLoops::FindPipeValues(m_pModule->GetDatabases(), d.PipeType);
    d.PipeDiamOutside = pipe.DiamOutside;
    d.PipeDiamInside = pipe.DiamInside;
    d.PipeUndulation = pipe.Undulation;
    d.PipeLambda = pipe.Lambda;
    UpdateData(false);
    AskDiscardHydraulics();
}

void CTab_01::OnSquareDownsideComboChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    UpdateData(true);
    CSquareData& d = m_pModule->GetData();
    const auto it = m_pModule->GetTables().Downsides.find(d.Downside.SquareDownsideType);
    if (it == m_pModule->GetTables().Downsides.end())
        return;
    d.Downside.SquareDownsideK = it->second;
    UpdateData(false);
    AskDiscardHydraulics();
}

void CTab_01::OnSquareTypeComboChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    m_pUi->m_pSquareDownsideCmb->setEnabled(m_pUi->m_pSquareTypeCmb->currentText() != OnTheGround());
    UpdateData(true);
    CSquareData& d = m_pModule->GetData();
    const auto it = m_pModule->GetTables().SquareTypes.find(d.SquareType.SquareTypeTypeS);
    if (it == m_pModule->GetTables().SquareTypes.end())
        return;
    d.SquareType.SquareTypeTypeN = static_cast<unsigned int>(it->second);
    UpdateData(false);
    AskDiscardHydraulics();
}

void CTab_01::ShowSchemePicture()
{
    const QString path = m_pModule->GetData().Scheme.PicturePath;
    // The sketch when its file is there, an empty frame otherwise.
    if (!path.isEmpty() && QFileInfo::exists(path))
        m_pUi->label_27->setPixmap(QPixmap(path));
    else
        m_pUi->label_27->clear();
}

void CTab_01::OnSquareSchemaComboChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    UpdateData(true);
    CSquareData& d = m_pModule->GetData();
    CSquareSchemeData scheme;
    if (!m_pModule->GetTables().FindScheme(d.Scheme.Description, m_pUi->m_pWithCoverChB->isChecked(), scheme))
        return;
    d.Scheme = scheme;
    ShowSchemePicture();
    UpdateData(false);
    AskDiscardHydraulics();
}

void CTab_01::OnCoolantTypeComboChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    UpdateData(true);
    CSquareData& d = m_pModule->GetData();
    CCommonDatabaseSet* databases = m_pModule->GetDatabases();
    if (databases && databases->GetCoolantDatabase())
        d.CoolantParams =
            databases->GetCoolantDatabase()->GetCoolantProperties(d.Results.Temp_prin, m_pUi->m_pCoolantTypeCmb->currentText());
    UpdateData(false);
}

void CTab_01::OnEnChangeEdit(QString sStr)
{
    Q_UNUSED(sStr);
    UpdateData(true);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit2(QString sStr)
{
    CSquareData& d = m_pModule->GetData();
    double value = 0.0;
    if (sStr.trimmed().isEmpty())
        d.TempSnowFall = d.TemCalcUnderShowFall = MissingClimateValue;
    else if (QuorelAuxiliary::ReadUserDouble(sStr, value))
        d.TempSnowFall = d.TemCalcUnderShowFall = value;
    const bool blocked = m_pUi->lineEdit_12->blockSignals(true);
    m_pUi->lineEdit_12->setText(sStr);
    m_pUi->lineEdit_12->blockSignals(blocked);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit3(QString sStr)
{
    CSquareData& d = m_pModule->GetData();
    d.TempCalc = sStr;
    d.TemCalcUnderShowMove = sStr;
    const bool blocked = m_pUi->lineEdit_13->blockSignals(true);
    m_pUi->lineEdit_13->setText(sStr);
    m_pUi->lineEdit_13->blockSignals(blocked);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit5(QString sStr)
{
    CSquareData& d = m_pModule->GetData();
    double value = 0.0;
    if (sStr.trimmed().isEmpty())
        value = MissingClimateValue;
    else if (!QuorelAuxiliary::ReadUserDouble(sStr, value))
        return NoteTypedChange();
    d.WinvelocitySnowMove = value;
    d.WinvelocitySnowFall = SnowFallWind(value);
    const bool blocked = m_pUi->lineEdit_4->blockSignals(true);
    m_pUi->lineEdit_4->setText(Shown(d.WinvelocitySnowFall));
    m_pUi->lineEdit_4->blockSignals(blocked);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit10(QString sStr)
{
    CSquareData& d = m_pModule->GetData();
    BlockInputSignals(true);
    if (m_pUi->lineEdit_11->text() != sStr)
        m_pUi->lineEdit_11->setText(sStr);
    double value = 0.0;
    if (sStr.trimmed().isEmpty())
        d.IntensitySnowWind = MissingClimateValue;
    else if (QuorelAuxiliary::ReadUserDouble(sStr, value))
        d.IntensitySnowWind = value;
    BlockInputSignals(false);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit11(QString sStr)
{
    CSquareData& d = m_pModule->GetData();
    BlockInputSignals(true);
    if (m_pUi->lineEdit_10->text() != sStr)
        m_pUi->lineEdit_10->setText(sStr);
    double value = 0.0;
    if (sStr.trimmed().isEmpty())
        d.IntensitySnowWind = MissingClimateValue;
    else if (QuorelAuxiliary::ReadUserDouble(sStr, value))
        d.IntensitySnowWind = value;
    BlockInputSignals(false);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit14(QString sStr)
{
    Q_UNUSED(sStr);
    UpdateData(true);
    CSquareData& d = m_pModule->GetData();
    d.SquareSquare = d.SquareLength * d.SquareWidth;
    if (d.SquareWidth <= 6.0)
        d.KSize = 1.0;
    else
        d.KSize = std::max(6.0 / d.SquareWidth, 0.2);
    const bool blocked = m_pUi->lineEdit_17->blockSignals(true);
    m_pUi->lineEdit_17->setText(Shown(d.SquareSquare));
    m_pUi->lineEdit_17->blockSignals(blocked);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit15(QString sStr)
{
    Q_UNUSED(sStr);
    UpdateData(true);
    CSquareData& d = m_pModule->GetData();
    d.SquareSquare = d.SquareLength * d.SquareWidth;
    const bool blocked = m_pUi->lineEdit_17->blockSignals(true);
    m_pUi->lineEdit_17->setText(Shown(d.SquareSquare));
    m_pUi->lineEdit_17->blockSignals(blocked);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit16(QString sStr)
{
    Q_UNUSED(sStr);
    CSquareData& d = m_pModule->GetData();
    if (d.Scheme.Description == SchemeWithoutFence())
    {
        d.SquareHeight = 0.0;
        const bool blocked = m_pUi->lineEdit_16->blockSignals(true);
        m_pUi->lineEdit_16->setText(QStringLiteral("0"));
        m_pUi->lineEdit_16->blockSignals(blocked);
    }
    else
    {
        UpdateData(true);
    }
    NoteTypedChange();
}

} // namespace QuorelWarmSquare
