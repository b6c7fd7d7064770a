#include "CTab_03.h"

#include "HL_Xml.h"

#include "CGroupDialog.h"
#include "CQuorelHeatLoss.h"
#include "CTab_01.h"
#include "ClimateDatabase.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "HL_DialogSupport.h"
#include "HL_Fields.h"
#include "HL_ListRoutines.h"
#include "HL_Calculation.h"
#include "HL_Ranges.h"
#include "HL_Report.h"
#include "HL_StepPages.h"
#include "IReportManager.h"
#include "UserNumber.h"
#include "ui_HL_CTab03.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace QuorelHeatLoss
{

namespace
{

const int kColumnNumber = 0;
const int kColumnName = 1;
const int kColumnRooms = 2;
const int kColumnDemand = 3;
const int kColumnFloor = 4;

// A value of a field the user types in: two decimals, a small value with its
// significant digits (a height of 0.005 m is not shown as 0.01).
QString EditNumber(double value)
{
    return QuorelAuxiliary::ShownValue(value, 2);
}

// The outdoor values of step 3 as they stand, to put back when a dialog that
// took the shown ones is cancelled.
struct COutdoorValues
{
    double street;
    double gravity;
    double density;
    double wind;
    double pressure;

    explicit COutdoorValues(const CTab3Data& data)
        : street(data.CalculatedTempStreet), gravity(data.AirSpecificGravityOut), density(data.AirDensityOut),
          wind(data.WindVelocity), pressure(data.VelocityPressure)
    {
    }
    void PutBack(CTab3Data& data) const
    {
        data.CalculatedTempStreet = street;
        data.AirSpecificGravityOut = gravity;
        data.AirDensityOut = density;
        data.WindVelocity = wind;
        data.VelocityPressure = pressure;
    }
};

} // namespace

CTab_03::CTab_03(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent),
      m_pUi(new Ui::HL_CTab03),
      m_pModule(module),
      m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_03::slotClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_03::slotClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_03::slotClickedBtnReportExcel);
    connect(m_pUi->m_pAddGroupBtn, &QPushButton::clicked, this, &CTab_03::slotClickedBtnGroupAdd);
    connect(m_pUi->m_pDelGroupBtn, &QPushButton::clicked, this, &CTab_03::slotClickedBtnGroupDelete);
    connect(m_pUi->m_pModGroupBtn, &QPushButton::clicked, this, &CTab_03::slotClickedBtnGroupModify);
    // The two ticks are views of the building's switches.
    m_pInfiltration = new QuorelModuleSkeleton::CFlagValue(StepFields().Flag("Infiltration"), this);
    m_pInfiltration->SetTable(&StepFields());
    m_pInfiltration->Bind(m_pUi->m_pInfiltrationChB);
    connect(m_pInfiltration, &QuorelModuleSkeleton::CFlagValue::Committed, this,
            &CTab_03::slotClickedCheckInfiltration);
    m_pPanelBuilding = new QuorelModuleSkeleton::CFlagValue(StepFields().Flag("PanelBuilding"), this);
    m_pPanelBuilding->SetTable(&StepFields());
    m_pPanelBuilding->Bind(m_pUi->m_pPanelBuildingChB);
    connect(m_pPanelBuilding, &QuorelModuleSkeleton::CFlagValue::Committed, this,
            &CTab_03::slotClickedCheckPanelBuilding);
    connect(m_pUi->m_pGroupsTable, &QTableWidget::cellDoubleClicked, this, &CTab_03::slotDoubleClickedTable);
    connect(this, &QDialog::finished, this, &CTab_03::OnActivated);
    // The building's fields are views of the values the page shows, within
    // the ranges the project reader takes back (the wind within the 5 to
    // 10 m/s it is used with). A value is taken, and every group and the
    // total worked out with it, when its edit ends accepted; a refused
    // text (an emptied field too) is said naming the field and quoting it,
    // and the field shows the value in force again, which the building and
    // its results still hold.
    BindFields(m_values, this,
               {{"CalculatedTempStreet", m_pUi->lineEdit_1, [this](double value) { OnStreetTemperatureCommitted(value); }},
                {"BuildingHeight", m_pUi->lineEdit_2,
                 [this](double value) { OnBuildingValueCommitted(&CTab3Data::BuildingHeight, value); }},
                {"WindVelocity", m_pUi->lineEdit_3,
                 [this](double value) { OnBuildingValueCommitted(&CTab3Data::WindVelocity, value); }}});

    // Said above the groups: openings whose own type the opening catalogue
    // of the reference base now gives other values (the project keeps the
    // openings' own, as their dialog says).
    m_pOpeningNotice = new QLabel(this);
    m_pOpeningNotice->setObjectName(QStringLiteral("m_pOpeningNotice"));
    m_pOpeningNotice->setWordWrap(true);
    m_pOpeningNotice->hide();
    m_pUi->groupsLayout->insertWidget(0, m_pOpeningNotice);

    SetResultEditColours(m_pUi->lineEdit_4);
    // The wind row keeps its place while hidden: ticking the infiltration
    // shows it without moving the groups table under the pointer.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pUi->label_5, m_pUi->lineEdit_3})
    {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    QTableWidget* table = m_pUi->m_pGroupsTable;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnHidden(kColumnNumber, true);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    ResetPage(); // the new-project values
}

CTab_03::~CTab_03() = default;

CGroupDialog* CTab_03::GroupDialog()
{
    // The one group dialog of the page, centred on the screen.
    if (!m_pGroupDialog)
    {
        m_pGroupDialog = new CGroupDialog(m_pModule, m_pMessage, this);
        const QWidget* parent = parentWidget();
        const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        if (screen)
        {
            const QRect available = screen->availableGeometry();
            m_pGroupDialog->move((available.width() - m_pGroupDialog->width()) / 2,
                                 (available.height() - m_pGroupDialog->height()) / 2);
        }
    }
    return m_pGroupDialog;
}

void CTab_03::ResetPage()
{
    m_Tab3Data = CTab3Data();
    // A new project holds no outdoor values (written as none, never 0).
    for (double* value : {&m_Tab3Data.CalculatedTempStreet, &m_Tab3Data.AirSpecificGravityOut,
                          &m_Tab3Data.AirDensityOut, &m_Tab3Data.WindVelocity, &m_Tab3Data.VelocityPressure})
        *value = QuorelClimateDatabase::MissingClimateValue;
    ShowData();
}

void CTab_03::Refresh()
{
    ShowData();
}

void CTab_03::OnActivated(int nCode)
{
    if (nCode == 1)
        FillClimateAndGroups();
}

double CTab_03::ShownStreetTemperature() const
{
    if (QuorelClimateDatabase::ClimateValueKnown(m_Tab3Data.CalculatedTempStreet))
        return m_Tab3Data.CalculatedTempStreet;
    const CTab_01* step1 = m_pModule ? m_pModule->GetTab1() : nullptr;
    return step1 ? step1->ShownClimate().CalculatedTemp : QuorelClimateDatabase::MissingClimateValue;
}

double CTab_03::ShownWindVelocity() const
{
    if (QuorelClimateDatabase::ClimateValueKnown(m_Tab3Data.WindVelocity))
        return m_Tab3Data.WindVelocity;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    if (!databases || !project || !databases->GetClimateDatabase())
        return QuorelClimateDatabase::MissingClimateValue;
    const QuorelClimateDatabase::CClimateCountry* country =
        databases->GetClimateDatabase()->FindCountry(project->CountryName);
    const QuorelClimateDatabase::CClimateRegion* region = country ? country->FindRegion(project->RegionName) : nullptr;
    const QuorelClimateDatabase::CClimateSettlement* settlement =
        region ? region->FindSettlement(project->settlementName) : nullptr;
    if (!settlement || !QuorelClimateDatabase::ClimateValueKnown(settlement->GetColdSeason().AverageWindSpeed8))
        return QuorelClimateDatabase::MissingClimateValue;
    // As it is used: limited to the wind table's 5..10 m/s.
    return std::min(std::max(settlement->GetColdSeason().AverageWindSpeed8, 5.0), 10.0);
}

void CTab_03::TakeShownOutdoorValues()
{
    const double street = ShownStreetTemperature();
    if (!QuorelClimateDatabase::ClimateValueKnown(m_Tab3Data.CalculatedTempStreet)
        && QuorelClimateDatabase::ClimateValueKnown(street))
        QuorelHeatLoss::SetStreetTemperature(m_Tab3Data, street);
    const double wind = ShownWindVelocity();
    if (!QuorelClimateDatabase::ClimateValueKnown(m_Tab3Data.WindVelocity)
        && QuorelClimateDatabase::ClimateValueKnown(wind))
    {
        m_Tab3Data.WindVelocity = wind;
        if (!QuorelClimateDatabase::ClimateValueKnown(m_Tab3Data.VelocityPressure))
            m_Tab3Data.VelocityPressure = 0.0;
        UpdateVelocityPressure();
    }
}

void CTab_03::FillClimateAndGroups()
{
    ShowData();
}

void CTab_03::ShowData()
{
    {
        FillGroupsTable();
        m_values["CalculatedTempStreet"]->SetValue(ShownStreetTemperature());
        m_values["BuildingHeight"]->SetValue(m_Tab3Data.BuildingHeight);
        m_values["WindVelocity"]->SetValue(ShownWindVelocity());
        m_pUi->lineEdit_4->setText(QuorelAuxiliary::ShownValue(m_Tab3Data.TotalHeatLoss, 2));
        m_pInfiltration->SetValue(m_Tab3Data.Infiltration != 0);
        m_pPanelBuilding->SetValue(m_Tab3Data.PanelBuilding != 0);
    }
    m_heightsSaidFor = m_Tab3Data.BuildingHeight;
    ShowWindRow();
    UpdateTotalHeatLoss();
    ShowOpeningNotice();
}

void CTab_03::ShowOpeningNotice()
{
    static const TEmbrasureCatalogue noCatalogue;
    const std::vector<std::pair<COpeningPlace, QStringList>> openings =
        OpeningsOfDifferingTypes(m_Tab3Data, m_pModule ? m_pModule->m_embrasureTypes : noCatalogue);
    const std::size_t listed = 20;
    QStringList lines;
    for (std::size_t i = 0; i < openings.size() && i < listed; ++i)
    {
        const COpeningPlace& place = openings[i].first;
        // The element as the room dialog lists it: its type, a wall's direction.
        const QString element =
            place.InWall ? tr("стена «%1», %2").arg(ShownName(place.ElementName), ShownName(place.Direction))
                         : tr("потолок «%1»").arg(ShownName(place.ElementName));
        QString group;
        QString type;
        SplitOpeningType(place.OpeningType, group, type);
        lines << QStringLiteral("%1; %2; %3: \"%4\": %5")
                     .arg(place.GroupName, place.RoomName, element, group + QStringLiteral(": ") + OpeningTypeText(type),
                          openings[i].second.join(QStringLiteral("; ")));
    }
    if (openings.size() > listed)
        lines << m_pMessage->GetText(kMessageMoreRenamed).arg(openings.size() - listed);
    if (!lines.isEmpty())
        m_pOpeningNotice->setText(m_pMessage->GetText(kMessageOpeningTypesDiffer).arg(lines.join(QLatin1Char('\n'))));
    m_pOpeningNotice->setVisible(!lines.isEmpty());
}

void CTab_03::ShowWindRow()
{
    const bool visible = m_Tab3Data.Infiltration != 0;
    m_pUi->label_5->setVisible(visible);
    m_pUi->lineEdit_3->setVisible(visible);
}

void CTab_03::SetRowTexts(int row, const CGroupData& group)
{
    QTableWidget* table = m_pUi->m_pGroupsTable;
    const QString texts[] = {QString::number(group.GroupId), group.GroupName, QString::number(group.Rooms.size()),
                             QuorelAuxiliary::ShownValue(GetGroupHeatDemand(group), 2), group.Floor};
    for (int column = kColumnName; column <= kColumnFloor; ++column)
        if (QTableWidgetItem* item = table->item(row, column))
            item->setText(texts[column]);
    SetRowRecordName(table, row, group.GroupName, kColumnName);
    Q_UNUSED(kColumnRooms);
    Q_UNUSED(kColumnDemand);
}

void CTab_03::FillGroupsTable()
{
    QTableWidget* table = m_pUi->m_pGroupsTable;
    // Every row made at once: each row inserted alone would move the
    // positions of the rows below it.
    ClearTableRows(table);
    table->setRowCount(int(m_Tab3Data.Groups.size()));
    int row = 0;
    for (const CGroupData& group : m_Tab3Data.Groups)
    {
        const QColor colour = TableRowColour(row);
        for (int column = kColumnNumber; column <= kColumnFloor; ++column)
        {
            auto* item = new QTableWidgetItem();
            item->setBackground(colour);
            table->setItem(row, column, item);
        }
        table->item(row, kColumnNumber)->setText(QString::number(group.GroupId));
        SetRowRecordId(table, row, group.GroupId);
        SetRowTexts(row, group);
        ++row;
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void CTab_03::UpdateVelocityPressure()
{
    QuorelHeatLoss::UpdateVelocityPressure(m_Tab3Data, m_pModule ? m_pModule->m_windTable : TWindTable());
}

void CTab_03::RecalculateGroups()
{
    TakeShownOutdoorValues();
    // Each group is recalculated where it stands, with the building values
    // as they are now.
    const CCalculationContext context = m_pModule ? m_pModule->GetCalculationContext() : CCalculationContext();
    QTableWidget* table = m_pUi->m_pGroupsTable;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const auto it = m_Tab3Data.Groups.find(CGroupData(RowRecordId(table, row)));
        if (it == m_Tab3Data.Groups.end())
        {
            QMessageBox::critical(this, m_pMessage->GetTitle(),
                                  m_pMessage->GetText(25).arg(RowRecordName(table, row, kColumnName)));
            continue;
        }
        RecalculateGroup(InPlace(*it), context);
        SetRowTexts(row, *it);
    }
    UpdateTotalHeatLoss();
}

void CTab_03::UpdateTotalHeatLoss()
{
    // Only groups that exist count; each as the table shows it.
    m_Tab3Data.TotalHeatLoss = GetBuildingHeatLoss(m_Tab3Data);
    m_pUi->lineEdit_4->setText(QuorelAuxiliary::ShownValue(m_Tab3Data.TotalHeatLoss, 2));
}

void CTab_03::DataChanged()
{
    if (m_pModule)
        m_pModule->DataChanged();
}

void CTab_03::OnStreetTemperatureCommitted(double value)
{
    TakeShownOutdoorValues();
    m_pModule->SetStreetTemperature(value);
    RecalculateGroups();
    DataChanged();
}

void CTab_03::OnBuildingValueCommitted(double CTab3Data::*field, double value)
{
    TakeShownOutdoorValues();
    m_Tab3Data.*field = value;
    UpdateVelocityPressure();
    RecalculateGroups();
    DataChanged();
    // A building height the user changed while infiltration is on: the
    // openings it leaves without a result are said once it is typed.
    if (field == &CTab3Data::BuildingHeight && m_Tab3Data.Infiltration != 0
        && m_Tab3Data.BuildingHeight != m_heightsSaidFor)
        SayInfiltrationHeights(false);
}

void CTab_03::slotClickedCheckInfiltration(bool checked)
{
    TakeShownOutdoorValues();
    m_Tab3Data.Infiltration = checked ? 1 : 0;
    ShowWindRow();
    // The rooms' heat for the infiltrating air counts only while the box is
    // ticked: every group and the building total change with it.
    RecalculateGroups();
    DataChanged();
    if (m_Tab3Data.Infiltration != 0)
        SayInfiltrationHeights(true);
}

void CTab_03::SayInfiltrationHeights(bool openingTops)
{
    m_heightsSaidFor = m_Tab3Data.BuildingHeight;
    // Openings entered while infiltration was off have no height of their
    // top (the field was hidden); a building height never given, or one below
    // an opening's top, leaves openings without a pressure difference too.
    // Their infiltration stays uncalculated until the heights are given, and
    // they are named here, never counted silently as 0.
    const std::size_t listed = 20;
    auto lines = [this, listed](const std::vector<COpeningPlace>& places, bool withTop) {
        QStringList texts;
        for (std::size_t i = 0; i < places.size() && i < listed; ++i)
        {
            const COpeningPlace& place = places[i];
            // The element as the room dialog lists it: its type, a wall's direction.
            const QString element =
                place.InWall ? tr("стена «%1», %2").arg(ShownName(place.ElementName), ShownName(place.Direction))
                             : tr("потолок «%1»").arg(ShownName(place.ElementName));
            QString line = QStringLiteral("%1; %2; %3: %4")
                               .arg(place.GroupName, place.RoomName, element, OpeningTypeText(place.OpeningType));
            if (withTop)
                line += tr(", верх %1 м").arg(EditNumber(place.UpperHeight));
            texts << line;
        }
        if (places.size() > listed)
            texts << m_pMessage->GetText(kMessageMoreRenamed).arg(places.size() - listed);
        return texts.join(QLatin1Char('\n'));
    };

    QStringList parts;
    if (!IsBuildingHeightGiven(m_Tab3Data.BuildingHeight))
        parts << m_pMessage->GetText(kMessageNoBuildingHeight);
    if (openingTops)
    {
        const std::vector<COpeningPlace> withoutTop = OpeningsWithoutUpperHeight(m_Tab3Data);
        if (!withoutTop.empty())
            parts << m_pMessage->GetText(kMessageOpeningsWithoutHeight).arg(lines(withoutTop, false));
    }
    const std::vector<COpeningPlace> above = OpeningsAboveBuilding(m_Tab3Data);
    if (!above.empty())
        parts << m_pMessage->GetText(kMessageOpeningsAboveBuilding)
                     .arg(EditNumber(m_Tab3Data.BuildingHeight), lines(above, true));
    if (parts.isEmpty())
        return;
    QMessageBox::information(this, m_pMessage->GetTitle(), parts.join(QStringLiteral("\n\n")));
}

void CTab_03::slotClickedCheckPanelBuilding(bool checked)
{
    TakeShownOutdoorValues();
    // Stored as the box's state: 2 ticked, 0 not.
    m_Tab3Data.PanelBuilding = checked ? int(Qt::Checked) : int(Qt::Unchecked);
    RecalculateGroups();
    DataChanged();
}

void CTab_03::slotDoubleClickedTable(int nRow, int nColumn)
{
    Q_UNUSED(nRow);
    Q_UNUSED(nColumn);
    slotClickedBtnGroupModify();
}

void CTab_03::slotClickedBtnGroupAdd()
{
    // The group dialog calculates rooms with the building's outdoor values;
    // cancelled, it leaves the project as it was.
    const COutdoorValues before(m_Tab3Data);
    TakeShownOutdoorValues();
    // A new group is on the first storey of the list.
    CGroupData fresh(static_cast<unsigned>(NextFreeGroupId(m_Tab3Data.Groups)));
    fresh.Floor = StoreyKeys().first();
    GroupDialog()->SetGroup(fresh);
    if (GroupDialog()->exec() != QDialog::Accepted)
    {
        before.PutBack(m_Tab3Data);
        return;
    }
    const CGroupData group = GroupDialog()->GetGroup();
    if (m_Tab3Data.Groups.empty())
        m_Tab3Data.Groups.insert(group);
    else
        m_Tab3Data.Groups = MergeGroup(m_Tab3Data.Groups, group);
    FillGroupsTable();
    UpdateTotalHeatLoss();
    ShowOpeningNotice();
    DataChanged();
}

void CTab_03::slotClickedBtnGroupModify()
{
    QTableWidget* table = m_pUi->m_pGroupsTable;
    const int row = table->currentRow();
    if (row < 0)
        return;
    const auto it = m_Tab3Data.Groups.find(CGroupData(RowRecordId(table, row)));
    if (it == m_Tab3Data.Groups.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(),
                              m_pMessage->GetText(25).arg(RowRecordName(table, row, kColumnName)));
        return;
    }
    const COutdoorValues before(m_Tab3Data);
    TakeShownOutdoorValues();
    GroupDialog()->SetGroup(*it);
    // Accepted as it was stored, the group leaves the project as it was.
    if (GroupDialog()->exec() != QDialog::Accepted || RecordText(GroupDialog()->GetGroup()) == RecordText(*it))
    {
        before.PutBack(m_Tab3Data);
        return;
    }
    const CGroupData group = GroupDialog()->GetGroup();
    m_Tab3Data.Groups.erase(CGroupData(group.GroupId));
    m_Tab3Data.Groups = MergeGroup(m_Tab3Data.Groups, group);
    FillGroupsTable();
    UpdateTotalHeatLoss();
    ShowOpeningNotice();
    DataChanged();
}

void CTab_03::slotClickedBtnGroupDelete()
{
    QTableWidget* table = m_pUi->m_pGroupsTable;
    const int row = table->currentRow();
    if (row < 0)
        return;
    QMessageBox box(QMessageBox::Question, m_pMessage->GetTitle(), m_pMessage->GetText(7),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::NoButton);
    if (box.exec() != QMessageBox::Yes)
        return;
    const auto it = m_Tab3Data.Groups.find(CGroupData(RowRecordId(table, row)));
    if (it == m_Tab3Data.Groups.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(),
                              m_pMessage->GetText(25).arg(RowRecordName(table, row, kColumnName)));
        return;
    }
    m_Tab3Data.Groups.erase(it);
    FillGroupsTable();
    UpdateTotalHeatLoss();
    ShowOpeningNotice();
    DataChanged();
}

bool CTab_03::IsInfiltrationChecked() const
{
    // The tick is the record's: the box only shows it.
    return m_Tab3Data.Infiltration != 0;
}

int CTab_03::GetReportPageCount(QuorelInterfaces::IReportManager* reportManager)
{
    if (reportManager)
        reportManager->Reset();
    m_FloorGroups = GroupsByFloor(m_Tab3Data.Groups);
    return Step3ReportPageCount(m_FloorGroups, IsInfiltrationChecked());
}

void CTab_03::WriteReport(QuorelInterfaces::IReportManager* reportManager)
{
    m_FloorGroups = GroupsByFloor(m_Tab3Data.Groups);
    WriteStep3Report(reportManager, m_FloorGroups, IsInfiltrationChecked());
}

void CTab_03::MakeReport(QuorelInterfaces::ReportOutput kind)
{
    QuorelInterfaces::IReportManager* manager = m_pModule ? m_pModule->GetReportManager() : nullptr;
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance));
        return;
    }
    const int pages = GetReportPageCount(manager);
    manager->GenerateReport(m_pModule->GetReportData(), kind, m_pModule->GetProjectData(), 3, pages, false);
    if (kind == QuorelInterfaces::ReportWorkbook)
        WriteReport(manager);
}

void CTab_03::slotClickedBtnReportPDF()
{
    MakeReport(QuorelInterfaces::ReportPdf);
}

void CTab_03::slotClickedBtnReportExcel()
{
    MakeReport(QuorelInterfaces::ReportWorkbook);
}

void CTab_03::slotClickedBtnReport()
{
    MakeReport(QuorelInterfaces::ReportPreview);
}

} // namespace QuorelHeatLoss
