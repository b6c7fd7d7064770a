// The open-area heat balance against values worked out by hand
// (square_reference.py beside this file does the same arithmetic step by
// step), and the refusals of inputs that give no real answer.

#include "WarmSquareTestData.h"
#include "WS_Calculation.h"
#include "WS_Message.h"
#include "WS_Tables.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <unistd.h>

using namespace QuorelWarmSquare;

Q_DECLARE_METATYPE(QuorelWarmSquare::ESnowMeltStatus)
Q_DECLARE_METATYPE(QuorelWarmSquare::CSquareData)

class TestWarmSquareCalculation : public QObject
{
    Q_OBJECT

private slots:
    void balance_data();
    void balance();
    void refusals_data();
    void refusals();
    void refusedRunKeepsResults();
    void balanceSaysNothing_data();
    void balanceSaysNothing();
};

void TestWarmSquareCalculation::balance_data()
{
    QTest::addColumn<CSquareData>("area");
    QTest::addColumn<QVector<double>>("sneg");    // Q_nagrev, Q_plav, Q_tal, Q_isp, Q_konv, Q_rad, Q_ud, T_plav, T_naled, T_pl
    QTest::addColumn<QVector<double>>("perenos"); // the same for the transfer column
    // levelFall, levelMove, Rred, Q_raschet, Kpd, Temp_tn, Temp_prin, Q_fakt_verh, Q_poln, Q_pog, Q_summ
    QTest::addColumn<QVector<double>>("summary");

    // On the ground (2.1 added), no fence, no canopy: the full snowfall counts
    // whatever the fence height; level 1 x 1.0 x 0.003 + 0.12 x 0.2 / 10.
    // Transfer governs (442.6 > 135.2 W/m2).
    QTest::newRow("ground, no fence")
        << BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, true)
        << QVector<double>{0.7802925, 24.75, 0.001803858773, 22.27161209, 70.36289711, 25.81998035,
                           135.2475156, 0.01148863163, 0.9187784077, 0.9187784077}
        << QVector<double>{0.68052, 11.0, 0.0001630211241, 64.39569554, 329.4617352, 54.17012852, 442.6364442,
                           0.002336104, 2.640230201, 2.640230201}
        << QVector<double>{0.0054, 0.0024, 2.6, 442.6364442, 0.9528847294, 56.12600173, 57, 449.869461,
                           472.1132023, 70.81698035, 94422.64046};
    // On a slab blown by wind (0.0435 added), one long fence with canopy:
    // K2 0.08 divided by the 2 m fence.
    QTest::newRow("slab blown, long fence with canopy")
        << BaseArea(QStringLiteral("По перекрытию или покрытию"), QStringLiteral("Обдувается ветром"),
                    QStringLiteral("Одно длинное ограждение"), true, true)
        << QVector<double>{0.5086351111, 16.13333333, 0.0004996308472, 22.27161209, 70.31595027, 25.80401423,
                           126.3003783, 0.004881644077, 0.9152353108, 0.9152353108}
        << QVector<double>{0.96407, 15.58333333, 0.0004634969808, 64.39569554, 329.611369, 54.19482724,
                           447.6701767, 0.004688430944, 2.645608867, 2.645608867}
        << QVector<double>{0.00352, 0.0034, 0.5435, 447.6701767, 0.8090836478, 58.39734782, 59, 452.5092977,
                           559.2861738, 83.89292608, 111857.2348};
    // On a slab over a room (0.115 added), one long fence without canopy,
    // transfer off: that column stays 0 and snowfall governs; the blizzard
    // still adds to the snowfall layer.
    QTest::newRow("slab indoors, long fence, no transfer")
        << BaseArea(QStringLiteral("По перекрытию или покрытию"), QStringLiteral("В помещении"),
                    QStringLiteral("Одно длинное ограждение"), false, false)
        << QVector<double>{0.7232155486, 22.93958333, 0.001436261433, 22.27161209, 70.3529814, 25.81660818,
                           133.3675079, 0.009869359034, 0.9180300898, 0.9180300898}
        << QVector<double>(10, 0.0)
        << QVector<double>{0.005005, 0.0046, 0.615, 133.3675079, 0.8098777673, 17.52408154, 18, 137.1897326,
                           169.3956028, 25.40934042, 33879.12056};
    // On a slab sheltered from wind below (0.0625 added), no fence, no
    // canopy: the columns are those of the ground case; only the reduced
    // resistance, and with it Kpd and the coolant temperature, differ.
    QTest::newRow("slab sheltered, no fence")
        << BaseArea(QStringLiteral("По перекрытию или покрытию"), QStringLiteral("Не обдувается ветром"),
                    QStringLiteral("Без ограждений"), false, true)
        << QVector<double>{0.7802925, 24.75, 0.001803858773, 22.27161209, 70.36289711, 25.81998035,
                           135.2475156, 0.01148863163, 0.9187784077, 0.9187784077}
        << QVector<double>{0.68052, 11.0, 0.0001630211241, 64.39569554, 329.4617352, 54.17012852, 442.6364442,
                           0.002336104, 2.640230201, 2.640230201}
        << QVector<double>{0.0054, 0.0024, 0.5625, 442.6364442, 0.8139708521, 57.6998682, 58, 445.0492692,
                           546.7631526, 82.01447289, 109352.6305};
    // Ground, solid fence with canopy: K2 0, no snowfall reaches the area;
    // the thin transfer layer caps evaporation at 0.05 H
    // (0.05 x 0.00038 x 1000 x 2.5e6 / 3600 = 13.194 W/m2).
    QTest::newRow("ground, solid fence with canopy")
        << BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Сплошное ограждение"), true, true)
        << QVector<double>{0.05490947222, 1.741666667, 6.285966227e-07, 13.19444444, 65.34973559, 24.11100562,
                           96.29111437, 5.689157773e-05, 0.5387511831, 0.5387511831}
        << QVector<double>{0.107749, 1.741666667, 6.470844273e-07, 13.19444444, 271.4248751, 44.63025621,
                           317.0336992, 5.856482944e-05, 0.5387511838, 0.5387511838}
        << QVector<double>{0.00038, 0.00038, 2.6, 317.0336992, 0.9512513891, 38.85871419, 39, 318.2026033,
                           334.5094756, 50.17642134, 66901.89512};
}

namespace
{

void Near(double actual, double expected, const char* what)
{
    const double tolerance = std::max(1e-9, std::fabs(expected) * 1e-8);
    if (std::fabs(actual - expected) > tolerance)
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(QLatin1String(what)).arg(actual, 0, 'g', 12)
                             .arg(expected, 0, 'g', 12)));
}

} // namespace

void TestWarmSquareCalculation::balance()
{
    QFETCH(CSquareData, area);
    QFETCH(QVector<double>, sneg);
    QFETCH(QVector<double>, perenos);
    QFETCH(QVector<double>, summary);

    QCOMPARE(CalculateSnowMelt(area, 0.5, 0.1), ESnowMeltStatus::Ok);
    const CSnowMeltResult& r = area.Results;
    const double s[] = {r.Q_nagrev_sneg, r.Q_plav_sneg, r.Q_tal_sneg, r.Q_isp_sneg, r.Q_konv_sneg,
                        r.Q_rad_sneg, r.Q_ud_sneg, r.T_plav_sneg, r.T_naled_sneg, r.T_pl_sneg};
    const double p[] = {r.Q_nagrev_perenos, r.Q_plav_perenos, r.Q_tal_perenos, r.Q_isp_perenos,
                        r.Q_konv_perenos, r.Q_rad_perenos, r.Q_ud_perenos, r.T_plav_perenos,
                        r.T_naled_perenos, r.T_pl_perenos};
    for (int i = 0; i < 10; ++i)
    {
        Near(s[i], sneg[i], "snowfall column");
        Near(p[i], perenos[i], "transfer column");
    }
    Near(area.CalcSnowLevelShowFall, summary[0], "CalcSnowLevelShowFall");
    Near(area.CalcSnowLevelShowMove, summary[1], "CalcSnowLevelShowMove");
    QCOMPARE(area.LayerResistanceUnder, 0.5);
    QCOMPARE(area.LayerResistanceOver, 0.1);
    Near(area.LayerResistanceUnderReduced, summary[2], "LayerResistanceUnderReduced");
    Near(r.Q_raschet, summary[3], "Q_raschet");
    Near(r.Kpd, summary[4], "Kpd");
    Near(r.Temp_tn, summary[5], "Temp_tn");
    QCOMPARE(r.Temp_prin, summary[6]);
    Near(r.Q_fakt_verh, summary[7], "Q_fakt_verh");
    Near(r.Q_poln, summary[8], "Q_poln");
    Near(r.Q_pog, summary[9], "Q_pog");
    Near(r.Q_summ, summary[10], "Q_summ");
    QCOMPARE(r.T_pl_MAX, std::max(r.T_pl_sneg, r.T_pl_perenos));
}

void TestWarmSquareCalculation::refusals_data()
{
    QTest::addColumn<CSquareData>("area");
    QTest::addColumn<double>("under");
    QTest::addColumn<ESnowMeltStatus>("status");
    QTest::addColumn<int>("message");

    const CSquareData base = BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"),
                                      false, true);
    CSquareData noPitch = base;
    noPitch.PipeStep = 0.0;
    QTest::newRow("no pipe pitch") << noPitch << 0.5 << ESnowMeltStatus::MissingInput << 12;

    CSquareData noWidth = base;
    noWidth.SquareWidth = 0.0;
    QTest::newRow("no width") << noWidth << 0.5 << ESnowMeltStatus::MissingInput << 12;

    // On a slab with no layers under the pipes and a downside of no
    // resistance: nothing holds the heat back downwards.
    CSquareData bare = base;
    bare.SquareType.SquareTypeTypeN = 0;
    bare.Downside = CSquareDownsideData();
    QTest::newRow("no resistance downwards") << bare << 0.0 << ESnowMeltStatus::ZeroUnderResistance << 20;

    // No snow, still air at 0 °C, no transfer: no flux is needed at all.
    CSquareData calm = base;
    calm.IntensitySnowFall = 0.0;
    calm.IntensitySnowWind = 0.0;
    calm.TempSnowFall = 0.0;
    calm.TempCalc = QStringLiteral("NO");
    calm.TemCalcUnderShowMove = QStringLiteral("NO");
    QTest::newRow("no flux needed") << calm << 0.5 << ESnowMeltStatus::ZeroDesignFlux << 19;

    // Thaw at +5 °C with no snow: the design surface (0 °C) is colder than
    // the air.
    CSquareData thaw = calm;
    thaw.TempSnowFall = 5.0;
    QTest::newRow("air above surface, snowfall") << thaw << 0.5 << ESnowMeltStatus::AirAboveSurface << 22;

    CSquareData thawMove = base;
    thawMove.IntensitySnowWind = 0.0;
    thawMove.TempCalc = QStringLiteral("4");
    QTest::newRow("air above surface, transfer") << thawMove << 0.5 << ESnowMeltStatus::AirAboveSurface << 22;

    // Air of 150 °C under a slab of 0.05 m2 K/W, snowfall alone: the heat
    // flows from below into the pipes. Snowfall at -5 °C needs about
    // Q = 124 W/m2 at a surface of about 0.9 °C, so
    // Kpd = Q / (Q + (Q·((0.9 + 5)/Q + 0.1) + (-5 - 150)) / 0.05)
    //     = 124 / (124 + (5.9 + 12.4 - 155) / 0.05) = 124 / (124 - 2734) < 0,
    // and the pipes would deliver a negative flux (Q_poln = Q_fakt_verh / Kpd,
    // Q_pog, the loops' loads and flows below 0): no sound result.
    CSquareData warmBelow = calm;
    warmBelow.IntensitySnowFall = base.IntensitySnowFall;
    warmBelow.TempSnowFall = -5.0;
    warmBelow.TemCalcUnderShowFall = 150.0;
    warmBelow.SquareType.SquareTypeTypeN = 0;
    warmBelow.Downside.SquareDownsideK = 0.05;
    QTest::newRow("heat flowing into the pipes") << warmBelow << 0.0 << ESnowMeltStatus::NoFiniteResult << 23;
}

void TestWarmSquareCalculation::refusals()
{
    QFETCH(CSquareData, area);
    QFETCH(double, under);
    QFETCH(ESnowMeltStatus, status);
    QCOMPARE(CalculateSnowMelt(area, under, 0.1), status);
    QFETCH(int, message);
    QCOMPARE(MessageNumberFor(status), message);
    const CMessage messages;
    QVERIFY(!messages.GetText(message).isEmpty());
    QVERIFY(messages.GetText(message).startsWith(QStringLiteral("Невозможно произвести расчёт")));
}

void TestWarmSquareCalculation::refusedRunKeepsResults()
{
    CSquareData area = BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, true);
    QCOMPARE(CalculateSnowMelt(area, 0.5, 0.1), ESnowMeltStatus::Ok);
    const double before = area.Results.Q_raschet;
    const double levelBefore = area.CalcSnowLevelShowFall;
    area.PipeStep = 0.0;
    // The layer sums are taken even so; the results stay.
    QCOMPARE(CalculateSnowMelt(area, 0.7, 0.2), ESnowMeltStatus::MissingInput);
    QCOMPARE(area.LayerResistanceUnder, 0.7);
    QCOMPARE(area.LayerResistanceOver, 0.2);
    QCOMPARE(area.LayerResistanceUnderReduced, 2.8);
    QCOMPARE(area.Results.Q_raschet, before);
    QCOMPARE(area.CalcSnowLevelShowFall, levelBefore);
}

namespace
{

int g_messages = 0;

void CountMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++g_messages;
}

} // namespace

void TestWarmSquareCalculation::balanceSaysNothing_data()
{
    QTest::addColumn<bool>("transfer");
    QTest::newRow("transfer governs") << true;
    QTest::newRow("snowfall governs, transfer off") << false;
}

// The balance is a calculation: it writes nothing on standard output and
// logs nothing, whichever case governs.
void TestWarmSquareCalculation::balanceSaysNothing()
{
    QFETCH(bool, transfer);
    CSquareData area =
        BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, transfer);
    QTemporaryFile captured;
    QVERIFY(captured.open());
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    QVERIFY(saved >= 0);
    QVERIFY(::dup2(captured.handle(), STDOUT_FILENO) >= 0);
    g_messages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(CountMessage);
    const ESnowMeltStatus status = CalculateSnowMelt(area, 0.5, 0.1);
    qInstallMessageHandler(previous);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    QCOMPARE(status, ESnowMeltStatus::Ok);
    QCOMPARE(g_messages, 0);
    QCOMPARE(captured.size(), qint64(0));
    // Snowfall governs exactly when the transfer column needs less.
    QCOMPARE(area.Results.Q_raschet, transfer ? area.Results.Q_ud_perenos : area.Results.Q_ud_sneg);
}

QTEST_GUILESS_MAIN(TestWarmSquareCalculation)
#include "tst_warmsquare_calculation.moc"
