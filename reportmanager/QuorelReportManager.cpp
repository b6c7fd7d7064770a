#include "QuorelReportManager.h"

#include "MessageParent.h"
#include "PicturePath.h"
#include "ProjectFileText.h"
#include "ReportSettings.h"
#include "UserNumber.h"
#include "WorkbookFile.h"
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
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

    // The progress window of a workbook report: a small window of its own
    // with the text and the bar.
    m_pProgressWindow = new QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                                                 | Qt::WindowTitleHint);
    m_pProgressWindow->setWindowTitle(Tr("Отчет"));
    auto* layout = new QVBoxLayout(m_pProgressWindow);
    m_pProgressLabel = new QLabel(Tr("Пожалуйста, подождите...Идет формирование отчета."), m_pProgressWindow);
    m_pProgressBar = new QProgressBar(m_pProgressWindow);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setMinimumWidth(400);
    layout->addWidget(m_pProgressLabel);
    layout->addWidget(m_pProgressBar);

    m_pPainter = nullptr;
    m_nOutputKind = 0;
    m_nRowsLandscape = 50;
    m_nRowsPortrait = 65;
}

CQuorelReportManager::~CQuorelReportManager()
{
    delete m_pPreviewPrinter;
    delete m_pPdfPrinter;
    delete m_pProgressWindow;
    delete m_pPreviewDialog;
}

QPrinter* CQuorelReportManager::PreviewPrinter()
{
    // The printers are made when first needed: making one asks the system
    // for its printers.
    if (!m_pPreviewPrinter)
    {
        m_pPreviewPrinter = new QPrinter(QPrinter::ScreenResolution);
        SetUpPrinter(m_pPreviewPrinter);
    }
    return m_pPreviewPrinter;
}

QPrinter* CQuorelReportManager::PdfPrinter()
{
    if (!m_pPdfPrinter)
    {
        m_pPdfPrinter = new QPrinter(QPrinter::ScreenResolution);
        SetUpPrinter(m_pPdfPrinter);
        m_pPdfPrinter->setOutputFormat(QPrinter::PdfFormat);
    }
    return m_pPdfPrinter;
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
    m_reportRecord.clear();
    m_bLandscape = true;
    m_bPipeTable = false;
    m_nColumnWidth = 43;
    m_nRowHeight = 15;
    m_textsNotShownWhole.clear();
    DiscardWorkbook();
}

void CQuorelReportManager::DiscardWorkbook()
{
    // A workbook report that was never shown is dropped with its busy
    // indicator.
    if (!m_pSheet)
        return;
    m_pSheet.reset();
    if (m_pProgressWindow)
        m_pProgressWindow->hide();
}

void CQuorelReportManager::NewPage()
{
    ++m_nPageNumber;
    if (IsWorkbookOutput())
    {
        if (m_pSheet)
        {
            LayoutNextExcelPage();
            // Laying the pages out is nine tenths of the work; saving the rest.
            ShowProgress(90 * std::min(m_nPageNumber - 1, m_nPageCount) / std::max(1, m_nPageCount));
        }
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
    // The digits the pipe's values have (20, 0.35, a roughness of 0.007 mm
    // not 0.01), no tail of zeros, as the pages show them. A value that is
    // not a number (NaN) leaves its cell empty, as a blank form has it for
    // writing by hand.
    auto text = [](double value) { return QuorelAuxiliary::ShownValue(value, 4); };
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

void CQuorelReportManager::SetReportRecord(QString record)
{
    m_reportRecord = record;
}

QString CQuorelReportManager::ReportFileName(const QString& suffix) const
{
    return WorkbookFile::ReportFileName(ProjectPath(), m_pReportData ? m_pReportData->GetName() : QString(),
                                        m_Texts[TextTitle], m_reportRecord, suffix);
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
    m_textsNotShownWhole.clear();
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
    m_pPrinter = PreviewPrinter();
    m_pPrinter->setPageOrientation(m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    CreatePreviewDialog();
    m_bBusy = true;
    m_pPreviewDialog->exec();
    m_bBusy = false;
}

void CQuorelReportManager::CreatePreviewDialog()
{
    delete m_pPreviewDialog;
    m_pPreviewDialog = new QPrintPreviewDialog(PreviewPrinter(), nullptr);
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
    PaintReport(pPrinter ? pPrinter : PreviewPrinter());
}

bool CQuorelReportManager::PaintReport(QPrinter* printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    m_pPrinter = printer;
    m_pPainter = &painter;
    m_textsNotShownWhole.clear();
    painter.setViewport(PageViewport());
    DrawFirstPage();
    if (m_pReportData)
        m_pReportData->WriteReportSection(m_nSection);
    m_pPainter = nullptr;
    return painter.end();
}

void CQuorelReportManager::GeneratePdf()
{
    m_pPrinter = PdfPrinter();
    const QPageLayout::Orientation orientation = m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_pPrinter->setPageOrientation(orientation);

    // The dialog adds the suffix to a bare name itself, so its question about
    // replacing an existing file is asked about the file really written. It
    // starts beside the project (in the documents folder for a project never
    // saved) with the project's, the module's and the section's names and
    // the record's the report is for: each step of a module, and each
    // branch or section reported, offers a file of its own.
    QFileDialog dialog(QuorelAuxiliary::MessageParent(), Tr("Сохранить отчет в pdf-файл"),
                       WorkbookFile::DefaultFolder(ProjectPath()), Tr("Файлы pdf (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(ReportFileName(QStringLiteral(".pdf")));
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
        QMessageBox::critical(QuorelAuxiliary::MessageParent(), MessageTitle(), failure, QMessageBox::Ok);
        return;
    }
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
    {
        QMessageBox::critical(QuorelAuxiliary::MessageParent(), MessageTitle(), failure, QMessageBox::Ok);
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
        QMessageBox::critical(QuorelAuxiliary::MessageParent(), MessageTitle(), failure, QMessageBox::Ok);
        return;
    }
    temporary.setAutoRemove(false);
    QMessageBox::information(QuorelAuxiliary::MessageParent(), MessageTitle(), Tr("Файл с отчетом успешно сгенерирован!\n") + name,
                             QMessageBox::Ok);
}

void CQuorelReportManager::GenerateWorkbook()
{
    m_pSheet.reset(new CWorkbookSheet);
    ShowExcel(false);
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
        // The window appears only once the report takes long enough to be
        // noticed; a report done sooner shows none.
        m_workbookClock.start();
        m_nLastProgressPaint = -1;
        m_nCellsSinceProgress = 0;
        m_pProgressBar->setValue(0);
        ShowProgress(0);
    }
    else
    {
        m_pProgressWindow->hide();
    }
}

void CQuorelReportManager::ShowProgress(int value, bool force)
{
    m_nCellsSinceProgress = 0;
    if (!m_pProgressWindow)
        return;
    m_pProgressBar->setValue(std::max(m_pProgressBar->value(), std::min(value, 100)));
    if (m_pProgressWindow->isVisible())
    {
        // Painted some twenty times a second at most: more is not seen and
        // would cost the report its speed.
        if (!force && m_nLastProgressPaint >= 0 && m_workbookClock.elapsed() - m_nLastProgressPaint < 50)
            return;
    }
    else
    {
        if (!force && (!m_workbookClock.isValid() || m_workbookClock.elapsed() < m_nProgressDelay))
            return;
        m_pProgressWindow->adjustSize();
        const QWidget* active = QApplication::activeWindow();
        const QRect area = active ? active->frameGeometry()
            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                : QRect(0, 0, 800, 600));
        m_pProgressWindow->move(area.center() - m_pProgressWindow->rect().center());
        m_pProgressWindow->show();
        m_pProgressWindow->raise();
    }
    // The report is written in one go; the window is painted here, and only
    // what the window system needs to show it is handled meanwhile (no
    // input: the report is not to be changed while it is written).
    m_nLastProgressPaint = m_workbookClock.isValid() ? m_workbookClock.elapsed() : -1;
    m_pProgressWindow->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CQuorelReportManager::ShowReport()
{
    if (m_nOutputKind != QuorelInterfaces::ReportWorkbook)
        return;
    SetExcelRowHeights();
    SetExcelPrintLayout();
    ShowProgress(90);
    SaveAndOpenWorkbook();
    ShowExcel(true);
}

void CQuorelReportManager::SetExcelRowHeights()
{
    if (!m_pSheet)
        return;
    const long rows = std::min(MaxSheetRows, long(RowsPerPage()) * long(std::max(0, m_nPageCount)));
    const double height = WorkbookRowHeight();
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

QString CQuorelReportManager::ProjectPath()
{
    return qApp ? qApp->property(QuorelInterfaces::ProjectPathProperty).toString() : QString();
}

QString CQuorelReportManager::SettingsFile()
{
    return QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Quorel.ini");
}

QString CQuorelReportManager::WorkbookFolder() const
{
    const QString remembered = WorkbookFile::RememberedFolder(SettingsFile());
    return remembered.isEmpty() ? WorkbookFile::DefaultFolder(ProjectPath()) : remembered;
}

QString CQuorelReportManager::AskWorkbookPath(const QString& folder, const QString& name)
{
    m_pProgressWindow->hide();
    // The dialog asks itself before it lets an existing file be chosen.
    QFileDialog dialog(QuorelAuxiliary::MessageParent(), Tr("Сохранить книгу с отчетом"), folder,
                       Tr("Книги Excel (*.xlsx)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().first();
    if (path.isEmpty())
        return QString();
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QLatin1String(".xlsx");
    // The folder chosen is where the next workbooks go.
    WorkbookFile::RememberFolder(SettingsFile(), QFileInfo(path).absolutePath());
    return path;
}

QString CQuorelReportManager::ChooseWorkbookPath()
{
    const QString folder = WorkbookFolder();
    const QString name = ReportFileName(QStringLiteral(".xlsx"));
    const QFileInfo folderInfo(folder);
    // A folder that cannot take the file: the user chooses where it goes.
    if (!folderInfo.isDir() || !folderInfo.isWritable())
        return AskWorkbookPath(folder, name);

    const QString path = QDir(folder).filePath(name);
    const QFileInfo target(path);
    if (!target.exists() && !target.isSymLink())
        return path;

    // A file of that name is never replaced without asking. Questions are
    // asked over the program, not under the progress window.
    m_pProgressWindow->hide();
    QMessageBox box(QMessageBox::Question, MessageTitle(),
                    Tr("Файл \"%1\" уже есть в папке\n%2\nЗаменить его?")
                        .arg(name, QDir::toNativeSeparators(folder)),
                    QMessageBox::NoButton, QuorelAuxiliary::MessageParent());
    QPushButton* replace = box.addButton(Tr("Заменить"), QMessageBox::AcceptRole);
    QPushButton* other = box.addButton(Tr("Сохранить как..."), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(Tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(other);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == replace && target.isFile() && !target.isSymLink())
        return path;
    if (box.clickedButton() == replace || box.clickedButton() == other)
        return AskWorkbookPath(folder, name);
    return QString();
}

void CQuorelReportManager::SaveAndOpenWorkbook()
{
    m_lastWorkbookPath.clear();
    if (!m_pSheet)
        return;
    const QString path = ChooseWorkbookPath();
    if (path.isEmpty())
        return;
    const QString failure = Tr("Не удалось сохранить книгу с отчетом!\n") + QDir::toNativeSeparators(path);
    ShowProgress(95);

    // The book is written to a temporary file beside the target, which takes
    // the target's place once it is complete: a failure leaves an existing
    // file as it was. Only a regular file is replaced.
    const QFileInfo target(path);
    if ((target.exists() || target.isSymLink()) && (target.isSymLink() || !target.isFile()))
    {
        QMessageBox::critical(QuorelAuxiliary::MessageParent(), MessageTitle(), failure, QMessageBox::Ok);
        return;
    }
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open() || temporary.fileName().isEmpty())
    {
        QMessageBox::critical(QuorelAuxiliary::MessageParent(), MessageTitle(), failure, QMessageBox::Ok);
        return;
    }
    const QString temporaryName = temporary.fileName();
    temporary.close();

    QString error;
    bool saved = CXlsxWriter::Save(*m_pSheet, temporaryName, &error);
    if (saved)
    {
        const QFileDevice::Permissions permissions = target.exists()
            ? QFile::permissions(path)
            : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QFile::setPermissions(temporaryName, permissions);
        saved = std::rename(QFile::encodeName(temporaryName).constData(), QFile::encodeName(path).constData()) == 0;
        if (!saved)
            error = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!saved)
    {
        QFile::remove(temporaryName);
        QMessageBox::critical(QuorelAuxiliary::MessageParent(), MessageTitle(),
                              error.isEmpty() ? failure : failure + QLatin1Char('\n') + error, QMessageBox::Ok);
        return;
    }
    temporary.setAutoRemove(false);
    m_lastWorkbookPath = path;
    m_pProgressWindow->hide();
    OpenWorkbook(path);
}

void CQuorelReportManager::OpenWorkbook(const QString& path)
{
    // The desktop starts its viewer detached: the program does not wait for
    // it. Whether there is a viewer at all is read from the desktop's lists
    // beforehand, as a started opener that finds none says nothing.
    if (!WorkbookFile::ViewerRegistered() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    {
        QMessageBox::information(QuorelAuxiliary::MessageParent(), MessageTitle(),
                                 Tr("Книга с отчетом сохранена, но ее не удалось открыть:\n")
                                     + QDir::toNativeSeparators(path),
                                 QMessageBox::Ok);
    }
}

} // namespace QuorelReportManager
