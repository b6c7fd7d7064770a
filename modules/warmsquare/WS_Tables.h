#pragma once

#include "WS_DataTypes.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace QuorelWarmSquare
{

// Fence schemes ordered by description; each description twice, the entry
// without canopy first.
struct CSchemeLess
{
    bool operator()(const CSquareSchemeData& a, const CSquareSchemeData& b) const
    {
        return a.Description < b.Description;
    }
};
typedef std::multiset<CSquareSchemeData, CSchemeLess> TSchemeTable;
typedef std::map<QString, double> TDownsideTable;      // name -> underside resistance, m2 K/W
typedef std::map<QString, int> TSquareTypeTable;       // name -> 1 on the ground, 0 on a slab

// The fixed reference tables of the open area, built once per module.
class CSquareTables
{
public:
    // pictureDir: the directory that holds the scheme pictures, without the
    // trailing slash.
    explicit CSquareTables(const QString& pictureDir = QString());

    TDownsideTable Downsides;
    TSquareTypeTable SquareTypes;
    TSchemeTable Schemes;

    // The scheme of that description and canopy flag; false when there is none.
    bool FindScheme(const QString& description, bool withCover, CSquareSchemeData& scheme) const;
};

// The names of the fixed tables, each once, in the order the lists of step
// 1 show them: the fence schemes' descriptions, the base types and the
// undersides. The project stores one of each.
QStringList SchemeNames();
QStringList SquareTypeNames();
QStringList DownsideNames();

} // namespace QuorelWarmSquare
