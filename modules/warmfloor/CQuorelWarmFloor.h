#pragma once

#include "SL_SurfaceModule.h"
#include "WF_DataTypes.h"
#include "WF_Message.h"

namespace QuorelWarmFloor
{

class CTab_01;
class CTab_02;

// The underfloor-heating plug-in (module type 10): the heated-floor rooms,
// the rooms page and the loops-and-collectors page.
class CQuorelWarmFloor
    : public QuorelSurfaceLoops::CSurfaceModule<CQuorelWarmFloor, CMessage, CTab_01, CTab_02, TFloorRoomMap>
{
public:
    explicit CQuorelWarmFloor(QWidget* parent);
    ~CQuorelWarmFloor() override;

    // A room of the module's element.
    static void WriteRoom(QuorelAuxiliary::CProjectElementWriter& writer, const TFloorRoomMap::value_type& entry);
    static bool ReadRoom(const QDomElement& roomElement, TFloorRoomMap& rooms);
};

} // namespace QuorelWarmFloor
