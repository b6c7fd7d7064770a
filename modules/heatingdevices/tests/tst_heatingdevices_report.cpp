// The device report on the sheet model of a workbook and as a PDF file,
// produced through the page's buttons with the report manager loaded by the
// module as in the running program.

#include "CQuorelHeatingDevices.h"
#include "CTab_01.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "QuorelReportManager.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"
#include "ui_DH_CTab01.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelHeatingDevices;
using QuorelReportManager::CCell;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;

namespace
{


CDeviceData Device(int number)
{
    CDeviceData device(number);
    device.common.deviceGroupId = 3; // a sectional radiator
    device.common.deviceModel = QStringLiteral("Образец биметаллический");
    device.common.deviceMarka = QStringLiteral("500/80");
    device.common.qr70 = 180;
    device.common.moshprib = 1000 + number;
    device.common.t_pom = 20;
    device.common.t1_prib = 90;
    device.common.t2_prib = 70;
    device.common.rasprib = 0.0125;
    device.common.kol_sek = 7;
    device.heatFlux.heatFluxSum = 1.5;
    return device;
}

CBranchData Branch(int devices)
{
    CBranchData branch(QStringLiteral("Ст-1"));
    branch.branchTypeIdx = BranchTwoPipeVertical;
    branch.branchTypeName = QStringLiteral("Двухтрубная вертикальная");
    for (int i = 1; i <= devices; ++i)
        branch.devices.push_back(Device(i));
    branch.branchNumDevices = devices;
    return branch;
}

// The rows of a page a report may use: 4 to 40 on the first, 3 to 45 on later pages.
bool RowInWritableArea(int zeroBasedRow)
{
    const int page = zeroBasedRow / 50 + 1;
    const int local = zeroBasedRow % 50 + 1;
    return page == 1 ? local >= 4 && local <= 40 : local >= 3 && local <= 45;
}

} // namespace

// One module laid out on the fixture database beside the report manager
// for every test function.
class TestHeatingDevicesReport : public QuorelTest::CModuleFixture<CQuorelHeatingDevices>
{
    Q_OBJECT

public:
    TestHeatingDevicesReport() : CModuleFixture(QuorelTest::LayoutPlace::BesideReportManager)
    {
        m_project.ObjectName = QStringLiteral("Жилой дом");
    }

private:

    CTab_01* Page() const { return m_module->GetPage(); }
    CQuorelReportManager* Manager() const
    {
        return static_cast<CQuorelReportManager*>(m_module->GetReportManager());
    }

    void SetBranches(const std::vector<CBranchData>& branches)
    {
        m_module->ResetData();
        CHeatingDevicesData data = m_module->GetData();
        data.branches = branches;
        Page()->SetData(data);
    }

    // The workbook of the page's "Печать в Excel" button.
    const CWorkbookSheet* Workbook()
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Page()->Form()->m_pReportExcelBtn->click();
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

    void noBranches()
    {
        SetBranches({});
        QCOMPARE(Page()->CountReportPages(), 1);
        const CWorkbookSheet* sheet = Workbook();
        QVERIFY(sheet);
        QCOMPARE(sheet->GetName(), QStringLiteral("Отопительные приборы"));
        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("Расположение прибора"));
        QCOMPARE(QuorelTest::CellText(sheet, "M5"), QStringLiteral("Qн"));
        QCOMPARE(QuorelTest::CellText(sheet, "A7"), QStringLiteral("ВСЕГО"));
        QCOMPARE(QuorelTest::CellText(sheet, "N7"), QStringLiteral("0"));
        QVERIFY(QuorelTest::CellAt(sheet, "N7")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "V7"), QStringLiteral("0"));
        // The coolant block beside the stamp of the first page.
        QCOMPARE(QuorelTest::CellText(sheet, "B44"), QStringLiteral("Расчетная температура теплоносителя"));
        QCOMPARE(QuorelTest::CellText(sheet, "B46"), QStringLiteral("на выходе из ИТП"));
        // The temperatures as given, no tail of zeros.
        QCOMPARE(QuorelTest::CellText(sheet, "B47"), QStringLiteral("90"));
        QCOMPARE(QuorelTest::CellText(sheet, "F47"), QStringLiteral("70"));
        QCOMPARE(QuorelTest::CellText(sheet, "B49"), QStringLiteral("Вода"));
    }

    void oneBranchOfTwoDevices()
    {
        SetBranches({Branch(2)});
        const CWorkbookSheet* sheet = Workbook();
        QVERIFY(sheet);
        // The branch headed by its name and its system type.
        QCOMPARE(QuorelTest::CellText(sheet, "A7"), QStringLiteral("Ст-1 — Двухтрубная вертикальная"));
        QCOMPARE(QuorelTest::CellText(sheet, "A8"), QStringLiteral("Радиатор №"));
        QCOMPARE(QuorelTest::CellText(sheet, "E9"), QStringLiteral("2"));
        QCOMPARE(QuorelTest::CellText(sheet, "F8"), QStringLiteral("Образец биметаллический"));
        QVERIFY(!QuorelTest::CellAt(sheet, "K8")->isNumber); // "500/80" stays text
        QCOMPARE(QuorelTest::CellText(sheet, "N9"), QStringLiteral("1002"));
        QCOMPARE(QuorelTest::CellText(sheet, "S8"), QStringLiteral("0.0125"));
        // The workbook keeps the numbers themselves, their cells show the
        // decimals of the page, a small value with its significant digits: a
        // flow of 0.0125 kg/s as 0.0125; values given (loads, the catalogue's
        // heat flux, room temperatures) with the decimals they have.
        const struct
        {
            const char* cell;
            double value;
            const char* format;
        } numbers[] = {{"S8", 0.0125, "0.0000"}, {"N9", 1002, "0"}, {"M8", 180, "0"}, {"P8", 20, "0"},
                       {"Q8", 90, "0"},      {"O10", 3, "0"}, {"V10", 14, "0"}, {"E9", 2, "0"}};
        for (const auto& n : numbers)
        {
            const auto* cell = QuorelTest::CellAt(sheet, n.cell);
            QVERIFY2(cell && cell->isNumber, n.cell);
            QCOMPARE(cell->number, n.value);
            QCOMPARE(cell->NumberFormat(), QString::fromLatin1(n.format));
        }
        QVERIFY2(Manager()->TextsNotShownWhole().isEmpty(), qPrintable(Manager()->TextsNotShownWhole().join('\n')));
        // Section counts are whole numbers: 7 a device, 7 + 7 = 14 the branch.
        QCOMPARE(QuorelTest::CellText(sheet, "V8"), QStringLiteral("7"));
        QVERIFY(QuorelTest::CellAt(sheet, "V8")->isNumber);
        QCOMPARE(QuorelTest::CellAt(sheet, "V8")->NumberFormat(), QStringLiteral("0"));
        QCOMPARE(QuorelTest::CellText(sheet, "A10"), QStringLiteral("Итого"));
        QVERIFY(QuorelTest::CellAt(sheet, "A10")->format.bold);
        QVERIFY(QuorelTest::CellAt(sheet, "A10")->format.italic);
        QCOMPARE(QuorelTest::CellText(sheet, "N10"), QStringLiteral("2003"));
        QCOMPARE(QuorelTest::CellText(sheet, "O10"), QStringLiteral("3"));
        QCOMPARE(QuorelTest::CellText(sheet, "V10"), QStringLiteral("14"));
        QCOMPARE(QuorelTest::CellText(sheet, "A12"), QStringLiteral("ВСЕГО"));
        QVERIFY(!QuorelTest::CellAt(sheet, "A12")->format.bold);
        // The frame around the device rows.
        const int medium = QuorelReportManager::BorderMedium;
        QCOMPARE(QuorelTest::CellAt(sheet, "A8")->format.borderLeft, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "Y9")->format.borderRight, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "M8")->format.borderTop, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "M8")->format.borderLeft, int(QuorelReportManager::BorderThin));
    }

    // Two risers of one system type are told apart by their names, as the
    // page's table of branches shows them; a branch without a name is headed
    // by its type alone. Branch 1: heading on row 7, devices on 8 and 9, its
    // total on 10, an empty row 11; branch 2's heading on row 12.
    void branchesHeadedByNameAndType_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("heading");
        QTest::newRow("named") << QStringLiteral("Стояк 2") << QStringLiteral("Стояк 2 — Двухтрубная вертикальная");
        QTest::newRow("without a name") << QString() << QStringLiteral("Двухтрубная вертикальная");
    }

    void branchesHeadedByNameAndType()
    {
        QFETCH(QString, second);
        QFETCH(QString, heading);
        CBranchData first = Branch(2);
        first.branchId = QStringLiteral("Стояк 1");
        CBranchData other = Branch(2);
        other.branchId = second;
        SetBranches({first, other});
        const CWorkbookSheet* sheet = Workbook();
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "A7"), QStringLiteral("Стояк 1 — Двухтрубная вертикальная"));
        QCOMPARE(QuorelTest::CellText(sheet, "A12"), heading);
        QVERIFY(sheet->MergeAt(6, 0));
        QCOMPARE(sheet->MergeAt(6, 0)->ToString(), QStringLiteral("A7:L7"));
        QVERIFY2(Manager()->TextsNotShownWhole().isEmpty(), qPrintable(Manager()->TextsNotShownWhole().join('\n')));
    }

    // A sectional radiator is sized by its sections and has no length, a
    // convector (group 5) by its length and has no sections: the cell a
    // device lacks stays empty in the workbook and in the PDF file (no
    // "0.00 mm"); values given show no tail of zeros (Qн 180, not 180.00).
    void eachDeviceItsOwnSize()
    {
        CBranchData branch = Branch(2);
        CDeviceCommonData& convector = branch.devices[1].common;
        convector.deviceGroupId = 5;
        convector.deviceModel = QStringLiteral("Образец конвектор");
        convector.qr70 = 1200.5;
        convector.kol_sek = 0;
        convector.rek_dlina = 1300.0;
        SetBranches({branch});
        const CWorkbookSheet* sheet = Workbook();
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "V8"), QStringLiteral("7"));
        QVERIFY(QuorelTest::CellText(sheet, "X8").isEmpty());
        QVERIFY(QuorelTest::CellText(sheet, "V9").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, "X9"), QStringLiteral("1300"));
        QCOMPARE(QuorelTest::CellText(sheet, "M8"), QStringLiteral("180"));
        QCOMPARE(QuorelTest::CellText(sheet, "M9"), QStringLiteral("1200.5"));
        QCOMPARE(QuorelTest::CellText(sheet, "P8"), QStringLiteral("20"));
        // The frame still closes the rows, empty cells included.
        QCOMPARE(QuorelTest::CellAt(sheet, "Y9")->format.borderRight, int(QuorelReportManager::BorderMedium));

        if (!QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdftotext) is not installed");
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("размеры"));
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Page()->Form()->m_pReportPDFBtn->click();
        const QString text = QuorelTest::RunTool(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-layout"), base + QStringLiteral(".pdf"),
                                                  QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("1300")) && !text.contains(QStringLiteral("1300.00")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("1200.5")), qPrintable(text));
        // No zero length and no tail of zeros on a given value.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("(^|[^\\d.])0\\.00($|[^\\d])"))), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("180.00")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("1001.00")), qPrintable(text));
    }

    // The report prints what the device table shows: the inlet a device is
    // calculated with, as a result (a pipe section ending at 88.43812 °C:
    // 88.438, as in «Расчет температуры» and the device table), the branch's
    // start for a device never given one of its own (the branch from 85 °C:
    // 85), and no count of sections for a device left unsized (a load its
    // flow cannot bring: 0 sections, 2000 W).
    void inletsAndUnsizedDevicesAsShown()
    {
        CBranchData branch = Branch(3);
        branch.branchTempIn = 85.0;
        CSectionData section(1);
        section.tempBeg = 90.0;
        section.tempEnd = 88.43812;
        branch.devices[0].sections = {section};
        branch.devices[1].common.t1_prib = 0.0;
        branch.devices[2].common.moshprib = 2000.0;
        branch.devices[2].common.kol_sek = 0;
        SetBranches({branch});
        const CWorkbookSheet* sheet = Workbook();
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "Q8"), QStringLiteral("88.438"));
        QCOMPARE(QuorelTest::CellText(sheet, "Q9"), QStringLiteral("85"));
        QCOMPARE(QuorelTest::CellText(sheet, "V8"), QStringLiteral("7"));
        QVERIFY(QuorelTest::CellText(sheet, "V10").isEmpty());
        QVERIFY(QuorelTest::CellText(sheet, "X10").isEmpty());
    }

    // One branch of 100 devices: 33 device rows on the first page (8 to 40),
    // 40 on the second (local rows 6 to 45, after the repeated header at 3 and 4),
    // the last 27 on the third; three pages.
    void threePages()
    {
        SetBranches({Branch(100)});
        QCOMPARE(Page()->CountReportPages(), 3);
        const CWorkbookSheet* sheet = Workbook();
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "E40"), QStringLiteral("33"));
        QVERIFY(QuorelTest::CellText(sheet, "A41").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, "A53"), QStringLiteral("Расположение прибора"));
        QCOMPARE(QuorelTest::CellText(sheet, "E56"), QStringLiteral("34"));
        QCOMPARE(QuorelTest::CellText(sheet, "E95"), QStringLiteral("73"));
        QCOMPARE(QuorelTest::CellText(sheet, "A103"), QStringLiteral("Расположение прибора"));
        QCOMPARE(QuorelTest::CellText(sheet, "E106"), QStringLiteral("74"));
        QCOMPARE(QuorelTest::CellText(sheet, "E132"), QStringLiteral("100"));
        QCOMPARE(QuorelTest::CellText(sheet, "A133"), QStringLiteral("Итого"));
        QCOMPARE(QuorelTest::CellText(sheet, "A135"), QStringLiteral("ВСЕГО"));
        QCOMPARE(QuorelTest::CellText(sheet, "V135"), QStringLiteral("700"));
        // The grand load of 105,050 W stands whole in its one column.
        QCOMPARE(QuorelTest::CellAt(sheet, "N135")->number, 105050.0);
        QVERIFY2(Manager()->TextsNotShownWhole().isEmpty(), qPrintable(Manager()->TextsNotShownWhole().join('\n')));
        // The old page's frame is closed at its last device row.
        QCOMPARE(QuorelTest::CellAt(sheet, "Y40")->format.borderBottom, int(QuorelReportManager::BorderMedium));

        // No row of the report in the stamp, the notes line or the margins.
        const QStringList rowTexts = {QStringLiteral("Радиатор №"), QStringLiteral("Итого"), QStringLiteral("ВСЕГО"),
                                      QStringLiteral("Расположение прибора"),
                                      QStringLiteral("Ст-1 — Двухтрубная вертикальная")};
        int deviceRows = 0;
        for (const auto& entry : sheet->Cells())
        {
            const CCell& cell = entry.second;
            if (entry.first.second != 0 || !cell.hasValue || !rowTexts.contains(cell.text))
                continue;
            QVERIFY2(RowInWritableArea(entry.first.first), qPrintable(QString::number(entry.first.first + 1)));
            if (cell.text == QStringLiteral("Радиатор №"))
                ++deviceRows;
        }
        QCOMPARE(deviceRows, 100);
        // Merged ranges never overlap.
        const auto& merges = sheet->Merges();
        for (std::size_t i = 0; i < merges.size(); ++i)
            for (std::size_t j = i + 1; j < merges.size(); ++j)
                QVERIFY(!merges[i].Intersects(merges[j]));
        // The coolant block stands beside the stamp of page 1, in B44:H49;
        // the stamp itself (columns J to Y of rows 41 to 50) and the notes
        // lines of pages 2 and 3 hold only what the report manager writes
        // there, cell by cell.
        QCOMPARE(QuorelTest::CellText(sheet, "B44"), QStringLiteral("Расчетная температура теплоносителя"));
        QCOMPARE(QuorelTest::CellText(sheet, "B49"), QStringLiteral("Вода"));
        QVERIFY(Manager()->IsLandscape());
        const QRegularExpression coolantBlock(QStringLiteral("^[B-H](4[4-9])(:[B-H]4[4-9])?$"));
        QStringList changed;
        for (const QString& cell : QuorelTest::StampRowsChangedInWorkbook(Manager(), m_module.get(), m_project))
            if (!coolantBlock.match(cell).hasMatch())
                changed << cell;
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
    }

    void threePagePdf()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        SetBranches({Branch(100)});
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("приборы"));
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Page()->Form()->m_pReportPDFBtn->click();
        const QString file = base + QStringLiteral(".pdf");
        QVERIFY(QFileInfo(file).size() > 0);
        const QString info = QuorelTest::RunTool(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")).match(info).hasMatch(), qPrintable(info));
        auto pageText = [&file](int page) {
            return QuorelTest::RunTool(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                        QString::number(page), file, QStringLiteral("-")});
        };
        const QString first = pageText(1);
        for (const QString& text : {QStringLiteral("РАСЧЕТ ОТОПИТЕЛЬНЫХ ПРИБОРОВ"), QStringLiteral("Радиатор"),
                                    QStringLiteral("Расчетная температура теплоносителя"),
                                    QStringLiteral("Образец биметаллический")})
            QVERIFY2(first.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + first));
        QVERIFY(pageText(2).contains(QStringLiteral("Расположение прибора")));
        QVERIFY(pageText(3).contains(QStringLiteral("ВСЕГО")));
        QVERIFY2(Manager()->TextsNotShownWhole().isEmpty(), qPrintable(Manager()->TextsNotShownWhole().join('\n')));
        QVERIFY(!pageText(2).contains(QStringLiteral("ВСЕГО")));
    }

    void printPreview()
    {
        SetBranches({Branch(2)});
        QuorelTest::RejectNextDialog(QStringLiteral("Print Preview"));
        Page()->Form()->m_pReportBtn->click();
        const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().className, QStringLiteral("QPrintPreviewDialog"));
        QCOMPARE(Manager()->GetOutputKind(), 0);
        QCOMPARE(Manager()->GetPageCount(), 1);
        QVERIFY(Manager()->IsLandscape());
    }

    void withoutReportManager()
    {
        ModulePtr module = LaidOutWithoutReportManager();
        QVERIFY(module);
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
        module->GetPage()->Form()->m_pReportBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!")});
    }
};

QTEST_MAIN(TestHeatingDevicesReport)
#include "tst_heatingdevices_report.moc"
