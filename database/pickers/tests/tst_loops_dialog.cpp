// The heating-loop dialog as the surface-heating modules drive it through the
// coolant database: set-up, zone distribution, calculation and acceptance.
//
// The cases use the hand-worked numbers of tst_loop_calculation: water with
// C = 4200 J/(kg K), rho = 1000 kg/m3, nu = 1.0e-6 m2/s (laminar) or 0.5e-6
// m2/s (turbulent), dT = 10 K, d = 16 mm, a 50 m loop with 5 m of lead-in
// sections, 3 bends, 2 U-bends, 1 connector, 21 W/m in the main zone and
// 14 W/m in the edge zone.

#include "CoolantDatabase.h"
#include "LoopData.h"
#include "LoopsDialog.h"
#include "ModalAnswerer.h"
#include "PickersTestSupport.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>

using namespace QuorelCoolantDatabase;

namespace
{

struct CRoom
{
    std::set<CCollectorData> collectors;
    int tempDiff = 10;
    CCoolantRow coolant{40, 4200.0, 1000.0, 1.0};
    double heatFluxMain = 21.0;
    double pipeDiamInside = 16.0;
    double pipeUndulation = 0.007;
    double pipeLengthCommon = 100.0;  // m of pipe in the room
    double heatFluxEdge = 14.0;
    double squareEdge = 4.0;          // m2 at 10 cm: 40 m of the 100 m
    double pipeStepEdge = 10.0;
    double squareMain = 6.0;

    CRoom()
    {
        CCollectorData collector(1);
        collector.DiamCollector = 25.0;
        collectors.insert(collector);
    }
};

CLoopData Loop(int radioId, bool hidden = false)
{
    CLoopData loop(5);
    loop.LoopLength = 50.0;
    loop.SectionsLeadingLength = 5.0;
    loop.NumPipeBends = 3;
    loop.NumKalatchs = 2;
    loop.NumJoints = 1;
    loop.RadioID = radioId;
    loop.HideZoneChoice = hidden;
    return loop;
}

bool Near(double actual, double expected, double relative = 1e-6)
{
    return std::fabs(actual - expected) <= relative * std::max(1.0, std::fabs(expected));
}

} // namespace

Q_DECLARE_METATYPE(CLoopData)

class TestLoopsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void calculateLoop_data();
    void calculateLoop();
    void edgeZoneLoopKeepsItsZone();
    void oldSeparateLoopOpensInMainZone();
    void userChoosesEdgeZone();
    void hiddenZoneChoice();
    void collectorDiameter_data();
    void collectorDiameter();
    void okRefusesZeroCollectorDiameter();
    void showLoopsDialog();
    void coolantWithoutRows();
    void zeroLengthLoop();

private:
    QuorelCoolantDatabase::CCoolantDatabase* m_pDatabase = nullptr;
    CRoom m_room;

    CLoopData Calculate(const CLoopData& loop, const CRoom& room)
    {
        return m_pDatabase->CalculateLoop(room.collectors, room.tempDiff, room.coolant, loop, room.heatFluxMain,
                                          room.pipeDiamInside, room.pipeUndulation, room.pipeLengthCommon,
                                          room.heatFluxEdge, room.squareEdge, room.pipeStepEdge, room.squareMain);
    }
    CLoopData Calculate(const CLoopData& loop) { return Calculate(loop, m_room); }
    CLoopsDialog* Dialog() { return m_pDatabase->GetLoopsDialog(); }
};

void TestLoopsDialog::initTestCase()
{
    QVERIFY(OpenMemoryDatabase(QStringLiteral("CREATE TABLE COOLANTS (SortID integer PRIMARY KEY, coolantName varchar, "
                                      "groupId integer, T varchar, C varchar, RO varchar, VZK varchar)")));
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Пустой', 1)")));
    m_pDatabase = new QuorelCoolantDatabase::CCoolantDatabase;
    QVERIFY(Dialog());
}

void TestLoopsDialog::cleanupTestCase()
{
    delete m_pDatabase;
}

void TestLoopsDialog::calculateLoop_data()
{
    QTest::addColumn<CLoopData>("loop");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("mainLength");
    QTest::addColumn<double>("edgeLength");
    QTest::addColumn<double>("heatLoad");
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("pressureLoss");

    // Main zone ("отдельные петли КЗ", "основная"): Q = 55 * 21 = 1155 W,
    // G = 0.0275 kg/s, laminar loss 987.0874 Pa.
    QTest::newRow("main zone") << Loop(ZoneSeparateMain) << 1.0 << 0.007 << 50.0 << 0.0 << 1155.0 << 0.0275
                               << 987.08740;
    // Edge zone ("краевая"): Q = 5 * 21 + 50 * 14 = 805 W, G = 0.0191667,
    // loss 678.09254 Pa.
    QTest::newRow("edge zone") << Loop(ZoneSeparateEdge) << 1.0 << 0.007 << 0.0 << 50.0 << 805.0
                               << 805.0 / 42000.0 << 678.09254;
    // Both zones in proportion: 4 * 50 / (100 * 0.01 * 10) = 20 m in the
    // edge zone, 30 m in the main zone: Q = 35 * 21 + 20 * 14 = 1015 W,
    // G = 0.0241667, loss 862.45876 Pa.
    QTest::newRow("both zones, proportional") << Loop(ZoneProportional) << 1.0 << 0.007 << 30.0 << 20.0 << 1015.0
                                              << 1015.0 / 42000.0 << 862.45876;
    // Both zones given by the user: the same 30 m and 20 m.
    CLoopData given = Loop(ZoneGiven);
    given.PipeLengthM = 30.0;
    given.PipeLengthR = 20.0;
    QTest::newRow("both zones, given") << given << 1.0 << 0.007 << 30.0 << 20.0 << 1015.0 << 1015.0 / 42000.0
                                       << 862.45876;
    // Zero roughness, nu = 0.5e-6 (Re = 4376.76, turbulent): smooth-pipe
    // lambda = 1 / (1.8 lg Re - 1.5)^2 = 1 / 5.054075^2 = 0.0391486,
    // loss 55 * 22.88613 + 46.76767 = 1305.5047 Pa.
    QTest::newRow("zero roughness") << Loop(ZoneSeparateMain) << 0.5 << 0.0 << 50.0 << 0.0 << 1155.0 << 0.0275
                                    << 1305.5047;
    // Laminar flow is the main-zone case (Re = 2188): lambda = 64 / Re.
    // Rough pipe for contrast, turbulent: loss 1345.8987 Pa.
    QTest::newRow("rough pipe") << Loop(ZoneSeparateMain) << 0.5 << 0.007 << 50.0 << 0.0 << 1155.0 << 0.0275
                                << 1345.8987;
}

void TestLoopsDialog::calculateLoop()
{
    QFETCH(CLoopData, loop);
    QFETCH(double, viscosity);
    QFETCH(double, roughness);
    QFETCH(double, mainLength);
    QFETCH(double, edgeLength);
    QFETCH(double, heatLoad);
    QFETCH(double, flow);
    QFETCH(double, pressureLoss);

    CRoom room = m_room;
    room.coolant.VZK = viscosity;
    room.pipeUndulation = roughness;
    const CLoopData result = Calculate(loop, room);

    QCOMPARE(result.LoopId, 5u);
    QCOMPARE(result.LoopLengthSumm, 55.0);
    QVERIFY2(Near(result.PipeLengthM, mainLength), qPrintable(QString::number(result.PipeLengthM)));
    QVERIFY2(Near(result.PipeLengthR, edgeLength), qPrintable(QString::number(result.PipeLengthR)));
    QVERIFY2(Near(result.LoopHeatLoad, heatLoad), qPrintable(QString::number(result.LoopHeatLoad, 'g', 10)));
    QVERIFY2(Near(result.Expenditure, flow), qPrintable(QString::number(result.Expenditure, 'g', 10)));
    QVERIFY2(Near(result.LoopPressureLoss, pressureLoss),
             qPrintable(QString::number(result.LoopPressureLoss, 'g', 10)));
    QCOMPARE(result.DiamCollector, 25.0);

    // The shown results are the record's, to two decimals.
    QCOMPARE(Field<QDoubleSpinBox>(Dialog(), "loopHeatPressure")->text(), QString::number(heatLoad, 'f', 2));
    QCOMPARE(Field<QDoubleSpinBox>(Dialog(), "pressureLoss")->value(),
             std::round(pressureLoss * 100.0) / 100.0);

    // A second calculation of the same loop gives the same result.
    const CLoopData again = Calculate(loop, room);
    QCOMPARE(again.LoopHeatLoad, result.LoopHeatLoad);
    QCOMPARE(again.LoopPressureLoss, result.LoopPressureLoss);
}

void TestLoopsDialog::edgeZoneLoopKeepsItsZone()
{
    // Set up as a separate edge-zone loop, accepted, stored, read back and
    // opened again: still in the edge zone, with the same heat load.
    Dialog()->setLoopInputs(m_room.collectors, m_room.tempDiff, m_room.coolant, Loop(ZoneSeparateEdge),
                            m_room.heatFluxMain, m_room.pipeDiamInside, m_room.pipeUndulation,
                            m_room.pipeLengthCommon, m_room.heatFluxEdge, m_room.squareEdge, m_room.pipeStepEdge,
                            m_room.squareMain);
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton2")->isChecked());
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton5")->isChecked());
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton5")->isEnabled());
    Dialog()->slotClickedOk();
    QCOMPARE(Dialog()->result(), int(QDialog::Accepted));
    const CLoopData accepted = m_pDatabase->GetLoopResult();
    QCOMPARE(accepted.RadioID, int(ZoneSeparateEdge));
    QCOMPARE(accepted.LoopHeatLoad, 805.0);

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    WriteLoopAttributes(element, accepted);
    CLoopData stored(0);
    ReadLoopAttributes(element, stored);
    stored.HideZoneChoice = false;

    CLoopData recalculated = stored;
    for (int i = 0; i < 3; ++i)
    {
        recalculated = Calculate(recalculated);
        QCOMPARE(recalculated.LoopHeatLoad, 805.0);
        QCOMPARE(recalculated.PipeLengthR, 50.0);
        QCOMPARE(recalculated.PipeLengthM, 0.0);
    }
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton5")->isChecked());
}

void TestLoopsDialog::oldSeparateLoopOpensInMainZone()
{
    // A file of an earlier version stores 2 for every separate loop: it
    // opens as a separate loop in the main zone.
    const CLoopData result = Calculate(Loop(ZoneSeparateMain));
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton2")->isChecked());
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton4")->isChecked());
    QCOMPARE(result.PipeLengthR, 0.0);
    QCOMPARE(result.LoopHeatLoad, 1155.0);
    Dialog()->slotClickedOk();
    QCOMPARE(m_pDatabase->GetLoopResult().RadioID, int(ZoneSeparateMain));
}

void TestLoopsDialog::userChoosesEdgeZone()
{
    Calculate(Loop(ZoneProportional));
    Field<QRadioButton>(Dialog(), "radioButton2")->click();
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton4")->isChecked());
    QCOMPARE(Dialog()->GetLoop().LoopHeatLoad, 1155.0);
    Field<QRadioButton>(Dialog(), "radioButton5")->click();
    QCOMPARE(Dialog()->GetLoop().LoopHeatLoad, 805.0);

    // A new loop length keeps the loop in the edge zone: 40 m gives
    // 5 * 21 + 40 * 14 = 665 W.
    Field<QDoubleSpinBox>(Dialog(), "loopLength")->setValue(40.0);
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton5")->isChecked());
    QCOMPARE(Dialog()->GetLoop().PipeLengthR, 40.0);
    QCOMPARE(Dialog()->GetLoop().LoopHeatLoad, 665.0);

    Dialog()->slotClickedOk();
    QCOMPARE(Dialog()->GetLoop().RadioID, int(ZoneSeparateEdge));
}

void TestLoopsDialog::hiddenZoneChoice()
{
    // No edge zone: the group is hidden; both zone lengths 0 make the whole
    // loop a main-zone loop, lead-in sections included: 55 * 21 = 1155 W.
    const CLoopData result = Calculate(Loop(ZoneSeparateEdge, true));
    QVERIFY(Field<QGroupBox>(Dialog(), "groupBox_3")->isHidden());
    QCOMPARE(result.PipeLengthM, 50.0);
    QCOMPARE(result.LoopHeatLoad, 1155.0);

    // An earlier loop left the edge zone chosen; a hidden loop whose length
    // changes still lies wholly in the main zone: (70 + 5) * 21 = 1575 W.
    Calculate(Loop(ZoneSeparateEdge));
    CLoopData stored = Loop(ZoneSeparateEdge, true);
    stored.PipeLengthM = 50.0;
    QCOMPARE(Calculate(stored).LoopHeatLoad, 1155.0);
    Field<QDoubleSpinBox>(Dialog(), "loopLength")->setValue(70.0);
    QCOMPARE(Dialog()->GetLoop().PipeLengthM, 70.0);
    QCOMPARE(Dialog()->GetLoop().PipeLengthR, 0.0);
    QCOMPARE(Dialog()->GetLoop().LoopHeatLoad, 1575.0);

    CLoopData cold = Loop(ZoneProportional, true);
    cold.IsLeadingSecUsed = false;
    QCOMPARE(Calculate(cold).LoopHeatLoad, 1050.0);
    QVERIFY(!Field<QCheckBox>(Dialog(), "leadingSectionBox")->isChecked());
}

void TestLoopsDialog::collectorDiameter_data()
{
    QTest::addColumn<bool>("collectorInSet");
    QTest::addColumn<int>("shown");
    QTest::newRow("collector missing") << false << 0;
    QTest::newRow("collector 3 at 25.0 mm") << true << 25;
}

void TestLoopsDialog::collectorDiameter()
{
    QFETCH(bool, collectorInSet);
    QFETCH(int, shown);
    CRoom room = m_room;
    if (collectorInSet)
    {
        CCollectorData collector(3);
        collector.DiamCollector = 25.0;
        room.collectors.insert(collector);
    }
    CLoopData loop = Loop(ZoneProportional);
    loop.IdCollector = 3;
    loop.DiamCollector = 12.7;
    const CLoopData result = Calculate(loop, room);
    QCOMPARE(Field<QSpinBox>(Dialog(), "collectorDiam")->value(), shown);
    QCOMPARE(result.DiamCollector, double(shown));
    QCOMPARE(result.IdCollector, 3u);
}

void TestLoopsDialog::okRefusesZeroCollectorDiameter()
{
    CLoopData loop = Loop(ZoneProportional);
    loop.IdCollector = 9;  // not among the collectors: diameter 0
    Calculate(loop);
    Dialog()->setResult(QDialog::Rejected);
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
    Dialog()->slotClickedOk();
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Диаметр коллектора не может быть равен 0!")});
    QCOMPARE(QuorelTest::AnsweredDialogs().first().title, QStringLiteral("Справки"));
    QCOMPARE(Dialog()->result(), int(QDialog::Rejected));
}

void TestLoopsDialog::showLoopsDialog()
{
    // Accepted through OK: the result is the calculated loop.
    QuorelTest::AnswerNextDialog([](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QVERIFY(m_pDatabase->ShowLoopsDialog(m_room.collectors, m_room.tempDiff, m_room.coolant, Loop(ZoneSeparateEdge),
                                         m_room.heatFluxMain, m_room.pipeDiamInside, m_room.pipeUndulation,
                                         m_room.pipeLengthCommon, m_room.heatFluxEdge, m_room.squareEdge,
                                         m_room.pipeStepEdge, m_room.squareMain));
    QCOMPARE(m_pDatabase->GetLoopResult().LoopHeatLoad, 805.0);
    QCOMPARE(m_pDatabase->GetLoopResult().RadioID, int(ZoneSeparateEdge));

    // Cancelled: false.
    QuorelTest::RejectNextDialog();
    QVERIFY(!m_pDatabase->ShowLoopsDialog(m_room.collectors, m_room.tempDiff, m_room.coolant, Loop(ZoneProportional),
                                          m_room.heatFluxMain, m_room.pipeDiamInside, m_room.pipeUndulation,
                                          m_room.pipeLengthCommon, m_room.heatFluxEdge, m_room.squareEdge,
                                          m_room.pipeStepEdge, m_room.squareMain));
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
}

void TestLoopsDialog::coolantWithoutRows()
{
    // The module takes the properties from the lookup; a coolant without
    // rows gives the row of zeros, and the loop gets zero flow and loss.
    CRoom room = m_room;
    room.coolant = m_pDatabase->GetCoolantProperties(40.0, QStringLiteral("Пустой"));
    const CLoopData result = Calculate(Loop(ZoneSeparateMain), room);
    QCOMPARE(result.LoopHeatLoad, 1155.0);
    QCOMPARE(result.Expenditure, 0.0);
    QCOMPARE(result.Velocity, 0.0);
    QCOMPARE(result.LoopPressureLoss, 0.0);
    QCOMPARE(Field<QDoubleSpinBox>(Dialog(), "pressureLoss")->text(), QStringLiteral("0.00"));
}

void TestLoopsDialog::zeroLengthLoop()
{
    CLoopData loop(2);
    loop.HideZoneChoice = false;
    CRoom room = m_room;
    room.tempDiff = 0;
    const CLoopData result = Calculate(loop, room);
    for (double value : {result.LoopLengthSumm, result.LoopHeatLoad, result.Expenditure, result.Velocity,
                         result.LoopPressureLoss})
        QCOMPARE(value, 0.0);
}

QTEST_MAIN(TestLoopsDialog)
#include "tst_loops_dialog.moc"
