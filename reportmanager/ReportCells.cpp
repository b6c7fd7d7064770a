// Cell, border and picture operations of the report manager, in the
// workbook output and in the painter outputs (print preview and PDF).

#include "QuorelReportManager.h"

#include "PicturePath.h"
#include "WorkbookSheet.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace QuorelReportManager
{

namespace
{
// The smallest type a text is set in to fit its cell, and the smallest a
// reader still reads without effort: a text that only fits in smaller type
// does not count as shown whole.
const double MinFontSize = 4.0;
const double MinReadableFontSize = 6.0;

QPen FramePen(int width)
{
    return QPen(QBrush(Qt::black), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

bool HasCyrillic(const QFontDatabase& fonts, const QString& family)
{
    return !family.isEmpty() && fonts.writingSystems(family).contains(QFontDatabase::Cyrillic);
}

// The report's font is Times. Where Times New Roman or one of its
// metric-compatible twins with full Cyrillic is installed, that font is
// taken by name: the font that "Times" resolves to may lack Cyrillic letters
// (they would then come from a fallback font of other widths and be cut).
QString ReportFontFamily()
{
    static const QString family = [] {
        const QFontDatabase fonts;
        const QStringList installed = fonts.families();
        for (const char* candidate : {"Times New Roman", "Liberation Serif", "Tinos"})
        {
            const QString name = QLatin1String(candidate);
            if (installed.contains(name) && HasCyrillic(fonts, name))
                return name;
        }
        return QStringLiteral("Times");
    }();
    return family;
}

int SheetBorder(int weight)
{
    switch (weight)
    {
    case 1:
        return BorderThin;
    case 3:
        return BorderMedium;
    default:
        return BorderNone;
    }
}
} // namespace

QRect CQuorelReportManager::RangeToRect(const QString& range) const
{
    const QStringList parts = range.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return QRect(0, 0, 0, 0);
    const int offset = IsWorkbookOutput() ? 0 : (m_nPageNumber - 1) * RowsPerPage();
    auto rowOf = [offset](const QString& part) {
        bool ok = false;
        const int row = part.mid(1).toInt(&ok);
        return (ok ? row : 0) - offset;
    };
    auto columnOf = [](const QString& part) {
        const ushort c = part.at(0).unicode();
        return c >= 'A' && c <= 'Z' ? int(c - 'A') : 65;
    };
    const int r1 = rowOf(parts.at(0));
    const int r2 = rowOf(parts.at(1));
    const int top = std::min(r1, r2);
    const int bottom = std::max(r1, r2);
    const int c1 = columnOf(parts.at(0));
    const int c2 = columnOf(parts.at(1));
    return QRect(m_nColumnWidth * c1, m_nRowHeight * (top - 1), m_nColumnWidth * (c2 - c1 + 1),
                 m_nRowHeight * (bottom - top + 1));
}

QRect CQuorelReportManager::PageViewport() const
{
    int x = 5;
    int y = 5;
    if (m_pPrinter)
    {
        const QRect page = m_pPrinter->pageRect(QPrinter::DevicePixel).toRect();
        x = std::abs(20 - page.left());
        y = std::abs(20 - page.top());
    }
    return m_bLandscape ? QRect(x, y, 1100, 780) : QRect(x, y, 770, 1100);
}

bool CQuorelReportManager::PrepareExcelRange(int border, const QString& range, bool centred, bool wrap,
                                             CCellRange* result)
{
    if (!m_pSheet || !CCellRange::Parse(range, result))
        return false;
    if (border != 0)
        DrawBorders(border, range);
    m_pSheet->Merge(*result);
    m_pSheet->SetAlignment(*result, centred, true);
    if (wrap)
        m_pSheet->SetWrap(*result, true);
    return true;
}

void CQuorelReportManager::WriteNumber(int border, QString range, double value, int decimals, int fontSize,
                                       bool centred, bool italic, bool bold)
{
    if (!std::isfinite(value))
    {
        WriteCell(border, range, QString(), fontSize, centred, italic, bold);
        return;
    }
    if (!IsWorkbookOutput())
    {
        WriteCell(border, range, QString::number(value, 'f', decimals), fontSize, centred, italic, bold);
        return;
    }
    CCellRange cells;
    if (!PrepareExcelRange(border, range, centred, true, &cells))
        return;
    m_pSheet->SetNumber(cells.firstRow, cells.firstColumn, value, decimals);
    // A spreadsheet program never wraps a number and shows one wider than
    // its cell as "###": the number as shown takes one line of the cell.
    const QString shown = m_pSheet->Cell(cells.firstRow, cells.firstColumn)->text;
    m_pSheet->SetFont(cells, WorkbookFontSize(cells, shown, fontSize, bold, italic, false), bold, italic);
}

void CQuorelReportManager::WriteText(int border, QString range, QString text, int fontSize, bool centred,
                                     bool italic, bool bold)
{
    if (IsWorkbookOutput())
        WriteWorkbookCell(border, range, text, fontSize, centred, italic, bold, true);
    else
        WriteCell(border, range, text, fontSize, centred, italic, bold);
}

void CQuorelReportManager::WriteWorkbookCell(int border, const QString& range, const QString& text, int fontSize,
                                             bool centred, bool italic, bool bold, bool asText)
{
    CCellRange cells;
    if (!PrepareExcelRange(border, range, centred, true, &cells))
        return;
    if (!text.isEmpty())
    {
        if (asText)
            m_pSheet->SetText(cells.firstRow, cells.firstColumn, text);
        else
            m_pSheet->SetValue(cells.firstRow, cells.firstColumn, text);
    }
    m_pSheet->SetFont(cells, WorkbookFontSize(cells, text, fontSize, bold, italic), bold, italic);
    if (++m_nCellsSinceProgress >= 256)
        ShowProgress(0);
}

void CQuorelReportManager::WriteCell(int border, QString range, QString text, int fontSize, bool centred,
                                     bool italic, bool bold)
{
    if (IsWorkbookOutput())
    {
        WriteWorkbookCell(border, range, text, fontSize, centred, italic, bold, false);
        return;
    }

    if (!m_pPainter)
        return;
    QRect rect = RangeToRect(range);
    if (border != 0)
    {
        m_pPainter->setPen(FramePen(border));
        m_pPainter->setBrush(Qt::NoBrush);
        m_pPainter->drawRect(rect);
    }

    QFont font(ReportFontFamily());
    font.setPointSize(fontSize > 0 ? fontSize : 8);
    font.setItalic(italic);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);

    rect.adjust(2, 0, -2, 0);
    int flags = Qt::TextWordWrap | Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft);
    // A cell shows its whole text inside its range: wrapped at word
    // boundaries, in a smaller type where it needs to be, never cut. A
    // frameless cell keeps a text that fits its width in one line.
    if (!text.isEmpty())
    {
        const double fitted = FitText(&font, rect, text, &flags, m_pPainter->device(), border == 0);
        if (flags & Qt::TextWrapAnywhere)
            NoteTextNotShownWhole(range, text, QStringLiteral("words broken"));
        else if (fitted < MinReadableFontSize)
            NoteTextNotShownWhole(range, text, QStringLiteral("%1 pt").arg(fitted));
    }
    m_pPainter->setFont(font);
    m_pPainter->setPen(QPen(Qt::black));
    m_pPainter->drawText(rect, flags, text);
}

namespace
{
bool FitsAt(const QFont& font, const QRectF& rect, const QString& text, int flags, QPaintDevice* device,
            bool singleLineAlwaysFits)
{
    const QFontMetricsF metrics(font, device);
    const QRectF bounds = metrics.boundingRect(rect, flags, text);
    if (bounds.width() > rect.width() + 0.01)
        return false;
    if (singleLineAlwaysFits && metrics.horizontalAdvance(text) <= rect.width() + 0.01 && !text.contains(QLatin1Char('\n')))
        return true;
    return bounds.height() <= rect.height() + 0.01;
}
} // namespace

double CQuorelReportManager::FitText(QFont* font, const QRectF& rect, const QString& text, int* flags,
                                     QPaintDevice* device, bool singleLineAlwaysFits)
{
    double size = font->pointSizeF();
    for (; size >= MinFontSize; size -= 0.5)
    {
        font->setPointSizeF(size);
        if (FitsAt(*font, rect, text, *flags, device, singleLineAlwaysFits))
            return size;
    }
    // A word too long for the cell even in the smallest type is broken
    // where it must be.
    font->setPointSizeF(MinFontSize);
    *flags = (*flags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
    return MinFontSize;
}

namespace
{
// A device of 72 dots per inch: one pixel is one point, the unit of a
// workbook's column widths and row heights.
QPaintDevice* PointDevice()
{
    static QImage points = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &points;
}

QFont ReportFont(double size, bool bold, bool italic)
{
    QFont font(ReportFontFamily());
    font.setPointSizeF(size);
    font.setItalic(italic);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The advance of the widest of the text's characters, each measured alone in
// the report's type; -1 for a text with a character that does not stand
// alone (a combining mark, half of a surrogate pair, a control character).
// Characters are measured once per type: a report repeats the same few.
double WidestCharacter(const QString& text, int size, bool bold, bool italic)
{
    static QHash<quint64, double> advances;
    const quint64 type = (quint64(quint16(size)) << 18) | (quint64(bold) << 17) | (quint64(italic) << 16);
    double widest = 0.0;
    for (const QChar c : text)
    {
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format)
            return -1.0;
        const quint64 key = type | c.unicode();
        auto it = advances.constFind(key);
        if (it == advances.constEnd())
            it = advances.insert(key, QFontMetricsF(ReportFont(size, bold, italic), PointDevice()).horizontalAdvance(c));
        widest = std::max(widest, it.value());
    }
    return widest;
}
} // namespace

double CQuorelReportManager::WorkbookRangeWidth(const CCellRange& cells) const
{
    // A column 5 characters wide is 30 points; the viewer keeps a point free
    // on either side of a cell's text.
    double width = 0.0;
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
    {
        const auto set = m_pSheet ? m_pSheet->ColumnWidths().find(column) : std::map<int, double>::const_iterator();
        const double characters = !m_pSheet || set == m_pSheet->ColumnWidths().end() ? 8.43 : set->second;
        width += (characters * 7.0 + 5.0) * 0.75;
    }
    return width - 2.0;
}

double CQuorelReportManager::WorkbookRangeHeight(const CCellRange& cells) const
{
    return WorkbookRowHeight() * (cells.lastRow - cells.firstRow + 1);
}

int CQuorelReportManager::WorkbookFontSize(const CCellRange& cells, const QString& text, int fontSize, bool bold,
                                           bool italic, bool wraps) const
{
    // A merged cell of a spreadsheet cuts what does not fit it: a text that
    // needs more lines than the cell has room for gets a smaller type. The
    // cell is measured in points, the text in the report's type.
    if (text.isEmpty() || fontSize <= 0 || !m_pSheet)
        return fontSize;
    const double width = WorkbookRangeWidth(cells);
    const double height = WorkbookRangeHeight(cells);
    if (width <= 0.0)
        return fontSize;
    // No letter is wider than the type is high: a short text fits unmeasured.
    if (!text.contains(QLatin1Char('\n')) && double(text.size()) * fontSize <= width)
        return fontSize;
    // Nor is a line wider than its widest character times its characters,
    // with an eighth of the type per character to spare for the spacing of
    // pairs: most numbers fit unmeasured this way, however many digits.
    if (!text.contains(QLatin1Char('\n')))
    {
        const double widest = WidestCharacter(text, fontSize, bold, italic);
        if (widest >= 0.0 && double(text.size()) * (widest + fontSize / 8.0) <= width)
            return fontSize;
    }
    if (!wraps)
    {
        for (int size = fontSize; size > int(MinFontSize); --size)
            if (QFontMetricsF(ReportFont(size, bold, italic), PointDevice()).horizontalAdvance(text) <= width)
                return size;
        return int(MinFontSize);
    }
    QFont font = ReportFont(fontSize, bold, italic);
    int flags = Qt::TextWordWrap;
    const double fitted = FitText(&font, QRectF(0, 0, width, height), text, &flags, PointDevice(), true);
    return std::max(int(MinFontSize), std::min(fontSize, int(std::floor(fitted))));
}

void CQuorelReportManager::NoteTextNotShownWhole(const QString& range, const QString& text, const QString& reason)
{
    m_textsNotShownWhole << QStringLiteral("page %1, %2 \"%3\": %4").arg(m_nPageNumber).arg(range, text, reason);
}

QStringList CQuorelReportManager::TextsNotShownWhole() const
{
    if (!IsWorkbookOutput() || !m_pSheet)
        return m_textsNotShownWhole;
    // The workbook as it stands: every value in the cell or merged range it
    // ended up in, in the type its cell has.
    QStringList result;
    for (const auto& entry : m_pSheet->Cells())
    {
        const CCell& cell = entry.second;
        if (!cell.hasValue || cell.text.isEmpty())
            continue;
        const int row = entry.first.first;
        const int column = entry.first.second;
        CCellRange cells;
        cells.firstRow = cells.lastRow = row;
        cells.firstColumn = cells.lastColumn = column;
        if (const CCellRange* merge = m_pSheet->MergeAt(row, column))
            cells = *merge;
        const QString where = QStringLiteral("%1 \"%2\": ").arg(cells.ToString(), cell.text);
        if (cells.firstRow != row || cells.firstColumn != column)
        {
            result << where + QStringLiteral("hidden under the merged range");
            continue;
        }
        const double size = cell.format.fontSize > 0 ? cell.format.fontSize : 11.0;
        if (size < MinReadableFontSize)
        {
            result << where + QStringLiteral("%1 pt").arg(size);
            continue;
        }
        const QFont font = ReportFont(size, cell.format.bold, cell.format.italic);
        const double width = WorkbookRangeWidth(cells);
        if (cell.isNumber)
        {
            if (QFontMetricsF(font, PointDevice()).horizontalAdvance(cell.text) > width + 0.01)
                result << where + QStringLiteral("number wider than its cell");
            continue;
        }
        if (!FitsAt(font, QRectF(0, 0, width, WorkbookRangeHeight(cells)), cell.text, Qt::TextWordWrap,
                    PointDevice(), true))
            result << where + QStringLiteral("does not fit its cell");
    }
    return result;
}

void CQuorelReportManager::DrawBorders(int weight, QString range)
{
    if (IsWorkbookOutput())
    {
        CCellRange cells;
        if (!m_pSheet || !CCellRange::Parse(range, &cells))
            return;
        m_pSheet->SetOutline(cells, SheetBorder(weight));
        return;
    }

    if (!m_pPainter)
        return;
    const QRect rect = RangeToRect(range);
    const int x1 = rect.x();
    const int y1 = rect.y();
    const int x2 = rect.x() + rect.width() - 1;
    const int y2 = rect.y() + rect.height() - 1;
    m_pPainter->setPen(FramePen(weight));
    m_pPainter->drawLine(x1, y1, x2, y1);
    m_pPainter->drawLine(x1, y2, x2, y2);
    m_pPainter->drawLine(x2, y1, x2, y2);
    m_pPainter->drawLine(x1, y1, x1, y2);
}

void CQuorelReportManager::PlacePicture(const QString& path, CPicture picture,
                                        const std::function<void(const QImage&)>& draw)
{
    picture.path = ResolvePicturePath(path);
    if (IsWorkbookOutput())
    {
        if (m_pSheet)
            m_pSheet->AddPicture(picture);
        return;
    }
    if (!m_pPainter)
        return;
    const QImage image(picture.path);
    if (!image.isNull())
        draw(image);
}

void CQuorelReportManager::InsertPicture(QString path, QString range, int width, int height)
{
    // In the workbook the picture stands at the range's top-left cell.
    CPicture picture;
    picture.anchorCell = true;
    CCellRange cells;
    if (CCellRange::Parse(range, &cells))
    {
        picture.row = cells.firstRow;
        picture.column = cells.firstColumn;
    }
    picture.width = width;
    picture.height = height;
    PlacePicture(path, picture, [this, &range](const QImage& image) {
        m_pPainter->drawImage(RangeToRect(range), image);
    });
}

void CQuorelReportManager::InsertPictureAt(QString path, int left, int top, int width, int height)
{
    CPicture picture;
    picture.left = left;
    picture.top = top;
    picture.width = width;
    picture.height = height;
    PlacePicture(path, picture, [this, left, top](const QImage& image) {
        m_pPainter->drawImage(QPoint(left, top), image);
    });
}

void CQuorelReportManager::DrawExcelPipeTable()
{
    WritePipeTable();
    CCellRange cells;
    if (m_pSheet && CCellRange::Parse(QStringLiteral("B38:H44"), &cells))
        m_pSheet->SetFontSize(cells, 9);
}

} // namespace QuorelReportManager
