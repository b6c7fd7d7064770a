// A damaged reference database in which every cell of the openings (group
// names, name parts and values) and of the materials holds a megabyte of
// text and whose settlements have names of 100,000 characters: the opening
// and material editors and the climate viewer open on it, every text they
// put in a widget (combo items, cells as shown, the fields of the rename
// dialogs) and every width taken from the texts cut as messages cut them, the
// texts themselves kept whole in the records. The time to open each is
// measured against the same database with good texts and reported (BENCH
// lines), never checked.
#include "EditorTestSupport.h"

#include "BenchReport.h"
#include "ClimateDatabase.h"
#include "EmbrasureRedactorDialog.h"
#include "MaterialRedactorDialog.h"
#include "RedactorFrame.h"
#include "ShortTextDelegate.h"
#include "ShortValue.h"
#include "climateviewer/ClimateDatabaseViewer.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>

using QuorelEmbrasureDatabase::CEmbrasureInputDialog;
using QuorelEmbrasureDatabase::CEmbrasureRedactorDialog;
using QuorelMaterialDatabase::CMaterialRedactorDialog;

namespace
{

// The settlements added to the 1999 edition and the length of a damaged
// text: in an ordinary run fewer settlements, the same lengths.
int Settlements()
{
    return QuorelTest::BenchSize(200, 20);
}

const int kValueLength = 1000000;
const int kNameLength = 100000;

// n repetitions of one character as an SQL expression (hex(zeroblob(k)) is
// 2k zeros).
QString Repeated(const char* character, int n)
{
    return QStringLiteral("replace(hex(zeroblob(%1)), '0', '%2')").arg(n / 2).arg(QString::fromUtf8(character));
}

// A copy of the fixture: a region of settlements added to the 1999 edition,
// named "Пункт <n>" and, damaged, followed by 100,000 letters; damaged, every
// cell of the openings and the materials that holds a text a megabyte long:
// a group's or an opening's name keeps its own text in front of a megabyte of
// letters (the names stay distinct), a value is a megabyte of letters.
class CTextsDatabase
{
public:
    explicit CTextsDatabase(bool damaged)
    {
        const QString tail = damaged ? QStringLiteral(" || ' ' || ") + Repeated("ж", kNameLength) : QString();
        QStringList statements{
            QStringLiteral("INSERT INTO TABLE1 (Name) VALUES ('Тестовая область')"),
            QStringLiteral("INSERT INTO TABLE1 (Name, MostColdDay_Supply98) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "SELECT 'Пункт ' || i%2, '-20' FROM n")
                .arg(Settlements())
                .arg(tail)};
        if (damaged)
        {
            const QString value = Repeated("x", kValueLength);
            const QString longer = QStringLiteral(" || ' ' || ") + Repeated("ы", kValueLength);
            statements << QStringLiteral("UPDATE EMBRASURES SET Typ_perekr = Typ_perekr%1 "
                                         "WHERE Typ_perekr IS NOT NULL AND Typ_perekr <> ''")
                              .arg(longer)
                       << QStringLiteral("UPDATE EMBRASURES SET Typ = Typ%2, Material_perepleta = Material_perepleta%2, "
                                         "Steklo = Steklo%2, D_vozduh1 = %1, D_vozduh2 = %1, D_vozduh3 = %1, "
                                         "K_visoty = %1, K_teploperedachi = %1 WHERE Typ IS NOT NULL AND Typ <> ''")
                              .arg(value, longer)
                       << QStringLiteral("UPDATE MATERIALS SET MaterialGroup = MaterialGroup%1 "
                                         "WHERE MaterialGroup IS NOT NULL AND MaterialGroup <> ''")
                              .arg(longer)
                       << QStringLiteral("UPDATE MATERIALS SET MaterialName = MaterialName%2, K1 = %1, K2 = %1 "
                                         "WHERE MaterialName IS NOT NULL AND MaterialName <> ''")
                              .arg(value, longer);
        }
    QString failed;
        m_ok = ExecOnFile(m_copy.Path(), statements, &failed);
        if (!m_ok)
            qWarning("Statement failed: %s", qPrintable(failed));
        m_holder.reset(new CCommonDatabaseSet(m_copy.Path()));
    }

    bool Ok() const { return m_ok; }
    CCommonDatabaseSet& Holder() { return *m_holder; }

private:
    CFixtureCopy m_copy;
    std::unique_ptr<CCommonDatabaseSet> m_holder;
    bool m_ok = false;
};

// Opens the opening editor on the holder's records as the reference menu
// does, until it is painted.
std::unique_ptr<CEmbrasureRedactorDialog> OpenOpenings(CCommonDatabaseSet& holder)
{
    std::unique_ptr<CEmbrasureRedactorDialog> editor(new CEmbrasureRedactorDialog);
    editor->LoadRecords(holder.GetEmbrasureDatabase()->GetGroups());
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qWarning("The opening editor was not shown.");
    QCoreApplication::processEvents();
    return editor;
}

// Opens the material editor on the holder's records as the reference menu
// does, until it is painted.
std::unique_ptr<CMaterialRedactorDialog> OpenMaterials(CCommonDatabaseSet& holder)
{
    std::unique_ptr<CMaterialRedactorDialog> editor(new CMaterialRedactorDialog);
    editor->LoadRecords(holder.GetMaterialDatabase()->GetMaterialGroups());
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qWarning("The material editor was not shown.");
    QCoreApplication::processEvents();
    return editor;
}

// Opens the viewer of the 1999 edition with the test region expanded,
// until it is painted.
QuorelClimateDatabase::CClimateDatabaseViewer* OpenViewer(CCommonDatabaseSet& holder)
{
    QuorelClimateDatabase::CClimateDatabase* edition = holder.GetClimateDatabase1999().data();
    QuorelClimateDatabase::CClimateDatabaseViewer* viewer = edition->GetViewer();
    viewer->BuildClimateTree(edition->GetCountries());
    viewer->findChild<QTreeWidget*>(QStringLiteral("treeWidget"))->expandAll();
    viewer->show();
    if (!QTest::qWaitForWindowExposed(viewer))
        qWarning("The climate viewer was not shown.");
    QCoreApplication::processEvents();
    return viewer;
}

int TextWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// A name as a combo item shows it: whole up to the length a cell shows
// whole, beyond that as a message quotes it.
QString ShownName(const QString& name)
{
    return name.size() > QuorelRedactor::kShownTextLength ? QuorelDatabase::ShortValue(name) : name;
}

// The combo lists the names, each shown as ShownName shows it and kept whole,
// and asks no more room than its longest item as shown.
void CheckCombo(const QComboBox* combo, const QStringList& names)
{
    QCOMPARE(combo->count(), names.size());
    int widest = 0;
    for (int i = 0; i < names.size(); ++i)
    {
        QCOMPARE(QuorelRedactor::ComboItemName(combo, i), names[i]);
        QCOMPARE(combo->itemText(i), ShownName(names[i]));
        widest = std::max(widest, TextWidth(combo, ShownName(names[i])));
    }
    QVERIFY2(combo->sizeHint().width() <= widest + 100, qPrintable(QString::number(combo->sizeHint().width())));
    QVERIFY2(combo->minimumSizeHint().width() <= widest + 100,
             qPrintable(QString::number(combo->minimumSizeHint().width())));
}

template <class List, class Name>
QStringList Names(const List& list, Name nameOf)
{
    QStringList names;
    for (const auto& entry : list)
        names << nameOf(entry);
    return names;
}

} // namespace

class TestLongTextsBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }

    void openingEditorOpensOnMegabyteValues();
    void openingNamesAreShownCutAndKeptWhole();
    void megabyteCellOpensCutAndStaysWhole();
    void materialEditorOpensOnMegabyteTexts();
    void climateViewerOpensOnLongNames();
};

void TestLongTextsBenchmark::openingEditorOpensOnMegabyteValues()
{
    CTextsDatabase good(false);
    CTextsDatabase damaged(true);
    QVERIFY(good.Ok() && damaged.Ok());
    // Each damaged value is a fault of the file, said at start: five of each
    // of the three openings, two of each of the five materials.
    QCOMPARE(damaged.Holder().GetLoadProblemCount(), 3 * 5 + 5 * 2);

    const std::vector<QuorelEmbrasureDatabase::CEmbrasureGroup>& groups =
        damaged.Holder().GetEmbrasureDatabase()->GetGroups();
    QCOMPARE(int(groups.size()), 2);
    const std::unique_ptr<CEmbrasureRedactorDialog> editor = OpenOpenings(damaged.Holder());
    QVERIFY(editor->isVisible());
    // Both levels list their names cut and keep them whole.
    const QStringList groupNames = Names(groups, [](const auto& g) { return g.Typ_perekr; });
    QVERIFY(groupNames[0].startsWith(QStringLiteral("Окна ")));
    QVERIFY(groupNames[0].size() > kValueLength);
    CheckCombo(editor->m_pComboBox1, groupNames);
    if (QTest::currentTestFailed())
        return;
    const QStringList openingNames = Names(groups[0].GetOpenings(), [](const auto& o) { return o.GetName(); });
    QCOMPARE(openingNames.size(), 2);
    QVERIFY(openingNames[0].size() > 3 * kValueLength);
    CheckCombo(editor->m_pComboBox2, openingNames);
    if (QTest::currentTestFailed())
        return;

    QTableWidget* table = editor->m_pDataTableWidget;
    QCOMPARE(table->rowCount(), 1);
    const QString value(kValueLength, QLatin1Char('x'));
    const QString quoted = QuorelDatabase::ShortValue(value);
    for (int column = 0; column < table->columnCount(); ++column)
    {
        // The cell keeps the whole text; it is shown and measured cut as a
        // message quotes it, so its column is no wider than that.
        QCOMPARE(Cell(table, 0, column), value);
        auto* delegate = qobject_cast<QStyledItemDelegate*>(table->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(value, QLocale()), quoted);
        QVERIFY2(table->columnWidth(column) <= TextWidth(table, quoted) + 40,
                 qPrintable(QStringLiteral("column %1: %2 px").arg(column).arg(table->columnWidth(column))));
    }
    // The window is no wider than its widest cut text asks.
    const int widest = TextWidth(editor.get(), QuorelDatabase::ShortValue(openingNames[0]));
    QVERIFY2(editor->sizeHint().width() <= widest + 600, qPrintable(QString::number(editor->sizeHint().width())));

    // The second opening of the group is chosen as the user does: its whole
    // values are shown.
    editor->m_pComboBox2->setCurrentIndex(1);
    QCOMPARE(Cell(table, 0, 0), value);
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    QVERIFY(!EditorChanged(editor.get()));

    // Good texts are shown whole.
    const std::unique_ptr<CEmbrasureRedactorDialog> goodEditor = OpenOpenings(good.Holder());
    QCOMPARE(Cell(goodEditor->m_pDataTableWidget, 0, 4), QStringLiteral("1.8"));
    QCOMPARE(ComboItems(goodEditor->m_pComboBox1), (QStringList{QStringLiteral("Окна"), QStringLiteral("Двери")}));
    QCOMPARE(goodEditor->m_pComboBox2->currentText(), QStringLiteral("Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1"));

    const int runs = QuorelTest::BenchRuns(5, 1);
    const std::vector<double> program = QuorelTest::BenchSamples(runs, [&] { OpenOpenings(damaged.Holder()); });
    const std::vector<double> anchor = QuorelTest::BenchSamples(runs, [&] { OpenOpenings(good.Holder()); });
    QuorelTest::ReportBench(QStringLiteral("opening editor, every cell of the openings 1 MB long (names and values) "
                                           "against good texts, open to painted"),
                            program, anchor);
    // Cancel without changes.
    editor->close();
}

// The rename dialog of an opening shows each part of a damaged name cut; a
// part left as shown is the whole part, a part typed over is what was typed.
void TestLongTextsBenchmark::openingNamesAreShownCutAndKeptWhole()
{
    CTextsDatabase damaged(true);
    QVERIFY(damaged.Ok());
    const std::unique_ptr<CEmbrasureRedactorDialog> editor = OpenOpenings(damaged.Holder());
    auto* input = editor->findChild<CEmbrasureInputDialog*>();
    QVERIFY(input);
    const QuorelEmbrasureDatabase::CEmbrasureEntry& opening =
        damaged.Holder().GetEmbrasureDatabase()->GetGroups()[0].GetOpenings()[0];
    const QStringList parts = opening.NameParts();
    QCOMPARE(parts.size(), 3);
    input->setOpeningTexts(parts[0], parts[1], parts[2]);
    const QList<QLineEdit*> fields{input->m_pLineEditType, input->m_pLineEditMaterial, input->m_pLineEditGlass};
    for (int i = 0; i < 3; ++i)
    {
        QVERIFY(parts[i].trimmed().size() > kValueLength);
        QCOMPARE(fields[i]->text(), QuorelDatabase::ShortValue(parts[i].trimmed()));
    }
    QCOMPARE(input->openingType(), parts[0].trimmed());
    QCOMPARE(input->frameMaterial(), parts[1].trimmed());
    QCOMPARE(input->glassType(), parts[2].trimmed());
    // Typed over: the type is the text typed.
    fields[0]->selectAll();
    QTest::keyClicks(fields[0], QStringLiteral("PVC 2"));
    QCOMPARE(input->openingType(), QStringLiteral("PVC 2"));
    QCOMPARE(input->frameMaterial(), parts[1].trimmed());

    // The rename of a group of the material editor asks with the name cut;
    // kept as shown, the name is kept whole and nothing changed.
    const std::unique_ptr<CMaterialRedactorDialog> materials = OpenMaterials(damaged.Holder());
    const QString groupName = QuorelRedactor::ComboName(materials->m_pComboBox1);
    QVERIFY(groupName.size() > kValueLength);
    QString asked;
    QuorelTest::AnswerNextDialog(QStringLiteral("Изменение группы материалов"), [&](QDialog* dialog) {
        if (auto* field = dialog->findChild<QLineEdit*>())
            asked = field->text();
        dialog->accept();
    });
    QVERIFY(QMetaObject::invokeMethod(materials.get(), "slotModToCombo1"));
    QCOMPARE(asked, QuorelDatabase::ShortValue(groupName));
    QVERIFY(!EditorChanged(materials.get()));
    QCOMPARE(QuorelRedactor::ComboName(materials->m_pComboBox1), groupName);
    QCOMPARE(materials->GetEditedRecords()[0].MaterialGroup, groupName);
    materials->close();
    editor->close();
}

// A cell of a megabyte opens in its editor as the cell shows it; closed
// unchanged the cell and the record keep the whole text and nothing changed,
// typed over the typed value is taken.
void TestLongTextsBenchmark::megabyteCellOpensCutAndStaysWhole()
{
    CTextsDatabase damaged(true);
    QVERIFY(damaged.Ok());
    const std::unique_ptr<CEmbrasureRedactorDialog> editor = OpenOpenings(damaged.Holder());
    QTableWidget* table = editor->m_pDataTableWidget;
    const QString value(kValueLength, QLatin1Char('x'));
    QCOMPARE(Cell(table, 0, 0), value);
    auto openCell = [&]() -> QLineEdit* {
        // The editor closed before is gone first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table->setFocus();
        table->setCurrentCell(0, 0);
        table->editItem(table->item(0, 0));
        return table->viewport()->findChild<QLineEdit*>();
    };

    QLineEdit* field = openCell();
    QVERIFY(field);
    QCOMPARE(field->text(), QuorelDatabase::ShortValue(value));
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(Cell(table, 0, 0), value);
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    QVERIFY(!EditorChanged(editor.get()));
    QCOMPARE(editor->GetEditedRecords()[0].GetOpenings()[0].GetD_vozduh1(), value);

    field = openCell();
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("7"));
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(Cell(table, 0, 0), QStringLiteral("7"));
    QCOMPARE(editor->GetEditedRecords()[0].GetOpenings()[0].GetD_vozduh1(), QStringLiteral("7"));
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    // The other values are still whole.
    QCOMPARE(editor->GetEditedRecords()[0].GetOpenings()[0].GetD_vozduh2(), value);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Изменения не сохранены. Закрыть редактор и отказаться от"));
    editor->close();
}

void TestLongTextsBenchmark::materialEditorOpensOnMegabyteTexts()
{
    CTextsDatabase good(false);
    CTextsDatabase damaged(true);
    QVERIFY(good.Ok() && damaged.Ok());
    const std::vector<QuorelMaterialDatabase::CMaterialGroup>& groups =
        damaged.Holder().GetMaterialDatabase()->GetMaterialGroups();
    QCOMPARE(int(groups.size()), 3);
    const std::unique_ptr<CMaterialRedactorDialog> editor = OpenMaterials(damaged.Holder());
    QVERIFY(editor->isVisible());
    CheckCombo(editor->m_pComboBox1, Names(groups, [](const auto& g) { return g.MaterialGroup; }));
    if (QTest::currentTestFailed())
        return;
    const QStringList materialNames = Names(groups[0].GetMaterials(), [](const auto& m) { return m.GetName(); });
    QCOMPARE(materialNames.size(), 2);
    QVERIFY(materialNames[0].size() > kValueLength);
    CheckCombo(editor->m_pComboBox2, materialNames);
    if (QTest::currentTestFailed())
        return;
    const QString value(kValueLength, QLatin1Char('x'));
    QCOMPARE(Cell(editor->m_pDataTableWidget, 0, 1), value);
    // Another group chosen as the user does: its materials, cut and whole.
    editor->m_pComboBox1->setCurrentIndex(2);
    CheckCombo(editor->m_pComboBox2, Names(groups[2].GetMaterials(), [](const auto& m) { return m.GetName(); }));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    QVERIFY(!EditorChanged(editor.get()));

    const int runs = QuorelTest::BenchRuns(5, 1);
    const std::vector<double> program = QuorelTest::BenchSamples(runs, [&] { OpenMaterials(damaged.Holder()); });
    const std::vector<double> anchor = QuorelTest::BenchSamples(runs, [&] { OpenMaterials(good.Holder()); });
    QuorelTest::ReportBench(QStringLiteral("material editor, every cell of the materials 1 MB long (names and "
                                           "values) against good texts, open to painted"),
                            program, anchor);
    editor->close();
}

void TestLongTextsBenchmark::climateViewerOpensOnLongNames()
{
    CTextsDatabase good(false);
    CTextsDatabase damaged(true);
    QVERIFY(good.Ok() && damaged.Ok());

    QuorelClimateDatabase::CClimateDatabaseViewer* viewer = OpenViewer(damaged.Holder());
    auto* tree = viewer->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    QVERIFY(tree);
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QStringLiteral("Пункт 1 "), Qt::MatchStartsWith | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    const QString name = found.first()->text(0);
    // The item keeps the whole name; the tree is as wide as the name cut as
    // a message quotes it (with its indentation and icon), not wider.
    QCOMPARE(name.size(), QStringLiteral("Пункт 1 ").size() + kNameLength);
    const int quoted = TextWidth(tree, QuorelDatabase::ShortValue(name));
    QVERIFY2(tree->minimumWidth() <= quoted + 200, qPrintable(QString::number(tree->minimumWidth())));
    QVERIFY2(tree->header()->sectionSize(0) <= quoted + 200,
             qPrintable(QString::number(tree->header()->sectionSize(0))));
    QVERIFY(tree->header()->sectionSize(0) >= quoted);
    viewer->hide();

    const int runs = QuorelTest::BenchRuns(5, 1);
    const std::vector<double> program = QuorelTest::BenchSamples(runs, [&] {
        OpenViewer(damaged.Holder())->hide();
    });
    const std::vector<double> anchor = QuorelTest::BenchSamples(runs, [&] { OpenViewer(good.Holder())->hide(); });
    QuorelTest::ReportBench(QStringLiteral("climate viewer, %1 settlements named with 100,000 characters against "
                                           "short names, open to painted")
                                .arg(Settlements()),
                            program, anchor);
}

QTEST_MAIN(TestLongTextsBenchmark)
#include "tst_long_texts_benchmark.moc"
