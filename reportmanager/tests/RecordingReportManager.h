#pragma once

#include "IReportManager.h"
#include "WorkbookSheet.h"

#include <QString>

#include <vector>

namespace QuorelTest
{

// Passes every call on to a report manager and keeps the ranges written,
// with the page they were written on, so a test can check that a report
// stays within its pages' rows and columns and never overlaps itself.
class CRecordingReportManager : public QuorelInterfaces::IReportManager
{
public:
    struct CWritten
    {
        QuorelReportManager::CCellRange range;
        int page = 1;
        QString text;
    };

    // rowsPerPage: 65 portrait, 50 landscape; lastColumn zero-based (16 = Q, 24 = Y).
    explicit CRecordingReportManager(QuorelInterfaces::IReportManager* target, int rowsPerPage = 65,
                                     int lastColumn = 16);

    std::vector<CWritten> written;
    int page = 1;
    int newPages = 0;
    int pictures = 0;

    void AddRef() override {}
    void Release() override {}
    void Reset() override;
    void NewPage() override;
    void SetNotes(QString a, QString b, QString c) override;
    void SetPipeData(QString m, double o, double i, double r, double w) override;
    void GenerateReport(QuorelInterfaces::IReportData* data, int kind, const QuorelInterfaces::ProjectData* project,
                        int section, int pages, bool landscape) override;
    void WriteCell(int border, QString range, QString text, int size, bool centred, bool italic, bool bold) override;
    void WriteText(int border, QString range, QString text, int size, bool centred, bool italic, bool bold) override;
    // Kept with the text the page shows.
    void WriteNumber(int border, QString range, double value, int decimals, int size, bool centred, bool italic,
                     bool bold) override;
    void DrawBorders(int weight, QString range) override;
    void InsertPicture(QString path, QString range, int w, int h) override;
    void InsertPictureAt(QString path, int left, int top, int w, int h) override;
    int GetPageNumber() override;
    int GetPageRows(int p) override;
    int GetZero(int v) override;
    int GetPageFirstRow(int p) override;
    void ShowReport() override;
    void ResetPageNumber() override;

    // Every range lies on the page it was written on, below the title and
    // note of page 1 (rows 1 to 3) or the maker's mark of later pages (local
    // rows 1 and 2), above the stamp of page 1 (the last 10 rows) and the
    // notes line of later pages (the last 5 rows), within the columns; no two
    // ranges overlap; and, where the target is the report manager itself,
    // every text of the report is shown whole (see
    // CQuorelReportManager::TextsNotShownWhole). Empty when all is well.
    QString Problems() const;
    const CWritten* Find(const QString& text) const;

private:
    // A range written, with the text its page shows.
    void Record(const QString& range, const QString& text);

    QuorelInterfaces::IReportManager* m_target;
    int m_rowsPerPage;
    int m_lastColumn;
};

// The text of one page of a PDF file (pdftotext) and its page count
// (pdfinfo); empty or -1 when the tools are missing or fail.
QString PdfPageText(const QString& file, int page);
int PdfPageCount(const QString& file);

} // namespace QuorelTest
