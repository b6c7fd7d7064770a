#pragma once

#include "SL_SurfaceModule.h"
#include "WW_DataTypes.h"
#include "WW_Message.h"

namespace QuorelWarmWall
{

class CTab_01;
class CTab_02;

// The wall-heating plug-in (module type 14): rooms with heated walls, the
// rooms page and the loops-and-collectors page of the walls.
class CQuorelWarmWall
    : public QuorelSurfaceLoops::CSurfaceModule<CQuorelWarmWall, CMessage, CTab_01, CTab_02, TWallRoomSet>
{
public:
    explicit CQuorelWarmWall(QWidget* parent);
    ~CQuorelWarmWall() override;

    // A room of the module's element.
    static void WriteRoom(QuorelAuxiliary::CProjectElementWriter& writer, const CWallRoomData& room);
    static bool ReadRoom(const QDomElement& roomElement, TWallRoomSet& rooms);
};

} // namespace QuorelWarmWall
