#pragma once

#include "HD_DataTypes.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelAuxiliary
{
class CProjectElementWriter;
}

namespace QuorelHydraulic
{

// Element names of the module's part of the project file.
namespace XmlNames
{
inline QString Module() { return QStringLiteral("QuorelHydraulic"); }
inline QString Branch() { return QStringLiteral("Branch"); }
inline QString Section() { return QStringLiteral("Section"); }
inline QString Kms() { return QStringLiteral("KMS"); }
} // namespace XmlNames

// What the module's element holds: the page's choices and the branches.
struct CNetworkData
{
    QString systemType;
    QString connectionType;
    QString coolantType;
    double newSteelRoughness = 0.5;
    const TBranchSet* branches = nullptr;
};

// Writers append the record's values (and child records) to the element the
// caller created; the caller appends it.
void WriteHydraulicBranch(QDomDocument& doc, QDomElement& element, const CBranchData& branch);
// A branch as the project file holds it, as text (what a dialog or the page
// compares to see whether a branch or a section really changed).
QString BranchText(const CBranchData& branch);
void WriteHydraulicModule(QDomDocument& doc, QDomElement& element, const CNetworkData& network);
// The module's element as the project file holds it, written straight as
// text (no document is built).
void WriteHydraulicModuleTo(QuorelAuxiliary::CProjectElementWriter& writer, const CNetworkData& network);

// Readers fill a fresh record. A missing value gives "" or 0; a child record
// whose key repeats one already read is dropped. False when a number was no
// finite number or outside its physical range (a negative length or
// diameter, a count beyond any network); such a number reads 0.
bool ReadKmsElement(const QDomElement& element, CKmsElementData& kms);
bool ReadHydraulicSection(const QDomElement& element, CSectionData& section);
bool ReadHydraulicBranch(const QDomElement& element, CBranchData& branch);

} // namespace QuorelHydraulic
