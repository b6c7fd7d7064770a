/*
 * Holds the table of building purposes and the containers that the calculation and the report
 * read. The purposes are built once, on first use, and looked up by name, while their ids select
 * the peak flow formula. A device list keeps its rows in a vector with a hash of name to position
 * beside it, and a change to the rows has to leave the two in step. Comparing two CDinValues
 * covers the inputs and the stored results but not the two sums.
 */
#include "DIN_DataTypes.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace QuorelWaterExpenceDin
{

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

PurposeSet BuildPurposes()
{
    PurposeSet purposes;
    purposes.insert({1, Tr("Жилое с ванными"), Tr("человек"), 120, 200});
    purposes.insert({2, Tr("Жилое с душами"), Tr("человек"), 80, 150});
    purposes.insert({3, Tr("Гостиница"), Tr("спальное место"), 200, 600});
    purposes.insert({4, Tr("Гостиница люкс"), Tr("номер"), 1100, 1100});
    purposes.insert({5, Tr("Санаторий"), Tr("человек"), 200, 600});
    purposes.insert({6, Tr("Пансионат"), Tr("человек"), 200, 600});
    purposes.insert({7, Tr("Школа"), Tr("ученик"), 5, 5});
    purposes.insert({8, Tr("Детский сад"), Tr("ребенок"), 100, 120});
    purposes.insert({9, Tr("Офис"), Tr("сотрудник"), 40, 60});
    purposes.insert({10, Tr("Торговый центр"), Tr("м2"), 3, 5});
    purposes.insert({11, Tr("Кафе"), Tr("посетитель"), 15, 20});
    purposes.insert({12, Tr("Ресторан"), Tr("посетитель"), 20, 100});
    purposes.insert({13, Tr("Спортивный комплекс"), Tr("человек"), 20, 30});
    purposes.insert({14, Tr("Бытовые помещения промзданий"), Tr("человек"), 60, 90});
    purposes.insert({15, Tr("Больница"), Tr("больной"), 250, 650});
    return purposes;
}
} // namespace

QString DefaultPurposeName()
{
    // Has to be the same source text as an entry of BuildPurposes: FindPurpose matches the exact
    // name, and a new CDinValues starts with this one.
    return Tr("Жилое с ванными");
}

const PurposeSet& BuildingPurposes()
{
    // The names are translated at the first call and keep that language. The set does not change
    // afterwards, so pointers returned by FindPurpose stay valid.
    static const PurposeSet purposes = BuildPurposes();
    return purposes;
}

const BuildingPurpose* FindPurpose(const QString& name)
{
    const PurposeSet& purposes = BuildingPurposes();
    const auto it = purposes.find(BuildingPurpose(name));
    return it == purposes.end() ? nullptr : &*it;
}

DeviceList::DeviceList(std::initializer_list<DeviceRow> rows)
{
    for (const DeviceRow& row : rows)
        insert(row);
}

bool DeviceList::insert(const DeviceRow& row)
{
    if (m_index.contains(row.name))
        return false;
    // The size before push_back is the position of the new row: with two rows present, the third
    // gets 2.
    m_index.insert(row.name, m_rows.size());
    m_rows.push_back(row);
    return true;
}

DeviceList::const_iterator DeviceList::find(const QString& name) const
{
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? m_rows.end() : m_rows.begin() + std::ptrdiff_t(it.value());
}

void DeviceList::replace(const DeviceRow& row)
{
    // A row overwritten in place keeps its name and position, so the index needs no update.
    const auto it = m_index.constFind(row.name);
    if (it == m_index.constEnd())
        insert(row);
    else
        m_rows[it.value()] = row;
}

void DeviceList::clear()
{
    m_rows.clear();
    m_index.clear();
}

void DeviceList::reserve(std::size_t size)
{
    m_rows.reserve(size);
    // Capped before the cast, since a size above INT_MAX does not fit an int.
    m_index.reserve(int(std::min<std::size_t>(size, std::size_t(INT_MAX))));
}

bool CDinValues::operator==(const CDinValues& other) const
{
    if (devices.size() != other.devices.size())
        return false;
    // Order counts: the same rows listed differently are unequal. Only a is checked against its
    // end, so the size comparison above must come first. Flows are compared exactly, without a
    // tolerance.
    for (auto a = devices.begin(), b = other.devices.begin(); a != devices.end(); ++a, ++b)
    {
        if (a->name != b->name || a->count != b->count || a->coldFlow != b->coldFlow || a->hotFlow != b->hotFlow)
            return false;
    }
    return consumerNumber == other.consumerNumber && expColdWaterMin == other.expColdWaterMin
        && expHotWaterMin == other.expHotWaterMin && expColdWaterMax == other.expColdWaterMax
        && expHotWaterMax == other.expHotWaterMax && expenditureCalcHot == other.expenditureCalcHot
        && expenditureCalcCold == other.expenditureCalcCold && buildingType == other.buildingType;
}

} // namespace QuorelWaterExpenceDin
