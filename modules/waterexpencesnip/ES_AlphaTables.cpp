/*
 * Finds alpha for a probability and a device count by linear interpolation in two constant tables.
 * FindSectionAlpha settles the zero case, then hands over to one of the two lookups, which also
 * work on their own. No state is kept between calls.
 */
#include "ES_AlphaTables.h"

#include <QString>

#include <cmath>

namespace QuorelWaterExpenceSnip
{

void FillAlphaTable1(std::vector<std::vector<double>>& table)
{
    table.clear();
    table.reserve(AlphaTable1Rows);
    for (const auto& row : AlphaTable1)
        table.emplace_back(std::begin(row), std::end(row));
}

void FillAlphaTable2(std::vector<std::vector<double>>& table)
{
    table.clear();
    table.reserve(AlphaTable2Rows);
    for (const auto& row : AlphaTable2)
        table.emplace_back(std::begin(row), std::end(row));
}

int FindAlphaTable1(double P, qint64 N, double& alpha)
{
    const double n = static_cast<double>(N);
    if (!std::isfinite(P))
        return -1;

    // The last bracketing pair wins, as the header row counts as N = 1.
    int row = -1;
    // No early exit: N = 2 fits both rows 0-1 and 1-2, and the later pair wins, giving t = 0.
    for (int i = 0; i + 1 < AlphaTable1Rows; ++i)
        if (AlphaTable1[i][0] <= n && n <= AlphaTable1[i + 1][0])
            row = i;
    int column = -1;
    for (int j = 1; j + 1 < AlphaTable1Cells; ++j)
        if (AlphaTable1[0][j] <= P && P <= AlphaTable1[0][j + 1])
            column = j;
    if (row < 0 || column < 0)
        return -1;

    const double* low = AlphaTable1[row];
    const double* high = AlphaTable1[row + 1];
    const double t = (n - low[0]) / (high[0] - low[0]);
    const double alphaLow = low[column] + t * (high[column] - low[column]);
    const double alphaHigh = low[column + 1] + t * (high[column + 1] - low[column + 1]);
    const double p0 = AlphaTable1[0][column];
    const double p1 = AlphaTable1[0][column + 1];
    // The two alphas already interpolated in N are now blended by where P lies between its header
    // keys.
    alpha = alphaLow + (alphaHigh - alphaLow) * (P - p0) / (p1 - p0);
    return 0;
}

int FindAlphaTable2(double P, qint64 N, double& alpha)
{
    const double x = static_cast<double>(N) * P;
    if (!std::isfinite(x) || x < 0.0 || x > AlphaTable2MaxKey)
        return -1;
    if (x < AlphaTable2[1][0]) {
        alpha = AlphaTable2[0][1];
        return 0;
    }
    int row = -1;
    for (int i = 0; i + 1 < AlphaTable2Rows; ++i)
        if (AlphaTable2[i][0] <= x && x <= AlphaTable2[i + 1][0])
            row = i;
    if (row < 0)
        return -1;
    const double* low = AlphaTable2[row];
    const double* high = AlphaTable2[row + 1];
    // Rows 0 and 1 share their key; the last-pair rule never selects row 0 here.
    alpha = low[1] + (x - low[0]) / (high[0] - low[0]) * (high[1] - low[1]);
    return 0;
}

int FindSectionAlpha(double P, qint64 count, double& alpha)
{
    // Must come first: table 2 would answer 0.2, not 0, for so small a product.
    if (RoundsToZero(P)) {
        alpha = 0.0;
        return 0;
    }
    // The lookups leave alpha untouched on failure, so this value is what a failed call hands
    // back.
    alpha = -1.0;
    // P = 0.2 with 200 devices reads table 1; with 201 it reads table 2 at 40.2. A count of 0
    // fails here, lying below the header's 1.
    if (P > 0.1 && P <= 0.8 && count <= 200)
        return FindAlphaTable1(P, count, alpha);
    return FindAlphaTable2(P, count, alpha);
}

} // namespace QuorelWaterExpenceSnip
