// Required resistances, dew point and degree-days of the indoor regimes, and
// the building values of step 3 (wind, groups merged, storeys), checked
// against values worked out by hand from the formulas.
//
// Common climate: t_ext = -26 C, t_ht = -1.8 C, z = 220 days; indoor t = 20 C,
// phi = 55 %:
//   E = 0.6112 exp(17.504 * 20 / 261.2) = 2.33484 kPa, e = 0.55 E = 1.28416 kPa,
//   L = ln e = 0.250108, t_d = (233.77 L + 115.72) / (16.57 - 0.997 L) = 10.6728 C,
//   D = (20 + 1.8) * 220 = 4796, dt = 46, dt_d = 20 - 10.6728 = 9.32716.

#include "ClimateRecords.h"
#include "HL_Building.h"
#include "HL_Calculation.h"
#include "HL_Norms.h"

#include <QtTest>

#include <cmath>

using namespace QuorelHeatLoss;
using QuorelInterfaces::BuildingType;

namespace
{

// A macro and not a function, because QVERIFY2 returns from the function it stands in: inside a
// helper it would leave only the helper and the test would run on. The tolerance is 1e-4 absolute
// for expected values up to 1 and 1e-4 relative above: 0.2529 may be off by 0.0001, 4796 by 0.48.
// Each argument is evaluated once, into a_ and e_.
#define COMPARE_NEAR(actual, expected)                                                                   \
    do                                                                                                   \
    {                                                                                                    \
        const double a_ = (actual);                                                                      \
        const double e_ = (expected);                                                                    \
        QVERIFY2(std::isfinite(a_), qPrintable(QStringLiteral(#actual " is not finite")));               \
        QVERIFY2(std::fabs(a_ - e_) <= 1e-4 * std::max(1.0, std::fabs(e_)),                            \
                 qPrintable(QStringLiteral(#actual ": %1, expected %2").arg(a_, 0, 'g', 10).arg(e_, 0, 'g', 10))); \
    } while (false)

// The calculation is given a type by name together with this set, so the tests pass both from the
// same source. A fresh set is built on each call and no test can disturb another's.
std::set<BuildingType> Types()
{
    // The position is the id: entry 0 is type 1, entry 10 is type 11. Reordering the list would
    // attach the norms to other types.
    const char* names[] = {"Жилое многоквартирное",
                           "Жилое одноквартирное",
                           "Лечебное учреждение",
                           "Детское учреждение",
                           "Гостиница, общежитие",
                           "Общественное, АБК",
                           "Произв. с сухим и нормальным режимом",
                           "Произв. с влажным и мокрым режимом",
                           "Произв. с теплоизбытками свыше 23 Вт/м3",
                           "Сезонного пребывания",
                           "Склад"};
    std::set<BuildingType> types;
    // The upper bound must equal the number of names, since names[id - 1] is read without a check.
    for (int id = 1; id <= 11; ++id)
    {
        BuildingType type;
        type.Id = id;
        type.Name = QString::fromUtf8(names[id - 1]);
        types.insert(type);
    }
    return types;
}

// Lets the data rows hold short ids while the calculation still gets the full name. An id outside
// 1 to 11 gives a null QString.
QString TypeName(int id)
{
    for (const BuildingType& type : Types())
        if (type.Id == id)
            return type.Name;
    return QString();
}

// Returned by value, so a test can blank or change one field of its own copy and leave the rest of
// the common climate as it is.
CTab1Data Climate()
{
    CTab1Data climate;
    climate.CalculatedTemp = -26.0;
    climate.AverTempHeatingSeason = -1.8;
    climate.HeatingSeason = 220.0;
    return climate;
}

// Divisor in the expected doors and gates of types 7 and 8, where 27.6 / (8.7 * 9.327157) =
// 0.340127.
const double kDtDew = 9.327157; // 20 - 10.672843

// Builds a group whose room names record where each room started: room 2 of group 1 is named
// "1-2". Merging changes room numbers, so the name is what lets a test follow a room afterwards.
CGroupData Group(unsigned id, const QString& floor, const QString& purpose, std::vector<unsigned> rooms)
{
    CGroupData group(id);
    group.Floor = floor;
    group.GroupName = QStringLiteral("Группа %1").arg(id);
    group.BuildingTypeName = purpose;
    for (unsigned r : rooms)
    {
        CRoomData room(r);
        room.RoomName = QStringLiteral("%1-%2").arg(id).arg(r);
        group.Rooms.insert(room);
    }
    return group;
}

// Gives each room as current number, colon, original name, in the order of the set. "3:1-1" is the
// room now numbered 3 that began as room 1 of group 1, so one list comparison checks numbers,
// origin and completeness together.
QStringList RoomNames(const CGroupData& group)
{
    QStringList names;
    for (const CRoomData& room : group.Rooms)
        names << QStringLiteral("%1:%2").arg(room.RoomId).arg(room.RoomName);
    return names;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The class has no fields, so the tests share nothing
// and may run in any order or alone.
class TestHeatLossNorms : public QObject
{
    Q_OBJECT

private slots:
    void dewPoint_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("expected");
        QTest::newRow("20 C, 55 %") << 20.0 << 55.0 << 10.672843;
        // E(18) = 0.6112 exp(17.504*18/259.2) = 0.6112 * 3.37217 = 2.06107,
        // e = 0.6 E = 1.23664, L = 0.212399,
        // t_d = (49.6526 + 115.72) / (16.57 - 0.211762) = 10.1094
        QTest::newRow("18 C, 60 %") << 18.0 << 60.0 << 10.1094;
        // With phi = 0 the vapour pressure e is 0 and ln e has no finite value; with phi below 0
        // the logarithm is undefined. Both rows require a plain 0 instead.
        QTest::newRow("no humidity") << 20.0 << 0.0 << 0.0;
        QTest::newRow("negative humidity") << 20.0 << -5.0 << 0.0;
    }

    void dewPoint()
    {
        // QFETCH looks the column up by the variable's name and type, so both must agree with
        // addColumn in the data slot.
        QFETCH(double, t);
        QFETCH(double, phi);
        QFETCH(double, expected);
        // The bound is absolute because one expected value is worked out to four decimals only. A
        // NaN fails here too, as any comparison with it is false.
        QVERIFY(std::fabs(DewPoint(t, phi) - expected) < 1e-3);
    }

    // Every norm of every building type for the common climate.
    void norms_data()
    {
        // The position of a value in n is its only label. The order must stay the same as that of
        // got[] in norms(), or a value is checked against the wrong norm.
        QTest::addColumn<int>("id");
        // Walls, Coatings, CoveringLoft, CoveringPassage, CoveringBasement..3,
        // Windows, Lamp, ShopWindow, Doors1, Doors2, Gates
        QTest::addColumn<QVector<double>>("n");

        // Id 1..5: walls 0.00035*4796+1.4 = 3.0786; coatings and passages
        // 0.0005*4796+2.2 = 4.598; loft and basements 0.00045*4796+1.9 = 4.0582;
        // windows (D <= 6000) 0.000075*4796+0.15 = 0.5097; lamps
        // 0.000025*4796+0.25 = 0.3699; doors 0.6*46/34.8 = 0.793103
        // (Id 2: 0.8*46/34.8 = 1.057471).
        const QVector<double> housing = {3.0786, 4.598,  4.0582, 4.598, 4.0582, 4.0582, 4.0582,
                                         4.0582, 0.5097, 0.3699, 0.5097, 0.793103, 0.55, 0.793103};
        // A house differs from flats only in the 0.8 factor of the doors, at index 11 (Doors1) and
        // 13 (Gates). Index 12, Doors2, lies between them and stays 0.55, as in every row of this
        // table.
        QVector<double> house = housing;
        house[11] = house[13] = 1.057471;
        QTest::newRow("1 flats") << 1 << housing;
        QTest::newRow("2 house") << 2 << house;
        QTest::newRow("3 hospital") << 3 << housing;
        QTest::newRow("4 kindergarten") << 4 << housing;
        QTest::newRow("5 hotel") << 5 << housing;
        // Id 6: 0.0003*4796+1.2 = 2.6388; 0.0004*4796+1.6 = 3.5184;
        // 0.00035*4796+1.3 = 2.9786; windows 0.00005*4796+0.2 = 0.4398;
        // lamps 0.3699; doors 0.6*46/39.15 = 0.704981.
        const QVector<double> office = {2.6388, 3.5184, 2.9786, 3.5184, 2.9786, 2.9786, 2.9786,
                                        2.9786, 0.4398, 0.3699, 0.4398, 0.704981, 0.55, 0.704981};
        QTest::newRow("6 office") << 6 << office;
        // Id 8 as 6, doors 0.6*46/(8.7*dt_d) = 27.6/81.1463 = 0.340127.
        QVector<double> wet = office;
        // Only Doors1 and Gates are replaced; all other values are those of type 6.
        wet[11] = wet[13] = 27.6 / (8.7 * kDtDew);
        QTest::newRow("8 wet production") << 8 << wet;
        // Id 7: 0.0002*4796+1 = 1.9592; 0.00025*4796+1.5 = 2.699;
        // windows 0.000025*4796+0.2 = 0.3199; lamps 0.000025*4796+0.15 = 0.2699.
        QTest::newRow("7 dry production") << 7
                                          << QVector<double>{1.9592, 2.699,  1.9592, 2.699,  1.9592,
                                                             1.9592, 1.9592, 1.9592, 0.3199, 0.2699,
                                                             0.3199, 27.6 / (8.7 * kDtDew), 0.55,
                                                             27.6 / (8.7 * kDtDew)};
        // Id 9 and 10: walls and coatings 46/104.4 = 0.440613; loft
        // 0.9*46/104.4 = 0.396552; passage 46/21.75 = 2.114943; basements
        // 0.9, 0.75, 0.6, 0.4 * 46/21.75 = 1.903448, 1.586207, 1.268966, 0.845977;
        // windows 46/(8 dt_d) = 0.616479; lamps 46/(9.9 dt_d) = 0.498165;
        // doors 0.6*46/104.4 = 0.264368.
        const QVector<double> hot = {0.440613, 0.440613, 0.396552, 2.114943, 1.903448, 1.586207, 1.268966,
                                     0.845977, 0.616479, 0.498165, 0.616479, 0.264368, 0.55,     0.264368};
        QTest::newRow("9 heat surplus") << 9 << hot;
        QTest::newRow("10 seasonal") << 10 << hot;
        // Id 11 is no type of the norms: only Doors2.
        QTest::newRow("11 other") << 11 << QVector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.55, 0};
    }

    // Runs the whole path for one type: name to type, climate and mode to dew point and
    // degree-days, then the norms. Row 11 expects Calculated as well: a type that is in the set
    // but has no formulas is not an unknown type.
    void norms()
    {
        QFETCH(int, id);
        QFETCH(QVector<double>, n);
        CModeData mode(1);
        mode.TempInside = 20.0;
        mode.Humidity = 55.0;
        QCOMPARE(CalculateModeNorms(mode, Climate(), TypeName(id), Types()), ModeNormsResult::Calculated);
        COMPARE_NEAR(mode.DewPoint, 10.672843);
        COMPARE_NEAR(mode.DayDegreesHeatingSeason, 4796.0);
        QCOMPARE(mode.Norms.BuildingType, TypeName(id));
        const CBuildingTypeNorms& r = mode.Norms;
        // Fourteen values in the column order of norms_data. A new norm has to be added here, in
        // each row there and in the loop bound below.
        const double got[] = {r.Walls,      r.Coatings,          r.CoveringLoft,      r.CoveringPassage,
                              r.CoveringBasement, r.CoveringBasement1, r.CoveringBasement2, r.CoveringBasement3,
                              r.Windows,    r.Lamp,              r.ShopWindow,        r.Doors1,
                              r.Doors2,     r.Gates};
        // A plain loop in place of COMPARE_NEAR, so that the message can give the index of the
        // norm. The tolerance is also ten times tighter: for 4.598 it is about 0.000046.
        for (int i = 0; i < 14; ++i)
        {
            QVERIFY2(std::fabs(got[i] - n[i]) <= 1e-5 * std::max(1.0, n[i]),
                     qPrintable(QStringLiteral("norm %1: %2, expected %3").arg(i).arg(got[i], 0, 'g', 10).arg(n[i])));
        }
    }

    // The formulas meet without a step. At 6000 the middle one gives 0.00005*6000+0.3 = 0.6, the
    // same as the lower; at 8000 it gives 0.00005*8000+0.3 = 0.7, the same as the upper. So it
    // makes no difference which band takes the limit itself.
    void windowBands_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("windows");
        QTest::newRow("6000 lower band") << 6000.0 << 0.6;  // 0.000075*6000+0.15
        QTest::newRow("7000 middle band") << 7000.0 << 0.65; // 0.00005*7000+0.3
        QTest::newRow("8000 upper band") << 8000.0 << 0.7;  // 0.000025*8000+0.5
    }

    void windowBands()
    {
        QFETCH(double, D);
        QFETCH(double, windows);
        CBuildingTypeNorms norms;
        // Calls the norms directly, so that D can be set to a band limit without finding a climate
        // and an indoor temperature that produce it.
        CalculateBuildingTypeNorms(norms, 1, D, 46.0, 9.0);
        COMPARE_NEAR(norms.Windows, windows);
        // Shop windows follow the windows through all three bands.
        COMPARE_NEAR(norms.ShopWindow, windows);
    }

    // Type 9 takes these norms from dt and not from degree-days, so lowering the room from 20 to
    // 18 C scales them by 44/46: walls go from 0.440613 to 0.421456.
    void heatSurplusExample()
    {
        // t = 18, t_ext = -26: dt = 44; walls 44/104.4 = 0.4215, passage
        // 44/21.75 = 2.0230, doors and gates 0.6*44/104.4 = 0.2529.
        CTab1Data climate = Climate();
        CModeData mode(1);
        mode.TempInside = 18.0;
        mode.Humidity = 50.0;
        QCOMPARE(CalculateModeNorms(mode, climate, TypeName(9), Types()), ModeNormsResult::Calculated);
        COMPARE_NEAR(mode.Norms.Walls, 0.421456);
        COMPARE_NEAR(mode.Norms.CoveringPassage, 2.022989);
        COMPARE_NEAR(mode.Norms.Doors1, 0.252874);
        COMPARE_NEAR(mode.Norms.Gates, 0.252874);
    }

    // A new mode (t = 0, phi = 0): dew point 0, dt_d = 0. The types that divide
    // by it get no result (0) in those values, never inf.
    void zeroDewPointDifference_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("7") << 7;
        QTest::newRow("8") << 8;
        QTest::newRow("9") << 9;
        QTest::newRow("10") << 10;
    }

    void zeroDewPointDifference()
    {
        QFETCH(int, id);
        // Temperature and humidity are left as constructed, which is what makes the dew-point
        // difference zero.
        CModeData mode(1);
        QCOMPARE(CalculateModeNorms(mode, Climate(), TypeName(id), Types()), ModeNormsResult::Calculated);
        QCOMPARE(mode.DewPoint, 0.0);
        const CBuildingTypeNorms& r = mode.Norms;
        for (double v : {r.Walls, r.Coatings, r.CoveringLoft, r.CoveringPassage, r.CoveringBasement, r.Windows,
                         r.Lamp, r.ShopWindow, r.Doors1, r.Gates})
            QVERIFY(std::isfinite(v));
        // The division by dt_d sits in different norms: windows and lamps for types 9 and 10,
        // doors and gates for types 7 and 8. The other group is computed as usual, as the walls
        // below show.
        if (id >= 9)
        {
            // QCOMPARE on doubles scales its tolerance with the smaller operand, so a comparison
            // with 0.0 passes only for an exact zero.
            QCOMPARE(r.Windows, 0.0);
            QCOMPARE(r.Lamp, 0.0);
            // dt = 0 - (-26) = 26: walls 26/104.4 = 0.249042
            COMPARE_NEAR(r.Walls, 0.249042);
        }
        else
        {
            QCOMPARE(r.Doors1, 0.0);
            QCOMPARE(r.Gates, 0.0);
        }
        // The argument is 0 in each of the four rows. Types 7 and 8 pass their zero Doors1; types
        // 9 and 10 have Doors1 = 0.6*26/104.4 = 0.1494 and so pass their zero Windows. Turning "no
        // result" into a coefficient must give neither NaN nor a negative number.
        QCOMPARE(CoefficientFromResistance(r.Doors1 == 0.0 ? r.Doors1 : r.Windows) >= 0.0, true);
    }

    void unknownBuildingTypeKeepsMode()
    {
        CModeData mode(4);
        mode.TempInside = 20.0;
        mode.Humidity = 55.0;
        // Values the calculation would not produce here (the dew point would be 10.6728), so
        // anything written before the type is looked up would show.
        mode.DewPoint = 1.5;
        mode.Norms.BuildingType = QStringLiteral("старое");
        mode.Norms.Walls = 2.2;
        QCOMPARE(CalculateModeNorms(mode, Climate(), QString(), Types()), ModeNormsResult::UnknownBuildingType);
        QCOMPARE(mode.DewPoint, 1.5);
        QCOMPARE(mode.Norms.BuildingType, QStringLiteral("старое"));
        QCOMPARE(mode.Norms.Walls, 2.2);
    }

    // A climate value the database does not hold is no value: what depends on
    // it gets no result, nothing is computed with 0.
    void missingClimateValues()
    {
        CTab1Data climate = Climate();
        // Without the mean temperature of the season there are no degree-days, and the walls and
        // windows of type 1 depend on them. Its doors need only the design temperature, which is
        // still present.
        climate.AverTempHeatingSeason = QuorelClimateDatabase::MissingClimateValue;
        CModeData mode(1);
        mode.TempInside = 20.0;
        mode.Humidity = 55.0;
        CalculateModeNorms(mode, climate, TypeName(1), Types());
        QCOMPARE(mode.DayDegreesHeatingSeason, 0.0);
        QCOMPARE(mode.Norms.Walls, 0.0);
        QCOMPARE(mode.Norms.Windows, 0.0);
        COMPARE_NEAR(mode.Norms.Doors1, 0.793103); // dt is known
        COMPARE_NEAR(mode.DewPoint, 10.672843);

        climate = Climate();
        climate.CalculatedTemp = QuorelClimateDatabase::MissingClimateValue;
        // The reverse case. Type 9 is used because its walls and doors come from dt, which needs
        // the design temperature; the degree-days do not use it and keep their value.
        CModeData hot(2);
        hot.TempInside = 20.0;
        hot.Humidity = 55.0;
        CalculateModeNorms(hot, climate, TypeName(9), Types());
        QCOMPARE(hot.Norms.Walls, 0.0);
        QCOMPARE(hot.Norms.Doors1, 0.0);
        COMPARE_NEAR(hot.DayDegreesHeatingSeason, 4796.0);
    }

    // The lowest unused number from 1 is given: a gap is filled first ({1, 3} gives 2), and only a
    // set without gaps continues past its end ({1, 2, 3} gives 4).
    void freeModeNumbers()
    {
        std::set<CModeData> modes;
        QCOMPARE(NextFreeModeId(modes), 1u);
        modes.insert(CModeData(1));
        modes.insert(CModeData(3));
        QCOMPARE(NextFreeModeId(modes), 2u);
        modes.insert(CModeData(2));
        QCOMPARE(NextFreeModeId(modes), 4u);
    }

    // The wind table by building height; a height below 10 m or above 400 m
    // is taken at the table's first or last row.
    void velocityPressure_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("wind");
        // The wind speed expected back in the building after the call. It differs from the input
        // only where that lies below the first speed column: 4 and 3 m/s become 5.
        QTest::addColumn<double>("limitedWind");
        QTest::addColumn<double>("expected");
        QTest::newRow("100 m, 5 m/s") << 100.0 << 5.0 << 5.0 << 1.8;
        // Halfway in both directions: at 5.5 m/s the 100 m row gives 1.75 and the 150 m row 1.9,
        // and 125 m lies midway between them, 1.825.
        QTest::newRow("125 m, 5.5 m/s") << 125.0 << 5.5 << 5.5 << 1.825;
        QTest::newRow("0 m as 10 m") << 0.0 << 7.5 << 7.5 << 1.0;
        QTest::newRow("6 m as 10 m") << 6.0 << 4.0 << 5.0 << 1.0;
        // 500 m as 400 m: 2.1 at 7 and 8 m/s.
        QTest::newRow("500 m as 400 m") << 500.0 << 7.5 << 7.5 << 2.1;
        // 55 m: between 10 (1.0) and 100 m (1.8 at 5 m/s): 1 + 45/90 * 0.8 = 1.4
        QTest::newRow("55 m, 3 m/s") << 55.0 << 3.0 << 5.0 << 1.4;
    }

    void velocityPressure()
    {
        QFETCH(double, height);
        QFETCH(double, wind);
        QFETCH(double, limitedWind);
        QFETCH(double, expected);
        // The first row holds the wind speeds and the first column the heights; the other cells
        // are the values interpolated between.
        const TWindTable table = {{0, 5, 6, 7, 8, 10},         {10, 1, 1, 1, 1, 1},
                                  {100, 1.8, 1.7, 1.5, 1.4, 1.2}, {150, 2.0, 1.8, 1.7, 1.6, 1.4},
                                  {200, 2.1, 2.0, 1.8, 1.7, 1.4}, {250, 2.3, 2.1, 1.9, 1.8, 1.5},
                                  {300, 2.4, 2.2, 2.0, 1.9, 1.6}, {350, 2.4, 2.3, 2.1, 2.0, 1.7},
                                  {400, 2.5, 2.3, 2.1, 2.1, 1.8}};
        CTab3Data building;
        building.BuildingHeight = height;
        building.WindVelocity = wind;
        // A start value that no row expects, so a call that leaves the field alone fails.
        building.VelocityPressure = -1.0;
        UpdateVelocityPressure(building, table);
        COMPARE_NEAR(building.VelocityPressure, expected);
        // The limited speed is written back to the building, unlike the height, which is limited
        // for the lookup only.
        COMPARE_NEAR(building.WindVelocity, limitedWind);
        QCOMPARE(building.BuildingHeight, height); // the height itself is kept
    }

    // The specific gravity is 3463 / (273 + t), and the density follows from it by dividing by
    // 9.81.
    void outdoorAir()
    {
        // -28 C: 3463 / 245 = 14.1347 N/m3, / 9.81 = 1.44085 kg/m3
        CTab3Data building;
        SetStreetTemperature(building, -28.0);
        COMPARE_NEAR(building.AirSpecificGravityOut, 14.134694);
        COMPARE_NEAR(building.AirDensityOut, 1.440845);
    }

    void mergeNewGroupIntoExisting()
    {
        // Old rooms 1, 2, 3 and new rooms 1, 2: the new keep theirs, the old
        // take 3, 4, 5.
        std::set<CGroupData> groups = {Group(1, QStringLiteral("1"), QStringLiteral("A"), {1, 2, 3}),
                                       Group(2, QStringLiteral("2"), QStringLiteral("A"), {1})};
        // Group 3 has the storey and purpose of group 1, so its rooms go there; group 2 is on
        // another storey.
        const std::set<CGroupData> merged =
            MergeGroup(groups, Group(3, QStringLiteral("1"), QStringLiteral("A"), {1, 2}));
        QCOMPARE(int(merged.size()), 2);
        QCOMPARE(RoomNames(*merged.begin()),
                 QStringList({"1:3-1", "2:3-2", "3:1-1", "4:1-2", "5:1-3"}));
        // The merged group keeps the name of the existing one, and the new group's name is
        // dropped.
        QCOMPARE(merged.begin()->GroupName, QStringLiteral("Группа 1"));
        QCOMPARE(RoomNames(*std::next(merged.begin())), QStringList({"1:2-1"}));
    }

    // Two groups of one storey and purpose (as an older project may hold):
    // only the first takes the new rooms, so no room is in two groups.
    void mergeGivesEveryRoomOneGroup()
    {
        // Old room 1 and new room 7 do not clash, yet the expected list is the same rule at work:
        // the new room keeps 7 and the old one takes a number that is free, here 1.
        std::set<CGroupData> groups = {Group(1, QStringLiteral("1"), QStringLiteral("A"), {1}),
                                       Group(2, QStringLiteral("1"), QStringLiteral("A"), {1})};
        const std::set<CGroupData> merged =
            MergeGroup(groups, Group(5, QStringLiteral("1"), QStringLiteral("A"), {7}));
        QCOMPARE(int(merged.size()), 2);
        QCOMPARE(RoomNames(*merged.begin()), QStringList({"1:1-1", "7:5-7"}));
        QCOMPARE(RoomNames(*std::next(merged.begin())), QStringList({"1:2-1"}));
        // Counts the new room by its original name over all groups, so a second copy would be
        // found under whatever number it had been given.
        int newRooms = 0;
        for (const CGroupData& g : merged)
            for (const CRoomData& r : g.Rooms)
                newRooms += r.RoomName == QStringLiteral("5-7");
        QCOMPARE(newRooms, 1);
    }

    // The same storey is not enough for a merge. With another purpose the new group is added whole
    // and keeps its own id; rbegin() finds it because the set puts the higher id last.
    void mergeOtherPurposeStandsBeside()
    {
        std::set<CGroupData> groups = {Group(1, QStringLiteral("1"), QStringLiteral("A"), {1})};
        const std::set<CGroupData> merged =
            MergeGroup(groups, Group(2, QStringLiteral("1"), QStringLiteral("B"), {1}));
        QCOMPARE(int(merged.size()), 2);
        QCOMPARE(merged.rbegin()->GroupId, 2u);
    }

    // Text order puts "10" before "2", and digits before Cyrillic letters. The storeys are
    // inserted under ids that follow a different order, so a result in id order would fail.
    void storeysSortedAsText()
    {
        std::set<CGroupData> groups;
        const QStringList floors = {QStringLiteral("цокольный"), QStringLiteral("2"), QStringLiteral("10"),
                                    QStringLiteral("подвал"), QStringLiteral("1")};
        unsigned id = 1;
        for (const QString& floor : floors)
            groups.insert(Group(id++, floor, QStringLiteral("A"), {1}));
        QStringList order;
        for (const auto& floor : GroupsByFloor(groups))
            order << floor.first;
        QCOMPARE(order, QStringList({"1", "10", "2", "подвал", "цокольный"}));
    }

    void buildingTotalFromRoundedGroups()
    {
        // Two groups of 100.004 W: each shows 100.00, the building 200.00.
        CTab3Data building;
        for (unsigned id : {1u, 2u})
        {
            CGroupData group = Group(id, QStringLiteral("1"), QStringLiteral("A"), {1});
            // Elements of a std::set are const, so the room is copied, changed and put back as a
            // new set.
            CRoomData room = *group.Rooms.begin();
            room.CommonNeedInHeat = 100.004;
            group.Rooms = {room};
            building.Groups.insert(group);
        }
        COMPARE_NEAR(GetGroupHeatDemand(*building.Groups.begin()), 100.004);
        // Shows that rounding comes before adding: the unrounded sum is 200.008, which would round
        // to 200.01 and disagree with the group figures on display.
        QCOMPARE(GetBuildingHeatLoss(building), 200.0);
        building.Groups.clear();
        QCOMPARE(GetBuildingHeatLoss(building), 0.0);
    }
};

// Supplies a main() without a GUI application, so the test runs where there is no display. The
// .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHeatLossNorms)
#include "tst_heatloss_norms.moc"
