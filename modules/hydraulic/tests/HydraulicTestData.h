/*
 * Supplies tests with ready-made hydraulic records and with a field-by-field comparison of two of
 * them. Network puts sections and elements together and has the branch totals calculated, while
 * the VerifySame overloads go down the same nesting from branch set to element, walking both sides
 * in step. The checks are Qt Test macros, which on a mismatch record the failure and return from
 * the function they stand in. A failure in a nested call therefore does not stop its callers,
 * which go on with the next record.
 */
#pragma once

// A network holding every record kind of the hydraulic module, with
// Cyrillic texts and values that do not round to short decimals.

#include "HD_DataTypes.h"

#include <QtTest>

namespace HydraulicTestData
{

inline QuorelHydraulic::CKmsElementData Element(int id, const char* group, const char* sub, const char* bore,
                                                const char* number, int count, double coefficient)
{
    QuorelHydraulic::CKmsElementData e(id);
    e.TypeDevice = QString::fromUtf8(group);
    e.SubTypeDevice = QString::fromUtf8(sub);
    e.DiameterPass = QString::fromUtf8(bore);
    e.Type_Number = QString::fromUtf8(number);
    e.QuantityHomogeneousElement = count;
    e.KMSElement = coefficient;
    // Derived, so that the sum fits the other two values: 4 elements of 3.5 give 14.0.
    e.KMSSumResult = count * coefficient;
    return e;
}

// The rows of a test of how an element is named (group, SubTypeDevice,
// Type_Number, the name shown) on the fixture's local-resistance database: a
// convector the database holds, an element whose texts name no mark of its
// group (a mark where the group lists none) and one of a group without
// elements.
inline void StoredElementNames()
{
    // Meant to be called from a test's data function. The columns come before the rows, and each
    // row gives its four texts in this order; the test fetches them by these names.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in the database") << QStringLiteral("Приборы отопительные") << QStringLiteral("Конвекторы")
                                     << QStringLiteral("КСК-20") << QStringLiteral("Конвекторы: КСК-20");
    // The shown name is still built from the stored texts, device, colon and mark, with a note
    // added that the database lacks it.
    QTest::newRow("mark not in the database")
        << QStringLiteral("Узлы радиаторные") << QStringLiteral("Фасонные части и арматура")
        << QStringLiteral("Отвод 90°, резьбовой стандартный, r/D=1")
        << QStringLiteral("Фасонные части и арматура: Отвод 90°, резьбовой стандартный, r/D=1 (нет в базе)");
    // With an empty number the expected name has no colon and no second part, only the device and
    // the note.
    QTest::newRow("group without elements") << QStringLiteral("Арматура") << QStringLiteral("Кран шаровой")
                                            << QString() << QStringLiteral("Кран шаровой (нет в базе)");
}

// The seed is added to each fractional value, so sections of different seeds differ in all of
// them. Within one section the values differ from each other too, so two fields mixed up on the
// way show up in a comparison.
inline QuorelHydraulic::CSectionData Section(const char* name, int seed)
{
    QuorelHydraulic::CSectionData s(QString::fromUtf8(name));
    s.PipeMaterial = QStringLiteral("Сталь новая");
    s.AsperityMode = QStringLiteral("Другой");
    s.Asperity = 0.0125 + seed;
    s.DiameterInner = 15.7 + seed;
    s.Temperature = 70.5 + seed;
    s.ExpenseVolume = 0.1234567 + seed;
    s.ExpenseMass = 0.120733 + seed;
    // Seed 0 leaves the switch off and seed 1 turns it on, so Network covers both states.
    s.CalculateThermalStream = seed % 2;
    s.Length = 12.345 + seed;
    s.Speed = 0.3 + seed;
    s.Re = 11456.83 + seed;
    s.IndexKrit = 5.728 + seed;
    s.Lambda = 0.030582 + seed;
    s.DynamicPressure = 50.1125 + seed;
    s.LinearLossesPressure = 766.28 + seed;
    s.DifferenceHeights = -3.25 + seed;
    s.GravitationalLosses = -29076.84 + seed;
    // With seed 0 the losses add up: 766.28 + 125.28 - 29076.84 = -28185.28. Other seeds break the
    // sum, since each term moves by the seed; such sections suit storing and comparing, not
    // checking a calculation.
    s.TotalLossesPressure = -28185.28 + seed;
    s.HeatCapacity = 4189.2 + seed;
    s.Compactness = 977.94 + seed;
    s.Viscosity = 0.4128 + seed;
    s.LossesLocalResistance = 125.28 + seed;
    // A third of 10000 has no finite decimal form, so a writer that cuts digits too early changes
    // it noticeably.
    s.TermalStream = 10000.0 / 3.0 + seed;
    s.DeltaC = 20.0 + seed;
    s.SumKMS = 2.5 + seed;
    return s;
}

inline QuorelHydraulic::TBranchSet Network()
{
    using namespace QuorelHydraulic;
    // The names end in 1 and 10, and those of the branches in 10 and 2: as plain text "Ветка 10"
    // sorts before "Ветка 2", by number after it.
    CSectionData first = Section("Участок 1", 0);
    first.Elements = {Element(3, "Приборы отопительные", "Конвекторы", "15", "КСК-20", 4, 3.5),
                      Element(1, "Фитинги Quorel для металлопластика", "Тройник", "16", "проход", 1, 1.2)};
    CSectionData second = Section("Участок 10", 1);
    second.PipeMaterial = QStringLiteral("Металлопластик");
    second.AsperityMode = QStringLiteral("По СНиП");
    CBranchData ring(QStringLiteral("Ветка 10"));
    ring.Sections = {first, second};
    // Must follow the filling of Sections, from which the totals come, and precede the return,
    // which copies ring into the set.
    UpdateBranchTotals(ring);
    CBranchData empty(QStringLiteral("Ветка 2"));
    // The second branch has no sections, so that the case of a record without children is covered
    // as well.
    return {ring, empty};
}

inline void VerifySame(const QuorelHydraulic::CKmsElementData& a, const QuorelHydraulic::CKmsElementData& b)
{
    QCOMPARE(a.KMSId, b.KMSId);
    QCOMPARE(a.TypeDevice, b.TypeDevice);
    QCOMPARE(a.SubTypeDevice, b.SubTypeDevice);
    QCOMPARE(a.DiameterPass, b.DiameterPass);
    QCOMPARE(a.Type_Number, b.Type_Number);
    QCOMPARE(a.QuantityHomogeneousElement, b.QuantityHomogeneousElement);
    QCOMPARE(a.KMSSumResult, b.KMSSumResult);
    QCOMPARE(a.KMSElement, b.KMSElement);
}

inline void VerifySame(const QuorelHydraulic::CSectionData& a, const QuorelHydraulic::CSectionData& b)
{
    QCOMPARE(a.SectionName, b.SectionName);
    QCOMPARE(a.PipeMaterial, b.PipeMaterial);
    QCOMPARE(a.AsperityMode, b.AsperityMode);
    // A fractional field missing from this table is not compared at all, so a new one in
    // CSectionData needs a row here.
    const double values[][2] = {{a.Asperity, b.Asperity},
                                {a.DiameterInner, b.DiameterInner},
                                {a.Temperature, b.Temperature},
                                {a.ExpenseVolume, b.ExpenseVolume},
                                {a.ExpenseMass, b.ExpenseMass},
                                {a.Length, b.Length},
                                {a.Speed, b.Speed},
                                {a.Re, b.Re},
                                {a.IndexKrit, b.IndexKrit},
                                {a.Lambda, b.Lambda},
                                {a.DynamicPressure, b.DynamicPressure},
                                {a.LinearLossesPressure, b.LinearLossesPressure},
                                {a.DifferenceHeights, b.DifferenceHeights},
                                {a.GravitationalLosses, b.GravitationalLosses},
                                {a.TotalLossesPressure, b.TotalLossesPressure},
                                {a.HeatCapacity, b.HeatCapacity},
                                {a.Compactness, b.Compactness},
                                {a.Viscosity, b.Viscosity},
                                {a.LossesLocalResistance, b.LossesLocalResistance},
                                {a.TermalStream, b.TermalStream},
                                {a.DeltaC, b.DeltaC},
                                {a.SumKMS, b.SumKMS}};
    // QCOMPARE takes doubles as equal within about one part in 10^12, so noise in the last digits
    // passes. Its message names pair[0] and pair[1], not the field; the values printed tell which
    // row failed.
    for (const auto& pair : values)
        QCOMPARE(pair[0], pair[1]);
    QCOMPARE(a.CalculateThermalStream, b.CalculateThermalStream);
    // Also guards the loop below, which watches only the end of b: with different sizes this check
    // returns first, so x is not moved past the end of a.
    QCOMPARE(a.Elements.size(), b.Elements.size());
    auto x = a.Elements.begin();
    for (auto y = b.Elements.begin(); y != b.Elements.end(); ++x, ++y)
        VerifySame(*x, *y);
}

inline void VerifySame(const QuorelHydraulic::CBranchData& a, const QuorelHydraulic::CBranchData& b)
{
    QCOMPARE(a.BranchName, b.BranchName);
    QCOMPARE(a.TotalLinearLossesPressure, b.TotalLinearLossesPressure);
    QCOMPARE(a.TotalLossesPressureLocalResistance, b.TotalLossesPressureLocalResistance);
    QCOMPARE(a.TotalGravitationalLossesPressure, b.TotalGravitationalLossesPressure);
    QCOMPARE(a.TotalLossesPressureBranch, b.TotalLossesPressureBranch);
    QCOMPARE(a.TotalLength, b.TotalLength);
    // The size check has to stay ahead of the loop for the same reason as with a section's
    // elements.
    QCOMPARE(a.Sections.size(), b.Sections.size());
    auto x = a.Sections.begin();
    for (auto y = b.Sections.begin(); y != b.Sections.end(); ++x, ++y)
        VerifySame(*x, *y);
}

inline void VerifySame(const QuorelHydraulic::TBranchSet& a, const QuorelHydraulic::TBranchSet& b)
{
    // Branches are paired by their position in the two sets, so one missing branch ends the
    // comparison here and is not reported as a row of mismatched names.
    QCOMPARE(a.size(), b.size());
    auto x = a.begin();
    for (auto y = b.begin(); y != b.end(); ++x, ++y)
        VerifySame(*x, *y);
}

} // namespace HydraulicTestData
