#include "QuorelModuleManager.h"

#include "DeferredModule.h"
#include "ModuleCommand.h"
#include "ProjectFileText.h"
#include "MessageParent.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibrary>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QTextCodec>

#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QuorelModuleManager
{

namespace
{

const char* const ProjectSettingsName = "Сведения о проекте";

// A module's CreateLayout; an exception counts as a failed initialisation.
bool CreateModuleLayout(QuorelInterfaces::IQuorelAddonModule* module, QuorelInterfaces::ProjectData* project,
                        CCommonDatabaseSet* holder)
{
    return Guarded(module, "CreateLayout", false, [&] { return module->CreateLayout(project, holder); });
}

// A module's pages, built when it has them on demand; an exception counts as
// pages that could not be built (null).
const std::vector<QuorelInterfaces::Layout*>* ModuleLayouts(QuorelInterfaces::IQuorelAddonModule* module)
{
    static const std::vector<QuorelInterfaces::Layout*> none;
    using Layouts = const std::vector<QuorelInterfaces::Layout*>*;
    return Guarded(module, "GetLayouts", Layouts(nullptr), [&]() -> Layouts {
        Layouts layouts = module->GetLayouts();
        return layouts ? layouts : &none;
    });
}

// Pages are dialogs shown in the main window's tabs: Escape would reject
// the dialog and leave an empty tab. The filter lives on the page and eats
// Escape once no child of the page has used it; a dialog that a page opens
// is a window of its own and still cancels on Escape.
class CPageEscapeFilter : public QObject
{
public:
    explicit CPageEscapeFilter(QObject* page) : QObject(page) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Every page of every module keeps open on Escape; the module does nothing
// for it.
void KeepPagesOpenOnEscape(const std::vector<QuorelInterfaces::Layout*>& layouts)
{
    for (QuorelInterfaces::Layout* layout : layouts)
    {
        if (layout && layout->page)
            layout->page->installEventFilter(new CPageEscapeFilter(layout->page));
    }
}

} // namespace

CQuorelModuleManager::CQuorelModuleManager(QWidget* parent, CCommonDatabaseSet* holder,
                                           const QString& modulesDir, const QString& identityCache)
    : m_message(new CMessage), m_pParent(parent), m_identityCache(identityCache)
{
    const QStringList filters{QStringLiteral("*.so")};
    const QDir dir(modulesDir);
    const QStringList names = dir.entryList(filters, QDir::Files, QDir::NoSort);
    // A plug-in named at an earlier start and unchanged since is mapped when
    // it is first needed; the project settings are shown at start and are
    // loaded at once, as is every plug-in new to the cache.
    CModuleIdentityCache cache(identityCache);
    QStringList loadedNow;
    for (const QString& name : names)
    {
        const QString path = dir.absoluteFilePath(name);
        // The report manager and the database library live next to the
        // plug-ins but are no plug-ins; only the file's own name tells them
        // apart.
        if (name.contains(QLatin1String("ReportManager")) || name.contains(QLatin1String("Database")))
            continue;
        CModuleIdentity identity;
        if (cache.Find(path, &identity) && identity.type != QuorelInterfaces::ModuleProjectSettings)
            AddDeferredModule(path, identity);
        else if (loadModule(path))
            loadedNow << path;
        else
            cache.Forget(path);
    }

    m_pProjectManager = dynamic_cast<QuorelInterfaces::IQuorelProjectManager*>(
        GetModuleByType(QuorelInterfaces::ModuleProjectSettings));
    if (!m_pProjectManager)
    {
        // Without the project settings module no other module can be given its
        // project data: report it as that module's failed initialisation.
        ShowCritical(m_message->GetText(3, QApplication::translate("QApplication", ProjectSettingsName)));
        return;
    }
    if (!CreateModuleLayout(m_pProjectManager, nullptr, holder))
    {
        ShowCritical(m_message->GetText(3, m_pProjectManager->GetName()));
        return;
    }
    if (auto* layouts = m_pProjectManager->GetLayouts())
        m_layouts[m_pProjectManager->GetName()] = *layouts;
    else
        m_layouts[m_pProjectManager->GetName()];

    KeepPagesOpenOnEscape(m_layouts[m_pProjectManager->GetName()]);

    // The project settings are shown at start; every other module builds its
    // pages when it is first opened (or a project needs them).
    for (const ModuleKey& key : m_modules)
    {
        if (key.module == m_pProjectManager)
            continue;
        key.module->SetPagesOnDemand();
        if (!CreateModuleLayout(key.module, m_pProjectManager->GetProjectData(), holder))
        {
            ShowCritical(m_message->GetText(3, key.module->GetName()));
            if (!m_deferred.count(key.module->GetName()))
                cache.Forget(key.path);
            continue;
        }
        m_laidOut.insert(key.module->GetName());
        // Remembered once it has loaded and laid out without a fault.
        if (loadedNow.contains(key.path))
            cache.Remember(key.path, CModuleIdentity::Of(*key.module));
    }
    cache.Save();
}

CQuorelModuleManager::~CQuorelModuleManager()
{
    for (const ModuleKey& key : m_modules)
    {
        if (key.module)
            key.module->Release();
    }
    for (auto& entry : m_libraries)
    {
        entry.second->unload();
        delete entry.second;
    }
    m_modules.clear();
    m_libraries.clear();
    m_layouts.clear();
    m_message.reset();
}

void CQuorelModuleManager::AddRef()
{
    ++m_refCount;
}

void CQuorelModuleManager::Release()
{
    if (--m_refCount == 0)
        delete this;
}

void CQuorelModuleManager::ShowCritical(const QString& text)
{
    QMessageBox::critical(m_pParent, m_message->GetTitle(), text, QMessageBox::Ok);
}

void CQuorelModuleManager::ShowFileWarning(const QString& format, const QString& path, const QString& reason)
{
    QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_message->GetTitle(), format.arg(path, reason), QMessageBox::Ok);
}

QuorelInterfaces::IQuorelAddonModule* CQuorelModuleManager::loadModule(const QString& path)
{
    if (m_libraries.count(path))
    {
        ShowCritical(m_message->GetText(7, path));
        return nullptr;
    }
    const CLoadedModule loaded =
        LoadModuleLibrary(path, m_pParent, *m_message, [this](const QString& text) { ShowCritical(text); });
    if (!loaded.module)
        return nullptr;
    if (!AddModule(loaded.module, path))
    {
        loaded.module->Release();
        loaded.library->unload();
        delete loaded.library;
        return nullptr;
    }
    m_libraries[path] = loaded.library;
    return loaded.module;
}

bool CQuorelModuleManager::AddDeferredModule(const QString& path, const CModuleIdentity& identity)
{
    // A module that fails when it is loaded is said, and loaded at once at
    // the next start, where its fault is said at start again.
    const QString cacheFile = m_identityCache;
    auto* module = new CDeferredModule(path, identity, m_pParent, m_message, [this, cacheFile, path](const QString& text) {
        ShowCritical(text);
        CModuleIdentityCache cache(cacheFile);
        cache.Forget(path);
        cache.Save();
    });
    module->AddRef();
    if (!AddModule(module, path))
    {
        module->Release();
        return false;
    }
    m_deferred[identity.name] = module;
    return true;
}

bool CQuorelModuleManager::AddModule(QuorelInterfaces::IQuorelAddonModule* module, const QString& path)
{
    ModuleKey key;
    key.type = static_cast<unsigned int>(module->GetModuleType());
    key.module = module;
    key.path = path;
    if (m_modules.count(key))
    {
        ShowCritical(m_message->GetText(7, module->GetName()));
        return false;
    }
    m_modules.insert(key);
    return true;
}

QuorelInterfaces::IQuorelAddonModule* CQuorelModuleManager::GetModuleByType(unsigned int type)
{
    ModuleKey key;
    key.type = type;
    const auto it = m_modules.find(key);
    return it == m_modules.end() ? nullptr : it->module;
}

const std::set<ModuleKey>* CQuorelModuleManager::GetModules()
{
    return &m_modules;
}

const std::vector<QuorelInterfaces::Layout*>* CQuorelModuleManager::GetModuleLayouts(const QString& name)
{
    const auto it = m_layouts.find(name);
    if (it != m_layouts.end())
        return &it->second;
    if (!m_laidOut.count(name))
        return nullptr;
    // First opened: the module builds its pages now.
    for (const ModuleKey& key : m_modules)
    {
        if (!key.module || key.module->GetName() != name)
            continue;
        m_laidOut.erase(name);
        // A module loaded now that could not be laid out has said so.
        const auto deferred = m_deferred.find(name);
        if (deferred != m_deferred.end() && deferred->second == key.module && !deferred->second->IsLaidOut())
            return nullptr;
        const std::vector<QuorelInterfaces::Layout*>* layouts = ModuleLayouts(key.module);
        if (!layouts)
        {
            ShowCritical(m_message->GetText(3, name));
            return nullptr;
        }
        std::vector<QuorelInterfaces::Layout*>& kept = m_layouts[name];
        kept = *layouts;
        KeepPagesOpenOnEscape(kept);
        return &kept;
    }
    return nullptr;
}

bool CQuorelModuleManager::ApplyToModules(int mode, const QString& path, const QDomDocument& document)
{
    CModuleCommand command(mode, m_pParent, m_message, path, document);
    bool allDone = true;
    for (const ModuleKey& key : m_modules)
    {
        CModuleCommand each = command;
        if (!each(key))
            allDone = false;
    }
    return allDone;
}

bool CQuorelModuleManager::OpenProject(const QString& path)
{
    m_lastOpenReachedModules = false;
    const QString readFailure = QApplication::translate("QApplication", "Не удалось открыть файл для чтения %1:\n%2.");
    const QuorelAuxiliary::CProjectLimits limits = QuorelAuxiliary::ProjectLimits();
    QFile file(path);
    // Read as bytes: the encoding decides what a line end is.
    if (!file.open(QIODevice::ReadOnly))
    {
        ShowFileWarning(readFailure, path, file.errorString());
        return false;
    }
    // A file too large for a project is refused before it is read whole.
    if (!file.isSequential() && file.size() > limits.maxBytes)
    {
        ShowFileWarning(readFailure, path, QuorelAuxiliary::ProjectFileTooLargeReason());
        return false;
    }
    QByteArray bytes = file.isSequential() ? file.read(limits.maxBytes + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError)
    {
        ShowFileWarning(readFailure, path, file.errorString());
        return false;
    }
    file.close();
    if (bytes.size() > limits.maxBytes)
    {
        ShowFileWarning(readFailure, path, QuorelAuxiliary::ProjectFileTooLargeReason());
        return false;
    }

    // One pass builds the document and refuses nesting too deep for it or
    // more elements than the limits allow.
    QDomDocument document;
    QuorelAuxiliary::CProjectParseFailure failure;
    const bool parsed = QuorelAuxiliary::ParseProjectFile(bytes, &document, &failure);
    bytes = QByteArray();
    if (!parsed)
    {
        switch (failure.kind)
        {
        case QuorelAuxiliary::CProjectParseFailure::Encoding:
            QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_message->GetTitle(), m_message->GetText(11, path), QMessageBox::Ok);
            break;
        case QuorelAuxiliary::CProjectParseFailure::OverLimit:
            ShowFileWarning(readFailure, path, failure.reason);
            break;
        default:
            QMessageBox::information(
                nullptr, m_message->GetTitle(),
                QApplication::translate("QApplication", "Ошибка разбора файла на строке %1, колонка %2:\n%3")
                    .arg(failure.line)
                    .arg(failure.column)
                    .arg(failure.reason),
                QMessageBox::Ok);
            break;
        }
        return false;
    }
    if (document.documentElement().tagName() != QLatin1String("root"))
    {
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_message->GetTitle(), m_message->GetText(10, path), QMessageBox::Ok);
        return false;
    }
    m_lastOpenReachedModules = true;
    return ApplyToModules(CModuleCommand::Load, QString(), document);
}

bool CQuorelModuleManager::LastOpenReachedModules() const
{
    return m_lastOpenReachedModules;
}

bool CQuorelModuleManager::SaveProject(const QString& path)
{
    const QString writeFailure = QApplication::translate("QApplication", "Не удалось открыть файл для записи %1:\n%2.");

    // A link is followed: the file it names is the one replaced.
    QFileInfo target(path);
    for (int links = 0; links < 128 && target.isSymLink(); ++links)
        target.setFile(target.symLinkTarget());
    const QString targetPath = target.absoluteFilePath();
    // Only a regular file is replaced by the project: a device, a pipe or a
    // folder under that name is left alone.
    if (target.exists() && !target.isFile())
    {
        ShowCritical(m_message->GetText(12, path));
        return false;
    }
    if (QFile::encodeName(target.fileName()).size() > NAME_MAX)
    {
        ShowFileWarning(writeFailure, path,
                        QApplication::translate("QApplication", "имя файла длиннее %1 байт").arg(NAME_MAX));
        return false;
    }
    if (target.exists() && !target.isWritable())
    {
        ShowFileWarning(writeFailure, path, QApplication::translate("QApplication", "файл защищён от записи"));
        return false;
    }

    // The modules append to a temporary file in the target's folder (a short
    // name, whatever the target's length); the target is replaced by it only
    // when the whole project has been written, so a failed save leaves the
    // previous file as it was.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.quorel-XXXXXX"));
    temporary.setAutoRemove(true);
    if (!temporary.open())
    {
        ShowFileWarning(writeFailure, path, temporary.errorString());
        return false;
    }
    const QString temporaryPath = temporary.fileName();
    const QByteArray opening("<root>");
    if (temporary.write(opening) != opening.size() || !temporary.flush())
    {
        ShowFileWarning(writeFailure, path, temporary.errorString());
        return false;
    }
    temporary.close();

    const bool modulesDone = ApplyToModules(CModuleCommand::Save, temporaryPath, QDomDocument());

    QString reason;
    if (!QuorelAuxiliary::AppendBytesToFile(temporaryPath, QByteArray("</root>"), &reason))
    {
        ShowFileWarning(writeFailure, path, reason);
        return false;
    }
    if (!modulesDone)
        return false;

    // A file that open would refuse is written only when the user wants it.
    if (!QuorelAuxiliary::ProjectFileWithinLimits(temporaryPath, &reason))
    {
        const QMessageBox::StandardButton answer =
            QMessageBox::warning(m_pParent, m_message->GetTitle(), m_message->GetText(13).arg(path, reason),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }

    // The replaced file keeps its permissions; a new one gets those of any
    // new file of the user.
    QFile::Permissions permissions;
    if (target.exists())
        permissions = QFile::permissions(targetPath);
    else
    {
        const mode_t mask = umask(0);
        umask(mask);
        const mode_t mode = 0666 & ~mask;
        permissions = QFile::Permissions(((mode & 0400) ? QFile::ReadOwner | QFile::ReadUser : QFile::Permissions())
                                         | ((mode & 0200) ? QFile::WriteOwner | QFile::WriteUser : QFile::Permissions())
                                         | ((mode & 0040) ? QFile::ReadGroup : QFile::Permissions())
                                         | ((mode & 0020) ? QFile::WriteGroup : QFile::Permissions())
                                         | ((mode & 0004) ? QFile::ReadOther : QFile::Permissions())
                                         | ((mode & 0002) ? QFile::WriteOther : QFile::Permissions()));
    }
    QFile::setPermissions(temporaryPath, permissions);

    // On the disk before it takes the target's place.
    const QByteArray temporaryName = QFile::encodeName(temporaryPath);
    const int descriptor = ::open(temporaryName.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0)
    {
        const int error = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        ShowFileWarning(writeFailure, path, QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    ::close(descriptor);
    // The target is checked again at the last moment: only a regular file
    // or nothing is replaced.
    const QByteArray targetName = QFile::encodeName(targetPath);
    struct stat status;
    if (::lstat(targetName.constData(), &status) == 0 && !S_ISREG(status.st_mode))
    {
        ShowCritical(m_message->GetText(12, path));
        return false;
    }
    if (::rename(temporaryName.constData(), targetName.constData()) != 0)
    {
        ShowFileWarning(writeFailure, path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

void CQuorelModuleManager::NewProject()
{
    ApplyToModules(CModuleCommand::New, QString(), QDomDocument());
}

QuorelInterfaces::IQuorelModuleManager* CreateModuleManager(QWidget* parent, CCommonDatabaseSet* holder,
                                                            const QString& modulesDir, const QString& identityCache)
{
    if (!parent || !holder)
        return nullptr;
    return new CQuorelModuleManager(parent, holder, modulesDir, identityCache);
}

} // namespace QuorelModuleManager

QuorelInterfaces::IQuorelModuleManager* CreateQuorelModuleManager(QWidget* parent, CCommonDatabaseSet* holder)
{
    return QuorelModuleManager::CreateModuleManager(parent, holder,
                                                    QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules"),
                                                    QuorelModuleManager::CModuleIdentityCache::DefaultFile());
}
