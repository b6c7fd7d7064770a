#include "CQuorelWarmFloor.h"

#include "CTab_01.h"
#include "CTab_02.h"

namespace QuorelWarmFloor
{

namespace
{

// The skeleton's messages in the module's table: a second layout, no
// databases, no project data, no report library, a library that is no report
// manager, no report manager made.
const QuorelModuleSkeleton::CSkeletonMessageNumbers MessageNumbers = {9, 12, 10, 19, 20, 21};

const QuorelSurfaceLoops::CSurfaceModuleTexts Texts = {"Расчёт водяных теплых полов. Этап 1",
                                                       "Расчёт водяных теплых полов. Этап 2",
                                                       "Расчёт водяных тёплых полов"};

} // namespace

CQuorelWarmFloor::CQuorelWarmFloor(QWidget* parent)
    : CSurfaceModule(parent,
                     QuorelSurfaceLoops::SurfaceIdentity(
                         10, XmlNames::Module(),
                         "Модуль содержит необходимые виды, процедуры и типы данных для расчёта напольного отопления",
                         "Тёплые полы"),
                     MessageNumbers, Texts)
{
}

CQuorelWarmFloor::~CQuorelWarmFloor() = default;

void CQuorelWarmFloor::WriteRoom(QDomDocument& document, QDomElement& roomElement,
                                 const TFloorRoomMap::value_type& entry)
{
    WriteFloorRoom(document, roomElement, entry.second);
}

bool CQuorelWarmFloor::ReadRoom(const QDomElement& roomElement, TFloorRoomMap& rooms)
{
    CFloorRoomData room;
    const bool ok = ReadFloorRoom(roomElement, room);
    rooms.insert(std::make_pair(room.RoomName, room));
    return ok;
}

} // namespace QuorelWarmFloor
