#pragma once

#include "ProjectData.h"

#include <QDomDocument>
#include <QString>

#include <set>

namespace QuorelProject
{

// The ten building types a project can use.
std::set<QuorelInterfaces::BuildingType> BuildingTypeCatalogue();

// The element "QuorelProjectManager" of the project file: twelve value
// elements and one "BuildingType" element per building type.
QDomDocument ProjectDataDocument(const QuorelInterfaces::ProjectData& data);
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
// Id, Air or Vent is not a number, makes the element malformed.
ElementResult ReadProjectData(const QDomDocument& document, QuorelInterfaces::ProjectData* data);

} // namespace QuorelProject
