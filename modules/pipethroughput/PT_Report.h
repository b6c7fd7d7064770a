#pragma once

#include "PT_DataTypes.h"

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelPipeThroughput
{

// The landscape report sheet: the input data and the table of permissible
// flows of every size of the pipe type named pipeType, with the results of
// the last calculation. Table rows that would reach the stamp continue on a
// new page under a repeated header. With no manager nothing is written and
// only the pages are counted. Returns the number of pages.
int WritePipeThroughputReport(QuorelInterfaces::IReportManager* manager, const PipeThroughputSettings& settings,
                              const QString& pipeType, const QVector<PipeTypeInfo>& types);

} // namespace QuorelPipeThroughput
