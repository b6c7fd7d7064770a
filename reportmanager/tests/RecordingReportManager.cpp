/*
 * Sits between a report and its report manager in tests and records each cell write before passing
 * it on. Records are tagged with a page counter kept here, which NewPage raises and
 * ResetPageNumber sets back to 1; the target's own page number is not consulted. When the report
 * is done, Problems tests the records against the page layout and Find looks one up by its text.
 * The two functions at the end read finished PDF files through command line tools.
 */
#include "RecordingReportManager.h"

#include "QuorelReportManager.h"
#include "ReportTestSupport.h"

#include <QRegularExpression>

#include <cmath>

namespace QuorelTest
{

using namespace QuorelInterfaces;

// The target is not owned, and AddRef and Release are not passed on to it, so the caller must keep
// it alive for as long as this object is used.
CRecordingReportManager::CRecordingReportManager(IReportManager* target, int rowsPerPage, int lastColumn)
    : m_target(target), m_rowsPerPage(rowsPerPage), m_lastColumn(lastColumn)
{
}

// Clears the target only; the records and counters stay and can still be examined afterwards.
void CRecordingReportManager::Reset() { m_target->Reset(); }

void CRecordingReportManager::NewPage()
{
    // The page follows ResetPageNumber back to 1, while newPages keeps counting through it.
    ++page;
    ++newPages;
    m_target->NewPage();
}

void CRecordingReportManager::SetNotes(QString a, QString b, QString c) { m_target->SetNotes(a, b, c); }

void CRecordingReportManager::SetPipeData(QString m, double o, double i, double r, double w)
{
    m_target->SetPipeData(m, o, i, r, w);
}

void CRecordingReportManager::GenerateReport(IReportData* data, int kind, const ProjectData* project, int section,
                                             int pages, bool landscape)
{
    m_target->GenerateReport(data, kind, project, section, pages, landscape);
}

void CRecordingReportManager::WriteCell(int border, QString range, QString text, int size, bool centred,
                                        bool italic, bool bold)
{
    Record(range, text);
    m_target->WriteCell(border, range, text, size, centred, italic, bold);
}

void CRecordingReportManager::WriteText(int border, QString range, QString text, int size, bool centred,
                                        bool italic, bool bold)
{
    Record(range, text);
    m_target->WriteText(border, range, text, size, centred, italic, bold);
}

void CRecordingReportManager::Record(const QString& range, const QString& text)
{
    // The range keeps the rows of the whole sheet, not of the page; Problems converts them with
    // the page stored beside it.
    CWritten w;
    QuorelReportManager::CCellRange::Parse(range, &w.range);
    w.page = page;
    w.text = text;
    written.push_back(w);
}

void CRecordingReportManager::WriteNumber(int border, QString range, double value, int decimals, int size,
                                          bool centred, bool italic, bool bold)
{
    // 2.5 with 2 decimals is recorded as "2.50", with a point whatever the locale; an infinite
    // value or NaN is recorded as an empty text.
    Record(range, std::isfinite(value) ? QString::number(value, 'f', decimals) : QString());
    m_target->WriteNumber(border, range, value, decimals, size, centred, italic, bold);
}

void CRecordingReportManager::DrawBorders(int weight, QString range) { m_target->DrawBorders(weight, range); }

void CRecordingReportManager::InsertPicture(QString path, QString range, int w, int h)
{
    m_target->InsertPicture(path, range, w, h);
}

void CRecordingReportManager::InsertPictureAt(QString path, int left, int top, int w, int h)
{
    // Only pictures placed by position are counted, not those placed by range.
    ++pictures;
    m_target->InsertPictureAt(path, left, top, w, h);
}

int CRecordingReportManager::GetPageNumber() { return m_target->GetPageNumber(); }
int CRecordingReportManager::GetPageRows(int p) { return m_target->GetPageRows(p); }
int CRecordingReportManager::GetZero(int v) { return m_target->GetZero(v); }
int CRecordingReportManager::GetPageFirstRow(int p) { return m_target->GetPageFirstRow(p); }
void CRecordingReportManager::ShowReport() { m_target->ShowReport(); }

void CRecordingReportManager::ResetPageNumber()
{
    page = 1;
    m_target->ResetPageNumber();
}

// Reports the first problem found and stops there. Borders and pictures are not recorded and so
// not checked.
QString CRecordingReportManager::Problems() const
{
    for (std::size_t i = 0; i < written.size(); ++i)
    {
        const CWritten& w = written[i];
        // In portrait, zero-based row 67 written on page 2 gives 67 + 1 - 65 = 3, the first row
        // allowed there. The last one allowed is 60, or 55 on page 1. A range written under the
        // wrong page number falls outside these limits too.
        const int top = w.range.firstRow + 1 - (w.page - 1) * m_rowsPerPage; // page-local, 1-based
        const int bottom = w.range.lastRow + 1 - (w.page - 1) * m_rowsPerPage;
        const int firstAllowed = w.page == 1 ? 4 : 3;
        const int lastAllowed = w.page == 1 ? m_rowsPerPage - 10 : m_rowsPerPage - 5;
        if (top < firstAllowed || bottom > lastAllowed)
            return QStringLiteral("%1 (\"%2\") on page %3 leaves the page's rows")
                .arg(w.range.ToString(), w.text)
                .arg(w.page);
        if (w.range.lastColumn > m_lastColumn)
            return QStringLiteral("%1 leaves the columns").arg(w.range.ToString());
        // Comparing with earlier records only takes each pair once. Ranges that merely touch are
        // fine, but writing the same cell twice counts as an overlap.
        for (std::size_t j = 0; j < i; ++j)
            if (written[j].range.Intersects(w.range))
                return QStringLiteral("%1 overlaps %2").arg(w.range.ToString(), written[j].range.ToString());
    }
    if (const auto* manager = dynamic_cast<const QuorelReportManager::CQuorelReportManager*>(m_target))
    {
        const QStringList cut = manager->TextsNotShownWhole();
        if (!cut.isEmpty())
            return QStringLiteral("texts not shown whole:\n") + cut.join(QLatin1Char('\n'));
    }
    return QString();
}

// Finds the first record whose whole text matches, case included. The pointer leads into the
// vector, so a later write may invalidate it.
const CRecordingReportManager::CWritten* CRecordingReportManager::Find(const QString& text) const
{
    for (const CWritten& w : written)
        if (w.text == text)
            return &w;
    return nullptr;
}

QString PdfPageText(const QString& file, int page)
{
    // The same number as first and last page limits the output to that page, and the final dash
    // sends it to standard output, which RunTool returns.
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), file, QStringLiteral("-")});
}

int PdfPageCount(const QString& file)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    // When RunTool fails, info is empty, nothing matches and the result is -1.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace QuorelTest
