// A refusal keeps the value in force wherever a number is typed: one sweep
// over every page of every plug-in found in the application's Modules folder,
// the dialogs its buttons and a double click on the first row of its tables
// and trees open (and the dialogs those open in turn), and the main window's
// reference editors and tools. Every number input there (the views of the
// modules' value objects, the suite's typed number boxes, the guarded number
// fields, other fields showing a number, the number cells of every row of a
// table) is typed into by key events with a value it takes, a valid value
// with more digits than it shows, a number past its range whose prefix it
// takes (10000 → 100005), 2.5 where only whole numbers belong, the field
// emptied, and "abc" with Enter. Each must hold what was typed or refuse it
// aloud (one message box naming the field or its range) and show again the
// value in force when the edit began; no other window may open (Enter on a
// refused text presses no default button) and the window typed in stays
// open. The record is checked beside the text: a page's module data is left
// as it was by a refusal, and so is a dialog's record (what it would accept,
// and the results it shows worked out from it) and the record a reference
// editor or a tool shows; the value object a view shows holds the value
// in force after a refusal, every digit typed after a valid value, and its
// value whole when its view is left untouched and the edits end as OK ends
// them. A record dialog changed asks before Cancel and before Escape throw
// the change away. Every input the sweep does not type into (read-only,
// disabled, hidden until a choice, a plain number box) is named in the
// output as "not reached", and every input that is no view of a value
// object as "not a view".
//
// A page is filled from the example project that holds most of its
// element. The program runs from an application folder of the run's own (a
// temporary folder with the built program's files linked in, its reference
// database copied and default settings), so the main window starts as the
// program does and what the editors store stays in the run's copy.

#include "ApplicationFolder.h"
#include "CommonDatabaseSet.h"
#include "ElementDiff.h"
#include "MainWindow.h"
#include "NumberProbe.h"
#include "PluginFixture.h"
#include "RecordDialog.h"
#include "QuorelModuleManager.h"
#include "WindowWalk.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QMenuBar>
#include <QMap>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QAbstractButton>
#include <QtTest>

#include <functional>
#include <memory>

using QuorelInterfaces::IQuorelAddonModule;
using namespace QuorelPluginTest;
using QuorelTest::CNumberInput;
using QuorelModuleSkeleton::CFieldValue;

namespace
{

const QSize WindowSize(1280, 800);
// The longest list whose entries the sweep chooses in turn to reach the
// inputs a choice opens.
const int MostChoices = 30;

// Rows whose inputs are known not to keep the value in force yet, with the
// fault: they are expected to fail (an unexpected pass fails, so a row
// leaves this list as soon as its inputs hold).
const QMap<QString, QString> KnownFaults = {
};

// What a record dialog compares for its question: its inputs and the
// record it would accept (a dialog whose record holds more than its widgets
// show adds it).
struct CRecordState : QuorelModuleSkeleton::CRecordDialog
{
    static QString Of(const QuorelModuleSkeleton::CRecordDialog* dialog)
    {
        QString (QuorelModuleSkeleton::CRecordDialog::*state)() const = &CRecordState::EditedState;
        return (dialog->*state)();
    }
};

// The record of the window typed in, beside the input typed into: what a
// record dialog would accept, and every text the window shows that no one
// types (the results worked out from the record, in read-only and disabled
// fields, labels and table cells).
QStringList WindowRecord(const QWidget* window)
{
    QStringList record;
    if (const auto* dialog = qobject_cast<const QuorelModuleSkeleton::CRecordDialog*>(window))
        record << CRecordState::Of(dialog).split(QLatin1Char('\n'));
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->window() == window && (edit->isReadOnly() || !edit->isEnabled())
            && !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()))
            record << edit->objectName() + QLatin1Char('=') + edit->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window && !label->objectName().isEmpty())
            record << label->objectName() + QLatin1Char('=') + label->text();
    return record;
}

// What the sweep typed, ticked and picked into a window, as text: the
// content of every input widget under parent that takes typing (the sweep's
// own view of what it changed, beside the record the window compares).
void AddTree(QString& state, const QTreeWidgetItem* item)
{
    for (int column = 0; column < item->columnCount(); ++column)
        state += item->text(column) + QLatin1Char('\t') + QString::number(item->checkState(column));
    state += QLatin1Char('\n');
    for (int child = 0; child < item->childCount(); ++child)
        AddTree(state, item->child(child));
}

bool InsideOtherInput(const QWidget* widget, const QWidget* top)
{
    for (const QWidget* parent = widget->parentWidget(); parent && parent != top; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent)
            || qobject_cast<const QAbstractItemView*>(parent))
            return true;
    return false;
}

QString TypedInputs(const QWidget* parent)
{
    QString state;
    if (!parent)
        return state;
    const QList<QWidget*> widgets = parent->findChildren<QWidget*>();
    const QWidget* window = parent->window();
    for (const QWidget* widget : widgets)
    {
        // A dialog the record dialog opens (a sub-record's) holds its own
        // inputs, not this one's.
        if (InsideOtherInput(widget, parent) || widget->window() != window)
            continue;
        const QString name = widget->objectName() + QLatin1Char('=');
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        {
            if (!edit->isReadOnly() && edit->isEnabled())
                state += name + edit->text() + QLatin1Char('\n');
        }
        else if (const auto* box = qobject_cast<const QAbstractSpinBox*>(widget))
        {
            if (!box->isReadOnly() && box->isEnabled())
                state += name + box->text() + QLatin1Char('\n');
        }
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        {
            if (button->isCheckable())
                state += name + QString::number(button->isChecked()) + QLatin1Char('\n');
        }
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            state += name + QString::number(combo->currentIndex()) + QLatin1Char('\t') + combo->currentText()
                + QLatin1Char('\n');
        else if (const auto* table = qobject_cast<const QTableWidget*>(widget))
        {
            state += name + QString::number(table->rowCount()) + QLatin1Char('x')
                + QString::number(table->columnCount()) + QLatin1Char('\n');
            for (int row = 0; row < table->rowCount(); ++row)
            {
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        state += item->text() + QLatin1Char('\t') + QString::number(item->checkState());
                    else
                        state += QLatin1Char('\t');
                state += QLatin1Char('\n');
            }
        }
        else if (const auto* list = qobject_cast<const QListWidget*>(widget))
        {
            state += name + QString::number(list->count()) + QLatin1Char('\n');
            for (int row = 0; row < list->count(); ++row)
                state += list->item(row)->text() + QLatin1Char('\t') + QString::number(list->item(row)->checkState())
                    + QLatin1Char('\n');
        }
        else if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
        {
            state += name + QString::number(tree->topLevelItemCount()) + QLatin1Char('\n');
            for (int row = 0; row < tree->topLevelItemCount(); ++row)
                AddTree(state, tree->topLevelItem(row));
        }
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        {
            if (!plain->isReadOnly())
                state += name + plain->toPlainText() + QLatin1Char('\n');
        }
        else if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        {
            if (!text->isReadOnly())
                state += name + text->toPlainText() + QLatin1Char('\n');
        }
    }
    return state;
}

// The lines of after that before lacks, a few of them.
QString RecordChange(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (int i = 0; i < after.size(); ++i)
        if (i >= before.size() || after.at(i) != before.at(i))
            changed << (i < before.size() ? QStringLiteral("\"%1\" → \"%2\"").arg(before.at(i), after.at(i))
                                          : QStringLiteral("\"%1\" added").arg(after.at(i)));
    if (before.size() > after.size())
        changed << QStringLiteral("%1 lines gone").arg(before.size() - after.size());
    return changed.mid(0, 3).join(QStringLiteral("; "));
}

// Sweeps the inputs of every page and dialog it is shown: see the file's
// head. Failures are collected, never stop the sweep.
class CRefusalSweep : public QuorelTest::CWindowWalk
{
public:
    CRefusalSweep() : CWindowWalk("QUOREL_SWEEP_TRACE") {}

    const QStringList& Failures() const { return m_failures; }
    int Probes() const { return m_probes; }
    int Inputs() const { return m_inputs; }
    int CopiesChecked() const { return m_copiesChecked; }
    // How deep the dialogs' own buttons are followed (0: the dialogs are
    // swept, their buttons left alone).
    void SetDepth(int depth) { m_maxDepth = depth; }
    // Windows (by title) whose every field takes a number, empty as they
    // open.
    void SetNumberWindows(const QStringList& titles) { m_numberWindows = titles; }

    // What the module holds now (its element as it saves it), for a page's
    // inputs: a refused edit leaves it as it was. None: not checked (a
    // dialog's record is the module's only once the dialog is accepted).
    void SetRecord(std::function<QByteArray()> record) { m_record = std::move(record); }

    // Types into every number input of top (a page, or a dialog being
    // visited); owner is the page or dialog that must stay open.
    // An input by its widget, and a cell's row and column.
    using TInputKey = QPair<const QWidget*, QPair<int, int>>;

    // Types into every number input of top (a page, or a dialog being
    // visited); owner is the page or dialog that must stay open. With only,
    // into those inputs alone; unreached collects the inputs not typed into.
    void SweepInputs(QWidget* top, QWidget* owner, const QString& place, const QSet<TInputKey>* only = nullptr,
                     QMap<TInputKey, QString>* unreached = nullptr)
    {
        const bool numbersOnly = m_numberWindows.contains(top->windowTitle());
        // The fields of a table met so far: a field's first cell takes
        // every probe, its cells in the other rows (or columns) the refusal
        // of a text that is no number.
        QSet<QPair<const QWidget*, QString>> fieldsMet;
        for (const CNumberInput& input : QuorelTest::NumberInputs(top, numbersOnly))
        {
            if (!owner->isVisible())
                return;
            const TInputKey key(input.widget.data(), qMakePair(input.row, input.column));
            if (only && !only->contains(key))
                continue;
            const QString where = place + QStringLiteral(": ") + input.name;
            const QString unreachable = QuorelTest::Unreachable(input, top);
            if (!unreachable.isEmpty())
            {
                if (unreached && !unreached->contains(key))
                    unreached->insert(key, where + QStringLiteral(" (") + unreachable + QLatin1Char(')'));
                else if (!unreached)
                    qInfo("not reached: %s (%s)", qPrintable(where), qPrintable(unreachable));
                continue;
            }
            if (only)
                qInfo("reached: %s", qPrintable(where));
            const bool cell = input.kind == CNumberInput::EKind::Cell;
            const QPair<const QWidget*, QString> field(
                input.widget.data(), input.value ? input.value->Spec().Key() : QString::number(input.column));
            const bool metBefore = cell && fieldsMet.contains(field);
            fieldsMet.insert(field);
            // An input that keeps its own copy of the value: typed into as
            // any, its record not checked (a table's column said once).
            if (!input.value && !metBefore)
                qInfo("not a view: %s%s", qPrintable(where), cell ? " (and the column's other rows)" : "");
            ++m_inputs;
            struct Probe
            {
                QString text;
                Qt::Key key;
            };
            const QString valid = metBefore ? QString() : QuorelTest::ValidText(input);
            QList<Probe> probes;
            if (!metBefore)
                probes << Probe{valid, Qt::Key_Tab};
            // A valid value with more digits than the view shows: held with
            // every digit (a number box keeps no more decimals than it
            // shows: its stored value is checked below instead).
            double near = 0.0;
            const QString manyDigits = metBefore || input.kind == CNumberInput::EKind::TypedBox || !QuorelTest::TextNumber(valid, near)
                ? QString()
                : QuorelTest::ManyDigitsText(input, near);
            if (!manyDigits.isEmpty())
                probes << Probe{manyDigits, Qt::Key_Tab};
            const QString past = metBefore ? QString() : QuorelTest::PastRangeText(input);
            if (!past.isEmpty())
                probes << Probe{past, Qt::Key_Tab};
            const QString fraction = metBefore ? QString() : QuorelTest::FractionText(input);
            if (!fraction.isEmpty())
                probes << Probe{fraction, Qt::Key_Tab};
            // A field or a number box of a value emptied: a required one is
            // refused naming it, an optional one is "not given". (A cell
            // emptied is left to the modules' tests: its refusal, said while
            // the table opens the next cell's editor, leaves the sweep's
            // keys to the wrong cell.)
            const bool emptied = !metBefore && input.value
                && (input.kind == CNumberInput::EKind::Field || input.kind == CNumberInput::EKind::TypedBox);
            if (emptied)
                probes << Probe{QStringLiteral(""), Qt::Key_Tab}; // empty, not null: emptied
            probes << Probe{QStringLiteral("abc"), Qt::Key_Return};
            for (const Probe& probe : probes)
            {
                // A number past a known range, a fraction where a known
                // range holds whole numbers only, a required field emptied:
                // refused, never held.
                const bool mustRefuse = (input.bound && !probe.text.isEmpty() && (probe.text == past || probe.text == fraction))
                    || (emptied && probe.text.isEmpty() && !input.value->Spec().optional);
                const int failures = m_failures.size();
                if (!Type(input, probe.text, probe.key, owner, where, mustRefuse))
                    break;
                // A cell's editor commits through queued events: on a busy
                // machine the editor the sweep closes after Tab can still
                // hold the text it has not committed yet. A cell whose text
                // was dropped is typed again, then pasted twice, and said
                // when it is dropped every time.
                bool reached = true;
                for (int attempt = 0; attempt < 3 && reached; ++attempt)
                {
                    if (input.kind != QuorelTest::CNumberInput::EKind::Cell || m_failures.size() != failures + 1
                        || !m_failures.last().contains(QStringLiteral("dropped without a word")))
                        break;
                    m_failures.removeLast();
                    QTest::qWait(200);
                    reached = Type(input, probe.text, probe.key, owner, where, mustRefuse, attempt > 0);
                }
                // Typed every time into the editor of another cell (the
                // table kept the cell before current): the cell is not
                // reached, said as such; no fault of the cell's.
                if (reached && input.kind == QuorelTest::CNumberInput::EKind::Cell && QuorelTest::LastCellMissed()
                    && m_failures.size() == failures + 1
                    && m_failures.last().contains(QStringLiteral("dropped without a word")))
                {
                    m_failures.removeLast();
                    qInfo("not reached: %s (%s)", qPrintable(where), qPrintable(QuorelTest::LastCellTrace()));
                    reached = false;
                }
                if (!reached)
                    break;
            }
            if (owner->isVisible() && input.widget)
                Untouched(input, where);
        }
    }

    // A record dialog changed by the sweep asks before Cancel and Escape
    // throw the change away; answered "No", it stays open with the change.
    void AsksBeforeClosing(QDialog* dialog, const QString& place)
    {
        // A change typed over by the value it replaced (a record added
        // with the sweep's values, opened again) is no change.
        if (!m_changed.contains(dialog) || !dialog->isVisible()
            || TypedInputs(dialog) == m_openedState.value(dialog))
            return;
        // The climate viewer and the reference editors ask on their own
        // whether their records changed.
        if (!dialog->inherits("QuorelModuleSkeleton::CRecordDialog")
            && !dialog->inherits("QuorelClimateDatabase::CClimateDatabaseViewer")
            && !dialog->property("quorelAsksBeforeDiscard").toBool())
        {
            qInfo("not asked: %s (no record dialog)", qPrintable(place));
            return;
        }
        QAbstractButton* cancel = nullptr;
        static const QStringList cancelling = {QStringLiteral("Отмена"), QStringLiteral("Отменить"),
                                               QStringLiteral("Cancel"), QStringLiteral("Закрыть"),
                                               QStringLiteral("Выйти")};
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->window() == dialog && button->isVisible() && button->isEnabled()
                && cancelling.contains(button->text().remove(QLatin1Char('&')).trimmed(), Qt::CaseInsensitive))
                cancel = button;
        const auto ask = [&](const QString& how, const std::function<void()>& press) {
            m_asked.clear();
            m_said.clear();
            m_asking = true;
            press();
            QCoreApplication::processEvents();
            m_asking = false;
            if (!dialog->isVisible())
            {
                Fail(place, how,
                     QStringLiteral("closed the changed dialog without asking (last change: %1)").arg(m_changed.value(dialog)));
                return false;
            }
            if (m_asked.isEmpty())
                Fail(place, how,
                     QStringLiteral("asked nothing after a change%1")
                         .arg(m_said.isEmpty() ? QString() : QStringLiteral(" (said \"%1\")").arg(m_said.join(QStringLiteral(" | ")))));
            return true;
        };
        if (!cancel)
            qInfo("not asked: %s (no cancel button)", qPrintable(place));
        else if (!ask(QStringLiteral("Cancel pressed after a change"), [cancel] { cancel->click(); }))
            return;
        ask(QStringLiteral("Escape pressed after a change"), [dialog] {
            dialog->activateWindow();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    }

    // Types into the inputs of top, then into those a choice opens: each
    // tab of its tab widgets shown in turn, each check box ticked (or
    // cleared) in turn and set back.
    void SweepWithChoices(QWidget* top, QWidget* owner, const QString& place)
    {
        QMap<TInputKey, QString> unreached;
        SweepInputs(top, owner, place, nullptr, &unreached);
        const auto again = [&](const QString& choice) {
            const QList<TInputKey> keys = unreached.keys();
            const QSet<TInputKey> only(keys.begin(), keys.end());
            QMap<TInputKey, QString> still;
            SweepInputs(top, owner, choice, &only, &still);
            for (auto it = still.begin(); it != still.end(); ++it)
                it.value() = unreached.value(it.key());
            unreached = still;
        };
        // The climate viewer shows the values of the settlement chosen in
        // its tree and takes typing only then: the first settlement (the
        // first leaf) is chosen.
        const bool choosesLeaf = top->inherits("QuorelClimateDatabase::CClimateDatabaseViewer");
        for (QTreeWidget* tree : top->findChildren<QTreeWidget*>())
        {
            if (!choosesLeaf || unreached.isEmpty() || !owner->isVisible())
                break;
            if (tree->window() != top->window() || !tree->isVisibleTo(top) || !tree->isEnabled()
                || tree->topLevelItemCount() == 0)
                continue;
            QTreeWidgetItem* leaf = tree->topLevelItem(0);
            while (leaf->childCount() > 0)
                leaf = leaf->child(0);
            if (leaf == tree->topLevelItem(0) || leaf == tree->currentItem())
                continue;
            tree->setCurrentItem(leaf);
            QCoreApplication::processEvents();
            again(place + QStringLiteral(" / \"%1\" chosen").arg(leaf->text(0)));
        }
        for (QTabWidget* tabs : top->findChildren<QTabWidget*>())
        {
            if (tabs->window() != top->window() || !tabs->isVisibleTo(top) || !owner->isVisible())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count() && !unreached.isEmpty() && owner->isVisible(); ++i)
            {
                if (i == current || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                again(place + QStringLiteral(" / tab \"%1\"").arg(tabs->tabText(i)));
            }
            if (owner->isVisible())
                tabs->setCurrentIndex(current);
        }
        // Each entry of each short list, with each entry of the lists after
        // it (a category and its kind), then the lists set back.
        QList<QPointer<QComboBox>> combos;
        for (QComboBox* combo : top->findChildren<QComboBox*>())
            if (combo->window() == top->window() && combo->isVisibleTo(top) && combo->isEnabled()
                && combo->count() > 1 && combo->count() <= MostChoices)
                combos << combo;
        QList<int> chosen;
        for (const QPointer<QComboBox>& combo : combos)
            chosen << combo->currentIndex();
        const auto choose = [&](QComboBox* combo, int index) {
            combo->setCurrentIndex(index);
            emit combo->activated(index);
            QCoreApplication::processEvents();
        };
        for (int a = 0; a < combos.size() && !unreached.isEmpty() && owner->isVisible(); ++a)
        {
            for (int i = 0; combos.at(a) && i < combos.at(a)->count() && !unreached.isEmpty() && owner->isVisible(); ++i)
            {
                if (!combos.at(a)->isEnabled())
                    break;
                const QString choice = place + QStringLiteral(" / \"%1\" chosen").arg(combos.at(a)->itemText(i));
                const QString previous = m_place;
                m_place = choice;
                choose(combos.at(a), i);
                again(choice);
                for (int b = a + 1; b < combos.size() && !unreached.isEmpty() && owner->isVisible(); ++b)
                    for (int j = 0; combos.at(b) && combos.at(b)->isEnabled() && j < combos.at(b)->count()
                                    && !unreached.isEmpty() && owner->isVisible();
                         ++j)
                    {
                        const QString inner = choice + QStringLiteral(", \"%1\" chosen").arg(combos.at(b)->itemText(j));
                        m_place = inner;
                        choose(combos.at(b), j);
                        again(inner);
                    }
                m_place = previous;
            }
        }
        for (int a = 0; a < combos.size() && owner->isVisible(); ++a)
            if (combos.at(a) && combos.at(a)->isEnabled() && combos.at(a)->currentIndex() != chosen.at(a))
                choose(combos.at(a), chosen.at(a));
        for (QCheckBox* check : top->findChildren<QCheckBox*>())
        {
            if (unreached.isEmpty() || !owner->isVisible())
                break;
            if (check->window() != top->window() || !check->isVisibleTo(top) || !check->isEnabled())
                continue;
            const QString choice = place + QStringLiteral(" / \"%1\" %2")
                                               .arg(check->text(), check->isChecked() ? QStringLiteral("cleared")
                                                                                      : QStringLiteral("ticked"));
            const QString previous = m_place;
            m_place = choice;
            check->click();
            QCoreApplication::processEvents();
            again(choice);
            m_place = previous;
            if (check && owner->isVisible())
                check->click();
            QCoreApplication::processEvents();
        }
        for (const QString& line : unreached)
            qInfo("not reached: %s", qPrintable(line));
    }

protected:
    // Clicks button (none: the box's escape button, or closes it).
    static void Answer(QMessageBox* box, QAbstractButton* button)
    {
        if (!button)
            button = box->escapeButton();
        if (button)
            button->click();
        else
            box->done(QMessageBox::Cancel);
    }

    void MessageBox(QMessageBox* box) override
    {
        // Closing a window the sweep typed into throws its changes away (a
        // question that offers to save them too, Yes, No and Cancel, is
        // answered No).
        if (Phase() == EPhase::Closing)
        {
            const bool offersSave = box->button(QMessageBox::Yes) && box->button(QMessageBox::No)
                && box->button(QMessageBox::Cancel);
            Answer(box, box->button(offersSave ? QMessageBox::No : QMessageBox::Yes));
            return;
        }
        // Cancel or Escape after a change: the question is answered "No",
        // keeping the change.
        if (m_asking)
        {
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? m_asked : m_said) << box->text();
            // A question that offers to save, throw away or stay (Yes, No,
            // Cancel) is answered Cancel: the window stays with the change.
            QAbstractButton* stay = box->button(QMessageBox::Cancel);
            Answer(box, no && stay ? stay : no);
            return;
        }
        // A question on a change typed (the hydraulic data it drops, a
        // smaller count) is answered Yes: the typed value is wanted.
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (m_probing)
            (yes ? m_asked : m_said) << box->text();
        else
            qInfo("message box at %s: %s", qPrintable(m_place), qPrintable(box->text()));
        Answer(box, m_probing ? yes : nullptr);
    }

    void Visit(QDialog* dialog, const QString& place) override
    {
        if (m_probing)
        {
            m_opened << (dialog->windowTitle().isEmpty() ? dialog->objectName() : dialog->windowTitle());
            return;
        }
        if (qobject_cast<QInputDialog*>(dialog))
            return;
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog);
        QCoreApplication::processEvents();
        // The record added again: what it opens with is checked, nothing
        // typed.
        if (m_checkingCopies)
        {
            m_checkingCopies = false;
            NoRoundedCopies(dialog, place);
            return;
        }
        // A dialog kept and shown again for another record: what this
        // visit changes.
        m_changed.remove(dialog);
        m_openedState[dialog] = TypedInputs(dialog);
        const bool added = m_adding && !m_addedDialog;
        if (added)
            m_addedDialog = dialog;
        SweepWithChoices(dialog, dialog, place);
        AsksBeforeClosing(dialog, place);
        if (dialog->isVisible() && m_maxDepth > 0)
        {
            WalkInside(dialog, place, m_maxDepth);
            // The buttons a choice of the dialog enables (a group of
            // sections for a temperature calculated): each other choice
            // made in turn, its buttons clicked, the choice set back.
            QList<QPointer<QRadioButton>> radios;
            QPointer<QRadioButton> chosen;
            for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
                if (radio->window() == dialog && radio->isVisible() && radio->isEnabled())
                {
                    radios << radio;
                    if (radio->isChecked())
                        chosen = radio;
                }
            for (const QPointer<QRadioButton>& radio : radios)
            {
                if (!radio || radio->isChecked() || !dialog->isVisible())
                    continue;
                radio->click();
                QCoreApplication::processEvents();
                WalkInside(dialog, place + QStringLiteral(" / \"%1\" chosen").arg(radio->text()), m_maxDepth);
            }
            if (chosen && dialog->isVisible() && !chosen->isChecked())
                chosen->click();
        }
        if (added)
            AcceptAdded(dialog, place);
    }

    // A button that adds a record to a dialog being visited: the record's
    // dialog is swept, then calculated and accepted with the values typed,
    // and the button is clicked again. A record made from the one before it
    // (the next section starting where the last one ends) opens with the
    // numbers it comes from whole: none of its values is a number the
    // window shows with more digits, rounded (57.12 where 57.1234 is
    // shown).
    void Click(QAbstractButton* button, QWidget* top, const QString& place) override
    {
        auto* dialog = qobject_cast<QDialog*>(top);
        const bool adds = !m_adding && dialog && Handling(dialog)
            && button->text().remove(QLatin1Char('&')).trimmed().startsWith(QStringLiteral("Добавить"));
        QPointer<QAbstractButton> alive(button);
        if (adds)
        {
            m_adding = true;
            m_addedDialog = nullptr;
            m_added = false;
        }
        CWindowWalk::Click(button, top, place);
        if (!adds)
            return;
        m_adding = false;
        m_addedDialog = nullptr;
        QCoreApplication::processEvents();
        if (!m_added || !alive || !alive->isVisible() || !alive->isEnabled() || !top->isVisible())
            return;
        m_shownNumbers = NumbersShown(top);
        m_checkingCopies = true;
        const QString previous = m_place;
        m_place = place + QStringLiteral(" again");
        CWindowWalk::Click(alive, top, m_place);
        QCoreApplication::processEvents();
        m_place = previous;
        m_checkingCopies = false;
    }

private:
    // One probe; false when the window typed in is gone (nothing more can
    // be typed there).
    bool Type(const CNumberInput& input, const QString& text, Qt::Key key, QWidget* owner, const QString& where,
              bool mustRefuse, bool pasted = false)
    {
        const QString inForce = QuorelTest::ShownText(input);
        const QString typed = (text.isEmpty() ? QStringLiteral("emptied") : QStringLiteral("typed \"%1\"").arg(text))
            + (key == Qt::Key_Return ? QStringLiteral(" + Enter") : QStringLiteral(" + Tab"));
        // The value in force in the value object the input is a view of:
        // the record of a dialog as much as of a page.
        const bool givenBefore = input.value && input.value->IsGiven();
        const double valueBefore = input.value ? input.value->Value() : 0.0;
        // The record is read before a text that must be refused only.
        const bool refusable = mustRefuse || key == Qt::Key_Return;
        const bool pageInput = m_record && !Handling(qobject_cast<QDialog*>(owner));
        const QByteArray recordBefore = refusable && pageInput ? m_record() : QByteArray();
        // A dialog's record (and a window's of the shell) beside its value
        // objects: a refusal leaves it as it was.
        QPointer<QWidget> window = owner->window();
        const bool windowRecord = refusable && !pageInput;
        const QStringList windowBefore = windowRecord ? WindowRecord(window) : QStringList();
        m_said.clear();
        m_asked.clear();
        m_opened.clear();
        // The buttons Enter could press: the window's own.
        QStringList pressed;
        QList<QMetaObject::Connection> watched;
        if (key == Qt::Key_Return)
            for (QAbstractButton* button : owner->window()->findChildren<QAbstractButton*>())
                watched << connect(button, &QAbstractButton::clicked, this,
                                   [&pressed, button] { pressed << QuorelTest::ButtonName(button); });
        m_probing = true;
        QString why;
        const bool reached = QuorelTest::TypeInto(input, text, key, why, pasted);
        m_probing = false;
        for (const QMetaObject::Connection& connection : watched)
            disconnect(connection);
        ++m_probes;
        if (!reached)
        {
            qInfo("not reached: %s (%s)", qPrintable(where), qPrintable(why));
            return false;
        }
        for (const QString& button : pressed)
            Fail(where, typed, QStringLiteral("Enter pressed %1").arg(button));
        for (const QString& title : m_opened)
            Fail(where, typed, QStringLiteral("opened another window \"%1\"").arg(title));
        if (!owner->isVisible())
        {
            Fail(where, typed, QStringLiteral("closed its window"));
            return false;
        }
        if (!input.widget)
        {
            Fail(where, typed, QStringLiteral("the input is gone"));
            return false;
        }
        const QString shown = QuorelTest::ShownText(input);
        // A text refused asks nothing about the change it does not make.
        if (refusable && !m_asked.isEmpty())
            Fail(where, typed, QStringLiteral("asked \"%1\"").arg(m_asked.join(QStringLiteral(" | "))));
        if (m_said.isEmpty())
        {
            if (mustRefuse && QuorelTest::SameShown(shown, text))
                Fail(where, typed,
                     QStringLiteral("held without a word though its range is %1 to %2%3")
                         .arg(QuorelAuxiliary::RangeBoundText(input.range.minimum),
                              QuorelAuxiliary::RangeBoundText(input.range.maximum),
                              input.whole ? QStringLiteral(", whole numbers") : QString()));
            else if (QuorelTest::SameShown(shown, inForce) && !QuorelTest::SameShown(shown, text))
                Fail(where, typed,
                     QStringLiteral("dropped without a word: shows \"%1\" again%2")
                         .arg(shown, input.kind == QuorelTest::CNumberInput::EKind::Cell
                                         ? QStringLiteral(" (") + QuorelTest::LastCellTrace() + QLatin1Char(')')
                                         : QString()));
            else if (text == QStringLiteral("abc") || !QuorelTest::SameShown(shown, text))
                Fail(where, typed,
                     QStringLiteral("taken without a word: shows \"%1\" (in force \"%2\")").arg(shown, inForce));
            else
            {
                // A text other than the one in force: the window changed.
                if (!QuorelTest::SameShown(shown, inForce))
                    m_changed.insert(owner, where + QStringLiteral(" ") + typed);
                Taken(input, text, where, typed);
            }
            return true;
        }
        if (m_said.size() > 1)
            Fail(where, typed, QStringLiteral("said %1 times: %2").arg(m_said.size()).arg(m_said.join(QStringLiteral(" | "))));
        if (!recordBefore.isEmpty())
        {
            const QStringList changed = QuorelTest::ProjectDifferences(recordBefore, m_record());
            if (!changed.isEmpty())
                Fail(where, typed,
                     QStringLiteral("refused (\"%1\") but the module's data changed: %2")
                         .arg(m_said.first(), changed.mid(0, 3).join(QStringLiteral("; "))));
        }
        if (windowRecord && window)
        {
            const QString changed = RecordChange(windowBefore, WindowRecord(window));
            if (!changed.isEmpty())
                Fail(where, typed,
                     QStringLiteral("refused (\"%1\") but the window's record changed: %2").arg(m_said.first(), changed));
        }
        if (!QuorelTest::SameShown(shown, inForce))
            Fail(where, typed,
                 QStringLiteral("refused (\"%1\") but shows \"%2\", not the value in force \"%3\"")
                     .arg(m_said.first(), shown, inForce));
        // The value object holds the value in force, whatever its views show.
        if (input.value && (input.value->IsGiven() != givenBefore || (givenBefore && input.value->Value() != valueBefore)))
            Fail(where, typed,
                 QStringLiteral("refused (\"%1\") but its value holds %2, not the value in force %3")
                     .arg(m_said.first(), ValueText(input.value->IsGiven(), input.value->Value()),
                          ValueText(givenBefore, valueBefore)));
        // A number past the range is refused naming the field or the range;
        // an emptied field naming the field.
        if (mustRefuse && (text == QuorelTest::PastRangeText(input) || text.isEmpty())
            && !QuorelTest::NamesInputOrRange(input, m_said.first()))
            Fail(where, typed, QStringLiteral("refused naming neither the field nor its range: \"%1\"").arg(m_said.first()));
        return true;
    }

    // A record dialog opened by an add button, swept: its calculate
    // buttons pressed, then its accept button.
    void AcceptAdded(QDialog* dialog, const QString& place)
    {
        if (!dialog->isVisible() || !dialog->inherits("QuorelModuleSkeleton::CRecordDialog"))
            return;
        QPushButton* accept = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
        {
            if (button->window() != dialog || !button->isVisible() || !button->isEnabled())
                continue;
            if (button->isDefault())
                accept = button;
            else if (button->text().remove(QLatin1Char('&')).trimmed().startsWith(QStringLiteral("Рассчитать")))
            {
                const QString previous = m_place;
                m_place = place + QStringLiteral(" / ") + QuorelTest::ButtonName(button);
                During(EPhase::Clicking, [button] { button->click(); });
                QCoreApplication::processEvents();
                m_place = previous;
            }
        }
        if (!accept || !dialog->isVisible())
            return;
        const QString previous = m_place;
        m_place = place + QStringLiteral(" / ") + QuorelTest::ButtonName(accept);
        During(EPhase::Clicking, [accept] { accept->click(); });
        QCoreApplication::processEvents();
        m_place = previous;
        m_added = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
    }

    // The numbers a window shows in its fields and table cells, with the
    // decimals each is shown with.
    static QList<QPair<double, int>> NumbersShown(QWidget* top)
    {
        QList<QPair<double, int>> numbers;
        const auto add = [&numbers](const QString& text) {
            double number = 0.0;
            if (!QuorelTest::TextNumber(text, number))
                return;
            QString digits = text.trimmed();
            digits.replace(QLatin1Char(','), QLatin1Char('.'));
            const int point = digits.indexOf(QLatin1Char('.'));
            if (point >= 0 && !digits.contains(QLatin1Char('e'), Qt::CaseInsensitive))
                numbers << qMakePair(number, int(digits.size() - point - 1));
        };
        for (QLineEdit* edit : top->findChildren<QLineEdit*>())
            if (edit->window() == top->window())
                add(edit->text());
        for (QTableWidget* table : top->findChildren<QTableWidget*>())
            if (table->window() == top->window())
                for (int row = 0; row < table->rowCount(); ++row)
                    for (int column = 0; column < table->columnCount(); ++column)
                        if (const QTableWidgetItem* item = table->item(row, column))
                            add(item->text());
        return numbers;
    }

    // The values a record dialog opens with: none is a number its opener
    // shows with two decimals more at least, rounded.
    void NoRoundedCopies(QDialog* dialog, const QString& place)
    {
        for (const CNumberInput& input : QuorelTest::NumberInputs(dialog))
        {
            if (!input.value || !input.value->IsGiven())
                continue;
            const double value = input.value->Value();
            // A zero is what a new record starts with, no copy of a small
            // number rounded.
            if (value == 0.0)
                continue;
            for (const QPair<double, int>& shown : m_shownNumbers)
                for (int decimals = 1; decimals + 2 <= shown.second; ++decimals)
                {
                    const double rounded = QString::number(shown.first, 'f', decimals).toDouble();
                    if (value == rounded && value != shown.first)
                        Fail(place + QStringLiteral(": ") + input.name, QStringLiteral("opened"),
                             QStringLiteral("holds %1, the number %2 its window shows rounded to %3 decimals")
                                 .arg(ValueText(true, value), QString::number(shown.first, 'g', 17))
                                 .arg(decimals));
                }
        }
        ++m_copiesChecked;
    }

    static QString ValueText(bool given, double value)
    {
        return given ? QString::number(value, 'g', 17) : QStringLiteral("no value");
    }

    // A text held as typed: the value object holds the number typed with
    // every digit (an optional field emptied: no value).
    void Taken(const CNumberInput& input, const QString& text, const QString& where, const QString& typed)
    {
        if (!input.value)
            return;
        double number = 0.0;
        if (text.trimmed().isEmpty())
        {
            if (input.value->IsGiven())
                Fail(where, typed,
                     QStringLiteral("shows no value but its value holds %1").arg(ValueText(true, input.value->Value())));
        }
        else if (QuorelTest::TextNumber(text, number) && (!input.value->IsGiven() || input.value->Value() != number))
            Fail(where, typed,
                 QStringLiteral("shows \"%1\" but its value holds %2")
                     .arg(QuorelTest::ShownText(input), ValueText(input.value->IsGiven(), input.value->Value())));
    }

    // A value left untouched keeps every digit it has: an edit begun and
    // left by Tab without a key typed, and the edits ended as OK ends them,
    // change nothing. A number box, which keeps no more decimals than it
    // shows, is given a stored value with more digits first, as a record
    // made elsewhere gives it, and then its value in force back.
    void Untouched(const CNumberInput& input, const QString& where)
    {
        QuorelModuleSkeleton::CFieldValue* value = input.value;
        if (!value)
            return;
        const bool givenBefore = value->IsGiven();
        const double before = value->Value();
        bool restore = false;
        if (input.kind == CNumberInput::EKind::TypedBox)
        {
            const QString many = QuorelTest::ManyDigitsText(input, value->ValueOr(input.range.minimum));
            double number = 0.0;
            if (many.isEmpty() || !QuorelTest::TextNumber(many, number))
                return;
            value->SetValue(number);
            restore = true;
        }
        if (!value->IsGiven())
            return;
        const double stored = value->Value();
        const QString what = QStringLiteral("left untouched (%1)").arg(ValueText(true, stored));
        m_said.clear();
        m_asked.clear();
        m_probing = true;
        if (input.kind != CNumberInput::EKind::Cell && input.widget && input.widget->isEnabled())
        {
            input.widget->setFocus();
            QCoreApplication::processEvents();
            if (input.widget && input.widget->hasFocus())
                QTest::keyClick(input.widget, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        if (value)
            value->FinishEdit();
        m_probing = false;
        if (!value)
            return;
        if (!m_said.isEmpty() || !m_asked.isEmpty())
            Fail(where, what, QStringLiteral("said \"%1\"").arg((m_said + m_asked).join(QStringLiteral(" | "))));
        if (!value->IsGiven() || value->Value() != stored)
            Fail(where, what,
                 QStringLiteral("its value became %1 (shows \"%2\")")
                     .arg(ValueText(value->IsGiven(), value->Value()), QuorelTest::ShownText(input)));
        if (restore)
        {
            if (givenBefore)
                value->SetValue(before);
            else
                value->SetNotGiven();
        }
    }

    // A failure: the input or window, what was done there, what came of it.
    void Fail(const QString& where, const QString& done, const QString& what)
    {
        m_failures << where + QStringLiteral(", ") + done + QStringLiteral(": ") + what;
    }

    QStringList m_failures;
    std::function<QByteArray()> m_record;
    QStringList m_said;
    QStringList m_asked;
    QStringList m_opened;
    // The windows a typed value was taken in.
    QMap<const QWidget*, QString> m_changed;
    // What the inputs of a dialog showed when it opened.
    QMap<const QWidget*, QString> m_openedState;
    bool m_probing = false;
    bool m_asking = false;
    // A record added in a dialog being visited, and added again.
    bool m_adding = false;
    QDialog* m_addedDialog = nullptr;
    bool m_added = false;
    bool m_checkingCopies = false;
    QList<QPair<double, int>> m_shownNumbers;
    int m_copiesChecked = 0;
    int m_probes = 0;
    int m_inputs = 0;
    int m_maxDepth = 2;
    QStringList m_numberWindows;
};

// Each failure on a line of its own (Qt Test cuts a long failure message),
// then all of them as the failure.
QString Report(const QString& row, const QStringList& failures)
{
    for (const QString& line : failures)
        qInfo("FAIL %s: %s", qPrintable(row), qPrintable(line));
    return QStringLiteral("%1: %2 inputs do not keep the value in force:\n%3")
        .arg(row)
        .arg(failures.size())
        .arg(failures.join(QLatin1Char('\n')));
}

} // namespace

class TestRefusalSweep : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QuorelTest::CApplicationFolder m_folder;
    std::unique_ptr<Quorel::CMainWindow> m_window;
    std::unique_ptr<QTabWidget> m_tabs;
    ManagerPtr m_manager;
    QStringList m_examples;

private slots:
    void initTestCase()
    {
        QuorelTest::QuietWindowSystem();
        QVERIFY(m_dir.isValid());
        const QString missing = SourceTreeProblem();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        m_examples = ExampleProjects();
        // The program runs from an application folder of the run's own: the
        // editors store what they are typed into a copy of the reference
        // database that no other run shares.
        QString why;
        QVERIFY2(m_folder.LayOut(&why), qPrintable(why));

        CRefusalSweep sweep;
        m_window.reset(new Quorel::CMainWindow);
        QVERIFY(m_window->IsReady());
        m_window->resize(WindowSize);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QSize tabArea = m_window->m_pTabWidget->size();

        // The plug-ins through a module manager of the test's own, over a
        // tab area of the main window's size, shown as a window of its own
        // that takes the keyboard.
        m_tabs.reset(new QTabWidget);
        m_tabs->resize(tabArea);
        m_manager.reset(QuorelModuleManager::CreateModuleManager(
            m_tabs.get(), m_window->GetDatabaseHolder(),
            m_folder.Modules()));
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

    void everyInput_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<unsigned int>("type");
        // The main window's reference editors, and its tools.
        QTest::newRow("editors") << QStringLiteral("Справки") << 0u;
        QTest::newRow("tools") << QStringLiteral("Инструменты") << 0u;
        for (const auto& key : *m_manager->GetModules())
            QTest::newRow(qPrintable(QFileInfo(key.path).completeBaseName())) << QString() << key.type;
    }

    void everyInput()
    {
        QFETCH(QString, menu);
        QFETCH(unsigned int, type);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        QElapsedTimer clock;
        clock.start();
        CRefusalSweep sweep;
        if (!menu.isEmpty())
            SweepShell(sweep, menu);
        else
            SweepModule(sweep, type);
        qInfo("%s: %d inputs, %d entries typed, %d dialogs, %d records added again, %d failures, %lld ms",
              qPrintable(row), sweep.Inputs(), sweep.Probes(), sweep.Checked(), sweep.CopiesChecked(),
              int(sweep.Failures().size()), clock.elapsed());
        if (KnownFaults.contains(row))
            QEXPECT_FAIL("", qPrintable(KnownFaults.value(row)), Continue);
        QVERIFY2(sweep.Failures().isEmpty(), qPrintable(Report(row, sweep.Failures())));
    }

private:
    // The reference editors of the "Справки" menu, or the tools of
    // "Инструменты" that are the program's own.
    void SweepShell(CRefusalSweep& sweep, const QString& menu)
    {
        sweep.SetDepth(0);
        // The calculation tools take numbers in every field, empty at first.
        sweep.SetNumberWindows({QStringLiteral("Конвертация Кv – КМС"), QStringLiteral("Температура точки росы")});
        const QStringList external = {QStringLiteral("Калькулятор..."), QStringLiteral("Конвертер...")};
        int triggered = 0;
        for (QAction* menuAction : m_window->menuBar()->actions())
        {
            if (menuAction->text() != menu || !menuAction->menu())
                continue;
            for (QAction* action : menuAction->menu()->actions())
            {
                if (action->isSeparator())
                    continue;
                if (external.contains(action->text()))
                {
                    qInfo("not reached: %s / %s (another program)", qPrintable(menuAction->text()),
                          qPrintable(action->text()));
                    continue;
                }
                sweep.SetPlace(menuAction->text() + QStringLiteral(" / ") + action->text());
                action->trigger();
                QCoreApplication::processEvents();
                ++triggered;
            }
        }
        QVERIFY(triggered >= 3);
        QVERIFY(sweep.Checked() >= 3);
    }

    // Every page of the module, filled from the example that holds most of
    // its element, and the dialogs its buttons and first rows open.
    void SweepModule(CRefusalSweep& sweep, unsigned int type)
    {
        IQuorelAddonModule* module = m_manager->GetModuleByType(type);
        QVERIFY(module);
        const QString example
            = ExampleWith(m_examples, ElementName(module, m_dir.filePath(QStringLiteral("element.xml"))));
        if (!example.isEmpty())
            m_manager->OpenProject(example);
        else
            m_manager->NewProject();

        // What the module holds: its element as it saves it alone.
        const QString scratch = m_dir.filePath(QStringLiteral("record.xml"));
        sweep.SetRecord([module, scratch] {
            QFile::remove(scratch);
            QByteArray bytes = module->SaveData(scratch) ? ReadAll(scratch) : QByteArray();
            // Wrapped as a project, the element is compared as one.
            if (bytes.startsWith("<?xml"))
                bytes = bytes.mid(bytes.indexOf("?>") + 2);
            return QByteArray("<root>") + bytes + QByteArray("</root>");
        });
        QList<QWidget*> pages;
        sweep.SetPlace(module->GetName());
        sweep.During(CRefusalSweep::EPhase::Opening, [&] { pages = ShowPages(m_manager.get(), m_tabs.get(), module); });
        QVERIFY(!pages.isEmpty());
        m_tabs->show();
        m_tabs->activateWindow();
        QApplication::setActiveWindow(m_tabs.get());
        QVERIFY(QTest::qWaitForWindowActive(m_tabs.get()));
        for (int i = 0; i < m_tabs->count(); ++i)
        {
            auto* page = qobject_cast<QDialog*>(m_tabs->widget(i));
            const QString place = module->GetName() + QStringLiteral(" / ") + m_tabs->tabText(i);
            sweep.SetPlace(place);
            sweep.During(CRefusalSweep::EPhase::Opening, [this, i] { OpenPage(m_tabs.get(), i); });
            QWidget* shown = m_tabs->widget(i);
            QuorelTest::ChooseFirstRows(shown);
            sweep.SweepWithChoices(shown, shown, place);
            sweep.ClickButtons(shown, place, false);
            sweep.DoubleClickRows(shown, place);
            sweep.SetPlace(place);
            if (page)
                sweep.During(CRefusalSweep::EPhase::Closing, [page] {
                    page->done(0);
                    QCoreApplication::processEvents();
                });
        }
        m_tabs->clear();
        m_tabs->hide();
    }
};

QTEST_MAIN(TestRefusalSweep)
#include "tst_refusal_sweep.moc"
