// How the SNiP water module shows its numbers, alike on the page, in the
// dialogs and in the report.

#pragma once

#include "UserNumber.h"

#include <QString>
#include <QStringList>

#include <array>

namespace QuorelWaterExpenceSnip
{

struct ConsumerParams;

// The most decimals of each kind of value.
constexpr int NormDecimals = 2;   // norms of a consumer group (l/day, l/h, l/s)
constexpr int ResultDecimals = 3; // results of a section, heat loss of a run
constexpr int GivenDecimals = 6;  // what the user typed (a run's length, diameter, air temperature)

// A value shows the digits it has, up to most decimals, and no tail of
// zeros (QuorelAuxiliary::ShownValue).
using QuorelAuxiliary::ShownValue;
inline int ShownDecimalsOf(double value, int most)
{
    return QuorelAuxiliary::ShownValueDecimals(value, most);
}

// The twelve norms of a group in the order of the norm boxes of the page and
// the dialogs and of the report's norm columns: a day, an hour, a device per
// second, a device per hour; each total, cold, hot.
std::array<double, 12> GroupNorms(const ConsumerParams& group);
// Their texts, as shown.
QStringList GroupNormTexts(const ConsumerParams& group);

} // namespace QuorelWaterExpenceSnip
