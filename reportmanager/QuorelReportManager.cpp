#include "QuorelReportManager.h"

#include "PicturePath.h"
#include "ProjectFileText.h"
#include "WorkbookSheet.h"
#include "XlsxWriter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace QuorelReportManager
{

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

QString MessageTitle()
{
    return Tr("Сообщение менеджера отчетов");
}

void SetUpPrinter(QPrinter* printer)
{
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The largest number of rows a worksheet can hold.
const long MaxSheetRows = 1048576;
} // namespace

CQuorelReportManager::CQuorelReportManager() : QObject(nullptr)
{
    m_pPreviewDialog = nullptr;
    m_nRefCount = 0;
    m_nPageCount = 1;
    m_nSection = -1;
    m_nPageNumber = 1;
    Reset();

    m_pPreviewPrinter = new QPrinter(QPrinter::ScreenResolution);
    SetUpPrinter(m_pPreviewPrinter);
    m_pPdfPrinter = new QPrinter(QPrinter::ScreenResolution);
    SetUpPrinter(m_pPdfPrinter);
    m_pPdfPrinter->setOutputFormat(QPrinter::PdfFormat);

    // The busy indicator of a workbook report: a small window of its own.
    m_pProgressBar = new QProgressBar(nullptr);
    m_pProgressBar->setWindowFlags(Qt::Drawer | Qt::WindowStaysOnTopHint);
    QRect available(0, 0, 630, 30);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry();
    m_pProgressBar->setGeometry((available.width() - 630) / 2, (available.height() - 30) / 2, 630, 30);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setWindowTitle(Tr("Пожалуйста, подождите...Идет формирование отчета."));

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CQuorelReportManager::OnTimer);

    m_pPainter = nullptr;
    m_nOutputKind = 0;
    m_nRowsLandscape = 50;
    m_nRowsPortrait = 65;
}

CQuorelReportManager::~CQuorelReportManager()
{
    delete m_pPreviewPrinter;
    delete m_pPdfPrinter;
    delete m_pProgressBar;
    delete m_pPreviewDialog;
}

void CQuorelReportManager::AddRef()
{
    ++m_nRefCount;
}

void CQuorelReportManager::Release()
{
    if (--m_nRefCount == 0)
        delete this;
}

void CQuorelReportManager::Reset()
{
    for (QString& text : m_Texts)
        text.clear();
    m_bLandscape = true;
    m_bPipeTable = false;
    m_nColumnWidth = 43;
    m_nRowHeight = 15;
    DiscardWorkbook();
}

void CQuorelReportManager::DiscardWorkbook()
{
    // A workbook report that was never shown is dropped with its busy
    // indicator.
    if (!m_pSheet)
        return;
    m_pSheet.reset();
    if (m_pTimer)
        m_pTimer->stop();
    if (m_pProgressBar)
        m_pProgressBar->hide();
}

void CQuorelReportManager::NewPage()
{
    ++m_nPageNumber;
    if (IsWorkbookOutput())
    {
        if (m_pSheet)
            LayoutNextExcelPage();
    }
    else if (m_pPainter && m_pPrinter)
    {
        m_pPainter->save();
        m_pPrinter->newPage();
        WriteNextPageFrame();
        m_pPainter->restore();
    }
}

void CQuorelReportManager::SetNotes(QString note1, QString note2, QString note3)
{
    m_Texts[TextNote1] = note1;
    m_Texts[TextNote2] = note2;
    m_Texts[TextNote3] = note3;
}

void CQuorelReportManager::SetPipeData(QString material, double outerDiameter, double innerDiameter,
                                       double roughness, double wallConductivity)
{
    // A value that is not a number (NaN) leaves its cell empty, as a blank
    // form has it for writing by hand.
    auto text = [](double value) { return std::isfinite(value) ? QString::number(value, 'f', 2) : QString(); };
    m_bPipeTable = true;
    m_Texts[TextPipeMaterial] = material;
    m_Texts[TextPipeOuter] = text(outerDiameter);
    m_Texts[TextPipeInner] = text(innerDiameter);
    m_Texts[TextPipeRoughness] = text(roughness);
    m_Texts[TextPipeConductivity] = text(wallConductivity);
}

int CQuorelReportManager::GetPageNumber()
{
    return m_nPageNumber;
}

int CQuorelReportManager::GetPageRows(int page)
{
    if (page == -1)
        page = m_nPageNumber;
    return page == 1 ? RowsPerPage() - 10 : RowsPerPage() - 5;
}

int CQuorelReportManager::GetZero(int)
{
    return 0;
}

int CQuorelReportManager::GetPageFirstRow(int page)
{
    if (page == -1)
        page = m_nPageNumber;
    return RowsPerPage() * (page - 1) + 1;
}

void CQuorelReportManager::ResetPageNumber()
{
    m_nPageNumber = 1;
}

QString CQuorelReportManager::GetText(int index) const
{
    return index >= 0 && index < TextCount ? m_Texts[index] : QString();
}

// ---------------------------------------------------------------------------
// Report generation

void CQuorelReportManager::GenerateReport(QuorelInterfaces::IReportData* data, int kind,
                                          const QuorelInterfaces::ProjectData* project, int section,
                                          int pageCount, bool landscape)
{
    if (!data || !project)
    {
        qWarning("Report manager: a report was requested without report data or project data.");
        return;
    }
    if (m_bBusy)
    {
        // One report at a time: a request that arrives while pages are being
        // drawn is refused rather than mixed into them.
        qWarning("Report manager: a report was requested while another one is being drawn.");
        return;
    }
    DiscardWorkbook();

    m_nOutputKind = kind;
    m_pReportData = data;
    m_ProjectData = *project;
    m_nPageCount = pageCount;
    m_bLandscape = landscape;
    m_nSection = section;

    m_Texts[TextTitle] = data->GetSectionTitle(section);
    m_Texts[TextStamp] = data->GetStampText();
    m_Texts[TextNote] = data->GetSectionNote(section);

    m_pPainter = nullptr;
    m_nPageNumber = 1;
    m_nColumnWidth = 43;
    m_nRowHeight = landscape ? 15 : 16;

    switch (kind)
    {
    case QuorelInterfaces::ReportPreview:
        GeneratePreview();
        break;
    case QuorelInterfaces::ReportWorkbook:
        GenerateWorkbook();
        break;
    case QuorelInterfaces::ReportPdf:
        GeneratePdf();
        break;
    default:
        break;
    }
}

void CQuorelReportManager::GeneratePreview()
{
    m_pPrinter = m_pPreviewPrinter;
    m_pPrinter->setPageOrientation(m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    CreatePreviewDialog();
    m_bBusy = true;
    m_pPreviewDialog->exec();
    m_bBusy = false;
}

void CQuorelReportManager::CreatePreviewDialog()
{
    delete m_pPreviewDialog;
    m_pPreviewDialog = new QPrintPreviewDialog(m_pPreviewPrinter, nullptr);
    QScreen* screen = m_pPreviewDialog->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
    {
        const QRect available = screen->availableGeometry();
        m_pPreviewDialog->setGeometry(0, 0, available.width(), available.height());
    }
    m_pPreviewDialog->setWindowIcon(
        QIcon(ResolvePicturePath(QuorelAuxiliary::ApplicationDir() + QStringLiteral("/images/Quorel.png"))));
    m_pPreviewDialog->setWindowFlags(m_pPreviewDialog->windowFlags() | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint);
    connect(m_pPreviewDialog, &QPrintPreviewDialog::paintRequested, this, &CQuorelReportManager::OnDraw);
}

void CQuorelReportManager::OnDraw(QPrinter* pPrinter)
{
    PaintReport(pPrinter ? pPrinter : m_pPreviewPrinter);
}

bool CQuorelReportManager::PaintReport(QPrinter* printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    m_pPrinter = printer;
    m_pPainter = &painter;
    painter.setViewport(PageViewport());
    DrawFirstPage();
    if (m_pReportData)
        m_pReportData->WriteReportSection(m_nSection);
    m_pPainter = nullptr;
    return painter.end();
}

void CQuorelReportManager::GeneratePdf()
{
    m_pPrinter = m_pPdfPrinter;
    const QPageLayout::Orientation orientation = m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_pPrinter->setPageOrientation(orientation);

    // The dialog adds the suffix to a bare name itself, so its question about
    // replacing an existing file is asked about the file really written.
    QFileDialog dialog(nullptr, Tr("Сохранить отчет в pdf-файл"), QuorelAuxiliary::ApplicationDir(),
                       Tr("Файлы pdf (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString name = dialog.selectedFiles().first();
    if (name.isEmpty())
        return;
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseSensitive))
        name += QLatin1String(".pdf");

    const QString failure = Tr("Не удалось сгенерировать Файл с отчетом!\n") + name;
    // The report is painted into a temporary file next to the target, which
    // replaces the target only once the whole report is written: a failure
    // leaves an existing file as it was. Only a regular file is replaced,
    // never a link, a device or a folder of that name.
    const QFileInfo target(name);
    if (target.exists() && (target.isSymLink() || !target.isFile() || !target.isWritable()))
    {
        QMessageBox::critical(nullptr, MessageTitle(), failure, QMessageBox::Ok);
        return;
    }
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
    {
        QMessageBox::critical(nullptr, MessageTitle(), failure, QMessageBox::Ok);
        return;
    }
    const QString temporaryName = temporary.fileName();
    temporary.close();

    m_pPdfPrinter->setPageOrientation(orientation);
    m_pPdfPrinter->setOutputFileName(temporaryName);
    m_bBusy = true;
    const bool painted = PaintReport(m_pPdfPrinter);
    m_bBusy = false;
    m_pPdfPrinter->setOutputFileName(QString());

    // Success only when the printer really wrote the file and it took the
    // target's place.
    const QFileInfo written(temporaryName);
    bool replaced = false;
    if (painted && written.isFile() && written.size() > 0)
    {
        const QFileDevice::Permissions permissions = target.exists()
            ? QFile::permissions(name)
            : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QFile::setPermissions(temporaryName, permissions);
        replaced = std::rename(QFile::encodeName(temporaryName).constData(), QFile::encodeName(name).constData()) == 0;
    }
    if (!replaced)
    {
        QMessageBox::critical(nullptr, MessageTitle(), failure, QMessageBox::Ok);
        return;
    }
    temporary.setAutoRemove(false);
    QMessageBox::information(nullptr, MessageTitle(), Tr("Файл с отчетом успешно сгенерирован!\n") + name,
                             QMessageBox::Ok);
}

void CQuorelReportManager::GenerateWorkbook()
{
    ShowExcel(false);
    m_pSheet.reset(new CWorkbookSheet);
    m_pSheet->SetName(m_pReportData->GetName());
    CPageSetup& page = m_pSheet->PageSetup();
    page.landscape = m_bLandscape;
    page.paperSize = 9;
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 5;
    page.headerMargin = page.footerMargin = 5;
    PrepareExcelFirstPage();
}

void CQuorelReportManager::ShowExcel(bool show)
{
    if (!show)
    {
        m_pTimer->start(300);
        m_pProgressBar->setValue(0);
        m_pProgressBar->show();
    }
    else
    {
        m_pTimer->stop();
        m_pProgressBar->setValue(m_pProgressBar->maximum());
        m_pProgressBar->hide();
    }
    QCoreApplication::processEvents();
}

void CQuorelReportManager::OnTimer()
{
    m_pProgressBar->setValue(m_pProgressBar->value() + 1);
    QCoreApplication::processEvents();
}

void CQuorelReportManager::ShowReport()
{
    if (m_nOutputKind != QuorelInterfaces::ReportWorkbook)
        return;
    SetExcelRowHeights();
    SetExcelPrintLayout();
    ShowExcel(true);
    SaveAndOpenWorkbook();
}

void CQuorelReportManager::SetExcelRowHeights()
{
    if (!m_pSheet)
        return;
    const long rows = std::min(MaxSheetRows, long(RowsPerPage()) * long(std::max(0, m_nPageCount)));
    const double height = m_bLandscape ? 11.6 : 13.0;
    for (long row = 0; row < rows; ++row)
        m_pSheet->SetRowHeight(int(row), height);
}

void CQuorelReportManager::SetExcelPrintLayout()
{
    if (!m_pSheet)
        return;
    // Pages written beyond the count given count as well.
    const long rowsPerPage = RowsPerPage();
    const long pages = std::max(1, std::max(m_nPageCount, m_nPageNumber));
    const long rows = std::min(MaxSheetRows, rowsPerPage * pages);
    CPageSetup& page = m_pSheet->PageSetup();
    page.paperSize = 9; // A4
    page.landscape = m_bLandscape;
    page.fitToPageWidth = true;
    page.rowBreaks.clear();
    for (long row = rowsPerPage; row < rows; row += rowsPerPage)
        page.rowBreaks.push_back(int(row));
    CCellRange area;
    area.lastRow = int(rows - 1);
    area.lastColumn = (m_bLandscape ? 'Y' : 'Q') - 'A';
    page.printArea = {area};
}

namespace
{

// xdg-open starts (and reports success) even where no application is
// registered for workbooks, and then opens nothing. Where xdg-mime is at
// hand it tells beforehand; without it the opening itself has to tell.
bool SpreadsheetApplicationMayExist()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return true;
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"),
                       QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    if (!query.waitForFinished(5000))
    {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

void CQuorelReportManager::SaveAndOpenWorkbook()
{
    if (!m_pSheet)
        return;
    const QString failure = Tr("Не удалось сохранить книгу с отчетом!\n");

    // The user's temporary folder; Qt gives an empty path when the folder
    // named by TMPDIR does not exist, and nothing is written elsewhere then.
    QString folder = QDir::tempPath();
    if (folder.isEmpty())
        folder = QFile::decodeName(qgetenv("TMPDIR"));
    QTemporaryFile reserved(folder + QStringLiteral("/QuorelReport_XXXXXX.xlsx"));
    reserved.setAutoRemove(false);
    if (!QFileInfo(folder).isDir() || !reserved.open())
    {
        QMessageBox::critical(nullptr, MessageTitle(), failure + QDir::toNativeSeparators(folder), QMessageBox::Ok);
        return;
    }
    const QString path = reserved.fileName();
    reserved.close();

    QString error;
    if (!CXlsxWriter::Save(*m_pSheet, path, &error))
    {
        QMessageBox::critical(nullptr, MessageTitle(),
                              failure + QDir::toNativeSeparators(path) + QLatin1Char('\n') + error, QMessageBox::Ok);
        return;
    }
    m_lastWorkbookPath = path;

    if (!SpreadsheetApplicationMayExist() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    {
        QMessageBox::information(nullptr, MessageTitle(),
                                 Tr("Книга с отчетом сохранена, но ее не удалось открыть:\n")
                                     + QDir::toNativeSeparators(path),
                                 QMessageBox::Ok);
    }
}

} // namespace QuorelReportManager
