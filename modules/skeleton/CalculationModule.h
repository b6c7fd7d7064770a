#pragma once

#include "IQuorelAddonModule.h"
#include "IReportData.h"
#include "IReportManager.h"
#include "Layout.h"
#include "MessageTable.h"
#include "ProjectData.h"
#include "RecordTracker.h"
#include "SkeletonMessages.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace QuorelAuxiliary
{
class CProjectElementOutput;
}

class QDomDocument;
class QDomElement;
class QLibrary;
class CCommonDatabaseSet;

namespace QuorelModuleSkeleton
{

// The translated text of a skeleton message, %1 replaced by argument where
// the text has one.
QString SkeletonMessageText(SkeletonMessage message, const QString& argument = QString());

// The identity of a module, texts already translated.
struct CModuleIdentity
{
    int moduleType = 0; // a QuorelInterfaces::ModuleType
    QString elementName; // the module's element of the project file
    QString group;
    QString subgroup;
    QString description;
    QString name;
    QString version;
    // A module that reads no reference database lays out without a holder
    // and does not keep one.
    bool needsDatabases = true;
};

// The common part of every calculation plug-in: reference counting, the
// identity getters, the checks and page records of CreateLayout, loading of
// the report manager, the frame of SaveData and LoadData and the order of
// destruction. A module derives from it, creates its pages in CreatePages and
// writes and reads its own data in the hooks below.
class CCalculationModule : public QuorelInterfaces::IQuorelAddonModule,
                           public QuorelInterfaces::IReportData
{
public:
    // IQuorelInterface
    void AddRef() override;
    void Release() override;

    // IQuorelModule
    const QString& GetVersion() const override { return m_version; }
    const QString& GetSubgroup() const override { return m_subgroup; }
    const QString& GetGroup() const override { return m_group; }
    const QString& GetDescription() const override { return m_description; }
    const QString& GetName() const override { return m_name; }
    int GetModuleType() const override { return m_moduleType; }

    // IQuorelAddonModule
    bool CreateLayout(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* databases) override;
    // With pages on demand, CreateLayout only checks and keeps its arguments
    // (and says a missing report library); the pages, the report manager and
    // the lookup data follow at the first
    // GetLayouts, or at the first load of a project holding the module's
    // element, or at the first save. Until then the module holds its
    // new-project values and is not modified.
    void SetPagesOnDemand() override { m_pagesOnDemand = true; }
    QString GetElementName() const override { return m_elementName; }
    // Builds the pages first when they are on demand.
    std::vector<QuorelInterfaces::Layout*>* GetLayouts() override;
    bool LoadData(QDomDocument* project) override;
    bool SaveData(const QString& path) override;
    // New project: the module's new-project values, then unmodified.
    void ResetData() final;
    // Modified means a save would now write another element than the one
    // last reset, loaded or saved; opening pages or printing changes nothing.
    bool IsModified() override;
    // For a module that follows its changes (FollowChanges): whether
    // DataChanged was called since the last reset, load or save, and the
    // record now differs from the record then (written as a save would
    // write it, the pages' open edits left open). Writes nothing when
    // DataChanged was not called.
    bool HasChanges() override;
    // Whether the module called FollowChanges.
    bool FollowsChanges() const override { return m_followsChanges; }

    // The module's data has just changed (the user edited it): the title
    // shows the mark at once. A page calls it wherever it changes the
    // module's records; nothing is written or compared here.
    void DataChanged();

    // What the pages read through the module.
    CCommonDatabaseSet* GetDatabases() const { return m_pDatabases; }
    QuorelInterfaces::ProjectData* GetProjectData() const { return m_pProjectData; }
    QuorelInterfaces::IReportManager* GetReportManager() const { return m_pReportManager; }
    QuorelInterfaces::IReportData* GetReportData() { return this; }
    QWidget* GetParentWidget() const { return m_pParent; }
    int GetRefCount() const { return m_nRefCount; }

    // Full path of the report-manager library the module loads.
    static QString ReportManagerPath();

protected:
    CCalculationModule(QWidget* parent, const CModuleIdentity& identity,
                       const QSharedPointer<QuorelInterfaces::CMessageTable>& messages);
    ~CCalculationModule() override;

    // Creates the pages in page order, each through AddPage.
    virtual void CreatePages() = 0;
    // Sets the module's new-project values (pages included).
    virtual void ResetModuleData() = 0;
    // Brings data still held only by the pages (tables not yet collected)
    // into the module's record; called before the element is written.
    virtual void CollectPageData() {}
    // The module's element as a save writes it. The default writes it with
    // WriteModuleData; a module that writes its element itself overrides it.
    virtual QString ModuleElementText();
    // Writes the module's element into output, as a save writes it: the
    // default passes ModuleElementText. A module with a large element
    // overrides it to write its element a piece at a time.
    virtual void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output);
    // Builds the module's lookup data after the pages (last step of building
    // them).
    virtual void BuildLookupData() {}
    // Appends the module's children to its element.
    virtual void WriteModuleData(QDomDocument& document, QDomElement& element) = 0;
    // Reads the module's children from its (present) element.
    virtual void ReadModuleData(const QDomElement& element) = 0;
    // Lets every page show the data after a load.
    virtual void RefreshPages() {}

    // Keeps the page (created without a parent) and its record.
    void AddPage(QWidget* page, const QString& caption);
    bool PagesExist() const;
    bool AnyPageExists() const;

    // Releases the report manager and unloads its library (idempotent).
    void ReleaseReportManager();

    // Called by ReadModuleData when a value of the element was out of its
    // range or no number (QuorelAuxiliary::Read...InRange): the element is
    // read as far as possible and LoadData returns false, so the module
    // manager reports the document as not opened cleanly.
    void MarkElementMalformed() { m_elementMalformed = true; }

    // The element as it stands becomes the unmodified state. The skeleton
    // calls it after a reset, a load and a save; a module calls it where it
    // sets its data up without the user (its constructor, for instance).
    void MarkUnmodified();

    // The module calls DataChanged wherever its data change, so HasChanges
    // compares only after a change. Without it HasChanges compares as
    // IsModified.
    void FollowChanges() { m_followsChanges = true; }

    CCommonDatabaseSet* m_pDatabases = nullptr;
    QuorelInterfaces::ProjectData* m_pProjectData = nullptr;
    QuorelInterfaces::IReportManager* m_pReportManager = nullptr;
    QSharedPointer<QLibrary> m_pReportLibrary;
    QSharedPointer<QuorelInterfaces::CMessageTable> m_pMessageTable;
    std::vector<QPointer<QWidget>> m_pages;
    QWidget* m_pParent = nullptr;
    std::vector<QuorelInterfaces::Layout*> m_layouts;
    int m_nRefCount = 0;
    QString m_group;
    QString m_subgroup;
    QString m_description;
    QString m_name;
    QString m_version;

private:
    // The title of the module's message boxes: its message table's title, or
    // its name when the table has none.
    QString MessageTitle() const;
    // Shows a skeleton message with the module's title over the module's
    // parent widget: a second CreateLayout as information, the others as
    // critical.
    void ShowSkeletonMessage(SkeletonMessage message, const QString& argument = QString()) const;
    // Loads the report manager; sayMissing: a missing library gets its box.
    void LoadReportManager(bool sayMissing = true);
    bool ReportLibraryPresent(bool sayMissing);
    // Builds the pages on demand once CreateLayout has succeeded (no-op when
    // they are built).
    void BuildPages();
    // The steps after CreatePages: page records, lookup data, unmodified.
    void FinishPages();

    int m_moduleType = 0;
    QString m_elementName;
    bool m_needsDatabases = true;
    // CreateLayout has succeeded.
    bool m_laidOut = false;
    bool m_pagesOnDemand = false;
    bool m_pagesBuilt = false;
    bool m_elementMalformed = false;
    std::vector<QString> m_pageCaptions;
    // The element as last saved, read or reset against the element now: a
    // module is modified when its element text now differs.
    QuorelAuxiliary::CRecordTracker m_tracker;
    bool m_followsChanges = false;
    // DataChanged since the last reset, load or save.
    bool m_changed = false;
};

} // namespace QuorelModuleSkeleton
