#include "CTab_01.h"

#include "ClimateDatabase.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "CQuorelWarmSquare.h"
#include "FieldGuard.h"
#include "FieldRange.h"
#include "FieldWidth.h"
#include "ReferenceCombo.h"
#include "ShortValue.h"
#include "SL_Climate.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "SL_TableRows.h"
#include "UserNumber.h"
#include "WS_Fields.h"
#include "WS_Message.h"
#include "WS_References.h"
#include "ui_WS_CTab01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace QuorelWarmSquare
{

using QuorelClimateDatabase::MissingClimateValue;
using QuorelModuleSkeleton::FieldNumber;
using QuorelModuleSkeleton::GuardedFieldValue;

namespace
{

// "Изменить" or "Удалить" without a selected layer row.
constexpr int MessageNoLayerSelected = 26;

// The most decimals a number field shows (and is wide enough for).
constexpr int ShownDecimals = InputMostDecimals;

// Names of the reference tables, as the tables carry them: keys, never
// translated, so that a translation of the program's texts leaves the
// scheme without a fence and the area on the ground recognised.
QString SchemeWithoutFence()
{
    return QStringLiteral("Без ограждений");
}

QString OnTheGround()
{
    return QStringLiteral("По грунту");
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("WS_CTab01", text);
}

// A number as the page shows it (InputText): two decimals, more where the
// value has more (a snowfall of 0.005 m/h, a roughness of 0.007 mm); a
// missing value is an empty field.
QString Shown(double value)
{
    return InputText(value);
}

// The number fields of the page. A typed one is a field of the module's
// field table (its key), which gives its name, its range (the one its value
// has in the project element) and whether it may stay empty: climate fields
// may (the climate database lacks the value and the user has not typed
// one). A value looked up, never typed, has a range of its own.
struct CNumberField
{
    QLineEdit* Ui::WS_CTab01::*edit;
    double CSquareData::*field;
    const char* key;
    QuorelAuxiliary::CValueRange range;

    bool Climate() const { return key && Fields().Field(key).optional; }
};

// Read in this order on save, so the snowfall column's blizzard box wins.
const CNumberField NumberFields[] = {
    {&Ui::WS_CTab01::lineEdit_2, &CSquareData::TempSnowFall, "TempSnowFall", {}},
    {&Ui::WS_CTab01::lineEdit_4, &CSquareData::WinvelocitySnowFall, "WinvelocitySnowFall", {}},
    {&Ui::WS_CTab01::lineEdit_6, &CSquareData::HumiditySnowFall, "HumiditySnowFall", {}},
    {&Ui::WS_CTab01::lineEdit_8, &CSquareData::IntensitySnowFall, "IntensitySnowFall", {}},
    {&Ui::WS_CTab01::lineEdit_12, &CSquareData::TemCalcUnderShowFall, "TemCalcUnderShowFall", {}},
    {&Ui::WS_CTab01::lineEdit_5, &CSquareData::WinvelocitySnowMove, "WinvelocitySnowMove", {}},
    {&Ui::WS_CTab01::lineEdit_7, &CSquareData::HumidityTempCalc, "HumidityTempCalc", {}},
    {&Ui::WS_CTab01::lineEdit_11, &CSquareData::IntensitySnowWind, "IntensitySnowWind", {}},
    {&Ui::WS_CTab01::lineEdit_10, &CSquareData::IntensitySnowWind, "IntensitySnowWind", {}},
    {&Ui::WS_CTab01::lineEdit_20, &CSquareData::PipeStep, "PipeStep", {}},
    {&Ui::WS_CTab01::lineEdit_14, &CSquareData::SquareWidth, "SquareWidth", {}},
    {&Ui::WS_CTab01::lineEdit_15, &CSquareData::SquareLength, "SquareLength", {}},
    {&Ui::WS_CTab01::lineEdit_16, &CSquareData::SquareHeight, "SquareHeight", {}},
    {&Ui::WS_CTab01::lineEdit_17, &CSquareData::SquareSquare, "SquareSquare", {}},
};

// Looked up, never typed: shown only (an unknown pipe's numbers empty).
const CNumberField ShownFields[] = {
    {&Ui::WS_CTab01::lineEdit_9, &CSquareData::IntensitySnowMove, nullptr, Ranges::SnowIntensity},
    {&Ui::WS_CTab01::m_pDiamOutside, &CSquareData::PipeDiamOutside, nullptr, Ranges::PipeDiameter},
    {&Ui::WS_CTab01::m_pDiamInside, &CSquareData::PipeDiamInside, nullptr, Ranges::PipeDiameter},
    {&Ui::WS_CTab01::m_pUndulation, &CSquareData::PipeUndulation, nullptr, Ranges::PipeRoughness},
    {&Ui::WS_CTab01::m_pLambda, &CSquareData::PipeLambda, nullptr, Ranges::Conductivity},
};

// The two snow-transfer temperatures are texts: a number of the air
// temperature's range, or empty while missing.
QLineEdit* Ui::WS_CTab01::* const TransferTemperatureFields[] = {&Ui::WS_CTab01::lineEdit_3,
                                                                 &Ui::WS_CTab01::lineEdit_13};

// The number a guarded field gives the record: a field left empty, which
// only a climate field's guard lets pass, is a missing climate value. False
// (value untouched) while the field's text is refused.
bool RecordValue(const QLineEdit* edit, double& value)
{
    double read = 0.0;
    if (!GuardedFieldValue(edit, read))
        return false;
    value = edit->text().trimmed().isEmpty() ? MissingClimateValue : read;
    return true;
}

// A snow-transfer temperature field as the record takes it: empty (missing)
// or a number within the air temperature's range.
bool TransferTemperatureTaken(const QLineEdit* edit)
{
    double value = 0.0;
    return GuardedFieldValue(edit, value);
}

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

// A click anywhere on a layer row selects the row: the name cell is
// selectable (never editable), the number cells stay editable in place.
void MakeRowSelectable(QTableWidget* table, int row)
{
    if (QTableWidgetItem* name = table->item(row, 0))
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// The climate notice and the fields it asks the user to fill.
QColor NoticeColour()
{
    return QColor(255, 236, 170);
}

// A notice of the page: in the notice colour, hidden until it has
// something to say.
void SetUpNotice(QLabel* notice)
{
    QPalette palette = notice->palette();
    palette.setColor(QPalette::Window, NoticeColour());
    palette.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(palette);
    notice->setAutoFillBackground(true);
    notice->hide();
}

QString UnusableInDatabase(const QString& name)
{
    return Tr("%1 (ошибка в базе)").arg(name);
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
    // Thickness and conductivity take the ranges of every layer, refused
    // where they are typed.
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
    {
        QuorelSurfaceLoops::GuardLayerTable(table, m_pMessage->GetTitle(), QString());
        // A refusal names the table and the column.
        const QString layers =
            table == m_pUi->m_pLayerOverTable ? Tr("Слои над трубами") : Tr("Слои под трубами");
        for (int column : {1, 2})
        {
            QuorelModuleSkeleton::CFieldGuard rule;
            rule.title = m_pMessage->GetTitle();
            const QTableWidgetItem* header = table->horizontalHeaderItem(column);
            rule.field = QStringLiteral("%1: %2").arg(layers, header ? header->text() : QString());
            QuorelModuleSkeleton::GuardNumberColumn(table, column,
                                                    QuorelModuleSkeleton::GetColumnRange(table, column), rule);
        }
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
    // Each number field takes what the project reader takes back, and is
    // wide enough to show it. A text that is no number, or one outside the
    // field's range, is said with the range once the edit is finished, not
    // at every typed character; the page then shows the record's values
    // again (the field and those that copied it). Climate fields may stay
    // empty.
    const auto guard = [this](QLineEdit* edit, const char* key) {
        const QuorelModuleSkeleton::CFieldSpec& spec = Fields().Field(key);
        QuorelModuleSkeleton::CFieldGuard rule;
        rule.title = m_pMessage->GetTitle();
        rule.field = spec.Caption();
        rule.emptyAllowed = spec.optional;
        rule.inForce = [this, edit] {
            UpdateData(false);
            return edit->text();
        };
        QuorelModuleSkeleton::GuardNumberField(edit, spec.range, rule);
        QuorelModuleSkeleton::FitFieldToRange(edit, ShownDecimals);
    };
    for (const CNumberField& number : NumberFields)
        guard(m_pUi.data()->*number.edit, number.key);
    guard(m_pUi->lineEdit_3, "TempCalc");
    guard(m_pUi->lineEdit_13, "TemCalcUnderShowMove");
    for (const CNumberField& number : ShownFields)
    {
        QuorelModuleSkeleton::SetFieldRange(m_pUi.data()->*number.edit, number.range);
        QuorelModuleSkeleton::FitFieldToRange(m_pUi.data()->*number.edit, ShownDecimals);
    }
    // The hydraulic question follows a finished edit (after the guard
    // said what it refused).
    for (const CNumberField& number : NumberFields)
        connect(m_pUi.data()->*number.edit, &QLineEdit::editingFinished, this, &CTab_01::OnEditFinished);
    for (QLineEdit* Ui::WS_CTab01::*edit : TransferTemperatureFields)
        connect(m_pUi.data()->*edit, &QLineEdit::editingFinished, this, &CTab_01::OnEditFinished);
    // The climate notice follows what is typed (after the record took it).
    for (const CNumberField& number : NumberFields)
        if (number.Climate())
            connect(m_pUi.data()->*number.edit, &QLineEdit::textChanged, this, &CTab_01::ShowClimateNotice);
    for (QLineEdit* box : {m_pUi->lineEdit_3, m_pUi->lineEdit_13})
        connect(box, &QLineEdit::textChanged, this, &CTab_01::ShowClimateNotice);
    connect(m_pUi->m_pLayerOverTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedO);
    connect(m_pUi->m_pLayerUnderTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedU);
    // The thickness and the conductivity always in view, as wide as their
    // headers and numbers; the material's name takes the room left (the
    // whole name in its tooltip).
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
    {
        // Never narrower than the three headers.
        table->resizeColumnsToContents();
        int headers = 2 * table->frameWidth() + table->verticalHeader()->sizeHint().width();
        for (int column = 0; column < table->columnCount(); ++column)
            headers += table->columnWidth(column);
        table->setMinimumWidth(headers);
        QHeaderView* header = table->horizontalHeader();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    }

    SetUpNotice(m_pUi->m_pClimateNotice);
    SetUpNotice(m_pUi->m_pPipeNotice);
    QSizePolicy noticePolicy = m_pUi->m_pClimateNotice->sizePolicy();
    noticePolicy.setRetainSizeWhenHidden(true);
    m_pUi->m_pClimateNotice->setSizePolicy(noticePolicy);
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
            const QLineEdit* edit = m_pUi.data()->*number.edit;
            double& field = d.*number.field;
            // An untouched box keeps the record's value in full precision.
            if (edit->text() == Shown(field))
                continue;
            // A text that is no number or lies outside the range is said
            // when the edit is finished; the record keeps its value
            // meanwhile.
            RecordValue(edit, field);
        }
        // While snow transfer is off its boxes are empty and the record
        // keeps the marker.
        if (d.SnowMoveEnabled)
        {
            if (TransferTemperatureTaken(m_pUi->lineEdit_3))
                d.TempCalc = m_pUi->lineEdit_3->text();
            if (TransferTemperatureTaken(m_pUi->lineEdit_13))
                d.TemCalcUnderShowMove = m_pUi->lineEdit_13->text();
        }
        if (m_pUi->m_pPipeMaterialCmb->count() > 0)
            d.PipeType = QuorelDatabase::ReferenceComboName(m_pUi->m_pPipeMaterialCmb);
        d.Downside.SquareDownsideType = QuorelDatabase::ReferenceComboName(m_pUi->m_pSquareDownsideCmb);
        d.Scheme.Description = QuorelDatabase::ReferenceComboName(m_pUi->m_pSquareSchemaCmb);
        d.Scheme.WithCover = m_pUi->m_pWithCoverChB->isChecked();
        d.SquareType.SquareTypeTypeS = QuorelDatabase::ReferenceComboName(m_pUi->m_pSquareTypeCmb);
        if (m_pUi->m_pCoolantTypeCmb->count() > 0)
            d.CoolantType = QuorelDatabase::ReferenceComboName(m_pUi->m_pCoolantTypeCmb);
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
            const int index = combo->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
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

void CTab_01::FillInputControls()
{
    UpdateData(false);
    BlockInputSignals(true);
    const CSquareData& d = m_pModule->GetData();
    const CSquareTables& tables = m_pModule->GetTables();
    m_pUi->m_pWithCoverChB->setChecked(d.Scheme.WithCover);
    // Only pipes that can be computed with are offered; the project's pipe
    // whose database values cannot be used stays the record's, marked as
    // such (its numbers are the project's). A name the reference data does
    // not hold (another installation's project, a table missing) stays the
    // record's, marked.
    QuorelDatabase::FillReferenceCombo(m_pUi->m_pPipeMaterialCmb, UsablePipeTypes(m_pModule->GetDatabases()),
                                       d.PipeType, true);
    if (PipeUnusable(m_pModule->GetDatabases(), d.PipeType))
    {
        const int index = m_pUi->m_pPipeMaterialCmb->findData(d.PipeType);
        if (index >= 0)
            m_pUi->m_pPipeMaterialCmb->setItemText(index, UnusableInDatabase(d.PipeType));
    }
    QStringList downsides;
    for (const auto& entry : tables.Downsides)
        downsides << entry.first;
    QuorelDatabase::FillReferenceCombo(m_pUi->m_pSquareDownsideCmb, downsides, d.Downside.SquareDownsideType, true);
    QStringList schemes;
    for (const CSquareSchemeData& scheme : tables.Schemes)
        schemes << scheme.Description;
    QuorelDatabase::FillReferenceCombo(m_pUi->m_pSquareSchemaCmb, schemes, d.Scheme.Description, true);
    QStringList types;
    for (const auto& entry : tables.SquareTypes)
        types << entry.first;
    QuorelDatabase::FillReferenceCombo(m_pUi->m_pSquareTypeCmb, types, d.SquareType.SquareTypeTypeS, true);
    QuorelDatabase::FillReferenceCombo(m_pUi->m_pCoolantTypeCmb, CoolantNames(m_pModule->GetDatabases()),
                                       d.CoolantType, true);
    // The lists show every entry whole, however narrow the boxes.
    for (QComboBox* combo : {m_pUi->m_pPipeMaterialCmb, m_pUi->m_pSquareDownsideCmb, m_pUi->m_pSquareSchemaCmb,
                             m_pUi->m_pSquareTypeCmb, m_pUi->m_pCoolantTypeCmb})
        QuorelSurfaceLoops::FitComboPopup(combo);
    BlockInputSignals(false);
}

void CTab_01::FollowProjectSettlement()
{
    // The settlement chosen in the project particulars since the record
    // took its climate: the climate of the new one (another place's
    // climate must not stay).
    const QuorelInterfaces::ProjectData* project = m_pModule->GetProjectData();
    CSquareData& d = m_pModule->GetData();
    if (!project || d.settlement == project->settlementName)
        return;
    TakeSettlementClimate(d, project->settlementName,
                          QuorelSurfaceLoops::ProjectSettlement(m_pModule->GetDatabases(), project), EClimatePart::All);
}

void CTab_01::ShowClimateNotice()
{
    // The values the edition lacks stay empty for the user to type: the
    // notice beside the climate fields names them all and the fields are
    // marked, until every one of them holds a value.
    const QuorelInterfaces::ProjectData* project = m_pModule->GetProjectData();
    const CSquareData& d = m_pModule->GetData();
    const QuorelClimateDatabase::CClimateSettlement* settlement =
        project ? QuorelSurfaceLoops::ProjectSettlement(m_pModule->GetDatabases(), project) : nullptr;
    // A value the record lacks that the database holds (a project storing
    // it empty) is no value, as stored: said below as a difference.
    const QStringList missing = MissingClimateLabels(d, settlement);
    QString notice;
    if (!missing.isEmpty())
    {
        if (project && !settlement)
            notice = m_pMessage->GetText(32).arg(QuorelDatabase::ShortValue(project->settlementName));
        else
            notice = m_pMessage->GetText(31).arg(QuorelDatabase::ShortValue(project ? project->settlementName : d.settlement),
                                                 missing.join(QStringLiteral("; ")));
    }
    else if (project)
    {
        // The values the record holds stay; where the climate database
        // gives other ones, the notice says them.
        const QStringList differences = ClimateDifferences(d, settlement);
        if (!differences.isEmpty())
            notice = m_pMessage->GetText(34).arg(QuorelDatabase::ShortValue(project->settlementName),
                                                 differences.join(QStringLiteral("; ")));
    }
    // The values run on in one paragraph, so the page fits a 1280 x 800
    // screen. While the user types them the notice keeps the room it took
    // when the page showed the record (shorter, or hidden once all are
    // there): the fields below it stay where they are.
    QLabel* label = m_pUi->m_pClimateNotice;
    if (label->isVisible() && isVisible())
        label->setMinimumHeight(qMax(label->minimumHeight(), label->height()));
    if (!notice.isEmpty())
        label->setText(notice);
    label->setVisible(!notice.isEmpty());

    QPalette marked;
    marked.setColor(QPalette::Base, NoticeColour());
    const auto mark = [&marked](QLineEdit* edit, bool missing) { edit->setPalette(missing ? marked : QPalette()); };
    for (const CNumberField& number : NumberFields)
        if (number.Climate())
            mark(m_pUi.data()->*number.edit, !std::isfinite(d.*number.field));
    mark(m_pUi->lineEdit_3, d.SnowMoveEnabled && d.TempCalc.trimmed().isEmpty());
    mark(m_pUi->lineEdit_13, d.SnowMoveEnabled && d.TemCalcUnderShowMove.trimmed().isEmpty());
}

void CTab_01::ShowPipeNotice()
{
    const QString pipe = QuorelDatabase::ReferenceComboName(m_pUi->m_pPipeMaterialCmb);
    const bool unusable = m_pUi->m_pPipeMaterialCmb->count() > 0 && PipeUnusable(m_pModule->GetDatabases(), pipe);
    m_pUi->m_pPipeNotice->setText(unusable ? m_pMessage->GetText(33).arg(QuorelDatabase::ShortValue(pipe)) : QString());
    m_pUi->m_pPipeNotice->setVisible(unusable);
}

void CTab_01::FillLayerRow(QTableWidget* table, int row, const QString& name, double thickness, double lambda)
{
    const bool blocked = table->blockSignals(true);
    QuorelSurfaceLoops::WriteLayerRow(table, row, name, thickness, lambda);
    MakeRowSelectable(table, row);
    // The last accepted text of each number cell: a text put back is no
    // change.
    for (int column : {1, 2})
        if (QTableWidgetItem* item = table->item(row, column))
            item->setData(Qt::UserRole, item->text());
    QuorelModuleSkeleton::RememberFieldTexts(table);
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
        entry.first->resizeColumnsToContents();
    }
}

void CTab_01::OnLayerCellChanged(QTableWidgetItem* item)
{
    if (!item || item->column() == 0)
        return;
    QTableWidget* table = item->tableWidget();
    // A text the column refuses has been put back and said by the column's
    // guard; a text put back is no change.
    if (item->text() == item->data(Qt::UserRole).toString()
        || !QuorelModuleSkeleton::GuardedCellMessage(table, item->column(), item->text()).isEmpty())
        return;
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
    // The user opens the page: the settlement chosen since.
    FollowProjectSettlement();
    ShowRecord();
}

void CTab_01::ShowRecord()
{
    // Shows the record as it is: the looked-up values are the record's
    // (taken when the project was set up or read, and when the user picks
    // another entry), so showing changes nothing.
    m_bAskOnChange = false;
    if (!m_bProjectPipeKept)
        KeepProjectPipe();
    FillInputControls();
    BlockInputSignals(true);
    FillLayerTables();
    m_pUi->groupBox_3->setChecked(m_pModule->GetData().SnowMoveEnabled);
    m_pUi->m_pSquareDownsideCmb->setEnabled(m_pUi->m_pSquareTypeCmb->currentText() != OnTheGround());
    BlockInputSignals(false);
    UpdateData(false);
    EnableSnowMoveInputs();
    ShowSchemePicture();
    // The notice takes the room its text needs now.
    m_pUi->m_pClimateNotice->setMinimumHeight(0);
    m_pUi->m_pClimateNotice->clear();
    ShowClimateNotice();
    ShowPipeNotice();
    m_bAskOnChange = true;
    m_askedRecord = m_pModule->GetData();
}

void CTab_01::KeepProjectPipe()
{
    const CSquareData& d = m_pModule->GetData();
    m_projectPipe = {d.PipeType, d.PipeDiamOutside, d.PipeDiamInside, d.PipeUndulation, d.PipeLambda};
    m_bProjectPipeKept = true;
}

void CTab_01::ResetPage()
{
    KeepProjectPipe();
    ShowRecord();
}

void CTab_01::LoadPage()
{
    KeepProjectPipe();
    ShowRecord();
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

namespace
{

// Two layer lists alike in order, names and numbers (their numbering aside).
bool SameLayers(const QuorelMaterialDatabase::TLayerSet& a, const QuorelMaterialDatabase::TLayerSet& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const QuorelMaterialDatabase::CLayerData& x, const QuorelMaterialDatabase::CLayerData& y) {
                          return x.LayerMaterial == y.LayerMaterial && x.Thickness == y.Thickness
                              && x.Lambda == y.Lambda;
                      });
}

} // namespace

void CTab_01::CollectLayers()
{
    // Tables that show the record's layers leave them as they are (with
    // the numbers the project gave them); a change renumbers in row order.
    CSquareData& d = m_pModule->GetData();
    QuorelMaterialDatabase::TLayerSet over;
    QuorelMaterialDatabase::TLayerSet under;
    if (!LayersOnPage(over, under))
        return;
    if (!SameLayers(over, d.LayersOver))
        d.LayersOver = over;
    if (!SameLayers(under, d.LayersUnder))
        d.LayersUnder = under;
}

void CTab_01::EnableSnowMoveInputs()
{
    const bool on = m_pUi->groupBox_3->isChecked();
    for (QLineEdit* box : m_pUi->groupBox_3->findChildren<QLineEdit*>())
        box->setEnabled(on);
}

void CTab_01::UserChanged()
{
    if (m_bAskOnChange)
        m_pModule->DataChanged();
}

void CTab_01::AskDiscardHydraulics()
{
    m_bTypedChange = false;
    CSquareData& d = m_pModule->GetData();
    UserChanged();
    if (!m_bAskOnChange || d.Loops.empty())
    {
        m_askedRecord = d;
        return;
    }
    QMessageBox box(QMessageBox::Question, m_pMessage->GetTitle(), m_pMessage->GetText(18),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::NoButton);
    if (box.exec() == QMessageBox::Yes)
    {
        d.Loops.clear();
        m_askedRecord = d;
        return;
    }
    // «Нет»: the loops stay, and so does everything they were worked out
    // for: the change is taken back whole (the value, what follows from it
    // and the page showing them).
    d = m_askedRecord;
    ShowRecord();
}

void CTab_01::NoteTypedChange()
{
    if (m_bAskOnChange)
        m_bTypedChange = true;
    UserChanged();
}

void CTab_01::OnEditFinished()
{
    // An edit that ended where it began (refused, and the record back at
    // the value in force; or the same number typed again) leaves the
    // hydraulic results as valid as they were: nothing to ask.
    if (m_bTypedChange && m_pModule->GetData() == m_askedRecord)
        m_bTypedChange = false;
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
        // The transfer values of the project's settlement; what the edition
        // lacks stays empty, and is said.
        const QuorelInterfaces::ProjectData* project = m_pModule->GetProjectData();
        TakeSettlementClimate(d, project ? project->settlementName : d.settlement,
                              QuorelSurfaceLoops::ProjectSettlement(m_pModule->GetDatabases(), project),
                              EClimatePart::Transfer);
    }
    else
    {
        d.TempCalc = SnowMoveOffText();
        d.TemCalcUnderShowMove = SnowMoveOffText();
        d.WinvelocitySnowMove = 0.0;
        d.HumidityTempCalc = 0.0;
        d.IntensitySnowMove = 0.0;
    }
    UpdateData(false);
    EnableSnowMoveInputs();
    ShowClimateNotice();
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
        MakeRowSelectable(table, changed);
        for (int column : {1, 2})
            if (QTableWidgetItem* item = table->item(changed, column))
                item->setData(Qt::UserRole, item->text());
        table->selectRow(changed);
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

int CTab_01::SelectedLayerRow(QTableWidget* table)
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (!rows.isEmpty())
        return rows.first().row();
    QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(MessageNoLayerSelected),
                             QMessageBox::Ok);
    return -1;
}

void CTab_01::LayerModify(QTableWidget* table, double lambdaLimit)
{
    const int row = SelectedLayerRow(table);
    if (row >= 0)
        LayerPick(table, row, lambdaLimit);
}

void CTab_01::LayerDelete(QTableWidget* table)
{
    const int row = SelectedLayerRow(table);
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
    if (nCol != 0)
        return;
    m_pUi->m_pLayerOverTable->selectRow(nRow);
    OnBnClickedBtnOModify();
}

void CTab_01::OnCellDoubleClickedU(int nRow, int nCol)
{
    if (nCol != 0)
        return;
    m_pUi->m_pLayerUnderTable->selectRow(nRow);
    OnBnClickedBtnUModify();
}

void CTab_01::OnPipeComboChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    UpdateData(true);
    // The numbers of the chosen pipe. The pipe of the project as reset or
    // read keeps its numbers when the database cannot give them (a project
    // from another installation, a pipe marked as not in the database or as
    // holding values there that cannot be used); another pipe without usable
    // numbers has none.
    CSquareData& d = m_pModule->GetData();
    if (!TakePipeValues(d, m_pModule->GetDatabases()))
    {
        if (d.PipeType == m_projectPipe.PipeType)
        {
            d.PipeDiamOutside = m_projectPipe.PipeDiamOutside;
            d.PipeDiamInside = m_projectPipe.PipeDiamInside;
            d.PipeUndulation = m_projectPipe.PipeUndulation;
            d.PipeLambda = m_projectPipe.PipeLambda;
        }
        else
        {
            ClearPipeValues(d);
        }
    }
    UpdateData(false);
    ShowPipeNotice();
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
    // A coolant the database does not hold keeps the project's properties.
    CSquareData& d = m_pModule->GetData();
    FindCoolantRow(m_pModule->GetDatabases(), d.CoolantType, d.Results.Temp_prin, d.CoolantParams);
    UpdateData(false);
    UserChanged();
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
    if (RecordValue(m_pUi->lineEdit_2, value))
        d.TempSnowFall = d.TemCalcUnderShowFall = value;
    const bool blocked = m_pUi->lineEdit_12->blockSignals(true);
    m_pUi->lineEdit_12->setText(sStr);
    m_pUi->lineEdit_12->blockSignals(blocked);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit3(QString sStr)
{
    CSquareData& d = m_pModule->GetData();
    if (TransferTemperatureTaken(m_pUi->lineEdit_3))
        d.TempCalc = d.TemCalcUnderShowMove = sStr;
    const bool blocked = m_pUi->lineEdit_13->blockSignals(true);
    m_pUi->lineEdit_13->setText(sStr);
    m_pUi->lineEdit_13->blockSignals(blocked);
    NoteTypedChange();
}

void CTab_01::OnEnChangeEdit5(QString sStr)
{
    Q_UNUSED(sStr);
    CSquareData& d = m_pModule->GetData();
    double value = 0.0;
    if (!RecordValue(m_pUi->lineEdit_5, value))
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
    if (RecordValue(m_pUi->lineEdit_10, value))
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
    if (RecordValue(m_pUi->lineEdit_11, value))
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
