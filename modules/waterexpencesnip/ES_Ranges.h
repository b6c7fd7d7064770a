// One range per quantity of the SNiP water module: the field of a dialog
// that takes a value and the project reader that reads it back use the same
// range, so what a dialog accepts the reader accepts, and what the reader
// refuses cannot be typed.

#pragma once

#include "XmlValue.h"

#include <QString>

namespace QuorelWaterExpenceSnip
{

namespace Ranges
{
using QuorelAuxiliary::CValueRange;

// Section.
constexpr CValueRange ColdWaterTemperature{0.0, 100.0}; // TempWinterXVS, TempSummerXVS, degC
constexpr CValueRange PoolPercent{0.0, 100.0};          // % of the volume a day
constexpr CValueRange PoolTime{0.0, 24.0};              // h a day
constexpr CValueRange PoolVolume{0.0, 1e6};             // m3
// Circulation run.
constexpr CValueRange RunLength = QuorelAuxiliary::LengthRange; // m
constexpr CValueRange RunDiameter{0.0, 1e4};                    // mm
constexpr CValueRange RunTemperature = QuorelAuxiliary::TemperatureRange; // air around the pipe, degC
constexpr CValueRange RunIsolation{0.0, 1.0};                   // 0 bare, 0.6 insulated
// Consumer group: devices, devices without hot water, consumers, seats,
// waterings a day and taps are counts within MaxGroupCount.
constexpr CValueRange GroupCount{0.0, 1e6, true};
constexpr CValueRange Shift{0.0, 24.0};            // h of a day, not only whole hours
constexpr CValueRange Seatings{0.0, 1e6};          // seatings per hour of a catering seat
constexpr CValueRange WateringArea = QuorelAuxiliary::AreaRange; // m2
// The number of a group or a run within its section (unique there; the
// dialog gives 1, 2, ...), and a flag (0 or 1): whole numbers only.
constexpr CValueRange RecordNumber{0.0, 1e6, true};
constexpr CValueRange Flag{0.0, 1.0, true};
// Norms from the consumer database and values the calculation writes.
constexpr CValueRange Calculated = QuorelAuxiliary::AnyValue;

// The range of a value element of a section, a group or a run, by its
// element name; Calculated for a value no one types.
CValueRange OfElement(const QString& name);

} // namespace Ranges

} // namespace QuorelWaterExpenceSnip
