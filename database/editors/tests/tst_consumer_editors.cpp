// The two consumer editors: SNiP consumers on two levels, SP consumers on
// three levels with devices copied from a template; numbers typed with a
// decimal comma or point, refused duplicates.
#include "EditorCaseSupport.h"

#include "ConsumerRedactorDialog.h"
#include "ConsumerSPRedactorDialog.h"

using QuorelConsumerDatabase::CConsumerCategory;
using QuorelConsumerDatabase::CConsumerRedactorDialog;
using QuorelConsumerDatabase::CConsumerSubCategory;
using QuorelConsumerSPDatabase::CConsumerSPCategory;
using QuorelConsumerSPDatabase::CConsumerSPRedactorDialog;
using QuorelConsumerSPDatabase::CConsumerSPSubCategory;
using QuorelConsumerSPDatabase::CConsumerSPSubDevice;

namespace
{

// These texts must match the test data letter for letter, since combo items and records are looked
// up by name. Living, Baths and SitBaths belong to the SNiP data, while Public names a category in
// both databases and so serves both sets of cases.
const QString Living = QStringLiteral("Жилые дома");
const QString Public = QStringLiteral("Общественные здания");
const QString Baths = QStringLiteral("С ваннами длиной от 1500 до 1700 мм, оборудованными душами");
const QString SitBaths = QStringLiteral("С сидячими ваннами, оборудованными душами");
const QString Offices = QStringLiteral("Административные здания");

// Walks category, then subcategory, and gives null as soon as either level lacks the name. A null
// result therefore doesn't tell which level failed. A check that something is gone should also
// check that its neighbour is still there, as the "delete" case does with Baths and SitBaths.
const CConsumerSubCategory* FindSub(CCommonDatabaseSet& h, const QString& category, const QString& sub)
{
    const CConsumerCategory* c = h.GetConsumerDatabase()->FindCategory(category);
    return c ? c->FindSubCategory(sub) : nullptr;
}

using CSnipCase = CEditorCase<CConsumerRedactorDialog>;

// Each case is a name, a script that works the open dialog and a check that reads the database set
// afterwards. The round-trip test picks a case by its index in this list, and the cancel test runs
// the same scripts with the dialog rejected, so a script must not rely on its changes being saved.
const std::vector<CSnipCase>& SnipCases()
{
    // Built once, on the first call, and not changed later, so the reference returned and the row
    // indexes handed out by the data function mean the same cases in later calls.
    static const std::vector<CSnipCase> cases = {
        {"add",
         [](CConsumerRedactorDialog* d) {
             // The answer is queued before the click, because the click opens a modal input dialog
             // and the script gets no control back until that dialog is closed. The arguments are
             // the text to enter, whether to accept, and the expected title.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Гостиницы"), true, QStringLiteral("Добавление нового потребителя"));
             d->m_pAdd1->click();
             QCOMPARE(d->m_pComboBox1->currentText(), QStringLiteral("Гостиницы"));
             // A new SNiP category starts with no subcategory, so there is no record for the table
             // to show and it has no rows. The single row appears only once a subcategory is added
             // below.
             QCOMPARE(d->m_pComboBox2->count(), 0);
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 0);
             QuorelTest::AnswerNextInputDialog(QStringLiteral("С общими ваннами"), true, QStringLiteral("Добавление новой подкатегории"));
             d->m_pAdd2->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 1);
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 0), QString());
             TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("1 житель"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("120"));
             // Column 7 goes to ExpenseSecondDeviceGeneral. The comma typed is turned into a point
             // in the cell at once, so "0,2" reads back as "0.2" here and is stored in that form
             // too.
             TypeIntoCell(d->m_pDataTableWidget, 0, 7, QStringLiteral("0,2"));
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 7), QStringLiteral("0.2"));
         },
         [](CCommonDatabaseSet& h) {
             const CConsumerSubCategory* s = FindSub(h, QStringLiteral("Гостиницы"), QStringLiteral("С общими ваннами"));
             QVERIFY(s);
             QCOMPARE(s->Unit, QStringLiteral("1 житель"));
             QCOMPARE(s->ExpenseGeneral, QStringLiteral("120"));
             QCOMPARE(s->ExpenseSecondDeviceGeneral, QStringLiteral("0.2"));
             // A column nobody typed into stays an empty string; it must not turn into "0", which
             // would be a given value.
             QCOMPARE(s->ExpenseSeparateDevices, QString());
             // The new category is expected at the end of the list, so adding one doesn't reorder
             // those already there.
             QCOMPARE(h.GetConsumerDatabase()->GetCategories().back().Category, QStringLiteral("Гостиницы"));
         }},
        {"rename",
         [](CConsumerRedactorDialog* d) {
             // The rename buttons act on the current items of the combos, so the category has to
             // be chosen first. The subcategory isn't chosen: Public holds just one, and it has to
             // stay current while its category is renamed.
             QVERIFY(ChooseItem(d->m_pComboBox1, Public));
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Общественные и административные здания"), true, QStringLiteral("Изменение потребителя"));
             d->m_pMod1->click();
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Конторы"), true, QStringLiteral("Изменение подкатегории потребителя"));
             d->m_pMod2->click();
             // Comparing the whole list shows that the name was replaced. A rename that added a
             // second item would give two entries here.
             QCOMPARE(ComboItems(d->m_pComboBox2), QStringList{QStringLiteral("Конторы")});
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!h.GetConsumerDatabase()->FindCategory(Public));
             const CConsumerSubCategory* s =
                 FindSub(h, QStringLiteral("Общественные и административные здания"), QStringLiteral("Конторы"));
             QVERIFY(s);
             // The figures 12 and 0.15 are those the record had under its old name. Finding them
             // under both new names shows that the rename kept the record and didn't create an
             // empty one.
             QCOMPARE(s->ExpenseGeneral, QStringLiteral("12"));
             QCOMPARE(s->ExpenseSeparateDevices, QStringLiteral("0.15"));
         }},
        {"delete",
         [](CConsumerRedactorDialog* d) {
             // Goes from the lower level to the upper one: a subcategory of Living is removed
             // first, then the whole of Public with what it holds. Each deletion asks its own
             // question, so each has its own queued answer.
             QVERIFY(ChooseItem(d->m_pComboBox1, Living));
             QVERIFY(ChooseItem(d->m_pComboBox2, SitBaths));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление подкатегории?"));
             d->m_pDel2->click();
             QCOMPARE(ComboItems(d->m_pComboBox2), QStringList{Baths});
             // With SitBaths gone, Baths becomes current and the table must follow it: 250 is the
             // value of Baths. A table that still showed the deleted record would fail here.
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 1), QStringLiteral("250"));
             QVERIFY(ChooseItem(d->m_pComboBox1, Public));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
             d->m_pDel1->click();
             QCOMPARE(ComboItems(d->m_pComboBox1), QStringList{Living});
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(int(h.GetConsumerDatabase()->GetCategories().size()), 1);
             // Baths is looked up first to prove that Living itself survived; without that, the
             // absence of SitBaths below could also mean that the category had been lost.
             QVERIFY(FindSub(h, Living, Baths));
             QVERIFY(!FindSub(h, Living, SitBaths));
         }},
        {"cellEdit",
         [](CConsumerRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, Living));
             QVERIFY(ChooseItem(d->m_pComboBox2, SitBaths));
             // Blanks around a number are dropped and the comma becomes a point: " 1,8 " is stored
             // as "1.8" in ExpenseSeparateDevices. Column 0 is plain text, so the unit typed next
             // is stored as it stands.
             TypeIntoCell(d->m_pDataTableWidget, 0, 13, QStringLiteral(" 1,8 "));
             TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("1 жилец"));
         },
         [](CCommonDatabaseSet& h) {
             const CConsumerSubCategory* s = FindSub(h, Living, SitBaths);
             QVERIFY(s);
             QCOMPARE(s->ExpenseSeparateDevices, QStringLiteral("1.8"));
             QCOMPARE(s->Unit, QStringLiteral("1 жилец"));
             // These two fields weren't typed into. They show that editing cells writes only the
             // fields concerned and doesn't disturb the rest of the record.
             QCOMPARE(s->ExpenseHourGeneral, QStringLiteral("15"));
             QCOMPARE(s->ExpenseHotWaterSupplyHour, QStringLiteral("9.2"));
         }},
    };
    return cases;
}

// The same two-step lookup on the SP database, null when either name is missing. Devices are a
// level below, in subDevices of the record returned, and are reached by index or by FindSubDevice.
const CConsumerSPSubCategory* FindSPSub(CCommonDatabaseSet& h, const QString& category, const QString& sub)
{
    const CConsumerSPCategory* c = h.GetConsumerSPDatabase()->FindCategory(category);
    return c ? c->FindSubCategory(sub) : nullptr;
}

// Names in the SP test data. Flats is the consumer of SPLiving that the cases work on; it holds
// two devices, Basin first and Bath second, and the tests that use subDevices[0] depend on that
// order.
const QString SPLiving = QStringLiteral("Жилые здания");
const QString Flats = QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм");
const QString Basin = QStringLiteral("Умывальник");
const QString Bath = QStringLiteral("Ванна");

using CSPCase = CEditorCase<CConsumerSPRedactorDialog>;

// One table row here shows two records at once. Columns 0 and 3 belong to the consumer (Unit,
// DrawDuration); columns 4, 5 and 6 belong to the device current in the third combo (ExpenseXVS,
// ExpenseGVS, ExpenseSeparateDevices). A script must therefore choose the device before it types
// into the last three.
const std::vector<CSPCase>& SPCases()
{
    static const std::vector<CSPCase> cases = {
        {"add",
         [](CConsumerSPRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, Public));
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Общежития"), true, QStringLiteral("Добавление новой подкатегории"));
             d->m_pAdd2->click();
             // The new consumer takes the devices of the category's first one.
             QCOMPARE(d->m_pComboBox2->currentText(), QStringLiteral("Общежития"));
             QCOMPARE(ComboItems(d->m_pComboBox3), QStringList{Basin});
             // Only the devices are copied from the template, here Basin with its 40 in column 4.
             // The consumer's own unit starts empty and is typed below.
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 0), QString());
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 4), QStringLiteral("40"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("1 житель"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 3, QStringLiteral("24"));
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Душ"), true, QStringLiteral("Добавление нового прибора"));
             d->m_pAdd3->click();
             // The added device becomes current and its figures are empty, so the values typed
             // next go to it and not to the copied Basin.
             QCOMPARE(d->m_pComboBox3->currentText(), QStringLiteral("Душ"));
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 4), QString());
             TypeIntoCell(d->m_pDataTableWidget, 0, 4, QStringLiteral("115"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 6, QStringLiteral("0,2"));
         },
         [](CCommonDatabaseSet& h) {
             const CConsumerSPSubCategory* s = FindSPSub(h, Public, QStringLiteral("Общежития"));
             QVERIFY(s);
             QCOMPARE(s->Unit, QStringLiteral("1 житель"));
             QCOMPARE(s->DrawDuration, QStringLiteral("24"));
             // The copied device comes first and the added one second. Basin still has 40 and 0.15
             // after 115 and 0.2 were typed, which shows that the two devices don't share their
             // values.
             QCOMPARE(int(s->subDevices.size()), 2);
             QCOMPARE(s->subDevices[0].SubDevice, Basin);
             QCOMPARE(s->subDevices[0].ExpenseXVS, QStringLiteral("40"));
             QCOMPARE(s->subDevices[0].ExpenseSeparateDevices, QStringLiteral("0.15"));
             QCOMPARE(s->subDevices[1].SubDevice, QStringLiteral("Душ"));
             QCOMPARE(s->subDevices[1].ExpenseXVS, QStringLiteral("115"));
             QCOMPARE(s->subDevices[1].ExpenseGVS, QString());
             QCOMPARE(s->subDevices[1].ExpenseSeparateDevices, QStringLiteral("0.2"));
         }},
        {"rename",
         [](CConsumerSPRedactorDialog* d) {
             // Renames from the device up to the category. Nothing is chosen again between the
             // steps, so the selection on each level has to survive the rename of the others. The
             // three input dialogs share one title, which means that only the order of the queued
             // answers ties a name to its level.
             QVERIFY(ChooseItem(d->m_pComboBox1, SPLiving));
             QVERIFY(ChooseItem(d->m_pComboBox3, Bath));
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Ванна со смесителем"), true, QStringLiteral("Изменение данных"));
             d->m_pMod3->click();
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Квартиры"), true, QStringLiteral("Изменение данных"));
             d->m_pMod2->click();
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Жилые"), true, QStringLiteral("Изменение данных"));
             d->m_pMod1->click();
             // After three renames the bath is still the current device: 300 is its ExpenseXVS,
             // while Basin would show 30.
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 4), QStringLiteral("300"));
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!h.GetConsumerSPDatabase()->FindCategory(SPLiving));
             const CConsumerSPSubCategory* s = FindSPSub(h, QStringLiteral("Жилые"), QStringLiteral("Квартиры"));
             QVERIFY(s);
             QCOMPARE(s->ExpenseGeneral, QStringLiteral("180"));
             QVERIFY(!s->FindSubDevice(Bath));
             // Checked for null before the next line reads through the same lookup. A failed
             // QVERIFY returns from the lambda, so the dereference isn't reached.
             QVERIFY(s->FindSubDevice(QStringLiteral("Ванна со смесителем")));
             QCOMPARE(s->FindSubDevice(QStringLiteral("Ванна со смесителем"))->ExpenseGVS, QStringLiteral("200"));
         }},
        {"delete",
         [](CConsumerSPRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, SPLiving));
             QVERIFY(ChooseItem(d->m_pComboBox3, Bath));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление?"));
             d->m_pDel3->click();
             // Basin is the device left and becomes current, so column 4 has to change from the
             // bath's 300 to the basin's 30.
             QCOMPARE(ComboItems(d->m_pComboBox3), QStringList{Basin});
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 4), QStringLiteral("30"));
             QVERIFY(ChooseItem(d->m_pComboBox1, Public));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление?"));
             d->m_pDel1->click();
             QCOMPARE(ComboItems(d->m_pComboBox1), QStringList{SPLiving});
             // One category remains after Public goes, so deleting must still be possible. The
             // button is disabled only when the level is empty, as the button test further down
             // shows.
             QVERIFY(d->m_pDel1->isEnabled());
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(int(h.GetConsumerSPDatabase()->GetCategories().size()), 1);
             const CConsumerSPSubCategory* s = FindSPSub(h, SPLiving, Flats);
             QVERIFY(s);
             QCOMPARE(int(s->subDevices.size()), 1);
             QCOMPARE(s->subDevices[0].SubDevice, Basin);
         }},
        {"cellEdit",
         [](CConsumerSPRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, SPLiving));
             QVERIFY(ChooseItem(d->m_pComboBox3, Bath));
             // One edit for each of the two records behind the row: column 3 changes the
             // consumer's DrawDuration, column 5 the ExpenseGVS of Bath.
             TypeIntoCell(d->m_pDataTableWidget, 0, 3, QStringLiteral("12,5"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 5, QStringLiteral("210"));
         },
         [](CCommonDatabaseSet& h) {
             const CConsumerSPSubCategory* s = FindSPSub(h, SPLiving, Flats);
             QVERIFY(s);
             QCOMPARE(s->DrawDuration, QStringLiteral("12.5"));
             QCOMPARE(s->ExpenseGeneral, QStringLiteral("180"));
             QCOMPARE(s->FindSubDevice(Bath)->ExpenseGVS, QStringLiteral("210"));
             QCOMPARE(s->FindSubDevice(Bath)->ExpenseXVS, QStringLiteral("300"));
             // Basin belongs to the same consumer but wasn't current, so its 20 must stay; the 210
             // typed belongs to Bath alone.
             QCOMPARE(s->FindSubDevice(Basin)->ExpenseGVS, QStringLiteral("20"));
         }},
    };
    return cases;
}

// Both columns typed into hold flows in l/s.
const QString NotANumber =
    QStringLiteral("Значение \"%1\" не является числом. Введите число от 0 до 1000, например 0,5 или 0.5.");

} // namespace

// Runs both editors on records from a CEditorFixture. The round-trip and cancel tests go through
// the whole life of a dialog; the tests of numbers, duplicates and buttons create the dialog
// directly and look at its widgets and edited records without saving. Answers to modal dialogs are
// queued ahead in state shared by the tests, which is why init and cleanup matter.
class TestConsumerEditors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, including failed ones, so a
    // dialog nobody expected is reported against the row that opened it.
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    // A row that failed halfway can leave answers in the queue. Without this they would be given
    // to the dialogs of the next row and make it fail for no reason of its own.
    void init() { QuorelTest::ClearAnswers(); }

    void snipRoundTrip_data() { AddCaseRows(SnipCases()); }

    // The data function supplies one row per case, and its index selects the case here. The lambda
    // names the database this dialog edits, because the set passed to it holds several.
    void snipRoundTrip()
    {
        QFETCH(int, index);
        RunAcceptedCase(SnipCases()[index], [](CCommonDatabaseSet& h) { return h.GetConsumerDatabase().data(); });
    }

    void spRoundTrip_data() { AddCaseRows(SPCases()); }

    void spRoundTrip()
    {
        QFETCH(int, index);
        RunAcceptedCase(SPCases()[index], [](CCommonDatabaseSet& h) { return h.GetConsumerSPDatabase().data(); });
    }

    // Both editors and all their cases share one fixture on purpose. Anything a cancelled script
    // left behind would spoil the starting data of the next one, as they choose records by their
    // original names. The final counts look at the records in memory: a kept "add" of the SNiP
    // editor, for instance, would give three categories.
    void cancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        RunCancelledCases(fixture, SnipCases(), [](CCommonDatabaseSet& h) { return h.GetConsumerDatabase().data(); });
        RunCancelledCases(fixture, SPCases(), [](CCommonDatabaseSet& h) { return h.GetConsumerSPDatabase().data(); });
        QCOMPARE(int(fixture.Holder().GetConsumerDatabase()->GetCategories().size()), 2);
        QCOMPARE(int(fixture.Holder().GetConsumerSPDatabase()->GetCategories().size()), 2);
    }

    // A norm is a number with a decimal comma or point, or empty; other text
    // is refused with a message, the record keeps its value and the cell
    // keeps what was typed, with the reason.
    void typedNorms_data()
    {
        // An empty message marks a value that is accepted. "stored" is what the SNiP record should
        // hold afterwards; for refused text that is its earlier value, 0.3. The SP record starts
        // from another value, which the test itself allows for.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("comma") << "0,35" << "0.35" << "";
        QTest::newRow("point") << "0.35" << "0.35" << "";
        // An empty cell is a valid answer for a norm and is stored as an empty string, not as
        // zero.
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("letters") << "много" << "0.3" << NotANumber.arg("много");
        // One comma and one point together aren't read as grouping or cut at the second sign; the
        // text is refused whole.
        QTest::newRow("two separators") << "0,3.5" << "0.3" << NotANumber.arg("0,3.5");
    }

    // Types the same text into one cell of each editor. The dialogs are never shown: LoadRecords
    // fills them, and GetEditedRecords gives their working copy without a save.
    void typedNorms()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        CEditorFixture fixture;
        CConsumerRedactorDialog snip;
        snip.LoadRecords(fixture.Holder().GetConsumerDatabase()->GetCategories());
        CConsumerSPRedactorDialog sp;
        sp.LoadRecords(fixture.Holder().GetConsumerSPDatabase()->GetCategories());
        if (!message.isEmpty())
        {
            // Two answers, because the same text is refused twice, once by each dialog. They are
            // queued only for rows that expect a message, as an answer left over would fail the
            // count of pending answers below.
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \""));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \""));
        }
        // SNiP: the per-second flow of a device; SP: the sewage flow of the
        // current device (the basin, 0.15).
        TypeIntoCell(snip.m_pDataTableWidget, 0, 7, typed);
        TypeIntoCell(sp.m_pDataTableWidget, 0, 6, typed);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(snip.GetEditedRecords()[0].subCategories[0].ExpenseSecondDeviceGeneral, stored);
        // Accepted text ends up the same in both records. Refused text leaves each record as it
        // was, and those values differ: 0.3 in SNiP, 0.15 in SP.
        const QString spStored = message.isEmpty() ? stored : QStringLiteral("0.15");
        QCOMPARE(sp.GetEditedRecords()[0].subCategories[0].subDevices[0].ExpenseSeparateDevices, spStored);
        if (!message.isEmpty())
        {
            // The two messages are equal word for word because both columns allow the same range,
            // 0 to 1000. A change of the limits of one column would need separate texts here.
            QCOMPARE(MessageBoxTexts(), QStringList({message, message}));
            QCOMPARE(Cell(snip.m_pDataTableWidget, 0, 7), typed);
            QCOMPARE(Cell(sp.m_pDataTableWidget, 0, 6), typed);
            QCOMPARE(snip.m_pDataTableWidget->item(0, 7)->toolTip(), message);
        }
    }

    // Names already present on their level are refused with the editor's
    // message; the same name on another branch is fine.
    void duplicateNames()
    {
        CEditorFixture fixture;
        CConsumerRedactorDialog snip;
        snip.LoadRecords(fixture.Holder().GetConsumerDatabase()->GetCategories());
        // One click uses two answers in order: the name typed into the input dialog, then the
        // message that refuses it.
        QuorelTest::AnswerNextInputDialog(Public, true, QStringLiteral("Добавление нового потребителя"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Категория с таким именем уже существует!"));
        snip.m_pAdd1->click();
        QuorelTest::AnswerNextInputDialog(SitBaths, true, QStringLiteral("Изменение подкатегории потребителя"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Подкатегория с таким именем уже существует!"));
        snip.m_pMod2->click();
        QVERIFY(ChooseItem(snip.m_pComboBox1, Public));
        // SitBaths exists under Living but not under Public, so this add must pass without a
        // message. None is queued, and the list of texts below would show a third entry if one
        // came up.
        QuorelTest::AnswerNextInputDialog(SitBaths, true, QStringLiteral("Добавление новой подкатегории"));
        snip.m_pAdd2->click();
        QCOMPARE(MessageBoxTexts(), QStringList({"Категория с таким именем уже существует!",
                                            "Подкатегория с таким именем уже существует!"}));
        // Two categories, as the duplicate was refused; two subcategories in Living, as its rename
        // was refused; two in Public, which started with one and gained SitBaths.
        QCOMPARE(int(snip.GetEditedRecords().size()), 2);
        QCOMPARE(int(snip.GetEditedRecords()[0].subCategories.size()), 2);
        QCOMPARE(int(snip.GetEditedRecords()[1].subCategories.size()), 2);

        // SP: a device added a second time is refused, and no second combo
        // item appears.
        QuorelTest::ClearAnswers();
        // The message texts recorded so far were dropped along with the answers, so the list
        // compared below holds only what this second dialog shows.
        CConsumerSPRedactorDialog sp;
        sp.LoadRecords(fixture.Holder().GetConsumerSPDatabase()->GetCategories());
        QuorelTest::AnswerNextInputDialog(Bath, true, QStringLiteral("Добавление нового прибора"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Элемент с таким именем уже существует!"));
        sp.m_pAdd3->click();
        // Offices is new to the first category, so it is accepted and placed after Flats, at index
        // 1.
        QuorelTest::AnswerNextInputDialog(Offices, true, QStringLiteral("Добавление новой подкатегории"));
        sp.m_pAdd2->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(MessageBoxTexts(), QStringList{"Элемент с таким именем уже существует!"});
        QCOMPARE(int(sp.GetEditedRecords()[0].subCategories[0].subDevices.size()), 2);
        QCOMPARE(sp.GetEditedRecords()[0].subCategories[1].SubCategory, Offices);
    }

    // Only "add category" works on an empty database; the buttons follow
    // what each level holds.
    void spButtonsFollowLevels()
    {
        // Walks the levels up and down again: nothing loaded, an empty list loaded, a category, a
        // consumer, and back to empty. The rule checked is that adding needs a current parent,
        // while deleting and renaming need an item on the level itself.
        CConsumerSPRedactorDialog sp;
        QVERIFY(sp.m_pAdd1->isEnabled());
        QVERIFY(!sp.m_pAdd2->isEnabled());
        sp.LoadRecords({});
        QVERIFY(!sp.m_pDel1->isEnabled() && !sp.m_pAdd2->isEnabled() && !sp.m_pAdd3->isEnabled());
        QCOMPARE(sp.m_pDataTableWidget->rowCount(), 0);
        QuorelTest::AnswerNextInputDialog(QStringLiteral("Склады"), true, QStringLiteral("Добавление нового потребителя"));
        sp.m_pAdd1->click();
        QVERIFY(sp.m_pAdd2->isEnabled());
        QVERIFY(!sp.m_pAdd3->isEnabled());
        QuorelTest::AnswerNextInputDialog(QStringLiteral("Склад"), true, QStringLiteral("Добавление новой подкатегории"));
        sp.m_pAdd2->click();
        // The only category has no device to copy: the consumer starts bare.
        QCOMPARE(sp.m_pComboBox3->count(), 0);
        QVERIFY(sp.m_pAdd3->isEnabled());
        QVERIFY(!sp.m_pDel3->isEnabled());
        // The row belongs to the consumer, so it is there even without a device; only the device's
        // columns have nothing behind them.
        QCOMPARE(sp.m_pDataTableWidget->rowCount(), 1);
        // A flow typed with no device to take it is not kept.
        {
            // Setting an item makes the table signal a change, which the dialog would take for
            // typing. Signals are blocked just for this step, and the inner scope ends the
            // blocking before the real typing below. The table takes ownership of the new item.
            const QSignalBlocker blocker(sp.m_pDataTableWidget);
            sp.m_pDataTableWidget->setItem(0, 4, new QTableWidgetItem);
        }
        TypeIntoCell(sp.m_pDataTableWidget, 0, 4, QStringLiteral("5"));
        QCOMPARE(Cell(sp.m_pDataTableWidget, 0, 4), QString());
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление?"));
        sp.m_pDel1->click();
        QVERIFY(sp.m_pAdd1->isEnabled());
        // Deleting the category takes its consumer with it, so these eight buttons go back to
        // disabled and only m_pAdd1 is left to start again.
        for (QPushButton* b : {sp.m_pDel1, sp.m_pMod1, sp.m_pAdd2, sp.m_pDel2, sp.m_pMod2, sp.m_pAdd3, sp.m_pDel3,
                               sp.m_pMod3})
            QVERIFY(!b->isEnabled());
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // The question names the consumer that goes.
        QCOMPARE(MessageBoxTexts(), QStringList{"Подтверждаете удаление?\nСклады"});
    }

    // The captions are copied out inside the script, while the dialog exists, and compared after
    // both editors have closed. The last argument, false, cancels the dialog, so nothing is saved
    // for the sake of reading a title.
    void windowsShowCaptions()
    {
        CEditorFixture fixture;
        QString snipTitle;
        QString spTitle;
        QVERIFY(RunEditor<CConsumerRedactorDialog>(
            fixture.Holder().GetConsumerDatabase().data(), [&](CConsumerRedactorDialog* d) { snipTitle = d->windowTitle(); },
            false));
        QVERIFY(RunEditor<CConsumerSPRedactorDialog>(
            fixture.Holder().GetConsumerSPDatabase().data(), [&](CConsumerSPRedactorDialog* d) { spTitle = d->windowTitle(); },
            false));
        QCOMPARE(snipTitle, QStringLiteral("Диалоговое окно редактирования базы \"Потребители\""));
        QCOMPARE(spTitle, QStringLiteral("Диалоговое окно редактирования базы \"Потребители СП 2012\""));
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestConsumerEditors)
#include "tst_consumer_editors.moc"
