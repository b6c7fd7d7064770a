#pragma once

#include "HD_DataTypes.h"

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHeatingDevices
{

// Writes the device report (landscape, one section) and returns the number
// of pages it takes. With no report manager it only counts the pages.
int WriteDevicesReport(QuorelInterfaces::IReportManager* manager, const CHeatingDevicesData& data);

} // namespace QuorelHeatingDevices
