#include "CTab_01.h"
#include "ReferenceCombo.h"

#include "CQuorelHeatLoss.h"
#include "ChoiceValue.h"
#include "CTab_03.h"
#include "ClimateDatabase.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "ShortValue.h"
#include "WidgetWidth.h"
#include "HL_DialogSupport.h"
#include "HL_ListRoutines.h"
#include "HL_Fields.h"
#include "HL_Norms.h"
#include "HL_Ranges.h"
#include "HL_Report.h"
#include "HL_StepPages.h"
#include "IReportManager.h"
#include "UserNumber.h"
#include "ui_HL_CTab01.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace QuorelHeatLoss
{

namespace
{

const int kColumnNumber = 0;
const int kColumnType = 1;
const int kColumnTemperature = CTab_01::ColumnTemperature;
const int kColumnHumidity = CTab_01::ColumnHumidity;

double KnownOrMissing(double value)
{
    return QuorelClimateDatabase::ClimateValueKnown(value) ? value : QuorelClimateDatabase::MissingClimateValue;
}

double KnownOrMissing(unsigned int duration)
{
    return QuorelClimateDatabase::ClimateValueKnown(duration) ? double(duration)
                                                               : QuorelClimateDatabase::MissingClimateValue;
}

// A required resistance: empty when there is no result.
QString NormText(double value)
{
    return std::isfinite(value) && value > 0.0 ? QuorelModuleSkeleton::ResultText(value) : QString();
}

} // namespace

QString PageNumber(double value)
{
    return QuorelModuleSkeleton::ResultText(value);
}

CTab_01::CTab_01(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent),
      m_pUi(new Ui::HL_CTab01),
      m_pModule(module),
      m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_pUi->m_pAddModeBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnModeAdd);
    connect(m_pUi->m_pDelModeBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnModeDelete);
    connect(m_pUi->m_pModesTableWidget, &QTableWidget::cellClicked, this, &CTab_01::OnCellClicked);
    // A mode made current by the keyboard shows its results as a click does.
    connect(m_pUi->m_pModesTableWidget, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow) {
                if (row != previousRow)
                    UpdateData(false);
            });

    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (edit->isReadOnly())
            SetResultEditColours(edit);
    // The climate fields are views of the climate's values, within the
    // ranges the project reader takes back; the climate, and every mode's
    // results, follow what is committed. An emptied field is refused: the
    // value in force stays.
    auto take = [this](double CTab1Data::*field) {
        return [this, field](double value) { OnClimateCommitted(field, value); };
    };
    BindFields(m_values, this,
               {{"CalculatedTemp", m_pUi->lineEdit_2, take(&CTab1Data::CalculatedTemp)},
                {"AverTempHeatingSeason", m_pUi->lineEdit_3, take(&CTab1Data::AverTempHeatingSeason)},
                {"HeatingSeason", m_pUi->lineEdit_4, take(&CTab1Data::HeatingSeason)}});

    QTableWidget* table = m_pUi->m_pModesTableWidget;
    // Each mode shows its number, the one the room dialog's mode list names
    // it by; the rows need no counter of their own beside it.
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    ResetPage(); // the new-project values
}

CTab_01::~CTab_01() = default;

void CTab_01::ResetPage()
{
    m_bBusy = true;
    ClearModeRows();
    m_bBusy = false;
    m_Tab1Data = CTab1Data();
    // A new project holds no climate values (written as none, never 0).
    m_Tab1Data.CalculatedTemp = QuorelClimateDatabase::MissingClimateValue;
    m_Tab1Data.AverTempHeatingSeason = QuorelClimateDatabase::MissingClimateValue;
    m_Tab1Data.HeatingSeason = QuorelClimateDatabase::MissingClimateValue;
    // No mode is left: its results go from the screen too.
    UpdateData(false);
}

void CTab_01::ClearModeRows()
{
    for (const QPointer<QuorelModuleSkeleton::CFieldValue>& value : m_rowValues)
        delete value.data();
    m_rowValues.clear();

    ClearTableRows(m_pUi->m_pModesTableWidget);
}

void CTab_01::Refresh()
{
    // A project just read shows what it holds; the climate of its settlement
    // is taken when the page is opened. The mode that was current stays so
    // (the first one after a project was opened), with its dew point,
    // degree-days and required resistances shown at once as stored.
    QTableWidget* table = m_pUi->m_pModesTableWidget;
    const bool hadCurrent = table->currentRow() >= 0 && table->item(table->currentRow(), kColumnNumber);
    const unsigned currentId = hadCurrent ? RowRecordId(table, table->currentRow()) : 0u;
    const bool busy = m_bBusy;
    m_bBusy = true;
    ClearModeRows();
    int row = 0;
    int currentRow = 0;
    for (const CModeData& mode : m_Tab1Data.Modes)
    {
        if (hadCurrent && mode.ModeId == currentId)
            currentRow = row;
        AddModeRow(row++, mode);
    }
    FitModesTable();
    if (table->rowCount() > 0)
        table->setCurrentCell(currentRow, kColumnTemperature);
    m_bBusy = busy;
    UpdateData(false);
}

void CTab_01::OnActivated(int nCode)
{
    if (nCode == 1)
        FillClimateAndModes();
}

namespace
{
// The three climate values of step 1, in the order of the page's fields.
const char* const ClimateKeys[3] = {"CalculatedTemp", "AverTempHeatingSeason", "HeatingSeason"};
// The climate values as the notice of a differing climate base names them,
// short enough for one line of the page at 1280 x 800
// (the designer's symbols: design outdoor temperature, mean temperature and
// length of the heating period); the notice's tooltip names them in full.
const char* const ClimateShortCaptions[3] = {"tн %1 °С", "tот %1 °С", "zот %1 сут"};
double CTab1Data::*const ClimateFields[3] = {&CTab1Data::CalculatedTemp, &CTab1Data::AverTempHeatingSeason,
                                             &CTab1Data::HeatingSeason};
} // namespace

const QuorelClimateDatabase::CClimateSettlement* CTab_01::ProjectSettlement() const
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    if (!databases || !project || !databases->GetClimateDatabase() || project->settlementName.isEmpty())
        return nullptr;
    const QuorelClimateDatabase::CClimateCountry* country =
        databases->GetClimateDatabase()->FindCountry(project->CountryName);
    const QuorelClimateDatabase::CClimateRegion* region = country ? country->FindRegion(project->RegionName) : nullptr;
    return region ? region->FindSettlement(project->settlementName) : nullptr;
}

bool CTab_01::HoldsOwnClimate() const
{
    // Values held for another place do not count for this one.
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    return !project || m_Tab1Data.BuildingRegion.isEmpty() || m_Tab1Data.BuildingRegion == project->settlementName;
}

void CTab_01::DatabaseClimate(double values[3]) const
{
    for (int i = 0; i < 3; ++i)
        values[i] = QuorelClimateDatabase::MissingClimateValue;
    const QuorelClimateDatabase::CClimateSettlement* settlement = ProjectSettlement();
    if (!settlement)
        return;
    const QuorelClimateDatabase::CClimateColdSeason& cold = settlement->GetColdSeason();
    values[0] = KnownOrMissing(cold.MostCold5Days_Supply92);
    values[1] = KnownOrMissing(cold.AveragetempPairs_LessEqual8_Averagetemp);
    values[2] = KnownOrMissing(cold.AveragetempPairs_LessEqual8_uiDuration);
}

CTab1Data CTab_01::ShownClimate() const
{
    CTab1Data shown;
    shown.BuildingRegion = m_Tab1Data.BuildingRegion;
    shown.CalculatedTemp = m_Tab1Data.CalculatedTemp;
    shown.AverTempHeatingSeason = m_Tab1Data.AverTempHeatingSeason;
    shown.HeatingSeason = m_Tab1Data.HeatingSeason;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    if (!databases || !project || !databases->GetClimateDatabase() || project->settlementName.isEmpty())
        return shown;
    const bool samePlace = HoldsOwnClimate();
    shown.BuildingRegion = project->settlementName;
    double databaseValues[3];
    DatabaseClimate(databaseValues);
    for (int i = 0; i < 3; ++i)
        if (!samePlace || !QuorelClimateDatabase::ClimateValueKnown(m_Tab1Data.*ClimateFields[i]))
            shown.*ClimateFields[i] = databaseValues[i];
    return shown;
}

QStringList CTab_01::ClimateDifferences() const
{
    // The values the project holds for its place stay its own; where the
    // active climate edition gives the place other ones, they are named
    // with the edition's value.
    QStringList differences;
    if (!HoldsOwnClimate() || !ProjectSettlement())
        return differences;
    double databaseValues[3];
    DatabaseClimate(databaseValues);
    for (int i = 0; i < 3; ++i)
    {
        const double held = m_Tab1Data.*ClimateFields[i];
        if (QuorelClimateDatabase::ClimateValueKnown(held) && QuorelClimateDatabase::ClimateValueKnown(databaseValues[i])
            && held != databaseValues[i])
            differences << QString::fromUtf8(ClimateShortCaptions[i]).arg(QuorelModuleSkeleton::GivenText(databaseValues[i]));
    }
    return differences;
}

void CTab_01::ShowClimateNotice()
{
    const QStringList differences = ClimateDifferences();
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    QLabel* notice = m_pUi->m_pClimateNotice;
    if (!differences.isEmpty() && project)
    {
        notice->setText(m_pMessage->GetText(kMessageClimateDiffers)
                            .arg(QuorelDatabase::ShortValue(project->settlementName), differences.join(QStringLiteral(", "))));
        QStringList captions;
        for (const char* key : ClimateKeys)
            captions << Fields().Field(key).Caption();
        notice->setToolTip(tr("tн — %1\ntот — %2\nzот — %3").arg(captions[0], captions[1], captions[2]));
    }
    notice->setVisible(!differences.isEmpty() && project);
}

double CTab_01::ShownDegreeDays(const CModeData& mode) const
{
    return DegreeDaysKnown(m_Tab1Data) ? mode.DayDegreesHeatingSeason : std::numeric_limits<double>::quiet_NaN();
}

void CTab_01::TakeShownClimate()
{
    const CTab1Data shown = ShownClimate();
    m_Tab1Data.BuildingRegion = shown.BuildingRegion;
    m_Tab1Data.CalculatedTemp = shown.CalculatedTemp;
    m_Tab1Data.AverTempHeatingSeason = shown.AverTempHeatingSeason;
    m_Tab1Data.HeatingSeason = shown.HeatingSeason;
}

void CTab_01::OnClimateCommitted(double CTab1Data::*field, double value)
{
    // A value the user typed belongs to the shown place, with the rest of
    // its climate; the modes' degree-days and norms are worked out with it
    // at once.
    TakeShownClimate();
    m_Tab1Data.*field = value;
    RecalculateModes();
    BuildingFollowsModes();
    DataChanged();
    UpdateData(false);
}

void CTab_01::BuildingFollowsModes()
{
    // The rooms of step 3 are calculated with the modes in force: a mode
    // that changed reaches its rooms, their groups and the building total
    // at once.
    if (!m_pModule || !FollowModes(m_pModule->GetTab3Data(), m_Tab1Data.Modes))
        return;
    if (CTab_03* step3 = m_pModule->GetTab3())
        step3->RecalculateGroups();
}

void CTab_01::RecalculateModes()
{
    static const std::set<QuorelInterfaces::BuildingType> noTypes;
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    std::set<CModeData> modes;
    for (CModeData mode : m_Tab1Data.Modes)
    {
        // A mode of a building type the project lacks stays as it is.
        CalculateModeNorms(mode, m_Tab1Data, mode.Norms.BuildingType, project ? project->buildingTypes : noTypes);
        modes.insert(mode);
    }
    m_Tab1Data.Modes = std::move(modes);
}

void CTab_01::OnModeValueCommitted(unsigned modeId, double CModeData::*member, double value)
{
    const auto it = m_Tab1Data.Modes.find(CModeData(modeId));
    const int row = RowOfRecordId(m_pUi->m_pModesTableWidget, modeId);
    if (it == m_Tab1Data.Modes.end() || row < 0)
        return;
    CModeData mode = *it;
    mode.*member = value;
    m_Tab1Data.Modes.erase(it);
    m_Tab1Data.Modes.insert(mode);
    OnModeRowChanged(row);
}

void CTab_01::FillClimateAndModes()
{
    // The settlement the active edition lacks is said once per place; the
    // page keeps working with the values the project holds for it.
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    if (databases && project && databases->GetClimateDatabase() && !project->settlementName.isEmpty())
    {
        const QuorelClimateDatabase::CClimateSettlement* settlement = ProjectSettlement();
        const QString place = QStringList{project->CountryName, project->RegionName, project->settlementName}
                                  .join(QStringLiteral(", "));
        if (settlement)
        {
            m_reportedMissingPlace.clear();
        }
        else if (place != m_reportedMissingPlace)
        {
            m_reportedMissingPlace = place;
            QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(101).arg(QuorelDatabase::ShortValue(place)),
                                     QMessageBox::Ok);
        }
    }
    Refresh();
}

void CTab_01::UpdateData(bool save)
{
    if (m_bBusy)
        return;
    QTableWidget* table = m_pUi->m_pModesTableWidget;
    if (save)
    {
        // The user changed step 1: the climate as shown becomes the
        // project's (typed values and the modes' cells are the project's as
        // soon as they are committed).
        TakeShownClimate();
        return;
    }

    const CTab1Data shown = ShownClimate();
    ShowClimateNotice();
    m_pUi->lineEdit_1->setText(shown.BuildingRegion);
    m_values["CalculatedTemp"]->SetValue(shown.CalculatedTemp);
    m_values["AverTempHeatingSeason"]->SetValue(shown.AverTempHeatingSeason);
    m_values["HeatingSeason"]->SetValue(shown.HeatingSeason);
    const int row = table->currentRow();
    if (row < 0 || !table->item(row, kColumnNumber))
    {
        // No mode is current: no mode's results on the screen.
        for (QLineEdit* edit : {m_pUi->lineEdit_19, m_pUi->lineEdit_20, m_pUi->lineEdit_5, m_pUi->lineEdit_6,
                                m_pUi->lineEdit_7, m_pUi->lineEdit_8, m_pUi->lineEdit_9, m_pUi->lineEdit_10,
                                m_pUi->lineEdit_11, m_pUi->lineEdit_12, m_pUi->lineEdit_13, m_pUi->lineEdit_14,
                                m_pUi->lineEdit_15, m_pUi->lineEdit_16, m_pUi->lineEdit_17, m_pUi->lineEdit_18})
            edit->clear();
        return;
    }
    const unsigned modeId = RowRecordId(table, row);
    const auto it = m_Tab1Data.Modes.find(CModeData(modeId));
    if (it == m_Tab1Data.Modes.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(27).arg(modeId));
        return;
    }
    const CModeData& mode = *it;
    m_pUi->lineEdit_19->setText(PageNumber(mode.DewPoint));
    m_pUi->lineEdit_20->setText(PageNumber(ShownDegreeDays(mode)));
    const CBuildingTypeNorms& n = mode.Norms;
    m_pUi->lineEdit_5->setText(NormText(n.Walls));
    m_pUi->lineEdit_6->setText(NormText(n.Coatings));
    m_pUi->lineEdit_7->setText(NormText(n.Windows));
    m_pUi->lineEdit_8->setText(NormText(n.Lamp));
    m_pUi->lineEdit_9->setText(NormText(n.ShopWindow));
    m_pUi->lineEdit_10->setText(NormText(n.Doors1));
    m_pUi->lineEdit_11->setText(NormText(n.Doors2));
    m_pUi->lineEdit_12->setText(NormText(n.CoveringLoft));
    m_pUi->lineEdit_13->setText(NormText(n.CoveringPassage));
    m_pUi->lineEdit_14->setText(NormText(n.CoveringBasement));
    m_pUi->lineEdit_15->setText(NormText(n.CoveringBasement1));
    m_pUi->lineEdit_16->setText(NormText(n.CoveringBasement2));
    m_pUi->lineEdit_17->setText(NormText(n.CoveringBasement3));
    m_pUi->lineEdit_18->setText(NormText(n.Gates));
}

int CTab_01::RowOfCombo(const QComboBox* combo) const
{
    const QTableWidget* table = m_pUi->m_pModesTableWidget;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->cellWidget(row, kColumnType) == combo)
            return row;
    return -1;
}

void CTab_01::AddModeRow(int row, const CModeData& mode, bool fresh)
{
    const bool busy = m_bBusy;
    m_bBusy = true;
    QTableWidget* table = m_pUi->m_pModesTableWidget;
    table->insertRow(row);
    QTableWidgetItem* items[] = {new QTableWidgetItem(QString::number(mode.ModeId)), new QTableWidgetItem(),
                                 new QTableWidgetItem(), new QTableWidgetItem()};
    items[kColumnNumber]->setFlags(items[kColumnNumber]->flags() & ~Qt::ItemIsEditable);
    items[kColumnType]->setFlags(items[kColumnType]->flags() & ~Qt::ItemIsEditable);

    // Every row has its selector, however many rows the table holds: the
    // view of the mode's building type, from the types of the project's
    // particulars. A stored type the project lacks (none too) stays the
    // mode's, shown marked; a new mode takes the first type.
    auto* combo = new QComboBox(table);
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    static const std::set<QuorelInterfaces::BuildingType> noTypes;
    const QStringList names = OfferedNames(project ? project->buildingTypes : noTypes);
    QString name = mode.Norms.BuildingType;
    if (fresh && name.isEmpty())
        name = names.value(0);
    const bool storedListed = !names.contains(name) && (!fresh || !name.isEmpty());
    // (The value goes with its selector.)
    auto* type = new QuorelModuleSkeleton::CChoiceValue(StepFields().Choice("BuildingType"), combo);
    type->SetTable(&StepFields());
    type->SetTitle(m_pMessage->GetTitle());
    type->SetNames(names);
    type->SetValue(name);
    type->Bind(combo);
    if (storedListed && name.isEmpty())
    {
        // No type stored: said as such.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(QuorelModuleSkeleton::AddUnknownChoiceItem(combo, name, QStringLiteral("\"\"")));
    }
    QuorelAuxiliary::FitComboToItems(combo);
    table->setCellWidget(row, kColumnType, combo);
    connect(type, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this, combo, mode, storedListed](const QString& chosen) {
                const int comboRow = RowOfCombo(combo);
                if (m_bBusy || comboRow < 0)
                    return;
                m_pUi->m_pModesTableWidget->setCurrentCell(comboRow, kColumnType);
                OnModeTypeChosen(comboRow, chosen, mode, storedListed);
            });

    const QColor colour = TableRowColour(row);
    for (int column = 0; column < 4; ++column)
    {
        items[column]->setBackground(colour);
        table->setItem(row, column, items[column]);
    }
    // The row's mode is found by its number kept with the row.
    SetRowRecordId(table, row, mode.ModeId);
    // The temperature and humidity cells are views of the mode's values,
    // within the ranges the project reader takes back; the mode and its
    // results follow what is committed.
    const struct
    {
        const char* key;
        int column;
        double CModeData::*member;
    } cells[] = {{"TempInside", kColumnTemperature, &CModeData::TempInside},
                 {"Humidity", kColumnHumidity, &CModeData::Humidity}};
    for (const auto& cell : cells)
    {
        auto* value = new QuorelModuleSkeleton::CFieldValue(Fields().Field(cell.key), this);
        value->SetTitle(m_pMessage->GetTitle());
        value->SetValue(mode.*cell.member);
        value->BindCell(table, row, cell.column);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this,
                [this, id = mode.ModeId, member = cell.member](double number) {
                    OnModeValueCommitted(id, member, number);
                });
        m_rowValues.emplace_back(value);
    }
    m_bBusy = busy;
}

void CTab_01::FitModesTable()
{
    m_pUi->m_pModesTableWidget->resizeColumnsToContents();
    m_pUi->m_pModesTableWidget->resizeRowsToContents();
}

void CTab_01::OnModeRowChanged(int row)
{
    QTableWidget* table = m_pUi->m_pModesTableWidget;
    if (m_bBusy || row < 0 || row >= table->rowCount())
        return;
    // The mode's values changed: calculated again for the mode's own
    // building type.
    const QTableWidgetItem* numberItem = table->item(row, kColumnNumber);
    const auto it = numberItem ? m_Tab1Data.Modes.find(CModeData(RowRecordId(table, row))) : m_Tab1Data.Modes.end();
    CalculateModeRow(row, it != m_Tab1Data.Modes.end() ? it->Norms.BuildingType : QString());
}

void CTab_01::OnModeTypeChosen(int row, const QString& name, const CModeData& stored, bool storedListed)
{
    if (!storedListed || name != stored.Norms.BuildingType)
    {
        CalculateModeRow(row, name);
        return;
    }
    // The stored type the project lacks: nothing to calculate with; the
    // mode takes the norms it was stored with again.
    UpdateData(true);
    const QTableWidget* table = m_pUi->m_pModesTableWidget;
    const auto it = table->item(row, kColumnNumber) ? m_Tab1Data.Modes.find(CModeData(RowRecordId(table, row)))
                                                    : m_Tab1Data.Modes.end();
    if (it == m_Tab1Data.Modes.end())
        return;
    CModeData mode = *it;
    mode.Norms = stored.Norms;
    mode.DewPoint = stored.DewPoint;
    mode.DayDegreesHeatingSeason = stored.DayDegreesHeatingSeason;
    m_Tab1Data.Modes.erase(it);
    m_Tab1Data.Modes.insert(mode);
    DataChanged();
    BuildingFollowsModes();
    UpdateData(false);
}

void CTab_01::CalculateModeRow(int row, const QString& buildingTypeName)
{
    // The user changed a row: the page's values are the project's.
    UpdateData(true);
    DataChanged();
    QTableWidget* table = m_pUi->m_pModesTableWidget;
    const QTableWidgetItem* numberItem = table->item(row, kColumnNumber);
    const QString numberText = numberItem ? QString::number(RowRecordId(table, row)) : QString();
    const auto it = m_Tab1Data.Modes.find(CModeData(RowRecordId(table, row)));
    if (it == m_Tab1Data.Modes.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(27).arg(numberText));
        return;
    }
    CModeData mode = *it;
    static const std::set<QuorelInterfaces::BuildingType> noTypes;
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    if (CalculateModeNorms(mode, m_Tab1Data, buildingTypeName, project ? project->buildingTypes : noTypes)
        != ModeNormsResult::Calculated)
        return;
    m_Tab1Data.Modes.erase(it);
    m_Tab1Data.Modes.insert(mode);
    BuildingFollowsModes();
    UpdateData(false);
}

void CTab_01::OnCellClicked(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    Q_UNUSED(nCol);
    UpdateData(false);
}

QuorelAuxiliary::CValueRange CTab_01::ColumnRange(int column)
{
    return FieldRange(column == kColumnHumidity ? "Humidity" : "TempInside");
}

void CTab_01::DataChanged()
{
    if (m_pModule)
        m_pModule->DataChanged();
}

void CTab_01::OnBnClickedBtnModeAdd()
{
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    if (!project || project->buildingTypes.empty())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(31));
        return;
    }
    CModeData mode(NextFreeModeId(m_Tab1Data.Modes));
    const int row = m_pUi->m_pModesTableWidget->rowCount();
    AddModeRow(row, mode, true);
    // A new mode is of the type its selector offers first.
    if (const QuorelModuleSkeleton::CChoiceValue* type =
            QuorelModuleSkeleton::ChoiceValueOf(m_pUi->m_pModesTableWidget->cellWidget(row, kColumnType)))
        mode.Norms.BuildingType = type->Value();
    FitModesTable();
    m_Tab1Data.Modes.insert(mode);
    DataChanged();
    OnModeRowChanged(row);
}

void CTab_01::OnBnClickedBtnModeDelete()
{
    QTableWidget* table = m_pUi->m_pModesTableWidget;
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(9),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QTableWidgetItem* number = table->item(row, kColumnNumber);
    const QString numberText = number ? QString::number(RowRecordId(table, row)) : QString();
    const auto it = m_Tab1Data.Modes.find(CModeData(RowRecordId(table, row)));
    if (it == m_Tab1Data.Modes.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(27).arg(numberText));
        return;
    }
    m_Tab1Data.Modes.erase(it);
    DataChanged();
    // The table shown anew, each row with its mode's values; the mode now
    // in the deleted one's place, or none, is current with its results.
    m_bBusy = true;
    ClearModeRows();
    int shownRow = 0;
    for (const CModeData& mode : m_Tab1Data.Modes)
        AddModeRow(shownRow++, mode);
    FitModesTable();
    if (table->rowCount() > 0)
        table->setCurrentCell(std::min(row, table->rowCount() - 1), kColumnTemperature);
    m_bBusy = false;
    UpdateData(false);
}

void CTab_01::MakeReport(QuorelInterfaces::ReportOutput kind)
{
    QuorelInterfaces::IReportManager* manager = m_pModule ? m_pModule->GetReportManager() : nullptr;
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance));
        return;
    }
    manager->Reset();
    manager->GenerateReport(m_pModule->GetReportData(), kind, m_pModule->GetProjectData(), 1,
                            Step1ReportPageCount(m_Tab1Data), false);
    if (kind == QuorelInterfaces::ReportWorkbook)
        WriteReport(manager);
}

void CTab_01::OnBnClickedBtnReportPDF()
{
    MakeReport(QuorelInterfaces::ReportPdf);
}

void CTab_01::OnBnClickedBtnReportExcel()
{
    MakeReport(QuorelInterfaces::ReportWorkbook);
}

void CTab_01::OnBnClickedBtnReport()
{
    MakeReport(QuorelInterfaces::ReportPreview);
}

void CTab_01::WriteReport(QuorelInterfaces::IReportManager* reportManager)
{
    // The climate values come from the active edition of the climate database.
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    CTab1Data data = m_Tab1Data;
    const CTab1Data shown = ShownClimate();
    data.BuildingRegion = shown.BuildingRegion;
    data.CalculatedTemp = shown.CalculatedTemp;
    data.AverTempHeatingSeason = shown.AverTempHeatingSeason;
    data.HeatingSeason = shown.HeatingSeason;
    // The degree-days the page shows.
    std::set<CModeData> modes;
    for (CModeData mode : data.Modes)
    {
        mode.DayDegreesHeatingSeason = ShownDegreeDays(mode);
        modes.insert(mode);
    }
    data.Modes = modes;
    WriteStep1Report(reportManager, data, databases ? databases->GetClimateEdition() : 0,
                     !ClimateDifferences().isEmpty());
}

} // namespace QuorelHeatLoss
