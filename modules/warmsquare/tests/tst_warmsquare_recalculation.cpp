// The inverse search of the open-area balance against values worked out
// step by step in square_reference.py (function recalc): the layer grows by
// 0.0001 m/h until ceil(Temp_tn) meets the target.

#include "WS_Message.h"
#include "WS_Recalculation.h"
#include "WarmSquareTestData.h"

#include <QtTest>

#include <cmath>

using namespace QuorelWarmSquare;

// Drives Recalculate over area records that already hold a finished balance and compares how the
// search ended, its step count and the rewritten record with stored numbers. Two fixtures supply
// the records: in one snow transfer governs, in the other snowfall, so both search modes are
// covered. The data functions copy and alter these records, and the tests let Recalculate change
// its copy in place and compare it with a snapshot taken before the call. The declarations here
// let such records and outcomes travel as columns of Qt Test's data tables.
Q_DECLARE_METATYPE(QuorelWarmSquare::CSquareData)
Q_DECLARE_METATYPE(QuorelWarmSquare::ERecalculationEnd)
Q_DECLARE_METATYPE(QuorelWarmSquare::ESnowMeltStatus)

namespace
{

// On the ground, no fence, snow transfer on: the transfer governs the
// balance (Q_ud 442.6 against 135.2 W/m2, Temp_prin 57).
CSquareData GroundArea()
{
    CSquareData d = BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, true);
    // The function returns a value, so QVERIFY, which leaves with a plain return, cannot stand
    // here; a failed balance ends the whole program instead of giving tests a half-filled record.
    if (CalculateSnowMelt(d, 0.5, 0.1) != ESnowMeltStatus::Ok)
        qFatal("ground area");
    // Set after the balance, so the results above do not come from this row. It gives search()
    // definite values to find unchanged after the steps: T 57 and RO 1050.
    d.CoolantParams = QuorelCoolantDatabase::CCoolantRow(57, 3500.0, 1050.0, 2.1);
    return d;
}

// On a slab over a room, one long fence, snow transfer off: snowfall
// governs (Temp_prin 18).
CSquareData IndoorArea()
{
    // The coolant row stays as BaseArea and the balance leave it; only the ground area gets one of
    // its own.
    CSquareData d = BaseArea(QStringLiteral("По перекрытию или покрытию"), QStringLiteral("В помещении"),
                             QStringLiteral("Одно длинное ограждение"), false, false);
    if (CalculateSnowMelt(d, 0.5, 0.1) != ESnowMeltStatus::Ok)
        qFatal("indoor area");
    return d;
}

// Compares with a relative tolerance of 1e-8 and a floor of 1e-9. An expected 318.69 may be off by
// about 3.2e-6; for 3.09e-07 the relative part would be about 3e-15, so the floor applies. QFAIL
// returns from this helper only, so the calling test goes on and can report further values that
// differ.
void Near(double actual, double expected, const QString& what)
{
    const double tolerance = std::max(1e-9, std::fabs(expected) * 1e-8);
    if (std::fabs(actual - expected) > tolerance)
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(what).arg(actual, 0, 'g', 12)
                             .arg(expected, 0, 'g', 12)));
}

// Puts the ten values of one balance column into the order of the "column" lists in search_data(),
// so the two can be compared by index. Mode 1 picks the snowfall column, any other value the
// transfer column; a new entry must go into both branches and into the expected lists at the same
// place.
QVector<double> Column(const CSnowMeltResult& r, int mode)
{
    if (mode == 1)
        return {r.Q_nagrev_sneg, r.Q_plav_sneg, r.Q_tal_sneg, r.Q_isp_sneg, r.Q_konv_sneg,
                r.Q_rad_sneg, r.Q_ud_sneg, r.T_plav_sneg, r.T_naled_sneg, r.T_pl_sneg};
    return {r.Q_nagrev_perenos, r.Q_plav_perenos, r.Q_tal_perenos, r.Q_isp_perenos, r.Q_konv_perenos,
            r.Q_rad_perenos, r.Q_ud_perenos, r.T_plav_perenos, r.T_naled_perenos, r.T_pl_perenos};
}

} // namespace

class TestWarmSquareRecalculation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a function ending in _data before the test of the same name and then calls that
    // test once for each row. Every test works on a record of its own, so none depends on the
    // order of the slots.
    void search_data();
    void search();
    void nothingToDo();
    void modeChoice_data();
    void modeChoice();
    void stopRequest();
    void stopBeforeFirstStep();
    void refusals_data();
    void refusals();
};

// Each row gives a record, the search mode, the target for Temp_prin, and the end, step count and
// layer to expect. The layer is the step count times 0.0001, so 3 steps give 0.0003 and 1000 give
// 0.1.
void TestWarmSquareRecalculation::search_data()
{
    QTest::addColumn<CSquareData>("area");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("target");
    QTest::addColumn<ERecalculationEnd>("end");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<double>("layer");
    // Q_nagrev, Q_plav, Q_tal, Q_isp, Q_konv, Q_rad, Q_ud, T_plav, T_naled, T_pl of the stepped column
    QTest::addColumn<QVector<double>>("column");
    // Q_raschet, Kpd, Temp_tn, Temp_prin, Q_fakt_verh, Q_poln, Q_pog, Q_summ, T_pl_MAX
    QTest::addColumn<QVector<double>>("summary");

    // Snowfall 0.0003 m/h: Q_ud 91.31 W/m2, Kpd 0.7941, Temp_tn 11.84 -> 12.
    // 0.0002 gives 11 (< 12), so the third step is the first match.
    QTest::newRow("mode 1 found")
        << IndoorArea() << 1 << 12.0 << ERecalculationEnd::Found << 3 << 0.0003
        << QVector<double>{0.04334958333, 1.375, 3.093036305e-07, 10.41666667, 63.86150524, 23.60201922,
                           91.31016528, 3.545873958e-05, 0.4252604293, 0.4252604293}
        << QVector<double>{91.31016528, 0.7941470886, 11.83894355, 12, 92.59862674, 116.6013552, 17.49020328,
                           23320.27104, 0.4252604293};
    // Transfer 0.0004 m/h: Q_ud 318.69 still above the stored snowfall 135.25,
    // so the transfer governs; Temp_tn 39.09 -> 40. T_pl_MAX is the stored
    // snowfall surface temperature 0.9188.
    QTest::newRow("mode 2 found")
        << GroundArea() << 2 << 40.0 << ERecalculationEnd::Found << 4 << 0.0004
        << QVector<double>{0.11342, 1.833333333, 7.547274265e-07, 13.88888889, 272.2027163, 44.75762782,
                           318.6905528, 6.489177778e-05, 0.5671296604, 0.5671296604}
        << QVector<double>{318.6905528, 0.9512805461, 39.08715323, 40, 326.2428754, 342.9512742, 51.44269113,
                           68590.25484, 0.9187784077};
    // Temp_prin is whole: 45.5 is never met; the record keeps the layer 0.1.
    QTest::newRow("mode 2, target 45.5: limit")
        << GroundArea() << 2 << 45.5 << ERecalculationEnd::IterationLimit << 1000 << 0.1
        << QVector<double>{28.355, 458.3333333, 11.79261604, 64.39569554, 369.0212677, 60.72015179, 973.4820165,
                           4.055736111, 3.743385709, 4.055736111}
        << QVector<double>{973.4820165, 0.9578407784, 121.5810455, 122, 976.9522874, 1019.952699, 152.9929049,
                           203990.5399, 4.055736111};
    // The last step accepts 84, far above 45.5, and the end is still the limit: passing the target
    // on the way up does not stop the search. Only a first step already above the target, as in
    // the next row, counts as having no solution.
    QTest::newRow("mode 1, target 45.5: limit")
        << IndoorArea() << 1 << 45.5 << ERecalculationEnd::IterationLimit << 1000 << 0.1
        << QVector<double>{14.44986111, 458.3333333, 11.45569002, 22.27161209, 111.6632761, 39.66091525,
                           644.4109935, 3.939859954, 1.657134777, 3.939859954}
        << QVector<double>{644.4109935, 0.8437684897, 83.54321934, 84, 648.108758, 768.1120662, 115.2168099,
                           153622.4132, 3.939859954};
    // The thinnest layer 0.0001 already needs 11 °C (Temp_tn 10.016): a
    // target of -3 °C has no solution; the record keeps that first step.
    QTest::newRow("mode 1, target too low: no solution")
        << IndoorArea() << 1 << -3.0 << ERecalculationEnd::NoSolution << 1 << 0.0001
        << QVector<double>{0.01444986111, 0.4583333333, 1.145569002e-08, 3.472222222, 60.16149975, 22.33304729,
                           78.88067492, 3.939859954e-06, 0.1416956023, 0.1416956023}
        << QVector<double>{78.88067492, 0.7882763844, 10.01639042, 11, 86.7379089, 110.0348946, 16.50523419,
                           22006.97893, 0.1416956023};
}

// Runs one search to its own end and checks three things: the outcome with its message number, the
// stepped column with the summary derived from it, and the parts of the record the search must
// leave alone.
void TestWarmSquareRecalculation::search()
{
    QFETCH(CSquareData, area);
    QFETCH(int, mode);
    QFETCH(double, target);
    QFETCH(ERecalculationEnd, end);
    QFETCH(int, iterations);
    QFETCH(double, layer);
    QFETCH(QVector<double>, column);
    QFETCH(QVector<double>, summary);

    // Recalculate writes into area, so the values that must stay are compared with this copy.
    const CSquareData before = area;
    std::atomic<bool> stop(false);
    int reported = 0;
    const CRecalculationOutcome outcome =
        Recalculate(area, mode, target, stop, [&reported](int n, const CSquareData&) { reported = n; });
    QCOMPARE(outcome.end, end);
    QCOMPARE(outcome.iterations, iterations);
    // The callback keeps the number of the last step it was given; equality with the count shows
    // that the final step was reported too.
    QCOMPARE(reported, iterations);
    // Two ends have a message here, 16 for the limit and 17 for no solution; a search that found
    // its target gives 0.
    QCOMPARE(MessageNumberFor(outcome),
             end == ERecalculationEnd::IterationLimit ? 16 : end == ERecalculationEnd::NoSolution ? 17 : 0);

    const CSnowMeltResult& r = area.Results;
    // The mode decides which layer field was stepped: the snowfall layer for 1, the transfer layer
    // for 2.
    Near(mode == 1 ? area.CalcSnowLevelShowFall : area.CalcSnowLevelShowMove, layer, QStringLiteral("layer"));
    const QVector<double> stepped = Column(r, mode);
    for (int i = 0; i < column.size(); ++i)
        Near(stepped[i], column[i], QStringLiteral("column value %1").arg(i));
    Near(r.Q_raschet, summary[0], QStringLiteral("Q_raschet"));
    Near(r.Kpd, summary[1], QStringLiteral("Kpd"));
    Near(r.Temp_tn, summary[2], QStringLiteral("Temp_tn"));
    // Temp_prin is Temp_tn rounded up to a whole degree, 11.84 to 12 in the first row, so it needs
    // no tolerance of its own.
    QCOMPARE(r.Temp_prin, summary[3]);
    Near(r.Q_fakt_verh, summary[4], QStringLiteral("Q_fakt_verh"));
    Near(r.Q_poln, summary[5], QStringLiteral("Q_poln"));
    Near(r.Q_pog, summary[6], QStringLiteral("Q_pog"));
    Near(r.Q_summ, summary[7], QStringLiteral("Q_summ"));
    Near(r.T_pl_MAX, summary[8], QStringLiteral("T_pl_MAX"));

    // The other column, its layer, the coolant row and the inputs stay.
    QCOMPARE(Column(r, 3 - mode), Column(before.Results, 3 - mode));
    // Mode and field are crossed against the check above: this is the layer the search did not
    // step.
    QCOMPARE(mode == 1 ? area.CalcSnowLevelShowMove : area.CalcSnowLevelShowFall,
             mode == 1 ? before.CalcSnowLevelShowMove : before.CalcSnowLevelShowFall);
    QCOMPARE(area.CoolantParams.GetT(), before.CoolantParams.GetT());
    QCOMPARE(area.CoolantParams.GetRO(), before.CoolantParams.GetRO());
}

void TestWarmSquareRecalculation::nothingToDo()
{
    // Straight after a balance the accepted temperature is the target.
    CSquareData area = GroundArea();
    const CSnowMeltResult results = area.Results;
    std::atomic<bool> stop(false);
    // The record already holds 57, and 57.0005 counts as met, so the comparison with the target
    // allows a small difference. No step is made, and the column and the layer 0.0024 stay.
    const CRecalculationOutcome outcome = Recalculate(area, 2, 57.0005, stop);
    QCOMPARE(outcome.end, ERecalculationEnd::NothingToDo);
    QCOMPARE(outcome.iterations, 0);
    QCOMPARE(MessageNumberFor(outcome), 0);
    QCOMPARE(Column(area.Results, 2), Column(results, 2));
    QCOMPARE(area.CalcSnowLevelShowMove, 0.0024);
}

// Mode 2 needs both a transfer flux above the snowfall flux and transfer switched on; the other
// rows give mode 1.
void TestWarmSquareRecalculation::modeChoice_data()
{
    QTest::addColumn<CSquareData>("area");
    QTest::addColumn<int>("mode");

    QTest::newRow("transfer governs") << GroundArea() << 2;
    CSquareData off = GroundArea();
    // Switched off after the balance, so the stored fluxes still read 442.6 against 135.2 and the
    // flag alone turns the choice to 1.
    off.SnowMoveEnabled = false;
    QTest::newRow("transfer governs but is switched off") << off << 1;
    QTest::newRow("snowfall governs") << IndoorArea() << 1;
    CSquareData tie = GroundArea();
    // With equal fluxes the choice falls to snowfall, so the transfer flux has to be strictly
    // greater.
    tie.Results.Q_ud_sneg = tie.Results.Q_ud_perenos;
    QTest::newRow("equal fluxes") << tie << 1;
}

void TestWarmSquareRecalculation::modeChoice()
{
    QFETCH(CSquareData, area);
    QFETCH(int, mode);
    QCOMPARE(RecalculationMode(area), mode);
}

void TestWarmSquareRecalculation::stopRequest()
{
    // A stop after the fifth step ends the search before the sixth; the
    // record holds the fifth (transfer layer 0.0005: Q_ud 326.98 W/m2,
    // Temp_tn 40.23 -> 41, Q_summ 70074.18 W).
    CSquareData area = GroundArea();
    std::atomic<bool> stop(false);
    // The target 45.5 is never met, so only the request can end this search early. It is raised
    // inside the report of step 5, when that step is already in the record, which is why the count
    // is 5 and not 4.
    const CRecalculationOutcome outcome = Recalculate(area, 2, 45.5, stop, [&stop](int n, const CSquareData&) {
        if (n == 5)
            stop = true;
    });
    QCOMPARE(outcome.end, ERecalculationEnd::Stopped);
    QCOMPARE(outcome.iterations, 5);
    QCOMPARE(MessageNumberFor(outcome), 0);
    // Five steps of 0.0001. The values follow on from the four-step row of search_data(), where
    // 39.09 was rounded up to 40.
    Near(area.CalcSnowLevelShowMove, 0.0005, QStringLiteral("layer"));
    Near(area.Results.Q_ud_perenos, 326.9788024, QStringLiteral("Q_ud_perenos"));
    Near(area.Results.Q_raschet, 326.9788024, QStringLiteral("Q_raschet"));
    Near(area.Results.Kpd, 0.9514220262, QStringLiteral("Kpd"));
    Near(area.Results.Temp_tn, 40.22986362, QStringLiteral("Temp_tn"));
    QCOMPARE(area.Results.Temp_prin, 41.0);
    Near(area.Results.Q_summ, 70074.1801, QStringLiteral("Q_summ"));
}

void TestWarmSquareRecalculation::stopBeforeFirstStep()
{
    // A request made before the search starts: nothing is stepped, and the
    // layer is not set to 0 either.
    CSquareData area = GroundArea();
    const CSnowMeltResult results = area.Results;
    std::atomic<bool> stop(true);
    // Without the request this target would be reached in four steps, as search_data() shows, so
    // the count of 0 comes from the flag alone.
    const CRecalculationOutcome outcome = Recalculate(area, 2, 40.0, stop);
    QCOMPARE(outcome.end, ERecalculationEnd::Stopped);
    QCOMPARE(outcome.iterations, 0);
    QCOMPARE(area.CalcSnowLevelShowMove, 0.0024);
    QCOMPARE(area.Results.Temp_prin, results.Temp_prin);
    QCOMPARE(area.Results.Q_summ, results.Q_summ);
}

// Each record is spoilt in one input after its balance succeeded, so it still holds good results
// when the search meets the bad value. The rows pair each status with its message number.
void TestWarmSquareRecalculation::refusals_data()
{
    QTest::addColumn<CSquareData>("area");
    QTest::addColumn<int>("mode");
    QTest::addColumn<ESnowMeltStatus>("status");
    QTest::addColumn<int>("message");

    CSquareData noPipe = GroundArea();
    noPipe.PipeDiamInside = 0.0;
    QTest::newRow("no inner diameter") << noPipe << 2 << ESnowMeltStatus::MissingInput << 12;

    CSquareData noResistance = IndoorArea();
    noResistance.LayerResistanceUnderReduced = 0.0;
    QTest::newRow("no resistance downwards") << noResistance << 1 << ESnowMeltStatus::ZeroUnderResistance << 20;

    // Thaw at +4 °C: a thin layer keeps the surface below the air.
    CSquareData thaw = IndoorArea();
    thaw.TempSnowFall = 4.0;
    QTest::newRow("air above surface") << thaw << 1 << ESnowMeltStatus::AirAboveSurface << 22;
}

void TestWarmSquareRecalculation::refusals()
{
    QFETCH(CSquareData, area);
    QFETCH(int, mode);
    QFETCH(ESnowMeltStatus, status);
    QFETCH(int, message);

    const CSnowMeltResult results = area.Results;
    const double fall = area.CalcSnowLevelShowFall;
    const double move = area.CalcSnowLevelShowMove;
    std::atomic<bool> stop(false);
    // The target 30 differs from the accepted 57 and 18 of the two fixtures, so the search cannot
    // end as having nothing to do before it meets the bad input.
    const CRecalculationOutcome outcome = Recalculate(area, mode, 30.0, stop);
    QCOMPARE(outcome.end, ERecalculationEnd::Refused);
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.iterations, 0);
    QCOMPARE(MessageNumberFor(outcome), message);
    // A refusal must leave the record as it was: both layers, the snowfall column and the accepted
    // temperature are compared with the values saved before the call.
    QCOMPARE(area.CalcSnowLevelShowFall, fall);
    QCOMPARE(area.CalcSnowLevelShowMove, move);
    QCOMPARE(Column(area.Results, 1), Column(results, 1));
    QCOMPARE(area.Results.Temp_prin, results.Temp_prin);
}

// Runs the tests under a QCoreApplication, since nothing here needs a window system.
QTEST_GUILESS_MAIN(TestWarmSquareRecalculation)
#include "tst_warmsquare_recalculation.moc"
