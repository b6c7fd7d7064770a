#include "QuorelProjectManager.h"

#include "CommonDatabaseSet.h"
#include "ProjectDataXml.h"
#include "ProjectChanges.h"
#include "ProjectMessage.h"
#include "ProjectSettingsDlg.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <new>

namespace QuorelProject
{

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}
} // namespace

CQuorelProjectManager::CQuorelProjectManager(QWidget* parent)
    : m_pParent(parent), m_pMessage(new CMessage), m_pProjectData(new QuorelInterfaces::ProjectData)
{
    m_description = Tr("Модуль содержит настройки проекта.");
    m_name = Tr("Сведения о проекте");
    m_version = Tr("3.0.0");
    m_tracker.SetRecordText([this] { return ElementText(); });
}

CQuorelProjectManager::~CQuorelProjectManager()
{
    delete m_pPage.data();
    delete m_pProjectData;
}

void CQuorelProjectManager::AddRef()
{
    ++m_nRefCount;
}

void CQuorelProjectManager::Release()
{
    if (--m_nRefCount == 0)
        delete this;
}

bool CQuorelProjectManager::CreateLayout(QuorelInterfaces::ProjectData*, CCommonDatabaseSet* databases)
{
    if (m_pPage)
    {
        QMessageBox::information(m_pParent, m_pMessage->GetTitle(), m_pMessage->GetText(3), QMessageBox::Ok);
        return false;
    }
    m_pDatabases = databases;
    if (!databases)
    {
        QMessageBox::critical(m_pParent, m_pMessage->GetTitle(), m_pMessage->GetText(5), QMessageBox::Ok);
        return false;
    }
    m_pPage = new CProjectSettingsDlg(m_pProjectData, databases, nullptr);
    QObject::connect(m_pPage.data(), &CProjectSettingsDlg::RecordEdited, m_pPage.data(), [this] { RecordEdited(); });

    m_layout.number = 1;
    m_layout.page = m_pPage.data();
    m_layout.caption = Tr("Сведения о проекте");
    m_layout.tabIndex = -1;
    m_layouts.push_back(&m_layout);
    // The page has chosen the settlement of the active climate edition (or
    // shows the stored one until it fills its lists: the record is the
    // same).
    MarkUnmodified();
    return true;
}

QString CQuorelProjectManager::ElementText() const
{
    return ProjectDataText(*m_pProjectData);
}

void CQuorelProjectManager::MarkUnmodified()
{
    m_tracker.MarkShown();
    m_changed = false;
}

void CQuorelProjectManager::RecordEdited()
{
    // Changed: the record differs from the one last reset, loaded or saved
    // (a choice put back leaves no mark). The record is a few lines: its
    // text is written at each change to find out.
    m_changed = m_tracker.Changed();
    QuorelAuxiliary::CProjectChanges::Instance()->Announce();
}

void CQuorelProjectManager::ResetData()
{
    if (m_pPage)
        m_pPage->ResetProject();
    MarkUnmodified();
}

bool CQuorelProjectManager::LoadData(QDomDocument* project)
{
    ResetData();
    const bool read = m_pPage && project && m_pPage->LoadFromDocument(*project);
    MarkUnmodified();
    // Without a page or a document nothing could be read, and a malformed
    // element was read only in part: either way the caller is told, and
    // the module manager says it once, naming the value refused.
    return read;
}

bool CQuorelProjectManager::SaveData(const QString& path)
{
    if (m_pPage && m_pPage->SaveToFile(path))
    {
        MarkUnmodified();
        return true;
    }
    QMessageBox::critical(m_pParent, m_pMessage->GetTitle(), m_pMessage->GetText(2), QMessageBox::Ok);
    return false;
}

bool CQuorelProjectManager::IsModified()
{
    const bool modified = !m_tracker.IsShown() || m_tracker.Changed();
    // Changes that were all taken back leave no mark.
    if (!modified)
        m_changed = false;
    return modified;
}

QString CQuorelProjectManager::GetElementName() const
{
    return ProjectDataElementName();
}

void CQuorelProjectManager::Notify(int code)
{
    if (code != QuorelInterfaces::NotifyClimateDatabase || !m_pPage || !m_pDatabases)
        return;
    m_pPage->RefreshPage();
}

} // namespace QuorelProject

namespace QuorelProject
{

QuorelInterfaces::IQuorelAddonModule* NewProjectManager(QWidget* parent)
{
    if (!parent)
        return nullptr;
    return new (std::nothrow) CQuorelProjectManager(parent);
}

} // namespace QuorelProject
