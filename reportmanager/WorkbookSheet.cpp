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
const int MaxColumns = 16384;

bool ParseCell(const QString& text, int* row, int* column)
{
    static const QRegularExpression pattern(QStringLiteral("^\\$?([A-Z]{1,3})\\$?([0-9]{1,7})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    int col = 0;
    for (const QChar c : match.captured(1))
        col = col * 26 + (c.unicode() - 'A' + 1);
    const int r = match.captured(2).toInt();
    if (r < 1 || r > MaxRows || col < 1 || col > MaxColumns)
        return false;
    *row = r - 1;
    *column = col - 1;
    return true;
}
} // namespace

bool CCellRange::Parse(const QString& text, CCellRange* range)
{
    const QStringList parts = text.trimmed().toUpper().split(QLatin1Char(':'));
    if (parts.size() < 1 || parts.size() > 2)
        return false;
    int r1 = 0, c1 = 0;
    if (!ParseCell(parts.at(0).trimmed(), &r1, &c1))
        return false;
    int r2 = r1, c2 = c1;
    if (parts.size() == 2 && !ParseCell(parts.at(1).trimmed(), &r2, &c2))
        return false;
    range->firstRow = std::min(r1, r2);
    range->lastRow = std::max(r1, r2);
    range->firstColumn = std::min(c1, c2);
    range->lastColumn = std::max(c1, c2);
    return true;
}

QString CCellRange::ColumnName(int column)
{
    QString name;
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
    return QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
}

CWorkbookSheet::CWorkbookSheet()
{
    SetName(QString());
}

QString CWorkbookSheet::CleanSheetName(const QString& name)
{
    QString clean;
    for (const QChar c : name)
    {
        if (QStringLiteral("[]:*?/\\").contains(c) || c.category() == QChar::Other_Control)
            continue;
        clean.append(c);
    }
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('\'')))
        clean.remove(0, 1);
    // At most 31 characters, counted as the file format counts them (code points).
    const QVector<uint> codes = clean.toUcs4();
    if (codes.size() > 31)
        clean = QString::fromUcs4(codes.constData(), 31);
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

bool CWorkbookSheet::ReadNumber(const QString& text, double* value, int* decimals)
{
    static const QRegularExpression pattern(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.([0-9]{1,15}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    *value = number;
    *decimals = match.captured(3).size();
    return true;
}

CCell& CWorkbookSheet::At(int row, int column)
{
    return m_cells[std::make_pair(row, column)];
}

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
        cell.number = 0.0;
        cell.decimals = 0;
    }
}

void CWorkbookSheet::SetNumber(int row, int column, double value, int decimals)
{
    CCell& cell = At(row, column);
    cell.hasValue = true;
    cell.isNumber = true;
    cell.number = value;
    cell.decimals = std::max(0, std::min(decimals, 15));
    cell.text = QString::number(value, 'f', cell.decimals);
}

void CWorkbookSheet::Merge(const CCellRange& range)
{
    if (range.IsSingleCell())
        return;
    // The merged ranges the new one overlaps, found through their cells.
    std::vector<int> overlapped;
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
        {
            const auto owner = m_mergeOwners.constFind(CellKey(row, column));
            if (owner != m_mergeOwners.constEnd()
                && std::find(overlapped.begin(), overlapped.end(), owner.value()) == overlapped.end())
                overlapped.push_back(owner.value());
        }
    }
    // An older range keeps its rows above the new one (or else its columns
    // left of it), where its text stands; what is left of it inside the new
    // range is dropped, and so is a range left with one cell. Merged ranges
    // never overlap, so only the cells an older range loses change hands.
    for (int index : overlapped)
    {
        CCellRange& old = m_mergedRanges[std::size_t(index)];
        const CCellRange whole = old;
        CCellRange lost = old;
        bool kept = true;
        if (old.firstRow < range.firstRow)
        {
            old.lastRow = range.firstRow - 1;
            lost.firstRow = range.firstRow;
        }
        else if (old.firstColumn < range.firstColumn)
        {
            old.lastColumn = range.firstColumn - 1;
            lost.firstColumn = range.firstColumn;
        }
        else
        {
            kept = false;
        }
        if (!kept || old.IsSingleCell())
        {
            lost = whole;
            old.lastRow = old.firstRow - 1; // gone
        }
        OwnCells(lost, -1);
    }
    m_mergedRanges.push_back(range);
    OwnCells(range, int(m_mergedRanges.size() - 1));
    m_mergesChanged = true;
}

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

void CWorkbookSheet::OwnCells(const CCellRange& range, int index)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
        {
            if (index < 0)
                m_mergeOwners.remove(CellKey(row, column));
            else
                m_mergeOwners.insert(CellKey(row, column), index);
        }
    }
}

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

void CWorkbookSheet::SetFontSize(const CCellRange& range, int size)
{
    ForEach(range, [&](CCell& cell) { cell.format.fontSize = size; });
}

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

const CCell* CWorkbookSheet::Cell(int row, int column) const
{
    const auto it = m_cells.find(std::make_pair(row, column));
    return it == m_cells.end() ? nullptr : &it->second;
}

const CCellRange* CWorkbookSheet::MergeAt(int row, int column) const
{
    const auto owner = m_mergeOwners.constFind(CellKey(row, column));
    return owner == m_mergeOwners.constEnd() ? nullptr : &m_mergedRanges[std::size_t(owner.value())];
}

} // namespace QuorelReportManager
