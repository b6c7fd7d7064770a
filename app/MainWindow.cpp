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

namespace Quorel
{

namespace
{

const char* const ProjectSettingsName = "Сведения о проекте";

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
    slotUpdateTitle();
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
    EndManualOpeners();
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
    AddStyleEntries(styles);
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

} // namespace Quorel
