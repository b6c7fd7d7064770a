// Flow-table lookups and the recalculation of 100 sections (measured only).

#include "SP_Calculation.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace QuorelWaterExpenceSP;

namespace
{

std::set<Section> Sections(int count)
{
    std::set<Section> sections;
    for (int s = 1; s <= count; ++s)
    {
        Section section(QStringLiteral("Участок %1").arg(s));
        for (unsigned c = 1; c <= 5; ++c)
        {
            ConsumerParams consumer(c);
            consumer.CalcType = c % 2 ? CalcByConsumers : CalcByDevices;
            consumer.NumConsumers = 20 * s;
            consumer.NumDevices = 10 * s + int(c);
            consumer.ExpenseDayGeneral = 180;
            consumer.ExpenseDayGVS = 70;
            consumer.DrawDuration = 24;
            consumer.Device.ExpenseXVS = 20;
            consumer.Device.ExpenseGVS = 10;
            section.Consumers.insert(consumer);
        }
        SectionCirculation pipe(1);
        pipe.Length = 10.0 * s;
        pipe.DiameterExternal = 25;
        section.Circulations.insert(pipe);
        sections.insert(section);
    }
    return sections;
}

} // namespace

class TestWaterSPBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void lookups()
    {
        const ExpensesTableManager table;
        double sum = 0.0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 10000; ++i)
            sum += table.lookupFlowTable(1.0 + (i * 7919) % 20000, 2.0 + (i % 90)).values[0];
        const qint64 ns = timer.nsecsElapsed();
        qInfo("10000 flow-table lookups: %.3f ms, %.3f us per lookup", ns / 1e6, ns / 1e3 / 10000);
        QVERIFY(std::isfinite(sum) && sum > 0.0);
    }

    void recalculate100Sections()
    {
        const QSharedPointer<ExpensesTableManager> table(new ExpensesTableManager);
        std::set<Section> sections = Sections(100);
        QElapsedTimer timer;
        timer.start();
        calculateAllSections(table, sections);
        const qint64 ns = timer.nsecsElapsed();
        qInfo("recalculation of 100 sections: %.3f ms", ns / 1e6);
        QVERIFY(sections.rbegin()->Results[SectionResults::SecGeneral] > 0.0);
    }
};

QTEST_APPLESS_MAIN(TestWaterSPBenchmark)
#include "tst_watersp_benchmark.moc"
