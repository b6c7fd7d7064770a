#include "CQuorelWaterExpenceSP.h"

#include "CTab_01.h"
#include "MessageParent.h"
#include "ProjectElementWriter.h"
#include "SP_Xml.h"

#include <QApplication>
#include <QMessageBox>

namespace QuorelWaterExpenceSP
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
    identity.moduleType = QuorelInterfaces::ModuleWaterSP;
    identity.elementName = ModuleElementName();
    identity.group = Tr("Водоснабжение и канализация");
    identity.description =
        Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта расходов воды по СП");
    identity.name = Tr("Потребность в воде по СП 2012");
    identity.version = Tr("1.0.1");
    return identity;
}

} // namespace

CQuorelWaterExpenceSP::CQuorelWaterExpenceSP(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>()),
      m_pMessage(QSharedPointer<CMessage>::create()),
      m_pFlowTable(QSharedPointer<ExpensesTableManager>::create())
{
    m_pMessageTable = m_pMessage;
    // The page says every change of the sections (DataChanged).
    FollowChanges();
}

CQuorelWaterExpenceSP::~CQuorelWaterExpenceSP()
{
    ReleaseReportManager();
}

CTab_01* CQuorelWaterExpenceSP::GetPage() const
{
    return m_pPage.data();
}

void CQuorelWaterExpenceSP::CreatePages()
{
    m_pPage = new CTab_01(this, m_pMessage, nullptr);
    AddPage(m_pPage, Tr("Расчёт расходов воды по СП. Этап 1"));
}

void CQuorelWaterExpenceSP::ResetModuleData()
{
    m_sections.clear();
    if (m_pPage)
        m_pPage->clearTables();
}


void CQuorelWaterExpenceSP::Notify(int code)
{
    Q_UNUSED(code);
}

void CQuorelWaterExpenceSP::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    for (const Section& section : m_sections)
    {
        QDomElement sectionElement = document.createElement(QStringLiteral("Section"));
        writeSection(document, sectionElement, section);
        element.appendChild(sectionElement);
    }
}

void CQuorelWaterExpenceSP::WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output)
{
    // Written as text a piece at a time, without a document of the element.
    QuorelAuxiliary::CProjectElementWriter writer(&output);
    writeModuleElement(writer, m_sections);
}

void CQuorelWaterExpenceSP::ReadModuleData(const QDomElement& element)
{
    // A refused value keeps the new record's value; the document is
    // reported with the value named. Records kept under another name are
    // said once the page shows them (LoadData).
    bool wellFormed = true;
    readSections(element, m_sections, &wellFormed, &m_renamedOnRead);
    if (!wellFormed)
        MarkElementMalformed();
}

bool CQuorelWaterExpenceSP::LoadData(QDomDocument* project)
{
    m_renamedOnRead.clear();
    const bool read = CCalculationModule::LoadData(project);
    std::vector<RenamedRecord> renamed;
    renamed.swap(m_renamedOnRead);
    // Every record of the file is kept; the ones whose name or number an
    // earlier one bears are kept under a new one, said in one box. The
    // element still counts as read cleanly: nothing was refused.
    if (!renamed.empty())
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(CMessage::RecordsRenamed, renamedRecordsText(renamed)),
                             QMessageBox::Ok);
    return read;
}

void CQuorelWaterExpenceSP::RefreshPages()
{
    if (m_pPage)
        m_pPage->reloadPage();
}

void CQuorelWaterExpenceSP::WriteReportSection(int section)
{
    if (section == 1 && m_pPage)
        m_pPage->fillReportSheet(m_pReportManager);
}

const QString& CQuorelWaterExpenceSP::GetSectionTitle(int section)
{
    m_sectionTitle = section == 1 ? Tr("Определение расчётных расходов воды") : QString();
    return m_sectionTitle;
}

const QString& CQuorelWaterExpenceSP::GetSectionNote(int section)
{
    Q_UNUSED(section);
    m_sectionNote = Tr("Расчет ведется в соответствии с СП 30.13330.2012");
    return m_sectionNote;
}

const QString& CQuorelWaterExpenceSP::GetStampText()
{
    m_stampText = Tr("Определение расчётных расходов воды");
    return m_stampText;
}

} // namespace QuorelWaterExpenceSP
