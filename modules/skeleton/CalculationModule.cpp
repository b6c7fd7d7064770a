#include "CalculationModule.h"

#include "ProjectChanges.h"
#include "ProjectElementWriter.h"
#include "ProjectFileText.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>

namespace QuorelModuleSkeleton
{

namespace
{
QString Translate(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

} // namespace

QString SkeletonMessageText(SkeletonMessage message, const QString& argument)
{
    const QString text = Translate(SkeletonMessageSource(message));
    return text.contains(QLatin1String("%1")) ? text.arg(argument) : text;
}

CCalculationModule::CCalculationModule(QWidget* parent, const CModuleIdentity& identity,
                                       const QSharedPointer<QuorelInterfaces::CMessageTable>& messages)
    : m_pMessageTable(messages),
      m_pParent(parent),
      m_group(identity.group),
      m_subgroup(identity.subgroup),
      m_description(identity.description),
      m_name(identity.name),
      m_version(identity.version),
      m_moduleType(identity.moduleType),
      m_elementName(identity.elementName),
      m_needsDatabases(identity.needsDatabases)
{
    m_tracker.SetRecordWriter([this](QuorelAuxiliary::CProjectElementOutput& output) { WriteModuleElement(output); });
}

CCalculationModule::~CCalculationModule()
{
    ReleaseReportManager();
    for (QuorelInterfaces::Layout* layout : m_layouts)
        delete layout;
    m_layouts.clear();
    // Pages still alive (not destroyed with the tab widget) go last page first.
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
        delete it->data();
    m_pages.clear();
}

void CCalculationModule::AddRef()
{
    ++m_nRefCount;
}

void CCalculationModule::Release()
{
    if (--m_nRefCount == 0)
        delete this;
}

QString CCalculationModule::ReportManagerPath()
{
    return QuorelAuxiliary::ApplicationDir() + Translate("/Modules/QuorelReportManager.so");
}

QString CCalculationModule::MessageTitle() const
{
    const QString title = m_pMessageTable ? m_pMessageTable->GetTitle() : QString();
    return title.isEmpty() ? m_name : title;
}

void CCalculationModule::ShowSkeletonMessage(SkeletonMessage message, const QString& argument) const
{
    const QString text = SkeletonMessageText(message, argument);
    if (message == SkeletonMessage::SecondLayout)
        QMessageBox::information(m_pParent, MessageTitle(), text, QMessageBox::Ok);
    else
        QMessageBox::critical(m_pParent, MessageTitle(), text, QMessageBox::Ok);
}

void CCalculationModule::AddPage(QWidget* page, const QString& caption)
{
    m_pages.emplace_back(page);
    m_pageCaptions.push_back(caption);
}

bool CCalculationModule::PagesExist() const
{
    if (m_pages.empty())
        return false;
    for (const QPointer<QWidget>& page : m_pages)
        if (page.isNull())
            return false;
    return true;
}

bool CCalculationModule::AnyPageExists() const
{
    for (const QPointer<QWidget>& page : m_pages)
        if (!page.isNull())
            return true;
    return false;
}

bool CCalculationModule::CreateLayout(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* databases)
{
    if (m_laidOut)
    {
        ShowSkeletonMessage(SkeletonMessage::SecondLayout);
        return false;
    }
    m_pDatabases = m_needsDatabases ? databases : nullptr;
    if (m_needsDatabases && !m_pDatabases)
    {
        ShowSkeletonMessage(SkeletonMessage::NoDatabases);
        return false;
    }
    m_pProjectData = project;
    if (!m_pProjectData)
    {
        ShowSkeletonMessage(SkeletonMessage::NoProjectData);
        return false;
    }
    m_laidOut = true;
    if (m_pagesOnDemand)
    {
        // A missing report library is said now, as when the pages are built
        // here; the library is loaded with the pages.
        ReportLibraryPresent(true);
        return true;
    }

    m_pageCaptions.clear();
    CreatePages();
    LoadReportManager();
    FinishPages();
    return true;
}

void CCalculationModule::BuildPages()
{
    if (!m_laidOut || m_pagesBuilt)
        return;
    m_pageCaptions.clear();
    CreatePages();
    LoadReportManager(false);
    FinishPages();
}

void CCalculationModule::FinishPages()
{
    for (std::size_t i = 0; i < m_pages.size(); ++i)
    {
        auto* layout = new QuorelInterfaces::Layout;
        layout->number = static_cast<int>(i) + 1;
        layout->page = m_pages[i].data();
        layout->caption = m_pageCaptions[i];
        layout->tabIndex = -1;
        m_layouts.push_back(layout);
    }
    m_pagesBuilt = true;

    BuildLookupData();
    MarkUnmodified();
}

std::vector<QuorelInterfaces::Layout*>* CCalculationModule::GetLayouts()
{
    BuildPages();
    return &m_layouts;
}

bool CCalculationModule::ReportLibraryPresent(bool sayMissing)
{
    if (QFile::exists(ReportManagerPath()))
        return true;
    if (sayMissing)
        ShowSkeletonMessage(SkeletonMessage::NoReportLibrary);
    return false;
}

void CCalculationModule::LoadReportManager(bool sayMissing)
{
    const QString path = ReportManagerPath();
    ReleaseReportManager();
    m_pReportLibrary = QSharedPointer<QLibrary>::create(path);

    if (!ReportLibraryPresent(sayMissing))
        return;
    // Every module holds its own load of the library, so it stays loaded
    // while any module still holds the process-wide report manager; resolve
    // alone would take no reference when another module loaded it first.
    m_pReportLibrary->load();
    auto create = reinterpret_cast<CreateReportManagerFunc>(m_pReportLibrary->resolve("CreateReportManager"));
    if (!create)
    {
        ShowSkeletonMessage(SkeletonMessage::NotReportManager, path);
        return;
    }
    QuorelInterfaces::IReportManager* manager = create();
    if (!manager)
    {
        ShowSkeletonMessage(SkeletonMessage::NoReportInstance);
        return;
    }
    m_pReportManager = manager;
    m_pReportManager->AddRef();
}

void CCalculationModule::ReleaseReportManager()
{
    if (m_pReportManager)
    {
        m_pReportManager->Release();
        m_pReportManager = nullptr;
    }
    if (m_pReportLibrary && m_pReportLibrary->isLoaded())
        m_pReportLibrary->unload();
}

QString CCalculationModule::ModuleElementText()
{
    QDomDocument document;
    QDomElement element = document.createElement(m_elementName);
    document.appendChild(element);
    WriteModuleData(document, element);
    return QuorelAuxiliary::ProjectElementText(document);
}

void CCalculationModule::WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output)
{
    output.Append(ModuleElementText());
}

bool CCalculationModule::SaveData(const QString& path)
{
    BuildPages();
    if (!PagesExist())
        return false;

    CollectPageData();
    QuorelAuxiliary::CProjectElementOutput output(path);
    WriteModuleElement(output);
    QString error;
    if (!output.Finish(&error))
    {
        QMessageBox::warning(m_pParent, MessageTitle(),
                             Translate("Не удалось открыть файл для записи %1:\n%2.").arg(path, error),
                             QMessageBox::Ok);
        return false;
    }
    m_tracker.MarkShown(output);
    m_changed = false;
    return true;
}

void CCalculationModule::ResetData()
{
    // Pages not built yet: the new-project values are still in force.
    if (m_laidOut && !m_pagesBuilt)
        return;
    ResetModuleData();
    MarkUnmodified();
}

void CCalculationModule::MarkUnmodified()
{
    m_tracker.MarkShown();
    m_changed = false;
}

bool CCalculationModule::IsModified()
{
    if (!PagesExist())
        return false;
    CollectPageData();
    const bool modified = !m_tracker.IsShown() || m_tracker.Changed();
    // Changes that were all taken back leave no mark.
    if (!modified)
        m_changed = false;
    return modified;
}

bool CCalculationModule::HasChanges()
{
    if (!m_followsChanges)
        return IsModified();
    if (!m_changed || !PagesExist())
        return false;
    // Changed means the record differs from the record as last read or
    // written: a choice put back, a value typed over by the one it
    // replaced, a calculation that gives the results the record holds leave
    // no mark. The record is compared as the module holds it; an edit still
    // open in a page is not ended for it.
    if (!m_tracker.IsShown() || m_tracker.Changed())
        return true;
    m_changed = false;
    return false;
}

void CCalculationModule::DataChanged()
{
    m_changed = true;
    QuorelAuxiliary::CProjectChanges::Instance()->Announce();
}

bool CCalculationModule::LoadData(QDomDocument* project)
{
    if (!project)
        return false;
    const QDomElement element =
        project->firstChildElement(QStringLiteral("root")).firstChildElement(m_elementName);
    // Pages not built yet and nothing to read: the new-project values stay,
    // as a load would set them.
    if (m_laidOut && !m_pagesBuilt && element.isNull())
        return true;
    BuildPages();
    if (!PagesExist())
        return false;

    ResetModuleData();
    m_elementMalformed = false;
    // A project without the module's element keeps the new-project values.
    if (!element.isNull())
        ReadModuleData(element);
    RefreshPages();
    MarkUnmodified();
    return !m_elementMalformed;
}

} // namespace QuorelModuleSkeleton
