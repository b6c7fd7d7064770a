#pragma once

#include "XmlValue.h"

namespace QuorelHydraulic
{

// One range per quantity of the module. The project reader reads each value
// with its range, and the field of the section or element dialog that takes
// the value is bound to the same range, so what the dialogs accept the
// reader accepts back, and what the reader refuses is refused where it is
// typed.
namespace Ranges
{
using QuorelAuxiliary::CValueRange;

// Equivalent roughness of a pipe wall, mm.
constexpr CValueRange Roughness{0.0, 1000.0};
// Inner diameter of a pipe, mm.
constexpr CValueRange Diameter{0.0, 10000.0};
// Length of a section, m.
constexpr CValueRange Length = QuorelAuxiliary::LengthRange;
// Rise of a section's end over its start, m (a fall is negative).
constexpr CValueRange Rise{-10000.0, 10000.0};
// Coolant temperature, degrees C (brines lie below 0).
constexpr CValueRange Temperature = QuorelAuxiliary::TemperatureRange;
// Volume flow (l/s) and mass flow (kg/s) of a section.
constexpr CValueRange Flow{0.0, 1e6};
// Heat flow of a section, W.
constexpr CValueRange HeatFlow{0.0, 1e9};
// Temperature difference of the coolant over a section, K.
constexpr CValueRange TemperatureDifference{0.0, 300.0};
// Number of like local-resistance elements, and an element's number.
constexpr CValueRange ElementCount = QuorelAuxiliary::CountRange;
// A switch stored as 0 or 1.
constexpr CValueRange Switch{0.0, 1.0};
// Coolant properties from the database: heat capacity J/(kg K), density
// kg/m3, viscosity mm2/s.
constexpr CValueRange CoolantProperty = QuorelAuxiliary::NonNegative;
// Local-resistance coefficients: a tee's may be negative.
constexpr CValueRange Coefficient = QuorelAuxiliary::AnyValue;
// Results the calculation writes and recomputes: quantities that are never
// negative (velocity, Reynolds number, friction factor, dynamic pressure,
// linear losses, lengths summed over a branch) and signed ones (losses that
// include a rise or a negative coefficient). Extreme but finite inputs give
// large results, so the bound lies far beyond any network.
constexpr CValueRange Result{0.0, 1e30};
constexpr CValueRange SignedResult{-1e30, 1e30};

} // namespace Ranges

} // namespace QuorelHydraulic
