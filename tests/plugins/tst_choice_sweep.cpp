// Every choice and tick of every page is a value of the record: on the
// manual's examples, opened through the module manager, each combo box and
// each check box of each page of the example's module is changed by the
// keyboard, one at a time; the module then has changes (the «*» mark), and
// put back the same way it has none. A question asked on the way is
// answered with the button that keeps the data and noted. What the sweep
// cannot reach (a list of one item, a box disabled or hidden, a key that
// changes nothing) is listed, never passed over in silence.
//
// The test program runs from its own folder laid out as an application
// folder, so the main window and its reference database are the program's.

#include "ExampleProgram.h"
#include "ReferenceCombo.h"
#include "UntouchedWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QuorelInterfaces::IQuorelAddonModule;
using namespace QuorelPluginTest;
using QuorelTest::CUntouchedWalk;

namespace
{

const QSize WindowSize(1280, 800);

// Modules whose choices and ticks do not follow the rule yet (their records
// are being reworked beside this sweep): expected to fail, so a module
// leaves the list as soon as every choice of its pages marks and unmarks.
const QMap<QString, QString> KnownFaults = {};

// A name for a widget of a page: its object name, or its class and text.
QString WidgetName(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* tick = qobject_cast<const QCheckBox*>(widget))
        name += QStringLiteral(" «%1»").arg(tick->text());
    return name;
}

// The choices and ticks of a page: its combo boxes and check boxes, not a
// dialog's it owns, nor the parts of a combo box.
QList<QWidget*> ChoicesOf(QWidget* page)
{
    QList<QWidget*> choices;
    for (QWidget* widget : page->findChildren<QWidget*>())
    {
        if (widget->window() != page->window() || QuorelTest::InsideCombo(widget))
            continue;
        // A list choosing which record the page shows holds no value.
        if (widget->property(QuorelDatabase::ShownRecordChoiceProperty()).toBool())
            continue;
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QCheckBox*>(widget))
            choices << widget;
    }
    return choices;
}

} // namespace

class TestChoiceSweep : public QObject
{
    Q_OBJECT

private:
    // What the sweep of one module met.
    struct CSwept
    {
        int changed = 0;
        QStringList notMarked;
        QStringList stillMarked;
        QStringList markedBefore;
        QStringList notReached;
        QStringList asked;
    };

    QTemporaryDir m_dir;
    CExampleProgram m_program;

    IQuorelAddonModule* ModuleOf(const QString& element)
    {
        for (const auto& key : *m_program.manager->GetModules())
            if (ElementName(key.module, m_dir.filePath(QStringLiteral("element.xml"))) == element)
                return key.module;
        return nullptr;
    }

    // Changes the choice by a key (the next item, or the one before at the
    // list's end; a tick toggled) or, back, by the opposite key; false when
    // the key changed nothing.
    static bool Press(QWidget* widget, bool back, int& direction)
    {
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
        {
            const int before = combo->currentIndex();
            if (!back)
                direction = before + 1 < combo->count() ? 1 : -1;
            const int sign = back ? -direction : direction;
            QTest::keyClick(combo, sign > 0 ? Qt::Key_Down : Qt::Key_Up);
            QCoreApplication::processEvents();
            return combo->currentIndex() != before;
        }
        auto* tick = qobject_cast<QCheckBox*>(widget);
        const bool before = tick->isChecked();
        QTest::keyClick(tick, Qt::Key_Space);
        QCoreApplication::processEvents();
        return tick->isChecked() != before;
    }

    void SweepPage(CUntouchedWalk& walk, IQuorelAddonModule* module, QWidget* page, const QString& place,
                   CSwept& swept)
    {
        for (QWidget* widget : ChoicesOf(page))
        {
            QPointer<QWidget> alive(widget);
            const QString name = place + QStringLiteral(" / ") + WidgetName(widget);
            if (!widget->isVisibleTo(page) || !widget->isEnabled())
            {
                swept.notReached << name + QStringLiteral(" (hidden or disabled)");
                continue;
            }
            if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->count() < 2)
            {
                swept.notReached << name + QStringLiteral(" (a list of %1 item)").arg(combo->count());
                continue;
            }
            if (module->HasChanges())
            {
                swept.markedBefore << name;
                continue;
            }
            const int boxes = walk.Boxes().size();
            int direction = 1;
            walk.SetPlace(name);
            bool changed = false;
            walk.During(CUntouchedWalk::EPhase::Clicking, [&] { changed = Press(widget, false, direction); });
            if (!alive)
            {
                swept.notReached << name + QStringLiteral(" (gone with the change)");
                continue;
            }
            if (!changed)
            {
                swept.notReached << name + QStringLiteral(" (the key changed nothing)");
                continue;
            }
            ++swept.changed;
            const bool marked = module->HasChanges();
            bool back = false;
            walk.During(CUntouchedWalk::EPhase::Clicking, [&] { back = alive && Press(widget, true, direction); });
            const bool unmarked = !module->HasChanges();
            if (walk.Boxes().size() != boxes)
            {
                swept.asked << name + QStringLiteral(": ") + walk.Boxes().mid(boxes).join(QStringLiteral(" | "));
                continue;
            }
            if (!marked)
                swept.notMarked << name;
            if (!back)
                swept.notReached << name + QStringLiteral(" (not put back)");
            else if (!unmarked)
            {
                swept.stillMarked << name;
                // Saved as it stands, the module has no changes again: the
                // next choice is swept from there.
                module->SaveData(m_dir.filePath(QStringLiteral("baseline.xml")));
            }
        }
    }

private slots:
    void initTestCase()
    {
        QuorelTest::QuietWindowSystem();
        QVERIFY(m_dir.isValid());
        CUntouchedWalk walk;
        m_program.Start(WindowSize);
    }

    void cleanupTestCase()
    {
        m_program.Stop();
    }

    void everyChoiceMarksAndUnmarks_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("path");
        const QStringList examples = ExampleProjects();
        QVERIFY(examples.size() >= 11);
        QSet<QString> elements;
        for (const QString& path : examples)
            for (const QString& element : ElementTexts(ReadAll(path)).keys())
                elements << element;
        QStringList sorted = elements.values();
        sorted.sort();
        for (const QString& element : sorted)
            QTest::newRow(qPrintable(element)) << element << ExampleWith(examples, element);
    }

    void everyChoiceMarksAndUnmarks()
    {
        QFETCH(QString, element);
        QFETCH(QString, path);
        CUntouchedWalk walk;
        walk.SetPlace(element + QStringLiteral(" (opening)"));
        QVERIFY2(m_program.manager->OpenProject(path), qPrintable(path));
        IQuorelAddonModule* module = ModuleOf(element);
        if (!module || !m_program.manager->GetModuleLayouts(module->GetName()))
            QSKIP("no module with pages writes this element");
        QVERIFY2(!module->HasChanges(), qPrintable(element + QStringLiteral(": marked on opening")));
        CSwept swept;
        QList<QWidget*> pages;
        walk.During(CUntouchedWalk::EPhase::Opening,
                    [&] { pages = ShowPages(m_program.manager.get(), m_program.tabs.get(), module); });
        m_program.tabs->show();
        m_program.tabs->activateWindow();
        QApplication::setActiveWindow(m_program.tabs.get());
        QCoreApplication::processEvents();
        for (int i = 0; i < m_program.tabs->count(); ++i)
        {
            const QString place = module->GetName() + QStringLiteral(" / ") + m_program.tabs->tabText(i);
            walk.SetPlace(place);
            walk.During(CUntouchedWalk::EPhase::Opening, [this, i] { OpenPage(m_program.tabs.get(), i); });
            SweepPage(walk, module, m_program.tabs->widget(i), place, swept);
        }
        LeavePages(m_program.tabs.get());
        m_program.tabs->hide();

        for (const QString& line : swept.notReached)
            qInfo("not reached: %s", qPrintable(line));
        for (const QString& line : swept.asked)
            qInfo("asked: %s", qPrintable(line));
        for (const QString& line : swept.markedBefore)
            qInfo("marked before the change: %s", qPrintable(line));
        qInfo("%s: %d choices and ticks changed and put back, %d not reached, %d asked", qPrintable(element),
              swept.changed, int(swept.notReached.size()), int(swept.asked.size()));
        const QStringList faults = QStringList()
            << swept.notMarked.replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("not marked: "))
            << swept.stillMarked.replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                                  QStringLiteral("still marked when put back: "))
            << swept.markedBefore.replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                                   QStringLiteral("marked before the change: "));
        if (KnownFaults.contains(element))
            QEXPECT_FAIL("", qPrintable(KnownFaults.value(element)), Continue);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestChoiceSweep)
#include "tst_choice_sweep.moc"
