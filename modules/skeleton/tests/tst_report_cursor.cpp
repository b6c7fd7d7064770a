#include "IReportManager.h"
#include "ReportCursor.h"
#include "ReportValue.h"

#include <QtTest>

#include <cmath>

using QuorelModuleSkeleton::CReportPageGeometry;
using QuorelModuleSkeleton::CReportRowCursor;
using QuorelModuleSkeleton::CReportValue;

namespace
{
// Counts the pages a writer asks for; nothing else is used by the cursor.
class CPageCounter : public QuorelInterfaces::IReportManager
{
public:
    int newPages = 0;
    void AddRef() override {}
    void Release() override {}
    void Reset() override {}
    void NewPage() override { ++newPages; }
    void SetNotes(QString, QString, QString) override {}
    void SetPipeData(QString, double, double, double, double) override {}
    void GenerateReport(QuorelInterfaces::IReportData*, int, const QuorelInterfaces::ProjectData*, int, int,
                        bool) override
    {
    }
    void WriteCell(int, QString, QString, int, bool, bool, bool) override {}
    void DrawBorders(int, QString) override {}
    void InsertPicture(QString, QString, int, int) override {}
    void InsertPictureAt(QString, int, int, int, int) override {}
    int GetPageNumber() override { return newPages + 1; }
    int GetPageRows(int) override { return 0; }
    int GetZero(int) override { return 0; }
    int GetPageFirstRow(int) override { return 0; }
    void ShowReport() override {}
    void ResetPageNumber() override {}
};
} // namespace

class TestReportCursor : public QObject
{
    Q_OBJECT

private slots:
    // A report cell of a value as its page shows it: the number itself with
    // the decimals of the page's text, which the page of a report prints.
    void shownReportValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("printed");
        QTest::newRow("whole") << 45.0 << "45" << true << 0 << "45";
        QTest::newRow("three decimals") << 96.88947452116076 << "96.889" << true << 3 << "96.889";
        QTest::newRow("tail of zeros") << 15.0 << "15.000" << true << 3 << "15.000";
        QTest::newRow("small") << 0.0113636 << "0.01136" << true << 5 << "0.01136";
        QTest::newRow("negative") << -3.5 << "-3.50" << true << 2 << "-3.50";
        // A value that rounds to nothing: the page's unsigned zero.
        QTest::newRow("negative zero") << -1e-9 << "0.00" << true << 2 << "0.00";
        QTest::newRow("none shown") << 1687.0 << "" << true << 0 << "";
        QTest::newRow("not a number") << std::nan("") << "" << true << 0 << "";
        QTest::newRow("a text") << 12.0 << "нет" << false << 0 << "нет";
    }

    void shownReportValues()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(bool, number);
        QFETCH(int, decimals);
        QFETCH(QString, printed);
        const CReportValue cell = CReportValue::Shown(value, shown);
        QCOMPARE(cell.IsNumber(), number);
        if (number && !printed.isEmpty())
        {
            QCOMPARE(cell.Decimals(), decimals);
            // The workbook keeps the number itself.
            if (printed != QLatin1String("0.00"))
                QCOMPARE(cell.Value(), value);
        }
        QCOMPARE(cell.Text(), printed);
    }

    // Landscape pages have 50 rows: the first page may use rows 4..40 (the
    // stamp starts at 43), a later page its local rows 3..45 (notes at 47).
    void rowsStayOffStampAndNotes()
    {
        CPageCounter manager;
        CReportRowCursor cursor(&manager, true);
        QCOMPARE(cursor.Place(1), 4);
        QCOMPARE(cursor.PageLastRow(), 40);
        // 4 + 36 rows end at row 40: still the first page.
        QCOMPARE(cursor.Place(36), 5);
        QCOMPARE(cursor.Row(), 41);
        QCOMPARE(manager.newPages, 0);
        // The next row would be 41: a new page, local row 3 = 50 + 3.
        QCOMPARE(cursor.Place(1), 53);
        QCOMPARE(manager.newPages, 1);
        QCOMPARE(cursor.Page(), 2);
        QCOMPARE(cursor.PageLastRow(), 95);
    }

    void blockIsKeptTogether()
    {
        CPageCounter manager;
        CReportRowCursor cursor(&manager, false); // portrait: 65 rows, first page up to 55
        cursor.Place(50);                         // rows 4..53
        QCOMPARE(cursor.RowsLeft(), 2);
        // Three rows do not fit in 54..55: the block starts page 2 at 65 + 3.
        QCOMPARE(cursor.Place(3), 68);
        QCOMPARE(manager.newPages, 1);
    }

    void oversizedBlockIsClipped()
    {
        CPageCounter manager;
        CReportRowCursor cursor(&manager, true);
        QCOMPARE(cursor.Place(100), 4); // a fresh page takes it, clipped at row 40
        QCOMPARE(cursor.Row(), 41);
        QCOMPARE(cursor.Place(1), 53);
        QCOMPARE(manager.newPages, 1);
    }

    void skipAndBreak()
    {
        CPageCounter manager;
        CReportRowCursor cursor(&manager, true);
        cursor.BreakPage(); // nothing written yet: no empty page
        QCOMPARE(manager.newPages, 0);
        cursor.Skip(1000); // never past the page
        QCOMPARE(cursor.Row(), 41);
        QCOMPARE(cursor.Place(2), 53);
        cursor.BreakPage();
        QCOMPARE(cursor.Row(), 103);
        QCOMPARE(manager.newPages, 2);
    }

    void pageCount_data()
    {
        QTest::addColumn<QVector<int>>("blocks");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("pages");
        QTest::newRow("nothing") << QVector<int>{} << true << 1;
        QTest::newRow("37 rows fill page 1") << QVector<int>(37, 1) << true << 1;
        QTest::newRow("38 rows") << QVector<int>(38, 1) << true << 2;
        // 37 on page 1, 43 on page 2 (local 3..45), 1 on page 3.
        QTest::newRow("81 rows") << QVector<int>(81, 1) << true << 3;
        QTest::newRow("80 rows") << QVector<int>(80, 1) << true << 2;
        // Portrait: 52 rows on page 1 (4..55), 58 on later pages (3..60).
        QTest::newRow("portrait 110") << QVector<int>(110, 1) << false << 2;
        QTest::newRow("portrait 111") << QVector<int>(111, 1) << false << 3;
        // Blocks of 10: three fit on page 1 (30 of 37 rows), the fourth moves.
        QTest::newRow("blocks of 10") << QVector<int>(4, 10) << true << 2;
    }

    void pageCount()
    {
        QFETCH(QVector<int>, blocks);
        QFETCH(bool, landscape);
        QFETCH(int, pages);
        QCOMPARE(CReportPageGeometry::PageCount(std::vector<int>(blocks.begin(), blocks.end()), landscape), pages);
    }
};

QTEST_GUILESS_MAIN(TestReportCursor)
#include "tst_report_cursor.moc"
