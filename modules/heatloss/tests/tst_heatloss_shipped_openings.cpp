// Openings calculated with the types of the shipped reference database, as the
// module's opening-type catalogue reads them: the air permeabilities D1-D3 and
// the entrance additions (K высоты) of doors and gates.
//
// Context: building height H = 20 m, outdoor air gamma_out = 14 N/m3, indoor
// air gamma_in = 12 N/m3, rho_out = 1.4 kg/m3, wind v = 5 m/s, k_v = 1, design
// street temperature -28 C, indoor 20 C (dt = 48 K); orientation "С" adds 0.1.
// Wind term 0.7 * 1.4 * 5^2 * 1 = 24.5 Pa. Required resistances of the mode:
// windows 0.5, doors on storey 1 0.8, gates 0.4 m2 K/W.
// Expected values from the normative tables: D1 = 6 (windows, wooden or PVC
// frames), 7 (entrance doors), D2 = D3 = 8 (windows, doors and gates of
// industrial buildings); entrance additions 0.22 H (single doors), 0.27 H
// (double with vestibule), 0.34 H (double without), 0.2 H (triple with two
// vestibules), 3 and 1 (gates without and with a vestibule).

#include "CQuorelHeatLoss.h"
#include "HL_Calculation.h"
#include "FixtureDatabase.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"

#include <QFileInfo>
#include <QtTest>

#include <cmath>

using namespace QuorelHeatLoss;

namespace
{

bool Near(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-6 * std::max(1.0, std::fabs(expected));
}

} // namespace

// One module laid out on the shipped database for every test function; the
// report manager is not beside the test: its message is answered.
class TestHeatLossShippedOpenings : public QuorelTest::CModuleFixture<CQuorelHeatLoss>
{
    Q_OBJECT

public:
    TestHeatLossShippedOpenings()
        : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten, QuorelTest::LayoutDatabase::Program)
    {
    }

private slots:
    void initTestCase();
    void openingFromShippedType_data();
    void openingFromShippedType();
    void everyDoorAndGateKindIsByNorms();
};

void TestHeatLossShippedOpenings::initTestCase()
{
    const QString file = QuorelTest::ProgramDatabasePath();
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    CModuleTest::initTestCase();
    LayOutShared();
}

void TestHeatLossShippedOpenings::openingFromShippedType_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("buildingType");
    QTest::addColumn<double>("square");
    QTest::addColumn<double>("upper");       // top of the opening, m
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("a");           // air permeability picked
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("flow");        // infiltration, kg/h
    QTest::addColumn<double>("heat");

    const QString windows = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ");
    const QString glazing = QStringLiteral("Двухкамерный стеклопакет из стекла обычного: дерево или ПВХ: ");
    // Window of 2 m2, top at 10 m: K = 1/0.51 = 1.961; dp = (20 - 10) * 2 + 24.5
    // = 44.5 Pa, 44.5^0.67 = 12.7174842; residential (type 1): a = D1 = 6,
    // G = 0.216 * 2 * 12.7174842 * 6 = 32.9637191 kg/h, heat = 0.28 * G * 48 =
    // 443.0323846 W; loss = 1.961 * 2 * 48 * 1.1 = 207.0816 W (no height addition).
    QTest::newRow("window, residential") << windows << glazing << 1 << 2.0 << 10.0 << 1.961 << 6.0 << 207.0816
                                         << 32.9637190930075 << 443.0323846100208;
    // Industrial (type 7): a = D2 = 8, G = 0.216 * 2 * 12.7174842 * 8 =
    // 43.9516255, heat = 590.7098461.
    QTest::newRow("window, industrial") << windows << glazing << 7 << 2.0 << 10.0 << 1.961 << 8.0 << 207.0816
                                        << 43.95162545734333 << 590.7098461466944;
    // By norms: k = 1 / 0.5 = 2: loss = 2 * 2 * 48 * 1.1 = 211.2.
    QTest::newRow("window by norms") << windows << QStringLiteral("По нормам: : ") << 1 << 2.0 << 10.0 << 2.0
                                     << 6.0 << 211.2 << 32.9637190930075 << 443.0323846100208;

    // Doors of 2 m2 on storey 1, top at 2 m: k = 1 / 0.8 = 1.25 by norms;
    // dp = (20 - 2) * 2 + 24.5 = 60.5 Pa, 60.5^0.67 = 15.6234198;
    // residential: a = D1 = 7, G = 0.216 * 2 * 15.6234198 * 7 = 47.2452213,
    // heat = 0.28 * G * 48 = 634.9757746. Loss = 1.25 * 2 * 48 * (1 + 0.1 +
    // 20 * K) = 120 * (1.1 + 20 K).
    const QString doors = QStringLiteral("ДВЕРЬ");
    // Single: 120 * (1.1 + 4.4) = 660.
    QTest::newRow("single door") << doors << QStringLiteral("По нормам: Одинарные двери: ") << 1 << 2.0 << 2.0
                                 << 1.25 << 7.0 << 660.0 << 47.24522132715495 << 634.9757746369627;
    // Double with vestibule: 120 * (1.1 + 5.4) = 780.
    QTest::newRow("double door, vestibule")
        << doors << QStringLiteral("По нормам: Двойные двери с тамбурами между ними: ") << 1 << 2.0 << 2.0 << 1.25
        << 7.0 << 780.0 << 47.24522132715495 << 634.9757746369627;
    // Double without vestibule: 120 * (1.1 + 6.8) = 948.
    QTest::newRow("double door, no vestibule")
        << doors << QStringLiteral("По нормам: Двойные двери без тамбура: ") << 1 << 2.0 << 2.0 << 1.25 << 7.0
        << 948.0 << 47.24522132715495 << 634.9757746369627;
    // Triple with two vestibules: 120 * (1.1 + 4) = 612; industrial with heat
    // excess (type 9): a = D3 = 8, G = 0.216 * 2 * 15.6234198 * 8 = 53.9945387,
    // heat = 725.6865996.
    QTest::newRow("triple door, type 9")
        << doors << QStringLiteral("По нормам: Тройные двери с двумя тамбурами между ними: ") << 9 << 2.0 << 2.0
        << 1.25 << 8.0 << 612.0 << 53.99453865960566 << 725.6865995851001;

    // Gates of 12 m2, top at 4 m: k = 1 / 0.4 = 2.5; the addition is fixed (not
    // times H): loss = 2.5 * 12 * 48 * (1 + 0.1 + K). dp = (20 - 4) * 2 + 24.5 =
    // 56.5, 56.5^0.67 = 14.9235608; a = 8 for every building type:
    // G = 0.216 * 12 * 14.9235608 * 8 = 309.4549573, heat = 4159.0746260.
    const QString gates = QStringLiteral("ВОРОТА");
    // Without vestibule: 1440 * 4.1 = 5904.
    QTest::newRow("gates, no vestibule")
        << gates << QStringLiteral("По нормам: Наружные ворота без тамбура (без воздушной завесы): ") << 1 << 12.0
        << 4.0 << 2.5 << 8.0 << 5904.0 << 309.4549572884016 << 4159.074625956118;
    // With vestibule: 1440 * 2.1 = 3024.
    QTest::newRow("gates, vestibule")
        << gates << QStringLiteral("По нормам: Наружные ворота с тамбуром (без воздушной завесы): ") << 7 << 12.0
        << 4.0 << 2.5 << 8.0 << 3024.0 << 309.4549572884016 << 4159.074625956118;
}

void TestHeatLossShippedOpenings::openingFromShippedType()
{
    QFETCH(QString, group);
    QFETCH(QString, type);
    QFETCH(int, buildingType);
    QFETCH(double, square);
    QFETCH(double, upper);

    const TEmbrasureCatalogue& catalogue = m_module->m_embrasureTypes;
    QVERIFY2(catalogue.count(group) == 1, qPrintable(group));
    const auto found = catalogue.at(group).find(type);
    QVERIFY2(found != catalogue.at(group).end(), qPrintable(type));

    CEmbrasureData opening(1);
    opening.EmbrasureGroup = group;
    opening.SetTypeValues(type, found->second);
    opening.EmbrasureNumber = 1;
    opening.EmbrasureSquare = square;
    opening.EmbrasureUpperHeight = upper;

    const TOrientationAdditions orientations{{QStringLiteral("С"), {0.1, 0.05}}};
    CCalculationContext context;
    context.BuildingHeight = 20.0;
    context.AirSpecificGravityOut = 14.0;
    context.AirDensityOut = 1.4;
    context.WindVelocity = 5.0;
    context.VelocityPressure = 1.0;
    context.CalculatedTempStreet = -28.0;
    context.InfiltrationOn = true;
    context.OrientationAdditions = &orientations;
    CModeData mode(2);
    mode.TempInside = 20.0;
    mode.Norms.Windows = 0.5;
    mode.Norms.Doors1 = 0.8;
    mode.Norms.Doors2 = 0.6;
    mode.Norms.Gates = 0.4;

    CalculateEmbrasure(opening, context, mode, -28.0, 1, 12.0, buildingType, CCornerAddition(), QStringLiteral("С"));

    QFETCH(double, k);
    QFETCH(double, a);
    QFETCH(double, loss);
    QFETCH(double, flow);
    QFETCH(double, heat);
    QVERIFY2(Near(opening.EmbrasureHeatTransfer, k), qPrintable(QString::number(opening.EmbrasureHeatTransfer, 'g', 12)));
    QVERIFY2(Near(opening.EmbrasureAirPermeability, a), qPrintable(QString::number(opening.EmbrasureAirPermeability, 'g', 12)));
    QVERIFY2(Near(opening.EmbrasureHeatLoss, loss), qPrintable(QString::number(opening.EmbrasureHeatLoss, 'g', 12)));
    QVERIFY2(Near(opening.EmbrasureInfiltration, flow), qPrintable(QString::number(opening.EmbrasureInfiltration, 'g', 12)));
    QVERIFY2(Near(opening.EmbrasureExpenditure, heat), qPrintable(QString::number(opening.EmbrasureExpenditure, 'g', 12)));
}

void TestHeatLossShippedOpenings::everyDoorAndGateKindIsByNorms()
{
    // Each door and gate type is one entrance kind taken by the norms, with
    // its addition and its air permeabilities; windows, balcony doors and
    // skylights all let air through.
    const TEmbrasureCatalogue& catalogue = m_module->m_embrasureTypes;
    QCOMPARE(catalogue.at(QStringLiteral("ДВЕРЬ")).size(), std::size_t(4));
    QCOMPARE(catalogue.at(QStringLiteral("ВОРОТА")).size(), std::size_t(2));
    for (const char* group : {"ДВЕРЬ", "ВОРОТА"})
        for (const auto& type : catalogue.at(QString::fromUtf8(group)))
        {
            QVERIFY2(IsByNormsOpeningType(type.first), qPrintable(type.first));
            QVERIFY2(type.second.EmbrasureTypeKHeight > 0.0, qPrintable(type.first));
        }
    for (const char* group : {"ОКНА И БАЛКОННЫЕ ДВЕРИ", "БАЛКОННАЯ ДВЕРЬ", "ВИТРИНА", "ДВЕРЬ", "ВОРОТА", "ФОНАРИ"})
    {
        QVERIFY2(!catalogue.at(QString::fromUtf8(group)).empty(), group);
        for (const auto& type : catalogue.at(QString::fromUtf8(group)))
        {
            const CEmbrasureTypeValues& v = type.second;
            QVERIFY2(v.EmbrasureTypeK1 > 0.0 && v.EmbrasureTypeK2 > 0.0 && v.EmbrasureTypeK3 > 0.0,
                     qPrintable(type.first));
        }
    }
    // Skylights of industrial buildings: 10 (SP 50.13330.2012 table 9, item 9).
    for (const auto& type : catalogue.at(QStringLiteral("ФОНАРИ")))
        QCOMPARE(type.second.EmbrasureTypeK2, 10.0);
}

QTEST_MAIN(TestHeatLossShippedOpenings)
#include "tst_heatloss_shipped_openings.moc"
