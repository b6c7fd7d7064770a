// Every choice and tick of every page is a value of the record: on the
// manual's examples, opened through the module manager, each combo box and
// each check box of each page of the example's module is changed by the
// keyboard, one at a time; the module then has changes (the «*» mark), and
// put back the same way it has none. A question asked on the way is
// answered with the button that keeps the data and noted. What the sweep
// cannot reach (a list of one item, a box disabled or hidden, a key that
// changes nothing) is listed, never passed over in silence. Each combo box
// and check box that holds a value is the view of a choice or tick its
// module's field table declares: one that keeps its value by hand fails.
//
// The dialogs the pages open on their rows and "Изменить" buttons (and those
// they open on their own rows) are swept the same way: each choice and tick
// changed marks the dialog, put back unmarks it; the dialog accepted with
// everything put back leaves the project unmarked, and accepted with one
// choice left changed (a different one at each row the dialog is opened
// on; in the first dialog accepted of those a page's row opens) marks it.
//
// The program runs from an application folder of the run's own (a temporary
// folder with the built program's files linked in and its reference database
// copied), so the main window and its database are the program's and copies
// of the test run side by side.

#include "ChoiceValue.h"
#include "ExampleProgram.h"
#include "FieldValue.h"
#include "RecordDialog.h"
#include "ReferenceCombo.h"
#include "UntouchedWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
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
// Dialogs whose choices do not follow the rule yet, by the element of their
// module: expected to fail until their records are reworked.
const QMap<QString, QString> KnownDialogFaults = {
};

// The key of the choice or tick of a module's field table a widget is a
// view of; empty for a widget that keeps its choice by hand.
QString DeclaredKey(const QWidget* widget)
{
    if (const QuorelModuleSkeleton::CChoiceValue* choice = QuorelModuleSkeleton::ChoiceValueOf(widget))
        return choice->Spec().Key();
    if (const QuorelModuleSkeleton::CFlagValue* flag = QuorelModuleSkeleton::FlagValueOf(widget))
        return flag->Spec().Key();
    return QString();
}

// A name for a widget of a page: its object name, or its class and text;
// the key its field table declares it by.
QString WidgetName(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* tick = qobject_cast<const QAbstractButton*>(widget))
        name += QStringLiteral(" «%1»").arg(tick->text());
    const QString key = DeclaredKey(widget);
    if (!key.isEmpty())
        name += QStringLiteral(" [") + key + QLatin1Char(']');
    return name;
}

// The choices and ticks of a page: the views of the choices and ticks its
// module's field table declares, and the combo boxes and check boxes of
// those kept by hand; not a dialog's it owns, nor the parts of a combo box.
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
        if (!DeclaredKey(widget).isEmpty() || qobject_cast<QComboBox*>(widget) || qobject_cast<QCheckBox*>(widget))
            choices << widget;
    }
    return choices;
}

// What the sweep met of the field tables: the choices and ticks found by
// their views, and those of the same tables no view showed.
struct CDeclared
{
    QSet<QString> found;
    QSet<QString> byHand;
    QSet<const QuorelModuleSkeleton::CFieldTable*> tables;

    void Note(const QList<QWidget*>& widgets)
    {
        for (const QWidget* widget : widgets)
        {
            const QuorelModuleSkeleton::CFieldTable* table = nullptr;
            if (const auto* choice = QuorelModuleSkeleton::ChoiceValueOf(widget))
                table = choice->Table();
            else if (const auto* flag = QuorelModuleSkeleton::FlagValueOf(widget))
                table = flag->Table();
            const QString key = DeclaredKey(widget);
            if (key.isEmpty())
                byHand << WidgetName(widget);
            else
                found << key;
            if (table)
                tables << table;
        }
    }

    // The combo boxes and check boxes that hold a value but are no view of
    // a declared choice or tick.
    QStringList ByHand() const
    {
        QStringList names = byHand.values();
        names.sort();
        return names;
    }

    QStringList NotShown() const
    {
        QStringList keys;
        for (const QuorelModuleSkeleton::CFieldTable* table : tables)
        {
            for (const QuorelModuleSkeleton::CChoiceSpec& choice : table->Choices())
                if (!found.contains(choice.Key()))
                    keys << choice.Key();
            for (const QuorelModuleSkeleton::CFlagSpec& flag : table->Flags())
                if (!found.contains(flag.Key()))
                    keys << flag.Key();
        }
        keys.sort();
        return keys;
    }

    void Report(const QString& element) const
    {
        QStringList declared = found.values();
        declared.sort();
        qInfo("%s: %d declared choices and ticks found by their views (%s), %d kept by hand", qPrintable(element),
              int(found.size()), qPrintable(declared.join(QStringLiteral(", "))), int(byHand.size()));
        for (const QString& key : NotShown())
            qInfo("declared, shown by no view reached: %s", qPrintable(key));
    }
};

// Changes the choice by a key (the next item, or the one before at the
// list's end; a tick toggled) or, back, by the opposite key; false when the
// key changed nothing.
bool Press(QWidget* widget, bool back, int& direction)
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
    auto* tick = qobject_cast<QAbstractButton*>(widget);
    const bool before = tick->isChecked();
    QTest::keyClick(tick, Qt::Key_Space);
    QCoreApplication::processEvents();
    return tick->isChecked() != before;
}

// Why a choice cannot be swept (empty when it can).
QString Unreachable(QWidget* widget, QWidget* top)
{
    if (!widget->isVisibleTo(top) || !widget->isEnabled())
        return QStringLiteral("hidden or disabled");
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->count() < 2)
        return QStringLiteral("a list of %1 item").arg(combo->count());
    return QString();
}

// What a sweep of one module met.
struct CSwept
{
    int changed = 0;
    int dialogs = 0;
    int leftChanged = 0;
    QStringList notMarked;
    QStringList stillMarked;
    QStringList markedBefore;
    QStringList notReached;
    QStringList asked;
    // Dialogs accepted: with a choice left changed and the project
    // unmarked, or with everything put back and the project marked.
    QStringList projectNotMarked;
    QStringList projectMarked;
};

// Changes one choice of top by its key and puts it back, noting in swept
// what marked() said before, after the change and after the put-back (not
// judged without marked); a change still marked when put back is forgotten
// by unmark(), so the next choice is swept from there. False when top went
// with the change.
bool SweepChoice(CUntouchedWalk& walk, QWidget* widget, QWidget* top, const QString& name,
                 const std::function<bool()>& marked, const std::function<void()>& unmark, CSwept& swept)
{
    const QString why = Unreachable(widget, top);
    if (!why.isEmpty())
    {
        swept.notReached << name + QStringLiteral(" (") + why + QLatin1Char(')');
        return true;
    }
    const bool judged = bool(marked);
    if (judged && marked())
    {
        swept.markedBefore << name;
        return true;
    }
    QPointer<QWidget> alive(widget);
    QPointer<QWidget> window(top);
    const int boxes = walk.Boxes().size();
    int direction = 1;
    walk.SetPlace(name);
    bool changed = false;
    walk.During(CUntouchedWalk::EPhase::Clicking, [&] { changed = Press(widget, false, direction); });
    if (!alive || !window || !top->isVisible())
    {
        swept.notReached << name + QStringLiteral(" (gone with the change)");
        return alive && window && top->isVisible();
    }
    if (!changed)
    {
        swept.notReached << name + QStringLiteral(" (the key changed nothing)");
        return true;
    }
    ++swept.changed;
    const bool markedByChange = !judged || marked();
    bool back = false;
    walk.During(CUntouchedWalk::EPhase::Clicking, [&] { back = alive && Press(widget, true, direction); });
    const bool unmarked = !judged || !marked();
    if (walk.Boxes().size() != boxes)
    {
        swept.asked << name + QStringLiteral(": ") + walk.Boxes().mid(boxes).join(QStringLiteral(" | "));
        return true;
    }
    if (!markedByChange)
        swept.notMarked << name;
    if (!back)
        swept.notReached << name + QStringLiteral(" (not put back)");
    else if (!unmarked)
    {
        swept.stillMarked << name;
        unmark();
    }
    return true;
}

// The walk of the dialogs: sweeps each dialog's choices when it opens,
// leaves one changed in a dialog the page opened before it is accepted, and
// looks at the project's mark once the page has it back.
class CDialogChoiceWalk : public CUntouchedWalk
{
public:
    CDialogChoiceWalk(IQuorelAddonModule* module, CSwept& swept, std::function<void()> unmark,
                      CDeclared* declared = nullptr)
        : m_module(module), m_swept(swept), m_unmark(std::move(unmark)), m_declared(declared)
    {
    }

    // After a row or button of a page opened its dialog: the project is
    // marked when a choice was left changed and unmarked otherwise.
    void CheckProject(const QString& place)
    {
        if (QApplication::activeModalWidget() || m_opened.isEmpty())
            return;
        const bool marked = m_module->HasChanges();
        // A question on the way (the page's "discard the hydraulics?",
        // answered "Нет") may take the change back.
        if (!m_left.isEmpty() && Boxes().size() != m_boxesAtLeft)
            m_swept.asked << m_left + QStringLiteral(" (left changed): ")
                    + Boxes().mid(m_boxesAtLeft).join(QStringLiteral(" | "));
        else if (!m_left.isEmpty() && !marked)
            m_swept.projectNotMarked << m_left;
        if (m_left.isEmpty() && marked)
            m_swept.projectMarked << place + QStringLiteral(" (") + m_opened + QLatin1Char(')');
        if (marked)
            m_unmark();
        m_left.clear();
        m_opened.clear();
    }

    // The choices of the dialogs never left changed, by dialog.
    QStringList NeverLeft() const
    {
        QStringList never;
        for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
            for (const QString& choice : it.value())
                if (!m_leftNames.contains(it.key() + QStringLiteral(" / ") + choice))
                    never << it.key() + QStringLiteral(" / ") + choice;
        return never;
    }

protected:
    void Visit(QDialog* dialog, const QString& place) override
    {
        ++m_depth;
        if (m_depth == 1)
            m_opened = place;
        CUntouchedWalk::Visit(dialog, place);
        --m_depth;
    }

    void Seen(QDialog* dialog, const QString& place) override
    {
        ++m_swept.dialogs;
        auto* record = qobject_cast<QuorelModuleSkeleton::CRecordDialog*>(dialog);
        // A dialog that is no record dialog is judged by the project only.
        std::function<bool()> marked;
        if (record)
            marked = [record] { return record->HasChanges(); };
        const auto unmark = [record] {
            if (record)
                record->MarkShown();
        };
        if (m_declared)
            m_declared->Note(ChoicesOf(dialog));
        for (QWidget* widget : ChoicesOf(dialog))
        {
            m_choices[DialogName(dialog)] << WidgetName(widget);
            if (!SweepChoice(*this, widget, dialog, place + QStringLiteral(" / ") + WidgetName(widget), marked, unmark,
                             m_swept))
                break;
        }
        SetPlace(place);
    }

    void Accepting(QDialog* dialog, const QString& place) override
    {
        // One choice left changed for each dialog a page opens: in it or in
        // a dialog it opens (accepted first).
        if (m_opened.isEmpty() || !m_left.isEmpty())
            return;
        QList<QWidget*> reachable;
        for (QWidget* widget : ChoicesOf(dialog))
            if (Unreachable(widget, dialog).isEmpty())
                reachable << widget;
        if (reachable.isEmpty())
            return;
        // A different choice at each row the dialog is opened on.
        int& visits = m_visits[DialogName(dialog)];
        QWidget* widget = reachable.at(visits++ % reachable.size());
        const int boxes = Boxes().size();
        int direction = 1;
        const QString name = place + QStringLiteral(" / ") + WidgetName(widget);
        SetPlace(name + QStringLiteral(" (left changed)"));
        bool changed = false;
        During(EPhase::Clicking, [&] { changed = Press(widget, false, direction); });
        SetPlace(place);
        if (Boxes().size() != boxes)
        {
            m_swept.asked << name + QStringLiteral(" (left changed): ") + Boxes().mid(boxes).join(QStringLiteral(" | "));
            m_opened.clear();
            return;
        }
        if (changed)
        {
            ++m_swept.leftChanged;
            m_left = name;
            m_boxesAtLeft = Boxes().size();
            m_leftWidget = widget;
            m_leftDialog = dialog;
            m_leftDirection = direction;
            m_leftNames << DialogName(dialog) + QStringLiteral(" / ") + WidgetName(widget);
        }
    }

    void Accepted(QDialog* dialog, const QString& place, bool closed) override
    {
        if (closed || m_left.isEmpty() || !m_leftWidget || dialog != m_leftDialog)
            return;
        // The dialog refused what was left changed: put back, it goes.
        m_swept.notReached << m_left + QStringLiteral(" (left changed, the dialog stayed open)");
        int direction = m_leftDirection;
        During(EPhase::Clicking, [&] { Press(m_leftWidget, true, direction); });
        m_left.clear();
        m_opened.clear();
        SetPlace(place);
        if (dialog->isVisible())
            dialog->accept();
        QCoreApplication::processEvents();
    }

    void RowDone(const QString& place) override { CheckProject(place); }

private:
    static QString DialogName(const QDialog* dialog)
    {
        return QString::fromLatin1(dialog->metaObject()->className());
    }

    IQuorelAddonModule* m_module;
    CSwept& m_swept;
    std::function<void()> m_unmark;
    CDeclared* m_declared = nullptr;
    int m_depth = 0;
    QString m_opened;
    QString m_left;
    int m_boxesAtLeft = 0;
    QPointer<QWidget> m_leftWidget;
    QPointer<QDialog> m_leftDialog;
    int m_leftDirection = 1;
    QMap<QString, int> m_visits;
    QMap<QString, QSet<QString>> m_choices;
    QSet<QString> m_leftNames;
};

QStringList Prefixed(const QStringList& lines, const QString& prefix)
{
    QStringList prefixed;
    for (const QString& line : lines)
        prefixed << prefix + line;
    return prefixed;
}

} // namespace

class TestChoiceSweep : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    CExampleProgram m_program;
    CDeclared m_declared;

    IQuorelAddonModule* ModuleOf(const QString& element)
    {
        for (const auto& key : *m_program.manager->GetModules())
            if (ElementName(key.module, m_dir.filePath(QStringLiteral("element.xml"))) == element)
                return key.module;
        return nullptr;
    }

    // Shows the module's pages and hands each, opened, to visit with its
    // place; leaves them afterwards.
    void WalkPages(CUntouchedWalk& walk, IQuorelAddonModule* module,
                   const std::function<void(QWidget*, const QString&)>& visit)
    {
        walk.During(CUntouchedWalk::EPhase::Opening,
                    [&] { ShowPages(m_program.manager.get(), m_program.tabs.get(), module); });
        m_program.tabs->show();
        m_program.tabs->activateWindow();
        QApplication::setActiveWindow(m_program.tabs.get());
        QCoreApplication::processEvents();
        for (int i = 0; i < m_program.tabs->count(); ++i)
        {
            const QString place = module->GetName() + QStringLiteral(" / ") + m_program.tabs->tabText(i);
            walk.SetPlace(place);
            walk.During(CUntouchedWalk::EPhase::Opening, [this, i] { OpenPage(m_program.tabs.get(), i); });
            visit(m_program.tabs->widget(i), place);
            walk.SetPlace(place);
        }
        LeavePages(m_program.tabs.get());
        m_program.tabs->hide();
    }

    void SweepPage(CUntouchedWalk& walk, IQuorelAddonModule* module, QWidget* page, const QString& place,
                   CSwept& swept)
    {
        // Saved as it stands, the module has no changes again.
        const auto unmark = [this, module] { module->SaveData(m_dir.filePath(QStringLiteral("baseline.xml"))); };
        m_declared.Note(ChoicesOf(page));
        for (QWidget* widget : ChoicesOf(page))
            SweepChoice(walk, widget, page, place + QStringLiteral(" / ") + WidgetName(widget),
                        [module] { return module->HasChanges(); }, unmark, swept);
    }

private slots:
    void initTestCase()
    {
        QuorelTest::QuietWindowSystem();
        QVERIFY(m_dir.isValid());
        const QString missing = SourceTreeProblem();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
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
        m_declared = CDeclared();
        WalkPages(walk, module,
                  [&](QWidget* page, const QString& place) { SweepPage(walk, module, page, place, swept); });
        m_declared.Report(element);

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
        const QStringList byHand = m_declared.ByHand();
        QVERIFY2(byHand.isEmpty(), qPrintable(Prefixed(byHand, QStringLiteral("kept by hand: ")).join(QLatin1Char('\n'))));
    }

    void everyDialogChoiceMarksAndUnmarks_data() { everyChoiceMarksAndUnmarks_data(); }

    void everyDialogChoiceMarksAndUnmarks()
    {
        QFETCH(QString, element);
        QFETCH(QString, path);
        IQuorelAddonModule* module = ModuleOf(element);
        if (!module || !m_program.manager->GetModuleLayouts(module->GetName()))
            QSKIP("no module with pages writes this element");
        CSwept swept;
        const QString baseline = m_dir.filePath(QStringLiteral("baseline.xml"));
        m_declared = CDeclared();
        CDialogChoiceWalk walk(module, swept, [module, baseline] { module->SaveData(baseline); }, &m_declared);
        walk.SetPlace(element + QStringLiteral(" (opening)"));
        QVERIFY2(m_program.manager->OpenProject(path), qPrintable(path));
        QVERIFY2(!module->HasChanges(), qPrintable(element + QStringLiteral(": marked on opening")));
        WalkPages(walk, module, [&](QWidget* page, const QString& place) {
            walk.DoubleClickEveryRow(page, place);
            for (QAbstractButton* button : QuorelTest::PageButtons(page, false))
            {
                QPointer<QAbstractButton> alive(button);
                QuorelTest::ChooseFirstRows(page);
                const QString at = place + QStringLiteral(" / ") + QuorelTest::ButtonName(button);
                walk.SetPlace(at);
                if (alive && alive->isVisible() && alive->isEnabled())
                    walk.During(CUntouchedWalk::EPhase::Clicking, [alive] { alive->click(); });
                QCoreApplication::processEvents();
                walk.CheckProject(at);
            }
        });

        for (const QString& line : swept.notReached)
            qInfo("not reached: %s", qPrintable(line));
        for (const QString& line : swept.asked)
            qInfo("asked: %s", qPrintable(line));
        for (const QString& line : walk.NeverLeft())
            qInfo("never left changed: %s", qPrintable(line));
        m_declared.Report(element);
        qInfo("%s: %d dialogs, %d choices and ticks changed and put back, %d left changed and accepted, "
              "%d not reached, %d asked",
              qPrintable(element), swept.dialogs, swept.changed, swept.leftChanged, int(swept.notReached.size()),
              int(swept.asked.size()));
        const QStringList faults = QStringList()
            << Prefixed(swept.notMarked, QStringLiteral("dialog not marked: "))
            << Prefixed(swept.stillMarked, QStringLiteral("dialog still marked when put back: "))
            << Prefixed(swept.markedBefore, QStringLiteral("dialog marked before the change: "))
            << Prefixed(swept.projectNotMarked, QStringLiteral("accepted changed, project not marked: "))
            << Prefixed(swept.projectMarked, QStringLiteral("accepted with everything put back, project marked: "));
        for (const QString& line : faults)
            qInfo("fault: %s", qPrintable(line));
        if (KnownDialogFaults.contains(element))
            QEXPECT_FAIL("", qPrintable(KnownDialogFaults.value(element)), Continue);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList byHand = m_declared.ByHand();
        QVERIFY2(byHand.isEmpty(), qPrintable(Prefixed(byHand, QStringLiteral("kept by hand: ")).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestChoiceSweep)
#include "tst_choice_sweep.moc"
