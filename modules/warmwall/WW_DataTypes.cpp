/*
 * Formats the module's numbers as text and converts rooms, walls and zones to and from project
 * XML. Writing and reading nest the same way: a room handles its own values and then its walls, a
 * wall its values, layers, loops and then its zones. Each reader collects failures in one ok flag
 * and carries on, so a refused value costs only itself and the rest of the record is still loaded.
 * Walls and zones land in sets, which sort them by name or number and hold each key once.
 */
#include "WW_DataTypes.h"

#include "ChoiceValue.h"
#include "LayerDialog.h"
#include "ProjectElementWriter.h"
#include "SL_Ranges.h"
#include "SL_SurfaceXml.h"
#include "UserNumber.h"
#include "WW_Fields.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace QuorelWarmWall
{

namespace Ranges = QuorelSurfaceLoops::Ranges;
using QuorelAuxiliary::ReadValueText;
using QuorelSurfaceLoops::ReadLayerElements;
using QuorelSurfaceLoops::ReadLoopElements;
using QuorelSurfaceLoops::ReadNumber;
using QuorelSurfaceLoops::WriteLayerElements;
using QuorelSurfaceLoops::WriteLoopElements;

// Goes through the layer tables' number formatter, unlike the three functions below, because this
// text is an input that gets parsed again.
QString ZoneInputText(double value)
{
    return QuorelMaterialDatabase::LayerNumberText(value, 3);
}

QString ZoneResultText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

// Used for the room's table of walls and for the report's sums, so a change here shows in both.
QString WallTotalText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

QString RoomHeatText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

// Compares all ten fields exactly, whereas operator< looks at WallZoneID alone. Sets therefore
// treat zones with one number as duplicates, but two zone sets are equal only when every value
// matches. A NaN in any field makes a zone unequal even to its own copy.
bool CWallZoneData::operator==(const CWallZoneData& o) const
{
    return WallZoneID == o.WallZoneID && PipeStep == o.PipeStep && ZoneSquare == o.ZoneSquare && TempIN == o.TempIN
        && TempOUT == o.TempOUT && TempAVR == o.TempAVR && HeatFluxBefore == o.HeatFluxBefore
        && HeatFluxAfter == o.HeatFluxAfter && TempWallSurfaceBefore == o.TempWallSurfaceBefore
        && TempWallSurfaceAfter == o.TempWallSurfaceAfter;
}

// The default pipe name passes through translate, so it follows the translation loaded at that
// moment. Only the name is set: diameters and conductivity stay 0, and WallResistances then leaves
// the pipe term at 0 until they are filled in.
CHeatedWallData::CHeatedWallData(const QString& name)
    : WallName(name), PipeType(QCoreApplication::translate("QApplication", "Металлопластиковые 16х2.0"))
{
}

// Stores the results along with the pitch and area, so a loaded zone can be shown without
// calculating it again. The element names must match those in ReadWallZone.
void WriteWallZone(QuorelAuxiliary::CProjectElementWriter& writer, const CWallZoneData& zone)
{
    writer.ValueElement(QLatin1String("WallZoneID"), zone.WallZoneID);
    writer.ValueElement(QLatin1String("HeatFluxAfter"), zone.HeatFluxAfter);
    writer.ValueElement(QLatin1String("HeatFluxBefore"), zone.HeatFluxBefore);
    writer.ValueElement(QLatin1String("PipeStep"), zone.PipeStep);
    writer.ValueElement(QLatin1String("TempAVR"), zone.TempAVR);
    writer.ValueElement(QLatin1String("TempIN"), zone.TempIN);
    writer.ValueElement(QLatin1String("TempOUT"), zone.TempOUT);
    writer.ValueElement(QLatin1String("TempWallSurfaceAfter"), zone.TempWallSurfaceAfter);
    writer.ValueElement(QLatin1String("TempWallSurfaceBefore"), zone.TempWallSurfaceBefore);
    writer.ValueElement(QLatin1String("ZoneSquare"), zone.ZoneSquare);
}

bool ReadWallZone(const QDomElement& element, CWallZoneData& zone)
{
    bool ok = true;
    // The current number serves as the fallback, so a zone element without a WallZoneID keeps 0
    // from the fresh record.
    zone.WallZoneID = static_cast<unsigned int>(QuorelAuxiliary::ReadValueIntInRange(
        element, QStringLiteral("WallZoneID"), Ranges::ZoneNumber, &ok, int(zone.WallZoneID)));
    // Fluxes need a range that admits negative values: with coolant at a mean of 18 °C and the
    // room at 20 °C, the calculated front flux drops below zero.
    zone.HeatFluxAfter = ReadNumber(element, "HeatFluxAfter", Ranges::SignedResult, &ok, zone.HeatFluxAfter);
    zone.HeatFluxBefore = ReadNumber(element, "HeatFluxBefore", Ranges::SignedResult, &ok, zone.HeatFluxBefore);
    // Pitch and area, the two values the calculation takes from a zone, get their limits from
    // FieldRange by field name; the results around them use the general result range.
    zone.PipeStep = ReadNumber(element, "PipeStep", FieldRange("PipeStep"), &ok, zone.PipeStep);
    zone.TempAVR = ReadNumber(element, "TempAVR", Ranges::SignedResult, &ok, zone.TempAVR);
    zone.TempIN = ReadNumber(element, "TempIN", Ranges::SignedResult, &ok, zone.TempIN);
    zone.TempOUT = ReadNumber(element, "TempOUT", Ranges::SignedResult, &ok, zone.TempOUT);
    zone.TempWallSurfaceAfter =
        ReadNumber(element, "TempWallSurfaceAfter", Ranges::SignedResult, &ok, zone.TempWallSurfaceAfter);
    zone.TempWallSurfaceBefore =
        ReadNumber(element, "TempWallSurfaceBefore", Ranges::SignedResult, &ok, zone.TempWallSurfaceBefore);
    zone.ZoneSquare = ReadNumber(element, "ZoneSquare", FieldRange("ZoneSquare"), &ok, zone.ZoneSquare);
    return ok;
}

// Writes into the element the caller has opened and leaves it open. A field added here also needs
// a line in ReadHeatedWall, or it is lost on loading.
void WriteHeatedWall(QuorelAuxiliary::CProjectElementWriter& writer, const CHeatedWallData& wall)
{
    writer.ValueElement(QLatin1String("StreetAfterWall"), wall.StreetAfterWall);
    writer.ValueElement(QLatin1String("HeatFluxAfter2"), wall.HeatFluxAfter2);
    writer.ValueElement(QLatin1String("HeatFluxBefore2"), wall.HeatFluxBefore2);
    writer.ValueElement(QLatin1String("PipeDiamInside"), wall.PipeDiamInside);
    writer.ValueElement(QLatin1String("PipeDiamOutside"), wall.PipeDiamOutside);
    writer.ValueElement(QLatin1String("PipeLambda"), wall.PipeLambda);
    writer.ValueElement(QLatin1String("PipeUndulation"), wall.PipeUndulation);
    writer.ValueElement(QLatin1String("TempAfterWall"), wall.TempAfterWall);
    writer.ValueElement(QLatin1String("TempHeatCarrierIN"), wall.TempHeatCarrierIN);
    writer.ValueElement(QLatin1String("TempHeatCarrierOUT"), wall.TempHeatCarrierOUT);
    writer.ValueElement(QLatin1String("WallSquare"), wall.WallSquare);
    writer.ValueElement(QLatin1String("PipeLengthCommon"), wall.PipeLengthCommon);
    writer.ValueElement(QLatin1String("PipeType"), wall.PipeType);
    writer.ValueElement(QLatin1String("WallName"), wall.WallName);
    WriteLayerElements(writer, QStringLiteral("LayerMaterialOver"), wall.LayersOver);
    WriteLayerElements(writer, QStringLiteral("LayerMaterialUnder"), wall.LayersUnder);
    WriteLoopElements(writer, wall.Loops);
    // The set iterates by WallZoneID, so zones are written in the order the coolant passes through
    // them. Each StartElement needs its EndElement before the next zone, otherwise the zones would
    // nest inside one another.
    for (const CWallZoneData& zone : wall.WallZones)
    {
        writer.StartElement(XmlNames::Zone());
        WriteWallZone(writer, zone);
        writer.EndElement();
    }
}

// Expects a freshly constructed wall: its current values are the fallbacks, and layers, loops and
// zones are added to whatever the sets already hold. Returns false if anything was refused, with
// the wall still filled as far as possible.
bool ReadHeatedWall(const QDomElement& element, CHeatedWallData& wall)
{
    bool ok = true;
    // The flag is read as a number within the Switch range, with the wall's present setting turned
    // into 1 or 0 as fallback; any accepted value but 0 means the street is behind the wall.
    wall.StreetAfterWall = QuorelAuxiliary::ReadValueIntInRange(element, QStringLiteral("StreetAfterWall"),
                                                                Ranges::Switch, &ok, wall.StreetAfterWall ? 1 : 0)
        != 0;
    wall.HeatFluxAfter2 = ReadNumber(element, "HeatFluxAfter2", Ranges::SignedResult, &ok, wall.HeatFluxAfter2);
    wall.HeatFluxBefore2 = ReadNumber(element, "HeatFluxBefore2", Ranges::SignedResult, &ok, wall.HeatFluxBefore2);
    wall.PipeDiamInside = ReadNumber(element, "PipeDiamInside", Ranges::PipeDiameter, &ok, wall.PipeDiamInside);
    wall.PipeDiamOutside = ReadNumber(element, "PipeDiamOutside", Ranges::PipeDiameter, &ok, wall.PipeDiamOutside);
    wall.PipeLambda = ReadNumber(element, "PipeLambda", Ranges::PipeConductivity, &ok, wall.PipeLambda);
    wall.PipeUndulation = ReadNumber(element, "PipeUndulation", Ranges::PipeRoughness, &ok, wall.PipeUndulation);
    wall.TempAfterWall = ReadNumber(element, "TempAfterWall", FieldRange("TempAfterWall"), &ok, wall.TempAfterWall);
    wall.TempHeatCarrierIN = ReadNumber(element, "TempHeatCarrierIN", FieldRange("TempHeatCarrierIN"), &ok, wall.TempHeatCarrierIN);
    wall.TempHeatCarrierOUT =
        ReadNumber(element, "TempHeatCarrierOUT", FieldRange("TempHeatCarrierOUT"), &ok, wall.TempHeatCarrierOUT);
    // Area and pipe length are results too: CalculateHeatedWall overwrites both from the zones.
    wall.WallSquare = ReadNumber(element, "WallSquare", Ranges::Result, &ok, wall.WallSquare);
    wall.PipeLengthCommon = ReadNumber(element, "PipeLengthCommon", FieldRange("PipeLengthCommon"), &ok, wall.PipeLengthCommon);
    // The pipe by the one rule of a choice: a name the pipe database lacks
    // (not known here), or an empty one, is the wall's own, kept with its
    // numbers; the wall dialog marks it.
    QuorelModuleSkeleton::ReadChoiceValue(element, Fields().Choice("PipeType"), QStringList(), wall.PipeType, &ok);
    wall.WallName = ReadValueText(element, QStringLiteral("WallName"), wall.WallName);
    // The read stands left of && so that it runs even when ok is already false; the other way
    // round, one earlier refused value would skip the layers altogether.
    ok = ReadLayerElements(element, QStringLiteral("LayerMaterialOver"), wall.LayersOver) && ok;
    ok = ReadLayerElements(element, QStringLiteral("LayerMaterialUnder"), wall.LayersUnder) && ok;
    ok = ReadLoopElements(element, wall.Loops) && ok;
    for (QDomElement zoneElement = element.firstChildElement(XmlNames::Zone()); !zoneElement.isNull();
         zoneElement = zoneElement.nextSiblingElement(XmlNames::Zone()))
    {
        CWallZoneData zone;
        ok = ReadWallZone(zoneElement, zone) && ok;
        // Zones are sorted by number whatever their order in the XML. If two share a number, or
        // both lack one and so have 0, the first stays and the second is not inserted.
        wall.WallZones.insert(zone);
    }
    return ok;
}

// The room's heat totals are written as they stand in the record, not summed from the walls here.
void WriteWallRoom(QuorelAuxiliary::CProjectElementWriter& writer, const CWallRoomData& room)
{
    writer.ValueElement(QLatin1String("TempInRoom"), room.TempInRoom);
    writer.ValueElement(QLatin1String("HeatFluxAfter2"), room.HeatFluxAfter2);
    writer.ValueElement(QLatin1String("HeatFluxBefore2"), room.HeatFluxBefore2);
    writer.ValueElement(QLatin1String("RoomName"), room.RoomName);
    for (const CHeatedWallData& wall : room.Walls)
    {
        writer.StartElement(XmlNames::Wall());
        WriteHeatedWall(writer, wall);
        writer.EndElement();
    }
}

// Lets callers that hold a DOM element use the streaming writer above, so both forms produce the
// same children and only one list of fields has to be maintained. The document argument plays no
// part.
void WriteWallRoom(QDomDocument& doc, QDomElement& element, const CWallRoomData& room)
{
    Q_UNUSED(doc);
    QuorelAuxiliary::AppendWrittenElement(
        element, [&room](QuorelAuxiliary::CProjectElementWriter& writer) { WriteWallRoom(writer, room); });
}

// Needs a fresh room for the same reason as ReadHeatedWall: present values are fallbacks, and
// walls are added to the existing set.
bool ReadWallRoom(const QDomElement& element, CWallRoomData& room)
{
    bool ok = true;
    room.TempInRoom = ReadNumber(element, "TempInRoom", FieldRange("TempInRoom"), &ok, room.TempInRoom);
    room.HeatFluxAfter2 = ReadNumber(element, "HeatFluxAfter2", Ranges::SignedResult, &ok, room.HeatFluxAfter2);
    room.HeatFluxBefore2 = ReadNumber(element, "HeatFluxBefore2", Ranges::SignedResult, &ok, room.HeatFluxBefore2);
    room.RoomName = ReadValueText(element, QStringLiteral("RoomName"), room.RoomName);
    for (QDomElement wallElement = element.firstChildElement(XmlNames::Wall()); !wallElement.isNull();
         wallElement = wallElement.nextSiblingElement(XmlNames::Wall()))
    {
        // A new wall for each element keeps one wall's values from becoming the fallbacks of the
        // next.
        CHeatedWallData wall;
        ok = ReadHeatedWall(wallElement, wall) && ok;
        // A wall is inserted even when some of its values were refused; ok carries that to the
        // caller. The key is WallName, so it has to be read before this point, and a second wall
        // of the same name, or a second one without a name, is not added.
        room.Walls.insert(wall);
    }
    return ok;
}

} // namespace QuorelWarmWall
