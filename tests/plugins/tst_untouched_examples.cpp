// A dialog accepted untouched changes nothing: every example project of the
// manual is opened through the module manager, every page of every module
// it holds is opened, every dialog a page opens on a record (a double click
// on each row of its tables and trees, its "Изменить" buttons, and the
// dialogs those open on their own rows) has every calculate button pressed
// (a table row's own ones too, accepting untouched the dialogs they open)
// and is accepted as it came, each page's calculation is run again, and the
// project is saved: every element of the example comes back as it was
// (numbers within rounding of the last digit). A question asked on the way
// is answered with the button that keeps the data ("Нет"). A project saved
// after a refused edit holds the value in force when the edit began.
//
// An example names only what the program's reference database holds: no
// page, dialog or box of the walk shows a name marked "(нет в базе)" or
// says a record is not in the database.
//
// The test program runs from its own folder laid out as an application
// folder, so the main window and its reference database are the program's.

#include "CommonDatabaseSet.h"
#include "MainWindow.h"
#include "PluginFixture.h"
#include "QuorelModuleManager.h"
#include "UserNumber.h"
#include "ElementDiff.h"
#include "UntouchedWalk.h"

#include <QDomDocument>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using QuorelInterfaces::IQuorelAddonModule;
using namespace QuorelPluginTest;
using QuorelTest::CUntouchedWalk;
using QuorelTest::MostRows;
using QuorelTest::PageButtons;

namespace
{

const QSize WindowSize(1280, 800);

// Examples whose data is known to change on an untouched accept, with the
// fault: they are expected to fail (an unexpected pass fails, so an example
// leaves this list as soon as it comes back unchanged).
const QMap<QString, QString> KnownFaults = {};

} // namespace

class TestUntouchedExamples : public QObject
{
    Q_OBJECT

private:
    // What the walk of one example met.
    struct CExampleWalk
    {
        bool saved = false;
        int pages = 0;
        int dialogs = 0;
        QStringList pressed;
        QStringList differences;
        QStringList boxes;
        QStringList notAccepted;
        QStringList notInDatabase;
    };

    QTemporaryDir m_dir;
    // The walks made so far, by example: each example is walked once for
    // every test that looks at its walk.
    QMap<QString, CExampleWalk> m_walks;
    std::unique_ptr<Quorel::CMainWindow> m_window;
    std::unique_ptr<QTabWidget> m_tabs;
    ManagerPtr m_manager;

    // The module whose element bears the name.
    IQuorelAddonModule* ModuleOf(const QString& element)
    {
        for (const auto& key : *m_manager->GetModules())
            if (QuorelPluginTest::ElementName(key.module, m_dir.filePath(QStringLiteral("element.xml"))) == element)
                return key.module;
        return nullptr;
    }

    // Opens the example, walks every page of every module it holds, every
    // dialog they open and every calculate button, and saves it.
    const CExampleWalk& Walked(const QString& path, const QString& row)
    {
        if (m_walks.contains(path))
            return m_walks[path];
        CExampleWalk& walked = m_walks[path];
        const QByteArray example = ReadAll(path);
        CUntouchedWalk walk;
        walk.SetPlace(row + QStringLiteral(" (opening)"));
        if (!m_manager->OpenProject(path))
            return walked;
        const QDomElement root = QuorelTest::ProjectDocument(example).documentElement();
        for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        {
            IQuorelAddonModule* module = ModuleOf(element.tagName());
            if (!module || !m_manager->GetModuleLayouts(module->GetName()))
                continue;
            QList<QWidget*> pages;
            walk.SetPlace(module->GetName());
            ShowModule(walk, module, pages);
            for (int i = 0; i < m_tabs->count(); ++i)
            {
                const QString place = module->GetName() + QStringLiteral(" / ") + m_tabs->tabText(i);
                walk.SetPlace(place);
                walk.During(CUntouchedWalk::EPhase::Opening, [this, i] { OpenPage(m_tabs.get(), i); });
                QWidget* page = m_tabs->widget(i);
                ++walked.pages;
                walk.LookForMissingRecords(page, place);
                const int before = walk.Checked();
                walk.DoubleClickEveryRow(page, place);
                for (QAbstractButton* button : PageButtons(page, false))
                {
                    QuorelTest::ChooseFirstRows(page);
                    walk.SetPlace(place + QStringLiteral(" / ") + QuorelTest::ButtonName(button));
                    button->click();
                    QCoreApplication::processEvents();
                }
                for (QAbstractButton* button : PageButtons(page, true))
                {
                    walk.SetPlace(place + QStringLiteral(" / ") + QuorelTest::ButtonName(button));
                    if (button->isEnabled())
                        button->click();
                    QCoreApplication::processEvents();
                }
                walked.dialogs += walk.Checked() - before;
                walk.SetPlace(place);
            }
            LeavePages(m_tabs.get());
        }
        m_tabs->hide();
        const QString saved = m_dir.filePath(row + QStringLiteral(".xml"));
        QFile::remove(saved);
        walk.SetPlace(row + QStringLiteral(" (saving)"));
        walked.saved = m_manager->SaveProject(saved);
        walked.differences = QuorelTest::ProjectDifferences(example, ReadAll(saved));
        walked.boxes = walk.Boxes();
        walked.notAccepted = walk.NotAccepted();
        walked.notInDatabase = walk.NotInDatabase();
        walked.pressed = walk.Pressed();
        return walked;
    }

    void ShowModule(CUntouchedWalk& walk, IQuorelAddonModule* module, QList<QWidget*>& pages)
    {
        walk.During(CUntouchedWalk::EPhase::Opening, [&] { pages = ShowPages(m_manager.get(), m_tabs.get(), module); });
        m_tabs->show();
        m_tabs->activateWindow();
        QApplication::setActiveWindow(m_tabs.get());
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QuorelTest::QuietWindowSystem();
        QVERIFY(m_dir.isValid());
        const QString database = QCoreApplication::applicationDirPath() + QStringLiteral("/QuorelCommonDatabase.sqlite");
        const QString original = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite");
        if (QFile::exists(original))
        {
            QFile::remove(database);
            QVERIFY(QFile::copy(original, database));
            QFile::setPermissions(database, QFile::permissions(database) | QFile::WriteOwner);
        }
        CUntouchedWalk walk;
        m_window.reset(new Quorel::CMainWindow);
        QVERIFY(m_window->IsReady());
        m_window->resize(WindowSize);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_tabs.reset(new QTabWidget);
        m_tabs->resize(m_window->m_pTabWidget->size());
        m_manager.reset(QuorelModuleManager::CreateModuleManager(
            m_tabs.get(), m_window->GetDatabaseHolder(),
            QCoreApplication::applicationDirPath() + QStringLiteral("/Modules")));
        QVERIFY(m_manager);
        QVERIFY(m_manager->GetModules()->size() >= 2);
    }

    void cleanupTestCase()
    {
        if (m_tabs)
            m_tabs->clear();
        m_manager.reset();
        m_tabs.reset();
        m_window.reset();
    }

    void everyExample_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList examples = ExampleProjects();
        QVERIFY(examples.size() >= 11);
        for (const QString& path : examples)
            QTest::newRow(qPrintable(QFileInfo(path).completeBaseName())) << path;
    }

    void everyExample()
    {
        QFETCH(QString, path);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const CExampleWalk& walked = Walked(path, row);
        QVERIFY2(walked.saved, qPrintable(row));
        const QStringList& differences = walked.differences;
        for (const QString& line : walked.boxes)
            qInfo("message box: %s", qPrintable(line));
        for (const QString& line : walked.notAccepted)
            qInfo("not accepted: %s", qPrintable(line));
        for (const QString& line : differences)
            qInfo("changed %s: %s", qPrintable(row), qPrintable(line));
        qInfo("%s: %d dialogs accepted untouched, %d calculate buttons pressed, %d message boxes, %d values changed",
              qPrintable(row), walked.dialogs, int(walked.pressed.size()), int(walked.boxes.size()),
              int(differences.size()));
        if (KnownFaults.contains(row))
            QEXPECT_FAIL("", qPrintable(KnownFaults.value(row)), Continue);
        QVERIFY2(differences.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 values changed on an untouched accept:\n%3")
                                .arg(row)
                                .arg(differences.size())
                                .arg(differences.join(QLatin1Char('\n')))));
    }

    // The walk reaches the dialogs' calculate buttons: the table's and every
    // device row's of both branches of the heating-devices example, the
    // room's of the underfloor example and the wall's of the wall-heating
    // example.
    void calculateButtonsPressed_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("least");
        QTest::newRow("branch tables") << QStringLiteral("heatingdevices")
                                       << QStringLiteral("\"Рассчитать параметры таблицы\"") << 2;
        // Three flow-in coefficients of the riser, two inlet temperatures
        // of the two-pipe branch.
        QTest::newRow("device rows") << QStringLiteral("heatingdevices") << QStringLiteral("(row button") << 5;
        QTest::newRow("underfloor room") << QStringLiteral("warmfloor") << QStringLiteral("\"Рассчитать\"") << 1;
        QTest::newRow("heated wall") << QStringLiteral("warmwall") << QStringLiteral("\"Рассчитать\"") << 1;
    }

    void calculateButtonsPressed()
    {
        QFETCH(QString, example);
        QFETCH(QString, button);
        QFETCH(int, least);
        QString path;
        for (const QString& candidate : ExampleProjects())
            if (QFileInfo(candidate).completeBaseName() == example)
                path = candidate;
        QVERIFY(!path.isEmpty());
        const CExampleWalk& walked = Walked(path, example);
        const QStringList pressed = walked.pressed.filter(button);
        QVERIFY2(pressed.size() >= least, qPrintable(walked.pressed.join(QLatin1Char('\n'))));
    }

    void everyExampleHoldsWhatItNames_data() { everyExample_data(); }

    // No page, dialog or box of the example's walk shows a name marked
    // "(нет в базе)" or says a record is not in the database: the example
    // names what the shipped reference database holds.
    void everyExampleHoldsWhatItNames()
    {
        QFETCH(QString, path);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const CExampleWalk& walked = Walked(path, row);
        QVERIFY2(walked.saved, qPrintable(row));
        QVERIFY2(walked.dialogs > 0 || walked.pages > 0, qPrintable(row));
        // One line each: a failure message is cut at its length limit.
        for (const QString& line : walked.notInDatabase)
            qInfo("not in the database: %s", qPrintable(line));
        QVERIFY2(walked.notInDatabase.isEmpty(),
                 qPrintable(QStringLiteral("%1 names what the database lacks in %2 places, the first:\n%3")
                                .arg(row)
                                .arg(walked.notInDatabase.size())
                                .arg(walked.notInDatabase.value(0))));
    }

    // The chimney's height typed as 12, then 100005 refused: the project
    // saved holds 12.
    void refusedHeightIsNotSaved()
    {
        CUntouchedWalk walk;
        m_manager->NewProject();
        IQuorelAddonModule* module = ModuleOf(QStringLiteral("QuorelChimneyAerodynamics"));
        QVERIFY(module);
        QList<QWidget*> pages;
        ShowModule(walk, module, pages);
        QVERIFY(!pages.isEmpty());
        OpenPage(m_tabs.get(), 0);
        QVERIFY(QTest::qWaitForWindowActive(m_tabs.get()));
        auto* height = m_tabs->widget(0)->findChild<QLineEdit*>(QStringLiteral("m_ebChimneyHeight"));
        QVERIFY(height);
        QVERIFY(!height->isReadOnly());
        height->setFocus();
        QVERIFY(height->hasFocus());
        height->selectAll();
        QTest::keyClicks(height, QStringLiteral("12"));
        QTest::keyClick(height, Qt::Key_Tab);
        QVERIFY2(walk.Boxes().isEmpty(), qPrintable(walk.Boxes().join(QLatin1Char('\n'))));
        height->setFocus();
        height->selectAll();
        QTest::keyClicks(height, QStringLiteral("100005"));
        QTest::keyClick(height, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(walk.Boxes().size(), 1);
        QVERIFY2(walk.Boxes().first().contains(QStringLiteral("100005")), qPrintable(walk.Boxes().first()));
        double shown = 0.0;
        QVERIFY(QuorelAuxiliary::ReadUserDouble(height->text(), shown));
        QCOMPARE(shown, 12.0);
        LeavePages(m_tabs.get());
        m_tabs->hide();

        const QString saved = m_dir.filePath(QStringLiteral("chimney-refused.xml"));
        QFile::remove(saved);
        QVERIFY(m_manager->SaveProject(saved));
        const QDomElement chimney
            = QuorelTest::ProjectDocument(ReadAll(saved)).documentElement().firstChildElement(QStringLiteral("QuorelChimneyAerodynamics"));
        QVERIFY(!chimney.isNull());
        QCOMPARE(chimney.firstChildElement(QStringLiteral("ChimneyHeight")).attribute(QStringLiteral("value")),
                 QStringLiteral("12"));
    }
};

QTEST_MAIN(TestUntouchedExamples)
#include "tst_untouched_examples.moc"
