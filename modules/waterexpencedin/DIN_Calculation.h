#pragma once

#include "DIN_DataTypes.h"

#include <utility>

namespace QuorelWaterExpenceDin
{

// Sums of the rows' cold and hot totals, l/s.
std::pair<double, double> sumDeviceFlows(const DeviceList& rows);
// The decimals a sum of device flows is shown with, on the page and in the
// report alike: the digits it has (0.7, never 0.70), to the thousandth.
int SumDecimals(double sum);

// Large-device flags: a row whose device draws 0.5 l/s or more of cold (hot)
// water on its own; the row's total (the flow of one device times the count)
// is divided by its count.
std::pair<bool, bool> deviceFlowFlags(const DeviceList& rows);

// Design (peak) flow q = A * x^B + C of one water kind for the sum of flows
// x (l/s), its large-row flag and the purpose id; x itself when no rule
// applies or the rule gives q <= 0.
double dinPeakFlow(double sum, bool flag, int purposeId);

// Daily demand split into cold and hot water in the ratio of the design flows.
struct CDailySplit
{
    double cold = 0.0;
    double hot = 0.0;
};
// total (l/day) split as cold = total * qc / (qc + qh); without design flows
// the whole demand is cold water.
CDailySplit splitDailyDemand(double total, double designCold, double designHot);

enum class DinStatus
{
    Calculated,
    NoDevices,          // nothing changed
    UnknownPurpose,     // sums stored, nothing else
    NegativeConsumers   // nothing changed
};

// Whether the results held in values are those of its device rows: there
// are rows to calculate and the purpose is one of the table's. Without, the
// results stored stay as stored but are neither shown nor printed.
bool HasRowResults(const CDinValues& values);

// The whole calculation on the stored values: sums, design flows and daily
// demand of the devices, the consumers and the purpose held in values.
DinStatus calculateWaterExpence(CDinValues& values);

} // namespace QuorelWaterExpenceDin
