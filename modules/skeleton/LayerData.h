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
// The number of a layer within its construction: a whole number from 0 up.
constexpr QuorelAuxiliary::CValueRange LayerNumberRange{0.0, 2147483647.0, true};

// Thermal resistance of one layer, m2 K/W; 0 for a layer without a usable
// conductivity (see IsLayerUsable).
double LayerResistance(const CLayerData& layer);

// Thermal resistance of a set of layers: the sum of LayerResistance.
double LayerSetResistance(const TLayerSet& layers);

// Two sets of layers alike in every number, material and order.
bool LayerSetsAlike(const TLayerSet& a, const TLayerSet& b);

// A layer can enter a resistance only with a positive, finite conductivity
// and a finite, non-negative thickness.
bool IsLayerUsable(const CLayerData& layer);

// The layer as the four attributes LayerMaterialID, LayerMaterial,
// Thickness and Lambda of the given element (the caller creates, names and
// appends the element).
void WriteLayerAttributes(QDomElement& element, const CLayerData& layer);
// Missing or malformed attributes read as 0 or the empty text. False when a
// number was no finite number or outside its range (a negative thickness or
// conductivity, a layer number that is no whole number from 0 up, an empty
// layer number); such a number reads 0 and the refusal is noted with its
// element and attribute. *numbered (when given) tells whether the layer
// number was read: false for a missing number (a file that numbered no
// layer, not refused) and for a refused one, whose layer then needs a
// number of its own.
bool ReadLayerAttributes(const QDomElement& element, CLayerData& layer, bool* numbered = nullptr);

// Every child element `name` of parent read as a layer into the set. No
// layer is lost or moved for its number: a layer without one, with a
// refused one or with one an earlier layer holds (said as well) keeps its
// place in the order of the elements, right after the element before it,
// and takes the number of that place (firstNumber for a layer at the top
// of a set numbered from there); the layers below it move up a number
// where they must to make room. False when a layer was not read cleanly.
bool ReadLayerSet(const QDomElement& parent, const QString& name, TLayerSet& layers, unsigned int firstNumber = 0);

} // namespace QuorelMaterialDatabase
