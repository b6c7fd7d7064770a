// Speed of recalculating 100 sections of three groups and two circulation
// runs, and of opening and saving projects of 1,000 and 10,000 sections
// through the module manager against one QDomDocument (10 and 100 sections
// in an ordinary run). Measured only; no time is asserted.

#include "CQuorelWaterExpenceSnip.h"
#include "ES_Calculation.h"
#include "ModuleTest.h"
#include "ProjectOpenSaveBench.h"
#include "WaterSnipTestData.h"

#include <QtTest>

using namespace QuorelWaterExpenceSnip;

namespace
{

// A section as a user makes it: one group of flats, one circulation run,
// calculated.
SnipSection CalculatedSection(int number)
{
    SnipSection s(QStringLiteral("Участок %1").arg(number));
    s.ViewCirculation = CirculationEqualResistance();
    s.TypeCirculation = PositionFromSubstation();
    ConsumerParams g = WaterSnipTestData::Apartments(1);
    // The fixture database's consumer of these norms: the projects open
    // without a word.
    g.CategoryName = QStringLiteral("Жилые дома");
    g.SubCategoryName = QStringLiteral("С ваннами длиной от 1500 до 1700 мм, оборудованными душами");
    g.NumberDevice = 20 + number % 50;
    g.UserBase = 50 + number % 70;
    s.Groups.insert(g);
    SectionCirculation run;
    run.SectionCirculationId = 1;
    run.Length = 30;
    run.DiameterExternal = 25;
    s.Circulations.insert(run);
    SectionCalcParams params;
    CalculateSection(s, params, true);
    return s;
}

} // namespace

class BenchWaterSnip : public QuorelTest::CModuleFixture<CQuorelWaterExpenceSnip>
{
    Q_OBJECT

public:
    BenchWaterSnip() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void recalculateHundredSections();
    void openAndSave();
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

void BenchWaterSnip::openAndSave()
{
    QuorelTest::CProjectBench bench;
    QVERIFY(bench.SetUp(&m_tabs, Holder(),
                        {QStringLiteral("QuorelWaterExpenceSnip.so"), QStringLiteral("QuorelProjectManager.so")}));

    // Sections as a user makes them, and new sections (as "Добавить" makes them).
    for (const bool full : {true, false})
    {
        const auto writeSeed = [this, full](int size, const QString& seed) {
            ModulePtr module = LaidOut();
            if (!module)
                return false;
            for (int i = 1; i <= size; ++i)
                module->GetSections().insert(full ? CalculatedSection(i)
                                                  : SnipSection(QStringLiteral("Участок %1").arg(i)));
            return QuorelTest::SaveProject(*module, seed);
        };
        QVERIFY(bench.MeasureGrowth(full ? QStringLiteral("a SNiP water project of calculated sections")
                                         : QStringLiteral("a SNiP water project of new sections"),
                                    writeSeed));
    }
}

QTEST_MAIN(BenchWaterSnip)
#include "tst_waterexpencesnip_benchmark.moc"
