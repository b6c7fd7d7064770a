// The chimney report on the real report manager: the cells of the first page
// and of the section table on the sheet model of a workbook, recorded so that
// no cell reaches the stamp, the notes line or another cell, a section table
// of 30 sections over three pages, the page count, and the PDF file of the
// page's button.

#include "FieldKeys.h"
#include "CA_Report.h"
#include "CQuorelChimneyAerodynamics.h"
#include "CChimneySectionDialog.h"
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

// A section as calculated: the first section of the end-to-end chimney
// (insulated steel, round 0.2 m, vertical 5 m, 20 degC around, a 90° bend)
// below a 100 kW gas boiler: exponent 2.9 * 3.6 * pi * 0.2 * 5 / (1.38 * 162.318678)
// = 0.1464208, cooling 180 * (1 - exp(-0.1464208)) = 24.5170550, mean of the profile
// 20 + 24.5170550 / 0.1464208 = 187.4424287; flow 11.657609 * 13.92384 / 3600 * (187.4424287 / 273 + 1)
// = 0.0760464 m3/s, velocity 0.0760464 / (pi 0.04 / 4) = 2.4206322, weight 1.26 * 273 / 460.4424287
// = 0.7470641, loss (25 * 0.02 + 0.9) * 2.4206322^2 * 0.7470641 / 19.62 = 0.3123522.
ChimneySection Section(const QString& name, int position, int shape)
{
    ChimneySection s(name);
    s.SerialNumber = 0; // the page gives every section its place
    s.PosLengthTotal = 5.0;
    s.SizeTotal = 0.2;
    s.TempAround = 20.0;
    s.TempDelta = 24.5170550;
    s.TempOut = 175.4829450;
    s.TempAver = 187.4424287;
    s.ExpenditoryVolume = 0.0760464;
    s.GasVelocity = 2.4206322;
    s.GasWeight = 0.7470641;
    s.KMSSum = 0.9;
    s.PressureLoss = 0.3123522;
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
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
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
        QCOMPARE(QuorelTest::CellText(sheet, "P8"), QStringLiteral("100"));
        QVERIFY(QuorelTest::CellAt(sheet, "P8")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "P10"), QStringLiteral("11"));
        QCOMPARE(QuorelTest::CellText(sheet, "P16"), QStringLiteral("-25"));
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
                                       QuorelTest::NumberCellMismatch(sheet, "P8", 100, 0)})
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // 11.6576 * 13.92384 = 162.3187
        QCOMPARE(QuorelTest::CellText(sheet, "P33"), QStringLiteral("162.32"));
        QCOMPARE(QuorelTest::CellText(sheet, "B39"), QStringLiteral("Самотяга"));
        // No section: nothing to judge, no draught, resistance or mean
        // temperature shown (the page's fields are empty too), no verdict.
        for (const char* cell : {"P35", "P37", "P39"})
            QVERIFY2(QuorelTest::CellText(sheet, cell).isEmpty(), cell);
        QVERIFY(QuorelTest::CellText(sheet, "S16").isEmpty());
        QVERIFY(QuorelTest::CellText(sheet, "A41").isEmpty());
        QVERIFY(QuorelTest::CellText(sheet, "A54").isEmpty());

        // With a section, 3.0 of draught against 4.5 of resistance: 1.5 short.
        ChimneyData withSection = Boiler();
        withSection.Sections.insert(Section(QStringLiteral("Участок 1"), 0, 0));
        CRecorder recorder2(Manager());
        sheet = Workbook(withSection, recorder2);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "S16"),
                 QStringLiteral("Аэродинамическое сопротивление превышает\nсамотягу дымовой трубы на 1.5 мм. вод. ст."));

        // Draught equal to the resistance: the first text, on one line, with 0.
        ChimneyData even = withSection;
        even.SelfDraft = 4.5;
        CRecorder again(Manager());
        sheet = Workbook(even, again);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "S16"),
                 QStringLiteral("Самотяга дымовой трубы превышает аэродинамическое сопротивление на 0 мм. вод. ст."));
    }

    // The report shows the numbers as the page and the section dialog show
    // them: a 100 kW gas boiler at -25 degC outdoors entered on the page,
    // a vertical section of 5 m, 0.2 m across, and a short wide one whose
    // small loss and velocity need their significant digits; without a load
    // the sections' gas cells are empty, as the dialog's fields are.
    void digitsAsThePageShowsThem()
    {
        CTab_01* page = Page();
        m_module->ResetData();
        for (QLineEdit* edit : {page->m_ebPower, page->m_ebTemperatureEnv})
        {
            edit->setText(edit == page->m_ebPower ? QStringLiteral("100") : QStringLiteral("-25"));
            QuorelTest::LeaveField(edit);
        }
        auto section = [](const char* vertical, const char* diameter) {
            QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([=](CChimneySectionDialog* d) {
                d->m_ebLengthHorz->setText(QStringLiteral("0"));
                d->m_ebLengthVert->setText(QLatin1String(vertical));
                d->m_ebFormD->setText(QLatin1String(diameter));
                d->m_cbMaterial->setCurrentText(QStringLiteral("Сталь утепленная"));
                d->m_ebKMS3->setText(QStringLiteral("1"));
                d->m_pOkBtn->click();
            });
        };
        section("5", "0.2");
        page->m_pAddSectionBtn->click();
        section("0.5", "0.6");
        page->m_pAddSectionBtn->click();
        QCOMPARE(page->GetData().Sections.size(), std::size_t(2));

        // What the section dialog shows of each section, in name order.
        const char* columns[] = {"C", "D", "F", "G", "H", "I", "K", "M", "O", "P"};
        auto cellText = [](const CWorkbookSheet* sheet, const char* column, int row) {
            return QuorelTest::CellText(sheet, (QByteArray(column) + QByteArray::number(row)).constData());
        };
        auto dialogTexts = [page](int row) {
            QStringList texts;
            page->m_pSectionsTable->setCurrentCell(row, 0);
            QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([&texts](CChimneySectionDialog* d) {
                for (const QLineEdit* e : {d->m_ebLengthTotal, d->m_ebFormTotal, d->m_ebTempDelta, d->m_ebTempOut,
                                           d->m_ebTempAver, d->m_ebExpenditoryVolume, d->m_ebGasVelocity,
                                           d->m_ebGasWeight, d->m_ebKMSSum, d->m_ebPressureLoss})
                    texts << e->text();
                d->reject();
            });
            page->m_pModSectionBtn->click();
            return texts;
        };
        const QStringList first = dialogTexts(0);
        const QStringList second = dialogTexts(1);
        // 0.5 m of 0.6 m across: a loss below 0.01 mm w.c. with its four significant digits.
        QVERIFY2(second.last().startsWith(QStringLiteral("0.00")) && second.last().size() > 5,
                 qPrintable(second.join(QLatin1Char(' '))));
        QVERIFY(first.at(3).contains(QLatin1Char('.')));

        CRecorder recorder(Manager());
        const CWorkbookSheet* sheet = Workbook(page->GetData(), recorder);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        page->updateControls(); // the inputs as the page shows the values stored, not as typed
        const std::pair<const char*, const QLineEdit*> pageCells[] = {
            {"P8", page->m_ebPower},
            {"P10", page->m_ebChimneyHeight},
            {"P12", page->m_ebAirExcess},
            {"P14", page->m_ebTemperature},
            {"P16", page->m_ebTemperatureEnv},
            {"P18", page->m_ebKPD},
            {"P27", page->m_ebExpenditory},
            {"P29", page->m_ebAirRequirement},
            {"P31", page->m_ebBurningVolumeSpecific},
            {"P33", page->m_ebBurningVolumeNorm},
            {"P35", page->m_ebFullResistance},
            {"P37", page->m_ebAverageTemp},
            {"P39", page->m_ebSelfDraft}};
        for (const auto& cell : pageCells)
            QCOMPARE(QuorelTest::CellText(sheet, cell.first), cell.second->text());
        // 0.2 x 0.2: a resistance below 1 with its significant digits, as the page.
        QVERIFY2(page->m_ebFullResistance->text().size() > 4, qPrintable(page->m_ebFullResistance->text()));
        QCOMPARE(QuorelTest::CellText(sheet, "S16"),
                 QString(page->m_pAnswerLabel->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        for (int i = 0; i < 10; ++i)
        {
            QCOMPARE(cellText(sheet, columns[i], 56), first.at(i));
            QCOMPARE(cellText(sheet, columns[i], 58), second.at(i));
        }

        // No load: the gas results are none, on the page, in the dialog and in the report.
        page->m_ebPower->setText(QStringLiteral("0"));
        QuorelTest::LeaveField(page->m_ebPower);
        const QStringList none = dialogTexts(0);
        CRecorder again(Manager());
        sheet = Workbook(page->GetData(), again);
        QVERIFY(sheet);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(cellText(sheet, columns[i], 56), none.at(i));
        QCOMPARE(none.at(0), QStringLiteral("5"));
        QVERIFY(none.at(2).isEmpty() && none.at(9).isEmpty());
        QVERIFY(QuorelTest::CellText(sheet, "S16").isEmpty());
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
        QCOMPARE(QuorelTest::CellText(sheet, "D54"), QStringLiteral("Ø, м")); // the diameter
        // As the section dialog shows them: 5 and 0.2, no tail of zeros.
        QCOMPARE(QuorelTest::CellText(sheet, "C56"), QStringLiteral("5"));
        QCOMPARE(QuorelTest::CellText(sheet, "D56"), QStringLiteral("0.2"));
        // The section dialog's digits, as every result shows: at most three
        // decimals, below 1 four significant digits, no tail of zeros
        // (cooling 24.517055, end 175.482945, mean 187.442429, velocity
        // 2.420632).
        QCOMPARE(QuorelTest::CellText(sheet, "F56"), QStringLiteral("24.517"));
        QCOMPARE(QuorelTest::CellText(sheet, "G56"), QStringLiteral("175.483"));
        QCOMPARE(QuorelTest::CellText(sheet, "H56"), QStringLiteral("187.442"));
        QCOMPARE(QuorelTest::CellText(sheet, "I56"), QStringLiteral("0.07605"));
        QCOMPARE(QuorelTest::CellText(sheet, "K56"), QStringLiteral("2.421"));
        QCOMPARE(QuorelTest::CellText(sheet, "M56"), QStringLiteral("0.7471"));
        QCOMPARE(QuorelTest::CellText(sheet, "O56"), QStringLiteral("0.9"));
        QCOMPARE(QuorelTest::CellText(sheet, "P56"), QStringLiteral("0.3124"));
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
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Page()->m_pReportExcelBtn->click();
        const CWorkbookSheet* sheet = Manager()->GetWorkbookSheet();
        QVERIFY(sheet);
        QFile::remove(Manager()->GetLastWorkbookPath());
        QCOMPARE(QuorelTest::CellText(sheet, "P8"), QStringLiteral("100"));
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

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Page()->m_pReportExcelBtn->click();
        QVERIFY(Manager()->GetWorkbookSheet());
        QFile::remove(Manager()->GetLastWorkbookPath());
        QVERIFY(!m_module->IsModified());

        QTemporaryDir dir;
        QuorelTest::AnswerNextFileDialog(dir.filePath(QStringLiteral("труба")), QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Page()->m_pReportPDFBtn->click();
        QVERIFY(!m_module->IsModified());

        QuorelTest::RejectNextDialog(QStringLiteral("Print Preview"));
        Page()->m_pReportBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).className, QStringLiteral("QPrintPreviewDialog"));
        QVERIFY(!m_module->IsModified());
    }

    void thirtySectionsPdf()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        Page()->SetData(WithSections(30));
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("труба"));
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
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
