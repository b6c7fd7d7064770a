// The collector calculation of the loops pages against hand-worked values,
// the valve openings, the guards for a collector without diameter and a
// coolant without density, loop numbering and the one-temperature rule.

#include "SL_Collectors.h"

#include <QtTest>

#include <cmath>

using namespace QuorelSurfaceLoops;
using QuorelCoolantDatabase::CCollectorData;
using QuorelCoolantDatabase::CLoopData;

namespace
{

CLoopData Loop(unsigned int id, unsigned int collector, double loss, double flow = 0.0, double diameter = 20.0)
{
    CLoopData loop(id);
    loop.IdCollector = collector;
    loop.LoopPressureLoss = loss;
    loop.Expenditure = flow;
    loop.DiamCollector = diameter;
    loop.LoopLengthSumm = 10.0 * id;
    loop.LoopHeatLoad = 100.0 * id;
    return loop;
}

CSurface Surface(const QString& room, double mean, std::initializer_list<CLoopData> loops)
{
    CSurface surface;
    surface.Room = room;
    surface.Label = room;
    surface.MeanTemperature = mean;
    surface.Loops = loops;
    return surface;
}

} // namespace

class TestSurfaceCollectors : public QObject
{
    Q_OBJECT

private slots:
    // Collector 1: loops of 100, 50 and 25 Pa, 0.02 + 0.02 + 0.01 kg/s, 20 mm,
    // water at 1000 kg/m3: v = 4·0.05/(1000·π·0.02²) = 0.159155 m/s;
    // loss = 1.5·1000·0.159155² + 100 = 37.995 + 100 = 137.995 Pa;
    // openings 100, 50, 25 %.
    void collectorHydraulics()
    {
        const TSurfaces surfaces = {Surface(QStringLiteral("A"), 40.0, {Loop(1, 1, 100.0, 0.02), Loop(2, 1, 50.0, 0.02)}),
                                    Surface(QStringLiteral("B"), 40.0, {Loop(3, 1, 25.0, 0.01)})};
        const TCollectorSet collectors = CalculateCollectors(surfaces, 1000.0);
        QCOMPARE(collectors.size(), std::size_t(1));
        const CCollectorData& collector = *collectors.begin();
        QVERIFY(std::fabs(collector.Expenditure - 0.05) < 1e-12);
        QCOMPARE(collector.LoopLengthSumm, 60.0);
        QCOMPARE(collector.LoopHeatLoad, 600.0);
        QVERIFY(std::fabs(collector.Velocity - 0.159155) < 1e-6);
        QVERIFY(std::fabs(collector.PressureLoss - 137.995) < 1e-3);
        QList<double> openings;
        for (const CLoopData& loop : collector.Loops)
            openings << loop.OpenProcent;
        QCOMPARE(openings, (QList<double>{100.0, 50.0, 25.0}));
        // The rooms keep their own loops untouched.
        QCOMPARE(surfaces.front().Loops.begin()->OpenProcent, 0.0);
    }

    // All losses 0: the largest counts as 1 Pa; openings 0.
    void collectorWithoutLosses()
    {
        const TSurfaces surfaces = {Surface(QStringLiteral("A"), 40.0, {Loop(1, 2, 0.0, 0.05)})};
        const CCollectorData collector = *CalculateCollectors(surfaces, 1000.0).begin();
        QCOMPARE(collector.Loops.begin()->OpenProcent, 0.0);
        QVERIFY(std::fabs(collector.PressureLoss - (37.995 + 1.0)) < 1e-3);
    }

    // No diameter, or a coolant without rows (density 0): velocity 0, the
    // loss is the largest loop loss; nothing infinite.
    void guards_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("density");
        QTest::newRow("diameter 0") << 0.0 << 1000.0;
        QTest::newRow("density 0") << 20.0 << 0.0;
    }

    void guards()
    {
        QFETCH(double, diameter);
        QFETCH(double, density);
        const TSurfaces surfaces = {Surface(QStringLiteral("A"), 40.0, {Loop(1, 1, 80.0, 0.05, diameter)})};
        const CCollectorData collector = *CalculateCollectors(surfaces, density).begin();
        QCOMPARE(collector.Velocity, 0.0);
        QCOMPARE(collector.PressureLoss, 80.0);
    }

    // Each collector with the density of its own loops' surface: collector
    // 1 (A, 1000 kg/m3): v = 4·0.05/(1000·π·0.02²) = 0.159155 m/s, loss
    // 137.995 Pa as above; collector 2 (B, 980 kg/m3, 0.05 kg/s, 60 Pa):
    // v = 0.2/(980·π·0.0004) = 0.162403 m/s, loss = 1.5·980·0.162403² + 60
    // = 38.770 + 60 = 98.770 Pa.
    void collectorDensityFromItsOwnLoops()
    {
        const TSurfaces surfaces = {Surface(QStringLiteral("A"), 40.0, {Loop(1, 1, 100.0, 0.02), Loop(2, 1, 50.0, 0.02)}),
                                    Surface(QStringLiteral("B"), 60.0, {Loop(3, 2, 60.0, 0.05)}),
                                    Surface(QStringLiteral("C"), 40.0, {Loop(4, 1, 25.0, 0.01)})};
        std::map<unsigned int, double> densities;
        const TCollectorSet collectors = CalculateCollectors(surfaces, {1000.0, 980.0, 1000.0}, &densities);
        QCOMPARE(collectors.size(), std::size_t(2));
        QVERIFY(std::fabs(collectors.begin()->Velocity - 0.159155) < 1e-6);
        QVERIFY(std::fabs(collectors.begin()->PressureLoss - 137.995) < 1e-3);
        QVERIFY(std::fabs(collectors.rbegin()->Velocity - 0.162403) < 1e-6);
        QVERIFY(std::fabs(collectors.rbegin()->PressureLoss - 98.770) < 1e-3);
        QCOMPARE(densities, (std::map<unsigned int, double>{{1u, 1000.0}, {2u, 980.0}}));
    }

    // A collector keeps the diameter of its first loop in room order.
    void firstDiameterStays()
    {
        const TSurfaces surfaces = {Surface(QStringLiteral("A"), 40.0, {Loop(4, 1, 10.0, 0.0, 25.0)}),
                                    Surface(QStringLiteral("B"), 40.0, {Loop(1, 1, 10.0, 0.0, 32.0)})};
        QCOMPARE(CalculateCollectors(surfaces, 1000.0).begin()->DiamCollector, 25.0);
    }

    void nextLoopId()
    {
        const TSurfaces surfaces = {Surface(QStringLiteral("A"), 40.0, {Loop(1, 1, 0), Loop(4, 1, 0)}),
                                    Surface(QStringLiteral("B"), 40.0, {Loop(2, 1, 0)})};
        QCOMPARE(NextLoopId(surfaces), 3u);
        QCOMPARE(NextLoopId(TSurfaces()), 1u);
    }

    void oneTemperaturePerCollector()
    {
        TSurfaces surfaces = {Surface(QStringLiteral("A"), 40.0, {Loop(1, 1, 0)}),
                              Surface(QStringLiteral("B"), 35.0, {Loop(2, 2, 0)})};
        QVERIFY(CollectorTemperatureFits(surfaces, Loop(3, 1, 0), 40.0));
        QVERIFY(!CollectorTemperatureFits(surfaces, Loop(3, 1, 0), 35.0));
        QVERIFY(CollectorTemperatureFits(surfaces, Loop(3, 3, 0), 35.0));
        CLoopData wide = Loop(9, 1, 0, 0.0, 40.0);
        SetCollectorDiameter(surfaces, wide);
        QCOMPARE(surfaces.front().Loops.begin()->DiamCollector, 40.0);
        QCOMPARE(surfaces.back().Loops.begin()->DiamCollector, 20.0);
    }
};

QTEST_APPLESS_MAIN(TestSurfaceCollectors)
#include "tst_surface_collectors.moc"
