/*
 * Qt Test suite that runs the module manager against real plug-in libraries copied into temporary
 * folders. A test installs plug-ins, creates a manager through the factory, drives it by the text
 * fields on the modules' pages, then saves or opens project files and compares bytes, field texts
 * and message boxes. Boxes are modal, so an answer has to be registered before the call that
 * raises one; cleanup() then checks that no answer is left over. Tests that change process-wide
 * state (project limits, read delay, umask) put it back before their checks, because a failed
 * check leaves the test function at once.
 */
#include "ModalAnswerer.h"
#include "ProjectFileText.h"
#include "QuorelModuleManager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

#include <dlfcn.h>
#include <sys/stat.h>
#include <utime.h>

using QuorelInterfaces::IQuorelModuleManager;

namespace
{

// What a progress window showed, each time the watch looked.
struct CProgressSight
{
    // Label text together with whether a visible button was found; a change in either one makes a
    // new sight, so a window that keeps its text but loses its cancel button is recorded again.
    QString label;
    bool cancellable = false;
};

// Looks at the progress windows every few milliseconds (as long as events
// are handled) and counts every time one is shown; cancels the first one it
// sees that offers it, when asked to.
class CProgressWatch : public QObject
{
public:
    // Watches in two ways: the filter on the application sees show and paint events of whichever
    // window gets them, and the timer polls every 10 ms. Both depend on events being handled while
    // the manager works, so during a blocking open or save the watch sees the window when the
    // manager lets events run.
    explicit CProgressWatch(bool cancel = false) : m_cancel(cancel)
    {
        qApp->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start(10);
    }
    // Removed in the destructor's body, while the members still exist, so that no event can reach
    // Note() after m_sights is gone.
    ~CProgressWatch() override { qApp->removeEventFilter(this); }

    // Records and passes on: each event gets the return value false, which leaves it to the widget
    // it was meant for. Returning true would swallow the show and paint events being watched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
        {
            // The cast picks out progress windows alone; message boxes and the test's own pages
            // also send show events through this filter and must not be counted.
            if (auto* dialog = qobject_cast<QProgressDialog*>(watched))
            {
                ++m_shown;
                Note(dialog);
            }
        }
        // Every text the window draws is seen, however short its time.
        if (event->type() == QEvent::Paint && watched->isWidgetType())
        {
            // Paint events arrive at the widget being painted, which may be the label or the bar
            // inside the dialog, so the top-level window is what gets tested. The static_cast
            // relies on the isWidgetType() check just before it.
            if (auto* dialog = qobject_cast<QProgressDialog*>(static_cast<QWidget*>(watched)->window()))
                Note(dialog);
        }
        return false;
    }

    // Counts show events and not windows: one dialog hidden and shown again counts twice. Tests
    // comparing this with 1 therefore also prove that the window did not flicker.
    int Shown() const { return m_shown; }
    const QList<CProgressSight>& Sights() const { return m_sights; }
    bool Cancelled() const { return m_cancelled; }

    // Whether a progress window is still there.
    static bool AnyVisible()
    {
        // Goes by the application's list of top-level widgets, so it needs no watch object and
        // also finds a window left over from an earlier operation. A dialog that exists but is
        // hidden does not count.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible())
                return true;
        return false;
    }

private:
    // Timer step: notes each visible progress window and, when asked to cancel, presses its
    // button. Clicking the real button takes the same path as a user's click, so the test covers
    // the wiring of the dialog too.
    void Look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            QPushButton* cancel = Note(dialog);
            // A window may first appear without a cancel button; the watch then keeps looking at
            // each timer step until one is offered. After the first click it stops clicking but
            // goes on noting labels.
            if (m_cancel && cancel && !m_cancelled)
            {
                // Set before the click: if handling the click lets events run, the timer may fire
                // again inside it, and the flag keeps that nested look from clicking a second
                // time.
                m_cancelled = true;
                cancel->click();
            }
        }
    }

    // Notes what the window shows now; its cancel button, if it has one.
    QPushButton* Note(QProgressDialog* dialog)
    {
        // Built anew at each look and stored below if it differs from the last one stored. Looks
        // come from the timer, from show and from paint events, so most of them would otherwise
        // repeat the same text.
        CProgressSight sight;
        sight.label = dialog->labelText();
        QPushButton* cancel = nullptr;
        // Visibility is asked relative to the dialog, so a button counts if it would appear with
        // its window, and one hidden on purpose does not. With more than one visible button the
        // last one found is returned.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisibleTo(dialog))
                cancel = button;
        sight.cancellable = cancel != nullptr;
        // Compares with the last sight alone, so neighbouring repeats collapse but a return to an
        // earlier state is kept: labels A, A, B, A give the sights A, B, A. The order of the
        // sights is thus the order of the stages.
        if (m_sights.isEmpty() || m_sights.last().label != sight.label
            || m_sights.last().cancellable != sight.cancellable)
            m_sights << sight;
        return cancel;
    }

    // Whether to press the cancel button; fixed at construction. The default only watches.
    bool m_cancel;
    bool m_cancelled = false;
    int m_shown = 0;
    QList<CProgressSight> m_sights;
    QTimer m_timer;
};

// A project of about a megabyte: the alpha module's text and rows it
// does not read.
QByteArray LargeProject(const QByteArray& text)
{
    // The text goes in as raw bytes, without escaping or conversion, so the caller passes it
    // already in Windows-1251 and free of XML special characters.
    QByteArray bytes = "<root><TestAlpha>\n <Text value=\"" + text + "\"/>\n";
    // Each row is 57 bytes: 13 up to the opening quote, 40 digits and 4 for the end of the line.
    // The zero padding keeps rows equal in length whatever the number, so 20000 rows give
    // 1,140,000 bytes, the "1,1 МБ" that the progress label is checked for.
    for (int row = 0; row < 20000; ++row)
        bytes += " <Row value=\"" + QByteArray::number(row).rightJustified(40, '0') + "\"/>\n";
    return bytes + "</TestAlpha>\n</root>";
}

// Folder of the built test plug-ins, fixed by the build through a macro. Tests load copies and not
// these files, so that they can rename, replace or delete them.
const QString PluginDir = QStringLiteral(QUOREL_TEST_PLUGIN_DIR);
// Must match what the project settings plug-in returns as its name. The manager's boxes use the
// same name when that module is absent, as the rows for an empty folder expect.
const QString ProjectName = QStringLiteral("Сведения о проекте");
const QString AlphaName = QStringLiteral("Тестовый модуль А");
const QString BetaName = QStringLiteral("Тестовый модуль Б");

// The manager passes the holder through to the modules and never reads it;
// the test modules only check that it is not null.
int g_holderStandIn = 0;
CCommonDatabaseSet* Holder()
{
    // Valid as a non-null address and nothing more: the object behind it is an int, so no test may
    // read through the pointer or pass it to code that does.
    return reinterpret_cast<CCommonDatabaseSet*>(&g_holderStandIn);
}

struct ManagerDeleter
{
    // Deleting the manager also releases the libraries it loaded, which the tests rely on: a
    // plug-in stops being mapped once the last manager holding it is gone. Scopes and reset()
    // calls in the tests are placed for that effect.
    void operator()(IQuorelModuleManager* manager) const { delete manager; }
};
using ManagerPtr = std::unique_ptr<IQuorelModuleManager, ManagerDeleter>;

// Gives an empty array both for an empty file and for one that cannot be opened, so a test for
// which the difference matters checks QFile::exists() as well. No text mode, so line ends are
// compared as they are on disk.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Truncates an existing file and writes into it in place, so the file keeps its inode and
// permissions. The tests on stale files and on changed plug-ins depend on that; the file is closed
// when the local object goes out of scope.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Each private slot without arguments is one test, and a slot with the suffix _data supplies its
// rows. Qt Test runs init() and cleanup() around each row, so a row starts without registered
// answers. Tests share the tab widget and the process-wide settings; folders and managers are
// local to each test.
class TestModuleManager : public QObject
{
    Q_OBJECT

private:
    // The one tab widget handed to the managers as the place for their pages. A widget needs an
    // application object, which QTEST_MAIN creates before it constructs this class.
    QTabWidget m_tabs;

    // Copies test plug-ins (built name -> name in the folder) into folder.
    static void Install(const QString& folder, const QStringList& plugins)
    {
        // Succeeds as well when the folder exists, so a test can call Install() again to add or
        // replace plug-ins in the same folder.
        QDir().mkpath(folder);
        for (const QString& entry : plugins)
        {
            // An entry is either a bare name or "built>target": "QuorelTestAlpha" copies
            // QuorelTestAlpha.so under its own name, while "QuorelTestAlpha>QuorelDatabase.so"
            // places the same library under the second name. The target is given with its
            // extension, which lets a row try .so.bak or .dll.
            const QStringList parts = entry.split(QLatin1Char('>'));
            const QString source = PluginDir + QLatin1Char('/') + parts.first() + QStringLiteral(".so");
            const QString target = folder + QLatin1Char('/') + (parts.size() > 1 ? parts.last() : parts.first() + QStringLiteral(".so"));
            // QFile::copy() does not overwrite, so a test that replaces a plug-in removes the old
            // file first. A failed check here records the failure and leaves this helper; the
            // calling test goes on to its next line.
            QVERIFY2(QFile::copy(source, target), qPrintable(source));
        }
    }

    // Without a cache path, which is how the tests get a manager that knows nothing from an
    // earlier start. The result may be null if the factory refuses, so tests check it or use it at
    // once.
    ManagerPtr Create(const QString& folder)
    {
        return ManagerPtr(QuorelModuleManager::CreateModuleManager(&m_tabs, Holder(), folder));
    }

    // A manager over the folder "Modules" of dir, holding the test plug-ins
    // given.
    ManagerPtr CreateIn(const QTemporaryDir& dir, const QStringList& plugins)
    {
        // The plug-ins sit in a subfolder so that project files can be written beside it; tests
        // that list the folder then expect "Modules" as one of the entries.
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, plugins);
        return Create(modules);
    }

    // Takes the file in which the manager remembers plug-in identities between starts. Tests call
    // this twice with the same path: the first manager fills the cache and the second one finds
    // it. A call whose result is dropped does the whole first start, because the temporary manager
    // is destroyed at the end of the statement.
    ManagerPtr CreateWithCache(const QString& folder, const QString& cache)
    {
        return ManagerPtr(QuorelModuleManager::CreateModuleManager(&m_tabs, Holder(), folder, cache));
    }

    // Whether the library at path is mapped into the process.
    static bool IsMapped(const QString& path)
    {
        // RTLD_NOLOAD returns a handle just for a library that is already loaded, so asking does
        // not change the answer. A handle obtained this way raises the library's reference count,
        // hence the dlclose(); without it the library would stay mapped after its manager has
        // gone.
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

    // Each module as the module tree sees it.
    static QStringList Identities(IQuorelModuleManager* manager)
    {
        // One line per module, fields joined by "|", in the manager's own order. The key's type
        // and the type the module itself reports are both listed, so a module answering from the
        // cache has to agree with its key. Comparing two such lists shows whether a deferred start
        // looks the same as an eager one.
        QStringList identities;
        for (const auto& key : *manager->GetModules())
            identities << QStringList{QString::number(key.type), QString::number(key.module->GetModuleType()),
                                      key.module->GetName(), key.module->GetGroup(), key.module->GetSubgroup(),
                                      key.module->GetVersion(), key.module->GetDescription(), key.path}
                              .join(QLatin1Char('|'));
        return identities;
    }

    // A cache file naming the file at path as a module of the given type and
    // name, as the manager writes it.
    static bool WriteCacheEntry(const QString& cache, const QString& path, int type, const QString& name)
    {
        // The keyword struct is needed because stat is also the name of a function; the empty
        // braces set each field to zero before the call.
        struct stat status
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return false;
        // Numbers go into the JSON as strings. A time in nanoseconds is about 1.7e18, far above
        // 2^53, up to which a double holds each integer exactly, so a JSON number read as a double
        // could lose the last digits and no longer match the file.
        auto number = [](qint64 value) { return QString::number(value); };
        // Size, both times, device and inode are taken from the file as it is now, so the manager
        // accepts the entry as unchanged whatever the file contains. Times are whole nanoseconds:
        // 5 s and 7 ns become 5000000007. Any later change to the file makes the entry stale.
        QJsonObject entry{{"path", path},
                          {"size", number(status.st_size)},
                          {"modified", number(qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec)},
                          {"changed", number(qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec)},
                          {"device", number(qint64(status.st_dev))},
                          {"inode", number(qint64(status.st_ino))},
                          {"type", number(type)},
                          {"name", name},
                          {"group", QStringLiteral("Отопление")},
                          {"subgroup", QString()},
                          {"version", QStringLiteral("1.0")},
                          {"description", QString()}};
        // The format number has to be the one the manager accepts; another one, such as 2, makes
        // it ignore the whole file, as unusableCacheLoadsEverything() checks.
        QJsonObject top{{"format", 1}, {"modules", QJsonArray{entry}}};
        return WriteAll(cache, QJsonDocument(top).toJson());
    }

    // Finds the text field of a module's first page by its object name. Asking for the layouts is
    // what makes a remembered plug-in load, so calling this changes which libraries are mapped.
    // Null if the module is unknown, has no page or has no such field; the field belongs to the
    // page.
    static QLineEdit* TextEdit(IQuorelModuleManager* manager, const QString& name)
    {
        const auto* layouts = manager->GetModuleLayouts(name);
        if (!layouts || layouts->empty())
            return nullptr;
        return layouts->front()->page->findChild<QLineEdit*>(QStringLiteral("m_ebText"));
    }

    // Puts text into the module as a user would, which is also how the tests trigger special
    // behaviour: the test module reacts to words such as "fail-save" or "throw-reset". If the
    // field is missing, the failure is recorded and this helper returns, while the test itself
    // continues.
    static void SetText(IQuorelModuleManager* manager, const QString& name, const QString& text)
    {
        QLineEdit* edit = TextEdit(manager, name);
        QVERIFY(edit);
        edit->setText(text);
    }

    static QString Text(IQuorelModuleManager* manager, const QString& name)
    {
        QLineEdit* edit = TextEdit(manager, name);
        // A missing page gives a marker text instead of an empty string, so that a comparison with
        // an empty field cannot pass by accident when the page was not created.
        return edit ? edit->text() : QStringLiteral("<no page>");
    }

    // The file the module last appended its element to.
    static QString SavedTo(IQuorelModuleManager* manager, const QString& name)
    {
        const auto* layouts = manager->GetModuleLayouts(name);
        if (!layouts || layouts->empty())
            return QString();
        // Read from a dynamic property on the module's first page. It is the path the module was
        // given while saving, which lets tests learn the temporary file's name although that file
        // is gone by the time SaveProject() returns.
        return layouts->front()->page->property("savedTo").toString();
    }

    // Every entry of the folder, hidden ones, links and folders included.
    static QStringList Entries(const QString& folder)
    {
        // Hidden is needed because the save's temporary name starts with a dot; System is needed
        // for named pipes and for links that lead nowhere, which Qt leaves out otherwise. Sorting
        // by name makes the list comparable with a fixed one.
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // The nine permission bits, without file type or special bits; -1 if the file cannot be
    // examined. stat() follows links, so for a link this is the mode of its target.
    static int Mode(const QString& path)
    {
        struct stat status
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return -1;
        return int(status.st_mode & 0777);
    }

    // Types in the order in which the manager keeps its modules. As strings they can be compared
    // with a literal list, and a mismatch is printed readably.
    static QStringList ModuleTypes(IQuorelModuleManager* manager)
    {
        QStringList types;
        for (const auto& key : *manager->GetModules())
            types << QString::number(key.type);
        return types;
    }

private slots:
    // A check that fails inside cleanup() may leave it before its last line, so answers are
    // cleared here as well and one failed test does not feed the next one.
    void init() { QuorelTest::ClearAnswers(); }

    void cleanup()
    {
        // Fails the test if a box came up that no answer was registered for; without this, an
        // unexpected box would go unnoticed in tests that do not look at the answered texts.
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        // A slow-open test that fails before it resets the delay itself would otherwise slow down
        // each later open and make progress windows appear where a test expects none.
        QuorelAuxiliary::SetProjectReadDelayForTests(0);
        // The opposite check: an answer still waiting means that an expected box did not appear,
        // which a test may not have compared itself.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void factoryRefusesNullArguments()
    {
        QTemporaryDir dir;
        // Each call passes an existing folder and one valid pointer, so the null result can be due
        // to nothing but the null argument.
        QVERIFY(!QuorelModuleManager::CreateModuleManager(nullptr, Holder(), dir.path()));
        QVERIFY(!QuorelModuleManager::CreateModuleManager(&m_tabs, nullptr, dir.path()));
    }

    void loadsInTypeOrder()
    {
        QTemporaryDir dir;
        // Copied in an order unrelated to the module types.
        Install(dir.path(), {QStringLiteral("QuorelTestGamma"), QStringLiteral("QuorelTestBeta"),
                             QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(dir.path());
        QVERIFY(manager);
        // Numeric order of the types: sorting them as text would put "10" before "2". The copy
        // order above is Gamma, Beta, Project, Alpha, so an order taken from copying would show as
        // a difference.
        QCOMPARE(ModuleTypes(manager.get()), QStringList({"2", "10", "11", "12"}));
        QCOMPARE(manager->GetModuleByType(10)->GetName(), AlphaName);
        QCOMPARE(manager->GetModuleByType(2)->GetName(), ProjectName);
        // Type 13 belongs to the plug-in without pages, which is not installed here; an unknown
        // type gives null and not some neighbouring module.
        QVERIFY(!manager->GetModuleByType(13));
        // Checked before the next lines dereference the pointer: GetModuleLayouts() returns null
        // for a module without pages, so size() on it would crash the test run.
        QVERIFY(manager->GetModuleLayouts(ProjectName));
        QCOMPARE(int(manager->GetModuleLayouts(ProjectName)->size()), 1);
        QCOMPARE(int(manager->GetModuleLayouts(AlphaName)->size()), 2);
        // The second page's caption is the module's name with a number added, which shows that the
        // captions stay in the order in which the module created its pages.
        QCOMPARE(manager->GetModuleLayouts(AlphaName)->at(1)->caption, AlphaName + QStringLiteral(" 2"));
        QVERIFY(!manager->GetModuleLayouts(QStringLiteral("Нет такого модуля")));
        for (const auto& key : *manager->GetModules())
            QCOMPARE(QFileInfo(key.path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // Each row gives the plug-ins to install, the types that remain, the boxes in the order they
    // are shown, and the modules with and without pages. The lists of types and pages differ on
    // purpose, because a module can be registered and still have no page.
    void loadingFailures_data()
    {
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<QStringList>("expectedTypes");
        QTest::addColumn<QStringList>("expectedBoxes"); // "%path" stands for the library's path
        QTest::addColumn<QStringList>("withPages");
        QTest::addColumn<QStringList>("withoutPages");

        const QString noLayout = QStringLiteral("Модуль без раскладок");
        // The library loads but lacks the factory function. It gets the same box as a file that is
        // no library at all, and the project module loaded beside it is not affected.
        QTest::newRow("library without factory")
            << QStringList{"QuorelTestProject", "QuorelTestNoFactory"} << QStringList{"2"}
            << QStringList{"Модуль \"%path/QuorelTestNoFactory.so\" не является подключаемым модулем комплекса Quorel."}
            << QStringList{ProjectName} << QStringList{};
        // Here the factory exists but returns null: a different message from the one for a missing
        // factory, and again no entry in the module set.
        QTest::newRow("factory returns null")
            << QStringList{"QuorelTestProject", "QuorelTestNullFactory"} << QStringList{"2"}
            << QStringList{"Не удалось создать экземпляр модуля \"%path/QuorelTestNullFactory.so\"."}
            << QStringList{ProjectName} << QStringList{};
        QTest::newRow("not a library")
            << QStringList{"QuorelTestProject", "text>notes.so"} << QStringList{"2"}
            << QStringList{"Модуль \"%path/notes.so\" не является подключаемым модулем комплекса Quorel."}
            << QStringList{ProjectName} << QStringList{};
        // Type 13 stays in the module set although its pages could not be made, and Beta, whose
        // type is 11, still has its own. A failure to lay out one ordinary module costs that
        // module its page and nothing else.
        QTest::newRow("module without pages")
            << QStringList{"QuorelTestProject", "QuorelTestAlpha", "QuorelTestNoLayout", "QuorelTestBeta"}
            << QStringList{"2", "10", "11", "13"}
            << QStringList{"Не удалось создать раскладку для модуля \"Модуль без раскладок\"."}
            << QStringList{ProjectName, AlphaName, BetaName} << QStringList{noLayout};
        // An exception from a plug-in ends in the same box as a module that creates no pages; the
        // log line with the exception's text, expected in the test body, is the one difference.
        QTest::newRow("module throws while creating its pages")
            << QStringList{"QuorelTestProject", "QuorelTestThrowing", "QuorelTestAlpha"}
            << QStringList{"2", "10", "15"}
            << QStringList{"Не удалось создать раскладку для модуля \"Модуль с исключением\"."}
            << QStringList{ProjectName, AlphaName} << QStringList{"Модуль с исключением"};
        // The project settings module is the exception to the rule above: when its page fails,
        // Alpha has no page either, although both types stay registered. The next two rows show
        // the same when the module is absent.
        QTest::newRow("project settings module fails")
            << QStringList{"QuorelTestProjectFail", "QuorelTestAlpha"} << QStringList{"2", "10"}
            << QStringList{"Не удалось создать раскладку для модуля \"Сведения о проекте\"."} << QStringList{}
            << QStringList{ProjectName, AlphaName};
        QTest::newRow("no project settings module")
            << QStringList{"QuorelTestAlpha", "QuorelTestBeta"} << QStringList{"10", "11"}
            << QStringList{"Не удалось создать раскладку для модуля \"Сведения о проекте\"."} << QStringList{}
            << QStringList{AlphaName, BetaName};
        QTest::newRow("empty folder")
            << QStringList{} << QStringList{}
            << QStringList{"Не удалось создать раскладку для модуля \"Сведения о проекте\"."} << QStringList{}
            << QStringList{ProjectName};
        // The words are matched with their case: Gamma is installed as QuorelTestdatabase.so, with
        // a small "d", and is loaded as type 12. Alpha and Beta under names with "Database" and
        // "ReportManager" are skipped without a box.
        QTest::newRow("Database and ReportManager in file names are skipped")
            << QStringList{"QuorelTestProject", "QuorelTestAlpha>QuorelDatabase.so",
                           "QuorelTestBeta>QuorelReportManager.so", "QuorelTestGamma>QuorelTestdatabase.so"}
            << QStringList{"2", "12"} << QStringList{} << QStringList{ProjectName, "Тестовый модуль В"}
            << QStringList{AlphaName, BetaName};
        // Neither a .so.bak nor a .dll file is taken for a plug-in here, and both are passed over
        // silently, in contrast to notes.so, which has the right ending and gets a box.
        QTest::newRow("other file types are not listed")
            << QStringList{"QuorelTestProject", "QuorelTestAlpha>QuorelTestAlpha.so.bak",
                           "QuorelTestBeta>QuorelTestBeta.dll"}
            << QStringList{"2"} << QStringList{} << QStringList{ProjectName} << QStringList{AlphaName, BetaName};
    }

    void loadingFailures()
    {
        QFETCH(QStringList, plugins);
        QFETCH(QStringList, expectedTypes);
        QFETCH(QStringList, expectedBoxes);
        QFETCH(QStringList, withPages);
        QFETCH(QStringList, withoutPages);

        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Modules");
        QDir().mkpath(folder);
        for (const QString& plugin : plugins)
        {
            // An entry starting with "text>" is written as a plain text file: mid(5) drops the
            // five characters of the marker, so "text>notes.so" gives the file notes.so.
            if (plugin.startsWith(QLatin1String("text>")))
                QVERIFY(WriteAll(folder + QLatin1Char('/') + plugin.mid(5), "not a library"));
            else
                Install(folder, {plugin});
        }
        // Registered before the manager is created, since the boxes are shown from inside the
        // factory call and would wait for an answer there.
        for (const QString& box : expectedBoxes)
            QuorelTest::ExpectMessageBox(QString(box).replace(QStringLiteral("%path"), QDir(folder).absolutePath()));
        // ignoreMessage() also demands the message: if the line is not logged, Qt Test fails the
        // row. It is therefore set up just for the plug-in that throws.
        if (plugins.contains(QStringLiteral("QuorelTestThrowing")))
            QTest::ignoreMessage(QtCriticalMsg,
                                 "Module \"Модуль с исключением\" threw an exception in CreateLayout: layout exploded");
        ManagerPtr manager = Create(folder);
        QVERIFY(manager);
        QCOMPARE(ModuleTypes(manager.get()), expectedTypes);
        QStringList expected;
        for (const QString& box : expectedBoxes)
            expected << QString(box).replace(QStringLiteral("%path"), QDir(folder).absolutePath());
        // Compares the whole list, so a missing box, an additional one or a different order fails,
        // which the registered answers alone would not fully show.
        QCOMPARE(QuorelTest::AnsweredTexts(), expected);
        for (const QString& name : withPages)
            QVERIFY2(manager->GetModuleLayouts(name), qPrintable(name));
        for (const QString& name : withoutPages)
            QVERIFY2(!manager->GetModuleLayouts(name), qPrintable(name));
    }

    void missingFolder()
    {
        QTemporaryDir dir;
        // The folder is missing altogether, which the manager treats like an empty one: it is
        // still created, it says that the project settings page could not be made, and its module
        // set is empty.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось создать раскладку для модуля \"Сведения о"));
        ManagerPtr manager = Create(dir.path() + QStringLiteral("/NoSuchFolder"));
        QVERIFY(manager);
        QVERIFY(manager->GetModules()->empty());
        QVERIFY(!manager->GetModuleLayouts(ProjectName));
        // The project commands work on an empty module set.
        const QString path = dir.path() + QStringLiteral("/empty.xml");
        // With no module to write, the file is the bare root element, and that file has to be
        // accepted again by the open just below. NewProject() is called to show that it copes with
        // no modules.
        QVERIFY(manager->SaveProject(path));
        QCOMPARE(ReadAll(path), QByteArray("<root></root>"));
        QVERIFY(manager->OpenProject(path));
        manager->NewProject();
    }

    // A plug-in named at an earlier start and unchanged since is mapped when
    // it is first needed; what the user sees and what a save writes is the
    // same as when every plug-in is loaded at start.
    void pluginsSeenBeforeLoadWhenFirstNeeded()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                          QStringLiteral("QuorelTestBeta")});
        const QString alpha = QDir(modules).absoluteFilePath(QStringLiteral("QuorelTestAlpha.so"));
        const QString beta = QDir(modules).absoluteFilePath(QStringLiteral("QuorelTestBeta.so"));
        const QString cache = dir.path() + QStringLiteral("/cache/modules.json");
        const QString eagerFile = dir.path() + QStringLiteral("/eager.xml");
        QStringList eager;
        {
            // First start, without a cache: each plug-in is loaded and its identity written down.
            // The scope ends the manager, so the libraries are unmapped before the second start;
            // without that the checks on IsMapped() below would prove nothing.
            ManagerPtr first = CreateWithCache(modules, cache);
            QVERIFY(QFile::exists(cache));
            QVERIFY(IsMapped(alpha));
            eager = Identities(first.get());
            // Saved here as the reference: the deferred manager has to produce the same bytes at
            // the end of the test.
            QVERIFY(first->SaveProject(eagerFile));
        }
        QVERIFY(!IsMapped(alpha));

        ManagerPtr manager = CreateWithCache(modules, cache);
        // Names, groups, versions and descriptions come from the cache here, since the checks
        // right after it show that neither library has been mapped to answer.
        QCOMPARE(Identities(manager.get()), eager);
        QVERIFY(!IsMapped(alpha));
        QVERIFY(!IsMapped(beta));
        // Nothing changed, a new project and another climate edition need
        // no module that is not loaded.
        for (const auto& key : *manager->GetModules())
        {
            // IsModified() and Notify() are called on all modules, including those not loaded yet.
            // Both have to be answered without loading, or a timer or a notification could undo
            // the deferral.
            QVERIFY(!key.module->IsModified());
            key.module->Notify(QuorelInterfaces::NotifyClimateDatabase);
        }
        manager->NewProject();
        QVERIFY(!IsMapped(alpha));

        // Opened from the tree: loaded and laid out as at start.
        const auto* layouts = manager->GetModuleLayouts(AlphaName);
        // Asking for the pages is the first real use: it maps Alpha and leaves Beta alone, so
        // loading is per plug-in and not for the whole set.
        QVERIFY(layouts);
        QCOMPARE(int(layouts->size()), 2);
        QCOMPARE(layouts->at(1)->caption, AlphaName + QStringLiteral(" 2"));
        QVERIFY(IsMapped(alpha));
        QVERIFY(!IsMapped(beta));
        // The letter is typed to see that the loaded module now answers IsModified() itself, and
        // then removed again below, because the saved file has to equal the one from the empty
        // project.
        SetText(manager.get(), AlphaName, QStringLiteral("λ"));
        QVERIFY(manager->GetModuleByType(10)->IsModified());
        SetText(manager.get(), AlphaName, QString());

        // A save writes every module's element.
        const QString deferredFile = dir.path() + QStringLiteral("/deferred.xml");
        QVERIFY(manager->SaveProject(deferredFile));
        // Beta was untouched until the save. It has to be loaded for it, because a module's
        // element is written by the module; leaving it out would drop its element from the file.
        QVERIFY(IsMapped(beta));
        QCOMPARE(ReadAll(deferredFile), ReadAll(eagerFile));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    void openingReadsPluginsNotLoadedYet()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                          QStringLiteral("QuorelTestBeta")});
        const QString cache = dir.path() + QStringLiteral("/modules.json");
        // The manager is created and destroyed in this statement; what remains of it is the cache
        // file, which makes the next manager defer both plug-ins.
        CreateWithCache(modules, cache);
        ManagerPtr manager = CreateWithCache(modules, cache);
        const QString path = dir.path() + QStringLiteral("/p.xml");
        // The bytes C0 and C1 are "А" and "Б" in Windows-1251. Each module gets a different
        // letter, so a mix-up between the two elements would show.
        QVERIFY(WriteAll(path, "<root><TestAlpha><Text value=\"\xC0\"/></TestAlpha>"
                               "<TestBeta><Text value=\"\xC1\"/></TestBeta></root>"));
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("А"));
        QCOMPARE(Text(manager.get(), BetaName), QStringLiteral("Б"));
        // Filling the fields from a file must not count as an edit, also when the plug-in was
        // loaded in the middle of the open.
        QVERIFY(!manager->GetModuleByType(10)->IsModified());
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    void changedPluginIsLoadedAtStart_data()
    {
        // Empty for no change; otherwise a word that the test body turns into a file operation
        // between the first and the second start.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("mappedAtStart");
        QTest::newRow("unchanged") << QString() << false;
        QTest::newRow("replaced by a copy") << QStringLiteral("copy") << true;
        QTest::newRow("modification time set back") << QStringLiteral("touch") << true;
        QTest::newRow("another plug-in under its name") << QStringLiteral("other") << true;
    }

    void changedPluginIsLoadedAtStart()
    {
        QFETCH(QString, change);
        QFETCH(bool, mappedAtStart);

        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString alpha = QDir(modules).absoluteFilePath(QStringLiteral("QuorelTestAlpha.so"));
        const QString cache = dir.path() + QStringLiteral("/modules.json");
        // A complete first start and shutdown: it writes the cache entry for Alpha and unmaps the
        // library, so that a mapping seen later must come from the second start.
        CreateWithCache(modules, cache);
        QVERIFY(!IsMapped(alpha));

        struct stat before
        {
        };
        // Taken before the change, because the "touch" row needs the old times to put them back.
        QCOMPARE(::stat(QFile::encodeName(alpha).constData(), &before), 0);
        QString expectedName = AlphaName;
        if (change == QLatin1String("copy"))
        {
            // Removed first because Install() does not overwrite. The copy has the same content
            // but is a new file with its own times, so the entry no longer fits it.
            QVERIFY(QFile::remove(alpha));
            Install(modules, {QStringLiteral("QuorelTestAlpha")});
        }
        else if (change == QLatin1String("touch"))
        {
            // Written again, then given its old modification time back.
            const QByteArray bytes = ReadAll(alpha);
            // Same bytes written in place: path, size and inode stay as they were. What gives the
            // change away is the time of the last status change, which a write updates.
            QVERIFY(WriteAll(alpha, bytes));
            // utime() restores access and modification time in whole seconds and itself moves the
            // status change time to now. A check by size and modification time in seconds would
            // take the file for unchanged.
            utimbuf times{before.st_atime, before.st_mtime};
            QCOMPARE(::utime(QFile::encodeName(alpha).constData(), &times), 0);
        }
        else if (change == QLatin1String("other"))
        {
            QVERIFY(QFile::remove(alpha));
            // Gamma's library under Alpha's file name: if the cache were believed by path alone,
            // the manager would show Alpha's name for a module that is Gamma.
            Install(modules, {QStringLiteral("QuorelTestGamma>QuorelTestAlpha.so")});
            expectedName = QStringLiteral("Тестовый модуль В");
        }

        ManagerPtr manager = CreateWithCache(modules, cache);
        // For the unchanged row this is false, which makes it the control case: it proves that
        // deferral works in this setup and that the other rows load because of the change.
        QCOMPARE(IsMapped(alpha), mappedAtStart);
        QCOMPARE(ModuleTypes(manager.get()).size(), 2);
        // The second module in type order. The project module has type 2, so the one after it is
        // Alpha with 10 or, in the last row, Gamma with 12.
        QCOMPARE(std::next(manager->GetModules()->begin())->module->GetName(), expectedName);
        QVERIFY(manager->GetModuleLayouts(expectedName));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    void unusableCacheLoadsEverything_data()
    {
        // The file's content, where "%alpha" is replaced by the plug-in's real path in the test
        // body so that the incomplete entry names an existing file.
        QTest::addColumn<QByteArray>("content"); // "<folder>": a folder in the file's place
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not JSON") << QByteArray("\x01\x02 modules") << true;
        QTest::newRow("another format") << QByteArray("{\"format\":2,\"modules\":[]}") << true;
        // Lacks the "inode" field while the path is right. An entry with a missing field has to be
        // dropped rather than compared with some default value.
        QTest::newRow("entry without its file number")
            << QByteArray("{\"format\":1,\"modules\":[{\"path\":\"%alpha\",\"size\":\"1\",\"modified\":\"1\","
                          "\"changed\":\"1\",\"device\":\"1\",\"type\":\"10\",\"name\":\"X\"}]}")
            << true;
        // A folder under the cache's name can neither be read nor replaced by a file, so the cache
        // stays unusable and the second start loads each plug-in again.
        QTest::newRow("a folder") << QByteArray("<folder>") << false;
    }

    void unusableCacheLoadsEverything()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, rewritten);

        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString alpha = QDir(modules).absoluteFilePath(QStringLiteral("QuorelTestAlpha.so"));
        const QString cache = dir.path() + QStringLiteral("/modules.json");
        if (content == "<folder>")
            QVERIFY(QDir().mkpath(cache));
        else
            QVERIFY(WriteAll(cache, QByteArray(content).replace("%alpha", alpha.toUtf8())));

        {
            // Whatever the cache held, this start behaves like a first one: libraries loaded, all
            // types present, no box. A bad cache costs time and is not reported to the user.
            ManagerPtr manager = CreateWithCache(modules, cache);
            QVERIFY(IsMapped(alpha));
            QCOMPARE(ModuleTypes(manager.get()), QStringList({"2", "10"}));
            QVERIFY(manager->GetModuleLayouts(AlphaName));
        }
        ManagerPtr again = CreateWithCache(modules, cache);
        // Tells whether the first start wrote a good cache in place of the bad one: if it did,
        // Alpha is deferred now; if it could not, it is loaded at start once more.
        QCOMPARE(IsMapped(alpha), !rewritten);
        QVERIFY(again->GetModuleLayouts(AlphaName));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // A remembered plug-in that cannot be loaded when it is first needed is
    // said then, acts as a plug-in that is not there, and is loaded (and
    // said) at the next start.
    void rememberedPluginThatFailsIsSaidWhenNeeded()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject")});
        const QString notes = QDir(modules).absoluteFilePath(QStringLiteral("notes.so"));
        QVERIFY(WriteAll(notes, "not a library"));
        const QString cache = dir.path() + QStringLiteral("/modules.json");
        const QString name = QStringLiteral("Заметки");
        // The entry describes the text file as a module of type 10 with matching size, times and
        // inode, so the manager accepts it at start and finds out when it first tries to load the
        // file.
        QVERIFY(WriteCacheEntry(cache, notes, 10, name));
        const QString failure = QStringLiteral("Модуль \"%1\" не является подключаемым модулем комплекса Quorel.").arg(notes);

        {
            ManagerPtr manager = CreateWithCache(modules, cache);
            // Type 10 is listed from the cache alone, and the empty list of boxes on the next line
            // shows that nothing has been tried yet.
            QCOMPARE(ModuleTypes(manager.get()), QStringList({"2", "10"}));
            QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
            // Registered after the manager was created, so that a box shown too early, during the
            // start, would not find an answer waiting for it.
            QuorelTest::ExpectMessageBox(failure);
            // The load is attempted here, the box is shown inside the call and null comes back,
            // the same as for a name the manager does not know.
            QVERIFY(!manager->GetModuleLayouts(name));
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{failure});
            // Said once; a project is saved without it.
            QVERIFY(!manager->GetModuleLayouts(name));
            const QString path = dir.path() + QStringLiteral("/p.xml");
            // The save goes through the failed module too. It must neither fail for its sake nor
            // show the box again, so the list of texts is still the single one from before.
            QVERIFY(manager->SaveProject(path));
            QVERIFY(!ReadAll(path).contains("Notes"));
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{failure});
        }
        // Clears the first manager's texts, so that the list below holds what the second start
        // says. This time the box comes from the factory call and the module is missing from the
        // set.
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(failure);
        ManagerPtr next = CreateWithCache(modules, cache);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{failure});
        QCOMPARE(ModuleTypes(next.get()), QStringList({"2"}));
    }

    // Two managers over one folder (the program's and a test's): each holds
    // the libraries it loaded, whichever goes first.
    void twoManagersOverOneFolder()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString alpha = QDir(modules).absoluteFilePath(QStringLiteral("QuorelTestAlpha.so"));
        ManagerPtr first = Create(modules);
        ManagerPtr second = Create(modules);
        // The first manager's release must not unmap a library that the second one still uses; its
        // modules' code lives there, and using them afterwards would crash.
        first.reset();
        QVERIFY(IsMapped(alpha));
        SetText(second.get(), AlphaName, QStringLiteral("второй"));
        QCOMPARE(Text(second.get(), AlphaName), QStringLiteral("второй"));
        second.reset();
        // With the last holder gone the library has to go as well. A handle taken once too often
        // would keep it mapped here.
        QVERIFY(!IsMapped(alpha));
    }

    void duplicateType()
    {
        QTemporaryDir dir;
        Install(dir.path(), {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                             QStringLiteral("QuorelTestAlphaTwin")});
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Модуль \"Двойник модуля А\" уже подключен."));
        ManagerPtr manager = Create(dir.path());
        // Two plug-ins report type 10, and one of them is kept. The folder's listing order decides
        // which, so the test asks the manager and derives the refused name from the answer.
        QCOMPARE(ModuleTypes(manager.get()), QStringList({"2", "10"}));
        // Whichever library the folder listed first keeps the type; the box
        // names the module that was refused.
        const QString kept = manager->GetModuleByType(10)->GetName();
        const QString refused = kept == AlphaName ? QStringLiteral("Двойник модуля А") : AlphaName;
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Модуль \"%1\" уже подключен.").arg(refused)});
        QVERIFY(manager->GetModuleLayouts(kept));
        // The refused module leaves nothing behind under its own name, neither in the type list
        // nor among the pages.
        QVERIFY(!manager->GetModuleLayouts(refused));
    }

    void folderNamesDoNotExclude_data()
    {
        // Each folder path contains one of the words that exclude a plug-in when they stand in its
        // file name. The match must be made on the file name, or an installation under such a
        // folder would find no modules.
        QTest::addColumn<QString>("folder");
        QTest::newRow("Database") << QStringLiteral("Database/Modules");
        QTest::newRow("ReportManager") << QStringLiteral("ReportManager Tools/Modules");
    }

    void folderNamesDoNotExclude()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString modules = dir.path() + QLatin1Char('/') + folder;
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        QCOMPARE(ModuleTypes(manager.get()), QStringList({"2", "10"}));
        QVERIFY(manager->GetModuleLayouts(AlphaName));
    }

    void projectRoundTrip()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        // Beta before Alpha in the folder: the file still follows the types.
        Install(modules, {QStringLiteral("QuorelTestBeta"), QStringLiteral("QuorelTestProject"),
                          QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        // The two texts cover three kinds of characters: Cyrillic, the sign "№", which has a code
        // in Windows-1251, and "λ", which has none.
        SetText(manager.get(), ProjectName, QStringLiteral("Жилой дом №5"));
        SetText(manager.get(), AlphaName, QStringLiteral("λ=0,04 Вт"));

        const QString path = dir.path() + QStringLiteral("/project.xml");
        QVERIFY(manager->SaveProject(path));
        // "№" is the single byte B9; the literal is split before the 5 because a hex escape would
        // otherwise take the digit in as well. "λ" has no code in Windows-1251 and is written as
        // the reference &#955;. Beta's element is there though its text is empty.
        const QByteArray expected = QByteArray("<root>")
            + "<TestProject>\n <Text value=\"\xC6\xE8\xEB\xEE\xE9 \xE4\xEE\xEC \xB9" "5\"/>\n</TestProject>\n"
            + "<TestAlpha>\n <Text value=\"&#955;=0,04 \xC2\xF2\"/>\n</TestAlpha>\n"
            + "<TestBeta>\n <Text value=\"\"/>\n</TestBeta>\n"
            + "</root>";
        QCOMPARE(ReadAll(path), expected);
        // Only the project file is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.xml"});

        // Clears the fields before the open, so that the texts checked after it can come from the
        // file alone.
        manager->NewProject();
        QCOMPARE(Text(manager.get(), ProjectName), QString());
        QCOMPARE(Text(manager.get(), AlphaName), QString());

        QVERIFY(manager->OpenProject(path));
        QCOMPARE(Text(manager.get(), ProjectName), QStringLiteral("Жилой дом №5"));
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("λ=0,04 Вт"));

        const QString again = dir.path() + QStringLiteral("/again.xml");
        // Saving what was just opened has to give the same bytes; an element read incompletely or
        // changed on the way would show here.
        QVERIFY(manager->SaveProject(again));
        QCOMPARE(ReadAll(again), expected);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // The box that says which elements no module reads.
    static QString KeptBox(const QString& elements)
    {
        // Stands among the slots but is not run as a test, since Qt Test calls slots that return
        // nothing and take no arguments. The caller supplies the list in its grammatical form:
        // "элемент <X>" for one, "элементы <X>, <Y>" for more, or "модуль" with a name.
        return QStringLiteral("В проекте есть данные модулей, которых в программе нет: %1.\n"
                              "Программа не может их показать; при сохранении проекта они записываются в файл "
                              "без изменений.")
            .arg(elements);
    }

    // Elements no loaded module reads are written back as the file held
    // them, each after the module element it followed; the user is told
    // once per open.
    void unknownElementsAreKeptInTheirPlaces()
    {
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                          QStringLiteral("QuorelTestBeta")});
        // Laid out as the program writes a project, but for the kept
        // elements' own spacing, quotes, attribute order and line ends.
        const QByteArray chimney("<QuorelChimneyAerodynamics>\r\n <Section  Name='\xD2\xF0\xF3\xE1\xE0' Height=\"12.5\"/>"
                                 "\r\n <Deep><Deeper b=\"&amp;&#955;\" a=\"1\"/></Deep>\r\n</QuorelChimneyAerodynamics >");
        // The attributes stand in the order z, a; a writer that sorts them would turn them round,
        // and the comparison of bytes below would fail.
        const QByteArray gamma("<TestGammaData z=\"1\" a=\"2\"/>");
        const QByteArray tail("<Tail></Tail>");
        const QByteArray projectElement("<TestProject>\n <Text value=\"p\"/>\n</TestProject>\n");
        const QByteArray alphaElement("<TestAlpha>\n <Text value=\"a\"/>\n</TestAlpha>\n");
        const QByteArray betaElement("<TestBeta>\n <Text value=\"b\"/>\n</TestBeta>\n");
        // One kept element after the project module's, one after Alpha's and one after Beta's, so
        // that each lies behind a different neighbour. A save that gathered them at the end would
        // not reproduce this order.
        const QByteArray original = "<root>" + projectElement + chimney + "\n" + alphaElement + gamma + "\n"
            + betaElement + tail + "\n</root>";
        const QString path = dir.path() + QStringLiteral("/p.xml");
        QVERIFY(WriteAll(path, original));

        // All three are named in one box, in the order in which the file has them.
        QuorelTest::ExpectMessageBox(KeptBox(QStringLiteral("элементы <QuorelChimneyAerodynamics>, <TestGammaData>, "
                                                            "<Tail>")));
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{KeptBox(QStringLiteral("элементы <QuorelChimneyAerodynamics>, <TestGammaData>, <Tail>"))});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Information));
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("a"));

        // Saved unchanged, byte for byte, each in its place.
        const QString again = dir.path() + QStringLiteral("/again.xml");
        QVERIFY(manager->SaveProject(again));
        // The kept elements contain double spaces, single quotes, CR LF line ends and a space
        // inside a closing tag. None of it would survive being parsed and written again, so
        // equality means that the original bytes were kept.
        QCOMPARE(ReadAll(again), original);

        // The modules' own data change; the kept elements stay as they were.
        SetText(manager.get(), AlphaName, QStringLiteral("новое"));
        QVERIFY(manager->SaveProject(again));
        // Alpha's new text is the bytes ED EE E2 EE E5, "новое" in Windows-1251. The chimney and
        // gamma pieces are the same byte arrays as before, still on either side of Alpha's
        // element.
        QCOMPARE(ReadAll(again),
                 "<root>" + projectElement + chimney + "\n<TestAlpha>\n <Text value=\"\xED\xEE\xE2\xEE\xE5\"/>\n"
                     "</TestAlpha>\n" + gamma + "\n" + betaElement + tail + "\n</root>");

        // Opened again, they are said again, once.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("В проекте есть данные модулей, которых в программе нет:"));
        // Opens the file saved above. The box comes again because the elements are still there,
        // and the count of one shows that opening does not repeat it per element.
        QVERIFY(manager->OpenProject(again));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);

        // A new project forgets them.
        manager->NewProject();
        QVERIFY(manager->SaveProject(again));
        QCOMPARE(ReadAll(again), QByteArray("<root><TestProject>\n <Text value=\"\"/>\n</TestProject>\n"
                                            "<TestAlpha>\n <Text value=\"\"/>\n</TestAlpha>\n"
                                            "<TestBeta>\n <Text value=\"\"/>\n</TestBeta>\n</root>"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
    }

    // A project saved where a plug-in is missing keeps that plug-in's data
    // for an installation that has it.
    void missingPluginsDataSurvivesASave()
    {
        QTemporaryDir dir;
        const QString full = dir.path() + QStringLiteral("/Full");
        const QString partial = dir.path() + QStringLiteral("/Partial");
        Install(full, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                       QStringLiteral("QuorelTestBeta")});
        // The second installation lacks Alpha alone, so Alpha's element falls between two modules
        // that are present when the partial manager writes it back.
        Install(partial, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestBeta")});
        const QString path = dir.path() + QStringLiteral("/p.xml");
        QByteArray alphaElement;
        {
            ManagerPtr manager = Create(full);
            SetText(manager.get(), AlphaName, QStringLiteral("данные А"));
            SetText(manager.get(), BetaName, QStringLiteral("Б"));
            QVERIFY(manager->SaveProject(path));
            const QByteArray bytes = ReadAll(path);
            // Cut out of the saved file from Alpha's opening tag up to Beta's, including the line
            // end after its closing tag, so that it can be searched for as one piece later.
            alphaElement = bytes.mid(bytes.indexOf("<TestAlpha>"), bytes.indexOf("<TestBeta>") - bytes.indexOf("<TestAlpha>"));
        }
        QVERIFY(alphaElement.startsWith("<TestAlpha>\n <Text value=\""));
        {
            ManagerPtr manager = Create(partial);
            QuorelTest::ExpectMessageBox(KeptBox(QStringLiteral("элемент <TestAlpha>")));
            QVERIFY(manager->OpenProject(path));
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{KeptBox(QStringLiteral("элемент <TestAlpha>"))});
            SetText(manager.get(), BetaName, QStringLiteral("Б2"));
            // Overwrites the same file from the installation without Alpha. Beta's text was
            // changed before, so the file is really written anew and Alpha's data come from what
            // the manager kept.
            QVERIFY(manager->SaveProject(path));
            // The position is checked together with the content: directly after the project
            // module's element and directly before Beta's, where the full installation had put it.
            QVERIFY(ReadAll(path).contains("</TestProject>\n" + alphaElement + "<TestBeta>"));
        }
        ManagerPtr manager = Create(full);
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("данные А"));
        QCOMPARE(Text(manager.get(), BetaName), QStringLiteral("Б2"));
        // Still the one box from the partial installation: with Alpha present again, the element
        // has a reader and opening is silent.
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
    }

    // The element of a plug-in seen at an earlier start and gone now is
    // named by the module's name; an element of no plug-in seen by its tag;
    // the name outlives the plug-in's entry of the identity cache.
    void keptElementOfAPluginSeenBeforeIsNamedByItsModule()
    {
        QTemporaryDir dir;
        const QString full = dir.path() + QStringLiteral("/Full");
        const QString partial = dir.path() + QStringLiteral("/Partial");
        const QString cache = dir.path() + QStringLiteral("/modules.json");
        Install(full, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                       QStringLiteral("QuorelTestBeta")});
        Install(partial, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestBeta")});
        const QString path = dir.path() + QStringLiteral("/p.xml");
        QVERIFY(WriteAll(path, "<root><TestAlpha><Text value=\"a\"/></TestAlpha><Tail/></root>"));
        // One start with all plug-ins, in which the cache learns that the tag TestAlpha belongs to
        // the module with Alpha's name. The manager is gone before its folder is deleted.
        CreateWithCache(full, cache);
        // The full installation's files go: their cache entries with them.
        QVERIFY(QDir(full).removeRecursively());
        // Two starts on purpose: the first one drops the entries of the deleted files from the
        // cache, and the second shows that the name is still known after that.
        for (int start = 0; start < 2; ++start)
        {
            ManagerPtr manager = CreateWithCache(partial, cache);
            QuorelTest::ClearAnswers();
            QuorelTest::ExpectMessageBox(
                KeptBox(QStringLiteral("модуль \"") + AlphaName + QStringLiteral("\", элемент <Tail>")));
            QVERIFY(manager->OpenProject(path));
            QCOMPARE(QuorelTest::AnsweredTexts(),
                     QStringList{KeptBox(QStringLiteral("модуль \"") + AlphaName + QStringLiteral("\", элемент <Tail>"))});
        }
        // Proves that the entries with the old paths are really gone, so the name in the second
        // round cannot have come from them.
        QVERIFY(!ReadAll(cache).contains(full.toUtf8()));
    }

    void keptElementsOfOtherFiles_data()
    {
        // For each file: its content, what a save writes after opening it, and how the box names
        // the kept element.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("said");
        // A file the fast parser leaves to the XML reader: the element is
        // written as the document holds it.
        QTest::newRow("comment and text")
            << QByteArray("<root><!-- c --><X b='2' a=\"1\">t&amp;<Y/></X><TestAlpha><Text value=\"a\"/></TestAlpha>"
                          "</root>")
            << QByteArray("<root><X a=\"1\" b=\"2\">t&amp;<Y/>\n</X>\n<TestProject>\n <Text value=\"\"/>\n"
                          "</TestProject>\n<TestAlpha>\n <Text value=\"a\"/>\n</TestAlpha>\n</root>")
            << QStringLiteral("элемент <X>");
        // "Ж" is D0 96 in the UTF-8 file and the single byte C6 in the saved one. A kept element
        // has to be converted here, since its original bytes would read as something else in a
        // Windows-1251 file.
        QTest::newRow("declared UTF-8")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><TestAlpha><Text value=\"a\"/></TestAlpha>"
                          "<X v=\"\xD0\x96\"/></root>")
            << QByteArray("<root><TestProject>\n <Text value=\"\"/>\n</TestProject>\n<TestAlpha>\n <Text value=\"a\"/>\n"
                          "</TestAlpha>\n<X v=\"\xC6\"/>\n</root>")
            << QStringLiteral("элемент <X>");
        // A second element of a module: the module reads the first; the
        // second is kept after the module's own.
        QTest::newRow("second element of a module")
            << QByteArray("<root><TestAlpha><Text value=\"first\"/></TestAlpha><TestAlpha><Text value=\"second\"/>"
                          "</TestAlpha></root>")
            << QByteArray("<root><TestProject>\n <Text value=\"\"/>\n</TestProject>\n<TestAlpha>\n <Text value=\"first\"/>\n"
                          "</TestAlpha>\n<TestAlpha><Text value=\"second\"/></TestAlpha>\n</root>")
            << QStringLiteral("элемент <TestAlpha>");
    }

    void keptElementsOfOtherFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, saved);
        QFETCH(QString, said);
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString path = dir.path() + QStringLiteral("/p.xml");
        QVERIFY(WriteAll(path, content));
        QuorelTest::ExpectMessageBox(KeptBox(said));
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{KeptBox(said)});
        const QString again = dir.path() + QStringLiteral("/again.xml");
        // The project module has no element in these files, yet the save writes one for it. In the
        // first row X followed no module's element and therefore comes before all of them.
        QVERIFY(manager->SaveProject(again));
        QCOMPARE(ReadAll(again), saved);
        // What was saved reads as the first file read.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("В проекте есть данные модулей, которых в программе нет:"));
        // Second round: the saved form opens with the same kind of box and saves to the same
        // bytes, so the kept element does not drift with each save.
        QVERIFY(manager->OpenProject(again));
        QVERIFY(manager->SaveProject(path));
        QCOMPARE(ReadAll(path), saved);
    }

    // A file refused before any module read it leaves the kept elements of
    // the project open before.
    void refusedFileKeepsTheKeptElements()
    {
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString path = dir.path() + QStringLiteral("/p.xml");
        // X stands first and belongs to no module, so it is the element whose survival is checked
        // after the failed open.
        QVERIFY(WriteAll(path, "<root><X a=\"1\"/><TestAlpha><Text value=\"a\"/></TestAlpha></root>"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("В проекте есть данные модулей, которых в программе нет:"));
        QVERIFY(manager->OpenProject(path));
        const QString broken = dir.path() + QStringLiteral("/broken.xml");
        // Ten characters, "<root>" and "<Y/>", and then the end of the file, which is why the
        // error is reported at column 11. Y would be a kept element of its own if the file were
        // accepted.
        QVERIFY(WriteAll(broken, "<root><Y/>"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Ошибка разбора файла на строке 1, колонка 11:"));
        QVERIFY(!manager->OpenProject(broken));
        QVERIFY(manager->SaveProject(path));
        // X is back at its place and Y is not there: the kept elements are replaced once a file is
        // accepted, not while it is being parsed.
        QVERIFY(ReadAll(path).startsWith("<root><X a=\"1\"/>\n<TestProject>"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2);
    }

    // A long open shows how far the reading has come and can be
    // cancelled while the file is read: the project open before stays as
    // it was.
    void slowOpenCanBeCancelled()
    {
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString path = dir.path() + QStringLiteral("/p.xml");
        // Written just as the manager would save it, kept element included, so that after the
        // cancelled open a save can be compared with these bytes directly. Alpha's text is
        // "прежний".
        const QByteArray before("<root><TestProject>\n <Text value=\"\xEF\"/>\n</TestProject>\n<X a=\"1\"/>\n"
                                "<TestAlpha>\n <Text value=\"\xEF\xF0\xE5\xE6\xED\xE8\xE9\"/>\n</TestAlpha>\n</root>");
        QVERIFY(WriteAll(path, before));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("В проекте есть данные модулей, которых в программе нет:"));
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);

        const QString large = dir.path() + QStringLiteral("/large.xml");
        QVERIFY(WriteAll(large, LargeProject("new")));
        // Stretches the reading so that the window has time to appear and the timer to find its
        // button. Set after the first open, which is meant to run at full speed.
        QuorelAuxiliary::SetProjectReadDelayForTests(60);
        // Created after the first project was opened, so that its sights belong to the large file
        // alone. It clicks the cancel button as soon as it finds one.
        CProgressWatch watch(true);
        QVERIFY(!manager->OpenProject(large));
        // Reset before the checks, as one that fails leaves the function; the save further down
        // then also runs without the delay.
        QuorelAuxiliary::SetProjectReadDelayForTests(0);

        QVERIFY(watch.Cancelled());
        QVERIFY(!watch.Sights().isEmpty());
        const CProgressSight first = watch.Sights().first();
        QVERIFY2(first.label.startsWith(QStringLiteral("Файл \"large.xml\"\nЧтение файла: ")), qPrintable(first.label));
        // 1,140,000 bytes of rows and some tags give 1.1 megabytes, written with a decimal comma.
        QVERIFY2(first.label.endsWith(QStringLiteral(" из 1,1 МБ")), qPrintable(first.label));
        QVERIFY(first.cancellable);
        QVERIFY(!CProgressWatch::AnyVisible());
        // No module was touched, no box said anything, and the project
        // open before saves as it was.
        QVERIFY(!manager->LastOpenReachedModules());
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("прежний"));
        // The count is still the one from the first open: cancelling is the user's own wish and
        // needs no message.
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        const QString again = dir.path() + QStringLiteral("/again.xml");
        QVERIFY(manager->SaveProject(again));
        QCOMPARE(ReadAll(again), before);
    }

    // Once the modules read, the window says that the open cannot be
    // cancelled from then on, and which module reads.
    void slowOpenShowsEachStage()
    {
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString large = dir.path() + QStringLiteral("/large.xml");
        // The bytes are "новый" in Windows-1251, raw in a file without a declaration.
        QVERIFY(WriteAll(large, LargeProject("\xED\xEE\xE2\xFB\xE9")));
        QuorelAuxiliary::SetProjectReadDelayForTests(50);
        CProgressWatch watch;
        QVERIFY(manager->OpenProject(large));
        QuorelAuxiliary::SetProjectReadDelayForTests(0);

        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("новый"));
        // One window for the whole open: reading, parsing and the modules' turns change its label,
        // not the window.
        QCOMPARE(watch.Shown(), 1);
        QVERIFY(!CProgressWatch::AnyVisible());
        QStringList labels;
        // Cuts each label at its first colon, which drops the amounts that change while reading:
        // "Чтение файла: 0,5 из 1,1 МБ" becomes "Чтение файла". What remains is one entry per
        // stage, with a mark if it could be cancelled there.
        for (const CProgressSight& sight : watch.Sights())
            labels << sight.label.section(QLatin1Char(':'), 0, 0) + (sight.cancellable ? " [cancel]" : "");
        labels.removeDuplicates();
        QVERIFY2(labels.contains(QStringLiteral("Файл \"large.xml\"\nЧтение файла [cancel]")), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains(QStringLiteral("Файл \"large.xml\"\nРазбор файла [cancel]")), qPrintable(labels.join('|')));
        const QString moduleStep = QStringLiteral("Файл \"large.xml\"\nЧтение данных модуля \"%1\" (%2 из 2).\n"
                                                  "Модули уже читают проект: открытие прервать нельзя.");
        bool sawModule = false;
        for (const CProgressSight& sight : watch.Sights())
        {
            // The text is completed in two steps: the first arg() fills %1 with the name, the
            // second fills %2 with the number. The project module is 1 and Alpha 2, in type order.
            if (sight.label == moduleStep.arg(ProjectName).arg(1) || sight.label == moduleStep.arg(AlphaName).arg(2))
            {
                sawModule = true;
                QVERIFY(!sight.cancellable);
            }
        }
        // Seeing one of the two module steps is enough. How long each label stands depends on how
        // quickly the module reads, so demanding both would make the test depend on timing.
        QVERIFY2(sawModule, qPrintable(labels.join('|')));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // A quick open or save shows no window.
    void quickOpenAndSaveShowNoWindow()
    {
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        // Set up before the text is entered and kept to the end, so that it covers both the save
        // and the open; no show event may arrive in either.
        CProgressWatch watch;
        const QString path = dir.path() + QStringLiteral("/p.xml");
        SetText(manager.get(), AlphaName, QStringLiteral("быстро"));
        QVERIFY(manager->SaveProject(path));
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("быстро"));
        QCOMPARE(watch.Shown(), 0);
    }

    // A save that takes long says which module writes; the next save,
    // expected to take as long, shows the window from its start.
    void slowSaveSaysWhichModuleWrites()
    {
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                          QStringLiteral("QuorelTestBeta")});
        // The test module takes its time saving when its text is this word. Alpha is second of
        // three, so the delay falls in the middle of the save.
        SetText(manager.get(), AlphaName, QStringLiteral("slow-save"));
        const QString path = dir.path() + QStringLiteral("/p.xml");
        const QString step = QStringLiteral("Файл \"p.xml\"\nЗапись данных модуля \"%1\" (%2 из 3).");
        {
            CProgressWatch watch;
            QVERIFY(manager->SaveProject(path));
            QCOMPARE(watch.Shown(), 1);
            QVERIFY(!watch.Sights().isEmpty());
            // The first label seen is already the third step: nothing was shown while Alpha was
            // busy, and the window came up when the manager moved on to Beta. A save offers no
            // cancel button.
            QCOMPARE(watch.Sights().first().label, step.arg(BetaName).arg(3));
            QVERIFY(!watch.Sights().first().cancellable);
        }
        {
            CProgressWatch watch;
            // The same save again, with the same manager: it has learned how long the last one
            // took and shows the window before the first module, so the first label is now step 1.
            QVERIFY(manager->SaveProject(path));
            QCOMPARE(watch.Shown(), 1);
            QVERIFY(!watch.Sights().isEmpty());
            QCOMPARE(watch.Sights().first().label, step.arg(ProjectName).arg(1));
        }
        QVERIFY(!CProgressWatch::AnyVisible());
        QVERIFY(ReadAll(path).contains("<TestAlpha>\n <Text value=\"slow-save\"/>"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // Rows differ in the box and in its icon: damaged XML is reported as Information, while a file
    // that cannot be read, has a foreign encoding or is no project gets a Warning. The texts are
    // beginnings, since what follows may vary.
    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<missing>" for no file at all
        QTest::addColumn<QString>("box");        // "%path" stands for the file
        QTest::addColumn<int>("icon");

        QTest::newRow("missing file") << QByteArray("<missing>")
                                      << QStringLiteral("Не удалось открыть файл для чтения %path:\n")
                                      << int(QMessageBox::Warning);
        QTest::newRow("empty file") << QByteArray()
                                    << QStringLiteral("Ошибка разбора файла на строке ")
                                    << int(QMessageBox::Information);
        QTest::newRow("cut off") << QByteArray("<root><TestAlpha>\n <Text value=\"x\"/>\n")
                                 << QStringLiteral("Ошибка разбора файла на строке ")
                                 << int(QMessageBox::Information);
        // Well-formed XML with a module's element in it, but under another root. The root's name
        // is checked before any module sees the content.
        QTest::newRow("no root") << QByteArray("<project><TestAlpha><Text value=\"x\"/></TestAlpha></project>")
                                 << QStringLiteral("Файл \"%path\" не является проектом Quorel: в нём нет корневого элемента \"root\".")
                                 << int(QMessageBox::Warning);
        // The bytes are "Жи" in UTF-8, without a declaration or mark. Read as Windows-1251 they
        // would give wrong letters without any error, so the file is refused instead.
        QTest::newRow("UTF-8") << QByteArray("<root><TestAlpha><Text value=\"\xD0\x96\xD0\xB8\"/></TestAlpha></root>")
                               << QStringLiteral("Файл \"%path\" записан не в кодировке Windows-1251 и не может быть открыт как проект Quorel.")
                               << int(QMessageBox::Warning);
        // The length is passed because the literal contains zero bytes and would end at the first
        // one: 7 characters of 2 bytes each make 14.
        QTest::newRow("UTF-16 without mark") << QByteArray("<\0r\0o\0o\0t\0/\0>\0", 14)
                                << QStringLiteral("Файл \"%path\" записан не в кодировке Windows-1251 и не может быть открыт как проект Quorel.")
                                << int(QMessageBox::Warning);
        QTest::newRow("unknown declared encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such\"?><root/>")
            << QStringLiteral("Файл \"%path\" записан не в кодировке Windows-1251 и не может быть открыт как проект Quorel.")
            << int(QMessageBox::Warning);
        // Nesting deep enough to exhaust the document parser's stack.
        QTest::newRow("30000 levels") << QByteArray("<root>") + QByteArray("<a>").repeated(30000)
                + QByteArray("</a>").repeated(30000) + QByteArray("</root>")
                                      << QStringLiteral("Не удалось открыть файл для чтения %path:\n")
                                      << int(QMessageBox::Warning);
        // Root and 256 elements inside one another make 257 levels, and that is already refused.
        // The row pins the limit closely, while the one before it shows that a huge depth ends in
        // a box and not in a crash.
        QTest::newRow("257 levels") << QByteArray("<root>") + QByteArray("<a>").repeated(256)
                + QByteArray("</a>").repeated(256) + QByteArray("</root>")
                                    << QStringLiteral("Не удалось открыть файл для чтения %path:\n")
                                    << int(QMessageBox::Warning);
    }

    void openFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, box);
        QFETCH(int, icon);

        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        // Text that no row's file contains. If it is still there after the refused open, no module
        // was reset or filled.
        SetText(manager.get(), AlphaName, QStringLiteral("до открытия"));

        const QString path = dir.path() + QStringLiteral("/broken.xml");
        if (content != "<missing>")
            QVERIFY(WriteAll(path, content));
        QuorelTest::ExpectMessageBox(QString(box).replace(QStringLiteral("%path"), path));
        // The box is shown inside this call, which is why its answer was registered above.
        QVERIFY(!manager->OpenProject(path));
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        // Compared as a beginning: for a missing file the text ends with a reason from the system,
        // and for broken XML with position and cause.
        QVERIFY2(shown.first().text.startsWith(QString(box).replace(QStringLiteral("%path"), path)),
                 qPrintable(shown.first().text));
        QCOMPARE(shown.first().icon, icon);
        QCOMPARE(shown.first().title, QStringLiteral("Менеджер модулей"));
        // No module was touched, and the manager says so.
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("до открытия"));
        QVERIFY(!manager->LastOpenReachedModules());
        // The file is as it was.
        if (content != "<missing>")
            QCOMPARE(ReadAll(path), content);
        else
            QVERIFY(!QFile::exists(path));
    }

    void oversizedFileIsRefused()
    {
        // Beyond the size limit a file is refused before it is read whole
        // (a sparse file: nothing of it is on disk).
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        SetText(manager.get(), AlphaName, QStringLiteral("до открытия"));
        const QString path = dir.path() + QStringLiteral("/huge.xml");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<root>");
            // One byte over the limit. resize() extends the file without writing data, so the test
            // needs no space on disk however large the limit is. The scope closes the file before
            // it is opened as a project.
            QVERIFY(file.resize(QuorelAuxiliary::ProjectLimits().maxBytes + 1));
        }
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для чтения"));
        QVERIFY(!manager->OpenProject(path));
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().text.startsWith(QStringLiteral("Не удалось открыть файл для чтения %1:\n").arg(path)),
                 qPrintable(shown.first().text));
        QCOMPARE(shown.first().icon, int(QMessageBox::Warning));
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("до открытия"));
    }

    void truncatedFileSaysWhereInRussian_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        // Line 3 ends after 19 characters: the file ends at column 20.
        QTest::newRow("cut after an element")
            << QByteArray("<root><TestAlpha>\n <Text value=\"x\"/>\n</TestAlpha><TestBe")
            << QStringLiteral("Ошибка разбора файла на строке 3, колонка 20:\nфайл обрывается: документ не закончен");
        // The second line is "<TestAlpha></TestBeta>", 22 characters long, and the position given
        // is its last one, the end of the closing tag that does not match.
        QTest::newRow("tags that do not match")
            << QByteArray("<root>\n<TestAlpha></TestBeta>\n</root>")
            << QStringLiteral("Ошибка разбора файла на строке 2, колонка 22:\n"
                              "закрывающий тег не соответствует открывающему");
    }

    void truncatedFileSaysWhereInRussian()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        const QString good = dir.path() + QStringLiteral("/good.xml");
        // A good file first, whose text is "хорошо" in Windows-1251. It turns
        // LastOpenReachedModules() to true, so the false below shows that the flag describes the
        // last open and is not simply at its initial value.
        QVERIFY(WriteAll(good, "<root><TestAlpha><Text value=\"\xF5\xEE\xF0\xEE\xF8\xEE\"/></TestAlpha></root>"));
        QVERIFY(manager->OpenProject(good));
        QVERIFY(manager->LastOpenReachedModules());

        const QString path = dir.path() + QStringLiteral("/cut.xml");
        QVERIFY(WriteAll(path, content));
        QuorelTest::ExpectMessageBox(text);
        QVERIFY(!manager->OpenProject(path));
        // The whole text is compared here, not just its beginning: position and cause are the
        // program's own wording and do not come from the system.
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{text});
        QVERIFY(!manager->LastOpenReachedModules());
        QCOMPARE(Text(manager.get(), AlphaName), QStringLiteral("хорошо"));
    }

    void longFileName()
    {
        // The longest name a file can have, and one byte more.
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        SetText(manager.get(), AlphaName, QStringLiteral("длинное имя"));
        // "Проект" is 12 bytes in UTF-8; 12 + 239 + 4 = 255.
        const QString longest = QStringLiteral("Проект") + QString(239, QLatin1Char('x')) + QStringLiteral(".xml");
        // Checks the arithmetic in encoded bytes, because the file system's limit applies to them
        // and not to the number of characters, which is 249 here.
        QCOMPARE(QFile::encodeName(longest).size(), 255);
        const QString path = dir.path() + QLatin1Char('/') + longest;
        // A save goes through a temporary file with a longer name than the target's, so this name,
        // itself at the limit, needs special care to be saved at all.
        QVERIFY(manager->SaveProject(path));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QVERIFY(ReadAll(path).contains("\xE4\xEB\xE8\xED\xED\xEE\xE5"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{longest});

        // The letter y in front makes 256 bytes. The save has to be refused with the reason named,
        // and the file saved before has to stay the one file in the folder.
        const QString tooLong = dir.path() + QStringLiteral("/y") + longest;
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для записи"));
        QVERIFY(!manager->SaveProject(tooLong));
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Не удалось открыть файл для записи %1:\nимя файла длиннее 255 байт.").arg(tooLong)});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{longest});
    }

    void onlyRegularFilesAreReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("link to a device") << "device link";
        QTest::newRow("folder") << "folder";
    }

    void onlyRegularFilesAreReplaced()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        SetText(manager.get(), AlphaName, QStringLiteral("данные"));
        const QString path = dir.path() + QStringLiteral("/target.xml");
        // Creates the obstacle under the target's name. The pipe is not opened by the test; a save
        // that tried to write into it would wait for a reader and hang.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("device link"))
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        else
            QVERIFY(QDir().mkdir(path));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("\"") + path);
        QVERIFY(!manager->SaveProject(path));
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("\"%1\" не является обычным файлом: проект в него не записывается. "
                                                    "Выберите другое имя файла.").arg(path));
        QCOMPARE(shown.first().icon, int(QMessageBox::Critical));
        const QFileInfo after(path);
        // isFile() follows links, so the link to the device also counts as no regular file. The
        // checks here show that the save did not put a project file in the obstacle's place.
        QVERIFY(!after.isFile());
        // The link itself must still be a link: writing a new file and renaming it over the name
        // would have replaced it.
        QCOMPARE(after.isSymLink(), kind == QLatin1String("device link"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"Modules", "target.xml"}));
    }

    void linkedFileIsReplacedThroughTheLink()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        const QString real = dir.path() + QStringLiteral("/real.xml");
        const QString link = dir.path() + QStringLiteral("/link.xml");
        QVERIFY(WriteAll(real, "<root/>"));
        // Mode 0640, which differs from the 0644 a new file would get under the usual mask of 022,
        // so that keeping it can be told from creating it anew.
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(real, link));
        SetText(manager.get(), AlphaName, QStringLiteral("через ссылку"));
        QVERIFY(manager->SaveProject(link));
        // The link stays and the file it leads to has the new content. A rename onto the link's
        // own name would leave the old file unchanged beside a new one.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(ReadAll(real).contains("<TestAlpha>"));
        // The replaced file keeps its permissions.
        QCOMPARE(QFile::permissions(real) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

        // A new file gets the permissions of any new file of the user.
        const mode_t mask = umask(022);
        const QString fresh = dir.path() + QStringLiteral("/fresh.xml");
        // The result is kept and checked after the mask has been restored, because the mask
        // applies to the whole process and a failing check would leave it changed.
        const bool saved = manager->SaveProject(fresh);
        umask(mask);
        QVERIFY(saved);
        // Qt reports the current user's rights as separate flags beside the owner's; they are
        // masked out so that the nine file bits are what is compared. 0666 without 022 is 0644:
        // read and write for the owner, read for the others.
        QCOMPARE(QFile::permissions(fresh) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    void temporaryFileIsNamedAfterItsTarget()
    {
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        SetText(manager.get(), AlphaName, QStringLiteral("данные"));
        const QString path = dir.path() + QStringLiteral("/Дом 5.xml");
        QVERIFY(manager->SaveProject(path));
        // A dot, the target's full name and a fixed ending, in the same folder as the target, so
        // that a final rename does not cross file systems. The space and the Cyrillic letters stay
        // as they are.
        QCOMPARE(SavedTo(manager.get(), AlphaName), dir.path() + QStringLiteral("/.Дом 5.xml.quorel-save"));
        QCOMPARE(Entries(dir.path()), QStringList({"Modules", "Дом 5.xml"}));

        // The longest name a file may have: the temporary name is shortened,
        // and stays the same from save to save.
        const QString longest = QStringLiteral("Проект") + QString(239, QLatin1Char('x')) + QStringLiteral(".xml");
        // The target takes 255 bytes; with the dot and the 12 bytes of ".quorel-save" the
        // temporary name would have 268, which the file system refuses.
        QVERIFY(manager->SaveProject(dir.path() + QLatin1Char('/') + longest));
        const QString first = QFileInfo(SavedTo(manager.get(), AlphaName)).fileName();
        QVERIFY(manager->SaveProject(dir.path() + QLatin1Char('/') + longest));
        // The name has to be derived from the target alone, without anything random, so that a
        // later save can find and replace a file left by an interrupted one.
        QCOMPARE(QFileInfo(SavedTo(manager.get(), AlphaName)).fileName(), first);
        QVERIFY2(QFile::encodeName(first).size() <= 255, qPrintable(first));
        QVERIFY2(first.startsWith(QStringLiteral(".Проектxxx")) && first.endsWith(QStringLiteral(".quorel-save")),
                 qPrintable(first));
        // Another long name has a temporary name of its own.
        const QString other = QStringLiteral("Проект") + QString(238, QLatin1Char('x')) + QStringLiteral("y.xml");
        // This name also has 255 bytes and differs from the other in its last letter before the
        // extension. Shortening by cutting alone would give both the same temporary name, so two
        // projects could disturb each other's saves.
        QVERIFY(manager->SaveProject(dir.path() + QLatin1Char('/') + other));
        QVERIFY(QFileInfo(SavedTo(manager.get(), AlphaName)).fileName() != first);
        QCOMPARE(Entries(dir.path()), QStringList({"Modules", "Дом 5.xml", longest, other}));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    void staleTemporaryIsReplaced_data()
    {
        // The mode of the leftover file. The read-only row matters because such a file cannot be
        // opened for writing by its owner; it has to be removed first, for which rights on the
        // folder are enough.
        QTest::addColumn<int>("mode");
        QTest::newRow("left by a killed save") << 0600;
        QTest::newRow("read-only") << 0400;
    }

    // A save killed halfway leaves its temporary file; the next save of the
    // project writes its own in its place and leaves none.
    void staleTemporaryIsReplaced()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString path = dir.path() + QStringLiteral("/p.xml");
        const QString stale = dir.path() + QStringLiteral("/.p.xml.quorel-save");
        // Half a project, ending inside an attribute. If the save appended to the file instead of
        // starting anew, this piece would end up in the saved project.
        QVERIFY(WriteAll(stale, "<root><TestProject>\n <Text value=\"half"));
        QVERIFY(::chmod(QFile::encodeName(stale).constData(), mode_t(mode)) == 0);
        SetText(manager.get(), AlphaName, QStringLiteral("после"));
        QVERIFY(manager->SaveProject(path));
        // The module wrote to the very name that was taken, so the leftover was replaced and not
        // avoided by choosing another name.
        QCOMPARE(SavedTo(manager.get(), AlphaName), stale);
        QVERIFY(ReadAll(path).startsWith("<root><TestProject>"));
        // The bytes are "после" in Windows-1251, the text set just before the save; together with
        // the check on the beginning it shows that nothing of the old half remains.
        QVERIFY(ReadAll(path).contains("<Text value=\"\xEF\xEE\xF1\xEB\xE5\"/>"));
        QCOMPARE(Entries(dir.path()), QStringList({"Modules", "p.xml"}));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    void temporaryNameTakenByOtherThanAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("link to nowhere") << "dangling link";
        QTest::newRow("folder") << "folder";
    }

    // Under the temporary file's name there is something a save must not
    // remove or write through: it is left as it is and the save uses a name
    // of its own, gone after the save.
    void temporaryNameTakenByOtherThanAFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString path = dir.path() + QStringLiteral("/p.xml");
        const QString named = dir.path() + QStringLiteral("/.p.xml.quorel-save");
        const QString other = dir.path() + QStringLiteral("/other.txt");
        QVERIFY(WriteAll(other, "kept"));
        // All three kinds put something under the temporary name that is no regular file. Through
        // the first link a save would overwrite other.txt, and through the second it would create
        // a file elsewhere.
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(other, named));
        else if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(dir.path() + QStringLiteral("/nowhere.txt"), named));
        else
            QVERIFY(QDir().mkdir(named));
        SetText(manager.get(), AlphaName, QStringLiteral("данные"));
        QVERIFY(manager->SaveProject(path));
        // The save succeeded under another temporary name. The list of entries below shows that
        // this one is gone and that what had taken the usual name is still there.
        QVERIFY(SavedTo(manager.get(), AlphaName) != named);
        QVERIFY(ReadAll(path).contains("<TestAlpha>"));
        // Unchanged content of the link's target: neither was it written through the link nor
        // emptied by opening it.
        QCOMPARE(ReadAll(other), QByteArray("kept"));
        QCOMPARE(QFileInfo(named).isSymLink(), kind != QLatin1String("folder"));
        QCOMPARE(QFileInfo(named).isDir(), kind == QLatin1String("folder"));
        QCOMPARE(Entries(dir.path()), QStringList({".p.xml.quorel-save", "Modules", "other.txt", "p.xml"}));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    void savedFileMode_data()
    {
        // The umask during the save. For a new file the expected mode is 0666 without the mask's
        // bits: 027 gives 0640 and 077 gives 0600.
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("before"); // -1: no file before the save
        QTest::addColumn<int>("after");
        QTest::newRow("new file, mask 022") << 022 << -1 << 0644;
        QTest::newRow("new file, mask 027") << 027 << -1 << 0640;
        QTest::newRow("new file, mask 077") << 077 << -1 << 0600;
        QTest::newRow("new file, mask 0") << 0 << -1 << 0666;
        QTest::newRow("replaced 0600, mask 022") << 022 << 0600 << 0600;
        // The mask would forbid group and others, but the replaced file already allowed them, and
        // it keeps 0664. The mask must not be applied to a mode that is copied from an existing
        // file.
        QTest::newRow("replaced 0664, mask 077") << 077 << 0664 << 0664;
        QTest::newRow("replaced 0640, mask 0") << 0 << 0640 << 0640;
    }

    // A new file gets the mode of any new file of the user; a replaced file
    // keeps its own.
    void savedFileMode()
    {
        QFETCH(int, mask);
        QFETCH(int, before);
        QFETCH(int, after);
        QTemporaryDir dir;
        ManagerPtr manager = CreateIn(dir, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        const QString path = dir.path() + QStringLiteral("/p.xml");
        if (before >= 0)
        {
            QVERIFY(WriteAll(path, "<root/>"));
            // chmod() sets the mode exactly, whereas the mode a file gets at creation depends on
            // the mask the test program was started with.
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
        }
        // The mask belongs to the process, so it is changed for the duration of the save alone and
        // put back before the first check that could leave the function.
        const mode_t saved = ::umask(mode_t(mask));
        const bool written = manager->SaveProject(path);
        ::umask(saved);
        QVERIFY(written);
        QVERIFY(ReadAll(path).contains("<TestAlpha>"));
        // Both sides are turned into octal text, so that a failure prints 644 and 600 rather than
        // decimal numbers.
        QCOMPARE(QString::number(Mode(path), 8), QString::number(after, 8));
        QCOMPARE(Entries(dir.path()), QStringList({"Modules", "p.xml"}));
    }

    void saveWarnsAboveWhatOpenTakes_data()
    {
        // The button pressed in the warning box. The rest of the test follows from it: with No the
        // old file stays and opens, with Yes the larger one is written and does not.
        QTest::addColumn<int>("answer");
        QTest::newRow("not saved") << int(QMessageBox::No);
        QTest::newRow("saved all the same") << int(QMessageBox::Yes);
    }

    void saveWarnsAboveWhatOpenTakes()
    {
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        // A copy of the limits, which are shared by the whole process; ProjectLimits() gives
        // access to the ones in use, so assigning the copy back restores them.
        const QuorelAuxiliary::CProjectLimits saved = QuorelAuxiliary::ProjectLimits();
        // The empty project below is 85 bytes: <root>, two elements of a value
        // each, </root>.
        const QString path = dir.path() + QStringLiteral("/p.xml");
        QVERIFY(manager->SaveProject(path));
        const qint64 emptySize = QFileInfo(path).size();
        // Set to exactly the size of the empty project: the open right after it has to succeed,
        // which shows that the limit itself is still allowed and one byte more is not.
        QuorelAuxiliary::ProjectLimits().maxBytes = emptySize;
        const bool fits = manager->OpenProject(path);

        // The word takes 6 bytes in Windows-1251, so the next save would be 6 bytes over the
        // limit.
        SetText(manager.get(), AlphaName, QStringLiteral("больше"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::StandardButton(answer),
                                         QStringLiteral("Файл \"%1\"").arg(path));
        // From here to the restoring of the limits, results are collected in variables instead of
        // being checked, so that no failed check can leave the lowered limit to later tests.
        const bool written = manager->SaveProject(path);
        const auto shown = QuorelTest::AnsweredDialogs();
        const QByteArray after = ReadAll(path);
        // What was written does not open with the same limit; the file kept
        // opens.
        if (written)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для чтения"));
        const bool reopened = manager->OpenProject(path);
        // Skips the first text, which is the save's warning; what remains is what the open said,
        // and it is empty when the old file was kept.
        const QStringList openBox = QuorelTest::AnsweredTexts().mid(1);
        QuorelAuxiliary::ProjectLimits() = saved;

        QVERIFY(fits);
        QCOMPARE(shown.size(), 1);
        // The limit is far below a megabyte, so the text names it as 0 MB.
        QCOMPARE(shown.first().text,
                 QStringLiteral("Файл \"%1\" не откроется после сохранения: файл больше 0 МБ, а больших проектов "
                                "программа не открывает.\nСохранить его всё же?").arg(path));
        QCOMPARE(shown.first().icon, int(QMessageBox::Warning));
        QCOMPARE(written, answer == QMessageBox::Yes);
        QCOMPARE(after.size() > emptySize, written);
        // The warning has to be true: the file that was written despite it does not open under the
        // same limit, and the one left alone does.
        QCOMPARE(reopened, !written);
        if (written)
            QCOMPARE(openBox, QStringList{QStringLiteral("Не удалось открыть файл для чтения %1:\nфайл больше 0 МБ.").arg(path)});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.xml"});
    }

    void elementLimitAtSaveAndOpen()
    {
        // The element count counts as the size does: a project of more
        // elements than open takes is said before it is written.
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        const QuorelAuxiliary::CProjectLimits saved = QuorelAuxiliary::ProjectLimits();
        // The empty project has one element more than this allows: the root, an element for each
        // of the two modules and a Text inside each of them make 5.
        QuorelAuxiliary::ProjectLimits().maxElements = 4; // root, two modules, one value: 5
        const QString path = dir.path() + QStringLiteral("/p.xml");
        QuorelTest::AnswerNextMessageBox(QMessageBox::No,
                                         QStringLiteral("Файл \"%1\" не откроется").arg(path));
        const bool written = manager->SaveProject(path);
        const QStringList saveBox = QuorelTest::AnsweredTexts();
        QuorelAuxiliary::ProjectLimits() = saved;
        // With the usual limits the same project is saved without a box, which provides a file of
        // 5 elements for the open below.
        QVERIFY(manager->SaveProject(path));
        QuorelAuxiliary::ProjectLimits().maxElements = 4;
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для чтения"));
        const bool opened = manager->OpenProject(path);
        // Skips the save's question, answered earlier in this test; the texts are collected over
        // the whole test.
        const QStringList openBox = QuorelTest::AnsweredTexts().mid(1);
        QuorelAuxiliary::ProjectLimits() = saved;

        QVERIFY(!written);
        QCOMPARE(saveBox, QStringList{QStringLiteral("Файл \"%1\" не откроется после сохранения: в файле больше 4 "
                                                     "элементов, а больших проектов программа не открывает.\n"
                                                     "Сохранить его всё же?").arg(path)});
        QVERIFY(!opened);
        QCOMPARE(openBox, QStringList{QStringLiteral("Не удалось открыть файл для чтения %1:\nв файле больше 4 элементов.").arg(path)});
    }

    void declaredAndGuessedEncodings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text"); // what the module reads

        // The same text in two encodings, so that the rows differ in the bytes and in how the
        // encoding is announced, while the module has to read the same words.
        const QByteArray utf8 = QStringLiteral("Школа №3").toUtf8();
        const QByteArray cp1251("\xD8\xEA\xEE\xEB\xE0 \xB9" "3");
        // Puts the head before the root and the value into Alpha's text as raw bytes; nothing is
        // converted, so the row decides the encoding.
        auto project = [](const QByteArray& head, const QByteArray& value) {
            return head + "<root><TestAlpha><Text value=\"" + value + "\"/></TestAlpha></root>";
        };
        QTest::newRow("UTF-8 declared") << project("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", utf8)
                                        << QStringLiteral("Школа №3");
        QTest::newRow("UTF-8 byte-order mark") << project("\xEF\xBB\xBF", utf8) << QStringLiteral("Школа №3");
        QTest::newRow("Windows-1251 declared")
            << project("<?xml version='1.0' encoding='windows-1251'?>\n", cp1251) << QStringLiteral("Школа №3");
        QTest::newRow("Windows-1251") << project(QByteArray(), cp1251) << QStringLiteral("Школа №3");
        // "Р№" in Windows-1251 is also valid UTF-8 ("й"); without Cyrillic
        // words in either reading the file is Windows-1251.
        QTest::newRow("Windows-1251 that is valid UTF-8") << project(QByteArray(), "\xD0\xB9 5")
                                                          << QStringLiteral("Р№ 5");
        const QString utf16Text = QStringLiteral("<root><TestAlpha><Text value=\"Школа №3\"/></TestAlpha></root>");
        // The bytes FF FE announce little-endian order, and utf16() gives the units in the order
        // of the machine, so the row presumes a little-endian one. The size is doubled because
        // each unit takes 2 bytes.
        QTest::newRow("UTF-16 byte-order mark")
            << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2)
            << QStringLiteral("Школа №3");
    }

    void declaredAndGuessedEncodings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        const QString path = dir.path() + QStringLiteral("/project.xml");
        QVERIFY(WriteAll(path, content));
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(Text(manager.get(), AlphaName), text);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());

        // Saving stays Windows-1251.
        const QString again = dir.path() + QStringLiteral("/again.xml");
        QVERIFY(manager->SaveProject(again));
        // Whatever the encoding of the file that was opened, the save has to encode the text as
        // Windows-1251; the expected bytes are made by Qt's own codec for it.
        const QByteArray expected = "<TestAlpha>\n <Text value=\""
            + QTextCodec::codecForName("Windows-1251")->fromUnicode(text) + "\"/>";
        QVERIFY2(ReadAll(again).contains(expected), ReadAll(again).constData());
    }

    void moduleLoadFailure()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                          QStringLiteral("QuorelTestBeta")});
        ManagerPtr manager = Create(modules);
        const QString path = dir.path() + QStringLiteral("/p.xml");
        // The test module refuses its element when it reads this word. Beta's element stands after
        // it and holds "Б".
        QVERIFY(WriteAll(path, "<root><TestAlpha><Text value=\"fail-load\"/></TestAlpha>"
                               "<TestBeta><Text value=\"\xC1\"/></TestBeta></root>"));
        QuorelTest::ExpectMessageBox("Не удалось открыть документ.\nМодуль \"" + AlphaName
                                     + "\" не смог прочитать свой элемент проекта.");
        // False although Beta was filled: the return value says whether each module could read its
        // data, not whether anything was loaded. The open is not rolled back.
        QVERIFY(!manager->OpenProject(path));
        // The module is named; it noted no value, so no value is.
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{"Не удалось открыть документ.\nМодуль \"" + AlphaName
                             + "\" не смог прочитать свой элемент проекта."});
        // The next module still loaded.
        QCOMPARE(Text(manager.get(), BetaName), QStringLiteral("Б"));
    }

    // The element with the refused value and the way the box describes it: out of range, not a
    // number, or not given. The accepted range is named in each case.
    void refusedValueIsNamed_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QString>("said");
        QTest::newRow("below") << QByteArray("<Count value=\"0\"/>")
                               << QStringLiteral("значение 0 вне допустимых пределов (допустимо от 1 до 10)");
        // Spaces around the number are dropped before it is judged and shown: " 11 " is reported
        // as 11 and as out of range, not as text.
        QTest::newRow("above") << QByteArray("<Count value=\" 11 \"/>")
                               << QStringLiteral("значение 11 вне допустимых пределов (допустимо от 1 до 10)");
        QTest::newRow("text") << QByteArray("<Count value=\"abc\"/>")
                              << QStringLiteral("значение \"abc\" не является числом (допустимо от 1 до 10)");
        QTest::newRow("empty") << QByteArray("<Count value=\"\"/>")
                               << QStringLiteral("значение не задано (допустимо от 1 до 10)");
    }

    // A value a module's reader refuses is named with its module, element,
    // attribute and the range the reader accepts; only the first one is.
    void refusedValueIsNamed()
    {
        QFETCH(QByteArray, count);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                          QStringLiteral("QuorelTestBeta")});
        ManagerPtr manager = Create(modules);
        const QString path = dir.path() + QStringLiteral("/p.xml");
        // Beta has a count as well, with the permitted value 5. It must not be mentioned, and its
        // text has to be read although the module before it refused a value.
        QVERIFY(WriteAll(path, "<root><TestAlpha><Text value=\"a\"/>" + count
                                   + "</TestAlpha><TestBeta><Text value=\"b\"/><Count value=\"5\"/></TestBeta></root>"));
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox("Проект открыт, одно значение не принято.\nМодуль \"" + AlphaName
                                     + "\", элемент <TestAlpha/Count>, атрибут \"value\": " + said
                                     + ".\nОстальные данные модуля прочитаны; неверное значение заменено значением "
                                       "нового проекта.");
        // Also false here, though the project is open: a caller cannot tell from the return value
        // alone whether the old project is still there, which is what LastOpenReachedModules()
        // answers.
        QVERIFY(!manager->OpenProject(path));
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{"Проект открыт, одно значение не принято.\nМодуль \"" + AlphaName
                             + "\", элемент <TestAlpha/Count>, атрибут \"value\": " + said
                             + ".\nОстальные данные модуля прочитаны; неверное значение заменено значением "
                               "нового проекта."});
        // The project opened: a warning, not the box of a failure.
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Warning));
        QCOMPARE(Text(manager.get(), BetaName), QStringLiteral("b"));
    }

    void exceptionsAreCaughtAndLogged_data()
    {
        // The word that makes Alpha throw, the method in which it throws and the exception's text
        // as it has to appear in the log.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("reason");
        QTest::newRow("load") << QStringLiteral("throw-load") << QStringLiteral("LoadData") << QStringLiteral("load exploded");
        QTest::newRow("save") << QStringLiteral("throw-save") << QStringLiteral("SaveData") << QStringLiteral("save exploded");
        QTest::newRow("reset") << QStringLiteral("throw-reset") << QStringLiteral("ResetData") << QStringLiteral("reset exploded");
    }

    void exceptionsAreCaughtAndLogged()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, operation);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                          QStringLiteral("QuorelTestBeta")});
        ManagerPtr manager = Create(modules);
        const QString path = dir.path() + QStringLiteral("/p.xml");
        QVERIFY(WriteAll(path, "<root><TestBeta><Text value=\"old\"/></TestBeta></root>"));
        // Alpha has type 10 and is called before Beta with type 11. What happens to Beta therefore
        // shows whether the manager goes on after the exception.
        SetText(manager.get(), AlphaName, trigger);
        SetText(manager.get(), BetaName, QStringLiteral("new"));
        const QByteArray logged =
            QStringLiteral("Module \"%1\" threw an exception in %2: %3").arg(AlphaName, operation, reason).toUtf8();
        // Registered before the operation; if the manager did not log the exception in this
        // wording, Qt Test would fail the row.
        QTest::ignoreMessage(QtCriticalMsg, logged.constData());
        if (operation == QLatin1String("LoadData"))
        {
            // For loading, the word has to come from the file, so the prepared file is replaced by
            // one that has it in Alpha's element.
            QVERIFY(WriteAll(path, "<root><TestAlpha><Text value=\"throw-load\"/></TestAlpha>"
                                   "<TestBeta><Text value=\"old\"/></TestBeta></root>"));
            QVERIFY(!manager->OpenProject(path));
            QCOMPARE(Text(manager.get(), BetaName), QStringLiteral("old"));
        }
        else if (operation == QLatin1String("SaveData"))
        {
            QVERIFY(!manager->SaveProject(path));
            // A save in which a module throws fails as a whole, and the file keeps its earlier
            // content; a project without Alpha's data must not replace it.
            QCOMPARE(ReadAll(path), QByteArray("<root><TestBeta><Text value=\"old\"/></TestBeta></root>"));
        }
        else
        {
            manager->NewProject();
            // Alpha threw while being reset, and Beta is empty all the same.
            QCOMPARE(Text(manager.get(), BetaName), QString());
        }
        // An exception goes to the log alone: the three operations report it by their result or
        // not at all, and no box is expected.
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    void failedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                          QStringLiteral("QuorelTestBeta")});
        ManagerPtr manager = Create(modules);
        const QString path = dir.path() + QStringLiteral("/p.xml");
        SetText(manager.get(), BetaName, QStringLiteral("первое"));
        QVERIFY(manager->SaveProject(path));
        // The content of a successful save, which the failed one below must leave in place byte
        // for byte.
        const QByteArray before = ReadAll(path);
        QVERIFY(before.endsWith("</root>"));

        SetText(manager.get(), AlphaName, QStringLiteral("fail-save"));
        // Beta changes too, so that a file rewritten even in part would differ from the one kept.
        // Alpha's word makes its save report failure without throwing.
        SetText(manager.get(), BetaName, QStringLiteral("второе"));
        QuorelTest::ExpectMessageBox("Не удалось сохранить документ.");
        QVERIFY(!manager->SaveProject(path));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{"Не удалось сохранить документ."});
        QCOMPARE(ReadAll(path), before);
        // The temporary file of the failed save has been removed as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.xml"});
    }

    void unwritableFolder()
    {
        QTemporaryDir dir;
        const QString modules = dir.path() + QStringLiteral("/Modules");
        Install(modules, {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha")});
        ManagerPtr manager = Create(modules);
        // The folder in the path does not exist. The save must report that and not create the
        // folder; the end of the text, after the line break, is the system's reason and is not
        // compared.
        const QString path = dir.path() + QStringLiteral("/missing/p.xml");
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для записи"));
        QVERIFY(!manager->SaveProject(path));
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().text.startsWith(QStringLiteral("Не удалось открыть файл для записи %1:\n").arg(path)));
        QCOMPARE(shown.first().icon, int(QMessageBox::Warning));
        QVERIFY(!QFile::exists(path));
    }
};

// Creates the application object first and then the test object, whose tab widget needs it. The
// moc file is included below because a class with Q_OBJECT defined in a source file needs its
// generated code in the same translation unit.
QTEST_MAIN(TestModuleManager)
#include "tst_modulemanager.moc"
