/*
 * Turns a section, with its consumer groups and circulation runs, into its project element and
 * back, and compares two sections value by value. Field-list macros drive all of it: writing,
 * reading and comparing expand the same lists with a different macro per field. Reading goes from
 * ReadSection through an index of the element's children to range-checked number readers, which
 * give 0 for a refused number and clear the caller's wellFormed flag. Groups and runs live in sets
 * ordered by their numbers, so a record with a refused or taken number has to wait until the
 * others are in. Writing goes either into a DOM element or through a streaming writer.
 */
#include "ES_DataTypes.h"

#include "ES_Ranges.h"
#include "ProjectElementWriter.h"
#include "XmlValue.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QTableWidget>
#include <QVariant>

#include <algorithm>
#include <vector>

using QuorelAuxiliary::ReadAttributeDoubleInRange;
using QuorelAuxiliary::ReadAttributeIntInRange;
using QuorelAuxiliary::ReadValueDoubleInRange;
using QuorelAuxiliary::ReadValueIntInRange;
using QuorelAuxiliary::WriteValueElement;

namespace QuorelWaterExpenceSnip
{

// Field lists in the order of the project element; each list names the field
// (also its element name) once, for the writer and the reader alike.
#define ES_SECTION_FIELDS_1(TEXT, REAL, FLAG)                                                                      \
    TEXT(SectionName) REAL(TempWinterXVS) REAL(TempSummerXVS) FLAG(GVS) FLAG(WashTap) REAL(TempGvs)                  \
    REAL(ProbabilityActionGeneral) REAL(ProbabilityActionXVS) REAL(ProbabilityActionGVS)                            \
    REAL(ProbabilityUseGeneral) REAL(ProbabilityUseXVS) REAL(ProbabilityUseGVS) REAL(Alfa1) REAL(Alfa2)             \
    REAL(Alfa3) REAL(Alfa4) REAL(Alfa5) REAL(Alfa6) REAL(SecondExpenseGeneral) REAL(SecondExpenseXVS)               \
    REAL(SecondExpenseGVS) REAL(SecondDrains) REAL(MaxHourExpenseGeneral) REAL(MaxHourExpenseXVS)                   \
    REAL(MaxHourExpenseGVS) REAL(MaxHourDrains) REAL(AverageHourExpenseGeneral) REAL(AverageHourExpenseXVS)         \
    REAL(AverageHourExpenseGVS) REAL(AverageHourDrains) REAL(DailyGeneral) REAL(DailyXVS) REAL(DailyGVS)            \
    REAL(DailyDrains) REAL(StockMaxHour) REAL(StockAverageHour) REAL(StockAverageDaily) REAL(CirculatingGVS)        \
    REAL(GVSWithCirculation) REAL(TermalStreamMaxGVSSummer) REAL(TermalStreamMaxGVSWinter)                          \
    REAL(TermalStreamAverageGVSSummer) REAL(TermalStreamAverageGVSWinter) REAL(TermalStreamSecondGVSSummer)         \
    REAL(TermalStreamSecondGVSWinter) TEXT(ViewCirculation) TEXT(TypeCirculation) REAL(SwimmingPoolDay)              \
    REAL(SwimmingPoolHour) REAL(SwimmingPoolSec) REAL(SwimmingPoolProcentFilling) REAL(SwimmingPoolTimeFilling)      \
    REAL(SwimmingPoolVolume)

// The parameters sort the fields by how they are read: ID may send the record to renumbering,
// COUNT is an int, TEXT is unchecked and REAL is a double. A field of ConsumerParams left out of
// this list would be neither saved, read nor compared.
#define ES_GROUP_FIELDS(ID, COUNT, TEXT, REAL)                                                                      \
    ID(ConsumerParamId) COUNT(NumberDevice) COUNT(WithoutGVS) COUNT(UserBase) REAL(Shift) TEXT(CategoryName)        \
    TEXT(SubCategoryName) TEXT(Unit) REAL(Norma_gvs_sred_sut) REAL(Norma_gvs_max_sut) REAL(Norma_gvs_chas)          \
    REAL(Norma_prib_sec_tot) REAL(Norma_prib_sec_cold) REAL(Norma_prib_sec_gvs) REAL(Norma_prib_chas_gvs)           \
    REAL(Norma_cold_max_sut) REAL(Norma_cold_max_chas) REAL(qumtot) REAL(qumh) REAL(qutot) REAL(quh) REAL(qhrutot)  \
    REAL(qhruh) REAL(q0tot) REAL(q0hrtot) REAL(q0c) REAL(q0hrc) REAL(q0h) REAL(q0hrh) REAL(qs)                      \
    REAL(ProbabilityActionGeneral) REAL(ProbabilityActionXVS) REAL(ProbabilityActionGVS)                            \
    REAL(ProbabilityUseGeneral) REAL(ProbabilityUseXVS) REAL(ProbabilityUseGVS) COUNT(QuantitySeats)                \
    REAL(QuantityPlantings) TEXT(TypeEnterprise) REAL(AreaWatering) COUNT(QuantityWatering) COUNT(QuantityTap)

#define ES_RUN_FIELDS(ID, REAL)                                                                                     \
    ID(SectionCirculationId) REAL(Length) REAL(DiameterExternal) REAL(Isolation) REAL(Temp) REAL(Waste)             \
    REAL(CircExpense)

QString DefaultCategoryName()
{
    // Translated at the moment of the call, so the text depends on the translator installed then.
    return QApplication::tr("Дома жилые квартирного типа");
}

QString DefaultSubCategoryName()
{
    return QApplication::tr("с централизованным ГВС. ванными  длиной 1500-1700мм с душами");
}

// The default names last only in a group that is filled by hand: ReadConsumerParams overwrites
// both, with empty text where the element is missing.
ConsumerParams::ConsumerParams(unsigned int id)
    : ConsumerParamId(id), CategoryName(DefaultCategoryName()), SubCategoryName(DefaultSubCategoryName())
{
}

SnipSection::SnipSection(const QString& name) : SectionName(name)
{
}

// The field's name is turned into the element name, so renaming a struct member changes the file
// format. The macro expects doc, element and record under exactly these names where it is
// expanded.
#define ES_WRITE(field) WriteValueElement(doc, element, QStringLiteral(#field), QVariant(record.field));
// The streaming counterpart of ES_WRITE; it expects writer and record in scope.
#define ES_WRITE_FIELD(field) writer.ValueElement(QLatin1String(#field), QVariant(record.field));
namespace
{

// Reads the value elements of one record element: the first child of each
// name is found at once, so a record reads in time linear in its children.
// Each value reads as QuorelAuxiliary's value readers read it.
class CValueChildren
{
public:
    explicit CValueChildren(const QDomElement& element) : m_element(element)
    {
        // One pass over the children. In a section the nested group and run elements are indexed
        // too, which does no harm as no field bears their names.
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        {
            const QString name = child.tagName();
            // With duplicate elements the first one wins; later ones are ignored without a
            // refusal.
            if (!m_first.contains(name))
                m_first.insert(name, child);
        }
    }

    QString Text(const QString& name) const
    {
        // A missing element and a missing attribute both give empty text, and neither touches
        // wellFormed: text is not refused here.
        const auto it = m_first.constFind(name);
        return it == m_first.constEnd() ? QString() : it->attribute(ValueName());
    }

    // A value missing reads 0; numbers out of the range of their quantity
    // (or no number, or an empty value) read 0 and clear *wellFormed; the
    // ranges are those of the dialogs' fields.
    double Real(const QString& name, bool* wellFormed) const
    {
        // Both readers are handed over because Number needs one that looks a child up by name and
        // one that reads an attribute of a child already found.
        return Number<double>(name, wellFormed, ReadValueDoubleInRange, ReadAttributeDoubleInRange);
    }

    int Count(const QString& name, bool* wellFormed) const
    {
        return Number<int>(name, wellFormed, ReadValueIntInRange, ReadAttributeIntInRange);
    }

private:
    static QString ValueName() { return QStringLiteral("value"); }

    template <typename T, typename FromElement, typename FromChild>
    T Number(const QString& name, bool* wellFormed, FromElement fromElement, FromChild fromChild) const
    {
        const auto it = m_first.constFind(name);
        // Absence is no error, so wellFormed stays as it is. The 0 also replaces the struct's own
        // default: a run without a Temp element reads 0, not 18.
        if (it == m_first.constEnd())
            return T(0);
        // A child without its value: the element reader refuses it as empty.
        if (!it->hasAttribute(ValueName()))
            return fromElement(m_element, name, Ranges::OfElement(name), wellFormed, T(0));
        // Reads straight from the indexed child, which saves a second search by name. The range is
        // chosen by the element's name, so both branches check against the same one.
        return fromChild(*it, ValueName(), Ranges::OfElement(name), wellFormed, T(0));
    }

    // Kept beside the index only for the reader in Number that searches the element by name
    // itself.
    QDomElement m_element;
    QHash<QString, QDomElement> m_first;
};

} // namespace

// The reading macros expect locals called record and values, and besides these wellFormed or
// numberRead, in the function that expands them.
#define ES_READ_TEXT(field) record.field = values.Text(QStringLiteral(#field));
#define ES_READ_REAL(field) record.field = values.Real(QStringLiteral(#field), wellFormed);
#define ES_READ_COUNT(field) record.field = values.Count(QStringLiteral(#field), wellFormed);
// A record's number, read whole within its range; refused, it reads 0 and
// numberRead is cleared.
#define ES_READ_ID(field) record.field = unsigned(values.Count(QStringLiteral(#field), &numberRead));
// Read as a count and then compared with 0, so a refused or missing flag reads false.
#define ES_READ_FLAG(field) record.field = values.Count(QStringLiteral(#field), wellFormed) != 0;

namespace
{
void WriteGroupFields(QuorelAuxiliary::CProjectElementWriter& writer, const ConsumerParams& record)
{
    ES_GROUP_FIELDS(ES_WRITE_FIELD, ES_WRITE_FIELD, ES_WRITE_FIELD, ES_WRITE_FIELD)
}

void WriteRunFields(QuorelAuxiliary::CProjectElementWriter& writer, const SectionCirculation& record)
{
    ES_RUN_FIELDS(ES_WRITE_FIELD, ES_WRITE_FIELD)
}
} // namespace

void WriteConsumerParams(QDomDocument& doc, QDomElement& element, const ConsumerParams& record)
{
    ES_GROUP_FIELDS(ES_WRITE, ES_WRITE, ES_WRITE, ES_WRITE)
}

namespace
{
// Passes a refused record number on to both flags of the caller, either of which may be null. They
// are separate because wellFormed reports a bad value anywhere, while numberRefused tells
// ReadSection that this record needs a new number.
void NumberRead(bool numberRead, bool* wellFormed, bool* numberRefused)
{
    if (numberRead)
        return;
    if (wellFormed)
        *wellFormed = false;
    if (numberRefused)
        *numberRefused = true;
}
} // namespace

void ReadConsumerParams(const QDomElement& element, ConsumerParams& record, bool* wellFormed, bool* numberRefused)
{
    const CValueChildren values(element);
    // Starts true because only a refusal clears it: a record without a number element reads 0 and
    // does not count as refused.
    bool numberRead = true;
    ES_GROUP_FIELDS(ES_READ_ID, ES_READ_COUNT, ES_READ_TEXT, ES_READ_REAL)
    NumberRead(numberRead, wellFormed, numberRefused);
    // More devices without hot water than devices is no group the dialog
    // accepts: the count is refused and said by the rule it breaks, and the
    // group takes a new group's (none without hot water).
    if (record.WithoutGVS > record.NumberDevice)
    {
        // With NumberDevice 5 and WithoutGVS 7 the group keeps its 5 devices and reads 0 without
        // hot water. A NumberDevice that is missing or was refused reads 0 as well, so a positive
        // WithoutGVS then ends here too.
        const QDomElement without = element.firstChildElement(QStringLiteral("WithoutGVS"));
        const QString attribute = QStringLiteral("value");
        QuorelAuxiliary::NoteReadRefusal(
            without, attribute, without.attribute(attribute), nullptr,
            QApplication::translate("QApplication",
                                    "приборов без ГВС %1 больше, чем приборов в группе (NumberDevice %2): "
                                    "приборов без ГВС не может быть больше, чем приборов")
                .arg(without.attribute(attribute).trimmed())
                .arg(record.NumberDevice));
        record.WithoutGVS = 0;
        if (wellFormed)
            *wellFormed = false;
    }
}

void WriteSectionCirculation(QDomDocument& doc, QDomElement& element, const SectionCirculation& record)
{
    ES_RUN_FIELDS(ES_WRITE, ES_WRITE)
}

void ReadSectionCirculation(const QDomElement& element, SectionCirculation& record, bool* wellFormed,
                            bool* numberRefused)
{
    const CValueChildren values(element);
    bool numberRead = true;
    ES_RUN_FIELDS(ES_READ_ID, ES_READ_REAL)
    NumberRead(numberRead, wellFormed, numberRefused);
}

void WriteSection(QDomDocument& doc, QDomElement& element, const SnipSection& record)
{
    // The caller creates the element; this fills it with the fields, then the groups, then the
    // runs. The sets are walked in ascending number, so the order of insertion does not show in
    // the result.
    ES_SECTION_FIELDS_1(ES_WRITE, ES_WRITE, ES_WRITE)
    for (const ConsumerParams& group : record.Groups) {
        QDomElement child = doc.createElement(QStringLiteral("ConsumerParams"));
        WriteConsumerParams(doc, child, group);
        element.appendChild(child);
    }
    for (const SectionCirculation& run : record.Circulations) {
        QDomElement child = doc.createElement(QStringLiteral("SectionCirculation"));
        WriteSectionCirculation(doc, child, run);
        element.appendChild(child);
    }
}

void WriteSection(QuorelAuxiliary::CProjectElementWriter& writer, const SnipSection& record)
{
    // Unlike the DOM overload, this one opens and closes the "Section" element itself. Each
    // StartElement needs its EndElement, or the following records would nest inside the previous
    // one.
    writer.StartElement(QStringLiteral("Section"));
    ES_SECTION_FIELDS_1(ES_WRITE_FIELD, ES_WRITE_FIELD, ES_WRITE_FIELD)
    const QString groupName = QStringLiteral("ConsumerParams");
    for (const ConsumerParams& group : record.Groups) {
        writer.StartElement(groupName);
        WriteGroupFields(writer, group);
        writer.EndElement();
    }
    const QString runName = QStringLiteral("SectionCirculation");
    for (const SectionCirculation& run : record.Circulations) {
        writer.StartElement(runName);
        WriteRunFields(writer, run);
        writer.EndElement();
    }
    writer.EndElement();
}

QString RecordText(const SnipSection& section)
{
    QString text;
    // The writer fills the local string directly, so no QDomDocument is built for the comparison
    // text.
    QuorelAuxiliary::CProjectElementWriter writer(&text);
    WriteSection(writer, section);
    return text;
}

namespace
{
// The record put into its set; a number another record of the section has
// already is refused and noted, the record left out for a free number.
template <class Record>
bool Inserted(std::set<Record>& records, const Record& record, const QDomElement& element, const QString& numberName,
              bool* wellFormed)
{
    // A set's insert does not replace: of two records with the same number, the first in document
    // order keeps it.
    if (records.insert(record).second)
        return true;
    if (wellFormed)
        *wellFormed = false;
    // A record without a number element reads 0, so a second such record collides at 0. The note
    // then points at the record's own element and names the number 0.
    const QDomElement number = element.firstChildElement(numberName);
    const QString attribute = QStringLiteral("value");
    const QString text = number.attribute(attribute);
    QuorelAuxiliary::NoteReadRefusal(number.isNull() ? element : number, number.isNull() ? QString() : attribute,
                                     text, nullptr,
                                     QApplication::translate("QApplication", "номер %1 уже есть у другой записи участка")
                                         .arg(text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed()));
    return false;
}

// The two overloads give the template below one name for the number of either record type.
unsigned NumberOf(const ConsumerParams& group)
{
    return group.ConsumerParamId;
}

unsigned NumberOf(const SectionCirculation& run)
{
    return run.SectionCirculationId;
}

// The smallest number from 1 that no record of the set has, as the section
// dialog numbers a new record.
template <class Record>
unsigned FirstFreeNumber(const std::set<Record>& records)
{
    // Relies on the set running in ascending number. For 1, 2, 4 the candidate grows to 3, meets 4
    // and stops, giving 3. A record numbered 0 is passed over, and an empty set gives 1.
    unsigned number = 1;
    for (const Record& record : records) {
        if (NumberOf(record) < number)
            continue;
        if (NumberOf(record) != number)
            break;
        ++number;
    }
    return number;
}
} // namespace

void ReadSection(const QDomElement& element, SnipSection& record, bool* wellFormed)
{
    const CValueChildren values(element);
    // Plain fields are overwritten, but groups and runs are added to what the sets already hold,
    // so the section passed in should have none of its own.
    ES_SECTION_FIELDS_1(ES_READ_TEXT, ES_READ_REAL, ES_READ_FLAG)
    std::vector<ConsumerParams> groupsToNumber;
    for (QDomElement child = element.firstChildElement(QStringLiteral("ConsumerParams")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("ConsumerParams"))) {
        ConsumerParams group(0);
        bool numberRefused = false;
        ReadConsumerParams(child, group, wellFormed, &numberRefused);
        // The order of the test matters: a refused number has been read as 0, and trying Inserted
        // first would put the group into the set under 0.
        if (numberRefused || !Inserted(record.Groups, group, child, QStringLiteral("ConsumerParamId"), wellFormed))
            groupsToNumber.push_back(group);
    }
    std::vector<SectionCirculation> runsToNumber;
    for (QDomElement child = element.firstChildElement(QStringLiteral("SectionCirculation")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("SectionCirculation"))) {
        SectionCirculation run;
        bool numberRefused = false;
        ReadSectionCirculation(child, run, wellFormed, &numberRefused);
        if (numberRefused
            || !Inserted(record.Circulations, run, child, QStringLiteral("SectionCirculationId"), wellFormed))
            runsToNumber.push_back(run);
    }
    // Records whose number was refused keep their values under the first
    // free numbers, after every record of a good number has its own.
    for (ConsumerParams& group : groupsToNumber) {
        // Each record is inserted before the next number is sought, so no two get the same one.
        // With groups numbered 1, 3, 3 and one refused, the second 3 becomes 2 and the refused one
        // becomes 4. The number is set before the insertion because elements of a set cannot be
        // changed in place.
        group.ConsumerParamId = FirstFreeNumber(record.Groups);
        record.Groups.insert(group);
    }
    for (SectionCirculation& run : runsToNumber) {
        run.SectionCirculationId = FirstFreeNumber(record.Circulations);
        record.Circulations.insert(run);
    }
}

// Each field adds one "&&" term, which is why the expansions start from true. Doubles are compared
// exactly, without a tolerance.
#define ES_SAME(field) && a.field == b.field

namespace
{
// Compares the whole list, since the group's operator< looks at the number alone and would take
// two groups with different values for the same one.
bool SameGroup(const ConsumerParams& a, const ConsumerParams& b)
{
    return true ES_GROUP_FIELDS(ES_SAME, ES_SAME, ES_SAME, ES_SAME);
}

bool SameRun(const SectionCirculation& a, const SectionCirculation& b)
{
    return true ES_RUN_FIELDS(ES_SAME, ES_SAME);
}
} // namespace

bool SameSection(const SnipSection& a, const SnipSection& b)
{
    // Both sets run in ascending number, so std::equal pairs records by position; given both end
    // iterators, it also returns false when the counts differ.
    return true ES_SECTION_FIELDS_1(ES_SAME, ES_SAME, ES_SAME)
        && std::equal(a.Groups.begin(), a.Groups.end(), b.Groups.begin(), b.Groups.end(), SameGroup)
        && std::equal(a.Circulations.begin(), a.Circulations.end(), b.Circulations.begin(), b.Circulations.end(),
                      SameRun);
}

void ClearComboBox(QComboBox* box)
{
    if (!box)
        return;
    // blockSignals returns the earlier state. Signals are released only if they were not blocked
    // before, so a caller's own block outlives this call.
    const bool wasBlocked = box->blockSignals(true);
    // All entries at once: removing them one by one costs the square of their number.
    box->clear();
    if (!wasBlocked)
        box->blockSignals(false);
}

void ClearTableWidget(QTableWidget* table)
{
    if (!table)
        return;
    const bool wasBlocked = table->blockSignals(true);
    // Removes the rows together with their items; the columns and their headers stay.
    table->setRowCount(0);
    if (!wasBlocked)
        table->blockSignals(false);
}

} // namespace QuorelWaterExpenceSnip
