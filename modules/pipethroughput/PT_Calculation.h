#pragma once

#include "PT_DataTypes.h"

namespace QuorelPipeThroughput
{

// Flow, power and pressure loss per metre of every size of the pipe type of
// that exact name at the velocity (m/s) and temperature difference (degC);
// other pipe types keep their results. A velocity or diameter that is not
// positive gives 0 for all three.
void CalcPipeThroughput(double velocity, double delta, const QString& pipeType, QVector<PipeTypeInfo>* types);

} // namespace QuorelPipeThroughput
