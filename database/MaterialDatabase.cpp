/*
 * Keeps building materials in named groups and converts them to and from flat rows, where a group
 * row is followed by the rows of its materials. In memory a material's name ends in its K1 text,
 * which keeps materials of one name but different K1 apart; the load composes that name and the
 * save takes it apart again. Unusable materials stay in their groups, so callers learn from
 * GetMaterialState or IsUsable whether one may be computed with.
 */
#include "MaterialDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "ReferenceRanges.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"

#include <QApplication>
#include <QDebug>

#include "editors/MaterialRedactorDialog.h"

// The construction-layer picker defines SelectLayerMaterial and
// GetSelectedLayerMaterial in its own sources.
#include "pickers/LayerDialog.h"

namespace QuorelMaterialDatabase
{

namespace
{

// K1 is checked against the density range and K2 against the conductivity range, the same two in
// IsUsable and during the load.
const QuorelDatabase::CNumberRange& kWeight = QuorelDatabase::Ranges::MaterialDensity;
const QuorelDatabase::CNumberRange& kConductivity = QuorelDatabase::Ranges::MaterialConductivity;

} // namespace

bool CMaterialEntry::IsUsable() const
{
    return QuorelDatabase::NumberFits(m_K1, kWeight) && QuorelDatabase::NumberFits(m_K2, kConductivity);
}

CMaterialEntry* CMaterialGroup::FindMaterial(const QString& name)
{
    // The name is compared exactly and in its composed form, such as "Brick 1800", not as the
    // MaterialName column has it.
    return QuorelDatabase::FindFirstIf(m_materials, [&](const CMaterialEntry& m) { return m.GetName() == name; });
}

const CMaterialEntry* CMaterialGroup::FindMaterial(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(m_materials, [&](const CMaterialEntry& m) { return m.GetName() == name; });
}

void CMaterialGroup::RemoveMaterial(const QString& name)
{
    QuorelDatabase::EraseFirstIf(m_materials, [&](const CMaterialEntry& m) { return m.GetName() == name; });
}

CMaterialDatabase::CMaterialDatabase()
{
    m_tableName = QStringLiteral("MATERIALS");
    m_caption = QApplication::tr("Материалы");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CLayerDialog* CMaterialDatabase::GetLayerDialog() const
{
    // Built on first use, not with the database.
    if (!m_pLayerDialog)
    {
        // The method is const but the dialog takes a modifiable database, hence the cast. The
        // dialog gets no parent, so the destructor of this class has to delete it.
        m_pLayerDialog = new CLayerDialog(const_cast<CMaterialDatabase*>(this), nullptr);
        QuorelDatabase::CentreOnPrimaryScreen(m_pLayerDialog);
    }
    return m_pLayerDialog;
}

CMaterialDatabase::~CMaterialDatabase()
{
    // Does nothing when the dialog was never built. The groups still exist at this point, since
    // members are destroyed after the destructor's body.
    delete m_pLayerDialog;
    m_pLayerDialog = nullptr;
}

int CMaterialDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseMaterials;
}

void CMaterialDatabase::ShowRedactor()
{
    // The editor gets m_groups itself: unusable materials are already in their places, so nothing
    // has to be merged before or after.
    if (QuorelDatabase::RunRedactor<CMaterialRedactorDialog>(m_groups, m_caption))
        SaveTable();
}

CMaterialGroup* CMaterialDatabase::FindGroup(const QString& name)
{
    return QuorelDatabase::FindFirstIf(m_groups, [&](const CMaterialGroup& g) { return g.MaterialGroup == name; });
}

const CMaterialGroup* CMaterialDatabase::FindGroup(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(m_groups, [&](const CMaterialGroup& g) { return g.MaterialGroup == name; });
}

QuorelDatabase::ERecordState CMaterialDatabase::GetMaterialState(const QString& group, const QString& name) const
{
    // A material found in memory is judged by its values alone. Whether the table was missing
    // matters only when the group or the material is not found.
    const CMaterialGroup* found = FindGroup(group);
    const CMaterialEntry* material = found ? found->FindMaterial(name) : nullptr;
    if (material)
        return material->IsUsable() ? QuorelDatabase::ERecordState::Usable : QuorelDatabase::ERecordState::Unusable;
    return m_tableMissing ? QuorelDatabase::ERecordState::TableMissing : QuorelDatabase::ERecordState::Absent;
}

void CMaterialDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    // Set before the early return below, so it is up to date even when a column is missing.
    m_tableMissing = !reader.TableFound();
    const int groupColumn = reader.RequiredColumn("MaterialGroup");
    const int nameColumn = reader.RequiredColumn("MaterialName");
    const int k1Column = reader.RequiredColumn("K1");
    const int k2Column = reader.RequiredColumn("K2");
    m_groups.clear();
    // Without the group and name columns the rows cannot be told apart: the
    // table is not read (the missing column is said).
    if (groupColumn < 0 || nameColumn < 0)
        return;
    QString current;
    while (reader.Next())
    {
        const QString groupName = reader.Text(groupColumn);
        const QString name = reader.Text(nameColumn);
        const QString k1 = reader.Text(k1Column);
        const QString k2 = reader.Text(k2Column);
        // A group row has text in the group column alone. With text in another column as well, the
        // row is handled as a material of the current group.
        if (!groupName.isEmpty() && name.isEmpty() && k1.isEmpty() && k2.isEmpty())
        {
            current = groupName.trimmed();
            // A group named a second time is not added again; the materials that follow join the
            // first one.
            if (!FindGroup(current))
                m_groups.push_back(CMaterialGroup(current));
            continue;
        }
        // "Brick" with K1 "1800" becomes "Brick 1800". With an empty K1 the outer trim removes the
        // joining blank and leaves "Brick".
        const QString composed = (name.trimmed() + QLatin1Char(' ') + k1.trimmed()).trimmed();
        // A value that does not fit is reported and kept as it stands; the
        // material is then not usable.
        reader.CheckedText(k1Column, kWeight, composed);
        reader.CheckedText(k2Column, kConductivity, composed);
        // Looked up for each row, since adding a group can move the others in memory. Before the
        // first group row the current name is empty and no group is found, so the material is
        // reported and skipped.
        CMaterialGroup* group = FindGroup(current);
        if (!group)
        {
            QuorelDatabase::reportRowWithoutGroup(m_tableName, reader.Row());
            continue;
        }
        // Of materials with the same composed name in a group, the first is kept.
        if (!group->FindMaterial(composed))
            group->AddMaterial(CMaterialEntry(composed, k1.trimmed(), k2.trimmed()));
    }
}

namespace
{

// The text written as MaterialName: the name without its closing specific
// weight when the name ends in it, else the whole name.
QString StoredMaterialName(const CMaterialEntry& material)
{
    const QString& name = material.GetName();
    // Only the part after the last blank is compared with K1. "Brick 1800" with K1 "1800" is
    // stored as "Brick", while "Mineral wool" with K1 "50" stays whole because "wool" is not "50".
    const int blank = name.lastIndexOf(QLatin1Char(' '));
    const QString head = blank < 0 ? name : name.left(blank);
    const QString tail = blank < 0 ? name : name.mid(blank + 1);
    return tail == material.GetK1() ? head : name;
}

} // namespace

bool CMaterialDatabase::SaveTable()
{
    // Group names are compared trimmed because the load trims them: two that differ only in outer
    // blanks would come back as one group.
    QString problem = QuorelDatabase::CheckNames(
        m_groups, [](const CMaterialGroup& g) { return g.MaterialGroup.trimmed(); },
        QApplication::tr("группа материалов"));
    for (auto it = m_groups.begin(); problem.isEmpty() && it != m_groups.end(); ++it)
    {
        problem = QuorelDatabase::CheckNames(
            it->GetMaterials(),
            [](const CMaterialEntry& m) {
                // Compares the names as the next load will compose them. "Mineral wool" with K1
                // "50" counts as "Mineral wool 50" and so clashes with a material already named
                // that, of which the load would keep just one.
                return (StoredMaterialName(m).trimmed() + QLatin1Char(' ') + m.GetK1().trimmed()).trimmed();
            },
            QString(), QuorelDatabase::UniqueOnly);
    }
    if (!problem.isEmpty())
        return QuorelDatabase::CTableSave::Refuse(m_tableName, problem);
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, MaterialGroup "
                                                   "varchar, MaterialName varchar, K1 varchar, K2 varchar)"), &m_storedRows);
    // The group row leaves the other columns unset, which is how the load tells it from a material
    // row. The materials must follow directly, as their rows do not name the group.
    const QString insertGroup = QStringLiteral("insert INTO %1 (MaterialGroup) VALUES(:MaterialGroup)");
    const QString insertMaterial =
        QStringLiteral("insert INTO %1 (MaterialName, K1, K2) VALUES(:MaterialName, :K1, :K2)");
    for (const CMaterialGroup& group : m_groups)
    {
        if (!save.Insert(insertGroup, {{"MaterialGroup", group.MaterialGroup}}))
            break;
        for (const CMaterialEntry& material : group.GetMaterials())
        {
            if (!save.Insert(insertMaterial, {{"MaterialName", StoredMaterialName(material)},
                                              {"K1", material.GetK1()},
                                              {"K2", material.GetK2()}}))
                break;
        }
        // The break above ends only the loop over the materials; this one stops the remaining
        // groups after a failure.
        if (save.Failed())
            break;
    }
    return save.Finish();
}

} // namespace QuorelMaterialDatabase
