#include "CQuorelHydraulic.h"

#include "CTab_01.h"
#include "CommonDatabaseSet.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "KmsDatabase.h"
#include "ProjectElementWriter.h"
#include "XmlValue.h"

#include <QApplication>

namespace QuorelHydraulic
{

namespace
{
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

QuorelModuleSkeleton::CModuleIdentity Identity()
{
    QuorelModuleSkeleton::CModuleIdentity identity;
    identity.moduleType = QuorelInterfaces::ModuleHydraulic;
    identity.elementName = XmlNames::Module();
    identity.group = Tr("Гидравлика");
    identity.description = Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта гидравлики");
    identity.name = Tr("Гидравлика");
    identity.version = Tr("3.0.0");
    return identity;
}

} // namespace

CQuorelHydraulic::CQuorelHydraulic(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>())
{
    m_pMessage = QSharedPointer<CMessage>::create();
    m_pMessageTable = m_pMessage;
    // The pages say every change the user makes (DataChanged): the title's
    // mark needs no writing of the element.
    FollowChanges();
}

CQuorelHydraulic::~CQuorelHydraulic()
{
    ReleaseReportManager();
}

CTab_01* CQuorelHydraulic::GetTab1() const
{
    return m_pTab1.data();
}

const QuorelKmsDatabase::CKmsDatabase* CQuorelHydraulic::GetKmsDatabase() const
{
    return GetDatabases() ? GetDatabases()->GetKmsDatabase().data() : nullptr;
}

void CQuorelHydraulic::CreatePages()
{
    m_pTab1 = new CTab_01(this, m_pMessage.data());
    AddPage(m_pTab1, Tr("Расчёт гидравлики. Этап 1"));
}

void CQuorelHydraulic::ResetModuleData()
{
    m_Branches.clear();
    if (m_pTab1)
        m_pTab1->ClearPage();
}


void CQuorelHydraulic::Notify(int code)
{
    Q_UNUSED(code);
}

CNetworkData CQuorelHydraulic::Network() const
{
    // Before the page exists (a module reset or compared without a layout)
    // the choices are a new page's: no system, connection or coolant yet and
    // the roughness of new steel pipes.
    CNetworkData network;
    network.branches = &m_Branches;
    if (!m_pTab1)
        return network;
    network.systemType = m_pTab1->SystemType;
    network.connectionType = m_pTab1->ConnectionType;
    network.coolantType = m_pTab1->CoolantType;
    network.newSteelRoughness = m_pTab1->IndSteelNew;
    return network;
}

void CQuorelHydraulic::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    WriteHydraulicModule(document, element, Network());
}

QString CQuorelHydraulic::ModuleElementText()
{
    QString text;
    {
        QuorelAuxiliary::CProjectElementWriter writer(&text);
        WriteHydraulicModuleTo(writer, Network());
    }
    return text;
}

void CQuorelHydraulic::WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output)
{
    // A piece at a time: a large network is never held whole.
    QuorelAuxiliary::CProjectElementWriter writer(&output);
    WriteHydraulicModuleTo(writer, Network());
}

void CQuorelHydraulic::ReadModuleData(const QDomElement& element)
{
    m_pTab1->SystemType = QuorelAuxiliary::ReadValueText(element, QStringLiteral("SystemType"));
    m_pTab1->ConnectionType = QuorelAuxiliary::ReadValueText(element, QStringLiteral("ConnectionType"));
    m_pTab1->CoolantType = QuorelAuxiliary::ReadValueText(element, QStringLiteral("CoolantType"));
    bool ok = true;
    m_pTab1->IndSteelNew = QuorelAuxiliary::ReadValueDoubleInRange(element, QStringLiteral("IndSteelNew"),
                                                                   Ranges::Roughness, &ok);
    for (QDomElement child = element.firstChildElement(XmlNames::Branch()); !child.isNull();
         child = child.nextSiblingElement(XmlNames::Branch()))
    {
        CBranchData branch;
        ok = ReadHydraulicBranch(child, branch) && ok;
        m_Branches.insert(branch);
    }
    if (!ok)
        MarkElementMalformed();
}

// A new project: the page shows the coolants and the first items.
void CQuorelHydraulic::BuildLookupData()
{
    RefreshPages();
}

void CQuorelHydraulic::RefreshPages()
{
    if (m_pTab1)
        m_pTab1->OnActivated(1);
}

void CQuorelHydraulic::WriteReportSection(int section)
{
    if (!m_pTab1)
        return;
    if (section == 1)
        m_pTab1->WriteBranchReport(m_pReportManager);
    else if (section == 2)
        m_pTab1->WriteSectionReport(m_pReportManager);
}

const QString& CQuorelHydraulic::GetSectionTitle(int section)
{
    if (section == 1)
        m_sectionTitle = Tr("Гидравлический расчёт");
    else if (section == 2)
        m_sectionTitle = Tr("Определение потерь давления на местные сопротивления");
    else
        m_sectionTitle.clear();
    return m_sectionTitle;
}

const QString& CQuorelHydraulic::GetSectionNote(int section)
{
    Q_UNUSED(section);
    return m_emptyText;
}

const QString& CQuorelHydraulic::GetStampText()
{
    m_stampText = Tr("Гидравлический расчёт");
    return m_stampText;
}

} // namespace QuorelHydraulic
