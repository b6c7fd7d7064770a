// Speed of recalculating 100 sections of three groups and two circulation runs.

#include "ES_Calculation.h"
#include "WaterSnipTestData.h"

#include <QtTest>

using namespace QuorelWaterExpenceSnip;

class BenchWaterSnip : public QObject
{
    Q_OBJECT

private slots:
    void recalculateHundredSections();
};

void BenchWaterSnip::recalculateHundredSections()
{
    std::set<SnipSection> sections;
    for (int i = 0; i < 100; ++i) {
        SnipSection s(QString::number(i));
        s.ViewCirculation = CirculationEqualResistance();
        s.TypeCirculation = PositionFromSubstation();
        for (unsigned id = 1; id <= 3; ++id) {
            ConsumerParams g = WaterSnipTestData::Apartments(id);
            g.NumberDevice = 20 * (i + 1) * int(id);
            g.UserBase = 50 * (i + 1) * int(id);
            s.Groups.insert(g);
        }
        for (unsigned id = 1; id <= 2; ++id) {
            SectionCirculation run;
            run.SectionCirculationId = id;
            run.Length = 30;
            run.DiameterExternal = 25;
            s.Circulations.insert(run);
        }
        sections.insert(s);
    }
    int done = 0;
    QBENCHMARK {
        done = 0;
        SectionCalcParams params;
        std::set<SnipSection> result;
        for (SnipSection s : sections) {
            if (CalculateSection(s, params, true) == SectionCalcResult::Done)
                ++done;
            result.insert(result.end(), s);
        }
    }
    QCOMPARE(done, 100);
}

QTEST_MAIN(BenchWaterSnip)
#include "tst_waterexpencesnip_benchmark.moc"
