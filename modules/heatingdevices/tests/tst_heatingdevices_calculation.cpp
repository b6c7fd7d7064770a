// The device calculation against values worked out by hand from the formulas
// (the working is in the comments).

#include "CoolantDatabase.h"
#include "FieldValue.h"
#include "HD_Calculation.h"
#include "HD_Message.h"
#include "HD_Xml.h"
#include "ProjectFileText.h"

#include <QDomDocument>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <cmath>
#include <utility>

using namespace QuorelHeatingDevices;

namespace
{

bool Near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

#define QNEAR(actual, expected, tolerance)                                                                         \
    QVERIFY2(Near((actual), (expected), (tolerance)),                                                             \
             qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg((actual), 0, 'g', 12).arg(expected)))

CHeatingDevicesData Module(double supply = 90.0, double ret = 70.0)
{
    CHeatingDevicesData module;
    module.coolantTempOut = supply;
    module.coolantTempIn = ret;
    return module;
}

// The two-pipe device of the worked example: 1500 W, room 20 °C, inlet 90 °C.
CDeviceData TwoPipeDevice(int group, double qr70)
{
    CDeviceData device(1);
    device.common.deviceGroupId = group;
    device.common.direction = 1;
    device.common.moshprib = 1500.0;
    device.common.t1_prib = 90.0;
    device.common.t_pom = 20.0;
    device.common.qr70 = qr70;
    device.common.qz70 = 0.0;
    device.common.nr = 0.3;
    device.common.nz = 0.3;
    return device;
}

// A steel pipe 21.3 x 15.7 mm, λ 58, 2 m horizontal and 3 m vertical.
CHeatFluxData SteelRun()
{
    CHeatFluxData run;
    run.pipeDiamO = 21.3;
    run.pipeDiamI = 15.7;
    run.pipeLambda = 58.0;
    run.lenHorz = 2.0;
    run.lenVert = 3.0;
    run.pipeType = QStringLiteral("Сталь ВГП 15");
    return run;
}

CBranchData OnePipeBranch(double tempIn, double load, const std::vector<double>& loads)
{
    CBranchData branch(QStringLiteral("Ст-1"));
    branch.branchTypeIdx = BranchOnePipeVertical;
    branch.branchTempIn = tempIn;
    branch.branchHeatLoad = load;
    for (std::size_t i = 0; i < loads.size(); ++i)
    {
        CDeviceData device(int(i) + 1);
        device.common.moshprib = loads[i];
        branch.devices.push_back(device);
    }
    branch.branchNumDevices = int(loads.size());
    return branch;
}

// A one-pipe branch of a 1000 W and a 1500 W device (group 3, room 20 °C,
// 180 W at 70 K, n 0.3) that take half the branch flow each.
CBranchData HalfFlowOnePipeBranch(double tempIn)
{
    CBranchData branch = OnePipeBranch(tempIn, 2500.0, {1000.0, 1500.0});
    for (CDeviceData& device : branch.devices)
    {
        device.common.deviceGroupId = 3;
        device.common.t_pom = 20.0;
        device.common.qr70 = 180.0;
        device.common.nr = 0.3;
        device.common.nz = 0.3;
        device.leaking.rate = 1.0;
        device.leaking.kLeaking = 0.5;
    }
    return branch;
}

// The manual's example project as the module reads it.
bool ReadManualExample(CHeatingDevicesData& module)
{
    QFile file(qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatingdevices.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    return document.setContent(QuorelAuxiliary::FromProjectFileBytes(file.readAll()))
        && ReadHeatingDevicesData(document, module);
}

// A coolant database in memory holding rows of the reference base as its
// COOLANTS table has them: «Этиленгликоль 10%» (group 2) around 70 to 90 °C,
// copied from the base's rows (data/sources/coolants/ethylene_glycol_melinder.csv),
// and a coolant whose table covers only 30 to 60 °C.
const char* const CoolantRows[] = {
    "INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Этиленгликоль 10%', 2)",
    "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('70', '4094.9', '989.69', '0.4925')",
    "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('80', '4107.1', '983.55', '0.4352')",
    "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('82', '4109.5', '982.25', '0.4253')",
    "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('83', '4110.8', '981.6', '0.4204')",
    "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('90', '4119.4', '976.85', '0.3891')",
    "INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Рассол 30-60', 4)",
    "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('30', '3500', '1100', '3.0')",
    "INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('60', '3550', '1090', '2.0')",
    "INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Пустой', 3)",
};

} // namespace

class TestHeatingDevicesCalculation : public QObject
{
    Q_OBJECT

    std::unique_ptr<QuorelCoolantDatabase::CCoolantDatabase> m_coolants;

private slots:
    void initTestCase()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY2(database.open(), "an in-memory SQLite database cannot be opened");
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE COOLANTS (SortID integer PRIMARY KEY, coolantName varchar, "
                                          "groupId integer, T varchar, C varchar, RO varchar, VZK varchar)")));
        for (const char* row : CoolantRows)
            QVERIFY2(query.exec(QString::fromUtf8(row)), row);
        m_coolants = std::make_unique<QuorelCoolantDatabase::CCoolantDatabase>();
        QVERIFY(m_coolants->FindCoolant(QStringLiteral("Этиленгликоль 10%")));
    }

    // c and ρ of the coolant come from the coolant database at the branch's
    // mean design temperature, interpolated between the base's rows; the
    // device's flow G = Q/((t1 − tо)·c) follows them.
    //   90/70, the branch starting at the supply: mean (90 + 70)/2 = 80 °C,
    //     the row of 80 °C: c 4107.1, ρ 983.55;
    //     a two-pipe 1500 W device from 90 °C: G = 1500/(4107.1·20) = 0.018261060 kg/s
    //     (≈ 0.0183; with the constant pair 3347 of the whole glycol group it was
    //     1500/(3347·20) = 0.0224, +23 %).
    //   a branch typed to start at 95 °C: mean (95 + 70)/2 = 82.5 °C, halfway
    //     between the rows of 82 and 83 °C: c = (4109.5 + 4110.8)/2 = 4110.15,
    //     ρ = (982.25 + 981.6)/2 = 981.925; the same device from 90 °C:
    //     G = 1500/(4110.15·20) = 0.018247509 kg/s.
    //   the project's own constants (a stored project, 4187): G = 1500/(4187·20) = 0.017912587.
    void coolantFromTheBase_data()
    {
        QTest::addColumn<bool>("fromBase");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("ro");
        QTest::addColumn<double>("flow");
        QTest::newRow("glycol 10 %, 90/70") << true << 0.0 << 4107.1 << 983.55 << 0.018261060;
        QTest::newRow("glycol 10 %, branch from 95") << true << 95.0 << 4110.15 << 981.925 << 0.018247509;
        QTest::newRow("the project's own c and ro") << false << 0.0 << 4187.0 << 980.0 << 0.017912587;
    }

    void coolantFromTheBase()
    {
        QFETCH(bool, fromBase);
        QFETCH(double, start);
        QFETCH(double, c);
        QFETCH(double, ro);
        QFETCH(double, flow);
        CHeatingDevicesData module = Module();
        module.coolantType = QStringLiteral("Этиленгликоль 10%");
        module.coolantFromBase = fromBase;
        CBranchData branch(QStringLiteral("Ст-1"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTempIn = start;
        branch.devices = {TwoPipeDevice(3, 180.0)};
        const CBranchCalculation result = calcBranch(module, branch, m_coolants.get());
        QCOMPARE(result.problems, std::vector<int>({DeviceSized}));
        QNEAR(result.c, c, 1e-9);
        QNEAR(result.ro, ro, 1e-9);
        QNEAR(branch.devices[0].common.rasprib, flow, 1e-9);
        CMessage messages;
        QVERIFY(branchResultMessage(branch, result, messages).isEmpty());
    }

    // Where the coolant's table does not reach the branch's mean design
    // temperature the branch is not calculated, and the coolant and its
    // table's range are said; nothing of an earlier result stays.
    void coolantOutsideItsTableRefused_data()
    {
        QTest::addColumn<QString>("coolant");
        QTest::addColumn<double>("supply");
        QTest::addColumn<QString>("said");
        // 90/70: mean 80 °C, the table 30 to 60 °C.
        QTest::newRow("table 30-60, mean 80")
            << QStringLiteral("Рассол 30-60") << 90.0
            << QStringLiteral("Свойства теплоносителя \"Рассол 30-60\" в базе теплоносителей даны от 30 до 60 °С; "
                              "средняя расчетная температура 80 °С вне этого диапазона. Приборы ветки не рассчитаны.");
        // 130/70: mean 100 °C, past the glycol rows held here (70 to 90 °C).
        QTest::newRow("glycol rows 70-90, mean 100")
            << QStringLiteral("Этиленгликоль 10%") << 130.0
            << QStringLiteral("Свойства теплоносителя \"Этиленгликоль 10%\" в базе теплоносителей даны от 70 до 90 "
                              "°С; средняя расчетная температура 100 °С вне этого диапазона. Приборы ветки не рассчитаны.");
        QTest::newRow("no rows") << QStringLiteral("Пустой") << 90.0
                                 << QStringLiteral("У теплоносителя \"Пустой\" в базе теплоносителей нет свойств. "
                                                   "Приборы ветки не рассчитаны.");
    }

    void coolantOutsideItsTableRefused()
    {
        QFETCH(QString, coolant);
        QFETCH(double, supply);
        QFETCH(QString, said);
        CHeatingDevicesData module = Module(supply, 70.0);
        module.coolantType = coolant;
        module.coolantFromBase = true;
        CBranchData branch(QStringLiteral("Ст-1"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(3, 180.0);
        device.common.rasprib = 0.02; // an earlier result
        device.common.kol_sek = 9;
        branch.devices = {device, TwoPipeDevice(3, 180.0)};
        const CBranchCalculation result = calcBranch(module, branch, m_coolants.get());
        QCOMPARE(result.problems, std::vector<int>({DeviceNoCoolantProperties, DeviceNoCoolantProperties}));
        for (const CDeviceData& d : branch.devices)
        {
            QCOMPARE(d.common.rasprib, 0.0);
            QCOMPARE(d.common.kol_sek, 0);
            QCOMPARE(d.common.napor, 0.0);
        }
        CMessage messages;
        QCOMPARE(branchResultMessage(branch, result, messages), said);
        // The same coolant with the project's own constants is calculated.
        module.coolantFromBase = false;
        QCOMPARE(calcBranch(module, branch, m_coolants.get()).problems, std::vector<int>({DeviceSized, DeviceSized}));
    }

    // A one-pipe device whose flow cannot bring its load: "Стояк 1" of the
    // manual's example, device 1 given L W instead of 1000 (devices 2 and 3
    // 1200 and 800 W, the branch load L + 2000). Its node takes 0.14 of the
    // branch flow: G = 0.14·(L + 2000)/((95 − 70)·4187); cooled from 95 °C
    // down to the room's 20 °C the flow gives off at most
    // G·4187·(95 − 20) = 0.14·(L + 2000)·75/25 = 0.42·L + 840 W.
    //   L = 2000: G = 560/104675 = 0.0053499 kg/s, at most 1680 W < 2000: not sized;
    //   L = 1449: at most 1448.58 W < 1449: not sized;
    //   L = 1448: at most 1448.16 W ≥ 1448: sized;
    //   L = 1000 (the manual's): at most 1260 W: 11 sections, as the example holds.
    void loadBeyondTheFlow_data()
    {
        QTest::addColumn<double>("load");
        QTest::addColumn<bool>("beyond");
        QTest::addColumn<double>("capacity");
        QTest::newRow("2000 W") << 2000.0 << true << 1680.0;
        QTest::newRow("1449 W") << 1449.0 << true << 1448.58;
        QTest::newRow("1448 W") << 1448.0 << false << 1448.16;
        QTest::newRow("1000 W") << 1000.0 << false << 1260.0;
    }

    void loadBeyondTheFlow()
    {
        QFETCH(double, load);
        QFETCH(bool, beyond);
        QFETCH(double, capacity);
        CHeatingDevicesData module;
        QVERIFY2(ReadManualExample(module), "the manual's example project (QUOREL_SOURCE_DIR) cannot be read");
        CBranchData branch = module.branches.at(0);
        QCOMPARE(branch.branchId, QStringLiteral("Стояк 1"));
        branch.devices[0].common.moshprib = load;
        branch.branchHeatLoad = load + 2000.0;
        const CBranchCalculation result = calcBranch(module, branch, nullptr);
        const CDeviceData& device = branch.devices[0];
        QNEAR(device.common.rasprib, 0.14 * (load + 2000.0) / (25.0 * 4187.0), 1e-12);
        QNEAR(deviceLoadCapacity(result.c, device.common.t1_prib, device), capacity, 1e-6);
        QCOMPARE(bool(result.problems.at(0) & DeviceLoadBeyondFlow), beyond);
        CMessage messages;
        const QString said = branchResultMessage(branch, result, messages);
        if (beyond)
        {
            // No section count answers a load the flow cannot bring; the
            // outlet is held at the room's temperature.
            QCOMPARE(device.common.kol_sek, 0);
            QCOMPARE(device.common.t2_prib, 20.0);
            QVERIFY2(said.contains(QStringLiteral("Прибор № 1: расход ")), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("отдаёт не больше %1 Вт, а нагрузка прибора %2 Вт")
                                       .arg(QuorelModuleSkeleton::ResultText(capacity),
                                            QuorelModuleSkeleton::GivenText(load))),
                     qPrintable(said));
        }
        else
        {
            QVERIFY(device.common.kol_sek > 0);
            QVERIFY2(said.isEmpty(), qPrintable(said));
        }
        // The other devices are sized as usual.
        QCOMPARE(result.problems.at(1) & DeviceLoadBeyondFlow, 0);
        QVERIFY(branch.devices[1].common.kol_sek > 0);
    }

    // The 2000 W device's message in full: G = 0.0053499 kg/s (4 significant
    // digits: 0.00535), at most 1680 W.
    void loadBeyondTheFlowSaid()
    {
        CHeatingDevicesData module;
        QVERIFY2(ReadManualExample(module), "the manual's example project (QUOREL_SOURCE_DIR) cannot be read");
        CBranchData branch = module.branches.at(0);
        branch.devices[0].common.moshprib = 2000.0;
        branch.branchHeatLoad = 4000.0;
        const CBranchCalculation result = calcBranch(module, branch, nullptr);
        CMessage messages;
        QCOMPARE(branchResultMessage(branch, result, messages),
                 QStringLiteral("Прибор № 1: расход 0.00535 кг/с, остывая от 95 °С до температуры помещения 20 °С, "
                                "отдаёт не больше 1680 Вт, а нагрузка прибора 2000 Вт; секции и длина прибора не "
                                "подобраны."));
    }

    // A two-pipe device never given an inlet temperature of its own takes
    // the one the branch starts at (typed, or the supply temperature when
    // never given) and keeps none of its own: 1500 W, room 20 °C, c 4187.
    //   the branch from 85 °C: G = 1500/((85 − 70)·4187) = 0.023883449 kg/s;
    //   the branch never given a start: 90 °C, G = 1500/(20·4187) = 0.017912587.
    void twoPipeDeviceTakesTheBranchStart_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("inlet");
        QTest::addColumn<double>("flow");
        QTest::newRow("branch from 85") << 85.0 << 85.0 << 0.023883449;
        QTest::newRow("branch start never given") << 0.0 << 90.0 << 0.017912587;
    }

    void twoPipeDeviceTakesTheBranchStart()
    {
        QFETCH(double, start);
        QFETCH(double, inlet);
        QFETCH(double, flow);
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTempIn = start;
        CDeviceData device = TwoPipeDevice(3, 180.0);
        device.common.t1_prib = 0.0;
        branch.devices = {device};
        QCOMPARE(calcBranchDevices(Module(), branch), std::vector<int>({DeviceSized}));
        const CDeviceData& d = branch.devices[0];
        QCOMPARE(d.common.t1_prib, 0.0); // none of its own
        QCOMPARE(deviceInletTemperature(Module(), branch, d), inlet);
        QCOMPARE(branchStartTemperature(Module(), branch), inlet);
        QNEAR(d.common.rasprib, flow, 1e-9);
        QCOMPARE(d.common.t2_prib, 70.0);
        QNEAR(d.common.napor, (inlet + 70.0) / 2.0 - 20.0, 1e-12);
    }

    void zeroTest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("zero");
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("4e-6") << 0.000004 << true;
        // The sign does not count.
        QTest::newRow("-4e-6") << -0.000004 << true;
        QTest::newRow("1e-5") << 0.00001 << false;
        QTest::newRow("-1e-5") << -0.00001 << false;
        QTest::newRow("-0.0") << -0.0 << true;
    }

    void zeroTest()
    {
        QFETCH(double, value);
        QFETCH(bool, zero);
        QCOMPARE(RoundsToZero(value), zero);
    }

    void groupTables()
    {
        const double factors[] = {6, 12, 9, 5, 15, 6, 5};
        for (int group = 1; group <= 7; ++group)
        {
            QCOMPARE(nodeTypeFactor(group), factors[group - 1]);
            QCOMPARE(isSectionalGroup(group), group != 5 && group != 7);
        }
        QCOMPARE(nodeTypeFactor(0), -1.0);
        QCOMPARE(nodeTypeFactor(8), -1.0);
    }

    // Every band of every direction for the sectional groups, group 5 and
    // group 7, as the exponent table gives them (flows compared as stored).
    void exponentBands_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVector<double>>("sectional");
        QTest::addColumn<QVector<double>>("convector");
        QTest::addColumn<QVector<double>>("panel");
        const QVector<double> panel = {0.18, 0.18, 0.07, 0.07, 0.07, 0.07};
        QTest::newRow("Сверху-вниз") << 1 << QVector<double>{0.02, 0, 0, 0, 0, 0.01}
                                     << QVector<double>{0.025, 0.025, 0.025, 0.25, 0, 0} << panel;
        QTest::newRow("Снизу-вверх") << 2 << QVector<double>{0.12, 0.04, 0.04, 0.04, 0.04, 0.04}
                                     << QVector<double>{0.08, 0.08, 0.08, 0.08, 0, 0} << panel;
        QTest::newRow("Снизу-вниз") << 3 << QVector<double>{0.08, 0.08, 0.08, 0, 0, 0}
                                    << QVector<double>{0.08, 0.08, 0.08, 0, 0, 0} << panel;
    }

    void exponentBands()
    {
        QFETCH(int, direction);
        QFETCH(QVector<double>, sectional);
        QFETCH(QVector<double>, convector);
        QFETCH(QVector<double>, panel);
        // One flow inside each band, and each upper limit itself (limits belong to the lower band).
        const double inside[] = {0.05, 60, 100, 200, 400, 600};
        const double limits[] = {50, 90, 120, 300, 540};
        for (int band = 0; band < 6; ++band)
        {
            for (int group : {1, 2, 3, 4, 6})
                QCOMPARE(flowExponentCoefficient(inside[band], direction, group), sectional[band]);
            QCOMPARE(flowExponentCoefficient(inside[band], direction, 5), convector[band]);
            QCOMPARE(flowExponentCoefficient(inside[band], direction, 7), panel[band]);
            if (band < 5)
                QCOMPARE(flowExponentCoefficient(limits[band], direction, 5), convector[band]);
        }
        // Zero and negative flows lie in the first band.
        QCOMPARE(flowExponentCoefficient(0.0, direction, 3), sectional[0]);
        QCOMPARE(flowExponentCoefficient(-1.0, direction, 7), panel[0]);
    }

    void exponentRefusals()
    {
        QTest::ignoreMessage(QtCriticalMsg, "[ERROR] rasprib or deviceGroupId not valid!");
        QCOMPARE(flowExponentCoefficient(0.05, 1, 8), -1.0);
        QTest::ignoreMessage(QtCriticalMsg, "[ERROR] rasprib or deviceGroupId not valid!");
        QCOMPARE(flowExponentCoefficient(0.05, 4, 3), -1.0);
        QTest::ignoreMessage(QtCriticalMsg, "[ERROR] rasprib or deviceGroupId not valid!");
        QCOMPARE(flowExponentCoefficient(0.05, 0, 3), -1.0);
    }

    // Steel run 21.3 x 15.7, λ 58, t1 90, room 20, k 0.9, 2 m + 3 m:
    // dt 70, αA = 0.1·70 + 10 = 17, αB = 0.05·70 + 9 = 12.5;
    // Ri = 1/(1.884·15.7) = 0.0338080; RA = 1/(0.00314·21.3·17) = 0.879512;
    // RB = 1/(0.00314·21.3·12.5) = 1.196136; Rw = ln(21.3/15.7)/(2π·58) = 0.000837063;
    // SA = 0.914157, SB = 1.230782;
    // q = 0.9·2·70/0.914157 + 0.9·3·70/1.230782 = 137.833 + 153.560 = 291.393 W.
    void pipeRunHeatFlux()
    {
        CHeatFluxData run = SteelRun();
        calcPipeHeatFlux(90.0, 20.0, 0.9, run);
        QNEAR(run.heatFlux, 291.39284, 1e-4);

        // Equal temperatures, zero lengths and zero diameters give no heat.
        calcPipeHeatFlux(20.0, 20.0, 0.9, run);
        QCOMPARE(run.heatFlux, 0.0);
        CHeatFluxData empty;
        empty.lenHorz = 1.0;
        calcPipeHeatFlux(90.0, 20.0, 0.9, empty);
        QCOMPARE(empty.heatFlux, 0.0);
        QVERIFY(std::isfinite(empty.heatFlux));

        CDeviceData device = TwoPipeDevice(3, 180.0);
        device.common.kPipe = 0.9;
        device.heatFlux.runs = {SteelRun(), SteelRun()};
        calcDevicePipeHeat(device);
        QNEAR(device.heatFlux.heatFluxSum, 2 * 291.39284, 2e-4);
    }

    // Section: steel 21.3 x 15.7 (λ 58), insulation 9 mm of λ 0.04, start 90 °C,
    // air 5 °C, load 3000 W, c 4187, ro 980, 90/70:
    // dt 85, αA 18.5, αB 13.25; D = 2·9 + 21.3 = 39.3; Riz = ln(39.3/21.3)/(2π·0.04) = 2.43583;
    // SA = 3.279975, SB = 3.600205; flow = 3000/(20·4187) = 0.0358252 kg/s;
    // velocity = 4·0.0358252/(0.0157²·980·π) = 0.188831 m/s; W = 4·4187·flow = 600;
    // the coolant cools towards the air: end = 5 + 85·exp(−x) with x the heat given off
    // per kelvin over G·c = W/4:
    // lengths 10 + 0 = total 10: x = (10/3.279975)·4/600 = 0.02032536, end 88.289784;
    // total 12 (not the sum): x = 4·12/(√(SA² + SB²)·600) = 0.01642613, end 88.615184.
    void pipeSection()
    {
        CSectionData section(1);
        section.pipeDiamO = 21.3;
        section.pipeDiamI = 15.7;
        section.pipeLambda = 58.0;
        section.izolationWidth = 9.0;
        section.izolationLamda = 0.04;
        section.tempBeg = 90.0;
        section.tempEnv = 5.0;
        section.heatLoad = 3000.0;
        section.lenHorz = 10.0;
        section.lenComm = 10.0;
        calcPipeSection(Module(), section);
        QNEAR(section.flow, 0.0358252, 1e-7);
        QNEAR(section.velocity, 0.1888309, 1e-7);
        QNEAR(section.tempEnd, 88.2897837, 1e-6);

        section.lenComm = 12.0;
        calcPipeSection(Module(), section);
        QNEAR(section.tempEnd, 88.6151836, 1e-6);

        // Supply equal to return: no flow, no velocity, no drop.
        calcPipeSection(Module(70.0, 70.0), section);
        QCOMPARE(section.flow, 0.0);
        QCOMPARE(section.velocity, 0.0);
        QCOMPARE(section.tempEnd, 90.0);
    }

    // Two-pipe, group 3, direction 1, 1500 W, t1 90, room 20, qr70 180, n 0.3:
    // rasprib = 1500/(20·4187) = 0.0179126 kg/s (band B1: koef_p 0.02), t2 = 70,
    // napor = (70 + 90)/2 − 20 = 60; X = (0.179126)^0.02 = 0.966191;
    // (60/70)^1.3 = 0.818407 (the handbook's 180·0.818407 = 147.31 W per section at 60 K);
    // qr = 180·0.818407·X = 142.3328; N = ⌈(1500 + 142.33)/142.33⌉ = ⌈11.539⌉ = 12.
    // With the steel run (291.393 W): ⌈(1500 − 291.393 + 142.33)/142.33⌉ = ⌈9.491⌉ = 10.
    void twoPipeDevice_data()
    {
        QTest::addColumn<bool>("withPipes");
        QTest::addColumn<int>("sections");
        QTest::newRow("without pipe heat") << false << 12;
        QTest::newRow("with pipe heat") << true << 10;
    }

    void twoPipeDevice()
    {
        QFETCH(bool, withPipes);
        QFETCH(int, sections);
        CHeatingDevicesData module = Module();
        module.heatFluxConsider = withPipes;
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(3, 180.0);
        if (withPipes)
            device.heatFlux.runs = {SteelRun()};
        branch.devices = {device};
        calcBranchDevices(module, branch);
        const CDeviceData& d = branch.devices.front();
        QNEAR(d.common.rasprib, 0.01791259, 1e-8);
        QCOMPARE(d.common.t1_prib, 90.0);
        QCOMPARE(d.common.t2_prib, 70.0);
        QCOMPARE(d.common.koef_p, 0.02);
        QNEAR(d.common.napor, 60.0, 1e-12);
        QNEAR(d.heatFlux.heatFluxSum, withPipes ? 291.39284 : 0.0, 1e-4);
        QCOMPARE(d.common.kol_sek, sections);
        QCOMPARE(d.common.rek_dlina, 0.0);
    }

    // The catalogue gives a section's flux as q70·(Δt/70)^(1 + n) with n 0.3:
    // a 180 W section at 60 K gives 180·(60/70)^1.3 = 180·0.8184067 = 147.313 W (not
    // 180·(60/70)^0.3 = 171.87 W).
    // A 1000 W radiator of such sections (qr70 = qz70 = 180), two-pipe 90/70, room 25 °C:
    // rasprib = 1000/(20·4187) = 0.0119417 kg/s, koef_p 0.02, X = (0.119417)^0.02 = 0.958388,
    // napor = 80 − 25 = 55, qr = qz = 180·(55/70)^1.3·X = 180·0.7308766·0.958388 = 126.0834 W;
    // N = ⌈(1000 + qr − qz)/qr⌉ = ⌈7.931⌉ = 8 sections.
    void catalogueExponent()
    {
        QNEAR(180.0 * headFactor(60.0, 0.3), 147.31321, 1e-5);
        QNEAR(headFactor(70.0, 0.3), 1.0, 1e-12);
        QCOMPARE(headFactor(0.0, 0.3), 0.0);

        CBranchData branch(QStringLiteral("Ст-1"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(1, 180.0);
        device.common.moshprib = 1000.0;
        device.common.t_pom = 25.0;
        device.common.qz70 = 180.0;
        branch.devices = {device};
        calcBranchDevices(Module(), branch);
        const CDeviceCommonData& d = branch.devices.front().common;
        QNEAR(d.rasprib, 0.01194172, 1e-8);
        QNEAR(d.napor, 55.0, 1e-12);
        QCOMPARE(d.koef_p, 0.02);
        QCOMPARE(d.kol_sek, 8);
    }

    // Panel devices: group 5 with 1200 W per metre: koef_p 0.025,
    // q = (0.179126)^0.025·(60/70)^1.3·1200 = 0.957919·0.818407·1200 = 940.761 W/m,
    // L = 1500·1000/q = 1594.45 mm → 1600.
    // Group 7 with 1500 W/m: koef_p 0.18, q = (0.179126)^0.18·(60/70)^1.3·1500 = 900.801,
    // L = 1665.18 mm → 1700.
    void panelDevice_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("qr70");
        QTest::addColumn<double>("exponent");
        QTest::addColumn<double>("length");
        QTest::newRow("convector") << 5 << 1200.0 << 0.025 << 1600.0;
        QTest::newRow("panel radiator") << 7 << 1500.0 << 0.18 << 1700.0;
    }

    void panelDevice()
    {
        QFETCH(int, group);
        QFETCH(double, qr70);
        QFETCH(double, exponent);
        QFETCH(double, length);
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTypeIdx = BranchTwoPipeHorizontal;
        branch.devices = {TwoPipeDevice(group, qr70)};
        calcBranchDevices(Module(), branch);
        QCOMPARE(branch.devices.front().common.koef_p, exponent);
        QCOMPARE(branch.devices.front().common.rek_dlina, length);
        QCOMPARE(branch.devices.front().common.kol_sek, 0);
    }

    void panelLengthRounding()
    {
        // L = (moshprib − pipes)·1000/q with q = (rasprib/0.1)^koef_p·(napor/70)^(1 + nr)·qr70:
        // rasprib 0.1, napor 70 make q = qr70, so L = moshprib·1000/qr70.
        CDeviceData device(1);
        device.common.deviceGroupId = 5;
        device.common.rasprib = 0.1;
        device.common.napor = 70.0;
        device.common.koef_p = 0.025;
        device.common.nr = 0.3;
        device.common.qr70 = 1000.0;
        device.common.moshprib = 500.0; // 500 mm → 600
        QCOMPARE(calcPanelLength(device), 600.0);
        device.common.moshprib = 523.7; // 523.7 mm → 600
        QCOMPARE(calcPanelLength(device), 600.0);
        device.common.moshprib = 0.0; // 0 mm → 100
        QCOMPARE(calcPanelLength(device), 100.0);
        device.common.napor = -1.0;
        QCOMPARE(calcPanelLength(device), 0.0);
    }

    // Pipes that give off more than the load: no section and no length
    // (the formulas would give −5 sections or a negative length).
    void pipesCoverTheLoad_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("qr70");
        QTest::newRow("sectional") << 3 << 180.0;
        QTest::newRow("panel") << 7 << 1500.0;
    }

    void pipesCoverTheLoad()
    {
        QFETCH(int, group);
        QFETCH(double, qr70);
        CHeatingDevicesData module = Module();
        module.heatFluxConsider = true;
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(group, qr70);
        device.common.moshprib = 200.0; // the steel run gives 291.39 W
        device.heatFlux.runs = {SteelRun()};
        branch.devices = {device};
        calcBranchDevices(module, branch);
        const CDeviceData& d = branch.devices.front();
        QVERIFY(pipesCoverLoad(d));
        QCOMPARE(d.common.kol_sek, 0);
        QCOMPARE(d.common.rek_dlina, 0.0);
    }

    // One-pipe branch from 95 °C, return 70.6 °C, load 3000 W, devices of
    // 1000, 1200 and 800 W: inlet of device n = 95 − (95 − 70.6)·(heat before it)/3000:
    // 95, 95 − 24.4·1000/3000 = 86.866667, 95 − 24.4·2200/3000 = 77.106667
    // (the return temperature as it stands, not cut to 70).
    void onePipeInletTemperatures()
    {
        const CBranchData branch = OnePipeBranch(95.0, 3000.0, {1000.0, 1200.0, 800.0});
        const double expected[] = {95.0, 86.8666667, 77.1066667};
        for (int n = 1; n <= 3; ++n)
        {
            double out = -1.0;
            QVERIFY(calcOnePipeInletTemp(70.6, false, n, branch, out));
            QNEAR(out, expected[n - 1], 1e-6);
        }
        CHeatingDevicesData module = Module(95.0, 70.6);
        CBranchData calculated = branch;
        calcBranchDevices(module, calculated);
        for (int n = 0; n < 3; ++n)
            QNEAR(calculated.devices[n].common.t1_prib, expected[n], 1e-6);

        // A second device of a two-sided connection after device 2 takes device 2's inlet.
        CBranchData twoSided = branch;
        CDeviceData second(4);
        second.common.vtor = true;
        second.common.moshprib = 500.0;
        twoSided.devices.insert(twoSided.devices.begin() + 2, second);
        double out = 0.0;
        QVERIFY(calcOnePipeInletTemp(70.6, true, 4, twoSided, out));
        QNEAR(out, expected[1], 1e-6);

        // No branch load: every inlet 0; a two-pipe branch: false and 0.
        QVERIFY(calcOnePipeInletTemp(70.0, false, 2, OnePipeBranch(95.0, 0.0, {1000.0, 1200.0}), out));
        QCOMPARE(out, 0.0);
        CBranchData twoPipe = branch;
        twoPipe.branchTypeIdx = BranchTwoPipeHorizontal;
        QVERIFY(!calcOnePipeInletTemp(70.0, false, 2, twoPipe, out));
        QCOMPARE(out, 0.0);
    }

    // One-pipe device 2 of the branch above (return 70): t1 = 95 − 25·1000/3000 = 86.666667.
    // The branch flow carries its load over its own drop, 95 − 70 = 25 K:
    // G·c = 3000/25 = 120 W/K. Typed flow-in coefficient 0.35, rate 1:
    // rasprib = 0.35·3000/(25·4187) = 0.0100310 kg/s (rasprib·c = 42 W/K);
    // t2 = 86.666667 − 1200/42 = 58.095238; napor = (86.6667 + 58.0952)/2 − 20 = 52.380952;
    // X = (0.100310)^0.02; qr = 180·(52.381/70)^1.3·X = 117.92269, qz (150) = 98.26891;
    // N = ⌈(1200 + 117.923 − 98.269)/117.923⌉ = ⌈10.343⌉ = 11.
    // Calculated coefficient (node key 17, below) α = 0.1356: rasprib = 0.1356·3000/(25·4187)
    // = 0.00388631 (16.272 W/K); 86.6667 − 1200/16.272 = 12.92 is below the room: t2 = 20,
    // napor = (86.6667 + 20)/2 − 20 = 33.333333. Cooled down to the room the flow gives off
    // at most 16.272·(86.6667 − 20) = 1084.8 W < 1200 W: the device is not sized (no
    // exponent, no sections; 19 sections would answer a load the flow cannot bring).
    void onePipeDevice_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("outlet");
        QTest::addColumn<double>("head");
        QTest::addColumn<int>("sections");
        QTest::newRow("flow-in coefficient typed") << false << 0.0100310485 << 58.0952381 << 52.3809524 << 11;
        QTest::newRow("flow-in coefficient calculated") << true << 0.0038863148 << 20.0 << 33.3333333 << 0;
    }

    void onePipeDevice()
    {
        QFETCH(bool, calculated);
        QFETCH(double, flow);
        QFETCH(double, outlet);
        QFETCH(double, head);
        QFETCH(int, sections);
        CBranchData branch = OnePipeBranch(95.0, 3000.0, {1000.0, 1200.0, 800.0});
        CDeviceData& device = branch.devices[1];
        device.common.deviceGroupId = 3;
        device.common.t_pom = 20.0;
        device.common.qr70 = 180.0;
        device.common.qz70 = 150.0;
        device.common.nr = 0.3;
        device.common.nz = 0.3;
        device.leaking.rate = 1.0;
        if (calculated)
        {
            device.leaking.nodeKey = 17;
            device.leaking.diamInsideBranch = 21.2;
            device.leaking.diamInsideDevice = 15.7;
            device.leaking.diamInsideBypass = 15.7;
            device.leaking.valveInputK = 1.5;
            device.leaking.valveOutputK = 1.8;
            device.leaking.kLeaking = calcFlowInCoefficient(device.leaking, 3);
            QNEAR(device.leaking.kLeaking, 0.1356, 1e-9);
        }
        else
        {
            device.leaking.kLeaking = 0.35;
        }
        const std::vector<int> problems = calcBranchDevices(Module(), branch);
        const CDeviceCommonData& d = branch.devices[1].common;
        QNEAR(d.t1_prib, 86.6666667, 1e-6);
        QNEAR(d.rasprib, flow, 1e-9);
        QNEAR(d.t2_prib, outlet, 1e-6);
        QNEAR(d.napor, head, 1e-6);
        QCOMPARE(d.kol_sek, sections);
        QCOMPARE(bool(problems.at(1) & DeviceLoadBeyondFlow), calculated);
        if (calculated)
        {
            QCOMPARE(d.koef_p, 0.0);
            QNEAR(deviceLoadCapacity(4187.0, d.t1_prib, branch.devices[1]), 1084.8, 1e-6);
        }
        else
        {
            QCOMPARE(d.koef_p, 0.02);
        }
    }

    // A one-pipe branch starting at 90 °C below the supply of 95 °C, return
    // 70 °C, devices of 1000 and 1500 W (load 2500 W), flow-in coefficient 0.5.
    // Branch flow: G·c = 2500/(90 − 70) = 125 W/K, G = 125/4187 = 0.0298543 kg/s;
    // each device takes half: rasprib = 0.0149272 kg/s, 62.5 W/K.
    // Device 1: t1 90, t2 = 90 − 1000/62.5 = 74, napor = 82 − 20 = 62;
    //   qr = 180·(62/70)^1.3·(0.149272)^0.02 = 147.99048, N = ⌈1147.990/147.990⌉ = ⌈7.757⌉ = 8.
    // Device 2: t1 = 90 − 20·1000/2500 = 82, t2 = 82 − 1500/62.5 = 58, napor 50;
    //   qr = 180·(50/70)^1.3·(0.149272)^0.02 = 111.88854, N = ⌈1611.889/111.889⌉ = ⌈14.406⌉ = 15.
    // The coolant after device 2: 82 − 1500/125 = 70, the return temperature.
    void onePipeBranchStartingBelowTheSupply()
    {
        CBranchData branch = HalfFlowOnePipeBranch(90.0);
        const std::vector<int> problems = calcBranchDevices(Module(95.0, 70.0), branch);
        QCOMPARE(problems, std::vector<int>({DeviceSized, DeviceSized}));
        const double inlet[] = {90.0, 82.0};
        const double outlet[] = {74.0, 58.0};
        const double head[] = {62.0, 50.0};
        const int sections[] = {8, 15};
        for (int i = 0; i < 2; ++i)
        {
            const CDeviceCommonData& d = branch.devices[i].common;
            QNEAR(d.t1_prib, inlet[i], 1e-9);
            QNEAR(d.rasprib, 0.0149271555, 1e-9);
            QNEAR(d.t2_prib, outlet[i], 1e-9);
            QNEAR(d.napor, head[i], 1e-9);
            QCOMPARE(d.kol_sek, sections[i]);
        }
        // The heat balance closes: after the last device the branch flow is at 70 °C.
        const CDeviceCommonData& last = branch.devices.back().common;
        const double branchFlow = last.rasprib / 0.5;
        QNEAR(last.t1_prib - last.moshprib / (branchFlow * 4187.0), 70.0, 1e-9);
    }

    // The flow-in coefficient a device's flow stands for. One-pipe branch from
    // 95 °C, return 70 °C, two devices of 1000 W (2000 W): branch G·c = 2000/25 = 80 W/K.
    // Without a given coefficient device 1 (inlet 95) takes G·c = 1000/(95 − 70) = 40 W/K,
    // a share of 40/80 = 0.5; device 2 (inlet 95 − 25·1000/2000 = 82.5) takes
    // 1000/(82.5 − 70) = 80 W/K, the whole branch flow: 1.0.
    // A given coefficient (0.35 with flow coefficient 1) is the one used; a two-pipe
    // branch shows the given one (0 when none).
    void usedFlowInCoefficientOfTheDevices()
    {
        CBranchData branch = OnePipeBranch(95.0, 2000.0, {1000.0, 1000.0});
        for (CDeviceData& device : branch.devices)
        {
            device.common.deviceGroupId = 3;
            device.common.t_pom = 20.0;
            device.common.qr70 = 180.0;
            device.common.nr = 0.3;
        }
        const CHeatingDevicesData module = Module(95.0, 70.0);
        calcBranchDevices(module, branch);
        QNEAR(usedFlowInCoefficient(module, branch, branch.devices[0]), 0.5, 1e-12);
        QNEAR(usedFlowInCoefficient(module, branch, branch.devices[1]), 1.0, 1e-12);

        branch.devices[1].leaking.rate = 1.0;
        branch.devices[1].leaking.kLeaking = 0.35;
        calcBranchDevices(module, branch);
        QCOMPARE(usedFlowInCoefficient(module, branch, branch.devices[1]), 0.35);

        CBranchData twoPipe = branch;
        twoPipe.branchTypeIdx = BranchTwoPipeVertical;
        QCOMPARE(usedFlowInCoefficient(module, twoPipe, twoPipe.devices[0]), 0.0);
        QCOMPARE(usedFlowInCoefficient(module, twoPipe, twoPipe.devices[1]), 0.35);

        // Nothing calculated yet, or no branch load: no share.
        CBranchData fresh = OnePipeBranch(95.0, 2000.0, {1000.0, 1000.0});
        QCOMPARE(usedFlowInCoefficient(module, fresh, fresh.devices[0]), 0.0);
        branch.branchHeatLoad = 0.0;
        QCOMPARE(usedFlowInCoefficient(module, branch, branch.devices[0]), 0.0);
    }

    // A one-pipe branch that starts at or below the return temperature sizes nothing.
    void onePipeBranchStartingAtTheReturn()
    {
        CBranchData branch = HalfFlowOnePipeBranch(70.0);
        const std::vector<int> problems = calcBranchDevices(Module(95.0, 70.0), branch);
        QCOMPARE(problems, std::vector<int>({DeviceBranchStartNotAboveReturn, DeviceBranchStartNotAboveReturn}));
        for (const CDeviceData& device : branch.devices)
        {
            QCOMPARE(device.common.rasprib, 0.0);
            QCOMPARE(device.common.kol_sek, 0);
        }
    }

    // dB 21.2, dD 15.7, dY 15.7, Kin 1.5, Kout 1.8, group 3 (factor 9):
    // ζin = 0.001597·21.2⁴/1.5² = 143.17, ζout = 0.001597·21.2⁴/1.8² = 99.42, Z = 251.937;
    // a = (21.2/15.7)⁴ = 3.32464, w = 1, p = (21.2/15.7)² = 1.82336.
    // Scanning α in steps of 0.0001 to the first |R(α)| ≤ 0.5:
    // keys 17/18: α = 0.1356 (18: half); keys 19/20/30: α = 0.0635 (20: half).
    void flowInCoefficient_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("expected");
        QTest::newRow("17") << 17 << 0.1356;
        QTest::newRow("18") << 18 << 0.0678;
        QTest::newRow("19") << 19 << 0.0635;
        QTest::newRow("20") << 20 << 0.03175;
        QTest::newRow("30") << 30 << 0.0635;
        QTest::newRow("other key") << 16 << 0.0;
    }

    void flowInCoefficient()
    {
        QFETCH(int, key);
        QFETCH(double, expected);
        CKLeakingData node;
        node.nodeKey = key;
        node.diamInsideBranch = 21.2;
        node.diamInsideDevice = 15.7;
        node.diamInsideBypass = 15.7;
        node.valveInputK = 1.5;
        node.valveOutputK = 1.8;
        QNEAR(calcFlowInCoefficient(node, 3), expected, 1e-9);
        // Any zero diameter or capacity gives 0.
        for (double CKLeakingData::*field :
             {&CKLeakingData::diamInsideBranch, &CKLeakingData::diamInsideDevice, &CKLeakingData::diamInsideBypass,
              &CKLeakingData::valveInputK, &CKLeakingData::valveOutputK})
        {
            CKLeakingData zero = node;
            zero.*field = 0.0;
            QCOMPARE(calcFlowInCoefficient(zero, 3), 0.0);
        }
    }

    // 500 W through 20 m of bare steel DN20 (26.8 x 21.2 mm, λ 58) from 90 °C
    // in air of 5 °C, 90/70: G = 500/(20·4187) = 0.00597086 kg/s, G·c = 25 W/K;
    // dt 85, αA 18.5: Ri = 1/(1.884·21.2) = 0.0250371, RA = 1/(0.00314·26.8·18.5) = 0.6423383,
    // Rw = ln(26.8/21.2)/(2π·58) = 0.0006432, SA = 0.6680186;
    // x = (20/0.6680186)/25 = 1.1975715; end = 5 + 85·exp(−1.1975715) = 30.663757 °C.
    // (A straight line would run to 90 − 85·1.1976 = −11.79 °C, below the air.)
    // A device behind it gets 30.66 °C, below the return of 70 °C: nothing is left for it.
    void bareSectionCoolsTowardsTheAir()
    {
        CSectionData section(1);
        section.pipeDiamO = 26.8;
        section.pipeDiamI = 21.2;
        section.pipeLambda = 58.0;
        section.tempBeg = 90.0;
        section.tempEnv = 5.0;
        section.heatLoad = 500.0;
        section.lenHorz = 20.0;
        section.lenComm = 20.0;
        calcPipeSection(Module(), section);
        QNEAR(section.flow, 0.00597086, 1e-8);
        QNEAR(section.tempEnd, 30.6637573, 1e-6);

        // However long the pipe, the coolant ends at the air temperature, not below.
        for (double length : {200.0, 2000.0, 1.0e6})
        {
            CSectionData longer = section;
            longer.lenHorz = longer.lenComm = length;
            calcPipeSection(Module(), longer);
            QVERIFY2(longer.tempEnd >= 5.0 && longer.tempEnd < 30.0, qPrintable(QString::number(longer.tempEnd)));
        }

        CBranchData branch(QStringLiteral("Ст-4"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(3, 180.0);
        device.sections = {section};
        branch.devices = {device};
        QCOMPARE(calcBranchDevices(Module(), branch), std::vector<int>({DeviceSectionsLeaveNoHeat}));
        const CDeviceCommonData& d = branch.devices.front().common;
        QNEAR(d.t1_prib, 30.6637573, 1e-6);
        QCOMPARE(d.rasprib, 0.0);
        QCOMPARE(d.kol_sek, 0);
        QCOMPARE(d.rek_dlina, 0.0);
    }

    // A two-pipe device whose inlet temperature is not above the return
    // temperature (70 °C) gets no flow (not −0.00), no sections and no
    // length, and the calculation says so.
    void twoPipeDeviceWithoutInletTemperature_data()
    {
        QTest::addColumn<double>("inlet");
        // (An inlet never given is the branch's: twoPipeDeviceTakesTheBranchStart.)
        QTest::newRow("at the return") << 70.0;
        QTest::newRow("below the return") << 65.0;
    }

    void twoPipeDeviceWithoutInletTemperature()
    {
        QFETCH(double, inlet);
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(3, 180.0);
        device.common.t1_prib = inlet;
        branch.devices = {TwoPipeDevice(3, 180.0), device};
        QCOMPARE(calcBranchDevices(Module(), branch), std::vector<int>({DeviceSized, DeviceNoInletTemperature}));
        const CDeviceCommonData& d = branch.devices[1].common;
        QCOMPARE(d.rasprib, 0.0);
        QVERIFY(!std::signbit(d.rasprib));
        QCOMPARE(QString::number(d.rasprib, 'f', 2), QStringLiteral("0.00"));
        QCOMPARE(d.kol_sek, 0);
        QCOMPARE(d.rek_dlina, 0.0);
        QCOMPARE(d.napor, 0.0);
        QCOMPARE(branch.devices[0].common.kol_sek, 12); // the other device is sized as usual
    }

    // A device group outside 1 to 7 (any number a project file carries) has
    // no exponent: flow and head as usual, but no sections and no length
    // (the table's −1 as exponent gave a 300 mm panel).
    // Two-pipe 1500 W from 90 °C: rasprib = 1500/(20·4187) = 0.0179126, napor 60.
    void unknownDeviceGroup_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("problem");
        QTest::newRow("group 8") << 8 << 1 << int(DeviceUnknownGroup);
        QTest::newRow("group 0") << 0 << 1 << int(DeviceUnknownGroup);
        QTest::newRow("group -1") << -1 << 2 << int(DeviceUnknownGroup);
        QTest::newRow("no direction") << 7 << 0 << int(DeviceUnknownDirection);
        QTest::newRow("neither") << 12 << 4 << int(DeviceUnknownGroup | DeviceUnknownDirection);
    }

    void unknownDeviceGroup()
    {
        QFETCH(int, group);
        QFETCH(int, direction);
        QFETCH(int, problem);
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(group, 1500.0);
        device.common.direction = direction;
        branch.devices = {device};
        QCOMPARE(calcBranchDevices(Module(), branch), std::vector<int>({problem}));
        const CDeviceCommonData& d = branch.devices.front().common;
        QNEAR(d.rasprib, 0.01791259, 1e-8);
        QNEAR(d.napor, 60.0, 1e-12);
        QCOMPARE(d.koef_p, 0.0);
        QCOMPARE(d.kol_sek, 0);
        QCOMPARE(d.rek_dlina, 0.0);
        // The sizing functions themselves refuse the table's −1.
        CDeviceData sized = branch.devices.front();
        sized.common.deviceGroupId = 7;
        sized.common.koef_p = -1.0;
        QCOMPARE(calcPanelLength(sized), 0.0);
        sized.common.deviceGroupId = 3;
        QCOMPARE(calcSectionCount(sized), 0);
    }

    void twoPipeInletFromSections()
    {
        CBranchData branch(QStringLiteral("Ст-3"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(3, 180.0);
        for (int id = 1; id <= 3; ++id)
        {
            CSectionData section(id);
            section.pipeDiamO = 21.3;
            section.pipeDiamI = 15.7;
            section.pipeLambda = 58.0;
            section.izolationWidth = 9.0;
            section.izolationLamda = 0.04;
            section.tempBeg = 90.0 - id; // each keeps its own start
            section.tempEnv = 5.0;
            section.heatLoad = 3000.0;
            section.lenHorz = 10.0;
            section.lenComm = 10.0;
            device.sections.push_back(section);
        }
        branch.devices = {device};
        calcBranchDevices(Module(), branch);
        const CDeviceData& d = branch.devices.front();
        QCOMPARE(d.common.t1_prib, d.sections.back().tempEnd);
        QVERIFY(d.sections.back().tempEnd < 87.0 && d.sections.back().tempEnd > 85.0);
        QVERIFY(d.sections.front().tempEnd > 87.0);
    }

    void switchingPipeHeatOffEmptiesRuns()
    {
        CBranchData branch(QStringLiteral("Ст-2"));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        CDeviceData device = TwoPipeDevice(3, 180.0);
        device.heatFlux.runs = {SteelRun()};
        device.heatFlux.heatFluxSum = 291.0;
        branch.devices = {device, device};
        calcBranchDevices(Module(), branch); // heatFluxConsider false
        for (const CDeviceData& d : branch.devices)
        {
            QVERIFY(d.heatFlux.runs.empty());
            QCOMPARE(d.heatFlux.heatFluxSum, 0.0);
        }
    }

    // What a calculation of a branch says: one line per message in the
    // order of the message table (pipes 29, group 30, direction 31, inlet 32,
    // sections 33, branch start 34), each naming its devices by number; the
    // branch start once for the whole branch. Pipes cover a load when their
    // heat is at least the load (500 W of pipes, 500 W load: covered; 499 W:
    // not). Devices without an entry of problems count as sized.
    void branchResultMessages_data()
    {
        QTest::addColumn<QList<int>>("problems");
        QTest::addColumn<QList<double>>("pipeHeat"); // W, per device; each device's load is 500 W
        QTest::addColumn<QString>("expected");
        // The texts as users read them: group, direction, inlet, sections,
        // pipes and branch start.
        const QStringList texts =
            QStringLiteral("Группа прибора № %1 неизвестна: количество секций и длина прибора не рассчитаны.\n"
                           "Не выбрано направление теплоносителя (прибор № %1): количество секций и длина прибора "
                           "не рассчитаны.\n"
                           "Не задана температура на входе в прибор № %1 или она не выше температуры обратной "
                           "воды: прибор не рассчитан.\n"
                           "Теплоноситель остывает на участках до прибора № %1 до температуры обратной воды: "
                           "прибору не остаётся тепла, прибор не рассчитан.\n"
                           "Тепловой поток от труб покрывает нагрузку прибора № %1: секции и длина прибора не "
                           "требуются.\n"
                           "Температура в начале ветки не выше температуры обратной воды: приборы ветки не "
                           "рассчитаны.")
                .split(QLatin1Char('\n'));
        const QString &group = texts[0], &direction = texts[1], &inlet = texts[2], &sections = texts[3],
                      &pipes = texts[4], &start = texts[5];
        QTest::newRow("all sized") << QList<int>{DeviceSized, DeviceSized} << QList<double>{0.0, 499.0} << QString();
        QTest::newRow("group and direction")
            << QList<int>{DeviceUnknownGroup, DeviceSized, DeviceUnknownGroup | DeviceUnknownDirection}
            << QList<double>{0.0, 0.0, 0.0} << group.arg(QStringLiteral("1, 3")) + QLatin1Char('\n') + direction.arg(3);
        QTest::newRow("inlet and sections")
            << QList<int>{DeviceNoInletTemperature, DeviceSectionsLeaveNoHeat, DeviceNoInletTemperature}
            << QList<double>{0.0, 0.0, 0.0} << inlet.arg(QStringLiteral("1, 3")) + QLatin1Char('\n') + sections.arg(2);
        QTest::newRow("branch start once")
            << QList<int>{DeviceBranchStartNotAboveReturn, DeviceBranchStartNotAboveReturn}
            << QList<double>{0.0, 0.0} << start;
        QTest::newRow("pipes before group")
            << QList<int>{DeviceUnknownGroup, DeviceSized, DeviceSized} << QList<double>{0.0, 500.0, 499.0}
            << pipes.arg(2) + QLatin1Char('\n') + group.arg(1);
        QTest::newRow("devices past the problems") << QList<int>{DeviceSized} << QList<double>{0.0, 600.0}
                                                   << pipes.arg(2);
    }

    void branchResultMessages()
    {
        QFETCH(QList<int>, problems);
        QFETCH(QList<double>, pipeHeat);
        QFETCH(QString, expected);
        CBranchData branch(QStringLiteral("Ст-3"));
        for (int i = 0; i < pipeHeat.size(); ++i)
        {
            CDeviceData device(i + 1);
            device.common.moshprib = 500.0;
            device.heatFlux.heatFluxSum = pipeHeat.at(i);
            branch.devices.push_back(device);
        }
        CMessage messages;
        QCOMPARE(branchResultMessage(branch, std::vector<int>(problems.begin(), problems.end()), messages), expected);
    }

    void zeroInputsGiveNoNumbersThatAreNot()
    {
        // A default device in a default branch: every result finite.
        CBranchData branch(QStringLiteral("Ст-0"));
        branch.devices = {CDeviceData(1)};
        branch.devices.front().common.deviceGroupId = 3;
        CHeatingDevicesData module = Module(70.0, 70.0);
        module.c = 0.0;
        calcBranchDevices(module, branch);
        const CDeviceCommonData& d = branch.devices.front().common;
        for (double value : {d.rasprib, d.t1_prib, d.t2_prib, d.koef_p, d.napor, d.rek_dlina})
            QVERIFY(std::isfinite(value));
        QCOMPARE(d.kol_sek, 0);
    }

    // The manual's example project holds its devices as they are worked out
    // by hand here, and the calculation of each branch gives them again.
    // Water, c = 4187 J/(kg K); supply 90, return 70 °C; every device
    // sectional, top to bottom (p = 0.02 below 50), n 0.3 (exponent 1.3),
    // the closing section as the row section (N = ⌈Q/q⌉).
    // "Стояк 1", one-pipe vertical from 95 °C, 3000 W (1000, 1200, 800 W,
    // room 20 °C):
    //   device 1 (180 W), node coefficient 0.14: G = 0.14·3000/((95 − 70)·4187)
    //     = 0.00401242 kg/s (16.8 W/K); t2 = 95 − 1000/16.8 = 35.47619;
    //     Δt = (95 + 35.47619)/2 − 20 = 45.238095; X = (0.0401242)^0.02 = 0.937709;
    //     q = 180·(45.238095/70)^1.3·X = 180·0.566928·0.937709 = 95.69 W; N = ⌈10.450⌉ = 11;
    //   device 2 (cast iron, 160 W), the whole branch flow: G = 3000/(25·4187) = 0.02866014 kg/s
    //     (120 W/K); t1 = 95 − 25·1000/3000 = 86.666667; t2 = 86.666667 − 1200/120 = 76.666667;
    //     Δt = 61.666667; X = (0.2866014)^0.02 = 0.975316; q = 160·0.848083·X = 132.34 W;
    //     N = ⌈1200/132.34⌉ = ⌈9.067⌉ = 10;
    //   device 3 (180 W): t1 = 95 − 25·2200/3000 = 76.666667; t2 = 76.666667 − 800/120 = 70;
    //     Δt = 53.333333; q = 180·0.702216·0.975316 = 123.28 W; N = ⌈6.489⌉ = 7.
    // "Ветка 1", two-pipe vertical, inlet 90 °C typed, room 18 °C, 1500 W each
    // (180 W): G = 1500/(20·4187) = 0.01791259 kg/s; t2 = 70; Δt = 80 − 18 = 62;
    //   X = (0.1791259)^0.02 = 0.966191; q = 180·0.854047·0.966191 = 148.53 W;
    //   N = ⌈1500/148.53⌉ = ⌈10.099⌉ = 11.
    void manualExample_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<int>("device");
        QTest::addColumn<double>("inlet");
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("outlet");
        QTest::addColumn<double>("head");
        QTest::addColumn<int>("sections");
        const QString riser = QStringLiteral("Стояк 1");
        const QString twoPipe = QStringLiteral("Ветка 1");
        QTest::newRow("riser device 1") << riser << 0 << 95.0 << 0.00401242 << 35.47619 << 45.238095 << 11;
        QTest::newRow("riser device 2") << riser << 1 << 86.666667 << 0.02866014 << 76.666667 << 61.666667 << 10;
        QTest::newRow("riser device 3") << riser << 2 << 76.666667 << 0.02866014 << 70.0 << 53.333333 << 7;
        QTest::newRow("two-pipe device 1") << twoPipe << 0 << 90.0 << 0.01791259 << 70.0 << 62.0 << 11;
        QTest::newRow("two-pipe device 2") << twoPipe << 1 << 90.0 << 0.01791259 << 70.0 << 62.0 << 11;
    }

    void manualExample()
    {
        QFETCH(QString, branch);
        QFETCH(int, device);
        QFETCH(double, inlet);
        QFETCH(double, flow);
        QFETCH(double, outlet);
        QFETCH(double, head);
        QFETCH(int, sections);
        QFile file(qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatingdevices.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(file.readAll())));
        CHeatingDevicesData module;
        QVERIFY(ReadHeatingDevicesData(document, module));
        QCOMPARE(module.c, 4187.0);
        const auto stored = std::find_if(module.branches.begin(), module.branches.end(),
                                         [&branch](const CBranchData& b) { return b.branchId == branch; });
        QVERIFY(stored != module.branches.end());
        QVERIFY(device < int(stored->devices.size()));
        CBranchData calculated = *stored;
        const std::vector<int> problems = calcBranchDevices(module, calculated);
        QCOMPARE(problems.at(device), int(DeviceSized));
        const CBranchData& saved = *stored;
        for (const CBranchData* b : {&saved, &std::as_const(calculated)})
        {
            const CDeviceCommonData& d = b->devices.at(device).common;
            QNEAR(d.t1_prib, inlet, 1e-6);
            QNEAR(d.rasprib, flow, 1e-8);
            QNEAR(d.t2_prib, outlet, 1e-5);
            QNEAR(d.napor, head, 1e-6);
            QCOMPARE(d.koef_p, 0.02);
            QCOMPARE(d.kol_sek, sections);
        }
    }
};

QTEST_MAIN(TestHeatingDevicesCalculation)
#include "tst_heatingdevices_calculation.moc"
