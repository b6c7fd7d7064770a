/*
 * Gives the CSurfaceModule base its identity and texts, and converts one room map entry to its
 * project element and back.
 */
#include "CQuorelWarmFloor.h"

#include "CTab_01.h"
#include "CTab_02.h"

namespace QuorelWarmFloor
{

namespace
{

// The page captions and the heat report's title.
const QuorelSurfaceLoops::CSurfaceModuleTexts Texts = {"Расчёт водяных теплых полов. Этап 1",
                                                       "Расчёт водяных теплых полов. Этап 2",
                                                       "Расчёт водяных тёплых полов"};

} // namespace

CQuorelWarmFloor::CQuorelWarmFloor(QWidget* parent)
    : CSurfaceModule(parent,
                     QuorelSurfaceLoops::SurfaceIdentity(
                         QuorelInterfaces::ModuleWarmFloor, XmlNames::Module(),
                         "Модуль содержит необходимые виды, процедуры и типы данных для расчёта напольного отопления",
                         "Тёплые полы"),
                     Texts)
{
}

// Defaulted here, where both tab classes are complete types; the header only forward-declares
// them.
CQuorelWarmFloor::~CQuorelWarmFloor() = default;

void CQuorelWarmFloor::WriteRoom(QuorelAuxiliary::CProjectElementWriter& writer, const TFloorRoomMap::value_type& entry)
{
    // The map key is not passed on: ReadRoom takes it from RoomName again, so the two must agree.
    WriteFloorRoom(writer, entry.second);
}

bool CQuorelWarmFloor::ReadRoom(const QDomElement& roomElement, TFloorRoomMap& rooms)
{
    CFloorRoomData room;
    const bool ok = ReadFloorRoom(roomElement, room);
    // Added even when ok is false; a name already in the map keeps its earlier room.
    rooms.insert(std::make_pair(room.RoomName, room));
    return ok;
}

} // namespace QuorelWarmFloor
