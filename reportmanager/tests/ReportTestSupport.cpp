/*
 * Helpers for the report tests: they run command line tools, read entries of .xlsx files and look
 * into workbook sheets. The largest task is checking that a report left its stamp and notes rows
 * alone. For that, StampRowsChangedInWorkbook copies the report's sheet, lets the same manager
 * produce a bare workbook of as many pages, and compares the two with StampRowDifferences.
 * Functions that take an IReportManager cast it without a check, so it must really be a
 * CQuorelReportManager.
 */
#include "ReportTestSupport.h"

#include "IReportManager.h"
#include "QuorelReportManager.h"
#include "WorkbookSheet.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <set>

namespace QuorelTest
{

// Holds one reference for the object's lifetime, given back in the destructor. Both tolerate a
// null instance.
COwnReportManager::COwnReportManager() : m_manager(QuorelReportManager::CQuorelReportManager::CreateInstance())
{
    if (m_manager)
        m_manager->AddRef();
}

COwnReportManager::~COwnReportManager()
{
    if (m_manager)
        m_manager->Release();
}

bool HaveTool(const QString& name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// Allows 10 seconds for the start and 60 for the run. Any failure gives an empty string, which a
// caller cannot tell from a tool that printed nothing.
QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
    {
        // The second wait lets the killed process end before the QProcess is destroyed.
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// An .xlsx file is a zip archive, and "unzip -p" prints one entry to standard output. The bytes
// are returned undecoded, and the exit code is not looked at, unlike in RunTool. Messages go to
// standard error and do not mix with the entry.
QByteArray ReadZipEntry(const QString& zipPath, const QString& entry)
{
    QProcess process;
    process.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zipPath, entry});
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
    {
        process.kill();
        process.waitForFinished(1000);
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QStringList MergeRefs(const QByteArray& sheetXml)
{
    QStringList refs;
    // Takes the ref attribute of each mergeCell element, such as "A1:C2", in document order. The
    // enclosing mergeCells element does not match, because a space and ref must follow the name
    // directly.
    static const QRegularExpression pattern(QStringLiteral("<mergeCell ref=\"([A-Z0-9:]+)\""));
    auto it = pattern.globalMatch(QString::fromUtf8(sheetXml));
    while (it.hasNext())
        refs << it.next().captured(1);
    return refs;
}

// For a reference to several cells this is the top-left one: "B2:Y2" gives B2. Null stands for no
// sheet, an unreadable reference or a cell never written.
const QuorelReportManager::CCell* CellAt(const QuorelReportManager::CWorkbookSheet* sheet, const char* reference)
{
    QuorelReportManager::CCellRange range;
    if (!sheet || !QuorelReportManager::CCellRange::Parse(QLatin1String(reference), &range))
        return nullptr;
    return sheet->Cell(range.firstRow, range.firstColumn);
}

// A number comes back as its stored text. An empty result can mean a missing cell, one without a
// value or an empty text.
QString CellText(const QuorelReportManager::CWorkbookSheet* sheet, const char* reference)
{
    const QuorelReportManager::CCell* cell = CellAt(sheet, reference);
    return cell && cell->hasValue ? cell->text : QString();
}

std::unique_ptr<QuorelReportManager::CWorkbookSheet>
BareWorkbookSheet(QuorelInterfaces::IReportManager* manager, QuorelInterfaces::IReportData* data,
                  const QuorelInterfaces::ProjectData& project, int section, int pages, bool landscape)
{
    if (!manager)
        return nullptr;
    manager->GenerateReport(data, QuorelInterfaces::ReportWorkbook, &project, section, pages, landscape);
    // GenerateReport starts on page 1, so three pages take two calls.
    for (int page = 1; page < pages; ++page)
        manager->NewPage();
    const QuorelReportManager::CWorkbookSheet* sheet =
        static_cast<QuorelReportManager::CQuorelReportManager*>(manager)->GetWorkbookSheet();
    std::unique_ptr<QuorelReportManager::CWorkbookSheet> copy;
    // The copy must be made before the Reset below, so that the result does not depend on what the
    // manager does with its own sheet.
    if (sheet)
        copy.reset(new QuorelReportManager::CWorkbookSheet(*sheet));
    manager->Reset();
    return copy;
}

QStringList StampRowsChangedInWorkbook(QuorelInterfaces::IReportManager* manager,
                                       QuorelInterfaces::IReportData* data,
                                       const QuorelInterfaces::ProjectData& project)
{
    auto* real = static_cast<QuorelReportManager::CQuorelReportManager*>(manager);
    const QuorelReportManager::CWorkbookSheet* sheet = real ? real->GetWorkbookSheet() : nullptr;
    if (!sheet)
        return {QStringLiteral("no workbook")};
    // The copy, the orientation and the page count must all be taken before BareWorkbookSheet,
    // which generates another report in the same manager and then resets it. The manager no longer
    // holds the original report afterwards.
    const QuorelReportManager::CWorkbookSheet report(*sheet);
    const bool landscape = real->IsLandscape();
    const int pages = std::max(real->GetPageCount(), real->GetPageNumber());
    const std::unique_ptr<QuorelReportManager::CWorkbookSheet> bare =
        BareWorkbookSheet(manager, data, project, 1, pages, landscape);
    if (!bare)
        return {QStringLiteral("no workbook")};
    return StampRowDifferences(report, *bare, landscape, pages);
}

QStringList StampRowDifferences(const QuorelReportManager::CWorkbookSheet& sheet,
                                const QuorelReportManager::CWorkbookSheet& bare, bool landscape, int pages)
{
    using QuorelReportManager::CCell;
    using QuorelReportManager::CCellRange;
    const int rowsPerPage = landscape ? 50 : 65;
    // Zero-based rows of the stamps and notes lines.
    auto inStamp = [rowsPerPage, pages](int row) {
        // In portrait, row 55 is local row 56 of page 1, the first of its last 10 rows; row 125 is
        // local row 61 of page 2, the first of its last 5. Rows past the last page belong to no
        // stamp.
        const int page = row / rowsPerPage + 1;
        const int local = row % rowsPerPage + 1;
        if (page > pages)
            return false;
        return page == 1 ? local > rowsPerPage - 10 : local > rowsPerPage - 5;
    };
    // A cell that was never written equals one that has only a format. Formats are not compared,
    // just values by their text.
    auto same = [](const CCell* a, const CCell* b) {
        const bool aValue = a && a->hasValue;
        const bool bValue = b && b->hasValue;
        return aValue == bValue && (!aValue || a->text == b->text);
    };
    QStringList differences;
    // The union of both sheets' cells, so a value present in only one of them is noticed too. The
    // set names each cell once, row by row.
    std::set<std::pair<int, int>> cells;
    for (const auto& entry : sheet.Cells())
        cells.insert(entry.first);
    for (const auto& entry : bare.Cells())
        cells.insert(entry.first);
    for (const auto& cell : cells)
    {
        if (inStamp(cell.first) && !same(sheet.Cell(cell.first, cell.second), bare.Cell(cell.first, cell.second)))
            differences << CCellRange::CellName(cell.first, cell.second);
    }
    // One row in a stamp is enough, so a merged range reaching down from the report's body counts
    // as well.
    auto touchesStamp = [&inStamp](const CCellRange& range) {
        for (int row = range.firstRow; row <= range.lastRow; ++row)
        {
            if (inStamp(row))
                return true;
        }
        return false;
    };
    const auto& bareMerges = bare.Merges();
    for (const CCellRange& range : sheet.Merges())
    {
        if (touchesStamp(range) && std::find(bareMerges.begin(), bareMerges.end(), range) == bareMerges.end())
            differences << range.ToString();
    }
    // The other direction finds ranges the report lost. A range whose corners changed is listed
    // twice, once as it is in each sheet.
    for (const CCellRange& range : bareMerges)
    {
        const auto& merges = sheet.Merges();
        if (touchesStamp(range) && std::find(merges.begin(), merges.end(), range) == merges.end())
            differences << range.ToString();
    }
    return differences;
}

const QuorelReportManager::CWorkbookSheet* HeldWorkbookSheet(QuorelInterfaces::IReportManager* manager)
{
    auto* real = static_cast<QuorelReportManager::CQuorelReportManager*>(manager);
    return real ? real->GetWorkbookSheet() : nullptr;
}

QString NumberCellMismatch(const QuorelReportManager::CWorkbookSheet* sheet, const char* reference, double value,
                           int decimals)
{
    const QuorelReportManager::CCell* cell = CellAt(sheet, reference);
    if (!cell || !cell->hasValue)
        return QStringLiteral("%1: nothing").arg(QLatin1String(reference));
    if (!cell->isNumber)
        return QStringLiteral("%1: the text \"%2\"").arg(QLatin1String(reference), cell->text);
    // qFuzzyCompare allows a relative difference of about 1e-12, so 0.1 + 0.2 passes for 0.3, but
    // nothing other than zero passes for zero. NaN fails both tests and is reported. The message
    // shows 17 digits, enough to tell any two doubles apart.
    if (!(cell->number == value || qFuzzyCompare(cell->number, value)) || cell->decimals != decimals)
        return QStringLiteral("%1: %2 with %3 decimals")
            .arg(QLatin1String(reference), QString::number(cell->number, 'g', 17))
            .arg(cell->decimals);
    return QString();
}

} // namespace QuorelTest
