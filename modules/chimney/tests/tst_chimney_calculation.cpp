// Fuel quantities, the section calculation, the totals with the self-draught
// and the project element of the chimney module, against values worked out
// by hand.

#include "CA_Calculation.h"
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
    // t_out = t_around + (t_in - t_around) exp(-3.6 k A / (c V)).
    void workedSection()
    {
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::Calculated);
        // A = 0.2 pi 5 = 3.1415927; 3.6 k A / (c V) = 3.6 * 3.71 * 3.1415927 / (1.38 * 150)
        //   = 41.959111 / 207 = 0.2027010; exp(-0.2027010) = 0.8165223
        // end 20 + 180 * 0.8165223 = 166.9740; cooling 33.0260; mean (200 + 166.9740) / 2 = 183.4870
        // (the linear form (200 - 20) / (1 / 0.2027010 + 0.5) gave 33.1286, 166.8714, 183.4357)
        QVERIFY(Near(s.PosLengthTotal, 5.0));
        QVERIFY(Near(s.SizeTotal, 0.2));
        QVERIFY(Near(s.TempDelta, 33.0260));
        QVERIFY(Near(s.TempOut, 166.9740));
        QVERIFY(Near(s.TempAver, 183.4870));
        // flow 10 * 15 / 3600 * (183.4870 / 273 + 1) = 0.0416667 * 1.6721136 = 0.0696714
        QVERIFY(Near(s.ExpenditoryVolume, 0.069671, 5e-6));
        // velocity 0.0696714 * 4 / (0.04 pi) = 2.21771
        QVERIFY(Near(s.GasVelocity, 2.2177));
        // weight 1.26 * 273 / 456.4870 = 0.75354
        QVERIFY(Near(s.GasWeight, 0.75354, 5e-5));
        QVERIFY(Near(s.KMSSum, 1.2));
        // loss (25 * 0.04 + 1.2) * 2.21771^2 * 0.75354 / 19.62 = 2.2 * 4.918236 * 0.75354 / 19.62 = 0.41556
        QVERIFY(Near(s.PressureLoss, 0.41556, 5e-5));
        QVERIFY(s.Material.koeff == 3.71);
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
    //     = 259.30 of cooling and -59.30 at the end); cooling 178.9561; mean 110.5220
    //   flow 0.5828804 * 13.92384 / 3600 * (110.5220 / 273 + 1) = 0.0022544 * 1.4048423 = 0.0031671 m3/s
    //   velocity 0.0031671 * 4 / (0.04 pi) = 0.100812 m/s; weight 1.26 * 273 / 383.5220 = 0.896898
    //   loss (50 * 0.04) * 0.100812^2 * 0.896898 / 19.62 = 0.00092918
    //   draught (352.989 / 293 - 273 / 383.5220 * 1.26) * 10 = (1.2047406 - 0.8968978) * 10 = 3.078428;
    //   3.078428 - 0.000929 = 3.0775 to spare.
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
        QVERIFY(Near(r.TempAver, 110.5220));
        QVERIFY(Near(r.ExpenditoryVolume, 0.0031671, 5e-8));
        QVERIFY(Near(r.GasVelocity, 0.100812, 5e-6));
        QVERIFY(Near(r.GasWeight, 0.896898, 5e-6));
        QVERIFY(Near(r.PressureLoss, 0.00092918, 5e-8));
        QVERIFY(Near(data.TempAver, 110.5220));
        QVERIFY(Near(data.SelfDraft, 3.078428, 5e-6));
        QCOMPARE(draughtVerdict(data),
                 QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 3.08 мм. вод. ст."));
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

    // The module's numbers: values with two decimals, results with the
    // decimals they have between two and four, a value below 1 with up to
    // four significant digits; no tail of zeros a value does not have.
    void shownNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shownAsValue");
        QTest::addColumn<QString>("shownAsResult");
        QTest::newRow("200") << 200.0 << "200.00" << "200.00";
        QTest::newRow("1.2") << 1.2 << "1.20" << "1.20";
        QTest::newRow("7.33") << 7.33 << "7.33" << "7.33";
        QTest::newRow("0") << 0.0 << "0.00" << "0.00";
        QTest::newRow("-0") << -0.0 << "0.00" << "0.00";
        QTest::newRow("166.9740189") << 166.9740189 << "166.97" << "166.9740";
        QTest::newRow("2.21771") << 2.21771 << "2.22" << "2.2177";
        QTest::newRow("12.125") << 12.125 << "12.13" << "12.125";
        QTest::newRow("0.0696714") << 0.0696714 << "0.06967" << "0.06967";
        QTest::newRow("0.75354") << 0.75354 << "0.7535" << "0.7535";
        QTest::newRow("0.5") << 0.5 << "0.50" << "0.50";
        QTest::newRow("0.005") << 0.005 << "0.005" << "0.005";
        QTest::newRow("0.00092918") << 0.00092918 << "0.0009292" << "0.0009292";
        QTest::newRow("-59.3") << -59.3 << "-59.30" << "-59.30";
    }

    void shownNumbers()
    {
        QFETCH(double, value);
        QTEST(shownValue(value), "shownAsValue");
        QTEST(shownResult(value), "shownAsResult");
        QCOMPARE(shownValue(value).section(QLatin1Char('.'), 1).size(), shownDecimals(value));
        QCOMPARE(shownResult(value).section(QLatin1Char('.'), 1).size(), shownResultDecimals(value));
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
        // Three sections with mean temperatures 183.4357, 180 and 170: mean 177.8119;
        // height 5 m, outdoor 20 degC: (352.989 / 293 - 273 / 450.8119 * rho) * 5
        // 352.989 / 293 = 1.204741; 273 / 450.8119 = 0.605574
        // rho 1.26: (1.204741 - 0.763023) * 5 = 2.20859
        // rho 1.3:  (1.204741 - 0.787246) * 5 = 2.08748
        QTest::newRow("gas") << QStringLiteral("Газ природный") << 2.20859;
        QTest::newRow("lpg") << QStringLiteral("СУГ") << 2.20859;
        QTest::newRow("diesel") << QStringLiteral("Дизельное топливо") << 2.08748;
        QTest::newRow("coal") << QStringLiteral("Уголь") << 2.08748;
        QTest::newRow("wood") << QStringLiteral("Дрова") << 2.08748;
        QTest::newRow("fuel oil") << QStringLiteral("Мазут") << 2.08748;
        QTest::newRow("peat") << QStringLiteral("Торф") << 2.08748;
    }

    void selfDraught()
    {
        QFETCH(QString, fuel);
        QFETCH(double, draught);
        ChimneyData data;
        data.FuelType = fuel;
        data.Power = 100.0;
        QCOMPARE(calcFuelQuantities(data), ChimneyStatus::Calculated); // gas flows
        data.ChimneyHeight = 5.0;
        const double means[3] = {183.4357, 180.0, 170.0};
        const double losses[3] = {0.4155, 0.2, 0.1};
        for (int i = 0; i < 3; ++i)
        {
            ChimneySection s(QStringLiteral("Участок %1").arg(i + 1));
            s.TempAver = means[i];
            s.PressureLoss = losses[i];
            data.Sections.insert(s);
        }
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        QVERIFY(Near(data.TempAver, 177.8119));
        QVERIFY(Near(data.PressureLossTotal, 0.7155, 1e-9));
        QVERIFY(Near(data.SelfDraft, draught, 5e-5));
        bool sufficient = false;
        QVERIFY(draughtVerdict(data, &sufficient).startsWith(QStringLiteral("Самотяга дымовой трубы превышает")));
        QVERIFY(sufficient);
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
            QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 1.50 мм. вод. ст.");
        QTest::newRow("0 kW") << 0.0 << 3.0 << QString();
        QTest::newRow("rounds to 0 kW") << 0.000001 << 3.0 << QString();
        QTest::newRow("negative") << -5.0 << 3.0 << QString();
        // 3.0 - 1.5 = 1.50 mm of water to spare.
        QTest::newRow("1 kW") << 1.0 << 3.0 << spare;
        // Even: none to spare; -0 shows no sign.
        QTest::newRow("even") << 1.0 << 1.5
                              << QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на "
                                                "0.00 мм. вод. ст.");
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
