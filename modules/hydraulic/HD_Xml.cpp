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

double Double(const QDomElement& element, const char* name)
{
    return QuorelAuxiliary::ReadValueDouble(element, QString::fromLatin1(name));
}

int Int(const QDomElement& element, const char* name)
{
    return QuorelAuxiliary::ReadValueInt(element, QString::fromLatin1(name));
}

} // namespace

void WriteKmsElement(QDomDocument& doc, QDomElement& element, const CKmsElementData& kms)
{
    CValueWriter(doc, element)("KMSId", kms.KMSId)("TypeDevice", kms.TypeDevice)("SubTypeDevice", kms.SubTypeDevice)(
        "DiameterPass", kms.DiameterPass)("Type_Number", kms.Type_Number)(
        "QuantityHomogeneousElement", kms.QuantityHomogeneousElement)("KMSSumResult", kms.KMSSumResult)(
        "KMSElement", kms.KMSElement);
}

void ReadKmsElement(const QDomElement& element, CKmsElementData& kms)
{
    kms.KMSId = Int(element, "KMSId");
    kms.TypeDevice = Text(element, "TypeDevice");
    kms.SubTypeDevice = Text(element, "SubTypeDevice");
    kms.DiameterPass = Text(element, "DiameterPass");
    kms.Type_Number = Text(element, "Type_Number");
    kms.QuantityHomogeneousElement = Int(element, "QuantityHomogeneousElement");
    kms.KMSSumResult = Double(element, "KMSSumResult");
    kms.KMSElement = Double(element, "KMSElement");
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

void ReadHydraulicSection(const QDomElement& element, CSectionData& s)
{
    s.SectionName = Text(element, "SectionName");
    s.PipeMaterial = Text(element, "PipeMaterial");
    const QString asperity = QStringLiteral("Asperity");
    const QDomElement mode = element.firstChildElement(asperity);
    s.AsperityMode = mode.attribute(QStringLiteral("value"));
    s.Asperity = QuorelAuxiliary::ParseDouble(mode.nextSiblingElement(asperity).attribute(QStringLiteral("value")));
    s.DiameterInner = Double(element, "DiameterInner");
    s.Temperature = Double(element, "Temperature");
    s.HeatCapacity = Double(element, "HeatCapacity");
    s.Compactness = Double(element, "Compactness");
    s.Viscosity = Double(element, "Viscosity");
    s.ExpenseVolume = Double(element, "ExpenseVolume");
    s.ExpenseMass = Double(element, "ExpenseMass");
    s.CalculateThermalStream = Int(element, "CalculateThermalStream");
    s.TermalStream = Double(element, "TermalStream");
    s.DeltaC = Double(element, "DeltaC");
    s.Length = Double(element, "Length");
    s.Speed = Double(element, "Speed");
    s.Re = Double(element, "Re");
    s.IndexKrit = Double(element, "IndexKrit");
    s.Lambda = Double(element, "Lambda");
    s.DynamicPressure = Double(element, "DynamicPressure");
    s.LinearLossesPressure = Double(element, "LinearLossesPressure");
    s.DifferenceHeights = Double(element, "DifferenceHeights");
    s.GravitationalLosses = Double(element, "GravitationalLosses");
    s.TotalLossesPressure = Double(element, "TotalLossesPressure");
    s.LossesLocalResistance = Double(element, "LossesLocalResistance");
    s.SumKMS = Double(element, "SumKMS");
    for (QDomElement child = element.firstChildElement(XmlNames::Kms()); !child.isNull();
         child = child.nextSiblingElement(XmlNames::Kms()))
    {
        CKmsElementData kms(0);
        ReadKmsElement(child, kms);
        s.Elements.insert(kms);
    }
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

void ReadHydraulicBranch(const QDomElement& element, CBranchData& b)
{
    b.BranchName = Text(element, "BranchName");
    b.TotalLinearLossesPressure = Double(element, "TotalLinearLossesPressure");
    b.TotalLossesPressureLocalResistance = Double(element, "TotalLossesPressureLocalResistance");
    b.TotalGravitationalLossesPressure = Double(element, "TotalGravitationalLossesPressure");
    b.TotalLossesPressureBranch = Double(element, "TotalLossesPressureBranch");
    b.TotalLength = Double(element, "TotalLength");
    for (QDomElement child = element.firstChildElement(XmlNames::Section()); !child.isNull();
         child = child.nextSiblingElement(XmlNames::Section()))
    {
        CSectionData section;
        ReadHydraulicSection(child, section);
        b.Sections.insert(section);
    }
}

} // namespace QuorelHydraulic
