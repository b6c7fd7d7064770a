// The heated-wall calculation against hand-worked values: a room and the
// street behind the wall, one and two zones, zones dropped for a missing
// pitch or area, a wall without zones and the guards of the flux formula.

#include "WW_Calculation.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace QuorelWarmWall;
using QuorelMaterialDatabase::CLayerData;

namespace
{

typedef QVector<double> Values;

// 2 cm plaster (λ 0.93) in front of the pipes, 20 cm brick (λ 0.7) behind
// them, pipe 16 x 12 mm with λ 0.35, room at 20 °C.
CHeatedWallData Wall(bool street, double tempBehind, double tempIn, double tempOut, const QVector<QPointF>& zones)
{
    CHeatedWallData wall(QStringLiteral("Стена 1"));
    wall.StreetAfterWall = street;
    wall.TempAfterWall = tempBehind;
    wall.TempHeatCarrierIN = tempIn;
    wall.TempHeatCarrierOUT = tempOut;
    wall.PipeDiamOutside = 16.0;
    wall.PipeDiamInside = 12.0;
    wall.PipeUndulation = 0.007;
    wall.PipeLambda = 0.35;
    wall.LayersUnder.insert(CLayerData(0, QStringLiteral("РАСТВОРЫ: Штукатурка"), 2.0, 0.93));
    wall.LayersOver.insert(CLayerData(0, QStringLiteral("КИРПИЧ: Кирпич 1800"), 20.0, 0.7));
    unsigned int id = 0;
    for (const QPointF& zone : zones)
    {
        CWallZoneData data;
        data.WallZoneID = id++;
        data.PipeStep = zone.x();
        data.ZoneSquare = zone.y();
        wall.WallZones.insert(data);
    }
    return wall;
}

bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-3;
}

} // namespace

class TestWarmWallCalculation : public QObject
{
    Q_OBJECT

private slots:
    // R_front = 0.02/0.93 + 0.1149 = 0.136405; R_p = ln(16/12)/(2π·0.35) + 1/(12·1.256) = 0.197165.
    // Room behind: R_back = 1/8.7 + 0.2/0.7 = 0.400657; one zone 15 cm, 3 m2: L = 300/15 = 20 m,
    // t_m = 40; C = 20·0.136405/(20·0.400657) = 0.340454;
    // q_front = 20/(0.136405 + 0.15·0.197165·1.340454) = 20/0.176049 = 113.605; q_back = 38.677;
    // surfaces 20 + 113.605/8.7 = 33.058 and 20 + 38.677/8.7 = 24.446; Q 340.814 and 116.032 W.
    // Street behind (−26 °C): R_back = 1/23 + 0.285714 = 0.329193;
    // C = 66·0.136405/(20·0.329193) = 1.367398 (above 1: with a divisor (1 − C) the room would get
    // a negative flux); q_front = 20/(0.136405 + 0.029575·2.367398) = 96.890; q_back = 132.487;
    // back surface 132.487/23 − 26 = −20.240.
    // Two zones (10 cm, 2 m2) and (20 cm, 4 m2), 50 → 40 °C: L = 20 + 20 = 40 m, 0.25 K/m,
    // zone 1 50 → 45 (t_m 47.5), zone 2 45 → 40 (t_m 42.5).
    void wall_data()
    {
        QTest::addColumn<bool>("street");
        QTest::addColumn<double>("tempBehind");
        QTest::addColumn<double>("tempIn");
        QTest::addColumn<double>("tempOut");
        QTest::addColumn<QVector<QPointF>>("zones");
        QTest::addColumn<Values>("totals");   // L, A, Q_front, Q_back
        QTest::addColumn<Values>("results");  // per zone: t_in, t_out, t_m, q_front, q_back, t_surface front, back
        QTest::newRow("room behind, one zone")
            << false << 20.0 << 45.0 << 35.0 << QVector<QPointF>{{15, 3}} << Values{20, 3, 340.8141, 116.0317}
            << Values{45, 35, 40, 113.6047, 38.6772, 33.0580, 24.4457};
        QTest::newRow("street behind, one zone")
            << true << -26.0 << 45.0 << 35.0 << QVector<QPointF>{{15, 3}} << Values{20, 3, 290.6684, 397.4599}
            << Values{45, 35, 40, 96.8895, 132.4866, 31.1367, -20.2397};
        QTest::newRow("room behind, two zones")
            << false << 20.0 << 50.0 << 40.0 << QVector<QPointF>{{10, 2}, {20, 4}}
            << Values{40, 6, 813.2935, 276.8893}
            << Values{50, 45, 47.5, 168.8831, 57.4970, 39.4119, 26.6089, 45, 40, 42.5, 118.8818, 40.4738, 33.6646,
                      24.6522};
        QTest::newRow("street behind, two zones")
            << true << -28.0 << 50.0 << 40.0 << QVector<QPointF>{{10, 2}, {20, 4}}
            << Values{40, 6, 704.4469, 865.1028}
            << Values{50, 45, 47.5, 154.0170, 175.2122, 37.7031, -20.3821, 45, 40, 42.5, 99.1032, 128.6696,
                      31.3912, -22.4057};
    }

    void wall()
    {
        QFETCH(bool, street);
        QFETCH(double, tempBehind);
        QFETCH(double, tempIn);
        QFETCH(double, tempOut);
        QFETCH(QVector<QPointF>, zones);
        QFETCH(Values, totals);
        QFETCH(Values, results);

        CHeatedWallData wall = Wall(street, tempBehind, tempIn, tempOut, zones);
        QCOMPARE(CalculateHeatedWall(wall, 20.0), int(WallOk));
        QVERIFY(Near(wall.PipeLengthCommon, totals[0]));
        QVERIFY(Near(wall.WallSquare, totals[1]));
        QVERIFY2(Near(wall.HeatFluxBefore2, totals[2]), qPrintable(QString::number(wall.HeatFluxBefore2)));
        QVERIFY2(Near(wall.HeatFluxAfter2, totals[3]), qPrintable(QString::number(wall.HeatFluxAfter2)));
        QCOMPARE(int(wall.WallZones.size()), zones.size());
        int i = 0;
        for (const CWallZoneData& zone : wall.WallZones)
        {
            const double values[] = {zone.TempIN,        zone.TempOUT,
                                     zone.TempAVR,       zone.HeatFluxBefore,
                                     zone.HeatFluxAfter, zone.TempWallSurfaceBefore,
                                     zone.TempWallSurfaceAfter};
            for (double value : values)
            {
                QVERIFY2(Near(value, results[i]), qPrintable(QStringLiteral("%1: %2").arg(i).arg(value)));
                ++i;
            }
        }
    }

    void resistances()
    {
        const CHeatedWallData wall = Wall(true, -26.0, 45.0, 35.0, {{15, 3}});
        const CWallResistances r = WallResistances(wall);
        QVERIFY(Near(r.Before, 0.136405));
        QVERIFY(Near(r.After, 0.329193));
        QVERIFY(Near(r.Pipe, 0.197165));
        QCOMPARE(r.AlphaAfter, 23.0);
        CHeatedWallData bare;
        bare.StreetAfterWall = false;
        QCOMPARE(WallResistances(bare).Before, 0.1149);
        QCOMPARE(WallResistances(bare).After, 1.0 / 8.7);
    }

    // Rows without a pitch or an area are dropped before anything is
    // computed; the rows after them move up.
    void zonesWithoutPitchOrAreaAreDropped()
    {
        CHeatedWallData wall = Wall(false, 20.0, 45.0, 35.0, {{0, 2}, {15, 3}, {10, 0}});
        QCOMPARE(CalculateHeatedWall(wall, 20.0), int(WallOk));
        QCOMPARE(wall.WallZones.size(), std::size_t(1));
        QCOMPARE(wall.WallZones.begin()->WallZoneID, 0u);
        QCOMPARE(wall.WallZones.begin()->TempIN, 45.0);
        QVERIFY(Near(wall.HeatFluxBefore2, 340.8141));
    }

    void wallWithoutZones()
    {
        CHeatedWallData wall = Wall(false, 20.0, 45.0, 35.0, {});
        wall.HeatFluxBefore2 = 99.0;
        QCOMPARE(CalculateHeatedWall(wall, 20.0), int(WallOk));
        QCOMPARE(wall.PipeLengthCommon, 0.0);
        QCOMPARE(wall.WallSquare, 0.0);
        QCOMPARE(wall.HeatFluxBefore2, 0.0);
        QCOMPARE(wall.HeatFluxAfter2, 0.0);
    }

    // Coolant at the room temperature: no heat either way, no division by zero.
    void coolantAtRoomTemperature()
    {
        CHeatedWallData wall = Wall(false, 20.0, 20.0, 20.0, {{15, 3}});
        QCOMPARE(CalculateHeatedWall(wall, 20.0), int(WallOk));
        QCOMPARE(wall.HeatFluxBefore2, 0.0);
        QCOMPARE(wall.HeatFluxAfter2, 0.0);
        QCOMPARE(wall.WallZones.begin()->TempWallSurfaceBefore, 20.0);
    }

    // Inlet equal to outlet: every zone at the inlet temperature.
    void noTemperatureDrop()
    {
        CHeatedWallData wall = Wall(false, 20.0, 40.0, 40.0, {{10, 2}, {20, 4}});
        QCOMPARE(CalculateHeatedWall(wall, 20.0), int(WallOk));
        for (const CWallZoneData& zone : wall.WallZones)
            QCOMPARE(zone.TempAVR, 40.0);
    }

    // A missing street temperature is no number: refused, the wall unchanged.
    void missingStreetTemperatureIsRefused()
    {
        CHeatedWallData wall = Wall(true, 0.0, 45.0, 35.0, {{15, 3}});
        ApplyAfterWallType(wall, 20.0, std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(CalculateHeatedWall(wall, 20.0), int(WallInputNotFinite));
        QCOMPARE(wall.HeatFluxBefore2, 0.0);
        QCOMPARE(wall.WallZones.begin()->HeatFluxBefore, 0.0);
    }

    void afterWallType()
    {
        CHeatedWallData wall;
        wall.StreetAfterWall = false;
        ApplyAfterWallType(wall, 21.0, -26.0);
        QCOMPARE(wall.TempAfterWall, 21.0);
        wall.StreetAfterWall = true;
        ApplyAfterWallType(wall, 21.0, -26.0);
        QCOMPARE(wall.TempAfterWall, -26.0);
    }
};

QTEST_APPLESS_MAIN(TestWarmWallCalculation)
#include "tst_warmwall_calculation.moc"
