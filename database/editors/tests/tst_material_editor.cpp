// The material editor: groups and materials on two levels, density and
// conductivity in the table; a material's name carries its density once.
#include "EditorTestSupport.h"

#include "MaterialRedactorDialog.h"

using QuorelMaterialDatabase::CMaterialEntry;
using QuorelMaterialDatabase::CMaterialGroup;
using QuorelMaterialDatabase::CMaterialRedactorDialog;

namespace
{

const QString Concrete = QStringLiteral("Бетоны на природных плотных заполнителях");
const QString Bricks = QStringLiteral("Кирпичная кладка из сплошного кирпича");
const QString Insulation = QStringLiteral("Теплоизоляционные материалы");

// Null stands for a missing group as well as for a missing material, so a check with !Find()
// doesn't tell which of the two is gone.
const CMaterialEntry* Find(CCommonDatabaseSet& h, const QString& group, const QString& name)
{
    const CMaterialGroup* g = h.GetMaterialDatabase()->FindGroup(group);
    return g ? g->FindMaterial(name) : nullptr;
}

// The two halves of a case run at different times: the script acts on the open dialog, the check
// looks at the records after the fixture has been reopened. State can't be passed from one to the
// other except through the file.
struct CCase
{
    const char* name;
    std::function<void(CMaterialRedactorDialog*)> script;
    std::function<void(CCommonDatabaseSet&)> check;
};

// The list is built once, on the first call, and then shared. The test rows hold indexes into it,
// so its order must stay the same during a run.
const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CMaterialRedactorDialog* d) {
             // The answer is set up before the click, because the dialog opens and closes within
             // the click and the next line already sees its result.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Дерево"), true, QStringLiteral("Добавление новой группы материалов"));
             d->m_pAdd1->click();
             // The new group has become the current one, and being empty it clears both the
             // material list and the table.
             QCOMPARE(d->m_pComboBox2->count(), 0);
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 0);
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Сосна поперек волокон"), true, QStringLiteral("Добавление нового материала"));
             d->m_pAdd2->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 1);
             // Column 0 is the density and column 1 the conductivity. The name was entered without
             // a density, so typing 500 here is what turns it into "Сосна поперек волокон 500".
             TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("500"));
             // Typed with a decimal comma on purpose: the check expects 0.14 with a point after
             // reopening.
             TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("0,14"));
             QCOMPARE(d->m_pComboBox2->currentText(), QStringLiteral("Сосна поперек волокон 500"));
         },
         [](CCommonDatabaseSet& h) {
             const CMaterialEntry* m = Find(h, QStringLiteral("Дерево"), QStringLiteral("Сосна поперек волокон 500"));
             QVERIFY(m);
             QCOMPARE(m->GetK1(), QStringLiteral("500"));
             QCOMPARE(m->GetK2(), QStringLiteral("0.14"));
         }},
        {"rename",
         [](CMaterialRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, Insulation));
             QVERIFY(ChooseItem(d->m_pComboBox2, QStringLiteral("Пенополистирол 40")));
             // The name is given without its density; the 40 already in the record is put back
             // behind it, as the next comparison shows.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Пенополистирол экструдированный"), true, QStringLiteral("Изменение материала"));
             d->m_pMod2->click();
             QCOMPARE(d->m_pComboBox2->currentText(), QStringLiteral("Пенополистирол экструдированный 40"));
             // The group is renamed after its material, so this also shows that a changed material
             // moves along with its group's new name.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Утеплители"), true, QStringLiteral("Изменение группы материалов"));
             d->m_pMod1->click();
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!h.GetMaterialDatabase()->FindGroup(Insulation));
             const CMaterialEntry* m = Find(h, QStringLiteral("Утеплители"), QStringLiteral("Пенополистирол экструдированный 40"));
             QVERIFY(m);
             QCOMPARE(m->GetK2(), QStringLiteral("0.05"));
         }},
        {"delete",
         [](CMaterialRedactorDialog* d) {
             // No group is chosen first: the script relies on the editor opening on the first
             // group, the concretes. "cell edit" relies on the first material in the same way.
             QVERIFY(ChooseItem(d->m_pComboBox2, QStringLiteral("Железобетон 2500")));
             // The question names the material that goes, as the row
             // questions of the other editors name their rows.
             QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление материала?\nЖелезобетон 2500"),
                                          QMessageBox::Yes);
             d->m_pDel2->click();
             // With no answered dialog the index is -1, for which value() gives an empty text, so
             // the comparison fails instead of reading outside the list.
             QCOMPARE(QuorelTest::AnsweredTexts().value(QuorelTest::AnsweredTexts().size() - 1),
                      QStringLiteral("Подтверждаете удаление материала?\nЖелезобетон 2500"));
             QCOMPARE(d->m_pComboBox2->count(), 1);
             QVERIFY(ChooseItem(d->m_pComboBox1, Bricks));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление группы материалов?"));
             d->m_pDel1->click();
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!h.GetMaterialDatabase()->FindGroup(Bricks));
             QCOMPARE(int(h.GetMaterialDatabase()->FindGroup(Concrete)->GetMaterials().size()), 1);
             QVERIFY(!Find(h, Concrete, QStringLiteral("Железобетон 2500")));
         }},
        {"cell edit",
         [](CMaterialRedactorDialog* d) {
             QCOMPARE(d->m_pComboBox2->currentText(), QStringLiteral("Железобетон 2500"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("2450"));
             QCOMPARE(d->m_pComboBox2->currentText(), QStringLiteral("Железобетон 2450"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("1.92"));
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!Find(h, Concrete, QStringLiteral("Железобетон 2500")));
             // This is the name that would result if the new density were appended without taking
             // the old one off.
             QVERIFY(!Find(h, Concrete, QStringLiteral("Железобетон 2500 2450")));
             const CMaterialEntry* m = Find(h, Concrete, QStringLiteral("Железобетон 2450"));
             QVERIFY(m);
             QCOMPARE(m->GetK1(), QStringLiteral("2450"));
             QCOMPARE(m->GetK2(), QStringLiteral("1.92"));
         }},
    };
    return cases;
}

} // namespace

class TestMaterialEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }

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
        auto* database = fixture.Holder().GetMaterialDatabase().data();
        QVERIFY(RunEditor<CMaterialRedactorDialog>(database, Cases()[index].script));
        // An answer left over means that a dialog the script counted on never opened.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        Cases()[index].check(fixture.Reopen());
        // Saved again without a change, the names stay as they are.
        QVERIFY(RunEditor<CMaterialRedactorDialog>(fixture.Holder().GetMaterialDatabase().data(),
                                                   [](CMaterialRedactorDialog*) {}));
        // A density appended on every save would show here, for example as "Железобетон 2450
        // 2450", which the check's search by exact name would not find.
        Cases()[index].check(fixture.Reopen());
    }

    // The cases run one after another on the same holder. Several start from "Железобетон 2500" or
    // a group that another case renames or deletes, so a cancelled change left in memory would
    // also upset a later script.
    void cancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        const QByteArray before = fixture.Bytes();
        for (const CCase& c : Cases())
        {
            QVERIFY(RunEditor<CMaterialRedactorDialog>(fixture.Holder().GetMaterialDatabase().data(), c.script, false));
            QCOMPARE(fixture.Bytes(), before);
        }
        // The fixture isn't reopened here, so this looks at the records in memory, which the byte
        // comparison doesn't cover.
        QVERIFY(Find(fixture.Holder(), Concrete, QStringLiteral("Железобетон 2500")));
    }

    void nameWithDensity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("oldDensity");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("result");
        // The old density is taken off the end of the name and the new one added: "Кирпич 1800"
        // becomes "Кирпич", then "Кирпич 1600".
        QTest::newRow("changed") << "Кирпич 1800" << "1800" << "1600" << "Кирпич 1600";
        QTest::newRow("first density") << "Кирпич" << "" << "1600" << "Кирпич 1600";
        QTest::newRow("cleared") << "Кирпич 1800" << "1800" << "" << "Кирпич";
        // The old density counts only as the last word. Here 1800 is followed by "x600", so
        // nothing is removed and 1700 is just added.
        QTest::newRow("digits inside the name") << "Плита 1800x600" << "1800" << "1700" << "Плита 1800x600 1700";
        QTest::newRow("unchanged") << "Кирпич 1800" << "1800" << "1800" << "Кирпич 1800";
    }

    void nameWithDensity()
    {
        QFETCH(QString, name);
        QFETCH(QString, oldDensity);
        QFETCH(QString, density);
        QFETCH(QString, result);
        QCOMPARE(CMaterialRedactorDialog::NameWithDensity(name, oldDensity, density), result);
    }

    // A density that would give the name of another material of the group
    // is refused; the cell keeps what was typed, with the reason.
    void densityGivingDuplicateName()
    {
        // The dialog opens on the first material, 1800. Typing 1600 would make it "Кирпич 1600",
        // the name of the second.
        std::vector<CMaterialGroup> groups{CMaterialGroup(QStringLiteral("Г"))};
        groups[0].AddMaterial(CMaterialEntry(QStringLiteral("Кирпич 1800"), QStringLiteral("1800"), QStringLiteral("0.8")));
        groups[0].AddMaterial(CMaterialEntry(QStringLiteral("Кирпич 1600"), QStringLiteral("1600"), QStringLiteral("0.7")));
        CMaterialRedactorDialog dialog;
        dialog.LoadRecords(groups);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Материал с таким названием уже существует!"));
        TypeIntoCell(dialog.m_pDataTableWidget, 0, 0, QStringLiteral("1600"));
        QCOMPARE(ShownTexts(), QStringList{"Материал с таким названием уже существует!"});
        QCOMPARE(Cell(dialog.m_pDataTableWidget, 0, 0), QStringLiteral("1600"));
        QCOMPARE(dialog.m_pDataTableWidget->item(0, 0)->toolTip(), ShownTexts().first());
        // Cell and record differ on purpose after a refusal: the cell shows 1600, while the record
        // keeps both its old name and its old density.
        QCOMPARE(dialog.GetEditedRecords()[0].GetMaterials()[0].GetName(), QStringLiteral("Кирпич 1800"));
        QCOMPARE(dialog.GetEditedRecords()[0].GetMaterials()[0].GetK1(), QStringLiteral("1800"));
    }

    void emptyDatabase()
    {
        CMaterialRedactorDialog dialog;
        dialog.LoadRecords({});
        QCOMPARE(dialog.m_pComboBox1->count(), 0);
        QCOMPARE(dialog.m_pComboBox2->count(), 0);
        QCOMPARE(dialog.m_pDataTableWidget->rowCount(), 0);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
        // Adding a group and deleting it again must lead back to the empty state, with no current
        // item left in either list.
        QuorelTest::AnswerNextInputDialog(QStringLiteral("Группа"), true, QStringLiteral("Добавление новой группы материалов"));
        dialog.m_pAdd1->click();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление группы материалов?"));
        dialog.m_pDel1->click();
        QCOMPARE(dialog.m_pComboBox1->count(), 0);
        QVERIFY(dialog.GetEditedRecords().empty());
    }
};

// The class is declared in this source file, so its generated meta-object code has to be included
// below it.
QTEST_MAIN(TestMaterialEditor)
#include "tst_material_editor.moc"
