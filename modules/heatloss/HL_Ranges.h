#pragma once

#include "UserNumber.h"
#include "XmlValue.h"

namespace QuorelHeatLoss
{

// One range per quantity of the module. The project reader reads each value
// with its range, and the page or dialog field that takes the value is bound
// to the same range (QuorelModuleSkeleton::SetFieldRange), so what the pages
// and dialogs accept the reader accepts back, and what the reader refuses is
// refused where it is typed.
namespace Ranges
{
using QuorelAuxiliary::CValueRange;

// Outdoor, indoor and neighbouring temperatures, dew points, degrees C.
constexpr CValueRange Temperature = QuorelAuxiliary::TemperatureRange;
// Relative humidity of the indoor air, %.
constexpr CValueRange Humidity = QuorelAuxiliary::PercentRange;
// Length of the heating season, days.
constexpr CValueRange SeasonDays{0.0, 366.0};
// Lengths and heights of walls, openings and the building, m.
constexpr CValueRange Length = QuorelAuxiliary::LengthRange;
// Areas of rooms, walls, floors, ceilings and openings, m2.
constexpr CValueRange Area = QuorelAuxiliary::AreaRange;
// Openings of one kind in a wall, workers in a room.
constexpr CValueRange Count = QuorelAuxiliary::CountRange;
// Wind velocity, m/s.
constexpr CValueRange WindVelocity{0.0, 100.0};
// The design wind velocity the user types: the calculation takes the wind
// within 5 to 10 m/s (a stored or climate value outside is limited when it
// is used); a typed value outside is refused rather than changed silently.
constexpr CValueRange TypedWindVelocity{5.0, 10.0};
// Floor of a group of rooms (basements below 0).
constexpr CValueRange FloorNumber{-100.0, 1000.0};
// The building types of the catalogue have the ids 1 to 10; 0 is none.
constexpr CValueRange BuildingTypeId{0.0, 10.0};
// Air exchange rates of a building type, 1/h.
constexpr CValueRange AirExchange{0.0, 100.0};
// Coefficients that are never negative: heat transfer coefficients, W/(m2 C),
// resistances, m2 C/W, air permeabilities, kg/(m2 h), additions and
// correction factors.
constexpr CValueRange Coefficient = QuorelAuxiliary::NonNegative;
// Air flows: sanitary air, m3/h, infiltrating air, kg/h.
constexpr CValueRange AirFlow = QuorelAuxiliary::NonNegative;
// Specific weight, N/m3, and density, kg/m3, of air.
constexpr CValueRange AirWeight = QuorelAuxiliary::NonNegative;
// Heat flows, W: a loss through an element towards a warmer neighbour is
// negative (a gain). Pressure differences, Pa, and degree-days take either
// sign as well.
constexpr CValueRange HeatFlow = QuorelAuxiliary::AnyValue;
constexpr CValueRange PressureDifference = QuorelAuxiliary::AnyValue;
constexpr CValueRange DegreeDays = QuorelAuxiliary::AnyValue;

// Whole numbers of the project file, each refused outside its range when
// the project opens (never read as 0 or 1 in its place).
// Numbers of modes, groups, rooms and their elements (0: none given).
constexpr CValueRange RecordNumber{0.0, 2147483647.0, true};
// The mode whose norms a wall or an opening took: a mode's number, or -1
// before the element was calculated.
constexpr CValueRange NormsMode{-1.0, 2147483647.0, true};
// Switches stored as 0 or 1 (infiltration taken into account, a corner
// room, a kitchen, a floor or ceiling by norms).
constexpr CValueRange Flag{0.0, 1.0, true};
// The panel building switch holds the check box's state: 0 unchecked, 2
// checked (1, a partly checked box, reads as checked as well).
constexpr CValueRange CheckState{0.0, 2.0, true};
// The kind of a construction chosen in its dialog: three kinds of walls,
// floors without or on joists, eight kinds of ceilings.
constexpr CValueRange WallKindIndex{0.0, 2.0, true};
constexpr CValueRange FloorKindIndex{0.0, 1.0, true};
constexpr CValueRange CeilingKindIndex{0.0, 7.0, true};

} // namespace Ranges

// How step 1 shows its results, on the page and in its report alike
// (degree-days, a dew point, a required resistance): as results are shown,
// at most three decimals, four significant digits below 1, no tail of zeros
// (4796, 4.598, 0.4903). What the user types is shown as its field shows it
// (ShownFieldDecimals).
inline int Step1ResultDecimals(double value)
{
    return QuorelAuxiliary::ShownValueDecimals(value, 3);
}

// How step 2 shows a construction's reduced resistance and heat transfer
// coefficient, in its trees and in its report alike (and the report a
// layer's resistance): the digits each has up to three decimals, four
// significant digits below 1, no tail of zeros (2.1, 0.4705, 2.125).
inline QString ConstructionValueText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

} // namespace QuorelHeatLoss
