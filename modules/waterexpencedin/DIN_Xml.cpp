/*
 * Turns the DIN water values into the module's XML element of a project file and reads them back.
 * Both ways of writing, straight to text or into an element of an open document, run through one
 * helper for the children, so they give the same content. The reader repeats the child and
 * attribute names as its own literals, so a name changed on one side must be changed on the other
 * or the value is no longer found. Consumers, purpose, results and device rows are stored; the
 * flow sums that the calculation leaves in the values are not.
 */
#include "DIN_Xml.h"

#include "DIN_Fields.h"

#include "XmlValue.h"

namespace QuorelWaterExpenceDin
{

QString DinElementName()
{
    return QStringLiteral("QuorelWaterExpenceDin");
}

namespace
{
// Writes only what stands inside the module's element; the caller supplies the element itself,
// either by starting it on the writer or by handing over an existing one.
void WriteDinChildren(QuorelAuxiliary::CProjectElementWriter& writer, const CDinValues& values)
{
    writer.ValueElement(QLatin1String("ExpColdWaterMin"), values.expColdWaterMin);
    writer.ValueElement(QLatin1String("ExpHotWaterMin"), values.expHotWaterMin);
    writer.ValueElement(QLatin1String("ExpColdWaterMax"), values.expColdWaterMax);
    writer.ValueElement(QLatin1String("ExpHotWaterMax"), values.expHotWaterMax);
    writer.ValueElement(QLatin1String("ConsumerNumber"), values.consumerNumber);
    writer.ValueElement(QLatin1String("ExpenditureCalcCold"), values.expenditureCalcCold);
    writer.ValueElement(QLatin1String("ExpenditureCalcHot"), values.expenditureCalcHot);
    writer.ValueElement(QLatin1String("BuildingType"), values.buildingType);
    // The names are set up once, ahead of the loop, and serve every row.
    const QString device = QStringLiteral("Device");
    const QString name = QStringLiteral("Name");
    const QString count = QStringLiteral("Count");
    const QString cold = QStringLiteral("ExpenditureCold");
    const QString hot = QStringLiteral("ExpenditureHot");
    for (const DeviceRow& row : values.devices)
    {
        writer.StartElement(device);
        writer.Attribute(name, row.name);
        // QString::number formats independently of the user's locale, so the count has no group
        // separators.
        writer.Attribute(count, QString::number(row.count));
        // The flows are the row's totals, not those of one device: 20 basins of 0.07 l/s are
        // stored as 1.4.
        writer.NumberAttribute(cold, row.coldFlow);
        writer.NumberAttribute(hot, row.hotFlow);
        writer.EndElement();
    }
}
} // namespace

void WriteDinElement(QuorelAuxiliary::CProjectElementWriter& writer, const CDinValues& values)
{
    writer.StartElement(DinElementName());
    WriteDinChildren(writer, values);
    writer.EndElement();
}

QString DinElementText(const CDinValues& values)
{
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text);
    WriteDinElement(writer, values);
    return text;
}

void WriteDinElement(QDomDocument& document, QDomElement& element, const CDinValues& values)
{
    Q_UNUSED(document);
    // The element passed in already is the module's own, so just the children are written;
    // starting the element here as well would nest it in itself.
    QuorelAuxiliary::AppendWrittenElement(
        element, [&values](QuorelAuxiliary::CProjectElementWriter& writer) { WriteDinChildren(writer, values); });
}

bool ReadDinElement(const QDomElement& element, CDinValues& values,
                    std::vector<QuorelModuleSkeleton::CKeptName>* kept)
{
    using namespace QuorelAuxiliary;
    // One flag is handed to all the readers below, so a bad number does not stop the reading. The
    // values are changed in place even when the result is false.
    bool wellFormed = true;
    // The present value goes in as the fallback, which is how an absent child leaves the new
    // project's value standing.
    values.expColdWaterMin = ReadValueDoubleInRange(element, QStringLiteral("ExpColdWaterMin"), Ranges::Calculated,
                                                    &wellFormed, values.expColdWaterMin);
    values.expHotWaterMin = ReadValueDoubleInRange(element, QStringLiteral("ExpHotWaterMin"), Ranges::Calculated,
                                                   &wellFormed, values.expHotWaterMin);
    values.expColdWaterMax = ReadValueDoubleInRange(element, QStringLiteral("ExpColdWaterMax"), Ranges::Calculated,
                                                    &wellFormed, values.expColdWaterMax);
    values.expHotWaterMax = ReadValueDoubleInRange(element, QStringLiteral("ExpHotWaterMax"), Ranges::Calculated,
                                                   &wellFormed, values.expHotWaterMax);
    values.consumerNumber = ReadValueIntInRange(element, QStringLiteral("ConsumerNumber"), Fields().Field("ConsumerNumber").range, &wellFormed,
                                                values.consumerNumber);
    values.expenditureCalcCold = ReadValueDoubleInRange(element, QStringLiteral("ExpenditureCalcCold"), Ranges::Calculated,
                                                        &wellFormed, values.expenditureCalcCold);
    values.expenditureCalcHot = ReadValueDoubleInRange(element, QStringLiteral("ExpenditureCalcHot"), Ranges::Calculated,
                                                       &wellFormed, values.expenditureCalcHot);
    // The purpose the file names is kept as named, an empty or unknown one
    // too (the module says so on open; no peak flow is calculated for it):
    // only a file without the value takes the new project's purpose.
    QuorelModuleSkeleton::ReadChoiceValue(element, Fields().Choice("BuildingType"), QStringList(),
                                          values.buildingType, &wellFormed, kept);

    // Rows are added to those already in values, which are not cleared here, so the caller must
    // pass a list without rows of an earlier project.
    for (QDomElement device = element.firstChildElement(QStringLiteral("Device")); !device.isNull();
         device = device.nextSiblingElement(QStringLiteral("Device")))
    {
        DeviceRow row;
        row.name = device.attribute(QStringLiteral("Name"));
        row.count = ReadAttributeIntInRange(device, QStringLiteral("Count"), Fields().Field("Count").range, &wellFormed);
        // The limit is that of a whole row, MaxDeviceFlow times the largest count, because the
        // attribute holds the row's total.
        row.coldFlow = ReadAttributeDoubleInRange(device, QStringLiteral("ExpenditureCold"), Ranges::RowFlow, &wellFormed);
        row.hotFlow = ReadAttributeDoubleInRange(device, QStringLiteral("ExpenditureHot"), Ranges::RowFlow, &wellFormed);
        // The row is inserted even if one of its numbers was refused; only the returned flag tells
        // of it.
        values.devices.insert(row);
    }
    return wellFormed;
}

} // namespace QuorelWaterExpenceDin
