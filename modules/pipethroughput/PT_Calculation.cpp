#include "PT_Calculation.h"

#include "LoopCalculation.h"

#include <cmath>

namespace QuorelPipeThroughput
{

void CalcPipeThroughput(double velocity, double delta, const QString& pipeType, QVector<PipeTypeInfo>* types)
{
    if (!types)
        return;
    for (PipeTypeInfo& type : *types)
    {
        if (type.name != pipeType)
            continue;
        const double k = type.roughness;
        for (PipeSize& size : type.sizes)
        {
            const double d = size.innerDiameter;
            size.flow = 0.0;
            size.power = 0.0;
            size.pressureLoss = 0.0;
            if (!(velocity > 0.0) || !(d > 0.0) || !(k > 0.0))
                continue;
            // Cross-section in dm2 times the velocity in dm/s.
            const double flow = std::pow(d / 100.0, 2) * 7.85 * velocity;
            // Kinematic viscosity 1.01e-6 m2/s.
            const double re = (velocity * d * 0.001) / (std::pow(10.0, -8) * 101.0);
            const double q = std::pow(velocity, 2) * 500.0;
            // The suite's friction factor of a rough pipe wall (flow-regime
            // similarity number b = 1 + lg Re / lg(500 d / k)); the page's
            // smallest velocity and pipe keep Re above the laminar limit.
            const double lambda = QuorelCoolantDatabase::CLoopCalculation::FrictionFactor(re, d, k);
            const double loss = lambda * 1000.0 * q / d;
            size.flow = flow;
            size.pressureLoss = std::isfinite(loss) ? loss : 0.0;
            size.power = std::isfinite(delta) ? flow * 4.187 * delta : 0.0;
        }
    }
}

} // namespace QuorelPipeThroughput
