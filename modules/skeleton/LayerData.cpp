#include "LayerData.h"

#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <vector>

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

bool LayerSetsAlike(const TLayerSet& a, const TLayerSet& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CLayerData& x, const CLayerData& y) {
        return x.LayerMaterialID == y.LayerMaterialID && x.LayerMaterial == y.LayerMaterial
            && x.Thickness == y.Thickness && x.Lambda == y.Lambda;
    });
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

bool ReadLayerAttributes(const QDomElement& element, CLayerData& layer, bool* numbered)
{
    const QString numberName = QStringLiteral("LayerMaterialID");
    bool wellFormed = true;
    bool numberRead = false;
    layer.LayerMaterialID = 0;
    // A missing or empty number is a layer still to be numbered, not a
    // refusal; any other text is read by the rule of every whole number.
    if (!element.attribute(numberName).trimmed().isEmpty())
    {
        bool numberOk = true;
        const int number =
            QuorelAuxiliary::ReadAttributeIntInRange(element, numberName, LayerNumberRange, &numberOk, 0);
        if (numberOk)
        {
            layer.LayerMaterialID = static_cast<unsigned int>(number);
            numberRead = true;
        }
        wellFormed = numberOk;
    }
    if (numbered)
        *numbered = numberRead;
    layer.LayerMaterial = element.attribute(QStringLiteral("LayerMaterial"));
    layer.Thickness = QuorelAuxiliary::ReadAttributeDoubleInRange(element, QStringLiteral("Thickness"),
                                                                  LayerThicknessRange, &wellFormed);
    layer.Lambda = QuorelAuxiliary::ReadAttributeDoubleInRange(element, QStringLiteral("Lambda"),
                                                               LayerConductivityRange, &wellFormed);
    return wellFormed;
}

namespace
{

// The number a layer still to be numbered takes: one above the largest, or
// (the largest at the end of the range) the smallest one free.
unsigned int NextLayerNumber(const TLayerSet& layers)
{
    if (layers.empty())
        return 0u;
    const unsigned int largest = layers.rbegin()->LayerMaterialID;
    if (largest < static_cast<unsigned int>(LayerNumberRange.maximum))
        return largest + 1u;
    unsigned int free = 0u;
    for (const CLayerData& layer : layers)
    {
        if (layer.LayerMaterialID != free)
            break;
        ++free;
    }
    return free;
}

} // namespace

bool ReadLayerSet(const QDomElement& parent, const QString& name, TLayerSet& layers)
{
    bool wellFormed = true;
    std::vector<CLayerData> unnumbered;
    for (QDomElement element = parent.firstChildElement(name); !element.isNull();
         element = element.nextSiblingElement(name))
    {
        CLayerData layer;
        bool numbered = false;
        wellFormed = ReadLayerAttributes(element, layer, &numbered) && wellFormed;
        if (!numbered)
        {
            unnumbered.push_back(layer);
            continue;
        }
        if (layers.insert(layer).second)
            continue;
        const QString numberName = QStringLiteral("LayerMaterialID");
        QuorelAuxiliary::NoteReadRefusal(
            element, numberName, element.attribute(numberName), nullptr,
            QCoreApplication::translate("QApplication", "номер слоя %1 уже занят другим слоем конструкции")
                .arg(layer.LayerMaterialID));
        wellFormed = false;
    }
    for (CLayerData& layer : unnumbered)
    {
        layer.LayerMaterialID = NextLayerNumber(layers);
        layers.insert(layer);
    }
    return wellFormed;
}

} // namespace QuorelMaterialDatabase
