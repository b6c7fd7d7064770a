// The whole way of a user through the wall-heating module, headless: a room
// with two heated walls, one on the street, is added and calculated through
// the room and wall dialogs, loops are added to both walls through the loop
// dialog, both reports are printed, and the project saved and opened again
// gives the same results and the same file.

#include "CQuorelWarmWall.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "SL_ReportTest.h"
#include "WW_TestWall.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelWarmWall;
using namespace SurfaceTest;

namespace
{

// The wall dialog filled (see FillWall), the space behind the wall the
// street or a room, calculated and accepted.
void FillStreetOrRoomWall(QWidget* d, bool street)
{
    Child<QComboBox>(d, "m_pAfterWallCmb")->setCurrentIndex(street ? 0 : 1);
    FillWall(d);
    Click(d, "m_pCalculateBtn");
    Click(d, "okButton");
}

} // namespace

class TestWarmWallEndToEnd : public CModuleFixture<CQuorelWarmWall>
{
    Q_OBJECT

public:
    TestWarmWallEndToEnd() : CModuleFixture(LayoutPlace::BesideReportManager) {}

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")))
            QSKIP("poppler-utils is not installed");
        PlaceReportFiles(QStringLiteral("QuorelWarmWall"));
        OpenDatabase();
    }

    void cleanupTestCase() { RemoveReportFiles(); }

    void userPath()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::AnswerNextDialog(QStringLiteral("Помещения"), [&](QDialog* room) {
            Type(room, "m_pRoomName", QStringLiteral("Спальня"));
            Type(room, "m_pTempInRoom", QStringLiteral("20"));
            QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [](QDialog* wall) { FillStreetOrRoomWall(wall, true); });
            Child<QPushButton>(room, "m_pAddWallBtn")->click();
            QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [](QDialog* wall) { FillStreetOrRoomWall(wall, false); });
            Child<QPushButton>(room, "m_pAddWallBtn")->click();
            Child<QPushButton>(room, "okButton")->click();
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        // Street wall 290.67 W, wall to the neighbour 340.81 W (calculation table).
        QCOMPARE(module->GetTab1()->HeatIntoRoomsBox()->text(), QStringLiteral("631.483"));

        // A loop on each wall; both walls run 45 → 35 °C, so one collector serves both.
        CTab_02* loops = module->GetTab2();
        loops->OnActivated(1);
        AnswerLoopDialog(20.0, 20);
        loops->OnBnClickedBtnLoopAdd();
        Child<QComboBox>(loops, "m_pWallNameCmb")->setCurrentIndex(1);
        AnswerLoopDialog(20.0, 20);
        loops->OnBnClickedBtnLoopAdd();
        QCOMPARE(loops->Collectors().size(), std::size_t(1));
        QCOMPARE(loops->Collectors().begin()->Loops.size(), std::size_t(2));
        // 20 m of the street wall's pipe at (290.67 + 397.46)/20 W/m give its whole 688.13 W.
        const CHeatedWallData& street = *module->GetRooms().begin()->Walls.begin();
        QVERIFY(std::fabs(street.Loops.begin()->LoopHeatLoad - 688.13) < 0.01);

        VerifyBothReportsPrint(*module, m_dir, 2, 2);

        const QString first = m_dir.filePath(QStringLiteral("first.xml"));
        ModulePtr reopened = Reopened(*module, first);
        if (!reopened)
            return;
        const CWallRoomData& back = *reopened->GetRooms().begin();
        QCOMPARE(back.HeatFluxBefore2, module->GetRooms().begin()->HeatFluxBefore2);
        QCOMPARE(back.Walls.begin()->Loops.begin()->Expenditure, street.Loops.begin()->Expenditure);
        QCOMPARE(reopened->GetTab1()->HeatIntoRoomsBox()->text(), QStringLiteral("631.483"));
        QCOMPARE(reopened->GetTab2()->Collectors().begin()->PressureLoss, loops->Collectors().begin()->PressureLoss);
        VerifySavedAlike(*reopened, first, m_dir.filePath(QStringLiteral("second.xml")));
    }
};

QTEST_MAIN(TestWarmWallEndToEnd)
#include "tst_warmwall_endtoend.moc"
