// The heat report of the underfloor-heating module (report section 1): the
// two calculation methods with their formula pictures on page 1, then one
// block of rows per room.

#include "CQuorelWarmFloor.h"
#include "CTab_01.h"
#include "ReportCursor.h"
#include "ReportValue.h"
#include "SL_HeatReport.h"
#include "SL_LayerTable.h"
#include "SL_TableRows.h"
#include "WF_Fields.h"

#include <functional>

namespace QuorelWarmFloor
{

using QuorelModuleSkeleton::CReportRowCursor;
using QuorelModuleSkeleton::CReportValue;
using QuorelSurfaceLoops::HeatReportText;
using QuorelSurfaceLoops::RowsRange;

namespace
{

// The material of a layer name "group: material"; empty when the name does
// not split into exactly two parts.
QString MaterialOf(const QString& layerName)
{
    // Empty parts are dropped before the count, so "РАСТВОРЫ:" and ":Стяжка" both give one part
    // and no material, as does "A:B:C" with its three. The part after the colon is returned
    // untrimmed: "РАСТВОРЫ: Стяжка" gives " Стяжка" with its leading space.
    const QStringList parts = layerName.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return parts.size() == 2 ? parts.at(1) : QString();
}

// Number of layer lines of a room's block; a room without layers gets one line.
int LayerLines(const CFloorRoomData& room)
{
    // The longer of the two layer tables decides: 3 layers over and 1 under give 3 lines. The
    // floor of 1 keeps two sheet rows for a room without layers, so its name and numbers have
    // cells to stand in and no range ends above its start.
    return std::max<int>(1, std::max(room.LayerMaterialOver.size(), room.LayerMaterialUnder.size()));
}

// The text sits at fixed cells, since it stands once, ahead of the room blocks whose rows the
// cursor hands out. Rows 20 to 24, between the two methods, take no text.
void WriteFirstPage(QuorelInterfaces::IReportManager* m)
{
    static const QuorelSurfaceLoops::CExplanationLine lines[] = {
        {"A4:Y5", "1. При известном удельном тепловом потоке расчет ведется по формуле:", true},
        {"M6:Y7", "где: t тн - средняя температура теплоносителя, °C;", false},
        {"M8:Y9", "t в - температура воздуха в помещении, °C;", false},
        {"M10:Y11", "q в - удельный тепловой поток по направлению \"вверх\", Вт/м2;", false},
        {"M12:Y13", "Rв,пр - приведенное сопротивление теплопередаче слоев пола над трубами, м2 К/Вт;", false},
        {"M14:Y15", "b - шаг труб тёплого пола, см;", false},
        {"M16:Y17", "Rтр,пр - приведенное сопротивление теплопередачи стенки трубы, м2 К/Вт;", false},
        {"M18:Y19", "a - отношение удельных тепловых потоков по направлениям \"вниз\" / \"вверх\".", false},
        {"A25:Y26",
         "2. При известной средней температуре теплоносителя удельный тепловой поток по направлению \"вверх\" "
         "определяется путем решения уравнения:",
         true}};
    QuorelSurfaceLoops::WriteExplanation(m, lines);
    QuorelSurfaceLoops::InsertFormulaPictures(m, QStringLiteral("QuorelWarmFloor"), 120);
}

void WriteHeader(QuorelInterfaces::IReportManager* m, int r)
{
    // The two numbers of a cell are the first and last of the three heading rows it spans, counted
    // from 0. With r = 10, "Помещение" (0, 2) covers rows 10 to 12 and "Материал" (1, 2) rows 11
    // and 12.
    static const QuorelSurfaceLoops::CHeadingCell cells[] = {
        {"A%1:B%2", 0, 2, "Помещение"}, {"C%1:C%2", 0, 1, "tв"},      {"C%1:C%2", 2, 2, "°C"},
        {"D%1:D%2", 0, 1, "tн"},        {"D%1:D%2", 2, 2, "°C"},      {"E%1:J%2", 0, 0, "Слои пола над трубами"},
        {"E%1:I%2", 1, 2, "Материал"},  {"J%1:J%2", 1, 1, "D"},       {"J%1:J%2", 2, 2, "см"},
        {"K%1:Q%2", 0, 0, "Слои пола под трубами"},                   {"K%1:P%2", 1, 2, "Материал"},
        {"Q%1:Q%2", 1, 1, "D"},         {"Q%1:Q%2", 2, 2, "см"},      {"R%1:R%2", 2, 2, "Вт"},
        {"S%1:S%2", 0, 0, "Шаг"},       {"S%1:S%2", 1, 1, "b"},       {"S%1:S%2", 2, 2, "см"},
        {"T%1:U%2", 0, 0, "t пола"},    {"T%1:T%2", 1, 1, "max"},     {"T%1:T%2", 2, 2, "°C"},
        {"U%1:U%2", 1, 1, "min"},       {"U%1:U%2", 2, 2, "°C"},      {"V%1:X%2", 0, 0, "Тепловой поток"},
        {"V%1:V%2", 1, 1, "q в"},       {"V%1:V%2", 2, 2, "Вт/м2"},   {"W%1:W%2", 2, 2, "Вт/м2"},
        {"X%1:X%2", 1, 1, "q пог."},    {"X%1:X%2", 2, 2, "Вт/м.п."}, {"Y%1:Y%2", 0, 1, "tтн"},
        {"Y%1:Y%2", 2, 2, "°C"}};
    QuorelSurfaceLoops::WriteHeading(m, 3, r, cells);
    // The table above leaves two gaps, the upper two rows of column R and the middle row of W;
    // these two calls fill them. A change to the heading's rows has to be made here as well.
    m->WriteCell(3, RowsRange("R%1:R%2", r, r + 1), HeatReportText("Поток в пом"), 7, true, false, false);
    m->WriteCell(3, RowsRange("W%1:W%2", r + 1, r + 1), QStringLiteral("q ") + HeatReportText("∑"), 8, true, false,
                 false);
}

// Writes one room's block from row s down. The caller must have placed 2 * LayerLines(room) rows
// there, because the height is worked out again here from the same function. Layer cells take two
// sheet rows each, while the name and the numbers span the whole block.
void WriteRoom(QuorelInterfaces::IReportManager* m, int s, const CFloorRoomData& room)
{
    const int lines = LayerLines(room);
    // One past the block's last row: s = 10 with 3 layer lines gives e = 16, and the ranges below
    // end at e - 1 = 15.
    const int e = s + 2 * lines;
    // Both tables are walked in step, but each iterator stops at its own end; the shorter table
    // leaves its remaining lines unwritten.
    auto over = room.LayerMaterialOver.begin();
    auto under = room.LayerMaterialUnder.begin();
    for (int i = 0, r = s; i < lines; ++i, r += 2)
    {
        if (over != room.LayerMaterialOver.end())
        {
            m->WriteCell(1, RowsRange("E%1:I%2", r, r + 1), MaterialOf(over->LayerMaterial), 8, false, false, false);
            CReportValue::Shown(over->Thickness, QuorelSurfaceLoops::LayerCellText(over->Thickness))
                .Write(m, 1, RowsRange("J%1:J%2", r, r + 1), 8, true, false, false);
            ++over;
        }
        if (under != room.LayerMaterialUnder.end())
        {
            m->WriteCell(1, RowsRange("K%1:P%2", r, r + 1), MaterialOf(under->LayerMaterial), 8, false, false, false);
            CReportValue::Shown(under->Thickness, QuorelSurfaceLoops::LayerCellText(under->Thickness))
                .Write(m, 1, RowsRange("Q%1:Q%2", r, r + 1), 8, true, false, false);
            ++under;
        }
    }
    m->DrawBorders(3, RowsRange("A%1:Y%2", s, e - 1));
    const CFloorZoneData& main = room.MainZone;
    const CFloorZoneData& edge = room.RegionalZone;
    // The typed numbers as their boxes in the room dialog show them; the
    // mode's values as its two boxes show them: the one given typed (shown
    // whole), the other the calculation's result (shown rounded). The
    // room's heat as the page's rooms table shows it, the results as the
    // dialog shows them.
    const auto typedAs = [](const char* key) {
        // The closure keeps only the pointer to the key, so the key must outlive it; the string
        // literals passed below do.
        return [key](double value) { return FieldText(key, value); };
    };
    const auto modeAs = [](const char* key, bool typed) {
        return [key, typed](double value) { return ModeValueText(key, value, typed); };
    };
    // Upward heat of both zones in W; the downward flux is not counted. With 50 W/m2 on 16 m2 and
    // 55.39 W/m2 on 4 m2 it is 800 + 221.56 = 1021.56. An edge area of 0 drops the second term.
    const double heat = main.HeatFluxUp * main.FlatSquare + edge.HeatFluxUp * edge.FlatSquare;
    // With an edge zone a cell holds both zones' values, one a line: a text.
    const bool withEdge = edge.FlatSquare != 0.0;
    m->WriteCell(1, RowsRange("A%1:B%2", s, e - 1), room.RoomName, 8, true, false, false);
    const std::function<QString(double)> result = RoomFieldText;
    // One entry per cell that spans the block. Entries that are not zoned carry an empty
    // edgeShown, which must not be called; the loop below reads the edge members only when zoned
    // is set.
    const struct
    {
        const char* columns;
        double value;
        std::function<QString(double)> shown;
        bool zoned; // a value of each zone
        double edgeValue;
        std::function<QString(double)> edgeShown;
    } cells[] = {{"C%1:C%2", room.TempInRoom, typedAs("TempInRoom"), false, 0.0, nullptr},
                 {"D%1:D%2", room.TempUnderRoom, typedAs("TempUnderRoom"), false, 0.0, nullptr},
                 {"R%1:R%2", heat, RoomTableText, false, 0.0, nullptr},
                 {"S%1:S%2", main.PipeStep, typedAs("MainZone/PipeStep"), true, edge.PipeStep,
                  typedAs("RegionalZone/PipeStep")},
                 {"T%1:T%2", main.TempFloorMax, result, true, edge.TempFloorMax, result},
                 {"U%1:U%2", main.TempFloorMin, result, true, edge.TempFloorMin, result},
                 {"V%1:V%2", main.HeatFluxUp, modeAs("MainZone/HeatFluxUp", ModeValueTyped(room, true)), true, edge.HeatFluxUp, result},
                 {"W%1:W%2", main.HeatFluxSum, result, true, edge.HeatFluxSum, result},
                 {"X%1:X%2", main.HeatFluxPog, result, true, edge.HeatFluxPog, result},
                 {"Y%1:Y%2", room.AverTempCoolant, modeAs("AverTempCoolant", ModeValueTyped(room, false)), false, 0.0, nullptr}};
    // The main zone's value goes first and the edge zone's under it, the order the report's notes
    // describe. Without an edge area only the main value is written, even if the record still
    // holds an edge pitch.
    for (const auto& cell : cells)
    {
        const QString range = RowsRange(cell.columns, s, e - 1);
        if (withEdge && cell.zoned)
            m->WriteCell(1, range, cell.shown(cell.value) + QLatin1Char('\n') + cell.edgeShown(cell.edgeValue), 8,
                         true, false, false);
        else
            CReportValue::Shown(cell.value, cell.shown(cell.value)).Write(m, 1, range, 8, true, false, false);
    }
}

// Lays the report out; with no report manager it only counts the pages.
int LayOutHeatReport(QuorelInterfaces::IReportManager* m, const TFloorRoomMap& rooms)
{
    // Counting and writing share this one layout, so the page count matches what is printed. The
    // cursor must therefore be moved whether or not there is a manager; only the writing depends
    // on m.
    return QuorelSurfaceLoops::LayOutHeatReport(
        m, WriteFirstPage, !rooms.empty(), [&rooms](QuorelInterfaces::IReportManager* m, CReportRowCursor& cursor) {
            const int header = cursor.Place(3);
            if (m)
                WriteHeader(m, header);
            for (const auto& entry : rooms)
            {
                // The same height WriteRoom fills: 3 layer lines take 6 rows.
                const int first = cursor.Place(2 * LayerLines(entry.second));
                if (m)
                    WriteRoom(m, first, entry.second);
            }
        });
}

} // namespace

// A null manager is turned away here, because the layout would take it as a request to count pages
// and write nothing.
void CTab_01::WriteHeatReport(QuorelInterfaces::IReportManager* reportManager)
{
    if (reportManager)
        LayOutHeatReport(reportManager, m_pModule->GetRooms());
}

// Runs the whole layout without a manager on each call, so the count follows the module's current
// rooms and layers.
int CTab_01::ReportPageCount() const
{
    return LayOutHeatReport(nullptr, m_pModule->GetRooms());
}

// The page count is worked out before printing starts. The first callback supplies the notes and
// pipe data, the second the cells; both read the module's rooms in place, not a copy.
void CTab_01::Report(QuorelInterfaces::ReportOutput kind)
{
    const TFloorRoomMap& rooms = m_pModule->GetRooms();
    QuorelSurfaceLoops::PrintHeatReport(
        this, m_pModule, *m_pMessage, kind, ReportPageCount(),
        [&rooms](QuorelInterfaces::IReportManager* manager) {
            // These notes explain the two-line cells of WriteRoom, so the order of the zones there
            // and this wording must change together.
            manager->SetNotes(HeatReportText("Для ячеек \"Шаг\", \"t пола\", \"Тепловой поток\" верхние "),
                              HeatReportText("значения соответствуют основной зоне, "),
                              HeatReportText("нижние (если есть) - краевой зоне. D - толщина"));
            // An empty map has no first room to read; the notes are already set by then.
            if (rooms.empty())
                return;
            // The report takes one set of pipe data, that of the first room in the map's order.
            const CFloorRoomData& first = rooms.begin()->second;
            manager->SetPipeData(first.PipeType, first.PipeDiamOutside, first.PipeDiamInside, first.PipeUndulation,
                                 first.PipeLambda);
        },
        [this](QuorelInterfaces::IReportManager* manager) { WriteHeatReport(manager); });
}

} // namespace QuorelWarmFloor
