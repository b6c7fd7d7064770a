#pragma once

#include "DIN_DataTypes.h"

#include <functional>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWaterExpenceDin
{

// Pages of the landscape report of these values.
int DinReportPageCount(const CDinValues& values);

// The flows of one device of that name as the page's list shows them, l/s
// (cold, hot); false where it shows none.
using OneDeviceFlows = std::function<bool(const QString& name, double& cold, double& hot)>;

// The report's cells: input data on the left (device lines continue on new
// pages before they reach the stamp), results on the right of the first page.
// A device line names the flows of one device: the row's over its count, or
// for a row of no devices those the page shows for its device.
void WriteDinReport(QuorelInterfaces::IReportManager* manager, const CDinValues& values,
                    const OneDeviceFlows& oneDevice = OneDeviceFlows());

} // namespace QuorelWaterExpenceDin
