// The main window in the test program's own folder, which is laid out as an
// application folder: the module manager library next to the program and the
// test plug-ins in Modules/. No report manager is installed.

#include "ClimateDatabase.h"
#include "CommonDatabaseSet.h"
#include "HostileTranslator.h"
#include "MainWindow.h"
#include "MessageBoxTitle.h"
#include "ModalAnswerer.h"
#include "ReportSettings.h"
#include "TextFit.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <dlfcn.h>

#include <memory>

#include <sys/stat.h>

namespace
{

// Read once while the program's static objects are set up, so the environment variable has to be
// set before the process starts. With the variable unset AppDir is an empty string, the source
// paths begin at the file system's root, and the first copy in initTestCase() fails unless such a
// file happens to exist there.
const QString AppDir = QString::fromLocal8Bit(qgetenv("QUOREL_APP_DIR"));
const QString PluginDir = QStringLiteral(QUOREL_TEST_PLUGIN_DIR);
// These texts are what the tree shows for the test plug-ins, and they serve as lookup keys too:
// Item() matches them exactly and Page() maps three of them to element names. A change of a
// plug-in's name has to be repeated here.
const QString ProjectName = QStringLiteral("Сведения о проекте");
const QString AlphaName = QStringLiteral("Тестовый модуль А");
const QString BetaName = QStringLiteral("Тестовый модуль Б");
const QString NoLayoutName = QStringLiteral("Модуль без раскладок");
const QString EmptyEntryName = QStringLiteral("Модуль с пустой раскладкой");
// The full wording, compared with what was shown. Where the answers are queued in advance, mostly
// just the opening words are given.
const QString NoLayoutBox = QStringLiteral("Не удалось создать раскладку для модуля \"Модуль без раскладок\".");
const QString NoReportBox = QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!");

// A function and not a constant like the ones above, because applicationDirPath() needs the
// application object, which does not exist until QTEST_MAIN's main() has created it.
QString Here()
{
    return QCoreApplication::applicationDirPath();
}

bool Copy(const QString& source, const QString& target)
{
    // QFile::copy() refuses to overwrite, so the target has to go first. A target that is not
    // there is no error, hence the ignored result. If the source is absent the call returns false
    // and the old target is gone as well.
    QFile::remove(target);
    return QFile::copy(source, target);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file. The tests therefore
    // compare the result with known content or look for bytes in it, so that an unreadable file
    // does not pass as a saved one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test builds a real main window, queues the answers to the modal boxes it expects, runs a
// command and then checks the recorded dialogs, the files and the window's state. The answers are
// queued first because a modal box holds up the command until something closes it. QtTest runs the
// private slots in declaration order, and systemStyleKeptWithoutAChoice() depends on its place
// ahead of the tests that pick a style.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Owned here and shared by the helpers, which dereference it without a check, so a window must
    // have been built before they are called. reset(new ...) constructs the new window before the
    // old one is destroyed; a test that wants a true restart calls reset() on its own first, as
    // laterStartLoadsModulesWhenOpened() does.
    std::unique_ptr<Quorel::CMainWindow> m_window;

    // Builds the window, answering the boxes that every start shows here.
    Quorel::CMainWindow* Open()
    {
        // Drops whatever the test queued or recorded before, so that the comparison below sees the
        // two start-up boxes alone. Answers for later dialogs therefore have to be queued after
        // Open(), not before it.
        QuorelTest::ClearAnswers();
        // Both boxes come up inside the constructor, which would block on them, so the answers are
        // queued ahead of it and in the order the boxes are shown: first the module without pages,
        // then the report manager.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось создать раскладку для модуля \"Модуль без"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        m_window.reset(new Quorel::CMainWindow);
        // A difference is just a warning here. QVERIFY and QCOMPARE leave the function with a
        // plain return, which a function returning a pointer cannot contain; startUp() makes the
        // same comparison count as a failure.
        const QStringList expected{NoLayoutBox, NoReportBox};
        if (QuorelTest::AnsweredTexts() != expected)
            qWarning() << "start-up boxes:" << QuorelTest::AnsweredTexts();
        // From here the record is empty, so index 0 of the answered dialogs is the first one the
        // test itself causes.
        QuorelTest::ClearAnswers();
        // Work that the window puts off until it is on screen needs the event loop and has not run
        // when this returns. Tests about that work build the window themselves, to have their
        // answers queued before show().
        m_window->show();
        return m_window.get();
    }

    // Looked up by object name through the window's whole object tree, because the tests have no
    // access to the window's members. A renamed widget gives null here, and the callers would then
    // crash instead of failing.
    QTreeWidget* Tree() { return m_window->findChild<QTreeWidget*>(QStringLiteral("m_pTreeWidget")); }
    QTabWidget* Tabs() { return m_window->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget")); }

    // The tab titles from left to right. A page is titled with its module's name and a number
    // counted from 1, so module A open gives "Тестовый модуль А 1" and "Тестовый модуль А 2".
    QStringList TabTexts()
    {
        QStringList texts;
        for (int i = 0; i < Tabs()->count(); ++i)
            texts << Tabs()->tabText(i);
        return texts;
    }

    QTreeWidgetItem* Item(const QString& text)
    {
        // The recursive flag is needed because most modules sit below a group or subgroup. Null
        // comes back for no match and for several, so a test cannot silently act on the wrong one
        // of two equal names.
        const auto found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found.first() : nullptr;
    }

    // Emits the tree's signal directly instead of moving a mouse, so neither scrolling nor
    // expanding the tree matters. The window's reaction has run when the call returns, including
    // the boxes it shows, and the callers can look at the tabs at once. A failed check leaves just
    // this helper: the test is marked as failed, but its next lines still run.
    void DoubleClick(const QString& text)
    {
        QTreeWidgetItem* item = Item(text);
        QVERIFY2(item, qPrintable(text));
        emit Tree()->itemDoubleClicked(item, 0);
    }

    // Finds a top-level menu by its exact title and gives null when the menu bar has none of that
    // title.
    QMenu* Menu(const QString& title)
    {
        for (QAction* action : m_window->menuBar()->actions())
        {
            if (action->text() == title)
                return action->menu();
        }
        return nullptr;
    }

    // Separators become "-", so that their position is compared too. A shortcut that is part of
    // the text stays in it after the tab character, as in "Открыть...\tCtrl+O". A menu that does
    // not exist gives an empty list and so fails the comparison.
    QStringList MenuTexts(const QString& title)
    {
        QStringList texts;
        if (QMenu* menu = Menu(title))
        {
            for (QAction* action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return texts;
    }

    // The first page of a module, opened from the tree if it has no pages
    // yet (a plug-in seen at an earlier start is loaded when first opened);
    // the test plug-ins name their pages "<element>/<page number>".
    QWidget* Page(const QString& name)
    {
        // Example: AlphaName maps to "TestAlpha", so the object searched for is "TestAlpha/1". A
        // name outside this map leaves "/1", which matches no test page, and the result is null
        // after the attempt to open the module.
        static const QMap<QString, QString> elements{{ProjectName, QStringLiteral("TestProject")},
                                                     {AlphaName, QStringLiteral("TestAlpha")},
                                                     {BetaName, QStringLiteral("TestBeta")}};
        const QString pageName = elements.value(name) + QStringLiteral("/1");
        // The search covers all descendants of the window, so a page that exists but is not in the
        // tab area at the moment is found as well, and the tabs stay as they are.
        if (QWidget* page = m_window->findChild<QWidget*>(pageName))
            return page;
        // Opening the module has a side effect: the tab area now shows its pages. A test that
        // cares about the tabs has to allow for this the first time it asks for a module's page.
        if (QTreeWidgetItem* item = Item(name))
            emit Tree()->itemDoubleClicked(item, 0);
        // Searched a second time because the page has come into being through the double click.
        // Null means that the module could not be opened.
        return m_window->findChild<QWidget*>(pageName);
    }

    // Replaces the text of the page's first line edit in one go, without key events. Tests about
    // typing use QTest::keyClicks() on the edit instead.
    void SetText(const QString& module, const QString& text)
    {
        QWidget* page = Page(module);
        QVERIFY2(page, qPrintable(module));
        page->findChild<QLineEdit*>()->setText(text);
    }

    QString Text(const QString& module)
    {
        QWidget* page = Page(module);
        // The marker keeps a page that cannot be found apart from a page whose field is empty,
        // which is what the tests expect after a new project.
        return page ? page->findChild<QLineEdit*>()->text() : QStringLiteral("<no page>");
    }

    // Calls a slot of the window by its bare name through the meta-object, which works whatever
    // its access is. The direct connection makes the call return after the slot has ended, with
    // its modal dialogs answered, so the result can be checked on the next line. A misspelt name
    // makes invokeMethod() return false and fails the check.
    static void Invoke(QObject* object, const char* slot)
    {
        QVERIFY(QMetaObject::invokeMethod(object, slot, Qt::DirectConnection));
    }

    // The program's reference database again once the test is over, with
    // the window that used it gone.
    struct CDatabaseRestore
    {
        // A reference to the owning pointer and not the window itself: the guard is created before
        // the window is built and has to destroy whichever window is there at the end. Being a
        // destructor's work, this happens as well when a failed check returns from the test early.
        std::unique_ptr<Quorel::CMainWindow>& window;
        ~CDatabaseRestore()
        {
            // The window goes first so that nothing still has the database file open when it is
            // replaced. cleanup() then finds a null pointer and skips its own part for the window.
            window.reset();
            Copy(AppDir + QStringLiteral("/QuorelCommonDatabase.sqlite"),
                 Here() + QStringLiteral("/QuorelCommonDatabase.sqlite"));
        }
    };

    // Runs the statement on the program's reference database; the rows it
    // changed, -1 when it failed.
    static int DamageDatabase(const QString& statement)
    {
        // Stays -1 when the file cannot be opened or the statement fails. A statement that runs
        // but matches no row gives 0, so the callers can tell the two apart.
        int changed = -1;
        {
            // The inner block ends the life of the query and the database object before
            // removeDatabase() is called. Qt warns that the connection is still in use, and leaves
            // its queries unusable, if a copy of the object still exists then. The connection name
            // of its own keeps this apart from the connections of the program.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(Here() + QStringLiteral("/QuorelCommonDatabase.sqlite"));
            if (db.open())
            {
                QSqlQuery query(db);
                // A statement that runs but matches no row gives 0, which stays distinct from the
                // -1 of a failure.
                if (query.exec(statement))
                    changed = query.numRowsAffected();
                // Releases the statement, so that the connection can be closed with nothing
                // pending on it.
                query.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        return changed;
    }

    // The window with module A's "первое" saved to the file of that name
    // in folder, then changed to "второе" and not saved; the file's path.
    QString OpenSavedThenChanged(const QString& folder, const QString& name)
    {
        // Opens the window itself, so the caller must not call Open() again, and must queue its
        // own answers after this helper, which clears the list twice.
        Open();
        const QString path = folder + QLatin1Char('/') + name;
        SetText(AlphaName, QStringLiteral("первое"));
        // Save As shows two dialogs one after the other, the file dialog and then the success box,
        // and both answers must be waiting when the slot is invoked.
        QuorelTest::AnswerNextFileDialog(path, QStringLiteral("Сохранить проект Quorel"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSaveAs");
        // Changed after the save and not written: the file holds "первое" and the page "второе".
        // Whether the second text reaches the file tells the callers if a later command saved.
        SetText(AlphaName, QStringLiteral("второе"));
        // The record of the preparatory save is dropped, so the caller's first dialog has index 0.
        QuorelTest::ClearAnswers();
        return path;
    }

    // Replaces the whole settings file. The file is flushed and closed when the object goes at the
    // end of the function, so its content is complete for whatever reads it next. init() removes
    // it again before the next test or data row.
    void WriteIni(const QString& text)
    {
        QFile file(Here() + QStringLiteral("/Quorel.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

private slots:
    // QtTest runs this once ahead of the tests and skips them all if a check in here fails. It
    // builds an application folder around the test program from the built application and the test
    // plug-ins.
    void initTestCase()
    {
        QVERIFY(Copy(AppDir + QStringLiteral("/QuorelModuleManager.so"), Here() + QStringLiteral("/QuorelModuleManager.so")));
        const QString database = AppDir + QStringLiteral("/QuorelCommonDatabase.sqlite");
        QVERIFY(QFile::exists(database));
        QVERIFY(Copy(database, Here() + QStringLiteral("/QuorelCommonDatabase.sqlite")));
        QDir(Here() + QStringLiteral("/Modules")).removeRecursively();
        QDir().mkpath(Here() + QStringLiteral("/Modules"));
        // The order of this list differs from the order of the tree that startUp() expects, so
        // that order cannot simply be the order in which the files were copied.
        for (const QString& plugin : {QStringLiteral("QuorelTestGamma"), QStringLiteral("QuorelTestNoLayout"),
                                      QStringLiteral("QuorelTestBeta"), QStringLiteral("QuorelTestProject"),
                                      QStringLiteral("QuorelTestAlpha"), QStringLiteral("QuorelTestEmptyEntry")})
            QVERIFY(Copy(PluginDir + QLatin1Char('/') + plugin + QStringLiteral(".so"),
                         Here() + QStringLiteral("/Modules/") + plugin + QStringLiteral(".so")));
        // A manual left here would take away the case "manual missing" in tools(), which needs the
        // file to be absent.
        QFile::remove(Here() + QStringLiteral("/help.pdf"));
        QDir(Here() + QStringLiteral("/Projects")).removeRecursively();
    }

    // Runs before each test function and before each row of a data-driven one. Without the removal
    // a style, folder or climate edition stored by one test would be in force at the next test's
    // start.
    void init()
    {
        QFile::remove(Here() + QStringLiteral("/Quorel.ini"));
        QuorelTest::ClearAnswers();
    }

    // Runs after each test function and each data row; pictures() also calls it directly to finish
    // with its first window.
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        if (m_window)
        {
            // Hidden and destroyed, not closed: close() would bring up the question about leaving
            // the program, for which no answer is queued here.
            m_window->hide();
            m_window.reset();
        }
        // Each answer queued must have been used. This is how a test fails when a dialog it queued
        // an answer for did not appear, even if the test does not look at the record itself.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // If the comparison above fails, this line is not reached; init() clears the list as well,
        // so the next test still starts with an empty one.
        QuorelTest::ClearAnswers();
    }

    // Builds the window without Open(), because here the start-up boxes are a hard check and the
    // state is examined before the window has been shown.
    void startUp()
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось создать раскладку для модуля \"Модуль без"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        m_window.reset(new Quorel::CMainWindow);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList({NoLayoutBox, NoReportBox}));
        QVERIFY(m_window->IsReady());
        // Without a project file the title is the program's name alone. With a file it becomes
        // "name.xml - Комплекс Quorel", and changes not yet saved put "*" in front.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Комплекс Quorel"));
        QVERIFY(!(m_window->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(m_window->size(), QSize(1024, 768));

        QCOMPARE(MenuTexts(QStringLiteral("Файл")),
                 QStringList({"Новый", "Открыть...\tCtrl+O", "Сохранить...\tCtrl+S",
                              "Сохранить как...\tCtrl+Shift+S", "-", "Выйти\tCtrl+Q"}));
        // The text after the tab is just shown in the menu; the shortcut that works is a separate
        // property of the action. Index 3 is "Сохранить как...", the fourth entry of the list
        // above.
        QCOMPARE(Menu(QStringLiteral("Файл"))->actions().at(3)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(MenuTexts(QStringLiteral("Инструменты")),
                 QStringList({"Калькулятор...", "Конвертер...", "Генератор бланков...", "Перевод Кv в КМС...",
                              "Температура точки росы...", "Настройки..."}));
        QCOMPARE(MenuTexts(QStringLiteral("Помощь")), QStringList({"Руководство", "-", "О программе..."}));
        QCOMPARE(MenuTexts(QStringLiteral("Стили")),
                 QStringList({"Plastique", "Windows", "Motif", "Cleanlooks", "CDE", "WindowsXP"}));
        // At most one style is ticked: the one in use, when the menu offers
        // it; a start without a remembered choice keeps the system's style.
        int ticked = 0;
        // Style object names are lower case, so the menu's text is lowered before the comparison:
        // "Windows" matches "windows". With "fusion" in force no entry matches, offered stays
        // false and no tick is expected. With "windows" in force one entry matches and one tick is
        // expected.
        bool offered = false;
        for (QAction* action : Menu(QStringLiteral("Стили"))->actions())
        {
            QVERIFY(action->isCheckable());
            offered = offered || QApplication::style()->objectName() == action->text().toLower();
            if (action->isChecked())
            {
                ++ticked;
                // A ticked entry must be the style in use, so a tick on the wrong style fails here
                // even if the count below comes out right.
                QCOMPARE(QApplication::style()->objectName(), action->text().toLower());
            }
        }
        QCOMPARE(ticked, offered ? 1 : 0);

        // The tree: project settings first, then groups and subgroups in
        // ascending module type; a module without group stands at the top.
        QTreeWidget* tree = Tree();
        QVERIFY(tree->isHeaderHidden());
        QStringList top;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            top << tree->topLevelItem(i)->text(0);
        // Positions in this list are used below: 1 is the heating group and 3 the water supply
        // group. Module В stands between them because its place comes from its type, not from
        // being a module or a group.
        QCOMPARE(top, QStringList({ProjectName, "Отопление", "Тестовый модуль В", "Водоснабжение"}));
        QTreeWidgetItem* heating = tree->topLevelItem(1);
        QCOMPARE(heating->childCount(), 2);
        QCOMPARE(heating->child(0)->text(0), QStringLiteral("Поверхностное отопление"));
        // Module A lies two levels down, in a subgroup, while module Б hangs directly under the
        // group, after that subgroup.
        QCOMPARE(heating->child(0)->child(0)->text(0), AlphaName);
        QCOMPARE(heating->child(1)->text(0), BetaName);
        QCOMPARE(tree->topLevelItem(3)->childCount(), 2);
        QCOMPARE(tree->topLevelItem(3)->child(0)->text(0), NoLayoutName);
        QCOMPARE(tree->topLevelItem(3)->child(1)->text(0), EmptyEntryName);

        // Centred on the screen's available area, measured from 0,0.
        const QRect available = m_window->screen()->availableGeometry();
        // Example: an available area of 1920 x 1040 puts the window at x = (1920 - 1024) / 2 = 448
        // and y = (1040 - 768) / 2 = 136. On an area smaller than the window the offsets become
        // negative, and the expectation follows the same arithmetic.
        QCOMPARE(m_window->geometry(),
                 QRect((available.width() - 1024) / 2, (available.height() - 768) / 2, 1024, 768));

        // The project settings pages fill the tab area and the first is entered.
        QCOMPARE(TabTexts(), QStringList{"Сведения о проекте 1"});
        // The test pages record in "activations" a 1 when they are entered and a 0 when they are
        // left. A single 1 means entered once and not left since.
        QCOMPARE(Tabs()->widget(0)->property("activations").toList(), QVariantList{1});
    }

    // The window and the tree show the pictures of Images/: the project
    // settings, each group and subgroup, each module. Without the folder the
    // window starts all the same, without pictures.
    void systemStyleKeptWithoutAChoice()
    {
        // The system's style, which the menu does not offer, stays in force
        // without a remembered choice: nothing is ticked and no style plug-in
        // is mapped for a style nobody chose (no test before this one picks
        // a style of the menu).
        QApplication::setStyle(QStringLiteral("Fusion"));
        // Fusion was set before the window is built, so the start has a style in force that is not
        // among the six of the menu.
        Open();
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        for (QAction* action : Menu(QStringLiteral("Стили"))->actions())
            QVERIFY2(!action->isChecked(), qPrintable(action->text()));
        // Linux lists in this file what is mapped into the process, with the path of each mapped
        // library. That shows a style plug-in that was loaded even if its style was not put into
        // use.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY2(maps.open(QIODevice::ReadOnly), "the process's mappings cannot be read");
        const QByteArray mapped = maps.readAll();
        QVERIFY2(!mapped.contains("/plugins/styles/"), "a style plug-in was loaded at start");
    }

    void pictures()
    {
        const QString images = Here() + QStringLiteral("/Images");
        // The first half needs the folder to be absent, also when an earlier run stopped before
        // its own removal at the end.
        QDir(images).removeRecursively();
        Open();
        QVERIFY(m_window->windowIcon().isNull());
        QVERIFY(Item(ProjectName)->icon(0).isNull());
        // Ends the first window the way a test ends, with the checks for unexpected dialogs and
        // unused answers, before the second one starts with pictures.
        cleanup();

        QVERIFY(QDir().mkpath(images));
        for (const char* name : {"Quorel.png", "project_properties.png", "project_group.png", "addon_module.png"})
            QVERIFY(Copy(AppDir + QStringLiteral("/Images/") + QLatin1String(name),
                         images + QLatin1Char('/') + QLatin1String(name)));
        Open();
        // The icon is drawn at the picture's own size, so no scaling comes between the two, and
        // both sides are converted to one pixel format, since equality of images depends on the
        // format as well as on the pixels. An icon or a file that is null counts as different; two
        // empty images would otherwise compare as equal.
        auto same = [&](const QIcon& icon, const char* name) {
            const QImage expected = QImage(images + QLatin1Char('/') + QLatin1String(name))
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (icon.isNull() || expected.isNull())
                return false;
            return icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                == expected;
        };
        QVERIFY(same(m_window->windowIcon(), "Quorel.png"));
        QVERIFY(same(Item(ProjectName)->icon(0), "project_properties.png"));
        // Groups and subgroups share one picture; "Поверхностное отопление" is the subgroup in
        // this list.
        for (const QString& group : {QStringLiteral("Отопление"), QStringLiteral("Поверхностное отопление"),
                                     QStringLiteral("Водоснабжение")})
            QVERIFY2(same(Item(group)->icon(0), "project_group.png"), qPrintable(group));
        for (const QString& module : {AlphaName, BetaName, NoLayoutName, EmptyEntryName})
            QVERIFY2(same(Item(module)->icon(0), "addon_module.png"), qPrintable(module));
        // The other tests run without pictures, as they do when the folder was not there at the
        // start.
        QDir(images).removeRecursively();
    }

    void referenceFaultsAreSaidOnceTheWindowShows()
    {
        // The window shows before its reference data are read in full; a
        // fault of a table is said then, once.
        const CDatabaseRestore restore{m_window};
        // The count of 1 proves that the row exists and was changed. With 0 rows the window would
        // have no fault to report, and the test would fail later, in a less clear place.
        QCOMPARE(DamageDatabase(QStringLiteral("UPDATE PIPES SET d_inside = '-1e308' WHERE SortID = 1")), 1);

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось создать раскладку для модуля \"Модуль без"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        // Built by hand so that the answer to the third box can be queued between construction and
        // show(). The comparison that follows shows that the constructor itself says nothing about
        // the database.
        m_window.reset(new Quorel::CMainWindow);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList({NoLayoutBox, NoReportBox}));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Справочная база данных"));
        m_window->show();
        // The box comes up from the event loop, not from show(). QTRY_COMPARE keeps the loop
        // running until the box has been shown and answered, or fails when its time is up.
        QTRY_COMPARE(QuorelTest::AnsweredTexts().size(), 1);
        const QString text = QUOREL_ANSWERED_TEXT(0);
        QVERIFY2(text.contains(QStringLiteral("Таблица PIPES, строка 1 (")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("столбец d_inside: \"-1e308\"")), qPrintable(text));
        // Everything is read by then, and nothing more is said.
        QVERIFY(!m_window->GetDatabaseHolder()->ReadNext());
        // Gives the event loop time to bring up a second box, should there be one; the count must
        // still be 1 afterwards.
        QTest::qWait(50);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY(m_window->GetDatabaseHolder()->IsOpen());
    }

    // A database with many long faults: the start's box, with its details
    // opened or not, fits a 1280 x 800 screen and the screen it is shown on
    // (the frame the desktop draws round it included); its text names the
    // first faults and counts the rest, and nothing in it is cut.
    void referenceFaultsBoxFitsTheScreen()
    {
        const CDatabaseRestore restore{m_window};
        // Thirty words where a number belongs, in every pipe and material.
        QVERIFY(DamageDatabase(QStringLiteral("UPDATE PIPES SET lamda = replace(hex(zeroblob(30)), '00', 'ошибка ')"))
                > 10);
        // zeroblob(30) is thirty zero bytes, hex() makes sixty "0" characters of them, and
        // replace() turns each of the thirty pairs into a seven-character piece, the word and its
        // blank. The value is thus 210 characters long. More than 10 changed rows in each table
        // give far more faults than a box can name in its text.
        QVERIFY(DamageDatabase(QStringLiteral("UPDATE MATERIALS SET K2 = replace(hex(zeroblob(30)), '00', 'ошибка ') "
                                              "WHERE MaterialName <> ''"))
                > 10);

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось создать раскладку для модуля \"Модуль без"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        m_window.reset(new Quorel::CMainWindow);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList({NoLayoutBox, NoReportBox}));
        QuorelTest::ClearAnswers();

        QStringList faults;
        QString details;
        // Called twice while the box is open. It does not check on the spot but collects the
        // faults, each marked with the state it was found in, because a failing check inside a
        // callback would just return from the callback and leave the box open.
        const auto measure = [&faults](QMessageBox* box, const QString& state) {
            qInfo("%s: %d x %d", qPrintable(state), box->width(), box->height());
            // Three checks joined into one list: the box against a fixed 1280 x 800 area, against
            // the available area of the screen it is on, and its texts against its present size.
            QStringList found = QuorelTest::PlacementFaults(box, QSize(1280, 800), false)
                + QuorelTest::PlacementFaults(box, box->screen()->availableGeometry().size())
                + QuorelTest::CutTexts(box, box->size(), {}, false);
            for (const QString& fault : found)
                faults << state + QStringLiteral(": ") + fault;
        };
        // The callback runs while the box is on screen and has to close it on both of its paths,
        // or the program would wait in it. It fills local variables by reference, which is sound
        // because it runs inside the wait further down, while they still exist.
        QuorelTest::AnswerNextDialog(QStringLiteral("Справочная база данных"), [&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box)
            {
                // Some other dialog under this title is closed unmeasured. The details then stay
                // empty, and the last comparison of the test fails.
                dialog->reject();
                return;
            }
            details = box->detailedText();
            measure(box, QStringLiteral("details closed"));
            // In a QMessageBox with a detailed text the button that unfolds it has the action
            // role, so it is found without relying on its caption.
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    button->click();
            // Lets the box lay itself out again with the details unfolded; measured straight after
            // the click it could still have its old size.
            QCoreApplication::processEvents();
            measure(box, QStringLiteral("details open"));
            box->accept();
        });
        m_window->show();
        QTRY_COMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // The text names at least the first fault and counts the others;
        // the details list every fault.
        const QStringList problems = m_window->GetDatabaseHolder()->GetLoadProblems();
        QVERIFY(problems.size() > 10);
        const QString text = QUOREL_ANSWERED_TEXT(0);
        QVERIFY2(text.contains(problems.first()), qPrintable(text));
        int named = 0;
        // Counts the faults named without a gap from the first on. If 3 of 40 were named, named
        // stops at 3 and the text must end with "...и еще 37" and the hint at the details.
        while (named < problems.size() && text.contains(problems.at(named)))
            ++named;
        qInfo("%d of %d faults named", named, int(problems.size()));
        QVERIFY2(text.endsWith(QStringLiteral("...и еще %1 (полный список - в подробностях).")
                                   .arg(problems.size() - named)),
                 qPrintable(text));
        // The details hold the full list, one fault to a line, in the same order and with nothing
        // shortened.
        QCOMPARE(details, problems.join(QLatin1Char('\n')));
    }

    void libraryNamesAreNotTranslated()
    {
        // A translation file must not decide which libraries load.
        const QuorelTest::CHostileTranslator translator(
            {{QStringLiteral("/QuorelModuleManager.so"), QStringLiteral("/Missing.so")},
             {QStringLiteral("/Modules/QuorelReportManager.so"), QStringLiteral("/QuorelModuleManager.so")},
             {QStringLiteral("*.so"), QStringLiteral("*.none")}});
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось создать раскладку для модуля \"Модуль без"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        // If the start passed these names through translation, the module manager would be looked
        // for as "/Missing.so", the report manager's name would lead to the module manager's
        // library, and the plug-in filter would match no file. Each of these would show in the
        // boxes, in IsReady() or in the tree.
        m_window.reset(new Quorel::CMainWindow);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList({NoLayoutBox, NoReportBox}));
        QVERIFY(m_window->IsReady());
        // The tree is filled from the files that the filter matches, so finding module A proves
        // that "*.so" was used as it is.
        QVERIFY(m_window->findChild<QTreeWidget*>()->findItems(AlphaName, Qt::MatchExactly | Qt::MatchRecursive)
                    .size() == 1);
    }

    void modulePages()
    {
        Open();
        DoubleClick(AlphaName);
        QCOMPARE(TabTexts(), QStringList({"Тестовый модуль А 1", "Тестовый модуль А 2"}));
        // The pages are kept by pointer, because the checks below follow the history of these same
        // two objects while the tabs are emptied and filled again.
        QWidget* first = Tabs()->widget(0);
        QWidget* second = Tabs()->widget(1);
        QCOMPARE(first->property("activations").toList(), QVariantList{1});

        Tabs()->setCurrentIndex(1);
        // One change of tab gives two notices: the page that is left gets 0 and the page that
        // comes up gets 1. Its history is therefore 1, 0 for the first page and 1 for the second.
        QCOMPARE(first->property("activations").toList(), QVariantList({1, 0}));
        QCOMPARE(second->property("activations").toList(), QVariantList{1});

        // A group item changes nothing.
        DoubleClick(QStringLiteral("Отопление"));
        QCOMPARE(TabTexts(), QStringList({"Тестовый модуль А 1", "Тестовый модуль А 2"}));

        // The module already shown: all its pages are left, then shown again from the first.
        DoubleClick(AlphaName);
        QCOMPARE(TabTexts(), QStringList({"Тестовый модуль А 1", "Тестовый модуль А 2"}));
        // The second tab was current before the double click, so index 0 shows that the module was
        // really opened anew and not just left alone.
        QCOMPARE(Tabs()->currentIndex(), 0);
        // The last entry is what counts here: the first page is the active one again, the second
        // has been left. How many notices came in between is left open.
        QCOMPARE(first->property("activations").toList().last().toInt(), 1);
        QCOMPARE(second->property("activations").toList().last().toInt(), 0);

        // A module without pages: message 8, the tabs stay.
        QuorelTest::ExpectMessageBox("Не удалось получить коллекцию раскладок для модуля \"Модуль без раскладок\".");
        DoubleClick(NoLayoutName);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{"Не удалось получить коллекцию раскладок для модуля \"Модуль без раскладок\"."});
        // The old tabs are still there although the module without pages has already become the
        // current one, which the next switch shows.
        QCOMPARE(TabTexts(), QStringList({"Тестовый модуль А 1", "Тестовый модуль А 2"}));

        // The previous module now is the one without pages: message 8 for it, and the switch stops.
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox("Не удалось получить коллекцию раскладок для модуля \"Модуль без раскладок\".");
        DoubleClick(BetaName);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{"Не удалось получить коллекцию раскладок для модуля \"Модуль без раскладок\"."});
        QCOMPARE(TabTexts(), QStringList({"Тестовый модуль А 1", "Тестовый модуль А 2"}));
    }

    // The plug-ins a start has seen are named from the user's cache at the
    // next start and loaded when first opened.
    void laterStartLoadsModulesWhenOpened()
    {
        // One string for each item in tree order. The two blanks mark an item that has a parent,
        // whatever its depth, so a group and a module of the same name could not be mistaken for
        // each other.
        auto treeTexts = [this] {
            QStringList texts;
            for (QTreeWidgetItemIterator it(Tree()); *it; ++it)
                texts << QString((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0);
            return texts;
        };
        auto mapped = [](const QString& path) {
            // RTLD_NOLOAD makes dlopen() a question: it gives a handle if the library is in the
            // process already and null if not, without loading it. A handle counts as a reference
            // of its own and has to be given back, or this check would itself keep the library
            // loaded.
            void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
            if (handle)
                dlclose(handle);
            return handle != nullptr;
        };
        const QString alpha = Here() + QStringLiteral("/Modules/QuorelTestAlpha.so");
        // This first start makes sure that the plug-ins have been seen, whatever ran before; the
        // second one below is the later start under test.
        Open();
        const QStringList tree = treeTexts();
        QVERIFY(tree.contains(QStringLiteral("  ") + AlphaName));
        // The first window has to be gone before the second is built, and the plug-in must be
        // unloaded with it. Otherwise the check after the second start would find the library of
        // the first.
        m_window.reset();
        QVERIFY(!mapped(alpha));

        Open();
        // The same names in the same places, although module A's library is not in memory, as the
        // next line shows.
        QCOMPARE(treeTexts(), tree);
        QVERIFY(!mapped(alpha));
        // Filling the tree without loading the modules must not make the project look changed.
        QVERIFY(!m_window->windowTitle().startsWith(QLatin1Char('*')));
        DoubleClick(AlphaName);
        // The double click has loaded the library, and the pages appear as they do at a first
        // start.
        QVERIFY(mapped(alpha));
        QCOMPARE(TabTexts(), QStringList({"Тестовый модуль А 1", "Тестовый модуль А 2"}));
    }

    void emptyPageEntry()
    {
        Open();
        // The box says "1" while the number absent from the tabs is 2: the box counts the entries
        // from 0 and the tabs count from 1. The middle one of the three entries is the empty one,
        // so tabs 1 and 3 remain.
        const QString box = QStringLiteral("Не удалось получить раскладку \"1\" для модуля \"Модуль с пустой раскладкой\".");
        QuorelTest::ExpectMessageBox(box);
        DoubleClick(EmptyEntryName);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{box});
        QCOMPARE(TabTexts(), QStringList({"Модуль с пустой раскладкой 1", "Модуль с пустой раскладкой 3"}));
        // Leaving it reports the empty entry again and goes on.
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(box);
        DoubleClick(AlphaName);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{box});
        // The empty entry does not stop the switch to another module, unlike a module that has no
        // pages at all, which modulePages() covers.
        QCOMPARE(TabTexts(), QStringList({"Тестовый модуль А 1", "Тестовый модуль А 2"}));
    }

    void reportManagerBinding_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("message"); // "%path" stands for the library's full path
        // These test libraries are copied under the report manager's file name. One lacks the
        // factory function and the other has a factory that returns null, so the loading fails at
        // two different steps with two different messages.
        QTest::newRow("no factory") << "QuorelTestNoFactory"
                                    << "Модуль \"%path\" не является подключаемым модулем менеджера отчетов комплекса Quorel.";
        QTest::newRow("factory returns null") << "QuorelTestNullReportManager"
                                              << "Не удалось создать экземпляр модуля менеджера отчетов!";
    }

    void reportManagerBinding()
    {
        QFETCH(QString, library);
        QFETCH(QString, message);
        // The name under which the program looks for its report manager. Since the file exists
        // here, the usual start-up box about it does not appear, and the constructor shows a
        // single box.
        const QString path = Here() + QStringLiteral("/Modules/QuorelReportManager.so");
        QVERIFY(Copy(PluginDir + QLatin1Char('/') + library + QStringLiteral(".so"), path));
        QuorelTest::ExpectMessageBox(NoLayoutBox);
        QuorelTest::ExpectMessageBox(QString(message).replace(QStringLiteral("%path"), path));
        m_window.reset(new Quorel::CMainWindow);
        // The library is loaded once the window has shown its first frame.
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{NoLayoutBox});
        m_window->show();
        // The module manager skipped the library; the window runs on without a report manager.
        QTRY_COMPARE(QuorelTest::AnsweredTexts(),
                     QStringList({NoLayoutBox, QString(message).replace(QStringLiteral("%path"), path)}));
        // Removed before the remaining checks, because the other tests count on no report manager
        // being installed. On Linux a file can be deleted while a process still has it mapped.
        QFile::remove(path);
        QVERIFY(m_window->IsReady());
        QCOMPARE(TabTexts(), QStringList{"Сведения о проекте 1"});
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox("Генератор бланков недоступен: менеджер отчетов не загружен.");
        // The command stays available without a report manager and answers with a notice instead
        // of doing nothing.
        Invoke(m_window.get(), "slotGenBlank");
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{"Генератор бланков недоступен: менеджер отчетов не загружен."});
    }

    void projectCommands()
    {
        Open();
        QTemporaryDir dir;
        // Two modules get different texts, so that the file can be checked for more than one
        // element.
        SetText(ProjectName, QStringLiteral("Школа №3"));
        SetText(AlphaName, QStringLiteral("Тёплый пол"));

        // Save before any Open behaves as Save As; ".xml" is added.
        QuorelTest::AnswerNextFileDialog(dir.path() + QStringLiteral("/project"), QStringLiteral("Сохранить проект Quorel"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSave");
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Проект успешно сохранен!"));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Сохранить проект Quorel"));
        const QString path = dir.path() + QStringLiteral("/project.xml");
        // Read as raw bytes; the checks that follow look for bytes of the file, not for decoded
        // text.
        const QByteArray saved = ReadAll(path);
        QVERIFY(saved.startsWith("<root><TestProject>"));
        // The literal is split because a hex escape takes in as many hex digits as follow it:
        // written in one piece, the digit 3 would become part of the escape in front of it.
        QVERIFY(saved.contains("\xD8\xEA\xEE\xEB\xE0 \xB9" "3"));
        QVERIFY(saved.endsWith("</root>"));
        // The menu bar has to be usable again once the command is over. The same is checked below
        // after a save that fails.
        QVERIFY(m_window->menuBar()->isEnabled());

        // Save writes to the same file without asking.
        QuorelTest::ClearAnswers();
        SetText(BetaName, QStringLiteral("второй"));
        QuorelTest::ExpectMessageBox("Проект успешно сохранен!");
        Invoke(m_window.get(), "slotSave");
        // One box and nothing else: with a file known for the project, no file dialog is shown.
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{"Проект успешно сохранен!"});
        // Kept as the reference for the rest of the test, in which the commands that are cancelled
        // or fail must leave exactly these bytes.
        const QByteArray second = ReadAll(path);
        QVERIFY(second.contains("\xE2\xF2\xEE\xF0\xEE\xE9"));

        // New asks about changes not saved yet first ("Нет" here), then
        // empties the modules and the project path.
        QuorelTest::ClearAnswers();
        SetText(AlphaName, QStringLiteral("не сохранено"));
        QuorelTest::ExpectMessageBox("Хотите сохранить данные?", QMessageBox::No);
        Invoke(m_window.get(), "slotNew");
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{"Хотите сохранить данные?"});
        QCOMPARE(Text(AlphaName), QString());
        QuorelTest::ClearAnswers();
        // An empty path stands for a cancelled file dialog. That the dialog comes up at all shows
        // that New has dropped the project's path.
        QuorelTest::AnswerNextFileDialog(QString(), QStringLiteral("Сохранить проект Quorel")); // cancelled
        Invoke(m_window.get(), "slotSave");
        // Just the file dialog: after a cancel there is neither a success box nor an error.
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(ReadAll(path), second);

        // Open restores the modules.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextFileDialog(path, QStringLiteral("Открыть проект Quorel"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Проект загружен!"));
        Invoke(m_window.get(), "slotOpen");
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Проект загружен!"));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Открыть проект Quorel"));
        // The file was read back through the modules, so both the text of the first save and the
        // one added before the second are there.
        QCOMPARE(Text(ProjectName), QStringLiteral("Школа №3"));
        QCOMPARE(Text(BetaName), QStringLiteral("второй"));

        // A save that a module fails leaves the file as it was.
        QuorelTest::ClearAnswers();
        // The test plug-in fails its save when its field holds this text. Two boxes follow: the
        // document's failure, then the file that keeps its former content.
        SetText(AlphaName, QStringLiteral("fail-save"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить документ."));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить проект в файл"));
        Invoke(m_window.get(), "slotSave");
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList({"Не удалось сохранить документ.",
                              QStringLiteral("Не удалось сохранить проект в файл \"%1\". Прежнее содержимое файла не изменено.").arg(path)}));
        QCOMPARE(ReadAll(path), second);
        QVERIFY(m_window->menuBar()->isEnabled());
    }

    void saveAsNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // The suffix is compared without regard to case: "project.XML" keeps its name and does not
        // become "project.XML.xml".
        QTest::newRow("no suffix") << "project" << "project.xml";
        // The suffix is recognised without regard to case, so this name does not become
        // "project.XML.xml".
        QTest::newRow("upper case suffix") << "project.XML" << "project.XML";
        QTest::newRow("suffix") << "project.xml" << "project.xml";
    }

    void saveAsNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Open();
        QTemporaryDir dir;
        QuorelTest::AnswerNextFileDialog(dir.path() + QLatin1Char('/') + typed, QStringLiteral("Сохранить проект Quorel"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSaveAs");
        // The folder was empty, so a list of exactly one name also rules out a second file under
        // the name as it was typed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    }

    void saveAsReplaceQuestionCoversRealName()
    {
        // "project" typed over an existing project.xml: the file dialog asks
        // about project.xml, and No leaves the file as it was.
        Open();
        QTemporaryDir dir;
        const QString existing = dir.path() + QStringLiteral("/project.xml");
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<root/>");
        }
        SetText(AlphaName, QStringLiteral("новое"));
        // Two answers in one: the name typed into the save dialog and the reply to its question
        // about replacing.
        QuorelTest::AnswerNextSaveDialog(dir.path() + QStringLiteral("/project"), QMessageBox::No);
        Invoke(m_window.get(), "slotSaveAs");
        const auto shown = QuorelTest::AnsweredDialogs();
        // The save dialog is the first entry and the question about replacing the second. There is
        // no third, so no success box was shown.
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.at(1).text.contains(QStringLiteral("project.xml")), qPrintable(shown.at(1).text));
        QCOMPARE(ReadAll(existing), QByteArray("<root/>"));
        // Hidden files are listed too, so a temporary file left behind would show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.xml"});
    }

    void damagedProject()
    {
        Open();
        QTemporaryDir dir;
        const QString good = dir.path() + QStringLiteral("/good.xml");
        // The state that the two failed opens below are measured against: this text, this file and
        // its title.
        SetText(AlphaName, QStringLiteral("хорошо"));
        QuorelTest::AnswerNextFileDialog(good, QStringLiteral("Сохранить проект Quorel"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSaveAs");

        const QString damaged = dir.path() + QStringLiteral("/damaged.xml");
        // The document ends before its two outer elements are closed. It is 38 bytes long: 6 for
        // the root tag, 11 for the module's tag and 21 for the text element with its five-byte
        // value. The error is therefore reported at column 39, just behind the last character.
        const QByteArray content("<root><TestAlpha><Text value=\"\xEF\xEB\xEE\xF5\xEE\"/>");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextFileDialog(damaged, QStringLiteral("Открыть проект Quorel"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Ошибка разбора файла на строке 1, колонка 39:"));
        Invoke(m_window.get(), "slotOpen");
        // One box says what went wrong, in Russian with the place; no second
        // one repeats it.
        const QStringList texts = QuorelTest::AnsweredTexts();
        // The file dialog is entry 0, with an empty place in the comparison, and the error box is
        // entry 1.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(1), QStringLiteral("Ошибка разбора файла на строке 1, колонка 39:\n"
                                             "файл обрывается: документ не закончен"));
        QVERIFY(!texts.contains(QStringLiteral("Проект загружен!")));
        // The open project is as it was: its data, its file, its title
        // without a mark of changes.
        QCOMPARE(Text(AlphaName), QStringLiteral("хорошо"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("good.xml - Комплекс Quorel"));

        // Save writes the open project to its own file without asking, and
        // the damaged file is left alone.
        QuorelTest::ClearAnswers();
        // Taken before the save: nothing was changed since the file was written, so saving again
        // must give the same bytes.
        const QByteArray goodBytes = ReadAll(good);
        QuorelTest::ExpectMessageBox("Проект успешно сохранен!");
        Invoke(m_window.get(), "slotSave");
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{"Проект успешно сохранен!"});
        QCOMPARE(ReadAll(damaged), content);
        QCOMPARE(ReadAll(good), goodBytes);

        // A file that modules read only in part holds another project now: it
        // has no file, and Save asks for one.
        const QString partly = dir.path() + QStringLiteral("/partly.xml");
        {
            QFile broken(partly);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // This document is well formed, so the parser accepts it and the failure comes later,
            // from the test plug-in, which refuses this text when it loads. By then the modules no
            // longer hold the former project.
            broken.write("<root><TestAlpha><Text value=\"fail-load\"/></TestAlpha></root>");
        }
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextFileDialog(partly, QStringLiteral("Открыть проект Quorel"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось открыть документ.\nМодуль \"") + AlphaName
                                     + QStringLiteral("\" не смог прочитать свой элемент проекта."));
        Invoke(m_window.get(), "slotOpen");
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("Не удалось открыть документ.\nМодуль \"") + AlphaName
                     + QStringLiteral("\" не смог прочитать свой элемент проекта."));
        // The title names neither the file that failed nor the one that was open before. Keeping
        // the old path would let the next Save write the half-read data over the good file.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Комплекс Quorel"));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextFileDialog(QString(), QStringLiteral("Сохранить проект Quorel"));
        Invoke(m_window.get(), "slotSave");
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        // Save asked for a name instead of writing to a known file, and the good file is
        // unchanged.
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).className, QStringLiteral("QFileDialog"));
        QCOMPARE(ReadAll(good), goodBytes);
    }

    void closing_data()
    {
        // The answers are given in the order in which the questions come up. The rows with a
        // change go on to the question about saving, and "yes" to that leads to the file dialog,
        // since the project has no file yet.
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QStringList>("answers"); // "yes", "no", "file", "cancel-file", "ok"
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");

        QTest::newRow("no to exit") << false << QStringList{"no"} << false << false;
        QTest::newRow("yes, nothing changed") << false << QStringList{"yes"} << true << false;
        QTest::newRow("changed, do not save") << true << QStringList{"yes", "no"} << true << false;
        // Cancelling the file dialog cancels the closing too: the data asked to be saved are not
        // saved, so the window has to stay.
        QTest::newRow("changed, save cancelled") << true << QStringList{"yes", "yes", "cancel-file"} << false << false;
        QTest::newRow("changed, saved") << true << QStringList{"yes", "yes", "file", "ok"} << true << true;
        QTest::newRow("changed, cancel") << true << QStringList{"yes", "cancel"} << false << false;
        QTest::newRow("changed, escape") << true << QStringList{"yes", "escape"} << false << false;
    }

    void closing()
    {
        QFETCH(bool, modified);
        QFETCH(QStringList, answers);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        Open();
        // Without this the exit question is the only one, and the rows that have one answer end
        // there.
        if (modified)
            SetText(BetaName, QStringLiteral("изменено"));
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/closing.xml");
        // The first answer is told apart by its address, not its value, because the list can hold
        // "yes" twice and the two stand for different questions. This works because the loop
        // variable is a reference into the list itself.
        for (const QString& answer : answers)
        {
            // The first question is the exit's, the next one the save's.
            const QString question = &answer == &answers.first() ? QStringLiteral("Подтверждаете выход из программы?")
                                                                  : QStringLiteral("Хотите сохранить данные?");
            if (answer == QLatin1String("yes"))
                QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, question);
            else if (answer == QLatin1String("no"))
                QuorelTest::AnswerNextMessageBox(QMessageBox::No, question);
            else if (answer == QLatin1String("ok"))
                QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
            else if (answer == QLatin1String("cancel"))
                QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel, QStringLiteral("Хотите сохранить данные?"));
            else if (answer == QLatin1String("escape"))
                QuorelTest::AnswerNextDialog(QStringLiteral("Хотите сохранить данные?"), [](QDialog* box) { QTest::keyClick(box, Qt::Key_Escape); });
            else if (answer == QLatin1String("file"))
                QuorelTest::AnswerNextFileDialog(path, QStringLiteral("Сохранить проект Quorel"));
            else
                QuorelTest::AnswerNextFileDialog(QString(), QStringLiteral("Сохранить проект Quorel"));
        }
        // close() returns whether the window accepted the closing, which is false when one of the
        // answers called it off.
        QCOMPARE(m_window->close(), closed);
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), QStringLiteral("Подтверждаете выход из программы?"));
        if (modified && answers.size() > 1)
            QCOMPARE(QUOREL_ANSWERED_TEXT(1), QStringLiteral("Хотите сохранить данные?"));
        // The file exists in the one row that goes through with the save; a cancelled or refused
        // save must not leave one.
        QCOMPARE(QFile::exists(path), saved);
        QCOMPARE(m_window->isVisible(), !closed);
        if (!closed)
        {
            // The tabs are still in use.
            DoubleClick(AlphaName);
            // Module A has two pages. Opening it proves that a closing called off has not taken
            // the modules apart.
            QCOMPARE(TabTexts().size(), 2);
        }
    }

    void settings_data()
    {
        QTest::addColumn<QString>("ini");        // empty: no settings file
        QTest::addColumn<bool>("shown1999");     // the edition checked when the dialog opens
        QTest::addColumn<QString>("choose");     // "1999", "2013" or "cancel"
        QTest::addColumn<int>("stored");         // 0: no key written
        // The edition as GetClimateEdition() returns it: 0 for 1999 and 1 for 2013. The settings
        // file holds the year itself.
        QTest::addColumn<int>("edition");

        // Without a setting the 2013 edition is active and checked.
        QTest::newRow("no file, accept") << QString() << false << "2013" << 2013 << 1;
        QTest::newRow("no file, choose 1999") << QString() << false << "1999" << 1999 << 0;
        QTest::newRow("1999 kept") << "[Global]\nClimateDatabase=1999\n" << true << "1999" << 1999 << 0;
        QTest::newRow("2000 reads as 2013") << "[Global]\nClimateDatabase=2000\n" << false << "2013" << 2013 << 1;
        QTest::newRow("text reads as 2013") << "[Global]\nClimateDatabase=old\n" << false << "1999" << 1999 << 0;
        QTest::newRow("cancel") << QString() << false << "cancel" << 0 << 1;
    }

    void settings()
    {
        QFETCH(QString, ini);
        QFETCH(bool, shown1999);
        QFETCH(QString, choose);
        QFETCH(int, stored);
        QFETCH(int, edition);

        if (!ini.isEmpty())
            WriteIni(ini);
        Open();
        CCommonDatabaseSet* holder = m_window->GetDatabaseHolder();
        QVERIFY(holder);
        QCOMPARE(holder->GetClimateEdition(), shown1999 ? 0 : 1);
        if (!shown1999)
        {
            // A new project offers every settlement of the 2013 edition.
            int settlements = 0;
            for (const auto& country : holder->GetClimateDatabase()->GetCountries())
                for (const auto& region : country.GetRegions())
                    settlements += int(region.GetSettlements().size());
            QCOMPARE(settlements, 467);
        }

        bool opened1999 = false;
        QString title;
        QString note;
        QuorelTest::AnswerNextDialog(QStringLiteral("Настройки комплекса"), [&](QDialog* dialog) {
            title = dialog->windowTitle();
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("climate99Note")))
                note = label->text();
            auto* climate99 = dialog->findChild<QRadioButton*>(QStringLiteral("climate99"));
            auto* climate13 = dialog->findChild<QRadioButton*>(QStringLiteral("climate13"));
            // Read before anything is changed, because this records which edition the dialog
            // offered when it opened.
            opened1999 = climate99->isChecked();
            if (choose == QLatin1String("cancel"))
            {
                dialog->reject();
                return;
            }
            (choose == QLatin1String("1999") ? climate99 : climate13)->setChecked(true);
            dialog->accept();
        });
        // The modules are loaded first: a module loaded later starts with the
        // edition then in force and has nothing to hear.
        for (const QString& module : {ProjectName, AlphaName, BetaName})
            QVERIFY2(Page(module), qPrintable(module));
        Invoke(m_window.get(), "slotsettingsClicked");
        QCOMPARE(title, QStringLiteral("Настройки комплекса"));
        QCOMPARE(note, QStringLiteral("(содержит только место по умолчанию: Санкт-Петербург)"));
        QCOMPARE(opened1999, shown1999);

        // Created after the command, so it reads the file as the dialog left it.
        QSettings settings(Here() + QStringLiteral("/Quorel.ini"), QSettings::IniFormat);
        if (stored)
            QCOMPARE(settings.value(QStringLiteral("Global/ClimateDatabase")).toInt(), stored);
        else
            QCOMPARE(settings.value(QStringLiteral("Global/ClimateDatabase")).toString(),
                     ini.isEmpty() ? QString() : settings.value(QStringLiteral("Global/ClimateDatabase")).toString());
        QCOMPARE(holder->GetClimateEdition(), edition);
        // Compares the addresses: the active database must be the very object of the chosen
        // edition, not one with equal content.
        QCOMPARE(holder->GetClimateDatabase().data(),
                 (edition ? holder->GetClimateDatabase2013() : holder->GetClimateDatabase1999()).data());

        // Every module with pages heard Notify(10) once, or nothing on cancel.
        const QVariantList expected = choose == QLatin1String("cancel") ? QVariantList() : QVariantList{10};
        // Accepting gives the notice even when the edition stays the same, as in the row "1999
        // kept", where 1999 was in force and is chosen again.
        for (const QString& module : {ProjectName, AlphaName, BetaName})
            QCOMPARE(Page(module)->property("notifications").toList(), expected);
    }

    void referenceMenu()
    {
        Open();
        CCommonDatabaseSet* holder = m_window->GetDatabaseHolder();
        QStringList expected;
        // The climate database is not part of GetDatabases() and comes first in the menu, so 1 and
        // the 12 others make the 13 checked below.
        expected << holder->GetClimateDatabase()->GetDatabaseName();
        for (QuorelInterfaces::IQuorelCommonDatabase* database : holder->GetDatabases())
            expected << database->GetDatabaseName();
        QCOMPARE(expected.size(), 13);
        QCOMPARE(expected.first(), QStringLiteral("Климатология"));
        QCOMPARE(MenuTexts(QStringLiteral("Справки")), expected);
        // An action of another text opens nothing.
        QAction stranger(QStringLiteral("Нет такой базы"), nullptr);
        // Emits the menu's signal with an action that does not belong to it, as the window picks
        // the database by what the action carries and must cope with one that matches nothing.
        emit Menu(QStringLiteral("Справки"))->triggered(&stranger);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        // Every entry opens its database's editor (or viewer) modally; a
        // rejected editor changes nothing.
        for (QAction* action : Menu(QStringLiteral("Справки"))->actions())
        {
            // Cleared for each entry, so that the count of 1 after the trigger belongs to this
            // entry alone.
            QuorelTest::ClearAnswers();
            QuorelTest::RejectNextDialog(action == Menu(QStringLiteral("Справки"))->actions().first()
                                             ? QStringLiteral("База климатологии")
                                             : QStringLiteral("Диалоговое окно редактирования базы"));
            action->trigger();
            QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        }
    }

    void styles_data()
    {
        QTest::addColumn<int>("entry"); // position in the "Стили" menu
        QTest::addColumn<int>("checked"); // -1: none
        QTest::addColumn<QString>("styleName");
        QTest::newRow("Plastique") << 0 << 0 << "plastique";
        QTest::newRow("Windows") << 1 << 1 << "windows";
        QTest::newRow("Motif") << 2 << 2 << "motif";
        QTest::newRow("Cleanlooks") << 3 << 3 << "cleanlooks";
        QTest::newRow("CDE") << 4 << 4 << "cde";
        // Not available: Windows, chosen before, stays ticked.
        QTest::newRow("WindowsXP is not available") << 5 << 1 << QString();
    }

    void styles()
    {
        QFETCH(int, entry);
        QFETCH(int, checked);
        QFETCH(QString, styleName);
        Open();
        const QList<QAction*> actions = Menu(QStringLiteral("Стили"))->actions();
        // Windows is chosen first in each row, so the state before the entry under test is known.
        // The row for the style that is not available falls back to exactly this choice.
        actions.at(1)->trigger();
        const QString before = QApplication::style()->objectName();
        actions.at(entry)->trigger();
        // The loop covers the whole menu, so it shows both that the expected entry is ticked and
        // that the former one has lost its tick.
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions.at(i)->isChecked(), i == checked);
        QCOMPARE(QApplication::style()->objectName(), styleName.isEmpty() ? before : styleName);
        // Choosing it again keeps it checked.
        actions.at(entry)->trigger();
        if (checked >= 0)
            QVERIFY(actions.at(checked)->isChecked());
        // The choice is remembered, and ticked at the next start.
        QSettings settings(Here() + QStringLiteral("/Quorel.ini"), QSettings::IniFormat);
        // The stored value is the ticked entry's text. For the unavailable style that is
        // "Windows", so the failed choice has not replaced the remembered one.
        QCOMPARE(settings.value(QStringLiteral("Global/Style")).toString(), actions.at(checked)->text());
        // The old window goes and the style is set to one the menu does not offer, so the style
        // found after the next start can come from the stored choice alone.
        m_window.reset();
        QApplication::setStyle(QStringLiteral("Fusion"));
        Open();
        QCOMPARE(QApplication::style()->objectName(), styleName.isEmpty() ? before : styleName);
        const QList<QAction*> again = Menu(QStringLiteral("Стили"))->actions();
        for (int i = 0; i < again.size(); ++i)
            QCOMPARE(again.at(i)->isChecked(), i == checked);
    }

    void styleTickedAtStart()
    {
        // Without a remembered choice the current style is ticked.
        QApplication::setStyle(QStringLiteral("Windows"));
        Open();
        const QList<QAction*> actions = Menu(QStringLiteral("Стили"))->actions();
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions.at(i)->isChecked(), actions.at(i)->text() == QLatin1String("Windows"));
    }

    void newProjectAsks_data()
    {
        // Held as a plain int in the data table and cast back to the button type where the answer
        // is queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Да saves to the project's file") << int(QMessageBox::Yes) << true << true;
        QTest::newRow("Нет discards") << int(QMessageBox::No) << true << false;
        QTest::newRow("Отмена keeps the project") << int(QMessageBox::Cancel) << false << false;
    }

    void newProjectAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = OpenSavedThenChanged(dir.path(), QStringLiteral("new.xml"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::StandardButton(answer),
                                         QStringLiteral("Хотите сохранить данные?"));
        // Just the "Да" row leads to a success box. Queuing this answer in the other rows would
        // leave it unused, and cleanup() would fail.
        if (saved)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotNew");
        const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), QStringLiteral("Хотите сохранить данные?"));
        // No file dialog: "Да" writes the project's own file.
        QCOMPARE(shown.size(), saved ? 2 : 1);
        // Looks for raw bytes in the file. They must be there in the "Да" row and absent in the
        // others, where the file still holds what was saved first.
        QCOMPARE(ReadAll(path).contains("\xE2\xF2\xEE\xF0\xEE\xE5"), saved);
        // With "Да" the change is in the file and the page is empty all the same: saving comes
        // first, then the new project. "Отмена" leaves the changed text in place.
        QCOMPARE(Text(AlphaName), cleared ? QString() : QStringLiteral("второе"));
    }

    void openProjectAsks_data()
    {
        QTest::addColumn<QStringList>("answers"); // to the question: "yes", "no", "cancel" or "escape"
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Да saves to the project's file, then opens") << QStringList{"yes"} << true << true;
        QTest::newRow("Нет opens without saving") << QStringList{"no"} << true << false;
        QTest::newRow("Отмена keeps the project") << QStringList{"cancel"} << false << false;
        QTest::newRow("Escape keeps the project") << QStringList{"escape"} << false << false;
    }

    // Open over a project with unsaved changes asks as New does; "Отмена"
    // keeps the open project, its changes and its mark, and no file is
    // asked for.
    void openProjectAsks()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = OpenSavedThenChanged(dir.path(), QStringLiteral("own.xml"));
        const QString other = dir.path() + QStringLiteral("/other.xml");
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<root><TestAlpha><Text value=\"other\"/></TestAlpha></root>");
        }
        // The title follows changes with a delay; calling the slot brings it up to date now,
        // without waiting for the event loop.
        Invoke(m_window.get(), "slotUpdateTitle");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("*own.xml - Комплекс Quorel"));

        const QString answer = answers.first();
        if (answer == QLatin1String("escape"))
            QuorelTest::AnswerNextDialog(QStringLiteral("Хотите сохранить данные?"), [](QDialog* box) { QTest::keyClick(box, Qt::Key_Escape); });
        else
            QuorelTest::AnswerNextMessageBox(answer == QLatin1String("yes")  ? QMessageBox::Yes
                                             : answer == QLatin1String("no") ? QMessageBox::No
                                                                             : QMessageBox::Cancel,
                                             QStringLiteral("Хотите сохранить данные?"));
        if (saved)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        // The file dialog is answered just in the rows that get that far. If it came up after
        // "Отмена" or Escape, it would have no answer queued.
        if (opened)
        {
            QuorelTest::AnswerNextFileDialog(other, QStringLiteral("Открыть проект Quorel"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект загружен!"));
        }
        Invoke(m_window.get(), "slotOpen");

        QStringList classes;
        for (const QuorelTest::ShownDialog& shown : QuorelTest::AnsweredDialogs())
            classes << shown.className;
        // The expected sequence is built up from the row: "Да" gives question, success box, file
        // dialog and loaded box; "Нет" gives question, file dialog and loaded box; "Отмена" and
        // Escape give the question alone.
        QStringList expected{QStringLiteral("QMessageBox")};
        if (saved)
            expected << QStringLiteral("QMessageBox");
        if (opened)
            expected << QStringLiteral("QFileDialog") << QStringLiteral("QMessageBox");
        QCOMPARE(classes, expected);
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), QStringLiteral("Хотите сохранить данные?"));
        if (saved)
            QCOMPARE(QUOREL_ANSWERED_TEXT(1), QStringLiteral("Проект успешно сохранен!"));
        // "Да" wrote the project's own file without asking for a name.
        QCOMPARE(ReadAll(path).contains("\xE2\xF2\xEE\xF0\xEE\xE5"), saved);
        if (opened)
        {
            QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Проект загружен!"));
            QCOMPARE(Text(AlphaName), QStringLiteral("other"));
            QCOMPARE(m_window->windowTitle(), QStringLiteral("other.xml - Комплекс Quorel"));
        }
        else
        {
            // The same text and the same marked title as before the command, so nothing of the
            // open project was touched.
            QCOMPARE(Text(AlphaName), QStringLiteral("второе"));
            QCOMPARE(m_window->windowTitle(), QStringLiteral("*own.xml - Комплекс Quorel"));
        }
    }

    void closeSavesToTheProjectsFile()
    {
        QTemporaryDir dir;
        const QString path = OpenSavedThenChanged(dir.path(), QStringLiteral("kept.xml"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете выход из программы?"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Хотите сохранить данные?"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        QVERIFY(m_window->close());
        // Message boxes and nothing else: the project already has a file, so closing saves there
        // without a file dialog. closing() covers a project that has none.
        for (const QuorelTest::ShownDialog& shown : QuorelTest::AnsweredDialogs())
            QCOMPARE(shown.className, QStringLiteral("QMessageBox"));
        QVERIFY(ReadAll(path).contains("\xE2\xF2\xEE\xF0\xEE\xE5"));
    }

    void saveOntoNonRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a device") << "link";
        QTest::newRow("named pipe") << "fifo";
    }

    void saveOntoNonRegularFile()
    {
        QFETCH(QString, kind);
        Open();
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/target.xml");
        // Neither kind may be written as a project. Opening a named pipe for writing waits until
        // something reads it, so a save that simply opened the pipe would hang instead of failing.
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        else
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        SetText(AlphaName, QStringLiteral("данные"));
        QuorelTest::AnswerNextFileDialog(path, QStringLiteral("Сохранить проект Quorel"));
        // The queued text is the start of the refusal, which begins with the quoted path; the full
        // wording is compared below.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("\"") + path);
        Invoke(m_window.get(), "slotSaveAs");
        const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].text,
                 QStringLiteral("\"%1\" не является обычным файлом: проект в него не записывается. "
                                "Выберите другое имя файла.").arg(path));
        QCOMPARE(shown[1].icon, int(QMessageBox::Critical));
        const QFileInfo after(path);
        QVERIFY(!after.isFile());
        // A save that writes a new file and renames it over the old name would replace the link by
        // a regular file. The link must still be a link, and the pipe must not have become one.
        QCOMPARE(after.isSymLink(), kind == QLatin1String("link"));
        // The System flag is needed for the pipe and the device link to be listed. With hidden
        // entries included as well, a leftover temporary file would be seen.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList{"target.xml"});
        // The refused name is not the project's file: Save asks again.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextFileDialog(QString(), QStringLiteral("Сохранить проект Quorel"));
        Invoke(m_window.get(), "slotSave");
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).className, QStringLiteral("QFileDialog"));
    }

    void titleNamesTheFile()
    {
        Open();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Комплекс Quorel"));
        // Typing into a page marks the project changed.
        QLineEdit* edit = Page(ProjectName)->findChild<QLineEdit*>();
        // Goes through key events like a user's typing, unlike SetText(), which sets the text in
        // one step.
        QTest::keyClicks(edit, QStringLiteral("changed"));
        Invoke(m_window.get(), "slotUpdateTitle");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("*Комплекс Quorel"));
        // Saved: the file's name, no mark.
        QTemporaryDir dir;
        QuorelTest::AnswerNextFileDialog(dir.path() + QStringLiteral("/Дом.xml"), QStringLiteral("Сохранить проект Quorel"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSaveAs");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Дом.xml - Комплекс Quorel"));
        // The report manager names workbooks after the project file.
        QCOMPARE(qApp->property(QuorelInterfaces::ProjectPathProperty).toString(),
                 dir.path() + QStringLiteral("/Дом.xml"));
        // Typed into the same edit as before, which still belongs to the open page: saving has not
        // rebuilt the pages.
        QTest::keyClicks(edit, QStringLiteral("!"));
        Invoke(m_window.get(), "slotUpdateTitle");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("*Дом.xml - Комплекс Quorel"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSave");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Дом.xml - Комплекс Quorel"));
        // A new project has no file and no mark; nothing changed since the
        // save, so nothing is asked.
        QuorelTest::ClearAnswers();
        Invoke(m_window.get(), "slotNew");
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Комплекс Quorel"));
        // The path is dropped from the application's property along with the title, so that
        // nothing goes on naming files after the former project.
        QVERIFY(qApp->property(QuorelInterfaces::ProjectPathProperty).toString().isEmpty());
    }

    // A project holding data of a plug-in the program lacks, opened over a
    // changed project: while the box that says so is open, the title names
    // the project being opened, without a mark of changes.
    void keptDataBoxShowsTheOpenedProjectUnmarked()
    {
        Open();
        QLineEdit* edit = Page(ProjectName)->findChild<QLineEdit*>();
        QTest::keyClicks(edit, QStringLiteral("changed"));
        Invoke(m_window.get(), "slotUpdateTitle");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("*Комплекс Quorel"));
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Котельная.xml");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The second element belongs to none of the test plug-ins copied into Modules/, so the
            // program has to report it and can still load the first.
            file.write("<root><TestAlpha><Text value=\"a\"/></TestAlpha><QuorelChimneyAerodynamics/></root>");
        }
        QuorelTest::ClearAnswers();
        QString titleWhileSaid;
        QString said;
        // "Нет" to the question about the changes.
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Хотите сохранить данные?"));
        QuorelTest::AnswerNextFileDialog(path, QStringLiteral("Открыть проект Quorel"));
        // Matched by dialog class instead of by text. The queue follows the order of the command:
        // question, file dialog, this box, then the box about the loaded project.
        QuorelTest::AnswerNextDialogOf<QMessageBox>([&](QMessageBox* box) {
            // Has to be read in here, while the box is open; after the command the title might
            // have been put right by a later step.
            titleWhileSaid = m_window->windowTitle();
            if (auto* message = box)
                said = message->text();
            box->accept();
        });
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект загружен!"));
        Invoke(m_window.get(), "slotOpen");
        // The element named by its tag, or by its module where an earlier
        // start of the program saw the plug-in.
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), QStringLiteral("Хотите сохранить данные?"));
        QVERIFY2(said.startsWith(QStringLiteral("В проекте есть данные модулей, которых в программе нет")),
                 qPrintable(said));
        QCOMPARE(titleWhileSaid, QStringLiteral("Котельная.xml - Комплекс Quorel"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Котельная.xml - Комплекс Quorel"));
    }

    void settingsReportFolder()
    {
        // The folder for workbooks: shown as stored, chosen through the
        // folder dialog, refused while it does not exist (the dialog stays
        // open with it), forgotten when cleared.
        Open();
        QTemporaryDir stored;
        QTemporaryDir chosen;
        {
            // The block ends the life of the settings object, whose destructor writes the value to
            // the file before the dialog is opened.
            QSettings settings(Here() + QStringLiteral("/Quorel.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Global/ReportFolder"), stored.path());
        }
        QString shown;
        bool stayedOpen = false;
        QuorelTest::AnswerNextDialog(QStringLiteral("Настройки комплекса"), [&](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("reportFolder"));
            // Converted to forward slashes, so that it can be compared with QTemporaryDir's path
            // on any platform.
            shown = QDir::fromNativeSeparators(edit->text());
            // What follows opens boxes of its own: it runs once the answer
            // has returned, so those are answered too.
            QTimer::singleShot(0, dialog, [&, dialog, edit] {
                // A folder that is not there.
                edit->setText(chosen.path() + QStringLiteral("/нет"));
                QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Папка не найдена:"));
                // The click returns after the warning has been answered, so the next statement
                // sees the state the refusal left behind. The delayed callback holds the dialog
                // and the edit by value, since the outer callback's own variables are gone when it
                // runs.
                dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                stayedOpen = dialog->isVisible()
                    && edit->text() == QDir::toNativeSeparators(chosen.path() + QStringLiteral("/нет"));
                // The folder dialog.
                QuorelTest::AnswerNextDialogOf<QFileDialog>([&](QFileDialog* fileDialog) {
                    fileDialog->setDirectory(chosen.path());
                    fileDialog->selectFile(chosen.path());
                    static_cast<QDialog*>(fileDialog)->accept(); // QFileDialog::accept is protected
                });
                // Blocks until the folder dialog has been answered by the callback above; the edit
                // then holds the chosen folder, and the second click on OK is accepted.
                dialog->findChild<QPushButton*>(QStringLiteral("reportFolderButton"))->click();
                dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            });
        });
        Invoke(m_window.get(), "slotsettingsClicked");
        QCOMPARE(shown, stored.path());
        QVERIFY(stayedOpen);
        const auto answered = QuorelTest::AnsweredDialogs();
        // In order: the settings dialog, the warning about the folder that is not there, and the
        // folder dialog.
        QCOMPARE(answered.size(), 3);
        QCOMPARE(answered.at(1).icon, int(QMessageBox::Warning));
        QCOMPARE(answered.at(1).text, QStringLiteral("Папка не найдена:\n")
                                          + QDir::toNativeSeparators(chosen.path() + QStringLiteral("/нет")));
        {
            QSettings settings(Here() + QStringLiteral("/Quorel.ini"), QSettings::IniFormat);
            QCOMPARE(settings.value(QStringLiteral("Global/ReportFolder")).toString(), chosen.path());
        }

        // Cleared: the workbooks go beside the project again.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextDialog(QStringLiteral("Настройки комплекса"), [](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("reportFolder"))->clear();
            dialog->accept();
        });
        Invoke(m_window.get(), "slotsettingsClicked");
        QSettings settings(Here() + QStringLiteral("/Quorel.ini"), QSettings::IniFormat);
        // Clearing the field removes the key; an empty value left in the file would still make
        // contains() return true.
        QVERIFY(!settings.contains(QStringLiteral("Global/ReportFolder")));
    }

    void modifiedMeansASaveWouldChangeTheFile()
    {
        Open();
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Дом.xml");
        SetText(AlphaName, QStringLiteral("сохранено"));
        QuorelTest::AnswerNextFileDialog(path, QStringLiteral("Сохранить проект Quorel"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSaveAs");
        const QString saved = QStringLiteral("Дом.xml - Комплекс Quorel");
        QCOMPARE(m_window->windowTitle(), saved);

        // Opening modules and clicking around their pages changes nothing.
        DoubleClick(AlphaName);
        DoubleClick(BetaName);
        Tabs()->setCurrentIndex(Tabs()->count() - 1);
        QLineEdit* edit = Page(BetaName)->findChild<QLineEdit*>();
        // A click moves the focus and the cursor but changes no data, so the title must stay
        // unmarked.
        QTest::mouseClick(edit, Qt::LeftButton);
        Invoke(m_window.get(), "slotUpdateTitle");
        QCOMPARE(m_window->windowTitle(), saved);

        // The title follows typing by itself once input pauses.
        QTest::keyClicks(edit, QStringLiteral("x"));
        // No slot is called here, unlike in the other title checks: the window has to notice the
        // typing by itself, which takes a moment of the event loop.
        QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("*") + saved);
        // Typed back to what the file holds: the title loses its mark.
        QTest::keyClick(edit, Qt::Key_Backspace);
        // One character typed and one removed leave the data as saved. The mark thus depends on a
        // comparison with the saved content, not on whether something was ever typed.
        QTRY_COMPARE(m_window->windowTitle(), saved);

        // Leaving asks about saving exactly when the title is marked.
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox("Подтверждаете выход из программы?", QMessageBox::No);
        // No question about saving follows the first one, which fits a title without a mark. "Нет"
        // keeps the window for the rest of the test.
        QVERIFY(!m_window->close());
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{"Подтверждаете выход из программы?"});
        SetText(BetaName, QStringLiteral("изменено"));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете выход из программы?"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel, QStringLiteral("Хотите сохранить данные?"));
        QVERIFY(!m_window->close());
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList({"Подтверждаете выход из программы?", "Хотите сохранить данные?"}));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("*") + saved);

        // A save that fails keeps the changes marked, though the modules
        // wrote them out; the file is as it was.
        const QByteArray before = ReadAll(path);
        SetText(AlphaName, QStringLiteral("fail-save"));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить документ."));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить проект в файл"));
        Invoke(m_window.get(), "slotSave");
        QCOMPARE(ReadAll(path), before);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("*") + saved);
        // Takes back the text that makes the save fail. Module Б still holds its change, so there
        // is something to save.
        SetText(AlphaName, QStringLiteral("сохранено"));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSave");
        QCOMPARE(m_window->windowTitle(), saved);
    }

    void fileDialogsStartInTheLastFolder()
    {
        Open();
        QTemporaryDir dir;
        QuorelTest::AnswerNextFileDialog(dir.path() + QStringLiteral("/first.xml"), QStringLiteral("Сохранить проект Quorel"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проект успешно сохранен!"));
        Invoke(m_window.get(), "slotSaveAs");
        QSettings settings(Here() + QStringLiteral("/Quorel.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Global/ProjectFolder")).toString(), dir.path());

        // Remembered across starts.
        m_window.reset();
        // A new window without the old one's memory, so the folder it offers can come from the
        // settings file alone.
        Open();
        QString openFolder;
        QString saveFolder;
        // Makes a callback that notes the dialog's folder in the given variable and then cancels.
        // The inner function keeps the pointer by value, because the parameter is gone once the
        // outer one has returned.
        auto folderOf = [](QString* folder) {
            return [folder](QDialog* dialog) {
                if (auto* files = qobject_cast<QFileDialog*>(dialog))
                    *folder = files->directory().absolutePath();
                dialog->reject();
            };
        };
        QuorelTest::AnswerNextDialog(QStringLiteral("Открыть проект Quorel"), folderOf(&openFolder));
        Invoke(m_window.get(), "slotOpen");
        QuorelTest::AnswerNextDialog(QStringLiteral("Сохранить проект Quorel"), folderOf(&saveFolder));
        Invoke(m_window.get(), "slotSaveAs");
        // Both commands share one remembered folder: it was stored by a save and is offered for
        // opening as well.
        QCOMPARE(openFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(saveFolder, QDir(dir.path()).absolutePath());
    }

    void tools_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("notice"); // empty: no box
        QTest::newRow("calculator missing") << "[Global]\nCalculator=quorel-no-such-calculator\n" << "slotCalc"
                                            << "Не удалось запустить программу \"quorel-no-such-calculator\". Имя программы задается в файле Quorel.ini.";
        // "true" is the standard command that ends at once with success; the test needs a program
        // that can be started and opens no window.
        QTest::newRow("calculator starts") << "[Global]\nCalculator=true\n" << "slotCalc" << QString();
        QTest::newRow("converter missing") << "[Global]\nConverter=quorel-no-such-converter\n" << "slotMensorix"
                                           << "Не удалось запустить программу \"quorel-no-such-converter\". Имя программы задается в файле Quorel.ini.";
        QTest::newRow("manual missing")
            << QString() << "slotManual"
            << QStringLiteral("Не удалось открыть руководство автоматически! Файл можно открыть вручную, он находится в "
                              "папке рядом с программой.\n")
                + QDir::toNativeSeparators(Here() + QStringLiteral("/help.pdf"));
        QTest::newRow("blank without report manager") << QString() << "slotGenBlank"
                                                      << "Генератор бланков недоступен: менеджер отчетов не загружен.";
    }

    void tools()
    {
        QFETCH(QString, ini);
        QFETCH(QString, slot);
        QFETCH(QString, notice);
        if (!ini.isEmpty())
            WriteIni(ini);
        Open();
        if (!notice.isEmpty())
            QuorelTest::ExpectMessageBox(notice);
        // The byte array made from the slot's name is a temporary that lives until the end of this
        // full expression, so the pointer into it is valid for the whole call.
        Invoke(m_window.get(), slot.toLatin1().constData());
        // An empty notice stands for no box at all, so the expected list is empty and not a list
        // with one empty text.
        QCOMPARE(QuorelTest::AnsweredTexts(), notice.isEmpty() ? QStringList() : QStringList{notice});
        if (!notice.isEmpty())
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Information));
    }

    void manualOpener_data()
    {
        QTest::addColumn<QString>("result"); // the fake opener's last line; empty: no opener at all
        QTest::addColumn<bool>("said");
        QTest::newRow("no application for PDF files")
            << "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3" << true;
        QTest::newRow("opened") << "exit 0" << false;
        // The script kills its own shell, so the process ends by a signal and leaves no exit
        // status of its own. This is the abnormal end, as opposed to the failing exit code of the
        // first row.
        QTest::newRow("opener killed") << "kill -9 $$" << true;
        QTest::newRow("no opener") << QString() << true;
    }

    // "Руководство" hands the manual to the desktop's opener and waits for its
    // exit status without holding the window: an opener that fails, ends
    // abnormally or cannot be started gives notice 19 with the manual's
    // path; one that opened it gives none.
    void manualOpener()
    {
        QFETCH(QString, result);
        QFETCH(bool, said);
        const QString manual = Here() + QStringLiteral("/help.pdf");
        {
            QFile file(manual);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("%PDF-1.4\n");
        }
        QTemporaryDir dir;
        const QString handed = dir.filePath(QStringLiteral("handed"));
        // Names a file that is not created. It stays in use when the row has no script, which
        // gives the case of an opener that cannot be started.
        QString opener = dir.filePath(QStringLiteral("no-such-opener"));
        if (!result.isEmpty())
        {
            opener = dir.filePath(QStringLiteral("opener"));
            QFile script(opener);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script writes its first argument to the handed file, sleeps and then runs the
            // row's line. The pause keeps it running long enough for the check that the command
            // returned before it ended. Both values are put in by one arg() call, so a place
            // marker inside one of them would not be replaced again.
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nsleep 0.3\n%2\n")
                             .arg(handed, result)
                             .toLocal8Bit());
            // Closed before it is run: this writes out the buffered text, and Linux refuses to
            // execute a file that is still open for writing.
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // Set for the class and not for one window, so it outlives the window and is put back to
        // "xdg-open" at the end of the test.
        Quorel::CMainWindow::SetManualOpener(opener);
        Open();
        if (said)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Не удалось открыть руководство автоматически! Файл можно"));
        Invoke(m_window.get(), "slotManual");
        // The command returns while the opener runs.
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        if (!result.isEmpty())
        {
            // Waits for the script to start and write; the content then shows that the manual's
            // full path was its argument.
            QTRY_VERIFY(QFile::exists(handed));
            QCOMPARE(QString::fromLocal8Bit(ReadAll(handed)), manual);
        }
        if (said)
        {
            QTRY_COMPARE(QuorelTest::AnsweredTexts().size(), 1);
            QCOMPARE(QUOREL_ANSWERED_TEXT(0),
                     QStringLiteral("Не удалось открыть руководство автоматически! Файл можно открыть вручную, он "
                                    "находится в папке рядом с программой.\n")
                         + QDir::toNativeSeparators(manual));
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Information));
        }
        // The opener has ended and is gone; nothing more was said.
        QTRY_VERIFY(m_window->findChildren<QProcess*>(QStringLiteral("manualOpener")).isEmpty());
        // One notice at most: an opener that cannot start or ends badly is reported once, and a
        // successful one is not reported.
        QCOMPARE(QuorelTest::AnsweredTexts().size(), said ? 1 : 0);
        Quorel::CMainWindow::SetManualOpener(QStringLiteral("xdg-open"));
        QFile::remove(manual);
    }

    void manualOpenerRunningAtClose()
    {
        // An opener still running when the window goes is ended without a
        // word.
        const QString manual = Here() + QStringLiteral("/help.pdf");
        {
            QFile file(manual);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("%PDF-1.4\n");
        }
        QTemporaryDir dir;
        const QString opener = dir.filePath(QStringLiteral("opener"));
        {
            QFile script(opener);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // exec replaces the shell by sleep, so ending the process ends the sleep too. With a
            // plain call the sleep would be a child that goes on after its shell was killed.
            script.write("#!/bin/sh\nexec sleep 30\n");
        }
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Quorel::CMainWindow::SetManualOpener(opener);
        Open();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "slotManual", Qt::DirectConnection));
        // Makes sure that the opener's process object exists before the window goes; otherwise the
        // test could pass without having had anything to end.
        QTRY_VERIFY(!m_window->findChildren<QProcess*>(QStringLiteral("manualOpener")).isEmpty());
        m_window.reset();
        // Five seconds are far below the opener's thirty, so passing this shows that the window
        // did not wait for it to finish.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        Quorel::CMainWindow::SetManualOpener(QStringLiteral("xdg-open"));
        QFile::remove(manual);
    }

    void messageBoxesShowTheirTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("program") << "Сообщение Quorel" << "Проект загружен!";
        QTest::newRow("module") << "Потребность в воде по СП 2012" << "Нет данных.";
        QTest::newRow("no text") << "Сообщение Quorel" << "";
    }

    // Every message box, the program's or a module's, is as wide as the
    // desktop's title bar needs to show its title whole, however short its
    // text.
    void messageBoxesShowTheirTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        Open();
        // Not empty at the start, so the test fails if the callback does not run. The callback
        // replaces it by what TitleCut() reports, where an empty string means that the title is
        // shown whole.
        QString cut = QStringLiteral("no box");
        int width = 0;
        QuorelTest::AnswerNextDialog(title, [&](QDialog* dialog) {
            cut = QuorelTest::TitleCut(dialog);
            width = dialog->width();
            dialog->reject();
        });
        // Called straight from the test through Qt's static function, the way a module would show
        // a box. It returns once the callback has closed the box.
        QMessageBox::information(Tabs(), title, text, QMessageBox::Ok);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // Not wider than the title needs.
        QVERIFY(width < Quorel::TitleBarWidth(title) + 100);
    }

    void calculatorDefault()
    {
        // Without a setting one of the desktop calculators is chosen.
        QVERIFY(QStringList({"gnome-calculator", "galculator", "kcalc", "xcalc"})
                    .contains(Quorel::CMainWindow::CalculatorProgram()));
        // The blanks round the name must not become part of the program's name. No window is
        // needed for this test, as the functions it calls are static and the setting is read when
        // they are called.
        WriteIni(QStringLiteral("[Global]\nCalculator=  speedcrunch \n"));
        QCOMPARE(Quorel::CMainWindow::CalculatorProgram(), QStringLiteral("speedcrunch"));
        QCOMPARE(Quorel::CMainWindow::ConverterArguments().size(), 4);
    }

    void dialogsFromMenu_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("title");
        // The class name is compared with the recorded one letter for letter, so it has to be
        // spelt as the class is.
        QTest::newRow("dew point") << "slotCalcDew" << "Quorel::DewPonitDialog" << "Температура точки росы";
        QTest::newRow("Kv") << "slotCalcKMS" << "Quorel::KvConversionDialog" << "Конвертация Кv – КМС";
    }

    void dialogsFromMenu()
    {
        QFETCH(QString, slot);
        QFETCH(QString, dialogClass);
        QFETCH(QString, title);
        Open();
        // Typed values do not survive closing the dialog.
        for (int run = 0; run < 2; ++run)
        {
            // A value that differs from an empty field, so the comparison below fails if the
            // callback did not run.
            QString firstText = QStringLiteral("?");
            QuorelTest::AnswerNextDialog(title, [&](QDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_1"));
                firstText = edit->text();
                // The first run leaves "20" in the field and accepts the dialog. The second run
                // must find the field empty again.
                edit->setText(QStringLiteral("20"));
                dialog->accept();
            });
            Invoke(m_window.get(), slot.toLatin1().constData());
            QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).className, dialogClass);
            QCOMPARE(firstText, QString());
        }
    }

    void about()
    {
        Open();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("<h3>Комплекс Quorel</h3><p>Версия 1.0</p><p>Расчёты"));
        Invoke(m_window.get(), "slotAbout");
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("О программе"));
        QVERIFY(QUOREL_ANSWERED_TEXT(0).contains(QStringLiteral("Комплекс Quorel")));
    }

    void moduleManagerMissing_data()
    {
        QTest::addColumn<QString>("replacement"); // empty: no library at all
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QString() << QStringLiteral("Не удалось загрузить библиотеку менеджера модулей.");
        QTest::newRow("no factory") << QStringLiteral("QuorelTestNoFactory")
                                    << QStringLiteral("Не удалось найти обязательно экспортируемую функцию в библиотеке менджера модулей.");
        QTest::newRow("null") << QStringLiteral("QuorelTestNullManager")
                              << QStringLiteral("Не удалось создать экземпляр менджера модулей.");
    }

    void moduleManagerMissing()
    {
        QFETCH(QString, replacement);
        QFETCH(QString, message);
        const QString library = Here() + QStringLiteral("/QuorelModuleManager.so");
        // The library is taken away or replaced before the window is built, since the start is
        // what loads it.
        QFile::remove(library);
        if (!replacement.isEmpty())
            QVERIFY(Copy(PluginDir + QLatin1Char('/') + replacement + QStringLiteral(".so"), library));
        QuorelTest::ExpectMessageBox(message);
        m_window.reset(new Quorel::CMainWindow);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Critical));
        // One critical box and no others: without a module manager the start goes no further, so
        // the boxes about modules and the report manager do not appear.
        QVERIFY(!m_window->IsReady());
        // The window goes before the library is put back, so that nothing still uses the file that
        // Copy() removes.
        m_window.reset();
        QVERIFY(Copy(AppDir + QStringLiteral("/QuorelModuleManager.so"), library));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the test class. The class
// with Q_OBJECT is defined in this source file, so the moc output has to be included here, after
// it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
