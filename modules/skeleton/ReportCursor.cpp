/*
 * Hands out absolute report rows block by block, turning the page when a block would pass the last
 * writable row; page counting runs the same placement without a manager.
 */
#include "ReportCursor.h"

#include "IReportManager.h"

#include <algorithm>

namespace QuorelModuleSkeleton
{

int CReportPageGeometry::PageCount(const std::vector<int>& blockRows, bool landscape, int firstRow)
{
    CReportRowCursor cursor(nullptr, landscape, firstRow);
    for (int rows : blockRows)
        cursor.Place(rows);
    return cursor.Page();
}

CReportRowCursor::CReportRowCursor(QuorelInterfaces::IReportManager* manager, bool landscape, int firstRow)
    : m_pManager(manager), m_landscape(landscape), m_row(std::max(1, firstRow))
{
}

int CReportRowCursor::PageFirstRow() const
{
    const int rows = CReportPageGeometry::RowsPerPage(m_landscape);
    if (m_page == 1)
        return CReportPageGeometry::FirstPageFirstRow;
    // Portrait page 2 starts at 65 * 1 + 3 = 68.
    return rows * (m_page - 1) + CReportPageGeometry::NextPageFirstLocalRow;
}

int CReportRowCursor::PageLastRow() const
{
    const int rows = CReportPageGeometry::RowsPerPage(m_landscape);
    return rows * (m_page - 1) + CReportPageGeometry::LastLocalRow(m_page, m_landscape);
}

void CReportRowCursor::StartNextPage()
{
    ++m_page;
    if (m_pManager)
        m_pManager->NewPage();
    // Relies on the page number already raised above.
    m_row = PageFirstRow();
    m_pageUsed = false;
}

int CReportRowCursor::Place(int rows)
{
    rows = std::max(1, rows);
    // An oversized block stays on an untouched page; moving it would leave a blank one.
    if (m_row + rows - 1 > PageLastRow() && (m_pageUsed || m_row > PageFirstRow()))
        StartNextPage();
    const int first = m_row;
    // Stops one past the last row, 56 on portrait page 1, so the next block moves on.
    m_row = std::min(m_row + rows, PageLastRow() + 1);
    m_pageUsed = true;
    return first;
}

void CReportRowCursor::Skip(int rows)
{
    if (rows <= 0)
        return;
    m_row = std::min(m_row + rows, PageLastRow() + 1);
}

void CReportRowCursor::BreakPage()
{
    // Skipped rows alone do not count as use.
    if (m_pageUsed)
        StartNextPage();
}

} // namespace QuorelModuleSkeleton
