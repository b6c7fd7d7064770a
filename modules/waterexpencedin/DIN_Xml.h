#pragma once

#include "DIN_DataTypes.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelWaterExpenceDin
{

// Name of the module's element under the project's root.
QString DinElementName();

// Appends the module's children to its element.
void WriteDinElement(QDomDocument& document, QDomElement& element, const CDinValues& values);

// The module's element as a document of its own, as it is appended to a project file.
QString DinElementText(const CDinValues& values);

// Reads the module's (present) element into values, which hold the
// new-project values beforehand; a value missing from the element keeps
// them. False when a number was out of its range or no number.
bool ReadDinElement(const QDomElement& element, CDinValues& values);

} // namespace QuorelWaterExpenceDin
