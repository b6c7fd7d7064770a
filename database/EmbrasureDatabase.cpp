/*
 * Holds opening types in groups and maps them to a flat table, in which a row with a group name
 * but no type starts a group and the rows after it are its openings. LoadTable rebuilds the groups
 * from that row order, and SaveTable writes the same order. An opening is known by one joined name
 * while the table has three columns for it, so JoinName and NameParts convert between the two.
 * SaveTable first refuses names that the next load would merge.
 */
#include "EmbrasureDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "ReferenceRanges.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"

#include <QApplication>
#include <QDebug>

#include "editors/EmbrasureRedactorDialog.h"

namespace QuorelEmbrasureDatabase
{

namespace
{
// Used both to join names and to split them in NameParts. Openings are looked up by the joined
// name, so another separator would change the names that callers have to search for.
const QString kSeparator = QStringLiteral(": ");
const QuorelDatabase::CNumberRange& kPermeability = QuorelDatabase::Ranges::AirPermeability;
const QuorelDatabase::CNumberRange& kHeightFactor = QuorelDatabase::Ranges::HeightFactor;
const QuorelDatabase::CNumberRange& kHeatTransfer = QuorelDatabase::Ranges::HeatTransfer;
} // namespace

CEmbrasureEntry::CEmbrasureEntry(const QString& name, const QString& D_vozduh1, const QString& D_vozduh2,
                                 const QString& D_vozduh3, const QString& K_visoty, const QString& K_teploperedachi)
    : m_name(name), m_D_vozduh1(D_vozduh1), m_D_vozduh2(D_vozduh2), m_D_vozduh3(D_vozduh3), m_K_visoty(K_visoty),
      m_K_teploperedachi(K_teploperedachi)
{
}

QString CEmbrasureEntry::JoinName(const QString& type, const QString& frame, const QString& glass)
{
    return type.trimmed() + kSeparator + frame.trimmed() + kSeparator + glass.trimmed();
}

void CEmbrasureEntry::SetName(const QString& name)
{
    // m_parts is left as it is: NameParts compares it with the name and ignores it once they
    // differ.
    m_name = name;
}

void CEmbrasureEntry::SetNameParts(const QString& type, const QString& frame, const QString& glass)
{
    m_parts = QStringList{type.trimmed(), frame.trimmed(), glass.trimmed()};
    m_name = JoinName(type, frame, glass);
}

QStringList CEmbrasureEntry::NameParts() const
{
    // The texts the name was joined from, as long as the name is unchanged;
    // each trimmed, as the shipped rows hold them (the blank after a
    // separator belongs to the name, not to the frame material or the
    // glass). Rows nobody changed are written back as they were read.
    if (m_parts.size() == 3 && JoinName(m_parts[0], m_parts[1], m_parts[2]) == m_name)
        return m_parts;

    const auto trimmed = [](QStringList parts) {
        for (QString& part : parts)
            part = part.trimmed();
        return parts;
    };
    // Splitting at the bare colon also accepts names without the blank: "a:b:c" and "a: b: c" both
    // give a, b, c.
    QStringList parts = m_name.split(QLatin1Char(':'));
    if (parts.size() == 3)
        return trimmed(parts);
    if (parts.size() < 3)
    {
        // Missing parts become empty: "a: b" gives a, b and an empty glass, so callers can index 0
        // to 2 without a check.
        while (parts.size() < 3)
            parts.append(QString());
        return trimmed(parts);
    }
    // More than two colons: the ": " separators when there are exactly two,
    // else the first two colons; the rest stays in the glass text.
    const QStringList bySeparator = m_name.split(kSeparator);
    // "a:b: c: d" has three colons but two separators and gives "a:b", c, d.
    if (bySeparator.size() == 3)
        return trimmed(bySeparator);
    // "a:b:c:d" holds no separator with a blank and gives a, b and "c:d". takeFirst removes what
    // it returns, so the join below sees only the rest.
    const QString first = parts.takeFirst();
    const QString second = parts.takeFirst();
    return trimmed(QStringList{first, second, parts.join(QLatin1Char(':'))});
}

bool CEmbrasureEntry::IsUsable() const
{
    using QuorelDatabase::NumberFits;
    return NumberFits(m_D_vozduh1, kPermeability) && NumberFits(m_D_vozduh2, kPermeability)
        && NumberFits(m_D_vozduh3, kPermeability) && NumberFits(m_K_visoty, kHeightFactor)
        && NumberFits(m_K_teploperedachi, kHeatTransfer);
}

QString CEmbrasureEntry::StoredName() const
{
    // Differs from GetName where the split fills or trims a part: "a: b" is stored as "a: b: ".
    // Two names that differ in memory can therefore be the same after the next load.
    const QStringList parts = NameParts();
    return JoinName(parts[0], parts[1], parts[2]);
}

CEmbrasureEntry* CEmbrasureGroup::FindOpening(const QString& name)
{
    // Compares the whole joined name exactly and finds unusable openings too; GetOpeningState
    // tells them apart. The pointer leads into m_openings and must not be kept across AddOpening
    // or RemoveOpening.
    return QuorelDatabase::FindFirstIf(m_openings, [&](const CEmbrasureEntry& e) { return e.GetName() == name; });
}

const CEmbrasureEntry* CEmbrasureGroup::FindOpening(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(m_openings, [&](const CEmbrasureEntry& e) { return e.GetName() == name; });
}

void CEmbrasureGroup::RemoveOpening(const QString& name)
{
    QuorelDatabase::EraseFirstIf(m_openings, [&](const CEmbrasureEntry& e) { return e.GetName() == name; });
}

CEmbrasureDatabase::CEmbrasureDatabase()
{
    m_caption = QApplication::tr("Проемы");
    m_tableName = QStringLiteral("EMBRASURES");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CEmbrasureDatabase::~CEmbrasureDatabase() = default;

int CEmbrasureDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseEmbrasures;
}

void CEmbrasureDatabase::ShowRedactor()
{
    if (QuorelDatabase::RunRedactor<CEmbrasureRedactorDialog>(m_groups, m_caption))
        SaveTable();
}

CEmbrasureGroup* CEmbrasureDatabase::FindGroup(const QString& name)
{
    return QuorelDatabase::FindFirstIf(m_groups, [&](const CEmbrasureGroup& g) { return g.Typ_perekr == name; });
}

const CEmbrasureGroup* CEmbrasureDatabase::FindGroup(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(m_groups, [&](const CEmbrasureGroup& g) { return g.Typ_perekr == name; });
}

QuorelDatabase::ERecordState CEmbrasureDatabase::GetOpeningState(const QString& group, const QString& name) const
{
    const CEmbrasureGroup* found = FindGroup(group);
    // A missing group ends like a missing opening, as Absent, or as TableMissing when the last
    // load found no table.
    const CEmbrasureEntry* opening = found ? found->FindOpening(name) : nullptr;
    if (opening)
        return opening->IsUsable() ? QuorelDatabase::ERecordState::Usable : QuorelDatabase::ERecordState::Unusable;
    return m_tableMissing ? QuorelDatabase::ERecordState::TableMissing : QuorelDatabase::ERecordState::Absent;
}

void CEmbrasureDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    m_tableMissing = !reader.TableFound();
    const int groupColumn = reader.RequiredColumn("Typ_perekr");
    const int typeColumn = reader.RequiredColumn("Typ");
    const int frameColumn = reader.RequiredColumn("Material_perepleta");
    const int glassColumn = reader.RequiredColumn("Steklo");
    const int d1 = reader.RequiredColumn("D_vozduh1");
    const int d2 = reader.RequiredColumn("D_vozduh2");
    const int d3 = reader.RequiredColumn("D_vozduh3");
    const int kHeight = reader.RequiredColumn("K_visoty");
    const int kTransfer = reader.RequiredColumn("K_teploperedachi");
    m_groups.clear();
    // The group is remembered by name, not by pointer, because push_back may move the groups.
    QString current;
    while (reader.Next())
    {
        const QString groupName = reader.Text(groupColumn);
        const QString type = reader.Text(typeColumn);
        // Both conditions are needed: a row with a group name and a type is read as an opening of
        // the current group, and its own group name is not used.
        if (!groupName.isEmpty() && type.isEmpty())
        {
            current = groupName.trimmed();
            // A group name that comes again adds no second group; the openings after it join the
            // first.
            if (!FindGroup(current))
                m_groups.push_back(CEmbrasureGroup(current));
            continue;
        }
        CEmbrasureGroup* group = FindGroup(current);
        if (!group)
        {
            if (groupColumn >= 0)
                QuorelDatabase::reportRowWithoutGroup(m_tableName, reader.Row());
            continue;
        }
        // A value that does not fit is reported with the opening type's name
        // and kept as it stands; the type is then not usable.
        const QString name = CEmbrasureEntry::JoinName(type, reader.Text(frameColumn), reader.Text(glassColumn));
        // The name is left empty because SetNameParts sets it together with m_parts. With the
        // joined name alone, type a, frame "b: c" and glass d would be saved as a, b and "c: d".
        CEmbrasureEntry opening(QString(), reader.CheckedText(d1, kPermeability, name),
                                reader.CheckedText(d2, kPermeability, name), reader.CheckedText(d3, kPermeability, name),
                                reader.CheckedText(kHeight, kHeightFactor, name),
                                reader.CheckedText(kTransfer, kHeatTransfer, name));
        opening.SetNameParts(type, reader.Text(frameColumn), reader.Text(glassColumn));
        if (!group->FindOpening(opening.GetName()))
            group->AddOpening(opening);
    }
}

bool CEmbrasureDatabase::SaveTable()
{
    // Names are checked before CTableSave is created, in the form LoadTable will give them: equal
    // group names would become one group, and of equal openings in a group only the first would be
    // kept.
    QString problem = QuorelDatabase::CheckNames(
        m_groups, [](const CEmbrasureGroup& g) { return g.Typ_perekr.trimmed(); }, QApplication::tr("тип проема"));
    // Stops at the first problem, so that the next group's result does not overwrite its text.
    for (auto it = m_groups.begin(); problem.isEmpty() && it != m_groups.end(); ++it)
    {
        problem = QuorelDatabase::CheckNames(
            it->GetOpenings(), [](const CEmbrasureEntry& e) { return e.StoredName(); }, QString(),
            QuorelDatabase::UniqueOnly);
    }
    if (!problem.isEmpty())
        return QuorelDatabase::CTableSave::Refuse(m_tableName, problem);
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, Typ_perekr varchar, "
                                                   "Typ varchar, Material_perepleta varchar, Steklo varchar, "
                                                   "D_vozduh1 varchar, D_vozduh2 varchar, D_vozduh3 varchar, "
                                                   "K_visoty varchar, K_teploperedachi varchar)"), &m_storedRows);
    const QString insertGroup = QStringLiteral("insert INTO %1 (Typ_perekr) VALUES(:Typ_perekr)");
    const QString insertOpening = QStringLiteral(
        "insert INTO %1 (Typ, Material_perepleta, Steklo, D_vozduh1, D_vozduh2, D_vozduh3, K_visoty, "
        "K_teploperedachi) VALUES(:Typ, :Material_perepleta, :Steklo, :D_vozduh1, :D_vozduh2, :D_vozduh3, "
        ":K_visoty, :K_teploperedachi)");
    for (const CEmbrasureGroup& group : m_groups)
    {
        // The group row goes first and sets no Typ, by which LoadTable recognises it. The openings
        // carry no group name, so their place after this row is their only link to the group.
        if (!save.Insert(insertGroup, {{"Typ_perekr", group.Typ_perekr}}))
            break;
        for (const CEmbrasureEntry& opening : group.GetOpenings())
        {
            // Every opening is written; its name always gives three parts.
            const QStringList parts = opening.NameParts();
            if (!save.Insert(insertOpening, {{"Typ", parts[0]},
                                             {"Material_perepleta", parts[1]},
                                             {"Steklo", parts[2]},
                                             {"D_vozduh1", opening.GetD_vozduh1()},
                                             {"D_vozduh2", opening.GetD_vozduh2()},
                                             {"D_vozduh3", opening.GetD_vozduh3()},
                                             {"K_visoty", opening.GetK_visoty()},
                                             {"K_teploperedachi", opening.GetK_teploperedachi()}}))
                break;
        }
        // The break above leaves only the inner loop; without this test the next group would still
        // be tried.
        if (save.Failed())
            break;
    }
    return save.Finish();
}

} // namespace QuorelEmbrasureDatabase
