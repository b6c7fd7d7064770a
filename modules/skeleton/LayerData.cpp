#include "LayerData.h"

#include "XmlValue.h"

#include <QDomElement>

#include <cmath>

namespace QuorelMaterialDatabase
{

CLayerData::CLayerData(const double& number, const QString& material, const double& thickness,
                       const double& lambda)
    : LayerMaterial(material), Thickness(thickness), Lambda(lambda)
{
    // Out-of-range numbers (negative, NaN, beyond 32 bits) give layer 0
    // instead of an undefined conversion.
    if (std::isfinite(number) && number >= 0.0 && number < 4294967296.0)
        LayerMaterialID = static_cast<unsigned int>(number);
}

bool IsLayerUsable(const CLayerData& layer)
{
    return std::isfinite(layer.Lambda) && layer.Lambda > 0.0 && std::isfinite(layer.Thickness)
        && layer.Thickness >= 0.0;
}

double LayerResistance(const CLayerData& layer)
{
    if (!IsLayerUsable(layer))
        return 0.0;
    return layer.Thickness * 0.01 / layer.Lambda;
}

double LayerSetResistance(const TLayerSet& layers)
{
    double sum = 0.0;
    for (const CLayerData& layer : layers)
        sum += LayerResistance(layer);
    return sum;
}

void WriteLayerAttributes(QDomElement& element, const CLayerData& layer)
{
    element.setAttribute(QStringLiteral("LayerMaterialID"), layer.LayerMaterialID);
    element.setAttribute(QStringLiteral("LayerMaterial"), layer.LayerMaterial);
    element.setAttribute(QStringLiteral("Thickness"), layer.Thickness);
    element.setAttribute(QStringLiteral("Lambda"), layer.Lambda);
}

bool ReadLayerAttributes(const QDomElement& element, CLayerData& layer)
{
    const QString number = element.attribute(QStringLiteral("LayerMaterialID")).trimmed();
    bool ok = false;
    layer.LayerMaterialID = number.toUInt(&ok);
    if (!ok)
        layer.LayerMaterialID = static_cast<unsigned int>(number.toInt(&ok));
    if (!ok)
        layer.LayerMaterialID = 0;
    layer.LayerMaterial = element.attribute(QStringLiteral("LayerMaterial"));
    bool wellFormed = true;
    layer.Thickness = QuorelAuxiliary::ReadAttributeDoubleInRange(element, QStringLiteral("Thickness"),
                                                                  LayerThicknessRange, &wellFormed);
    layer.Lambda = QuorelAuxiliary::ReadAttributeDoubleInRange(element, QStringLiteral("Lambda"),
                                                               LayerConductivityRange, &wellFormed);
    return wellFormed;
}

} // namespace QuorelMaterialDatabase
