#pragma once

#include "PT_DataTypes.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelPipeThroughput
{

// The module's element of a project file and its one child.
QString PipeThroughputElementName(); // "QuorelPipeThroughput"
QString ProjectDataElementName();    // "ProjectData"

// Appends "Velocity", "Delta", "PipeType", "SystemType" and "AutoSystemType"
// (1 or 0) as value elements to parent, in this order.
void WriteProjectData(QDomDocument& document, QDomElement& parent, const PipeThroughputSettings& settings);

// Reads the five value elements of parent into settings. A missing value
// keeps what settings holds (the new-project value); a velocity or
// temperature difference outside its range or no number, an AutoSystemType
// other than 0 or 1, or a pipe or system type that is empty or that the
// program does not offer keeps it too, is noted for the message that names
// it (QuorelAuxiliary::NoteReadRefusal) and makes the answer false.
bool ReadProjectData(const QDomElement& parent, PipeThroughputSettings& settings);

// The text of the whole element as the module appends it to a project file.
QString PipeThroughputElementText(const PipeThroughputSettings& settings);

} // namespace QuorelPipeThroughput
