// The report of the SP water module through the real report manager: page
// counts, the cells of a section on the sheet model, a report of three
// pages as a workbook and as a PDF (pages, Cyrillic text).

#include "IQuorelAddonModule.h"
#include "ModalAnswerer.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "SP_Calculation.h"
#include "SP_Report.h"
#include "UserNumber.h"
#include "WaterSPTestData.h"
#include "WorkbookSheet.h"

#include <QTemporaryDir>
#include <QSet>
#include <QtTest>

using namespace QuorelWaterExpenceSP;
using R = QuorelWaterExpenceSP::SectionResults;
using namespace QuorelInterfaces;
using QuorelReportManager::CCellRange;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;

namespace
{

const int kRowsPerPage = 50; // landscape

// Landscape pages of 50 rows, columns A to Y.
class CRecordingManager : public QuorelTest::CRecordingReportManager
{
public:
    explicit CRecordingManager(IReportManager* target) : CRecordingReportManager(target, kRowsPerPage, 24) {}
};

class CReportSource : public QuorelTest::CReportDataStub
{
public:
    const std::set<Section>* sections = nullptr;
    CRecordingManager* recorder = nullptr;
    void WriteReportSection(int) override { writeSectionsReport(recorder, *sections); }
};

std::set<Section> Sections(int count, int consumers)
{
    static const QSharedPointer<ExpensesTableManager> table(new ExpensesTableManager);
    std::set<Section> sections;
    for (int s = 1; s <= count; ++s)
    {
        Section section(QStringLiteral("Участок %1").arg(s));
        for (int c = 1; c <= consumers; ++c)
        {
            ConsumerParams consumer(c);
            consumer.ConsumerName = QStringLiteral("Жилые здания: квартиры %1").arg(c);
            consumer.ConsumerUnit = QStringLiteral("1 житель");
            consumer.NumConsumers = 10 * c;
            consumer.NumDevices = 12;
            consumer.ExpenseDayGeneral = 180;
            consumer.ExpenseDayGVS = 70;
            consumer.DrawDuration = 24;
            section.Consumers.insert(consumer);
        }
        calculateSection(table, section);
        sections.insert(section);
    }
    return sections;
}

} // namespace

class TestWaterSPReport : public QObject
{
    Q_OBJECT

    QuorelTest::COwnReportManager m_manager;
    ProjectData m_project;

    const CWorkbookSheet* MakeWorkbook(CRecordingManager& recorder, CReportSource& source,
                                       const std::set<Section>& sections)
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        source.sections = &sections;
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportWorkbook, &m_project, 1, writeSectionsReport(nullptr, sections),
                                  true);
        writeSectionsReport(&recorder, sections);
        QFile::remove(m_manager->GetLastWorkbookPath());
        return m_manager->GetWorkbookSheet();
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

    void pageCounts()
    {
        QCOMPARE(writeSectionsReport(nullptr, {}), 1);
        QCOMPARE(writeSectionsReport(nullptr, Sections(1, 2)), 1);
        // Sections of 27 rows (with the blank row before every later one):
        // page 1 holds rows 4 to 40.
        QCOMPARE(writeSectionsReport(nullptr, Sections(6, 5)), 5);
    }

    void sectionCells()
    {
        const std::set<Section> sections = Sections(1, 2);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.recorder = &recorder;
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        // One section with two consumers: rows 4 to 24.
        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("Участок 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "A5"), QStringLiteral("Исходные данные"));
        QCOMPARE(QuorelTest::CellText(sheet, "A6"), QStringLiteral("Потребитель или прибор"));
        // The header: each count in two columns, the unit of the hourly
        // flows over their three columns.
        const struct
        {
            const char* cell;
            const char* text;
        } header[] = {{"M6", "Ед. изм."},
                      {"P6", "Количество"},
                      {"P7", "Потреб."},
                      {"R7", "Приб."},
                      {"T6", "Средний часовой расход, л/час"},
                      {"T7", "Общий"},
                      {"V7", "ХВС"},
                      {"X7", "ГВС"}};
        for (const auto& h : header)
            QCOMPARE(QuorelTest::CellText(sheet, h.cell), QString::fromUtf8(h.text));
        QCOMPARE(QuorelTest::CellText(sheet, "A8"), QStringLiteral("Жилые здания: квартиры 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "M8"), QStringLiteral("1 житель"));
        // 10 residents x 110 l cold over 24 h = 45.8333 l/h, three decimals;
        // total 10 x 180 / 24 = 75, no tail of zeros.
        QCOMPARE(QuorelTest::CellText(sheet, "V8"), QStringLiteral("45.833"));
        QCOMPARE(QuorelTest::CellText(sheet, "T8"), QStringLiteral("75"));
        QCOMPARE(QuorelTest::CellText(sheet, "P10"), QStringLiteral("20"));
        QCOMPARE(QuorelTest::CellText(sheet, "R10"), QStringLiteral("12"));
        QCOMPARE(QuorelTest::CellText(sheet, "A12"), QStringLiteral("ИТОГО"));
        QCOMPARE(QuorelTest::CellText(sheet, "P12"), QStringLiteral("30"));
        QCOMPARE(QuorelTest::CellText(sheet, "R12"), QStringLiteral("24"));
        QCOMPARE(QuorelTest::CellText(sheet, "T12"), QStringLiteral("225"));
        QCOMPARE(QuorelTest::CellText(sheet, "A13"), QStringLiteral("Удельный средний часовой расход"));
        // 225 l/h over 24 devices = 9.375 l/h, the digits it has.
        QCOMPARE(QuorelTest::CellText(sheet, "T13"), QStringLiteral("9.375"));
        // The workbook keeps the numbers themselves, their cells show the
        // decimals of the page: 10 x 110 / 24 = 45.8333... l/h, 9.375 l/h,
        // the counts whole, a second flow below 1 l/s with up to four
        // significant digits.
        const struct
        {
            const char* cell;
            double value;
            const char* format;
        } numbers[] = {{"V8", 10 * 110 / 24.0, "0.000"}, // 45.8333: three decimals
                       {"X8", 10 * 70 / 24.0, "0.000"},  // 29.1667
                       {"T13", 225.0 / 24, "0.000"},     // 9.375
                       {"P10", 20, "0"},
                       {"R12", 24, "0"},
                       {"N18", sections.begin()->Results[SectionResults::SecGeneral], nullptr}};
        const double second = sections.begin()->Results[SectionResults::SecGeneral];
        QVERIFY(second > 0.1 && second < 1.0);
        const QString secondText = QuorelAuxiliary::ShownValue(second, 3);
        QCOMPARE(QuorelTest::CellText(sheet, "N18"), secondText);
        for (const auto& n : numbers)
        {
            const auto* cell = QuorelTest::CellAt(sheet, n.cell);
            QVERIFY2(cell && cell->isNumber, n.cell);
            QVERIFY2(qFuzzyCompare(cell->number, n.value), n.cell);
            // The second flow: as many decimals as its text shows (3 or 4).
            const QString format = n.format ? QString::fromLatin1(n.format)
                                            : QStringLiteral("0.") + QString(secondText.size() - 2, QLatin1Char('0'));
            QCOMPARE(cell->NumberFormat(), format);
        }
        QCOMPARE(QuorelTest::CellText(sheet, "A15"), QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"));
        QCOMPARE(QuorelTest::CellText(sheet, "A18"), QStringLiteral("Секундный (без циркуляции), л/сек"));
        QCOMPARE(QuorelTest::CellText(sheet, "N18"),
                 designValueText(sections.begin()->Results, SectionResults::SecGeneral).remove(reconstructedMark()));
        QVERIFY(QuorelTest::CellAt(sheet, "N18")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "N19"), QString());
        QCOMPARE(QuorelTest::CellText(sheet, "A24"), QStringLiteral("Максимальный суточный, м3/сутки"));
        // 24 devices: a reconstructed row of the flow table. Its values carry
        // the footnote sign beside them and the note line closes the block.
        QCOMPARE(QuorelTest::CellText(sheet, "P18"), QStringLiteral("*"));
        QCOMPARE(QuorelTest::CellText(sheet, "A25"), reconstructedNote());
        // Hot water, q = 3.646 l/h, lies under the table's first column: its
        // values are that column's, marked, and a note line says so.
        QCOMPARE(QuorelTest::CellText(sheet, "V18"), reconstructedMark() + belowTableMark());
        QCOMPARE(QuorelTest::CellText(sheet, "A26"),
                 belowTableMark()
                     + QStringLiteral(" Удельный средний часовой расход (ГВС) q = 3.646 л/ч меньше наименьшего в "
                                      "таблице расчётных расходов (4 л/ч): секундный и максимальный часовой расходы "
                                      "(ГВС) приняты при q = 4 л/ч."));
        // One value, one text: the note says the hot water's specific flow
        // with the digits its cell shows.
        QCOMPARE(QuorelTest::CellText(sheet, "X13"), QStringLiteral("3.646"));
        QVERIFY(QuorelTest::CellText(sheet, "A26").contains(QStringLiteral("q = ") + QuorelTest::CellText(sheet, "X13")
                                                             + QStringLiteral(" л/ч")));
        QCOMPARE(QuorelTest::CellText(sheet, "A27"), QString());
        bool merged = false;
        for (const CCellRange& range : sheet->Merges())
            merged = merged || range.ToString() == QStringLiteral("A8:L9");
        QVERIFY(merged);
    }

    // Which design values carry the footnote sign: those read from a
    // reconstructed row of the flow table, not those of a published row and
    // not those the table does not give (average and daily flows).
    void reconstructedValuesMarked()
    {
        static const QSharedPointer<ExpensesTableManager> table(new ExpensesTableManager);
        // Row 1000 is published; q 10 + 20 hits stored cells.
        ConsumerParams devices = meanConsumer(1, 1000, 10, 20, 10);
        Section published(QStringLiteral("Участок 1"));
        published.Consumers.insert(devices);
        calculateSection(table, published);
        {
            CRecordingManager recorder(m_manager);
            CReportSource source;
            source.recorder = &recorder;
            const std::set<Section> sections{published};
            const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, sections);
            QVERIFY(sheet);
            QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
            QCOMPARE(QuorelTest::CellText(sheet, "A10"), QStringLiteral("ИТОГО"));
            QCOMPARE(QuorelTest::CellText(sheet, "P10"), QStringLiteral("1000"));
            QCOMPARE(QuorelTest::CellText(sheet, "R10"), QStringLiteral("1000"));
            // One consumer: flows on rows 16 to 22, nothing after them.
            QCOMPARE(QuorelTest::CellText(sheet, "A16"), QStringLiteral("Секундный (без циркуляции), л/сек"));
            QCOMPARE(QuorelTest::CellText(sheet, "N16"), QStringLiteral("15.9")); // row 1000, q 30
            QCOMPARE(QuorelTest::CellText(sheet, "P16"), QString());
            QCOMPARE(QuorelTest::CellText(sheet, "A22"), QStringLiteral("Максимальный суточный, м3/сутки"));
            QCOMPARE(QuorelTest::CellText(sheet, "A23"), QString());
        }

        Section reconstructed(QStringLiteral("Участок 1"));
        devices = meanConsumer(1, 24, 10, 20, 10); // row 24 is reconstructed
        reconstructed.Consumers.insert(devices);
        calculateSection(table, reconstructed);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.recorder = &recorder;
        const std::set<Section> sections{reconstructed};
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        const SectionResults& r = reconstructed.Results;
        const struct
        {
            const char* value;
            const char* sign;
            int field;
        } marked[] = {{"N16", "P16", R::SecGeneral},     {"Q16", "S16", R::SecXVS},
                      {"T16", "V16", R::SecGVS},         {"W16", "Y16", R::SecSewage},
                      {"T17", "V17", R::SecCircGVS},     {"N20", "P20", R::MaxHourGeneral},
                      {"Q20", "S20", R::MaxHourXVS},     {"T20", "V20", R::MaxHourGVS},
                      {"W20", "Y20", R::MaxHourSewage}};
        for (const auto& cell : marked)
        {
            QCOMPARE(QuorelTest::CellText(sheet, cell.value), QuorelAuxiliary::ShownValue(r.values[cell.field], 3));
            QVERIFY2(QuorelTest::CellAt(sheet, cell.value)->isNumber, cell.value);
            QCOMPARE(QuorelTest::CellText(sheet, cell.sign), QStringLiteral("*"));
        }
        // The circulation flow, the average and the daily flows do not come
        // from the table: one merged cell each, no sign.
        for (const char* plain : {"V18", "P19", "S19", "P21", "P22"})
            QCOMPARE(QuorelTest::CellText(sheet, plain), QString());
        // 24 residents x 200 l/day of hot water over 10 h.
        QCOMPARE(QuorelTest::CellText(sheet, "T19"), QStringLiteral("480"));
        QCOMPARE(QuorelTest::CellText(sheet, "A23"), reconstructedNote());
        QCOMPARE(QuorelTest::CellText(sheet, "A24"), QString());
        QStringList merges;
        for (const CCellRange& range : sheet->Merges())
            merges << range.ToString();
        QVERIFY(merges.contains(QStringLiteral("N16:O16")));
        QVERIFY(merges.contains(QStringLiteral("N19:P19")));
    }

    // Ten baths by devices lie past the table: their design flows are no
    // values; and the norm gives the baths' hourly flow while they draw, no
    // mean one, so the mean hourly, daily and maximum daily flows are no
    // values either, the baths' row shows no mean flow and the specific
    // flow is named after q0,hr. The note lines say why and what to enter
    // instead, each line whole on the report's width, numbers with a
    // decimal point.
    void bathsByDevicesNoted()
    {
        static const QSharedPointer<ExpensesTableManager> table(new ExpensesTableManager);
        ConsumerParams baths(1);
        baths.CalcType = CalcByDevices;
        baths.ConsumerName = QStringLiteral("Ванна со смесителем (в том числе общим для ванн и умывальника)");
        baths.Device.SubDeviceName = baths.ConsumerName;
        baths.NumDevices = 10;
        baths.Device.ExpenseXVS = 200;
        baths.Device.ExpenseGVS = 200;
        baths.DrawDuration = 24;
        Section section(QStringLiteral("Участок 1"));
        section.Consumers.insert(baths);
        calculateSection(table, section);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.recorder = &recorder;
        const std::set<Section> sections{section};
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        // The baths' row and the totals: no mean flow.
        for (const char* cell : {"T8", "V8", "X8", "T10", "V10", "X10"})
            QCOMPARE(QuorelTest::CellText(sheet, cell), undeterminedText());
        QCOMPARE(QuorelTest::CellText(sheet, "R8"), QStringLiteral("10"));
        QCOMPARE(QuorelTest::CellText(sheet, "A11"), QStringLiteral("Удельный часовой расход по q0,hr"));
        QCOMPARE(QuorelTest::CellText(sheet, "T11"), QStringLiteral("300"));
        QCOMPARE(QuorelTest::CellText(sheet, "N16"), undeterminedText());
        // Mean hourly (19), mean daily (21), maximum daily (22): no values,
        // sewage included.
        for (const char* cell : {"N19", "Q19", "T19", "W19", "N21", "Q21", "T21", "W21", "N22", "Q22", "T22", "W22"})
            QCOMPARE(QuorelTest::CellText(sheet, cell), undeterminedText());
        // Flows on rows 16 to 22, then the three flow notes and the two lines of advice.
        QVERIFY(QuorelTest::CellText(sheet, "A23").contains(QStringLiteral("по q0,hr (общий) q = 300 л/ч")));
        QCOMPARE(QuorelTest::CellText(sheet, "A26"), byDevicesNotes().first());
        QCOMPARE(QuorelTest::CellText(sheet, "A27"), byDevicesNotes().last());
        QCOMPARE(QuorelTest::CellText(sheet, "A28"), QString());
    }

    // The report shows a flow as the page shows it: two decimals, a value
    // below 1 with up to four significant digits, never 0.00 for the
    // circulation flow of an insulated pipe of 10 m and 20 mm at 20 degC:
    // 0.036738 x 20 x 10 x 0.4 x 50 = 146.952 W, 146.952 / (4187 x 8) =
    // 0.0043871 l/s, shown 0.004387. (The note lines write their numbers
    // with a decimal point too: sectionCells.)
    void flowsShownWithTheirDigits()
    {
        static const QSharedPointer<ExpensesTableManager> table(new ExpensesTableManager);
        Section section = smallCirculationSection();
        calculateSection(table, section);
        QVERIFY(std::fabs(section.Results[R::CircGVS] - 146.952 / 33496.0) < 1e-15);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.recorder = &recorder;
        const std::set<Section> sections{section};
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(QuorelTest::CellText(sheet, "A23"), QStringLiteral("Секундный циркуляционный, л/сек"));
        QCOMPARE(QuorelTest::CellText(sheet, "T23"), QStringLiteral("0.004387"));
        QCOMPARE(QuorelTest::CellText(sheet, "T23"), designValueText(section.Results, R::CircGVS));
        const auto* cell = QuorelTest::CellAt(sheet, "T23");
        QVERIFY(cell && cell->isNumber);
        QCOMPARE(cell->NumberFormat(), QStringLiteral("0.000000"));
        // A value of 1 or more with the digits it has, no tail of zeros
        // (row 1000, q 30: 15.9 l/s).
        QCOMPARE(QuorelTest::CellText(sheet, "N21"), QStringLiteral("15.9"));
    }

    // The circulation pipes of a section follow its consumers, as the
    // section dialog lists them: the given values with their digits, the
    // losses as results. The insulated pipe of 10 m, 20 mm in air of
    // 20 degC loses 0.036738 x 20 x 10 x (1 - 0.6) x (70 - 20) = 146.952 W;
    // a bare one of 12.5 m, 32 mm in air of 18.5 degC 0.036738 x 32 x 12.5 x
    // (70 - 18.5) = 756.8028 W; together 903.7548 W. Rows: the section from
    // row 4, its consumer on 8 and 9, the totals on 10 and 11, a blank row,
    // the caption on 13, the header on 14, the pipes on 15 and 16, their
    // total on 17; the design values after a blank row, from row 19.
    void circulationPipesInWorkbookAndPdf()
    {
        static const QSharedPointer<ExpensesTableManager> table(new ExpensesTableManager);
        Section section = smallCirculationSection();
        SectionCirculation bare(2);
        bare.Length = 12.5;
        bare.DiameterExternal = 32;
        bare.Temp = 18.5;
        section.Circulations.insert(bare);
        calculateSection(table, section);
        QVERIFY(std::fabs(section.Results[R::CircHeatLoss] - 903.7548) < 1e-9);
        const std::set<Section> sections{section};
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.recorder = &recorder;
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(QuorelTest::CellText(sheet, "A13"), QStringLiteral("ЦИРКУЛЯЦИОННЫЕ ТРУБОПРОВОДЫ"));
        const QStringList header{QStringLiteral("Участок"), QStringLiteral("Длина, м"), QStringLiteral("Диаметр, мм"),
                                 QStringLiteral("Темп. окр. среды, °C"), QStringLiteral("Изоляция"),
                                 QStringLiteral("Потери, Вт")};
        const QStringList first{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("20"),
                                QStringLiteral("Да"), QStringLiteral("146.952")};
        const QStringList second{QStringLiteral("2"), QStringLiteral("12.5"), QStringLiteral("32"),
                                 QStringLiteral("18.5"), QStringLiteral("Нет"), QStringLiteral("756.803")};
        const char* const columns[] = {"A", "D", "H", "L", "Q", "T"};
        for (int k = 0; k < 6; ++k)
        {
            const QByteArray column(columns[k]);
            QCOMPARE(QuorelTest::CellText(sheet, (column + "14").constData()), header.at(k));
            QCOMPARE(QuorelTest::CellText(sheet, (column + "15").constData()), first.at(k));
            QCOMPARE(QuorelTest::CellText(sheet, (column + "16").constData()), second.at(k));
        }
        QCOMPARE(QuorelTest::CellText(sheet, "A17"), QStringLiteral("ИТОГО"));
        QCOMPARE(QuorelTest::CellText(sheet, "T17"), QStringLiteral("903.755"));
        const auto* loss = QuorelTest::CellAt(sheet, "T15");
        QVERIFY(loss && loss->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "A19"), QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"));
        // A section without pipes has no such rows: its design values
        // follow its totals after a blank row.
        QCOMPARE(writeSectionsReport(nullptr, sections), 1);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("циркуляция.pdf"));
        CRecordingManager pdfRecorder(m_manager);
        source.recorder = &pdfRecorder;
        QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportPdf, &m_project, 1, writeSectionsReport(nullptr, sections), true);
        QVERIFY(QFileInfo(file).size() > 0);
        QVERIFY2(pdfRecorder.Problems().isEmpty(), qPrintable(pdfRecorder.Problems()));
        if (!(QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext"))))
            QSKIP("poppler-utils is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(file), 1);
        const QString text = QuorelTest::PdfPageText(file, 1);
        for (const char* shown : {"ЦИРКУЛЯЦИОННЫЕ ТРУБОПРОВОДЫ", "146.952", "756.803", "903.755", "12.5", "18.5"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    // A section whose consumers run over the sheet's end: the table goes on
    // on the next sheet under its two header rows again (the first rows of
    // that page), and every consumer of the section is written once.
    void consumersTableHeaderOnEverySheet()
    {
        // 30 consumers of two rows each: the first page holds the title block
        // (rows 4 to 7) and consumers up to row 40; the rest go on page 2.
        const std::set<Section> sections = Sections(1, 30);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.recorder = &recorder;
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QVERIFY(recorder.page >= 2);
        // Page 2 begins at row 51; its first writable row is 53.
        QCOMPARE(QuorelTest::CellText(sheet, "A53"), QStringLiteral("Потребитель или прибор"));
        QCOMPARE(QuorelTest::CellText(sheet, "M53"), QStringLiteral("Ед. изм."));
        QCOMPARE(QuorelTest::CellText(sheet, "P53"), QStringLiteral("Количество"));
        QCOMPARE(QuorelTest::CellText(sheet, "P54"), QStringLiteral("Потреб."));
        QCOMPARE(QuorelTest::CellText(sheet, "R54"), QStringLiteral("Приб."));
        QCOMPARE(QuorelTest::CellText(sheet, "T54"), QStringLiteral("Общий"));
        QVERIFY(QuorelTest::CellText(sheet, "A55").startsWith(QStringLiteral("Жилые здания: квартиры ")));
        int headers = 0;
        QSet<QString> consumers;
        for (const auto& w : recorder.written)
        {
            if (w.text == QStringLiteral("Потребитель или прибор"))
                ++headers;
            if (w.text.startsWith(QStringLiteral("Жилые здания: квартиры ")))
                consumers.insert(w.text);
        }
        // The consumers take two pages (the design values follow on a third).
        QCOMPARE(headers, 2);
        QCOMPARE(consumers.size(), 30);
        // The page count the page asks for counts the header written again.
        QCOMPARE(writeSectionsReport(nullptr, sections), recorder.page);
    }

    void threePagesWorkbookAndPdf()
    {
        const std::set<Section> sections = Sections(4, 4);
        const int pages = writeSectionsReport(nullptr, sections);
        QCOMPARE(pages, 3);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.recorder = &recorder;
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, sections);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.page, 3);
        // The notes line and stamp rows of the pages are the report manager's:
        // no cell of the module below row 40 on page 1.
        for (const auto& w : recorder.written)
            QVERIFY(w.page != 1 || w.range.lastRow + 1 <= 40);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("вода.pdf"));
        CRecordingManager pdfRecorder(m_manager);
        source.recorder = &pdfRecorder;
        QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportPdf, &m_project, 1, pages, true);
        QVERIFY(QFileInfo(file).size() > 0);
        QVERIFY2(pdfRecorder.Problems().isEmpty(), qPrintable(pdfRecorder.Problems()));
        if (!(QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext"))))
            QSKIP("poppler-utils is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(file), 3);
        QVERIFY(QuorelTest::PdfPageText(file, 1).contains(QStringLiteral("Участок 1")));
        // The headers stand whole, each on a line of its own.
        const QStringList lines = QuorelTest::PdfPageText(file, 1).split(QLatin1Char('\n'));
        for (const char* text : {"Ед. изм.", "Потреб.", "Приб.", "Средний часовой расход, л/час", "Общий", "ХВС"})
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [text](const QString& line) { return line.trimmed() == QString::fromUtf8(text); }),
                     text);
        QVERIFY(QuorelTest::PdfPageText(file, 3).contains(QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ")));
    }
};

QTEST_MAIN(TestWaterSPReport)
#include "tst_watersp_report.moc"
