#pragma once

#include "IQuorelAddonModule.h"
#include "ModuleManagerMessage.h"

#include <QDebug>
#include <QHash>
#include <QSharedPointer>
#include <QString>

#include <exception>
#include <functional>
#include <vector>

class QLibrary;
class QWidget;

namespace QuorelModuleManager
{

// Runs one call of a module; an exception is logged and gives failed.
template <class Result, class Call>
Result Guarded(QuorelInterfaces::IQuorelAddonModule* module, const char* operation, Result failed, Call call)
{
    try
    {
        return call();
    }
    catch (const std::exception& error)
    {
        qCritical().noquote() << QStringLiteral("Module \"%1\" threw an exception in %2: %3")
                                     .arg(module->GetName(), QLatin1String(operation),
                                          QString::fromLocal8Bit(error.what()));
    }
    catch (...)
    {
        qCritical().noquote() << QStringLiteral("Module \"%1\" threw an unknown exception in %2")
                                     .arg(module->GetName(), QLatin1String(operation));
    }
    return failed;
}

// What the module tree and the manager know of a module: its type, texts
// and the name of its element in the project file.
struct CModuleIdentity
{
    int type = 0;
    QString name;
    QString group;
    QString subgroup;
    QString version;
    QString description;
    // Empty where a cache written before element names were kept did not
    // name it.
    QString elementName;

    static CModuleIdentity Of(const QuorelInterfaces::IQuorelAddonModule& module);
    bool operator==(const CModuleIdentity& other) const;
    bool operator!=(const CModuleIdentity& other) const { return !(*this == other); }
};

// A plug-in's library and the module its factory made (counted once). On a
// fault the message text is passed to fail and both are null.
struct CLoadedModule
{
    QLibrary* library = nullptr;
    QuorelInterfaces::IQuorelAddonModule* module = nullptr;
};
CLoadedModule LoadModuleLibrary(const QString& path, QWidget* parent, CMessage& message,
                                const std::function<void(const QString&)>& fail);

// The identities of the plug-ins seen at earlier starts, kept in a small file
// so that a start need not map a plug-in to name it. An entry holds while the
// plug-in's file is the same file, unchanged (its size, modification and
// change times and its file number); a file that cannot be read is an empty
// cache.
class CModuleIdentityCache
{
public:
    // An empty path keeps nothing.
    explicit CModuleIdentityCache(const QString& file);

    // The remembered identity of the plug-in at path, if its file is the one
    // remembered.
    bool Find(const QString& path, CModuleIdentity* identity) const;
    void Remember(const QString& path, const CModuleIdentity& identity);
    void Forget(const QString& path);
    // The name of the module whose project element has that name, as the
    // plug-in that wrote it was last seen, also after its file is gone;
    // empty for an element of no plug-in seen here.
    QString TitleOfElement(const QString& element) const;
    // Writes the file if an entry changed; entries of files gone are dropped
    // (the names of their elements' modules stay). A file that cannot be
    // written is left as it is.
    void Save();

    // Where the program keeps its cache.
    static QString DefaultFile();

private:
    struct CStamp
    {
        qint64 size = -1;
        qint64 modified = 0;
        qint64 changed = 0;
        qint64 device = 0;
        qint64 inode = 0;
        bool operator==(const CStamp& other) const;
    };
    struct CEntry
    {
        CStamp stamp;
        CModuleIdentity identity;
    };
    static bool StampOf(const QString& path, CStamp* stamp);
    void Read();

    void RememberTitle(const CModuleIdentity& identity);

    QString m_file;
    QHash<QString, CEntry> m_entries;
    // Module names by element name.
    QHash<QString, QString> m_titles;
    bool m_changed = false;
};

// A module whose library is mapped when it is first needed: it names itself
// from its remembered identity, lays out, reads and writes through the
// module once that is loaded. Until then it holds the new-project values and
// is not modified, as a module with pages on demand does: resetting and
// notifying it change nothing. A library that cannot be loaded then is said
// once and acts as a plug-in that is not installed.
class CDeferredModule : public QuorelInterfaces::IQuorelAddonModule
{
public:
    CDeferredModule(const QString& path, const CModuleIdentity& identity, QWidget* parent,
                    const QSharedPointer<CMessage>& message, std::function<void(const QString&)> fail);
    ~CDeferredModule() override;

    // Loads the module if it is not yet: whether it has its pages laid out
    // (a fault is said when it is loaded).
    bool IsLaidOut();

    void AddRef() override;
    void Release() override;

    const QString& GetVersion() const override { return m_identity.version; }
    const QString& GetSubgroup() const override { return m_identity.subgroup; }
    const QString& GetGroup() const override { return m_identity.group; }
    const QString& GetDescription() const override { return m_identity.description; }
    const QString& GetName() const override { return m_identity.name; }
    int GetModuleType() const override { return m_identity.type; }
    // The loaded module's; before it is loaded, the remembered name; none
    // once its library could not be loaded (its element is then no
    // module's).
    QString GetElementName() const override;

    bool CreateLayout(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* holder) override;
    std::vector<QuorelInterfaces::Layout*>* GetLayouts() override;
    void ResetData() override;
    bool LoadData(QDomDocument* project) override;
    bool SaveData(const QString& path) override;
    bool IsModified() override;
    bool HasChanges() override;
    // A module not loaded yet holds no change.
    bool FollowsChanges() const override { return !m_module || m_module->FollowsChanges(); }
    void Notify(int code) override;
    void SetPagesOnDemand() override { m_pagesOnDemand = true; }

private:
    // The module, loaded and laid out as it would have been at start; null
    // when its library could not be loaded.
    QuorelInterfaces::IQuorelAddonModule* Module();

    QString m_path;
    CModuleIdentity m_identity;
    QWidget* m_pParent = nullptr;
    QSharedPointer<CMessage> m_message;
    std::function<void(const QString&)> m_fail;
    int m_refCount = 0;

    bool m_pagesOnDemand = false;
    bool m_layoutAsked = false;
    QuorelInterfaces::ProjectData* m_pProject = nullptr;
    CCommonDatabaseSet* m_pHolder = nullptr;

    bool m_tried = false;
    bool m_laidOut = false;
    QLibrary* m_library = nullptr;
    QuorelInterfaces::IQuorelAddonModule* m_module = nullptr;
};

} // namespace QuorelModuleManager
