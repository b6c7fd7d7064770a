// A project of many rooms with heated walls opened and saved through the
// module (its pages filled) against parsing and writing the same file as
// one QDomDocument, and the growth of open and save from 1,000 to 10,000
// rooms (100 to 1,000 in an ordinary run). It asserts no time.

#include "CQuorelWarmWall.h"
#include "SL_ModuleTest.h"
#include "SL_ProjectBenchmark.h"

#include <QtTest>

using namespace QuorelWarmWall;
using QuorelMaterialDatabase::CLayerData;

namespace
{

// Room i with two heated walls of one zone and one loop each, their
// results as the wall dialog stores them.
CWallRoomData Room(int i)
{
    CWallRoomData room(QStringLiteral("Помещение %1").arg(i + 1));
    room.TempInRoom = 18.0 + i % 5;
    for (int w = 0; w < 2; ++w)
    {
        CHeatedWallData wall(QStringLiteral("Стена %1").arg(w + 1));
        wall.PipeDiamOutside = 16.0;
        wall.PipeDiamInside = 12.0;
        wall.PipeUndulation = 0.007;
        wall.PipeLambda = 0.35;
        wall.TempAfterWall = w == 0 ? -26.0 : 20.0;
        wall.StreetAfterWall = w == 0;
        wall.TempHeatCarrierIN = 45.0;
        wall.TempHeatCarrierOUT = 35.0;
        wall.WallSquare = 3.0 + i % 4;
        wall.PipeLengthCommon = wall.WallSquare / 0.15;
        wall.HeatFluxBefore2 = 300.0 + i % 50;
        wall.HeatFluxAfter2 = 100.0 + i % 20;
        wall.LayersOver.insert(CLayerData(0, QStringLiteral("КИРПИЧ: Кирпич 1800"), 20.0, 0.7));
        wall.LayersUnder.insert(CLayerData(0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 2.0, 0.93));
        CWallZoneData zone;
        zone.PipeStep = 15.0;
        zone.ZoneSquare = wall.WallSquare;
        zone.TempIN = 45.0;
        zone.TempOUT = 35.0;
        zone.TempAVR = 40.0;
        zone.HeatFluxBefore = wall.HeatFluxBefore2 / wall.WallSquare;
        zone.HeatFluxAfter = wall.HeatFluxAfter2 / wall.WallSquare;
        wall.WallZones.insert(zone);
        QuorelCoolantDatabase::CLoopData loop(unsigned(2 * i + w + 1));
        loop.IdCollector = 1 + unsigned(i / 4);
        loop.DiamCollector = 20.0;
        loop.LoopLength = wall.PipeLengthCommon;
        loop.LoopLengthSumm = wall.PipeLengthCommon;
        loop.LoopHeatLoad = wall.HeatFluxBefore2 + wall.HeatFluxAfter2;
        loop.Expenditure = 0.01;
        wall.Loops.insert(loop);
        room.HeatFluxBefore2 += wall.HeatFluxBefore2;
        room.HeatFluxAfter2 += wall.HeatFluxAfter2;
        room.Walls.insert(wall);
    }
    return room;
}

} // namespace

class TestWarmWallBenchmark : public SurfaceTest::CModuleFixture<CQuorelWarmWall>
{
    Q_OBJECT

public:
    TestWarmWallBenchmark() : CModuleFixture(SurfaceTest::LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void projectOpenAndSave()
    {
        SurfaceBenchmark::ReportOpenAndSave(*this, QStringLiteral("wall heating"), QuorelTest::BenchSize(1000, 100),
                                            QuorelTest::BenchSize(10000, 1000), [](CQuorelWarmWall& module, int count) {
                                                for (int i = 0; i < count; ++i)
                                                    module.GetRooms().insert(Room(i));
                                            });
    }
};

QTEST_MAIN(TestWarmWallBenchmark)
#include "tst_warmwall_benchmark.moc"
