/*
 * Holds the fuel and wall-material reference tables, compares chimney records, and turns them into
 * the project's XML element and back. The tables are built once, on first use, and looked up by
 * name. Writing goes through one pair of helpers whether the result is DOM nodes, a stream output
 * or text, so these forms carry the same elements in the same order. Reading starts from the
 * values already in the record and gathers failures in one flag instead of stopping. Sections live
 * in a set ordered by name, so their place in the gas path is a separate number, which the reader
 * fills in where it is lacking.
 */
#include "CA_DataTypes.h"

#include "CA_Fields.h"
#include "ChoiceValue.h"

#include "ProjectElementWriter.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace QuorelChimneyAerodynamics
{

namespace
{
// The context is fixed, so a translation is found only if the catalogue files these texts under
// "QApplication"; without one, translate returns the source text itself.
QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

// The columns follow the member order of Fuel: name, calorific, capacity, density, airFactor,
// volumeFactor, byVolume. The set is keyed by name, so if two names translated to the same text,
// just the first row would stay.
FuelTable BuildFuels()
{
    FuelTable fuels;
    // Natural gas: 8000 kcal per m3 (33.5 MJ/m3).
    fuels.insert({Tr("Газ природный"), 8000, 1.38, 1.26, 1.12, 1.11, true});
    // Liquefied gas: 10800 kcal per kg (45.2 MJ/kg), bought and burnt by weight.
    fuels.insert({Tr("СУГ"), 10800, 1.38, 1.26, 1.12, 1.11});
    // The last member is left out in this row and those below, so byVolume keeps its default of
    // false and the fuel counts by weight.
    fuels.insert({Tr("Дизельное топливо"), 10300, 1.38, 1.3, 1.1, 1.1});
    fuels.insert({Tr("Уголь"), 6450, 1.38, 1.3, 1.1, 1.1});
    fuels.insert({Tr("Дрова"), 2960, 1.38, 1.3, 1.6, 1.18});
    fuels.insert({Tr("Мазут"), 9600, 1.38, 1.3, 1.1, 1.1});
    fuels.insert({Tr("Торф"), 2900, 1.38, 1.3, 1.8, 1.13});
    return fuels;
}

// The columns are type, koeff and lamda. The brick rows share a lamda of 0.04 and the steel rows
// 0.02, while koeff differs in each row.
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

// QString, because the reader's int overload takes one. KMS[i] is stored under "KMS" followed by i
// + 1, so KMS[0] is read from KMS1. The list in PutChimneySection and ResistanceCountKeys must
// keep the same order, or a count comes back as another resistance or is checked against the wrong
// field.
const QString kKms[9] = {QStringLiteral("KMS1"), QStringLiteral("KMS2"), QStringLiteral("KMS3"),
                         QStringLiteral("KMS4"), QStringLiteral("KMS5"), QStringLiteral("KMS6"),
                         QStringLiteral("KMS7"), QStringLiteral("KMS8"), QStringLiteral("KMS9")};

// Reads values of one element, overloaded on the type of the target. It keeps a reference to the
// element, so it must not outlive it. Calls on one Reader share wellFormed, so the caller can ask
// once at the end instead of after each value.
struct Reader
{
    const QDomElement& element;
    bool wellFormed = true;
    void operator()(const char* name, double& value, CValueRange range)
    {
        // The present value goes in as the last argument, the fallback, so the member's default
        // survives when the element is missing.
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
    // Built on the first call, and the names are translated at that moment: a translator installed
    // later does not change them.
    static const FuelTable fuels = BuildFuels();
    return fuels;
}

const MaterialTable& ChimneyMaterials()
{
    static const MaterialTable materials = BuildMaterials();
    return materials;
}

// Returns null when no row has this name. The match is exact, case included. The pointer leads
// into the static table, so it stays valid while the program runs and must not be deleted.
const Fuel* FindFuel(const QString& name)
{
    // The set's find needs a whole Fuel, but operator< looks at name alone, so the numbers of the
    // key can stay 0.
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

// The text must equal the natural gas row in BuildFuels, so that FindFuel finds the fuel of a new
// project; change both together.
FlueGasData::FlueGasData() : FuelType(Tr("Газ природный"))
{
}

// The numbers are compared exactly, without a tolerance, so even a difference in the last digit
// counts as a change.
bool FlueGasData::operator==(const FlueGasData& other) const
{
    return FuelType == other.FuelType && TemperatureGas == other.TemperatureGas
        && TemperatureEnv == other.TemperatureEnv && BurningVolumeNorm == other.BurningVolumeNorm
        && BurningVolumeSpecific == other.BurningVolumeSpecific && AirRequirement == other.AirRequirement
        && Expenditory == other.Expenditory;
}

// Compares what the set ignores: operator< looks at Name alone, so sections of one name are
// equivalent there even when their values differ. A new member has to be added here too, or
// SameChimneyData will miss a change to it.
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

// A changed SizeD in one section leaves two records equal here, since the sections are only
// counted; SameChimneyData goes on to their contents. The base comparison is called by its
// qualified name, because a plain == on two ChimneyData would come back to this operator.
bool ChimneyData::operator==(const ChimneyData& other) const
{
    return Sections.size() == other.Sections.size() && FlueGasData::operator==(other) && Power == other.Power
        && KPD == other.KPD && AirExcess == other.AirExcess && ChimneyHeight == other.ChimneyHeight
        && PressureLossTotal == other.PressureLossTotal && TempAver == other.TempAver
        && SelfDraft == other.SelfDraft;
}

bool SameChimneyData(const ChimneyData& a, const ChimneyData& b)
{
    // This also settles that both sets have the same size, without which the iterator below could
    // run past the end of b.Sections.
    if (!(a == b))
        return false;
    // Both sets are ordered by Name, so walking them in step pairs equal names when the records
    // match. A renamed section is caught because SameValues compares Name as well.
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

namespace
{
// A section's element, with its material.
void PutChimneySection(QuorelAuxiliary::CProjectElementWriter& out, const ChimneySection& s)
{
    // The names written below must match those ReadChimneyElement asks for; a misspelt one would
    // read as a missing value and leave the default in place.
    auto value = [&out](const char* name, const QVariant& v) { out.ValueElement(QLatin1String(name), v); };
    static const char* const kms[9] = {"KMS1", "KMS2", "KMS3", "KMS4", "KMS5", "KMS6", "KMS7", "KMS8", "KMS9"};
    out.StartElement(QStringLiteral("ChimneySection"));
    value("Name", s.Name);
    value("PosLengthHorz", s.PosLengthHorz);
    value("PosLengthVert", s.PosLengthVert);
    value("PosLengthTotal", s.PosLengthTotal);
    value("SizeA", s.SizeA);
    value("SizeB", s.SizeB);
    value("SizeD", s.SizeD);
    value("SizeTotal", s.SizeTotal);
    value("SerialNumber", s.SerialNumber);
    value("TempAround", s.TempAround);
    value("ChimneySize", s.ChimneySize);
    value("SectionPosition", s.SectionPosition);
    for (int i = 0; i < 9; ++i)
        value(kms[i], s.KMS[i]);
    value("TempDelta", s.TempDelta);
    value("TempOut", s.TempOut);
    value("TempAver", s.TempAver);
    value("ExpenditoryVolume", s.ExpenditoryVolume);
    value("GasVelocity", s.GasVelocity);
    value("GasWeight", s.GasWeight);
    value("KMSSum", s.KMSSum);
    value("PressureLoss", s.PressureLoss);
    // The material is a nested element with attributes, not value elements, so it has to be closed
    // before the section is.
    out.StartElement(QStringLiteral("ChimneyMaterial"));
    out.Attribute(QStringLiteral("type"), s.Material.type);
    out.NumberAttribute(QStringLiteral("koeff"), s.Material.koeff);
    out.NumberAttribute(QStringLiteral("lamda"), s.Material.lamda);
    out.EndElement();
    out.EndElement();
}

// The module element's children.
void PutChimneyChildren(QuorelAuxiliary::CProjectElementWriter& out, const ChimneyData& data)
{
    auto value = [&out](const char* name, const QVariant& v) { out.ValueElement(QLatin1String(name), v); };
    value("Power", data.Power);
    value("KPD", data.KPD);
    value("AirExcess", data.AirExcess);
    value("ChimneyHeight", data.ChimneyHeight);
    value("PressureLossTotal", data.PressureLossTotal);
    value("TempAver", data.TempAver);
    value("SelfDraft", data.SelfDraft);
    value("FuelType", data.FuelType);
    value("TemperatureGas", data.TemperatureGas);
    value("TemperatureEnv", data.TemperatureEnv);
    value("BurningVolumeNorm", data.BurningVolumeNorm);
    value("BurningVolumeSpecific", data.BurningVolumeSpecific);
    value("AirRequirement", data.AirRequirement);
    value("Expenditory", data.Expenditory);
    // Sections go out in name order, not in the order of the gas path, which SerialNumber carries.
    for (const ChimneySection& s : data.Sections)
        PutChimneySection(out, s);
}
} // namespace

// Appends the children alone, so the caller supplies the module element; WriteChimneyElementTo
// opens and closes that element itself.
void WriteChimneyElement(QDomDocument& document, QDomElement& element, const ChimneyData& data)
{
    Q_UNUSED(document);
    QuorelAuxiliary::AppendWrittenElement(
        element, [&data](QuorelAuxiliary::CProjectElementWriter& writer) { PutChimneyChildren(writer, data); });
}

void WriteChimneyElementTo(QuorelAuxiliary::CProjectElementWriter& writer, const ChimneyData& data)
{
    writer.StartElement(ChimneyElementName());
    PutChimneyChildren(writer, data);
    writer.EndElement();
}

void WriteChimneyElementTo(QuorelAuxiliary::CProjectElementOutput& output, const ChimneyData& data)
{
    QuorelAuxiliary::CProjectElementWriter writer(&output);
    WriteChimneyElementTo(writer, data);
}

QString SectionText(const ChimneySection& section)
{
    QString text;
    {
        // The writer is given a pointer to text, so the inner block ends its life before text is
        // returned.
        QuorelAuxiliary::CProjectElementWriter writer(&text);
        PutChimneySection(writer, section);
    }
    return text;
}

QString ChimneyElementText(const ChimneyData& data)
{
    QString text;
    {
        QuorelAuxiliary::CProjectElementWriter writer(&text);
        WriteChimneyElementTo(writer, data);
    }
    return text;
}

// Sections should be empty on entry: they are not cleared here, and a section already present
// makes one of the same name in the file count as a duplicate. What was read stays in data even
// when the result is false.
bool ReadChimneyElement(const QDomElement& element, ChimneyData& data)
{
    Reader read{element};
    read("Power", data.Power, FieldRange("Power"));
    read("KPD", data.KPD, FieldRange("KPD"));
    read("AirExcess", data.AirExcess, FieldRange("AirExcess"));
    read("ChimneyHeight", data.ChimneyHeight, FieldRange("ChimneyHeight"));
    read("PressureLossTotal", data.PressureLossTotal, NonNegativeResultRange);
    read("TempAver", data.TempAver, ResultRange);
    read("SelfDraft", data.SelfDraft, ResultRange);
    // A fuel the file names is kept as named, an empty or unknown one too
    // (the module says so on open; nothing is calculated with it): only a
    // file without the value takes the new project's fuel.
    QuorelModuleSkeleton::ReadChoiceValue(element, Fields().Choice("FuelType"), QStringList(), data.FuelType,
                                          &read.wellFormed);
    read("TemperatureGas", data.TemperatureGas, FieldRange("TemperatureGas"));
    read("TemperatureEnv", data.TemperatureEnv, FieldRange("TemperatureEnv"));
    read("BurningVolumeNorm", data.BurningVolumeNorm, NonNegativeResultRange);
    read("BurningVolumeSpecific", data.BurningVolumeSpecific, NonNegativeResultRange);
    read("AirRequirement", data.AirRequirement, NonNegativeResultRange);
    read("Expenditory", data.Expenditory, NonNegativeResultRange);

    QStringList withoutPlace; // sections without a place in the gas path read, in file order
    for (QDomElement e = element.firstChildElement(QStringLiteral("ChimneySection")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ChimneySection")))
    {
        // A fresh section supplies the fallbacks, such as 20 for TempAround and -1 for
        // SerialNumber.
        ChimneySection s;
        Reader r{e};
        s.Name = QuorelAuxiliary::ReadValueText(e, QStringLiteral("Name"));
        r("PosLengthHorz", s.PosLengthHorz, FieldRange("PosLengthHorz"));
        r("PosLengthVert", s.PosLengthVert, FieldRange("PosLengthVert"));
        r("PosLengthTotal", s.PosLengthTotal, NonNegativeResultRange);
        r("SizeA", s.SizeA, FieldRange("SizeA"));
        r("SizeB", s.SizeB, FieldRange("SizeB"));
        r("SizeD", s.SizeD, FieldRange("SizeD"));
        r("SizeTotal", s.SizeTotal, SectionSizeRange);
        // A place in the gas path that is no whole number from 0 is refused
        // (said by the caller); such a section, and one without a place,
        // follows those read.
        r(QStringLiteral("SerialNumber"), s.SerialNumber, SerialNumberRange);
        // The range starts at 0, so a negative number here is the initial -1, left because the
        // place was missing or refused.
        const bool withoutItsPlace = s.SerialNumber < 0;
        r("TempAround", s.TempAround, FieldRange("TempAround"));
        r(QStringLiteral("ChimneySize"), s.ChimneySize, {0.0, 1.0});
        r(QStringLiteral("SectionPosition"), s.SectionPosition, {0.0, 2.0});
        for (int i = 0; i < 9; ++i)
            r(kKms[i], s.KMS[i], FieldRange(ResistanceCountKeys[i]));
        r("TempDelta", s.TempDelta, ResultRange);
        r("TempOut", s.TempOut, ResultRange);
        r("TempAver", s.TempAver, ResultRange);
        r("ExpenditoryVolume", s.ExpenditoryVolume, ResultRange);
        r("GasVelocity", s.GasVelocity, ResultRange);
        r("GasWeight", s.GasWeight, NonNegativeResultRange);
        r("KMSSum", s.KMSSum, NonNegativeResultRange);
        r("PressureLoss", s.PressureLoss, NonNegativeResultRange);
        const QDomElement material = e.firstChildElement(QStringLiteral("ChimneyMaterial"));
        QuorelModuleSkeleton::ReadChoiceAttribute(material, SectionFields().Choice("type"), QStringList(), s.Material.type,
                                                  &r.wellFormed);
        // The wall values come from the file and are not looked up in ChimneyMaterials, so a
        // material the table lacks keeps its own coefficients.
        s.Material.koeff = QuorelAuxiliary::ReadAttributeDoubleInRange(material, QStringLiteral("koeff"),
                                                                       QuorelAuxiliary::NonNegative, &r.wellFormed);
        s.Material.lamda = QuorelAuxiliary::ReadAttributeDoubleInRange(material, QStringLiteral("lamda"),
                                                                       QuorelAuxiliary::NonNegative, &r.wellFormed);
        // A bad number fails the whole read, yet its section is kept and the next ones are still
        // read. For a repeated name the first section stays, and the name is not added to
        // withoutPlace, where it would stand for that first section.
        read.wellFormed = read.wellFormed && r.wellFormed;
        // A name twice would lose the second section without a word.
        if (!data.Sections.insert(s).second)
            read.wellFormed = false;
        else if (withoutItsPlace)
            withoutPlace << s.Name;
    }
    // The first place after the highest one read. With places 0 and 4 stored and two sections
    // lacking one, next becomes 5 and they get 5 and 6; the gap from 1 to 3 is not filled. If no
    // section has a place, numbering starts at 0. SerialNumberRange ends at 1e6, so adding 1
    // cannot overflow.
    int next = 0;
    for (const ChimneySection& s : data.Sections)
        if (!withoutPlace.contains(s.Name))
            next = std::max(next, s.SerialNumber + 1);
    for (const QString& name : withoutPlace)
    {
        // A key with just the name is enough for the set's ordering. The lookup succeeds because a
        // name enters withoutPlace only after its section was inserted.
        auto it = data.Sections.find(ChimneySection(name));
        // Elements of a set are const, so the section is copied, changed and put back. The copy
        // has to come before erase, which destroys the element and invalidates the iterator.
        ChimneySection placed = *it;
        placed.SerialNumber = next++;
        data.Sections.erase(it);
        data.Sections.insert(placed);
    }
    return read.wellFormed;
}

} // namespace QuorelChimneyAerodynamics
