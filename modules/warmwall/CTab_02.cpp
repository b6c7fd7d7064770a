/*
 * Feeds the heated walls of the module's rooms to the shared loops page and takes the edited loops
 * back. Surfaces flattens rooms and walls into one surface per wall, carrying the room and wall
 * names. StoreSurfaces uses that pair of names to find each wall again and replaces the module's
 * room set. The rooms stay in the module, so the name lists read its current state.
 */
#include "CTab_02.h"

#include "CQuorelWarmWall.h"

#include <map>
#include <utility>

namespace QuorelWarmWall
{

namespace
{

// The page asks for its texts by these numbers, so they must match the module's own message table;
// 28 is also what CWallDialog shows for an input that is not a number.
QuorelSurfaceLoops::CLoopsPageMessages Numbers()
{
    QuorelSurfaceLoops::CLoopsPageMessages numbers;
    numbers.deleteLoop = 5;
    numbers.roomMissing = 9;
    numbers.wallMissing = 22;
    numbers.loopMissing = 18;
    numbers.collectorTemperature = 19;
    numbers.coolantRefused = 29;
    numbers.noTempDiff = 30;
    numbers.noCoolantProperties = 31;
    numbers.notANumber = 28;
    return numbers;
}

} // namespace

// The base is built before m_pModule is set, so its arguments use the module parameter, which must
// not be null.
CTab_02::CTab_02(CQuorelWarmWall* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : CModuleLoopsPage(module, module->GetLoopSettings(), QStringLiteral("QuorelWarmWall"), messages, Numbers(), true,
                       parent),
      m_pModule(module)
{
    setObjectName(QStringLiteral("WW_CTab02"));
}

CTab_02::~CTab_02() = default;

QuorelSurfaceLoops::TSurfaces CTab_02::Surfaces()
{
    QuorelSurfaceLoops::TSurfaces surfaces;
    for (const CWallRoomData& room : m_pModule->GetRooms())
        for (const CHeatedWallData& wall : room.Walls)
        {
            QuorelSurfaceLoops::CSurface surface;
            surface.Room = room.RoomName;
            surface.Wall = wall.WallName;
            surface.Label = room.RoomName + QLatin1Char(':') + wall.WallName;
            // Supply 50 and return 42.5 give a mean of 46.25.
            surface.MeanTemperature = (wall.TempHeatCarrierIN + wall.TempHeatCarrierOUT) * 0.5;
            // Each wall's loops work with the wall's own temperature
            // difference, as it is (50 -> 42.5 °C is 7.5 K).
            surface.TempDiff = wall.TempHeatCarrierIN - wall.TempHeatCarrierOUT;
            surface.HideZoneChoice = true;
            // Both sides' fluxes per unit of pipe length: 300 and 60 over 40 give 9. A wall with
            // no length yet gets 0 instead of a division by zero.
            surface.HeatFluxMain = wall.PipeLengthCommon > 0.0
                ? (wall.HeatFluxBefore2 + wall.HeatFluxAfter2) / wall.PipeLengthCommon
                : 0.0;
            surface.PipeDiamInside = wall.PipeDiamInside;
            surface.PipeUndulation = wall.PipeUndulation;
            surface.PipeLengthCommon = wall.PipeLengthCommon;
            surface.SquareMain = wall.WallSquare;
            surface.Loops = wall.Loops;
            surfaces.push_back(surface);
        }
    return surfaces;
}

void CTab_02::StoreSurfaces(const QuorelSurfaceLoops::TSurfaces& surfaces)
{
    // The loops of each wall by room and wall, looked up once per wall.
    std::map<std::pair<QString, QString>, const QuorelSurfaceLoops::TLoopSet*> loops;
    // The map points into the caller's surfaces, which outlive it here.
    for (const QuorelSurfaceLoops::CSurface& surface : surfaces)
        loops[std::make_pair(surface.Room, surface.Wall)] = &surface.Loops;
    TWallRoomSet rooms;
    // Set elements are const, so rooms and walls are copied, changed and inserted into new sets.
    for (CWallRoomData room : m_pModule->GetRooms())
    {
        TWallSet walls;
        for (CHeatedWallData wall : room.Walls)
        {
            const auto found = loops.find(std::make_pair(room.RoomName, wall.WallName));
            // A wall without a matching surface keeps its loops.
            if (found != loops.end())
                wall.Loops = *found->second;
            walls.insert(walls.end(), wall);
        }
        room.Walls = walls;
        rooms.insert(rooms.end(), room);
    }
    // Iterators and references into the old rooms end here.
    m_pModule->GetRooms() = rooms;
}

QStringList CTab_02::RoomNames()
{
    QStringList names;
    for (const CWallRoomData& room : m_pModule->GetRooms())
        names << room.RoomName;
    return names;
}

QStringList CTab_02::WallNames(const QString& room)
{
    QStringList names;
    // An unknown room gives an empty list.
    const auto it = m_pModule->GetRooms().find(CWallRoomData(room));
    if (it != m_pModule->GetRooms().end())
        for (const CHeatedWallData& wall : it->Walls)
            names << wall.WallName;
    return names;
}

} // namespace QuorelWarmWall
