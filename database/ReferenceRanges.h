#pragma once

#include "DatabaseSql.h"

#include <QLatin1String>
#include <QString>

// One range per quantity of the reference data: the loader checks a stored
// value with it (a value outside it makes its record unusable and is said at
// start), and the editor refuses a typed value outside it where it is typed.
// So what an editor accepts, the next load accepts, and what the load
// refuses, the editor refuses.
namespace QuorelDatabase
{
namespace Ranges
{

// The type number of a group of heating devices, radiator valves or
// coolants: a whole number.
inline const CNumberRange TypeNumber{0.0, 999999.0};

// Pipes: diameters and roughness in mm, conductivity of the wall in W/(m K).
inline const CNumberRange PipeDiameter{0.0, 10000.0, true, true};
inline const CNumberRange PipeRoughness{0.0, 100.0, true, false};
inline const CNumberRange PipeWallConductivity{0.0, 1000.0, true, true};

// Draw-off points after DIN: flows in l/s, the flow pressure as the table
// gives it; an empty flow is a flow the point does not have.
inline const CNumberRange DinFlow{0.0, 100.0};
inline const CNumberRange DinPressure{0.0, 100.0};

// Coolants: temperature in °C, heat capacity in J/(kg K), density in kg/m3,
// kinematic viscosity in mm2/s. A heat capacity is that of a liquid (oils
// and brines from about 1500, water 4200): below 1000 J/(kg K) the loops
// would carry flows and losses no heating system has. The plug-ins that
// store a coolant's row read its heat capacity back with this range.
inline const CNumberRange CoolantTemperature{-100.0, 400.0, true, false};
inline const CNumberRange CoolantHeatCapacity{1000.0, 10000.0, true, false};
inline const CNumberRange CoolantDensity{0.0, 3000.0, true, true};
inline const CNumberRange CoolantViscosity{0.0, 100000.0, true, true};

// Openings: air permeabilities in kg/(m2 h), the coefficient to the
// building's height, the heat-transfer coefficient in W/(m2 K); each may be
// empty (an opening "по нормам" has no heat-transfer coefficient), and a
// heat-transfer coefficient that is given is above 0.
inline const CNumberRange AirPermeability{0.0, 1000.0};
inline const CNumberRange HeightFactor{0.0, 1000.0};
inline const CNumberRange HeatTransfer{0.0, 100.0, false, true};

// Materials: density in kg/m3, conductivity in W/(m K).
inline const CNumberRange MaterialDensity{0.0, 100000.0};
inline const CNumberRange MaterialConductivity{0.0, 1000.0, true, true};

// Local-resistance coefficient ζ (no unit).
inline const CNumberRange LocalResistance{0.0, 100000.0, true, false};
// The nominal bore of a local resistance, a whole number of mm (the key of
// its coefficient within the mark).
inline const CNumberRange NominalBore{0.0, 10000.0, true, true};

// Water consumers: norms in l/day (or a share of a pool's volume in % a
// day), flows in l/h and l/s; empty where the consumer has none. The daily
// duration of the draw in hours.
inline const CNumberRange WaterPerDay{0.0, 1000000.0};
inline const CNumberRange WaterPerHour{0.0, 100000.0};
inline const CNumberRange WaterPerSecond{0.0, 1000.0};
inline const CNumberRange DrawDuration{0.0, 24.0, false, true};

// Heating devices: heat flow of a section (or of a device sized by length)
// in W, that of the closing section (0: none), the exponent n of the head
// term (Δt/70)^(1+n), dimensions in mm (the distance between the connection
// axes may be 0: a convector has none).
inline const CNumberRange DeviceHeatFlow{0.0, 1000000.0, true, true};
inline const CNumberRange ClosingHeatFlow{0.0, 1000000.0, true, false};
inline const CNumberRange DeviceExponent{0.0, 5.0, true, true};
inline const CNumberRange DeviceDimension{0.0, 100000.0, true, true};
inline const CNumberRange DeviceAxisDistance{0.0, 100000.0, true, false};

// Radiator valves: flow capacity kv in m3/h.
inline const CNumberRange ValveCapacity{0.0, 10000.0, true, true};

// Connection nodes: flow-in coefficient (the share of the riser's flow that
// enters the device) and the node's flow coefficient.
inline const CNumberRange FlowInCoefficient{0.0, 1.0, true, false};
inline const CNumberRange NodeRate{0.0, 100.0, true, false};
// The number of the kind of heating system a node belongs to: the
// heating-device module knows the systems 1 to 4.
inline const CNumberRange NodeSystem{1.0, 4.0, true, false};

// Chemical resistance: concentration in %; empty where none is given.
inline const CNumberRange Concentration{0.0, 100.0};
// The mark of a material: "+" resists the substance, "-" does not, empty
// where nothing is known.
inline bool IsResistanceMark(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("+") || text == QLatin1String("-");
}

} // namespace Ranges
} // namespace QuorelDatabase
