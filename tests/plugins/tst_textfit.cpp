// Every text fits where it is shown: one sweep over the main window, its
// tools and reference editors, and every page of every plug-in found in the
// application's Modules folder with the dialogs its buttons and a double
// click on the first row of its tables and trees open (and the dialogs those
// open in turn), each at its opening size, which fits a 1280 x 800 screen. A page is shown in a
// tab area as large as the main window's at 1280 x 800; a plug-in's page is
// filled from the example project that holds most of its element, and the
// first row of each table is chosen before a button is clicked, so "Изменить"
// opens its dialog. Pages are checked again in the tab area of a 1600 x 1000
// window. Number fields bound to a range and spin boxes are measured with the
// widest bound of their range (with all the decimals a box keeps) as well as
// with their text, and the suite's number boxes with a stored value of two
// decimals more than they keep (a project's 20.125 in a box of one decimal),
// the window as large as its layout then asks.
// Tables are measured with their vertical scroll bar shown, and a button in
// a table's cell must lie within the part of the table shown. No page and no dialog raises a
// message box while it opens or closes, and every plug-in's pages open from
// the main window's module tree.
//
// Pages and dialogs stay steady as they are used: each page, and each dialog
// its rows and buttons open (two levels deep), is checked again after a row
// is added («Добавить» and the dialog it opens accepted), after a row's
// dialog is accepted and after «Рассчитать»: every text still fits, no
// column of a table narrows and no table gains a horizontal scroll bar. The
// sweep works as a user does, by mouse clicks and double clicks.
//
// The program runs from an application folder of the run's own (a temporary
// folder with the built program's files linked in, its reference database
// copied and default settings), so the main window starts as the program
// does and copies of the test run side by side.

#include "ApplicationFolder.h"
#include "CommonDatabaseSet.h"
#include "FieldRange.h"
#include "MainWindow.h"
#include "PluginFixture.h"
#include "RecordDialog.h"
#include "ProjectFileText.h"
#include "QuorelModuleManager.h"
#include "FieldTextFit.h"
#include "TextFit.h"
#include "TypedNumberBox.h"
#include "WindowWalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QDomDocument>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using QuorelInterfaces::IQuorelAddonModule;
using QuorelInterfaces::IQuorelModuleManager;
using namespace QuorelPluginTest;
using QuorelTest::ChooseFirstRows;

namespace
{

// The main window sizes the pages are checked at: a common laptop screen and
// a larger one (the dialogs open at their own size on either).
const QSize WindowSize(1280, 800);
const QSize LargeWindowSize(1600, 1000);
// The main window maximised on a 1280 x 800 screen: what the desktop's
// title bar leaves of the screen's height.
const QSize MaximisedSize(WindowSize.width(), WindowSize.height() - QuorelAuxiliary::DesktopFrameMargins().top());

// Plug-ins whose texts are still being fitted: their rows are expected to
// fail, and pass the test's check once they fit (an unexpected pass fails,
// so a plug-in leaves this list as soon as its texts fit).
const QStringList NotFittedYet = {
};

// Plug-ins whose pages are still being steadied in use: their rows of the
// in-use sweep are expected to fail (and leave this list once they pass).
const QStringList NotSteadyYet = {
};

// Pages whose tables show their cells whole at the tab area (a unit, a count
// never cut; a long name shortened, whole in its tool tip, only while no
// other column is wider than it needs; no sideways scrolling): the table's
// object name and its name column (-1: none), by plug-in. A plug-in joins
// as its tables are fitted.
const QMap<QString, QList<QPair<QString, int>>> CellsWhole = {
    {QStringLiteral("QuorelWaterExpenceSP"),
     {{QStringLiteral("sectionsTable"), 1}, {QStringLiteral("detailsTable"), -1}}},
    {QStringLiteral("QuorelWaterExpenceSnip"),
     {{QStringLiteral("sectionsTable"), 1}, {QStringLiteral("sectionsTable2"), -1}}},
};

// The widest text a range-bound number field may have to show: its bounds
// with the decimals the field shows now. Bounds beyond a million stand for
// "no bound" and are not measured.
QHash<const QLineEdit*, QString> RangeSamples(QWidget* top)
{
    QHash<const QLineEdit*, QString> samples;
    for (QLineEdit* edit : top->findChildren<QLineEdit*>())
    {
        bool bound = false;
        const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
        if (!bound)
            continue;
        const QString text = edit->text();
        int separator = text.indexOf(QLatin1Char('.'));
        if (separator < 0)
            separator = text.indexOf(QLatin1Char(','));
        const int decimals = separator < 0 ? 0 : text.size() - separator - 1;
        QString widest = text;
        for (double value : {range.minimum, range.maximum})
        {
            if (std::abs(value) > 1e6)
                continue;
            const QString candidate = QString::number(value, 'f', decimals);
            if (edit->fontMetrics().horizontalAdvance(candidate) > edit->fontMetrics().horizontalAdvance(widest))
                widest = candidate;
        }
        if (!widest.isEmpty())
            samples.insert(edit, widest);
    }
    // Spin boxes with all their decimals (24.00 where a box shows 24).
    const QHash<const QLineEdit*, QString> spins = QuorelTest::WidestSpinValues(top);
    for (auto it = spins.begin(); it != spins.end(); ++it)
        samples.insert(it.key(), it.value());
    return samples;
}

// The parts of a window that need the most width (controls, widest first),
// for a window wider than the screen.
QString WidestParts(QWidget* window)
{
    QList<QPair<int, QString>> parts;
    for (QWidget* child : window->findChildren<QWidget*>())
    {
        if (!child->isVisibleTo(window) || !child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        const int width = std::max(child->minimumSizeHint().width(), child->minimumWidth());
        const QString name = child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className())
                                                           : child->objectName();
        parts << qMakePair(width, name);
    }
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList widest;
    for (int i = 0; i < std::min(3, int(parts.size())); ++i)
        widest << QStringLiteral("%1 %2 px").arg(parts.at(i).second).arg(parts.at(i).first);
    return widest.join(QStringLiteral(", "));
}

// While it lives, answers every modal dialog: message boxes with their
// escape button (their texts are kept), Qt's own dialogs cancelled, and every
// other dialog measured at the size it opened with, its own buttons clicked
// in turn (one level down), then cancelled.
//
// A message box is an answer to a button, or a fault of the page or dialog
// that raised it while opening or closing: a page shown or left, a dialog
// built, shown and measured before any of its buttons is clicked, or
// cancelled. Those are kept apart.
class CDialogSweep : public QuorelTest::CWindowWalk
{
public:
    explicit CDialogSweep(QStringList& cut) : CWindowWalk("QUOREL_TEXTFIT_TRACE"), m_cut(cut) {}

    const QStringList& Boxes() const { return m_boxes; }
    // Spin boxes that take typing but are not the suite's number box (they
    // would drop a separator or a digit past their range without a word).
    const QStringList& PlainBoxes() const { return m_plainBoxes; }

    // Notes the spin boxes of top that take typing and are not the suite's
    // typed number box.
    void NotePlainBoxes(QWidget* top, const QString& place)
    {
        for (QAbstractSpinBox* box : top->findChildren<QAbstractSpinBox*>())
        {
            if (!qobject_cast<QSpinBox*>(box) && !qobject_cast<QDoubleSpinBox*>(box))
                continue;
            if (box->isReadOnly() || box->property(QuorelAuxiliary::TypedNumberBoxProperty()).toBool())
                continue;
            const QString line = place + QStringLiteral(": ") + box->objectName();
            if (!m_plainBoxes.contains(line))
                m_plainBoxes << line;
        }
    }
    // Boxes raised by a page or dialog opening or closing.
    const QStringList& OpeningBoxes() const { return m_openingBoxes; }

    // Whether the windows the sweep opens are checked to open with their
    // frame on the screen (the reference editors and tools).
    void CheckPlacement(bool check) { m_checkPlacement = check; }

protected:
    void MessageBox(QMessageBox* box) override
    {
        // A reference editor or a module's dialog asks before it throws
        // away what the sweep's own clicks changed (an added row, a
        // calculated branch): the changes go.
        static const QStringList discardQuestions = {
            QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от них?"),
            QStringLiteral("Изменения ветки не сохранены. Закрыть окно и отказаться от них?"),
            QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion()};
        if (Phase() == EPhase::Closing && box->button(QMessageBox::Yes) && discardQuestions.contains(box->text()))
        {
            box->button(QMessageBox::Yes)->click();
            return;
        }
        m_boxes << m_place + QStringLiteral(": ") + box->text();
        // The desktop shows the box's title whole.
        const QString title = QuorelTest::TitleCut(box);
        if (!title.isEmpty())
            m_cut << m_place + QStringLiteral(" → message box: ") + title;
        // A box over a dialog the sweep has not taken up yet comes from
        // building or showing it.
        QWidget* over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        const bool building = qobject_cast<QDialog*>(over) && !Handling(static_cast<QDialog*>(over));
        if (Phase() != EPhase::Clicking || building)
            m_openingBoxes << m_place
                    + (Phase() == EPhase::Closing ? QStringLiteral(" (closing): ") : QStringLiteral(" (opening): "))
                    + box->text();
        if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else
            box->done(QMessageBox::Cancel);
    }

    // Every dialog is measured at the size it opened with, its own buttons
    // clicked in turn (one level down), then cancelled.
    void Visit(QDialog* dialog, const QString& place) override
    {
        NotePlainBoxes(dialog, place);
        const QSize opening = dialog->size();
        // Every dialog, with the frame the desktop draws, fits a 1280 x 800
        // screen; the windows of the shell also open with their title bar on
        // the screen.
        if (dialog->isWindow() && !qobject_cast<QInputDialog*>(dialog))
            for (const QString& line : QuorelTest::PlacementFaults(dialog, WindowSize, m_checkPlacement))
                m_cut << place + QStringLiteral(": ") + line + QStringLiteral(" (widest parts: ")
                        + WidestParts(dialog) + QLatin1Char(')');
        During(EPhase::Opening, [&] {
            const QString previous = m_place;
            m_place = place;
            QCoreApplication::processEvents();
            for (const QString& line : QuorelTest::CutTexts(dialog, opening, RangeSamples(dialog), false))
                m_cut << place + QStringLiteral(": ") + line;
            for (const QString& line : QuorelTest::StoredDigitsCut(dialog, opening))
                m_cut << place + QStringLiteral(": ") + line;
            m_place = previous;
        });
        // An input dialog asks for one text: its title, label and field are
        // measured, its buttons only close it.
        if (qobject_cast<QInputDialog*>(dialog))
        {
            const QString title = QuorelTest::TitleCut(dialog);
            if (!title.isEmpty())
                m_cut << place + QStringLiteral(": ") + title;
            return;
        }
        WalkInside(dialog, place, 2);
    }

private:
    QStringList& m_cut;
    QStringList m_boxes;
    QStringList m_openingBoxes;
    QStringList m_plainBoxes;
    bool m_checkPlacement = false;
};

// The widths of a table's columns and whether it scrolls sideways, as the
// table shows them beside its vertical scroll bar (which comes once rows
// fill it, and is no jump of its own).
struct CTableShape
{
    QPointer<QTableView> table;
    QVector<int> widths;
    bool sideways = false;
};

// The shapes of the tables of top's own window, shown or not.
QList<CTableShape> TableShapes(QWidget* top)
{
    QList<CTableShape> shapes;
    for (QTableView* table : top->findChildren<QTableView*>())
    {
        if (table->window() != top->window() || !table->isVisibleTo(top) || !table->model())
            continue;
        const bool bar = table->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        if (bar)
        {
            table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            QCoreApplication::processEvents();
        }
        CTableShape shape;
        shape.table = table;
        QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            shape.widths << (header->isSectionHidden(column) ? 0 : header->sectionSize(column));
        shape.sideways = table->horizontalScrollBar()->maximum() > 0;
        if (bar)
        {
            table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            QCoreApplication::processEvents();
        }
        shapes << shape;
    }
    return shapes;
}

// What moved between two shapes of the same tables: a column narrower than
// it was, a table that scrolls sideways now.
QStringList Jumps(const QList<CTableShape>& before, const QList<CTableShape>& after)
{
    QStringList jumps;
    for (const CTableShape& then : before)
    {
        if (!then.table)
            continue;
        const auto now = std::find_if(after.begin(), after.end(),
                                      [&then](const CTableShape& shape) { return shape.table == then.table; });
        if (now == after.end())
            continue;
        const QString name = then.table->objectName();
        QAbstractItemModel* model = then.table->model();
        for (int column = 0; column < std::min(then.widths.size(), now->widths.size()); ++column)
        {
            if (now->widths.at(column) >= then.widths.at(column) || now->widths.at(column) == 0)
                continue;
            jumps << QStringLiteral("%1: column «%2» narrows from %3 to %4 px")
                         .arg(name, model->headerData(column, Qt::Horizontal).toString().simplified())
                         .arg(then.widths.at(column))
                         .arg(now->widths.at(column));
        }
        if (now->sideways && !then.sideways)
            jumps << name + QStringLiteral(": a horizontal scroll bar comes");
    }
    return jumps;
}

// A user's click on a button, a double click on a table's cell.
void ClickAsUser(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void DoubleClickAsUser(QTableView* table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    // Pressed and released once, then again: the second press is the
    // double click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The button a user accepts a dialog with: its button box's accepting
// button, or its "Принять" / "OK" / "Выбрать".
QAbstractButton* AcceptButton(QDialog* dialog)
{
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
    {
        if (box->window() != dialog || !box->isVisibleTo(dialog))
            continue;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isVisibleTo(dialog)
                && button->isEnabled())
                return button;
    }
    static const QStringList accepting = {QStringLiteral("Принять"), QStringLiteral("OK"), QStringLiteral("ОК"),
                                          QStringLiteral("Ok"), QStringLiteral("Выбрать"), QStringLiteral("Сохранить")};
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->window() == dialog && button->isVisibleTo(dialog) && button->isEnabled()
            && accepting.contains(button->text().remove(QLatin1Char('&')).trimmed(), Qt::CaseInsensitive))
            return button;
    return nullptr;
}

// Buttons of top's own window whose text begins with one of the words.
QList<QAbstractButton*> ButtonsNamed(QWidget* top, const QStringList& starts)
{
    QList<QAbstractButton*> buttons;
    QSet<QString> seen;
    for (QPushButton* button : top->findChildren<QPushButton*>())
    {
        const QString text = button->text().remove(QLatin1Char('&')).trimmed();
        if (button->window() != top->window() || !button->isVisibleTo(top) || !button->isEnabled())
            continue;
        if (std::none_of(starts.begin(), starts.end(),
                         [&text](const QString& start) { return text.startsWith(start, Qt::CaseInsensitive); }))
            continue;
        const QString key = button->objectName() + QLatin1Char('|') + text;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        buttons << button;
    }
    return buttons;
}

// Uses the pages and dialogs as a user does and checks them again after
// each use: rows added, a row's dialog accepted, «Рассчитать». The dialogs
// a page opens, and those they open, are used in turn; a dialog one level
// further is accepted as it opens. Every question is answered with its
// escape button (a refused accept leaves the dialog, which is cancelled).
class CEditSweep : public QuorelTest::CWindowWalk
{
public:
    explicit CEditSweep(QStringList& found) : CWindowWalk("QUOREL_TEXTFIT_TRACE"), m_found(found) {}

    // Checks top again after each use, at the size it has now: texts whole
    // and tables steady. samples: as CutTexts takes them.
    void Use(QWidget* top, const QString& place, const std::function<void()>& measureAgain = {})
    {
        auto check = [this, top, &measureAgain](const QList<CTableShape>& before, const QString& after) {
            if (measureAgain)
                measureAgain();
            QCoreApplication::processEvents();
            const QStringList cut = QuorelTest::CutTexts(top, top->size(), RangeSamples(top), false);
            for (const QString& line : cut)
                m_found << after + QStringLiteral(": ") + line;
            for (const QString& line : Jumps(before, TableShapes(top)))
                m_found << after + QStringLiteral(": ") + line;
        };
        const QString previous = m_place;
        // «Рассчитать».
        for (QAbstractButton* button : ButtonsNamed(top, {QStringLiteral("Рассчитать")}))
        {
            QPointer<QAbstractButton> alive(button);
            const QList<CTableShape> before = TableShapes(top);
            SetPlace(place + QStringLiteral(" / ") + QuorelTest::ButtonName(button));
            ClickAsUser(button);
            QCoreApplication::processEvents();
            if (!top->isVisible())
                break;
            check(before, m_place);
        }
        // A row's dialog accepted: the first row of each table.
        for (QTableView* table : top->findChildren<QTableView*>())
        {
            QPointer<QTableView> alive(table);
            if (!top->isVisible() || table->window() != top->window() || !table->isVisibleTo(top)
                || !table->isEnabled() || !table->model() || table->model()->rowCount() == 0)
                continue;
            SetPlace(place + QStringLiteral(" / accepted from ") + table->objectName());
            for (int column = 0; alive && column < alive->model()->columnCount(); ++column)
            {
                if (alive->isColumnHidden(column) || alive->model()->rowCount() == 0)
                    continue;
                if (auto* widgetTable = qobject_cast<QTableWidget*>(alive.data()))
                    if (widgetTable->cellWidget(0, column))
                        continue;
                const int visited = Checked();
                const QList<CTableShape> before = TableShapes(top);
                ChooseFirstRows(top);
                DoubleClickAsUser(alive, 0, column);
                QCoreApplication::processEvents();
                if (!top->isVisible())
                    break;
                if (Checked() != visited)
                {
                    check(before, m_place);
                    break;
                }
            }
        }
        // Rows added.
        for (QAbstractButton* button : ButtonsNamed(top, {QStringLiteral("Добавить")}))
        {
            QPointer<QAbstractButton> alive(button);
            if (!alive || !top->isVisible())
                break;
            const QList<CTableShape> before = TableShapes(top);
            ChooseFirstRows(top);
            SetPlace(place + QStringLiteral(" / ") + QuorelTest::ButtonName(button));
            ClickAsUser(button);
            QCoreApplication::processEvents();
            if (!top->isVisible())
                break;
            check(before, m_place);
        }
        m_place = previous;
    }

protected:
    void MessageBox(QMessageBox* box) override
    {
        static const QStringList discardQuestions = {
            QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от них?"),
            QStringLiteral("Изменения ветки не сохранены. Закрыть окно и отказаться от них?"),
            QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion()};
        if (Phase() == EPhase::Closing && box->button(QMessageBox::Yes) && discardQuestions.contains(box->text()))
        {
            box->button(QMessageBox::Yes)->click();
            return;
        }
        if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else
            box->done(QMessageBox::Cancel);
    }

    // A dialog a page opened is used and checked, as is one it opened in
    // turn; one further down is accepted as it opens. Each is accepted at
    // the end.
    void Visit(QDialog* dialog, const QString& place) override
    {
        if (qobject_cast<QInputDialog*>(dialog))
            return;
        ++m_level;
        if (m_level <= 2)
        {
            const QSize opening = dialog->size();
            QCoreApplication::processEvents();
            Use(dialog, place, [dialog, opening] { dialog->resize(opening); });
        }
        if (QAbstractButton* accept = dialog->isVisible() ? AcceptButton(dialog) : nullptr)
        {
            ClickAsUser(accept);
            QCoreApplication::processEvents();
        }
        --m_level;
    }

private:
    QStringList& m_found;
    int m_level = 0;
};

// Each text that does not fit on a line of its own (Qt Test cuts a long
// failure message), then the count as the failure.
QString Report(const QStringList& cut)
{
    for (const QString& line : cut)
        qInfo("%s", qPrintable(line));
    return QStringLiteral("%1 texts do not fit (listed above)").arg(cut.size());
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QuorelTest::CApplicationFolder m_folder;
    std::unique_ptr<Quorel::CMainWindow> m_window;
    std::unique_ptr<QTabWidget> m_tabs;
    ManagerPtr m_manager;
    QSize m_tabArea;
    QSize m_largeTabArea;
    QStringList m_examples;

    // The module's element name, from what it writes alone.
    QString ElementName(IQuorelAddonModule* module) const
    {
        return QuorelPluginTest::ElementName(module, m_dir.filePath(QStringLiteral("element.xml")));
    }

private slots:
    void initTestCase()
    {
        // The font users see the program in, where a run asks for one
        // ("DejaVu Sans,9"): set before any window is made.
        const QStringList font = qEnvironmentVariable("QUOREL_TEXTFIT_FONT").split(QLatin1Char(','));
        if (font.size() == 2)
        {
            QApplication::setFont(QFont(font.at(0), font.at(1).toInt()));
            qInfo("font %s", qPrintable(QApplication::font().toString()));
        }
        QVERIFY(m_dir.isValid());
        const QString missing = SourceTreeProblem();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        m_examples = ExampleProjects();
        QString why;
        QVERIFY2(m_folder.LayOut(&why), qPrintable(why));

        QStringList cut;
        CDialogSweep sweep(cut);
        m_window.reset(new Quorel::CMainWindow);
        QVERIFY(m_window->IsReady());
        m_window->resize(WindowSize);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_tabArea = m_window->m_pTabWidget->size();
        QVERIFY(m_tabArea.width() > 600 && m_tabArea.height() > 400);
        qInfo("tab area at %d x %d: %d x %d", WindowSize.width(), WindowSize.height(), m_tabArea.width(),
              m_tabArea.height());
        m_window->resize(LargeWindowSize);
        QCoreApplication::processEvents();
        m_largeTabArea = m_window->m_pTabWidget->size();
        QVERIFY(m_largeTabArea.width() > m_tabArea.width() && m_largeTabArea.height() > m_tabArea.height());
        m_window->resize(WindowSize);
        QCoreApplication::processEvents();

        // The plug-ins through a module manager of the test's own, over a
        // tab area of the main window's size.
        m_tabs.reset(new QTabWidget);
        m_manager.reset(QuorelModuleManager::CreateModuleManager(
            m_tabs.get(), m_window->GetDatabaseHolder(), m_folder.Modules()));
        QVERIFY(m_manager);
        QVERIFY(m_manager->GetModules()->size() >= 2);
        QVERIFY2(sweep.Boxes().isEmpty(), qPrintable(sweep.Boxes().join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        if (m_tabs)
            m_tabs->clear();
        m_manager.reset();
        m_tabs.reset();
        m_window.reset();
    }

    // The main window at 1280 x 800, its tools and the reference editors.
    void shell()
    {
        QStringList cut;
        CDialogSweep sweep(cut);
        sweep.CheckPlacement(true);
        Quorel::CMainWindow* window = m_window.get();
        for (const QString& line : QuorelTest::CutTexts(window, LargeWindowSize, {}, false))
            cut << QStringLiteral("main window at 1600 x 1000: ") + line;
        for (const QString& line : QuorelTest::CutTexts(window, WindowSize, {}, false))
            cut << QStringLiteral("main window: ") + line;
        // External programs and the manual leave the program; styles and
        // project commands open nothing of the program's own.
        const QStringList menus = {QStringLiteral("Инструменты"), QStringLiteral("Справки"), QStringLiteral("Помощь")};
        const QStringList external = {QStringLiteral("Калькулятор..."), QStringLiteral("Конвертер..."),
                                      QStringLiteral("Руководство")};
        int triggered = 0;
        for (QAction* menuAction : window->menuBar()->actions())
        {
            if (!menus.contains(menuAction->text()) || !menuAction->menu())
                continue;
            for (QAction* action : menuAction->menu()->actions())
            {
                if (action->isSeparator() || external.contains(action->text()))
                    continue;
                sweep.SetPlace(menuAction->text() + QStringLiteral(" / ") + action->text());
                action->trigger();
                QCoreApplication::processEvents();
                ++triggered;
            }
        }
        QVERIFY(triggered >= 5);
        QVERIFY2(sweep.Checked() >= 5, qPrintable(QString::number(sweep.Checked())));
        QVERIFY2(sweep.OpeningBoxes().isEmpty(), qPrintable(sweep.OpeningBoxes().join(QLatin1Char('\n'))));
        sweep.NotePlainBoxes(window, QStringLiteral("main window"));
        QVERIFY2(sweep.PlainBoxes().isEmpty(), qPrintable(sweep.PlainBoxes().join(QLatin1Char('\n'))));
        if (NotFittedYet.contains(QStringLiteral("shell")))
            QEXPECT_FAIL("", "its texts are being fitted", Continue);
        QVERIFY2(cut.isEmpty(), qPrintable(Report(cut)));
    }

    // Every plug-in's pages open from the main window's own module tree: a
    // double click on the module's name shows its pages under their captions,
    // and no message box comes. The window, maximised on a 1280 x 800 screen,
    // keeps its size whichever page shows.
    void pagesFromTheModuleTree()
    {
        QStringList cut;
        CDialogSweep sweep(cut);
        auto* tree = m_window->findChild<QTreeWidget*>(QStringLiteral("m_pTreeWidget"));
        QTabWidget* tabs = m_window->m_pTabWidget;
        QVERIFY(tree && tabs);
        m_window->resize(MaximisedSize);
        QCoreApplication::processEvents();
        QCOMPARE(m_window->size(), MaximisedSize);
        QStringList grown;
        for (const auto& key : *m_manager->GetModules())
        {
            const QString name = key.module->GetName();
            // A group may bear a module's name ("Гидравлика"): the module is the leaf.
            QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            found.erase(std::remove_if(found.begin(), found.end(),
                                       [](const QTreeWidgetItem* item) { return item->childCount() > 0; }),
                        found.end());
            QVERIFY2(found.size() == 1, qPrintable(name));
            const auto* layouts = m_manager->GetModuleLayouts(name);
            QVERIFY2(layouts && !layouts->empty(), qPrintable(name));
            QStringList captions;
            for (const QuorelInterfaces::Layout* layout : *layouts)
                captions << layout->caption;

            sweep.SetPlace(name + QStringLiteral(" (module tree)"));
            sweep.During(CDialogSweep::EPhase::Opening, [&] {
                emit tree->itemDoubleClicked(found.first(), 0);
                QCoreApplication::processEvents();
            });
            QStringList shown;
            for (int i = 0; i < tabs->count(); ++i)
                shown << tabs->tabText(i);
            QCOMPARE(shown, captions);
            QCOMPARE(tabs->currentIndex(), 0);
            QVERIFY2(tabs->currentWidget() && tabs->currentWidget()->isVisible(), qPrintable(name));
            // Every page fits the maximised window: the window keeps its
            // size whichever page shows.
            for (int i = 0; i < tabs->count(); ++i)
            {
                sweep.During(CDialogSweep::EPhase::Opening, [&] {
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                });
                const QSize needed = m_window->minimumSizeHint();
                const QSize page = tabs->currentWidget()->minimumSizeHint();
                if (needed.width() > MaximisedSize.width() || needed.height() > MaximisedSize.height()
                    || m_window->size() != MaximisedSize)
                    grown << QStringLiteral("%1 / %2: the window needs %3 x %4 (the page %5 x %6) and is %7 x %8")
                                 .arg(name, tabs->tabText(i))
                                 .arg(needed.width())
                                 .arg(needed.height())
                                 .arg(page.width())
                                 .arg(page.height())
                                 .arg(m_window->width())
                                 .arg(m_window->height());
            }
            tabs->setCurrentIndex(0);
            QCoreApplication::processEvents();
        }
        m_window->resize(WindowSize);
        QCoreApplication::processEvents();
        QVERIFY2(grown.isEmpty(), qPrintable(grown.join(QLatin1Char('\n'))));
        const QStringList boxes = sweep.Boxes();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
    }

    void everyPlugin_data()
    {
        QTest::addColumn<unsigned int>("type");
        for (const auto& key : *m_manager->GetModules())
            QTest::newRow(qPrintable(QFileInfo(key.path).completeBaseName())) << key.type;
    }

    // Every page at the main window's tab area, every dialog its buttons open
    // at its opening size.
    void everyPlugin()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = m_manager->GetModuleByType(type);
        QVERIFY(module);
        QStringList cut;
        CDialogSweep sweep(cut);

        const QString example = ExampleWith(m_examples, ElementName(module));
        if (!example.isEmpty())
            m_manager->OpenProject(example);
        else
            m_manager->NewProject();

        // A module builds its pages when it is first shown.
        QList<QWidget*> pages;
        sweep.SetPlace(module->GetName());
        sweep.During(CDialogSweep::EPhase::Opening,
                     [&] { pages = ShowPages(m_manager.get(), m_tabs.get(), module); });
        QVERIFY(!pages.isEmpty());
        int dialogs = 0;
        for (int i = 0; i < m_tabs->count(); ++i)
        {
            auto* page = qobject_cast<QDialog*>(m_tabs->widget(i));
            const QString place = module->GetName() + QStringLiteral(" / ") + m_tabs->tabText(i);
            sweep.SetPlace(place);
            sweep.During(CDialogSweep::EPhase::Opening, [this, i] { OpenPage(m_tabs.get(), i); });
            ChooseFirstRows(m_tabs->widget(i));
            for (const QString& line :
                 QuorelTest::CutTexts(m_tabs.get(), m_largeTabArea, RangeSamples(m_tabs->widget(i)), false))
                cut << place + QStringLiteral(" (1600 x 1000): ") + line;
            for (const QString& line : QuorelTest::CutTexts(m_tabs.get(), m_tabArea, RangeSamples(m_tabs->widget(i)), false))
                cut << place + QStringLiteral(": ") + line;
            for (const QString& line : QuorelTest::StoredDigitsCut(m_tabs.get(), m_tabArea))
                cut << place + QStringLiteral(": ") + line;
            const QString tag = QString::fromLatin1(QTest::currentDataTag());
            if (CellsWhole.contains(tag))
            {
                m_tabs->resize(m_tabArea);
                m_tabs->show();
                QCoreApplication::processEvents();
                for (const auto& table : CellsWhole.value(tag))
                    if (auto* view = m_tabs->widget(i)->findChild<QTableView*>(table.first))
                        for (const QString& line : QuorelTest::CutTableCells(view, table.second))
                            cut << place + QStringLiteral(": ") + line;
                m_tabs->hide();
            }
            const QString shots = qEnvironmentVariable("QUOREL_TEXTFIT_SHOTS");
            if (!shots.isEmpty())
            {
                m_tabs->resize(m_tabArea);
                m_tabs->show();
                QCoreApplication::processEvents();
                m_tabs->grab().save(QStringLiteral("%1/%2_%3.png").arg(shots, QString::fromLatin1(QTest::currentDataTag())).arg(i));
            }
            sweep.NotePlainBoxes(m_tabs->widget(i), place);
            const int before = sweep.Checked();
            sweep.ClickButtons(m_tabs->widget(i), place, false);
            sweep.DoubleClickRows(m_tabs->widget(i), place);
            dialogs += sweep.Checked() - before;
            sweep.SetPlace(place);
            if (page)
                sweep.During(CDialogSweep::EPhase::Closing, [page] {
                    page->done(0);
                    QCoreApplication::processEvents();
                });
        }
        m_tabs->clear();
        m_tabs->hide();
        qInfo("%s: %d pages, %d dialogs checked, %d message boxes", qPrintable(module->GetName()),
              int(pages.size()), dialogs, int(sweep.Boxes().size()));
        QVERIFY2(sweep.OpeningBoxes().isEmpty(), qPrintable(sweep.OpeningBoxes().join(QLatin1Char('\n'))));

        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (NotFittedYet.contains(row))
            QEXPECT_FAIL("", "its texts are being fitted", Continue);
        QVERIFY2(cut.isEmpty(), qPrintable(Report(cut)));
        for (const QString& line : sweep.PlainBoxes())
            qInfo("spin box that takes typing and is no number box: %s", qPrintable(line));
        QVERIFY2(sweep.PlainBoxes().isEmpty(),
                 qPrintable(QStringLiteral("%1 spin boxes take typing and are no number boxes (listed above)")
                                .arg(sweep.PlainBoxes().size())));
    }

    void everyPluginInUse_data()
    {
        everyPlugin_data();
    }

    // Every page at the main window's tab area at 1280 x 800, and the
    // dialogs it opens, after rows are added, after a row's dialog is
    // accepted and after «Рассчитать»: texts whole, columns steady.
    void everyPluginInUse()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = m_manager->GetModuleByType(type);
        QVERIFY(module);
        QStringList found;
        CEditSweep sweep(found);

        const QString example = ExampleWith(m_examples, ElementName(module));
        if (!example.isEmpty())
            m_manager->OpenProject(example);
        else
            m_manager->NewProject();
        QList<QWidget*> pages;
        sweep.SetPlace(module->GetName());
        pages = ShowPages(m_manager.get(), m_tabs.get(), module);
        QVERIFY(!pages.isEmpty());
        for (int i = 0; i < m_tabs->count(); ++i)
        {
            auto* page = qobject_cast<QDialog*>(m_tabs->widget(i));
            const QString place = module->GetName() + QStringLiteral(" / ") + m_tabs->tabText(i);
            OpenPage(m_tabs.get(), i);
            m_tabs->resize(m_tabArea);
            m_tabs->show();
            QCoreApplication::processEvents();
            ChooseFirstRows(m_tabs->widget(i));
            QuorelTest::CutTexts(m_tabs.get(), m_tabArea, {}, false);
            sweep.Use(m_tabs->widget(i), place, [this] { m_tabs->resize(m_tabArea); });
            if (page && m_tabs->indexOf(page) >= 0)
            {
                page->done(0);
                QCoreApplication::processEvents();
            }
        }
        m_tabs->clear();
        m_tabs->hide();
        // The project opened again, so the next plug-in starts from the
        // example as it is stored.
        m_manager->NewProject();

        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (NotSteadyYet.contains(row))
            QEXPECT_FAIL("", "its pages are being steadied", Continue);
        QVERIFY2(found.isEmpty(), qPrintable(Report(found)));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
