// The wall-heating records and their project elements: a room with walls
// of every kind round trip, defaults, missing values and repeated keys.

#include "WW_DataTypes.h"

#include <QDomDocument>
#include <QtTest>

using namespace QuorelWarmWall;
using QuorelCoolantDatabase::CLoopData;
using QuorelMaterialDatabase::CLayerData;

namespace
{

// Gives every numeric field of the wall its own value, so two fields swapped between writing and
// reading would show. The street flag also picks the temperature behind the wall: -26 for the
// street, 18 for a room.
CHeatedWallData FullWall(const QString& name, bool street)
{
    CHeatedWallData wall(name);
    wall.PipeType = QStringLiteral("PE-Xa 16x2.0");
    wall.PipeDiamOutside = 16;
    wall.PipeDiamInside = 12;
    wall.PipeUndulation = 0.007;
    wall.PipeLambda = 0.35;
    wall.TempAfterWall = street ? -26.0 : 18.0;
    wall.TempHeatCarrierIN = 45.5;
    wall.TempHeatCarrierOUT = 35.25;
    wall.PipeLengthCommon = 40.1;
    wall.WallSquare = 6.2;
    wall.HeatFluxBefore2 = 813.29;
    wall.HeatFluxAfter2 = 276.89;
    wall.StreetAfterWall = street;
    wall.LayersUnder.insert(CLayerData(0, QStringLiteral("РАСТВОРЫ: Штукатурка"), 2, 0.93));
    wall.LayersOver.insert(CLayerData(0, QStringLiteral("КИРПИЧ: Кирпич 1800"), 25, 0.7));
    wall.LayersOver.insert(CLayerData(1, QStringLiteral("УТЕПЛИТЕЛИ: Минвата"), 10, 0.045));
    CLoopData loop(2);
    loop.LoopLength = 38.5;
    loop.IdCollector = 3;
    wall.Loops.insert(loop);
    // The ten values go in by position, so adding or moving a field in CWallZoneData changes what
    // they mean.
    CWallZoneData zone{0, 10, 2, 50, 45, 47.5, 168.9, 57.5, 39.41, 26.61};
    wall.WallZones.insert(zone);
    // The new number makes this a second zone; with the old one it would repeat the key of the
    // first.
    zone.WallZoneID = 1;
    zone.PipeStep = 20;
    wall.WallZones.insert(zone);
    return wall;
}

// Numbers are compared exactly, without a tolerance, so the text in the project element has to
// carry each double whole. The sizes come first because std::equal below takes the length of the
// first range and would run past a shorter second one.
bool SameWall(const CHeatedWallData& a, const CHeatedWallData& b)
{
    if (a.WallName != b.WallName || a.PipeType != b.PipeType || a.PipeDiamOutside != b.PipeDiamOutside
        || a.PipeDiamInside != b.PipeDiamInside || a.PipeUndulation != b.PipeUndulation
        || a.PipeLambda != b.PipeLambda || a.TempAfterWall != b.TempAfterWall
        || a.TempHeatCarrierIN != b.TempHeatCarrierIN || a.TempHeatCarrierOUT != b.TempHeatCarrierOUT
        || a.PipeLengthCommon != b.PipeLengthCommon || a.WallSquare != b.WallSquare
        || a.HeatFluxBefore2 != b.HeatFluxBefore2 || a.HeatFluxAfter2 != b.HeatFluxAfter2
        || a.StreetAfterWall != b.StreetAfterWall || a.WallZones.size() != b.WallZones.size()
        || a.LayersOver.size() != b.LayersOver.size() || a.LayersUnder.size() != b.LayersUnder.size()
        || a.Loops.size() != b.Loops.size())
        return false;
    if (!std::equal(a.WallZones.begin(), a.WallZones.end(), b.WallZones.begin()))
        return false;
    auto sameLayer = [](const CLayerData& x, const CLayerData& y) {
        return x.LayerMaterialID == y.LayerMaterialID && x.LayerMaterial == y.LayerMaterial
            && x.Thickness == y.Thickness && x.Lambda == y.Lambda;
    };
    if (!std::equal(a.LayersOver.begin(), a.LayersOver.end(), b.LayersOver.begin(), sameLayer)
        || !std::equal(a.LayersUnder.begin(), a.LayersUnder.end(), b.LayersUnder.begin(), sameLayer))
        return false;
    // Compares the first loop alone and dereferences begin() unchecked, so both walls need at
    // least one loop, as those of FullWall() have.
    return a.Loops.begin()->LoopLength == b.Loops.begin()->LoopLength
        && a.Loops.begin()->IdCollector == b.Loops.begin()->IdCollector;
}

} // namespace

class TestWarmWallRecords : public QObject
{
    Q_OBJECT

private slots:
    // Writes a room into an element and reads it back from the same DOM tree, without turning it
    // into file text in between.
    void roomRoundTrip()
    {
        CWallRoomData room(QStringLiteral("Гостиная"));
        room.TempInRoom = 21.5;
        room.HeatFluxBefore2 = 1200.5;
        room.HeatFluxAfter2 = 400.25;
        // Inserted in reverse: the set orders walls by name, so "Стена 1" comes first in both
        // rooms and the two iterators below meet matching walls.
        room.Walls.insert(FullWall(QStringLiteral("Стена 2"), true));
        room.Walls.insert(FullWall(QStringLiteral("Стена 1"), false));

        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("Room"));
        doc.appendChild(element);
        WriteWallRoom(doc, element, room);
        CWallRoomData back;
        ReadWallRoom(element, back);
        QCOMPARE(back.RoomName, room.RoomName);
        QCOMPARE(back.TempInRoom, room.TempInRoom);
        QCOMPARE(back.HeatFluxBefore2, room.HeatFluxBefore2);
        QCOMPARE(back.HeatFluxAfter2, room.HeatFluxAfter2);
        QCOMPARE(back.Walls.size(), std::size_t(2));
        QCOMPARE(back.Walls.begin()->WallName, QStringLiteral("Стена 1"));
        // Only b is tested against its end; a keeps within its range because both sets were found
        // to hold two walls.
        auto a = room.Walls.begin();
        for (auto b = back.Walls.begin(); b != back.Walls.end(); ++a, ++b)
            QVERIFY(SameWall(*a, *b));
        // FullWall() does not set this flag, yet it is expected to be true after reading.
        QVERIFY(back.Walls.begin()->Loops.begin()->HideZoneChoice);

        // The first wall element is "Стена 1", made with street = false, hence the "0". The check
        // also fixes the layout: the flag is the first child of its wall.
        const QDomElement wall = element.firstChildElement(QStringLiteral("Wall"));
        QCOMPARE(wall.firstChildElement().tagName(), QStringLiteral("StreetAfterWall"));
        QCOMPARE(wall.firstChildElement(QStringLiteral("StreetAfterWall")).attribute(QStringLiteral("value")),
                 QStringLiteral("0"));
    }

    void defaults()
    {
        const CHeatedWallData wall;
        QVERIFY(wall.WallName.isEmpty());
        // The х in this default name is a Cyrillic letter, unlike the Latin x in the pipe type of
        // FullWall(), so retyping it on another keyboard layout breaks the comparison.
        QCOMPARE(wall.PipeType, QStringLiteral("Металлопластиковые 16х2.0"));
        QVERIFY(wall.StreetAfterWall);
        const CWallRoomData room(QStringLiteral("A"));
        QCOMPARE(room.RoomName, QStringLiteral("A"));
        QVERIFY(room.Walls.empty());
    }

    // A wall element without PipeType reads a new wall's pipe type, one
    // whose StreetAfterWall is no switch value is refused and keeps a new
    // wall's (the street behind it); repeated keys keep the first.
    void missingAndRepeated()
    {
        QDomDocument doc;
        // Two walls share the name "W", and the first holds two zones numbered 0 with pitches of
        // 10 and 30. The false expected from ReadWallRoom does not mean an empty result: the room
        // is still filled with what could be used.
        QVERIFY(doc.setContent(QStringLiteral(
            "<Room><RoomName value=\"Б\"/>"
            "<Wall><WallName value=\"W\"/><StreetAfterWall value=\"x\"/>"
            "<WallZone><WallZoneID value=\"0\"/><PipeStep value=\"10\"/></WallZone>"
            "<WallZone><WallZoneID value=\"0\"/><PipeStep value=\"30\"/></WallZone></Wall>"
            "<Wall><WallName value=\"W\"/><TempAfterWall value=\"5\"/></Wall></Room>")));
        CWallRoomData room;
        QVERIFY(!ReadWallRoom(doc.documentElement(), room));
        QCOMPARE(room.Walls.size(), std::size_t(1));
        const CHeatedWallData& wall = *room.Walls.begin();
        // Compared with a fresh wall and not with a literal, so a changed default needs an update
        // in defaults() only.
        QCOMPARE(wall.PipeType, CHeatedWallData().PipeType);
        QVERIFY(wall.StreetAfterWall);
        // The first "W" has no TempAfterWall and reads 0; a 5 here would mean that the repeated
        // wall had replaced it or been merged into it.
        QCOMPARE(wall.TempAfterWall, 0.0);
        QCOMPARE(wall.WallZones.size(), std::size_t(1));
        QCOMPARE(wall.WallZones.begin()->PipeStep, 10.0);
    }
};

// Records and DOM elements need no application object, so this test runs without one.
QTEST_APPLESS_MAIN(TestWarmWallRecords)
#include "tst_warmwall_records.moc"
