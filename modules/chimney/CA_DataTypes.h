#pragma once

#include "XmlValue.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <limits>
#include <set>

namespace QuorelAuxiliary
{
class CProjectElementOutput;
class CProjectElementWriter;
} // namespace QuorelAuxiliary

namespace QuorelChimneyAerodynamics
{

// One range per quantity, shared by the field that takes the value and the
// reader of the project element.
using QuorelAuxiliary::CValueRange;
constexpr CValueRange PowerRange{0.0, 1e5};            // kW
// A fraction; above 1 for a condensing boiler on the lower calorific value.
constexpr CValueRange EfficiencyRange{0.0, 1.2};
constexpr CValueRange AirExcessRange{1.0, 10.0};
constexpr CValueRange GasTemperatureRange{0.0, 1500.0}; // degC at the heat generator
// Outdoor air and air around a section, degC.
constexpr CValueRange AirTemperatureRange = QuorelAuxiliary::TemperatureRange;
// Chimney height and the projections of a section, m.
constexpr CValueRange HeightRange = QuorelAuxiliary::LengthRange;
constexpr CValueRange SectionSizeRange{0.0, 20.0}; // sides and diameter, m
constexpr CValueRange ResistanceCountRange = QuorelAuxiliary::CountRange;
// The place of a section in the gas path, counted from 0 at the boiler.
constexpr CValueRange SerialNumberRange{0.0, 1e6, true};
// Results of the calculation: any finite number, or any that is not negative
// (lengths, volumes of the fuel, specific weight, resistances). Projects
// saved by earlier versions, whose cooling could take the gas below
// -273 degC on paper, may hold a negative gas volume and velocity; they are
// read as stored.
constexpr CValueRange ResultRange{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
constexpr CValueRange NonNegativeResultRange{0.0, std::numeric_limits<double>::max()};

// The wall material of a chimney section.
struct ChimneyMaterial
{
    QString type;
    double koeff = 0.0; // heat-transfer coefficient of the wall
    double lamda = 0.0; // friction factor of the wall

    bool operator<(const ChimneyMaterial& other) const { return type < other.type; }
};

// A fuel: lower calorific value (kcal per kg, or per m3 of a fuel measured
// by volume), flue-gas heat term of the cooling, flue-gas density at 0 degC
// (kg/m3), air per 1000 kcal (m3), volume factor.
struct Fuel
{
    QString name;
    double calorific = 0.0;
    double capacity = 0.0;
    double density = 0.0;
    double airFactor = 0.0;
    double volumeFactor = 0.0;
    // Measured by volume (a gas from the main): consumption in m3/h and the
    // air and products per m3 of fuel; otherwise in kg/h and per kg.
    bool byVolume = false;

    bool operator<(const Fuel& other) const { return name < other.name; }
};

using FuelTable = std::set<Fuel>;
using MaterialTable = std::set<ChimneyMaterial>;

// The seven fuels and five wall materials, ordered by name.
const FuelTable& Fuels();
const MaterialTable& ChimneyMaterials();
const Fuel* FindFuel(const QString& name);
const ChimneyMaterial* FindChimneyMaterial(const QString& type);

// The boiler and fuel inputs and the quantities derived from them.
struct FlueGasData
{
    QString FuelType;
    double TemperatureGas = 200.0;
    double TemperatureEnv = 20.0;
    double BurningVolumeNorm = 0.0;
    double BurningVolumeSpecific = 0.0;
    double AirRequirement = 0.0;
    double Expenditory = 0.0;

    FlueGasData();
    bool operator==(const FlueGasData& other) const;
};

struct ChimneySection
{
    QString Name;
    double PosLengthTotal = 0.0;
    double PosLengthHorz = 0.0;
    double PosLengthVert = 0.0;
    double SizeA = 0.0;
    double SizeB = 0.0;
    double SizeD = 0.0;
    double SizeTotal = 0.0;
    double TempAround = 20.0;
    int SerialNumber = -1;
    int KMS[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    double TempDelta = 0.0;
    double TempOut = 0.0;
    double TempAver = 0.0;
    double ExpenditoryVolume = 0.0;
    double GasVelocity = 0.0;
    double GasWeight = 0.0;
    double KMSSum = 0.0;
    double PressureLoss = 0.0;
    int ChimneySize = 0;     // 0 round, 1 square or rectangular
    int SectionPosition = 0; // 0 vertical, 1 horizontal, 2 inclined
    ChimneyMaterial Material;

    explicit ChimneySection(const QString& name = QString()) : Name(name) {}
    bool operator<(const ChimneySection& other) const { return Name < other.Name; }
    bool SameValues(const ChimneySection& other) const;
};

using SectionSet = std::set<ChimneySection>;

struct ChimneyData : FlueGasData
{
    SectionSet Sections;
    double Power = 0.0;
    double KPD = 0.92;
    double AirExcess = 1.4;
    double ChimneyHeight = 0.0;
    double PressureLossTotal = 0.0;
    double TempAver = 0.0;
    double SelfDraft = 0.0;

    // The modified test: section counts, flue-gas part and the page values.
    bool operator==(const ChimneyData& other) const;
    bool operator!=(const ChimneyData& other) const { return !(*this == other); }
};

// Every value equal, the sections' contents included (the project's
// modified test).
bool SameChimneyData(const ChimneyData& a, const ChimneyData& b);

QString ChimneyElementName();
// The module element's children appended to element.
void WriteChimneyElement(QDomDocument& document, QDomElement& element, const ChimneyData& data);
// The module element as the project file holds it, written straight as
// text (no document is built): into a writer, a piece at a time into an
// output, or as one text.
void WriteChimneyElementTo(QuorelAuxiliary::CProjectElementWriter& writer, const ChimneyData& data);
void WriteChimneyElementTo(QuorelAuxiliary::CProjectElementOutput& output, const ChimneyData& data);
QString ChimneyElementText(const ChimneyData& data);
// A section as the module element holds it, as one text.
QString SectionText(const ChimneySection& section);
// Reads the (present) element into data, which holds the new-project values
// beforehand; a value missing from the element keeps them. False when a
// number was out of its range or no number.
bool ReadChimneyElement(const QDomElement& element, ChimneyData& data);

} // namespace QuorelChimneyAerodynamics
