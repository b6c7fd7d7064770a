// The wall rooms page, the room dialog and the wall dialog driven headless:
// a room with a street wall and a wall to a neighbouring room, calculated
// and accepted (values of the calculation table); the wall dialog's
// refusals; a settlement the climate database does not hold; fields kept
// across a change of the space behind the wall; "Принять" storing the
// results of the inputs as they stand; and the walls recalculated when the
// room temperature changes.

#include "CQuorelWarmWall.h"
#include "CRoomDialog.h"
#include "CTab_01.h"
#include "CWallDialog.h"
#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "SL_LayerTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace QuorelWarmWall;

namespace
{

struct ModuleDeleter
{
    void operator()(CQuorelWarmWall* module) const { module->Release(); }
};
using ModulePtr = std::unique_ptr<CQuorelWarmWall, ModuleDeleter>;

template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

void Type(QWidget* d, const char* box, const QString& text)
{
    Child<QLineEdit>(d, box)->setText(text);
}

QString Text(QWidget* d, const char* box)
{
    return Child<QLineEdit>(d, box)->text();
}

void Click(QWidget* d, const char* button)
{
    Child<QPushButton>(d, button)->click();
}

// 45 → 35 °C, pipe 16 x 12 mm, 20 cm brick behind the pipes, one zone of
// 15 cm pitch and 3 m2; the plaster in front of the pipes is the first
// wall's default layer, 2 cm typed in place.
void FillWall(QWidget* d)
{
    Type(d, "m_pTemp2", QStringLiteral("45"));
    Type(d, "m_pTemp3", QStringLiteral("35"));
    QComboBox* pipes = Child<QComboBox>(d, "m_pPipeMaterialCmb");
    pipes->setCurrentIndex(pipes->findText(QStringLiteral("PE-Xa 16x2.0")));
    QTableWidget* before = Child<QTableWidget>(d, "m_pLayerBeforeTable");
    before->item(0, 1)->setText(QStringLiteral("2"));
    QTableWidget* after = Child<QTableWidget>(d, "m_pLayerAfterTable");
    if (after->rowCount() == 0)
    {
        after->setRowCount(1);
        QuorelSurfaceLoops::WriteLayerRow(after, 0, QStringLiteral("КИРПИЧ: Кирпич 1800"), 20.0, 0.7);
    }
    QTableWidget* zones = Child<QTableWidget>(d, "m_pZonesTable");
    if (zones->rowCount() == 0)
        Click(d, "m_pZoneAddBtn");
    zones->item(0, 0)->setText(QStringLiteral("15"));
    zones->item(0, 1)->setText(QStringLiteral("3,0"));
}

bool Near(double a, double b)
{
    return std::fabs(a - b) < 0.01;
}

} // namespace

class TestWarmWallDialogs : public QObject
{
    Q_OBJECT

private:
    QTabWidget m_tabs;
    QuorelInterfaces::ProjectData m_project;
    std::unique_ptr<CCommonDatabaseSet> m_holder;

    ModulePtr LaidOut()
    {
        ModulePtr module(new CQuorelWarmWall(&m_tabs));
        module->AddRef();
        QuorelTest::AnswerNextMessageBox(); // no report manager beside the test
        if (!module->CreateLayout(&m_project, m_holder.get()))
            return ModulePtr();
        QuorelTest::ClearAnswers();
        return module;
    }

private slots:
    void initTestCase()
    {
        m_holder.reset(new CCommonDatabaseSet(QStringLiteral(QUOREL_FIXTURE_DATABASE)));
        QVERIFY(m_holder->IsOpen());
    }

    void init()
    {
        QuorelTest::ClearAnswers();
        m_project.Reset();
    }

    void cleanup()
    {
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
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
        QuorelTest::AnswerNextDialog([&](QDialog* room) {
            Type(room, "m_pTempInRoom", QStringLiteral("20"));
            QuorelTest::AnswerNextDialog([&](QDialog* wall) {
                streetShown = Text(wall, "m_pTemp1");
                FillWall(wall);
                Click(wall, "okButton");
            });
            Click(room, "m_pAddWallBtn");
            QuorelTest::AnswerNextDialog([&](QDialog* wall) {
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
        QCOMPARE(streetShown, QStringLiteral("-26.00"));
        QCOMPARE(roomShown, QStringLiteral("20.00"));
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
        QCOMPARE(module->GetTab1()->HeatIntoRoomsBox()->text(), QStringLiteral("631.48"));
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
        CWallRoomData room(QStringLiteral("Комната"));
        room.TempInRoom = 20.0;
        dialog->SetRoom(room);
        QString shown;
        QuorelTest::AnswerNextMessageBox(); // the settlement is missing
        QuorelTest::AnswerNextDialog([&](QDialog* wall) {
            shown = Text(wall, "m_pTemp1");
            FillWall(wall);
            QuorelTest::AnswerNextMessageBox();
            Click(wall, "m_pCalculateBtn");
            QVERIFY(wall->isVisible());
            Type(wall, "m_pTemp1", QStringLiteral("-26"));
            Click(wall, "okButton");
        });
        dialog->slotClickedBtnWallAdd();
        const QStringList texts = QuorelTest::AnsweredTexts();
        QVERIFY(texts.at(0).startsWith(QStringLiteral("Населённый пункт проекта не найден")));
        QCOMPARE(texts.at(2), QStringLiteral("Значение \"\" не является числом!"));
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
        CWallRoomData room(QStringLiteral("Комната"));
        room.TempInRoom = 20.0;
        dialog->SetRoom(room);
        QuorelTest::AnswerNextDialog([&](QDialog* wall) {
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

    void wallNameRequired()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        dialog->SetRoom(CWallRoomData(QStringLiteral("Комната")));
        QuorelTest::AnswerNextDialog([&](QDialog* wall) {
            Type(wall, "m_pWallName", QString());
            QuorelTest::AnswerNextMessageBox();
            Click(wall, "okButton");
            QVERIFY(wall->isVisible());
            wall->reject();
        });
        dialog->slotClickedBtnWallAdd();
        QCOMPARE(QuorelTest::AnsweredTexts().last(), QStringLiteral("Не задано имя стены!"));
        QVERIFY(dialog->GetRoom().Walls.empty());
    }

    // A wall to a neighbouring room turned to the street takes the
    // climate's street temperature, not the temperature the wall had.
    void modifiedWallTurnedToTheStreet()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CWallRoomData room(QStringLiteral("Комната"));
        room.TempInRoom = 20.0;
        CHeatedWallData wall(QStringLiteral("Стена 1"));
        wall.StreetAfterWall = false;
        wall.TempAfterWall = 20.0;
        room.Walls.insert(wall);
        dialog->SetRoom(room);
        Child<QTableWidget>(dialog, "m_pWallsTable")->setCurrentCell(0, 0);
        QString shown;
        QuorelTest::AnswerNextDialog([&](QDialog* d) {
            Child<QComboBox>(d, "m_pAfterWallCmb")->setCurrentIndex(0);
            shown = Text(d, "m_pTemp1");
            d->reject();
        });
        dialog->slotClickedBtnWallModify();
        QCOMPARE(shown, QStringLiteral("-26.00"));
    }

    // A new room temperature recalculates every wall without showing it.
    void roomTemperatureRecalculatesWalls()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CRoomDialog* dialog = module->GetTab1()->RoomDialog();
        CWallRoomData room(QStringLiteral("Комната"));
        room.TempInRoom = 20.0;
        dialog->SetRoom(room);
        QuorelTest::AnswerNextDialog([&](QDialog* wall) {
            FillWall(wall);
            Child<QComboBox>(wall, "m_pAfterWallCmb")->setCurrentIndex(1);
            Click(wall, "okButton");
        });
        dialog->slotClickedBtnWallAdd();
        QVERIFY(Near(dialog->GetRoom().HeatFluxBefore2, 340.81));
        // At 30 °C with the room behind at 30 °C too: C = 10·R_f/(10·R_b),
        // q = 10/(0.136405 + 0.029575·1.340454) = 56.80 W/m2, 170.41 W.
        Type(dialog, "m_pTempInRoom", QStringLiteral("30"));
        QVERIFY2(Near(dialog->GetRoom().HeatFluxBefore2, 170.41),
                 qPrintable(QString::number(dialog->GetRoom().HeatFluxBefore2)));
        QCOMPARE(dialog->GetRoom().Walls.begin()->TempAfterWall, 30.0);
    }
};

QTEST_MAIN(TestWarmWallDialogs)
#include "tst_warmwall_dialogs.moc"
