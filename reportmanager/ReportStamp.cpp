// Page frame, drawing stamp and pipe data table of the report pages.

#include "QuorelReportManager.h"

#include "WorkbookSheet.h"

#include <QCoreApplication>

namespace QuorelReportManager
{

namespace
{
// Looks text up in the "QApplication" translation context. Where no translation is installed, Qt
// hands back the source text, so the Russian literals double as lookup keys and as the default
// wording.
QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

// "J43:J43" from a column letter and a row.
QString Cells(char column1, int row1, char column2, int row2)
{
    return QStringLiteral("%1%2:%3%4").arg(QLatin1Char(column1)).arg(row1).arg(QLatin1Char(column2)).arg(row2);
}

// A single cell is spelled as a range with equal ends ("J43:J43") because RangeToRect turns a
// range without a colon into an empty rectangle.
QString Cell(char column, int row)
{
    return Cells(column, row, column, row);
}

const char* const MakerWord = "QUOREL";
} // namespace

// Page one for the painter outputs. The page number is set first: RangeToRect subtracts the rows
// of earlier pages from it, and the stamp prints it.
void CQuorelReportManager::DrawFirstPage()
{
    m_nPageNumber = 1;
    const char last = m_bLandscape ? 'Y' : 'Q';
    const int rows = RowsPerPage();
    // With an empty text the painter draws just the rectangle, so this is the page frame.
    WriteCell(3, Cells('A', 1, last, rows), QString(), 8, true, false, false);
    WriteCell(0, Cells('B', 2, last, 2), m_Texts[TextTitle].toUpper(), 10, true, true, true);
    WriteCell(0, Cells('B', 3, last, 3), m_Texts[TextNote], 9, true, true, false);
    WriteCell(3, QStringLiteral("A1:B2"), QLatin1String(MakerWord), 13, true, false, true);
    WriteMainStamp();
    // The table fills B42:H49, clear of the stamp, which starts at column J in landscape and at
    // row 58 in portrait.
    if (m_bPipeTable)
        WritePipeTable();
}

// The workbook's counterpart of DrawFirstPage. The order matters: widths before texts, texts
// before the block's type size.
void CQuorelReportManager::PrepareExcelFirstPage()
{
    m_nPageNumber = 1;
    if (!m_pSheet)
        return;
    const char last = m_bLandscape ? 'Y' : 'Q';
    const int rows = RowsPerPage();
    // Widths come before any WriteCell, which measures its text against them. At 5 characters a
    // column is (5 * 7 + 5) * 0.75 = 30 points wide; an unset one would be reckoned at 8.43
    // characters, about 48 points.
    for (int column = 0; column <= last - 'A'; ++column)
        m_pSheet->SetColumnWidth(column, 5);

    WriteCell(3, QStringLiteral("A1:B2"), QLatin1String(MakerWord), 13, true, false, true);
    // Starts at C because A1:B2 is merged already, and a value under a merged range is hidden.
    WriteCell(0, Cells('C', 2, last, 2), m_Texts[TextTitle], 11, true, true, true);
    WriteCell(0, Cells('A', 3, last, 3), m_Texts[TextNote], 10, true, true, false);
    WriteMainStamp();

    // The whole stamp block shows at size 8, the stamp text included.
    CCellRange block;
    // Has to follow WriteMainStamp, since each WriteCell sets the type of its own cells and the
    // stamp text asks for 12.
    if (CCellRange::Parse(m_bLandscape ? Cells('J', 38, 'Y', rows) : Cells('A', 48, 'Q', rows), &block))
        m_pSheet->SetFontSize(block, 8);

    if (m_bLandscape && m_bPipeTable)
        DrawExcelPipeTable();
    // An outline, not a WriteCell as in DrawFirstPage: in a workbook WriteCell merges its range,
    // which would turn the whole page into one cell.
    DrawBorders(3, Cells('A', 1, last, rows));
}

// Writes the first page's stamp in either output. The rows are absolute and fit page one alone, so
// both callers set m_nPageNumber to 1 beforehand.
void CQuorelReportManager::WriteMainStamp()
{
    // One stamp cell with its range in each orientation. Portrait rows are the landscape rows plus
    // 15 (43 becomes 58, 50 becomes 65); the stamp text is 8 columns wide in landscape (O to V)
    // and 9 in portrait (F to N).
    struct StampCell
    {
        const char* landscape;
        const char* portrait;
        QString text;
        int size;
    };
    const QuorelInterfaces::ProjectData& p = m_ProjectData;
    const QString empty;
    // Built anew on each call, so it takes up the current project data, page count and
    // translations. Cells with empty text stay in the list because they still need their borders.
    const StampCell cells[] = {
        {"J43:J43", "A58:A58", empty, 8},
        {"J44:J44", "A59:A59", empty, 8},
        {"J45:J45", "A60:A60", Tr("Изм."), 8},
        {"K43:K43", "B58:B58", empty, 8},
        {"K44:K44", "B59:B59", empty, 8},
        {"K45:K45", "B60:B60", Tr("Кол.уч"), 8},
        {"L43:L43", "C58:C58", empty, 8},
        {"L44:L44", "C59:C59", empty, 8},
        {"L45:L45", "C60:C60", m_bLandscape ? Tr("№док.") : Tr("№ док."), 8},
        {"M43:M43", "D58:D58", empty, 8},
        {"M44:M44", "D59:D59", empty, 8},
        {"M45:M45", "D60:D60", Tr("Подп."), 8},
        {"N43:N43", "E58:E58", empty, 8},
        {"N44:N44", "E59:E59", empty, 8},
        {"N45:N45", "E60:E60", Tr("Дата"), 8},
        {"J46:K46", "A61:B61", Tr("Разработал"), 8},
        {"J47:K47", "A62:B62", Tr("Проверил"), 8},
        {"J48:K48", "A63:B63", Tr("Нач. отдела"), 8},
        {"J49:K49", "A64:B64", Tr("ГИП"), 8},
        {"J50:K50", "A65:B65", Tr("Н. контроль"), 8},
        {"L46:M46", "C61:D61", p.Developer, 8},
        {"L47:M47", "C62:D62", p.Checker, 8},
        {"L48:M48", "C63:D63", p.Boss, 8},
        {"L49:M49", "C64:D64", p.GIP, 8},
        {"L50:M50", "C65:D65", p.NormControl, 8},
        {"N46:N46", "E61:E61", empty, 8},
        {"N47:N47", "E62:E62", empty, 8},
        {"N48:N48", "E63:E63", empty, 8},
        {"N49:N49", "E64:E64", empty, 8},
        {"N50:N50", "E65:E65", empty, 8},
        {"W46:W46", "O61:O61", Tr("Стадия"), 8},
        {"W47:W47", "O62:O62", p.Stage, 8},
        {"X46:X46", "P61:P61", Tr("Лист"), 8},
        {"X47:X47", "P62:P62", QString::number(m_nPageNumber), 8},
        {"Y46:Y46", "Q61:Q61", Tr("Листов"), 8},
        {"Y47:Y47", "Q62:Q62", QString::number(m_nPageCount), 8},
        {"O43:Y45", "F58:Q60", p.ProjectNumber + QLatin1Char('\n') + p.ObjectName, 8},
        {"O46:V50", "F61:N65", m_Texts[TextStamp], 12},
        {"W48:Y50", "O63:Q65", p.Organization, 8},
    };
    for (const StampCell& cell : cells)
        WriteCell(3, QLatin1String(m_bLandscape ? cell.landscape : cell.portrait), cell.text, cell.size, true, false,
                  false);
}

// Draws the frame and short stamp of a later page and returns the stamp's range. m_nPageNumber
// must already be that page's number. On landscape page 3, first is 50 * 2 + 1 = 101 and the page
// covers rows 101 to 150; the painter takes the 100 rows off again in RangeToRect.
QString CQuorelReportManager::WriteNextPageFrame()
{
    const int rows = RowsPerPage();
    const int first = rows * (m_nPageNumber - 1) + 1;
    const char last = m_bLandscape ? 'Y' : 'Q';
    // Local rows of the page to absolute rows of the report.
    auto at = [first](int local) { return first + local - 1; };

    DrawBorders(3, Cells('A', at(1), last, at(rows)));
    WriteCell(3, Cells('A', at(1), 'B', at(2)), QLatin1String(MakerWord), 13, true, false, true);

    const QString labels[] = {Tr("Изм."), Tr("Кол.уч"), Tr("Лист"), Tr("№док."), Tr("Подп."), Tr("Дата")};
    // Columns A to F, three rows each: two blank cells above the label in the page's last row.
    for (int i = 0; i < 6; ++i)
    {
        const char column = char('A' + i);
        WriteCell(3, Cell(column, at(rows - 2)), QString(), 8, true, false, false);
        WriteCell(3, Cell(column, at(rows - 1)), QString(), 8, true, false, false);
        WriteCell(3, Cell(column, at(rows)), labels[i], 8, true, false, false);
    }
    WriteCell(3, Cell(last, at(rows - 2)), Tr("Лист"), 8, true, false, false);
    WriteCell(3, Cells(last, at(rows - 1), last, at(rows)), QString::number(m_nPageNumber), 8, true, false, false);
    // Fills the space between the six label columns and the sheet number: G to X in landscape, G
    // to P in portrait.
    WriteCell(3, Cells('G', at(rows - 2), char(last - 1), at(rows)), m_Texts[TextStamp], 12, true, false, false);
    const QString notes = m_Texts[TextNote1] + QLatin1Char(' ') + m_Texts[TextNote2] + QLatin1Char(' ')
        + m_Texts[TextNote3];
    // The row just above the stamp. Border 0 lets the painter keep notes that fit the width in one
    // line, whatever the row's height.
    WriteCell(0, Cells('A', at(rows - 3), last, at(rows - 3)), notes, 8, true, false, false);

    // On landscape page 2 this is "A98:Y100".
    return Cells('A', at(rows - 2), last, at(rows));
}

void CQuorelReportManager::LayoutNextExcelPage()
{
    const QString stamp = WriteNextPageFrame();
    CCellRange range;
    // Brings the stamp text down from 12 to 8, as on the first page; it must follow the writing of
    // the cells, which sets their type.
    if (m_pSheet && CCellRange::Parse(stamp, &range))
        m_pSheet->SetFontSize(range, 8);
}

// The rows are fixed, so the table belongs to page one: on a later page the painter's row offset
// would place it above the sheet.
void CQuorelReportManager::WritePipeTable()
{
    struct PipeCell
    {
        const char* range;
        QString text;
        int size;
        bool italic;
        bool bold;
    };
    const PipeCell cells[] = {
        {"B42:H42", Tr("ДАННЫЕ О ТРУБАХ"), 9, true, true},
        {"B43:C43", Tr("Материал"), 8, false, false},
        {"B44:E44", Tr("Диаметр наружный"), 8, false, false},
        {"B45:E45", Tr("Диаметр внутренний"), 8, false, false},
        {"B46:E46", Tr("Шероховатость"), 8, false, false},
        {"B47:E49", Tr("Коэффициент теплопроводности стенок трубы"), 8, false, false},
        {"F44:F44", QString::fromUtf8("\xC3\x98") + Tr("н"), 8, false, false},
        {"F45:F45", QString::fromUtf8("\xC3\x98") + Tr("в"), 8, false, false},
        {"F46:F46", QString::fromUtf8("\xCE\x94"), 8, false, false},
        {"F47:F49", QString::fromUtf8("\xCE\xBB") + Tr("ст"), 8, false, false},
        {"D43:H43", m_Texts[TextPipeMaterial], 8, false, false},
        {"G44:G44", m_Texts[TextPipeOuter], 8, false, false},
        {"G45:G45", m_Texts[TextPipeInner], 8, false, false},
        {"G46:G46", m_Texts[TextPipeRoughness], 8, false, false},
        {"G47:G49", m_Texts[TextPipeConductivity], 8, false, false},
        {"H44:H44", Tr("мм"), 8, false, false},
        {"H45:H45", Tr("мм"), 8, false, false},
        {"H46:H46", Tr("мм"), 8, false, false},
        {"H47:H49", Tr("Вт/м К"), 8, false, false},
    };
    // In a workbook WriteCell stores a text that reads as a number as a number, so the pipe's
    // dimensions can become numeric cells.
    for (const PipeCell& cell : cells)
        WriteCell(3, QLatin1String(cell.range), cell.text, cell.size, true, cell.italic, cell.bold);
}

} // namespace QuorelReportManager
