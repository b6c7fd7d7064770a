/*
 * Describes the loop record's editable fields and carries the record to and from the attributes of
 * an XML element. WriteLoopAttributes stores the calculated results next to the entered values, so
 * a record read back has them without a new calculation. ReadLoopAttributes checks each value
 * against a range and gathers the outcome in one flag. The two functions share attribute names as
 * plain literals, so a name changed in one must be changed in the other.
 */
#include "LoopData.h"

#include "ValueElements.h"
#include "XmlValue.h"

#include <QDomElement>

namespace QuorelCoolantDatabase
{

namespace
{

using QuorelAuxiliary::CValueRange;

// The zone choices ZoneProportional to ZoneSeparateEdge.
constexpr CValueRange ZoneChoiceRange{1.0, 5.0};

// Within its range, else 0 and the record is not well formed.
double AttributeDouble(const QDomElement& element, const char* name, CValueRange range, bool* wellFormed)
{
    return QuorelAuxiliary::ReadAttributeDoubleInRange(element, QLatin1String(name), range, wellFormed);
}

// Used for the fitting counts. No fallback is passed, so a refused count does not keep the value
// the record had before; AttributeOwn is the variant that does.
int AttributeInt(const QDomElement& element, const char* name, CValueRange range, bool* wellFormed)
{
    return QuorelAuxiliary::ReadAttributeIntInRange(element, QLatin1String(name), range, wellFormed);
}

// The loop's number, its collector, its zone choice and its lead-in switch:
// a whole number within the range; missing or refused, the record's own.
int AttributeOwn(const QDomElement& element, const char* name, CValueRange range, int own, bool* wellFormed)
{
    return QuorelAuxiliary::ReadAttributeIntInRange(element, QLatin1String(name), range, wellFormed, own);
}

} // namespace

CLoopData::CLoopData(unsigned int loopId) : LoopId(loopId)
{
}

const QuorelModuleSkeleton::CFieldTable& LoopFields()
{
    using QuorelAuxiliary::CountRange;
    using QuorelAuxiliary::LengthRange;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Flow, heat load, gross length, velocity and pressure loss have no entry, since
    // CLoopCalculation::Calculate produces them. Lengths, the collector diameter and fitting
    // counts use the same range constants as ReadLoopAttributes; a limit changed for one of them
    // alone would let the table and the reader disagree.
    static const QuorelModuleSkeleton::CFieldTable fields{{
        {"LoopLength", "Длина петли нетто, м", LengthRange, 3},
        {"SectionsLeadingLength", "Длина подводящих участков, м", LengthRange, 3},
        {"PipeLengthM", "Длина трубы основной зоны, м", LengthRange, 3},
        {"PipeLengthR", "Длина трубы краевой зоны, м", LengthRange, 3},
        {"DiamCollector", "Диаметр коллектора, мм", LengthRange, 1},
        {"NumPipeBends", "Количество отводов", CountRange, 0},
        {"NumKalatchs", "Количество калачей", CountRange, 0},
        {"NumJoints", "Количество соединителей", CountRange, 0},
        {"IdCollector", "Номер коллектора", {0.0, 100000.0, true}, 0}},
        {},
        // Whether the leading sections give off heat too.
        {{"IsLeadingSecUsed", "Подводящие участки"}}};
    return fields;
}

// Attributes of the same name are replaced and others on the element stay. HideZoneChoice, which
// CLoopCalculation::Recalculate consults, is neither written here nor read back, so it has to be
// set apart from the XML.
void WriteLoopAttributes(QDomElement& loopElement, const CLoopData& loop)
{
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("Expenditure"), loop.Expenditure);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("LoopHeatLoad"), loop.LoopHeatLoad);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("LoopLength"), loop.LoopLength);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("LoopLengthSumm"), loop.LoopLengthSumm);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("LoopPressureLoss"), loop.LoopPressureLoss);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("PipeLengthM"), loop.PipeLengthM);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("PipeLengthR"), loop.PipeLengthR);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("SectionsLeadingLength"), loop.SectionsLeadingLength);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("Velocity"), loop.Velocity);
    // The casts pick one setAttribute overload explicitly, so integers are written as whole
    // numbers whatever width the member has.
    loopElement.setAttribute(QStringLiteral("LoopId"), qulonglong(loop.LoopId));
    loopElement.setAttribute(QStringLiteral("IdCollector"), qulonglong(loop.IdCollector));
    loopElement.setAttribute(QStringLiteral("NumJoints"), qlonglong(loop.NumJoints));
    loopElement.setAttribute(QStringLiteral("NumKalatchs"), qlonglong(loop.NumKalatchs));
    loopElement.setAttribute(QStringLiteral("NumPipeBends"), qlonglong(loop.NumPipeBends));
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("DiamCollector"), loop.DiamCollector);
    QuorelAuxiliary::SetNumberAttribute(loopElement, QStringLiteral("OpenProcent"), loop.OpenProcent);
    loopElement.setAttribute(QStringLiteral("RadioID"), qlonglong(loop.RadioID));
    // Written as 1 or 0, the form the reader turns back into a bool by comparing with 0.
    loopElement.setAttribute(QStringLiteral("IsLeadingSecUsed"), qlonglong(loop.IsLeadingSecUsed ? 1 : 0));
}

bool ReadLoopAttributes(const QDomElement& loopElement, CLoopData& loop)
{
    using namespace QuorelAuxiliary;
    // One flag is passed through all the reads, and reading goes on after a refused value. The
    // loop is therefore overwritten field by field even when the result is false; a caller needing
    // the old record must keep a copy.
    bool ok = true;
    loop.Expenditure = AttributeDouble(loopElement, "Expenditure", NonNegative, &ok);
    loop.LoopHeatLoad = AttributeDouble(loopElement, "LoopHeatLoad", NonNegative, &ok);
    loop.LoopLength = AttributeDouble(loopElement, "LoopLength", LengthRange, &ok);
    // The gross length adds the lead-in sections to the loop length.
    loop.LoopLengthSumm = AttributeDouble(loopElement, "LoopLengthSumm", NonNegative, &ok);
    // Calculated results are held only to NonNegative, while entered lengths must fit LengthRange.
    // The gross length shows why: two lengths each within the limit can add up to more than it.
    loop.LoopPressureLoss = AttributeDouble(loopElement, "LoopPressureLoss", NonNegative, &ok);
    loop.PipeLengthM = AttributeDouble(loopElement, "PipeLengthM", LengthRange, &ok);
    loop.PipeLengthR = AttributeDouble(loopElement, "PipeLengthR", LengthRange, &ok);
    loop.SectionsLeadingLength = AttributeDouble(loopElement, "SectionsLeadingLength", LengthRange, &ok);
    loop.Velocity = AttributeDouble(loopElement, "Velocity", NonNegative, &ok);
    // The record's present number is the fallback, so a loop built as CLoopData(3) stays number 3
    // when the attribute is refused. The number passes through int on the way and has to fit one.
    loop.LoopId = unsigned(AttributeOwn(loopElement, "LoopId", RecordNumberRange, int(loop.LoopId), &ok));
    loop.IdCollector =
        unsigned(AttributeOwn(loopElement, "IdCollector", RecordNumberRange, int(loop.IdCollector), &ok));
    // These counts become the multipliers in CLoopCalculation::LocalResistanceSum.
    loop.NumJoints = AttributeInt(loopElement, "NumJoints", CountRange, &ok);
    loop.NumKalatchs = AttributeInt(loopElement, "NumKalatchs", CountRange, &ok);
    loop.NumPipeBends = AttributeInt(loopElement, "NumPipeBends", CountRange, &ok);
    loop.DiamCollector = AttributeDouble(loopElement, "DiamCollector", LengthRange, &ok);
    loop.OpenProcent = AttributeDouble(loopElement, "OpenProcent", PercentRange, &ok);
    // Falling back to 0 would give a choice outside 1 to 5, so the record's present choice is kept
    // instead.
    loop.RadioID = AttributeOwn(loopElement, "RadioID", ZoneChoiceRange, loop.RadioID, &ok);
    loop.IsLeadingSecUsed =
        AttributeOwn(loopElement, "IsLeadingSecUsed", FlagRange, loop.IsLeadingSecUsed ? 1 : 0, &ok) != 0;
    // False tells the caller that some value was replaced by 0 or by the record's own, not that
    // reading stopped.
    return ok;
}

} // namespace QuorelCoolantDatabase
