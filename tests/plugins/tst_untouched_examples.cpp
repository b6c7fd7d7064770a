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
#include "WindowWalk.h"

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

namespace
{

const QSize WindowSize(1280, 800);
// The rows of a table or the items of a tree whose dialogs are accepted.
const int MostRows = 40;

// Examples whose data is known to change on an untouched accept, with the
// fault: they are expected to fail (an unexpected pass fails, so an example
// leaves this list as soon as it comes back unchanged).
const QMap<QString, QString> KnownFaults = {};

QString Stripped(const QAbstractButton* button)
{
    return button->text().remove(QLatin1Char('&')).trimmed();
}

// A button that runs a calculation of its page or dialog.
bool Calculates(const QAbstractButton* button)
{
    const QString text = Stripped(button);
    return text.startsWith(QStringLiteral("Рассчитать")) || text.startsWith(QStringLiteral("Пересчитать"))
        || text == QStringLiteral("Расчет") || text == QStringLiteral("Расчёт");
}

// What a window says when it shows a record the reference database lacks.
bool SaysNotInDatabase(const QString& text)
{
    return text.contains(QStringLiteral("нет в базе"), Qt::CaseInsensitive);
}

// Whether the widget is part of a combo box (its list pops up from it).
bool InsideCombo(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w))
            return true;
    return false;
}

// The texts of top that say a record is not in the database, each with the
// widget that shows it: labels, fields, buttons, group titles, every item of
// its combo boxes and every cell of its tables, trees and lists (the cell
// widgets' own texts are found as widgets).
QStringList NotInDatabaseTexts(QWidget* top)
{
    QStringList found;
    auto note = [&found](const QObject* widget, const QString& text) {
        if (SaysNotInDatabase(text))
            found << QStringLiteral("%1: %2").arg(widget->objectName(), text.simplified());
    };
    for (QWidget* widget : top->findChildren<QWidget*>())
    {
        if (!widget->isVisibleTo(top) || InsideCombo(widget))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            note(label, label->text());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            note(edit, edit->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(button, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            note(group, group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
        {
            for (int i = 0; i < combo->count(); ++i)
                note(combo, combo->itemText(i));
        }
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        {
            const QAbstractItemModel* model = view->model();
            std::function<void(const QModelIndex&)> cells = [&](const QModelIndex& parent) {
                for (int row = 0; model && row < model->rowCount(parent); ++row)
                    for (int column = 0; column < model->columnCount(parent); ++column)
                    {
                        const QModelIndex index = model->index(row, column, parent);
                        note(view, index.data(Qt::DisplayRole).toString());
                        if (column == 0 && model->hasChildren(index))
                            cells(index);
                    }
            };
            cells(QModelIndex());
        }
    }
    return found;
}

// Accepts every dialog it is shown as it came, after accepting the dialogs
// of its own rows; answers every question with the button that keeps the
// data and notes every box.
class CUntouchedWalk : public QuorelTest::CWindowWalk
{
public:
    CUntouchedWalk() : CWindowWalk("QUOREL_UNTOUCHED_TRACE") {}

    const QStringList& Boxes() const { return m_boxes; }
    const QStringList& NotAccepted() const { return m_notAccepted; }
    // The places that showed a record the database lacks, with its text.
    const QStringList& NotInDatabase() const { return m_notInDatabase; }

    // Notes the texts of top that say a record is not in the database.
    void LookForMissingRecords(QWidget* top, const QString& place)
    {
        for (const QString& text : NotInDatabaseTexts(top))
            m_notInDatabase << place + QStringLiteral(": ") + text;
    }

    // Presses every calculate button of top, those of each table row too
    // (the rows' first, then the window's own); the dialogs they open are
    // accepted untouched by the walk.
    void PressCalculateButtons(QWidget* top, const QString& place)
    {
        QList<QPointer<QAbstractButton>> rows;
        QList<QPointer<QAbstractButton>> own;
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
        {
            if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
                continue;
            if (!button->isVisibleTo(top) || !Calculates(button))
                continue;
            bool inTable = false;
            for (QWidget* w = button->parentWidget(); w && w != top && !inTable; w = w->parentWidget())
                inTable = qobject_cast<QAbstractItemView*>(w) != nullptr;
            (inTable ? rows : own) << QPointer<QAbstractButton>(button);
        }
        int row = 0;
        for (const QPointer<QAbstractButton>& button : rows + own)
        {
            // A row's button may go with its table when the table is filled
            // anew by an accepted dialog.
            if (!button || !button->isVisible() || !button->isEnabled() || !top->isVisible())
                continue;
            const QString previous = m_place;
            m_place = place + QStringLiteral(" / ") + QuorelTest::ButtonName(button)
                + (rows.contains(button) ? QStringLiteral(" (row button %1)").arg(++row) : QString());
            QPointer<QAbstractButton> alive(button);
            m_pressed << m_place;
            During(EPhase::Clicking, [alive] {
                if (alive)
                    alive->click();
            });
            QCoreApplication::processEvents();
            m_place = previous;
        }
    }
    // The calculate buttons of dialogs pressed so far, by place.
    const QStringList& Pressed() const { return m_pressed; }

    // Double-clicks each row of the tables and each item of the trees of
    // top (up to MostRows of each); a table in the column that opens a
    // dialog on its first row.
    void DoubleClickEveryRow(QWidget* top, const QString& place)
    {
        for (QTableWidget* table : top->findChildren<QTableWidget*>())
        {
            QPointer<QTableWidget> alive(table);
            if (!table->isVisibleTo(top) || !table->isEnabled() || table->rowCount() == 0)
                continue;
            int opening = -1;
            for (int column = 0; alive && column < alive->columnCount() && opening < 0; ++column)
            {
                if (!alive || alive->rowCount() == 0 || !top->isVisible())
                    break;
                const int before = Checked();
                DoubleClick(alive, 0, column, place);
                if (Checked() != before)
                    opening = column;
            }
            for (int row = 1; opening >= 0 && alive && row < std::min(alive->rowCount(), MostRows); ++row)
                if (top->isVisible())
                    DoubleClick(alive, row, opening, place);
        }
        for (QTreeWidget* tree : top->findChildren<QTreeWidget*>())
        {
            QPointer<QTreeWidget> alive(tree);
            if (!tree->isVisibleTo(top) || !tree->isEnabled() || tree->topLevelItemCount() == 0)
                continue;
            // Items by their paths: an accepted dialog may fill the tree anew.
            QList<QList<int>> paths;
            std::function<void(QTreeWidgetItem*, QList<int>)> collect = [&](QTreeWidgetItem* item, QList<int> path) {
                if (paths.size() >= MostRows)
                    return;
                paths << path;
                for (int i = 0; i < item->childCount(); ++i)
                    collect(item->child(i), path + QList<int>{i});
            };
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                collect(tree->topLevelItem(i), {i});
            for (const QList<int>& path : paths)
            {
                if (!alive || !top->isVisible())
                    break;
                QTreeWidgetItem* item = alive->topLevelItem(path.first());
                for (int i = 1; item && i < path.size(); ++i)
                    item = item->child(path.at(i));
                if (!item)
                    continue;
                m_place = place + QStringLiteral(" / double click on \"%1\"").arg(item->text(0));
                alive->setCurrentItem(item);
                During(EPhase::Clicking, [alive, item] { emit alive->itemDoubleClicked(item, 0); });
                QCoreApplication::processEvents();
            }
        }
        m_place = place;
    }

protected:
    void MessageBox(QMessageBox* box) override
    {
        m_boxes << m_place + QStringLiteral(": ") + box->text();
        if (SaysNotInDatabase(box->text()))
            m_notInDatabase << m_place + QStringLiteral(": box: ") + box->text().simplified();
        if (QAbstractButton* no = box->button(QMessageBox::No))
            no->click();
        else if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else
            box->done(QMessageBox::Ok);
    }

    void Visit(QDialog* dialog, const QString& place) override
    {
        if (qobject_cast<QInputDialog*>(dialog))
        {
            m_notAccepted << place + QStringLiteral(": asks for a text");
            return;
        }
        const QString previous = m_place;
        LookForMissingRecords(dialog, place);
        if (++m_level <= 2)
            DoubleClickEveryRow(dialog, place);
        if (m_level <= 3 && dialog->isVisible())
            PressCalculateButtons(dialog, place);
        --m_level;
        m_place = place;
        QAbstractButton* accept = nullptr;
        static const QStringList accepting = {QStringLiteral("Принять"), QStringLiteral("OK"), QStringLiteral("ОК"),
                                              QStringLiteral("Ok")};
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(dialog) && button->isEnabled() && accepting.contains(Stripped(button)))
                accept = button;
        if (!accept)
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isDefault() && button->isVisibleTo(dialog) && button->isEnabled())
                    accept = button;
        if (accept && dialog->isVisible())
            accept->click();
        else if (dialog->isVisible())
            dialog->accept();
        QCoreApplication::processEvents();
        if (dialog->isVisible())
            m_notAccepted << place + QStringLiteral(": stays open when accepted untouched");
        m_place = previous;
    }

private:
    void DoubleClick(QTableWidget* table, int row, int column, const QString& place)
    {
        m_place = place + QStringLiteral(" / double click in %1 row %2").arg(table->objectName()).arg(row + 1);
        table->setCurrentCell(row, column);
        QPointer<QTableWidget> alive(table);
        During(EPhase::Clicking, [alive, row, column] { emit alive->cellDoubleClicked(row, column); });
        QCoreApplication::processEvents();
    }

    QStringList m_boxes;
    QStringList m_notAccepted;
    QStringList m_notInDatabase;
    QStringList m_pressed;
    int m_level = 0;
};

// The page's buttons that edit the chosen record and those that calculate.
QList<QAbstractButton*> PageButtons(QWidget* page, bool calculating)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : QuorelTest::ButtonsToClick(page, false))
    {
        const bool edits = Stripped(button).startsWith(QStringLiteral("Изменить"));
        if (calculating ? Calculates(button) : edits)
            buttons << button;
    }
    return buttons;
}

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
