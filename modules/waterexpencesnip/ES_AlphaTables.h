// The two tables of the coefficient alpha (appendix 4 of the water-supply norm)
// and the lookups that read them.
//
// Both tables are constant data generated at build time from the CSV files in
// data/ (see data/README.md), so they exist once per process however many module
// objects are made.  The lookups are plain code: they never show a message box;
// a failure is returned and the caller tells the user.

#pragma once

#include "UserNumber.h"

#include <QtGlobal>

#include <vector>

namespace QuorelWaterExpenceSnip
{

constexpr int AlphaTable1Rows = 53;  // header + 52 rows of N
constexpr int AlphaTable1Cells = 11; // N + the ten P keys
constexpr int AlphaTable2Rows = 590; // (N*P, alpha)

// Row 0 is the header: 1.0 followed by the ten P keys 0.1 ... 0.8.  Rows 1..52:
// the device count N, then alpha for each P key.  The header's 1.0 lies below
// the first N (2), so a count 1 <= N < 2 reads the header as the row of N = 1,
// whose alphas are the P keys themselves.
extern const double AlphaTable1[AlphaTable1Rows][AlphaTable1Cells];

// Rows of (N*P, alpha) in ascending key order.  Row 0 (0.015, 0.2) is the value
// for N*P below 0.015, row 1 (0.015, 0.202) the first regular row.
extern const double AlphaTable2[AlphaTable2Rows][2];

// True for the rows of table 2 whose alpha is interpolated between the
// neighbouring rows because the source lacks it (see data/README.md).
extern const bool AlphaTable2Interpolated[AlphaTable2Rows];

// Largest key of table 2.
constexpr double AlphaTable2MaxKey = 2000.0;

// Copies of the tables as nested sequences, in table order.
void FillAlphaTable1(std::vector<std::vector<double>>& table);
void FillAlphaTable2(std::vector<std::vector<double>>& table);

// Alpha from table 1 by the device count N and the probability P, interpolated
// linearly in N and then in P.  0 on success; -1 when N or P lies outside the
// table (alpha then unchanged).
int FindAlphaTable1(double P, qint64 N, double& alpha);

// Alpha from table 2 by N*P, interpolated linearly; N*P below 0.015 gives 0.2.
// 0 on success; -1 when N*P is negative, above 2000 or not a number (alpha
// then unchanged).
int FindAlphaTable2(double P, qint64 N, double& alpha);

// One alpha of a section: 0 when the probability is zero (five decimals);
// otherwise table 1 when 0.1 < P <= 0.8 and the count is at most 200, else
// table 2 (appendix 4 of the norm), whatever another alpha of the section
// reads.  Returns the lookup's result (0 or -1); on -1 the alpha is -1.
int FindSectionAlpha(double P, qint64 count, double& alpha);

// True when x rounds to zero at five decimals, whatever its sign.
using QuorelAuxiliary::RoundsToZero;

} // namespace QuorelWaterExpenceSnip
