/*
 * Supplies the steps from which a heat report is built: translated texts, cell ranges, explanation
 * lines, formula pictures, table headings, page layout and the print command. LayOutHeatReport
 * drives the first-page and room callbacks with one row cursor, and PrintHeatReport prepares the
 * manager and starts the output. The layout also runs without a manager, so the same code can
 * count pages before anything is printed.
 */
#include "SL_HeatReport.h"

#include "CalculationModule.h"
#include "IReportManager.h"
#include "MessageTable.h"
#include "ProjectFileText.h"
#include "ReportCursor.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace QuorelSurfaceLoops
{

QString HeatReportText(const char* text)
{
    return QCoreApplication::translate("CTab_01", text);
}

QString RowRange(const char* columns, int row)
{
    // arg replaces every %1 at once, so "A%1:C%1" with row 7 gives "A7:C7".
    return QString::fromLatin1(columns).arg(row);
}

QString RowsRange(const char* columns, int first, int last)
{
    // The first arg fills %1 and the second %2: "A%1:C%2" with 5 and 6 gives "A5:C6".
    return QString::fromLatin1(columns).arg(first).arg(last);
}

void WriteExplanation(QuorelInterfaces::IReportManager* manager, const CExplanationLine* lines, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        manager->WriteCell(0, QString::fromLatin1(lines[i].range), HeatReportText(lines[i].text), 10, false, true,
                           lines[i].bold);
}

void InsertFormulaPictures(QuorelInterfaces::IReportManager* manager, const QString& moduleFolder, int firstTop)
{
    const QString folder = QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules/") + moduleFolder
        + QLatin1Char('/');
    manager->InsertPictureAt(folder + QStringLiteral("form1.bmp"), 5, firstTop, -1, -1);
    manager->InsertPictureAt(folder + QStringLiteral("form2.bmp"), 5, 400, -1, -1);
}

void WriteHeading(QuorelInterfaces::IReportManager* manager, int border, int row, const CHeadingCell* cells,
                  std::size_t count)
{
    // Offsets count from row: with row 10, a cell with first 0 and last 1 covers rows 10 to 11.
    for (std::size_t i = 0; i < count; ++i)
        manager->WriteCell(border, RowsRange(cells[i].columns, row + cells[i].first, row + cells[i].last),
                           HeatReportText(cells[i].text), 8, true, false, false);
}

int LayOutHeatReport(QuorelInterfaces::IReportManager* manager,
                     const std::function<void(QuorelInterfaces::IReportManager*)>& firstPage, bool anyRooms,
                     const std::function<void(QuorelInterfaces::IReportManager*,
                                              QuorelModuleSkeleton::CReportRowCursor&)>& rooms)
{
    QuorelModuleSkeleton::CReportRowCursor cursor(manager, true);
    if (manager)
    {
        manager->ResetPageNumber();
        firstPage(manager);
    }
    // Page 1 is written to fixed ranges, past the cursor. Taking all its remaining rows marks it
    // as used; on an untouched page BreakPage does nothing, and the rooms would start over the
    // explanation.
    cursor.Place(cursor.RowsLeft());
    if (anyRooms)
    {
        cursor.BreakPage();
        rooms(manager, cursor);
    }
    if (manager)
        manager->ShowReport();
    // Without rooms the count is 1.
    return cursor.Page();
}

void PrintHeatReport(QWidget* page, QuorelModuleSkeleton::CCalculationModule* module,
                     const QuorelInterfaces::CMessageTable& messages, QuorelInterfaces::ReportOutput kind, int pages,
                     const std::function<void(QuorelInterfaces::IReportManager*)>& prepare,
                     const std::function<void(QuorelInterfaces::IReportManager*)>& write)
{
    QuorelInterfaces::IReportManager* manager = module->GetReportManager();
    if (!manager)
    {
        QMessageBox::critical(page, messages.GetTitle(), QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance), QMessageBox::Ok);
        return;
    }
    // The order matters: prepare fills in the notes and pipe data after the reset and before
    // GenerateReport starts the output.
    manager->Reset();
    prepare(manager);
    manager->GenerateReport(module->GetReportData(), kind, module->GetProjectData(), 1, pages, true);
    // Only a workbook is written here; calling write for the other kinds as well would put out the
    // section a second time, since they call the module back for it.
    if (kind == QuorelInterfaces::ReportWorkbook)
        write(manager);
}

} // namespace QuorelSurfaceLoops
