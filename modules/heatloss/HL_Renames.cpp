#include "HL_Renames.h"

#include "HL_Message.h"

#include <QApplication>
#include <QSet>

#include <map>

namespace QuorelHeatLoss
{

namespace
{

QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The renamed records listed in the message; the rest are counted.
const int kListedRenames = 20;

// The values of two modes, their numbers aside.
bool SameModeValues(const CModeData& a, const CModeData& b)
{
    return a.TempInside == b.TempInside && a.Humidity == b.Humidity
           && a.DayDegreesHeatingSeason == b.DayDegreesHeatingSeason && a.DewPoint == b.DewPoint
           && a.Norms == b.Norms;
}

bool SameLayers(const QuorelMaterialDatabase::TLayerSet& a, const QuorelMaterialDatabase::TLayerSet& b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->LayerMaterialID != j->LayerMaterialID || i->LayerMaterial != j->LayerMaterial
            || i->Thickness != j->Thickness || i->Lambda != j->Lambda)
            return false;
    return true;
}

// The contents of two constructions, their names aside.
bool SameConstructionContent(const CConstructionData& a, const CConstructionData& b)
{
    return a.ThermalResistanceReduced == b.ThermalResistanceReduced && a.KHeatTransmission == b.KHeatTransmission
           && a.ConstructionParamIdx == b.ConstructionParamIdx && a.ConstructionTypeName == b.ConstructionTypeName
           && a.ConstructionAlpha == b.ConstructionAlpha && a.ConstructionKn == b.ConstructionKn
           && a.ConstructionLayerResistance == b.ConstructionLayerResistance && SameLayers(a.Layers, b.Layers);
}

// The room's walls and openings that took their norms from mode from take
// them from mode to.
void MoveNormsMode(CRoomData& room, unsigned from, unsigned to)
{
    const auto move = [from, to](int& mode) {
        if (mode == int(from))
            mode = int(to);
    };
    for (const CWallData& wall : room.Walls)
    {
        move(InPlace(wall).NormalMode);
        for (const CEmbrasureData& opening : wall.Embrasures)
            move(InPlace(opening).EmbrasureNormalMode);
    }
    for (const CCeilingData& ceiling : room.Ceilings)
        for (const CEmbrasureData& opening : ceiling.Embrasures)
            move(InPlace(opening).EmbrasureNormalMode);
}

// Rooms with a mode of a number the file gave several modes: each follows the
// mode whose values its copy holds; a copy equal to none of them, or to
// several renamed ones, stays on the first, and the number is noted.
void FollowRenamedModes(const CReadRenames& renames, const CTab1Data& modes, CTab3Data& building,
                        CMessage& messages, QStringList& notes)
{
    std::map<unsigned, std::vector<unsigned>> renamedByNumber;
    for (const CReadRenames::CModeRename& mode : renames.Modes())
        renamedByNumber[mode.from].push_back(mode.to);
    for (const auto& entry : renamedByNumber)
    {
        const unsigned from = entry.first;
        const auto first = modes.Modes.find(CModeData(from));
        bool keptOnFirst = false;
        for (const CGroupData& group : building.Groups)
            for (const CRoomData& room : group.Rooms)
            {
                if (room.Mode.ModeId != from || (first != modes.Modes.end() && SameModeValues(room.Mode, *first)))
                    continue;
                std::vector<unsigned> equal;
                for (const unsigned to : entry.second)
                {
                    const auto renamed = modes.Modes.find(CModeData(to));
                    if (renamed != modes.Modes.end() && SameModeValues(room.Mode, *renamed))
                        equal.push_back(to);
                }
                if (equal.size() != 1)
                {
                    keptOnFirst = true;
                    continue;
                }
                CRoomData& followed = InPlace(room);
                followed.Mode.ModeId = equal.front();
                MoveNormsMode(followed, from, equal.front());
            }
        if (keptOnFirst)
            notes << messages.GetText(kMessageModeKeptOnFirst).arg(from);
    }
}

// The construction names the building's elements refer to, by kind.
struct CReferencedNames
{
    QSet<QString> names[3];
};

CReferencedNames ReferencedConstructions(const CTab3Data& building)
{
    CReferencedNames referenced;
    for (const CGroupData& group : building.Groups)
        for (const CRoomData& room : group.Rooms)
        {
            for (const CWallData& wall : room.Walls)
                if (wall.WallName != ByNormsWallType())
                    referenced.names[CConstructionData::KindWall].insert(wall.WallName);
            for (const CFloorData& floor : room.Floors)
                if (!floor.NormalFloor)
                    referenced.names[floor.FloorDataOverlape ? CConstructionData::KindCeiling
                                                             : CConstructionData::KindFloor]
                        .insert(floor.FloorName);
            for (const CCeilingData& ceiling : room.Ceilings)
                if (!ceiling.NormalCeiling)
                    referenced.names[CConstructionData::KindCeiling].insert(ceiling.CeilingName);
        }
    return referenced;
}

// Names the file gave several constructions of one kind that differ and
// that an element refers to: references by name stay on the first.
void NoteConstructionsKeptOnFirst(const CReadRenames& renames, const CTab3Data& building,
                                  const TConstructionSet* sets[3], CMessage& messages, QStringList& notes)
{
    std::map<std::pair<int, QString>, std::vector<QString>> renamedByName;
    for (const CReadRenames::CConstructionRename& construction : renames.Constructions())
        if (!construction.from.isEmpty())
            renamedByName[{construction.kind, construction.from}].push_back(construction.to);
    if (renamedByName.empty())
        return;
    const CReferencedNames referenced = ReferencedConstructions(building);
    const int texts[3] = {kMessageWallConstructionKeptOnFirst, kMessageFloorConstructionKeptOnFirst,
                          kMessageCeilingConstructionKeptOnFirst};
    for (const auto& entry : renamedByName)
    {
        const int kind = entry.first.first;
        const QString& name = entry.first.second;
        if (kind < 0 || kind > 2 || !referenced.names[kind].contains(name))
            continue;
        const TConstructionSet& set = *sets[kind];
        const auto first = set.find(CConstructionData(name));
        bool differ = first == set.end();
        for (const QString& to : entry.second)
        {
            const auto renamed = set.find(CConstructionData(to));
            differ = differ || renamed == set.end() || !SameConstructionContent(*first, *renamed);
        }
        if (differ)
            notes << messages.GetText(texts[kind]).arg(name);
    }
}

} // namespace

QString CReadRenames::Place() const
{
    QStringList parts;
    for (const auto& place : m_places)
        parts << Tr(place.first) + QLatin1Char(' ') + QString::number(place.second);
    return parts.join(QStringLiteral(", "));
}

std::size_t CReadRenames::NoteNumber(const char* kind, unsigned from, unsigned to)
{
    m_renames.push_back(CRename{Place(), Tr(kind), QString::number(from), QString::number(to)});
    return m_renames.size() - 1;
}

void CReadRenames::NameNoted(std::size_t noted, const QString& name)
{
    if (noted < m_renames.size() && !name.isEmpty())
        m_renames[noted].from += QLatin1Char(' ') + Quoted(name);
}

void CReadRenames::NoteMode(unsigned from, unsigned to)
{
    m_modes.push_back(CModeRename{from, to});
}

void CReadRenames::NoteConstruction(int kind, const QString& from, const QString& to)
{
    static const char* const kinds[3] = {"конструкция стены", "конструкция пола", "конструкция перекрытия"};
    m_constructions.push_back(CConstructionRename{kind, from, to});
    if (from.isEmpty())
        return; // a construction without a name is said as a refused value
    m_renames.push_back(CRename{QString(), Tr(kinds[kind >= 0 && kind <= 2 ? kind : 0]), Quoted(from), Quoted(to)});
}

QStringList FollowRenamedRecords(const CReadRenames& renames, const CTab1Data& modes, CTab3Data& building,
                                 const TConstructionSet& walls, const TConstructionSet& floors,
                                 const TConstructionSet& ceilings, CMessage& messages)
{
    QStringList notes;
    FollowRenamedModes(renames, modes, building, messages, notes);
    const TConstructionSet* sets[3] = {&walls, &floors, &ceilings};
    NoteConstructionsKeptOnFirst(renames, building, sets, messages, notes);
    return notes;
}

QStringList RenameLines(const CReadRenames& renames)
{
    QStringList lines;
    for (const CReadRenames::CRename& rename : renames.Renames())
        lines << (rename.place.isEmpty() ? QString() : rename.place + QStringLiteral(", ")) + rename.kind
                     + QLatin1Char(' ') + rename.from + QStringLiteral(" → ") + rename.to;
    return lines;
}

QString RenamesMessage(const CReadRenames& renames, const QStringList& notes, CMessage& messages)
{
    QStringList lines = RenameLines(renames);
    const int more = lines.size() - kListedRenames;
    if (more > 0)
    {
        lines.erase(lines.begin() + kListedRenames, lines.end());
        lines << messages.GetText(kMessageMoreRenamed).arg(more);
    }
    QString text = messages.GetText(kMessageRenamedOnOpen).arg(lines.join(QLatin1Char('\n')));
    if (!notes.isEmpty())
        text += QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'));
    return text;
}

} // namespace QuorelHeatLoss
