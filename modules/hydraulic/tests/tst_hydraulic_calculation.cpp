// The section calculation: velocity, Reynolds number, friction factor by
// regime (also against the Colebrook equation), losses, roughness table, flow
// relations, coolant properties and the checks of OK. Every expected value
// is worked out by hand from the formulas; the working is in the comments.

#include "FixtureDatabase.h"
#include "CommonDatabaseSet.h"
#include "HD_Calculation.h"
#include "HD_DataTypes.h"

#include <QtTest>

#include <cmath>
#include <memory>

using namespace QuorelHydraulic;

namespace
{

// The Colebrook equation 1/sqrt(l) = -2 lg(k/(3.7 d) + 2.51/(Re sqrt(l)))
// solved by fixed-point iteration.
double Colebrook(double re, double d, double k)
{
    // The start must be above 0, since the first step divides by its square root.
    double lambda = 0.02;
    // A fixed number of steps with no test for convergence: lambda stands inside the logarithm, so
    // each step shrinks the error strongly and 200 are far more than enough.
    for (int i = 0; i < 200; ++i)
    {
        // Only the ratio k / d enters, so both may be in mm. With k = 0 the first term vanishes
        // and the smooth-pipe curve remains.
        const double root = -2.0 * std::log10(k / (3.7 * d) + 2.51 / (re * std::sqrt(lambda)));
        lambda = 1.0 / (root * root);
    }
    return lambda;
}

// The worked section: d = 20 mm, G = 0.1 l/s, nu = 0.556 mm2/s,
// k = 0.01 mm, rho = 988 kg/m3, L = 10 m, dh = -3 m, two elements 1.5 + 1.0.
CSectionData WorkedSection()
{
    // Holds inputs only: no result, temperature or mass flow is set. The tests take a fresh copy
    // and change the one or two inputs they are about, so a changed number here moves the expected
    // values of most of them.
    CSectionData s(QStringLiteral("Участок 1"));
    s.DiameterInner = 20.0;
    s.ExpenseVolume = 0.1;
    s.Viscosity = 0.556;
    s.Asperity = 0.01;
    s.Compactness = 988.0;
    s.Length = 10.0;
    s.DifferenceHeights = -3.0;
    CKmsElementData first(1);
    first.KMSSumResult = 1.5;
    CKmsElementData second(2);
    second.KMSSumResult = 1.0;
    // The elements are told apart by their ids, so the two need different ones for both to count
    // in the sum of 2.5.
    s.Elements = {first, second};
    return s;
}

// The tolerance is absolute and its limit counts as close. A NaN on either side compares false and
// so fails the check, while QCOMPARE, used for exact values, compares doubles with a tiny relative
// tolerance.
bool Close(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

} // namespace

// The slots call the calculation functions directly, without any dialog. Where a slot has a
// partner ending in _data, QTest runs it once for each row that partner adds, and the row's name
// appears in a failure. No state is shared: every slot builds its own section, and only the two
// coolant slots open the fixture database.
class TestHydraulicCalculation : public QObject
{
    Q_OBJECT

private slots:
    void workedSection()
    {
        // The checks follow the order in which the values depend on each other: velocity, Reynolds
        // number, regime, friction factor, losses, total. The first failing check ends the slot,
        // so it points at the earliest step that went wrong.
        CSectionData s = WorkedSection();
        QVERIFY(CalcSectionHydraulics(s));
        // w = 0.1 * 1274 / 20^2 = 0.3185 m/s
        QVERIFY(Close(s.Speed, 0.3185, 1e-12));
        // Re = 0.001 * 0.3185 * 20 / 0.556e-6 = 11456.83
        QVERIFY(Close(s.Re, 11456.8345, 1e-3));
        // K = 11456.83 * 0.01 / 20 = 5.728 < 10: smooth
        QVERIFY(Close(s.IndexKrit, 5.72842, 1e-4));
        // lambda = 0.3164 / 11456.83^0.25 = 0.3164 / 10.3458 = 0.030582
        QVERIFY(Close(s.Lambda, 0.030582, 1e-6));
        // Pd = 0.3185^2 * 988 / 2 = 50.1125 Pa
        QVERIFY(Close(s.DynamicPressure, 50.11247, 1e-4));
        // R L = 50.1125 * 0.030582 * 1000 * 10 / 20 = 766.28 Pa
        QVERIFY(Close(s.LinearLossesPressure, 766.28, 0.01));
        // dPg = 988 * 9.81 * (-3) = -29076.84 Pa
        QVERIFY(Close(s.GravitationalLosses, -29076.84, 1e-6));
        // sum 1.5 + 1.0 = 2.5; Z = 2.5 * 50.1125 = 125.28 Pa
        QCOMPARE(s.SumKMS, 2.5);
        // The expected losses are rounded to two decimals in the working, hence the tolerance of
        // 0.01 Pa.
        QVERIFY(Close(s.LossesLocalResistance, 125.28, 0.01));
        // total = 125.28 + 766.28 - 29076.84 = -28185.28 Pa
        QVERIFY(Close(s.TotalLossesPressure, -28185.28, 0.01));
    }

    void frictionByRegime_data()
    {
        // The regime follows from Re and K = Re * k / d: below Re 2300 laminar, then smooth for K
        // below 10, transitional up to 500 and fully rough above. There is one row for each
        // regime.
        QTest::addColumn<double>("flow");        // l/s
        QTest::addColumn<double>("roughness");   // mm
        QTest::addColumn<double>("reynolds");
        QTest::addColumn<double>("lambda");
        // d = 20 mm, nu = 0.556 mm2/s throughout.
        // G = 0.01: w = 0.03185, Re = 1145.68 < 2300; lambda = 64 / 1145.68 = 0.055862
        QTest::newRow("laminar") << 0.01 << 0.01 << 1145.683 << 0.055862;
        // G = 0.1, k = 0.1: Re = 11456.83, K = 57.28; lambda = 0.11 (0.005 + 68/11456.83)^0.25
        //   = 0.11 * 0.0109354^0.25 = 0.11 * 0.323378 = 0.035571
        QTest::newRow("transitional") << 0.1 << 0.1 << 11456.83 << 0.035571;
        // G = 0.3, k = 0.5: w = 0.9555, Re = 34370.50, K = 859.26; lambda = 0.11 * 0.025^0.25 = 0.043740
        QTest::newRow("fully rough") << 0.3 << 0.5 << 34370.50 << 0.043740;
        // G = 0.1, k = 0.01: K = 5.73: Blasius 0.030582
        QTest::newRow("smooth") << 0.1 << 0.01 << 11456.83 << 0.030582;
    }

    void frictionByRegime()
    {
        QFETCH(double, flow);
        QFETCH(double, roughness);
        QFETCH(double, reynolds);
        QFETCH(double, lambda);
        // Goes through the whole section calculation, not the friction function alone, so the
        // Reynolds number handed to that function is covered too.
        CSectionData s = WorkedSection();
        s.ExpenseVolume = flow;
        s.Asperity = roughness;
        QVERIFY(CalcSectionHydraulics(s));
        // Checked before lambda: if this holds and the next check fails, the fault is in the
        // choice of regime or in its formula.
        QVERIFY2(Close(s.Re, reynolds, 0.01), qPrintable(QString::number(s.Re, 'f', 4)));
        QVERIFY2(Close(s.Lambda, lambda, 1e-6), qPrintable(QString::number(s.Lambda, 'f', 8)));
    }

    void regimeLimits_data()
    {
        // Each row sits on a limit or just beside it, which shows to which side the limit itself
        // belongs: 2300 is already turbulent, while 10 and 500 are both transitional. Diameter 16
        // with roughness 0.0625 or 0.5 is exact in binary, so K comes out as exactly 10 or 500 and
        // rounding cannot push it over.
        QTest::addColumn<double>("reynolds");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("roughness");
        QTest::addColumn<double>("lambda");
        // Re = 2300 is turbulent: K = 2300 * 0.01 / 20 = 1.15: 0.3164 / 2300^0.25 = 0.3164 / 6.92525 = 0.045688
        QTest::newRow("Re 2300 turbulent") << 2300.0 << 20.0 << 0.01 << 0.045688;
        // just below: 64 / 2299.999 = 0.027826
        QTest::newRow("Re below 2300 laminar") << 2299.999 << 20.0 << 0.01 << 0.0278261;
        // K = 2560 * 0.0625 / 16 = 10: transitional 0.11 (0.00390625 + 68/2560)^0.25
        //   = 0.11 * 0.03046875^0.25 = 0.11 * 0.417795 = 0.045957
        QTest::newRow("K 10 transitional") << 2560.0 << 16.0 << 0.0625 << 0.045957;
        // K = 16000 * 0.5 / 16 = 500: transitional 0.11 (0.03125 + 0.00425)^0.25 = 0.11 * 0.434068 = 0.047747
        QTest::newRow("K 500 transitional") << 16000.0 << 16.0 << 0.5 << 0.047747;
        // No flow: no friction (never 64/0).
        QTest::newRow("Re 0") << 0.0 << 20.0 << 0.01 << 0.0;
        // Without its own case a negative Re would count as laminar and give 64 / -100 = -0.64.
        QTest::newRow("Re negative") << -100.0 << 20.0 << 0.01 << 0.0;
    }

    void regimeLimits()
    {
        QFETCH(double, reynolds);
        QFETCH(double, diameter);
        QFETCH(double, roughness);
        QFETCH(double, lambda);
        // The function is called directly because a flow that gives exactly these Reynolds numbers
        // would be hard to reach through the section's inputs. At 2300 lambda jumps from 0.0278 to
        // 0.0457, far more than the tolerance, so a limit moved to the wrong side is noticed.
        const double actual = SectionFrictionFactor(reynolds, diameter, roughness);
        QVERIFY2(Close(actual, lambda, 1e-6), qPrintable(QString::number(actual, 'f', 8)));
    }

    // The regime formulas are engineering fits of the Colebrook curve: within
    // a few per cent for smooth and moderately rough pipes, the fully rough
    // fit lying lower than Colebrook at large relative roughness.
    void frictionAgainstColebrook_data()
    {
        QTest::addColumn<double>("reynolds");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("roughness");
        // Each row has its own tolerance, a share of the Colebrook value: 0.01 allows one per
        // cent.
        QTest::addColumn<double>("tolerance"); // relative
        QTest::newRow("smooth 11457") << 11456.83 << 20.0 << 0.01 << 0.01;
        QTest::newRow("smooth 4000") << 4000.0 << 20.0 << 0.001 << 0.01;
        QTest::newRow("smooth 50000, k 0") << 50000.0 << 20.0 << 0.0 << 0.02;
        QTest::newRow("transitional K 57") << 11456.83 << 20.0 << 0.1 << 0.05;
        QTest::newRow("transitional K 200") << 20000.0 << 20.0 << 0.2 << 0.10;
        // K = 1.0e6 * 0.02 / 20 = 1000, above 500, so the fully rough formula applies: 0.11 *
        // 0.001^0.25 = 0.01956.
        QTest::newRow("rough k/d 0.001") << 1.0e6 << 20.0 << 0.02 << 0.03;
        QTest::newRow("rough k/d 0.008") << 100000.0 << 25.0 << 0.2 << 0.10;
        // Here the rough formula gives 0.0437 against about 0.0541 from Colebrook, some 19 per
        // cent lower, so the tolerance of 0.20 leaves little room.
        QTest::newRow("rough k/d 0.025") << 34370.5 << 20.0 << 0.5 << 0.20;
    }

    void frictionAgainstColebrook()
    {
        QFETCH(double, reynolds);
        QFETCH(double, diameter);
        QFETCH(double, roughness);
        QFETCH(double, tolerance);
        const double lambda = SectionFrictionFactor(reynolds, diameter, roughness);
        const double colebrook = Colebrook(reynolds, diameter, roughness);
        QVERIFY2(std::fabs(lambda - colebrook) <= tolerance * colebrook,
                 qPrintable(QStringLiteral("%1 against %2").arg(lambda).arg(colebrook)));
    }

    void gravitationalLoss_data()
    {
        // The sign follows the rise: a climbing section loses pressure, a falling one gains it and
        // its loss is negative.
        QTest::addColumn<double>("rise");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("loss");
        QTest::newRow("rising 2 m") << 2.0 << 1000.0 << 19620.0;          // 1000 * 9.81 * 2
        QTest::newRow("falling 3 m") << -3.0 << 988.0 << -29076.84;       // 988 * 9.81 * -3
        QTest::newRow("level") << 0.0 << 988.0 << 0.0;
    }

    void gravitationalLoss()
    {
        QFETCH(double, rise);
        QFETCH(double, density);
        QFETCH(double, loss);
        CSectionData s = WorkedSection();
        s.DifferenceHeights = rise;
        s.Compactness = density;
        QVERIFY(CalcSectionHydraulics(s));
        QVERIFY(Close(s.GravitationalLosses, loss, 1e-6));
        // The total is the plain sum of the three losses with their signs. For the falling row the
        // gravitational part outweighs the others, and the total is negative as well.
        QVERIFY(Close(s.TotalLossesPressure, s.LossesLocalResistance + s.LinearLossesPressure + loss, 1e-6));
    }

    void zeroAndMissingInputs()
    {
        // No diameter: nothing is calculated, the results stay.
        CSectionData s = WorkedSection();
        // Marker values that the calculation would not produce for this section: finding them
        // again after the call shows that a refused section is not written to, not even in part.
        s.Speed = 7.0;
        s.TotalLossesPressure = 8.0;
        s.DiameterInner = 0.0;
        QVERIFY(!CalcSectionHydraulics(s));
        QCOMPARE(s.Speed, 7.0);
        QCOMPARE(s.TotalLossesPressure, 8.0);

        // No viscosity (coolant without properties): Re 0, no friction, all finite.
        s = WorkedSection();
        // The Reynolds number divides by the viscosity, so 0 needs its own case. The call still
        // returns true, because the local and gravitational losses do not depend on the viscosity.
        s.Viscosity = 0.0;
        QVERIFY(CalcSectionHydraulics(s));
        QCOMPARE(s.Re, 0.0);
        QCOMPARE(s.Lambda, 0.0);
        QCOMPARE(s.LinearLossesPressure, 0.0);
        QVERIFY(std::isfinite(s.TotalLossesPressure));

        // No flow: only the gravitational loss.
        s = WorkedSection();
        s.ExpenseVolume = 0.0;
        QVERIFY(CalcSectionHydraulics(s));
        QCOMPARE(s.Speed, 0.0);
        QCOMPARE(s.Lambda, 0.0);
        // An exact comparison works here: at zero velocity the other two losses are exactly 0.
        QCOMPARE(s.TotalLossesPressure, s.GravitationalLosses);

        // No elements: no local loss.
        s = WorkedSection();
        // An empty set is valid input and sums to 0; the friction loss is still calculated.
        s.Elements.clear();
        QVERIFY(CalcSectionHydraulics(s));
        QCOMPARE(s.SumKMS, 0.0);
        QCOMPARE(s.LossesLocalResistance, 0.0);

        // A negative typed roughness never gives a power of a negative base.
        s = WorkedSection();
        // The rough and transitional formulas take the fourth root of a sum containing k / d, here
        // -5 / 20 = -0.25, which would give NaN. The check asks only for a finite lambda, not for
        // a certain value.
        s.Asperity = -5.0;
        s.ExpenseVolume = 0.3;
        QVERIFY(CalcSectionHydraulics(s));
        QVERIFY(std::isfinite(s.Lambda));
    }

    void roughnessTable_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("mode");
        // This value is used only for new steel in the mode by code, where it comes back unchanged
        // (0.5 or 0.2). The other rows pass it to show that it is ignored: used steel by code is
        // given 0.2 and still yields 0.5.
        QTest::addColumn<double>("steelByCode");
        QTest::addColumn<double>("roughness");
        const QString code = QStringLiteral("По СНиП");
        const QString passport = QStringLiteral("По паспорту труб");
        const QString other = QStringLiteral("Другой");
        QTest::newRow("new steel, code, dependent heating") << "Сталь новая" << code << 0.5 << 0.5;
        QTest::newRow("new steel, code, otherwise") << "Сталь новая" << code << 0.2 << 0.2;
        QTest::newRow("new steel, passport") << "Сталь новая" << passport << 0.5 << 0.1;
        QTest::newRow("used steel, code") << "Сталь неновая" << code << 0.2 << 0.5;
        QTest::newRow("used steel, passport") << "Сталь неновая" << passport << 0.2 << 0.5;
        QTest::newRow("copper, code") << "Медь" << code << 0.2 << 0.11;
        QTest::newRow("copper, passport") << "Медь" << passport << 0.2 << 0.002;
        // Five materials share one pair of values, 0.01 by code and 0.007 by passport, which makes
        // ten rows. The text for the row's name is temporary, which is fine because newRow copies
        // it.
        for (const char* plastic : {"Металлопластик", "РЕХ", "Полипропилен", "Пластик прочий", "Стекло"})
        {
            QTest::newRow(qPrintable(QStringLiteral("%1, code").arg(QString::fromUtf8(plastic))))
                << QString::fromUtf8(plastic) << code << 0.2 << 0.01;
            QTest::newRow(qPrintable(QStringLiteral("%1, passport").arg(QString::fromUtf8(plastic))))
                << QString::fromUtf8(plastic) << passport << 0.2 << 0.007;
        }
        QTest::newRow("steel, other") << "Сталь новая" << other << 0.5 << 0.0;
        QTest::newRow("copper, other") << "Медь" << other << 0.5 << 0.0;
        // A mode the table does not know yields 0, the same as the mode for typed roughness, and
        // CheckSection refuses a roughness of 0.
        QTest::newRow("unknown mode") << "Медь" << "По ГОСТ" << 0.5 << 0.0;
    }

    void roughnessTable()
    {
        QFETCH(QString, material);
        QFETCH(QString, mode);
        QFETCH(double, steelByCode);
        QFETCH(double, roughness);
        QCOMPARE(TableRoughness(material, mode, steelByCode), roughness);
        // Tells the two sources of a 0 apart: only "Другой" means that the user types the
        // roughness; an unknown mode does not.
        QCOMPARE(RoughnessTyped(mode), mode == QStringLiteral("Другой"));
    }

    void flowRelations()
    {
        // One section runs through all the steps, and each step sets only the fields it needs. The
        // order matters: the zero-divisor checks at the end rely on the heat flow, temperature
        // difference and density left by the steps before.
        CSectionData s;
        s.Compactness = 1000.0;
        // 1 kg/s at 1000 kg/m3: 1 / (1000 * 0.001) = 1 l/s
        s.ExpenseMass = 1.0;
        // The factor 0.001 turns litres into cubic metres, so at 1000 kg/m3 the numbers in kg/s
        // and l/s are equal.
        VolumeFromMass(s);
        QCOMPARE(s.ExpenseVolume, 1.0);
        // 0.5 l/s at 988 kg/m3: 0.5 * 988 * 0.001 = 0.494 kg/s
        s.Compactness = 988.0;
        s.ExpenseVolume = 0.5;
        MassFromVolume(s);
        QVERIFY(Close(s.ExpenseMass, 0.494, 1e-12));
        // 4186 W over 20 K at 4186 J/(kg K): 4186 / (20 * 4186) = 0.05 kg/s;
        // at 998 kg/m3: 0.05 / 0.998 = 0.0501002 l/s
        s.TermalStream = 4186.0;
        s.DeltaC = 20.0;
        s.HeatCapacity = 4186.0;
        s.Compactness = 998.0;
        FlowsFromHeat(s);
        QVERIFY(Close(s.ExpenseMass, 0.05, 1e-12));
        QVERIFY(Close(s.ExpenseVolume, 0.0501002, 1e-7));
        // Zero divisors give 0, never inf.
        s.HeatCapacity = 0.0;
        // Both flows held nonzero values from the call before, so the zeros show that they are
        // overwritten and not merely left alone. The volume is 0 because it follows from the mass
        // flow.
        FlowsFromHeat(s);
        QCOMPARE(s.ExpenseMass, 0.0);
        QCOMPARE(s.ExpenseVolume, 0.0);
        s.Compactness = 0.0;
        // With a mass flow of 2 the zero volume can come only from the missing density.
        s.ExpenseMass = 2.0;
        VolumeFromMass(s);
        QCOMPARE(s.ExpenseVolume, 0.0);
    }

    void coolantProperties_data()
    {
        QTest::addColumn<QString>("coolant");
        QTest::addColumn<double>("typed");
        // The temperature the section holds after the call. Outside the coolant's table it is
        // moved to the nearest end, 120 to 100 and -20 to -10, and the properties are those of
        // that end row; inside the table it stays as typed.
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("viscosity");
        // Fixture water rows 0..100 by 10 degC; glycol 30 % -10, 0, 20 ... 80.
        QTest::newRow("water at a row") << "Вода" << 20.0 << 20.0 << 998.39 << 1.0031;
        // 25 degC: the mean of the 20 and 30 rows: (998.39 + 995.83) / 2 = 997.11
        QTest::newRow("water between rows") << "Вода" << 25.0 << 25.0 << 997.11 << 0.90185;
        QTest::newRow("water above the table") << "Вода" << 120.0 << 100.0 << 958.54 << 0.2939;
        QTest::newRow("water below the table") << "Вода" << -5.0 << 0.0 << 1000.05 << 1.7908;
        QTest::newRow("glycol below the table") << "Этиленгликоль 30%" << -20.0 << -10.0 << 1050.0 << 6.2;
        // 10 degC between the 0 and 20 rows: (1047 + 1040) / 2 = 1043.5; (4.3 + 2.4) / 2 = 3.35
        QTest::newRow("glycol between rows") << "Этиленгликоль 30%" << 10.0 << 10.0 << 1043.5 << 3.35;
    }

    void coolantProperties()
    {
        QFETCH(QString, coolant);
        QFETCH(double, typed);
        QFETCH(double, stored);
        QFETCH(double, density);
        QFETCH(double, viscosity);
        CCommonDatabaseSet holder(QuorelTest::FixtureDatabasePath());
        // Checked first, so that a missing fixture database fails here and not as a wrong density
        // further down.
        QVERIFY(holder.IsOpen());
        CSectionData s;
        s.Temperature = typed;
        QVERIFY(ApplyCoolantProperties(s, holder.GetCoolantDatabase().data(), coolant));
        QCOMPARE(s.Temperature, stored);
        QVERIFY(Close(s.Compactness, density, 1e-9));
        QVERIFY(Close(s.Viscosity, viscosity, 1e-9));
        // Ties the two functions together: whatever a successful lookup fills in must satisfy the
        // test that CheckSection's message 27 stands for.
        QVERIFY(HasCoolantProperties(s));
    }

    void unknownCoolantChangesNothing()
    {
        CCommonDatabaseSet holder(QuorelTest::FixtureDatabasePath());
        CSectionData s;
        // Far above the water table, so a lookup that moved the temperature to the table's end
        // before failing would be seen.
        s.Temperature = 500.0;
        s.Compactness = 5.0;
        // Coolant names are matched with their case: "вода" is not "Вода". A null database is
        // answered with false as well.
        QVERIFY(!ApplyCoolantProperties(s, holder.GetCoolantDatabase().data(), QStringLiteral("вода")));
        QVERIFY(!ApplyCoolantProperties(s, nullptr, QStringLiteral("Вода")));
        QCOMPARE(s.Temperature, 500.0);
        QCOMPARE(s.Compactness, 5.0);
        // A density alone is not enough, since this section has no viscosity.
        QVERIFY(!HasCoolantProperties(s));
    }

    // OK's checks on the section's values: each was taken where it was
    // typed, within its range, so what is left is a value of 0 (an emptied
    // box) and a coolant without properties.
    void acceptChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("properties");
        // The number CheckSection returns: 0 when the section may be accepted, otherwise the
        // message to show. A height of 0 or below is accepted, but a temperature of exactly 0 is
        // refused as not entered.
        QTest::addColumn<int>("message");
        QTest::newRow("all good") << "" << 0.0 << true << 0;
        QTest::newRow("roughness 0") << "asperity" << 0.0 << true << 20;
        QTest::newRow("name empty") << "name" << 0.0 << true << 21;
        QTest::newRow("diameter 0") << "diameter" << 0.0 << true << 22;
        QTest::newRow("diameter 20.5") << "diameter" << 20.5 << true << 0;
        QTest::newRow("length 0") << "length" << 0.0 << true << 23;
        QTest::newRow("height 0") << "height" << 0.0 << true << 0;
        QTest::newRow("height negative") << "height" << -3.0 << true << 0;
        QTest::newRow("temperature 0") << "temperature" << 0.0 << true << 24;
        // A brine below 0 °C.
        QTest::newRow("temperature negative") << "temperature" << -5.0 << true << 0;
        QTest::newRow("volume 0") << "volume" << 0.0 << true << 25;
        QTest::newRow("mass 0") << "mass" << 0.0 << true << 26;
        QTest::newRow("no coolant properties") << "" << 0.0 << false << 27;
        // Two things are wrong at once here; only the first in the order of the checks is
        // reported, so 20 wins over 27.
        QTest::newRow("roughness before properties") << "asperity" << 0.0 << false << 20;
    }

    void acceptChecks()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(bool, properties);
        QFETCH(int, message);
        CSectionData section = WorkedSection();
        section.SectionName = QStringLiteral("Участок 1");
        section.Asperity = 0.01;
        // WorkedSection leaves the temperature and the mass flow unset, and a 0 in either would be
        // refused with 24 or 26. They are filled in so that each row fails only for its own
        // reason; the mass flow is 0.1 * 988 * 0.001 = 0.0988.
        section.Temperature = 50.0;
        section.ExpenseMass = 0.0988;
        // This array and the names below are matched by position, so a new field has to be added
        // at the same place in both and to the count of the loop. An empty field name matches none
        // of them and changes nothing.
        double* members[] = {&section.Asperity, &section.DiameterInner, &section.Length, &section.DifferenceHeights,
                             &section.Temperature, &section.ExpenseVolume, &section.ExpenseMass};
        const char* names[] = {"asperity", "diameter", "length", "height", "temperature", "volume", "mass"};
        for (int i = 0; i < 7; ++i)
            if (field == QLatin1String(names[i]))
                *members[i] = value;
        if (field == QLatin1String("name"))
            section.SectionName.clear();
        // Clearing the viscosity is enough to make the section count as one without coolant
        // properties.
        if (!properties)
            section.Viscosity = 0.0;
        QCOMPARE(CheckSection(section), message);
    }

    void defaultNames()
    {
        auto name = [](const CBranchData& b) { return b.BranchName; };
        TBranchSet branches;
        QCOMPARE(DefaultItemName(QStringLiteral("Ветка %1"), branches, name), QStringLiteral("Ветка 1"));
        branches = {CBranchData(QStringLiteral("Ветка 1")), CBranchData(QStringLiteral("Ветка 7"))};
        // The offered number is the highest one in use plus 1; the gap from 2 to 6 is not filled.
        QCOMPARE(DefaultItemName(QStringLiteral("Ветка %1"), branches, name), QStringLiteral("Ветка 8"));
        branches = {CBranchData(QStringLiteral("Главная")), CBranchData(QStringLiteral("   "))};
        // Names that do not fit the pattern, blank ones included, are passed over, so numbering
        // starts at 1.
        QCOMPARE(DefaultItemName(QStringLiteral("Ветка %1"), branches, name), QStringLiteral("Ветка 1"));
        // Names are held in code-unit order: "10" before "2".
        TSectionSet sections = {CSectionData(QStringLiteral("Участок 2")), CSectionData(QStringLiteral("Участок 10"))};
        QCOMPARE(sections.begin()->SectionName, QStringLiteral("Участок 10"));
        // The numbers are compared as numbers. Going by the last name in the set, "Участок 2",
        // would offer 3 instead of 11.
        QCOMPARE(DefaultItemName(QStringLiteral("Участок %1"), sections,
                                 [](const CSectionData& s) { return s.SectionName; }),
                 QStringLiteral("Участок 11"));
    }

    void freeElementIds()
    {
        TKmsElementSet elements;
        QCOMPARE(NextFreeKmsId(elements), 1);
        elements = {CKmsElementData(1), CKmsElementData(3)};
        // Ids, unlike default names, take the lowest gap: with 1 and 3 in use the next is 2. So a
        // new element can come before existing ones in the set.
        QCOMPARE(NextFreeKmsId(elements), 2);
        elements = {CKmsElementData(1), CKmsElementData(2), CKmsElementData(3)};
        QCOMPARE(NextFreeKmsId(elements), 4);
    }

    void branchTotals()
    {
        CBranchData branch(QStringLiteral("Ветка 1"));
        // The results are set by hand and do not match any inputs, so the expected sums hold only
        // if UpdateBranchTotals adds what is stored and does not recalculate the sections.
        CSectionData a(QStringLiteral("a"));
        a.LinearLossesPressure = 100.5;
        a.LossesLocalResistance = 20.0;
        a.GravitationalLosses = -30.0;
        a.TotalLossesPressure = 90.5;
        a.Length = 4.0;
        CSectionData b(QStringLiteral("b"));
        b.LinearLossesPressure = 50.0;
        b.LossesLocalResistance = 5.0;
        b.GravitationalLosses = 10.0;
        b.TotalLossesPressure = 65.0;
        b.Length = 6.5;
        branch.Sections = {a, b};
        UpdateBranchTotals(branch);
        QCOMPARE(branch.TotalLinearLossesPressure, 150.5);
        QCOMPARE(branch.TotalLossesPressureLocalResistance, 25.0);
        QCOMPARE(branch.TotalGravitationalLossesPressure, -20.0);
        // 90.5 + 65.0, which equals the sum of the three partial totals, 150.5 + 25.0 - 20.0.
        QCOMPARE(branch.TotalLossesPressureBranch, 155.5);
        QCOMPARE(branch.TotalLength, 10.5);
        // The totals still hold the sums from before; a second call on an empty branch must set
        // them back to 0, not add to them or leave them.
        branch.Sections.clear();
        UpdateBranchTotals(branch);
        QCOMPARE(branch.TotalLossesPressureBranch, 0.0);
    }
};

// Supplies main for this test; the moc output is included here because the Q_OBJECT class is
// defined in this .cpp and not in a header.
QTEST_MAIN(TestHydraulicCalculation)
#include "tst_hydraulic_calculation.moc"
