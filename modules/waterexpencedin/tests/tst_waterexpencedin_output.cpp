// The DIN report through the page's buttons and the report manager loaded by
// the module, as in the running program: the workbook's sheet model (cells,
// merges, frames, the stamp rows left to the report manager) and the PDF file
// (page count, Cyrillic text).

#include "CQuorelWaterExpenceDin.h"
#include "CTab_01.h"
#include "DIN_Report.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelWaterExpenceDin;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;

namespace
{

// Calculated values as a page holds them; devices "Прибор 000", "Прибор 001"
// ... with counts 1, 2, ...
CDinValues WithDevices(int count)
{
    CDinValues values;
    values.buildingType = QStringLiteral("Офис");
    values.consumerNumber = 12;
    values.expenditureCalcCold = 1.25;
    values.expenditureCalcHot = 0.5;
    values.expColdWaterMax = 3600.0 / 7; // 514.2857... l/day
    values.sumCold = 3.5;
    for (int i = 0; i < count; ++i)
        values.devices.insert({QStringLiteral("Прибор %1").arg(i, 3, 10, QLatin1Char('0')), i + 1, 0.1, 0.1});
    return values;
}

} // namespace

// One module laid out on the fixture database beside the report manager
// for every test function.
class TestWaterExpenceDinOutput : public QuorelTest::CModuleFixture<CQuorelWaterExpenceDin>
{
    Q_OBJECT

public:
    TestWaterExpenceDinOutput() : CModuleFixture(QuorelTest::LayoutPlace::BesideReportManager)
    {
        m_project.ObjectName = QStringLiteral("Школа №5");
        m_project.Developer = QStringLiteral("Иванов");
    }

private:

    CTab_01* Page() const { return m_module->GetPage(); }
    CQuorelReportManager* Manager() const { return static_cast<CQuorelReportManager*>(m_module->GetReportManager()); }

    // The workbook of the page's "Печать в Excel" button.
    const CWorkbookSheet* Workbook(const CDinValues& values)
    {
        Page()->SetValues(values);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Page()->Form().m_pReportExcelBtn->click();
        const CWorkbookSheet* sheet = Manager()->GetWorkbookSheet();
        if (sheet)
            QFile::remove(Manager()->GetLastWorkbookPath());
        return sheet;
    }

    // The first page's text of the PDF file of the page's "Печать в pdf"
    // button, saved in dir.
    QString PdfFirstPage(const QTemporaryDir& dir)
    {
        const QString base = dir.filePath(QStringLiteral("расходы"));
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Page()->Form().m_pReportPDFBtn->click();
        return QuorelTest::PdfPageText(base + QStringLiteral(".pdf"), 1).simplified();
    }

    // The stamp and notes rows of the last workbook hold what the report
    // manager writes there for this module and no more.
    void VerifyStampRowsUntouched()
    {
        const QStringList changed =
            QuorelTest::StampRowsChangedInWorkbook(Manager(), m_module->GetReportData(), m_project);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
    }

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        LayOutShared();
    }

    void firstPage()
    {
        const CDinValues values = WithDevices(3);
        const CWorkbookSheet* sheet = Workbook(values);
        QVERIFY(sheet);
        QCOMPARE(Manager()->GetPageCount(), 1);
        QVERIFY(Manager()->IsLandscape());
        QCOMPARE(sheet->GetName(), QStringLiteral("Потребность в воде по ДИН"));
        // The frame's title and note come from the module.
        QCOMPARE(QuorelTest::CellText(sheet, "C2"), QStringLiteral("Определение расчётных расходов воды"));
        QCOMPARE(QuorelTest::CellText(sheet, "A3"), QStringLiteral("Расчет ведется в соответствии с DIN 1988 ч.3"));

        // Input block.
        QCOMPARE(QuorelTest::CellText(sheet, "A5"), QStringLiteral("1. Исходные данные"));
        QVERIFY(QuorelTest::CellAt(sheet, "A5")->format.bold);
        QVERIFY(QuorelTest::CellAt(sheet, "A5")->format.italic);
        QCOMPARE(QuorelTest::CellAt(sheet, "A5")->format.fontSize, 10);
        QCOMPARE(QuorelTest::CellText(sheet, "B6"), QStringLiteral("Наименование характеристики"));
        QCOMPARE(QuorelTest::CellText(sheet, "J6"), QStringLiteral("Ед.изм."));
        QCOMPARE(QuorelTest::CellText(sheet, "L6"), QStringLiteral("Значение"));
        QCOMPARE(QuorelTest::CellText(sheet, "B7"), QStringLiteral("Назначение здания: "));
        QVERIFY(QuorelTest::CellAt(sheet, "B7")->format.italic);
        QVERIFY(!QuorelTest::CellAt(sheet, "B7")->format.centred);
        QCOMPARE(QuorelTest::CellText(sheet, "J7"), QStringLiteral("Офис"));
        QCOMPARE(QuorelTest::CellText(sheet, "J8"), QStringLiteral("сотрудник"));
        QCOMPARE(QuorelTest::CellText(sheet, "L8"), QStringLiteral("12"));
        QVERIFY(QuorelTest::CellAt(sheet, "L8")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "A9"), QStringLiteral("Установленные приборы (расход одного прибора ХВ / ГВ, л/с):"));
        // Device lines on rows 10 to 12, numbered 3 to 5 after the purpose
        // (1) and the consumers (2); names stay text.
        QCOMPARE(QuorelTest::CellText(sheet, "A10"), QStringLiteral("3"));
        QCOMPARE(QuorelTest::CellText(sheet, "B10"), QStringLiteral("Прибор 000 — 0.1 / 0.1"));
        QVERIFY(!QuorelTest::CellAt(sheet, "B10")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "J11"), QStringLiteral("шт"));
        QCOMPARE(QuorelTest::CellText(sheet, "A12"), QStringLiteral("5"));
        QCOMPARE(QuorelTest::CellText(sheet, "L12"), QStringLiteral("3"));
        QVERIFY(QuorelTest::CellText(sheet, "A13").isEmpty());

        // Results block.
        QCOMPARE(QuorelTest::CellText(sheet, "O5"), QStringLiteral("2. Результаты расчета"));
        QCOMPARE(QuorelTest::CellText(sheet, "P8"), QStringLiteral("Расчетный расход холодной воды"));
        QCOMPARE(QuorelTest::CellText(sheet, "T8"), QStringLiteral("л/сек"));
        QCOMPARE(QuorelTest::CellText(sheet, "V8"), QStringLiteral("1.25"));
        QVERIFY(QuorelTest::CellAt(sheet, "V8")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "V10"), QStringLiteral("0.5"));
        QCOMPARE(QuorelTest::CellText(sheet, "P12"), QStringLiteral("Макс. суточный расход холодной воды"));
        QCOMPARE(QuorelTest::CellText(sheet, "T12"), QStringLiteral("л/сутки"));
        QCOMPARE(QuorelTest::CellText(sheet, "V12"), QStringLiteral("514.29"));
        QCOMPARE(QuorelTest::CellText(sheet, "O22"), QStringLiteral("8"));
        QCOMPARE(QuorelTest::CellText(sheet, "V20"), QStringLiteral("3.5"));
        // The workbook keeps the numbers themselves, formatted with the
        // decimals shown; counts whole.
        for (const QString& problem :
             {QuorelTest::NumberCellMismatch(sheet, "V12", 3600.0 / 7, 2), QuorelTest::NumberCellMismatch(sheet, "V8", 1.25, 2),
              QuorelTest::NumberCellMismatch(sheet, "L8", 12, 0), QuorelTest::NumberCellMismatch(sheet, "L12", 3, 0)})
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(QuorelTest::CellText(sheet, "O24").startsWith(QStringLiteral("Расчетный расход находится по формуле")));

        const auto& merges = sheet->Merges();
        for (const char* merge : {"A5:E5", "B6:I6", "J7:M7", "A9:M9", "B12:I12", "L12:M12", "O6:O7", "P6:S7",
                                  "P8:S9", "V22:W23", "O24:W26"})
        {
            QuorelReportManager::CCellRange range;
            QVERIFY(QuorelReportManager::CCellRange::Parse(QLatin1String(merge), &range));
            QVERIFY2(std::find(merges.begin(), merges.end(), range) != merges.end(), merge);
        }
        for (std::size_t i = 0; i < merges.size(); ++i)
            for (std::size_t j = i + 1; j < merges.size(); ++j)
                QVERIFY(!merges[i].Intersects(merges[j]));
        // The medium outlines of A7:M12 and O8:W26.
        const int medium = QuorelReportManager::BorderMedium;
        QCOMPARE(QuorelTest::CellAt(sheet, "A7")->format.borderTop, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A7")->format.borderLeft, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "M12")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "W26")->format.borderRight, medium);
        VerifyStampRowsUntouched();
    }

    // A sum of the rows' flows is shown with the digits it has, on the page
    // and in the report alike: ten basins of 0.07 l/s (cold and hot alike)
    // make 10 x 0.07 = 0.7 l/s, "0.7", never "0.70".
    void sumsKeepTheirDigits()
    {
        CDinValues values;
        values.buildingType = QStringLiteral("Жилое с ванными");
        values.consumerNumber = 10;
        // Stored as the database gives them (a stored flow stays).
        values.devices.insert({QStringLiteral("Умывальник"), 10, 0.7, 0.7});
        Page()->SetValues(values);
        Page()->activatePage();
        Ui_ED_CTab01& form = Page()->Form();
        QCOMPARE(form.lineEdit_7->text(), QStringLiteral("0.7"));
        QCOMPARE(form.lineEdit_8->text(), QStringLiteral("0.7"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        form.m_pReportExcelBtn->click();
        const CWorkbookSheet* sheet = Manager()->GetWorkbookSheet();
        QVERIFY(sheet);
        QFile::remove(Manager()->GetLastWorkbookPath());
        QCOMPARE(QuorelTest::CellText(sheet, "V20"), QStringLiteral("0.7"));
        QCOMPARE(QuorelTest::CellText(sheet, "V22"), QStringLiteral("0.7"));
    }

    // The report shows the results as the page does, a design flow below
    // 1 l/s with its four significant digits. Ten residents (120 to 200
    // l/day each), two basins and a bath of the fixture database (0.07 and
    // 0.15 l/s, cold and hot alike): x = 2 x 0.07 + 0.15 = 0.29 l/s,
    // q = 0.682 * 0.29^0.45 - 0.14 = 0.682 * 0.572900 - 0.14 = 0.250718 l/s;
    // the day splits in halves: 600 / 600 and 1000 / 1000 l.
    void designFlowsKeepTheirDigits()
    {
        CDinValues values;
        values.buildingType = QStringLiteral("Жилое с ванными");
        values.consumerNumber = 10;
        values.devices.insert({QStringLiteral("Умывальник"), 2, 0.14, 0.14});
        values.devices.insert({QStringLiteral("Ванна"), 1, 0.15, 0.15});
        Page()->SetValues(values);
        Page()->activatePage();
        Ui_ED_CTab01& form = Page()->Form();
        QCOMPARE(form.lineEdit_5->text(), QStringLiteral("0.2507"));
        QCOMPARE(form.lineEdit_6->text(), QStringLiteral("0.2507"));
        QCOMPARE(form.lineEdit_7->text(), QStringLiteral("0.29"));
        QCOMPARE(form.lineEdit_3->text(), QStringLiteral("1000"));

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        form.m_pReportExcelBtn->click();
        const CWorkbookSheet* sheet = Manager()->GetWorkbookSheet();
        QVERIFY(sheet);
        QFile::remove(Manager()->GetLastWorkbookPath());
        // Lines 1 to 8 of the results against the page's fields.
        const struct
        {
            const char* cell;
            QLineEdit* field;
        } lines[] = {{"V8", form.lineEdit_5},  {"V10", form.lineEdit_6}, {"V12", form.lineEdit_3},
                     {"V14", form.lineEdit_4}, {"V16", form.lineEdit_1}, {"V18", form.lineEdit_2},
                     {"V20", form.lineEdit_7}, {"V22", form.lineEdit_8}};
        for (const auto& line : lines)
            QCOMPARE(QuorelTest::CellText(sheet, line.cell), line.field->text());
        QCOMPARE(QuorelTest::CellText(sheet, "V8"), QStringLiteral("0.2507"));
        const QString problem =
            QuorelTest::NumberCellMismatch(sheet, "V8", Page()->GetValues().expenditureCalcCold, 4);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(std::fabs(Page()->GetValues().expenditureCalcCold - 0.250718) < 5e-7);

        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        QTemporaryDir dir;
        const QString text = PdfFirstPage(dir);
        QVERIFY2(text.contains(QStringLiteral("л/сек 0.2507")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("0.25 ")), qPrintable(text));
    }

    // A row of no devices holds no flows (0 times the device's), but its
    // device's flows stand on the page as on every row: the report prints
    // them too, in the workbook and the PDF file alike. The fixture's
    // «Умывальник» gives 0.07 / 0.07 l/s a device (two: 0.14 / 0.14), its
    // «Ванна» 0.15 / 0.15.
    void rowOfNoDevicesShowsItsDevicesFlows()
    {
        CDinValues values;
        values.buildingType = QStringLiteral("Жилое с ванными");
        values.consumerNumber = 10;
        values.devices.insert({QStringLiteral("Умывальник"), 2, 0.14, 0.14});
        values.devices.insert({QStringLiteral("Ванна"), 0, 0.0, 0.0});
        Page()->SetValues(values);
        Page()->activatePage();
        Ui_ED_CTab01& form = Page()->Form();
        QCOMPARE(form.m_pDevicesTable->item(1, 0)->text(),
                 QStringLiteral("Ванна; (Расход ХВ: 0.15, Расход ГВ: 0.15)"));
        QCOMPARE(form.m_pDevicesTable->item(1, 1)->text(), QStringLiteral("0"));

        const CWorkbookSheet* sheet = Workbook(values);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "B10"), QStringLiteral("Умывальник — 0.07 / 0.07"));
        QCOMPARE(QuorelTest::CellText(sheet, "B11"), QStringLiteral("Ванна — 0.15 / 0.15"));
        QCOMPARE(QuorelTest::CellText(sheet, "L11"), QStringLiteral("0"));

        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        QTemporaryDir dir;
        const QString text = PdfFirstPage(dir);
        QVERIFY2(text.contains(QStringLiteral("Ванна — 0.15 / 0.15")), qPrintable(text));
    }

    void unknownPurposeWritesTheHeadingsOnly()
    {
        CDinValues values = WithDevices(2);
        values.buildingType = QStringLiteral("Склад");
        const CWorkbookSheet* sheet = Workbook(values);
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "A9"), QStringLiteral("Установленные приборы (расход одного прибора ХВ / ГВ, л/с):"));
        QVERIFY(QuorelTest::CellText(sheet, "J7").isEmpty());
        QVERIFY(QuorelTest::CellText(sheet, "A10").isEmpty());
        QVERIFY(QuorelTest::CellText(sheet, "O5").isEmpty());
        VerifyStampRowsUntouched();
    }

    // 100 devices: rows 10 to 40 of the first page (31 lines, numbers 3 to
    // 33), rows 53 to 95 of the second (43 lines, 34 to 76), the last 26 from
    // row 103 of the third (77 to 102).
    void hundredDevicesOnThreePages()
    {
        const CDinValues values = WithDevices(100);
        QCOMPARE(DinReportPageCount(values), 3);
        const CWorkbookSheet* sheet = Workbook(values);
        QVERIFY(sheet);
        QCOMPARE(Manager()->GetPageCount(), 3);
        QCOMPARE(Manager()->GetPageNumber(), 3);
        QCOMPARE(QuorelTest::CellText(sheet, "A40"), QStringLiteral("33"));
        QCOMPARE(QuorelTest::CellText(sheet, "B40"), QStringLiteral("Прибор 030 — 0.003226 / 0.003226"));
        QVERIFY(QuorelTest::CellText(sheet, "A41").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, "A53"), QStringLiteral("34"));
        QCOMPARE(QuorelTest::CellText(sheet, "A95"), QStringLiteral("76"));
        QVERIFY(QuorelTest::CellText(sheet, "A96").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, "A103"), QStringLiteral("77"));
        QCOMPARE(QuorelTest::CellText(sheet, "A128"), QStringLiteral("102"));
        QCOMPARE(QuorelTest::CellText(sheet, "B128"), QStringLiteral("Прибор 099 — 0.001 / 0.001"));
        QCOMPARE(QuorelTest::CellText(sheet, "L128"), QStringLiteral("100"));
        QVERIFY(QuorelTest::CellText(sheet, "A129").isEmpty());
        // Every page's device lines are outlined on their own page.
        const int medium = QuorelReportManager::BorderMedium;
        QCOMPARE(QuorelTest::CellAt(sheet, "M40")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A53")->format.borderTop, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "M95")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A103")->format.borderTop, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "M128")->format.borderBottom, medium);
        // Page 2's stamp numbers its sheet; page 1's counts three.
        QCOMPARE(QuorelTest::CellText(sheet, "Y47"), QStringLiteral("3"));
        QCOMPARE(QuorelTest::CellText(sheet, "Y99"), QStringLiteral("2"));
        const auto& merges = sheet->Merges();
        for (std::size_t i = 0; i < merges.size(); ++i)
            for (std::size_t j = i + 1; j < merges.size(); ++j)
                QVERIFY(!merges[i].Intersects(merges[j]));
        VerifyStampRowsUntouched();
    }

    void hundredDevicesPdf()
    {
        Page()->SetValues(WithDevices(100));
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("расходы"));
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Page()->Form().m_pReportPDFBtn->click();
        const QString file = base + QStringLiteral(".pdf");
        QVERIFY(QFileInfo(file).size() > 0);
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(file), 3);
        // Texts wrapped in their cells read back over several lines.
        const QString first = QuorelTest::PdfPageText(file, 1).simplified();
        for (const QString& text : {QStringLiteral("Исходные данные"), QStringLiteral("Результаты расчета"),
                                    QStringLiteral("Офис"), QStringLiteral("сотрудник"), QStringLiteral("Прибор 000"),
                                    QStringLiteral("Расчетный расход холодной воды"),
                                    QStringLiteral("Определение расчётных расходов воды по DIN 1988 ч.3")})
            QVERIFY2(first.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + first));
        const QString second = QuorelTest::PdfPageText(file, 2);
        QVERIFY(second.contains(QStringLiteral("Прибор 031")));
        QVERIFY(!second.contains(QStringLiteral("Результаты расчета")));
        QVERIFY(QuorelTest::PdfPageText(file, 3).contains(QStringLiteral("Прибор 099")));
    }

    // The same report through a recorder on the real manager: every range on
    // its page's writable rows, none overlapping another.
    void recordedRangesStayOnTheirPages()
    {
        QuorelTest::CRecordingReportManager recorder(Manager(), 50, 24);
        const CDinValues values = WithDevices(100);
        recorder.Reset();
        recorder.GenerateReport(m_module->GetReportData(), QuorelInterfaces::ReportWorkbook, &m_project, 1,
                                DinReportPageCount(values), true);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        WriteDinReport(&recorder, values);
        QFile::remove(Manager()->GetLastWorkbookPath());
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, 2);
        Manager()->Reset();
    }

    void withoutReportManager()
    {
        ModulePtr module = LaidOutWithoutReportManager();
        QVERIFY(module);
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
        module->GetPage()->Form().m_pReportBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!")});
    }
};

QTEST_MAIN(TestWaterExpenceDinOutput)
#include "tst_waterexpencedin_output.moc"
