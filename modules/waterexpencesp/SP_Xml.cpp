#include "SP_Xml.h"

#include "ProjectElementWriter.h"
#include "SP_Ranges.h"
#include "XmlValue.h"

#include <vector>

namespace QuorelWaterExpenceSP
{

using QuorelAuxiliary::WriteValueElement;

namespace
{

using QuorelAuxiliary::CValueRange;

// Refuses the value of the value element: noted for the message that names
// it, and the element is not well formed.
void refuse(const QDomElement& valueElement, const QString& text, CValueRange range, bool* wellFormed)
{
    QuorelAuxiliary::NoteReadRefusal(valueElement, QStringLiteral("value"), text, &range);
    if (wellFormed)
        *wellFormed = false;
}

// Every reader below keeps the record's value where the file has none (a
// record made for reading holds a new record's values); a value the file
// has but that is empty, no number or outside the range of its quantity is
// refused and the record keeps its value too, so what is read is written
// back in a form the readers take.
void readReal(const QDomElement& element, const QString& name, CValueRange range, double& field, bool* wellFormed)
{
    field = QuorelAuxiliary::ReadValueDoubleInRange(element, name, range, wellFormed, field);
}

// A whole number as the program writes it; a fraction is refused.
void readInt(const QDomElement& element, const QString& name, CValueRange range, int& field, bool* wellFormed)
{
    const QDomElement valueElement = element.firstChildElement(name);
    if (valueElement.isNull())
        return;
    const QString text = valueElement.attribute(QStringLiteral("value"));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok && value >= range.minimum && value <= range.maximum)
        field = value;
    else
        refuse(valueElement, text, range, wellFormed);
}

void readId(const QDomElement& element, const QString& name, unsigned& field, bool* wellFormed)
{
    int value = int(field);
    readInt(element, name, Range::Identifier, value, wellFormed);
    field = unsigned(value);
}

// Counts stored as reals by older files: the integer part.
void readTruncated(const QDomElement& element, const QString& name, CValueRange range, int& field,
                   bool* wellFormed)
{
    field = QuorelAuxiliary::ReadValueIntInRange(element, name, range, wellFormed, field);
}

// 0 is false, any other whole number true.
void readBool(const QDomElement& element, const QString& name, bool& field, bool* wellFormed)
{
    const QDomElement valueElement = element.firstChildElement(name);
    if (valueElement.isNull())
        return;
    const QString text = valueElement.attribute(QStringLiteral("value"));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok)
        field = value != 0;
    else
        refuse(valueElement, text, CValueRange{0.0, 1.0}, wellFormed);
}

void readText(const QDomElement& element, const QString& name, QString& field)
{
    const QDomElement valueElement = element.firstChildElement(name);
    if (!valueElement.isNull())
        field = valueElement.attribute(QStringLiteral("value"));
}

QDomElement child(const QDomElement& element, const QString& name)
{
    return element.firstChildElement(name);
}

} // namespace

namespace
{

// Writes value and record elements into an element of a document.
class CDocumentOut
{
public:
    CDocumentOut(QDomDocument& doc, const QDomElement& element) : m_doc(doc), m_element(element) {}

    void value(const char* name, const QVariant& value)
    {
        WriteValueElement(m_doc, m_element, QLatin1String(name), value);
    }
    CDocumentOut child(const char* name)
    {
        QDomElement element = m_doc.createElement(QLatin1String(name));
        m_element.appendChild(element);
        return CDocumentOut(m_doc, element);
    }
    void close() {}

private:
    QDomDocument& m_doc;
    QDomElement m_element;
};

// Writes the same elements as text, as the project file holds them.
class CTextOut
{
public:
    explicit CTextOut(QuorelAuxiliary::CProjectElementWriter& writer) : m_writer(writer) {}

    void value(const char* name, const QVariant& value) { m_writer.ValueElement(QLatin1String(name), value); }
    CTextOut child(const char* name)
    {
        m_writer.StartElement(QLatin1String(name));
        return CTextOut(m_writer);
    }
    void close() { m_writer.EndElement(); }

private:
    QuorelAuxiliary::CProjectElementWriter& m_writer;
};

template <class Out>
void putConsumerDevice(Out& out, const ConsumerDevice& device)
{
    out.value("ExpenseXVS", device.ExpenseXVS);
    out.value("ExpenseGVS", device.ExpenseGVS);
    out.value("ExpenseSeparateDevices", device.ExpenseSeparateDevices);
    out.value("SubDeviceName", device.SubDeviceName);
    out.value("ConsumerDeviceQuhrh", device.ConsumerDeviceQuhrh);
    out.value("ConsumerDeviceQuhrc", device.ConsumerDeviceQuhrc);
}

template <class Out>
void putSwimmingPool(Out& out, const SwimmingPool& pool)
{
    out.value("ProcentFilling", pool.ProcentFilling);
    out.value("TimeFilling", pool.TimeFilling);
    out.value("Volume", pool.Volume);
}

template <class Out>
void putEnterpriseType(Out& out, const EnterpriseType& enterprise)
{
    out.value("Type", enterprise.Type);
    out.value("SeatsNumber", enterprise.SeatsNumber);
    out.value("SeatsInHour", enterprise.SeatsInHour);
}

template <class Out>
void putWatering(Out& out, const Watering& watering)
{
    out.value("Area", watering.Area);
    out.value("Expense", watering.Expense);
    out.value("QuantityTap", watering.QuantityTap);
    out.value("Quantity", watering.Quantity);
}

template <class Out>
void putConsumerParams(Out& out, const ConsumerParams& consumer)
{
    out.value("ConsumerParamId", consumer.ConsumerParamId);
    out.value("ConsumerName", consumer.ConsumerName);
    out.value("ConsumerGroup", consumer.ConsumerGroup);
    out.value("ConsumerSubGroup", consumer.ConsumerSubGroup);
    out.value("ConsumerUnit", consumer.ConsumerUnit);
    out.value("NumConsumers", consumer.NumConsumers);
    out.value("NumDevices", consumer.NumDevices);
    out.value("ConsumerParamQuhrh", consumer.ConsumerParamQuhrh);
    out.value("ConsumerParamQuhrc", consumer.ConsumerParamQuhrc);
    out.value("ExpenseDayGeneral", consumer.ExpenseDayGeneral);
    out.value("ExpenseDayGVS", consumer.ExpenseDayGVS);
    out.value("DrawDuration", consumer.DrawDuration);
    out.value("CalcType", consumer.CalcType);
    Out device = out.child("ConsumerDevice");
    putConsumerDevice(device, consumer.Device);
    device.close();
    Out pool = out.child("SwimmingPool");
    putSwimmingPool(pool, consumer.Pool);
    pool.close();
    Out enterprise = out.child("EnterpriseType");
    putEnterpriseType(enterprise, consumer.Enterprise);
    enterprise.close();
    Out watering = out.child("Watering");
    putWatering(watering, consumer.WateringData);
    watering.close();
}

template <class Out>
void putSectionCirculation(Out& out, const SectionCirculation& pipe)
{
    out.value("SectionCirculationId", pipe.SectionCirculationId);
    out.value("Length", pipe.Length);
    out.value("DiameterExternal", pipe.DiameterExternal);
    out.value("Isolation", pipe.Isolation);
    out.value("Temp", pipe.Temp);
    out.value("CircExpense", pipe.CircExpense);
}

template <class Out>
void putSection(Out& out, const Section& section)
{
    out.value("SectionName", section.SectionName);
    out.value("DistributionPipe", section.DistributionPipe);
    out.value("MaxExpense", section.MaxExpense);
    out.value("TempDelta", section.TempDelta);
    for (const ConsumerParams& consumer : section.Consumers)
    {
        Out child = out.child("ConsumerParams");
        putConsumerParams(child, consumer);
        child.close();
    }
    for (const SectionCirculation& pipe : section.Circulations)
    {
        Out child = out.child("SectionCirculation");
        putSectionCirculation(child, pipe);
        child.close();
    }
}

} // namespace

void writeSection(QDomDocument& doc, QDomElement& element, const Section& section)
{
    CDocumentOut out(doc, element);
    putSection(out, section);
}

void writeModuleElement(QuorelAuxiliary::CProjectElementWriter& writer, const std::set<Section>& sections)
{
    writer.StartElement(ModuleElementName());
    CTextOut out(writer);
    for (const Section& section : sections)
    {
        CTextOut child = out.child("Section");
        putSection(child, section);
        child.close();
    }
    writer.EndElement();
}

void readSection(const QDomElement& element, Section& section, bool* wellFormed)
{
    readText(element, QStringLiteral("SectionName"), section.SectionName);
    readBool(element, QStringLiteral("DistributionPipe"), section.DistributionPipe, wellFormed);
    readReal(element, QStringLiteral("MaxExpense"), Range::DrainFlow, section.MaxExpense, wellFormed);
    readReal(element, QStringLiteral("TempDelta"), Range::TemperatureDrop, section.TempDelta, wellFormed);
    // A record without an identifier (or with 0, which no record is given)
    // gets the smallest one free once those the file gives are all known,
    // as a new record does.
    std::vector<ConsumerParams> consumersWithoutId;
    for (QDomElement e = element.firstChildElement(QStringLiteral("ConsumerParams")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ConsumerParams")))
    {
        ConsumerParams consumer(0);
        readConsumerParams(e, consumer, wellFormed);
        if (consumer.ConsumerParamId == 0)
            consumersWithoutId.push_back(consumer);
        else
            section.Consumers.insert(consumer);
    }
    for (ConsumerParams& consumer : consumersWithoutId)
    {
        consumer.ConsumerParamId = nextConsumerId(section.Consumers);
        section.Consumers.insert(consumer);
    }
    std::vector<SectionCirculation> pipesWithoutId;
    for (QDomElement e = element.firstChildElement(QStringLiteral("SectionCirculation")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("SectionCirculation")))
    {
        SectionCirculation pipe(0);
        readSectionCirculation(e, pipe, wellFormed);
        if (pipe.SectionCirculationId == 0)
            pipesWithoutId.push_back(pipe);
        else
            section.Circulations.insert(pipe);
    }
    for (SectionCirculation& pipe : pipesWithoutId)
    {
        pipe.SectionCirculationId = nextCirculationId(section.Circulations);
        section.Circulations.insert(pipe);
    }
}

void readConsumerParams(const QDomElement& element, ConsumerParams& consumer, bool* wellFormed)
{
    readId(element, QStringLiteral("ConsumerParamId"), consumer.ConsumerParamId, wellFormed);
    readText(element, QStringLiteral("ConsumerName"), consumer.ConsumerName);
    readText(element, QStringLiteral("ConsumerGroup"), consumer.ConsumerGroup);
    readText(element, QStringLiteral("ConsumerSubGroup"), consumer.ConsumerSubGroup);
    readText(element, QStringLiteral("ConsumerUnit"), consumer.ConsumerUnit);
    readInt(element, QStringLiteral("NumConsumers"), Range::StoredConsumerCount, consumer.NumConsumers, wellFormed);
    readInt(element, QStringLiteral("NumDevices"), Range::StoredDeviceCount, consumer.NumDevices, wellFormed);
    readReal(element, QStringLiteral("ConsumerParamQuhrh"), Range::Calculated, consumer.ConsumerParamQuhrh,
             wellFormed);
    readReal(element, QStringLiteral("ConsumerParamQuhrc"), Range::Calculated, consumer.ConsumerParamQuhrc,
             wellFormed);
    readReal(element, QStringLiteral("ExpenseDayGeneral"), Range::Norm, consumer.ExpenseDayGeneral, wellFormed);
    readReal(element, QStringLiteral("ExpenseDayGVS"), Range::Norm, consumer.ExpenseDayGVS, wellFormed);
    readReal(element, QStringLiteral("DrawDuration"), Range::StoredDrawDuration, consumer.DrawDuration, wellFormed);
    readInt(element, QStringLiteral("CalcType"), Range::CalculationKind, consumer.CalcType, wellFormed);
    readConsumerDevice(child(element, QStringLiteral("ConsumerDevice")), consumer.Device, wellFormed);
    readSwimmingPool(child(element, QStringLiteral("SwimmingPool")), consumer.Pool, wellFormed);
    readEnterpriseType(child(element, QStringLiteral("EnterpriseType")), consumer.Enterprise, wellFormed);
    readWatering(child(element, QStringLiteral("Watering")), consumer.WateringData, wellFormed);
}

void readConsumerDevice(const QDomElement& element, ConsumerDevice& device, bool* wellFormed)
{
    readReal(element, QStringLiteral("ExpenseXVS"), Range::Norm, device.ExpenseXVS, wellFormed);
    readReal(element, QStringLiteral("ExpenseGVS"), Range::Norm, device.ExpenseGVS, wellFormed);
    readReal(element, QStringLiteral("ExpenseSeparateDevices"), Range::Norm, device.ExpenseSeparateDevices,
             wellFormed);
    readText(element, QStringLiteral("SubDeviceName"), device.SubDeviceName);
    readReal(element, QStringLiteral("ConsumerDeviceQuhrh"), Range::Calculated, device.ConsumerDeviceQuhrh,
             wellFormed);
    readReal(element, QStringLiteral("ConsumerDeviceQuhrc"), Range::Calculated, device.ConsumerDeviceQuhrc,
             wellFormed);
}

void readSwimmingPool(const QDomElement& element, SwimmingPool& pool, bool* wellFormed)
{
    readReal(element, QStringLiteral("ProcentFilling"), Range::PoolPercent, pool.ProcentFilling, wellFormed);
    readReal(element, QStringLiteral("TimeFilling"), Range::PoolTime, pool.TimeFilling, wellFormed);
    readReal(element, QStringLiteral("Volume"), Range::PoolVolume, pool.Volume, wellFormed);
}

void readEnterpriseType(const QDomElement& element, EnterpriseType& enterprise, bool* wellFormed)
{
    readInt(element, QStringLiteral("Type"), Range::EnterpriseKind, enterprise.Type, wellFormed);
    readReal(element, QStringLiteral("SeatsNumber"), Range::Seats, enterprise.SeatsNumber, wellFormed);
    readReal(element, QStringLiteral("SeatsInHour"), Range::SeatingsPerHour, enterprise.SeatsInHour, wellFormed);
}

void readWatering(const QDomElement& element, Watering& watering, bool* wellFormed)
{
    readReal(element, QStringLiteral("Area"), Range::WateringArea, watering.Area, wellFormed);
    readReal(element, QStringLiteral("Expense"), Range::Norm, watering.Expense, wellFormed);
    readTruncated(element, QStringLiteral("QuantityTap"), Range::TapCount, watering.QuantityTap, wellFormed);
    readTruncated(element, QStringLiteral("Quantity"), Range::WateringCount, watering.Quantity, wellFormed);
}

void readSectionCirculation(const QDomElement& element, SectionCirculation& pipe, bool* wellFormed)
{
    readId(element, QStringLiteral("SectionCirculationId"), pipe.SectionCirculationId, wellFormed);
    readReal(element, QStringLiteral("Length"), Range::PipeLength, pipe.Length, wellFormed);
    readReal(element, QStringLiteral("DiameterExternal"), Range::PipeDiameter, pipe.DiameterExternal, wellFormed);
    readBool(element, QStringLiteral("Isolation"), pipe.Isolation, wellFormed);
    readReal(element, QStringLiteral("Temp"), Range::AmbientTemperature, pipe.Temp, wellFormed);
    readReal(element, QStringLiteral("CircExpense"), Range::Calculated, pipe.CircExpense, wellFormed);
}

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

QString moduleElementText(const std::set<Section>& sections)
{
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text);
    writeModuleElement(writer, sections);
    return text;
}

void readModuleElement(const QDomDocument& doc, std::set<Section>& sections)
{
    const QDomElement module =
        doc.firstChildElement(QStringLiteral("root")).firstChildElement(ModuleElementName());
    for (QDomElement e = module.firstChildElement(QStringLiteral("Section")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Section")))
    {
        Section section;
        readSection(e, section);
        sections.insert(section);
    }
}

} // namespace QuorelWaterExpenceSP
