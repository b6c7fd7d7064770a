#pragma once

#include <vector>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelModuleSkeleton
{

// Where a report may write on its pages. A report page has a title and a
// note line on the first page, the maker's mark in the top left corner of
// every later page, and the drawing stamp (with the notes line of later
// pages) at the foot. Rows are absolute rows of the report, as the report
// manager's cell operations take them.
struct CReportPageGeometry
{
    static int RowsPerPage(bool landscape) { return landscape ? 50 : 65; }
    // First row below the title and the note of the first page.
    static constexpr int FirstPageFirstRow = 4;
    // First row of a later page (page-local), below the maker's mark.
    static constexpr int NextPageFirstLocalRow = 3;
    // Last page-local row a report may write on: above the stamp of the first
    // page, above the notes line of later pages.
    static int LastLocalRow(int page, bool landscape)
    {
        return page == 1 ? RowsPerPage(landscape) - 10 : RowsPerPage(landscape) - 5;
    }
    // Pages that blocks of these heights take when each block is kept on one
    // page and blocks follow each other without gaps (a block taller than a
    // page starts a page of its own and is cut there). At least 1.
    static int PageCount(const std::vector<int>& blockRows, bool landscape, int firstRow = FirstPageFirstRow);
};

// The row cursor of a report writer: hands out rows for blocks (a table row,
// a heading with its first line, a room's block) and starts a new page
// through the report manager before a block that would reach the stamp or
// the notes line. Writing only at the rows it hands out keeps every report
// clear of the stamp and the notes, whatever its length.
//
// With no report manager the cursor only counts pages (for the page count a
// report is generated with).
class CReportRowCursor
{
public:
    CReportRowCursor(QuorelInterfaces::IReportManager* manager, bool landscape,
                     int firstRow = CReportPageGeometry::FirstPageFirstRow);

    // Reserves rows for a block and returns its first absolute row; when the
    // block does not fit below the current row it goes to a new page. A block
    // taller than a page starts a page and is clipped to it.
    int Place(int rows);
    // Leaves rows empty; never starts a page by itself.
    void Skip(int rows);
    // Starts a new page now (does nothing when nothing was written on the
    // current page yet).
    void BreakPage();

    int Row() const { return m_row; }
    int Page() const { return m_page; }
    int PageFirstRow() const;            // absolute first writable row of the current page
    int PageLastRow() const;             // absolute last writable row of the current page
    int RowsLeft() const { return PageLastRow() - m_row + 1; }

private:
    void StartNextPage();

    QuorelInterfaces::IReportManager* m_pManager;
    bool m_landscape;
    int m_page = 1;
    int m_row;
    bool m_pageUsed = false;
};

} // namespace QuorelModuleSkeleton
