// A number cell of every reference editor, typed into key by key as the
// user does and ended with Tab or Enter: a number past the range, a text
// that is no number and an emptied cell of a value that must be given are
// refused aloud, the message naming the row and the column and quoting the
// text; the cell shows the value in force again, nothing counts as changed
// (Cancel asks nothing) and the saved database row keeps its value. A
// valid value is taken and saved.
#include "EditorCaseSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace
{

using Pick = QuorelInterfaces::IQuorelCommonDatabase* (*)(CCommonDatabaseSet&);

// One table cell and all that both tests need for it: how to reach it, what to type and how to
// read the saved value back. The accessors are functions taking the database set, because every
// data row builds its own fixture and reads the value again after the database is reopened.
struct CCellCase
{
    const char* name;
    Pick database;
    // Its length says how many combos are set; an empty list leaves the editor at whatever it
    // opens with.
    QStringList path; // the items chosen in combos 1, 2, 3
    // Zero-based, as the table counts; the messages count from 1, so row 0 is expected there as
    // "строке 1".
    int row;
    int column;
    // May be empty: the header is then not compared, and the message is still checked with the
    // header text the table shows.
    QString header;
    QString range;  // as the messages say it
    // The valid prefix matters because the text is typed key by key: for a limit of 10000 the keys
    // pass through 1000 before reaching 100005. Ranges that go up to 1000000 use 1000005 instead,
    // since 100005 would be accepted there.
    QString past;   // a number past the range whose prefix is valid
    bool required;  // an emptied cell is refused
    QString valid;
    // Compared as text with what stored returns, so it must be spelled that way: "22,5" is typed
    // and "22.5" is expected back.
    QString saved;  // the valid value as the reopened database holds it
    // The value the reopened database holds for the cell.
    std::function<QString(CCommonDatabaseSet&)> stored;
};

// Turns fields held as double into text so that they compare with the string fields. Fifteen
// significant digits bring a decimal such as 165.25 back as written, without the binary tail that
// 17 digits could show.
QString Number(double value)
{
    return QString::number(value, 'g', 15);
}

// Built once, on the first call, and kept until the program ends. The tests pass indexes into this
// vector as test data and hold references to its elements, so it must not change while they run.
const std::vector<CCellCase>& Cases()
{
    static const std::vector<CCellCase> cases = {
        {"pipes, outer diameter",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetPipeDatabase().data(); },
         {QStringLiteral("Сталь ВГП 15")}, 0, 0, QStringLiteral("Наружный Ø, мм"),
         QStringLiteral("больше 0 и не больше 10000"), QStringLiteral("100005"), true, QStringLiteral("22,5"), QStringLiteral("22.5"),
         [](CCommonDatabaseSet& h) {
             // The outer diameter is held as text and goes back unchanged, so its decimal sign is
             // compared too.
             return h.GetPipeDatabase()->FindPipe(QStringLiteral("Сталь ВГП 15"))->d_outside;
         }},
        {"coolants, viscosity",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetCoolantDatabase().data();
         },
         {QStringLiteral("Вода")}, 0, 3, QString(),
         QStringLiteral("больше 0 и не больше 100000"), QStringLiteral("100005"), true, QStringLiteral("1.8"), QStringLiteral("1.8"),
         [](CCommonDatabaseSet& h) {
             // FindRow takes the temperature of the row, not its index: the case edits table row
             // 0, which therefore has to be the row for 0 degrees.
             return Number(h.GetCoolantDatabase()->FindCoolant(QStringLiteral("Вода"))->FindRow(0)->VZK);
         }},
        {"local resistances, coefficient",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetKmsDatabase().data(); },
         {QStringLiteral("Отопительные приборы"), QStringLiteral("Радиатор чугунный"), QStringLiteral("МС-140")}, 0, 1,
         QString(), QStringLiteral("от 0 до 100000"), QStringLiteral("100005"), true, QStringLiteral("1.4"), QStringLiteral("1.4"),
         [](CCommonDatabaseSet& h) {
             // The path picks three levels and the table lists the entries of the chosen mark. The
             // fourth lookup, "15", must name the entry that stands in table row 0, or the test
             // would read a value it did not edit.
             return Number(h.GetKmsDatabase()
                               ->FindCategory(QStringLiteral("Отопительные приборы"))
                               ->FindDevice(QStringLiteral("Радиатор чугунный"))
                               ->FindMark(QStringLiteral("МС-140"))
                               ->FindEntry(QStringLiteral("15"))
                               ->KMS);
         }},
        {"openings, heat-transfer coefficient",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetEmbrasureDatabase().data();
         },
         {QStringLiteral("Окна")}, 0, 4, QString(), QStringLiteral("больше 0 и не больше 100"), QStringLiteral("100005"), false,
         QStringLiteral("1.9"), QStringLiteral("1.9"),
         [](CCommonDatabaseSet& h) {
             // Read by position, not by name: the first group must be the one the path chooses,
             // and its first opening the one in table row 0.
             return h.GetEmbrasureDatabase()->GetGroups().front().GetOpenings().front().GetK_teploperedachi();
         }},
        {"consumers SNiP, daily norm",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConsumerDatabase().data();
         },
         {QStringLiteral("Жилые дома")}, 0, 1, QStringLiteral("Сутки общий, л/сут"),
         QStringLiteral("от 0 до 1000000"), QStringLiteral("1000005"), false, QStringLiteral("260"), QStringLiteral("260"),
         [](CCommonDatabaseSet& h) {
             return h.GetConsumerDatabase()->GetCategories().front().subCategories.front().ExpenseGeneral;
         }},
        {"consumers SP, draw duration",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConsumerSPDatabase().data();
         },
         {QStringLiteral("Жилые здания")}, 0, 3, QString(), QStringLiteral("больше 0 и не больше 24"), QStringLiteral("100005"), false,
         QStringLiteral("18"), QStringLiteral("18"),
         [](CCommonDatabaseSet& h) {
             return h.GetConsumerSPDatabase()->GetCategories().front().subCategories.front().DrawDuration;
         }},
        {"DIN draw-off points, pressure",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetDeviceDINDatabase().data();
         },
         {QStringLiteral("Ванна")}, 0, 0, QString(), QStringLiteral("от 0 до 100"), QStringLiteral("100005"), false, QStringLiteral("0.1"),
         QStringLiteral("0.1"),
         [](CCommonDatabaseSet& h) {
             return h.GetDeviceDINDatabase()->FindDevice(QStringLiteral("Ванна"))->Pressure;
         }},
        {"heating devices, heat flow",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetHeatingDevicesDatabase().data();
         },
         {QStringLiteral("Радиаторы чугунные секционные")}, 0, 8, QString(),
         QStringLiteral("больше 0 и не больше 1000000"), QStringLiteral("1000005"), true, QStringLiteral("165.25"), QStringLiteral("165.25"),
         [](CCommonDatabaseSet& h) {
             // The group is found by name but the device by position, so the first device of the
             // group has to be the one shown in table row 0.
             return Number(h.GetHeatingDevicesDatabase()
                               ->FindGroup(QStringLiteral("Радиаторы чугунные секционные"))
                               ->devices.front()
                               .heatFlowUsual);
         }},
        {"connection nodes, flow-in coefficient",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             // No combo is set for this editor. Table row 1 is the second row, and the value is
             // read back through FindNode(2), so node 2 must stand second in the table.
             return h.GetConnectionNodesDatabase().data();
         },
         {}, 1, 3, QString(), QStringLiteral("от 0 до 1"), QStringLiteral("100005"), true, QStringLiteral("0.4"), QStringLiteral("0.4"),
         [](CCommonDatabaseSet& h) { return Number(h.GetConnectionNodesDatabase()->FindNode(2)->leaking); }},
        {"radiator valves, capacity",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetRadiatorValvesDatabase().data();
         },
         {QStringLiteral("Запорные клапаны")}, 0, 5, QString(), QStringLiteral("больше 0 и не больше 10000"), QStringLiteral("100005"), true,
         QStringLiteral("2.6"), QStringLiteral("2.6"),
         [](CCommonDatabaseSet& h) {
             return Number(
                 h.GetRadiatorValvesDatabase()->FindGroup(QStringLiteral("Запорные клапаны"))->valves.front().koef);
         }},
        {"chemical resistance, concentration",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetChemicalResistanceDatabase().data();
         },
         {}, 1, 1, QString(), QStringLiteral("от 0 до 100"), QStringLiteral("100005"), false, QStringLiteral("20"), QStringLiteral("20"),
         [](CCommonDatabaseSet& h) { return h.GetChemicalResistanceDatabase()->GetRecords()[1].concentration; }},
        {"materials, conductivity",
         [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetMaterialDatabase().data();
         },
         {}, 0, 1, QStringLiteral("К теплопроводности, Вт/м К"), QStringLiteral("больше 0 и не больше 1000"), QStringLiteral("100005"), true,
         QStringLiteral("2.1"), QStringLiteral("2.1"),
         [](CCommonDatabaseSet& h) {
             return h.GetMaterialDatabase()->GetMaterialGroups().front().GetMaterials().front().GetK2();
         }},
    };
    return cases;
}

// QTableWidget returns null for a column whose header item was not set; an empty text then stands
// for it instead of a crash.
QString HeaderOf(const QTableWidget* table, int column)
{
    const QTableWidgetItem* header = table->horizontalHeaderItem(column);
    return header ? header->text() : QString();
}

// Opens the cell's editor as a key on the cell does, types the text over
// what it shows, key by key, and ends the edit with the key.
void TypeIntoCellByKeys(QTableWidget* table, int row, int column, const QString& text, Qt::Key end)
{
    // The cell is made current, scrolled into view and given the focus before its editor is
    // opened. The cell must already hold an item, as item() is what scrolling and editing work on.
    table->setCurrentCell(row, column);
    table->scrollToItem(table->item(row, column));
    table->setFocus();
    table->editItem(table->item(row, column));
    // For a cell being edited indexWidget gives the editor widget. If none opened, or it is not a
    // line edit, the cast yields null and the check ends this helper; the return goes to the
    // caller, which carries on with the test already marked failed.
    auto* edit = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)));
    QVERIFY2(edit, "the cell's editor did not open");
    // Selecting and deleting the old text first makes the typed one replace it. With an empty text
    // the loop below sends nothing, and this is what empties the cell.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text)
    {
        // Qt's key codes for ASCII characters equal the upper-case character: 'a' (0x61) becomes
        // 0x41, which is Qt::Key_A. Other characters have no such code here and reach the line
        // edit through the text given to sendKeyEvent.
        const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
    }
    // Proves that the editor let every character in. Were the last 5 of 100005 blocked, the cell
    // would receive 10000 and the refusal would not be tested at all.
    QCOMPARE(edit->text(), text);
    QTest::keyClick(edit, end);
    // Ending an edit may be finished from the event queue, so events are run before the caller
    // looks at the cell. The line edit may be gone by then and is not used again.
    QTest::qWait(10);
}

// Chooses the case's entry in the level combos.
void ChoosePath(QDialog* editor, const QStringList& path)
{
    // Levels count from 0 and the combo names from 1. The order is top down, so each item is
    // looked for after the choices above it have been made.
    for (int level = 0; level < path.size(); ++level)
    {
        auto* combo = editor->findChild<QComboBox*>(QStringLiteral("m_pComboBox%1").arg(level + 1));
        QVERIFY(combo && ChooseItem(combo, path[level]));
    }
}

} // namespace

// Qt Test calls init before and cleanup after every data row. The expected answers are shared by
// the whole program, so they are cleared on both sides and a row that stopped early leaves nothing
// for the next one.
class TestEditorCellValues : public QObject
{
    Q_OBJECT

private slots:
    void init() { QuorelTest::ClearAnswers(); }
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QuorelTest::ClearAnswers();
    }

    void refusedTextsLeaveTheRowAsSaved_data();
    void refusedTextsLeaveTheRowAsSaved();
    void validValueIsSaved_data();
    void validValueIsSaved();
};

void TestEditorCellValues::refusedTextsLeaveTheRowAsSaved_data()
{
    // The rows must supply the int column "index" that the test fetches.
    AddCaseRows(Cases());
}

// 100005 + Tab, «abc» + Enter and (for a value that must be given) the cell
// emptied + Tab: each refused naming the row and the column and quoting the
// text; the cell shows the value in force; Cancel then closes without a
// question, and OK saves the row as it was.
void TestEditorCellValues::refusedTextsLeaveTheRowAsSaved()
{
    QFETCH(int, index);
    const CCellCase& shown = Cases()[size_t(index)];
    CEditorFixture fixture;
    const QString before = shown.stored(fixture.Holder());
    // An empty text converts to 0, so without this check the numeric comparisons below could pass
    // on a cell that holds nothing.
    QVERIFY(!before.isEmpty());
    // arg fills the lowest-numbered marker left: the row goes in here and %2 stays open until the
    // header is read from the open editor.
    const QString refused = QStringLiteral("Значение в строке %1, столбце \"%2\" не принято. ").arg(shown.row + 1);
    bool ran = false;
    // The script is registered before ShowRedactor opens the dialog it runs on. It works on this
    // function's locals by reference, and a failing check inside it leaves the script, not the
    // test function.
    QuorelTest::AnswerNextDialog(QStringLiteral("Диалоговое окно редактирования базы"), [&](QDialog* editor) {
        ran = true;
        ChoosePath(editor, shown.path);
        QTableWidget* table = Table(editor);
        const QString header = HeaderOf(table, shown.column);
        if (!shown.header.isEmpty())
            QCOMPARE(header, shown.header);
        const QString inForce = Cell(table, shown.row, shown.column);
        // Compared as numbers, because the cell and the database may write the same value
        // differently.
        QCOMPARE(inForce.toDouble(), before.toDouble());

        struct CTyped
        {
            QString text;
            Qt::Key end;
            QString reason;
        };
        std::vector<CTyped> typed = {
            {shown.past, Qt::Key_Tab,
             QStringLiteral("Значение \"%1\" вне допустимых пределов. Введите число %2.").arg(shown.past, shown.range)},
            {QStringLiteral("abc"), Qt::Key_Return,
             QStringLiteral("Значение \"abc\" не является числом. Введите число %1, например 0,5 или 0.5.")
                 .arg(shown.range)},
        };
        // Where the value may be left out, an emptied cell is no refusal, so this step applies to
        // required values alone.
        if (shown.required)
            typed.push_back({QString(), Qt::Key_Tab, QStringLiteral("Значение не задано. Введите число %1.").arg(shown.range)});
        // Collects the messages in order. The full list is compared after each entry, so a
        // repeated or additional box fails at the entry that caused it.
        QStringList said;
        for (const CTyped& one : typed)
        {
            const QString message = refused.arg(header) + one.reason;
            said << message;
            // The box must be expected before the keys that raise it are sent. The start of the
            // text is enough here, as the whole text is compared below.
            QuorelTest::ExpectMessageBox(message.left(60));
            TypeIntoCellByKeys(table, shown.row, shown.column, one.text, one.end);
            QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
            QCOMPARE(MessageBoxTexts(), said);
            // The value in force, as its value object shows it.
            QCOMPARE(Cell(table, shown.row, shown.column).toDouble(), inForce.toDouble());
            // A refused text left standing in a cell is marked by a tooltip; the value in force
            // must carry no such mark.
            QCOMPARE(table->item(shown.row, shown.column)->toolTip(), QString());
            QVERIFY2(!EditorChanged(editor), qPrintable(one.text));
        }
        Button(editor, "m_pOKBtn")->click();
        QTest::qWait(10);
        // OK after the refusals must open no further box: the refused texts are no longer in the
        // table, so nothing is left to object to.
        QCOMPARE(MessageBoxTexts(), said);
        QVERIFY(!editor->isVisible());
    });
    shown.database(fixture.Holder())->ShowRedactor();
    // Without this the test would pass with none of its checks made if the dialog did not open.
    QVERIFY(ran);
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    // Read from the reopened database, not from the objects the editor worked on, and compared as
    // text, so a mere respelling of the number would fail too.
    QCOMPARE(shown.stored(fixture.Reopen()), before);
}

void TestEditorCellValues::validValueIsSaved_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("byTab");
    for (int i = 0; i < int(Cases().size()); ++i)
    {
        // Every case runs twice, once per ending key, as Tab and Enter end a cell edit by
        // different routes.
        QTest::addRow("%s, Tab", Cases()[size_t(i)].name) << i << true;
        QTest::addRow("%s, Enter", Cases()[size_t(i)].name) << i << false;
    }
}

// A valid value typed + Tab or Enter: taken without a word, a change that
// Cancel would ask about, and saved at OK.
void TestEditorCellValues::validValueIsSaved()
{
    QFETCH(int, index);
    QFETCH(bool, byTab);
    const CCellCase& shown = Cases()[size_t(index)];
    // A fixture of its own for every data row: the value saved by the Tab row must not already be
    // there when the Enter row starts.
    CEditorFixture fixture;
    bool ran = false;
    QuorelTest::AnswerNextDialog(QStringLiteral("Диалоговое окно редактирования базы"), [&](QDialog* editor) {
        ran = true;
        ChoosePath(editor, shown.path);
        QTableWidget* table = Table(editor);
        TypeIntoCellByKeys(table, shown.row, shown.column, shown.valid, byTab ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(MessageBoxTexts(), QStringList());
        // Asked before OK closes the editor, while the edit is still unsaved.
        QVERIFY(EditorChanged(editor));
        Button(editor, "m_pOKBtn")->click();
        QTest::qWait(10);
        QCOMPARE(MessageBoxTexts(), QStringList());
        QVERIFY(!editor->isVisible());
    });
    shown.database(fixture.Holder())->ShowRedactor();
    QVERIFY(ran);
    QCOMPARE(shown.stored(fixture.Reopen()), shown.saved);
}

// Supplies main with the application object the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEditorCellValues)
#include "tst_editor_cell_values.moc"
