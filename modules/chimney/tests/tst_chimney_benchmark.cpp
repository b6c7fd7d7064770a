// Measures a chimney of many sections: its project opened and saved through
// the module manager against one QDomDocument, with the growth from 1,000
// to 10,000 sections (100 to 1,000 in an ordinary run), and every section
// recalculated after a change of the boiler. Measures only; it asserts no
// time.

#include "CA_Calculation.h"
#include "CA_DataTypes.h"
#include "ProgramFixture.h"
#include "ProjectElementWriter.h"
#include "ProjectFileBench.h"
#include "ProjectFileText.h"

#include <QtTest>

using namespace QuorelChimneyAerodynamics;

namespace
{

// A chimney of n sections of every shape, position and material, their
// results as the section dialog leaves them.
ChimneyData Chimney(int sections)
{
    ChimneyData data;
    data.Power = 250.0;
    calcFuelQuantities(data);
    const std::vector<ChimneyMaterial> materials(ChimneyMaterials().begin(), ChimneyMaterials().end());
    for (int i = 0; i < sections; ++i)
    {
        ChimneySection s(QStringLiteral("Участок %1").arg(i + 1));
        s.SerialNumber = i;
        s.PosLengthVert = 0.05 + 0.1 * (i % 4); // 10,000 sections: 2,000 m, within a height's range
        s.PosLengthHorz = i % 3 == 0 ? 1.25 : 0.0;
        s.SectionPosition = sectionPosition(s.PosLengthHorz, s.PosLengthVert, 0);
        s.ChimneySize = i % 2;
        s.SizeD = 0.2;
        s.SizeA = 0.25;
        s.SizeB = 0.2;
        s.TempAround = i % 5 == 0 ? -10.0 : 20.0;
        s.KMS[i % 9] = 1 + i % 2;
        s.Material = materials[std::size_t(i) % materials.size()];
        data.Sections.insert(s);
    }
    calcAllSections(data);
    data.ChimneyHeight = chimneyHeight(data);
    calcChimneyTotals(data);
    return data;
}

bool WriteProject(int sections, const QString& path)
{
    return QuorelAuxiliary::AppendBytesToFile(path, "<root>\n")
        && QuorelAuxiliary::AppendTextToFile(path, ChimneyElementText(Chimney(sections)))
        && QuorelAuxiliary::AppendBytesToFile(path, "</root>\n");
}

} // namespace

class TestChimneyBenchmark : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    void openAndSave()
    {
        QuorelTest::MeasureProgramProjects(*this, QStringLiteral("QuorelChimneyAerodynamics.so"), 17,
                                           QStringLiteral("Аэродинамический расчет дымовой трубы"),
                                           QStringLiteral("chimney sections"), WriteProject);
    }

    // Every section again in the order of the gas path (as a change of the
    // boiler does): from 1,000 to 10,000 sections, against the sections
    // calculated each with a cooling given.
    void recalculation()
    {
        std::vector<std::pair<double, std::vector<double>>> bySize;
        for (const int sections : {QuorelTest::BenchSize(1000, 100), QuorelTest::BenchSize(10000, 1000)})
        {
            ChimneyData data = Chimney(sections);
            double check = 0.0;
            const std::vector<double> all = QuorelTest::BenchSamples(QuorelTest::BenchRuns(), [&] {
                data.Power += 1.0;
                calcFuelQuantities(data);
                calcAllSections(data);
                check += data.Sections.begin()->TempDelta;
            });
            ChimneyData alone = data;
            const std::vector<double> anchor = QuorelTest::BenchSamples(QuorelTest::BenchRuns(), [&] {
                for (ChimneySection s : alone.Sections)
                {
                    calcSection(s, alone, 10.0);
                    check += s.TempDelta;
                }
            });
            QVERIFY(std::isfinite(check));
            QuorelTest::ReportBench(
                QStringLiteral("chimney: %1 sections recalculated (gas path / sections alone)").arg(sections), all,
                anchor);
            bySize.emplace_back(sections, all);
        }
        QuorelTest::ReportGrowth(QStringLiteral("chimney: sections recalculated"), bySize);
    }
};

QTEST_MAIN(TestChimneyBenchmark)
#include "tst_chimney_benchmark.moc"
