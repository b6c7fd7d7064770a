// The hydraulic report of a surface-heating module (report section 2): the
// formula sheet, the loops grouped by surface with a subtotal per surface
// and a grand total, and the collectors with their loops.

#include "SL_HydraulicReport.h"

#include "IReportManager.h"
#include "ReportCursor.h"
#include "ReportValue.h"
#include "SL_LoopsPage.h"
#include "SL_TableRows.h"

#include <QCoreApplication>

#include <vector>

namespace QuorelSurfaceLoops
{

using QuorelCoolantDatabase::CCollectorData;
using QuorelCoolantDatabase::CLoopData;
using QuorelModuleSkeleton::CReportRowCursor;
using QuorelModuleSkeleton::CReportValue;

namespace
{

// The default context is that of the loops page's texts; a text translated under another context
// must name it, or the lookup finds no translation and returns the source text.
QString Tr(const char* text, const char* context = "CTab_02")
{
    return QCoreApplication::translate(context, text);
}

// Nine cells span columns A to Y. The ranges must match those in WriteHeaders, or the figures no
// longer stand under their headings.
const char* const LoopColumns[] = {"A%1:C%1", "D%1:E%1", "F%1:G%1", "H%1:J%1", "K%1:M%1",
                                   "N%1:P%1", "Q%1:S%1", "T%1:V%1", "W%1:Y%1"};

// A number as the loops page's tables show it; a workbook keeps it whole.
CReportValue Value(double value)
{
    return CReportValue::Shown(value, LoopTableText(value));
}

// values may hold at most nine entries, one for each range in LoopColumns. An empty CReportValue
// keeps its place, so the entries after it stay in their columns.
void WriteLine(QuorelInterfaces::IReportManager* m, int border, int row, const std::vector<CReportValue>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i].Write(m, border, QString::fromLatin1(LoopColumns[i]).arg(row), 8, true, false, false);
}

// Each heading is two rows high: row 55 gives "A55:C56" for the first. sizes needs an entry for
// every text, and there may be no more than nine texts.
void WriteHeaders(QuorelInterfaces::IReportManager* m, int row, const QStringList& texts, const QVector<int>& sizes)
{
    static const char* const columns[] = {"A%1:C%2", "D%1:E%2", "F%1:G%2", "H%1:J%2", "K%1:M%2",
                                          "N%1:P%2", "Q%1:S%2", "T%1:V%2", "W%1:Y%2"};
    for (int i = 0; i < texts.size(); ++i)
        m->WriteCell(3, QString::fromLatin1(columns[i]).arg(row).arg(row + 1), texts.at(i), sizes.at(i), true, true,
                     true);
}

void WriteFormulaSheet(QuorelInterfaces::IReportManager* m, const QString& folder, bool centredTitle)
{
    m->WriteCell(0, QStringLiteral("A4:O4"), Tr("Гидравлический расчёт ведётся по следующим формулам:"), 10,
                 centredTitle, true, true);
    // One top for each of the seven pictures, form3.bmp to form9.bmp; form1.bmp and form2.bmp
    // belong to the heat report. A picture added here needs a top and a higher loop limit.
    const int tops[] = {100, 150, 200, 270, 400, 450, 500};
    for (int i = 0; i < 7; ++i)
        m->InsertPictureAt(folder + QStringLiteral("form%1.bmp").arg(i + 3), 5, tops[i], -1, -1);
    // The legend stands in columns M to Y, two rows a line, from row 5 to row 28, and so stays
    // within page 1. The symbol is apart from its text because the two are translated under
    // different contexts; joined, "Δ" and "р - ..." read as "Δр - ...".
    const struct
    {
        const char* range;
        const char* symbol;
        const char* text;
    } legend[] = {{"M5:Y6", "λ", " - коэффициент трения;"},
                  {"M7:Y8", "Δ", "р - общие потери давления,Па;"},
                  {"M9:Y10", "Δ", "р кмс - потери давления на местные сопротивления,Па;"},
                  {"M11:Y12", "Δ", "р лин - линейные потери давления, Па;"},
                  {"M13:Y14", "ρ", " - плотность транспортируемой среды, кг/м3;"},
                  {"M15:Y16", "", "v - скорость потока,м/с;"},
                  {"M17:Y18", "", "Re ф - фактическое число Рейнольдса;"},
                  {"M19:Y20", "", "Rе кв - число Рейнольдса, соответствующее началу зоны квадратичной зависимости;"},
                  {"M21:Y22", "ν", "t - коэффициент кинематической вязкости, м2/с;"},
                  {"M23:Y24", "", "Kэ - коэффициент эквивалентной шероховатости, мм;"},
                  {"M25:Y26", "", "b - число подобия режимов течения жидкости;"},
                  {"M27:Y28", "", "dр - внутренний диаметр трубопровода на расчетном участке, мм"}};
    for (const auto& line : legend)
    {
        // A line with no symbol skips the lookup and shows its text alone.
        const QString symbol = *line.symbol ? Tr(line.symbol, "CTab_03") : QString();
        m->WriteCell(0, QString::fromLatin1(line.range), symbol + Tr(line.text), 10, false, true, false);
    }
}

} // namespace

// Writing and counting share this one path. With a null m nothing is written, but every cursor
// call still runs, so the count matches the printed pages. A new row must therefore be placed
// outside the `if (m)` checks, with only its writing inside them.
int WriteHydraulicReportSheet(QuorelInterfaces::IReportManager* m, const TSurfaces& surfaces,
                              const TCollectorSet& collectors, const QString& folder, bool centredTitle)
{
    CReportRowCursor cursor(m, true);
    if (m)
    {
        m->ResetPageNumber();
        WriteFormulaSheet(m, folder, centredTitle);
    }
    // The formula sheet bypasses the cursor, so its page is claimed whole, rows 4 to 40. Only then
    // does BreakPage see a used page and move on; the loops table starts on page 2, at row 50 + 3
    // = 53.
    cursor.Place(cursor.RowsLeft());
    cursor.BreakPage();

    // Loops table: its title and headers stay together.
    const int title = cursor.Place(4);
    // The four rows placed are two for the title and two for the headers: with the title at 53 the
    // headers take 55 and 56, and the first loop goes to 57.
    if (m)
    {
        m->WriteCell(0, QStringLiteral("D%1:V%2").arg(title).arg(title + 1), Tr("Данные о петлях"), 10, true, true,
                     true);
        WriteHeaders(m, title + 2,
                     {Tr("Помещение"), Tr("Номер петли"), Tr("Дл. брутто, м"), Tr("Тепл. нагрузка, Вт"),
                      Tr("Расх. в петле, кг/с"), Tr("Скор. в петле, м/с"), Tr("Кол. соед., шт"),
                      Tr("Потери давл., Па"), Tr("Номер колл.")},
                     {10, 9, 9, 10, 10, 10, 10, 10, 10});
    }
    bool anyLoop = false;
    double totalLength = 0.0;
    double totalLoad = 0.0;
    double totalFlow = 0.0;
    int totalJoints = 0;
    for (const CSurface& surface : surfaces)
    {
        // A surface without loops gets neither a subtotal of zeros nor a blank row.
        if (surface.Loops.empty())
            continue;
        double length = 0.0;
        double load = 0.0;
        double flow = 0.0;
        int joints = 0;
        for (const CLoopData& loop : surface.Loops)
        {
            // Rows are placed one by one, so a long surface runs on to the next page instead of
            // being clipped as an oversized block would be.
            const int row = cursor.Place(1);
            if (m)
                WriteLine(m, 1, row,
                          {surface.Label, QString::number(loop.LoopId), Value(loop.LoopLengthSumm),
                           Value(loop.LoopHeatLoad), Value(loop.Expenditure), Value(loop.Velocity),
                           QString::number(loop.NumJoints), Value(loop.LoopPressureLoss),
                           QString::number(loop.IdCollector)});
            // The sums use the full values, not the rounded texts, so a subtotal may differ in its
            // last digit from the sum of the printed figures.
            length += loop.LoopLengthSumm;
            load += loop.LoopHeatLoad;
            flow += loop.Expenditure;
            joints += loop.NumJoints;
            anyLoop = true;
        }
        totalLength += length;
        totalLoad += load;
        totalFlow += flow;
        totalJoints += joints;
        // Only length, load, flow and joints add up over loops. Loop number, velocity, pressure
        // loss and collector number stay blank.
        const int row = cursor.Place(1);
        if (m)
            WriteLine(m, 1, row,
                      {Tr("ИТОГО"), CReportValue(), Value(length), Value(load), Value(flow), CReportValue(),
                       QString::number(joints), CReportValue(), CReportValue()});
        // The gap before the next group never passes the page end: after a subtotal on the last
        // row nothing is skipped.
        cursor.Skip(1);
    }
    // With no loops at all the table ends after its headers, without a grand total. The collectors
    // table below uses the same flag.
    if (anyLoop)
    {
        const int row = cursor.Place(1);
        if (m)
            WriteLine(m, 3, row,
                      {Tr("ВСЕГО"), CReportValue(), Value(totalLength), Value(totalLoad), Value(totalFlow),
                       CReportValue(), QString::number(totalJoints), CReportValue(), CReportValue()});
    }

    // Collectors table.
    const int collectorTitle = cursor.Place(4);
    if (m)
    {
        m->WriteCell(0, QStringLiteral("D%1:V%2").arg(collectorTitle).arg(collectorTitle + 1),
                     Tr("Данные о коллекторах"), 10, true, true, true);
        // The diameter heading joins two texts, as the Ø sign is translated under the report
        // manager's context.
        WriteHeaders(m, collectorTitle + 2,
                     {Tr("Номер колл."), Tr("Ø", "CQuorelReportManager") + Tr(" колл., мм"), Tr("Номер петли"),
                      Tr("Длина петли брутто, м"), Tr("Тепл. нагрузка, Вт"), Tr("Расход, кг/с"), Tr("Скорость, м/с"),
                      Tr("Потери давления, Па"), Tr("% откр. вентиля")},
                     {9, 9, 9, 8, 9, 9, 9, 8, 9});
    }
    // These totals start anew for the second table and add the sums held by each collector, not
    // the loop rows. loopCount stands in the loop number column of the total line.
    int loopCount = 0;
    double length = 0.0;
    double load = 0.0;
    double flow = 0.0;
    for (const CCollectorData& collector : collectors)
    {
        if (collector.Loops.empty())
            continue;
        for (const CLoopData& loop : collector.Loops)
        {
            const int row = cursor.Place(1);
            if (m)
                WriteLine(m, 1, row,
                          {QString::number(collector.IdCollector), Value(collector.DiamCollector),
                           QString::number(loop.LoopId), Value(loop.LoopLengthSumm), Value(loop.LoopHeatLoad),
                           Value(loop.Expenditure), Value(loop.Velocity), Value(loop.LoopPressureLoss),
                           Value(loop.OpenProcent)});
        }
        loopCount += static_cast<int>(collector.Loops.size());
        length += collector.LoopLengthSumm;
        load += collector.LoopHeatLoad;
        flow += collector.Expenditure;
        // Here the subtotal does show a velocity and a pressure loss. They are the collector's
        // own, not sums of the rows above: CalculateCollectors sets the loss to the collector's
        // share plus its largest loop loss.
        const int row = cursor.Place(1);
        if (m)
            WriteLine(m, 1, row,
                      {Tr("ИТОГО"), CReportValue(), QString::number(collector.Loops.size()),
                       Value(collector.LoopLengthSumm), Value(collector.LoopHeatLoad),
                       Value(collector.Expenditure), Value(collector.Velocity),
                       Value(collector.PressureLoss), CReportValue()});
        cursor.Skip(1);
    }
    if (anyLoop)
    {
        const int row = cursor.Place(1);
        if (m)
            WriteLine(m, 3, row,
                      {Tr("ВСЕГО"), CReportValue(), QString::number(loopCount), Value(length), Value(load),
                       Value(flow), CReportValue(), CReportValue(), CReportValue()});
    }
    // Shown once, after the last row of both tables; a counting run has nothing to show.
    if (m)
        m->ShowReport();
    return cursor.Page();
}

void CLoopsPage::WriteHydraulicReport(QuorelInterfaces::IReportManager* reportManager)
{
    if (!reportManager)
        return;
    // The collectors are rebuilt from the current surfaces first, so both tables describe the same
    // loops.
    m_collectors = SurfaceCollectors(Surfaces());
    WriteHydraulicReportSheet(reportManager, Surfaces(), m_collectors, PictureFolder(), !m_walls);
}

int CLoopsPage::HydraulicReportPageCount()
{
    // Counting refreshes m_collectors too, so it changes the page's state although it writes
    // nothing. It passes the same surfaces and collectors as the writing run; different input
    // could give a page count the report does not keep to.
    m_collectors = SurfaceCollectors(Surfaces());
    return WriteHydraulicReportSheet(nullptr, Surfaces(), m_collectors, PictureFolder(), !m_walls);
}

} // namespace QuorelSurfaceLoops
