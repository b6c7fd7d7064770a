/*
 * Keeps the sections of a water-consumption calculation, moves them to and from the project XML
 * and hands them to one page and one report. The sections sit in m_sections, a set shared by
 * reference: the page edits it through GetSections, and the writing methods here read it. Writing
 * has two routes, a DOM element and a streamed one, both passing section by section through
 * WriteSection. Reading adds to the set and collects what calls for a warning. Report output goes
 * through WriteReportSection back to the page.
 */
#include "CQuorelWaterExpenceSnip.h"

#include "CTab_01.h"
#include "CommonDatabaseSet.h"
#include "ES_StoredChoices.h"
#include "MessageParent.h"
#include "ProjectElementWriter.h"

#include <QApplication>
#include <QDomDocument>
#include <QMessageBox>

namespace QuorelWaterExpenceSnip
{

namespace
{
// The texts are looked up under the context "QApplication", so translations have to be filed under
// that name to be found.
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

// One source for the name given in the identity and the name of the streamed element, which keeps
// the two alike.
QString ModuleElementName()
{
    return QStringLiteral("QuorelWaterExpenceSnip");
}

QuorelModuleSkeleton::CModuleIdentity Identity()
{
    QuorelModuleSkeleton::CModuleIdentity identity;
    identity.moduleType = QuorelInterfaces::ModuleWaterSnip;
    identity.elementName = ModuleElementName();
    identity.group = Tr("Водоснабжение и канализация");
    identity.description =
        Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта расходов воды по СНиП");
    identity.name = Tr("Потребность в воде по СНиП");
    identity.version = Tr("3.1.0");
    return identity;
}

void WriteSections(QDomDocument& document, QDomElement& element, const std::set<SnipSection>& sections)
{
    for (const SnipSection& section : sections)
    {
        QDomElement sectionElement = document.createElement(QStringLiteral("Section"));
        WriteSection(document, sectionElement, section);
        element.appendChild(sectionElement);
    }
}
} // namespace

// The base class is constructed before m_pMessage exists, so it gets an empty message table first
// and the real one in the body.
CQuorelWaterExpenceSnip::CQuorelWaterExpenceSnip(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>()),
      WateringTable(MakeWateringTable()),
      CateringTable(MakeCateringTable()),
      m_pMessage(QSharedPointer<CMessage>::create())
{
    m_pMessageTable = m_pMessage;
    // The page says every change of the sections.
    FollowChanges();
}

CQuorelWaterExpenceSnip::~CQuorelWaterExpenceSnip()
{
    ReleaseReportManager();
}

CTab_01* CQuorelWaterExpenceSnip::GetPage() const
{
    return m_pPage.data();
}

void CQuorelWaterExpenceSnip::CreatePages()
{
    m_pPage = new CTab_01(this, m_pMessage.data(), nullptr);
    AddPage(m_pPage, Tr("Расчёт расходов воды по СНиП. Этап 1"));
}

void CQuorelWaterExpenceSnip::ResetModuleData()
{
    // The data goes before the page is emptied. The page may not exist yet, or may be gone
    // already, in which case the QPointer is null.
    m_sections.clear();
    if (m_pPage)
        m_pPage->ResetPage();
}


void CQuorelWaterExpenceSnip::Notify(int code)
{
    Q_UNUSED(code);
}

void CQuorelWaterExpenceSnip::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    WriteSections(document, element, m_sections);
}

void CQuorelWaterExpenceSnip::WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output)
{
    // Written a section at a time, without a document of the whole element.
    QuorelAuxiliary::CProjectElementWriter writer(&output);
    writer.StartElement(ModuleElementName());
    for (const SnipSection& section : m_sections)
        WriteSection(writer, section);
    writer.EndElement();
}

// Adds to m_sections without clearing it, so a section already held wins over a stored one of the
// same name.
void CQuorelWaterExpenceSnip::ReadModuleData(const QDomElement& element)
{
    for (QDomElement e = element.firstChildElement(QStringLiteral("Section")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Section")))
    {
        SnipSection section;
        // Starts as true for each section, so one bad section marks the element without affecting
        // how the next is judged.
        bool wellFormed = true;
        ReadSection(e, section, &wellFormed);
        // Out-of-range numbers read as 0; the document is reported.
        if (!wellFormed)
            MarkElementMalformed();
        // A second section of the same name is dropped; the first one stays.
        m_sections.insert(section);
    }
    // A category, sub-category or kind of enterprise the lists lack (an
    // empty one too) stays the group's as stored: said once, naming where
    // the file holds each.
    const QStringList unknown = UnknownStoredChoices(
        element, m_pDatabases ? m_pDatabases->GetConsumerDatabase().data() : nullptr);
    if (!unknown.isEmpty())
    {
        // Keeps the message box to a readable height: 13 unknown entries give 10 lines and a last
        // one saying 3 more.
        constexpr int MostLines = 10;
        QStringList lines = unknown.mid(0, MostLines);
        if (unknown.size() > MostLines)
            lines << Tr("… и ещё %1").arg(unknown.size() - MostLines);
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(CMessage::StoredChoiceUnknown).arg(lines.join(QLatin1Char('\n'))),
                             QMessageBox::Ok);
    }
}

void CQuorelWaterExpenceSnip::RefreshPages()
{
    if (m_pPage)
        m_pPage->RefreshSections();
}

void CQuorelWaterExpenceSnip::WriteReportSection(int section)
{
    // The report has one section, numbered 1; other numbers write nothing, and so does a missing
    // page.
    if (section == 1 && m_pPage)
        m_pPage->WriteReport(m_pReportManager);
}

// The result is a reference to a member, because a temporary would be gone on return. The next
// call overwrites it, so a caller that needs the text longer has to copy it.
const QString& CQuorelWaterExpenceSnip::GetSectionTitle(int section)
{
    m_sectionTitle = section == 1 ? Tr("Определение расчётных расходов воды") : QString();
    return m_sectionTitle;
}

const QString& CQuorelWaterExpenceSnip::GetSectionNote(int section)
{
    Q_UNUSED(section);
    m_sectionNote.clear();
    return m_sectionNote;
}

const QString& CQuorelWaterExpenceSnip::GetStampText()
{
    m_stampText = Tr("Определение расчётных расходов воды");
    return m_stampText;
}

} // namespace QuorelWaterExpenceSnip
