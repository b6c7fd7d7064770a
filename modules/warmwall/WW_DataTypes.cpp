#include "WW_DataTypes.h"

#include "SL_Ranges.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace QuorelWarmWall
{

namespace Ranges = QuorelSurfaceLoops::Ranges;
using QuorelAuxiliary::ReadValueInt;
using QuorelAuxiliary::ReadValueText;
using QuorelAuxiliary::WriteValueElement;

bool CWallZoneData::operator==(const CWallZoneData& o) const
{
    return WallZoneID == o.WallZoneID && PipeStep == o.PipeStep && ZoneSquare == o.ZoneSquare && TempIN == o.TempIN
        && TempOUT == o.TempOUT && TempAVR == o.TempAVR && HeatFluxBefore == o.HeatFluxBefore
        && HeatFluxAfter == o.HeatFluxAfter && TempWallSurfaceBefore == o.TempWallSurfaceBefore
        && TempWallSurfaceAfter == o.TempWallSurfaceAfter;
}

CHeatedWallData::CHeatedWallData(const QString& name)
    : WallName(name), PipeType(QCoreApplication::translate("QApplication", "Металлопластиковые 16х2.0"))
{
}

void WriteWallZone(QDomDocument& doc, QDomElement& element, const CWallZoneData& zone)
{
    WriteValueElement(doc, element, QStringLiteral("WallZoneID"), zone.WallZoneID);
    WriteValueElement(doc, element, QStringLiteral("HeatFluxAfter"), zone.HeatFluxAfter);
    WriteValueElement(doc, element, QStringLiteral("HeatFluxBefore"), zone.HeatFluxBefore);
    WriteValueElement(doc, element, QStringLiteral("PipeStep"), zone.PipeStep);
    WriteValueElement(doc, element, QStringLiteral("TempAVR"), zone.TempAVR);
    WriteValueElement(doc, element, QStringLiteral("TempIN"), zone.TempIN);
    WriteValueElement(doc, element, QStringLiteral("TempOUT"), zone.TempOUT);
    WriteValueElement(doc, element, QStringLiteral("TempWallSurfaceAfter"), zone.TempWallSurfaceAfter);
    WriteValueElement(doc, element, QStringLiteral("TempWallSurfaceBefore"), zone.TempWallSurfaceBefore);
    WriteValueElement(doc, element, QStringLiteral("ZoneSquare"), zone.ZoneSquare);
}

namespace
{

// A number within its range; a missing element reads 0. A value outside the
// range, or a text that is no finite number, reads 0 and clears *ok.
double Number(const QDomElement& parent, const char* name, QuorelAuxiliary::CValueRange range, bool* ok)
{
    return QuorelAuxiliary::ReadValueDoubleInRange(parent, QString::fromLatin1(name), range, ok);
}

} // namespace

bool ReadWallZone(const QDomElement& element, CWallZoneData& zone)
{
    bool ok = true;
    zone.WallZoneID = static_cast<unsigned int>(QuorelAuxiliary::ReadValueIntInRange(
        element, QStringLiteral("WallZoneID"), Ranges::ZoneNumber, &ok));
    zone.HeatFluxAfter = Number(element, "HeatFluxAfter", Ranges::SignedResult, &ok);
    zone.HeatFluxBefore = Number(element, "HeatFluxBefore", Ranges::SignedResult, &ok);
    zone.PipeStep = Number(element, "PipeStep", Ranges::PipeStep, &ok);
    zone.TempAVR = Number(element, "TempAVR", Ranges::SignedResult, &ok);
    zone.TempIN = Number(element, "TempIN", Ranges::SignedResult, &ok);
    zone.TempOUT = Number(element, "TempOUT", Ranges::SignedResult, &ok);
    zone.TempWallSurfaceAfter = Number(element, "TempWallSurfaceAfter", Ranges::SignedResult, &ok);
    zone.TempWallSurfaceBefore = Number(element, "TempWallSurfaceBefore", Ranges::SignedResult, &ok);
    zone.ZoneSquare = Number(element, "ZoneSquare", Ranges::Area, &ok);
    return ok;
}

namespace
{

void WriteLayers(QDomDocument& doc, QDomElement& parent, const QString& name,
                 const QuorelMaterialDatabase::TLayerSet& layers)
{
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
    {
        QDomElement element = doc.createElement(name);
        QuorelMaterialDatabase::WriteLayerAttributes(element, layer);
        parent.appendChild(element);
    }
}

bool ReadLayers(const QDomElement& parent, const QString& name, QuorelMaterialDatabase::TLayerSet& layers)
{
    bool ok = true;
    for (QDomElement element = parent.firstChildElement(name); !element.isNull();
         element = element.nextSiblingElement(name))
    {
        QuorelMaterialDatabase::CLayerData layer;
        ok = QuorelMaterialDatabase::ReadLayerAttributes(element, layer) && ok;
        layers.insert(layer);
    }
    return ok;
}

} // namespace

void WriteHeatedWall(QDomDocument& doc, QDomElement& element, const CHeatedWallData& wall)
{
    WriteValueElement(doc, element, QStringLiteral("StreetAfterWall"), wall.StreetAfterWall);
    WriteValueElement(doc, element, QStringLiteral("HeatFluxAfter2"), wall.HeatFluxAfter2);
    WriteValueElement(doc, element, QStringLiteral("HeatFluxBefore2"), wall.HeatFluxBefore2);
    WriteValueElement(doc, element, QStringLiteral("PipeDiamInside"), wall.PipeDiamInside);
    WriteValueElement(doc, element, QStringLiteral("PipeDiamOutside"), wall.PipeDiamOutside);
    WriteValueElement(doc, element, QStringLiteral("PipeLambda"), wall.PipeLambda);
    WriteValueElement(doc, element, QStringLiteral("PipeUndulation"), wall.PipeUndulation);
    WriteValueElement(doc, element, QStringLiteral("TempAfterWall"), wall.TempAfterWall);
    WriteValueElement(doc, element, QStringLiteral("TempHeatCarrierIN"), wall.TempHeatCarrierIN);
    WriteValueElement(doc, element, QStringLiteral("TempHeatCarrierOUT"), wall.TempHeatCarrierOUT);
    WriteValueElement(doc, element, QStringLiteral("WallSquare"), wall.WallSquare);
    WriteValueElement(doc, element, QStringLiteral("PipeLengthCommon"), wall.PipeLengthCommon);
    WriteValueElement(doc, element, QStringLiteral("PipeType"), wall.PipeType);
    WriteValueElement(doc, element, QStringLiteral("WallName"), wall.WallName);
    WriteLayers(doc, element, QStringLiteral("LayerMaterialOver"), wall.LayersOver);
    WriteLayers(doc, element, QStringLiteral("LayerMaterialUnder"), wall.LayersUnder);
    for (const QuorelCoolantDatabase::CLoopData& loop : wall.Loops)
    {
        QDomElement loopElement = doc.createElement(QStringLiteral("Loop"));
        QuorelCoolantDatabase::WriteLoopAttributes(loopElement, loop);
        element.appendChild(loopElement);
    }
    for (const CWallZoneData& zone : wall.WallZones)
    {
        QDomElement zoneElement = doc.createElement(XmlNames::Zone());
        element.appendChild(zoneElement);
        WriteWallZone(doc, zoneElement, zone);
    }
}

bool ReadHeatedWall(const QDomElement& element, CHeatedWallData& wall)
{
    bool ok = true;
    wall.StreetAfterWall = ReadValueInt(element, QStringLiteral("StreetAfterWall")) != 0;
    wall.HeatFluxAfter2 = Number(element, "HeatFluxAfter2", Ranges::SignedResult, &ok);
    wall.HeatFluxBefore2 = Number(element, "HeatFluxBefore2", Ranges::SignedResult, &ok);
    wall.PipeDiamInside = Number(element, "PipeDiamInside", Ranges::PipeDiameter, &ok);
    wall.PipeDiamOutside = Number(element, "PipeDiamOutside", Ranges::PipeDiameter, &ok);
    wall.PipeLambda = Number(element, "PipeLambda", Ranges::PipeConductivity, &ok);
    wall.PipeUndulation = Number(element, "PipeUndulation", Ranges::PipeRoughness, &ok);
    wall.TempAfterWall = Number(element, "TempAfterWall", Ranges::Temperature, &ok);
    wall.TempHeatCarrierIN = Number(element, "TempHeatCarrierIN", Ranges::Temperature, &ok);
    wall.TempHeatCarrierOUT = Number(element, "TempHeatCarrierOUT", Ranges::Temperature, &ok);
    wall.WallSquare = Number(element, "WallSquare", Ranges::Result, &ok);
    wall.PipeLengthCommon = Number(element, "PipeLengthCommon", Ranges::PipeLength, &ok);
    wall.PipeType = ReadValueText(element, QStringLiteral("PipeType"));
    wall.WallName = ReadValueText(element, QStringLiteral("WallName"));
    ok = ReadLayers(element, QStringLiteral("LayerMaterialOver"), wall.LayersOver) && ok;
    ok = ReadLayers(element, QStringLiteral("LayerMaterialUnder"), wall.LayersUnder) && ok;
    for (QDomElement loopElement = element.firstChildElement(QStringLiteral("Loop")); !loopElement.isNull();
         loopElement = loopElement.nextSiblingElement(QStringLiteral("Loop")))
    {
        QuorelCoolantDatabase::CLoopData loop(0);
        ok = QuorelCoolantDatabase::ReadLoopAttributes(loopElement, loop) && ok;
        wall.Loops.insert(loop);
    }
    for (QDomElement zoneElement = element.firstChildElement(XmlNames::Zone()); !zoneElement.isNull();
         zoneElement = zoneElement.nextSiblingElement(XmlNames::Zone()))
    {
        CWallZoneData zone;
        ok = ReadWallZone(zoneElement, zone) && ok;
        wall.WallZones.insert(zone);
    }
    return ok;
}

void WriteWallRoom(QDomDocument& doc, QDomElement& element, const CWallRoomData& room)
{
    WriteValueElement(doc, element, QStringLiteral("TempInRoom"), room.TempInRoom);
    WriteValueElement(doc, element, QStringLiteral("HeatFluxAfter2"), room.HeatFluxAfter2);
    WriteValueElement(doc, element, QStringLiteral("HeatFluxBefore2"), room.HeatFluxBefore2);
    WriteValueElement(doc, element, QStringLiteral("RoomName"), room.RoomName);
    for (const CHeatedWallData& wall : room.Walls)
    {
        QDomElement wallElement = doc.createElement(XmlNames::Wall());
        element.appendChild(wallElement);
        WriteHeatedWall(doc, wallElement, wall);
    }
}

bool ReadWallRoom(const QDomElement& element, CWallRoomData& room)
{
    bool ok = true;
    room.TempInRoom = Number(element, "TempInRoom", Ranges::Temperature, &ok);
    room.HeatFluxAfter2 = Number(element, "HeatFluxAfter2", Ranges::SignedResult, &ok);
    room.HeatFluxBefore2 = Number(element, "HeatFluxBefore2", Ranges::SignedResult, &ok);
    room.RoomName = ReadValueText(element, QStringLiteral("RoomName"));
    for (QDomElement wallElement = element.firstChildElement(XmlNames::Wall()); !wallElement.isNull();
         wallElement = wallElement.nextSiblingElement(XmlNames::Wall()))
    {
        CHeatedWallData wall;
        ok = ReadHeatedWall(wallElement, wall) && ok;
        room.Walls.insert(wall);
    }
    return ok;
}

} // namespace QuorelWarmWall
