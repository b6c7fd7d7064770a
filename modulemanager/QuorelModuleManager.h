#pragma once

#include "IQuorelModuleManager.h"
#include "KeptElements.h"
#include "ModuleManagerMessage.h"

#include <QSharedPointer>
#include <QString>

#include <map>
#include <set>
#include <vector>

class QLibrary;
class QWidget;
class CCommonDatabaseSet;

namespace QuorelModuleManager
{

class CDeferredModule;
struct CModuleIdentity;

// Loads every plug-in of a modules folder, keeps the modules ordered by
// module type, lays them out (a module's pages are built when they are first
// asked for) and runs the project commands on them.
class CQuorelModuleManager : public QuorelInterfaces::IQuorelModuleManager
{
public:
    // identityCache: the file that remembers the plug-ins' identities
    // between starts (empty: every plug-in is loaded at once). A plug-in
    // remembered there, unchanged since, is loaded when first needed.
    CQuorelModuleManager(QWidget* parent, CCommonDatabaseSet* holder, const QString& modulesDir,
                         const QString& identityCache = QString());
    ~CQuorelModuleManager() override;

    void AddRef() override;
    void Release() override;

    QuorelInterfaces::IQuorelAddonModule* GetModuleByType(unsigned int type) override;
    const std::set<ModuleKey>* GetModules() override;
    const std::vector<QuorelInterfaces::Layout*>* GetModuleLayouts(const QString& name) override;
    bool OpenProject(const QString& path) override;
    bool SaveProject(const QString& path) override;
    void NewProject() override;
    bool LastOpenReachedModules() const override;

private:
    // The module of the library at path, loaded now; null after a message.
    QuorelInterfaces::IQuorelAddonModule* loadModule(const QString& path);
    // Adds a module loaded when first needed; false after a message.
    bool AddDeferredModule(const QString& path, const CModuleIdentity& identity);
    bool AddModule(QuorelInterfaces::IQuorelAddonModule* module, const QString& path);
    void ShowCritical(const QString& text);
    void ShowFileWarning(const QString& format, const QString& path, const QString& reason);
    bool ApplyToModules(int mode, const QString& path, const QDomDocument& document);
    // The type and element name of every module, in module order.
    std::vector<std::pair<int, QString>> ModuleElements() const;
    // Says once which elements of the project just opened no module reads.
    void ShowKeptElements();
    // Appends the kept elements placed after the module of that type.
    bool WriteKeptElements(const QString& path, int after, QString* reason) const;

    int m_refCount = 0;
    QSharedPointer<CMessage> m_message;
    QWidget* m_pParent = nullptr;
    QString m_identityCache;
    std::set<ModuleKey> m_modules;
    std::map<QString, QLibrary*> m_libraries;
    // The modules loaded when first needed, by name.
    std::map<QString, CDeferredModule*> m_deferred;
    // The pages of the modules opened so far (and of the project settings).
    std::map<QString, std::vector<QuorelInterfaces::Layout*>> m_layouts;
    // Modules laid out whose pages have not been asked for yet.
    std::set<QString> m_laidOut;
    QuorelInterfaces::IQuorelProjectManager* m_pProjectManager = nullptr;
    bool m_lastOpenReachedModules = false;
    // The elements of the open project that no module reads, written back
    // in their places at every save.
    std::vector<CKeptElement> m_kept;
    // How long the next save is expected to take: the last save's time, or
    // the open's.
    qint64 m_expectedSaveMs = 0;
    // An open or a save is under way.
    bool m_busy = false;
    struct CBusy
    {
        explicit CBusy(bool& busy) : m_busy(busy) { m_busy = true; }
        ~CBusy() { m_busy = false; }
        bool& m_busy;
    };
};

// Creates a manager over the plug-ins of the given folder; null when the
// parent or the holder is null. CreateQuorelModuleManager uses the folder
// "Modules" of the application directory and the user's identity cache.
Q_DECL_EXPORT QuorelInterfaces::IQuorelModuleManager* CreateModuleManager(QWidget* parent,
                                                                          CCommonDatabaseSet* holder,
                                                                          const QString& modulesDir,
                                                                          const QString& identityCache = QString());

} // namespace QuorelModuleManager

QUOREL_FACTORY QuorelInterfaces::IQuorelModuleManager* CreateQuorelModuleManager(QWidget* parent,
                                                                                  CCommonDatabaseSet* holder);
