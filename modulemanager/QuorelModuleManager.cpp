#include "QuorelModuleManager.h"

#include "DeferredModule.h"
#include "ModuleCommand.h"
#include "ProjectProgress.h"
#include "SaveTemporary.h"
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
#include <QTextCodec>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <thread>

#include <sys/stat.h>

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

namespace
{

// What the thread that reads a project file gives back.
struct CReadWork
{
    bool read = false;
    QString readReason;
    bool parsed = false;
    QDomDocument document;
    QuorelAuxiliary::CProjectParseFailure failure;
    // The texts of the elements no module names, by their place under the
    // root (KeptElements.h).
    std::map<int, QByteArray> candidates;
};

// Reads and parses the project file; runs on a thread of its own and
// touches no module. Its bytes are let go before it ends.
void ReadAndParse(const QString& path, const std::set<QString>& moduleElements,
                  QuorelAuxiliary::CProjectReadProgress* progress, CReadWork* work)
{
    try
    {
        QByteArray bytes;
        work->read = QuorelAuxiliary::ReadProjectFile(path, &bytes, &work->readReason, progress);
        if (!work->read)
            return;
        std::vector<QuorelAuxiliary::CProjectElementSpan> rootElements;
        QuorelAuxiliary::CProjectParseOptions options;
        options.rootElements = &rootElements;
        options.progress = progress;
        // One pass builds the document and refuses nesting too deep for it
        // or more elements than the limits allow.
        work->parsed = QuorelAuxiliary::ParseProjectFile(bytes, &work->document, &work->failure, options);
        // The elements no module names are taken as the file holds them
        // before its bytes go.
        if (work->parsed)
            work->candidates = CandidateElementTexts(work->document, bytes, rootElements, moduleElements);
    }
    catch (const std::bad_alloc&)
    {
        *work = CReadWork();
        work->readReason = QApplication::translate("QApplication", "недостаточно памяти, чтобы прочитать файл");
    }
}

} // namespace

bool CQuorelModuleManager::OpenProject(const QString& path)
{
    // An open or a save already under way (its window lets events through).
    if (m_busy)
        return false;
    const CBusy busy(m_busy);
    m_lastOpenReachedModules = false;
    const QString readFailure = QApplication::translate("QApplication", "Не удалось открыть файл для чтения %1:\n%2.");
    CProjectProgressWindow window(m_pParent, CProjectProgressWindow::Opening, path);

    // The file is read and parsed on a thread of its own, so that a long
    // read can show how far it has come and be cancelled; the document is
    // handed over once the thread has ended.
    std::set<QString> moduleElements;
    for (const auto& module : ModuleElements())
        moduleElements.insert(module.second);
    CReadWork work;
    QuorelAuxiliary::CProjectReadProgress progress;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread reader([&] {
        ReadAndParse(path, moduleElements, &progress, &work);
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        ended.notify_all();
    });
    window.WaitForRead(
        [&] {
            const std::lock_guard<std::mutex> lock(mutex);
            return done;
        },
        progress,
        [&](int milliseconds) {
            std::unique_lock<std::mutex> lock(mutex);
            ended.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return done; });
        });
    reader.join();
    const qint64 readMs = window.Elapsed();
    // Cancelled: the project open before stays as it was.
    if (progress.IsCancelled())
        return false;
    if (!work.read)
    {
        window.Close();
        ShowFileWarning(readFailure, path, work.readReason);
        return false;
    }
    if (!work.parsed)
    {
        window.Close();
        switch (work.failure.kind)
        {
        case QuorelAuxiliary::CProjectParseFailure::Encoding:
            QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_message->GetTitle(), m_message->GetText(11, path), QMessageBox::Ok);
            break;
        case QuorelAuxiliary::CProjectParseFailure::OverLimit:
            ShowFileWarning(readFailure, path, work.failure.reason);
            break;
        default:
            QMessageBox::information(
                nullptr, m_message->GetTitle(),
                QApplication::translate("QApplication", "Ошибка разбора файла на строке %1, колонка %2:\n%3")
                    .arg(work.failure.line)
                    .arg(work.failure.column)
                    .arg(work.failure.reason),
                QMessageBox::Ok);
            break;
        }
        return false;
    }
    const QDomDocument document = work.document;
    work.document = QDomDocument();
    if (document.documentElement().tagName() != QLatin1String("root"))
    {
        window.Close();
        QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_message->GetTitle(), m_message->GetText(10, path), QMessageBox::Ok);
        return false;
    }
    m_lastOpenReachedModules = true;
    // The modules read one after the other; reading them costs about what
    // the parse cost.
    bool allRead = true;
    const CModuleCommand command(CModuleCommand::Load, m_pParent, m_message, QString(), document);
    int index = 0;
    for (const ModuleKey& key : m_modules)
    {
        window.ModuleStep(key.module ? key.module->GetName() : key.path, index++, int(m_modules.size()), readMs);
        CModuleCommand each = command;
        if (!each(key))
            allRead = false;
    }
    window.Close();
    // Read now: a module whose library could not be loaded reads nothing.
    m_kept = ElementsNoModuleReads(document, ModuleElements(), work.candidates);
    m_expectedSaveMs = window.Elapsed();
    ShowKeptElements();
    return allRead;
}

std::vector<std::pair<int, QString>> CQuorelModuleManager::ModuleElements() const
{
    std::vector<std::pair<int, QString>> elements;
    for (const ModuleKey& key : m_modules)
    {
        if (key.module)
            elements.emplace_back(int(key.type), key.module->GetElementName());
    }
    return elements;
}

void CQuorelModuleManager::ShowKeptElements()
{
    const QStringList names = KeptElementNames(m_kept);
    if (names.isEmpty())
        return;
    // A few names are enough to say what is kept. The element of a plug-in
    // seen here before and not loaded now is named by that module's name,
    // as the user knew it; any other by its tag.
    const int shownNames = 10;
    const CModuleIdentityCache cache(m_identityCache);
    std::set<QString> loaded;
    for (const auto& element : ModuleElements())
        loaded.insert(element.second);
    QStringList tags;
    QStringList titles;
    for (const QString& name : names.mid(0, shownNames))
    {
        tags << QLatin1Char('<') + name + QLatin1Char('>');
        titles << (loaded.count(name) ? QString() : cache.TitleOfElement(name));
    }
    QString list;
    if (std::all_of(titles.cbegin(), titles.cend(), [](const QString& title) { return title.isEmpty(); }))
        list = (names.size() == 1 ? QApplication::translate("QApplication", "элемент %1")
                                  : QApplication::translate("QApplication", "элементы %1"))
                   .arg(tags.join(QStringLiteral(", ")));
    else
    {
        QStringList each;
        for (int i = 0; i < tags.size(); ++i)
            each << (titles.at(i).isEmpty() ? QApplication::translate("QApplication", "элемент %1").arg(tags.at(i))
                                            : QApplication::translate("QApplication", "модуль \"%1\"").arg(titles.at(i)));
        list = each.join(QStringLiteral(", "));
    }
    if (names.size() > shownNames)
        list += QApplication::translate("QApplication", " и ещё %1").arg(names.size() - shownNames);
    QMessageBox box(QMessageBox::Information, m_message->GetTitle(), m_message->GetText(16, list), QMessageBox::Ok,
                    QuorelAuxiliary::MessageParent());
    // Element names are no markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool CQuorelModuleManager::WriteKeptElements(const QString& path, int after, QString* reason) const
{
    QByteArray bytes;
    for (const CKeptElement& element : m_kept)
    {
        if (element.after == after)
            bytes += element.bytes + '\n';
    }
    return bytes.isEmpty() || QuorelAuxiliary::AppendBytesToFile(path, bytes, reason);
}

bool CQuorelModuleManager::LastOpenReachedModules() const
{
    return m_lastOpenReachedModules;
}

bool CQuorelModuleManager::SaveProject(const QString& path)
{
    if (m_busy)
        return false;
    const CBusy busy(m_busy);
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

    // The modules append to a temporary file beside the target, named after
    // it; the target is replaced by it only when the whole project has been
    // written, so a failed save leaves the previous file as it was. The
    // replaced file keeps its permissions; a new one gets those of any new
    // file of the user.
    struct stat targetStatus;
    const bool replacing = ::stat(QFile::encodeName(targetPath).constData(), &targetStatus) == 0;
    CSaveTemporary temporary;
    QString reason;
    if (!temporary.Create(targetPath, replacing ? int(targetStatus.st_mode & 0777) : -1, &reason))
    {
        ShowFileWarning(writeFailure, path, reason);
        return false;
    }
    const QString temporaryPath = temporary.Path();
    const QByteArray opening("<root>");
    if (!temporary.Write(opening, &reason))
    {
        ShowFileWarning(writeFailure, path, reason);
        return false;
    }

    // The modules' elements in module order, each element no module reads
    // after the module element it followed in the file. A save expected to
    // take long (as long as the last one, or the open) shows its window at
    // once.
    CProjectProgressWindow window(m_pParent, CProjectProgressWindow::Saving, path);
    bool modulesDone = true;
    bool keptWritten = WriteKeptElements(temporaryPath, CKeptElement::BeforeEveryModule, &reason);
    std::set<int> types;
    const CModuleCommand command(CModuleCommand::Save, m_pParent, m_message, temporaryPath);
    int index = 0;
    for (const ModuleKey& key : m_modules)
    {
        window.ModuleStep(key.module ? key.module->GetName() : key.path, index++, int(m_modules.size()),
                          m_expectedSaveMs);
        CModuleCommand each = command;
        if (!each(key))
            modulesDone = false;
        types.insert(int(key.type));
        if (keptWritten)
            keptWritten = WriteKeptElements(temporaryPath, int(key.type), &reason);
    }
    for (const CKeptElement& element : m_kept)
    {
        if (keptWritten && element.after != CKeptElement::BeforeEveryModule && !types.count(element.after))
            keptWritten = QuorelAuxiliary::AppendBytesToFile(temporaryPath, element.bytes + '\n', &reason);
    }
    window.FinishingStep();
    // The time the next save is expected to take: this one's, without the
    // user's answer to a question.
    const qint64 writtenMs = window.Elapsed();
    if (!keptWritten)
    {
        window.Close();
        ShowFileWarning(writeFailure, path, reason);
        return false;
    }

    if (!QuorelAuxiliary::AppendBytesToFile(temporaryPath, QByteArray("</root>"), &reason))
    {
        window.Close();
        ShowFileWarning(writeFailure, path, reason);
        return false;
    }
    if (!modulesDone)
        return false;

    // A file that open would refuse is written only when the user wants it.
    if (!QuorelAuxiliary::ProjectFileWithinLimits(temporaryPath, &reason))
    {
        window.Close();
        const QMessageBox::StandardButton answer =
            QMessageBox::warning(m_pParent, m_message->GetTitle(), m_message->GetText(13).arg(path, reason),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }

    // On the disk before it takes the target's place.
    if (!temporary.Sync(&reason))
    {
        window.Close();
        ShowFileWarning(writeFailure, path, reason);
        return false;
    }
    // The target is checked again at the last moment: only a regular file
    // or nothing is replaced.
    const QByteArray targetName = QFile::encodeName(targetPath);
    struct stat status;
    window.Close();
    if (::lstat(targetName.constData(), &status) == 0 && !S_ISREG(status.st_mode))
    {
        ShowCritical(m_message->GetText(12, path));
        return false;
    }
    if (!temporary.ReplaceTarget(&reason))
    {
        ShowFileWarning(writeFailure, path, reason);
        return false;
    }
    m_expectedSaveMs = writtenMs;
    return true;
}

void CQuorelModuleManager::NewProject()
{
    m_kept.clear();
    m_expectedSaveMs = 0;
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
