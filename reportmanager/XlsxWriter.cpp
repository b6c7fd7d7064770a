/*
 * Turns an in-memory sheet into an .xlsx file through libxlsxwriter. Save creates a workbook with
 * one worksheet, then hands over page set-up, column widths, row heights, merged ranges, cells and
 * pictures, in that order; the file itself is written when the workbook is closed. Cells that look
 * alike share one format object, found through CFormatCache. Once the worksheet exists, an error
 * from the library does not stop the work: the first one is remembered and reported after the
 * close. Each way of failing ends in the same lambda, which removes the file at the path.
 */
#include "XlsxWriter.h"

#include "PicturePath.h"
#include "WorkbookSheet.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QImage>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

namespace QuorelReportManager
{

namespace
{

// Pixels of the file format's drawing layer per point.
const double PixelsPerPoint = 96.0 / 72.0;

// Weights outside the enum fall to the default and draw no line.
uint8_t BorderStyle(int weight)
{
    switch (weight)
    {
    case BorderThin:
        return LXW_BORDER_THIN;
    case BorderMedium:
        return LXW_BORDER_MEDIUM;
    default:
        return LXW_BORDER_NONE;
    }
}

// Gives each distinct look one format of the workbook, however many cells have it. The formats
// belong to the workbook, which frees them when it is closed, so the pointers held here must not
// be used after workbook_close.
class CFormatCache
{
public:
    explicit CFormatCache(lxw_workbook* workbook) : m_workbook(workbook) {}

    lxw_format* Get(const CCell& cell)
    {
        const CCellFormat& f = cell.format;
        // Every part of the format packed into one number: the look-up costs
        // nothing next to the cell it is made for.
        const int decimals = cell.isNumber ? std::max(0, std::min(cell.decimals, 31)) : 0;
        // Bits 0 to 11 hold the font size, 12 to 17 the flags, 18 to 25 the four borders at two
        // bits each, and 26 to 30 the decimals. A bold text of size 12 without borders has the key
        // 12 + 4096 = 4108. A property added to the format needs bits of its own here, from 31 up;
        // without them, cells that differ only in it would all get the format made for the first
        // of them.
        const quint64 key = quint64(std::max(0, std::min(f.fontSize, 4095))) | (quint64(f.bold) << 12)
            | (quint64(f.italic) << 13) | (quint64(f.centred) << 14) | (quint64(f.verticallyCentred) << 15)
            | (quint64(f.wrap) << 16) | (quint64(cell.isNumber) << 17) | (quint64(f.borderLeft & 3) << 18)
            | (quint64(f.borderRight & 3) << 20) | (quint64(f.borderTop & 3) << 22)
            | (quint64(f.borderBottom & 3) << 24) | (quint64(decimals) << 26);
        const auto it = m_formats.constFind(key);
        if (it != m_formats.constEnd())
            return it.value();
        const QString numberFormat = cell.NumberFormat();
        lxw_format* format = workbook_add_format(m_workbook);
        // A null is not put in the cache, so the next cell of this look tries again. Save still
        // writes the value of a cell without a format.
        if (!format)
            return nullptr;
        // The report's type, as on its pages: the sizes of the cells' texts
        // were chosen for it. A spreadsheet program without the font takes
        // one of the same widths.
        format_set_font_name(format, "Times New Roman");
        // Size 0 stands for the workbook's default, so the library's own size is left in place.
        if (f.fontSize > 0)
            format_set_font_size(format, f.fontSize);
        if (f.bold)
            format_set_bold(format);
        if (f.italic)
            format_set_italic(format);
        if (f.centred)
            format_set_align(format, LXW_ALIGN_CENTER);
        // The library keeps horizontal and vertical alignment apart, so this call does not undo
        // the one before it.
        if (f.verticallyCentred)
            format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        if (f.wrap)
            format_set_text_wrap(format);
        if (f.borderLeft != BorderNone)
            format_set_left(format, BorderStyle(f.borderLeft));
        if (f.borderRight != BorderNone)
            format_set_right(format, BorderStyle(f.borderRight));
        if (f.borderTop != BorderNone)
            format_set_top(format, BorderStyle(f.borderTop));
        if (f.borderBottom != BorderNone)
            format_set_bottom(format, BorderStyle(f.borderBottom));
        // Texts have no number format and keep the library's general one.
        if (!numberFormat.isEmpty())
        {
            const QByteArray text = numberFormat.toUtf8();
            format_set_num_format(format, text.constData());
        }
        m_formats.insert(key, format);
        return format;
    }

private:
    lxw_workbook* m_workbook;
    QHash<quint64, lxw_format*> m_formats;
};

QString ErrorText(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

bool CXlsxWriter::Save(const CWorkbookSheet& sheet, const QString& path, QString* errorText)
{
    // Returns false itself, so a caller can leave with "return fail(...)". The reason is dropped
    // when the caller passed no errorText.
    auto fail = [&](const QString& reason) {
        if (errorText)
            *errorText = reason;
        QFile::remove(path);
        return false;
    };

    // The library opens the file by a byte string, so the path goes through the encoding Qt uses
    // for file names.
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(fileName.constData());
    if (!workbook)
        return fail(QStringLiteral("cannot create the workbook"));

    const QByteArray sheetName = sheet.GetName().toUtf8();
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheetName.constData());
    // The library refuses names that break the rules for sheet names. With a null name it picks a
    // default one, so an unsuitable name does not cost the report.
    if (!worksheet)
        worksheet = workbook_add_worksheet(workbook, nullptr);
    if (!worksheet)
    {
        // Closing also frees the workbook, so it is needed on this path too; fail then removes
        // whatever file the close left.
        workbook_close(workbook);
        return fail(QStringLiteral("cannot add the worksheet"));
    }

    // Page set-up.
    const CPageSetup& page = sheet.PageSetup();
    if (page.landscape)
        worksheet_set_landscape(worksheet);
    else
        worksheet_set_portrait(worksheet);
    worksheet_set_paper(worksheet, uint8_t(page.paperSize));
    // The library takes margins in inches: 36 points become 0.5.
    worksheet_set_margins(worksheet, page.leftMargin / 72.0, page.rightMargin / 72.0, page.topMargin / 72.0,
                          page.bottomMargin / 72.0);
    // The header margin can only be given as an option of a header, hence the empty header text.
    // At 0 the call is skipped and the library's own margin stays. The footer works the same way.
    if (page.headerMargin > 0.0)
    {
        lxw_header_footer_options header = {};
        header.margin = page.headerMargin / 72.0;
        worksheet_set_header_opt(worksheet, "", &header);
    }
    if (page.footerMargin > 0.0)
    {
        lxw_header_footer_options footer = {};
        footer.margin = page.footerMargin / 72.0;
        worksheet_set_footer_opt(worksheet, "", &footer);
    }

    lxw_error error = LXW_NO_ERROR;
    // Keeps the first error only. The work goes on regardless, because workbook_close has to be
    // reached to free the workbook.
    auto check = [&error](lxw_error result) {
        if (result != LXW_NO_ERROR && error == LXW_NO_ERROR)
            error = result;
    };

    // Print layout: one sheet of paper per report page.
    if (!page.printArea.empty())
    {
        const CCellRange& area = page.printArea.front();
        check(worksheet_print_area(worksheet, lxw_row_t(area.firstRow), lxw_col_t(area.firstColumn),
                                   lxw_row_t(area.lastRow), lxw_col_t(area.lastColumn)));
    }
    if (page.fitToPageWidth)
        worksheet_fit_to_pages(worksheet, 1, 0);
    // The list of breaks ends with 0, so a break before row 0 is left out;
    // the file format holds at most LXW_BREAKS_MAX of them.
    std::vector<lxw_row_t> breaks;
    // Rows 0, 65 and 130 give the list 65, 130, 0. The zero-based row 65 puts the break between
    // the sheet's rows 65 and 66.
    for (int row : page.rowBreaks)
        if (row > 0 && breaks.size() < LXW_BREAKS_MAX)
            breaks.push_back(lxw_row_t(row));
    if (!breaks.empty())
    {
        // The end mark comes on top of the limit checked above, so it is never the entry that gets
        // dropped.
        breaks.push_back(0);
        check(worksheet_set_h_pagebreaks(worksheet, breaks.data()));
    }

    for (const auto& width : sheet.ColumnWidths())
        check(worksheet_set_column(worksheet, lxw_col_t(width.first), lxw_col_t(width.first), width.second,
                                   nullptr));
    for (const auto& height : sheet.RowHeights())
        check(worksheet_set_row(worksheet, lxw_row_t(height.first), height.second, nullptr));

    // Merged ranges first (they carry no value of their own), then every
    // cell with its own format, so the outline of a merged range is kept.
    for (const CCellRange& range : sheet.Merges())
        check(worksheet_merge_range(worksheet, lxw_row_t(range.firstRow), lxw_col_t(range.firstColumn),
                                    lxw_row_t(range.lastRow), lxw_col_t(range.lastColumn), "", nullptr));

    CFormatCache formats(workbook);
    for (const auto& entry : sheet.Cells())
    {
        const lxw_row_t row = lxw_row_t(entry.first.first);
        const lxw_col_t column = lxw_col_t(entry.first.second);
        const CCell& cell = entry.second;
        lxw_format* format = formats.Get(cell);
        // A cell without a value, or with an empty text, falls through to a blank with its format;
        // skipping it would lose the borders of merged and empty cells.
        if (cell.hasValue && cell.isNumber)
            check(worksheet_write_number(worksheet, row, column, cell.number, format));
        else if (cell.hasValue && !cell.text.isEmpty())
        {
            const QByteArray text = cell.text.toUtf8();
            check(worksheet_write_string(worksheet, row, column, text.constData(), format));
        }
        else if (format)
            check(worksheet_write_blank(worksheet, row, column, format));
    }

    // Pictures are stored as PNG whatever file they came from; the buffers
    // must live until the workbook is closed.
    std::list<QByteArray> pictureData;
    for (const CPicture& picture : sheet.Pictures())
    {
        QImage image(ResolvePicturePath(picture.path));
        // A picture that cannot be read is left out and the save still succeeds. The size test
        // also keeps the scale factors below from dividing by zero.
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            continue;
        image.setDotsPerMeterX(3780); // 96 dpi: one pixel of the picture is one pixel of the sheet
        image.setDotsPerMeterY(3780);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            continue;
        // A std::list does not move its elements as it grows, so the bytes handed over for earlier
        // pictures stay where they are.
        pictureData.push_back(bytes);
        lxw_image_options options = {};
        // The scale is the wanted size in pixels over the picture's own: 72 points are 96 pixels,
        // so a picture 192 pixels wide gets 0.5. This relies on the 96 dpi set above. A size of -1
        // gives 1.0, and each direction is scaled by itself.
        options.x_scale = picture.width > 0.0 ? picture.width * PixelsPerPoint / image.width() : 1.0;
        options.y_scale = picture.height > 0.0 ? picture.height * PixelsPerPoint / image.height() : 1.0;
        lxw_row_t row = 0;
        lxw_col_t column = 0;
        if (picture.anchorCell)
        {
            row = lxw_row_t(picture.row);
            column = lxw_col_t(picture.column);
        }
        else
        {
            // The offset counts from the top-left corner of cell A1, as row and column stay 0: 36
            // points become 48 pixels. Negative positions are moved to the sheet's edge.
            options.x_offset = int32_t(std::lround(std::max(0.0, picture.left) * PixelsPerPoint));
            options.y_offset = int32_t(std::lround(std::max(0.0, picture.top) * PixelsPerPoint));
        }
        const QByteArray& stored = pictureData.back();
        check(worksheet_insert_image_buffer_opt(worksheet, row, column,
                                                reinterpret_cast<const unsigned char*>(stored.constData()),
                                                size_t(stored.size()), &options));
    }

    // Writes the file and frees the workbook, worksheet and formats; none of them may be touched
    // after this line.
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR)
        return fail(ErrorText(closed));
    // A file that was written although an earlier call failed would lack part of the report, so it
    // counts as a failure and is removed.
    if (error != LXW_NO_ERROR)
        return fail(ErrorText(error));
    // QFile gives size 0 for a missing file as well, so this catches both cases.
    if (QFile(path).size() <= 0)
        return fail(QStringLiteral("the file is empty"));
    return true;
}

} // namespace QuorelReportManager
