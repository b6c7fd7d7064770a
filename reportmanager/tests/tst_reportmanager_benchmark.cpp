// Benchmark: one report saved as a workbook against the same report saved as
// PDF, each from the request to the written file (the message a headless run
// gets instead of the viewer answered), and the workbook's growth with its
// pages.

#include "BenchReport.h"
#include "ModalAnswerer.h"
#include "QuorelReportManager.h"
#include "ReportSettings.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using QuorelReportManager::CQuorelReportManager;
using namespace QuorelInterfaces;

namespace
{

// A table of a landscape report: every row of every page filled with twelve
// bordered cells of two columns, the first a text, the others numbers.
class CTableReport : public QuorelTest::CReportDataStub
{
public:
    // Set in initTestCase() before the first run. The reference itself is held and released by the
    // test class, not here.
    IReportManager* manager = nullptr;
    int pages = 1;

    // The section number is ignored, so whichever section is asked for, the whole report is
    // written. Pdf() never calls Write() itself and reaches the cells through this override.
    void WriteReportSection(int) override { Write(); }

    // Writes all the pages and closes with ShowReport(), so the closing messages fall inside the
    // time measured by the callers.
    void Write()
    {
        manager->ResetPageNumber();
        for (int page = 1; page <= pages; ++page)
        {
            if (page > 1)
                manager->NewPage();
            const int first = manager->GetPageFirstRow();
            // Three rows stay free at the top of page one and two on later pages. With 50 rows a
            // page that leaves 47 and 48 rows to fill, or 564 and 576 cells.
            const int top = first + (page == 1 ? 3 : 2);
            const int end = first + manager->GetPageRows();
            for (int row = top; row < end; ++row)
            {
                for (int column = 0; column < 12; ++column)
                {
                    // Column 0 covers A and B, column 11 covers W and X. The letter is plain
                    // character arithmetic, so it holds only up to Z and a wider table would need
                    // real column names.
                    const QString left(QChar(char('A' + 2 * column)));
                    const QString right(QChar(char('B' + 2 * column)));
                    const QString text = column == 0 ? QStringLiteral("Помещение %1").arg(row)
                                                     : QString::number(row * 1.25 + column, 'f', 2);
                    const QString number = QString::number(row);
                    // Row 10 of column 1 gives the range C10:D10, and its text is 10 * 1.25 + 1 =
                    // "13.50".
                    manager->WriteCell(1, QStringLiteral("%1%2:%3%4").arg(left, number, right, number), text, 8,
                                       column > 0, false, false);
                }
            }
        }
        manager->ShowReport();
    }
};

} // namespace

class TestReportManagerBenchmark : public QObject
{
    Q_OBJECT

private:
    CQuorelReportManager* m_manager = nullptr;
    CTableReport m_data;
    ProjectData m_project;
    QTemporaryDir m_dir;

    // Returns the milliseconds from Reset() to the end of Write(). The path must equal the one the
    // manager builds for itself, since it is not passed in but only compared afterwards.
    double Workbook(int pages)
    {
        const QString path = m_dir.filePath(QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx"));
        // Removed before the timer starts, so the size check below cannot pass on the file of an
        // earlier run.
        QFile::remove(path);
        m_data.pages = pages;
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        QElapsedTimer timer;
        timer.start();
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, pages, true);
        // For a workbook the cells are written here, after GenerateReport() has returned, while
        // Pdf() makes no such call. Both stay within the timed span.
        m_data.Write();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // A missing file only warns; the time is returned all the same and enters the samples.
        if (m_manager->GetLastWorkbookPath() != path || QFileInfo(path).size() <= 0)
            qWarning("The workbook was not written.");
        return ms;
    }

    // Two answers are queued before the start: the file dialog gets the path to save to, and the
    // closing message is confirmed. Without them the run would meet dialogs nobody answers.
    double Pdf(int pages)
    {
        const QString path = m_dir.filePath(QStringLiteral("Дом.pdf"));
        QFile::remove(path);
        m_data.pages = pages;
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextFileDialog(path, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        QElapsedTimer timer;
        timer.start();
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, pages, true);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (QFileInfo(path).size() <= 0)
            qWarning("The PDF file was not written.");
        return ms;
    }

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
    }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_manager = CQuorelReportManager::CreateInstance();
        QVERIFY(m_manager);
        m_manager->AddRef();
        m_data.manager = m_manager;
        m_project.ObjectName = QStringLiteral("Жилой дом");
        // The project path lies in the temporary directory, which is where Workbook() expects its
        // file.
        qApp->setProperty(ProjectPathProperty, m_dir.filePath(QStringLiteral("Дом.xml")));
    }

    void cleanupTestCase()
    {
        // The property belongs to the application object, so it is reset rather than left pointing
        // into a directory that is deleted with this test.
        qApp->setProperty(ProjectPathProperty, QString());
        QuorelTest::ClearAnswers();
        // Pairs with the AddRef() of initTestCase(). The pointer is still null when that slot
        // stopped at an earlier check.
        if (m_manager)
            m_manager->Release();
    }

    void workbookAgainstPdf()
    {
        const int pages = QuorelTest::BenchSize(5, 1);
        const int runs = QuorelTest::BenchRuns();
        // One of each first: fonts, the PDF engine and the file dialog loaded.
        Workbook(pages);
        Pdf(pages);
        std::vector<double> workbook;
        std::vector<double> pdf;
        // The two kinds alternate, so a slow spell of the machine falls on both series and not on
        // one.
        for (int i = 0; i < runs; ++i)
        {
            workbook.push_back(Workbook(pages));
            pdf.push_back(Pdf(pages));
        }
        QuorelTest::ReportBench(QStringLiteral("report of %1 pages as a workbook (anchor: as PDF)").arg(pages),
                                workbook, pdf);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);

        // Growth with the pages of the report.
        std::vector<std::pair<double, std::vector<double>>> bySize;
        // With 5 pages as the base the sizes are 5, 50 and 500.
        for (int factor : {1, 10, 100})
        {
            // Outside a full-size run the growth is reported from the first two sizes only.
            if (factor == 100 && !QuorelTest::BenchFullSize())
                break;
            const int size = pages * factor;
            std::vector<double> samples;
            // The largest size is measured once, the others as often as the comparison above.
            for (int i = 0; i < (factor == 100 ? 1 : runs); ++i)
                samples.push_back(Workbook(size));
            bySize.push_back({double(size), samples});
        }
        QuorelTest::ReportGrowth(QStringLiteral("workbook report, pages"), bySize);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }
};

QTEST_MAIN(TestReportManagerBenchmark)
#include "tst_reportmanager_benchmark.moc"
