#pragma once

#include <QString>

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QuorelReportManager
{

// A rectangular block of cells, zero-based and inclusive.
struct CCellRange
{
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool IsSingleCell() const { return firstRow == lastRow && firstColumn == lastColumn; }
    bool Contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool Intersects(const CCellRange& other) const
    {
        return firstRow <= other.lastRow && other.firstRow <= lastRow
            && firstColumn <= other.lastColumn && other.firstColumn <= lastColumn;
    }
    bool operator==(const CCellRange& other) const
    {
        return firstRow == other.firstRow && firstColumn == other.firstColumn
            && lastRow == other.lastRow && lastColumn == other.lastColumn;
    }

    // Reads a range in spreadsheet notation: "B2:Y2", "$A$1:$B$2" or a single
    // reference "A1". Columns may have several letters; corners may come in
    // any order. False for anything else.
    static bool Parse(const QString& text, CCellRange* range);
    // "A1:B2" (or "A1" for one cell).
    QString ToString() const;
    static QString ColumnName(int column);
    static QString CellName(int row, int column);
};

enum BorderWeight
{
    BorderNone = 0,
    BorderThin = 1,
    BorderMedium = 2
};

struct CCellFormat
{
    int fontSize = 0; // 0: the workbook's default size
    bool bold = false;
    bool italic = false;
    bool centred = false;         // horizontal centring
    bool verticallyCentred = false;
    bool wrap = false;
    int borderLeft = BorderNone;
    int borderRight = BorderNone;
    int borderTop = BorderNone;
    int borderBottom = BorderNone;

    bool operator==(const CCellFormat& other) const;
};

// One cell: a text or a number, and its format.
struct CCell
{
    bool hasValue = false;
    bool isNumber = false;
    QString text;        // the text as written (also for numbers)
    double number = 0.0;
    int decimals = 0;    // decimals shown by a number's format
    CCellFormat format;

    // "0", "0.00" and so on for numbers; empty for texts.
    QString NumberFormat() const;
};

// A picture placed either at a cell (anchorCell) or at a position in points
// from the sheet's top-left corner. A size of -1 keeps the picture's own size
// in that direction.
struct CPicture
{
    QString path;
    bool anchorCell = false;
    int row = 0;
    int column = 0;
    double left = 0.0;
    double top = 0.0;
    double width = -1.0;
    double height = -1.0;
};

struct CPageSetup
{
    bool landscape = true;
    int paperSize = 9; // A4
    // Margins in points.
    double leftMargin = 0.0;
    double rightMargin = 0.0;
    double topMargin = 0.0;
    double bottomMargin = 0.0;
    double headerMargin = 0.0;
    double footerMargin = 0.0;
    // Print layout: the print area (none when empty), scaled to one page wide
    // at any height, and a page break before each of these zero-based rows.
    std::vector<CCellRange> printArea; // at most one range
    bool fitToPageWidth = false;
    std::vector<int> rowBreaks;
};

// The in-memory worksheet a workbook report is written into before it is
// saved as an .xlsx file.
class CWorkbookSheet
{
public:
    CWorkbookSheet();

    // Sheet names are cut to 31 characters and cleaned of []:*?/\ and of
    // leading or trailing apostrophes; an empty result becomes "Отчет".
    void SetName(const QString& name);
    const QString& GetName() const { return m_name; }
    static QString CleanSheetName(const QString& name);

    // A number is stored when the text is a plain decimal number that reads
    // back to the same text ("12", "-0.5", "0.00"); every other text,
    // including one that starts with "=", is stored as a string.
    void SetValue(int row, int column, const QString& text);
    // A string, whatever it reads as.
    void SetText(int row, int column, const QString& text);
    // A number at full precision, its cell formatted with `decimals` decimals.
    void SetNumber(int row, int column, double value, int decimals);
    // Merges the range. A merged range it overlaps keeps its rows above it
    // (or else its columns left of it) and loses the rest; a single cell is
    // not merged.
    void Merge(const CCellRange& range);
    void SetAlignment(const CCellRange& range, bool centred, bool verticallyCentred);
    void SetWrap(const CCellRange& range, bool wrap);
    void SetFont(const CCellRange& range, int size, bool bold, bool italic);
    void SetFontSize(const CCellRange& range, int size);
    // Outline of the range; BorderNone draws nothing.
    void SetOutline(const CCellRange& range, int weight);
    void SetColumnWidth(int column, double width);
    void SetRowHeight(int row, double height);
    void AddPicture(const CPicture& picture);

    CPageSetup& PageSetup() { return m_pageSetup; }
    const CPageSetup& PageSetup() const { return m_pageSetup; }

    // Null when nothing was written to the cell.
    const CCell* Cell(int row, int column) const;
    // The merged range the cell belongs to; null when it belongs to none.
    const CCellRange* MergeAt(int row, int column) const;
    const std::map<std::pair<int, int>, CCell>& Cells() const { return m_cells; }
    // The merged ranges in the order they were merged.
    const std::vector<CCellRange>& Merges() const;
    const std::map<int, double>& ColumnWidths() const { return m_columnWidths; }
    const std::map<int, double>& RowHeights() const { return m_rowHeights; }
    const std::vector<CPicture>& Pictures() const { return m_pictures; }

    // Reads a plain decimal number; false for any other text.
    static bool ReadNumber(const QString& text, double* value, int* decimals);

private:
    // The part of one row a merged range covers.
    struct CMergedSpan
    {
        int firstColumn;
        int lastColumn;
        int index; // into m_mergedRanges
    };
    using MergedSpans = std::vector<CMergedSpan>; // by column, never overlapping

    CCell& At(int row, int column);
    // The span of row that holds column; null when none does.
    const CMergedSpan* SpanAt(int row, int column) const;
    // Adds merged range index to the rows of its cells, or takes it off them.
    void AddSpans(const CCellRange& range, int index);
    void RemoveSpans(const CCellRange& range, int index);
    template <class F>
    void ForEach(const CCellRange& range, F f);

    QString m_name;
    std::map<std::pair<int, int>, CCell> m_cells;
    // Every range merged so far, in order; a range an overlapping later one
    // took whole stays as an empty range (last row above its first), so
    // that the indices of the others hold.
    std::vector<CCellRange> m_mergedRanges;
    // The merged ranges of each row with merged cells.
    std::unordered_map<int, MergedSpans> m_mergedSpans;
    // The ranges of m_mergedRanges that are left, gathered when asked for
    // after a change.
    mutable std::vector<CCellRange> m_merges;
    mutable bool m_mergesChanged = false;
    std::map<int, double> m_columnWidths;
    std::map<int, double> m_rowHeights;
    std::vector<CPicture> m_pictures;
    CPageSetup m_pageSetup;
};

} // namespace QuorelReportManager
