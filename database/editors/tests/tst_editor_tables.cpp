// The record tables of the reference editors act on what the user selected:
// a click on a row header selects that row and delete removes exactly the
// selected rows after a question naming them; Enter commits the cell being
// edited and never presses a button of the dialog; closing an editor asks
// whenever something was typed, also when every typed text was refused; a
// new row is not stored while a required value is missing.
#include "EditorCaseSupport.h"

#include "ChemicalResistanceRedactorDialog.h"
#include "ConnectionNodesRedactorDialog.h"
#include "CoolantRedactorDialog.h"
#include "KMSRedactorDialog.h"
#include "MaterialRedactorDialog.h"
#include "PipeRedactorDialog.h"
#include "RadiatorValvesRedactorDialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>

#include <limits>

using QuorelChemicalResistanceDatabase::CChemicalResistanceEntry;
using QuorelChemicalResistanceDatabase::CChemicalResistanceRedactorDialog;
using QuorelConnectionNodesDatabase::CConnectionNodeEntry;
using QuorelConnectionNodesDatabase::CConnectionNodesRedactorDialog;
using QuorelCoolantDatabase::CCoolantEntry;
using QuorelCoolantDatabase::CCoolantRedactorDialog;
using QuorelCoolantDatabase::CCoolantRow;
using QuorelKmsDatabase::CKmsCategory;
using QuorelKmsDatabase::CKmsDevice;
using QuorelKmsDatabase::CKmsEntry;
using QuorelKmsDatabase::CKmsMark;
using QuorelKmsDatabase::CKMSRedactorDialog;
using QuorelMaterialDatabase::CMaterialRedactorDialog;
using QuorelPipeDatabase::CPipeRedactorDialog;
using QuorelRadiatorValvesDatabase::CRadiatorValveEntry;
using QuorelRadiatorValvesDatabase::CRadiatorValveGroup;
using QuorelRadiatorValvesDatabase::CRadiatorValvesRedactorDialog;

namespace
{

// Ten nodes "Узел 1" .. "Узел 10": more than the table shows at once.
std::vector<CConnectionNodeEntry> TenNodes()
{
    std::vector<CConnectionNodeEntry> nodes;
    for (int n = 1; n <= 10; ++n)
    {
        // The loop number becomes the id and also the end of the description, so a surviving node
        // can be checked against both: "Узел 3" must still carry id 3 after its neighbours are
        // deleted.
        CConnectionNodeEntry node(n);
        // The system must be one of 1 to 4, the range the editor names when it refuses an empty
        // system cell, so the loaded nodes start out valid.
        node.sysNum = 1;
        node.rate = 1.0;
        node.leaking = 0.5;
        node.description = QStringLiteral("Узел %1").arg(n);
        nodes.push_back(node);
    }
    return nodes;
}

// One category, device and mark with three entries that differ only in their bore, so column 0
// alone tells the rows apart. The levels are filled from the inside out because push_back stores a
// copy: an entry added to the mark after it was pushed into the device would not reach the result.
std::vector<CKmsCategory> ThreeBores()
{
    CKmsMark mark(QStringLiteral("МС-140"), QByteArray());
    for (const char* bore : {"15", "20", "25"})
        mark.entries.push_back(CKmsEntry(QLatin1String(bore), 1.5, QByteArray(), QStringLiteral("отвод")));
    CKmsDevice device(QStringLiteral("Радиатор"));
    device.marks.push_back(mark);
    CKmsCategory category(QStringLiteral("Приборы"));
    category.devices.push_back(device);
    return {category};
}

// Three entries that are given nothing but a name, in the order in which the tests expect their
// rows: "Нефть" is row 2.
std::vector<CChemicalResistanceEntry> ThreeSubstances()
{
    return {CChemicalResistanceEntry(QStringLiteral("Ацетон")), CChemicalResistanceEntry(QStringLiteral("Вода")),
            CChemicalResistanceEntry(QStringLiteral("Нефть"))};
}

// One group of three valves whose models differ, which makes the model the key column. The third
// valve has another firm and an empty third argument, so the text naming it in the delete question
// comes out as "Фирма Б RLV 25".
std::vector<CRadiatorValveGroup> ThreeValves()
{
    CRadiatorValveGroup group(QStringLiteral("Запорные клапаны"), 1);
    group.valves = {CRadiatorValveEntry(1, 2.5, QStringLiteral("прямой"), QStringLiteral("RLV 15"),
                                        QStringLiteral("Фирма А"), QStringLiteral("обратка")),
                    CRadiatorValveEntry(2, 3.0, QStringLiteral("угловой"), QStringLiteral("RLV 20"),
                                        QStringLiteral("Фирма А"), QStringLiteral("обратка")),
                    CRadiatorValveEntry(3, 4.0, QString(), QStringLiteral("RLV 25"), QStringLiteral("Фирма Б"),
                                        QStringLiteral("обратка"))};
    return {group};
}

// One coolant with rows at 0, 10 and 20 degrees. The rows are added before the entry goes into the
// set, because the elements of a std::set are const and cannot be extended afterwards.
std::set<CCoolantEntry> OneCoolant()
{
    CCoolantEntry water(QStringLiteral("Вода"), 1);
    water.AddRow(CCoolantRow(0, 4217.5, 1000.05, 1.7908));
    water.AddRow(CCoolantRow(10, 4193.6, 999.89, 1.3057));
    water.AddRow(CCoolantRow(20, 4182.8, 998.39, 1.0031));
    return {water};
}

// One editor of the cases below, filled with its records and shown.
struct CTableCase
{
    const char* name;
    // Builds a new dialog at each call, so no data row sees the edits of another. The dialog has
    // no parent and belongs to the caller; Show puts it into a unique_ptr.
    std::function<QDialog*()> make;
    // The object name by which the test looks the button up, since the dialogs share no common
    // type that would offer it.
    const char* deleteButton;
    int keyColumn; // a column whose texts tell the rows apart
    // The first line of the delete question; the test appends one further line with the row number
    // and the name of the record.
    QString question;
};

// The editors the data-driven tests run on. The _data functions refer to them by position (0
// nodes, 1 KMS, 2 chemical resistance, 3 valves, 4 coolants), so a new case belongs at the end, or
// the indexes there must be changed as well. The list is static, so the references the tests take
// to its elements stay valid.
const std::vector<CTableCase>& TableCases()
{
    static const std::vector<CTableCase> cases = {
        {"connection nodes",
         [] {
             // Each lambda returns a pointer to its own dialog class; std::function converts it to
             // QDialog*. The dialog is created when make is called, not when the list is built.
             auto* d = new CConnectionNodesRedactorDialog;
             d->LoadRecords(TenNodes());
             return d;
         },
         "m_pDelItem", 4, QStringLiteral("Подтверждаете удаление узла?")},
        {"KMS",
         [] {
             auto* d = new CKMSRedactorDialog;
             d->LoadRecords(ThreeBores());
             return d;
         },
         "m_pDelToTable", 0, QStringLiteral("Подтверждаете удаление коэффициентов местных сопротивлений?")},
        {"chemical resistance",
         [] {
             auto* d = new CChemicalResistanceRedactorDialog;
             d->LoadRecords(ThreeSubstances());
             return d;
         },
         "m_pDel2", 0, QStringLiteral("Подтверждаете удаление элемента?")},
        {"radiator valves",
         [] {
             auto* d = new CRadiatorValvesRedactorDialog;
             d->LoadRecords(ThreeValves());
             return d;
         },
         "m_pDel2", 2, QStringLiteral("Подтверждаете удаление радиаторной арматуры?")},
        {"coolants",
         [] {
             auto* d = new CCoolantRedactorDialog;
             d->LoadRecords(OneCoolant());
             return d;
         },
         "m_pDelToTable", 0, QStringLiteral("Подтверждаете удаление параметров теплоносителя?")},
    };
    return cases;
}

// The texts of one column from the top row down, and an empty list for a table without rows. Taken
// before and after a deletion, two such lists show which row went and whether the others kept
// their order.
QStringList ColumnTexts(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << Cell(table, row, column);
    return texts;
}

// Returns the leftmost column that is not hidden. A current cell or a scroll target in a hidden
// column would give the view nothing to show. If every column is hidden the result is
// columnCount(), which is not a valid column.
int FirstShownColumn(const QTableWidget* table)
{
    int column = 0;
    while (column < table->columnCount() && table->isColumnHidden(column))
        ++column;
    return column;
}

// A click on the header of a row, as the user gives it (the row scrolled
// into view first).
void ClickRowHeader(QTableWidget* table, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Scrolling has to come first: the position computed below is relative to the visible part of
    // the header, and for a row outside it the click would land beside the viewport. Row 7 of the
    // ten nodes is such a row.
    table->scrollTo(table->model()->index(row, FirstShownColumn(table)));
    QHeaderView* header = table->verticalHeader();
    // The vertical middle of the row's header section: a section that begins at 60 and is 30 high
    // is clicked at 75.
    const int y = header->sectionViewportPosition(row) + header->sectionSize(row) / 2;
    // The event goes to the header's viewport, the widget that receives the mouse in a Qt item
    // view and to which the coordinates refer.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, QPoint(header->width() / 2, y));
}

// Makes the dialog of a case and waits until its window is on screen, which the clicks, the
// scrolling and the keyboard focus in the tests depend on. On a timeout the dialog is destroyed
// and null returned, so callers check the result first. QVERIFY cannot stand here because it
// returns without a value.
std::unique_ptr<QDialog> Show(const CTableCase& tableCase)
{
    std::unique_ptr<QDialog> editor(tableCase.make());
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    return editor;
}

} // namespace

// Some tests load records straight into a dialog and look at its table, selection and questions.
// The new... tests run an editor on a database from CEditorFixture instead, then reopen that
// database to see what was stored. Answers to modal dialogs are queued before the action that
// opens them, since that action does not return until the dialog is closed.
class TestEditorTables : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so an answer left in the queue by a test
    // that stopped halfway cannot be given to a dialog of the next one.
    void init() { QuorelTest::ClearAnswers(); }
    void cleanup()
    {
        // The check stands before ClearAnswers so that it sees the state the test left behind.
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QuorelTest::ClearAnswers();
    }

    // Qt Test pairs a data function with its test by the suffix _data; renaming one of the two
    // without the other leaves the test without its rows.
    void rowHeaderSelectsTheRowThatIsDeleted_data();
    void rowHeaderSelectsTheRowThatIsDeleted();
    void severalSelectedRowsAreDeleted();
    void noAnswerDeletesNothing();
    void enterCommitsTheCellAndPressesNoButton_data();
    void enterCommitsTheCellAndPressesNoButton();
    void refusedTextAsksBeforeClosing_data();
    void refusedTextAsksBeforeClosing();
    void newValveWithoutCapacityIsRefused();
    void newCoolantRowWithoutPropertiesIsRefused();
    void newNodeWithoutSystemIsRefused();
    void newPipeWithoutDiametersIsRefused();
    void newMaterialWithoutConductivityIsRefused();
};

void TestEditorTables::rowHeaderSelectsTheRowThatIsDeleted_data()
{
    QTest::addColumn<int>("index");
    // Counted from 0, while the question counts from 1: row 7 is announced as "Строка 8".
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    // The last row of each table; for the nodes the eighth of ten, below
    // the rows first shown.
    QTest::newRow("connection nodes") << 0 << 7 << QStringLiteral("Узел 8");
    // The name is what the question must say about the row, and each editor composes it
    // differently: a label and the bore here, the bare substance name, firm and model for a valve,
    // the temperature with its unit for a coolant.
    QTest::newRow("KMS") << 1 << 2 << QStringLiteral("диаметр условного прохода 25");
    QTest::newRow("chemical resistance") << 2 << 2 << QStringLiteral("Нефть");
    QTest::newRow("radiator valves") << 3 << 2 << QStringLiteral("Фирма Б RLV 25");
    QTest::newRow("coolants") << 4 << 2 << QStringLiteral("температура 20 °С");
}

// The current cell stands in the first row; a click on another row's
// header selects that row, and delete removes it, not the first.
void TestEditorTables::rowHeaderSelectsTheRowThatIsDeleted()
{
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(QString, name);
    const CTableCase& tableCase = TableCases()[size_t(index)];
    const std::unique_ptr<QDialog> editor = Show(tableCase);
    QVERIFY(editor);
    QTableWidget* table = Table(editor.get());
    table->setCurrentCell(0, FirstShownColumn(table));
    // Taken before the deletion; the deleted row is later removed from this copy, which must then
    // equal the table.
    QStringList expected = ColumnTexts(table, tableCase.keyColumn);

    ClickRowHeader(table, row);
    QVERIFY(table->selectionModel()->isRowSelected(row, QModelIndex()));
    // The plain click must replace the selection. Were row 0 still selected as well, delete would
    // take both rows.
    QVERIFY(!table->selectionModel()->isRowSelected(0, QModelIndex()));

    // Queued before the click because the question is modal. The text given is a part that the
    // questions of all the cases share; the full wording is compared below.
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление"));
    Button(editor.get(), tableCase.deleteButton)->click();
    // An answer still pending would mean that the question never appeared.
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(MessageBoxTexts(), QStringList{tableCase.question + QStringLiteral("\nСтрока %1: %2").arg(row + 1).arg(name)});
    // For the nodes, index 7 ("Узел 8") is dropped and "Узел 9" moves up into its place; any other
    // deletion or a changed order makes the lists differ.
    expected.removeAt(row);
    QCOMPARE(ColumnTexts(table, tableCase.keyColumn), expected);
    QVERIFY(EditorChanged(editor.get()));
}

// Ctrl adds rows to the selection: the question names each, and both go.
void TestEditorTables::severalSelectedRowsAreDeleted()
{
    CConnectionNodesRedactorDialog editor;
    editor.LoadRecords(TenNodes());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    ClickRowHeader(editor.m_pDataTableWidget, 1);
    // Without the Ctrl modifier this click would replace the selection of row 1 instead of
    // extending it.
    ClickRowHeader(editor.m_pDataTableWidget, 3, Qt::ControlModifier);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление узла?"));
    editor.m_pDelItem->click();
    QCOMPARE(MessageBoxTexts(), QStringList{QStringLiteral("Подтверждаете удаление узла?\nСтрока 2: Узел 2\nСтрока 4: Узел 4")});
    QStringList names;
    // Reads the edited records and not the cells, so the test also shows that the deletion reached
    // the data that would be saved.
    for (const CConnectionNodeEntry& node : editor.GetEditedRecords())
        names << node.description;
    // Guards against shifting indexes: removing index 1 and then index 3 from the shortened list
    // would take "Узел 2" and "Узел 5". The selected rows have to be resolved before the first
    // removal, or removed from the bottom up.
    QCOMPARE(names, QStringList({"Узел 1", "Узел 3", "Узел 5", "Узел 6", "Узел 7", "Узел 8", "Узел 9", "Узел 10"}));
    // The remaining nodes keep their numbers.
    QCOMPARE(editor.GetEditedRecords()[1].id, 3);
}

// No keeps every row; without a selection nothing is asked.
void TestEditorTables::noAnswerDeletesNothing()
{
    CKMSRedactorDialog editor;
    editor.LoadRecords(ThreeBores());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // clearSelection leaves the current cell where it is, so a delete that went by the current
    // cell would still ask here.
    editor.m_pDataTableWidget->clearSelection();
    editor.m_pDelToTable->click();
    QCOMPARE(MessageBoxTexts(), QStringList());
    ClickRowHeader(editor.m_pDataTableWidget, 1);
    QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление коэффициентов местных сопротивлений?"));
    editor.m_pDelToTable->click();
    QCOMPARE(ColumnTexts(editor.m_pDataTableWidget, 0), QStringList({"15", "20", "25"}));
    // A declined deletion must not mark the editor as changed, or closing it would ask about
    // changes that do not exist.
    QVERIFY(!EditorChanged(&editor));
}

// The typed texts are acceptable for their columns, so no refusal gets in the way, and they differ
// from what was loaded: "тройник" replaces "отвод", "4200" replaces 4217.5. A cell that shows the
// typed text has therefore really been committed.
void TestEditorTables::enterCommitsTheCellAndPressesNoButton_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // The connection nodes' default button adds a row, the KMS editor's
    // asks for a new category.
    QTest::newRow("connection nodes") << 0 << 4 << QStringLiteral("Узел верхний");
    QTest::newRow("KMS") << 1 << 2 << QStringLiteral("тройник");
    QTest::newRow("chemical resistance") << 2 << 2 << QStringLiteral("C3H6O");
    QTest::newRow("radiator valves") << 3 << 2 << QStringLiteral("RLV 32");
    QTest::newRow("coolants") << 4 << 1 << QStringLiteral("4200");
}

void TestEditorTables::enterCommitsTheCellAndPressesNoButton()
{
    QFETCH(int, index);
    QFETCH(int, column);
    QFETCH(QString, typed);
    const CTableCase& tableCase = TableCases()[size_t(index)];
    const std::unique_ptr<QDialog> editor = Show(tableCase);
    QVERIFY(editor);
    QTableWidget* table = Table(editor.get());
    const int rows = table->rowCount();

    table->setCurrentCell(0, column);
    table->editItem(table->item(0, column));
    // editItem gives the focus to the line edit it opens in the cell. The cast yields null if
    // something else has the focus, for example when no editor was opened.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edit);
    // With the old text selected, insert replaces it. Return is then the one key event the dialog
    // could mistake for a press of its default button.
    edit->selectAll();
    edit->insert(typed);
    // Should a button open a dialog after all, it fails the test as unexpected.
    QTest::keyClick(edit, Qt::Key_Return);
    // The item delegate may commit and close its editor through the event loop after the key press
    // returns, so both checks wait instead of looking once.
    QTRY_COMPARE(Cell(table, 0, column), typed);
    // The focus has to be back on the table before the next key is sent, as that step is about
    // Enter outside an edit.
    QTRY_VERIFY(QApplication::focusWidget() == table);
    QVERIFY(EditorChanged(editor.get()));

    // Outside an edit Enter moves to the cell below.
    QTest::keyClick(table, Qt::Key_Enter);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), column);

    // Lets queued events run, so that a dialog or an added row that comes late is seen by the
    // checks below.
    QTest::qWait(50);
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    // The row count catches a pressed add button, the visible window a pressed button that closes
    // the dialog.
    QCOMPARE(table->rowCount(), rows);
    QVERIFY(editor->isVisible());
    QCOMPARE(MessageBoxTexts(), QStringList());
}

// Each text breaks the rule of its column in its own way: "два" and "abc" are not numbers, "-1" is
// negative, and "0" for the capacity is a number but not above 0, where the accepted range begins.
void TestEditorTables::refusedTextAsksBeforeClosing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("connection nodes, system") << 0 << 1 << QStringLiteral("два");
    QTest::newRow("KMS, coefficient") << 1 << 1 << QStringLiteral("-1");
    QTest::newRow("chemical resistance, mark") << 2 << 4 << QStringLiteral("да");
    QTest::newRow("radiator valves, capacity") << 3 << 5 << QStringLiteral("0");
    QTest::newRow("coolants, density") << 4 << 2 << QStringLiteral("abc");
}

// The only edit is a refused text: Cancel and Escape ask all the same; No
// keeps the editor open with the text, Yes closes it.
void TestEditorTables::refusedTextAsksBeforeClosing()
{
    QFETCH(int, index);
    QFETCH(int, column);
    QFETCH(QString, typed);
    const CTableCase& tableCase = TableCases()[size_t(index)];
    const std::unique_ptr<QDialog> editor = Show(tableCase);
    QVERIFY(editor);
    QTableWidget* table = Table(editor.get());
    // Loading records alone must not count as a change; otherwise the question further down would
    // prove nothing about the refused text.
    QVERIFY(!EditorChanged(editor.get()));

    // A fragment is enough here, since the rest of the refusal differs from editor to editor.
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \""));
    TypeIntoCell(table, 0, column, typed);
    QCOMPARE(MessageBoxTexts().size(), 1);
    // The refused cell stays marked by a tooltip after the message is gone.
    QVERIFY(!table->item(0, column)->toolTip().isEmpty());

    const QString question = QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от них?");
    QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от"));
    Button(editor.get(), "m_pCancelBtn")->click();
    QVERIFY(editor->isVisible());
    // Answering No must not roll the cell back either: the refused text is still there to be
    // corrected.
    QCOMPARE(Cell(table, 0, column), typed);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от"));
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    // The first message is the refusal, so mid(1) leaves the questions from Cancel and from
    // Escape, which must be the same. The outer parentheses keep the macro from splitting its
    // arguments at the comma inside the braces.
    QCOMPARE(MessageBoxTexts().mid(1), (QStringList{question, question}));
}

// A new valve has no capacity: OK names its row and column and stays open;
// with the capacity typed, the valve is stored. The group with the new
// valve is shown again although another was chosen.
void TestEditorTables::newValveWithoutCapacityIsRefused()
{
    CEditorFixture fixture;
    // Filled inside the lambda and compared after the editor has closed. A failing QVERIFY or
    // QCOMPARE in the lambda returns from the lambda only, not from the test.
    QString refusal;
    int currentRow = -1;
    QString shownGroup;
    QVERIFY(RunEditor<CRadiatorValvesRedactorDialog>(
        fixture.Holder().GetRadiatorValvesDatabase().data(), [&](CRadiatorValvesRedactorDialog* d) {
            QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Запорные клапаны")));
            d->m_pAdd2->click();
            TypeIntoCell(d->m_pDataTableWidget, 1, 2, QStringLiteral("RLV 25"));
            // Switches away from the group with the incomplete valve, so the refusal has to find a
            // row that is not on display and bring its group back.
            QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Термостатические клапаны")));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Пропуск. способность, м3/ч"));
            d->m_pOKBtn->click();
            QVERIFY(d->isVisible());
            refusal = MessageBoxTexts().value(0);
            shownGroup = d->m_pComboBox1->currentText();
            currentRow = d->m_pDataTableWidget->currentRow();
            QCOMPARE(d->m_pDataTableWidget->currentColumn(), 5);
            // Typed with a decimal comma and expected as 2.5 below. OK is not pressed again here;
            // the saving that the later checks rely on happens after the lambda has returned.
            TypeIntoCell(d->m_pDataTableWidget, 1, 5, QStringLiteral("2,5"));
        }));
    QCOMPARE(refusal, QStringLiteral("Значение в строке 2, столбце \"Пропуск. способность, м3/ч\" не принято. Значение "
                                     "не задано. Введите число больше 0 и не больше 10000."));
    QCOMPARE(shownGroup, QStringLiteral("Запорные клапаны"));
    QCOMPARE(currentRow, 1);
    // Reopens the database, so the valve is looked up in what was written and not in the objects
    // the editor worked on.
    const CRadiatorValveGroup* group =
        fixture.Reopen().GetRadiatorValvesDatabase()->FindGroup(QStringLiteral("Запорные клапаны"));
    QVERIFY(group);
    QCOMPARE(int(group->valves.size()), 2);
    QCOMPARE(group->valves[1].model, QStringLiteral("RLV 25"));
    QCOMPARE(group->valves[1].koef, 2.5);
    QCOMPARE(fixture.Holder().GetLoadProblems(), QStringList());
}

// A new property row has no heat capacity, density or viscosity: OK names
// the first one missing; with all typed the row is stored.
void TestEditorTables::newCoolantRowWithoutPropertiesIsRefused()
{
    CEditorFixture fixture;
    QStringList refusals;
    QVERIFY(RunEditor<CCoolantRedactorDialog>(
        fixture.Holder().GetCoolantDatabase().data(), [&](CCoolantRedactorDialog* d) {
            QuorelTest::AnswerNextInputDialog(QStringLiteral("Рассол"), true, QStringLiteral("Добавление нового теплоносителя"));
            d->m_pAdd1->click();
            QTest::keyClicks(d->m_lineEditId, QStringLiteral("7"));
            d->m_pAddToTable->click();
            // A missing value shows as an empty cell and not as 0, which lets the editor tell "not
            // set" from a number that was typed.
            QCOMPARE(Cell(d->m_pDataTableWidget, 0, 1), QString());
            TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("5"));
            TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("3500"));
            // Heat capacity is filled by now, so density is the first gap from the left; once it
            // is typed, the next OK must name the viscosity.
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Плотность, кг/м3"));
            d->m_pOKBtn->click();
            QVERIFY(d->isVisible());
            TypeIntoCell(d->m_pDataTableWidget, 0, 2, QStringLiteral("1100"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Вязкость, м2/с * 10^6 (кинематическая)"));
            d->m_pOKBtn->click();
            QVERIFY(d->isVisible());
            refusals = MessageBoxTexts();
            TypeIntoCell(d->m_pDataTableWidget, 0, 3, QStringLiteral("2"));
        }));
    QCOMPARE(refusals,
             QStringList({QStringLiteral("Значение в строке 1, столбце \"Плотность, кг/м3\" не принято. Значение не "
                                         "задано. Введите число больше 0 и не больше 3000."),
                          QStringLiteral("Значение в строке 1, столбце \"Вязкость, м2/с * 10^6 (кинематическая)\" не "
                                         "принято. Значение не задано. Введите число больше 0 и не больше 100000.")}));
    const CCoolantEntry* brine = fixture.Reopen().GetCoolantDatabase()->FindCoolant(QStringLiteral("Рассол"));
    QVERIFY(brine);
    QCOMPARE(int(brine->rows.size()), 1);
    // Rows are found by temperature, the value typed into column 0; columns 1, 2 and 3 come back
    // as C, RO and VZK.
    QVERIFY(brine->FindRow(5));
    QCOMPARE(brine->FindRow(5)->C, 3500.0);
    QCOMPARE(brine->FindRow(5)->RO, 1100.0);
    QCOMPARE(brine->FindRow(5)->VZK, 2.0);
    QCOMPARE(fixture.Holder().GetLoadProblems(), QStringList());
}

// A new node belongs to no system yet: its system cell is empty and OK is
// refused until one of 1 to 4 is typed.
void TestEditorTables::newNodeWithoutSystemIsRefused()
{
    CEditorFixture fixture;
    QString refusal;
    QVERIFY(RunEditor<CConnectionNodesRedactorDialog>(
        fixture.Holder().GetConnectionNodesDatabase().data(), [&](CConnectionNodesRedactorDialog* d) {
            d->m_pAddItem->click();
            // The fixture holds three nodes, so the added one is row 3, and the messages call it
            // row 4.
            QCOMPARE(Cell(d->m_pDataTableWidget, 3, 1), QString());
            TypeIntoCell(d->m_pDataTableWidget, 3, 4, QStringLiteral("Проточный узел"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Номер системы"));
            d->m_pOKBtn->click();
            QVERIFY(d->isVisible());
            refusal = MessageBoxTexts().value(0);
            TypeIntoCell(d->m_pDataTableWidget, 3, 1, QStringLiteral("3"));
        }));
    QCOMPARE(refusal, QStringLiteral("Значение в строке 4, столбце \"Номер системы\" не принято. Значение не задано. "
                                     "Введите число от 1 до 4."));
    const auto& nodes = fixture.Reopen().GetConnectionNodesDatabase()->GetNodes();
    QCOMPARE(int(nodes.size()), 4);
    QCOMPARE(nodes[3].description, QStringLiteral("Проточный узел"));
    QCOMPARE(nodes[3].sysNum, 3);
    QCOMPARE(fixture.Holder().GetLoadProblems(), QStringList());
}

// A new pipe type has no sizes: OK names the outer diameter first; with
// every value typed the pipe is stored.
void TestEditorTables::newPipeWithoutDiametersIsRefused()
{
    CEditorFixture fixture;
    QString refusal;
    QVERIFY(RunEditor<CPipeRedactorDialog>(fixture.Holder().GetPipeDatabase().data(), [&](CPipeRedactorDialog* d) {
        QuorelTest::AnswerNextInputDialog(QStringLiteral("PP-R 20x2.8"), true, QStringLiteral("Добавление нового типа трубы"));
        d->m_pAdd1->click();
        // Every size of the new type is still empty, and the refusal names the leftmost one.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Наружный Ø, мм"));
        d->m_pOKBtn->click();
        QVERIFY(d->isVisible());
        refusal = MessageBoxTexts().value(0);
        TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("20"));
        TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("14,4"));
        TypeIntoCell(d->m_pDataTableWidget, 0, 2, QStringLiteral("0.007"));
        TypeIntoCell(d->m_pDataTableWidget, 0, 3, QStringLiteral("0.24"));
    }));
    QCOMPARE(refusal, QStringLiteral("Значение в строке 1, столбце \"Наружный Ø, мм\" не принято. Значение не задано. "
                                     "Введите число больше 0 и не больше 10000."));
    const auto* pipe = fixture.Reopen().GetPipeDatabase()->FindPipe(QStringLiteral("PP-R 20x2.8"));
    QVERIFY(pipe);
    // The inner diameter is kept as text, and the comma typed as "14,4" has become a point.
    QCOMPARE(pipe->d_inside, QStringLiteral("14.4"));
    QCOMPARE(fixture.Holder().GetLoadProblems(), QStringList());
}

// A new material has no conductivity: OK names it; the density may stay
// empty.
void TestEditorTables::newMaterialWithoutConductivityIsRefused()
{
    CEditorFixture fixture;
    QString refusal;
    QString group;
    QVERIFY(RunEditor<CMaterialRedactorDialog>(
        fixture.Holder().GetMaterialDatabase().data(), [&](CMaterialRedactorDialog* d) {
            // The new material goes into the group on display, so its name is noted here for the
            // lookup after reopening.
            group = d->m_pComboBox1->currentText();
            QuorelTest::AnswerNextInputDialog(QStringLiteral("Пенополистирол"), true, QStringLiteral("Добавление нового материала"));
            d->m_pAdd2->click();
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("К теплопроводности, Вт/м К"));
            d->m_pOKBtn->click();
            QVERIFY(d->isVisible());
            refusal = MessageBoxTexts().value(0);
            // The conductivity is the only value typed: the save must succeed with the density
            // left empty.
            TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("0,041"));
        }));
    QCOMPARE(refusal, QStringLiteral("Значение в строке 1, столбце \"К теплопроводности, Вт/м К\" не принято. "
                                     "Значение не задано. Введите число больше 0 и не больше 1000."));
    const auto* material =
        fixture.Reopen().GetMaterialDatabase()->FindGroup(group)->FindMaterial(QStringLiteral("Пенополистирол"));
    QVERIFY(material);
    QCOMPARE(material->GetK2(), QStringLiteral("0.041"));
    QCOMPARE(fixture.Holder().GetLoadProblems(), QStringList());
}

// Supplies main with the application object the widgets need and runs the slots. The moc file is
// included after it because a class with Q_OBJECT that is defined in a .cpp file needs its
// generated code in the same translation unit.
QTEST_MAIN(TestEditorTables)
#include "tst_editor_tables.moc"
