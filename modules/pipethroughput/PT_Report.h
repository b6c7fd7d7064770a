#pragma once

#include "PT_DataTypes.h"

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelPipeThroughput
{

// The decimals the page's boxes show the allowed velocity and the
// temperature difference with at most (a value the user gave with more
// digits shows them all); the report prints them with the digits given.
constexpr int SettingDecimals = 1;
QString SettingText(double value);

// The landscape report sheet: the input data and the table of permissible
// flows of every size of the settings' pipe type, with the results of the
// last calculation. Table rows that would reach the stamp continue on a
// new page under a repeated header. With no manager nothing is written and
// only the pages are counted. Returns the number of pages.
int WritePipeThroughputReport(QuorelInterfaces::IReportManager* manager, const PipeThroughputSettings& settings,
                              const QVector<PipeTypeInfo>& types);

} // namespace QuorelPipeThroughput
