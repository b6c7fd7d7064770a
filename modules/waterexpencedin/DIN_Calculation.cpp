/*
 * Turns the device rows, consumer count and purpose held in a CDinValues into design flows and
 * daily demand. calculateWaterExpence runs the chain: the rows are summed, large devices are
 * flagged per water kind, dinPeakFlow turns each sum into a design flow, and splitDailyDemand
 * shares the consumers' demand in the ratio of those flows, so the design flows must come first.
 * No state is kept between calls; the results go back into the same CDinValues.
 */
#include "DIN_Calculation.h"

#include "UserNumber.h"

#include <algorithm>
#include <cmath>

namespace QuorelWaterExpenceDin
{

std::pair<double, double> sumDeviceFlows(const DeviceList& rows)
{
    double cold = 0.0;
    double hot = 0.0;
    for (const DeviceRow& row : rows)
    {
        cold += row.coldFlow;
        hot += row.hotFlow;
    }
    return {cold, hot};
}

int SumDecimals(double sum)
{
    return QuorelAuxiliary::ShownValueDecimals(sum, 3);
}

namespace
{
// Whether one device of a row draws 0.5 l/s or more: many small devices
// together never count as one large one.
bool LargeDevice(double rowFlow, int count)
{
    // The row's flow is a total, so the limit is scaled by the count instead of dividing. The
    // count check keeps a row of 0 devices and flow 0 from passing as 0 >= 0. Ten devices of 0.07
    // l/s total 0.7, below 0.5 * 10 = 5, so none is large.
    return count > 0 && rowFlow >= 0.5 * count;
}
} // namespace

std::pair<bool, bool> deviceFlowFlags(const DeviceList& rows)
{
    bool cold = false;
    bool hot = false;
    for (const DeviceRow& row : rows)
    {
        cold = cold || LargeDevice(row.coldFlow, row.count);
        hot = hot || LargeDevice(row.hotFlow, row.count);
    }
    return {cold, hot};
}

double dinPeakFlow(double sum, bool flag, int purposeId)
{
    const double x = sum;
    const int t = purposeId;
    // No power of a sum that is not positive; such a sum is its own design flow.
    if (!(x > 0.0) || !std::isfinite(x))
        return std::isfinite(x) ? x : 0.0;

    const bool dwelling = t == 1 || t == 2;
    const bool lodging = t >= 3 && t <= 6;
    const bool trade = t >= 10 && t <= 14;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    // The first matching rule wins, so the order matters. Purposes 11 to 14 with the flag set and
    // a sum above 1.5 and up to 20 match no group rule and take the last formula; a sum no rule
    // covers is returned as it is. Purpose 1 with sum 1.0 and no flag gives 0.682 * 1 - 0.14 =
    // 0.542.
    if (dwelling && !flag && x >= 0.07 && x <= 20.0)
    {
        a = 0.682; b = 0.45; c = -0.14;
    }
    else if (dwelling && (x > 20.0 || flag))
    {
        a = 1.7; b = 0.21; c = -0.7;
    }
    else if ((lodging || t == 10) && flag && x > 1.0 && x <= 20.0)
    {
        a = 0.4; b = 0.366; c = 0.0;
    }
    else if ((lodging || trade) && !flag && x > 1.0 && x <= 20.0)
    {
        a = 0.698; b = 0.5; c = -0.12;
    }
    else if (lodging && x > 20.0)
    {
        a = 1.08; b = 0.5; c = -1.82;
    }
    else if (trade && x > 20.0)
    {
        a = 0.698; b = 0.5; c = -0.12;
    }
    else if (t == 9 && x <= 20.0)
    {
        a = 0.682; b = 0.45; c = -0.14;
    }
    else if (t == 9 && x > 20.0)
    {
        a = 0.4; b = 0.54; c = 0.48;
    }
    else if (t == 15 && x <= 20.0)
    {
        a = 0.698; b = 0.5; c = -0.12;
    }
    else if (t == 15 && x > 20.0)
    {
        a = 0.25; b = 0.65; c = 1.25;
    }
    else if (x > 1.5 && x <= 20.0)
    {
        a = 4.4; b = 0.27; c = -3.41;
    }
    else
    {
        return x;
    }
    const double q = a * std::pow(x, b) + c;
    // For small sums a negative c can outweigh the power: purpose 9 with sum 0.02 gives about
    // -0.023, so 0.02 itself is returned.
    return q > 0.0 ? q : x;
}

CDailySplit splitDailyDemand(double total, double designCold, double designHot)
{
    CDailySplit split;
    const double flows = designCold + designHot;
    if (!(flows > 0.0) || !std::isfinite(flows))
    {
        split.cold = total;
        return split;
    }
    // The cold part is at most the whole: a demand without hot water stays
    // all cold, and the hot rest is never below zero by rounding.
    split.cold = std::min(total, std::max(0.0, total * designCold / flows));
    // Taken as the rest, not from its own ratio, so both parts make up the total: 100 l/day with
    // flows 0.3 and 0.1 gives 75 cold and 25 hot.
    split.hot = total - split.cold;
    return split;
}

bool HasRowResults(const CDinValues& values)
{
    return !values.devices.empty() && FindPurpose(values.buildingType);
}

DinStatus calculateWaterExpence(CDinValues& values)
{
    if (values.consumerNumber < 0)
        return DinStatus::NegativeConsumers;
    if (values.devices.empty())
        return DinStatus::NoDevices;
    const auto sums = sumDeviceFlows(values.devices);
    values.sumCold = sums.first;
    values.sumHot = sums.second;
    const auto flags = deviceFlowFlags(values.devices);
    const BuildingPurpose* purpose = FindPurpose(values.buildingType);
    // The sums are already written here, so for an unknown purpose they are new while the design
    // flows and daily demand keep their earlier values.
    if (!purpose)
        return DinStatus::UnknownPurpose;
    values.expenditureCalcCold = dinPeakFlow(values.sumCold, flags.first, purpose->id);
    values.expenditureCalcHot = dinPeakFlow(values.sumHot, flags.second, purpose->id);

    // Products in double: no overflow however many consumers.
    const double consumers = values.consumerNumber;
    const CDailySplit minimum = splitDailyDemand(consumers * purpose->dailyNormMin, values.expenditureCalcCold,
                                                 values.expenditureCalcHot);
    const CDailySplit maximum = splitDailyDemand(consumers * purpose->dailyNormMax, values.expenditureCalcCold,
                                                 values.expenditureCalcHot);
    values.expColdWaterMin = minimum.cold;
    values.expHotWaterMin = minimum.hot;
    values.expColdWaterMax = maximum.cold;
    values.expHotWaterMax = maximum.hot;
    return DinStatus::Calculated;
}

} // namespace QuorelWaterExpenceDin
