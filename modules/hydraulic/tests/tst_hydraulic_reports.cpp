// The branch and section reports on the report manager: cells, merges and
// the stamp area on the sheet model, PDF page counts and Cyrillic text, and
// reports of three pages; then the whole path a user takes: a branch of
// three sections built through the page and its dialogs, totals, save,
// reopen unchanged, both reports.

#include "CBranchDialog.h"
#include "CQuorelHydraulic.h"
#include "CTab_01.h"
#include "ExampleValues.h"
#include "HD_Report.h"
#include "HD_Xml.h"
#include "HydraulicDialogSupport.h"
#include "HydraulicTestData.h"
#include "ModuleTest.h"
#include "ProjectFileText.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "ReportSettings.h"
#include "WorkbookFile.h"
#include "WorkbookSheet.h"
#include "ui_HD_CBranchDialog.h"
#include "ui_HD_CTab01.h"

#include <QDomDocument>
#include <QFileDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace QuorelHydraulic;
using namespace HydraulicDialogSupport;
using QuorelInterfaces::IReportManager;
using QuorelReportManager::CCellRange;
using QuorelReportManager::CQuorelReportManager;

namespace
{

// Passes every call on to the real report manager and keeps the ranges each
// report wrote, with the page it wrote them on.
class CRecordingManager : public IReportManager
{
public:
    explicit CRecordingManager(IReportManager* target) : m_target(target) {}

    struct CWrite
    {
        int page;
        QString range;
        QString text;
    };
    std::vector<CWrite> writes;
    int page = 1;

    void AddRef() override {}
    void Release() override {}
    void Reset() override { m_target->Reset(); }
    void NewPage() override
    {
        ++page;
        m_target->NewPage();
    }
    void SetNotes(QString a, QString b, QString c) override { m_target->SetNotes(a, b, c); }
    void SetPipeData(QString m, double a, double b, double c, double d) override { m_target->SetPipeData(m, a, b, c, d); }
    void GenerateReport(QuorelInterfaces::IReportData* data, int kind, const QuorelInterfaces::ProjectData* project,
                        int section, int pageCount, bool landscape) override
    {
        lastPageCount = pageCount;
        m_target->GenerateReport(data, kind, project, section, pageCount, landscape);
    }
    void WriteCell(int border, QString range, QString text, int size, bool centred, bool italic, bool bold) override
    {
        writes.push_back({page, range, text});
        m_target->WriteCell(border, range, text, size, centred, italic, bold);
    }
    void WriteNumber(int border, QString range, double value, int decimals, int size, bool centred, bool italic,
                     bool bold) override
    {
        writes.push_back({page, range, QString::number(value, 'f', decimals)});
        m_target->WriteNumber(border, range, value, decimals, size, centred, italic, bold);
    }
    void DrawBorders(int weight, QString range) override { m_target->DrawBorders(weight, range); }
    void InsertPicture(QString p, QString r, int w, int h) override { m_target->InsertPicture(p, r, w, h); }
    void InsertPictureAt(QString p, int l, int t, int w, int h) override { m_target->InsertPictureAt(p, l, t, w, h); }
    int GetPageNumber() override { return m_target->GetPageNumber(); }
    int GetPageRows(int p) override { return m_target->GetPageRows(p); }
    int GetZero(int v) override { return m_target->GetZero(v); }
    int GetPageFirstRow(int p) override { return m_target->GetPageFirstRow(p); }
    void ShowReport() override { m_target->ShowReport(); }
    void SetReportRecord(QString record) override { m_target->SetReportRecord(record); }
    void ResetPageNumber() override
    {
        page = 1;
        writes.clear();
        m_target->ResetPageNumber();
    }

    int lastPageCount = 0;

    // The text written into the range, or a marker when nothing was.
    QString TextAt(const QString& range) const
    {
        for (const CWrite& w : writes)
            if (w.range == range)
                return w.text;
        return QStringLiteral("<none>");
    }

private:
    IReportManager* m_target;
};

// The module with a report manager of the test's choosing.
class CTestHydraulic : public CQuorelHydraulic
{
public:
    using CQuorelHydraulic::CQuorelHydraulic;
    void UseReportManager(IReportManager* manager) { m_pReportManager = manager; }
};

// A branch of n sections with a steel and a plastic pipe.
CBranchData LongBranch(const QString& name, int sections)
{
    CBranchData branch(name);
    for (int i = 1; i <= sections; ++i)
    {
        CSectionData s = HydraulicTestData::Section("Участок", i % 3);
        s.SectionName = QStringLiteral("Участок %1").arg(i, 2, 10, QLatin1Char('0'));
        branch.Sections.insert(s);
    }
    UpdateBranchTotals(branch);
    return branch;
}

CSectionData SectionWithElements(int elements)
{
    CSectionData s = HydraulicTestData::Section("Участок 1", 0);
    for (int i = 1; i <= elements; ++i)
        s.Elements.insert(HydraulicTestData::Element(i, "Приборы отопительные", "Конвекторы", "15", "КСК-20", i, 3.5));
    CalcSectionHydraulics(s);
    return s;
}

// Rows a report may write on: from the first table row on page 1 (titles
// from row 3) to row 40 above the stamp; rows 3 to 45 of every later page.
bool InsideWritableRows(const CRecordingManager::CWrite& write)
{
    CCellRange range;
    if (!CCellRange::Parse(write.range, &range))
        return false;
    const int first = range.firstRow + 1;
    const int last = range.lastRow + 1;
    const int top = write.page == 1 ? 3 : 50 * (write.page - 1) + 3;
    const int bottom = write.page == 1 ? 40 : 50 * (write.page - 1) + 45;
    return first >= top && last <= bottom;
}

bool NoOverlaps(const std::vector<CCellRange>& ranges)
{
    for (std::size_t i = 0; i < ranges.size(); ++i)
        for (std::size_t j = i + 1; j < ranges.size(); ++j)
            if (ranges[i].Intersects(ranges[j]))
                return false;
    return true;
}

bool HavePdfTools()
{
    return QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext"));
}

} // namespace

// Modules laid out on the fixture database without the report-manager
// library (its box forgotten), each writing its reports through a recorder
// over a report manager of the test's own.
class TestHydraulicReports : public QuorelTest::CModuleFixture<CTestHydraulic>
{
    Q_OBJECT

public:
    TestHydraulicReports() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten)
    {
        m_project.ObjectName = QStringLiteral("Жилой дом");
    }

private:
    QuorelTest::COwnReportManager m_manager;
    std::unique_ptr<CRecordingManager> m_recorder;

    ModulePtr LaidOut()
    {
        ModulePtr module = CModuleFixture::LaidOut();
        if (module)
            module->UseReportManager(m_recorder.get());
        return module;
    }

    // A workbook report of the module through the page's or the section
    // dialog's Excel button; the sheet stays with the manager.
    const QuorelReportManager::CWorkbookSheet* Workbook(QPushButton* excel)
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no spreadsheet program headless
        excel->click();
        const QString path = m_manager->GetLastWorkbookPath();
        if (!path.isEmpty())
            QFile::remove(path);
        return m_manager->GetWorkbookSheet();
    }

    // A PDF report through a PDF button; the file's path.
    QString Pdf(QPushButton* pdf, QTemporaryDir& dir, const QString& name)
    {
        const QString base = dir.filePath(name);
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        pdf->click();
        return base + QStringLiteral(".pdf");
    }

    void VerifyPlacement()
    {
        std::vector<CCellRange> ranges;
        for (const CRecordingManager::CWrite& write : m_recorder->writes)
        {
            QVERIFY2(InsideWritableRows(write), qPrintable(write.range + QStringLiteral(" page ")
                                                            + QString::number(write.page)));
            CCellRange range;
            CCellRange::Parse(write.range, &range);
            ranges.push_back(range);
        }
        // Every range stands alone, the titles included.
        QVERIFY(NoOverlaps(ranges));
    }

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        if (QTest::currentTestFailed())
            return;
        FillKmsDatabase(*m_holder);
        QVERIFY(m_manager);
        m_recorder.reset(new CRecordingManager(m_manager));
    }

    void branchReportWorkbook()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CBranchData ring(QStringLiteral("Ветка 1"));
        CSectionData first = HydraulicTestData::Section("Участок 1", 0);
        first.Speed = 0.456;
        first.TotalLossesPressure = 234.6;
        ring.Sections = {first, HydraulicTestData::Section("Участок 2", 1)};
        UpdateBranchTotals(ring);
        module->m_Branches = {ring};
        module->m_Choices.systemType = QStringLiteral("Отопление");
        QCOMPARE(BranchReportPageCount(module->m_Branches), 1);

        const auto* sheet = Workbook(module->GetTab1()->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        QCOMPARE(m_recorder->lastPageCount, 1);
        QCOMPARE(QuorelTest::CellText(sheet, "A3"), QStringLiteral("1. Исходные данные:"));
        QCOMPARE(QuorelTest::CellText(sheet, "E3"), QStringLiteral("Тип системы: Отопление"));
        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("2. Расчет"));
        QCOMPARE(QuorelTest::CellText(sheet, "H6"), QStringLiteral("Ø внутр. мм"));
        // Sections at rows 9-10 and 11-12, the total at 13-14, the name over A9:B14.
        QCOMPARE(QuorelTest::CellText(sheet, "C9"), QStringLiteral("Участок 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "E9"), QStringLiteral("Сталь новая"));
        QCOMPARE(QuorelTest::CellText(sheet, "Q9"), QStringLiteral("0.456"));  // 0.456 m/s, three significant digits
        QCOMPARE(QuorelTest::CellText(sheet, "X9"), QStringLiteral("234.6")); // 234.6 Pa as the branch dialog shows it
        QVERIFY(QuorelTest::CellAt(sheet, "X9")->isNumber);
        // The workbook keeps the numbers themselves and formats their cells:
        // 0.456 m/s shown with its three decimals, 234.6 Pa with its one, as
        // the branch dialog and the page show them (no tail of zeros).
        QCOMPARE(QuorelTest::CellAt(sheet, "Q9")->number, 0.456);
        QCOMPARE(QuorelTest::CellAt(sheet, "Q9")->NumberFormat(), QStringLiteral("0.000"));
        QCOMPARE(QuorelTest::CellAt(sheet, "X9")->number, 234.6);
        QCOMPARE(QuorelTest::CellAt(sheet, "X9")->NumberFormat(), QStringLiteral("0.0"));
        QCOMPARE(QuorelTest::CellAt(sheet, "N9")->number, first.ExpenseVolume); // 0.1234567 l/s
        // Neither flow follows from the other: each was given, and shows
        // the digits given.
        QCOMPARE(QuorelTest::CellText(sheet, "N9"), QStringLiteral("0.1234567"));
        QCOMPARE(QuorelTest::CellText(sheet, "C11"), QStringLiteral("Участок 2"));
        QCOMPARE(QuorelTest::CellText(sheet, "C13"), QStringLiteral("ИТОГО"));
        QCOMPARE(QuorelTest::CellText(sheet, "X13"), QuorelModuleSkeleton::ResultText(ring.TotalLossesPressureBranch));
        QCOMPARE(QuorelTest::CellText(sheet, "A9"), QStringLiteral("Ветка 1"));
        const auto& merges = sheet->Merges();
        // The titles keep their merged cells (four and seven columns), so
        // a spreadsheet program shows them whole.
        for (const char* merge : {"A3:D3", "E3:J3", "K3:Q3", "R3:Y3", "A4:K5", "A9:B14", "C9:D10", "X13:Y14",
                                  "N6:O7", "R6:S8"})
        {
            CCellRange range;
            QVERIFY(CCellRange::Parse(QLatin1String(merge), &range));
            QVERIFY2(std::find(merges.begin(), merges.end(), range) != merges.end(), merge);
        }
        // The stamp area holds only the stamp: nothing of the report below row 40.
        VerifyPlacement();
        QVERIFY(QuorelTest::CellText(sheet, "A41").isEmpty());
    }

    // "Исходные данные" names the system, its connection and the medium; the
    // medium's properties keep their digits (0.8926 mm2/s is not printed as
    // 0.9); each section's local resistances follow the branch table, the
    // caption of a section with the sum of its coefficients.
    // Rows: sections 9-10, 11-12, 13-14, the total 15-16; the part's title
    // 17-18, its header 19-20; section 1: caption 21-22, elements 23-24 and
    // 25-26; section 3: caption 27-28, element 29-30.
    void branchReportNamesTheMediumAndTheLocalResistances()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CBranchData ring(QStringLiteral("Ветка 1"));
        CSectionData first = HydraulicTestData::Section("Участок 1", 0);
        first.Viscosity = 0.8926;
        first.HeatCapacity = 3562.45;
        first.Compactness = 1056.7;
        first.Elements = {HydraulicTestData::Element(1, "Приборы отопительные", "Конвекторы", "15", "КСК-20", 4, 3.5),
                          HydraulicTestData::Element(2, "Арматура", "Кран шаровой", "20", "", 1, 0.125)};
        first.SumKMS = 14.125; // 4 · 3.5 + 0.125
        CSectionData third = HydraulicTestData::Section("Участок 3", 0);
        third.Elements = {HydraulicTestData::Element(1, "Фитинги", "Отвод 90°", "20", "", 2, 0.5)};
        third.SumKMS = 1.0;
        ring.Sections = {first, HydraulicTestData::Section("Участок 2", 1), third};
        UpdateBranchTotals(ring);
        module->m_Branches = {ring};
        CTab_01* page = module->GetTab1();
        module->m_Choices.systemType = QStringLiteral("Отопление");
        module->m_Choices.connectionType = QStringLiteral("Независимое");
        module->m_Choices.coolantType = QStringLiteral("Этиленгликоль 40%");
        QCOMPARE(BranchReportPageCount(module->m_Branches), 1);

        const auto* sheet = Workbook(page->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "E3"), QStringLiteral("Тип системы: Отопление"));
        QCOMPARE(QuorelTest::CellText(sheet, "K3"), QStringLiteral("Присоединение: Независимое"));
        QCOMPARE(QuorelTest::CellText(sheet, "R3"), QStringLiteral("Теплоноситель: Этиленгликоль 40%"));
        QCOMPARE(QuorelTest::CellText(sheet, "J9"), QStringLiteral("0.8926"));
        QCOMPARE(QuorelTest::CellAt(sheet, "J9")->number, 0.8926);
        QCOMPARE(QuorelTest::CellText(sheet, "K9"), QStringLiteral("3562.45"));
        QCOMPARE(QuorelTest::CellText(sheet, "M9"), QStringLiteral("1056.7"));
        QCOMPARE(QuorelTest::CellText(sheet, "J11"), QStringLiteral("1.4128")); // 0.4128 + 1
        QCOMPARE(QuorelTest::CellText(sheet, "K11"), QStringLiteral("4190.2"));
        QCOMPARE(QuorelTest::CellText(sheet, "C15"), QStringLiteral("ИТОГО"));

        QCOMPARE(QuorelTest::CellText(sheet, "A17"), QStringLiteral("3. Местные сопротивления участков"));
        QCOMPARE(QuorelTest::CellText(sheet, "A19"), QStringLiteral("Группа"));
        QCOMPARE(QuorelTest::CellText(sheet, "Y19"), QStringLiteral("КМС узла"));
        QCOMPARE(QuorelTest::CellText(sheet, "A21"), QStringLiteral("Ветка 1, Участок 1: сумма КМС"));
        QCOMPARE(QuorelTest::CellText(sheet, "W21"), QStringLiteral("14.125"));
        QVERIFY(QuorelTest::CellAt(sheet, "W21")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "A23"), QStringLiteral("Приборы отопительные"));
        QCOMPARE(QuorelTest::CellText(sheet, "E23"), QStringLiteral("Конвекторы: КСК-20"));
        // Coefficients as the dialogs show them: the digits they have.
        QCOMPARE(QuorelTest::CellText(sheet, "W23"), QStringLiteral("3.5"));
        QCOMPARE(QuorelTest::CellText(sheet, "X23"), QStringLiteral("4"));
        QCOMPARE(QuorelTest::CellText(sheet, "Y23"), QStringLiteral("14"));
        QCOMPARE(QuorelTest::CellText(sheet, "E25"), QStringLiteral("Кран шаровой (нет в базе)"));
        QCOMPARE(QuorelTest::CellText(sheet, "W25"), QStringLiteral("0.125"));
        QCOMPARE(QuorelTest::CellText(sheet, "A27"), QStringLiteral("Ветка 1, Участок 3: сумма КМС"));
        QCOMPARE(QuorelTest::CellText(sheet, "E29"), QStringLiteral("Отвод 90° (нет в базе)"));
        QVERIFY(QuorelTest::CellText(sheet, "A31").isEmpty());
        for (const char* merge : {"A17:K18", "E23:Q24", "W21:Y22", "A27:V28"})
        {
            CCellRange range;
            QVERIFY(CCellRange::Parse(QLatin1String(merge), &range));
            QVERIFY2(std::find(sheet->Merges().begin(), sheet->Merges().end(), range) != sheet->Merges().end(), merge);
        }
        const QStringList hidden = m_manager->TextsNotShownWhole();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
        VerifyPlacement();

        if (!HavePdfTools())
            QSKIP("poppler-utils is not installed");
        QTemporaryDir dir;
        const QString file = Pdf(page->Form()->m_pReportPDFBtn, dir, QStringLiteral("ветка"));
        QCOMPARE(QuorelTest::PdfPageCount(file), 1);
        const QString text = QuorelTest::PdfPageText(file, 1);
        for (const char* expected : {"Теплоноситель: Этиленгликоль 40%", "Присоединение: Независимое", "0.8926",
                                     "Местные сопротивления участков", "Кран шаровой", "14.125"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY2(m_manager->TextsNotShownWhole().isEmpty(),
                 qPrintable(m_manager->TextsNotShownWhole().join(QLatin1Char('\n'))));
    }

    // Local resistances running over pages: 30 sections of two elements each
    // after the branch table of 31 pairs; the page count the report is made
    // with is the count of pages it writes, and nothing reaches the stamp.
    void localResistancesOverSeveralPages()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CBranchData branch = LongBranch(QStringLiteral("Ветка 1"), 30);
        TSectionSet sections;
        for (CSectionData s : branch.Sections)
        {
            s.Elements = {HydraulicTestData::Element(1, "Приборы отопительные", "Конвекторы", "15", "КСК-20", 1, 3.5),
                          HydraulicTestData::Element(2, "Арматура", "Кран шаровой", "20", "", 1, 0.5)};
            s.SumKMS = 4.0;
            sections.insert(s);
        }
        branch.Sections = sections;
        module->m_Branches = {branch};
        const int pages = BranchReportPageCount(module->m_Branches);
        // 31 pairs of the branch table (rows 9-40 take 16, 21 more on page 2),
        // then 4 + 30 · 6 = 184 rows of local resistances: at least 5 pages.
        QVERIFY2(pages >= 5, qPrintable(QString::number(pages)));
        const auto* sheet = Workbook(module->GetTab1()->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        QCOMPARE(m_recorder->lastPageCount, pages);
        QCOMPARE(m_recorder->page, pages);
        VerifyPlacement();
        int captions = 0;
        for (const CRecordingManager::CWrite& write : m_recorder->writes)
            captions += write.text.endsWith(QStringLiteral(": сумма КМС")) ? 1 : 0;
        QCOMPARE(captions, 30);
    }

    void emptyNetworkWritesNothing()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QCOMPARE(BranchReportPageCount(module->m_Branches), 1);
        Workbook(module->GetTab1()->Form()->m_pReportExcelBtn);
        QVERIFY(m_recorder->writes.empty());
        // A section without elements: one page, no cell.
        QCOMPARE(SectionReportPageCount(CSectionData()), 1);
        CSectionDialog* dialog = module->GetTab1()->GetBranchDialog()->GetSectionDialog();
        dialog->SetSectionData(CSectionData(QStringLiteral("Участок 1")), 0.5, QStringLiteral("Вода"));
        Workbook(dialog->Form()->m_pReportExcelBtn);
        QCOMPARE(m_recorder->lastPageCount, 1);
        QVERIFY(m_recorder->writes.empty());
    }

    void branchReportOfThreePages()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // 45 sections and the total: 46 pairs; 16 fit on page 1 (rows 9-40),
        // 21 on page 2 (rows 53-94), the last 9 on page 3 from row 103.
        module->m_Branches = {LongBranch(QStringLiteral("Ветка 1"), 45)};
        QCOMPARE(BranchReportPageCount(module->m_Branches), 3);
        const auto* sheet = Workbook(module->GetTab1()->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        QCOMPARE(m_recorder->page, 3);
        QCOMPARE(QuorelTest::CellText(sheet, "C39"), QStringLiteral("Участок 16"));
        QCOMPARE(QuorelTest::CellText(sheet, "C53"), QStringLiteral("Участок 17"));
        QCOMPARE(QuorelTest::CellText(sheet, "C103"), QStringLiteral("Участок 38"));
        // The name spans the branch's rows on its last page.
        QCOMPARE(m_recorder->TextAt(QStringLiteral("A103:B120")), QStringLiteral("Ветка 1"));
        VerifyPlacement();

        if (!HavePdfTools())
            QSKIP("poppler-utils is not installed");
        QTemporaryDir dir;
        const QString file = Pdf(module->GetTab1()->Form()->m_pReportPDFBtn, dir, QStringLiteral("ветки"));
        QCOMPARE(QuorelTest::PdfPageCount(file), 3);
        QVERIFY(QuorelTest::PdfPageText(file, 1).contains(QStringLiteral("Ветка (кольцо)")));
        QVERIFY(QuorelTest::PdfPageText(file, 2).contains(QStringLiteral("Участок 17")));
        const QString page3 = QuorelTest::PdfPageText(file, 3);
        QVERIFY2(page3.contains(QStringLiteral("ИТОГО")), qPrintable(page3));
        QVERIFY(page3.contains(QStringLiteral("Гидравлический расчёт")));
    }

    // The reports show the losses and the dynamic pressure as the dialogs
    // do. Water at 50 degC (rho 988.21) through 20 mm at 0.1 l/s:
    //   w = 0.1 * 1274 / 20^2 = 0.3185 m/s; Pd = 0.3185^2 * 988.21 / 2 = 50.1231 Pa ("50.123", not "50.1");
    //   four convectors of 3.5: Z = 14 * 50.12312 = 701.724 Pa;
    //   a fall of 3 m: dPg = 988.21 * 9.81 * -3 = -29083.02 Pa (not "-29083").
    void reportCellsShowWhatTheDialogsShow()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CSectionData s(QStringLiteral("Участок 1"));
        s.PipeMaterial = QStringLiteral("Медь");
        s.AsperityMode = QStringLiteral("Другой");
        s.Asperity = 0.01;
        s.DiameterInner = 20.0;
        s.Length = 10.0;
        s.DifferenceHeights = -3.0;
        s.Temperature = 50.0;
        s.HeatCapacity = 4180.4;
        s.Compactness = 988.21;
        s.Viscosity = 0.5531;
        s.ExpenseVolume = 0.1;
        s.ExpenseMass = 0.098821;
        s.Elements = {HydraulicTestData::Element(1, "Приборы отопительные", "Конвекторы", "15", "КСК-20", 4, 3.5)};
        QVERIFY(CalcSectionHydraulics(s));
        CBranchData ring(QStringLiteral("Ветка 1"));
        ring.Sections = {s};
        UpdateBranchTotals(ring);
        module->m_Branches = {ring};

        // The section dialog and its report.
        CSectionDialog* section = module->GetTab1()->GetBranchDialog()->GetSectionDialog();
        section->SetSectionData(s, 0.5, QStringLiteral("Вода"));
        QCOMPARE(section->Form()->lineEdit_9->text(), QStringLiteral("50.123"));
        QCOMPARE(section->Form()->lineEdit_13->text(), QStringLiteral("701.724"));
        const auto* sheet = Workbook(section->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "L4"), QStringLiteral("Динамическое давление, Па: 50.123"));
        // The element at row 8, the sum at 10, the loss at 12.
        QCOMPARE(QuorelTest::CellText(sheet, "W12"), section->Form()->lineEdit_13->text());

        // The branch dialog, the page and the branch report.
        CBranchDialog* branch = module->GetTab1()->GetBranchDialog();
        branch->SetBranchData(ring, 0.5, QStringLiteral("Вода"));
        QTableWidget* table = branch->Form()->m_pSectionsTable;
        QCOMPARE(table->item(0, 7)->text(), QStringLiteral("701.724"));
        QCOMPARE(table->item(0, 8)->text(), QStringLiteral("-29083.02"));
        sheet = Workbook(module->GetTab1()->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        const char* const sectionCells[] = {"R9", "T9", "V9", "X9"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QuorelTest::CellText(sheet, sectionCells[i]), table->item(0, 6 + i)->text());
        const QLineEdit* totals[] = {branch->Form()->lineEdit_1, branch->Form()->lineEdit_2, branch->Form()->lineEdit_3,
                                     branch->Form()->lineEdit_4};
        const char* const totalCells[] = {"R11", "T11", "V11", "X11"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QuorelTest::CellText(sheet, totalCells[i]), totals[i]->text());
        module->GetTab1()->OnActivated(1); // the page shown
        QCOMPARE(QuorelTest::CellText(sheet, "X11"), module->GetTab1()->Form()->m_pBranchsTable->item(0, 2)->text());
    }

    // The example in both reports: each number as the branch and section
    // dialogs show it, no tail of zeros (Ø 20, flows 0.1 and 0.09882, lengths
    // 10 and 6 and their sum 16, section 1's total loss -28242.3965 Pa as
    // -28242.396), written as a number whose cell format gives those digits.
    // Rows: sections 9-10 and 11-12, the total 13-14; the section report's
    // loss at row 12.
    void exampleReportsShowTheDialogsDigits()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(QuorelTest::LoadProject(*module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        const CBranchData& stored = *module->m_Branches.begin();
        CBranchDialog* branch = module->GetTab1()->GetBranchDialog();
        branch->SetBranchData(stored, 0.5, QStringLiteral("Вода"));
        QTableWidget* table = branch->Form()->m_pSectionsTable;
        const auto* sheet = Workbook(module->GetTab1()->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        const struct
        {
            const char* cell;
            int row;
            int column;
            const char* shown;
            const char* format;
        } cells[] = {{"H9", 0, 1, "20", "0"},          {"N9", 0, 2, "0.1", "0.0"},
                     {"O9", 0, 3, "0.09882", "0.00000"}, {"P9", 0, 4, "10", "0"},
                     {"Q9", 0, 5, "0.3185", "0.0000"},  {"X9", 0, 9, "-28242.396", "0.000"},
                     {"P11", 1, 4, "6", "0"}};
        for (const auto& cell : cells)
        {
            QCOMPARE(table->item(cell.row, cell.column)->text(), QString::fromUtf8(cell.shown));
            QCOMPARE(QuorelTest::CellText(sheet, cell.cell), QString::fromUtf8(cell.shown));
            QVERIFY2(QuorelTest::CellAt(sheet, cell.cell)->isNumber, cell.cell);
            QCOMPARE(QuorelTest::CellAt(sheet, cell.cell)->NumberFormat(), QString::fromUtf8(cell.format));
        }
        QCOMPARE(QuorelTest::CellText(sheet, "P13"), QStringLiteral("16"));
        QCOMPARE(QuorelTest::CellText(sheet, "X13"), branch->Form()->lineEdit_4->text());

        CSectionDialog* section = branch->GetSectionDialog();
        section->SetSectionData(*stored.Sections.begin(), 0.5, QStringLiteral("Вода"));
        QCOMPARE(section->Form()->lineEdit_11->text(), QStringLiteral("-28242.396"));
        sheet = Workbook(section->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        // 1.5 · 50.12312 = 75.1847 Pa
        QCOMPARE(QuorelTest::CellText(sheet, "W12"), QStringLiteral("75.185"));
        QCOMPARE(QuorelTest::CellText(sheet, "W12"), section->Form()->lineEdit_13->text());
    }

    // Both reports name an element as the section's element table does: by
    // the texts it holds below its group, marked "(нет в базе)" where the
    // database lacks it, never blank. One section with one element: the
    // section report's element at row 8; the branch report's section at
    // rows 9-10, its total 11-12, the resistances' title 13-14, header
    // 15-16, the section's caption 17-18 and its element 19-20.
    void reportsNameTheStoredElement_data()
    {
        HydraulicTestData::StoredElementNames();
    }

    void reportsNameTheStoredElement()
    {
        QFETCH(QString, group);
        QFETCH(QString, sub);
        QFETCH(QString, number);
        QFETCH(QString, shown);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CSectionData s = HydraulicTestData::Section("Участок 1", 0);
        CKmsElementData element = HydraulicTestData::Element(1, "", "", "15", "", 2, 0.75);
        element.TypeDevice = group;
        element.SubTypeDevice = sub;
        element.Type_Number = number;
        s.Elements = {element};
        CalcSectionHydraulics(s);
        CBranchData ring(QStringLiteral("Ветка 1"));
        ring.Sections = {s};
        UpdateBranchTotals(ring);
        module->m_Branches = {ring};

        CSectionDialog* dialog = module->GetTab1()->GetBranchDialog()->GetSectionDialog();
        dialog->SetSectionData(s, 0.5, QStringLiteral("Вода"));
        QCOMPARE(dialog->Form()->m_pKMSTable->item(0, 2)->text(), shown);
        const auto* sheet = Workbook(dialog->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "A8"), group);
        QCOMPARE(QuorelTest::CellText(sheet, "E8"), shown);
        QCOMPARE(QuorelTest::CellText(sheet, "R8"), QStringLiteral("15"));

        sheet = Workbook(module->GetTab1()->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "A17"), QStringLiteral("Ветка 1, Участок 1: сумма КМС"));
        QCOMPARE(QuorelTest::CellText(sheet, "A19"), group);
        QCOMPARE(QuorelTest::CellText(sheet, "E19"), shown);
        const QStringList hidden = m_manager->TextsNotShownWhole();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
    }

    void sectionReportOfThreePages()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // 40 elements, the sum and the loss: 42 pairs; 16 on page 1 (rows
        // 8-39), 21 on page 2 (rows 53-94), the rest on page 3 from row 103.
        CSectionDialog* dialog = module->GetTab1()->GetBranchDialog()->GetSectionDialog();
        const CSectionData section = SectionWithElements(40);
        dialog->SetSectionData(section, 0.5, QStringLiteral("Вода"));
        QCOMPARE(SectionReportPageCount(section), 3);
        const auto* sheet = Workbook(dialog->Form()->m_pReportExcelBtn);
        QVERIFY(sheet);
        QCOMPARE(m_recorder->lastPageCount, 3);
        QCOMPARE(m_recorder->page, 3);
        QCOMPARE(QuorelTest::CellText(sheet, "C4"), QStringLiteral("Участок: Участок 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "L4"),
                 QStringLiteral("Динамическое давление, Па: ") + dialog->Form()->lineEdit_9->text());
        QCOMPARE(QuorelTest::CellText(sheet, "R6"), QStringLiteral("Соед. Ø, мм"));
        QCOMPARE(QuorelTest::CellText(sheet, "A8"), QStringLiteral("Приборы отопительные"));
        QCOMPARE(QuorelTest::CellText(sheet, "W8"), QStringLiteral("3.5"));
        QCOMPARE(QuorelTest::CellText(sheet, "X38"), QStringLiteral("16"));
        QCOMPARE(QuorelTest::CellText(sheet, "X53"), QStringLiteral("17"));
        QCOMPARE(QuorelTest::CellText(sheet, "X103"), QStringLiteral("38"));
        // Sum 3.5 * (1 + ... + 40) = 3.5 * 820 = 2870 at row 109, the loss at 111.
        QCOMPARE(QuorelTest::CellText(sheet, "A109"), QStringLiteral("Сумма КМС: "));
        QCOMPARE(QuorelTest::CellText(sheet, "W109"), QStringLiteral("2870"));
        QCOMPARE(QuorelTest::CellText(sheet, "W111"), QuorelModuleSkeleton::ResultText(section.LossesLocalResistance));
        VerifyPlacement();

        if (!HavePdfTools())
            QSKIP("poppler-utils is not installed");
        QTemporaryDir dir;
        const QString file = Pdf(dialog->Form()->m_pReportPDFBtn, dir, QStringLiteral("кмс"));
        QCOMPARE(QuorelTest::PdfPageCount(file), 3);
        const QString page1 = QuorelTest::PdfPageText(file, 1);
        QVERIFY2(page1.contains(QStringLiteral("Участок: Участок 1")), qPrintable(page1));
        QVERIFY2(page1.contains(QStringLiteral("Динамическое давление, Па: ")), qPrintable(page1));
        QVERIFY(page1.contains(QStringLiteral("Приборы отопительные")));
        QVERIFY(QuorelTest::PdfPageText(file, 3).contains(QStringLiteral("Потери давления на местные сопротивления")));
    }

    // "Бланк...": the print preview of each report with its pages.
    void previews()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->m_Branches = {LongBranch(QStringLiteral("Ветка 1"), 45)};
        int pages = -1;
        auto countPages = [&pages](QDialog* dialog) {
            if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
                pages = widget->pageCount();
            QuorelTest::RejectDiscarding(dialog);
        };
        QuorelTest::AnswerNextDialog(QStringLiteral("Print Preview"), countPages);
        module->GetTab1()->Form()->m_pReportBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).className, QStringLiteral("QPrintPreviewDialog"));
        QCOMPARE(pages, 3);
        QCOMPARE(m_recorder->TextAt(QStringLiteral("A103:B120")), QStringLiteral("Ветка 1"));

        CSectionDialog* dialog = module->GetTab1()->GetBranchDialog()->GetSectionDialog();
        dialog->SetSectionData(SectionWithElements(3), 0.5, QStringLiteral("Вода"));
        pages = -1;
        QuorelTest::AnswerNextDialog(QStringLiteral("Print Preview"), countPages);
        dialog->Form()->m_pReportBtn->click();
        QCOMPARE(pages, 1);
        // One pair per element from row 8, the sum at 14 and the loss at 16.
        QCOMPARE(m_recorder->TextAt(QStringLiteral("A14:V15")), QStringLiteral("Сумма КМС: "));
        QCOMPARE(m_recorder->TextAt(QStringLiteral("W14:Y15")), QStringLiteral("21")); // 3.5 * (1 + 2 + 3)
        VerifyPlacement();
    }

    // The user's path: a branch of three sections through the page and the
    // dialogs, its totals, save and reopen, both reports; then a network on
    // the glycol mixture. Water at 50 degC: C 4180.4, rho 988.21, nu 0.5531.
    // Each section's report is a file of its own: the PDF offered and the
    // workbook saved for section 1 and section 2 of the example's branch are
    // named after the branch and the section, beside the project, and the
    // second replaces nothing of the first's. The branch's own workbook is
    // another file again.
    void sectionReportsAreFilesOfTheirOwn()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(QuorelTest::LoadProject(*module, QuorelTest::ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qApp->setProperty(QuorelInterfaces::ProjectPathProperty, dir.filePath(QStringLiteral("Дом.xml")));
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        QTableWidget* branches = page->Form()->m_pBranchsTable;
        QVERIFY2(branches->rowCount() == 1, "the example holds one branch");
        branches->setCurrentCell(0, 0);

        QStringList offered;
        int sectionsReported = 0;
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&](CBranchDialog* branch) {
            QTableWidget* sections = branch->Form()->m_pSectionsTable;
            QVERIFY2(sections->rowCount() == 2, "the example's branch holds two sections");
            for (int row = 0; row < 2; ++row)
            {
                sections->setCurrentCell(row, 0);
                QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* section) {
                    // The PDF under the name the file dialog offers.
                    QuorelTest::AnswerNextDialogOf<QFileDialog>([&](QFileDialog* files) {
                        offered << QFileInfo(files->selectedFiles().value(0)).fileName();
                        static_cast<QDialog*>(files)->accept();
                    });
                    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                                     QStringLiteral("Файл с отчетом успешно сгенерирован!"));
                    QTest::mouseClick(section->Form()->m_pReportPDFBtn, Qt::LeftButton);
                    // The workbook beside the project, asked about nothing.
                    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                                     QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
                    QTest::mouseClick(section->Form()->m_pReportExcelBtn, Qt::LeftButton);
                    ++sectionsReported;
                    QTest::mouseClick(section->Form()->m_pCancelBtn, Qt::LeftButton);
                });
                QTest::mouseClick(branch->Form()->m_pModSectionBtn, Qt::LeftButton);
            }
            QTest::mouseClick(branch->Form()->m_pCancelBtn, Qt::LeftButton);
        });
        QTest::mouseClick(page->Form()->m_pModBranchBtn, Qt::LeftButton);
        QCOMPARE(sectionsReported, 2);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
        QTest::mouseClick(page->Form()->m_pReportExcelBtn, Qt::LeftButton);
        qApp->setProperty(QuorelInterfaces::ProjectPathProperty, QString());

        const QString module_ = module->GetName();
        const QString section = QStringLiteral("Определение потерь давления на местные сопротивления");
        const QString first = QStringLiteral("Дом — %1 — %2 — Ветка 1, Участок 1").arg(module_, section);
        const QString second = QStringLiteral("Дом — %1 — %2 — Ветка 1, Участок 2").arg(module_, section);
        QCOMPARE(offered, QStringList({first + QStringLiteral(".pdf"), second + QStringLiteral(".pdf")}));
        QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QStringList expected{first + QStringLiteral(".pdf"), second + QStringLiteral(".pdf"),
                             first + QStringLiteral(".xlsx"), second + QStringLiteral(".xlsx"),
                             QuorelReportManager::WorkbookFile::ReportFileName(
                                 dir.filePath(QStringLiteral("Дом.xml")), module_, module->GetSectionTitle(1), QString(),
                                 QStringLiteral(".xlsx"))};
        files.sort();
        expected.sort();
        QCOMPARE(files, expected);
        for (const QString& file : files)
            QVERIFY2(QFileInfo(dir.filePath(file)).size() > 0, qPrintable(file));
        // Every question asked was one answered above: none about replacing.
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 10);
    }

    void userPath()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        QCOMPARE(module->m_Choices.coolantType, QStringLiteral("Вода"));
        QCOMPARE(module->m_Choices.newSteelRoughness, 0.5);
        const QString tee = QStringLiteral("Фитинги Quorel для металлопластика");

        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&](CBranchDialog* branchDialog) {
            QVERIFY(branchDialog);
            // Section 1: new steel by the code (k = 0.5), d 21.2, 10 m, 0.3 l/s,
            // a convector (3.5) and two tee branches (2 x 1.5).
            QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
                TypeSection(dialog, {QString(), QStringLiteral("Сталь новая"), QStringLiteral("По СНиП"), QString(),
                                     QStringLiteral("21,2"), QStringLiteral("10"), QStringLiteral("0"),
                                     QStringLiteral("50"), QStringLiteral("0.3"), QString(), QString(), QString()});
                AnswerPicker(QStringLiteral("Приборы отопительные"), QStringLiteral("Конвекторы"),
                             QStringLiteral("15"), QStringLiteral("КСК-20"), QStringLiteral("1"));
                dialog->Form()->m_pAddKMSBtn->click();
                AnswerPicker(tee, QStringLiteral("Тройник"), QStringLiteral("16"), QStringLiteral("ответвление"),
                             QStringLiteral("2"));
                dialog->Form()->m_pAddKMSBtn->click();
                dialog->Form()->m_pOkBtn->click();
            });
            branchDialog->Form()->m_pAddSectionBtn->click();
            // Section 2: metal-plastic by the passport (k = 0.007), d 16, 5 m,
            // rising 3 m, 0.1 kg/s typed as mass flow, one tee passage (1.2).
            QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
                TypeSection(dialog, {QString(), QStringLiteral("Металлопластик"), QStringLiteral("По паспорту труб"),
                                     QString(), QStringLiteral("16"), QStringLiteral("5"), QStringLiteral("3"),
                                     QStringLiteral("50"), QString(), QStringLiteral("0.1"), QString(), QString()});
                AnswerPicker(tee, QStringLiteral("Тройник"), QStringLiteral("16"), QStringLiteral("проход"),
                             QStringLiteral("1"));
                dialog->Form()->m_pAddKMSBtn->click();
                dialog->Form()->m_pOkBtn->click();
            });
            branchDialog->Form()->m_pAddSectionBtn->click();
            // Section 3: metal-plastic, d 12, 8 m, falling 2.5 m, from 5000 W over 20 K.
            QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
                TypeSection(dialog, {QString(), QStringLiteral("Металлопластик"), QStringLiteral("По паспорту труб"),
                                     QString(), QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("-2,5"),
                                     QStringLiteral("50"), QString(), QString(), QStringLiteral("5000"),
                                     QStringLiteral("20")});
                dialog->Form()->m_pOkBtn->click();
            });
            branchDialog->Form()->m_pAddSectionBtn->click();
            branchDialog->Form()->m_pOkBtn->click();
        });
        page->Form()->m_pAddBranchBtn->click();

        QCOMPARE(module->m_Branches.size(), std::size_t(1));
        const CBranchData& branch = *module->m_Branches.begin();
        QCOMPARE(branch.BranchName, QStringLiteral("Ветка 1"));
        QCOMPARE(branch.Sections.size(), std::size_t(3));
        auto section = branch.Sections.begin();
        // Section 1: w = 0.3 * 1274 / 21.2^2 = 0.850392; Re = 32595.0; K = 768.8 > 500:
        // lambda = 0.11 (0.5/21.2)^0.25 = 0.043107; Pd = 357.32 Pa; R L = 7265.62 Pa;
        // sum 3.5 + 2 * 1.5 = 6.5; Z = 2322.58 Pa; total 9588.20 Pa
        QCOMPARE(section->Asperity, 0.5);
        QVERIFY(qAbs(section->Lambda - 0.043107) < 1e-6);
        QVERIFY(qAbs(section->SumKMS - 6.5) < 1e-12);
        QVERIFY(qAbs(section->LinearLossesPressure - 7265.62) < 0.01);
        QVERIFY(qAbs(section->TotalLossesPressure - 9588.20) < 0.01);
        ++section;
        // Section 2: V = 0.1 / 0.98821 = 0.101193 l/s; w = 0.503594; Re = 14567.9; K = 6.37: Blasius
        // lambda = 0.028800; Pd = 125.31; R L = 1127.76; dPg = 988.21 * 9.81 * 3 = 29083.02; Z = 150.37
        QCOMPARE(section->ExpenseMass, 0.1);
        QVERIFY(qAbs(section->ExpenseVolume - 0.1011931) < 1e-7);
        QVERIFY(qAbs(section->LinearLossesPressure - 1127.76) < 0.01);
        QVERIFY(qAbs(section->TotalLossesPressure - 30361.15) < 0.01);
        ++section;
        // Section 3: m = 5000 / (20 * 4180.4) = 0.059803 kg/s; V = 0.060516 l/s; w = 0.535402;
        // Re = 11616.0; lambda = 0.030477; R L = 2877.79; dPg = -24235.85; total -21358.06
        QCOMPARE(section->CalculateThermalStream, 1);
        QVERIFY(qAbs(section->ExpenseMass - 0.0598029) < 1e-7);
        QVERIFY(qAbs(section->TotalLossesPressure - (-21358.06)) < 0.01);
        // Branch: 7265.62 + 1127.76 + 2877.79 = 11271.17; local 2472.95; gravitational
        // 0 + 29083.02 - 24235.85 = 4847.17; total 18591.29; length 23 m
        QVERIFY(qAbs(branch.TotalLinearLossesPressure - 11271.17) < 0.01);
        QVERIFY(qAbs(branch.TotalLossesPressureLocalResistance - 2472.95) < 0.01);
        QVERIFY(qAbs(branch.TotalGravitationalLossesPressure - 4847.17) < 0.01);
        QVERIFY(qAbs(branch.TotalLossesPressureBranch - 18591.29) < 0.01);
        QCOMPARE(branch.TotalLength, 23.0);
        QCOMPARE(page->Form()->m_pBranchsTable->item(0, 2)->text(),
                 QuorelModuleSkeleton::ResultText(branch.TotalLossesPressureBranch));
        QVERIFY(!page->Form()->m_pCoolantTypeCmb->isEnabled());

        // Save, reopen unchanged, save again byte for byte.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("сеть.xml"));
        QVERIFY(QuorelTest::SaveProject(*module, path));
        ModulePtr reopened = LaidOut();
        QVERIFY(reopened);
        QDomDocument document;
        QVERIFY(QuorelTest::ReadProject(path, document));
        QVERIFY(reopened->LoadData(&document));
        HydraulicTestData::VerifySame(reopened->m_Branches, module->m_Branches);
        const QString again = dir.filePath(QStringLiteral("снова.xml"));
        QVERIFY(QuorelTest::SaveProject(*reopened, again));
        QCOMPARE(QuorelTest::ReadAll(again), QuorelTest::ReadAll(path));

        // Opening a section and accepting it unchanged keeps it as it was.
        CTab_01* reopenedPage = reopened->GetTab1();
        reopenedPage->Form()->m_pBranchsTable->setCurrentCell(0, 0);
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([](CBranchDialog* branchDialog) {
            for (int row = 0; row < 3; ++row)
            {
                branchDialog->Form()->m_pSectionsTable->setCurrentCell(row, 0);
                QuorelTest::AnswerNextDialogOf<CSectionDialog>([](CSectionDialog* s) { s->Form()->m_pOkBtn->click(); });
                branchDialog->Form()->m_pModSectionBtn->click();
            }
            branchDialog->Form()->m_pOkBtn->click();
        });
        reopenedPage->Form()->m_pModBranchBtn->click();
        HydraulicTestData::VerifySame(reopened->m_Branches, module->m_Branches);

        // Both reports: the branches as PDF from the page; the first
        // section's local resistances as PDF from its dialog.
        const QString branches = Pdf(reopenedPage->Form()->m_pReportPDFBtn, dir, QStringLiteral("ветки"));
        QVERIFY(QFileInfo(branches).size() > 0);
        QString sectionReport;
        reopenedPage->Form()->m_pBranchsTable->setCurrentCell(0, 0);
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&](CBranchDialog* branchDialog) {
            branchDialog->Form()->m_pSectionsTable->setCurrentCell(0, 0);
            QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
                sectionReport = Pdf(dialog->Form()->m_pReportPDFBtn, dir, QStringLiteral("участок"));
                QuorelTest::RejectDiscarding(dialog);
            });
            branchDialog->Form()->m_pModSectionBtn->click();
            QuorelTest::RejectDiscarding(branchDialog);
        });
        reopenedPage->Form()->m_pModBranchBtn->click();
        QVERIFY(QFileInfo(sectionReport).size() > 0);
        // Accepting unchanged sections and printing both reports left the
        // project as saved.
        QVERIFY(!reopened->IsModified());
        QCOMPARE(m_recorder->TextAt(QStringLiteral("W12:Y13")), QStringLiteral("6.5"));
        if (HavePdfTools())
        {
            QCOMPARE(QuorelTest::PdfPageCount(branches), 1);
            const QString text = QuorelTest::PdfPageText(branches, 1);
            for (const QString& expected : {QStringLiteral("Ветка 1"), QStringLiteral("Участок 3"),
                                            QStringLiteral("Металлопластик"), QStringLiteral("ИТОГО"),
                                            QStringLiteral("18591")})
                QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in\n") + text));
            const QString local = QuorelTest::PdfPageText(sectionReport, 1);
            QVERIFY2(local.contains(QStringLiteral("Конвекторы")), qPrintable(local));
            QVERIFY(local.contains(QStringLiteral("Сумма КМС")));
        }

        // A network on the glycol mixture (the medium is the network's choice).
        reopened->ResetData();
        Choose(reopenedPage->Form()->m_pCoolantTypeCmb, QStringLiteral("Этиленгликоль 30%"));
        QuorelTest::AnswerNextDialogOf<CBranchDialog>([&](CBranchDialog* branchDialog) {
            QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
                TypeSection(dialog, {QString(), QStringLiteral("Металлопластик"), QStringLiteral("По паспорту труб"),
                                     QString(), QStringLiteral("16"), QStringLiteral("6"), QStringLiteral("0"),
                                     QStringLiteral("40"), QStringLiteral("0.2"), QString(), QString(), QString()});
                dialog->Form()->m_pOkBtn->click();
            });
            branchDialog->Form()->m_pAddSectionBtn->click();
            branchDialog->Form()->m_pOkBtn->click();
        });
        reopenedPage->Form()->m_pAddBranchBtn->click();
        QCOMPARE(reopened->m_Branches.size(), std::size_t(1));
        const CSectionData& glycol = *reopened->m_Branches.begin()->Sections.begin();
        // 40 degC row: rho 1031, nu 1.5; w = 0.2 * 1274 / 256 = 0.995313; Re = 10616.7; K = 4.64:
        // lambda = 0.031170; Pd = 510.68; R L = 5969.23 Pa
        QCOMPARE(glycol.Compactness, 1031.0);
        QCOMPARE(glycol.Viscosity, 1.5);
        QVERIFY(qAbs(glycol.ExpenseMass - 0.2062) < 1e-12);
        QVERIFY(qAbs(glycol.LinearLossesPressure - 5969.23) < 0.01);
        QVERIFY(qAbs(reopened->m_Branches.begin()->TotalLossesPressureBranch - 5969.23) < 0.01);
    }
};

QTEST_MAIN(TestHydraulicReports)
#include "tst_hydraulic_reports.moc"
