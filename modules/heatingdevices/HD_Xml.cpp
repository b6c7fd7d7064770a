/*
 * Turns the module's record into its project XML and back. Writing runs through CPut, which walks
 * the record from module to branches, devices, sections and pipe runs and sends attributes and
 * elements to a CProjectElementWriter; the write functions and the RecordText overloads share it
 * and differ in how much of the record they write and where the result goes. Reading walks a DOM
 * tree with one function per element, taking ranges from Ranges and choice and tick rules from
 * Fields(). A refused value clears the returned flag, but reading goes on to the end. An
 * attribute's name must stay the same in CPut and in its reader.
 */
#include "HD_Xml.h"

#include "HD_Fields.h"
#include "HD_Ranges.h"
#include "ProjectElementWriter.h"
#include "XmlValue.h"


namespace QuorelHeatingDevices
{

namespace
{

// Free text has no range and no list, so it takes no ok flag: reading it can never report a
// refusal. A missing attribute, or a null element, gives an empty string.
QString Text(const QDomElement& element, const char* name)
{
    return element.attribute(QString::fromLatin1(name), QString());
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

// The fallback serves attributes for which 0 is no valid value: a direction runs from 1 to 3 and a
// device number starts at 1, so their readers pass a number of their own instead of 0.
int Int(const QDomElement& element, const char* name, CValueRange range, bool* ok, int fallback = 0)
{
    return QuorelAuxiliary::ReadAttributeIntInRange(element, QString::fromLatin1(name), range, ok, fallback);
}

// A flag is 1 or 0, nothing else: any other text (2.5, -1, an empty one) is
// refused and said like every whole number, and reads as not set. A missing
// attribute reads not set.
bool Flag(const QDomElement& element, const char* name, bool* ok)
{
    // The Flag range admits only the whole numbers 0 and 1, and a refused value comes back as the
    // fallback 0, so "not 0" here means exactly a stored 1.
    return Int(element, name, Ranges::Flag, ok) != 0;
}

// A name the record chose, by the one rule of its choice: one its list
// lacks, or an empty one, is kept as stored and noted in reading; a
// choice whose list is not given (a reference base the reader was not
// given) is taken as stored. A missing attribute reads empty, as ever.
QString Name(const QDomElement& element, const char* key, CChoiceReading* reading, bool* ok)
{
    // The key does three jobs: it finds the choice in the field table, names the XML attribute and
    // names the list in reading->lists. Renaming it in one place breaks the other two.
    const QuorelModuleSkeleton::CChoiceSpec& spec = Fields().Choice(key);
    const QString name = QString::fromLatin1(key);
    // contains() tells a list that was given but is empty from one that was not given; value()
    // below would return an empty list for both. With the first, the stored name is checked and
    // can be noted as kept; with the second it is taken unchecked. A fixed choice goes on to the
    // check even when reading is null.
    if (!spec.IsFixed() && !(reading && reading->lists.contains(name)))
        return Text(element, key);
    QString value;
    QuorelModuleSkeleton::ReadChoiceAttribute(element, spec, reading ? reading->lists.value(name) : QStringList(),
                                              value, ok, reading ? &reading->kept : nullptr);
    return value;
}

// A tick of the record: 0 or 1, by the one rule (see Flag).
bool Tick(const QDomElement& element, const char* key, bool* ok)
{
    bool value = false;
    // The rule comes from the table's flag entry, so this works for the ticks listed there
    // (heatFluxConsider, vtor). The flags of a connection node are not in that table and go
    // through Flag instead.
    QuorelModuleSkeleton::ReadFlagAttribute(element, Fields().Flag(key), value, ok);
    return value;
}

// Looks at direct children only. If there is no such child, or the parent is null, the result is a
// null element, and its attributes then read as missing. The readers therefore need no check for
// an absent element.
QDomElement FirstChild(const QDomNode& parent, const char* name)
{
    return parent.firstChildElement(QString::fromLatin1(name));
}

// The module's element, attributes before children, every element's
// attributes in the order of the Put calls below; numbers as the shortest
// text that reads back as the same double, as every project file holds them
// (files with 17 significant digits read the same doubles).
class CPut
{
public:
    // Keeps a reference to the writer and nothing else, so a temporary CPut is enough for one
    // call, as in WriteModuleElement.
    explicit CPut(QuorelAuxiliary::CProjectElementWriter& out) : m_out(out) {}

    // Returns the object itself so that attributes can be chained, and the order of the chain is
    // the order in the file. Inside the class the names Text, Int and Double mean these members
    // and hide the reading functions of the same names above.
    CPut& Text(const char* name, const QString& value)
    {
        m_out.Attribute(QLatin1String(name), value);
        return *this;
    }
    // Flags also pass through here, as 1 or 0, the two texts the flag readers accept.
    CPut& Int(const char* name, qlonglong value) { return Text(name, QString::number(value)); }
    CPut& Double(const char* name, double value) { return Text(name, QuorelAuxiliary::ProjectNumberText(value)); }

    // Writes only the content of the module's element; the caller has to have the element itself
    // open. That lets the same method serve a writer that starts the element and a DOM element
    // that already exists.
    void Module(const CHeatingDevicesData& data)
    {
        Text("coolantType", data.coolantType)
            .Int("coolantTypeId", data.coolantTypeId)
            .Double("coolantTempOut", data.coolantTempOut)
            .Double("coolantTempIn", data.coolantTempIn)
            .Int("heatFluxConsider", data.heatFluxConsider ? 1 : 0)
            .Double("c", data.c)
            .Double("ro", data.ro);
        for (const CBranchData& branch : data.branches)
            Branch(branch);
    }

    // Starts and ends its own element, unlike Module. branchNumDevices is written as the record
    // holds it, not counted from the devices; the reader replaces it with the real count.
    void Branch(const CBranchData& branch)
    {
        m_out.StartElement(QStringLiteral("Branch"));
        Text("branchId", branch.branchId)
            .Text("branchTypeName", branch.branchTypeName)
            .Int("branchNumDevices", branch.branchNumDevices)
            .Int("branchTypeIdx", branch.branchTypeIdx)
            .Double("branchHeatLoad", branch.branchHeatLoad)
            .Double("branchTempIn", branch.branchTempIn);
        // Section elements stand directly under the Branch beside the Device elements, with no
        // list element around them. The reader picks each kind by its tag name, so only the order
        // within a kind carries meaning.
        Sections(branch.sections);
        for (const CDeviceData& device : branch.devices)
        {
            m_out.StartElement(QStringLiteral("Device"));
            // The Device element has no attributes of its own: its number, model and load are all
            // in the DeviceCommon child, and the other parts follow as siblings of it.
            DeviceCommon(device.common);
            KLeaking(device.leaking);
            Sections(device.sections);
            HeatFluxCommon(device.heatFlux);
            m_out.EndElement();
        }
        m_out.EndElement();
    }

    void DeviceCommon(const CDeviceCommonData& d)
    {
        m_out.StartElement(QStringLiteral("DeviceCommon"));
        Text("deviceType", d.deviceType)
            .Text("deviceModel", d.deviceModel)
            .Text("deviceMarka", d.deviceMarka)
            .Int("nomprib", d.nomprib)
            .Int("direction", d.direction)
            .Int("kol_sek", d.kol_sek)
            .Int("deviceGroupId", d.deviceGroupId)
            .Int("vtor", d.vtor ? 1 : 0)
            .Double("moshprib", d.moshprib)
            .Double("qr70", d.qr70)
            .Double("qz70", d.qz70)
            .Double("nr", d.nr)
            .Double("nz", d.nz)
            .Double("t1_prib", d.t1_prib)
            .Double("t_pom", d.t_pom)
            .Double("kPipe", d.kPipe)
            .Double("rasprib", d.rasprib)
            .Double("t2_prib", d.t2_prib)
            .Double("koef_p", d.koef_p)
            .Double("napor", d.napor)
            .Double("rek_dlina", d.rek_dlina);
        m_out.EndElement();
    }

    void KLeaking(const CKLeakingData& k)
    {
        m_out.StartElement(QStringLiteral("KLeaking"));
        Int("wasEntered", k.wasEntered ? 1 : 0)
            .Int("wasCalculated", k.wasCalculated ? 1 : 0)
            .Int("canCalculated", k.canCalculated ? 1 : 0)
            .Double("diamInsideBranch", k.diamInsideBranch)
            .Double("diamInsideDevice", k.diamInsideDevice)
            .Double("diamInsideBypass", k.diamInsideBypass)
            .Double("kLeaking", k.kLeaking)
            .Double("valveInputK", k.valveInputK)
            .Double("valveOutputK", k.valveOutputK)
            .Double("rate", k.rate)
            .Text("valveInputMark", k.valveInputMark)
            .Text("valveOutputMark", k.valveOutputMark)
            .Text("connectionNode", k.connectionNode);
        m_out.EndElement();
    }

    // The sum is written as stored, not added up from the runs. Two runs give one HeatFluxCommon
    // with two HeatFlux children, each holding one KLeaking.
    void HeatFluxCommon(const CHeatFluxCommonData& heatFlux)
    {
        m_out.StartElement(QStringLiteral("HeatFluxCommon"));
        Double("heatFluxSum", heatFlux.heatFluxSum);
        for (const CHeatFluxData& run : heatFlux.runs)
        {
            m_out.StartElement(QStringLiteral("HeatFlux"));
            HeatFlux(run);
            m_out.EndElement();
        }
        m_out.EndElement();
    }

    // A pipe run: an element named KLeaking, as the project files have it.
    void HeatFlux(const CHeatFluxData& run)
    {
        // The shared tag name causes no mix-up with the connection node: that one is a direct
        // child of Device, this one a child of HeatFlux, and each reader searches only the direct
        // children of its own parent.
        m_out.StartElement(QStringLiteral("KLeaking"));
        Double("heatFlux", run.heatFlux)
            .Double("lenHorz", run.lenHorz)
            .Double("lenVert", run.lenVert)
            .Double("pipeDiamI", run.pipeDiamI)
            .Double("pipeDiamO", run.pipeDiamO)
            .Double("pipeLambda", run.pipeLambda)
            .Text("pipeType", run.pipeType);
        m_out.EndElement();
    }

    // An empty list writes nothing at all, and reads back as an empty list. Each section takes two
    // levels, a bare Section around a SectionData that holds the attributes, and ReadSections and
    // ReadSectionData expect both.
    void Sections(const std::vector<CSectionData>& sections)
    {
        for (const CSectionData& section : sections)
        {
            m_out.StartElement(QStringLiteral("Section"));
            Section(section);
            m_out.EndElement();
        }
    }

    void Section(const CSectionData& s)
    {
        m_out.StartElement(QStringLiteral("SectionData"));
        Int("id", s.id)
            .Double("tempBeg", s.tempBeg)
            .Double("tempEnd", s.tempEnd)
            .Double("heatLoad", s.heatLoad)
            .Double("pipeDiamO", s.pipeDiamO)
            .Double("pipeDiamI", s.pipeDiamI)
            .Double("pipeLambda", s.pipeLambda)
            .Double("izolationWidth", s.izolationWidth)
            .Double("izolationLamda", s.izolationLamda)
            .Double("tempEnv", s.tempEnv)
            .Double("lenHorz", s.lenHorz)
            .Double("lenVert", s.lenVert)
            .Double("lenComm", s.lenComm)
            .Double("flow", s.flow)
            .Double("velocity", s.velocity)
            .Text("pipeType", s.pipeType)
            .Text("izolationType", s.izolationType);
        m_out.EndElement();
    }

private:
    // Not owned: the writer has to outlive this object.
    QuorelAuxiliary::CProjectElementWriter& m_out;
};

// Used for both the string and the output stream, so the two forms of the module's element have
// the same content.
void WriteModuleElement(QuorelAuxiliary::CProjectElementWriter& writer, const CHeatingDevicesData& data)
{
    writer.StartElement(XmlNames::Module());
    CPut(writer).Module(data);
    writer.EndElement();
}

// Passed to every writer made here, so that attributes keep the order of the CPut chains whichever
// function writes them.
constexpr auto WrittenOrder = QuorelAuxiliary::CProjectElementWriter::AttributeOrder::AsWritten;

// The text of what put writes (elements started and ended by it).
template <class Write>
QString WrittenText(Write put)
{
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text, WrittenOrder);
    CPut out(writer);
    put(out);
    return text;
}

} // namespace

// Includes the branch's sections and its devices with all their parts, so a change of any written
// value below the branch changes this text.
QString RecordText(const CBranchData& branch)
{
    return WrittenText([&branch](CPut& out) { out.Branch(branch); });
}

QString RecordText(const CSectionData& section)
{
    // The braces build a list of one, so the section comes out with the same Section wrapper it
    // has in the project.
    return WrittenText([&section](CPut& out) { out.Sections({section}); });
}

// Joins the elements side by side with no common parent, so the text of several sections is a
// fragment, not an XML document. An empty list gives an empty text.
QString RecordText(const std::vector<CSectionData>& sections)
{
    QString text;
    for (const CSectionData& section : sections)
        text += RecordText(section);
    return text;
}

QString RecordText(const CKLeakingData& leaking)
{
    return WrittenText([&leaking](CPut& out) { out.KLeaking(leaking); });
}

QString RecordText(const CHeatFluxData& run)
{
    return WrittenText([&run](CPut& out) {
        // The run is put into a fresh parent so that it is written with its usual nesting. The
        // heatFluxSum in this text is the one a new object starts with, not the sum of the device
        // the run belongs to.
        CHeatFluxCommonData alone;
        alone.runs.push_back(run);
        out.HeatFluxCommon(alone);
    });
}

QString RecordText(const CHeatFluxCommonData& heatFlux)
{
    return WrittenText([&heatFlux](CPut& out) { out.HeatFluxCommon(heatFlux); });
}

QString HeatingDevicesElementText(const CHeatingDevicesData& data)
{
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text, WrittenOrder);
    WriteModuleElement(writer, data);
    return text;
}

void WriteHeatingDevicesElementTo(QuorelAuxiliary::CProjectElementOutput& output, const CHeatingDevicesData& data)
{
    QuorelAuxiliary::CProjectElementWriter writer(&output, WrittenOrder);
    WriteModuleElement(writer, data);
}

void WriteHeatingDevicesData(QDomDocument& doc, const CHeatingDevicesData& data)
{
    QDomElement element = doc.createElement(XmlNames::Module());
    doc.appendChild(element);
    // The QDomElement is a handle to a shared node, so filling it after it was appended still
    // changes the document.
    WriteHeatingDevicesElement(doc, element, data);
}

// Fills an element the caller already has, which is why Module is called without starting one. The
// document is not needed for that.
void WriteHeatingDevicesElement(QDomDocument& doc, QDomElement& element, const CHeatingDevicesData& data)
{
    Q_UNUSED(doc);
    QuorelAuxiliary::AppendWrittenElement(
        element, [&data](QuorelAuxiliary::CProjectElementWriter& writer) { CPut(writer).Module(data); },
        WrittenOrder);
}

// A document without the module's element counts as success and leaves data as it was. No
// CChoiceReading is passed on, so names whose list is not fixed are taken as stored.
bool ReadHeatingDevicesData(const QDomDocument& doc, CHeatingDevicesData& data)
{
    const QDomElement element = doc.firstChildElement(QStringLiteral("root")).firstChildElement(XmlNames::Module());
    if (element.isNull())
        return true;
    return ReadHeatingDevicesElement(element, data);
}

// Branches are added to those data already holds, so the caller should pass a record without any.
// A false result still comes with the record filled, each refused number standing at its fallback.
bool ReadHeatingDevicesElement(const QDomElement& element, CHeatingDevicesData& data, CChoiceReading* reading)
{
    bool ok = true;
    data.coolantType = Name(element, "coolantType", reading, &ok);
    data.coolantTypeId = Int(element, "coolantTypeId", Ranges::RecordId, &ok);
    data.coolantTempOut = Double(element, "coolantTempOut", Ranges::Temperature, &ok);
    data.coolantTempIn = Double(element, "coolantTempIn", Ranges::Temperature, &ok);
    data.heatFluxConsider = Tick(element, "heatFluxConsider", &ok);
    data.c = Double(element, "c", NonNegative, &ok);
    data.ro = Double(element, "ro", NonNegative, &ok);
    for (QDomElement branchElement = FirstChild(element, "Branch"); !branchElement.isNull();
         branchElement = branchElement.nextSiblingElement(QStringLiteral("Branch")))
    {
        CBranchData branch{QString()};
        // The read stands before "&& ok" on purpose: the other way round, the first refused value
        // would stop all later branches from being read. The same order is kept in the loops and
        // nested reads below.
        ok = ReadBranchData(branchElement, branch, reading) && ok;
        data.branches.push_back(branch);
    }
    return ok;
}

bool ReadBranchData(const QDomElement& e, CBranchData& branch, CChoiceReading* reading)
{
    bool ok = true;
    branch.branchId = Text(e, "branchId");
    branch.branchTypeName = Name(e, "branchTypeName", reading, &ok);
    // Read for its check only, since the number of Device elements replaces it at the end. A count
    // of 5 over three devices becomes 3 and is no refusal if 5 is within the range; a count
    // outside the range still clears ok.
    branch.branchNumDevices = Int(e, "branchNumDevices", Ranges::DeviceCount, &ok);
    branch.branchTypeIdx = Int(e, "branchTypeIdx", Ranges::BranchTypeNumber, &ok, BranchOnePipeVertical);
    branch.branchHeatLoad = Double(e, "branchHeatLoad", NonNegative, &ok);
    branch.branchTempIn = Double(e, "branchTempIn", Ranges::Temperature, &ok);
    ok = ReadSections(e, branch.sections, reading) && ok;
    for (QDomElement deviceElement = FirstChild(e, "Device"); !deviceElement.isNull();
         deviceElement = deviceElement.nextSiblingElement(QStringLiteral("Device")))
    {
        // A device number refused reads the device's place in the branch.
        CDeviceData device(int(branch.devices.size()) + 1);
        // The device was just built with its place, 1 for the first and 3 for the third, and the
        // read below uses that number as its fallback.
        ok = ReadDeviceCommonData(deviceElement, device.common, reading) && ok;
        ok = ReadKLeakingData(deviceElement, device.leaking, reading) && ok;
        ok = ReadSections(deviceElement, device.sections, reading) && ok;
        ok = ReadHeatFluxCommonData(deviceElement, device.heatFlux, reading) && ok;
        branch.devices.push_back(device);
    }
    // The device list is what the branch holds: a count that disagrees with
    // it (a file edited by hand) would pair table columns with wrong devices.
    branch.branchNumDevices = int(branch.devices.size());
    return ok;
}

bool ReadDeviceCommonData(const QDomNode& parent, CDeviceCommonData& d, CChoiceReading* reading)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "DeviceCommon");
    d.deviceType = Name(e, "deviceType", reading, &ok);
    d.deviceModel = Name(e, "deviceModel", reading, &ok);
    d.deviceMarka = Name(e, "deviceMarka", reading, &ok);
    // d.nomprib is both the fallback and the target: its value on entry is what a refused number
    // leaves behind. A caller must therefore set it before this call, as ReadBranchData does.
    d.nomprib = Int(e, "nomprib", Ranges::DeviceNumber, &ok, d.nomprib);
    d.direction = Int(e, "direction", Ranges::Direction, &ok, 1);
    d.kol_sek = Int(e, "kol_sek", CountRange, &ok);
    // -1 is accepted here as a stored "no record", but a missing attribute reads 0, not -1.
    d.deviceGroupId = Int(e, "deviceGroupId", Ranges::RecordId, &ok);
    d.vtor = Tick(e, "vtor", &ok);
    d.moshprib = Double(e, "moshprib", Ranges::HeatLoad, &ok);
    d.qr70 = Double(e, "qr70", NonNegative, &ok);
    d.qz70 = Double(e, "qz70", NonNegative, &ok);
    d.nr = Double(e, "nr", NonNegative, &ok);
    d.nz = Double(e, "nz", NonNegative, &ok);
    d.t1_prib = Double(e, "t1_prib", Ranges::Temperature, &ok);
    d.t_pom = Double(e, "t_pom", Ranges::Temperature, &ok);
    d.kPipe = Double(e, "kPipe", Ranges::PipeHeatShare, &ok);
    d.rasprib = Double(e, "rasprib", AnyValue, &ok);
    // The inlet t1_prib is held to the Temperature range, but this outlet value and the other
    // results around it are read with AnyValue, so they are not refused for leaving that range.
    d.t2_prib = Double(e, "t2_prib", AnyValue, &ok);
    d.koef_p = Double(e, "koef_p", AnyValue, &ok);
    d.napor = Double(e, "napor", AnyValue, &ok);
    d.rek_dlina = Double(e, "rek_dlina", NonNegative, &ok);
    return ok;
}

bool ReadKLeakingData(const QDomNode& parent, CKLeakingData& k, CChoiceReading* reading)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "KLeaking");
    k.wasEntered = Flag(e, "wasEntered", &ok);
    k.wasCalculated = Flag(e, "wasCalculated", &ok);
    k.canCalculated = Flag(e, "canCalculated", &ok);
    // 0 lies within the Diameter, FlowIn and ValveCapacity ranges, so for these values a missing
    // attribute and a stored 0 give the same record.
    k.diamInsideBranch = Double(e, "diamInsideBranch", Ranges::Diameter, &ok);
    k.diamInsideDevice = Double(e, "diamInsideDevice", Ranges::Diameter, &ok);
    k.diamInsideBypass = Double(e, "diamInsideBypass", Ranges::Diameter, &ok);
    // A share between 0 and 1: 0.35 is kept, while 1.2 reads as 0 and makes the function return
    // false.
    k.kLeaking = Double(e, "kLeaking", Ranges::FlowIn, &ok);
    k.valveInputK = Double(e, "valveInputK", Ranges::ValveCapacity, &ok);
    k.valveOutputK = Double(e, "valveOutputK", Ranges::ValveCapacity, &ok);
    k.rate = Double(e, "rate", NonNegative, &ok);
    k.valveInputMark = Name(e, "valveInputMark", reading, &ok);
    k.valveOutputMark = Name(e, "valveOutputMark", reading, &ok);
    k.connectionNode = Name(e, "connectionNode", reading, &ok);
    return ok;
}

bool ReadHeatFluxCommonData(const QDomNode& parent, CHeatFluxCommonData& heatFlux, CChoiceReading* reading)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "HeatFluxCommon");
    // Taken as stored and not compared with the runs read below.
    heatFlux.heatFluxSum = Double(e, "heatFluxSum", AnyValue, &ok);
    for (QDomElement wrapper = FirstChild(e, "HeatFlux"); !wrapper.isNull();
         wrapper = wrapper.nextSiblingElement(QStringLiteral("HeatFlux")))
    {
        CHeatFluxData run;
        ok = ReadHeatFluxData(wrapper, run, reading) && ok;
        heatFlux.runs.push_back(run);
    }
    return ok;
}

bool ReadHeatFluxData(const QDomNode& parent, CHeatFluxData& run, CChoiceReading* reading)
{
    bool ok = true;
    const QDomElement e = FirstChild(parent, "KLeaking");
    run.heatFlux = Double(e, "heatFlux", AnyValue, &ok);
    run.lenHorz = Double(e, "lenHorz", Ranges::PipeLength, &ok);
    run.lenVert = Double(e, "lenVert", Ranges::PipeLength, &ok);
    // Pipe diameters go by LengthRange; Ranges::Diameter applies to the inner diameters of a
    // connection node.
    run.pipeDiamI = Double(e, "pipeDiamI", LengthRange, &ok);
    run.pipeDiamO = Double(e, "pipeDiamO", LengthRange, &ok);
    run.pipeLambda = Double(e, "pipeLambda", NonNegative, &ok);
    run.pipeType = Name(e, "pipeType", reading, &ok);
    return ok;
}

// Serves both a Branch and a Device. Only direct children are visited, so reading a branch's own
// sections does not pick up those inside its devices. Sections are added to the list passed in, in
// document order.
bool ReadSections(const QDomNode& parent, std::vector<CSectionData>& sections, CChoiceReading* reading)
{
    bool ok = true;
    for (QDomElement wrapper = FirstChild(parent, "Section"); !wrapper.isNull();
         wrapper = wrapper.nextSiblingElement(QStringLiteral("Section")))
    {
        // -1 is only a starting value outside the SectionNumber range; ReadSectionData always
        // overwrites it, with 0 if the id is missing or refused.
        CSectionData section(-1);
        ok = ReadSectionData(wrapper, section, reading) && ok;
        sections.push_back(section);
    }
    return ok;
}

bool ReadSectionData(const QDomNode& parent, CSectionData& s, CChoiceReading* reading)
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
    // In mm, up to 1000: a stored 1500 reads as 0 and makes the result false, while the section's
    // other values are still read.
    s.izolationWidth = Double(e, "izolationWidth", Ranges::InsulationWidth, &ok);
    s.izolationLamda = Double(e, "izolationLamda", NonNegative, &ok);
    s.tempEnv = Double(e, "tempEnv", Ranges::Temperature, &ok);
    s.lenHorz = Double(e, "lenHorz", Ranges::PipeLength, &ok);
    s.lenVert = Double(e, "lenVert", Ranges::PipeLength, &ok);
    // The total length is a stored value of its own; it is not derived from, or checked against,
    // the two projections read above.
    s.lenComm = Double(e, "lenComm", Ranges::PipeLength, &ok);
    s.flow = Double(e, "flow", AnyValue, &ok);
    s.velocity = Double(e, "velocity", AnyValue, &ok);
    s.pipeType = Name(e, "pipeType", reading, &ok);
    s.izolationType = Name(e, "izolationType", reading, &ok);
    return ok;
}

} // namespace QuorelHeatingDevices
