// What a report prints is what its page or dialog shows, before and after a
// save. For each plug-in found in the application's Modules folder, its
// example project (manual/examples) is opened through the module manager;
// every page is opened with each row of its tables chosen in turn, and every
// dialog a page opens on a record (a double click on each row, its
// "Изменить" buttons, the dialogs those open on their rows) is looked at and
// accepted as it came. Every report the pages and dialogs print, as PDF and
// as workbook, is read back: each number of the workbook's cells (at full
// precision where the cell holds a number) and of the PDF's text that a page
// or dialog shows is printed with the text it is shown with there ("45", not
// "45.00"; "0.1000", not "0.100"). The project is then saved and opened
// again, and the pages' workbooks print the same texts. No number a page, a
// dialog or a report shows carries binary noise or a tail of zeros.

#include "IReportData.h"
#include "PluginSuite.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "ShownNumbers.h"
#include "UntouchedWalk.h"
#include "WorkbookSheet.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

using QuorelInterfaces::IQuorelAddonModule;
using QuorelReportManager::CCell;
using QuorelReportManager::CCellRange;
using namespace QuorelPluginTest;

namespace
{

const QString PdfButton = QStringLiteral("Печать в pdf");
const QString WorkbookButton = QStringLiteral("Печать в Excel");

// The buttons of a window (a page or a dialog) that print a report.
QList<QPushButton*> ReportButtons(QWidget* window)
{
    QList<QPushButton*> buttons;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if ((button->text() == PdfButton || button->text() == WorkbookButton) && button->window() == window->window()
            && button->isVisibleTo(window) && button->isEnabled())
            buttons << button;
    return buttons;
}

// One report as printed: where it was printed from, the PDF's text and the
// workbook's cells the report wrote (the page frame, titles and stamps the
// report manager writes left out), by position.
struct CPrintedReport
{
    QString place;
    QString pdfText;
    std::map<std::pair<int, int>, CCell> cells;
    // The numbers of the frame's texts: the PDF prints them as well.
    QSet<QString> frameNumbers;
    bool workbook = false;
};

QString CellName(const std::pair<int, int>& at)
{
    return CCellRange::CellName(at.first, at.second);
}

// The walk: every dialog is looked at and the reports it prints are printed
// before it is accepted; the file dialog of a PDF report is answered with
// the file the test names, the boxes saying a report was written are
// acknowledged.
class CReportWalk : public QuorelTest::CUntouchedWalk
{
public:
    QuorelTest::CShownNumbers shown;
    QString pdfFile;
    std::function<void(QDialog*, const QString&)> printDialog;
    QStringList reportBoxes;

protected:
    void Seen(QDialog* dialog, const QString& place) override
    {
        shown.AddWindow(dialog);
        if (printDialog)
            printDialog(dialog, place);
    }

    bool Answered(QMessageBox* box) override
    {
        static const QStringList written = {QStringLiteral("Файл с отчетом успешно сгенерирован!"),
                                            QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть")};
        for (const QString& start : written)
            if (box->text().startsWith(start))
            {
                reportBoxes << box->text();
                box->done(QMessageBox::Ok);
                return true;
            }
        return false;
    }

    void StockDialogShown(QDialog* dialog) override
    {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files || pdfFile.isEmpty())
        {
            dialog->reject();
            return;
        }
        files->setOption(QFileDialog::DontConfirmOverwrite, true);
        // The dialog keeps the name typed into its focused name box.
        if (QWidget* focused = files->focusWidget())
            focused->clearFocus();
        files->selectFile(pdfFile);
        QDialog* asDialog = files;
        asDialog->accept();
        if (files->isVisible())
            asDialog->done(QDialog::Accepted);
    }
};

} // namespace

class TestReportsAsShown : public QObject
{
    Q_OBJECT

private:
    CPluginSuite m_suite;
    QStringList m_examples;

    QString Path(const QString& name) const { return m_suite.Path(name); }

    // Prints the report of a button of a window, read back into printed.
    void Print(CReportWalk& walk, QPushButton* button, IQuorelAddonModule* module, const QString& place,
               CPrintedReport& printed)
    {
        printed.place = place + QStringLiteral(" / ") + button->text();
        walk.reportBoxes.clear();
        if (button->text() == PdfButton)
        {
            const QString file = Path(QStringLiteral("report.pdf"));
            QFile::remove(file);
            walk.pdfFile = file;
            walk.SetPlace(printed.place);
            button->click();
            QCoreApplication::processEvents();
            walk.pdfFile.clear();
            QVERIFY2(QFileInfo(file).size() > 0,
                     qPrintable(printed.place + QStringLiteral(": no PDF; ")
                                + (walk.Boxes() + walk.reportBoxes).join(QLatin1Char('\n'))));
            printed.pdfText = QuorelTest::RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
            QVERIFY2(!printed.pdfText.isEmpty(), qPrintable(printed.place + QStringLiteral(": no text")));
            QFile::remove(file);
        }
        else
        {
            walk.SetPlace(printed.place);
            button->click();
            QCoreApplication::processEvents();
            printed.workbook = true;
            const QuorelReportManager::CWorkbookSheet* sheet = QuorelTest::HeldWorkbookSheet(m_suite.reports);
            QVERIFY2(sheet, qPrintable(printed.place + QStringLiteral(": no workbook")));
            const QuorelReportManager::CWorkbookSheet report(*sheet);
            QFile::remove(m_suite.reports->GetLastWorkbookPath());
            const int pages = std::max(m_suite.reports->GetPageCount(), m_suite.reports->GetPageNumber());
            auto* data = dynamic_cast<QuorelInterfaces::IReportData*>(module);
            QVERIFY(data);
            const QuorelInterfaces::ProjectData project = m_suite.reports->GetProjectData();
            const std::unique_ptr<QuorelReportManager::CWorkbookSheet> bare = QuorelTest::BareWorkbookSheet(
                m_suite.reports, data, project, 1, pages, m_suite.reports->IsLandscape());
            QVERIFY(bare);
            printed.frameNumbers = FrameNumbers(*bare);
            for (const auto& entry : report.Cells())
            {
                const CCell* frame = bare->Cell(entry.first.first, entry.first.second);
                if (frame && frame->hasValue)
                    continue;
                if (entry.second.hasValue)
                    printed.cells.insert(entry);
            }
        }
        QVERIFY2(!walk.reportBoxes.isEmpty(), qPrintable(printed.place + QStringLiteral(": no report written")));
    }

    // Prints every report of a window.
    void PrintAll(CReportWalk& walk, QWidget* window, IQuorelAddonModule* module, const QString& place,
                  std::vector<CPrintedReport>& reports)
    {
        for (QPushButton* button : ReportButtons(window))
        {
            CPrintedReport printed;
            Print(walk, button, module, place, printed);
            reports.push_back(printed);
        }
    }

    // The frame's numbers of every workbook printed: the PDFs print them
    // too, beside the report's own.
    static QSet<QString> FrameNumbers(const QuorelReportManager::CWorkbookSheet& bare)
    {
        QSet<QString> numbers;
        for (const auto& entry : bare.Cells())
            for (const QString& token : QuorelTest::NumberTokens(entry.second.text))
                numbers.insert(token);
        return numbers;
    }

    // Each number a report prints beside what the pages and dialogs show
    // for its value; the lines of what differs. checked counts the numbers
    // some page or dialog shows.
    static QStringList Mismatches(const QuorelTest::CShownNumbers& shown, const std::vector<CPrintedReport>& reports,
                                  int& checked, int& unshown)
    {
        QStringList lines;
        QSet<QString> workbookNumbers;
        for (const CPrintedReport& report : reports)
        {
            // The columns headed "№" hold the numbers of a numbered list,
            // no values: (column, row of the heading).
            std::map<int, int> numbering;
            for (const auto& entry : report.cells)
                if (entry.second.text.trimmed() == QStringLiteral("№") && !numbering.count(entry.first.second))
                    numbering[entry.first.second] = entry.first.first;
            for (const auto& entry : report.cells)
            {
                const CCell& cell = entry.second;
                const QString where = report.place + QStringLiteral(", cell ") + CellName(entry.first);
                const auto heading = numbering.find(entry.first.second);
                if (cell.isNumber && cell.decimals == 0 && heading != numbering.end()
                    && entry.first.first > heading->second)
                {
                    workbookNumbers.insert(cell.text);
                    continue;
                }
                if (cell.isNumber)
                {
                    workbookNumbers.insert(cell.text);
                    const QStringList texts = shown.ShownFor(cell.number);
                    (texts.isEmpty() ? unshown : checked) += 1;
                    const QString line = shown.Mismatch(where, cell.text, texts);
                    if (!line.isEmpty())
                        lines << line;
                    continue;
                }
                // The number of a numbered heading is printed, but no value.
                for (const QString& token : QuorelTest::NumberTokens(cell.text))
                    workbookNumbers.insert(token);
                for (const QString& token : QuorelTest::ValueTokens(cell.text))
                {
                    const QStringList texts = shown.ShownFor(token);
                    (texts.isEmpty() ? unshown : checked) += 1;
                    const QString line = shown.Mismatch(where + QStringLiteral(" «") + cell.text + QStringLiteral("»"),
                                                        token, texts);
                    if (!line.isEmpty())
                        lines << line;
                }
            }
        }
        QSet<QString> frameNumbers;
        for (const CPrintedReport& report : reports)
            frameNumbers.unite(report.frameNumbers);
        for (const CPrintedReport& report : reports)
        {
            if (report.workbook)
                continue;
            QStringList tokens;
            for (const QString& line : report.pdfText.split(QLatin1Char('\n')))
                tokens << QuorelTest::ValueTokens(line);
            for (const QString& token : tokens)
            {
                // A number the workbook of the report prints as well was
                // checked there, with the value it stands for; the numbers
                // of the frame around every report are no values of the
                // module's.
                if (workbookNumbers.contains(token) || frameNumbers.contains(token))
                    continue;
                const int at = report.pdfText.indexOf(token);
                const QString context = report.pdfText.mid(std::max(0, at - 40), token.size() + 80).simplified();
                const QString line = shown.Mismatch(report.place + QStringLiteral(" («…%1…»)").arg(context), token,
                                                    shown.ShownFor(token));
                if (!line.isEmpty())
                    lines << line;
            }
        }
        lines.removeDuplicates();
        return lines;
    }

    // The module whose element bears the name.
    IQuorelAddonModule* ModuleOf(const QString& element) const
    {
        for (const auto& key : *m_suite.manager->GetModules())
            if (ElementName(key.module, Path(QStringLiteral("element.xml"))) == element)
                return key.module;
        return nullptr;
    }

    // Every page of the module opened with each row of its tables chosen,
    // its dialogs looked at; the reports of its pages and dialogs printed.
    void ShowAndPrint(CReportWalk& walk, IQuorelAddonModule* module, std::vector<CPrintedReport>& reports,
                      bool walkDialogs)
    {
        QList<QWidget*> pages;
        walk.During(CReportWalk::EPhase::Opening,
                    [&] { pages = ShowPages(m_suite.manager.get(), m_suite.tabs.get(), module); });
        QVERIFY(!pages.isEmpty());
        walk.printDialog = [&](QDialog* dialog, const QString& place) {
            PrintAll(walk, dialog, module, place, reports);
        };
        for (int i = 0; i < m_suite.tabs->count(); ++i)
        {
            const QString place = module->GetName() + QStringLiteral(" / ") + m_suite.tabs->tabText(i);
            walk.SetPlace(place);
            walk.During(CReportWalk::EPhase::Opening, [this, i] { OpenPage(m_suite.tabs.get(), i); });
            QWidget* page = m_suite.tabs->widget(i);
            ChooseEachRow(walk, page);
            if (walkDialogs)
            {
                walk.DoubleClickEveryRow(page, place);
                for (QAbstractButton* button : QuorelTest::PageButtons(page, false))
                {
                    QuorelTest::ChooseFirstRows(page);
                    walk.SetPlace(place + QStringLiteral(" / ") + QuorelTest::ButtonName(button));
                    button->click();
                    QCoreApplication::processEvents();
                }
            }
            walk.SetPlace(place);
            walk.shown.AddWindow(page);
            PrintAll(walk, page, module, place, reports);
        }
        walk.printDialog = nullptr;
        LeavePages(m_suite.tabs.get());
    }

    // The page's texts with each row of its tables and trees chosen in
    // turn: a page shows some values for its chosen row only.
    static void ChooseEachRow(CReportWalk& walk, QWidget* page)
    {
        walk.shown.AddWindow(page);
        for (QTableWidget* table : page->findChildren<QTableWidget*>())
        {
            if (!table->isVisibleTo(page))
                continue;
            for (int row = 0; row < std::min(table->rowCount(), int(QuorelTest::MostRows)); ++row)
            {
                table->setCurrentCell(row, 0);
                QCoreApplication::processEvents();
                walk.shown.AddWindow(page);
            }
        }
        for (QTreeWidget* tree : page->findChildren<QTreeWidget*>())
        {
            if (!tree->isVisibleTo(page))
                continue;
            int seen = 0;
            for (QTreeWidgetItemIterator it(tree); *it && seen < QuorelTest::MostRows; ++it, ++seen)
            {
                tree->setCurrentItem(*it);
                QCoreApplication::processEvents();
                walk.shown.AddWindow(page);
            }
        }
    }

private slots:
    void initTestCase()
    {
        QuorelTest::QuietWindowSystem();
        if (!QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils is not installed");
        const QString missing = SourceTreeProblem();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The examples name what the program's reference database holds
        // (a module says a stored name its lists lack): they are opened on
        // a copy of it.
        m_suite.SetUp(qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite"));
        m_examples = ExampleProjects();
    }

    void cleanupTestCase() { m_suite.TearDown(); }

    void everyModule_data() { m_suite.AddModuleRows(); }

    void everyModule()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = m_suite.Module(type);
        QVERIFY(module);
        const QString element = ElementName(module, Path(QStringLiteral("element.xml")));
        const QString example = ExampleWith(m_examples, element);
        if (example.isEmpty())
            QSKIP("no example project holds the module's element");
        bool printing = false;
        if (const auto* layouts = m_suite.manager->GetModuleLayouts(module->GetName()))
            for (const QuorelInterfaces::Layout* layout : *layouts)
                printing = printing || !ReportButtons(layout->page).isEmpty();
        if (!printing)
            QSKIP("the module prints no report");
        QVERIFY(m_suite.manager->OpenProject(example));
        QCOMPARE(ModuleOf(element), module);

        std::vector<CPrintedReport> reports;
        CReportWalk walk;
        ShowAndPrint(walk, module, reports, true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!reports.empty(), "no report printed");
        QVERIFY(walk.shown.Count() > 0);
        int checked = 0;
        int unshown = 0;
        const QStringList mismatches = Mismatches(walk.shown, reports, checked, unshown);
        qInfo("%s: %d reports, %d printed numbers shown by a page or dialog, %d shown nowhere else, %d dialogs",
              qPrintable(QFileInfo(example).fileName()), int(reports.size()), checked, unshown, walk.Checked());
        for (const QString& line : walk.NotAccepted())
            qInfo("not accepted: %s", qPrintable(line));
        QVERIFY2(checked > 0, "no printed number is shown by a page or dialog");
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
        // Every number a page, a dialog or a report shows is read as a
        // designer reads it: no binary noise, no tail of zeros.
        QStringList unreadable = walk.shown.Unreadable();
        for (const CPrintedReport& report : reports)
            for (const QString& line : report.pdfText.split(QLatin1Char('\n')))
                for (const QString& token : QuorelTest::ValueTokens(line))
                    if (!QuorelTest::ReadableToken(token) && !report.frameNumbers.contains(token))
                        unreadable << report.place + QStringLiteral(": ") + token;
        unreadable.removeDuplicates();
        QVERIFY2(unreadable.isEmpty(),
                 qPrintable(QStringLiteral("shown with noise or a tail of zeros: ") + unreadable.join(QStringLiteral(", "))));

        // After a save and a reopen the pages' workbooks print the same.
        const QString saved = Path(QStringLiteral("saved.xml"));
        QFile::remove(saved);
        QVERIFY(m_suite.manager->SaveProject(saved));
        QVERIFY(m_suite.manager->OpenProject(saved));
        std::vector<CPrintedReport> again;
        CReportWalk reopened;
        ShowAndPrint(reopened, module, again, false);
        std::map<QString, const CPrintedReport*> before;
        for (const CPrintedReport& report : reports)
            if (report.workbook)
                before[report.place] = &report;
        int compared = 0;
        for (const CPrintedReport& report : again)
        {
            if (!report.workbook || !before.count(report.place))
                continue;
            ++compared;
            const CPrintedReport& first = *before[report.place];
            QStringList differences;
            std::set<std::pair<int, int>> cells;
            for (const auto& entry : first.cells)
                cells.insert(entry.first);
            for (const auto& entry : report.cells)
                cells.insert(entry.first);
            for (const auto& at : cells)
            {
                const auto a = first.cells.find(at);
                const auto b = report.cells.find(at);
                const QString was = a == first.cells.end() ? QString() : a->second.text;
                const QString now = b == report.cells.end() ? QString() : b->second.text;
                if (was != now)
                    differences << QStringLiteral("%1: «%2» before the save, «%3» after").arg(CellName(at), was, now);
            }
            QVERIFY2(differences.isEmpty(),
                     qPrintable(report.place + QLatin1Char('\n') + differences.join(QLatin1Char('\n'))));
        }
        QVERIFY2(compared > 0, "no page prints a workbook");
    }
};

QTEST_MAIN(TestReportsAsShown)
#include "tst_reports_as_shown.moc"
