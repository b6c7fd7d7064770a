// The manual's page layout: chapters read from their sources, pictures
// found by name, the table of contents with the pages the chapters begin
// on, and a refusal (nothing written) when a named picture is missing.

#include "ManualDocument.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Truncates an existing file. The text is stored as UTF-8, which the Cyrillic chapters need.
bool Write(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // An empty text writes zero bytes and so returns false, which makes a test with forgotten
    // content fail at once.
    return file.write(text.toUtf8()) > 0;
}

// Gives the text of a single page: the same number is passed as first and last page, and the final
// "-" sends the text to standard output.
QString PageText(const QString& pdf, int page)
{
    return QuorelTest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                             QStringLiteral("-l"), QString::number(page), pdf,
                                                             QStringLiteral("-")});
}

// A paragraph long enough to fill most of a page.
QString LongText(const QString& word)
{
    // Each paragraph carries the word and a number from 0 to 39, so the texts of two calls differ
    // when they are joined.
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("<p>%1 %2: строка текста, которая занимает место на странице руководства.</p>")
                    .arg(word)
                    .arg(i);
    return text;
}

} // namespace

// Each test that writes files works in temporary folders of its own, so the tests share no state
// and can run singly or in any order.
class TestManualDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, including the tests that do not read a
        // PDF.
        if (!QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("pdftotext is not installed");
    }

    // Rows marked false carry blank expected values, since readChapter stops before comparing
    // them.
    void readChapter_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QStringList>("images");
        QTest::newRow("plain") << "<h1>Гидравлика</h1><p>Текст</p><h2>Ввод</h2><img src=\"a.png\"/><h2>Отчёт</h2>"
                               << true << "Гидравлика" << QStringList{"Ввод", "Отчёт"} << QStringList{"a.png"};
        // A comment may stand before the title although text may not, entities in the title are
        // decoded, and src is found after another attribute, even when the file name holds a
        // space.
        QTest::newRow("entity and comment")
            << "<!-- about -->\n<h1>Сведения &laquo;о&raquo; проекте</h1><img width=\"300\" src=\"b c.png\">"
            << true << "Сведения «о» проекте" << QStringList() << QStringList{"b c.png"};
        QTest::newRow("no title") << "<p>Текст</p>" << false << "" << QStringList() << QStringList();
        QTest::newRow("two titles") << "<h1>А</h1><h1>Б</h1>" << false << "" << QStringList() << QStringList();
        // The title itself is valid here, so only the paragraph in front of it can cause the
        // refusal.
        QTest::newRow("text before the title") << "<p>Т</p><h1>А</h1>" << false << "" << QStringList()
                                               << QStringList();
        // A title of nothing but a space counts as missing.
        QTest::newRow("empty title") << "<h1> </h1>" << false << "" << QStringList() << QStringList();
    }

    void readChapter()
    {
        QFETCH(QString, html);
        QFETCH(bool, valid);
        QFETCH(QString, title);
        QFETCH(QStringList, sections);
        QFETCH(QStringList, images);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("01_chapter.html"));
        QVERIFY(Write(path, html));
        QuorelManual::Chapter chapter;
        QString error;
        QCOMPARE(QuorelManual::ReadChapter(path, &chapter, &error), valid);
        // Checks both directions: success leaves the error empty, and a refusal has to give a
        // reason.
        QCOMPARE(error.isEmpty(), valid);
        if (!valid)
            return;
        QCOMPARE(chapter.title, title);
        QCOMPARE(chapter.sections, sections);
        QCOMPARE(chapter.images, images);
        // Only the name is kept, without the folder, although a full path was passed in.
        QCOMPARE(chapter.fileName, QStringLiteral("01_chapter.html"));
    }

    void chaptersInFileOrder()
    {
        QTemporaryDir dir;
        // Chapter 10 is written before chapter 02, so the expected order has to come from the file
        // names and not from the order of creation.
        QVERIFY(Write(dir.filePath(QStringLiteral("10_b.html")), QStringLiteral("<h1>Второй</h1>")));
        QVERIFY(Write(dir.filePath(QStringLiteral("02_a.html")), QStringLiteral("<h1>Первый</h1>")));
        // The content would make a valid chapter, so only the extension can keep this file out of
        // the two that are expected.
        QVERIFY(Write(dir.filePath(QStringLiteral("notes.txt")), QStringLiteral("<h1>Не глава</h1>")));
        std::vector<QuorelManual::Chapter> chapters;
        QString error;
        QVERIFY(QuorelManual::ReadChapters(dir.path(), &chapters, &error));
        QCOMPARE(chapters.size(), size_t(2));
        QCOMPARE(chapters[0].title, QStringLiteral("Первый"));
        QCOMPARE(chapters[1].title, QStringLiteral("Второй"));

        // A folder without chapters is an error and does not give an empty manual.
        QTemporaryDir empty;
        QVERIFY(!QuorelManual::ReadChapters(empty.path(), &chapters, &error));
        QVERIFY(!error.isEmpty());
    }

    void imagesFoundInTheFirstFolderThatHoldsThem()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        // shot.png is only in the second folder and both.png is in each, which tests both the
        // fallback to a later folder and the priority of the earlier one.
        QVERIFY(image.save(second.filePath(QStringLiteral("shot.png"))));
        QVERIFY(image.save(first.filePath(QStringLiteral("both.png"))));
        QVERIFY(image.save(second.filePath(QStringLiteral("both.png"))));
        const QStringList folders{first.path(), second.path()};
        QCOMPARE(QuorelManual::FindImage(QStringLiteral("shot.png"), folders), second.filePath(QStringLiteral("shot.png")));
        QCOMPARE(QuorelManual::FindImage(QStringLiteral("both.png"), folders), first.filePath(QStringLiteral("both.png")));
        QCOMPARE(QuorelManual::FindImage(QStringLiteral("none.png"), folders), QString());
        // Names stay inside the image folders.
        QCOMPARE(QuorelManual::FindImage(QStringLiteral("../") + QDir(second.path()).dirName()
                                             + QStringLiteral("/shot.png"),
                                         {first.path()}),
                 QString());
        // This absolute path and the "../" path above both lead to a file that exists, as the two
        // temporary folders are neighbours. An empty result therefore means that the name was
        // refused, not that nothing was found.
        QCOMPARE(QuorelManual::FindImage(second.filePath(QStringLiteral("shot.png")), folders), QString());
    }

    // Three chapters, the first two longer than a page: every chapter
    // begins on a page of its own after the cover and the contents, and
    // the contents give the page on which each chapter and section heading
    // stands in the PDF.
    void contentsHoldTheChapterPages()
    {
        QTemporaryDir dir;
        QImage image(1600, 200, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(dir.filePath(QStringLiteral("wide.png"))));
        // The chapters are filled in by hand without ReadChapters, so title, sections and images
        // have to agree with the html of each one.
        std::vector<QuorelManual::Chapter> chapters(3);
        chapters[0].title = QStringLiteral("Первая глава");
        chapters[0].sections = QStringList{QStringLiteral("Раздел один")};
        // Eighty lines stand before the section heading, which pushes it past the chapter's first
        // page; the check on headings[1] below relies on this.
        chapters[0].html = QStringLiteral("<h1>Первая глава</h1>") + LongText(QStringLiteral("Альфа"))
                           + LongText(QStringLiteral("Бета")) + QStringLiteral("<h2>Раздел один</h2>")
                           + LongText(QStringLiteral("Гамма"));
        chapters[1].title = QStringLiteral("Вторая глава");
        chapters[1].images = QStringList{QStringLiteral("wide.png")};
        chapters[1].html = QStringLiteral("<h1>Вторая глава</h1><p><img src=\"wide.png\"/></p>")
                           + LongText(QStringLiteral("Дельта")) + LongText(QStringLiteral("Эпсилон"));
        chapters[2].title = QStringLiteral("Третья глава");
        // Kept to one line so that the last chapter takes a single page and the page count equals
        // the page it begins on.
        chapters[2].html = QStringLiteral("<h1>Третья глава</h1><p>Конец.</p>");

        const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
        QuorelManual::CManualDocument document(chapters, {dir.path()});
        QString error;
        QVERIFY2(document.WritePdf(pdf, &error), qPrintable(error));
        const std::vector<int> pages = document.ChapterPages();
        QCOMPARE(pages.size(), std::size_t(3));
        // The cover is page 1 and the contents fit on page 2, so the first chapter begins on page
        // 3.
        QCOMPARE(pages[0], 3);
        // Eighty lines do not fit on one page.
        QVERIFY(pages[1] >= pages[0] + 2);
        // With the first chapter on page 3, the second begins on page 5 at the earliest and this
        // one on page 7 at the earliest.
        QVERIFY(pages[2] >= pages[1] + 2);
        QCOMPARE(document.PageCount(), pages[2]);

        // The heading of each entry stands on the page the contents name.
        const QStringList headings{QStringLiteral("1. Первая глава"), QStringLiteral("1.1. Раздел один"),
                                   QStringLiteral("2. Вторая глава"), QStringLiteral("3. Третья глава")};
        QMap<QString, int> found;
        // Starts after the contents, which list the same headings: a later insert replaces an
        // earlier one, so each heading keeps the last page it was seen on.
        for (int page = 3; page <= document.PageCount(); ++page)
        {
            // Trimmed before the check of the foot, because pdftotext ends a page with a form
            // feed.
            const QString text = PageText(pdf, page);
            for (const QString& heading : headings)
            {
                if (text.contains(heading))
                    found.insert(heading, page);
            }
            // The page number stands at the foot of every page after the cover.
            QVERIFY2(text.trimmed().endsWith(QString::number(page)), qPrintable(text.right(20)));
        }
        // A heading that was never found would otherwise only show as page 0 in the comparisons
        // below.
        QCOMPARE(found.size(), headings.size());
        QCOMPARE(found.value(headings[0]), pages[0]);
        QCOMPARE(found.value(headings[2]), pages[1]);
        QCOMPARE(found.value(headings[3]), pages[2]);
        QVERIFY(found.value(headings[1]) > pages[0]);

        // The -layout option keeps an entry and its page number on one line, as the pattern below
        // expects.
        const QString contents = QuorelTest::RunTool(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
             QStringLiteral("2"), pdf, QStringLiteral("-")});
        QVERIFY(contents.contains(QStringLiteral("Содержание")));
        for (const QString& heading : headings)
        {
            // The headings contain dots, so they are escaped to be matched literally; the group
            // captures the page number after the spaces.
            const QRegularExpression entry(QRegularExpression::escape(heading) + QStringLiteral(" +(\\d+)"));
            const QRegularExpressionMatch match = entry.match(contents);
            QVERIFY2(match.hasMatch(), qPrintable(heading));
            // Compares the printed number with the page where the heading was really found, not
            // with what ChapterPages() reports.
            QCOMPARE(match.captured(1).toInt(), found.value(heading));
        }
    }

    // However much text stands before it, a section heading stands on the
    // page of the first line that follows it, and a picture on the page of
    // its caption.
    void headingsAndPicturesKeepWithTheNextLine()
    {
        QTemporaryDir dir;
        QImage image(1600, 500, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(dir.filePath(QStringLiteral("tall.png"))));
        // Each pass adds one line, so over 23 documents the section heading is tried at different
        // heights on the page.
        for (int lines = 30; lines <= 52; ++lines)
        {
            QString before;
            for (int i = 0; i < lines; ++i)
                before += QStringLiteral("<p>Строка %1 текста перед разделом.</p>").arg(i);
            std::vector<QuorelManual::Chapter> chapters(1);
            chapters[0].title = QStringLiteral("Глава");
            chapters[0].sections = QStringList{QStringLiteral("Раздел после текста")};
            chapters[0].images = QStringList{QStringLiteral("tall.png")};
            // The same lines are used twice, so the picture moves by two lines per pass: 60
            // numbered lines stand before it in the first document and 62 in the second.
            chapters[0].html = QStringLiteral("<h1>Глава</h1>") + before
                               + QStringLiteral("<h2>Раздел после текста</h2><p>Первая строка раздела.</p>")
                               + before
                               + QStringLiteral("<p class=\"figure\"><img src=\"tall.png\"/></p>"
                                                "<p class=\"caption\">Подпись рисунка</p><p>Конец.</p>");
            // Every pass writes to the same path, so WritePdf also has to replace the PDF of the
            // pass before.
            const QString pdf = dir.filePath(QStringLiteral("keep.pdf"));
            QuorelManual::CManualDocument document(chapters, {dir.path()});
            QString error;
            QVERIFY2(document.WritePdf(pdf, &error), qPrintable(error));
            // Zero stands for "not found"; real pages are counted from 1, so a missing caption
            // cannot agree with the page of the picture.
            int headingPage = 0;
            int linePage = 0;
            int captionPage = 0;
            for (int page = 3; page <= document.PageCount(); ++page)
            {
                const QString text = PageText(pdf, page);
                if (text.contains(QStringLiteral("1.1. Раздел после текста")))
                    headingPage = page;
                if (text.contains(QStringLiteral("Первая строка раздела.")))
                    linePage = page;
                if (text.contains(QStringLiteral("Подпись рисунка")))
                    captionPage = page;
            }
            // The test above zero matters: if both texts were missing, 0 == 0 would pass.
            QVERIFY2(headingPage > 0 && headingPage == linePage,
                     qPrintable(QStringLiteral("%1 lines: heading on %2, its line on %3")
                                    .arg(lines)
                                    .arg(headingPage)
                                    .arg(linePage)));
            const QString images = QuorelTest::RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
            // A row of the list begins with page, number, type, width and height. The size 1600 by
            // 500 singles out this picture, and the group captures its page; the multiline option
            // lets ^ match after the header lines.
            const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+\\d+\\s+image\\s+1600\\s+500"),
                                         QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = row.match(images);
            QVERIFY2(match.hasMatch(), qPrintable(images));
            QVERIFY2(match.captured(1).toInt() == captionPage,
                     qPrintable(QStringLiteral("%1 lines: picture on %2, caption on %3")
                                    .arg(lines)
                                    .arg(match.captured(1))
                                    .arg(captionPage)));
        }
    }

    void missingImageWritesNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
        // An earlier manual is put in place first, so the test can tell an untouched file from one
        // that was emptied or replaced.
        QVERIFY(Write(pdf, QStringLiteral("previous")));
        std::vector<QuorelManual::Chapter> chapters(1);
        // Set by hand because the error is expected to name the chapter file together with the
        // picture.
        chapters[0].fileName = QStringLiteral("05_x.html");
        chapters[0].title = QStringLiteral("Глава");
        chapters[0].images = QStringList{QStringLiteral("absent.png")};
        chapters[0].html = QStringLiteral("<h1>Глава</h1><img src=\"absent.png\"/>");
        QuorelManual::CManualDocument document(chapters, {dir.path()});
        QString error;
        QVERIFY(!document.WritePdf(pdf, &error));
        QVERIFY2(error.contains(QStringLiteral("05_x.html: absent.png")), qPrintable(error));
        QFile previous(pdf);
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), QByteArray("previous"));
        // No partly written or temporary file may stay behind next to the old manual.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("manual.pdf")});
    }

    // The builder program refuses a missing picture with exit code 1.
    void builderFailsOnMissingImage()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("chapters"))));
        QVERIFY(Write(dir.filePath(QStringLiteral("chapters/01_a.html")),
                      QStringLiteral("<h1>Глава</h1><p><img src=\"gone.png\"/></p>")));
        QProcess builder;
        // The arguments are the chapter folder, the PDF to write and a folder to look for pictures
        // in.
        builder.start(QStringLiteral(QUOREL_MANUAL_BUILDER),
                      {dir.filePath(QStringLiteral("chapters")), dir.filePath(QStringLiteral("out.pdf")), dir.path()});
        // Also false when the program could not be started, so the exit code below belongs to a
        // real run.
        QVERIFY(builder.waitForFinished(60000));
        QCOMPARE(builder.exitCode(), 1);
        QVERIFY(QString::fromUtf8(builder.readAllStandardError()).contains(QStringLiteral("gone.png")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));

        // The second run differs from the first only in this picture, so the change from exit code
        // 1 to 0 is due to it alone.
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath(QStringLiteral("gone.png"))));
        // The same QProcess can be started again because the first run has finished.
        builder.start(QStringLiteral(QUOREL_MANUAL_BUILDER),
                      {dir.filePath(QStringLiteral("chapters")), dir.filePath(QStringLiteral("out.pdf")), dir.path()});
        QVERIFY(builder.waitForFinished(60000));
        QCOMPARE(builder.exitCode(), 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
    }
};

QTEST_MAIN(TestManualDocument)
#include "tst_manual_document.moc"
