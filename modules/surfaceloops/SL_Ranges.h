#pragma once

#include "LayerData.h"
#include "XmlValue.h"

namespace QuorelSurfaceLoops
{

// One range per quantity of the surface-heating modules. The project reader
// reads each value with its range, and the field or table cell that takes
// the value is bound to the same range, so what the pages and dialogs accept
// the reader accepts back, and what the reader refuses is refused where it
// is typed.
namespace Ranges
{
using QuorelAuxiliary::CValueRange;

// Air and coolant temperatures, degrees C.
constexpr CValueRange Temperature = QuorelAuxiliary::TemperatureRange;
// Temperature difference of the loops' coolant, K.
constexpr CValueRange TemperatureDifference{0.0, 300.0};
// Heated areas: a room's floor, a zone, a wall zone, m2.
constexpr CValueRange Area = QuorelAuxiliary::AreaRange;
// Pipe pitch of a zone, cm.
constexpr CValueRange PipeStep{0.0, 1000.0};
// Net pipe length of a surface (all its zones), m.
constexpr CValueRange PipeLength{0.0, 1e6};
// Pipe data from the pipe database: diameters and roughness in mm,
// conductivity of the pipe wall in W/(m K).
constexpr CValueRange PipeDiameter{0.0, 10000.0};
constexpr CValueRange PipeRoughness{0.0, 1000.0};
constexpr CValueRange PipeConductivity{0.0, 10000.0};
// Heat-transfer coefficient at the underside of a slab, W/(m2 K) (the
// ground counts 10,000).
constexpr CValueRange SlabAlpha{0.0, 1e6};
// Upward heat flux of a floor zone, W/m2.
constexpr CValueRange UpwardFlux{0.0, 100000.0};
// A layer of a layer table: thickness in cm, conductivity in W/(m K), the
// ranges of every layer (the reader of the layer element reads them with
// these).
constexpr CValueRange LayerThickness = QuorelMaterialDatabase::LayerThicknessRange;
constexpr CValueRange LayerConductivity = QuorelMaterialDatabase::LayerConductivityRange;
// A switch or mode stored as 0 or 1.
constexpr CValueRange Switch{0.0, 1.0};
// Row number of a wall zone.
constexpr CValueRange ZoneNumber = QuorelAuxiliary::CountRange;
// Results the calculation writes and recomputes: never negative (fluxes
// into the room, sums of areas) or signed (temperatures of surfaces, heat
// that may flow back). Extreme but finite inputs give large results, so the
// bound lies far beyond any building.
constexpr CValueRange Result{0.0, 1e30};
constexpr CValueRange SignedResult{-1e30, 1e30};

} // namespace Ranges

} // namespace QuorelSurfaceLoops
