/*
 * Keeps one worksheet in memory: cell values and formats, merged ranges, column widths, row
 * heights and pictures. Rows and columns are zero-based in the code and one-based only in
 * references such as "B2", with the conversion done while parsing and naming. Setters reach cells
 * through At, which creates them, while Cell looks them up without creating any. Merged ranges are
 * held in a list and also, row by row, as sorted column spans that point into it by index; Merge
 * has to keep the two in step, since MergeAt relies on both.
 */
#include "WorkbookSheet.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace QuorelReportManager
{

namespace
{
// The largest worksheet of the file format.
const int MaxRows = 1048576;
// The last column is "XFD": 24 * 676 + 6 * 26 + 4 = 16384.
const int MaxColumns = 16384;

// A cell by its one-based row and column, false outside the sheet.
bool CellInSheet(int oneBasedRow, int oneBasedColumn, int* row, int* column)
{
    // The outputs are written only on success. Row 0, as in "A0", is refused here.
    if (oneBasedRow < 1 || oneBasedRow > MaxRows || oneBasedColumn < 1 || oneBasedColumn > MaxColumns)
        return false;
    *row = oneBasedRow - 1;
    *column = oneBasedColumn - 1;
    return true;
}

// The range between two corners given in any order.
CCellRange Corners(int row1, int column1, int row2, int column2)
{
    // "B3:A1" and "A1:B3" both give rows 0 to 2 and columns 0 to 1, so parsed ranges have their
    // first corner at the top left.
    CCellRange range;
    range.firstRow = std::min(row1, row2);
    range.lastRow = std::max(row1, row2);
    range.firstColumn = std::min(column1, column2);
    range.lastColumn = std::max(column1, column2);
    return range;
}

// A cell reference in plain ASCII ("$A$1", "b2"), read without a pattern:
// reports name thousands of ranges. Letters may be either case; the text is
// one part of a range with no blanks around it.
bool ParseAsciiCell(const char* text, int size, int* row, int* column)
{
    // Reads an optional "$", the letters, an optional "$" and the digits, and must end exactly at
    // the end of the text. "AB12" gives column 1 * 26 + 2 = 28 and row 12, stored as 27 and 11.
    int i = 0;
    if (i < size && text[i] == '$')
        ++i;
    int col = 0;
    int letters = 0;
    // A fourth letter is read only to tell that there are too many; the check below then refuses
    // the text.
    for (; i < size && letters < 4; ++i, ++letters)
    {
        const char c = char(text[i] & ~0x20); // upper case
        if (c < 'A' || c > 'Z' || (text[i] & 0x40) == 0)
            break;
        col = col * 26 + (c - 'A' + 1);
    }
    if (letters < 1 || letters > 3)
        return false;
    if (i < size && text[i] == '$')
        ++i;
    int r = 0;
    int digits = 0;
    // Digits past the seventh are counted but not added, so a long run cannot overflow the int
    // before it is refused.
    for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        if (digits < 7)
            r = r * 10 + (text[i] - '0');
    if (i != size || digits < 1 || digits > 7)
        return false;
    return CellInSheet(r, col, row, column);
}

// Range in printable ASCII only, the way every report writes them; false in
// *handled for any other text.
bool ParseAsciiRange(const QString& text, CCellRange* range, bool* handled)
{
    *handled = false;
    char buffer[64];
    const int size = text.size();
    // Longer texts do not fit the buffer and go to the slower path in Parse.
    if (size >= int(sizeof(buffer)))
        return false;
    for (int i = 0; i < size; ++i)
    {
        const ushort c = text.at(i).unicode();
        // Tabs and no-break spaces also fall outside this range; the slower path trims them.
        if (c < 0x20 || c > 0x7E)
            return false;
        buffer[i] = char(c);
    }
    *handled = true;
    // Up to two parts around a colon, blanks around each dropped.
    int bounds[2][2];
    int parts = 0;
    // Running while start equals size lets "A1:" yield an empty second part, which then fails as a
    // cell. Stopping earlier would accept it as "A1".
    for (int start = 0; start <= size;)
    {
        int end = start;
        while (end < size && buffer[end] != ':')
            ++end;
        // A third part is refused before it could be written past the end of bounds.
        if (parts == 2)
            return false;
        int first = start;
        int last = end;
        while (first < last && buffer[first] == ' ')
            ++first;
        while (last > first && buffer[last - 1] == ' ')
            --last;
        bounds[parts][0] = first;
        bounds[parts][1] = last;
        ++parts;
        start = end + 1;
    }
    int r1 = 0, c1 = 0;
    if (!ParseAsciiCell(buffer + bounds[0][0], bounds[0][1] - bounds[0][0], &r1, &c1))
        return false;
    // A single cell is a range whose two corners are the same.
    int r2 = r1, c2 = c1;
    if (parts == 2 && !ParseAsciiCell(buffer + bounds[1][0], bounds[1][1] - bounds[1][0], &r2, &c2))
        return false;
    *range = Corners(r1, c1, r2, c2);
    return true;
}

bool ParseCell(const QString& text, int* row, int* column)
{
    // Matches capital letters only, so the caller has to convert the text first. The pattern is
    // static and so compiled once.
    static const QRegularExpression pattern(QStringLiteral("^\\$?([A-Z]{1,3})\\$?([0-9]{1,7})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    int col = 0;
    for (const QChar c : match.captured(1))
        col = col * 26 + (c.unicode() - 'A' + 1);
    // Seven digits fit an int, so the conversion cannot overflow; rows beyond the sheet are
    // refused by the bounds check.
    return CellInSheet(match.captured(2).toInt(), col, row, column);
}
} // namespace

bool CCellRange::Parse(const QString& text, CCellRange* range)
{
    bool handled = false;
    const bool parsed = ParseAsciiRange(text, range, &handled);
    // Once the fast reader has handled a text, its refusal is final. Only texts it could not take,
    // such as long or non-ASCII ones, go on to the pattern. The range is left untouched when
    // parsing fails.
    if (handled)
        return parsed;
    const QStringList parts = text.trimmed().toUpper().split(QLatin1Char(':'));
    if (parts.size() < 1 || parts.size() > 2)
        return false;
    int r1 = 0, c1 = 0;
    if (!ParseCell(parts.at(0).trimmed(), &r1, &c1))
        return false;
    int r2 = r1, c2 = c1;
    if (parts.size() == 2 && !ParseCell(parts.at(1).trimmed(), &r2, &c2))
        return false;
    *range = Corners(r1, c1, r2, c2);
    return true;
}

QString CCellRange::ColumnName(int column)
{
    QString name;
    // Letters count from 1 and have no zero, hence the n - 1 in both places. Column 27 starts at n
    // = 28: 27 % 26 = 1 gives "B", then n = 1 gives "A" in front, so the name is "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

QString CCellRange::CellName(int row, int column)
{
    return ColumnName(column) + QString::number(row + 1);
}

QString CCellRange::ToString() const
{
    if (IsSingleCell())
        return CellName(firstRow, firstColumn);
    return CellName(firstRow, firstColumn) + QLatin1Char(':') + CellName(lastRow, lastColumn);
}

bool CCellFormat::operator==(const CCellFormat& other) const
{
    // A field added to the format has to be compared here too, or formats that differ only in it
    // count as equal.
    return fontSize == other.fontSize && bold == other.bold && italic == other.italic
        && centred == other.centred && verticallyCentred == other.verticallyCentred
        && wrap == other.wrap && borderLeft == other.borderLeft && borderRight == other.borderRight
        && borderTop == other.borderTop && borderBottom == other.borderBottom;
}

QString CCell::NumberFormat() const
{
    if (!isNumber)
        return QString();
    if (decimals <= 0)
        return QStringLiteral("0");
    // Two decimals give "0.00", which keeps trailing zeros visible: 12.5 shows as 12.50.
    return QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
}

CWorkbookSheet::CWorkbookSheet()
{
    // The empty name goes through the same cleaning and comes out as the default, so a new sheet
    // already has a name.
    SetName(QString());
}

QString CWorkbookSheet::CleanSheetName(const QString& name)
{
    QString clean;
    for (const QChar c : name)
    {
        // Forbidden characters are dropped, not replaced: "A/B" becomes "AB".
        if (QStringLiteral("[]:*?/\\").contains(c) || c.category() == QChar::Other_Control)
            continue;
        clean.append(c);
    }
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('\'')))
        clean.remove(0, 1);
    // At most 31 characters, counted as the file format counts them (code points).
    const QVector<uint> codes = clean.toUcs4();
    // Cutting by code points cannot split a surrogate pair, as cutting the QString by its length
    // could.
    if (codes.size() > 31)
        clean = QString::fromUcs4(codes.constData(), 31);
    // Done after the cut, which may leave an apostrophe or a space as the last character.
    while (clean.endsWith(QLatin1Char('\'')))
        clean.chop(1);
    clean = clean.trimmed();
    if (clean.isEmpty())
        clean = QCoreApplication::translate("QApplication", "Отчет");
    return clean;
}

void CWorkbookSheet::SetName(const QString& name)
{
    m_name = CleanSheetName(name);
}

namespace
{
// The decimals of a plain decimal number, -1 for any other text. Texts of
// digits, signs and points only, as most cells of a report are, are read
// without the pattern; it holds for the rest.
int PlainNumberDecimals(const QString& text)
{
    // An empty text passes this test too and is refused below for having no integer digits.
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('.');
    });
    if (!plain)
    {
        static const QRegularExpression pattern(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.([0-9]{1,15}))?$"));
        const QRegularExpressionMatch match = pattern.match(text);
        return match.hasMatch() ? match.captured(3).size() : -1;
    }
    // -?(0|[1-9][0-9]{0,14})(\.[0-9]{1,15})?
    const int size = text.size();
    int i = 0;
    if (i < size && text.at(i) == QLatin1Char('-'))
        ++i;
    const int integerStart = i;
    while (i < size && text.at(i).isDigit())
        ++i;
    const int integerDigits = i - integerStart;
    // A number with leading zeros, such as the code "007", stays text and keeps its zeros; "0" and
    // "0.5" pass. Runs of 16 digits or more stay text too.
    if (integerDigits < 1 || integerDigits > 15 || (integerDigits > 1 && text.at(integerStart) == QLatin1Char('0')))
        return -1;
    int fractionDigits = 0;
    if (i < size && text.at(i) == QLatin1Char('.'))
    {
        ++i;
        const int fractionStart = i;
        while (i < size && text.at(i).isDigit())
            ++i;
        fractionDigits = i - fractionStart;
        // "1." is refused for having no digit after the point, while "12.50" gives 2, so the zero
        // it was written with is not lost.
        if (fractionDigits < 1 || fractionDigits > 15)
            return -1;
    }
    // Anything left over, such as a second point or a minus inside "1-2", makes it text.
    return i == size ? fractionDigits : -1;
}
} // namespace

// Leaves both outputs untouched when the text is not a number; SetValue depends on knowing this.
bool CWorkbookSheet::ReadNumber(const QString& text, double* value, int* decimals)
{
    const int places = PlainNumberDecimals(text);
    if (places < 0)
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    *value = number;
    *decimals = places;
    return true;
}

CCell& CWorkbookSheet::At(int row, int column)
{
    // Creates the cell when there is none, so even setting a format adds a cell to the sheet.
    return m_cells[std::make_pair(row, column)];
}

// Visits and creates every cell of the range, so the cost grows with its area. A range whose last
// row or column lies before its first visits nothing.
template <class F>
void CWorkbookSheet::ForEach(const CCellRange& range, F f)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            f(At(row, column));
}

void CWorkbookSheet::SetValue(int row, int column, const QString& text)
{
    CCell& cell = At(row, column);
    cell.hasValue = true;
    cell.text = text;
    cell.isNumber = ReadNumber(text, &cell.number, &cell.decimals);
    if (!cell.isNumber)
    {
        // ReadNumber does not write on failure, so a number the cell held before would otherwise
        // remain.
        cell.number = 0.0;
        cell.decimals = 0;
    }
}

// Stores the text without trying to read a number, so "12" stays text here, while SetValue would
// make it a number.
void CWorkbookSheet::SetText(int row, int column, const QString& text)
{
    CCell& cell = At(row, column);
    cell.hasValue = true;
    cell.text = text;
    cell.isNumber = false;
    cell.number = 0.0;
    cell.decimals = 0;
}

void CWorkbookSheet::SetNumber(int row, int column, double value, int decimals)
{
    CCell& cell = At(row, column);
    cell.hasValue = true;
    cell.isNumber = true;
    cell.number = value;
    // Clamped to 0 to 15, the same most decimals that ReadNumber accepts.
    cell.decimals = std::max(0, std::min(decimals, 15));
    // The text is rounded while the number keeps its full value: 3.14159 with 2 decimals has the
    // text "3.14".
    cell.text = QString::number(value, 'f', cell.decimals);
}

void CWorkbookSheet::Merge(const CCellRange& range)
{
    if (range.IsSingleCell())
        return;
    // The merged ranges the new one overlaps, found row by row.
    std::vector<int> overlapped;
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        const auto spans = m_mergedSpans.find(row);
        if (spans == m_mergedSpans.end())
            continue;
        // Finds the first span that ends at or after the new range's left edge. Spans of one row
        // do not overlap, so they are in order by last column as well as by first, and the search
        // can use either.
        auto span = std::lower_bound(spans->second.begin(), spans->second.end(), range.firstColumn,
                                     [](const CMergedSpan& s, int column) { return s.lastColumn < column; });
        for (; span != spans->second.end() && span->firstColumn <= range.lastColumn; ++span)
            if (std::find(overlapped.begin(), overlapped.end(), span->index) == overlapped.end())
                overlapped.push_back(span->index);
    }
    // An older range keeps its rows above the new one (or else its columns
    // left of it), where its text stands; what is left of it inside the new
    // range is dropped, and so is a range left with one cell. Merged ranges
    // never overlap, so only the rows of the ranges overlapped change.
    for (int index : overlapped)
    {
        CCellRange& old = m_mergedRanges[std::size_t(index)];
        // Has to come before the corners change, since the spans are found by the old rows and
        // first column.
        RemoveSpans(old, index);
        // With A1:C5 merged and B3:D4 new, the old range becomes A1:C2 and all its rows from the
        // third on are released. With A3:C3 and B3:D3, only A3 would remain, so the old range is
        // dropped.
        if (old.firstRow < range.firstRow)
            old.lastRow = range.firstRow - 1;
        else if (old.firstColumn < range.firstColumn)
            old.lastColumn = range.firstColumn - 1;
        else
            old.lastRow = old.firstRow - 1; // nothing left
        if (old.lastRow >= old.firstRow && old.IsSingleCell())
            old.lastRow = old.firstRow - 1;
        if (old.lastRow >= old.firstRow)
            AddSpans(old, index);
    }
    m_mergedRanges.push_back(range);
    AddSpans(range, int(m_mergedRanges.size() - 1));
    m_mergesChanged = true;
}

// Rebuilds the list without the empty slots only after a change, in the order the ranges were
// merged. The reference stays the same object, so its contents change when this is called after
// another Merge.
const std::vector<CCellRange>& CWorkbookSheet::Merges() const
{
    if (m_mergesChanged)
    {
        m_merges.clear();
        for (const CCellRange& range : m_mergedRanges)
            if (range.lastRow >= range.firstRow)
                m_merges.push_back(range);
        m_mergesChanged = false;
    }
    return m_merges;
}

const CWorkbookSheet::CMergedSpan* CWorkbookSheet::SpanAt(int row, int column) const
{
    const auto spans = m_mergedSpans.find(row);
    if (spans == m_mergedSpans.end())
        return nullptr;
    const auto span = std::lower_bound(spans->second.begin(), spans->second.end(), column,
                                       [](const CMergedSpan& s, int c) { return s.lastColumn < c; });
    // The search gives the first span ending at or after the column; it covers the cell only if it
    // also starts there or earlier. The pointer holds only until the row's spans change.
    return span != spans->second.end() && span->firstColumn <= column ? &*span : nullptr;
}

// Expects that nothing in these rows overlaps the range any more. Inserting at the sorted place
// keeps the order that the binary searches need.
void CWorkbookSheet::AddSpans(const CCellRange& range, int index)
{
    const CMergedSpan added{range.firstColumn, range.lastColumn, index};
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        MergedSpans& spans = m_mergedSpans[row];
        const auto at = std::lower_bound(spans.begin(), spans.end(), range.firstColumn,
                                         [](const CMergedSpan& s, int column) { return s.firstColumn < column; });
        spans.insert(at, added);
    }
}

void CWorkbookSheet::RemoveSpans(const CCellRange& range, int index)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        const auto spans = m_mergedSpans.find(row);
        if (spans == m_mergedSpans.end())
            continue;
        const auto span = std::lower_bound(spans->second.begin(), spans->second.end(), range.firstColumn,
                                           [](const CMergedSpan& s, int column) { return s.firstColumn < column; });
        // The index check makes sure that only this range's own span is erased.
        if (span != spans->second.end() && span->index == index)
            spans->second.erase(span);
        if (spans->second.empty())
            m_mergedSpans.erase(spans);
    }
}

// Sets both flags on each cell, so the one not wanted has to be passed with its current value to
// keep it.
void CWorkbookSheet::SetAlignment(const CCellRange& range, bool centred, bool verticallyCentred)
{
    ForEach(range, [&](CCell& cell) {
        cell.format.centred = centred;
        cell.format.verticallyCentred = verticallyCentred;
    });
}

void CWorkbookSheet::SetWrap(const CCellRange& range, bool wrap)
{
    ForEach(range, [&](CCell& cell) { cell.format.wrap = wrap; });
}

void CWorkbookSheet::SetFont(const CCellRange& range, int size, bool bold, bool italic)
{
    ForEach(range, [&](CCell& cell) {
        cell.format.fontSize = size;
        cell.format.bold = bold;
        cell.format.italic = italic;
    });
}

// Leaves bold and italic as they are, unlike SetFont.
void CWorkbookSheet::SetFontSize(const CCellRange& range, int size)
{
    ForEach(range, [&](CCell& cell) { cell.format.fontSize = size; });
}

// Draws only the outer edge: borders inside the range are kept, and a single cell gets all four
// sides. Any other weight is ignored, so an outline cannot be cleared this way.
void CWorkbookSheet::SetOutline(const CCellRange& range, int weight)
{
    if (weight != BorderThin && weight != BorderMedium)
        return;
    for (int column = range.firstColumn; column <= range.lastColumn; ++column)
    {
        At(range.firstRow, column).format.borderTop = weight;
        At(range.lastRow, column).format.borderBottom = weight;
    }
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        At(row, range.firstColumn).format.borderLeft = weight;
        At(row, range.lastColumn).format.borderRight = weight;
    }
}

void CWorkbookSheet::SetColumnWidth(int column, double width)
{
    // Values outside the sheet, negative or not finite are ignored and an earlier width stays. The
    // finite test keeps NaN and infinity out of the stored sizes; zero is accepted.
    if (column >= 0 && column < MaxColumns && std::isfinite(width) && width >= 0.0)
        m_columnWidths[column] = width;
}

void CWorkbookSheet::SetRowHeight(int row, double height)
{
    if (row >= 0 && row < MaxRows && std::isfinite(height) && height >= 0.0)
        m_rowHeights[row] = height;
}

void CWorkbookSheet::AddPicture(const CPicture& picture)
{
    m_pictures.push_back(picture);
}

// Gives null for a cell that was never set or formatted and, unlike At, does not create it. Inside
// a merged range it still looks up the exact cell asked for.
const CCell* CWorkbookSheet::Cell(int row, int column) const
{
    const auto it = m_cells.find(std::make_pair(row, column));
    return it == m_cells.end() ? nullptr : &it->second;
}

const CCellRange* CWorkbookSheet::MergeAt(int row, int column) const
{
    const CMergedSpan* span = SpanAt(row, column);
    // A dropped range has no spans left, so the slot found here is a live one. The pointer should
    // not be kept over a later Merge, which may trim the range or move the list.
    return span ? &m_mergedRanges[std::size_t(span->index)] : nullptr;
}

} // namespace QuorelReportManager
