#include "RadiatorValvesDatabase.h"

#include "DeferredRead.h"
#include "NumberedGroupTable.h"
#include "RedactorSupport.h"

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
    return QuorelDatabase::FindGroupNamed(m_groups, groupName);
}

const CRadiatorValveGroup* CRadiatorValvesDatabase::FindGroup(const QString& groupName) const
{
    return QuorelDatabase::FindGroupNamed(m_groups, groupName);
}

void CRadiatorValvesDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName);
    const int idColumn = reader.Column("id");
    const int koefColumn = reader.Column("koef");
    const int vendorColumn = reader.Column("vendor");
    const int modelColumn = reader.Column("model");
    const int setupColumn = reader.Column("setupType");
    const int descriptionColumn = reader.Column("description");
    m_groups.clear();
    QuorelDatabase::ReadNumberedGroups(reader, m_groups, &CRadiatorValveGroup::valves,
                                       "[ERROR] Radiator group not found!", [&] {
                                           return CRadiatorValveEntry(
                                               reader.Int(idColumn), reader.Double(koefColumn),
                                               reader.Text(descriptionColumn), reader.Text(modelColumn),
                                               reader.Text(vendorColumn), reader.Text(setupColumn));
                                       });
}

bool CRadiatorValvesDatabase::SaveTable()
{
    const QString insertValve = QStringLiteral(
        "insert INTO %1 (id, koef, vendor, model, setupType, description) VALUES(:id, :koef, :vendor, :model, "
        ":setupType, :description)");
    return QuorelDatabase::SaveNumberedGroups(
        m_tableName,
        QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY AUTOINCREMENT, groupName varchar, groupId "
                       "integer, id integer, koef float, vendor varchar, model varchar, setupType varchar, "
                       "description varchar)"),
        m_groups, &CRadiatorValveGroup::valves, QApplication::tr("группа арматуры"),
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
