// Opening, wall, floor, ceiling, room, group and building calculations of the
// heat-loss module, checked against values worked out from the formulas.
//
// Common context unless a row says otherwise: building height H = 20 m,
// outdoor air gamma_out = 14 N/m3, indoor air gamma_in = 12 N/m3,
// rho_out = 1.4 kg/m3, wind v = 5 m/s, k_v = 1, design street temperature
// t_street = -28 C, indoor t_in = 20 C (dt = 48 K for street elements).
// Wind term on the street side: 0.7 * 1.4 * 5^2 * 1 = 24.5 Pa.

#include "HL_Calculation.h"

#include <QtTest>

#include <cmath>

using namespace QuorelHeatLoss;

Q_DECLARE_METATYPE(QuorelHeatLoss::CEmbrasureData)

namespace
{

const QString kWindows = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ");
const QString kBalcony = QStringLiteral("БАЛКОННАЯ ДВЕРЬ");
const QString kShop = QStringLiteral("ВИТРИНА");
const QString kDoor = QStringLiteral("ДВЕРЬ");
const QString kGates = QStringLiteral("ВОРОТА");
const QString kOpen = QStringLiteral("ОТКРЫТЫЙ ПРОЕМ");
const QString kSkylight = QStringLiteral("ФОНАРИ");
const QString kByNorms = QStringLiteral("По нормам: : ");
const QString kWallByNorms = QStringLiteral("По нормам");

TOrientationAdditions Orientations()
{
    return {{QStringLiteral("С"), {0.1, 0.05}},  {QStringLiteral("СВ"), {0.1, 0.05}},
            {QStringLiteral("СЗ"), {0.1, 0.05}}, {QStringLiteral("В"), {0.1, 0.05}},
            {QStringLiteral("З"), {0.05, 0.1}},  {QStringLiteral("ЮВ"), {0.05, 0.1}},
            {QStringLiteral("ЮЗ"), {0.0, 0.1}},  {QStringLiteral("Ю"), {0.0, 0.1}},
            {QStringLiteral("Внутренняя стена или перегородка"), {0.0, 0.0}}};
}

CModeData Mode()
{
    CModeData mode(3);
    mode.TempInside = 20.0;
    mode.Norms.Walls = 2.5;
    mode.Norms.Windows = 0.5;
    mode.Norms.ShopWindow = 0.4;
    mode.Norms.Doors1 = 0.8;
    mode.Norms.Doors2 = 0.6;
    mode.Norms.Gates = 0.4;
    return mode;
}

CConstructionData Construction(const QString& name, std::vector<double> k)
{
    CConstructionData c(name);
    c.KHeatTransmission = k;
    for (double value : k)
        c.ThermalResistanceReduced.push_back(1.0 / value);
    return c;
}

struct CFixture
{
    TOrientationAdditions orientations = Orientations();
    TConstructionSet walls{Construction(QStringLiteral("Стена 1"), {0.5})};
    TConstructionSet floors{Construction(QStringLiteral("Пол 1"), {0.48, 0.23, 0.12, 0.07})};
    TConstructionSet ceilings{Construction(QStringLiteral("Потолок 1"), {0.25})};
    CCalculationContext context;

    CFixture()
    {
        context.BuildingHeight = 20.0;
        context.AirSpecificGravityOut = 14.0;
        context.AirDensityOut = 1.4;
        context.WindVelocity = 5.0;
        context.VelocityPressure = 1.0;
        context.CalculatedTempStreet = -28.0;
        context.InfiltrationOn = true;
        context.OrientationAdditions = &orientations;
        context.WallConstructions = &walls;
        context.FloorConstructions = &floors;
        context.CeilingConstructions = &ceilings;
    }
};

CEmbrasureData Opening(const QString& group, const QString& type, double kHeight, double k1, double k2,
                       double k3, double kTransfer, int number, double square, double upper)
{
    CEmbrasureData o(1);
    o.EmbrasureGroup = group;
    o.EmbrasureTypeType = type;
    o.EmbrasureTypeKHeight = kHeight;
    o.EmbrasureTypeK1 = k1;
    o.EmbrasureTypeK2 = k2;
    o.EmbrasureTypeK3 = k3;
    o.EmbrasureTypeKHeatTransfer = kTransfer;
    o.EmbrasureNumber = number;
    o.EmbrasureSquare = square;
    o.EmbrasureUpperHeight = upper;
    return o;
}

bool AllFinite(const CEmbrasureData& o)
{
    return std::isfinite(o.EmbrasureHeatTransfer) && std::isfinite(o.EmbrasureDifference)
        && std::isfinite(o.EmbrasureHeatLoss) && std::isfinite(o.EmbrasureInfiltration)
        && std::isfinite(o.EmbrasureExpenditure);
}

// A building of one group and one room with a wall by the norms facing "С"
// (number 3) and a ceiling (number 6), holding the openings given.
CTab3Data OneRoomBuilding(const QString& groupName, unsigned roomId, const QString& roomName,
                          const std::vector<CEmbrasureData>& wallOpenings, const QString& ceilingName,
                          const std::vector<CEmbrasureData>& ceilingOpenings)
{
    CTab3Data building;
    CGroupData group(1);
    group.GroupName = groupName;
    CRoomData room(roomId);
    room.RoomName = roomName;
    CWallData wall(3);
    wall.WallName = QStringLiteral("По нормам");
    wall.WallDirection = QStringLiteral("С");
    wall.Embrasures.insert(wallOpenings.begin(), wallOpenings.end());
    room.Walls.insert(wall);
    CCeilingData ceiling(6);
    ceiling.CeilingName = ceilingName;
    ceiling.Embrasures.insert(ceilingOpenings.begin(), ceilingOpenings.end());
    room.Ceilings.insert(ceiling);
    group.Rooms.insert(room);
    building.Groups.insert(group);
    return building;
}

#define COMPARE_NEAR(actual, expected)                                                                   \
    do                                                                                                   \
    {                                                                                                    \
        const double a_ = (actual);                                                                      \
        const double e_ = (expected);                                                                    \
        if (!(std::fabs(a_ - e_) <= 1e-6 * std::max(1.0, std::fabs(e_))))                                \
            QFAIL(qPrintable(QStringLiteral("%1 = %2, expected %3").arg(QStringLiteral(#actual)).arg(a_, 0, 'g', 12).arg(e_, 0, 'g', 12))); \
    } while (false)

} // namespace

class TestHeatLossCalculation : public QObject
{
    Q_OBJECT

private slots:
    void openings_data();
    void openings();
    void cornerAdditionIgnoresCount_data();
    void cornerAdditionIgnoresCount();
    void cornerRooms_data();
    void cornerRooms();
    void cornerPartFollowsTheRoomsWalls();
    void openingWithoutTopHeight();
    void buildingHeightNotGiven();
    void walls_data();
    void walls();
    void floors_data();
    void floors();
    void ceilings_data();
    void ceilings();
    void room_data();
    void room();
    void groupAndBuilding();
    void buildingTotalRoundsGroups();
    void streetWallFollowsDesignTemperature();
    void missingFloorAndCeilingConstructions();
    void sumsStayFinite();
    void velocityPressure_data();
    void velocityPressure();
    void constructions_data();
    void constructions();
    void newProjectGivesNoNaN();
    // Rooms take the step-1 mode of their number in force; a room of a
    // mode step 1 lacks keeps its own.
    void roomsFollowTheModes();
    // The layers whose material the database gives another conductivity,
    // and the database's values taken on request.
    void layerConductivityDifferences();
};

void TestHeatLossCalculation::openings_data()
{
    QTest::addColumn<CEmbrasureData>("opening");
    QTest::addColumn<double>("height");        // H
    QTest::addColumn<double>("outer");         // t_ext
    QTest::addColumn<int>("storey");
    QTest::addColumn<int>("buildingType");
    QTest::addColumn<bool>("corner");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("dp");
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("heat");
    QTest::addColumn<int>("normalMode");

    // Window by norms, Windows R = 0.5 -> k = 2; residential type 1 -> a = K1 = 6.
    // dp = (20 - 10) * 2 + 24.5 = 44.5; beta = 0.1 ("С", no corner, KHeight 0)
    // loss = 2 * 2 * 48 * 1.1 = 211.2; G = 0.216 * 2 * 44.5^0.67 * 6 = 32.9637191
    // heat = 0.28 * G * 48 = 443.0323846
    QTest::newRow("window by norms") << Opening(kWindows, kByNorms, 0, 6, 10, 12, 3.0, 1, 2.0, 10.0) << 20.0
                                     << -28.0 << 3 << 1 << false << QStringLiteral("С") << 2.0 << 6.0 << 44.5
                                     << 211.2 << 32.9637190930075 << 443.0323846100208 << 3;
    // Balcony door in an office (type 7): a = K2 = 10, type coefficient kept.
    // G = 0.216 * 2 * 44.5^0.67 * 10 = 54.9395318; heat = 0.28 * G * 48 = 738.3873077
    // loss = 1.8 * 2 * 48 * 1.1 = 190.08
    QTest::newRow("balcony door, type 7") << Opening(kBalcony, QStringLiteral("Дверь: ПВХ"), 0, 6, 10, 12, 1.8, 1, 2.0, 10.0)
                                          << 20.0 << -28.0 << 3 << 7 << false << QStringLiteral("С") << 1.8 << 10.0
                                          << 44.5 << 190.08 << 54.9395318216792 << 738.3873076833684 << -1;
    // Door by norms on storey 1: Doors1 = 0.8 -> k = 1.25; type 3 -> a = K1 = 1.5.
    // dp = (20 - 2) * 2 + 24.5 = 60.5; beta = 0.1 + 20 * 0.22 = 4.5
    // loss = 1.25 * 2 * 48 * 5.5 = 660; G = 0.216 * 2 * 60.5^0.67 * 1.5 = 10.1239760
    QTest::newRow("door storey 1, type 3") << Opening(kDoor, kByNorms, 0.22, 1.5, 2.5, 3.5, 0, 1, 2.0, 2.0) << 20.0
                                           << -28.0 << 1 << 3 << false << QStringLiteral("С") << 1.25 << 1.5 << 60.5
                                           << 660.0 << 10.12397599867606 << 136.06623742220626 << 3;
    // Storey 2 uses Doors2 = 0.6 -> k = 1/0.6; type 9 -> a = K3 = 3.5.
    // loss = (1/0.6) * 2 * 48 * 5.5 = 880; G = 0.216 * 2 * 60.5^0.67 * 3.5 = 23.6226107
    QTest::newRow("door storey 2, type 9") << Opening(kDoor, kByNorms, 0.22, 1.5, 2.5, 3.5, 0, 1, 2.0, 2.0) << 20.0
                                           << -28.0 << 2 << 9 << false << QStringLiteral("С") << 1.0 / 0.6 << 3.5
                                           << 60.5 << 880.0 << 23.622610663577476 << 317.4878873184813 << 3;
    // A by-norms type of one door kind takes the norm as the plain by-norms type does.
    QTest::newRow("door kind by norms") << Opening(kDoor, QStringLiteral("По нормам: Одинарные двери: "), 0.22, 1.5, 2.5, 3.5, 0, 1, 2.0, 2.0)
                                        << 20.0 << -28.0 << 1 << 3 << false << QStringLiteral("С") << 1.25 << 1.5
                                        << 60.5 << 660.0 << 10.12397599867606 << 136.06623742220626 << 3;
    // "По нормам" as the frame of a catalogue type is not by norms: its own k = 1.7.
    // loss = 1.7 * 2 * 48 * 5.5 = 897.6
    QTest::newRow("frame named by norms") << Opening(kDoor, QStringLiteral("Дверь: По нормам: "), 0.22, 1.5, 2.5, 3.5, 1.7, 1, 2.0, 2.0)
                                          << 20.0 << -28.0 << 1 << 3 << false << QStringLiteral("С") << 1.7 << 1.5
                                          << 60.5 << 897.6 << 10.12397599867606 << 136.06623742220626 << -1;
    // Basement storey (0) also uses Doors2; type 7 -> a = K2 = 2.5: G = 16.8732933
    QTest::newRow("door storey 0, type 7") << Opening(kDoor, kByNorms, 0.22, 1.5, 2.5, 3.5, 0, 1, 2.0, 2.0) << 20.0
                                           << -28.0 << 0 << 7 << false << QStringLiteral("С") << 1.0 / 0.6 << 2.5
                                           << 60.5 << 880.0 << 16.873293331126767 << 226.77706237034374 << 3;
    // Gates (type values, not by norms) in a corner room facing "З", two of them:
    // beta = corner 0.1 (once, whatever the count) + 0.05 + KHeight 1.0 = 1.15
    // (no multiplication by H for gates)
    // dp = (20 - 4) * 2 + 24.5 = 56.5; loss = 2.5 * 12 * 48 * 2.15 = 3096
    // type 7 -> a = K2 = 2.5; G = 0.216 * 12 * 56.5^0.67 * 2.5 = 96.7046742
    QTest::newRow("gates in corner room") << Opening(kGates, QStringLiteral("Ворота: металл"), 1.0, 1.5, 2.5, 3.5, 2.5, 2, 12.0, 4.0)
                                          << 20.0 << -28.0 << 1 << 7 << true << QStringLiteral("З") << 2.5 << 2.5
                                          << 56.5 << 3096.0 << 96.7046741526255 << 1299.7108206112869 << -1;
    // Open opening: G = 3456 * 1.5 * sqrt(58.5) = 39649.9757; dp = 17 * 2 + 24.5
    // beta = 0 ("Ю", no corner); loss = 1 * 1.5 * 48 = 72
    QTest::newRow("open opening") << Opening(kOpen, QStringLiteral("Проем"), 0, 0, 0, 0, 1.0, 1, 1.5, 3.0) << 20.0
                                  << -28.0 << 1 << 1 << false << QStringLiteral("Ю") << 1.0 << 0.0 << 58.5 << 72.0
                                  << 39649.975737697496 << 532895.6739146544 << -1;
    // Shop window by norms: ShopWindow R = 0.4 -> k = 2.5; a = K1 = 4 for any type.
    // loss = 2.5 * 6 * 48 * 1.1 = 792; G = 0.216 * 6 * 58.5^0.67 * 4 = 79.1880089
    QTest::newRow("shop window, type 7") << Opening(kShop, kByNorms, 0, 4, 8, 9, 0, 1, 6.0, 3.0) << 20.0 << -28.0
                                         << 1 << 7 << false << QStringLiteral("В") << 2.5 << 4.0 << 58.5 << 792.0
                                         << 79.18800888489585 << 1064.2868394130003 << 3;
    // Skylight of a ceiling (empty direction): no additions at all.
    // dp = (20 - 20) * 2 + 24.5 = 24.5; loss = 3 * 2 * 48 = 288; G = 0.216 * 2 * 24.5^0.67 * 5
    QTest::newRow("skylight, ceiling") << Opening(kSkylight, QStringLiteral("Фонарь"), 0.5, 5, 6, 7, 3.0, 3, 2.0, 20.0)
                                       << 20.0 << -28.0 << 5 << 1 << true << QString() << 3.0 << 5.0 << 24.5
                                       << 288.0 << 18.415988185688658 << 247.51088121565556 << -1;
    // Towards an unheated space (t_ext 5 differs from t_street): no wind term.
    // dp = (20 - 10) * 2 = 20; loss = 2 * 2 * 15 * 1.1 = 66; G = 0.216 * 2 * 20^0.67 * 6 = 19.2896832
    QTest::newRow("unheated side, no wind") << Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0) << 20.0
                                            << 5.0 << 3 << 1 << false << QStringLiteral("С") << 2.0 << 6.0 << 20.0
                                            << 66.0 << 19.28968316152733 << 81.01666927841478 << 3;
    // Indoor temperature equal to the outer one: no loss and no heat, whatever the flow.
    QTest::newRow("no temperature difference") << Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0)
                                               << 20.0 << 20.0 << 3 << 1 << false << QStringLiteral("С") << 2.0
                                               << 6.0 << 20.0 << 0.0 << 19.28968316152733 << 0.0 << 3;
    // New project: H = 0 is a building height never given. Taken as given, the
    // opening with its top at 10 m would have had dp = (0 - 10) * 2 + 24.5 = 4.5
    // on the street side; it gets no pressure difference and no infiltration
    // until the height is given. loss = 2 * 2 * 48 * 1.1 = 211.2
    QTest::newRow("building height not given") << Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0)
                                               << 0.0 << -28.0 << 3 << 1 << false << QStringLiteral("С") << 2.0
                                               << 6.0 << 0.0 << 211.2 << 0.0 << 0.0 << 3;
    // The top (10 m) above a building of 8 m: taken as given it would have had
    // dp = (8 - 10) * 2 + 24.5 = 20.5; no infiltration until one height is put
    // right. Without wind (unheated side) it would have been -4: never NaN.
    // loss = 2 * 2 * 15 * 1.1 = 66 (the height addition is 8 * KHeight 0)
    QTest::newRow("top above the building") << Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0) << 8.0
                                            << -28.0 << 3 << 1 << false << QStringLiteral("С") << 2.0 << 6.0 << 0.0
                                            << 211.2 << 0.0 << 0.0 << 3;
    QTest::newRow("top above the building, no wind") << Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0)
                                                     << 8.0 << 5.0 << 3 << 1 << false << QStringLiteral("С") << 2.0
                                                     << 6.0 << 0.0 << 66.0 << 0.0 << 0.0 << 3;
    // The top exactly at the building height: dp = wind only, 24.5;
    // G = 0.216 * 2 * 24.5^0.67 * 6 = 22.0991858, heat = 0.28 * G * 48 = 297.0130575
    QTest::newRow("top at the building height") << Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0) << 10.0
                                                << -28.0 << 3 << 1 << false << QStringLiteral("С") << 2.0 << 6.0
                                                << 24.5 << 211.2 << 22.099185822826392 << 297.01305745878676 << 3;
    // Norms not computed yet (Doors2 = 0 in this row's mode): coefficient 0, no loss, no inf.
    QTest::newRow("zero norm") << Opening(kGates, kByNorms, 1.0, 1.5, 2.5, 3.5, 0, 1, 12.0, 4.0) << 20.0 << -28.0
                               << 1 << 7 << false << QStringLiteral("Ю") << 0.0 << 2.5 << 56.5 << 0.0
                               << 96.7046741526255 << 1299.7108206112869 << 3;
    // Direction that is not in the table: the additions are dropped (beta = 0).
    // loss = 2 * 2 * 48 = 192
    QTest::newRow("unknown direction") << Opening(kWindows, kByNorms, 0.3, 6, 10, 12, 0, 1, 2.0, 10.0) << 20.0
                                       << -28.0 << 3 << 1 << true << QStringLiteral("Север") << 2.0 << 6.0 << 44.5
                                       << 192.0 << 32.9637190930075 << 443.0323846100208 << 3;
}

void TestHeatLossCalculation::cornerAdditionIgnoresCount_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("corner");
    QTest::addColumn<double>("loss");

    // A window of k 1.85 facing "СВ" at t_in 22, t_ext -27 (dt 49), no height addition.
    // In a corner room beta = orientation 0.1 + corner 0.05 = 0.15, taken once for the
    // row: the area already counts every opening, and the norm's corner addition is a
    // share of the element's own loss ("по 0,05 на каждую стену, дверь и окно").
    //   2 windows 1.20 x 1.20: A = 2.88; 1.85 * 2.88 * 49 = 261.072; * 1.15 = 300.2328
    //   1 window  2.40 x 1.20: A = 2.88; the same 300.2328
    //   10 windows 1.20 x 1.20: A = 14.4; 1.85 * 14.4 * 49 * 1.15 = 1501.164
    //   outside a corner room: 261.072 * 1.1 = 287.1792
    QTest::newRow("two windows, corner") << 2 << 1.2 << 1.2 << true << 300.2328;
    QTest::newRow("one wide window, corner") << 1 << 2.4 << 1.2 << true << 300.2328;
    QTest::newRow("ten windows, corner") << 10 << 1.2 << 1.2 << true << 1501.164;
    QTest::newRow("two windows, no corner") << 2 << 1.2 << 1.2 << false << 287.1792;
}

void TestHeatLossCalculation::cornerAdditionIgnoresCount()
{
    QFETCH(int, number);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, corner);
    QFETCH(double, loss);

    CFixture f;
    CModeData mode = Mode();
    mode.TempInside = 22.0;
    CEmbrasureData opening = Opening(kWindows, QStringLiteral("Окно: ПВХ"), 0, 6, 10, 12, 1.85, number,
                                     width * height * number, 10.0);
    opening.EmbrasureWidth = width;
    opening.EmbrasureHeight = height;

    CalculateEmbrasure(opening, f.context, mode, -27.0, 3, 12.0, 1,
                       RoomCornerAddition(f.context, corner, QStringList{QStringLiteral("СВ")}), QStringLiteral("СВ"));

    COMPARE_NEAR(opening.EmbrasureHeatLoss, loss);
}

void TestHeatLossCalculation::cornerRooms_data()
{
    QTest::addColumn<QString>("directionA"); // wall A, with the window row
    QTest::addColumn<QString>("directionB"); // wall B, with the door
    QTest::addColumn<bool>("corner");
    QTest::addColumn<double>("wallA");
    QTest::addColumn<double>("windows");
    QTest::addColumn<double>("wallB");
    QTest::addColumn<double>("door");

    // A room at t_in 22 with every outer element at t_ext -27 (dt 49), walls
    // 3.80 x 3.31 = 12.578 m2 of k 0.31, and a partition of the same size:
    //   wall A: a row of two windows 1.20 x 1.20 (count 2, A 2.88, k 1.85);
    //           net 12.578 - 2.88 = 9.698; basic loss 9.698 * 49 * 0.31 = 147.31262
    //   windows: basic loss 1.85 * 2.88 * 49 = 261.072
    //   wall B: a door 1.00 x 2.10 (A 2.1, k 2.33, no height addition);
    //           net 10.478; basic loss 10.478 * 49 * 0.31 = 159.16082
    //   door:   basic loss 2.33 * 2.1 * 49 = 239.757
    //   partition: 12.578 * 49 * 0.31 = 191.05982, beta 0 in every room.
    // Orientation: С, СВ, СЗ, В 0.1; З, ЮВ 0.05; ЮЗ, Ю 0.
    // The corner part is the room's: 0.05 when one of its outer walls faces
    // С, В, СВ or СЗ, else 0.1; each outer wall, door and window takes it,
    // the window row once whatever its count. Loss = basic * (1 + beta):
    //   beta 0.05: A 154.678251, windows 274.1256; B 167.118861, door 251.74485
    //   beta 0.10: A 162.043882, windows 287.1792; B 175.076902, door 263.7327
    //   beta 0.15: A 169.409513, windows 300.2328; B 183.034943, door 275.72055
    // N + W (window row in the west wall): corner 0.05; A З 0.05 + 0.05 = 0.10,
    // B С 0.1 + 0.05 = 0.15.
    QTest::newRow("N+W") << QStringLiteral("З") << QStringLiteral("С") << true << 162.043882 << 287.1792
                         << 183.034943 << 275.72055;
    // N + E: corner 0.05; A С 0.15, B В 0.15.
    QTest::newRow("N+E") << QStringLiteral("С") << QStringLiteral("В") << true << 169.409513 << 300.2328
                         << 183.034943 << 275.72055;
    // S + W: no wall faces С, В, СВ, СЗ: corner 0.1; A Ю 0 + 0.1, B З 0.05 + 0.1.
    QTest::newRow("S+W") << QStringLiteral("Ю") << QStringLiteral("З") << true << 162.043882 << 287.1792
                         << 183.034943 << 275.72055;
    // S + E: corner 0.05; A Ю 0 + 0.05, B В 0.1 + 0.05.
    QTest::newRow("S+E") << QStringLiteral("Ю") << QStringLiteral("В") << true << 154.678251 << 274.1256
                         << 183.034943 << 275.72055;
    // NE + SE: corner 0.05; A ЮВ 0.05 + 0.05, B СВ 0.1 + 0.05.
    QTest::newRow("NE+SE") << QStringLiteral("ЮВ") << QStringLiteral("СВ") << true << 162.043882 << 287.1792
                           << 183.034943 << 275.72055;
    // NW + SW: corner 0.05; A ЮЗ 0 + 0.05, B СЗ 0.1 + 0.05.
    QTest::newRow("NW+SW") << QStringLiteral("ЮЗ") << QStringLiteral("СЗ") << true << 154.678251 << 274.1256
                           << 183.034943 << 275.72055;
    // SW + SE: corner 0.1; A ЮЗ 0 + 0.1, B ЮВ 0.05 + 0.1.
    QTest::newRow("SW+SE") << QStringLiteral("ЮЗ") << QStringLiteral("ЮВ") << true << 162.043882 << 287.1792
                           << 183.034943 << 275.72055;
    // Not a corner room (walls N + W): orientation only; A З 0.05, B С 0.1.
    QTest::newRow("not a corner room") << QStringLiteral("З") << QStringLiteral("С") << false << 154.678251
                                       << 274.1256 << 175.076902 << 263.7327;
}

void TestHeatLossCalculation::cornerRooms()
{
    QFETCH(QString, directionA);
    QFETCH(QString, directionB);
    QFETCH(bool, corner);

    CFixture f;
    f.walls.insert(Construction(QStringLiteral("Стена 0,31"), {0.31}));
    CRoomData room(1);
    room.AngleRoom = corner;
    room.Mode = Mode();
    room.Mode.TempInside = 22.0;
    auto wall = [](unsigned id, const QString& direction) {
        CWallData w(id);
        w.WallName = QStringLiteral("Стена 0,31");
        w.WallDirection = direction;
        w.WallLength = 3.8;
        w.WallHeight = 3.31;
        w.WallSquareWithoutEmbrasure = 3.8 * 3.31;
        w.CalculatedTemperatureOuter = -27.0;
        return w;
    };
    CWallData a = wall(1, directionA);
    CEmbrasureData windowRow = Opening(kWindows, QStringLiteral("Окно: ПВХ: двойное"), 0, 6, 10, 12, 1.85, 2,
                                     1.2 * 1.2 * 2, 10.0);
    windowRow.EmbrasureWidth = windowRow.EmbrasureHeight = 1.2;
    a.Embrasures.insert(windowRow);
    CWallData b = wall(2, directionB);
    b.Embrasures.insert(Opening(kDoor, QStringLiteral("Дверь: дерево: нет"), 0, 1.5, 2.5, 3.5, 2.33, 1, 2.1, 2.1));
    CWallData partition = wall(3, QStringLiteral("Внутренняя стена или перегородка"));
    room.Walls = {a, b, partition};

    RecalculateRoom(room, f.context, 1, room.AngleRoom, 1);

    QFETCH(double, wallA);
    QFETCH(double, windows);
    QFETCH(double, wallB);
    QFETCH(double, door);
    auto it = room.Walls.begin();
    const CWallData& resultA = *it++;
    const CWallData& resultB = *it++;
    const CWallData& resultPartition = *it;
    COMPARE_NEAR(resultA.WallHeatLoss, wallA);
    COMPARE_NEAR(resultA.Embrasures.begin()->EmbrasureHeatLoss, windows);
    COMPARE_NEAR(resultB.WallHeatLoss, wallB);
    COMPARE_NEAR(resultB.Embrasures.begin()->EmbrasureHeatLoss, door);
    COMPARE_NEAR(resultPartition.WallHeatLoss, 191.05982);
    COMPARE_NEAR(room.CalculatedHeatLossWall, wallA + windows + wallB + door + 191.05982);
}

// The room's corner part follows from its outer walls as they are: a west
// wall alone takes 0.1; beside a north wall 0.05; partitions and directions
// the table does not know decide nothing; a room that is not a corner room
// takes none.
void TestHeatLossCalculation::cornerPartFollowsTheRoomsWalls()
{
    CFixture f;
    const QString west = QStringLiteral("З");
    const QString north = QStringLiteral("С");
    const QString inner = QStringLiteral("Внутренняя стена или перегородка");
    QCOMPARE(RoomCornerAddition(f.context, true, QStringList{west}).Share, 0.1);
    QCOMPARE(RoomCornerAddition(f.context, true, QStringList{west, north}).Share, 0.05);
    QCOMPARE(RoomCornerAddition(f.context, true, QStringList{west, inner, QStringLiteral("Север")}).Share, 0.1);
    QCOMPARE(RoomCornerAddition(f.context, true, QStringList{inner}).Share, 0.0);
    QCOMPARE(RoomCornerAddition(f.context, false, QStringList{west, north}).Share, 0.0);
    QVERIFY(IsOuterDirection(f.context, west));
    QVERIFY(!IsOuterDirection(f.context, inner));
    QVERIFY(!IsOuterDirection(f.context, QStringLiteral("Север")));
}

// An opening entered while infiltration was off holds no height of its top
// (0): it gets no pressure difference and no infiltration, never those of an
// opening at ground level, and the building lists it. Given its height it is
// computed: H 15, top 5.5 m, gamma_out - gamma_in = 2, wind term 24.5:
// dp = (15 - 5.5) * 2 + 24.5 = 43.5; G = 0.216 * 2 * 43.5^0.67 * 6
// = 0.216 * 2 * 12.5252904 * 6 = 32.4655526; heat = 0.28 * G * 48 = 436.3370269.
// (At 0 m it would have been dp = 15 * 2 + 24.5 = 54.5.)
void TestHeatLossCalculation::openingWithoutTopHeight()
{
    CFixture f;
    f.context.BuildingHeight = 15.0;
    CEmbrasureData window = Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 0.0);
    window.EmbrasureDifference = window.EmbrasureInfiltration = window.EmbrasureExpenditure = 999.0;
    QVERIFY(!IsUpperHeightGiven(window));

    CalculateEmbrasure(window, f.context, Mode(), -28.0, 2, 12.0, 1, CCornerAddition(), QStringLiteral("С"));
    QCOMPARE(window.EmbrasureDifference, 0.0);
    QCOMPARE(window.EmbrasureInfiltration, 0.0);
    QCOMPARE(window.EmbrasureExpenditure, 0.0);
    // Its transmission loss does not depend on the height: 2 * 2 * 48 * 1.1 = 211.2.
    COMPARE_NEAR(window.EmbrasureHeatLoss, 211.2);

    CEmbrasureData given = window;
    given.EmbrasureId = 2;
    given.EmbrasureUpperHeight = 5.5;
    CEmbrasureData skylight = window;
    skylight.EmbrasureId = 8;
    const CTab3Data building =
        OneRoomBuilding(QStringLiteral("Этаж 2"), 4, QStringLiteral("Спальня"), {window, given}, QString(), {skylight});
    const std::vector<COpeningPlace> places = OpeningsWithoutUpperHeight(building);
    QCOMPARE(places.size(), std::size_t(2));
    QCOMPARE(places[0].GroupName, QStringLiteral("Этаж 2"));
    QCOMPARE(places[0].RoomName, QStringLiteral("Спальня"));
    QVERIFY(places[0].InWall);
    QCOMPARE(places[0].ElementId, 3u);
    QCOMPARE(places[0].ElementName, QStringLiteral("По нормам"));
    QCOMPARE(places[0].Direction, QStringLiteral("С"));
    QCOMPARE(places[0].OpeningId, 1u);
    QVERIFY(!places[1].InWall);
    QCOMPARE(places[1].ElementId, 6u);
    QCOMPARE(places[1].OpeningId, 8u);

    window.EmbrasureUpperHeight = 5.5;
    CalculateEmbrasure(window, f.context, Mode(), -28.0, 2, 12.0, 1, CCornerAddition(), QStringLiteral("С"));
    COMPARE_NEAR(window.EmbrasureDifference, 43.5);
    COMPARE_NEAR(window.EmbrasureInfiltration, 32.46555259318804);
    COMPARE_NEAR(window.EmbrasureExpenditure, 436.3370268524473);
}

// The building height never given (0) and an opening's top above the
// building leave openings without a pressure difference, and the joints of a
// panel building's street wall without air, instead of values found from a
// height of 0; the building lists the openings above it.
// Panel wall on storey 2 (5 x 3 m, t_in 20, street -28, wind term 24.5):
//   H 0: taken as given dp_w = (0 - 6 - 1.5) * 2 + 24.5 = 9.5 would have let
//        8 * 0.05 * 9.5 = 3.8 kg/h in; none now.
//   H 30: dp_w = (30 - 6 - 1.5) * 2 + 24.5 = 69.5; air = 8 * 0.05 * 69.5 = 27.8;
//         heat = 27.8 * 0.28 * 48 = 373.632.
void TestHeatLossCalculation::buildingHeightNotGiven()
{
    CEmbrasureData window = Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0);
    QVERIFY(!IsBuildingHeightGiven(0.0));
    QVERIFY(!IsBuildingHeightGiven(-3.0));
    QVERIFY(IsBuildingHeightGiven(0.005));
    QCOMPARE(CheckOpeningHeights(window, 0.0), OpeningHeights::NoBuildingHeight);
    QCOMPARE(CheckOpeningHeights(window, 9.99), OpeningHeights::AboveBuilding);
    QCOMPARE(CheckOpeningHeights(window, 10.0), OpeningHeights::Given);
    QCOMPARE(CheckOpeningHeights(window, std::nan("")), OpeningHeights::NoBuildingHeight);
    CEmbrasureData noTop = window;
    noTop.EmbrasureUpperHeight = 0.0;
    // The opening's own height is said first: it is typed in its dialog.
    QCOMPARE(CheckOpeningHeights(noTop, 0.0), OpeningHeights::NoUpperHeight);
    QCOMPARE(CheckOpeningHeights(noTop, 20.0), OpeningHeights::NoUpperHeight);

    CFixture f;
    f.context.PanelBuilding = true;
    CWallData wall(4);
    wall.WallName = QStringLiteral("Стена 1");
    wall.WallDirection = QStringLiteral("Ю");
    wall.WallLength = 5.0;
    wall.WallHeight = 3.0;
    wall.WallSquareWithoutEmbrasure = 15.0;
    wall.CalculatedTemperatureOuter = -28.0;
    wall.WallAirLoss = wall.WallHeatExpenditure = 1234.0;
    f.context.BuildingHeight = 0.0;
    CalculateWall(wall, f.context, 1, CCornerAddition(), Mode(), 2, 12.0);
    QCOMPARE(wall.WallAirLoss, 0.0);
    QCOMPARE(wall.WallHeatExpenditure, 0.0);
    f.context.BuildingHeight = 30.0;
    CalculateWall(wall, f.context, 1, CCornerAddition(), Mode(), 2, 12.0);
    COMPARE_NEAR(wall.WallAirLoss, 27.8);
    COMPARE_NEAR(wall.WallHeatExpenditure, 373.632);

    // Tops of 10 m (wall) and 14 m (ceiling), one without a top: a building
    // of 12 m lists the skylight only; without a building height none.
    noTop.EmbrasureId = 2;
    CEmbrasureData skylight = Opening(kSkylight, QStringLiteral("Фонарь"), 0.5, 5, 6, 7, 3.0, 1, 2.0, 14.0);
    skylight.EmbrasureId = 5;
    CTab3Data building = OneRoomBuilding(QStringLiteral("Этаж 4"), 2, QStringLiteral("Зал"), {window, noTop},
                                         QStringLiteral("Покрытие"), {skylight});
    QVERIFY(OpeningsAboveBuilding(building).empty());
    building.BuildingHeight = 12.0;
    const std::vector<COpeningPlace> above = OpeningsAboveBuilding(building);
    QCOMPARE(above.size(), std::size_t(1));
    QCOMPARE(above[0].GroupName, QStringLiteral("Этаж 4"));
    QCOMPARE(above[0].RoomName, QStringLiteral("Зал"));
    QVERIFY(!above[0].InWall);
    QCOMPARE(above[0].ElementId, 6u);
    QCOMPARE(above[0].ElementName, QStringLiteral("Покрытие"));
    QCOMPARE(above[0].OpeningId, 5u);
    QCOMPARE(above[0].UpperHeight, 14.0);
    building.BuildingHeight = 14.0;
    QVERIFY(OpeningsAboveBuilding(building).empty());
    QCOMPARE(OpeningsWithoutUpperHeight(building).size(), std::size_t(1));
}

void TestHeatLossCalculation::openings()
{
    QFETCH(CEmbrasureData, opening);
    QFETCH(double, height);
    QFETCH(double, outer);
    QFETCH(int, storey);
    QFETCH(int, buildingType);
    QFETCH(bool, corner);
    QFETCH(QString, direction);

    CFixture f;
    f.context.BuildingHeight = height;
    CModeData mode = Mode();
    if (QByteArray(QTest::currentDataTag()) == "zero norm")
        mode.Norms.Gates = 0.0;

    // The opening's room has one outer wall, the opening's.
    CalculateEmbrasure(opening, f.context, mode, outer, storey, 12.0, buildingType,
                       RoomCornerAddition(f.context, corner, QStringList{direction}), direction);

    QVERIFY(AllFinite(opening));
    QFETCH(double, k);
    QFETCH(double, a);
    QFETCH(double, dp);
    QFETCH(double, loss);
    QFETCH(double, flow);
    QFETCH(double, heat);
    QFETCH(int, normalMode);
    COMPARE_NEAR(opening.EmbrasureHeatTransfer, k);
    COMPARE_NEAR(opening.EmbrasureAirPermeability, a);
    COMPARE_NEAR(opening.EmbrasureDifference, dp);
    COMPARE_NEAR(opening.EmbrasureHeatLoss, loss);
    COMPARE_NEAR(opening.EmbrasureInfiltration, flow);
    COMPARE_NEAR(opening.EmbrasureExpenditure, heat);
    COMPARE_NEAR(opening.EmbrasureHeight2, opening.EmbrasureTypeKHeight);
    QCOMPARE(opening.EmbrasureNormalMode, normalMode);
}

void TestHeatLossCalculation::walls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<double>("outer");
    QTest::addColumn<int>("storey");
    QTest::addColumn<bool>("corner");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<double>("height");    // H of the building
    QTest::addColumn<bool>("withWindow");  // one window of 2 m2 (dp 44.5 at H = 20)
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("air");
    QTest::addColumn<double>("airHeat");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("totalAir");
    QTest::addColumn<int>("normalMode");

    // Every wall: length 5 m, height 3 m, gross area 15 m2, t_in 20.
    // By norms: Walls = 2.5 -> k = 0.4; "С" in a corner room: beta = 0.1 + 0.05 = 0.15.
    // loss = 15 * 48 * 0.4 * 1.15 = 331.2
    QTest::newRow("by norms, corner") << kWallByNorms << QStringLiteral("С") << -28.0 << 1 << true << false << 20.0
                                      << false << 15.0 << 331.2 << 0.0 << 0.0 << 331.2 << 0.0 << 3;
    // Construction with K 0.5, "Ю", no corner: beta 0; loss = 15 * 48 * 0.5 = 360.
    // Panel building, street wall, storey 2 of a 30 m building, no wind (v = 0 in this row):
    // dp_w = (30 - 6 - 1.5) * (14 - 12) = 45; air = (5 + 3) * 0.05 * 45 = 18;
    // airHeat = 18 * 0.28 * 48 = 241.92
    QTest::newRow("panel street wall, storey 2") << QStringLiteral("Стена 1") << QStringLiteral("Ю") << -28.0 << 2
                                                 << false << true << 30.0 << false << 15.0 << 360.0 << 18.0
                                                 << 241.92 << 360.0 << 241.92 << -1;
    // Same wall on storey 0 (basement or socle): no joint air.
    QTest::newRow("panel street wall, storey 0") << QStringLiteral("Стена 1") << QStringLiteral("Ю") << -28.0 << 0
                                                 << false << true << 30.0 << false << 15.0 << 360.0 << 0.0 << 0.0
                                                 << 360.0 << 0.0 << -1;
    // Towards an unheated space (t_ext 5): no joint air; loss = 15 * 15 * 0.5 = 112.5
    QTest::newRow("panel wall, unheated side") << QStringLiteral("Стена 1") << QStringLiteral("Ю") << 5.0 << 2
                                               << false << true << 30.0 << false << 15.0 << 112.5 << 0.0 << 0.0
                                               << 112.5 << 0.0 << -1;
    // New project height 0: a building height never given lets no air in
    // (taken as given, dp_w = (0 - 6 - 1.5) * 2 < 0; never a negative flow).
    QTest::newRow("panel wall, negative pressure") << QStringLiteral("Стена 1") << QStringLiteral("Ю") << -28.0 << 2
                                                   << false << true << 0.0 << false << 15.0 << 360.0 << 0.0 << 0.0
                                                   << 360.0 << 0.0 << -1;
    // Wall with one window of 2 m2 (window row above: loss 211.2, heat 443.0323846):
    // net = 13; "С" no corner: loss = 13 * 48 * 0.4 * 1.1 = 274.56; total = 274.56 + 211.2
    QTest::newRow("with window") << kWallByNorms << QStringLiteral("С") << -28.0 << 1 << false << false << 20.0
                                 << true << 13.0 << 274.56 << 0.0 << 0.0 << 485.76 << 443.0323846100208 << 3;
    // Internal partition: beta = 0, loss = 15 * 48 * 0.5 = 360
    QTest::newRow("partition") << QStringLiteral("Стена 1") << QStringLiteral("Внутренняя стена или перегородка")
                               << -28.0 << 1 << true << false << 20.0 << false << 15.0 << 360.0 << 0.0 << 0.0
                               << 360.0 << 0.0 << -1;
    // No construction bears the wall's name: the wall and its window contribute nothing.
    QTest::newRow("missing construction") << QStringLiteral("Стена удалена") << QStringLiteral("С") << -28.0 << 1
                                          << false << false << 20.0 << true << 99.0 << 0.0 << 0.0 << 0.0 << 0.0
                                          << 0.0 << -1;
    // A direction the orientation table does not know: no additions, but every
    // result is written (none of the earlier 1234 survives). Panel building,
    // storey 2 of a 30 m building, no wind, corner room:
    // net = 15 - 2 = 13; loss = 13 * 48 * 0.5 = 312 (beta 0, no corner addition);
    // joints dp_w = (30 - 6 - 1.5) * 2 = 45, air = 8 * 0.05 * 45 = 18, airHeat = 241.92;
    // window: dp = (30 - 10) * 2 = 40, beta 0, loss = 2 * 2 * 48 = 192,
    // G = 0.216 * 2 * 40^0.67 * 6 = 0.216 * 2 * 11.8407768 * 6 = 30.6912934,
    // heat = 0.28 * G * 48 = 412.4909837; totals 312 + 192 = 504 and
    // 241.92 + 412.4909837 = 654.4109837.
    QTest::newRow("unknown direction") << QStringLiteral("Стена 1") << QStringLiteral("Север") << -28.0 << 2
                                       << true << true << 30.0 << true << 13.0 << 312.0 << 18.0 << 241.92
                                       << 504.0 << 654.4109837010254 << -1;
    // Norms not computed yet (Walls = 0): coefficient 0, wall loss 0 (its window still by its norm).
    QTest::newRow("zero wall norm") << kWallByNorms << QStringLiteral("С") << -28.0 << 1 << false << false << 20.0
                                    << true << 13.0 << 0.0 << 0.0 << 0.0 << 211.2 << 443.0323846100208 << 3;
}

void TestHeatLossCalculation::walls()
{
    QFETCH(QString, name);
    QFETCH(QString, direction);
    QFETCH(double, outer);
    QFETCH(int, storey);
    QFETCH(bool, corner);
    QFETCH(bool, panel);
    QFETCH(double, height);
    QFETCH(bool, withWindow);

    CFixture f;
    f.context.BuildingHeight = height;
    f.context.PanelBuilding = panel;
    if (panel)
        f.context.WindVelocity = 0.0;
    CModeData mode = Mode();
    if (QByteArray(QTest::currentDataTag()) == "zero wall norm")
        mode.Norms.Walls = 0.0;

    CWallData wall(4);
    wall.WallName = name;
    wall.WallDirection = direction;
    wall.WallLength = 5.0;
    wall.WallHeight = 3.0;
    wall.WallSquareWithoutEmbrasure = 15.0;
    wall.CalculatedTemperatureOuter = outer;
    // Results of an earlier calculation, which must not survive.
    wall.WallSquareWithEmbrasure = 99.0;
    wall.WallHeatLoss = wall.WallHeatLossEmbrasure = wall.WallHeatExpenditureInfiltration = 1234.0;
    wall.WallAirLoss = wall.WallHeatExpenditure = 1234.0;
    if (withWindow)
    {
        CEmbrasureData window = Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0);
        window.EmbrasureHeatLoss = 777.0;
        wall.Embrasures.insert(window);
    }

    // The wall is the room's only wall.
    CalculateWall(wall, f.context, 1, RoomCornerAddition(f.context, corner, QStringList{direction}), mode, storey,
                  12.0);

    QFETCH(double, net);
    QFETCH(double, loss);
    QFETCH(double, air);
    QFETCH(double, airHeat);
    QFETCH(double, total);
    QFETCH(double, totalAir);
    QFETCH(int, normalMode);
    COMPARE_NEAR(wall.WallSquareWithEmbrasure, net);
    COMPARE_NEAR(wall.WallHeatLoss, loss);
    COMPARE_NEAR(wall.WallAirLoss, air);
    COMPARE_NEAR(wall.WallHeatExpenditure, airHeat);
    COMPARE_NEAR(wall.WallHeatLossEmbrasure, total);
    COMPARE_NEAR(wall.WallHeatExpenditureInfiltration, totalAir);
    QCOMPARE(wall.NormalMode, normalMode);
    if (withWindow)
    {
        QCOMPARE(wall.Embrasures.size(), std::size_t(1));
        COMPARE_NEAR(wall.Embrasures.begin()->EmbrasureHeatLoss, total - loss);
    }
}

void TestHeatLossCalculation::floors_data()
{
    QTest::addColumn<bool>("overlap");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("loss");

    // Over an overlap: 20 m2, K1 0.5, n 0.9, dt 48: 48 * 20 * 0.5 * 0.9 = 432
    QTest::newRow("over overlap") << true << -28.0 << 432.0;
    // On the ground, zones 10/10/10/20 m2 with 0.48/0.23/0.12/0.07 at dt 46:
    // 46 * (4.8 + 2.3 + 1.2 + 1.4) = 446.2
    QTest::newRow("on the ground") << false << -26.0 << 446.2;
    QTest::newRow("no temperature difference") << false << 20.0 << 0.0;
}

void TestHeatLossCalculation::floors()
{
    QFETCH(bool, overlap);
    QFETCH(double, outer);
    QFETCH(double, loss);

    CFloorData floor(1, QStringLiteral("Пол 1"));
    floor.FloorDataOverlape = overlap;
    floor.CalculatedTemperatureOuter = outer;
    floor.FloorSquare = 20.0;
    floor.FloorK = 0.9;
    floor.FloorSquare1 = floor.FloorSquare2 = floor.FloorSquare3 = 10.0;
    floor.FloorSquare4 = 20.0;
    floor.KHeatTransfer1 = overlap ? 0.5 : 0.48;
    floor.KHeatTransfer2 = 0.23;
    floor.KHeatTransfer3 = 0.12;
    floor.KHeatTransfer4 = 0.07;

    CFloorData& result = CalculateFloor(floor, Mode());
    QCOMPARE(&result, &floor);
    COMPARE_NEAR(floor.HeatLoss, loss);
}

void TestHeatLossCalculation::ceilings_data()
{
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("air");

    // Skylight 2 m2 as in the openings table: loss 288, heat 247.5108812.
    // Ceiling n = 0.9 (CeilingKHeatTransfer), k = 0.25 (CeilingK):
    // gross 20 -> net 18; loss = 18 * 48 * 0.9 * 0.25 = 194.4; total = 194.4 + 288
    QTest::newRow("roof with skylight") << 20.0 << 18.0 << 194.4 << 482.4 << 247.51088121565556;
    // Openings cover the whole area: net 0, the ceiling alone loses nothing.
    QTest::newRow("fully glazed") << 2.0 << 0.0 << 0.0 << 288.0 << 247.51088121565556;
}

void TestHeatLossCalculation::ceilings()
{
    QFETCH(double, gross);
    CFixture f;
    CCeilingData ceiling(2);
    ceiling.CeilingName = QStringLiteral("Потолок 1");
    ceiling.CeilingSquareWithoutEmbrasure = gross;
    ceiling.CalculatedTemperatureOuter = -28.0;
    ceiling.CeilingKHeatTransfer = 0.9;
    ceiling.CeilingK = 0.25;
    ceiling.Embrasures.insert(Opening(kSkylight, QStringLiteral("Фонарь"), 0.5, 5, 6, 7, 3.0, 3, 2.0, 20.0));

    CalculateCeiling(ceiling, f.context, Mode(), 5, 12.0, 1, CCornerAddition(0.1));

    QFETCH(double, net);
    QFETCH(double, loss);
    QFETCH(double, total);
    QFETCH(double, air);
    COMPARE_NEAR(ceiling.CeilingSquareWithEmbrasure, net);
    COMPARE_NEAR(ceiling.CeilingHeatLoss, loss);
    COMPARE_NEAR(ceiling.CeilingHeatLossEmbrasure, total);
    COMPARE_NEAR(ceiling.CeilingHeatExpenditure, air);
}

namespace
{
// A room at 20 C: a by-norms wall "С" with a 2 m2 window (storey 1), a
// construction wall "Ю" without openings, a ground floor by zones at -26 C
// and a roof with a skylight.
CRoomData SampleRoom()
{
    CRoomData room(7);
    room.RoomName = QStringLiteral("Помещение 7");
    room.Mode = Mode();

    CWallData north(1);
    north.WallName = kWallByNorms;
    north.WallDirection = QStringLiteral("С");
    north.WallLength = 5.0;
    north.WallHeight = 3.0;
    north.WallSquareWithoutEmbrasure = 15.0;
    north.CalculatedTemperatureOuter = -28.0;
    north.Embrasures.insert(Opening(kWindows, kByNorms, 0, 6, 10, 12, 0, 1, 2.0, 10.0));
    room.Walls.insert(north);

    CWallData south(2);
    south.WallName = QStringLiteral("Стена 1");
    south.WallDirection = QStringLiteral("Ю");
    south.WallLength = 5.0;
    south.WallHeight = 3.0;
    south.WallSquareWithoutEmbrasure = 15.0;
    south.CalculatedTemperatureOuter = -28.0;
    room.Walls.insert(south);

    CFloorData floor(1, QStringLiteral("Пол 1"));
    floor.FloorDataOverlape = false;
    floor.CalculatedTemperatureOuter = -26.0;
    floor.FloorSquare1 = floor.FloorSquare2 = floor.FloorSquare3 = 10.0;
    floor.FloorSquare4 = 20.0;
    floor.KHeatTransfer1 = 0.48;
    floor.KHeatTransfer2 = 0.23;
    floor.KHeatTransfer3 = 0.12;
    floor.KHeatTransfer4 = 0.07;
    room.Floors.insert(floor);

    CCeilingData roof(1);
    roof.CeilingName = QStringLiteral("Потолок 1");
    roof.CeilingSquareWithoutEmbrasure = 20.0;
    roof.CalculatedTemperatureOuter = -28.0;
    roof.CeilingKHeatTransfer = 0.9;
    roof.CeilingK = 0.25;
    roof.Embrasures.insert(Opening(kSkylight, QStringLiteral("Фонарь"), 0.5, 5, 6, 7, 3.0, 3, 2.0, 20.0));
    room.Ceilings.insert(roof);
    return room;
}
} // namespace

void TestHeatLossCalculation::room_data()
{
    QTest::addColumn<double>("sanitaryFlow");
    QTest::addColumn<double>("kInfiltration");
    QTest::addColumn<bool>("infiltration");
    QTest::addColumn<double>("sanitary");
    QTest::addColumn<double>("air");
    QTest::addColumn<double>("need");

    // gamma_in = 3463 / 293 = 11.81911263; the window's dp becomes
    // (20 - 10) * (14 - 11.81911263) + 24.5 = 46.3088737;
    // G = 0.216 * 2 * 46.3088737^0.67 * 6 = 33.8555617; window heat = 0.28 * G * 48 = 455.0187493
    // skylight dp = 24.5 (top at H): heat 247.5108812, as in the openings' skylight case.
    // Walls: north 13 * 48 * 0.4 * 1.1 = 274.56 + window 211.2 = 485.76; south 15 * 48 * 0.5 = 360
    // Floor: 446.2; roof: 194.4 + 288 = 482.4
    // CommonHeatLoss = 485.76 + 360 + 446.2 + 482.4 = 1774.36
    // Element air = 455.0187493 + 247.5108812 = 702.5296305
    // No sanitary flow, KInfiltration 0.1: sanitary 177.436 < element air -> air 702.5296305
    QTest::newRow("element air wins") << 0.0 << 0.1 << true << 177.436 << 702.5296305444622 << 2476.8896305444623;
    // Sanitary 100 m3/h: 0.28 * 100 * 1.4 * 48 = 1881.6 > element air
    QTest::newRow("sanitary air wins") << 100.0 << 0.1 << true << 1881.6 << 1881.6 << 3655.96;
    // Infiltration off: sanitary heat still computed, no air heat in the demand.
    QTest::newRow("infiltration off") << 100.0 << 0.1 << false << 1881.6 << 0.0 << 1774.36;
}

void TestHeatLossCalculation::room()
{
    QFETCH(double, sanitaryFlow);
    QFETCH(double, kInfiltration);
    QFETCH(bool, infiltration);
    CFixture f;
    f.context.InfiltrationOn = infiltration;
    CRoomData room = SampleRoom();
    room.ExpenditureSanitary = sanitaryFlow;
    room.KInfiltration = kInfiltration;

    RecalculateRoom(room, f.context, 1, room.AngleRoom, 1);

    QFETCH(double, sanitary);
    QFETCH(double, air);
    QFETCH(double, need);
    COMPARE_NEAR(room.AirSpecificGravityInter, 3463.0 / 293.0);
    COMPARE_NEAR(room.CalculatedHeatLossWall, 845.76);
    COMPARE_NEAR(room.CalculatedHeatCostsWall, 455.0187493288066);
    COMPARE_NEAR(room.CalculatedHeatLossFloor, 446.2);
    COMPARE_NEAR(room.CalculatedHeatLossCeiling, 482.4);
    COMPARE_NEAR(room.CalculatedHeatCostsCeiling, 247.51088121565556);
    COMPARE_NEAR(room.CommonHeatLoss, 1774.36);
    COMPARE_NEAR(room.CalculatedHeatCostsSanitary, sanitary);
    COMPARE_NEAR(room.ExpenditureInfiltration, air);
    COMPARE_NEAR(room.CommonNeedInHeat, need);
    QCOMPARE(room.Walls.size(), std::size_t(2));
    QCOMPARE(room.Walls.begin()->NormalMode, 3);
}

void TestHeatLossCalculation::groupAndBuilding()
{
    CFixture f;
    CTab3Data building;
    building.BuildingHeight = 20.0;
    building.AirSpecificGravityOut = 14.0;
    building.AirDensityOut = 1.4;
    building.WindVelocity = 5.0;
    building.VelocityPressure = 1.0;
    building.CalculatedTempStreet = -28.0;
    building.Infiltration = 1;
    f.context.SetBuilding(building);
    QVERIFY(f.context.InfiltrationOn);
    QVERIFY(!f.context.PanelBuilding);

    CGroupData group(5);
    group.FloorNumber = 1;
    group.BuildingTypeId = 1;
    CRoomData first = SampleRoom();
    first.KInfiltration = 0.1;
    CRoomData second = SampleRoom();
    second.RoomId = 3;
    second.ExpenditureSanitary = 100.0;
    group.Rooms.insert(first);
    group.Rooms.insert(second);
    building.Groups.insert(group);
    building.Groups.insert(CGroupData(9)); // a group without rooms

    RecalculateBuilding(building, f.context);

    const CGroupData& result = *building.Groups.begin();
    QCOMPARE(result.Rooms.size(), std::size_t(2));
    QCOMPARE(result.Rooms.begin()->RoomId, 3u);
    QCOMPARE(std::next(result.Rooms.begin())->RoomId, 7u);
    // Room 3: 3655.96 (sanitary air), room 7: 2476.8896305 (element air).
    COMPARE_NEAR(GetGroupHeatDemand(result), 3655.96 + 2476.8896305444623);
    COMPARE_NEAR(GetGroupHeatDemand(*std::next(building.Groups.begin())), 0.0);
    // Building total from the rounded group value 6132.85
    COMPARE_NEAR(building.TotalHeatLoss, 6132.85);
}

void TestHeatLossCalculation::buildingTotalRoundsGroups()
{
    CTab3Data building;
    for (unsigned id : {1u, 2u})
    {
        CGroupData group(id);
        CRoomData room(1);
        room.CommonNeedInHeat = 100.004;
        group.Rooms.insert(room);
        building.Groups.insert(group);
    }
    // Each group shows 100.00, so the total is 200.00, not 200.01.
    COMPARE_NEAR(GetBuildingHeatLoss(building), 200.0);
    COMPARE_NEAR(GetBuildingHeatLoss(CTab3Data()), 0.0);
}

void TestHeatLossCalculation::streetWallFollowsDesignTemperature()
{
    CFixture f;
    f.context.WindVelocity = 0.0;
    CTab3Data building;
    building.BuildingHeight = 30.0;
    building.CalculatedTempStreet = -28.0;
    building.PanelBuilding = 2;
    building.Infiltration = 1;

    CGroupData group(1);
    group.FloorNumber = 2;
    group.BuildingTypeId = 1;
    CRoomData room(1);
    room.Mode = Mode();
    CWallData street(1);
    street.WallName = QStringLiteral("Стена 1");
    street.WallDirection = QStringLiteral("Ю");
    street.WallLength = 5.0;
    street.WallHeight = 3.0;
    street.WallSquareWithoutEmbrasure = 15.0;
    street.CalculatedTemperatureOuter = -28.0;
    CWallData stair = street;
    stair.WallId = 2;
    stair.CalculatedTemperatureOuter = 5.0;
    room.Walls.insert(street);
    room.Walls.insert(stair);
    group.Rooms.insert(room);
    building.Groups.insert(group);

    // The design temperature changes from -28 to -30 C.
    SetStreetTemperature(building, -30.0);
    COMPARE_NEAR(building.CalculatedTempStreet, -30.0);
    COMPARE_NEAR(building.AirSpecificGravityOut, 3463.0 / 243.0);
    COMPARE_NEAR(building.AirDensityOut, 3463.0 / 243.0 / 9.81);

    CCalculationContext context = f.context;
    context.SetBuilding(building);
    RecalculateBuilding(building, context);
    const CRoomData& result = *building.Groups.begin()->Rooms.begin();
    const CWallData& streetWall = *result.Walls.begin();
    const CWallData& stairWall = *std::next(result.Walls.begin());
    COMPARE_NEAR(streetWall.CalculatedTemperatureOuter, -30.0);
    COMPARE_NEAR(stairWall.CalculatedTemperatureOuter, 5.0);
    // Still a street wall: joint air with gamma_out = 3463/243 = 14.2510288,
    // gamma_in = 3463/293 = 11.8191126: dp_w = (30 - 6 - 1.5) * 2.4319162 = 54.7181140;
    // air = 8 * 0.05 * dp_w = 21.8872456; heat = air * 0.28 * 50 = 306.4214385
    COMPARE_NEAR(streetWall.WallAirLoss, 0.4 * 22.5 * (3463.0 / 243.0 - 3463.0 / 293.0));
    COMPARE_NEAR(streetWall.WallHeatExpenditure, streetWall.WallAirLoss * 0.28 * 50.0);
    QVERIFY(streetWall.WallAirLoss > 21.88 && streetWall.WallAirLoss < 21.89);
    COMPARE_NEAR(stairWall.WallAirLoss, 0.0);
}

void TestHeatLossCalculation::missingFloorAndCeilingConstructions()
{
    CFixture f;
    CRoomData room = SampleRoom();
    CFloorData floor = *room.Floors.begin();
    floor.FloorName = QStringLiteral("Пол удален");
    floor.HeatLoss = 500.0;
    room.Floors.clear();
    room.Floors.insert(floor);
    CCeilingData roof = *room.Ceilings.begin();
    roof.CeilingName = QStringLiteral("Потолок удален");
    room.Ceilings.clear();
    room.Ceilings.insert(roof);

    RecalculateRoom(room, f.context, 1, false, 1);
    COMPARE_NEAR(room.CalculatedHeatLossFloor, 0.0);
    COMPARE_NEAR(room.CalculatedHeatLossCeiling, 0.0);
    COMPARE_NEAR(room.CalculatedHeatCostsCeiling, 0.0);
    COMPARE_NEAR(room.CommonHeatLoss, 845.76);

    // Types by the norms need no construction.
    floor.NormalFloor = true;
    roof.NormalCeiling = true;
    room.Floors.clear();
    room.Floors.insert(floor);
    room.Ceilings.clear();
    room.Ceilings.insert(roof);
    RecalculateRoom(room, f.context, 1, false, 1);
    COMPARE_NEAR(room.CommonHeatLoss, 1774.36);
}

void TestHeatLossCalculation::sumsStayFinite()
{
    // Three walls whose losses are each finite but whose sum is not: the
    // room's totals pass through the same guard as the terms and never
    // become infinite.
    CFixture f;
    CRoomData room = SampleRoom();
    CWallData wall = *room.Walls.begin();
    room.Walls.clear();
    room.Ceilings.clear();
    room.Floors.clear();
    wall.Embrasures.clear();
    // The loss of one square metre of this wall, to size walls whose losses
    // are each 5e307 W, five of them more than the largest double.
    wall.WallSquareWithoutEmbrasure = 1.0;
    room.Walls.insert(wall);
    RecalculateRoom(room, f.context, 1, false, 1);
    const double perSquareMetre = room.Walls.begin()->WallHeatLoss;
    QVERIFY(perSquareMetre > 0.0);
    room.Walls.clear();
    for (unsigned id = 1; id <= 5; ++id)
    {
        CWallData huge = wall;
        huge.WallId = id;
        huge.WallSquareWithoutEmbrasure = 5e307 / perSquareMetre;
        room.Walls.insert(huge);
    }
    RecalculateRoom(room, f.context, 1, false, 1);
    QVERIFY(std::isfinite(room.Walls.begin()->WallHeatLoss));
    QVERIFY(room.Walls.begin()->WallHeatLoss > 4e307);
    QVERIFY(std::isfinite(room.CalculatedHeatLossWall));
    QVERIFY(std::isfinite(room.CommonHeatLoss));
    QVERIFY(std::isfinite(room.CommonNeedInHeat));
    for (const CWallData& w : room.Walls)
        QVERIFY(std::isfinite(w.WallHeatLossEmbrasure));
}

void TestHeatLossCalculation::velocityPressure_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("wind");
    QTest::addColumn<double>("limitedWind");
    QTest::addColumn<double>("expected");

    QTest::newRow("100 m, 5 m/s") << 100.0 << 5.0 << 5.0 << 1.8;
    QTest::newRow("10 m, any wind") << 10.0 << 7.5 << 7.5 << 1.0;
    QTest::newRow("400 m, 10 m/s") << 400.0 << 10.0 << 10.0 << 1.8;
    // 125 m: 1.9 at 5 m/s and 1.75 at 6 m/s; 5.5 m/s is halfway: 1.825
    QTest::newRow("125 m, 5.5 m/s") << 125.0 << 5.5 << 5.5 << 1.825;
    QTest::newRow("wind 3 limited to 5") << 100.0 << 3.0 << 5.0 << 1.8;
    QTest::newRow("wind 12 limited to 10") << 100.0 << 12.0 << 10.0 << 1.2;
    QTest::newRow("height 0 keeps previous") << 0.0 << 5.0 << 5.0 << -1.0;
    QTest::newRow("height 500 keeps previous") << 500.0 << 5.0 << 5.0 << -1.0;
}

void TestHeatLossCalculation::velocityPressure()
{
    const TWindTable table = {{0, 5, 6, 7, 8, 10},         {10, 1, 1, 1, 1, 1},
                              {100, 1.8, 1.7, 1.5, 1.4, 1.2}, {150, 2.0, 1.8, 1.7, 1.6, 1.4},
                              {200, 2.1, 2.0, 1.8, 1.7, 1.4}, {250, 2.3, 2.1, 1.9, 1.8, 1.5},
                              {300, 2.4, 2.2, 2.0, 1.9, 1.6}, {350, 2.4, 2.3, 2.1, 2.0, 1.7},
                              {400, 2.5, 2.3, 2.1, 2.1, 1.8}};
    QFETCH(double, height);
    QFETCH(double, wind);
    QFETCH(double, limitedWind);
    QFETCH(double, expected);
    COMPARE_NEAR(InterpolateVelocityPressure(table, height, wind, -1.0), expected);
    COMPARE_NEAR(wind, limitedWind);
}

void TestHeatLossCalculation::constructions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("param");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("secondLambda");
    QTest::addColumn<double>("layers");
    QTest::addColumn<QVector<double>>("resistances");

    // Layers: 12.5 cm at 0.81 and 10 cm at 0.05:
    // S = 0.125 / 0.81 + 0.1 / 0.05 = 0.1543210 + 2 = 2.1543210
    const double s = 0.125 / 0.81 + 2.0;
    QTest::newRow("wall, no air gap") << 0 << 0 << 0.0 << 0.05 << s << QVector<double>{s + 0.158};
    QTest::newRow("wall, air gap") << 0 << 1 << 0.0 << 0.05 << s << QVector<double>{s + 0.198};
    QTest::newRow("wall, internal") << 0 << 2 << 0.0 << 0.05 << s << QVector<double>{s + 0.23};
    // Ceiling with alpha 23: R = 1/23 + 0.115 + S
    QTest::newRow("ceiling") << 2 << 3 << 23.0 << 0.05 << s << QVector<double>{1.0 / 23.0 + 0.115 + s};
    QTest::newRow("ground floor") << 1 << 0 << 0.0 << 0.05 << s
                                  << QVector<double>{s + 2.1, s + 4.3, s + 8.6, s + 14.2};
    QTest::newRow("ground floor on joists")
        << 1 << 1 << 0.0 << 0.05 << s
        << QVector<double>{(s + 2.1) * 1.18, (s + 4.3) * 1.18, (s + 8.6) * 1.18, (s + 14.2) * 1.18};
    // A layer with conductivity 0: no result at all, never inf.
    QTest::newRow("wall, zero lambda") << 0 << 0 << 0.0 << 0.0 << 0.0 << QVector<double>{0.0};
    QTest::newRow("floor, zero lambda") << 1 << 0 << 0.0 << 0.0 << 0.0 << QVector<double>{0.0, 0.0, 0.0, 0.0};
    // A ceiling kind without an outer coefficient: no result.
    QTest::newRow("ceiling, zero alpha") << 2 << 0 << 0.0 << 0.05 << s << QVector<double>{0.0};
}

void TestHeatLossCalculation::constructions()
{
    QFETCH(int, kind);
    QFETCH(int, param);
    QFETCH(double, alpha);
    QFETCH(double, secondLambda);
    QFETCH(double, layers);
    QFETCH(QVector<double>, resistances);

    CConstructionData c(QStringLiteral("Конструкция"));
    c.ConstructionKind = kind;
    c.ConstructionParamIdx = param;
    c.ConstructionAlpha = alpha;
    c.Layers.insert(QuorelMaterialDatabase::CLayerData(1, QStringLiteral("Бетоны: Железобетон"), 12.5, 0.81));
    c.Layers.insert(QuorelMaterialDatabase::CLayerData(2, QStringLiteral("Утеплители: Минвата"), 10.0, secondLambda));
    c.KHeatTransmission = {9.0, 9.0};

    CalculateConstruction(c);
    COMPARE_NEAR(c.ConstructionLayerResistance, layers);
    QCOMPARE(int(c.ThermalResistanceReduced.size()), resistances.size());
    QCOMPARE(c.KHeatTransmission.size(), c.ThermalResistanceReduced.size());
    for (int i = 0; i < resistances.size(); ++i)
    {
        COMPARE_NEAR(c.ThermalResistanceReduced[i], resistances[i]);
        COMPARE_NEAR(c.KHeatTransmission[i], resistances[i] == 0.0 ? 0.0 : 1.0 / resistances[i]);
        QVERIFY(std::isfinite(c.KHeatTransmission[i]));
    }
}

void TestHeatLossCalculation::newProjectGivesNoNaN()
{
    // A new project: building height 0 and no velocity pressure yet (a height
    // below the wind table keeps 0), norms 0; only the design temperature -28 C
    // has come from step 1: gamma_out = 3463 / 245 = 14.1347 > gamma_in = 11.8191.
    CTab3Data building;
    SetStreetTemperature(building, -28.0);
    building.Infiltration = 1;
    const TOrientationAdditions orientations = Orientations();
    CCalculationContext context;
    context.SetBuilding(building);
    context.OrientationAdditions = &orientations;

    CRoomData room(1);
    room.Mode.TempInside = 20.0;
    CWallData wall(1);
    wall.WallName = kWallByNorms;
    wall.WallDirection = QStringLiteral("С");
    wall.WallSquareWithoutEmbrasure = 10.0;
    wall.CalculatedTemperatureOuter = -28.0;
    // Window top at 10 m: with the height taken as given dp would have been
    // (0 - 10) * (14.1347 - 11.8191) = -23.16 Pa; the building height is not
    // given, so no opening has a pressure difference.
    wall.Embrasures.insert(Opening(kWindows, kByNorms, 0.2, 6, 10, 12, 0, 1, 2.0, 10.0));
    CEmbrasureData open = Opening(kOpen, QStringLiteral("Проем"), 0, 0, 0, 0, 1.0, 1, 2.0, 3.0);
    open.EmbrasureId = 2;
    wall.Embrasures.insert(open);
    room.Walls.insert(wall);
    room.Ceilings.insert(CCeilingData(1));
    room.Floors.insert(CFloorData(1));

    RecalculateRoom(room, context, 1, true, 3);
    for (double value : {room.CommonHeatLoss, room.CommonNeedInHeat, room.CalculatedHeatCostsWall,
                         room.CalculatedHeatCostsSanitary, room.ExpenditureInfiltration})
        QVERIFY(std::isfinite(value));
    for (const CEmbrasureData& o : room.Walls.begin()->Embrasures)
    {
        QVERIFY(AllFinite(o));
        QCOMPARE(o.EmbrasureDifference, 0.0);
        COMPARE_NEAR(o.EmbrasureInfiltration, 0.0);
        COMPARE_NEAR(o.EmbrasureExpenditure, 0.0);
    }
    // Windows norm 0: no coefficient; the open opening keeps its type's 1.0:
    // loss = 1 * 2 * 48 * (1 + 0.1 + 0.05) = 110.4 (corner room, "С")
    COMPARE_NEAR(room.CommonHeatLoss, 110.4);
    COMPARE_NEAR(room.CommonNeedInHeat, 110.4);
}

void TestHeatLossCalculation::roomsFollowTheModes()
{
    CModeData mode(1);
    mode.TempInside = 20.0;
    mode.DayDegreesHeatingSeason = 4796.0;
    mode.Norms.Windows = 0.5097;
    CTab3Data building;
    CGroupData group(1);
    CRoomData first(1);
    first.Mode = mode;
    CRoomData other(2);
    other.Mode = CModeData(7);
    other.Mode.DayDegreesHeatingSeason = 1000.0;
    group.Rooms = {first, other};
    building.Groups.insert(group);

    // Unchanged modes: nothing to follow.
    QVERIFY(!FollowModes(building, {mode}));
    // 100 days instead of 220: D = 21.8 * 100 = 2180, windows 0.000075 * 2180 + 0.15 = 0.3135.
    mode.DayDegreesHeatingSeason = 2180.0;
    mode.Norms.Windows = 0.3135;
    QVERIFY(FollowModes(building, {mode}));
    const std::set<CRoomData>& rooms = building.Groups.begin()->Rooms;
    QCOMPARE(rooms.begin()->Mode.DayDegreesHeatingSeason, 2180.0);
    QCOMPARE(rooms.begin()->Mode.Norms.Windows, 0.3135);
    QCOMPARE(std::next(rooms.begin())->Mode.ModeId, 7u);
    QCOMPARE(std::next(rooms.begin())->Mode.DayDegreesHeatingSeason, 1000.0);
}

void TestHeatLossCalculation::layerConductivityDifferences()
{
    // A wall of 20 cm at λ 0.1137 (the project's) whose material the
    // database now gives 0.125, and 10 cm of a material the database lacks.
    CConstructionData wall(QStringLiteral("Стена"));
    wall.ConstructionKind = CConstructionData::KindWall;
    wall.Layers.insert(QuorelMaterialDatabase::CLayerData(1, QStringLiteral("Утеплители: Плита"), 20.0, 0.1137));
    wall.Layers.insert(QuorelMaterialDatabase::CLayerData(2, QStringLiteral("Прочие: Нет в базе"), 10.0, 0.5));
    CalculateConstruction(wall);
    TConstructionSet set{wall};
    const TLayerLambdaLookup lookup = [](const QString& material) -> std::optional<double> {
        if (material == QStringLiteral("Утеплители: Плита"))
            return 0.125;
        return std::nullopt;
    };
    const std::vector<CLayerLambdaDifference> differences = LayerLambdaDifferences(set, lookup);
    QCOMPARE(int(differences.size()), 1);
    QCOMPARE(differences.front().Construction, QStringLiteral("Стена"));
    QCOMPARE(differences.front().Material, QStringLiteral("Утеплители: Плита"));
    QCOMPARE(differences.front().Held, 0.1137);
    QCOMPARE(differences.front().Database, 0.125);
    // Told only: the project keeps 0.1137, R = 0.2 / 0.1137 + 0.1 / 0.5 + 0.158.
    COMPARE_NEAR(set.begin()->ThermalResistanceReduced.at(0), 0.2 / 0.1137 + 0.2 + 0.158);

    // Taken on request: 0.2 / 0.125 + 0.1 / 0.5 + 0.158 = 1.958; the layer
    // the database lacks keeps its own.
    QVERIFY(TakeDatabaseLambdas(set, lookup));
    QCOMPARE(set.begin()->Layers.begin()->Lambda, 0.125);
    QCOMPARE(std::next(set.begin()->Layers.begin())->Lambda, 0.5);
    COMPARE_NEAR(set.begin()->ThermalResistanceReduced.at(0), 1.958);
    QVERIFY(LayerLambdaDifferences(set, lookup).empty());
    QVERIFY(!TakeDatabaseLambdas(set, lookup));
}

QTEST_MAIN(TestHeatLossCalculation)
#include "tst_heatloss_calculation.moc"
