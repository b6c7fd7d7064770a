#pragma once

#include <vector>

namespace QuorelWaterExpenceSP
{

// The four design flows of one table cell, in the order of the printed table:
// hot/total second flow (l/s), hot/total maximum hourly flow (m3/h), cold
// second flow (l/s), cold maximum hourly flow (m3/h).
struct FlowQuad
{
    FlowQuad() = default;
    FlowQuad(double v1, double v2, double v3, double v4) : values{v1, v2, v3, v4} {}

    double hotSecond() const { return values[0]; }
    double hotHour() const { return values[1]; }
    double coldSecond() const { return values[2]; }
    double coldHour() const { return values[3]; }

    FlowQuad operator-(const FlowQuad& other) const;
    FlowQuad operator+(const FlowQuad& other) const;
    FlowQuad operator*(double factor) const;
    FlowQuad operator/(double divisor) const;
    FlowQuad& operator+=(const FlowQuad& other);

    double values[4] = {0.0, 0.0, 0.0, 0.0};
};

// One column of a row: the specific mean hourly flow q (l/h per device).
struct FlowTableCell
{
    FlowTableCell(int key, const FlowQuad& quad, unsigned reconstructedValues = 0)
        : q(key), values(quad), reconstructed(reconstructedValues)
    {
    }
    int q = 0;
    FlowQuad values;
    // Bit k set: values[k] is a reconstruction, not a published value.
    unsigned reconstructed = 0;
};

// One row: the device count N and its cells in ascending q.
struct FlowTableRow
{
    FlowTableRow(double devices, const std::vector<FlowTableCell>& rowCells)
        : n(static_cast<int>(devices)), cells(rowCells) {}
    int n = 0;
    std::vector<FlowTableCell> cells;
};

// A lookup that stays within the table: its values, which of them draw on
// reconstructed cells, and how the arguments lie against the table.
struct FlowTableLookup
{
    enum Fit
    {
        Within,      // both arguments inside the table
        BelowTable,  // q under the first column: the first column's values
        BeyondTable  // N beyond the rows or q beyond the last column: no values
    };
    FlowQuad values;
    unsigned reconstructed = 0;
    int fit = Within;
    double lowestFlow = 0.0;     // the table's q range at this N
    double highestFlow = 0.0;
    double lowestDevices = 0.0;  // the table's N range
    double highestDevices = 0.0;
};

// The compiled-in table of design flows by number of devices N and specific
// mean hourly flow q, with a lookup that interpolates linearly in q within
// the two rows bracketing N and then linearly in N, and extrapolates from the
// outermost pair beyond either end.
class ExpensesTableManager
{
public:
    ExpensesTableManager();
    // A manager over the given rows (ascending N, each row ascending q).
    explicit ExpensesTableManager(std::vector<FlowTableRow> rows);
    virtual ~ExpensesTableManager() = default;

    FlowQuad lookupFlowTable(double devices, double specificFlow) const;
    // The same lookup; *reconstructedValues gets bit k set when values[k] of
    // the result draws on a reconstructed value (a cell that enters the
    // interpolation with a weight other than 0).
    FlowQuad lookupFlowTable(double devices, double specificFlow, unsigned* reconstructedValues) const;

    // The lookup within the table: N beyond the first or last row, or q
    // beyond the last column of a row that enters the value, gives no
    // values (BeyondTable); q under the first column gives that column's
    // values (BelowTable); nothing is extrapolated.
    FlowTableLookup lookupWithinTable(double devices, double specificFlow) const;

    const std::vector<FlowTableRow>& rows() const { return m_rows; }
    // True when any value of the stored cell (N, q) is a reconstruction
    // rather than a published value; false for keys not in the table.
    static bool isReconstructed(int devices, int specificFlow);
    // Bit k set: values[k] of the stored cell (N, q) is reconstructed; 0 for
    // keys not in the table.
    static unsigned reconstructedValues(int devices, int specificFlow);

    static bool findRowBracket(const std::vector<FlowTableRow>& rows, double x, int& lower, int& upper);
    static bool findCellBracket(const FlowTableRow& row, double x, int& lower, int& upper);

private:
    void fillFlowTable();

    std::vector<FlowTableRow> m_rows;
};

} // namespace QuorelWaterExpenceSP
