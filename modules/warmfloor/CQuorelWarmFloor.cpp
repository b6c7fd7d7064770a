#include "CQuorelWarmFloor.h"

#include "CTab_01.h"
#include "CTab_02.h"

#include <QCoreApplication>
#include <QDomElement>

namespace QuorelWarmFloor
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
    identity.moduleType = 10;
    identity.elementName = XmlNames::Module();
    identity.group = Tr("Отопление");
    identity.subgroup = QStringLiteral("Системы встроенного обогрева");
    identity.description =
        Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта напольного отопления");
    identity.name = Tr("Тёплые полы");
    identity.version = Tr("3.0.0");
    return identity;
}

QuorelModuleSkeleton::CSkeletonMessageNumbers MessageNumbers()
{
    QuorelModuleSkeleton::CSkeletonMessageNumbers numbers;
    numbers.secondLayout = 9;
    numbers.noDatabases = 12;
    numbers.noProjectData = 10;
    numbers.noReportLibrary = 19;
    numbers.notReportManager = 20;
    numbers.noReportInstance = 21;
    return numbers;
}

} // namespace

CQuorelWarmFloor::CQuorelWarmFloor(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>(), MessageNumbers())
{
    m_pMessage = QSharedPointer<CMessage>::create();
    m_pMessageTable = m_pMessage;
}

CQuorelWarmFloor::~CQuorelWarmFloor()
{
    ReleaseReportManager();
}

CTab_01* CQuorelWarmFloor::GetTab1() const
{
    return m_pTab1;
}

CTab_02* CQuorelWarmFloor::GetTab2() const
{
    return m_pTab2;
}

void CQuorelWarmFloor::CreatePages()
{
    m_pTab1 = new CTab_01(this, m_pMessage);
    m_pTab2 = new CTab_02(this, m_pMessage);
    AddPage(m_pTab1, Tr("Расчёт водяных теплых полов. Этап 1"));
    AddPage(m_pTab2, Tr("Расчёт водяных теплых полов. Этап 2"));
}

void CQuorelWarmFloor::ResetModuleData()
{
    m_rooms.clear();
    m_loopSettings = QuorelSurfaceLoops::CLoopSettings();
    if (!PagesExist())
        return;
    m_pTab1->ResetPage();
    m_pTab2->ResetPage();
}

void CQuorelWarmFloor::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    QuorelSurfaceLoops::WriteLoopSettings(document, element, m_loopSettings);
    for (const auto& entry : m_rooms)
    {
        QDomElement room = document.createElement(XmlNames::Room());
        element.appendChild(room);
        WriteFloorRoom(document, room, entry.second);
    }
}

void CQuorelWarmFloor::ReadModuleData(const QDomElement& element)
{
    bool ok = QuorelSurfaceLoops::ReadLoopSettings(element, m_loopSettings);
    for (QDomElement roomElement = element.firstChildElement(XmlNames::Room()); !roomElement.isNull();
         roomElement = roomElement.nextSiblingElement(XmlNames::Room()))
    {
        CFloorRoomData room;
        ok = ReadFloorRoom(roomElement, room) && ok;
        m_rooms.insert(std::make_pair(room.RoomName, room));
    }
    if (!ok)
        MarkElementMalformed();
}

void CQuorelWarmFloor::RefreshPages()
{
    m_pTab1->OnActivated(1);
    m_pTab2->OnActivated(1);
}


void CQuorelWarmFloor::Notify(int code)
{
    Q_UNUSED(code);
}

void CQuorelWarmFloor::WriteReportSection(int section)
{
    if (!PagesExist())
        return;
    if (section == 1)
        m_pTab1->WriteHeatReport(m_pReportManager);
    else if (section == 2)
        m_pTab2->WriteHydraulicReport(m_pReportManager);
}

const QString& CQuorelWarmFloor::GetSectionTitle(int section)
{
    if (section == 1)
        m_sectionTitle = Tr("Расчёт водяных тёплых полов");
    else if (section == 2)
        m_sectionTitle = Tr("Гидравлический расчёт");
    else
        m_sectionTitle.clear();
    return m_sectionTitle;
}

const QString& CQuorelWarmFloor::GetSectionNote(int section)
{
    Q_UNUSED(section);
    return m_emptyText;
}

const QString& CQuorelWarmFloor::GetStampText()
{
    m_stampText = Tr("Расчёт водяных тёплых полов");
    return m_stampText;
}

} // namespace QuorelWarmFloor
