/*
 * Connects one input page to the module skeleton, which drives it through overridden hooks for
 * creating, resetting, saving, loading and reporting. The page holds the input and results; this
 * class keeps just a guarded pointer to it, the message table and the report texts. Loading hands
 * the parsed values to the page, and the refresh hook then recalculates and fills the widgets from
 * them.
 */
#include "CQuorelWaterExpenceDin.h"

#include "CTab_01.h"
#include "DIN_Xml.h"
#include "MessageParent.h"
#include "ShortValue.h"
#include "XmlValue.h"

#include <QApplication>
#include <QMessageBox>

namespace QuorelWaterExpenceDin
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
    identity.moduleType = QuorelInterfaces::ModuleWaterDin;
    identity.elementName = DinElementName();
    identity.group = Tr("Водоснабжение и канализация");
    identity.description =
        Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта расходов воды по ДИН");
    identity.name = Tr("Потребность в воде по ДИН");
    identity.version = Tr("3.0.0");
    return identity;
}

} // namespace

CQuorelWaterExpenceDin::CQuorelWaterExpenceDin(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>())
{
    // The base was constructed with an empty table pointer, so the table is made here and shared
    // with it; the page and the load warnings use the same object.
    m_pMessage = QSharedPointer<CMessage>::create();
    m_pMessageTable = m_pMessage;
    // Translated once, at construction: a translator installed later does not change these texts.
    m_sectionTitle = Tr("Определение расчётных расходов воды");
    m_sectionNote = Tr("Расчет ведется в соответствии с DIN 1988 ч.3");
    m_stampText = Tr("Определение расчётных расходов воды по DIN 1988 ч.3");
    // The page says every change the user makes.
    FollowChanges();
}

CQuorelWaterExpenceDin::~CQuorelWaterExpenceDin()
{
    // The members outlive this body, so the strings the report getters return by reference still
    // exist during the call.
    ReleaseReportManager();
}

CTab_01* CQuorelWaterExpenceDin::GetPage() const
{
    return m_pPage.data();
}

void CQuorelWaterExpenceDin::CreatePages()
{
    m_pPage = new CTab_01(this, m_pMessage, nullptr);
    AddPage(m_pPage, Tr("Расчёт расходов воды по ДИН. Этап 1"));
}

void CQuorelWaterExpenceDin::ResetModuleData()
{
    if (m_pPage)
        m_pPage->resetPage();
}

void CQuorelWaterExpenceDin::CollectPageData()
{
    // Ends a cell or consumers edit still open; the write methods take the page's values as they
    // stand and do not do this themselves.
    if (m_pPage)
        m_pPage->CollectValues();
}

void CQuorelWaterExpenceDin::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    // Without a page, default values are written, so the element is still produced.
    WriteDinElement(document, element, m_pPage ? m_pPage->GetValues() : CDinValues());
}

void CQuorelWaterExpenceDin::WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output)
{
    QuorelAuxiliary::CProjectElementWriter writer(&output);
    WriteDinElement(writer, m_pPage ? m_pPage->GetValues() : CDinValues());
}

void CQuorelWaterExpenceDin::ReadModuleData(const QDomElement& element)
{
    if (!m_pPage)
        return;
    CDinValues values;
    std::vector<QuorelModuleSkeleton::CKeptName> kept;
    if (!ReadDinElement(element, values, &kept))
        MarkElementMalformed();
    // Values go in even when the element was marked malformed. They replace the page's stored
    // device rows too, but the widgets stay unchanged until RefreshPages.
    m_pPage->SetValues(values);
    // A purpose the list lacks (an empty one too) stays the project's, as
    // stored: said once, naming where the file holds it.
    for (const QuorelModuleSkeleton::CKeptName& name : kept)
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(CMessage::StoredPurposeUnknown)
                                 .arg(QuorelDatabase::ShortValue(name.text), name.element, name.attribute),
                             QMessageBox::Ok);
}

void CQuorelWaterExpenceDin::RefreshPages()
{
    if (m_pPage)
        m_pPage->activatePage();
}

void CQuorelWaterExpenceDin::Notify(int)
{
}

void CQuorelWaterExpenceDin::WriteReportSection(int section)
{
    if (section == 1 && m_pPage)
        m_pPage->fillReportSheet(GetReportManager());
}

const QString& CQuorelWaterExpenceDin::GetSectionTitle(int section)
{
    // Both branches must be members because a reference is returned; section 2, for example, gets
    // m_noText.
    return section == 1 ? m_sectionTitle : m_noText;
}

const QString& CQuorelWaterExpenceDin::GetSectionNote(int)
{
    return m_sectionNote;
}

const QString& CQuorelWaterExpenceDin::GetStampText()
{
    return m_stampText;
}

} // namespace QuorelWaterExpenceDin
