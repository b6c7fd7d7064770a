// The heat report and the hydraulic report of the snow-melting plug-in: on
// the sheet model of a workbook through the real report manager, recorded
// call by call (every range on its page's writable rows, nothing in the
// stamp or the notes line, no overlaps), with long lists continuing on new
// pages, and as PDF files and workbooks started from the module as the
// pages' buttons do (the hydraulic report on three pages too).

#include "CQuorelWarmSquare.h"
#include "CTab_02.h"
#include "ClimateRecords.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "SL_ReportTest.h"
#include "WS_Calculation.h"
#include "WS_Report.h"
#include "WarmSquareTestData.h"
#include "WorkbookSheet.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace QuorelWarmSquare;
using namespace QuorelInterfaces;
using QuorelCoolantDatabase::CLoopData;
using QuorelMaterialDatabase::CLayerData;
using QuorelReportManager::CCellRange;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;
using QuorelTest::CellText;

namespace
{

// Landscape pages of 50 rows, columns A to Y.
class CRecordingManager : public QuorelTest::CRecordingReportManager
{
public:
    explicit CRecordingManager(IReportManager* target) : CRecordingReportManager(target, 50, 24) {}
};

class CReportSource : public QuorelTest::CReportDataStub
{
public:
    std::function<void()> write;
    void WriteReportSection(int) override { write(); }
};

// The worked area of square_reference.py ("ground_scheme1"): on the ground,
// no fence, snow transfer governing; two layers over the pipes and one under.
CSquareData WorkedArea()
{
    CSquareData d = BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, true);
    d.settlement = QStringLiteral("Москва");
    d.IntensitySnowMove = 0.002;
    if (CalculateSnowMelt(d, 0.5, 0.1) != ESnowMeltStatus::Ok)
        qFatal("the worked area does not calculate");
    d.LayersOver.insert(CLayerData(1, QStringLiteral("Бетоны: Бетон на гравии"), 8.0, 1.86));
    d.LayersOver.insert(CLayerData(2, QStringLiteral("Плитка тротуарная"), 6.0, 1.2));
    d.LayersUnder.insert(CLayerData(1, QStringLiteral("Пенополистирол экструдированный"), 10.0, 0.032));
    return d;
}

CLoopData Loop(unsigned int id, unsigned int collector, double length, double load, double flow, double velocity,
               double loss, double diameter)
{
    CLoopData loop(id);
    loop.IdCollector = collector;
    loop.LoopLengthSumm = length;
    loop.LoopHeatLoad = load;
    loop.Expenditure = flow;
    loop.Velocity = velocity;
    loop.NumJoints = 2;
    loop.LoopPressureLoss = loss;
    loop.DiamCollector = diameter;
    return loop;
}

// Three loops on two collectors (two and one), water of 1000 kg/m3.
CSquareData LoopedArea()
{
    CSquareData d = WorkedArea();
    d.CoolantParams.RO = 1000.0;
    d.Loops.insert(Loop(1, 1, 50.0, 1000.0, 0.04, 0.3, 1000.0, 25.0));
    d.Loops.insert(Loop(2, 1, 60.0, 1500.0, 0.06, 0.35, 2500.0, 25.0));
    d.Loops.insert(Loop(3, 2, 40.0, 800.0, 0.03, 0.25, 1200.0, 20.0));
    return d;
}

bool MergesOverlap(const CWorkbookSheet* sheet)
{
    const auto& merges = sheet->Merges();
    for (std::size_t i = 0; i < merges.size(); ++i)
        for (std::size_t j = i + 1; j < merges.size(); ++j)
            if (merges[i].Intersects(merges[j]))
                return true;
    return false;
}

} // namespace

// A report manager of the test's own for the sections written directly;
// the modules that start their reports are laid out on the fixture database
// beside the report manager and the formula pictures each test function
// places.
class TestWarmSquareReport : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquareReport() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten)
    {
        m_project.ObjectName = QStringLiteral("Площадка у въезда");
    }

private:
    QuorelTest::COwnReportManager m_manager;

    // The workbook of one section as the Excel button makes it: the frame of
    // page 1 by the report manager, then the section's cells.
    const CWorkbookSheet* Workbook(int section, int pages, const std::function<void()>& write)
    {
        CReportSource source;
        source.write = write;
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportWorkbook, &m_project, section, pages, true);
        write();
        QFile::remove(m_manager->GetLastWorkbookPath());
        return m_manager->GetWorkbookSheet();
    }

    const CWorkbookSheet* HeatWorkbook(CRecordingManager& recorder, const CSquareData& d)
    {
        return Workbook(2, HeatReportPageCount(d), [&recorder, &d] { WriteHeatReport(&recorder, d); });
    }

    const CWorkbookSheet* HydraulicWorkbook(CRecordingManager& recorder, const CSquareData& d)
    {
        const QuorelSurfaceLoops::TCollectorSet collectors = SquareCollectors(d);
        return Workbook(3, HydraulicReportPageCount(d, collectors),
                        [&recorder, &d, &collectors] { WriteHydraulicReport(&recorder, d, collectors); });
    }

    // A section written without a problem the recording manager saw, on that
    // many pages, its merged ranges apart.
    static void VerifyWritten(const CRecordingManager& recorder, const CWorkbookSheet* sheet, int pages)
    {
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.page, pages);
        QVERIFY(!MergesOverlap(sheet));
    }

    // The stamp and notes rows of the last workbook hold only what the report
    // manager writes there (compared with a bare workbook of the same pages;
    // the workbook is discarded).
    void VerifyStampRowsUntouched()
    {
        QuorelTest::CReportDataStub data;
        const QStringList changed = QuorelTest::StampRowsChangedInWorkbook(m_manager, &data, m_project);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_manager);
        CModuleTest::initTestCase();
    }

    // The worked area: page 1 the formulas and inputs, page 2 the layers,
    // page 3 the results; values as square_reference.py works them out,
    // printed as steps 1 and 2 show them (step 1's numbers with two
    // decimals or more, the results with the digits they have up to three
    // decimals, no tail of zeros).
    void heatReportCells()
    {
        const CSquareData d = WorkedArea();
        QCOMPARE(HeatReportPageCount(d), 3);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = HeatWorkbook(recorder, d);
        VerifyWritten(recorder, sheet, 3);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(recorder.pictures, 2);

        // Page 1.
        QCOMPARE(CellText(sheet, "A4"),
                 QStringLiteral("1. Плотность теплового потока, направленного \"вверх\" определяется по формуле:"));
        QCOMPARE(CellText(sheet, "P6"), QStringLiteral("где: δс расчетная толщина выпавшего или перенесенного снега, м;"));
        QCOMPARE(CellText(sheet, "B19"), QStringLiteral("2. Исходные данные"));
        QCOMPARE(CellText(sheet, "F21"), QStringLiteral("Москва"));
        QCOMPARE(CellText(sheet, "F22"), QStringLiteral("-5"));
        QVERIFY(QuorelTest::CellAt(sheet, "F22")->isNumber);
        QCOMPARE(CellText(sheet, "I22"), QStringLiteral("-10"));
        QCOMPARE(CellText(sheet, "I24"), QStringLiteral("80"));
        QCOMPARE(CellText(sheet, "I25"), QStringLiteral("0.002"));
        QCOMPARE(CellText(sheet, "L26"), QStringLiteral("м3/м час"));
        // Snowfall intensity and the design snow layer are both metres of snow an hour.
        QCOMPARE(CellText(sheet, "L25"), QStringLiteral("м/час"));
        QCOMPARE(CellText(sheet, "L28"), QStringLiteral("м/час"));
        // Design snow layers: 1 x 1.0 x 0.003 + 0.12 x 0.2 / 10 and 0.12 x 0.2 / 10.
        QCOMPARE(CellText(sheet, "F28"), QStringLiteral("0.0054"));
        QCOMPARE(CellText(sheet, "I28"), QStringLiteral("0.0024"));
        // The workbook keeps the numbers themselves, formatted with the
        // decimals shown.
        const struct
        {
            const char* cell;
            double value;
            int decimals;
        } numbers[] = {{"F22", -5.0, 0}, {"I25", 0.002, 3}, {"F28", 0.0054, 4}, {"I28", 0.0024, 4}};
        for (const auto& n : numbers)
        {
            const QString problem = QuorelTest::NumberCellMismatch(sheet, n.cell, n.value, n.decimals);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QCOMPARE(CellText(sheet, "B32"), QStringLiteral("Длина"));
        QCOMPARE(CellText(sheet, "F32"), QStringLiteral("20"));
        QCOMPARE(CellText(sheet, "F35"), QStringLiteral("200"));
        QCOMPARE(CellText(sheet, "F36"), QStringLiteral("15"));

        // Page 2: the layers from row 53, below the maker's mark.
        QCOMPARE(CellText(sheet, "E53"), QStringLiteral("3. Слои площадки"));
        QCOMPARE(CellText(sheet, "A55"), QStringLiteral("над трубами"));
        QCOMPARE(CellText(sheet, "W55"), QStringLiteral("λ, Вт/м К"));
        QCOMPARE(CellText(sheet, "A57"), QStringLiteral("Бетоны: Бетон на гравии"));
        QCOMPARE(CellText(sheet, "T57"), QStringLiteral("8"));
        QCOMPARE(CellText(sheet, "W57"), QStringLiteral("1.86"));
        QCOMPARE(CellText(sheet, "A58"), QStringLiteral("Плитка тротуарная"));
        QCOMPARE(CellText(sheet, "A61"), QStringLiteral("под трубами"));
        QCOMPARE(CellText(sheet, "A63"), QStringLiteral("Пенополистирол экструдированный"));
        QCOMPARE(CellText(sheet, "W63"), QStringLiteral("0.032"));

        // Page 3 (square_reference.py, ground_scheme1).
        QCOMPARE(CellText(sheet, "E103"), QStringLiteral("4. Расчетные данные"));
        QCOMPARE(CellText(sheet, "A106"), QStringLiteral("- нагрев снега:"));
        // Values below 1 with four significant digits, as step 2 shows them.
        QCOMPARE(CellText(sheet, "L106"), QStringLiteral("0.7803"));  // 0.7802925
        QCOMPARE(CellText(sheet, "S106"), QStringLiteral("0.6805"));  // 0.68052
        QCOMPARE(CellText(sheet, "L107"), QStringLiteral("24.75"));   // 0.0054 / 72 x 330000
        QCOMPARE(CellText(sheet, "S107"), QStringLiteral("11"));      // 0.0024 / 72 x 330000
        QCOMPARE(CellText(sheet, "L112"), QStringLiteral("135.248")); // 135.2475156
        QCOMPARE(CellText(sheet, "S112"), QStringLiteral("442.636")); // 442.6364442
        QCOMPARE(CellText(sheet, "S113"), QStringLiteral("442.636"));
        QCOMPARE(CellText(sheet, "A114"), QStringLiteral("КПД:"));
        QCOMPARE(CellText(sheet, "S114"), QStringLiteral("95.288"));  // 0.9528847294 in percent
        QCOMPARE(CellText(sheet, "W114"), QStringLiteral("%"));
        QCOMPARE(CellText(sheet, "S116"), QStringLiteral("449.869")); // 449.869461
        QCOMPARE(CellText(sheet, "S118"), QStringLiteral("472.113")); // 472.1132023
        QCOMPARE(CellText(sheet, "S120"), QStringLiteral("70.817"));  // 70.81698035
        QCOMPARE(CellText(sheet, "W120"), QStringLiteral("Вт/м"));
        QCOMPARE(CellText(sheet, "L125"), QStringLiteral("0.01149")); // 0.01148863163
        QCOMPARE(CellText(sheet, "S127"), QStringLiteral("2.64"));    // 2.640230201
        QCOMPARE(CellText(sheet, "L129"), QStringLiteral("0.9188"));  // 0.9187784077
        QCOMPARE(CellText(sheet, "S131"), QStringLiteral("2.64"));
        QCOMPARE(CellText(sheet, "A134"), QStringLiteral("Температура теплоносителя"));
        QCOMPARE(CellText(sheet, "S136"), QStringLiteral("56.126"));  // 56.12600173
        QCOMPARE(CellText(sheet, "S138"), QStringLiteral("57"));
        QCOMPARE(CellText(sheet, "A144"), QStringLiteral("Полная мощность:"));
        QCOMPARE(CellText(sheet, "S144"), QStringLiteral("94422.64"));  // 94422.64046
        QVERIFY(QuorelTest::CellAt(sheet, "S144")->isNumber);
        // The empty framed cells beside the accepted values.
        QVERIFY(CellText(sheet, "L113").isEmpty());
        QCOMPARE(QuorelTest::CellAt(sheet, "L113")->format.borderTop, int(QuorelReportManager::BorderThin));

        // Nothing of the report in the stamp or the notes line of any page.
        for (const auto& w : recorder.written)
        {
            const int local = (w.range.lastRow) % 50 + 1;
            QVERIFY2(w.page == 1 ? local <= 40 : local <= 45, qPrintable(w.range.ToString()));
        }
        VerifyStampRowsUntouched();
    }

    // Small results show the digits they have, on step 2 and in the report
    // alike: 0.00892 and 0.004749 W/m2 and 0.03335 °C whole (not 0.009,
    // 0.005 and 0.033); the workbook keeps the numbers themselves.
    void smallValuesWhole()
    {
        CSquareData d = WorkedArea();
        d.Results.Q_nagrev_sneg = 0.00892;
        d.Results.Q_nagrev_perenos = 0.004749;
        d.Results.T_plav_sneg = 0.03335;
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetData() = d;
        module->GetTab2()->LoadPage();
        const auto shown = [&module](const char* name) {
            return module->GetTab2()->findChild<QLineEdit*>(QLatin1String(name))->text();
        };
        QCOMPARE(shown("lineEdit_1"), QStringLiteral("0.00892"));
        QCOMPARE(shown("lineEdit_2"), QStringLiteral("0.004749"));
        QCOMPARE(shown("lineEdit_17"), QStringLiteral("0.03335"));

        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = HeatWorkbook(recorder, d);
        VerifyWritten(recorder, sheet, 3);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(CellText(sheet, "L106"), QStringLiteral("0.00892"));
        QCOMPARE(CellText(sheet, "S106"), QStringLiteral("0.004749"));
        QCOMPARE(CellText(sheet, "L125"), QStringLiteral("0.03335"));
        QVERIFY(QuorelTest::NumberCellMismatch(sheet, "S106", 0.004749, 6).isEmpty());
    }

    // Snow transfer switched off leaves its temperatures empty (the record's
    // marker is never written); values that are not
    // finite (a climate value the database lacks, an efficiency that could
    // not be worked out) are empty cells; a record never calculated shows
    // zeros.
    void heatReportTextsAndUnknownValues()
    {
        CSquareData d = BaseArea(QStringLiteral("По грунту"), QString(), QStringLiteral("Без ограждений"), false, false);
        d.TempSnowFall = QuorelClimateDatabase::MissingClimateValue;
        d.Results.Kpd = std::numeric_limits<double>::infinity();
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = HeatWorkbook(recorder, d);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(d.TempCalc, QStringLiteral("NO"));
        QVERIFY(CellText(sheet, "I22").isEmpty());
        QVERIFY(CellText(sheet, "I27").isEmpty());
        QCOMPARE(CellText(sheet, "I23"), QStringLiteral("8"));
        QVERIFY(CellText(sheet, "F22").isEmpty());
        QVERIFY(CellText(sheet, "S114").isEmpty());
        QCOMPARE(CellText(sheet, "S116"), QStringLiteral("0"));
        QVERIFY(CellText(sheet, "A57").isEmpty()); // no layers: the two headers only
        QCOMPARE(CellText(sheet, "A59"), QStringLiteral("под трубами"));
        for (const auto& w : recorder.written)
            QVERIFY2(!w.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
                         && !w.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) && w.text != QStringLiteral("NO"),
                     qPrintable(w.text));
    }

    // Sixty layers over the pipes: 39 on page 2, the rest on page 3 under
    // the repeated header, then the layers under the pipes; the results on
    // page 4.
    void heatReportLongLayerList()
    {
        CSquareData d = WorkedArea();
        d.LayersOver.clear();
        for (int i = 1; i <= 60; ++i)
            d.LayersOver.insert(CLayerData(i, QStringLiteral("Слой %1").arg(i), 1.0, 1.0));
        QCOMPARE(HeatReportPageCount(d), 4);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = HeatWorkbook(recorder, d);
        VerifyWritten(recorder, sheet, 4);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(CellText(sheet, "A57"), QStringLiteral("Слой 1"));
        QCOMPARE(CellText(sheet, "A95"), QStringLiteral("Слой 39"));
        QCOMPARE(CellText(sheet, "A103"), QStringLiteral("над трубами"));
        QCOMPARE(CellText(sheet, "A105"), QStringLiteral("Слой 40"));
        QCOMPARE(CellText(sheet, "A125"), QStringLiteral("Слой 60"));
        QCOMPARE(CellText(sheet, "A128"), QStringLiteral("под трубами"));
        QCOMPARE(CellText(sheet, "A130"), QStringLiteral("Пенополистирол экструдированный"));
        QCOMPARE(CellText(sheet, "E153"), QStringLiteral("4. Расчетные данные"));
        QCOMPARE(CellText(sheet, "S194"), QStringLiteral("94422.64"));
        VerifyStampRowsUntouched();
    }

    // Three loops on two collectors: the loop table with its total, the
    // collectors with their loops, valve openings and hydraulics worked by
    // hand: collector 1, 0.1 kg/s through 25 mm: v = 4 x 0.1 / (1000 x pi x
    // 0.025^2) = 0.2037 m/s, loss 1.5 x 1000 x v^2 + 2500 = 2562.252 Pa;
    // collector 2, 0.03 kg/s through 20 mm: 0.09549 m/s, 1213.678 Pa.
    void hydraulicReportCells()
    {
        const CSquareData d = LoopedArea();
        QCOMPARE(HydraulicReportPageCount(d, SquareCollectors(d)), 2);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = HydraulicWorkbook(recorder, d);
        VerifyWritten(recorder, sheet, 2);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(recorder.pictures, 7);

        QCOMPARE(CellText(sheet, "A4"), QStringLiteral("Гидравлический расчёт ведётся по следующим формулам:"));
        QCOMPARE(CellText(sheet, "M7"), QStringLiteral("Δр - общие потери давления,Па;"));
        QCOMPARE(CellText(sheet, "D53"), QStringLiteral("Данные о петлях"));
        QCOMPARE(CellText(sheet, "A55"), QStringLiteral("Помещение"));
        QVERIFY(CellText(sheet, "A57").isEmpty()); // one area, no room
        QCOMPARE(CellText(sheet, "D57"), QStringLiteral("1"));
        QCOMPARE(CellText(sheet, "F57"), QStringLiteral("50"));
        QCOMPARE(CellText(sheet, "K57"), QStringLiteral("0.04"));
        QCOMPARE(CellText(sheet, "T58"), QStringLiteral("2500"));
        QCOMPARE(CellText(sheet, "W59"), QStringLiteral("2"));
        QCOMPARE(CellText(sheet, "A60"), QStringLiteral("ИТОГО"));
        QCOMPARE(CellText(sheet, "H60"), QStringLiteral("3300"));
        QCOMPARE(CellText(sheet, "Q60"), QStringLiteral("6"));
        QCOMPARE(CellText(sheet, "A62"), QStringLiteral("ВСЕГО"));
        QCOMPARE(CellText(sheet, "F62"), QStringLiteral("150"));
        QCOMPARE(CellText(sheet, "D63"), QStringLiteral("Данные о коллекторах"));
        QCOMPARE(CellText(sheet, "A67"), QStringLiteral("1"));
        QCOMPARE(CellText(sheet, "D67"), QStringLiteral("25"));
        QCOMPARE(CellText(sheet, "W67"), QStringLiteral("40"));  // 1000 of 2500 Pa
        QCOMPARE(CellText(sheet, "W68"), QStringLiteral("100"));
        QCOMPARE(CellText(sheet, "A69"), QStringLiteral("ИТОГО"));
        QCOMPARE(CellText(sheet, "F69"), QStringLiteral("2"));
        QCOMPARE(CellText(sheet, "N69"), QStringLiteral("0.1"));
        QCOMPARE(CellText(sheet, "Q69"), QStringLiteral("0.2037"));
        QCOMPARE(CellText(sheet, "T69"), QStringLiteral("2562.252"));
        QCOMPARE(CellText(sheet, "D71"), QStringLiteral("20"));
        QCOMPARE(CellText(sheet, "Q72"), QStringLiteral("0.09549"));
        QCOMPARE(CellText(sheet, "T72"), QStringLiteral("1213.678"));
        QCOMPARE(CellText(sheet, "A74"), QStringLiteral("ВСЕГО"));
        QCOMPARE(CellText(sheet, "F74"), QStringLiteral("3"));
        QCOMPARE(CellText(sheet, "H74"), QStringLiteral("150"));
        QCOMPARE(CellText(sheet, "K74"), QStringLiteral("3300"));
        VerifyStampRowsUntouched();
    }

    // An area without loops: the formula sheet, then both table heads and
    // nothing else; no totals.
    void hydraulicReportWithoutLoops()
    {
        CSquareData d = LoopedArea();
        d.Loops.clear();
        QCOMPARE(HydraulicReportPageCount(d, SquareCollectors(d)), 2);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = HydraulicWorkbook(recorder, d);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.page, 2);
        QCOMPARE(CellText(sheet, "D53"), QStringLiteral("Данные о петлях"));
        QCOMPARE(CellText(sheet, "D57"), QStringLiteral("Данные о коллекторах"));
        QCOMPARE(CellText(sheet, "A59"), QStringLiteral("Номер колл."));
        QVERIFY(!recorder.Find(QStringLiteral("ИТОГО")));
        QVERIFY(!recorder.Find(QStringLiteral("ВСЕГО")));
        int below = 0;
        for (const auto& w : recorder.written)
            below += w.range.firstRow + 1 > 60 ? 1 : 0;
        QCOMPARE(below, 0);
    }

    // A collector without a diameter, or a coolant without density: its
    // velocity and pressure loss are unknown, the cells stay empty.
    void hydraulicReportUnknownVelocity()
    {
        CSquareData d = LoopedArea();
        CLoopData third = *d.Loops.rbegin();
        d.Loops.erase(third);
        third.DiamCollector = 0.0;
        d.Loops.insert(third);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = HydraulicWorkbook(recorder, d);
        QVERIFY(sheet);
        QCOMPARE(CellText(sheet, "Q69"), QStringLiteral("0.2037"));
        QCOMPARE(CellText(sheet, "N72"), QStringLiteral("0.03"));
        QVERIFY(CellText(sheet, "Q72").isEmpty());
        QVERIFY(CellText(sheet, "T72").isEmpty());

        d.CoolantParams.RO = 0.0;
        CRecordingManager second(m_manager);
        sheet = HydraulicWorkbook(second, d);
        QVERIFY(sheet);
        QVERIFY(CellText(sheet, "Q69").isEmpty());
        QVERIFY(CellText(sheet, "T69").isEmpty());
        QCOMPARE(CellText(sheet, "W68"), QStringLiteral("100"));
    }

    // 150 loops on three collectors run over several pages, clear of every
    // stamp and notes line, with as many pages as the count says.
    void hydraulicReportLongLoopList()
    {
        CSquareData d = LoopedArea();
        d.Loops.clear();
        for (unsigned int id = 1; id <= 150; ++id)
            d.Loops.insert(Loop(id, 1 + (id - 1) / 50, 40.0, 500.0, 0.02, 0.3, 1000.0 + id, 32.0));
        const int pages = HydraulicReportPageCount(d, SquareCollectors(d));
        QVERIFY(pages >= 7);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = HydraulicWorkbook(recorder, d);
        VerifyWritten(recorder, sheet, pages);
        if (QTest::currentTestFailed())
            return;
        int loopRows = 0;
        int totals = 0;
        const auto* collectorTitle = recorder.Find(QStringLiteral("Данные о коллекторах"));
        QVERIFY(collectorTitle);
        for (const auto& w : recorder.written)
        {
            // The loop number column of both tables: D of the loop table, F
            // of the collector table.
            const int column = w.range.firstRow < collectorTitle->range.firstRow ? 3 : 5;
            if (w.range.firstColumn == column && w.range.lastColumn == column + 1 && w.text.toInt() > 0
                && w.range.firstRow >= 50)
                ++loopRows;
            if (w.text == QStringLiteral("ВСЕГО"))
                ++totals;
        }
        // Each loop twice, the loop count of each collector's total and the
        // count of the final total.
        QCOMPARE(loopRows, 300 + 3 + 1);
        QCOMPARE(totals, 2);
        VerifyStampRowsUntouched();
    }

    // 30 loops of 40 m, 500 W, 0.02 kg/s and two joints, loss 1000 Pa plus
    // the loop's number, on two collectors of 32 mm (loops 1 to 15 and 16
    // to 30), water of 1000 kg/m3, started from the module as the step-3
    // page's buttons start it. Page 2 (rows 53 to 95): the loop table's
    // title and headers on 53 to 56, the loops on 57 to 86, ИТОГО on 87,
    // ВСЕГО on 89 (1200 m, 15000 W, 0.6 kg/s, 60 joints); the collector
    // table's title and headers on 90 to 93 and collector 1's loops 1 and
    // 2 on 94 and 95. Page 3 (rows 103 to 145): loops 3 to 15 on 103 to
    // 115, collector 1's ИТОГО on 116, collector 2's loops on 118 to 132,
    // its ИТОГО on 133, ВСЕГО on 135. Each collector: 0.3 kg/s through
    // 32 mm, v = 4 x 0.3 / (1000 x pi x 0.032^2) = 0.37302 m/s, loss
    // 1.5 x 1000 x 0.37302^2 + 1015 = 1223.715 Pa (collector 2: + 1030,
    // 1238.715 Pa); loop 1 opens its valve to 1001 / 1015 = 98.621 %.
    void hydraulicReportThreePagesThroughTheModule()
    {
        if (!(QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext"))
              && QuorelTest::HaveTool(QStringLiteral("unzip"))))
            QSKIP("poppler-utils or unzip is not installed");
        // The workbook is written into a folder of the test's own.
        QTemporaryDir dir;
        const QByteArray temporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        const auto restoreTemporary = qScopeGuard([temporary] {
            if (temporary.isEmpty())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", temporary);
        });
        const QuorelTest::CPlacedReportManager placed(QStringLiteral("QuorelWarmSquare"),
                                                      SurfaceTest::FormulaPictures());
        QVERIFY(placed.Placed());
        ModulePtr module = LaidOut(QuorelTest::LayoutPlace::BesideReportManager);
        QVERIFY(module);
        QuorelTest::ClearAnswers();
        QVERIFY(module->GetReportManager());
        CSquareData d = LoopedArea();
        d.Loops.clear();
        for (unsigned int id = 1; id <= 30; ++id)
            d.Loops.insert(Loop(id, id <= 15 ? 1 : 2, 40.0, 500.0, 0.02, 0.3, 1000.0 + id, 32.0));
        module->GetData() = d;
        QCOMPARE(module->ReportPageCount(3), 3);

        const QString pdf = SurfaceTest::PrintPdf([&module] { QVERIFY(module->StartReport(3, ReportPdf)); },
                                                  dir.filePath(QStringLiteral("гидравлика.pdf")));
        QCOMPARE(SurfaceTest::PdfPages(pdf), 3);
        QVERIFY(SurfaceTest::PdfText(pdf).contains(QStringLiteral("Гидравлический расчёт")));
        const QString second = QuorelTest::PdfPageText(pdf, 2);
        const QString third = QuorelTest::PdfPageText(pdf, 3);
        QVERIFY(second.contains(QStringLiteral("Данные о петлях")));
        QVERIFY(second.contains(QStringLiteral("1200")));
        QVERIFY(!second.contains(QStringLiteral("1200.0")));
        QVERIFY(second.contains(QStringLiteral("Данные о коллекторах")));
        QVERIFY(!second.contains(QStringLiteral("1223.715")));
        QVERIFY(third.contains(QStringLiteral("1223.715")));
        QVERIFY(third.contains(QStringLiteral("1238.715")));
        QVERIFY(third.contains(QStringLiteral("ВСЕГО")));

        const QString workbook =
            SurfaceTest::PrintWorkbook([&module] { QVERIFY(module->StartReport(3, ReportWorkbook)); });
        QVERIFY(QFileInfo(workbook).size() > 0);
        const QStringList merges = SurfaceTest::SheetMerges(workbook);
        QFile::remove(workbook);
        for (const char* range : {"D53:V54", "A55:C56", "A89:C89", "D90:V91", "A92:C93", "A94:C94", "A95:C95",
                                  "A103:C103", "A116:C116", "A118:C118", "A133:C133", "A135:C135"})
            QVERIFY2(merges.contains(QLatin1String(range)), range);
        const CWorkbookSheet* sheet = QuorelTest::HeldWorkbookSheet(module->GetReportManager());
        QVERIFY(sheet);
        const struct
        {
            const char* cell;
            const char* text;
        } cells[] = {{"D57", "1"},     {"D86", "30"},  {"A87", "ИТОГО"}, {"Q89", "60"}, {"A89", "ВСЕГО"},
                     {"D90", "Данные о коллекторах"},  {"F94", "1"},     {"F95", "2"},  {"F103", "3"},
                     {"F115", "15"},   {"A116", "ИТОГО"}, {"F116", "15"}, {"A118", "2"}, {"F118", "16"},
                     {"F132", "30"},   {"A133", "ИТОГО"}, {"A135", "ВСЕГО"}, {"F135", "30"}};
        for (const auto& cell : cells)
            QCOMPARE(CellText(sheet, cell.cell), QString::fromUtf8(cell.text));
        const struct
        {
            const char* cell;
            double value;
            int decimals;
        } numbers[] = {{"F89", 1200.0, 0},    {"H89", 15000.0, 0},  {"K89", 0.6, 1},        {"D94", 32.0, 0},
                       {"W94", 100.0 * 1001.0 / 1015.0, 3},         {"Q116", 1.2 / (1000.0 * M_PI * 0.032 * 0.032), 3},
                       {"H116", 600.0, 0},    {"N116", 0.3, 1},     {"H135", 1200.0, 0}, {"K135", 15000.0, 0}};
        for (const auto& number : numbers)
        {
            const QString mismatch = QuorelTest::NumberCellMismatch(sheet, number.cell, number.value, number.decimals);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
        QCOMPARE(CellText(sheet, "T116"), QStringLiteral("1223.715"));
        QCOMPARE(CellText(sheet, "T133"), QStringLiteral("1238.715"));
        SurfaceTest::VerifyStampRowsUntouched(*module, m_project);
    }

    // Both sections as PDF files started from the module as the pages'
    // buttons start them: the page counts, the Cyrillic text of the pages.
    void pdfThroughTheModule()
    {
        // The report manager and the formula pictures, as the application
        // directory holds them.
        std::unique_ptr<QuorelTest::CPlacedReportManager> placed(
            new QuorelTest::CPlacedReportManager(QStringLiteral("QuorelWarmSquare"), SurfaceTest::FormulaPictures()));
        QVERIFY(placed->Placed());
        ModulePtr module = Created();
        QVERIFY(!module->StartReport(2, ReportPdf)); // no report manager before the layout
        QVERIFY(module->CreateLayout(&m_project, m_holder.get()));
        QuorelTest::ClearAnswers();
        QVERIFY(module->GetReportManager());
        module->GetData() = LoopedArea();
        QCOMPARE(module->ReportPageCount(2), 3);
        QCOMPARE(module->ReportPageCount(3), 2);
        QCOMPARE(module->ReportPageCount(1), 0);

        QTemporaryDir dir;
        const QString heat = dir.filePath(QStringLiteral("обогрев.pdf"));
        QuorelTest::AnswerNextFileDialog(heat, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        QVERIFY(module->StartReport(2, ReportPdf));
        QVERIFY(QFileInfo(heat).size() > 0);
        const QString hydraulic = dir.filePath(QStringLiteral("гидравлика.pdf"));
        QuorelTest::AnswerNextFileDialog(hydraulic, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        QVERIFY(module->StartReport(3, ReportPdf));
        QVERIFY(QFileInfo(hydraulic).size() > 0);

        // The workbook of the heat report is written by the module itself.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
        QVERIFY(module->StartReport(2, ReportWorkbook));
        auto* manager = static_cast<CQuorelReportManager*>(module->GetReportManager());
        QFile::remove(manager->GetLastWorkbookPath());
        QCOMPARE(CellText(manager->GetWorkbookSheet(), "S138"), QStringLiteral("57"));
        // The pipe table of the heat report: Ø 20 / 16 mm, λ 0.43, as step 1
        // shows them, never 20.00 / 16.00.
        QCOMPARE(manager->GetText(7), QStringLiteral("20"));
        QCOMPARE(manager->GetText(8), QStringLiteral("16"));
        QCOMPARE(manager->GetText(10), QStringLiteral("0.43"));
        // There is no section 1.
        const std::size_t cells = manager->GetWorkbookSheet()->Cells().size();
        module->WriteReportSection(1);
        QCOMPARE(manager->GetWorkbookSheet()->Cells().size(), cells);
        QVERIFY(module->GetSectionTitle(1).isEmpty());
        QCOMPARE(module->GetSectionTitle(2), QStringLiteral("Расчёт обогрева открытых площадок"));

        module.reset();
        placed.reset();

        if (!(QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext"))))
            QSKIP("poppler-utils is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(heat), 3);
        QVERIFY(QuorelTest::PdfPageText(heat, 1).contains(QStringLiteral("Исходные данные")));
        QVERIFY(QuorelTest::PdfPageText(heat, 1).contains(QStringLiteral("Москва")));
        QVERIFY(QuorelTest::PdfPageText(heat, 2).contains(QStringLiteral("Слои площадки")));
        QVERIFY(QuorelTest::PdfPageText(heat, 3).contains(QStringLiteral("Расчетные данные")));
        QVERIFY(QuorelTest::PdfPageText(heat, 3).contains(QStringLiteral("94422.64")));
        QCOMPARE(QuorelTest::PdfPageCount(hydraulic), 2);
        QVERIFY(QuorelTest::PdfPageText(hydraulic, 1).contains(QStringLiteral("Гидравлический расчёт")));
        QVERIFY(QuorelTest::PdfPageText(hydraulic, 2).contains(QStringLiteral("Данные о коллекторах")));
        QVERIFY(QuorelTest::PdfPageText(hydraulic, 2).contains(QStringLiteral("2562.252")));
    }
};

QTEST_MAIN(TestWarmSquareReport)
#include "tst_warmsquare_report.moc"
