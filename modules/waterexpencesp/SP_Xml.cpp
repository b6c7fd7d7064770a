#include "SP_Xml.h"

#include "XmlValue.h"

#include <cmath>

namespace QuorelWaterExpenceSP
{

using QuorelAuxiliary::WriteValueElement;

namespace
{

QString valueText(const QDomElement& element, const QString& name)
{
    return QuorelAuxiliary::ReadValueText(element, name, QString());
}

// A real beyond the magnitude any project value reaches reads as 0, so sums
// and quotients of the calculation stay finite.
double readReal(const QDomElement& element, const QString& name)
{
    bool wellFormed = true;
    return QuorelAuxiliary::ReadValueDoubleInRange(element, name, QuorelAuxiliary::AnyValue, &wellFormed, 0.0);
}

int readInt(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const int value = valueText(element, name).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Counts stored as reals by older files: the integer part.
int readTruncated(const QDomElement& element, const QString& name)
{
    const double value = readReal(element, name);
    if (!(std::fabs(value) < 2147483647.0))
        return 0;
    return static_cast<int>(value);
}

bool readBool(const QDomElement& element, const QString& name)
{
    return readInt(element, name) != 0;
}

QDomElement child(const QDomElement& element, const QString& name)
{
    return element.firstChildElement(name);
}

} // namespace

void writeSection(QDomDocument& doc, QDomElement& element, const Section& section)
{
    WriteValueElement(doc, element, QStringLiteral("SectionName"), section.SectionName);
    WriteValueElement(doc, element, QStringLiteral("DistributionPipe"), section.DistributionPipe);
    WriteValueElement(doc, element, QStringLiteral("MaxExpense"), section.MaxExpense);
    WriteValueElement(doc, element, QStringLiteral("TempDelta"), section.TempDelta);
    for (const ConsumerParams& consumer : section.Consumers)
    {
        QDomElement consumerElement = doc.createElement(QStringLiteral("ConsumerParams"));
        writeConsumerParams(doc, consumerElement, consumer);
        element.appendChild(consumerElement);
    }
    for (const SectionCirculation& pipe : section.Circulations)
    {
        QDomElement pipeElement = doc.createElement(QStringLiteral("SectionCirculation"));
        writeSectionCirculation(doc, pipeElement, pipe);
        element.appendChild(pipeElement);
    }
}

void writeConsumerParams(QDomDocument& doc, QDomElement& element, const ConsumerParams& consumer)
{
    WriteValueElement(doc, element, QStringLiteral("ConsumerParamId"), consumer.ConsumerParamId);
    WriteValueElement(doc, element, QStringLiteral("ConsumerName"), consumer.ConsumerName);
    WriteValueElement(doc, element, QStringLiteral("ConsumerGroup"), consumer.ConsumerGroup);
    WriteValueElement(doc, element, QStringLiteral("ConsumerSubGroup"), consumer.ConsumerSubGroup);
    WriteValueElement(doc, element, QStringLiteral("ConsumerUnit"), consumer.ConsumerUnit);
    WriteValueElement(doc, element, QStringLiteral("NumConsumers"), consumer.NumConsumers);
    WriteValueElement(doc, element, QStringLiteral("NumDevices"), consumer.NumDevices);
    WriteValueElement(doc, element, QStringLiteral("ConsumerParamQuhrh"), consumer.ConsumerParamQuhrh);
    WriteValueElement(doc, element, QStringLiteral("ConsumerParamQuhrc"), consumer.ConsumerParamQuhrc);
    WriteValueElement(doc, element, QStringLiteral("ExpenseDayGeneral"), consumer.ExpenseDayGeneral);
    WriteValueElement(doc, element, QStringLiteral("ExpenseDayGVS"), consumer.ExpenseDayGVS);
    WriteValueElement(doc, element, QStringLiteral("DrawDuration"), consumer.DrawDuration);
    WriteValueElement(doc, element, QStringLiteral("CalcType"), consumer.CalcType);

    QDomElement device = doc.createElement(QStringLiteral("ConsumerDevice"));
    writeConsumerDevice(doc, device, consumer.Device);
    element.appendChild(device);
    QDomElement pool = doc.createElement(QStringLiteral("SwimmingPool"));
    writeSwimmingPool(doc, pool, consumer.Pool);
    element.appendChild(pool);
    QDomElement enterprise = doc.createElement(QStringLiteral("EnterpriseType"));
    writeEnterpriseType(doc, enterprise, consumer.Enterprise);
    element.appendChild(enterprise);
    QDomElement watering = doc.createElement(QStringLiteral("Watering"));
    writeWatering(doc, watering, consumer.WateringData);
    element.appendChild(watering);
}

void writeConsumerDevice(QDomDocument& doc, QDomElement& element, const ConsumerDevice& device)
{
    WriteValueElement(doc, element, QStringLiteral("ExpenseXVS"), device.ExpenseXVS);
    WriteValueElement(doc, element, QStringLiteral("ExpenseGVS"), device.ExpenseGVS);
    WriteValueElement(doc, element, QStringLiteral("ExpenseSeparateDevices"), device.ExpenseSeparateDevices);
    WriteValueElement(doc, element, QStringLiteral("SubDeviceName"), device.SubDeviceName);
    WriteValueElement(doc, element, QStringLiteral("ConsumerDeviceQuhrh"), device.ConsumerDeviceQuhrh);
    WriteValueElement(doc, element, QStringLiteral("ConsumerDeviceQuhrc"), device.ConsumerDeviceQuhrc);
}

void writeSwimmingPool(QDomDocument& doc, QDomElement& element, const SwimmingPool& pool)
{
    WriteValueElement(doc, element, QStringLiteral("ProcentFilling"), pool.ProcentFilling);
    WriteValueElement(doc, element, QStringLiteral("TimeFilling"), pool.TimeFilling);
    WriteValueElement(doc, element, QStringLiteral("Volume"), pool.Volume);
}

void writeEnterpriseType(QDomDocument& doc, QDomElement& element, const EnterpriseType& enterprise)
{
    WriteValueElement(doc, element, QStringLiteral("Type"), enterprise.Type);
    WriteValueElement(doc, element, QStringLiteral("SeatsNumber"), enterprise.SeatsNumber);
    WriteValueElement(doc, element, QStringLiteral("SeatsInHour"), enterprise.SeatsInHour);
}

void writeWatering(QDomDocument& doc, QDomElement& element, const Watering& watering)
{
    WriteValueElement(doc, element, QStringLiteral("Area"), watering.Area);
    WriteValueElement(doc, element, QStringLiteral("Expense"), watering.Expense);
    WriteValueElement(doc, element, QStringLiteral("QuantityTap"), watering.QuantityTap);
    WriteValueElement(doc, element, QStringLiteral("Quantity"), watering.Quantity);
}

void writeSectionCirculation(QDomDocument& doc, QDomElement& element, const SectionCirculation& pipe)
{
    WriteValueElement(doc, element, QStringLiteral("SectionCirculationId"), pipe.SectionCirculationId);
    WriteValueElement(doc, element, QStringLiteral("Length"), pipe.Length);
    WriteValueElement(doc, element, QStringLiteral("DiameterExternal"), pipe.DiameterExternal);
    WriteValueElement(doc, element, QStringLiteral("Isolation"), pipe.Isolation);
    WriteValueElement(doc, element, QStringLiteral("Temp"), pipe.Temp);
    WriteValueElement(doc, element, QStringLiteral("CircExpense"), pipe.CircExpense);
}

void readSection(const QDomElement& element, Section& section)
{
    section.SectionName = valueText(element, QStringLiteral("SectionName"));
    section.DistributionPipe = readBool(element, QStringLiteral("DistributionPipe"));
    section.MaxExpense = readReal(element, QStringLiteral("MaxExpense"));
    section.TempDelta = readReal(element, QStringLiteral("TempDelta"));
    for (QDomElement e = element.firstChildElement(QStringLiteral("ConsumerParams")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ConsumerParams")))
    {
        ConsumerParams consumer(0);
        readConsumerParams(e, consumer);
        section.Consumers.insert(consumer);
    }
    for (QDomElement e = element.firstChildElement(QStringLiteral("SectionCirculation")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("SectionCirculation")))
    {
        SectionCirculation pipe(0);
        readSectionCirculation(e, pipe);
        section.Circulations.insert(pipe);
    }
}

void readConsumerParams(const QDomElement& element, ConsumerParams& consumer)
{
    consumer.ConsumerParamId = static_cast<unsigned>(readInt(element, QStringLiteral("ConsumerParamId")));
    consumer.ConsumerName = valueText(element, QStringLiteral("ConsumerName"));
    consumer.ConsumerGroup = valueText(element, QStringLiteral("ConsumerGroup"));
    consumer.ConsumerSubGroup = valueText(element, QStringLiteral("ConsumerSubGroup"));
    consumer.ConsumerUnit = valueText(element, QStringLiteral("ConsumerUnit"));
    consumer.NumConsumers = readInt(element, QStringLiteral("NumConsumers"));
    consumer.NumDevices = readInt(element, QStringLiteral("NumDevices"));
    consumer.ConsumerParamQuhrh = readReal(element, QStringLiteral("ConsumerParamQuhrh"));
    consumer.ConsumerParamQuhrc = readReal(element, QStringLiteral("ConsumerParamQuhrc"));
    consumer.ExpenseDayGeneral = readReal(element, QStringLiteral("ExpenseDayGeneral"));
    consumer.ExpenseDayGVS = readReal(element, QStringLiteral("ExpenseDayGVS"));
    consumer.DrawDuration = readReal(element, QStringLiteral("DrawDuration"));
    consumer.CalcType = readInt(element, QStringLiteral("CalcType"));
    readConsumerDevice(child(element, QStringLiteral("ConsumerDevice")), consumer.Device);
    readSwimmingPool(child(element, QStringLiteral("SwimmingPool")), consumer.Pool);
    readEnterpriseType(child(element, QStringLiteral("EnterpriseType")), consumer.Enterprise);
    readWatering(child(element, QStringLiteral("Watering")), consumer.WateringData);
}

void readConsumerDevice(const QDomElement& element, ConsumerDevice& device)
{
    device.ExpenseXVS = readReal(element, QStringLiteral("ExpenseXVS"));
    device.ExpenseGVS = readReal(element, QStringLiteral("ExpenseGVS"));
    device.ExpenseSeparateDevices = readReal(element, QStringLiteral("ExpenseSeparateDevices"));
    device.SubDeviceName = valueText(element, QStringLiteral("SubDeviceName"));
    device.ConsumerDeviceQuhrh = readReal(element, QStringLiteral("ConsumerDeviceQuhrh"));
    device.ConsumerDeviceQuhrc = readReal(element, QStringLiteral("ConsumerDeviceQuhrc"));
}

void readSwimmingPool(const QDomElement& element, SwimmingPool& pool)
{
    pool.ProcentFilling = readReal(element, QStringLiteral("ProcentFilling"));
    pool.TimeFilling = readReal(element, QStringLiteral("TimeFilling"));
    pool.Volume = readReal(element, QStringLiteral("Volume"));
}

void readEnterpriseType(const QDomElement& element, EnterpriseType& enterprise)
{
    enterprise.Type = readInt(element, QStringLiteral("Type"));
    enterprise.SeatsNumber = readReal(element, QStringLiteral("SeatsNumber"));
    enterprise.SeatsInHour = readReal(element, QStringLiteral("SeatsInHour"));
}

void readWatering(const QDomElement& element, Watering& watering)
{
    watering.Area = readReal(element, QStringLiteral("Area"));
    watering.Expense = readReal(element, QStringLiteral("Expense"));
    watering.QuantityTap = readTruncated(element, QStringLiteral("QuantityTap"));
    watering.Quantity = readTruncated(element, QStringLiteral("Quantity"));
}

void readSectionCirculation(const QDomElement& element, SectionCirculation& pipe)
{
    pipe.SectionCirculationId = static_cast<unsigned>(readInt(element, QStringLiteral("SectionCirculationId")));
    pipe.Length = readReal(element, QStringLiteral("Length"));
    pipe.DiameterExternal = readReal(element, QStringLiteral("DiameterExternal"));
    pipe.Isolation = readBool(element, QStringLiteral("Isolation"));
    pipe.Temp = readReal(element, QStringLiteral("Temp"));
    pipe.CircExpense = readReal(element, QStringLiteral("CircExpense"));
}

bool valuesWithinProjectRange(const QDomElement& element)
{
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    {
        if (e.hasAttribute(QStringLiteral("value")))
        {
            bool ok = false;
            const double value = e.attribute(QStringLiteral("value")).trimmed().toDouble(&ok);
            if (ok && !(std::fabs(value) <= QuorelAuxiliary::MaxProjectMagnitude))
                return false;
        }
        if (!valuesWithinProjectRange(e))
            return false;
    }
    return true;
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
    QDomDocument doc;
    writeModuleElement(doc, sections);
    return doc.toString(1);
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
