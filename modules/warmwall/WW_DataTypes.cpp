#include "WW_DataTypes.h"

#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace QuorelWarmWall
{

using QuorelAuxiliary::ReadValueDouble;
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

void ReadWallZone(const QDomElement& element, CWallZoneData& zone)
{
    zone.WallZoneID = static_cast<unsigned int>(ReadValueInt(element, QStringLiteral("WallZoneID")));
    zone.HeatFluxAfter = ReadValueDouble(element, QStringLiteral("HeatFluxAfter"));
    zone.HeatFluxBefore = ReadValueDouble(element, QStringLiteral("HeatFluxBefore"));
    zone.PipeStep = ReadValueDouble(element, QStringLiteral("PipeStep"));
    zone.TempAVR = ReadValueDouble(element, QStringLiteral("TempAVR"));
    zone.TempIN = ReadValueDouble(element, QStringLiteral("TempIN"));
    zone.TempOUT = ReadValueDouble(element, QStringLiteral("TempOUT"));
    zone.TempWallSurfaceAfter = ReadValueDouble(element, QStringLiteral("TempWallSurfaceAfter"));
    zone.TempWallSurfaceBefore = ReadValueDouble(element, QStringLiteral("TempWallSurfaceBefore"));
    zone.ZoneSquare = ReadValueDouble(element, QStringLiteral("ZoneSquare"));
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

void ReadLayers(const QDomElement& parent, const QString& name, QuorelMaterialDatabase::TLayerSet& layers)
{
    for (QDomElement element = parent.firstChildElement(name); !element.isNull();
         element = element.nextSiblingElement(name))
    {
        QuorelMaterialDatabase::CLayerData layer;
        QuorelMaterialDatabase::ReadLayerAttributes(element, layer);
        layers.insert(layer);
    }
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

void ReadHeatedWall(const QDomElement& element, CHeatedWallData& wall)
{
    wall.StreetAfterWall = ReadValueInt(element, QStringLiteral("StreetAfterWall")) != 0;
    wall.HeatFluxAfter2 = ReadValueDouble(element, QStringLiteral("HeatFluxAfter2"));
    wall.HeatFluxBefore2 = ReadValueDouble(element, QStringLiteral("HeatFluxBefore2"));
    wall.PipeDiamInside = ReadValueDouble(element, QStringLiteral("PipeDiamInside"));
    wall.PipeDiamOutside = ReadValueDouble(element, QStringLiteral("PipeDiamOutside"));
    wall.PipeLambda = ReadValueDouble(element, QStringLiteral("PipeLambda"));
    wall.PipeUndulation = ReadValueDouble(element, QStringLiteral("PipeUndulation"));
    wall.TempAfterWall = ReadValueDouble(element, QStringLiteral("TempAfterWall"));
    wall.TempHeatCarrierIN = ReadValueDouble(element, QStringLiteral("TempHeatCarrierIN"));
    wall.TempHeatCarrierOUT = ReadValueDouble(element, QStringLiteral("TempHeatCarrierOUT"));
    wall.WallSquare = ReadValueDouble(element, QStringLiteral("WallSquare"));
    wall.PipeLengthCommon = ReadValueDouble(element, QStringLiteral("PipeLengthCommon"));
    wall.PipeType = ReadValueText(element, QStringLiteral("PipeType"));
    wall.WallName = ReadValueText(element, QStringLiteral("WallName"));
    ReadLayers(element, QStringLiteral("LayerMaterialOver"), wall.LayersOver);
    ReadLayers(element, QStringLiteral("LayerMaterialUnder"), wall.LayersUnder);
    for (QDomElement loopElement = element.firstChildElement(QStringLiteral("Loop")); !loopElement.isNull();
         loopElement = loopElement.nextSiblingElement(QStringLiteral("Loop")))
    {
        QuorelCoolantDatabase::CLoopData loop(0);
        QuorelCoolantDatabase::ReadLoopAttributes(loopElement, loop);
        wall.Loops.insert(loop);
    }
    for (QDomElement zoneElement = element.firstChildElement(XmlNames::Zone()); !zoneElement.isNull();
         zoneElement = zoneElement.nextSiblingElement(XmlNames::Zone()))
    {
        CWallZoneData zone;
        ReadWallZone(zoneElement, zone);
        wall.WallZones.insert(zone);
    }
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

void ReadWallRoom(const QDomElement& element, CWallRoomData& room)
{
    room.TempInRoom = ReadValueDouble(element, QStringLiteral("TempInRoom"));
    room.HeatFluxAfter2 = ReadValueDouble(element, QStringLiteral("HeatFluxAfter2"));
    room.HeatFluxBefore2 = ReadValueDouble(element, QStringLiteral("HeatFluxBefore2"));
    room.RoomName = ReadValueText(element, QStringLiteral("RoomName"));
    for (QDomElement wallElement = element.firstChildElement(XmlNames::Wall()); !wallElement.isNull();
         wallElement = wallElement.nextSiblingElement(XmlNames::Wall()))
    {
        CHeatedWallData wall;
        ReadHeatedWall(wallElement, wall);
        room.Walls.insert(wall);
    }
}

} // namespace QuorelWarmWall
