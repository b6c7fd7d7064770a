#pragma once

#include "ChoiceValue.h"
#include "HD_DataTypes.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QStringList>

#include <vector>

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

// What the reader checks the names a project holds against, and what it
// met: the list of a choice by its key (the system type's fixed texts
// always; a reference base's names where the module gives them), and the
// names kept as stored because their list lacks them (or they are empty),
// each with its element, attribute and text, for the module to say once. A
// name whose list is not given is taken as stored without a word (the
// dialogs show one the base lacks marked).
struct CChoiceReading
{
    QHash<QString, QStringList> lists;
    std::vector<QuorelModuleSkeleton::CKeptName> kept;
};

// Reads the element "root"/"QuorelHeatingDevices" of the document. A document
// without that element leaves the data as they are (new-project values).
// Every reader returns false when a number was no finite number or outside
// its physical range (a negative length or diameter, a section count beyond
// any device); such a value reads 0.
bool ReadHeatingDevicesData(const QDomDocument& doc, CHeatingDevicesData& data);
bool ReadHeatingDevicesElement(const QDomElement& element, CHeatingDevicesData& data,
                               CChoiceReading* reading = nullptr);

// ReadBranchData takes the Branch element itself; the others read the first
// child element of their name of the given node.
bool ReadBranchData(const QDomElement& branchElement, CBranchData& branch, CChoiceReading* reading = nullptr);
bool ReadDeviceCommonData(const QDomNode& parent, CDeviceCommonData& common, CChoiceReading* reading = nullptr);
bool ReadKLeakingData(const QDomNode& parent, CKLeakingData& leaking, CChoiceReading* reading = nullptr);
bool ReadHeatFluxCommonData(const QDomNode& parent, CHeatFluxCommonData& heatFlux, CChoiceReading* reading = nullptr);
bool ReadHeatFluxData(const QDomNode& parent, CHeatFluxData& run, CChoiceReading* reading = nullptr);
bool ReadSections(const QDomNode& parent, std::vector<CSectionData>& sections, CChoiceReading* reading = nullptr);
bool ReadSectionData(const QDomNode& parent, CSectionData& section, CChoiceReading* reading = nullptr);

} // namespace QuorelHeatingDevices
