#include "WW_DataTypes.h"

#include "SL_Ranges.h"
#include "SL_SurfaceXml.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace QuorelWarmWall
{

namespace Ranges = QuorelSurfaceLoops::Ranges;
using QuorelAuxiliary::ReadValueText;
using QuorelAuxiliary::WriteValueElement;
using QuorelSurfaceLoops::ReadLayerElements;
using QuorelSurfaceLoops::ReadLoopElements;
using QuorelSurfaceLoops::ReadNumber;
using QuorelSurfaceLoops::WriteLayerElements;
using QuorelSurfaceLoops::WriteLoopElements;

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

bool ReadWallZone(const QDomElement& element, CWallZoneData& zone)
{
    bool ok = true;
    zone.WallZoneID = static_cast<unsigned int>(QuorelAuxiliary::ReadValueIntInRange(
        element, QStringLiteral("WallZoneID"), Ranges::ZoneNumber, &ok, int(zone.WallZoneID)));
    zone.HeatFluxAfter = ReadNumber(element, "HeatFluxAfter", Ranges::SignedResult, &ok, zone.HeatFluxAfter);
    zone.HeatFluxBefore = ReadNumber(element, "HeatFluxBefore", Ranges::SignedResult, &ok, zone.HeatFluxBefore);
    zone.PipeStep = ReadNumber(element, "PipeStep", Ranges::PipeStep, &ok, zone.PipeStep);
    zone.TempAVR = ReadNumber(element, "TempAVR", Ranges::SignedResult, &ok, zone.TempAVR);
    zone.TempIN = ReadNumber(element, "TempIN", Ranges::SignedResult, &ok, zone.TempIN);
    zone.TempOUT = ReadNumber(element, "TempOUT", Ranges::SignedResult, &ok, zone.TempOUT);
    zone.TempWallSurfaceAfter =
        ReadNumber(element, "TempWallSurfaceAfter", Ranges::SignedResult, &ok, zone.TempWallSurfaceAfter);
    zone.TempWallSurfaceBefore =
        ReadNumber(element, "TempWallSurfaceBefore", Ranges::SignedResult, &ok, zone.TempWallSurfaceBefore);
    zone.ZoneSquare = ReadNumber(element, "ZoneSquare", Ranges::Area, &ok, zone.ZoneSquare);
    return ok;
}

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
    WriteLayerElements(doc, element, QStringLiteral("LayerMaterialOver"), wall.LayersOver);
    WriteLayerElements(doc, element, QStringLiteral("LayerMaterialUnder"), wall.LayersUnder);
    WriteLoopElements(doc, element, wall.Loops);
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
    wall.StreetAfterWall = QuorelAuxiliary::ReadValueIntInRange(element, QStringLiteral("StreetAfterWall"),
                                                                Ranges::Switch, &ok, wall.StreetAfterWall ? 1 : 0)
        != 0;
    wall.HeatFluxAfter2 = ReadNumber(element, "HeatFluxAfter2", Ranges::SignedResult, &ok, wall.HeatFluxAfter2);
    wall.HeatFluxBefore2 = ReadNumber(element, "HeatFluxBefore2", Ranges::SignedResult, &ok, wall.HeatFluxBefore2);
    wall.PipeDiamInside = ReadNumber(element, "PipeDiamInside", Ranges::PipeDiameter, &ok, wall.PipeDiamInside);
    wall.PipeDiamOutside = ReadNumber(element, "PipeDiamOutside", Ranges::PipeDiameter, &ok, wall.PipeDiamOutside);
    wall.PipeLambda = ReadNumber(element, "PipeLambda", Ranges::PipeConductivity, &ok, wall.PipeLambda);
    wall.PipeUndulation = ReadNumber(element, "PipeUndulation", Ranges::PipeRoughness, &ok, wall.PipeUndulation);
    wall.TempAfterWall = ReadNumber(element, "TempAfterWall", Ranges::Temperature, &ok, wall.TempAfterWall);
    wall.TempHeatCarrierIN = ReadNumber(element, "TempHeatCarrierIN", Ranges::Temperature, &ok, wall.TempHeatCarrierIN);
    wall.TempHeatCarrierOUT =
        ReadNumber(element, "TempHeatCarrierOUT", Ranges::Temperature, &ok, wall.TempHeatCarrierOUT);
    wall.WallSquare = ReadNumber(element, "WallSquare", Ranges::Result, &ok, wall.WallSquare);
    wall.PipeLengthCommon = ReadNumber(element, "PipeLengthCommon", Ranges::PipeLength, &ok, wall.PipeLengthCommon);
    wall.PipeType = ReadValueText(element, QStringLiteral("PipeType"), wall.PipeType);
    wall.WallName = ReadValueText(element, QStringLiteral("WallName"), wall.WallName);
    ok = ReadLayerElements(element, QStringLiteral("LayerMaterialOver"), wall.LayersOver) && ok;
    ok = ReadLayerElements(element, QStringLiteral("LayerMaterialUnder"), wall.LayersUnder) && ok;
    ok = ReadLoopElements(element, wall.Loops) && ok;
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
    room.TempInRoom = ReadNumber(element, "TempInRoom", Ranges::Temperature, &ok, room.TempInRoom);
    room.HeatFluxAfter2 = ReadNumber(element, "HeatFluxAfter2", Ranges::SignedResult, &ok, room.HeatFluxAfter2);
    room.HeatFluxBefore2 = ReadNumber(element, "HeatFluxBefore2", Ranges::SignedResult, &ok, room.HeatFluxBefore2);
    room.RoomName = ReadValueText(element, QStringLiteral("RoomName"), room.RoomName);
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
