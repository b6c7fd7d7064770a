// The wall rooms page, the room dialog and the wall dialog driven headless:
// a room with a street wall and a wall to a neighbouring room, calculated
// and accepted (values of the calculation table); the wall dialog's
// refusals; a settlement the climate database does not hold; fields kept
// across a change of the space behind the wall; "Принять" storing the
// results of the inputs as they stand; and the walls recalculated when the
// room temperature changes.

#include "FieldKeys.h"
#include "CQuorelWarmWall.h"
#include "CRoomDialog.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CWallDialog.h"
#include "ExampleValues.h"
#include "FixtureDatabase.h"
#include "MaterialDatabase.h"
#include "NumberProbe.h"
#include "SL_DialogTest.h"
#include "WW_TestWall.h"

#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalBlocker>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace QuorelWarmWall;
using namespace SurfaceTest;

namespace
{

// A room "Комната" at 20 °C without walls.
CWallRoomData RoomAt20()
{
    CWallRoomData room(QStringLiteral("Комната"));
    room.TempInRoom = 20.0;
    return room;
}

// A wall to a neighbouring room as a project holds it, its typed numbers
// with more digits than the dialog shows: 45.125 → 35.125 °C, pipe 16 x 12 mm, 2 cm plaster in front of the pipes, 20 cm brick behind
// them, one zone of 10.0625 cm pitch and 3.0625 m2.
CHeatedWallData StoredWall()
{
    CHeatedWallData wall(QStringLiteral("Стена 1"));
    wall.StreetAfterWall = false;
    wall.TempAfterWall = 20.125;
    wall.TempHeatCarrierIN = 45.125;
    wall.TempHeatCarrierOUT = 35.125;
    wall.PipeType = QStringLiteral("PE-Xa 16x2.0");
    wall.PipeDiamOutside = 16.0;
    wall.PipeDiamInside = 12.0;
    wall.PipeUndulation = 0.007;
    wall.PipeLambda = 0.35;
    wall.LayersUnder.insert(QuorelMaterialDatabase::CLayerData(
        0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 2.0, 0.93));
    wall.LayersOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("КИРПИЧ: Кирпич 1800"), 20.0, 0.7));
    CWallZoneData zone;
    zone.PipeStep = 10.0625;
    zone.ZoneSquare = 3.0625;
    wall.WallZones.insert(zone);
    return wall;
}

// The numbers of a wall the user types: coolant in and out, step and area
// of each zone.
QVector<double> TypedNumbers(const CHeatedWallData& wall)
{
    QVector<double> numbers{wall.TempHeatCarrierIN, wall.TempHeatCarrierOUT};
    for (const CWallZoneData& zone : wall.WallZones)
        numbers << zone.PipeStep << zone.ZoneSquare;
    return numbers;
}

bool Near(double a, double b)
{
    return std::fabs(a - b) < 0.01;
}

} // namespace

class TestWarmWallDialogs : public CModuleFixture<CQuorelWarmWall>
{
    Q_OBJECT

public:
    TestWarmWallDialogs() : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
        m_project.Reset();
    }

    // Street wall (−26 °C from the climate): 290.67 W into the room and
    // 397.46 W out; wall to a room at 20 °C: 340.81 W and 116.03 W (the
    // hand-worked cases of the calculation table).
    void roomWithTwoWalls()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString streetShown;
        QString roomShown;
        QString keptName;
        QuorelTest::AnswerNextDialog(QStringLiteral("Помещения"), [&](QDialog* room) {
            Type(room, "m_pTempInRoom", QStringLiteral("20"));
            QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wall) {
                streetShown = Text(wall, "m_pTemp1");
                FillWall(wall);
                Click(wall, "okButton");
            });
            Click(room, "m_pAddWallBtn");
            QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wall) {
                FillWall(wall);
                Type(wall, "m_pWallName", QStringLiteral("Стена к соседу"));
                Child<QComboBox>(wall, "m_pAfterWallCmb")->setCurrentIndex(1);
                roomShown = Text(wall, "m_pTemp1");
                keptName = Text(wall, "m_pWallName");
                Click(wall, "okButton");
            });
            Click(room, "m_pAddWallBtn");
            Click(room, "okButton");
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        // The temperatures with the digits they have, no tail of zeros.
        QCOMPARE(streetShown, QStringLiteral("-26"));
        QCOMPARE(roomShown, QStringLiteral("20"));
        QCOMPARE(keptName, QStringLiteral("Стена к соседу"));

        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        const CWallRoomData& room = *module->GetRooms().begin();
        QCOMPARE(room.Walls.size(), std::size_t(2));
        const CHeatedWallData& street = *room.Walls.find(CHeatedWallData(QStringLiteral("Стена 1")));
        const CHeatedWallData& inner = *room.Walls.find(CHeatedWallData(QStringLiteral("Стена к соседу")));
        QVERIFY(street.StreetAfterWall);
        QVERIFY(Near(street.HeatFluxBefore2, 290.67));
        QVERIFY(Near(street.HeatFluxAfter2, 397.46));
        QVERIFY(!inner.StreetAfterWall);
        QVERIFY2(Near(inner.HeatFluxBefore2, 340.81), qPrintable(QString::number(inner.HeatFluxBefore2)));
        QVERIFY(Near(inner.HeatFluxAfter2, 116.03));
        QCOMPARE(inner.LayersOver.size(), std::size_t(1)); // copied from the first wall
        QVERIFY(Near(room.HeatFluxBefore2, 631.48));
        QCOMPARE(module->GetTab1()->HeatIntoRoomsBox()->text(), QStringLiteral("631.483"));
        QCOMPARE(module->GetTab1()->RoomsTable()->item(0, 2)->text(), QStringLiteral("2"));
    }

    // The settlement is not in the climate database: the first wall says so,
    // the street temperature stays empty and must be typed before the wall
    // can be calculated.
    void settlementMissing()
    {
        m_project.settlementName = QStringLiteral("Нигдеград");
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(RoomAt20());
        QString shown;
        QuorelTest::ExpectMessageBox(QStringLiteral("Населённый пункт проекта не найден"));
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wall) {
            shown = Text(wall, "m_pTemp1");
            FillWall(wall);
            QuorelTest::ExpectMessageBox(QStringLiteral("«t°C воздуха за стеной»"));
            Click(wall, "m_pCalculateBtn");
            QVERIFY(wall->isVisible());
            Type(wall, "m_pTemp1", QStringLiteral("-26"));
            Click(wall, "okButton");
        });
        dialog->slotClickedBtnWallAdd();
        QVERIFY(QUOREL_ANSWERED_TEXT(0).startsWith(QStringLiteral("Населённый пункт проекта не найден")));
        // The refusal names the field left empty.
        QCOMPARE(QUOREL_ANSWERED_TEXT(2), QStringLiteral("«t°C воздуха за стеной»:\nЗначение не задано."));
        QVERIFY(shown.isEmpty());
        QCOMPARE(dialog->GetRoom().Walls.size(), std::size_t(1));
        QVERIFY(Near(dialog->GetRoom().Walls.begin()->HeatFluxBefore2, 290.67));
    }

    // "Принять" stores the results of the inputs as they stand, not those
    // of the last "Рассчитать".
    void acceptRecalculates()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(RoomAt20());
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wall) {
            FillWall(wall);
            Click(wall, "m_pCalculateBtn");
            Child<QTableWidget>(wall, "m_pZonesTable")->item(0, 1)->setText(QStringLiteral("6"));
            Click(wall, "okButton");
        });
        dialog->slotClickedBtnWallAdd();
        const CHeatedWallData& wall = *dialog->GetRoom().Walls.begin();
        QCOMPARE(wall.WallSquare, 6.0);
        QVERIFY(Near(wall.HeatFluxBefore2, 2 * 290.6684));
        QCOMPARE(wall.WallZones.begin()->ZoneSquare, 6.0);
    }

    // A new room's dialog: its inside temperature typed over, or nothing
    // changed, then closed.
    void roomDialogAsksBeforeDroppingAChange_data() { AddClosingRows(); }

    void roomDialogAsksBeforeDroppingAChange()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CheckClosingAsks([&module] { module->GetTab1()->OnBnClickedBtnRoomAdd(); }, "m_pTempInRoom", nullptr);
        QVERIFY(module->GetRooms().empty());
    }

    // A new wall's dialog: a temperature typed over, the space behind it
    // picked, or nothing changed, then closed.
    void wallDialogAsksBeforeDroppingAChange_data() { AddClosingRows(); }

    void wallDialogAsksBeforeDroppingAChange()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* room = module->GetTab1()->RoomDialog();
        room->SetRoom(CWallRoomData(QStringLiteral("Помещение 1")));
        CheckClosingAsks([room] { room->slotClickedBtnWallAdd(); }, "m_pTemp1", "m_pAfterWallCmb");
        QVERIFY(room->GetRoom().Walls.empty());
    }

    void wallNameRequired()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(CWallRoomData(QStringLiteral("Комната")));
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wall) {
            Type(wall, "m_pWallName", QString());
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не задано имя стены!"));
            Click(wall, "okButton");
            QVERIFY(wall->isVisible());
            QuorelTest::RejectDiscarding(wall);
        });
        dialog->slotClickedBtnWallAdd();
        QCOMPARE(RefusalBeforeQuestion(), QStringLiteral("Не задано имя стены!"));
        QVERIFY(dialog->GetRoom().Walls.empty());
    }

    void firstWallLayerFromTheDatabase_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<QString>("material");
        // The shipped database holds the cement-sand plaster (SNiP II-3-79*
        // app. 3: 1800 kg/m3, conductivity under conditions Б 0.93 W/(m K));
        // the fixture database holds no plaster at all.
        QTest::newRow("shipped database") << true
                                          << QStringLiteral("Цементные, известковые и гипсовые растворы: Цементно-песчаный 1800");
        QTest::newRow("database without plaster") << false << QString();
    }

    // The first wall of a room starts with a layer the material database
    // holds, 2 cm thick, or without layers where it holds no plaster: never
    // with a layer the picker calls missing from the database, nor 0 cm.
    void firstWallLayerFromTheDatabase()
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
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(RoomAt20());
        QStringList rows;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wall) {
            const QTableWidget* before = Child<QTableWidget>(wall, "m_pLayerBeforeTable");
            for (int row = 0; row < before->rowCount(); ++row)
                rows << before->item(row, 0)->text() + QLatin1Char('|') + before->item(row, 1)->text()
                        + QLatin1Char('|') + before->item(row, 2)->text();
            QCOMPARE(Child<QTableWidget>(wall, "m_pLayerAfterTable")->rowCount(), 0);
            QuorelTest::RejectDiscarding(wall);
        });
        dialog->slotClickedBtnWallAdd();
        if (material.isEmpty())
        {
            QVERIFY2(rows.isEmpty(), qPrintable(rows.join(QLatin1Char('\n'))));
            return;
        }
        QCOMPARE(rows, QStringList{material + QStringLiteral("|2|0.93")});
        const QStringList parts = material.split(QStringLiteral(": "));
        QCOMPARE(shipped->GetMaterialDatabase()->GetMaterialState(parts.at(0), parts.at(1)),
                 QuorelDatabase::ERecordState::Usable);
    }

    // What is behind a wall of the manual's example room (Спальня, 20 °C)
    // chosen by key and put back. The other choice fills its own
    // temperature: the room's 20 °C behind the street wall, the climate's
    // −26 °C behind the wall to a room; the wall dialog is changed. Put
    // back, it brings the temperature the wall was shown with, the street
    // wall's own −24.5 °C too where the climate database gives −26 °C; the
    // results it cleared wait for the next calculation, but the wall
    // "Принять" would store is the one shown: the wall dialog has no change
    // and Cancel closes it, and then the room dialog, without a question;
    // the module is unchanged.
    void behindTheWallPutBackBringsTheWallsValues_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("other");
        QTest::newRow("street wall, the example's -26") << QStringLiteral("-26") << 0 << QStringLiteral("-26")
                                                        << QStringLiteral("20");
        QTest::newRow("street wall, its own -24.5") << QStringLiteral("-24.5") << 0 << QStringLiteral("-24.5")
                                                    << QStringLiteral("20");
        QTest::newRow("wall to a room") << QStringLiteral("-26") << 1 << QStringLiteral("20") << QStringLiteral("-26");
    }

    void behindTheWallPutBackBringsTheWallsValues()
    {
        QFETCH(QString, street);
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, other);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // The first wall of the example's room ("Стена 1") faces the street.
        const QString project = QuorelTest::ProjectWithValue(
            QuorelTest::ExampleProjectBytes(QStringLiteral("warmwall.xml")),
            QStringLiteral("QuorelWarmWall/Room/Wall/TempAfterWall"), QStringLiteral("value"), street);
        QVERIFY(!project.isEmpty());
        QVERIFY(QuorelTest::LoadText(*module, project));
        QVERIFY(!module->HasChanges());
        const std::size_t rooms = module->GetRooms().size();
        QCOMPARE(rooms, std::size_t(1));
        const CWallRoomData stored = *module->GetRooms().begin();
        module->GetTab1()->OnActivated(1);

        QString shownBefore;
        QString otherShown;
        bool changed = false;
        QString back;
        bool unchanged = false;
        bool wallClosed = false;
        bool roomUnchanged = false;
        bool roomClosed = false;
        QuorelTest::AnswerNextDialogOf<CRoomDialog>([&](CRoomDialog* room) {
            Child<QTableWidget>(room, "m_pWallsTable")->setCurrentCell(row, 0);
            QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* d) {
                auto* wall = static_cast<CWallDialog*>(d);
                QComboBox* behind = Child<QComboBox>(d, "m_pAfterWallCmb");
                const bool last = behind->currentIndex() == behind->count() - 1;
                shownBefore = Text(d, "m_pTemp1");
                behind->setFocus();
                QTest::keyClick(behind, last ? Qt::Key_Up : Qt::Key_Down);
                otherShown = Text(d, "m_pTemp1");
                changed = wall->HasChanges();
                QTest::keyClick(behind, last ? Qt::Key_Down : Qt::Key_Up);
                back = Text(d, "m_pTemp1");
                unchanged = !wall->HasChanges();
                Click(d, "cancelButton");
                wallClosed = !d->isVisible();
                if (!wallClosed)
                    QuorelTest::RejectDiscarding(d);
            });
            room->slotClickedBtnWallModify();
            roomUnchanged = !room->HasChanges();
            Click(room, "cancelButton");
            roomClosed = !room->isVisible();
            if (!roomClosed)
                QuorelTest::RejectDiscarding(room);
        });
        module->GetTab1()->RoomsTable()->setCurrentCell(0, 0);
        module->GetTab1()->OnBnClickedBtnRoomModify();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(shownBefore, shown);
        QCOMPARE(otherShown, other);
        QVERIFY(changed);
        QCOMPARE(back, shown);
        QVERIFY(unchanged);
        QVERIFY(wallClosed);
        QVERIFY(roomUnchanged);
        QVERIFY(roomClosed);
        // The two dialogs, no question.
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2);
        QVERIFY(!module->HasChanges());
        const CWallRoomData& kept = *module->GetRooms().begin();
        QCOMPARE(kept.Walls.size(), stored.Walls.size());
        QCOMPARE(kept.Walls.begin()->TempAfterWall, street.toDouble());
    }

    // A zone row added is a change of the wall dialog although the
    // calculation leaves an empty zone out: so is its pitch typed with no
    // area yet; the row removed again leaves none.
    void zoneRowAddedIsAChange()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        dialog->SetWallData(StoredWall(), 20.0, false, 20.0);
        QVERIFY(!dialog->HasChanges());
        QTableWidget* zones = Child<QTableWidget>(dialog, "m_pZonesTable");
        QCOMPARE(zones->rowCount(), 1);
        Click(dialog, "m_pZoneAddBtn");
        QVERIFY(dialog->HasChanges());
        zones->item(1, 0)->setText(QStringLiteral("15"));
        QVERIFY(dialog->HasChanges());
        zones->setCurrentCell(1, 0);
        Click(dialog, "m_pZoneDelBtn");
        QCOMPARE(zones->rowCount(), 1);
        QVERIFY(!dialog->HasChanges());
    }

    // A wall to a neighbouring room turned to the street takes the
    // climate's street temperature, not the temperature the wall had.
    void modifiedWallTurnedToTheStreet()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CWallRoomData room = RoomAt20();
        CHeatedWallData wall(QStringLiteral("Стена 1"));
        wall.StreetAfterWall = false;
        wall.TempAfterWall = 20.0;
        room.Walls.insert(wall);
        dialog->SetRoom(room);
        Child<QTableWidget>(dialog, "m_pWallsTable")->setCurrentCell(0, 0);
        QString shown;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* d) {
            Child<QComboBox>(d, "m_pAfterWallCmb")->setCurrentIndex(0);
            shown = Text(d, "m_pTemp1");
            QuorelTest::RejectDiscarding(d);
        });
        dialog->slotClickedBtnWallModify();
        QCOMPARE(shown, QStringLiteral("-26"));
    }

    // A new room temperature recalculates every wall without showing it.
    void roomTemperatureRecalculatesWalls()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(RoomAt20());
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wall) {
            FillWall(wall);
            Child<QComboBox>(wall, "m_pAfterWallCmb")->setCurrentIndex(1);
            Click(wall, "okButton");
        });
        dialog->slotClickedBtnWallAdd();
        QVERIFY(Near(dialog->GetRoom().HeatFluxBefore2, 340.81));
        // At 30 °C with the room behind at 30 °C too: C = 10·R_f/(10·R_b),
        // q = 10/(0.136405 + 0.029575·1.340454) = 56.80 W/m2, 170.41 W.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QuorelTest::TypeOverAndTab(Child<QLineEdit>(dialog, "m_pTempInRoom"), QStringLiteral("30"));
        dialog->hide();
        QVERIFY2(Near(dialog->GetRoom().HeatFluxBefore2, 170.41),
                 qPrintable(QString::number(dialog->GetRoom().HeatFluxBefore2)));
        QCOMPARE(dialog->GetRoom().Walls.begin()->TempAfterWall, 30.0);
    }

    // Every number field of the wall and room dialogs, and the number
    // columns of the layer and zone tables, take exactly the range with
    // which the project reader reads the value back: the reader accepts
    // both ends and refuses a number beyond either end, and 1e308.
    void fieldRangesAreTheReadersRanges_data()
    {
        AddFieldRows({
            {"m_pTemp1", "Wall/TempAfterWall"},
            {"m_pTemp2", "Wall/TempHeatCarrierIN"},
            {"m_pTemp3", "Wall/TempHeatCarrierOUT"},
            {"m_pPipeSumLength", "Wall/PipeLengthCommon"},
            {"m_pDiamOutside", "Wall/PipeDiamOutside"},
            {"m_pDiamInside", "Wall/PipeDiamInside"},
            {"m_pUndulation", "Wall/PipeUndulation"},
            {"m_pLambda", "Wall/PipeLambda"},
            {"m_pLayerBeforeTable 1", "LayerMaterialUnder@Thickness"},
            {"m_pLayerBeforeTable 2", "LayerMaterialUnder@Lambda"},
            {"m_pLayerAfterTable 1", "LayerMaterialOver@Thickness"},
            {"m_pLayerAfterTable 2", "LayerMaterialOver@Lambda"},
            {"m_pZonesTable 0", "WallZone/PipeStep"},
            {"m_pZonesTable 1", "WallZone/ZoneSquare"},
            {"room m_pTempInRoom", "Room/TempInRoom"},
        });
    }

    void fieldRangesAreTheReadersRanges()
    {
        QFETCH(QString, field);
        QFETCH(QString, path);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* roomDialog = module->GetTab1()->RoomDialog();
        QWidget* window = FieldWindow(field, roomDialog->WallDialog(), QStringLiteral("room"), roomDialog);

        CWallRoomData room(QStringLiteral("A"));
        CHeatedWallData wall(QStringLiteral("Стена 1"));
        wall.LayersOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Кирпич"), 20.0, 0.7));
        wall.LayersUnder.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Штукатурка"), 2.0, 0.93));
        CWallZoneData zone;
        zone.PipeStep = 15.0;
        zone.ZoneSquare = 3.0;
        wall.WallZones.insert(zone);
        room.Walls.insert(wall);
        // The table cells are views of the rows' values.
        roomDialog->WallDialog()->SetWallData(wall, 20.0, false, 20.0);
        auto reads = [&](const QString& value) {
            QDomDocument document;
            QDomElement roomElement = document.createElement(XmlNames::Room());
            document.appendChild(roomElement);
            WriteWallRoom(document, roomElement, room);
            QDomElement wallElement = roomElement.firstChildElement(XmlNames::Wall());
            if (!WriteAtPath(path, value, {{QStringLiteral("Room"), roomElement}, {QStringLiteral("Wall"), wallElement}},
                             wallElement))
                return false;
            CWallRoomData read;
            return ReadWallRoom(roomElement, read);
        };
        VerifyReaderTakesFieldRange(window, field, reads);
    }

    // A number beyond a field's range is refused where it is typed: the
    // field shows its value again and the message names the range; a zone
    // cell refuses the same way.
    void numberBeyondTheRangeRefusedWhereTyped()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        CHeatedWallData wall(QStringLiteral("Стена 1"));
        wall.TempHeatCarrierIN = 45.0;
        wall.StreetAfterWall = false;
        dialog->SetWallData(wall, 20.0, false, 20.0);
        QLineEdit* inlet = Child<QLineEdit>(dialog, "m_pTemp2");
        QCOMPARE(inlet->text(), QStringLiteral("45"));
        for (const QString& text : {QStringLiteral("1e308"), QStringLiteral("-300")})
        {
            inlet->setText(text);
            QuorelTest::ExpectMessageBox(
                QStringLiteral("Значение %1 вне допустимых пределов: от -100 до 200.").arg(text));
            QuorelTest::LeaveField(inlet);
            QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                     QStringLiteral("«t°C теплон. на входе в контур»:\nЗначение %1 вне допустимых пределов: от -100 до 200.")
                         .arg(text));
            QCOMPARE(inlet->text(), QStringLiteral("45"));
            QCOMPARE(dialog->m_wallData.TempHeatCarrierIN, 45.0);
        }
        QTableWidget* zones = Child<QTableWidget>(dialog, "m_pZonesTable");
        Click(dialog, "m_pZoneAddBtn");
        zones->item(0, 0)->setText(QStringLiteral("15"));
        // Named by its column and row.
        const QString cell = QStringLiteral(
            "«Зоны по высоте: Шаг труб, см» (строка 1):\nЗначение -15 вне допустимых пределов: от 0 до 1000.");
        QuorelTest::ExpectMessageBox(cell);
        zones->item(0, 0)->setText(QStringLiteral("-15"));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), cell);
        QCOMPARE(zones->item(0, 0)->text(), QStringLiteral("15"));
    }

    // Every cell of the wall dialog's tables typed by keys and ended with
    // Tab: a number past its range is refused naming the table, column and
    // row and quoting the text; the wall keeps the value in force, and
    // «Принять» then stores the layers and zones with all their digits
    // (none of them was shown with them).
    void wallCellsByKeys_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        const QString past = QStringLiteral("100005");
        QTest::newRow("before, thickness") << "m_pLayerBeforeTable" << 1 << past
                                           << "«Слои перед трубами: Толщина, см» (строка 1)";
        QTest::newRow("before, λ") << "m_pLayerBeforeTable" << 2 << past << "«Слои перед трубами: λ, Вт/м К» (строка 1)";
        QTest::newRow("behind, thickness") << "m_pLayerAfterTable" << 1 << past
                                           << "«Слои за трубами: Толщина, см» (строка 1)";
        QTest::newRow("behind, λ") << "m_pLayerAfterTable" << 2 << past << "«Слои за трубами: λ, Вт/м К» (строка 1)";
        QTest::newRow("zone step") << "m_pZonesTable" << 0 << past << "«Зоны по высоте: Шаг труб, см» (строка 1)";
        QTest::newRow("zone area") << "m_pZonesTable" << 1 << "1000005" << "«Зоны по высоте: S зоны, м2» (строка 1)";
    }

    void wallCellsByKeys()
    {
        QFETCH(QString, table);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, named);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        CHeatedWallData wall = StoredWall();
        wall.LayersUnder = {QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Штукатурка"), 2.3456, 0.93456)};
        wall.LayersOver = {QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Кирпич"), 20.3456, 0.70123)};
        const auto numbersOf = [](const CHeatedWallData& w) {
            QVector<double> numbers = TypedNumbers(w);
            for (const auto* layers : {&w.LayersUnder, &w.LayersOver})
                for (const QuorelMaterialDatabase::CLayerData& layer : *layers)
                    numbers << layer.Thickness << layer.Lambda;
            return numbers;
        };
        dialog->SetTakenNames(QStringList());
        dialog->SetWallData(wall, 20.0, false, 20.0);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        QuorelTest::CNumberInput input;
        input.kind = QuorelTest::CNumberInput::EKind::Cell;
        input.widget = Child<QTableWidget>(dialog, qPrintable(table));
        input.column = column;
        QuorelTest::ExpectMessageBox(QStringLiteral("%1:\nЗначение %2 вне допустимых пределов").arg(named, typed));
        QString why;
        QVERIFY2(QuorelTest::TypeInto(input, typed, Qt::Key_Tab, why), qPrintable(why));
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);

        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(numbersOf(dialog->m_wallData), numbersOf(wall));
        dialog->hide();
    }

    // Enter on a refused text in a field of the wall dialog ends the edit
    // with its refusal and goes no further: no «Параметры слоя» opens and no
    // layer is added; the field shows its value again.
    void enterOnRefusedTextAddsNoLayer_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("coolant out, letters") << "m_pTemp3" << "abc";
        QTest::newRow("coolant out, past the range") << "m_pTemp3" << "2005";
        QTest::newRow("coolant in, letters") << "m_pTemp2" << "abc";
        QTest::newRow("street, letters") << "m_pTemp1" << "abc";
    }

    void enterOnRefusedTextAddsNoLayer()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        CHeatedWallData wall(QStringLiteral("Стена 1"));
        wall.TempHeatCarrierIN = 45.0;
        wall.TempHeatCarrierOUT = 35.0;
        wall.TempAfterWall = -26.0;
        dialog->SetWallData(wall, 20.0, false, -26.0);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QLineEdit* edit = Child<QLineEdit>(dialog, qPrintable(field));
        const QString inForce = edit->text();
        QTableWidget* before = Child<QTableWidget>(dialog, "m_pLayerBeforeTable");
        QTableWidget* after = Child<QTableWidget>(dialog, "m_pLayerAfterTable");
        const int layers = before->rowCount() + after->rowCount();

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
        QCOMPARE(before->rowCount() + after->rowCount(), layers);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->m_wallData.TempHeatCarrierOUT, 35.0);
        dialog->hide();
    }

    // Enter on a value the field takes commits it and presses only
    // «Принять»: no «Параметры слоя» opens, no layer is added, and the wall
    // takes the value with every digit.
    void enterOnTakenValueOpensNoOtherWindow_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("inlet");
        QTest::addColumn<double>("outlet");
        QTest::newRow("coolant in, 45.3456") << "m_pTemp2" << "45.3456" << 45.3456 << 35.125;
        QTest::newRow("coolant out, 35.3456") << "m_pTemp3" << "35.3456" << 45.125 << 35.3456;
    }

    void enterOnTakenValueOpensNoOtherWindow()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, inlet);
        QFETCH(double, outlet);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        dialog->SetTakenNames(QStringList());
        dialog->SetWallData(StoredWall(), 20.0, false, 20.0);
        VerifyEnterPressesOnlyAccept(dialog, qPrintable(field), typed, {"m_pLayerBeforeTable", "m_pLayerAfterTable"});
        QCOMPARE(dialog->m_wallData.TempHeatCarrierIN, inlet);
        QCOMPARE(dialog->m_wallData.TempHeatCarrierOUT, outlet);
    }

    // The wall's pipe as the project holds it: the wall dialog keeps the
    // pipe's type and numbers, whether the pipe database gives other numbers
    // for the type (PE-Xa 16x2.0 is 16 x 12 mm, roughness 0.007, λ 0.35
    // there) or lacks it; so does the recalculation of the walls when the
    // room temperature changes, which runs every wall through the dialog.
    // Another pipe takes the database's numbers. A new wall without numbers
    // takes the first pipe of the database.
    void storedPipeKept_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVector<double>>("numbers");  // outer and inner diameter, roughness, λ
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("keptType");
        QTest::addColumn<QVector<double>>("kept");

        QTest::newRow("own numbers") << QStringLiteral("PE-Xa 16x2.0") << QVector<double>{16.2, 11.6, 0.005, 0.38}
                                     << QStringLiteral("PE-Xa 16x2.0") << QStringLiteral("PE-Xa 16x2.0")
                                     << QVector<double>{16.2, 11.6, 0.005, 0.38};
        QTest::newRow("not in the database") << QStringLiteral("Труба 17x2") << QVector<double>{17.0, 13.0, 0.01, 0.4}
                                             << QStringLiteral("Труба 17x2 (нет в базе)")
                                             << QStringLiteral("Труба 17x2")
                                             << QVector<double>{17.0, 13.0, 0.01, 0.4};
        QTest::newRow("new wall") << QStringLiteral("Металлопластиковые 16х2.0") << QVector<double>{0.0, 0.0, 0.0, 0.0}
                                  << QStringLiteral("Сталь ВГП 15") << QStringLiteral("Сталь ВГП 15")
                                  << QVector<double>{21.3, 15.7, 0.2, 58.0};
    }

    void storedPipeKept()
    {
        QFETCH(QString, type);
        QFETCH(QVector<double>, numbers);
        QFETCH(QString, shown);
        QFETCH(QString, keptType);
        QFETCH(QVector<double>, kept);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        CHeatedWallData wall(QStringLiteral("Стена 1"));
        wall.StreetAfterWall = false;
        wall.PipeType = type;
        wall.PipeDiamOutside = numbers[0];
        wall.PipeDiamInside = numbers[1];
        wall.PipeUndulation = numbers[2];
        wall.PipeLambda = numbers[3];
        const auto pipeOf = [](const CHeatedWallData& w) {
            return QVector<double>{w.PipeDiamOutside, w.PipeDiamInside, w.PipeUndulation, w.PipeLambda};
        };
        dialog->SetWallData(wall, 20.0, false, 20.0);
        QComboBox* pipes = Child<QComboBox>(dialog, "m_pPipeMaterialCmb");
        QCOMPARE(pipes->currentText(), shown);
        const CHeatedWallData& calculated = dialog->GetCalculatedWall();
        QCOMPARE(calculated.PipeType, keptType);
        QCOMPARE(pipeOf(calculated), kept);

        dialog->SetWallData(wall, 20.0, false, 20.0);
        pipes->setCurrentIndex(pipes->findText(QStringLiteral("Медь 15x1")));
        QCOMPARE(Text(dialog, "m_pDiamOutside"), QStringLiteral("15"));
        // A roughness of 0.0015 mm with its digits, not as 0.00.
        QCOMPARE(Text(dialog, "m_pUndulation"), QStringLiteral("0.0015"));
        QCOMPARE(pipeOf(dialog->GetCalculatedWall()), (QVector<double>{15.0, 13.0, 0.0015, 390.0}));
        pipes->setCurrentIndex(pipes->findText(shown));
        QCOMPARE(dialog->GetCalculatedWall().PipeType, keptType);
        QCOMPARE(pipeOf(dialog->GetCalculatedWall()), kept);
    }

    // The wall's pipe picked away by key and picked back: the next pipe of
    // the list takes the pipe database's numbers (PE-Xa 20x2.0: 20 x 16 mm,
    // roughness 0.007, λ 0.35 in the fixture) and the dialog has a change;
    // the wall's own pipe picked back brings back the numbers the wall
    // holds for it (16.2 x 11.6 mm, 0.005, 0.38), in the wall and in the
    // boxes, with the notice, and the dialog has no change. A list shown
    // otherwise by another hand (its signals blocked) is no change of the
    // wall: changed is the wall, never what a widget shows.
    void pipePutBackBringsTheWallsNumbers()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        CHeatedWallData wall = StoredWall();
        wall.PipeType = QStringLiteral("PE-Xa 16x2.0");
        wall.PipeDiamOutside = 16.2;
        wall.PipeDiamInside = 11.6;
        wall.PipeUndulation = 0.005;
        wall.PipeLambda = 0.38;
        const auto pipeOf = [](const CHeatedWallData& w) {
            return QVector<double>{w.PipeDiamOutside, w.PipeDiamInside, w.PipeUndulation, w.PipeLambda};
        };
        dialog->SetWallData(wall, 20.0, false, 20.0);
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
        QCOMPARE(dialog->m_wallData.PipeType, QStringLiteral("PE-Xa 20x2.0"));
        QCOMPARE(pipeOf(dialog->m_wallData), (QVector<double>{20.0, 16.0, 0.007, 0.35}));
        QCOMPARE(Text(dialog, "m_pDiamInside"), QStringLiteral("16"));
        QVERIFY(!notice->isVisibleTo(dialog));
        QVERIFY(dialog->HasChanges());

        QTest::keyClick(pipes, Qt::Key_Up);
        QCOMPARE(pipes->currentText(), QStringLiteral("PE-Xa 16x2.0"));
        QCOMPARE(dialog->m_wallData.PipeType, QStringLiteral("PE-Xa 16x2.0"));
        QCOMPARE(pipeOf(dialog->m_wallData), (QVector<double>{16.2, 11.6, 0.005, 0.38}));
        QCOMPARE(Text(dialog, "m_pDiamInside"), QStringLiteral("11.6"));
        QVERIFY(notice->isVisibleTo(dialog));
        QVERIFY(!dialog->HasChanges());

        for (QComboBox* list : {pipes, Child<QComboBox>(dialog, "m_pAfterWallCmb")})
        {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
        }
        QVERIFY(!dialog->HasChanges());
        QuorelTest::RejectDiscarding(dialog);
    }

    // The wall's pipe as the dialog shows it: a roughness of 0.007 mm whole,
    // the diameters and the conductivity with up to two decimals (16, not 16.00).
    void pipeNumbersKeepTheirDigits()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        dialog->SetWallData(StoredWall(), 20.0, false, 20.0);
        QCOMPARE(Text(dialog, "m_pUndulation"), QStringLiteral("0.007"));
        QCOMPARE(Text(dialog, "m_pDiamOutside"), QStringLiteral("16"));
        QCOMPARE(Text(dialog, "m_pLambda"), QStringLiteral("0.35"));
    }

    // The wall's typed numbers as the project holds them, with more digits
    // than the fields (two decimals) and the zone table (three) show:
    // opening the wall and accepting it leaves them as they were; a field or
    // cell the user types into takes the number typed, the others stay.
    // Values: coolant in and out, the zone's step and area.
    void storedWallNumbersKept_data()
    {
        QTest::addColumn<QString>("field");  // a box, "zone column", or none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVector<double>>("kept");

        const QVector<double> stored{45.125, 35.125, 10.0625, 3.0625};
        QTest::newRow("untouched") << QString() << QString() << stored;
        QVector<double> inlet = stored;
        inlet[0] = 46.0;
        QTest::newRow("inlet typed") << QStringLiteral("m_pTemp2") << QStringLiteral("46") << inlet;
        QVector<double> area = stored;
        area[3] = 3.5;
        QTest::newRow("zone area typed") << QStringLiteral("zone 1") << QStringLiteral("3,5") << area;
    }

    void storedWallNumbersKept()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QVector<double>, kept);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        dialog->SetTakenNames({});
        dialog->SetWallData(StoredWall(), 20.0, false, 20.0);
        // Every digit the wall's value has.
        QCOMPARE(Text(dialog, "m_pTemp2"), QStringLiteral("45.125"));
        if (field.startsWith(QStringLiteral("zone ")))
            Child<QTableWidget>(dialog, "m_pZonesTable")->item(0, field.mid(5).toInt())->setText(typed);
        else if (!field.isEmpty())
            Type(dialog, qPrintable(field), typed);
        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(TypedNumbers(dialog->m_wallData), kept);
    }

    // Opening a room shows its temperature (every digit it has) without
    // calculating its walls again (the dialog is made once and keeps the
    // text of the room before), and accepting it leaves the room's
    // temperature and walls as stored; another temperature typed calculates
    // the walls at it.
    void storedRoomKept()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CWallRoomData room(QStringLiteral("Комната"));
        room.TempInRoom = 20.125;
        room.Walls.insert(StoredWall());
        const QVector<double> stored = TypedNumbers(StoredWall());
        for (const CWallRoomData& before : {RoomAt20(), room})
        {
            dialog->SetRoom(before);
            QCOMPARE(dialog->GetRoom().TempInRoom, before.TempInRoom);
        }
        // Shown with every digit it has, no tail of zeros for a whole one.
        QCOMPARE(Text(dialog, "m_pTempInRoom"), QStringLiteral("20.125"));
        Click(dialog, "okButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetRoom().TempInRoom, 20.125);
        QCOMPARE(dialog->GetRoom().Walls.size(), std::size_t(1));
        QCOMPARE(TypedNumbers(*dialog->GetRoom().Walls.begin()), stored);
        QCOMPARE(dialog->GetRoom().Walls.begin()->HeatFluxBefore2, StoredWall().HeatFluxBefore2);

        dialog->SetRoom(room);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QuorelTest::TypeOverAndTab(Child<QLineEdit>(dialog, "m_pTempInRoom"), QStringLiteral("22"));
        dialog->hide();
        QCOMPARE(dialog->GetRoom().TempInRoom, 22.0);
        QCOMPARE(TypedNumbers(*dialog->GetRoom().Walls.begin()), stored);
        QCOMPARE(dialog->GetRoom().Walls.begin()->TempAfterWall, 22.0);
    }

    // The net pipe length is the zones' own (3 m2 · 100 / 15 cm = 20 m): a
    // number typed into it by keys and ended with Tab is taken when it is
    // that length and refused otherwise, the refusal naming the field and
    // quoting the text; the wall keeps 20 m, and so does the room's table of
    // walls after «Принять» (shown as 20).
    void pipeLengthIsTheZones_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("past the zones, 100005") << QStringLiteral("100005") << true;
        QTest::newRow("more digits, 12.3456") << QStringLiteral("12.3456") << true;
        QTest::newRow("the zones' length, 20") << QStringLiteral("20") << false;
    }

    void pipeLengthIsTheZones()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* room = module->GetTab1()->RoomDialog();
        room->SetRoom(RoomAt20());
        QString shownAfter;
        double lengthAfter = -1.0;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* d) {
            auto* wall = static_cast<CWallDialog*>(d);
            FillWall(wall);
            Click(wall, "m_pCalculateBtn");
            QCOMPARE(Text(wall, "m_pPipeSumLength"), QStringLiteral("20"));
            if (refused)
                QuorelTest::ExpectMessageBox(QStringLiteral("«Сумм. длина труб нетто, м»:\nЗначение %1 ").arg(typed));
            QuorelTest::TypeOverAndTab(Child<QLineEdit>(wall, "m_pPipeSumLength"), typed);
            QCOMPARE(QuorelTest::PendingAnswers(), 0);
            shownAfter = Text(wall, "m_pPipeSumLength");
            lengthAfter = wall->m_wallData.PipeLengthCommon;
            Click(wall, "okButton");
        });
        room->slotClickedBtnWallAdd();
        QCOMPARE(QuorelTest::AnsweredTexts().join(QLatin1Char('|')).count(QStringLiteral("Сумм. длина")), refused ? 1 : 0);
        QCOMPARE(shownAfter, QStringLiteral("20"));
        QCOMPARE(lengthAfter, 20.0);
        QCOMPARE(room->GetRoom().Walls.size(), std::size_t(1));
        QCOMPARE(room->GetRoom().Walls.begin()->PipeLengthCommon, 20.0);
        QCOMPARE(Child<QTableWidget>(room, "m_pWallsTable")->item(0, 1)->text(), QStringLiteral("20"));
    }

    // Both layer tables: a click on a row (the name cell too) makes it the
    // current row, so "Изменить" opens the layer picker on it; without a
    // row "Изменить" says so.
    void layerRowsAreChosenByAClick_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("button");
        QTest::newRow("before the pipes") << "m_pLayerBeforeTable" << "m_pLayerBModBtn";
        QTest::newRow("behind the pipes") << "m_pLayerAfterTable" << "m_pLayerAModBtn";
    }

    void layerRowsAreChosenByAClick()
    {
        QFETCH(QString, table);
        QFETCH(QString, button);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        CHeatedWallData wall(QStringLiteral("Стена 1"));
        wall.StreetAfterWall = false;
        wall.LayersOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("КИРПИЧ: Кирпич 1800"), 20.0, 0.7));
        wall.LayersOver.insert(QuorelMaterialDatabase::CLayerData(1, QStringLiteral("РАСТВОРЫ: Раствор"), 2.0, 0.93));
        wall.LayersUnder = wall.LayersOver;
        dialog->SetWallData(wall, 20.0, false, 20.0);
        dialog->show();
        QTableWidget* layers = Child<QTableWidget>(dialog, qPrintable(table));
        QCOMPARE(layers->rowCount(), 2);

        QuorelTest::ExpectMessageBox(QStringLiteral("Не выбран слой! Выберите строку в таблице слоёв."));
        Click(dialog, qPrintable(button));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Не выбран слой! Выберите строку в таблице слоёв."));

        // A click on the name of the second layer chooses its row.
        const QRect cell = layers->visualItemRect(layers->item(1, 0));
        QTest::mouseClick(layers->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(layers->currentRow(), 1);
        QVERIFY(layers->item(1, 0)->isSelected());
        // "Изменить" opens the picker on that row: group and material of its name.
        QString picked;
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [&picked](QDialog* d) {
            picked = d->objectName();
            QuorelTest::RejectDiscarding(d);
        });
        Click(dialog, qPrintable(button));
        QVERIFY(!picked.isEmpty());
        dialog->hide();
    }

    // A wall named like another wall of the room, or a room named like
    // another room: refused with the dialog open and the name as typed.
    void takenNamesKeepTheDialogOpen()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallRoomData first(QStringLiteral("Кухня"));
        first.TempInRoom = 20.0;
        first.Walls.insert(CHeatedWallData(QStringLiteral("Стена 1")));
        first.Walls.insert(CHeatedWallData(QStringLiteral("Стена 2")));
        module->GetRooms().insert(first);
        module->GetRooms().insert(CWallRoomData(QStringLiteral("Спальня")));
        module->GetTab1()->OnActivated(1);

        bool roomKept = false;
        bool wallKept = false;
        QuorelTest::AnswerNextDialogOf<CRoomDialog>([&](CRoomDialog* room) {
            // The second wall renamed to the first's.
            auto* roomDialog = room;
            QTableWidget* walls = Child<QTableWidget>(room, "m_pWallsTable");
            walls->setCurrentCell(1, 0);
            QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wallDialog) {
                Type(wallDialog, "m_pWallName", QStringLiteral("Стена 1"));
                QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Стена с заданным именем уже существует!"));
                Click(wallDialog, "okButton");
                wallKept = wallDialog->isVisible() && Text(wallDialog, "m_pWallName") == QStringLiteral("Стена 1");
                QuorelTest::RejectDiscarding(wallDialog);
            });
            roomDialog->slotClickedBtnWallModify();
            Type(room, "m_pRoomName", QStringLiteral("Спальня"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Комната с заданным именем уже существует!"));
            Click(room, "okButton");
            roomKept = room->isVisible() && Text(room, "m_pRoomName") == QStringLiteral("Спальня");
            QuorelTest::RejectDiscarding(room);
        });
        QTableWidget* rooms = module->GetTab1()->findChild<QTableWidget*>(QStringLiteral("m_pRoomsTable"));
        QVERIFY(rooms);
        rooms->setCurrentCell(0, 0); // Кухня
        module->GetTab1()->OnBnClickedBtnRoomModify();
        QVERIFY(wallKept);
        QVERIFY(roomKept);
        const QStringList texts = QuorelTest::AnsweredTexts();
        QVERIFY(texts.contains(QStringLiteral("Стена с заданным именем уже существует!")));
        QVERIFY(texts.contains(QStringLiteral("Комната с заданным именем уже существует!")));
        QCOMPARE(module->GetRooms().size(), std::size_t(2));
    }

    // A room and a wall are found by the name their row keeps, never by the
    // text of the row's name cell: a row whose text was changed to another
    // record's name still deletes its own record.
    void recordsFoundByTheirNameNotByTheirText()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetRooms().insert(CWallRoomData(QStringLiteral("Кухня")));
        module->GetRooms().insert(CWallRoomData(QStringLiteral("Спальня")));
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        QTableWidget* rooms = page->RoomsTable();
        QCOMPARE(rooms->rowCount(), 2);
        QCOMPARE(rooms->item(1, 0)->text(), QStringLiteral("Спальня"));
        rooms->item(1, 0)->setText(QStringLiteral("Кухня"));
        rooms->setCurrentCell(1, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes);
        page->OnBnClickedBtnRoomDelete();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        QCOMPARE(module->GetRooms().begin()->RoomName, QStringLiteral("Кухня"));
        QCOMPARE(rooms->rowCount(), 1);
        QCOMPARE(rooms->item(0, 0)->text(), QStringLiteral("Кухня"));

        QuorelTest::ClearAnswers();
        CRoomDialog* dialog = page->RoomDialog();
        CWallRoomData room = RoomAt20();
        room.Walls.insert(CHeatedWallData(QStringLiteral("Стена 1")));
        room.Walls.insert(CHeatedWallData(QStringLiteral("Стена 2")));
        dialog->SetRoom(room);
        QTableWidget* walls = Child<QTableWidget>(dialog, "m_pWallsTable");
        QCOMPARE(walls->rowCount(), 2);
        walls->item(1, 0)->setText(QStringLiteral("Стена 1"));
        walls->setCurrentCell(1, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes);
        dialog->slotClickedBtnWallDelete();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(dialog->GetRoom().Walls.size(), std::size_t(1));
        QCOMPARE(dialog->GetRoom().Walls.begin()->WallName, QStringLiteral("Стена 1"));
        QCOMPARE(walls->rowCount(), 1);
        QCOMPARE(walls->item(0, 0)->text(), QStringLiteral("Стена 1"));
    }

    // Every page and dialog of the module at its opening size shows its
    // texts whole: labels, buttons, group titles, table headers, and number
    // fields wide enough for the widest value their range allows.
    void textsFitAtOpeningSize_data() { AddWindowRows("wall dialog"); }

    // At the font the program starts with, and at DejaVu Sans and
    // Liberation Sans 9 pt set before the windows are made.
    void textsFitAtOpeningSize()
    {
        QFETCH(QString, window);
        QFETCH(QString, font);
        const CProgramFont programFont(font);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        VerifyTextsFit(WindowOf(*module, window, [&module] { return module->GetTab1()->RoomDialog()->WallDialog(); }));
    }

    // The net pipe length «Рассчитать» gives is a result: shown as results
    // are (306.25 / 10.0625 = 30.43478… m shows "30.435", never its binary
    // digits), held whole. A zone step changed after it leaves no result
    // shown as current: the zones' results and the wall's fluxes wait for
    // the next calculation, the length follows the zones at once
    // (306.25 / 12 = 25.52083… m: "25.521"); «Рассчитать» shows them again.
    void resultsFollowTheirInputs()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        dialog->SetWallData(StoredWall(), 20.0, false, 20.0);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        Click(dialog, "m_pCalculateBtn");
        QCOMPARE(Text(dialog, "m_pPipeSumLength"), QStringLiteral("30.435"));
        QuorelModuleSkeleton::CFieldValue* length =
            QuorelModuleSkeleton::FieldValueOf(Child<QLineEdit>(dialog, "m_pPipeSumLength"));
        QVERIFY(length && length->IsCalculated());
        QCOMPARE(length->Value(), 306.25 / 10.0625);
        const QString flux = Text(dialog, "m_pHeatFluxBefore");
        QVERIFY(!flux.isEmpty() && flux != QStringLiteral("0"));
        QTableWidget* results = Child<QTableWidget>(dialog, "m_pZones2Table");
        QVERIFY(!results->item(0, 3)->text().isEmpty());

        QuorelTest::CNumberInput step;
        step.kind = QuorelTest::CNumberInput::EKind::Cell;
        step.widget = Child<QTableWidget>(dialog, "m_pZonesTable");
        step.row = 0;
        step.column = 0;
        QString why;
        QVERIFY2(QuorelTest::TypeInto(step, QStringLiteral("12"), Qt::Key_Tab, why), qPrintable(why));
        QCOMPARE(Text(dialog, "m_pHeatFluxBefore"), QString());
        QCOMPARE(Text(dialog, "m_pHeatFluxAfter"), QString());
        for (int column = 0; column < results->columnCount(); ++column)
            QCOMPARE(results->item(0, column)->text(), QString());
        QCOMPARE(Text(dialog, "m_pPipeSumLength"), QStringLiteral("25.521"));

        Click(dialog, "m_pCalculateBtn");
        QVERIFY(!Text(dialog, "m_pHeatFluxBefore").isEmpty());
        QVERIFY(Text(dialog, "m_pHeatFluxBefore") != flux);
        QVERIFY(!results->item(0, 3)->text().isEmpty());
        QCOMPARE(dialog->m_wallData.WallZones.begin()->PipeStep, 12.0);
        dialog->hide();
    }

    // A stored pipe number other than the pipe database's (the example's
    // roughness 0.01 mm where the database holds 0.007 mm for the pipe) is
    // kept and said beside the pipe, as the climate values are; a pipe as
    // the database holds it, or another pipe chosen, says nothing.
    void storedPipeNumberOtherThanTheDatabasesIsSaid()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        CHeatedWallData wall = StoredWall();
        wall.PipeUndulation = 0.01;
        dialog->SetWallData(wall, 20.0, false, 20.0);
        const QLabel* notice = Child<QLabel>(dialog, "m_pPipeNotice");
        QVERIFY(notice->isVisibleTo(dialog));
        QCOMPARE(notice->text(), QStringLiteral("В базе труб для \"PE-Xa 16x2.0\" другие значения:\n"
                                                "Шероховатость, мм: 0.007 (в проекте 0.01)\n"
                                                "Проект сохраняет свои."));
        QCOMPARE(Text(dialog, "m_pUndulation"), QStringLiteral("0.01"));
        Click(dialog, "okButton");
        QCOMPARE(dialog->m_wallData.PipeUndulation, 0.01);

        dialog->SetWallData(StoredWall(), 20.0, false, 20.0);
        QVERIFY(!notice->isVisibleTo(dialog));
    }

    // What the dialog says is the wall's, never a widget's: the climate
    // notice follows what the wall holds behind it, though the list shows
    // another entry (set with its signals blocked, as by another hand); the
    // calculation refused for a number the wall lacks quotes the wall's
    // value (its pipe λ), not the text of the box beside.
    void climateNoticeAndRefusalFromTheRecord()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CWallDialog* dialog = module->GetTab1()->RoomDialog()->WallDialog();
        CHeatedWallData street = StoredWall();
        street.StreetAfterWall = true;
        street.TempAfterWall = -24.5;
        dialog->SetWallData(street, 20.0, false, -24.5);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QLabel* notice = Child<QLabel>(dialog, "m_pClimateNotice");
        QVERIFY(notice->isVisibleTo(dialog));
        QCOMPARE(notice->text(), QStringLiteral("В климатической базе для населённого пункта проекта: -26 °C."));
        QComboBox* behind = Child<QComboBox>(dialog, "m_pAfterWallCmb");
        {
            const QSignalBlocker blocker(behind);
            behind->setCurrentIndex(1);
        }
        Type(dialog, "m_pTemp1", QStringLiteral("-25"));
        QVERIFY(dialog->m_wallData.StreetAfterWall);
        QVERIFY(notice->isVisibleTo(dialog));

        CHeatedWallData noLambda = StoredWall();
        noLambda.PipeLambda = qQNaN();
        dialog->SetWallData(noLambda, 20.0, false, 20.0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Значение \"nan\" не является числом!"));
        Click(dialog, "m_pCalculateBtn");
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        dialog->hide();
    }
};

QTEST_MAIN(TestWarmWallDialogs)
#include "tst_warmwall_dialogs.moc"
