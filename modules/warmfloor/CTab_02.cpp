#include "CTab_02.h"

#include "CQuorelWarmFloor.h"

#include <cmath>

namespace QuorelWarmFloor
{

namespace
{

QuorelSurfaceLoops::CLoopsPageMessages Numbers()
{
    QuorelSurfaceLoops::CLoopsPageMessages numbers;
    numbers.deleteLoop = 5;
    numbers.roomMissing = 8;
    numbers.wallMissing = 8;
    numbers.loopMissing = 17;
    numbers.collectorTemperature = 18;
    numbers.coolantRefused = 27;
    numbers.noTempDiff = 29;
    numbers.noCoolantProperties = 30;
    numbers.notANumber = 26;
    return numbers;
}

} // namespace

double RoomPipeLength(const CFloorRoomData& room)
{
    double length = 0.0;
    if (room.RegionalZone.PipeStep > 0.0)
        length += room.RegionalZone.FlatSquare / (room.RegionalZone.PipeStep * 0.01);
    if (room.MainZone.PipeStep > 0.0)
        length += room.MainZone.FlatSquare / (room.MainZone.PipeStep * 0.01);
    return length;
}

CTab_02::CTab_02(CQuorelWarmFloor* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : CModuleLoopsPage(module, module->GetLoopSettings(), QStringLiteral("QuorelWarmFloor"), messages, Numbers(), false,
                       parent),
      m_pModule(module)
{
    setObjectName(QStringLiteral("WF_CTab02"));
}

CTab_02::~CTab_02() = default;

QuorelSurfaceLoops::TSurfaces CTab_02::Surfaces()
{
    QuorelSurfaceLoops::TSurfaces surfaces;
    const double tempDiff = LoopTempDiff(m_pModule->GetLoopSettings().TempDiff);
    for (const auto& entry : m_pModule->GetRooms())
    {
        const CFloorRoomData& room = entry.second;
        QuorelSurfaceLoops::CSurface surface;
        surface.Room = room.RoomName;
        surface.Label = room.RoomName;
        surface.MeanTemperature = room.AverTempCoolant;
        surface.TempDiff = tempDiff;
        surface.HideZoneChoice = room.RegionalZone.FlatSquare == 0.0;
        surface.HeatFluxMain = room.MainZone.HeatFluxPog;
        surface.PipeDiamInside = room.PipeDiamInside;
        surface.PipeUndulation = room.PipeUndulation;
        surface.PipeLengthCommon = RoomPipeLength(room);
        surface.HeatFluxEdge = room.RegionalZone.HeatFluxPog;
        surface.SquareEdge = room.RegionalZone.FlatSquare;
        surface.PipeStepEdge = room.RegionalZone.PipeStep;
        surface.SquareMain = room.FlatSquareSumm - room.RegionalZone.FlatSquare;
        surface.Loops = room.Loop;
        surfaces.push_back(surface);
    }
    return surfaces;
}

void CTab_02::StoreSurfaces(const QuorelSurfaceLoops::TSurfaces& surfaces)
{
    TFloorRoomMap& rooms = m_pModule->GetRooms();
    for (const QuorelSurfaceLoops::CSurface& surface : surfaces)
    {
        const auto it = rooms.find(surface.Room);
        if (it == rooms.end())
            continue;
        it->second.Loop = surface.Loops;
        it->second.PipeLengthCommon = surface.PipeLengthCommon;
    }
}

QStringList CTab_02::RoomNames()
{
    QStringList names;
    for (const auto& entry : m_pModule->GetRooms())
        names << entry.first;
    return names;
}

QStringList CTab_02::WallNames(const QString& room)
{
    Q_UNUSED(room);
    return QStringList();
}

// The loops are calculated with the difference the page shows and saves,
// every digit of it; below 1 K none is taken.
double CTab_02::LoopTempDiff(double typed) const
{
    return std::isfinite(typed) && typed >= 1.0 ? typed : 0.0;
}

} // namespace QuorelWarmFloor
