// The heat-loss plug-in: loading through its factory, identity, CreateLayout
// checks, report-manager loading, the page records, the opening-type
// catalogue, reset, save and load of its data, and a project with every
// record kind through the module manager. What every module object passes
// is checked by the functions of ModuleChecks.h. Loading through the module
// manager is checked for every plug-in by tests/plugins.

#include "CQuorelHeatLoss.h"
#include "CCeilingDialog.h"
#include "CGroupDialog.h"
#include "CRoomDialog.h"
#include "CTab_01.h"
#include "CTab_03.h"
#include "CWallDialog.h"
#include "HeatLossTestData.h"
#include "ModuleChecks.h"

#ifdef QUOREL_WITH_MODULE_MANAGER
#include "ProgramTest.h"
#endif

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelHeatLoss;
using namespace HeatLossTestData;
using namespace QuorelTest;
using QuorelInterfaces::IQuorelAddonModule;

namespace
{

const QString kModuleName = QStringLiteral("Расчёт теплопотерь");
const QString kTitle = QStringLiteral("Модуль расчета теплопотерь");

// Copies a project into the module's pages and sets.
void Put(CQuorelHeatLoss& module, const CProject& project)
{
    module.GetModes() = project.tab1;
    module.GetTab3Data() = project.tab3;
    module.m_wallConstructions = project.walls;
    module.m_floorConstructions = project.floors;
    module.m_ceilingConstructions = project.ceilings;
}

CProject Take(CQuorelHeatLoss& module)
{
    CProject project;
    project.tab1 = module.GetModes();
    project.tab3 = module.GetTab3Data();
    project.walls = module.m_wallConstructions;
    project.floors = module.m_floorConstructions;
    project.ceilings = module.m_ceilingConstructions;
    return project;
}

// The manual's example project of the module.
QString ExampleProject()
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatloss.xml");
}

// The example with the value of the first element at path (below root, its
// parts joined with "/") given as text.
QString ExampleWith(const QString& path, const QString& text)
{
    QDomDocument document;
    if (!ReadProject(ExampleProject(), document))
        return QString();
    QDomElement element = document.documentElement();
    for (const QString& part : path.split(QLatin1Char('/')))
        element = element.firstChildElement(part);
    if (element.isNull())
        return QString();
    element.setAttribute(QStringLiteral("value"), text);
    return document.toString(1);
}

// The part of a saved project that is the module's element.
QByteArray ModuleElementBytes(const QByteArray& project)
{
    const int from = project.indexOf("<QuorelHeatLoss>");
    const int to = project.indexOf("</QuorelHeatLoss>");
    return from >= 0 && to > from ? project.mid(from, to - from) : QByteArray();
}

} // namespace

// Laid out with the fixture holder; the report manager's box stays among
// the answered.
class TestHeatLossModule : public CModuleFixture<CQuorelHeatLoss>
{
    Q_OBJECT

public:
    TestHeatLossModule() : CModuleFixture(LayoutPlace::WithoutReportManager) {}

private:
    // The project saved to path and opened again in a module laid out anew;
    // null unless it was saved and opened again without a word.
    ModulePtr SavedAndOpenedAgain(CQuorelHeatLoss& module, const QString& path)
    {
        VerifySavedProject(module, path);
        ModulePtr again = LaidOut();
        QDomDocument saved;
        if (QTest::currentTestFailed() || !again || !ReadProject(path, saved))
            return ModulePtr();
        QuorelAuxiliary::ClearReadRefusal();
        if (!again->LoadData(&saved) || QuorelAuxiliary::LastReadRefusal(nullptr))
            return ModulePtr();
        return again;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(OpenDatabase());
        QuorelTest::RemoveReportManager();
    }

    void cleanup()
    {
        CModuleTest::cleanup();
        QuorelTest::RemoveReportManager();
    }

    // Before the pages exist nothing is saved or loaded; released without
    // having been laid out, there is nothing to unload.
    void loadsThroughFactory()
    {
        VerifyLoadsThroughFactory(&m_tabs, {QStringLiteral("QuorelHeatLoss.so"), 11, kModuleName,
                                            QStringLiteral("Отопление"), QStringLiteral("3.0.0"),
                                            QStringLiteral("Модуль содержит необходимые виды, процедуры и типы "
                                                           "данных для расчёта теплопотерь")});
    }

    void identityThroughReportInterface()
    {
        ModulePtr module = Created();
        QuorelInterfaces::IReportData* report = module->GetReportData();
        QCOMPARE(report->GetName(), kModuleName);
        QCOMPARE(report->GetModuleType(), 11);
        report->AddRef();
        QCOMPARE(module->GetRefCount(), 2);
        report->Release();
        QCOMPARE(module->GetRefCount(), 1);
        QCOMPARE(report->GetSectionTitle(4), QStringLiteral("Теплопотребность помещений"));
        QCOMPARE(report->GetSectionTitle(1), QStringLiteral("Определение требуемых сопр. теплопередаче ограждающих конструкций"));
        QVERIFY(report->GetSectionTitle(0).isEmpty());
        QVERIFY(report->GetSectionTitle(5).isEmpty());
        for (int section = 1; section <= 4; ++section)
            QVERIFY(report->GetSectionNote(section).isEmpty());
        QCOMPARE(report->GetStampText(), QStringLiteral("Теплотехнический расчёт"));
        report->WriteReportSection(1); // no pages: nothing happens
    }

    void createLayoutChecks_data() { AddLayoutRefusalRows(true); }

    void createLayoutChecks()
    {
        ModulePtr module = Created();
        VerifyLayoutRefusedRow(*this, *module, kTitle);
        if (QTest::currentTestFailed())
            return;

        // A failed first call leaves the checks to run again.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QVERIFY(module->CreateLayout(&m_project, m_holder.get()));
        QCOMPARE(module->GetLayouts()->size(), std::size_t(3));
    }

    void pagesAndSecondLayout()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // No report manager beside the test: message 58.
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")});
        QVERIFY(!module->GetReportManager());

        const std::vector<QuorelInterfaces::Layout*>& layouts = *module->GetLayouts();
        QCOMPARE(layouts.size(), std::size_t(3));
        for (int i = 0; i < 3; ++i)
        {
            QCOMPARE(layouts[i]->number, i + 1);
            QCOMPARE(layouts[i]->tabIndex, -1);
            QCOMPARE(layouts[i]->caption, QStringLiteral("Расчёт теплопотерь. Этап %1").arg(i + 1));
            QVERIFY(layouts[i]->page);
            QVERIFY(!layouts[i]->page->parentWidget());
            QVERIFY(!(layouts[i]->page->windowFlags() & Qt::WindowContextHelpButtonHint));
        }
        QCOMPARE(layouts[0]->page->objectName(), QStringLiteral("HL_CTab01"));
        QCOMPARE(layouts[2]->page->objectName(), QStringLiteral("HL_CTab03"));
        // The element dialogs are built when first used: the group dialog,
        // the room dialog in it, and the element and opening dialogs in that.
        for (const QuorelInterfaces::Layout* layout : layouts)
            QVERIFY(layout->page->findChildren<QDialog*>().isEmpty());
        CGroupDialog* group = module->GetTab3()->GroupDialog();
        QCOMPARE(module->GetTab3()->GroupDialog(), group);
        QVERIFY(group->findChildren<QDialog*>().isEmpty());
        CRoomDialog* room = group->GetRoomDialog();
        QVERIFY(room->findChildren<QDialog*>().isEmpty());
        QVERIFY(room->GetCeilingDialog()->GetEmbrasureDialog());
        QVERIFY(room->GetWallDialog()->GetEmbrasureDialog());
        QVERIFY(room->GetFloorDialog());
        QCOMPARE(module->GetTab3()->findChildren<QDialog*>().size(), 7);

        VerifySecondLayoutRefused(*module, &m_project, m_holder.get());
        QCOMPARE(module->GetLayouts()->size(), std::size_t(3));

        // A page the tab widget already destroyed is not deleted twice.
        delete layouts[1]->page;
    }

    void reportManagerLoading()
    {
        QDir().mkpath(QuorelTest::TestModules());
        const QString target = QuorelTest::TestModules() + QStringLiteral("/QuorelReportManager.so");
        // A file that is no report-manager library: message 59 with its full path.
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a library");
        }
        {
            ModulePtr module = LaidOut();
            QVERIFY(module);
            QCOMPARE(QuorelTest::AnsweredTexts(),
                     QStringList{QStringLiteral("Модуль \"%1\" не является подключаемым модулем менеджера отчетов "
                                                "комплекса Quorel.")
                                     .arg(target)});
            QVERIFY(!module->GetReportManager());
        }
        QVERIFY(QFile::remove(target));

        const QString real = QuorelTest::ProgramModules() + QStringLiteral("/QuorelReportManager.so");
        if (!QFile::exists(real))
            QSKIP("the report manager is not built");
        QVERIFY(QFile::copy(real, target));
        QuorelTest::ClearAnswers();
        ModulePtr module = Created();
        QVERIFY(module->CreateLayout(&m_project, m_holder.get()));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QVERIFY(module->GetReportManager());
    }

    void referenceTables()
    {
        ModulePtr module = Created();
        QCOMPARE(module->m_orientationAdditions.size(), std::size_t(9));
        QCOMPARE(module->m_orientationAdditions.at(QStringLiteral("З")), std::make_pair(0.05, 0.1));
        QCOMPARE(module->m_ceilingKinds.size(), std::size_t(8));
        QCOMPARE(module->m_ceilingKinds.at(QStringLiteral("Перекрытие межэтажное")), std::make_pair(8.7, 1.0));
        QCOMPARE(module->m_windTable.size(), std::size_t(9));
        QCOMPARE(module->m_windTable[2][1], 1.8);
        QVERIFY(module->m_embrasureTypes.empty());
    }

    void openingCatalogue()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // The fixture: group "Окна" with two types, "Двери" with one.
        const TEmbrasureCatalogue& catalogue = module->m_embrasureTypes;
        QCOMPARE(catalogue.size(), std::size_t(2));
        QCOMPARE(catalogue.at(QStringLiteral("Окна")).size(), std::size_t(2));
        const std::map<QString, CEmbrasureTypeValues>& doors = catalogue.at(QStringLiteral("Двери"));
        QCOMPARE(doors.size(), std::size_t(1));
        const CEmbrasureTypeValues& door = doors.begin()->second;
        QCOMPARE(door.EmbrasureTypeKHeight, 0.2);
        QCOMPARE(door.EmbrasureTypeK1, 1.5);
        QCOMPARE(door.EmbrasureTypeK3, 1.5);
        QCOMPARE(door.EmbrasureTypeKHeatTransfer, 2.3);
    }

    void saveAndLoadEveryRecord()
    {
        ModulePtr first = LaidOut();
        QVERIFY(first);
        QVERIFY(!first->IsModified());
        const CProject original;
        Put(*first, original);
        QVERIFY(first->IsModified());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        VerifySavedProject(*first, path);
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("<root>\n<QuorelHeatLoss>"));
        // Cyrillic as Windows-1251 bytes: "Жилые здания".
        QVERIFY(bytes.contains(QByteArray("\xC6\xE8\xEB\xFB\xE5 \xE7\xE4\xE0\xED\xE8\xFF")));

        ModulePtr second = LaidOut();
        QVERIFY(second);
        QDomDocument document;
        QVERIFY(ReadProject(path, document));
        QVERIFY(second->LoadData(&document));
        VerifySame(Take(*second), original);
        // Just opened: a save would write what the file holds.
        QVERIFY(!second->IsModified());

        // Saved again, the element is the same text.
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        VerifySavedProject(*second, again);
        QCOMPARE(ReadAll(again), bytes);

        // A second save appends a second element and never truncates.
        QVERIFY(second->SaveData(again));
        QCOMPARE(ReadAll(again).count("<QuorelHeatLoss>"), 2);

        second->ResetData();
        QVERIFY(!second->IsModified());
        QVERIFY(second->GetModes().Modes.empty());
    }

    void absentElementKeepsDefaults()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Put(*module, CProject());
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelProjectManager/></root>")));
        QVERIFY(module->LoadData(&document));
        QVERIFY(!module->IsModified());
        QCOMPARE(module->GetModes().Modes.size(), std::size_t(0));
        QCOMPARE(module->GetTab3Data().Groups.size(), std::size_t(0));

        // Only a construction: modified; the second of one name is kept
        // under a new construction's name (said in a box).
        QVERIFY(document.setContent(QStringLiteral(
            "<root><QuorelHeatLoss>"
            "<ConstructionTreeWall><ConstructionName value=\"Стена\"/><ConstructionParamIdx value=\"1\"/></ConstructionTreeWall>"
            "<ConstructionTreeWall><ConstructionName value=\"Стена\"/><ConstructionParamIdx value=\"2\"/></ConstructionTreeWall>"
            "</QuorelHeatLoss></root>")));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("В проекте есть записи с одинаковым номером или названием."));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(module->m_wallConstructions.size(), std::size_t(2));
        QCOMPARE(module->m_wallConstructions.find(CConstructionData(QStringLiteral("Стена")))->ConstructionParamIdx, 1);
        QCOMPARE(module->m_wallConstructions.find(CConstructionData(QStringLiteral("Стена 1")))->ConstructionParamIdx, 2);
        QCOMPARE(module->m_wallConstructions.begin()->KHeatTransmission.size(), std::size_t(1));
        QVERIFY(!module->IsModified()); // just opened
        module->m_wallConstructions.clear();
        QVERIFY(module->IsModified());
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("В проекте есть записи с одинаковым номером или названием."));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(module->m_wallConstructions.size(), std::size_t(2));
    }

    // Records of one number or name in their set are all kept: the second
    // takes the number (or the name) a new record gets, and the open says
    // every change once, in one box. References follow their record where
    // the file tells which one they meant (a room's copy of its mode) and
    // otherwise stay on the first, which the box says. The project then
    // saves as it reads back, without a word.
    void repeatedNumbersAndNamesAreKept()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<root><QuorelHeatLoss>"
            "<Tab1Data><Mode><ModeId value=\"1\"/><TempInside value=\"20\"/></Mode>"
            "<Mode><ModeId value=\"1\"/><TempInside value=\"16\"/></Mode></Tab1Data>"
            "<Tab3Data>"
            "<Group><GroupName value=\"Этаж 1\"/><GroupId value=\"1\"/>"
            "<Room><RoomName value=\"Кухня\"/><RoomId value=\"1\"/><ModeId value=\"1\"/><TempInside value=\"16\"/>"
            "<Wall><WallName value=\"Стена 1\"/><WallId value=\"1\"/><NormalMode value=\"1\"/></Wall></Room>"
            "<Room><RoomName value=\"Спальня\"/><RoomId value=\"1\"/><ModeId value=\"1\"/><TempInside value=\"20\"/>"
            "</Room></Group>"
            "<Group><GroupName value=\"Этаж 2\"/><GroupId value=\"1\"/>"
            "<Room><RoomName value=\"Холл\"/><RoomId value=\"1\"/><ModeId value=\"1\"/><TempInside value=\"18\"/>"
            "</Room></Group></Tab3Data>"
            "<ConstructionTreeWall><ConstructionName value=\"Стена 1\"/><ConstructionParamIdx value=\"0\"/>"
            "</ConstructionTreeWall>"
            "<ConstructionTreeWall><ConstructionName value=\"Стена 1\"/><ConstructionParamIdx value=\"1\"/>"
            "</ConstructionTreeWall>"
            "<ConstructionTreeWall><ConstructionName value=\"Стена 2\"/></ConstructionTreeWall>"
            "<ConstructionTreeFloor><ConstructionName value=\"Пол 1\"/></ConstructionTreeFloor>"
            "<ConstructionTreeFloor><ConstructionName value=\"Пол 1\"/></ConstructionTreeFloor>"
            "</QuorelHeatLoss></root>")));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("В проекте есть записи с одинаковым номером или названием."));
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(module->LoadData(&document));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2); // the report manager's at layout, and this one
        QCOMPARE(shown.last().icon, int(QMessageBox::Warning));
        QCOMPARE(shown.last().title, kTitle);
        // "Стена 3" and "Пол 2": one above the largest number ending a name.
        QCOMPARE(shown.last().text,
                 QStringLiteral("В проекте есть записи с одинаковым номером или названием. Чтобы ни одна не "
                                "потерялась, повторные прочитаны под новыми:\n"
                                "режим 1 → 2\n"
                                "группа 1, помещение 1 \"Спальня\" → 2\n"
                                "группа 1 \"Этаж 2\" → 2\n"
                                "конструкция стены \"Стена 1\" → \"Стена 3\"\n"
                                "конструкция пола \"Пол 1\" → \"Пол 2\"\n\n"
                                "Помещения с режимом 1 оставлены на первом режиме с этим номером.\n"
                                "Стены, ссылающиеся на конструкцию стены \"Стена 1\", оставлены на первой "
                                "конструкции с этим названием."));

        QStringList modes;
        for (const CModeData& mode : module->GetModes().Modes)
            modes << QStringLiteral("%1/%2").arg(mode.ModeId).arg(mode.TempInside);
        QCOMPARE(modes, (QStringList{"1/20", "2/16"}));
        // The kitchen's mode is a copy of the second mode 1: it follows it,
        // with the wall that took its norms from it; the bedroom's copy is of
        // the first; the hall's of neither, so it stays on the first.
        QStringList rooms;
        for (const CGroupData& group : module->GetTab3Data().Groups)
            for (const CRoomData& room : group.Rooms)
                rooms << QStringLiteral("%1 %2 %3 %4 mode %5")
                             .arg(group.GroupId)
                             .arg(group.GroupName)
                             .arg(room.RoomId)
                             .arg(room.RoomName)
                             .arg(room.Mode.ModeId);
        QCOMPARE(rooms, (QStringList{"1 Этаж 1 1 Кухня mode 2", "1 Этаж 1 2 Спальня mode 1",
                                     "2 Этаж 2 1 Холл mode 1"}));
        const CRoomData& kitchen = *module->GetTab3Data().Groups.begin()->Rooms.begin();
        QCOMPARE(kitchen.Walls.begin()->NormalMode, 2);
        QCOMPARE(kitchen.Walls.begin()->WallName, QStringLiteral("Стена 1"));
        QStringList walls;
        for (const CConstructionData& wall : module->m_wallConstructions)
            walls << wall.ConstructionName + QLatin1Char('/') + QString::number(wall.ConstructionParamIdx);
        QCOMPARE(walls, (QStringList{"Стена 1/0", "Стена 2/0", "Стена 3/1"}));
        QCOMPARE(module->m_floorConstructions.size(), std::size_t(2));
        QVERIFY(!module->IsModified()); // as read

        // Saved, the project opens without a word and saves byte for byte.
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        VerifySavedProject(*module, first);
        ModulePtr again = LaidOut();
        QVERIFY(again);
        QDomDocument saved;
        QVERIFY(ReadProject(first, saved));
        QuorelTest::ClearAnswers(); // a box here would fail the test with its text
        QVERIFY(again->LoadData(&saved));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QuorelTest::ClearAnswers();
        // (The climate values the file lacks stay missing: the sets compared.)
        QVERIFY(SameSet(again->GetModes().Modes, module->GetModes().Modes));
        QVERIFY(SameSet(again->GetTab3Data().Groups, module->GetTab3Data().Groups));
        QVERIFY(SameSet(again->m_wallConstructions, module->m_wallConstructions));
        QVERIFY(SameSet(again->m_floorConstructions, module->m_floorConstructions));
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        VerifySavedProject(*again, second);
        QCOMPARE(ReadAll(second), ReadAll(first));
    }

    // However many records the file repeats, the box lists twenty and
    // counts the rest.
    void manyRenamesInOneBox()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString rooms;
        for (int i = 0; i < 25; ++i)
            rooms += QStringLiteral("<Room><RoomName value=\"П%1\"/></Room>").arg(i);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelHeatLoss><Tab3Data><Group><GroupId value=\"1\"/>%1"
                                                   "</Group></Tab3Data></QuorelHeatLoss></root>")
                                        .arg(rooms)));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("В проекте есть записи с одинаковым номером или названием."));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        const QStringList lines = QUOREL_ANSWERED_TEXT(0).split(QLatin1Char('\n'));
        // The first room without a number keeps 0; the others take 1 to 24.
        QCOMPARE(lines.value(1), QStringLiteral("группа 1, помещение 0 \"П1\" → 1"));
        QCOMPARE(lines.value(20), QStringLiteral("группа 1, помещение 0 \"П20\" → 20"));
        QCOMPARE(lines.value(21), QStringLiteral("…и ещё записей: 4"));
        QCOMPARE(lines.size(), 22);
        QCOMPARE(module->GetTab3Data().Groups.begin()->Rooms.size(), std::size_t(25));
    }

    // A construction is known by its name: one without a name is refused
    // with its reason and kept, layers included, under the name a new
    // construction of its kind gets. Layers without a number take the next
    // one; a number that is taken or no number is refused and renumbered.
    // The project then saves as it reads back.
    void constructionsWithoutNamesAndLayerNumbers()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<root><QuorelHeatLoss>"
            "<ConstructionTreeWall><ConstructionName value=\"Стена 2\"/></ConstructionTreeWall>"
            "<ConstructionTreeWall><ConstructionParamIdx value=\"1\"/>"
            "<Layer LayerMaterialID=\"1\" LayerMaterial=\"a: b\" Thickness=\"12\" Lambda=\"1.92\"/>"
            "</ConstructionTreeWall>"
            "<ConstructionTreeWall><ConstructionName value=\" \"/><ConstructionParamIdx value=\"2\"/>"
            "</ConstructionTreeWall>"
            "<ConstructionTreeFloor><ConstructionName value=\"\"/></ConstructionTreeFloor>"
            "<ConstructionTreeCeiling><ConstructionName value=\"Перекрытие\"/>"
            "<Layer LayerMaterialID=\"1\" LayerMaterial=\"\" Thickness=\"20\" Lambda=\"0.5\"/>"
            "<Layer LayerMaterialID=\"2\" LayerMaterial=\"c: d\" Thickness=\"10\" Lambda=\"0.04\"/>"
            "<Layer LayerMaterial=\"e: f\" Thickness=\"2\" Lambda=\"0.76\"/>"
            "<Layer LayerMaterialID=\"2\" LayerMaterial=\"g: h\" Thickness=\"1\" Lambda=\"0.5\"/>"
            "<Layer LayerMaterialID=\"два\" LayerMaterial=\"i: j\" Thickness=\"1\" Lambda=\"0.5\"/>"
            "</ConstructionTreeCeiling>"
            "</QuorelHeatLoss></root>")));
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!module->LoadData(&document));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, QStringLiteral("QuorelHeatLoss/ConstructionTreeWall"));
        QCOMPARE(refusal.reason, QStringLiteral("у конструкции нет названия; ей дано название новой конструкции"));

        QStringList walls;
        for (const CConstructionData& wall : module->m_wallConstructions)
            walls << wall.ConstructionName + QLatin1Char('/') + QString::number(wall.ConstructionParamIdx) + QLatin1Char('/')
                         + QString::number(wall.Layers.size());
        QCOMPARE(walls, (QStringList{"Стена 2/0/0", "Стена 3/1/1", "Стена 4/2/0"}));
        QCOMPARE(module->m_floorConstructions.size(), std::size_t(1));
        QCOMPARE(module->m_floorConstructions.begin()->ConstructionName, QStringLiteral("Пол 1"));

        QStringList layers;
        for (const QuorelMaterialDatabase::CLayerData& layer : module->m_ceilingConstructions.begin()->Layers)
            layers << QString::number(layer.LayerMaterialID) + QLatin1Char(' ') + layer.LayerMaterial;
        QCOMPARE(layers, (QStringList{"1 ", "2 c: d", "3 e: f", "4 g: h", "5 i: j"}));

        QTemporaryDir dir;
        const ModulePtr again = SavedAndOpenedAgain(*module, dir.filePath(QStringLiteral("named.xml")));
        QVERIFY(again);
        QVERIFY(SameSet(again->m_wallConstructions, module->m_wallConstructions));
        QVERIFY(SameSet(again->m_floorConstructions, module->m_floorConstructions));
        QVERIFY(SameSet(again->m_ceilingConstructions, module->m_ceilingConstructions));
    }

    // A layer whose number is stored empty keeps its place among the
    // construction's layers and takes the number of that place; the empty
    // number is said with its element and attribute, and the project then
    // saves every layer in its place and reads back without a word.
    void emptyLayerNumberKeepsItsPlace_data()
    {
        QTest::addColumn<int>("emptied");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }

    void emptyLayerNumberKeepsItsPlace()
    {
        QFETCH(int, emptied);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QStringList numbers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        numbers[emptied].clear();
        QDomDocument document;
        QVERIFY(document.setContent(
            QStringLiteral("<root><QuorelHeatLoss><ConstructionTreeWall><ConstructionName value=\"Стена 1\"/>"
                           "<Layer LayerMaterialID=\"%1\" LayerMaterial=\"a: Штукатурка\" Thickness=\"2\" Lambda=\"0.76\"/>"
                           "<Layer LayerMaterialID=\"%2\" LayerMaterial=\"b: Кирпич\" Thickness=\"51\" Lambda=\"0.7\"/>"
                           "<Layer LayerMaterialID=\"%3\" LayerMaterial=\"c: Утеплитель\" Thickness=\"10\" Lambda=\"0.04\"/>"
                           "</ConstructionTreeWall></QuorelHeatLoss></root>")
                .arg(numbers[0], numbers[1], numbers[2])));
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!module->LoadData(&document));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(QuorelAuxiliary::ReadRefusalText(refusal),
                 QStringLiteral("элемент <QuorelHeatLoss/ConstructionTreeWall/Layer>, атрибут \"LayerMaterialID\": "
                                "значение не задано (допустимо от 0 до 2147483647)."));

        const auto layers = [](const ModulePtr& from) {
            QStringList read;
            for (const QuorelMaterialDatabase::CLayerData& layer : from->m_wallConstructions.begin()->Layers)
                read << QStringLiteral("%1 %2 %3").arg(layer.LayerMaterialID).arg(layer.LayerMaterial).arg(layer.Thickness);
            return read;
        };
        const QStringList inPlace = {QStringLiteral("1 a: Штукатурка 2"), QStringLiteral("2 b: Кирпич 51"),
                                     QStringLiteral("3 c: Утеплитель 10")};
        QCOMPARE(module->m_wallConstructions.size(), std::size_t(1));
        QCOMPARE(layers(module), inPlace);

        QTemporaryDir dir;
        const ModulePtr again = SavedAndOpenedAgain(*module, dir.filePath(QStringLiteral("layers.xml")));
        QVERIFY(again);
        QCOMPARE(layers(again), inPlace);
    }

    void modifiedByClimateValuesAlone()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetModes().BuildingRegion = QStringLiteral("Санкт-Петербург");
        QVERIFY(module->IsModified());
        module->ResetData();
        module->GetTab3Data().Infiltration = 1;
        QVERIFY(module->IsModified());
        QVERIFY(module->IsInfiltrationOn());
        QVERIFY(!module->IsPanelBuilding());
        module->Notify(10);
        QVERIFY(module->IsInfiltrationOn());
    }

    void failedWriteIsReported()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        VerifyFailedWriteReported(*module, kTitle);
        if (QTest::currentTestFailed())
            return;

        // The file opens but the write fails (device full): still false, with the warning.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            return;
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для записи /dev/full:"));
        QVERIFY(!module->SaveData(QStringLiteral("/dev/full")));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Warning));
    }

    void calculationsUseModuleData()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CConstructionData wallConstruction(QStringLiteral("Стена 1"));
        wallConstruction.KHeatTransmission = {0.5};
        module->m_wallConstructions.insert(wallConstruction);
        CTab3Data& building = module->GetTab3Data();
        module->SetStreetTemperature(-28.0);
        QCOMPARE(building.CalculatedTempStreet, -28.0);
        QCOMPARE(building.AirSpecificGravityOut, 3463.0 / 245.0);
        building.Infiltration = 1;

        CGroupData group(1);
        group.FloorNumber = 1;
        CRoomData room(1);
        room.Mode.TempInside = 20.0;
        room.KInfiltration = 0.5;
        CWallData wall(1);
        wall.WallName = QStringLiteral("Стена 1");
        wall.WallDirection = QStringLiteral("Ю");
        wall.WallSquareWithoutEmbrasure = 10.0;
        wall.CalculatedTemperatureOuter = -28.0;
        room.Walls.insert(wall);
        group.Rooms.insert(room);

        // 10 * 48 * 0.5 = 240; sanitary 0.5 * 240 = 120 with infiltration on.
        RecalculateGroup(group, module.get());
        QCOMPARE(group.Rooms.begin()->CommonHeatLoss, 240.0);
        QCOMPARE(group.Rooms.begin()->CommonNeedInHeat, 360.0);

        // The construction is deleted in step 2: the wall counts for nothing.
        module->m_wallConstructions.clear();
        CRoomData copy = *group.Rooms.begin();
        RecalculateRoom(copy, module.get(), group.BuildingTypeId, copy.AngleRoom, group.FloorNumber);
        QCOMPARE(copy.CommonHeatLoss, 0.0);
        QCOMPARE(copy.CommonNeedInHeat, 0.0);
    }


    // The manual's example opens without a word and its module element saves
    // byte for byte as the file holds it.
    void exampleOpensSilentlyAndSavesAsRead()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::ClearAnswers();
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadProject(*module, ExampleProject()));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QTemporaryDir dir;
        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QVERIFY(!saved.isEmpty());
        const QByteArray expected = ModuleElementBytes(ReadAll(ExampleProject()));
        QVERIFY(!expected.isEmpty());
        // Line by line, so that a failure names the value that changed.
        const QStringList savedLines =
            QuorelAuxiliary::FromProjectFileBytes(ModuleElementBytes(ReadAll(saved))).split(QLatin1Char('\n'));
        const QStringList expectedLines = QuorelAuxiliary::FromProjectFileBytes(expected).split(QLatin1Char('\n'));
        for (int i = 0; i < std::min(savedLines.size(), expectedLines.size()); ++i)
            QCOMPARE(savedLines[i], expectedLines[i]);
        QCOMPARE(savedLines.size(), expectedLines.size());
    }

    // Every whole number of the element (record numbers, the modes rooms
    // and walls refer to, switches, the kinds of constructions) is read
    // whole and within its range: anything else is refused with its element,
    // attribute and text, never read as 0 or 1 without a word. A record whose
    // number is refused is kept under a new number, said in the box of the
    // open; what the open read saves and opens again without a word.
    void wholeNumbersRefusedOnOpen_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said"); // a line of the module's box; empty: no box
        const QString room = QStringLiteral("Tab3Data/Group/Room/");
        const struct
        {
            QString path;
            QString said;   // %1 the refused text
            QString beyond; // a whole number just past the range
        } places[] = {
            {QStringLiteral("Tab1Data/Mode/ModeId"), QStringLiteral("режим %1 → 1")},
            {QStringLiteral("Tab3Data/Infiltration"), QString(), QStringLiteral("2")},
            {QStringLiteral("Tab3Data/PanelBuilding"), QString(), QStringLiteral("3")},
            {QStringLiteral("Tab3Data/Group/GroupId"), QStringLiteral("группа %1 \"Жилое многоквартирное\" → 1")},
            {room + QStringLiteral("RoomId"), QStringLiteral("группа 1, помещение %1 \"Помещение 1\" → 1")},
            {room + QStringLiteral("AngleRoom"), QString(), QStringLiteral("2")},
            {room + QStringLiteral("IsKitchen"), QString(), QStringLiteral("2")},
            {room + QStringLiteral("IsWorkersLess3H"), QString(), QStringLiteral("2")},
            {room + QStringLiteral("ModeId"),
             QStringLiteral("группа 1, помещение 1 \"Помещение 1\": помещение отнесено к режиму 1, значения которого "
                            "совпадают с его режимом.")},
            {room + QStringLiteral("Ceiling/NormalCeiling"), QString(), QStringLiteral("2")},
            {room + QStringLiteral("Ceiling/CeilingId"), QStringLiteral("группа 1, помещение 1, потолок %1 → 1")},
            {room + QStringLiteral("Floor/FloorDataOverlape"), QString(), QStringLiteral("2")},
            {room + QStringLiteral("Floor/FloorId"), QStringLiteral("группа 1, помещение 1, пол %1 → 1")},
            {room + QStringLiteral("Floor/NormalFloor"), QString(), QStringLiteral("2")},
            {room + QStringLiteral("Wall/WallId"), QStringLiteral("группа 1, помещение 1, стена %1 → 1")},
            {room + QStringLiteral("Wall/NormalMode"), QString()},
            {room + QStringLiteral("Wall/EmbrasureRoomType/EmbrasureId"),
             QStringLiteral("группа 1, помещение 1, стена 1, проём %1 → 1")},
            {room + QStringLiteral("Wall/EmbrasureRoomType/EmbrasureNormalMode"), QString()},
            {QStringLiteral("ConstructionTreeWall/ConstructionParamIdx"), QString(), QStringLiteral("3")},
            {QStringLiteral("ConstructionTreeFloor/ConstructionParamIdx"), QString(), QStringLiteral("2")},
            {QStringLiteral("ConstructionTreeCeiling/ConstructionParamIdx"), QString(), QStringLiteral("8")},
        };
        for (const auto& place : places)
        {
            QStringList texts{"2.5", "1e12", "nan", "", "abc"};
            // -1 is the mode of an element not yet calculated.
            if (!place.path.endsWith(QLatin1String("NormalMode")))
                texts << QStringLiteral("-1");
            if (!place.beyond.isEmpty())
                texts << place.beyond;
            for (const QString& text : texts)
                QTest::addRow("%s=%s", qPrintable(place.path), qPrintable(text))
                    << place.path << text << (place.said.isEmpty() ? QString() : place.said.arg(text.isEmpty() ? "\"\"" : text));
        }
    }

    void wholeNumbersRefusedOnOpen()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, said);
        const QString project = ExampleWith(QStringLiteral("QuorelHeatLoss/") + path, text);
        QVERIFY(!project.isEmpty());
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::ClearAnswers();
        if (!said.isEmpty())
            QuorelTest::ExpectMessageBox(said); // the module's box
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!LoadText(*module, project));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, QStringLiteral("QuorelHeatLoss/") + path);
        QCOMPARE(refusal.attribute, QStringLiteral("value"));
        QCOMPARE(refusal.text, text);
        const QString sentence = QuorelAuxiliary::ReadRefusalText(refusal);
        QVERIFY2(sentence.contains(path.section(QLatin1Char('/'), -1)), qPrintable(sentence));
        const QStringList texts = QuorelTest::AnsweredTexts();
        if (said.isEmpty())
        {
            QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
        }
        else
        {
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts.first().split(QLatin1Char('\n')).contains(said), qPrintable(texts.first()));
        }
        QuorelTest::ClearAnswers();
        // A refused record number never leaves a record or a reference at 0.
        QVERIFY(!module->GetModes().Modes.empty());
        QVERIFY(module->GetModes().Modes.begin()->ModeId != 0);
        for (const CGroupData& group : module->GetTab3Data().Groups)
        {
            QVERIFY(group.GroupId != 0);
            for (const CRoomData& room : group.Rooms)
            {
                QVERIFY(room.RoomId != 0);
                QCOMPARE(room.Mode.ModeId, module->GetModes().Modes.begin()->ModeId);
                for (const CWallData& wall : room.Walls)
                {
                    QVERIFY(wall.WallId != 0);
                    for (const CEmbrasureData& opening : wall.Embrasures)
                        QVERIFY(opening.EmbrasureId != 0);
                }
            }
        }
        // What was read saves and opens again without a word.
        QTemporaryDir dir; // a box here would fail the test with its text
        VerifyReopensIdentically(*module, dir.path());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QuorelTest::ClearAnswers();
    }

#ifdef QUOREL_WITH_MODULE_MANAGER
    // The real project settings module and the heat-loss plug-in under the
    // module manager: a project with every record kind opens and saves unchanged.
    void realPluginsRoundTrip()
    {
        if (!ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QTemporaryDir dir;

        // The project file: the heat-loss element written by the module's own code.
        const CProject original;
        const QString input = dir.filePath(QStringLiteral("input.xml"));
        {
            ModulePtr writer = LaidOut();
            QVERIFY(writer);
            Put(*writer, original);
            VerifySavedProject(*writer, input);
        }
        QuorelTest::ClearAnswers();

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, QStringLiteral("QuorelHeatLoss.so"), &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        IQuorelAddonModule* module = manager->GetModuleByType(11);
        QVERIFY(module);
        // Its three pages, and no box but the one about the report manager.
        const std::vector<QuorelInterfaces::Layout*>* layouts = manager->GetModuleLayouts(kModuleName);
        QVERIFY(layouts && layouts->size() == 3);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QVERIFY(manager->OpenProject(input));
        QVERIFY(!module->IsModified()); // just opened

        const QString output = dir.filePath(QStringLiteral("output.xml"));
        QVERIFY(manager->SaveProject(output));
        delete manager;

        const QByteArray bytes = ReadAll(output);
        QVERIFY(bytes.indexOf("<QuorelProjectManager") < bytes.indexOf("<QuorelHeatLoss>"));
        const QByteArray inputBytes = ReadAll(input);
        const int from = inputBytes.indexOf("<QuorelHeatLoss>");
        const int to = inputBytes.indexOf("</QuorelHeatLoss>");
        QVERIFY(from > 0 && to > from);
        // The module's element comes back byte for byte.
        QVERIFY(bytes.contains(inputBytes.mid(from, to - from)));

        QDomDocument document;
        QVERIFY(ReadProject(output, document));
        ModulePtr reader = LaidOut();
        QVERIFY(reader);
        QVERIFY(reader->LoadData(&document));
        VerifySame(Take(*reader), original);
    }
#endif
};

QTEST_MAIN(TestHeatLossModule)
#include "tst_heatloss_module.moc"
