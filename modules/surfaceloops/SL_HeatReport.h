#pragma once

#include "IReportManager.h"

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

namespace QuorelInterfaces
{
class CMessageTable;
class IReportManager;
}

namespace QuorelModuleSkeleton
{
class CCalculationModule;
class CReportRowCursor;
}

namespace QuorelSurfaceLoops
{

// The parts the heat reports (report section 1) of the underfloor and wall
// heating modules share: page 1 explains the calculation with two formula
// pictures, the rooms follow from page 2 in landscape.

// A text of the heat report, translated as the rooms page's texts.
QString HeatReportText(const char* text);

// The range of one row of columns ("A%1:C%1") and of rows first to last
// ("A%1:C%2").
QString RowRange(const char* columns, int row);
QString RowsRange(const char* columns, int first, int last);

// A line of the explanation on page 1: italic, size 10, bold for a heading.
struct CExplanationLine
{
    const char* range;
    const char* text;
    bool bold;
};

void WriteExplanation(QuorelInterfaces::IReportManager* manager, const CExplanationLine* lines, std::size_t count);

template <std::size_t N>
void WriteExplanation(QuorelInterfaces::IReportManager* manager, const CExplanationLine (&lines)[N])
{
    WriteExplanation(manager, lines, N);
}

// The formula pictures form1.bmp and form2.bmp of the module's folder under
// Modules/, 5 px from the left; the first firstTop px from the top of the
// page, the second 400 px.
void InsertFormulaPictures(QuorelInterfaces::IReportManager* manager, const QString& moduleFolder, int firstTop);

// A cell of a table heading over rows row + first to row + last of its
// columns ("A%1:B%2"), size 8, centred.
struct CHeadingCell
{
    const char* columns;
    int first;
    int last;
    const char* text;
};

void WriteHeading(QuorelInterfaces::IReportManager* manager, int border, int row, const CHeadingCell* cells,
                  std::size_t count);

template <std::size_t N>
void WriteHeading(QuorelInterfaces::IReportManager* manager, int border, int row, const CHeadingCell (&cells)[N])
{
    WriteHeading(manager, border, row, cells, N);
}

// Lays a heat report out: page 1 as firstPage writes it, then, when there
// are rooms, from page 2 the blocks that `rooms` places through the cursor.
// With no report manager it only counts. Returns the page count.
int LayOutHeatReport(QuorelInterfaces::IReportManager* manager,
                     const std::function<void(QuorelInterfaces::IReportManager*)>& firstPage, bool anyRooms,
                     const std::function<void(QuorelInterfaces::IReportManager*,
                                              QuorelModuleSkeleton::CReportRowCursor&)>& rooms);

// Prints the heat report of a rooms page as `kind` (preview, workbook or
// PDF) in landscape over `pages` pages. Without a report manager the page
// says so (the skeleton's message, titled from messages). Otherwise the
// manager is reset, prepare sets its notes and pipe data, and a workbook is
// written at once by write; the other kinds call the module back for the
// section.
void PrintHeatReport(QWidget* page, QuorelModuleSkeleton::CCalculationModule* module,
                     const QuorelInterfaces::CMessageTable& messages, QuorelInterfaces::ReportOutput kind, int pages,
                     const std::function<void(QuorelInterfaces::IReportManager*)>& prepare,
                     const std::function<void(QuorelInterfaces::IReportManager*)>& write);

} // namespace QuorelSurfaceLoops
