/*
 * Ties the heating-devices page to the program's project, database and report machinery. The
 * working data live in the page, so writing goes through GetData and takes what the page holds at
 * that moment. Reading runs the other way: the element is parsed into a local record, with the
 * device types of the database as the list to check against, and then handed to the page. SetData
 * leaves most widgets as they were; RefreshPages fills them through UpdateView.
 */
#include "CQuorelHeatingDevices.h"

#include "CTab_01.h"
#include "CommonDatabaseSet.h"
#include "HeatingDevicesDatabase.h"
#include "HD_Xml.h"
#include "ProjectFileText.h"

#include <QApplication>
#include <QMessageBox>

namespace QuorelHeatingDevices
{

namespace
{
// Texts are looked up under the context "QApplication", so a translation filed under another
// context is not found.
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

// A free function, since its result goes to the base constructor before any member of the module
// exists.
QuorelModuleSkeleton::CModuleIdentity Identity()
{
    QuorelModuleSkeleton::CModuleIdentity identity;
    identity.moduleType = QuorelInterfaces::ModuleHeatingDevices;
    identity.elementName = XmlNames::Module();
    identity.group = Tr("Отопление");
    identity.description =
        Tr("Модуль содержит необходимые виды, процедуры и типы данных для расчёта и подбора отопительных приборов");
    identity.name = Tr("Отопительные приборы");
    identity.version = Tr("1.0.0");
    return identity;
}

} // namespace

CQuorelHeatingDevices::CQuorelHeatingDevices(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>())
{
    m_pMessage = QSharedPointer<CMessage>::create();
    // The base was constructed with an empty table; from here both pointers share one message
    // object.
    m_pMessageTable = m_pMessage;
    // The pages say every change the user makes (DataChanged): the title's
    // mark needs no writing of the element.
    FollowChanges();
}

CQuorelHeatingDevices::~CQuorelHeatingDevices()
{
    ReleaseReportManager();
}

CTab_01* CQuorelHeatingDevices::GetPage() const
{
    return m_pPage.data();
}

CHeatingDevicesData& CQuorelHeatingDevices::GetData()
{
    // The QPointer turns null once the page is destroyed. Changes made through the reference to
    // m_noPage reach no page.
    return m_pPage ? m_pPage->GetData() : m_noPage;
}

void CQuorelHeatingDevices::CreatePages()
{
    m_pPage = new CTab_01(this, m_pMessage, nullptr);
    AddPage(m_pPage, Tr("Расчёт и подбор отопительных приборов. Этап 1"));
}

void CQuorelHeatingDevices::ResetModuleData()
{
    if (m_pPage)
        m_pPage->ResetData();
}

QString CQuorelHeatingDevices::ModuleElementText()
{
    // Each record is one element with attributes, written by the module.
    return HeatingDevicesElementText(GetData());
}

void CQuorelHeatingDevices::WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output)
{
    // A piece at a time: many branches are never held as one text.
    WriteHeatingDevicesElementTo(output, GetData());
}

void CQuorelHeatingDevices::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    WriteHeatingDevicesElement(document, element, GetData());
}

void CQuorelHeatingDevices::ReadModuleData(const QDomElement& element)
{
    if (!m_pPage)
        return;
    CHeatingDevicesData data;
    // The system type's texts are the program's; the device types those of
    // the device base (a type it lacks is kept as stored and said once).
    CChoiceReading reading;
    if (CCommonDatabaseSet* databases = GetDatabases())
        if (const auto devices = databases->GetHeatingDevicesDatabase())
        {
            QStringList types;
            for (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup& group : devices->GetGroups())
                types << group.groupName;
            reading.lists.insert(QStringLiteral("deviceType"), types);
        }
    // A failed read marks the element but does not stop the load: whatever data holds by then
    // still goes to the page.
    if (!ReadHeatingDevicesElement(element, data, &reading))
        MarkElementMalformed();
    m_pPage->SetData(data, reading.kept);
}

void CQuorelHeatingDevices::RefreshPages()
{
    if (m_pPage)
        m_pPage->UpdateView();
}


void CQuorelHeatingDevices::Notify(int code)
{
    Q_UNUSED(code);
}

void CQuorelHeatingDevices::WriteReportSection(int section)
{
    if (section == 1 && m_pPage)
        m_pPage->WriteReport(m_pReportManager);
}

const QString& CQuorelHeatingDevices::GetSectionTitle(int section)
{
    // The caller gets a reference to a member, so the next call overwrites it: a title taken for
    // section 1 turns empty after a call with 2.
    m_sectionTitle = section == 1 ? Tr("РАСЧЕТ ОТОПИТЕЛЬНЫХ ПРИБОРОВ") : QString();
    return m_sectionTitle;
}

const QString& CQuorelHeatingDevices::GetSectionNote(int section)
{
    Q_UNUSED(section);
    m_sectionNote = Tr("Расчет отопительных приборов");
    return m_sectionNote;
}

const QString& CQuorelHeatingDevices::GetStampText()
{
    m_stampText = Tr("РАСЧЕТ ОТОПИТЕЛЬНЫХ ПРИБОРОВ");
    return m_stampText;
}

} // namespace QuorelHeatingDevices
