#pragma once

#include "HL_DataTypes.h"

#include "ChoiceValue.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace QuorelHeatLoss
{

class CMessage;

// The records a read kept under a new number or name. Every record of the
// file is kept: one whose number an earlier record of its set bears gets the
// number a new record gets (the smallest free one), a construction whose
// name an earlier construction of its kind bears, or one without a name,
// the name a new construction gets. The readers note each of them here.
class CReadRenames
{
public:
    // A record read under another number or name: where it was read, its
    // kind as the user reads it, what the file gave it and what it bears now.
    struct CRename
    {
        QString place; // "группа 3, помещение 2"; empty at the top
        QString kind;  // "помещение", "конструкция стены"
        QString from;  // "2 "Кухня"", ""Стена 1"", "без названия"
        QString to;    // "5", ""Стена 3""
        bool refused = false; // the file's number was refused, not repeated
    };
    // A mode or a construction read under a new number or name.
    struct CModeRename
    {
        unsigned from;
        unsigned to;
    };
    struct CConstructionRename
    {
        int kind; // CConstructionData::Kind
        QString from;
        QString to;
    };

    // A room whose own mode number was refused (0 in its place), by the
    // numbers of its group and itself.
    struct CRoomPlace
    {
        unsigned group;
        unsigned room;
    };

    bool IsEmpty() const { return m_renames.empty() && m_roomsWithoutMode.empty() && m_kept.empty(); }
    // Stored names a list of the program lacks, kept as stored.
    void NoteKept(const QuorelModuleSkeleton::CKeptName& kept) { m_kept.push_back(kept); }
    std::vector<QuorelModuleSkeleton::CKeptName>& Kept() { return m_kept; }
    const std::vector<QuorelModuleSkeleton::CKeptName>& Kept() const { return m_kept; }
    const std::vector<unsigned>& RefusedModes() const { return m_refusedModes; }
    const std::vector<CRoomPlace>& RoomsWithoutMode() const { return m_roomsWithoutMode; }
    const std::vector<CRename>& Renames() const { return m_renames; }
    const std::vector<CModeRename>& Modes() const { return m_modes; }
    const std::vector<CConstructionRename>& Constructions() const { return m_constructions; }

    // Used by the readers. The records read between Enter and Leave belong
    // to the record named there ("помещение", 5).
    void Enter(const char* kind, unsigned number) { m_places.emplace_back(kind, number); }
    void Leave() { m_places.pop_back(); }
    // A record of that kind (a place word, "помещение") read under a new
    // number, noted before its records are read so that it is said before
    // them; its name, once read, follows with NameNoted.
    std::size_t NoteNumber(const char* kind, unsigned from, unsigned to);
    void NameNoted(std::size_t noted, const QString& name);
    // A record whose number the file gave as text that is no record number
    // (a fraction, a negative number, no number), read under a new one.
    std::size_t NoteRefusedNumber(const char* kind, const QString& text, unsigned to);
    // A mode read under a new number (at the top of step 1).
    void NoteMode(unsigned from, unsigned to);
    // A mode whose number was refused, read under number to.
    void NoteRefusedMode(unsigned to) { m_refusedModes.push_back(to); }
    // The room being read has its mode number refused.
    void NoteRoomModeRefused();
    // A construction read under a new name; from is empty for one without.
    void NoteConstruction(int kind, const QString& from, const QString& to);

private:
    QString Place() const;

    std::vector<std::pair<const char*, unsigned>> m_places;
    std::vector<CRename> m_renames;
    std::vector<CModeRename> m_modes;
    std::vector<CConstructionRename> m_constructions;
    std::vector<unsigned> m_refusedModes;
    std::vector<QuorelModuleSkeleton::CKeptName> m_kept;
    std::vector<CRoomPlace> m_roomsWithoutMode;
};

// The records that referred to a renamed record in the file keep referring
// to it where the file tells which one they meant: a room whose mode (a copy
// of a step-1 mode) equals only the renamed mode's values takes its number,
// with the walls and openings of the room that took their norms from it.
// Where it cannot tell (references by name, or a copy equal to none or to
// several of them), a reference stays on the first record of that number or
// name; the returned lines say so, one per number or name that differed.
// A room whose mode number was refused, or that refers to a mode whose
// number was refused or to no mode once one was, follows the one mode its
// copy equals, and the lines say so; when none or several equal it, it keeps
// the number it had and the lines say its mode is to be chosen.
QStringList FollowRenamedRecords(const CReadRenames& renames, const CTab1Data& modes, CTab3Data& building,
                                 const TConstructionSet& walls, const TConstructionSet& floors,
                                 const TConstructionSet& ceilings, CMessage& messages);

// One line per renamed record, in the order of the file: where it is, what
// it was and what it is now ("группа 3, помещение 2 "Кухня" → 5").
QStringList RenameLines(const CReadRenames& renames);

// The one message of an open that renamed records: every renamed record (the
// first ones when there are many) and the notes of FollowRenamedRecords.
QString RenamesMessage(const CReadRenames& renames, const QStringList& notes, CMessage& messages);

} // namespace QuorelHeatLoss
