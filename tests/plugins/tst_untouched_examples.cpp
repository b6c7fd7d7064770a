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
// after a refused edit holds the value in force when the edit began. A
// value stored with more digits than its field shows comes back whole the
// same way, and the pages and dialogs show the examples' values with the
// digits they have.
//
// An example names only what the program's reference database holds: no
// page, dialog or box of the walk shows a name marked "(нет в базе)" or
// says a record is not in the database.
//
// The program runs from an application folder of the run's own (a temporary
// folder with the built program's files linked in and its reference database
// copied), so the main window and its database are the program's and copies
// of the test run side by side.

#include "CommonDatabaseSet.h"
#include "ExampleProgram.h"
#include "ExampleValues.h"
#include "MainWindow.h"
#include "PluginFixture.h"
#include "ProjectFileText.h"
#include "QuorelModuleManager.h"
#include "UserNumber.h"
#include "ElementDiff.h"
#include "UntouchedWalk.h"

#include <QAbstractSpinBox>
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

// What a widget of a page or dialog shows: a line edit's or spin box's
// text, or a row of a table or a tree ("name:row"), its cells joined by "|".
QString ShownText(QWidget* top, const QString& step)
{
    const QStringList parts = step.split(QLatin1Char(':'));
    QWidget* widget = top->findChild<QWidget*>(parts.first());
    const int row = parts.size() > 1 ? parts.at(1).toInt() : -1;
    QStringList cells;
    if (auto* table = qobject_cast<QTableWidget*>(widget))
    {
        for (int column = 0; row >= 0 && row < table->rowCount() && column < table->columnCount(); ++column)
            if (!table->isColumnHidden(column))
                cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return cells.join(QLatin1Char('|'));
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget))
    {
        const QTreeWidgetItem* item = row >= 0 ? tree->topLevelItem(row) : nullptr;
        for (int column = 0; item && column < tree->columnCount(); ++column)
            if (!tree->isColumnHidden(column))
                cells << item->text(column);
        return cells.join(QLatin1Char('|'));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* box = qobject_cast<QAbstractSpinBox*>(widget))
        return box->text();
    return QStringLiteral("(no %1 in %2 \"%3\")")
        .arg(step, QString::fromLatin1(top->metaObject()->className()), top->windowTitle());
}

// Follows steps from a page: each step but the last opens the dialog of a
// row ("table:row") by a double click on it, and the next step is taken
// inside that dialog; the last reads what a widget shows. Every dialog
// opened is cancelled, untouched; a message box is noted and answered No.
class CShownWalk : public QuorelTest::CWindowWalk
{
public:
    explicit CShownWalk(const QStringList& steps) : m_steps(steps) {}

    // What the last step read, or what went wrong on the way.
    QString Follow(QWidget* page)
    {
        Take(page, 0);
        return m_shown;
    }
    const QStringList& Boxes() const { return m_boxes; }

protected:
    void MessageBox(QMessageBox* box) override
    {
        m_boxes << box->text();
        QuorelTest::DeclineMessageBox(box);
    }

    void Visit(QDialog* dialog, const QString& place) override
    {
        Q_UNUSED(place);
        QCoreApplication::processEvents();
        Take(dialog, m_opening + 1);
    }

private:
    void Take(QWidget* top, int at)
    {
        if (at == m_steps.size() - 1)
        {
            m_shown = ShownText(top, m_steps.at(at));
            return;
        }
        const QStringList parts = m_steps.at(at).split(QLatin1Char(':'));
        QPointer<QTableWidget> table = top->findChild<QTableWidget*>(parts.first());
        const int row = parts.value(1).toInt();
        if (!table || row >= table->rowCount())
        {
            m_shown = QStringLiteral("(no row to open at %1 in %2 \"%3\")")
                          .arg(m_steps.at(at), QString::fromLatin1(top->metaObject()->className()),
                               top->windowTitle());
            return;
        }
        const int before = Checked();
        m_opening = at;
        table->setCurrentCell(row, 0);
        During(EPhase::Clicking, [table, row] { emit table->cellDoubleClicked(row, 0); });
        QCoreApplication::processEvents();
        if (Checked() == before && m_shown.isEmpty())
            m_shown = QStringLiteral("(no dialog opened at %1)").arg(m_steps.at(at));
    }

    QStringList m_steps;
    QStringList m_boxes;
    QString m_shown;
    int m_opening = -1;
};

// An example project with one value set to another text
// ("QuorelWarmFloor/Room/LayerMaterialOver", "Thickness", "5.12345"),
// written to folder under name; the example itself when no value is given,
// empty when the example has no such value.
QString ExampleWithValue(const QString& example, const QStringList& change, const QString& folder,
                         const QString& name)
{
    const QString path = QuorelTest::ExampleProjectPath(example);
    if (change.size() != 3)
        return path;
    const QByteArray bytes = QuorelTest::ExampleProjectBytes(example);
    const QString text = QuorelTest::ProjectWithValue(bytes, change.at(0), change.at(1), change.at(2));
    if (text.isEmpty())
        return QString();
    const QString changed = folder + QLatin1Char('/') + name + QStringLiteral("-changed.xml");
    QFile out(changed);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    out.write(QuorelAuxiliary::ToProjectFileBytes(text));
    return changed;
}

// The attribute at path ("QuorelWarmFloor/Room/MainZone/FlatSquare") of a
// project file's bytes; each step the first child of its name.
QString AttributeAt(const QByteArray& project, const QString& path, const QString& attribute)
{
    QDomElement at = QuorelTest::ProjectDocument(project).documentElement();
    for (const QString& part : path.split(QLatin1Char('/')))
        at = at.firstChildElement(part);
    return at.isNull() ? QStringLiteral("(none)") : at.attribute(attribute, QStringLiteral("(none)"));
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
    CExampleProgram m_program;

    // The module whose element bears the name.
    IQuorelAddonModule* ModuleOf(const QString& element)
    {
        for (const auto& key : *m_program.manager->GetModules())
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
        if (!m_program.manager->OpenProject(path))
            return walked;
        const QDomElement root = QuorelTest::ProjectDocument(example).documentElement();
        for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        {
            IQuorelAddonModule* module = ModuleOf(element.tagName());
            if (!module || !m_program.manager->GetModuleLayouts(module->GetName()))
                continue;
            QList<QWidget*> pages;
            walk.SetPlace(module->GetName());
            ShowModule(walk, module, pages);
            for (int i = 0; i < m_program.tabs->count(); ++i)
            {
                const QString place = module->GetName() + QStringLiteral(" / ") + m_program.tabs->tabText(i);
                walk.SetPlace(place);
                walk.During(CUntouchedWalk::EPhase::Opening, [this, i] { OpenPage(m_program.tabs.get(), i); });
                QWidget* page = m_program.tabs->widget(i);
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
            LeavePages(m_program.tabs.get());
        }
        m_program.tabs->hide();
        const QString saved = m_dir.filePath(row + QStringLiteral(".xml"));
        QFile::remove(saved);
        walk.SetPlace(row + QStringLiteral(" (saving)"));
        walked.saved = m_program.manager->SaveProject(saved);
        walked.differences = QuorelTest::ProjectDifferences(example, ReadAll(saved));
        walked.boxes = walk.Boxes();
        walked.notAccepted = walk.NotAccepted();
        walked.notInDatabase = walk.NotInDatabase();
        walked.pressed = walk.Pressed();
        return walked;
    }

    void ShowModule(CUntouchedWalk& walk, IQuorelAddonModule* module, QList<QWidget*>& pages)
    {
        walk.During(CUntouchedWalk::EPhase::Opening, [&] { pages = ShowPages(m_program.manager.get(), m_program.tabs.get(), module); });
        m_program.tabs->show();
        m_program.tabs->activateWindow();
        QApplication::setActiveWindow(m_program.tabs.get());
        QCoreApplication::processEvents();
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

    void everyExample_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList examples = ExampleProjects();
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

    // What the pages and dialogs show of the examples: each value with the
    // digits it has and no tail of zeros, a stored value with more digits
    // than a field shows kept whole where the field is read back (a layer's
    // thickness), rounded to the field's decimals where the field keeps the
    // value it was shown with (a heat-loss dialog's length).
    void shownDigits_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QStringList>("change"); // element path, attribute, text; empty: the example as it is
        QTest::addColumn<QString>("module");     // element
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("steps");  // rows whose dialogs open in turn, then the widget read
        QTest::addColumn<QString>("shown");

        const QString floor = QStringLiteral("QuorelWarmFloor");
        const QString wall = QStringLiteral("QuorelWarmWall");
        const QString square = QStringLiteral("QuorelWarmSquare");
        const QString loss = QStringLiteral("QuorelHeatLoss");
        // The living room: 16 m2 of main zone, pipes 15 cm apart, 4 m2 of
        // edge zone at 7.5 cm; upward flux 82.35 W/m2 over the main zone and
        // 92.35 W/m2 over the edge: 82.35 x 16 + 92.35 x 4 = 1317.6 + 369.4
        // = 1687 W.
        QTest::newRow("underfloor rooms") << QStringLiteral("warmfloor.xml") << QStringList() << floor << 0
                                          << QStringList{QStringLiteral("m_pRoomsTable:0")}
                                          << QStringLiteral("Гостиная|16|15|4|7.5|1687");
        // 5 cm of screed conducting 0.93 W/(m K).
        QTest::newRow("underfloor layer") << QStringLiteral("warmfloor.xml") << QStringList() << floor << 0
                                          << QStringList{QStringLiteral("m_pRoomsTable:0"),
                                                         QStringLiteral("m_pLayerOverTable:0")}
                                          << QStringLiteral("Цементные, известковые и гипсовые растворы: Цементно-песчаный 1800|5|0.93");
        QTest::newRow("underfloor layer of more digits")
            << QStringLiteral("warmfloor.xml")
            << QStringList{floor + QStringLiteral("/Room/LayerMaterialOver"), QStringLiteral("Thickness"),
                           QStringLiteral("5.12345")}
            << floor << 0 << QStringList{QStringLiteral("m_pRoomsTable:0"), QStringLiteral("m_pLayerOverTable:0")}
            << QStringLiteral("Цементные, известковые и гипсовые растворы: Цементно-песчаный 1800|5.12345|0.93");
        // The loop of 80 m at a collector of 25 mm, no leading sections; of
        // its 160 m of pipe the room's main zone holds 16 / 15 cm = 106.667 m
        // and the edge 4 / 7.5 cm = 53.333 m, so 80 m split in proportion
        // gives 80 x 106.667 / 160 = 53.333 m and 26.667 m.
        const QStringList loop{QStringLiteral("m_pLoopsTable:0")};
        QTest::newRow("loop length") << QStringLiteral("warmfloor.xml") << QStringList() << floor << 1
                                     << (loop + QStringList{QStringLiteral("loopLength")}) << QStringLiteral("80");
        QTest::newRow("loop collector") << QStringLiteral("warmfloor.xml") << QStringList() << floor << 1
                                        << (loop + QStringList{QStringLiteral("collectorDiam")}) << QStringLiteral("25");
        QTest::newRow("loop leading sections") << QStringLiteral("warmfloor.xml") << QStringList() << floor << 1
                                               << (loop + QStringList{QStringLiteral("sectionLength")})
                                               << QStringLiteral("0");
        QTest::newRow("loop main zone") << QStringLiteral("warmfloor.xml") << QStringList() << floor << 1
                                        << (loop + QStringList{QStringLiteral("pipeLengthMZ")})
                                        << QStringLiteral("53.333");
        QTest::newRow("loop edge zone") << QStringLiteral("warmfloor.xml") << QStringList() << floor << 1
                                        << (loop + QStringList{QStringLiteral("pipeLengthRZ")})
                                        << QStringLiteral("26.667");
        // The bedroom at 20 °C with its two walls.
        QTest::newRow("wall heating rooms") << QStringLiteral("warmwall.xml") << QStringList() << wall << 0
                                            << QStringList{QStringLiteral("m_pRoomsTable:0")}
                                            << QStringLiteral("Спальня|20|2");
        QTest::newRow("wall heating room of more digits")
            << QStringLiteral("warmwall.xml")
            << QStringList{wall + QStringLiteral("/Room/TempInRoom"), QStringLiteral("value"), QStringLiteral("20.125")}
            << wall << 0 << QStringList{QStringLiteral("m_pRoomsTable:0")} << QStringLiteral("Спальня|20.125|2");
        // Wall 1: 20 m of pipe in 3 m2, 290.668 W into the room and
        // 397.46 W behind the wall (397.45987 to three decimals).
        QTest::newRow("wall heating walls") << QStringLiteral("warmwall.xml") << QStringList() << wall << 0
                                            << QStringList{QStringLiteral("m_pRoomsTable:0"),
                                                           QStringLiteral("m_pWallsTable:0")}
                                            << QStringLiteral("Стена 1|20|3|290.668|397.46");
        const QStringList wallDialog{QStringLiteral("m_pRoomsTable:0"), QStringLiteral("m_pWallsTable:0")};
        QTest::newRow("wall heating layer before")
            << QStringLiteral("warmwall.xml") << QStringList() << wall << 0
            << (wallDialog + QStringList{QStringLiteral("m_pLayerBeforeTable:0")})
            << QStringLiteral("Цементные, известковые и гипсовые растворы: Цементно-песчаный 1800|2|0.93");
        QTest::newRow("wall heating layer after") << QStringLiteral("warmwall.xml") << QStringList() << wall << 0
                                                  << (wallDialog + QStringList{QStringLiteral("m_pLayerAfterTable:0")})
                                                  << QStringLiteral("Кирпичная кладка из сплошного кирпича: Глиняного обыкновенного на "
                                                                  "цементно-перлитовом растворе 1600|20|0.7");
        QTest::newRow("wall heating zone") << QStringLiteral("warmwall.xml") << QStringList() << wall << 0
                                           << (wallDialog + QStringList{QStringLiteral("m_pZonesTable:0")})
                                           << QStringLiteral("15|3");
        QTest::newRow("wall heating zone of more digits")
            << QStringLiteral("warmwall.xml")
            << QStringList{wall + QStringLiteral("/Room/Wall/WallZone/PipeStep"), QStringLiteral("value"),
                           QStringLiteral("15.1234")}
            << wall << 0 << (wallDialog + QStringList{QStringLiteral("m_pZonesTable:0")})
            << QStringLiteral("15.1234|3");
        // 8 cm of gravel concrete conducting 1.86 W/(m K).
        QTest::newRow("snow melting layer")
            << QStringLiteral("warmsquare.xml") << QStringList() << square << 0
            << QStringList{QStringLiteral("m_pLayerOverTable:0")}
            << QStringLiteral("Бетоны на природных плотных заполнителях: Бетон на гравии или щебне из "
                              "природного камня 2400|8|1.86");
        // A room of 20 m2; its brick wall 5 m long, 3 m high, 15 m2.
        const QStringList room{QStringLiteral("m_pGroupsTable:0"), QStringLiteral("m_pRoomsTable:0")};
        const QStringList lossWall = room + QStringList{QStringLiteral("m_pWallsTableWidget:0")};
        QTest::newRow("heat loss room area") << QStringLiteral("heatloss.xml") << QStringList() << loss << 2
                                             << (room + QStringList{QStringLiteral("lineEdit_2")})
                                             << QStringLiteral("20");
        QTest::newRow("heat loss wall length") << QStringLiteral("heatloss.xml") << QStringList() << loss << 2
                                               << (lossWall + QStringList{QStringLiteral("lineEdit_1")})
                                               << QStringLiteral("5");
        QTest::newRow("heat loss wall area") << QStringLiteral("heatloss.xml") << QStringList() << loss << 2
                                             << (lossWall + QStringList{QStringLiteral("lineEdit_3")})
                                             << QStringLiteral("15");
        // A stored value is shown with every digit it has and kept whole
        // (storedDigitsKept).
        QTest::newRow("heat loss wall length of more digits")
            << QStringLiteral("heatloss.xml")
            << QStringList{loss + QStringLiteral("/Tab3Data/Group/Room/Wall/WallLength"), QStringLiteral("value"),
                           QStringLiteral("5.12345")}
            << loss << 2 << (lossWall + QStringList{QStringLiteral("lineEdit_1")}) << QStringLiteral("5.12345");
        // The brick wall's construction: 20 cm of brickwork at 0.64 W/(m K),
        // 0.2 / 0.64 = 0.3125, and the surfaces' 0.158: R = 0.4705 m2 K/W
        // (four significant digits below 1), K = 1 / 0.4705 = 2.12540 W/(m2 K).
        QTest::newRow("heat loss construction") << QStringLiteral("heatloss.xml") << QStringList() << loss << 1
                                                << QStringList{QStringLiteral("m_pTreeWallsWidget:0")}
                                                << QStringLiteral("Стена кирпичная|0.4705|2.125");
    }

    void shownDigits()
    {
        QFETCH(QString, example);
        QFETCH(QStringList, change);
        QFETCH(QString, module);
        QFETCH(int, page);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        const QString path = ExampleWithValue(example, change, m_dir.path(), QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(!path.isEmpty());
        QVERIFY(m_program.manager->OpenProject(path));
        IQuorelAddonModule* addon = ModuleOf(module);
        QVERIFY(addon);
        CShownWalk walk(steps);
        QList<QWidget*> pages;
        walk.During(CShownWalk::EPhase::Opening, [&] { pages = ShowPages(m_program.manager.get(), m_program.tabs.get(), addon); });
        m_program.tabs->show();
        QCoreApplication::processEvents();
        QVERIFY(page < m_program.tabs->count());
        OpenPage(m_program.tabs.get(), page);
        const QString text = walk.Follow(m_program.tabs->widget(page));
        LeavePages(m_program.tabs.get());
        m_program.tabs->hide();
        QVERIFY2(walk.Boxes().isEmpty(), qPrintable(walk.Boxes().join(QLatin1Char('\n'))));
        QCOMPARE(text, shown);
    }

    // A value stored with more digits than its field shows comes back
    // whole when every dialog is accepted untouched.
    void storedDigitsKept_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QStringList>("change");
        const auto row = [](const char* name, const char* example, const char* path, const char* attribute,
                            const char* text) {
            QTest::newRow(name) << QString::fromLatin1(example)
                                << QStringList{QString::fromLatin1(path), QString::fromLatin1(attribute),
                                               QString::fromLatin1(text)};
        };
        row("underfloor layer", "warmfloor.xml", "QuorelWarmFloor/Room/LayerMaterialOver", "Thickness", "5.12345");
        row("underfloor layer conductivity", "warmfloor.xml", "QuorelWarmFloor/Room/LayerMaterialUnder", "Lambda",
            "0.0412345");
        row("underfloor room area", "warmfloor.xml", "QuorelWarmFloor/Room/FlatSquareSumm", "value", "20.12345");
        row("underfloor loop length", "warmfloor.xml", "QuorelWarmFloor/Room/Loop", "LoopLength", "80.12345");
        row("wall heating room", "warmwall.xml", "QuorelWarmWall/Room/TempInRoom", "value", "20.125");
        row("wall heating zone step", "warmwall.xml", "QuorelWarmWall/Room/Wall/WallZone/PipeStep", "value",
            "15.1234");
        row("wall heating layer", "warmwall.xml", "QuorelWarmWall/Room/Wall/LayerMaterialUnder", "Thickness",
            "2.12345");
        row("snow melting layer", "warmsquare.xml", "QuorelWarmSquare/LayerMaterialOver", "Thickness", "8.12345");
        row("heat loss wall length", "heatloss.xml", "QuorelHeatLoss/Tab3Data/Group/Room/Wall/WallLength", "value",
            "5.12345");
        row("heat loss room area", "heatloss.xml", "QuorelHeatLoss/Tab3Data/Group/Room/Square", "value", "20.12345");
        row("pool refill time", "watersnip.xml", "QuorelWaterExpenceSnip/Section/SwimmingPoolTimeFilling", "value",
            "8.125");
        row("pipe throughput temperature difference", "pipethroughput.xml", "QuorelPipeThroughput/ProjectData/Delta",
            "value", "20.125");
    }

    void storedDigitsKept()
    {
        QFETCH(QString, example);
        QFETCH(QStringList, change);
        const QString path = ExampleWithValue(example, change, m_dir.path(), QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(!path.isEmpty());
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const CExampleWalk& walked = Walked(path, row);
        QVERIFY2(walked.saved, qPrintable(row));
        const QString kept = AttributeAt(ReadAll(m_dir.filePath(row + QStringLiteral(".xml"))), change.at(0), change.at(1));
        QVERIFY2(QuorelTest::SameValue(kept, change.at(2)),
                 qPrintable(change.join(QLatin1Char(' ')) + QStringLiteral(" came back as ") + kept));
    }

    // The chimney's height typed as 12, then 100005 refused: the project
    // saved holds 12.
    void refusedHeightIsNotSaved()
    {
        CUntouchedWalk walk;
        m_program.manager->NewProject();
        IQuorelAddonModule* module = ModuleOf(QStringLiteral("QuorelChimneyAerodynamics"));
        QVERIFY(module);
        QList<QWidget*> pages;
        ShowModule(walk, module, pages);
        QVERIFY(!pages.isEmpty());
        OpenPage(m_program.tabs.get(), 0);
        QVERIFY(QTest::qWaitForWindowActive(m_program.tabs.get()));
        auto* height = m_program.tabs->widget(0)->findChild<QLineEdit*>(QStringLiteral("m_ebChimneyHeight"));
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
        LeavePages(m_program.tabs.get());
        m_program.tabs->hide();

        const QString saved = m_dir.filePath(QStringLiteral("chimney-refused.xml"));
        QFile::remove(saved);
        QVERIFY(m_program.manager->SaveProject(saved));
        const QDomElement chimney
            = QuorelTest::ProjectDocument(ReadAll(saved)).documentElement().firstChildElement(QStringLiteral("QuorelChimneyAerodynamics"));
        QVERIFY(!chimney.isNull());
        QCOMPARE(chimney.firstChildElement(QStringLiteral("ChimneyHeight")).attribute(QStringLiteral("value")),
                 QStringLiteral("12"));
    }
};

QTEST_MAIN(TestUntouchedExamples)
#include "tst_untouched_examples.moc"
