/*
 * Gives the four design flows for a device count N and a specific flow q by interpolating in a
 * table of rows. The default constructor groups a flat list of source cells into rows, while the
 * other constructor takes rows as they are. A lookup picks two neighbouring rows, interpolates
 * each of them in q, then interpolates between the two results in N. lookupFlowTable also
 * extrapolates past the ends; lookupWithinTable checks and clamps the arguments first and then
 * calls it. Beside the flows travels a bit mask telling which of them rest on reconstructed
 * values.
 */
#include "SP_FlowTable.h"

#include "SP_FlowTableData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuorelWaterExpenceSP
{

FlowQuad FlowQuad::operator-(const FlowQuad& other) const
{
    return FlowQuad(values[0] - other.values[0], values[1] - other.values[1], values[2] - other.values[2],
                    values[3] - other.values[3]);
}

FlowQuad FlowQuad::operator+(const FlowQuad& other) const
{
    return FlowQuad(values[0] + other.values[0], values[1] + other.values[1], values[2] + other.values[2],
                    values[3] + other.values[3]);
}

FlowQuad FlowQuad::operator*(double factor) const
{
    return FlowQuad(values[0] * factor, values[1] * factor, values[2] * factor, values[3] * factor);
}

FlowQuad FlowQuad::operator/(double divisor) const
{
    return FlowQuad(values[0] / divisor, values[1] / divisor, values[2] / divisor, values[3] / divisor);
}

FlowQuad& FlowQuad::operator+=(const FlowQuad& other)
{
    for (int i = 0; i < 4; ++i)
        values[i] += other.values[i];
    return *this;
}

ExpensesTableManager::ExpensesTableManager()
{
    fillFlowTable();
}

// The rows are neither sorted nor checked here. The bracket search relies on ascending keys, and
// the lookups divide by the difference of neighbouring N, so no two adjacent rows may share one.
ExpensesTableManager::ExpensesTableManager(std::vector<FlowTableRow> rows) : m_rows(std::move(rows))
{
}

void ExpensesTableManager::fillFlowTable()
{
    m_rows.clear();
    std::vector<FlowTableCell> cells;
    for (int i = 0; i < FlowTableSourceCellCount; ++i)
    {
        const FlowTableSourceCell& source = FlowTableSourceCells[i];
        cells.emplace_back(source.specificFlow,
                           FlowQuad(source.values[0], source.values[1], source.values[2], source.values[3]),
                           source.reconstructedValues);
        // A row closes when the next source cell has another device count, so the cells of one N
        // must stand together in the source, in ascending q. The end-of-table test comes first and
        // keeps [i + 1] from reading past the last cell.
        const bool rowEnds = i + 1 == FlowTableSourceCellCount
                             || FlowTableSourceCells[i + 1].devices != source.devices;
        if (rowEnds)
        {
            m_rows.emplace_back(static_cast<double>(source.devices), cells);
            cells.clear();
        }
    }
}

// Searches the compiled-in source cells, not m_rows, so the answer is the same for a manager built
// over other rows. Both keys must match exactly; nothing is interpolated.
bool ExpensesTableManager::isReconstructed(int devices, int specificFlow)
{
    for (const FlowTableSourceCell& source : FlowTableSourceCells)
    {
        if (source.devices == devices && source.specificFlow == specificFlow)
            return source.reconstructed;
    }
    return false;
}

unsigned ExpensesTableManager::reconstructedValues(int devices, int specificFlow)
{
    for (const FlowTableSourceCell& source : FlowTableSourceCells)
    {
        if (source.devices == devices && source.specificFlow == specificFlow)
            return source.reconstructedValues;
    }
    return 0;
}

namespace
{

// The bracketing pair of indices of x among n ascending keys: below the first
// key the first two, at or beyond the last key (or not a number) the last two,
// otherwise i and i + 1 with key(i) <= x < key(i + 1).
template <typename KeyAt>
bool findBracket(int count, double x, KeyAt keyAt, int& lower, int& upper)
{
    lower = 0;
    upper = 0;
    if (count < 2)
        return false;
    // With keys 10, 20, 40: x = 5 gives the pair 0, 1; x = 20 gives 1, 2, since a key belongs to
    // the interval it opens; x = 40 matches no interval and falls through to the last pair, also
    // 1, 2.
    if (static_cast<double>(keyAt(0)) > x)
    {
        upper = 1;
        return true;
    }
    for (int i = 0; i + 1 < count; ++i)
    {
        if (static_cast<double>(keyAt(i)) <= x && x < static_cast<double>(keyAt(i + 1)))
        {
            lower = i;
            upper = i + 1;
            return true;
        }
    }
    lower = count - 2;
    upper = count - 1;
    return true;
}

bool interpolateRow(const FlowTableRow& row, double q, FlowQuad& result, unsigned& reconstructed)
{
    int lower = 0;
    int upper = 0;
    if (row.cells.size() < 2 || !ExpensesTableManager::findCellBracket(row, q, lower, upper))
        return false;
    const FlowTableCell& a = row.cells[lower];
    const FlowTableCell& b = row.cells[upper];
    const double span = static_cast<double>(b.q) - static_cast<double>(a.q);
    // Two cells with the same q would make the division below run by zero; such a row counts as
    // not interpolable.
    if (std::fabs(span) < std::numeric_limits<double>::epsilon())
        return false;
    const double weight = (q - a.q) / span;
    // For q = 15 between columns 10 and 20 holding 1.0 and 3.0 this gives 1.0 + 2.0 * 5 / 10 =
    // 2.0. Outside the pair the same line extrapolates: q = 5 gives 0.0.
    result = a.values + ((b.values - a.values) * (q - a.q)) / span;
    // A cell of weight 0 adds nothing to the result, so its marks are dropped. Exactly on the last
    // column the weight is 1 and only that column's marks remain.
    reconstructed = (weight != 1.0 ? a.reconstructed : 0u) | (weight != 0.0 ? b.reconstructed : 0u);
    return true;
}

} // namespace

bool ExpensesTableManager::findRowBracket(const std::vector<FlowTableRow>& rows, double x, int& lower, int& upper)
{
    return findBracket(static_cast<int>(rows.size()), x, [&rows](int i) { return rows[i].n; }, lower, upper);
}

bool ExpensesTableManager::findCellBracket(const FlowTableRow& row, double x, int& lower, int& upper)
{
    return findBracket(static_cast<int>(row.cells.size()), x, [&row](int i) { return row.cells[i].q; }, lower,
                       upper);
}

FlowQuad ExpensesTableManager::lookupFlowTable(double devices, double specificFlow) const
{
    return lookupFlowTable(devices, specificFlow, nullptr);
}

FlowQuad ExpensesTableManager::lookupFlowTable(double devices, double specificFlow,
                                               unsigned* reconstructedValues) const
{
    // Cleared before the early returns, so a lookup that fails yields four zeros together with an
    // empty mask.
    if (reconstructedValues)
        *reconstructedValues = 0;
    int lower = 0;
    int upper = 0;
    if (m_rows.empty() || !findRowBracket(m_rows, devices, lower, upper))
        return FlowQuad();
    const FlowTableRow& lowRow = m_rows[lower];
    const FlowTableRow& highRow = m_rows[upper];
    FlowQuad low;
    FlowQuad high;
    unsigned lowReconstructed = 0;
    unsigned highReconstructed = 0;
    if (!interpolateRow(lowRow, specificFlow, low, lowReconstructed)
        || !interpolateRow(highRow, specificFlow, high, highReconstructed))
        return FlowQuad();
    // The position of N between the rows: 25 between 20 and 40 gives 0.25. Beyond the outer rows
    // it is below 0 or above 1, which makes the return extrapolate.
    const double weight = (devices - lowRow.n) / static_cast<double>(highRow.n - lowRow.n);
    if (reconstructedValues)
        *reconstructedValues =
            (weight != 1.0 ? lowReconstructed : 0u) | (weight != 0.0 ? highReconstructed : 0u);
    return (high - low) * weight + low;
}

FlowTableLookup ExpensesTableManager::lookupWithinTable(double devices, double specificFlow) const
{
    FlowTableLookup result;
    int lower = 0;
    int upper = 0;
    if (m_rows.empty() || !findRowBracket(m_rows, devices, lower, upper))
        return result;
    const FlowTableRow& lowRow = m_rows[std::size_t(lower)];
    const FlowTableRow& highRow = m_rows[std::size_t(upper)];
    result.lowestDevices = m_rows.front().n;
    result.highestDevices = m_rows.back().n;
    // Written as a negated "inside" test so that a NaN, which fails each comparison, also lands in
    // BeyondTable. The first and last N themselves are inside.
    if (!(devices >= result.lowestDevices && devices <= result.highestDevices))
    {
        result.fit = FlowTableLookup::BeyondTable;
        return result;
    }
    // The q range of the rows that enter the value: a row of weight 0 does
    // not limit it.
    const double weight = (devices - lowRow.n) / static_cast<double>(highRow.n - lowRow.n);
    bool first = true;
    for (const FlowTableRow* row : {&lowRow, &highRow})
    {
        if ((row == &lowRow && weight == 1.0) || (row == &highRow && weight == 0.0) || row->cells.empty())
            continue;
        const double lowest = row->cells.front().q;
        const double highest = row->cells.back().q;
        // Keeps the overlap of the rows that count: q ranges 10..50 and 20..40 give 20..40. When N
        // falls exactly on a row, that row alone sets the range.
        result.lowestFlow = first ? lowest : std::max(result.lowestFlow, lowest);
        result.highestFlow = first ? highest : std::min(result.highestFlow, highest);
        first = false;
    }
    // Refuses a negative or NaN q as well as one past the last shared column. The ranges are
    // already filled in, so the caller can still report them.
    if (!(specificFlow >= 0.0 && specificFlow <= result.highestFlow))
    {
        result.fit = FlowTableLookup::BeyondTable;
        return result;
    }
    double flow = specificFlow;
    if (flow < result.lowestFlow)
    {
        // The flows grow with q: the first column's bound them from above.
        result.fit = FlowTableLookup::BelowTable;
        // Only the q used for the lookup is raised; fit tells the caller that the values belong to
        // the first column. With rows starting at 10 and 20, q = 5 is looked up as 20, so neither
        // row is extrapolated downwards.
        flow = result.lowestFlow;
    }
    result.values = lookupFlowTable(devices, flow, &result.reconstructed);
    return result;
}

} // namespace QuorelWaterExpenceSP
