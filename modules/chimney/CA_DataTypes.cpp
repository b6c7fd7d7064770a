#include "CA_DataTypes.h"

#include "XmlValue.h"

#include <QCoreApplication>
#include <QLocale>

namespace QuorelChimneyAerodynamics
{

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

FuelTable BuildFuels()
{
    FuelTable fuels;
    fuels.insert({Tr("Газ природный"), 8000, 1.38, 1.26, 1.12, 1.11});
    fuels.insert({Tr("СУГ"), 10800, 1.38, 1.26, 1.12, 1.11});
    fuels.insert({Tr("Дизельное топливо"), 10300, 1.38, 1.3, 1.1, 1.1});
    fuels.insert({Tr("Уголь"), 6450, 1.38, 1.3, 1.1, 1.1});
    fuels.insert({Tr("Дрова"), 2960, 1.38, 1.3, 1.6, 1.18});
    fuels.insert({Tr("Мазут"), 9600, 1.38, 1.3, 1.1, 1.1});
    fuels.insert({Tr("Торф"), 2900, 1.38, 1.3, 1.8, 1.13});
    return fuels;
}

MaterialTable BuildMaterials()
{
    MaterialTable materials;
    materials.insert({Tr("Кирпич толщиной 25см сечение  25х25 см"), 3.71, 0.04});
    materials.insert({Tr("Кирпич толщиной 25см сечение  12х12 см"), 4.52, 0.04});
    materials.insert({Tr("Кирпич толщиной 12 см"), 2.55, 0.04});
    materials.insert({Tr("Сталь неутепленная"), 4.64, 0.02});
    materials.insert({Tr("Сталь утепленная"), 2.9, 0.02});
    return materials;
}

const QString kKms[9] = {QStringLiteral("KMS1"), QStringLiteral("KMS2"), QStringLiteral("KMS3"),
                         QStringLiteral("KMS4"), QStringLiteral("KMS5"), QStringLiteral("KMS6"),
                         QStringLiteral("KMS7"), QStringLiteral("KMS8"), QStringLiteral("KMS9")};

void Value(QDomDocument& document, QDomElement& parent, const char* name, const QVariant& value)
{
    QuorelAuxiliary::WriteValueElement(document, parent, QLatin1String(name), value);
}


QString Number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

struct Reader
{
    const QDomElement& element;
    bool wellFormed = true;
    void operator()(const char* name, double& value, CValueRange range)
    {
        value = QuorelAuxiliary::ReadValueDoubleInRange(element, QLatin1String(name), range, &wellFormed, value);
    }
    void operator()(const QString& name, int& value, CValueRange range)
    {
        value = QuorelAuxiliary::ReadValueIntInRange(element, name, range, &wellFormed, value);
    }
};
} // namespace

const FuelTable& Fuels()
{
    static const FuelTable fuels = BuildFuels();
    return fuels;
}

const MaterialTable& ChimneyMaterials()
{
    static const MaterialTable materials = BuildMaterials();
    return materials;
}

const Fuel* FindFuel(const QString& name)
{
    Fuel key;
    key.name = name;
    const auto it = Fuels().find(key);
    return it == Fuels().end() ? nullptr : &*it;
}

const ChimneyMaterial* FindChimneyMaterial(const QString& type)
{
    ChimneyMaterial key;
    key.type = type;
    const auto it = ChimneyMaterials().find(key);
    return it == ChimneyMaterials().end() ? nullptr : &*it;
}

FlueGasData::FlueGasData() : FuelType(Tr("Газ природный"))
{
}

bool FlueGasData::operator==(const FlueGasData& other) const
{
    return FuelType == other.FuelType && TemperatureGas == other.TemperatureGas
        && TemperatureEnv == other.TemperatureEnv && BurningVolumeNorm == other.BurningVolumeNorm
        && BurningVolumeSpecific == other.BurningVolumeSpecific && AirRequirement == other.AirRequirement
        && Expenditory == other.Expenditory;
}

bool ChimneySection::SameValues(const ChimneySection& o) const
{
    for (int i = 0; i < 9; ++i)
    {
        if (KMS[i] != o.KMS[i])
            return false;
    }
    return Name == o.Name && PosLengthTotal == o.PosLengthTotal && PosLengthHorz == o.PosLengthHorz
        && PosLengthVert == o.PosLengthVert && SizeA == o.SizeA && SizeB == o.SizeB && SizeD == o.SizeD
        && SizeTotal == o.SizeTotal && TempAround == o.TempAround && SerialNumber == o.SerialNumber
        && TempDelta == o.TempDelta && TempOut == o.TempOut && TempAver == o.TempAver
        && ExpenditoryVolume == o.ExpenditoryVolume && GasVelocity == o.GasVelocity && GasWeight == o.GasWeight
        && KMSSum == o.KMSSum && PressureLoss == o.PressureLoss && ChimneySize == o.ChimneySize
        && SectionPosition == o.SectionPosition && Material.type == o.Material.type
        && Material.koeff == o.Material.koeff && Material.lamda == o.Material.lamda;
}

bool ChimneyData::operator==(const ChimneyData& other) const
{
    return Sections.size() == other.Sections.size() && FlueGasData::operator==(other) && Power == other.Power
        && KPD == other.KPD && AirExcess == other.AirExcess && ChimneyHeight == other.ChimneyHeight
        && PressureLossTotal == other.PressureLossTotal && TempAver == other.TempAver
        && SelfDraft == other.SelfDraft;
}

bool SameChimneyData(const ChimneyData& a, const ChimneyData& b)
{
    if (!(a == b))
        return false;
    auto other = b.Sections.begin();
    for (const ChimneySection& s : a.Sections)
    {
        if (!s.SameValues(*other))
            return false;
        ++other;
    }
    return true;
}

QString ChimneyElementName()
{
    return QStringLiteral("QuorelChimneyAerodynamics");
}

void WriteChimneyElement(QDomDocument& document, QDomElement& element, const ChimneyData& data)
{
    Value(document, element, "Power", data.Power);
    Value(document, element, "KPD", data.KPD);
    Value(document, element, "AirExcess", data.AirExcess);
    Value(document, element, "ChimneyHeight", data.ChimneyHeight);
    Value(document, element, "PressureLossTotal", data.PressureLossTotal);
    Value(document, element, "TempAver", data.TempAver);
    Value(document, element, "SelfDraft", data.SelfDraft);
    Value(document, element, "FuelType", data.FuelType);
    Value(document, element, "TemperatureGas", data.TemperatureGas);
    Value(document, element, "TemperatureEnv", data.TemperatureEnv);
    Value(document, element, "BurningVolumeNorm", data.BurningVolumeNorm);
    Value(document, element, "BurningVolumeSpecific", data.BurningVolumeSpecific);
    Value(document, element, "AirRequirement", data.AirRequirement);
    Value(document, element, "Expenditory", data.Expenditory);
    for (const ChimneySection& s : data.Sections)
    {
        QDomElement section = document.createElement(QStringLiteral("ChimneySection"));
        Value(document, section, "Name", s.Name);
        Value(document, section, "PosLengthHorz", s.PosLengthHorz);
        Value(document, section, "PosLengthVert", s.PosLengthVert);
        Value(document, section, "PosLengthTotal", s.PosLengthTotal);
        Value(document, section, "SizeA", s.SizeA);
        Value(document, section, "SizeB", s.SizeB);
        Value(document, section, "SizeD", s.SizeD);
        Value(document, section, "SizeTotal", s.SizeTotal);
        Value(document, section, "SerialNumber", s.SerialNumber);
        Value(document, section, "TempAround", s.TempAround);
        Value(document, section, "ChimneySize", s.ChimneySize);
        Value(document, section, "SectionPosition", s.SectionPosition);
        for (int i = 0; i < 9; ++i)
            QuorelAuxiliary::WriteValueElement(document, section, kKms[i], s.KMS[i]);
        Value(document, section, "TempDelta", s.TempDelta);
        Value(document, section, "TempOut", s.TempOut);
        Value(document, section, "TempAver", s.TempAver);
        Value(document, section, "ExpenditoryVolume", s.ExpenditoryVolume);
        Value(document, section, "GasVelocity", s.GasVelocity);
        Value(document, section, "GasWeight", s.GasWeight);
        Value(document, section, "KMSSum", s.KMSSum);
        Value(document, section, "PressureLoss", s.PressureLoss);
        QDomElement material = document.createElement(QStringLiteral("ChimneyMaterial"));
        material.setAttribute(QStringLiteral("type"), s.Material.type);
        material.setAttribute(QStringLiteral("koeff"), Number(s.Material.koeff));
        material.setAttribute(QStringLiteral("lamda"), Number(s.Material.lamda));
        section.appendChild(material);
        element.appendChild(section);
    }
}

QString ChimneyElementText(const ChimneyData& data)
{
    QDomDocument document;
    QDomElement element = document.createElement(ChimneyElementName());
    document.appendChild(element);
    WriteChimneyElement(document, element, data);
    return document.toString(1);
}

bool ReadChimneyElement(const QDomElement& element, ChimneyData& data)
{
    Reader read{element};
    read("Power", data.Power, PowerRange);
    read("KPD", data.KPD, EfficiencyRange);
    read("AirExcess", data.AirExcess, AirExcessRange);
    read("ChimneyHeight", data.ChimneyHeight, HeightRange);
    read("PressureLossTotal", data.PressureLossTotal, NonNegativeResultRange);
    read("TempAver", data.TempAver, ResultRange);
    read("SelfDraft", data.SelfDraft, ResultRange);
    const QString fuel = QuorelAuxiliary::ReadValueText(element, QStringLiteral("FuelType"));
    if (!fuel.isEmpty())
        data.FuelType = fuel;
    read("TemperatureGas", data.TemperatureGas, GasTemperatureRange);
    read("TemperatureEnv", data.TemperatureEnv, AirTemperatureRange);
    read("BurningVolumeNorm", data.BurningVolumeNorm, NonNegativeResultRange);
    read("BurningVolumeSpecific", data.BurningVolumeSpecific, NonNegativeResultRange);
    read("AirRequirement", data.AirRequirement, NonNegativeResultRange);
    read("Expenditory", data.Expenditory, NonNegativeResultRange);

    for (QDomElement e = element.firstChildElement(QStringLiteral("ChimneySection")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ChimneySection")))
    {
        ChimneySection s;
        Reader r{e};
        s.Name = QuorelAuxiliary::ReadValueText(e, QStringLiteral("Name"));
        r("PosLengthHorz", s.PosLengthHorz, HeightRange);
        r("PosLengthVert", s.PosLengthVert, HeightRange);
        r("PosLengthTotal", s.PosLengthTotal, NonNegativeResultRange);
        r("SizeA", s.SizeA, SectionSizeRange);
        r("SizeB", s.SizeB, SectionSizeRange);
        r("SizeD", s.SizeD, SectionSizeRange);
        r("SizeTotal", s.SizeTotal, SectionSizeRange);
        r(QStringLiteral("SerialNumber"), s.SerialNumber, {-1.0, 1e6});
        r("TempAround", s.TempAround, AirTemperatureRange);
        r(QStringLiteral("ChimneySize"), s.ChimneySize, {0.0, 1.0});
        r(QStringLiteral("SectionPosition"), s.SectionPosition, {0.0, 2.0});
        for (int i = 0; i < 9; ++i)
            r(kKms[i], s.KMS[i], ResistanceCountRange);
        r("TempDelta", s.TempDelta, ResultRange);
        r("TempOut", s.TempOut, ResultRange);
        r("TempAver", s.TempAver, ResultRange);
        r("ExpenditoryVolume", s.ExpenditoryVolume, ResultRange);
        r("GasVelocity", s.GasVelocity, ResultRange);
        r("GasWeight", s.GasWeight, NonNegativeResultRange);
        r("KMSSum", s.KMSSum, NonNegativeResultRange);
        r("PressureLoss", s.PressureLoss, NonNegativeResultRange);
        const QDomElement material = e.firstChildElement(QStringLiteral("ChimneyMaterial"));
        s.Material.type = material.attribute(QStringLiteral("type"));
        s.Material.koeff = QuorelAuxiliary::ReadAttributeDoubleInRange(material, QStringLiteral("koeff"),
                                                                       QuorelAuxiliary::NonNegative, &r.wellFormed);
        s.Material.lamda = QuorelAuxiliary::ReadAttributeDoubleInRange(material, QStringLiteral("lamda"),
                                                                       QuorelAuxiliary::NonNegative, &r.wellFormed);
        read.wellFormed = read.wellFormed && r.wellFormed;
        // A name twice would lose the second section without a word.
        if (!data.Sections.insert(s).second)
            read.wellFormed = false;
    }
    return read.wellFormed;
}

} // namespace QuorelChimneyAerodynamics
