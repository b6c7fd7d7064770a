/*
 * Holds the data of the heat-loss steps together with the tables they share, and turns it into
 * project elements, report sections and calculation input. The constructor fills the fixed tables;
 * CreatePages then makes the pages, which own the data of steps 1 and 3, while the construction
 * sets live in the module itself. Loading reads the step data first, then the constructions, and
 * ends by telling the user about renamed records. Saving has three routes, which all start from
 * ElementData. The free functions at the end hand the calculations a context built for that one
 * call, so results follow the module's data as it stands then.
 */
#include "CQuorelHeatLoss.h"

#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "DatabaseSql.h"
#include "HL_Xml.h"
#include "HL_ListRoutines.h"
#include "HL_Message.h"
#include "MessageParent.h"
#include "ShortValue.h"
#include "XmlValue.h"

#include <QApplication>
#include <QMessageBox>

namespace QuorelHeatLoss
{

namespace
{
// Looks the text up in the "QApplication" context; a text without a translation comes back as it
// is written in the source.
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

// A free function, because its result goes to the base constructor, which runs before the members
// of the module exist. The texts are therefore translated once, when the module is constructed.
QuorelModuleSkeleton::CModuleIdentity Identity()
{
    QuorelModuleSkeleton::CModuleIdentity identity;
    identity.moduleType = QuorelInterfaces::ModuleHeatLoss;
    identity.elementName = XmlNames::Module();
    identity.group = Tr("Отопление");
    identity.description = Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта теплопотерь");
    identity.name = Tr("Расчёт теплопотерь");
    identity.version = Tr("3.0.0");
    return identity;
}

QSharedPointer<CMessage> NewMessageTable()
{
    return QSharedPointer<CMessage>::create();
}

// Reads every construction element of one kind into the set. Every
// construction is kept: one whose name an earlier construction bears, or
// one without a name (refused by the reader), takes the name a new
// construction of the kind gets, noted in renames.
bool ReadConstructions(const QDomElement& module, const QString& name, int kind, TConstructionSet& set,
                       CReadRenames& renames)
{
    bool wellFormed = true;
    std::vector<CConstructionData> renamed;
    for (QDomElement element = module.firstChildElement(name); !element.isNull();
         element = element.nextSiblingElement(name))
    {
        CConstructionData construction;
        construction.ConstructionKind = kind;
        // The reader stands left of && so that it still runs after an earlier element has failed;
        // the other way round, one bad construction would stop all later ones from being read.
        wellFormed = ReadConstructionData(element, construction) && wellFormed;
        if (!construction.ConstructionName.isEmpty())
        {
            // One search serves two purposes: if the element at this position is not greater than
            // the construction, the name is already taken; otherwise the position is the hint for
            // the insertion.
            const auto at = set.lower_bound(construction);
            if (at == set.end() || construction < *at)
            {
                set.insert(at, std::move(construction));
                continue;
            }
        }
        // Nameless and repeated constructions wait until the whole kind has been read. Named at
        // once, they could take a name that a later element of the file bears by right.
        renamed.push_back(std::move(construction));
    }
    // Numbering goes on from the largest number in the set and never steps back. If that is 4 and
    // two constructions wait, the first tries 5 and, if 5 is free, the second starts at 6; a name
    // already in the set is skipped by the loop.
    int number = renamed.empty() ? 0 : LargestConstructionNumber(set);
    for (CConstructionData& construction : renamed)
    {
        const QString fileName = construction.ConstructionName;
        do
            construction.ConstructionName = NumberedConstructionName(kind, ++number);
        while (set.count(construction) != 0);
        // The old and new names are noted before the insertion, which moves the construction away
        // and leaves its name unusable.
        renames.NoteConstruction(kind, fileName, construction.ConstructionName);
        set.insert(std::move(construction));
    }
    return wellFormed;
}

} // namespace

CQuorelHeatLoss::CQuorelHeatLoss(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>())
{
    // The base class was given an empty pointer because the table could not exist yet. Both
    // pointers now share one table, and CreatePages passes the same one to the pages, so this has
    // to come first.
    m_pMessage = NewMessageTable();
    m_pMessageTable = m_pMessage;
    FillOrientationAdditions();
    FillCeilingKinds();
    FillWindTable();
    // The pages and the construction trees say every change they make.
    FollowChanges();
}

CQuorelHeatLoss::~CQuorelHeatLoss()
{
    ReleaseReportManager();
}

void CQuorelHeatLoss::FillOrientationAdditions()
{
    // Keyed by the untranslated direction: walls store it and the
    // calculations look it up (the wall dialog shows it translated).
    const struct
    {
        const char* direction;
        double orientation;
        double corner;
    } rows[] = {{QT_TRANSLATE_NOOP("QApplication", "С"), 0.1, 0.05},
                {QT_TRANSLATE_NOOP("QApplication", "СВ"), 0.1, 0.05},
                {QT_TRANSLATE_NOOP("QApplication", "СЗ"), 0.1, 0.05},
                {QT_TRANSLATE_NOOP("QApplication", "В"), 0.1, 0.05},
                {QT_TRANSLATE_NOOP("QApplication", "З"), 0.05, 0.1},
                {QT_TRANSLATE_NOOP("QApplication", "ЮВ"), 0.05, 0.1},
                {QT_TRANSLATE_NOOP("QApplication", "ЮЗ"), 0.0, 0.1},
                {QT_TRANSLATE_NOOP("QApplication", "Ю"), 0.0, 0.1}};
    // The pair holds the orientation addition first and the corner addition second, so "З" is
    // stored as (0.05, 0.1). Swapping them would still compile, as both are doubles.
    for (const auto& row : rows)
        m_orientationAdditions[QString::fromUtf8(row.direction)] = std::make_pair(row.orientation, row.corner);
    // Inner walls get a row of their own with both additions 0, so a lookup by their direction
    // finds an entry like any other.
    m_orientationAdditions[InnerWallDirection()] = std::make_pair(0.0, 0.0);
}

void CQuorelHeatLoss::FillCeilingKinds()
{
    // Keyed by the untranslated kind, in the order of CeilingKindKeys.
    const std::pair<double, double> values[] = {{23.0, 1.0}, {23.0, 1.0}, {17.0, 0.9}, {12.0, 0.9},
                                                {12.0, 0.75}, {6.0, 0.6},  {6.0, 0.4},  {8.7, 1.0}};
    const QStringList kinds = CeilingKindKeys();
    // Values are matched to kinds by position alone, so a change in the order of CeilingKindKeys
    // needs the same change here. The loop ends with the shorter list: a ninth kind would get no
    // entry.
    for (int i = 0; i < kinds.size() && i < int(sizeof(values) / sizeof(values[0])); ++i)
        m_ceilingKinds[kinds[i]] = values[i];
}

void CQuorelHeatLoss::FillWindTable()
{
    m_windTable = {{0, 5, 6, 7, 8, 10},
                   {10, 1, 1, 1, 1, 1},
                   {100, 1.8, 1.7, 1.5, 1.4, 1.2},
                   {150, 2.0, 1.8, 1.7, 1.6, 1.4},
                   {200, 2.1, 2.0, 1.8, 1.7, 1.4},
                   {250, 2.3, 2.1, 1.9, 1.8, 1.5},
                   {300, 2.4, 2.2, 2.0, 1.9, 1.6},
                   {350, 2.4, 2.3, 2.1, 2.0, 1.7},
                   {400, 2.5, 2.3, 2.1, 2.1, 1.8}};
}

void CQuorelHeatLoss::CreatePages()
{
    m_pTab1 = new CTab_01(this, m_pMessage);
    m_pTab2 = new CTab_02(this, m_pMessage);
    m_pTab3 = new CTab_03(this, m_pMessage);
    AddPage(m_pTab1, Tr("Расчёт теплопотерь. Этап 1"));
    AddPage(m_pTab2, Tr("Расчёт теплопотерь. Этап 2"));
    AddPage(m_pTab3, Tr("Расчёт теплопотерь. Этап 3"));
}

void CQuorelHeatLoss::BuildLookupData()
{
    // Emptied before the checks, so that without databases the catalogue is empty instead of
    // keeping the types of an earlier one.
    m_embrasureTypes.clear();
    if (!m_pDatabases)
        return;
    const QSharedPointer<QuorelEmbrasureDatabase::CEmbrasureDatabase>& database = m_pDatabases->GetEmbrasureDatabase();
    if (!database)
        return;
    for (const QuorelEmbrasureDatabase::CEmbrasureGroup& group : database->GetGroups())
    {
        // Groups bearing the same name share one map, and a group without openings still gets an
        // entry, with no types in it.
        std::map<QString, CEmbrasureTypeValues>& types = m_embrasureTypes[group.GetName()];
        for (const QuorelEmbrasureDatabase::CEmbrasureEntry& entry : group.GetOpenings())
        {
            // The first opening of a name within a group wins; later ones with that name are
            // passed over.
            if (types.count(entry.GetName()) != 0)
                continue;
            types[entry.GetName()] = EmbrasureTypeValues(entry);
        }
    }
}

CEmbrasureTypeValues EmbrasureTypeValues(const QuorelEmbrasureDatabase::CEmbrasureEntry& entry)
{
    CEmbrasureTypeValues values;
    // The lambda also changes the result: one refused text clears NumbersUsable, and nothing sets
    // it again. The remaining values are still read, so texts of "", a refused one and a valid one
    // give 0, 0 and the number, with the type marked unusable. A text of spaces counts as empty.
    auto number = [&values](const QString& text) {
        if (text.trimmed().isEmpty())
            return 0.0;
        const std::optional<double> parsed = QuorelDatabase::ParseDatabaseNumber(text);
        if (!parsed)
            values.NumbersUsable = false;
        return parsed.value_or(0.0);
    };
    values.EmbrasureTypeKHeight = number(entry.GetK_visoty());
    values.EmbrasureTypeK1 = number(entry.GetD_vozduh1());
    values.EmbrasureTypeK2 = number(entry.GetD_vozduh2());
    values.EmbrasureTypeK3 = number(entry.GetD_vozduh3());
    values.EmbrasureTypeKHeatTransfer = number(entry.GetK_teploperedachi());
    return values;
}

// The constructions belong to the module and are cleared in any case; the step data belongs to the
// pages, so that part is left out while they do not exist.
void CQuorelHeatLoss::ResetModuleData()
{
    m_wallConstructions.clear();
    m_floorConstructions.clear();
    m_ceilingConstructions.clear();
    if (!PagesExist())
        return;
    m_pTab1->ResetPage();
    m_pTab2->ClearTrees();
    m_pTab3->ResetPage();
}

// The one place that gathers what is saved. WriteModuleData, ModuleElementText and
// WriteModuleElement all take their input from here, so the three routes cannot start from
// different data.
CModuleElementData CQuorelHeatLoss::ElementData()
{
    CTab1Data& tab1 = GetModes();
    CTab3Data& tab3 = GetTab3Data();
    return CModuleElementData{tab1, tab3, m_wallConstructions, m_floorConstructions, m_ceilingConstructions};
}

void CQuorelHeatLoss::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    WriteModuleChildren(document, element, ElementData());
}

QString CQuorelHeatLoss::ModuleElementText()
{
    // Written straight as text: a large building would otherwise be built
    // as a document first, for every save and "modified" check.
    return ModuleElementTextOf(ElementData());
}

void CQuorelHeatLoss::WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output)
{
    // A piece at a time: the text of a large building is never held whole.
    WriteModuleElementTo(output, ElementData());
}

// Needs the pages, whose data it replaces without a check. A step whose element is absent keeps
// the data it has. A malformed element is marked, but what could be read of it is still taken
// over.
void CQuorelHeatLoss::ReadModuleData(const QDomElement& element)
{
    // One record of renames is passed to all the readers, so that the references can be followed
    // and the user told after everything has been read.
    CReadRenames renames;
    const QDomElement tab1Element = element.firstChildElement(XmlNames::Tab1());
    if (!tab1Element.isNull())
    {
        // Read into a fresh object and then moved in whole, so nothing of the page's former data
        // mixes with the new.
        CTab1Data tab1;
        if (!ReadTab1Data(tab1Element, tab1, &renames))
            MarkElementMalformed();
        m_pTab1->m_Tab1Data = std::move(tab1);
    }
    SayUnknownPurposes(tab1Element);
    const QDomElement tab3Element = element.firstChildElement(XmlNames::Tab3());
    if (!tab3Element.isNull())
    {
        CTab3Data tab3;
        if (!ReadTab3Data(tab3Element, tab3, &renames))
            MarkElementMalformed();
        m_pTab3->m_Tab3Data = std::move(tab3);
    }
    bool constructions = ReadConstructions(element, XmlNames::WallConstruction(), CConstructionData::KindWall,
                                           m_wallConstructions, renames);
    // The earlier result stands right of && so that the floors, and below them the ceilings, are
    // read even when a kind before them was malformed.
    constructions = ReadConstructions(element, XmlNames::FloorConstruction(), CConstructionData::KindFloor,
                                      m_floorConstructions, renames) && constructions;
    constructions = ReadConstructions(element, XmlNames::CeilingConstruction(), CConstructionData::KindCeiling,
                                      m_ceilingConstructions, renames) && constructions;
    if (!constructions)
        MarkElementMalformed();
    // Records kept under new numbers or names: said once, in one box.
    if (!renames.IsEmpty())
    {
        // Has to wait for both steps and all three construction sets, since it is given all of
        // them to bring references in line with the new numbers and names.
        const QStringList notes = FollowRenamedRecords(renames, GetModes(), GetTab3Data(), m_wallConstructions,
                                                       m_floorConstructions, m_ceilingConstructions, *m_pMessage);
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             RenamesMessage(renames, notes, *m_pMessage), QMessageBox::Ok);
    }
}

void CQuorelHeatLoss::SayUnknownPurposes(const QDomElement& tab1Element)
{
    // A mode's building type the project's particulars do not list (an
    // empty one too) stays the mode's, as stored: said once, naming where
    // the file holds it. A project without particulars is said by step 1.
    const QuorelInterfaces::ProjectData* project = GetProjectData();
    if (!project || project->buildingTypes.empty() || tab1Element.isNull())
        return;
    const QString value = QStringLiteral("value");
    QStringList items;
    for (QDomElement mode = tab1Element.firstChildElement(XmlNames::Mode()); !mode.isNull();
         mode = mode.nextSiblingElement(XmlNames::Mode()))
    {
        // A mode without this element or without its attribute is passed over, while an attribute
        // that is present but empty goes on to the lookup and is reported.
        const QDomElement type = mode.firstChildElement(QStringLiteral("BuildingType"));
        if (type.isNull() || !type.hasAttribute(value))
            continue;
        const QString name = type.attribute(value);
        if (FindBuildingTypeByName(project->buildingTypes, name) != project->buildingTypes.end())
            continue;
        const QString item = m_pMessage->GetText(kMessageStoredPurposeItem)
                                 .arg(QuorelDatabase::ShortValue(name), QuorelAuxiliary::ElementPath(type), value);
        // Modes whose finished line comes out the same are listed once.
        if (!items.contains(item))
            items << item;
    }
    if (!items.isEmpty())
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(kMessageStoredPurposeUnknown).arg(items.join(QLatin1Char('\n'))),
                             QMessageBox::Ok);
}

void CQuorelHeatLoss::RefreshPages()
{
    m_pTab1->Refresh();
    m_pTab2->Refresh();
    m_pTab3->Refresh();
}


void CQuorelHeatLoss::Notify(int code)
{
    Q_UNUSED(code);
}

void CQuorelHeatLoss::WriteReportSection(int section)
{
    // A report asked for before the pages exist writes nothing, and neither does a section number
    // outside 1 to 3.
    if (!PagesExist())
        return;
    switch (section)
    {
    case 1:
        m_pTab1->WriteReport(m_pReportManager);
        break;
    case 2:
        m_pTab2->WriteReport(m_pReportManager);
        break;
    case 3:
        m_pTab3->WriteReport(m_pReportManager);
        break;
    default:
        break;
    }
}

// The reference returned is to one member that the next call overwrites, so a caller that needs
// two titles at once has to copy the first. An unknown section gives an empty title.
const QString& CQuorelHeatLoss::GetSectionTitle(int section)
{
    switch (section)
    {
    case 1:
        m_sectionTitle = Tr("Определение требуемых сопр. теплопередаче ограждающих конструкций");
        break;
    case 2:
        m_sectionTitle = Tr("Определение коэффициентов теплопередачи ограждающих конструкций");
        break;
    case 3:
        m_sectionTitle = Tr("Определение теплопотерь через ограждающие конструкции");
        break;
    case 4:
        m_sectionTitle = Tr("Теплопотребность помещений");
        break;
    default:
        m_sectionTitle.clear();
        break;
    }
    return m_sectionTitle;
}

const QString& CQuorelHeatLoss::GetSectionNote(int section)
{
    Q_UNUSED(section);
    // The return type is a reference, so the empty text has to be a member; a temporary would be
    // gone before the caller could read it.
    return m_emptyText;
}

const QString& CQuorelHeatLoss::GetStampText()
{
    m_stampText = Tr("Теплотехнический расчёт");
    return m_stampText;
}

CTab_01* CQuorelHeatLoss::GetTab1() const
{
    return m_pTab1.data();
}

CTab_02* CQuorelHeatLoss::GetTab2() const
{
    return m_pTab2.data();
}

CTab_03* CQuorelHeatLoss::GetTab3() const
{
    return m_pTab3.data();
}

CTab1Data& CQuorelHeatLoss::GetModes()
{
    return m_pTab1 ? m_pTab1->m_Tab1Data : m_noTab1;
}

CTab3Data& CQuorelHeatLoss::GetTab3Data()
{
    return m_pTab3 ? m_pTab3->m_Tab3Data : m_noTab3;
}

bool CQuorelHeatLoss::IsInfiltrationOn()
{
    return GetTab3Data().Infiltration != 0;
}

bool CQuorelHeatLoss::IsPanelBuilding()
{
    return GetTab3Data().PanelBuilding != 0;
}

void CQuorelHeatLoss::SetStreetTemperature(double temperature)
{
    // The namespace has to be written out: inside the class the plain name finds this member
    // first, and the call with two arguments would not compile.
    QuorelHeatLoss::SetStreetTemperature(GetTab3Data(), temperature);
}

// The tables and sets are passed as pointers to the module's members, not as copies. A context
// must therefore not outlive the module, and it is meant to be built anew for a calculation rather
// than kept.
CCalculationContext CQuorelHeatLoss::GetCalculationContext()
{
    CCalculationContext context;
    context.SetBuilding(GetTab3Data());
    context.OrientationAdditions = &m_orientationAdditions;
    context.WallConstructions = &m_wallConstructions;
    context.FloorConstructions = &m_floorConstructions;
    context.CeilingConstructions = &m_ceilingConstructions;
    return context;
}

// This and the functions below share their names with the calculations proper; the overload is
// chosen by the module pointer in place of a context. The module must not be null, and the
// temporary context lives until the call returns.
void CalculateEmbrasure(CEmbrasureData& opening, CQuorelHeatLoss* module, const CModeData& mode,
                        const double& outerTemperature, const int& floorNumber,
                        const double& indoorSpecificWeight, const int& buildingTypeId,
                        const CCornerAddition& corner, const QString& direction)
{
    CalculateEmbrasure(opening, module->GetCalculationContext(), mode, outerTemperature, floorNumber,
                       indoorSpecificWeight, buildingTypeId, corner, direction);
}

void CalculateWall(CWallData& wall, CQuorelHeatLoss* module, const int& buildingTypeId, const CCornerAddition& corner,
                   const CModeData& mode, const int& floorNumber, const double& indoorSpecificWeight)
{
    CalculateWall(wall, module->GetCalculationContext(), buildingTypeId, corner, mode, floorNumber,
                  indoorSpecificWeight);
}

void CalculateCeiling(CCeilingData& ceiling, CQuorelHeatLoss* module, const CModeData& mode,
                      const int& floorNumber, const double& indoorSpecificWeight, const int& buildingTypeId,
                      const CCornerAddition& corner)
{
    CalculateCeiling(ceiling, module->GetCalculationContext(), mode, floorNumber, indoorSpecificWeight,
                     buildingTypeId, corner);
}

void RecalculateRoom(CRoomData& room, CQuorelHeatLoss* module, const int& buildingTypeId, const bool& cornerRoom,
                     const int& floorNumber)
{
    RecalculateRoom(room, module->GetCalculationContext(), buildingTypeId, cornerRoom, floorNumber);
}

void RecalculateGroup(CGroupData& group, CQuorelHeatLoss* module)
{
    RecalculateGroup(group, module->GetCalculationContext());
}

} // namespace QuorelHeatLoss
