#include "WF_DataTypes.h"

#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace QuorelWarmFloor
{

using QuorelAuxiliary::ReadValueDouble;
using QuorelAuxiliary::ReadValueInt;
using QuorelAuxiliary::ReadValueText;
using QuorelAuxiliary::WriteValueElement;

bool CFloorZoneData::operator==(const CFloorZoneData& o) const
{
    return FlatSquare == o.FlatSquare && PipeStep == o.PipeStep && HeatFluxDown == o.HeatFluxDown
        && HeatFluxSum == o.HeatFluxSum && HeatFluxPog == o.HeatFluxPog && HeatFluxUp == o.HeatFluxUp
        && HeatFluxAver == o.HeatFluxAver && TempFloorMax == o.TempFloorMax && TempFloorMin == o.TempFloorMin;
}

CFloorRoomData::CFloorRoomData(const QString& name)
    : RoomName(name),
      PipeType(QCoreApplication::translate("QApplication", "Металлопластиковые 16х2.0")),
      CoolantType(QCoreApplication::translate("QApplication", "Вода"))
{
}

void WriteFloorZone(QDomDocument& doc, QDomElement& zoneElement, const CFloorZoneData& zone)
{
    WriteValueElement(doc, zoneElement, QStringLiteral("FlatSquare"), zone.FlatSquare);
    WriteValueElement(doc, zoneElement, QStringLiteral("HeatFluxAver"), zone.HeatFluxAver);
    WriteValueElement(doc, zoneElement, QStringLiteral("HeatFluxDown"), zone.HeatFluxDown);
    WriteValueElement(doc, zoneElement, QStringLiteral("HeatFluxPog"), zone.HeatFluxPog);
    WriteValueElement(doc, zoneElement, QStringLiteral("HeatFluxSum"), zone.HeatFluxSum);
    WriteValueElement(doc, zoneElement, QStringLiteral("HeatFluxUp"), zone.HeatFluxUp);
    WriteValueElement(doc, zoneElement, QStringLiteral("PipeStep"), zone.PipeStep);
    WriteValueElement(doc, zoneElement, QStringLiteral("TempFloorMax"), zone.TempFloorMax);
    WriteValueElement(doc, zoneElement, QStringLiteral("TempFloorMin"), zone.TempFloorMin);
}

void ReadFloorZone(const QDomElement& zoneElement, CFloorZoneData& zone)
{
    zone.FlatSquare = ReadValueDouble(zoneElement, QStringLiteral("FlatSquare"));
    zone.HeatFluxAver = ReadValueDouble(zoneElement, QStringLiteral("HeatFluxAver"));
    zone.HeatFluxDown = ReadValueDouble(zoneElement, QStringLiteral("HeatFluxDown"));
    zone.HeatFluxPog = ReadValueDouble(zoneElement, QStringLiteral("HeatFluxPog"));
    zone.HeatFluxSum = ReadValueDouble(zoneElement, QStringLiteral("HeatFluxSum"));
    zone.HeatFluxUp = ReadValueDouble(zoneElement, QStringLiteral("HeatFluxUp"));
    zone.PipeStep = ReadValueDouble(zoneElement, QStringLiteral("PipeStep"));
    zone.TempFloorMax = ReadValueDouble(zoneElement, QStringLiteral("TempFloorMax"));
    zone.TempFloorMin = ReadValueDouble(zoneElement, QStringLiteral("TempFloorMin"));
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

void WriteFloorRoom(QDomDocument& doc, QDomElement& roomElement, const CFloorRoomData& room)
{
    WriteValueElement(doc, roomElement, QStringLiteral("HeatFluxWndEnabled"), room.HeatFluxWndEnabled);
    WriteValueElement(doc, roomElement, QStringLiteral("OverlapeAlpha"), room.OverlapeAlpha);
    WriteValueElement(doc, roomElement, QStringLiteral("AverTempCoolant"), room.AverTempCoolant);
    WriteValueElement(doc, roomElement, QStringLiteral("PipeLambda"), room.PipeLambda);
    WriteValueElement(doc, roomElement, QStringLiteral("PipeDiamInside"), room.PipeDiamInside);
    WriteValueElement(doc, roomElement, QStringLiteral("PipeDiamOutside"), room.PipeDiamOutside);
    WriteValueElement(doc, roomElement, QStringLiteral("PipeUndulation"), room.PipeUndulation);
    WriteValueElement(doc, roomElement, QStringLiteral("TempInRoom"), room.TempInRoom);
    WriteValueElement(doc, roomElement, QStringLiteral("TempUnderRoom"), room.TempUnderRoom);
    WriteValueElement(doc, roomElement, QStringLiteral("TempDiff"), room.TempDiff);
    WriteValueElement(doc, roomElement, QStringLiteral("PipeLengthCommon"), room.PipeLengthCommon);
    WriteValueElement(doc, roomElement, QStringLiteral("CoolantType"), room.CoolantType);
    WriteValueElement(doc, roomElement, QStringLiteral("OverlapeType"), room.OverlapeType);
    WriteValueElement(doc, roomElement, QStringLiteral("PipeType"), room.PipeType);
    WriteValueElement(doc, roomElement, QStringLiteral("RoomName"), room.RoomName);
    WriteValueElement(doc, roomElement, QStringLiteral("IsRZHidden"), room.IsRZHidden);
    WriteValueElement(doc, roomElement, QStringLiteral("FlatSquareSumm"), room.FlatSquareSumm);

    WriteLayers(doc, roomElement, QStringLiteral("LayerMaterialOver"), room.LayerMaterialOver);
    WriteLayers(doc, roomElement, QStringLiteral("LayerMaterialUnder"), room.LayerMaterialUnder);
    for (const QuorelCoolantDatabase::CLoopData& loop : room.Loop)
    {
        QDomElement element = doc.createElement(QStringLiteral("Loop"));
        QuorelCoolantDatabase::WriteLoopAttributes(element, loop);
        roomElement.appendChild(element);
    }
    QDomElement mainZone = doc.createElement(QStringLiteral("MainZone"));
    roomElement.appendChild(mainZone);
    WriteFloorZone(doc, mainZone, room.MainZone);
    QDomElement edgeZone = doc.createElement(QStringLiteral("RegionalZone"));
    roomElement.appendChild(edgeZone);
    WriteFloorZone(doc, edgeZone, room.RegionalZone);
}

void ReadFloorRoom(const QDomElement& roomElement, CFloorRoomData& room)
{
    room.HeatFluxWndEnabled = ReadValueInt(roomElement, QStringLiteral("HeatFluxWndEnabled"));
    room.OverlapeAlpha = ReadValueDouble(roomElement, QStringLiteral("OverlapeAlpha"));
    room.AverTempCoolant = ReadValueDouble(roomElement, QStringLiteral("AverTempCoolant"));
    room.PipeLambda = ReadValueDouble(roomElement, QStringLiteral("PipeLambda"));
    room.PipeDiamInside = ReadValueDouble(roomElement, QStringLiteral("PipeDiamInside"));
    room.PipeDiamOutside = ReadValueDouble(roomElement, QStringLiteral("PipeDiamOutside"));
    room.PipeUndulation = ReadValueDouble(roomElement, QStringLiteral("PipeUndulation"));
    room.TempInRoom = ReadValueDouble(roomElement, QStringLiteral("TempInRoom"));
    room.TempUnderRoom = ReadValueDouble(roomElement, QStringLiteral("TempUnderRoom"));
    // The room's temperature difference is a whole number; anything else reads as 0.
    room.TempDiff = ReadValueInt(roomElement, QStringLiteral("TempDiff"));
    room.PipeLengthCommon = ReadValueDouble(roomElement, QStringLiteral("PipeLengthCommon"));
    room.CoolantType = ReadValueText(roomElement, QStringLiteral("CoolantType"));
    room.OverlapeType = ReadValueText(roomElement, QStringLiteral("OverlapeType"));
    room.PipeType = ReadValueText(roomElement, QStringLiteral("PipeType"));
    room.RoomName = ReadValueText(roomElement, QStringLiteral("RoomName"));
    room.IsRZHidden = ReadValueInt(roomElement, QStringLiteral("IsRZHidden")) != 0;
    room.FlatSquareSumm = ReadValueDouble(roomElement, QStringLiteral("FlatSquareSumm"));

    ReadLayers(roomElement, QStringLiteral("LayerMaterialOver"), room.LayerMaterialOver);
    ReadLayers(roomElement, QStringLiteral("LayerMaterialUnder"), room.LayerMaterialUnder);
    for (QDomElement element = roomElement.firstChildElement(QStringLiteral("Loop")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Loop")))
    {
        QuorelCoolantDatabase::CLoopData loop(0);
        QuorelCoolantDatabase::ReadLoopAttributes(element, loop);
        room.Loop.insert(loop);
    }
    room.MainZone = CFloorZoneData();
    room.RegionalZone = CFloorZoneData();
    const QDomElement mainZone = roomElement.firstChildElement(QStringLiteral("MainZone"));
    if (!mainZone.isNull())
        ReadFloorZone(mainZone, room.MainZone);
    const QDomElement edgeZone = roomElement.firstChildElement(QStringLiteral("RegionalZone"));
    if (!edgeZone.isNull())
        ReadFloorZone(edgeZone, room.RegionalZone);
}

} // namespace QuorelWarmFloor
