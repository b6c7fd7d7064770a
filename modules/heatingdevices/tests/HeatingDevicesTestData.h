/*
 * Builds one project in memory from fixed values and checks two projects against each other field
 * by field. Section and Device make the records, Project nests them in two branches, and the
 * VerifySame overloads walk down the same tree from project to branch, device and section. A test
 * writes the result of Project, reads it back and gives both to VerifySame. By default a failing
 * QCOMPARE marks the test as failed and returns only from the function it stands in, so a caller
 * that must stop has to ask QTest::currentTestFailed().
 */
#pragma once

// A module holding every record kind, for the round trips of the records
// and the module tests.

#include "HD_DataTypes.h"

#include <QtTest>

namespace HeatingDevicesTestData
{

using namespace QuorelHeatingDevices;

// The end temperature is derived from the start, so Section(1, 90) ends at 88.765433 and sections
// with different starts differ in both temperatures. Apart from these and the id, all sections
// made here are equal.
inline CSectionData Section(int id, double start)
{
    CSectionData s(id);
    s.tempBeg = start;
    s.tempEnd = start - 1.234567;
    s.heatLoad = 2500.5;
    s.pipeDiamO = 21.3;
    s.pipeDiamI = 15.7;
    s.pipeLambda = 58;
    s.izolationWidth = 9;
    s.izolationLamda = 0.041;
    s.tempEnv = 5;
    s.lenHorz = 3.5;
    s.lenVert = 1.25;
    s.lenComm = 4.75;
    s.flow = 0.0298765;
    // Seven significant digits: a writer that kept only six would store 0.123457, and the
    // comparison would fail.
    s.velocity = 0.1234567;
    s.pipeType = QStringLiteral("Сталь ВГП 15");
    // The angle brackets, the ampersand and the quotes have a meaning in XML, so this text comes
    // back unchanged only if the writer escapes them and the reader undoes it.
    s.izolationType = QStringLiteral("Пенополиэтилен <&> \"кавычки\"");
    return s;
}

// Only the number and the second-device flag vary between devices; every other value is the same
// for each one, so a mix-up of two devices shows only in those two.
inline CDeviceData Device(int number, bool second)
{
    CDeviceData d(number);
    d.common.deviceType = QStringLiteral("Чугунные секционные радиаторы");
    d.common.deviceModel = QStringLiteral("Образец чугунный");
    d.common.deviceMarka = QStringLiteral("500/140");
    d.common.direction = 2;
    d.common.kol_sek = 7;
    d.common.deviceGroupId = 1;
    d.common.vtor = second;
    d.common.moshprib = 1234.5;
    d.common.qr70 = 160;
    d.common.qz70 = 150;
    d.common.nr = 0.3;
    d.common.nz = 0.28;
    // Written with 17 significant digits, enough to name one exact double; text with fewer digits
    // may read back as a neighbouring value.
    d.common.t1_prib = 86.666666666666671;
    d.common.t_pom = 20;
    d.common.kPipe = 0.85;
    d.common.rasprib = 0.012538810604251254;
    d.common.t2_prib = 63.80952380952381;
    d.common.koef_p = 0.02;
    // Agrees with the temperatures above: (86.666667 + 63.809524) / 2 - 20 = 55.238095. Change it
    // together with t1_prib, t2_prib and t_pom to keep the record consistent.
    d.common.napor = 55.238095238095241;
    d.common.rek_dlina = 0;
    d.leaking.wasEntered = true;
    // The one false flag among three, so a reader that takes this flag from either of its
    // neighbours is noticed.
    d.leaking.wasCalculated = false;
    d.leaking.canCalculated = true;
    d.leaking.diamInsideBranch = 21.2;
    d.leaking.diamInsideDevice = 15.7;
    d.leaking.diamInsideBypass = 15.7;
    d.leaking.kLeaking = 0.35;
    d.leaking.valveInputK = 1.5;
    d.leaking.valveOutputK = 1.8;
    d.leaking.rate = 1;
    d.leaking.valveInputMark = QStringLiteral("Образец (заменить): Образец ТК-15; клапан");
    d.leaking.valveOutputMark = QStringLiteral("Образец (заменить): Образец ЗК-15; клапан");
    d.leaking.connectionNode = QStringLiteral("Узел с замыкающим участком, расчетная схема 17 (образец)");
    CHeatFluxData run;
    run.lenHorz = 2;
    run.lenVert = 3;
    run.pipeDiamO = 21.3;
    run.pipeDiamI = 15.7;
    run.pipeLambda = 58;
    run.heatFlux = 291.39284167060566;
    run.pipeType = QStringLiteral("Сталь ВГП 15");
    d.heatFlux.runs = {run, run};
    // Kept in step with the list above: two runs of 291.39284167060566 give 582.78568334121132.
    // Another number of runs needs another factor.
    d.heatFlux.heatFluxSum = 2 * run.heatFlux;
    // The different ids and start temperatures make a swapped order of the two sections visible.
    d.sections = {Section(1, 90), Section(2, 88.5)};
    return d;
}

// Two branches: a one-pipe riser of three devices (one a second device)
// with two sections before it, and a two-pipe branch with one device.
inline CHeatingDevicesData Project()
{
    CHeatingDevicesData data;
    data.c = 3347;
    data.ro = 1056;
    data.coolantTempOut = 95.5;
    data.coolantTempIn = 70.25;
    data.heatFluxConsider = true;
    data.coolantTypeId = 2;
    data.coolantType = QStringLiteral("Этиленгликоль 30%");
    CBranchData one(QStringLiteral("Стояк №1"));
    one.branchTypeIdx = BranchOnePipeVertical;
    one.branchTypeName = QStringLiteral("Однотрубная вертикальная");
    // The sum of the loads of the three devices below, 3 x 1234.5 = 3703.5; it is written by hand
    // and does not follow a change in Device.
    one.branchHeatLoad = 3703.5;
    one.branchTempIn = 94.123456789;
    // The ids skip 2, so a reader that numbered the sections by their position would give 2
    // instead of 3 and fail the comparison.
    one.sections = {Section(1, 95.5), Section(3, 94.2)};
    one.devices = {Device(1, false), Device(2, true), Device(3, false)};
    // Set by hand to the length of the device list; VerifySame compares the count and the list
    // size separately.
    one.branchNumDevices = 3;
    // This branch is given no sections of its own and no branchTempIn, so a list left unfilled and
    // a value left as constructed take part in the round trip too.
    CBranchData two(QStringLiteral("Ветка 2"));
    two.branchTypeIdx = BranchTwoPipeHorizontal;
    two.branchTypeName = QStringLiteral("Двухтрубная горизонтальная (лучевая)");
    two.devices = {Device(1, false)};
    two.branchNumDevices = 1;
    two.branchHeatLoad = 1234.5;
    data.branches = {one, two};
    return data;
}

// QCOMPARE takes two doubles as equal when they differ by no more than about one part in 10^12,
// but a zero matches only a zero. The first difference ends the function, so later fields of that
// section are not reported.
inline void VerifySame(const CSectionData& a, const CSectionData& b)
{
    QCOMPARE(a.id, b.id);
    QCOMPARE(a.tempBeg, b.tempBeg);
    QCOMPARE(a.tempEnd, b.tempEnd);
    QCOMPARE(a.heatLoad, b.heatLoad);
    QCOMPARE(a.pipeDiamO, b.pipeDiamO);
    QCOMPARE(a.pipeDiamI, b.pipeDiamI);
    QCOMPARE(a.pipeLambda, b.pipeLambda);
    QCOMPARE(a.izolationWidth, b.izolationWidth);
    QCOMPARE(a.izolationLamda, b.izolationLamda);
    QCOMPARE(a.tempEnv, b.tempEnv);
    QCOMPARE(a.lenHorz, b.lenHorz);
    QCOMPARE(a.lenVert, b.lenVert);
    QCOMPARE(a.lenComm, b.lenComm);
    QCOMPARE(a.flow, b.flow);
    QCOMPARE(a.velocity, b.velocity);
    QCOMPARE(a.pipeType, b.pipeType);
    QCOMPARE(a.izolationType, b.izolationType);
}

// Compares the device's own values first, then its flow-in data, its heat flux runs and last its
// sections.
inline void VerifySame(const CDeviceData& a, const CDeviceData& b)
{
    const CDeviceCommonData& x = a.common;
    const CDeviceCommonData& y = b.common;
    QCOMPARE(x.deviceType, y.deviceType);
    QCOMPARE(x.deviceModel, y.deviceModel);
    QCOMPARE(x.deviceMarka, y.deviceMarka);
    QCOMPARE(x.nomprib, y.nomprib);
    QCOMPARE(x.direction, y.direction);
    QCOMPARE(x.kol_sek, y.kol_sek);
    QCOMPARE(x.deviceGroupId, y.deviceGroupId);
    QCOMPARE(x.vtor, y.vtor);
    // Goes through the fields by pointer to member. A failure message shows the expression x.*f
    // and the two values, not the field's name. A new double field has to be added to this list to
    // be compared.
    for (double CDeviceCommonData::*f :
         {&CDeviceCommonData::moshprib, &CDeviceCommonData::qr70, &CDeviceCommonData::qz70, &CDeviceCommonData::nr,
          &CDeviceCommonData::nz, &CDeviceCommonData::t1_prib, &CDeviceCommonData::t_pom, &CDeviceCommonData::kPipe,
          &CDeviceCommonData::rasprib, &CDeviceCommonData::t2_prib, &CDeviceCommonData::koef_p,
          &CDeviceCommonData::napor, &CDeviceCommonData::rek_dlina})
        QCOMPARE(x.*f, y.*f);
    const CKLeakingData& k = a.leaking;
    const CKLeakingData& l = b.leaking;
    QCOMPARE(k.wasEntered, l.wasEntered);
    QCOMPARE(k.wasCalculated, l.wasCalculated);
    QCOMPARE(k.canCalculated, l.canCalculated);
    for (double CKLeakingData::*f :
         {&CKLeakingData::diamInsideBranch, &CKLeakingData::diamInsideDevice, &CKLeakingData::diamInsideBypass,
          &CKLeakingData::kLeaking, &CKLeakingData::valveInputK, &CKLeakingData::valveOutputK, &CKLeakingData::rate})
        QCOMPARE(k.*f, l.*f);
    QCOMPARE(k.valveInputMark, l.valveInputMark);
    QCOMPARE(k.valveOutputMark, l.valveOutputMark);
    QCOMPARE(k.connectionNode, l.connectionNode);
    QCOMPARE(a.heatFlux.heatFluxSum, b.heatFlux.heatFluxSum);
    // Must come before the loop: it returns on different sizes, and the loop indexes both lists by
    // the size of the first.
    QCOMPARE(a.heatFlux.runs.size(), b.heatFlux.runs.size());
    for (std::size_t i = 0; i < a.heatFlux.runs.size(); ++i)
    {
        const CHeatFluxData& r = a.heatFlux.runs[i];
        const CHeatFluxData& s = b.heatFlux.runs[i];
        QCOMPARE(r.lenVert, s.lenVert);
        QCOMPARE(r.lenHorz, s.lenHorz);
        QCOMPARE(r.pipeDiamO, s.pipeDiamO);
        QCOMPARE(r.pipeDiamI, s.pipeDiamI);
        QCOMPARE(r.pipeLambda, s.pipeLambda);
        QCOMPARE(r.heatFlux, s.heatFlux);
        QCOMPARE(r.pipeType, s.pipeType);
    }
    QCOMPARE(a.sections.size(), b.sections.size());
    // A section that differs returns only from its own call, so the remaining sections are still
    // compared.
    for (std::size_t i = 0; i < a.sections.size(); ++i)
        VerifySame(a.sections[i], b.sections[i]);
}

// The top of the walk: module values first, then each branch with its sections and devices.
// Branches are matched by position, so the same branches in another order count as different.
inline void VerifySame(const CHeatingDevicesData& a, const CHeatingDevicesData& b)
{
    QCOMPARE(a.c, b.c);
    QCOMPARE(a.ro, b.ro);
    QCOMPARE(a.coolantTempOut, b.coolantTempOut);
    QCOMPARE(a.coolantTempIn, b.coolantTempIn);
    QCOMPARE(a.heatFluxConsider, b.heatFluxConsider);
    QCOMPARE(a.coolantTypeId, b.coolantTypeId);
    QCOMPARE(a.coolantType, b.coolantType);
    QCOMPARE(a.branches.size(), b.branches.size());
    for (std::size_t i = 0; i < a.branches.size(); ++i)
    {
        const CBranchData& x = a.branches[i];
        const CBranchData& y = b.branches[i];
        QCOMPARE(x.branchId, y.branchId);
        QCOMPARE(x.branchTypeName, y.branchTypeName);
        QCOMPARE(x.branchNumDevices, y.branchNumDevices);
        QCOMPARE(x.branchTypeIdx, y.branchTypeIdx);
        QCOMPARE(x.branchHeatLoad, y.branchHeatLoad);
        QCOMPARE(x.branchTempIn, y.branchTempIn);
        // The size checks here and before the device loop keep the indexing of y within its lists.
        QCOMPARE(x.sections.size(), y.sections.size());
        for (std::size_t s = 0; s < x.sections.size(); ++s)
            VerifySame(x.sections[s], y.sections[s]);
        QCOMPARE(x.devices.size(), y.devices.size());
        for (std::size_t d = 0; d < x.devices.size(); ++d)
            VerifySame(x.devices[d], y.devices[d]);
    }
}

} // namespace HeatingDevicesTestData
