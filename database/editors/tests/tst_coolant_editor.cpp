// The coolant editor: coolants in name order, rows unique by temperature,
// only the typed cell changes, a coolant without a type number is refused.
#include "EditorTestSupport.h"

#include "CoolantRedactorDialog.h"

#include <QLineEdit>

using QuorelCoolantDatabase::CCoolantEntry;
using QuorelCoolantDatabase::CCoolantRedactorDialog;

namespace
{

// Gives null for a name the database doesn't hold; the checks use that to show that a renamed or
// deleted coolant is gone.
const CCoolantEntry* Find(CCommonDatabaseSet& h, const QString& name)
{
    return h.GetCoolantDatabase()->FindCoolant(name);
}

// Finds a row by the text shown in column 0, not by number, so "20" has to be written just as the
// table writes it. Returns the first match, or -1 when there is none, which the "delete" case uses
// as proof that the row has gone.
int RowOf(QTableWidget* table, const QString& T)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (Cell(table, r, 0) == T)
            return r;
    return -1;
}

// One scenario: the script works the dialog, and the check then reads the reopened database, so it
// sees what was really written. The cancel test uses only the script.
struct CCase
{
    const char* name;
    std::function<void(CCoolantRedactorDialog*)> script;
    std::function<void(CCommonDatabaseSet&)> check;
};

// Shared by the round-trip and cancel tests. The list is built on the first call and kept, so an
// index stored in a data row still points to the same case when the test fetches it.
const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CCoolantRedactorDialog* d) {
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Пропиленгликоль 40%"), true, QStringLiteral("Добавление нового теплоносителя"));
             d->m_pAdd1->click();
             QCOMPARE(d->m_pComboBox1->currentText(), QStringLiteral("Пропиленгликоль 40%"));
             // A new coolant has an empty type number, not 0, because 0 is itself a number that
             // may be entered. The "3" typed next is what the check expects in groupId.
             QCOMPARE(d->m_lineEditId->text(), QString());
             QTest::keyClicks(d->m_lineEditId, QStringLiteral("3"));
             d->m_pAddToTable->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 1);
             // The new row's properties are not given yet.
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 1), QString());
             // Column 0 is the temperature that identifies the row; columns 1, 2 and 3 go to C, RO
             // and VZK. One value is typed with a comma and one with a point, and both must arrive
             // as plain numbers: "3500,5" as 3500.5 and "4.25" as 4.25.
             TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("20"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("3500,5"));
             // Every property of a row is needed: a row with a density of 0
             // would be left out as a fault when the table is read again.
             TypeIntoCell(d->m_pDataTableWidget, 0, 2, QStringLiteral("1038"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 3, QStringLiteral("4.25"));
         },
         [](CCommonDatabaseSet& h) {
             const CCoolantEntry* c = Find(h, QStringLiteral("Пропиленгликоль 40%"));
             QVERIFY(c);
             QCOMPARE(c->groupId, 3);
             QCOMPARE(int(c->rows.size()), 1);
             // The row is looked up and tested before its fields are read, because a missing
             // temperature gives null; a failed QVERIFY returns before the reads.
             QVERIFY(c->FindRow(20));
             QCOMPARE(c->FindRow(20)->C, 3500.5);
             QCOMPARE(c->FindRow(20)->RO, 1038.0);
             QCOMPARE(c->FindRow(20)->VZK, 4.25);
         }},
        {"rename",
         [](CCoolantRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Этиленгликоль 30%")));
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Этиленгликоль 35%"), true, QStringLiteral("Изменение теплоносителя"));
             d->m_pMod1->click();
             QCOMPARE(d->m_pComboBox1->currentText(), QStringLiteral("Этиленгликоль 35%"));
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!Find(h, QStringLiteral("Этиленгликоль 30%")));
             const CCoolantEntry* c = Find(h, QStringLiteral("Этиленгликоль 35%"));
             QVERIFY(c);
             // The type number, the six rows and the value at -10 are those of the old name. They
             // show that the rename kept the whole record and changed nothing but its name.
             QCOMPARE(c->groupId, 2);
             QCOMPARE(int(c->rows.size()), 6);
             QCOMPARE(c->FindRow(-10)->VZK, 6.2);
         }},
        {"delete",
         [](CCoolantRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Вода")));
             // A row first, then the whole coolant, each after a question.
             d->m_pDataTableWidget->setCurrentCell(RowOf(d->m_pDataTableWidget, QStringLiteral("100")), 1);
             // The row to delete is the current one, set just above by searching for its
             // temperature. The question differs from the one for a whole coolant, so a click that
             // reached the wrong delete button wouldn't match it.
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление параметров теплоносителя?"));
             d->m_pDelToTable->click();
             QCOMPARE(RowOf(d->m_pDataTableWidget, QStringLiteral("100")), -1);
             QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Этиленгликоль 30%")));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
             d->m_pDel1->click();
             QCOMPARE(ComboItems(d->m_pComboBox1), QStringList({"Вода"}));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(int(h.GetCoolantDatabase()->GetCoolants().size()), 1);
             QVERIFY(!Find(h, QStringLiteral("Этиленгликоль 30%")));
             // Water starts with 11 rows, from 0 to 100 in steps of 10, so one deleted row leaves
             // 10.
             QCOMPARE(int(Find(h, QStringLiteral("Вода"))->rows.size()), 10);
             QVERIFY(!Find(h, QStringLiteral("Вода"))->FindRow(100));
         }},
        {"cell edit",
         [](CCoolantRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Вода")));
             // The row is searched for by temperature, so the script doesn't depend on its
             // position. The next line makes sure that the table shows the full 1.0031; a
             // shortened display could otherwise pass unnoticed into the record.
             const int row = RowOf(d->m_pDataTableWidget, QStringLiteral("20"));
             QCOMPARE(Cell(d->m_pDataTableWidget, row, 3), QStringLiteral("1.0031"));
             TypeIntoCell(d->m_pDataTableWidget, row, 1, QStringLiteral("4183,25"));
             // Changes the key of a row, not one of its properties. The row at 30 becomes the row
             // at 35 and takes its values along: the check finds 0.8006 and 995.83 under 35 and
             // nothing under 30.
             TypeIntoCell(d->m_pDataTableWidget, RowOf(d->m_pDataTableWidget, QStringLiteral("30")), 0,
                          QStringLiteral("35"));
         },
         [](CCommonDatabaseSet& h) {
             const CCoolantEntry* water = Find(h, QStringLiteral("Вода"));
             QCOMPARE(water->FindRow(20)->C, 4183.25);
             // The values not typed keep every decimal they had.
             QCOMPARE(water->FindRow(20)->RO, 998.39);
             QCOMPARE(water->FindRow(20)->VZK, 1.0031);
             QCOMPARE(water->FindRow(0)->VZK, 1.7908);
             QVERIFY(!water->FindRow(30));
             QCOMPARE(water->FindRow(35)->VZK, 0.8006);
             QCOMPARE(water->FindRow(35)->RO, 995.83);
         }},
    };
    return cases;
}

} // namespace

// The round-trip and cancel tests run the scripts above through a complete dialog. The typing and
// duplicate tests only load a dialog and look at its table and edited records. The last two drive
// the OK button themselves, because they are about when it refuses.
class TestCoolantEditor : public QObject
{
    Q_OBJECT

private slots:
    // Placed here and not in the tests, so that it also runs after a row that failed early.
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    // The queue of answers outlives a single test, so what an earlier row left unused must go
    // before the next one starts.
    void init() { QuorelTest::ClearAnswers(); }

    // The column has to be declared before rows are added. Each row carries only the index of its
    // case, and the case name becomes the row name in the test report.
    void roundTrip_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(Cases().size()); ++i)
            QTest::newRow(Cases()[i].name) << i;
    }

    void roundTrip()
    {
        QFETCH(int, index);
        CEditorFixture fixture;
        QVERIFY(RunEditor<CCoolantRedactorDialog>(fixture.Holder().GetCoolantDatabase().data(), Cases()[index].script));
        // An answer still waiting would mean that a question or message the script prepared for
        // never came up, even if the stored result looked right.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // The check reads from a reopened database and not from the records in memory, so a change
        // that was never written can't pass.
        Cases()[index].check(fixture.Reopen());
    }

    void cancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        // The bytes of the file are the strictest measure of "unchanged": even saving identical
        // records again in another form would show.
        const QByteArray before = fixture.Bytes();
        for (const CCase& c : Cases())
        {
            QVERIFY(RunEditor<CCoolantRedactorDialog>(fixture.Holder().GetCoolantDatabase().data(), c.script, false));
            // Compared after each script, so a failure appears right after the case that caused
            // it. The same fixture then serves the next script, which needs the original coolants.
            QCOMPARE(fixture.Bytes(), before);
        }
        // The file alone isn't enough: the records in memory must be untouched too. The "cell
        // edit" script types 4183.25 here, and the original is 4182.8.
        QCOMPARE(Find(fixture.Holder(), QStringLiteral("Вода"))->FindRow(20)->C, 4182.8);
    }

    // A decimal comma and a decimal point both read; text that is no number
    // is refused with a message; the record keeps its value.
    void typedNumbers_data()
    {
        // "stored" is the density expected in the record afterwards. For rows with a message that
        // is the value water already had at 20, 998.39, since refused text changes nothing.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("comma") << "0,5" << 0.5 << "";
        QTest::newRow("point") << "0.5" << 0.5 << "";
        QTest::newRow("blanks") << " 12.25 " << 12.25 << "";
        // Density in kg/m3: above 0 and up to 3000.
        const QString notANumber =
            QStringLiteral("Значение \"%1\" не является числом. Введите число больше 0 и не больше 3000, например 0,5 "
                           "или 0.5.");
        QTest::newRow("letters") << "abc" << 998.39 << notANumber.arg("abc");
        // A comma is a decimal sign here and never groups thousands, so a text with both signs is
        // refused instead of being read as 1000.5.
        QTest::newRow("grouped") << "1,000.5" << 998.39 << notANumber.arg("1,000.5");
        // An emptied cell quotes no text: the value must be given.
        QTest::newRow("empty") << "" << 998.39
                               << QStringLiteral("Значение не задано. Введите число больше 0 и не больше 3000.");
        // Qt's own conversion accepts "inf" as a number, so a successful conversion isn't enough
        // for a value to be taken; infinity must be refused as well.
        QTest::newRow("infinite") << "inf" << 998.39 << notANumber.arg("inf");
        // Zero reads as a number but lies outside the range, whose lower end is open. It therefore
        // gets the message about limits, not the one about text that is no number.
        QTest::newRow("zero") << "0" << 998.39
                              << "Значение \"0\" вне допустимых пределов. Введите число больше 0 и не больше 3000.";
    }

    void typedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, message);
        CEditorFixture fixture;
        CCoolantRedactorDialog dialog;
        dialog.LoadRecords(fixture.Holder().GetCoolantDatabase()->GetCoolants());
        QVERIFY(ChooseItem(dialog.m_pComboBox1, QStringLiteral("Вода")));
        const int row = RowOf(dialog.m_pDataTableWidget, QStringLiteral("20"));
        // The expected beginning depends on the text: an empty cell has nothing to quote and gets
        // its own wording. For accepted values nothing is expected, and a message would count as
        // an unexpected dialog.
        if (!message.isEmpty())
            QuorelTest::ExpectMessageBox(typed.isEmpty() ? QStringLiteral("Значение не задано.") : QStringLiteral("Значение \"%1\"").arg(typed));
        TypeIntoCell(dialog.m_pDataTableWidget, row, 2, typed);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        const CCoolantEntry* water = nullptr;
        for (const CCoolantEntry& c : dialog.GetEditedRecords())
            if (c.coolantName == QStringLiteral("Вода"))
                water = &c;
        QCOMPARE(water->FindRow(20)->RO, stored);
        if (!message.isEmpty())
        {
            QCOMPARE(ShownTexts(), QStringList{message});
            // The cell keeps what was typed, with the reason.
            QCOMPARE(Cell(dialog.m_pDataTableWidget, row, 2), typed);
            QCOMPARE(dialog.m_pDataTableWidget->item(row, 2)->toolTip(), message);
        }
    }

    void duplicateTemperatures()
    {
        CEditorFixture fixture;
        CCoolantRedactorDialog dialog;
        dialog.LoadRecords(fixture.Holder().GetCoolantDatabase()->GetCoolants());
        QVERIFY(ChooseItem(dialog.m_pComboBox1, QStringLiteral("Вода")));
        // A temperature that another row holds is refused; no row is lost,
        // the cell keeps what was typed with the reason.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Параметр с температурой 20 уже существует!"));
        // The row at 10 is given the temperature of the row at 20. If that were accepted, two rows
        // would share a key and one of them could no longer be found by it.
        TypeIntoCell(dialog.m_pDataTableWidget, RowOf(dialog.m_pDataTableWidget, QStringLiteral("10")), 0,
                     QStringLiteral("20"));
        QCOMPARE(ShownTexts(), QStringList({"Параметр с температурой 20 уже существует!"}));
        // Index 1 is the row that held 10, the second after 0. It is still in its place and still
        // shows the refused "20", while the record keeps all 11 rows.
        QCOMPARE(Cell(dialog.m_pDataTableWidget, 1, 0), QStringLiteral("20"));
        QCOMPARE(dialog.m_pDataTableWidget->item(1, 0)->toolTip(),
                 QStringLiteral("Параметр с температурой 20 уже существует!"));
        for (const CCoolantEntry& c : dialog.GetEditedRecords())
            if (c.coolantName == QStringLiteral("Вода"))
                QCOMPARE(int(c.rows.size()), 11);
    }

    // A new row takes a temperature the coolant does not hold (water's table
    // runs from 0 to 100 °C in steps of 10: 110 °C, then 120 °C; a row at
    // 0 °C could never be added) and no made-up values: its cells stay empty
    // and OK is refused, naming the row and the column, until they are
    // typed; the database never holds it unfilled.
    void newRowTakesTheNextTemperature()
    {
        CEditorFixture fixture;
        QStringList shown;
        // The script runs inside the open dialog, and RunEditor accepts it at the end. The OK
        // click in the middle is a separate, earlier attempt that has to fail.
        QVERIFY(RunEditor<CCoolantRedactorDialog>(fixture.Holder().GetCoolantDatabase().data(), [&](CCoolantRedactorDialog* d) {
            QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Вода")));
            QTableWidget* table = d->m_pDataTableWidget;
            // Remembers how many texts were shown so far, so that the slice taken later holds only
            // the message of the refused OK.
            const int before = ShownTexts().size();
            d->m_pAddToTable->click();
            QCOMPARE(ShownTexts().size(), before);
            QCOMPARE(table->rowCount(), 12);
            // Water has 11 rows, so the new one has index 11. Its temperature is the highest
            // present plus the step: 100 + 10 = 110.
            QCOMPARE(Cell(table, 11, 0), QStringLiteral("110"));
            for (int column = 1; column <= 3; ++column)
                QCOMPARE(Cell(table, 11, column), QString());
            QCOMPARE(table->currentRow(), 11);
            // Not accepted while the row is empty: the first empty cell is
            // named.
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение в строке 12, столбце"));
            // The message counts rows from 1, so the row with index 11 is called row 12. The
            // dialog must still be visible after the click, as closing would have handed over an
            // unfilled row.
            d->m_pOKBtn->click();
            QVERIFY(d->isVisible());
            shown = ShownTexts().mid(before);
            TypeIntoCell(table, 11, 1, QStringLiteral("4229"));
            TypeIntoCell(table, 11, 2, QStringLiteral("951"));
            TypeIntoCell(table, 11, 3, QStringLiteral("0,268"));
            QCOMPARE(Cell(table, 11, 3), QStringLiteral("0.268"));
            // The next one goes a step further.
            d->m_pAddToTable->click();
            // The step is applied again to the new highest row: 110 + 10 = 120. This row is left
            // unfilled, so it has to be deleted before the final OK, which would otherwise be
            // refused again.
            QCOMPARE(Cell(table, 12, 0), QStringLiteral("120"));
            // Not wanted after all: it goes, and the database never sees it.
            table->setCurrentCell(12, 1);
            table->selectRow(12);
            // The question names the temperature, which ties the answer to this row; deleting the
            // filled row at 110 by mistake wouldn't match.
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("температура 120 °С"));
            d->m_pDelToTable->click();
            QCOMPARE(table->rowCount(), 12);
        }));
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QStringLiteral("Значение в строке 12, столбце \"")), qPrintable(shown.first()));
        QVERIFY2(shown.first().contains(QStringLiteral("не задано")), qPrintable(shown.first()));
        const CCoolantEntry* water = Find(fixture.Reopen(), QStringLiteral("Вода"));
        QVERIFY(water);
        // 11 original rows plus the one at 110. The row at 120 was removed before the dialog was
        // accepted and must not turn up in the file.
        QCOMPARE(int(water->rows.size()), 12);
        QVERIFY(water->FindRow(110));
        QCOMPARE(water->FindRow(110)->RO, 951.0);
        QCOMPARE(water->FindRow(110)->VZK, 0.268);
        QVERIFY(!water->FindRow(120));
    }

    // A coolant without a type number is refused at OK until one is typed.
    void okRefusesCoolantWithoutNumber()
    {
        CEditorFixture fixture;
        QStringList shown;
        QVERIFY(RunEditor<CCoolantRedactorDialog>(fixture.Holder().GetCoolantDatabase().data(), [&](CCoolantRedactorDialog* d) {
            QuorelTest::AnswerNextInputDialog(QStringLiteral("Антифриз"), true, QStringLiteral("Добавление нового теплоносителя"));
            d->m_pAdd1->click();
            // Moves to another coolant before OK, so the refusal can't come from looking at the
            // current one only. The dialog has to find the incomplete coolant among the rest.
            QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Вода")));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не задан номер типа \"Антифриз\"! Введите номер типа (целое"));
            d->m_pOKBtn->click();
            QVERIFY(d->isVisible());
            // The refusal brings the coolant at fault back as the current one. The "7" typed below
            // relies on this: it goes to the number field of whichever coolant is current.
            QCOMPARE(d->m_pComboBox1->currentText(), QStringLiteral("Антифриз"));
            shown = ShownTexts();
            QTest::keyClicks(d->m_lineEditId, QStringLiteral("7"));
        }));
        QCOMPARE(shown.last(), QStringLiteral("Не задан номер типа \"Антифриз\"! Введите номер типа (целое число от 0)."));
        // Finding 7 after a reopen shows that the refused attempt did no lasting harm: once the
        // number was typed, the second OK went through and was saved.
        QCOMPARE(Find(fixture.Reopen(), QStringLiteral("Антифриз"))->groupId, 7);
    }
};

// Creates the application object and runs the private slots above. The generated .moc is included
// last, since it needs the full class definition.
QTEST_MAIN(TestCoolantEditor)
#include "tst_coolant_editor.moc"
