#include "RadiatorValvesDatabase.h"

#include "DeferredRead.h"
#include "NumberedGroupTable.h"
#include "RedactorSupport.h"
#include "ReferenceRanges.h"

#include <QApplication>

#include "editors/RadiatorValvesRedactorDialog.h"

namespace QuorelRadiatorValvesDatabase
{

CRadiatorValveEntry::CRadiatorValveEntry(int id, double koef, const QString& description, const QString& model,
                                         const QString& vendor, const QString& setupType)
    : id(id), koef(koef), vendor(vendor), model(model), setupType(setupType), description(description)
{
}

void CRadiatorValveEntry::AssignValues(const CRadiatorValveEntry& other)
{
    koef = other.koef;
    vendor = other.vendor;
    model = other.model;
    setupType = other.setupType;
    description = other.description;
}

bool CRadiatorValveEntry::IsUsable() const
{
    return QuorelDatabase::NumberFault(koef, QuorelDatabase::Ranges::ValveCapacity).isEmpty();
}

void CRadiatorValveGroup::RemoveValve(const CRadiatorValveEntry& valve)
{
    QuorelDatabase::EraseFirstIf(valves, [&](const CRadiatorValveEntry& v) { return v.id == valve.id; });
}

CRadiatorValvesDatabase::CRadiatorValvesDatabase()
{
    m_tableName = QStringLiteral("RADIATOR_VALVES");
    m_caption = QApplication::tr("Радиаторная арматура");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CRadiatorValvesDatabase::~CRadiatorValvesDatabase() = default;

int CRadiatorValvesDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseRadiatorValves;
}

void CRadiatorValvesDatabase::ShowRedactor()
{
    std::vector<CRadiatorValveGroup> groups = GetTableGroups();
    if (!QuorelDatabase::RunRedactor<CRadiatorValvesRedactorDialog>(groups, m_caption))
        return;
    SetTableGroups(std::move(groups));
    SaveTable();
}

std::vector<CRadiatorValveGroup> CRadiatorValvesDatabase::GetTableGroups() const
{
    std::vector<CRadiatorValveGroup> groups = m_groups;
    for (CRadiatorValveGroup& group : groups)
        QuorelDatabase::TakeBack(group.valves, group.heldBack);
    return groups;
}

void CRadiatorValvesDatabase::SetTableGroups(std::vector<CRadiatorValveGroup> groups)
{
    for (CRadiatorValveGroup& group : groups)
        QuorelDatabase::HoldBackAgain(group.valves, group.heldBack,
                                      [](const CRadiatorValveEntry& valve) { return valve.IsUsable(); });
    m_groups = std::move(groups);
}

CRadiatorValveGroup* CRadiatorValvesDatabase::FindGroup(const QString& groupName)
{
    return QuorelDatabase::FindGroupNamed(m_groups, groupName);
}

const CRadiatorValveGroup* CRadiatorValvesDatabase::FindGroup(const QString& groupName) const
{
    return QuorelDatabase::FindGroupNamed(m_groups, groupName);
}

void CRadiatorValvesDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    const int idColumn = reader.RequiredColumn("id");
    const int koefColumn = reader.RequiredColumn("koef");
    const int vendorColumn = reader.RequiredColumn("vendor");
    const int modelColumn = reader.RequiredColumn("model");
    const int setupColumn = reader.RequiredColumn("setupType");
    const int descriptionColumn = reader.RequiredColumn("description");
    std::vector<CRadiatorValveGroup> groups;
    QuorelDatabase::ReadNumberedGroups(reader, groups, &CRadiatorValveGroup::valves, [&] {
                                           // A capacity out of its range is said with the valve's
                                           // name; the valve is then held back.
                                           reader.CheckedNumber(koefColumn, QuorelDatabase::Ranges::ValveCapacity,
                                                                QStringList{reader.Text(vendorColumn),
                                                                            reader.Text(modelColumn)}
                                                                    .join(QLatin1Char(' '))
                                                                    .simplified());
                                           return CRadiatorValveEntry(
                                               reader.Int(idColumn), reader.Double(koefColumn),
                                               reader.Text(descriptionColumn), reader.Text(modelColumn),
                                               reader.Text(vendorColumn), reader.Text(setupColumn));
                                       });
    SetTableGroups(std::move(groups));
}

bool CRadiatorValvesDatabase::SaveTable()
{
    const QString insertValve = QStringLiteral(
        "insert INTO %1 (id, koef, vendor, model, setupType, description) VALUES(:id, :koef, :vendor, :model, "
        ":setupType, :description)");
    const std::vector<CRadiatorValveGroup> groups = GetTableGroups();
    return QuorelDatabase::SaveNumberedGroups(
        m_tableName,
        QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY AUTOINCREMENT, groupName varchar, groupId "
                       "integer, id integer, koef float, vendor varchar, model varchar, setupType varchar, "
                       "description varchar)"),
        groups, &CRadiatorValveGroup::valves, QApplication::tr("группа арматуры"), &m_storedRows,
        [&](QuorelDatabase::CTableSave& save, const CRadiatorValveEntry& valve) {
            return save.Insert(insertValve, {{"id", valve.id},
                                             {"koef", valve.koef},
                                             {"vendor", valve.vendor},
                                             {"model", valve.model},
                                             {"setupType", valve.setupType},
                                             {"description", valve.description}});
        });
}

} // namespace QuorelRadiatorValvesDatabase
