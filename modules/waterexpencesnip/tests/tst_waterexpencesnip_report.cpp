// The report of the SNiP water module: page counts, the cells of the legend,
// of a section's groups and results on the sheet model of a workbook, a
// report of forty sections continuing over many pages clear of the stamp and
// the notes lines, and the same report as a PDF file.

#include "ES_Report.h"
#include "ModalAnswerer.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelWaterExpenceSnip;
using namespace QuorelInterfaces;
using QuorelReportManager::CCell;
using QuorelReportManager::CCellRange;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;

namespace
{

const int kRowsPerPage = 50; // landscape

class CRecordingManager : public QuorelTest::CRecordingReportManager
{
public:
    explicit CRecordingManager(IReportManager* target) : CRecordingReportManager(target, kRowsPerPage, 24) {}
};

class CReportSource : public QuorelTest::CReportDataStub
{
public:
    const std::set<SnipSection>* sections = nullptr;
    CRecordingManager* recorder = nullptr;
    void WriteReportSection(int) override { WriteSnipReport(recorder, *sections); }
};

ConsumerParams Group(unsigned id)
{
    ConsumerParams g(id);
    g.CategoryName = QStringLiteral("Дома жилые квартирного типа");
    g.SubCategoryName = QStringLiteral("с ваннами, группа %1").arg(id);
    g.Unit = QStringLiteral("1 житель");
    g.UserBase = 12;
    g.NumberDevice = 40;
    g.qutot = 300;
    g.Norma_cold_max_sut = 180;
    g.Norma_gvs_max_sut = 0.1234;
    g.qhrutot = 15.6;
    g.Norma_cold_max_chas = 5.6;
    g.Norma_gvs_chas = 10;
    g.Norma_prib_sec_tot = 0.3;
    g.Norma_prib_sec_cold = 0.2;
    g.Norma_prib_sec_gvs = 0.2;
    g.q0hrtot = 300;
    g.q0hrc = 200;
    g.Norma_prib_chas_gvs = 200;
    return g;
}

// Result fields with values told apart by their decimals.
SnipSection Section(const QString& name, int groups)
{
    SnipSection s(name);
    for (int g = groups; g >= 1; --g) // added in reverse: the report lists them by identifier
        s.Groups.insert(Group(unsigned(g)));
    s.ProbabilityActionGeneral = 0.1234;
    s.ProbabilityActionXVS = 0.0111;
    s.ProbabilityActionGVS = 0.0222;
    s.Alfa1 = 1.001;
    s.Alfa2 = 1.002;
    s.Alfa3 = 1.003;
    s.SecondExpenseGeneral = 2.001;
    s.SecondExpenseXVS = 2.002;
    s.SecondExpenseGVS = 2.003;
    s.SecondDrains = 3.6001;
    s.ProbabilityUseGeneral = 0.301;
    s.ProbabilityUseXVS = 0.302;
    s.ProbabilityUseGVS = 0.303;
    s.Alfa4 = 4.001;
    s.Alfa5 = 4.002;
    s.Alfa6 = 4.003;
    s.MaxHourExpenseGeneral = 5.001;
    s.MaxHourExpenseXVS = 5.002;
    s.MaxHourExpenseGVS = 5.003;
    s.AverageHourExpenseGeneral = 6.001;
    s.AverageHourExpenseXVS = 6.002;
    s.AverageHourExpenseGVS = 6.003;
    s.DailyGeneral = 7.001;
    s.DailyXVS = 7.002;
    s.DailyGVS = 7.003;
    s.StockMaxHour = 8.001;
    s.StockAverageHour = 8.002;
    s.StockAverageDaily = 8.003;
    s.CirculatingGVS = 9.001;
    s.GVSWithCirculation = 9.002;
    s.TermalStreamMaxGVSSummer = 10.001;
    s.TermalStreamMaxGVSWinter = 10.002;
    s.TermalStreamAverageGVSSummer = 11.001;
    s.TermalStreamAverageGVSWinter = 11.002;
    s.TermalStreamSecondGVSSummer = 12.001;
    s.TermalStreamSecondGVSWinter = 12.002;
    return s;
}

// Sections "01" .. "nn" (names that sort as numbers), each with its groups.
std::set<SnipSection> Sections(int count, int groups)
{
    std::set<SnipSection> sections;
    for (int s = count; s >= 1; --s)
        sections.insert(Section(QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')), groups));
    return sections;
}

// Rows a report may use: 4 to 40 on the first page, 3 to 45 on later pages.
bool RowInWritableArea(int zeroBasedRow)
{
    const int page = zeroBasedRow / kRowsPerPage + 1;
    const int local = zeroBasedRow % kRowsPerPage + 1;
    return page == 1 ? local >= 4 && local <= 40 : local >= 3 && local <= 45;
}

bool Merged(const CWorkbookSheet* sheet, const QString& range)
{
    for (const CCellRange& merge : sheet->Merges())
        if (merge.ToString() == range)
            return true;
    return false;
}

} // namespace

class TestWaterSnipReport : public QObject
{
    Q_OBJECT

    QuorelTest::COwnReportManager m_manager;
    ProjectData m_project;

    const CWorkbookSheet* MakeWorkbook(CRecordingManager& recorder, const std::set<SnipSection>& sections)
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        CReportSource source;
        source.sections = &sections;
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportWorkbook, &m_project, 1, CountSnipReportPages(sections), true);
        WriteSnipReport(&recorder, sections);
        QFile::remove(m_manager->GetLastWorkbookPath());
        return m_manager->GetWorkbookSheet();
    }

    // The report as a PDF file, recorded; its page count.
    int MakePdf(CRecordingManager& recorder, const std::set<SnipSection>& sections, const QString& file)
    {
        const int pages = CountSnipReportPages(sections);
        CReportSource source;
        source.sections = &sections;
        source.recorder = &recorder;
        QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportPdf, &m_project, 1, pages, true);
        return pages;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_manager);
        m_project.ObjectName = QStringLiteral("Жилой дом");
    }

    void init() { QuorelTest::ClearAnswers(); }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void pageCounts_data()
    {
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("pages");
        // The legend alone.
        QTest::newRow("no section") << 0 << 0 << 1;
        // Page 2 holds rows 53 to 95 (43 rows): title 1 + head 5 + groups 2 x 2,
        // empty row, results 7.
        QTest::newRow("one section") << 1 << 2 << 2;
        // Sections without groups take 14 rows (head 5, empty, results 7,
        // empty): three to a page of 43 rows, the title fits in the last
        // row of page 2; 40 sections need 14 pages after the legend.
        QTest::newRow("40 sections without groups") << 40 << 0 << 15;
        // One group: 16 rows a section (head and group 7, empty, results 7,
        // empty). Page 2: title, 01, 02 and the head of 03 (rows 33 to 39 of
        // the page), whose results go to page 3. From then on every two pages
        // hold the results of one section, five more sections and the head of
        // the next: the results of 38 open page 17, which ends with 39 and 40.
        QTest::newRow("40 sections of one group") << 40 << 1 << 17;
    }

    void pageCounts()
    {
        QFETCH(int, sections);
        QFETCH(int, groups);
        QFETCH(int, pages);
        QCOMPARE(CountSnipReportPages(Sections(sections, groups)), pages);
    }

    void legendOnly()
    {
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, {});
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, 0);
        // The legend's title under the report manager's note line, its eleven
        // left and ten right entries three rows each.
        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("Условные обозначения"));
        QCOMPARE(QuorelTest::CellText(sheet, "A5"), QStringLiteral("q o"));
        QCOMPARE(QuorelTest::CellText(sheet, "C5"), QStringLiteral("расход воды санитарно-техническим прибором, л/с"));
        QCOMPARE(QuorelTest::CellText(sheet, "A35"), QStringLiteral("q u"));
        QCOMPARE(QuorelTest::CellText(sheet, "M5"), QStringLiteral("P"));
        QCOMPARE(QuorelTest::CellText(sheet, "O5"),
                 QStringLiteral("вероятность действия санитарно-технических приборов"));
        QCOMPARE(QuorelTest::CellText(sheet, "M32"), QStringLiteral("a"));
        QVERIFY(Merged(sheet, QStringLiteral("A35:B37")));
        QVERIFY(Merged(sheet, QStringLiteral("O32:Y34")));
        QVERIFY(QuorelTest::CellText(sheet, "M35").isEmpty());
        // The medium outline round the legend.
        QCOMPARE(QuorelTest::CellAt(sheet, "A5")->format.borderTop, int(QuorelReportManager::BorderMedium));
        QCOMPARE(QuorelTest::CellAt(sheet, "Y37")->format.borderBottom, int(QuorelReportManager::BorderMedium));
        QCOMPARE(QuorelTest::CellAt(sheet, "Y37")->format.borderRight, int(QuorelReportManager::BorderMedium));
    }

    void sectionCells()
    {
        const std::set<SnipSection> sections = Sections(1, 2);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.page, 2);
        // Page 2 begins at row 51; its first writable row is 53.
        QCOMPARE(QuorelTest::CellText(sheet, "C53"), QStringLiteral("Определение расчетных расходов воды по участкам"));
        QVERIFY(QuorelTest::CellAt(sheet, "C53")->format.bold);
        QCOMPARE(QuorelTest::CellText(sheet, "C54"), QStringLiteral("Участок 01"));
        QVERIFY(Merged(sheet, QStringLiteral("C54:F55")));
        QCOMPARE(QuorelTest::CellText(sheet, "I54"), QStringLiteral("Исходные данные"));
        // Head, rows 56 to 58.
        QCOMPARE(QuorelTest::CellText(sheet, "A56"), QStringLiteral("Группа потребителей (прибор)"));
        QVERIFY(Merged(sheet, QStringLiteral("A56:J58")));
        QCOMPARE(QuorelTest::CellText(sheet, "N56"), QStringLiteral("Нормативные расходы"));
        QCOMPARE(QuorelTest::CellText(sheet, "N57"), QStringLiteral("В сутки, qu"));
        QCOMPARE(QuorelTest::CellText(sheet, "W57"), QStringLiteral("Прибором, q0, hr"));
        QCOMPARE(QuorelTest::CellText(sheet, "Y58"), QStringLiteral("h"));
        // Groups in identifier order, rows 59-60 and 61-62.
        QCOMPARE(QuorelTest::CellText(sheet, "A59"), QStringLiteral("Дома жилые квартирного типа: с ваннами, группа 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "A61"), QStringLiteral("Дома жилые квартирного типа: с ваннами, группа 2"));
        QVERIFY(Merged(sheet, QStringLiteral("K59:K60")));
        QCOMPARE(QuorelTest::CellText(sheet, "K59"), QStringLiteral("12"));
        QVERIFY(QuorelTest::CellAt(sheet, "K59")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "L59"), QStringLiteral("1 житель"));
        QCOMPARE(QuorelTest::CellText(sheet, "M59"), QStringLiteral("40"));
        // Norms with the digits they have, up to two decimals, as the pages
        // show them: 300, 15.6; a norm of 0.1234 with four significant digits.
        QCOMPARE(QuorelTest::CellText(sheet, "N59"), QStringLiteral("300"));
        QCOMPARE(QuorelTest::CellText(sheet, "P59"), QStringLiteral("0.1234"));
        QVERIFY(QuorelTest::CellAt(sheet, "P59")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "Q59"), QStringLiteral("15.6"));
        QCOMPARE(QuorelTest::CellText(sheet, "Y59"), QStringLiteral("200"));
        // Row 63 empty; the results title in 64, heads in 65, values 66 to 70.
        for (const char* cell : {"A63", "C63", "N63"})
            QVERIFY(!QuorelTest::CellAt(sheet, cell) || !QuorelTest::CellAt(sheet, cell)->hasValue);
        QCOMPARE(QuorelTest::CellText(sheet, "A64"), QStringLiteral("Результаты расчета по участку 01"));
        QCOMPARE(QuorelTest::CellText(sheet, "A66"), QStringLiteral("Общий"));
        QCOMPARE(QuorelTest::CellText(sheet, "A70"), QStringLiteral("Стоки"));
        QCOMPARE(QuorelTest::CellText(sheet, "C65"), QStringLiteral("P"));
        QCOMPARE(QuorelTest::CellText(sheet, "H65"), QStringLiteral("Р hr"));
        QCOMPARE(QuorelTest::CellText(sheet, "X65"), QStringLiteral("Q s"));
        // A result of 0.1234 with four significant digits.
        QCOMPARE(QuorelTest::CellText(sheet, "C66"), QStringLiteral("0.1234"));
        // The workbook keeps the numbers themselves, formatted with the
        // decimals shown: those the value has, norms up to two, results up to
        // three, below 1 four significant digits, counts whole.
        const struct
        {
            const char* cell;
            double value;
            int decimals;
        } numbers[] = {{"P59", 0.1234, 4}, {"Q59", 15.6, 1}, {"K59", 12, 0},    {"M59", 40, 0},
                       {"C66", 0.1234, 4}, {"C67", 0.0111, 4}, {"F66", 2.001, 3}, {"H67", 0.302, 3},
                       {"F70", 3.6001, 1}};
        for (const auto& n : numbers)
        {
            const QString problem = QuorelTest::NumberCellMismatch(sheet, n.cell, n.value, n.decimals);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QVERIFY(QuorelTest::CellAt(sheet, "C66")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "C69"), QStringLiteral("0.0222")); // hot, winter: as summer
        QCOMPARE(QuorelTest::CellText(sheet, "F70"), QStringLiteral("3.6")); // sewage second flow 3.6001
        QCOMPARE(QuorelTest::CellText(sheet, "J70"), QStringLiteral("8.001"));
        QCOMPARE(QuorelTest::CellText(sheet, "N70"), QStringLiteral("8.003"));
        QCOMPARE(QuorelTest::CellText(sheet, "P68"), QStringLiteral("9.001"));
        QCOMPARE(QuorelTest::CellText(sheet, "T68"), QStringLiteral("10.001")); // summer
        QCOMPARE(QuorelTest::CellText(sheet, "T69"), QStringLiteral("10.002")); // winter
        QCOMPARE(QuorelTest::CellText(sheet, "X69"), QStringLiteral("12.002"));
        // Empty but bordered cells: sewage probability, total under q cir.
        for (const char* cell : {"C70", "H70", "P66", "X67", "P70"})
        {
            QVERIFY2(QuorelTest::CellText(sheet, cell).isEmpty(), cell);
            QVERIFY2(QuorelTest::CellAt(sheet, cell), cell);
            QCOMPARE(QuorelTest::CellAt(sheet, cell)->format.borderTop, int(QuorelReportManager::BorderThin));
        }
        QVERIFY(QuorelTest::CellText(sheet, "A71").isEmpty());
    }

    // Results show the digits they have, as the page shows them: a second
    // flow of 7.5 l/s as 7.5, a daily flow of 50.8544 m3 with three decimals
    // as 50.854, a probability of 0.0108333 with four significant digits; no
    // tail of zeros, in the workbook and in the PDF alike.
    void resultsWithoutTails()
    {
        SnipSection section = Section(QStringLiteral("01"), 1);
        section.SecondExpenseGeneral = 7.5;
        section.DailyGeneral = 50.8544;
        section.ProbabilityActionGeneral = 0.0108333;
        const std::set<SnipSection> sections{section};
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, sections);
        QVERIFY(sheet);
        // One group (rows 59-60), an empty row, the results title in 62, the
        // heads in 63, the total in 64.
        QCOMPARE(QuorelTest::CellText(sheet, "A62"), QStringLiteral("Результаты расчета по участку 01"));
        QCOMPARE(QuorelTest::CellText(sheet, "F64"), QStringLiteral("7.5"));
        QCOMPARE(QuorelTest::CellText(sheet, "N64"), QStringLiteral("50.854"));
        QCOMPARE(QuorelTest::CellText(sheet, "C64"), QStringLiteral("0.01083"));
        for (const auto& n : {std::make_tuple("F64", 7.5, 1), std::make_tuple("N64", 50.8544, 3),
                              std::make_tuple("C64", 0.0108333, 5)})
        {
            const QString problem =
                QuorelTest::NumberCellMismatch(sheet, std::get<0>(n), std::get<1>(n), std::get<2>(n));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("хвосты.pdf"));
        CRecordingManager pdfRecorder(m_manager);
        MakePdf(pdfRecorder, sections, file);
        QVERIFY(QFileInfo(file).size() > 0);
        if (!(QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext"))))
            QSKIP("poppler-utils is not installed");
        const QStringList words =
            QuorelTest::PdfPageText(file, 2).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const char* shown : {"7.5", "50.854", "0.01083", "1.001", "3.6"})
            QVERIFY2(words.contains(QLatin1String(shown)), shown);
        for (const char* tail : {"7.500", "7.50000", "50.85440", "3.600"})
            QVERIFY2(!words.contains(QLatin1String(tail)), tail);
    }

    // Forty sections continue over sixteen pages after the legend; no row of
    // the module reaches a stamp or a notes line, no merged ranges overlap,
    // and the section names come in order.
    void fortySectionsWorkbook()
    {
        const std::set<SnipSection> sections = Sections(40, 1);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.page, 17);
        // Section 03: head at the foot of page 2 (page rows 36 to 42), its
        // results at the top of page 3 (row 103) with no empty row before.
        QCOMPARE(QuorelTest::CellText(sheet, "C86"), QStringLiteral("Участок 03"));
        QCOMPARE(QuorelTest::CellText(sheet, "A91"), QStringLiteral("Дома жилые квартирного типа: с ваннами, группа 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "A103"), QStringLiteral("Результаты расчета по участку 03"));
        // Page 17 (from row 803): the results of 38, then 39 and 40 whole;
        // the last results on page rows 35 to 41.
        QCOMPARE(QuorelTest::CellText(sheet, "A803"), QStringLiteral("Результаты расчета по участку 38"));
        QCOMPARE(QuorelTest::CellText(sheet, "C811"), QStringLiteral("Участок 39"));
        QCOMPARE(QuorelTest::CellText(sheet, "A835"), QStringLiteral("Результаты расчета по участку 40"));

        int titles = 0;
        QString previous;
        for (const auto& entry : sheet->Cells())
        {
            const CCell& cell = entry.second;
            if (!cell.hasValue || entry.first.second > 24)
                continue;
            const bool moduleText = cell.text.startsWith(QStringLiteral("Участок ")) ||
                                    cell.text.startsWith(QStringLiteral("Результаты расчета")) ||
                                    cell.text.startsWith(QStringLiteral("Дома жилые")) ||
                                    cell.text == QStringLiteral("Стоки");
            if (!moduleText)
                continue;
            QVERIFY2(RowInWritableArea(entry.first.first), qPrintable(QString::number(entry.first.first + 1)));
            if (cell.text.startsWith(QStringLiteral("Участок ")))
            {
                ++titles;
                QVERIFY(cell.text > previous);
                previous = cell.text;
            }
        }
        QCOMPARE(titles, 40);
        // Every stamp of every page has only the report manager's own cells:
        // page 1 rows 41 to 50, later pages rows 46 to 50, hold no module text.
        for (int page = 1; page <= 17; ++page)
        {
            const int first = (page - 1) * kRowsPerPage + (page == 1 ? 41 : 46);
            const int last = page * kRowsPerPage;
            for (const auto& entry : sheet->Cells())
                if (entry.first.first + 1 >= first && entry.first.first + 1 <= last && entry.second.hasValue)
                    QVERIFY2(!entry.second.text.contains(QStringLiteral("Участок")) &&
                                 !entry.second.text.contains(QStringLiteral("Дома жилые")) &&
                                 !entry.second.text.contains(QStringLiteral("Результаты")),
                             qPrintable(entry.second.text));
        }
        const auto& merges = sheet->Merges();
        for (std::size_t i = 0; i < merges.size(); ++i)
            for (std::size_t j = i + 1; j < merges.size(); ++j)
                QVERIFY2(!merges[i].Intersects(merges[j]),
                         qPrintable(merges[i].ToString() + QLatin1Char(' ') + merges[j].ToString()));
    }

    void fortySectionsPdf()
    {
        const std::set<SnipSection> sections = Sections(40, 1);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("расходы.pdf"));
        CRecordingManager recorder(m_manager);
        const int pages = MakePdf(recorder, sections, file);
        QVERIFY(QFileInfo(file).size() > 0);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.page, pages);
        if (!(QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext"))))
            QSKIP("poppler-utils is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(file), 17);
        QVERIFY(QuorelTest::PdfPageText(file, 1).contains(QStringLiteral("Условные обозначения")));
        const QString second = QuorelTest::PdfPageText(file, 2);
        QVERIFY(second.contains(QStringLiteral("Участок 01")));
        QVERIFY(second.contains(QStringLiteral("Нормативные расходы")));
        QVERIFY(QuorelTest::PdfPageText(file, 3).contains(QStringLiteral("Результаты расчета по участку 03")));
        QVERIFY(QuorelTest::PdfPageText(file, 17).contains(QStringLiteral("Участок 40")));
    }

    // Writing twice gives the same cells: every run starts again at page 1.
    void repeatable()
    {
        const std::set<SnipSection> sections = Sections(5, 3);
        QuorelTest::CRecordingReportManager first(m_manager, kRowsPerPage, 24);
        QuorelTest::CRecordingReportManager second(m_manager, kRowsPerPage, 24);
        m_manager->Reset();
        const int a = WriteSnipReport(&first, sections);
        const int b = WriteSnipReport(&second, sections);
        QCOMPARE(a, b);
        QCOMPARE(a, CountSnipReportPages(sections));
        QCOMPARE(first.written.size(), second.written.size());
        for (std::size_t i = 0; i < first.written.size(); ++i)
        {
            QCOMPARE(first.written[i].range.ToString(), second.written[i].range.ToString());
            QCOMPARE(first.written[i].text, second.written[i].text);
        }
    }

    // A value that is no finite number prints as an empty cell.
    void nonFiniteValueEmpty()
    {
        std::set<SnipSection> sections;
        SnipSection s = Section(QStringLiteral("1"), 1);
        s.Alfa1 = std::numeric_limits<double>::quiet_NaN();
        s.DailyGeneral = std::numeric_limits<double>::infinity();
        sections.insert(s);
        QuorelTest::CRecordingReportManager recorder(m_manager, kRowsPerPage, 24);
        m_manager->Reset();
        WriteSnipReport(&recorder, sections);
        for (const auto& w : recorder.written)
        {
            QVERIFY(!w.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
            QVERIFY(!w.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        }
    }
};

QTEST_MAIN(TestWaterSnipReport)
#include "tst_waterexpencesnip_report.moc"
