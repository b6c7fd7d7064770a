/*
 * Connects the module skeleton to one settings object and one page. The page reads and changes the
 * settings through GetSettings, and the same object is written to and read from the project. A
 * reset or a load replaces its contents first, and the page is then told to show them. The report
 * goes the same way: its single section is handed to the page.
 */
#include "CQuorelPipeThroughput.h"

#include "CTab_01.h"
#include "PT_Xml.h"

#include <QCoreApplication>

namespace QuorelPipeThroughput
{

namespace
{
// The context is a literal that Qt matches against the translation catalogues, so changing it
// would leave these texts untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("QuorelPipeThroughput::CQuorelPipeThroughput", text);
}

QuorelModuleSkeleton::CModuleIdentity Identity()
{
    QuorelModuleSkeleton::CModuleIdentity identity;
    identity.moduleType = QuorelInterfaces::ModulePipeThroughput;
    identity.elementName = PipeThroughputElementName();
    identity.group = Tr("Гидравлика");
    identity.description =
        Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта пропускной способности труб");
    identity.name = Tr("Пропускная способность труб");
    identity.version = Tr("1.0.0");
    return identity;
}

} // namespace

CQuorelPipeThroughput::CQuorelPipeThroughput(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>()),
      m_settings(NewProjectSettings()),
      m_systemTypes(BuildSystemTypes()),
      m_pipeTypes(BuildPipeTypes())
{
    // The base is built before any member, so it gets an empty table pointer above. The table is
    // created here and shared: m_pMessage keeps the concrete type for the page, m_pMessageTable
    // serves the base.
    m_pMessage = QSharedPointer<CMessage>::create();
    m_pMessageTable = m_pMessage;
    m_sectionTitle = Tr("Пропускная способность труб");
    m_stampText = Tr("Пропускная способность труб");
    // The pages say every change the user makes (DataChanged): the title's
    // mark needs no writing of the element.
    FollowChanges();
}

CQuorelPipeThroughput::~CQuorelPipeThroughput()
{
    ReleaseReportManager();
}

CTab_01* CQuorelPipeThroughput::GetPage() const
{
    return m_pPage.data();
}

void CQuorelPipeThroughput::CreatePages()
{
    m_pPage = new CTab_01(this, m_pMessage, nullptr);
    AddPage(m_pPage, Tr("Пропускная способность труб. Этап 1"));
}

void CQuorelPipeThroughput::ResetModuleData()
{
    // The settings are reset even when no page exists; a page created later reads them in its
    // constructor.
    m_settings = NewProjectSettings();
    if (m_pPage)
        m_pPage->refreshAfterReset();
}

void CQuorelPipeThroughput::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    QDomElement data = document.createElement(ProjectDataElementName());
    element.appendChild(data);
    WriteProjectData(document, data, m_settings);
}

void CQuorelPipeThroughput::ReadModuleData(const QDomElement& element)
{
    // Without "ProjectData" the new-project values stay.
    const QDomElement data = element.firstChildElement(ProjectDataElementName());
    if (data.isNull())
        return;
    if (!ReadProjectData(data, m_settings))
        MarkElementMalformed();
}

void CQuorelPipeThroughput::RefreshPages()
{
    if (m_pPage)
        m_pPage->refreshAfterLoad();
}


void CQuorelPipeThroughput::Notify(int)
{
}

void CQuorelPipeThroughput::WriteReportSection(int section)
{
    // Sections count from 1, matching the first section runReport passes to GenerateReport.
    if (section == 1 && m_pPage)
        m_pPage->WriteReport(GetReportManager());
}

const QString& CQuorelPipeThroughput::GetSectionTitle(int section)
{
    // The result is a reference, so the empty text must be a member too; a temporary would dangle.
    return section == 1 ? m_sectionTitle : m_noText;
}

const QString& CQuorelPipeThroughput::GetSectionNote(int)
{
    return m_noText;
}

const QString& CQuorelPipeThroughput::GetStampText()
{
    return m_stampText;
}

} // namespace QuorelPipeThroughput
