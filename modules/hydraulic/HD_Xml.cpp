/*
 * Turns the hydraulic records into the module's part of the project XML and back. Writing goes
 * through CPut, whose methods put out a record's own values and then its child records, nested as
 * branch, section and local resistance; the DOM writers, the direct text writer and the comparison
 * texts share it. The readers follow the same nesting and return an ok flag upwards, going on
 * after a bad number so that the rest of the record is still filled. The two directions meet only
 * in the element names, so a value renamed in CPut must be renamed in its reader.
 */
#include "HD_Xml.h"

#include "ChoiceValue.h"
#include "HD_Fields.h"
#include "HD_Ranges.h"
#include "ProjectElementWriter.h"
#include "XmlValue.h"

#include <QVariant>

namespace QuorelHydraulic
{

namespace
{

// Takes no ok flag, unlike the number readers below: a text has no range to break, so it cannot
// make a record's read fail.
QString Text(const QDomElement& element, const char* name)
{
    return QuorelAuxiliary::ReadValueText(element, QString::fromLatin1(name));
}

using QuorelAuxiliary::CValueRange;

// A number within its range; a missing element reads 0. A value outside the
// range, or a text that is no finite number, reads 0 and clears *ok.
double Double(const QDomElement& element, const char* name, CValueRange range, bool* ok)
{
    return QuorelAuxiliary::ReadValueDoubleInRange(element, QString::fromLatin1(name), range, ok);
}

int Int(const QDomElement& element, const char* name, CValueRange range, bool* ok)
{
    return QuorelAuxiliary::ReadValueIntInRange(element, QString::fromLatin1(name), range, ok);
}

// The records' values and child records.
class CPut
{
public:
    explicit CPut(QuorelAuxiliary::CProjectElementWriter& out) : m_out(out) {}

    // Returns itself so that calls chain. A chain runs from left to right, so the order of the
    // calls is the order of the elements in the file. QVariant lets texts, whole numbers and
    // doubles share the one call.
    CPut& operator()(const char* name, const QVariant& value)
    {
        m_out.ValueElement(QLatin1String(name), value);
        return *this;
    }

    // Writes the values only: the caller opens and closes the element around them. The same holds
    // for Section, Branch and Module.
    void Kms(const CKmsElementData& kms)
    {
        (*this)("KMSId", kms.KMSId)("TypeDevice", kms.TypeDevice)("SubTypeDevice", kms.SubTypeDevice)(
            "DiameterPass", kms.DiameterPass)("Type_Number", kms.Type_Number)(
            "QuantityHomogeneousElement", kms.QuantityHomogeneousElement)("KMSSumResult", kms.KMSSumResult)(
            "KMSElement", kms.KMSElement);
    }

    // The two Asperity calls must keep their order, because ReadHydraulicSection tells the mode
    // from the roughness by position alone.
    void Section(const CSectionData& s)
    {
        // Two children named Asperity: the roughness mode, then the roughness.
        (*this)("SectionName", s.SectionName)("PipeMaterial", s.PipeMaterial)("Asperity", s.AsperityMode)(
            "Asperity", s.Asperity)("DiameterInner", s.DiameterInner)("Temperature", s.Temperature)(
            "HeatCapacity", s.HeatCapacity)("Compactness", s.Compactness)("Viscosity", s.Viscosity)(
            "ExpenseVolume", s.ExpenseVolume)("ExpenseMass", s.ExpenseMass)(
            "CalculateThermalStream", s.CalculateThermalStream)("TermalStream", s.TermalStream)("DeltaC", s.DeltaC)(
            "Length", s.Length)("Speed", s.Speed)("Re", s.Re)("IndexKrit", s.IndexKrit)("Lambda", s.Lambda)(
            "DynamicPressure", s.DynamicPressure)("LinearLossesPressure", s.LinearLossesPressure)(
            "DifferenceHeights", s.DifferenceHeights)("GravitationalLosses", s.GravitationalLosses)(
            "TotalLossesPressure", s.TotalLossesPressure)("LossesLocalResistance", s.LossesLocalResistance)(
            "SumKMS", s.SumKMS);
        const QString kms = XmlNames::Kms();
        for (const CKmsElementData& element : s.Elements)
        {
            m_out.StartElement(kms);
            Kms(element);
            m_out.EndElement();
        }
    }

    // The totals go out as the record holds them and are not summed from the sections here, so
    // they must be up to date before the branch is written.
    void Branch(const CBranchData& b)
    {
        (*this)("BranchName", b.BranchName)("TotalLinearLossesPressure", b.TotalLinearLossesPressure)(
            "TotalLossesPressureLocalResistance", b.TotalLossesPressureLocalResistance)(
            "TotalGravitationalLossesPressure", b.TotalGravitationalLossesPressure)(
            "TotalLossesPressureBranch", b.TotalLossesPressureBranch)("TotalLength", b.TotalLength);
        const QString section = XmlNames::Section();
        for (const CSectionData& s : b.Sections)
        {
            m_out.StartElement(section);
            Section(s);
            m_out.EndElement();
        }
    }

    void Module(const CNetworkData& network)
    {
        // The branches pointer is null in a fresh CNetworkData and must be set before this call.
        // An empty set is fine: only the choices are written then.
        const CNetworkChoices& c = network.choices;
        (*this)(Choices::SystemKey(), c.systemType)(Choices::ConnectionKey(), c.connectionType)(
            Choices::CoolantKey(), c.coolantType)("IndSteelNew", c.newSteelRoughness);
        const QString branch = XmlNames::Branch();
        for (const CBranchData& b : *network.branches)
        {
            m_out.StartElement(branch);
            Branch(b);
            m_out.EndElement();
        }
    }

private:
    // Not owned: the writer must outlive the CPut, which here is a temporary that lives for the
    // one statement using it.
    QuorelAuxiliary::CProjectElementWriter& m_out;
};

} // namespace

QString BranchText(const CBranchData& branch)
{
    // Built through the same writer as the project file, so a value added to CPut takes part in
    // the comparison of branches without a change here.
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Branch"));
    WriteHydraulicBranch(document, element, branch);
    // toString prints only what hangs in the document; without this step the text would lack the
    // branch.
    document.appendChild(element);
    return document.toString();
}

QString RecordText(const CSectionData& section)
{
    // Needs no document: the writer puts its output straight into text. Section writes only the
    // contents, so the element is opened and closed here, and text is complete only after
    // EndElement.
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text);
    writer.StartElement(XmlNames::Section());
    CPut(writer).Section(section);
    writer.EndElement();
    return text;
}

QString RecordText(const CKmsElementData& kms)
{
    QString text;
    QuorelAuxiliary::CProjectElementWriter writer(&text);
    writer.StartElement(XmlNames::Kms());
    CPut(writer).Kms(kms);
    writer.EndElement();
    return text;
}

void WriteHydraulicBranch(QDomDocument& doc, QDomElement& element, const CBranchData& branch)
{
    Q_UNUSED(doc);
    // The caller's element stands for the branch itself, so the lambda writes its contents without
    // a StartElement of its own.
    QuorelAuxiliary::AppendWrittenElement(
        element, [&branch](QuorelAuxiliary::CProjectElementWriter& writer) { CPut(writer).Branch(branch); });
}

void WriteHydraulicModule(QDomDocument& doc, QDomElement& element, const CNetworkData& network)
{
    Q_UNUSED(doc);
    QuorelAuxiliary::AppendWrittenElement(
        element, [&network](QuorelAuxiliary::CProjectElementWriter& writer) { CPut(writer).Module(network); });
}

void WriteHydraulicModuleTo(QuorelAuxiliary::CProjectElementWriter& writer, const CNetworkData& network)
{
    // Opens the module's element itself, whereas WriteHydraulicModule fills one its caller made.
    // Both take the contents from CPut::Module, which keeps the two forms alike.
    writer.StartElement(XmlNames::Module());
    CPut(writer).Module(network);
    writer.EndElement();
}

bool ReadKmsElement(const QDomElement& element, CKmsElementData& kms)
{
    bool ok = true;
    kms.KMSId = Int(element, "KMSId", Ranges::ElementCount, &ok);
    // The levels by the one rule: each kept as stored (the picker shows a
    // text the database lacks marked).
    for (const auto& level : {std::make_pair("TypeDevice", &CKmsElementData::TypeDevice),
                              std::make_pair("SubTypeDevice", &CKmsElementData::SubTypeDevice),
                              std::make_pair("DiameterPass", &CKmsElementData::DiameterPass),
                              std::make_pair("Type_Number", &CKmsElementData::Type_Number)})
        QuorelModuleSkeleton::ReadChoiceValue(element, Fields().Choice(level.first), QStringList(),
                                              kms.*level.second, &ok);
    kms.QuantityHomogeneousElement = Int(element, "QuantityHomogeneousElement", FieldRange("QuantityHomogeneousElement"), &ok);
    // Read as stored, not worked out again from the count and the coefficient: for 4 elements of
    // 3.5 the file's own sum is what the record gets.
    kms.KMSSumResult = Double(element, "KMSSumResult", Ranges::Coefficient, &ok);
    kms.KMSElement = Double(element, "KMSElement", Ranges::Coefficient, &ok);
    return ok;
}

bool ReadHydraulicSection(const QDomElement& element, CSectionData& s)
{
    bool ok = true;
    s.SectionName = Text(element, "SectionName");
    // The material and the roughness mode by the one rule: kept as stored,
    // known or not (the section dialog shows a text its lists lack marked).
    QuorelModuleSkeleton::ReadChoiceValue(element, Fields().Choice(Choices::PipeMaterialKey()), QStringList(),
                                          s.PipeMaterial, &ok);
    QuorelModuleSkeleton::ReadChoiceValue(element, Fields().Choice(Choices::RoughnessModeKey()), QStringList(),
                                          s.AsperityMode, &ok);
    const QString asperity = QStringLiteral("Asperity");
    // Looking the name up would find the first Asperity, which is the mode, so the roughness is
    // reached as its next sibling of that name. With the children "Другой" and 0.0125, mode is the
    // first and 0.0125 comes from the second. If there is only one, the sibling is a null element
    // and the roughness counts as missing.
    const QDomElement mode = element.firstChildElement(asperity);
    s.Asperity = QuorelAuxiliary::ReadAttributeDoubleInRange(mode.nextSiblingElement(asperity),
                                                             QStringLiteral("value"), FieldRange("Asperity"), &ok);
    s.DiameterInner = Double(element, "DiameterInner", FieldRange("DiameterInner"), &ok);
    s.Temperature = Double(element, "Temperature", FieldRange("Temperature"), &ok);
    s.HeatCapacity = Double(element, "HeatCapacity", Ranges::CoolantProperty, &ok);
    s.Compactness = Double(element, "Compactness", Ranges::CoolantProperty, &ok);
    s.Viscosity = Double(element, "Viscosity", Ranges::CoolantProperty, &ok);
    s.ExpenseVolume = Double(element, "ExpenseVolume", FieldRange("ExpenseVolume"), &ok);
    s.ExpenseMass = Double(element, "ExpenseMass", FieldRange("ExpenseMass"), &ok);
    s.CalculateThermalStream = Int(element, "CalculateThermalStream", Ranges::Switch, &ok);
    s.TermalStream = Double(element, "TermalStream", FieldRange("TermalStream"), &ok);
    s.DeltaC = Double(element, "DeltaC", FieldRange("DeltaC"), &ok);
    s.Length = Double(element, "Length", FieldRange("Length"), &ok);
    s.Speed = Double(element, "Speed", Ranges::Result, &ok);
    s.Re = Double(element, "Re", Ranges::Result, &ok);
    s.IndexKrit = Double(element, "IndexKrit", Ranges::Result, &ok);
    s.Lambda = Double(element, "Lambda", Ranges::Result, &ok);
    s.DynamicPressure = Double(element, "DynamicPressure", Ranges::Result, &ok);
    s.LinearLossesPressure = Double(element, "LinearLossesPressure", Ranges::Result, &ok);
    s.DifferenceHeights = Double(element, "DifferenceHeights", FieldRange("DifferenceHeights"), &ok);
    // The signed range admits values below zero: in a section with a negative height difference
    // the gravitational part can be negative and outweigh the friction losses, taking the total
    // below zero too.
    s.GravitationalLosses = Double(element, "GravitationalLosses", Ranges::SignedResult, &ok);
    s.TotalLossesPressure = Double(element, "TotalLossesPressure", Ranges::SignedResult, &ok);
    s.LossesLocalResistance = Double(element, "LossesLocalResistance", Ranges::SignedResult, &ok);
    s.SumKMS = Double(element, "SumKMS", Ranges::SignedResult, &ok);
    for (QDomElement child = element.firstChildElement(XmlNames::Kms()); !child.isNull();
         child = child.nextSiblingElement(XmlNames::Kms()))
    {
        // The id 0 is a placeholder; ReadKmsElement overwrites it with the stored one.
        CKmsElementData kms(0);
        // The read stands left of && on purpose. With ok first, one failure would short-circuit
        // the reads after it, and the later elements would be inserted unfilled.
        ok = ReadKmsElement(child, kms) && ok;
        // Inserted after the read, which sets the id, and also when the read failed: a bad number
        // costs its own value, not the whole element.
        s.Elements.insert(kms);
    }
    return ok;
}

bool ReadNetworkChoices(const QDomElement& element, CNetworkChoices& choices)
{
    // Each by the one rule: kept as stored, known or not (the page says
    // what it does not know).
    bool ok = true;
    // Pairs each key with a pointer to the member it fills, so the loop body serves all three
    // choices.
    for (const auto& choice : {std::make_pair(Choices::SystemKey(), &CNetworkChoices::systemType),
                               std::make_pair(Choices::ConnectionKey(), &CNetworkChoices::connectionType),
                               std::make_pair(Choices::CoolantKey(), &CNetworkChoices::coolantType)})
        QuorelModuleSkeleton::ReadChoiceValue(element, Fields().Choice(choice.first), QStringList(),
                                              choices.*choice.second, &ok);
    // The last argument is what a file without IndSteelNew gives: the value choices held on entry,
    // 0.5 in a fresh record. The Double helper would give 0 there instead.
    choices.newSteelRoughness = QuorelAuxiliary::ReadValueDoubleInRange(element, QStringLiteral("IndSteelNew"),
                                                                        Ranges::Roughness, &ok,
                                                                        choices.newSteelRoughness);
    return ok;
}

std::vector<CUnknownChoice> UnknownChoices(const CNetworkChoices& choices, const QStringList& coolants)
{
    // The texts are references into choices, not copies; the table is used only within this call.
    // Its order is also the order of the result.
    const struct
    {
        const char* key;
        const QString& text;
    } fields[] = {{Choices::SystemKey(), choices.systemType},
                  {Choices::ConnectionKey(), choices.connectionType},
                  {Choices::CoolantKey(), choices.coolantType}};
    std::vector<CUnknownChoice> unknown;
    for (const auto& field : fields)
    {
        // The declared list: its fixed texts, or the coolant database's.
        const QuorelModuleSkeleton::CChoiceSpec& spec = Fields().Choice(field.key);
        // For a choice without fixed texts an empty coolants list makes known empty, so whatever
        // coolant is stored gets reported.
        const QStringList known = spec.IsFixed() ? spec.names() : coolants;
        // An empty text is reported whatever the list holds. A new project has an empty
        // coolantType, so its coolant is listed here until one is chosen.
        if (field.text.isEmpty() || !known.contains(field.text))
            unknown.push_back({XmlNames::Module() + QLatin1Char('/') + QLatin1String(field.key), field.text});
    }
    return unknown;
}

bool ReadHydraulicBranch(const QDomElement& element, CBranchData& b)
{
    bool ok = true;
    b.BranchName = Text(element, "BranchName");
    // The totals are taken from the file as they stand; the sections read below do not change
    // them.
    b.TotalLinearLossesPressure = Double(element, "TotalLinearLossesPressure", Ranges::Result, &ok);
    b.TotalLossesPressureLocalResistance = Double(element, "TotalLossesPressureLocalResistance", Ranges::SignedResult, &ok);
    b.TotalGravitationalLossesPressure = Double(element, "TotalGravitationalLossesPressure", Ranges::SignedResult, &ok);
    b.TotalLossesPressureBranch = Double(element, "TotalLossesPressureBranch", Ranges::SignedResult, &ok);
    b.TotalLength = Double(element, "TotalLength", Ranges::Result, &ok);
    for (QDomElement child = element.firstChildElement(XmlNames::Section()); !child.isNull();
         child = child.nextSiblingElement(XmlNames::Section()))
    {
        CSectionData section;
        // The read comes before && ok for the same reason as with the elements of a section: a
        // failed section must not stop the next ones from being read.
        ok = ReadHydraulicSection(child, section) && ok;
        b.Sections.insert(section);
    }
    // False does not mean that b is unusable: it holds all that could be read, and the caller
    // decides what to do with it.
    return ok;
}

} // namespace QuorelHydraulic
