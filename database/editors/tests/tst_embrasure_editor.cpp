// The opening editor: groups and openings on two levels; an opening is named
// by its type, frame material and glass, typed into the input dialog.
#include "EditorCaseSupport.h"

#include "EmbrasureRedactorDialog.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using QuorelEmbrasureDatabase::CEmbrasureEntry;
using QuorelEmbrasureDatabase::CEmbrasureGroup;
using QuorelEmbrasureDatabase::CEmbrasureInputDialog;
using QuorelEmbrasureDatabase::CEmbrasureRedactorDialog;

namespace
{

// Group names are looked up by exact text, so these constants have to match the fixture's rows
// letter for letter.
const QString Windows = QStringLiteral("Окна");
const QString Doors = QStringLiteral("Двери");
// An opening's full name is its type, frame material and glass joined by ": ". The hyphens inside
// the glass belong to its text; only colons separate the parts.
const QString TwoChamber = QStringLiteral("Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1");
const QString Door = QStringLiteral("Наружная дверь: Металл: ");

// Answers the next opening input dialog with three texts; when OK is to be
// refused, the message box is answered and the dialog cancelled.
void AnswerOpening(const QString& type, const QString& material, const QString& glass, bool refused = false)
{
    // The handler runs later, when a click opens the input dialog and this function has already
    // returned. Capturing by copy keeps the three texts alive until then; captured references
    // would dangle.
    QuorelTest::AnswerNextDialogOf<CEmbrasureInputDialog>([=](CEmbrasureInputDialog* input) {
        input->m_pLineEditType->setText(type);
        input->m_pLineEditMaterial->setText(material);
        input->m_pLineEditGlass->setText(glass);
        // Queued from inside the answer, so that the answerer's timer runs
        // again in the message box's own event loop.
        if (refused)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Знак \":\" в названии проема недопустим: он разделяет тип,"));
        // The click runs synchronously: a refusal shows its message box inside this call, and the
        // box is answered before the next line runs.
        input->m_pOKBtn->click();
        // An accepted OK has already hidden the dialog, so Cancel is pressed only when OK left it
        // open. Without this the dialog's own event loop would keep the test waiting.
        if (input->isVisible())
            input->m_pCancelBtn->click();
    });
}

// Gives null both when the group is missing and when the group holds no such opening. A check for
// absence therefore proves more when the group itself is checked as well, as the delete case does
// by counting what is left in it.
const CEmbrasureEntry* Find(CCommonDatabaseSet& h, const QString& group, const QString& name)
{
    const CEmbrasureGroup* g = h.GetEmbrasureDatabase()->FindGroup(group);
    return g ? g->FindOpening(name) : nullptr;
}

using CCase = CEditorCase<CEmbrasureRedactorDialog>;

auto Database = [](CCommonDatabaseSet& h) { return h.GetEmbrasureDatabase().data(); };

// Each case is a name, an edit made on the open editor and a check made on the database. The round
// trip and the cancel test share the edits, so an edit must start from the fixture's original
// records and must consume the answers it queues.
const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CEmbrasureRedactorDialog* d) {
             // The answer is queued before the click, because the click opens a modal dialog and
             // does not return until that dialog is closed.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Фонари"), true, QStringLiteral("Добавление нового типа проемов"));
             d->m_pAdd1->click();
             // The blanks around the type are there to be trimmed, and the glass is left out. The
             // name still gets both separators, so it ends in a colon and a blank.
             AnswerOpening(QStringLiteral(" Зенитный фонарь "), QStringLiteral("Алюминий"), QString());
             d->m_pAdd2->click();
             QCOMPARE(d->m_pComboBox2->currentText(), QStringLiteral("Зенитный фонарь: Алюминий: "));
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 1);
             // Column 4 is the heat transfer value. It is typed with a decimal comma, and the
             // check expects "3.2" with a point.
             TypeIntoCell(d->m_pDataTableWidget, 0, 4, QStringLiteral("3,2"));
         },
         [](CCommonDatabaseSet& h) {
             const CEmbrasureEntry* e = Find(h, QStringLiteral("Фонари"), QStringLiteral("Зенитный фонарь: Алюминий: "));
             QVERIFY(e);
             QCOMPARE(e->GetK_teploperedachi(), QStringLiteral("3.2"));
             // A cell nobody typed into is stored as an empty text, not as a zero.
             QCOMPARE(e->GetD_vozduh1(), QString());
         }},
        {"rename",
         [](CEmbrasureRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, Doors));
             QString shownType;
             // Capturing by reference works here because the dialog is opened and answered within
             // the click below, while shownType is still in scope.
             QuorelTest::AnswerNextDialogOf<CEmbrasureInputDialog>([&](CEmbrasureInputDialog* input) {
                 shownType = input->m_pLineEditType->text() + "|" + input->m_pLineEditMaterial->text() + "|"
                             + input->m_pLineEditGlass->text();
                 input->m_pLineEditMaterial->setText(QStringLiteral("Сталь"));
                 input->m_pOKBtn->click();
             });
             d->m_pMod2->click();
             // The bars show how the stored name was split back into its fields: the empty glass
             // leaves nothing after the last bar.
             QCOMPARE(shownType, QStringLiteral("Наружная дверь|Металл|"));
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Двери и ворота"), true, QStringLiteral("Изменение типа группы проемов"));
             d->m_pMod1->click();
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!h.GetEmbrasureDatabase()->FindGroup(Doors));
             const CEmbrasureEntry* e = Find(h, QStringLiteral("Двери и ворота"), QStringLiteral("Наружная дверь: Сталь: "));
             QVERIFY(e);
             // The value belongs to the opening from before both renames, so finding it here shows
             // that the names changed and the data stayed.
             QCOMPARE(e->GetK_teploperedachi(), QStringLiteral("2.3"));
         }},
        {"delete",
         [](CEmbrasureRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox2, TwoChamber));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление проема?"));
             d->m_pDel2->click();
             QVERIFY(ChooseItem(d->m_pComboBox1, Doors));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление группы проемов?"));
             d->m_pDel1->click();
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!h.GetEmbrasureDatabase()->FindGroup(Doors));
             QVERIFY(!Find(h, Windows, TwoChamber));
             // The fixture's window group starts with two openings; one was deleted, so one must
             // remain.
             QCOMPARE(int(h.GetEmbrasureDatabase()->FindGroup(Windows)->GetOpenings().size()), 1);
         }},
        {"cell edit",
         [](CEmbrasureRedactorDialog* d) {
             // The edit below chooses nothing in the lists, so it depends on the editor opening on
             // this very entry.
             QCOMPARE(d->m_pComboBox2->currentText(), TwoChamber);
             TypeIntoCell(d->m_pDataTableWidget, 0, 3, QStringLiteral("0,9"));
         },
         [](CCommonDatabaseSet& h) {
             const CEmbrasureEntry* e = Find(h, Windows, TwoChamber);
             QVERIFY(e);
             QCOMPARE(e->GetK_visoty(), QStringLiteral("0.9"));
             // A neighbouring value that was not typed into must come through the save as it was.
             QCOMPARE(e->GetD_vozduh3(), QStringLiteral("8"));
         }},
    };
    return cases;
}

} // namespace

class TestEmbrasureEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row as well as after each plain test, so a dialog that nobody expected
    // fails the row that caused it.
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    // Drops answers left over from a test that stopped early; otherwise they could be given to the
    // next test's dialogs.
    void init() { QuorelTest::ClearAnswers(); }

    void roundTrip_data() { AddCaseRows(Cases()); }

    void roundTrip()
    {
        QFETCH(int, index);
        RunAcceptedCase(Cases()[index], Database);
    }

    void cancelLeavesFileUnchanged()
    {
        // All cases share one fixture, so each edit finds the original records only as long as the
        // cancelled ones before it changed nothing.
        CEditorFixture fixture;
        RunCancelledCases(fixture, Cases(), Database);
    }

    // A ":" inside any of the three texts is refused in the input dialog, so
    // no opening can be named in a way the database cannot store.
    void colonRefused_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("glass");
        // Each row puts the colon into a different field and keeps the other two free of it, so a
        // check missing for one field fails its own row.
        QTest::newRow("type") << "Окно: глухое" << "ПВХ" << "";
        QTest::newRow("material") << "Окно" << "ПВХ:дерево" << "";
        QTest::newRow("glass") << "Окно" << "ПВХ" << "4:16:4";
    }

    void colonRefused()
    {
        QFETCH(QString, type);
        QFETCH(QString, material);
        QFETCH(QString, glass);
        CEditorFixture fixture;
        CEmbrasureRedactorDialog dialog;
        dialog.LoadRecords(fixture.Holder().GetEmbrasureDatabase()->GetGroups());
        // The input dialog's OK opens the message box, then Cancel closes it.
        AnswerOpening(type, material, glass, true);
        dialog.m_pAdd2->click();
        // Zero pending means that both queued answers were used: the one for the input dialog and
        // the one for the message box.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(ShownTexts().last(),
                 QStringLiteral("Знак \":\" в названии проема недопустим: он разделяет тип, материал и стекло."));
        // The list and the edited records are checked separately, since a refused opening could
        // still have reached either of them.
        QCOMPARE(dialog.m_pComboBox2->count(), 2);
        QCOMPARE(int(dialog.GetEditedRecords()[0].GetOpenings().size()), 2);
    }

    // Accepting the rename without a change names the opening's duplicate.
    void unchangedRename()
    {
        CEditorFixture fixture;
        CEmbrasureRedactorDialog dialog;
        dialog.LoadRecords(fixture.Holder().GetEmbrasureDatabase()->GetGroups());
        // The handler presses only OK and never Cancel, so the input dialog has to close by itself
        // for the click on the rename button to return.
        QuorelTest::AnswerNextDialogOf<CEmbrasureInputDialog>([](CEmbrasureInputDialog* d) { d->m_pOKBtn->click(); });
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Проем с таким названием уже существует!"));
        dialog.m_pMod2->click();
        QCOMPARE(ShownTexts().last(), QStringLiteral("Проем с таким названием уже существует!"));
        QCOMPARE(dialog.m_pComboBox2->currentText(), TwoChamber);
    }

    void emptyType()
    {
        // No fixture is needed: one group without openings is loaded directly, so an opening added
        // by mistake would raise the counts from 0 to 1.
        CEmbrasureRedactorDialog dialog;
        dialog.LoadRecords({CEmbrasureGroup(QStringLiteral("Г"))});
        // Three blanks trim to an empty type. A frame material alone is not enough to name an
        // opening.
        AnswerOpening(QStringLiteral("   "), QStringLiteral("ПВХ"), QString());
        dialog.m_pAdd2->click();
        QCOMPARE(dialog.m_pComboBox2->count(), 0);
        QVERIFY(dialog.GetEditedRecords()[0].GetOpenings().empty());
    }

    // The texts typed into the opening dialog are stored trimmed, as the
    // shipped rows hold them: no frame material or glass starts with the
    // blank of the name's separator.
    void typedTextsStoredTrimmed()
    {
        CEditorFixture fixture;
        QVERIFY(RunEditor<CEmbrasureRedactorDialog>(Database(fixture.Holder()), [](CEmbrasureRedactorDialog* d) {
            QVERIFY(ChooseItem(d->m_pComboBox1, Windows));
            AnswerOpening(QStringLiteral(" Окно "), QStringLiteral(" ПВХ"), QStringLiteral(" 2К "));
            d->m_pAdd2->click();
            QCOMPARE(d->m_pComboBox2->currentText(), QStringLiteral("Окно: ПВХ: 2К"));
            // And renamed, the texts shown and stored are the trimmed ones.
            QString shown;
            QuorelTest::AnswerNextDialogOf<CEmbrasureInputDialog>([&](CEmbrasureInputDialog* input) {
                shown = input->m_pLineEditType->text() + "|" + input->m_pLineEditMaterial->text() + "|"
                        + input->m_pLineEditGlass->text();
                // The new glass gets leading blanks too, so trimming is tested on the rename path
                // as well as on adding.
                input->m_pLineEditGlass->setText(QStringLiteral("  3К"));
                input->m_pOKBtn->click();
            });
            d->m_pMod2->click();
            QCOMPARE(shown, QStringLiteral("Окно|ПВХ|2К"));
            TypeIntoCell(d->m_pDataTableWidget, 0, 4, QStringLiteral("1,8"));
        }));
        fixture.Reopen();
        QStringList rows;
        {
            // The file is read through a separate named connection, so the check sees the columns
            // as written and not as the database class presents them after loading.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("trimmed"));
            db.setDatabaseName(fixture.Path());
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The pattern allows other characters around the word, so a type stored with its
            // blanks would still be found and then fail the comparison.
            QVERIFY(query.exec(QStringLiteral("SELECT Typ, Material_perepleta, Steklo FROM EMBRASURES WHERE Typ LIKE '%Окно%'")));
            while (query.next())
                rows << QStringLiteral("[%1][%2][%3]").arg(query.value(0).toString(), query.value(1).toString(),
                                                          query.value(2).toString());
        }
        // A connection may be removed only when no QSqlDatabase or QSqlQuery uses it any more; the
        // inner block above has destroyed both by now.
        QSqlDatabase::removeDatabase(QStringLiteral("trimmed"));
        // The brackets make stray blanks visible, and comparing the whole list also proves that
        // the rename changed the row and did not add a second one.
        QCOMPARE(rows, QStringList{QStringLiteral("[Окно][ПВХ][3К]")});
    }
};

QTEST_MAIN(TestEmbrasureEditor)
#include "tst_embrasure_editor.moc"
