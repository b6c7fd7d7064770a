/*
 * Turns the heat loss records into XML elements and back. Each record has one Put template listing
 * its values and child records, run against an output that builds a document or streams text, so
 * both forms share one list. The readers fill a record from a QDomElement, check values against
 * ranges and go on after a refusal, returning false at the end. ReadChildren reads nested sets,
 * settles their record numbers and tells a CReadRenames, handed down through the levels, what was
 * changed. A new value has to be added to the Put template and to the matching reader under the
 * same name.
 */
#include "HL_Xml.h"

#include "ClimateRecords.h"
#include "HL_Fields.h"
#include "HL_Ranges.h"
#include "ProjectElementWriter.h"
#include "ValueElements.h"
#include "XmlValue.h"

#include <QApplication>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace QuorelHeatLoss
{

namespace
{

// The writers below put a record's value elements and child records
// through an output: into a document (CDocumentOutput) or straight into the
// text of a save (CTextOutput). Both give the same element; a layer is
// written with the attributes the layer record gives a document's element.

class CDocumentOutput : public QuorelAuxiliary::CDocumentOutput
{
public:
    using QuorelAuxiliary::CDocumentOutput::CDocumentOutput;
    // Inherited constructors do not include the base's copy constructor, so this one is needed to
    // turn the output that the base's Child returns into one that has Layer.
    CDocumentOutput(const QuorelAuxiliary::CDocumentOutput& output) : QuorelAuxiliary::CDocumentOutput(output) {}

    // Hides the base's Child, so that the Put templates, which hold a child as their own Output
    // type, can still call Layer on it.
    CDocumentOutput Child(const QString& name, const std::vector<QString>* left = nullptr)
    {
        return QuorelAuxiliary::CDocumentOutput::Child(name, left);
    }

    void Layer(const QuorelMaterialDatabase::CLayerData& layer)
    {
        // A QDomElement is a handle to a shared node, so attributes set through this local one
        // land in the document.
        QDomElement child = Child(XmlNames::Layer()).Element();
        QuorelMaterialDatabase::WriteLayerAttributes(child, layer);
    }
};

// One layer element, its attributes set as the document writer sets them:
// every layer of a save is written through it.
struct CLayerElement
{
    // Has to be declared before the element: members are initialised in this order, and the
    // element is created by the document.
    QDomDocument document;
    QDomElement element = document.createElement(XmlNames::Layer());
};

class CTextOutput : public QuorelAuxiliary::CWriterOutput
{
public:
    // The layer element is held by reference and shared by this output and all its children, so it
    // must live longer than the outermost of them.
    CTextOutput(QuorelAuxiliary::CProjectElementWriter& writer, CLayerElement& layer,
                const std::vector<QString>* left = nullptr)
        : QuorelAuxiliary::CWriterOutput(writer, left), m_layer(layer)
    {
    }

    // The start tag goes into the text at once. The child therefore has to be closed before its
    // parent puts anything more, or the parent's next element would end up inside the child.
    CTextOutput Child(const QString& name, const std::vector<QString>* left = nullptr)
    {
        Writer().StartElement(name);
        return CTextOutput(Writer(), m_layer, left);
    }

    // The layer's four attributes replace the last layer's in the one
    // element.
    void Layer(const QuorelMaterialDatabase::CLayerData& layer)
    {
        // The element is reused and not cleared, so an attribute that WriteLayerAttributes left
        // unset would carry over from the layer before. The attributes it sets must be the same
        // for each layer.
        QuorelMaterialDatabase::WriteLayerAttributes(m_layer.element, layer);
        Writer().Element(m_layer.element);
    }

private:
    CLayerElement& m_layer;
};

using QuorelAuxiliary::CValueReader;

// How the records of a set are numbered: the value element of the number,
// the record's kind as a place word of the user's, the number itself and a
// name the user knows the record by.
template <class Record>
struct CNumbering;

// The element name here must be the one the record's Put function writes, because ReadChildren
// finds the number by it. The member pointer lets the same template read and set the number of any
// record type. A mode has no name to show, so its notes carry the number alone.
template <>
struct CNumbering<CModeData>
{
    static constexpr const char* element = "ModeId";
    static constexpr const char* kind = "режим";
    static constexpr unsigned CModeData::*number = &CModeData::ModeId;
    static QString Name(const CModeData&) { return QString(); }
};

// The name is empty until the record has been read, which is why ReadChildren adds it to a note
// afterwards.
template <>
struct CNumbering<CGroupData>
{
    static constexpr const char* element = "GroupId";
    static constexpr const char* kind = "группа";
    static constexpr unsigned CGroupData::*number = &CGroupData::GroupId;
    static QString Name(const CGroupData& r) { return r.GroupName; }
};

template <>
struct CNumbering<CRoomData>
{
    static constexpr const char* element = "RoomId";
    static constexpr const char* kind = "помещение";
    static constexpr unsigned CRoomData::*number = &CRoomData::RoomId;
    static QString Name(const CRoomData& r) { return r.RoomName; }
};

template <>
struct CNumbering<CWallData>
{
    static constexpr const char* element = "WallId";
    static constexpr const char* kind = "стена";
    static constexpr unsigned CWallData::*number = &CWallData::WallId;
    static QString Name(const CWallData&) { return QString(); }
};

template <>
struct CNumbering<CFloorData>
{
    static constexpr const char* element = "FloorId";
    static constexpr const char* kind = "пол";
    static constexpr unsigned CFloorData::*number = &CFloorData::FloorId;
    static QString Name(const CFloorData&) { return QString(); }
};

template <>
struct CNumbering<CCeilingData>
{
    static constexpr const char* element = "CeilingId";
    static constexpr const char* kind = "потолок";
    static constexpr unsigned CCeilingData::*number = &CCeilingData::CeilingId;
    static QString Name(const CCeilingData&) { return QString(); }
};

// Serves the openings of walls and of ceilings alike; the numbers are settled within each parent's
// own set.
template <>
struct CNumbering<CEmbrasureData>
{
    static constexpr const char* element = "EmbrasureId";
    static constexpr const char* kind = "проём";
    static constexpr unsigned CEmbrasureData::*number = &CEmbrasureData::EmbrasureId;
    static QString Name(const CEmbrasureData&) { return QString(); }
};

// The number a record element bears, read as CValueReader::UInt reads it:
// false when the element gives one that is no record number (refused and
// noted as the reader notes it); a missing number reads 0.
bool ElementNumber(const QDomElement& element, const QString& name, unsigned* number)
{
    // Stays true unless the reader refuses the number, so a missing element counts as well formed.
    bool wellFormed = true;
    *number = unsigned(QuorelAuxiliary::ReadValueIntInRange(element, name, Ranges::RecordNumber, &wellFormed, 0));
    return wellFormed;
}

// A mode read under a new number is noted for the rooms that refer to it.
template <class Record>
void NoteModeRenumbered(CReadRenames&, const Record&, unsigned, unsigned)
{
}
// As a non-template function this is preferred over the template above when the record is a mode;
// for other record types the call resolves to the empty template. That lets ReadChildren make the
// call without asking for the type.
void NoteModeRenumbered(CReadRenames& renames, const CModeData&, unsigned from, unsigned to)
{
    renames.NoteMode(from, to);
}
template <class Record>
void NoteModeRefused(CReadRenames&, const Record&, unsigned)
{
}
// Only the new number is passed: the refused one could not be read as a number, so there is no old
// number for a room to be matched by.
void NoteModeRefused(CReadRenames& renames, const CModeData&, unsigned to)
{
    renames.NoteRefusedMode(to);
}

// Reads every direct child of that name of the element r reads into a fresh
// record and inserts it; false when one of them was not well formed. Every
// record is kept: one whose number an earlier record of the set bears takes
// the number a new record would get, the smallest free one from 1 (noted in
// renames when given). The numbers are settled before the records are read,
// so that the records below a record are noted under its number as kept.
template <class Record, class ReadFunction>
bool ReadChildren(const CValueReader& r, const QString& name, std::set<Record>& records, ReadFunction read,
                  CReadRenames* renames)
{
    using Numbering = CNumbering<Record>;
    // The elements are collected first because the numbers are settled in a pass of their own. The
    // vectors below share this one's index.
    std::vector<QDomElement> elements;
    r.ForEachChild(name, [&](const QDomElement& child) { elements.push_back(child); });
    if (elements.empty())
        return true;

    const QString numberName = QLatin1String(Numbering::element);
    // The numbers the records will bear in the end; fileNumbers keeps what was read, so the two
    // can be compared and both be noted.
    std::vector<unsigned> numbers(elements.size());
    std::vector<unsigned> fileNumbers(elements.size());
    // Records whose number is repeated or refused, in the order of the file.
    std::vector<std::size_t> renumbered;
    std::vector<bool> refused(elements.size(), false);
    // Starts with the numbers of records already in the set, so reading into a set that is not
    // empty gives no number twice.
    std::set<unsigned> taken;
    for (const Record& record : records)
        taken.insert(record.*Numbering::number);
    // The first record to bear a number keeps it; later ones wait until the whole file has been
    // seen, so a new number never takes one that a later element bears. A refused number is not
    // entered as taken, because the test stops before the insert.
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        refused[i] = !ElementNumber(elements[i], numberName, &numbers[i]);
        fileNumbers[i] = numbers[i];
        if (refused[i] || !taken.insert(numbers[i]).second)
            renumbered.push_back(i);
    }
    // For the numbers 3, 1, 3 and a refused one, the taken set is {1, 3}. The third record gets 2,
    // and the fourth steps past 2 and 3 to get 4. The counter need not go back, because numbers
    // are only ever added to the set.
    unsigned next = 1;
    for (const std::size_t i : renumbered)
    {
        while (taken.count(next) != 0)
            ++next;
        numbers[i] = next;
        taken.insert(next);
    }

    bool wellFormed = true;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        Record record;
        // False without renames, so the calls below that depend on it never touch a null pointer.
        const bool renamed = renames && numbers[i] != fileNumbers[i];
        // The handle of the note made below. The note must exist before the record is read, while
        // the name to put in it is known only after.
        std::size_t noted = 0;
        // Refusal is asked first, since a refused record usually has a changed number too and
        // should be noted once. The note takes the attribute's raw text, as no usable number came
        // out of it.
        if (renames && refused[i])
            noted = renames->NoteRefusedNumber(
                Numbering::kind, elements[i].firstChildElement(numberName).attribute(QStringLiteral("value")),
                numbers[i]);
        else if (renamed)
            noted = renames->NoteNumber(Numbering::kind, fileNumbers[i], numbers[i]);
        // Marks the record as the place for whatever is noted while it and its children are read.
        // Each Enter needs its Leave, or later notes would be put under the wrong record.
        if (renames)
            renames->Enter(Numbering::kind, numbers[i]);
        // The read stands first in the condition so that it runs even after an earlier failure. A
        // refused number makes the result false, while one that was merely repeated and replaced
        // does not.
        wellFormed = read(elements[i], record, renames) && wellFormed && !refused[i];
        if (renames)
            renames->Leave();
        // The record's own reader has stored the number from the file, so the settled one must be
        // set after the read. It must also be set before the insert, because elements of a
        // std::set cannot be changed in place.
        record.*Numbering::number = numbers[i];
        if (renames && (renamed || refused[i]))
            renames->NameNoted(noted, Numbering::Name(record));
        // Rooms refer to modes by number, so a mode's new number is passed on here. For a record
        // that is not a mode both calls do nothing.
        if (renames && refused[i])
            NoteModeRefused(*renames, record, numbers[i]);
        else if (renamed)
            NoteModeRenumbered(*renames, record, fileNumbers[i], numbers[i]);
        // A std::set silently drops a record equivalent to one it holds, so the numbers have to be
        // unique by this point.
        records.insert(std::move(record));
    }
    return wellFormed;
}

// A choice and a tick of the field table by the one reader rule: a stored
// name is kept as stored (one the list lacks noted in renames where the
// list is known), a tick is 0 or 1 (missing: not ticked). False when
// refused.
bool ReadChoice(const QDomElement& element, const char* key, QString& value, CReadRenames* renames = nullptr)
{
    bool wellFormed = true;
    std::vector<QuorelModuleSkeleton::CKeptName> kept;
    const QuorelModuleSkeleton::CChoiceSpec& spec = Fields().Choice(key);
    // The list of kept names is asked for only when there is a renames object and the choice list
    // is fixed. Otherwise kept stays empty, and the loop below never reaches a null renames.
    QuorelModuleSkeleton::ReadChoiceValue(element, spec, QStringList(), value, &wellFormed,
                                          renames && spec.IsFixed() ? &kept : nullptr);
    // (An empty one, as records made before the list held it, is kept
    // without a word.)
    for (const QuorelModuleSkeleton::CKeptName& name : kept)
        if (!name.text.isEmpty())
            renames->NoteKept(name);
    return wellFormed;
}

bool ReadFlag(const QDomElement& element, const char* key, bool& value)
{
    // A missing tick reads as not ticked.
    bool wellFormed = true;
    // Clears what the caller's variable held, so a missing element cannot leave an old tick
    // standing.
    value = false;
    // The key is looked for in the record fields first and in the step fields only if it is not
    // there; a key in both would be read by the record field's rule.
    const QuorelModuleSkeleton::CFieldTable& table = Fields().HasFlag(key) ? Fields() : StepFields();
    QuorelModuleSkeleton::ReadFlagValue(element, table.Flag(key), value, &wellFormed);
    return wellFormed;
}

// The readers of records without child records, as ReadChildren calls them.
bool ReadOpening(const QDomElement& element, CEmbrasureData& record, CReadRenames*)
{
    // These three readers have no use for the renames; the parameter is there to give them the
    // signature ReadChildren calls.
    return ReadEmbrasureData(element, record);
}
bool ReadFloor(const QDomElement& element, CFloorData& record, CReadRenames*)
{
    return ReadFloorData(element, record);
}
bool ReadMode(const QDomElement& element, CModeData& record, CReadRenames*)
{
    return ReadModeData(element, record);
}

// The output type is carried down to the children, so a whole tree goes to the same destination as
// its root.
template <class Output, class Record, class PutFunction>
void PutChildren(Output& out, const QString& name, const std::set<Record>& records, PutFunction put)
{
    // The records go out in the order of the set, which need not be the order they had in the file
    // they were read from.
    for (const Record& record : records)
    {
        Output child = out.Child(name);
        put(child, record);
        // Closing inside the loop makes the next record a sibling; left open, it would be nested
        // in this one when writing text.
        child.Close();
    }
}

QVariant VariantValue(const std::vector<double>& values, std::size_t index, bool present)
{
    // The index is checked as well, because the two vectors of a construction may differ in
    // length. A value that is not there is written as 0, so the element itself is never missing.
    if (present && index < values.size())
        return QVariant(values[index]);
    return QVariant(QStringLiteral("0"));
}

// A climate or outdoor value the project may not hold yet: written with an
// empty value (never left out, never as a number), and read back as not
// held, as a value element a file lacks is.
QVariant HeldValue(double value)
{
    // Both tests are needed to keep the marker for an unknown value, an infinity or a NaN from
    // being written as if it were a figure.
    if (QuorelClimateDatabase::ClimateValueKnown(value) && std::isfinite(value))
        return QVariant(value);
    return QVariant(QString());
}

// Reads back what HeldValue wrote. A missing element, or a value of nothing but spaces, gives the
// missing marker without going through the reader, so it does not count as badly formed. An
// element with no value attribute at all does go to the reader, as does any other text.
double ReadHeldValue(const CValueReader& r, const QDomElement& element, const char* name,
                     QuorelAuxiliary::CValueRange range)
{
    const QDomElement child = element.firstChildElement(QLatin1String(name));
    if (child.isNull()
        || (child.hasAttribute(QStringLiteral("value")) && child.attribute(QStringLiteral("value")).trimmed().isEmpty()))
        return QuorelClimateDatabase::MissingClimateValue;
    return r.Double(name, range);
}

// The norms as values of the element r reads (a mode's or a room's).
void GetBuildingTypeNorms(const CValueReader& r, CBuildingTypeNorms& norms)
{
    // The values are filled in one by one whatever became of those before; the reader gathers the
    // refusals, and the caller asks it once at the end.
    norms.BuildingType = r.Text("BuildingType"); // (said at opening where the project lacks it)
    norms.Walls = r.Double("Walls", Ranges::Coefficient);
    norms.Coatings = r.Double("Coatings", Ranges::Coefficient);
    norms.CoveringLoft = r.Double("CoveringLoft", Ranges::Coefficient);
    norms.CoveringPassage = r.Double("CoveringPassage", Ranges::Coefficient);
    norms.CoveringBasement = r.Double("CoveringBasement", Ranges::Coefficient);
    norms.CoveringBasement1 = r.Double("CoveringBasement1", Ranges::Coefficient);
    norms.CoveringBasement2 = r.Double("CoveringBasement2", Ranges::Coefficient);
    norms.CoveringBasement3 = r.Double("CoveringBasement3", Ranges::Coefficient);
    norms.Windows = r.Double("Windows", Ranges::Coefficient);
    norms.Lamp = r.Double("Lamp", Ranges::Coefficient);
    norms.ShopWindow = r.Double("ShopWindow", Ranges::Coefficient);
    norms.Doors1 = r.Double("Doors1", Ranges::Coefficient);
    norms.Doors2 = r.Double("Doors2", Ranges::Coefficient);
    norms.Gates = r.Double("Gates", Ranges::Coefficient);
}

// The mode as values of the element r reads (a mode's or a room's).
void GetModeData(const CValueReader& r, CModeData& mode)
{
    // The number is stored as the element gives it. For a mode in a set, ReadChildren replaces it
    // afterwards with the settled one.
    mode.ModeId = r.UInt("ModeId", Ranges::RecordNumber);
    mode.DewPoint = r.Double("DewPoint", Ranges::Temperature);
    // The values the user enters take their range from the field table, and the others a general
    // one from Ranges.
    mode.Humidity = r.Double("Humidity", FieldRange("Humidity"));
    mode.TempInside = r.Double("TempInside", FieldRange("TempInside"));
    mode.DayDegreesHeatingSeason = r.Double("DayDegreesHeatingSeason", Ranges::DegreeDays);
    GetBuildingTypeNorms(r, mode.Norms);
}

// Each record's value elements and child records, in the order of the file,
// through an output (the document or the text).
template <class Output>
void PutBuildingTypeNorms(Output& out, const CBuildingTypeNorms& norms)
{
    // Each call puts one value element and hands back the output for the next call, so the order
    // of this chain is the order in the file.
    out("BuildingType", norms.BuildingType)("Walls", norms.Walls)(
        "Coatings", norms.Coatings)("CoveringLoft", norms.CoveringLoft)("CoveringPassage", norms.CoveringPassage)(
        "CoveringBasement", norms.CoveringBasement)("CoveringBasement1", norms.CoveringBasement1)(
        "CoveringBasement2", norms.CoveringBasement2)("CoveringBasement3", norms.CoveringBasement3)(
        "Windows", norms.Windows)("Lamp", norms.Lamp)("ShopWindow", norms.ShopWindow)("Doors1", norms.Doors1)(
        "Doors2", norms.Doors2)("Gates", norms.Gates);
}

template <class Output>
void PutModeData(Output& out, const CModeData& mode)
{
    out("ModeId", mode.ModeId)("DewPoint", mode.DewPoint)("Humidity", mode.Humidity)(
        "TempInside", mode.TempInside)("DayDegreesHeatingSeason", mode.DayDegreesHeatingSeason);
    // The norms go straight into the mode's element, not into a child of their own, which is why
    // the reader takes both through one CValueReader.
    PutBuildingTypeNorms(out, mode.Norms);
}

template <class Output>
void PutTab1Data(Output& out, const CTab1Data& data)
{
    // The three climate figures go through HeldValue, so a project without climate data writes
    // them empty instead of writing the marker.
    out("BuildingRegion", data.BuildingRegion)("CalculatedTemp", HeldValue(data.CalculatedTemp))(
        "HeatingSeason", HeldValue(data.HeatingSeason))("AverTempHeatingSeason",
                                                        HeldValue(data.AverTempHeatingSeason));
    // The template argument has to be spelled out: PutChildren cannot deduce a function type from
    // the bare name of a template.
    PutChildren(out, XmlNames::Mode(), data.Modes, PutModeData<Output>);
}

template <class Output>
void PutEmbrasureData(Output& out, const CEmbrasureData& o)
{
    // The names here are what ReadEmbrasureData looks for; one changed on this side alone would be
    // read as missing.
    out("EmbrasureGroup", o.EmbrasureGroup)("EmbrasureType", o.EmbrasureType)(
        "EmbrasureHeight2", o.EmbrasureHeight2)("EmbrasureId", o.EmbrasureId)(
        "EmbrasureAirPermeability", o.EmbrasureAirPermeability)("EmbrasureDifference", o.EmbrasureDifference)(
        "EmbrasureExpenditure", o.EmbrasureExpenditure)("EmbrasureHeatLoss", o.EmbrasureHeatLoss)(
        "EmbrasureHeatTransfer", o.EmbrasureHeatTransfer)("EmbrasureHeight", o.EmbrasureHeight)(
        "EmbrasureInfiltration", o.EmbrasureInfiltration)("EmbrasureUpperHeight", o.EmbrasureUpperHeight)(
        "EmbrasureSquare", o.EmbrasureSquare)("EmbrasureNumber", o.EmbrasureNumber)(
        "EmbrasureWidth", o.EmbrasureWidth)("EmbrasureNormalMode", o.EmbrasureNormalMode)(
        "EmbrasureTypeK1", o.EmbrasureTypeK1)("EmbrasureTypeK2", o.EmbrasureTypeK2)(
        "EmbrasureTypeK3", o.EmbrasureTypeK3)("EmbrasureTypeKHeatTransfer", o.EmbrasureTypeKHeatTransfer)(
        "EmbrasureTypeKHeight", o.EmbrasureTypeKHeight)("EmbrasureTypeType", o.EmbrasureTypeType);
}

template <class Output>
void PutFloorData(Output& out, const CFloorData& f)
{
    // Takes no child records, so ReadFloorData has no need of the renames that the readers of
    // walls and ceilings pass on.
    out("FloorName", f.FloorName)("FloorDataOverlape", f.FloorDataOverlape)(
        "FloorId", f.FloorId)("NormalFloor", f.NormalFloor)("CalculatedTemperatureOuter",
                                                            f.CalculatedTemperatureOuter)(
        "FloorSquare", f.FloorSquare)("FloorSquare1", f.FloorSquare1)("FloorSquare2", f.FloorSquare2)(
        "FloorSquare3", f.FloorSquare3)("FloorSquare4", f.FloorSquare4)("HeatLoss", f.HeatLoss)(
        "FloorK", f.FloorK)("KHeatTransfer1", f.KHeatTransfer1)("KHeatTransfer2", f.KHeatTransfer2)(
        "KHeatTransfer3", f.KHeatTransfer3)("KHeatTransfer4", f.KHeatTransfer4);
}

template <class Output>
void PutWallData(Output& out, const CWallData& w)
{
    out("WallName", w.WallName)("WallDirection", w.WallDirection)("WallId", w.WallId)(
        "CalculatedTemperatureOuter", w.CalculatedTemperatureOuter)("WallAirLoss", w.WallAirLoss)(
        "WallHeatExpenditure", w.WallHeatExpenditure)("WallHeatExpenditureInfiltration",
                                                      w.WallHeatExpenditureInfiltration)(
        "WallHeatLoss", w.WallHeatLoss)("WallHeatLossEmbrasure", w.WallHeatLossEmbrasure)(
        "WallHeight", w.WallHeight)("WallLength", w.WallLength)("WallSquareWithEmbrasure",
                                                                 w.WallSquareWithEmbrasure)(
        "WallSquareWithoutEmbrasure", w.WallSquareWithoutEmbrasure)("NormalMode", w.NormalMode);
    // The openings follow the wall's own values, each in its own element, and ReadWallData reads
    // them back into the wall's set.
    PutChildren(out, XmlNames::Embrasure(), w.Embrasures, PutEmbrasureData<Output>);
}

template <class Output>
void PutCeilingData(Output& out, const CCeilingData& c)
{
    out("CeilingName", c.CeilingName)("NormalCeiling", c.NormalCeiling)(
        "CeilingId", c.CeilingId)("CalculatedTemperatureOuter", c.CalculatedTemperatureOuter)(
        "CeilingHeatExpenditure", c.CeilingHeatExpenditure)("CeilingHeatLoss", c.CeilingHeatLoss)(
        "CeilingHeatLossEmbrasure", c.CeilingHeatLossEmbrasure)("CeilingSquareWithEmbrasure",
                                                                c.CeilingSquareWithEmbrasure)(
        "CeilingSquareWithoutEmbrasure", c.CeilingSquareWithoutEmbrasure)("CeilingK", c.CeilingK)(
        "CeilingKHeatTransfer", c.CeilingKHeatTransfer);
    // The same writer and element name as for a wall's openings; only the parent tells the two
    // apart.
    PutChildren(out, XmlNames::Embrasure(), c.Embrasures, PutEmbrasureData<Output>);
}

template <class Output>
void PutRoomData(Output& out, const CRoomData& m)
{
    out("RoomName", m.RoomName)("RoomId", m.RoomId)("AngleRoom", m.AngleRoom)(
        "AirSpecificGravityInter", m.AirSpecificGravityInter)("CalculatedHeatCostsCeiling",
                                                              m.CalculatedHeatCostsCeiling)(
        "CalculatedHeatCostsWall", m.CalculatedHeatCostsWall)("CalculatedHeatLossCeiling",
                                                              m.CalculatedHeatLossCeiling)(
        "CalculatedHeatLossFloor", m.CalculatedHeatLossFloor)("CalculatedHeatLossWall", m.CalculatedHeatLossWall)(
        "CommonHeatLoss", m.CommonHeatLoss)("CommonNeedInHeat", m.CommonNeedInHeat)(
        "ExpenditureSanitary", m.ExpenditureSanitary)("CalculatedHeatCostsSanitary", m.CalculatedHeatCostsSanitary)(
        "ExpenditureInfiltration", m.ExpenditureInfiltration)("Square", m.Square)("NumWorkers", m.NumWorkers)(
        "IsKitchen", m.IsKitchen)("IsWorkersLess3H", m.IsWorkersLess3H)("KInfiltration", m.KInfiltration);
    // The room holds a copy of its mode, written flat among the room's own values. The names of
    // room and mode values share one element, so none may be used by both.
    PutModeData(out, m.Mode);
    PutChildren(out, XmlNames::Ceiling(), m.Ceilings, PutCeilingData<Output>);
    PutChildren(out, XmlNames::Floor(), m.Floors, PutFloorData<Output>);
    PutChildren(out, XmlNames::Wall(), m.Walls, PutWallData<Output>);
}

template <class Output>
void PutGroupData(Output& out, const CGroupData& g)
{
    // The group's building type is written as plain values here, apart from the norms kept in each
    // room's mode.
    out("GroupName", g.GroupName)("Floor", g.Floor)("FloorNumber", g.FloorNumber)(
        "GroupId", g.GroupId)("BuildingTypeAirCoefficient", g.BuildingTypeAirCoefficient)(
        "BuildingTypeVentilation", g.BuildingTypeVentilation)("BuildingTypeId", g.BuildingTypeId)(
        "BuildingTypeName", g.BuildingTypeName);
    PutChildren(out, XmlNames::Room(), g.Rooms, PutRoomData<Output>);
}

template <class Output>
void PutTab3Data(Output& out, const CTab3Data& d)
{
    // The outdoor figures may be unknown and go through HeldValue. The building height and the two
    // settings are always written as they are.
    out("Infiltration", d.Infiltration)("PanelBuilding", d.PanelBuilding)(
        "AirDensityOut", HeldValue(d.AirDensityOut))("AirSpecificGravityOut", HeldValue(d.AirSpecificGravityOut))(
        "BuildingHeight", d.BuildingHeight)("CalculatedTempStreet", HeldValue(d.CalculatedTempStreet))(
        "VelocityPressure", HeldValue(d.VelocityPressure))("WindVelocity", HeldValue(d.WindVelocity));
    PutChildren(out, XmlNames::Group(), d.Groups, PutGroupData<Output>);
}

// The construction's kind is not among the values: the element name chosen by the caller carries
// it, and a reader must be told it beforehand.
template <class Output>
void PutConstructionData(Output& out, const CConstructionData& c)
{
    // A construction holds either one coefficient or four. With one, the first is written and the
    // other three are 0; with four, all are written; with none, all four are 0. Any other size,
    // such as two, counts as having the first alone.
    const bool first = !c.KHeatTransmission.empty();
    const bool all = c.KHeatTransmission.size() == 4;
    out("ConstructionName", c.ConstructionName)("ConstructionParamIdx", c.ConstructionParamIdx)(
        "ConstructionLayerResistance", c.ConstructionLayerResistance)("ConstructionTypeName",
                                                                      c.ConstructionTypeName)(
        "ConstructionAlpha", c.ConstructionAlpha)("ConstructionKn", c.ConstructionKn);
    for (std::size_t i = 0; i < 4; ++i)
    {
        const bool present = i == 0 ? first : all;
        // The names count from 1 while the index counts from 0: i = 0 gives KHeatTransmission_1.
        // The byte arrays are named so that their text is still there when the output uses it.
        const QByteArray k = "KHeatTransmission_" + QByteArray::number(int(i) + 1);
        const QByteArray r = "ThermalResistanceReduced_" + QByteArray::number(int(i) + 1);
        out(k.constData(), VariantValue(c.KHeatTransmission, i, present));
        // Whether a resistance is present is judged by the coefficients, not by its own vector;
        // VariantValue still guards against that vector being shorter.
        out(r.constData(), VariantValue(c.ThermalResistanceReduced, i, present));
    }
    // Layers go through the output's own Layer and not through PutChildren, since they are written
    // as attributes and not as value elements.
    for (const QuorelMaterialDatabase::CLayerData& layer : c.Layers)
        out.Layer(layer);
}

// The one description of the module's contents, used for the document and for the text of a save.
// It puts what is inside the module element; the element itself is the caller's.
template <class Output>
void PutModuleData(Output& module, const CModuleElementData& data)
{
    Output tab1 = module.Child(XmlNames::Tab1());
    PutTab1Data(tab1, data.tab1);
    // Has to come before the next Child: in the text output a tab still open would take the
    // following one in as its child.
    tab1.Close();
    Output tab3 = module.Child(XmlNames::Tab3());
    PutTab3Data(tab3, data.tab3);
    tab3.Close();
    // Constructions lie directly under the module, and the three sets differ in the file by
    // element name alone.
    PutChildren(module, XmlNames::WallConstruction(), data.walls, PutConstructionData<Output>);
    PutChildren(module, XmlNames::FloorConstruction(), data.floors, PutConstructionData<Output>);
    PutChildren(module, XmlNames::CeilingConstruction(), data.ceilings, PutConstructionData<Output>);
}

} // namespace

// The element belongs to the caller and is filled in place. The public writers for single records
// below work the same way, so none of them makes or attaches the record's own element.
void WriteBuildingTypeNorms(QDomDocument& doc, QDomElement& element, const CBuildingTypeNorms& norms)
{
    CDocumentOutput out(doc, element);
    PutBuildingTypeNorms(out, norms);
}

bool ReadBuildingTypeNorms(const QDomElement& element, CBuildingTypeNorms& norms)
{
    const CValueReader r(element);
    GetBuildingTypeNorms(r, norms);
    // False when any value was refused. The norms have been filled all the same, so the caller may
    // go on with them.
    return r.WellFormed();
}

void WriteModeData(QDomDocument& doc, QDomElement& element, const CModeData& mode)
{
    CDocumentOutput out(doc, element);
    PutModeData(out, mode);
}

bool ReadModeData(const QDomElement& element, CModeData& mode)
{
    const CValueReader r(element);
    // The room reader uses this same helper on its own element, so a change to the mode's values
    // reaches both.
    GetModeData(r, mode);
    return r.WellFormed();
}

void WriteTab1Data(QDomDocument& doc, QDomElement& element, const CTab1Data& data)
{
    CDocumentOutput out(doc, element);
    PutTab1Data(out, data);
}

// The modes are added to what data already holds, and numbers in use there count as taken. Passing
// null for renames still renumbers repeated modes but leaves no note of it.
bool ReadTab1Data(const QDomElement& element, CTab1Data& data, CReadRenames* renames)
{
    const CValueReader r(element);
    data.BuildingRegion = r.Text("BuildingRegion");
    // A figure the file lacks comes back as the missing marker and not as 0, which would be a
    // valid temperature.
    data.CalculatedTemp = ReadHeldValue(r, element, "CalculatedTemp", FieldRange("CalculatedTemp"));
    data.HeatingSeason = ReadHeldValue(r, element, "HeatingSeason", FieldRange("HeatingSeason"));
    data.AverTempHeatingSeason =
        ReadHeldValue(r, element, "AverTempHeatingSeason", FieldRange("AverTempHeatingSeason"));
    const bool modes = ReadChildren(r, XmlNames::Mode(), data.Modes, ReadMode, renames);
    // The reader knows about this element's own values only, so the result for the modes has to be
    // joined to it.
    return r.WellFormed() && modes;
}

void WriteEmbrasureData(QDomDocument& doc, QDomElement& element, const CEmbrasureData& o)
{
    CDocumentOutput out(doc, element);
    PutEmbrasureData(out, o);
}

bool ReadEmbrasureData(const QDomElement& element, CEmbrasureData& o)
{
    const CValueReader r(element);
    // No renames are given here, so an opening's group or type that the list lacks is kept without
    // a note. Choices are read outside the CValueReader, and their result has to be carried
    // separately to the end.
    bool choices = ReadChoice(element, "EmbrasureGroup", o.EmbrasureGroup);
    o.EmbrasureType = r.Text("EmbrasureType");
    o.EmbrasureHeight2 = r.Double("EmbrasureHeight2", Ranges::Coefficient);
    o.EmbrasureId = r.UInt("EmbrasureId", Ranges::RecordNumber);
    o.EmbrasureAirPermeability = r.Double("EmbrasureAirPermeability", Ranges::Coefficient);
    o.EmbrasureDifference = r.Double("EmbrasureDifference", Ranges::PressureDifference);
    o.EmbrasureExpenditure = r.Double("EmbrasureExpenditure", Ranges::HeatFlow);
    o.EmbrasureHeatLoss = r.Double("EmbrasureHeatLoss", Ranges::HeatFlow);
    o.EmbrasureHeatTransfer = r.Double("EmbrasureHeatTransfer", FieldRange("EmbrasureHeatTransfer"));
    o.EmbrasureHeight = r.Double("EmbrasureHeight", FieldRange("EmbrasureHeight"));
    o.EmbrasureInfiltration = r.Double("EmbrasureInfiltration", Ranges::AirFlow);
    o.EmbrasureUpperHeight = r.Double("EmbrasureUpperHeight", FieldRange("EmbrasureUpperHeight"));
    o.EmbrasureSquare = r.Double("EmbrasureSquare", FieldRange("EmbrasureSquare"));
    o.EmbrasureNumber = r.Int("EmbrasureNumber", FieldRange("EmbrasureNumber"));
    o.EmbrasureWidth = r.Double("EmbrasureWidth", FieldRange("EmbrasureWidth"));
    o.EmbrasureNormalMode = r.Int("EmbrasureNormalMode", Ranges::NormsMode);
    o.EmbrasureTypeK1 = r.Double("EmbrasureTypeK1", Ranges::Coefficient);
    o.EmbrasureTypeK2 = r.Double("EmbrasureTypeK2", Ranges::Coefficient);
    o.EmbrasureTypeK3 = r.Double("EmbrasureTypeK3", Ranges::Coefficient);
    o.EmbrasureTypeKHeatTransfer = r.Double("EmbrasureTypeKHeatTransfer", Ranges::Coefficient);
    o.EmbrasureTypeKHeight = r.Double("EmbrasureTypeKHeight", Ranges::Coefficient);
    // The read stands to the left of && so that it runs even when the earlier choice was refused;
    // the other way round the field would be left unread.
    choices = ReadChoice(element, "EmbrasureTypeType", o.EmbrasureTypeType) && choices;
    return r.WellFormed() && choices;
}

void WriteFloorData(QDomDocument& doc, QDomElement& element, const CFloorData& f)
{
    CDocumentOutput out(doc, element);
    PutFloorData(out, f);
}

bool ReadFloorData(const QDomElement& element, CFloorData& f)
{
    const CValueReader r(element);
    // As with openings, a name outside the list is kept but not noted.
    bool choices = ReadChoice(element, "FloorName", f.FloorName);
    // Ticks report through the same variable as the choices, each read being placed before && so
    // that none is skipped.
    choices = ReadFlag(element, "FloorDataOverlape", f.FloorDataOverlape) && choices;
    f.FloorId = r.UInt("FloorId", Ranges::RecordNumber);
    choices = ReadFlag(element, "NormalFloor", f.NormalFloor) && choices;
    f.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter", FieldRange("CalculatedTemperatureOuter"));
    f.FloorSquare = r.Double("FloorSquare", FieldRange("FloorSquare"));
    f.FloorSquare1 = r.Double("FloorSquare1", FieldRange("FloorSquare1"));
    f.FloorSquare2 = r.Double("FloorSquare2", FieldRange("FloorSquare2"));
    f.FloorSquare3 = r.Double("FloorSquare3", FieldRange("FloorSquare3"));
    f.FloorSquare4 = r.Double("FloorSquare4", FieldRange("FloorSquare4"));
    f.HeatLoss = r.Double("HeatLoss", Ranges::HeatFlow);
    f.FloorK = r.Double("FloorK", Ranges::Coefficient);
    f.KHeatTransfer1 = r.Double("KHeatTransfer1", Ranges::Coefficient);
    f.KHeatTransfer2 = r.Double("KHeatTransfer2", Ranges::Coefficient);
    f.KHeatTransfer3 = r.Double("KHeatTransfer3", Ranges::Coefficient);
    f.KHeatTransfer4 = r.Double("KHeatTransfer4", Ranges::Coefficient);
    return r.WellFormed() && choices;
}

void WriteWallData(QDomDocument& doc, QDomElement& element, const CWallData& w)
{
    CDocumentOutput out(doc, element);
    PutWallData(out, w);
}

// The renames serve two ends here: the wall's name and direction are noted when their lists lack
// them, and the openings' new numbers are noted under this wall.
bool ReadWallData(const QDomElement& element, CWallData& w, CReadRenames* renames)
{
    const CValueReader r(element);
    bool choices = ReadChoice(element, "WallName", w.WallName, renames);
    choices = ReadChoice(element, "WallDirection", w.WallDirection, renames) && choices;
    w.WallId = r.UInt("WallId", Ranges::RecordNumber);
    w.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter", FieldRange("CalculatedTemperatureOuter"));
    w.WallAirLoss = r.Double("WallAirLoss", Ranges::AirFlow);
    w.WallHeatExpenditure = r.Double("WallHeatExpenditure", Ranges::HeatFlow);
    w.WallHeatExpenditureInfiltration = r.Double("WallHeatExpenditureInfiltration", Ranges::HeatFlow);
    w.WallHeatLoss = r.Double("WallHeatLoss", Ranges::HeatFlow);
    w.WallHeatLossEmbrasure = r.Double("WallHeatLossEmbrasure", Ranges::HeatFlow);
    w.WallHeight = r.Double("WallHeight", FieldRange("WallHeight"));
    w.WallLength = r.Double("WallLength", FieldRange("WallLength"));
    // The area with openings takes the general range, while the one without them is an entry field
    // with a range of its own.
    w.WallSquareWithEmbrasure = r.Double("WallSquareWithEmbrasure", Ranges::Area);
    w.WallSquareWithoutEmbrasure = r.Double("WallSquareWithoutEmbrasure", FieldRange("WallSquareWithoutEmbrasure"));
    w.NormalMode = r.Int("NormalMode", Ranges::NormsMode);
    // Kept in a variable of its own, so that the openings are read before the return joins the
    // results and cannot be skipped by it.
    const bool openings = ReadChildren(r, XmlNames::Embrasure(), w.Embrasures, ReadOpening, renames);
    return r.WellFormed() && openings && choices;
}

void WriteCeilingData(QDomDocument& doc, QDomElement& element, const CCeilingData& c)
{
    CDocumentOutput out(doc, element);
    PutCeilingData(out, c);
}

bool ReadCeilingData(const QDomElement& element, CCeilingData& c, CReadRenames* renames)
{
    const CValueReader r(element);
    bool choices = ReadChoice(element, "CeilingName", c.CeilingName, renames);
    // Written as a tick, so anything but 0 or 1 is refused and makes the whole ceiling read as not
    // well formed.
    choices = ReadFlag(element, "NormalCeiling", c.NormalCeiling) && choices;
    c.CeilingId = r.UInt("CeilingId", Ranges::RecordNumber);
    c.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter", FieldRange("CalculatedTemperatureOuter"));
    c.CeilingHeatExpenditure = r.Double("CeilingHeatExpenditure", Ranges::HeatFlow);
    c.CeilingHeatLoss = r.Double("CeilingHeatLoss", Ranges::HeatFlow);
    c.CeilingHeatLossEmbrasure = r.Double("CeilingHeatLossEmbrasure", Ranges::HeatFlow);
    c.CeilingSquareWithEmbrasure = r.Double("CeilingSquareWithEmbrasure", Ranges::Area);
    c.CeilingSquareWithoutEmbrasure = r.Double("CeilingSquareWithoutEmbrasure", FieldRange("CeilingSquareWithoutEmbrasure"));
    c.CeilingK = r.Double("CeilingK", Ranges::Coefficient);
    c.CeilingKHeatTransfer = r.Double("CeilingKHeatTransfer", Ranges::Coefficient);
    const bool openings = ReadChildren(r, XmlNames::Embrasure(), c.Embrasures, ReadOpening, renames);
    return r.WellFormed() && openings && choices;
}

void WriteRoomData(QDomDocument& doc, QDomElement& element, const CRoomData& m)
{
    CDocumentOutput out(doc, element);
    PutRoomData(out, m);
}

// Reads the room's own values, then the copy of its mode, then the three sets of constructions. A
// refusal in one part does not stop the others, so the room comes back as full as the file allows.
bool ReadRoomData(const QDomElement& element, CRoomData& m, CReadRenames* renames)
{
    const CValueReader r(element);
    m.RoomName = r.Text("RoomName");
    // Provisional when the room is read as part of a group: ReadChildren has already settled the
    // number and sets it after this function returns.
    m.RoomId = r.UInt("RoomId", Ranges::RecordNumber);
    bool choices = ReadFlag(element, "AngleRoom", m.AngleRoom);
    m.AirSpecificGravityInter = r.Double("AirSpecificGravityInter", Ranges::AirWeight);
    m.CalculatedHeatCostsCeiling = r.Double("CalculatedHeatCostsCeiling", Ranges::HeatFlow);
    m.CalculatedHeatCostsWall = r.Double("CalculatedHeatCostsWall", Ranges::HeatFlow);
    m.CalculatedHeatLossCeiling = r.Double("CalculatedHeatLossCeiling", Ranges::HeatFlow);
    m.CalculatedHeatLossFloor = r.Double("CalculatedHeatLossFloor", Ranges::HeatFlow);
    m.CalculatedHeatLossWall = r.Double("CalculatedHeatLossWall", Ranges::HeatFlow);
    m.CommonHeatLoss = r.Double("CommonHeatLoss", Ranges::HeatFlow);
    m.CommonNeedInHeat = r.Double("CommonNeedInHeat", Ranges::HeatFlow);
    m.ExpenditureSanitary = r.Double("ExpenditureSanitary", FieldRange("ExpenditureSanitary"));
    m.CalculatedHeatCostsSanitary = r.Double("CalculatedHeatCostsSanitary", Ranges::HeatFlow);
    m.ExpenditureInfiltration = r.Double("ExpenditureInfiltration", Ranges::HeatFlow);
    m.Square = r.Double("Square", FieldRange("Square"));
    m.NumWorkers = r.Int("NumWorkers", FieldRange("NumWorkers"));
    choices = ReadFlag(element, "IsKitchen", m.IsKitchen) && choices;
    choices = ReadFlag(element, "IsWorkersLess3H", m.IsWorkersLess3H) && choices;
    m.KInfiltration = r.Double("KInfiltration", Ranges::Coefficient);
    // Given the room's own reader, because the mode's values lie flat in the room's element;
    // refusals among them count towards the room's result.
    GetModeData(r, m.Mode);
    // A mode number the reader refused leaves the room without its mode:
    // noted, for the room to follow the mode its copy equals.
    bool modeRead = true;
    // Read a second time for the verdict alone, and the number is dropped. The reader's own
    // verdict covers all the values read so far and cannot tell whether it was the mode number
    // that failed.
    QuorelAuxiliary::ReadValueIntInRange(element, QStringLiteral("ModeId"), Ranges::RecordNumber, &modeRead);
    if (!modeRead && renames)
        renames->NoteRoomModeRefused();
    // The three sets are numbered apart from one another, so a ceiling, a floor and a wall of one
    // room may all bear the number 1.
    bool wellFormed = ReadChildren(r, XmlNames::Ceiling(), m.Ceilings, ReadCeilingData, renames);
    wellFormed = ReadChildren(r, XmlNames::Floor(), m.Floors, ReadFloor, renames) && wellFormed;
    wellFormed = ReadChildren(r, XmlNames::Wall(), m.Walls, ReadWallData, renames) && wellFormed;
    return r.WellFormed() && wellFormed && choices;
}

void WriteGroupData(QDomDocument& doc, QDomElement& element, const CGroupData& g)
{
    CDocumentOutput out(doc, element);
    PutGroupData(out, g);
}

bool ReadGroupData(const QDomElement& element, CGroupData& g, CReadRenames* renames)
{
    const CValueReader r(element);
    // Both choices are given the renames, so a group name or storey that the fixed list lacks is
    // kept and noted.
    bool choices = ReadChoice(element, "GroupName", g.GroupName, renames);
    choices = ReadChoice(element, "Floor", g.Floor, renames) && choices;
    g.FloorNumber = r.Int("FloorNumber", Ranges::FloorNumber);
    g.GroupId = r.UInt("GroupId", Ranges::RecordNumber);
    g.BuildingTypeAirCoefficient = r.Double("BuildingTypeAirCoefficient", Ranges::AirExchange);
    g.BuildingTypeVentilation = r.Double("BuildingTypeVentilation", Ranges::AirExchange);
    g.BuildingTypeId = r.Int("BuildingTypeId", Ranges::BuildingTypeId);
    g.BuildingTypeName = r.Text("BuildingTypeName");
    // From here the reading goes on down through rooms and constructions to openings, with the
    // same renames collecting the notes of all levels.
    const bool rooms = ReadChildren(r, XmlNames::Room(), g.Rooms, ReadRoomData, renames);
    return r.WellFormed() && rooms && choices;
}

void WriteTab3Data(QDomDocument& doc, QDomElement& element, const CTab3Data& d)
{
    CDocumentOutput out(doc, element);
    PutTab3Data(out, d);
}

bool ReadTab3Data(const QDomElement& element, CTab3Data& d, CReadRenames* renames)
{
    const CValueReader r(element);
    bool infiltration = d.Infiltration != 0;
    const bool flags = ReadFlag(element, "Infiltration", infiltration);
    // The record keeps the setting as an integer while the file holds a tick; the conversion makes
    // sure that only 0 or 1 is stored.
    d.Infiltration = infiltration ? 1 : 0;
    // Read as a number within the check state range and not as a tick, so it is not bound to the
    // rule for ticks that the line above follows.
    d.PanelBuilding = r.Int("PanelBuilding", Ranges::CheckState);
    d.AirDensityOut = ReadHeldValue(r, element, "AirDensityOut", Ranges::AirWeight);
    d.AirSpecificGravityOut = ReadHeldValue(r, element, "AirSpecificGravityOut", Ranges::AirWeight);
    // Read as an ordinary number, unlike the outdoor figures around it: a missing height does not
    // become the missing climate marker.
    d.BuildingHeight = r.Double("BuildingHeight", Ranges::Length);
    d.CalculatedTempStreet = ReadHeldValue(r, element, "CalculatedTempStreet", Ranges::Temperature);
    d.VelocityPressure = ReadHeldValue(r, element, "VelocityPressure", Ranges::Coefficient);
    d.WindVelocity = ReadHeldValue(r, element, "WindVelocity", Ranges::WindVelocity);
    const bool groups = ReadChildren(r, XmlNames::Group(), d.Groups, ReadGroupData, renames);
    return r.WellFormed() && groups && flags;
}

void WriteConstructionData(QDomDocument& doc, QDomElement& element, const CConstructionData& c)
{
    CDocumentOutput out(doc, element);
    PutConstructionData(out, c);
}

// The caller must set ConstructionKind first, since the ranges and the number of coefficients
// depend on it. The coefficients are appended, so both vectors have to come in empty; a leftover
// entry would shift the values and spoil the size that PutConstructionData goes by.
bool ReadConstructionData(const QDomElement& element, CConstructionData& c)
{
    const CValueReader r(element);
    c.ConstructionName = r.Text("ConstructionName");
    // A construction is known by its name: one without a name is refused
    // (the module gives it the name of a new construction).
    bool named = true;
    if (c.ConstructionName.trimmed().isEmpty())
    {
        const QDomElement name = element.firstChildElement(QStringLiteral("ConstructionName"));
        // The note points at the value attribute of the name element when there is one, and
        // otherwise at the construction's element with no attribute.
        QuorelAuxiliary::NoteReadRefusal(
            name.isNull() ? element : name, name.isNull() ? QString() : QStringLiteral("value"), c.ConstructionName,
            nullptr,
            QApplication::translate("QApplication", "у конструкции нет названия; ей дано название новой конструкции"));
        // A name of spaces alone becomes truly empty, so a caller can recognise it by a plain test
        // for an empty string.
        c.ConstructionName.clear();
        named = false;
    }
    // The index counts within the list of its kind, so the upper limit differs; any kind that is
    // neither wall nor floor takes the ceiling's range.
    c.ConstructionParamIdx = r.Int("ConstructionParamIdx", c.ConstructionKind == CConstructionData::KindWall
                                                               ? Ranges::WallKindIndex
                                                           : c.ConstructionKind == CConstructionData::KindFloor
                                                               ? Ranges::FloorKindIndex
                                                               : Ranges::CeilingKindIndex);
    c.ConstructionLayerResistance = r.Double("ConstructionLayerResistance", Ranges::Coefficient);
    c.ConstructionTypeName = r.Text("ConstructionTypeName");
    c.ConstructionAlpha = r.Double("ConstructionAlpha", Ranges::Coefficient);
    c.ConstructionKn = r.Double("ConstructionKn", Ranges::Coefficient);
    // The first pair is read for each kind, even when the file lacks it, so after a read the
    // vectors hold one entry, or four for a floor. These are the two sizes PutConstructionData
    // tells apart.
    c.KHeatTransmission.push_back(r.Double("KHeatTransmission_1", Ranges::Coefficient));
    c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_1", Ranges::Coefficient));
    // Walls and ceilings have elements 2 to 4 in the file as well, written as 0. They are passed
    // over here, so that the record does not come back with four coefficients.
    if (c.ConstructionKind == CConstructionData::KindFloor)
    {
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_2", Ranges::Coefficient));
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_3", Ranges::Coefficient));
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_4", Ranges::Coefficient));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_2", Ranges::Coefficient));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_3", Ranges::Coefficient));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_4", Ranges::Coefficient));
    }
    // Layers as every layer set is read; the numbers of a construction's
    // layers start at 1, as the tree gives them.
    const bool layers = QuorelMaterialDatabase::ReadLayerSet(element, XmlNames::Layer(), c.Layers, 1u);
    // A construction without a name makes the result false even when its values and layers were
    // all read.
    return r.WellFormed() && named && layers;
}

// Fills a module element the caller has made, whereas the text writers below also put the module's
// own start and end tags.
void WriteModuleChildren(QDomDocument& doc, QDomElement& element, const CModuleElementData& data)
{
    CDocumentOutput out(doc, element);
    PutModuleData(out, data);
}

namespace
{

void WriteModuleElementWith(QuorelAuxiliary::CProjectElementWriter& writer, const CModuleElementData& data)
{
    writer.StartElement(XmlNames::Module());
    // Must stand before the output and live until the last layer is written, because the output
    // and its children keep a reference to it.
    CLayerElement layer;
    CTextOutput out(writer, layer);
    PutModuleData(out, data);
    // The outer element was started on the writer and not through Child, so it is ended on the
    // writer too.
    writer.EndElement();
}

} // namespace

namespace
{

// Gives the text of a single record with all that lies below it. The element is opened here
// because the Put functions write only what is inside one.
template <class Record>
QString RecordTextWith(const QString& name, const Record& record,
                       void (*put)(CTextOutput&, const Record&))
{
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text);
    writer.StartElement(name);
    CLayerElement layer;
    CTextOutput out(writer, layer);
    // The pointer type fixes the output to CTextOutput, so each caller below has to name that
    // instantiation of its Put template.
    put(out, record);
    writer.EndElement();
    // Taken after EndElement, as before that the element in the text is not complete.
    return text;
}

} // namespace

// Covers the group's rooms and everything in them, so a change to any written value below the
// group changes this text too.
QString RecordText(const CGroupData& group)
{
    return RecordTextWith(XmlNames::Group(), group, &PutGroupData<CTextOutput>);
}

QString RecordText(const CRoomData& room)
{
    return RecordTextWith(XmlNames::Room(), room, &PutRoomData<CTextOutput>);
}

QString RecordText(const CWallData& wall)
{
    return RecordTextWith(XmlNames::Wall(), wall, &PutWallData<CTextOutput>);
}

QString RecordText(const CFloorData& floor)
{
    return RecordTextWith(XmlNames::Floor(), floor, &PutFloorData<CTextOutput>);
}

QString RecordText(const CCeilingData& ceiling)
{
    return RecordTextWith(XmlNames::Ceiling(), ceiling, &PutCeilingData<CTextOutput>);
}

QString RecordText(const CEmbrasureData& opening)
{
    return RecordTextWith(XmlNames::Embrasure(), opening, &PutEmbrasureData<CTextOutput>);
}

// The wall's element name is used for each kind. Since the record's kind is not written either, a
// wall and a floor construction with equal values give equal texts, and a caller has to tell them
// apart by other means.
QString RecordText(const CConstructionData& construction)
{
    return RecordTextWith(XmlNames::WallConstruction(), construction, &PutConstructionData<CTextOutput>);
}

// Holds the whole module in memory as one string; WriteModuleElementTo hands the same element to
// an output instead.
QString ModuleElementTextOf(const CModuleElementData& data)
{
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text);
    WriteModuleElementWith(writer, data);
    return text;
}

// Uses the same helper as ModuleElementTextOf, so both write the same elements in the same order
// and differ only in where the writer sends them.
void WriteModuleElementTo(QuorelAuxiliary::CProjectElementOutput& output, const CModuleElementData& data)
{
    QuorelAuxiliary::CProjectElementWriter writer(&output);
    WriteModuleElementWith(writer, data);
}

} // namespace QuorelHeatLoss
