// Recalculation of a generated building of 1,000 rooms (measured only).

#include "HL_Calculation.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace QuorelHeatLoss;

namespace
{

const int kGroups = 50;
const int kRoomsPerGroup = 20;

// The area is given directly, without width and height. The type text is by norms, so the
// coefficient comes from the room's mode: 1 / 0.51 = 1.96.
CEmbrasureData Window(unsigned id, double upper)
{
    CEmbrasureData o(id);
    o.EmbrasureGroup = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ");
    o.EmbrasureTypeType = QStringLiteral("По нормам: : ");
    o.EmbrasureTypeK1 = 6.0;
    o.EmbrasureTypeK2 = 10.0;
    o.EmbrasureNumber = 1;
    o.EmbrasureSquare = 2.1;
    o.EmbrasureUpperHeight = upper;
    return o;
}

CTab3Data Building()
{
    CTab3Data building;
    building.BuildingHeight = 75.0;
    // Also derives the outdoor air values from the temperature: gravity 3463 / 247 = 14.02. There
    // are no walls yet to follow it, so those below get -26.0 by hand and count as street walls.
    SetStreetTemperature(building, -26.0);
    building.WindVelocity = 5.0;
    building.VelocityPressure = 1.3;
    // This and the next line switch on joint air and infiltration, so both are part of the
    // measured work.
    building.PanelBuilding = 2;
    building.Infiltration = 1;
    for (int g = 1; g <= kGroups; ++g)
    {
        CGroupData group(g);
        // Storeys run from 1 to 25 twice. Window tops lie at 3 m per storey, so the highest is 75
        // m, exactly the building height and still valid.
        group.FloorNumber = (g - 1) % 25 + 1;
        group.BuildingTypeId = 1;
        for (int r = 1; r <= kRoomsPerGroup; ++r)
        {
            CRoomData room(r);
            // Every fourth room is a corner room; these have even numbers, so their outer wall
            // faces "Ю".
            room.AngleRoom = r % 4 == 0;
            room.Mode.ModeId = 1;
            room.Mode.TempInside = 20.0;
            room.Mode.Norms.Walls = 3.08;
            room.Mode.Norms.Windows = 0.51;
            room.KInfiltration = 0.1;
            const double top = 3.0 * group.FloorNumber;
            CWallData outer(1);
            outer.WallName = QStringLiteral("По нормам");
            outer.WallDirection = r % 2 ? QStringLiteral("С") : QStringLiteral("Ю");
            outer.WallLength = 6.0;
            outer.WallHeight = 3.0;
            outer.WallSquareWithoutEmbrasure = 18.0;
            outer.CalculatedTemperatureOuter = -26.0;
            outer.Embrasures.insert(Window(1, top));
            outer.Embrasures.insert(Window(2, top));
            room.Walls.insert(outer);
            // The copy needs its own id before it is inserted, and its windows removed.
            CWallData side = outer;
            side.WallId = 2;
            side.WallName = QStringLiteral("Стена 1");
            side.WallDirection = QStringLiteral("З");
            side.Embrasures.clear();
            room.Walls.insert(side);
            CFloorData floor(1, QStringLiteral("Пол 1"));
            // The loss is taken by zones: 12 * 0.476 + 6 * 0.233 = 7.11 W per degree.
            floor.FloorDataOverlape = false;
            floor.CalculatedTemperatureOuter = -26.0;
            floor.FloorSquare1 = 12.0;
            floor.FloorSquare2 = 6.0;
            floor.KHeatTransfer1 = 0.476;
            floor.KHeatTransfer2 = 0.233;
            room.Floors.insert(floor);
            CCeilingData ceiling(1);
            // By norms, so no ceiling construction is needed and CTables supplies none.
            ceiling.NormalCeiling = true;
            ceiling.CeilingName = QStringLiteral("Перекрытие чердачное");
            ceiling.CeilingSquareWithoutEmbrasure = 18.0;
            ceiling.CalculatedTemperatureOuter = -26.0;
            ceiling.CeilingKHeatTransfer = 0.9;
            ceiling.CeilingK = 0.25;
            room.Ceilings.insert(ceiling);
            group.Rooms.insert(room);
        }
        building.Groups.insert(group);
    }
    return building;
}

} // namespace

// The module's tables as the calculations see them.
struct CTables
{
    TOrientationAdditions orientations{{QStringLiteral("С"), {0.1, 0.05}},
                                       {QStringLiteral("З"), {0.05, 0.1}},
                                       {QStringLiteral("Ю"), {0.0, 0.1}}};
    TConstructionSet walls;
    // Holds the name used by the floors of Building(); a floor whose construction is missing would
    // add no loss.
    TConstructionSet floors{CConstructionData(QStringLiteral("Пол 1"))};

    CTables()
    {
        CConstructionData wall(QStringLiteral("Стена 1"));
        wall.KHeatTransmission = {0.35};
        walls.insert(wall);
    }

    // The context keeps pointers to this object's members, so the CTables must outlive it; never
    // call this on a temporary.
    CCalculationContext Context(const CTab3Data& building) const
    {
        CCalculationContext context;
        context.SetBuilding(building);
        context.OrientationAdditions = &orientations;
        context.WallConstructions = &walls;
        context.FloorConstructions = &floors;
        return context;
    }
};

class TestHeatLossBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void singleRecalculation()
    {
        const CTables tables;
        CTab3Data building = Building();
        const CCalculationContext context = tables.Context(building);
        QElapsedTimer timer;
        // Started after the building and context are ready, so their creation is not timed.
        timer.start();
        RecalculateBuilding(building, context);
        const qint64 nanoseconds = timer.nsecsElapsed();
        qInfo("one recalculation of %d rooms: %.3f ms, %.2f us per room", kGroups * kRoomsPerGroup,
              nanoseconds / 1e6, nanoseconds / 1e3 / (kGroups * kRoomsPerGroup));
        // Sets no time limit; it only shows that the run produced a result.
        QVERIFY(building.TotalHeatLoss > 0.0);
    }

    void recalculateBuilding()
    {
        const CTables tables;
        CTab3Data building = Building();
        const CCalculationContext context = tables.Context(building);
        // The block may run many times on the same building, each run overwriting the earlier
        // results.
        QBENCHMARK
        {
            RecalculateBuilding(building, context);
        }
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestHeatLossBenchmark)
#include "tst_heatloss_benchmark.moc"
