#include "WF_DataTypes.h"

#include "ChoiceValue.h"
#include "ProjectElementWriter.h"
#include "SL_Ranges.h"
#include "SL_SurfaceXml.h"
#include "SL_TableRows.h"
#include "WF_Fields.h"
#include "UserNumber.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace QuorelWarmFloor
{

namespace Ranges = QuorelSurfaceLoops::Ranges;
using QuorelAuxiliary::ReadValueText;
using QuorelSurfaceLoops::ReadLayerElements;
using QuorelSurfaceLoops::ReadLoopElements;
using QuorelSurfaceLoops::ReadNumber;
using QuorelSurfaceLoops::WriteLayerElements;
using QuorelSurfaceLoops::WriteLoopElements;

QString RoomTableText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

QString RoomFieldText(double value)
{
    return QuorelSurfaceLoops::Number(value);
}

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

// The room's temperature difference is a whole number: a missing value is
// a new room's; an empty one keeps the new room's value and is refused and
// said as no value; a fraction, other text or a whole number outside the
// range of a temperature difference is refused and said, and reads 0.
void ReadRoomTempDiff(const QDomElement& roomElement, CFloorRoomData& room, bool* ok)
{
    const QString name = QStringLiteral("TempDiff");
    constexpr QuorelAuxiliary::CValueRange range{Ranges::TemperatureDifference.minimum,
                                                 Ranges::TemperatureDifference.maximum, true};
    const QDomElement element = roomElement.firstChildElement(name);
    if (element.isNull())
        return;
    const QString value = QStringLiteral("value");
    if (element.attribute(value).trimmed().isEmpty())
    {
        QuorelAuxiliary::NoteReadRefusal(element, value, element.attribute(value), &range);
        *ok = false;
        return;
    }
    room.TempDiff = QuorelAuxiliary::ReadValueIntInRange(roomElement, name, range, ok, 0);
}

} // namespace

void WriteFloorZone(QuorelAuxiliary::CProjectElementWriter& writer, const CFloorZoneData& zone)
{
    writer.ValueElement(QLatin1String("FlatSquare"), zone.FlatSquare);
    writer.ValueElement(QLatin1String("HeatFluxAver"), zone.HeatFluxAver);
    writer.ValueElement(QLatin1String("HeatFluxDown"), zone.HeatFluxDown);
    writer.ValueElement(QLatin1String("HeatFluxPog"), zone.HeatFluxPog);
    writer.ValueElement(QLatin1String("HeatFluxSum"), zone.HeatFluxSum);
    writer.ValueElement(QLatin1String("HeatFluxUp"), zone.HeatFluxUp);
    writer.ValueElement(QLatin1String("PipeStep"), zone.PipeStep);
    writer.ValueElement(QLatin1String("TempFloorMax"), zone.TempFloorMax);
    writer.ValueElement(QLatin1String("TempFloorMin"), zone.TempFloorMin);
}

bool ReadFloorZone(const QDomElement& zoneElement, CFloorZoneData& zone)
{
    bool ok = true;
    zone.FlatSquare = ReadNumber(zoneElement, "FlatSquare", FieldRange("RegionalZone/FlatSquare"), &ok, zone.FlatSquare);
    zone.HeatFluxAver = ReadNumber(zoneElement, "HeatFluxAver", Ranges::Result, &ok, zone.HeatFluxAver);
    zone.HeatFluxDown = ReadNumber(zoneElement, "HeatFluxDown", Ranges::Result, &ok, zone.HeatFluxDown);
    zone.HeatFluxPog = ReadNumber(zoneElement, "HeatFluxPog", Ranges::Result, &ok, zone.HeatFluxPog);
    zone.HeatFluxSum = ReadNumber(zoneElement, "HeatFluxSum", Ranges::Result, &ok, zone.HeatFluxSum);
    zone.HeatFluxUp = ReadNumber(zoneElement, "HeatFluxUp", FieldRange("MainZone/HeatFluxUp"), &ok, zone.HeatFluxUp);
    zone.PipeStep = ReadNumber(zoneElement, "PipeStep", FieldRange("MainZone/PipeStep"), &ok, zone.PipeStep);
    zone.TempFloorMax = ReadNumber(zoneElement, "TempFloorMax", Ranges::SignedResult, &ok, zone.TempFloorMax);
    zone.TempFloorMin = ReadNumber(zoneElement, "TempFloorMin", Ranges::SignedResult, &ok, zone.TempFloorMin);
    return ok;
}

void WriteFloorRoom(QuorelAuxiliary::CProjectElementWriter& writer, const CFloorRoomData& room)
{
    writer.ValueElement(QLatin1String("HeatFluxWndEnabled"), room.HeatFluxWndEnabled);
    writer.ValueElement(QLatin1String("OverlapeAlpha"), room.OverlapeAlpha);
    writer.ValueElement(QLatin1String("AverTempCoolant"), room.AverTempCoolant);
    writer.ValueElement(QLatin1String("PipeLambda"), room.PipeLambda);
    writer.ValueElement(QLatin1String("PipeDiamInside"), room.PipeDiamInside);
    writer.ValueElement(QLatin1String("PipeDiamOutside"), room.PipeDiamOutside);
    writer.ValueElement(QLatin1String("PipeUndulation"), room.PipeUndulation);
    writer.ValueElement(QLatin1String("TempInRoom"), room.TempInRoom);
    writer.ValueElement(QLatin1String("TempUnderRoom"), room.TempUnderRoom);
    writer.ValueElement(QLatin1String("TempDiff"), room.TempDiff);
    writer.ValueElement(QLatin1String("PipeLengthCommon"), room.PipeLengthCommon);
    writer.ValueElement(QLatin1String("CoolantType"), room.CoolantType);
    writer.ValueElement(QLatin1String("OverlapeType"), room.OverlapeType);
    writer.ValueElement(QLatin1String("PipeType"), room.PipeType);
    writer.ValueElement(QLatin1String("RoomName"), room.RoomName);
    writer.ValueElement(QLatin1String("IsRZHidden"), room.IsRZHidden);
    writer.ValueElement(QLatin1String("FlatSquareSumm"), room.FlatSquareSumm);

    WriteLayerElements(writer, QStringLiteral("LayerMaterialOver"), room.LayerMaterialOver);
    WriteLayerElements(writer, QStringLiteral("LayerMaterialUnder"), room.LayerMaterialUnder);
    WriteLoopElements(writer, room.Loop);
    writer.StartElement(QStringLiteral("MainZone"));
    WriteFloorZone(writer, room.MainZone);
    writer.EndElement();
    writer.StartElement(QStringLiteral("RegionalZone"));
    WriteFloorZone(writer, room.RegionalZone);
    writer.EndElement();
}

void WriteFloorRoom(QDomDocument& doc, QDomElement& roomElement, const CFloorRoomData& room)
{
    Q_UNUSED(doc);
    QuorelAuxiliary::AppendWrittenElement(
        roomElement, [&room](QuorelAuxiliary::CProjectElementWriter& writer) { WriteFloorRoom(writer, room); });
}

bool ReadFloorRoom(const QDomElement& roomElement, CFloorRoomData& room)
{
    bool ok = true;
    room.HeatFluxWndEnabled = QuorelAuxiliary::ReadValueIntInRange(roomElement, QStringLiteral("HeatFluxWndEnabled"),
                                                                   Ranges::Switch, &ok, room.HeatFluxWndEnabled);
    room.OverlapeAlpha = ReadNumber(roomElement, "OverlapeAlpha", Ranges::SlabAlpha, &ok, room.OverlapeAlpha);
    room.AverTempCoolant = ReadNumber(roomElement, "AverTempCoolant", FieldRange("AverTempCoolant"), &ok, room.AverTempCoolant);
    room.PipeLambda = ReadNumber(roomElement, "PipeLambda", Ranges::PipeConductivity, &ok, room.PipeLambda);
    room.PipeDiamInside = ReadNumber(roomElement, "PipeDiamInside", Ranges::PipeDiameter, &ok, room.PipeDiamInside);
    room.PipeDiamOutside = ReadNumber(roomElement, "PipeDiamOutside", Ranges::PipeDiameter, &ok, room.PipeDiamOutside);
    room.PipeUndulation = ReadNumber(roomElement, "PipeUndulation", Ranges::PipeRoughness, &ok, room.PipeUndulation);
    room.TempInRoom = ReadNumber(roomElement, "TempInRoom", FieldRange("TempInRoom"), &ok, room.TempInRoom);
    room.TempUnderRoom = ReadNumber(roomElement, "TempUnderRoom", FieldRange("TempUnderRoom"), &ok, room.TempUnderRoom);
    ReadRoomTempDiff(roomElement, room, &ok);
    room.PipeLengthCommon = ReadNumber(roomElement, "PipeLengthCommon", Ranges::PipeLength, &ok, room.PipeLengthCommon);
    room.CoolantType = ReadValueText(roomElement, QStringLiteral("CoolantType"), room.CoolantType);
    // The slab and the pipe by the one rule of a choice: a name the list
    // lacks (the pipe database's are not known here), or an empty one, is
    // the room's own, kept with its values; the room dialog marks it.
    QuorelModuleSkeleton::ReadChoiceValue(roomElement, Fields().Choice("OverlapeType"), QStringList(),
                                          room.OverlapeType, &ok);
    QuorelModuleSkeleton::ReadChoiceValue(roomElement, Fields().Choice("PipeType"), QStringList(), room.PipeType,
                                          &ok);
    room.RoomName = ReadValueText(roomElement, QStringLiteral("RoomName"), room.RoomName);
    room.IsRZHidden = QuorelAuxiliary::ReadValueIntInRange(roomElement, QStringLiteral("IsRZHidden"), Ranges::Switch,
                                                           &ok, room.IsRZHidden ? 1 : 0)
        != 0;
    room.FlatSquareSumm = ReadNumber(roomElement, "FlatSquareSumm", FieldRange("FlatSquareSumm"), &ok, room.FlatSquareSumm);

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
