#pragma once

#include <QString>

#include <set>

namespace QuorelHydraulic
{

// One local-resistance element of a section: an item of the local-resistance
// database taken a number of times. Which database level each of the three
// choice texts holds depends on the element group (see CKmsDialog).
class CKmsElementData
{
public:
    explicit CKmsElementData(int id = 0) : KMSId(id) {}
    bool operator<(const CKmsElementData& other) const { return KMSId < other.KMSId; }

    int KMSId = 0;                       // number within the section; the key
    QString TypeDevice;                  // element group (category of the database)
    QString SubTypeDevice;               // the picker's second choice
    QString DiameterPass;                // the picker's third choice
    QString Type_Number;                 // the picker's fourth choice
    int QuantityHomogeneousElement = 1;  // number of like elements
    double KMSSumResult = 0.0;           // coefficient of all like elements together
    double KMSElement = 0.0;             // coefficient of one element
};

using TKmsElementSet = std::set<CKmsElementData>;

// One pipe section of a branch.
class CSectionData
{
public:
    explicit CSectionData(const QString& name = QString()) : SectionName(name) {}
    bool operator<(const CSectionData& other) const { return SectionName < other.SectionName; }

    QString SectionName;
    QString PipeMaterial;
    QString AsperityMode;               // "По СНиП", "По паспорту труб" or "Другой"
    double Asperity = 0.0;              // equivalent roughness, mm
    double DiameterInner = 0.0;         // mm
    double Temperature = 0.0;           // °C
    double ExpenseVolume = 0.0;         // l/s
    double ExpenseMass = 0.0;           // kg/s
    int CalculateThermalStream = 0;     // 1: the flow follows from TermalStream and DeltaC
    double Length = 0.0;                // m
    double Speed = 0.0;                 // m/s
    double Re = 0.0;
    double IndexKrit = 0.0;             // Re k / d
    double Lambda = 0.0;                // friction factor
    double DynamicPressure = 0.0;       // Pa
    double LinearLossesPressure = 0.0;  // Pa
    double DifferenceHeights = 0.0;     // rise of the end over the start, m
    double GravitationalLosses = 0.0;   // Pa
    double TotalLossesPressure = 0.0;   // Pa
    double HeatCapacity = 0.0;          // J/(kg K)
    double Compactness = 0.0;           // kg/m3
    double Viscosity = 0.0;             // mm2/s
    double LossesLocalResistance = 0.0; // Pa
    double TermalStream = 0.0;          // W
    double DeltaC = 1.0;                // K
    double SumKMS = 0.0;
    TKmsElementSet Elements;
};

using TSectionSet = std::set<CSectionData>;

// One branch (ring) of the network with the sums over its sections.
class CBranchData
{
public:
    explicit CBranchData(const QString& name = QString()) : BranchName(name) {}
    bool operator<(const CBranchData& other) const { return BranchName < other.BranchName; }

    QString BranchName;
    double TotalLinearLossesPressure = 0.0;
    double TotalLossesPressureLocalResistance = 0.0;
    double TotalGravitationalLossesPressure = 0.0;
    double TotalLossesPressureBranch = 0.0;
    double TotalLength = 0.0;
    TSectionSet Sections;
};

using TBranchSet = std::set<CBranchData>;

// The name of a new item of a list: the pattern (with %1) filled with one
// more than the largest number found as the last blank-separated word of the
// existing names (a word that is no number counts 0).
template <class Set, class NameOf>
QString DefaultItemName(const QString& pattern, const Set& items, NameOf nameOf);

int LastNumberOfName(const QString& name);

template <class Set, class NameOf>
QString DefaultItemName(const QString& pattern, const Set& items, NameOf nameOf)
{
    int largest = 0;
    for (const auto& item : items)
    {
        const int number = LastNumberOfName(nameOf(item));
        if (number > largest)
            largest = number;
    }
    return pattern.arg(largest + 1);
}

// The smallest positive id no element of the set carries.
int NextFreeKmsId(const TKmsElementSet& elements);

// The five branch sums over its sections.
void UpdateBranchTotals(CBranchData& branch);

} // namespace QuorelHydraulic
