#include "ProjectSettingsDlg.h"

#include "ChoiceValue.h"
#include "ClimateDatabase.h"
#include "CommonDatabaseSet.h"
#include "ProjectDataXml.h"
#include "ProjectElementWriter.h"
#include "ProjectFields.h"
#include "ProjectFileText.h"
#include "ProjectMessage.h"
#include "MessageParent.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPalette>

namespace QuorelProject
{

using QuorelClimateDatabase::CClimateCountry;
using QuorelClimateDatabase::CClimateRegion;
using QuorelInterfaces::BuildingType;
using QuorelInterfaces::ProjectData;
using QuorelModuleSkeleton::CChoiceValue;
using QuorelModuleSkeleton::CFlagValue;

namespace
{
const QColor EvenRow(255, 255, 222);
const QColor OddRow(255, 255, 191);

// The name a level shows: the one remembered for it, the one given when
// the list has it, or the list's first (none of an empty list).
QString ListedOrFirst(const QStringList& names, const QString& remembered, const QString& given)
{
    if (!remembered.isNull() && names.contains(remembered))
        return remembered;
    if (names.contains(given))
        return given;
    return names.isEmpty() ? QString() : names.first();
}

// The key of a region of a country among the settlements remembered.
QString RegionKey(const QString& country, const QString& region)
{
    return country + QLatin1Char('\n') + region;
}
} // namespace

CProjectSettingsDlg::CProjectSettingsDlg(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* databases,
                                         QWidget* parent)
    : QDialog(parent), m_pMessage(new CMessage), m_pDatabases(databases), m_pProjectData(project),
      m_values(this, &ProjectFields())
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The fields take their plain font from the area they sit in (set once
    // there, not on each field); the table's column titles keep the bold
    // italic of the group's title.
    m_pBuildingType->horizontalHeader()->setFont(groupBox_2->font());

    // Each level of the place is a choice of the record, its box the view;
    // a stored name the edition lacks (an empty one too) is listed marked.
    // A level picked, the levels below show the place last in force for it
    // (the stored place the edition lacks included), or the list's first.
    m_pCountry = m_values.Choice("CountryName");
    m_pRegion = m_values.Choice("RegionName");
    m_pSettlement = m_values.Choice("settlementName");
    const auto unknown = [this](const QString& name) { return m_pMessage->GetText(14, name).trimmed(); };
    for (CChoiceValue* level : {m_pCountry, m_pRegion, m_pSettlement})
    {
        level->SetUnknownItemText(unknown);
        level->SetEmptyListed(true);
    }
    m_pCountry->Bind(m_cbCountry);
    m_pRegion->Bind(m_cbRegion);
    m_pSettlement->Bind(m_cbSettlement);
    connect(m_pCountry, &CChoiceValue::Chosen, this, &CProjectSettingsDlg::OnCountryChosen);
    connect(m_pRegion, &CChoiceValue::Chosen, this, &CProjectSettingsDlg::OnRegionChosen);
    connect(m_pSettlement, &CChoiceValue::Chosen, this, &CProjectSettingsDlg::OnSettlementChosen);
    connect(this, &QDialog::finished, this, &CProjectSettingsDlg::OnActivated);
    for (QLineEdit* edit : {m_ebNumber, m_ebObjectName, m_ebProjectOrganization, m_ebAuthor, m_ebTester, m_ebVisor,
                            m_ebGip, m_ebNorm, m_ebStage})
        connect(edit, &QLineEdit::textChanged, this, &CProjectSettingsDlg::OnEnChangetext);

    if (m_pDatabases && !m_pDatabases->IsClimateRead())
    {
        // The lists wait until the user reaches for one of the boxes; the
        // building types need no table and show at once.
        m_fillPending = true;
        FillBuildingTypes();
        ShowTexts();
        ShowStoredPlace();
        for (QComboBox* box : {m_cbCountry, m_cbRegion, m_cbSettlement})
            box->installEventFilter(this);
    }
    else
    {
        RefreshPage();
    }

    // The stamp fields alternate pink and blue. Their palette is tinted as a
    // background colour of a style sheet tints it (the field and the shades
    // its frame is drawn in), without a style sheet style for each field.
    const QColor pink(255, 220, 255);
    const QColor blue(190, 240, 255);
    int field = 0;
    for (QLineEdit* edit : {m_ebNumber, m_ebObjectName, m_ebProjectOrganization, m_ebAuthor, m_ebTester, m_ebVisor,
                            m_ebGip, m_ebNorm, m_ebStage})
    {
        const QColor colour = field++ % 2 == 0 ? pink : blue;
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Button, colour);
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Light, colour.lighter(115));
        palette.setColor(QPalette::Midlight, colour.lighter(107));
        palette.setColor(QPalette::Dark, colour.darker(150));
        palette.setColor(QPalette::Shadow, colour.darker(300));
        edit->setPalette(palette);
    }
}

CProjectSettingsDlg::~CProjectSettingsDlg() = default;

bool CProjectSettingsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fillPending)
    {
        switch (event->type())
        {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            // Filled before the box answers, so that it opens, steps or
            // scrolls through the whole list.
            CompletePage();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CProjectSettingsDlg::CompletePage()
{
    if (!m_fillPending)
        return;
    for (QComboBox* box : {m_cbCountry, m_cbRegion, m_cbSettlement})
        box->removeEventFilter(this);
    // The texts and building types are shown and edit the record already.
    m_fillPending = false;
    FillLocation(true);
}

void CProjectSettingsDlg::ResetProject()
{
    *m_pProjectData = QuorelInterfaces::ProjectData();
    m_unknownBuildingTypes.clear();
    ForgetChoices();
    m_reportedBuildingTypes.clear();
    RefreshPage();
}

void CProjectSettingsDlg::RefreshPage()
{
    m_fillPending = false;
    FillBuildingTypes();
    ShowTexts();
    FillLocation(true);
}

void CProjectSettingsDlg::ShowTexts()
{
    m_bUpdating = true;
    m_ebNumber->setText(m_pProjectData->ProjectNumber);
    m_ebObjectName->setText(m_pProjectData->ObjectName);
    m_ebProjectOrganization->setText(m_pProjectData->Organization);
    m_ebAuthor->setText(m_pProjectData->Developer);
    m_ebTester->setText(m_pProjectData->Checker);
    m_ebVisor->setText(m_pProjectData->Boss);
    m_ebGip->setText(m_pProjectData->GIP);
    m_ebNorm->setText(m_pProjectData->NormControl);
    m_ebStage->setText(m_pProjectData->Stage);
    m_bUpdating = false;
}

void CProjectSettingsDlg::ShowStoredPlace()
{
    // The names as stored, each its list's only one until the lists are
    // filled: nothing is marked before the edition is read.
    const std::pair<CChoiceValue*, const QString*> places[] = {{m_pSettlement, &m_pProjectData->settlementName},
                                                               {m_pRegion, &m_pProjectData->RegionName},
                                                               {m_pCountry, &m_pProjectData->CountryName}};
    for (const auto& place : places)
    {
        place.first->SetNames(place.second->isEmpty() ? QStringList() : QStringList{*place.second});
        place.first->SetValue(*place.second);
    }
}

void CProjectSettingsDlg::FillLocation(bool say)
{
    m_pClimateDatabase = m_pDatabases ? m_pDatabases->GetClimateDatabase()
                                      : QSharedPointer<QuorelClimateDatabase::CClimateDatabase>();
    QStringList countries;
    if (m_pClimateDatabase)
        for (const CClimateCountry& country : m_pClimateDatabase->GetCountries())
            countries << country.GetName();
    const ProjectData& d = *m_pProjectData;
    CClimateCountry* country = countries.contains(d.CountryName) ? FindCountry(d.CountryName) : nullptr;
    QStringList regions;
    if (country)
        for (const CClimateRegion& each : country->GetRegions())
            regions << each.GetName();
    CClimateRegion* region = country && regions.contains(d.RegionName) ? country->FindRegion(d.RegionName) : nullptr;
    QStringList settlements;
    if (region)
        for (const auto& settlement : region->GetSettlements())
            settlements << settlement.GetName();
    // The levels below first: a level shown remembers those below it.
    m_pSettlement->SetNames(settlements);
    m_pSettlement->SetValue(d.settlementName);
    m_pRegion->SetNames(regions);
    m_pRegion->SetValue(d.RegionName);
    m_pCountry->SetNames(countries);
    m_pCountry->SetValue(d.CountryName);

    RememberPlace();
    if (region && settlements.contains(d.settlementName))
    {
        m_reportedLocation.clear();
        return;
    }
    // An empty name is said as the file holds it.
    const std::pair<const char*, QString> stored[] = {
        {"CountryName", d.CountryName}, {"RegionName", d.RegionName}, {"settlementName", d.settlementName}};
    QStringList said;
    for (const auto& name : stored)
        said << (name.second.isEmpty() ? QStringLiteral("%1 value=\"\"").arg(QLatin1String(name.first)) : name.second);
    const QString location = said.join(QStringLiteral(", "));
    if (say && location != m_reportedLocation)
    {
        m_reportedLocation = location;
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(13, location), QMessageBox::Ok);
    }
}

CClimateCountry* CProjectSettingsDlg::FindCountry(const QString& name)
{
    return m_pClimateDatabase ? m_pClimateDatabase->FindCountry(name) : nullptr;
}

void CProjectSettingsDlg::ShowError(int number, const QString& text)
{
    QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(number, text), QMessageBox::Ok);
}

void CProjectSettingsDlg::ForgetChoices()
{
    m_untickedTypes.clear();
    m_chosenRegions.clear();
    m_chosenSettlements.clear();
}

void CProjectSettingsDlg::RememberPlace()
{
    const QuorelInterfaces::ProjectData& d = *m_pProjectData;
    m_chosenRegions.insert(d.CountryName, d.RegionName);
    m_chosenSettlements.insert(RegionKey(d.CountryName, d.RegionName), d.settlementName);
}

void CProjectSettingsDlg::ShowSettlements()
{
    const QString country = m_pProjectData->CountryName;
    const QString regionName = m_pProjectData->RegionName;
    CClimateCountry* climateCountry = FindCountry(country);
    const CClimateRegion* region = climateCountry ? climateCountry->FindRegion(regionName) : nullptr;
    QStringList names;
    if (region)
        for (const auto& settlement : region->GetSettlements())
            names << settlement.GetName();
    // The region's settlement last in force, when it had one.
    const auto remembered = m_chosenSettlements.constFind(RegionKey(country, regionName));
    const QString last = remembered == m_chosenSettlements.constEnd() ? QString() : *remembered;
    const QString name = region ? ListedOrFirst(names, last, m_pProjectData->settlementName) : last;
    m_pSettlement->SetNames(names);
    m_pSettlement->SetValue(name);
    m_pProjectData->settlementName = name;
}

void CProjectSettingsDlg::ShowRegions()
{
    const QString country = m_pProjectData->CountryName;
    const CClimateCountry* climateCountry = FindCountry(country);
    QStringList names;
    if (climateCountry)
        for (const CClimateRegion& region : climateCountry->GetRegions())
            names << region.GetName();
    // The country's region last in force, when it had one.
    const auto remembered = m_chosenRegions.constFind(country);
    const QString last = remembered == m_chosenRegions.constEnd() ? QString() : *remembered;
    const QString name = climateCountry ? ListedOrFirst(names, last, m_pProjectData->RegionName) : last;
    m_pRegion->SetNames(names);
    m_pRegion->SetValue(name);
    m_pProjectData->RegionName = name;
}

void CProjectSettingsDlg::OnCountryChosen(const QString& name)
{
    m_pProjectData->CountryName = name;
    if (!FindCountry(name) && m_pCountry->Names().contains(name))
        ShowError(7, name);
    ShowRegions();
    ShowSettlements();
    RememberPlace();
    emit RecordEdited();
}

void CProjectSettingsDlg::OnRegionChosen(const QString& name)
{
    m_pProjectData->RegionName = name;
    const CClimateCountry* country = FindCountry(m_pProjectData->CountryName);
    if (country && !country->FindRegion(name) && m_pRegion->Names().contains(name))
        ShowError(8, name);
    ShowSettlements();
    RememberPlace();
    emit RecordEdited();
}

void CProjectSettingsDlg::OnSettlementChosen(const QString& name)
{
    m_pProjectData->settlementName = name;
    RememberPlace();
    emit RecordEdited();
}

void CProjectSettingsDlg::OnEnChangetext(const QString&)
{
    if (m_bUpdating)
        return;
    m_pProjectData->ProjectNumber = m_ebNumber->text();
    m_pProjectData->ObjectName = m_ebObjectName->text();
    m_pProjectData->Organization = m_ebProjectOrganization->text();
    m_pProjectData->Developer = m_ebAuthor->text();
    m_pProjectData->Checker = m_ebTester->text();
    m_pProjectData->Boss = m_ebVisor->text();
    m_pProjectData->GIP = m_ebGip->text();
    m_pProjectData->NormControl = m_ebNorm->text();
    m_pProjectData->Stage = m_ebStage->text();
    emit RecordEdited();
}

void CProjectSettingsDlg::FillBuildingTypes()
{
    m_pBuildingType->setRowCount(0);
    m_buildingTypeCatalogue = BuildingTypeCatalogue();
    // Types the catalogue lacks stay listed once seen, so unticking one can be
    // undone.
    QStringList unknownNames;
    for (const BuildingType& type : m_pProjectData->buildingTypes)
        if (m_buildingTypeCatalogue.count(type) == 0)
        {
            m_unknownBuildingTypes.erase(type);
            m_unknownBuildingTypes.insert(type);
            unknownNames << type.Name;
        }
    std::vector<std::pair<BuildingType, bool>> rows;
    for (const BuildingType& type : m_buildingTypeCatalogue)
        rows.emplace_back(type, false);
    for (const BuildingType& type : m_unknownBuildingTypes)
        rows.emplace_back(type, true);

    m_pBuildingType->setRowCount(int(rows.size()));
    m_pBuildingType->setColumnCount(2);
    // The check column is as wide as its header "Вкл." in every style.
    m_pBuildingType->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_pBuildingType->setColumnWidth(1, 450);
    // The rows are as high as their contents want (see FitBuildingTypeRows),
    // worked out once they are filled rather than at every resize.
    m_pBuildingType->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pBuildingType->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pBuildingType->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pBuildingType->setEditTriggers(QAbstractItemView::NoEditTriggers);

    for (int row = 0; row < int(rows.size()); ++row)
    {
        const BuildingType& type = rows[row].first;
        const bool unknown = rows[row].second;
        auto* check = new QTableWidgetItem(QString());
        auto* name = new QTableWidgetItem(unknown ? m_pMessage->GetText(16, type.Name) : type.Name);
        name->setData(Qt::UserRole, type.Id);
        const QColor colour = row % 2 == 0 ? EvenRow : OddRow;
        check->setBackground(colour);
        name->setBackground(colour);
        if (unknown)
            name->setForeground(QColor(Qt::darkRed));
        m_pBuildingType->setItem(row, 0, check);
        m_pBuildingType->setItem(row, 1, name);

        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* box = new QCheckBox(cell);
        layout->addWidget(box);
        layout->setAlignment(Qt::AlignCenter);
        // The tick is the record's, the box its view: its change takes the
        // type in or out.
        auto* tick = new CFlagValue(ProjectFields().Flag("BuildingType"), cell);
        tick->SetTable(&ProjectFields());
        tick->SetValue(m_pProjectData->buildingTypes.count(type) != 0);
        tick->Bind(box);
        const int id = type.Id;
        const QString typeName = type.Name;
        connect(tick, &CFlagValue::Committed, this,
                [this, id, typeName](bool checked) { OnBuildingTypeToggled(id, typeName, checked); });
        m_pBuildingType->setCellWidget(row, 0, cell);
    }

    FitBuildingTypeRows();

    const QString unknownText = unknownNames.join(QLatin1Char('\n'));
    if (!unknownNames.isEmpty() && unknownText != m_reportedBuildingTypes)
    {
        m_reportedBuildingTypes = unknownText;
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(15, unknownText),
                                 QMessageBox::Ok);
    }
}

void CProjectSettingsDlg::FitBuildingTypeRows()
{
    // Each row as high as its header number and its cells (the tick's cell
    // widget, the type's text) want, as fitting rows to their contents would
    // make them; the rows hold what they held when filled, so the heights
    // hold until the rows are filled again or the style or font changes.
    QHeaderView* rows = m_pBuildingType->verticalHeader();
    const QHeaderView* columns = m_pBuildingType->horizontalHeader();
    const QAbstractItemView* view = m_pBuildingType;
    const QAbstractItemModel* model = m_pBuildingType->model();
    const int grid = m_pBuildingType->showGrid() ? 1 : 0;
    // A row's size hint takes the columns in view; the others (the table
    // may not have its final width yet) are measured besides.
    const int firstInView = qMax(0, columns->visualIndexAt(0));
    int lastInView = columns->visualIndexAt(m_pBuildingType->viewport()->width());
    if (lastInView < 0)
        lastInView = columns->count() - 1;
    for (int row = 0; row < m_pBuildingType->rowCount(); ++row)
    {
        int height = qMax(rows->sectionSizeHint(row), view->sizeHintForRow(row));
        for (int visual = 0; visual < columns->count(); ++visual)
        {
            if (visual >= firstInView && visual <= lastInView)
                continue;
            const QModelIndex index = model->index(row, columns->logicalIndex(visual));
            height = qMax(height, m_pBuildingType->sizeHintForIndex(index).height() + grid);
        }
        rows->resizeSection(row, qBound(rows->minimumSectionSize(), height, rows->maximumSectionSize()));
    }
}

void CProjectSettingsDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
    {
        // Once every widget of the page has followed the change.
        QMetaObject::invokeMethod(this, [this] { FitBuildingTypeRows(); }, Qt::QueuedConnection);
    }
}

void CProjectSettingsDlg::OnBuildingTypeToggled(int id, const QString& name, bool checked)
{
    BuildingType key;
    key.Id = id;
    const auto held = m_pProjectData->buildingTypes.find(key);
    if (!checked)
    {
        if (held == m_pProjectData->buildingTypes.end())
            return;
        m_untickedTypes[id] = *held;
        m_pProjectData->buildingTypes.erase(held);
        emit RecordEdited();
        return;
    }
    // A ticked type the project already holds stays as it is.
    if (held != m_pProjectData->buildingTypes.end())
        return;
    // A type the record held, unticked and ticked again: as it held it.
    const auto unticked = m_untickedTypes.find(id);
    if (unticked != m_untickedTypes.end())
    {
        m_pProjectData->buildingTypes.insert(unticked->second);
        m_untickedTypes.erase(unticked);
        emit RecordEdited();
        return;
    }
    const BuildingType* found = nullptr;
    const auto known = m_buildingTypeCatalogue.find(key);
    const auto unknown = m_unknownBuildingTypes.find(key);
    if (known != m_buildingTypeCatalogue.end())
        found = &*known;
    else if (unknown != m_unknownBuildingTypes.end())
        found = &*unknown;
    if (!found)
    {
        ShowError(10, name);
        return;
    }
    m_pProjectData->buildingTypes.insert(*found);
    emit RecordEdited();
}

void CProjectSettingsDlg::OnActivated(int result)
{
    // A page whose lists wait fills them when the user reaches for them.
    if (result == QDialog::Accepted && !m_fillPending)
        RefreshPage();
}

bool CProjectSettingsDlg::SaveToFile(const QString& path)
{
    QString error;
    if (!QuorelAuxiliary::AppendTextToFile(path, ProjectDataText(*m_pProjectData), &error))
    {
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(12).arg(path, error), QMessageBox::Ok);
        return false;
    }
    return true;
}

bool CProjectSettingsDlg::LoadFromDocument(const QDomDocument& document)
{
    const ElementResult result = ReadProjectData(document, m_pProjectData);
    m_unknownBuildingTypes.clear();
    ForgetChoices();
    m_reportedBuildingTypes.clear();
    RefreshPage();
    return result != ElementMalformed;
}

} // namespace QuorelProject
