// The floor room dialog and the floor rooms page driven headless: a room
// on the ground with main and edge zone computed in temperature and in flux
// mode and accepted, the refusals of the dialog and of the page, and the
// change and delete of rooms.

#include "FieldKeys.h"
#include "CQuorelWarmFloor.h"
#include "CRoomDialog.h"
#include "WF_Fields.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CoolantDatabase.h"
#include "ExampleValues.h"
#include "FixtureDatabase.h"
#include "HostileTranslator.h"
#include "MaterialDatabase.h"
#include "ModuleTest.h"
#include "NumberProbe.h"
#include "LoopsDialog.h"
#include "SL_DialogTest.h"
#include "SL_LayerTable.h"
#include "SL_LoopSettings.h"

#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace QuorelWarmFloor;
using namespace SurfaceTest;

namespace
{

typedef QVector<double> Values;

// The room of the hand-worked example: 20 m2 with 4 m2 of edge zone, 5 cm
// screed (λ 0.93) over the pipes, 3 cm insulation (λ 0.04) under them,
// pipe 16 x 12 mm.
void FillExampleRoom(QWidget* d, const QString& slab, const QString& tempUnder)
{
    Choose(d, "m_pOverlapeTypeCmb", slab);
    if (!tempUnder.isEmpty())
        Type(d, "m_pTempUnder", tempUnder);
    Type(d, "m_pTempInside", QStringLiteral("20"));
    Choose(d, "m_pPipeMaterialCmb", QStringLiteral("PE-Xa 16x2.0"));
    Type(d, "m_pPipeStepM", QStringLiteral("15"));
    Type(d, "m_pFloorSquare", QStringLiteral("20,0"));
    Child<QGroupBox>(d, "m_pRegionalZoneGB")->setChecked(true);
    Type(d, "m_pFloorSquareR", QStringLiteral("4"));
    // The layers as the picker would give them.
    auto* dialog = static_cast<CRoomDialog*>(d);
    dialog->LayerValues(true)->Fill(
        {QuorelMaterialDatabase::CLayerData(0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 5.0, 0.93)});
    dialog->LayerValues(false)->Fill(
        {QuorelMaterialDatabase::CLayerData(0, QStringLiteral("УТЕПЛИТЕЛИ: Пенополистирол"), 3.0, 0.04)});
}

// A room "A" of 20 m2 with the pipes 15 cm apart.
CFloorRoomData RoomOf20()
{
    CFloorRoomData room(QStringLiteral("A"));
    room.FlatSquareSumm = 20.0;
    room.MainZone.PipeStep = 15.0;
    return room;
}

// An intermediate slab (α 8.7 W/(m2 K)) and the pipe PE-Xa 16 x 12 mm
// (roughness 0.007 mm, λ 0.35 W/(m K)).
void PutOnIntermediateSlab(CFloorRoomData& room)
{
    room.OverlapeType = QStringLiteral("Межэтажные перекрытия");
    room.OverlapeAlpha = 8.7;
    room.PipeType = QStringLiteral("PE-Xa 16x2.0");
    room.PipeDiamOutside = 16.0;
    room.PipeDiamInside = 12.0;
    room.PipeUndulation = 0.007;
    room.PipeLambda = 0.35;
}

// A room whose typed numbers all have more digits than the fields show
// (two decimals, three in the layer tables), in temperature or flux mode.
CFloorRoomData RoomOfManyDigits(bool fluxMode)
{
    CFloorRoomData room(QStringLiteral("A"));
    PutOnIntermediateSlab(room);
    room.TempInRoom = 20.125;
    room.TempUnderRoom = 5.125;
    room.MainZone.PipeStep = 15.125;
    room.RegionalZone.PipeStep = 7.5625;
    room.FlatSquareSumm = 20.125;
    room.RegionalZone.FlatSquare = 4.125;
    room.IsRZHidden = false;
    room.HeatFluxWndEnabled = fluxMode ? 1 : 0;
    (fluxMode ? room.MainZone.HeatFluxUp : room.AverTempCoolant) = fluxMode ? 50.125 : 35.125;
    room.LayerMaterialOver.insert(
        QuorelMaterialDatabase::CLayerData(0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 5.3456, 0.93456));
    room.LayerMaterialUnder.insert(
        QuorelMaterialDatabase::CLayerData(0, QStringLiteral("УТЕПЛИТЕЛИ: Пенополистирол"), 3.3456, 0.04123));
    return room;
}

// The typed numbers of a room: air inside and below, main and edge step,
// floor and edge area, the mode value, thickness and λ over and under the
// pipes.
Values TypedNumbersOf(const CFloorRoomData& room)
{
    const QuorelMaterialDatabase::CLayerData& over = *room.LayerMaterialOver.begin();
    const QuorelMaterialDatabase::CLayerData& under = *room.LayerMaterialUnder.begin();
    return Values{room.TempInRoom,
                  room.TempUnderRoom,
                  room.MainZone.PipeStep,
                  room.RegionalZone.PipeStep,
                  room.FlatSquareSumm,
                  room.RegionalZone.FlatSquare,
                  room.HeatFluxWndEnabled ? room.MainZone.HeatFluxUp : room.AverTempCoolant,
                  over.Thickness,
                  over.Lambda,
                  under.Thickness,
                  under.Lambda};
}

} // namespace

class TestWarmFloorDialogs : public CModuleFixture<CQuorelWarmFloor>
{
    Q_OBJECT

public:
    TestWarmFloorDialogs() : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
        m_project.Reset();
    }

    // A room is found by the name its row keeps, never by the text of the
    // row's name cell: a row whose text was changed to another room's name
    // still deletes its own room.
    void roomFoundByItsNameNotByItsText()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetRooms()[QStringLiteral("Зал")] = CFloorRoomData(QStringLiteral("Зал"));
        module->GetRooms()[QStringLiteral("Кухня")] = CFloorRoomData(QStringLiteral("Кухня"));
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        QTableWidget* rooms = page->RoomsTable();
        QCOMPARE(rooms->rowCount(), 2);
        QCOMPARE(rooms->item(1, 0)->text(), QStringLiteral("Кухня"));
        rooms->item(1, 0)->setText(QStringLiteral("Зал"));
        rooms->setCurrentCell(1, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes);
        page->OnBnClickedBtnRoomDelete();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        QCOMPARE(module->GetRooms().begin()->first, QStringLiteral("Зал"));
        QCOMPARE(rooms->rowCount(), 1);
        QCOMPARE(rooms->item(0, 0)->text(), QStringLiteral("Зал"));
    }

    // A ground-floor room in temperature mode (35 °C): the climate gives the
    // temperature below (−26 °C of the fixture's Санкт-Петербург); the
    // expected fluxes are those of the calculation table (82.35, 92.35,
    // 84.35 W/m2). Accepted, it lands in the module and the table.
    void addGroundRoomInTemperatureMode()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString shownUnder;
        QString shownUp;
        QString shownEdge;
        QString shownMean;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            QCOMPARE(Text(d, "m_pRoomName"), QStringLiteral("Помещение 1"));
            FillExampleRoom(d, QStringLiteral("Полы по грунту"), QString());
            shownUnder = Text(d, "m_pTempUnder");
            QCOMPARE(Text(d, "m_pPipeStepR"), QStringLiteral("7.5"));
            Type(d, "m_pAverTempCoolant", QStringLiteral("35"));
            QVERIFY(!Child<QLineEdit>(d, "m_pHeatFluxUpM")->isEnabled());
            Click(d, "m_pCalculateBtn");
            shownUp = Text(d, "m_pHeatFluxUpM");
            shownEdge = Text(d, "m_pHeatFluxUpR");
            shownMean = Text(d, "m_pHeatFluxAver");
            Click(d, "okButton");
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(shownUnder, QStringLiteral("-26"));
        QCOMPARE(shownUp, QStringLiteral("82.35"));
        QCOMPARE(shownEdge, QStringLiteral("92.35"));
        QCOMPARE(shownMean, QStringLiteral("84.35"));
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        const CFloorRoomData& room = module->GetRooms().begin()->second;
        QCOMPARE(room.RoomName, QStringLiteral("Помещение 1"));
        QCOMPARE(room.HeatFluxWndEnabled, 0);
        QVERIFY(!room.IsRZHidden);
        QCOMPARE(room.MainZone.FlatSquare, 16.0);
        QCOMPARE(room.TempUnderRoom, -26.0);
        QCOMPARE(room.OverlapeAlpha, 10000.0);
        QCOMPARE(room.LayerMaterialUnder.size(), std::size_t(1));
        QCOMPARE(module->GetTab1()->RoomsTable()->rowCount(), 1);
        // The rooms table shows the area with its digits, no tail of zeros.
        QCOMPARE(module->GetTab1()->RoomsTable()->item(0, 1)->text(), QStringLiteral("16"));
    }

    // The slab types are keys a translation leaves alone: under a
    // translation that renames them, the ground slab still adds the ground's
    // resistance and takes the climate's temperature below, so the room of
    // the example gives the fluxes it gives untranslated.
    void groundRoomUnderTranslation()
    {
        const QuorelTest::CHostileTranslator translator(
            {{QStringLiteral("Полы по грунту"), QStringLiteral("Floors on the ground")},
             {QStringLiteral("Межэтажные перекрытия"), QStringLiteral("Intermediate slabs")}});
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString shownUnder;
        QString shownUp;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            FillExampleRoom(d, QStringLiteral("Полы по грунту"), QString());
            QCOMPARE(Child<QComboBox>(d, "m_pOverlapeTypeCmb")->currentText(), QStringLiteral("Полы по грунту"));
            shownUnder = Text(d, "m_pTempUnder");
            Type(d, "m_pAverTempCoolant", QStringLiteral("35"));
            Click(d, "m_pCalculateBtn");
            shownUp = Text(d, "m_pHeatFluxUpM");
            Click(d, "okButton");
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(shownUnder, QStringLiteral("-26"));
        QCOMPARE(shownUp, QStringLiteral("82.35"));
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        const CFloorRoomData& room = module->GetRooms().begin()->second;
        QCOMPARE(room.OverlapeType, QStringLiteral("Полы по грунту"));
        QCOMPARE(room.OverlapeAlpha, 10000.0);
        // Without layers under the pipes only the ground's 2.1 m2 K/W remain.
        CFloorRoomData bare = room;
        bare.LayerMaterialUnder.clear();
        QCOMPARE(FloorResistances(bare).Under, GroundSlabResistance);
    }

    // Flux mode on an intermediate slab: 50 W/m2 needs 29.22 °C.
    void fluxMode()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString shownTemperature;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            FillExampleRoom(d, QStringLiteral("Межэтажные перекрытия"), QStringLiteral("20"));
            Type(d, "m_pHeatFluxUpM", QStringLiteral("50"));
            QVERIFY(!Child<QLineEdit>(d, "m_pAverTempCoolant")->isEnabled());
            Click(d, "m_pCalculateBtn");
            shownTemperature = Text(d, "m_pAverTempCoolant");
            Click(d, "okButton");
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(shownTemperature, QStringLiteral("29.215"));
        QCOMPARE(module->GetRooms().begin()->second.HeatFluxWndEnabled, 1);
    }

    // A mode value changed after "Рассчитать" and accepted at once: "Принять"
    // calculates again, so the stored results are those of the stored input.
    // The values are those of the hand-worked room (slab 0 with edge zone,
    // floor_reference.py and the calculation test): 35 °C gives 83.11 W/m2
    // up in the main zone (13.9599 down, 14.5605 W/m), 92.64 W/m2 in the
    // edge zone and 85.016 W/m2 on average; 50 W/m2 needs 29.2151 °C
    // (8.6486 down, 8.7973 W/m; edge 55.39, mean 51.078).
    void acceptCalculatesChangedMode_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("calculated");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<Values>("expected"); // t_m, main up, down, per metre, edge up, mean
        QTest::newRow("temperature") << "m_pAverTempCoolant" << "29,22" << "35"
                                     << Values{35.0, 83.11, 13.9599, 14.5605, 92.64, 85.016};
        QTest::newRow("flux") << "m_pHeatFluxUpM" << "60" << "50"
                              << Values{29.2151, 50.0, 8.6486, 8.7973, 55.39, 51.078};
    }

    void acceptCalculatesChangedMode()
    {
        QFETCH(QString, box);
        QFETCH(QString, calculated);
        QFETCH(QString, accepted);
        QFETCH(Values, expected);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            FillExampleRoom(d, QStringLiteral("Межэтажные перекрытия"), QStringLiteral("20"));
            Type(d, box.toLatin1().constData(), calculated);
            Click(d, "m_pCalculateBtn");
            Type(d, box.toLatin1().constData(), accepted);
            Click(d, "okButton");
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        const CFloorRoomData& room = module->GetRooms().begin()->second;
        const double stored[] = {room.AverTempCoolant,      room.MainZone.HeatFluxUp,
                                 room.MainZone.HeatFluxDown, room.MainZone.HeatFluxPog,
                                 room.RegionalZone.HeatFluxUp, room.RegionalZone.HeatFluxAver};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(std::fabs(stored[i] - expected[i]) < 1e-3, qPrintable(QString::number(stored[i])));
    }

    // A changed mode value that cannot be calculated is refused on
    // "Принять" with the calculation's message; the dialog stays open with
    // the typed value.
    void acceptRefusesChangedModeThatFails()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            FillExampleRoom(d, QStringLiteral("Межэтажные перекрытия"), QStringLiteral("20"));
            Type(d, "m_pAverTempCoolant", QStringLiteral("35"));
            Click(d, "m_pCalculateBtn");
            Type(d, "m_pAverTempCoolant", QStringLiteral("15"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение средней температуры теплоносителя меньше либо"));
            Click(d, "okButton");
            QVERIFY(d->isVisible());
            QCOMPARE(Text(d, "m_pAverTempCoolant"), QStringLiteral("15"));
            QuorelTest::RejectDiscarding(d);
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QVERIFY(RefusalBeforeQuestion().startsWith(
            QStringLiteral("Значение средней температуры теплоносителя меньше либо равно нуля")));
        QVERIFY(module->GetRooms().empty());
    }

    // What the dialog refuses, each with its message; the room is not stored.
    void refusals_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("area 0") << "m_pFloorSquare" << "0" << "m_pCalculateBtn"
                                << "Площадь тёплого пола должна быть больше нуля!";
        QTest::newRow("edge zone larger") << "m_pFloorSquareR" << "25" << "okButton"
                                          << "Площадь краевой зоны больше площади тёплого пола!";
        // A refused number names its field.
        QTest::newRow("not a number") << "m_pTempInside" << "двадцать" << "m_pCalculateBtn"
                                      << "«t°C воздуха в помещении»:\nЗначение \"двадцать\" не является числом!";
        QTest::newRow("no name") << "m_pRoomName" << "" << "okButton" << "Не задано имя комнаты!";
        QTest::newRow("no flux") << "m_pHeatFluxUpM" << "0" << "m_pCalculateBtn"
                                 << "Значение теплового потока вверх меньше либо равно нуля!";
    }

    void refusals()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, message);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            FillExampleRoom(d, QStringLiteral("Межэтажные перекрытия"), QStringLiteral("20"));
            Type(d, "m_pHeatFluxUpM", QStringLiteral("50"));
            // Said where the edit ends (a refused number) or at the button.
            QuorelTest::ExpectMessageBox(message);
            Type(d, box.toLatin1().constData(), text);
            Click(d, button.toLatin1().constData());
            QVERIFY(d->isVisible());
            QuorelTest::RejectDiscarding(d);
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(RefusalBeforeQuestion(), message);
        QVERIFY(module->GetRooms().empty());
    }

    // A ground slab where the project's settlement is not in the climate
    // database: the page says so and leaves the temperature below empty;
    // the calculation then asks for it.
    void groundSlabWithoutClimate()
    {
        m_project.settlementName = QStringLiteral("Нигдеград");
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString shown = QStringLiteral("?");
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Населённый пункт проекта или его температура не найдены в"));
            FillExampleRoom(d, QStringLiteral("Полы по грунту"), QString());
            shown = Text(d, "m_pTempUnder");
            Type(d, "m_pAverTempCoolant", QStringLiteral("35"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«t°C воздуха в нижнем пом.»:"));
            Click(d, "m_pCalculateBtn");
            QuorelTest::RejectDiscarding(d);
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QVERIFY(shown.isEmpty());
        QVERIFY(QUOREL_ANSWERED_TEXT(1).startsWith(QStringLiteral("Населённый пункт проекта или его температура")));
        QCOMPARE(QUOREL_ANSWERED_TEXT(2), QStringLiteral("«t°C воздуха в нижнем пом.»:\nЗначение не задано."));
    }

    // The temperature below a floor on the ground is the room's: where it
    // differs from the climate database's (−26 °C for the fixture's
    // settlement), the dialog says the database's value beside it; a
    // value alike, or a slab that is not on the ground, says nothing.
    void climateNoticeSaysTheDatabaseValue_data()
    {
        QTest::addColumn<QString>("slab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("notice");
        const QString said = QStringLiteral("В климатической базе для населённого пункта проекта: -26 °C.");
        QTest::newRow("ground, the database's value") << "Полы по грунту" << QString() << QString();
        QTest::newRow("ground, typed alike") << "Полы по грунту" << "-26" << QString();
        QTest::newRow("ground, typed another") << "Полы по грунту" << "-24,5" << said;
        QTest::newRow("intermediate slab") << "Межэтажные перекрытия" << "-24,5" << QString();
    }

    void climateNoticeSaysTheDatabaseValue()
    {
        QFETCH(QString, slab);
        QFETCH(QString, typed);
        QFETCH(QString, notice);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString shown = QStringLiteral("?");
        QString under;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            FillExampleRoom(d, slab, typed);
            const QLabel* label = d->findChild<QLabel*>(QStringLiteral("m_pClimateNotice"));
            shown = label && label->isVisibleTo(d) ? label->text() : QString();
            under = Text(d, "m_pTempUnder");
            QuorelTest::RejectDiscarding(d);
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(shown, notice);
        // The value taken, shown as every view shows it.
        if (!typed.isEmpty())
            QCOMPARE(under, QString(typed).replace(QLatin1Char(','), QLatin1Char('.')));
    }

    // The layer picker: under a ground slab only materials with λ below 1.2
    // are offered (the picker says so); over the pipes there is no limit.
    void layerPicker()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString underRemark;
        QString overRemark;
        int underRows = 0;
        int overRows = 0;
        auto pick = [](QString& remark) {
            return [&remark](QDialog* picker) {
                remark = picker->findChild<QLabel*>(QStringLiteral("m_pLabelComment"))->text();
                picker->findChild<QLineEdit*>(QStringLiteral("m_pK"))->setText(QStringLiteral("0.04"));
                picker->findChild<QLineEdit*>(QStringLiteral("m_pThickness"))->setText(QStringLiteral("4"));
                QMetaObject::invokeMethod(picker, "slotClickedBtnOk");
                if (picker->isVisible())
                    QuorelTest::RejectDiscarding(picker);
            };
        };
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            QComboBox* slabs = Child<QComboBox>(d, "m_pOverlapeTypeCmb");
            slabs->setCurrentIndex(slabs->findText(QStringLiteral("Полы по грунту")));
            QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), pick(underRemark));
            Click(d, "m_pLayerUAddBtn");
            underRows = Child<QTableWidget>(d, "m_pLayerUnderTable")->rowCount();
            QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), pick(overRemark));
            Click(d, "m_pLayerOAddBtn");
            overRows = Child<QTableWidget>(d, "m_pLayerOverTable")->rowCount();
            QuorelTest::RejectDiscarding(d);
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(underRemark, QStringLiteral("Используются только материалы с λ < 1.2"));
        QVERIFY(overRemark.isEmpty());
        QCOMPARE(underRows, 1);
        QCOMPARE(overRows, 1); // the fixture database holds no mortar for a first layer
    }

    void firstRoomLayerFromTheDatabase_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<QString>("material");
        // The shipped database holds the cement-sand mortar (1800 kg/m3,
        // conductivity under conditions Б 0.93 W/(m K)); the fixture
        // database holds no mortar at all.
        QTest::newRow("shipped database") << true
                                          << QStringLiteral("Цементные, известковые и гипсовые растворы: Цементно-песчаный 1800");
        QTest::newRow("database without mortar") << false << QString();
    }

    // The first room starts with a screed the material database holds,
    // 5 cm thick, or without layers over the pipes where it holds no
    // mortar: never with a layer the picker calls missing from the
    // database, nor 0 cm.
    void firstRoomLayerFromTheDatabase()
    {
        QFETCH(bool, program);
        QFETCH(QString, material);
        std::unique_ptr<CCommonDatabaseSet> shipped;
        if (program)
        {
            shipped = QuorelTest::OpenProgramDatabase();
            QVERIFY(shipped->IsOpen());
        }
        ModulePtr module = program ? LaidOutWith(m_project, shipped.get()) : LaidOut();
        QVERIFY(module);
        QStringList rows;
        int underRows = -1;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            const QTableWidget* over = Child<QTableWidget>(d, "m_pLayerOverTable");
            for (int row = 0; row < over->rowCount(); ++row)
                rows << over->item(row, 0)->text() + QLatin1Char('|') + over->item(row, 1)->text() + QLatin1Char('|')
                        + over->item(row, 2)->text();
            underRows = Child<QTableWidget>(d, "m_pLayerUnderTable")->rowCount();
            QuorelTest::RejectDiscarding(d);
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(underRows, 0);
        if (material.isEmpty())
        {
            QVERIFY2(rows.isEmpty(), qPrintable(rows.join(QLatin1Char('\n'))));
            return;
        }
        QCOMPARE(rows, QStringList{material + QStringLiteral("|5|0.93")});
        const QStringList parts = material.split(QStringLiteral(": "));
        QCOMPARE(shipped->GetMaterialDatabase()->GetMaterialState(parts.at(0), parts.at(1)),
                 QuorelDatabase::ERecordState::Usable);
    }

    // Change: a room with loops asks whether to drop them (Yes drops), a
    // name of another room is refused; delete asks first.
    // A new room's dialog: its area typed over, its pipe picked, or nothing
    // changed, then closed.
    void roomDialogAsksBeforeDroppingAChange_data() { AddClosingRows(); }

    void roomDialogAsksBeforeDroppingAChange()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CheckClosingAsks([&module] { module->GetTab1()->OnBnClickedBtnRoomAdd(); }, "m_pFloorSquare",
                         "m_pPipeMaterialCmb");
        QVERIFY(module->GetRooms().empty());
    }

    // The rooms table shows a room's typed steps and edge area as the room
    // dialog shows them: every digit they have, no tail of zeros.
    void roomsTableShowsTypedNumbersAsTheDialog()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CFloorRoomData room(QStringLiteral("Кухня"));
        room.FlatSquareSumm = 20.0;
        room.RegionalZone.FlatSquare = 4.12345;
        room.IsRZHidden = false;
        room.MainZone.PipeStep = 15.12345;
        room.RegionalZone.PipeStep = 7.5;
        module->GetRooms()[room.RoomName] = room;
        module->GetTab1()->OnActivated(1);
        const QTableWidget* table = module->GetTab1()->RoomsTable();
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("15.12345"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("4.12345"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("7.5"));

        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(room);
        QCOMPARE(Text(dialog, "m_pPipeStepM"), table->item(0, 2)->text());
    }

    void changeAndDelete()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CFloorRoomData kitchen(QStringLiteral("Кухня"));
        kitchen.FlatSquareSumm = 10.0;
        kitchen.MainZone.PipeStep = 15.0;
        kitchen.Loop.insert(QuorelCoolantDatabase::CLoopData(1));
        module->GetRooms()[kitchen.RoomName] = kitchen;
        CFloorRoomData hall(QStringLiteral("Помещение 3"));
        hall.FlatSquareSumm = 12.0;
        hall.MainZone.PipeStep = 15.0;
        module->GetRooms()[hall.RoomName] = hall;
        module->GetTab1()->OnActivated(1);
        QTableWidget* table = module->GetTab1()->RoomsTable();

        table->setCurrentCell(0, 0); // Кухня
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [](QDialog* d) { Click(d, "okButton"); });
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::Yes);
        module->GetTab1()->OnBnClickedBtnRoomModify();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Удалить данные гидравлического расчета?"));
        QVERIFY(module->GetRooms().at(QStringLiteral("Кухня")).Loop.empty());

        // The name of another room: refused with the dialog open and the
        // name as typed.
        bool keptOpen = false;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&keptOpen](QDialog* d) {
            Type(d, "m_pRoomName", QStringLiteral("Помещение 3"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Комната с заданным именем уже существует!"));
            Click(d, "okButton");
            keptOpen = d->isVisible() && Text(d, "m_pRoomName") == QStringLiteral("Помещение 3");
            QuorelTest::RejectDiscarding(d);
        });
        module->GetTab1()->OnBnClickedBtnRoomModify();
        QVERIFY(keptOpen);
        QCOMPARE(RefusalBeforeQuestion(), QStringLiteral("Комната с заданным именем уже существует!"));
        QCOMPARE(module->GetRooms().size(), std::size_t(2));

        // The next new room continues the numbering of the names.
        QString proposed;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            proposed = Text(d, "m_pRoomName");
            QuorelTest::RejectDiscarding(d);
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(proposed, QStringLiteral("Помещение 4"));

        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление комнаты?"));
        module->GetTab1()->OnBnClickedBtnRoomDelete();
        QCOMPARE(module->GetRooms().size(), std::size_t(2));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление комнаты?"));
        module->GetTab1()->OnBnClickedBtnRoomDelete();
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        QCOMPARE(table->rowCount(), 1);
    }

    // The room's pipe as the dialog shows it: a roughness of 0.007 mm whole
    // (not "0.01"), the diameters and the conductivity with up to two decimals (16, not 16.00).
    void pipeNumbersKeepTheirDigits()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room = RoomOf20();
        PutOnIntermediateSlab(room);
        dialog->SetRoom(room);
        QCOMPARE(Text(dialog, "m_pUndulation"), QStringLiteral("0.007"));
        QCOMPARE(Text(dialog, "m_pDiamOutside"), QStringLiteral("16"));
        QCOMPARE(Text(dialog, "m_pLambda"), QStringLiteral("0.35"));
    }

    // The room's pipe as the project holds it: opening the room and
    // accepting it leaves the pipe's type and numbers as they were, whether
    // the pipe database gives other numbers for the type (PE-Xa 16x2.0 is 16
    // x 12 mm, roughness 0.007, λ 0.35 there) or lacks the type; choosing
    // another pipe takes the database's numbers, choosing the room's own
    // again its own. A new room without numbers takes the first pipe of the
    // database.
    void storedPipeKept_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Values>("numbers");  // outer and inner diameter, roughness, λ
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("keptType");
        QTest::addColumn<Values>("kept");

        QTest::newRow("own numbers") << QStringLiteral("PE-Xa 16x2.0") << Values{16.2, 11.6, 0.005, 0.38}
                                     << QStringLiteral("PE-Xa 16x2.0") << QStringLiteral("PE-Xa 16x2.0")
                                     << Values{16.2, 11.6, 0.005, 0.38};
        QTest::newRow("not in the database") << QStringLiteral("Труба 17x2") << Values{17.0, 13.0, 0.01, 0.4}
                                             << QStringLiteral("Труба 17x2 (нет в базе)")
                                             << QStringLiteral("Труба 17x2") << Values{17.0, 13.0, 0.01, 0.4};
        QTest::newRow("new room") << QStringLiteral("Металлопластиковые 16х2.0") << Values{0.0, 0.0, 0.0, 0.0}
                                  << QStringLiteral("Сталь ВГП 15") << QStringLiteral("Сталь ВГП 15")
                                  << Values{21.3, 15.7, 0.2, 58.0};
    }

    void storedPipeKept()
    {
        QFETCH(QString, type);
        QFETCH(Values, numbers);
        QFETCH(QString, shown);
        QFETCH(QString, keptType);
        QFETCH(Values, kept);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room = RoomOf20();
        room.PipeType = type;
        room.PipeDiamOutside = numbers[0];
        room.PipeDiamInside = numbers[1];
        room.PipeUndulation = numbers[2];
        room.PipeLambda = numbers[3];
        const auto pipeOf = [](const CFloorRoomData& r) {
            return Values{r.PipeDiamOutside, r.PipeDiamInside, r.PipeUndulation, r.PipeLambda};
        };
        dialog->SetRoom(room);
        QComboBox* pipes = Child<QComboBox>(dialog, "m_pPipeMaterialCmb");
        QCOMPARE(pipes->currentText(), shown);
        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetRoom().PipeType, keptType);
        QCOMPARE(pipeOf(dialog->GetRoom()), kept);

        // Another pipe, then the room's own again.
        dialog->SetRoom(room);
        pipes->setCurrentIndex(pipes->findText(QStringLiteral("Медь 15x1")));
        QCOMPARE(Text(dialog, "m_pDiamOutside"), QStringLiteral("15"));
        QCOMPARE(pipeOf(dialog->GetRoom()), (Values{15.0, 13.0, 0.0015, 390.0}));
        pipes->setCurrentIndex(pipes->findText(shown));
        QCOMPARE(dialog->GetRoom().PipeType, keptType);
        QCOMPARE(pipeOf(dialog->GetRoom()), kept);
    }

    // The room's pipe picked away by key and picked back: the next pipe of
    // the list takes the pipe database's numbers (PE-Xa 20x2.0: 20 x 16 mm,
    // roughness 0.007, λ 0.35 in the fixture) and the dialog has a change;
    // the room's own pipe picked back brings back the numbers the room
    // holds for it (16.2 x 11.6 mm, 0.005, 0.38, which the database gives
    // otherwise), in the room and in the boxes, with the notice that says
    // the database's, and the dialog has no change.
    void pipePutBackBringsTheRoomsNumbers()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room = RoomOf20();
        PutOnIntermediateSlab(room);
        room.TempInRoom = 20.0;
        room.TempUnderRoom = 18.0;
        room.PipeDiamOutside = 16.2;
        room.PipeDiamInside = 11.6;
        room.PipeUndulation = 0.005;
        room.PipeLambda = 0.38;
        const auto pipeOf = [](const CFloorRoomData& r) {
            return Values{r.PipeDiamOutside, r.PipeDiamInside, r.PipeUndulation, r.PipeLambda};
        };
        dialog->SetRoom(room);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QComboBox* pipes = Child<QComboBox>(dialog, "m_pPipeMaterialCmb");
        const QLabel* notice = Child<QLabel>(dialog, "m_pPipeNotice");
        QCOMPARE(pipes->currentText(), QStringLiteral("PE-Xa 16x2.0"));
        QVERIFY(notice->isVisibleTo(dialog));
        QVERIFY(!dialog->HasChanges());

        pipes->setFocus();
        QTest::keyClick(pipes, Qt::Key_Down);
        QCOMPARE(pipes->currentText(), QStringLiteral("PE-Xa 20x2.0"));
        QCOMPARE(dialog->GetRoom().PipeType, QStringLiteral("PE-Xa 20x2.0"));
        QCOMPARE(pipeOf(dialog->GetRoom()), (Values{20.0, 16.0, 0.007, 0.35}));
        QCOMPARE(Text(dialog, "m_pDiamInside"), QStringLiteral("16"));
        QVERIFY(!notice->isVisibleTo(dialog));
        QVERIFY(dialog->HasChanges());

        QTest::keyClick(pipes, Qt::Key_Up);
        QCOMPARE(pipes->currentText(), QStringLiteral("PE-Xa 16x2.0"));
        QCOMPARE(dialog->GetRoom().PipeType, QStringLiteral("PE-Xa 16x2.0"));
        QCOMPARE(pipeOf(dialog->GetRoom()), (Values{16.2, 11.6, 0.005, 0.38}));
        QCOMPARE(Text(dialog, "m_pDiamInside"), QStringLiteral("11.6"));
        QVERIFY(notice->isVisibleTo(dialog));
        QVERIFY(!dialog->HasChanges());
        QuorelTest::RejectDiscarding(dialog);
    }

    // The room's typed numbers as the project holds them, with more digits
    // than the fields show (two decimals): opening the room and accepting it
    // leaves them as they were, in temperature and in flux mode; a field the
    // user types into takes the number typed, the others stay.
    // Values: air inside, below, main and edge pipe step, floor and edge
    // area, and the mode value (mean coolant temperature or upward flux).
    void storedNumbersKept_data()
    {
        QTest::addColumn<bool>("fluxMode");
        QTest::addColumn<QString>("field");  // typed into, or none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Values>("kept");

        const Values temperature{20.125, 5.125, 15.125, 7.5625, 20.125, 4.125, 35.125};
        const Values flux{20.125, 5.125, 15.125, 7.5625, 20.125, 4.125, 50.125};
        QTest::newRow("temperature mode") << false << QString() << QString() << temperature;
        QTest::newRow("flux mode") << true << QString() << QString() << flux;
        Values area = temperature;
        area[4] = 20.5;
        QTest::newRow("area typed") << false << QStringLiteral("m_pFloorSquare") << QStringLiteral("20,5") << area;
        Values inside = flux;
        inside[0] = 21.0;
        QTest::newRow("air typed") << true << QStringLiteral("m_pTempInside") << QStringLiteral("21") << inside;
        Values mode = temperature;
        mode[6] = 35.13;
        QTest::newRow("mode value typed as shown")
            << false << QStringLiteral("m_pAverTempCoolant") << QStringLiteral("35.130") << mode;
    }

    void storedNumbersKept()
    {
        QFETCH(bool, fluxMode);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(Values, kept);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        const CFloorRoomData room = RoomOfManyDigits(fluxMode);
        const auto typedOf = [fluxMode](const CFloorRoomData& r) {
            return Values{r.TempInRoom,          r.TempUnderRoom,         r.MainZone.PipeStep,
                          r.RegionalZone.PipeStep, r.FlatSquareSumm,      r.RegionalZone.FlatSquare,
                          fluxMode ? r.MainZone.HeatFluxUp : r.AverTempCoolant};
        };

        dialog->SetRoom(room);
        // Shown with every digit it has.
        QCOMPARE(Text(dialog, "m_pTempInside"), QStringLiteral("20.125"));
        if (!field.isEmpty())
            Type(dialog, qPrintable(field), typed);
        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(typedOf(dialog->GetRoom()), kept);
        QCOMPARE(dialog->GetRoom().HeatFluxWndEnabled, fluxMode ? 1 : 0);
    }

    // The room's slab as the project holds it: opening the room and
    // accepting it leaves the slab type and its coefficient as they were,
    // whether the list gives another coefficient for the type (8.7 for
    // "Межэтажные перекрытия") or lacks the type (listed marked "(нет в
    // базе)" instead of the first type); another type takes the list's
    // coefficient, the room's own again its own. A new room without a
    // coefficient takes the first type.
    void storedSlabKept_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("keptType");
        QTest::addColumn<double>("kept");

        const QString between = QStringLiteral("Межэтажные перекрытия");
        const QString old = QStringLiteral("Перекрытие прежнего списка");
        QTest::newRow("own coefficient") << between << 9.25 << between << between << 9.25;
        QTest::newRow("not in the list") << old << 11.5 << old + QStringLiteral(" (нет в базе)") << old << 11.5;
        QTest::newRow("new room") << QString() << 0.0 << between << between << 8.7;
    }

    void storedSlabKept()
    {
        QFETCH(QString, type);
        QFETCH(double, alpha);
        QFETCH(QString, shown);
        QFETCH(QString, keptType);
        QFETCH(double, kept);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room = RoomOf20();
        room.TempInRoom = 20.0;
        room.TempUnderRoom = 18.0;
        room.OverlapeType = type;
        room.OverlapeAlpha = alpha;
        dialog->SetRoom(room);
        QComboBox* slabs = Child<QComboBox>(dialog, "m_pOverlapeTypeCmb");
        QCOMPARE(slabs->currentText(), shown);
        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetRoom().OverlapeType, keptType);
        QCOMPARE(dialog->GetRoom().OverlapeAlpha, kept);
        QCOMPARE(dialog->GetRoom().TempUnderRoom, 18.0);

        // Another slab, then the room's own again.
        dialog->SetRoom(room);
        slabs->setCurrentIndex(slabs->findText(QStringLiteral("Перекрытия над проездами и неограждёнными подпольями")));
        QCOMPARE(dialog->GetRoom().OverlapeAlpha, 23.0);
        slabs->setCurrentIndex(slabs->findText(shown));
        QCOMPARE(dialog->GetRoom().OverlapeType, keptType);
        QCOMPARE(dialog->GetRoom().OverlapeAlpha, kept);
    }

    // A room the module holds with an empty slab type (an older file): the
    // list shows no slab current, never the list's first in its place, and
    // the room accepted untouched keeps the empty type and its own
    // coefficient; the dialog has no change.
    void emptyStoredSlabStaysEmpty()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room = RoomOf20();
        PutOnIntermediateSlab(room);
        room.TempInRoom = 20.0;
        room.TempUnderRoom = 18.0;
        room.OverlapeType.clear();
        room.OverlapeAlpha = 9.25;
        module->GetRooms()[room.RoomName] = room;
        dialog->SetRoom(room);
        QComboBox* slabs = Child<QComboBox>(dialog, "m_pOverlapeTypeCmb");
        QCOMPARE(slabs->currentIndex(), -1);
        QVERIFY(!dialog->HasChanges());
        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetRoom().OverlapeType, QString());
        QCOMPARE(dialog->GetRoom().OverlapeAlpha, 9.25);
        module->GetRooms().clear();
    }

    // The slab of the manual's example room (a floor on the ground) chosen
    // by key and put back. The other slab fills its own values: its
    // coefficient (8.7 W/(m2 K) for "Потолки ниж. отапл. эт. ... < 0.3",
    // the next in the list) and 0 °C below, the settlement being known;
    // the dialog is changed. The ground put back brings the values the room
    // was shown with: its own 12500 W/(m2 K) (the list gives 10000) and its
    // own temperature below, −24.5 °C
    // too where the climate database gives −26 °C; the dialog has no change
    // and Cancel closes it without a question. The example as it is,
    // accepted so, leaves the module unchanged.
    void slabPutBackBringsTheRoomsValues_data()
    {
        QTest::addColumn<QString>("below");
        QTest::newRow("the example's -26") << QStringLiteral("-26");
        QTest::newRow("its own -24.5") << QStringLiteral("-24.5");
    }

    void slabPutBackBringsTheRoomsValues()
    {
        QFETCH(QString, below);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // The room's own coefficient, one the list does not give for its
        // slab (10000 W/(m2 K) for «Полы по грунту»): putting the slab back
        // must bring the room's, not the list's.
        const double ownAlpha = 12500.0;
        const QString withBelow = QuorelTest::ProjectWithValue(
            QuorelTest::ExampleProjectBytes(QStringLiteral("warmfloor.xml")), QStringLiteral("QuorelWarmFloor/Room/TempUnderRoom"),
            QStringLiteral("value"), below);
        QVERIFY(!withBelow.isEmpty());
        const QString project = QuorelTest::ProjectWithValue(QuorelAuxiliary::ToProjectFileBytes(withBelow),
                                                             QStringLiteral("QuorelWarmFloor/Room/OverlapeAlpha"),
                                                             QStringLiteral("value"), QStringLiteral("12500"));
        QVERIFY(!project.isEmpty());
        QVERIFY(QuorelTest::LoadText(*module, project));
        QVERIFY(!module->HasChanges());
        // The room's results those of its own coefficient, as a project
        // calculated with it holds them.
        CFloorRoomData& held = module->GetRooms().at(QStringLiteral("Гостиная"));
        QCOMPARE(held.OverlapeAlpha, ownAlpha);
        QCOMPARE(QuorelWarmFloor::CalculateFloorRoom(held, FluxGiven(held)), int(FloorOk));
        module->GetTab1()->OnActivated(1);
        QTableWidget* table = module->GetTab1()->RoomsTable();
        QCOMPARE(table->rowCount(), 1);
        const QString title = QStringLiteral("Теплотехнический расчёт");

        for (const bool accept : {false, true})
        {
            if (accept && below != QLatin1String("-26"))
                break;
            QString shownType;
            QString otherBelow;
            double otherAlpha = 0.0;
            bool changed = false;
            QString backType;
            QString backBelow;
            double backAlpha = 0.0;
            bool unchanged = false;
            bool closed = false;
            QuorelTest::AnswerNextDialog(title, [&](QDialog* d) {
                auto* dialog = static_cast<CRoomDialog*>(d);
                QComboBox* slabs = Child<QComboBox>(d, "m_pOverlapeTypeCmb");
                shownType = slabs->currentText();
                slabs->setFocus();
                QTest::keyClick(slabs, Qt::Key_Down);
                otherBelow = Text(d, "m_pTempUnder");
                otherAlpha = dialog->GetRoom().OverlapeAlpha;
                changed = dialog->HasChanges();
                QTest::keyClick(slabs, Qt::Key_Up);
                backType = slabs->currentText();
                backBelow = Text(d, "m_pTempUnder");
                backAlpha = dialog->GetRoom().OverlapeAlpha;
                unchanged = !dialog->HasChanges();
                Click(d, accept ? "okButton" : "cancelButton");
                closed = !d->isVisible();
                if (!closed)
                    QuorelTest::RejectDiscarding(d);
            });
            table->setCurrentCell(0, 0);
            module->GetTab1()->OnBnClickedBtnRoomModify();
            QCOMPARE(QuorelTest::PendingAnswers(), 0);
            QCOMPARE(shownType, QStringLiteral("Полы по грунту"));
            QCOMPARE(otherBelow, QStringLiteral("0"));
            QCOMPARE(otherAlpha, 8.7);
            QVERIFY(changed);
            QCOMPARE(backType, shownType);
            QCOMPARE(backBelow, below);
            QCOMPARE(backAlpha, ownAlpha);
            QVERIFY(unchanged);
            QVERIFY(closed);
            QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
            QCOMPARE(module->GetRooms().at(QStringLiteral("Гостиная")).TempUnderRoom, below.toDouble());
            QCOMPARE(module->GetRooms().at(QStringLiteral("Гостиная")).OverlapeAlpha, ownAlpha);
            QVERIFY(!module->HasChanges());
            QuorelTest::ClearAnswers();
        }
    }

    // Changed is the room as OK would give it differing from the room shown,
    // whatever the boxes show: a room of the flux mode with no mode value
    // given yet (both boxes in use, both 0) takes a mean coolant temperature
    // typed by keys (35) and then 0 again: every box shows what it showed,
    // but the room is of the temperature mode now, as a save would write
    // it: the dialog has a change, and Cancel asks before it goes.
    void changeNoBoxShowsIsAChange()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room = RoomOf20();
        PutOnIntermediateSlab(room);
        room.TempInRoom = 20.0;
        room.TempUnderRoom = 18.0;
        room.HeatFluxWndEnabled = 1;
        dialog->SetRoom(room);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(!dialog->HasChanges());
        const QStringList shown{Text(dialog, "m_pAverTempCoolant"), Text(dialog, "m_pHeatFluxUpM")};
        QVERIFY(Child<QLineEdit>(dialog, "m_pAverTempCoolant")->isEnabled());
        QVERIFY(Child<QLineEdit>(dialog, "m_pHeatFluxUpM")->isEnabled());
        Type(dialog, "m_pAverTempCoolant", QStringLiteral("35"));
        QCOMPARE(dialog->GetRoom().HeatFluxWndEnabled, 0);
        Type(dialog, "m_pAverTempCoolant", QStringLiteral("0"));
        QCOMPARE((QStringList{Text(dialog, "m_pAverTempCoolant"), Text(dialog, "m_pHeatFluxUpM")}), shown);
        QVERIFY(Child<QLineEdit>(dialog, "m_pAverTempCoolant")->isEnabled());
        QVERIFY(Child<QLineEdit>(dialog, "m_pHeatFluxUpM")->isEnabled());
        QCOMPARE(dialog->GetRoom().HeatFluxWndEnabled, 0);
        QVERIFY(dialog->HasChanges());
        QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(), QMessageBox::No);
        Click(dialog, "cancelButton");
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(dialog->isVisible());
        QuorelTest::RejectDiscarding(dialog);
        QVERIFY(!dialog->isVisible());
    }

    // Every number field of the room dialog and the loops page, and the
    // number columns of both layer tables, take exactly the range with
    // which the project reader reads the value back: the reader accepts
    // both ends and refuses a number beyond either end, and 1e308.
    void fieldRangesAreTheReadersRanges_data()
    {
        AddFieldRows({
            {"m_pTempInside", "Room/TempInRoom"},
            {"m_pTempUnder", "Room/TempUnderRoom"},
            {"m_pPipeStepM", "MainZone/PipeStep"},
            {"m_pPipeStepR", "RegionalZone/PipeStep"},
            {"m_pFloorSquare", "Room/FlatSquareSumm"},
            {"m_pFloorSquareR", "RegionalZone/FlatSquare"},
            {"m_pAverTempCoolant", "Room/AverTempCoolant"},
            {"m_pHeatFluxUpM", "MainZone/HeatFluxUp"},
            {"m_pDiamOutside", "Room/PipeDiamOutside"},
            {"m_pDiamInside", "Room/PipeDiamInside"},
            {"m_pUndulation", "Room/PipeUndulation"},
            {"m_pLambda", "Room/PipeLambda"},
            {"m_pLayerOverTable 1", "LayerMaterialOver@Thickness"},
            {"m_pLayerOverTable 2", "LayerMaterialOver@Lambda"},
            {"m_pLayerUnderTable 1", "LayerMaterialUnder@Thickness"},
            {"m_pLayerUnderTable 2", "LayerMaterialUnder@Lambda"},
            {"page m_pTempDiff", "Module/TempDiff"},
        });
    }

    void fieldRangesAreTheReadersRanges()
    {
        QFETCH(QString, field);
        QFETCH(QString, path);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QWidget* window = FieldWindow(field, module->GetTab1()->RoomDialog(), QStringLiteral("page"), module->GetTab2());

        CFloorRoomData room(QStringLiteral("A"));
        room.IsRZHidden = false;
        room.LayerMaterialOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Стяжка"), 5.0, 0.93));
        room.LayerMaterialUnder.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("ЭППС"), 5.0, 0.03));
        // The layer tables' cells are views of the rows' values.
        module->GetTab1()->RoomDialog()->SetRoom(room);
        auto reads = [&](const QString& value) {
            QDomDocument document;
            QDomElement moduleElement = document.createElement(XmlNames::Module());
            document.appendChild(moduleElement);
            QuorelSurfaceLoops::WriteLoopSettings(document, moduleElement, QuorelSurfaceLoops::CLoopSettings());
            QDomElement roomElement = document.createElement(XmlNames::Room());
            moduleElement.appendChild(roomElement);
            WriteFloorRoom(document, roomElement, room);
            if (!WriteAtPath(path, value, {{QStringLiteral("Module"), moduleElement}, {QStringLiteral("Room"), roomElement}},
                             roomElement))
                return false;
            QuorelSurfaceLoops::CLoopSettings settings;
            CFloorRoomData read;
            const bool settingsRead = QuorelSurfaceLoops::ReadLoopSettings(moduleElement, settings);
            return ReadFloorRoom(roomElement, read) && settingsRead;
        };
        VerifyReaderTakesFieldRange(window, field, reads);
    }

    // Every number of the room dialog typed by keys and ended with Tab: a
    // number past its range is refused naming the field (a layer cell by
    // its table, column and row) and quoting the text; the room keeps the
    // value in force, and «Принять» then stores every number of the room
    // with all its digits (none of them was shown with them).
    void roomNumbersByKeys_data()
    {
        QTest::addColumn<QString>("field"); // a field, or "table column" for the first row's cell
        QTest::addColumn<bool>("fluxMode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        const QString past = QStringLiteral("100005");
        QTest::newRow("air inside") << "m_pTempInside" << false << past << "«t°C воздуха в помещении»";
        QTest::newRow("air below") << "m_pTempUnder" << false << past << "«t°C воздуха в нижнем пом.»";
        QTest::newRow("pipe step") << "m_pPipeStepM" << false << past << "«Шаг трубы, см»";
        QTest::newRow("edge pipe step") << "m_pPipeStepR" << false << past << "«Краевая зона: Шаг трубы, cм»";
        QTest::newRow("floor area") << "m_pFloorSquare" << false << "1000005"
                                    << "«Площадь тёплого пола, (включая КЗ) м2»";
        QTest::newRow("edge area") << "m_pFloorSquareR" << false << "1000005" << "«Краевая зона: Площадь пола КЗ, м2»";
        QTest::newRow("coolant") << "m_pAverTempCoolant" << false << past << "«Ср. темп. теплонос., t°C»";
        QTest::newRow("upward flux") << "m_pHeatFluxUpM" << true << past << "«Поток q вверх, Вт/м2»";
        QTest::newRow("layer over, thickness")
            << "m_pLayerOverTable 1" << false << past << "«Слои над трубами: Толщина, см» (строка 1)";
        QTest::newRow("layer over, λ") << "m_pLayerOverTable 2" << false << past
                                       << "«Слои над трубами: λ, Вт/м К» (строка 1)";
        QTest::newRow("layer under, thickness")
            << "m_pLayerUnderTable 1" << false << past << "«Слои под трубами: Толщина, см» (строка 1)";
        QTest::newRow("layer under, λ") << "m_pLayerUnderTable 2" << false << past
                                        << "«Слои под трубами: λ, Вт/м К» (строка 1)";
    }

    void roomNumbersByKeys()
    {
        QFETCH(QString, field);
        QFETCH(bool, fluxMode);
        QFETCH(QString, typed);
        QFETCH(QString, named);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        const CFloorRoomData room = RoomOfManyDigits(fluxMode);
        dialog->SetRoom(room);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        QuorelTest::CNumberInput input;
        const QStringList parts = field.split(QLatin1Char(' '));
        input.widget = dialog->findChild<QWidget*>(parts.first());
        QVERIFY(input.widget);
        if (parts.size() == 2)
        {
            input.kind = QuorelTest::CNumberInput::EKind::Cell;
            input.column = parts.last().toInt();
        }
        QuorelTest::ExpectMessageBox(QStringLiteral("%1:\nЗначение %2 вне допустимых пределов").arg(named, typed));
        QString why;
        QVERIFY2(QuorelTest::TypeInto(input, typed, Qt::Key_Tab, why), qPrintable(why));
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(TypedNumbersOf(dialog->GetRoom()), TypedNumbersOf(room));

        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(TypedNumbersOf(dialog->GetRoom()), TypedNumbersOf(room));
        QCOMPARE(dialog->GetRoom().HeatFluxWndEnabled, fluxMode ? 1 : 0);
        dialog->hide();
    }

    // Enter on a value the field takes commits it and presses only
    // «Принять»: no «Параметры слоя» opens, no layer is added, and the room
    // takes the value with every digit.
    void enterOnTakenValueOpensNoOtherWindow_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("step");
        QTest::newRow("pipe step, 12.3456") << "m_pPipeStepM" << "12.3456" << 12.3456;
        QTest::newRow("floor area, 21.3456") << "m_pFloorSquare" << "21.3456" << 15.125;
    }

    void enterOnTakenValueOpensNoOtherWindow()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, step);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(RoomOfManyDigits(false));
        VerifyEnterPressesOnlyAccept(dialog, qPrintable(field), typed, {"m_pLayerOverTable", "m_pLayerUnderTable"});
        QCOMPARE(dialog->GetRoom().MainZone.PipeStep, step);
        if (field == QLatin1String("m_pFloorSquare"))
            QCOMPARE(dialog->GetRoom().FlatSquareSumm, 21.3456);
    }

    // A number beyond a field's range is refused where it is typed, with the
    // range in the message: the field shows its value again and the room
    // keeps it. A layer cell refuses the same way.
    void numberBeyondTheRangeRefusedWhereTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Named by the field's label.
        const QString area = QStringLiteral("«Площадь тёплого пола, (включая КЗ) м2»:\n");
        QTest::newRow("1e308") << "1e308" << area + "Значение 1e308 вне допустимых пределов: от 0 до 1000000.";
        QTest::newRow("negative") << "-18,4" << area + "Значение -18,4 вне допустимых пределов: от 0 до 1000000.";
        QTest::newRow("inf") << "inf" << area + "Значение \"inf\" не является числом!";
        QTest::newRow("nan") << "nan" << area + "Значение \"nan\" не является числом!";
    }

    void numberBeyondTheRangeRefusedWhereTyped()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room(QStringLiteral("A"));
        room.FlatSquareSumm = 18.4;
        room.MainZone.PipeStep = 15.0;
        room.LayerMaterialOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Стяжка"), 5.0, 0.93));
        dialog->SetRoom(room);
        QLineEdit* area = Child<QLineEdit>(dialog, "m_pFloorSquare");
        QCOMPARE(area->text(), QStringLiteral("18.4"));
        area->setText(text);
        QuorelTest::ExpectMessageBox(message);
        QuorelTest::LeaveField(area);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), message);
        QCOMPARE(area->text(), QStringLiteral("18.4"));
        QCOMPARE(dialog->GetRoom().FlatSquareSumm, 18.4);

        QTableWidget* over = Child<QTableWidget>(dialog, "m_pLayerOverTable");
        QCOMPARE(over->item(0, 2)->text(), QStringLiteral("0.93"));
        // A cell is named by its column and row.
        const QString cell =
            QStringLiteral("«Слои над трубами: λ, Вт/м К» (строка 1):\nЗначение -0.93 вне допустимых пределов: от 0 до 1000.");
        QuorelTest::ExpectMessageBox(cell);
        over->item(0, 2)->setText(QStringLiteral("-0.93"));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), cell);
        QCOMPARE(over->item(0, 2)->text(), QStringLiteral("0.93"));
    }

    // Enter on a refused text in a field of the room dialog ends the edit
    // with its refusal and goes no further: no «Параметры слоя» opens and no
    // layer is added; the field shows its value again.
    void enterOnRefusedTextOpensNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("room air, letters") << "m_pTempInside" << "abc";
        QTest::newRow("room air, past the range") << "m_pTempInside" << "2005";
        QTest::newRow("area, negative") << "m_pFloorSquare" << "-5";
    }

    void enterOnRefusedTextOpensNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room(QStringLiteral("A"));
        room.TempInRoom = 20.0;
        room.FlatSquareSumm = 18.4;
        room.MainZone.PipeStep = 15.0;
        room.LayerMaterialOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Стяжка"), 5.0, 0.93));
        dialog->SetRoom(room);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QLineEdit* edit = Child<QLineEdit>(dialog, qPrintable(field));
        const QString inForce = edit->text();
        QTableWidget* over = Child<QTableWidget>(dialog, "m_pLayerOverTable");
        QTableWidget* under = Child<QTableWidget>(dialog, "m_pLayerUnderTable");
        const int layers = over->rowCount() + under->rowCount();

        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(typed);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().className, QStringLiteral("QMessageBox"));
        QVERIFY2(shown.first().text.contains(typed), qPrintable(shown.first().text));
        QCOMPARE(edit->text(), inForce);
        QCOMPARE(over->rowCount() + under->rowCount(), layers);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->GetRoom().TempInRoom, 20.0);
        QCOMPARE(dialog->GetRoom().FlatSquareSumm, 18.4);
        dialog->hide();
    }

    // A room whose given upward flux needs a mean coolant temperature beyond
    // the range of a coolant temperature is not calculated: its project
    // could not be read back. 50 W/m2 under 5 cm of screed needs 29.22 °C
    // (the worked example); 10,000 W/m2 under 2 m of screed (R = 2.15)
    // needs far more than 200 °C.
    void fluxNeedingAnImpossibleCoolantIsRefused()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CFloorRoomData room(QStringLiteral("A"));
        room.TempInRoom = 20.0;
        room.TempUnderRoom = 20.0;
        PutOnIntermediateSlab(room);
        room.FlatSquareSumm = 20.0;
        room.MainZone.PipeStep = 15.0;
        room.MainZone.HeatFluxUp = 10000.0;
        room.LayerMaterialOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Стяжка"), 200.0, 0.93));
        CFloorRoomData calculated = room;
        QCOMPARE(CalculateFloorRoom(calculated, true), int(FloorCoolantTempBeyond));
        QCOMPARE(calculated.AverTempCoolant, 0.0); // unchanged
        room.MainZone.HeatFluxUp = 50.0;
        room.LayerMaterialOver.clear();
        room.LayerMaterialOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Стяжка"), 5.0, 0.93));
        room.LayerMaterialUnder.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("ЭППС"), 3.0, 0.04));
        QCOMPARE(CalculateFloorRoom(room, true), int(FloorOk));
        QVERIFY(std::fabs(room.AverTempCoolant - 29.22) < 0.005);
    }

    // The room dialog fits a 1280 x 800 screen with the frame a desktop
    // draws round it (title bar included): at its opening size and at the
    // smallest size its layout allows, every text of it shows whole, the
    // number fields measured with the widest values of their ranges. At the
    // font the program starts with, and at DejaVu Sans and Liberation Sans
    // 9 pt.
    void roomDialogFitsASmallScreen_data()
    {
        QTest::addColumn<QString>("font");
        QTest::newRow("program font") << QString();
        QTest::newRow("DejaVu Sans 9 pt") << QStringLiteral("DejaVu Sans");
        QTest::newRow("Liberation Sans 9 pt") << QStringLiteral("Liberation Sans");
    }

    void roomDialogFitsASmallScreen()
    {
        QFETCH(QString, font);
        const CProgramFont programFont(font);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room = RoomOf20();
        PutOnIntermediateSlab(room);
        room.RegionalZone.FlatSquare = 4.0;
        room.RegionalZone.PipeStep = 7.5;
        room.IsRZHidden = false;
        // The longest pipe name of the shipped database, not in the
        // fixture's: listed under its name with the mark.
        room.PipeType = QStringLiteral("Стальные водогазопроводные ГОСТ 3262-75 Ду 100 (114.0х4.5)");
        dialog->SetRoom(room);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QSize screen(1280, 800);
        const QMargins frame = QuorelAuxiliary::DesktopFrameMargins();
        const QStringList placed = QuorelTest::PlacementFaults(dialog, screen);
        QVERIFY2(placed.isEmpty(), qPrintable(placed.join(QLatin1Char('\n'))));
        const QSize opening = dialog->size();
        const QSize smallest = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        for (const QSize& size : {opening, smallest})
        {
            const QSize outer = size.grownBy(frame);
            QVERIFY2(outer.width() <= screen.width() && outer.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 x %2 with the frame").arg(outer.width()).arg(outer.height())));
        }
        const QHash<const QLineEdit*, QString> widest = QuorelTest::WidestFieldValues(dialog);
        QStringList cut = QuorelTest::CutTexts(dialog, opening, widest);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("at the opening size: ") + cut.join(QLatin1Char('\n'))));
        cut = QuorelTest::CutTexts(dialog, smallest, widest);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("at the smallest size: ") + cut.join(QLatin1Char('\n'))));
        const QString title = QuorelTest::TitleCut(dialog);
        QVERIFY2(title.isEmpty(), qPrintable(title));
    }

    // Every page and dialog of the module at its opening size shows its
    // texts whole: labels, buttons, group titles, table headers, and number
    // fields wide enough for the widest value their range allows.
    void textsFitAtOpeningSize_data() { AddWindowRows("loop dialog"); }

    // At the font the program starts with, and at DejaVu Sans and
    // Liberation Sans 9 pt set before the windows are made.
    void textsFitAtOpeningSize()
    {
        QFETCH(QString, window);
        QFETCH(QString, font);
        const CProgramFont programFont(font);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        VerifyTextsFit(WindowOf(*module, window, [this] { return m_holder->GetCoolantDatabase()->GetLoopsDialog(); }));
    }

    // The edge step the user gave stays when the main step changes, said or
    // not: typed 10 + Tab, then the main step 16 + Tab, the edge step is
    // still 10; a stored one stays as stored. The rule fills only an edge
    // step that was never given (0), or the half a new room was given:
    // 16 / 2 = 8 cm.
    void edgeStepGivenStays_data()
    {
        QTest::addColumn<double>("edgeStep");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("edgeAfter");
        QTest::newRow("typed 10") << 7.5625 << true << "10" << 10.0;
        QTest::newRow("typed 10 in a new room") << 7.5625 << false << "10" << 10.0;
        QTest::newRow("stored half of the main step") << 7.5625 << true << QString() << 7.5625;
        QTest::newRow("never given") << 0.0 << true << QString() << 8.0;
        QTest::newRow("a new room's half") << 7.5625 << false << QString() << 8.0;
    }

    void edgeStepGivenStays()
    {
        QFETCH(double, edgeStep);
        QFETCH(bool, stored);
        QFETCH(QString, typed);
        QFETCH(double, edgeAfter);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CFloorRoomData room = RoomOfManyDigits(false);
        room.RegionalZone.PipeStep = edgeStep;
        if (stored)
            module->GetRooms()[room.RoomName] = room;
        dialog->SetRoom(room);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (!typed.isEmpty())
            QVERIFY(TypeKeys(Child<QLineEdit>(dialog, "m_pPipeStepR"), typed));
        QVERIFY(TypeKeys(Child<QLineEdit>(dialog, "m_pPipeStepM"), QStringLiteral("16")));
        QCOMPARE(dialog->GetRoom().MainZone.PipeStep, 16.0);
        QCOMPARE(dialog->GetRoom().RegionalZone.PipeStep, edgeAfter);
        QCOMPARE(Text(dialog, "m_pPipeStepR"), QuorelModuleSkeleton::GivenText(edgeAfter));
        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetRoom().RegionalZone.PipeStep, edgeAfter);
        dialog->hide();
    }

    // The mode and the values a calculation needs come from the room: a
    // room with the flux given (HeatFluxWndEnabled) and an edge zone is
    // calculated so whatever its boxes show, and the mean temperature the
    // flux gives is held whole by its value object, shown as results are
    // (as the page and the report print it).
    void modeAndEdgeZoneFromTheRoom()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(RoomOfManyDigits(true));
        // Boxes put out of use and the edge zone's group unticked behind the
        // room's back change neither the mode nor the zones.
        Child<QLineEdit>(dialog, "m_pHeatFluxUpM")->setEnabled(false);
        Child<QLineEdit>(dialog, "m_pAverTempCoolant")->setEnabled(true);
        QGroupBox* edge = Child<QGroupBox>(dialog, "m_pRegionalZoneGB");
        edge->blockSignals(true);
        edge->setChecked(false);
        edge->blockSignals(false);
        Click(dialog, "m_pCalculateBtn");
        const CFloorRoomData& calculated = dialog->GetRoom();
        QCOMPARE(calculated.HeatFluxWndEnabled, 1);
        QCOMPARE(calculated.MainZone.HeatFluxUp, 50.125);
        QVERIFY(calculated.AverTempCoolant > 20.125);
        QVERIFY(calculated.RegionalZone.HeatFluxUp > 0.0);
        // The calculated temperature: whole in the value, as a result in the box.
        QuorelModuleSkeleton::CFieldValue* temperature =
            QuorelModuleSkeleton::FieldValueOf(Child<QLineEdit>(dialog, "m_pAverTempCoolant"));
        QVERIFY(temperature);
        QVERIFY(temperature->IsCalculated());
        QCOMPARE(temperature->Value(), calculated.AverTempCoolant);
        QCOMPARE(Text(dialog, "m_pAverTempCoolant"), QuorelModuleSkeleton::ResultText(calculated.AverTempCoolant));
        QVERIFY(!Child<QLineEdit>(dialog, "m_pAverTempCoolant")->isEnabled());
        QVERIFY(Child<QLineEdit>(dialog, "m_pHeatFluxUpM")->isEnabled());
    }
};

QTEST_MAIN(TestWarmFloorDialogs)
#include "tst_warmfloor_dialogs.moc"
