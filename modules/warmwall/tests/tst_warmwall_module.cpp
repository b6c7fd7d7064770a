// The wall-heating plug-in: identity, CreateLayout, a project with every
// record kind through a project file (second save byte for byte the
// first), the rooms page with its totals, a project without the module's
// element, impossible values, a repeated room and a save that cannot be
// written. What it shares with the underfloor module is checked by the
// functions of SL_ModuleChecks.h. Loading through the module manager is
// checked for every plug-in by tests/plugins.

#include "CQuorelWarmWall.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "SL_ModuleChecks.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

using namespace QuorelWarmWall;
using namespace SurfaceTest;

namespace
{

// Builds a room whose first wall holds one record of each nested kind: a layer on either side, a
// loop and a zone. The two heat fluxes are stored on the room as given and not derived from its
// walls, so a test that expects a total has to add up the arguments it passed here.
CWallRoomData Room(const QString& name, double before, double after)
{
    CWallRoomData room(name);
    room.TempInRoom = 20.0;
    room.HeatFluxBefore2 = before;
    room.HeatFluxAfter2 = after;
    CHeatedWallData wall(QStringLiteral("Стена 1"));
    wall.StreetAfterWall = true;
    wall.TempAfterWall = -26.0;
    wall.LayersUnder.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("РАСТВОРЫ: Штукатурка"), 2, 0.93));
    wall.LayersOver.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("КИРПИЧ: Кирпич"), 25, 0.7));
    QuorelCoolantDatabase::CLoopData loop(1);
    loop.LoopLength = 20;
    wall.Loops.insert(loop);
    CWallZoneData zone;
    zone.PipeStep = 15;
    zone.ZoneSquare = 3;
    wall.WallZones.insert(zone);
    room.Walls.insert(wall);
    // The second wall has nothing but a name, so a wall without layers, loops or zones goes
    // through the project file too, and each room counts two walls.
    room.Walls.insert(CHeatedWallData(QStringLiteral("Стена 2")));
    return room;
}

} // namespace

// Qt Test runs the private slots one by one. Most of them hand the module type, and where needed
// the name of its project element, to a shared check; only the round trip and the impossible
// values spell out expectations on this module's own records.
class TestWarmWallModule : public CModuleFixture<CQuorelWarmWall>
{
    Q_OBJECT

public:
    TestWarmWallModule() : CModuleFixture(LayoutPlace::WithoutReportManager) {}

private slots:
    void identity()
    {
        ModulePtr module = Created();
        VerifyIdentity(*module, {14, QStringLiteral("Тёплые стены"), QStringLiteral("Расчёт водяных тёплых стен")});
    }

    // The title expected here is spelled "теплых" with е, while the strings in identity() have
    // "тёплых" with ё, so the two texts cannot share one constant.
    void layoutChecks() { VerifyLayout<CQuorelWarmWall>(*this, 1, QStringLiteral("Расчёт водяных теплых стен. Этап 2")); }

    // Every record kind through a project file; the rooms page shows the
    // rooms with their totals; a second save gives the same bytes.
    void saveAndLoad()
    {
        // The shared check gets all it needs from this object, so the three callbacks and the name
        // must be set before the call at the end.
        CProjectRoundTrip<CQuorelWarmWall> trip;
        trip.fill = [](CQuorelWarmWall& writer) {
            // The rooms go in against their name order. The reading side expects "Гостиная" at
            // begin(), which shows that the set orders rooms by name and not by insertion.
            writer.GetRooms().insert(Room(QStringLiteral("Спальня"), 400.5, 100.25));
            writer.GetRooms().insert(Room(QStringLiteral("Гостиная"), 800.0, 300.0));
            // Differs from the 10 K that a module keeps without a stored value, so a setting lost
            // on the way would show.
            writer.GetLoopSettings().TempDiff = 12.0;
        };
        // A failing QCOMPARE returns from the lambda only, not from the test function. Within the
        // lambda it still protects the lines below: begin() is reached only after the size has
        // been found to be 2.
        trip.verifyRead = [](CQuorelWarmWall& reader) {
            QCOMPARE(reader.GetRooms().size(), std::size_t(2));
            QCOMPARE(reader.GetLoopSettings().TempDiff, 12.0);
            const CWallRoomData& room = *reader.GetRooms().begin();
            QCOMPARE(room.RoomName, QStringLiteral("Гостиная"));
            QCOMPARE(room.Walls.size(), std::size_t(2));
            QCOMPARE(room.Walls.begin()->WallZones.begin()->ZoneSquare, 3.0);
            QCOMPARE(reader.GetTab1()->RoomsTable()->rowCount(), 2);
            QCOMPARE(reader.GetTab1()->RoomsTable()->item(0, 2)->text(), QStringLiteral("2"));
            // The sum over both rooms: 800.0 + 400.5 = 1200.5, and behind the walls 300.0 + 100.25
            // = 400.25.
            QCOMPARE(reader.GetTab1()->HeatIntoRoomsBox()->text(), QStringLiteral("1200.5"));
            QCOMPARE(reader.GetTab1()->HeatBehindWallsBox()->text(), QStringLiteral("400.25"));
        };
        // The total has to fall back to "0" and not keep the 1200.5 of the rooms read before.
        trip.verifyReset = [](CQuorelWarmWall& reader) {
            QCOMPARE(reader.GetTab1()->HeatIntoRoomsBox()->text(), QStringLiteral("0"));
        };
        trip.cyrillicName = QStringLiteral("Гостиная");
        VerifyProjectRoundTrip<CQuorelWarmWall>(*this, trip);
    }

    // A physically impossible number in the file (a negative area, length or
    // thickness, an infinite or non-numeric value, a count beyond any loop)
    // reads 0 (the temperature difference keeps 10 K), and the document is
    // reported.
    void impossibleValuesReportTheDocument_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("field");
        // The frame of one room with one wall; %1 takes the element under test. Rows whose value
        // belongs to the room or stands outside any room bring their whole content instead.
        const QString wall =
            QStringLiteral("<Room><RoomName value=\"A\"/><Wall><WallName value=\"Стена 1\"/>%1</Wall></Room>");
        QTest::newRow("negative area") << wall.arg("<WallSquare value=\"-3\"/>") << "WallSquare";
        // Qt's number conversion accepts "inf" and "nan" as valid doubles, so these rows need a
        // check for finite values, unlike "abc", where the conversion itself fails.
        QTest::newRow("infinite zone area") << wall.arg("<WallZone><ZoneSquare value=\"inf\"/></WallZone>")
                                            << "ZoneSquare";
        QTest::newRow("negative pipe length") << wall.arg("<PipeLengthCommon value=\"-20\"/>") << "PipeLengthCommon";
        QTest::newRow("diameter no number") << wall.arg("<PipeDiamOutside value=\"abc\"/>") << "PipeDiamOutside";
        QTest::newRow("negative thickness")
            << wall.arg("<LayerMaterialUnder LayerMaterialID=\"0\" LayerMaterial=\"Штукатурка\" Thickness=\"-2\" "
                        "Lambda=\"0.93\"/>")
            << "Thickness";
        // 2000000 fits an int easily, so only a limit on the count can refuse it.
        QTest::newRow("count beyond range") << wall.arg("<Loop LoopId=\"1\" NumPipeBends=\"2000000\"/>")
                                            << "NumPipeBends";
        QTest::newRow("room temperature no number")
            << QStringLiteral("<Room><RoomName value=\"A\"/><TempInRoom value=\"nan\"/></Room>") << "TempInRoom";
        QTest::newRow("negative temperature difference") << "<TempDiff value=\"-8\"/>" << "TempDiff";
        QTest::newRow("negative pipe conductivity") << wall.arg("<PipeLambda value=\"-26\"/>") << "PipeLambda";
        QTest::newRow("negative roughness") << wall.arg("<PipeUndulation value=\"-0.007\"/>") << "PipeUndulation";
        // 1e308 is still a finite double, so a test for infinity lets it pass and only a
        // temperature range stops it.
        QTest::newRow("coolant 1e308") << wall.arg("<TempHeatCarrierIN value=\"1e308\"/>") << "TempHeatCarrierIN";
        // A negative temperature is legal here, as -26 is for a street, so this row needs a lower
        // bound and not a test of the sign; -300 lies below absolute zero.
        QTest::newRow("temperature behind the wall below any air")
            << wall.arg("<TempAfterWall value=\"-300\"/>") << "TempAfterWall";
        QTest::newRow("negative zone pitch") << wall.arg("<WallZone><PipeStep value=\"-15\"/></WallZone>")
                                             << "PipeStep";
        QTest::newRow("negative zone number") << wall.arg("<WallZone><WallZoneID value=\"-1\"/></WallZone>")
                                              << "WallZoneID";
    }

    void impossibleValuesReportTheDocument()
    {
        QFETCH(QString, content);
        QFETCH(QString, field);
        ModulePtr module;
        LoadElement<CQuorelWarmWall>(*this, QStringLiteral("QuorelWarmWall"), content, false, module);
        // A failed check inside LoadElement ends only that function. Without this return the lines
        // below would go on to use a module that may not have been filled in.
        if (QTest::currentTestFailed())
            return;
        // This row's content has no room at all, so it must leave before the check for exactly one
        // room.
        if (field == QLatin1String("TempDiff"))
        {
            QCOMPARE(module->GetLoopSettings().TempDiff, 10.0);
            return;
        }
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        const CWallRoomData& room = *module->GetRooms().begin();
        // The room of this row has no wall, so it too must return before the walls are counted.
        if (field == QLatin1String("TempInRoom"))
        {
            QCOMPARE(room.TempInRoom, 0.0);
            return;
        }
        QCOMPARE(room.Walls.size(), std::size_t(1));
        const CHeatedWallData& wall = *room.Walls.begin();
        // Field matches one of these branches per row. A new row in the data function needs its
        // own branch here, or its value is never compared.
        if (field == QLatin1String("WallSquare"))
            QCOMPARE(wall.WallSquare, 0.0);
        // Reading the zone through begin() relies on a refused value costing only that value: the
        // zone itself stays in the wall.
        if (field == QLatin1String("ZoneSquare"))
            QCOMPARE(wall.WallZones.begin()->ZoneSquare, 0.0);
        if (field == QLatin1String("PipeLengthCommon"))
            QCOMPARE(wall.PipeLengthCommon, 0.0);
        if (field == QLatin1String("PipeDiamOutside"))
            QCOMPARE(wall.PipeDiamOutside, 0.0);
        if (field == QLatin1String("Thickness"))
            QCOMPARE(wall.LayersUnder.begin()->Thickness, 0.0);
        if (field == QLatin1String("NumPipeBends"))
            QCOMPARE(wall.Loops.begin()->NumPipeBends, 0);
        if (field == QLatin1String("PipeLambda"))
            QCOMPARE(wall.PipeLambda, 0.0);
        if (field == QLatin1String("PipeUndulation"))
            QCOMPARE(wall.PipeUndulation, 0.0);
        if (field == QLatin1String("TempHeatCarrierIN"))
            QCOMPARE(wall.TempHeatCarrierIN, 0.0);
        if (field == QLatin1String("TempAfterWall"))
            QCOMPARE(wall.TempAfterWall, 0.0);
        if (field == QLatin1String("PipeStep"))
            QCOMPARE(wall.WallZones.begin()->PipeStep, 0.0);
    }

    // A project without the module's element: no rooms, 10 K and water.
    void projectWithoutElement() { VerifyProjectWithoutElement<CQuorelWarmWall>(*this); }

    void duplicateRoomsKeepTheFirst()
    {
        VerifyRepeatedRoomKeepsTheFirst<CQuorelWarmWall>(*this, QStringLiteral("QuorelWarmWall"));
    }

    void saveToUnwritablePathFails() { VerifySaveToUnwritablePathFails<CQuorelWarmWall>(*this); }

    void changesFollowedWithoutWriting() { VerifyChangesFollowedWithoutWriting<CQuorelWarmWall>(*this); }

    void storedCoolantTheListLacksStays()
    {
        VerifyStoredCoolantTheListLacksStays<CQuorelWarmWall>(*this, QStringLiteral("QuorelWarmWall"));
    }
};

// QTEST_MAIN creates the application object that the widgets read in these tests need.
QTEST_MAIN(TestWarmWallModule)
#include "tst_warmwall_module.moc"
