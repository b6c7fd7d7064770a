/*
 * Keeps one hydraulic network, its branches and its network-wide choices, and links it to the
 * project element, the page and the report. Reading fills the choices first and then the branches,
 * while all three ways of writing start from the same view of that state, so they take the same
 * data. The page is created on request and may be absent, so code that uses it tests the pointer
 * first. Report sections are numbered 1 and 2, and the same numbers select both the title and the
 * content the page writes.
 */
#include "CQuorelHydraulic.h"

#include "CTab_01.h"
#include "CommonDatabaseSet.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "CoolantDatabase.h"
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

// The base is constructed before this class's members, so it gets an empty message table at first.
// The body then creates the table and stores it in both pointers, which share one object.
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
    // Runs while this class's own members still exist; they are destroyed after this body and
    // before the base.
    ReleaseReportManager();
}

CTab_01* CQuorelHydraulic::GetTab1() const
{
    return m_pTab1.data();
}

// The raw pointer does not extend the database's life, so callers should fetch it again instead of
// keeping it.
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
    // A new project keeps the network's choices of the last one.
    m_Branches.clear();
    if (m_pTab1)
        m_pTab1->ClearPage();
}

QString CQuorelHydraulic::DefaultCoolant() const
{
    CCommonDatabaseSet* databases = GetDatabases();
    // The loop returns on its first pass, so it yields the first coolant; an empty list falls
    // through to water.
    if (databases && databases->GetCoolantDatabase())
        for (const QuorelCoolantDatabase::CCoolantEntry& coolant : databases->GetCoolantDatabase()->GetCoolants())
            return coolant.coolantName;
    return Choices::Water();
}

double CQuorelHydraulic::NewSteelRoughness(const QString& systemType, const QString& connectionType)
{
    // Heating with a dependent connection gives 0.5; every other pair, such as heating with
    // another connection, gives 0.2.
    return systemType == Choices::Heating() && connectionType == Choices::Dependent() ? 0.5 : 0.2;
}

void CQuorelHydraulic::Notify(int code)
{
    Q_UNUSED(code);
}

// The branches are passed by address and the choices by value, so the result must not outlive the
// module, and later branch edits show through it.
CNetworkData CQuorelHydraulic::Network() const
{
    CNetworkData network;
    network.branches = &m_Branches;
    network.choices = m_Choices;
    return network;
}

void CQuorelHydraulic::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    WriteHydraulicModule(document, element, Network());
}

QString CQuorelHydraulic::ModuleElementText()
{
    // The inner block destroys the writer before the text is returned, so nothing still holds the
    // address of the local string.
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
    // A choice the element lacks (an older file) is a new network's; one
    // it holds is kept as stored, known or not.
    bool ok = true;
    m_Choices = CNetworkChoices();
    m_Choices.coolantType = DefaultCoolant();
    const bool hasCoolant = !element.firstChildElement(QString::fromLatin1(Choices::CoolantKey())).isNull();
    const bool hasRoughness = !element.firstChildElement(QStringLiteral("IndSteelNew")).isNull();
    // A negative mark set before reading: if it is still there afterwards, no usable roughness was
    // read. A stored 0 that the reader accepts is not negative and stays.
    m_Choices.newSteelRoughness = -1.0;
    // The read stands before "&& ok", so an earlier failure never skips it; the branch loop below
    // uses the same order and goes on past a bad branch.
    ok = ReadNetworkChoices(element, m_Choices) && ok;
    // Has to follow the read, because the system type comes from the element. Without a stored
    // coolant, a water supply network takes water even if the coolant database lists something
    // else first.
    if (!hasCoolant && m_Choices.systemType == Choices::WaterSupply())
        m_Choices.coolantType = Choices::Water();
    // A roughness missing or refused: the one of the system's rule.
    if (!hasRoughness || m_Choices.newSteelRoughness < 0.0)
        m_Choices.newSteelRoughness = NewSteelRoughness(m_Choices.systemType, m_Choices.connectionType);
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
    // Only an empty coolant is filled, so one already chosen survives this call.
    if (m_Choices.coolantType.isEmpty())
        m_Choices.coolantType = DefaultCoolant();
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

// The reference is to a member that the next call overwrites, so a caller needing two titles must
// copy the first. An unknown section gives an empty title.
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
