// The radiator-valve editor: the valves of the first group in name order;
// a new valve gets a number no other valve has; only the typed cell changes.
#include "EditorCaseSupport.h"

#include "RadiatorValvesRedactorDialog.h"

using QuorelRadiatorValvesDatabase::CRadiatorValveEntry;
using QuorelRadiatorValvesDatabase::CRadiatorValveGroup;
using QuorelRadiatorValvesDatabase::CRadiatorValvesRedactorDialog;

namespace
{

// Drives the radiator-valve editor the way a user would and checks what reaches the database. Each
// entry of a table pairs a script run on the dialog with a check run on the database; one test
// accepts the scripted edits and another cancels the same scripts, so both share the table. The
// two remaining tests load records into a dialog directly and read its edited records, with no
// save. Answers to message and input boxes are queued before the step that opens them.
const QString Shutoff = QStringLiteral("Запорные клапаны");
const QString Thermostatic = QStringLiteral("Термостатические клапаны");

// Gives null when no group has that name; the rename check relies on this to prove that the old
// name is gone.
const CRadiatorValveGroup* Find(CCommonDatabaseSet& h, const QString& name)
{
    return h.GetRadiatorValvesDatabase()->FindGroup(name);
}

using CCase = CEditorCase<CRadiatorValvesRedactorDialog>;

auto Database = [](CCommonDatabaseSet& h) { return h.GetRadiatorValvesDatabase().data(); };

// Built once, on first use. The scripts and checks capture nothing, so another test can run the
// same entry again.
const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CRadiatorValvesRedactorDialog* d) {
             // The editor opens on the first name in order, not on the first record: "За..." sorts
             // before "Те...", though the loaded data has the thermostatic group in front.
             QCOMPARE(d->m_pComboBox1->currentText(), Shutoff);
             d->m_pAdd2->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 2);
             // The new valve's capacity is not given yet.
             QCOMPARE(Cell(d->m_pDataTableWidget, 1, 5), QString());
             TypeIntoCell(d->m_pDataTableWidget, 1, 2, QStringLiteral("RLV 20"));
             // Typed with a comma, checked below as the number 3.1.
             TypeIntoCell(d->m_pDataTableWidget, 1, 5, QStringLiteral("3,1"));
         },
         [](CCommonDatabaseSet& h) {
             const CRadiatorValveGroup* g = Find(h, Shutoff);
             QVERIFY(g);
             QCOMPARE(int(g->valves.size()), 2);
             QCOMPARE(g->valves[1].model, QStringLiteral("RLV 20"));
             QCOMPARE(g->valves[1].koef, 3.1);
             QVERIFY(g->valves[1].id != g->valves[0].id);
         }},
        {"rename",
         [](CRadiatorValvesRedactorDialog* d) {
             // Queued before the click, since the click itself opens the input box and waits for
             // its answer.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Запорная арматура"), true, QStringLiteral("Изменение типа арматуры"));
             d->m_pMod1->click();
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!Find(h, Shutoff));
             QVERIFY(Find(h, QStringLiteral("Запорная арматура")));
             QCOMPARE(Find(h, QStringLiteral("Запорная арматура"))->valves[0].koef, 2.5);
         }},
        {"delete",
         [](CRadiatorValvesRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, Thermostatic));
             // Deletion acts on the current row: row 0 goes, and of the two valves RA-N 20 is
             // left.
             d->m_pDataTableWidget->setCurrentCell(0, 1);
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление радиаторной арматуры?"));
             d->m_pDel2->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 1);
         },
         [](CCommonDatabaseSet& h) {
             const CRadiatorValveGroup* g = Find(h, Thermostatic);
             QCOMPARE(int(g->valves.size()), 1);
             QCOMPARE(g->valves[0].model, QStringLiteral("RA-N 20"));
             QCOMPARE(g->valves[0].koef, 0.73);
         }},
        {"cell edit",
         [](CRadiatorValvesRedactorDialog* d) {
             TypeIntoCell(d->m_pDataTableWidget, 0, 4, QStringLiteral("Угловой"));
         },
         [](CCommonDatabaseSet& h) {
             const CRadiatorValveGroup* g = Find(h, Shutoff);
             QCOMPARE(g->valves[0].description, QStringLiteral("Угловой"));
             QCOMPARE(g->valves[0].model, QStringLiteral("RLV 15"));
             QCOMPARE(g->valves[0].koef, 2.5);
         }},
    };
    return cases;
}

} // namespace

class TestRadiatorValvesEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }

    void roundTrip_data() { AddCaseRows(Cases()); }

    void roundTrip()
    {
        QFETCH(int, index);
        RunAcceptedCase(Cases()[index], Database);
    }

    void cancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        RunCancelledCases(fixture, Cases(), Database);
    }

    // Valves numbered 1 and 2: the new one is 3, not the count 2, and
    // deleting the chosen row removes that valve; the others keep their
    // numbers.
    void newValveNumberIsUnique()
    {
        CEditorFixture fixture;
        CRadiatorValvesRedactorDialog dialog;
        dialog.LoadRecords(fixture.Holder().GetRadiatorValvesDatabase()->GetGroups());
        QVERIFY(ChooseItem(dialog.m_pComboBox1, Thermostatic));
        dialog.m_pAdd2->click();
        // The group keeps its place (the first).
        const CRadiatorValveGroup& g = dialog.GetEditedRecords().front();
        QCOMPARE(g.groupName, Thermostatic);
        QCOMPARE(int(g.valves.size()), 3);
        QCOMPARE(g.valves[2].id, 3);
        // Row 1 holds valve 2, so the numbers left are 1 and 3: the gap is not closed by
        // renumbering.
        dialog.m_pDataTableWidget->setCurrentCell(1, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление радиаторной арматуры?"));
        dialog.m_pDel2->click();
        const CRadiatorValveGroup& after = dialog.GetEditedRecords().front();
        QCOMPARE(int(after.valves.size()), 2);
        QCOMPARE(after.valves[0].model, QStringLiteral("RA-N 15"));
        QCOMPARE(after.valves[0].id, 1);
        // The added valve, whose model was not typed, has moved up to this row.
        QCOMPARE(after.valves[1].model, QString());
        QCOMPARE(after.valves[1].id, 3);
    }

    // A capacity with more decimals than shown keeps them when another cell
    // of the row is typed; a capacity that is no number is refused.
    void capacityKeepsPrecision()
    {
        CRadiatorValveGroup group(QStringLiteral("Г"), 1);
        CRadiatorValveEntry valve(0);
        valve.koef = 0.5555;
        group.AddValve(valve);
        CRadiatorValvesRedactorDialog dialog;
        dialog.LoadRecords({group});
        QCOMPARE(Cell(dialog.m_pDataTableWidget, 0, 5), QStringLiteral("0.5555"));
        TypeIntoCell(dialog.m_pDataTableWidget, 0, 1, QStringLiteral("Производитель"));
        // The stored number must survive an edit in column 1; a value rounded to three decimals,
        // 0.556, would fail here.
        QCOMPARE(dialog.GetEditedRecords()[0].valves[0].koef, 0.5555);
        // This is the start of the full reason compared with the tooltip below. It is queued first
        // because the refusal comes up while the cell is being typed.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \"много\" не является числом. Введите число больше 0"));
        TypeIntoCell(dialog.m_pDataTableWidget, 0, 5, QStringLiteral("много"));
        QCOMPARE(dialog.GetEditedRecords()[0].valves[0].koef, 0.5555);
        // The refused cell keeps what was typed, with the reason.
        QCOMPARE(Cell(dialog.m_pDataTableWidget, 0, 5), QStringLiteral("много"));
        QCOMPARE(dialog.m_pDataTableWidget->item(0, 5)->toolTip(),
                 QStringLiteral("Значение \"много\" не является числом. Введите число больше 0 и не больше 10000, "
                                "например 0,5 или 0.5."));
        // The dialog is not shown in this test, so isVisible would be false for its children in
        // any case; isVisibleTo tells whether the box would appear along with the dialog.
        QVERIFY(!dialog.groupBox->isVisibleTo(&dialog));
    }
};

// The test class is declared in this .cpp, so the moc output has to be included here for its
// Q_OBJECT code to link.
QTEST_MAIN(TestRadiatorValvesEditor)
#include "tst_radiator_valves_editor.moc"
