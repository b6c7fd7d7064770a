#pragma once

#include "HD_DataTypes.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>

namespace QuorelAuxiliary
{
class CProjectElementOutput;
}

namespace QuorelHeatingDevices
{

namespace XmlNames
{
inline QString Module() { return QStringLiteral("QuorelHeatingDevices"); }
}

// The module's element: created and appended to the document as its top element.
void WriteHeatingDevicesData(QDomDocument& doc, const CHeatingDevicesData& data);
// The module's attributes and branches written into an existing element.
void WriteHeatingDevicesElement(QDomDocument& doc, QDomElement& element, const CHeatingDevicesData& data);
// The module's element as project-file text (indentation 1), every
// element's attributes in writing order; written straight as text (no
// document is built), whole or a piece at a time.
QString HeatingDevicesElementText(const CHeatingDevicesData& data);
void WriteHeatingDevicesElementTo(QuorelAuxiliary::CProjectElementOutput& output, const CHeatingDevicesData& data);

// One record as the project file holds it: its element, attributes and
// children as the module's element writes them. A record dialog compares
// the record it would give with the one it was shown with by these texts.
QString RecordText(const CBranchData& branch);
QString RecordText(const CSectionData& section);
// Every section of the list, in its order.
QString RecordText(const std::vector<CSectionData>& sections);
QString RecordText(const CKLeakingData& leaking);
QString RecordText(const CHeatFluxData& run);
QString RecordText(const CHeatFluxCommonData& heatFlux);

// Reads the element "root"/"QuorelHeatingDevices" of the document. A document
// without that element leaves the data as they are (new-project values).
// Every reader returns false when a number was no finite number or outside
// its physical range (a negative length or diameter, a section count beyond
// any device); such a value reads 0.
bool ReadHeatingDevicesData(const QDomDocument& doc, CHeatingDevicesData& data);
bool ReadHeatingDevicesElement(const QDomElement& element, CHeatingDevicesData& data);

// ReadBranchData takes the Branch element itself; the others read the first
// child element of their name of the given node.
bool ReadBranchData(const QDomElement& branchElement, CBranchData& branch);
bool ReadDeviceCommonData(const QDomNode& parent, CDeviceCommonData& common);
bool ReadKLeakingData(const QDomNode& parent, CKLeakingData& leaking);
bool ReadHeatFluxCommonData(const QDomNode& parent, CHeatFluxCommonData& heatFlux);
bool ReadHeatFluxData(const QDomNode& parent, CHeatFluxData& run);
bool ReadSections(const QDomNode& parent, std::vector<CSectionData>& sections);
bool ReadSectionData(const QDomNode& parent, CSectionData& section);

} // namespace QuorelHeatingDevices
