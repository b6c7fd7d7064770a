#pragma once

#include "ProjectData.h"

#include <QDomDocument>
#include <QString>

#include <set>

namespace QuorelProject
{

// The ten building types a project can use.
std::set<QuorelInterfaces::BuildingType> BuildingTypeCatalogue();

// The element "QuorelProjectManager" as the project file holds it: twelve
// value elements and one "BuildingType" element per building type, its
// attributes in the order Id, Name, Air, Vent.
QString ProjectDataText(const QuorelInterfaces::ProjectData& data);
// The name of that element.
QString ProjectDataElementName();

enum ElementResult
{
    ElementRead,      // the element was read
    ElementAbsent,    // no element: the record was left as it was
    ElementMalformed  // read as far as possible, but something in it was broken
};

// Reads the element under "root" of a project document into the record. The
// texts and building types found are set; the record is not reset first.
// A value element without its "value" attribute, or a building type whose
// Id is no whole number from 1 or whose Air or Vent is no number from 0 to
// 100, makes the element malformed; the first such value is noted
// (QuorelAuxiliary::NoteReadRefusal) with its element and attribute.
ElementResult ReadProjectData(const QDomDocument& document, QuorelInterfaces::ProjectData* data);

} // namespace QuorelProject
