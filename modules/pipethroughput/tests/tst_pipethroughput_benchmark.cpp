// The throughput table of all 47 sizes of the six pipe types, and the page's
// recalculation of its longest table (measured only).

#include "PT_Calculation.h"

#include <QtTest>

using namespace QuorelPipeThroughput;

class TestPipeThroughputBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void allSizes()
    {
        QVector<PipeTypeInfo> types = BuildPipeTypes();
        QStringList names;
        for (const PipeTypeInfo& type : types)
            names << type.name;
        QBENCHMARK
        {
            for (const QString& name : names)
                CalcPipeThroughput(1.5, 20.0, name, &types);
        }
        double sum = 0.0;
        int sizes = 0;
        for (const PipeTypeInfo& type : types)
        {
            for (const PipeSize& size : type.sizes)
            {
                sum += size.flow + size.power + size.pressureLoss;
                ++sizes;
            }
        }
        QCOMPARE(sizes, 47);
        QVERIFY(std::isfinite(sum) && sum > 0.0);
    }
};

QTEST_APPLESS_MAIN(TestPipeThroughputBenchmark)
#include "tst_pipethroughput_benchmark.moc"
