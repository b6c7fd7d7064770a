// The chimney report on the real report manager: the cells of the first page
// and of the section table on the sheet model of a workbook, recorded so that
// no cell reaches the stamp, the notes line or another cell, a section table
// of 30 sections over three pages, the page count, and the PDF file of the
// page's button.

#include "CA_Report.h"
#include "CQuorelChimneyAerodynamics.h"
#include "CTab_01.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelChimneyAerodynamics;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;

namespace
{

// The boiler of the report tests, its values set as stored: 100 kW of gas at
// 0.92, consumption 100 * 858 / (0.92 * 8000) = 11.6576 kg/h.
ChimneyData Boiler()
{
    ChimneyData data;
    data.Power = 100.0;
    data.TemperatureEnv = -25.0;
    data.Expenditory = 100.0 * 858.0 / (0.92 * 8000.0);
    data.AirRequirement = 8.96;
    data.BurningVolumeSpecific = 13.92384;
    data.BurningVolumeNorm = data.Expenditory * data.BurningVolumeSpecific;
    data.ChimneyHeight = 11.0;
    data.PressureLossTotal = 4.5;
    data.TempAver = 170.36;
    data.SelfDraft = 3.0;
    return data;
}

ChimneySection Section(const QString& name, int position, int shape)
{
    ChimneySection s(name);
    s.PosLengthTotal = 5.0;
    s.SizeTotal = 0.2;
    s.TempAround = 20.0;
    s.TempDelta = 24.5578543;
    s.TempOut = 175.4421457;
    s.TempAver = 187.7210728;
    s.ExpenditoryVolume = 0.0760924;
    s.GasVelocity = 2.42209712;
    s.GasWeight = 0.74661226;
    s.KMSSum = 0.9;
    s.PressureLoss = 0.31254119;
    s.SectionPosition = position;
    s.ChimneySize = shape;
    s.Material.type = QStringLiteral("Сталь утепленная");
    return s;
}

ChimneyData WithSections(int count)
{
    ChimneyData data = Boiler();
    for (int i = 1; i <= count; ++i)
        data.Sections.insert(Section(QStringLiteral("Участок %1").arg(i, 2, 10, QLatin1Char('0')), 0, 0));
    return data;
}

class CRecorder : public QuorelTest::CRecordingReportManager
{
public:
    explicit CRecorder(QuorelInterfaces::IReportManager* target) : CRecordingReportManager(target, 50, 24) {}
};

} // namespace

// One module for every test function, laid out beside the report manager
// without a database holder (the chimney needs none).
class TestChimneyReport : public QuorelTest::CModuleFixture<CQuorelChimneyAerodynamics>
{
    Q_OBJECT

public:
    TestChimneyReport()
        : CModuleFixture(QuorelTest::LayoutPlace::BesideReportManager, QuorelTest::LayoutDatabase::None)
    {
        m_project.ObjectName = QStringLiteral("Котельная");
    }

private:

    CTab_01* Page() const { return m_module->GetPage(); }
    CQuorelReportManager* Manager() const { return static_cast<CQuorelReportManager*>(m_module->GetReportManager()); }

    // The workbook of these values as the page's "Печать в Excel" writes it,
    // every cell recorded.
    const CWorkbookSheet* Workbook(const ChimneyData& data, CRecorder& recorder)
    {
        Page()->SetData(data);
        QuorelTest::AnswerNextMessageBox(); // the saved workbook: no viewer headless
        const int pages = Page()->prepareReport(Manager());
        Manager()->GenerateReport(m_module->GetReportData(), QuorelInterfaces::ReportWorkbook, &m_project, 1, pages,
                                  true);
        Page()->writeReportSheet(&recorder);
        const CWorkbookSheet* sheet = Manager()->GetWorkbookSheet();
        if (sheet)
            QFile::remove(Manager()->GetLastWorkbookPath());
        return sheet;
    }

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        LayOutShared();
    }

    // The first page holds rows 4 to 40; a later page's section table starts
    // at its local row 4 (header) and takes 20 lines of two rows (6 to 45).
    void pageCounts_data()
    {
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("pages");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 2;
        QTest::newRow("twenty") << 20 << 2;
        QTest::newRow("twenty-one") << 21 << 3;
        QTest::newRow("thirty") << 30 << 3;
        QTest::newRow("forty-one") << 41 << 4;
    }

    void pageCounts()
    {
        QFETCH(int, sections);
        QTEST(WriteChimneyReport(nullptr, WithSections(sections)), "pages");
        Page()->SetData(WithSections(sections));
        QTEST(Page()->prepareReport(Manager()), "pages");
    }

    void firstPage()
    {
        CRecorder recorder(Manager());
        const CWorkbookSheet* sheet = Workbook(Boiler(), recorder);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, 0);
        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("1. Исходные данные"));
        QCOMPARE(QuorelTest::CellText(sheet, "B6"), QStringLiteral("Наименование характеристики"));
        QCOMPARE(QuorelTest::CellText(sheet, "A8"), QStringLiteral("1"));
        QCOMPARE(QuorelTest::CellText(sheet, "B8"), QStringLiteral("Мощность теплогенератора"));
        QCOMPARE(QuorelTest::CellText(sheet, "N8"), QStringLiteral("кВт"));
        QCOMPARE(QuorelTest::CellText(sheet, "P8"), QStringLiteral("100.00"));
        QVERIFY(QuorelTest::CellAt(sheet, "P8")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "P10"), QStringLiteral("11.00"));
        QCOMPARE(QuorelTest::CellText(sheet, "P16"), QStringLiteral("-25.00"));
        QCOMPARE(QuorelTest::CellText(sheet, "P18"), QStringLiteral("0.92"));
        QCOMPARE(QuorelTest::CellText(sheet, "B20"), QStringLiteral("Тип топлива"));
        QCOMPARE(QuorelTest::CellText(sheet, "N20"), QStringLiteral("Газ природный"));
        QCOMPARE(QuorelTest::CellText(sheet, "A23"), QStringLiteral("2. Расчётные данные"));
        QCOMPARE(QuorelTest::CellText(sheet, "B27"), QStringLiteral("Расход топлива котельной"));
        // Natural gas is measured by volume: m3 per hour, air and products per m3 of gas.
        QCOMPARE(QuorelTest::CellText(sheet, "N27"), QStringLiteral("м3/час"));
        QCOMPARE(QuorelTest::CellText(sheet, "N29"), QStringLiteral("м3/м3"));
        QCOMPARE(QuorelTest::CellText(sheet, "N31"), QStringLiteral("м3/м3"));
        // 85800 / 7360 = 11.6576
        QCOMPARE(QuorelTest::CellText(sheet, "P27"), QStringLiteral("11.66"));
        // The workbook keeps the numbers themselves, formatted with the
        // decimals shown.
        for (const QString& problem : {QuorelTest::NumberCellMismatch(sheet, "P27", 85800.0 / 7360, 2),
                                       QuorelTest::NumberCellMismatch(sheet, "P8", 100, 2)})
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // 11.6576 * 13.92384 = 162.3187
        QCOMPARE(QuorelTest::CellText(sheet, "P33"), QStringLiteral("162.32"));
        QCOMPARE(QuorelTest::CellText(sheet, "B39"), QStringLiteral("Самотяга"));
        QCOMPARE(QuorelTest::CellText(sheet, "P39"), QStringLiteral("3.00"));
        // 3.0 of draught against 4.5 of resistance: 1.5 short.
        QCOMPARE(QuorelTest::CellText(sheet, "S16"),
                 QStringLiteral("Аэродинамическое сопротивление превышает\nсамотягу дымовой трубы на 1.50 мм. вод. ст."));
        QVERIFY(QuorelTest::CellText(sheet, "A41").isEmpty());
        QVERIFY(QuorelTest::CellText(sheet, "A54").isEmpty());

        // Draught equal to the resistance: the first text, on one line, with 0.00.
        ChimneyData even = Boiler();
        even.SelfDraft = 4.5;
        CRecorder again(Manager());
        sheet = Workbook(even, again);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "S16"),
                 QStringLiteral("Самотяга дымовой трубы превышает аэродинамическое сопротивление на 0.00 мм. вод. ст."));
    }

    // The units of the fuel quantities follow the fuel: a gas from the main
    // by volume, liquefied gas (10800 kcal per kg), wood and the other solid
    // and liquid fuels by weight.
    void fuelUnitsFollowTheFuel_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("consumption");
        QTest::addColumn<QString>("specific");
        QTest::newRow("natural gas") << "Газ природный" << "м3/час" << "м3/м3";
        QTest::newRow("liquefied gas") << "СУГ" << "кг/час" << "м3/кг";
        QTest::newRow("wood") << "Дрова" << "кг/час" << "м3/кг";
        QTest::newRow("fuel oil") << "Мазут" << "кг/час" << "м3/кг";
    }

    void fuelUnitsFollowTheFuel()
    {
        QFETCH(QString, fuel);
        QFETCH(QString, consumption);
        QFETCH(QString, specific);
        ChimneyData data = Boiler();
        data.FuelType = fuel;
        CRecorder recorder(Manager());
        const CWorkbookSheet* sheet = Workbook(data, recorder);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(QuorelTest::CellText(sheet, "N27"), consumption);
        QCOMPARE(QuorelTest::CellText(sheet, "N29"), specific);
        QCOMPARE(QuorelTest::CellText(sheet, "N31"), specific);
        QCOMPARE(QuorelTest::CellText(sheet, "N33"), QStringLiteral("м3/ч"));
    }

    void threeSections()
    {
        ChimneyData data = Boiler();
        data.Sections.insert(Section(QStringLiteral("Участок 1"), 0, 0));
        data.Sections.insert(Section(QStringLiteral("Участок 2"), 2, 1));
        data.Sections.insert(Section(QStringLiteral("Участок 3"), 1, 0));
        CRecorder recorder(Manager());
        const CWorkbookSheet* sheet = Workbook(data, recorder);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, 1);
        QCOMPARE(QuorelTest::CellText(sheet, "A54"), QStringLiteral("Название"));
        QCOMPARE(QuorelTest::CellText(sheet, "O54"), QStringLiteral("Σ КМС"));
        QCOMPARE(QuorelTest::CellText(sheet, "V54"), QStringLiteral("Материал дымохода"));
        QCOMPARE(QuorelTest::CellText(sheet, "A56"), QStringLiteral("Участок 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "C56"), QStringLiteral("5.00"));
        QCOMPARE(QuorelTest::CellText(sheet, "F56"), QStringLiteral("24.56"));
        QCOMPARE(QuorelTest::CellText(sheet, "I56"), QStringLiteral("0.076"));
        QCOMPARE(QuorelTest::CellText(sheet, "K56"), QStringLiteral("2.42210"));
        QCOMPARE(QuorelTest::CellText(sheet, "P56"), QStringLiteral("0.31254"));
        QCOMPARE(QuorelTest::CellText(sheet, "R56"), QStringLiteral("Верт."));
        QCOMPARE(QuorelTest::CellText(sheet, "T56"), QStringLiteral("Круг"));
        QCOMPARE(QuorelTest::CellText(sheet, "V56"), QStringLiteral("Сталь утепленная"));
        QCOMPARE(QuorelTest::CellText(sheet, "A58"), QStringLiteral("Участок 2"));
        QCOMPARE(QuorelTest::CellText(sheet, "R58"), QStringLiteral("Накл."));
        QCOMPARE(QuorelTest::CellText(sheet, "T58"), QStringLiteral("Квадрат"));
        QCOMPARE(QuorelTest::CellText(sheet, "R60"), QStringLiteral("Гориз."));
        QVERIFY(QuorelTest::CellText(sheet, "A62").isEmpty());
        // The section table's frame closes at row 61.
        const int medium = QuorelReportManager::BorderMedium;
        QCOMPARE(QuorelTest::CellAt(sheet, "Y61")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A56")->format.borderLeft, medium);
    }

    // The position column follows the projections: one of 0 is none, also in
    // a project whose section was stored as inclined with a zero projection.
    void positionFromProjections_data()
    {
        QTest::addColumn<double>("horizontal");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("horizontal") << 2.0 << 0.0 << 2 << QStringLiteral("Гориз.");
        QTest::newRow("vertical") << 0.0 << 3.0 << 2 << QStringLiteral("Верт.");
        QTest::newRow("inclined") << 2.0 << 3.0 << 2 << QStringLiteral("Накл.");
        QTest::newRow("none given") << 0.0 << 0.0 << 1 << QStringLiteral("Гориз.");
    }

    void positionFromProjections()
    {
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        QFETCH(int, stored);
        ChimneyData data = Boiler();
        ChimneySection s = Section(QStringLiteral("Участок 1"), stored, 0);
        s.PosLengthHorz = horizontal;
        s.PosLengthVert = vertical;
        data.Sections.insert(s);
        CRecorder recorder(Manager());
        const CWorkbookSheet* sheet = Workbook(data, recorder);
        QVERIFY(sheet);
        QTEST(QuorelTest::CellText(sheet, "R56"), "shown");
    }

    // 30 sections: 20 on the second page (rows 56 to 95), the other 10 on the
    // third below a repeated header (rows 104-105, lines from 106); nothing in
    // the notes line or the stamp.
    void thirtySectionsOverThreePages()
    {
        CRecorder recorder(Manager());
        const CWorkbookSheet* sheet = Workbook(WithSections(30), recorder);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.page, 3);
        QCOMPARE(QuorelTest::CellText(sheet, "A94"), QStringLiteral("Участок 20"));
        QVERIFY(QuorelTest::CellText(sheet, "A96").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, "A104"), QStringLiteral("Название"));
        QCOMPARE(QuorelTest::CellText(sheet, "A106"), QStringLiteral("Участок 21"));
        QCOMPARE(QuorelTest::CellText(sheet, "A124"), QStringLiteral("Участок 30"));
        QCOMPARE(QuorelTest::CellAt(sheet, "Y95")->format.borderBottom, int(QuorelReportManager::BorderMedium));
        int lines = 0;
        for (const auto& w : recorder.written)
            if (w.text.startsWith(QStringLiteral("Участок ")))
                ++lines;
        QCOMPARE(lines, 30);
        const auto& merges = sheet->Merges();
        for (std::size_t i = 0; i < merges.size(); ++i)
            for (std::size_t j = i + 1; j < merges.size(); ++j)
                QVERIFY(!merges[i].Intersects(merges[j]));
    }

    // The page's "Печать в Excel" button: the workbook of the page's data.
    void excelButton()
    {
        ChimneyData data = Boiler();
        data.Sections.insert(Section(QStringLiteral("Участок 1"), 0, 0));
        Page()->SetData(data);
        QuorelTest::AnswerNextMessageBox(); // the saved workbook: no viewer headless
        Page()->m_pReportExcelBtn->click();
        const CWorkbookSheet* sheet = Manager()->GetWorkbookSheet();
        QVERIFY(sheet);
        QFile::remove(Manager()->GetLastWorkbookPath());
        QCOMPARE(QuorelTest::CellText(sheet, "P8"), QStringLiteral("100.00"));
        QCOMPARE(QuorelTest::CellText(sheet, "A56"), QStringLiteral("Участок 1"));
        QVERIFY(QuorelTest::CellText(sheet, "A58").isEmpty());
    }

    // Printing is no change: a project just opened stays unmodified through
    // the workbook, the PDF file and the print preview.
    void printingIsNoChange()
    {
        ChimneyData data = Boiler();
        data.Sections.insert(Section(QStringLiteral("Участок 1"), 0, 0));
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root>") + ChimneyElementText(data) + QStringLiteral("</root>")));
        QVERIFY(m_module->LoadData(&document));
        QVERIFY(!m_module->IsModified());

        QuorelTest::AnswerNextMessageBox(); // the saved workbook: no viewer headless
        Page()->m_pReportExcelBtn->click();
        QVERIFY(Manager()->GetWorkbookSheet());
        QFile::remove(Manager()->GetLastWorkbookPath());
        QVERIFY(!m_module->IsModified());

        QTemporaryDir dir;
        QuorelTest::AnswerNextFileDialog(dir.filePath(QStringLiteral("труба")));
        QuorelTest::AnswerNextMessageBox();
        Page()->m_pReportPDFBtn->click();
        QVERIFY(!m_module->IsModified());

        QuorelTest::RejectNextDialog();
        Page()->m_pReportBtn->click();
        QCOMPARE(QuorelTest::AnsweredDialogs().last().className, QStringLiteral("QPrintPreviewDialog"));
        QVERIFY(!m_module->IsModified());
    }

    void thirtySectionsPdf()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        Page()->SetData(WithSections(30));
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("труба"));
        QuorelTest::AnswerNextFileDialog(base);
        QuorelTest::AnswerNextMessageBox();
        Page()->m_pReportPDFBtn->click();
        const QString file = base + QStringLiteral(".pdf");
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(QuorelTest::PdfPageCount(file), 3);
        const QString first = QuorelTest::PdfPageText(file, 1);
        QVERIFY2(first.contains(QStringLiteral("Исходные данные")), qPrintable(first));
        QVERIFY(first.contains(QStringLiteral("Газ природный")));
        QVERIFY(QuorelTest::PdfPageText(file, 2).contains(QStringLiteral("Участок 20")));
        const QString third = QuorelTest::PdfPageText(file, 3);
        QVERIFY2(third.contains(QStringLiteral("Участок 30")), qPrintable(third));
        QVERIFY(third.contains(QStringLiteral("Материал дымохода")));
        QVERIFY(!third.contains(QStringLiteral("Участок 20")));
    }
};

QTEST_MAIN(TestChimneyReport)
#include "tst_chimney_report.moc"
