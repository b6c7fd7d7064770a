#include "LayerData.h"

#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <set>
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
    QuorelAuxiliary::SetNumberAttribute(element, QStringLiteral("Thickness"), layer.Thickness);
    QuorelAuxiliary::SetNumberAttribute(element, QStringLiteral("Lambda"), layer.Lambda);
}

bool ReadLayerAttributes(const QDomElement& element, CLayerData& layer, bool* numbered)
{
    const QString numberName = QStringLiteral("LayerMaterialID");
    bool wellFormed = true;
    bool numberRead = false;
    layer.LayerMaterialID = 0;
    // A missing number is a layer of a file that numbered none, still to
    // be numbered; a number given is read by the rule of every whole number,
    // an empty one included (refused as no value).
    if (element.hasAttribute(numberName))
    {
        numberRead = true;
        const int number =
            QuorelAuxiliary::ReadAttributeIntInRange(element, numberName, LayerNumberRange, &numberRead, 0);
        if (numberRead)
            layer.LayerMaterialID = static_cast<unsigned int>(number);
        wellFormed = numberRead;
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

// A layer as read, in the order of the elements.
struct CReadLayer
{
    CLayerData layer;
    bool numbered = false; // its own number holds
};

// The number the first layer takes when it has none: firstNumber, or below
// the number of the first numbered layer after it where that is smaller.
unsigned int FirstPlacedNumber(const std::vector<CReadLayer>& read, const std::vector<std::size_t>& order,
                               unsigned int firstNumber)
{
    for (std::size_t index : order)
        if (read[index].numbered)
        {
            const unsigned int next = read[index].layer.LayerMaterialID;
            return next > 0u ? std::min(firstNumber, next - 1u) : firstNumber;
        }
    return firstNumber;
}

} // namespace

bool ReadLayerSet(const QDomElement& parent, const QString& name, TLayerSet& layers, unsigned int firstNumber)
{
    const QString numberName = QStringLiteral("LayerMaterialID");
    bool wellFormed = true;
    // The layers the set holds already keep their numbers, ahead of those read.
    std::vector<CReadLayer> read;
    std::set<unsigned int> taken;
    for (const CLayerData& layer : layers)
    {
        read.push_back(CReadLayer{layer, true});
        taken.insert(layer.LayerMaterialID);
    }
    const std::size_t held = read.size();
    for (QDomElement element = parent.firstChildElement(name); !element.isNull();
         element = element.nextSiblingElement(name))
    {
        CReadLayer entry;
        wellFormed = ReadLayerAttributes(element, entry.layer, &entry.numbered) && wellFormed;
        if (entry.numbered && !taken.insert(entry.layer.LayerMaterialID).second)
        {
            // Taken by an earlier layer: said, and the layer stays where it
            // stands as a layer without a number does.
            QuorelAuxiliary::NoteReadRefusal(
                element, numberName, element.attribute(numberName), nullptr,
                QCoreApplication::translate("QApplication", "номер слоя %1 уже занят другим слоем конструкции")
                    .arg(entry.layer.LayerMaterialID));
            wellFormed = false;
            entry.numbered = false;
        }
        read.push_back(entry);
    }

    // The numbered layers in the order of their numbers; every other layer
    // right after the element before it (the first one at the top): no
    // layer moves for a number it lacks.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i].numbered)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&read](std::size_t a, std::size_t b) {
        return read[a].layer.LayerMaterialID < read[b].layer.LayerMaterialID;
    });
    for (std::size_t i = held; i < read.size(); ++i)
    {
        if (read[i].numbered)
            continue;
        const auto at = i > held ? std::find(order.begin(), order.end(), i - 1) + 1 : order.begin();
        order.insert(at, i);
    }

    // Numbers rising along that order: a layer without one takes the number
    // after the layer above it; a numbered layer so reached moves up as far,
    // keeping its place. Where that passes the end of the range, the layers
    // are numbered from firstNumber in that order.
    std::vector<CLayerData> placed;
    placed.reserve(order.size());
    for (std::size_t index : order)
    {
        CLayerData layer = read[index].layer;
        if (placed.empty())
        {
            if (!read[index].numbered)
                layer.LayerMaterialID = FirstPlacedNumber(read, order, firstNumber);
        }
        else if (!read[index].numbered || layer.LayerMaterialID <= placed.back().LayerMaterialID)
        {
            const double next = double(placed.back().LayerMaterialID) + 1.0;
            if (next > LayerNumberRange.maximum)
            {
                placed.clear();
                break;
            }
            layer.LayerMaterialID = static_cast<unsigned int>(next);
        }
        placed.push_back(layer);
    }
    if (placed.size() != order.size())
    {
        unsigned int number = firstNumber;
        for (std::size_t index : order)
        {
            placed.push_back(read[index].layer);
            placed.back().LayerMaterialID = number++;
        }
    }
    layers.clear();
    for (const CLayerData& layer : placed)
        layers.insert(layers.end(), layer);
    return wellFormed;
}

} // namespace QuorelMaterialDatabase
