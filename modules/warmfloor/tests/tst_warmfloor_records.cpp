// The underfloor records and their project elements: a full room round
// trip, defaults, missing and repeated children, and the loops-page
// settings a project without them keeps.

#include "SL_LoopSettings.h"
#include "WF_DataTypes.h"
#include "XmlValue.h"

#include <QDomDocument>
#include <QtTest>

using namespace QuorelWarmFloor;
using QuorelCoolantDatabase::CLoopData;
using QuorelMaterialDatabase::CLayerData;

namespace
{

// Several values are set away from what a new room holds, such as IsRZHidden false against true
// and TempDiff 10 against 15, so a field lost on the way shows up as a difference in roundTrip.
CFloorRoomData FullRoom()
{
    CFloorRoomData room(QStringLiteral("Кухня 2"));
    room.TempInRoom = 20.5;
    room.TempUnderRoom = -26.0;
    room.PipeDiamOutside = 16.0;
    room.PipeDiamInside = 12.0;
    room.PipeUndulation = 0.007;
    room.PipeLambda = 0.35;
    room.OverlapeAlpha = 10000.0;
    room.AverTempCoolant = 35.125;
    room.FlatSquareSumm = 20.3;
    room.IsRZHidden = false;
    room.HeatFluxWndEnabled = 1;
    room.PipeType = QStringLiteral("PE-Xa 16x2.0");
    room.OverlapeType = QStringLiteral("Полы по грунту");
    room.CoolantType = QStringLiteral("Этиленгликоль 30%");
    // Must be a whole number: fractionalTempDiffReadsZero shows a room's 7.5 reading back as 0, so
    // a fraction here would make roundTrip fail.
    room.TempDiff = 10.0;
    room.PipeLengthCommon = 148.7;
    CLoopData loop(3);
    loop.IdCollector = 2;
    loop.LoopLength = 70.1;
    loop.Expenditure = 0.0123;
    loop.RadioID = 5;
    loop.IsLeadingSecUsed = false;
    room.Loop.insert(loop);
    // The second loop keeps its constructor's values apart from the number. Two loops, two layers
    // over the pipes and one under give the repeated elements that roundTrip expects in its list
    // of child names.
    room.Loop.insert(CLoopData(1));
    // The braces fill a zone by position, not by name. The first numbers of the two zones, 16.3
    // and 4.0, add up to the 20.3 in FlatSquareSumm.
    room.MainZone = {16.3, 15.0, 8.1, 58.2, 8.73, 50.1, 0.0, 24.8, 23.9};
    room.RegionalZone = {4.0, 7.5, 9.5, 64.9, 4.87, 55.39, 51.08, 25.28, 24.94};
    room.LayerMaterialOver.insert(CLayerData(0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 5.0, 0.93));
    room.LayerMaterialOver.insert(CLayerData(1, QStringLiteral("ПОКРЫТИЯ: Плитка"), 1.2, 1.1));
    room.LayerMaterialUnder.insert(CLayerData(0, QStringLiteral("УТЕПЛИТЕЛИ: Пенополистирол"), 3.0, 0.04));
    return room;
}

// Walks both sets in step and compares them pair by pair, so equal loops in a different iteration
// order count as different. Doubles are compared with != and no tolerance: 0.0123 has to come back
// as the very same number.
bool SameLoops(const TLoopSet& a, const TLoopSet& b)
{
    // Equal sizes are a precondition of the loop below, which tests just i against its end; with a
    // shorter b, j would run past the last loop.
    if (a.size() != b.size())
        return false;
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end(); ++i, ++j)
        if (i->LoopId != j->LoopId || i->IdCollector != j->IdCollector || i->LoopLength != j->LoopLength
            || i->Expenditure != j->Expenditure || i->RadioID != j->RadioID
            || i->IsLeadingSecUsed != j->IsLeadingSecUsed || !j->HideZoneChoice)
            return false;
    return true;
}

// Order is part of the comparison, because layers may share a number (see
// repeatedKeysKeepTheFirst) and then their place alone tells them apart. Two empty sets are equal.
bool SameLayers(const QuorelMaterialDatabase::TLayerSet& a, const QuorelMaterialDatabase::TLayerSet& b)
{
    if (a.size() != b.size())
        return false;
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end(); ++i, ++j)
        if (i->LayerMaterialID != j->LayerMaterialID || i->LayerMaterial != j->LayerMaterial
            || i->Thickness != j->Thickness || i->Lambda != j->Lambda)
            return false;
    return true;
}

// The caller owns the document and keeps it alive while it works with the returned element. The
// text has to be well formed, as the result of setContent is not passed on.
QDomElement Parse(QDomDocument& doc, const QString& text)
{
    doc.setContent(text);
    return doc.documentElement();
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for its namesake. The class has no fields; every test builds its own records and documents.
// The last read refusal is kept outside the class, so the test that looks at it clears it before
// and after.
class TestWarmFloorRecords : public QObject
{
    Q_OBJECT

private slots:
    // The reader gets the same DOM element the writer filled, with no XML text in between, so this
    // checks the two functions against each other and not the parsing of a file.
    void roundTrip()
    {
        const CFloorRoomData room = FullRoom();
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("Room"));
        doc.appendChild(element);
        WriteFloorRoom(doc, element, room);

        // Starts as a default room without a name, so values that differ from the defaults can
        // come from the element alone.
        CFloorRoomData back;
        ReadFloorRoom(element, back);
        QCOMPARE(back.RoomName, room.RoomName);
        // QCOMPARE compares doubles with a small relative tolerance, unlike the helpers for layers
        // and loops further down, which want them identical.
        QCOMPARE(back.TempInRoom, room.TempInRoom);
        QCOMPARE(back.TempUnderRoom, room.TempUnderRoom);
        QCOMPARE(back.PipeDiamOutside, room.PipeDiamOutside);
        QCOMPARE(back.PipeDiamInside, room.PipeDiamInside);
        QCOMPARE(back.PipeUndulation, room.PipeUndulation);
        QCOMPARE(back.PipeLambda, room.PipeLambda);
        QCOMPARE(back.OverlapeAlpha, room.OverlapeAlpha);
        QCOMPARE(back.AverTempCoolant, room.AverTempCoolant);
        QCOMPARE(back.FlatSquareSumm, room.FlatSquareSumm);
        QCOMPARE(back.IsRZHidden, room.IsRZHidden);
        QCOMPARE(back.HeatFluxWndEnabled, room.HeatFluxWndEnabled);
        QCOMPARE(back.PipeType, room.PipeType);
        QCOMPARE(back.OverlapeType, room.OverlapeType);
        QCOMPARE(back.CoolantType, room.CoolantType);
        QCOMPARE(back.TempDiff, room.TempDiff);
        QCOMPARE(back.PipeLengthCommon, room.PipeLengthCommon);
        QVERIFY(back.MainZone == room.MainZone);
        QVERIFY(back.RegionalZone == room.RegionalZone);
        QVERIFY(SameLayers(back.LayerMaterialOver, room.LayerMaterialOver));
        QVERIFY(SameLayers(back.LayerMaterialUnder, room.LayerMaterialUnder));
        QVERIFY(SameLoops(back.Loop, room.Loop));

        // The writer's order of the children.
        QStringList names;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            names << child.tagName();
        QCOMPARE(names.first(), QStringLiteral("HeatFluxWndEnabled"));
        // The seventeen single-value children take indexes 0 to 16. The repeated and nested ones
        // follow from 17: 2 + 1 + 2 + 1 + 1 = 7, which makes 24 children. One more single-value
        // field in the writer shifts these indexes.
        QCOMPARE(names.at(16), QStringLiteral("FlatSquareSumm"));
        QCOMPARE(names.mid(17), (QStringList{"LayerMaterialOver", "LayerMaterialOver", "LayerMaterialUnder", "Loop",
                                             "Loop", "MainZone", "RegionalZone"}));
    }

    // These are the values a room keeps where its element has no child for them, so emptyElement
    // and emptyTempDiffIsSaid expect the same ones.
    void newRoomDefaults()
    {
        const CFloorRoomData room(QStringLiteral("Помещение 1"));
        QVERIFY(room.IsRZHidden);
        // The letter between 16 and 2.0 is the Cyrillic х, not the Latin x of the pipe in
        // FullRoom; typed in Latin, the comparison fails.
        QCOMPARE(room.PipeType, QStringLiteral("Металлопластиковые 16х2.0"));
        QCOMPARE(room.CoolantType, QStringLiteral("Вода"));
        QCOMPARE(room.TempDiff, 15.0);
        QVERIFY(room.Loop.empty() && room.LayerMaterialOver.empty() && room.LayerMaterialUnder.empty());
    }

    // An element without children keeps the new room's values, field by
    // field.
    void emptyElement()
    {
        QDomDocument doc;
        CFloorRoomData room(QStringLiteral("X"));
        // Missing children are no error: the read still returns true, and the name given to the
        // constructor survives.
        QVERIFY(ReadFloorRoom(Parse(doc, QStringLiteral("<Room/>")), room));
        QCOMPARE(room.RoomName, QStringLiteral("X"));
        QVERIFY(room.IsRZHidden);
        QCOMPARE(room.PipeType, QStringLiteral("Металлопластиковые 16х2.0"));
        QCOMPARE(room.CoolantType, QStringLiteral("Вода"));
        QCOMPARE(room.TempDiff, 15.0);
        QVERIFY(room.MainZone == CFloorZoneData());
    }

    // An empty temperature difference is no value: the room keeps the new
    // room's 15 K and the refusal is said with element, attribute and the
    // empty value, as a refused number is.
    void emptyTempDiffIsSaid_data()
    {
        QTest::addColumn<QString>("element");
        // All three rows expect the same refusal text. A TempDiff element that is present without
        // a value is refused, while one that is absent altogether, as in emptyElement, is
        // accepted.
        QTest::newRow("empty") << "<TempDiff value=\"\"/>";
        QTest::newRow("blank") << "<TempDiff value=\"  \"/>";
        QTest::newRow("without its value") << "<TempDiff/>";
    }

    void emptyTempDiffIsSaid()
    {
        QFETCH(QString, element);
        QDomDocument doc;
        // The room is nested as in a project because the refusal names its place by path: the
        // expected text has QuorelWarmFloor/Room/TempDiff, without the root element.
        QVERIFY(doc.setContent(QStringLiteral("<root><QuorelWarmFloor><Room><RoomName value=\"Ванная\"/>%1"
                                              "</Room></QuorelWarmFloor></root>")
                                   .arg(element)));
        // A refusal left by an earlier read would otherwise satisfy LastReadRefusal below, even if
        // this read noted none.
        QuorelAuxiliary::ClearReadRefusal();
        CFloorRoomData room(QStringLiteral("Ванная"));
        // Two steps down: from root to QuorelWarmFloor, then to Room. The read returns false, yet
        // the room stays usable with its 15.
        QVERIFY(!ReadFloorRoom(doc.documentElement().firstChildElement().firstChildElement(), room));
        QCOMPARE(room.TempDiff, 15.0);
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(QuorelAuxiliary::ReadRefusalText(refusal),
                 QStringLiteral("элемент <QuorelWarmFloor/Room/TempDiff>, атрибут \"value\": значение не задано "
                                "(допустимо от 0 до 300)."));
        QuorelAuxiliary::ClearReadRefusal();
    }

    // A loop element lacking its zone choice, collector or lead-in switch
    // (or with a misspelt attribute) reads a new loop's values; an empty one
    // is refused and reads them as well, so the room is written back in a
    // form read again.
    void loopWithoutValuesReadsNewLoopValues_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("missing") << "LoopId=\"3\"" << true;
        // XML names are case-sensitive, so RadioId is not RadioID. Both misspelt attributes count
        // as missing, and the element is still well formed.
        QTest::newRow("misspelt") << "LoopId=\"3\" RadioId=\"2\" IdColector=\"4\"" << true;
        QTest::newRow("empty") << "LoopId=\"3\" RadioID=\"\" IdCollector=\"\" IsLeadingSecUsed=\"\"" << false;
        // Each value is present but refused, so the read returns false; the loop gets a new loop's
        // values in place of 0, -1 and 2.
        QTest::newRow("out of range") << "LoopId=\"3\" RadioID=\"0\" IdCollector=\"-1\" IsLeadingSecUsed=\"2\""
                                      << false;
    }

    void loopWithoutValuesReadsNewLoopValues()
    {
        QFETCH(QString, attributes);
        QFETCH(bool, wellFormed);
        QDomDocument doc;
        CFloorRoomData room;
        QCOMPARE(ReadFloorRoom(Parse(doc, QStringLiteral("<Room><Loop %1/></Room>").arg(attributes)), room),
                 wellFormed);
        QCOMPARE(room.Loop.size(), std::size_t(1));
        const QuorelCoolantDatabase::CLoopData& loop = *room.Loop.begin();
        // The number 0 differs from the loop's 3 on purpose: fresh supplies the expected collector
        // and lead-in switch, never the LoopId.
        const QuorelCoolantDatabase::CLoopData fresh(0);
        QCOMPARE(loop.LoopId, 3u);
        // The cast is needed because QCOMPARE wants both sides of one type, and RadioID is an int
        // while ZoneProportional is an enumerator.
        QCOMPARE(loop.RadioID, int(QuorelCoolantDatabase::ZoneProportional));
        QCOMPARE(loop.IdCollector, fresh.IdCollector);
        QCOMPARE(loop.IsLeadingSecUsed, fresh.IsLeadingSecUsed);

        // Written and read again: the same values, well formed.
        QDomElement written = doc.createElement(QStringLiteral("Room"));
        // The element is not appended to the document; writing and reading work on it detached.
        WriteFloorRoom(doc, written, room);
        CFloorRoomData back;
        // True for the refused rows as well: the first read already replaced the bad values, so
        // none of them is written back.
        QVERIFY(ReadFloorRoom(written, back));
        QCOMPARE(back.Loop.begin()->RadioID, loop.RadioID);
        QCOMPARE(back.Loop.begin()->IdCollector, loop.IdCollector);
    }

    // A room's 7.5 becomes 0, neither 7 nor the default 15. The loops-page setting of the same
    // element name does keep 7.5, as loopSettings shows.
    void fractionalTempDiffReadsZero()
    {
        QDomDocument doc;
        CFloorRoomData room;
        ReadFloorRoom(Parse(doc, QStringLiteral("<Room><TempDiff value=\"7.5\"/></Room>")), room);
        QCOMPARE(room.TempDiff, 0.0);
    }

    void repeatedKeysKeepTheFirst()
    {
        QDomDocument doc;
        CFloorRoomData room;
        // RoomName comes last and MainZone first, the reverse of the writer's order, so the reader
        // must not depend on the order of different children.
        ReadFloorRoom(Parse(doc, QStringLiteral("<Room><MainZone><PipeStep value=\"20\"/></MainZone>"
                                                "<LayerMaterialOver LayerMaterialID=\"4\" LayerMaterial=\"A: a\"/>"
                                                "<LayerMaterialOver LayerMaterialID=\"4\" LayerMaterial=\"B: b\"/>"
                                                "<Loop LoopId=\"2\" LoopLength=\"5\"/><Loop LoopId=\"2\" LoopLength=\"9\"/>"
                                                "<RoomName value=\"Ванная\"/></Room>")),
                      room);
        QCOMPARE(room.RoomName, QStringLiteral("Ванная"));
        QCOMPARE(room.MainZone.PipeStep, 20.0);
        // A layer is no record of its number: the second keeps its place
        // after the first.
        QCOMPARE(room.LayerMaterialOver.size(), std::size_t(2));
        QCOMPARE(room.LayerMaterialOver.begin()->LayerMaterial, QStringLiteral("A: a"));
        QCOMPARE(room.LayerMaterialOver.rbegin()->LayerMaterial, QStringLiteral("B: b"));
        // Loops are unique by LoopId: the second loop 2 is dropped whole, so the length stays 5
        // and does not become 9.
        QCOMPARE(room.Loop.size(), std::size_t(1));
        QCOMPARE(room.Loop.begin()->LoopLength, 5.0);
    }

    // The loops-page settings: written as TempDiff and CoolantType; a module
    // element without them keeps 10 K and water, never 0 and an empty name;
    // a difference of 0, within its range, is kept as stored.
    void loopSettings()
    {
        QuorelSurfaceLoops::CLoopSettings settings;
        // The page's default difference is 10, not the 15 of a new room; the two records have
        // separate defaults.
        QCOMPARE(settings.TempDiff, 10.0);
        QCOMPARE(settings.CoolantType, QStringLiteral("Вода"));

        QDomDocument doc;
        QDomElement module = doc.createElement(QStringLiteral("QuorelWarmFloor"));
        doc.appendChild(module);
        settings.TempDiff = 7.5;
        settings.CoolantType = QStringLiteral("Антифриз");
        QuorelSurfaceLoops::WriteLoopSettings(doc, module, settings);
        QuorelSurfaceLoops::CLoopSettings back;
        QuorelSurfaceLoops::ReadLoopSettings(module, back);
        QVERIFY(back == settings);

        QDomDocument empty;
        QuorelSurfaceLoops::CLoopSettings missing;
        // Starts at 3 so that the 0 expected below can come from the element alone, not from the
        // starting value or the default 10.
        missing.TempDiff = 3.0;
        QuorelSurfaceLoops::ReadLoopSettings(Parse(empty, QStringLiteral("<QuorelWarmFloor><TempDiff value=\"0\"/>"
                                                                         "</QuorelWarmFloor>")),
                                             missing);
        QCOMPARE(missing.TempDiff, 0.0);
        QCOMPARE(missing.CoolantType, QStringLiteral("Вода"));
    }
};

// No application object is created, which is enough for records and DOM elements. The .moc include
// below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestWarmFloorRecords)
#include "tst_warmfloor_records.moc"
