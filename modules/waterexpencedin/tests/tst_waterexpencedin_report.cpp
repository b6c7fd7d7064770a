// The DIN report's cells on a recording report manager: the layout of the
// first page and device lines that continue on new pages before the stamp.

#include "DIN_Report.h"
#include "IReportManager.h"
#include "ReportCursor.h"

#include <QRegularExpression>
#include <QtTest>

using namespace QuorelWaterExpenceDin;

namespace
{
// Stands in for the real report manager and keeps what the report writes as plain text. Cells,
// border ranges, the page number and the number of ShowReport calls are recorded; the other calls
// do nothing or return simple values.
struct CRecordingManager : QuorelInterfaces::IReportManager
{
    struct Cell
    {
        // The page that was current when the cell was written, counted from 1. The ranges
        // themselves use sheet rows that run on across pages.
        int page;
        QString range;
        QString text;
    };
    QList<Cell> cells;
    QStringList borders;
    int page = 1;
    int showCount = 0;

    // Reference counting does nothing here because the tests create the manager on the stack; a
    // Release that deleted it would be wrong.
    void AddRef() override {}
    void Release() override {}
    void Reset() override {}
    void NewPage() override { ++page; }
    void SetNotes(QString, QString, QString) override {}
    void SetPipeData(QString, double, double, double, double) override {}
    void GenerateReport(QuorelInterfaces::IReportData*, int, const QuorelInterfaces::ProjectData*, int, int,
                        bool) override
    {
    }
    void WriteCell(int, QString range, QString text, int, bool, bool, bool) override
    {
        cells.append({page, range, text});
    }
    void DrawBorders(int, QString range) override { borders.append(range); }
    void InsertPicture(QString, QString, int, int) override {}
    void InsertPictureAt(QString, int, int, int, int) override {}
    int GetPageNumber() override { return page; }
    int GetPageRows(int) override { return QuorelModuleSkeleton::CReportPageGeometry::RowsPerPage(true); }
    int GetZero(int value) override { return value; }
    // A negative argument asks for the current page. Page 1 starts at row 1 and page 2 at
    // RowsPerPage(true) + 1, so rows keep growing from page to page.
    int GetPageFirstRow(int p) override
    {
        return ((p < 0 ? page : p) - 1) * QuorelModuleSkeleton::CReportPageGeometry::RowsPerPage(true) + 1;
    }
    void ShowReport() override { ++showCount; }
    void ResetPageNumber() override { page = 1; }

    // Compares the whole range, so "B10:I10" is not found by asking for "B10", and the first match
    // wins. A null string comes back for a range that was not written; isEmpty therefore cannot
    // tell a missing cell from an empty one.
    QString TextAt(const QString& range) const
    {
        for (const Cell& cell : cells)
        {
            if (cell.range == range)
                return cell.text;
        }
        return QString();
    }
};

// Takes the row from the first half of a range: "B12:I12" gives 12. A range that does not match
// gives 0, since an empty capture converts to 0.
int FirstRowOf(const QString& range)
{
    return QRegularExpression(QStringLiteral("^[A-Z]+(\\d+):")).match(range).captured(1).toInt();
}

CDinValues WithDevices(int count)
{
    CDinValues values;
    values.consumerNumber = 12;
    // Device i has i + 1 pieces and a flow of 0.1 for all of them together, so the third one shows
    // 0.1 / 3. Zero-padded numbers make the names sort in the order of insertion.
    for (int i = 0; i < count; ++i)
        values.devices.insert({QStringLiteral("Прибор %1").arg(i, 3, 10, QLatin1Char('0')), i + 1, 0.1, 0.1});
    return values;
}
} // namespace

class TestWaterExpenceDinReport : public QObject
{
    Q_OBJECT

private slots:
    void threeDevices()
    {
        // On the first page row 7 holds the purpose, row 8 the consumers, row 9 the devices'
        // heading, and the devices start at row 10. The purpose is not set by WithDevices, so
        // J7:M7 shows the default one.
        CRecordingManager manager;
        WriteDinReport(&manager, WithDevices(3));
        QCOMPARE(manager.TextAt(QStringLiteral("J7:M7")), QStringLiteral("Жилое с ванными"));
        QCOMPARE(manager.TextAt(QStringLiteral("J8:K8")), QStringLiteral("человек"));
        QCOMPARE(manager.TextAt(QStringLiteral("L8:M8")), QStringLiteral("12"));
        // Items 1 and 2 are the purpose and the consumers; the devices go on
        // from 3 without a gap.
        QCOMPARE(manager.TextAt(QStringLiteral("A7:A7")), QStringLiteral("1"));
        // Row 9 is a heading without a number of its own, hence the step from A8 to A10 while the
        // items go from 2 to 3.
        QCOMPARE(manager.TextAt(QStringLiteral("A8:A8")), QStringLiteral("2"));
        QCOMPARE(manager.TextAt(QStringLiteral("A10:A10")), QStringLiteral("3"));
        QCOMPARE(manager.TextAt(QStringLiteral("A11:A11")), QStringLiteral("4"));
        QCOMPARE(manager.TextAt(QStringLiteral("A12:A12")), QStringLiteral("5"));
        QCOMPARE(manager.TextAt(QStringLiteral("B10:I10")), QStringLiteral("Прибор 000 — 0.1 / 0.1"));
        // 0.1 l/s of three devices: 0.03333 each, four significant digits.
        QCOMPARE(manager.TextAt(QStringLiteral("B12:I12")), QStringLiteral("Прибор 002 — 0.03333 / 0.03333"));
        QCOMPARE(manager.TextAt(QStringLiteral("L12:M12")), QStringLiteral("3"));
        // With devices listed, a calculated value of zero is printed as "0" and not left blank;
        // compare the case without devices below.
        QCOMPARE(manager.TextAt(QStringLiteral("V8:W9")), QStringLiteral("0"));
        // The left frame ends at the last device row: 10 + 3 - 1 = 12.
        QVERIFY(manager.borders.contains(QStringLiteral("A7:M12")));
        QVERIFY(manager.borders.contains(QStringLiteral("O8:W26")));
        QCOMPARE(manager.page, 1);
        QCOMPARE(manager.showCount, 1);
        // The page count worked out from the values alone has to agree with the pages the writing
        // really takes.
        QCOMPARE(DinReportPageCount(WithDevices(3)), 1);
    }

    // The devices are printed in the order they are listed, not by name,
    // each with the flows of one device: 0.14 l/s of two basins is 0.07
    // each; three cisterns of 0.39 l/s cold, 0.13 each, no hot water.
    void devicesInListedOrder()
    {
        CDinValues values;
        values.devices.insert({QStringLiteral("Умывальник"), 2, 0.14, 0.14});
        values.devices.insert({QStringLiteral("Ванна"), 1, 0.15, 0.15});
        values.devices.insert({QStringLiteral("Смывной бак"), 3, 0.39, 0.0});
        CRecordingManager manager;
        WriteDinReport(&manager, values);
        QCOMPARE(manager.TextAt(QStringLiteral("B10:I10")), QStringLiteral("Умывальник — 0.07 / 0.07"));
        QCOMPARE(manager.TextAt(QStringLiteral("B11:I11")), QStringLiteral("Ванна — 0.15 / 0.15"));
        // A flow of zero is written as "0", so the pair of cold and hot flows stays complete.
        QCOMPARE(manager.TextAt(QStringLiteral("B12:I12")), QStringLiteral("Смывной бак — 0.13 / 0"));
        QCOMPARE(manager.TextAt(QStringLiteral("A9:M9")),
                 QStringLiteral("Установленные приборы (расход одного прибора ХВ / ГВ, л/с):"));
        QCOMPARE(manager.TextAt(QStringLiteral("A12:A12")), QStringLiteral("5"));
    }

    void noDevicesAndUnknownPurpose()
    {
        CRecordingManager manager;
        CDinValues stale = WithDevices(0);
        // A result left over from an earlier calculation. With no devices it must not reach the
        // page, so 0.25 is set here to show up if it does.
        stale.expenditureCalcCold = 0.25;
        WriteDinReport(&manager, stale);
        // Without devices the frame closes right under the heading in row 9.
        QVERIFY(manager.borders.contains(QStringLiteral("A7:M9")));
        // Without rows the results block has no values, as the page shows none.
        QCOMPARE(manager.TextAt(QStringLiteral("P8:S9")), QStringLiteral("Расчетный расход холодной воды"));
        QVERIFY(manager.TextAt(QStringLiteral("V8:W9")).isEmpty());
        QVERIFY(manager.TextAt(QStringLiteral("V22:W23")).isEmpty());
        CRecordingManager other;
        CDinValues values = WithDevices(2);
        // A building type without a matching purpose leaves the cells that depend on it empty, but
        // the report is still written and shown.
        values.buildingType = QStringLiteral("Склад");
        WriteDinReport(&other, values);
        QVERIFY(other.TextAt(QStringLiteral("J7:M7")).isEmpty());
        QVERIFY(other.TextAt(QStringLiteral("O5:S5")).isEmpty());
        QCOMPARE(other.showCount, 1);
    }

    void longListContinuesOnNewPages()
    {
        // 100 devices: the first page holds rows 10 to 40 (31 lines), later
        // pages their local rows 3 to 45 (43 lines): 31 + 43 + 26 -> 3 pages.
        CRecordingManager manager;
        const CDinValues values = WithDevices(100);
        WriteDinReport(&manager, values);
        QCOMPARE(manager.page, 3);
        QCOMPARE(DinReportPageCount(values), 3);
        const int rowsPerPage = QuorelModuleSkeleton::CReportPageGeometry::RowsPerPage(true);
        int numbered = 0;
        for (const auto& cell : manager.cells)
        {
            // Turns the running sheet row into a row within its page by taking off the rows of the
            // pages before it. Each cell is then held against the last row its page may use.
            const int local = FirstRowOf(cell.range) - (cell.page - 1) * rowsPerPage;
            QVERIFY2(local <= QuorelModuleSkeleton::CReportPageGeometry::LastLocalRow(cell.page, true),
                     qPrintable(cell.range));
            // The part before the colon, less its letter, is the sheet row: "A10:A10" gives 10.
            // Rows below 10 drop out, and with them items 1 and 2 and the heading A9:M9; rows on
            // later pages are far larger.
            if (cell.range.startsWith(QLatin1Char('A')) && cell.range.section(QLatin1Char(':'), 0, 0).mid(1).toInt() >= 10)
                ++numbered;
        }
        QCOMPARE(numbered, 100);
        // The running numbers go on across the pages: 3 ... 102.
        QStringList numbers;
        for (const auto& cell : manager.cells)
            if (cell.range.startsWith(QLatin1Char('A')) && cell.range.section(QLatin1Char(':'), 0, 0).mid(1).toInt() >= 10)
                numbers << cell.text;
        QCOMPARE(numbers.first(), QStringLiteral("3"));
        // Entry 0 is 3 and entry 99 is 102, because items 1 and 2 are already taken.
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers[i], QString::number(i + 3));
        // Device 99 has 99 + 1 = 100 pieces, so the last cell written is the count of the last
        // device and nothing follows it.
        QCOMPARE(manager.cells.last().text, QStringLiteral("100"));
        // On a page filled to its end the frame stops at row 40, the last of the 31 device lines
        // from row 10.
        QVERIFY(manager.borders.contains(QStringLiteral("A7:M40")));
    }
};

// Runs without an application object, so the report writing exercised here must not come to depend
// on one.
QTEST_APPLESS_MAIN(TestWaterExpenceDinReport)
#include "tst_waterexpencedin_report.moc"
