// The loops-and-collectors page of the wall-heating module: each wall's
// loops are recalculated with that wall's own inlet minus outlet
// temperature, whichever wall was shown last; the loop dialog gets the
// wall's output per metre of pipe; the labels are room:wall.

#include "FieldKeys.h"
#include "CQuorelWarmWall.h"
#include "CTab_02.h"
#include "SL_ModuleTest.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <initializer_list>

using namespace QuorelWarmWall;
using namespace SurfaceTest;
using QuorelCoolantDatabase::CLoopData;

namespace
{

// 400 W before and 100 W behind the pipes over 50 m of pipe: 10 W/m.
CHeatedWallData Wall(const QString& name, double tempIn, double tempOut, unsigned int loopId, unsigned int collector)
{
    CHeatedWallData wall(name);
    wall.TempHeatCarrierIN = tempIn;
    wall.TempHeatCarrierOUT = tempOut;
    wall.PipeLengthCommon = 50.0;
    wall.WallSquare = 7.5;
    wall.HeatFluxBefore2 = 400.0;
    wall.HeatFluxAfter2 = 100.0;
    wall.PipeDiamInside = 12.0;
    wall.PipeUndulation = 0.007;
    CLoopData loop(loopId);
    loop.IdCollector = collector;
    loop.DiamCollector = 20.0;
    loop.LoopLength = 30.0;
    loop.RadioID = 4;
    wall.Loops.insert(loop);
    return wall;
}

// Water at a mean of 40 °C: the fixture's row at 40 °C.
constexpr double WaterHeat40 = 4178.4;

} // namespace

class TestWarmWallLoops : public CModuleFixture<CQuorelWarmWall>
{
    Q_OBJECT

public:
    TestWarmWallLoops() : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten) {}

private:
    // The loops page of the module, which holds one room "К" at 20 °C with
    // the walls given.
    static CTab_02* LoopsPage(const ModulePtr& module, std::initializer_list<CHeatedWallData> walls)
    {
        CWallRoomData room(QStringLiteral("К"));
        room.TempInRoom = 20.0;
        for (const CHeatedWallData& wall : walls)
            room.Walls.insert(wall);
        module->GetRooms().insert(room);
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        return page;
    }

private slots:
    // Walls 45 → 35 °C (10 K) and 50 → 30 °C (20 K), both at a mean of
    // 40 °C: 30 m at 10 W/m = 300 W each; flows 300/(4178.4·10) and
    // 300/(4178.4·20) kg/s, whichever wall the page shows.
    void eachWallUsesItsOwnTemperatureDifference()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_02* page = LoopsPage(module, {Wall(QStringLiteral("W1"), 45.0, 35.0, 1, 1),
                                           Wall(QStringLiteral("W2"), 50.0, 30.0, 2, 1)});
        QCOMPARE(Child<QLineEdit>(page, "m_pTempDiff")->text(), QStringLiteral("10"));
        QCOMPARE(Child<QTableWidget>(page, "m_pLoopsTable")->item(0, 0)->text(), QStringLiteral("К:W1"));
        Child<QComboBox>(page, "m_pWallNameCmb")->setCurrentIndex(1);
        QCOMPARE(Child<QLineEdit>(page, "m_pTempDiff")->text(), QStringLiteral("20"));

        QVERIFY(page->RecalculateLoops());
        const CWallRoomData& stored = *module->GetRooms().begin();
        for (const CHeatedWallData& wall : stored.Walls)
        {
            const CLoopData& loop = *wall.Loops.begin();
            const double difference = wall.TempHeatCarrierIN - wall.TempHeatCarrierOUT;
            QVERIFY2(std::fabs(loop.LoopHeatLoad - 300.0) < 1e-9, qPrintable(QString::number(loop.LoopHeatLoad)));
            QVERIFY2(std::fabs(loop.Expenditure - 300.0 / (WaterHeat40 * difference)) < 1e-12,
                     qPrintable(wall.WallName));
        }
        QCOMPARE(Child<QTableWidget>(page, "m_pCollectorsTable")->rowCount(), 6);
    }

    // A wall's temperature difference is used as it is, not cut to whole
    // kelvins: 50 → 42.5 °C is 7.5 K at a mean of 46.25 °C, where water has
    // c = 4178.4 + 0.625·(4180.4 − 4178.4) = 4179.65 J/(kg K): 300 W give
    // 300/(4179.65·7.5) = 0.00957018 kg/s; 40 → 39.5 °C is 0.5 K at
    // 39.75 °C, c = 4178.7 − 0.975·0.3 = 4178.4075: 300/(4178.4075·0.5) =
    // 0.1435954 kg/s (not 0).
    void temperatureDifferenceAsItIs_data()
    {
        QTest::addColumn<double>("tempIn");
        QTest::addColumn<double>("tempOut");
        QTest::addColumn<double>("flow");
        QTest::newRow("7.5 K") << 50.0 << 42.5 << 0.00957018;
        QTest::newRow("0.5 K") << 40.0 << 39.5 << 0.1435954;
    }

    void temperatureDifferenceAsItIs()
    {
        QFETCH(double, tempIn);
        QFETCH(double, tempOut);
        QFETCH(double, flow);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_02* page = LoopsPage(module, {Wall(QStringLiteral("W1"), tempIn, tempOut, 1, 1)});
        QVERIFY(page->RecalculateLoops());
        const CLoopData& loop = *module->GetRooms().begin()->Walls.begin()->Loops.begin();
        QVERIFY2(std::fabs(loop.LoopHeatLoad - 300.0) < 1e-9, qPrintable(QString::number(loop.LoopHeatLoad)));
        QVERIFY2(std::fabs(loop.Expenditure - flow) < 1e-7, qPrintable(QString::number(loop.Expenditure, 'g', 10)));
        QVERIFY(loop.Velocity > 0.0);
        QVERIFY(loop.LoopPressureLoss > 0.0);
    }

    // The page recalculates its stored loops on their records, however
    // often: a loop of 12.345 m on a collector of 20.5 mm keeps both. The
    // wall has no edge zone, so the loop lies wholly in the main zone:
    // 12.345 m at 10 W/m = 123.45 W, G = 123.45 / (4178.4 * 10) kg/s.
    void recalculationKeepsStoredValues()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CHeatedWallData wall = Wall(QStringLiteral("W1"), 45.0, 35.0, 1, 1);
        CLoopData loop = *wall.Loops.begin();
        loop.LoopLength = 12.345;
        loop.DiamCollector = 20.5;
        wall.Loops = {loop};
        CTab_02* page = LoopsPage(module, {wall});
        for (int i = 0; i < 2; ++i)
        {
            QVERIFY(page->RecalculateLoops());
            const CLoopData& stored = *module->GetRooms().begin()->Walls.begin()->Loops.begin();
            QCOMPARE(stored.LoopLength, 12.345);
            QCOMPARE(stored.DiamCollector, 20.5);
            QCOMPARE(stored.PipeLengthM, 12.345);
            QVERIFY(std::fabs(stored.LoopHeatLoad - 123.45) < 1e-9);
            QVERIFY(std::fabs(stored.Expenditure - 123.45 / (WaterHeat40 * 10.0)) < 1e-12);
        }
    }

    // The loop dialog of a wall shows the loop's small results with their
    // digits: 30 m at 10 W/m = 300 W with 10 K, G = 300 / (4178.4 * 10) =
    // 0.00717978 kg/s ("0.00718", not "0.01"); v = 4 G / (rho pi 0.012^2)
    // with the density of water at the wall's mean 40 °C, between 0.01 and
    // 0.1 m/s: five decimals, four of them significant.
    void loopDialogShowsSmallResultsWhole()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CHeatedWallData wall = Wall(QStringLiteral("W1"), 45.0, 35.0, 1, 1);
        wall.Loops.clear();
        CTab_02* page = LoopsPage(module, {wall});
        QString flow;
        QString velocity;
        QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллекторы"), [&flow, &velocity](QDialog* dialog) {
            dialog->findChild<QObject*>(QStringLiteral("loopLength"))->setProperty("value", 30.0);
            QuorelTest::LeaveField(dialog->findChild<QWidget*>(QStringLiteral("loopLength")));
            dialog->findChild<QObject*>(QStringLiteral("collectorDiam"))->setProperty("value", 20.0);
            QuorelTest::LeaveField(dialog->findChild<QWidget*>(QStringLiteral("collectorDiam")));
            flow = dialog->findChild<QLineEdit*>(QStringLiteral("coolantExpenditure"))->text();
            velocity = dialog->findChild<QLineEdit*>(QStringLiteral("coolantVelocity"))->text();
            QMetaObject::invokeMethod(dialog, "slotClickedOk");
        });
        page->OnBnClickedBtnLoopAdd();
        const double density = m_holder->GetCoolantDatabase()->GetCoolantProperties(40.0, QStringLiteral("Вода")).RO;
        const double v = 4.0 * (300.0 / (WaterHeat40 * 10.0)) / (density * M_PI * 0.012 * 0.012);
        QVERIFY(v > 0.01 && v < 0.1);
        QCOMPARE(flow, QStringLiteral("0.00718"));
        QCOMPARE(velocity, QString::number(v, 'f', 5));
        const CLoopData& stored = *module->GetRooms().begin()->Walls.begin()->Loops.begin();
        QVERIFY(std::fabs(stored.Velocity - v) < 1e-12);
        // The loops table shows them alike.
        QCOMPARE(Child<QTableWidget>(page, "m_pLoopsTable")->item(0, 4)->text(), QStringLiteral("0.00718"));
    }

    // A wall whose coolant leaves as warm as it came (or warmer) would give
    // its loops no flow: adding a loop and recalculating are refused with a
    // message naming the wall, and the loops stay as they were.
    void wallWithoutTemperatureDifferenceRefused()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_02* page = LoopsPage(module, {Wall(QStringLiteral("W1"), 40.0, 40.0, 1, 1)});
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Температура теплоносителя на входе стены \"К:W1\" не выше"));
        page->OnBnClickedBtnLoopAdd();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Температура теплоносителя на входе стены \"К:W1\" не выше"));
        QVERIFY(!page->RecalculateLoops());
        const QString text = QStringLiteral("Температура теплоносителя на входе стены \"К:W1\" не выше температуры "
                                            "на выходе!\nРасход теплоносителя в петлях стены был бы равен нулю: "
                                            "измените температуры стены.");
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{text, text}));
        const CHeatedWallData& wall = *module->GetRooms().begin()->Walls.begin();
        QCOMPARE(wall.Loops.size(), std::size_t(1));
        QCOMPARE(wall.Loops.begin()->LoopHeatLoad, 0.0);
    }

    // The net loop length keeps the digits typed, to the millimetre: 26.675 m
    // stays 26.675 m. The keys reach the box once its window has the
    // keyboard: typed into a box without it they would show there and reach
    // no value (a dialog answered before its window is active).
    void loopLengthKeepsWhatIsTyped()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CHeatedWallData wall = Wall(QStringLiteral("W1"), 45.0, 35.0, 1, 1);
        wall.Loops.clear();
        CTab_02* page = LoopsPage(module, {wall});
        QString shown;
        bool typed = false;
        QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллекторы"), [&shown, &typed](QDialog* dialog) {
            auto* length = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("loopLength"));
            auto* diameter = dialog->findChild<QAbstractSpinBox*>(QStringLiteral("collectorDiam"));
            QVERIFY(length && diameter);
            typed = SurfaceTest::TypeKeys(length, QStringLiteral("26.675"))
                && SurfaceTest::TypeKeys(diameter, QStringLiteral("20"));
            shown = length->text();
            QMetaObject::invokeMethod(dialog, "slotCalculateClicked");
            QMetaObject::invokeMethod(dialog, "slotClickedOk");
        });
        page->OnBnClickedBtnLoopAdd();
        QVERIFY2(typed, "the loop dialog never took the keyboard");
        const CHeatedWallData& stored = *module->GetRooms().begin()->Walls.begin();
        QCOMPARE(stored.Loops.size(), std::size_t(1));
        QCOMPARE(stored.Loops.begin()->LoopLength, 26.675);
        QCOMPARE(shown, QStringLiteral("26.675"));
    }
};

QTEST_MAIN(TestWarmWallLoops)
#include "tst_warmwall_loops.moc"
