#include "CQuorelWarmWall.h"

#include "CTab_01.h"
#include "CTab_02.h"

#include <QCoreApplication>
#include <QDomElement>

namespace QuorelWarmWall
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
    identity.moduleType = 14;
    identity.elementName = XmlNames::Module();
    identity.group = Tr("Отопление");
    identity.subgroup = QStringLiteral("Системы встроенного обогрева");
    identity.description =
        Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта настенного отопления");
    identity.name = Tr("Тёплые стены");
    identity.version = Tr("3.0.0");
    return identity;
}

QuorelModuleSkeleton::CSkeletonMessageNumbers MessageNumbers()
{
    QuorelModuleSkeleton::CSkeletonMessageNumbers numbers;
    numbers.secondLayout = 10;
    numbers.noDatabases = 13;
    numbers.noProjectData = 11;
    numbers.noReportLibrary = 23;
    numbers.notReportManager = 24;
    numbers.noReportInstance = 25;
    return numbers;
}

} // namespace

CQuorelWarmWall::CQuorelWarmWall(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>(), MessageNumbers())
{
    m_pMessage = QSharedPointer<CMessage>::create();
    m_pMessageTable = m_pMessage;
}

CQuorelWarmWall::~CQuorelWarmWall()
{
    ReleaseReportManager();
}

CTab_01* CQuorelWarmWall::GetTab1() const
{
    return m_pTab1;
}

CTab_02* CQuorelWarmWall::GetTab2() const
{
    return m_pTab2;
}

void CQuorelWarmWall::CreatePages()
{
    m_pTab1 = new CTab_01(this, m_pMessage);
    m_pTab2 = new CTab_02(this, m_pMessage);
    AddPage(m_pTab1, Tr("Расчёт водяных теплых стен. Этап 1"));
    AddPage(m_pTab2, Tr("Расчёт водяных теплых стен. Этап 2"));
}

void CQuorelWarmWall::ResetModuleData()
{
    m_rooms.clear();
    m_loopSettings = QuorelSurfaceLoops::CLoopSettings();
    if (!PagesExist())
        return;
    m_pTab1->ResetPage();
    m_pTab2->ResetPage();
}

void CQuorelWarmWall::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    QuorelSurfaceLoops::WriteLoopSettings(document, element, m_loopSettings);
    for (const CWallRoomData& room : m_rooms)
    {
        QDomElement roomElement = document.createElement(XmlNames::Room());
        element.appendChild(roomElement);
        WriteWallRoom(document, roomElement, room);
    }
}

void CQuorelWarmWall::ReadModuleData(const QDomElement& element)
{
    bool ok = QuorelSurfaceLoops::ReadLoopSettings(element, m_loopSettings);
    for (QDomElement roomElement = element.firstChildElement(XmlNames::Room()); !roomElement.isNull();
         roomElement = roomElement.nextSiblingElement(XmlNames::Room()))
    {
        CWallRoomData room;
        ok = ReadWallRoom(roomElement, room) && ok;
        m_rooms.insert(room);
    }
    if (!ok)
        MarkElementMalformed();
}

void CQuorelWarmWall::RefreshPages()
{
    m_pTab1->OnActivated(1);
    m_pTab2->OnActivated(1);
}


void CQuorelWarmWall::Notify(int code)
{
    Q_UNUSED(code);
}

void CQuorelWarmWall::WriteReportSection(int section)
{
    if (!PagesExist())
        return;
    if (section == 1)
        m_pTab1->WriteHeatReport(m_pReportManager);
    else if (section == 2)
        m_pTab2->WriteHydraulicReport(m_pReportManager);
}

const QString& CQuorelWarmWall::GetSectionTitle(int section)
{
    if (section == 1)
        m_sectionTitle = Tr("Расчёт водяных тёплых стен");
    else if (section == 2)
        m_sectionTitle = Tr("Гидравлический расчёт");
    else
        m_sectionTitle.clear();
    return m_sectionTitle;
}

const QString& CQuorelWarmWall::GetSectionNote(int section)
{
    Q_UNUSED(section);
    return m_emptyText;
}

const QString& CQuorelWarmWall::GetStampText()
{
    m_stampText = Tr("Расчёт водяных тёплых стен");
    return m_stampText;
}

} // namespace QuorelWarmWall
