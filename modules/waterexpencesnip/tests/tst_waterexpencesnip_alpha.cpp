// The alpha tables and their lookups.  Expected values are the printed rows of
// the norm's tables and interpolations worked out by hand (working in comments).

#include "ES_AlphaTables.h"

#include <QtTest>

#include <cmath>

using namespace QuorelWaterExpenceSnip;

namespace
{

// QVERIFY2 returns from the calling function when it fails, so this belongs directly in a test
// slot, not in a helper that returns a value. A NaN fails as well, since its comparison with the
// tolerance is false. Twelve digits keep a tiny difference visible in the message.
#define QNEAR(actual, expected, tolerance)                                                                         \
    QVERIFY2(std::fabs((actual) - (expected)) <= (tolerance),                                                     \
             qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg((actual), 0, 'g', 12).arg(expected)))

// Finds a row by its device count without the lookup under test, so a wrong cell and a wrong
// lookup fail separately. Keys are whole numbers, which doubles hold exactly, so == is enough.
int Table1Row(double n)
{
    // Row 0 is the header, whose first cell is 1.0; it holds probabilities, not alphas, and is
    // left out.
    for (int i = 1; i < AlphaTable1Rows; ++i)
        if (AlphaTable1[i][0] == n)
            return i;
    return -1;
}

// The same for table 2, whose keys are N*P. They are decimal fractions, hence the tolerance, far
// below the 0.001 between 0.015 and 0.016.
int Table2Row(double key)
{
    // Rows 0 and 1 share the key 0.015. Starting at 1 makes that key find the row with 0.202, not
    // the one for values below the table.
    for (int i = 1; i < AlphaTable2Rows; ++i)
        if (std::fabs(AlphaTable2[i][0] - key) < 1e-9)
            return i;
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. The contents of the tables are checked first, then the lookups that read them.
class TestAlphaTables : public QObject
{
    Q_OBJECT

private slots:
    void shape();
    void table1Rows_data();
    void table1Rows();
    void table2Rows_data();
    void table2Rows();
    void monotony();
    void interpolatedKeys_data();
    void interpolatedKeys();
    void lookupTable1_data();
    void lookupTable1();
    void lookupTable2_data();
    void lookupTable2();
    void outsideTables_data();
    void outsideTables();
    void tableSwitch_data();
    void tableSwitch();
    void zeroTest();
};

void TestAlphaTables::shape()
{
    std::vector<std::vector<double>> table1;
    std::vector<std::vector<double>> table2;
    FillAlphaTable1(table1);
    FillAlphaTable2(table2);
    QCOMPARE(int(table1.size()), 53);
    for (const auto& row : table1)
        QCOMPARE(int(row.size()), 11);
    QCOMPARE(int(table2.size()), 590);
    for (const auto& row : table2)
        QCOMPARE(int(row.size()), 2);

    // After the corner cell come the ten probabilities of the columns. Their ends, 0.1 and 0.8,
    // are the limits that outsideTables steps over with 0.05 and 0.9.
    const std::vector<double> header{1.0, 0.1, 0.125, 0.16, 0.2, 0.25, 0.316, 0.4, 0.5, 0.63, 0.8};
    QCOMPARE(table1.front(), header);
    QCOMPARE(table1[1][0], 2.0);
    QCOMPARE(table1.back()[0], 200.0);
    QCOMPARE(table1.back()[10], 39.5);

    // Both rows of key 0.015, the value below the table first.
    QCOMPARE(table2[0], (std::vector<double>{0.015, 0.2}));
    QCOMPARE(table2[1], (std::vector<double>{0.015, 0.202}));
    QCOMPARE(table2.back(), (std::vector<double>{2000.0, 426.8}));
    // 0.065 stands where the step of 0.002 would give 0.066.
    QVERIFY(Table2Row(0.065) > 0);
    QCOMPARE(Table2Row(0.066), -1);

    // Filling twice gives the same table, not a doubled one.
    FillAlphaTable2(table2);
    QCOMPARE(int(table2.size()), 590);
}

void TestAlphaTables::table1Rows_data()
{
    QTest::addColumn<double>("n");
    // Ten alphas a row, in the order of the header's probabilities and without the key cell;
    // table1Rows indexes all ten.
    QTest::addColumn<QVector<double>>("alphas");
    QTest::newRow("N=2") << 2.0 << QVector<double>{0.39, 0.39, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4};
    QTest::newRow("N=10") << 10.0 << QVector<double>{0.95, 1.04, 1.14, 1.25, 1.38, 1.52, 1.66, 1.81, 1.94, 1.97};
    QTest::newRow("N=18") << 18.0 << QVector<double>{1.32, 1.47, 1.65, 1.85, 2.09, 2.35, 2.55, 2.97, 3.24, 3.53};
    QTest::newRow("N=40") << 40.0 << QVector<double>{2.16, 2.47, 2.83, 3.26, 3.77, 4.38, 5.05, 5.83, 6.91, 7.84};
    QTest::newRow("N=45") << 45.0 << QVector<double>{2.33, 2.67, 3.08, 3.53, 4.12, 4.78, 5.55, 6.45, 7.72, 8.8};
    QTest::newRow("N=100") << 100.0 << QVector<double>{4.05, 4.74, 5.58, 6.5, 7.81, 9.18, 11.1, 13.3, 16.5, 19.6};
    QTest::newRow("N=200") << 200.0 << QVector<double>{6.89, 8.19, 9.96, 11.9, 14.3, 17.4, 21.3, 25.9, 31.8, 39.5};
}

void TestAlphaTables::table1Rows()
{
    QFETCH(double, n);
    QFETCH(QVector<double>, alphas);
    const int row = Table1Row(n);
    // A key not found gives -1, which would index before the array below.
    QVERIFY(row > 0);
    // Cell 0 of a table row is its device count, so alpha j stands in cell j + 1.
    for (int j = 0; j < 10; ++j)
        QCOMPARE(AlphaTable1[row][j + 1], alphas[j]);
}

void TestAlphaTables::table2Rows_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("alpha");
    const double rows[][2] = {{0.05, 0.273}, {0.1, 0.343}, {0.2, 0.449},   {0.5, 0.678},   {1.0, 0.969},
                              {2.0, 1.437},  {5.0, 2.558}, {10, 4.126},    {20, 6.893},    {50, 14.32},
                              {100, 25.91},  {200, 48.43}, {800, 176.87},  {1000, 218.87}, {1250, 271.14},
                              {1600, 343.9}, {2000, 426.8}, {0.065, 0.298}, {82, 21.69},   {118, 29.89}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
}

void TestAlphaTables::table2Rows()
{
    QFETCH(double, key);
    QFETCH(double, alpha);
    const int row = Table2Row(key);
    QVERIFY(row > 0);
    QCOMPARE(AlphaTable2[row][1], alpha);
}

// Interpolation needs ascending keys, and a mistyped cell usually breaks the ascent of its
// neighbours, so this covers the cells the sample rows don't name.
void TestAlphaTables::monotony()
{
    // Row 1 is not compared with the header: the header's last cell is 0.8, while the row of N = 2
    // ends in 0.4.
    for (int i = 2; i < AlphaTable1Rows; ++i) {
        QVERIFY(AlphaTable1[i][0] > AlphaTable1[i - 1][0]);
        for (int j = 1; j < AlphaTable1Cells; ++j)
            QVERIFY2(AlphaTable1[i][j] > AlphaTable1[i - 1][j], qPrintable(QStringLiteral("row %1 col %2").arg(i).arg(j)));
    }
    // Along a row equal neighbours are allowed, as N = 2 repeats 0.4. The header takes part too,
    // since its probabilities must ascend.
    for (int i = 0; i < AlphaTable1Rows; ++i)
        for (int j = 2; j < AlphaTable1Cells; ++j)
            QVERIFY2(AlphaTable1[i][j] >= AlphaTable1[i][j - 1], qPrintable(QStringLiteral("row %1 col %2").arg(i).arg(j)));

    QCOMPARE(AlphaTable2[0][0], AlphaTable2[1][0]);
    for (int i = 1; i < AlphaTable2Rows; ++i) {
        // The keys of rows 0 and 1 are equal, so strict ascent of keys begins with row 2; the
        // alphas ascend from the start, 0.2 to 0.202.
        if (i >= 2)
            QVERIFY2(AlphaTable2[i][0] > AlphaTable2[i - 1][0], qPrintable(QString::number(i)));
        QVERIFY2(AlphaTable2[i][1] > AlphaTable2[i - 1][1], qPrintable(QString::number(i)));
    }
}

void TestAlphaTables::interpolatedKeys_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("alpha");
    // Midway between the neighbours: (38.11 + 39.01) / 2, (71.38 + 73.55) / 2, ...
    QTest::newRow("156") << 156.0 << 38.56;
    QTest::newRow("310") << 310.0 << 72.465;
    QTest::newRow("530") << 530.0 << 119.715;
    QTest::newRow("680") << 680.0 << 151.545;
    QTest::newRow("750") << 750.0 << 166.335;
}

void TestAlphaTables::interpolatedKeys()
{
    QFETCH(double, key);
    QFETCH(double, alpha);
    const int row = Table2Row(key);
    QVERIFY(row > 0);
    QNEAR(AlphaTable2[row][1], alpha, 1e-9);
    QVERIFY(AlphaTable2Interpolated[row]);

    // The data rows prove that their five keys are flagged; the count proves that no other row is.
    // A further interpolated key needs both a data row and a new count.
    int marked = 0;
    for (bool flag : AlphaTable2Interpolated)
        marked += flag ? 1 : 0;
    QCOMPARE(marked, 5);
}

void TestAlphaTables::lookupTable1_data()
{
    QTest::addColumn<double>("p");
    // QFETCH and the row's << check the exact type, so the counts are written as qint64(18); a
    // plain 18 would be an int and stop the test.
    QTest::addColumn<qint64>("n");
    QTest::addColumn<double>("alpha");
    QTest::newRow("printed cell N=18 P=0.4") << 0.4 << qint64(18) << 2.55;
    QTest::newRow("last cell N=200 P=0.8") << 0.8 << qint64(200) << 39.5;
    QTest::newRow("first cell N=2 P=0.1") << 0.1 << qint64(2) << 0.39;
    // Header read as the row of N = 1: alpha = P.
    QTest::newRow("N=1 P=0.3") << 0.3 << qint64(1) << 0.3;
    // N = 11 between 10 and 12 (t = 0.5): at P 0.1 (0.95 + 1.05) / 2 = 1.0, at
    // P 0.125 (1.04 + 1.15) / 2 = 1.095; P = 0.1125 halfway: 1.0475.
    QTest::newRow("N=11 P=0.1125") << 0.1125 << qint64(11) << 1.0475;
    // N = 43 between 40 and 45 (t = 0.6), P = 0.1: 2.16 + 0.6 * 0.17 = 2.262.
    QTest::newRow("N=43 P=0.1") << 0.1 << qint64(43) << 2.262;
}

void TestAlphaTables::lookupTable1()
{
    QFETCH(double, p);
    QFETCH(qint64, n);
    QFETCH(double, alpha);
    // No alpha in the tables is negative, so a lookup that returns 0 without setting the result is
    // caught.
    double result = -7.0;
    QCOMPARE(FindAlphaTable1(p, n, result), 0);
    QNEAR(result, alpha, 1e-9);
}

// The lookup key is the product N*P: 0.001 with 10 devices reads at 0.01, 0.82 with 100 at 82.
void TestAlphaTables::lookupTable2_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<double>("alpha");
    QTest::newRow("below the table 0.01") << 0.001 << qint64(10) << 0.2;
    QTest::newRow("first key 0.015") << 0.0015 << qint64(10) << 0.202;
    // 0.0155 halfway between 0.015 (0.202) and 0.016 (0.205): 0.2035.
    QTest::newRow("0.0155") << 0.00155 << qint64(10) << 0.2035;
    QTest::newRow("82") << 0.82 << qint64(100) << 21.69;
    // 81.5 halfway between 81 (21.56) and 82 (21.69): 21.625.
    QTest::newRow("81.5") << 0.815 << qint64(100) << 21.625;
    // 155 halfway between 154 (38.11) and the interpolated 156 (38.56): 38.335.
    QTest::newRow("155") << 0.155 << qint64(1000) << 38.335;
    // 0.5 * 4000 is exactly 2000 in floating point, so the last key itself is tested and still
    // counts as inside.
    QTest::newRow("last key 2000") << 0.5 << qint64(4000) << 426.8;
}

void TestAlphaTables::lookupTable2()
{
    QFETCH(double, p);
    QFETCH(qint64, n);
    QFETCH(double, alpha);
    double result = -7.0;
    QCOMPARE(FindAlphaTable2(p, n, result), 0);
    QNEAR(result, alpha, 1e-9);
}

void TestAlphaTables::outsideTables_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<double>("p");
    QTest::addColumn<qint64>("n");
    QTest::newRow("table 1 N=201") << 1 << 0.2 << qint64(201);
    QTest::newRow("table 1 N=0") << 1 << 0.2 << qint64(0);
    QTest::newRow("table 1 P=0.05") << 1 << 0.05 << qint64(10);
    QTest::newRow("table 1 P=0.9") << 1 << 0.9 << qint64(10);
    // NaN compares false with both limits, so a check written as "below the first or above the
    // last" would let it through.
    QTest::newRow("table 1 P=NaN") << 1 << std::nan("") << qint64(10);
    // 0.5 * 4002 = 2001, just past the last key.
    QTest::newRow("table 2 above 2000") << 2 << 0.5 << qint64(4002);
    QTest::newRow("table 2 negative") << 2 << -0.1 << qint64(10);
    QTest::newRow("table 2 NaN") << 2 << std::nan("") << qint64(10);
    QTest::newRow("table 2 huge count") << 2 << 0.01 << qint64(1000000000);
}

void TestAlphaTables::outsideTables()
{
    QFETCH(int, table);
    QFETCH(double, p);
    QFETCH(qint64, n);
    double alpha = -7.0;
    // A failed lookup returns -1 and leaves the caller's alpha as it was, so the starting -7.0
    // must survive.
    const int result = table == 1 ? FindAlphaTable1(p, n, alpha) : FindAlphaTable2(p, n, alpha);
    QCOMPARE(result, -1);
    QCOMPARE(alpha, -7.0);

    // The section lookup reports the failure as alpha -1.
    if (table == 2) {
        QCOMPARE(FindSectionAlpha(p, n, alpha), -1);
        QCOMPARE(alpha, -1.0);
    }
}

// The cases stand on both sides of each limit of table 1, which serves P above 0.1 up to 0.8 and
// at most 200 devices. Each expected alpha differs between the tables, so the value tells which
// one was read.
void TestAlphaTables::tableSwitch_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<double>("alpha");
    // P = 0.1 exactly reads table 2 by N*P = 1.0 (0.969), not table 1 (N = 10: 0.95).
    QTest::newRow("P=0.1 goes to table 2") << 0.1 << qint64(10) << 0.969;
    // N*P is 1.0 here as well, where table 2 would give 0.969.
    QTest::newRow("P=0.125 N=8 table 1") << 0.125 << qint64(8) << 0.91;
    // Both upper limits belong to table 1; table 2 at 160 would give 39.46.
    QTest::newRow("P=0.8 N=200 table 1") << 0.8 << qint64(200) << 39.5;
    // 201 devices read table 2 at 160.8: 39.46 + 0.4 * (39.91 - 39.46) = 39.64.
    QTest::newRow("P=0.8 N=201 table 2") << 0.8 << qint64(201) << 39.64;
    // P above 0.8 reads table 2 at N*P = 9.0: 3.828.
    QTest::newRow("P=0.9 table 2") << 0.9 << qint64(10) << 3.828;
    // Above one (the user went on past the question): table 2 at N*P = 18 (6.362), as any P above 0.8.
    QTest::newRow("P=1.8 table 2") << 1.8 << qint64(10) << 6.362;
    // N*P = 0.00004 lies below table 2, which would answer 0.2; a probability that rounds to zero
    // must give alpha 0 and still count as success.
    QTest::newRow("zero probability") << 0.000004 << qint64(10) << 0.0;
}

void TestAlphaTables::tableSwitch()
{
    QFETCH(double, p);
    QFETCH(qint64, count);
    QFETCH(double, alpha);
    double result = -7.0;
    QCOMPARE(FindSectionAlpha(p, count, result), 0);
    QNEAR(result, alpha, 1e-9);
}

// Brackets the limit between 0.000004 and 0.00001. The first value is also the probability of the
// last tableSwitch case, so the two tests must change together.
void TestAlphaTables::zeroTest()
{
    QVERIFY(RoundsToZero(0.0));
    QVERIFY(RoundsToZero(0.000004));
    QVERIFY(!RoundsToZero(0.00001));
}

// The tests call plain table functions and need no application object. The moc file is included
// below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_APPLESS_MAIN(TestAlphaTables)
#include "tst_waterexpencesnip_alpha.moc"
