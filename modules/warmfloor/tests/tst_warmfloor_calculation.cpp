// The heated-floor room calculation against hand-worked values: both modes,
// every slab type, with and without an edge zone, the checks before it, a
// slab without layers under the pipes and a search that cannot succeed.
// The expected values are worked out step by step in floor_reference.py
// beside this file (an independent writing of the formulas), the first
// case also in the comment below.

#include "WF_Calculation.h"

#include <QtTest>

#include <cmath>
#include <iterator>

using namespace QuorelWarmFloor;
using QuorelMaterialDatabase::CLayerData;

namespace
{

typedef QVector<double> Values;

// 20 m2, 4 m2 of them edge zone; 5 cm screed (λ 0.93) over the pipes, 3 cm
// insulation (λ 0.04) under them; pipe 16 x 12 mm, λ 0.35; pitches 15 and
// 7.5 cm; 20 °C in the room.
CFloorRoomData Room(const QString& slab, double tempUnder, bool edge)
{
    CFloorRoomData room(QStringLiteral("Комната"));
    room.TempInRoom = 20.0;
    room.TempUnderRoom = tempUnder;
    room.PipeDiamOutside = 16.0;
    room.PipeDiamInside = 12.0;
    room.PipeUndulation = 0.007;
    room.PipeLambda = 0.35;
    room.OverlapeType = slab;
    room.OverlapeAlpha = SlabAlpha(slab);
    room.FlatSquareSumm = 20.0;
    room.IsRZHidden = !edge;
    room.MainZone.PipeStep = 15.0;
    room.RegionalZone.PipeStep = 7.5;
    room.RegionalZone.FlatSquare = edge ? 4.0 : 0.0;
    room.LayerMaterialOver.insert(CLayerData(0, QStringLiteral("РАСТВОРЫ: Стяжка"), 5.0, 0.93));
    room.LayerMaterialUnder.insert(CLayerData(0, QStringLiteral("УТЕПЛИТЕЛИ: Плита"), 3.0, 0.04));
    return room;
}

QString Slab(int index)
{
    return std::next(SlabTypes().begin(), index)->first;
}

void CompareZone(const CFloorZoneData& zone, const Values& v, int first)
{
    QVERIFY2(std::fabs(zone.HeatFluxUp - v[first]) < 1e-3, qPrintable(QString::number(zone.HeatFluxUp)));
    QVERIFY2(std::fabs(zone.HeatFluxDown - v[first + 1]) < 1e-3, qPrintable(QString::number(zone.HeatFluxDown)));
    QVERIFY2(std::fabs(zone.HeatFluxSum - v[first + 2]) < 1e-3, qPrintable(QString::number(zone.HeatFluxSum)));
    QVERIFY2(std::fabs(zone.HeatFluxPog - v[first + 3]) < 1e-3, qPrintable(QString::number(zone.HeatFluxPog)));
    QVERIFY2(std::fabs(zone.TempFloorMax - v[first + 4]) < 1e-3, qPrintable(QString::number(zone.TempFloorMax)));
    QVERIFY2(std::fabs(zone.TempFloorMin - v[first + 5]) < 1e-3, qPrintable(QString::number(zone.TempFloorMin)));
}

} // namespace

class TestWarmFloorCalculation : public QObject
{
    Q_OBJECT

private slots:
    // Worked example (slab 0, α 8.7, flux 50 W/m2):
    // R_over = 0.05/0.93 = 0.05376, R_under = 0.03/0.04 = 0.75,
    // R_p = ln(16/12)/(2π·0.35) + 1/(1.256·12) = 0.13082 + 0.06635 = 0.19717;
    // R_s(50) = 1/(8.92^0.90909·50^0.090909) = 0.09585, R_up = 0.09585 + 0.05376 = 0.14961;
    // T_p = 20 + 0.14961·50 = 27.481; k = (27.481 − 20)/((1/8.7 + 0.75)·50) = 0.17297;
    // t_m = 20 + 50·(0.14961 + 1.17297·0.15·0.19717) = 29.215;
    // down = 0.17297·50 = 8.649, sum 58.649, per metre 58.649·0.15 = 8.797;
    // t_max = 20 + 0.1368·50^0.91 = 24.810.
    void calculation_data()
    {
        QTest::addColumn<int>("slab");
        QTest::addColumn<bool>("fluxGiven");
        QTest::addColumn<bool>("edge");
        QTest::addColumn<double>("tempUnder");
        // t_m, main up/down/sum/per metre/max/min, edge the same, room mean
        QTest::addColumn<Values>("expected");
    QTest::newRow("slab 0 flux edge") << 0 << true << true << 20.0 << Values{29.2151, 50.0000, 8.6486, 58.6486, 8.7973, 24.8100, 23.9168, 55.3900, 9.5241, 64.9141, 4.8686, 25.2797, 24.9390, 51.0780};
    QTest::newRow("slab 0 flux no edge") << 0 << true << false << 20.0 << Values{29.2151, 50.0000, 8.6486, 58.6486, 8.7973, 24.8100, 23.9168, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 0 temperature edge") << 0 << false << true << 20.0 << Values{35.0000, 83.1100, 13.9599, 97.0699, 14.5605, 27.6378, 26.1852, 92.6400, 15.4644, 108.1044, 8.1078, 28.4309, 27.8716, 85.0160};
    QTest::newRow("slab 0 temperature no edge") << 0 << false << false << 20.0 << Values{35.0000, 83.1100, 13.9599, 97.0699, 14.5605, 27.6378, 26.1852, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 1 flux edge") << 1 << true << true << 20.0 << Values{29.2006, 50.0000, 8.1606, 58.1606, 8.7241, 24.8100, 23.9168, 55.2900, 8.9714, 64.2614, 4.8196, 25.2710, 24.9309, 51.0580};
    QTest::newRow("slab 1 flux no edge") << 1 << true << false << 20.0 << Values{29.2006, 50.0000, 8.1606, 58.1606, 8.7241, 24.8100, 23.9168, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 1 temperature edge") << 1 << false << true << 20.0 << Values{35.0000, 83.1100, 13.1722, 96.2822, 14.4423, 27.6378, 26.1852, 92.6400, 14.5918, 107.2318, 8.0424, 28.4309, 27.8716, 85.0160};
    QTest::newRow("slab 1 temperature no edge") << 1 << false << false << 20.0 << Values{35.0000, 83.1100, 13.1722, 96.2822, 14.4423, 27.6378, 26.1852, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 2 flux edge") << 2 << true << true << 20.0 << Values{29.2248, 50.0000, 8.9766, 58.9766, 8.8465, 24.8100, 23.9168, 55.4500, 9.8954, 65.3454, 4.9009, 25.2849, 24.9439, 51.0900};
    QTest::newRow("slab 2 flux no edge") << 2 << true << false << 20.0 << Values{29.2248, 50.0000, 8.9766, 58.9766, 8.8465, 24.8100, 23.9168, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 2 temperature edge") << 2 << false << true << 20.0 << Values{35.0000, 83.1100, 14.4895, 97.5995, 14.6399, 27.6378, 26.1852, 92.6400, 16.0510, 108.6910, 8.1518, 28.4309, 27.8716, 85.0160};
    QTest::newRow("slab 2 temperature no edge") << 2 << false << false << 20.0 << Values{35.0000, 83.1100, 14.4895, 97.5995, 14.6399, 27.6378, 26.1852, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 3 flux edge") << 3 << true << true << 20.0 << Values{29.2328, 50.0000, 9.2487, 59.2487, 8.8873, 24.8100, 23.9168, 55.5000, 10.2039, 65.7039, 4.9278, 25.2892, 24.9479, 51.1000};
    QTest::newRow("slab 3 flux no edge") << 3 << true << false << 20.0 << Values{29.2328, 50.0000, 9.2487, 59.2487, 8.8873, 24.8100, 23.9168, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 3 temperature edge") << 3 << false << true << 20.0 << Values{35.0000, 83.1100, 14.9285, 98.0385, 14.7058, 27.6378, 26.1852, 92.6400, 16.5374, 109.1774, 8.1883, 28.4309, 27.8716, 85.0160};
    QTest::newRow("slab 3 temperature no edge") << 3 << false << false << 20.0 << Values{35.0000, 83.1100, 14.9285, 98.0385, 14.7058, 27.6378, 26.1852, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 4 flux edge") << 4 << true << true << 20.0 << Values{29.2381, 50.0000, 9.4275, 59.4275, 8.9141, 24.8100, 23.9168, 55.5300, 10.4066, 65.9366, 4.9452, 25.2918, 24.9503, 51.1060};
    QTest::newRow("slab 4 flux no edge") << 4 << true << false << 20.0 << Values{29.2381, 50.0000, 9.4275, 59.4275, 8.9141, 24.8100, 23.9168, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 4 temperature edge") << 4 << false << true << 20.0 << Values{35.0000, 83.1100, 15.2172, 98.3272, 14.7491, 27.6378, 26.1852, 92.6400, 16.8572, 109.4972, 8.2123, 28.4309, 27.8716, 85.0160};
    QTest::newRow("slab 4 temperature no edge") << 4 << false << false << 20.0 << Values{35.0000, 83.1100, 15.2172, 98.3272, 14.7491, 27.6378, 26.1852, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 5 flux edge") << 5 << true << true << -26.0 << Values{29.5142, 50.0000, 18.7644, 68.7644, 10.3147, 24.8100, 23.9168, 56.5400, 19.0866, 75.6266, 5.6720, 25.3794, 25.0318, 51.3080};
    QTest::newRow("slab 5 flux no edge") << 5 << true << false << -26.0 << Values{29.5142, 50.0000, 18.7644, 68.7644, 10.3147, 24.8100, 23.9168, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 5 temperature edge") << 5 << false << true << -26.0 << Values{35.0000, 82.3500, 20.3398, 102.6898, 15.4035, 27.5743, 26.1343, 92.3500, 20.8190, 113.1690, 8.4877, 28.4069, 27.8493, 84.3500};
    QTest::newRow("slab 5 temperature no edge") << 5 << false << false << -26.0 << Values{35.0000, 82.3500, 20.3398, 102.6898, 15.4035, 27.5743, 26.1343, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 6 flux edge") << 6 << true << true << 20.0 << Values{29.2151, 50.0000, 8.6486, 58.6486, 8.7973, 24.8100, 23.9168, 55.3900, 9.5241, 64.9141, 4.8686, 25.2797, 24.9390, 51.0780};
    QTest::newRow("slab 6 flux no edge") << 6 << true << false << 20.0 << Values{29.2151, 50.0000, 8.6486, 58.6486, 8.7973, 24.8100, 23.9168, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 6 temperature edge") << 6 << false << true << 20.0 << Values{35.0000, 83.1100, 13.9599, 97.0699, 14.5605, 27.6378, 26.1852, 92.6400, 15.4644, 108.1044, 8.1078, 28.4309, 27.8716, 85.0160};
    QTest::newRow("slab 6 temperature no edge") << 6 << false << false << 20.0 << Values{35.0000, 83.1100, 13.9599, 97.0699, 14.5605, 27.6378, 26.1852, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 7 flux edge") << 7 << true << true << 20.0 << Values{29.2102, 50.0000, 8.4854, 58.4854, 8.7728, 24.8100, 23.9168, 55.3500, 9.3380, 64.6880, 4.8516, 25.2762, 24.9358, 51.0700};
    QTest::newRow("slab 7 flux no edge") << 7 << true << false << 20.0 << Values{29.2102, 50.0000, 8.4854, 58.4854, 8.7728, 24.8100, 23.9168, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    QTest::newRow("slab 7 temperature edge") << 7 << false << true << 20.0 << Values{35.0000, 83.1100, 13.6965, 96.8065, 14.5210, 27.6378, 26.1852, 92.6400, 15.1726, 107.8126, 8.0859, 28.4309, 27.8716, 85.0160};
    QTest::newRow("slab 7 temperature no edge") << 7 << false << false << 20.0 << Values{35.0000, 83.1100, 13.6965, 96.8065, 14.5210, 27.6378, 26.1852, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000};
    }

    void calculation()
    {
        QFETCH(int, slab);
        QFETCH(bool, fluxGiven);
        QFETCH(bool, edge);
        QFETCH(double, tempUnder);
        QFETCH(Values, expected);

        CFloorRoomData room = Room(Slab(slab), tempUnder, edge);
        if (fluxGiven)
            room.MainZone.HeatFluxUp = 50.0;
        else
            room.AverTempCoolant = 35.0;
        QCOMPARE(CalculateFloorRoom(room, fluxGiven), int(FloorOk));
        QVERIFY(std::fabs(room.AverTempCoolant - expected[0]) < 1e-3);
        CompareZone(room.MainZone, expected, 1);
        CompareZone(room.RegionalZone, expected, 7);
        QVERIFY(std::fabs(room.RegionalZone.HeatFluxAver - expected[13]) < 1e-3);
        QCOMPARE(room.MainZone.FlatSquare, edge ? 16.0 : 20.0);
        QCOMPARE(room.MainZone.HeatFluxAver, 0.0);
    }

    // The two modes are not exact inverses: 29.22 °C gives 49.82 W/m2, not 50.
    void modesAreNotInverses()
    {
        CFloorRoomData room = Room(Slab(0), 20.0, true);
        room.AverTempCoolant = 29.22;
        QCOMPARE(CalculateFloorRoom(room, false), int(FloorOk));
        QCOMPARE(QString::number(room.MainZone.HeatFluxUp, 'f', 2), QStringLiteral("49.82"));
    }

    // No layers under the pipes: a ground slab still has its 2.1 m2 K/W; any
    // other slab searches with the underside of the slab (1/α) and gives a
    // finite result instead of a failed search.
    void noLayersUnderThePipes_data()
    {
        QTest::addColumn<int>("slab");
        QTest::addColumn<Values>("expected");
        QTest::newRow("intermediate slab") << 0 << Values{35.0, 70.13, 89.5109, 159.6409, 23.9461, 26.5442, 25.3094,
                                                          84.02, 106.1325, 190.1525, 14.2614, 27.7139, 27.2048, 72.9080};
        QTest::newRow("ground") << 5 << Values{35.0, 84.93, 5.8681, 90.7981, 13.6197, 27.7899, 26.3068,
                                               93.76, 6.4417, 100.2017, 7.5151, 28.5236, 27.9578, 86.6960};
    }

    void noLayersUnderThePipes()
    {
        QFETCH(int, slab);
        QFETCH(Values, expected);
        CFloorRoomData room = Room(Slab(slab), 20.0, true);
        room.LayerMaterialUnder.clear();
        room.AverTempCoolant = 35.0;
        QCOMPARE(CalculateFloorRoom(room, false), int(FloorOk));
        CompareZone(room.MainZone, expected, 1);
        CompareZone(room.RegionalZone, expected, 7);
        QVERIFY(std::fabs(room.RegionalZone.HeatFluxAver - expected[13]) < 1e-3);
    }

    // A coolant temperature no flux up to 10000 W/m2 reaches: the search
    // gives up, the calculation says so and the room keeps its values.
    void searchThatFailsIsRefused()
    {
        CFloorRoomData room = Room(Slab(0), 20.0, false);
        room.AverTempCoolant = 5000.0;
        room.MainZone.HeatFluxDown = 1.5;
        QCOMPARE(CalculateFloorRoom(room, false), int(FloorSearchFailed));
        QCOMPARE(room.MainZone.HeatFluxUp, 0.0);
        QCOMPARE(room.MainZone.HeatFluxDown, 1.5);
    }

    // The flux found by bracketing and bisection is the flux found by
    // stepping through every trial of 0.01 W/m2, on a table of rooms: every
    // slab type, with and without layers under the pipes, thin and thick
    // screed, pitches of 5 and 30 cm, spaces below colder and as warm as
    // the room, mean coolant temperatures across their range, and a pipe so
    // poor (λ 0.001) that the coolant temperatures of neighbouring trials
    // lie more than 0.02 °C apart, so some temperatures no trial meets.
    void searchFindsWhatSteppingFinds()
    {
        int rooms = 0;
        int found = 0;
        int missed = 0;
        auto compare = [&](const CFloorRoomData& room, double pitch, const QString& what) {
            const CFloorResistances r = FloorResistances(room);
            double stepped = -1.0;
            double bisected = -2.0;
            const bool bySteps = FindZoneFluxByStepping(room, r, pitch, stepped);
            const bool byBisection = FindZoneFlux(room, r, pitch, bisected);
            ++rooms;
            if (bySteps != byBisection)
                return what + QStringLiteral(": found by one search only");
            if (!bySteps)
            {
                ++missed;
                return QString();
            }
            ++found;
            // The same trial; the stepped flux carries the rounding of its sum.
            if (!(std::fabs(stepped - bisected) < 1e-6))
                return what + QStringLiteral(": %1 and %2").arg(stepped, 0, 'f', 9).arg(bisected, 0, 'f', 9);
            return QString();
        };
        // The poor pipe on the intermediate slab only: a temperature that
        // falls between two trials is stepped through all million of them.
        for (int slab = 0; slab < int(SlabTypes().size()); ++slab)
            for (bool under : {true, false})
                for (double screed : {2.0, 9.0})
                    for (double lambda : {0.35, 0.001})
                        for (double pitch : {5.0, 30.0})
                            for (double tempUnder : {-26.0, 20.0})
                                for (double target : {21.0, 27.5, 35.0, 44.44, 55.0})
                                {
                                    if (lambda < 0.01 && (slab != 0 || !under || tempUnder < 0.0))
                                        continue;
                                    CFloorRoomData room = Room(Slab(slab), tempUnder, false);
                                    if (!under)
                                        room.LayerMaterialUnder.clear();
                                    room.LayerMaterialOver.clear();
                                    room.LayerMaterialOver.insert(
                                        CLayerData(0, QStringLiteral("РАСТВОРЫ: Стяжка"), screed, 0.93));
                                    room.PipeLambda = lambda;
                                    room.AverTempCoolant = target;
                                    const QString failure = compare(
                                        room, pitch,
                                        QStringLiteral("slab %1 under %2 screed %3 λ %4 pitch %5 below %6 target %7")
                                            .arg(slab)
                                            .arg(under)
                                            .arg(screed)
                                            .arg(lambda)
                                            .arg(pitch)
                                            .arg(tempUnder)
                                            .arg(target));
                                    QVERIFY2(failure.isEmpty(), qPrintable(failure));
                                }
        QCOMPARE(rooms, 8 * 2 * 2 * 2 * 2 * 5 + 2 * 2 * 5);
        QVERIFY2(found >= rooms / 2, qPrintable(QStringLiteral("%1 found").arg(found)));
        QVERIFY2(missed >= 1, qPrintable(QStringLiteral("%1 missed").arg(missed)));

        // A temperature no trial up to 10,000 W/m2 reaches.
        CFloorRoomData hot = Room(Slab(0), 20.0, false);
        hot.AverTempCoolant = 5000.0;
        QVERIFY(compare(hot, 15.0, QStringLiteral("5000 °C")).isEmpty());
        QCOMPARE(missed >= 1, true);
    }

    // The flux found lies 0.01 W/m2 above the first trial that meets the
    // mean coolant temperature, worked for a room whose trial temperature is
    // the surface term alone (no layers, no slab coefficient, pitch 0):
    // t(q) = 20 + 0.1365 q^(1/1.1). For 30 °C, q^(1/1.1) = 10 / 0.1365 =
    // 73.260, q = 73.260^1.1 = 112.552; t'(q) = 0.1365 / 1.1 · q^(-0.1/1.1)
    // = 0.08077, so the tolerance of 0.01 °C lies 0.124 W/m2 below: the
    // first trial within it is 112.43 (t = 29.9901) and the flux 112.44.
    void fluxIsOneStepAboveTheTrialThatMeets()
    {
        CFloorRoomData room(QStringLiteral("Комната"));
        room.TempInRoom = 20.0;
        room.AverTempCoolant = 30.0;
        const CFloorResistances r;
        double stepped = 0.0;
        double bisected = 0.0;
        QVERIFY(FindZoneFluxByStepping(room, r, 0.0, stepped));
        QVERIFY(FindZoneFlux(room, r, 0.0, bisected));
        QVERIFY(std::fabs(stepped - bisected) < 1e-6);
        // The trial before the flux meets 30 °C within 0.01; the one before it does not.
        const double met = bisected - 0.01;
        const double before = bisected - 0.02;
        auto t = [](double q) { return 20.0 + 0.1365 * std::pow(q, 0.9090909090909091); };
        QVERIFY(std::fabs(t(met) - 30.0) <= 0.01);
        QVERIFY(std::fabs(t(before) - 30.0) > 0.01);
        QVERIFY(std::fabs(met - std::pow(10.0 / 0.1365, 1.1)) < 0.2);
        QVERIFY(std::fabs(bisected - 112.44) < 1e-9);
    }

    // The space below warmer than the pipes: no downward flux, the sum is the upward flux.
    void negativeDownwardFluxIsZero()
    {
        CFloorRoomData room = Room(Slab(0), 60.0, false);
        room.MainZone.HeatFluxUp = 50.0;
        QCOMPARE(CalculateFloorRoom(room, true), int(FloorOk));
        QCOMPARE(room.MainZone.HeatFluxDown, 0.0);
        QCOMPARE(room.MainZone.HeatFluxSum, 50.0);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fluxGiven");
        QTest::addColumn<int>("message");
        QTest::newRow("main pitch 0") << "mainStep" << true << int(FloorMissingInput);
        QTest::newRow("inner diameter 0") << "dIn" << true << int(FloorMissingInput);
        QTest::newRow("pipe lambda 0") << "lambda" << false << int(FloorMissingInput);
        QTest::newRow("roughness 0") << "roughness" << true << int(FloorMissingInput);
        QTest::newRow("edge pitch 0 with edge zone") << "edgeStep" << true << int(FloorMissingInput);
        QTest::newRow("edge pitch 0 without edge zone") << "edgeStepHidden" << true << int(FloorOk);
        QTest::newRow("area 0") << "area0" << true << int(FloorBadArea);
        QTest::newRow("negative area") << "areaNegative" << false << int(FloorBadArea);
        QTest::newRow("edge larger than room") << "edgeLarge" << true << int(FloorEdgeAreaTooLarge);
        QTest::newRow("flux 0") << "flux0" << true << int(FloorBadUpwardFlux);
        QTest::newRow("coolant at the air temperature") << "tmEqual" << false << int(FloorBadCoolantTemp);
        QTest::newRow("coolant just above") << "tmAbove" << false << int(FloorOk);
        QTest::newRow("coolant below the space below") << "tmBelowUnder" << false << int(FloorBadCoolantTemp);
    }

    void checks()
    {
        QFETCH(QString, change);
        QFETCH(bool, fluxGiven);
        QFETCH(int, message);
        CFloorRoomData room = Room(Slab(0), 20.0, true);
        room.MainZone.HeatFluxUp = 50.0;
        room.AverTempCoolant = 35.0;
        if (change == QLatin1String("mainStep"))
            room.MainZone.PipeStep = 0.0;
        else if (change == QLatin1String("dIn"))
            room.PipeDiamInside = 0.0;
        else if (change == QLatin1String("lambda"))
            room.PipeLambda = 0.0;
        else if (change == QLatin1String("roughness"))
            room.PipeUndulation = 0.0;
        else if (change == QLatin1String("edgeStep"))
            room.RegionalZone.PipeStep = 0.0;
        else if (change == QLatin1String("edgeStepHidden"))
        {
            room.RegionalZone.PipeStep = 0.0;
            room.IsRZHidden = true;
        }
        else if (change == QLatin1String("area0"))
            room.FlatSquareSumm = 0.0;
        else if (change == QLatin1String("areaNegative"))
            room.FlatSquareSumm = -3.0;
        else if (change == QLatin1String("edgeLarge"))
            room.RegionalZone.FlatSquare = 21.0;
        else if (change == QLatin1String("flux0"))
            room.MainZone.HeatFluxUp = 0.0;
        else if (change == QLatin1String("tmEqual"))
            room.AverTempCoolant = 20.0;
        else if (change == QLatin1String("tmAbove"))
            room.AverTempCoolant = 20.5;
        else if (change == QLatin1String("tmBelowUnder"))
        {
            room.TempUnderRoom = 30.0;
            room.AverTempCoolant = 25.0;
        }
        const CFloorRoomData before = room;
        QCOMPARE(CalculateFloorRoom(room, fluxGiven), message);
        if (message != FloorOk)
            QCOMPARE(room.MainZone.HeatFluxSum, before.MainZone.HeatFluxSum);
        for (double value : {room.AverTempCoolant, room.MainZone.HeatFluxUp, room.MainZone.TempFloorMin,
                             room.RegionalZone.HeatFluxAver, room.RegionalZone.TempFloorMax})
            QVERIFY(std::isfinite(value));
    }

    void slabTable()
    {
        QCOMPARE(SlabTypes().size(), std::size_t(8));
        QCOMPARE(SlabAlpha(GroundSlabType()), 10000.0);
        QCOMPARE(SlabAlpha(QStringLiteral("Неизвестное перекрытие")), 0.0);
        QCOMPARE(SlabTypes().begin()->first, QStringLiteral("Межэтажные перекрытия"));
    }

    // A layer without a usable conductivity adds no resistance.
    void layerWithoutConductivity()
    {
        CFloorRoomData room = Room(Slab(0), 20.0, false);
        room.LayerMaterialUnder.insert(CLayerData(1, QStringLiteral("X: Y"), 4.0, 0.0));
        QCOMPARE(FloorResistances(room).Under, 0.75);
    }
};

QTEST_APPLESS_MAIN(TestWarmFloorCalculation)
#include "tst_warmfloor_calculation.moc"
