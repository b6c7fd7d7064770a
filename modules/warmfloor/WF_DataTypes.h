#pragma once

#include "LayerData.h"
#include "LoopData.h"
#include "SL_Collectors.h"

#include <QString>

#include <map>
#include <set>

class QDomDocument;
class QDomElement;

namespace QuorelAuxiliary
{
class CProjectElementWriter;
}

namespace QuorelWarmFloor
{

// One zone of a heated floor (main zone or edge zone) with its results.
struct CFloorZoneData
{
    double FlatSquare = 0.0;    // m2
    double PipeStep = 0.0;      // cm
    double HeatFluxDown = 0.0;  // W/m2
    double HeatFluxSum = 0.0;   // W/m2, up plus down
    double HeatFluxPog = 0.0;   // W per metre of pipe
    double HeatFluxUp = 0.0;    // W/m2, into the room
    double HeatFluxAver = 0.0;  // W/m2, mean of the room (kept in the edge zone)
    double TempFloorMax = 0.0;  // °C, over a pipe
    double TempFloorMin = 0.0;  // °C, midway between pipes

    bool operator==(const CFloorZoneData& other) const;
};

using QuorelSurfaceLoops::TLoopSet;

// One heated-floor room: air temperatures, pipe, slab, layers over and under
// the pipes (counted from the pipe), the two zones and the room's loops.
class CFloorRoomData
{
public:
    explicit CFloorRoomData(const QString& name = QString());

    QString RoomName;
    double TempInRoom = 0.0;       // °C
    double TempUnderRoom = 0.0;    // °C, the space below
    double PipeDiamOutside = 0.0;  // mm
    double PipeDiamInside = 0.0;   // mm
    double PipeUndulation = 0.0;   // roughness, mm
    double PipeLambda = 0.0;       // W/(m K)
    double OverlapeAlpha = 0.0;    // W/(m2 K), underside of the slab
    double AverTempCoolant = 0.0;  // °C
    double FlatSquareSumm = 0.0;   // m2, edge zone included
    bool IsRZHidden = true;        // no edge zone
    int HeatFluxWndEnabled = 0;    // 1: the upward flux is the given value
    QString PipeType;
    QString OverlapeType;
    QString CoolantType;
    double TempDiff = 15.0;        // K, stored with the room only
    double PipeLengthCommon = 0.0; // m
    TLoopSet Loop;
    CFloorZoneData RegionalZone;
    CFloorZoneData MainZone;
    QuorelMaterialDatabase::TLayerSet LayerMaterialUnder;
    QuorelMaterialDatabase::TLayerSet LayerMaterialOver;

    bool operator<(const CFloorRoomData& other) const { return RoomName < other.RoomName; }
};

typedef std::map<QString, CFloorRoomData> TFloorRoomMap;

// Element names of the module's part of the project file.
namespace XmlNames
{
inline QString Module() { return QStringLiteral("QuorelWarmFloor"); }
inline QString Room() { return QStringLiteral("Room"); }
} // namespace XmlNames

// The zone's children, into the element the writer has open.
void WriteFloorZone(QuorelAuxiliary::CProjectElementWriter& writer, const CFloorZoneData& zone);
bool ReadFloorZone(const QDomElement& zoneElement, CFloorZoneData& zone);
// The room's children, into the "Room" element the writer has open, or into
// a "Room" element that the caller created and appends.
void WriteFloorRoom(QuorelAuxiliary::CProjectElementWriter& writer, const CFloorRoomData& room);
void WriteFloorRoom(QDomDocument& doc, QDomElement& roomElement, const CFloorRoomData& room);
// Reads into a record the caller built as a new room; the sets are added to
// (the first element of a number stays). A missing value keeps the new
// room's; a refused one (outside its range, no number, empty) is noted and
// reads the new room's value too, or 0 where the field says so.
bool ReadFloorRoom(const QDomElement& roomElement, CFloorRoomData& room);

} // namespace QuorelWarmFloor
