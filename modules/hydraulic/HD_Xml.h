#pragma once

#include "HD_DataTypes.h"
#include "HD_Fields.h"

#include <QDomDocument>
#include <QDomElement>

#include <vector>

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

// The network's choices as the project holds them (the page's combo boxes
// are views of them): a new project's are a heating system of dependent
// connection, no coolant chosen yet and the code roughness of new steel.
struct CNetworkChoices
{
    QString systemType = Choices::Heating();
    QString connectionType = Choices::Dependent();
    QString coolantType;
    double newSteelRoughness = 0.5;

    bool operator==(const CNetworkChoices& other) const
    {
        return systemType == other.systemType && connectionType == other.connectionType
            && coolantType == other.coolantType && newSteelRoughness == other.newSteelRoughness;
    }
    bool operator!=(const CNetworkChoices& other) const { return !(*this == other); }
};

// What the module's element holds: the choices and the branches.
struct CNetworkData
{
    CNetworkChoices choices;
    const TBranchSet* branches = nullptr;
};

// A stored choice the program does not know: the element that holds it and
// its text. The record keeps it as stored; the page shows it marked and
// says it.
struct CUnknownChoice
{
    QString element; // path below "root", "QuorelHydraulic/SystemType"
    QString text;
};

// Writers append the record's values (and child records) to the element the
// caller created; the caller appends it.
void WriteHydraulicBranch(QDomDocument& doc, QDomElement& element, const CBranchData& branch);
// A branch as the project file holds it, as text (what a dialog or the page
// compares to see whether a branch or a section really changed).
QString BranchText(const CBranchData& branch);
// A section, and a local resistance, as the project file holds them (their
// element with its values and child records): what a record dialog
// compares with the record it was shown with.
QString RecordText(const CSectionData& section);
QString RecordText(const CKmsElementData& kms);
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
// The choices of the module's element, each text kept as stored, known or
// not; a choice the element lacks (an older file) keeps what choices held.
// False when the roughness was no number or outside its range.
bool ReadNetworkChoices(const QDomElement& element, CNetworkChoices& choices);
// The choices the program does not know: a system or connection type its
// list lacks, a coolant the coolant database's names lack (any, when the
// names are not known), an empty one.
std::vector<CUnknownChoice> UnknownChoices(const CNetworkChoices& choices, const QStringList& coolants);

} // namespace QuorelHydraulic
