#include "DeferredModule.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>

namespace QuorelModuleManager
{

namespace
{

// The largest cache file read: a few hundred bytes a plug-in.
const qint64 MaxCacheBytes = 1 << 20;
const int CacheFormat = 1;

} // namespace

CModuleIdentity CModuleIdentity::Of(const QuorelInterfaces::IQuorelAddonModule& module)
{
    CModuleIdentity identity;
    identity.type = module.GetModuleType();
    identity.name = module.GetName();
    identity.group = module.GetGroup();
    identity.subgroup = module.GetSubgroup();
    identity.version = module.GetVersion();
    identity.description = module.GetDescription();
    identity.elementName = module.GetElementName();
    return identity;
}

bool CModuleIdentity::operator==(const CModuleIdentity& other) const
{
    return type == other.type && name == other.name && group == other.group && subgroup == other.subgroup
        && version == other.version && description == other.description && elementName == other.elementName;
}

CLoadedModule LoadModuleLibrary(const QString& path, QWidget* parent, CMessage& message,
                                const std::function<void(const QString&)>& fail)
{
    CLoadedModule loaded;
    if (!QFile::exists(path))
    {
        fail(message.GetText(4, path));
        return loaded;
    }
    auto* library = new QLibrary(path);
    // Loaded by this object in its own right: resolve() alone does not count
    // a load when another object has the same library loaded, and that
    // object's unload would then unmap the module.
    library->load();
    auto factory = reinterpret_cast<CreateQuorelModuleFunc>(library->resolve("CreateQuorelModule"));
    if (!factory)
    {
        fail(message.GetText(5, path));
        library->unload();
        delete library;
        return loaded;
    }
    QuorelInterfaces::IQuorelAddonModule* module = factory(parent);
    if (!module)
    {
        fail(message.GetText(6, path));
        library->unload();
        delete library;
        return loaded;
    }
    module->AddRef();
    loaded.library = library;
    loaded.module = module;
    return loaded;
}

// ---------------------------------------------------------------------------
// Identity cache

bool CModuleIdentityCache::CStamp::operator==(const CStamp& other) const
{
    return size == other.size && modified == other.modified && changed == other.changed && device == other.device
        && inode == other.inode;
}

CModuleIdentityCache::CModuleIdentityCache(const QString& file) : m_file(file)
{
    Read();
}

QString CModuleIdentityCache::DefaultFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/modules.json");
}

bool CModuleIdentityCache::StampOf(const QString& path, CStamp* stamp)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    stamp->size = qint64(status.st_size);
    stamp->modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp->changed = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    stamp->device = qint64(status.st_dev);
    stamp->inode = qint64(status.st_ino);
    return true;
}

void CModuleIdentityCache::Read()
{
    if (m_file.isEmpty())
        return;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxCacheBytes)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject top = document.object();
    if (top.value(QLatin1String("format")).toInt() != CacheFormat)
        return;
    const QJsonArray modules = top.value(QLatin1String("modules")).toArray();
    for (const QJsonValue& value : modules)
    {
        const QJsonObject each = value.toObject();
        const QString path = each.value(QLatin1String("path")).toString();
        // Numbers as text: a double does not hold every nanosecond.
        bool ok[6] = {false, false, false, false, false, false};
        CEntry entry;
        entry.stamp.size = each.value(QLatin1String("size")).toString().toLongLong(&ok[0]);
        entry.stamp.modified = each.value(QLatin1String("modified")).toString().toLongLong(&ok[1]);
        entry.stamp.changed = each.value(QLatin1String("changed")).toString().toLongLong(&ok[2]);
        entry.stamp.device = each.value(QLatin1String("device")).toString().toLongLong(&ok[3]);
        entry.stamp.inode = each.value(QLatin1String("inode")).toString().toLongLong(&ok[4]);
        entry.identity.type = each.value(QLatin1String("type")).toString().toInt(&ok[5]);
        entry.identity.name = each.value(QLatin1String("name")).toString();
        entry.identity.group = each.value(QLatin1String("group")).toString();
        entry.identity.subgroup = each.value(QLatin1String("subgroup")).toString();
        entry.identity.version = each.value(QLatin1String("version")).toString();
        entry.identity.description = each.value(QLatin1String("description")).toString();
        entry.identity.elementName = each.value(QLatin1String("element")).toString();
        if (path.isEmpty() || entry.identity.name.isEmpty() || std::find(ok, ok + 6, false) != ok + 6)
            continue;
        m_entries.insert(path, entry);
    }
    const QJsonObject titles = top.value(QLatin1String("titles")).toObject();
    for (auto it = titles.constBegin(); it != titles.constEnd(); ++it)
    {
        const QString title = it.value().toString();
        if (!it.key().isEmpty() && !title.isEmpty())
            m_titles.insert(it.key(), title);
    }
    // Entries written before the names were kept on their own.
    for (const CEntry& entry : qAsConst(m_entries))
        if (!entry.identity.elementName.isEmpty() && !m_titles.contains(entry.identity.elementName))
            m_titles.insert(entry.identity.elementName, entry.identity.name);
}

void CModuleIdentityCache::RememberTitle(const CModuleIdentity& identity)
{
    if (identity.elementName.isEmpty() || identity.name.isEmpty())
        return;
    const auto found = m_titles.constFind(identity.elementName);
    if (found != m_titles.constEnd() && *found == identity.name)
        return;
    m_titles.insert(identity.elementName, identity.name);
    m_changed = true;
}

QString CModuleIdentityCache::TitleOfElement(const QString& element) const
{
    return m_titles.value(element);
}

bool CModuleIdentityCache::Find(const QString& path, CModuleIdentity* identity) const
{
    const auto found = m_entries.find(path);
    if (found == m_entries.end())
        return false;
    CStamp stamp;
    if (!StampOf(path, &stamp) || !(stamp == found->stamp))
        return false;
    *identity = found->identity;
    return true;
}

void CModuleIdentityCache::Remember(const QString& path, const CModuleIdentity& identity)
{
    if (m_file.isEmpty())
        return;
    CEntry entry;
    if (!StampOf(path, &entry.stamp))
        return;
    entry.identity = identity;
    RememberTitle(identity);
    const auto found = m_entries.constFind(path);
    if (found != m_entries.constEnd() && found->stamp == entry.stamp && found->identity == identity)
        return;
    m_entries.insert(path, entry);
    m_changed = true;
}

void CModuleIdentityCache::Forget(const QString& path)
{
    if (m_entries.remove(path) > 0)
        m_changed = true;
}

void CModuleIdentityCache::Save()
{
    if (m_file.isEmpty())
        return;
    for (auto it = m_entries.begin(); it != m_entries.end();)
    {
        CStamp stamp;
        if (StampOf(it.key(), &stamp))
        {
            ++it;
            continue;
        }
        it = m_entries.erase(it);
        m_changed = true;
    }
    if (!m_changed)
        return;
    QJsonArray modules;
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
    {
        QJsonObject each;
        each.insert(QLatin1String("path"), it.key());
        each.insert(QLatin1String("size"), QString::number(it->stamp.size));
        each.insert(QLatin1String("modified"), QString::number(it->stamp.modified));
        each.insert(QLatin1String("changed"), QString::number(it->stamp.changed));
        each.insert(QLatin1String("device"), QString::number(it->stamp.device));
        each.insert(QLatin1String("inode"), QString::number(it->stamp.inode));
        each.insert(QLatin1String("type"), QString::number(it->identity.type));
        each.insert(QLatin1String("name"), it->identity.name);
        each.insert(QLatin1String("group"), it->identity.group);
        each.insert(QLatin1String("subgroup"), it->identity.subgroup);
        each.insert(QLatin1String("version"), it->identity.version);
        each.insert(QLatin1String("description"), it->identity.description);
        each.insert(QLatin1String("element"), it->identity.elementName);
        modules.append(each);
    }
    QJsonObject titles;
    for (auto it = m_titles.constBegin(); it != m_titles.constEnd(); ++it)
        titles.insert(it.key(), it.value());
    QJsonObject top;
    top.insert(QLatin1String("format"), CacheFormat);
    top.insert(QLatin1String("modules"), modules);
    top.insert(QLatin1String("titles"), titles);

    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(top).toJson(QJsonDocument::Compact));
    if (file.commit())
        m_changed = false;
}

// ---------------------------------------------------------------------------
// Deferred module

CDeferredModule::CDeferredModule(const QString& path, const CModuleIdentity& identity, QWidget* parent,
                                 const QSharedPointer<CMessage>& message, std::function<void(const QString&)> fail)
    : m_path(path), m_identity(identity), m_pParent(parent), m_message(message), m_fail(std::move(fail))
{
}

CDeferredModule::~CDeferredModule()
{
    if (m_module)
        m_module->Release();
    m_module = nullptr;
    if (m_library)
    {
        m_library->unload();
        delete m_library;
    }
    m_library = nullptr;
}

void CDeferredModule::AddRef()
{
    ++m_refCount;
}

void CDeferredModule::Release()
{
    if (--m_refCount == 0)
        delete this;
}

QuorelInterfaces::IQuorelAddonModule* CDeferredModule::Module()
{
    if (m_tried)
        return m_module;
    m_tried = true;
    const CLoadedModule loaded = LoadModuleLibrary(m_path, m_pParent, *m_message, m_fail);
    if (!loaded.module)
        return nullptr;
    m_library = loaded.library;
    m_module = loaded.module;
    CModuleIdentity loadedIdentity = CModuleIdentity::Of(*m_module);
    // A cache that did not name the element says nothing against the module.
    if (m_identity.elementName.isEmpty())
        loadedIdentity.elementName.clear();
    if (loadedIdentity != m_identity)
        qWarning().noquote() << QStringLiteral("Module \"%1\" (%2) names itself otherwise than when it was last seen")
                                    .arg(m_identity.name, m_path);
    if (m_pagesOnDemand)
        m_module->SetPagesOnDemand();
    if (m_layoutAsked)
    {
        m_laidOut = Guarded(m_module, "CreateLayout", false,
                            [this] { return m_module->CreateLayout(m_pProject, m_pHolder); });
        if (!m_laidOut)
            m_fail(m_message->GetText(3, m_identity.name));
    }
    return m_module;
}

bool CDeferredModule::CreateLayout(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* holder)
{
    if (m_layoutAsked)
    {
        // A second call: the module answers it as it would.
        QuorelInterfaces::IQuorelAddonModule* module = Module();
        return module && module->CreateLayout(project, holder);
    }
    m_layoutAsked = true;
    m_pProject = project;
    m_pHolder = holder;
    return true;
}

std::vector<QuorelInterfaces::Layout*>* CDeferredModule::GetLayouts()
{
    QuorelInterfaces::IQuorelAddonModule* module = Module();
    return module && m_laidOut ? module->GetLayouts() : nullptr;
}

bool CDeferredModule::IsLaidOut()
{
    return Module() && m_laidOut;
}

void CDeferredModule::ResetData()
{
    if (m_module)
        m_module->ResetData();
}

bool CDeferredModule::LoadData(QDomDocument* project)
{
    QuorelInterfaces::IQuorelAddonModule* module = Module();
    return module ? module->LoadData(project) : true;
}

bool CDeferredModule::SaveData(const QString& path)
{
    QuorelInterfaces::IQuorelAddonModule* module = Module();
    return module ? module->SaveData(path) : true;
}

QString CDeferredModule::GetElementName() const
{
    if (m_module)
        return m_module->GetElementName();
    return m_tried ? QString() : m_identity.elementName;
}

bool CDeferredModule::IsModified()
{
    return m_module && m_module->IsModified();
}

bool CDeferredModule::HasChanges()
{
    return m_module && m_module->HasChanges();
}

void CDeferredModule::Notify(int code)
{
    if (m_module)
        m_module->Notify(code);
}

} // namespace QuorelModuleManager
