#include "IQuorelAddonModule.h"
#include "ModalAnswerer.h"
#include "QuorelReportManager.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"

#include <QDir>
#include <QImage>
#include <QLibrary>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using QuorelReportManager::CCell;
using QuorelReportManager::CCellRange;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;
using namespace QuorelInterfaces;

namespace
{

// A small module as the report manager sees it: titles for the page and a
// section writer of two pages.
class CTestReportData : public QuorelTest::CReportDataStub
{
public:
    IReportManager* manager = nullptr;
    int writes = 0;
    int lastSection = -1;
    std::function<void()> onWrite; // runs before the section is written

    void WriteReportSection(int section) override
    {
        ++writes;
        lastSection = section;
        if (onWrite)
            onWrite();
        WriteContent(manager);
    }

    // The same writer serves all outputs, as in the calculation modules.
    static void WriteContent(IReportManager* m)
    {
        m->ResetPageNumber();
        int first = m->GetPageFirstRow();
        m->WriteCell(1, QStringLiteral("B%1:H%1").arg(first + 4), QStringLiteral("Помещение 101"), 10, false,
                     false, false);
        m->WriteCell(1, QStringLiteral("I%1:J%1").arg(first + 4), QStringLiteral("1.5"), 10, true, false, false);
        // A bordered one-column cell cuts a long text; an unbordered one does not.
        m->WriteCell(1, QStringLiteral("B%1:B%1").arg(first + 6), QStringLiteral("Коэффициентность"), 10, false,
                     false, false);
        m->WriteCell(0, QStringLiteral("D%1:D%1").arg(first + 6), QStringLiteral("Теплопроводность"), 10, false,
                     false, false);
        m->NewPage();
        first = m->GetPageFirstRow();
        m->WriteCell(1, QStringLiteral("B%1:H%1").arg(first + 4), QStringLiteral("Итого по зданию"), 10, false,
                     false, true);
        m->ShowReport();
    }
};

ProjectData TestProject()
{
    ProjectData project;
    project.ProjectNumber = QStringLiteral("12.5");
    project.ObjectName = QStringLiteral("Жилой дом");
    project.Developer = QStringLiteral("Иванов И.И.");
    project.Checker = QStringLiteral("Петров");
    project.Boss = QStringLiteral("Сидоров");
    project.GIP = QStringLiteral("Кузнецов");
    project.NormControl = QStringLiteral("Орлова");
    project.Organization = QStringLiteral("ООО Проект");
    project.Stage = QStringLiteral("П");
    return project;
}

bool HasMerge(const CWorkbookSheet* sheet, const char* reference)
{
    CCellRange range;
    CCellRange::Parse(QLatin1String(reference), &range);
    const auto& merges = sheet->Merges();
    return std::find(merges.begin(), merges.end(), range) != merges.end();
}

bool NoOverlaps(const QStringList& refs)
{
    std::vector<CCellRange> ranges;
    for (const QString& ref : refs)
    {
        CCellRange range;
        if (!CCellRange::Parse(ref, &range))
            return false;
        for (const CCellRange& other : ranges)
            if (other.Intersects(range))
                return false;
        ranges.push_back(range);
    }
    return true;
}

} // namespace

class TestReportManager : public QObject
{
    Q_OBJECT

private:
    CQuorelReportManager* m_manager = nullptr;
    CTestReportData m_data;
    ProjectData m_project = TestProject();

private slots:
    void initTestCase()
    {
        m_manager = CQuorelReportManager::CreateInstance();
        QVERIFY(m_manager);
        m_manager->AddRef();
        m_data.manager = m_manager;
    }

    void cleanupTestCase()
    {
        if (m_manager)
            m_manager->Release();
        QVERIFY(!CQuorelReportManager::Instance());
    }

    void init()
    {
        QuorelTest::ClearAnswers();
        m_data.writes = 0;
        m_data.lastSection = -1;
    }

    void cleanup()
    {
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void oneInstance()
    {
        IReportManager* again = CQuorelReportManager::CreateInstance();
        QCOMPARE(again, static_cast<IReportManager*>(m_manager));
        again->AddRef();
        again->Release();
        QCOMPARE(CQuorelReportManager::Instance(), m_manager);
    }

    void pageArithmetic_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("rowsFirst");
        QTest::addColumn<int>("rowsLater");
        QTest::addColumn<int>("firstRowPage2");
        QTest::addColumn<int>("firstRowPage3");
        QTest::newRow("landscape") << true << 40 << 45 << 51 << 101;
        QTest::newRow("portrait") << false << 55 << 60 << 66 << 131;
    }

    void pageArithmetic()
    {
        QFETCH(bool, landscape);
        QFETCH(int, rowsFirst);
        QFETCH(int, rowsLater);
        QFETCH(int, firstRowPage2);
        QFETCH(int, firstRowPage3);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, 5, &m_project, 1, 3, landscape);
        QCOMPARE(m_manager->GetPageNumber(), 1);
        QCOMPARE(m_manager->GetPageRows(), rowsFirst);
        QCOMPARE(m_manager->GetPageFirstRow(), 1);
        m_manager->NewPage();
        QCOMPARE(m_manager->GetPageRows(), rowsLater);
        QCOMPARE(m_manager->GetPageRows(1), rowsFirst);
        QCOMPARE(m_manager->GetPageFirstRow(), firstRowPage2);
        m_manager->NewPage();
        QCOMPARE(m_manager->GetPageFirstRow(-1), firstRowPage3);
        QCOMPARE(m_manager->GetPageFirstRow(2), firstRowPage2);
        QCOMPARE(m_manager->GetZero(17), 0);
        m_manager->ResetPageNumber();
        QCOMPARE(m_manager->GetPageNumber(), 1);
    }

    void otherKindOnlyStores()
    {
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, 5, &m_project, 7, 2, true);
        QCOMPARE(m_manager->GetOutputKind(), 5);
        QCOMPARE(m_manager->GetText(0), m_data.title);
        QCOMPARE(m_manager->GetText(1), m_data.stamp);
        QCOMPARE(m_manager->GetText(2), m_data.note);
        QCOMPARE(m_manager->GetProjectData(), m_project);
        QCOMPARE(m_data.writes, 0);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        // ShowReport acts only on a workbook report.
        const QString lastPath = m_manager->GetLastWorkbookPath();
        m_manager->ShowReport();
        QCOMPARE(m_manager->GetLastWorkbookPath(), lastPath);
    }

    void nullArgumentsAreRefused()
    {
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, 5, &m_project, 1, 1, true);
        m_manager->GenerateReport(nullptr, 1, &m_project, 1, 1, true);
        m_manager->GenerateReport(&m_data, 1, nullptr, 1, 1, true);
        QCOMPARE(m_manager->GetOutputKind(), 5);
        QVERIFY(!m_manager->GetWorkbookSheet());
    }

    void pipeData()
    {
        m_manager->Reset();
        QVERIFY(!m_manager->IsPipeTableOn());
        m_manager->SetPipeData(QString(), 0.0, 0.0, 0.0, 0.0);
        QVERIFY(m_manager->IsPipeTableOn());
        QCOMPARE(m_manager->GetText(6), QString());
        for (int i = 7; i <= 10; ++i)
            QCOMPARE(m_manager->GetText(i), QStringLiteral("0.00"));
        m_manager->SetPipeData(QStringLiteral("Сталь"), 32, 1.5, 0.2, 58);
        QCOMPARE(m_manager->GetText(6), QStringLiteral("Сталь"));
        QCOMPARE(m_manager->GetText(7), QStringLiteral("32.00"));
        QCOMPARE(m_manager->GetText(8), QStringLiteral("1.50"));
        QCOMPARE(m_manager->GetText(9), QStringLiteral("0.20"));
        QCOMPARE(m_manager->GetText(10), QStringLiteral("58.00"));
        m_manager->SetNotes(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        m_manager->Reset();
        QVERIFY(!m_manager->IsPipeTableOn());
        for (int i = 0; i <= 10; ++i)
            QVERIFY(m_manager->GetText(i).isEmpty());
        QVERIFY(m_manager->IsLandscape());
    }

    void rangeToRect_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("title row, page 1") << true << 1 << "B2:Y2" << QRect(43, 15, 1032, 15);
        QTest::newRow("same rows on page 2") << true << 2 << "B52:Y52" << QRect(43, 15, 1032, 15);
        QTest::newRow("page 1 rows seen from page 2") << true << 2 << "B2:Y2" << QRect(43, -735, 1032, 15);
        QTest::newRow("portrait frame") << false << 1 << "A1:Q65" << QRect(0, 0, 731, 1040);
        QTest::newRow("single reference") << true << 1 << "A1" << QRect(0, 0, 0, 0);
        QTest::newRow("rows reversed") << true << 1 << "c5:d3" << QRect(86, 30, 86, 45);
    }

    void rangeToRect()
    {
        QFETCH(bool, landscape);
        QFETCH(int, page);
        QFETCH(QString, range);
        QFETCH(QRect, rect);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, 5, &m_project, 1, 2, landscape);
        for (int p = 1; p < page; ++p)
            m_manager->NewPage();
        QCOMPARE(m_manager->RangeToRect(range), rect);
    }

    void preview_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QRect>("viewport");
        QTest::newRow("landscape") << true << QRect(20, 20, 1100, 780);
        QTest::newRow("portrait") << false << QRect(20, 20, 770, 1100);
    }

    void preview()
    {
        QFETCH(bool, landscape);
        QFETCH(QRect, viewport);
        int pages = -1;
        QuorelTest::AnswerNextDialog([&pages](QDialog* dialog) {
            if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
                pages = widget->pageCount();
            dialog->reject();
        });
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPreview, &m_project, 4, 2, landscape);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QuorelTest::AnsweredDialogs().first().className, QStringLiteral("QPrintPreviewDialog"));
        QCOMPARE(pages, 2);
        QVERIFY(m_data.writes >= 1);
        QCOMPARE(m_data.lastSection, 4);
        QCOMPARE(m_manager->PageViewport(), viewport);
    }

    void pdf_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("pipeTable");
        QTest::newRow("landscape with pipe table") << true << true;
        QTest::newRow("portrait with pipe table") << false << true;
        QTest::newRow("landscape without pipe table") << true << false;
    }

    void pdf()
    {
        QFETCH(bool, landscape);
        QFETCH(bool, pipeTable);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString base = dir.filePath(QStringLiteral("отчет"));
        const QString file = base + QStringLiteral(".pdf");
        QuorelTest::AnswerNextFileDialog(base);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        m_manager->Reset();
        if (pipeTable)
            m_manager->SetPipeData(QStringLiteral("Сталь"), 32, 27.1, 0.2, 58);
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 3, 2, landscape);

        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).title, QStringLiteral("Сообщение менеджера отчетов"));
        QCOMPARE(shown.at(1).icon, int(QMessageBox::Information));
        QCOMPARE(shown.at(1).text, QStringLiteral("Файл с отчетом успешно сгенерирован!\n") + file);
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(m_data.writes, 1);
        QCOMPARE(m_data.lastSection, 3);

        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        const QString info = QuorelTest::RunTool(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")).match(info).hasMatch(), qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
        QVERIFY(size.hasMatch());
        QCOMPARE(size.captured(1).toDouble() > size.captured(2).toDouble(), landscape);

        const QString page1 = QuorelTest::RunTool(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), file, QStringLiteral("-")});
        const QString page2 = QuorelTest::RunTool(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                   QStringLiteral("2"), file, QStringLiteral("-")});
        const QStringList onPage1 = {QStringLiteral("QUOREL"),
                                     QStringLiteral("РАСЧЕТ ТЕПЛОПОТЕРЬ ЗДАНИЯ"),
                                     QStringLiteral("Пояснение к расчету"),
                                     QStringLiteral("Разработал"),
                                     QStringLiteral("Иванов И.И."),
                                     QStringLiteral("Н. контроль"),
                                     QStringLiteral("Листов"),
                                     QStringLiteral("ООО Проект"),
                                     QStringLiteral("Жилой дом"),
                                     QStringLiteral("Помещение 101"),
                                     QStringLiteral("1.5")};
        for (const QString& text : onPage1)
            QVERIFY2(page1.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + page1));
        QVERIFY(!page1.contains(QStringLiteral("Коэффициентность")));
        QVERIFY(QRegularExpression(QStringLiteral("Коэф[а-я]*\\.\\.\\.")).match(page1).hasMatch());
        QVERIFY(page1.contains(QStringLiteral("Теплопроводность")));
        QCOMPARE(page1.contains(QStringLiteral("ДАННЫЕ О ТРУБАХ")), pipeTable);
        QCOMPARE(page1.contains(QStringLiteral("32.00")), pipeTable);
        QVERIFY2(page2.contains(QStringLiteral("Итого по зданию")), qPrintable(page2));
        QVERIFY(page2.contains(QStringLiteral("QUOREL")));
        QVERIFY(page2.contains(QStringLiteral("Кол.уч")));
        QVERIFY(!page2.contains(QStringLiteral("Разработал")));
        QVERIFY(!page2.contains(QStringLiteral("ДАННЫЕ О ТРУБАХ")));
    }

    void pdfFileName_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "r" << "r.pdf";
        QTest::newRow("extension kept") << "r.pdf" << "r.pdf";
        QTest::newRow("upper-case extension") << "r.PDF" << "r.PDF.pdf";
    }

    void pdfFileName()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QuorelTest::AnswerNextFileDialog(dir.filePath(answer));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        QVERIFY(QFileInfo(dir.filePath(written)).size() > 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void pdfReplaceQuestionCoversRealName()
    {
        // "house" typed over an existing house.pdf: the file dialog itself
        // asks about house.pdf, and No leaves the file alone.
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("house.pdf"));
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old report");
        }
        QuorelTest::AnswerNextSaveDialog(dir.filePath(QStringLiteral("house")), QMessageBox::No);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.at(1).text.contains(QStringLiteral("house.pdf")), qPrintable(shown.at(1).text));
        QCOMPARE(m_data.writes, 0);
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void pdfReplacesOnlyWhenWritten()
    {
        // Replacing an existing report: while the new one is painted the old
        // file is still whole, and afterwards the new one stands in its place
        // with no temporary file left over.
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("house.pdf"));
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old report");
        }
        QByteArray whilePainting;
        m_data.onWrite = [&] {
            QFile file(existing);
            if (file.open(QIODevice::ReadOnly))
                whilePainting = file.readAll();
        };
        QuorelTest::AnswerNextSaveDialog(existing, QMessageBox::Yes);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        m_data.onWrite = nullptr;
        QCOMPARE(whilePainting, QByteArray("old report"));
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(2).icon, int(QMessageBox::Information));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"house.pdf"});
    }

    void pdfCancelled()
    {
        QTemporaryDir dir;
        QuorelTest::AnswerNextFileDialog(QString());
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1); // the file dialog only
        QCOMPARE(m_data.writes, 0);
    }

    void pdfUnwritable()
    {
        QTemporaryDir dir;
        // A name the file system refuses.
        const QString file = dir.filePath(QString(300, QLatin1Char('r')) + QStringLiteral(".pdf"));
        QuorelTest::AnswerNextFileDialog(file);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).icon, int(QMessageBox::Critical));
        QCOMPARE(shown.at(1).text, QStringLiteral("Не удалось сгенерировать Файл с отчетом!\n") + file);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(m_data.writes, 0);
    }

    void pdfNotWrittenIsFailure()
    {
        // The name can be opened, but nothing the printer writes arrives:
        // that must not be reported as success.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("full.pdf"));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), file));
        QuorelTest::AnswerNextFileDialog(file);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).icon, int(QMessageBox::Critical));
        QVERIFY(shown.at(1).text.startsWith(QStringLiteral("Не удалось сгенерировать Файл с отчетом!\n")));
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
    }

    void workbook_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("landscape") << true;
        QTest::newRow("portrait") << false;
    }

    void workbook()
    {
        QFETCH(bool, landscape);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok); // no viewer headless
        m_manager->Reset();
        m_manager->SetPipeData(QStringLiteral("Сталь"), 32, 27.1, 0.2, 58);
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 2, landscape);
        QCOMPARE(m_data.writes, 0); // the caller writes a workbook itself
        const CWorkbookSheet* sheet = m_manager->GetWorkbookSheet();
        QVERIFY(sheet);
        CTestReportData::WriteContent(m_manager);
        QCOMPARE(m_manager->GetWorkbookSheet(), sheet);

        // The sheet as the pages lay it out.
        QCOMPARE(sheet->GetName(), QStringLiteral("Теплопотери"));
        QCOMPARE(sheet->PageSetup().landscape, landscape);
        QCOMPARE(sheet->PageSetup().leftMargin, 5.0);
        const int columns = landscape ? 25 : 17;
        const int rows = landscape ? 100 : 130;
        QCOMPARE(int(sheet->ColumnWidths().size()), columns);
        for (const auto& width : sheet->ColumnWidths())
            QCOMPARE(width.second, 5.0);
        QCOMPARE(int(sheet->RowHeights().size()), rows);
        QCOMPARE(sheet->RowHeights().rbegin()->first, rows - 1);
        for (const auto& height : sheet->RowHeights())
            QCOMPARE(height.second, landscape ? 11.6 : 13.0);

        struct Expect
        {
            const char* landscape;
            const char* portrait;
            QString text;
        };
        const Expect texts[] = {
            {"A1", "A1", QStringLiteral("QUOREL")},
            {"C2", "C2", m_data.title},
            {"A3", "A3", m_data.note},
            {"J45", "A60", QStringLiteral("Изм.")},
            {"L45", "C60", landscape ? QStringLiteral("№док.") : QStringLiteral("№ док.")},
            {"J46", "A61", QStringLiteral("Разработал")},
            {"J50", "A65", QStringLiteral("Н. контроль")},
            {"L46", "C61", QStringLiteral("Иванов И.И.")},
            {"L48", "C63", QStringLiteral("Сидоров")},
            {"W47", "O62", QStringLiteral("П")},
            {"X47", "P62", QStringLiteral("1")},
            {"Y47", "Q62", QStringLiteral("2")},
            {"O43", "F58", QStringLiteral("12.5\nЖилой дом")},
            {"O46", "F61", m_data.stamp},
            {"W48", "O63", QStringLiteral("ООО Проект")},
            {"B5", "B5", QStringLiteral("Помещение 101")},
            {"I5", "I5", QStringLiteral("1.5")},
            {"B55", "B70", QStringLiteral("Итого по зданию")},
            {"A51", "A66", QStringLiteral("QUOREL")},
            {"C100", "C130", QStringLiteral("Лист")},
            {"Y98", "Q128", QStringLiteral("Лист")},
            {"Y99", "Q129", QStringLiteral("2")},
            {"G98", "G128", m_data.stamp},
            {"A97", "A127", QStringLiteral("  ")},
        };
        for (const Expect& e : texts)
            QVERIFY2(QuorelTest::CellText(sheet, landscape ? e.landscape : e.portrait) == e.text,
                     landscape ? e.landscape : e.portrait);

        // Numbers are numbers; the project number is a string of two lines.
        QVERIFY(QuorelTest::CellAt(sheet, landscape ? "Y47" : "Q62")->isNumber);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y47" : "Q62")->number, 2.0);
        QVERIFY(QuorelTest::CellAt(sheet, "I5")->isNumber);
        QCOMPARE(QuorelTest::CellAt(sheet, "I5")->NumberFormat(), QStringLiteral("0.0"));
        QVERIFY(!QuorelTest::CellAt(sheet, landscape ? "O43" : "F58")->isNumber);

        // Stamp merges, borders and font sizes.
        const char* const landscapeMerges[] = {"A1:B2",   "C2:Y2",    "O43:Y45",  "O46:V50", "W48:Y50",
                                               "L46:M46", "G98:X100", "Y99:Y100", "A97:Y97"};
        const char* const portraitMerges[] = {"A1:B2",   "C2:Q2",     "F58:Q60",   "F61:N65",  "O63:Q65",
                                              "C61:D61", "G128:P130", "Q129:Q130", "A127:Q127"};
        for (const char* merge : landscape ? landscapeMerges : portraitMerges)
            QVERIFY2(HasMerge(sheet, merge), merge);
        const int medium = QuorelReportManager::BorderMedium;
        QCOMPARE(QuorelTest::CellAt(sheet, "A1")->format.borderLeft, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A1")->format.borderTop, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y50" : "Q65")->format.borderRight, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y50" : "Q65")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "A25" : "A30")->format.borderLeft, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "J43" : "A58")->format.borderTop, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y45" : "Q60")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "A100" : "A130")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y51" : "Q66")->format.borderRight, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "B5")->format.borderTop, int(QuorelReportManager::BorderThin));
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "O46" : "F61")->format.fontSize, 8);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "G98" : "G128")->format.fontSize, 8);
        QCOMPARE(QuorelTest::CellAt(sheet, "A1")->format.fontSize, 13);
        QVERIFY(QuorelTest::CellAt(sheet, "A1")->format.bold);
        QCOMPARE(QuorelTest::CellAt(sheet, "C2")->format.fontSize, 11);
        QVERIFY(QuorelTest::CellAt(sheet, "C2")->format.italic);

        // The pipe table only in landscape.
        if (landscape)
        {
            QCOMPARE(QuorelTest::CellText(sheet, "B42"), QStringLiteral("ДАННЫЕ О ТРУБАХ"));
            QCOMPARE(QuorelTest::CellText(sheet, "D43"), QStringLiteral("Сталь"));
            QCOMPARE(QuorelTest::CellText(sheet, "G44"), QStringLiteral("32.00"));
            QVERIFY(QuorelTest::CellAt(sheet, "G44")->isNumber);
            QCOMPARE(QuorelTest::CellAt(sheet, "G44")->NumberFormat(), QStringLiteral("0.00"));
            QCOMPARE(QuorelTest::CellText(sheet, "G47"), QStringLiteral("58.00"));
            QCOMPARE(QuorelTest::CellText(sheet, "F46"), QString::fromUtf8("\xCE\x94"));
            QCOMPARE(QuorelTest::CellAt(sheet, "B42")->format.fontSize, 9);
            QCOMPARE(QuorelTest::CellAt(sheet, "B44")->format.fontSize, 9);
            QCOMPARE(QuorelTest::CellAt(sheet, "B45")->format.fontSize, 8);
        }
        else
        {
            QVERIFY(QuorelTest::CellText(sheet, "B42").isEmpty());
        }

        // The saved file.
        const QString path = m_manager->GetLastWorkbookPath();
        QVERIFY(QFileInfo(path).size() > 0);
        QVERIFY(path.startsWith(QDir::tempPath()));
        QVERIFY(path.endsWith(QStringLiteral(".xlsx")));
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().text.contains(QDir::toNativeSeparators(path)));

        if (!QuorelTest::HaveTool(QStringLiteral("unzip")))
        {
            QFile::remove(path);
            QSKIP("unzip is not installed");
        }
        const QByteArray workbookXml = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/workbook.xml"));
        const QByteArray xml = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray styles = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/styles.xml"));
        QFile::remove(path);
        QCOMPARE(workbookXml.count("<sheet "), 1);
        QVERIFY(workbookXml.contains(QStringLiteral("<sheet name=\"Теплопотери\"").toUtf8()));
        const QString sheetXml = QString::fromUtf8(xml);
        const QStringList merges = QuorelTest::MergeRefs(xml);
        QVERIFY(merges.contains(landscape ? QStringLiteral("O43:Y45") : QStringLiteral("F58:Q60")));
        QVERIFY(NoOverlaps(merges));
        QCOMPARE(merges.size(), int(sheet->Merges().size()));
        QVERIFY(QRegularExpression(QStringLiteral("<row r=\"%1\"[^>]* ht=\"%2\"")
                                       .arg(rows)
                                       .arg(landscape ? QStringLiteral("11.6") : QStringLiteral("13")))
                    .match(sheetXml)
                    .hasMatch());
        QVERIFY(!QRegularExpression(QStringLiteral("<row r=\"%1\"[^>]* ht=").arg(rows + 1)).match(sheetXml).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"%1\" s=\"\\d+\"><v>2</v></c>")
                                       .arg(landscape ? QStringLiteral("Y47") : QStringLiteral("Q62")))
                    .match(sheetXml)
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"I5\" s=\"\\d+\"><v>1.5</v></c>")).match(sheetXml).hasMatch());
        // Every column of the page 5 characters wide, and no other column set.
        int widths = 0;
        auto cols = QRegularExpression(QStringLiteral("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"5\\.7")).globalMatch(sheetXml);
        while (cols.hasNext())
        {
            const QRegularExpressionMatch col = cols.next();
            widths += col.captured(2).toInt() - col.captured(1).toInt() + 1;
            QVERIFY(col.captured(2).toInt() <= columns);
        }
        QCOMPARE(widths, columns);
        QCOMPARE(sheetXml.count(QStringLiteral("<col ")), sheetXml.count(QStringLiteral("width=\"5.7")));
        QVERIFY(sheetXml.contains(landscape ? QStringLiteral("orientation=\"landscape\"")
                                            : QStringLiteral("orientation=\"portrait\"")));
        QVERIFY(styles.contains("<left style=\"medium\">"));
        QVERIFY(styles.contains("<left style=\"thin\">"));
    }

    void workbookNotSaved()
    {
        // The temporary folder is missing: the book cannot be saved, and the
        // message names where it was to go.
        const QByteArray previous = qgetenv("TMPDIR");
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing"));
        qputenv("TMPDIR", QFile::encodeName(missing));
        QuorelTest::AnswerNextMessageBox();
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 1, true);
        m_manager->ShowReport();
        if (previous.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, int(QMessageBox::Critical));
        QVERIFY(shown.first().text.startsWith(QStringLiteral("Не удалось сохранить книгу с отчетом!\n") + missing));
        QVERIFY(!QFileInfo::exists(missing));
    }

    void resetForgetsWorkbook()
    {
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 2, true);
        QVERIFY(m_manager->GetWorkbookSheet());
        m_manager->Reset();
        QVERIFY(!m_manager->GetWorkbookSheet());
        QCOMPARE(m_manager->GetOutputKind(), int(ReportWorkbook));
        m_manager->NewPage();
        QCOMPARE(m_manager->GetPageNumber(), 2);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    void workbookPicture()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("unzip")))
            QSKIP("unzip is not installed");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("images")));
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath(QStringLiteral("images/form1.bmp"))));
        // The other spelling of the folder and the other separator.
        QString path = dir.path() + QStringLiteral("/Images/form1.bmp");
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 1, true);
        m_manager->InsertPictureAt(path, 5, 80, -1, -1);
        m_manager->ShowReport();
        const QString file = m_manager->GetLastWorkbookPath();
        const QByteArray media = QuorelTest::ReadZipEntry(file, QStringLiteral("xl/media/image1.png"));
        const QByteArray drawing = QuorelTest::ReadZipEntry(file, QStringLiteral("xl/drawings/drawing1.xml"));
        QFile::remove(file);
        QVERIFY(!media.isEmpty());
        QCOMPARE(QImage::fromData(media).size(), QSize(20, 10));
        QVERIFY(drawing.contains("<xdr:pic>"));
    }

    void factory()
    {
        const QString path = QString::fromLocal8Bit(qgetenv("QUOREL_APP_DIR"))
            + QStringLiteral("/Modules/QuorelReportManager.so");
        QLibrary library(path);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto create = reinterpret_cast<CreateReportManagerFunc>(library.resolve("CreateReportManager"));
        QVERIFY(create);
        IReportManager* first = create();
        IReportManager* second = create();
        QVERIFY(first);
        QCOMPARE(first, second);
        first->AddRef();
        second->AddRef();
        first->NewPage();
        QCOMPARE(second->GetPageNumber(), 2);
        first->Release();
        second->Release();
        IReportManager* fresh = create();
        QVERIFY(fresh);
        fresh->AddRef();
        QCOMPARE(fresh->GetPageNumber(), 1);
        fresh->Release();
    }

    void lastReleaseForgetsInstance()
    {
        m_manager->NewPage();
        m_manager->SetNotes(QStringLiteral("a"), QString(), QString());
        m_manager->Release();
        m_manager = nullptr;
        QVERIFY(!CQuorelReportManager::Instance());
        m_manager = CQuorelReportManager::CreateInstance();
        m_manager->AddRef();
        m_data.manager = m_manager;
        QCOMPARE(m_manager->GetPageNumber(), 1);
        QVERIFY(m_manager->GetText(3).isEmpty());
    }
};

QTEST_MAIN(TestReportManager)
#include "tst_reportmanager.moc"
