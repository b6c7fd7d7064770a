#pragma once

#include "HL_DataTypes.h"
#include "HL_Renames.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelAuxiliary
{
class CProjectElementOutput;
}

namespace QuorelHeatLoss
{

// Element names of the module's part of the project file.
namespace XmlNames
{
inline QString Module() { return QStringLiteral("QuorelHeatLoss"); }
inline QString Tab1() { return QStringLiteral("Tab1Data"); }
inline QString Tab3() { return QStringLiteral("Tab3Data"); }
inline QString Mode() { return QStringLiteral("Mode"); }
inline QString Group() { return QStringLiteral("Group"); }
inline QString Room() { return QStringLiteral("Room"); }
inline QString Wall() { return QStringLiteral("Wall"); }
inline QString Floor() { return QStringLiteral("Floor"); }
inline QString Ceiling() { return QStringLiteral("Ceiling"); }
inline QString Embrasure() { return QStringLiteral("EmbrasureRoomType"); }
inline QString Layer() { return QStringLiteral("Layer"); }
inline QString WallConstruction() { return QStringLiteral("ConstructionTreeWall"); }
inline QString FloorConstruction() { return QStringLiteral("ConstructionTreeFloor"); }
inline QString CeilingConstruction() { return QStringLiteral("ConstructionTreeCeiling"); }
} // namespace XmlNames

// Writers append the record's children to the element the caller created.
void WriteBuildingTypeNorms(QDomDocument& doc, QDomElement& element, const CBuildingTypeNorms& norms);
void WriteModeData(QDomDocument& doc, QDomElement& element, const CModeData& mode);
void WriteTab1Data(QDomDocument& doc, QDomElement& element, const CTab1Data& data);
void WriteEmbrasureData(QDomDocument& doc, QDomElement& element, const CEmbrasureData& opening);
void WriteFloorData(QDomDocument& doc, QDomElement& element, const CFloorData& floor);
void WriteWallData(QDomDocument& doc, QDomElement& element, const CWallData& wall);
void WriteCeilingData(QDomDocument& doc, QDomElement& element, const CCeilingData& ceiling);
void WriteRoomData(QDomDocument& doc, QDomElement& element, const CRoomData& room);
void WriteGroupData(QDomDocument& doc, QDomElement& element, const CGroupData& group);
void WriteTab3Data(QDomDocument& doc, QDomElement& element, const CTab3Data& data);
void WriteConstructionData(QDomDocument& doc, QDomElement& element, const CConstructionData& construction);

// What the module's element holds: steps 1 and 3 and the three sets of
// constructions of step 2. Every value element is written: a climate or
// outdoor value the project does not hold (yet) with an empty value, which
// reads back as not held (as a value element a file lacks does).
struct CModuleElementData
{
    const CTab1Data& tab1;
    const CTab3Data& tab3;
    const TConstructionSet& walls;
    const TConstructionSet& floors;
    const TConstructionSet& ceilings;
};
// Appends the module's children to its element.
void WriteModuleChildren(QDomDocument& doc, QDomElement& element, const CModuleElementData& data);
// The module's element as ProjectElementText writes a document holding the
// element of WriteModuleChildren, written without building the document.
QString ModuleElementTextOf(const CModuleElementData& data);
// The same text passed to output a piece at a time.
void WriteModuleElementTo(QuorelAuxiliary::CProjectElementOutput& output, const CModuleElementData& data);

// The element of a record as a save writes it, for telling whether a record
// changed (its inputs or its results).
QString RecordText(const CGroupData& group);
QString RecordText(const CRoomData& room);
QString RecordText(const CWallData& wall);
QString RecordText(const CFloorData& floor);
QString RecordText(const CCeilingData& ceiling);
QString RecordText(const CEmbrasureData& opening);
QString RecordText(const CConstructionData& construction);

// Readers fill a fresh record from its element. A missing child or a bad
// number gives 0, the empty text or false. Every child record is kept: one
// whose number an earlier record of its set bears is read under the number
// a new record gets (the smallest free one from 1), and noted in renames
// when given. Every number is kept within its physical range
// (QuorelAuxiliary::ReadValueDoubleInRange): a value outside it reads 0 and
// the reader returns false, as it does for text that is no number; the
// module then reports its element malformed.
bool ReadBuildingTypeNorms(const QDomElement& element, CBuildingTypeNorms& norms);
bool ReadModeData(const QDomElement& element, CModeData& mode);
bool ReadTab1Data(const QDomElement& element, CTab1Data& data, CReadRenames* renames = nullptr);
bool ReadEmbrasureData(const QDomElement& element, CEmbrasureData& opening);
bool ReadFloorData(const QDomElement& element, CFloorData& floor);
bool ReadWallData(const QDomElement& element, CWallData& wall, CReadRenames* renames = nullptr);
bool ReadCeilingData(const QDomElement& element, CCeilingData& ceiling, CReadRenames* renames = nullptr);
bool ReadRoomData(const QDomElement& element, CRoomData& room, CReadRenames* renames = nullptr);
bool ReadGroupData(const QDomElement& element, CGroupData& group, CReadRenames* renames = nullptr);
bool ReadTab3Data(const QDomElement& element, CTab3Data& data, CReadRenames* renames = nullptr);
// Expects ConstructionKind to be set: the variants 2 to 4 are read for
// ground-floor constructions only. A construction without a name (or with
// blanks only) is refused and read with an empty name, for the caller to
// name. Layers without a number, or with one that is no number or is taken,
// get the next number after the largest.
bool ReadConstructionData(const QDomElement& element, CConstructionData& construction);

} // namespace QuorelHeatLoss
