#include "CTab_01.h"

#include "ClimateDatabase.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "CQuorelWarmSquare.h"
#include "FieldRange.h"
#include "FieldWidth.h"
#include "LayerDialog.h"
#include "MaterialDatabase.h"
#include "ReferenceCombo.h"
#include "ShortValue.h"
#include "SL_Climate.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "SL_TableRows.h"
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
#include <QDomDocument>
#include <QColor>

#include <algorithm>
#include <cmath>
#include <set>

namespace QuorelWarmSquare
{

using QuorelClimateDatabase::MissingClimateValue;
using QuorelMaterialDatabase::CLayerData;
using QuorelMaterialDatabase::TLayerSet;
using QuorelModuleSkeleton::CFieldValue;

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

// A number the page shows and the user does not type (looked up): the
// digits it has, up to the page's decimals and more where the value has
// more (a roughness of 0.007 mm), no tail of zeros; a missing value is an
// empty field.
QString Shown(double value)
{
    return InputText(value);
}

// The number fields of the page: each a view of the value of a field of the
// module's field table (its key), which gives its name, its range (the one
// its value has in the project element) and whether it may stay empty:
// climate fields may (the climate database lacks the value and the user
// has not typed one). The blizzard's intensity is one value shown in both
// columns.
struct CNumberField
{
    QLineEdit* Ui::WS_CTab01::*edit;
    double CSquareData::*field;
    const char* key;

    bool Climate() const { return Fields().Field(key).optional; }
};

const CNumberField NumberFields[] = {
    {&Ui::WS_CTab01::lineEdit_2, &CSquareData::TempSnowFall, "TempSnowFall"},
    {&Ui::WS_CTab01::lineEdit_4, &CSquareData::WinvelocitySnowFall, "WinvelocitySnowFall"},
    {&Ui::WS_CTab01::lineEdit_6, &CSquareData::HumiditySnowFall, "HumiditySnowFall"},
    {&Ui::WS_CTab01::lineEdit_8, &CSquareData::IntensitySnowFall, "IntensitySnowFall"},
    {&Ui::WS_CTab01::lineEdit_12, &CSquareData::TemCalcUnderShowFall, "TemCalcUnderShowFall"},
    {&Ui::WS_CTab01::lineEdit_5, &CSquareData::WinvelocitySnowMove, "WinvelocitySnowMove"},
    {&Ui::WS_CTab01::lineEdit_7, &CSquareData::HumidityTempCalc, "HumidityTempCalc"},
    {&Ui::WS_CTab01::lineEdit_11, &CSquareData::IntensitySnowWind, "IntensitySnowWind"},
    {&Ui::WS_CTab01::lineEdit_10, &CSquareData::IntensitySnowWind, "IntensitySnowWind"},
    {&Ui::WS_CTab01::lineEdit_20, &CSquareData::PipeStep, "PipeStep"},
    {&Ui::WS_CTab01::lineEdit_14, &CSquareData::SquareWidth, "SquareWidth"},
    {&Ui::WS_CTab01::lineEdit_15, &CSquareData::SquareLength, "SquareLength"},
    {&Ui::WS_CTab01::lineEdit_16, &CSquareData::SquareHeight, "SquareHeight"},
    {&Ui::WS_CTab01::lineEdit_17, &CSquareData::SquareSquare, "SquareSquare"},
};

// The two snow-transfer temperatures are texts of the record: a number of
// the air temperature's range, empty while missing (and the marker while
// snow transfer is off, shown empty).
struct CTransferField
{
    QLineEdit* Ui::WS_CTab01::*edit;
    QString CSquareData::*field;
    const char* key;
};

const CTransferField TransferFields[] = {
    {&Ui::WS_CTab01::lineEdit_3, &CSquareData::TempCalc, "TempCalc"},
    {&Ui::WS_CTab01::lineEdit_13, &CSquareData::TemCalcUnderShowMove, "TemCalcUnderShowMove"},
};

// Looked up, never typed: shown only (an unknown pipe's numbers empty).
struct CShownField
{
    QLineEdit* Ui::WS_CTab01::*edit;
    double CSquareData::*field;
    QuorelAuxiliary::CValueRange range;
};

const CShownField ShownFields[] = {
    {&Ui::WS_CTab01::lineEdit_9, &CSquareData::IntensitySnowMove, Ranges::SnowIntensity},
    {&Ui::WS_CTab01::m_pDiamOutside, &CSquareData::PipeDiamOutside, Ranges::PipeDiameter},
    {&Ui::WS_CTab01::m_pDiamInside, &CSquareData::PipeDiamInside, Ranges::PipeDiameter},
    {&Ui::WS_CTab01::m_pUndulation, &CSquareData::PipeUndulation, Ranges::PipeRoughness},
    {&Ui::WS_CTab01::m_pLambda, &CSquareData::PipeLambda, Ranges::Conductivity},
};

// The number cells of a layer row: the column and the layer's value.
struct CLayerCell
{
    int column;
    double CLayerData::*member;
    const char* overKey;
    const char* underKey;
};

const CLayerCell LayerCells[] = {
    {1, &CLayerData::Thickness, "LayerMaterialOver@Thickness", "LayerMaterialUnder@Thickness"},
    {2, &CLayerData::Lambda, "LayerMaterialOver@Lambda", "LayerMaterialUnder@Lambda"},
};

// The layers in row order, numbered 0, 1, 2 ... as they stand.
TLayerSet NumberedLayers(std::vector<CLayerData> layers)
{
    TLayerSet numbered;
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        layers[i].LayerMaterialID = static_cast<unsigned int>(i);
        numbered.insert(layers[i]);
    }
    return numbered;
}

// The layer picker on a layer of the record, or on a new one (added): true
// with the layer as accepted; false when cancelled or accepted as it was.
bool PickRecordLayer(CCommonDatabaseSet* databases, CLayerData& layer, bool added, double lambdaLimit)
{
    const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase> materials =
        databases ? databases->GetMaterialDatabase() : nullptr;
    if (!materials)
        return false;
    CLayerData picked = layer;
    if (added)
    {
        if (!materials->SelectLayerMaterial(QString(), QString(), 0.0, lambdaLimit))
            return false;
        materials->GetSelectedLayerMaterial(picked.LayerMaterial, picked.Lambda, picked.Thickness);
    }
    else if (!QuorelMaterialDatabase::EditStoredLayer(*materials, picked.LayerMaterial, picked.Thickness,
                                                      picked.Lambda, lambdaLimit)
             || (picked.LayerMaterial == layer.LayerMaterial && picked.Thickness == layer.Thickness
                 && picked.Lambda == layer.Lambda))
    {
        return false;
    }
    layer = picked;
    return true;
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

// Two snow-transfer temperature texts of one value ("-26" and "-26.0"),
// or both missing.
bool SameTransferTemperature(const QString& a, const QString& b)
{
    double x = 0.0;
    double y = 0.0;
    if (TransferTemperature(a, x) && TransferTemperature(b, y))
        return x == y;
    return a.trimmed() == b.trimmed();
}

QString UnusableInDatabase(const QString& name)
{
    return Tr("%1 (ошибка в базе)").arg(name);
}

} // namespace

CTab_01::CTab_01(CQuorelWarmSquare* module, CMessage* message, QWidget* parent)
    : QDialog(parent),
      m_pUi(new Ui::WS_CTab01),
      m_pModule(module),
      m_pMessage(message),
      m_values(this, &Fields(), message->GetTitle())
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("CTab_01"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    EmphasiseGroupTitles(this);
    for (QLineEdit* box : {m_pUi->lineEdit_1, m_pUi->lineEdit_9, m_pUi->m_pDiamOutside, m_pUi->m_pDiamInside,
                           m_pUi->m_pUndulation, m_pUi->m_pLambda})
        QuorelSurfaceLoops::SetReadOnlyColours(box);
    // A click on any cell of a layer table selects its row.
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
    {
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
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
    // The choices and the canopy tick are the record's: a pick writes the
    // name, and what follows it is either filled from its list (another
    // name) or brought back as the record held it (the name shown picked
    // again: the pipe's numbers, the coolant's properties, the scheme with
    // its coefficients and the fence's height, the base's kind, the
    // underside's resistance).
    using QuorelModuleSkeleton::CChoiceValue;
    const auto remember = [this](CChoiceValue* choice, auto member) {
        choice->AddDependent([this, member] {
            const auto held = m_pModule->GetData().*member;
            return std::function<void()>([this, member, held] { m_pModule->GetData().*member = held; });
        });
    };
    using TName = std::function<QString&(CSquareData&)>;
    const auto bind = [this](const char* key, QComboBox* combo, TName field, void (CTab_01::*chosen)(bool)) {
        CChoiceValue* choice = m_values.Choice(key);
        choice->SetItemText(&QuorelDatabase::ReferenceItemText);
        choice->Bind(combo);
        connect(choice, &CChoiceValue::Chosen, this,
                [this, field](const QString& name) { field(m_pModule->GetData()) = name; });
        connect(choice, &CChoiceValue::Picked, this, [this, chosen] { (this->*chosen)(false); });
        connect(choice, &CChoiceValue::PutBack, this, [this, chosen] { (this->*chosen)(true); });
        return choice;
    };
    m_pPipe = bind("PipeType", m_pUi->m_pPipeMaterialCmb, [](CSquareData& d) -> QString& { return d.PipeType; },
                   &CTab_01::slotOnPipeChosen);
    m_pPipe->SetItemText([this](const QString& name) {
        return PipeUnusable(m_pModule->GetDatabases(), name) ? UnusableInDatabase(name)
                                                               : QuorelDatabase::ReferenceItemText(name);
    });
    for (double CSquareData::*number : {&CSquareData::PipeDiamOutside, &CSquareData::PipeDiamInside,
                                        &CSquareData::PipeUndulation, &CSquareData::PipeLambda})
        remember(m_pPipe, number);
    m_pCoolant = bind("CoolantType", m_pUi->m_pCoolantTypeCmb,
                      [](CSquareData& d) -> QString& { return d.CoolantType; }, &CTab_01::slotOnCoolantChosen);
    remember(m_pCoolant, &CSquareData::CoolantParams);
    m_pScheme = bind("Description", m_pUi->m_pSquareSchemaCmb,
                     [](CSquareData& d) -> QString& { return d.Scheme.Description; }, &CTab_01::slotOnSchemeChosen);
    // The scheme with its coefficients as the record held it (with the
    // canopy it has now), and the fence's height given with it.
    m_pScheme->AddDependent([this] {
        const CSquareSchemeData scheme = m_pModule->GetData().Scheme;
        const double height = m_pModule->GetData().SquareHeight;
        return std::function<void()>([this, scheme, height] {
            CSquareData& d = m_pModule->GetData();
            if (scheme.WithCover == d.Scheme.WithCover)
                d.Scheme = scheme;
            else
                m_pModule->GetTables().FindScheme(scheme.Description, d.Scheme.WithCover, d.Scheme);
            d.SquareHeight = height;
        });
    });
    m_pSquareType = bind("SquareTypeTypeS", m_pUi->m_pSquareTypeCmb,
                         [](CSquareData& d) -> QString& { return d.SquareType.SquareTypeTypeS; },
                         &CTab_01::slotOnSquareTypeChosen);
    m_pSquareType->AddDependent([this] {
        const CSquareTypeData type = m_pModule->GetData().SquareType;
        return std::function<void()>([this, type] { m_pModule->GetData().SquareType = type; });
    });
    m_pDownside = bind("SquareDownsideType", m_pUi->m_pSquareDownsideCmb,
                       [](CSquareData& d) -> QString& { return d.Downside.SquareDownsideType; },
                       &CTab_01::slotOnDownsideChosen);
    m_pDownside->AddDependent([this] {
        const CSquareDownsideData downside = m_pModule->GetData().Downside;
        return std::function<void()>([this, downside] { m_pModule->GetData().Downside = downside; });
    });
    m_pWithCover = m_values.Flag("WithCover");
    m_pWithCover->Bind(m_pUi->m_pWithCoverChB);
    connect(m_pWithCover, &QuorelModuleSkeleton::CFlagValue::Committed, this, &CTab_01::slotOnWithCoverCommitted);
    m_shownInputs.SetRecordText([this] { return InputsText(); });
    // Each number field is a view of its value, within the range the
    // project reader takes back, and wide enough to show it. The record
    // takes a value, with what follows from it, when its edit ends
    // accepted; a text that is no number, one outside the range or an
    // emptied field that must hold a value is said naming the field and
    // quoting the text once the edit ends, and the field shows the value in
    // force again, which the record and every result still hold. Climate
    // fields may stay empty (missing).
    std::set<const CFieldValue*> connected;
    for (const CNumberField& number : NumberFields)
    {
        CFieldValue* value = m_values[number.key];
        value->Bind(m_pUi.data()->*number.edit);
        QuorelModuleSkeleton::FitFieldToRange(m_pUi.data()->*number.edit, ShownDecimals);
        if (!connected.insert(value).second)
            continue; // the blizzard's second view
        connect(value, &CFieldValue::Committed, this,
                [this, value, field = number.field] { OnNumberCommitted(field, *value); });
    }
    for (const CTransferField& transfer : TransferFields)
    {
        CFieldValue* value = m_values[transfer.key];
        value->Bind(m_pUi.data()->*transfer.edit);
        QuorelModuleSkeleton::FitFieldToRange(m_pUi.data()->*transfer.edit, ShownDecimals);
        connect(value, &CFieldValue::Committed, this,
                [this, value, field = transfer.field] { OnTransferCommitted(field, *value); });
    }
    for (const CShownField& number : ShownFields)
    {
        QuorelModuleSkeleton::SetFieldRange(m_pUi.data()->*number.edit, number.range);
        QuorelModuleSkeleton::FitFieldToRange(m_pUi.data()->*number.edit, ShownDecimals);
    }
    connect(m_pUi->m_pLayerOverTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedO);
    connect(m_pUi->m_pLayerUnderTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedU);
    // The thickness and the conductivity always in view, as wide as their
    // headers and numbers; the material's name takes the room left (the
    // whole name in its tooltip).
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
    {
        // One line a layer, so that the layers stay in view at 1280 x 800:
        // a long name is cut at the column's edge (whole in its tooltip),
        // never wrapped into rows of several lines.
        table->setWordWrap(false);
        table->setTextElideMode(Qt::ElideRight);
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

void CTab_01::UpdateData()
{
    // The page shows the record: the numbers are the record's as soon as
    // they are committed, and each choice is the record's as soon as the
    // user makes it (its value's signal), so nothing is taken from the
    // widgets.
    CSquareData& d = m_pModule->GetData();
    m_pUi->lineEdit_1->setText(d.settlement);
    // The underside is no choice for an area on the ground.
    m_pUi->m_pSquareDownsideCmb->setEnabled(d.SquareType.SquareTypeTypeS != OnTheGround());
    ShowNumbers();
}

void CTab_01::ShowNumbers()
{
    CSquareData& d = m_pModule->GetData();
    // A scheme without a fence has none (the height a fence was given
    // comes back with its scheme picked again).
    if (d.Scheme.Description == SchemeWithoutFence())
        d.SquareHeight = 0.0;
    // The snowfall wind that follows the transfer wind and the area that
    // follows width and length are calculated: shown as results are.
    for (const CNumberField& number : NumberFields)
    {
        const bool calculated = (number.field == &CSquareData::WinvelocitySnowFall && SnowFallWindCalculated(d))
            || (number.field == &CSquareData::SquareSquare && AreaCalculated(d));
        if (calculated)
            m_values[number.key]->SetCalculated(d.*number.field);
        else
            m_values[number.key]->SetValue(d.*number.field);
    }
    for (const CTransferField& transfer : TransferFields)
    {
        double value = 0.0;
        if (TransferTemperature(d.*transfer.field, value))
            m_values[transfer.key]->SetValue(value);
        else
            m_values[transfer.key]->SetNotGiven();
    }
    for (const CShownField& number : ShownFields)
        (m_pUi.data()->*number.edit)->setText(Shown(d.*number.field));
}

void CTab_01::OnNumberCommitted(double CSquareData::*field, const CFieldValue& value)
{
    CSquareData& d = m_pModule->GetData();
    // A climate field left empty is a missing value.
    const double number = value.IsGiven() ? value.Value() : MissingClimateValue;
    // A value that follows another by a rule (the air under the area the
    // snowfall's air, the snowfall wind a third of the transfer wind)
    // follows only while it is the rule's: one the user typed stays.
    const bool underFollows = QuorelClimateDatabase::SameClimateValue(d.TemCalcUnderShowFall, d.TempSnowFall);
    const bool windFollows = SnowFallWindCalculated(d) || !std::isfinite(d.WinvelocitySnowFall);
    d.*field = number;
    if (field == &CSquareData::TempSnowFall && underFollows)
        d.TemCalcUnderShowFall = number;
    else if (field == &CSquareData::WinvelocitySnowMove && windFollows)
        d.WinvelocitySnowFall = SnowFallWind(number);
    else if (field == &CSquareData::SquareWidth || field == &CSquareData::SquareLength)
    {
        d.SquareSquare = d.SquareLength * d.SquareWidth;
        if (field == &CSquareData::SquareWidth)
            d.KSize = d.SquareWidth <= 6.0 ? 1.0 : std::max(6.0 / d.SquareWidth, 0.2);
    }
    ShowNumbers();
    ShowClimateNotice();
    // A value the record keeps anyway (a fence height without a fence)
    // changes nothing: nothing to ask.
    if (m_pModule->GetData() == m_askedRecord)
        return;
    AskDiscardHydraulics();
}

void CTab_01::OnTransferCommitted(QString CSquareData::*field, const CFieldValue& value)
{
    CSquareData& d = m_pModule->GetData();
    // The text of the value with every digit it has; empty while missing.
    const QString text = value.IsGiven() ? value.Text() : QString();
    // The air under the area follows the snow transfer's design air while
    // it is that air (never typed otherwise).
    const bool underFollows = SameTransferTemperature(d.TemCalcUnderShowMove, d.TempCalc);
    d.*field = text;
    if (field == &CSquareData::TempCalc && underFollows)
        d.TemCalcUnderShowMove = text;
    ShowNumbers();
    ShowClimateNotice();
    // A value the record keeps anyway (a fence height without a fence)
    // changes nothing: nothing to ask.
    if (m_pModule->GetData() == m_askedRecord)
        return;
    AskDiscardHydraulics();
}

void CTab_01::FillInputControls()
{
    UpdateData();
}

void CTab_01::ShowChoices(bool markShown)
{
    const CSquareData& d = m_pModule->GetData();
    // Only pipes that can be computed with are offered; the project's pipe
    // whose database values cannot be used stays the record's, listed and
    // marked as such (its numbers are the project's). A name the reference
    // data does not hold (another installation's project, a table
    // missing), or an empty one, stays the record's, marked (an empty one
    // shows no item), never the list's first in its place.
    CCommonDatabaseSet* databases = m_pModule->GetDatabases();
    QStringList pipes = UsablePipeTypes(databases);
    for (const QString& pipe : {d.PipeType, m_pPipe->ShownValue()})
        if (!pipe.isEmpty() && !pipes.contains(pipe) && PipeUnusable(databases, pipe))
            pipes << pipe;
    m_pPipe->SetNames(pipes);
    m_pCoolant->SetNames(CoolantNames(databases));
    const std::pair<QuorelModuleSkeleton::CChoiceValue*, QString> names[] = {
        {m_pPipe, d.PipeType},
        {m_pCoolant, d.CoolantType},
        {m_pScheme, d.Scheme.Description},
        {m_pSquareType, d.SquareType.SquareTypeTypeS},
        {m_pDownside, d.Downside.SquareDownsideType}};
    for (const auto& name : names)
    {
        if (markShown)
            name.first->SetValue(name.second);
        else
            name.first->ShowValue(name.second);
    }
    m_pWithCover->SetValue(d.Scheme.WithCover);
    MarkUnusablePipe();
    // The lists show every entry whole, however narrow the boxes.
    for (QComboBox* combo : {m_pUi->m_pPipeMaterialCmb, m_pUi->m_pSquareDownsideCmb, m_pUi->m_pSquareSchemaCmb,
                             m_pUi->m_pSquareTypeCmb, m_pUi->m_pCoolantTypeCmb})
        QuorelSurfaceLoops::FitComboPopup(combo);
}

void CTab_01::MarkUnusablePipe()
{
    QComboBox* combo = m_pUi->m_pPipeMaterialCmb;
    for (int index = 0; index < combo->count(); ++index)
        if (PipeUnusable(m_pModule->GetDatabases(), combo->itemData(index).toString()))
            combo->setItemData(index, QColor(Qt::darkRed), Qt::ForegroundRole);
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
    const QString pipe = m_pPipe->Value();
    const bool unusable = !pipe.isEmpty() && PipeUnusable(m_pModule->GetDatabases(), pipe);
    m_pUi->m_pPipeNotice->setText(unusable ? m_pMessage->GetText(33).arg(QuorelDatabase::ShortValue(pipe)) : QString());
    m_pUi->m_pPipeNotice->setVisible(unusable);
}

QuorelMaterialDatabase::TLayerSet& CTab_01::LayersOf(const QTableWidget* table)
{
    CSquareData& d = m_pModule->GetData();
    return table == m_pUi->m_pLayerOverTable ? d.LayersOver : d.LayersUnder;
}

void CTab_01::FillLayerRow(QTableWidget* table, int row, const CLayerData& layer)
{
    const bool blocked = table->blockSignals(true);
    QuorelSurfaceLoops::WriteLayerRow(table, row, layer.LayerMaterial, layer.Thickness, layer.Lambda);
    MakeRowSelectable(table, row);
    table->blockSignals(blocked);
    // The thickness and the conductivity are views of the layer's values,
    // within the ranges of every layer; a refusal names the table, the
    // column and the row.
    const bool over = table == m_pUi->m_pLayerOverTable;
    for (const CLayerCell& cell : LayerCells)
    {
        auto* value = new CFieldValue(Fields().Field(over ? cell.overKey : cell.underKey), this);
        value->SetTitle(m_pMessage->GetTitle());
        value->SetValue(layer.*cell.member);
        value->BindCell(table, row, cell.column);
        connect(value, &CFieldValue::Committed, this, [this, table, row, member = cell.member](double number) {
            OnLayerCommitted(table, row, member, number);
        });
        m_layerValues.emplace_back(value);
    }
}

void CTab_01::FillLayerTables()
{
    // The values of the rows shown before go once their last commit is
    // over (a table is filled anew from a commit's question).
    for (const QPointer<CFieldValue>& value : m_layerValues)
        if (value)
        {
            value->disconnect(this);
            value->deleteLater();
        }
    m_layerValues.clear();
    for (QTableWidget* table : {m_pUi->m_pLayerOverTable, m_pUi->m_pLayerUnderTable})
    {
        const bool blocked = table->blockSignals(true);
        table->setRowCount(0);
        table->blockSignals(blocked);
        int row = 0;
        for (const CLayerData& layer : LayersOf(table))
        {
            table->insertRow(row);
            FillLayerRow(table, row++, layer);
        }
        // The columns keep their modes (the name takes the room the numbers
        // leave): sizing them to their contents would widen the name past
        // the table, the numbers behind a scroll bar.
    }
}

void CTab_01::OnLayerCommitted(QTableWidget* table, int row, double CLayerData::*member, double value)
{
    // The layer of the row takes the value; the layers are numbered in row
    // order once changed.
    TLayerSet& set = LayersOf(table);
    std::vector<CLayerData> layers(set.begin(), set.end());
    if (row < 0 || row >= int(layers.size()))
        return;
    layers[std::size_t(row)].*member = value;
    set = NumberedLayers(layers);
    AskDiscardHydraulics();
}

void CTab_01::OnActivated(int nCode)
{
    if (nCode != 1)
        return;
    // The user opens the page: the settlement chosen since.
    FollowProjectSettlement();
    ShowRecord();
}

void CTab_01::ShowRecord(bool markShown)
{
    // Shows the record as it is: the looked-up values are the record's
    // (taken when the project was set up or read, and when the user picks
    // another entry), so showing changes nothing.
    m_bAskOnChange = false;
    ShowChoices(markShown || !m_bShown);
    m_bShown = true;
    FillInputControls();
    FillLayerTables();
    m_pUi->groupBox_3->setChecked(m_pModule->GetData().SnowMoveEnabled);
    UpdateData();
    EnableSnowMoveInputs();
    ShowSchemePicture();
    // The notice takes the room its text needs now.
    m_pUi->m_pClimateNotice->setMinimumHeight(0);
    m_pUi->m_pClimateNotice->clear();
    ShowClimateNotice();
    ShowPipeNotice();
    m_bAskOnChange = true;
    const CSquareData& d = m_pModule->GetData();
    m_askedRecord = d;
    m_shownInputs.MarkShown();
    m_shownResults = {d.Results, d.CalcSnowLevelShowFall, d.CalcSnowLevelShowMove};
}

void CTab_01::ResetPage()
{
    ShowRecord(true);
}

void CTab_01::LoadPage()
{
    ShowRecord(true);
}

QString CTab_01::InputsText() const
{
    // The results of step 2, the layers' resistances it works out and the
    // loops are no inputs of this page.
    CSquareData inputs = m_pModule->GetData();
    inputs.Results = CSnowMeltResult();
    inputs.CalcSnowLevelShowFall = inputs.CalcSnowLevelShowMove = 0.0;
    inputs.LayerResistanceUnder = inputs.LayerResistanceOver = inputs.LayerResistanceUnderReduced = 0.0;
    inputs.Loops.clear();
    QDomDocument document;
    QDomElement element = document.createElement(XmlNames::Module());
    document.appendChild(element);
    WriteSquareData(document, element, inputs);
    return document.toString();
}

void CTab_01::EnableSnowMoveInputs()
{
    // The transfer fields follow the record's tick; the box shows it.
    const bool on = m_pModule->GetData().SnowMoveEnabled;
    m_pUi->groupBox_3->setChecked(on);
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
    CSquareData& d = m_pModule->GetData();
    if (!m_bAskOnChange)
    {
        m_askedRecord = d;
        return;
    }
    // The heat balance of step 2 was worked on the inputs before the
    // change: its results are out of date until the user calculates again
    // (shown empty, written empty), never shown or saved as the new
    // inputs' results.
    if (d.Loops.empty())
    {
        ResultsFollowInputs(d);
        UserChanged();
        m_askedRecord = d;
        return;
    }
    // The question says what either answer does: «Нет» takes the change
    // back whole.
    QMessageBox box(QMessageBox::Question, m_pMessage->GetTitle(), m_pMessage->GetText(18),
                    QMessageBox::Yes | QMessageBox::No);
    box.setInformativeText(m_pMessage->GetText(38));
    box.setDefaultButton(QMessageBox::NoButton);
    if (box.exec() == QMessageBox::Yes)
    {
        d.Loops.clear();
        ResultsFollowInputs(d);
        UserChanged();
        m_askedRecord = d;
        return;
    }
    // «Нет»: the loops stay, and so does everything they were worked out
    // for: the change is taken back whole (the value, what follows from it
    // and the page showing them), and the module is as it was.
    d = m_askedRecord;
    ShowRecord();
}

void CTab_01::ResultsFollowInputs(CSquareData& d) const
{
    // The inputs as the page showed them (put back after a change) have
    // their results again; any other inputs have none yet.
    Q_ASSERT(&d == &m_pModule->GetData());
    if (m_shownInputs.IsShown() && !m_shownInputs.Changed())
    {
        d.Results = m_shownResults.Results;
        d.CalcSnowLevelShowFall = m_shownResults.CalcSnowLevelShowFall;
        d.CalcSnowLevelShowMove = m_shownResults.CalcSnowLevelShowMove;
    }
    else
    {
        MarkResultsOutOfDate(d);
    }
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
    UpdateData();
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
    // The picker on the row's layer of the record (a new layer: row -1);
    // the tables show the record's layers again, the row picked selected.
    TLayerSet& set = LayersOf(table);
    std::vector<CLayerData> layers(set.begin(), set.end());
    if (row >= int(layers.size()))
        return;
    CLayerData layer = row < 0 ? CLayerData() : layers[std::size_t(row)];
    if (!PickRecordLayer(m_pModule->GetDatabases(), layer, row < 0, lambdaLimit))
        return;
    if (row < 0)
    {
        row = int(layers.size());
        layers.push_back(layer);
    }
    else
    {
        layers[std::size_t(row)] = layer;
    }
    set = NumberedLayers(layers);
    FillLayerTables();
    table->selectRow(row);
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
    TLayerSet& set = LayersOf(table);
    std::vector<CLayerData> layers(set.begin(), set.end());
    if (row >= int(layers.size()))
        return;
    layers.erase(layers.begin() + row);
    set = NumberedLayers(layers);
    FillLayerTables();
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

void CTab_01::slotOnPipeChosen(bool shown)
{
    // The numbers of the chosen pipe from the database; the pipe shown
    // picked again has the numbers the record held with it (a pipe the
    // database lacks, or holds with values that cannot be used, keeps the
    // project's); another pipe without usable numbers has none.
    CSquareData& d = m_pModule->GetData();
    if (!shown && !TakePipeValues(d, m_pModule->GetDatabases()))
        ClearPipeValues(d);
    MarkUnusablePipe();
    UpdateData();
    ShowPipeNotice();
    AskDiscardHydraulics();
}

void CTab_01::slotOnDownsideChosen(bool shown)
{
    CSquareData& d = m_pModule->GetData();
    if (!shown)
    {
        const auto it = m_pModule->GetTables().Downsides.find(d.Downside.SquareDownsideType);
        if (it != m_pModule->GetTables().Downsides.end())
            d.Downside.SquareDownsideK = it->second;
    }
    UpdateData();
    AskDiscardHydraulics();
}

void CTab_01::slotOnSquareTypeChosen(bool shown)
{
    CSquareData& d = m_pModule->GetData();
    if (!shown)
    {
        const auto it = m_pModule->GetTables().SquareTypes.find(d.SquareType.SquareTypeTypeS);
        if (it != m_pModule->GetTables().SquareTypes.end())
            d.SquareType.SquareTypeTypeN = static_cast<unsigned int>(it->second);
    }
    // UpdateData: the underside is no choice for an area on the ground.
    UpdateData();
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

void CTab_01::slotOnSchemeChosen(bool shown)
{
    // The scheme shown picked again is as the record held it, with the
    // fence's height given (its dependent).
    if (!shown)
    {
        TakeScheme();
        return;
    }
    ShowSchemePicture();
    UpdateData();
    AskDiscardHydraulics();
}

void CTab_01::slotOnWithCoverCommitted(bool withCover)
{
    m_pModule->GetData().Scheme.WithCover = withCover;
    TakeScheme();
}

void CTab_01::TakeScheme()
{
    // The scheme of the record's description, with or without a canopy as
    // the record has it (a description the table lacks keeps the record's
    // coefficients).
    CSquareData& d = m_pModule->GetData();
    CSquareSchemeData scheme;
    if (m_pModule->GetTables().FindScheme(d.Scheme.Description, d.Scheme.WithCover, scheme))
        d.Scheme = scheme;
    ShowSchemePicture();
    UpdateData();
    AskDiscardHydraulics();
}

void CTab_01::slotOnCoolantChosen(bool shown)
{
    // The properties of the chosen coolant at the accepted temperature; the
    // coolant shown picked again has the properties the record held with
    // it, and a coolant the database does not hold keeps them.
    CSquareData& d = m_pModule->GetData();
    if (!shown)
        FindCoolantRow(m_pModule->GetDatabases(), d.CoolantType, d.Results.Temp_prin, d.CoolantParams);
    UpdateData();
    UserChanged();
}

} // namespace QuorelWarmSquare
