// Fuel quantities, the section calculation, the totals with the self-draught
// and the project element of the chimney module, against values worked out
// by hand.

#include "CA_Calculation.h"
#include "FieldValue.h"
#include "ProjectFileText.h"

#include <QtTest>

#include <cmath>

using namespace QuorelChimneyAerodynamics;

namespace
{
bool Near(double a, double b, double tolerance = 5e-4)
{
    return std::abs(a - b) < tolerance;
}

const QString kBrick25 = QStringLiteral("Кирпич толщиной 25см сечение  25х25 см");

// The worked section: natural gas, 200 degC at the boiler, 10 kg/h,
// 15 m3/kg, 150 m3/h; brick 25x25 (k 3.71, lambda 0.04), round 0.2 m,
// vertical 5 m, 20 degC around, one sudden contraction and one 90 degree bend.
ChimneySection WorkedSection(FlueGasData& gas)
{
    gas.FuelType = QStringLiteral("Газ природный");
    gas.TemperatureGas = 200.0;
    gas.Expenditory = 10.0;
    gas.BurningVolumeSpecific = 15.0;
    gas.BurningVolumeNorm = 150.0;
    ChimneySection s(QStringLiteral("Участок 1"));
    s.Material.type = kBrick25;
    s.ChimneySize = 0;
    s.SizeD = 0.2;
    s.SectionPosition = 0;
    s.PosLengthVert = 5.0;
    s.TempAround = 20.0;
    s.KMS[0] = 1;
    s.KMS[2] = 1;
    return s;
}
} // namespace

class TestChimneyCalculation : public QObject
{
    Q_OBJECT

private slots:
    void tables()
    {
        QCOMPARE(int(Fuels().size()), 7);
        QCOMPARE(Fuels().begin()->name, QStringLiteral("Газ природный"));
        QCOMPARE(Fuels().rbegin()->name, QStringLiteral("Уголь"));
        const Fuel* wood = FindFuel(QStringLiteral("Дрова"));
        QVERIFY(wood);
        QCOMPARE(wood->calorific, 2960.0);
        QCOMPARE(wood->airFactor, 1.6);
        QCOMPARE(wood->volumeFactor, 1.18);
        QCOMPARE(FindFuel(QStringLiteral("СУГ"))->density, 1.26);
        QCOMPARE(int(ChimneyMaterials().size()), 5);
        QCOMPARE(ChimneyMaterials().begin()->type, QStringLiteral("Кирпич толщиной 12 см"));
        const ChimneyMaterial* steel = FindChimneyMaterial(QStringLiteral("Сталь утепленная"));
        QVERIFY(steel);
        QCOMPARE(steel->koeff, 2.9);
        QCOMPARE(steel->lamda, 0.02);
        QVERIFY(FindChimneyMaterial(kBrick25));
        QVERIFY(!FindChimneyMaterial(QStringLiteral("Кирпич толщиной 25см сечение 25х25 см"))); // one blank
    }

    void fuelQuantities_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<double>("expenditory");
        QTest::addColumn<double>("air");
        QTest::addColumn<double>("specific");
        // 100 kW, efficiency 0.92, excess air 1.4:
        // consumption 100 * 858 / (0.92 * Q); air a * Q / 1000; volume v * 1.4 * air
        // gas: 85800 / 7360 = 11.65761; 1.12 * 8 = 8.96; 1.11 * 1.4 * 8.96 = 13.92384
        QTest::newRow("gas") << QStringLiteral("Газ природный") << 11.65761 << 8.96 << 13.92384;
        // LPG: 85800 / 9936 = 8.63527; 1.12 * 10.8 = 12.096; 1.554 * 12.096 = 18.79718
        QTest::newRow("lpg") << QStringLiteral("СУГ") << 8.63527 << 12.096 << 18.79718;
        // diesel: 85800 / 9476 = 9.05445; 1.1 * 10.3 = 11.33; 1.54 * 11.33 = 17.4482
        QTest::newRow("diesel") << QStringLiteral("Дизельное топливо") << 9.05445 << 11.33 << 17.4482;
        // coal: 85800 / 5934 = 14.45905; 7.095; 1.54 * 7.095 = 10.9263
        QTest::newRow("coal") << QStringLiteral("Уголь") << 14.45905 << 7.095 << 10.9263;
        // wood: 85800 / 2723.2 = 31.50705; 1.6 * 2.96 = 4.736; 1.652 * 4.736 = 7.82387
        QTest::newRow("wood") << QStringLiteral("Дрова") << 31.50705 << 4.736 << 7.82387;
        // fuel oil: 85800 / 8832 = 9.71467; 10.56; 1.54 * 10.56 = 16.2624
        QTest::newRow("fuel oil") << QStringLiteral("Мазут") << 9.71467 << 10.56 << 16.2624;
        // peat: 85800 / 2668 = 32.15892; 1.8 * 2.9 = 5.22; 1.582 * 5.22 = 8.25804
        QTest::newRow("peat") << QStringLiteral("Торф") << 32.15892 << 5.22 << 8.25804;
    }

    void fuelQuantities()
    {
        QFETCH(QString, fuel);
        QFETCH(double, expenditory);
        QFETCH(double, air);
        QFETCH(double, specific);
        ChimneyData data;
        data.FuelType = fuel;
        data.Power = 100.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated);
        QVERIFY(Near(data.Expenditory, expenditory, 1e-4));
        QVERIFY(Near(data.AirRequirement, air, 1e-9));
        QVERIFY(Near(data.BurningVolumeSpecific, specific, 1e-4));
        QVERIFY(Near(data.BurningVolumeNorm, expenditory * specific, 1e-2));
    }

    void zeroEfficiencyRefused()
    {
        ChimneyData data;
        data.Power = 100.0;
        data.KPD = 0.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::EfficiencyNotGiven);
        QCOMPARE(data.Expenditory, 0.0);
        data.KPD = -0.5;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::EfficiencyNotGiven);
        data.FuelType.clear();
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::UnknownFuel);
    }

    // The gas cools along the section by the heat balance of the wall,
    // c V dt = -3.6 k (t - t_around) dA, whose solution is
    // t_out = t_around + (t_in - t_around) exp(-NTU), NTU = 3.6 k A / (c V);
    // its mean along the section is t_around + (t_in - t_out) / NTU.
    void workedSection()
    {
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::Calculated);
        // A = 0.2 pi 5 = 3.1415927; NTU = 3.6 * 3.71 * 3.1415927 / (1.38 * 150)
        //   = 41.959111 / 207 = 0.2027010; exp(-0.2027010) = 0.8165223
        // end 20 + 180 * 0.8165223 = 166.9740; cooling 33.0260;
        // mean 20 + 33.0260 / 0.2027010 = 20 + 162.9295 = 182.9295 (the plain mean gave 183.4870)
        QVERIFY(Near(s.PosLengthTotal, 5.0));
        QVERIFY(Near(s.SizeTotal, 0.2));
        QVERIFY(Near(s.TempDelta, 33.0260));
        QVERIFY(Near(s.TempOut, 166.9740));
        QVERIFY(Near(s.TempAver, 182.9295));
        // flow 10 * 15 / 3600 * (182.9295 / 273 + 1) = 0.0416667 * 1.6700714 = 0.0695863
        QVERIFY(Near(s.ExpenditoryVolume, 0.0695863, 5e-7));
        // velocity 0.0695863 / (pi 0.2^2 / 4 = 0.0314159) = 2.21500
        QVERIFY(Near(s.GasVelocity, 2.2150));
        // weight 1.26 * 273 / 455.9295 = 0.754459
        QVERIFY(Near(s.GasWeight, 0.754459, 5e-6));
        QVERIFY(Near(s.KMSSum, 1.2));
        // loss (25 * 0.04 + 1.2) * 2.21500^2 * 0.754459 / 19.62 = 2.2 * 4.906225 * 0.754459 / 19.62 = 0.415056
        QVERIFY(Near(s.PressureLoss, 0.415056, 5e-6));
        QVERIFY(s.Material.koeff == 3.71);
    }

    // A heat-transfer textbook's square duct: 0.2 x 0.2 m, 8 m, h 13.5
    // W/m2K, air in at 80 degC, wall at 60 degC, m c 151.2 W/K: it leaves at
    // 71.3 degC having given off 1313 W. Entered through the program's own
    // inputs: a square section of the same sides and length, 60 degC around,
    // 80 degC at its inlet, brick 25x25 (k 3.71) and natural gas (c 1.38),
    // the gas volume V chosen so that 3.6 k / (c V) = h / (m c):
    //   V = 3.6 * 3.71 * 151.2 / (1.38 * 13.5) = 2019.4272 / 18.63 = 108.39652 m3/h
    //   surface 2 (0.2 + 0.2) * 8 = 6.4 m2 (pi d L with d = 0.2 would be 5.0265, pi/4 of it)
    //   NTU = 13.5 * 6.4 / 151.2 = 86.4 / 151.2 = 0.5714286; exp(-0.5714286) = 0.5647181
    //   end 60 + 20 * 0.5647181 = 71.2944 degC; heat 151.2 * (80 - 71.2944) = 1316.3 W
    //   (the book's 1313 W within 0.3 %); over pi d L: NTU 0.4488, end 72.77 degC, 1093 W.
    void textbookSquareDuct()
    {
        FlueGasData gas;
        gas.FuelType = QStringLiteral("Газ природный");
        gas.TemperatureGas = 80.0;
        gas.Expenditory = 1.0;
        gas.BurningVolumeSpecific = 3.6 * 3.71 * 151.2 / (1.38 * 13.5);
        gas.BurningVolumeNorm = gas.BurningVolumeSpecific;
        ChimneySection s(QStringLiteral("Участок 1"));
        s.Material.type = kBrick25;
        s.ChimneySize = 1;
        s.SizeA = 0.2;
        s.SizeB = 0.2;
        s.PosLengthVert = 8.0;
        s.TempAround = 60.0;
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::Calculated);
        QVERIFY(Near(sectionPerimeter(s), 0.8, 1e-12));
        QVERIFY(Near(sectionFlowArea(s), 0.04, 1e-12));
        QVERIFY2(Near(s.TempOut, 71.2944), qPrintable(QString::number(s.TempOut, 'f', 6)));
        QVERIFY(Near(151.2 * s.TempDelta, 1316.3, 0.05));
        QVERIFY(std::abs(151.2 * s.TempDelta - 1313.0) / 1313.0 < 0.003);
        // The same surface entered as a round section of pi d = 0.8.
        ChimneySection round = s;
        round.ChimneySize = 0;
        round.SizeD = 0.8 / 3.14159265358979323846;
        QCOMPARE(calcSection(round, gas, 0.0), ChimneyStatus::Calculated);
        QVERIFY(Near(round.TempOut, s.TempOut, 1e-9));
    }

    // A rectangular section cools over its perimeter, the gas moves through
    // a b, and the equivalent diameter 2ab/(a+b) is only the friction term's.
    // The worked gas (10 kg/h, 15 m3/kg, 150 m3/h, 200 degC), brick 25x25,
    // 0.2 x 0.3 m, vertical 5 m, 20 degC around, a contraction and a bend:
    //   surface 2 (0.2 + 0.3) * 5 = 5 m2; NTU = 3.6 * 3.71 * 5 / (1.38 * 150) = 66.78 / 207 = 0.3226087
    //   exp(-0.3226087) = 0.7242572; end 20 + 180 * 0.7242572 = 150.3663; cooling 49.6337
    //   mean 20 + 49.6337 / 0.3226087 = 173.8511
    //   flow 0.0416667 * (173.8511 / 273 + 1) = 0.0682007 m3/s; velocity 0.0682007 / 0.06 = 1.136679 m/s
    //   (over pi 0.24^2 / 4 = 0.0452389 it would be 1.5076, +33 %)
    //   weight 1.26 * 273 / 446.8511 = 0.769787
    //   loss (5 / 0.24 * 0.04 + 1.2) * 1.136679^2 * 0.769787 / 19.62 = 2.0333333 * 1.2920387 * 0.769787 / 19.62
    //     = 0.103075
    void rectangularSection()
    {
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        s.ChimneySize = 1;
        s.SizeA = 0.2;
        s.SizeB = 0.3;
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::Calculated);
        QVERIFY(Near(s.SizeTotal, 0.24, 1e-12));
        QVERIFY(Near(sectionPerimeter(s), 1.0, 1e-12));
        QVERIFY(Near(sectionFlowArea(s), 0.06, 1e-12));
        QVERIFY(Near(s.TempOut, 150.3663));
        QVERIFY(Near(s.TempDelta, 49.6337));
        QVERIFY(Near(s.TempAver, 173.8511));
        QVERIFY(Near(s.ExpenditoryVolume, 0.0682007, 5e-7));
        QVERIFY(Near(s.GasVelocity, 1.136679, 5e-6));
        QVERIFY(Near(s.GasWeight, 0.769787, 5e-6));
        QVERIFY(Near(s.PressureLoss, 0.103075, 5e-6));
    }

    // A section's mean is the mean of its exponential profile,
    // t_around + (t_in - t_out) / NTU: below the plain mean where the gas
    // cools much, the plain mean where it hardly cools, the inlet without
    // cooling. Round 0.2 m brick 25x25 sections, 200 degC in, 20 around:
    void sectionMeanByItsProfile_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("mean");
        // 5 m, V 150: NTU 0.2027010, cooling 33.0260, 20 + 33.0260 / 0.2027010 = 182.9295
        QTest::newRow("little cooling") << 5.0 << 150.0 << 182.9295;
        // 10 m, V 15: NTU = 3.6 * 3.71 * 6.2831853 / (1.38 * 15) = 4.0540204; exp(-NTU) = 0.0173525
        //   cooling 180 * 0.9826475 = 176.8766; mean 20 + 176.8766 / 4.0540204 = 63.6299
        //   (the plain mean would be 111.5618)
        QTest::newRow("much cooling") << 10.0 << 15.0 << 63.6299;
        // 1 mm, V 150: NTU 4.054e-5, the mean within 1e-6 of the plain mean 200 - 0.0072971 / 2 = 199.99635
        QTest::newRow("hardly any") << 0.001 << 150.0 << 199.99635;
        // No length: no surface, no cooling, the inlet.
        QTest::newRow("no surface") << 0.0 << 150.0 << 200.0;
    }

    void sectionMeanByItsProfile()
    {
        QFETCH(double, length);
        QFETCH(double, volume);
        QFETCH(double, mean);
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        gas.BurningVolumeNorm = volume;
        gas.Expenditory = volume / gas.BurningVolumeSpecific;
        s.PosLengthVert = length;
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::Calculated);
        QVERIFY2(Near(s.TempAver, mean), qPrintable(QString::number(s.TempAver, 'f', 6)));
        QVERIFY(s.TempAver <= (200.0 + s.TempOut) / 2.0 + 1e-9);
        QVERIFY(s.TempAver >= s.TempOut);
    }

    void coolingBeforeLowersInlet()
    {
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        // inlet 200 - 30 = 170: end 20 + 150 * 0.8165223 = 142.4783, cooling 27.5217
        QCOMPARE(calcSection(s, gas, 30.0), ChimneyStatus::Calculated);
        QVERIFY(Near(s.TempDelta, 27.5217));
        QVERIFY(Near(s.TempOut, 142.4783));
    }

    // A 5 kW gas boiler (0.92, excess air 1.4, 200 degC, 20 degC outdoors)
    // with one vertical section of 10 m, brick 12 cm (k 2.55, lambda 0.04),
    // round 0.2 m, 20 degC around, no local resistance:
    //   fuel 5 * 858 / (0.92 * 8000) = 0.5828804 m3/h; 1.11 * 1.4 * 8.96 = 13.92384 m3/m3;
    //   V = 0.5828804 * 13.92384 = 8.1159339 m3/h
    //   A = 0.2 pi 10 = 6.2831853; 3.6 * 2.55 * 6.2831853 / (1.38 * 8.1159339) = 57.679641 / 11.199989
    //     = 5.149973; exp(-5.149973) = 0.0057996
    //   end 20 + 180 * 0.0057996 = 21.0439 (the linear form gave 180 / (1 / 5.149973 + 0.5)
    //     = 259.30 of cooling and -59.30 at the end); cooling 178.9561;
    //   mean along the flue 20 + 178.9561 / 5.149973 = 54.7489 (the plain mean of inlet and end,
    //     110.5220, made a draught of 3.08)
    //   flow 0.5828804 * 13.92384 / 3600 * (54.7489 / 273 + 1) = 0.0022544 * 1.2005455 = 0.00270654 m3/s
    //   velocity 0.00270654 / (0.04 pi / 4) = 0.0861519 m/s; weight 1.26 * 273 / 327.7489 = 1.049523
    //   loss (50 * 0.04) * 0.0861519^2 * 1.049523 / 19.62 = 0.00079406
    //   draught (352.989 / 293 - 273 / 327.7489 * 1.26) * 10 = (1.2047406 - 1.0495229) * 10 = 1.552178;
    //   1.552178 - 0.000794 = 1.5514 to spare.
    void fiveKilowattBoiler()
    {
        ChimneyData data;
        data.Power = 5.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated);
        QVERIFY(Near(data.BurningVolumeNorm, 8.1159339, 1e-6));
        ChimneySection s(QStringLiteral("Участок 1"));
        s.Material.type = QStringLiteral("Кирпич толщиной 12 см");
        s.SizeD = 0.2;
        s.PosLengthVert = 10.0;
        s.SerialNumber = 0;
        data.Sections.insert(s);
        data.ChimneyHeight = chimneyHeight(data);
        QCOMPARE(calcAllSections(data), ChimneyStatus::Calculated);
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        const ChimneySection& r = *data.Sections.begin();
        QVERIFY2(Near(r.TempOut, 21.0439), qPrintable(QString::number(r.TempOut, 'f', 6)));
        QVERIFY(Near(r.TempDelta, 178.9561));
        QVERIFY(Near(r.TempAver, 54.7489));
        QVERIFY(Near(r.ExpenditoryVolume, 0.00270654, 5e-9));
        QVERIFY(Near(r.GasVelocity, 0.0861519, 5e-7));
        QVERIFY(Near(r.GasWeight, 1.049523, 5e-6));
        QVERIFY(Near(r.PressureLoss, 0.00079406, 5e-9));
        QVERIFY(Near(data.TempAver, 54.7489));
        QVERIFY(Near(data.SelfDraft, 1.552178, 5e-6));
        QCOMPARE(draughtVerdict(data),
                 QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 1.55 мм. вод. ст."));
    }

    // However small the load or long the section, the gas approaches the
    // air around and never passes it: 1 kW down to a 1000 m section of
    // uninsulated steel, air around at 20, -30 and 60 degC.
    void coolingNeverPassesTheAir_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("around");
        QTest::newRow("100 kW, 5 m") << 100.0 << 5.0 << 20.0;
        QTest::newRow("5 kW, 10 m") << 5.0 << 10.0 << 20.0;
        QTest::newRow("1 kW, 50 m, frost") << 1.0 << 50.0 << -30.0;
        QTest::newRow("0.01 kW, 1000 m") << 0.01 << 1000.0 << 20.0;
        QTest::newRow("hot air around") << 1.0 << 30.0 << 60.0;
    }

    void coolingNeverPassesTheAir()
    {
        QFETCH(double, power);
        QFETCH(double, length);
        QFETCH(double, around);
        ChimneyData data;
        data.Power = power;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated);
        ChimneySection s(QStringLiteral("Участок 1"));
        s.Material.type = QStringLiteral("Сталь неутепленная");
        s.SizeD = 0.2;
        s.PosLengthVert = length;
        s.TempAround = around;
        QCOMPARE(calcSection(s, data, 0.0), ChimneyStatus::Calculated);
        QVERIFY2(s.TempOut >= around && s.TempOut <= 200.0, qPrintable(QString::number(s.TempOut)));
        QVERIFY(s.TempDelta >= 0.0 && s.TempDelta <= 200.0 - around);
        QVERIFY(s.TempAver >= around && s.TempAver <= 200.0);
        QVERIFY(s.GasWeight > 0.0 && s.GasVelocity > 0.0 && s.PressureLoss > 0.0);
        // A second section after it starts where the first ended and ends
        // no colder than the air around.
        ChimneySection next = s;
        QCOMPARE(calcSection(next, data, s.TempDelta), ChimneyStatus::Calculated);
        QVERIFY(next.TempOut >= around && next.TempOut <= s.TempOut + 1e-9);
    }

    // Without a load no gas flows: the section keeps its length, diameter
    // and local resistances, and nothing is computed as if gas flowed (no
    // cooling, temperatures, flow, velocity, weight or loss); the totals are
    // 0 and there is no verdict. Also without an efficiency.
    void noLoadNoGas_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("efficiency");
        QTest::newRow("0 kW") << 0.0 << 0.92;
        QTest::newRow("rounds to 0 kW") << 0.000001 << 0.92;
        QTest::newRow("no efficiency") << 100.0 << 0.0;
    }

    void noLoadNoGas()
    {
        QFETCH(double, power);
        QFETCH(double, efficiency);
        ChimneyData data;
        data.Power = power;
        data.KPD = efficiency;
        if (calcFuelQuantities(data) == ChimneyStatus::EfficiencyNotGiven)
            data.Expenditory = data.BurningVolumeSpecific = data.BurningVolumeNorm = 0.0; // as the page does
        QVERIFY(!hasGasFlow(data));
        data.ChimneyHeight = 10.0;
        ChimneySection s(QStringLiteral("Участок 1"));
        s.Material.type = QStringLiteral("Кирпич толщиной 12 см");
        s.SizeD = 0.2;
        s.PosLengthVert = 10.0;
        s.KMS[7] = 1;
        // Results of an earlier load are not kept.
        s.TempDelta = s.TempOut = s.TempAver = s.GasWeight = s.PressureLoss = 99.0;
        data.Sections.insert(s);
        QCOMPARE(calcAllSections(data), ChimneyStatus::Calculated);
        const ChimneySection& r = *data.Sections.begin();
        QCOMPARE(r.PosLengthTotal, 10.0);
        QCOMPARE(r.SizeTotal, 0.2);
        QCOMPARE(r.KMSSum, 1.5);
        for (double value : {r.TempDelta, r.TempOut, r.TempAver, r.ExpenditoryVolume, r.GasVelocity, r.GasWeight,
                             r.PressureLoss})
            QCOMPARE(value, 0.0);
        data.SelfDraft = 5.0;
        data.PressureLossTotal = 1.0;
        data.TempAver = 100.0;
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        QCOMPARE(data.PressureLossTotal, 0.0);
        QCOMPARE(data.TempAver, 0.0);
        QCOMPARE(data.SelfDraft, 0.0);
        bool sufficient = true;
        QCOMPARE(draughtVerdict(data, &sufficient), QString());
        QVERIFY(!sufficient);
    }

    // The module's numbers: values with the digits they have up to two
    // decimals, results as every result is shown (at most three decimals),
    // both without a tail of zeros (5, not 5.00), a value below 1 with up to
    // four significant digits.
    void shownNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shownAsValue");
        QTest::addColumn<QString>("shownAsResult");
        QTest::newRow("200") << 200.0 << "200" << "200";
        QTest::newRow("1.2") << 1.2 << "1.2" << "1.2";
        QTest::newRow("7.33") << 7.33 << "7.33" << "7.33";
        QTest::newRow("0") << 0.0 << "0" << "0";
        QTest::newRow("-0") << -0.0 << "0" << "0";
        QTest::newRow("166.9740189") << 166.9740189 << "166.97" << "166.974";
        QTest::newRow("166.9295244") << 166.9295244 << "166.93" << "166.93";
        QTest::newRow("2.21771") << 2.21771 << "2.22" << "2.218";
        // The first section of the end-to-end chimney: cooling, mean
        // temperature and velocity.
        QTest::newRow("24.51712") << 24.51712 << "24.52" << "24.517";
        QTest::newRow("187.44237") << 187.44237 << "187.44" << "187.442";
        QTest::newRow("2.42063") << 2.42063 << "2.42" << "2.421";
        QTest::newRow("12.125") << 12.125 << "12.13" << "12.125";
        QTest::newRow("0.0696714") << 0.0696714 << "0.06967" << "0.06967";
        QTest::newRow("0.75354") << 0.75354 << "0.7535" << "0.7535";
        QTest::newRow("0.5") << 0.5 << "0.5" << "0.5";
        QTest::newRow("0.005") << 0.005 << "0.005" << "0.005";
        QTest::newRow("0.00092918") << 0.00092918 << "0.0009292" << "0.0009292";
        QTest::newRow("-59.3") << -59.3 << "-59.3" << "-59.3";
    }

    void shownNumbers()
    {
        QFETCH(double, value);
        QTEST(shownValue(value), "shownAsValue");
        QTEST(shownResult(value), "shownAsResult");
        QCOMPARE(shownValue(value).section(QLatin1Char('.'), 1).size(), shownDecimals(value));
        QCOMPARE(shownResult(value), QuorelModuleSkeleton::ResultText(value + 0.0));
    }

    void geometry_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("horizontal");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("size");
        QTest::newRow("horizontal") << 1 << 0 << 2.0 << 7.0 << 0.0 << 0.0 << 2.0 << 0.0;
        QTest::newRow("vertical") << 0 << 0 << 9.0 << 3.0 << 0.0 << 0.0 << 3.0 << 0.0;
        // sqrt(9 + 16) = 5; 2 * 0.2 * 0.3 / 0.5 = 0.24
        QTest::newRow("inclined square") << 2 << 1 << 4.0 << 3.0 << 0.2 << 0.3 << 5.0 << 0.24;
        QTest::newRow("square 0 x 0") << 0 << 1 << 0.0 << 3.0 << 0.0 << 0.0 << 3.0 << 0.0;
    }

    void geometry()
    {
        QFETCH(int, position);
        QFETCH(int, shape);
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, length);
        QFETCH(double, size);
        ChimneySection s;
        s.SectionPosition = position;
        s.ChimneySize = shape;
        s.PosLengthHorz = horizontal;
        s.PosLengthVert = vertical;
        s.SizeA = a;
        s.SizeB = b;
        calcSectionGeometry(s);
        QVERIFY(Near(s.PosLengthTotal, length, 1e-12));
        QVERIFY(Near(s.SizeTotal, size, 1e-12));
    }

    void noWallSurfaceNoCooling_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("diameter");
        QTest::newRow("zero length") << 0.0 << 0.2;
        QTest::newRow("zero size") << 5.0 << 0.0;
    }

    void noWallSurfaceNoCooling()
    {
        QFETCH(double, length);
        QFETCH(double, diameter);
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        s.PosLengthVert = length;
        s.SizeD = diameter;
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::Calculated);
        QCOMPARE(s.TempDelta, 0.0);
        QCOMPARE(s.TempOut, 200.0);
        QVERIFY(std::isfinite(s.GasVelocity) && std::isfinite(s.PressureLoss));
        if (diameter == 0.0)
        {
            QCOMPARE(s.GasVelocity, 0.0);
            QCOMPARE(s.PressureLoss, 0.0);
        }
    }

    void allLocalResistances()
    {
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        for (int& count : s.KMS)
            count = 1;
        calcSection(s, gas, 0.0);
        // 0.3 + 0.43 + 0.9 + 1.2 + 0.5 + 0.5 + 1.5 + 1.5 + 0.5 = 7.33
        QVERIFY(Near(s.KMSSum, 7.33, 1e-12));
    }

    void unknownMaterialAndFuel()
    {
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        s.Material.type = QStringLiteral("Бетон");
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::UnknownMaterial);
        QCOMPARE(s.TempDelta, 0.0);
        s.Material.type = kBrick25;
        gas.FuelType.clear();
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::UnknownFuel);
        QVERIFY(Near(s.PosLengthTotal, 5.0));
    }

    void selfDraught_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<double>("draught");
        // Three vertical sections with mean temperatures 183.4357, 180 and 170 over heights of
        // 1, 2 and 2 m, and a horizontal connector of 3 m at 250 degC that adds no height:
        // mean (183.4357 * 1 + 180 * 2 + 170 * 2) / 5 = 883.4357 / 5 = 176.68714;
        // height 5 m, outdoor 20 degC: (352.989 / 293 - 273 / 449.68714 * rho) * 5
        // 352.989 / 293 = 1.2047406; 273 / 449.68714 = 0.6070887
        // rho 1.26: (1.2047406 - 0.7649318) * 5 = 2.199044
        // rho 1.3:  (1.2047406 - 0.7892154) * 5 = 2.077626
        QTest::newRow("gas") << QStringLiteral("Газ природный") << 2.199044;
        QTest::newRow("lpg") << QStringLiteral("СУГ") << 2.199044;
        QTest::newRow("diesel") << QStringLiteral("Дизельное топливо") << 2.077626;
        QTest::newRow("coal") << QStringLiteral("Уголь") << 2.077626;
        QTest::newRow("wood") << QStringLiteral("Дрова") << 2.077626;
        QTest::newRow("fuel oil") << QStringLiteral("Мазут") << 2.077626;
        QTest::newRow("peat") << QStringLiteral("Торф") << 2.077626;
    }

    void selfDraught()
    {
        QFETCH(QString, fuel);
        QFETCH(double, draught);
        ChimneyData data;
        data.FuelType = fuel;
        data.Power = 100.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated); // gas flows
        const double means[4] = {183.4357, 180.0, 170.0, 250.0};
        const double heights[4] = {1.0, 2.0, 2.0, 0.0};
        const double losses[4] = {0.4155, 0.2, 0.1, 0.05};
        for (int i = 0; i < 4; ++i)
        {
            ChimneySection s(QStringLiteral("Участок %1").arg(i + 1));
            s.TempAver = means[i];
            s.PressureLoss = losses[i];
            s.PosLengthVert = heights[i];
            s.PosLengthHorz = heights[i] > 0.0 ? 0.0 : 3.0;
            s.PosLengthTotal = heights[i] > 0.0 ? heights[i] : 3.0;
            data.Sections.insert(s);
        }
        data.ChimneyHeight = chimneyHeight(data);
        QCOMPARE(data.ChimneyHeight, 5.0);
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        QVERIFY2(Near(data.TempAver, 176.68714, 5e-6), qPrintable(QString::number(data.TempAver, 'f', 6)));
        QVERIFY(Near(data.PressureLossTotal, 0.7655, 1e-9));
        QVERIFY(Near(data.SelfDraft, draught, 5e-6));
        bool sufficient = false;
        QVERIFY(draughtVerdict(data, &sufficient).startsWith(QStringLiteral("Самотяга дымовой трубы превышает")));
        QVERIFY(sufficient);
    }

    // One flue of 8 m, the same whether entered as one, two or three
    // sections: the means of the parts weighted by their heights are the
    // mean of the whole profile. A 20 kW gas boiler (0.92, 1.4, 200 degC,
    // 20 degC outdoors), uninsulated steel (k 4.64, lambda 0.02), round
    // 0.15 m, 20 degC around:
    //   fuel 20 * 858 / (0.92 * 8000) = 2.3315217 m3/h; V = 2.3315217 * 13.92384 = 32.463736 m3/h
    //   NTU per metre 3.6 * 4.64 * 0.15 pi / (1.38 * 32.463736) = 7.8715641 / 44.799955 = 0.1757050
    //   8 m: NTU 1.4056397, exp(-NTU) = 0.2452101; end 20 + 180 * 0.2452101 = 64.1378;
    //   cooling 135.8622; mean 20 + 135.8622 / 1.4056397 = 116.6550
    //   draught (352.989 / 293 - 273 / 389.6550 * 1.26) * 8 = (1.2047406 - 0.8827810) * 8 = 2.575678
    // As 1 + 7 m: means 185.0734 and 106.8810, (185.0734 + 7 * 106.8810) / 8 = 116.6550;
    // as 2 + 3 + 3 m: 171.7739, 118.4491, 78.1151: (343.5478 + 355.3473 + 234.3453) / 8 = 116.6550.
    void oneFlueAsSeveralSections_data()
    {
        QTest::addColumn<QList<double>>("parts");
        QTest::newRow("one") << QList<double>{8.0};
        QTest::newRow("two") << QList<double>{1.0, 7.0};
        QTest::newRow("three") << QList<double>{2.0, 3.0, 3.0};
    }

    void oneFlueAsSeveralSections()
    {
        QFETCH(QList<double>, parts);
        ChimneyData data;
        data.Power = 20.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated);
        QVERIFY(Near(data.BurningVolumeNorm, 32.463736, 1e-6));
        int number = 0;
        for (double part : parts)
        {
            ChimneySection s(QStringLiteral("Участок %1").arg(number + 1));
            s.Material.type = QStringLiteral("Сталь неутепленная");
            s.SizeD = 0.15;
            s.PosLengthVert = part;
            s.SerialNumber = number++;
            data.Sections.insert(s);
        }
        data.ChimneyHeight = chimneyHeight(data);
        QCOMPARE(calcAllSections(data), ChimneyStatus::Calculated);
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        double end = 1e9;
        for (const ChimneySection& s : data.Sections)
            end = std::min(end, s.TempOut);
        QVERIFY(Near(end, 64.1378));
        QVERIFY2(Near(data.TempAver, 116.6550), qPrintable(QString::number(data.TempAver, 'f', 6)));
        QVERIFY(std::abs(data.SelfDraft - 2.575678) / 2.575678 < 0.005);
        QVERIFY(Near(data.SelfDraft, 2.575678, 5e-5));
    }

    // A horizontal connector adds no height: the chimney's mean is its
    // stack's, and the draught that of the stack's gas over the stack's
    // height. The boiler and steel of the flue above; a 1 m horizontal
    // connector, then an 8 m stack:
    //   connector NTU 0.1757050: end 20 + 180 * exp(-0.1757046) = 20 + 180 * 0.8388654 = 170.9958
    //   stack from 170.9958: end 20 + 150.9958 * 0.2452101 = 57.0257; cooling 113.9701;
    //   mean 20 + 113.9701 / 1.4056397 = 101.0806
    //   draught (1.2047406 - 273 / 374.0806 * 1.26) * 8 = (1.2047406 - 0.9195345) * 8 = 2.281649
    //   (the plain mean with the connector's 185.0734, 143.0770, would raise it)
    void horizontalConnectorAddsNoDraught()
    {
        ChimneyData data;
        data.Power = 20.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated);
        ChimneySection connector(QStringLiteral("Боров"));
        connector.Material.type = QStringLiteral("Сталь неутепленная");
        connector.SizeD = 0.15;
        connector.SectionPosition = 1;
        connector.PosLengthHorz = 1.0;
        connector.SerialNumber = 0;
        ChimneySection stack(QStringLiteral("Труба"));
        stack.Material.type = QStringLiteral("Сталь неутепленная");
        stack.SizeD = 0.15;
        stack.PosLengthVert = 8.0;
        stack.SerialNumber = 1;
        data.Sections.insert(connector);
        data.Sections.insert(stack);
        data.ChimneyHeight = chimneyHeight(data);
        QCOMPARE(data.ChimneyHeight, 8.0);
        QCOMPARE(calcAllSections(data), ChimneyStatus::Calculated);
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        const ChimneySection& c = *data.Sections.find(connector);
        const ChimneySection& t = *data.Sections.find(stack);
        QVERIFY(Near(c.TempOut, 170.9958));
        QVERIFY(Near(t.TempAver, 101.0806));
        QCOMPARE(data.TempAver, t.TempAver);
        QVERIFY2(Near(data.SelfDraft, 2.281649, 5e-6), qPrintable(QString::number(data.SelfDraft, 'f', 6)));
    }

    // Sections without vertical height make no draught.
    void noHeightNoDraught()
    {
        ChimneyData data;
        data.Power = 20.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated);
        ChimneySection connector(QStringLiteral("Боров"));
        connector.Material.type = QStringLiteral("Сталь неутепленная");
        connector.SizeD = 0.15;
        connector.SectionPosition = 1;
        connector.PosLengthHorz = 1.0;
        data.Sections.insert(connector);
        data.ChimneyHeight = chimneyHeight(data);
        QCOMPARE(calcAllSections(data), ChimneyStatus::Calculated);
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        QCOMPARE(data.SelfDraft, 0.0);
        // Its gas: the connector's mean, 20 + 29.0042 / 0.1757050 = 185.0734
        QVERIFY(Near(data.TempAver, 185.0734));
        QVERIFY(data.PressureLossTotal > 0.0);
    }

    // With a load but no section there is nothing to judge: totals of 0 and
    // no verdict, as without a load.
    void totalsWithoutSections()
    {
        ChimneyData data;
        data.Power = 100.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated);
        data.SelfDraft = 3.0;
        data.PressureLossTotal = 2.5;
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        QCOMPARE(data.SelfDraft, 0.0);
        QCOMPARE(data.PressureLossTotal, 0.0);
        bool sufficient = true;
        QCOMPARE(draughtVerdict(data, &sufficient), QString());
        QVERIFY(!sufficient);
        data.SelfDraft = 3.0;
        QCOMPARE(draughtVerdict(data), QString());
    }

    void noVerdictWithoutLoad_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("draught");
        QTest::addColumn<QString>("verdict");
        const QString spare =
            QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 1.5 мм. вод. ст.");
        QTest::newRow("0 kW") << 0.0 << 3.0 << QString();
        QTest::newRow("rounds to 0 kW") << 0.000001 << 3.0 << QString();
        QTest::newRow("negative") << -5.0 << 3.0 << QString();
        // 3.0 - 1.5 = 1.5 mm of water to spare.
        QTest::newRow("1 kW") << 1.0 << 3.0 << spare;
        // Even: none to spare; -0 shows no sign.
        QTest::newRow("even") << 1.0 << 1.5
                              << QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на "
                                                "0 мм. вод. ст.");
        // 1.5 - 1.495 = 0.005 short: the digits it has, not 0.01.
        QTest::newRow("short by 0.005") << 1.0 << 1.495
                                        << QStringLiteral("Аэродинамическое сопротивление превышает\nсамотягу "
                                                          "дымовой трубы на 0.005 мм. вод. ст.");
    }

    void noVerdictWithoutLoad()
    {
        QFETCH(double, power);
        QFETCH(double, draught);
        QFETCH(QString, verdict);
        ChimneyData data;
        data.Power = power;
        calcFuelQuantities(data);
        data.Sections.insert(ChimneySection(QStringLiteral("Участок 1")));
        data.SelfDraft = draught;
        data.PressureLossTotal = 1.5;
        bool sufficient = true;
        QCOMPARE(draughtVerdict(data, &sufficient), verdict);
        QCOMPARE(sufficient, verdict.startsWith(QStringLiteral("Самотяга")));
    }

    // A fuel the list lacks gives no fuel results and no totals to show, so
    // no verdict either, whatever results the project stored: the chimney of
    // the end-to-end test (draught 7.06 against 0.9279, 6.13 to spare) with
    // its fuel «Газ природный» renamed.
    void noVerdictForAFuelTheListLacks()
    {
        ChimneyData data;
        data.Power = 100.0;
        data.Expenditory = 11.657609;
        data.BurningVolumeSpecific = 13.92384;
        data.BurningVolumeNorm = 162.318678;
        data.SelfDraft = 7.056105;
        data.PressureLossTotal = 0.927937;
        data.Sections.insert(ChimneySection(QStringLiteral("Участок 1")));
        QVERIFY(totalsShown(data));
        QCOMPARE(draughtVerdict(data),
                 QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 6.13 мм. вод. ст."));
        for (const QString& fuel : {QStringLiteral("Нечто"), QString()})
        {
            data.FuelType = fuel;
            QVERIFY(!fuelResultsShown(data));
            QVERIFY(!totalsShown(data));
            bool sufficient = true;
            QCOMPARE(draughtVerdict(data, &sufficient), QString());
            QVERIFY(!sufficient);
        }
    }

    void heightAndCooling()
    {
        ChimneyData data;
        ChimneySection a(QStringLiteral("Участок 10"));
        a.SerialNumber = 2;
        a.PosLengthVert = 3.0;
        a.TempDelta = 10.0;
        ChimneySection b(QStringLiteral("Участок 2"));
        b.SerialNumber = 0;
        b.PosLengthVert = 1.5;
        b.TempDelta = 4.0;
        data.Sections.insert(a);
        data.Sections.insert(b);
        QCOMPARE(chimneyHeight(data), 4.5);
        QCOMPARE(sumTempDelta(data, true, 0), 14.0);
        QCOMPARE(sumTempDelta(data, false, 2), 4.0);
        QCOMPARE(sumTempDelta(data, false, 0), 0.0);
    }

    void roundTrip()
    {
        ChimneyData data;
        data.Power = 120.0;
        data.ChimneyHeight = 7.5;
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        calcSection(s, gas, 0.0);
        s.SerialNumber = 0;
        data.Sections.insert(s);
        ChimneySection t(QStringLiteral("Участок 10"));
        t.Material = *FindChimneyMaterial(QStringLiteral("Сталь неутепленная"));
        t.SerialNumber = 1;
        data.Sections.insert(t);
        const QString text = ChimneyElementText(data);
        // Name order: "Участок 1" < "Участок 10".
        QVERIFY(text.indexOf(QStringLiteral("Участок 10")) > text.indexOf(QStringLiteral("\"Участок 1\"")));
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(QuorelAuxiliary::ToProjectFileBytes(text))));
        ChimneyData read;
        QVERIFY(ReadChimneyElement(document.documentElement(), read));
        QVERIFY(read == data);
        QVERIFY(read.Sections.begin()->SameValues(s));
        QVERIFY(read.Sections.rbegin()->SameValues(t));
        QCOMPARE(ChimneyElementText(read), text);
    }

    void defaultsWritten()
    {
        const QString text = ChimneyElementText(ChimneyData());
        QVERIFY2(text.contains(QStringLiteral("<KPD value=\"0.92\"/>")), qPrintable(text.left(300)));
        QVERIFY(text.contains(QStringLiteral("<FuelType value=\"Газ природный\"/>")));
        QVERIFY(!text.contains(QStringLiteral("ChimneySection")));
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<QuorelChimneyAerodynamics/>")));
        ChimneyData read;
        QVERIFY(ReadChimneyElement(document.documentElement(), read));
        QVERIFY(read == ChimneyData());
        QCOMPARE(read.KPD, 0.92);
    }
};

QTEST_APPLESS_MAIN(TestChimneyCalculation)
#include "tst_chimney_calculation.moc"
