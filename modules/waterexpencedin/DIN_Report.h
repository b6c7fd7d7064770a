#pragma once

#include "DIN_DataTypes.h"

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWaterExpenceDin
{

// Pages of the landscape report of these values.
int DinReportPageCount(const CDinValues& values);

// The report's cells: input data on the left (device lines continue on new
// pages before they reach the stamp), results on the right of the first page.
void WriteDinReport(QuorelInterfaces::IReportManager* manager, const CDinValues& values);

} // namespace QuorelWaterExpenceDin
