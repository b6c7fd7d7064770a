// The loops-and-collectors page of the underfloor module driven headless: a
// loop added through the loop dialog, the collectors table, the loops
// recalculated on a new temperature difference, a coolant change that a
// collector refuses (the choice is taken back), and a loop deleted.

#include "FieldKeys.h"
#include "CQuorelWarmFloor.h"
#include "CTab_02.h"
#include "ModuleTest.h"
#include "SL_LoopSettings.h"
#include "SL_ModuleTest.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDomDocument>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelWarmFloor;
using namespace SurfaceTest;
using QuorelCoolantDatabase::CLoopData;

namespace
{

// A calculated room: 16 m2 main zone at 15 cm, 4 m2 edge zone at 7.5 cm,
// 8.8 and 4.87 W per metre of pipe.
CFloorRoomData Room(const QString& name, double meanTemperature)
{
    CFloorRoomData room(name);
    room.AverTempCoolant = meanTemperature;
    room.FlatSquareSumm = 20.0;
    room.IsRZHidden = false;
    room.PipeDiamInside = 12.0;
    room.PipeDiamOutside = 16.0;
    room.PipeUndulation = 0.007;
    room.PipeLambda = 0.35;
    room.MainZone.FlatSquare = 16.0;
    room.MainZone.PipeStep = 15.0;
    room.MainZone.HeatFluxPog = 8.8;
    room.RegionalZone.FlatSquare = 4.0;
    room.RegionalZone.PipeStep = 7.5;
    room.RegionalZone.HeatFluxPog = 4.87;
    return room;
}

CLoopData StoredLoop(unsigned int id, unsigned int collector)
{
    CLoopData loop(id);
    loop.IdCollector = collector;
    loop.DiamCollector = 20.0;
    loop.LoopLength = 50.0;
    loop.PipeLengthM = 50.0;
    return loop;
}

// Specific heat of water at 35 °C between the fixture's rows at 30 and 40 °C.
constexpr double WaterHeat35 = (4178.7 + 4178.4) / 2.0;

} // namespace

class TestWarmFloorLoops : public CModuleFixture<CQuorelWarmFloor>
{
    Q_OBJECT

public:
    TestWarmFloorLoops() : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void initTestCase()
    {
        QVERIFY(OpenDatabase());
        QVERIFY(m_holder->GetCoolantDatabase()->GetLoopsDialog());
    }

    // 60 m of loop in the main zone at 8.8 W/m: 528 W (lead-ins count, none
    // here); flow 528/(4178.55·10) kg/s. The room's pipe length
    // 16/0.15 + 4/0.075 = 160 m.
    void addLoop()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetRooms()[QStringLiteral("Зал")] = Room(QStringLiteral("Зал"), 35.0);
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        QCOMPARE(Child<QLineEdit>(page, "m_pCommonPipeLength")->text(), QStringLiteral("160"));
        // Separate edge-zone loops: this one lies in the main zone.
        AnswerLoopDialog(60.0, 20, 0, true);
        page->OnBnClickedBtnLoopAdd();
        const CFloorRoomData& room = module->GetRooms().begin()->second;
        QCOMPARE(room.Loop.size(), std::size_t(1));
        const CLoopData& loop = *room.Loop.begin();
        QCOMPARE(loop.LoopId, 1u);
        QCOMPARE(loop.LoopLength, 60.0);
        QVERIFY2(std::fabs(loop.LoopHeatLoad - 528.0) < 1e-6, qPrintable(QString::number(loop.LoopHeatLoad)));
        QVERIFY(std::fabs(loop.Expenditure - 528.0 / (WaterHeat35 * 10.0)) < 1e-9);
        QCOMPARE(room.PipeLengthCommon, 160.0);
        QTableWidget* collectors = Child<QTableWidget>(page, "m_pCollectorsTable");
        QCOMPARE(collectors->rowCount(), 5);
        QCOMPARE(collectors->item(1, 0)->text(), QStringLiteral("ИТОГО"));
        QCOMPARE(collectors->item(4, 0)->text(), QStringLiteral("ВСЕГО"));
        QCOMPARE(Child<QTableWidget>(page, "m_pLoopsTable")->rowCount(), 1);

        // A new temperature difference recalculates every loop with it.
        QLineEdit* tempDiff = Child<QLineEdit>(page, "m_pTempDiff");
        tempDiff->setText(QStringLiteral("2"));
        QCOMPARE(module->GetLoopSettings().TempDiff, 10.0); // nothing until the edit is finished
        tempDiff->setText(QStringLiteral("20"));
        QuorelTest::LeaveField(tempDiff);
        QCOMPARE(module->GetLoopSettings().TempDiff, 20.0);
        // No difference, one the loops would see as 0 (they work with whole
        // kelvins: 0.5 K is 0 K and no flow), or text that is not a number:
        // refused with a message, the box returns to 20.00.
        QuorelTest::ClearAnswers();
        const QStringList refused = {QStringLiteral("0"), QStringLiteral("0,5"), QStringLiteral("-3"),
                                     QStringLiteral("десять")};
        for (const QString& text : refused)
        {
            tempDiff->setText(text);
            QuorelTest::ExpectMessageBox(QStringLiteral("Расчётный перепад температур"));
            QuorelTest::LeaveField(tempDiff);
            QCOMPARE(module->GetLoopSettings().TempDiff, 20.0);
            QCOMPARE(tempDiff->text(), QStringLiteral("20"));
        }
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 (QStringList{QStringLiteral("«Расчётный перепад температур»:\nРасчётный перепад температур \"0\" меньше 1 °C!\n"
                                             "Петли рассчитываются с перепадом не меньше 1 °C."),
                              QStringLiteral("«Расчётный перепад температур»:\nРасчётный перепад температур \"0.5\" меньше 1 °C!\n"
                                             "Петли рассчитываются с перепадом не меньше 1 °C."),
                              QStringLiteral("«Расчётный перепад температур»:\nЗначение -3 вне допустимых пределов: от 0 до 300."),
                              QStringLiteral("«Расчётный перепад температур»:\nЗначение \"десять\" не является числом!")}));
        QuorelTest::ClearAnswers();
        const CLoopData& again = *module->GetRooms().begin()->second.Loop.begin();
        QVERIFY(std::fabs(again.Expenditure - 528.0 / (WaterHeat35 * 20.0)) < 1e-9);

        // A typed 10.9 K is kept as typed, and the loops work with it:
        // 528/(4178.55·10.9) kg/s.
        tempDiff->setText(QStringLiteral("10,9"));
        QuorelTest::LeaveField(tempDiff);
        QCOMPARE(module->GetLoopSettings().TempDiff, 10.9);
        const CLoopData& whole = *module->GetRooms().begin()->second.Loop.begin();
        QVERIFY(std::fabs(whole.Expenditure - 528.0 / (WaterHeat35 * 10.9)) < 1e-9);

        // Delete: asked first.
        Child<QTableWidget>(page, "m_pLoopsTable")->setCurrentCell(0, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление петли?"));
        page->OnBnClickedBtnLoopDelete();
        QVERIFY(module->GetRooms().begin()->second.Loop.empty());
        QCOMPARE(collectors->rowCount(), 0);
    }

    // The loop dialog opened from the page refuses a length past its range
    // typed by keys naming the field and quoting the text, under the
    // module's title; the loop keeps its length.
    void loopDialogRefusalIsTheModules()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetRooms()[QStringLiteral("Зал")] = Room(QStringLiteral("Зал"), 35.0);
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        const QString refusal =
            QStringLiteral("«Длина петли нетто, м»:\nЗначение 100005 вне допустимых пределов: от 0 до 10000.");
        double kept = -1.0;
        QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллекторы"), [&](QDialog* d) {
            auto* box = d->findChild<QAbstractSpinBox*>(QStringLiteral("loopLength"));
            QVERIFY(box);
            const double before = box->property("value").toDouble();
            QuorelTest::ExpectMessageBox(refusal);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QStringLiteral("100005"));
            QTest::keyClick(box, Qt::Key_Enter);
            QCOMPARE(QuorelTest::PendingAnswers(), 0);
            kept = box->property("value").toDouble();
            QCOMPARE(kept, before);
            d->reject();
        });
        page->OnBnClickedBtnLoopAdd();
        QVERIFY(kept >= 0.0);
        const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).text, refusal);
        QCOMPARE(shown.at(1).title, QStringLiteral("Модуль расчета теплых полов"));
        QVERIFY(module->GetRooms().begin()->second.Loop.empty());
    }

    // What the page shows is what the loops are calculated with and what is
    // saved: 15.5 typed by keys gives the 528 W loop a flow of
    // 528/(4178.55·15.5) = 0.0081523 kg/s, never that of 15 K.
    void typedFractionalDifferenceIsCalculatedWith()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetRooms()[QStringLiteral("Зал")] = Room(QStringLiteral("Зал"), 35.0);
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        AnswerLoopDialog(60.0, 20, 0, true);
        page->OnBnClickedBtnLoopAdd();
        QCOMPARE(module->GetRooms().begin()->second.Loop.size(), std::size_t(1));
        QLineEdit* tempDiff = Child<QLineEdit>(page, "m_pTempDiff");
        tempDiff->selectAll();
        QTest::keyClicks(tempDiff, QStringLiteral("15.5"));
        QTest::keyClick(tempDiff, Qt::Key_Return);
        QCOMPARE(module->GetLoopSettings().TempDiff, 15.5);
        const CLoopData& loop = *module->GetRooms().begin()->second.Loop.begin();
        QVERIFY2(std::fabs(loop.Expenditure - 528.0 / (WaterHeat35 * 15.5)) < 1e-9,
                 qPrintable(QString::number(loop.Expenditure, 'g', 10)));
        QVERIFY(std::fabs(loop.Expenditure - 0.0081523) < 1e-6);
    }

    // The temperature difference typed by keys and ended with Tab: a number
    // past its range or below 1 K is refused naming the field and quoting
    // the number; the module keeps the difference in force (12.3456, shown
    // whole) and so does its saved element; the field left untouched keeps
    // it with every digit and changes nothing.
    void tempDiffByKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("past the range")
            << "100005" << "«Расчётный перепад температур»:\nЗначение 100005 вне допустимых пределов: от 0 до 300.";
        QTest::newRow("below 1 K") << "0.5"
                                   << "«Расчётный перепад температур»:\nРасчётный перепад температур \"0.5\" меньше 1 °C!";
        QTest::newRow("letters") << "abc" << "«Расчётный перепад температур»:\nЗначение \"abc\" не является числом!";
        QTest::newRow("untouched") << QString() << QString();
    }

    void tempDiffByKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetRooms()[QStringLiteral("Зал")] = Room(QStringLiteral("Зал"), 35.0);
        module->GetLoopSettings().TempDiff = 12.3456;
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        QLineEdit* tempDiff = Child<QLineEdit>(page, "m_pTempDiff");
        QCOMPARE(tempDiff->text(), QStringLiteral("12.3456"));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const bool changedBefore = module->HasChanges();
        if (!said.isEmpty())
            QuorelTest::ExpectMessageBox(said);
        if (typed.isEmpty())
        {
            tempDiff->setFocus();
            QTest::keyClick(tempDiff, Qt::Key_Tab);
            QuorelTest::LeaveField(tempDiff);
        }
        else
            QuorelTest::TypeOverAndTab(tempDiff, typed);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), said.isEmpty() ? 0 : 1);
        QCOMPARE(tempDiff->text(), QStringLiteral("12.3456"));
        QCOMPARE(module->GetLoopSettings().TempDiff, 12.3456);
        QCOMPARE(module->HasChanges(), changedBefore);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("Module"));
        QuorelSurfaceLoops::WriteLoopSettings(document, element, module->GetLoopSettings());
        QCOMPARE(element.firstChildElement(QStringLiteral("TempDiff")).attribute(QStringLiteral("value")),
                 QStringLiteral("12.3456"));
        page->hide();
    }

    // A room whose name is too long to be shown whole (the list shows it
    // cut short): the page still finds the room by the name its item
    // carries and shows its loop, and says nothing.
    void roomFoundByItsNameNotByItsText()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QString name = QStringLiteral("Гостиная ").repeated(150);
        CFloorRoomData room = Room(name, 35.0);
        room.Loop.insert(StoredLoop(1, 1));
        module->GetRooms()[room.RoomName] = room;
        QuorelTest::ClearAnswers();
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        QComboBox* rooms = Child<QComboBox>(page, "m_pRoomNameCmb");
        QCOMPARE(rooms->count(), 1);
        QVERIFY(rooms->currentText() != name);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QCOMPARE(Child<QTableWidget>(page, "m_pLoopsTable")->rowCount(), 1);
        page->hide();
    }

    // A loop is found by the number its row keeps, never by the text of the
    // row's number cell: a row whose text was changed to another loop's
    // number still deletes its own loop.
    void loopFoundByItsNumberNotByItsText()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CFloorRoomData room = Room(QStringLiteral("Зал"), 35.0);
        room.Loop.insert(StoredLoop(3, 1));
        room.Loop.insert(StoredLoop(8, 1));
        module->GetRooms()[room.RoomName] = room;
        QuorelTest::ClearAnswers();
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        QTableWidget* loops = Child<QTableWidget>(page, "m_pLoopsTable");
        QCOMPARE(loops->rowCount(), 2);
        QCOMPARE(loops->item(1, 1)->text(), QStringLiteral("8"));
        loops->item(1, 1)->setText(QStringLiteral("3"));
        loops->setCurrentCell(1, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление петли?"));
        page->OnBnClickedBtnLoopDelete();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        const TLoopSet& left = module->GetRooms().begin()->second.Loop;
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left.begin()->LoopId, 3u);
        QCOMPARE(loops->rowCount(), 1);
        QCOMPARE(loops->item(0, 1)->text(), QStringLiteral("3"));
        page->hide();
    }

    // Two rooms with different mean coolant temperatures on one collector:
    // a coolant change cannot recalculate them; the page says so and keeps
    // the coolant the loops were computed for.
    void refusedCoolantChangeIsTakenBack()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CFloorRoomData first = Room(QStringLiteral("A"), 35.0);
        first.Loop.insert(StoredLoop(1, 1));
        CFloorRoomData second = Room(QStringLiteral("B"), 40.0);
        second.Loop.insert(StoredLoop(2, 1));
        module->GetRooms()[first.RoomName] = first;
        module->GetRooms()[second.RoomName] = second;
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        QComboBox* coolants = Child<QComboBox>(page, "m_pCoolantTypeCmb");
        QCOMPARE(coolants->currentText(), QStringLiteral("Вода"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("К коллектору с таким номером уже подсоединена труба с"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось пересчитать петли для выбранного теплоносителя."));
        coolants->setCurrentIndex(coolants->findText(QStringLiteral("Этиленгликоль 30%")));
        QCOMPARE(QUOREL_ANSWERED_TEXT(0),
                 QStringLiteral("К коллектору с таким номером уже подсоединена труба с другой средней температурой!"));
        QVERIFY(QUOREL_ANSWERED_TEXT(1).startsWith(QStringLiteral("Не удалось пересчитать петли")));
        QCOMPARE(module->GetLoopSettings().CoolantType, QStringLiteral("Вода"));
        QCOMPARE(coolants->currentText(), QStringLiteral("Вода"));
        QCOMPARE(module->GetRooms().at(QStringLiteral("A")).Loop.begin()->LoopHeatLoad, 0.0);
    }

    // Each collector is computed with the coolant of its own loops, not that
    // of the room the page shows. Room A at 35 °C on collector 1, room B at
    // 80 °C on collector 2, each loop 0.05 kg/s and 100 Pa, collectors of
    // 20 mm. Collector 1, water at 35 °C, ρ = (995.83 + 992.39)/2 = 994.11:
    // v = 4·0.05/(994.11·π·0.02²) = 0.160098 m/s,
    // loss = 1.5·994.11·0.160098² + 100 = 138.2206 Pa.
    // Collector 2, water at 80 °C, ρ = 971.97: v = 0.163745 m/s,
    // loss = 1.5·971.97·0.163745² + 100 = 139.0912 Pa.
    void collectorsUseTheirOwnCoolant()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        for (const auto& entry : {std::make_pair(QStringLiteral("A"), 35.0), std::make_pair(QStringLiteral("B"), 80.0)})
        {
            CFloorRoomData room = Room(entry.first, entry.second);
            CLoopData loop = StoredLoop(entry.first == QLatin1String("A") ? 1 : 2, entry.first == QLatin1String("A") ? 1 : 2);
            loop.Expenditure = 0.05;
            loop.LoopPressureLoss = 100.0;
            room.Loop.insert(loop);
            module->GetRooms()[room.RoomName] = room;
        }
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        const auto check = [page](const char* shown) {
            QCOMPARE(page->Collectors().size(), std::size_t(2));
            const double velocity[] = {0.160098, 0.163745};
            const double loss[] = {138.2206, 139.0912};
            int i = 0;
            for (const QuorelCoolantDatabase::CCollectorData& collector : page->Collectors())
            {
                QVERIFY2(std::fabs(collector.Velocity - velocity[i]) < 1e-6, shown);
                QVERIFY2(std::fabs(collector.PressureLoss - loss[i]) < 1e-4, shown);
                ++i;
            }
        };
        check("room A shown");
        Child<QComboBox>(page, "m_pRoomNameCmb")->setCurrentIndex(1);
        page->HydraulicReportPageCount();
        check("room B shown");
        QTableWidget* table = Child<QTableWidget>(page, "m_pCollectorsTable");
        QCOMPARE(table->item(1, 7)->text(), QStringLiteral("138.221"));
        QCOMPARE(table->item(4, 7)->text(), QStringLiteral("139.091"));
    }

    // No loop is calculated without flow: a temperature difference the
    // loops see as 0 (0.5 K read from a project) or a room whose mean
    // coolant temperature lies beyond the coolant's table (water to 100 °C)
    // refuses adding and recalculating with a message, and nothing changes.
    void noLoopWithoutFlow()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CFloorRoomData room = Room(QStringLiteral("Зал"), 35.0);
        room.Loop.insert(StoredLoop(1, 1));
        module->GetRooms()[room.RoomName] = room;
        module->GetLoopSettings().TempDiff = 0.5;
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Расчётный перепад температур \"0.5\" меньше 1 °C!"));
        page->OnBnClickedBtnLoopAdd();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Расчётный перепад температур \"0.5\" меньше 1 °C!"));
        QVERIFY(!page->RecalculateLoops());
        const QString tooSmall = QStringLiteral("Расчётный перепад температур \"0.5\" меньше 1 °C!\n"
                                                "Петли рассчитываются с перепадом не меньше 1 °C.");
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{tooSmall, tooSmall}));
        QCOMPARE(module->GetRooms().begin()->second.Loop.size(), std::size_t(1));
        QCOMPARE(module->GetRooms().begin()->second.Loop.begin()->Expenditure, 0.0);

        QuorelTest::ClearAnswers();
        module->GetLoopSettings().TempDiff = 10.0;
        module->GetRooms().begin()->second.AverTempCoolant = 105.0;
        page->OnActivated(1);
        QuorelTest::ExpectMessageBox(QStringLiteral("Нет свойств теплоносителя при средней температуре теплоносителя "
                                                    "помещения \"Зал\"!\n"
                                                    "Проверьте теплоноситель и температуру теплоносителя помещения."));
        page->OnBnClickedBtnLoopAdd();
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Нет свойств теплоносителя при средней температуре теплоносителя "
                                            "помещения \"Зал\"!\nПроверьте теплоноситель и температуру "
                                            "теплоносителя помещения.")});
        QCOMPARE(module->GetRooms().begin()->second.Loop.size(), std::size_t(1));
    }

    // The page recalculates its stored loops on their records, however
    // often: a loop of 12.345 m on a collector of 20.5 mm keeps both. Split
    // in proportion to the zones: the edge zone's 4 m2 at 7.5 cm hold
    // 4 / 0.075 = 53.333 m of the room's 160 m, so 4 * 12.345 / (160 * 0.01
    // * 7.5) = 49.38 / 12 = 4.115 m of the loop lie in the edge zone and
    // 8.23 m in the main zone: Q = 8.23 * 8.8 + 4.115 * 4.87 = 72.424 +
    // 20.04005 = 92.46405 W, G = 92.46405 / (4178.55 * 10) kg/s. The
    // tables show the length and the diameter whole.
    void recalculationKeepsStoredValues()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CFloorRoomData room = Room(QStringLiteral("Зал"), 35.0);
        CLoopData loop = StoredLoop(1, 1);
        loop.DiamCollector = 20.5;
        loop.LoopLength = 12.345;
        loop.PipeLengthM = 12.345;
        loop.RadioID = QuorelCoolantDatabase::ZoneProportional;
        room.Loop.insert(loop);
        module->GetRooms()[room.RoomName] = room;
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        for (int i = 0; i < 2; ++i)
        {
            QVERIFY(page->RecalculateLoops());
            const CLoopData& stored = *module->GetRooms().begin()->second.Loop.begin();
            QCOMPARE(stored.LoopLength, 12.345);
            QCOMPARE(stored.DiamCollector, 20.5);
            QVERIFY2(std::fabs(stored.PipeLengthR - 4.115) < 1e-9, qPrintable(QString::number(stored.PipeLengthR, 'g', 17)));
            QVERIFY(std::fabs(stored.PipeLengthM - 8.23) < 1e-9);
            QVERIFY(std::fabs(stored.LoopHeatLoad - 92.46405) < 1e-9);
            QVERIFY(std::fabs(stored.Expenditure - 92.46405 / (WaterHeat35 * 10.0)) < 1e-12);
        }
        QCOMPARE(Child<QTableWidget>(page, "m_pLoopsTable")->item(0, 2)->text(), QStringLiteral("12.345"));
        QCOMPARE(Child<QTableWidget>(page, "m_pCollectorsTable")->item(0, 1)->text(), QStringLiteral("20.5"));
    }

    void emptyModule()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetTab2()->OnActivated(1);
        QCOMPARE(Child<QComboBox>(module->GetTab2(), "m_pRoomNameCmb")->count(), 0);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // The loop dialog, the page's tables and the hydraulic report show a
    // calculated value by one rule: 61.234 m at 8.8 W/m is 538.8592 W,
    // "538.859" in the dialog as in the loop and collector tables (not
    // "538.86", and no tail of zeros: the room's 160 m of pipe is "160",
    // addLoop). A
    // recalculation that fills the tables again keeps their columns where
    // they stand: a column the user widened stays as wide.
    void loopDialogAndPageShowOneNumber()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetRooms()[QStringLiteral("Зал")] = Room(QStringLiteral("Зал"), 35.0);
        CTab_02* page = module->GetTab2();
        page->OnActivated(1);
        AnswerLoopDialog(61.234, 20, 0, true);
        page->OnBnClickedBtnLoopAdd();
        QTableWidget* loops = Child<QTableWidget>(page, "m_pLoopsTable");
        QTableWidget* collectors = Child<QTableWidget>(page, "m_pCollectorsTable");
        QCOMPARE(loops->item(0, 3)->text(), QStringLiteral("538.859"));
        QCOMPARE(collectors->item(0, 4)->text(), QStringLiteral("538.859"));

        QString dialogLoad;
        QString dialogLength;
        QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллектор"), [&](QDialog* d) {
            dialogLoad = Child<QLineEdit>(d, "loopHeatPressure")->text();
            dialogLength = Child<QLineEdit>(d, "loopLenghtSumm")->text();
            Click(d, "okButton");
        });
        loops->setCurrentCell(0, 0);
        page->OnBnClickedBtnLoopModify();
        QCOMPARE(dialogLoad, QStringLiteral("538.859"));
        QCOMPARE(dialogLength, collectors->item(0, 3)->text());
        // Accepted untouched: the module is not changed by it.
        QTemporaryDir dir;
        QVERIFY(SaveProject(*module, dir.filePath(QStringLiteral("saved.xml"))));
        QVERIFY(!module->HasChanges());
        loops->setCurrentCell(0, 0);
        QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллектор"), [](QDialog* d) { Click(d, "okButton"); });
        page->OnBnClickedBtnLoopModify();
        QVERIFY(!module->HasChanges());

        // Widened by the user, then the loops recalculated with another
        // temperature difference.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const int wide = loops->horizontalHeader()->sectionSize(3) + 80;
        loops->horizontalHeader()->resizeSection(3, wide);
        collectors->horizontalHeader()->resizeSection(4, wide);
        QVERIFY(SurfaceTest::TypeKeys(Child<QLineEdit>(page, "m_pTempDiff"), QStringLiteral("20")));
        QCOMPARE(module->GetLoopSettings().TempDiff, 20.0);
        QCOMPARE(loops->horizontalHeader()->sectionSize(3), wide);
        QCOMPARE(collectors->horizontalHeader()->sectionSize(4), wide);
    }
};

QTEST_MAIN(TestWarmFloorLoops)
#include "tst_warmfloor_loops.moc"
