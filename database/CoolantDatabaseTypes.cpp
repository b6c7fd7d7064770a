#include "CoolantDatabase.h"

#include <QDebug>

#include <cmath>
#include <iterator>

namespace QuorelCoolantDatabase
{

const CCoolantRow* CCoolantEntry::FindRow(int T) const
{
    const auto it = rows.find(CCoolantRow(T, 0.0, 0.0, 0.0));
    return it == rows.end() ? nullptr : &*it;
}

int CCoolantEntry::GetMaxTemperature() const
{
    return rows.empty() ? 1 : rows.rbegin()->T;
}

CCoolantRow CCoolantDatabase::GetCoolantProperties(double T, const QString& name) const
{
    if (name.isEmpty())
    {
        qCritical() << "[ERROR] coolant type is empty AT:" << __FILE__ << __LINE__;
        return CCoolantRow();
    }
    const CCoolantEntry* coolant = FindCoolant(name);
    if (!coolant || coolant->rows.empty() || !std::isfinite(T))
        return CCoolantRow();

    const std::set<CCoolantRow>& rows = coolant->rows;
    const int minT = rows.begin()->T;
    const int maxT = rows.rbegin()->T;
    if (T == double(maxT))
        return *rows.rbegin();
    // Below the first row there is no lower row, above the last no upper row.
    if (T < double(minT) || T > double(maxT))
        return CCoolantRow();

    // minT <= T < maxT, so both bounds are whole degrees inside the table.
    const int lo = static_cast<int>(std::floor(T));
    int hi = static_cast<int>(std::ceil(T));
    if (hi == lo)
        hi = lo + 1;

    // The lower row: the greatest stored temperature not above lo; the upper
    // row: the least stored temperature not below hi.
    const auto upper = rows.lower_bound(CCoolantRow(hi, 0.0, 0.0, 0.0));
    const auto afterLower = rows.upper_bound(CCoolantRow(lo, 0.0, 0.0, 0.0));
    if (upper == rows.end() || afterLower == rows.begin())
        return CCoolantRow();
    const CCoolantRow& r1 = *std::prev(afterLower);
    const CCoolantRow& r2 = *upper;

    const double t1 = r1.T;
    const double dt = double(r2.T) - t1;
    auto interpolate = [&](double x1, double x2) {
        const double m = (x2 - x1) / dt;
        return x1 - t1 * m + m * T;
    };
    return CCoolantRow(static_cast<int>(T), interpolate(r1.C, r2.C), interpolate(r1.RO, r2.RO),
                       interpolate(r1.VZK, r2.VZK));
}

} // namespace QuorelCoolantDatabase
