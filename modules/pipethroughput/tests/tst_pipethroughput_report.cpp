// The pipe-throughput report: its cells on a recording report manager over
// the real one (layout, a pipe type the table lacks, a long table continuing
// on three pages clear of the stamp), and produced through the page's
// buttons with the report manager the module loads, as a workbook (sheet
// model) and as a PDF file.

#include "CQuorelPipeThroughput.h"
#include "CTab_01.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "PT_Calculation.h"
#include "PT_Report.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"
#include "ui_PT_CTab01.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>


using namespace QuorelPipeThroughput;
using namespace QuorelInterfaces;
using QuorelReportManager::CCell;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;

namespace
{

const QString kSteel = QStringLiteral("Стальные водогазопроводные");
const QString kHeating = QStringLiteral("Отопление жилых зданий на участках без регулировочной арматуры");
const int kMedium = QuorelReportManager::BorderMedium;

PipeThroughputSettings SteelHeating()
{
    PipeThroughputSettings settings;
    settings.Velocity = 1.5;
    settings.Delta = 20.0;
    settings.AutoSystemType = true;
    settings.PipeType = kSteel;
    settings.SystemType = kHeating;
    return settings;
}

// A made-up pipe type of many sizes, for a report of several pages.
QVector<PipeTypeInfo> LongTable(int sizes)
{
    PipeTypeInfo type;
    type.id = 7;
    type.roughness = 0.01;
    type.name = QStringLiteral("Опытные");
    for (int i = 1; i <= sizes; ++i)
        type.sizes.append(PipeSize(QStringLiteral("Размер %1").arg(i), 10.0 + i));
    return {type};
}

// The rows of a landscape page a report may use: 4 to 40 on the first, 3 to 45 on later pages.
bool RowInWritableArea(int zeroBasedRow)
{
    const int page = zeroBasedRow / 50 + 1;
    const int local = zeroBasedRow % 50 + 1;
    return page == 1 ? local >= 4 && local <= 40 : local >= 3 && local <= 45;
}

// The settings with the pipe type of that name, the type the report lists.
PipeThroughputSettings WithPipeType(PipeThroughputSettings settings, const QString& pipeType)
{
    settings.PipeType = pipeType;
    return settings;
}

// The module as the report manager sees it, writing a given table.
class CReportSource : public QuorelTest::CReportDataStub
{
public:
    IReportManager* manager = nullptr;
    PipeThroughputSettings settings;
    QString pipeType;
    QVector<PipeTypeInfo> types;
    void WriteReportSection(int) override { WritePipeThroughputReport(manager, WithPipeType(settings, pipeType), types); }
};

class CRecordingManager : public QuorelTest::CRecordingReportManager
{
public:
    explicit CRecordingManager(IReportManager* target) : CRecordingReportManager(target, 50, 24) {}
};

// Whether the sheet merges exactly this range.
bool HasMerge(const CWorkbookSheet* sheet, const QString& range)
{
    QuorelReportManager::CCellRange wanted;
    if (!QuorelReportManager::CCellRange::Parse(range, &wanted))
        return false;
    for (const QuorelReportManager::CCellRange& merge : sheet->Merges())
        if (merge == wanted)
            return true;
    return false;
}

} // namespace

// One module laid out on the fixture database beside the report manager
// for every test function, and a report manager of the test's own.
class TestPipeThroughputReport : public QuorelTest::CModuleFixture<CQuorelPipeThroughput>
{
    Q_OBJECT

public:
    TestPipeThroughputReport() : CModuleFixture(QuorelTest::LayoutPlace::BesideReportManager)
    {
        m_project.ObjectName = QStringLiteral("Жилой дом");
    }

private:
    QuorelTest::COwnReportManager m_manager;

    // The sheet of a workbook the recorder wrote directly, as the Excel button does.
    const CWorkbookSheet* Written(CRecordingManager& recorder, const PipeThroughputSettings& settings,
                                 const QString& pipeType, const QVector<PipeTypeInfo>& types)
    {
        QuorelTest::CReportDataStub source;
        source.name = QStringLiteral("Пропускная способность труб");
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportWorkbook, &m_project, 1,
                                  WritePipeThroughputReport(nullptr, WithPipeType(settings, pipeType), types), true);
        WritePipeThroughputReport(&recorder, WithPipeType(settings, pipeType), types);
        QFile::remove(m_manager->GetLastWorkbookPath());
        return m_manager->GetWorkbookSheet();
    }

    Ui_PT_CTab01* Form() const { return m_module->GetPage()->Form(); }
    CQuorelReportManager* ModuleManager() const
    {
        return static_cast<CQuorelReportManager*>(m_module->GetReportManager());
    }

    void ChooseSteelHeating()
    {
        m_module->ResetData();
        Form()->pipeType->setCurrentText(kSteel);
        Form()->systemType->setCurrentText(kHeating);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_manager);
        CModuleTest::initTestCase();
        LayOutShared();
    }

    void layout()
    {
        QVector<PipeTypeInfo> types = BuildPipeTypes();
        const PipeThroughputSettings settings = SteelHeating();
        CalcPipeThroughput(settings.Velocity, settings.Delta, kSteel, &types);
        QCOMPARE(WritePipeThroughputReport(nullptr, WithPipeType(settings, kSteel), types), 1);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = Written(recorder, settings, kSteel, types);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, 0);
        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("1. Исходные данные"));
        QCOMPARE(QuorelTest::CellText(sheet, "A5"), QStringLiteral("1.1 Тип системы: ") + kHeating);
        QCOMPARE(QuorelTest::CellText(sheet, "P5"), QStringLiteral("1.2 Допустимая скорость потока:1.5 м/сек"));
        // The velocity and the temperature difference with the digits given,
        // as the page's boxes show them (no tail of zeros).
        QCOMPARE(QuorelTest::CellText(sheet, "A6"), QStringLiteral("1.3 Расчетный перепад температур: 20 \u00B0\u0421"));
        QCOMPARE(QuorelTest::CellText(sheet, "P6"), QStringLiteral("1.4 Тип труб: ") + kSteel);
        QVERIFY(QuorelTest::CellText(sheet, "A7").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, "A8"), QStringLiteral("Таблица допустимых расходов"));
        QCOMPARE(QuorelTest::CellText(sheet, "A9"), QStringLiteral("Размер трубы"));
        QCOMPARE(QuorelTest::CellText(sheet, "E9"), QStringLiteral("Внутренний диаметр, мм"));
        QCOMPARE(QuorelTest::CellText(sheet, "K9"), QStringLiteral("Допустимый расход, л/сек"));
        QCOMPARE(QuorelTest::CellText(sheet, "P9"), QStringLiteral("Мощность, кВт"));
        QCOMPARE(QuorelTest::CellText(sheet, "T9"), QStringLiteral("Потери давления, Па/м"));
        QVERIFY(QuorelTest::CellAt(sheet, "A9")->format.bold);
        // The header takes rows 9 and 10, each caption over both.
        for (const char* caption : {"A9:D10", "E9:J10", "K9:O10", "P9:S10", "T9:Y10"})
            QVERIFY2(HasMerge(sheet, QString::fromLatin1(caption)), caption);
        // 1/2": d 15.7, k 0.2, v 1.5: flow 0.024649 * 7.85 * 1.5 = 0.290242; power 0.290242 * 4.187 * 20
        // = 24.3049; Re = 1.5 * 0.0157 / 1.01e-6 = 23316.8, lg Re = 4.36766; lg(500 * 15.7 / 0.2) = lg 39250
        // = 4.59384, b = 1 + 4.36766 / 4.59384 = 1.95077; A = lg(3.7 * 15.7 / 0.2) = lg 290.45 = 2.46307;
        // lambda = (0.5 * (0.97539 + 0.04923 * 1.312 * 2.46307 / 3.36766) / 2.46307)^2 = 0.043094;
        // loss = 0.043094 * 1000 * 1125 / 15.7 = 3087.97
        QCOMPARE(QuorelTest::CellText(sheet, "A11"), QStringLiteral("1/2"));
        QCOMPARE(QuorelTest::CellText(sheet, "E11"), QStringLiteral("15.7"));
        QCOMPARE(QuorelTest::CellText(sheet, "K11"), QStringLiteral("0.2902"));
        QCOMPARE(QuorelTest::CellText(sheet, "P11"), QStringLiteral("24.305"));
        QCOMPARE(QuorelTest::CellText(sheet, "T11"), QStringLiteral("3087.97"));
        QVERIFY(QuorelTest::CellAt(sheet, "T11")->isNumber);
        // The workbook keeps the numbers themselves: the flow of 0.290242 l/s
        // formatted with its four significant digits, power and loss with the
        // decimals they show (at most three, no tail of zeros: 3087.970362
        // shows 3087.97), the diameter with the one it has.
        const QString diameter = QuorelTest::NumberCellMismatch(sheet, "E11", 15.7, 1);
        QVERIFY2(diameter.isEmpty(), qPrintable(diameter));
        const struct
        {
            const char* cell;
            double value;
            double tolerance;
            const char* format;
        } numbers[] = {{"K11", 0.290242, 1e-5, "0.0000"}, {"P11", 24.304863, 1e-6, "0.000"}, {"T11", 3087.97, 0.05, "0.00"}};
        for (const auto& n : numbers)
        {
            const auto* cell = QuorelTest::CellAt(sheet, n.cell);
            QVERIFY2(cell && cell->isNumber, n.cell);
            QVERIFY2(std::abs(cell->number - n.value) < n.tolerance, n.cell);
            QCOMPARE(cell->NumberFormat(), QString::fromLatin1(n.format));
        }
        // 3": d 80.5: flow 0.648025 * 11.775 = 7.630494; power 638.9776; loss 362.6181
        QCOMPARE(QuorelTest::CellText(sheet, "A18"), QStringLiteral("3"));
        QCOMPARE(QuorelTest::CellText(sheet, "K18"), QStringLiteral("7.63"));
        QCOMPARE(QuorelTest::CellText(sheet, "P18"), QStringLiteral("638.978"));
        QCOMPARE(QuorelTest::CellText(sheet, "T18"), QStringLiteral("362.618"));
        QVERIFY(QuorelTest::CellText(sheet, "A19").isEmpty());
        // The size is a name: one kind for the whole column, text, the whole
        // sizes 1", 2" and 3" as the fractions 1/2" and 3/4" are.
        QCOMPARE(QuorelTest::CellText(sheet, "A13"), QStringLiteral("1"));
        QCOMPARE(QuorelTest::CellText(sheet, "A16"), QStringLiteral("2"));
        for (const char* size : {"A11", "A12", "A13", "A14", "A15", "A16", "A17", "A18"})
        {
            const auto* cell = QuorelTest::CellAt(sheet, size);
            QVERIFY2(cell && cell->hasValue && !cell->isNumber, size);
        }
        // The medium outline round header and body, rows 9 to 18.
        QCOMPARE(QuorelTest::CellAt(sheet, "A9")->format.borderTop, kMedium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A12")->format.borderLeft, kMedium);
        QCOMPARE(QuorelTest::CellAt(sheet, "Y12")->format.borderRight, kMedium);
        QCOMPARE(QuorelTest::CellAt(sheet, "M18")->format.borderBottom, kMedium);
        QCOMPARE(QuorelTest::CellAt(sheet, "M17")->format.borderBottom, int(QuorelReportManager::BorderThin));
    }

    void unknownPipeTypeWritesHeaderOnly()
    {
        const QVector<PipeTypeInfo> types = BuildPipeTypes();
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet =
            Written(recorder, SteelHeating(), QStringLiteral("Пластиковые PEX"), types); // Latin PEX
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "A9"), QStringLiteral("Размер трубы"));
        QVERIFY(QuorelTest::CellText(sheet, "A11").isEmpty());
        QCOMPARE(QuorelTest::CellAt(sheet, "A10")->format.borderBottom, kMedium);
        QCOMPARE(int(recorder.written.size()), 6 + 5);
    }

    // 100 sizes: 30 on the first page (rows 11 to 40), the two header rows
    // repeated at the top of each later page, 41 on the second (rows 55 to
    // 95), the last 29 on the third (rows 105 to 133).
    void longTableContinuesOnNewPages()
    {
        const QVector<PipeTypeInfo> types = LongTable(100);
        const QString name = types.first().name;
        QCOMPARE(WritePipeThroughputReport(nullptr, WithPipeType(SteelHeating(), name), types), 3);
        CRecordingManager recorder(m_manager);
        const CWorkbookSheet* sheet = Written(recorder, SteelHeating(), name, types);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, 2);
        QCOMPARE(QuorelTest::CellText(sheet, "A40"), QStringLiteral("Размер 30"));
        QVERIFY(QuorelTest::CellText(sheet, "A41").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, "A53"), QStringLiteral("Размер трубы"));
        QVERIFY(QuorelTest::CellText(sheet, "A54").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, "A55"), QStringLiteral("Размер 31"));
        QCOMPARE(QuorelTest::CellText(sheet, "A95"), QStringLiteral("Размер 71"));
        QCOMPARE(QuorelTest::CellText(sheet, "A103"), QStringLiteral("Размер трубы"));
        QCOMPARE(QuorelTest::CellText(sheet, "A105"), QStringLiteral("Размер 72"));
        QCOMPARE(QuorelTest::CellText(sheet, "A133"), QStringLiteral("Размер 100"));
        // Each page's table is closed at its last row.
        QCOMPARE(QuorelTest::CellAt(sheet, "A40")->format.borderBottom, kMedium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A95")->format.borderBottom, kMedium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A53")->format.borderTop, kMedium);
        int sizes = 0;
        for (const auto& entry : sheet->Cells())
        {
            const CCell& cell = entry.second;
            if (entry.first.second != 0 || !cell.text.startsWith(QStringLiteral("Размер")))
                continue;
            QVERIFY2(RowInWritableArea(entry.first.first), qPrintable(QString::number(entry.first.first + 1)));
            if (cell.text != QStringLiteral("Размер трубы"))
                ++sizes;
        }
        QCOMPARE(sizes, 100);
        const auto& merges = sheet->Merges();
        for (std::size_t i = 0; i < merges.size(); ++i)
            for (std::size_t j = i + 1; j < merges.size(); ++j)
                QVERIFY(!merges[i].Intersects(merges[j]));
    }

    void longTableAsPdf()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.name = QStringLiteral("Пропускная способность труб");
        source.manager = &recorder;
        source.settings = SteelHeating();
        source.types = LongTable(100);
        source.pipeType = source.types.first().name;
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("длинная"));
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportPdf, &m_project, 1,
                                  WritePipeThroughputReport(nullptr, WithPipeType(source.settings, source.pipeType), source.types),
                                  true);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        const QString file = base + QStringLiteral(".pdf");
        QCOMPARE(QuorelTest::PdfPageCount(file), 3);
        const QString first = QuorelTest::PdfPageText(file, 1);
        QVERIFY2(first.contains(QStringLiteral("Исходные данные")), qPrintable(first));
        QVERIFY(first.contains(QStringLiteral("Размер 30")));
        QVERIFY(!first.contains(QStringLiteral("Размер 31")));
        const QString second = QuorelTest::PdfPageText(file, 2);
        QVERIFY2(second.contains(QStringLiteral("Размер трубы")) && second.contains(QStringLiteral("Размер 31"))
                     && second.contains(QStringLiteral("Размер 71")),
                 qPrintable(second));
        const QString third = QuorelTest::PdfPageText(file, 3);
        QVERIFY2(third.contains(QStringLiteral("Размер 100")), qPrintable(third));
    }

    // Through the page's "Печать в Excel" with the report manager the module loaded.
    void workbookFromThePage()
    {
        ChooseSteelHeating();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Form()->reportExcelBtn->click();
        const CWorkbookSheet* sheet = ModuleManager()->GetWorkbookSheet();
        QVERIFY(sheet);
        QFile::remove(ModuleManager()->GetLastWorkbookPath());
        QCOMPARE(ModuleManager()->GetOutputKind(), int(ReportWorkbook));
        QCOMPARE(ModuleManager()->GetPageCount(), 1);
        QVERIFY(ModuleManager()->IsLandscape());
        QCOMPARE(sheet->GetName(), QStringLiteral("Пропускная способность труб"));
        QCOMPARE(QuorelTest::CellText(sheet, "A5"), QStringLiteral("1.1 Тип системы: ") + kHeating);
        QCOMPARE(QuorelTest::CellText(sheet, "P6"), QStringLiteral("1.4 Тип труб: ") + kSteel);
        QCOMPARE(QuorelTest::CellText(sheet, "A11"), QStringLiteral("1/2"));
        QCOMPARE(QuorelTest::CellText(sheet, "T11"), QStringLiteral("3087.97"));
        // The page's table and the report agree (the sizes below the two
        // header rows 9 and 10).
        for (int row = 0; row < 8; ++row)
        {
            const QByteArray reference = "T" + QByteArray::number(row + 11);
            QCOMPARE(QuorelTest::CellText(sheet, reference.constData()), Form()->pipeExposuresTable->item(row, 4)->text());
        }
        // Nothing of the report below row 40 of the page: the stamp is the manager's.
        for (const auto& entry : sheet->Cells())
        {
            const CCell& cell = entry.second;
            if (cell.text == QStringLiteral("1/2") || cell.text == QStringLiteral("3") || cell.text.startsWith("1."))
                QVERIFY(RowInWritableArea(entry.first.first));
        }
        for (int row = 19; row <= 40; ++row)
            QVERIFY(QuorelTest::CellText(sheet, QByteArray("A" + QByteArray::number(row)).constData()).isEmpty());
    }

    // The input lines name what the table was calculated with: the system
    // type only while its preset velocity is used, otherwise the typed
    // velocity alone.
    void inputLinesSayWhatWasUsed_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("velocity");
        QTest::newRow("preset") << true << 0.0 << QStringLiteral("1.1 Тип системы: ") + kHeating
                                << QStringLiteral("1.2 Допустимая скорость потока:1.5 м/сек");
        QTest::newRow("typed") << false << 0.8
                               << QStringLiteral("1.1 Тип системы: не выбран, скорость потока задана вручную")
                               << QStringLiteral("1.2 Допустимая скорость потока:0.8 м/сек");
    }

    void inputLinesSayWhatWasUsed()
    {
        QFETCH(bool, preset);
        QFETCH(double, typed);
        ChooseSteelHeating();
        if (!preset)
        {
            Form()->systemTypeCheckBox->setChecked(false);
            Form()->velocity->setValue(typed);
        }
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Form()->reportExcelBtn->click();
        const CWorkbookSheet* sheet = ModuleManager()->GetWorkbookSheet();
        QVERIFY(sheet);
        QFile::remove(ModuleManager()->GetLastWorkbookPath());
        QTEST(QuorelTest::CellText(sheet, "A5"), "system");
        QTEST(QuorelTest::CellText(sheet, "P5"), "velocity");
        QCOMPARE(QuorelTest::CellText(sheet, "P6"), QStringLiteral("1.4 Тип труб: ") + kSteel);
    }

    // Printing is no change: the page's project stays unmodified through the
    // workbook, the PDF file and the print preview.
    void printingIsNoChange()
    {
        ChooseSteelHeating();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(m_module->SaveData(path));
        QVERIFY(!m_module->IsModified());

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Form()->reportExcelBtn->click();
        QFile::remove(ModuleManager()->GetLastWorkbookPath());
        QVERIFY(!m_module->IsModified());

        QuorelTest::AnswerNextFileDialog(dir.filePath(QStringLiteral("трубы")), QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Form()->reportPDFBtn->click();
        QVERIFY(!m_module->IsModified());

        QuorelTest::RejectNextDialog(QStringLiteral("Print Preview"));
        Form()->reportBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).className, QStringLiteral("QPrintPreviewDialog"));
        QVERIFY(!m_module->IsModified());
    }

    void pdfFromThePage()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        ChooseSteelHeating();
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("трубы"));
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Form()->reportPDFBtn->click();
        const QString file = base + QStringLiteral(".pdf");
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(QuorelTest::PdfPageCount(file), 1);
        const QString text = QuorelTest::PdfPageText(file, 1);
        for (const QString& expected : {QStringLiteral("Пропускная способность труб"), QStringLiteral("Исходные данные"),
                                        kSteel, QStringLiteral("Таблица допустимых расходов"),
                                        QStringLiteral("3087.97"), QStringLiteral("1 1/4"),
                                        QStringLiteral("Допустимый расход,"), QStringLiteral("л/сек"),
                                        QStringLiteral("Потери давления,"), QStringLiteral("Па/м")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        // The column captions wrap; none is cut short.
        QVERIFY2(!text.contains(QStringLiteral("...")), qPrintable(text));
    }

    // The report prints the settings, never what a widget shows: settings
    // holding copper pipes print copper's sizes calculated from them,
    // whatever the page's list shows. New project: cold water at 1.5 m/s,
    // no temperature difference; copper 8х1, d 6: flow 0.0036 x 7.85 x 1.5
    // = 0.04239 l/s, no power.
    void reportReadsTheSettings()
    {
        m_module->ResetData();
        const QString pex = Form()->pipeType->currentText();
        m_module->GetSettings().PipeType = QStringLiteral("Медные");
        QCOMPARE(Form()->pipeType->currentText(), pex);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Form()->reportExcelBtn->click();
        const CWorkbookSheet* sheet = ModuleManager()->GetWorkbookSheet();
        QVERIFY(sheet);
        QFile::remove(ModuleManager()->GetLastWorkbookPath());
        QCOMPARE(QuorelTest::CellText(sheet, "P6"), QStringLiteral("1.4 Тип труб: Медные"));
        QCOMPARE(QuorelTest::CellText(sheet, "A11"), QStringLiteral("8\u04451"));
        QCOMPARE(QuorelTest::CellText(sheet, "E11"), QStringLiteral("6"));
        QCOMPARE(QuorelTest::CellText(sheet, "K11"), QStringLiteral("0.04239"));
        QCOMPARE(QuorelTest::CellText(sheet, "P11"), QStringLiteral("0"));
        m_module->ResetData();
    }

    // Flows below 1 l/s keep their four significant digits on the page and
    // in the report alike. New project: PEX-AL-PEX, cold water, v 1.5 m/s,
    // no temperature difference; flow = (d/100)^2 * 7.85 * 1.5:
    // 16х2.0, d 12: 0.0144 * 11.775 = 0.16956; 20х2.0, d 16: 0.0256 * 11.775
    // = 0.30144; 26х3.0, d 20: 0.04 * 11.775 = 0.471 (three digits, no tail of
    // zeros); 40х3.5, d 33: 0.1089 * 11.775 = 1.28230 (1.282). No power: 0.
    void smallFlowsKeepTheirDigits()
    {
        m_module->ResetData();
        const QStringList flows{QStringLiteral("0.1696"), QStringLiteral("0.3014"), QStringLiteral("0.471")};
        for (int row = 0; row < flows.size(); ++row)
            QCOMPARE(Form()->pipeExposuresTable->item(row, 2)->text(), flows[row]);
        QCOMPARE(Form()->pipeExposuresTable->item(4, 2)->text(), QStringLiteral("1.282"));
        QCOMPARE(Form()->pipeExposuresTable->item(0, 3)->text(), QStringLiteral("0"));

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the saved workbook: no viewer headless
        Form()->reportExcelBtn->click();
        const CWorkbookSheet* sheet = ModuleManager()->GetWorkbookSheet();
        QVERIFY(sheet);
        QFile::remove(ModuleManager()->GetLastWorkbookPath());
        // The sizes stand below the two header rows 9 and 10; every number
        // as the page's table shows it.
        for (int row = 0; row < Form()->pipeExposuresTable->rowCount(); ++row)
        {
            for (const char* column : {"E", "K", "P", "T"})
            {
                const QByteArray cell = column + QByteArray::number(row + 11);
                const int pageColumn = QByteArray("EKPT").indexOf(*column) + 1;
                QCOMPARE(QuorelTest::CellText(sheet, cell.constData()),
                         Form()->pipeExposuresTable->item(row, pageColumn)->text());
            }
        }
        QCOMPARE(QuorelTest::CellText(sheet, "K11"), QStringLiteral("0.1696"));
        QCOMPARE(QuorelTest::CellText(sheet, "K12"), QStringLiteral("0.3014"));
        QCOMPARE(QuorelTest::CellText(sheet, "K13"), QStringLiteral("0.471"));
        for (const QString& problem : {QuorelTest::NumberCellMismatch(sheet, "K11", 0.16956, 4),
                                       QuorelTest::NumberCellMismatch(sheet, "K13", 0.471, 3)})
            QVERIFY2(problem.isEmpty(), qPrintable(problem));

        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("расходы"));
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Form()->reportPDFBtn->click();
        const QString text = QuorelTest::PdfPageText(base + QStringLiteral(".pdf"), 1);
        for (const QString& flow : flows)
            QVERIFY2(text.contains(flow), qPrintable(flow + QStringLiteral(" missing in:\n") + text));
    }

    void printPreviewFromThePage()
    {
        ChooseSteelHeating();
        QuorelTest::RejectNextDialog(QStringLiteral("Print Preview"));
        Form()->reportBtn->click();
        const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().className, QStringLiteral("QPrintPreviewDialog"));
        QCOMPARE(ModuleManager()->GetOutputKind(), int(ReportPreview));
        QCOMPARE(ModuleManager()->GetPageCount(), 1);
    }
};

QTEST_MAIN(TestPipeThroughputReport)
#include "tst_pipethroughput_report.moc"
