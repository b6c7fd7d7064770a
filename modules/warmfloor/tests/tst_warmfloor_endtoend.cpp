// The whole way of a user through the underfloor module, headless: a floor
// room on the ground with layers over and under the pipes and an edge zone
// is added and computed in flux mode and then in temperature mode, a loop
// is added through the loop dialog and lands on a collector, both reports
// are printed, and the project saved and opened again gives the same
// results and the same file.

#include "CQuorelWarmFloor.h"
#include "CRoomDialog.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "SL_LayerTable.h"
#include "SL_ReportTest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelWarmFloor;
using namespace SurfaceTest;

class TestWarmFloorEndToEnd : public CModuleFixture<CQuorelWarmFloor>
{
    Q_OBJECT

public:
    TestWarmFloorEndToEnd() : CModuleFixture(LayoutPlace::BesideReportManager) {}

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")))
            QSKIP("poppler-utils is not installed");
        PlaceReportFiles(QStringLiteral("QuorelWarmFloor"));
        OpenDatabase();
    }

    void cleanupTestCase() { RemoveReportFiles(); }

    void userPath()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);

        // The room: ground slab (−26 °C below from the climate), 5 cm screed
        // over the pipes, 3 cm insulation under them, 20 m2 with 4 m2 of edge
        // zone. Flux mode first (50 W/m2), then temperature mode (35 °C).
        QString fluxModeTemperature;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            QComboBox* slabs = Child<QComboBox>(d, "m_pOverlapeTypeCmb");
            slabs->setCurrentIndex(slabs->findText(QStringLiteral("Полы по грунту")));
            Type(d, "m_pRoomName", QStringLiteral("Гостиная"));
            Type(d, "m_pTempInside", QStringLiteral("20"));
            QComboBox* pipes = Child<QComboBox>(d, "m_pPipeMaterialCmb");
            pipes->setCurrentIndex(pipes->findText(QStringLiteral("PE-Xa 16x2.0")));
            Type(d, "m_pPipeStepM", QStringLiteral("15"));
            Type(d, "m_pFloorSquare", QStringLiteral("20"));
            Child<QGroupBox>(d, "m_pRegionalZoneGB")->setChecked(true);
            Type(d, "m_pFloorSquareR", QStringLiteral("4"));
            // The layers as the picker would give them.
            auto* dialog = static_cast<CRoomDialog*>(d);
            dialog->LayerValues(true)->Fill({QuorelMaterialDatabase::CLayerData(
                0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 5.0, 0.93)});
            dialog->LayerValues(false)->Fill(
                {QuorelMaterialDatabase::CLayerData(0, QStringLiteral("УТЕПЛИТЕЛИ: Пенополистирол"), 3.0, 0.04)});
            Type(d, "m_pHeatFluxUpM", QStringLiteral("50"));
            Child<QPushButton>(d, "m_pCalculateBtn")->click();
            fluxModeTemperature = Text(d, "m_pAverTempCoolant");
            Type(d, "m_pHeatFluxUpM", QStringLiteral("0"));
            Type(d, "m_pAverTempCoolant", QStringLiteral("35"));
            Child<QPushButton>(d, "m_pCalculateBtn")->click();
            Child<QPushButton>(d, "okButton")->click();
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        // Ground slab, flux 50: t_m = 29.514 (table of the calculation test),
        // shown as results are.
        QCOMPARE(fluxModeTemperature, QStringLiteral("29.514"));
        const CFloorRoomData& room = module->GetRooms().at(QStringLiteral("Гостиная"));
        QCOMPARE(QString::number(room.MainZone.HeatFluxUp, 'f', 2), QStringLiteral("82.35"));
        QCOMPARE(QString::number(room.RegionalZone.HeatFluxUp, 'f', 2), QStringLiteral("92.35"));

        // Its loop through the loop dialog, on collector 2 of 25 mm.
        CTab_02* loops = module->GetTab2();
        loops->OnActivated(1);
        AnswerLoopDialog(80.0, 25, 2);
        loops->OnBnClickedBtnLoopAdd();
        const CFloorRoomData& withLoop = module->GetRooms().at(QStringLiteral("Гостиная"));
        QCOMPARE(withLoop.Loop.size(), std::size_t(1));
        QCOMPARE(withLoop.Loop.begin()->IdCollector, 2u);
        QVERIFY(withLoop.Loop.begin()->LoopHeatLoad > 0.0);
        QCOMPARE(loops->Collectors().size(), std::size_t(1));
        QCOMPARE(loops->Collectors().begin()->DiamCollector, 25.0);
        QVERIFY(loops->Collectors().begin()->Velocity > 0.0);

        // Both reports.
        VerifyBothReportsPrint(*module, m_dir, 2, 2);

        // Save and open again: the same results, the same file.
        const QString first = m_dir.filePath(QStringLiteral("first.xml"));
        ModulePtr reopened = Reopened(*module, first);
        if (!reopened)
            return;
        const CFloorRoomData& back = reopened->GetRooms().at(QStringLiteral("Гостиная"));
        QCOMPARE(back.AverTempCoolant, withLoop.AverTempCoolant);
        QCOMPARE(back.MainZone.HeatFluxUp, withLoop.MainZone.HeatFluxUp);
        QCOMPARE(back.RegionalZone.HeatFluxAver, withLoop.RegionalZone.HeatFluxAver);
        QCOMPARE(back.Loop.begin()->Expenditure, withLoop.Loop.begin()->Expenditure);
        QCOMPARE(reopened->GetTab2()->Collectors().begin()->PressureLoss, loops->Collectors().begin()->PressureLoss);
        VerifySavedAlike(*reopened, first, m_dir.filePath(QStringLiteral("second.xml")));
    }
};

QTEST_MAIN(TestWarmFloorEndToEnd)
#include "tst_warmfloor_endtoend.moc"
