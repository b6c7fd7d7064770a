#include "MainWindow.h"

#include "DewPonitDialog.h"
#include "KvConversionDialog.h"
#include "MessageBoxTitle.h"
#include "PngIcon.h"
#include "ProjectChanges.h"
#include "ProjectFileText.h"
#include "QuorelStyle.h"
#include "ReportSettings.h"
#include "SettingsDialog.h"

#include "CommonDatabaseSet.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLibrary>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <iterator>

namespace Quorel
{

namespace
{

const char* const ProjectSettingsName = "Сведения о проекте";
const char* const ProgramTitle = "Комплекс Quorel";
const char* const StyleKey = "Global/Style";
const char* const ProjectFolderKey = "Global/ProjectFolder";

// The styles of the "Стили" menu, in menu order.
const char* const MenuStyles[] = {"Plastique", "Windows", "Motif", "Cleanlooks", "CDE", "WindowsXP"};

// Desktop calculators tried in this order when Quorel.ini names none.
const char* const DesktopCalculators[] = {"gnome-calculator", "galculator", "kcalc", "xcalc"};

// The object name of the processes that open the manual.
const char* const ManualOpenerName = "manualOpener";
// An opener still running after this long has started a viewer (some wait
// for the viewer to close): how it ends then says nothing about the manual.
const int ManualOpenerSettledMs = 10000;

QString& ManualOpenerProgram()
{
    static QString program = QStringLiteral("xdg-open");
    return program;
}

} // namespace

QString CMainWindow::AppFile(const QString& suffix)
{
    return QuorelAuxiliary::ApplicationDir() + suffix;
}

QIcon CMainWindow::ImageIcon(const QString& name)
{
    // Each picture is read once: the tree's groups and modules share them.
    auto found = m_icons.find(name);
    if (found == m_icons.end())
        found = m_icons.insert(name, PngIcon(AppFile(QStringLiteral("/Images/") + name)));
    return *found;
}

CMainWindow::CMainWindow() : QMainWindow(nullptr)
{
    m_pProcess = new QProcess(this);
    // The file is opened and its tables read after the window's first frame,
    // a step a turn of the event loop (a file that cannot be used is said
    // then), or when first needed: the project page shows the project's
    // place by name until its lists are wanted.
    m_holder.reset(new CCommonDatabaseSet(CCommonDatabaseSet::DefaultDatabaseFile(),
                                          CCommonDatabaseSet::ReadOnFirstUse));
    m_message.reset(new CMessage);
    // Input (for the title), the first frame, message boxes about to show
    // (their width): from the start, so that boxes shown while the window is
    // built are seen too.
    qApp->installEventFilter(this);
    // Before the window's widgets are made, so that none has to follow the
    // change.
    RestoreStyle();

    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_holder->SetClimateEdition(ReadClimateEdition() ? 0 : 1);

    BuildMenus();
    TickCurrentStyle();
    setWindowIcon(ImageIcon(QStringLiteral("Quorel.png")));
    setWindowTitle(tr(ProgramTitle));
    Centre();

    if (!BindModuleManager())
        return;
    m_ready = true;

    FillModuleTree();
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &CMainWindow::slotTabIndexChanged);
    m_pSplitter->setSizes({256, 768});
    m_pSplitter->setOpaqueResize(false);
    ShowModulePages(QString(), tr(ProjectSettingsName));
    // A missing library is said at once; loading it (a second of printing
    // and workbook libraries on some systems) waits until the window has
    // shown its first frame, or until the blank generator needs it.
    m_reportLibraryPresent = QFile::exists(ReportManagerPath());
    if (!m_reportLibraryPresent)
        ShowError(m_message->GetText(13));

    // A module that does not follow its changes tells of them only when
    // asked, and asking writes its element: for such modules the title is
    // brought up to date once input has paused, not on every keystroke.
    m_pTitleTimer = new QTimer(this);
    m_pTitleTimer->setSingleShot(true);
    m_pTitleTimer->setInterval(300);
    connect(m_pTitleTimer, &QTimer::timeout, this, &CMainWindow::slotUpdateTitle);
    // A module that follows its changes says each one: the mark follows at
    // once, and nothing is written to find it.
    connect(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed, this,
            &CMainWindow::slotUpdateTitle);
    slotUpdateTitle();
}

CMainWindow::~CMainWindow()
{
    // Openers of the manual still running are ended without a word (a viewer
    // they started stays open).
    for (QProcess* opener : findChildren<QProcess*>(QLatin1String(ManualOpenerName)))
    {
        opener->disconnect();
        if (opener->state() != QProcess::NotRunning)
        {
            opener->kill();
            opener->waitForFinished(1000);
        }
    }
    m_reportPreload.Release();
    // Texts of the tree and the tabs may share the string data of the
    // plug-ins (their names and groups): they go before the plug-ins are
    // unloaded.
    m_pTreeWidget->clear();
    m_pTabWidget->clear();
    if (m_pReportManager)
        m_pReportManager->Release();
    m_pReportManager = nullptr;
    if (m_pModuleManager)
        delete m_pModuleManager;
    m_pModuleManager = nullptr;
    // The modules hold the report manager too: its library goes after them.
    if (m_reportLibrary)
        m_reportLibrary->unload();
    if (m_moduleLibrary)
        m_moduleLibrary->unload();
    m_styleActions.clear();
    m_projectPath.clear();
    m_message.reset();
    m_moduleLibrary.reset();
    m_reportLibrary.reset();
    m_holder.reset();
}

void CMainWindow::ShowError(const QString& text)
{
    QMessageBox::critical(this, m_message->GetTitle(), text, QMessageBox::Ok);
}

void CMainWindow::ShowNotice(const QString& text)
{
    QMessageBox::information(this, m_message->GetTitle(), text, QMessageBox::Ok);
}

bool CMainWindow::AskQuestion(const QString& text)
{
    return QMessageBox::question(this, m_message->GetTitle(), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void CMainWindow::BuildMenus()
{
    struct Entry
    {
        const char* text;
        const char* shortcut;
        void (CMainWindow::*slot)();
    };

    QMenu* file = menubar->addMenu(tr("Файл"));
    const Entry fileEntries[] = {
        {"Новый", "Ctrl+N", &CMainWindow::slotNew},
        {"Открыть...\tCtrl+O", "Ctrl+O", &CMainWindow::slotOpen},
        {"Сохранить...\tCtrl+S", "Ctrl+S", &CMainWindow::slotSave},
        {"Сохранить как...\tCtrl+Shift+S", "Ctrl+Shift+S", &CMainWindow::slotSaveAs},
    };
    for (const Entry& entry : fileEntries)
    {
        auto* action = new QAction(tr(entry.text), this);
        action->setShortcut(QKeySequence(tr(entry.shortcut)));
        connect(action, &QAction::triggered, this, entry.slot);
        file->addAction(action);
    }
    file->addSeparator();
    auto* quit = new QAction(tr("Выйти\tCtrl+Q"), this);
    quit->setShortcut(QKeySequence(tr("Ctrl+Q")));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    file->addAction(quit);

    QMenu* tools = menubar->addMenu(tr("Инструменты"));
    const Entry toolEntries[] = {
        {"Калькулятор...", nullptr, &CMainWindow::slotCalc},
        {"Конвертер...", nullptr, &CMainWindow::slotMensorix},
        {"Генератор бланков...", nullptr, &CMainWindow::slotGenBlank},
        {"Перевод Кv в КМС...", nullptr, &CMainWindow::slotCalcKMS},
        {"Температура точки росы...", nullptr, &CMainWindow::slotCalcDew},
        {"Настройки...", nullptr, &CMainWindow::slotsettingsClicked},
    };
    for (const Entry& entry : toolEntries)
    {
        auto* action = new QAction(tr(entry.text), this);
        connect(action, &QAction::triggered, this, entry.slot);
        tools->addAction(action);
    }

    QMenu* help = menubar->addMenu(tr("Помощь"));
    auto* manual = new QAction(tr("Руководство"), this);
    connect(manual, &QAction::triggered, this, &CMainWindow::slotManual);
    help->addAction(manual);
    help->addSeparator();
    auto* about = new QAction(tr("О программе..."), this);
    connect(about, &QAction::triggered, this, &CMainWindow::slotAbout);
    help->addAction(about);

    QMenu* references = menubar->addMenu(tr("Справки"));
    connect(references, &QMenu::triggered, this, &CMainWindow::slotHelpsActions);
    if (m_holder)
    {
        for (const QString& name : m_holder->GetReferenceNames())
            references->addAction(new QAction(name, this));
    }

    QMenu* styles = menubar->addMenu(tr("Стили"));
    void (CMainWindow::*const styleSlots[])() = {
        &CMainWindow::slotStylePlastique, &CMainWindow::slotStyleWindows, &CMainWindow::slotStyleMotif,
        &CMainWindow::slotStyleCleanlooks, &CMainWindow::slotStyleCDE,     &CMainWindow::slotStyleWindowsXP,
    };
    static_assert(std::size(styleSlots) == std::size(MenuStyles), "one slot for every style of the menu");
    for (std::size_t i = 0; i < std::size(MenuStyles); ++i)
    {
        auto* action = new QAction(QString::fromLatin1(MenuStyles[i]), this);
        m_styleActions.push_back(action);
        connect(action, &QAction::triggered, this, styleSlots[i]);
        action->setCheckable(true);
        styles->addAction(action);
    }
}

void CMainWindow::Centre()
{
    QScreen* screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const int x = (available.width() - width()) / 2;
    const int y = (available.height() - height()) / 2;
    setGeometry(QRect(x, y, width(), height()));
    updateGeometry();
}

QString CMainWindow::ModuleManagerPath()
{
    return AppFile(QStringLiteral("/QuorelModuleManager.so"));
}

bool CMainWindow::BindModuleManager()
{
    const QString path = ModuleManagerPath();
    m_moduleLibrary.reset(new QLibrary(path));
    if (!QFile::exists(path))
    {
        ShowError(m_message->GetText(2));
        return false;
    }
    auto factory = reinterpret_cast<CreateQuorelModuleManagerFunc>(m_moduleLibrary->resolve("CreateQuorelModuleManager"));
    if (!factory)
    {
        ShowError(m_message->GetText(3));
        return false;
    }
    m_pModuleManager = factory(m_pTabWidget, m_holder.data());
    if (!m_pModuleManager)
    {
        ShowError(m_message->GetText(4));
        return false;
    }
    m_pModuleManager->AddRef();
    return true;
}

QString CMainWindow::ReportManagerPath()
{
    return AppFile(QStringLiteral("/Modules/QuorelReportManager.so"));
}

void CMainWindow::StartReportPreload()
{
    if (m_reportManagerBound || !m_reportLibraryPresent || m_reportPreload.IsStarted())
        return;
    // Mapping the libraries is most of the report manager's load; the
    // system's printing plug-in and what it links are mapped too, for the
    // printer of the first preview or PDF file. The report manager itself is
    // made here once they are mapped.
    const QString report = ReportManagerPath();
    m_reportPreload.Start(
        [report] {
            QStringList paths{report};
            for (const QString& folder : QCoreApplication::libraryPaths())
            {
                const QDir dir(folder + QStringLiteral("/printsupport"));
                for (const QString& name : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
                    paths << dir.absoluteFilePath(name);
            }
            return paths;
        },
        [this] { QMetaObject::invokeMethod(this, [this] { BindReportManager(); }, Qt::QueuedConnection); });
}

void CMainWindow::ReadReferenceData()
{
    // One database a turn of the event loop: input is answered in between.
    if (m_holder && m_holder->ReadNext())
    {
        QTimer::singleShot(0, this, &CMainWindow::ReadReferenceData);
        return;
    }
    // The report manager's libraries are mapped once what the window shows
    // and reads is done: mapping them beside the reading only slowed it.
    StartReportPreload();
    // A table or value of the reference database that cannot be used is
    // said once, at start.
    if (m_holder)
        m_holder->ShowLoadProblems();
}

void CMainWindow::BindReportManager()
{
    // The libraries stay mapped until the report manager holds them.
    m_reportPreload.Wait();
    LoadReportManager();
    m_reportPreload.Release();
}

void CMainWindow::LoadReportManager()
{
    if (m_reportManagerBound || !m_reportLibraryPresent)
        return;
    m_reportManagerBound = true;
    const QString path = ReportManagerPath();
    m_reportLibrary.reset(new QLibrary(path));
    // Loaded by this window in its own right: the modules' handles of the
    // same library may be gone before the window is.
    m_reportLibrary->load();
    auto factory = reinterpret_cast<CreateReportManagerFunc>(m_reportLibrary->resolve("CreateReportManager"));
    if (!factory)
    {
        ShowError(m_message->GetText(14, path));
        return;
    }
    m_pReportManager = factory();
    if (!m_pReportManager)
    {
        ShowError(m_message->GetText(15));
        return;
    }
    m_pReportManager->AddRef();
}

// ---------------------------------------------------------------------------
// Module tree and pages

void CMainWindow::FillModuleTree()
{
    connect(m_pTreeWidget, &QTreeWidget::itemDoubleClicked, this, &CMainWindow::slotDblClickTree);
    m_pTreeWidget->setColumnCount(1);
    m_pTreeWidget->setHeaderLabel(tr("Расчётные модули"));
    m_pTreeWidget->setHeaderHidden(true);
    if (!m_pModuleManager)
        return;
    for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
    {
        if (!key.module)
            continue;
        if (key.module->GetModuleType() == QuorelInterfaces::ModuleProjectSettings)
            AddProjectItem(key.module);
        else
            AddModuleItem(key.module);
    }
}

void CMainWindow::AddProjectItem(QuorelInterfaces::IQuorelAddonModule* module)
{
    auto* item = new QTreeWidgetItem(QStringList(module->GetName()));
    item->setIcon(0, ImageIcon(QStringLiteral("project_properties.png")));
    m_pTreeWidget->addTopLevelItem(item);
}

void CMainWindow::AddModuleItem(QuorelInterfaces::IQuorelAddonModule* module)
{
    QTreeWidgetItem* group = FindTopGroup(module->GetGroup());
    QTreeWidgetItem* subgroup = FindSubgroup(module->GetSubgroup(), group);
    auto* item = new QTreeWidgetItem(QStringList(module->GetName()));
    item->setIcon(0, ImageIcon(QStringLiteral("addon_module.png")));
    if (subgroup)
        subgroup->addChild(item);
    else if (group)
        group->addChild(item);
    else
        m_pTreeWidget->addTopLevelItem(item);
}

QTreeWidgetItem* CMainWindow::FindTopGroup(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    const QList<QTreeWidgetItem*> found = m_pTreeWidget->findItems(name, Qt::MatchExactly, 0);
    if (found.size() > 1)
        return nullptr;
    if (found.size() == 1)
        return found.first();
    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setIcon(0, ImageIcon(QStringLiteral("project_group.png")));
    m_pTreeWidget->addTopLevelItem(item);
    return item;
}

QTreeWidgetItem* CMainWindow::FindSubgroup(const QString& name, QTreeWidgetItem* group)
{
    if (name.isEmpty() || !group)
        return nullptr;
    for (int i = 0; i < group->childCount(); ++i)
    {
        if (group->child(i)->text(0) == name)
            return group->child(i);
    }
    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setIcon(0, ImageIcon(QStringLiteral("project_group.png")));
    group->addChild(item);
    return item;
}

void CMainWindow::slotDblClickTree(QTreeWidgetItem* pItem, int nColumn)
{
    if (!pItem || pItem->childCount() > 0)
        return;
    const QString name = pItem->text(nColumn);
    ShowModulePages(m_lastModuleName, name);
    m_lastModuleName = name;
}

void CMainWindow::ShowModulePages(const QString& previousName, const QString& name)
{
    if (!m_pModuleManager)
        return;
    if (!previousName.isEmpty())
    {
        const auto* previous = m_pModuleManager->GetModuleLayouts(previousName);
        if (!previous)
        {
            ShowError(m_message->GetText(8, previousName));
            return;
        }
        for (std::size_t i = 0; i < previous->size(); ++i)
        {
            QuorelInterfaces::Layout* layout = previous->at(i);
            if (layout && layout->page)
            {
                if (auto* dialog = qobject_cast<QDialog*>(layout->page))
                    dialog->done(0);
            }
            else
            {
                ShowError(m_message->GetText(9, unsigned(i), previousName));
            }
        }
    }
    const auto* layouts = m_pModuleManager->GetModuleLayouts(name);
    if (!layouts)
    {
        ShowError(m_message->GetText(8, name));
        return;
    }
    m_pTabWidget->clear();
    m_currentPage = -1;
    for (std::size_t i = 0; i < layouts->size(); ++i)
    {
        QuorelInterfaces::Layout* layout = layouts->at(i);
        if (layout && layout->page)
            m_pTabWidget->addTab(layout->page, layout->caption);
        else
            ShowError(m_message->GetText(9, unsigned(i), name));
    }
}

void CMainWindow::slotTabIndexChanged(int nIndex)
{
    if (m_closing)
        return;
    if (m_currentPage != -1)
    {
        auto* page = qobject_cast<QDialog*>(m_pTabWidget->widget(m_currentPage));
        if (!page)
            return;
        page->done(0);
    }
    if (nIndex != -1)
    {
        auto* page = qobject_cast<QDialog*>(m_pTabWidget->widget(nIndex));
        if (!page)
            return;
        page->done(1);
        page->show();
    }
    m_currentPage = nIndex;
}

// ---------------------------------------------------------------------------
// Project commands and closing

void CMainWindow::slotNew()
{
    if (!m_pModuleManager)
        return;
    if (!SaveChangesFirst())
        return;
    m_pModuleManager->NewProject();
    SetProjectPath(QString());
}

QString CMainWindow::ProjectFolder() const
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    const QString folder = settings.value(QLatin1String(ProjectFolderKey)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return AppFile(QStringLiteral("/Projects"));
}

void CMainWindow::RememberProjectFolder(const QString& path)
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    settings.setValue(QLatin1String(ProjectFolderKey), QFileInfo(path).absolutePath());
    settings.sync();
}

void CMainWindow::SetProjectPath(const QString& path)
{
    m_projectPath = path;
    // The report manager names workbooks after the project file.
    qApp->setProperty(QuorelInterfaces::ProjectPathProperty, path);
    m_unsavedAfterFailedSave = false;
    slotUpdateTitle();
}

bool CMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Whatever the user does may change a module's data: typing, clicking,
    // scrolling a spin box, closing a dialog (the window is activated again).
    switch (event->type())
    {
    case QEvent::Paint:
        // The first frame of the window: what start-up put off follows.
        if (!m_firstFramePainted && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
        {
            m_firstFramePainted = true;
            QTimer::singleShot(0, this, &CMainWindow::ReadReferenceData);
        }
        break;
    case QEvent::Show:
        // Before the box sizes itself (the filter sees the event first).
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            FitMessageBoxToTitle(box);
        break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::WindowActivate:
        // Modules that follow their changes say them at once: only the others
        // are asked, once input has paused.
        if (m_pTitleTimer && AnyModuleNotFollowingChanges())
            m_pTitleTimer->start();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainWindow::slotUpdateTitle()
{
    if (m_pTitleTimer)
        m_pTitleTimer->stop();
    QString title = tr(ProgramTitle);
    if (!m_projectPath.isEmpty())
        title = QFileInfo(m_projectPath).fileName() + QStringLiteral(" - ") + title;
    // The mark: a module whose data changed since the file was read or
    // written (a module that does not follow its changes compares what a save
    // would write with the file). The question on leaving compares exactly.
    if (HasAnyChanges())
        title = QStringLiteral("*") + title;
    if (windowTitle() != title)
        setWindowTitle(title);
}

void CMainWindow::slotOpen()
{
    if (!m_pModuleManager)
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Открыть проект Quorel"), ProjectFolder(),
                                                      tr("Файлы Quorel Project (*.xml)"));
    if (path.isEmpty())
        return;
    RememberProjectFolder(path);
    if (!m_pModuleManager->OpenProject(path))
    {
        // The module manager has said what went wrong. A file refused before
        // any module read it leaves the open project as it was: its file,
        // title and changes. Modules that read part of the file hold another
        // project now: the next Save must ask for a file instead of writing
        // over the project opened before.
        if (m_pModuleManager->LastOpenReachedModules())
            SetProjectPath(QString());
        else
            slotUpdateTitle();
        return;
    }
    SetProjectPath(path);
    ShowNotice(m_message->GetText(17));
}

bool CMainWindow::SaveProjectTo(const QString& path)
{
    // Only a regular file is replaced by the project (or a new name taken):
    // a device, a pipe or a folder under that name is left alone.
    const QFileInfo target(path);
    if ((target.exists() || target.isSymLink()) && !target.isFile())
    {
        ShowError(m_message->GetText(30, path));
        return false;
    }
    // The modules take what they wrote for their saved state; when the file
    // was not replaced after all, changes they held are still unsaved.
    const bool modified = IsAnyModuleModified();
    menubar->setEnabled(false);
    const bool saved = m_pModuleManager->SaveProject(path);
    menubar->setEnabled(true);
    m_unsavedAfterFailedSave = !saved && modified;
    if (!saved)
        ShowError(m_message->GetText(22, path));
    slotUpdateTitle();
    return saved;
}

bool CMainWindow::SaveProjectAs()
{
    if (!m_pModuleManager)
        return false;
    // The dialog itself adds the suffix to a bare name, so its question about
    // replacing an existing file is asked about the file really written.
    QFileDialog dialog(this, tr("Сохранить проект Quorel"), ProjectFolder(),
                       tr("Файлы Quorel Project (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString path = dialog.selectedFiles().first();
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        path += QLatin1String(".xml");
    RememberProjectFolder(path);
    if (!SaveProjectTo(path))
        return false;
    SetProjectPath(path);
    ShowNotice(m_message->GetText(18));
    return true;
}

void CMainWindow::slotSaveAs()
{
    SaveProjectAs();
}

bool CMainWindow::SaveProject()
{
    if (!m_pModuleManager)
        return false;
    if (m_projectPath.isEmpty())
        return SaveProjectAs();
    if (!SaveProjectTo(m_projectPath))
        return false;
    ShowNotice(m_message->GetText(18));
    return true;
}

void CMainWindow::slotSave()
{
    SaveProject();
}

bool CMainWindow::IsAnyModuleModified()
{
    if (!m_pModuleManager)
        return false;
    if (m_unsavedAfterFailedSave)
        return true;
    for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
    {
        if (key.module && key.module->IsModified())
            return true;
    }
    return false;
}

bool CMainWindow::HasAnyChanges()
{
    if (!m_pModuleManager)
        return false;
    if (m_unsavedAfterFailedSave)
        return true;
    // The modules that follow their changes answer from a mark they keep;
    // the others compare what a save would write, so they are asked last and
    // only when no module has said a change.
    for (const bool following : {true, false})
    {
        for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
        {
            if (key.module && key.module->FollowsChanges() == following && key.module->HasChanges())
                return true;
        }
    }
    return false;
}

bool CMainWindow::AnyModuleNotFollowingChanges() const
{
    if (!m_pModuleManager)
        return false;
    for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
    {
        if (key.module && !key.module->FollowsChanges())
            return true;
    }
    return false;
}

bool CMainWindow::SaveChangesFirst()
{
    // The title shows the state the question is about.
    slotUpdateTitle();
    if (!IsAnyModuleModified())
        return true;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, m_message->GetTitle(), m_message->GetText(16),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
        return true;
    if (answer == QMessageBox::Yes)
        return SaveProject();
    return false;
}

void CMainWindow::closeEvent(QCloseEvent* pEvent)
{
    if (!AskQuestion(m_message->GetText(10)))
    {
        pEvent->ignore();
        return;
    }
    if (!SaveChangesFirst())
    {
        // Cancelled, or the user wanted the data kept but nothing was
        // saved: stay open.
        pEvent->ignore();
        return;
    }
    m_closing = true;
    pEvent->accept();
}

// ---------------------------------------------------------------------------
// Settings

bool CMainWindow::ReadClimateEdition()
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    // Without a setting the 2013 edition is used: the 1999 edition holds
    // only the default settlement.
    return settings.value(QStringLiteral("Global/ClimateDatabase"), 2013).toInt() == 1999;
}

void CMainWindow::slotsettingsClicked()
{
    const bool edition1999 = ReadClimateEdition();
    SettingsDialog dialog(nullptr);
    dialog.SetEdition1999(edition1999);
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    // The folder the report manager saves workbooks to.
    const QString reportFolderKey = QLatin1String(QuorelInterfaces::ReportFolderKey);
    dialog.SetReportFolder(settings.value(reportFolderKey).toString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool chosen1999 = dialog.IsEdition1999();
    settings.setValue(QStringLiteral("Global/ClimateDatabase"), chosen1999 ? 1999 : 2013);
    if (dialog.ReportFolder().isEmpty())
        settings.remove(reportFolderKey);
    else
        settings.setValue(reportFolderKey, dialog.ReportFolder());
    if (m_holder)
        m_holder->SetClimateEdition(chosen1999 ? 0 : 1);
    if (m_pModuleManager)
    {
        for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
        {
            if (key.module)
                key.module->Notify(QuorelInterfaces::NotifyClimateDatabase);
        }
    }
    settings.sync();
}

// ---------------------------------------------------------------------------
// Tools, help, references, styles

QString CMainWindow::CalculatorProgram()
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    const QString configured = settings.value(QStringLiteral("Global/Calculator")).toString().trimmed();
    if (!configured.isEmpty())
        return configured;
    for (const char* name : DesktopCalculators)
    {
        if (!QStandardPaths::findExecutable(QLatin1String(name)).isEmpty())
            return QLatin1String(name);
    }
    return QLatin1String(DesktopCalculators[0]);
}

QString CMainWindow::ConverterProgram()
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    const QString configured = settings.value(QStringLiteral("Global/Converter")).toString().trimmed();
    return configured.isEmpty() ? QStringLiteral("Mensorix") : configured;
}

QStringList CMainWindow::ConverterArguments()
{
    return {QStringLiteral("--caller=Quorel"), QStringLiteral("--mode=units"), QStringLiteral("--language=ru"),
            QStringLiteral("--single-instance")};
}

void CMainWindow::StartProgram(const QString& program, const QStringList& arguments)
{
    if (m_pProcess->state() != QProcess::NotRunning)
    {
        // The process object already runs the other program.
        ShowNotice(m_message->GetText(23, program));
        return;
    }
    m_pProcess->start(program, arguments, QIODevice::ReadWrite);
    if (!m_pProcess->waitForStarted())
        ShowNotice(m_message->GetText(23, program));
}

void CMainWindow::slotCalc()
{
    StartProgram(CalculatorProgram(), QStringList());
}

void CMainWindow::slotMensorix()
{
    StartProgram(ConverterProgram(), ConverterArguments());
}

void CMainWindow::slotCalcKMS()
{
    KvConversionDialog dialog(nullptr);
    dialog.exec();
}

void CMainWindow::slotCalcDew()
{
    DewPonitDialog dialog(nullptr);
    dialog.exec();
}

void CMainWindow::SetManualOpener(const QString& program)
{
    ManualOpenerProgram() = program;
}

QString CMainWindow::ManualOpener()
{
    return ManualOpenerProgram();
}

void CMainWindow::ManualNotOpened(const QString& path)
{
    ShowNotice(m_message->GetText(19) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

void CMainWindow::slotManual()
{
    const QString path = AppFile(QStringLiteral("/help.pdf"));
    if (!QFileInfo(path).isFile())
    {
        ManualNotOpened(path);
        return;
    }
    // The opener says by its exit status whether the desktop could show the
    // file (it fails when no application is registered for PDF files). It is
    // waited for beside the event loop: the window stays answering.
    auto* opener = new QProcess(this);
    opener->setObjectName(QLatin1String(ManualOpenerName));
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer running;
    running.start();
    connect(opener, &QProcess::errorOccurred, this, [this, opener, path](QProcess::ProcessError error) {
        // A crash is told by finished as well.
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        ManualNotOpened(path);
    });
    connect(opener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, opener, path, running](int code, QProcess::ExitStatus status) {
                opener->deleteLater();
                if ((status != QProcess::NormalExit || code != 0) && running.elapsed() < ManualOpenerSettledMs)
                    ManualNotOpened(path);
            });
    opener->start(ManualOpenerProgram(), {path}, QIODevice::ReadOnly);
}

void CMainWindow::slotAbout()
{
    QMessageBox::about(this, tr("О программе"), m_message->GetText(11));
}

void CMainWindow::slotHelpsActions(QAction* pAction)
{
    if (!pAction)
        return;
    if (!m_holder)
        return;
    const QString text = pAction->text();
    auto& climate = m_holder->GetClimateDatabase();
    if (climate && climate->GetDatabaseName() == text)
    {
        climate->ShowRedactor();
        return;
    }
    for (QuorelInterfaces::IQuorelCommonDatabase* database : m_holder->GetDatabases())
    {
        if (database && database->GetDatabaseName() == text)
        {
            database->ShowRedactor();
            return;
        }
    }
}

void CMainWindow::ApplyStyle(QStyle* style)
{
    QApplication::setStyle(new CQuorelStyle(style));
    QApplication::setPalette(style->standardPalette());
}

void CMainWindow::SetStyle(const QString& key, int position, bool remember)
{
    QStyle* style = QStyleFactory::create(key);
    if (style)
    {
        ApplyStyle(style);
        if (remember && position >= 0 && position < int(m_styleActions.size()))
        {
            QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
            settings.setValue(QLatin1String(StyleKey), m_styleActions[std::size_t(position)]->text());
            settings.sync();
        }
    }
    // A style this system lacks keeps the current one ticked.
    TickCurrentStyle();
}

void CMainWindow::TickCurrentStyle()
{
    const QString current = QApplication::style() ? QApplication::style()->objectName() : QString();
    bool ticked = false;
    for (QAction* action : m_styleActions)
    {
        const QString key = action->text();
        const bool isCurrent = !ticked && key.compare(current, Qt::CaseInsensitive) == 0;
        action->setChecked(isCurrent);
        ticked = ticked || isCurrent;
    }
}

void CMainWindow::RestoreStyle()
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    const QString stored = settings.value(QLatin1String(StyleKey)).toString();
    for (const char* name : MenuStyles)
    {
        if (!stored.isEmpty() && QLatin1String(name) == stored)
        {
            // A remembered style this system lacks keeps the current one.
            if (QStyle* style = QStyleFactory::create(stored))
                ApplyStyle(style);
            return;
        }
    }
    // A system style the menu does not offer: the program starts in the
    // first style of the menu that this system has, so that one is ticked.
    const QString current = QApplication::style() ? QApplication::style()->objectName() : QString();
    for (const char* name : MenuStyles)
    {
        if (QLatin1String(name).compare(current, Qt::CaseInsensitive) == 0)
            return;
    }
    const QStringList available = QStyleFactory::keys();
    for (const char* name : MenuStyles)
    {
        if (!available.contains(QLatin1String(name), Qt::CaseInsensitive))
            continue;
        if (QStyle* style = QStyleFactory::create(QLatin1String(name)))
            ApplyStyle(style);
        return;
    }
}

void CMainWindow::slotStylePlastique()
{
    SetStyle(QStringLiteral("Plastique"), 0);
}

void CMainWindow::slotStyleWindows()
{
    SetStyle(QStringLiteral("Windows"), 1);
}

void CMainWindow::slotStyleMotif()
{
    SetStyle(QStringLiteral("Motif"), 2);
}

void CMainWindow::slotStyleCleanlooks()
{
    SetStyle(QStringLiteral("Cleanlooks"), 3);
}

void CMainWindow::slotStyleCDE()
{
    SetStyle(QStringLiteral("CDE"), 4);
}

void CMainWindow::slotStyleWindowsXP()
{
    SetStyle(QStringLiteral("WindowsXP"), 5);
}

void CMainWindow::slotGenBlank()
{
    BindReportManager();
    if (!m_pReportManager)
    {
        ShowNotice(m_message->GetText(20));
        return;
    }
    GenerateBlank();
}

} // namespace Quorel
