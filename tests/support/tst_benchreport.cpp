#include "BenchReport.h"

#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

namespace
{

// What the report functions print, caught from standard output.
template <class Print>
QByteArray Printed(Print print)
{
    QTemporaryFile file;
    if (!file.open())
        return QByteArray("no file");
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    print();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

class TestBenchReport : public QObject
{
    Q_OBJECT

private slots:
    void median_data()
    {
        QTest::addColumn<QVector<double>>("samples");
        QTest::addColumn<double>("median");
        QTest::newRow("none") << QVector<double>{} << 0.0;
        QTest::newRow("one") << QVector<double>{4.0} << 4.0;
        QTest::newRow("odd, unsorted") << QVector<double>{9.0, 1.0, 5.0} << 5.0;
        QTest::newRow("even: mean of the middle two") << QVector<double>{8.0, 2.0, 4.0, 6.0} << 5.0;
    }

    void median()
    {
        QFETCH(QVector<double>, samples);
        QFETCH(double, median);
        QCOMPARE(QuorelTest::BenchMedian(std::vector<double>(samples.begin(), samples.end())), median);
    }

    void benchLine()
    {
        // Medians 3 and 2: ratio 1.5. A bar in the name would split the line.
        const QByteArray out = Printed([] {
            QuorelTest::ReportBench(QStringLiteral("open|save"), {1.0, 3.0, 5.0}, {2.0, 2.0, 9.0});
        });
        QCOMPARE(out, QByteArray("BENCH|open/save|3.000|2.000|1.50\n"));
    }

    void growthLines()
    {
        // 1,000 rooms in 2 ms, 10,000 in 20 ms (linear), 100,000 in 400 ms.
        const QByteArray out = Printed([] {
            QuorelTest::ReportGrowth(QStringLiteral("open"), {{1000.0, {2.0}}, {10000.0, {20.0}}, {100000.0, {400.0}}});
        });
        QCOMPARE(out, QByteArray("GROWTH|open|10x|2.000|20.000|10.00\nGROWTH|open|100x|2.000|400.000|200.00\n"));
    }

    void memoryLine()
    {
        // 28 MB of file opened in 420 MB: 15 times the file.
        const QByteArray out = Printed([] { QuorelTest::ReportMemory(QStringLiteral("open"), 28.0, 420.0); });
        QCOMPARE(out, QByteArray("MEMORY|open|28.0|420.0|15.00\n"));
    }

    void peakMemoryFollowsAnAllocation()
    {
        // 64 MB touched page by page raise the peak above what was resident
        // before; once freed, the resident memory falls back below the peak.
        QuorelTest::ResetPeakMemory();
        const double before = QuorelTest::ResidentMemoryMb();
        if (before <= 0.0)
            QSKIP("the system does not tell the process's memory");
        {
            QByteArray block(64 * 1024 * 1024, '\1');
            QVERIFY(QuorelTest::PeakMemoryMb() >= before + 60.0);
        }
        QVERIFY(QuorelTest::ResidentMemoryMb() < QuorelTest::PeakMemoryMb());
    }

    void smallSizeOutsideTheBenchCommand()
    {
        qputenv("QUOREL_BENCH", "");
        QCOMPARE(QuorelTest::BenchSize(1000, 10), 10);
        qputenv("QUOREL_BENCH", "1");
        QCOMPARE(QuorelTest::BenchSize(1000, 10), 1000);
        qunsetenv("QUOREL_BENCH");
        QCOMPARE(int(QuorelTest::BenchSamples(3, [] {}).size()), 3);
    }
};

QTEST_MAIN(TestBenchReport)
#include "tst_benchreport.moc"
