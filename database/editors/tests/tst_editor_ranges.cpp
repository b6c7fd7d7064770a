// Every reference editor refuses a value its quantity cannot have where it
// is typed, with the range the database's loader checks the stored value
// with: the cell keeps the typed text, marked, with the reason as its
// tooltip; the message names the value and the range (as for letters); the
// record keeps its value; OK is refused while the cell is refused; a value
// within the range is then taken and saved.
#include "EditorCaseSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace
{

using Pick = QuorelInterfaces::IQuorelCommonDatabase* (*)(CCommonDatabaseSet&);

// One case of the table, filled by position, so a new field or a changed order means touching
// every entry. Combo choices, cell, typed text and expected message drive the dialog; the last
// field judges what was saved.
struct CRefusal
{
    // Becomes the data tag of the test row, so it names the case in a failure report and can
    // select it on the command line.
    const char* name;
    // A plain function pointer, so the lambdas given here capture nothing and spell out the base
    // class as return type; a deduced derived pointer would not convert. It takes the set as an
    // argument because the table is shared while the fixture belongs to one test row.
    Pick database;
    // An empty list leaves the combos alone, for editors whose table is used just as it opens.
    QStringList path; // the items chosen in combos 1, 2, 3
    // Row and column count from 0, while the message on OK counts rows from 1.
    int row;
    int column;
    QString typed;
    // Compared whole, so a change of wording in an editor must be made here too.
    QString message;
    // Has to pass the same check that refused the typed text. Some entries sit exactly on the
    // limit to show that the limit itself is allowed.
    QString good;
    // Gets the reopened set. QCOMPARE leaves just this function when it fails, so it has to return
    // void.
    std::function<void(CCommonDatabaseSet&)> check; // the saved good value
};

// Builds the text for a number outside its limits: "0" with "от 1 до 4" ends in "Введите число от
// 1 до 4."
QString OutOfRange(const QString& value, const QString& range)
{
    // Both strings go into one arg call, which fills the places in a single pass; a percent sign
    // inside the value could not be mistaken for a place.
    return QStringLiteral("Значение \"%1\" вне допустимых пределов. Введите число %2.").arg(value, range);
}

// For text that does not parse: the same range wording follows, plus an example showing that comma
// and point are both accepted.
QString NotANumber(const QString& value, const QString& range)
{
    return QStringLiteral("Значение \"%1\" не является числом. Введите число %2, например 0,5 или 0.5.")
        .arg(value, range);
}

// Serves both the data function and the test, so an index made by one means the same case in the
// other.
const std::vector<CRefusal>& Refusals()
{
    // Built on the first call, thus after QTEST_MAIN has started, and kept until exit; references
    // to its elements stay valid because the vector is const.
    static const std::vector<CRefusal> refusals = {
        {"coolant viscosity -0.5", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetCoolantDatabase().data();
         },
         {QStringLiteral("Вода")}, 0, 3, QStringLiteral("-0.5"),
         OutOfRange(QStringLiteral("-0.5"), QStringLiteral("больше 0 и не больше 100000")), QStringLiteral("1,79"),
         [](CCommonDatabaseSet& h) {
             // Typed as "1,79" with a comma and read back as the number 1.79.
             QCOMPARE(h.GetCoolantDatabase()->FindCoolant(QStringLiteral("Вода"))->FindRow(0)->VZK, 1.79);
         }},
        {"coolant viscosity letters", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetCoolantDatabase().data();
         },
         {QStringLiteral("Вода")}, 0, 3, QStringLiteral("abc"),
         NotANumber(QStringLiteral("abc"), QStringLiteral("больше 0 и не больше 100000")), QStringLiteral("1.8"),
         [](CCommonDatabaseSet& h) {
             // Same cell as the case before, now with letters and then a decimal point: the
             // message changes, the range in it does not.
             QCOMPARE(h.GetCoolantDatabase()->FindCoolant(QStringLiteral("Вода"))->FindRow(0)->VZK, 1.8);
         }},
        {"local resistance -0.75", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetKmsDatabase().data();
         },
         {QStringLiteral("Отопительные приборы"), QStringLiteral("Радиатор чугунный"), QStringLiteral("МС-140")}, 0, 1,
         QStringLiteral("-0.75"), OutOfRange(QStringLiteral("-0.75"), QStringLiteral("от 0 до 100000")),
         QStringLiteral("1.4"),
         [](CCommonDatabaseSet& h) {
             const auto* mark = h.GetKmsDatabase()
                                    ->FindCategory(QStringLiteral("Отопительные приборы"))
                                    ->FindDevice(QStringLiteral("Радиатор чугунный"))
                                    ->FindMark(QStringLiteral("МС-140"));
             // The edited row 0 is looked up by its key "15", so the case relies on that entry
             // being shown first.
             QCOMPARE(mark->FindEntry(QStringLiteral("15"))->KMS, 1.4);
         }},
        {"opening coefficient -2", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetEmbrasureDatabase().data();
         },
         {QStringLiteral("Окна")}, 0, 4, QStringLiteral("-2"),
         OutOfRange(QStringLiteral("-2"), QStringLiteral("больше 0 и не больше 100")),
         QStringLiteral("1.9"),
         [](CCommonDatabaseSet& h) {
             // This coefficient is kept as text, hence the comparison with a string. Taking the
             // first group and first opening assumes that "Окна" leads the groups and that row 0
             // shows its first opening.
             QCOMPARE(h.GetEmbrasureDatabase()->GetGroups().front().GetOpenings().front().GetK_teploperedachi(),
                      QStringLiteral("1.9"));
         }},
        // A heat-transfer coefficient that is given is above 0.
        {"opening coefficient 0", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetEmbrasureDatabase().data();
         },
         {QStringLiteral("Окна")}, 0, 4, QStringLiteral("0"),
         OutOfRange(QStringLiteral("0"), QStringLiteral("больше 0 и не больше 100")), QStringLiteral("2,1"),
         [](CCommonDatabaseSet& h) {
             // Typed "2,1" and saved "2.1": a text field is stored with a point whichever
             // separator was typed.
             QCOMPARE(h.GetEmbrasureDatabase()->GetGroups().front().GetOpenings().front().GetK_teploperedachi(),
                      QStringLiteral("2.1"));
         }},
        // The first consumer: 250 l a day in all, 105 of them hot; the hot
        // norm cannot be above the total.
        {"SNiP hot daily norm above the total", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConsumerDatabase().data();
         },
         {QStringLiteral("Жилые дома")}, 0, 2, QStringLiteral("400"),
         QStringLiteral("Расход в столбце \"Сутки ГВС, л/сут\" (400) больше общего расхода в столбце \"Сутки общий, "
                        "л/сут\" (250): расход горячей или холодной воды не может быть больше общего."),
         QStringLiteral("250"),
         [](CCommonDatabaseSet& h) {
             // 250 equals the total, so a hot norm equal to the total is allowed and 400 is not.
             // Column 2, the daily hot norm in the message, is held in ExpenseHour.
             QCOMPARE(h.GetConsumerDatabase()->GetCategories().front().subCategories.front().ExpenseHour,
                      QStringLiteral("250"));
         }},
        // The total below the hot norm (105) is refused the same way.
        {"SNiP total daily norm below the hot one", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConsumerDatabase().data();
         },
         {QStringLiteral("Жилые дома")}, 0, 1, QStringLiteral("100"),
         QStringLiteral("Расход в столбце \"Сутки ГВС, л/сут\" (105) больше общего расхода в столбце \"Сутки общий, "
                        "л/сут\" (100): расход горячей или холодной воды не может быть больше общего."),
         QStringLiteral("105"),
         [](CCommonDatabaseSet& h) {
             // The typed cell is the total, yet the message still opens with the hot column: 105
             // is the untouched hot norm and 100 the typed total. The good value 105 is again the
             // equal case.
             QCOMPARE(h.GetConsumerDatabase()->GetCategories().front().subCategories.front().ExpenseGeneral,
                      QStringLiteral("105"));
         }},
        {"SNiP daily norm -5", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConsumerDatabase().data();
         },
         {QStringLiteral("Жилые дома")}, 0, 1, QStringLiteral("-5"),
         OutOfRange(QStringLiteral("-5"), QStringLiteral("от 0 до 1000000")), QStringLiteral("260"),
         [](CCommonDatabaseSet& h) {
             // -5 is also below the hot norm of 105, but the expected message is the range one, so
             // the range has to be checked before the two columns are compared. 260 passes both.
             QCOMPARE(h.GetConsumerDatabase()->GetCategories().front().subCategories.front().ExpenseGeneral,
                      QStringLiteral("260"));
         }},
        {"SP draw duration 0", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConsumerSPDatabase().data();
         },
         {QStringLiteral("Жилые здания")}, 0, 3, QStringLiteral("0"),
         OutOfRange(QStringLiteral("0"), QStringLiteral("больше 0 и не больше 24")), QStringLiteral("18"),
         [](CCommonDatabaseSet& h) {
             // The lower limit is exclusive here, so 0 itself is refused, unlike the daily norm
             // above, whose range starts from 0.
             QCOMPARE(h.GetConsumerSPDatabase()->GetCategories().front().subCategories.front().DrawDuration,
                      QStringLiteral("18"));
         }},
        {"DIN pressure -0.1", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetDeviceDINDatabase().data();
         },
         {QStringLiteral("Ванна")}, 0, 0, QStringLiteral("-0.1"),
         OutOfRange(QStringLiteral("-0.1"), QStringLiteral("от 0 до 100")), QStringLiteral("0.1"),
         [](CCommonDatabaseSet& h) {
             QCOMPARE(h.GetDeviceDINDatabase()->FindDevice(QStringLiteral("Ванна"))->Pressure, QStringLiteral("0.1"));
         }},
        {"DIN flow -1", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetDeviceDINDatabase().data();
         },
         {QStringLiteral("Ванна")}, 0, 1, QStringLiteral("-1"), OutOfRange(QStringLiteral("-1"), QStringLiteral("от 0 до 100")),
         QStringLiteral("0.3"),
         [](CCommonDatabaseSet& h) {
             // Column 1 of this table is the one stored in ExpenditureCold.
             QCOMPARE(h.GetDeviceDINDatabase()->FindDevice(QStringLiteral("Ванна"))->ExpenditureCold,
                      QStringLiteral("0.3"));
         }},
        {"device heat flow -100", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetHeatingDevicesDatabase().data();
         },
         {QStringLiteral("Радиаторы чугунные секционные")}, 0, 8, QStringLiteral("-100"),
         OutOfRange(QStringLiteral("-100"), QStringLiteral("больше 0 и не больше 1000000")), QStringLiteral("165"),
         [](CCommonDatabaseSet& h) {
             QCOMPARE(h.GetHeatingDevicesDatabase()
                          ->FindGroup(QStringLiteral("Радиаторы чугунные секционные"))
                          ->devices.front()
                          .heatFlowUsual,
                      165.0);
         }},
        {"device height 0", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetHeatingDevicesDatabase().data();
         },
         {QStringLiteral("Радиаторы чугунные секционные")}, 0, 5, QStringLiteral("0"),
         OutOfRange(QStringLiteral("0"), QStringLiteral("больше 0 и не больше 100000")), QStringLiteral("590"),
         [](CCommonDatabaseSet& h) {
             // Height is checked as a whole number, while heat flow and exponent of the same first
             // device are checked as fractions.
             QCOMPARE(h.GetHeatingDevicesDatabase()
                          ->FindGroup(QStringLiteral("Радиаторы чугунные секционные"))
                          ->devices.front()
                          .height,
                      590);
         }},
        {"device exponent 0", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetHeatingDevicesDatabase().data();
         },
         {QStringLiteral("Радиаторы чугунные секционные")}, 0, 10, QStringLiteral("0"),
         OutOfRange(QStringLiteral("0"), QStringLiteral("больше 0 и не больше 5")), QStringLiteral("0.3"),
         [](CCommonDatabaseSet& h) {
             QCOMPARE(h.GetHeatingDevicesDatabase()
                          ->FindGroup(QStringLiteral("Радиаторы чугунные секционные"))
                          ->devices.front()
                          .exponentUsual,
                      0.3);
         }},
        {"flow-in coefficient -0.5", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             // No combo has to be set for this editor. Row 1 is looked up afterwards as node 2, so
             // the case relies on the nodes being shown in number order from 1.
             return h.GetConnectionNodesDatabase().data();
         },
         {}, 1, 3, QStringLiteral("-0.5"), OutOfRange(QStringLiteral("-0.5"), QStringLiteral("от 0 до 1")),
         QStringLiteral("0.4"),
         [](CCommonDatabaseSet& h) { QCOMPARE(h.GetConnectionNodesDatabase()->FindNode(2)->leaking, 0.4); }},
        // The heating-device module knows the systems 1 to 4.
        {"node system 9", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetConnectionNodesDatabase().data();
         },
         {}, 1, 1, QStringLiteral("9"), OutOfRange(QStringLiteral("9"), QStringLiteral("от 1 до 4")),
         QStringLiteral("4"),
         [](CCommonDatabaseSet& h) { QCOMPARE(h.GetConnectionNodesDatabase()->FindNode(2)->sysNum, 4); }},
        {"node system 0", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             // The pair of system cases steps outside both ends: 9 above and 0 below. The case
             // above also saves 4, showing that the upper end is included.
             return h.GetConnectionNodesDatabase().data();
         },
         {}, 0, 1, QStringLiteral("0"), OutOfRange(QStringLiteral("0"), QStringLiteral("от 1 до 4")),
         QStringLiteral("3"),
         [](CCommonDatabaseSet& h) { QCOMPARE(h.GetConnectionNodesDatabase()->FindNode(1)->sysNum, 3); }},
        {"valve capacity -1", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetRadiatorValvesDatabase().data();
         },
         {QStringLiteral("Запорные клапаны")}, 0, 5, QStringLiteral("-1"),
         OutOfRange(QStringLiteral("-1"), QStringLiteral("больше 0 и не больше 10000")), QStringLiteral("2.6"),
         [](CCommonDatabaseSet& h) {
             QCOMPARE(h.GetRadiatorValvesDatabase()->FindGroup(QStringLiteral("Запорные клапаны"))->valves.front().koef,
                      2.6);
         }},
        {"concentration -10 %", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetChemicalResistanceDatabase().data();
         },
         {}, 1, 1, QStringLiteral("-10"), OutOfRange(QStringLiteral("-10"), QStringLiteral("от 0 до 100")),
         QStringLiteral("20"),
         [](CCommonDatabaseSet& h) {
             // Held as text though checked as a number; the record index equals the table row,
             // both 1.
             QCOMPARE(h.GetChemicalResistanceDatabase()->GetRecords()[1].concentration, QStringLiteral("20"));
         }},
        {"concentration letters", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetChemicalResistanceDatabase().data();
         },
         {}, 1, 1, QStringLiteral("abc"), NotANumber(QStringLiteral("abc"), QStringLiteral("от 0 до 100")),
         QStringLiteral("15"),
         [](CCommonDatabaseSet& h) {
             QCOMPARE(h.GetChemicalResistanceDatabase()->GetRecords()[1].concentration, QStringLiteral("15"));
         }},
        // A pipe's wall has a thickness: 30 mm inside a pipe 21.3 mm across
        // is refused like a value out of range.
        {"pipe inner diameter above the outer", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* {
             return h.GetPipeDatabase().data();
         },
         {QStringLiteral("Сталь ВГП 15")}, 0, 1, QStringLiteral("30"),
         QStringLiteral("Внутренний диаметр 30 мм должен быть меньше наружного диаметра 21.3 мм."),
         QStringLiteral("15.8"),
         [](CCommonDatabaseSet& h) {
             // 15.8 is below the outer 21.3, so the wall is 2.75 mm thick and the pair is
             // accepted.
             QCOMPARE(h.GetPipeDatabase()->FindPipe(QStringLiteral("Сталь ВГП 15"))->d_inside, QStringLiteral("15.8"));
         }},
    };
    return refusals;
}

} // namespace

// Qt Test finds the private slots by name: init and cleanup run around each test function and each
// data row, and the slot ending in _data supplies the rows of its namesake.
class TestEditorRanges : public QObject
{
    Q_OBJECT

private slots:
    // Checking after each row pins a stray dialog on the case that raised it.
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    // Drops answers left by a row that failed halfway, which could otherwise be given to a dialog
    // of the next one.
    void init() { QuorelTest::ClearAnswers(); }
    void valueOutOfRangeIsRefusedWhereTyped_data();
    void valueOutOfRangeIsRefusedWhereTyped();
    void escapeWhileEditingCancelsThatEdit();
    void closingWithChangesAsks();
};

void TestEditorRanges::valueOutOfRangeIsRefusedWhereTyped_data()
{
    // Only an index travels through the data table; CRefusal holds functions and would otherwise
    // have to be made known to the meta-type system.
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(Refusals().size()); ++i)
        QTest::newRow(Refusals()[size_t(i)].name) << i;
}

// The dialog is modal, so its steps are queued first as a callback and run inside ShowRedactor;
// the saved data is examined after that returns. A failed check in the callback leaves the
// callback alone, not this function.
void TestEditorRanges::valueOutOfRangeIsRefusedWhereTyped()
{
    QFETCH(int, index);
    const CRefusal& refusal = Refusals()[size_t(index)];
    // Made anew for each row, so cases editing the same cell do not see each other's saved values.
    CEditorFixture fixture;
    // Set by the callback. Without it, an editor that never opened would skip the checks inside
    // unnoticed.
    bool ran = false;
    // The title is given just up to the opening quote, so one line serves the editors of all the
    // databases in the table.
    QuorelTest::AnswerNextDialog(QStringLiteral("Диалоговое окно редактирования базы \""), [&](QDialog* editor) {
        ran = true;
        // Goes from the outer choice to the inner one, as a mark belongs to a device and a device
        // to a category. Three items set m_pComboBox1 to m_pComboBox3.
        for (int level = 0; level < refusal.path.size(); ++level)
        {
            auto* combo = editor->findChild<QComboBox*>(QStringLiteral("m_pComboBox%1").arg(level + 1));
            QVERIFY(combo && ChooseItem(combo, refusal.path[level]));
        }
        QTableWidget* table = Table(editor);
        const QString before = Cell(table, refusal.row, refusal.column);

        // Refused where typed: the cell keeps the text with the reason.
        QuorelTest::ExpectMessageBox(refusal.message);
        // The message appears during this call, so the expectation has to be set before it.
        TypeIntoCell(table, refusal.row, refusal.column, refusal.typed);
        QCOMPARE(MessageBoxTexts(), QStringList{refusal.message});
        QCOMPARE(Cell(table, refusal.row, refusal.column), refusal.typed);
        QCOMPARE(table->item(refusal.row, refusal.column)->toolTip(), refusal.message);

        // OK is refused while the cell keeps it, the reason said again.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение в строке"));
        // The second message comes from this click, and the dialog must survive it.
        Button(editor, "m_pOKBtn")->click();
        QVERIFY(editor->isVisible());
        // The texts add up over the row: one from typing, one from OK.
        QCOMPARE(MessageBoxTexts().size(), 2);
        // For row 0 the text must begin "Значение в строке 1, столбце". The column title in
        // between is left unchecked; the end must be the full reason given on typing.
        QVERIFY2(MessageBoxTexts()[1].startsWith(QStringLiteral("Значение в строке %1, столбце").arg(refusal.row + 1))
                     && MessageBoxTexts()[1].endsWith(refusal.message),
                 qPrintable(MessageBoxTexts()[1]));
        // Makes sure the case points at a cell that had a value to lose, not at a blank one.
        QVERIFY(!before.isEmpty());

        // A value within the range is taken; OK accepts.
        TypeIntoCell(table, refusal.row, refusal.column, refusal.good);
        // Still two: the good value brought no message of its own.
        QCOMPARE(MessageBoxTexts().size(), 2);
        // The mark has to go with the refusal, or a corrected cell would go on showing the old
        // reason.
        QVERIFY(table->item(refusal.row, refusal.column)->toolTip().isEmpty());
        Button(editor, "m_pOKBtn")->click();
        QVERIFY(!editor->isVisible());
    });
    // Returns once the editor is closed, so the callback has finished by the next line.
    refusal.database(fixture.Holder())->ShowRedactor();
    QVERIFY(ran);
    // An answer still waiting would mean that an expected message never came.
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    // The file holds the value within the range, usable again.
    refusal.check(fixture.Reopen());
    // Asked after Reopen, so it is the loader's verdict on the saved value.
    QCOMPARE(fixture.Holder().GetLoadProblems(), QStringList());
}

// Escape while a cell is being edited cancels that edit only: the editor
// stays open, the cell keeps its value, and with nothing changed Cancel
// closes it without a question.
void TestEditorRanges::escapeWhileEditingCancelsThatEdit()
{
    CEditorFixture fixture;
    // Compared at the end to show that opening and cancelling wrote nothing.
    const QByteArray before = fixture.Bytes();
    bool ran = false;
    QuorelTest::AnswerNextDialog(QStringLiteral("Диалоговое окно редактирования базы \"Трубы\""), [&](QDialog* editor) {
        ran = true;
        // Keyboard focus is needed below, and a window not yet on screen may not have it.
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTableWidget* table = Table(editor);
        const QString shown = Cell(table, 0, 3);
        table->setCurrentCell(0, 3);
        table->editItem(table->item(0, 3));
        // The cell's line edit is found through the focus; the cast gives null if something else
        // holds it, which the next line catches.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        QTest::keyClicks(edit, QStringLiteral("777"));
        // Sent to the line edit, not to the dialog, where Escape would mean closing. "777" has not
        // been committed at this point.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(editor->isVisible());
        QCOMPARE(Cell(table, 0, 3), shown);
        QVERIFY(!EditorChanged(editor));
        QCOMPARE(MessageBoxTexts(), QStringList());
        // No answer is queued, so a question here would count as an unexpected dialog.
        Button(editor, "m_pCancelBtn")->click();
        QVERIFY(!editor->isVisible());
    });
    fixture.Holder().GetPipeDatabase()->ShowRedactor();
    QVERIFY(ran);
    QCOMPARE(fixture.Bytes(), before);
}

// With a change made, Cancel, Escape and closing the window ask first; No
// keeps the editor open with the change, Yes throws it away.
void TestEditorRanges::closingWithChangesAsks()
{
    // Three ways of closing are tried with No and then one with Yes; the answer is queued anew
    // before each, as each asks once.
    CEditorFixture fixture;
    const QByteArray before = fixture.Bytes();
    const QString question = QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от них?");
    bool ran = false;
    QuorelTest::AnswerNextDialog(QStringLiteral("Диалоговое окно редактирования базы \"Трубы\""), [&](QDialog* editor) {
        ran = true;
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTableWidget* table = Table(editor);
        // The stored value is 58, so 59 is a real change and an acceptable one.
        TypeIntoCell(table, 0, 3, QStringLiteral("59"));
        QVERIFY(EditorChanged(editor));

        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от"));
        Button(editor, "m_pCancelBtn")->click();
        QVERIFY(editor->isVisible());
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от"));
        // Here the key goes to the dialog itself, with no cell being edited, and so counts as a
        // request to close.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(editor->isVisible());
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от"));
        // The window's own close request, which must lead to the same question as the button and
        // the key.
        editor->close();
        QVERIFY(editor->isVisible());
        // The answers above match the beginning of the question; this compares all three in full.
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(MessageBoxTexts(), (QStringList{question, question, question}));
        QCOMPARE(Cell(table, 0, 3), QStringLiteral("59"));

        // Closes by the same route that No has just stopped, so the answer alone makes the
        // difference.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от"));
        editor->close();
        QVERIFY(!editor->isVisible());
    });
    fixture.Holder().GetPipeDatabase()->ShowRedactor();
    QVERIFY(ran);
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    // Nothing reached the file.
    QCOMPARE(fixture.Bytes(), before);
    // Read from the same set without reopening, so it also shows that the discarded 59 did not
    // stay in the record in memory.
    QCOMPARE(fixture.Holder().GetPipeDatabase()->FindPipe(QStringLiteral("Сталь ВГП 15"))->lamda, QStringLiteral("58"));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestEditorRanges)
#include "tst_editor_ranges.moc"
