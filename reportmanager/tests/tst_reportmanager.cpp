/*
 * Qt Test suite that drives one shared CQuorelReportManager through preview, PDF and workbook
 * output and checks page arithmetic, dialogs, file names and written files. A test queues the
 * answers to the modal dialogs it expects, calls Reset, may set pipe data or a record, and then
 * calls GenerateReport. For preview and PDF the manager calls back into the module stub to write
 * the section; for a workbook the test writes the cells itself and ShowReport saves the book. The
 * manager, the stub, the project path on qApp and the settings file outlive a single test, so
 * init() puts the last three back and cleanup() checks that the expected dialogs, and no others,
 * appeared.
 */
#include "IQuorelAddonModule.h"
#include "ModalAnswerer.h"
#include "QuorelReportManager.h"
#include "ReportSettings.h"
#include "ReportTestSupport.h"
#include "WorkbookFile.h"
#include "WorkbookSheet.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLibrary>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using QuorelReportManager::CCell;
using QuorelReportManager::CCellRange;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;
using namespace QuorelInterfaces;

namespace
{

// A small module as the report manager sees it: titles for the page and a
// section writer of two pages.
class CTestReportData : public QuorelTest::CReportDataStub
{
public:
    // Borrowed pointer: the stub takes no reference. It must be set before WriteReportSection
    // runs, since WriteContent uses it unchecked, and set again whenever the manager is created
    // anew, as lastReleaseForgetsInstance does.
    IReportManager* manager = nullptr;
    // Counts the manager's callbacks. Zero proves that a cancelled or refused report stopped
    // before the section was written; init() sets it back before each test function and data row.
    int writes = 0;
    int lastSection = -1;
    // A hook that captures a test's locals by reference must not outlive that test. A test either
    // uses its own CTestReportData or, on the shared m_data, clears the hook again, because init()
    // does not.
    std::function<void()> onWrite; // runs before the section is written

    // The counter and the section number are recorded before the hook runs, so a hook can read
    // them. The hook's cells go to the page the manager stands on at that moment; WriteContent
    // sets the page number back only after it.
    void WriteReportSection(int section) override
    {
        ++writes;
        lastSection = section;
        if (onWrite)
            onWrite();
        WriteContent(manager);
    }

    // The same writer serves all outputs, as in the calculation modules.
    static void WriteContent(IReportManager* m)
    {
        // Starts from page 1 whatever an earlier call left behind. A preview may call the writer
        // more than once, and the NewPage below would otherwise push the second run on to later
        // pages.
        m->ResetPageNumber();
        // Rows are absolute in the whole report, so they are taken from the page's first row. On
        // page 1 first is 1 and the cells below land in B5:H5, I5:J5, B7 and D7.
        int first = m->GetPageFirstRow();
        m->WriteCell(1, QStringLiteral("B%1:H%1").arg(first + 4), QStringLiteral("Помещение 101"), 10, false,
                     false, false);
        // Passed as text, yet a workbook stores it as a number: workbook() expects I5 to hold 1.5
        // with the format "0.0", one decimal as written here.
        m->WriteCell(1, QStringLiteral("I%1:J%1").arg(first + 4), QStringLiteral("1.5"), 10, true, false, false);
        // A long word in a one-column cell, framed or not.
        m->WriteCell(1, QStringLiteral("B%1:B%1").arg(first + 6), QStringLiteral("Коэффициентность"), 10, false,
                     false, false);
        // The frameless counterpart of the cell above. In a PDF both words have to be broken,
        // which is why pdf() expects exactly two entries from TextsNotShownWhole, in this order,
        // and textsNotShownWhole() counts two more for PDF than its own cells give.
        m->WriteCell(0, QStringLiteral("D%1:D%1").arg(first + 6), QStringLiteral("Теплопроводность"), 10, false,
                     false, false);
        m->NewPage();
        // Read again because the first row depends on the page and the orientation: page 2 begins
        // at row 51 in landscape and at 66 in portrait, so the total lands in B55:H55 or B70:H70.
        first = m->GetPageFirstRow();
        m->WriteCell(1, QStringLiteral("B%1:H%1").arg(first + 4), QStringLiteral("Итого по зданию"), 10, false,
                     false, true);
        // Saves the book in a workbook report and does nothing for the other kinds, so one writer
        // can end with it for all of them.
        m->ShowReport();
    }
};

// Gives each stamp field a text of its own, so that a value in the wrong stamp cell shows up. The
// project number looks like a number on purpose of the check in workbook(): joined with the object
// name as "12.5\nЖилой дом" it must stay text.
ProjectData TestProject()
{
    ProjectData project;
    project.ProjectNumber = QStringLiteral("12.5");
    project.ObjectName = QStringLiteral("Жилой дом");
    project.Developer = QStringLiteral("Иванов И.И.");
    project.Checker = QStringLiteral("Петров");
    project.Boss = QStringLiteral("Сидоров");
    project.GIP = QStringLiteral("Кузнецов");
    project.NormControl = QStringLiteral("Орлова");
    project.Organization = QStringLiteral("ООО Проект");
    project.Stage = QStringLiteral("П");
    return project;
}

// Looks for a merge equal to the reference, not one that merely covers it: with A3:D4 merged,
// "A3:D3" is not found. The tests rely on this to see that a merge was trimmed. The sheet must not
// be null.
bool HasMerge(const CWorkbookSheet* sheet, const char* reference)
{
    CCellRange range;
    CCellRange::Parse(QLatin1String(reference), &range);
    const auto& merges = sheet->Merges();
    return std::find(merges.begin(), merges.end(), range) != merges.end();
}

// Compares each range with those accepted before it, so each pair is checked once. A reference
// that does not parse counts as failure and an empty list passes. Spreadsheet programs treat a
// sheet with overlapping merges as damaged, hence the check on the saved XML.
bool NoOverlaps(const QStringList& refs)
{
    std::vector<CCellRange> ranges;
    for (const QString& ref : refs)
    {
        CCellRange range;
        if (!CCellRange::Parse(ref, &range))
            return false;
        for (const CCellRange& other : ranges)
            if (other.Intersects(range))
                return false;
        ranges.push_back(range);
    }
    return true;
}

// Clicks the button of that text in the next message box.
void AnswerNextQuestion(const QString& button)
{
    // Only queues the answer: the handler runs later, inside the dialog's modal loop, so this must
    // be called before the action that asks. The button text is captured by value because this
    // function has returned by then.
    QuorelTest::AnswerNextDialogOf<QMessageBox>([button](QMessageBox* dialog) {
        if (auto* box = dialog)
        {
            for (QAbstractButton* b : box->buttons())
            {
                // Exact comparison with the button's text as set, so a mnemonic "&" or a changed
                // caption would stop it from matching.
                if (b->text() == button)
                {
                    b->click();
                    return;
                }
            }
        }
        // Reached when no button has that text. Closing the dialog ends its modal loop, so the
        // test goes on to fail in its own checks instead of hanging.
        dialog->reject();
    });
}

// Creates the file or replaces its content; the folder must exist already. A failed open is passed
// over silently and shows only in the caller's later checks. The QFile destructor flushes and
// closes.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A missing or unreadable file gives an empty array, so checks such as startsWith("PK") fail on it
// without a separate existence test.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project the program holds: its file, or none for an unsaved one.
void SetProjectPath(const QString& path)
{
    // The path is a property of the application object and therefore stays set from one test to
    // the next until init() empties it. An empty path stands for a project not saved yet.
    qApp->setProperty(ProjectPathProperty, path);
}

// No folder chosen for workbooks yet.
void ForgetWorkbookFolder()
{
    // Opens the same ini file the manager uses. A folder remembered by an earlier test or run
    // would win over the project's own folder and send the next workbooks elsewhere.
    QSettings settings(CQuorelReportManager::SettingsFile(), QSettings::IniFormat);
    settings.remove(QStringLiteral("Global/ReportFolder"));
    // Writes the removal out now instead of leaving it to a later moment, so whoever reads the
    // file next finds no folder.
    settings.sync();
}

// The message's full beginning, line break included; the book's path in native separators follows
// it. workbookBesideProject compares the whole text, while most tests queue their answer by the
// first line alone.
const QString NoViewer = QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:\n");

} // namespace

class TestReportManager : public QObject
{
    Q_OBJECT

private:
    // One reference is held from initTestCase to cleanupTestCase. Tests that take further
    // references give them back themselves; lastReleaseForgetsInstance swaps the object for a new
    // one and takes the reference again.
    CQuorelReportManager* m_manager = nullptr;
    // Shared by most tests. Those that need other titles or a hook with locals mostly make a stub
    // of their own, which leaves this one's state alone.
    CTestReportData m_data;
    ProjectData m_project = TestProject();

private slots:
    // CreateInstance is followed by AddRef because the caller has to take its own reference; the
    // object goes with the last Release. The stub's pointer is set here once for the whole run.
    void initTestCase()
    {
        m_manager = CQuorelReportManager::CreateInstance();
        QVERIFY(m_manager);
        m_manager->AddRef();
        m_data.manager = m_manager;
    }

    // The Release here must be the last one. If a test left a reference behind, Instance() would
    // still return the object and the check fails. The null test covers a run whose creation
    // failed.
    void cleanupTestCase()
    {
        if (m_manager)
            m_manager->Release();
        QVERIFY(!CQuorelReportManager::Instance());
    }

    // Qt Test runs this before each test function and again before each of its data rows, so a row
    // can rely on an empty answer queue, zero counters, an unsaved project and no remembered
    // workbook folder.
    void init()
    {
        QuorelTest::ClearAnswers();
        m_data.writes = 0;
        m_data.lastSection = -1;
        // Workbooks of an unsaved project in the documents folder (the
        // test's own home), with no book left there from an earlier run.
        SetProjectPath(QString());
        ForgetWorkbookFolder();
        const QString documents = QuorelReportManager::WorkbookFile::DefaultFolder(QString());
        // The name is the one an unsaved project gets: project, module and section title. A book
        // left there would bring up the question about replacing it, for which the workbook tests
        // in the documents folder queue no answer.
        QFile::remove(QDir(documents).filePath(QStringLiteral("Проект — Теплопотери — Расчет теплопотерь здания.xlsx")));
    }

    // Runs after each test function and data row, also after a failed one. It catches both
    // directions: a dialog that nobody expected, and a queued answer that was not used because the
    // expected dialog did not come.
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // Not reached when a check above fails, since QCOMPARE returns from the function. init()
        // clears the queue as well, so the next test still starts with an empty one.
        QuorelTest::ClearAnswers();
    }

    // A second CreateInstance hands out the object that already lives. The AddRef and Release pair
    // leaves the fixture's reference in place, so the instance must still be there afterwards.
    void oneInstance()
    {
        IReportManager* again = CQuorelReportManager::CreateInstance();
        QCOMPARE(again, static_cast<IReportManager*>(m_manager));
        again->AddRef();
        again->Release();
        QCOMPARE(CQuorelReportManager::Instance(), m_manager);
    }

    // A landscape page has 50 rows and a portrait one 65. The first page loses 10 of them to the
    // stamp and a later page 5: 50 - 10 = 40 and 50 - 5 = 45, or 55 and 60. First rows count whole
    // pages: 1 + 50 = 51 and 1 + 2 * 50 = 101; in portrait 66 and 131.
    void pageArithmetic_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("rowsFirst");
        QTest::addColumn<int>("rowsLater");
        QTest::addColumn<int>("firstRowPage2");
        QTest::addColumn<int>("firstRowPage3");
        QTest::newRow("landscape") << true << 40 << 45 << 51 << 101;
        QTest::newRow("portrait") << false << 55 << 60 << 66 << 131;
    }

    void pageArithmetic()
    {
        QFETCH(bool, landscape);
        QFETCH(int, rowsFirst);
        QFETCH(int, rowsLater);
        QFETCH(int, firstRowPage2);
        QFETCH(int, firstRowPage3);
        m_manager->Reset();
        // Output kind 5 is none of the real outputs, so the manager takes the data and the
        // orientation without a dialog or a file. The tests of plain arithmetic use it for that
        // reason.
        m_manager->GenerateReport(&m_data, 5, &m_project, 1, 3, landscape);
        QCOMPARE(m_manager->GetPageNumber(), 1);
        QCOMPARE(m_manager->GetPageRows(), rowsFirst);
        QCOMPARE(m_manager->GetPageFirstRow(), 1);
        m_manager->NewPage();
        QCOMPARE(m_manager->GetPageRows(), rowsLater);
        // An explicit page number is answered for that page although the manager now stands on
        // page 2.
        QCOMPARE(m_manager->GetPageRows(1), rowsFirst);
        QCOMPARE(m_manager->GetPageFirstRow(), firstRowPage2);
        m_manager->NewPage();
        // -1 means the current page, here the third. The next check asks for page 2 from page 3
        // and must still get its own first row.
        QCOMPARE(m_manager->GetPageFirstRow(-1), firstRowPage3);
        QCOMPARE(m_manager->GetPageFirstRow(2), firstRowPage2);
        QCOMPARE(m_manager->GetZero(17), 0);
        m_manager->ResetPageNumber();
        QCOMPARE(m_manager->GetPageNumber(), 1);
    }

    // An unknown kind fills the texts and keeps the project data but neither calls the writer nor
    // shows a dialog. Texts 0, 1 and 2 are the section title, the stamp text and the section note.
    void otherKindOnlyStores()
    {
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, 5, &m_project, 7, 2, true);
        QCOMPARE(m_manager->GetOutputKind(), 5);
        QCOMPARE(m_manager->GetText(0), m_data.title);
        QCOMPARE(m_manager->GetText(1), m_data.stamp);
        QCOMPARE(m_manager->GetText(2), m_data.note);
        QCOMPARE(m_manager->GetProjectData(), m_project);
        QCOMPARE(m_data.writes, 0);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        // ShowReport acts only on a workbook report.
        const QString lastPath = m_manager->GetLastWorkbookPath();
        // The path is read before and compared after, because an earlier test may have left one:
        // what counts is that ShowReport does not change it here.
        m_manager->ShowReport();
        QCOMPARE(m_manager->GetLastWorkbookPath(), lastPath);
    }

    // The first, valid call leaves kind 5 as a marker. The two refused calls ask for kind 1, so if
    // either were taken even in part, GetOutputKind would no longer return 5.
    void nullArgumentsAreRefused()
    {
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, 5, &m_project, 1, 1, true);
        m_manager->GenerateReport(nullptr, 1, &m_project, 1, 1, true);
        m_manager->GenerateReport(&m_data, 1, nullptr, 1, 1, true);
        QCOMPARE(m_manager->GetOutputKind(), 5);
        QVERIFY(!m_manager->GetWorkbookSheet());
    }

    // Calling SetPipeData is what turns the table on, even with an empty name and zeros; a zero is
    // then shown as "0", not as an empty text. Text 6 holds the name and 7 to 10 the four numbers
    // in argument order.
    void pipeData()
    {
        m_manager->Reset();
        QVERIFY(!m_manager->IsPipeTableOn());
        m_manager->SetPipeData(QString(), 0.0, 0.0, 0.0, 0.0);
        QVERIFY(m_manager->IsPipeTableOn());
        QCOMPARE(m_manager->GetText(6), QString());
        for (int i = 7; i <= 10; ++i)
            QCOMPARE(m_manager->GetText(i), QStringLiteral("0"));
        // The pipe's digits, no tail of zeros (Ø 20 / 16, not 20.00 / 16.00).
        m_manager->SetPipeData(QStringLiteral("Сталь"), 32, 1.5, 0.2, 58);
        QCOMPARE(m_manager->GetText(6), QStringLiteral("Сталь"));
        QCOMPARE(m_manager->GetText(7), QStringLiteral("32"));
        QCOMPARE(m_manager->GetText(8), QStringLiteral("1.5"));
        QCOMPARE(m_manager->GetText(9), QStringLiteral("0.2"));
        QCOMPARE(m_manager->GetText(10), QStringLiteral("58"));
        // A value with more digits than two decimals hold keeps them all.
        m_manager->SetPipeData(QStringLiteral("Сталь"), 20, 16.2, 0.007, 0.0045);
        QCOMPARE(m_manager->GetText(7), QStringLiteral("20"));
        QCOMPARE(m_manager->GetText(8), QStringLiteral("16.2"));
        QCOMPARE(m_manager->GetText(9), QStringLiteral("0.007"));
        QCOMPARE(m_manager->GetText(10), QStringLiteral("0.0045"));
        m_manager->SetNotes(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        // Reset clears the eleven texts, notes and pipe data included, turns the pipe table off
        // and goes back to landscape. Pipe data and notes must therefore be set after Reset and
        // before GenerateReport.
        m_manager->Reset();
        QVERIFY(!m_manager->IsPipeTableOn());
        for (int i = 0; i <= 10; ++i)
            QVERIFY(m_manager->GetText(i).isEmpty());
        QVERIFY(m_manager->IsLandscape());
    }

    // A column is 43 units wide; a row is 15 high in landscape and 16 in portrait. B2:Y2 starts at
    // x = 43 and spans 24 * 43 = 1032. Seen from page 2, which starts at row 51, row 2 lies at (2
    // - 51) * 15 = -735. The portrait frame is 17 * 43 = 731 by 65 * 16 = 1040.
    void rangeToRect_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("title row, page 1") << true << 1 << "B2:Y2" << QRect(43, 15, 1032, 15);
        QTest::newRow("same rows on page 2") << true << 2 << "B52:Y52" << QRect(43, 15, 1032, 15);
        QTest::newRow("page 1 rows seen from page 2") << true << 2 << "B2:Y2" << QRect(43, -735, 1032, 15);
        QTest::newRow("portrait frame") << false << 1 << "A1:Q65" << QRect(0, 0, 731, 1040);
        // A reference without a colon is no range and gives an empty rectangle rather than the
        // size of one cell.
        QTest::newRow("single reference") << true << 1 << "A1" << QRect(0, 0, 0, 0);
        // Lower-case letters are accepted and the rows are put in order: C3:D5 begins at 2 * 43 =
        // 86 and 2 * 15 = 30, and is 86 wide and 3 * 15 = 45 high.
        QTest::newRow("rows reversed") << true << 1 << "c5:d3" << QRect(86, 30, 86, 45);
    }

    void rangeToRect()
    {
        QFETCH(bool, landscape);
        QFETCH(int, page);
        QFETCH(QString, range);
        QFETCH(QRect, rect);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, 5, &m_project, 1, 2, landscape);
        // Moves to the wanted page first, because RangeToRect measures from the first row of the
        // current page.
        for (int p = 1; p < page; ++p)
            m_manager->NewPage();
        QCOMPARE(m_manager->RangeToRect(range), rect);
    }

    // Both viewports leave room for the whole grid: 25 columns by 50 rows need 1075 x 750 of the
    // 1100 x 780 units, and 17 columns by 65 rows need 731 x 1040 of the 770 x 1100.
    void preview_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QRect>("viewport");
        QTest::newRow("landscape") << true << QRect(20, 20, 1100, 780);
        QTest::newRow("portrait") << false << QRect(20, 20, 770, 1100);
    }

    // GenerateReport returns only after the preview dialog closes, so the page count has to be
    // taken in the queued handler while the dialog is open. Rejecting it there ends the modal
    // loop.
    void preview()
    {
        QFETCH(bool, landscape);
        QFETCH(QRect, viewport);
        // Stays at -1 when the dialog has no preview widget, so the comparison with 2 below fails
        // instead of passing on a default.
        int pages = -1;
        QuorelTest::AnswerNextDialog(QStringLiteral("Print Preview"), [&pages](QDialog* dialog) {
            if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
                pages = widget->pageCount();
            dialog->reject();
        });
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPreview, &m_project, 4, 2, landscape);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).className, QStringLiteral("QPrintPreviewDialog"));
        QCOMPARE(pages, 2);
        // A lower bound, as the preview may paint the report more than once. The PDF test can ask
        // for exactly one call.
        QVERIFY(m_data.writes >= 1);
        QCOMPARE(m_data.lastSection, 4);
        QCOMPARE(m_manager->PageViewport(), viewport);
    }

    // A PDF shows the pipe table in portrait too, unlike a workbook, which leaves it out there;
    // compare the end of workbook().
    void pdf_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("pipeTable");
        QTest::newRow("landscape with pipe table") << true << true;
        QTest::newRow("portrait with pipe table") << false << true;
        QTest::newRow("landscape without pipe table") << true << false;
    }

    // Checks one PDF from the dialogs to the text on its pages. The dialogs, the file and the
    // callbacks are checked first because they need no outside tool; the page checks are skipped
    // where poppler-utils is missing.
    void pdf()
    {
        QFETCH(bool, landscape);
        QFETCH(bool, pipeTable);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Given to the dialog without an extension; the file is then expected with ".pdf" added,
        // and the message must name the completed path.
        const QString base = dir.filePath(QStringLiteral("отчет"));
        const QString file = base + QStringLiteral(".pdf");
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        m_manager->Reset();
        // Has to stand between Reset, which would turn the table off again, and GenerateReport,
        // which paints the page.
        if (pipeTable)
            m_manager->SetPipeData(QStringLiteral("Сталь"), 32, 27.1, 0.2, 58);
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 3, 2, landscape);

        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).title, QStringLiteral("Сообщение менеджера отчетов"));
        QCOMPARE(shown.at(1).icon, int(QMessageBox::Information));
        QCOMPARE(shown.at(1).text, QStringLiteral("Файл с отчетом успешно сгенерирован!\n") + file);
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(m_data.writes, 1);
        QCOMPARE(m_data.lastSection, 3);

        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")) || !QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        const QString info = QuorelTest::RunTool(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")).match(info).hasMatch(), qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
        QVERIFY(size.hasMatch());
        // The page is wider than high exactly when landscape was asked for; comparing the two
        // truth values covers both orientations with one check.
        QCOMPARE(size.captured(1).toDouble() > size.captured(2).toDouble(), landscape);

        // "-f" and "-l" limit the output to one page and the closing "-" sends the text to
        // standard output, so page 1 and page 2 can be checked apart from each other.
        const QString page1 = QuorelTest::RunTool(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), file, QStringLiteral("-")});
        const QString page2 = QuorelTest::RunTool(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                   QStringLiteral("2"), file, QStringLiteral("-")});
        // The title is expected in capitals here, although the module gives it in ordinary case
        // and a workbook keeps it that way in C2.
        const QStringList onPage1 = {QStringLiteral("QUOREL"),
                                     QStringLiteral("РАСЧЕТ ТЕПЛОПОТЕРЬ ЗДАНИЯ"),
                                     QStringLiteral("Пояснение к расчету"),
                                     QStringLiteral("Разработал"),
                                     QStringLiteral("Иванов И.И."),
                                     QStringLiteral("Н. контроль"),
                                     QStringLiteral("Листов"),
                                     QStringLiteral("ООО Проект"),
                                     QStringLiteral("Жилой дом"),
                                     QStringLiteral("Помещение 101"),
                                     QStringLiteral("1.5")};
        for (const QString& text : onPage1)
            QVERIFY2(page1.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + page1));
        // A cell too narrow for its text, framed or not, shows all of it, in
        // smaller type and broken where it must be; nothing is cut off with
        // "..." (nor clipped at the cell's edge).
        QVERIFY(!page1.contains(QStringLiteral("...")));
        // The single character for an ellipsis, which text eliding in Qt puts in; the check above
        // covers three separate dots.
        QVERIFY(!page1.contains(QChar(0x2026)));
        // A word broken over lines comes out of pdftotext in pieces with line breaks between them.
        // With the white space removed the pieces join up, and the word is found if no letter was
        // lost.
        const QString joined = QString(page1).remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(joined.contains(QStringLiteral("Коэффициентность")), qPrintable(page1));
        QVERIFY2(joined.contains(QStringLiteral("Теплопроводность")), qPrintable(page1));
        // Both had their words broken: the report says so.
        const QStringList cut = m_manager->TextsNotShownWhole();
        QCOMPARE(cut.size(), 2);
        QVERIFY2(cut.at(0).contains(QStringLiteral("\"Коэффициентность\": words broken")), qPrintable(cut.at(0)));
        QVERIFY2(cut.at(1).contains(QStringLiteral("\"Теплопроводность\": words broken")), qPrintable(cut.at(1)));
        // Compares presence with the flag, so the same line proves that the table is there when
        // asked for and absent when not. The 32 is the first pipe number set above.
        QCOMPARE(page1.contains(QStringLiteral("ДАННЫЕ О ТРУБАХ")), pipeTable);
        QCOMPARE(page1.contains(QStringLiteral("32")), pipeTable);
        // A later page has its own short stamp: the logo and the "Кол.уч" heading are there, but
        // neither the signature rows nor the pipe table, which belong to page 1.
        QVERIFY2(page2.contains(QStringLiteral("Итого по зданию")), qPrintable(page2));
        QVERIFY(page2.contains(QStringLiteral("QUOREL")));
        QVERIFY(page2.contains(QStringLiteral("Кол.уч")));
        QVERIFY(!page2.contains(QStringLiteral("Разработал")));
        QVERIFY(!page2.contains(QStringLiteral("ДАННЫЕ О ТРУБАХ")));
    }

    // The cells start in row 6 and keep clear of what WriteContent puts on page 1 (B5:H5, I5:J5,
    // B7 and D7), so a header's text cannot mix with a neighbour's.
    void pdfHeadersWrapWhole_data()
    {
        // Column headers of the calculation reports in their cells.
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("two columns, three rows") << "K6:L8" << "Допустимый расход, л/с" << 9;
        QTest::newRow("one column, three rows") << "H6:H8" << "Продолжительность, ч" << 9;
        QTest::newRow("two columns, one row") << "C6:D6" << "Общий, л/с, в час наибольшего водопотребления" << 9;
        QTest::newRow("one column, one row") << "E6:E6" << "Коэффициентность" << 10;
    }

    void pdfHeadersWrapWhole()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdftotext) is not installed");
        QFETCH(QString, range);
        QFETCH(QString, text);
        QFETCH(int, size);
        CTestReportData headers;
        headers.manager = m_manager;
        // The hook is called inside GenerateReport, while range, text and size are still alive, so
        // capturing them by reference is sound. Using a separate stub leaves m_data without a
        // hook.
        headers.onWrite = [&] { m_manager->WriteCell(1, range, text, size, true, true, false); };
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("headers.pdf"));
        QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        m_manager->Reset();
        m_manager->GenerateReport(&headers, ReportPdf, &m_project, 1, 2, true);
        const QString page = QuorelTest::RunTool(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), file, QStringLiteral("-")});
        // A failed pdftotext also gives an empty string, on which the search for "..." would pass
        // without having looked at anything.
        QVERIFY(!page.isEmpty());
        QVERIFY(!page.contains(QStringLiteral("...")));
        const QRegularExpression space(QStringLiteral("\\s"));
        // White space is taken out on both sides: wrapping turns spaces into line breaks and may
        // also break inside a word. What remains must match letter for letter.
        QVERIFY2(QString(page).remove(space).contains(QString(text).remove(space)), qPrintable(page));
    }

    // The widths follow the page grid less 4 units: 82 = 2 * 43 - 4 for two columns and 39 = 43 -
    // 4 for one. The heights 15 and 45 are one and three landscape rows.
    void fitText_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits as it is") << QRectF(0, 0, 200, 15) << "Расход" << 10.0 << false;
        QTest::newRow("wraps in three rows") << QRectF(0, 0, 82, 45) << "Допустимый расход, л/с" << 9.0 << false;
        QTest::newRow("smaller to fit one row") << QRectF(0, 0, 82, 15) << "Допустимый расход, л/с" << 9.0 << true;
        QTest::newRow("one long word") << QRectF(0, 0, 39, 15) << "Коэффициентность" << 10.0 << true;
    }

    // FitText changes the font and the flags it is given and returns the chosen size; the text is
    // then measured again here with those changed values, as a painter would lay it out.
    void fitText()
    {
        // Whatever size is chosen, the text laid out at it lies inside the
        // cell, and nothing of it is left out.
        QFETCH(QRectF, rect);
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(bool, smaller);
        // Serves only as the device whose resolution turns points into pixels. Fitting and
        // measuring must use the same device, or the two sizes could not be compared.
        QImage device(10, 10, QImage::Format_RGB32);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSizeF(size);
        int flags = Qt::TextWordWrap | Qt::AlignCenter;
        const double fitted = CQuorelReportManager::FitText(&font, rect, text, &flags, &device);
        QCOMPARE(fitted < size, smaller);
        QCOMPARE(font.pointSizeF(), fitted);
        const QRectF bounds = QFontMetricsF(font, &device).boundingRect(rect, flags, text);
        // At the smallest type, 4 points, the text may still not fit, so the bounds are checked
        // only above it. The 0.01 allows for rounding in the metrics.
        if (fitted > 4.0)
        {
            QVERIFY2(bounds.width() <= rect.width() + 0.01 && bounds.height() <= rect.height() + 0.01,
                     qPrintable(QStringLiteral("%1 x %2").arg(bounds.width()).arg(bounds.height())));
            // One half point more would not fit.
            if (smaller)
            {
                // Shows that the result is not needlessly small: sizes go in half-point steps, and
                // the next step up must break out of the cell in width or height.
                QFont larger = font;
                larger.setPointSizeF(fitted + 0.5);
                const QRectF more = QFontMetricsF(larger, &device).boundingRect(rect, flags, text);
                QVERIFY(more.width() > rect.width() + 0.01 || more.height() > rect.height() + 0.01);
            }
        }
    }

    // The rows with number set go through WriteNumber, the others through WriteCell, so the same
    // digits are tried as a number and as text and must come out in the same type size.
    void workbookTypeOfOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("eight characters") << "31251.25" << false;
        QTest::newRow("negative") << "-31251.25" << false;
        QTest::newRow("twelve digits") << "123456789012" << false;
        QTest::newRow("sixteen digits") << "1234567890123456" << false;
        QTest::newRow("wide letters") << "WWWWWWWW" << false;
        QTest::newRow("Cyrillic word") << QString::fromUtf8("Ширина") << false;
        QTest::newRow("long Cyrillic word") << QString::fromUtf8("Теплопроводность") << false;
        QTest::newRow("number, eight characters") << "31251.25" << true;
        QTest::newRow("number, sixteen digits") << "1234567890123456" << true;
    }

    void workbookTypeOfOneLine()
    {
        // A text of one word in two columns of one row (2 x 30 pt less a
        // point either side: 58 pt) keeps its 8 pt where it is no wider than
        // that in the report's type, else takes the largest whole size at
        // which it is, 4 pt at the least; the same for a number.
        QFETCH(QString, text);
        QFETCH(bool, number);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 1, true);
        // The decimals are counted from the text after the point: "31251.25" gives 2, and
        // "1234567890123456" has no point, so 0. Sixteen digits of this size are still below 2^53,
        // so the double holds them exactly and the cell's text equals the input.
        if (number)
            m_manager->WriteNumber(1, QStringLiteral("B6:C6"), text.toDouble(), text.section('.', 1).size(), 8,
                                   true, false, false);
        else
            m_manager->WriteCell(1, QStringLiteral("B6:C6"), text, 8, true, false, false);
        m_manager->ShowReport();
        // The manager keeps the sheet after saving, so the file can go at once while the cell is
        // still read below.
        QFile::remove(m_manager->GetLastWorkbookPath());
        const CCell* cell = QuorelTest::CellAt(m_manager->GetWorkbookSheet(), "B6");
        QVERIFY(cell);
        QCOMPARE(cell->text, text);

        QImage points(1, 1, QImage::Format_RGB32); // 72 dpi: a pixel is a point
        // 2835 dots per metre are 72 per inch (2835 * 0.0254 = 72.01), so widths measured on this
        // image can be compared directly with the 58 points of the cell.
        points.setDotsPerMeterX(2835);
        points.setDotsPerMeterY(2835);
        int expected = 4;
        // Works out the expected size independently of the manager: 8, 7, 6 and 5 are tried from
        // the top and the first that is narrow enough wins. If none is, expected keeps its
        // starting value of 4.
        for (int size = 8; size > 4; --size)
        {
            QFont font(QStringLiteral("Liberation Serif"));
            font.setPointSize(size);
            if (QFontMetricsF(font, &points).horizontalAdvance(text) <= 58.0)
            {
                expected = size;
                break;
            }
        }
        QCOMPARE(cell->format.fontSize, expected);
    }

    void workbookHeaderType()
    {
        // Headers keep their type where they fit their merged cell (wrapped
        // as the viewer wraps them); one that would be cut gets a smaller
        // type; a title on one line keeps its own.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 1, true);
        m_manager->WriteCell(3, QStringLiteral("K6:L8"), QStringLiteral("Допустимый расход, л/с"), 9, true, true, false);
        m_manager->WriteCell(3, QStringLiteral("H6:H6"), QStringLiteral("Продолжительность, ч"), 9, true, true, false);
        // Title cells whose rows overlap the next one's, as the hydraulics
        // report writes them: each keeps the row its text stands in.
        m_manager->WriteCell(0, QStringLiteral("A3:D4"), QStringLiteral("1. Исходные данные:"), 10, false, true, false);
        m_manager->WriteCell(0, QStringLiteral("E3:I4"), QStringLiteral("Тип системы: Отопление"), 10, false, true, false);
        m_manager->WriteCell(0, QStringLiteral("A4:K5"), QStringLiteral("2. Расчет"), 10, false, true, false);
        m_manager->ShowReport();
        // A3:D4 and E3:I4 both share row 4 with A4:K5. The first two are cut back to row 3 and the
        // later title keeps both its rows, so the saved merges do not overlap. They are checked
        // after ShowReport.
        for (const char* merge : {"A3:D3", "E3:I3", "A4:K5"})
            QVERIFY2(HasMerge(m_manager->GetWorkbookSheet(), merge), merge);
        QCOMPARE(QuorelTest::CellText(m_manager->GetWorkbookSheet(), "E3"), QStringLiteral("Тип системы: Отопление"));
        QCOMPARE(QuorelTest::CellAt(m_manager->GetWorkbookSheet(), "E3")->format.fontSize, 10);
        const CWorkbookSheet* sheet = m_manager->GetWorkbookSheet();
        QCOMPARE(QuorelTest::CellAt(sheet, "K6")->format.fontSize, 9);
        QCOMPARE(QuorelTest::CellAt(sheet, "A3")->format.fontSize, 10);
        const int shrunk = QuorelTest::CellAt(sheet, "H6")->format.fontSize;
        // The size is not fixed to one value, as it depends on the font's metrics: it must be
        // below the 9 asked for and not below the smallest type of 4.
        QVERIFY2(shrunk < 9 && shrunk >= 4, qPrintable(QString::number(shrunk)));
        QCOMPARE(QuorelTest::CellText(sheet, "H6"), QStringLiteral("Продолжительность, ч"));
        QFile::remove(m_manager->GetLastWorkbookPath());
    }

    void textsNotShownWhole_data()
    {
        QTest::addColumn<int>("output");
        QTest::newRow("pdf") << int(ReportPdf);
        QTest::newRow("workbook") << int(ReportWorkbook);
    }

    // One set of cells is written to either output: two of them fit or can be made to fit, two
    // cannot be shown whole. The result is the list from TextsNotShownWhole, whose length differs
    // by output for the reasons given at the counts.
    void textsNotShownWhole()
    {
        // The report tells which of its texts a reader does not see whole;
        // the texts that fit their cells, the frame and the stamp are not
        // among them.
        QFETCH(int, output);
        CTestReportData cells;
        cells.manager = m_manager;
        // Kept in one function object because the two outputs need it at different moments: a PDF
        // report calls it from the writer's hook, a workbook needs it called after GenerateReport.
        auto write = [this] {
            m_manager->WriteCell(3, QStringLiteral("B6:D7"), QStringLiteral("Допустимый расход, л/с"), 9, true, true,
                                 false);
            m_manager->WriteNumber(1, QStringLiteral("E6:E6"), 105050.123, 2, 10, true, false, false);
            // One word too long for one column even in the smallest type.
            m_manager->WriteCell(1, QStringLiteral("F6:F6"), QStringLiteral("Теплотехнический"), 10, true, false,
                                 false);
            // A sentence in a frameless cell of one column and one row.
            m_manager->WriteCell(0, QStringLiteral("G6:G6"),
                                 QStringLiteral("Расчетная температура внутреннего воздуха помещения"), 10, false,
                                 false, false);
        };
        QTemporaryDir dir;
        if (output == ReportPdf)
        {
            cells.onWrite = write;
            QuorelTest::AnswerNextFileDialog(dir.filePath(QStringLiteral("cells.pdf")), QStringLiteral("Сохранить отчет в pdf-файл"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
            m_manager->Reset();
            m_manager->GenerateReport(&cells, ReportPdf, &m_project, 1, 1, true);
        }
        else
        {
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
            m_manager->Reset();
            m_manager->GenerateReport(&cells, ReportWorkbook, &m_project, 1, 1, true);
            write();
            // A title written over two rows whose second row a later range
            // takes: its text keeps one row, too few for it in one column.
            m_manager->WriteCell(0, QStringLiteral("I6:I7"), QStringLiteral("Тип системы"), 10, false, true, false);
            // H7:K8 covers I7, so the title of I6:I7 is left with I6 alone, one column by one row.
            // That makes it the third entry of the workbook's list.
            m_manager->WriteCell(0, QStringLiteral("H7:K8"), QStringLiteral("2. Расчет"), 10, false, true, false);
            m_manager->ShowReport();
            QFile::remove(m_manager->GetLastWorkbookPath());
            // The number keeps its value and two decimals, in a type small
            // enough for one line of its cell.
            const CCell* number = QuorelTest::CellAt(m_manager->GetWorkbookSheet(), "E6");
            QVERIFY(number && number->isNumber);
            // The cell keeps the unrounded value; the two decimals are a matter of its number
            // format alone.
            QCOMPARE(number->number, 105050.123);
            QCOMPARE(number->NumberFormat(), QStringLiteral("0.00"));
            QVERIFY2(number->format.fontSize < 10 && number->format.fontSize >= 6,
                     qPrintable(QString::number(number->format.fontSize)));
        }
        const QStringList cut = m_manager->TextsNotShownWhole();
        const QString all = cut.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("Теплотехнический")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Расчетная температура внутреннего воздуха помещения")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("Допустимый")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("105050")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("QUOREL")) && !all.contains(QStringLiteral("Разработал")),
                 qPrintable(all));
        if (output == ReportWorkbook)
        {
            QVERIFY2(all.contains(QStringLiteral("I6 \"Тип системы\": does not fit its cell")), qPrintable(all));
            // F6, G6 and I6. WriteContent is not run for the workbook here, so its two long words
            // do not add to the count as they do for PDF.
            QCOMPARE(cut.size(), 3);
        }
        else
        {
            // With the two long words of the section's own cells.
            QCOMPARE(cut.size(), 4);
        }
        // The next report starts with none.
        m_manager->Reset();
        QVERIFY(m_manager->TextsNotShownWhole().isEmpty());
    }

    // An existing ".pdf" is not doubled. The comparison takes case into account, so "r.PDF" is not
    // seen as having the extension and becomes "r.PDF.pdf".
    void pdfFileName_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "r" << "r.pdf";
        QTest::newRow("extension kept") << "r.pdf" << "r.pdf";
        QTest::newRow("upper-case extension") << "r.PDF" << "r.PDF.pdf";
    }

    void pdfFileName()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QuorelTest::AnswerNextFileDialog(dir.filePath(answer), QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        QVERIFY(QFileInfo(dir.filePath(written)).size() > 0);
        // One file in the folder means that neither a copy under the name as typed nor a temporary
        // file stayed behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void pdfDialogStartsBesideProject_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("name");
        QTest::newRow("saved project") << true << "Дом — Теплопотери — Расчет теплопотерь здания.pdf";
        QTest::newRow("project never saved") << false << "Проект — Теплопотери — Расчет теплопотерь здания.pdf";
    }

    // The PDF file dialog starts beside the project file (in the documents
    // folder for a project never saved) with the names of the project, the
    // module and the section.
    void pdfDialogStartsBesideProject()
    {
        QFETCH(bool, saved);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString folder =
            saved ? dir.path() : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        SetProjectPath(saved ? dir.filePath(QStringLiteral("Дом.xml")) : QString());
        QString shownFolder;
        QString shownFile;
        // Reads what the dialog proposes while it is open and then cancels it. The locals captured
        // by reference are alive, because GenerateReport does not return before the dialog is
        // closed.
        QuorelTest::AnswerNextDialogOf<QFileDialog>([&](QFileDialog* dialog) {
            if (auto* files = dialog)
            {
                shownFolder = files->directory().absolutePath();
                shownFile = files->selectedFiles().value(0);
            }
            dialog->reject();
        });
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(shownFolder, QDir(folder).absolutePath());
        // The project part of the name is the project file's name without its extension, "Дом" for
        // Дом.xml, and "Проект" when there is no file.
        QCOMPARE(shownFile, QDir(folder).absoluteFilePath(name));
        QCOMPARE(m_data.writes, 0);
    }

    // Each step (section) of a module offers a PDF file of its own: the
    // name carries the section's title, so saving one step's report never
    // offers to replace another step's; a section without a title offers
    // the module's name.
    void pdfNameCarriesTheSection_data()
    {
        QTest::addColumn<QStringList>("titles"); // sections 1, 2, 3
        QTest::addColumn<QStringList>("names");
        QTest::newRow("three steps")
            << QStringList{"Определение требуемых сопр. теплопередаче ограждающих конструкций",
                           "Определение коэффициентов теплопередачи ограждающих конструкций",
                           "Определение теплопотерь через ограждающие конструкции"}
            << QStringList{"Дом — Теплопотери — Определение требуемых сопр. теплопередаче ограждающих конструкций.pdf",
                           "Дом — Теплопотери — Определение коэффициентов теплопередачи ограждающих конструкций.pdf",
                           "Дом — Теплопотери — Определение теплопотерь через ограждающие конструкции.pdf"};
        // The slash in "1/2" becomes "_", as a name cannot hold it. The empty third title drops
        // out together with its separator, leaving project and module.
        QTest::newRow("a title a name cannot hold, and none")
            << QStringList{"Расчёт 1/2", "Гидравлический расчёт", ""}
            << QStringList{"Дом — Теплопотери — Расчёт 1_2.pdf", "Дом — Теплопотери — Гидравлический расчёт.pdf",
                           "Дом — Теплопотери.pdf"};
    }

    void pdfNameCarriesTheSection()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, names);
        struct CSteps : QuorelTest::CReportDataStub
        {
            QStringList titles;
            const QString& GetSectionTitle(int section) override
            {
                // Section 1 takes title 0. The text is stored in the inherited member because the
                // method returns a reference, which would dangle if it referred to a local;
                // value() gives an empty string past the end of the list.
                title = titles.value(section - 1);
                return title;
            }
        } steps;
        steps.titles = titles;
        QTemporaryDir dir;
        SetProjectPath(dir.filePath(QStringLiteral("Дом.xml")));
        QStringList offered;
        for (int section = 1; section <= titles.size(); ++section)
        {
            QuorelTest::AnswerNextDialogOf<QFileDialog>([&](QFileDialog* dialog) {
                offered << QFileInfo(dialog->selectedFiles().value(0)).fileName();
                dialog->reject();
            });
            m_manager->Reset();
            m_manager->GenerateReport(&steps, ReportPdf, &m_project, section, 1, true);
        }
        // The comparison covers the order and the number of names too, so a section for which no
        // dialog opened would show here.
        QCOMPARE(offered, names);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), titles.size());
        SetProjectPath(QString());
    }

    // Workbooks are named as PDF files are: each step of a module, and each
    // record a report is for, gets a book of its own, never a question about
    // replacing another's. Reset forgets the record.
    void workbookNameCarriesTheSectionAndRecord()
    {
        // Titles for two sections; any number but 1 gets the second. Its inherited writer does
        // nothing, which does not matter: a workbook's cells are written by the caller.
        struct CSteps : QuorelTest::CReportDataStub
        {
            const QString& GetSectionTitle(int section) override
            {
                title = section == 1 ? QStringLiteral("Гидравлический расчёт")
                                     : QStringLiteral("Определение потерь давления на местные сопротивления");
                return title;
            }
        } steps;
        QTemporaryDir dir;
        SetProjectPath(dir.filePath(QStringLiteral("Дом.xml")));
        // The last report repeats section 2 without a record. Had Reset kept the record of the one
        // before, the book would get that one's name and bring up a question about replacing it.
        const struct
        {
            int section;
            QString record;
        } reports[] = {{1, QString()}, {2, QStringLiteral("Ветка 1, Участок 1")}, {2, QStringLiteral("Ветка 1, Участок 2")},
                       {2, QStringLiteral("Ветка/2, Участок 1")}, {2, QString()}};
        for (const auto& report : reports)
        {
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
            m_manager->Reset();
            // A null string stands for a report without a record, for which SetReportRecord is not
            // called at all.
            if (!report.record.isNull())
                m_manager->SetReportRecord(report.record);
            m_manager->GenerateReport(&steps, ReportWorkbook, &m_project, report.section, 1, true);
            CTestReportData::WriteContent(m_manager);
        }
        // One answer per book (no viewer headless), no question to replace.
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 5);
        QStringList books = QDir(dir.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
        QStringList expected{
            QStringLiteral("Дом — Теплопотери — Гидравлический расчёт.xlsx"),
            QStringLiteral("Дом — Теплопотери — Определение потерь давления на местные сопротивления.xlsx"),
            QStringLiteral("Дом — Теплопотери — Определение потерь давления на местные сопротивления — Ветка 1, Участок 1.xlsx"),
            QStringLiteral("Дом — Теплопотери — Определение потерь давления на местные сопротивления — Ветка 1, Участок 2.xlsx"),
            QStringLiteral("Дом — Теплопотери — Определение потерь давления на местные сопротивления — Ветка_2, Участок 1.xlsx")};
        // Both lists are sorted the same way, since the order a directory listing gives need not
        // be the order in which the names are written here.
        books.sort();
        expected.sort();
        QCOMPARE(books, expected);
        SetProjectPath(QString());
    }

    // The second dialog shown must already name house.pdf, so the extension is added before the
    // question and the user is asked about the file that would really be replaced. After No the
    // writer has not run and the old bytes are unchanged.
    void pdfReplaceQuestionCoversRealName()
    {
        // "house" typed over an existing house.pdf: the file dialog itself
        // asks about house.pdf, and No leaves the file alone.
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("house.pdf"));
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old report");
        }
        QuorelTest::AnswerNextSaveDialog(dir.filePath(QStringLiteral("house")), QMessageBox::No);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.at(1).text.contains(QStringLiteral("house.pdf")), qPrintable(shown.at(1).text));
        QCOMPARE(m_data.writes, 0);
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void pdfReplacesOnlyWhenWritten()
    {
        // Replacing an existing report: while the new one is painted the old
        // file is still whole, and afterwards the new one stands in its place
        // with no temporary file left over.
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("house.pdf"));
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old report");
        }
        QByteArray whilePainting;
        // Runs in the middle of the report and reads the old file at that moment. If the manager
        // wrote straight into the target, the content found here would no longer be "old report".
        m_data.onWrite = [&] {
            QFile file(existing);
            if (file.open(QIODevice::ReadOnly))
                whilePainting = file.readAll();
        };
        QuorelTest::AnswerNextSaveDialog(existing, QMessageBox::Yes);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        // Cleared before the first check that could leave the function: m_data lives on, and a
        // later report would call a lambda whose captured locals are gone.
        m_data.onWrite = nullptr;
        QCOMPARE(whilePainting, QByteArray("old report"));
        const auto shown = QuorelTest::AnsweredDialogs();
        // The file dialog, the question about replacing and the message of success, in that order.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(2).icon, int(QMessageBox::Information));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"house.pdf"});
    }

    void pdfCancelled()
    {
        QTemporaryDir dir;
        // An empty path makes the answerer cancel the file dialog. Cancelling is no failure, so no
        // message may follow and the writer is not called.
        QuorelTest::AnswerNextFileDialog(QString(), QStringLiteral("Сохранить отчет в pdf-файл"));
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1); // the file dialog only
        QCOMPARE(m_data.writes, 0);
    }

    void pdfUnwritable()
    {
        QTemporaryDir dir;
        // A name the file system refuses.
        const QString file = dir.filePath(QString(300, QLatin1Char('r')) + QStringLiteral(".pdf"));
        QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сгенерировать Файл с отчетом!"));
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).icon, int(QMessageBox::Critical));
        QCOMPARE(shown.at(1).text, QStringLiteral("Не удалось сгенерировать Файл с отчетом!\n") + file);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(m_data.writes, 0);
    }

    void pdfNotWrittenIsFailure()
    {
        // The name can be opened, but nothing the printer writes arrives:
        // that must not be reported as success.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("full.pdf"));
        // Opening /dev/full succeeds and each write to it fails as on a full disk. Through the
        // link the report gets past opening, so the error can be noticed only while writing or
        // afterwards.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), file));
        QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сгенерировать Файл с отчетом!"));
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportPdf, &m_project, 1, 2, true);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).icon, int(QMessageBox::Critical));
        QVERIFY(shown.at(1).text.startsWith(QStringLiteral("Не удалось сгенерировать Файл с отчетом!\n")));
        // Clearing up after the failure must not reach through the link and remove the device
        // itself.
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
    }

    void workbook_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("landscape") << true;
        QTest::newRow("portrait") << false;
    }

    // Takes one two-page report through both of its forms: first the sheet held in memory with its
    // texts, merges, borders and type sizes, then the saved file's XML. The second part needs
    // unzip and is skipped without it.
    void workbook()
    {
        QFETCH(bool, landscape);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->Reset();
        m_manager->SetPipeData(QStringLiteral("Сталь"), 32, 27.1, 0.2, 58);
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 2, landscape);
        QCOMPARE(m_data.writes, 0); // the caller writes a workbook itself
        const CWorkbookSheet* sheet = m_manager->GetWorkbookSheet();
        QVERIFY(sheet);
        CTestReportData::WriteContent(m_manager);
        // Writing and saving work on the sheet made by GenerateReport; it is not built anew, so
        // the pointer taken before stays good.
        QCOMPARE(m_manager->GetWorkbookSheet(), sheet);

        // The sheet as the pages lay it out.
        QCOMPARE(sheet->GetName(), QStringLiteral("Теплопотери"));
        QCOMPARE(sheet->PageSetup().landscape, landscape);
        QCOMPARE(sheet->PageSetup().leftMargin, 5.0);
        // Columns A to Y in landscape and A to Q in portrait; two pages of 50 or 65 rows make 100
        // or 130. Row keys count from 0, so the last one is rows - 1.
        const int columns = landscape ? 25 : 17;
        const int rows = landscape ? 100 : 130;
        QCOMPARE(int(sheet->ColumnWidths().size()), columns);
        for (const auto& width : sheet->ColumnWidths())
            QCOMPARE(width.second, 5.0);
        QCOMPARE(int(sheet->RowHeights().size()), rows);
        QCOMPARE(sheet->RowHeights().rbegin()->first, rows - 1);
        for (const auto& height : sheet->RowHeights())
            QCOMPARE(height.second, landscape ? 11.6 : 13.0);

        // One expected text with its place in each orientation. On page 1 the portrait stamp
        // stands 15 rows lower; its left part moves 9 columns to the left (J46 to A61) and its
        // right part 8 (W47 to O62), the middle block being 9 columns wide instead of 8.
        struct Expect
        {
            const char* landscape;
            const char* portrait;
            QString text;
        };
        const Expect texts[] = {
            {"A1", "A1", QStringLiteral("QUOREL")},
            {"C2", "C2", m_data.title},
            {"A3", "A3", m_data.note},
            {"J45", "A60", QStringLiteral("Изм.")},
            {"L45", "C60", landscape ? QStringLiteral("№док.") : QStringLiteral("№ док.")},
            {"J46", "A61", QStringLiteral("Разработал")},
            {"J50", "A65", QStringLiteral("Н. контроль")},
            {"L46", "C61", QStringLiteral("Иванов И.И.")},
            {"L48", "C63", QStringLiteral("Сидоров")},
            {"W47", "O62", QStringLiteral("П")},
            {"X47", "P62", QStringLiteral("1")},
            {"Y47", "Q62", QStringLiteral("2")},
            {"O43", "F58", QStringLiteral("12.5\nЖилой дом")},
            {"O46", "F61", m_data.stamp},
            {"W48", "O63", QStringLiteral("ООО Проект")},
            {"B5", "B5", QStringLiteral("Помещение 101")},
            {"I5", "I5", QStringLiteral("1.5")},
            {"B55", "B70", QStringLiteral("Итого по зданию")},
            {"A51", "A66", QStringLiteral("QUOREL")},
            {"C100", "C130", QStringLiteral("Лист")},
            {"Y98", "Q128", QStringLiteral("Лист")},
            {"Y99", "Q129", QStringLiteral("2")},
            {"G98", "G128", m_data.stamp},
            {"A97", "A127", QStringLiteral("  ")},
        };
        for (const Expect& e : texts)
            QVERIFY2(QuorelTest::CellText(sheet, landscape ? e.landscape : e.portrait) == e.text,
                     landscape ? e.landscape : e.portrait);

        // Numbers are numbers; the project number is a string of two lines.
        QVERIFY(QuorelTest::CellAt(sheet, landscape ? "Y47" : "Q62")->isNumber);
        // The total number of pages, stored as a number and not as the text "2"; the saved XML is
        // checked for the same cell further down.
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y47" : "Q62")->number, 2.0);
        QVERIFY(QuorelTest::CellAt(sheet, "I5")->isNumber);
        QCOMPARE(QuorelTest::CellAt(sheet, "I5")->NumberFormat(), QStringLiteral("0.0"));
        QVERIFY(!QuorelTest::CellAt(sheet, landscape ? "O43" : "F58")->isNumber);

        // Stamp merges, borders and font sizes.
        const char* const landscapeMerges[] = {"A1:B2",   "C2:Y2",    "O43:Y45",  "O46:V50", "W48:Y50",
                                               "L46:M46", "G98:X100", "Y99:Y100", "A97:Y97"};
        const char* const portraitMerges[] = {"A1:B2",   "C2:Q2",     "F58:Q60",   "F61:N65",  "O63:Q65",
                                              "C61:D61", "G128:P130", "Q129:Q130", "A127:Q127"};
        // Both lists must have the same number of entries. Then the conditional gives an array the
        // loop can walk; with different lengths the two would decay to pointers and the loop would
        // not compile.
        for (const char* merge : landscape ? landscapeMerges : portraitMerges)
            QVERIFY2(HasMerge(sheet, merge), merge);
        // Copied into an int because QCOMPARE wants the same type on both sides and the border
        // fields are compared as int.
        const int medium = QuorelReportManager::BorderMedium;
        QCOMPARE(QuorelTest::CellAt(sheet, "A1")->format.borderLeft, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "A1")->format.borderTop, medium);
        // Y50 is the last cell of the merge W48:Y50. Borders of a merged range belong to its
        // single cells, so the frame's corner must be set there and not just on the merge's first
        // cell.
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y50" : "Q65")->format.borderRight, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y50" : "Q65")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "A25" : "A30")->format.borderLeft, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "J43" : "A58")->format.borderTop, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y45" : "Q60")->format.borderBottom, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "A100" : "A130")->format.borderBottom, medium);
        // The right edge of page 2's first row: the frame is drawn for the second page as well,
        // not once around the report.
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "Y51" : "Q66")->format.borderRight, medium);
        QCOMPARE(QuorelTest::CellAt(sheet, "B5")->format.borderTop, int(QuorelReportManager::BorderThin));
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "O46" : "F61")->format.fontSize, 8);
        QCOMPARE(QuorelTest::CellAt(sheet, landscape ? "G98" : "G128")->format.fontSize, 8);
        QCOMPARE(QuorelTest::CellAt(sheet, "A1")->format.fontSize, 13);
        QVERIFY(QuorelTest::CellAt(sheet, "A1")->format.bold);
        QCOMPARE(QuorelTest::CellAt(sheet, "C2")->format.fontSize, 11);
        QVERIFY(QuorelTest::CellAt(sheet, "C2")->format.italic);

        // The pipe table only in landscape.
        if (landscape)
        {
            // The table takes rows 42 to 47 at the left, beside the landscape stamp that starts in
            // column J. The portrait stamp starts in column A.
            QCOMPARE(QuorelTest::CellText(sheet, "B42"), QStringLiteral("ДАННЫЕ О ТРУБАХ"));
            QCOMPARE(QuorelTest::CellText(sheet, "D43"), QStringLiteral("Сталь"));
            QCOMPARE(QuorelTest::CellText(sheet, "G44"), QStringLiteral("32"));
            QVERIFY(QuorelTest::CellAt(sheet, "G44")->isNumber);
            QCOMPARE(QuorelTest::CellAt(sheet, "G44")->NumberFormat(), QStringLiteral("0"));
            QCOMPARE(QuorelTest::CellText(sheet, "G47"), QStringLiteral("58"));
            // The UTF-8 bytes of the Greek capital delta, U+0394, spelled out so that it cannot be
            // confused with a similar letter.
            QCOMPARE(QuorelTest::CellText(sheet, "F46"), QString::fromUtf8("\xCE\x94"));
            QCOMPARE(QuorelTest::CellAt(sheet, "B42")->format.fontSize, 9);
            QCOMPARE(QuorelTest::CellAt(sheet, "B44")->format.fontSize, 9);
            QCOMPARE(QuorelTest::CellAt(sheet, "B45")->format.fontSize, 8);
        }
        else
        {
            QVERIFY(QuorelTest::CellText(sheet, "B42").isEmpty());
        }

        // The saved file: named after the (unsaved) project and the module,
        // in the documents folder.
        const QString path = m_manager->GetLastWorkbookPath();
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Проект — Теплопотери — Расчет теплопотерь здания.xlsx"));
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
        const auto shown = QuorelTest::AnsweredDialogs();
        // One dialog in all: the message that no viewer could open the book. A question about
        // replacing would make it two, which is why init() removes the old book.
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().text.contains(QDir::toNativeSeparators(path)));

        if (!QuorelTest::HaveTool(QStringLiteral("unzip")))
        {
            // QSKIP leaves the function at once, so the book has to be removed before it. On the
            // other path it is removed as soon as its entries are read.
            QFile::remove(path);
            QSKIP("unzip is not installed");
        }
        const QByteArray workbookXml = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/workbook.xml"));
        const QByteArray xml = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray styles = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/styles.xml"));
        QFile::remove(path);
        QCOMPARE(workbookXml.count("<sheet "), 1);
        QVERIFY(workbookXml.contains(QStringLiteral("<sheet name=\"Теплопотери\"").toUtf8()));
        const QString sheetXml = QString::fromUtf8(xml);
        const QStringList merges = QuorelTest::MergeRefs(xml);
        QVERIFY(merges.contains(landscape ? QStringLiteral("O43:Y45") : QStringLiteral("F58:Q60")));
        QVERIFY(NoOverlaps(merges));
        // The file has as many merges as the sheet in memory, so none was lost or added in saving.
        // The overlap check above works on the saved references.
        QCOMPARE(merges.size(), int(sheet->Merges().size()));
        QVERIFY(QRegularExpression(QStringLiteral("<row r=\"%1\"[^>]* ht=\"%2\"")
                                       .arg(rows)
                                       .arg(landscape ? QStringLiteral("11.6") : QStringLiteral("13")))
                    .match(sheetXml)
                    .hasMatch());
        // The row after the last page (101 or 131) carries no height of its own: the page layout
        // ends with the report's pages.
        QVERIFY(!QRegularExpression(QStringLiteral("<row r=\"%1\"[^>]* ht=").arg(rows + 1)).match(sheetXml).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"%1\" s=\"\\d+\"><v>2</v></c>")
                                       .arg(landscape ? QStringLiteral("Y47") : QStringLiteral("Q62")))
                    .match(sheetXml)
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"I5\" s=\"\\d+\"><v>1.5</v></c>")).match(sheetXml).hasMatch());
        // Every column of the page 5 characters wide, and no other column set.
        int widths = 0;
        // Five characters are stored as a width of 5.7..., as the format adds the cell's padding.
        // Neighbouring columns may share one element, so the loop adds up max - min + 1: min 1 and
        // max 25 count as 25 columns.
        auto cols = QRegularExpression(QStringLiteral("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"5\\.7")).globalMatch(sheetXml);
        while (cols.hasNext())
        {
            const QRegularExpressionMatch col = cols.next();
            widths += col.captured(2).toInt() - col.captured(1).toInt() + 1;
            QVERIFY(col.captured(2).toInt() <= columns);
        }
        QCOMPARE(widths, columns);
        // Each column element has that width; an element of another width would make the two
        // counts differ.
        QCOMPARE(sheetXml.count(QStringLiteral("<col ")), sheetXml.count(QStringLiteral("width=\"5.7")));
        QVERIFY(sheetXml.contains(landscape ? QStringLiteral("orientation=\"landscape\"")
                                            : QStringLiteral("orientation=\"portrait\"")));
        QVERIFY(styles.contains("<left style=\"medium\">"));
        QVERIFY(styles.contains("<left style=\"thin\">"));
    }

    // One name for a report's PDF and its workbook: project, module, report
    // (section) and the record it is for, each part made fit for a file name.
    void reportFileName_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("name"); // without its suffix
        QTest::newRow("unsaved project") << "" << "Гидравлика" << "" << "" << "Проект — Гидравлика";
        QTest::newRow("saved project") << "/home/u/Дом.xml" << "Гидравлика" << "" << "" << "Дом — Гидравлика";
        // The project's name ends at the last dot, so only ".xml" goes and "Дом.v2" stays.
        QTest::newRow("dots in the name") << "/p/Дом.v2.xml" << "Тёплые полы" << "" << "" << "Дом.v2 — Тёплые полы";
        QTest::newRow("characters a name cannot hold")
            << "/p/a:b*c?.xml" << "Расчёт \"1/2\" <3> |\\" << "" << "" << "a_b_c_ — Расчёт _1_2_ _3_ __";
        QTest::newRow("control characters and spaces at the ends")
            << "/p/ Дом\t1 .xml" << " Отчет\n " << "" << "" << "Дом_1 — Отчет";
        // The name before the last dot is "..", and dots at the ends are dropped. Nothing remains,
        // so the name for an unsaved project is used.
        QTest::newRow("nothing left of the project's name") << "/p/...xml" << "Гидравлика" << "" << "" << "Проект — Гидравлика";
        QTest::newRow("module without a name") << "/p/Дом.xml" << "" << "" << "" << "Дом — Отчет";
        QTest::newRow("a step of a module")
            << "/p/Дом.xml" << "Теплопотери" << "Определение теплопотерь через ограждающие конструкции" << ""
            << "Дом — Теплопотери — Определение теплопотерь через ограждающие конструкции";
        // The title differs from the module's name only in "ё" for "е"; it counts as the same text
        // and is not repeated.
        QTest::newRow("a title that repeats the module's name")
            << "/p/Дом.xml" << "Гидравлический расчет" << "Гидравлический расчёт" << "" << "Дом — Гидравлический расчет";
        QTest::newRow("a section of a branch")
            << "/p/Дом.xml" << "Гидравлический расчет" << "Определение потерь давления на местные сопротивления"
            << "Ветка 1, Участок 2"
            << "Дом — Гидравлический расчет — Определение потерь давления на местные сопротивления — Ветка 1, Участок 2";
        QTest::newRow("a record without a title") << "/p/Дом.xml" << "Гидравлика" << "" << "Ветка 1"
                                                  << "Дом — Гидравлика — Ветка 1";
        // Each slash becomes "_" and the dots at the beginning go: "../../etc/passwd" turns into
        // "_.._etc_passwd", an ordinary file name without a separator. The dots in the middle are
        // harmless there.
        QTest::newRow("a record that climbs out of the folder")
            << "/p/Дом.xml" << "Гидравлика" << "" << "../../etc/passwd" << "Дом — Гидравлика — _.._etc_passwd";
        // The slash becomes "_" and the dots after it are dropped, so "_" remains and the part is
        // kept. In the next row nothing remains, and the part is left out.
        QTest::newRow("a record of separators and dots only") << "/p/Дом.xml" << "Гидравлика" << "" << "/.."
                                                               << "Дом — Гидравлика — _";
        QTest::newRow("a record of dots only") << "/p/Дом.xml" << "Гидравлика" << "" << " .. " << "Дом — Гидравлика";
        QTest::newRow("a record with a Windows path and a drive")
            << "/p/Дом.xml" << "Гидравлика" << "" << "C:\\Users\\Участок*?" << "Дом — Гидравлика — C__Users_Участок__";
        QTest::newRow("a record with a line break and a tab")
            << "/p/Дом.xml" << "Гидравлика" << "" << "Ветка\n1\tУчасток" << "Дом — Гидравлика — Ветка_1_Участок";
    }

    void reportFileName()
    {
        QFETCH(QString, project);
        QFETCH(QString, module);
        QFETCH(QString, title);
        QFETCH(QString, record);
        QFETCH(QString, name);
        using QuorelReportManager::WorkbookFile::ReportFileName;
        QCOMPARE(ReportFileName(project, module, title, record, QStringLiteral(".xlsx")), name + QStringLiteral(".xlsx"));
        // A PDF report is named as its workbook.
        QCOMPARE(ReportFileName(project, module, title, record, QStringLiteral(".pdf")), name + QStringLiteral(".pdf"));
        // The name is a file's name in the folder, never a path.
        QTemporaryDir dir;
        // A separator left in the name would make the joined path point into another folder, and
        // its absolutePath would differ from the folder itself.
        QCOMPARE(QFileInfo(QDir(dir.path()).filePath(name)).absolutePath(), QDir(dir.path()).absolutePath());
    }

    // A name too long for a file system (255 bytes) is shortened part by
    // part: every part keeps a share, the record that tells two reports
    // apart included, and the file can be made.
    void reportFileNameFitsFileSystem_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("record");
        // The limit counts bytes, and a Cyrillic letter takes two in UTF-8. 300 characters are
        // thus well over it on their own.
        const QString longName(300, QChar(0x0414)); // 600 bytes
        QTest::newRow("long project") << QStringLiteral("/p/") + longName + QStringLiteral(".xml") << "Ветка 1";
        QTest::newRow("long record") << "/p/Дом.xml" << longName + QStringLiteral(" 1");
        QTest::newRow("long both") << QStringLiteral("/p/") + longName + QStringLiteral(".xml")
                                   << longName + QStringLiteral(" 2");
    }

    void reportFileNameFitsFileSystem()
    {
        QFETCH(QString, project);
        QFETCH(QString, record);
        const QString name = QuorelReportManager::WorkbookFile::ReportFileName(
            project, QStringLiteral("Гидравлика"), QStringLiteral("Определение потерь давления"), record,
            QStringLiteral(".xlsx"));
        QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
        QVERIFY(name.endsWith(QStringLiteral(".xlsx")));
        // chopped(5) takes off ".xlsx". Four parts must remain after the split, so shortening may
        // cut a part but not remove one or its separator.
        const QStringList parts = name.chopped(5).split(QStringLiteral(" — "));
        QCOMPARE(parts.size(), 4);
        // The short parts whole, a long one cut yet still read.
        const QString projectName = QFileInfo(project).completeBaseName();
        // The part must be the beginning of the full name and at least 30 characters long, or the
        // whole name if that is shorter: for "Дом" the minimum is 3, so it has to be complete.
        QVERIFY2(projectName.startsWith(parts.at(0)) && parts.at(0).size() >= std::min(30, int(projectName.size())),
                 qPrintable(name));
        QCOMPARE(parts.at(1), QStringLiteral("Гидравлика"));
        QCOMPARE(parts.at(2), QStringLiteral("Определение потерь давления"));
        QVERIFY2(record.startsWith(parts.at(3)) && parts.at(3).size() >= std::min(30, int(record.size())),
                 qPrintable(name));
        QTemporaryDir dir;
        // The length check assumes a limit; making the file shows that the file system at hand
        // really takes the name.
        WriteFile(dir.filePath(name), "x");
        QVERIFY(QFileInfo(dir.filePath(name)).isFile());
    }

    void workbookFolder()
    {
        // Beside the project file; in the documents folder for an unsaved
        // project; the folder chosen last wins over both while it exists.
        QTemporaryDir projectDir;
        QTemporaryDir chosen;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // init() left neither a project path nor a remembered folder, so this is the last
        // fallback. QStandardPaths merely names the folder, hence the check that it exists.
        QCOMPARE(QDir(m_manager->WorkbookFolder()).absolutePath(), QDir(documents).absolutePath());
        QVERIFY(QFileInfo(documents).isDir());
        SetProjectPath(projectDir.filePath(QStringLiteral("Дом.xml")));
        QCOMPARE(m_manager->WorkbookFolder(), projectDir.path());
        QuorelReportManager::WorkbookFile::RememberFolder(CQuorelReportManager::SettingsFile(), chosen.path());
        QCOMPARE(m_manager->WorkbookFolder(), chosen.path());
        // Kept so that the deleted folder can be offered to RememberFolder again below; a folder
        // that is gone must not come back from RememberedFolder.
        const QString gone = chosen.path();
        chosen.remove();
        // The setting still names the removed folder. It is passed over and the project's folder
        // is used again, so a book is not sent to a place that no longer exists.
        QCOMPARE(m_manager->WorkbookFolder(), projectDir.path());
        QuorelReportManager::WorkbookFile::RememberFolder(CQuorelReportManager::SettingsFile(), gone);
        QVERIFY(QuorelReportManager::WorkbookFile::RememberedFolder(CQuorelReportManager::SettingsFile()).isEmpty());
    }

    void workbookBesideProject()
    {
        QTemporaryDir dir;
        SetProjectPath(dir.filePath(QStringLiteral("Дом.xml")));
        const QString expected = dir.filePath(QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 2, true);
        CTestReportData::WriteContent(m_manager);
        QCOMPARE(m_manager->GetLastWorkbookPath(), expected);
        // An .xlsx file is a zip archive, and those begin with "PK". This is enough here, as
        // workbook() looks inside.
        QVERIFY(ReadFile(expected).startsWith("PK"));
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, NoViewer + QDir::toNativeSeparators(expected));
        // Nothing else is left in the folder (no temporary file).
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx")});
    }

    void workbookNeverReplacedUnasked_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replace") << "Заменить" << true;
        QTest::newRow("cancel") << "Отмена" << false;
    }

    void workbookNeverReplacedUnasked()
    {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        SetProjectPath(dir.filePath(QStringLiteral("Дом.xml")));
        const QString existing = dir.filePath(QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx"));
        WriteFile(existing, "old book");
        // Answers are used in the order they are queued: the question about replacing comes before
        // the message that follows saving. After a cancel there is no such message, so none is
        // queued.
        AnswerNextQuestion(answer);
        if (replaced)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 2, true);
        CTestReportData::WriteContent(m_manager);
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), replaced ? 2 : 1);
        QCOMPARE(shown.first().icon, int(QMessageBox::Question));
        QCOMPARE(shown.first().text, QStringLiteral("Файл \"Дом — Теплопотери — Расчет теплопотерь здания.xlsx\" уже есть в папке\n")
                                         + QDir::toNativeSeparators(dir.path()) + QStringLiteral("\nЗаменить его?"));
        QCOMPARE(ReadFile(existing).startsWith("PK"), replaced);
        QCOMPARE(ReadFile(existing) == "old book", !replaced);
        // After a cancel the path is empty and does not name a book of an earlier report, so a
        // caller can tell whether this one was saved.
        QCOMPARE(m_manager->GetLastWorkbookPath(), replaced ? existing : QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void workbookSavedElsewhere()
    {
        // "Сохранить как...": the user names another file in another folder;
        // the old book stays, and the folder is where the next books go.
        QTemporaryDir dir;
        QTemporaryDir other;
        SetProjectPath(dir.filePath(QStringLiteral("Дом.xml")));
        const QString existing = dir.filePath(QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx"));
        WriteFile(existing, "old book");
        const QString chosen = other.filePath(QStringLiteral("Дом, вариант 2"));
        QString startFolder;
        QString proposed;
        AnswerNextQuestion(QStringLiteral("Сохранить как..."));
        QuorelTest::AnswerNextDialogOf<QFileDialog>([&](QFileDialog* dialog) {
            if (auto* files = dialog)
            {
                // What the dialog proposes is read before selectFile changes it: it must open in
                // the folder of the existing book with that book's name.
                startFolder = files->directory().absolutePath();
                proposed = files->selectedFiles().value(0);
                // Keeps the dialog from asking about overwriting on its own, which would need one
                // more queued answer.
                files->setOption(QFileDialog::DontConfirmOverwrite, true);
                files->selectFile(chosen);
                // accept() is protected in QFileDialog but public in QDialog. The call through the
                // base pointer compiles and, being virtual, still runs the file dialog's own
                // version.
                QDialog* asDialog = files;
                asDialog->accept();
                return;
            }
            dialog->reject();
        });
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 2, true);
        CTestReportData::WriteContent(m_manager);
        QCOMPARE(startFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx"));
        // The name was chosen without an extension, so ".xlsx" is added. The checks below show
        // that the chosen folder is also stored in the settings for the next books.
        QCOMPARE(m_manager->GetLastWorkbookPath(), chosen + QStringLiteral(".xlsx"));
        QVERIFY(ReadFile(chosen + QStringLiteral(".xlsx")).startsWith("PK"));
        QCOMPARE(ReadFile(existing), QByteArray("old book"));
        QCOMPARE(m_manager->WorkbookFolder(), other.path());
        QCOMPARE(QuorelReportManager::WorkbookFile::RememberedFolder(CQuorelReportManager::SettingsFile()),
                 other.path());
    }

    void workbookFolderNamedLikeTheBook()
    {
        // A folder under the book's name is never replaced, even when the
        // user says so: the file dialog is offered instead.
        QTemporaryDir dir;
        SetProjectPath(dir.filePath(QStringLiteral("Дом.xml")));
        const QString folder = dir.filePath(QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx"));
        QVERIFY(QDir().mkpath(folder));
        AnswerNextQuestion(QStringLiteral("Заменить"));
        // The empty path cancels the dialog offered in place of replacing. The report then ends
        // without a book: the folder stays as it was and the last path is empty.
        QuorelTest::AnswerNextFileDialog(QString(), QStringLiteral("Сохранить книгу с отчетом"));
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 1, true);
        m_manager->ShowReport();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(1).className, QStringLiteral("QFileDialog"));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(m_manager->GetLastWorkbookPath().isEmpty());
    }

    void workbookNotSaved()
    {
        // A name the file system refuses: the book cannot be saved, the
        // message names the file and nothing is left behind.
        QTemporaryDir dir;
        SetProjectPath(dir.filePath(QStringLiteral("Дом.xml")));
        // The existing book is there to bring up the question, whose "Сохранить как..." leads to
        // the file dialog where the refused name can be given.
        WriteFile(dir.filePath(QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx")), "old book");
        const QString refused = dir.filePath(QString(300, QLatin1Char('r')) + QStringLiteral(".xlsx"));
        AnswerNextQuestion(QStringLiteral("Сохранить как..."));
        QuorelTest::AnswerNextFileDialog(refused, QStringLiteral("Сохранить книгу с отчетом"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить книгу с отчетом!"));
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 1, true);
        m_manager->ShowReport();
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(2).icon, int(QMessageBox::Critical));
        QVERIFY2(shown.at(2).text.startsWith(QStringLiteral("Не удалось сохранить книгу с отчетом!\n")
                                             + QDir::toNativeSeparators(refused)),
                 qPrintable(shown.at(2).text));
        QVERIFY(m_manager->GetLastWorkbookPath().isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Дом — Теплопотери — Расчет теплопотерь здания.xlsx")});
    }

    void workbookProgressWindow()
    {
        // Shown with its text and bar once the report runs longer than the
        // delay; the bar follows the pages; gone when the book is saved.
        QTemporaryDir dir;
        SetProjectPath(dir.filePath(QStringLiteral("Дом.xml")));
        // With no delay the window is due as soon as the report starts, so the test need not wait
        // for it.
        m_manager->SetProgressDelay(0);
        QWidget* window = m_manager->GetProgressWindow();
        QVERIFY(window);
        auto* bar = window->findChild<QProgressBar*>();
        auto* label = window->findChild<QLabel*>();
        QVERIFY(bar && label);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 4, true);
        QVERIFY(window->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Пожалуйста, подождите...Идет формирование отчета."));
        QVERIFY(label->isVisible() && bar->isVisible());
        QVERIFY(label->width() >= label->sizeHint().width());
        QCOMPARE(bar->value(), 0);
        m_manager->NewPage();
        // 90 * 1 / 4 = 22.5 gives 22, and after three pages 90 * 3 / 4 = 67.5 gives 67: the
        // fraction is cut off. Laying out pages leaves the last tenth of the bar free.
        QCOMPARE(bar->value(), 22); // 90 % over 4 pages, one laid out
        m_manager->NewPage();
        m_manager->NewPage();
        QCOMPARE(bar->value(), 67);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->ShowReport();
        QVERIFY(!window->isVisible());
        QVERIFY(QFileInfo(m_manager->GetLastWorkbookPath()).isFile());

        // A report done before the delay shows no window.
        m_manager->SetProgressDelay(3600 * 1000);
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 2, true);
        m_manager->NewPage();
        QVERIFY(!window->isVisible());
        m_manager->Reset();
        // The manager is shared, so the hour must not stay in force for the tests after this one.
        m_manager->SetProgressDelay(300);
    }

    void viewerListed_data()
    {
        // Folders of a fake desktop: the user's lists and applications, the
        // system's; the entry of a spreadsheet program.
        QTest::addColumn<QString>("desktop");
        // The text before the first "|" is a path below the temporary folder. Its first part picks
        // the role: config and data are the user's, etc and sys the system's, as viewerListed()
        // assigns them to the variables.
        QTest::addColumn<QStringList>("files"); // "path|content"
        QTest::addColumn<bool>("listed");
        const QString type = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
        const QString entry = QStringLiteral("sys/applications/calc.desktop|[Desktop Entry]\nExec=calc %f\n");
        QTest::newRow("nothing") << "" << QStringList{} << false;
        QTest::newRow("entry without association") << "" << QStringList{entry} << false;
        QTest::newRow("default of the user")
            << "" << QStringList{entry, "config/mimeapps.list|[Default Applications]\n" + type + "=calc.desktop;\n"}
            << true;
        // A default that names an entry found in no applications folder does not count as a
        // viewer.
        QTest::newRow("default whose entry is missing")
            << "" << QStringList{"config/mimeapps.list|[Default Applications]\n" + type + "=gone.desktop;\n"} << false;
        QTest::newRow("declared by the application")
            << "" << QStringList{entry, "sys/applications/mimeinfo.cache|[MIME Cache]\n" + type + "=calc.desktop;\n"}
            << true;
        // The user's removal outweighs what the application declares in the cache.
        QTest::newRow("declared, removed by the user")
            << ""
            << QStringList{entry, "sys/applications/mimeinfo.cache|[MIME Cache]\n" + type + "=calc.desktop;\n",
                           "config/mimeapps.list|[Removed Associations]\n" + type + "=calc.desktop;\n"}
            << false;
        // The current desktop is a list parted by colons, and its second name, in lower case,
        // selects gnome-mimeapps.list. The dash in "vendor-calc.desktop" stands for a subfolder,
        // so the entry is found as vendor/calc.desktop.
        QTest::newRow("added in the desktop's own list")
            << "X-Test:GNOME"
            << QStringList{"data/applications/vendor/calc.desktop|[Desktop Entry]\n",
                           "etc/gnome-mimeapps.list|[Added Associations]\n" + type + "=vendor-calc.desktop;\n"}
            << true;
        QTest::newRow("another type only")
            << "" << QStringList{entry, "config/mimeapps.list|[Default Applications]\ntext/plain=calc.desktop;\n"}
            << false;
    }

    void viewerListed()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, files);
        QFETCH(bool, listed);
        QTemporaryDir dir;
        for (const QString& file : files)
        {
            const QString path = dir.filePath(file.section(QLatin1Char('|'), 0, 0));
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            // Takes everything after the first "|", so further bars in the content would be kept.
            WriteFile(path, file.section(QLatin1Char('|'), 1).toUtf8());
        }
        const char* names[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                               "XDG_CURRENT_DESKTOP"};
        const QString values[] = {dir.filePath(QStringLiteral("config")), dir.filePath(QStringLiteral("etc")),
                                  dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("sys")), desktop};
        QByteArray saved[5];
        for (int i = 0; i < 5; ++i)
        {
            // The values are kept so that they can be put back. All five are replaced, or the
            // lists of the machine's real desktop would be read and change the outcome.
            saved[i] = qgetenv(names[i]);
            qputenv(names[i], values[i].toUtf8());
        }
        const bool found = QuorelReportManager::WorkbookFile::ViewerListed();
        // Put back before the result is compared, since a failed QCOMPARE returns at once and
        // would leave the temporary folders in the environment of the later tests.
        for (int i = 0; i < 5; ++i)
        {
            // qgetenv gives a null array for a variable that was not set. Such a one is removed
            // again, as an empty value is not the same as none.
            if (saved[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], saved[i]);
        }
        QCOMPARE(found, listed);
        // Headless nothing can be shown, whatever the lists say.
        QVERIFY(!QuorelReportManager::WorkbookFile::ViewerRegistered());
    }

    // The report is dropped before ShowReport, so no file is written and no dialog appears. Reset
    // discards the sheet but leaves the output kind, and NewPage must cope with a workbook kind
    // that has no sheet.
    void resetForgetsWorkbook()
    {
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 2, true);
        QVERIFY(m_manager->GetWorkbookSheet());
        m_manager->Reset();
        QVERIFY(!m_manager->GetWorkbookSheet());
        QCOMPARE(m_manager->GetOutputKind(), int(ReportWorkbook));
        m_manager->NewPage();
        QCOMPARE(m_manager->GetPageNumber(), 2);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    void workbookPicture()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("unzip")))
            QSKIP("unzip is not installed");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("images")));
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath(QStringLiteral("images/form1.bmp"))));
        // The other spelling of the folder and the other separator.
        QString path = dir.path() + QStringLiteral("/Images/form1.bmp");
        // The file is images/form1.bmp, while the path asks for Images with backslashes. On a file
        // system that tells case apart the picture is found only if the manager resolves both
        // differences.
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
        m_manager->Reset();
        m_manager->GenerateReport(&m_data, ReportWorkbook, &m_project, 1, 1, true);
        m_manager->InsertPictureAt(path, 5, 80, -1, -1);
        m_manager->ShowReport();
        const QString file = m_manager->GetLastWorkbookPath();
        const QByteArray media = QuorelTest::ReadZipEntry(file, QStringLiteral("xl/media/image1.png"));
        const QByteArray drawing = QuorelTest::ReadZipEntry(file, QStringLiteral("xl/drawings/drawing1.xml"));
        QFile::remove(file);
        QVERIFY(!media.isEmpty());
        // The bitmap is stored in the book as PNG with its pixel size unchanged; the drawing entry
        // then shows that the sheet refers to a picture.
        QCOMPARE(QImage::fromData(media).size(), QSize(20, 10));
        QVERIFY(drawing.contains("<xdr:pic>"));
    }

    void factory()
    {
        // The built library is looked up below the folder named by QUOREL_APP_DIR, so that
        // variable must be set for the run.
        const QString path = QString::fromLocal8Bit(qgetenv("QUOREL_APP_DIR"))
            + QStringLiteral("/Modules/QuorelReportManager.so");
        QLibrary library(path);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // The function is found by its plain exported name; resolve gives null when the library
        // does not export it.
        auto create = reinterpret_cast<CreateReportManagerFunc>(library.resolve("CreateReportManager"));
        QVERIFY(create);
        IReportManager* first = create();
        IReportManager* second = create();
        QVERIFY(first);
        QCOMPARE(first, second);
        first->AddRef();
        second->AddRef();
        first->NewPage();
        // Both pointers are one object, so a page begun through the first is seen through the
        // second. This instance belongs to the loaded library and is separate from m_manager.
        QCOMPARE(second->GetPageNumber(), 2);
        first->Release();
        second->Release();
        // Both references have been given back, so the old object is gone and a new one starts at
        // page 1 again.
        IReportManager* fresh = create();
        QVERIFY(fresh);
        fresh->AddRef();
        QCOMPARE(fresh->GetPageNumber(), 1);
        fresh->Release();
    }

    void lastReleaseForgetsInstance()
    {
        m_manager->NewPage();
        m_manager->SetNotes(QStringLiteral("a"), QString(), QString());
        // Gives back the fixture's own reference. Page 2 and the note set just before make it
        // visible whether the next instance really starts empty.
        m_manager->Release();
        // Cleared at once, so that if a check below fails, cleanupTestCase does not release an
        // object that no longer exists.
        m_manager = nullptr;
        QVERIFY(!CQuorelReportManager::Instance());
        m_manager = CQuorelReportManager::CreateInstance();
        m_manager->AddRef();
        // The stub still pointed to the destroyed manager. With this and the AddRef above the
        // fixture is as initTestCase left it, and cleanupTestCase releases the new object.
        m_data.manager = m_manager;
        QCOMPARE(m_manager->GetPageNumber(), 1);
        QVERIFY(m_manager->GetText(3).isEmpty());
    }
};

// Supplies main() with the application object the dialogs and fonts need. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestReportManager)
#include "tst_reportmanager.moc"
