#include "DIN_Xml.h"

#include "XmlValue.h"

#include <QLocale>

namespace QuorelWaterExpenceDin
{

namespace
{
void AppendValue(QDomDocument& document, QDomElement& parent, const QString& name, const QVariant& value)
{
    QuorelAuxiliary::WriteValueElement(document, parent, name, value);
}

// The shortest text that reads back as the same double.
QString Number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

QString DinElementName()
{
    return QStringLiteral("QuorelWaterExpenceDin");
}

void WriteDinElement(QDomDocument& document, QDomElement& element, const CDinValues& values)
{
    AppendValue(document, element, QStringLiteral("ExpColdWaterMin"), values.expColdWaterMin);
    AppendValue(document, element, QStringLiteral("ExpHotWaterMin"), values.expHotWaterMin);
    AppendValue(document, element, QStringLiteral("ExpColdWaterMax"), values.expColdWaterMax);
    AppendValue(document, element, QStringLiteral("ExpHotWaterMax"), values.expHotWaterMax);
    AppendValue(document, element, QStringLiteral("ConsumerNumber"), values.consumerNumber);
    AppendValue(document, element, QStringLiteral("ExpenditureCalcCold"), values.expenditureCalcCold);
    AppendValue(document, element, QStringLiteral("ExpenditureCalcHot"), values.expenditureCalcHot);
    AppendValue(document, element, QStringLiteral("BuildingType"), values.buildingType);
    for (const DeviceRow& row : values.devices)
    {
        QDomElement device = document.createElement(QStringLiteral("Device"));
        device.setAttribute(QStringLiteral("Name"), row.name);
        device.setAttribute(QStringLiteral("Count"), qlonglong(row.count));
        device.setAttribute(QStringLiteral("ExpenditureCold"), Number(row.coldFlow));
        device.setAttribute(QStringLiteral("ExpenditureHot"), Number(row.hotFlow));
        element.appendChild(device);
    }
}

QString DinElementText(const CDinValues& values)
{
    QDomDocument document;
    QDomElement element = document.createElement(DinElementName());
    document.appendChild(element);
    WriteDinElement(document, element, values);
    return document.toString(1);
}

bool ReadDinElement(const QDomElement& element, CDinValues& values)
{
    using namespace QuorelAuxiliary;
    bool wellFormed = true;
    values.expColdWaterMin = ReadValueDoubleInRange(element, QStringLiteral("ExpColdWaterMin"), Range::Calculated,
                                                    &wellFormed, values.expColdWaterMin);
    values.expHotWaterMin = ReadValueDoubleInRange(element, QStringLiteral("ExpHotWaterMin"), Range::Calculated,
                                                   &wellFormed, values.expHotWaterMin);
    values.expColdWaterMax = ReadValueDoubleInRange(element, QStringLiteral("ExpColdWaterMax"), Range::Calculated,
                                                    &wellFormed, values.expColdWaterMax);
    values.expHotWaterMax = ReadValueDoubleInRange(element, QStringLiteral("ExpHotWaterMax"), Range::Calculated,
                                                   &wellFormed, values.expHotWaterMax);
    values.consumerNumber = ReadValueIntInRange(element, QStringLiteral("ConsumerNumber"), Range::Consumers, &wellFormed,
                                                values.consumerNumber);
    values.expenditureCalcCold = ReadValueDoubleInRange(element, QStringLiteral("ExpenditureCalcCold"), Range::Calculated,
                                                        &wellFormed, values.expenditureCalcCold);
    values.expenditureCalcHot = ReadValueDoubleInRange(element, QStringLiteral("ExpenditureCalcHot"), Range::Calculated,
                                                       &wellFormed, values.expenditureCalcHot);
    const QString purpose = ReadValueText(element, QStringLiteral("BuildingType"));
    if (!purpose.isEmpty())
        values.buildingType = purpose;

    for (QDomElement device = element.firstChildElement(QStringLiteral("Device")); !device.isNull();
         device = device.nextSiblingElement(QStringLiteral("Device")))
    {
        DeviceRow row;
        row.name = device.attribute(QStringLiteral("Name"));
        row.count = ReadAttributeIntInRange(device, QStringLiteral("Count"), Range::DeviceCount, &wellFormed);
        row.coldFlow = ReadAttributeDoubleInRange(device, QStringLiteral("ExpenditureCold"), Range::RowFlow, &wellFormed);
        row.hotFlow = ReadAttributeDoubleInRange(device, QStringLiteral("ExpenditureHot"), Range::RowFlow, &wellFormed);
        values.devices.insert(row);
    }
    return wellFormed;
}

} // namespace QuorelWaterExpenceDin
