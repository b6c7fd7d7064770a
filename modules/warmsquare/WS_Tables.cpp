/*
 * Builds the fixed lookup tables for undersides, base types and fence schemes, and lists their
 * names for selection. The constructor turns the static rows into sorted containers keyed by the
 * Russian names, and FindScheme picks one scheme by name and canopy flag. The name lists read one
 * shared table object of their own, so their order follows the containers' string ordering and not
 * the order of the rows below.
 */
#include "WS_Tables.h"

#include <QString>

namespace QuorelWarmSquare
{

namespace
{

// The names of the tables' rows are keys: projects store them and the page
// and calculation compare with them, so a translation of the program's texts
// must not change them.
QString Key(const char* text)
{
    return QString::fromUtf8(text);
}

struct CSchemeRow
{
    unsigned int id;
    const char* description;
    double k1;
    double k2;
    // File name only; the constructor puts the directory in front of it.
    const char* picture;
    bool needDelOnHeight;
    bool withCover;
};

// Snow-transfer and snowfall coefficients of the fence schemes: n without
// canopy, 11 n with it.
const CSchemeRow SchemeRows[] = {
    {1, "Без ограждений", 0.12, 1.0, "1.bmp", false, false},
    {11, "Без ограждений", 0.1, 0.25, "11.bmp", false, true},
    {2, "Одно короткое ограждение", 0.2, 0.25, "2.bmp", true, false},
    {22, "Одно короткое ограждение", 0.08, 0.06, "22.bmp", true, true},
    {3, "Одно длинное ограждение", 0.23, 0.27, "3.bmp", true, false},
    {33, "Одно длинное ограждение", 0.17, 0.08, "33.bmp", true, true},
    {4, "Два коротких ограждения", 0.1, 0.23, "4.bmp", true, false},
    {44, "Два коротких ограждения", 0.078, 0.057, "44.bmp", true, true},
    {5, "L-образное ограждение", 0.25, 0.2, "5.bmp", true, false},
    {55, "L-образное ограждение", 0.19, 0.05, "55.bmp", true, true},
    {6, "Два длинных ограждения ", 0.09, 0.21, "6.bmp", true, false},
    {66, "Два длинных ограждения ", 0.073, 0.053, "66.bmp", true, true},
    {7, "П-образное длинное ограждение", 0.14, 0.15, "7.bmp", true, false},
    {77, "П-образное длинное ограждение", 0.108, 0.038, "77.bmp", true, true},
    {8, "П-образное короткое ограждение", 0.15, 0.18, "8.bmp", true, false},
    {88, "П-образное короткое ограждение", 0.12, 0.045, "88.bmp", true, true},
    {9, "Сплошное ограждение", 0.023, 0.12, "9.bmp", true, false},
    {99, "Сплошное ограждение", 0.019, 0.0, "99.bmp", false, true},
};

} // namespace

CSquareTables::CSquareTables(const QString& pictureDir)
{
    Downsides.emplace(Key("Обдувается ветром"), 0.0435);
    Downsides.emplace(Key("Не обдувается ветром"), 0.0625);
    Downsides.emplace(Key("В помещении"), 0.115);

    SquareTypes.emplace(Key("По грунту"), 1);
    SquareTypes.emplace(Key("По перекрытию или покрытию"), 0);

    // A multiset keeps equal descriptions in insertion order, so the row without canopy must stay
    // ahead of its canopy twin in SchemeRows; FindScheme steps from the first to the second.
    for (const CSchemeRow& row : SchemeRows)
        Schemes.insert(CSquareSchemeData(Key(row.description), row.id, row.k1, row.k2,
                                         pictureDir + QStringLiteral("/Modules/QuorelWarmSquare/") + QString::fromUtf8(row.picture),
                                         row.needDelOnHeight, row.withCover));
}

// On false, scheme is left untouched.
bool CSquareTables::FindScheme(const QString& description, bool withCover, CSquareSchemeData& scheme) const
{
    CSquareSchemeData key;
    key.Description = description;
    // The comparison looks at the description alone, so this lands on the first entry of the pair
    // whatever the canopy flag.
    auto it = Schemes.lower_bound(key);
    if (it == Schemes.end() || it->Description != description)
        return false;
    if (it->WithCover != withCover)
    {
        // For "Сплошное ограждение" with canopy, the search lands on id 9 and this step reaches id
        // 99.
        ++it;
        if (it == Schemes.end() || it->WithCover != withCover)
            return false;
    }
    scheme = *it;
    return true;
}

namespace
{

const CSquareTables& NameTables()
{
    // Built on the first call and then shared. Its picture paths lack the directory, so use it for
    // names only.
    static const CSquareTables tables;
    return tables;
}

} // namespace

QStringList SchemeNames()
{
    QStringList names;
    // Both canopy variants share a description, so 18 entries give 9 names.
    for (const CSquareSchemeData& scheme : NameTables().Schemes)
        if (!names.contains(scheme.Description))
            names << scheme.Description;
    return names;
}

QStringList SquareTypeNames()
{
    QStringList names;
    // Map keys are unique, so no duplicate check is needed here.
    for (const auto& entry : NameTables().SquareTypes)
        names << entry.first;
    return names;
}

QStringList DownsideNames()
{
    QStringList names;
    for (const auto& entry : NameTables().Downsides)
        names << entry.first;
    return names;
}

} // namespace QuorelWarmSquare
