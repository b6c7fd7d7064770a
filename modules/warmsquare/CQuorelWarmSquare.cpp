#include "CQuorelWarmSquare.h"

#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "ProjectFileText.h"
#include "SL_Pipes.h"
#include "WS_References.h"
#include "WS_Report.h"
#include "CommonDatabaseSet.h"
#include "MessageParent.h"
#include "ShortValue.h"
#include "ProjectData.h"
#include "UserNumber.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QMessageBox>

#include <algorithm>

namespace QuorelWarmSquare
{

namespace
{

QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

QuorelModuleSkeleton::CModuleIdentity Identity()
{
    QuorelModuleSkeleton::CModuleIdentity identity;
    identity.moduleType = QuorelInterfaces::ModuleWarmSquare;
    identity.elementName = XmlNames::Module();
    identity.group = Tr("Отопление");
    identity.subgroup = QStringLiteral("Системы встроенного обогрева");
    identity.description =
        Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта отопления тёплых площадок");
    identity.name = Tr("Обогрев площадок");
    identity.version = Tr("3.0.0");
    return identity;
}

} // namespace

CQuorelWarmSquare::CQuorelWarmSquare(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>())
    , m_tables(QuorelAuxiliary::ApplicationDir())
{
    m_pMessage = QSharedPointer<CMessage>::create();
    m_pMessageTable = m_pMessage;
    // The pages say every change the user makes (DataChanged).
    FollowChanges();
}

CQuorelWarmSquare::~CQuorelWarmSquare()
{
    ReleaseReportManager();
}

CTab_01* CQuorelWarmSquare::GetTab1() const
{
    return m_pTab1;
}

CTab_02* CQuorelWarmSquare::GetTab2() const
{
    return m_pTab2;
}

CTab_03* CQuorelWarmSquare::GetTab3() const
{
    return m_pTab3;
}

CSquareData CQuorelWarmSquare::NewProjectData() const
{
    return NewProjectRecord(m_tables, GetDatabases(), GetProjectData());
}

void CQuorelWarmSquare::BuildLookupData()
{
    // Laid out: the new project's values as the reference data complete
    // them, the state a save of a new project writes. The pages show it
    // when they are opened.
    m_data = NewProjectData();
}

void CQuorelWarmSquare::CreatePages()
{
    m_pTab1 = new CTab_01(this, m_pMessage.data());
    m_pTab2 = new CTab_02(this);
    m_pTab3 = new CTab_03(this, m_pMessage.data());
    AddPage(m_pTab1, Tr("Обогрев площадок. Этап 1"));
    AddPage(m_pTab2, Tr("Обогрев площадок. Этап 2"));
    AddPage(m_pTab3, Tr("Обогрев площадок. Этап 3"));
}

void CQuorelWarmSquare::ResetModuleData()
{
    m_data = NewProjectData();
    if (PagesExist())
    {
        m_pTab1->ResetPage();
        m_pTab2->LoadPage(); // the results and the recalculation target of the new record
        m_pTab3->ResetPage();
    }
}

void CQuorelWarmSquare::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    WriteSquareData(document, element, m_data);
}

void CQuorelWarmSquare::ReadModuleData(const QDomElement& element)
{
    // The reference lists the stored pipe and coolant are read by (a list
    // the database lacks altogether was said at start: its names are kept
    // without a word).
    CChoiceLists lists;
    lists.PipeTypes = QuorelSurfaceLoops::PipeTypes(GetDatabases());
    lists.Coolants = CoolantNames(GetDatabases());
    TKeptNames kept;
    if (!ReadSquareData(element, m_data, lists, &kept))
        MarkElementMalformed();
    const QString value = QStringLiteral("value");
    // A settlement stored empty, or another than the project's, beside a
    // project that names one is refused and said: the record's settlement
    // is the project's, and every climate value the element stores stays as
    // stored (never the climate edition's in its place); step 1 then names
    // the values the edition gives otherwise.
    const QuorelInterfaces::ProjectData* project = GetProjectData();
    const QDomElement settlement = element.firstChildElement(QStringLiteral("settlement"));
    if (project && !project->settlementName.isEmpty() && settlement.hasAttribute(value)
        && settlement.attribute(value) != project->settlementName)
    {
        const QString stored = settlement.attribute(value);
        QuorelAuxiliary::NoteReadRefusal(
            settlement, value, stored, nullptr,
            stored.trimmed().isEmpty()
                ? Tr("населённый пункт не задан")
                : Tr("населённый пункт \"%1\" не тот, что выбран в проекте (\"%2\")")
                      .arg(stored, project->settlementName));
        SayTaken(settlement, value,
                 Tr("принят населённый пункт проекта \"%1\", климатические значения проекта сохранены")
                     .arg(project->settlementName));
        m_data.settlement = project->settlementName;
        MarkElementMalformed();
    }
    // The reference data fills only what the project does not hold; a value
    // stored empty stays without one.
    const QuorelCoolantDatabase::CCoolantRow storedRow = m_data.CoolantParams;
    CompleteLoadedRecord(m_data, GetDatabases(), GetProjectData(), element);
    const QString coolantRow = Tr("свойства теплоносителя \"%1\" при %2 °С взяты из базы: c %3, ρ %4, ν %5")
                                   .arg(m_data.CoolantType)
                                   .arg(m_data.CoolantParams.T)
                                   .arg(QuorelAuxiliary::ShownValue(m_data.CoolantParams.C, 3),
                                        QuorelAuxiliary::ShownValue(m_data.CoolantParams.RO, 3),
                                        QuorelAuxiliary::ShownValue(m_data.CoolantParams.VZK, 4));
    for (const char* name : {"CoolantParams_C", "CoolantParams_R", "CoolantParams_T", "CoolantParams_V"})
        SayTaken(element.firstChildElement(QLatin1String(name)), value, coolantRow);
    // A coolant the coolant database does not hold (or none) stays the
    // project's as stored, with the properties the project stores: said
    // once, naming where the file holds it. A database without coolants at
    // all was said at start.
    const QDomElement coolant = element.firstChildElement(QStringLiteral("CoolantType"));
    const QStringList coolants = CoolantNames(GetDatabases());
    if (coolant.hasAttribute(value) && !coolants.isEmpty() && !coolants.contains(m_data.CoolantType))
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(40)
                                 .arg(QuorelDatabase::ShortValue(m_data.CoolantType),
                                      QuorelAuxiliary::ElementPath(coolant), value)
                                 .arg(QuorelAuxiliary::ShownValue(storedRow.C, 3),
                                      QuorelAuxiliary::ShownValue(storedRow.RO, 3),
                                      QuorelAuxiliary::ShownValue(storedRow.VZK, 4))
                                 .arg(storedRow.T),
                             QMessageBox::Ok);
    // A scheme, base or underside the program's lists lack (or an empty
    // one) stays the project's as stored, with the values the project
    // stores with it: said once. (A pipe the pipe database lacks stays the
    // project's too, with its numbers: step 1 shows it marked.) The
    // underside of an area on the ground is no choice and goes unsaid.
    QStringList said;
    for (const QuorelModuleSkeleton::CKeptName& name : kept)
    {
        const bool referenceName = name.element.endsWith(QStringLiteral("/CoolantType"))
            || name.element.endsWith(QStringLiteral("/PipeType"));
        const bool unused = name.element.endsWith(QStringLiteral("/SquareDownsideType"))
            && m_data.SquareType.SquareTypeTypeS == QStringLiteral("По грунту");
        if (!referenceName && !unused)
            said << QuorelModuleSkeleton::KeptNameText(name);
    }
    if (!said.isEmpty())
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(41).arg(said.join(QLatin1Char('\n'))), QMessageBox::Ok);
    // A result refused is out of date: said with what follows.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (ResultElement(child.tagName()))
            SayTaken(child, value,
                     Tr("результаты расчёта этапа 2 отмечены устаревшими до нового расчёта («Рассчитать»), "
                        "петли сохранены с их результатами, как записаны"));
}

void CQuorelWarmSquare::RefreshPages()
{
    m_pTab1->LoadPage();
    m_pTab2->LoadPage();
    m_pTab3->OnActivated(1);
}

void CQuorelWarmSquare::Notify(int code)
{
    Q_UNUSED(code);
}

void CQuorelWarmSquare::WriteReportSection(int section)
{
    if (m_pTab2 && m_pTab3)
        WriteSection(section);
}

void CQuorelWarmSquare::WriteSection(int section)
{
    // The collectors follow from the loops alone, as the step-3 page shows them.
    QuorelInterfaces::IReportManager* manager = GetReportManager();
    if (!manager)
        return;
    if (section == 2)
        WriteHeatReport(manager, m_data);
    else if (section == 3)
        WriteHydraulicReport(manager, m_data, SquareCollectors(m_data));
}

int CQuorelWarmSquare::ReportPageCount(int section)
{
    if (section == 2)
        return HeatReportPageCount(m_data);
    if (section == 3)
        return HydraulicReportPageCount(m_data, SquareCollectors(m_data));
    return 0;
}

bool CQuorelWarmSquare::StartReport(int section, QuorelInterfaces::ReportOutput kind)
{
    QuorelInterfaces::IReportManager* manager = GetReportManager();
    if (!manager)
        return false;
    manager->Reset();
    if (section == 2)
        manager->SetPipeData(m_data.PipeType, m_data.PipeDiamOutside, m_data.PipeDiamInside, m_data.PipeUndulation,
                             m_data.PipeLambda);
    manager->GenerateReport(GetReportData(), kind, GetProjectData(), section, ReportPageCount(section), true);
    if (kind == QuorelInterfaces::ReportWorkbook)
        WriteSection(section);
    return true;
}

const QString& CQuorelWarmSquare::GetSectionTitle(int section)
{
    if (section == 2)
        m_sectionTitle = Tr("Расчёт обогрева открытых площадок");
    else if (section == 3)
        m_sectionTitle = Tr("Гидравлический расчёт");
    else
        m_sectionTitle.clear();
    return m_sectionTitle;
}

const QString& CQuorelWarmSquare::GetSectionNote(int section)
{
    Q_UNUSED(section);
    return m_emptyText;
}

const QString& CQuorelWarmSquare::GetStampText()
{
    m_stampText = Tr("Расчёт обогрева открытых площадок");
    return m_stampText;
}

} // namespace QuorelWarmSquare
