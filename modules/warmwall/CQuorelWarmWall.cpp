#include "CQuorelWarmWall.h"

#include "CTab_01.h"
#include "CTab_02.h"

namespace QuorelWarmWall
{

namespace
{

// The skeleton's messages in the module's table: a second layout, no
// databases, no project data, no report library, a library that is no report
// manager, no report manager made.
const QuorelModuleSkeleton::CSkeletonMessageNumbers MessageNumbers = {10, 13, 11, 23, 24, 25};

const QuorelSurfaceLoops::CSurfaceModuleTexts Texts = {"Расчёт водяных теплых стен. Этап 1",
                                                       "Расчёт водяных теплых стен. Этап 2",
                                                       "Расчёт водяных тёплых стен"};

} // namespace

CQuorelWarmWall::CQuorelWarmWall(QWidget* parent)
    : CSurfaceModule(parent,
                     QuorelSurfaceLoops::SurfaceIdentity(
                         14, XmlNames::Module(),
                         "Модуль содержит необходимые виды, процедуры и типы данных для расчёта настенного отопления",
                         "Тёплые стены"),
                     MessageNumbers, Texts)
{
}

CQuorelWarmWall::~CQuorelWarmWall() = default;

void CQuorelWarmWall::WriteRoom(QDomDocument& document, QDomElement& roomElement, const CWallRoomData& room)
{
    WriteWallRoom(document, roomElement, room);
}

bool CQuorelWarmWall::ReadRoom(const QDomElement& roomElement, TWallRoomSet& rooms)
{
    CWallRoomData room;
    const bool ok = ReadWallRoom(roomElement, room);
    rooms.insert(room);
    return ok;
}

} // namespace QuorelWarmWall
