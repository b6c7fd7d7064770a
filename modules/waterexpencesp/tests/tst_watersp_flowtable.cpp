#include "SP_FlowTable.h"

#include <QFile>
#include <QTextStream>
#include <QtTest>

#include <cmath>

using namespace QuorelWaterExpenceSP;

Q_DECLARE_METATYPE(QuorelWaterExpenceSP::FlowQuad)

namespace
{

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

QString text(const FlowQuad& quad)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(quad.values[0], 0, 'g', 10).arg(quad.values[1], 0, 'g', 10)
        .arg(quad.values[2], 0, 'g', 10).arg(quad.values[3], 0, 'g', 10);
}

bool sameQuad(const FlowQuad& a, const FlowQuad& b)
{
    for (int i = 0; i < 4; ++i)
        if (!near(a.values[i], b.values[i]))
            return false;
    return true;
}

FlowQuad storedCell(const ExpensesTableManager& table, int n, int q)
{
    for (const FlowTableRow& row : table.rows())
        if (row.n == n)
            for (const FlowTableCell& cell : row.cells)
                if (cell.q == q)
                    return cell.values;
    return FlowQuad(-1, -1, -1, -1);
}

} // namespace

class TestWaterSPFlowTable : public QObject
{
    Q_OBJECT

private slots:
    void shape();
    void lookup_data();
    void lookup();
    void lookupAgainstStoredRows();
    void emptyAndSingleRowTables();
    void publishedValuesKept();
    void monotoneInDevicesAndFlow();
    void hourlyFlowsAtLeastMean();
    void reconstructedValuesOfLookup_data();
    void reconstructedValuesOfLookup();
    void lookupWithinTable_data();
    void lookupWithinTable();
};

void TestWaterSPFlowTable::shape()
{
    ExpensesTableManager table;
    QCOMPARE(int(table.rows().size()), 53);
    int cells = 0;
    for (const FlowTableRow& row : table.rows())
    {
        QCOMPARE(int(row.cells.size()), row.n <= 5000 ? 20 : 10);
        cells += int(row.cells.size());
    }
    QCOMPARE(cells, 970);
    QCOMPARE(table.rows().front().n, 1);
    QCOMPARE(table.rows().back().n, 18000);
    QVERIFY(!ExpensesTableManager::isReconstructed(1000, 80));
    QVERIFY(!ExpensesTableManager::isReconstructed(2, 23));
    QVERIFY(ExpensesTableManager::isReconstructed(3, 23));
    QVERIFY(ExpensesTableManager::isReconstructed(500, 4));
}

void TestWaterSPFlowTable::lookup_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("q");
    QTest::addColumn<FlowQuad>("expected");
    // Values in the table's order: hot/total l/s, hot/total m3/h, cold l/s, cold m3/h.
    QTest::newRow("first cell") << 1.0 << 4.0 << FlowQuad(0.22, 0.12, 0.17, 0.09);
    QTest::newRow("last cell") << 18000.0 << 23.0 << FlowQuad(173, 586, 159, 543);
    QTest::newRow("inside N=1000 q=50") << 1000.0 << 50.0 << FlowQuad(23.5, 72.8, 21.2, 67.3);
    // Halfway between the cells 4 and 6 of row 1.
    QTest::newRow("between columns") << 1.0 << 5.0 << FlowQuad(0.25, 0.135, 0.19, 0.1);
    // Halfway between rows 1 and 2 (published): mean of (0.22 0.12 0.17 0.09) and (0.23 0.18 0.18 0.13).
    QTest::newRow("between rows") << 1.5 << 4.0 << FlowQuad(0.225, 0.15, 0.175, 0.11);
    // Row 1 at q=5 as above, row 2 at q=5 = (0.26, 0.195, 0.20, 0.145); mean of both.
    QTest::newRow("between rows and columns") << 1.5 << 5.0 << FlowQuad(0.255, 0.165, 0.195, 0.1225);
    // q below 4 from the cells 4 and 6: 0.22 - 2 x 0.03 = 0.10 ...
    QTest::newRow("q = 0") << 1.0 << 0.0 << FlowQuad(0.1, 0.06, 0.09, 0.05);
    // q above 80 from the cells 70 and 80 of row 1000: 34.6 + 3.7 = 38.3 ...
    QTest::newRow("beyond last column") << 1000.0 << 90.0 << FlowQuad(38.3, 121, 35.2, 113.3);
    // Below the first row, from rows 1 and 2 with weight -0.5: 0.22 - 0.5 x 0.01 = 0.215 ...
    QTest::newRow("below first row") << 0.5 << 4.0 << FlowQuad(0.215, 0.09, 0.165, 0.07);
    // 10-cell row 6000 at q=30 from its cells 20 and 23: 62.8 + 7 x 6.2 / 3 = 77.2667 ...
    QTest::newRow("beyond last column of a 10-cell row")
        << 6000.0 << 30.0 << FlowQuad(62.8 + 7 * 6.2 / 3, 206 + 7 * 21.0 / 3, 56.9 + 7 * 6.0 / 3, 189 + 7 * 20.0 / 3);
}

void TestWaterSPFlowTable::lookup()
{
    QFETCH(double, n);
    QFETCH(double, q);
    QFETCH(FlowQuad, expected);
    ExpensesTableManager table;
    const FlowQuad result = table.lookupFlowTable(n, q);
    QVERIFY2(sameQuad(result, expected), qPrintable(text(result) + " != " + text(expected)));
}

void TestWaterSPFlowTable::lookupAgainstStoredRows()
{
    ExpensesTableManager table;
    // Beyond the last row: twice row 18000 less row 16000.
    const FlowQuad beyond = table.lookupFlowTable(20000, 10);
    const FlowQuad expected = storedCell(table, 18000, 10) * 2.0 - storedCell(table, 16000, 10);
    QVERIFY2(sameQuad(beyond, expected), qPrintable(text(beyond)));
    // Halfway between 5000 (20 cells) and 6000 (10 cells) at q = 30: row 5000
    // interpolates its own cell 30, row 6000 extrapolates from 20 and 23.
    const FlowQuad row6000 = table.lookupFlowTable(6000, 30);
    const FlowQuad mixed = table.lookupFlowTable(5500, 30);
    QVERIFY(sameQuad(mixed, (storedCell(table, 5000, 30) + row6000) * 0.5));
    // A key hit in both directions returns the stored cell.
    QVERIFY(sameQuad(table.lookupFlowTable(300, 35), storedCell(table, 300, 35)));
}

void TestWaterSPFlowTable::emptyAndSingleRowTables()
{
    const ExpensesTableManager empty{std::vector<FlowTableRow>()};
    QVERIFY(sameQuad(empty.lookupFlowTable(10, 10), FlowQuad()));
    std::vector<FlowTableRow> one;
    one.emplace_back(1.0, std::vector<FlowTableCell>{FlowTableCell(4, FlowQuad(1, 2, 3, 4)),
                                                      FlowTableCell(6, FlowQuad(2, 3, 4, 5))});
    const ExpensesTableManager single(one);
    QVERIFY(sameQuad(single.lookupFlowTable(1, 4), FlowQuad()));
    QVERIFY(sameQuad(single.lookupFlowTable(5, 5), FlowQuad()));
}

// Every value the repository's CSV holds is in the table unchanged.
void TestWaterSPFlowTable::publishedValuesKept()
{
    QFile file(qEnvironmentVariable("QUOREL_SOURCE_DIR") + "/data/water_flow_table/flow_table_sp.csv");
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    QTextStream in(&file);
    in.readLine();
    ExpensesTableManager table;
    int published = 0;
    while (!in.atEnd())
    {
        const QStringList fields = in.readLine().split(',');
        QCOMPARE(fields.size(), 7);
        const FlowQuad cell = storedCell(table, fields[0].toInt(), fields[1].toInt());
        bool any = false;
        for (int k = 0; k < 4; ++k)
        {
            if (fields[2 + k].isEmpty())
                continue;
            any = true;
            ++published;
            QCOMPARE(cell.values[k], fields[2 + k].toDouble());
        }
        QCOMPARE(ExpensesTableManager::isReconstructed(fields[0].toInt(), fields[1].toInt()),
                 !(any && !fields[2].isEmpty() && !fields[3].isEmpty() && !fields[4].isEmpty()
                   && !fields[5].isEmpty()));
    }
    // Rows 1, 1000 (20 cells), 2, 6000, 18000 (10 cells) in full and six values of row 3.
    QCOMPARE(published, 4 * (20 + 20 + 10 + 10 + 10) + 6);
}

void TestWaterSPFlowTable::monotoneInDevicesAndFlow()
{
    ExpensesTableManager table;
    const auto& rows = table.rows();
    for (size_t r = 0; r < rows.size(); ++r)
    {
        for (size_t c = 0; c < rows[r].cells.size(); ++c)
        {
            const FlowTableCell& cell = rows[r].cells[c];
            for (int k = 0; k < 4; ++k)
            {
                QVERIFY(cell.values.values[k] > 0.0);
                if (c + 1 < rows[r].cells.size())
                    QVERIFY2(rows[r].cells[c + 1].values.values[k] >= cell.values.values[k],
                             qPrintable(QStringLiteral("N=%1 q=%2 value %3").arg(rows[r].n).arg(cell.q).arg(k + 1)));
                if (r + 1 < rows.size() && c < rows[r + 1].cells.size())
                    QVERIFY2(rows[r + 1].cells[c].values.values[k] >= cell.values.values[k],
                             qPrintable(QStringLiteral("N=%1 q=%2 value %3").arg(rows[r].n).arg(cell.q).arg(k + 1)));
            }
        }
    }
}

// A maximum hourly flow is never below the group's mean hourly flow N q and
// never above the second flow held for an hour.
void TestWaterSPFlowTable::hourlyFlowsAtLeastMean()
{
    ExpensesTableManager table;
    for (const FlowTableRow& row : table.rows())
        for (const FlowTableCell& cell : row.cells)
        {
            QVERIFY(cell.values.hotHour() >= row.n * cell.q / 1000.0);
            QVERIFY(cell.values.hotHour() <= 3.6 * cell.values.hotSecond());
            QVERIFY(cell.values.coldHour() <= 3.6 * cell.values.coldSecond());
        }
}

// Which of the four values of a lookup draw on a reconstructed cell (bit k:
// value k + 1). Published: rows 1 and 1000 (q 4 ... 80), 2, 6000 and 18000
// (q 4 ... 23) and the hot/total second flow of row 3 for q 4 ... 14.
void TestWaterSPFlowTable::reconstructedValuesOfLookup_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("q");
    QTest::addColumn<unsigned>("mask");
    QTest::newRow("published cell") << 1.0 << 4.0 << 0u;
    QTest::newRow("between published rows and columns") << 1.5 << 5.0 << 0u;
    QTest::newRow("below the first row") << 0.5 << 4.0 << 0u;
    QTest::newRow("published row 1000") << 1000.0 << 50.0 << 0u;
    QTest::newRow("row 1000 between published columns") << 1000.0 << 51.0 << 0u;
    QTest::newRow("row 1000 beyond the last column") << 1000.0 << 90.0 << 0u;
    QTest::newRow("published row 6000") << 6000.0 << 10.0 << 0u;
    QTest::newRow("last published cell") << 18000.0 << 23.0 << 0u;
    // Row 2 is published up to q 23 only.
    QTest::newRow("row 2, q 26") << 2.0 << 26.0 << 15u;
    QTest::newRow("row 2 between q 23 and 26") << 2.0 << 24.0 << 15u;
    // Row 3: only the hot/total second flow of q 4 ... 14 is published.
    QTest::newRow("row 3, q 10") << 3.0 << 10.0 << 14u;
    QTest::newRow("row 3 between q 14 and 16") << 3.0 << 15.0 << 15u;
    // Just beside a published row the neighbouring reconstructed row enters.
    QTest::newRow("above row 1000") << 1001.0 << 50.0 << 15u;
    QTest::newRow("below row 1000") << 999.0 << 50.0 << 15u;
    QTest::newRow("reconstructed row 24") << 24.0 << 9.375 << 15u;
    // Beyond the last row: extrapolated from rows 16000 and 18000.
    QTest::newRow("beyond the last row") << 20000.0 << 10.0 << 15u;
}

void TestWaterSPFlowTable::reconstructedValuesOfLookup()
{
    QFETCH(double, n);
    QFETCH(double, q);
    QFETCH(unsigned, mask);
    ExpensesTableManager table;
    unsigned reconstructed = 99;
    const FlowQuad withMask = table.lookupFlowTable(n, q, &reconstructed);
    QCOMPARE(reconstructed, mask);
    QVERIFY(sameQuad(withMask, table.lookupFlowTable(n, q)));
    // On a stored cell the lookup reads that cell alone.
    const bool stored = n == std::floor(n) && q == std::floor(q) && storedCell(table, int(n), int(q)).values[0] >= 0;
    if (stored)
        QCOMPARE(ExpensesTableManager::reconstructedValues(int(n), int(q)), mask);
}

// The lookup that stays within the table, against the stored cells: inside
// it is the plain lookup; q under the first column (4 l/h) takes that
// column's values, which bound the flows from above (they grow with q); q
// beyond a row's last column (80 l/h, 23 l/h from 6000 devices on) and N
// beyond 18000 give no values at all, never an extrapolation.
void TestWaterSPFlowTable::lookupWithinTable_data()
{
    QTest::addColumn<double>("devices");
    QTest::addColumn<double>("flow");
    QTest::addColumn<int>("fit");
    QTest::addColumn<double>("flowTaken"); // the q the values are taken at; -1: none
    QTest::addColumn<double>("highestFlow");
    QTest::newRow("inside, a stored cell") << 1000.0 << 30.0 << int(FlowTableLookup::Within) << 30.0 << 80.0;
    QTest::newRow("inside, last column") << 3.0 << 80.0 << int(FlowTableLookup::Within) << 80.0 << 80.0;
    QTest::newRow("last row, last column") << 18000.0 << 23.0 << int(FlowTableLookup::Within) << 23.0 << 23.0;
    QTest::newRow("under the first column") << 1.0 << 2.0 << int(FlowTableLookup::BelowTable) << 4.0 << 80.0;
    QTest::newRow("beyond the last column") << 3.0 << 120.0 << int(FlowTableLookup::BeyondTable) << -1.0 << 80.0;
    // Between 5000 (20 columns) and 6000 (10 columns) the upper row ends at 23.
    QTest::newRow("beyond the upper row's columns") << 5500.0 << 30.0 << int(FlowTableLookup::BeyondTable) << -1.0
                                                    << 23.0;
    QTest::newRow("row 5000 alone") << 5000.0 << 30.0 << int(FlowTableLookup::Within) << 30.0 << 80.0;
    QTest::newRow("beyond the last row") << 20000.0 << 10.0 << int(FlowTableLookup::BeyondTable) << -1.0 << 0.0;
    QTest::newRow("negative flow") << 10.0 << -1.0 << int(FlowTableLookup::BeyondTable) << -1.0 << 80.0;
}

void TestWaterSPFlowTable::lookupWithinTable()
{
    QFETCH(double, devices);
    QFETCH(double, flow);
    QFETCH(int, fit);
    QFETCH(double, flowTaken);
    QFETCH(double, highestFlow);
    const ExpensesTableManager table;
    const FlowTableLookup found = table.lookupWithinTable(devices, flow);
    QCOMPARE(found.fit, fit);
    QCOMPARE(found.lowestDevices, 1.0);
    QCOMPARE(found.highestDevices, 18000.0);
    if (fit != FlowTableLookup::BeyondTable || devices <= 18000.0)
    {
        QCOMPARE(found.highestFlow, highestFlow);
        QCOMPARE(found.lowestFlow, 4.0);
    }
    if (flowTaken < 0)
    {
        QVERIFY2(sameQuad(found.values, FlowQuad()), qPrintable(text(found.values)));
        return;
    }
    const FlowQuad expected = table.lookupFlowTable(devices, flowTaken);
    QVERIFY2(sameQuad(found.values, expected), qPrintable(text(found.values) + QStringLiteral(" ") + text(expected)));
    // Row 1, q 2: the cell q 4 as stored (0.22, 0.12, 0.17, 0.09).
    if (devices == 1.0)
        QVERIFY(sameQuad(found.values, FlowQuad(0.22, 0.12, 0.17, 0.09)));
    if (devices == 1000.0)
        QVERIFY(sameQuad(found.values, storedCell(table, 1000, 30)));
}

QTEST_APPLESS_MAIN(TestWaterSPFlowTable)
#include "tst_watersp_flowtable.moc"
