#pragma once

#include "PT_DataTypes.h"

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelPipeThroughput
{

// The allowed velocity and the temperature difference as the page's boxes
// show them and the report prints them: SettingDecimals decimals, a stored
// value they cannot hold with every digit it has.
constexpr int SettingDecimals = 1;
QString SettingText(double value);

// The landscape report sheet: the input data and the table of permissible
// flows of every size of the pipe type named pipeType, with the results of
// the last calculation. Table rows that would reach the stamp continue on a
// new page under a repeated header. With no manager nothing is written and
// only the pages are counted. Returns the number of pages.
int WritePipeThroughputReport(QuorelInterfaces::IReportManager* manager, const PipeThroughputSettings& settings,
                              const QString& pipeType, const QVector<PipeTypeInfo>& types);

} // namespace QuorelPipeThroughput
