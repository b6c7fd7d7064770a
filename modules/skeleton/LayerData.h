#pragma once

#include "XmlValue.h"

#include <QString>

#include <set>

class QDomElement;

namespace QuorelMaterialDatabase
{

// One layer of a layered construction: a material with its thickness and
// thermal conductivity. Sets of layers are ordered by the layer number.
class CLayerData
{
public:
    CLayerData() = default;
    // The number is truncated toward zero (the construction editor passes it
    // as a double).
    CLayerData(const double& number, const QString& material, const double& thickness,
               const double& lambda);

    bool operator<(const CLayerData& other) const { return LayerMaterialID < other.LayerMaterialID; }

    unsigned int LayerMaterialID = 0; // number within the construction
    QString LayerMaterial;            // "group: material" as the layer picker returns it
    double Thickness = 0.0;           // cm
    double Lambda = 0.0;              // W/(m K)
};

typedef std::set<CLayerData> TLayerSet;

// One range per quantity of a layer, wherever a layer is typed or read back
// (the layer picker, the layer tables, the project readers).
constexpr QuorelAuxiliary::CValueRange LayerThicknessRange = QuorelAuxiliary::LayerThicknessRange;
constexpr QuorelAuxiliary::CValueRange LayerConductivityRange = QuorelAuxiliary::LayerConductivityRange;

// Thermal resistance of one layer, m2 K/W; 0 for a layer without a usable
// conductivity (see IsLayerUsable).
double LayerResistance(const CLayerData& layer);

// Thermal resistance of a set of layers: the sum of LayerResistance.
double LayerSetResistance(const TLayerSet& layers);

// A layer can enter a resistance only with a positive, finite conductivity
// and a finite, non-negative thickness.
bool IsLayerUsable(const CLayerData& layer);

// The layer as the four attributes LayerMaterialID, LayerMaterial,
// Thickness and Lambda of the given element (the caller creates, names and
// appends the element).
void WriteLayerAttributes(QDomElement& element, const CLayerData& layer);
// Missing or malformed attributes read as 0 or the empty text. False when a
// number was no finite number or outside its range (a negative thickness or
// conductivity); such a number reads 0.
bool ReadLayerAttributes(const QDomElement& element, CLayerData& layer);

} // namespace QuorelMaterialDatabase
