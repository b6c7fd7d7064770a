// Measures the calculation of a branch of 100 devices (one-pipe, with pipe
// heat and calculated flow-in coefficients) and of its report page count. It
// asserts no time.

#include "HD_Calculation.h"
#include "HD_Report.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace QuorelHeatingDevices;

namespace
{

CBranchData HundredDevices(int type)
{
    CBranchData branch(QStringLiteral("Стояк"));
    branch.branchTypeIdx = type;
    branch.branchTempIn = 95.0;
    for (int i = 1; i <= MaxDevicesPerBranch; ++i)
    {
        CDeviceData device(i);
        device.common.deviceGroupId = i % 7 + 1;
        device.common.direction = i % 3 + 1;
        device.common.moshprib = 300.0 + i;
        device.common.t_pom = 20.0;
        device.common.t1_prib = 90.0;
        device.common.qr70 = 180.0;
        device.common.qz70 = 150.0;
        device.common.nr = 0.3;
        device.common.nz = 0.3;
        device.leaking.rate = 1.0;
        device.leaking.nodeKey = 17 + i % 4;
        device.leaking.diamInsideBranch = 21.2;
        device.leaking.diamInsideDevice = 15.7;
        device.leaking.diamInsideBypass = 15.7;
        device.leaking.valveInputK = 1.5;
        device.leaking.valveOutputK = 1.8;
        CHeatFluxData run;
        run.pipeDiamO = 21.3;
        run.pipeDiamI = 15.7;
        run.pipeLambda = 58.0;
        run.lenHorz = 1.0;
        run.lenVert = 2.5;
        device.heatFlux.runs = {run, run};
        branch.devices.push_back(device);
        branch.branchHeatLoad += device.common.moshprib;
    }
    branch.branchNumDevices = MaxDevicesPerBranch;
    return branch;
}

} // namespace

class TestHeatingDevicesBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void branchOfHundredDevices()
    {
        CHeatingDevicesData module;
        module.heatFluxConsider = true;
        const CBranchData original = HundredDevices(BranchOnePipeVertical);
        QBENCHMARK
        {
            CBranchData branch = original;
            // The flow-in coefficients are calculated as the node dialog does.
            for (CDeviceData& device : branch.devices)
                device.leaking.kLeaking = calcFlowInCoefficient(device.leaking, device.common.deviceGroupId);
            calcBranchDevices(module, branch);
        }
    }

    void reportPageCount()
    {
        CHeatingDevicesData data;
        data.branches = {HundredDevices(BranchTwoPipeVertical)};
        int pages = 0;
        QBENCHMARK { pages = WriteDevicesReport(nullptr, data); }
        QCOMPARE(pages, 3);
    }
};

QTEST_MAIN(TestHeatingDevicesBenchmark)
#include "tst_heatingdevices_benchmark.moc"
