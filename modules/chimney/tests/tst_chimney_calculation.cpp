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

    void workedSection()
    {
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        QCOMPARE(calcSection(s, gas, 0.0), ChimneyStatus::Calculated);
        // A = 0.2 pi 5 = 3.14159; X = 1.38 * 150 / (3.71 * 3.6 * 3.14159) + 0.5 = 4.93346 + 0.5 = 5.43346
        // cooling (200 - 20) / 5.43346 = 33.1286; end 166.8714; mean 183.4357
        QVERIFY(Near(s.PosLengthTotal, 5.0));
        QVERIFY(Near(s.SizeTotal, 0.2));
        QVERIFY(Near(s.TempDelta, 33.1286));
        QVERIFY(Near(s.TempOut, 166.8714));
        QVERIFY(Near(s.TempAver, 183.4357));
        // flow 10 * 15 / 3600 * (183.4357 / 273 + 1) = 0.041667 * 1.67193 = 0.069664
        QVERIFY(Near(s.ExpenditoryVolume, 0.0697));
        // velocity 0.069664 * 4 / (0.04 pi) = 2.21746
        QVERIFY(Near(s.GasVelocity, 2.2175));
        // weight 1.26 * 273 / 456.4357 = 0.75362
        QVERIFY(Near(s.GasWeight, 0.7536));
        QVERIFY(Near(s.KMSSum, 1.2));
        // loss (25 * 0.04 + 1.2) * 2.21746^2 * 0.75362 / 19.62 = 2.2 * 4.91713 * 0.75362 / 19.62 = 0.41552
        QVERIFY(Near(s.PressureLoss, 0.4155));
        QVERIFY(s.Material.koeff == 3.71);
    }

    void coolingBeforeLowersInlet()
    {
        FlueGasData gas;
        ChimneySection s = WorkedSection(gas);
        // inlet 200 - 30 = 170: cooling (170 - 20) / 5.43346 = 27.6067, end 142.3933
        QCOMPARE(calcSection(s, gas, 30.0), ChimneyStatus::Calculated);
        QVERIFY(Near(s.TempDelta, 27.6067));
        QVERIFY(Near(s.TempOut, 142.3933));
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

    void totalsWithoutSections()
    {
        ChimneyData data;
        data.Power = 100.0;
        data.SelfDraft = 3.0;
        QCOMPARE(calcChimneyTotals(data), ChimneyStatus::Calculated);
        QCOMPARE(data.SelfDraft, 0.0);
        // d = 0: draught suffices, shown as 0.00
        QCOMPARE(draughtVerdict(data),
                 QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 0.00 мм. вод. ст."));
        // No height: a draught of -0 is no shortfall and shows no sign.
        data.SelfDraft = -0.0;
        QCOMPARE(draughtVerdict(data),
                 QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 0.00 мм. вод. ст."));
        data.PressureLossTotal = 2.5;
        QCOMPARE(draughtVerdict(data),
                 QStringLiteral("Аэродинамическое сопротивление превышает\nсамотягу дымовой трубы на 2.50 мм. вод. ст."));
    }

    void noVerdictWithoutLoad_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<QString>("verdict");
        const QString spare =
            QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 1.50 мм. вод. ст.");
        QTest::newRow("0 kW") << 0.0 << QString();
        QTest::newRow("rounds to 0 kW") << 0.000001 << QString();
        QTest::newRow("negative") << -5.0 << QString();
        // 3.0 - 1.5 = 1.50 mm of water to spare.
        QTest::newRow("1 kW") << 1.0 << spare;
    }

    void noVerdictWithoutLoad()
    {
        QFETCH(double, power);
        QFETCH(QString, verdict);
        ChimneyData data;
        data.Power = power;
        data.SelfDraft = 3.0;
        data.PressureLossTotal = 1.5;
        bool sufficient = true;
        QCOMPARE(draughtVerdict(data, &sufficient), verdict);
        QCOMPARE(sufficient, !verdict.isEmpty());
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
