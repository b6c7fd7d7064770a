#pragma once

#include "ChoiceValue.h"
#include "CoolantDatabase.h"
#include "LayerData.h"
#include "LoopData.h"
#include "XmlValue.h"

#include <QString>
#include <QVariant>

#include <set>
#include <vector>

class QDomDocument;
class QDomElement;

namespace QuorelWarmSquare
{

// Results of the heat balance of an open area: the snowfall column (_sneg),
// the snow-transfer column (_perenos) and the accepted values after them.
struct CSnowMeltResult
{
    double Q_nagrev_sneg = 0.0;
    double Q_plav_sneg = 0.0;
    double Q_tal_sneg = 0.0;
    double Q_isp_sneg = 0.0;
    double Q_konv_sneg = 0.0;
    double Q_rad_sneg = 0.0;
    double Q_ud_sneg = 0.0;
    double Q_nagrev_perenos = 0.0;
    double Q_plav_perenos = 0.0;
    double Q_tal_perenos = 0.0;
    double Q_isp_perenos = 0.0;
    double Q_konv_perenos = 0.0;
    double Q_rad_perenos = 0.0;
    double Q_ud_perenos = 0.0;
    double Q_raschet = 0.0;     // W/m2, accepted required upward flux
    double Kpd = 0.0;           // upward share of the pipes' heat, a fraction
    double T_pl_MAX = 0.0;
    double T_plav_sneg = 0.0;
    double T_naled_sneg = 0.0;
    double T_pl_sneg = 0.0;
    double T_plav_perenos = 0.0;
    double T_naled_perenos = 0.0;
    double T_pl_perenos = 0.0;
    double Temp_tn = 0.0;       // required coolant temperature, °C
    double Temp_prin = 0.0;     // accepted coolant temperature (whole degrees), °C
    double Q_fakt_verh = 0.0;   // W/m2 delivered upwards at Temp_prin
    double Q_poln = 0.0;        // W/m2 of the pipes
    double Q_summ = 0.0;        // W of the whole area
    double Q_pog = 0.0;         // W per metre of pipe
};

// What lies under the area (only used off the ground).
struct CSquareDownsideData
{
    QString SquareDownsideType;
    double SquareDownsideK = 0.0; // m2 K/W
};

// What the area lies on: 1 on the ground, 0 on a slab or roof.
struct CSquareTypeData
{
    QString SquareTypeTypeS = QStringLiteral("По грунту");
    unsigned int SquareTypeTypeN = 1;
};

// One fence scheme with its snow coefficients.
class CSquareSchemeData
{
public:
    CSquareSchemeData() = default;
    // The number is truncated toward zero.
    CSquareSchemeData(const QString& description, double number, double k1, double k2,
                      const QString& picturePath, bool needDelOnHeight, bool withCover);
    CSquareSchemeData(const CSquareSchemeData& other) = default;
    CSquareSchemeData& operator=(const CSquareSchemeData& other) = default;

    QString Description = QStringLiteral("Без ограждений");
    unsigned int SquareSchemaID = 0;
    double K1 = 0.0;               // snow-transfer coefficient
    double K2 = 0.0;               // snowfall coefficient
    QString PicturePath;           // not stored in the project
    bool NeedDelOnHeight = true;   // K2 is divided by the fence height
    bool WithCover = false;        // canopy variant
};

typedef std::set<QuorelCoolantDatabase::CLoopData> TLoopSet;

// The open area of the snow-melting module: inputs, the chosen table
// entries, layers, loops and the heat-balance results.
class CSquareData
{
public:
    QString settlement;
    QString TempCalc = QStringLiteral("0");      // °C as text, "NO" while snow transfer is off
    double WinvelocitySnowFall = 0.0;            // m/s
    double WinvelocitySnowMove = 0.0;            // m/s
    double HumiditySnowFall = 0.0;               // %
    double HumidityTempCalc = 0.0;               // %
    double IntensitySnowFall = 0.0;              // m/h
    double IntensitySnowWind = 0.0;              // m3 per m per h
    double IntensitySnowMove = 0.0;              // m/h
    double TempSnowFall = 0.0;                   // °C
    double SquareWidth = 0.0;                    // m
    double SquareLength = 0.0;                   // m
    double SquareHeight = 0.0;                   // m, fence
    double SquareSquare = 0.0;                   // m2
    double LayerResistanceUnder = 0.0;           // m2 K/W
    double LayerResistanceOver = 0.0;            // m2 K/W
    double LayerResistanceUnderReduced = 0.0;    // m2 K/W, underside included
    double ResistancePipeReduced = 0.0;
    double TempDiff = 15.0;                      // K
    double PipeLengthCommon = 0.0;               // m
    double TemCalcUnderShowFall = 0.0;           // °C
    QString TemCalcUnderShowMove = QStringLiteral("0"); // °C as text or "NO"
    double CalcSnowLevelShowFall = 0.0;
    double CalcSnowLevelShowMove = 0.0;
    double KSize = 0.0;
    QString CoolantType = QStringLiteral("Раствор гликоля с температурой замерзания -30°C");
    QString PipeType = QStringLiteral("Металлопластиковые 20х2.0");
    double PipeDiamOutside = 0.0;                // mm
    double PipeDiamInside = 0.0;                 // mm
    double PipeUndulation = 0.0;                 // mm
    double PipeLambda = 0.0;                     // W/(m K)
    double PipeStep = 0.0;                       // cm
    bool SnowMoveEnabled = true;
    CSnowMeltResult Results;
    CSquareDownsideData Downside;
    CSquareTypeData SquareType;
    CSquareSchemeData Scheme;
    QuorelCoolantDatabase::CCoolantRow CoolantParams;
    QuorelMaterialDatabase::TLayerSet LayersUnder;
    QuorelMaterialDatabase::TLayerSet LayersOver;
    TLoopSet Loops;

    // The modification test: the set sizes and the scalar inputs; results,
    // table entries and the coolant row are not compared.
    bool operator==(const CSquareData& other) const;
    bool operator!=(const CSquareData& other) const { return !(*this == other); }
};

// The physical range of every number the record stores. The page field that
// takes a value and the reader of the project element use the same range, so
// what a page accepts the reader accepts back.
namespace Ranges
{
using QuorelAuxiliary::CValueRange;
constexpr CValueRange AirTemperature = QuorelAuxiliary::TemperatureRange; // °C
constexpr CValueRange WindSpeed{0.0, 100.0};                                 // m/s
constexpr CValueRange Humidity = QuorelAuxiliary::PercentRange;              // %
constexpr CValueRange SnowIntensity{0.0, 10.0};                              // m/h
constexpr CValueRange BlizzardIntensity{0.0, 1000.0};                        // m3 per m per h
// Width and length: their product stays within the area's range.
constexpr CValueRange SideLength{0.0, 1000.0};                               // m
constexpr CValueRange FenceHeight{0.0, 100.0};                               // m
constexpr CValueRange Area = QuorelAuxiliary::AreaRange;                     // m2
constexpr CValueRange PipeStep{0.0, 1000.0};                                 // cm
constexpr CValueRange PipeLength{0.0, 1e6};                                  // m
constexpr CValueRange PipeDiameter{0.0, 2000.0};                             // mm
constexpr CValueRange PipeRoughness{0.0, 100.0};                             // mm
constexpr CValueRange Conductivity{0.0, 1000.0};                             // W/(m K)
constexpr CValueRange LayerThickness = QuorelAuxiliary::LayerThicknessRange; // cm
constexpr CValueRange LayerConductivity = QuorelAuxiliary::LayerConductivityRange; // W/(m K)
constexpr CValueRange TempDiff{0.0, 100.0};                                  // K
constexpr CValueRange CoolantTemperature = QuorelAuxiliary::TemperatureRange; // °C
} // namespace Ranges

// TempCalc and TemCalcUnderShowMove hold this text while snow transfer is
// switched off; it is stored, never shown.
inline QString SnowMoveOffText() { return QStringLiteral("NO"); }
// A snow-transfer temperature as the page and the report show it: empty
// while snow transfer is switched off.
QString ShownTransferTemperature(const QString& stored);
// How the module shows its numbers, on its pages and in its reports alike
// (a report prints the text these give for a value); a value that is no
// finite number is an empty field.
// Step 1's numbers (the design climate, the area, the pipe): the digits
// they have up to InputMostDecimals, every further digit a value has (a
// snowfall of 0.005 m/h, a width of 12.34567 m), no tail of zeros (-3.5,
// 150); the fields are wide enough for them.
constexpr int InputMostDecimals = 4;
QString InputText(double value);
// Step 2's results (heat fluxes, temperatures, the efficiency in percent,
// the power): the digits they have up to three decimals, no tail of zeros
// (27.5, 3), small values with their significant digits.
QString ResultText(double value);
// The design layer of snow, m/h: the digits it has up to four decimals.
QString SnowLayerText(double value);
// The number of a snow-transfer temperature text (decimal point or comma,
// within the air-temperature range); false for the marker, an empty text
// (the value is missing) and anything else.
bool TransferTemperature(const QString& stored, double& value);

namespace XmlNames
{
inline QString Module() { return QStringLiteral("QuorelWarmSquare"); }
} // namespace XmlNames

// Writes one value element; a variant of an unsupported type is logged and
// the element is appended without a value.
void WriteValueElement(QDomDocument& doc, QDomElement& parent, const QString& name, const QVariant& value);

// Whether every result lies within the range its reader takes back: the
// fluxes the pipes deliver, the efficiency and the accepted flux not
// negative, the coolant temperatures those step 2 takes, every value
// finite and within what a project stores. The balance gives no other.
bool ResultsWithinRanges(const CSnowMeltResult& result);
// Whether the record holds the results of a heat balance worked on its
// inputs as they are: every result and both design snow layers a number.
// An input changed since, or a result the project stored that its reader
// refused, leaves them out of date (missing): shown and written empty until
// the user calculates again; the loops keep their stored results meanwhile.
bool ResultsCalculated(const CSquareData& data);
// The results out of date: every result and both snow layers missing.
void MarkResultsOutOfDate(CSquareData& data);
// Whether an element of the module's element holds a result of the heat
// balance (or a design snow layer).
bool ResultElement(const QString& name);
// Says, with the refusal of that element's attribute when it is the one
// noted, what the module took or kept in the refused value's place.
void SayTaken(const QDomElement& element, const QString& attribute, const QString& taken);
// The names a stored choice the list lacks (or an empty one) is kept as:
// the reader notes each (element, attribute, text, the choice's caption)
// for the module to say once.
using TKeptNames = std::vector<QuorelModuleSkeleton::CKeptName>;
void WriteSnowMeltResult(QDomDocument& doc, QDomElement& parent, const CSnowMeltResult& result);
void ReadSnowMeltResult(const QDomElement& parent, CSnowMeltResult& result, bool* wellFormed = nullptr);
void WriteSquareScheme(QDomDocument& doc, QDomElement& parent, const CSquareSchemeData& scheme);
void ReadSquareScheme(const QDomElement& parent, CSquareSchemeData& scheme, bool* wellFormed = nullptr,
                      TKeptNames* kept = nullptr);
void WriteSquareType(QDomDocument& doc, QDomElement& parent, const CSquareTypeData& type);
void ReadSquareType(const QDomElement& parent, CSquareTypeData& type, bool* wellFormed = nullptr,
                    TKeptNames* kept = nullptr);
void WriteSquareDownside(QDomDocument& doc, QDomElement& parent, const CSquareDownsideData& downside);
void ReadSquareDownside(const QDomElement& parent, CSquareDownsideData& downside, bool* wellFormed = nullptr,
                        TKeptNames* kept = nullptr);

// Appends the record's content to the module element the caller created.
void WriteSquareData(QDomDocument& doc, QDomElement& parent, const CSquareData& data);
// Whether two records would be written alike: every value the project
// stores the same. A page or dialog has changed the module when its record
// differs from the record as it was shown.
bool SameRecord(const CSquareData& a, const CSquareData& b);
// Reads the module element into the record. A value element that is absent
// (or has no value attribute) leaves the field as it was, so a record reset
// before the read keeps its new-project values; a null element changes
// nothing. A value that is no number (an empty one included), or lies
// outside its range (Ranges, the ranges the pages take: a negative width, a
// design temperature "nan", a base type other than 0 or 1, a flag other
// than 0 or 1, ...), is refused: the field keeps its value (empty for a
// snow-transfer temperature) and the result is false, for the module to
// mark its element malformed. The coolant's four properties are read
// together: one absent or refused leaves them all 0, to be looked up again
// (CompleteLoadedRecord). A climate value or a number of the pipe stored
// empty reads as missing. Layers and loops are added, the first element of
// a number stays.
// The choices (pipe, coolant, fence scheme, base, underside) and the
// canopy tick are read by the one reader rule of the module's field
// table: a name of the list is taken; one the list lacks, or an empty one,
// is kept as stored and noted in kept; the reference lists are those of
// lists (empty: every stored name kept). A choice element without its
// value leaves the field as it was.
struct CChoiceLists
{
    QStringList PipeTypes;
    QStringList Coolants;
};
bool ReadSquareData(const QDomElement& element, CSquareData& data, const CChoiceLists& lists = CChoiceLists(),
                    TKeptNames* kept = nullptr);

} // namespace QuorelWarmSquare
