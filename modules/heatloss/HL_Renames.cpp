/*
 * Keeps the list of records that a read had to give another number or name, then repairs what
 * refers to them and words the message for the user. The readers fill CReadRenames while a stack
 * of entered places tells where each record stands. Once the modes, the building and the
 * constructions are read, FollowRenamedRecords compares each room's own copy of its mode with the
 * modes by value and changes the room's number in place where exactly one fits. Constructions are
 * referred to by name alone, so nothing is changed for them and a note is made instead.
 * RenamesMessage joins the noted records and those notes into one text.
 */
#include "HL_Renames.h"

#include "HL_Message.h"

#include <QApplication>
#include <QSet>

#include <algorithm>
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

bool SameLayers(const QuorelMaterialDatabase::TLayerSet& a, const QuorelMaterialDatabase::TLayerSet& b)
{
    // The loop below tests only i against its end, so equal sizes are what keeps j inside b.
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
    // Numbers are compared exactly, without a tolerance, and layers in their stored order: the
    // same layers in another order count as different contents.
    return a.ThermalResistanceReduced == b.ThermalResistanceReduced && a.KHeatTransmission == b.KHeatTransmission
           && a.ConstructionParamIdx == b.ConstructionParamIdx && a.ConstructionTypeName == b.ConstructionTypeName
           && a.ConstructionAlpha == b.ConstructionAlpha && a.ConstructionKn == b.ConstructionKn
           && a.ConstructionLayerResistance == b.ConstructionLayerResistance && SameLayers(a.Layers, b.Layers);
}

// The room's walls and openings that took their norms from mode from take
// them from mode to.
void MoveNormsMode(CRoomData& room, unsigned from, unsigned to)
{
    // Elements hold the mode as int while mode numbers are unsigned, hence the casts. An element
    // that took its norms from some other mode keeps that mode.
    const auto move = [from, to](int& mode) {
        if (mode == int(from))
            mode = int(to);
    };
    for (const CWallData& wall : room.Walls)
    {
        // The loops see the elements as const; InPlace gives the writable reference that move
        // needs.
        move(InPlace(wall).NormalMode);
        for (const CEmbrasureData& opening : wall.Embrasures)
            move(InPlace(opening).EmbrasureNormalMode);
    }
    // For ceilings only the openings are moved; the ceiling itself and the room's floors are left
    // as they are.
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
    // Gathers the new numbers under the number they shared: if the file had mode 2 three times and
    // the repeats became 5 and 6, the entry is 2 → {5, 6}. The map is sorted, so the notes come by
    // rising number.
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
                // A copy that equals the first mode needs no change, even when a renamed one has
                // the same values. This also protects rooms already moved: a room taken from 2 to
                // 5 equals mode 5, so a later entry for 5 passes it by.
                if (room.Mode.ModeId != from || (first != modes.Modes.end() && SameModeValues(room.Mode, *first)))
                    continue;
                std::vector<unsigned> equal;
                for (const unsigned to : entry.second)
                {
                    const auto renamed = modes.Modes.find(CModeData(to));
                    if (renamed != modes.Modes.end() && SameModeValues(room.Mode, *renamed))
                        equal.push_back(to);
                }
                // With 2 → {5, 6}, a copy equal to 5 alone moves the room to 5; one equal to both,
                // or to neither, leaves it on 2.
                if (equal.size() != 1)
                {
                    keptOnFirst = true;
                    continue;
                }
                CRoomData& followed = InPlace(room);
                followed.Mode.ModeId = equal.front();
                // The walls and openings still hold the old number here, so they are matched by
                // from and not by the room's new ModeId.
                MoveNormsMode(followed, from, equal.front());
            }
        // Noted after all the rooms are seen, so a number gives one line however many rooms stayed
        // on it.
        if (keptOnFirst)
            notes << messages.GetText(kMessageModeKeptOnFirst).arg(from);
    }
}

// Rooms left by a refused number without their mode, or referring to a
// mode whose number was refused: each follows the one mode its copy equals,
// or keeps its number and is said to need its mode chosen.
void FollowRefusedModes(const CReadRenames& renames, const CTab1Data& modes, CTab3Data& building,
                        CMessage& messages, QStringList& notes)
{
    // These are the numbers the modes were given on reading, not what the file had. A room that
    // refers to such a number in the file may therefore have meant something else.
    const std::vector<unsigned>& refusedModes = renames.RefusedModes();
    const std::vector<CReadRenames::CRoomPlace>& roomsWithoutMode = renames.RoomsWithoutMode();
    if (refusedModes.empty() && roomsWithoutMode.empty())
        return;
    // A room is known by its group number and its own number together, since room numbers may
    // repeat between groups.
    const auto withoutMode = [&roomsWithoutMode](unsigned group, unsigned room) {
        return std::any_of(roomsWithoutMode.begin(), roomsWithoutMode.end(),
                           [group, room](const CReadRenames::CRoomPlace& p) {
                               return p.group == group && p.room == room;
                           });
    };
    for (const CGroupData& group : building.Groups)
        for (const CRoomData& room : group.Rooms)
        {
            const unsigned number = room.Mode.ModeId;
            const auto found = modes.Modes.find(CModeData(number));
            const bool refusedMode =
                std::find(refusedModes.begin(), refusedModes.end(), number) != refusedModes.end();
            const bool own = withoutMode(group.GroupId, room.RoomId);
            // Say a mode with a refused number was read under 3. A room that refers to 3 is
            // examined, and so is one that refers to 9 when no mode 9 exists; a room on an
            // ordinary existing mode is skipped. When no mode was refused, only the rooms noted as
            // having lost their own number are examined.
            if (!own && !refusedMode && (found != modes.Modes.end() || refusedModes.empty()))
                continue;
            if (!own && found != modes.Modes.end() && SameModeValues(room.Mode, *found))
                continue; // the mode read under that number is the room's
            std::vector<unsigned> equal;
            // All the modes are searched, not just the refused ones. Two modes with the same
            // values both count, and the room is then reported as undecided.
            for (const CModeData& mode : modes.Modes)
                if (SameModeValues(room.Mode, mode))
                    equal.push_back(mode.ModeId);
            const QString place = Tr("группа %1, помещение %2").arg(group.GroupId).arg(room.RoomId)
                                  + (room.RoomName.isEmpty() ? QString() : QLatin1Char(' ') + Quoted(room.RoomName));
            if (equal.size() != 1)
            {
                notes << messages.GetText(kMessageRoomModeLost).arg(place);
                continue;
            }
            CRoomData& followed = InPlace(room);
            followed.Mode.ModeId = equal.front();
            // 0 stands in place of a refused number and names no mode. Moving from 0 would hand
            // the new mode to every wall and opening of the room that holds 0.
            if (number != 0)
                MoveNormsMode(followed, number, equal.front());
            notes << messages.GetText(kMessageRoomModeFollowed).arg(place).arg(equal.front());
        }
}

// The construction names the building's elements refer to, by kind.
struct CReferencedNames
{
    // Indexed by CConstructionData::Kind, as are the arrays of sets, messages and kind words used
    // with it.
    QSet<QString> names[3];
};

CReferencedNames ReferencedConstructions(const CTab3Data& building)
{
    CReferencedNames referenced;
    for (const CGroupData& group : building.Groups)
        for (const CRoomData& room : group.Rooms)
        {
            // Elements taken by norms have no construction of their own, so their names are not
            // gathered.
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
    // The kind is part of the key: a wall and a floor construction may bear the same name without
    // being repeats of each other.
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
        // The range test comes first because kind indexes three arrays of three. A name no element
        // refers to needs no note, as no reference is in doubt.
        if (kind < 0 || kind > 2 || !referenced.names[kind].contains(name))
            continue;
        const TConstructionSet& set = *sets[kind];
        const auto first = set.find(CConstructionData(name));
        // Starting from true when the first one is not found also keeps the loop from
        // dereferencing first, because differ is tested before the comparison.
        bool differ = first == set.end();
        for (const QString& to : entry.second)
        {
            const auto renamed = set.find(CConstructionData(to));
            differ = differ || renamed == set.end() || !SameConstructionContent(*first, *renamed);
        }
        // Repeats with equal contents are passed over: staying on the first changes no value for
        // the element.
        if (differ)
            notes << messages.GetText(texts[kind]).arg(name);
    }
}

} // namespace

QString CReadRenames::Place() const
{
    // The outermost record comes first; with nothing entered the result is empty.
    QStringList parts;
    for (const auto& place : m_places)
        parts << Tr(place.first) + QLatin1Char(' ') + QString::number(place.second);
    return parts.join(QStringLiteral(", "));
}

std::size_t CReadRenames::NoteNumber(const char* kind, unsigned from, unsigned to)
{
    m_renames.push_back(CRename{Place(), Tr(kind), QString::number(from), QString::number(to)});
    // An index is handed out, not a reference, because later notes may move the vector's elements.
    return m_renames.size() - 1;
}

void CReadRenames::NameNoted(std::size_t noted, const QString& name)
{
    // An index past the end is ignored, and a record without a name keeps its number alone.
    if (noted < m_renames.size() && !name.isEmpty())
        m_renames[noted].from += QLatin1Char(' ') + Quoted(name);
}

std::size_t CReadRenames::NoteRefusedNumber(const char* kind, const QString& text, unsigned to)
{
    // Blank text is shown as a pair of quotes, so that the line still has something before its
    // arrow.
    const QString from = text.trimmed().isEmpty() ? QStringLiteral("\"\"") : text.trimmed();
    m_renames.push_back(CRename{Place(), Tr(kind), from, QString::number(to), true});
    return m_renames.size() - 1;
}

void CReadRenames::NoteRoomModeRefused()
{
    unsigned group = 0;
    unsigned room = 0;
    for (const auto& place : m_places)
    {
        // The words are compared untranslated, so they must match what the readers pass to Enter.
        // If one occurs twice in the stack, the innermost number wins; if it is absent, 0 stays.
        if (qstrcmp(place.first, "группа") == 0)
            group = place.second;
        else if (qstrcmp(place.first, "помещение") == 0)
            room = place.second;
    }
    m_roomsWithoutMode.push_back(CRoomPlace{group, room});
}

void CReadRenames::NoteMode(unsigned from, unsigned to)
{
    m_modes.push_back(CModeRename{from, to});
}

void CReadRenames::NoteConstruction(int kind, const QString& from, const QString& to)
{
    static const char* const kinds[3] = {"конструкция стены", "конструкция пола", "конструкция перекрытия"};
    // Recorded before the early return, so that Constructions() holds the nameless ones too.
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
    // The refused pass runs second and sees the numbers as the first pass left them.
    FollowRenamedModes(renames, modes, building, messages, notes);
    FollowRefusedModes(renames, modes, building, messages, notes);
    // The order must follow the kinds: wall, floor, ceiling.
    const TConstructionSet* sets[3] = {&walls, &floors, &ceilings};
    NoteConstructionsKeptOnFirst(renames, building, sets, messages, notes);
    return notes;
}

namespace
{

QStringList RenameLines(const CReadRenames& renames, bool refused)
{
    QStringList lines;
    for (const CReadRenames::CRename& rename : renames.Renames())
        if (rename.refused == refused)
            lines << (rename.place.isEmpty() ? QString() : rename.place + QStringLiteral(", ")) + rename.kind
                         + QLatin1Char(' ') + rename.from + QStringLiteral(" → ") + rename.to;
    return lines;
}

// The lines under their heading, the first ones when there are many.
QString ListedLines(QStringList lines, int heading, CMessage& messages)
{
    // With 23 lines, more is 3: twenty stay and a line counting 3 is added. With 20 or fewer the
    // list is left whole.
    const int more = lines.size() - kListedRenames;
    if (more > 0)
    {
        lines.erase(lines.begin() + kListedRenames, lines.end());
        lines << messages.GetText(kMessageMoreRenamed).arg(more);
    }
    return messages.GetText(heading).arg(lines.join(QLatin1Char('\n')));
}

} // namespace

QStringList RenameLines(const CReadRenames& renames)
{
    // Repeated numbers and names come first and refused ones after, each part in the order noted;
    // unlike the message, this list is not shortened.
    return RenameLines(renames, false) + RenameLines(renames, true);
}

QString RenamesMessage(const CReadRenames& renames, const QStringList& notes, CMessage& messages)
{
    // Blocks that have nothing to say are left out, so no stray blank lines appear and the text is
    // empty when nothing was noted.
    QStringList parts;
    const QStringList repeated = RenameLines(renames, false);
    if (!repeated.isEmpty())
        parts << ListedLines(repeated, kMessageRenamedOnOpen, messages);
    const QStringList refused = RenameLines(renames, true);
    if (!refused.isEmpty())
        parts << ListedLines(refused, kMessageRefusedNumbersOnOpen, messages);
    if (!notes.isEmpty())
        parts << notes.join(QLatin1Char('\n'));
    QStringList kept;
    // Several records may have kept the same stored name; equal texts are said once.
    for (const QuorelModuleSkeleton::CKeptName& name : renames.Kept())
        if (!kept.contains(QuorelModuleSkeleton::KeptNameText(name)))
            kept << QuorelModuleSkeleton::KeptNameText(name);
    if (!kept.isEmpty())
        parts << kept.join(QLatin1Char('\n'));
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace QuorelHeatLoss
