// Measures the calculation of a branch of 100 devices (one-pipe, with pipe
// heat and calculated flow-in coefficients) and of its report page count,
// and a project of 1,000 and 10,000 branches (100 and 1,000 in an ordinary
// run) opened and saved through the module manager against one QDomDocument.
// It asserts no time.

#include "HD_Calculation.h"
#include "HD_Report.h"
#include "HD_Xml.h"
#include "ProgramFixture.h"
#include "ProjectElementWriter.h"
#include "ProjectFileBench.h"
#include "ProjectFileText.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace QuorelHeatingDevices;

namespace
{

// Gives a branch filled to the device limit, with inputs only; the calculated results are left to
// the caller. The type changes nothing but branchTypeIdx, so one-pipe and two-pipe runs work on
// the same devices.
CBranchData HundredDevices(int type)
{
    CBranchData branch(QStringLiteral("Стояк"));
    branch.branchTypeIdx = type;
    branch.branchTempIn = 95.0;
    for (int i = 1; i <= MaxDevicesPerBranch; ++i)
    {
        CDeviceData device(i);
        // The remainders spread the devices over groups 1 to 7, directions 1 to 3 and node keys 17
        // to 20; device 7, for example, gets group 1, direction 2 and key 20.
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
        // Keeps the branch load equal to the sum of its devices; for 100 devices this adds 100 x
        // 300 + 5050 = 35050.
        branch.branchHeatLoad += device.common.moshprib;
    }
    branch.branchNumDevices = MaxDevicesPerBranch;
    return branch;
}

// A project of n branches of three devices each (a two-pipe riser), sized.
bool WriteProject(int branches, const QString& path)
{
    CHeatingDevicesData data;
    data.coolantType = QStringLiteral("Вода");
    data.coolantTypeId = 1;
    // Built once, outside the loop; each branch copies its first three devices, whose loads 301,
    // 302 and 303 add 906 to the branch.
    const CBranchData sample = HundredDevices(BranchTwoPipeVertical);
    for (int b = 0; b < branches; ++b)
    {
        CBranchData branch(QStringLiteral("Стояк %1").arg(b + 1));
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTypeName = BranchTypeName(BranchTwoPipeVertical);
        branch.branchTempIn = 90.0;
        branch.devices.assign(sample.devices.begin(), sample.devices.begin() + 3);
        for (const CDeviceData& device : branch.devices)
            branch.branchHeatLoad += device.common.moshprib;
        branch.branchNumDevices = 3;
        // Has to run before push_back, which stores a copy: results written to the local branch
        // afterwards would not reach the project.
        calcBranchDevices(data, branch);
        data.branches.push_back(branch);
    }
    // Each piece is added to the end of the file, so the order of the calls is the order of the
    // text, and the first failure skips the rest and returns false. The root element is needed
    // because the reader looks for the module's element inside it.
    return QuorelAuxiliary::AppendBytesToFile(path, "<root>\n")
        && QuorelAuxiliary::AppendTextToFile(path, HeatingDevicesElementText(data))
        && QuorelAuxiliary::AppendBytesToFile(path, "</root>\n");
}

} // namespace

// The slots share no data, each builds its own, so they can run singly or in any order.
class TestHeatingDevicesBenchmark : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    void openAndSave()
    {
        // WriteProject is handed over as the callback that makes a project file from a branch
        // count and a path.
        QuorelTest::MeasureProgramProjects(*this, QStringLiteral("QuorelHeatingDevices.so"), 18,
                                           QStringLiteral("Отопительные приборы"),
                                           QStringLiteral("heating-device branches"), WriteProject);
    }

    void branchOfHundredDevices()
    {
        CHeatingDevicesData module;
        module.heatFluxConsider = true;
        // Stays untouched as the starting point: the loop writes coefficients and results into a
        // fresh copy, so every pass does the same work. The copying is part of the measured time.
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
        // The branch goes to the report without calcBranchDevices. The null first argument asks
        // for the page count alone, and the expected 3 pages depend on the number of devices and
        // the report's layout.
        CHeatingDevicesData data;
        data.branches = {HundredDevices(BranchTwoPipeVertical)};
        int pages = 0;
        QBENCHMARK { pages = WriteDevicesReport(nullptr, data); }
        QCOMPARE(pages, 3);
    }
};

QTEST_MAIN(TestHeatingDevicesBenchmark)
#include "tst_heatingdevices_benchmark.moc"
