// Pictures of the surface-heating modules: underfloor heating, wall heating
// and snow melting of open areas.

#include "ShotContext.h"

#include <QTableWidget>

namespace QuorelManual
{

namespace
{

// The shared loops-and-collectors page with its loop dialog.
void ShootLoopsPage(CShotContext& context, int index, const QString& page, const QString& loop)
{
    // The page has to be entered first, because SavePage pictures whichever page is current.
    QWidget* loops = context.ShowPage(index);
    context.SavePage(page);
    // An empty loop name means that only the page is pictured, as for wall heating and snow
    // melting.
    if (!loop.isEmpty())
        EditFirstRow(context.Session(), loops, "m_pLoopsTable", "m_pModLoopBtn", loop);
}

} // namespace

void ShootWarmFloor(CShotContext& context)
{
    CShotSession& session = context.Session();
    // The module is shown only after its example has opened, so a failed opening leaves no
    // pictures of empty pages.
    if (!context.OpenExample(QStringLiteral("warmfloor.xml")) || !context.ShowModule(10))
        return;
    QWidget* rooms = context.ShowPage(0);
    context.SavePage(QStringLiteral("warmfloor_rooms"));
    EditFirstRow(session, rooms, "m_pRoomsTable", "m_pModRoomBtn", QStringLiteral("warmfloor_room"));
    ShootLoopsPage(context, 1, QStringLiteral("warmfloor_loops"), QStringLiteral("warmfloor_loop"));
}

void ShootWarmWall(CShotContext& context)
{
    CShotSession& session = context.Session();
    if (!context.OpenExample(QStringLiteral("warmwall.xml")) || !context.ShowModule(14))
        return;
    QWidget* rooms = context.ShowPage(0);
    context.SavePage(QStringLiteral("warmwall_rooms"));
    // The lambda runs on the room dialog while it is still open, after warmwall_room is saved. By
    // then the room's entry has left the queue, so the wall dialog opened from it is matched with
    // warmwall_wall; the wall closes first, then the room is cancelled.
    EditFirstRow(session, rooms, "m_pRoomsTable", "m_pModRoomBtn", QStringLiteral("warmwall_room"),
                 [&session](QDialog* room) {
                     EditFirstRow(session, room, "m_pWallsTable", "m_pModWallBtn", QStringLiteral("warmwall_wall"));
                 });
    ShootLoopsPage(context, 1, QStringLiteral("warmwall_loops"), QString());
}

void ShootWarmSquare(CShotContext& context)
{
    // No dialog is opened from this module's pages, so three pages give exactly three pictures.
    if (!context.OpenExample(QStringLiteral("warmsquare.xml")) || !context.ShowModule(16))
        return;
    context.ShowPage(0);
    context.SavePage(QStringLiteral("warmsquare_step1"));
    context.ShowPage(1);
    context.SavePage(QStringLiteral("warmsquare_step2"));
    ShootLoopsPage(context, 2, QStringLiteral("warmsquare_loops"), QString());
}

} // namespace QuorelManual
