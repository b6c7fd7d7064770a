// The heat report of the wall-heating module (report section 1): the
// calculation explained on page 1 with two formula pictures, then per room
// a title, a table heading, the zones of each wall with a wall total and a
// room total.

#include "CQuorelWarmWall.h"
#include "CTab_01.h"
#include "ReportCursor.h"
#include "ReportValue.h"
#include "SL_HeatReport.h"
#include "SL_TableRows.h"

#include <QCoreApplication>

namespace QuorelWarmWall
{

using QuorelModuleSkeleton::CReportRowCursor;
using QuorelModuleSkeleton::CReportValue;
using QuorelSurfaceLoops::HeatReportText;
using QuorelSurfaceLoops::RowRange;
using QuorelSurfaceLoops::RowsRange;

namespace
{

// Runs as the first-page step handed to the layout in LayOutHeatReport. The cell addresses are
// fixed, so this page does not depend on the rooms, and text added here needs rows that no other
// entry uses.
void WriteFirstPage(QuorelInterfaces::IReportManager* m)
{
    // Each entry takes two rows. Rows 4 to 19 explain the heat flux formula and rows 25 to 32 the
    // pipe wall resistance; the last field is true just for the two numbered paragraphs that open
    // these groups.
    static const QuorelSurfaceLoops::CExplanationLine lines[] = {
        {"A4:Y5",
         "1. При известных параметрах теплоносителя удельный тепловой поток в сторону рассчитываемого помещения "
         "определяется по формуле:",
         true},
        {"M6:Y7", "где: t тн - средняя температура теплоносителя, °C;", false},
        {"M8:Y9", "t r - температура воздуха в рассчитываемом помещении, °C;", false},
        {"M10:Y11", "b - шаг труб, см;", false},
        {"M12:Y13", "R пр,тр - приведенное сопротивление теплопередаче стенки трубы, м2 К/Вт;", false},
        {"M14:Y15", "R пр,s - приведенное сопротивление теплопередачи слоев стены за трубой, м2 К/Вт;", false},
        {"M16:Y17", "t s - температура воздуха за стеной, °C;", false},
        {"M18:Y19", "R пр,r - приведенное сопротивление теплопередаче, м2 К/Вт.", false},
        {"A25:Y26", "2. Приведенное термическое сопротивление стенок трубы определяется по формуле:", true},
        {"M27:Y28", "a вн - коэффициент тепловосприятия внутренней поверхности трубы, Вт/м2 К;", false},
        {"M29:Y30", "D дн - наружный диаметр трубы, мм;", false},
        {"M31:Y32", "D вн - внутренний диаметр трубы, мм;", false}};
    QuorelSurfaceLoops::WriteExplanation(m, lines);
    // Continues the list at rows 33 and 34. It is written apart from the table because its text is
    // joined from two pieces, the symbol being translated in a context of its own.
    m->WriteCell(0, QStringLiteral("M33:Y34"),
                 QCoreApplication::translate("CQuorelReportManager", "λ")
                     + HeatReportText(" ст - коэффициент теплопроводности стенки трубы, Вт/(м·К)."),
                 10, false, true, false);
    QuorelSurfaceLoops::InsertFormulaPictures(m, QStringLiteral("QuorelWarmWall"), 80);
}

// Fills four rows from r: the title in r and a heading of three rows below it. With r = 10 the
// title is in row 10 and the heading in rows 11 to 13. The caller reserves exactly these four
// rows, so a further heading row needs a larger reservation there.
void WriteRoomHeading(QuorelInterfaces::IReportManager* m, int r, const CWallRoomData& room)
{
    m->WriteCell(0, RowRange("A%1:Y%1", r), HeatReportText("Помещение: ") + room.RoomName, 10, true, false, false);
    // The two numbers are the first and last heading row of a cell, counted from 0. "Стена" with
    // 0, 2 spans all three rows, while "Шаг труб" with 0, 1 leaves row 2 for its unit.
    static const QuorelSurfaceLoops::CHeadingCell cells[] = {
        {"A%1:C%2", 0, 2, "Стена"},        {"D%1:E%2", 0, 2, "Номер зоны"},
        {"F%1:G%2", 0, 1, "Шаг труб"},     {"F%1:G%2", 2, 2, "см"},
        {"H%1:I%2", 0, 1, "Площадь зоны"}, {"H%1:I%2", 2, 2, "м2"},
        {"J%1:K%2", 0, 1, "Длина труб нетто"}, {"J%1:K%2", 2, 2, "м"},
        {"L%1:Q%2", 0, 0, "Температура теплоносителя"},
        {"L%1:M%2", 1, 1, "вход"},         {"N%1:O%2", 1, 1, "выход"},
        {"P%1:Q%2", 1, 1, "средняя"},      {"L%1:M%2", 2, 2, "°C"},
        {"N%1:O%2", 2, 2, "°C"},           {"P%1:Q%2", 2, 2, "°C"},
        {"R%1:U%2", 0, 0, "Удельный тепловой поток"},
        {"R%1:S%2", 1, 1, "перед труб."},  {"T%1:U%2", 1, 1, "за трубой"},
        {"R%1:S%2", 2, 2, "Вт/м2"},        {"T%1:U%2", 2, 2, "Вт/м2"},
        {"V%1:Y%2", 0, 0, "Температура стены"},
        {"V%1:W%2", 1, 1, "перед труб."},  {"X%1:Y%2", 1, 1, "за трубой"},
        {"V%1:W%2", 2, 2, "°C"},           {"X%1:Y%2", 2, 2, "°C"}};
    QuorelSurfaceLoops::WriteHeading(m, 1, r + 1, cells);
}

// Net pipe length of a zone; 0 for a zone without a pitch.
double ZoneLength(const CWallZoneData& zone)
{
    // The pitch is in cm and the area in m2, hence the factor 100: 3 m2 at a pitch of 15 cm give
    // 300 / 15 = 20 m.
    return zone.PipeStep != 0.0 ? zone.ZoneSquare * 100.0 / zone.PipeStep : 0.0;
}

// A value in a cell of the report as the module's dialogs show it.
void WriteShown(QuorelInterfaces::IReportManager* m, int border, const QString& range, double value,
                QString (*shown)(double), int size, bool emphasised)
{
    // Passes on both the number and its text, so the formatter chosen by the caller decides the
    // digits the reader sees.
    CReportValue::Shown(value, shown(value)).Write(m, border, range, size, true, emphasised, emphasised);
}

// A wall's or a room's heat flux, with its unit.
QString Watts(double value, QString (*shown)(double))
{
    return shown(value) + HeatReportText(" Вт");
}

// Writes one row per zone and then the wall's total row, starting at row w. With w = 20 and two
// zones, the zones are in rows 20 and 21 and the total is in row 22. LayOutHeatReport reserves the
// number of zones plus one, and the two must agree.
void WriteWall(QuorelInterfaces::IReportManager* m, int w, const CHeatedWallData& wall)
{
    // r moves down with the zones while w keeps the first row, since the name cell written at the
    // end needs both.
    int r = w;
    for (const CWallZoneData& zone : wall.WallZones)
    {
        // Zone ids count from 0 and the report from 1, so id 0 is printed as 1.
        m->WriteNumber(1, RowRange("D%1:E%1", r), zone.WallZoneID + 1u, 0, 8, true, false, false);
        // The pitch and area as the zone table shows them, the results as
        // the table of zone results; the zone's pipe length, shown nowhere
        // else, as the wall's.
        const struct
        {
            const char* columns;
            double value;
            QString (*shown)(double);
        } cells[] = {{"F%1:G%1", zone.PipeStep, ZoneInputText},
                     {"H%1:I%1", zone.ZoneSquare, ZoneInputText},
                     {"J%1:K%1", ZoneLength(zone), WallTotalText},
                     {"L%1:M%1", zone.TempIN, ZoneResultText},
                     {"N%1:O%1", zone.TempOUT, ZoneResultText},
                     {"P%1:Q%1", zone.TempAVR, ZoneResultText},
                     {"R%1:S%1", zone.HeatFluxBefore, ZoneResultText},
                     {"T%1:U%1", zone.HeatFluxAfter, ZoneResultText},
                     {"V%1:W%1", zone.TempWallSurfaceBefore, ZoneResultText},
                     {"X%1:Y%1", zone.TempWallSurfaceAfter, ZoneResultText}};
        for (const auto& cell : cells)
            WriteShown(m, 1, RowRange(cell.columns, r), cell.value, cell.shown, 8, false);
        ++r;
    }
    // r is now one past the last zone. For a wall without zones it still equals w, and the total
    // is the wall's only row.
    m->WriteCell(1, RowRange("D%1:E%1", r), HeatReportText("ИТОГО:"), 8, false, true, true);
    // The totals are the values stored in the wall, not sums made here, so they show what the wall
    // held when the report was written.
    WriteShown(m, 1, RowRange("H%1:I%1", r), wall.WallSquare, WallTotalText, 10, true);
    WriteShown(m, 1, RowRange("J%1:K%1", r), wall.PipeLengthCommon, WallTotalText, 10, true);
    // The zone rows above give W/m2 in this column, as the heading says, but the wall's total is
    // in W, so the unit is written into the cell.
    m->WriteCell(1, RowRange("R%1:S%1", r), Watts(wall.HeatFluxBefore2, WallTotalText), 8, true, true, true);
    m->WriteCell(1, RowRange("T%1:U%1", r), Watts(wall.HeatFluxAfter2, WallTotalText), 8, true, true, true);
    m->WriteCell(1, RowsRange("A%1:C%2", r, w), wall.WallName, 10, true, true, false);
}

// Writes the single row that closes a room. Area and length come from the caller, which sums them
// over the walls, while the heat comes from the room's own stored fields.
void WriteRoomTotal(QuorelInterfaces::IReportManager* m, int r, const CWallRoomData& room, double area,
                    double length)
{
    // Columns without a total are written as empty cells with the same border argument, so that
    // the row's cells cover A to Y without a gap.
    m->WriteCell(3, RowRange("A%1:C%1", r), QString(), 8, true, false, false);
    m->WriteCell(3, RowRange("D%1:E%1", r), HeatReportText("ВСЕГО:"), 8, false, true, true);
    m->WriteCell(3, RowRange("F%1:G%1", r), QString(), 8, true, false, false);
    WriteShown(m, 3, RowRange("H%1:I%1", r), area, WallTotalText, 8, true);
    WriteShown(m, 3, RowRange("J%1:K%1", r), length, WallTotalText, 8, true);
    m->WriteCell(3, RowRange("L%1:Q%1", r), QString(), 8, true, false, false);
    m->WriteCell(3, RowRange("R%1:S%1", r), Watts(room.HeatFluxBefore2, RoomHeatText), 8, true, true, true);
    m->WriteCell(3, RowRange("T%1:U%1", r), Watts(room.HeatFluxAfter2, RoomHeatText), 8, true, true, true);
    m->WriteCell(3, RowRange("V%1:Y%1", r), QString(), 8, true, false, false);
}

// Lays the report out; with no report manager it only counts the pages.
int LayOutHeatReport(QuorelInterfaces::IReportManager* m, const TWallRoomSet& rooms)
{
    // Counting and writing share this one pass. The cursor calls stay outside the checks of m: if
    // one ran only when writing, the page count would no longer match the report.
    return QuorelSurfaceLoops::LayOutHeatReport(
        m, WriteFirstPage, !rooms.empty(), [&rooms](QuorelInterfaces::IReportManager* m, CReportRowCursor& cursor) {
            for (const CWallRoomData& room : rooms)
            {
                // The title stays with the heading.
                const int heading = cursor.Place(4);
                if (m)
                    WriteRoomHeading(m, heading, room);
                double area = 0.0;
                double length = 0.0;
                for (const CHeatedWallData& wall : room.Walls)
                {
                    area += wall.WallSquare;
                    length += wall.PipeLengthCommon;
                    // One row per zone and one for the total, asked for in one call: a wall of
                    // three zones takes four rows. The result is the row where WriteWall starts.
                    const int first = cursor.Place(static_cast<int>(wall.WallZones.size()) + 1);
                    if (m)
                        WriteWall(m, first, wall);
                }
                // Runs for a room without walls too, which then shows an area and a length of
                // zero.
                const int total = cursor.Place(1);
                if (m)
                    WriteRoomTotal(m, total, room, area, length);
                cursor.Skip(1);
            }
        });
}

} // namespace

void CTab_01::WriteHeatReport(QuorelInterfaces::IReportManager* reportManager)
{
    // Without this check a null manager would still run the whole layout, just to count pages and
    // drop the result.
    if (reportManager)
        LayOutHeatReport(reportManager, m_pModule->GetRooms());
}

// Gets the number by running the same layout without a manager, so a change to the rows above
// reaches the count by itself.
int CTab_01::ReportPageCount() const
{
    return LayOutHeatReport(nullptr, m_pModule->GetRooms());
}

// Counts the pages first, then hands the printing code two callbacks, one for the pipe data and
// one for the content. Both read the module's own rooms, so these must not change between the
// count and the writing.
void CTab_01::Report(QuorelInterfaces::ReportOutput kind)
{
    const TWallRoomSet& rooms = m_pModule->GetRooms();
    QuorelSurfaceLoops::PrintHeatReport(
        this, m_pModule, *m_pMessage, kind, ReportPageCount(),
        [&rooms](QuorelInterfaces::IReportManager* manager) {
            // Both begin() calls below need an element, so an empty project or a first room
            // without walls leaves the pipe data unset.
            if (rooms.empty() || rooms.begin()->Walls.empty())
                return;
            // The pipe passed on is that of the first wall of the first room, in the order of the
            // sets; the other walls are not consulted.
            const CHeatedWallData& wall = *rooms.begin()->Walls.begin();
            manager->SetPipeData(wall.PipeType, wall.PipeDiamOutside, wall.PipeDiamInside, wall.PipeUndulation,
                                 wall.PipeLambda);
        },
        [this](QuorelInterfaces::IReportManager* manager) { WriteHeatReport(manager); });
}

} // namespace QuorelWarmWall
