#include "HD_Xml.h"

#include "XmlValue.h"

#include <QVariant>

namespace QuorelHydraulic
{

namespace
{

class CValueWriter
{
public:
    CValueWriter(QDomDocument& doc, QDomElement& element) : m_doc(doc), m_element(element) {}

    CValueWriter& operator()(const char* name, const QVariant& value)
    {
        QuorelAuxiliary::WriteValueElement(m_doc, m_element, QString::fromLatin1(name), value);
        return *this;
    }

private:
    QDomDocument& m_doc;
    QDomElement& m_element;
};

QString Text(const QDomElement& element, const char* name)
{
    return QuorelAuxiliary::ReadValueText(element, QString::fromLatin1(name));
}

using QuorelAuxiliary::AnyValue;
using QuorelAuxiliary::CountRange;
using QuorelAuxiliary::CValueRange;
using QuorelAuxiliary::LengthRange;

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

} // namespace

void WriteKmsElement(QDomDocument& doc, QDomElement& element, const CKmsElementData& kms)
{
    CValueWriter(doc, element)("KMSId", kms.KMSId)("TypeDevice", kms.TypeDevice)("SubTypeDevice", kms.SubTypeDevice)(
        "DiameterPass", kms.DiameterPass)("Type_Number", kms.Type_Number)(
        "QuantityHomogeneousElement", kms.QuantityHomogeneousElement)("KMSSumResult", kms.KMSSumResult)(
        "KMSElement", kms.KMSElement);
}

bool ReadKmsElement(const QDomElement& element, CKmsElementData& kms)
{
    bool ok = true;
    kms.KMSId = Int(element, "KMSId", AnyValue, &ok);
    kms.TypeDevice = Text(element, "TypeDevice");
    kms.SubTypeDevice = Text(element, "SubTypeDevice");
    kms.DiameterPass = Text(element, "DiameterPass");
    kms.Type_Number = Text(element, "Type_Number");
    kms.QuantityHomogeneousElement = Int(element, "QuantityHomogeneousElement", CountRange, &ok);
    kms.KMSSumResult = Double(element, "KMSSumResult", AnyValue, &ok);
    kms.KMSElement = Double(element, "KMSElement", AnyValue, &ok);
    return ok;
}

void WriteHydraulicSection(QDomDocument& doc, QDomElement& element, const CSectionData& s)
{
    CValueWriter write(doc, element);
    // Two children named Asperity: the roughness mode, then the roughness.
    write("SectionName", s.SectionName)("PipeMaterial", s.PipeMaterial)("Asperity", s.AsperityMode)(
        "Asperity", s.Asperity)("DiameterInner", s.DiameterInner)("Temperature", s.Temperature)(
        "HeatCapacity", s.HeatCapacity)("Compactness", s.Compactness)("Viscosity", s.Viscosity)(
        "ExpenseVolume", s.ExpenseVolume)("ExpenseMass", s.ExpenseMass)(
        "CalculateThermalStream", s.CalculateThermalStream)("TermalStream", s.TermalStream)("DeltaC", s.DeltaC)(
        "Length", s.Length)("Speed", s.Speed)("Re", s.Re)("IndexKrit", s.IndexKrit)("Lambda", s.Lambda)(
        "DynamicPressure", s.DynamicPressure)("LinearLossesPressure", s.LinearLossesPressure)(
        "DifferenceHeights", s.DifferenceHeights)("GravitationalLosses", s.GravitationalLosses)(
        "TotalLossesPressure", s.TotalLossesPressure)("LossesLocalResistance", s.LossesLocalResistance)(
        "SumKMS", s.SumKMS);
    for (const CKmsElementData& kms : s.Elements)
    {
        QDomElement child = doc.createElement(XmlNames::Kms());
        WriteKmsElement(doc, child, kms);
        element.appendChild(child);
    }
}

bool ReadHydraulicSection(const QDomElement& element, CSectionData& s)
{
    bool ok = true;
    s.SectionName = Text(element, "SectionName");
    s.PipeMaterial = Text(element, "PipeMaterial");
    const QString asperity = QStringLiteral("Asperity");
    const QDomElement mode = element.firstChildElement(asperity);
    s.AsperityMode = mode.attribute(QStringLiteral("value"));
    s.Asperity = QuorelAuxiliary::ReadAttributeDoubleInRange(mode.nextSiblingElement(asperity),
                                                             QStringLiteral("value"), LengthRange, &ok);
    s.DiameterInner = Double(element, "DiameterInner", LengthRange, &ok);
    s.Temperature = Double(element, "Temperature", AnyValue, &ok);
    s.HeatCapacity = Double(element, "HeatCapacity", AnyValue, &ok);
    s.Compactness = Double(element, "Compactness", AnyValue, &ok);
    s.Viscosity = Double(element, "Viscosity", AnyValue, &ok);
    s.ExpenseVolume = Double(element, "ExpenseVolume", AnyValue, &ok);
    s.ExpenseMass = Double(element, "ExpenseMass", AnyValue, &ok);
    s.CalculateThermalStream = Int(element, "CalculateThermalStream", AnyValue, &ok);
    s.TermalStream = Double(element, "TermalStream", AnyValue, &ok);
    s.DeltaC = Double(element, "DeltaC", AnyValue, &ok);
    s.Length = Double(element, "Length", LengthRange, &ok);
    s.Speed = Double(element, "Speed", AnyValue, &ok);
    s.Re = Double(element, "Re", AnyValue, &ok);
    s.IndexKrit = Double(element, "IndexKrit", AnyValue, &ok);
    s.Lambda = Double(element, "Lambda", AnyValue, &ok);
    s.DynamicPressure = Double(element, "DynamicPressure", AnyValue, &ok);
    s.LinearLossesPressure = Double(element, "LinearLossesPressure", AnyValue, &ok);
    s.DifferenceHeights = Double(element, "DifferenceHeights", AnyValue, &ok);
    s.GravitationalLosses = Double(element, "GravitationalLosses", AnyValue, &ok);
    s.TotalLossesPressure = Double(element, "TotalLossesPressure", AnyValue, &ok);
    s.LossesLocalResistance = Double(element, "LossesLocalResistance", AnyValue, &ok);
    s.SumKMS = Double(element, "SumKMS", AnyValue, &ok);
    for (QDomElement child = element.firstChildElement(XmlNames::Kms()); !child.isNull();
         child = child.nextSiblingElement(XmlNames::Kms()))
    {
        CKmsElementData kms(0);
        ok = ReadKmsElement(child, kms) && ok;
        s.Elements.insert(kms);
    }
    return ok;
}

void WriteHydraulicBranch(QDomDocument& doc, QDomElement& element, const CBranchData& b)
{
    CValueWriter(doc, element)("BranchName", b.BranchName)("TotalLinearLossesPressure", b.TotalLinearLossesPressure)(
        "TotalLossesPressureLocalResistance", b.TotalLossesPressureLocalResistance)(
        "TotalGravitationalLossesPressure", b.TotalGravitationalLossesPressure)(
        "TotalLossesPressureBranch", b.TotalLossesPressureBranch)("TotalLength", b.TotalLength);
    for (const CSectionData& section : b.Sections)
    {
        QDomElement child = doc.createElement(XmlNames::Section());
        WriteHydraulicSection(doc, child, section);
        element.appendChild(child);
    }
}

bool ReadHydraulicBranch(const QDomElement& element, CBranchData& b)
{
    bool ok = true;
    b.BranchName = Text(element, "BranchName");
    b.TotalLinearLossesPressure = Double(element, "TotalLinearLossesPressure", AnyValue, &ok);
    b.TotalLossesPressureLocalResistance = Double(element, "TotalLossesPressureLocalResistance", AnyValue, &ok);
    b.TotalGravitationalLossesPressure = Double(element, "TotalGravitationalLossesPressure", AnyValue, &ok);
    b.TotalLossesPressureBranch = Double(element, "TotalLossesPressureBranch", AnyValue, &ok);
    b.TotalLength = Double(element, "TotalLength", LengthRange, &ok);
    for (QDomElement child = element.firstChildElement(XmlNames::Section()); !child.isNull();
         child = child.nextSiblingElement(XmlNames::Section()))
    {
        CSectionData section;
        ok = ReadHydraulicSection(child, section) && ok;
        b.Sections.insert(section);
    }
    return ok;
}

} // namespace QuorelHydraulic
