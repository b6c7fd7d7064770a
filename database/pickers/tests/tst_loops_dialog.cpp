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
#include <QLineEdit>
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

// Types a number over what a box shows, key by key, and ends the edit with
// Enter: the box's value commits it to the loop.
void TypeIntoBox(QAbstractSpinBox* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

Q_DECLARE_METATYPE(CLoopData)

class TestLoopsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
    }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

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
    void everyInputIsATypedBox();
    void typedInputs_data();
    void typedInputs();
    void lengthToTheMillimetre();
    void recalculationKeepsStoredValues();
    void unchangedLoopAcceptedAsStored();
    void zoneChoiceIsTheLoops();
    void resultsWithTheirDigits();
    void closingAsksAfterAChange_data();
    void closingAsksAfterAChange();
    void enterAcceptsTheLoop();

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
    // The dialog set up with the loop as a module opens it; its loop.
    CLoopData SetUp(const CLoopData& loop, const CRoom& room)
    {
        Dialog()->setLoopInputs(room.collectors, room.tempDiff, room.coolant, loop, room.heatFluxMain,
                                room.pipeDiamInside, room.pipeUndulation, room.pipeLengthCommon, room.heatFluxEdge,
                                room.squareEdge, room.pipeStepEdge, room.squareMain);
        return Dialog()->GetLoop();
    }
    CLoopData SetUp(const CLoopData& loop) { return SetUp(loop, m_room); }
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

    // A second calculation of the same loop gives the same result.
    const CLoopData again = Calculate(loop, room);
    QCOMPARE(again.LoopHeatLoad, result.LoopHeatLoad);
    QCOMPARE(again.LoopPressureLoss, result.LoopPressureLoss);

    // The dialog opened with the loop shows the same loop, its results as
    // every calculated value is shown (the pages' loop tables and the
    // hydraulic reports print the same digits).
    const CLoopData shown = SetUp(loop, room);
    QCOMPARE(shown.PipeLengthM, result.PipeLengthM);
    QCOMPARE(shown.PipeLengthR, result.PipeLengthR);
    QCOMPARE(shown.LoopHeatLoad, result.LoopHeatLoad);
    QCOMPARE(shown.LoopPressureLoss, result.LoopPressureLoss);
    QCOMPARE(Field<QLineEdit>(Dialog(), "loopHeatPressure")->text(), QuorelModuleSkeleton::ResultText(heatLoad));
    QCOMPARE(Field<QLineEdit>(Dialog(), "pressureLoss")->text(), QuorelModuleSkeleton::ResultText(pressureLoss));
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
    SetUp(recalculated);
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton5")->isChecked());
}

void TestLoopsDialog::oldSeparateLoopOpensInMainZone()
{
    // A file of an earlier version stores 2 for every separate loop: it
    // opens as a separate loop in the main zone.
    const CLoopData result = Calculate(Loop(ZoneSeparateMain));
    QCOMPARE(SetUp(Loop(ZoneSeparateMain)).LoopHeatLoad, result.LoopHeatLoad);
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton2")->isChecked());
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton4")->isChecked());
    QCOMPARE(result.PipeLengthR, 0.0);
    QCOMPARE(result.LoopHeatLoad, 1155.0);
    Dialog()->slotClickedOk();
    QCOMPARE(m_pDatabase->GetLoopResult().RadioID, int(ZoneSeparateMain));
}

void TestLoopsDialog::userChoosesEdgeZone()
{
    SetUp(Loop(ZoneProportional));
    Field<QRadioButton>(Dialog(), "radioButton2")->click();
    QVERIFY(Field<QRadioButton>(Dialog(), "radioButton4")->isChecked());
    QCOMPARE(Dialog()->GetLoop().LoopHeatLoad, 1155.0);
    Field<QRadioButton>(Dialog(), "radioButton5")->click();
    QCOMPARE(Dialog()->GetLoop().LoopHeatLoad, 805.0);

    // A new loop length keeps the loop in the edge zone: 40 m gives
    // 5 * 21 + 40 * 14 = 665 W.
    TypeIntoBox(Field<QDoubleSpinBox>(Dialog(), "loopLength"), QStringLiteral("40"));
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
    QCOMPARE(result.PipeLengthM, 50.0);
    QCOMPARE(result.LoopHeatLoad, 1155.0);
    QCOMPARE(SetUp(Loop(ZoneSeparateEdge, true)).LoopHeatLoad, 1155.0);
    QVERIFY(Field<QGroupBox>(Dialog(), "groupBox_3")->isHidden());

    // An earlier loop left the edge zone chosen; a hidden loop whose length
    // changes still lies wholly in the main zone: (70 + 5) * 21 = 1575 W.
    SetUp(Loop(ZoneSeparateEdge));
    CLoopData stored = Loop(ZoneSeparateEdge, true);
    stored.PipeLengthM = 50.0;
    QCOMPARE(Calculate(stored).LoopHeatLoad, 1155.0);
    QCOMPARE(SetUp(stored).LoopHeatLoad, 1155.0);
    TypeIntoBox(Field<QDoubleSpinBox>(Dialog(), "loopLength"), QStringLiteral("70"));
    QCOMPARE(Dialog()->GetLoop().PipeLengthM, 70.0);
    QCOMPARE(Dialog()->GetLoop().PipeLengthR, 0.0);
    QCOMPARE(Dialog()->GetLoop().LoopHeatLoad, 1575.0);

    CLoopData cold = Loop(ZoneProportional, true);
    cold.IsLeadingSecUsed = false;
    QCOMPARE(Calculate(cold).LoopHeatLoad, 1050.0);
    QCOMPARE(SetUp(cold).LoopHeatLoad, 1050.0);
    QVERIFY(!Field<QCheckBox>(Dialog(), "leadingSectionBox")->isChecked());
}

void TestLoopsDialog::collectorDiameter_data()
{
    QTest::addColumn<double>("inSet");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("collector missing") << 0.0 << 0.0 << "0";
    QTest::newRow("collector 3 at 25.0 mm") << 25.0 << 25.0 << "25";
    // The collector's diameter as the page holds it, not cut to whole
    // millimetres.
    QTest::newRow("collector 3 at 20.5 mm") << 20.5 << 20.5 << "20.5";
}

void TestLoopsDialog::collectorDiameter()
{
    QFETCH(double, inSet);
    QFETCH(double, diameter);
    QFETCH(QString, shown);
    CRoom room = m_room;
    if (inSet > 0.0)
    {
        CCollectorData collector(3);
        collector.DiamCollector = inSet;
        room.collectors.insert(collector);
    }
    CLoopData loop = Loop(ZoneProportional);
    loop.IdCollector = 3;
    loop.DiamCollector = 12.7;
    const CLoopData result = Calculate(loop, room);
    QCOMPARE(result.DiamCollector, diameter);
    QCOMPARE(result.IdCollector, 3u);
    QCOMPARE(SetUp(loop, room).DiamCollector, diameter);
    QCOMPARE(Field<QDoubleSpinBox>(Dialog(), "collectorDiam")->text(), shown);
}

void TestLoopsDialog::okRefusesZeroCollectorDiameter()
{
    CLoopData loop = Loop(ZoneProportional);
    loop.IdCollector = 9;  // not among the collectors: diameter 0
    SetUp(loop);
    Dialog()->setResult(QDialog::Rejected);
    QuorelTest::ClearAnswers();
    QuorelTest::ExpectMessageBox(QStringLiteral("Диаметр коллектора не может быть равен 0!"));
    Dialog()->slotClickedOk();
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Диаметр коллектора не может быть равен 0!")});
    // Under the dialog's own title when no module gave one.
    QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Петли и коллекторы"));
    QCOMPARE(Dialog()->result(), int(QDialog::Rejected));
}

void TestLoopsDialog::showLoopsDialog()
{
    // Accepted through OK: the result is the calculated loop.
    QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллекторы"), [](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QVERIFY(m_pDatabase->ShowLoopsDialog(m_room.collectors, m_room.tempDiff, m_room.coolant, Loop(ZoneSeparateEdge),
                                         m_room.heatFluxMain, m_room.pipeDiamInside, m_room.pipeUndulation,
                                         m_room.pipeLengthCommon, m_room.heatFluxEdge, m_room.squareEdge,
                                         m_room.pipeStepEdge, m_room.squareMain));
    QCOMPARE(m_pDatabase->GetLoopResult().LoopHeatLoad, 805.0);
    QCOMPARE(m_pDatabase->GetLoopResult().RadioID, int(ZoneSeparateEdge));

    // Cancelled: false.
    QuorelTest::RejectNextDialog(QStringLiteral("Петли и коллекторы"));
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
    SetUp(Loop(ZoneSeparateMain), room);
    QCOMPARE(Field<QLineEdit>(Dialog(), "pressureLoss")->text(), QStringLiteral("0"));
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

// The dialog's number fields that take typing are the suite's typed boxes,
// nine of them, each a view of a loop field (its value object, named by
// the loop's attribute, shows the value without a tail of zeros: 50 m as
// «50»); its results are read-only.
void TestLoopsDialog::everyInputIsATypedBox()
{
    SetUp(Loop(ZoneSeparateMain));
    int typed = 0;
    for (QAbstractSpinBox* box : Dialog()->findChildren<QAbstractSpinBox*>())
    {
        QVERIFY2(box->property("quorelTypedNumberBox").toBool(), qPrintable(box->objectName()));
        QVERIFY(!box->isReadOnly());
        const QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(box);
        QVERIFY2(value, qPrintable(box->objectName()));
        QVERIFY(QuorelCoolantDatabase::LoopFields().Has(value->Spec().key));
        QCOMPARE(box->text(), value->Text());
        ++typed;
    }
    QCOMPARE(typed, 9);
    QCOMPARE(Field<QAbstractSpinBox>(Dialog(), "loopLength")->text(), QStringLiteral("50"));
    QCOMPARE(Field<QAbstractSpinBox>(Dialog(), "numOtvod")->text(), QStringLiteral("3"));
    for (QLineEdit* field : Dialog()->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            QVERIFY2(field->isReadOnly(), qPrintable(field->objectName()));
}

// Every input field of the dialog typed into by key events: a text it holds
// becomes the loop's value when the field is left (Tab), one it cannot hold
// as typed is refused on Enter naming the field, quoting the text, under the
// title of the module that opened the dialog; the value in force stays (in
// the field and in the loop) and the dialog stays open.
void TestLoopsDialog::typedInputs_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("held");  // the loop's value afterwards
    QTest::addColumn<QString>("message");

    const QMap<QString, QString> names = {{QStringLiteral("loopLength"), QStringLiteral("Длина петли нетто, м")},
                                          {QStringLiteral("sectionLength"), QStringLiteral("Длина подводящих участков, м")},
                                          {QStringLiteral("collectorDiam"), QStringLiteral("Диаметр коллектора, мм")},
                                          {QStringLiteral("pipeLengthMZ"), QStringLiteral("Длина трубы основной зоны, м")},
                                          {QStringLiteral("pipeLengthRZ"), QStringLiteral("Длина трубы краевой зоны, м")},
                                          {QStringLiteral("numOtvod"), QStringLiteral("Количество отводов")},
                                          {QStringLiteral("numKalach"), QStringLiteral("Количество калачей")},
                                          {QStringLiteral("numConnectors"), QStringLiteral("Количество соединителей")},
                                          {QStringLiteral("collectorN"), QStringLiteral("Номер коллектора")}};
    const auto named = [&names](const char* field, const QString& message) {
        return QStringLiteral("«%1»:\n%2").arg(names.value(QString::fromLatin1(field)), message);
    };
    const QString notWhole = QStringLiteral("Значение \"%1\" не является целым числом!");
    const QString beyond = QStringLiteral("Значение %1 вне допустимых пределов: от 0 до %2.");
    // Lengths in metres and the collector diameter in millimetres hold a
    // fraction typed with a comma or a point; the range ends at 10000.
    // The loop of the rows: 50 m, 5 m of lead-in sections, 3 bends, 2
    // U-bends, 1 connector, collector 1 of 25 mm, zone lengths given (30 m
    // and 20 m).
    const struct
    {
        const char* field;
        double inForce;
    } reals[] = {{"loopLength", 50.0},   {"sectionLength", 5.0}, {"collectorDiam", 25.0},
                 {"pipeLengthMZ", 30.0}, {"pipeLengthRZ", 20.0}};
    for (const auto& real : reals)
    {
        QTest::addRow("%s 2.5", real.field) << real.field << "2.5" << 2.5 << QString();
        QTest::addRow("%s 2,5", real.field) << real.field << "2,5" << 2.5 << QString();
        QTest::addRow("%s 100005", real.field)
            << real.field << "100005" << real.inForce
            << named(real.field, beyond.arg(QStringLiteral("100005"), QStringLiteral("10000")));
    }
    // Counts and the collector number take whole numbers only.
    const struct
    {
        const char* field;
        double inForce;
        const char* past;
        const char* maximum;
    } counts[] = {{"numOtvod", 3.0, "10000005", "1000000"},
                  {"numKalach", 2.0, "10000005", "1000000"},
                  {"numConnectors", 1.0, "10000005", "1000000"},
                  {"collectorN", 1.0, "1000005", "100000"}};
    for (const auto& count : counts)
    {
        QTest::addRow("%s 2.5", count.field) << count.field << "2.5" << count.inForce
                                             << named(count.field, notWhole.arg(QStringLiteral("2.5")));
        QTest::addRow("%s 2,5", count.field) << count.field << "2,5" << count.inForce
                                             << named(count.field, notWhole.arg(QStringLiteral("2,5")));
        QTest::addRow("%s %s", count.field, count.past)
            << count.field << count.past << count.inForce
            << named(count.field, beyond.arg(QString::fromLatin1(count.past), QString::fromLatin1(count.maximum)));
    }
}

void TestLoopsDialog::typedInputs()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, held);
    QFETCH(QString, message);

    CLoopData loop = Loop(ZoneGiven);
    loop.PipeLengthM = 30.0;
    loop.PipeLengthR = 20.0;
    SetUp(loop);
    Dialog()->SetMessageTitle(QStringLiteral("Модуль расчета теплых полов"));
    // The dialog stays shown from row to row.
    Dialog()->show();
    QApplication::setActiveWindow(Dialog());
    QVERIFY(QTest::qWaitForWindowActive(Dialog()));
    auto* box = Field<QAbstractSpinBox>(Dialog(), qPrintable(field));
    QVERIFY(box->property("quorelTypedNumberBox").toBool());
    QVERIFY(box->isEnabled());

    const auto value = [&field](const CLoopData& record) {
        const QMap<QString, double> values = {{QStringLiteral("loopLength"), record.LoopLength},
                                              {QStringLiteral("sectionLength"), record.SectionsLeadingLength},
                                              {QStringLiteral("collectorDiam"), record.DiamCollector},
                                              {QStringLiteral("pipeLengthMZ"), record.PipeLengthM},
                                              {QStringLiteral("pipeLengthRZ"), record.PipeLengthR},
                                              {QStringLiteral("numOtvod"), double(record.NumPipeBends)},
                                              {QStringLiteral("numKalach"), double(record.NumKalatchs)},
                                              {QStringLiteral("numConnectors"), double(record.NumJoints)},
                                              {QStringLiteral("collectorN"), double(record.IdCollector)}};
        return values.value(field, -1.0);
    };
    const QString before = box->text();

    QuorelTest::ClearAnswers();
    if (!message.isEmpty())
        QuorelTest::ExpectMessageBox(message);
    box->setFocus();
    QVERIFY(box->hasFocus());
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, message.isEmpty() ? Qt::Key_Tab : Qt::Key_Enter);

    QCOMPARE(value(Dialog()->GetLoop()), held);
    if (message.isEmpty())
    {
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
    }
    else
    {
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Модуль расчета теплых полов"));
        QCOMPARE(box->text(), before);
    }
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QVERIFY(Dialog()->isVisible());
    QVERIFY(!box->hasFocus() || !message.isEmpty());
    Dialog()->SetMessageTitle(QString());
}

// A length typed to the millimetre is held as typed, shown as typed and
// calculated with: 12.345 m of loop and 1.234 m of lead-in sections in the
// main zone give 13.579 m gross and 13.579 * 21 = 285.159 W.
void TestLoopsDialog::lengthToTheMillimetre()
{
    SetUp(Loop(ZoneSeparateMain));
    Dialog()->show();
    QApplication::setActiveWindow(Dialog());
    QVERIFY(QTest::qWaitForWindowActive(Dialog()));
    QuorelTest::ClearAnswers();
    for (const char* name : {"loopLength", "sectionLength"})
    {
        auto* box = Field<QDoubleSpinBox>(Dialog(), name);
        box->setFocus();
        QVERIFY(box->hasFocus());
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(name) == QLatin1String("loopLength") ? "12.345" : "1,234");
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    const CLoopData& loop = Dialog()->GetLoop();
    QCOMPARE(loop.LoopLength, 12.345);
    QCOMPARE(loop.SectionsLeadingLength, 1.234);
    QCOMPARE(loop.PipeLengthM, 12.345);
    QCOMPARE(Field<QDoubleSpinBox>(Dialog(), "loopLength")->text(), QStringLiteral("12.345"));
    QCOMPARE(Field<QDoubleSpinBox>(Dialog(), "pipeLengthMZ")->text(), QStringLiteral("12.345"));
    QVERIFY(Near(loop.LoopLengthSumm, 13.579));
    QVERIFY(Near(loop.LoopHeatLoad, 285.159));
    QCOMPARE(Field<QLineEdit>(Dialog(), "loopLenghtSumm")->text(), QStringLiteral("13.579"));
    Dialog()->hide();
}

// The loops page recalculates its stored loops on their records: a loop of
// 12.345 m on a collector of 20.5 mm keeps both however often it is
// recalculated, and its results are those worked by hand.
//
// Main zone, 12.345 m + 1.234 m of lead-in sections = 13.579 m:
// Q = 13.579 * 21 = 285.159 W; G = 285.159 / (4200 * 10) = 0.006789500 kg/s;
// v = 4 G / (1000 pi 0.016^2) = 0.027158 / 0.80424772 = 0.0337682 m/s;
// Re = 0.0337682 * 16 * 1000 / 1.0 = 540.291 (laminar): lambda = 64 / Re =
// 0.118455; v^2 = 0.00114029; R = lambda v^2 1000 / (2 * 0.016) =
// 4.22103 Pa/m; linear 4.22103 * 13.579 = 57.3173 Pa; local
// (3 * 0.5 + 2 * 1.0 + 1 * 1.5) = 5.0 * 1000 * 0.00114029 / 2 = 2.85073 Pa;
// loss 60.1680 Pa.
void TestLoopsDialog::recalculationKeepsStoredValues()
{
    CRoom room = m_room;
    CCollectorData collector(2);
    collector.DiamCollector = 20.5;
    room.collectors.insert(collector);
    CLoopData loop = Loop(ZoneSeparateMain);
    loop.IdCollector = 2;
    loop.DiamCollector = 20.5;
    loop.LoopLength = 12.345;
    loop.SectionsLeadingLength = 1.234;
    CLoopData recalculated = loop;
    for (int i = 0; i < 2; ++i)
    {
        recalculated = Calculate(recalculated, room);
        QCOMPARE(recalculated.LoopLength, 12.345);
        QCOMPARE(recalculated.SectionsLeadingLength, 1.234);
        QCOMPARE(recalculated.PipeLengthM, 12.345);
        QCOMPARE(recalculated.DiamCollector, 20.5);
        QVERIFY(Near(recalculated.LoopLengthSumm, 13.579));
        QVERIFY(Near(recalculated.LoopHeatLoad, 285.159));
        QVERIFY(Near(recalculated.Expenditure, 0.0067895));
        QVERIFY(Near(recalculated.Velocity, 0.0337682, 1e-5));
        QVERIFY2(Near(recalculated.LoopPressureLoss, 60.1680, 1e-5),
                 qPrintable(QString::number(recalculated.LoopPressureLoss, 'g', 10)));
    }
}

// Opened and accepted without a change, a loop comes back as stored: showing
// a length with three decimals or a diameter with one rounds nothing.
void TestLoopsDialog::unchangedLoopAcceptedAsStored()
{
    CRoom room = m_room;
    CCollectorData collector(2);
    collector.DiamCollector = 20.55;
    room.collectors.insert(collector);
    CLoopData loop = Loop(ZoneGiven);
    loop.IdCollector = 2;
    loop.DiamCollector = 20.55;
    loop.LoopLength = 12.3456;
    loop.SectionsLeadingLength = 1.2345;
    loop.PipeLengthM = 7.0001;
    loop.PipeLengthR = 5.3455;
    const CLoopData expected = Calculate(loop, room);
    SetUp(loop, room);
    // Shown with every digit they have.
    const QMap<QString, QString> shown = {{QStringLiteral("loopLength"), QStringLiteral("12.3456")},
                                          {QStringLiteral("sectionLength"), QStringLiteral("1.2345")},
                                          {QStringLiteral("pipeLengthMZ"), QStringLiteral("7.0001")},
                                          {QStringLiteral("pipeLengthRZ"), QStringLiteral("5.3455")},
                                          {QStringLiteral("collectorDiam"), QStringLiteral("20.55")}};
    for (auto field = shown.begin(); field != shown.end(); ++field)
        QCOMPARE(Field<QAbstractSpinBox>(Dialog(), qPrintable(field.key()))->text(), field.value());
    Dialog()->slotClickedOk();
    QCOMPARE(Dialog()->result(), int(QDialog::Accepted));
    const CLoopData accepted = m_pDatabase->GetLoopResult();
    QCOMPARE(accepted.LoopLength, 12.3456);
    QCOMPARE(accepted.SectionsLeadingLength, 1.2345);
    QCOMPARE(accepted.PipeLengthM, 7.0001);
    QCOMPARE(accepted.PipeLengthR, 5.3455);
    QCOMPARE(accepted.DiamCollector, 20.55);
    QCOMPARE(accepted.LoopHeatLoad, expected.LoopHeatLoad);
    QCOMPARE(accepted.LoopPressureLoss, expected.LoopPressureLoss);
}

// The results show the digits they have: a value below 1 with up to four
// significant digits. 50 m in the main zone with 5 m of lead-in sections:
// G = 55 * 21 / 42000 = 0.0275 kg/s ("0.0275", not "0.03"); v = 4 * 0.0275
// / (1000 * pi * 0.016^2) = 0.11 / 0.80424772 = 0.136774 m/s ("0.1368").
void TestLoopsDialog::resultsWithTheirDigits()
{
    const CLoopData loop = SetUp(Loop(ZoneSeparateMain));
    QVERIFY(Near(loop.Velocity, 0.136774, 1e-5));
    QCOMPARE(Field<QLineEdit>(Dialog(), "coolantExpenditure")->text(), QStringLiteral("0.0275"));
    QCOMPARE(Field<QLineEdit>(Dialog(), "coolantVelocity")->text(), QStringLiteral("0.1368"));
    QCOMPARE(Field<QLineEdit>(Dialog(), "loopHeatPressure")->text(), QStringLiteral("1155"));
    for (const char* name : {"loopLenghtSumm", "loopHeatPressure", "coolantExpenditure", "coolantVelocity",
                             "pressureLoss"})
        QVERIFY(Field<QLineEdit>(Dialog(), name)->isReadOnly());
}

void TestLoopsDialog::closingAsksAfterAChange_data()
{
    QuorelTest::AddClosingRows({QStringLiteral("length typed"), QStringLiteral("length being typed"),
                                QStringLiteral("count typed"), QStringLiteral("ticked"),
                                QStringLiteral("zone chosen"), QStringLiteral("none")});
}

// A loop changed in the dialog - a length typed and taken, a length still
// being typed, a count typed, the lead-in sections ticked off, another zone
// choice - is asked about before Cancel, Escape or the window's close
// button throw the change away. «Да» closes the dialog unaccepted; «Нет»
// keeps it open with the change as it was made, and "Принять" then takes
// it. Untouched, it closes without a word.
//
// The loop: 50 m in the main zone with 5 m of lead-in sections, 21 W/m:
// Q = 55 * 21 = 1155 W. Changed and accepted:
// - 62.5 m: (62.5 + 5) * 21 = 1417.5 W;
// - 7 bends: the heat load stays 1155 W;
// - lead-in sections off: 50 * 21 = 1050 W;
// - both zones in proportion: 4 * 50 / (100 * 0.01 * 10) = 20 m in the edge
//   zone, 30 m in the main: 35 * 21 + 20 * 14 = 1015 W.
void TestLoopsDialog::closingAsksAfterAChange()
{
    QFETCH(QString, change);
    QFETCH(QString, close);
    QFETCH(int, answer);

    // Whatever run an earlier case left open has ended: the loop is shown
    // as a module opens it.
    Dialog()->done(QDialog::Rejected);
    SetUp(Loop(ZoneSeparateMain));
    QCOMPARE(Dialog()->GetLoop().LoopHeatLoad, 1155.0);
    Dialog()->show();
    QApplication::setActiveWindow(Dialog());
    QVERIFY(QTest::qWaitForWindowActive(Dialog()));
    QuorelTest::ClearAnswers();

    auto* length = Field<QDoubleSpinBox>(Dialog(), "loopLength");
    auto* bends = Field<QSpinBox>(Dialog(), "numOtvod");
    auto* leading = Field<QCheckBox>(Dialog(), "leadingSectionBox");
    auto* proportional = Field<QRadioButton>(Dialog(), "radioButton1");
    const auto typeInto = [](QAbstractSpinBox* box, const char* text, bool finish) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(text));
        if (finish)
            QTest::keyClick(box, Qt::Key_Tab);
    };
    if (change == QLatin1String("length typed"))
        typeInto(length, "62.5", true);
    else if (change == QLatin1String("length being typed"))
        typeInto(length, "62.5", false);
    else if (change == QLatin1String("count typed"))
        typeInto(bends, "7", true);
    else if (change == QLatin1String("ticked"))
    {
        leading->setFocus();
        QTest::keyClick(leading, Qt::Key_Space);
        QVERIFY(!leading->isChecked());
    }
    else if (change == QLatin1String("zone chosen"))
    {
        proportional->setFocus();
        QTest::keyClick(proportional, Qt::Key_Space);
        QVERIFY(proportional->isChecked());
    }
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());

    if (!KeptOpenAfterClosing(Dialog(), change, close, answer))
        return;

    // Kept open with the change as it was made; "Принять" takes it.
    const QMap<QString, QString> kept = {{QStringLiteral("length typed"), QStringLiteral("62.5")},
                                         {QStringLiteral("length being typed"), QStringLiteral("62.5")}};
    if (kept.contains(change))
        QCOMPARE(length->text(), kept.value(change));
    // The dialog is the user's window again.
    QApplication::setActiveWindow(Dialog());
    QVERIFY(QTest::qWaitForWindowActive(Dialog()));
    QTest::mouseClick(Field<QPushButton>(Dialog(), "okButton"), Qt::LeftButton);
    QVERIFY(!Dialog()->isVisible());
    QCOMPARE(Dialog()->result(), int(QDialog::Accepted));
    const CLoopData loop = m_pDatabase->GetLoopResult();
    const QMap<QString, double> load = {{QStringLiteral("length typed"), 1417.5},
                                        {QStringLiteral("length being typed"), 1417.5},
                                        {QStringLiteral("count typed"), 1155.0},
                                        {QStringLiteral("ticked"), 1050.0},
                                        {QStringLiteral("zone chosen"), 1015.0}};
    QVERIFY2(Near(loop.LoopHeatLoad, load.value(change)), qPrintable(QString::number(loop.LoopHeatLoad)));
    QCOMPARE(loop.LoopLength, kept.contains(change) ? 62.5 : 50.0);
    QCOMPARE(loop.NumPipeBends, change == QLatin1String("count typed") ? 7 : 3);
    QCOMPARE(loop.IsLeadingSecUsed, change != QLatin1String("ticked"));
    QCOMPARE(loop.RadioID, int(change == QLatin1String("zone chosen") ? ZoneProportional : ZoneSeparateMain));
}

// Enter on a length typed takes it and presses "Принять", the dialog's one
// default button: (62.5 + 5) * 21 = 1417.5 W.
void TestLoopsDialog::enterAcceptsTheLoop()
{
    Dialog()->done(QDialog::Rejected);
    SetUp(Loop(ZoneSeparateMain));
    Dialog()->show();
    QApplication::setActiveWindow(Dialog());
    QVERIFY(QTest::qWaitForWindowActive(Dialog()));
    QuorelTest::ClearAnswers();
    TypeAndEnter(Dialog(), Field<QDoubleSpinBox>(Dialog(), "loopLength"), QStringLiteral("62.5"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_pDatabase->GetLoopResult().LoopLength, 62.5);
    QVERIFY(Near(m_pDatabase->GetLoopResult().LoopHeatLoad, 1417.5));
}

QTEST_MAIN(TestLoopsDialog)
#include "tst_loops_dialog.moc"

void TestLoopsDialog::zoneChoiceIsTheLoops()
{
    // The zone choice is the loop's as soon as it is clicked: chosen the
    // loop differs from the one shown, chosen back it does not.
    SetUp(Loop(ZoneProportional));
    Dialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Dialog()));
    QVERIFY(!Dialog()->HasChanges());
    Field<QRadioButton>(Dialog(), "radioButton3")->click();
    QCOMPARE(Dialog()->GetLoop().RadioID, int(ZoneGiven));
    QVERIFY(Dialog()->HasChanges());
    Field<QRadioButton>(Dialog(), "radioButton1")->click();
    QCOMPARE(Dialog()->GetLoop().RadioID, int(ZoneProportional));
    QVERIFY(!Dialog()->HasChanges());
    // Separate loops: the main zone, then the edge zone.
    Field<QRadioButton>(Dialog(), "radioButton2")->click();
    QCOMPARE(Dialog()->GetLoop().RadioID, int(ZoneSeparateMain));
    Field<QRadioButton>(Dialog(), "radioButton5")->click();
    QCOMPARE(Dialog()->GetLoop().RadioID, int(ZoneSeparateEdge));
    Field<QRadioButton>(Dialog(), "radioButton1")->click();
    QVERIFY(!Dialog()->HasChanges());
    Dialog()->slotClickedOk();
    QCOMPARE(m_pDatabase->GetLoopResult().RadioID, int(ZoneProportional));

    // No edge zone (the choice hidden): the stored choice is kept as stored
    // when the loop is accepted untouched.
    SetUp(Loop(ZoneSeparateEdge, true));
    Dialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Dialog()));
    QVERIFY(!Dialog()->HasChanges());
    Dialog()->slotClickedOk();
    QCOMPARE(m_pDatabase->GetLoopResult().RadioID, int(ZoneSeparateEdge));
}
