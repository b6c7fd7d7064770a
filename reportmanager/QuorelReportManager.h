#pragma once

#include "IReportManager.h"
#include "ProjectData.h"
#include "Singleton.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFont;
class QImage;
class QLabel;
class QPaintDevice;
class QPainter;
class QRectF;
class QPrinter;
class QPrintPreviewDialog;
class QProgressBar;
class QWidget;

namespace QuorelReportManager
{

class CWorkbookSheet;
struct CCellRange;
struct CPicture;

// The process-wide report engine. Reports are pages of a fixed grid (columns
// A to Y and 50 rows in landscape, A to Q and 65 rows in portrait) with a
// frame and a drawing stamp; they are rendered into a print preview, a PDF
// file or a workbook saved as an .xlsx file.
class CQuorelReportManager : public QObject,
                             public QuorelInterfaces::IReportManager,
                             public QuorelAuxiliary::CSingleton<CQuorelReportManager>
{
    Q_OBJECT
    friend class QuorelAuxiliary::CSingleton<CQuorelReportManager>;

public:
    // IQuorelInterface
    void AddRef() override;
    void Release() override;

    // IReportManager
    void Reset() override;
    void NewPage() override;
    void SetNotes(QString note1, QString note2, QString note3) override;
    void SetPipeData(QString material, double outerDiameter, double innerDiameter, double roughness,
                     double wallConductivity) override;
    void GenerateReport(QuorelInterfaces::IReportData* data, int kind, const QuorelInterfaces::ProjectData* project,
                        int section, int pageCount, bool landscape) override;
    void WriteNumber(int border, QString range, double value, int decimals, int fontSize, bool centred, bool italic,
                     bool bold) override;
    void WriteCell(int border, QString range, QString text, int fontSize, bool centred, bool italic,
                   bool bold) override;
    void WriteText(int border, QString range, QString text, int fontSize, bool centred, bool italic,
                   bool bold) override;
    void DrawBorders(int weight, QString range) override;
    void InsertPicture(QString path, QString range, int width, int height) override;
    void InsertPictureAt(QString path, int left, int top, int width, int height) override;
    int GetPageNumber() override;
    int GetPageRows(int page = -1) override;
    int GetZero(int value) override;
    int GetPageFirstRow(int page = -1) override;
    void ShowReport() override;
    void ResetPageNumber() override;
    void SetReportRecord(QString record) override;

    // The worksheet of the current workbook report (null outside one) and the
    // file the last ShowReport saved it to (empty when it saved none).
    const CWorkbookSheet* GetWorkbookSheet() const { return m_pSheet.get(); }
    const QString& GetLastWorkbookPath() const { return m_lastWorkbookPath; }
    // The window that shows a workbook report's progress, and how long a
    // report runs before it shows (reports done sooner show no window).
    QWidget* GetProgressWindow() const { return m_pProgressWindow; }
    void SetProgressDelay(int milliseconds) { m_nProgressDelay = milliseconds; }
    // The folder the next workbook is saved to: the one chosen last, else
    // beside the project file, else the user's documents folder.
    QString WorkbookFolder() const;
    // The project file's path as the program holds it (empty while the
    // project was never saved).
    static QString ProjectPath();
    // The file name the current report is offered under: project, module,
    // section and record (WorkbookFile::ReportFileName); suffix with its dot.
    QString ReportFileName(const QString& suffix) const;
    // The program's settings file, where the chosen folder is kept.
    static QString SettingsFile();
    // The text of report text slot index (0 to 10); empty outside.
    QString GetText(int index) const;
    bool IsPipeTableOn() const { return m_bPipeTable; }
    bool IsLandscape() const { return m_bLandscape; }
    int GetOutputKind() const { return m_nOutputKind; }
    int GetPageCount() const { return m_nPageCount; }
    const QuorelInterfaces::ProjectData& GetProjectData() const { return m_ProjectData; }

    // Sets font to the largest size, from its own down to the smallest
    // report type, at which text wrapped at word boundaries fits rect on
    // device (with singleLineAlwaysFits a text that fits in one line is
    // taken however high the cell); where none does, the smallest size with
    // words broken anywhere (flags changed). Returns the size.
    static double FitText(QFont* font, const QRectF& rect, const QString& text, int* flags, QPaintDevice* device,
                          bool singleLineAlwaysFits = false);

    // The texts of the report being made (or made last) that a reader does
    // not see whole, one line each with the range and why: on a page, a text
    // that fits its range only with words broken or in type under 6 pt; in a
    // workbook, a value hidden under a merged range, a text that does not
    // fit its cell or merged range in its cell's type (as a spreadsheet
    // program wraps it), a number wider than its cell (shown as "###") and
    // type under 6 pt. Empty when every text is shown whole.
    QStringList TextsNotShownWhole() const;

    // Painter geometry: the rectangle of a range on the current page.
    QRect RangeToRect(const QString& range) const;
    QRect PageViewport() const;

private slots:
    void OnDraw(QPrinter* pPrinter);

private:
    CQuorelReportManager();
    ~CQuorelReportManager() override;

    enum TextIndex
    {
        TextTitle = 0,
        TextStamp = 1,
        TextNote = 2,
        TextNote1 = 3,
        TextNote2 = 4,
        TextNote3 = 5,
        TextPipeMaterial = 6,
        TextPipeOuter = 7,
        TextPipeInner = 8,
        TextPipeRoughness = 9,
        TextPipeConductivity = 10,
        TextCount = 11
    };

    int RowsPerPage() const { return m_bLandscape ? m_nRowsLandscape : m_nRowsPortrait; }
    bool IsWorkbookOutput() const { return m_nOutputKind == QuorelInterfaces::ReportWorkbook; }

    // Report generation.
    void GeneratePreview();
    void GeneratePdf();
    void GenerateWorkbook();
    void CreatePreviewDialog();
    void ShowExcel(bool show);
    // Brings the progress window up to date: the window appears once the
    // report has run longer than the delay and is painted at once.
    void ShowProgress(int value, bool force = false);
    void SetExcelRowHeights();
    // A4 in the report's orientation, one page wide, a page break before the
    // first row of every report page and the print area over the frames.
    void SetExcelPrintLayout();
    bool PaintReport(QPrinter* printer);
    // The printer of the preview and the one writing PDF files.
    QPrinter* PreviewPrinter();
    QPrinter* PdfPrinter();
    void SaveAndOpenWorkbook();
    // The file the workbook goes to: the project's and module's name in the
    // workbook folder, another name or folder where the user chooses one;
    // empty when the user cancelled.
    QString ChooseWorkbookPath();
    QString AskWorkbookPath(const QString& folder, const QString& name);
    void OpenWorkbook(const QString& path);
    void DiscardWorkbook();

    // Cells in the two outputs.
    bool PrepareExcelRange(int border, const QString& range, bool centred, bool wrap, CCellRange* result);
    // A workbook cell: its text stored as a number where it reads as one,
    // or as a string (asText).
    void WriteWorkbookCell(int border, const QString& range, const QString& text, int fontSize, bool centred,
                           bool italic, bool bold, bool asText);
    // The type size of a workbook cell over cells at which text fits it,
    // wrapped at word boundaries or (wraps false: a number) in one line.
    int WorkbookFontSize(const CCellRange& cells, const QString& text, int fontSize, bool bold, bool italic,
                         bool wraps = true) const;
    // A workbook range's room for text, in points.
    double WorkbookRangeWidth(const CCellRange& cells) const;
    double WorkbookRangeHeight(const CCellRange& cells) const;
    double WorkbookRowHeight() const { return m_bLandscape ? 11.6 : 13.0; }
    void NoteTextNotShownWhole(const QString& range, const QString& text, const QString& reason);
    void DrawExcelPipeTable();
    void PlacePicture(const QString& path, CPicture picture, const std::function<void(const QImage&)>& draw);

    // Frame and stamp.
    void DrawFirstPage();
    void PrepareExcelFirstPage();
    void WriteMainStamp();
    QString WriteNextPageFrame();
    void LayoutNextExcelPage();
    void WritePipeTable();

    int m_nRefCount = 0;
    int m_nOutputKind = 0;
    QWidget* m_pProgressWindow = nullptr;
    QLabel* m_pProgressLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QElapsedTimer m_workbookClock;
    int m_nProgressDelay = 300;
    int m_nCellsSinceProgress = 0;
    qint64 m_nLastProgressPaint = -1;
    QuorelInterfaces::IReportData* m_pReportData = nullptr;
    QuorelInterfaces::ProjectData m_ProjectData;
    int m_nPageCount = 1;
    int m_nSection = -1;
    int m_nPageNumber = 1;
    int m_nColumnWidth = 43;
    int m_nRowHeight = 15;
    bool m_bLandscape = true;
    bool m_bPipeTable = false;
    QString m_Texts[TextCount];
    // The record the report is for, named in its file's name.
    QString m_reportRecord;
    QPainter* m_pPainter = nullptr;
    QPrinter* m_pPrinter = nullptr;
    QPrinter* m_pPreviewPrinter = nullptr;
    QPrinter* m_pPdfPrinter = nullptr;
    QPrintPreviewDialog* m_pPreviewDialog = nullptr;
    int m_nRowsLandscape = 50;
    int m_nRowsPortrait = 65;
    std::unique_ptr<CWorkbookSheet> m_pSheet;
    QString m_lastWorkbookPath;
    bool m_bBusy = false;
    QStringList m_textsNotShownWhole; // of the pages painted last

};

} // namespace QuorelReportManager
