// Measures the heated-floor room calculation: 200 rooms in temperature mode
// (the stepwise flux search for the main and the edge zone). It asserts no
// time; the time per room is printed.

#include "WF_Calculation.h"

#include <QElapsedTimer>
#include <QtTest>

#include <iterator>
#include <vector>

using namespace QuorelWarmFloor;
using QuorelMaterialDatabase::CLayerData;

class TestWarmFloorBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void twoHundredRoomsInTemperatureMode()
    {
        std::vector<CFloorRoomData> rooms;
        for (int i = 0; i < 200; ++i)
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
        QElapsedTimer timer;
        timer.start();
        for (CFloorRoomData& room : rooms)
            QCOMPARE(CalculateFloorRoom(room, false), int(FloorOk));
        const qint64 nanoseconds = timer.nsecsElapsed();
        qInfo("200 floor rooms in temperature mode: %.3f ms in all, %.1f us per room", nanoseconds / 1e6,
              nanoseconds / 1e3 / 200.0);
        for (const CFloorRoomData& room : rooms)
            QVERIFY(room.MainZone.HeatFluxUp > 0.0 && room.RegionalZone.HeatFluxUp > room.MainZone.HeatFluxUp);
    }
};

QTEST_APPLESS_MAIN(TestWarmFloorBenchmark)
#include "tst_warmfloor_benchmark.moc"
