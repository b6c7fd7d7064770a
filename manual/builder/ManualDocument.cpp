/*
 * Turns a folder of HTML chapters into one paginated PDF manual. ReadChapters checks and reads the
 * files, and ComposeHtml joins them behind a cover and a contents page, numbering the headings.
 * WritePdf then lays the text out in screen units, sizes the images, fills the contents table,
 * keeps headings with their text and paints page by page. The order matters: page numbers can be
 * read only after images, contents and page breaks are in place. Errors come back as a text with a
 * false result, and the target file is replaced only by a complete PDF.
 */
#include "ManualDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextTable>

#include <memory>

namespace QuorelManual
{

namespace
{

// Stands in the composed HTML where the contents go; WritePdf searches for it as visible text, so
// it must pass through HTML parsing unchanged.
const char* const TocMarker = "@@TOC@@";
const int Resolution = 300;     // dots per inch of the PDF pages
const qreal FooterMm = 10.0;    // the page number below the text

// The families named in StyleSheet. WritePdf stops when one is absent, because a substituted font
// has other metrics and would shift lines and page breaks.
const QStringList RequiredFonts{QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Liberation Mono")};

// Strips tags, resolves entities and folds white space, so that a heading such as "Heat &amp;
// <b>loss</b>" reads "Heat & loss" in the contents.
QString PlainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// Matches bare tags only: a heading with attributes is not found. The lazy group ends at the
// nearest closing tag, and the dot also matches line breaks, so a title may run over several
// lines. ComposeHtml relies on the same patterns to number what ReadChapter listed.
const QRegularExpression& HeadingPattern(int level)
{
    static const QRegularExpression h1(QStringLiteral("<h1>(.*?)</h1>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression h2(QStringLiteral("<h2>(.*?)</h2>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return level == 1 ? h1 : h2;
}

// Captures the src value wherever it stands in the tag, so <img width="600" src="a.png"> gives
// a.png; the value must be in double quotes.
const QRegularExpression& ImagePattern()
{
    static const QRegularExpression pattern(QStringLiteral("<img\\s[^>]*src\\s*=\\s*\"([^\"]+)\""));
    return pattern;
}

// Takes effect only while HTML is being parsed, so it has to be set before setHtml. The cover and
// toc classes are used by ComposeHtml.
QString StyleSheet()
{
    return QStringLiteral(
        "body { font-family: 'Liberation Serif'; font-size: 11pt; }"
        "h1 { font-family: 'Liberation Sans'; font-size: 18pt; font-weight: bold; margin-bottom: 12px; }"
        "h2 { font-family: 'Liberation Sans'; font-size: 13pt; font-weight: bold; margin-top: 14px; margin-bottom: 6px; }"
        "h3 { font-family: 'Liberation Sans'; font-size: 11pt; font-weight: bold; margin-top: 10px; margin-bottom: 4px; }"
        "p { margin-top: 3px; margin-bottom: 3px; }"
        "p.formula { margin-left: 24px; margin-top: 4px; margin-bottom: 4px; }"
        "p.figure { text-align: center; margin-top: 8px; margin-bottom: 0px; }"
        "p.caption { text-align: center; font-style: italic; font-size: 10pt; margin-top: 2px; margin-bottom: 10px; }"
        "p.cover-title { font-family: 'Liberation Sans'; font-size: 28pt; font-weight: bold; text-align: center; }"
        "p.cover-subtitle { font-family: 'Liberation Sans'; font-size: 18pt; text-align: center; }"
        "p.toc-title { font-family: 'Liberation Sans'; font-size: 18pt; font-weight: bold; margin-bottom: 12px; }"
        "code, pre { font-family: 'Liberation Mono'; font-size: 10pt; }"
        "th { font-family: 'Liberation Sans'; font-size: 10pt; font-weight: bold; background-color: #e8e8e8; }"
        "td { font-size: 10pt; }");
}

bool HoldsImage(const QTextBlock& block)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
    {
        if (it.fragment().charFormat().isImageFormat())
            return true;
    }
    return false;
}

// Adds the first line's offset within its block, which is not zero when the line was pushed over a
// page end: a block at 980 whose first line lies at 20 really begins at 1000. A block without
// lines falls back to its own top.
qreal FirstLineTop(QAbstractTextDocumentLayout* layout, const QTextBlock& block)
{
    const QRectF rect = layout->blockBoundingRect(block);
    const QTextLayout* lines = block.layout();
    return lines && lines->lineCount() > 0 ? rect.top() + lines->lineAt(0).y() : rect.top();
}

qreal FirstLineBottom(QAbstractTextDocumentLayout* layout, const QTextBlock& block)
{
    const QTextLayout* lines = block.layout();
    return FirstLineTop(layout, block) + (lines && lines->lineCount() > 0 ? lines->lineAt(0).height() : 0.0);
}

// A heading is never the last line of a page, nor a picture separated from
// its caption: such a block begins the next page instead. Blocks already at
// the top of a page stay, so nothing moves for ever.
void KeepWithNext(QTextDocument& document, qreal pageHeight)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    QSet<int> moved; // the blocks this put on a new page
    // Blocks before a moved one keep their places: the scan goes on from it.
    QTextBlock block = document.begin();
    // The scan steps back after each move, since a move can leave the block before it alone at the
    // foot of a page.
    while (block.isValid())
    {
        const QTextBlock next = block.next();
        if (!next.isValid())
            break;
        // Only headings and blocks with an image need their successor beside them; blocks inside a
        // table, such as the contents rows, are left alone.
        if ((block.blockFormat().headingLevel() == 0 && !HoldsImage(block)) || QTextCursor(block).currentTable())
        {
            block = next;
            continue;
        }
        layout->documentSize(); // laid out up to date
        // A line that does not fit is moved to the next page within its
        // block: the pages are those of the first lines.
        const qreal top = FirstLineTop(layout, block);
        // With pages 1000 units high, a heading at 950 is on page 0; if the next line ends at
        // 1010, int(1009.5 / 1000) gives page 1 and the heading has to move. The half unit keeps a
        // line that ends exactly at 1000 on page 0.
        const int page = int(top / pageHeight);
        // The next block's first line whole: one that reaches over the
        // page's end stands on the next page.
        const int nextPage = int((FirstLineBottom(layout, next) - 0.5) / pageHeight);
        // Within two font sizes of the page top, 22 units for the 11 point default font, counts as
        // the top: a break there would gain nothing.
        const bool atTop = top - page * pageHeight < 2.0 * document.defaultFont().pointSizeF();
        QTextBlockFormat format = block.blockFormat();
        if (page != nextPage && !atTop && !(format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        {
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            // Block numbers stay valid as keys because only formats change here; no block is added
            // or removed.
            moved.insert(block.blockNumber());
            // A block moved before for this one's sake now comes along with it.
            if (moved.remove(next.blockNumber()))
            {
                // Take an h2, an h3 and a paragraph that falls on the next page: the h3 gets a
                // break first, then the scan steps back and breaks before the h2. Without dropping
                // the h3's break, the h2 would be left alone on its page.
                QTextBlockFormat along = next.blockFormat();
                along.setPageBreakPolicy(along.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(next).setBlockFormat(along);
            }
            // The block before may now end a page in its turn.
            const QTextBlock previous = block.previous();
            block = previous.isValid() ? previous : block;
            continue;
        }
        block = next;
    }
}

// One row of the contents. It keeps the cell of its page number, so that WritePdf can rewrite the
// number after the layout without searching the table.
struct TocEntry
{
    int level = 1;
    QString text;
    QTextTableCell number;
};

} // namespace

// Fills the chapter's title, sections and image names from one UTF-8 file. Exactly one non-empty
// <h1> is required, because ComposeHtml replaces that heading and the contents take one row from
// it. On failure the chapter may already be partly filled, so use it only after true.
bool ReadChapter(const QString& path, Chapter* chapter, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    chapter->fileName = QFileInfo(path).fileName();
    chapter->html = html;
    chapter->sections.clear();
    chapter->images.clear();

    QRegularExpressionMatchIterator h1 = HeadingPattern(1).globalMatch(html);
    if (!h1.hasNext())
    {
        *error = QStringLiteral("%1: no <h1> title").arg(path);
        return false;
    }
    const QRegularExpressionMatch title = h1.next();
    if (h1.hasNext())
    {
        *error = QStringLiteral("%1: more than one <h1> title").arg(path);
        return false;
    }
    // Only a leading comment may come before the title: other text would end up on the last page
    // of the previous chapter, as the page break is set on the <h1>.
    if (!html.left(title.capturedStart()).trimmed().isEmpty()
        && !html.left(title.capturedStart()).trimmed().startsWith(QLatin1String("<!--")))
    {
        *error = QStringLiteral("%1: text before the <h1> title").arg(path);
        return false;
    }
    chapter->title = PlainText(title.captured(1));
    if (chapter->title.isEmpty())
    {
        *error = QStringLiteral("%1: empty <h1> title").arg(path);
        return false;
    }
    for (QRegularExpressionMatchIterator it = HeadingPattern(2).globalMatch(html); it.hasNext();)
        chapter->sections << PlainText(it.next().captured(1));
    for (QRegularExpressionMatchIterator it = ImagePattern().globalMatch(html); it.hasNext();)
        chapter->images << it.next().captured(1);
    return true;
}

// File names decide the chapter order and so the numbers. They are sorted as text, "10.html"
// before "2.html", so numbered files need leading zeros. The first bad chapter ends the reading,
// and the vector then keeps those read before it.
bool ReadChapters(const QString& folder, std::vector<Chapter>* chapters, QString* error)
{
    chapters->clear();
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
    {
        *error = QStringLiteral("%1: no chapters").arg(folder);
        return false;
    }
    for (const QString& name : files)
    {
        Chapter chapter;
        if (!ReadChapter(dir.filePath(name), &chapter, error))
            return false;
        chapters->push_back(chapter);
    }
    return true;
}

// Returns the path in the first folder that holds the file, so earlier folders take precedence.
// Absolute names and names containing ".." give an empty string, the same answer as for a file
// that is not found.
QString FindImage(const QString& name, const QStringList& imageFolders)
{
    if (name.contains(QLatin1String("..")) || QDir::isAbsolutePath(name))
        return QString();
    for (const QString& folder : imageFolders)
    {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// Collects every unresolved name with its chapter file, so that one run reports them all; an image
// missing in two places is listed twice.
QStringList MissingImages(const std::vector<Chapter>& chapters, const QStringList& imageFolders)
{
    QStringList missing;
    for (const Chapter& chapter : chapters)
    {
        for (const QString& image : chapter.images)
        {
            if (FindImage(image, imageFolders).isEmpty())
                missing << QStringLiteral("%1: %2").arg(chapter.fileName, image);
        }
    }
    return missing;
}

CManualDocument::CManualDocument(const std::vector<Chapter>& chapters, const QStringList& imageFolders)
    : m_chapters(chapters), m_imageFolders(imageFolders)
{
}

// Builds the whole manual as one HTML text. The contents page and each chapter begin with a page
// break, while the cover needs none as the first page. Headings are numbered in the same order in
// which WritePdf builds the contents rows.
QString CManualDocument::ComposeHtml() const
{
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<p class=\"cover-title\"><br/><br/><br/><br/><br/>Комплекс Quorel</p>"
                           "<p class=\"cover-subtitle\"><br/>Руководство пользователя</p>"
                           "<p class=\"cover-subtitle\"><br/><br/>Расчёты инженерных систем здания: теплопотери, "
                           "отопительные приборы, гидравлика, встроенный обогрев, водоснабжение, "
                           "дымовые трубы</p>");
    html += QStringLiteral("<p class=\"toc-title\" style=\"page-break-before: always\">Содержание</p><p>%1</p>")
                .arg(QLatin1String(TocMarker));
    int chapterNumber = 0;
    for (const Chapter& chapter : m_chapters)
    {
        ++chapterNumber;
        QString text = chapter.html;
        const QRegularExpressionMatch title = HeadingPattern(1).match(text);
        // The title is put in by the last arg call, so a "%1" inside it is not taken for a
        // placeholder. The h2 titles below follow the same order.
        text.replace(title.capturedStart(), title.capturedLength(),
                     QStringLiteral("<h1 style=\"page-break-before: always\">%1. %2</h1>")
                         .arg(chapterNumber)
                         .arg(title.captured(1)));
        int sectionNumber = 0;
        int from = 0;
        for (;;)
        {
            const QRegularExpressionMatch section = HeadingPattern(2).match(text, from);
            if (!section.hasMatch())
                break;
            ++sectionNumber;
            const QString numbered =
                QStringLiteral("<h2>%1.%2. %3</h2>").arg(chapterNumber).arg(sectionNumber).arg(section.captured(1));
            text.replace(section.capturedStart(), section.capturedLength(), numbered);
            // The numbered heading still matches the pattern, so the search has to resume behind
            // it; otherwise "3.1. Pipes" would be found and numbered again without end.
            from = section.capturedStart() + numbered.size();
        }
        html += text;
    }
    html += QStringLiteral("</body></html>");
    return html;
}

// Runs the whole production and needs a QGuiApplication for the fonts and the screen. The page
// count is set only after the commit, so it stays zero after any failure; the chapter pages may
// already be filled when painting or the commit fails.
bool CManualDocument::WritePdf(const QString& path, QString* error)
{
    m_chapterPages.clear();
    m_pageCount = 0;

    const QStringList families = QFontDatabase().families();
    for (const QString& font : RequiredFonts)
    {
        if (!families.contains(font))
        {
            *error = QStringLiteral("the font \"%1\" is not installed (Debian package fonts-liberation)").arg(font);
            return false;
        }
    }
    const QStringList missing = MissingImages(m_chapters, m_imageFolders);
    if (!missing.isEmpty())
    {
        *error = QStringLiteral("images named in the text are missing:\n  ") + missing.join(QStringLiteral("\n  "));
        return false;
    }

    // The PDF is painted into a temporary file that replaces the target only
    // when it is complete.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
    {
        *error = QStringLiteral("%1: %2").arg(path, target.errorString());
        return false;
    }
    std::unique_ptr<QPdfWriter> writer(new QPdfWriter(&target));
    writer->setResolution(Resolution);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20.0, 15.0, 15.0, 12.0), QPageLayout::Millimeter));
    writer->setTitle(QStringLiteral("Комплекс Quorel. Руководство пользователя"));
    writer->setCreator(QStringLiteral("Quorel"));

    // The text is laid out in screen units, where a pixel of a screenshot is
    // a unit, and painted scaled to the resolution of the pages.
    const qreal footer = FooterMm / 25.4 * Resolution;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // At 96 dpi the scale is 300 / 96 = 3.125. The 175 mm between the side margins are about 2067
    // dots, so the text is laid out some 661 units wide.
    const qreal scale = Resolution / screenDpi;
    const QSizeF page(writer->width() / scale, (writer->height() - footer) / scale);

    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 11));
    document.setDefaultStyleSheet(StyleSheet());
    document.setHtml(ComposeHtml());
    document.setPageSize(page);

    // Images: registered under the names the text uses and shown at their
    // screen size, narrowed to the text width when wider.
    const qreal textWidth = page.width();
    // The sizes must be set before the contents and KeepWithNext, since each picture's height
    // moves the text after it.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image(FindImage(format.name(), m_imageFolders));
            if (image.isNull())
            {
                *error = QStringLiteral("the image \"%1\" cannot be read").arg(format.name());
                target.cancelWriting();
                return false;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            qreal width = format.hasProperty(QTextFormat::ImageWidth) ? format.width() : image.width();
            width = qMin(width, textWidth);
            format.setWidth(width);
            // The height follows the width to keep the proportions: an image of 1322 by 800 pixels
            // in a text 661 units wide is shown as 661 by 400.
            format.setHeight(width * image.height() / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }

    // The table of contents: one row per chapter and section, the page
    // numbers filled in once the pages are laid out.
    QTextCursor marker = document.find(QLatin1String(TocMarker));
    if (marker.isNull())
    {
        *error = QStringLiteral("no place for the table of contents");
        target.cancelWriting();
        return false;
    }
    marker.removeSelectedText();
    std::vector<TocEntry> toc;
    {
        int chapterNumber = 0;
        for (const Chapter& chapter : m_chapters)
        {
            ++chapterNumber;
            // Rows go in as each chapter followed by its sections, the order of the headings in
            // the text; the page numbers are later assigned by index alone.
            toc.push_back({1, QStringLiteral("%1. %2").arg(chapterNumber).arg(chapter.title), {}});
            int sectionNumber = 0;
            for (const QString& section : chapter.sections)
                toc.push_back({2, QStringLiteral("%1.%2. %3").arg(chapterNumber).arg(++sectionNumber).arg(section),
                               {}});
        }
        QTextTableFormat tableFormat;
        tableFormat.setBorder(0);
        tableFormat.setCellPadding(1);
        tableFormat.setCellSpacing(0);
        tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                               QTextLength(QTextLength::PercentageLength, 10)});
        QTextTable* table = marker.insertTable(int(toc.size()), 2, tableFormat);
        for (int row = 0; row < int(toc.size()); ++row)
        {
            TocEntry& entry = toc[size_t(row)];
            QTextCharFormat text;
            text.setFontFamily(QStringLiteral("Liberation Serif"));
            text.setFontPointSize(entry.level == 1 ? 11 : 10);
            text.setFontWeight(entry.level == 1 ? QFont::Bold : QFont::Normal);
            QTextCursor cell = table->cellAt(row, 0).firstCursorPosition();
            QTextBlockFormat indent;
            indent.setLeftMargin(entry.level == 1 ? 0 : 24);
            indent.setTopMargin(entry.level == 1 ? 5 : 0);
            cell.setBlockFormat(indent);
            cell.insertText(entry.text, text);
            entry.number = table->cellAt(row, 1);
            QTextCursor number = entry.number.firstCursorPosition();
            QTextBlockFormat right;
            right.setAlignment(Qt::AlignRight);
            right.setTopMargin(entry.level == 1 ? 5 : 0);
            number.setBlockFormat(right);
            // A placeholder that the passes below replace with the real page.
            number.insertText(QStringLiteral("0"), text);
        }
    }

    // Has to run after the contents table is in, because its length decides where the chapters
    // fall on their pages.
    KeepWithNext(document, page.height());

    // The headings in text order stand for the entries in the same order.
    auto headingPages = [&document, &page]() {
        std::vector<std::pair<int, int>> pages; // level, page from 1
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        {
            const int level = block.blockFormat().headingLevel();
            // Pages count from 1 with the cover included: a heading at 2000 on pages 983 units
            // high gives int(2.03) + 1 = 3.
            if (level == 1 || level == 2)
                pages.emplace_back(level, int(layout->blockBoundingRect(block).top() / page.height()) + 1);
        }
        return pages;
    };
    std::vector<std::pair<int, int>> pages = headingPages();
    // The counts differ when a chapter has a heading with attributes, such as <h2 class="x">: the
    // document sees a heading, but HeadingPattern does not list it. Matching by index would then
    // give wrong pages from there on.
    if (pages.size() != toc.size())
    {
        *error = QStringLiteral("the text holds %1 headings for %2 entries of the contents")
                     .arg(pages.size())
                     .arg(toc.size());
        target.cancelWriting();
        return false;
    }
    // Writing the numbers can change the height of the contents and so shift the headings. The
    // pages are therefore read again until they agree with what was written, in at most three
    // passes.
    for (int pass = 0; pass < 3; ++pass)
    {
        for (size_t i = 0; i < toc.size(); ++i)
        {
            QTextCursor number = toc[i].number.firstCursorPosition();
            number.setPosition(toc[i].number.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            number.insertText(QString::number(pages[i].second));
        }
        const std::vector<std::pair<int, int>> again = headingPages();
        if (again == pages)
            break;
        pages = again;
    }
    for (size_t i = 0; i < toc.size(); ++i)
    {
        if (toc[i].level == 1)
            m_chapterPages.push_back(pages[i].second);
    }

    QPainter painter;
    if (!painter.begin(writer.get()))
    {
        *error = QStringLiteral("%1: the PDF cannot be painted").arg(path);
        target.cancelWriting();
        return false;
    }
    // Keeps screenshots from being stored with lossy compression, which would blur their text and
    // lines.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    const int pageCount = document.pageCount();
    QFont footerFont(QStringLiteral("Liberation Sans"), 9);
    for (int index = 0; index < pageCount; ++index)
    {
        // The writer starts with its first page open, so a new one is requested only from the
        // second page on.
        if (index > 0)
            writer->newPage();
        painter.save();
        painter.scale(scale, scale);
        // Shifts the document up by the pages already painted, in layout units because the scale
        // is set first; with pages of 983 units, index 2 moves it by 1966.
        painter.translate(0, -index * page.height());
        // The clip ends a unit short of the page's end, so that nothing of
        // the next page's first line shows at the foot of this one.
        document.drawContents(&painter, QRectF(QPointF(0, index * page.height()),
                                               QSizeF(page.width(), page.height() - 1.0)));
        // Back to device dots, in which the footer rectangle below is measured.
        painter.restore();
        // The cover carries no number but is counted, so the contents page shows 2, in step with
        // the numbers from headingPages.
        if (index > 0)
        {
            painter.setFont(footerFont);
            painter.drawText(QRectF(0, writer->height() - footer, writer->width(), footer),
                             Qt::AlignHCenter | Qt::AlignBottom, QString::number(index + 1));
        }
    }
    // Ending the painter completes the PDF in the target, and the writer must be gone before the
    // commit closes the device it writes to.
    painter.end();
    writer.reset();
    if (!target.commit())
    {
        *error = QStringLiteral("%1: %2").arg(path, target.errorString());
        return false;
    }
    m_pageCount = pageCount;
    return true;
}

} // namespace QuorelManual
