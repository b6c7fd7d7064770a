/*
 * Lays the report out as cell ranges on numbered rows and sends them to a report manager. Row
 * positions come from a cursor that is asked for whole blocks, so a block is placed before its
 * cells are written. The legend comes first, then each section's title, table head, groups and
 * results. The same path runs with a null manager: the cursor still advances while the cell
 * helpers return early, which is how pages are counted.
 */
#include "ES_Report.h"

#include "ES_Shown.h"

#include "IReportManager.h"
#include "ReportCursor.h"

#include <QCoreApplication>

#include <cmath>

namespace QuorelWaterExpenceSnip
{

namespace
{

// Range patterns such as "A%1:J%2" pass through here as well as visible text, so a translation
// entry for a pattern would move its cells.
QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

// The style constants below are initialised by position, so reordering these members silently
// changes their meaning: two ints and three bools would still compile.
struct CCellStyle
{
    int border;
    int size;
    bool centred;
    bool italic;
    bool bold;
};

const CCellStyle TitleStyle{0, 10, true, true, true};
const CCellStyle LegendTitleStyle{0, 10, true, true, false};
const CCellStyle LegendStyle{1, 10, false, true, false};
const CCellStyle Head9Style{3, 9, true, true, false};
const CCellStyle HeadStyle{3, 8, true, true, false};
const CCellStyle ValueStyle{1, 8, true, false, false};

// Rows of the legend (its title and eleven entries of three rows) and of the
// blocks of a section.
constexpr int LegendEntryRows = 3;
// Comes to 1 + 11 * 3 = 34. The 11 is the length of LeftLegend, the longer block, and is kept by
// hand: an entry added there without raising it would be written below the rows placed for the
// legend. RightLegend has ten entries, so its last three rows stay without text.
constexpr int LegendRows = 1 + 11 * LegendEntryRows;
// Both title cells of a section span these two rows, and the table head starts right below them.
constexpr int SectionTitleRows = 2;
// One row for the common heading of the norms, one for the four kinds of norm, one for the tot, c
// and h indices.
constexpr int TableHeadRows = 3;
constexpr int GroupRows = 2;
constexpr int ResultsRows = 7; // title line, column heads, five value rows

// The two texts are written in separate passes; WriteLegendColumn picks one of them through a
// pointer to member.
struct CLegendEntry
{
    const char* symbol;
    const char* meaning;
};

// Left block, columns A:B (symbol) and C:K (meaning).
const CLegendEntry LeftLegend[] = {
    {"q o", "расход воды санитарно-техническим прибором, л/с"},
    {"q", "максимальный расчетный расход воды, л/с"},
    {"q os", "расход стоков от санитарно-технического прибора, л/с"},
    {"q o, hr", "расход воды санитарно-техническим прибором, л/час"},
    {"q hr, u", "норма расхода воды потребителем в час наибольшего потребления, л/час"},
    {"q hr", "максимальный часовой расход воды, м3/час"},
    {"q m", "средний часовой расход воды, м3/час"},
    {"q cir", "расчетный циркуляционный расход горячей воды, л/с"},
    {"q d", "расчетный суточный расход воды, м3/сутки"},
    {"q h, cir", "расчетный расход горячей воды с учетом циркуляционного, л/с"},
    {"q u", "норма расхода воды потребителем в сутки наибольшего потребления, л/сут"},
};

// Right block, columns M:N (symbol) and O:Y (meaning).
const CLegendEntry RightLegend[] = {
    {"P", "вероятность действия санитарно-технических приборов"},
    {"P hr", "вероятность использования санитарно-технических приборов"},
    {"Q", "потери тепла трубами на расчетном участке, кВт"},
    {"Q hr", "максимальный тепловой поток на нужды горячего водоснабжения, кВт"},
    {"Q m", "средний тепловой поток на нужды горячего водоснабжения, кВт"},
    {"Q s", "секундный тепловой поток на нужды горячего водоснабжения, кВт"},
    {"tot", "индекс общего расхода воды"},
    {"c", "индекс расхода холодной воды"},
    {"h", "индекс расхода горячей воды"},
    {"a", "коэффициент неравномерности потребления"},
};

// Serves one report run: the cursor keeps its position from block to block, so the write methods
// must be called in page order. Every direct use of the manager is guarded against null, while the
// cursor calls are not conditional on it, so that counting and writing take the same steps.
class CSnipReportWriter
{
public:
    explicit CSnipReportWriter(QuorelInterfaces::IReportManager* manager)
        : m_pManager(manager), m_cursor(manager, true)
    {
    }

    // Returns the page the cursor stands on at the end. With an empty set just the legend is laid
    // out and no page break is made.
    int Write(const std::set<SnipSection>& sections)
    {
        // Comes before the first block is placed, so that numbering starts over for this report.
        if (m_pManager)
            m_pManager->ResetPageNumber();
        WriteLegend();
        if (!sections.empty())
        {
            // The tables begin on a page of their own, under the report title.
            m_cursor.BreakPage();
            // True for one pass only: the first section carries the report title above its own.
            bool first = true;
            for (const SnipSection& section : sections)
            {
                WriteSection(section, first);
                first = false;
            }
        }
        // Must stay last, after the final cell has been written.
        if (m_pManager)
            m_pManager->ShowReport();
        return m_cursor.Page();
    }

private:
    // One merged cell over the rows first to last of the pattern's columns
    // ("A%1:J%2": %1 the first row, %2 the last).
    void Cell(const char* pattern, int first, int last, const QString& text, const CCellStyle& style)
    {
        if (!m_pManager)
            return;
        // Both numbers are filled in turn: "A%1:J%2" with 10 and 12 becomes "A10:J12". A pattern
        // for this overload needs both places.
        const QString range = Tr(pattern).arg(first).arg(last);
        m_pManager->WriteCell(style.border, range, text, style.size, style.centred, style.italic, style.bold);
    }

    // One cell in one row ("A%1:Y%1").
    void Cell(const char* pattern, int row, const QString& text, const CCellStyle& style)
    {
        if (!m_pManager)
            return;
        // A single arg call replaces every %1, so "A%1:Y%1" with 7 becomes "A7:Y7".
        const QString range = Tr(pattern).arg(row);
        m_pManager->WriteCell(style.border, range, text, style.size, style.centred, style.italic, style.bold);
    }

    // Numbers as the page shows them: counts whole, norms with the decimals
    // they have up to two, results up to three, a value below 1 with its
    // significant digits. A value that is no finite number is left empty
    // rather than printed as nan or inf; a workbook keeps the number itself.
    void Number(const char* pattern, int first, int last, double value, int most, const CCellStyle& style)
    {
        if (!m_pManager)
            return;
        const QString range = Tr(pattern).arg(first).arg(last);
        // The value is passed on unrounded, with the number of decimals beside it; "most" is an
        // upper limit and not a fixed count.
        m_pManager->WriteNumber(style.border, range, value, ShownDecimalsOf(value, most), style.size, style.centred,
                                style.italic, style.bold);
    }

    void Number(const char* pattern, int row, double value, int most, const CCellStyle& style)
    {
        if (!m_pManager)
            return;
        const QString range = Tr(pattern).arg(row);
        m_pManager->WriteNumber(style.border, range, value, ShownDecimalsOf(value, most), style.size, style.centred,
                                style.italic, style.bold);
    }

    // Writes one text of every entry down a column, each in a merged cell of three rows. With
    // first = 2 the entries take rows 2 to 4, 5 to 7 and so on. N is deduced from the array, so
    // the loop follows the table's length, but the placed height in LegendRows does not.
    template <std::size_t N>
    void WriteLegendColumn(const char* pattern, const CLegendEntry (&entries)[N], const char* CLegendEntry::*text,
                           int first)
    {
        int row = first;
        for (const CLegendEntry& entry : entries)
        {
            Cell(pattern, row, row + LegendEntryRows - 1, Tr(entry.*text), LegendStyle);
            row += LegendEntryRows;
        }
    }

    void WriteLegend()
    {
        // Reserves the whole legend at once. If top is 1, the title is on row 1, the entries fill
        // rows 2 to 34, and the border below runs over A2:Y34.
        const int top = m_cursor.Place(LegendRows);
        Cell("A%1:E%2", top, top, Tr("Условные обозначения"), LegendTitleStyle);
        const int first = top + 1;
        // The symbols first, left block then right block, then the meanings.
        WriteLegendColumn("A%1:B%2", LeftLegend, &CLegendEntry::symbol, first);
        WriteLegendColumn("M%1:N%2", RightLegend, &CLegendEntry::symbol, first);
        WriteLegendColumn("C%1:K%2", LeftLegend, &CLegendEntry::meaning, first);
        WriteLegendColumn("O%1:Y%2", RightLegend, &CLegendEntry::meaning, first);
        // DrawBorders is called directly and not through a cell helper, so it needs its own null
        // check.
        if (m_pManager)
            m_pManager->DrawBorders(3, Tr("A%1:Y%2").arg(first).arg(top + LegendRows - 1));
    }

    // Draws the head from row h to h + 2, rows the caller has already reserved. The four
    // descriptive columns merge all three rows; the norms split into three levels instead.
    void WriteTableHead(int h)
    {
        Cell("A%1:J%2", h, h + 2, Tr("Группа потребителей (прибор)"), Head9Style);
        Cell("K%1:K%2", h, h + 2, Tr("К-во потр. U"), Head9Style);
        Cell("L%1:L%2", h, h + 2, Tr("Ед. изм."), Head9Style);
        Cell("M%1:M%2", h, h + 2, Tr("К-во приб."), Head9Style);
        Cell("N%1:Y%1", h, Tr("Нормативные расходы"), HeadStyle);
        struct CNormHead
        {
            const char* head;
            const char* range;
            const char* columns[3];
        };
        // The order of these heads, and of the indices below, must match GroupNorms, since
        // WriteGroup fills columns N to Y by position.
        static const CNormHead heads[] = {
            {"В сутки, qu", "N%1:P%1", {"N%1:N%1", "O%1:O%1", "P%1:P%1"}},
            {"В час, qhr, u", "Q%1:S%1", {"Q%1:Q%1", "R%1:R%1", "S%1:S%1"}},
            {"Прибором, q0", "T%1:V%1", {"T%1:T%1", "U%1:U%1", "V%1:V%1"}},
            {"Прибором, q0, hr", "W%1:Y%1", {"W%1:W%1", "X%1:X%1", "Y%1:Y%1"}},
        };
        static const char* const indices[3] = {"tot", "c", "h"};
        for (const CNormHead& head : heads)
        {
            Cell(head.range, h + 1, Tr(head.head), HeadStyle);
            for (int k = 0; k < 3; ++k)
                Cell(head.columns[k], h + 2, Tr(indices[k]), HeadStyle);
        }
    }

    // Takes g as the first of two rows already reserved by WriteSection; it doesn't move the
    // cursor.
    void WriteGroup(int g, const ConsumerParams& group)
    {
        const int last = g + GroupRows - 1;
        Cell("A%1:J%2", g, last, group.CategoryName + QStringLiteral(": ") + group.SubCategoryName, ValueStyle);
        Number("K%1:K%2", g, last, group.UserBase, 0, ValueStyle);
        Cell("L%1:L%2", g, last, group.Unit, ValueStyle);
        Number("M%1:M%2", g, last, group.NumberDevice, 0, ValueStyle);
        // The norms in columns N to Y, in the order of the page's norm boxes.
        static const char* const columns[12] = {"N%1:N%2", "O%1:O%2", "P%1:P%2", "Q%1:Q%2", "R%1:R%2", "S%1:S%2",
                                                "T%1:T%2", "U%1:U%2", "V%1:V%2", "W%1:W%2", "X%1:X%2", "Y%1:Y%2"};
        // Index i ties a norm to its column: norms[0], the daily total, goes to N and norms[11],
        // the hourly hot water norm of a device, to Y. A change of order has to be made in both
        // places.
        const std::array<double, 12> norms = GroupNorms(group);
        for (std::size_t i = 0; i < norms.size(); ++i)
            Number(columns[i], g, last, norms[i], NormDecimals, ValueStyle);
    }

    // Fills seven reserved rows: the title at s, the column heads at s + 1 and the values at s + 2
    // to s + 6.
    void WriteResults(int s, const SnipSection& section)
    {
        Cell("A%1:Y%1", s, Tr("Результаты расчета по участку ") + section.SectionName, TitleStyle);

        // The first label is blank because its row holds the column heads; the other five name the
        // value rows in the order used by CResultColumn.
        static const char* const labels[6] = {"", "Общий", "ХВС", "ГВС, лето", "ГВС, зима", "Стоки"};
        for (int k = 0; k < 6; ++k)
            Cell("A%1:B%1", s + 1 + k, Tr(labels[k]), HeadStyle);

        // The column heads and, per column, the values of the five rows
        // (total, cold, hot in summer, hot in winter, sewage); a null pointer
        // is a bordered empty cell.
        struct CResultColumn
        {
            const char* range;
            const char* head;
            const double* values[5];
        };
        const SnipSection& r = section;
        // The pointers refer to fields of the section passed in, so the table is local and rebuilt
        // for each section; making it static would leave it pointing at the first one. Summer and
        // winter share one field except in the three heat flow columns, which have a value for
        // each season.
        const CResultColumn columns[] = {
            {"C%1:D%1", "P",
             {&r.ProbabilityActionGeneral, &r.ProbabilityActionXVS, &r.ProbabilityActionGVS, &r.ProbabilityActionGVS,
              nullptr}},
            {"E%1:E%1", "a", {&r.Alfa1, &r.Alfa2, &r.Alfa3, &r.Alfa3, nullptr}},
            {"F%1:G%1", "q, л/с",
             {&r.SecondExpenseGeneral, &r.SecondExpenseXVS, &r.SecondExpenseGVS, &r.SecondExpenseGVS,
              &r.SecondDrains}},
            {"H%1:H%1", "Р hr",
             {&r.ProbabilityUseGeneral, &r.ProbabilityUseXVS, &r.ProbabilityUseGVS, &r.ProbabilityUseGVS, nullptr}},
            {"I%1:I%1", "a hr", {&r.Alfa4, &r.Alfa5, &r.Alfa6, &r.Alfa6, nullptr}},
            {"J%1:K%1", "q hr, м3/ч",
             {&r.MaxHourExpenseGeneral, &r.MaxHourExpenseXVS, &r.MaxHourExpenseGVS, &r.MaxHourExpenseGVS,
              &r.StockMaxHour}},
            {"L%1:M%1", "q m, м3/ч",
             {&r.AverageHourExpenseGeneral, &r.AverageHourExpenseXVS, &r.AverageHourExpenseGVS,
              &r.AverageHourExpenseGVS, &r.StockAverageHour}},
            {"N%1:O%1", "q d, м3/сут",
             {&r.DailyGeneral, &r.DailyXVS, &r.DailyGVS, &r.DailyGVS, &r.StockAverageDaily}},
            {"P%1:Q%1", "q cir", {nullptr, nullptr, &r.CirculatingGVS, &r.CirculatingGVS, nullptr}},
            {"R%1:S%1", "q h cir", {nullptr, nullptr, &r.GVSWithCirculation, &r.GVSWithCirculation, nullptr}},
            {"T%1:U%1", "Q hr",
             {nullptr, nullptr, &r.TermalStreamMaxGVSSummer, &r.TermalStreamMaxGVSWinter, nullptr}},
            {"V%1:W%1", "Q m",
             {nullptr, nullptr, &r.TermalStreamAverageGVSSummer, &r.TermalStreamAverageGVSWinter, nullptr}},
            {"X%1:Y%1", "Q s",
             {nullptr, nullptr, &r.TermalStreamSecondGVSSummer, &r.TermalStreamSecondGVSWinter, nullptr}},
        };
        for (const CResultColumn& column : columns)
            Cell(column.range, s + 1, Tr(column.head), HeadStyle);
        for (const CResultColumn& column : columns)
            for (int k = 0; k < 5; ++k)
            {
                // Row k = 0 is the total and k = 4 the sewage, on row s + 6. A null entry still
                // gets a cell, so the grid has no gaps where a quantity doesn't apply, such as q
                // cir for cold water.
                if (column.values[k])
                    Number(column.range, s + 2 + k, *column.values[k], ResultDecimals, ValueStyle);
                else
                    Cell(column.range, s + 2 + k, QString(), ValueStyle);
            }
    }

    // Places one section: heading with its first group, remaining groups one by one, then the
    // results as a single block. A long list of groups may therefore continue on another page,
    // where the table head is not repeated.
    void WriteSection(const SnipSection& section, bool first)
    {
        // The section's title line and table head stay with its first group;
        // the first section also keeps the report title above it.
        const int titleRows = first ? 1 : 0;
        const int headRows = SectionTitleRows + TableHeadRows;
        const int firstGroupRows = section.Groups.empty() ? 0 : GroupRows;
        // Asks for 1 + 5 + 2 = 8 rows for the first section and 7 for later ones. Without groups
        // the two group rows are left out, and the results follow the bare table head.
        int row = m_cursor.Place(titleRows + headRows + firstGroupRows);
        if (first)
        {
            Cell("C%1:Y%1", row, Tr("Определение расчетных расходов воды по участкам"), TitleStyle);
            ++row;
        }
        Cell("C%1:F%2", row, row + 1, Tr("Участок ") + section.SectionName, TitleStyle);
        Cell("I%1:S%2", row, row + 1, Tr("Исходные данные"), TitleStyle);
        WriteTableHead(row + SectionTitleRows);

        bool firstGroup = true;
        for (const ConsumerParams& group : section.Groups)
        {
            // The first group uses rows reserved with the heading; placing it again would leave a
            // gap of two rows. For instance, with Place giving 40 for the first section, row
            // becomes 41 after the report title, the head takes 43 to 45 and the group 46 and 47.
            const int g = firstGroup ? row + headRows : m_cursor.Place(GroupRows);
            WriteGroup(g, group);
            firstGroup = false;
        }

        // One empty row before the results, unless they begin a page.
        if (m_cursor.RowsLeft() >= ResultsRows + 1)
            m_cursor.Skip(1);
        // All seven rows are requested together, so that the title and heads are not parted from
        // their values.
        WriteResults(m_cursor.Place(ResultsRows), section);
        m_cursor.Skip(1);
    }

    // Held but not deleted here; it has to outlive the writer. Null means a counting run.
    QuorelInterfaces::IReportManager* m_pManager;
    QuorelModuleSkeleton::CReportRowCursor m_cursor;
};

} // namespace

// A new writer for each call, so no cursor position carries over from an earlier count or report.
int WriteSnipReport(QuorelInterfaces::IReportManager* manager, const std::set<SnipSection>& sections)
{
    CSnipReportWriter writer(manager);
    return writer.Write(sections);
}

// Shares the layout code with the real report, so a change to the blocks above is reflected in
// this count too.
int CountSnipReportPages(const std::set<SnipSection>& sections)
{
    return WriteSnipReport(nullptr, sections);
}

} // namespace QuorelWaterExpenceSnip
