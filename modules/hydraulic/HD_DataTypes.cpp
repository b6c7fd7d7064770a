/*
 * Small helpers for the network's data records: numbering for new items and the sums a branch
 * keeps over its sections.
 */
#include "HD_DataTypes.h"

#include <QStringList>

namespace QuorelHydraulic
{

// "Участок 12" gives 12; an empty name gives 0.
int LastNumberOfName(const QString& name)
{
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return 0;
    bool ok = false;
    const int number = words.last().toInt(&ok, 10);
    return ok ? number : 0;
}

// Probing by id works because the set orders elements by KMSId alone; ids 1, 2 and 4 give 3.
int NextFreeKmsId(const TKmsElementSet& elements)
{
    int id = 1;
    while (elements.count(CKmsElementData(id)) != 0)
        ++id;
    return id;
}

// Adds up stored section results without recalculating them, so sections must be calculated first;
// no sections give zeros.
void UpdateBranchTotals(CBranchData& branch)
{
    double linear = 0.0;
    double local = 0.0;
    double gravitational = 0.0;
    double total = 0.0;
    double length = 0.0;
    for (const CSectionData& section : branch.Sections)
    {
        linear += section.LinearLossesPressure;
        local += section.LossesLocalResistance;
        gravitational += section.GravitationalLosses;
        total += section.TotalLossesPressure;
        length += section.Length;
    }
    branch.TotalLinearLossesPressure = linear;
    branch.TotalLossesPressureLocalResistance = local;
    branch.TotalGravitationalLossesPressure = gravitational;
    branch.TotalLossesPressureBranch = total;
    branch.TotalLength = length;
}

} // namespace QuorelHydraulic
