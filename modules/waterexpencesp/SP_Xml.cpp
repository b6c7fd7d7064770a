#include "SP_Xml.h"

#include "SP_Ranges.h"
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

// A real within the range of its quantity; a value outside it, or text that
// is no finite number, reads 0 and clears *wellFormed. A missing value reads 0.
double readReal(const QDomElement& element, const QString& name, QuorelAuxiliary::CValueRange range,
                bool* wellFormed)
{
    return QuorelAuxiliary::ReadValueDoubleInRange(element, name, range, wellFormed, 0.0);
}

// A whole number as written by the program; text that is not one (a
// fraction, no number) reads 0, as does a number outside its range, and
// both clear *wellFormed. A missing or empty value reads 0.
int readInt(const QDomElement& element, const QString& name, QuorelAuxiliary::CValueRange range, bool* wellFormed)
{
    const QString text = valueText(element, name).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok && value >= range.minimum && value <= range.maximum)
        return value;
    if (wellFormed)
        *wellFormed = false;
    return 0;
}

unsigned readId(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const int value = valueText(element, name).trimmed().toInt(&ok);
    return ok ? static_cast<unsigned>(value) : 0u;
}

// Counts stored as reals by older files: the integer part.
int readTruncated(const QDomElement& element, const QString& name, QuorelAuxiliary::CValueRange range,
                  bool* wellFormed)
{
    return QuorelAuxiliary::ReadValueIntInRange(element, name, range, wellFormed, 0);
}

bool readBool(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const int value = valueText(element, name).trimmed().toInt(&ok);
    return ok && value != 0;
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

void readSection(const QDomElement& element, Section& section, bool* wellFormed)
{
    section.SectionName = valueText(element, QStringLiteral("SectionName"));
    section.DistributionPipe = readBool(element, QStringLiteral("DistributionPipe"));
    section.MaxExpense = readReal(element, QStringLiteral("MaxExpense"), Range::DrainFlow, wellFormed);
    section.TempDelta = readReal(element, QStringLiteral("TempDelta"), Range::TemperatureDrop, wellFormed);
    for (QDomElement e = element.firstChildElement(QStringLiteral("ConsumerParams")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ConsumerParams")))
    {
        ConsumerParams consumer(0);
        readConsumerParams(e, consumer, wellFormed);
        section.Consumers.insert(consumer);
    }
    for (QDomElement e = element.firstChildElement(QStringLiteral("SectionCirculation")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("SectionCirculation")))
    {
        SectionCirculation pipe(0);
        readSectionCirculation(e, pipe, wellFormed);
        section.Circulations.insert(pipe);
    }
}

void readConsumerParams(const QDomElement& element, ConsumerParams& consumer, bool* wellFormed)
{
    consumer.ConsumerParamId = readId(element, QStringLiteral("ConsumerParamId"));
    consumer.ConsumerName = valueText(element, QStringLiteral("ConsumerName"));
    consumer.ConsumerGroup = valueText(element, QStringLiteral("ConsumerGroup"));
    consumer.ConsumerSubGroup = valueText(element, QStringLiteral("ConsumerSubGroup"));
    consumer.ConsumerUnit = valueText(element, QStringLiteral("ConsumerUnit"));
    consumer.NumConsumers = readInt(element, QStringLiteral("NumConsumers"), Range::ConsumerCount, wellFormed);
    consumer.NumDevices = readInt(element, QStringLiteral("NumDevices"), Range::DeviceCount, wellFormed);
    consumer.ConsumerParamQuhrh = readReal(element, QStringLiteral("ConsumerParamQuhrh"), Range::Calculated, wellFormed);
    consumer.ConsumerParamQuhrc = readReal(element, QStringLiteral("ConsumerParamQuhrc"), Range::Calculated, wellFormed);
    consumer.ExpenseDayGeneral = readReal(element, QStringLiteral("ExpenseDayGeneral"), Range::Norm, wellFormed);
    consumer.ExpenseDayGVS = readReal(element, QStringLiteral("ExpenseDayGVS"), Range::Norm, wellFormed);
    consumer.DrawDuration = readReal(element, QStringLiteral("DrawDuration"), Range::DrawDuration, wellFormed);
    consumer.CalcType = readInt(element, QStringLiteral("CalcType"), Range::CalculationKind, wellFormed);
    readConsumerDevice(child(element, QStringLiteral("ConsumerDevice")), consumer.Device, wellFormed);
    readSwimmingPool(child(element, QStringLiteral("SwimmingPool")), consumer.Pool, wellFormed);
    readEnterpriseType(child(element, QStringLiteral("EnterpriseType")), consumer.Enterprise, wellFormed);
    readWatering(child(element, QStringLiteral("Watering")), consumer.WateringData, wellFormed);
}

void readConsumerDevice(const QDomElement& element, ConsumerDevice& device, bool* wellFormed)
{
    device.ExpenseXVS = readReal(element, QStringLiteral("ExpenseXVS"), Range::Norm, wellFormed);
    device.ExpenseGVS = readReal(element, QStringLiteral("ExpenseGVS"), Range::Norm, wellFormed);
    device.ExpenseSeparateDevices = readReal(element, QStringLiteral("ExpenseSeparateDevices"), Range::Norm, wellFormed);
    device.SubDeviceName = valueText(element, QStringLiteral("SubDeviceName"));
    device.ConsumerDeviceQuhrh = readReal(element, QStringLiteral("ConsumerDeviceQuhrh"), Range::Calculated, wellFormed);
    device.ConsumerDeviceQuhrc = readReal(element, QStringLiteral("ConsumerDeviceQuhrc"), Range::Calculated, wellFormed);
}

void readSwimmingPool(const QDomElement& element, SwimmingPool& pool, bool* wellFormed)
{
    pool.ProcentFilling = readReal(element, QStringLiteral("ProcentFilling"), Range::PoolPercent, wellFormed);
    pool.TimeFilling = readReal(element, QStringLiteral("TimeFilling"), Range::PoolTime, wellFormed);
    pool.Volume = readReal(element, QStringLiteral("Volume"), Range::PoolVolume, wellFormed);
}

void readEnterpriseType(const QDomElement& element, EnterpriseType& enterprise, bool* wellFormed)
{
    enterprise.Type = readInt(element, QStringLiteral("Type"), Range::EnterpriseKind, wellFormed);
    enterprise.SeatsNumber = readReal(element, QStringLiteral("SeatsNumber"), Range::Seats, wellFormed);
    enterprise.SeatsInHour = readReal(element, QStringLiteral("SeatsInHour"), Range::SeatingsPerHour, wellFormed);
}

void readWatering(const QDomElement& element, Watering& watering, bool* wellFormed)
{
    watering.Area = readReal(element, QStringLiteral("Area"), Range::WateringArea, wellFormed);
    watering.Expense = readReal(element, QStringLiteral("Expense"), Range::Norm, wellFormed);
    watering.QuantityTap = readTruncated(element, QStringLiteral("QuantityTap"), Range::TapCount, wellFormed);
    watering.Quantity = readTruncated(element, QStringLiteral("Quantity"), Range::WateringCount, wellFormed);
}

void readSectionCirculation(const QDomElement& element, SectionCirculation& pipe, bool* wellFormed)
{
    pipe.SectionCirculationId = readId(element, QStringLiteral("SectionCirculationId"));
    pipe.Length = readReal(element, QStringLiteral("Length"), Range::PipeLength, wellFormed);
    pipe.DiameterExternal = readReal(element, QStringLiteral("DiameterExternal"), Range::PipeDiameter, wellFormed);
    pipe.Isolation = readBool(element, QStringLiteral("Isolation"));
    pipe.Temp = readReal(element, QStringLiteral("Temp"), Range::AmbientTemperature, wellFormed);
    pipe.CircExpense = readReal(element, QStringLiteral("CircExpense"), Range::Calculated, wellFormed);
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
