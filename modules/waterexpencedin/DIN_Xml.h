#pragma once

#include "DIN_DataTypes.h"

#include "ChoiceValue.h"
#include "ProjectElementWriter.h"
#include "XmlValue.h"

#include <QDomDocument>
#include <QDomElement>

#include <limits>
#include <vector>

namespace QuorelWaterExpenceDin
{

// One range per quantity, shared by the page's fields and the reader of the
// project element.
namespace Ranges
{
using QuorelAuxiliary::CValueRange;
constexpr CValueRange Consumers = QuorelAuxiliary::CountRange;   // the consumers field
constexpr CValueRange DeviceCount = QuorelAuxiliary::CountRange; // a device row's count
// The flow of one device a database entry may give, l/s.
constexpr double MaxDeviceFlow = 100.0;
// The flows of a device row: the count times the device's flow, l/s.
constexpr CValueRange RowFlow{0.0, MaxDeviceFlow * DeviceCount.maximum};
// The daily demands (l/day) and design flows (l/s) the calculation writes:
// any finite amount that is not negative.
constexpr CValueRange Calculated{0.0, std::numeric_limits<double>::max()};
} // namespace Ranges

// Name of the module's element under the project's root.
QString DinElementName();

// Writes the module's element (as a project file holds it) without building
// a document.
void WriteDinElement(QuorelAuxiliary::CProjectElementWriter& writer, const CDinValues& values);

// Appends the module's children to its element.
void WriteDinElement(QDomDocument& document, QDomElement& element, const CDinValues& values);

// The module's element as it is appended to a project file.
QString DinElementText(const CDinValues& values);

// Reads the module's (present) element into values, which hold the
// new-project values beforehand; a value missing from the element keeps
// them. False when a number was out of its range or no number. A purpose
// the list lacks, an empty one too, is kept as stored and noted in kept
// (when given).
bool ReadDinElement(const QDomElement& element, CDinValues& values,
                    std::vector<QuorelModuleSkeleton::CKeptName>* kept = nullptr);

} // namespace QuorelWaterExpenceDin
