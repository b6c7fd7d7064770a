/*
 * Fills the default texts of the module's data records and converts branch types and coolant
 * directions between numbers and translated texts. A number is the text's place in its list plus
 * one, so reordering a list changes what the numbers mean. Two further helpers search upwards from
 * 1 for an unused section number or branch name.
 */
#include "HD_DataTypes.h"

#include <QApplication>

#include <algorithm>

namespace QuorelHeatingDevices
{

namespace
{
// Without a loaded translation for the text, the source text comes back unchanged.
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}
} // namespace

CSectionData::CSectionData(int number) : id(number), izolationType(Tr("Полиэтилен вспененный"))
{
}

CDeviceCommonData::CDeviceCommonData()
    : deviceType(Tr("Биметаллические секционные радиаторы")),
      deviceModel(Tr("Образец биметаллический")),
      deviceMarka(Tr("500/80"))
{
}

CDeviceData::CDeviceData(int number)
{
    common.nomprib = number;
}

// The text has to agree with the default branchTypeIdx, BranchOnePipeVertical; change both
// together.
CBranchData::CBranchData(const QString& name) : branchId(name), branchTypeName(Tr("Однотрубная вертикальная"))
{
}

CHeatingDevicesData::CHeatingDevicesData() : coolantType(Tr("Вода"))
{
}

QString BranchTypeName(int type)
{
    switch (type)
    {
    case BranchTwoPipeVertical:
        return Tr("Двухтрубная вертикальная");
    case BranchTwoPipeHorizontal:
        return Tr("Двухтрубная горизонтальная (лучевая)");
    case BranchOnePipeVertical:
        return Tr("Однотрубная вертикальная");
    case BranchOnePipeHorizontal:
        return Tr("Однотрубная горизонтальная");
    default:
        return QString();
    }
}

QStringList BranchTypeNames()
{
    QStringList names;
    for (int type = BranchTwoPipeVertical; type <= BranchOnePipeHorizontal; ++type)
        names << BranchTypeName(type);
    return names;
}

int BranchTypeNumber(const QString& name)
{
    // indexOf gives -1 for an unknown text, which becomes 0; the text at index 2 gives 3,
    // BranchOnePipeVertical.
    return name.isEmpty() ? 0 : int(BranchTypeNames().indexOf(name)) + 1;
}

QStringList DirectionNames()
{
    return {Tr("Сверху-вниз"), Tr("Снизу-вверх"), Tr("Снизу-вниз")};
}

QString DirectionName(int direction)
{
    // value() returns an empty string outside the list, so directions 0 and 4 (indexes -1 and 3)
    // need no check.
    return DirectionNames().value(direction - 1);
}

int DirectionNumber(const QString& name)
{
    return name.isEmpty() ? 0 : int(DirectionNames().indexOf(name)) + 1;
}

bool IsOnePipeBranch(int type)
{
    return type == BranchOnePipeVertical || type == BranchOnePipeHorizontal;
}

int NextFreeSectionId(const std::vector<CSectionData>& sections)
{
    // The search ends because n sections can occupy at most n numbers; ids 1, 2 and 4 give 3.
    for (int id = 1;; ++id)
    {
        const bool used = std::any_of(sections.begin(), sections.end(),
                                      [id](const CSectionData& section) { return section.id == id; });
        if (!used)
            return id;
    }
}

QString NextDefaultBranchName(const std::vector<CBranchData>& branches)
{
    for (int n = 1;; ++n)
    {
        const QString name = Tr("Ветка %1").arg(n);
        const bool used = std::any_of(branches.begin(), branches.end(),
                                      [&name](const CBranchData& branch) { return branch.branchId == name; });
        if (!used)
            return name;
    }
}

} // namespace QuorelHeatingDevices
