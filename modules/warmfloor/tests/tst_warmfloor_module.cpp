// The underfloor-heating plug-in: factory, identity, CreateLayout, reset,
// save and load of a project with every record kind (a second save byte for
// byte the first) and a project without the module's element. What it
// shares with the wall-heating module is checked by the functions of
// SL_ModuleChecks.h. Loading through the module manager is checked for
// every plug-in by tests/plugins.

#include "FieldKeys.h"
#include "CQuorelWarmFloor.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "SL_ModuleChecks.h"

#include <QDomDocument>
#include <QTableWidget>
#include <QtTest>

using namespace QuorelWarmFloor;
using namespace SurfaceTest;

namespace
{

// Builds one sample room. The edge flag decides whether the regional zone carries data: with true
// the zone is shown with a pipe step of 7.5 and an area of 3.0, with false it is hidden and both
// numbers are 0. All other values are the same for both kinds of room.
CFloorRoomData Room(const QString& name, bool edge)
{
    CFloorRoomData room(name);
    room.TempInRoom = 20.0;
    room.TempUnderRoom = -26.0;
    room.OverlapeType = QStringLiteral("Полы по грунту");
    room.FlatSquareSumm = 18.4;
    // Kept as the inverse of edge, so the hidden flag and the zone's numbers below agree.
    room.IsRZHidden = !edge;
    room.MainZone.PipeStep = 15.0;
    room.MainZone.HeatFluxUp = 61.2;
    room.RegionalZone.PipeStep = edge ? 7.5 : 0.0;
    room.RegionalZone.FlatSquare = edge ? 3.0 : 0.0;
    // One layer over, one layer under and one loop are inserted, so the checks after loading can
    // take begin() and know which record they get.
    room.LayerMaterialOver.insert(
        QuorelMaterialDatabase::CLayerData(0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 5, 0.93));
    room.LayerMaterialUnder.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("УТЕПЛИТЕЛИ: ЭППС"), 5, 0.03));
    QuorelCoolantDatabase::CLoopData loop(1);
    loop.LoopLength = 64.5;
    loop.DiamCollector = 25;
    room.Loop.insert(loop);
    return room;
}

} // namespace

// Each private slot is a separate test run by Qt Test. Most hand the fixture itself to a shared
// check template with the module class as its argument; the tests written out here cover what is
// particular to floor heating.
class TestWarmFloorModule : public CModuleFixture<CQuorelWarmFloor>
{
    Q_OBJECT

public:
    TestWarmFloorModule() : CModuleFixture(LayoutPlace::WithoutReportManager) {}

private slots:
    void factoryAndIdentity()
    {
        ModulePtr module = Created();
        VerifyIdentity(*module, {10, QStringLiteral("Тёплые полы"), QStringLiteral("Расчёт водяных тёплых полов")});
    }

    void layoutChecks() { VerifyLayout<CQuorelWarmFloor>(*this, 0, QStringLiteral("Расчёт водяных теплых полов. Этап 1")); }

    // Every record kind through a project file; the rooms page shows the
    // rooms; a second save gives the same bytes.
    void saveAndLoad()
    {
        // The round trip is described by callbacks: fill puts data into the module that is saved,
        // verifyRead examines the module that loaded it.
        CProjectRoundTrip<CQuorelWarmFloor> trip;
        trip.fill = [](CQuorelWarmFloor& writer) {
            // The map key and the name inside the room are given the same text; verifyRead looks
            // the room up by this key.
            writer.GetRooms()[QStringLiteral("Помещение 2")] = Room(QStringLiteral("Помещение 2"), true);
            writer.GetRooms()[QStringLiteral("Ванная")] = Room(QStringLiteral("Ванная"), false);
            // Both settings differ from the defaults of 10 K and water, so a reader that skipped
            // them would fail the comparison instead of matching by accident.
            writer.GetLoopSettings().TempDiff = 8.0;
            writer.GetLoopSettings().CoolantType = QStringLiteral("Этиленгликоль 30%");
        };
        trip.verifyRead = [](CQuorelWarmFloor& reader) {
            // QCOMPARE wants the same type on both sides, hence the explicit std::size_t.
            QCOMPARE(reader.GetRooms().size(), std::size_t(2));
            QCOMPARE(reader.GetLoopSettings().TempDiff, 8.0);
            QCOMPARE(reader.GetLoopSettings().CoolantType, QStringLiteral("Этиленгликоль 30%"));
            // at() does not create a missing room, unlike the operator[] used in fill, so a lost
            // room cannot pass as an empty one.
            const CFloorRoomData& room = reader.GetRooms().at(QStringLiteral("Помещение 2"));
            QCOMPARE(room.RegionalZone.FlatSquare, 3.0);
            QCOMPARE(room.Loop.begin()->LoopLength, 64.5);
            QCOMPARE(room.LayerMaterialUnder.begin()->LayerMaterial, QStringLiteral("УТЕПЛИТЕЛИ: ЭППС"));
            QCOMPARE(reader.GetTab1()->RoomsTable()->rowCount(), 2);
            // The table follows the order of the names, not of insertion: "Помещение 2" was added
            // first, but "В" sorts before "П", so "Ванная" stands in row 0.
            QCOMPARE(reader.GetTab1()->RoomsTable()->item(0, 0)->text(), QStringLiteral("Ванная"));
        };
        // No module-specific check is made after the reset.
        trip.verifyReset = [](CQuorelWarmFloor&) {};
        trip.cyrillicName = QStringLiteral("Ванная");
        VerifyProjectRoundTrip<CQuorelWarmFloor>(*this, trip);
    }

    // A project without the module's element: no rooms, 10 K and water.
    void projectWithoutElement() { VerifyProjectWithoutElement<CQuorelWarmFloor>(*this); }

    // A physically impossible number in the file (a negative area, length or
    // thickness, an infinite or non-numeric value, a count beyond any loop)
    // reads 0 (the temperature difference keeps 10 K), and the document is
    // reported.
    void impossibleValuesReportTheDocument_data()
    {
        // content is the XML placed inside the module's element; field selects the comparison in
        // the test body and is not always the element's name.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("field");
        // %1 takes the faulty element, so each such row loads one room named A with a single bad
        // value.
        const QString room = QStringLiteral("<Room><RoomName value=\"A\"/>%1</Room>");
        QTest::newRow("negative area") << room.arg("<FlatSquareSumm value=\"-18.4\"/>") << "FlatSquareSumm";
        QTest::newRow("infinite zone area") << room.arg("<MainZone><FlatSquare value=\"inf\"/></MainZone>")
                                            << "FlatSquare";
        QTest::newRow("negative pipe length") << room.arg("<PipeLengthCommon value=\"-64.5\"/>")
                                              << "PipeLengthCommon";
        QTest::newRow("diameter no number") << room.arg("<PipeDiamInside value=\"abc\"/>") << "PipeDiamInside";
        QTest::newRow("negative thickness")
            << room.arg("<LayerMaterialOver LayerMaterialID=\"0\" LayerMaterial=\"Стяжка\" Thickness=\"-5\" "
                        "Lambda=\"0.93\"/>")
            << "Thickness";
        QTest::newRow("count beyond range") << room.arg("<Loop LoopId=\"1\" NumJoints=\"2000000\"/>") << "NumJoints";
        // Stands outside any Room, because this is the difference of the loop settings, which
        // falls back to 10 and not to 0.
        QTest::newRow("negative temperature difference") << "<TempDiff value=\"-8\"/>" << "TempDiff";
        QTest::newRow("negative pipe conductivity") << room.arg("<PipeLambda value=\"-26\"/>") << "PipeLambda";
        QTest::newRow("negative slab coefficient") << room.arg("<OverlapeAlpha value=\"-8.7\"/>") << "OverlapeAlpha";
        // 1e308 is finite and still fits a double, so a test for infinity alone would not catch
        // it.
        QTest::newRow("coolant 1e308") << room.arg("<AverTempCoolant value=\"1e308\"/>") << "AverTempCoolant";
        QTest::newRow("room below any air") << room.arg("<TempInRoom value=\"-300\"/>") << "TempInRoom";
        QTest::newRow("negative upward flux") << room.arg("<MainZone><HeatFluxUp value=\"-61.2\"/></MainZone>")
                                              << "HeatFluxUp";
        QTest::newRow("negative downward flux") << room.arg("<MainZone><HeatFluxDown value=\"-8\"/></MainZone>")
                                                << "HeatFluxDown";
        QTest::newRow("mode switch beyond 1") << room.arg("<HeatFluxWndEnabled value=\"7\"/>")
                                              << "HeatFluxWndEnabled";
        // The element is again TempDiff, but inside a room. The label RoomTempDiff keeps it apart
        // from the settings row, since here the expected value is 0.
        QTest::newRow("negative room temperature difference") << room.arg("<TempDiff value=\"-15\"/>")
                                                              << "RoomTempDiff";
    }

    void impossibleValuesReportTheDocument()
    {
        QFETCH(QString, content);
        QFETCH(QString, field);
        ModulePtr module;
        LoadElement<CQuorelWarmFloor>(*this, QStringLiteral("QuorelWarmFloor"), content, false, module);
        // A failed check inside the helper returns only from the helper. Without this test the
        // code would go on to use a module that may not have been loaded.
        if (QTest::currentTestFailed())
            return;
        // This row's content has no room, so it must return before the room count is compared.
        if (field == QLatin1String("TempDiff"))
        {
            QCOMPARE(module->GetLoopSettings().TempDiff, 10.0);
            return;
        }
        // The bad value costs only its field: the room itself stays, which also makes begin()
        // below valid.
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        const CFloorRoomData& room = module->GetRooms().begin()->second;
        // One branch per field label. A new data row needs its own branch, because a label that
        // matches none has only the room count checked.
        if (field == QLatin1String("FlatSquareSumm"))
            QCOMPARE(room.FlatSquareSumm, 0.0);
        if (field == QLatin1String("FlatSquare"))
            QCOMPARE(room.MainZone.FlatSquare, 0.0);
        if (field == QLatin1String("PipeLengthCommon"))
            QCOMPARE(room.PipeLengthCommon, 0.0);
        if (field == QLatin1String("PipeDiamInside"))
            QCOMPARE(room.PipeDiamInside, 0.0);
        // The layer with thickness -5 is kept in the set with 0.
        if (field == QLatin1String("Thickness"))
            QCOMPARE(room.LayerMaterialOver.begin()->Thickness, 0.0);
        if (field == QLatin1String("NumJoints"))
            QCOMPARE(room.Loop.begin()->NumJoints, 0);
        if (field == QLatin1String("PipeLambda"))
            QCOMPARE(room.PipeLambda, 0.0);
        if (field == QLatin1String("OverlapeAlpha"))
            QCOMPARE(room.OverlapeAlpha, 0.0);
        if (field == QLatin1String("AverTempCoolant"))
            QCOMPARE(room.AverTempCoolant, 0.0);
        if (field == QLatin1String("TempInRoom"))
            QCOMPARE(room.TempInRoom, 0.0);
        if (field == QLatin1String("HeatFluxUp"))
            QCOMPARE(room.MainZone.HeatFluxUp, 0.0);
        if (field == QLatin1String("HeatFluxDown"))
            QCOMPARE(room.MainZone.HeatFluxDown, 0.0);
        if (field == QLatin1String("HeatFluxWndEnabled"))
            QCOMPARE(room.HeatFluxWndEnabled, 0);
        if (field == QLatin1String("RoomTempDiff"))
            QCOMPARE(room.TempDiff, 0.0);
    }

    void duplicateRoomsKeepTheFirst()
    {
        VerifyRepeatedRoomKeepsTheFirst<CQuorelWarmFloor>(*this, QStringLiteral("QuorelWarmFloor"));
    }

    void saveToUnwritablePathFails() { VerifySaveToUnwritablePathFails<CQuorelWarmFloor>(*this); }

    void changesFollowedWithoutWriting() { VerifyChangesFollowedWithoutWriting<CQuorelWarmFloor>(*this); }

    void storedCoolantTheListLacksStays()
    {
        VerifyStoredCoolantTheListLacksStays<CQuorelWarmFloor>(*this, QStringLiteral("QuorelWarmFloor"));
    }

    // Typing the temperature difference writes nothing and changes nothing
    // until the edit is finished; then the module is changed at once.
    void typingWritesNoElement()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // Starts from reset data, so a change reported later comes from the typing.
        module->ResetData();
        module->GetTab2()->OnActivated(1);
        // Taken after the page is activated. Only the difference from this count matters, not its
        // absolute value.
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();
        QLineEdit* tempDiff = Child<QLineEdit>(module->GetTab2(), "m_pTempDiff");
        tempDiff->setFocus();
        // Selects the old text so that the typed 12 replaces it instead of being added to it.
        tempDiff->selectAll();
        QTest::keyClicks(tempDiff, QStringLiteral("12"));
        // The digits are in the field, but the edit is not finished yet.
        QVERIFY(!module->HasChanges());
        // Leaving the field ends the edit and passes 12 to the settings.
        QuorelTest::LeaveField(tempDiff);
        QCOMPARE(module->GetLoopSettings().TempDiff, 12.0);
        // Covers the typing, the finished edit and the HasChanges call above: none of them may
        // output the element.
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
        QVERIFY(module->HasChanges());
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWarmFloorModule)
#include "tst_warmfloor_module.moc"
