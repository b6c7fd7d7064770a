// The user's path through the heat-loss module, headless: step 1 from the
// project's settlement, a wall, a ground-floor and a ceiling construction on
// step 2, a group with a room holding a wall with a window, a floor and a
// ceiling on step 3, the room, group and building totals, and the same
// totals after the project was saved and opened again.

#include "FieldKeys.h"
#include "CQuorelHeatLoss.h"
#include "ClimateRecords.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "CommonDatabaseSet.h"
#include "CConstructionInputDialog.h"
#include "CGroupDialog.h"
#include "CRoomDialog.h"
#include "HL_Xml.h"
#include "HeatLossDialogFixture.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "ProjectFileText.h"
#include "QConstructionTree.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>
#include <QComboBox>
#include "UserNumber.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

using namespace QuorelHeatLoss;

namespace
{

QuorelInterfaces::ProjectData Project()
{
    QuorelInterfaces::ProjectData project;
    project.CountryName = QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ");
    project.RegionName = QStringLiteral("Ленинградская область");
    project.settlementName = QStringLiteral("Санкт-Петербург");
    QuorelInterfaces::BuildingType type;
    type.Id = 1;
    type.Name = QStringLiteral("Жилое многоквартирное");
    type.Air = 1.0;
    type.Vent = 3.0;
    project.buildingTypes.insert(type);
    return project;
}

template <class T>
T* Child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

QLineEdit* Edit(QWidget* parent, const char* name)
{
    return Child<QLineEdit>(parent, name);
}

void AnswerNameDialog(const QString& name, int index, const QString& kindText = QString())
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Конструкция"), [=](QDialog* dialog) {
        Child<QLineEdit>(dialog, "lineEdit")->setText(name);
        auto* combo = Child<QComboBox>(dialog, "comboBox");
        combo->setCurrentIndex(kindText.isEmpty() ? index : combo->findText(kindText));
        Child<QPushButton>(dialog, "m_pOkBtn")->click();
    });
}

void AnswerLayerPicker(const QString& lambda, const QString& thickness)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [=](QDialog* dialog) {
        Child<QLineEdit>(dialog, "m_pK")->setText(lambda);
        Child<QLineEdit>(dialog, "m_pThickness")->setText(thickness);
        Child<QPushButton>(dialog, "okButton")->click();
    });
}

// The title of the dialog a modify button opens.
QString OpenedTitle(const char* button)
{
    static const std::map<std::string, const char*> titles{
        {"m_pModRoomBtn", "Помещение"}, {"m_pModWallBtn", "Стены"},       {"m_pModFloorBtn", "Полы"},
        {"m_pModCeilingBtn", "Потолки"}, {"m_pModEmbrasureBtn", "Проёмы"}};
    return QString::fromUtf8(titles.at(button));
}

// Accepts the next dialog untouched, after each row of its table has been
// opened with its modify button and accepted untouched in turn (by open).
void AcceptUntouched(QDialog* dialog, const std::vector<std::pair<const char*, const char*>>& tables,
                     const std::function<void(QDialog*)>& open)
{
    for (const auto& entry : tables)
    {
        auto* table = Child<QTableWidget>(dialog, entry.first);
        if (!table)
            continue;
        for (int row = 0; row < table->rowCount(); ++row)
        {
            table->setCurrentCell(row, 0);
            QuorelTest::AnswerNextDialog(OpenedTitle(entry.second), open);
            Child<QPushButton>(dialog, entry.second)->click();
        }
    }
    Child<QPushButton>(dialog, "m_pOkBtn")->click();
}

void AcceptOpening(QDialog* opening)
{
    AcceptUntouched(opening, {}, {});
}

void AcceptWallOrCeiling(QDialog* element)
{
    AcceptUntouched(element, {{"m_pEmbrasuresTableWidget", "m_pModEmbrasureBtn"}}, AcceptOpening);
}

void AcceptRoom(QDialog* room)
{
    for (const auto& entry : std::vector<std::pair<const char*, const char*>>{
             {"m_pWallsTableWidget", "m_pModWallBtn"},
             {"m_pFloorsTableWidget", "m_pModFloorBtn"},
             {"m_pCeilingsTableWidget", "m_pModCeilingBtn"}})
    {
        auto* table = Child<QTableWidget>(room, entry.first);
        for (int row = 0; table && row < table->rowCount(); ++row)
        {
            table->setCurrentCell(row, 0);
            // a floor has no table: OK alone
            QuorelTest::AnswerNextDialog(OpenedTitle(entry.second), AcceptWallOrCeiling);
            Child<QPushButton>(room, entry.second)->click();
        }
    }
    Child<QPushButton>(room, "m_pOkBtn")->click();
}

void AcceptGroup(QDialog* group)
{
    AcceptUntouched(group, {{"m_pRoomsTable", "m_pModRoomBtn"}}, AcceptRoom);
}

// The part of a project file that is the module's element, line by line.
QStringList ModuleElementLines(const QByteArray& project)
{
    const int from = project.indexOf("<QuorelHeatLoss>");
    const int to = project.indexOf("</QuorelHeatLoss>");
    if (from < 0 || to <= from)
        return {};
    return QuorelAuxiliary::FromProjectFileBytes(project.mid(from, to - from)).split(QLatin1Char('\n'));
}

} // namespace

// Laid out on the fixture database (climate of 1999) without the report
// manager, its box forgotten.
class TestHeatLossEndToEnd : public QuorelTest::CModuleFixture<CQuorelHeatLoss>
{
    Q_OBJECT

public:
    TestHeatLossEndToEnd() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        if (QTest::currentTestFailed())
            return;
        m_holder->SetClimateEdition(0);
    }

    void init()
    {
        CModuleTest::init();
        m_project = Project();
    }

    // The module with the example project opened, on the example's
    // particulars ("Жилое многоквартирное", air 0.5, 3).
    ModulePtr ExampleModule()
    {
        QuorelInterfaces::BuildingType type = *m_project.buildingTypes.begin();
        type.Air = 0.5;
        m_project.buildingTypes = {type};
        ModulePtr module = LaidOut();
        if (!module)
            return module;
        QuorelTest::ClearAnswers();
        if (!QuorelTest::LoadProject(*module, ExamplePath()))
            return ModulePtr();
        return module;
    }

    static QString ExamplePath()
    {
        return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatloss.xml");
    }

    // Opens the example's first group from step 3 and, in it, its first
    // room; room runs in the room dialog, then group in the group dialog.
    // Each dialog left open by them is cancelled without a question.
    static void InExampleRoom(CTab_03* step3, const std::function<void(QDialog*)>& room,
                              const std::function<void(QDialog*)>& group)
    {
        Child<QTableWidget>(step3, "m_pGroupsTable")->setCurrentCell(0, 0);
        QuorelTest::AnswerNextDialogOf(CGroupDialog::staticMetaObject, [room, group](QDialog* groupDialog) {
            const HeatLossDialogFixture::CDialogCloser closeGroup{groupDialog};
            Child<QTableWidget>(groupDialog, "m_pRoomsTable")->setCurrentCell(0, 0);
            QuorelTest::AnswerNextDialogOf(CRoomDialog::staticMetaObject, [room](QDialog* roomDialog) {
                const HeatLossDialogFixture::CDialogCloser closeRoom{roomDialog};
                room(roomDialog);
            });
            Child<QPushButton>(groupDialog, "m_pModRoomBtn")->click();
            group(groupDialog);
        });
        Child<QPushButton>(step3, "m_pModGroupBtn")->click();
    }

    void fromClimateToTotalsAndBack()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);

        // Step 1: the settlement's climate, one residential mode at 20 °C and
        // 55 %: walls 3.0786, windows 0.5097 (see tst_heatloss_norms).
        CTab_01* step1 = module->GetTab1();
        step1->done(1);
        QCOMPARE(Edit(step1, "lineEdit_2")->text(), QStringLiteral("-26"));
        Child<QPushButton>(step1, "m_pAddModeBtn")->click();
        auto* modes = Child<QTableWidget>(step1, "m_pModesTableWidget");
        modes->setCurrentCell(0, 2);
        modes->item(0, 2)->setText(QStringLiteral("20"));
        modes->item(0, 3)->setText(QStringLiteral("55"));
        const CModeData mode = *module->GetModes().Modes.begin();
        QVERIFY(std::fabs(mode.Norms.Walls - 3.0786) < 1e-9);

        // Step 2: a brick wall (20 cm, λ 0.5: R = 0.4 + 0.158 = 0.558), a
        // ground floor without layers (R 2.1 / 4.3 / 8.6 / 14.2) and an attic
        // ceiling without layers (R = 1/12 + 0.115 = 0.198333).
        CTab_02* step2 = module->GetTab2();
        step2->done(1);
        AnswerNameDialog(QStringLiteral("Стена кирпичная"), 0);
        step2->GetWallTree()->OnAddConstruction();
        step2->GetWallTree()->setCurrentItem(step2->GetWallTree()->topLevelItem(0));
        AnswerLayerPicker(QStringLiteral("0,5"), QStringLiteral("20"));
        step2->GetWallTree()->OnAddLayer();
        AnswerNameDialog(QStringLiteral("Пол по грунту"), 0);
        step2->GetFloorTree()->OnAddConstruction();
        AnswerNameDialog(QStringLiteral("Чердак"), 0, QStringLiteral("Перекрытие чердачное"));
        step2->GetCeilingTree()->OnAddConstruction();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 4); // three names, one layer
        QuorelTest::ClearAnswers();
        QCOMPARE(int(module->m_wallConstructions.size()), 1);
        QCOMPARE(int(module->m_floorConstructions.size()), 1);
        QCOMPARE(int(module->m_ceilingConstructions.size()), 1);
        QVERIFY(std::fabs(module->m_wallConstructions.begin()->ThermalResistanceReduced.at(0) - 0.558) < 1e-9);

        // Step 3: the building, then a group with one room.
        CTab_03* step3 = module->GetTab3();
        step3->done(1);
        QCOMPARE(Edit(step3, "lineEdit_1")->text(), QStringLiteral("-26"));
        HeatLossDialogFixture::KeyIn(Edit(step3, "lineEdit_2"), QStringLiteral("9"));

        QuorelTest::AnswerNextDialog(QStringLiteral("Группа помещений"), [](QDialog* group) {
            Child<QComboBox>(group, "m_pFloorCmb")->setCurrentText(QStringLiteral("1"));
            QuorelTest::AnswerNextDialog(QStringLiteral("Помещение"), [](QDialog* room) {
                HeatLossDialogFixture::KeyIn(Edit(room, "lineEdit_2"), QStringLiteral("20"));
                QuorelTest::LeaveField(Edit(room, "lineEdit_2"));
                // The wall: 5 m x 3 m of the brick construction, north, with a
                // window by the norms of 1.5 x 1.4 m.
                QuorelTest::AnswerNextDialog(QStringLiteral("Стены"), [](QDialog* wall) {
                    Child<QComboBox>(wall, "m_pWallTypeCmb")->setCurrentText(QStringLiteral("Стена кирпичная"));
                    Child<QComboBox>(wall, "m_pWallOrientationCmb")->setCurrentText(QStringLiteral("С"));
                    HeatLossDialogFixture::KeyIn(Edit(wall, "lineEdit_1"), QStringLiteral("5"));
                    HeatLossDialogFixture::KeyIn(Edit(wall, "lineEdit_2"), QStringLiteral("3"));
                    QuorelTest::AnswerNextDialog(QStringLiteral("Проёмы"), [](QDialog* opening) {
                        HeatLossDialogFixture::KeyIn(Edit(opening, "lineEdit_1"), QStringLiteral("1,5"));
                        HeatLossDialogFixture::KeyIn(Edit(opening, "lineEdit_2"), QStringLiteral("1.4"));
                        HeatLossDialogFixture::KeyIn(Edit(opening, "lineEdit_3"), QStringLiteral("1"));
                        Child<QPushButton>(opening, "m_pOkBtn")->click();
                    });
                    Child<QPushButton>(wall, "m_pAddEmbrasureBtn")->click();
                    Child<QPushButton>(wall, "m_pOkBtn")->click();
                });
                Child<QPushButton>(room, "m_pAddWallBtn")->click();
                // The floor on the ground: 12 m2 in zone 1 and 8 m2 in zone 2.
                QuorelTest::AnswerNextDialog(QStringLiteral("Полы"), [](QDialog* floor) {
                    Child<QRadioButton>(floor, "radioButton_2")->click();
                    Child<QComboBox>(floor, "m_pGroundCmb")->setCurrentText(QStringLiteral("Пол по грунту"));
                    HeatLossDialogFixture::KeyIn(Edit(floor, "lineEdit_2"), QStringLiteral("12"));
                    HeatLossDialogFixture::KeyIn(Edit(floor, "lineEdit_3"), QStringLiteral("8"));
                    Child<QPushButton>(floor, "m_pOkBtn")->click();
                });
                Child<QPushButton>(room, "m_pAddFloorBtn")->click();
                // The ceiling: 20 m2 of the attic construction.
                QuorelTest::AnswerNextDialog(QStringLiteral("Потолки"), [](QDialog* ceiling) {
                    Child<QComboBox>(ceiling, "m_pCeilingTypeCmb")->setCurrentText(QStringLiteral("Чердак"));
                    HeatLossDialogFixture::KeyIn(Edit(ceiling, "lineEdit_1"), QStringLiteral("20"));
                    Child<QPushButton>(ceiling, "m_pOkBtn")->click();
                });
                Child<QPushButton>(room, "m_pAddCeilingBtn")->click();
                Child<QPushButton>(room, "m_pOkBtn")->click();
            });
            Child<QPushButton>(group, "m_pAddRoomBtn")->click();
            Child<QPushButton>(group, "m_pOkBtn")->click();
        });
        Child<QPushButton>(step3, "m_pAddGroupBtn")->click();
        const QStringList texts = QuorelTest::AnsweredTexts();
        // group, room, wall, opening, floor, ceiling; no message box
        QVERIFY2(QuorelTest::AnsweredDialogs().size() == 6, qPrintable(texts.join(QLatin1Char('|'))));

        const CTab3Data& building = module->GetTab3Data();
        QCOMPARE(int(building.Groups.size()), 1);
        const CGroupData& group = *building.Groups.begin();
        QCOMPARE(int(group.Rooms.size()), 1);
        const CRoomData& room = *group.Rooms.begin();
        QCOMPARE(int(room.Walls.size()), 1);
        QCOMPARE(int(room.Walls.begin()->Embrasures.size()), 1);
        QCOMPARE(int(room.Floors.size()), 1);
        QCOMPARE(int(room.Ceilings.size()), 1);

        // Hand check of the wall: net area 15 - 2.1 = 12.9 m2, k = 1/0.558,
        // dt = 46, north 0.1: 12.9 * 46 / 0.558 * 1.1 = 1169.79 W.
        const CWallData& wall = *room.Walls.begin();
        QVERIFY2(std::fabs(wall.WallHeatLoss - 12.9 * 46.0 / 0.558 * 1.1) < 1e-6,
                 qPrintable(QString::number(wall.WallHeatLoss, 'f', 6)));
        // Floor: (12 / 2.1 + 8 / 4.3) * 46 = 348.44 W.
        QVERIFY(std::fabs(room.Floors.begin()->HeatLoss - (12.0 / 2.1 + 8.0 / 4.3) * 46.0) < 1e-6);
        QVERIFY(room.CommonHeatLoss > wall.WallHeatLoss + room.Floors.begin()->HeatLoss);
        QVERIFY(room.CommonNeedInHeat >= room.CommonHeatLoss);

        // The page shows the group and the building total.
        auto* groups = Child<QTableWidget>(step3, "m_pGroupsTable");
        QCOMPARE(groups->rowCount(), 1);
        const QString demand = QuorelAuxiliary::ShownValue(room.CommonNeedInHeat, 2);
        QCOMPARE(groups->item(0, 3)->text(), demand);
        QCOMPARE(Edit(step3, "lineEdit_4")->text(), demand);

        // Saved and opened again: the same totals.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("проект.xml"));
        QVERIFY(QuorelTest::SaveProject(*module, path));
        ModulePtr reopened = LaidOut();
        QVERIFY(QuorelTest::LoadProject(*reopened, path));
        QCOMPARE(Edit(reopened->GetTab3(), "lineEdit_4")->text(), demand);
        QCOMPARE(Child<QTableWidget>(reopened->GetTab3(), "m_pGroupsTable")->item(0, 3)->text(), demand);
        QCOMPARE(reopened->GetTab2()->GetWallTree()->topLevelItemCount(), 1);
        // Opening the pages again recalculates to the same totals.
        reopened->GetTab1()->done(1);
        reopened->GetTab3()->done(1);
        QCOMPARE(Edit(reopened->GetTab3(), "lineEdit_4")->text(), demand);
    }

    // A change of a construction on step 2 reaches every room built of it
    // at once: one layer of 20 cm at λ 0.5 (R 0.558) deleted leaves R 0.158.
    // The manual's example project is the program's own: opened on its own
    // particulars, every construction of step 2 and every dialog of step 3
    // (the group, its rooms, their walls with their openings, floors and
    // ceilings) accepted untouched, the building recalculated and saved, the
    // module's element is the file's, line for line, and nothing was asked.
    void exampleUnchangedByUntouchedDialogs()
    {
        const QString example =
            qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatloss.xml");
        // The example's particulars: "Жилое многоквартирное", air 0.5, 3.
        QuorelInterfaces::BuildingType type = *m_project.buildingTypes.begin();
        type.Air = 0.5;
        m_project.buildingTypes = {type};
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::ClearAnswers();
        QVERIFY(QuorelTest::LoadProject(*module, example));

        CTab_02* step2 = module->GetTab2();
        step2->done(1);
        for (QConstructionTree* tree : {step2->GetWallTree(), step2->GetFloorTree(), step2->GetCeilingTree()})
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
            {
                tree->setCurrentItem(tree->topLevelItem(i));
                // Enter in the name field accepts the dialog as it opened.
                QuorelTest::AnswerNextDialogOf(CConstructionInputDialog::staticMetaObject, [](QDialog* dialog) {
                    QTest::keyClick(Edit(dialog, "lineEdit"), Qt::Key_Return);
                    if (dialog->isVisible())
                        dialog->done(QDialog::Rejected);
                });
                tree->OnModConstruction();
            }
        // The constructions accepted as they opened: the project is not
        // marked changed.
        QVERIFY(!module->HasChanges());
        CTab_03* step3 = module->GetTab3();
        step3->done(1);
        auto* groups = Child<QTableWidget>(step3, "m_pGroupsTable");
        QVERIFY(groups->rowCount() > 0);
        for (int row = 0; row < groups->rowCount(); ++row)
        {
            groups->setCurrentCell(row, 0);
            QuorelTest::AnswerNextDialog(QStringLiteral("Группа помещений"), AcceptGroup);
            Child<QPushButton>(step3, "m_pModGroupBtn")->click();
        }
        QVERIFY(!module->HasChanges());
        step3->RecalculateGroups();
        // Constructions, group, room, wall, opening, floor, ceiling: no box.
        for (const QuorelTest::ShownDialog& shown : QuorelTest::AnsweredDialogs())
            QVERIFY2(shown.icon == 0, qPrintable(shown.text));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 3 + 6);

        QTemporaryDir dir;
        const QString saved = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QVERIFY(!saved.isEmpty());
        const QStringList savedLines = ModuleElementLines(QuorelTest::ReadAll(saved));
        const QStringList exampleLines = ModuleElementLines(QuorelTest::ReadAll(example));
        QVERIFY(!exampleLines.isEmpty());
        for (int i = 0; i < std::min(savedLines.size(), exampleLines.size()); ++i)
            QCOMPARE(savedLines[i], exampleLines[i]);
        QCOMPARE(savedLines.size(), exampleLines.size());
    }

    // The example's room (20 m2 with a wall, a floor of 20 m2 and a
    // ceiling): an area of 12.3456 m2 typed asks whether the walls, floors
    // and ceilings go. «Нет» brings the area in force back, whole, with the
    // elements and every result; nothing is changed and the dialogs close
    // without a question. «Да» empties the elements and takes the area to
    // its last digit.
    void roomAreaNoKeepsTheAreaWithItsResults_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Нет") << false;
        QTest::newRow("Да") << true;
    }

    void roomAreaNoKeepsTheAreaWithItsResults()
    {
        QFETCH(bool, yes);
        ModulePtr module = ExampleModule();
        QVERIFY(module);
        CTab_03* step3 = module->GetTab3();
        step3->done(1);
        const CRoomData stored = *module->GetTab3Data().Groups.begin()->Rooms.begin();
        QCOMPARE(stored.Square, 20.0);
        QString question;
        QStringList shownAfter;
        QStringList answeredInRoom;
        CRoomData inDialog(0);
        bool roomClosed = false;
        bool groupClosed = false;
        InExampleRoom(
            step3,
            [&](QDialog* room) {
                auto* dialog = static_cast<CRoomDialog*>(room);
                QLineEdit* area = Edit(room, "lineEdit_2");
                QCOMPARE(area->text(), QStringLiteral("20"));
                QuorelTest::ExpectMessageBox(module->GetMessage()->GetText(57), yes ? QMessageBox::Yes : QMessageBox::No);
                HeatLossDialogFixture::KeyIn(area, QStringLiteral("12.3456"));
                question = HeatLossDialogFixture::BoxTexts().value(0);
                inDialog = dialog->GetRoom();
                shownAfter << area->text() << Edit(room, "lineEdit_12")->text()
                           << Edit(room, "lineEdit_3")->text() << Edit(room, "lineEdit_4")->text()
                           << QString::number(Child<QTableWidget>(room, "m_pWallsTableWidget")->rowCount())
                           << QString::number(Child<QTableWidget>(room, "m_pFloorsTableWidget")->rowCount())
                           << QString::number(Child<QTableWidget>(room, "m_pCeilingsTableWidget")->rowCount());
                if (yes)
                {
                    Child<QPushButton>(room, "m_pOkBtn")->click();
                }
                else
                {
                    // Nothing changed: Escape closes at once.
                    QTest::keyClick(room, Qt::Key_Escape);
                    answeredInRoom = HeatLossDialogFixture::BoxTexts();
                }
                roomClosed = !room->isVisible();
            },
            [&](QDialog* group) {
                if (yes)
                    Child<QPushButton>(group, "m_pOkBtn")->click();
                else
                    QTest::keyClick(group, Qt::Key_Escape);
                groupClosed = !group->isVisible();
            });
        QCOMPARE(question, module->GetMessage()->GetText(57));
        QVERIFY(roomClosed);
        QVERIFY(groupClosed);
        const CRoomData& saved = *module->GetTab3Data().Groups.begin()->Rooms.begin();
        if (!yes)
        {
            // The area, the elements and every result as they were: the
            // total the example stores, 6119.04 W, its wall with its opening
            // 1595.81 W and floor 348.44 W.
            QCOMPARE(shownAfter, (QStringList{QStringLiteral("20"), QStringLiteral("6119.04"),
                                              QStringLiteral("1595.81"), QStringLiteral("348.44"),
                                              QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
            QCOMPARE(inDialog.Square, 20.0);
            QCOMPARE(RecordText(inDialog), RecordText(stored));
            QCOMPARE(answeredInRoom.size(), 1);
            QCOMPARE(RecordText(saved), RecordText(stored));
            QVERIFY(!module->HasChanges());
            QVERIFY(!module->IsModified());
            return;
        }
        // Without elements the room loses nothing through them.
        QCOMPARE(shownAfter, (QStringList{QStringLiteral("12.3456"), shownAfter.value(1), QStringLiteral("0"),
                                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                          QStringLiteral("0")}));
        QCOMPARE(inDialog.Square, 12.3456);
        QCOMPARE(saved.Square, 12.3456);
        QVERIFY(saved.Walls.empty() && saved.Floors.empty() && saved.Ceilings.empty());
        QVERIFY(module->HasChanges());
    }

    // The example's dialogs show what the example stores, every digit it
    // has and no tail of zeros: the room's area, its wall with its opening,
    // its floor and its ceiling.
    void exampleDialogFieldsShowTheStoredValues()
    {
        ModulePtr module = ExampleModule();
        QVERIFY(module);
        CTab_03* step3 = module->GetTab3();
        step3->done(1);
        QMap<QString, QString> shown;
        auto keep = [&shown](const QString& dialog, QDialog* window, std::initializer_list<const char*> fields) {
            for (const char* field : fields)
                shown.insert(dialog + QLatin1Char(' ') + QLatin1String(field), Edit(window, field)->text());
        };
        auto open = [](QDialog* owner, const char* table, const char* button,
                       const std::function<void(QDialog*)>& inside) {
            Child<QTableWidget>(owner, table)->setCurrentCell(0, 0);
            QuorelTest::AnswerNextDialog(OpenedTitle(button), [inside](QDialog* dialog) {
                const HeatLossDialogFixture::CDialogCloser close{dialog};
                inside(dialog);
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            Child<QPushButton>(owner, button)->click();
        };
        InExampleRoom(
            step3,
            [&](QDialog* room) {
                keep(QStringLiteral("room"), room, {"lineEdit_2", "lineEdit_6"});
                open(room, "m_pWallsTableWidget", "m_pModWallBtn", [&](QDialog* wall) {
                    keep(QStringLiteral("wall"), wall, {"lineEdit_1", "lineEdit_2", "lineEdit_3", "lineEdit_5"});
                    open(wall, "m_pEmbrasuresTableWidget", "m_pModEmbrasureBtn", [&](QDialog* opening) {
                        keep(QStringLiteral("opening"), opening,
                             {"lineEdit_1", "lineEdit_2", "lineEdit_3", "lineEdit_5", "lineEdit_6"});
                    });
                });
                open(room, "m_pFloorsTableWidget", "m_pModFloorBtn", [&](QDialog* floor) {
                    keep(QStringLiteral("floor"), floor,
                         {"lineEdit_1", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5", "lineEdit_6"});
                });
                open(room, "m_pCeilingsTableWidget", "m_pModCeilingBtn", [&](QDialog* ceiling) {
                    keep(QStringLiteral("ceiling"), ceiling, {"lineEdit_1", "lineEdit_4"});
                });
                QTest::keyClick(room, Qt::Key_Escape);
            },
            [](QDialog* group) { QTest::keyClick(group, Qt::Key_Escape); });
        const QMap<QString, QString> expected{
            {QStringLiteral("room lineEdit_2"), QStringLiteral("20")},
            {QStringLiteral("room lineEdit_6"), QStringLiteral("0")},
            {QStringLiteral("wall lineEdit_1"), QStringLiteral("5")},
            {QStringLiteral("wall lineEdit_2"), QStringLiteral("3")},
            {QStringLiteral("wall lineEdit_3"), QStringLiteral("15")},
            {QStringLiteral("wall lineEdit_5"), QStringLiteral("-26")},
            {QStringLiteral("opening lineEdit_1"), QStringLiteral("1.5")},
            {QStringLiteral("opening lineEdit_2"), QStringLiteral("1.4")},
            {QStringLiteral("opening lineEdit_3"), QStringLiteral("1")},
            {QStringLiteral("opening lineEdit_5"), QStringLiteral("2.1")},
            // A coefficient the calculation gave (1 / 0.5097): every digit.
            {QStringLiteral("opening lineEdit_6"), QStringLiteral("1.962")}, // calculated: as results show
            {QStringLiteral("floor lineEdit_1"), QStringLiteral("20")},
            {QStringLiteral("floor lineEdit_2"), QStringLiteral("12")},
            {QStringLiteral("floor lineEdit_3"), QStringLiteral("8")},
            {QStringLiteral("floor lineEdit_4"), QStringLiteral("0")},
            {QStringLiteral("floor lineEdit_5"), QStringLiteral("0")},
            {QStringLiteral("floor lineEdit_6"), QStringLiteral("-26")},
            {QStringLiteral("ceiling lineEdit_1"), QStringLiteral("20")},
            {QStringLiteral("ceiling lineEdit_4"), QStringLiteral("-26")},
        };
        QCOMPARE(shown.keys(), expected.keys());
        for (const QString& field : expected.keys())
            QCOMPARE(field + QLatin1Char('=') + shown.value(field), field + QLatin1Char('=') + expected.value(field));
        // Untouched, every dialog closed without a question.
        QVERIFY(HeatLossDialogFixture::BoxTexts().isEmpty());
        QVERIFY(!module->HasChanges());
    }

    // Step 1 of the example (a mode of 20 °C, the climate of the place: a
    // mean of -1.8 °C over 220 days, D = (20 + 1.8) x 220 = 4796): the
    // degree-days and the norms follow the season typed when its edit ends;
    // an emptied mean temperature is refused naming the field, and the save
    // writes every climate value with the degree-days they give.
    void step1ResultsFollowTheClimateInForce()
    {
        ModulePtr module = ExampleModule();
        QVERIFY(module);
        CTab_01* step1 = module->GetTab1();
        step1->done(1);
        QLineEdit* days = Edit(step1, "lineEdit_4");
        QLineEdit* mean = Edit(step1, "lineEdit_3");
        QLineEdit* degreeDays = Edit(step1, "lineEdit_20");
        QCOMPARE(days->text(), QStringLiteral("220"));
        QCOMPARE(degreeDays->text(), QStringLiteral("4796"));
        auto mode = [&module] { return *module->GetModes().Modes.begin(); };

        // 100 days: D = 21.8 x 100 = 2180; walls 0.00035 x 2180 + 1.4 = 2.163.
        HeatLossDialogFixture::KeyIn(days, QStringLiteral("100"));
        QCOMPARE(module->GetModes().HeatingSeason, 100.0);
        QCOMPARE(degreeDays->text(), QStringLiteral("2180"));
        QVERIFY(std::fabs(mode().DayDegreesHeatingSeason - 2180.0) < 1e-9);
        QVERIFY(std::fabs(mode().Norms.Walls - 2.163) < 1e-9);
        QCOMPARE(Edit(step1, "lineEdit_5")->text(), QStringLiteral("2.163"));
        QVERIFY(module->HasChanges());

        // 2.5 days: D = 21.8 x 2.5 = 54.5; walls 0.00035 x 54.5 + 1.4 = 1.419075.
        HeatLossDialogFixture::KeyIn(days, QStringLiteral("2.5"));
        QCOMPARE(days->text(), QStringLiteral("2.5"));
        QCOMPARE(degreeDays->text(), QStringLiteral("54.5"));
        QVERIFY(std::fabs(mode().DayDegreesHeatingSeason - 54.5) < 1e-9);
        QVERIFY(std::fabs(mode().Norms.Walls - 1.419075) < 1e-9);

        // Emptied: refused, naming the field; the mean in force stays.
        const QString emptiedMean =
            QStringLiteral("«Средняя температура отопительного периода, t °С»:\nЗначение не задано.");
        QuorelTest::ExpectMessageBox(emptiedMean);
        HeatLossDialogFixture::KeyIn(mean, QString());
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{emptiedMean});
        QCOMPARE(mean->text(), QStringLiteral("-1.8"));
        QCOMPARE(module->GetModes().AverTempHeatingSeason, -1.8);
        QCOMPARE(degreeDays->text(), QStringLiteral("54.5"));

        QTemporaryDir dir;
        const QString saved = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QVERIFY(!saved.isEmpty());
        const QStringList lines = ModuleElementLines(QuorelTest::ReadAll(saved));
        QVERIFY(lines.contains(QStringLiteral("  <HeatingSeason value=\"2.5\"/>")));
        QVERIFY(lines.contains(QStringLiteral("  <AverTempHeatingSeason value=\"-1.8\"/>")));
        QVERIFY(lines.contains(QStringLiteral("  <CalculatedTemp value=\"-26\"/>")));
        QVERIFY(lines.contains(QStringLiteral("   <DayDegreesHeatingSeason value=\"54.5\"/>")));
        QVERIFY(!lines.contains(QStringLiteral("   <DayDegreesHeatingSeason value=\"4796\"/>")));
    }

    // A stored group whose purpose the project's particulars now give other
    // values is shown as stored: the difference is said when its dialog
    // opens, and accepted untouched the group keeps its own values.
    void storedGroupValuesKept()
    {
        const QString example =
            qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatloss.xml");
        ModulePtr module = LaidOut(); // the project gives air 1, the example's group holds 0.5
        QVERIFY(module);
        QuorelTest::ClearAnswers();
        QVERIFY(QuorelTest::LoadProject(*module, example));
        CTab_03* step3 = module->GetTab3();
        step3->done(1);
        Child<QTableWidget>(step3, "m_pGroupsTable")->setCurrentCell(0, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Значения назначения \"Жилое многоквартирное\" в группе (0.5;"));
        QuorelTest::AnswerNextDialog(QStringLiteral("Группа помещений"), [](QDialog* group) { Child<QPushButton>(group, "m_pOkBtn")->click(); });
        Child<QPushButton>(step3, "m_pModGroupBtn")->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(0),
                 QStringLiteral("Значения назначения \"Жилое многоквартирное\" в группе (0.5; 3) отличаются от "
                                "сведений о проекте (1; 3). В группе оставлены её сохранённые значения."));
        QCOMPARE(module->GetTab3Data().Groups.begin()->BuildingTypeAirCoefficient, 0.5);
    }

    void constructionEditRecalculatesRooms()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CConstructionData construction(QStringLiteral("Стена"));
        construction.ConstructionKind = CConstructionData::KindWall;
        QuorelMaterialDatabase::CLayerData layer;
        layer.LayerMaterialID = 1;
        layer.LayerMaterial = QStringLiteral("Кирпич: Кирпич глиняный");
        layer.Thickness = 20.0;
        layer.Lambda = 0.5;
        construction.Layers.insert(layer);
        CalculateConstruction(construction);
        module->m_wallConstructions = {construction};

        CTab3Data& building = module->GetTab3Data();
        SetStreetTemperature(building, -26.0);
        CGroupData group(1);
        group.GroupName = QStringLiteral("Квартира");
        group.Floor = QStringLiteral("1");
        group.FloorNumber = 1;
        group.BuildingTypeId = 1;
        group.BuildingTypeName = QStringLiteral("Жилое многоквартирное");
        CRoomData room(1);
        room.RoomName = QStringLiteral("Комната");
        room.Square = 20.0;
        room.Mode.ModeId = 1;
        room.Mode.TempInside = 20.0;
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена");
        wall.WallDirection = QStringLiteral("С");
        wall.WallLength = 5.0;
        wall.WallHeight = 3.0;
        wall.WallSquareWithoutEmbrasure = 15.0;
        wall.CalculatedTemperatureOuter = -26.0;
        room.Walls.insert(wall);
        group.Rooms.insert(room);
        building.Groups.insert(group);
        module->GetTab3()->Refresh();
        module->GetTab3()->RecalculateGroups();
        auto wallLoss = [&]() { return module->GetTab3Data().Groups.begin()->Rooms.begin()->Walls.begin()->WallHeatLoss; };
        // 15 * 46 / 0.558 * 1.1 (north)
        QVERIFY(std::fabs(wallLoss() - 15.0 * 46.0 / 0.558 * 1.1) < 1e-6);

        CTab_02* step2 = module->GetTab2();
        step2->done(1);
        QConstructionTree* tree = step2->GetWallTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(step2->GetReportPageCount(nullptr), 1);
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление слоя?"));
        tree->OnDelLayer();
        QVERIFY(module->m_wallConstructions.begin()->Layers.empty());
        QVERIFY(std::fabs(wallLoss() - 15.0 * 46.0 / 0.158 * 1.1) < 1e-6);
        QCOMPARE(Edit(module->GetTab3(), "lineEdit_4")->text(),
                 QuorelAuxiliary::ShownValue(module->GetTab3Data().Groups.begin()->Rooms.begin()->CommonNeedInHeat, 2));

        // A new project empties the trees and the module's sets.
        module->ResetData();
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(module->m_wallConstructions.empty());
    }

    // The example's step 1: «Продолжительность отопительного периода» 220
    // -> 100 + Tab. Worked out by hand:
    //   degree-days (20 - (-1.8)) * 100 = 2180;
    //   windows R = 0.000075 * 2180 + 0.15 = 0.3135 (was 0.5097 at 4796);
    //   the room's window (2.1 m2, 20 - (-26) = 46 K, north 1.1):
    //   2.1 * 46 / 0.3135 * 1.1 = 338.947 W (was 2.1 * 46 / 0.5097 * 1.1 = 208.476 W);
    //   the room's loss 6119.0367 - 208.4756 + 338.9474 = 6249.5085 W.
    // Step 3, the room dialog opened untouched and what is saved all hold
    // the step-1 values in force: no 4796 beside 2180.
    void stepOneClimateReachesTheRooms()
    {
        ModulePtr module = ExampleModule();
        QVERIFY(module);
        CTab_01* step1 = module->GetTab1();
        step1->done(1);
        QCOMPARE(Edit(step1, "lineEdit_20")->text(), QStringLiteral("4796"));
        CTab_03* step3 = module->GetTab3();
        step3->done(1);
        auto* groups = Child<QTableWidget>(step3, "m_pGroupsTable");
        QCOMPARE(groups->item(0, 3)->text(), QStringLiteral("6119.04"));

        QuorelTest::TypeOverAndTab(Edit(step1, "lineEdit_4"), QStringLiteral("100"));
        QCOMPARE(Edit(step1, "lineEdit_20")->text(), QStringLiteral("2180"));
        QCOMPARE(Edit(step1, "lineEdit_7")->text(), QStringLiteral("0.3135"));
        const double expected = 6119.0366529065095 - 2.1 * 46.0 / 0.5097 * 1.1 + 2.1 * 46.0 / 0.3135 * 1.1;
        const CRoomData& room = *module->GetTab3Data().Groups.begin()->Rooms.begin();
        QCOMPARE(room.Mode.DayDegreesHeatingSeason, 2180.0);
        QVERIFY(std::fabs(room.Mode.Norms.Windows - 0.3135) < 1e-12);
        QVERIFY2(std::fabs(room.CommonHeatLoss - expected) < 1e-6, qPrintable(QString::number(room.CommonHeatLoss, 'f', 6)));
        QCOMPARE(groups->item(0, 3)->text(), QStringLiteral("6249.51"));
        QCOMPARE(Edit(step3, "lineEdit_4")->text(), QStringLiteral("6249.51"));
        QVERIFY(module->HasChanges());

        // The room dialog opened untouched shows what step 3 holds.
        QString shownLoss;
        InExampleRoom(step3, [&shownLoss](QDialog* dialog) { shownLoss = Edit(dialog, "lineEdit_10")->text(); },
                      [](QDialog*) {});
        QCOMPARE(shownLoss, QStringLiteral("6249.51"));

        // Saved: the room's mode is step 1's.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(QuorelTest::SaveProject(*module, path));
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(QuorelTest::ReadAll(path))));
        const QDomElement roomElement = document.documentElement()
                                            .firstChildElement(QStringLiteral("QuorelHeatLoss"))
                                            .firstChildElement(QStringLiteral("Tab3Data"))
                                            .firstChildElement(QStringLiteral("Group"))
                                            .firstChildElement(QStringLiteral("Room"));
        const auto value = [&roomElement](const char* name) {
            return roomElement.firstChildElement(QLatin1String(name)).attribute(QStringLiteral("value")).toDouble();
        };
        QCOMPARE(value("DayDegreesHeatingSeason"), 2180.0);
        QVERIFY(std::fabs(value("Windows") - 0.3135) < 1e-12);
        QVERIFY(std::fabs(value("CommonHeatLoss") - expected) < 1e-6);
    }

    // A layer keeps the conductivity its construction was calculated with
    // when the material database now gives its material another one (the
    // project 0.7, the fixture database 0.81): step 2 says so, nothing is
    // changed; «Пересчитать по базе материалов» takes 0.81 and the wall
    // follows: 20 cm gives R = 0.2 / 0.81 + 0.158 = 0.404914 (was
    // 0.2 / 0.7 + 0.158 = 0.443714).
    void layerConductivityKeptAndSaid()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CConstructionData construction(QStringLiteral("Стена"));
        construction.ConstructionKind = CConstructionData::KindWall;
        const QString material = QStringLiteral("Кирпичная кладка из сплошного кирпича: Кирпич глиняный обыкновенный "
                                                "на цементно-песчаном растворе 1800");
        construction.Layers.insert(QuorelMaterialDatabase::CLayerData(1, material, 20.0, 0.7));
        CalculateConstruction(construction);
        module->m_wallConstructions = {construction};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(QuorelTest::SaveProject(*module, path));
        ModulePtr opened = LaidOut();
        QVERIFY(QuorelTest::LoadProject(*opened, path));

        CTab_02* step2 = opened->GetTab2();
        step2->done(1);
        const QLabel* notice = Child<QLabel>(step2, "m_pMaterialNotice");
        auto* take = Child<QPushButton>(step2, "m_pTakeMaterialsBtn");
        QVERIFY(!notice->isHidden());
        QVERIFY(!take->isHidden());
        QVERIFY2(notice->text().contains(QStringLiteral("Стена, слой «%1»: λ 0.81 (в проекте 0.7)").arg(material)),
                 qPrintable(notice->text()));
        QCOMPARE(opened->m_wallConstructions.begin()->Layers.begin()->Lambda, 0.7);
        QVERIFY(!opened->HasChanges());

        take->click();
        const CConstructionData& taken = *opened->m_wallConstructions.begin();
        QCOMPARE(taken.Layers.begin()->Lambda, 0.81);
        QVERIFY(std::fabs(taken.ThermalResistanceReduced.at(0) - (0.2 / 0.81 + 0.158)) < 1e-12);
        QVERIFY(opened->HasChanges());
        QVERIFY(notice->isHidden());
        QVERIFY(take->isHidden());
        QCOMPARE(step2->GetWallTree()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("20 см, λ 0.81 — ") + material);
    }

    // Step 2 of the example at 1280 x 800: a layer's row shows its
    // thickness and conductivity before the material's long name, which
    // alone is shortened (whole in the tool tip).
    void layerRowsShowTheirThickness()
    {
        ModulePtr module = ExampleModule();
        QVERIFY(module);
        CTab_02* step2 = module->GetTab2();
        step2->resize(1280, 800);
        step2->show();
        step2->done(1);
        step2->show();
        QVERIFY(QTest::qWaitForWindowExposed(step2));
        QConstructionTree* tree = step2->GetWallTree();
        tree->expandAll();
        QTreeWidgetItem* layer = tree->topLevelItem(0)->child(0);
        QVERIFY(layer);
        // 20 cm of λ 0.64 (the example's wall).
        QVERIFY2(layer->text(0).startsWith(QStringLiteral("20 см, λ 0.64 — Кирпичная кладка")), qPrintable(layer->text(0)));
        QCOMPARE(layer->toolTip(0), layer->text(0));
        const QRect rect = tree->visualItemRect(layer);
        const int room = tree->header()->sectionSize(0) - (rect.left() + tree->horizontalScrollBar()->value())
                         - tree->iconSize().width() - 8;
        const QString shown = tree->fontMetrics().elidedText(layer->text(0), Qt::ElideRight, room);
        QVERIFY2(shown.startsWith(QStringLiteral("20 см, λ 0.64")), qPrintable(shown));
        step2->hide();
    }

    // The opening dialog of the example's window shows the coefficient by
    // the norms as a result: 1 / 0.5097 = 1.961938 as 1.962, not every
    // digit of its double.
    void openingCoefficientShownAsResult()
    {
        ModulePtr module = ExampleModule();
        QVERIFY(module);
        CTab_03* step3 = module->GetTab3();
        step3->done(1);
        QString shown;
        InExampleRoom(
            step3,
            [&shown](QDialog* room) {
                Child<QTableWidget>(room, "m_pWallsTableWidget")->setCurrentCell(0, 0);
                QuorelTest::AnswerNextDialog(QStringLiteral("Стены"), [&shown](QDialog* wall) {
                    const HeatLossDialogFixture::CDialogCloser closeWall{wall};
                    Child<QTableWidget>(wall, "m_pEmbrasuresTableWidget")->setCurrentCell(0, 0);
                    QuorelTest::AnswerNextDialog(QStringLiteral("Проёмы"), [&shown](QDialog* opening) {
                        const HeatLossDialogFixture::CDialogCloser closeOpening{opening};
                        shown = Edit(opening, "lineEdit_6")->text();
                    });
                    Child<QPushButton>(wall, "m_pModEmbrasureBtn")->click();
                });
                Child<QPushButton>(room, "m_pModWallBtn")->click();
            },
            [](QDialog*) {});
        QCOMPARE(shown, QStringLiteral("1.962"));
        QVERIFY(!module->HasChanges());
    }

    // A climate value the database does not hold: shown empty, written with
    // an empty value (never "nan", never left out), missing again after
    // reading, and the same bytes when saved again.
    void missingClimateValueRoundTrip()
    {
        // A settlement the climate database lacks.
        m_project.settlementName = QStringLiteral("Гатчина");
        ModulePtr module = LaidOut();
        CTab1Data& tab1 = module->GetModes();
        tab1.BuildingRegion = QStringLiteral("Гатчина");
        tab1.CalculatedTemp = -26.0;
        tab1.HeatingSeason = 220.0;
        tab1.AverTempHeatingSeason = QuorelClimateDatabase::MissingClimateValue;
        module->GetTab1()->Refresh();
        QCOMPARE(Edit(module->GetTab1(), "lineEdit_3")->text(), QString());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        QVERIFY(QuorelTest::SaveProject(*module, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains("nan"));
        QVERIFY(bytes.contains("<AverTempHeatingSeason value=\"\"/>"));
        ModulePtr reopened = LaidOut();
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(bytes)));
        QVERIFY(reopened->LoadData(&document));
        QVERIFY(!QuorelClimateDatabase::ClimateValueKnown(reopened->GetModes().AverTempHeatingSeason));
        QCOMPARE(reopened->GetModes().CalculatedTemp, -26.0);
        QCOMPARE(Edit(reopened->GetTab1(), "lineEdit_3")->text(), QString());
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(QuorelTest::SaveProject(*reopened, again));
        QFile second(again);
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), bytes);
    }
};

QTEST_MAIN(TestHeatLossEndToEnd)
#include "tst_heatloss_endtoend.moc"
