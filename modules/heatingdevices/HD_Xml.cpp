#include "HD_Xml.h"

#include "HD_Ranges.h"
#include "XmlValue.h"

#include <QHash>
#include <QXmlStreamWriter>

namespace QuorelHeatingDevices
{

namespace
{

void SetInt(QDomElement& element, const char* name, qlonglong value)
{
    element.setAttribute(QString::fromLatin1(name), value);
}

void SetDouble(QDomElement& element, const char* name, double value)
{
    element.setAttribute(QString::fromLatin1(name), value);
}

void SetText(QDomElement& element, const char* name, const QString& value)
{
    element.setAttribute(QString::fromLatin1(name), value);
}

QString Text(const QDomElement& element, const char* name)
{
    return element.attribute(QString::fromLatin1(name), QString());
}

bool Bool(const QDomElement& element, const char* name)
{
    return Text(element, name).toInt(nullptr, 10) != 0;
}

using QuorelAuxiliary::AnyValue;
using QuorelAuxiliary::CountRange;
using QuorelAuxiliary::CValueRange;
using QuorelAuxiliary::LengthRange;
using QuorelAuxiliary::NonNegative;

// A number within its range; a missing attribute reads 0. A value outside
// the range, or a text that is no finite number, reads 0 and clears *ok.
double Double(const QDomElement& element, const char* name, CValueRange range, bool* ok)
{
    return QuorelAuxiliary::ReadAttributeDoubleInRange(element, QString::fromLatin1(name), range, ok);
}

int Int(const QDomElement& element, const char* name, CValueRange range, bool* ok)
{
    return QuorelAuxiliary::ReadAttributeIntInRange(element, QString::fromLatin1(name), range, ok);
}

QDomElement AppendElement(QDomDocument& doc, QDomNode& parent, const char* name)
{
    QDomElement element = doc.createElement(QString::fromLatin1(name));
    parent.appendChild(element);
    return element;
}

QDomElement FirstChild(const QDomNode& parent, const char* name)
{
    return parent.firstChildElement(QString::fromLatin1(name));
}

// Attributes of every element in writing order (the DOM keeps them in a
// hash, whose order changes from process to process). Both KLeaking
// elements (connection node, pipe run) share one list: their names differ.
const QHash<QString, QStringList>& AttributeOrder()
{
    static const QHash<QString, QStringList> order = {
        {QStringLiteral("QuorelHeatingDevices"),
         {"coolantType", "coolantTypeId", "coolantTempOut", "coolantTempIn", "heatFluxConsider", "c", "ro"}},
        {QStringLiteral("Branch"),
         {"branchId", "branchTypeName", "branchNumDevices", "branchTypeIdx", "branchHeatLoad", "branchTempIn"}},
        {QStringLiteral("DeviceCommon"),
         {"deviceType", "deviceModel", "deviceMarka", "nomprib", "direction", "kol_sek", "deviceGroupId", "vtor",
          "moshprib", "qr70", "qz70", "nr", "nz", "t1_prib", "t_pom", "kPipe", "rasprib", "t2_prib", "koef_p", "napor",
          "rek_dlina"}},
        {QStringLiteral("KLeaking"),
         {"wasEntered", "wasCalculated", "canCalculated", "diamInsideBranch", "diamInsideDevice", "diamInsideBypass",
          "kLeaking", "valveInputK", "valveOutputK", "rate", "valveInputMark", "valveOutputMark", "connectionNode",
          "heatFlux", "lenHorz", "lenVert", "pipeDiamI", "pipeDiamO", "pipeLambda", "pipeType"}},
        {QStringLiteral("HeatFluxCommon"), {"heatFluxSum"}},
        {QStringLiteral("SectionData"),
         {"id", "tempBeg", "tempEnd", "heatLoad", "pipeDiamO", "pipeDiamI", "pipeLambda", "izolationWidth",
          "izolationLamda", "tempEnv", "lenHorz", "lenVert", "lenComm", "flow", "velocity", "pipeType",
          "izolationType"}}};
    return order;
}

void WriteOrdered(QXmlStreamWriter& writer, const QDomElement& element)
{
    writer.writeStartElement(element.tagName());
    const QStringList order = AttributeOrder().value(element.tagName());
    for (const QString& name : order)
        if (element.hasAttribute(name))
            writer.writeAttribute(name, element.attribute(name));
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!order.contains(attribute.name()))
            writer.writeAttribute(attribute.name(), attribute.value());
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        WriteOrdered(writer, child);
    writer.writeEndElement();
}

} // namespace

QString HeatingDevicesElementText(const CHeatingDevicesData& data)
{
    QDomDocument doc;
    WriteHeatingDevicesData(doc, data);
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    WriteOrdered(writer, doc.documentElement());
    writer.writeEndDocument();
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}

void WriteHeatingDevicesData(QDomDocument& doc, const CHeatingDevicesData& data)
{
    QDomElement element = doc.createElement(XmlNames::Module());
    doc.appendChild(element);
    WriteHeatingDevicesElement(doc, element, data);
}

void WriteHeatingDevicesElement(QDomDocument& doc, QDomElement& element, const CHeatingDevicesData& data)
{
    SetText(element, "coolantType", data.coolantType);
    SetInt(element, "coolantTypeId", data.coolantTypeId);
    SetDouble(element, "coolantTempOut", data.coolantTempOut);
    SetDouble(element, "coolantTempIn", data.coolantTempIn);
    SetInt(element, "heatFluxConsider", data.heatFluxConsider ? 1 : 0);
    SetDouble(element, "c", data.c);
    SetDouble(element, "ro", data.ro);
    for (const CBranchData& branch : data.branches)
        WriteBranchData(doc, element, branch);
}

void WriteBranchData(QDomDocument& doc, QDomNode& parent, const CBranchData& branch)
{
    QDomElement element = AppendElement(doc, parent, "Branch");
    SetText(element, "branchId", branch.branchId);
    SetText(element, "branchTypeName", branch.branchTypeName);
    SetInt(element, "branchNumDevices", branch.branchNumDevices);
    SetInt(element, "branchTypeIdx", branch.branchTypeIdx);
    SetDouble(element, "branchHeatLoad", branch.branchHeatLoad);
    SetDouble(element, "branchTempIn", branch.branchTempIn);
    WriteSections(doc, element, branch.sections);
    for (const CDeviceData& device : branch.devices)
    {
        QDomElement deviceElement = AppendElement(doc, element, "Device");
        WriteDeviceCommonData(doc, deviceElement, device.common);
        WriteKLeakingData(doc, deviceElement, device.leaking);
        WriteSections(doc, deviceElement, device.sections);
        WriteHeatFluxCommonData(doc, deviceElement, device.heatFlux);
    }
}

void WriteDeviceCommonData(QDomDocument& doc, QDomNode& parent, const CDeviceCommonData& d)
{
    QDomElement e = AppendElement(doc, parent, "DeviceCommon");
    SetText(e, "deviceType", d.deviceType);
    SetText(e, "deviceModel", d.deviceModel);
    SetText(e, "deviceMarka", d.deviceMarka);
    SetInt(e, "nomprib", d.nomprib);
    SetInt(e, "direction", d.direction);
    SetInt(e, "kol_sek", d.kol_sek);
    SetInt(e, "deviceGroupId", d.deviceGroupId);
    SetInt(e, "vtor", d.vtor ? 1 : 0);
    SetDouble(e, "moshprib", d.moshprib);
    SetDouble(e, "qr70", d.qr70);
    SetDouble(e, "qz70", d.qz70);
    SetDouble(e, "nr", d.nr);
    SetDouble(e, "nz", d.nz);
    SetDouble(e, "t1_prib", d.t1_prib);
    SetDouble(e, "t_pom", d.t_pom);
    SetDouble(e, "kPipe", d.kPipe);
    SetDouble(e, "rasprib", d.rasprib);
    SetDouble(e, "t2_prib", d.t2_prib);
    SetDouble(e, "koef_p", d.koef_p);
    SetDouble(e, "napor", d.napor);
    SetDouble(e, "rek_dlina", d.rek_dlina);
}

void WriteKLeakingData(QDomDocument& doc, QDomNode& parent, const CKLeakingData& k)
{
    QDomElement e = AppendElement(doc, parent, "KLeaking");
    SetInt(e, "wasEntered", k.wasEntered ? 1 : 0);
    SetInt(e, "wasCalculated", k.wasCalculated ? 1 : 0);
    SetInt(e, "canCalculated", k.canCalculated ? 1 : 0);
    SetDouble(e, "diamInsideBranch", k.diamInsideBranch);
    SetDouble(e, "diamInsideDevice", k.diamInsideDevice);
    SetDouble(e, "diamInsideBypass", k.diamInsideBypass);
    SetDouble(e, "kLeaking", k.kLeaking);
    SetDouble(e, "valveInputK", k.valveInputK);
    SetDouble(e, "valveOutputK", k.valveOutputK);
    SetDouble(e, "rate", k.rate);
    SetText(e, "valveInputMark", k.valveInputMark);
    SetText(e, "valveOutputMark", k.valveOutputMark);
    SetText(e, "connectionNode", k.connectionNode);
}

void WriteHeatFluxCommonData(QDomDocument& doc, QDomNode& parent, const CHeatFluxCommonData& heatFlux)
{
    QDomElement e = AppendElement(doc, parent, "HeatFluxCommon");
    for (const CHeatFluxData& run : heatFlux.runs)
    {
        QDomElement wrapper = AppendElement(doc, e, "HeatFlux");
        WriteHeatFluxData(doc, wrapper, run);
    }
    SetDouble(e, "heatFluxSum", heatFlux.heatFluxSum);
}

void WriteHeatFluxData(QDomDocument& doc, QDomNode& parent, const CHeatFluxData& run)
{
    QDomElement e = AppendElement(doc, parent, "KLeaking");
    SetDouble(e, "heatFlux", run.heatFlux);
    SetDouble(e, "lenHorz", run.lenHorz);
    SetDouble(e, "lenVert", run.lenVert);
    SetDouble(e, "pipeDiamI", run.pipeDiamI);
    SetDouble(e, "pipeDiamO", run.pipeDiamO);
    SetDouble(e, "pipeLambda", run.pipeLambda);
    SetText(e, "pipeType", run.pipeType);
}

void WriteSections(QDomDocument& doc, QDomNode& parent, const std::vector<CSectionData>& sections)
{
    for (const CSectionData& section : sections)
    {
        QDomElement wrapper = AppendElement(doc, parent, "Section");
        WriteSectionData(doc, wrapper, section);
    }
}

void WriteSectionData(QDomDocument& doc, QDomNode& parent, const CSectionData& s)
{
    QDomElement e = AppendElement(doc, parent, "SectionData");
    SetInt(e, "id", s.id);
    SetDouble(e, "tempBeg", s.tempBeg);
    SetDouble(e, "tempEnd", s.tempEnd);
    SetDouble(e, "heatLoad", s.heatLoad);
    SetDouble(e, "pipeDiamO", s.pipeDiamO);
    SetDouble(e, "pipeDiamI", s.pipeDiamI);
    SetDouble(e, "pipeLambda", s.pipeLambda);
    SetDouble(e, "izolationWidth", s.izolationWidth);
    SetDouble(e, "izolationLamda", s.izolationLamda);
    SetDouble(e, "tempEnv", s.tempEnv);
    SetDouble(e, "lenHorz", s.lenHorz);
    SetDouble(e, "lenVert", s.lenVert);
    SetDouble(e, "lenComm", s.lenComm);
    SetDouble(e, "flow", s.flow);
    SetDouble(e, "velocity", s.velocity);
    SetText(e, "pipeType", s.pipeType);
    SetText(e, "izolationType", s.izolationType);
}

bool ReadHeatingDevicesData(const QDomDocument& doc, CHeatingDevicesData& data)
{
    const QDomElement element = doc.firstChildElement(QStringLiteral("root")).firstChildElement(XmlNames::Module());
    if (element.isNull())
        return true;
    return ReadHeatingDevicesElement(element, data);
}

bool ReadHeatingDevicesElement(const QDomElement& element, CHeatingDevicesData& data)
{
    bool ok = true;
    data.coolantType = Text(element, "coolantType");
    data.coolantTypeId = Int(element, "coolantTypeId", AnyValue, &ok);
    data.coolantTempOut = Double(element, "coolantTempOut", Ranges::Temperature, &ok);
    data.coolantTempIn = Double(element, "coolantTempIn", Ranges::Temperature, &ok);
    data.heatFluxConsider = Bool(element, "heatFluxConsider");
    data.c = Double(element, "c", NonNegative, &ok);
    data.ro = Double(element, "ro", NonNegative, &ok);
    for (QDomElement branchElement = FirstChild(element, "Branch"); !branchElement.isNull();
         branchElement = branchElement.nextSiblingElement(QStringLiteral("Branch")))
    {
        CBranchData branch{QString()};
        ok = ReadBranchData(branchElement, branch) && ok;
        data.branches.push_back(branch);
    }
    return ok;
}

bool ReadBranchData(const QDomElement& e, CBranchData& branch)
{
    bool ok = true;
    branch.branchId = Text(e, "branchId");
    branch.branchTypeName = Text(e, "branchTypeName");
    branch.branchNumDevices = Int(e, "branchNumDevices", Ranges::DeviceCount, &ok);
    branch.branchTypeIdx = Int(e, "branchTypeIdx", AnyValue, &ok);
    branch.branchHeatLoad = Double(e, "branchHeatLoad", NonNegative, &ok);
    branch.branchTempIn = Double(e, "branchTempIn", Ranges::Temperature, &ok);
    ok = ReadSections(e, branch.sections) && ok;
    for (QDomElement deviceElement = FirstChild(e, "Device"); !deviceElement.isNull();
         deviceElement = deviceElement.nextSiblingElement(QStringLiteral("Device")))
    {
        CDeviceData device(-1);
        ok = ReadDeviceCommonData(deviceElement, device.common) && ok;
        ok = ReadKLeakingData(deviceElement, device.leaking) && ok;
        ok = ReadSections(deviceElement, device.sections) && ok;
        ok = ReadHeatFluxCommonData(deviceElement, device.heatFlux) && ok;
        branch.devices.push_back(device);
    }
    // The device list is what the branch holds: a count that disagrees with
    // it (a file edited by hand) would pair table columns with wrong devices.
    branch.branchNumDevices = int(branch.devices.size());
    return ok;
}

bool ReadDeviceCommonData(const QDomNode& parent, CDeviceCommonData& d)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "DeviceCommon");
    d.deviceType = Text(e, "deviceType");
    d.deviceModel = Text(e, "deviceModel");
    d.deviceMarka = Text(e, "deviceMarka");
    d.nomprib = Int(e, "nomprib", AnyValue, &ok);
    d.direction = Int(e, "direction", AnyValue, &ok);
    d.kol_sek = Int(e, "kol_sek", CountRange, &ok);
    d.deviceGroupId = Int(e, "deviceGroupId", AnyValue, &ok);
    d.vtor = Bool(e, "vtor");
    d.moshprib = Double(e, "moshprib", Ranges::HeatLoad, &ok);
    d.qr70 = Double(e, "qr70", NonNegative, &ok);
    d.qz70 = Double(e, "qz70", NonNegative, &ok);
    d.nr = Double(e, "nr", NonNegative, &ok);
    d.nz = Double(e, "nz", NonNegative, &ok);
    d.t1_prib = Double(e, "t1_prib", Ranges::Temperature, &ok);
    d.t_pom = Double(e, "t_pom", Ranges::Temperature, &ok);
    d.kPipe = Double(e, "kPipe", Ranges::PipeHeatShare, &ok);
    d.rasprib = Double(e, "rasprib", AnyValue, &ok);
    d.t2_prib = Double(e, "t2_prib", AnyValue, &ok);
    d.koef_p = Double(e, "koef_p", AnyValue, &ok);
    d.napor = Double(e, "napor", AnyValue, &ok);
    d.rek_dlina = Double(e, "rek_dlina", NonNegative, &ok);
    return ok;
}

bool ReadKLeakingData(const QDomNode& parent, CKLeakingData& k)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "KLeaking");
    k.wasEntered = Bool(e, "wasEntered");
    k.wasCalculated = Bool(e, "wasCalculated");
    k.canCalculated = Bool(e, "canCalculated");
    k.diamInsideBranch = Double(e, "diamInsideBranch", Ranges::Diameter, &ok);
    k.diamInsideDevice = Double(e, "diamInsideDevice", Ranges::Diameter, &ok);
    k.diamInsideBypass = Double(e, "diamInsideBypass", Ranges::Diameter, &ok);
    k.kLeaking = Double(e, "kLeaking", Ranges::FlowIn, &ok);
    k.valveInputK = Double(e, "valveInputK", Ranges::ValveCapacity, &ok);
    k.valveOutputK = Double(e, "valveOutputK", Ranges::ValveCapacity, &ok);
    k.rate = Double(e, "rate", NonNegative, &ok);
    k.valveInputMark = Text(e, "valveInputMark");
    k.valveOutputMark = Text(e, "valveOutputMark");
    k.connectionNode = Text(e, "connectionNode");
    return ok;
}

bool ReadHeatFluxCommonData(const QDomNode& parent, CHeatFluxCommonData& heatFlux)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "HeatFluxCommon");
    heatFlux.heatFluxSum = Double(e, "heatFluxSum", AnyValue, &ok);
    for (QDomElement wrapper = FirstChild(e, "HeatFlux"); !wrapper.isNull();
         wrapper = wrapper.nextSiblingElement(QStringLiteral("HeatFlux")))
    {
        CHeatFluxData run;
        ok = ReadHeatFluxData(wrapper, run) && ok;
        heatFlux.runs.push_back(run);
    }
    return ok;
}

bool ReadHeatFluxData(const QDomNode& parent, CHeatFluxData& run)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "KLeaking");
    run.heatFlux = Double(e, "heatFlux", AnyValue, &ok);
    run.lenHorz = Double(e, "lenHorz", Ranges::PipeLength, &ok);
    run.lenVert = Double(e, "lenVert", Ranges::PipeLength, &ok);
    run.pipeDiamI = Double(e, "pipeDiamI", LengthRange, &ok);
    run.pipeDiamO = Double(e, "pipeDiamO", LengthRange, &ok);
    run.pipeLambda = Double(e, "pipeLambda", NonNegative, &ok);
    run.pipeType = Text(e, "pipeType");
    return ok;
}

bool ReadSections(const QDomNode& parent, std::vector<CSectionData>& sections)
{
    bool ok = true;
    for (QDomElement wrapper = FirstChild(parent, "Section"); !wrapper.isNull();
         wrapper = wrapper.nextSiblingElement(QStringLiteral("Section")))
    {
        CSectionData section(-1);
        ok = ReadSectionData(wrapper, section) && ok;
        sections.push_back(section);
    }
    return ok;
}

bool ReadSectionData(const QDomNode& parent, CSectionData& s)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "SectionData");
    s.id = Int(e, "id", Ranges::SectionNumber, &ok);
    s.tempBeg = Double(e, "tempBeg", Ranges::Temperature, &ok);
    s.tempEnd = Double(e, "tempEnd", AnyValue, &ok);
    s.heatLoad = Double(e, "heatLoad", Ranges::HeatLoad, &ok);
    s.pipeDiamO = Double(e, "pipeDiamO", LengthRange, &ok);
    s.pipeDiamI = Double(e, "pipeDiamI", LengthRange, &ok);
    s.pipeLambda = Double(e, "pipeLambda", NonNegative, &ok);
    s.izolationWidth = Double(e, "izolationWidth", Ranges::InsulationWidth, &ok);
    s.izolationLamda = Double(e, "izolationLamda", NonNegative, &ok);
    s.tempEnv = Double(e, "tempEnv", Ranges::Temperature, &ok);
    s.lenHorz = Double(e, "lenHorz", Ranges::PipeLength, &ok);
    s.lenVert = Double(e, "lenVert", Ranges::PipeLength, &ok);
    s.lenComm = Double(e, "lenComm", Ranges::PipeLength, &ok);
    s.flow = Double(e, "flow", AnyValue, &ok);
    s.velocity = Double(e, "velocity", AnyValue, &ok);
    s.pipeType = Text(e, "pipeType");
    s.izolationType = Text(e, "izolationType");
    return ok;
}

} // namespace QuorelHeatingDevices
