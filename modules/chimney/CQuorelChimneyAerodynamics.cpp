#include "CQuorelChimneyAerodynamics.h"

#include "CTab_01.h"
#include "MessageParent.h"
#include "ProjectElementWriter.h"
#include "ShortValue.h"
#include "XmlValue.h"

#include <QApplication>
#include <QMessageBox>

namespace QuorelChimneyAerodynamics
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
    identity.moduleType = QuorelInterfaces::ModuleChimney;
    identity.elementName = ChimneyElementName();
    identity.description = Tr("Модуль содержит необходимые виды, процедуры и типы данных для аэродинамического "
                              "расчета дымовой трубы");
    identity.name = Tr("Аэродинамический расчет дымовой трубы");
    identity.version = Tr("2.0.0");
    // The fuels and wall materials are compiled in: no reference database.
    identity.needsDatabases = false;
    return identity;
}
} // namespace

CQuorelChimneyAerodynamics::CQuorelChimneyAerodynamics(QWidget* parent)
    : CCalculationModule(parent, Identity(), QSharedPointer<QuorelInterfaces::CMessageTable>())
{
    m_pMessage = QSharedPointer<CMessage>::create();
    m_pMessageTable = m_pMessage;
    m_sectionTitle = Tr("Аэродинамический расчет дымовой трубы");
    m_stampText = Tr("Аэродинамический расчет дымовой трубы");
    // The pages say every change the user makes (DataChanged): the title's
    // mark needs no writing of the element.
    FollowChanges();
}

CQuorelChimneyAerodynamics::~CQuorelChimneyAerodynamics()
{
    ReleaseReportManager();
}

CTab_01* CQuorelChimneyAerodynamics::GetPage() const
{
    return m_pPage.data();
}

void CQuorelChimneyAerodynamics::CreatePages()
{
    m_pPage = new CTab_01(this, m_pMessage, nullptr);
    AddPage(m_pPage, Tr("Аэродинамический расчет дымовой трубы. Этап 1"));
}

void CQuorelChimneyAerodynamics::ResetModuleData()
{
    if (!m_pPage)
        return;
    m_pPage->resetData();
}

void CQuorelChimneyAerodynamics::WriteModuleData(QDomDocument& document, QDomElement& element)
{
    if (m_pPage)
        WriteChimneyElement(document, element, m_pPage->GetData());
}

QString CQuorelChimneyAerodynamics::ModuleElementText()
{
    if (!m_pPage)
        return CCalculationModule::ModuleElementText();
    return ChimneyElementText(m_pPage->GetData());
}

void CQuorelChimneyAerodynamics::WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output)
{
    if (!m_pPage)
        CCalculationModule::WriteModuleElement(output);
    else
        WriteChimneyElementTo(output, m_pPage->GetData());
}

void CQuorelChimneyAerodynamics::ReadModuleData(const QDomElement& element)
{
    if (!m_pPage)
        return;
    // Values missing from the element keep the new-project values.
    ChimneyData data;
    if (!ReadChimneyElement(element, data))
        MarkElementMalformed();
    m_pPage->SetData(data);
    // A fuel the list lacks (an empty one too) stays the project's, as
    // stored: said once, naming where the file holds it.
    const QDomElement fuel = element.firstChildElement(QStringLiteral("FuelType"));
    if (!fuel.isNull() && !FindFuel(data.FuelType))
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(CMessage::StoredFuelUnknown)
                                 .arg(QuorelDatabase::ShortValue(data.FuelType), QuorelAuxiliary::ElementPath(fuel),
                                      QStringLiteral("value")),
                             QMessageBox::Ok);
    // So is a section's wall material the list lacks, an empty one too: kept
    // with the wall values stored beside it, said once for every such
    // section.
    // A long list names the first sections and counts the rest.
    constexpr int NamedSections = 10;
    QStringList sections;
    int unknown = 0;
    for (const ChimneySection& s : data.Sections)
        if (!FindChimneyMaterial(s.Material.type) && ++unknown <= NamedSections)
            sections << Tr("участок \"%1\": \"%2\"")
                            .arg(QuorelDatabase::ShortValue(s.Name), QuorelDatabase::ShortValue(s.Material.type));
    if (unknown > NamedSections)
        sections << Tr("… (всего таких участков: %1)").arg(unknown);
    if (!sections.isEmpty())
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(),
                             m_pMessage->GetText(CMessage::StoredMaterialUnknown)
                                 .arg(QuorelAuxiliary::ElementPath(element)
                                          + QStringLiteral("/ChimneySection/ChimneyMaterial"),
                                      QStringLiteral("type"), sections.join(QLatin1Char('\n'))),
                             QMessageBox::Ok);
}

void CQuorelChimneyAerodynamics::RefreshPages()
{
    if (!m_pPage)
        return;
    m_pPage->updateControls();
}


void CQuorelChimneyAerodynamics::Notify(int)
{
}

void CQuorelChimneyAerodynamics::WriteReportSection(int section)
{
    if (section == 1 && m_pPage)
        m_pPage->writeReportSheet(GetReportManager());
}

const QString& CQuorelChimneyAerodynamics::GetSectionTitle(int section)
{
    return section == 1 ? m_sectionTitle : m_noText;
}

const QString& CQuorelChimneyAerodynamics::GetSectionNote(int)
{
    return m_noText;
}

const QString& CQuorelChimneyAerodynamics::GetStampText()
{
    return m_stampText;
}

} // namespace QuorelChimneyAerodynamics
