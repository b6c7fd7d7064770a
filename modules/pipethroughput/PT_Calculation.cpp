#include "PT_Calculation.h"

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
            const double b = 1.0 + std::log10(re) / std::log10(500.0 * d / k);
            const double a = std::log10(3.7 * d / k);
            const double lambda = std::pow(0.5 * (b / 2.0 + (2.0 - b) * 1.312 * a / (std::log10(re) - 1.0)) / a, 2);
            const double loss = lambda * 1000.0 * q / d;
            size.flow = flow;
            size.pressureLoss = std::isfinite(loss) ? loss : 0.0;
            size.power = std::isfinite(delta) ? flow * 4.187 * delta : 0.0;
        }
    }
}

} // namespace QuorelPipeThroughput
