#pragma once

#include "LayerData.h"
#include "LoopData.h"
#include "SL_Collectors.h"

#include <QString>

#include <set>

class QDomDocument;
class QDomElement;

namespace QuorelAuxiliary
{
class CProjectElementWriter;
}

namespace QuorelWarmWall
{

// One height zone of a heated wall with its own pipe pitch and its results.
struct CWallZoneData
{
    unsigned int WallZoneID = 0;        // row of the zone table, from 0
    double PipeStep = 0.0;              // cm
    double ZoneSquare = 0.0;            // m2
    double TempIN = 0.0;                // °C, coolant entering the zone
    double TempOUT = 0.0;               // °C, coolant leaving the zone
    double TempAVR = 0.0;               // °C
    double HeatFluxBefore = 0.0;        // W/m2, into the room
    double HeatFluxAfter = 0.0;         // W/m2, to the space behind
    double TempWallSurfaceBefore = 0.0; // °C, room side
    double TempWallSurfaceAfter = 0.0;  // °C, far side

    bool operator<(const CWallZoneData& other) const { return WallZoneID < other.WallZoneID; }
    bool operator==(const CWallZoneData& other) const;
};

typedef std::set<CWallZoneData> TWallZoneSet;
using QuorelSurfaceLoops::TLoopSet;

// One heated wall of a room.
class CHeatedWallData
{
public:
    explicit CHeatedWallData(const QString& name = QString());

    bool operator<(const CHeatedWallData& other) const { return WallName < other.WallName; }

    QString WallName;
    QString PipeType;
    double PipeDiamOutside = 0.0;     // mm
    double PipeDiamInside = 0.0;      // mm
    double PipeUndulation = 0.0;      // roughness, mm
    double PipeLambda = 0.0;          // W/(m K)
    double TempAfterWall = 0.0;       // °C, air behind the wall
    double TempHeatCarrierIN = 0.0;   // °C
    double TempHeatCarrierOUT = 0.0;  // °C
    double PipeLengthCommon = 0.0;    // m, net pipe length of all zones
    double WallSquare = 0.0;          // m2
    double HeatFluxBefore2 = 0.0;     // W, into the room
    double HeatFluxAfter2 = 0.0;      // W, behind the pipes
    bool StreetAfterWall = true;      // the street lies behind the wall
    QuorelMaterialDatabase::TLayerSet LayersOver;   // behind the pipes, from the pipe
    QuorelMaterialDatabase::TLayerSet LayersUnder;  // in front of the pipes, from the pipe
    TLoopSet Loops;
    TWallZoneSet WallZones;
};

typedef std::set<CHeatedWallData> TWallSet;

// One room of the module with its heated walls.
class CWallRoomData
{
public:
    explicit CWallRoomData(const QString& name = QString()) : RoomName(name) {}

    bool operator<(const CWallRoomData& other) const { return RoomName < other.RoomName; }

    QString RoomName;
    double TempInRoom = 0.0;       // °C
    double HeatFluxBefore2 = 0.0;  // W, all walls into the room
    double HeatFluxAfter2 = 0.0;   // W, all walls behind their pipes
    TWallSet Walls;
};

typedef std::set<CWallRoomData> TWallRoomSet;

// How the module shows its values, in its dialogs and in its report alike
// (the report prints the text these give for a value).
// A zone's pipe pitch and area as the wall's zone table holds them: the
// table is read back when the wall is accepted.
QString ZoneInputText(double value);
// A zone's results: coolant and wall temperatures, heat fluxes.
QString ZoneResultText(double value);
// A wall's pipe length, area and heat fluxes as the room's table of walls
// shows them (and the lengths and areas the report sums from them).
QString WallTotalText(double value);
// A room's heat flux into the room and behind its walls.
QString RoomHeatText(double value);

namespace XmlNames
{
inline QString Module() { return QStringLiteral("QuorelWarmWall"); }
inline QString Room() { return QStringLiteral("Room"); }
inline QString Wall() { return QStringLiteral("Wall"); }
inline QString Zone() { return QStringLiteral("WallZone"); }
} // namespace XmlNames

// Writers write the record's children into the element the writer has open
// (or append them to the element the caller created);
// readers fill a fresh record (sets are added to, the first key stays): a
// missing value keeps the fresh record's, a refused one (outside its range,
// no number) is noted and reads the fresh record's value too.
void WriteWallZone(QuorelAuxiliary::CProjectElementWriter& writer, const CWallZoneData& zone);
bool ReadWallZone(const QDomElement& element, CWallZoneData& zone);
void WriteHeatedWall(QuorelAuxiliary::CProjectElementWriter& writer, const CHeatedWallData& wall);
bool ReadHeatedWall(const QDomElement& element, CHeatedWallData& wall);
void WriteWallRoom(QuorelAuxiliary::CProjectElementWriter& writer, const CWallRoomData& room);
void WriteWallRoom(QDomDocument& doc, QDomElement& element, const CWallRoomData& room);
bool ReadWallRoom(const QDomElement& element, CWallRoomData& room);

} // namespace QuorelWarmWall
