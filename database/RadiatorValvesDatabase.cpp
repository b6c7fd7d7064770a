#include "RadiatorValvesDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"

#include <QApplication>
#include <QDebug>

#include <algorithm>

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
    if (QuorelDatabase::RunRedactor<CRadiatorValvesRedactorDialog>(m_groups, m_caption))
        SaveTable();
}

CRadiatorValveGroup* CRadiatorValvesDatabase::FindGroup(const QString& groupName)
{
    const auto it = std::find(m_groups.begin(), m_groups.end(), CRadiatorValveGroup(groupName, -1));
    return it == m_groups.end() ? nullptr : &*it;
}

const CRadiatorValveGroup* CRadiatorValvesDatabase::FindGroup(const QString& groupName) const
{
    const auto it = std::find(m_groups.begin(), m_groups.end(), CRadiatorValveGroup(groupName, -1));
    return it == m_groups.end() ? nullptr : &*it;
}

void CRadiatorValvesDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName);
    const int nameColumn = reader.Column("groupName");
    const int groupIdColumn = reader.Column("groupId");
    const int idColumn = reader.Column("id");
    const int koefColumn = reader.Column("koef");
    const int vendorColumn = reader.Column("vendor");
    const int modelColumn = reader.Column("model");
    const int setupColumn = reader.Column("setupType");
    const int descriptionColumn = reader.Column("description");
    m_groups.clear();
    QString current;
    while (reader.Next())
    {
        const QString name = reader.Text(nameColumn);
        if (!name.isEmpty())
        {
            current = name;
            if (!FindGroup(current))
                m_groups.push_back(CRadiatorValveGroup(current, reader.Int(groupIdColumn)));
            continue;
        }
        CRadiatorValveGroup* group = FindGroup(current);
        if (!group)
        {
            qCritical() << "[ERROR] Radiator group not found!" << current;
            continue;
        }
        group->AddValve(CRadiatorValveEntry(reader.Int(idColumn), reader.Double(koefColumn),
                                            reader.Text(descriptionColumn), reader.Text(modelColumn),
                                            reader.Text(vendorColumn), reader.Text(setupColumn)));
    }
}

bool CRadiatorValvesDatabase::SaveTable()
{
    const QString problem = QuorelDatabase::CheckNames(
        m_groups, [](const CRadiatorValveGroup& g) { return g.groupName; }, QApplication::tr("группа арматуры"));
    if (!problem.isEmpty())
        return QuorelDatabase::CTableSave::Refuse(m_tableName, problem);
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY AUTOINCREMENT, "
                                                   "groupName varchar, groupId integer, id integer, koef float, "
                                                   "vendor varchar, model varchar, setupType varchar, description "
                                                   "varchar)"));
    const QString insertGroup =
        QStringLiteral("insert INTO %1 (groupName, groupId) VALUES(:groupName, :groupId)");
    const QString insertValve = QStringLiteral(
        "insert INTO %1 (id, koef, vendor, model, setupType, description) VALUES(:id, :koef, :vendor, :model, "
        ":setupType, :description)");
    for (const CRadiatorValveGroup& group : m_groups)
    {
        if (!save.Insert(insertGroup, {{"groupName", group.groupName}, {"groupId", group.groupId}}))
            break;
        for (const CRadiatorValveEntry& valve : group.valves)
        {
            if (!save.Insert(insertValve, {{"id", valve.id},
                                           {"koef", valve.koef},
                                           {"vendor", valve.vendor},
                                           {"model", valve.model},
                                           {"setupType", valve.setupType},
                                           {"description", valve.description}}))
                break;
        }
        if (save.Failed())
            break;
    }
    return save.Finish();
}

} // namespace QuorelRadiatorValvesDatabase
