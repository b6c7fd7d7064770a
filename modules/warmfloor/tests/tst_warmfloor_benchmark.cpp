// Measures the heated-floor room calculation in temperature mode (the flux
// search of the main and the edge zone): 100 rooms through the calculation,
// against the same searches stepping through every trial of 0.01 W/m2, and
// the growth at 10 and 100 times the rooms; and a project of many rooms
// opened and saved through the module against parsing and writing it as
// one QDomDocument, with its growth from 1,000 to 10,000 rooms. It asserts
// no time.

#include "BenchReport.h"
#include "CQuorelWarmFloor.h"
#include "SL_ModuleTest.h"
#include "SL_ProjectBenchmark.h"
#include "WF_Calculation.h"

#include <QtTest>

#include <iterator>
#include <vector>

using namespace QuorelWarmFloor;
using QuorelMaterialDatabase::CLayerData;

namespace
{

std::vector<CFloorRoomData> Rooms(int count)
{
    std::vector<CFloorRoomData> rooms;
    rooms.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
    {
        CFloorRoomData room(QStringLiteral("Помещение %1").arg(i + 1));
        const auto slab = std::next(SlabTypes().begin(), i % int(SlabTypes().size()));
        room.OverlapeType = slab->first;
        room.OverlapeAlpha = slab->second;
        room.TempInRoom = 18.0 + i % 5;
        room.TempUnderRoom = room.OverlapeType == GroundSlabType() ? -26.0 : 18.0;
        room.AverTempCoolant = 30.0 + i % 16; // 30 to 45 °C
        room.PipeDiamOutside = 16.0;
        room.PipeDiamInside = 12.0;
        room.PipeUndulation = 0.007;
        room.PipeLambda = 0.35;
        room.FlatSquareSumm = 10.0 + i % 30;
        room.IsRZHidden = false;
        room.MainZone.PipeStep = 15.0 + 5.0 * (i % 3);
        room.RegionalZone.PipeStep = room.MainZone.PipeStep / 2.0;
        room.RegionalZone.FlatSquare = 2.0;
        room.LayerMaterialOver.insert(CLayerData(0, QStringLiteral("Стяжка"), 5.0 + i % 3, 0.93));
        room.LayerMaterialUnder.insert(CLayerData(0, QStringLiteral("Утеплитель"), 3.0, 0.04));
        rooms.push_back(room);
    }
    return rooms;
}

} // namespace

class TestWarmFloorBenchmark : public SurfaceTest::CModuleFixture<CQuorelWarmFloor>
{
    Q_OBJECT

public:
    TestWarmFloorBenchmark() : CModuleFixture(SurfaceTest::LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    // The calculation of 100 rooms (two searches each) against the same two
    // searches per room by stepping; both find the same fluxes.
    void hundredRoomsInTemperatureMode()
    {
        const std::vector<CFloorRoomData> rooms = Rooms(100);
        std::vector<CFloorRoomData> calculated;
        const std::vector<double> program = QuorelTest::BenchSamples(QuorelTest::BenchRuns(), [&] {
            calculated = rooms;
            for (CFloorRoomData& room : calculated)
                CalculateFloorRoom(room, false);
        });
        std::vector<double> stepped;
        const std::vector<double> anchor = QuorelTest::BenchSamples(QuorelTest::BenchRuns(3, 1), [&] {
            stepped.clear();
            for (const CFloorRoomData& room : rooms)
            {
                const CFloorResistances r = FloorResistances(room);
                double main = 0.0;
                double edge = 0.0;
                FindZoneFluxByStepping(room, r, room.MainZone.PipeStep, main);
                FindZoneFluxByStepping(room, r, room.RegionalZone.PipeStep, edge);
                stepped.push_back(main);
                stepped.push_back(edge);
            }
        });
        for (std::size_t i = 0; i < rooms.size(); ++i)
        {
            QVERIFY(std::fabs(calculated[i].MainZone.HeatFluxUp - stepped[2 * i]) < 1e-6);
            QVERIFY(std::fabs(calculated[i].RegionalZone.HeatFluxUp - stepped[2 * i + 1]) < 1e-6);
        }
        QuorelTest::ReportBench(QStringLiteral("underfloor heating, 100 rooms in temperature mode "
                                               "(bisected search / stepped search)"),
                                program, anchor);
    }

    // The calculation grows with the number of rooms alone.
    void growthWithTheRooms()
    {
        std::vector<std::pair<double, std::vector<double>>> bySize;
        for (int count : {100, 1000, QuorelTest::BenchSize(10000, 2000)})
        {
            const std::vector<CFloorRoomData> rooms = Rooms(count);
            bySize.emplace_back(double(count), QuorelTest::BenchSamples(QuorelTest::BenchRuns(), [&] {
                std::vector<CFloorRoomData> calculated = rooms;
                for (CFloorRoomData& room : calculated)
                    CalculateFloorRoom(room, false);
            }));
        }
        QuorelTest::ReportGrowth(QStringLiteral("underfloor heating, rooms in temperature mode"), bySize);
    }

    // A project of 1,000 and of 10,000 calculated rooms, each with a loop
    // (100 and 1,000 in an ordinary run), opened and saved through the
    // module with its pages.
    void projectOpenAndSave()
    {
        SurfaceBenchmark::ReportOpenAndSave(*this, QStringLiteral("underfloor heating"),
                                            QuorelTest::BenchSize(1000, 100), QuorelTest::BenchSize(10000, 1000),
                                            [](CQuorelWarmFloor& module, int count) {
                                                for (CFloorRoomData room : Rooms(count))
                                                {
                                                    CalculateFloorRoom(room, false);
                                                    QuorelCoolantDatabase::CLoopData loop(unsigned(module.GetRooms().size()) + 1);
                                                    loop.IdCollector = 1 + unsigned(module.GetRooms().size()) / 8;
                                                    loop.DiamCollector = 25.0;
                                                    loop.LoopLength = 60.0;
                                                    loop.LoopLengthSumm = 60.0;
                                                    loop.LoopHeatLoad = 900.0;
                                                    loop.Expenditure = 0.02;
                                                    room.Loop.insert(loop);
                                                    module.GetRooms().insert(std::make_pair(room.RoomName, room));
                                                }
                                            });
    }
};

QTEST_MAIN(TestWarmFloorBenchmark)
#include "tst_warmfloor_benchmark.moc"
