// The element dialogs of the heat-loss module driven headless: the opening,
// wall, floor, ceiling, room and group dialogs, their recalculation against
// values worked out by hand and their refusals.

#include "FieldKeys.h"
#include "CCeilingDialog.h"
#include "CConstructionInputDialog.h"
#include "CEmbrasureDialog.h"
#include "CFloorDialog.h"
#include "CGroupDialog.h"
#include "CRoomDialog.h"
#include "CWallDialog.h"
#include "HeatLossDialogFixture.h"
#include "ModuleTest.h"
#include "HL_DialogSupport.h"
#include "EmbrasureDatabase.h"
#include "ExampleValues.h"
#include "HL_ListRoutines.h"
#include "CTab_01.h"
#include "CTab_03.h"
#include "FieldRange.h"
#include "HL_StepPages.h"
#include "HL_Xml.h"
#include "HeatLossTestData.h"
#include "HostileTranslator.h"

#include <QDomDocument>
#include <QRadioButton>
#include <QLabel>
#include <QtTest>

using namespace QuorelHeatLoss;
using namespace HeatLossDialogFixture;

namespace
{

// dt = 20 - (-26) = 46 °C for every element of the residential mode.
const double kStreet = -26.0;
const double kAirInside = 3463.0 / 293.0;

// Answers the next opening dialog: width, height and count, then OK.
void AnswerOpening(const QString& width, const QString& height, const QString& count)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Проёмы"), [=](QDialog* dialog) {
        KeyIn(Edit(dialog, "lineEdit_1"), width);
        KeyIn(Edit(dialog, "lineEdit_2"), height);
        KeyIn(Edit(dialog, "lineEdit_3"), count);
        Child<QPushButton>(dialog, "m_pOkBtn")->click();
        if (dialog->isVisible())
            dialog->reject();
    });
}

CEmbrasureData Opening(unsigned id, double square)
{
    CEmbrasureData opening(id);
    opening.EmbrasureType = WindowsGroup() + QStringLiteral(": ") + ByNorms();
    opening.EmbrasureGroup = WindowsGroup();
    opening.EmbrasureTypeType = ByNorms();
    opening.EmbrasureWidth = 1.0;
    opening.EmbrasureHeight = square;
    opening.EmbrasureNumber = 1;
    opening.EmbrasureSquare = square;
    return opening;
}

// The refusal of a number outside its field's range, named on OK.
const int kRangeMessage = -1;
QString LengthRangeText(const QString& text)
{
    return QStringLiteral("Значение %1 вне допустимых пределов: от 0 до 10000.").arg(text);
}
QString AreaRangeText(const QString& text)
{
    return QStringLiteral("Значение %1 вне допустимых пределов: от 0 до 1000000.").arg(text);
}

// Steps 1 and 3 of a building with every record kind, as the module writes
// them, under one root.
QDomDocument ProjectDocument()
{
    const HeatLossTestData::CProject project;
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    QDomElement tab1 = document.createElement(XmlNames::Tab1());
    root.appendChild(tab1);
    WriteTab1Data(document, tab1, project.tab1);
    QDomElement tab3 = document.createElement(XmlNames::Tab3());
    root.appendChild(tab3);
    WriteTab3Data(document, tab3, project.tab3);
    return document;
}

// Wall 1 of "Стена 1" (k 2) facing north, 5 x 3 = 15 m2, without openings.
CWallData NorthWall()
{
    CWallData wall(1);
    wall.WallName = QStringLiteral("Стена 1");
    wall.WallDirection = QStringLiteral("С");
    wall.WallLength = 5;
    wall.WallHeight = 3;
    wall.WallSquareWithoutEmbrasure = 15;
    return wall;
}

// A floor on the ground by the norms with the zones 10, 8, 6 and 4 m2.
CFloorData FloorOnGroundByNorms()
{
    CFloorData floor(1);
    floor.FloorDataOverlape = false;
    floor.NormalFloor = true;
    floor.FloorName = QStringLiteral("Полы по грунту");
    floor.FloorSquare1 = 10;
    floor.FloorSquare2 = 8;
    floor.FloorSquare3 = 6;
    floor.FloorSquare4 = 4;
    return floor;
}

// Group 1 of the residential type on `storey` with room 1 of the residential
// mode holding the wall.
CGroupData OneWallGroup(const QString& groupName, int storey, const QString& roomName, const CWallData& wall)
{
    CGroupData group(1);
    group.GroupName = groupName;
    group.Floor = QString::number(storey);
    group.FloorNumber = storey;
    group.BuildingTypeId = 1;
    CRoomData room(1);
    room.RoomName = roomName;
    room.Mode = ResidentialMode();
    room.Walls.insert(wall);
    group.Rooms.insert(room);
    return group;
}

QString LastText()
{
    const QStringList texts = QuorelTest::AnsweredTexts();
    return texts.isEmpty() ? QString() : texts.last();
}


// The element dialogs whose number fields are typed by key events.
enum ElementDialog
{
    RoomDialog,
    WallDialog,
    FloorDialog,
    CeilingDialog,
    OpeningDialog,
};

// The texts of every line field of a dialog, in the order of its children.
QStringList LineTexts(const QDialog* dialog)
{
    QStringList texts;
    for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        texts << edit->objectName() + QLatin1Char('=') + edit->text();
    return texts;
}

// Types `text` over the whole field and ends the edit with `key`.
void TypeInto(QLineEdit* edit, const QString& text, Qt::Key key)
{
    // The window active again after a warning, so that Tab moves the focus
    // and so ends the edit.
    QWidget* window = edit->window();
    if (!window->isActiveWindow())
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, key);
}

// The refusal of a field as the dialogs say it: the field's caption, then
// the reason.
QString NamedRefusal(const QString& caption, const QString& reason)
{
    return QStringLiteral("«%1»:\n%2").arg(caption, reason);
}

QString OutOfRangeText(const QString& text, const QString& from, const QString& to)
{
    return QStringLiteral("Значение %1 вне допустимых пределов: от %2 до %3.").arg(text, from, to);
}
} // namespace

// One module laid out on the fixture database for every test function,
// without the report manager (its box forgotten), refilled before each.
class TestHeatLossDialogs : public QuorelTest::CModuleFixture<CQuorelHeatLoss>
{
    Q_OBJECT

public:
    TestHeatLossDialogs() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten)
    {
        m_project.buildingTypes = {Type(1, Residential()), Type(6, Public()), Type(7, Production())};
    }

private:
    QSharedPointer<CMessage> m_messages;

    CMessage& Messages() { return *m_messages; }

    // The module's building emptied, `height` m high, with 5 m/s of wind
    // (k_v 1) at the street temperature; `before` keeps it as it was, to be
    // put back for the other tests.
    CTab3Data& EmptyBuilding(double height, CTab3Data& before)
    {
        CTab3Data& building = m_module->GetTab3Data();
        before = building;
        building.Groups.clear();
        building.BuildingHeight = height;
        building.WindVelocity = 5.0;
        building.VelocityPressure = 1.0;
        QuorelHeatLoss::SetStreetTemperature(building, kStreet);
        return building;
    }


    // An element dialog opened on a record of the fixture's residential
    // mode (a public one for the room, whose workers count then) whose
    // `field` holds `stored`; `value` reads that field's value from the
    // dialog's record.
    std::unique_ptr<QDialog> ElementDialogOn(ElementDialog kind, const QString& field, double stored,
                                             std::function<double()>& value)
    {
        switch (kind)
        {
        case RoomDialog:
        {
            auto* dialog = new CRoomDialog(m_module.get(), m_messages);
            CRoomData room(1);
            room.RoomName = QStringLiteral("Кабинет");
            room.Mode = PublicMode();
            room.Square = 20.0;
            room.NumWorkers = 2;
            room.ExpenditureSanitary = 120.0;
            std::map<QString, std::function<double&(CRoomData&)>> members{
                {"lineEdit_2", [](CRoomData& r) -> double& { return r.Square; }},
                {"lineEdit_6", [](CRoomData& r) -> double& { return r.ExpenditureSanitary; }}};
            if (field == QLatin1String("m_pNumWorkersInRoomLE"))
            {
                room.NumWorkers = int(stored);
                room.ExpenditureSanitary = 60.0 * room.NumWorkers;
                value = [dialog] { return double(dialog->GetRoom().NumWorkers); };
            }
            else
            {
                members.at(field)(room) = stored;
                value = [dialog, member = members.at(field)] { return member(dialog->GetRoom()); };
            }
            dialog->SetRoom(room, Type(6, Public()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
            return std::unique_ptr<QDialog>(dialog);
        }
        case WallDialog:
        {
            auto* dialog = new CWallDialog(m_module.get(), m_messages);
            CWallData wall = NorthWall();
            std::map<QString, std::function<double&(CWallData&)>> members{
                {"lineEdit_1", [](CWallData& w) -> double& { return w.WallLength; }},
                {"lineEdit_2", [](CWallData& w) -> double& { return w.WallHeight; }},
                {"lineEdit_3", [](CWallData& w) -> double& { return w.WallSquareWithoutEmbrasure; }},
                {"lineEdit_5", [](CWallData& w) -> double& { return w.CalculatedTemperatureOuter; }}};
            members.at(field)(wall) = stored;
            value = [dialog, member = members.at(field)] { return member(dialog->GetWall()); };
            dialog->SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside,
                            field == QLatin1String("lineEdit_5") ? stored : kStreet, CEmbrasureData(0));
            return std::unique_ptr<QDialog>(dialog);
        }
        case FloorDialog:
        {
            auto* dialog = new CFloorDialog(m_module.get(), m_messages);
            // The area of a floor over an overlap is typed while the overlap
            // is chosen, the zones while the ground is.
            CFloorData floor = FloorOnGroundByNorms();
            if (field == QLatin1String("lineEdit_1"))
            {
                floor = CFloorData(1, QStringLiteral("Перекрытие 1"));
                floor.FloorDataOverlape = true;
            }
            floor.FloorSquare = 20.0;
            std::map<QString, std::function<double&(CFloorData&)>> members{
                {"lineEdit_1", [](CFloorData& f) -> double& { return f.FloorSquare; }},
                {"lineEdit_3", [](CFloorData& f) -> double& { return f.FloorSquare2; }},
                {"lineEdit_6", [](CFloorData& f) -> double& { return f.CalculatedTemperatureOuter; }}};
            members.at(field)(floor) = stored;
            value = [dialog, member = members.at(field)] {
                CFloorData copy = dialog->GetFloor();
                return member(copy);
            };
            dialog->SetFloor(floor, 1, ResidentialMode(), 20.0,
                             field == QLatin1String("lineEdit_6") ? stored : kStreet);
            return std::unique_ptr<QDialog>(dialog);
        }
        case CeilingDialog:
        {
            auto* dialog = new CCeilingDialog(m_module.get(), m_messages);
            CCeilingData ceiling(1);
            ceiling.NormalCeiling = true;
            ceiling.CeilingName = QStringLiteral("Покрытие бесчердачное");
            ceiling.CeilingSquareWithoutEmbrasure = 20.0;
            std::map<QString, std::function<double&(CCeilingData&)>> members{
                {"lineEdit_1", [](CCeilingData& c) -> double& { return c.CeilingSquareWithoutEmbrasure; }},
                {"lineEdit_4", [](CCeilingData& c) -> double& { return c.CalculatedTemperatureOuter; }}};
            members.at(field)(ceiling) = stored;
            value = [dialog, member = members.at(field)] { return member(dialog->GetCeiling()); };
            dialog->SetCeiling(ceiling, 1, 1, 0, ResidentialMode(), kAirInside,
                               ceiling.CeilingSquareWithoutEmbrasure,
                               field == QLatin1String("lineEdit_4") ? stored : kStreet, CEmbrasureData(0));
            return std::unique_ptr<QDialog>(dialog);
        }
        case OpeningDialog:
        {
            auto* dialog = new CEmbrasureDialog(m_module.get(), m_messages);
            CEmbrasureData opening = Opening(1, 1.5);
            if (field == QLatin1String("lineEdit_3"))
            {
                opening.EmbrasureNumber = int(stored);
                value = [dialog] { return double(dialog->GetEmbrasure().EmbrasureNumber); };
            }
            else
            {
                std::map<QString, std::function<double&(CEmbrasureData&)>> members{
                    {"lineEdit_1", [](CEmbrasureData& o) -> double& { return o.EmbrasureWidth; }},
                    {"lineEdit_2", [](CEmbrasureData& o) -> double& { return o.EmbrasureHeight; }},
                    {"lineEdit_5", [](CEmbrasureData& o) -> double& { return o.EmbrasureSquare; }},
                    {"lineEdit_6", [](CEmbrasureData& o) -> double& { return o.EmbrasureHeatTransfer; }}};
                members.at(field)(opening) = stored;
                value = [dialog, member = members.at(field)] { return member(dialog->GetEmbrasure()); };
            }
            dialog->SetEmbrasure(opening, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                                 QStringLiteral("С"), 1000.0);
            return std::unique_ptr<QDialog>(dialog);
        }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        LayOutShared();
        if (m_module)
            m_messages = m_module->GetMessage();
    }

    void init()
    {
        CModuleTest::init();
        FillModule(*m_module);
    }

    // ---- Opening dialog ----

    void openingNewInWallOpensOnWindowsByNorms()
    {
        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(CEmbrasureData(0), 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                            QStringLiteral("С"), 15.0);
        auto* groups = Child<QComboBox>(&dialog, "m_pEmbrasureTypeCmb");
        auto* types = Child<QComboBox>(&dialog, "m_pConstructionCmb");
        QCOMPARE(Items(groups), (QStringList{"ДВЕРЬ", WindowsGroup(), "ОТКРЫТЫЙ ПРОЕМ"}));
        QCOMPARE(groups->currentText(), WindowsGroup());
        // "По нормам: : " shows without its empty frame and glass; the stored
        // name stays the key.
        QCOMPARE(Items(types), (QStringList{QStringLiteral("По нормам"), PvcWindow()}));
        QCOMPARE(types->currentText(), QStringLiteral("По нормам"));
        QCOMPARE(types->currentData().toString(), ByNorms());
        QCOMPARE(dialog.GetEmbrasure().EmbrasureType, WindowsGroup() + QStringLiteral(": ") + ByNorms());

        CEmbrasureDialog skylight(m_module.get(), m_messages);
        skylight.SetEmbrasure(CEmbrasureData(0), 1, 1, CCornerAddition(), 0, ResidentialMode(), kAirInside, kStreet, QString(), 15.0);
        QCOMPARE(Items(Child<QComboBox>(&skylight, "m_pEmbrasureTypeCmb")),
                 (QStringList{"ОТКРЫТЫЙ ПРОЕМ", "ФОНАРИ"}));
        QCOMPARE(skylight.GetEmbrasure().EmbrasureGroup, QStringLiteral("ФОНАРИ"));
    }

    // Width 1,2 (decimal comma), height 1.5, count 2 (2,7 is no count and
    // is refused), area
    // 1.2 x 1.5 x 2 = 3.6. By norms k = 1 / 0.5 = 2; north wall, not a
    // corner: 1 + 0.1; loss = 2 x 3.6 x 46 x 1.1 = 364.32. The PVC type
    // (k 3): 3 x 3.6 x 46 x 1.1 = 546.48.
    void openingRecalculates()
    {
        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(CEmbrasureData(0), 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                            QStringLiteral("С"), 15.0);
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("1,2"));
        KeyIn(Edit(&dialog, "lineEdit_2"), QStringLiteral("1.5"));
        KeyIn(Edit(&dialog, "lineEdit_3"), QStringLiteral("2"));
        const CEmbrasureData& opening = dialog.GetEmbrasure();
        QCOMPARE(opening.EmbrasureNumber, 2);
        QuorelTest::ExpectMessageBox(NamedRefusal(QStringLiteral("Количество, шт"),
                                                  QStringLiteral("Значение \"2,7\" не является целым числом!")));
        KeyIn(Edit(&dialog, "lineEdit_3"), QStringLiteral("2,7"));
        QCOMPARE(LastText(), NamedRefusal(QStringLiteral("Количество, шт"),
                                          QStringLiteral("Значение \"2,7\" не является целым числом!")));
        QCOMPARE(opening.EmbrasureNumber, 2);
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QStringLiteral("2"));
        QCOMPARE(Edit(&dialog, "lineEdit_5")->text(), QStringLiteral("3.6"));
        QCOMPARE(opening.EmbrasureSquare, 3.6);
        QCOMPARE(opening.EmbrasureNormalMode, 1);
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("2"));
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("364.32"));

        Child<QComboBox>(&dialog, "m_pConstructionCmb")->setCurrentText(PvcWindow());
        QCOMPARE(opening.EmbrasureTypeType, PvcWindow());
        QCOMPARE(opening.EmbrasureType, WindowsGroup() + QStringLiteral(": ") + PvcWindow());
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("546.48"));

        // Text that is not a number is not read as 0: refused naming the
        // field when the edit ends, the width stays 1.2.
        QuorelTest::ExpectMessageBox(
            NamedRefusal(QStringLiteral("Ширина, м"), Messages().GetText(kMessageNotNumber, QStringLiteral("1,2x"))));
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("1,2x"));
        QCOMPARE(LastText(), NamedRefusal(QStringLiteral("Ширина, м"),
                                          Messages().GetText(kMessageNotNumber, QStringLiteral("1,2x"))));
        QCOMPARE(Edit(&dialog, "lineEdit_1")->text(), QStringLiteral("1.2"));
        QCOMPARE(opening.EmbrasureWidth, 1.2);
        QCOMPARE(opening.EmbrasureSquare, 3.6);
        // Put there by the program, the text is refused at OK alike.
        Edit(&dialog, "lineEdit_1")->setText(QStringLiteral("1,2x"));
        QuorelTest::ExpectMessageBox(
            NamedRefusal(QStringLiteral("Ширина, м"), Messages().GetText(kMessageNotNumber, QStringLiteral("1,2x"))));
        dialog.OnBnClickedBtnOk();
        QCOMPARE(LastText(), NamedRefusal(QStringLiteral("Ширина, м"),
                                          Messages().GetText(kMessageNotNumber, QStringLiteral("1,2x"))));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(opening.EmbrasureWidth, 1.2);
    }

    // A count is whole wherever it is shown: the opening dialog shows a stored
    // count of 2 as "2" (not "2.00"), and so do the wall's and the ceiling's
    // tables of openings.
    void openingCountShownWhole()
    {
        CEmbrasureData pair = Opening(1, 3.6);
        pair.EmbrasureWidth = 1.2;
        pair.EmbrasureHeight = 1.5;
        pair.EmbrasureNumber = 2;
        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(pair, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                            QStringLiteral("С"), 15.0);
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QStringLiteral("2"));
        QCOMPARE(Edit(&dialog, "lineEdit_5")->text(), QStringLiteral("3.6"));
        CEmbrasureDialog fresh(m_module.get(), m_messages);
        fresh.SetEmbrasure(CEmbrasureData(0), 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                           QStringLiteral("С"), 15.0);
        QCOMPARE(Edit(&fresh, "lineEdit_3")->text(), QStringLiteral("0"));

        CWallData wall = NorthWall();
        wall.Embrasures.insert(pair);
        CWallDialog wallDialog(m_module.get(), m_messages);
        wallDialog.SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
        auto* wallTable = Child<QTableWidget>(&wallDialog, "m_pEmbrasuresTableWidget");
        QCOMPARE(wallTable->item(0, 3)->text(), QStringLiteral("2"));

        CCeilingData ceiling(1);
        ceiling.CeilingSquareWithoutEmbrasure = 20.0;
        CEmbrasureData skylights = pair;
        skylights.EmbrasureGroup = QStringLiteral("ФОНАРИ");
        skylights.EmbrasureType = QStringLiteral("ФОНАРИ: ") + ByNorms();
        ceiling.Embrasures.insert(skylights);
        CCeilingDialog ceilingDialog(m_module.get(), m_messages);
        ceilingDialog.SetCeiling(ceiling, 1, 1, 0, ResidentialMode(), kAirInside, 20.0, kStreet, CEmbrasureData(0));
        QCOMPARE(Child<QTableWidget>(&ceilingDialog, "m_pEmbrasuresTableWidget")->item(0, 3)->text(),
                 QStringLiteral("2"));
    }

    // The construction's layer list shows each stored thickness and
    // conductivity with the digits it has: no tail of zeros, no digit lost.
    void layerListShowsStoredValues()
    {
        QuorelMaterialDatabase::TLayerSet layers;
        layers.insert(QuorelMaterialDatabase::CLayerData(1, QStringLiteral("Бетоны: Железобетон 2500"), 20.0, 1.86));
        layers.insert(QuorelMaterialDatabase::CLayerData(2, QStringLiteral("Утеплители: Пенополистирол"), 12.3456,
                                                         0.0412345));
        QStringList shown;
        QuorelTest::AnswerNextDialog(QStringLiteral("Состав конструкции"), [&shown](QDialog* window) {
            auto* table = Child<QTableWidget>(window, "m_pLayersTable");
            for (int row = 0; row < table->rowCount(); ++row)
                shown << table->item(row, 1)->text() + QLatin1Char('|') + table->item(row, 2)->text();
            window->reject();
        });
        QuorelHeatLoss::ShowLayerList({}, layers, nullptr);
        QCOMPARE(shown, (QStringList{QStringLiteral("20|1.86"), QStringLiteral("12.3456|0.0412345")}));
    }

    // A room's element table shows a construction as a translation gives it
    // ("По нормам" as "By the norms"); the element's layers and the element
    // deleted are found by the number and the name the room stores, never by
    // the texts of the row.
    void roomElementFoundByItsStoredName()
    {
        CConstructionData byNorms = Construction(QStringLiteral("По нормам"), {2.0});
        byNorms.Layers.insert(
            QuorelMaterialDatabase::CLayerData(1, QStringLiteral("Бетоны: Железобетон 2500"), 20.0, 1.86));
        m_module->m_wallConstructions.insert(byNorms);
        const QuorelTest::CHostileTranslator translator({{QStringLiteral("По нормам"), QStringLiteral("By the norms")}});

        CRoomData room(1);
        room.RoomName = QStringLiteral("Комната");
        room.Square = 20.0;
        room.Mode = ResidentialMode();
        CWallData first = NorthWall(); // 1, "Стена 1"
        CWallData second(7);
        second.WallName = QStringLiteral("По нормам");
        second.WallDirection = QStringLiteral("С");
        second.WallLength = 4;
        second.WallHeight = 3;
        second.WallSquareWithoutEmbrasure = 12;
        room.Walls = {first, second};
        CRoomDialog dialog(m_module.get(), m_messages);
        dialog.SetRoom(room, Type(1, Residential()), 1, 3.0, CEmbrasureData(0), CEmbrasureData(0));
        auto* walls = Child<QTableWidget>(&dialog, "m_pWallsTableWidget");
        QCOMPARE(walls->rowCount(), 2);
        QCOMPARE(walls->item(1, 0)->text(), QStringLiteral("7"));
        QCOMPARE(walls->item(1, 1)->text(), QStringLiteral("By the norms"));

        // The layers of the stored construction "По нормам".
        walls->setCurrentCell(1, 1);
        QString material;
        QuorelTest::AnswerNextDialog(QStringLiteral("Состав конструкции"), [&material](QDialog* window) {
            material = Child<QTableWidget>(window, "m_pLayersTable")->item(0, 0)->text();
            window->reject();
        });
        Child<QPushButton>(&dialog, "m_pShowLayersBtnW")->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(material, QStringLiteral("Бетоны: Железобетон 2500"));

        // A row whose texts were changed still deletes its own wall: 7, not 1.
        walls->item(1, 0)->setText(QStringLiteral("1"));
        walls->item(1, 1)->setText(QStringLiteral("Стена 1"));
        QuorelTest::ExpectMessageBox(Messages().GetText(11), QMessageBox::Yes);
        dialog.slotClickedBtnWallDelete();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
        QCOMPARE(dialog.GetRoom().Walls.size(), std::size_t(1));
        QCOMPARE(dialog.GetRoom().Walls.begin()->WallId, 1u);
        QCOMPARE(walls->rowCount(), 1);
        QCOMPARE(walls->item(0, 1)->text(), QStringLiteral("Стена 1"));
    }

    // The openings of a wall are found by the number kept with their rows:
    // the type shows without its empty frame and glass ("По нормам"), and a
    // row whose texts were changed still deletes its own opening.
    void openingFoundByItsNumber()
    {
        CWallData wall = NorthWall();
        CEmbrasureData kept = Opening(2, 1.5);
        CEmbrasureData removed = Opening(5, 2.0);
        wall.Embrasures = {kept, removed};
        CWallDialog dialog(m_module.get(), m_messages);
        dialog.SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
        auto* table = Child<QTableWidget>(&dialog, "m_pEmbrasuresTableWidget");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("5"));
        QCOMPARE(table->item(1, 1)->text(), WindowsGroup() + QStringLiteral(": По нормам"));
        table->item(1, 0)->setText(QStringLiteral("2"));
        table->setCurrentCell(1, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление проёма?"));
        dialog.OnBnClickedBtnEmbrasureDelete();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(dialog.GetWall().Embrasures.size(), std::size_t(1));
        QCOMPARE(dialog.GetWall().Embrasures.begin()->EmbrasureId, 2u);
        QCOMPARE(table->rowCount(), 1);
    }

    void openingRefusals_data()
    {
        QTest::addColumn<int>("isWall");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("message"); // 0: accepted
        // Allowed area 15 m2.
        QTest::newRow("fills the wall") << 1 << "5" << "3" << "1" << 0;
        QTest::newRow("larger than the wall") << 1 << "5" << "3.002" << "1" << 44;
        QTest::newRow("larger than the ceiling") << 0 << "5" << "3.002" << "1" << 45;
        QTest::newRow("no count") << 1 << "1" << "1" << "0" << 53;
        QTest::newRow("no width") << 1 << "0" << "1" << "1" << 53;
        // Refused when the edit ends, the field named and back at 1 m.
        QTest::newRow("negative width") << 1 << "-1" << "1" << "1" << kRangeMessage;
    }

    void openingRefusals()
    {
        QFETCH(int, isWall);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, count);
        QFETCH(int, message);
        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(CEmbrasureData(0), 1, 1, CCornerAddition(), isWall, ResidentialMode(), kAirInside, kStreet,
                            isWall ? QStringLiteral("С") : QString(), 15.0);
        if (message == kRangeMessage)
        {
            // Typed: refused as the edit ends, naming the field, which shows
            // the width in force again; OK then takes the opening.
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            TypeInto(Edit(&dialog, "lineEdit_1"), QStringLiteral("1"), Qt::Key_Tab);
            KeyIn(Edit(&dialog, "lineEdit_2"), height);
            KeyIn(Edit(&dialog, "lineEdit_3"), count);
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Ширина, м»:"));
            TypeInto(Edit(&dialog, "lineEdit_1"), width, Qt::Key_Tab);
            QCOMPARE(QuorelTest::AnsweredTexts(),
                     QStringList{NamedRefusal(QStringLiteral("Ширина, м"), LengthRangeText(width))});
            QCOMPARE(Edit(&dialog, "lineEdit_1")->text(), QStringLiteral("1"));
            QCOMPARE(dialog.GetEmbrasure().EmbrasureWidth, 1.0);
            dialog.OnBnClickedBtnOk();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            return;
        }
        KeyIn(Edit(&dialog, "lineEdit_1"), width);
        KeyIn(Edit(&dialog, "lineEdit_2"), height);
        KeyIn(Edit(&dialog, "lineEdit_3"), count);
        if (message != 0)
            QuorelTest::ExpectMessageBox(Messages().GetText(message));
        dialog.OnBnClickedBtnOk();
        if (message == 0)
        {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        }
        else
        {
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(LastText(), Messages().GetText(message));
        }
    }

    // An opening of a catalogue type holding its own values where the
    // catalogue now gives others (its k 1.613, the catalogue's 3 for the
    // PVC window): the dialog says so beside the type and keeps the
    // opening's own; accepted untouched, the opening is as stored and the
    // dialog has no change. A type whose values agree says nothing.
    void openingOwnTypeValuesKeptAndSaid()
    {
        CEmbrasureData stored(6);
        stored.EmbrasureType = WindowsGroup() + QStringLiteral(": ") + PvcWindow();
        stored.EmbrasureGroup = WindowsGroup();
        CEmbrasureTypeValues own = OpeningType(3.0);
        own.EmbrasureTypeKHeatTransfer = 1.613;
        stored.SetTypeValues(PvcWindow(), own);
        stored.EmbrasureWidth = 1.25;
        stored.EmbrasureHeight = 1.5;
        stored.EmbrasureNumber = 1;
        stored.EmbrasureSquare = 1.875;
        stored.EmbrasureHeatTransfer = 1.613;
        stored.EmbrasureHeatLoss = 153.0;
        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(stored, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet, QStringLiteral("С"), 15.0);
        const QLabel* notice = Child<QLabel>(&dialog, "m_pTypeNotice");
        QVERIFY(notice);
        QVERIFY(notice->isVisibleTo(&dialog));
        QVERIFY2(notice->text().startsWith(QStringLiteral("В базе проёмов для \""))
                     && notice->text().contains(QStringLiteral("\nK теплопередачи, Вт/м2 К: 3 (в проекте 1.613)\n"))
                     && notice->text().endsWith(QStringLiteral("Проект сохраняет свои.")),
                 qPrintable(notice->text()));
        QVERIFY(!dialog.HasChanges());
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(RecordText(dialog.GetEmbrasure()), RecordText(stored));

        stored.SetTypeValues(PvcWindow(), OpeningType(3.0));
        dialog.SetEmbrasure(stored, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet, QStringLiteral("С"), 15.0);
        QVERIFY(!notice->isVisibleTo(&dialog));
    }

    // The opening's type is a value of the opening: picked away by the
    // keyboard, the type takes the catalogue's values (PVC k 3 -> by norms);
    // picked back, the opening holds again the values it was shown with
    // (its own k 1.613, D1 6, D2 5, D3 4), not the catalogue's 3, and the
    // dialog has no change. The same through the group: «ДВЕРЬ» and back
    // to the windows brings back the PVC window with its own values.
    void openingTypePickedBackBringsItsValues()
    {
        CEmbrasureData stored(6);
        stored.EmbrasureType = WindowsGroup() + QStringLiteral(": ") + PvcWindow();
        stored.EmbrasureGroup = WindowsGroup();
        CEmbrasureTypeValues own = OpeningType(3.0);
        own.EmbrasureTypeKHeatTransfer = 1.613;
        stored.SetTypeValues(PvcWindow(), own);
        stored.EmbrasureWidth = 1.25;
        stored.EmbrasureHeight = 1.5;
        stored.EmbrasureNumber = 1;
        stored.EmbrasureSquare = 1.875;
        stored.EmbrasureHeatTransfer = 1.613;
        // As calculated in mode 1 (D1 6 the air permeability of a residential
        // building): 1.613 x 1.875 x 46 x 1.1 (north) = 153.033375 W.
        stored.EmbrasureHeatLoss = 153.033375;
        stored.EmbrasureAirPermeability = 6.0;
        stored.EmbrasureNormalMode = 1;
        CEmbrasureDialog dialog(m_module.get(), m_messages);
        CDialogCloser closer{&dialog};
        dialog.SetEmbrasure(stored, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                            QStringLiteral("С"), 15.0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* groups = Child<QComboBox>(&dialog, "m_pEmbrasureTypeCmb");
        auto* types = Child<QComboBox>(&dialog, "m_pConstructionCmb");
        QCOMPARE(types->currentText(), PvcWindow());
        // Both lists are views of the opening's declared choices.
        QVERIFY(QuorelModuleSkeleton::ChoiceValueOf(groups) && QuorelModuleSkeleton::ChoiceValueOf(types));
        QCOMPARE(QuorelModuleSkeleton::ChoiceValueOf(groups)->Spec().Key(), QStringLiteral("EmbrasureGroup"));
        QCOMPARE(QuorelModuleSkeleton::ChoiceValueOf(types)->Spec().Key(), QStringLiteral("EmbrasureTypeType"));
        const auto press = [](QComboBox* combo, Qt::Key key) {
            combo->setFocus();
            QTest::keyClick(combo, key);
        };

        press(types, Qt::Key_Up);
        QCOMPARE(types->currentData().toString(), ByNorms());
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeType, ByNorms());
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeKHeatTransfer, 0.0);
        QVERIFY(dialog.HasChanges());
        press(types, Qt::Key_Down);
        QCOMPARE(types->currentText(), PvcWindow());
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeKHeatTransfer, 1.613);
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeK1, 6.0);
        QCOMPARE(dialog.GetEmbrasure().EmbrasureHeatTransfer, 1.613);
        QCOMPARE(RecordText(dialog.GetEmbrasure()), RecordText(stored));
        QVERIFY(!dialog.HasChanges());

        // Windows -> doors (the group before) -> windows.
        QCOMPARE(groups->currentText(), WindowsGroup());
        press(groups, Qt::Key_Up);
        QCOMPARE(groups->currentText(), QStringLiteral("ДВЕРЬ"));
        QCOMPARE(dialog.GetEmbrasure().EmbrasureType, QStringLiteral("ДВЕРЬ: ") + ByNorms());
        QVERIFY(dialog.HasChanges());
        press(groups, Qt::Key_Down);
        QCOMPARE(groups->currentText(), WindowsGroup());
        QCOMPARE(types->currentText(), PvcWindow());
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeKHeatTransfer, 1.613);
        QCOMPARE(RecordText(dialog.GetEmbrasure()), RecordText(stored));
        QVERIFY(!dialog.HasChanges());
    }

    // A floor's type is a value of the floor in the list of its kind and
    // way: the tick of the type by norms and the ground / overlap buttons,
    // changed by the keyboard, show their list's first type and the floor
    // takes it; changed back, the floor's construction «Перекрытие 1» comes
    // back and the dialog has no change.
    void floorTypeComesBackWithItsWay()
    {
        CFloorData stored(1, QStringLiteral("Перекрытие 1"));
        stored.FloorDataOverlape = true;
        stored.FloorSquare = 20.0;
        CFloorDialog dialog(m_module.get(), m_messages);
        CDialogCloser closer{&dialog};
        dialog.SetFloor(stored, 1, ResidentialMode(), 20.0, kStreet);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* overlap = Child<QComboBox>(&dialog, "m_pOverlapeCmb");
        QCOMPARE(overlap->currentText(), QStringLiteral("Перекрытие 1"));
        const auto press = [](QAbstractButton* button) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        };
        auto* norms = Child<QCheckBox>(&dialog, "m_pFloorTypeOnNormChb");
        press(norms);
        QVERIFY(dialog.GetFloor().NormalFloor);
        QCOMPARE(dialog.GetFloor().FloorName, overlap->currentData().toString());
        QVERIFY(dialog.GetFloor().FloorName != QStringLiteral("Перекрытие 1"));
        QVERIFY(dialog.HasChanges());
        press(norms);
        QVERIFY(!dialog.GetFloor().NormalFloor);
        QCOMPARE(dialog.GetFloor().FloorName, QStringLiteral("Перекрытие 1"));
        QCOMPARE(overlap->currentText(), QStringLiteral("Перекрытие 1"));
        QVERIFY(!dialog.HasChanges());

        // On the ground: the ground list's construction; back over the
        // overlap: the floor's own again.
        press(Child<QRadioButton>(&dialog, "radioButton_2"));
        QVERIFY(!dialog.GetFloor().FloorDataOverlape);
        QCOMPARE(dialog.GetFloor().FloorName, QStringLiteral("Пол 1"));
        QVERIFY(dialog.HasChanges());
        press(Child<QRadioButton>(&dialog, "radioButton_1"));
        QVERIFY(dialog.GetFloor().FloorDataOverlape);
        QCOMPARE(dialog.GetFloor().FloorName, QStringLiteral("Перекрытие 1"));
        QVERIFY(!dialog.HasChanges());
    }

    // A group's purpose is a value of the group: another purpose picked by
    // the keyboard takes the project's values of it; the purpose shown
    // picked back brings back the values the group held with it (air 0.7,
    // ventilation 2.5, stored where the project now gives 1 and 0.5), and
    // the dialog has no change. A widget changed by the program, not the
    // user, is no change of the group.
    void groupPurposePickedBackKeepsItsValues()
    {
        CGroupData stored(1);
        stored.GroupName = Public();
        stored.Floor = QStringLiteral("1");
        stored.FloorNumber = 1;
        stored.BuildingTypeId = 6;
        stored.BuildingTypeName = Public();
        stored.BuildingTypeAirCoefficient = 0.7;
        stored.BuildingTypeVentilation = 2.5;
        CGroupDialog dialog(m_module.get(), m_messages);
        CDialogCloser closer{&dialog};
        QuorelTest::ExpectMessageBox(Messages().GetText(kMessageGroupPurposeDiffers).left(20), QMessageBox::Ok);
        dialog.SetGroup(stored);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* purposes = Child<QComboBox>(&dialog, "m_pPurposeCmb");
        QCOMPARE(purposes->currentText(), Public());
        purposes->setFocus();
        QTest::keyClick(purposes, Qt::Key_Down);
        QCOMPARE(dialog.GetGroup().GroupName, Production());
        QCOMPARE(dialog.GetGroup().BuildingTypeId, 7);
        QCOMPARE(dialog.GetGroup().BuildingTypeAirCoefficient, 1.0);
        QVERIFY(dialog.HasChanges());
        QTest::keyClick(purposes, Qt::Key_Up);
        QCOMPARE(dialog.GetGroup().GroupName, Public());
        QCOMPARE(dialog.GetGroup().BuildingTypeAirCoefficient, 0.7);
        QCOMPARE(dialog.GetGroup().BuildingTypeVentilation, 2.5);
        QCOMPARE(RecordText(dialog.GetGroup()), RecordText(stored));
        QVERIFY(!dialog.HasChanges());

        // The storey list set by the program: neither the group nor the
        // dialog changes.
        {
            const QSignalBlocker blocker(Child<QComboBox>(&dialog, "m_pFloorCmb"));
            Child<QComboBox>(&dialog, "m_pFloorCmb")->setCurrentIndex(5);
        }
        QCOMPARE(dialog.GetGroup().Floor, QStringLiteral("1"));
        QVERIFY(!dialog.HasChanges());
    }

    // The room's «Нет»/«Да» lists and corner tick are views of its ticks:
    // found as such, a pick by the keyboard is the room's, picked back the
    // room is as shown.
    void roomTicksAreTheRoomsValues()
    {
        CGroupData group = OneWallGroup(Residential(), 1, QStringLiteral("Комната"), NorthWall());
        CRoomData room = *group.Rooms.begin();
        room.Square = 20.0;
        room.KInfiltration = 0.15;
        CRoomDialog dialog(m_module.get(), m_messages);
        CDialogCloser closer{&dialog};
        dialog.SetRoom(room, Type(1, Residential()), 1, 3.0, CEmbrasureData(0), CEmbrasureData(0));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const CRoomData shown = dialog.GetRoom();
        auto* kitchen = Child<QComboBox>(&dialog, "m_pKitchenCmb");
        QVERIFY(QuorelModuleSkeleton::FlagValueOf(kitchen));
        QCOMPARE(QuorelModuleSkeleton::FlagValueOf(kitchen)->Spec().Key(), QStringLiteral("IsKitchen"));
        QVERIFY(QuorelModuleSkeleton::FlagValueOf(Child<QCheckBox>(&dialog, "m_pAngleRoomChb")));
        QVERIFY(QuorelModuleSkeleton::ChoiceValueOf(Child<QComboBox>(&dialog, "m_pModesCmb")));
        kitchen->setFocus();
        QTest::keyClick(kitchen, Qt::Key_Down);
        QVERIFY(dialog.GetRoom().IsKitchen);
        // A kitchen's air: 3 m3/h a m2 of its 20 m2.
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 60.0);
        QVERIFY(dialog.HasChanges());
        QTest::keyClick(kitchen, Qt::Key_Up);
        QVERIFY(!dialog.GetRoom().IsKitchen);
        QCOMPARE(RecordText(dialog.GetRoom()), RecordText(shown));
        QVERIFY(!dialog.HasChanges());
    }

    // A stored type of other than four parts reopens on the default group
    // and the first type, and the type text is rewritten from them.
    void openingStoredTypeReopened()
    {
        CEmbrasureData stored(3);
        stored.EmbrasureType = WindowsGroup() + QStringLiteral(": ") + PvcWindow();
        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(stored, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet, QStringLiteral("С"), 15.0);
        QCOMPARE(Child<QComboBox>(&dialog, "m_pConstructionCmb")->currentText(), PvcWindow());
        QCOMPARE(dialog.GetEmbrasure().EmbrasureId, 3u);

        stored.EmbrasureType = QStringLiteral("ДВЕРЬ");
        dialog.SetEmbrasure(stored, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet, QStringLiteral("С"), 15.0);
        QCOMPARE(dialog.GetEmbrasure().EmbrasureType, WindowsGroup() + QStringLiteral(": ") + ByNorms());
    }

    // An opening as the project holds it, of a type the opening-type
    // catalogue lacks (or of a group it lacks): the dialog lists the group
    // and type marked "(нет в базе)" instead of the first ones, OK without a
    // change leaves the opening as it was, and an edit recalculates with the
    // type values the opening holds: k 2.75, 1.6 x 1.5 = 2.4 m2 on a north
    // wall, not a corner: 2.75 x 2.4 x 46 x 1.1 = 333.96 W. Another type
    // takes the catalogue's values (PVC k 3: 3 x 2.4 x 46 x 1.1 = 364.32),
    // the opening's own again its own.
    void openingTypeNotInTheCatalogueKept_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("shownGroup");
        const QString glazing = QStringLiteral("ВИТРАЖИ");
        QTest::newRow("type not in the catalogue") << WindowsGroup() << WindowsGroup();
        QTest::newRow("group not in the catalogue") << glazing << glazing + QStringLiteral(" (нет в базе)");
    }

    void openingTypeNotInTheCatalogueKept()
    {
        QFETCH(QString, group);
        QFETCH(QString, shownGroup);
        const QString type = QStringLiteral("Окно: прежнего каталога: двойное");
        CEmbrasureData stored(4);
        stored.EmbrasureType = group + QStringLiteral(": ") + type;
        stored.EmbrasureGroup = group;
        stored.EmbrasureTypeType = type;
        stored.EmbrasureTypeK1 = 6.5;
        stored.EmbrasureTypeK2 = 5.5;
        stored.EmbrasureTypeK3 = 4.5;
        stored.EmbrasureTypeKHeatTransfer = 2.75;
        stored.EmbrasureWidth = 1.25;
        stored.EmbrasureHeight = 1.5;
        stored.EmbrasureNumber = 1;
        stored.EmbrasureSquare = 1.875;
        stored.EmbrasureHeatTransfer = 2.75;
        stored.EmbrasureHeatLoss = 260.90625;
        const auto values = [](const CEmbrasureData& o) {
            return QVariantList{o.EmbrasureType,   o.EmbrasureGroup,  o.EmbrasureTypeType,
                                o.EmbrasureTypeK1, o.EmbrasureTypeK2, o.EmbrasureTypeK3,
                                o.EmbrasureTypeKHeatTransfer,         o.EmbrasureSquare,
                                o.EmbrasureHeatTransfer,              o.EmbrasureHeatLoss};
        };

        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(stored, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet, QStringLiteral("С"), 15.0);
        auto* groups = Child<QComboBox>(&dialog, "m_pEmbrasureTypeCmb");
        auto* types = Child<QComboBox>(&dialog, "m_pConstructionCmb");
        QCOMPARE(groups->currentText(), shownGroup);
        QCOMPARE(types->currentText(), type + QStringLiteral(" (нет в базе)"));
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(values(dialog.GetEmbrasure()), values(stored));

        dialog.SetEmbrasure(stored, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet, QStringLiteral("С"), 15.0);
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("1.6"));
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeType, type);
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeKHeatTransfer, 2.75);
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("333.96"));

        groups->setCurrentText(WindowsGroup());
        types->setCurrentText(PvcWindow());
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeKHeatTransfer, 3.0);
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("364.32"));
        if (group != WindowsGroup())
            groups->setCurrentText(shownGroup);
        else
            types->setCurrentText(type + QStringLiteral(" (нет в базе)"));
        QCOMPARE(types->currentText(), type + QStringLiteral(" (нет в базе)"));
        QCOMPARE(dialog.GetEmbrasure().EmbrasureType, stored.EmbrasureType);
        QCOMPARE(dialog.GetEmbrasure().EmbrasureTypeK1, 6.5);
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("333.96"));
    }

    // Opening-type values of the database: empty reads 0, a number with a
    // decimal point reads as such, anything that is no finite number makes
    // the type unusable (and never a silent 0 W).
    void openingTypeValuesFromTheDatabase_data()
    {
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<double>("k");
        QTest::newRow("numbers") << "2.5" << "0.1" << true << 2.5;
        QTest::newRow("empty height") << "2.5" << "" << true << 2.5;
        QTest::newRow("nan") << "nan" << "0.1" << false << 0.0;
        QTest::newRow("word") << "2.5" << "высота" << false << 2.5;
        QTest::newRow("infinite") << "1e999" << "0.1" << false << 0.0;
    }

    void openingTypeValuesFromTheDatabase()
    {
        QFETCH(QString, transfer);
        QFETCH(QString, height);
        QFETCH(bool, usable);
        QFETCH(double, k);
        const QuorelEmbrasureDatabase::CEmbrasureEntry entry(QStringLiteral("Окно: ПВХ: двойное"), QStringLiteral("6"),
                                                             QStringLiteral("10"), QString(), height, transfer);
        const CEmbrasureTypeValues values = EmbrasureTypeValues(entry);
        QCOMPARE(values.NumbersUsable, usable);
        QCOMPARE(values.EmbrasureTypeKHeatTransfer, k);
        QCOMPARE(values.EmbrasureTypeK1, 6.0);
        QCOMPARE(values.EmbrasureTypeK3, 0.0);
    }

    // A type without usable values is named when chosen, shows no loss, and
    // OK is refused until another type is chosen.
    void openingTypeWithoutNumbers()
    {
        const QString broken = QStringLiteral("Окно: из другой базы: тройное");
        CEmbrasureTypeValues values = OpeningType(0.0);
        values.NumbersUsable = false;
        m_module->m_embrasureTypes[WindowsGroup()][broken] = values;
        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(CEmbrasureData(0), 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                            QStringLiteral("С"), 15.0);
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("1"));
        KeyIn(Edit(&dialog, "lineEdit_2"), QStringLiteral("1.5"));
        KeyIn(Edit(&dialog, "lineEdit_3"), QStringLiteral("1"));
        const QString said = Messages().GetText(kMessageUnusableOpeningType)
                                 .arg(WindowsGroup() + QStringLiteral(": ") + OpeningTypeText(broken));
        QuorelTest::ExpectMessageBox(said);
        Child<QComboBox>(&dialog, "m_pConstructionCmb")->setCurrentText(OpeningTypeText(broken));
        QCOMPARE(LastText(), said);
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QString()); // no loss shown
        QCOMPARE(dialog.GetEmbrasure().EmbrasureHeatLoss, 0.0);
        // Said once for the choice, not at every keystroke.
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("1.2"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QuorelTest::ExpectMessageBox(said);
        dialog.OnBnClickedBtnOk();
        QCOMPARE(LastText(), said);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // By norms: k 2, 1.2 x 1.5 = 1.8 m2, 2 x 1.8 x 46 x 1.1 = 182.16 W.
        Child<QComboBox>(&dialog, "m_pConstructionCmb")->setCurrentText(QStringLiteral("По нормам"));
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("182.16"));
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // ---- Wall dialog ----

    // Construction "Стена 1" with K 2, orientation В (addition 0.1), not a
    // corner: 5 x 3 = 15 m2, loss = 15 x 46 x 2 x 1.1 = 1518.
    void wallRecalculates()
    {
        CWallDialog dialog(m_module.get(), m_messages);
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена 1");
        dialog.SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
        QCOMPARE(Items(Child<QComboBox>(&dialog, "m_pWallTypeCmb")), (QStringList{"По нормам", "Стена 1"}));
        QCOMPARE(Child<QComboBox>(&dialog, "m_pWallOrientationCmb")->itemText(0), QStringLiteral("В"));
        QCOMPARE(dialog.GetWall().WallDirection, QStringLiteral("В"));

        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("5"));
        KeyIn(Edit(&dialog, "lineEdit_2"), QStringLiteral("3,0"));
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QStringLiteral("15"));
        QCOMPARE(dialog.GetWall().WallSquareWithoutEmbrasure, 15.0);
        QCOMPARE(Edit(&dialog, "lineEdit_4")->text(), QStringLiteral("15"));
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("1518"));
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("1518"));

        // Gross area typed: length and height stay.
        KeyIn(Edit(&dialog, "lineEdit_3"), QStringLiteral("14"));
        QCOMPARE(dialog.GetWall().WallLength, 5.0);
        QCOMPARE(dialog.GetWall().WallHeight, 3.0);
        // 14 x 46 x 2 x 1.1 = 1416.8
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("1416.8"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // By norms: k = 1 / Walls. With Walls 0.5 the loss equals the
    // construction's above (1518); with Walls 0 the wall has no coefficient:
    // 0, no loss shown, never inf.
    void wallByNorms_data()
    {
        QTest::addColumn<double>("walls");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("loss");
        QTest::newRow("norm 0.5") << 0.5 << QStringLiteral("1518") << 1518.0;
        QTest::newRow("norm 0") << 0.0 << QString() << 0.0;
    }

    void wallByNorms()
    {
        QFETCH(double, walls);
        QFETCH(QString, shown);
        QFETCH(double, loss);
        CModeData mode = ResidentialMode();
        mode.Norms.Walls = walls;
        CWallData wall(1);
        wall.WallName = QStringLiteral("По нормам");
        wall.WallDirection = QStringLiteral("С");
        CWallDialog dialog(m_module.get(), m_messages);
        dialog.SetWall(wall, 1, 1, 0, mode, kAirInside, kStreet, CEmbrasureData(0));
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("5"));
        KeyIn(Edit(&dialog, "lineEdit_2"), QStringLiteral("3"));
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), shown);
        QCOMPARE(dialog.GetWall().WallHeatLoss, loss);
        QVERIFY(std::isfinite(dialog.GetWall().WallHeatLossEmbrasure));
        QCOMPARE(dialog.GetWall().NormalMode, 1);
    }

    // The manual's example: its first wall opens on its construction (its
    // norms' mode not taken, -1). A type by norms fills the room's mode in;
    // the construction chosen again brings back the wall as the project
    // holds it, the mode -1 too, and the dialog has nothing to ask about.
    void wallTypePutBackBringsTheStoredWall()
    {
        // A module of its own: the example's building values stay out of
        // the shared one.
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(QuorelTest::LoadProject(*module, QuorelTest::ExampleProjectPath(QStringLiteral("heatloss.xml"))));
        QVERIFY(!module->GetTab3Data().Groups.empty());
        const CGroupData& group = *module->GetTab3Data().Groups.begin();
        QVERIFY(!group.Rooms.empty());
        const CRoomData& room = *group.Rooms.begin();
        QVERIFY(!room.Walls.empty());
        const CWallData& stored = *room.Walls.begin();
        QCOMPARE(stored.WallName, QStringLiteral("Стена кирпичная"));
        QCOMPARE(stored.NormalMode, -1);

        CWallDialog dialog(module.get(), module->GetMessage());
        dialog.SetWall(stored, group.BuildingTypeId, group.FloorNumber, room.AngleRoom ? 1 : 0, room.Mode,
                       room.AirSpecificGravityInter, stored.CalculatedTemperatureOuter, CEmbrasureData(0),
                       room.Walls);
        QVERIFY(!dialog.HasChanges());
        auto* type = Child<QComboBox>(&dialog, "m_pWallTypeCmb");
        const int shown = type->currentIndex();
        QCOMPARE(type->itemData(shown).toString(), stored.WallName);
        const int byNorms = type->findData(ByNormsWallType());
        QVERIFY(byNorms >= 0 && byNorms != shown);

        type->setCurrentIndex(byNorms);
        QVERIFY(dialog.HasChanges());
        QCOMPARE(dialog.GetWall().WallName, ByNormsWallType());
        QCOMPARE(dialog.GetWall().NormalMode, static_cast<int>(room.Mode.ModeId));

        type->setCurrentIndex(shown);
        QVERIFY(!dialog.HasChanges());
        QCOMPARE(dialog.GetWall().WallName, stored.WallName);
        QCOMPARE(dialog.GetWall().NormalMode, -1);
        QCOMPARE(RecordText(dialog.GetWall()), RecordText(stored));
        QVERIFY(BoxTexts().isEmpty());
    }

    // A wall of a type the module's list lacks: the list shows it marked,
    // never another type in its place, and the dialog has nothing to ask
    // about. Another type picked by the keyboard is the wall's; the stored
    // type picked again brings back the norms' mode the wall held, and OK
    // untouched returns the wall as stored.
    void wallOfUnknownTypeKeptAndPutBack()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(QuorelTest::LoadProject(*module, QuorelTest::ExampleProjectPath(QStringLiteral("heatloss.xml"))));
        QVERIFY(!module->GetTab3Data().Groups.empty());
        const CGroupData& group = *module->GetTab3Data().Groups.begin();
        QVERIFY(!group.Rooms.empty());
        const CRoomData& room = *group.Rooms.begin();
        QVERIFY(!room.Walls.empty());
        CWallData stored = *room.Walls.begin();
        stored.WallName = QStringLiteral("Нечто");

        CWallDialog dialog(module.get(), module->GetMessage());
        dialog.SetWall(stored, group.BuildingTypeId, group.FloorNumber, room.AngleRoom ? 1 : 0, room.Mode,
                       room.AirSpecificGravityInter, stored.CalculatedTemperatureOuter, CEmbrasureData(0),
                       room.Walls);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* type = Child<QComboBox>(&dialog, "m_pWallTypeCmb");
        QCOMPARE(type->currentText(), QStringLiteral("Нечто (нет в базе)"));
        QCOMPARE(type->itemData(type->currentIndex()).toString(), stored.WallName);
        QVERIFY(!dialog.HasChanges());
        const QString storedText = RecordText(dialog.GetWall());

        // The by-norms type picked: it fills the room's mode in.
        type->setFocus();
        const int byNorms = type->findData(ByNormsWallType());
        QVERIFY(byNorms >= 0);
        while (type->currentIndex() > byNorms)
            QTest::keyClick(type, Qt::Key_Up);
        QCOMPARE(dialog.GetWall().WallName, ByNormsWallType());
        QCOMPARE(dialog.GetWall().NormalMode, static_cast<int>(room.Mode.ModeId));
        QVERIFY(dialog.HasChanges());

        // The stored type picked again: the mode as stored.
        while (type->itemData(type->currentIndex()).toString() != stored.WallName)
        {
            const int before = type->currentIndex();
            QTest::keyClick(type, Qt::Key_Down);
            QVERIFY(type->currentIndex() != before);
        }
        QCOMPARE(dialog.GetWall().WallName, stored.WallName);
        QCOMPARE(dialog.GetWall().NormalMode, stored.NormalMode);
        QCOMPARE(type->currentText(), QStringLiteral("Нечто (нет в базе)"));

        // Shown afresh and accepted untouched: the wall as stored.
        dialog.done(QDialog::Rejected);
        dialog.SetWall(stored, group.BuildingTypeId, group.FloorNumber, room.AngleRoom ? 1 : 0, room.Mode,
                       room.AirSpecificGravityInter, stored.CalculatedTemperatureOuter, CEmbrasureData(0),
                       room.Walls);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(Child<QPushButton>(&dialog, "m_pOkBtn"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(RecordText(dialog.GetWall()), storedText);
        QCOMPARE(dialog.GetWall().WallName, stored.WallName);
        QVERIFY(BoxTexts().isEmpty());
    }

    // The corner part belongs to the room. "Стена 1" (k 2), 5 x 3 = 15 m2,
    // dt 46, basic loss 15 x 46 x 2 = 1380, in a corner room:
    //   west wall beside a north wall: 0.05 (W) + 0.05 (room) -> 1380 x 1.10 = 1518
    //   west wall alone:                0.05 (W) + 0.10 (room) -> 1380 x 1.15 = 1587
    //   turned north (other wall north): 0.1 (N) + 0.05 (room) -> 1587
    void wallTakesTheRoomsCornerPart()
    {
        CWallData north(2);
        north.WallName = QStringLiteral("Стена 1");
        north.WallDirection = QStringLiteral("С");
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена 1");
        wall.WallDirection = QStringLiteral("З");
        wall.WallLength = 5;
        wall.WallHeight = 3;
        // The area typed in each dialog recalculates the wall.
        wall.WallSquareWithoutEmbrasure = 14;

        CWallDialog dialog(m_module.get(), m_messages);
        dialog.SetWall(wall, 1, 1, 1, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0), {north, wall});
        KeyIn(Edit(&dialog, "lineEdit_3"), QStringLiteral("15"));
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("1518"));

        CWallDialog alone(m_module.get(), m_messages);
        alone.SetWall(wall, 1, 1, 1, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
        KeyIn(Edit(&alone, "lineEdit_3"), QStringLiteral("15"));
        QCOMPARE(Edit(&alone, "lineEdit_6")->text(), QStringLiteral("1587"));

        auto* orientation = Child<QComboBox>(&dialog, "m_pWallOrientationCmb");
        orientation->setCurrentIndex(orientation->findData(QStringLiteral("С")));
        QCOMPARE(dialog.GetWall().WallDirection, QStringLiteral("С"));
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("1587"));
    }

    // In a corner room with a west and a north wall (each "Стена 1", 15 m2),
    // turning the north wall south makes the room's corner addition 0.1: the
    // west wall goes from 1380 x 1.10 = 1518 to 1380 x 1.15 = 1587 without
    // being opened; the south wall takes 1380 x (1 + 0 + 0.1) = 1518.
    void roomRecalculatesOtherWallsOnADirectionChange()
    {
        CRoomData room(1);
        room.RoomName = QStringLiteral("Угловая");
        room.Square = 20.0;
        room.AngleRoom = true;
        room.Mode = ResidentialMode();
        for (unsigned id : {1u, 2u})
        {
            CWallData wall(id);
            wall.WallName = QStringLiteral("Стена 1");
            wall.WallDirection = id == 1 ? QStringLiteral("З") : QStringLiteral("С");
            wall.WallLength = 5;
            wall.WallHeight = 3;
            wall.WallSquareWithoutEmbrasure = 15;
            wall.CalculatedTemperatureOuter = kStreet;
            room.Walls.insert(wall);
        }
        CRoomDialog dialog(m_module.get(), m_messages);
        dialog.SetRoom(room, Type(1, Residential()), 1, 3.0, CEmbrasureData(0), CEmbrasureData(0));
        // 1518 + 1587
        dialog.UpdateTotals(true);
        QCOMPARE(dialog.GetRoom().Walls.begin()->WallHeatLoss, 1518.0);
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QStringLiteral("3105"));

        QuorelTest::AnswerNextDialog(QStringLiteral("Стены"), [](QDialog* wallDialog) {
            auto* orientation = Child<QComboBox>(wallDialog, "m_pWallOrientationCmb");
            orientation->setCurrentIndex(orientation->findData(QStringLiteral("Ю")));
            // The wall itself at once: 1380 x 1.1.
            QCOMPARE(Edit(wallDialog, "lineEdit_6")->text(), QStringLiteral("1518"));
            Child<QPushButton>(wallDialog, "m_pOkBtn")->click();
        });
        auto* walls = Child<QTableWidget>(&dialog, "m_pWallsTableWidget");
        walls->setCurrentCell(1, 1);
        dialog.slotClickedBtnWallModify();
        const CRoomData& result = dialog.GetRoom();
        QCOMPARE(std::next(result.Walls.begin())->WallDirection, QStringLiteral("Ю"));
        QCOMPARE(result.Walls.begin()->WallHeatLoss, 1587.0);
        QCOMPARE(std::next(result.Walls.begin())->WallHeatLoss, 1518.0);
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QStringLiteral("3105"));
    }

    // An opening entered while infiltration is off keeps no height of its
    // top (the field is hidden). Turning infiltration on names it and leaves
    // its infiltration uncalculated; reopened, its infiltration shows empty
    // and OK asks for the height; given 5.5 m it is computed:
    // H 15, gamma_out 3463 / 247 = 14.0202429, gamma_in 3463 / 293 = 11.8191126,
    // rho_out = 14.0202429 / 9.81 = 1.4291787, v 5, k_v 1:
    // dp = (15 - 5.5) x 2.2011303 + 0.7 x 1.4291787 x 25 = 20.9107 + 25.0106 = 45.92
    // (at 0 m it would have been 58.03).
    void openingEnteredWithoutInfiltrationThenTurnedOn()
    {
        CTab3Data before;
        CTab3Data& building = EmptyBuilding(15.0, before);
        QVERIFY(!m_module->IsInfiltrationOn());

        CEmbrasureDialog dialog(m_module.get(), m_messages);
        dialog.SetEmbrasure(CEmbrasureData(0), 1, 2, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                            QStringLiteral("С"), 15.0);
        QVERIFY(Edit(&dialog, "lineEdit_4")->isHidden());
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("1.2"));
        KeyIn(Edit(&dialog, "lineEdit_2"), QStringLiteral("1.5"));
        KeyIn(Edit(&dialog, "lineEdit_3"), QStringLiteral("1"));
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        CEmbrasureData window = dialog.GetEmbrasure();
        window.EmbrasureId = 1;
        QCOMPARE(window.EmbrasureUpperHeight, 0.0);

        CWallData wall(3);
        wall.WallName = QStringLiteral("Стена 1");
        wall.WallDirection = QStringLiteral("С");
        wall.WallSquareWithoutEmbrasure = 15.0;
        wall.CalculatedTemperatureOuter = kStreet;
        wall.Embrasures.insert(window);
        building.Groups.insert(OneWallGroup(QStringLiteral("Этаж 2"), 2, QStringLiteral("Спальня"), wall));
        CTab_03* step3 = m_module->GetTab3();
        step3->Refresh();

        QuorelTest::ExpectMessageBox(Messages().GetText(kMessageOpeningsWithoutHeight,
                                                        QStringLiteral("Этаж 2; Спальня; стена «Стена 1», С: ")
                                                            + WindowsGroup() + QStringLiteral(": По нормам")));
        Child<QCheckBox>(step3, "m_pInfiltrationChB")->setChecked(true);
        QVERIFY(m_module->IsInfiltrationOn());
        QCOMPARE(LastText(), Messages().GetText(kMessageOpeningsWithoutHeight,
                                                QStringLiteral("Этаж 2; Спальня; стена «Стена 1», С: ") + WindowsGroup()
                                                    + QStringLiteral(": По нормам")));
        const CEmbrasureData& computed = *building.Groups.begin()->Rooms.begin()->Walls.begin()->Embrasures.begin();
        QCOMPARE(computed.EmbrasureDifference, 0.0);
        QCOMPARE(computed.EmbrasureInfiltration, 0.0);
        QVERIFY(computed.EmbrasureHeatLoss > 0.0);

        CEmbrasureDialog again(m_module.get(), m_messages);
        again.SetEmbrasure(computed, 1, 2, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                           QStringLiteral("С"), 15.0);
        QVERIFY(!Edit(&again, "lineEdit_4")->isHidden());
        QCOMPARE(Edit(&again, "lineEdit_8")->text(), QString());
        QCOMPARE(Edit(&again, "lineEdit_10")->text(), QString());
        QCOMPARE(Edit(&again, "lineEdit_11")->text(), QString());
        QuorelTest::ExpectMessageBox(Messages().GetText(kMessageNoUpperHeight));
        again.OnBnClickedBtnOk();
        QCOMPARE(LastText(), Messages().GetText(kMessageNoUpperHeight));
        QVERIFY(again.result() != int(QDialog::Accepted));

        KeyIn(Edit(&again, "lineEdit_4"), QStringLiteral("5,5"));
        QCOMPARE(Edit(&again, "lineEdit_8")->text(), QStringLiteral("45.92"));
        QVERIFY(again.GetEmbrasure().EmbrasureInfiltration > 0.0);
        again.OnBnClickedBtnOk();
        QCOMPARE(again.result(), int(QDialog::Accepted));

        Child<QCheckBox>(step3, "m_pInfiltrationChB")->setChecked(false);
        building = before;
        step3->Refresh();
    }

    // The building height to the eaves is an input infiltration needs, as an
    // opening's top height is: never given (0, as a new project holds it),
    // it is named when infiltration is turned on, and no opening gets a
    // pressure difference found from it; an opening whose top lies above the
    // building is named when the height is typed and gets none either.
    // A room of a residential building (20 °C inside, -26 °C outside), a
    // north wall with two windows by the norms (k 2, a = K1 = 6), each
    // 1.2 x 1.5 = 1.8 m2, their tops at 2.5 m and 20 m; no sanitary air.
    // gamma_out = 3463 / 247 = 14.0202429, gamma_in = 3463 / 293 = 11.8191126,
    // difference 2.2011303; rho_out = 14.0202429 / 9.81 = 1.4291787; v = 5.
    //   H 0 (not given): no result. (Taken as given, the lower window would
    //     have had dp = -2.5 x 2.2011303 + 0.7 x 1.4291787 x 25 x 1 = 19.51 Pa
    //     and 219.90 W, the upper one a negative dp and 0 W, silently.)
    //   H 12: k_v = 1 + (12 - 10) / 90 x (1.8 - 1) = 1.0177778;
    //     wind term 0.7 x 1.4291787 x 25 x 1.0177778 = 25.4552604;
    //     lower: dp = 9.5 x 2.2011303 + 25.4552604 = 46.3659981,
    //     G = 0.216 x 1.8 x 46.3659981^0.67 x 6 = 30.4951833 kg/h,
    //     Q = 0.28 x G x 46 = 392.7779603 W; upper (20 m > 12 m): no result.
    //   H 25: k_v = 1 + 15 / 90 x 0.8 = 1.1333333; wind term 28.3453773;
    //     upper: dp = 5 x 2.2011303 + 28.3453773 = 39.3510287,
    //     G = 27.3210941 kg/h, Q = 351.8956920 W;
    //     lower: dp = 22.5 x 2.2011303 + 28.3453773 = 77.8708087,
    //     G = 43.1617004 kg/h, Q = 555.9227010 W; together 907.8183930 W.
    void buildingHeightNotGivenOrBelowAnOpening()
    {
        CTab3Data before;
        CTab3Data& building = EmptyBuilding(0.0, before);

        auto window = [](unsigned id, double top) {
            CEmbrasureData opening = Opening(id, 1.8);
            opening.EmbrasureWidth = 1.2;
            opening.EmbrasureHeight = 1.5;
            opening.SetTypeValues(ByNorms(), OpeningType(0.0));
            opening.EmbrasureUpperHeight = top;
            return opening;
        };
        CWallData wall = NorthWall(); // 10 x 3 m here
        wall.WallLength = 10.0;
        wall.WallSquareWithoutEmbrasure = 30.0;
        wall.CalculatedTemperatureOuter = kStreet;
        wall.Embrasures = {window(1, 2.5), window(2, 20.0)};
        building.Groups.insert(OneWallGroup(QStringLiteral("Этаж 1"), 1, QStringLiteral("Гостиная"), wall));
        CTab_03* step3 = m_module->GetTab3();
        step3->Refresh();

        const auto lower = [&]() -> const CEmbrasureData& {
            return *building.Groups.begin()->Rooms.begin()->Walls.begin()->Embrasures.begin();
        };
        const auto upper = [&]() -> const CEmbrasureData& {
            return *std::next(building.Groups.begin()->Rooms.begin()->Walls.begin()->Embrasures.begin());
        };
        const auto roomAir = [&] { return building.Groups.begin()->Rooms.begin()->ExpenditureInfiltration; };
        // The opening dialog on an opening: its infiltration fields, then OK.
        // With said: the box expected at OK says expected, and said is what it said.
        auto openingShown = [&](const CEmbrasureData& opening, QString* said, const QString& expected) {
            CEmbrasureDialog dialog(m_module.get(), m_messages);
            dialog.SetEmbrasure(opening, 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside, kStreet,
                                QStringLiteral("С"), 30.0);
            const QString shown = QStringList{Edit(&dialog, "lineEdit_8")->text(), Edit(&dialog, "lineEdit_10")->text(),
                                              Edit(&dialog, "lineEdit_11")->text()}
                                      .join(QLatin1Char('|'));
            const int answered = QuorelTest::AnsweredDialogs().size();
            if (said)
                QuorelTest::ExpectMessageBox(expected);
            dialog.OnBnClickedBtnOk();
            if (said)
                *said = QuorelTest::AnsweredDialogs().size() > answered ? LastText() : QString();
            else if (QuorelTest::AnsweredDialogs().size() != answered)
                return QStringLiteral("a box was shown");
            return dialog.result() == int(QDialog::Accepted) ? shown : QStringLiteral("refused");
        };
        auto typeHeight = [step3](const QString& text) {
            QLineEdit* edit = Edit(step3, "lineEdit_2");
            edit->setText(text);
            QuorelTest::LeaveField(edit);
        };

        // Turned on: the building height is named, nothing is computed from 0.
        QuorelTest::ExpectMessageBox(Messages().GetText(kMessageNoBuildingHeight));
        Child<QCheckBox>(step3, "m_pInfiltrationChB")->setChecked(true);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(LastText(), Messages().GetText(kMessageNoBuildingHeight));
        for (const CEmbrasureData* opening : {&lower(), &upper()})
        {
            QCOMPARE(opening->EmbrasureDifference, 0.0);
            QCOMPARE(opening->EmbrasureInfiltration, 0.0);
            QCOMPARE(opening->EmbrasureExpenditure, 0.0);
            // Its transmission loss needs no height: 2 x 1.8 x 46 x 1.1 = 182.16 W.
            QVERIFY(std::fabs(opening->EmbrasureHeatLoss - 182.16) < 1e-9);
        }
        QCOMPARE(roomAir(), 0.0);
        // The dialog shows no infiltration result, says why at OK and keeps the opening.
        QString said;
        QCOMPARE(openingShown(lower(), &said, Messages().GetText(kMessageNoBuildingHeight)), QStringLiteral("||"));
        QCOMPARE(said, Messages().GetText(kMessageNoBuildingHeight));

        // 12 m typed: the window above it is named with both heights.
        QuorelTest::ExpectMessageBox(Messages().GetText(kMessageOpeningsAboveBuilding)
                                         .arg(QStringLiteral("12"),
                                              QStringLiteral("Этаж 1; Гостиная; стена «Стена 1», С: ") + WindowsGroup()
                                                  + QStringLiteral(": По нормам, верх 20 м")));
        typeHeight(QStringLiteral("12"));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 3);
        QCOMPARE(LastText(), Messages().GetText(kMessageOpeningsAboveBuilding)
                                 .arg(QStringLiteral("12"),
                                      QStringLiteral("Этаж 1; Гостиная; стена «Стена 1», С: ") + WindowsGroup()
                                          + QStringLiteral(": По нормам, верх 20 м")));
        QVERIFY(std::fabs(building.VelocityPressure - (1.0 + 2.0 / 90.0 * 0.8)) < 1e-12);
        QVERIFY(std::fabs(lower().EmbrasureDifference - 46.36599811007375) < 1e-9);
        QVERIFY(std::fabs(lower().EmbrasureInfiltration - 30.495183251787598) < 1e-9);
        QVERIFY(std::fabs(lower().EmbrasureExpenditure - 392.7779602830243) < 1e-9);
        QCOMPARE(upper().EmbrasureDifference, 0.0);
        QCOMPARE(upper().EmbrasureInfiltration, 0.0);
        QVERIFY(std::fabs(roomAir() - 392.7779602830243) < 1e-9);
        QCOMPARE(openingShown(lower(), nullptr, QString()), QStringLiteral("46.37|30.5|392.78"));
        QCOMPARE(openingShown(upper(), &said,
                              Messages().GetText(kMessageOpeningAboveBuilding).arg(QStringLiteral("20"), QStringLiteral("12"))),
                 QStringLiteral("||"));
        QCOMPARE(said, Messages().GetText(kMessageOpeningAboveBuilding)
                           .arg(QStringLiteral("20"), QStringLiteral("12")));
        // Left unchanged, the height is not said again.
        const int answered = QuorelTest::AnsweredDialogs().size();
        QuorelTest::LeaveField(Edit(step3, "lineEdit_2"));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), answered);

        // 25 m: every opening has its heights, nothing to say.
        typeHeight(QStringLiteral("25"));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), answered);
        QVERIFY(std::fabs(upper().EmbrasureDifference - 39.351028718055574) < 1e-9);
        QVERIFY(std::fabs(upper().EmbrasureExpenditure - 351.8956919846692) < 1e-9);
        QVERIFY(std::fabs(lower().EmbrasureExpenditure - 555.9227009779182) < 1e-9);
        QVERIFY(std::fabs(roomAir() - 907.8183929625875) < 1e-9);
        QCOMPARE(openingShown(upper(), nullptr, QString()), QStringLiteral("39.35|27.32|351.9"));

        // Back to nothing: the building height is named again.
        QuorelTest::ExpectMessageBox(Messages().GetText(kMessageNoBuildingHeight));
        typeHeight(QStringLiteral("0"));
        QCOMPARE(LastText(), Messages().GetText(kMessageNoBuildingHeight));
        QCOMPARE(roomAir(), 0.0);

        QSignalBlocker blocker(Child<QCheckBox>(step3, "m_pInfiltrationChB"));
        building = before;
        step3->Refresh();
    }

    // A new opening copies the last one, but not a top height the user cannot
    // see: with infiltration off the new opening holds none; with it on the
    // copied 5.50 is shown in the field and kept when accepted.
    void newOpeningCopiesNoHiddenTopHeight()
    {
        CWallData wall = NorthWall();
        CEmbrasureData first = Opening(1, 1.0);
        first.EmbrasureUpperHeight = 5.5;
        wall.Embrasures.insert(first);
        m_module->GetTab3Data().BuildingHeight = 20.0;
        for (bool infiltration : {false, true})
        {
            m_module->GetTab3Data().Infiltration = infiltration ? 1 : 0;
            CWallDialog dialog(m_module.get(), m_messages);
            dialog.SetWall(wall, 1, 2, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
            QString shown;
            QuorelTest::AnswerNextDialog(QStringLiteral("Проёмы"), [&shown](QDialog* opening) {
                shown = Edit(opening, "lineEdit_4")->text();
                Child<QPushButton>(opening, "m_pOkBtn")->click();
            });
            dialog.OnBnClickedBtnEmbrasureAdd();
            QCOMPARE(dialog.GetWall().Embrasures.size(), std::size_t(2));
            const CEmbrasureData& added = *dialog.GetWall().Embrasures.rbegin();
            QCOMPARE(added.EmbrasureUpperHeight, infiltration ? 5.5 : 0.0);
            QCOMPARE(shown, infiltration ? QStringLiteral("5.5") : QStringLiteral("0"));
        }
        m_module->GetTab3Data().Infiltration = 0;
        m_module->GetTab3Data().BuildingHeight = 0.0;
    }

    // A translation of the program's texts changes what the lists show, never
    // what the records store or how they are calculated: the directions, the
    // wall, ceiling and floor types by the norms, the opening groups and the
    // storeys stay keys.
    void keysUnderTranslation()
    {
        const QuorelTest::CHostileTranslator translator(
            {{QStringLiteral("С"), QStringLiteral("N")},
             {QStringLiteral("В"), QStringLiteral("E")},
             {QStringLiteral("З"), QStringLiteral("W")},
             {QStringLiteral("Внутренняя стена или перегородка"), QStringLiteral("Partition")},
             {QStringLiteral("По нормам"), QStringLiteral("By the norms")},
             {QStringLiteral("По нормам: : "), QStringLiteral("By the norms: : ")},
             {QStringLiteral("Покрытие бесчердачное"), QStringLiteral("Roof")},
             {QStringLiteral("Полы по грунту"), QStringLiteral("On the ground")},
             {QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ"), QStringLiteral("WINDOWS")},
             {QStringLiteral("ДВЕРЬ"), QStringLiteral("DOOR")},
             {QStringLiteral("ФОНАРИ"), QStringLiteral("SKYLIGHTS")},
             {QStringLiteral("подвал"), QStringLiteral("basement")}});

        // The module's tables are keyed by the untranslated texts.
        QWidget parent;
        CQuorelHeatLoss fresh(&parent);
        QCOMPARE(fresh.m_orientationAdditions.size(), std::size_t(9));
        QVERIFY(fresh.m_orientationAdditions.count(QStringLiteral("С")) == 1);
        QVERIFY(fresh.m_orientationAdditions.count(QStringLiteral("Внутренняя стена или перегородка")) == 1);
        QVERIFY(fresh.m_ceilingKinds.count(QStringLiteral("Покрытие бесчердачное")) == 1);

        // Wall by the norms facing north: shown translated, stored and
        // calculated by its keys: 15 x 46 x 2 x 1.1 = 1518.
        CWallData wall(1);
        wall.WallName = QStringLiteral("По нормам");
        wall.WallDirection = QStringLiteral("С");
        CWallDialog wallDialog(m_module.get(), m_messages);
        wallDialog.SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
        QCOMPARE(Child<QComboBox>(&wallDialog, "m_pWallTypeCmb")->currentText(), QStringLiteral("By the norms"));
        auto* orientation = Child<QComboBox>(&wallDialog, "m_pWallOrientationCmb");
        QCOMPARE(orientation->currentText(), QStringLiteral("N"));
        orientation->setCurrentIndex(orientation->findText(QStringLiteral("W")));
        orientation->setCurrentIndex(orientation->findText(QStringLiteral("N")));
        QCOMPARE(wallDialog.GetWall().WallDirection, QStringLiteral("С"));
        KeyIn(Edit(&wallDialog, "lineEdit_1"), QStringLiteral("5"));
        KeyIn(Edit(&wallDialog, "lineEdit_2"), QStringLiteral("3"));
        QCOMPARE(wallDialog.GetWall().WallName, QStringLiteral("По нормам"));
        QCOMPARE(Edit(&wallDialog, "lineEdit_6")->text(), QStringLiteral("1518"));

        // A door by the norms on storey 1 takes 1 / Doors1 = 1 / 0.8 = 1.25;
        // a window of the windows group 1 / Windows = 2.
        CModeData mode = ResidentialMode();
        mode.Norms.Doors1 = 0.8;
        CEmbrasureData door(1);
        door.EmbrasureGroup = QStringLiteral("ДВЕРЬ");
        door.EmbrasureTypeType = QStringLiteral("По нормам: : ");
        door.EmbrasureSquare = 2.0;
        CalculateEmbrasure(door, m_module.get(), mode, kStreet, 1, kAirInside, 1, CCornerAddition(),
                           QStringLiteral("С"));
        QCOMPARE(door.EmbrasureHeatTransfer, 1.25);
        CEmbrasureData window = door;
        window.EmbrasureGroup = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ");
        CalculateEmbrasure(window, m_module.get(), mode, kStreet, 1, kAirInside, 1, CCornerAddition(),
                           QStringLiteral("С"));
        QCOMPARE(window.EmbrasureHeatTransfer, 2.0);
        // The opening dialog offers the database's groups as they are.
        CEmbrasureDialog openingDialog(m_module.get(), m_messages);
        openingDialog.SetEmbrasure(CEmbrasureData(0), 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside,
                                   kStreet, QStringLiteral("С"), 15.0);
        QCOMPARE(openingDialog.GetEmbrasure().EmbrasureGroup, QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ"));
        QCOMPARE(Items(Child<QComboBox>(&openingDialog, "m_pEmbrasureTypeCmb")),
                 (QStringList{"ДВЕРЬ", WindowsGroup(), "ОТКРЫТЫЙ ПРОЕМ"}));

        // Ceiling by the norms: 20 x 46 x 1 x 0.5 = 460.
        CCeilingDialog ceilingDialog(m_module.get(), m_messages);
        CCeilingData ceiling(1);
        ceiling.NormalCeiling = true;
        ceiling.CeilingName = QStringLiteral("Покрытие бесчердачное");
        ceilingDialog.SetCeiling(ceiling, 1, 1, 0, ResidentialMode(), kAirInside, 20.0, kStreet, CEmbrasureData(0));
        QCOMPARE(Child<QComboBox>(&ceilingDialog, "m_pCeilingTypeCmb")->currentText(), QStringLiteral("Roof"));
        QCOMPARE(ceilingDialog.GetCeiling().CeilingName, QStringLiteral("Покрытие бесчердачное"));
        QCOMPARE(Edit(&ceilingDialog, "lineEdit_3")->text(), QStringLiteral("460"));

        // Floor on the ground by the norms, zones 10, 8, 6, 4: 349.6 (as untranslated).
        CFloorDialog floorDialog(m_module.get(), m_messages);
        const CFloorData floor = FloorOnGroundByNorms();
        floorDialog.SetFloor(floor, 1, ResidentialMode(), 28.0, kStreet);
        QCOMPARE(Child<QComboBox>(&floorDialog, "m_pGroundCmb")->currentText(), QStringLiteral("On the ground"));
        QCOMPARE(floorDialog.GetFloor().FloorName, QStringLiteral("Полы по грунту"));
        QCOMPARE(Edit(&floorDialog, "lineEdit_7")->text(), QStringLiteral("349.6"));

        // The basement storey: shown translated, stored as its key, storey 0.
        CGroupDialog groupDialog(m_module.get(), m_messages);
        CGroupData group(1);
        group.Floor = QStringLiteral("подвал");
        group.FloorNumber = 5;
        groupDialog.SetGroup(group);
        QCOMPARE(Child<QComboBox>(&groupDialog, "m_pFloorCmb")->currentText(), QStringLiteral("basement"));
        QCOMPARE(groupDialog.GetGroup().Floor, QStringLiteral("подвал"));
        QCOMPARE(groupDialog.GetGroup().FloorNumber, 0);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // A window added through the opening dialog: 1.2 x 1.5 x 2 = 3.6 m2 by
    // norms (k 2) on a north wall of 15 m2 with "Стена 1" (k 2):
    // wall (15 - 3.6) x 46 x 2 x 1.1 = 1153.68, window 364.32, total 1518.
    void wallAddsOpening()
    {
        CWallDialog dialog(m_module.get(), m_messages);
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена 1");
        wall.WallDirection = QStringLiteral("С");
        dialog.SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
        // No gross area yet: message 52, the opening dialog stays closed.
        QuorelTest::ExpectMessageBox(Messages().GetText(52));
        dialog.OnBnClickedBtnEmbrasureAdd();
        QCOMPARE(LastText(), Messages().GetText(52));

        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("5"));
        KeyIn(Edit(&dialog, "lineEdit_2"), QStringLiteral("3"));
        AnswerOpening(QStringLiteral("1,2"), QStringLiteral("1.5"), QStringLiteral("2"));
        dialog.OnBnClickedBtnEmbrasureAdd();
        const CWallData& result = dialog.GetWall();
        QCOMPARE(result.Embrasures.size(), std::size_t(1));
        QCOMPARE(result.Embrasures.begin()->EmbrasureId, 1u);
        auto* table = Child<QTableWidget>(&dialog, "m_pEmbrasuresTableWidget");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("3.6"));
        QCOMPARE(Edit(&dialog, "lineEdit_4")->text(), QStringLiteral("11.4"));
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("1153.68"));
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("1518"));

        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2); // 52 above, the opening dialog
    }

    // Wall of 15 m2 with openings of 10 m2: another of 6 m2 is refused (44);
    // changing the 4 m2 one to 9 m2 fits exactly.
    void wallOpeningAreaChecks()
    {
        CWallData wall = NorthWall();
        wall.Embrasures = {Opening(1, 6.0), Opening(2, 4.0)};
        CWallDialog dialog(m_module.get(), m_messages);
        dialog.SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));

        AnswerOpening(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"));
        QuorelTest::ExpectMessageBox(Messages().GetText(44));
        dialog.OnBnClickedBtnEmbrasureAdd();
        QCOMPARE(LastText(), Messages().GetText(44));
        QCOMPARE(dialog.GetWall().Embrasures.size(), std::size_t(2));

        auto* table = Child<QTableWidget>(&dialog, "m_pEmbrasuresTableWidget");
        table->setCurrentCell(1, 1);
        AnswerOpening(QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("1"));
        dialog.OnBnClickedBtnEmbrasureModify();
        QCOMPARE(dialog.GetWall().Embrasures.rbegin()->EmbrasureSquare, 9.0);
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("9")); // no tail of zeros

        // Deleting asks first; No keeps the opening.
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление проёма?"));
        dialog.OnBnClickedBtnEmbrasureDelete();
        QCOMPARE(dialog.GetWall().Embrasures.size(), std::size_t(2));
        QuorelTest::ExpectMessageBox(Messages().GetText(5), QMessageBox::Yes);
        dialog.OnBnClickedBtnEmbrasureDelete();
        QCOMPARE(LastText(), Messages().GetText(5));
        QCOMPARE(dialog.GetWall().Embrasures.size(), std::size_t(1));
        QCOMPARE(table->rowCount(), 1);
    }

    // Openings larger than their wall: no message while the area is typed,
    // OK refuses with message 61. Negative measures are refused with 52.
    void wallOkRefusals()
    {
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена 1");
        wall.WallLength = 5;
        wall.WallHeight = 3;
        wall.WallSquareWithoutEmbrasure = 15;
        wall.Embrasures = {Opening(1, 6.0), Opening(2, 4.0)};
        CWallDialog dialog(m_module.get(), m_messages);
        dialog.SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
        QTest::keyClick(Edit(&dialog, "lineEdit_1"), Qt::Key_Backspace);
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("3"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog.GetWall().WallSquareWithoutEmbrasure, 9.0);
        QuorelTest::ExpectMessageBox(Messages().GetText(61));
        dialog.OnBnClickedBtnOk();
        QCOMPARE(LastText(), Messages().GetText(61));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // A negative length is refused when its edit ends, naming the
        // field: the wall keeps its length and area.
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QuorelTest::ExpectMessageBox(NamedRefusal(
            QStringLiteral("Длина стены, м"), QStringLiteral("Значение -5 вне допустимых пределов: от 0 до 10000.")));
        TypeInto(Edit(&dialog, "lineEdit_1"), QStringLiteral("-5"), Qt::Key_Tab);
        QCOMPARE(LastText(), NamedRefusal(QStringLiteral("Длина стены, м"),
                                          QStringLiteral("Значение -5 вне допустимых пределов: от 0 до 10000.")));
        QCOMPARE(Edit(&dialog, "lineEdit_1")->text(), QStringLiteral("3"));
        QCOMPARE(dialog.GetWall().WallLength, 3.0);
        QCOMPARE(dialog.GetWall().WallSquareWithoutEmbrasure, 9.0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.hide();

        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("4"));
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }


    // ---- Refusals where the edit ends ----

    // The room dialog's sanitary air: 120, Tab is taken; 10000000005, Tab is
    // refused when the edit ends, naming the field, and the field, the room
    // and its results are those of 120 again, never of the 1000000000 typed
    // on the way; «abc» and Enter is refused the same way and presses no
    // button.
    //   Public building (type 6), no walls, floors or ceilings: the losses
    //   through the elements are 0 and the sanitary air alone is heated.
    void roomSanitaryAirRefusedWhenTheEditEnds()
    {
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        room.RoomName = QStringLiteral("Кабинет");
        room.Mode = PublicMode();
        room.Square = 20.0;
        dialog.SetRoom(room, Type(6, Public()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* air = Edit(&dialog, "lineEdit_6");
        const QString caption = QStringLiteral("Расход воздуха по санитарным нормам м3/час");

        TypeInto(air, QStringLiteral("120"), Qt::Key_Tab);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 120.0);
        const QStringList at120 = LineTexts(&dialog);

        QuorelTest::ExpectMessageBox(NamedRefusal(caption, OutOfRangeText("10000000005", "0", "1000000000")));
        TypeInto(air, QStringLiteral("10000000005"), Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{NamedRefusal(caption, OutOfRangeText("10000000005", "0", "1000000000"))});
        QCOMPARE(air->text(), QStringLiteral("120"));
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 120.0);
        QCOMPARE(LineTexts(&dialog), at120);

        QuorelTest::ExpectMessageBox(NamedRefusal(caption, QStringLiteral("Значение \"abc\" не является числом!")));
        TypeInto(air, QStringLiteral("abc"), Qt::Key_Return);
        QCOMPARE(LastText(), NamedRefusal(caption, QStringLiteral("Значение \"abc\" не является числом!")));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(air->text(), QStringLiteral("120"));
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 120.0);
        QCOMPARE(LineTexts(&dialog), at120);
        dialog.hide();
    }

    // The sanitary air the room dialog sets from a kitchen's area keeps its
    // last digit: 3 m3/h per m2 of a kitchen of 12.3456 m2 is 37.0368 m3/h,
    // shown with every digit, and a refused edit of the field brings
    // 37.0368 back.
    void roomSanitaryAirKeptToItsLastDigit()
    {
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        room.RoomName = QStringLiteral("Кухня");
        room.Mode = ResidentialMode();
        room.Square = 20.0;
        room.IsKitchen = true;
        room.ExpenditureSanitary = 60.0;
        dialog.SetRoom(room, Type(1, Residential()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        TypeInto(Edit(&dialog, "lineEdit_2"), QStringLiteral("12.3456"), Qt::Key_Tab);
        QCOMPARE(dialog.GetRoom().Square, 12.3456);
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 37.0368);
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("37.0368"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("«Расход воздуха по санитарным нормам м3/час»:"));
        TypeInto(Edit(&dialog, "lineEdit_6"), QStringLiteral("abc"), Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("37.0368"));
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 37.0368);
        dialog.hide();
    }

    // A box of a record dialog ticked is a change: Cancel asks before it
    // is thrown away.
    void tickedBoxAsksBeforeCancel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::newRow("room") << QStringLiteral("room") << QStringLiteral("m_pAngleRoomChb");
        QTest::newRow("floor") << QStringLiteral("floor") << QStringLiteral("m_pFloorTypeOnNormChb");
    }
    void tickedBoxAsksBeforeCancel()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        std::unique_ptr<QDialog> dialog;
        if (form == QLatin1String("room"))
        {
            auto* room = new CRoomDialog(m_module.get(), m_messages);
            CRoomData record(1);
            record.RoomName = QStringLiteral("Кабинет");
            record.Mode = PublicMode();
            record.Square = 20.0;
            room->SetRoom(record, Type(6, Public()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
            dialog.reset(room);
        }
        else
        {
            auto* floor = new CFloorDialog(m_module.get(), m_messages);
            floor->SetFloor(CFloorData(1, QStringLiteral("Перекрытие 1")), 1, ResidentialMode(), 20.0, kStreet);
            dialog.reset(floor);
        }
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QuorelTest::CheckTickThenCancelAsks(dialog.get(), Child<QCheckBox>(dialog.get(), box.toLatin1().constData()),
                                            Child<QPushButton>(dialog.get(), "m_pCancelBtn"));
    }

    // Escape while a text is being typed asks before it is thrown away;
    // «Нет» keeps the dialog with the text as typed, «Да» closes it without
    // a word about the text (a warning would stand over nothing), and the
    // room keeps the value in force.
    void roomEscapeAsksBeforeATypedTextGoes()
    {
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        room.RoomName = QStringLiteral("Кабинет");
        room.Mode = PublicMode();
        room.Square = 20.0;
        room.ExpenditureSanitary = 120.0;
        dialog.SetRoom(room, Type(6, Public()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* air = Edit(&dialog, "lineEdit_6");
        air->setFocus();
        air->selectAll();
        QTest::keyClicks(air, QStringLiteral("10000000005"));
        QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(), QMessageBox::No);
        QTest::keyClick(air, Qt::Key_Escape);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion()});
        QVERIFY(dialog.isVisible());
        QCOMPARE(air->text(), QStringLiteral("10000000005"));
        QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(), QMessageBox::Yes);
        QTest::keyClick(air, Qt::Key_Escape);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 120.0);
    }

    // Every number field of the room, wall, floor, ceiling and opening
    // dialogs (the group dialog has none: its storey and purpose are
    // chosen from lists), typed by key events. Opened on a stored value the
    // field cannot show with its digits, a number past the range whose
    // prefix is valid is refused when the edit ends and the stored value
    // stays to its last digit; a valid value is taken; a number past the
    // range and «abc» + Enter are then refused aloud naming the field, the
    // field, the record and every field of the dialog back at the value in
    // force, no other window opened; a fraction in a count is refused too.
    void dialogFieldsRefuseWhenTheEditEnds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<double>("validValue");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("overMessage");
        QTest::addColumn<bool>("whole");
        const QString area = QStringLiteral("1000005");
        const QString areaRefused = OutOfRangeText(area, "0", "1000000");
        const QString length = QStringLiteral("100005");
        const QString lengthRefused = OutOfRangeText(length, "0", "10000");
        const QString temperature = QStringLiteral("2005");
        const QString temperatureRefused = OutOfRangeText(temperature, "-100", "200");
        const QString outer = QStringLiteral("Расчетная температура внешнего воздуха, t °С");

        QTest::newRow("room area") << int(RoomDialog) << "lineEdit_2" << "Площадь помещения, м2" << 12.3456
                                   << "25.5" << 25.5 << area << areaRefused << false;
        QTest::newRow("room workers") << int(RoomDialog) << "m_pNumWorkersInRoomLE"
                                      << "Количество работающих в помещении, чел" << 3.0 << "4" << 4.0 << area
                                      << OutOfRangeText(area, "0", "1000000") << true;
        QTest::newRow("room sanitary air") << int(RoomDialog) << "lineEdit_6"
                                           << "Расход воздуха по санитарным нормам м3/час" << 123.4567 << "150"
                                           << 150.0 << "10000000005"
                                           << OutOfRangeText("10000000005", "0", "1000000000") << false;
        QTest::newRow("wall length") << int(WallDialog) << "lineEdit_1" << "Длина стены, м" << 5.1234 << "6.25"
                                     << 6.25 << length << lengthRefused << false;
        QTest::newRow("wall height") << int(WallDialog) << "lineEdit_2" << "Высота стены, м" << 3.1234 << "2.75"
                                     << 2.75 << length << lengthRefused << false;
        QTest::newRow("wall area") << int(WallDialog) << "lineEdit_3" << "Площадь без вычета площади проёмов, м2"
                                   << 12.3456 << "14.5" << 14.5 << area << areaRefused << false;
        QTest::newRow("wall outdoor temperature") << int(WallDialog) << "lineEdit_5" << outer << -26.125 << "-31.5"
                                                  << -31.5 << temperature << temperatureRefused << false;
        QTest::newRow("floor area") << int(FloorDialog) << "lineEdit_1" << "Площадь пола, м2" << 12.3456 << "18.5"
                                    << 18.5 << area << areaRefused << false;
        QTest::newRow("floor zone 2") << int(FloorDialog) << "lineEdit_3" << "Зона 2 (от 2 до 4 м), м2" << 8.3456
                                      << "7.5" << 7.5 << area << areaRefused << false;
        QTest::newRow("floor outdoor temperature") << int(FloorDialog) << "lineEdit_6" << outer << -26.125 << "-31.5"
                                                   << -31.5 << temperature << temperatureRefused << false;
        QTest::newRow("ceiling area") << int(CeilingDialog) << "lineEdit_1"
                                      << "Площадь без вычета площади проёмов, м2" << 12.3456 << "18.5" << 18.5
                                      << area << areaRefused << false;
        QTest::newRow("ceiling outdoor temperature") << int(CeilingDialog) << "lineEdit_4" << outer << -26.125
                                                     << "-31.5" << -31.5 << temperature << temperatureRefused
                                                     << false;
        QTest::newRow("opening width") << int(OpeningDialog) << "lineEdit_1" << "Ширина, м" << 1.2345 << "1.5"
                                       << 1.5 << length << lengthRefused << false;
        QTest::newRow("opening height") << int(OpeningDialog) << "lineEdit_2" << "Высота, м" << 1.4567 << "1.25"
                                        << 1.25 << length << lengthRefused << false;
        QTest::newRow("opening count") << int(OpeningDialog) << "lineEdit_3" << "Количество, шт" << 2.0 << "3"
                                       << 3.0 << area << OutOfRangeText(area, "0", "1000000") << true;
        QTest::newRow("opening area") << int(OpeningDialog) << "lineEdit_5" << "Площадь заполнений, м2" << 1.7984
                                      << "2.5" << 2.5 << area << areaRefused << false;
        QTest::newRow("opening coefficient") << int(OpeningDialog) << "lineEdit_6"
                                             << "Коэффициент теплопередачи, Вт/м2 К" << 2.3456 << "1.75" << 1.75
                                             << "10000000005" << OutOfRangeText("10000000005", "0", "1000000000")
                                             << false;
    }

    void dialogFieldsRefuseWhenTheEditEnds()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(double, stored);
        QFETCH(QString, valid);
        QFETCH(double, validValue);
        QFETCH(QString, over);
        QFETCH(QString, overMessage);
        QFETCH(bool, whole);

        std::function<double()> recordValue;
        std::unique_ptr<QDialog> dialog = ElementDialogOn(ElementDialog(kind), field, stored, recordValue);
        QVERIFY(dialog);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QLineEdit* edit = Edit(dialog.get(), field.toLatin1().constData());
        QVERIFY(edit->isVisible() && edit->isEnabled() && !edit->isReadOnly());
        QCOMPARE(recordValue(), stored);
        const QStringList atOpen = LineTexts(dialog.get());
        int said = 0;
        auto refused = [&](const QString& text, Qt::Key key, const QString& reason) {
            QuorelTest::ExpectMessageBox(NamedRefusal(caption, reason));
            TypeInto(edit, text, key);
            ++said;
            QCOMPARE(QuorelTest::AnsweredDialogs().size(), said);
            QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).className, QStringLiteral("QMessageBox"));
            QCOMPARE(LastText(), NamedRefusal(caption, reason));
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        };

        // The stored value past the range: back to its last digit.
        refused(over, Qt::Key_Tab, overMessage);
        QCOMPARE(recordValue(), stored);
        QCOMPARE(LineTexts(dialog.get()), atOpen);

        TypeInto(edit, valid, Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), said);
        QCOMPARE(edit->text(), valid);
        QCOMPARE(recordValue(), validValue);
        const QStringList inForce = LineTexts(dialog.get());

        refused(over, Qt::Key_Tab, overMessage);
        QCOMPARE(edit->text(), valid);
        QCOMPARE(recordValue(), validValue);
        QCOMPARE(LineTexts(dialog.get()), inForce);

        refused(QStringLiteral("abc"), Qt::Key_Return, QStringLiteral("Значение \"abc\" не является числом!"));
        QCOMPARE(edit->text(), valid);
        QCOMPARE(recordValue(), validValue);
        QCOMPARE(LineTexts(dialog.get()), inForce);

        if (whole)
        {
            refused(QStringLiteral("2.5"), Qt::Key_Tab, QStringLiteral("Значение \"2.5\" не является целым числом!"));
            QCOMPARE(recordValue(), validValue);
            QCOMPARE(LineTexts(dialog.get()), inForce);
        }
        dialog->hide();
    }

    // ---- Ranges ----

    // Every number field of the pages and the element dialogs (and each typed
    // column of the modes table) takes exactly the range with which the
    // project reader reads the value back: the reader accepts both ends of
    // the field's range and refuses, saying the element was malformed, a
    // number beyond either end, 1e308, nan and inf.
    void fieldRangesAreTheReadersRanges_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("value");
        const struct
        {
            const char* form;
            const char* field;
            const char* tag;
            const char* value;
        } rows[] = {
            {"step1", "lineEdit_2", "Tab1Data", "CalculatedTemp"},
            {"step1", "lineEdit_3", "Tab1Data", "AverTempHeatingSeason"},
            {"step1", "lineEdit_4", "Tab1Data", "HeatingSeason"},
            {"modes", "temperature", "Mode", "TempInside"},
            {"modes", "humidity", "Mode", "Humidity"},
            {"step3", "lineEdit_1", "Tab3Data", "CalculatedTempStreet"},
            {"step3", "lineEdit_2", "Tab3Data", "BuildingHeight"},
            // The wind velocity is left out: the field takes the 5 to 10 m/s
            // the calculation uses, the reader every wind a project or the
            // climate gives (limited to 5 to 10 m/s when used).
            {"room", "lineEdit_2", "Room", "Square"},
            {"room", "m_pNumWorkersInRoomLE", "Room", "NumWorkers"},
            {"room", "lineEdit_6", "Room", "ExpenditureSanitary"},
            {"wall", "lineEdit_1", "Wall", "WallLength"},
            {"wall", "lineEdit_2", "Wall", "WallHeight"},
            {"wall", "lineEdit_3", "Wall", "WallSquareWithoutEmbrasure"},
            {"wall", "lineEdit_5", "Wall", "CalculatedTemperatureOuter"},
            {"ceiling", "lineEdit_1", "Ceiling", "CeilingSquareWithoutEmbrasure"},
            {"ceiling", "lineEdit_4", "Ceiling", "CalculatedTemperatureOuter"},
            {"floor", "lineEdit_1", "Floor", "FloorSquare"},
            {"floor", "lineEdit_2", "Floor", "FloorSquare1"},
            {"floor", "lineEdit_3", "Floor", "FloorSquare2"},
            {"floor", "lineEdit_4", "Floor", "FloorSquare3"},
            {"floor", "lineEdit_5", "Floor", "FloorSquare4"},
            {"floor", "lineEdit_6", "Floor", "CalculatedTemperatureOuter"},
            {"opening", "lineEdit_1", "EmbrasureRoomType", "EmbrasureWidth"},
            {"opening", "lineEdit_2", "EmbrasureRoomType", "EmbrasureHeight"},
            {"opening", "lineEdit_3", "EmbrasureRoomType", "EmbrasureNumber"},
            {"opening", "lineEdit_4", "EmbrasureRoomType", "EmbrasureUpperHeight"},
            {"opening", "lineEdit_5", "EmbrasureRoomType", "EmbrasureSquare"},
            {"opening", "lineEdit_6", "EmbrasureRoomType", "EmbrasureHeatTransfer"},
        };
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row.form), QLatin1String(row.field))))
                << QString::fromLatin1(row.form) << QString::fromLatin1(row.field) << QString::fromLatin1(row.tag)
                << QString::fromLatin1(row.value);
    }

    void fieldRangesAreTheReadersRanges()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, tag);
        QFETCH(QString, value);

        QuorelAuxiliary::CValueRange range = QuorelAuxiliary::AnyValue;
        if (form == QLatin1String("modes"))
        {
            range = CTab_01::ColumnRange(field == QLatin1String("temperature") ? CTab_01::ColumnTemperature
                                                                                : CTab_01::ColumnHumidity);
        }
        else
        {
            std::unique_ptr<QWidget> dialog;
            QWidget* widget = nullptr;
            if (form == QLatin1String("step1"))
                widget = m_module->GetTab1();
            else if (form == QLatin1String("step3"))
                widget = m_module->GetTab3();
            else if (form == QLatin1String("room"))
                dialog.reset(new CRoomDialog(m_module.get(), m_messages));
            else if (form == QLatin1String("wall"))
                dialog.reset(new CWallDialog(m_module.get(), m_messages));
            else if (form == QLatin1String("ceiling"))
                dialog.reset(new CCeilingDialog(m_module.get(), m_messages));
            else if (form == QLatin1String("floor"))
                dialog.reset(new CFloorDialog(m_module.get(), m_messages));
            else
                dialog.reset(new CEmbrasureDialog(m_module.get(), m_messages));
            if (dialog)
                widget = dialog.get();
            QVERIFY(widget);
            QLineEdit* edit = widget->findChild<QLineEdit*>(field);
            QVERIFY2(edit, qPrintable(field));
            bool bound = false;
            range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
            QVERIFY2(bound, qPrintable(form + QLatin1Char(' ') + field));
        }
        QVERIFY(range.minimum < range.maximum);

        // The reader with that value in the first record that holds it.
        const QString text = ProjectDocument().toString();
        auto reads = [&](const QString& number) {
            QDomDocument document;
            if (!document.setContent(text))
                return false;
            bool found = number.isNull();
            const QDomNodeList elements = document.elementsByTagName(tag);
            for (int i = 0; i < elements.count() && !found; ++i)
            {
                QDomElement child = elements.item(i).toElement().firstChildElement(value);
                if (child.isNull())
                    continue;
                child.setAttribute(QStringLiteral("value"), number);
                found = true;
            }
            if (!found)
                qWarning("no %s in %s", qPrintable(value), qPrintable(tag));
            const QDomElement documentRoot = document.documentElement();
            CTab1Data tab1Data;
            CTab3Data tab3Data;
            const bool tab1Read = ReadTab1Data(documentRoot.firstChildElement(XmlNames::Tab1()), tab1Data);
            const bool tab3Read = ReadTab3Data(documentRoot.firstChildElement(XmlNames::Tab3()), tab3Data);
            return found && tab1Read && tab3Read;
        };
        QVERIFY(reads(QString()));
        const double beyond = (range.maximum - range.minimum) * 0.01 + 1.0;
        QVERIFY(reads(QString::number(range.minimum, 'g', 17)));
        QVERIFY(reads(QString::number(range.maximum, 'g', 17)));
        QVERIFY(!reads(QString::number(range.maximum + beyond, 'g', 17)));
        QVERIFY(!reads(QString::number(range.minimum - beyond, 'g', 17)));
        for (const char* absurd : {"1e308", "nan", "inf", "-inf"})
            QVERIFY2(!reads(QString::fromLatin1(absurd)), absurd);
    }

    // The reader keeps no negative physical quantity: areas, lengths,
    // counts, coefficients, air flows and air weights below 0 make the
    // element malformed; heat flows and pressure differences take either
    // sign (heat gained from a warmer neighbour, air leaving).
    void readerRefusesNegativeQuantities_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("wellFormed");
        const struct
        {
            const char* tag;
            const char* value;
            bool wellFormed;
        } rows[] = {
            {"Mode", "Walls", false},
            {"Tab3Data", "AirDensityOut", false},
            {"Tab3Data", "AirSpecificGravityOut", false},
            {"Tab3Data", "VelocityPressure", false},
            {"Room", "AirSpecificGravityInter", false},
            {"Room", "KInfiltration", false},
            {"Wall", "WallAirLoss", false},
            {"Floor", "KHeatTransfer2", false},
            {"Floor", "FloorK", false},
            {"Ceiling", "CeilingKHeatTransfer", false},
            {"EmbrasureRoomType", "EmbrasureTypeK1", false},
            {"EmbrasureRoomType", "EmbrasureInfiltration", false},
            {"Group", "BuildingTypeVentilation", false},
            {"Room", "CommonHeatLoss", true},
            {"Wall", "WallHeatLoss", true},
            {"EmbrasureRoomType", "EmbrasureDifference", true},
            {"EmbrasureRoomType", "EmbrasureExpenditure", true},
        };
        for (const auto& row : rows)
            QTest::newRow(row.value) << QString::fromLatin1(row.tag) << QString::fromLatin1(row.value)
                                     << row.wellFormed;
    }

    void readerRefusesNegativeQuantities()
    {
        QFETCH(QString, tag);
        QFETCH(QString, value);
        QFETCH(bool, wellFormed);
        QDomDocument document = ProjectDocument();
        const QDomElement tab1 = document.documentElement().firstChildElement(XmlNames::Tab1());
        const QDomElement tab3 = document.documentElement().firstChildElement(XmlNames::Tab3());
        QDomElement child;
        const QDomNodeList elements = document.elementsByTagName(tag);
        for (int i = 0; i < elements.count() && child.isNull(); ++i)
            child = elements.item(i).toElement().firstChildElement(value);
        QVERIFY(!child.isNull());
        child.setAttribute(QStringLiteral("value"), QStringLiteral("-0.5"));
        CTab1Data tab1Data;
        CTab3Data tab3Data;
        const bool read = ReadTab1Data(tab1, tab1Data) && ReadTab3Data(tab3, tab3Data);
        QCOMPARE(read, wellFormed);
    }

    // A number beyond its field's range, nan or inf typed into a dialog is
    // refused when the edit ends, naming the field and the range (or saying
    // the text is no number): the field shows the value in force again and
    // the element keeps it. A text the program put in the field without an
    // edit is refused by OK, named the same way, and the dialog stays open.
    void dialogRefusesNumbersOutOfRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("1e308") << "1e308" << "Значение 1e308 вне допустимых пределов: от 0 до 10000.";
        QTest::newRow("above") << "10000,5" << "Значение 10000,5 вне допустимых пределов: от 0 до 10000.";
        QTest::newRow("nan") << "nan" << "Значение \"nan\" не является числом!";
        QTest::newRow("inf") << "inf" << "Значение \"inf\" не является числом!";
    }

    void dialogRefusesNumbersOutOfRange()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена 1");
        wall.WallLength = 5;
        wall.WallHeight = 3;
        wall.WallSquareWithoutEmbrasure = 15;
        CWallDialog dialog(m_module.get(), m_messages);
        dialog.SetWall(wall, 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* height = Edit(&dialog, "lineEdit_2");
        const QString shown = height->text();
        const QString named = NamedRefusal(QStringLiteral("Высота стены, м"), message);
        QuorelTest::ExpectMessageBox(named);
        TypeInto(height, text, Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{named});
        QCOMPARE(height->text(), shown);
        QCOMPARE(dialog.GetWall().WallHeight, 3.0);
        QCOMPARE(dialog.GetWall().WallSquareWithoutEmbrasure, 15.0);
        dialog.hide();
        // Put there by the program, the text is refused by OK alike, and the
        // field shows the value in force again.
        height->setText(text);
        QCOMPARE(dialog.GetWall().WallHeight, 3.0);
        QuorelTest::ExpectMessageBox(named);
        dialog.OnBnClickedBtnOk();
        QCOMPARE(LastText(), named);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(height->text(), shown);
        QCOMPARE(dialog.GetWall().WallHeight, 3.0);
        // Within the range the height is taken: 5 m x 2,5 m = 12,5 m2.
        KeyIn(Edit(&dialog, "lineEdit_2"), QStringLiteral("2,5"));
        QCOMPARE(dialog.GetWall().WallSquareWithoutEmbrasure, 12.5);
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // ---- Floor dialog ----

    // Over an overlap: 20 m2 x K 0.5 x n 0.9 x 46 = 414.
    void floorOverOverlap()
    {
        CFloorDialog dialog(m_module.get(), m_messages);
        CFloorData floor(1, QStringLiteral("Перекрытие 1"));
        dialog.SetFloor(floor, 1, ResidentialMode(), 20.0, kStreet);
        QCOMPARE(dialog.GetFloor().FloorSquare, 20.0);
        QCOMPARE(dialog.GetFloor().FloorSquare1, 20.0);
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("414"));
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("12,5"));
        // 12.5 x 0.5 x 0.9 x 46 = 258.75
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("258.75"));
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // On the ground by norms, zones 10, 8, 6 and 4 m2:
    // (0.476 x 10 + 0.233 x 8 + 0.116 x 6 + 0.07 x 4) x 46 = 349.6.
    // The construction "Пол 1" (K 0.5, 0.25, 0.125, 0.0625):
    // (5 + 2 + 0.75 + 0.25) x 46 = 368.
    // A floor over an overlap of "Перекрытие 3" (k 0.4, n 0.9, not the
    // list's first): the type by norms ticked starts on the norms' first
    // kind; unticked, the floor's own construction comes back (not the
    // list's first), with its loss 20 x 0.4 x 0.9 x 46 = 331.2, and the
    // dialog has nothing to ask about.
    void floorTypeByNormsPutBackBringsItsConstruction()
    {
        m_module->m_ceilingConstructions.insert(Construction(QStringLiteral("Перекрытие 3"), {0.4}, 0.9));
        CFloorDialog dialog(m_module.get(), m_messages);
        CFloorData floor(1, QStringLiteral("Перекрытие 3"));
        floor.FloorDataOverlape = true;
        dialog.SetFloor(floor, 1, ResidentialMode(), 20.0, kStreet);
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("331.2"));
        const QString shown = RecordText(dialog.GetFloor());
        QVERIFY(!dialog.HasChanges());
        auto* byNorms = Child<QCheckBox>(&dialog, "m_pFloorTypeOnNormChb");
        byNorms->click();
        QVERIFY(dialog.GetFloor().NormalFloor);
        QVERIFY(dialog.GetFloor().FloorName != QStringLiteral("Перекрытие 3"));
        QVERIFY(dialog.HasChanges());
        byNorms->click();
        QVERIFY(!dialog.GetFloor().NormalFloor);
        QCOMPARE(dialog.GetFloor().FloorName, QStringLiteral("Перекрытие 3"));
        QCOMPARE(ComboKey(Child<QComboBox>(&dialog, "m_pOverlapeCmb")), QStringLiteral("Перекрытие 3"));
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("331.2"));
        QCOMPARE(RecordText(dialog.GetFloor()), shown);
        QVERIFY(!dialog.HasChanges());
        QVERIFY(BoxTexts().isEmpty());
    }

    // The construction name dialog gives its construction: the name typed
    // and the variant picked are the construction's at once; a variant put
    // back leaves nothing to ask about. A ceiling's kind brings the kind's
    // coefficients (alpha 12, n 0.9 of "Перекрытие чердачное").
    void constructionDialogGivesItsConstruction()
    {
        CConstructionInputDialog wallDialog;
        CConstructionData wall(QStringLiteral("Стена 1"));
        wall.ConstructionParamIdx = 2;
        wallDialog.SetConstruction(wall, QStringList{QStringLiteral("Наружная без воздушной прослойки"),
                                                     QStringLiteral("Наружная с воздушной прослойкой"),
                                                     QStringLiteral("Внутренняя")});
        wallDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wallDialog));
        QVERIFY(!wallDialog.HasChanges());
        auto* variant = Child<QComboBox>(&wallDialog, "comboBox");
        QCOMPARE(variant->currentIndex(), 2);
        variant->setCurrentIndex(0);
        QCOMPARE(wallDialog.GetConstruction().ConstructionParamIdx, 0);
        QVERIFY(wallDialog.HasChanges());
        variant->setCurrentIndex(2);
        QCOMPARE(wallDialog.GetConstruction().ConstructionParamIdx, 2);
        QVERIFY(!wallDialog.HasChanges());
        KeyIn(Edit(&wallDialog, "lineEdit"), QStringLiteral("Wall 2"));
        QCOMPARE(wallDialog.GetConstruction().ConstructionName, QStringLiteral("Wall 2"));
        QVERIFY(wallDialog.HasChanges());
        wallDialog.done(QDialog::Rejected);

        TCeilingKinds kinds;
        kinds[QStringLiteral("Перекрытие чердачное")] = std::make_pair(12.0, 0.9);
        kinds[QStringLiteral("Перекрытие межэтажное")] = std::make_pair(6.0, 1.0);
        CConstructionInputDialog ceilingDialog;
        CConstructionData ceiling(QStringLiteral("Перекрытие 1"));
        ceiling.ConstructionTypeName = QStringLiteral("Перекрытие чердачное");
        ceilingDialog.SetConstruction(ceiling, kinds);
        QCOMPARE(ceilingDialog.GetConstruction().ConstructionAlpha, 12.0);
        QCOMPARE(ceilingDialog.GetConstruction().ConstructionKn, 0.9);
        ceilingDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ceilingDialog));
        auto* kind = Child<QComboBox>(&ceilingDialog, "comboBox");
        const int shown = kind->currentIndex();
        kind->setCurrentIndex(kind->findData(QStringLiteral("Перекрытие межэтажное")));
        QCOMPARE(ceilingDialog.GetConstruction().ConstructionTypeName, QStringLiteral("Перекрытие межэтажное"));
        QCOMPARE(ceilingDialog.GetConstruction().ConstructionAlpha, 6.0);
        QCOMPARE(ceilingDialog.GetConstruction().ConstructionKn, 1.0);
        QVERIFY(ceilingDialog.HasChanges());
        kind->setCurrentIndex(shown);
        QCOMPARE(ceilingDialog.GetConstruction().ConstructionTypeName, QStringLiteral("Перекрытие чердачное"));
        QCOMPARE(ceilingDialog.GetConstruction().ConstructionAlpha, 12.0);
        QVERIFY(!ceilingDialog.HasChanges());
        ceilingDialog.done(QDialog::Rejected);
        QVERIFY(BoxTexts().isEmpty());
    }

    // A stored ceiling keeps its kind and its own coefficients: a kind the
    // list lacks is shown marked, not the list's first with its
    // coefficients; another kind picked by keys brings that kind's, and the
    // kind shown picked back brings the ceiling's own again, unmarked.
    void constructionDialogKeepsAStoredCeilingKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("listed") << QStringLiteral("Перекрытие чердачное");
        QTest::newRow("not in the list") << QStringLiteral("Перекрытие над подвалом");
    }
    void constructionDialogKeepsAStoredCeilingKind()
    {
        QFETCH(QString, kind);
        TCeilingKinds kinds;
        kinds[QStringLiteral("Перекрытие чердачное")] = std::make_pair(12.0, 0.9);
        kinds[QStringLiteral("Перекрытие межэтажное")] = std::make_pair(6.0, 1.0);
        CConstructionData ceiling(QStringLiteral("Перекрытие 1"));
        ceiling.ConstructionKind = CConstructionData::KindCeiling;
        ceiling.ConstructionTypeName = kind;
        ceiling.ConstructionAlpha = 23.0;
        ceiling.ConstructionKn = 0.75;
        CConstructionInputDialog dialog;
        dialog.SetConstruction(ceiling, kinds);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(QuorelHeatLoss::RecordText(dialog.GetConstruction()), QuorelHeatLoss::RecordText(ceiling));
        auto* box = Child<QComboBox>(&dialog, "comboBox");
        QCOMPARE(box->currentData().toString(), kind);
        QCOMPARE(box->currentText().endsWith(QuorelModuleSkeleton::UnknownNameMark()), !kinds.count(kind));
        QVERIFY(!dialog.HasChanges());

        box->setFocus();
        const int shown = box->currentIndex();
        const bool down = shown == 0;
        QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
        const QString other = box->currentData().toString();
        QVERIFY(other != kind);
        QCOMPARE(dialog.GetConstruction().ConstructionTypeName, other);
        QCOMPARE(dialog.GetConstruction().ConstructionAlpha, kinds.at(other).first);
        QVERIFY(dialog.HasChanges());
        QTest::keyClick(box, down ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(box->currentIndex(), shown);
        QCOMPARE(QuorelHeatLoss::RecordText(dialog.GetConstruction()), QuorelHeatLoss::RecordText(ceiling));
        QVERIFY(!dialog.HasChanges());
        dialog.done(QDialog::Rejected);
        QVERIFY(BoxTexts().isEmpty());
    }

    void floorOnGround()
    {
        CFloorDialog dialog(m_module.get(), m_messages);
        const CFloorData floor = FloorOnGroundByNorms();
        dialog.SetFloor(floor, 1, ResidentialMode(), 28.0, kStreet);
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("349.6"));

        Child<QCheckBox>(&dialog, "m_pFloorTypeOnNormChb")->setChecked(false);
        QCOMPARE(dialog.GetFloor().FloorName, QStringLiteral("Пол 1"));
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("368"));

        // Back to norms: the first ground type by norms.
        Child<QCheckBox>(&dialog, "m_pFloorTypeOnNormChb")->setChecked(true);
        QCOMPARE(dialog.GetFloor().FloorName, QStringLiteral("Полы по грунту"));
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("349.6"));
    }

    // A new floor on the ground starts with a type of its own list.
    void floorNewOnGround()
    {
        CFloorDialog dialog(m_module.get(), m_messages);
        CFloorData floor(0);
        floor.FloorDataOverlape = false;
        dialog.SetFloor(floor, 1, ResidentialMode(), 20.0, kStreet);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog.GetFloor().FloorName, QStringLiteral("Пол 1"));
        // 20 m2 in zone 1: 20 x 0.5 x 46 = 460.
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("460"));
    }

    // A required resistance of 0 gives the type by norms no coefficient:
    // loss 0, nothing shown, never inf.
    void floorZeroNorm()
    {
        CModeData mode = ResidentialMode();
        mode.Norms.CoveringLoft = 0.0;
        CFloorDialog dialog(m_module.get(), m_messages);
        CFloorData floor(1, QStringLiteral("Перекрытие межэтажное"));
        floor.NormalFloor = true;
        dialog.SetFloor(floor, 1, mode, 20.0, kStreet);
        QCOMPARE(dialog.GetFloor().KHeatTransfer1, 0.0);
        QCOMPARE(dialog.GetFloor().HeatLoss, 0.0);
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QString());
        // "Перекрытие над проездом": 1 / 4 = 0.25; 20 x 0.25 x 1 x 46 = 230.
        Child<QComboBox>(&dialog, "m_pOverlapeCmb")->setCurrentText(QStringLiteral("Перекрытие над проездом"));
        QCOMPARE(Edit(&dialog, "lineEdit_7")->text(), QStringLiteral("230"));
    }

    void floorRefusals_data()
    {
        QTest::addColumn<bool>("overlap");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::newRow("overlap zero") << true << "lineEdit_1" << "0" << 47;
        QTest::newRow("overlap negative") << true << "lineEdit_1" << "-20" << kRangeMessage;
        QTest::newRow("zone negative") << false << "lineEdit_3" << "-5" << kRangeMessage;
        QTest::newRow("not a number") << false << "lineEdit_3" << "five" << int(kMessageNotNumber);
    }

    void floorRefusals()
    {
        QFETCH(bool, overlap);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, message);
        CFloorDialog dialog(m_module.get(), m_messages);
        CFloorData floor(1, overlap ? QStringLiteral("Перекрытие 1") : QStringLiteral("Пол 1"));
        floor.FloorDataOverlape = overlap;
        dialog.SetFloor(floor, 1, ResidentialMode(), 20.0, kStreet);
        QLineEdit* edit = dialog.findChild<QLineEdit*>(field);
        if (message == 47)
        {
            // An area of 0 is a number: OK says it is missing.
            edit->setText(text);
            QuorelTest::ExpectMessageBox(Messages().GetText(message));
            dialog.OnBnClickedBtnOk();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(LastText(), Messages().GetText(message));
            return;
        }
        // Typed: refused when the edit ends, naming the field, which shows
        // the value in force again; OK then takes the floor.
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString shown = edit->text();
        const CFloorData before = dialog.GetFloor();
        QuorelTest::ExpectMessageBox(text);
        TypeInto(edit, text, Qt::Key_Tab);
        const QString caption = overlap ? QStringLiteral("Площадь пола, м2") : QStringLiteral("Зона 2 (от 2 до 4 м), м2");
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{NamedRefusal(caption, message == kMessageNotNumber ? Messages().GetText(message, text)
                                                                                : AreaRangeText(text))});
        QCOMPARE(edit->text(), shown);
        QCOMPARE(dialog.GetFloor().FloorSquare, before.FloorSquare);
        QCOMPARE(dialog.GetFloor().FloorSquare2, before.FloorSquare2);
        QCOMPARE(dialog.GetFloor().HeatLoss, before.HeatLoss);
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.hide();
    }

    // ---- Ceiling dialog ----

    // By norms "Покрытие бесчердачное": k = 1 / Coatings = 0.5, n 1:
    // 20 x 46 x 1 x 0.5 = 460. The construction "Перекрытие 1" (K 0.5,
    // n 0.9): 20 x 46 x 0.9 x 0.5 = 414.
    void ceilingRecalculates()
    {
        CCeilingDialog dialog(m_module.get(), m_messages);
        CCeilingData ceiling(1);
        ceiling.NormalCeiling = true;
        ceiling.CeilingName = QStringLiteral("Покрытие бесчердачное");
        ceiling.CalculatedTemperatureOuter = 5.0; // replaced by the given temperature
        dialog.SetCeiling(ceiling, 1, 1, 0, ResidentialMode(), kAirInside, 20.0, kStreet, CEmbrasureData(0));
        QCOMPARE(Edit(&dialog, "lineEdit_1")->text(), QStringLiteral("20"));
        QCOMPARE(Edit(&dialog, "lineEdit_4")->text(), QStringLiteral("-26"));
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QStringLiteral("460"));
        QCOMPARE(Edit(&dialog, "lineEdit_5")->text(), QStringLiteral("460"));
        QCOMPARE(dialog.GetCeilingKinds().begin()->first, QStringLiteral("Перекрытие межэтажное"));

        Child<QCheckBox>(&dialog, "m_pCeilingTypeOnNormChb")->setChecked(false);
        Child<QComboBox>(&dialog, "m_pCeilingTypeCmb")->setCurrentText(QStringLiteral("Перекрытие 1"));
        QCOMPARE(dialog.GetCeiling().CeilingName, QStringLiteral("Перекрытие 1"));
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QStringLiteral("414"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());

        // A construction of four values is no ceiling: message 20, loss 0.
        QuorelTest::ExpectMessageBox(Messages().GetText(20, QStringLiteral("Перекрытие 2")));
        Child<QComboBox>(&dialog, "m_pCeilingTypeCmb")->setCurrentText(QStringLiteral("Перекрытие 2"));
        QCOMPARE(LastText(), Messages().GetText(20, QStringLiteral("Перекрытие 2")));
        QCOMPARE(dialog.GetCeiling().CeilingHeatLoss, 0.0);
    }

    // Coatings 0: k 0, no loss shown, never inf.
    void ceilingZeroNorm()
    {
        CModeData mode = ResidentialMode();
        mode.Norms.Coatings = 0.0;
        CCeilingDialog dialog(m_module.get(), m_messages);
        CCeilingData ceiling(1);
        ceiling.NormalCeiling = true;
        ceiling.CeilingName = QStringLiteral("Покрытие бесчердачное");
        dialog.SetCeiling(ceiling, 1, 1, 0, mode, kAirInside, 20.0, kStreet, CEmbrasureData(0));
        QCOMPARE(dialog.GetCeiling().CeilingK, 0.0);
        QCOMPARE(dialog.GetCeiling().CeilingHeatLoss, 0.0);
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QString());
        QCOMPARE(Edit(&dialog, "lineEdit_5")->text(), QStringLiteral("0"));
    }

    // Two skylights of 2 m2 in 4 m2 fit; a third is refused (45); the area
    // field is disabled while openings exist.
    void ceilingOpenings()
    {
        CCeilingDialog dialog(m_module.get(), m_messages);
        CCeilingData ceiling(1);
        ceiling.NormalCeiling = true;
        ceiling.CeilingName = QStringLiteral("Покрытие бесчердачное");
        ceiling.CeilingSquareWithoutEmbrasure = 4.0;
        dialog.SetCeiling(ceiling, 1, 1, 0, ResidentialMode(), kAirInside, 20.0, kStreet, CEmbrasureData(0));
        AnswerOpening(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"));
        dialog.OnBnClickedBtnEmbrasureAdd();
        QVERIFY(!Edit(&dialog, "lineEdit_1")->isEnabled());
        AnswerOpening(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"));
        dialog.OnBnClickedBtnEmbrasureAdd();
        QCOMPARE(dialog.GetCeiling().Embrasures.size(), std::size_t(2));
        QCOMPARE(dialog.GetCeiling().Embrasures.rbegin()->EmbrasureId, 2u);
        QCOMPARE(dialog.GetCeiling().Embrasures.begin()->EmbrasureGroup, QStringLiteral("ФОНАРИ"));
        QCOMPARE(Edit(&dialog, "lineEdit_2")->text(), QStringLiteral("0"));

        AnswerOpening(QStringLiteral("0.1"), QStringLiteral("0.1"), QStringLiteral("1"));
        QuorelTest::ExpectMessageBox(Messages().GetText(45));
        dialog.OnBnClickedBtnEmbrasureAdd();
        QCOMPARE(LastText(), Messages().GetText(45));
        QCOMPARE(dialog.GetCeiling().Embrasures.size(), std::size_t(2));

        auto* table = Child<QTableWidget>(&dialog, "m_pEmbrasuresTableWidget");
        for (int i = 0; i < 2; ++i)
        {
            table->setCurrentCell(0, 1);
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление проёма?"));
            dialog.OnBnClickedBtnEmbrasureDelete();
        }
        QVERIFY(dialog.GetCeiling().Embrasures.empty());
        QVERIFY(Edit(&dialog, "lineEdit_1")->isEnabled());
    }

    void ceilingRefusals()
    {
        CCeilingDialog dialog(m_module.get(), m_messages);
        CCeilingData ceiling(1);
        ceiling.NormalCeiling = true;
        ceiling.CeilingName = QStringLiteral("Покрытие бесчердачное");
        dialog.SetCeiling(ceiling, 1, 1, 0, ResidentialMode(), kAirInside, 20.0, kStreet, CEmbrasureData(0));
        KeyIn(Edit(&dialog, "lineEdit_1"), QStringLiteral("0"));
        QuorelTest::ExpectMessageBox(Messages().GetText(48));
        dialog.OnBnClickedBtnOk();
        QCOMPARE(LastText(), Messages().GetText(48));
        // A negative area is refused when its edit ends, the field and the
        // range named, and the field shows the value in force again.
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        TypeInto(Edit(&dialog, "lineEdit_1"), QStringLiteral("4"), Qt::Key_Tab);
        QuorelTest::ExpectMessageBox(NamedRefusal(QStringLiteral("Площадь без вычета площади проёмов, м2"),
                                                  AreaRangeText(QStringLiteral("-4"))));
        TypeInto(Edit(&dialog, "lineEdit_1"), QStringLiteral("-4"), Qt::Key_Tab);
        QCOMPARE(LastText(), NamedRefusal(QStringLiteral("Площадь без вычета площади проёмов, м2"),
                                          AreaRangeText(QStringLiteral("-4"))));
        QCOMPARE(Edit(&dialog, "lineEdit_1")->text(), QStringLiteral("4"));
        QCOMPARE(dialog.GetCeiling().CeilingSquareWithoutEmbrasure, 4.0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.hide();
        dialog.OnBnClickedBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // ---- Room dialog ----

    void roomModeTextAndNumbers()
    {
        QCOMPARE(FormatModeText(ResidentialMode()), QStringLiteral("1: (55%; 20°С)"));
        std::set<CWallData> walls{CWallData(1), CWallData(2), CWallData(4)};
        QCOMPARE(NextFreeWallId(walls), 3);
        QCOMPARE(NextFreeFloorId(std::set<CFloorData>()), 1);
        QCOMPARE(NextFreeCeilingId(std::set<CCeilingData>{CCeilingData(1)}), 2);
    }

    // A new residential room takes mode 1, the only one of its type, without
    // a question. The kitchen list reads "Нет", "Да"; a kitchen shows "Да".
    // Kitchen of 20 m2: 3 x 20 = 60 m3/h, KInfiltration 0; a living room:
    // 0 m3/h, KInfiltration 0.15.
    void roomResidentialSanitaryAir()
    {
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        room.RoomName = QStringLiteral("Кухня");
        room.Square = 20.0;
        room.IsKitchen = true;
        dialog.SetRoom(room, Type(1, Residential()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        auto* modes = Child<QComboBox>(&dialog, "m_pModesCmb");
        QCOMPARE(Items(modes), QStringList{"1: (55%; 20°С)"});
        QCOMPARE(dialog.GetRoom().Mode.ModeId, 1u);
        auto* kitchen = Child<QComboBox>(&dialog, "m_pKitchenCmb");
        QCOMPARE(Items(kitchen), (QStringList{"Нет", "Да"}));
        QCOMPARE(kitchen->currentText(), QStringLiteral("Да"));
        QVERIFY(!kitchen->isHidden());
        QVERIFY(Child<QLineEdit>(&dialog, "m_pNumWorkersInRoomLE")->isHidden());

        kitchen->setCurrentIndex(0);
        QCOMPARE(dialog.GetRoom().IsKitchen, false);
        QCOMPARE(dialog.GetRoom().KInfiltration, 0.15);
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("0"));
        kitchen->setCurrentIndex(1);
        QCOMPARE(dialog.GetRoom().KInfiltration, 0.0);
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("60"));
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 60.0);
        // 0.28 x 60 x AirDensityOut (0) x 46 = 0 with no outdoor density set.
        QCOMPARE(Edit(&dialog, "lineEdit_9")->text(), QStringLiteral("0"));
    }

    // Public building (Id 6): 4 workers 60 x 4 = 240 m3/h, under 3 hours
    // 20 x 4 = 80; the kitchen list is hidden. Production (Id 7): the typed
    // flow stays, KInfiltration 0.15.
    void roomWorkersSanitaryAir()
    {
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        room.RoomName = QStringLiteral("Офис");
        room.Square = 20.0;
        dialog.SetRoom(room, Type(6, Public()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
        QVERIFY(Child<QComboBox>(&dialog, "m_pKitchenCmb")->isHidden());
        QCOMPARE(dialog.GetRoom().Mode.ModeId, 3u);
        KeyIn(Edit(&dialog, "m_pNumWorkersInRoomLE"), QStringLiteral("4"));
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("240"));
        Child<QComboBox>(&dialog, "m_pLess3HInRoomCmb")->setCurrentIndex(1);
        QCOMPARE(Edit(&dialog, "lineEdit_6")->text(), QStringLiteral("80"));

        dialog.SetRoom(room, Type(7, Production()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
        KeyIn(Edit(&dialog, "lineEdit_6"), QStringLiteral("120,5"));
        KeyIn(Edit(&dialog, "lineEdit_2"), QStringLiteral("25"));
        QCOMPARE(dialog.GetRoom().ExpenditureSanitary, 120.5);
        QCOMPARE(dialog.GetRoom().KInfiltration, 0.15);
    }

    // A wall added through the wall dialog: "По нормам" is the first type
    // (k 2), orientation В (+0.1): 5 x 3 x 46 x 2 x 1.1 = 1518 W; the living
    // room (not a kitchen) has no sanitary flow, so 0.15 x 1518 = 227.7 W of
    // sanitary heat; infiltration is off, so the demand is 1518 W.
    void roomAddsWallAndRecalculates()
    {
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        room.RoomName = QStringLiteral("Комната");
        room.Square = 20.0;
        dialog.SetRoom(room, Type(1, Residential()), 1, 3.0, CEmbrasureData(0), CEmbrasureData(0));
        // A living room: its share of the envelope loss is the sanitary heat.
        Child<QComboBox>(&dialog, "m_pKitchenCmb")->setCurrentIndex(1);
        Child<QComboBox>(&dialog, "m_pKitchenCmb")->setCurrentIndex(0);
        QCOMPARE(dialog.GetRoom().KInfiltration, 0.15);
        QuorelTest::AnswerNextDialog(QStringLiteral("Стены"), [](QDialog* wallDialog) {
            QCOMPARE(Edit(wallDialog, "lineEdit_2")->text(), QStringLiteral("3")); // proposed height
            KeyIn(Edit(wallDialog, "lineEdit_1"), QStringLiteral("5"));
            Child<QPushButton>(wallDialog, "m_pOkBtn")->click();
        });
        dialog.slotClickedBtnWallAdd();
        const CRoomData& result = dialog.GetRoom();
        QCOMPARE(result.Walls.size(), std::size_t(1));
        QCOMPARE(result.Walls.begin()->WallId, 1u);
        QCOMPARE(result.Walls.begin()->WallName, QStringLiteral("По нормам"));
        QCOMPARE(Edit(&dialog, "lineEdit_3")->text(), QStringLiteral("1518"));
        QCOMPARE(Edit(&dialog, "lineEdit_9")->text(), QStringLiteral("227.7"));
        QCOMPARE(Edit(&dialog, "lineEdit_10")->text(), QStringLiteral("1518"));
        QCOMPARE(Edit(&dialog, "lineEdit_12")->text(), QStringLiteral("1518"));
        auto* walls = Child<QTableWidget>(&dialog, "m_pWallsTableWidget");
        QCOMPARE(walls->rowCount(), 1);
        QCOMPARE(walls->item(0, 2)->text(), QStringLiteral("15")); // no tail of zeros

        // A floor by norms over an overlap, "Перекрытие межэтажное" (1 / 2.5
        // = 0.4, n 1): 20 x 0.4 x 46 = 368 W.
        QuorelTest::AnswerNextDialog(QStringLiteral("Полы"), [](QDialog* floorDialog) {
            Child<QCheckBox>(floorDialog, "m_pFloorTypeOnNormChb")->setChecked(true);
            Child<QPushButton>(floorDialog, "m_pOkBtn")->click();
        });
        dialog.slotClickedBtnFloorAdd();
        QCOMPARE(Edit(&dialog, "lineEdit_4")->text(), QStringLiteral("368"));
        QCOMPARE(Edit(&dialog, "lineEdit_12")->text(), QStringLiteral("1886"));

        // Cancel in the element dialog changes nothing; delete asks first.
        walls->setCurrentCell(0, 1);
        QuorelTest::RejectNextDialog(QStringLiteral("Стены"));
        dialog.slotClickedBtnWallModify();
        QCOMPARE(dialog.GetRoom().Walls.size(), std::size_t(1));
        QuorelTest::ExpectMessageBox(Messages().GetText(11), QMessageBox::Yes);
        dialog.slotClickedBtnWallDelete();
        QCOMPARE(LastText(), Messages().GetText(11));
        QCOMPARE(Edit(&dialog, "lineEdit_12")->text(), QStringLiteral("368"));
    }

    // The area of a room with elements: typing asks nothing; the question
    // comes once, when the edit ends. «Нет» keeps the area in force with the
    // elements; «Да» empties them and takes the area.
    void roomAreaQuestionOnceWhenEditFinished()
    {
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        room.RoomName = QStringLiteral("Комната");
        room.Square = 20.0;
        room.Mode = ResidentialMode();
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена 1");
        room.Walls.insert(wall);
        dialog.SetRoom(room, Type(1, Residential()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
        QLineEdit* area = Edit(&dialog, "lineEdit_2");
        area->selectAll();
        QTest::keyClicks(area, QStringLiteral("35,5"));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog.GetRoom().Square, 20.0);

        QuorelTest::ExpectMessageBox(Messages().GetText(57), QMessageBox::No);
        QuorelTest::LeaveField(area);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{Messages().GetText(57)});
        QCOMPARE(dialog.GetRoom().Square, 20.0);
        QCOMPARE(area->text(), QStringLiteral("20"));
        QCOMPARE(dialog.GetRoom().Walls.size(), std::size_t(1));
        QuorelTest::LeaveField(area);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);

        // Yes empties the elements.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes,
                                         QStringLiteral("Необходимо удалить все коллекции стен, полов, потолков по"));
        KeyIn(area, QStringLiteral("30"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2);
        QVERIFY(dialog.GetRoom().Walls.empty());
        QCOMPARE(Child<QTableWidget>(&dialog, "m_pWallsTableWidget")->rowCount(), 0);
        QCOMPARE(dialog.GetRoom().Square, 30.0);
    }

    void roomOkRefusals_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("message");
        QTest::newRow("zero area") << "0" << "Комната" << 1 << 54;
        QTest::newRow("negative area") << "-20" << "Комната" << 1 << kRangeMessage;
        QTest::newRow("no name") << "20" << "" << 1 << 55;
        QTest::newRow("no mode of the type") << "20" << "Комната" << 2 << 56;
        QTest::newRow("accepted") << "20" << "Комната" << 1 << 0;
    }

    void roomOkRefusals()
    {
        QFETCH(QString, area);
        QFETCH(QString, name);
        QFETCH(int, typeId);
        QFETCH(int, message);
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        dialog.SetRoom(room, Type(typeId, typeId == 1 ? Residential() : QStringLiteral("Другое")), 1, 0.0,
                       CEmbrasureData(0), CEmbrasureData(0));
        Edit(&dialog, "lineEdit_2")->setText(area);
        Edit(&dialog, "lineEdit_1")->setText(name);
        if (message != 0)
            QuorelTest::ExpectMessageBox(message == kRangeMessage
                                             ? NamedRefusal(QStringLiteral("Площадь помещения, м2"), AreaRangeText(area))
                                             : Messages().GetText(message));
        dialog.slotClickedBtnOk();
        if (message == 0)
        {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // A text put in the field without an edit is refused by OK, naming
        // the field (typed, it is refused as its edit ends).
        QCOMPARE(LastText(), message == kRangeMessage
                                 ? NamedRefusal(QStringLiteral("Площадь помещения, м2"), AreaRangeText(area))
                                 : Messages().GetText(message));
    }

    // Floors and ceilings need the room's area.
    void roomFloorNeedsArea()
    {
        CRoomDialog dialog(m_module.get(), m_messages);
        CRoomData room(1);
        dialog.SetRoom(room, Type(1, Residential()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
        QuorelTest::ExpectMessageBox(Messages().GetText(54));
        dialog.slotClickedBtnFloorAdd();
        QCOMPARE(LastText(), Messages().GetText(54));
        QuorelTest::ExpectMessageBox(Messages().GetText(54));
        dialog.slotClickedBtnCeilingAdd();
        QCOMPARE(LastText(), Messages().GetText(54));
    }

    // ---- Group dialog ----

    void groupStoreys_data()
    {
        QTest::addColumn<QString>("floor");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("number");
        // A storey the list lacks stays the group's, shown marked, and an
        // empty one shows none, never the first in its place.
        QTest::newRow("empty") << QString() << QString() << QString() << 0;
        QTest::newRow("unknown") << QStringLiteral("40") << QStringLiteral("40 (нет в базе)") << QStringLiteral("40")
                                 << 40;
        QTest::newRow("seventh") << QStringLiteral("7") << QStringLiteral("7") << QStringLiteral("7") << 7;
        QTest::newRow("plinth") << QStringLiteral("цокольный") << QStringLiteral("цокольный")
                                << QStringLiteral("цокольный") << 0;
    }

    void groupStoreys()
    {
        QFETCH(QString, floor);
        QFETCH(QString, shown);
        QFETCH(QString, kept);
        QFETCH(int, number);
        CGroupDialog dialog(m_module.get(), m_messages);
        CGroupData group(1);
        group.Floor = floor;
        dialog.SetGroup(group);
        QCOMPARE(Child<QComboBox>(&dialog, "m_pFloorCmb")->count(), kept == shown ? 34 : 35);
        QCOMPARE(Child<QComboBox>(&dialog, "m_pFloorCmb")->currentText(), shown);
        QCOMPARE(dialog.GetGroup().FloorNumber, number);
        QCOMPARE(dialog.GetGroup().Floor, kept);
        // A new group takes the building type of the smallest Id.
        QCOMPARE(dialog.GetGroup().GroupName, Residential());
        QCOMPARE(dialog.GetGroup().BuildingTypeId, 1);
        QCOMPARE(dialog.GetGroup().BuildingTypeVentilation, 0.5);
    }

    // Rooms 1 and 3: the new room is number 2, "Помещение 2"; the purpose
    // list is disabled while the group has rooms; changing the storey
    // recalculates every room.
    // Every "Удалить" of the element dialogs carries the delete icon (the
    // group dialog's carried the green "+" of "Добавить").
    void deleteButtonsCarryTheDeleteIcon()
    {
        const QImage deleteIcon = QIcon(QStringLiteral(":/DialogBtnIcons/delete_item.png")).pixmap(16).toImage();
        QVERIFY(!deleteIcon.isNull());
        CGroupDialog group(m_module.get(), m_messages);
        CRoomDialog room(m_module.get(), m_messages);
        CWallDialog wall(m_module.get(), m_messages);
        CCeilingDialog ceiling(m_module.get(), m_messages);
        int buttons = 0;
        for (QWidget* dialog : std::initializer_list<QWidget*>{&group, &room, &wall, &ceiling})
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Удалить"))
                {
                    ++buttons;
                    QVERIFY2(button->icon().pixmap(16).toImage() == deleteIcon,
                             qPrintable(dialog->objectName() + QLatin1Char(' ') + button->objectName()));
                }
        QVERIFY(buttons >= 6);
    }

    void groupRooms()
    {
        CGroupData group(1);
        group.Floor = QStringLiteral("1");
        group.GroupName = Residential();
        CRoomData first(1);
        first.RoomName = QStringLiteral("Комната 1");
        first.Square = 20;
        first.Mode = ResidentialMode();
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена 1");
        wall.WallDirection = QStringLiteral("С");
        wall.WallHeight = 2.8;
        wall.WallLength = 5;
        wall.WallSquareWithoutEmbrasure = 14;
        wall.CalculatedTemperatureOuter = kStreet;
        first.Walls.insert(wall);
        CRoomData third(3);
        third.RoomName = QStringLiteral("Комната 3");
        third.Square = 10;
        third.Mode = ResidentialMode();
        group.Rooms = {first, third};

        CGroupDialog dialog(m_module.get(), m_messages);
        dialog.SetGroup(group);
        QVERIFY(!Child<QComboBox>(&dialog, "m_pPurposeCmb")->isEnabled());
        auto* table = Child<QTableWidget>(&dialog, "m_pRoomsTable");
        QCOMPARE(table->rowCount(), 2);
        // 14 x 46 x 2 x 1.1 = 1416.8 W after the recalculation of SetGroup.
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1416.8"));

        QuorelTest::AnswerNextDialog(QStringLiteral("Помещение"), [](QDialog* roomDialog) {
            QCOMPARE(Edit(roomDialog, "lineEdit_1")->text(), QStringLiteral("Помещение 2"));
            KeyIn(Edit(roomDialog, "lineEdit_2"), QStringLiteral("12"));
            Child<QPushButton>(roomDialog, "m_pOkBtn")->click();
        });
        dialog.OnBnClickedBtnRoomAdd();
        QCOMPARE(dialog.GetGroup().Rooms.size(), std::size_t(3));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("12"));

        // Storey 2: the wall's loss is the same (no panel joints), the room
        // is recalculated and its row rewritten.
        Child<QComboBox>(&dialog, "m_pFloorCmb")->setCurrentText(QStringLiteral("2"));
        QCOMPARE(dialog.GetGroup().FloorNumber, 2);
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1416.8"));

        table->setCurrentCell(1, 1);
        QuorelTest::ExpectMessageBox(Messages().GetText(10), QMessageBox::Yes);
        dialog.OnBnClickedBtnRoomDelete();
        QCOMPARE(LastText(), Messages().GetText(10));
        QCOMPARE(dialog.GetGroup().Rooms.size(), std::size_t(2));
    }

    // The group dialog lists each room's area as it was typed, with every
    // digit it has and no tail of zeros, and finds a row's room by the
    // number it keeps with the row (never by reading a text of the table):
    // Enter on the untouched dialog accepts the group as it was given.
    void groupListsStoredAreasWhole_data()
    {
        QTest::addColumn<double>("area");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12.3456") << 12.3456 << "12.3456";
        QTest::newRow("18.4") << 18.4 << "18.4";
        QTest::newRow("150") << 150.0 << "150";
        QTest::newRow("0.005") << 0.005 << "0.005";
    }

    void groupListsStoredAreasWhole()
    {
        QFETCH(double, area);
        QFETCH(QString, shown);
        CGroupData group = OneWallGroup(Residential(), 1, QStringLiteral("Комната"), NorthWall());
        group.BuildingTypeAirCoefficient = 1.0;
        group.BuildingTypeVentilation = 0.5;
        CRoomData room = *group.Rooms.begin();
        room.RoomId = 7;
        room.Square = area;
        group.Rooms = {room};
        CGroupDialog dialog(m_module.get(), m_messages);
        dialog.SetGroup(group);
        const QString given = RecordText(dialog.GetGroup());
        auto* table = Child<QTableWidget>(&dialog, "m_pRoomsTable");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 2)->text(), shown);

        // The room of the row is the group's room 7, whatever its hidden
        // number cell says.
        table->item(0, 0)->setText(QStringLiteral("1"));
        table->setCurrentCell(0, 1);
        QuorelTest::AnswerNextDialogOf(CRoomDialog::staticMetaObject, [](QDialog* roomDialog) {
            QCOMPARE(Edit(roomDialog, "lineEdit_1")->text(), QStringLiteral("Комната"));
            roomDialog->reject();
        });
        dialog.OnBnClickedBtnRoomModify();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetGroup().Rooms.begin()->Square, area);
        QCOMPARE(RecordText(dialog.GetGroup()), given);
    }

    // Every record dialog of the module asks before Cancel or Escape throws
    // a change away: a value typed, a box ticked, an entry picked, an
    // opening added, a room edit accepted in the group dialog. «Нет» keeps
    // the dialog with the change in its record; «Да» closes it rejected.
    // Untouched, Escape closes it at once, and Enter in a field presses
    // only its accept button.
    void recordDialogsAskBeforeAChangeGoes_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("close");
        const int escape = 0;
        const int cancel = 1;
        const int window = 2;
        for (const char* dialog : {"group", "room", "wall", "floor", "ceiling", "opening", "construction"})
            QTest::newRow(qPrintable(QStringLiteral("%1 untouched").arg(QLatin1String(dialog))))
                << QString::fromLatin1(dialog) << QString() << escape;
        QTest::newRow("group: room edit accepted") << "group" << "room edit accepted" << escape;
        QTest::newRow("group: storey picked") << "group" << "storey picked" << cancel;
        QTest::newRow("room: corner room ticked") << "room" << "corner room ticked" << escape;
        QTest::newRow("room: area typed") << "room" << "area typed" << cancel;
        QTest::newRow("room: name typed") << "room" << "name typed" << window;
        QTest::newRow("wall: direction picked") << "wall" << "direction picked" << escape;
        QTest::newRow("wall: opening added") << "wall" << "opening added" << cancel;
        QTest::newRow("floor: zone typed") << "floor" << "zone typed" << escape;
        QTest::newRow("floor: by norms ticked") << "floor" << "by norms ticked" << window;
        QTest::newRow("ceiling: area typed") << "ceiling" << "area typed" << escape;
        QTest::newRow("opening: count typed") << "opening" << "count typed" << cancel;
        QTest::newRow("construction: name typed") << "construction" << "name typed" << escape;
    }

    void recordDialogsAskBeforeAChangeGoes()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, change);
        QFETCH(int, close);
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes})
        {
            QuorelTest::ClearAnswers();
            std::unique_ptr<QuorelModuleSkeleton::CRecordDialog> shown;
            // What the record holds of the change (compared after «Нет»).
            std::function<QString()> record;
            std::function<void()> makeChange;
            if (dialog == QLatin1String("group"))
            {
                auto* group = new CGroupDialog(m_module.get(), m_messages);
                CGroupData data = OneWallGroup(Residential(), 1, QStringLiteral("Комната"), NorthWall());
                // The values the project gives its purpose; a room of 20 m2.
                data.BuildingTypeAirCoefficient = 1.0;
                data.BuildingTypeVentilation = 0.5;
                CRoomData room = *data.Rooms.begin();
                room.Square = 20.0;
                data.Rooms = {room};
                group->SetGroup(data);
                record = [group] {
                    return QStringLiteral("%1 %2").arg(group->GetGroup().FloorNumber).arg(
                        group->GetGroup().Rooms.begin()->AngleRoom);
                };
                if (change == QLatin1String("room edit accepted"))
                    makeChange = [group] {
                        Child<QTableWidget>(group, "m_pRoomsTable")->setCurrentCell(0, 1);
                        QuorelTest::AnswerNextDialogOf(CRoomDialog::staticMetaObject, [](QDialog* room) {
                            const CDialogCloser close{room};
                            Child<QCheckBox>(room, "m_pAngleRoomChb")->click();
                            Child<QPushButton>(room, "m_pOkBtn")->click();
                        });
                        Child<QPushButton>(group, "m_pModRoomBtn")->click();
                    };
                else if (!change.isEmpty())
                    makeChange = [group] { Child<QComboBox>(group, "m_pFloorCmb")->setCurrentText(QStringLiteral("2")); };
                shown.reset(group);
            }
            else if (dialog == QLatin1String("room"))
            {
                auto* room = new CRoomDialog(m_module.get(), m_messages);
                CRoomData data(1);
                data.RoomName = QStringLiteral("Комната");
                data.Square = 20.0;
                data.Mode = ResidentialMode();
                room->SetRoom(data, Type(1, Residential()), 1, 0.0, CEmbrasureData(0), CEmbrasureData(0));
                record = [room] {
                    return QStringLiteral("%1 %2 %3")
                        .arg(room->GetRoom().AngleRoom)
                        .arg(room->GetRoom().Square)
                        .arg(room->GetRoom().RoomName);
                };
                if (change == QLatin1String("corner room ticked"))
                    makeChange = [room] { Child<QCheckBox>(room, "m_pAngleRoomChb")->click(); };
                else if (change == QLatin1String("area typed"))
                    makeChange = [room] { KeyIn(Edit(room, "lineEdit_2"), QStringLiteral("12.3456")); };
                else if (!change.isEmpty())
                    makeChange = [room] { KeyIn(Edit(room, "lineEdit_1"), QStringLiteral("Kitchen")); };
                shown.reset(room);
            }
            else if (dialog == QLatin1String("wall"))
            {
                auto* wall = new CWallDialog(m_module.get(), m_messages);
                wall->SetWall(NorthWall(), 1, 1, 0, ResidentialMode(), kAirInside, kStreet, CEmbrasureData(0));
                record = [wall] {
                    return QStringLiteral("%1 %2").arg(wall->GetWall().WallDirection).arg(wall->GetWall().Embrasures.size());
                };
                if (change == QLatin1String("direction picked"))
                    makeChange = [wall] {
                        auto* orientation = Child<QComboBox>(wall, "m_pWallOrientationCmb");
                        orientation->setCurrentIndex(orientation->findData(QStringLiteral("З")));
                    };
                else if (!change.isEmpty())
                    makeChange = [wall] {
                        AnswerOpening(QStringLiteral("1.5"), QStringLiteral("1.4"), QStringLiteral("1"));
                        Child<QPushButton>(wall, "m_pAddEmbrasureBtn")->click();
                    };
                shown.reset(wall);
            }
            else if (dialog == QLatin1String("floor"))
            {
                auto* floor = new CFloorDialog(m_module.get(), m_messages);
                floor->SetFloor(FloorOnGroundByNorms(), 1, ResidentialMode(), 28.0, kStreet);
                record = [floor] {
                    return QStringLiteral("%1 %2").arg(floor->GetFloor().FloorSquare3).arg(floor->GetFloor().NormalFloor);
                };
                if (change == QLatin1String("zone typed"))
                    makeChange = [floor] { KeyIn(Edit(floor, "lineEdit_4"), QStringLiteral("7.25")); };
                else if (!change.isEmpty())
                    makeChange = [floor] { Child<QCheckBox>(floor, "m_pFloorTypeOnNormChb")->click(); };
                shown.reset(floor);
            }
            else if (dialog == QLatin1String("ceiling"))
            {
                auto* ceiling = new CCeilingDialog(m_module.get(), m_messages);
                CCeilingData data(1);
                data.NormalCeiling = true;
                data.CeilingName = QStringLiteral("Покрытие бесчердачное");
                data.CeilingSquareWithoutEmbrasure = 20.0;
                ceiling->SetCeiling(data, 1, 1, 0, ResidentialMode(), kAirInside, 20.0, kStreet, CEmbrasureData(0));
                record = [ceiling] { return QString::number(ceiling->GetCeiling().CeilingSquareWithoutEmbrasure); };
                if (!change.isEmpty())
                    makeChange = [ceiling] { KeyIn(Edit(ceiling, "lineEdit_1"), QStringLiteral("18.5")); };
                shown.reset(ceiling);
            }
            else if (dialog == QLatin1String("opening"))
            {
                auto* opening = new CEmbrasureDialog(m_module.get(), m_messages);
                opening->SetEmbrasure(Opening(1, 1.5), 1, 1, CCornerAddition(), 1, ResidentialMode(), kAirInside,
                                      kStreet, QStringLiteral("С"), 1000.0);
                record = [opening] { return QString::number(opening->GetEmbrasure().EmbrasureNumber); };
                if (!change.isEmpty())
                    makeChange = [opening] { KeyIn(Edit(opening, "lineEdit_3"), QStringLiteral("3")); };
                shown.reset(opening);
            }
            else
            {
                auto* construction = new CConstructionInputDialog;
                Edit(construction, "lineEdit")->setText(QStringLiteral("Стена 1"));
                record = [construction] { return Edit(construction, "lineEdit")->text(); };
                if (!change.isEmpty())
                    makeChange = [construction] { KeyIn(Edit(construction, "lineEdit"), QStringLiteral("Wall")); };
                shown.reset(construction);
            }
            QuorelModuleSkeleton::CRecordDialog* window = shown.get();
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            const QString atOpening = record();
            // Enter in the dialog presses its accept button alone.
            QCOMPARE(Child<QPushButton>(window, "m_pOkBtn")->isDefault(), true);
            for (QPushButton* button : window->findChildren<QPushButton*>())
                QCOMPARE(button->isDefault(), button->objectName() == QLatin1String("m_pOkBtn"));
            if (makeChange)
            {
                makeChange();
                QVERIFY2(record() != atOpening, qPrintable(record()));
                QVERIFY(window->isVisible());
                QVERIFY(window->HasChanges());
            }
            const QString changed = record();
            const int boxesBefore = BoxTexts().size();
            if (makeChange)
                QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(), answer);
            if (close == 0)
                QTest::keyClick(window, Qt::Key_Escape);
            else if (close == 1)
                Child<QPushButton>(window, "m_pCancelBtn")->click();
            else
                window->close();
            const CDialogCloser closer{window};
            if (!makeChange)
            {
                QVERIFY(!window->isVisible());
                QCOMPARE(BoxTexts().size(), boxesBefore);
                QCOMPARE(window->result(), int(QDialog::Rejected));
                break;
            }
            QCOMPARE(BoxTexts().mid(boxesBefore),
                     QStringList{QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion()});
            QCOMPARE(window->isVisible(), answer == QMessageBox::No);
            if (answer == QMessageBox::No)
                QCOMPARE(record(), changed);
            else
                QCOMPARE(window->result(), int(QDialog::Rejected));
        }
    }

    // A purpose the project does not have stays the group's, with the values
    // it holds, shown marked: never the list's first type in its place.
    void groupPurposeNotInProject()
    {
        CGroupData group(1);
        group.GroupName = QStringLiteral("Исчезнувший тип");
        group.BuildingTypeId = 4;
        CGroupDialog dialog(m_module.get(), m_messages);
        dialog.SetGroup(group);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog.GetGroup().BuildingTypeId, 4);
        QCOMPARE(dialog.GetGroup().GroupName, QStringLiteral("Исчезнувший тип"));
        QCOMPARE(Child<QComboBox>(&dialog, "m_pPurposeCmb")->currentText(),
                 QStringLiteral("Исчезнувший тип (нет в базе)"));
        QVERIFY(!dialog.HasChanges());
    }
};

QTEST_MAIN(TestHeatLossDialogs)
#include "tst_heatloss_dialogs.moc"
