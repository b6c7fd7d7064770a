// The loop calculation and the loop record's XML, without widgets.
//
// Expected values are worked out by hand. Common case: water with
// C = 4200 J/(kg K), rho = 1000 kg/m3, a temperature difference of 10 K, a
// pipe of d = 16 mm, a net loop of 50 m with 5 m of lead-in sections, three
// bends, two U-bends and one connector (sum of coefficients 5.0).
// Flow area term rho * pi * D^2 = 1000 * pi * 0.016^2 = 0.8042477 kg/m.
// In laminar flow the specific loss follows Hagen-Poiseuille,
// R = 128 * nu * G / (pi * D^4), independent of the friction-factor route.

#include "LoopCalculation.h"
#include "LoopData.h"
#include "XmlValue.h"

#include <QDomDocument>
#include <QtTest>

#include <cmath>

using namespace QuorelCoolantDatabase;

namespace
{

CLoopCalculationInputs Water(double viscosity, double roughness)
{
    CLoopCalculationInputs inputs;
    inputs.SpecificHeat = 4200.0;
    inputs.Density = 1000.0;
    inputs.Viscosity = viscosity;
    inputs.TempDiff = 10;
    inputs.HeatFluxMain = 21.0;
    inputs.HeatFluxEdge = 14.0;
    inputs.PipeDiamInside = 16.0;
    inputs.PipeRoughness = roughness;
    inputs.LeadingSectionsHeat = true;
    return inputs;
}

CLoopData Loop(double main, double edge)
{
    CLoopData loop(3);
    loop.LoopLength = 50.0;
    loop.SectionsLeadingLength = 5.0;
    loop.PipeLengthM = main;
    loop.PipeLengthR = edge;
    loop.NumPipeBends = 3;
    loop.NumKalatchs = 2;
    loop.NumJoints = 1;
    return loop;
}

bool Near(double actual, double expected, double relative = 1e-6)
{
    return std::fabs(actual - expected) <= relative * std::max(1.0, std::fabs(expected));
}

} // namespace

Q_DECLARE_METATYPE(CLoopCalculationInputs)
Q_DECLARE_METATYPE(CLoopData)

class TestLoopCalculation : public QObject
{
    Q_OBJECT

private slots:
    void loop_data();
    void loop();
    void frictionFactor_data();
    void frictionFactor();
    void smoothPipeLaw_data();
    void smoothPipeLaw();
    void proportionalSplit_data();
    void proportionalSplit();
    void defaults();
    void xmlRoundTrip();
    void xmlMissingAttributes();
    void xmlValuesOutOfRange();
    void xmlWholeNumbers_data();
    void xmlWholeNumbers();
};

void TestLoopCalculation::loop_data()
{
    QTest::addColumn<CLoopCalculationInputs>("inputs");
    QTest::addColumn<CLoopData>("loop");
    QTest::addColumn<double>("mainAfter");
    QTest::addColumn<double>("heatLoad");
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("pressureLoss");

    // Main zone, nu = 1.0e-6: Q = (50 + 5) * 21 = 1155 W, G = 1155 / 42000 =
    // 0.0275 kg/s, v = 4 G / 0.8042477 = 0.1367738 m/s, Re = v d / nu =
    // 2188.4 (laminar). R = 128e-6 * 0.0275 / (pi * 6.5536e-8) = 17.09672
    // Pa/m; linear 55 R = 940.3197; local 5 * 1000 * v^2 / 2 = 46.76767.
    QTest::newRow("main zone, laminar") << Water(1.0, 0.007) << Loop(0, 0) << 50.0 << 1155.0 << 0.0275
                                        << 0.13677378 << 987.08740;
    // Wholly in the edge zone: Q = 5 * 21 + 50 * 14 = 805 W (the loop counts
    // once), G = 0.0191667, v = 0.0953272, Re = 1525 (laminar), loss =
    // 128e-6 G / (pi D^4) * 55 + 2.5 * 1000 * v^2 = 678.09254.
    QTest::newRow("edge zone") << Water(1.0, 0.007) << Loop(0, 50) << 0.0 << 805.0 << 805.0 / 42000.0
                               << 0.09532718 << 678.09254;
    // Both zones, 30 m main and 20 m edge: Q = 35 * 21 + 20 * 14 = 1015 W,
    // G = 0.0241667, v = 0.1201951, Re = 1923 (laminar), loss = 862.45876.
    QTest::newRow("both zones") << Water(1.0, 0.007) << Loop(30, 20) << 30.0 << 1015.0 << 1015.0 / 42000.0
                                << 0.12019514 << 862.45876;
    // Zero roughness, nu = 0.5e-6: Re = 4376.76; lg Re = 3.641153;
    // 1.8 lg Re - 1.5 = 5.054075; lambda = 1 / 5.054075^2 = 0.0391486;
    // R = lambda * v^2 * 1000 / (2 * 0.016) = 22.88613 Pa/m (v^2 =
    // 0.01870707); loss = 55 R + 46.76767 = 1305.5047.
    QTest::newRow("zero roughness") << Water(0.5, 0.0) << Loop(0, 0) << 50.0 << 1155.0 << 0.0275
                                    << 0.13677378 << 1305.5047;
    // Rough pipe k = 0.007 mm, Re = 4376.76: Re_kv = 500 * 16 / 0.007 =
    // 1142857; b = 1 + 3.641153 / 6.057992 = 1.601049; L_k = lg(3.7 * 16 /
    // 0.007) = 3.927224; lambda = (0.5 * (b/2 + 1.312 (2 - b) L_k / 2.641153)
    // / L_k)^2 = 0.0404049; R = 23.62057 Pa/m; loss = 1345.8987.
    QTest::newRow("rough pipe") << Water(0.5, 0.007) << Loop(0, 0) << 50.0 << 1155.0 << 0.0275 << 0.13677378
                                << 1345.8987;
    // Lead-in sections do not heat: Q = 50 * 21 = 1050 W, G = 0.025; they
    // still count in the gross length: loss = 893.48708.
    CLoopCalculationInputs cold = Water(1.0, 0.007);
    cold.LeadingSectionsHeat = false;
    QTest::newRow("lead-in not heating") << cold << Loop(0, 0) << 50.0 << 1050.0 << 0.025 << 0.12433980
                                         << 893.48708;

    // A temperature difference of 10.5 K is taken whole, never cut to 10 K:
    // G = 1155 / (4200 * 10.5) = 0.0261905 kg/s, v = 4 G / 0.8042477 =
    // 0.1302607 m/s, Re = 2084.2 (laminar); R = 64/Re * v^2 * 1000 / 0.032 =
    // 16.28259 Pa/m, linear 55 R = 895.54260, local 2.5 * 1000 * v^2 =
    // 42.41965; loss 937.96225 Pa (10 K would give 0.0275 kg/s, 987.09 Pa).
    CLoopCalculationInputs fractional = Water(1.0, 0.007);
    fractional.TempDiff = 10.5;
    QTest::newRow("fractional temperature difference") << fractional << Loop(0, 0) << 50.0 << 1155.0
                                                       << 1155.0 / 44100.0 << 0.13026074 << 937.96225;

    // Bad input: results are zero, never inf or NaN.
    CLoopCalculationInputs noDiff = Water(1.0, 0.007);
    noDiff.TempDiff = 0;
    QTest::newRow("zero temperature difference") << noDiff << Loop(0, 0) << 50.0 << 1155.0 << 0.0 << 0.0 << 0.0;
    CLoopCalculationInputs noRows = Water(0.0, 0.007);
    noRows.SpecificHeat = 0.0;
    noRows.Density = 0.0;
    QTest::newRow("coolant without rows") << noRows << Loop(0, 0) << 50.0 << 1155.0 << 0.0 << 0.0 << 0.0;
    CLoopCalculationInputs noViscosity = Water(0.0, 0.007);
    QTest::newRow("zero viscosity") << noViscosity << Loop(0, 0) << 50.0 << 1155.0 << 0.0275 << 0.13677378
                                    << 46.767667;
    CLoopData empty(1);
    QTest::newRow("zero length") << Water(1.0, 0.007) << empty << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    CLoopCalculationInputs noPipe = Water(1.0, 0.007);
    noPipe.PipeDiamInside = 0.0;
    QTest::newRow("zero diameter") << noPipe << Loop(0, 0) << 50.0 << 1155.0 << 0.0275 << 0.0 << 0.0;
}

void TestLoopCalculation::loop()
{
    QFETCH(CLoopCalculationInputs, inputs);
    QFETCH(CLoopData, loop);
    QFETCH(double, mainAfter);
    QFETCH(double, heatLoad);
    QFETCH(double, flow);
    QFETCH(double, velocity);
    QFETCH(double, pressureLoss);

    const double edgeBefore = loop.PipeLengthR;
    const CLoopHydraulics hydraulics = CLoopCalculation(inputs).Calculate(loop);

    QVERIFY2(Near(loop.PipeLengthM, mainAfter), qPrintable(QString::number(loop.PipeLengthM, 'g', 12)));
    QCOMPARE(loop.PipeLengthR, edgeBefore);
    QCOMPARE(loop.LoopLengthSumm, loop.LoopLength + loop.SectionsLeadingLength);
    QVERIFY2(Near(loop.LoopHeatLoad, heatLoad), qPrintable(QString::number(loop.LoopHeatLoad, 'g', 12)));
    QVERIFY2(Near(loop.Expenditure, flow), qPrintable(QString::number(loop.Expenditure, 'g', 12)));
    QVERIFY2(Near(loop.Velocity, velocity), qPrintable(QString::number(loop.Velocity, 'g', 12)));
    QVERIFY2(Near(loop.LoopPressureLoss, pressureLoss),
             qPrintable(QString::number(loop.LoopPressureLoss, 'g', 12)));
    for (double value : {loop.LoopHeatLoad, loop.Expenditure, loop.Velocity, loop.LoopPressureLoss,
                         hydraulics.Reynolds, hydraulics.Friction, hydraulics.SpecificLoss})
        QVERIFY(std::isfinite(value));
}

void TestLoopCalculation::frictionFactor_data()
{
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("expected");

    // Laminar: 64 / Re (finite at Re = 10, where lg Re - 1 = 0).
    QTest::newRow("Re 10") << 10.0 << 16.0 << 0.007 << 6.4;
    QTest::newRow("Re 2299.9") << 2299.9 << 16.0 << 0.007 << 64.0 / 2299.9;
    // Smooth pipe (Konakov): 1 / (1.8 lg Re - 1.5)^2; at Re = 1e5,
    // 1 / (9 - 1.5)^2 = 1 / 56.25.
    QTest::newRow("smooth Re 1e5") << 1.0e5 << 16.0 << 0.0 << 1.0 / 56.25;
    // Re = 2300 is turbulent: lg 2300 = 3.3617278, 1.8 * it - 1.5 =
    // 4.5511101, squared 20.712603: lambda = 0.0482798.
    QTest::newRow("smooth Re 2300") << 2300.0 << 16.0 << 0.0 << 0.0482798;
    // Re = 5543: lg Re = 3.7437449, 1.8 * it - 1.5 = 5.2387408, squared
    // 27.444406: lambda = 0.0364373.
    QTest::newRow("smooth Re 5543") << 5543.0 << 16.0 << 0.0 << 0.0364373;
    // An unknown diameter is taken as a smooth pipe.
    QTest::newRow("no diameter Re 1e5") << 1.0e5 << 0.0 << 0.007 << 1.0 / 56.25;
    // Rough: Re = 1e4, d = 16, k = 0.007: b = 1 + 4 / 6.057992 = 1.660285,
    // L_k = 3.927224, N = 3: lambda = (0.5 (0.830142 + 1.312 * 0.339715 *
    // 3.927224 / 3) / 3.927224)^2 = 0.0323910.
    QTest::newRow("rough Re 1e4") << 1.0e4 << 16.0 << 0.007 << 0.0323910;
    QTest::newRow("no flow") << 0.0 << 16.0 << 0.007 << 0.0;
    QTest::newRow("not a number") << std::nan("") << 16.0 << 0.007 << 0.0;
}

void TestLoopCalculation::frictionFactor()
{
    QFETCH(double, reynolds);
    QFETCH(double, diameter);
    QFETCH(double, roughness);
    QFETCH(double, expected);
    const double lambda = CLoopCalculation::FrictionFactor(reynolds, diameter, roughness);
    QVERIFY2(Near(lambda, expected, 1e-5), qPrintable(QString::number(lambda, 'g', 12)));
}

void TestLoopCalculation::smoothPipeLaw_data()
{
    QTest::addColumn<double>("reynolds");
    QTest::newRow("Re 4000") << 4000.0;
    QTest::newRow("Re 5543") << 5543.0;
    QTest::newRow("Re 10000") << 10000.0;
    QTest::newRow("Re 80000") << 80000.0;
}

void TestLoopCalculation::smoothPipeLaw()
{
    // A smooth pipe agrees with Blasius' law 0.3164 / Re^0.25 (valid up to
    // Re 1e5) within 3 % and never loses more than a rough one.
    QFETCH(double, reynolds);
    const double smooth = CLoopCalculation::FrictionFactor(reynolds, 16.0, 0.0);
    const double blasius = 0.3164 / std::pow(reynolds, 0.25);
    QVERIFY2(std::fabs(smooth - blasius) <= 0.03 * blasius,
             qPrintable(QStringLiteral("%1 against %2").arg(smooth).arg(blasius)));
    const double rough = CLoopCalculation::FrictionFactor(reynolds, 16.0, 0.007);
    QVERIFY2(smooth < rough, qPrintable(QStringLiteral("%1 against %2").arg(smooth).arg(rough)));
}

void TestLoopCalculation::proportionalSplit_data()
{
    QTest::addColumn<double>("loopLength");
    QTest::addColumn<double>("squareEdge");
    QTest::addColumn<double>("pipeLengthCommon");
    QTest::addColumn<double>("pipeStepEdge");
    QTest::addColumn<double>("expected");

    // 4 m2 of edge zone at 10 cm pitch holds 40 m of the room's 100 m:
    // a 50 m loop has 4 * 50 / (100 * 0.1) = 20 m in the edge zone.
    QTest::newRow("split") << 50.0 << 4.0 << 100.0 << 10.0 << 20.0;
    QTest::newRow("no total length") << 50.0 << 4.0 << 0.0 << 10.0 << 0.0;
    QTest::newRow("no pitch") << 50.0 << 4.0 << 100.0 << 0.0 << 0.0;
}

void TestLoopCalculation::proportionalSplit()
{
    QFETCH(double, loopLength);
    QFETCH(double, squareEdge);
    QFETCH(double, pipeLengthCommon);
    QFETCH(double, pipeStepEdge);
    QFETCH(double, expected);
    QVERIFY(Near(CLoopCalculation::ProportionalEdgeLength(loopLength, squareEdge, pipeLengthCommon, pipeStepEdge),
                 expected));
}

void TestLoopCalculation::defaults()
{
    const CLoopData loop(7);
    QCOMPARE(loop.LoopId, 7u);
    QCOMPARE(loop.IdCollector, 1u);
    QCOMPARE(loop.RadioID, 1);
    QVERIFY(loop.HideZoneChoice);
    QVERIFY(loop.IsLeadingSecUsed);
    QCOMPARE(loop.LoopLength, 0.0);
    QCOMPARE(loop.LoopPressureLoss, 0.0);
    QCOMPARE(loop.OpenProcent, 0.0);

    const CCollectorData collector(4);
    QCOMPARE(collector.IdCollector, 4);
    QCOMPARE(collector.DiamCollector, 0.0);
    QVERIFY(collector.Loops.empty());
    QVERIFY(CCollectorData(-1) < CCollectorData(2));
}

void TestLoopCalculation::xmlRoundTrip()
{
    CLoopData loop(12);
    loop.IdCollector = 3;
    loop.DiamCollector = 25.0;
    loop.LoopLength = 61.3;
    loop.PipeLengthR = 12.25;
    loop.PipeLengthM = 49.05;
    loop.SectionsLeadingLength = 4.2;
    loop.NumPipeBends = 4;
    loop.NumKalatchs = 7;
    loop.NumJoints = 2;
    loop.LoopLengthSumm = 65.5;
    loop.LoopHeatLoad = 1234.5678;
    loop.Expenditure = 0.0123456789;
    loop.Velocity = 0.31;
    loop.LoopPressureLoss = 9876.54321;
    loop.OpenProcent = 42.5;
    loop.RadioID = ZoneSeparateEdge;
    loop.HideZoneChoice = false;
    loop.IsLeadingSecUsed = false;

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    WriteLoopAttributes(element, loop);
    document.appendChild(element);

    const QDomNamedNodeMap attributes = element.attributes();
    QCOMPARE(attributes.count(), 18);
    QVERIFY(!element.hasAttribute(QStringLiteral("HideZoneChoice")));
    QCOMPARE(element.attribute(QStringLiteral("IsLeadingSecUsed")), QStringLiteral("0"));
    QCOMPARE(element.attribute(QStringLiteral("RadioID")), QStringLiteral("5"));
    // Numbers as the digits they have, as every number of a project file is
    // written (never 0.31 as 0.31000000000000001).
    QCOMPARE(element.attribute(QStringLiteral("Velocity")), QStringLiteral("0.31"));
    QCOMPARE(element.attribute(QStringLiteral("LoopLength")), QStringLiteral("61.3"));
    QCOMPARE(element.attribute(QStringLiteral("PipeLengthM")), QStringLiteral("49.05"));
    QCOMPARE(element.attribute(QStringLiteral("Expenditure")), QStringLiteral("0.0123456789"));
    QCOMPARE(element.attribute(QStringLiteral("DiamCollector")), QStringLiteral("25"));

    // Through text, as a project file carries it.
    QDomDocument reread;
    QVERIFY(reread.setContent(document.toString(1)));
    CLoopData back(0);
    ReadLoopAttributes(reread.documentElement(), back);
    QCOMPARE(back.LoopId, 12u);
    QCOMPARE(back.IdCollector, 3u);
    QCOMPARE(back.DiamCollector, 25.0);
    QCOMPARE(back.LoopLength, 61.3);
    QCOMPARE(back.PipeLengthR, 12.25);
    QCOMPARE(back.PipeLengthM, 49.05);
    QCOMPARE(back.SectionsLeadingLength, 4.2);
    QCOMPARE(back.NumPipeBends, 4);
    QCOMPARE(back.NumKalatchs, 7);
    QCOMPARE(back.NumJoints, 2);
    QCOMPARE(back.LoopLengthSumm, 65.5);
    QCOMPARE(back.LoopHeatLoad, 1234.5678);
    QCOMPARE(back.Expenditure, 0.0123456789);
    QCOMPARE(back.Velocity, 0.31);
    QCOMPARE(back.LoopPressureLoss, 9876.54321);
    QCOMPARE(back.OpenProcent, 42.5);
    QCOMPARE(back.RadioID, 5);
    QVERIFY(back.HideZoneChoice);  // not stored: the reader's record keeps its own
    QVERIFY(!back.IsLeadingSecUsed);
}

void TestLoopCalculation::xmlMissingAttributes()
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<Loop LoopLength=\"abc\" Velocity=\"inf\"/>")));
    CLoopData loop(0);
    QVERIFY(!ReadLoopAttributes(document.documentElement(), loop));
    // The numbers, the zone choice and the switch missing: the new loop's.
    QCOMPARE(loop.LoopId, 0u);
    QCOMPARE(loop.IdCollector, 1u);
    QCOMPARE(loop.RadioID, int(ZoneProportional));
    QVERIFY(loop.IsLeadingSecUsed);
    QCOMPARE(loop.LoopLength, 0.0);
    QCOMPARE(loop.Velocity, 0.0);
}

void TestLoopCalculation::xmlValuesOutOfRange()
{
    // Negative fitting counts and an absurd length read 0, zone 99 keeps
    // the record's zone choice, and the record is reported as not well
    // formed; the rest is read.
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<Loop RadioID=\"99\" NumJoints=\"-2\" NumPipeBends=\"4\" "
                                               "NumKalatchs=\"-1\" LoopLength=\"2e306\" PipeLengthM=\"12.5\"/>")));
    CLoopData loop(0);
    QVERIFY(!ReadLoopAttributes(document.documentElement(), loop));
    QCOMPARE(loop.RadioID, int(ZoneProportional));
    QCOMPARE(loop.NumJoints, 0);
    QCOMPARE(loop.NumKalatchs, 0);
    QCOMPARE(loop.NumPipeBends, 4);
    QCOMPARE(loop.LoopLength, 0.0);
    QCOMPARE(loop.PipeLengthM, 12.5);

    QVERIFY(document.setContent(QStringLiteral("<Loop RadioID=\"5\" NumJoints=\"2\" LoopLength=\"80\"/>")));
    CLoopData good(0);
    QVERIFY(ReadLoopAttributes(document.documentElement(), good));
    QCOMPARE(good.RadioID, 5);
}

// The loop and collector numbers and the lead-in switch are read by the
// rule of every whole number: a value outside its range, a fraction or no
// number is refused, said with its element, attribute and value, and the
// record keeps its own; a missing one is the record's own without a word.
void TestLoopCalculation::xmlWholeNumbers_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text"); // null: the attribute is missing
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<qlonglong>("read");
    QTest::addColumn<QString>("said");
    QTest::newRow("switch 1") << "IsLeadingSecUsed" << "1" << true << 1LL << QString();
    QTest::newRow("switch 0") << "IsLeadingSecUsed" << "0" << true << 0LL << QString();
    QTest::newRow("switch missing") << "IsLeadingSecUsed" << QString() << true << 1LL << QString();
    QTest::newRow("switch 2") << "IsLeadingSecUsed" << "2" << false << 1LL
                              << "значение 2 вне допустимых пределов (допустимо от 0 до 1)";
    QTest::newRow("switch -1") << "IsLeadingSecUsed" << "-1" << false << 1LL
                               << "значение -1 вне допустимых пределов (допустимо от 0 до 1)";
    QTest::newRow("switch empty") << "IsLeadingSecUsed" << "" << false << 1LL
                                  << "значение не задано (допустимо от 0 до 1)";
    QTest::newRow("loop 7") << "LoopId" << "7" << true << 7LL << QString();
    QTest::newRow("loop 2.5") << "LoopId" << "2.5" << false << 4LL << "значение 2.5 не является целым числом";
    QTest::newRow("loop -1") << "LoopId" << "-1" << false << 4LL
                             << "значение -1 вне допустимых пределов (допустимо от 0 до 2147483647)";
    QTest::newRow("loop 4294967295") << "LoopId" << "4294967295" << false << 4LL
                                     << "значение 4294967295 вне допустимых пределов (допустимо от 0 до 2147483647)";
    QTest::newRow("collector nan") << "IdCollector" << "nan" << false << 1LL
                                   << "значение \"nan\" не является числом (допустимо от 0 до 2147483647)";
    QTest::newRow("collector 3") << "IdCollector" << "3" << true << 3LL << QString();
}

void TestLoopCalculation::xmlWholeNumbers()
{
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(bool, wellFormed);
    QFETCH(qlonglong, read);
    QFETCH(QString, said);
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<root><QuorelWarmFloor><Room><Loop/></Room></QuorelWarmFloor></root>")));
    QDomElement element = document.documentElement().firstChildElement().firstChildElement().firstChildElement();
    if (!text.isNull())
        element.setAttribute(attribute, text);
    CLoopData loop(4);
    QuorelAuxiliary::ClearReadRefusal();
    QCOMPARE(ReadLoopAttributes(element, loop), wellFormed);
    const qlonglong got = attribute == QLatin1String("LoopId")        ? qlonglong(loop.LoopId)
                        : attribute == QLatin1String("IdCollector") ? qlonglong(loop.IdCollector)
                                                                     : qlonglong(loop.IsLeadingSecUsed ? 1 : 0);
    QCOMPARE(got, read);
    QuorelAuxiliary::CReadRefusal refusal;
    QCOMPARE(QuorelAuxiliary::LastReadRefusal(&refusal), !said.isEmpty());
    if (!said.isEmpty())
        QCOMPARE(QuorelAuxiliary::ReadRefusalText(refusal),
                 QStringLiteral("элемент <QuorelWarmFloor/Room/Loop>, атрибут \"%1\": %2.").arg(attribute, said));
    QuorelAuxiliary::ClearReadRefusal();
}

QTEST_GUILESS_MAIN(TestLoopCalculation)
#include "tst_loop_calculation.moc"
