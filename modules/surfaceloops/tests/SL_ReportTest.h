#pragma once

// What the report tests of the underfloor and wall heating modules share:
// the plug-in's folder beside the test program (the report manager and the
// formula pictures), the pages and text of a PDF, the workbook the report
// manager saved, its stamp rows, and the check that printing changes
// nothing.

#include "ModalAnswerer.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "SL_ModuleTest.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace SurfaceTest
{

// The plug-in's formula pictures: form1.bmp to form9.bmp.
inline QStringList FormulaPictures()
{
    QStringList names;
    for (int i = 1; i <= 9; ++i)
        names << QStringLiteral("form%1.bmp").arg(i);
    return names;
}

// The report manager and the plug-in's formula pictures copied into the
// Modules folder beside the test program, where the module finds them as in
// the running program; a stale folder is replaced. A test function checks
// it (QVERIFY).
inline void PlaceReportFiles(const QString& plugin)
{
    QVERIFY(QuorelTest::PlaceReportManager(plugin, FormulaPictures()));
}

inline void RemoveReportFiles()
{
    QuorelTest::RemoveReportManager();
}

// The plug-in's formula pictures in the application's folder exist and show
// something.
inline void VerifyFormulaPictures(const QString& plugin)
{
    for (const QString& name : FormulaPictures())
    {
        const QImage image(QuorelTest::ProgramModules() + QLatin1Char('/') + plugin + QLatin1Char('/') + name);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 100 && image.height() > 20);
    }
}

// Pages of a PDF (-1 when pdfinfo cannot tell) and its text.
inline int PdfPages(const QString& file)
{
    return QuorelTest::PdfPageCount(file);
}

inline QString PdfText(const QString& file)
{
    return QuorelTest::RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}

// A page's PDF report into file: the file dialog answered with it, the box
// saying the file was written acknowledged.
inline QString PrintPdf(const std::function<void()>& press, const QString& file)
{
    QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
    QuorelTest::ExpectMessageBox(QStringLiteral("Файл с отчетом успешно сгенерирован!")); // the file was written
    press();
    return file;
}

// The heat report of the rooms page and the hydraulic report of the loops
// page as PDF files of that many pages.
template <class TModule>
void VerifyBothReportsPrint(TModule& module, const QTemporaryDir& dir, int heatPages, int hydraulicPages)
{
    const QString heat = PrintPdf([&module] { module.GetTab1()->OnBnClickedBtnReportPDF(); },
                                  dir.filePath(QStringLiteral("heat.pdf")));
    QCOMPARE(PdfPages(heat), heatPages);
    const QString hydraulic = PrintPdf([&module] { module.GetTab2()->OnBnClickedBtnReportPDF(); },
                                       dir.filePath(QStringLiteral("hydraulic.pdf")));
    QCOMPARE(PdfPages(hydraulic), hydraulicPages);
}

// The workbook the report manager saved: its path is named in the box that
// says no viewer could open it.
inline QString LastWorkbook()
{
    // The boxes answered so far may name earlier workbooks (each report has
    // a name of its own): the last one named is this report's.
    QRegularExpressionMatchIterator matches = QRegularExpression(QStringLiteral("([^\\n]+\\.xlsx)"))
                                                  .globalMatch(QuorelTest::AnsweredTexts().join(QLatin1Char('\n')));
    QString last;
    while (matches.hasNext())
        last = matches.next().captured(1);
    return last;
}

// A page's workbook report: the path of the workbook saved, the box saying
// no viewer could open it acknowledged.
inline QString PrintWorkbook(const std::function<void()>& press)
{
    QuorelTest::ExpectMessageBox(QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть")); // no viewer headless
    press();
    return LastWorkbook();
}

// The text of a cell of the heat report of the module's rooms (step 1's
// workbook) as it is now; the workbook is removed, the manager reset.
template <class TModule>
QString HeatReportCell(TModule& module, const QString& cell)
{
    QFile::remove(PrintWorkbook([&module] { module.GetTab1()->OnBnClickedBtnReportExcel(); }));
    const QuorelReportManager::CWorkbookSheet* sheet = QuorelTest::HeldWorkbookSheet(module.GetReportManager());
    const QString text = sheet ? QuorelTest::CellText(sheet, qPrintable(cell)) : QStringLiteral("(no workbook)");
    module.GetReportManager()->Reset();
    return text;
}

// The merged ranges of a workbook's sheet.
inline QStringList SheetMerges(const QString& workbook)
{
    return QuorelTest::MergeRefs(QuorelTest::ReadZipEntry(workbook, QStringLiteral("xl/worksheets/sheet1.xml")));
}

// The heat report of the module's rooms as it is now, laid out on pages and
// printed into heat<rooms>.pdf on as many; its text.
template <class TModule>
void PrintHeatReport(TModule& module, const QTemporaryDir& dir, int rooms, int pages, QString& text)
{
    QCOMPARE(module.GetTab1()->ReportPageCount(), pages);
    const QString file = PrintPdf([&module] { module.GetTab1()->OnBnClickedBtnReportPDF(); },
                                  dir.filePath(QStringLiteral("heat%1.pdf").arg(rooms)));
    QCOMPARE(PdfPages(file), pages);
    text = PdfText(file);
}

// The hydraulic report printed into hydraulic.pdf on as many pages as it
// is laid out on; its pages and its text.
template <class TModule>
void PrintHydraulicReport(TModule& module, const QTemporaryDir& dir, int& pages, QString& text)
{
    pages = module.GetTab2()->HydraulicReportPageCount();
    const QString file = PrintPdf([&module] { module.GetTab2()->OnBnClickedBtnReportPDF(); },
                                  dir.filePath(QStringLiteral("hydraulic.pdf")));
    QCOMPARE(PdfPages(file), pages);
    text = PdfText(file);
}

// The stamp and notes rows of the workbook the module's report manager holds
// now hold only what the report manager writes there.
template <class TModule>
void VerifyStampRowsUntouched(TModule& module, const QuorelInterfaces::ProjectData& project)
{
    const QStringList changed =
        QuorelTest::StampRowsChangedInWorkbook(module.GetReportManager(), module.GetReportData(), project);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
}

// Printing and visiting the pages change nothing: a module just saved stays
// unmodified through both pages' reports, as PDF and as workbook, and a
// visit of both pages.
template <class TModule>
void VerifyPrintingChangesNothing(TModule& module, const QTemporaryDir& dir)
{
    const QString project = dir.filePath(QStringLiteral("printing.xml"));
    QVERIFY(QuorelAuxiliary::AppendBytesToFile(project, "<root>\n"));
    QVERIFY(module.SaveData(project));
    QVERIFY(!module.IsModified());
    int page = 0;
    for (auto* report : {static_cast<QDialog*>(module.GetTab1()), static_cast<QDialog*>(module.GetTab2())})
    {
        ++page;
        const QString file = dir.filePath(QStringLiteral("printing%1.pdf").arg(page));
        QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        QMetaObject::invokeMethod(report, "OnBnClickedBtnReportPDF");
        QVERIFY(QFileInfo(file).size() > 0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть")); // no viewer headless
        QMetaObject::invokeMethod(report, "OnBnClickedBtnReportExcel");
        QFile::remove(LastWorkbook());
        QVERIFY(!module.IsModified());
    }
    module.GetTab1()->OnActivated(1);
    module.GetTab2()->OnActivated(1);
    module.GetTab2()->show();
    module.GetTab2()->hide();
    QVERIFY(!module.IsModified());
}

// The fixture of a module's report tests: one module laid out beside the
// report manager and the formula pictures of its plug-in, the files it
// writes in a folder of the test's own (its workbooks too, through TMPDIR).
template <class TModule>
class CReportFixture : public CModuleFixture<TModule>
{
protected:
    explicit CReportFixture(const QString& plugin)
        : CModuleFixture<TModule>(LayoutPlace::BesideReportManager), m_plugin(plugin)
    {
    }

    // The tools that read the reports back: pdfinfo, pdftotext and unzip.
    static bool HaveReportTools()
    {
        return QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("unzip"));
    }

    void LayOutBesideReports()
    {
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
        PlaceReportFiles(m_plugin);
        this->OpenDatabase();
        this->LayOutShared();
    }

    void ReleaseReports()
    {
        this->m_module.reset();
        RemoveReportFiles();
    }

    QTemporaryDir m_dir;
    const QString m_plugin;
};

} // namespace SurfaceTest
