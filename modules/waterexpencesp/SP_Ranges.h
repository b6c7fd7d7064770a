#pragma once

#include "XmlValue.h"

#include <limits>

class QDoubleSpinBox;
class QSpinBox;
class QString;
class QWidget;

namespace QuorelWaterExpenceSP
{

// One range per quantity: the field of a dialog that takes a value and the
// project reader that reads it back use the same range, so what a dialog
// accepts the reader accepts, and what the reader refuses cannot be typed.
namespace Ranges
{
using QuorelAuxiliary::CValueRange;

// Section.
constexpr CValueRange DrainFlow{0.0, 100000.0};     // MaxExpense, l/s of one device
constexpr CValueRange TemperatureDrop{0.1, 100.0};  // TempDelta, degC
// Circulation pipe.
constexpr CValueRange PipeDiameter{0.0, 100000.0};  // DiameterExternal, mm
constexpr CValueRange PipeLength{0.0, 100000.0};    // Length, m
constexpr CValueRange AmbientTemperature{-100.0, 100.0}; // Temp, degC
// Consumer.
constexpr CValueRange DrawDuration{0.1, 100000.0};  // h
constexpr CValueRange DeviceCount{1.0, 100000.0, true};
constexpr CValueRange ConsumerCount{1.0, 100000.0, true};
constexpr CValueRange WateringArea{0.0, 100000.0};  // m2
constexpr CValueRange WateringCount{0.0, 100000.0, true}; // waterings a day
constexpr CValueRange TapCount{0.0, 100000.0, true};
constexpr CValueRange PoolPercent{0.0, 100.0};      // % of the volume a day
constexpr CValueRange PoolVolume{0.0, 100000.0};    // m3
constexpr CValueRange PoolTime{1.0, 24.0};          // h a day
constexpr CValueRange Seats{1.0, 100000.0, true}; // a count of seats: whole
constexpr CValueRange SeatingsPerHour{0.0, 100000.0};
constexpr CValueRange EnterpriseKind{0.0, 2.0, true};
constexpr CValueRange CalculationKind{0.0, 1.0, true};
// A flag: 0 or 1, nothing else.
constexpr CValueRange Flag{0.0, 1.0, true};
// As stored: a record made from an identifier holds 0 devices, 0 consumers
// and no draw duration until its dialog gives them (the calculation counts
// nothing for them), and is written and read back so.
constexpr CValueRange StoredDeviceCount{0.0, DeviceCount.maximum, true};
constexpr CValueRange StoredConsumerCount{0.0, ConsumerCount.maximum, true};
constexpr CValueRange StoredDrawDuration{0.0, DrawDuration.maximum};
// The conventional dishes a day of a catering enterprise: its consumer
// count as stored.
constexpr CValueRange DishCount = StoredConsumerCount;
// Identifiers of consumers and circulation pipes (0: none given).
constexpr CValueRange Identifier{0.0, 2147483647.0, true};
// Norms taken from the consumer database (l/day, l/h, l/s), never typed.
constexpr CValueRange Norm = QuorelAuxiliary::NonNegative;
// Values the calculation writes and recomputes after every load: any finite
// number it may have written is read back.
constexpr CValueRange Calculated{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

} // namespace Ranges

// Binds a spin box to the range of its quantity: its bounds and a tool tip
// that names them.
void SetSpinRange(QDoubleSpinBox* box, QuorelAuxiliary::CValueRange range);
void SetSpinRange(QSpinBox* box, QuorelAuxiliary::CValueRange range);
// The range a spin box takes.
QuorelAuxiliary::CValueRange SpinRange(const QDoubleSpinBox* box);
QuorelAuxiliary::CValueRange SpinRange(const QSpinBox* box);

// The number boxes of a dialog: each refuses what it cannot hold with the
// module's title, naming the field by the caption beside it, and shows its
// numbers with a decimal point.
void PrepareNumberBoxes(QWidget* dialog, const QString& title);
// The caption of a box: the label beside it in its grid, without its colon.
QString FieldCaption(const QWidget* box);

} // namespace QuorelWaterExpenceSP
