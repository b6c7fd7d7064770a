// A damaged reference database whose opening values hold a megabyte of text
// each and whose settlements have names of 100,000 characters: the opening
// editor and the climate viewer open on it, their widths taken from the
// texts cut as messages cut them, the texts themselves kept whole. The time
// to open each is measured against the same database with good texts and
// reported (BENCH lines), never checked.
#include "EditorTestSupport.h"

#include "BenchReport.h"
#include "ClimateDatabase.h"
#include "EmbrasureRedactorDialog.h"
#include "ShortTextDelegate.h"
#include "ShortValue.h"
#include "climateviewer/ClimateDatabaseViewer.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

using QuorelEmbrasureDatabase::CEmbrasureRedactorDialog;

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
// value of every opening type a megabyte of letters.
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
            statements << QStringLiteral("UPDATE EMBRASURES SET D_vozduh1 = %1, D_vozduh2 = %1, D_vozduh3 = %1, "
                                         "K_visoty = %1, K_teploperedachi = %1 WHERE Typ IS NOT NULL AND Typ <> ''")
                              .arg(value);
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

} // namespace

class TestLongTextsBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void init() { QuorelTest::ClearAnswers(); }

    void openingEditorOpensOnMegabyteValues();
    void climateViewerOpensOnLongNames();
};

void TestLongTextsBenchmark::openingEditorOpensOnMegabyteValues()
{
    CTextsDatabase good(false);
    CTextsDatabase damaged(true);
    QVERIFY(good.Ok() && damaged.Ok());
    // Each damaged value is a fault of the file, said at start.
    QCOMPARE(damaged.Holder().GetLoadProblemCount(), 3 * 5);

    const std::unique_ptr<CEmbrasureRedactorDialog> editor = OpenOpenings(damaged.Holder());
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
    // Good texts are shown whole.
    const std::unique_ptr<CEmbrasureRedactorDialog> goodEditor = OpenOpenings(good.Holder());
    QCOMPARE(Cell(goodEditor->m_pDataTableWidget, 0, 4), QStringLiteral("1.8"));

    const int runs = QuorelTest::BenchRuns(5, 1);
    const std::vector<double> program = QuorelTest::BenchSamples(runs, [&] { OpenOpenings(damaged.Holder()); });
    const std::vector<double> anchor = QuorelTest::BenchSamples(runs, [&] { OpenOpenings(good.Holder()); });
    QuorelTest::ReportBench(QStringLiteral("opening editor, 5 values of 1 MB against good values, open to painted"),
                            program, anchor);
    // Cancel without changes.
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
