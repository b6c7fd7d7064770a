#include "WF_DataTypes.h"

#include "SL_Ranges.h"
#include "SL_SurfaceXml.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace QuorelWarmFloor
{

namespace Ranges = QuorelSurfaceLoops::Ranges;
using QuorelAuxiliary::ReadValueText;
using QuorelAuxiliary::WriteValueElement;
using QuorelSurfaceLoops::ReadLayerElements;
using QuorelSurfaceLoops::ReadLoopElements;
using QuorelSurfaceLoops::ReadNumber;
using QuorelSurfaceLoops::WriteLayerElements;
using QuorelSurfaceLoops::WriteLoopElements;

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

namespace
{

// The room's temperature difference is a whole number: a missing or empty
// value is a new room's, a fraction or other text reads 0, and a whole
// number outside the range of a temperature difference reads 0 and is
// refused.
void ReadRoomTempDiff(const QDomElement& roomElement, CFloorRoomData& room, bool* ok)
{
    const QString name = QStringLiteral("TempDiff");
    const QString text = ReadValueText(roomElement, name).trimmed();
    if (text.isEmpty())
        return;
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber)
    {
        room.TempDiff = 0.0;
        return;
    }
    const QuorelAuxiliary::CValueRange range = Ranges::TemperatureDifference;
    if (value < range.minimum || value > range.maximum)
    {
        QuorelAuxiliary::NoteReadRefusal(roomElement.firstChildElement(name), QStringLiteral("value"), text, &range);
        room.TempDiff = 0.0;
        *ok = false;
        return;
    }
    room.TempDiff = value;
}

} // namespace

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

bool ReadFloorZone(const QDomElement& zoneElement, CFloorZoneData& zone)
{
    bool ok = true;
    zone.FlatSquare = ReadNumber(zoneElement, "FlatSquare", Ranges::Area, &ok, zone.FlatSquare);
    zone.HeatFluxAver = ReadNumber(zoneElement, "HeatFluxAver", Ranges::Result, &ok, zone.HeatFluxAver);
    zone.HeatFluxDown = ReadNumber(zoneElement, "HeatFluxDown", Ranges::Result, &ok, zone.HeatFluxDown);
    zone.HeatFluxPog = ReadNumber(zoneElement, "HeatFluxPog", Ranges::Result, &ok, zone.HeatFluxPog);
    zone.HeatFluxSum = ReadNumber(zoneElement, "HeatFluxSum", Ranges::Result, &ok, zone.HeatFluxSum);
    zone.HeatFluxUp = ReadNumber(zoneElement, "HeatFluxUp", Ranges::UpwardFlux, &ok, zone.HeatFluxUp);
    zone.PipeStep = ReadNumber(zoneElement, "PipeStep", Ranges::PipeStep, &ok, zone.PipeStep);
    zone.TempFloorMax = ReadNumber(zoneElement, "TempFloorMax", Ranges::SignedResult, &ok, zone.TempFloorMax);
    zone.TempFloorMin = ReadNumber(zoneElement, "TempFloorMin", Ranges::SignedResult, &ok, zone.TempFloorMin);
    return ok;
}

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

    WriteLayerElements(doc, roomElement, QStringLiteral("LayerMaterialOver"), room.LayerMaterialOver);
    WriteLayerElements(doc, roomElement, QStringLiteral("LayerMaterialUnder"), room.LayerMaterialUnder);
    WriteLoopElements(doc, roomElement, room.Loop);
    QDomElement mainZone = doc.createElement(QStringLiteral("MainZone"));
    roomElement.appendChild(mainZone);
    WriteFloorZone(doc, mainZone, room.MainZone);
    QDomElement edgeZone = doc.createElement(QStringLiteral("RegionalZone"));
    roomElement.appendChild(edgeZone);
    WriteFloorZone(doc, edgeZone, room.RegionalZone);
}

bool ReadFloorRoom(const QDomElement& roomElement, CFloorRoomData& room)
{
    bool ok = true;
    room.HeatFluxWndEnabled = QuorelAuxiliary::ReadValueIntInRange(roomElement, QStringLiteral("HeatFluxWndEnabled"),
                                                                   Ranges::Switch, &ok, room.HeatFluxWndEnabled);
    room.OverlapeAlpha = ReadNumber(roomElement, "OverlapeAlpha", Ranges::SlabAlpha, &ok, room.OverlapeAlpha);
    room.AverTempCoolant = ReadNumber(roomElement, "AverTempCoolant", Ranges::Temperature, &ok, room.AverTempCoolant);
    room.PipeLambda = ReadNumber(roomElement, "PipeLambda", Ranges::PipeConductivity, &ok, room.PipeLambda);
    room.PipeDiamInside = ReadNumber(roomElement, "PipeDiamInside", Ranges::PipeDiameter, &ok, room.PipeDiamInside);
    room.PipeDiamOutside = ReadNumber(roomElement, "PipeDiamOutside", Ranges::PipeDiameter, &ok, room.PipeDiamOutside);
    room.PipeUndulation = ReadNumber(roomElement, "PipeUndulation", Ranges::PipeRoughness, &ok, room.PipeUndulation);
    room.TempInRoom = ReadNumber(roomElement, "TempInRoom", Ranges::Temperature, &ok, room.TempInRoom);
    room.TempUnderRoom = ReadNumber(roomElement, "TempUnderRoom", Ranges::Temperature, &ok, room.TempUnderRoom);
    ReadRoomTempDiff(roomElement, room, &ok);
    room.PipeLengthCommon = ReadNumber(roomElement, "PipeLengthCommon", Ranges::PipeLength, &ok, room.PipeLengthCommon);
    room.CoolantType = ReadValueText(roomElement, QStringLiteral("CoolantType"), room.CoolantType);
    room.OverlapeType = ReadValueText(roomElement, QStringLiteral("OverlapeType"), room.OverlapeType);
    room.PipeType = ReadValueText(roomElement, QStringLiteral("PipeType"), room.PipeType);
    room.RoomName = ReadValueText(roomElement, QStringLiteral("RoomName"), room.RoomName);
    room.IsRZHidden = QuorelAuxiliary::ReadValueIntInRange(roomElement, QStringLiteral("IsRZHidden"), Ranges::Switch,
                                                           &ok, room.IsRZHidden ? 1 : 0)
        != 0;
    room.FlatSquareSumm = ReadNumber(roomElement, "FlatSquareSumm", Ranges::Area, &ok, room.FlatSquareSumm);

    ok = ReadLayerElements(roomElement, QStringLiteral("LayerMaterialOver"), room.LayerMaterialOver) && ok;
    ok = ReadLayerElements(roomElement, QStringLiteral("LayerMaterialUnder"), room.LayerMaterialUnder) && ok;
    ok = ReadLoopElements(roomElement, room.Loop) && ok;
    room.MainZone = CFloorZoneData();
    room.RegionalZone = CFloorZoneData();
    const QDomElement mainZone = roomElement.firstChildElement(QStringLiteral("MainZone"));
    if (!mainZone.isNull())
        ok = ReadFloorZone(mainZone, room.MainZone) && ok;
    const QDomElement edgeZone = roomElement.firstChildElement(QStringLiteral("RegionalZone"));
    if (!edgeZone.isNull())
        ok = ReadFloorZone(edgeZone, room.RegionalZone) && ok;
    return ok;
}

} // namespace QuorelWarmFloor
