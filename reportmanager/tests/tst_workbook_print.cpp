// The print layout of a workbook report: A4 in the report's orientation, one
// page wide, a page break before the first row of every report page and the
// print area over the frames, so that a spreadsheet program prints one sheet
// of paper per report page. The blank (two pages) and a three-page report are
// converted to PDF by a real spreadsheet program and their pages counted.

#include "QuorelReportManager.h"
#include "ModalAnswerer.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using QuorelReportManager::CCellRange;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;
using namespace QuorelInterfaces;

// The slots depend on their order, which Qt Test takes from the declarations: each row of
// printLayout() leaves a workbook in m_dir and an entry in m_workbooks, and the last slot converts
// them all at once.
class TestWorkbookPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void printLayout_data();
    void printLayout();
    void spreadsheetPrintsOnePagePerReportPage();

private:
    CQuorelReportManager* m_manager = nullptr;
    QuorelTest::CReportDataStub m_data;
    QTemporaryDir m_dir;
    // An entry is added only after its file has been moved into place. The number of entries also
    // gives the next file its name.
    QMap<QString, QPair<int, bool>> m_workbooks; // file in m_dir -> report pages, landscape
};

void TestWorkbookPrint::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_manager = CQuorelReportManager::CreateInstance();
    QVERIFY(m_manager);
    m_manager->AddRef();
}

void TestWorkbookPrint::cleanupTestCase()
{
    if (m_manager)
        m_manager->Release();
}

void TestWorkbookPrint::init()
{
    QuorelTest::ClearAnswers();
}

// Runs after every data row, so a row whose message box never came fails here on the answer left
// over. A failed check returns before the last line, which is why init() clears the answers too.
void TestWorkbookPrint::cleanup()
{
    QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QuorelTest::ClearAnswers();
}

// The column names and types must match the QFETCH lines of printLayout().
void TestWorkbookPrint::printLayout_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("content");
    // The blank of the blank generator: two empty pages.
    QTest::newRow("blank, landscape") << true << 2 << false;
    QTest::newRow("blank, portrait") << false << 2 << false;
    QTest::newRow("three pages, landscape") << true << 3 << true;
    QTest::newRow("three pages, portrait") << false << 3 << true;
}

// Checks the layout twice: first in the sheet object the manager holds, then in the XML of the
// saved file, which needs unzip.
void TestWorkbookPrint::printLayout()
{
    QFETCH(bool, landscape);
    QFETCH(int, pages);
    QFETCH(bool, content);

    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
    m_manager->Reset();
    const ProjectData project;
    m_manager->GenerateReport(&m_data, ReportWorkbook, &project, 1, pages, landscape);
    // Taken before the pages are written and read again after ShowReport(), so the manager has to
    // keep this sheet alive until then.
    const CWorkbookSheet* sheet = m_manager->GetWorkbookSheet();
    QVERIFY(sheet);
    m_manager->ResetPageNumber();
    for (int page = 1; page <= pages; ++page)
    {
        if (page > 1)
            m_manager->NewPage();
        if (content)
        {
            const int first = m_manager->GetPageFirstRow();
            for (int line = 5; line < 30; line += 2)
                m_manager->WriteCell(1, QStringLiteral("B%1:H%1").arg(first + line),
                                     QStringLiteral("Страница %1, строка %2").arg(page).arg(line), 10, false, false,
                                     false);
        }
    }
    m_manager->ShowReport();
    // Kept for the spreadsheet program.
    const QString path = m_manager->GetLastWorkbookPath();
    QVERIFY(QFileInfo(path).size() > 0);
    const QString kept = m_dir.filePath(QStringLiteral("report%1.xlsx").arg(m_workbooks.size() + 1));
    // Moved away from the manager's own path, so a later row cannot overwrite it. Copying and
    // removing steps in when the rename fails.
    QVERIFY(QFile::rename(path, kept) || (QFile::copy(path, kept) && QFile::remove(path)));
    m_workbooks.insert(kept, qMakePair(pages, landscape));

    // Landscape pages have 50 rows of columns A..Y, portrait 65 of A..Q.
    const int rows = landscape ? 50 : 65;
    const auto& setup = sheet->PageSetup();
    // Paper size 9 is A4 in the workbook format.
    QCOMPARE(setup.paperSize, 9);
    QCOMPARE(setup.landscape, landscape);
    QVERIFY(setup.fitToPageWidth);
    // A break is named by the last row of the page before it, and the last page has none: three
    // landscape pages give 50 and 100, two portrait pages give 65.
    std::vector<int> breaks;
    for (int page = 1; page < pages; ++page)
        breaks.push_back(page * rows);
    QCOMPARE(setup.rowBreaks, breaks);
    // One range over all the pages: A1:Y150 for three landscape pages, A1:Q130 for two portrait
    // ones.
    QCOMPARE(int(setup.printArea.size()), 1);
    QCOMPARE(setup.printArea.front().ToString(),
             QStringLiteral("A1:%1%2").arg(landscape ? QLatin1Char('Y') : QLatin1Char('Q')).arg(pages * rows));

    // Skipping here loses only the XML checks. The workbook is already in m_workbooks and still
    // gets converted by the next slot.
    if (!QuorelTest::HaveTool(QStringLiteral("unzip")))
        QSKIP("unzip is not installed");
    const QString xml = QString::fromUtf8(QuorelTest::ReadZipEntry(kept, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QString workbook = QString::fromUtf8(QuorelTest::ReadZipEntry(kept, QStringLiteral("xl/workbook.xml")));
    QVERIFY2(xml.contains(QStringLiteral("<pageSetUpPr fitToPage=\"1\"/>")), qPrintable(xml.left(400)));
    // The attributes are looked up one by one, so their order in the element does not matter.
    // Without such an element the text is empty and the first lookup fails. A fitToHeight of 0
    // leaves the number of pages down the sheet open, so only the width is fitted.
    const QString pageSetup =
        QRegularExpression(QStringLiteral("<pageSetup [^>]*>")).match(xml).captured(0);
    for (const QString& attribute :
         {QStringLiteral("paperSize=\"9\""), QStringLiteral("fitToHeight=\"0\""),
          QStringLiteral("orientation=\"%1\"").arg(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))})
        QVERIFY2(pageSetup.contains(attribute), qPrintable(pageSetup));
    QVERIFY(xml.contains(QStringLiteral("<rowBreaks count=\"%1\" manualBreakCount=\"%1\">").arg(pages - 1)));
    // The max of 16383 is the last column counted from zero, so the break runs across the whole
    // sheet.
    for (int page = 1; page < pages; ++page)
        QVERIFY(xml.contains(QStringLiteral("<brk id=\"%1\" max=\"16383\" man=\"1\"/>").arg(page * rows)));
    // The match begins at the exclamation mark, which leaves the sheet's name out of the check.
    // Two landscape pages must end in $A$1:$Y$100.
    QVERIFY2(workbook.contains(QStringLiteral("_xlnm.Print_Area"))
                 && workbook.contains(QStringLiteral("!$A$1:$%1$%2</definedName>")
                                          .arg(landscape ? QLatin1Char('Y') : QLatin1Char('Q'))
                                          .arg(pages * rows)),
             qPrintable(workbook));
}

void TestWorkbookPrint::spreadsheetPrintsOnePagePerReportPage()
{
    // The workbooks come from printLayout(), so this slot fails when it is run by itself.
    QVERIFY(!m_workbooks.isEmpty());
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("no spreadsheet program (soffice of libreoffice-calc-nogui) is installed");
    if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")))
        QSKIP("poppler-utils (pdfinfo) is not installed");

    // A private profile, so runs in parallel do not share one.
    QTemporaryDir profile;
    QTemporaryDir out;
    QVERIFY(profile.isValid() && out.isValid());
    // The profile option takes a URL, not a plain path, hence the conversion.
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--norestore"),
                          QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                          out.path()};
    // All the workbooks go to one process, so the program starts once and the time limit below
    // covers the whole set.
    arguments << m_workbooks.keys();
    QProcess process;
    // Errors and normal output end up in one log, which is shown when a PDF is missing.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice, arguments);
    QVERIFY(process.waitForStarted(10000));
    if (!process.waitForFinished(240000))
    {
        // The second wait lets the killed process end before the QProcess object is destroyed.
        process.kill();
        process.waitForFinished(5000);
        QFAIL("the spreadsheet program did not finish within 4 minutes");
    }
    const QString log = QString::fromUtf8(process.readAll());

    for (auto it = m_workbooks.constBegin(); it != m_workbooks.constEnd(); ++it)
    {
        // The converter keeps the base name: report1.xlsx becomes report1.pdf in the output
        // directory.
        const QString pdf = out.filePath(QFileInfo(it.key()).completeBaseName() + QStringLiteral(".pdf"));
        QVERIFY2(QFileInfo::exists(pdf), qPrintable(log));
        const QString info = QuorelTest::RunTool(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY2(match.hasMatch(), qPrintable(info));
        // Too many sheets would mean a report page spilling over or an extra break, too few a
        // break that was not obeyed.
        QVERIFY2(match.captured(1).toInt() == it.value().first,
                 qPrintable(QStringLiteral("%1: %2 sheets of paper for %3 report pages")
                                .arg(QFileInfo(it.key()).fileName())
                                .arg(match.captured(1))
                                .arg(it.value().first)));
        // Each sheet of paper in the report's orientation (A4: 595 x 842 pt).
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // A landscape sheet is about 842 x 595 pt, so its width is the larger number. Comparing
        // the two sides avoids depending on the rounding of the exact sizes.
        const bool wide = size.captured(1).toDouble() > size.captured(2).toDouble();
        QCOMPARE(wide, it.value().second);
    }
}

QTEST_MAIN(TestWorkbookPrint)
#include "tst_workbook_print.moc"
