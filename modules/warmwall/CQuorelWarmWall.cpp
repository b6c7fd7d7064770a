/*
 * Gives the shared surface-module base what is particular to heated walls: the module's identity,
 * its titles, and the writing and reading of one room, passed on to WriteWallRoom and
 * ReadWallRoom.
 */
#include "CQuorelWarmWall.h"

#include "CTab_01.h"
#include "CTab_02.h"

namespace QuorelWarmWall
{

namespace
{

// The page captions and the heat report's title.
const QuorelSurfaceLoops::CSurfaceModuleTexts Texts = {"Расчёт водяных теплых стен. Этап 1",
                                                       "Расчёт водяных теплых стен. Этап 2",
                                                       "Расчёт водяных тёплых стен"};

} // namespace

CQuorelWarmWall::CQuorelWarmWall(QWidget* parent)
    : CSurfaceModule(parent,
                     QuorelSurfaceLoops::SurfaceIdentity(
                         QuorelInterfaces::ModuleWarmWall, XmlNames::Module(),
                         "Модуль содержит необходимые виды, процедуры и типы данных для расчёта настенного отопления",
                         "Тёплые стены"),
                     Texts)
{
}

CQuorelWarmWall::~CQuorelWarmWall() = default;

void CQuorelWarmWall::WriteRoom(QuorelAuxiliary::CProjectElementWriter& writer, const CWallRoomData& room)
{
    WriteWallRoom(writer, room);
}

bool CQuorelWarmWall::ReadRoom(const QDomElement& roomElement, TWallRoomSet& rooms)
{
    CWallRoomData room;
    const bool ok = ReadWallRoom(roomElement, room);
    // The room is put into the set even when ReadWallRoom reports a failure, with whatever it
    // holds by then; only the return value tells the caller.
    rooms.insert(room);
    return ok;
}

} // namespace QuorelWarmWall
