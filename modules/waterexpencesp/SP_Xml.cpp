/*
 * Turns a set of sections into XML and back. The put templates walk a record and hand each field
 * to an output object, so the DOM tree and the streaming writer get the same elements in the same
 * order from one field list. Reading runs from readModuleElement through readSections and
 * readSection down to the readers of the single records, which look values up by element name and
 * leave a field alone when its value is absent or refused. Records are keyed by number and
 * sections by name, so a clash met while reading is settled by giving the later one a free key.
 * Each such change can be collected as a RenamedRecord, and renamedRecordsText puts the collected
 * ones into words.
 */
#include "SP_Xml.h"

#include "SP_Fields.h"

#include "ChoiceValue.h"

#include "ProjectElementWriter.h"
#include "SP_Ranges.h"
#include "ValueElements.h"
#include "XmlValue.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace QuorelWaterExpenceSP
{

using QuorelAuxiliary::WriteValueElement;

namespace
{

using QuorelAuxiliary::CValueRange;

// Every reader below keeps the record's value where the file has none (a
// record made for reading holds a new record's values); a value the file
// has but that is empty, no number or outside the range of its quantity is
// refused and the record keeps its value too, so what is read is written
// back in a form the readers take.
void readReal(const QDomElement& element, const QString& name, CValueRange range, double& field, bool* wellFormed)
{
    field = QuorelAuxiliary::ReadValueDoubleInRange(element, name, range, wellFormed, field);
}

// A whole number (a count, a kind, a record's number): one with a fraction
// or outside its range is refused and said, never cut or taken in part.
void readInt(const QDomElement& element, const QString& name, CValueRange range, int& field, bool* wellFormed)
{
    field = QuorelAuxiliary::ReadValueIntInRange(element, name, range, wellFormed, field);
}

// The number goes through an int because readInt fills one. When the file gives no usable number
// the record's own comes back unchanged, so a record made with 0 still has 0, which
// readNumberedRecords takes as unnumbered.
void readId(const QDomElement& element, const QString& name, unsigned& field, bool* wellFormed)
{
    int value = int(field);
    readInt(element, name, Ranges::Identifier, value, wellFormed);
    field = unsigned(value);
}

// A tick of the field table is 0 or 1; any other value is refused and the
// field keeps its value.
void readFlag(const QDomElement& element, const char* key, bool& field, bool* wellFormed)
{
    QuorelModuleSkeleton::ReadFlagValue(element, Fields().Flag(key), field, wellFormed);
}

// A name of the consumer database's (group, subgroup, device): kept as
// stored, one the database lacks or an empty one too, with the norms the
// consumer holds for it (the dialog shows it marked).
void readName(const QDomElement& element, const char* key, QString& field, bool* wellFormed)
{
    QuorelModuleSkeleton::ReadChoiceValue(element, Fields().Choice(key), QStringList(), field, wellFormed);
}

// Any text is accepted, so there is no wellFormed to report to. A missing element keeps the field,
// but an element that is there without its value attribute sets the field to an empty string.
void readText(const QDomElement& element, const QString& name, QString& field)
{
    const QDomElement valueElement = element.firstChildElement(name);
    if (!valueElement.isNull())
        field = valueElement.attribute(QStringLiteral("value"));
}

// Returns a null element when there is no such child. The readers then find no values in it, so a
// nested record missing from the file keeps what it held.
QDomElement child(const QDomElement& element, const QString& name)
{
    return element.firstChildElement(name);
}

// Reads every child element of that name into a record of the set. A record
// without its number (or with 0, which no record is given) takes the
// smallest one free once those the file gives are all known, as a new
// record does; so does a record whose number an earlier one bears, which is
// then passed to renumbered with the number the file gives it.
template <class Record, class Read, class Renumbered>
void readNumberedRecords(const QDomElement& element, const QString& name, std::set<Record>& records,
                         unsigned Record::*number, Read read, Renumbered renumbered)
{
    // Records waiting for a number, in file order. None can be given one before the loop ends, as
    // a later record may bring that very number from the file.
    std::vector<Record> unplaced;
    for (QDomElement e = element.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
    {
        // Made with number 0, so that after reading a 0 still means the file gave no usable
        // number.
        Record record(0);
        read(e, record);
        // The first record not below this one. The number is free if there is none or if this
        // record sorts before it; the same position then serves as the insertion hint. With 1 and
        // 3 in the set, 2 goes in before 3, while a second 3 has to wait.
        const auto at = records.lower_bound(record);
        if (record.*number != 0 && (at == records.end() || records.key_comp()(record, *at)))
            records.insert(at, std::move(record));
        else
            unplaced.push_back(std::move(record));
    }
    // The numbers given here rise, so the search goes on from the last one.
    unsigned next = 0;
    // With numbers 1, 3, 3 and none in the file, the set holds 1 and 3 here. The second 3 gets 2
    // and is passed to renumbered with 3; the unnumbered record finds 3 in use, gets 4 and is not
    // reported.
    for (Record& record : unplaced)
    {
        // Kept aside because the field is overwritten before renumbered is called.
        const unsigned given = record.*number;
        do
            ++next;
        while (records.count(Record(next)) != 0);
        // The number must be final before the insertion, since it decides the place in the set and
        // a record inside a set can't be changed.
        record.*number = next;
        if (given != 0)
            renumbered(record, given);
        // The move comes last: renumbered above still needs the whole record, already bearing its
        // new number.
        records.insert(std::move(record));
    }
}

} // namespace

// One line per record, joined without a trailing line break; no records give an empty string. Past
// maxLines a closing line counts the rest, so the text can have maxLines + 1 lines: five records
// with a limit of 3 give three lines and then "… и ещё 2". A negative maxLines never equals the
// line count and so sets no limit.
QString renamedRecordsText(const std::vector<RenamedRecord>& renamed, int maxLines)
{
    QStringList lines;
    for (const RenamedRecord& record : renamed)
    {
        // Tested before a line is added, so exactly maxLines records get no closing line.
        if (lines.size() == maxLines)
        {
            lines << QStringLiteral("… и ещё %1").arg(renamed.size() - std::size_t(maxLines));
            break;
        }
        switch (record.kind)
        {
        case RenamedRecord::RenamedConsumer:
            // All the texts go into one arg call, which fills the places in a single pass; with
            // chained calls a "%2" inside a user's name would be taken for a place to fill.
            lines << QStringLiteral("участок \"%1\", потребитель \"%2\": номер %3 → %4")
                         .arg(record.section, record.consumer, record.given, record.kept);
            break;
        case RenamedRecord::RenamedCirculation:
            lines << QStringLiteral("участок \"%1\", участок циркуляции: номер %2 → %3")
                         .arg(record.section, record.given, record.kept);
            break;
        // Renamed sections come here; for them given and kept are names, not numbers.
        default:
            lines << QStringLiteral("участок \"%1\" → \"%2\"").arg(record.given, record.kept);
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

namespace
{

// Out is any type that takes a name and a value when called and offers Child and Close. The names
// here must be those readConsumerDevice asks for, or the value is written but not found again; the
// same holds for each put template and its reader.
template <class Out>
void putConsumerDevice(Out& out, const ConsumerDevice& device)
{
    out("ExpenseXVS", device.ExpenseXVS);
    out("ExpenseGVS", device.ExpenseGVS);
    out("ExpenseSeparateDevices", device.ExpenseSeparateDevices);
    out("SubDeviceName", device.SubDeviceName);
    out("ConsumerDeviceQuhrh", device.ConsumerDeviceQuhrh);
    out("ConsumerDeviceQuhrc", device.ConsumerDeviceQuhrc);
}

// Counterpart of readSwimmingPool.
template <class Out>
void putSwimmingPool(Out& out, const SwimmingPool& pool)
{
    out("ProcentFilling", pool.ProcentFilling);
    out("TimeFilling", pool.TimeFilling);
    out("Volume", pool.Volume);
}

// Counterpart of readEnterpriseType; Type goes out as a plain whole number.
template <class Out>
void putEnterpriseType(Out& out, const EnterpriseType& enterprise)
{
    out("Type", enterprise.Type);
    out("SeatsNumber", enterprise.SeatsNumber);
    out("SeatsInHour", enterprise.SeatsInHour);
}

// Counterpart of readWatering.
template <class Out>
void putWatering(Out& out, const Watering& watering)
{
    out("Area", watering.Area);
    out("Expense", watering.Expense);
    out("QuantityTap", watering.QuantityTap);
    out("Quantity", watering.Quantity);
}

// The consumer's own values come first, then its four nested records, each in an element of its
// own.
template <class Out>
void putConsumerParams(Out& out, const ConsumerParams& consumer)
{
    out("ConsumerParamId", consumer.ConsumerParamId);
    out("ConsumerName", consumer.ConsumerName);
    out("ConsumerGroup", consumer.ConsumerGroup);
    out("ConsumerSubGroup", consumer.ConsumerSubGroup);
    out("ConsumerUnit", consumer.ConsumerUnit);
    out("NumConsumers", consumer.NumConsumers);
    out("NumDevices", consumer.NumDevices);
    out("ConsumerParamQuhrh", consumer.ConsumerParamQuhrh);
    out("ConsumerParamQuhrc", consumer.ConsumerParamQuhrc);
    out("ExpenseDayGeneral", consumer.ExpenseDayGeneral);
    out("ExpenseDayGVS", consumer.ExpenseDayGVS);
    out("DrawDuration", consumer.DrawDuration);
    out("CalcType", consumer.CalcType);
    // Each nested output is closed before the next is opened, which keeps the four elements side
    // by side when the output is written in sequence.
    Out device = out.Child(QStringLiteral("ConsumerDevice"));
    putConsumerDevice(device, consumer.Device);
    device.Close();
    Out pool = out.Child(QStringLiteral("SwimmingPool"));
    putSwimmingPool(pool, consumer.Pool);
    pool.Close();
    Out enterprise = out.Child(QStringLiteral("EnterpriseType"));
    putEnterpriseType(enterprise, consumer.Enterprise);
    enterprise.Close();
    Out watering = out.Child(QStringLiteral("Watering"));
    putWatering(watering, consumer.WateringData);
    watering.Close();
}

// Counterpart of readSectionCirculation.
template <class Out>
void putSectionCirculation(Out& out, const SectionCirculation& pipe)
{
    out("SectionCirculationId", pipe.SectionCirculationId);
    out("Length", pipe.Length);
    out("DiameterExternal", pipe.DiameterExternal);
    out("Isolation", pipe.Isolation);
    out("Temp", pipe.Temp);
    out("CircExpense", pipe.CircExpense);
}

// Consumers and pipes follow the section's own values in the order of their sets, each as a
// repeated element directly under the section, which is where readNumberedRecords looks for them.
template <class Out>
void putSection(Out& out, const Section& section)
{
    out("SectionName", section.SectionName);
    out("DistributionPipe", section.DistributionPipe);
    out("MaxExpense", section.MaxExpense);
    out("TempDelta", section.TempDelta);
    for (const ConsumerParams& consumer : section.Consumers)
    {
        Out child = out.Child(QStringLiteral("ConsumerParams"));
        putConsumerParams(child, consumer);
        child.Close();
    }
    for (const SectionCirculation& pipe : section.Circulations)
    {
        Out child = out.Child(QStringLiteral("SectionCirculation"));
        putSectionCirculation(child, pipe);
        child.Close();
    }
}

} // namespace

// Fills an element the caller has created from doc; attaching it to the document is left to the
// caller.
void writeSection(QDomDocument& doc, QDomElement& element, const Section& section)
{
    QuorelAuxiliary::CDocumentOutput out(doc, element);
    putSection(out, section);
}

// The text of the section as a document of its own. The indent of -1 makes Qt add no whitespace or
// line breaks between elements.
QString recordText(const Section& section)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Section"));
    writeSection(document, element, section);
    document.appendChild(element);
    return document.toString(-1);
}

// The consumer is put into a new section, so the text also carries the values of that section
// around the consumer's.
QString recordText(const ConsumerParams& consumer)
{
    Section holder;
    holder.Consumers.insert(consumer);
    return recordText(holder);
}

// Wrapped in a new section in the same way as a consumer.
QString recordText(const SectionCirculation& pipe)
{
    Section holder;
    holder.Circulations.insert(pipe);
    return recordText(holder);
}

// Streams straight to the writer without building a DOM tree. An empty set still writes the module
// element, with nothing in it.
void writeModuleElement(QuorelAuxiliary::CProjectElementWriter& writer, const std::set<Section>& sections)
{
    writer.StartElement(ModuleElementName());
    QuorelAuxiliary::CWriterOutput out(writer);
    for (const Section& section : sections)
    {
        QuorelAuxiliary::CWriterOutput child = out.Child(QStringLiteral("Section"));
        putSection(child, section);
        child.Close();
    }
    writer.EndElement();
}

// Adds to the records the section already holds, whose numbers count as taken. With renamed null
// the records are renumbered all the same, only without a report.
void readSection(const QDomElement& element, Section& section, bool* wellFormed,
                 std::vector<RenamedRecord>* renamed)
{
    // Read before the records below, because their reports copy the section's name.
    readText(element, QStringLiteral("SectionName"), section.SectionName);
    readFlag(element, "DistributionPipe", section.DistributionPipe, wellFormed);
    readReal(element, QStringLiteral("MaxExpense"), Fields().Field("MaxExpense").range, section.MaxExpense, wellFormed);
    readReal(element, QStringLiteral("TempDelta"), Fields().Field("TempDelta").range, section.TempDelta, wellFormed);
    // Consumers and circulation pipes are numbered apart, so a consumer 1 and a pipe 1 can stand
    // in the same section.
    readNumberedRecords(
        element, QStringLiteral("ConsumerParams"), section.Consumers, &ConsumerParams::ConsumerParamId,
        [wellFormed](const QDomElement& e, ConsumerParams& consumer) { readConsumerParams(e, consumer, wellFormed); },
        [&](const ConsumerParams& consumer, unsigned given) {
            // The consumer already bears its new number here; given is the one from the file.
            if (renamed)
                renamed->push_back({RenamedRecord::RenamedConsumer, section.SectionName, consumer.ConsumerName,
                                    QString::number(given), QString::number(consumer.ConsumerParamId)});
        });
    readNumberedRecords(
        element, QStringLiteral("SectionCirculation"), section.Circulations, &SectionCirculation::SectionCirculationId,
        [wellFormed](const QDomElement& e, SectionCirculation& pipe) { readSectionCirculation(e, pipe, wellFormed); },
        [&](const SectionCirculation& pipe, unsigned given) {
            // A pipe has no name of its own, so that place in the report stays empty.
            if (renamed)
                renamed->push_back({RenamedRecord::RenamedCirculation, section.SectionName, QString(),
                                    QString::number(given), QString::number(pipe.SectionCirculationId)});
        });
}

// Values are found by name, so their order in the file doesn't matter. One refused value doesn't
// stop the rest from being read. Whether the number clashes with another consumer's is left to
// readNumberedRecords.
void readConsumerParams(const QDomElement& element, ConsumerParams& consumer, bool* wellFormed)
{
    readId(element, QStringLiteral("ConsumerParamId"), consumer.ConsumerParamId, wellFormed);
    readText(element, QStringLiteral("ConsumerName"), consumer.ConsumerName);
    readName(element, "ConsumerGroup", consumer.ConsumerGroup, wellFormed);
    readName(element, "ConsumerSubGroup", consumer.ConsumerSubGroup, wellFormed);
    readText(element, QStringLiteral("ConsumerUnit"), consumer.ConsumerUnit);
    readInt(element, QStringLiteral("NumConsumers"), Ranges::StoredConsumerCount, consumer.NumConsumers, wellFormed);
    readInt(element, QStringLiteral("NumDevices"), Ranges::StoredDeviceCount, consumer.NumDevices, wellFormed);
    // Calculated values are taken as stored; nothing is worked out again on reading.
    readReal(element, QStringLiteral("ConsumerParamQuhrh"), Ranges::Calculated, consumer.ConsumerParamQuhrh,
             wellFormed);
    readReal(element, QStringLiteral("ConsumerParamQuhrc"), Ranges::Calculated, consumer.ConsumerParamQuhrc,
             wellFormed);
    readReal(element, QStringLiteral("ExpenseDayGeneral"), Ranges::Norm, consumer.ExpenseDayGeneral, wellFormed);
    readReal(element, QStringLiteral("ExpenseDayGVS"), Ranges::Norm, consumer.ExpenseDayGVS, wellFormed);
    readReal(element, QStringLiteral("DrawDuration"), Ranges::StoredDrawDuration, consumer.DrawDuration, wellFormed);
    readInt(element, QStringLiteral("CalcType"), Ranges::CalculationKind, consumer.CalcType, wellFormed);
    readConsumerDevice(child(element, QStringLiteral("ConsumerDevice")), consumer.Device, wellFormed);
    readSwimmingPool(child(element, QStringLiteral("SwimmingPool")), consumer.Pool, wellFormed);
    readEnterpriseType(child(element, QStringLiteral("EnterpriseType")), consumer.Enterprise, wellFormed);
    readWatering(child(element, QStringLiteral("Watering")), consumer.WateringData, wellFormed);
}

// A null element, passed when the consumer has no such child, leaves the device as it was; the
// next three readers are called in the same way.
void readConsumerDevice(const QDomElement& element, ConsumerDevice& device, bool* wellFormed)
{
    readReal(element, QStringLiteral("ExpenseXVS"), Ranges::Norm, device.ExpenseXVS, wellFormed);
    readReal(element, QStringLiteral("ExpenseGVS"), Ranges::Norm, device.ExpenseGVS, wellFormed);
    readReal(element, QStringLiteral("ExpenseSeparateDevices"), Ranges::Norm, device.ExpenseSeparateDevices,
             wellFormed);
    readName(element, "SubDeviceName", device.SubDeviceName, wellFormed);
    readReal(element, QStringLiteral("ConsumerDeviceQuhrh"), Ranges::Calculated, device.ConsumerDeviceQuhrh,
             wellFormed);
    readReal(element, QStringLiteral("ConsumerDeviceQuhrc"), Ranges::Calculated, device.ConsumerDeviceQuhrc,
             wellFormed);
}

void readSwimmingPool(const QDomElement& element, SwimmingPool& pool, bool* wellFormed)
{
    readReal(element, QStringLiteral("ProcentFilling"), Ranges::PoolPercent, pool.ProcentFilling, wellFormed);
    readReal(element, QStringLiteral("TimeFilling"), Ranges::PoolTime, pool.TimeFilling, wellFormed);
    readReal(element, QStringLiteral("Volume"), Ranges::PoolVolume, pool.Volume, wellFormed);
}

void readEnterpriseType(const QDomElement& element, EnterpriseType& enterprise, bool* wellFormed)
{
    readInt(element, QStringLiteral("Type"), Ranges::EnterpriseKind, enterprise.Type, wellFormed);
    readReal(element, QStringLiteral("SeatsNumber"), Ranges::Seats, enterprise.SeatsNumber, wellFormed);
    readReal(element, QStringLiteral("SeatsInHour"), Ranges::SeatingsPerHour, enterprise.SeatsInHour, wellFormed);
}

void readWatering(const QDomElement& element, Watering& watering, bool* wellFormed)
{
    readReal(element, QStringLiteral("Area"), Ranges::WateringArea, watering.Area, wellFormed);
    readReal(element, QStringLiteral("Expense"), Ranges::Norm, watering.Expense, wellFormed);
    readInt(element, QStringLiteral("QuantityTap"), Ranges::TapCount, watering.QuantityTap, wellFormed);
    readInt(element, QStringLiteral("Quantity"), Ranges::WateringCount, watering.Quantity, wellFormed);
}

// The limits of the values looked up through Fields come from the field table, while the number
// and the calculated flow take theirs from Ranges.
void readSectionCirculation(const QDomElement& element, SectionCirculation& pipe, bool* wellFormed)
{
    readId(element, QStringLiteral("SectionCirculationId"), pipe.SectionCirculationId, wellFormed);
    readReal(element, QStringLiteral("Length"), Fields().Field("Length").range, pipe.Length, wellFormed);
    readReal(element, QStringLiteral("DiameterExternal"), Fields().Field("DiameterExternal").range, pipe.DiameterExternal, wellFormed);
    readFlag(element, "Isolation", pipe.Isolation, wellFormed);
    readReal(element, QStringLiteral("Temp"), Fields().Field("Temp").range, pipe.Temp, wellFormed);
    readReal(element, QStringLiteral("CircExpense"), Ranges::Calculated, pipe.CircExpense, wellFormed);
}

// Builds the same element as the streaming variant, but as a DOM tree. The element stands at the
// top of the document, while readModuleElement looks for it under "root"; readSections can be
// given the element directly.
void writeModuleElement(QDomDocument& doc, const std::set<Section>& sections)
{
    QDomElement module = doc.createElement(ModuleElementName());
    for (const Section& section : sections)
    {
        QDomElement element = doc.createElement(QStringLiteral("Section"));
        writeSection(doc, element, section);
        module.appendChild(element);
    }
    doc.appendChild(module);
}

// The text is declared before the writer, so it outlives the writer that is given its address.
QString moduleElementText(const std::set<Section>& sections)
{
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text);
    writeModuleElement(writer, sections);
    return text;
}

// Works in two passes: sections with a free name go in at once, the others after them under new
// names. The set isn't cleared, so names it held before the call count as taken too. Both
// wellFormed and renamed may be null.
void readSections(const QDomElement& module, std::set<Section>& sections, bool* wellFormed,
                  std::vector<RenamedRecord>* renamed)
{
    // A section whose name is taken waits until every name of the file is
    // known, so that the name it is given is no later section's.
    struct CTakenName
    {
        Section section;
        // Changes of numbers inside the section, held back until its final name is known.
        std::vector<RenamedRecord> renamed;
    };
    std::vector<CTakenName> taken;
    for (QDomElement e = module.firstChildElement(QStringLiteral("Section")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Section")))
    {
        Section section;
        // Collected per section rather than straight into renamed, because the section's name may
        // still change.
        std::vector<RenamedRecord> inside;
        readSection(e, section, wellFormed, renamed ? &inside : nullptr);
        // The same test as in readNumberedRecords, here by name: the position found shows whether
        // the name is free and serves as the hint.
        const auto at = sections.lower_bound(section);
        if (at == sections.end() || sections.key_comp()(section, *at))
        {
            sections.insert(at, std::move(section));
            if (renamed)
                renamed->insert(renamed->end(), inside.begin(), inside.end());
        }
        else
            taken.push_back({std::move(section), std::move(inside)});
    }
    if (taken.empty())
        return;
    // "Участок 1" taken: "Участок 1 (2)", then "(3)" and on; a nameless
    // section takes the name of a new section, one number above the largest.
    QHash<QString, int> lastCopy;
    // Taken after the first pass, so that the names just read from the file are counted as well.
    qint64 largest = largestSectionNumber(sections);
    for (CTakenName& copy : taken)
    {
        const QString given = copy.section.SectionName;
        QString name;
        if (given.trimmed().isEmpty())
        {
            // Only a blank name already in the set gets here; the first section bearing it was
            // kept as it is. Since largest keeps rising, each further one goes on from the last
            // number tried.
            do
                name = numberedSectionName(++largest);
            while (sections.count(Section(name)) != 0);
        }
        else
        {
            // The last suffix tried for this name. A new entry starts at 0 and is raised to 1, so
            // the first try is "(2)". If the file holds "A", "A", "A (2)" and "A", the first pass
            // keeps "A" and "A (2)"; the second "A" then finds "(2)" in use and becomes "A (3)",
            // and the last one becomes "A (4)".
            int& last = lastCopy[given];
            last = std::max(last, 1);
            do
                name = given + QStringLiteral(" (%1)").arg(++last);
            while (sections.count(Section(name)) != 0);
        }
        // Set before the insertion, as the name decides the section's place in the set.
        copy.section.SectionName = name;
        if (renamed)
        {
            // The section's own change is reported ahead of those inside it.
            renamed->push_back({RenamedRecord::RenamedSection, name, QString(), given, name});
            // These were noted under the name from the file, which belongs to another section;
            // they must point to the new one.
            for (RenamedRecord& record : copy.renamed)
                record.section = name;
            renamed->insert(renamed->end(), copy.renamed.begin(), copy.renamed.end());
        }
        sections.insert(std::move(copy.section));
    }
}

// Without "root" or the module element under it the element is null, the loop finds no section and
// the set stays as it was. No wellFormed is passed, so refused values keep the record's own
// without the caller being told.
void readModuleElement(const QDomDocument& doc, std::set<Section>& sections, std::vector<RenamedRecord>* renamed)
{
    readSections(doc.firstChildElement(QStringLiteral("root")).firstChildElement(ModuleElementName()), sections,
                 nullptr, renamed);
}

} // namespace QuorelWaterExpenceSP
