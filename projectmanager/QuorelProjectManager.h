#pragma once

#include "IQuorelAddonModule.h"
#include "Layout.h"
#include "ProjectData.h"
#include "ProjectSettingsDlg.h"
#include "RecordTracker.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <vector>

class QWidget;
class CCommonDatabaseSet;

namespace QuorelProject
{

class CMessage;

// The project settings module (module type 2): it owns the project's one
// record of particulars, shows it on its page and writes and reads it in the
// project file. Every other module reads the record through GetProjectData.
class CQuorelProjectManager : public QuorelInterfaces::IQuorelProjectManager
{
public:
    explicit CQuorelProjectManager(QWidget* parent);
    ~CQuorelProjectManager() override;

    void AddRef() override;
    void Release() override;

    const QString& GetVersion() const override { return m_version; }
    const QString& GetSubgroup() const override { return m_subgroup; }
    const QString& GetGroup() const override { return m_group; }
    const QString& GetDescription() const override { return m_description; }
    const QString& GetName() const override { return m_name; }
    int GetModuleType() const override { return QuorelInterfaces::ModuleProjectSettings; }

    bool CreateLayout(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* databases) override;
    std::vector<QuorelInterfaces::Layout*>* GetLayouts() override { return &m_layouts; }
    void ResetData() override;
    bool LoadData(QDomDocument* project) override;
    bool SaveData(const QString& path) override;
    // Modified: a save would write another element than the one last reset,
    // loaded or saved. Visiting the page changes nothing.
    bool IsModified() override;
    // Whether the record the user changed on the page differs from the one
    // last reset, loaded or saved: the page says each change, and the record
    // is compared then.
    bool HasChanges() override { return m_changed; }
    bool FollowsChanges() const override { return true; }
    void Notify(int code) override;
    QString GetElementName() const override;

    QuorelInterfaces::ProjectData* GetProjectData() override { return m_pProjectData; }

    // The page, once CreateLayout has made it.
    CProjectSettingsDlg* GetPage() const { return m_pPage.data(); }

private:
    // The module's element as a save would write it now.
    QString ElementText() const;
    // The element as it stands becomes the unmodified state.
    void MarkUnmodified();
    // The page changed the record: the title's mark follows at once.
    void RecordEdited();

    QWidget* m_pParent;
    QSharedPointer<CMessage> m_pMessage;
    // The page becomes a child of the main window's tab widget; the module
    // deletes it when it is still alive at the end.
    QPointer<CProjectSettingsDlg> m_pPage;
    std::vector<QuorelInterfaces::Layout*> m_layouts;
    QuorelInterfaces::ProjectData* m_pProjectData;
    CCommonDatabaseSet* m_pDatabases = nullptr;
    int m_nRefCount = 0;
    QString m_group;
    QString m_subgroup;
    QString m_description;
    QString m_name;
    QString m_version;
    QuorelInterfaces::Layout m_layout;
    // The element as last reset, loaded or saved against the element now.
    QuorelAuxiliary::CRecordTracker m_tracker;
    // The user changed the record since the last reset, load or save.
    bool m_changed = false;
};

// A new module for the factory of the plug-in; null for a null parent.
QuorelInterfaces::IQuorelAddonModule* NewProjectManager(QWidget* parent);

} // namespace QuorelProject
