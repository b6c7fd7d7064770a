#include "WS_DataTypes.h"

#include "FieldValue.h"

#include "WS_Fields.h"

#include "ProjectElementWriter.h"

#include "ClimateRecords.h"
#include "ReferenceRanges.h"
#include "SL_SurfaceXml.h"
#include "SL_TableRows.h"
#include "UserNumber.h"
#include "XmlValue.h"

#include <QDomDocument>
#include <QDomElement>

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <map>
#include <cmath>
#include <iterator>

namespace QuorelWarmSquare
{

CSquareSchemeData::CSquareSchemeData(const QString& description, double number, double k1, double k2,
                                     const QString& picturePath, bool needDelOnHeight, bool withCover)
    : Description(description)
    , SquareSchemaID(number > 0.0 ? static_cast<unsigned int>(number) : 0u)
    , K1(k1)
    , K2(k2)
    , PicturePath(picturePath)
    , NeedDelOnHeight(needDelOnHeight)
    , WithCover(withCover)
{
}

bool CSquareData::operator==(const CSquareData& o) const
{
    if (LayersUnder.size() != o.LayersUnder.size() || LayersOver.size() != o.LayersOver.size()
        || Loops.size() != o.Loops.size())
        return false;
    return settlement == o.settlement && TempCalc == o.TempCalc && WinvelocitySnowFall == o.WinvelocitySnowFall
        && WinvelocitySnowMove == o.WinvelocitySnowMove && HumiditySnowFall == o.HumiditySnowFall
        && HumidityTempCalc == o.HumidityTempCalc && IntensitySnowFall == o.IntensitySnowFall
        && IntensitySnowWind == o.IntensitySnowWind && IntensitySnowMove == o.IntensitySnowMove
        && TempSnowFall == o.TempSnowFall && SquareWidth == o.SquareWidth && SquareLength == o.SquareLength
        && SquareHeight == o.SquareHeight && SquareSquare == o.SquareSquare
        && LayerResistanceUnder == o.LayerResistanceUnder && LayerResistanceOver == o.LayerResistanceOver
        && LayerResistanceUnderReduced == o.LayerResistanceUnderReduced
        && ResistancePipeReduced == o.ResistancePipeReduced && TempDiff == o.TempDiff
        && PipeLengthCommon == o.PipeLengthCommon && TemCalcUnderShowFall == o.TemCalcUnderShowFall
        && TemCalcUnderShowMove == o.TemCalcUnderShowMove && CalcSnowLevelShowFall == o.CalcSnowLevelShowFall
        && CalcSnowLevelShowMove == o.CalcSnowLevelShowMove && KSize == o.KSize && CoolantType == o.CoolantType
        && PipeType == o.PipeType && PipeDiamOutside == o.PipeDiamOutside && PipeDiamInside == o.PipeDiamInside
        && PipeUndulation == o.PipeUndulation && PipeLambda == o.PipeLambda && PipeStep == o.PipeStep
        && SnowMoveEnabled == o.SnowMoveEnabled;
}

QString ShownTransferTemperature(const QString& stored)
{
    return stored == SnowMoveOffText() ? QString() : stored;
}

QString InputText(double value)
{
    return QuorelModuleSkeleton::FieldValueText(value, InputMostDecimals);
}

QString ResultText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

QString SnowLayerText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 4);
}

bool TransferTemperature(const QString& stored, double& value)
{
    double number = 0.0;
    if (!QuorelAuxiliary::ReadUserDouble(stored, number) || number < Ranges::AirTemperature.minimum
        || number > Ranges::AirTemperature.maximum)
        return false;
    value = number;
    return true;
}

void WriteValueElement(QDomDocument& doc, QDomElement& parent, const QString& name, const QVariant& value)
{
    QuorelAuxiliary::WriteValueElement(doc, parent, name, value, "WS_DataTypes", __LINE__);
}

namespace
{

// The "value" attribute of the first child of that name; false when the
// element or its attribute is absent.
bool FindValue(const QDomElement& parent, const QString& name, QString& text)
{
    const QDomElement element = parent.firstChildElement(name);
    if (element.isNull() || !element.hasAttribute(QStringLiteral("value")))
        return false;
    text = element.attribute(QStringLiteral("value"));
    return true;
}

void ReadText(const QDomElement& parent, const QString& name, QString& field)
{
    QString text;
    if (FindValue(parent, name, text))
        field = text;
}

// A choice of the field table by the one reader rule; an element without
// its value leaves the field as it was.
void ReadChoice(const QDomElement& parent, const char* key, const QStringList& names, QString& field,
                bool* wellFormed, TKeptNames* kept)
{
    QString text;
    if (!FindValue(parent, QLatin1String(key), text))
        return;
    QuorelModuleSkeleton::ReadChoiceValue(parent, Fields().Choice(key), names, field, wellFormed, kept);
}

using QuorelAuxiliary::CValueRange;

// Fence schemes are numbered 1 to 9 and 11 to 99 (0 before one is chosen);
// the coefficients of the schemes lie within 0 and 1;
// the base type is 0 (on a slab) or 1 (on the ground).
constexpr CValueRange SchemeIdRange{0.0, 99.0};
constexpr CValueRange CoefficientRange{0.0, 1.0};
constexpr CValueRange BaseTypeRange{0.0, 1.0};

// Present values are range-checked: one outside its range, or text that is
// no finite number (an empty value included), is refused (noted, clears
// *wellFormed) and leaves the field as it was, the new project's value. An
// absent value leaves the field alone.
void ReadDouble(const QDomElement& parent, const QString& name, double& field, CValueRange range,
                bool* wellFormed)
{
    QString text;
    if (FindValue(parent, name, text))
        field = QuorelAuxiliary::ReadValueDoubleInRange(parent, name, range, wellFormed, field);
}

// A climate value (or a number of the pipe) may be stored empty: the
// database lacks it and the user has not typed one, so it stays missing.
void ReadMaybeMissing(const QDomElement& parent, const QString& name, double& field, CValueRange range,
                 bool* wellFormed)
{
    QString text;
    if (FindValue(parent, name, text) && text.trimmed().isEmpty())
        field = QuorelClimateDatabase::MissingClimateValue;
    else
        ReadDouble(parent, name, field, range, wellFormed);
}

void ReadUInt(const QDomElement& parent, const QString& name, unsigned int& field, CValueRange range,
              bool* wellFormed)
{
    QString text;
    if (FindValue(parent, name, text))
        field = static_cast<unsigned int>(
            QuorelAuxiliary::ReadValueIntInRange(parent, name, range, wellFormed, static_cast<int>(field)));
}

// A flag is written 1 or 0; anything else is refused, clears *wellFormed
// and leaves the flag as it was.
constexpr CValueRange FlagRange{0.0, 1.0};

void ReadBool(const QDomElement& parent, const QString& name, bool& field, bool* wellFormed)
{
    QString text;
    if (FindValue(parent, name, text))
        field = QuorelAuxiliary::ReadValueIntInRange(parent, name, FlagRange, wellFormed, field ? 1 : 0) != 0;
}

// A snow-transfer temperature: a number within the air-temperature range,
// the marker of a switched-off transfer, or empty (missing) as stored; any
// other text reads empty, clears *wellFormed and is noted with its element.
void ReadTransferTemperature(const QDomElement& parent, const QString& name, QString& field, bool* wellFormed)
{
    QString text;
    if (!FindValue(parent, name, text))
        return;
    double value = 0.0;
    if (text == SnowMoveOffText() || text.trimmed().isEmpty() || TransferTemperature(text, value))
    {
        field = text;
        return;
    }
    field.clear();
    *wellFormed = false;
    const CValueRange range = Ranges::AirTemperature;
    QuorelAuxiliary::NoteReadRefusal(parent.firstChildElement(name), QStringLiteral("value"), text, &range);
}

struct CResultField
{
    const char* name;
    double CSnowMeltResult::*member;
    CValueRange range;
};

// What a result may be, for the reader and the balance alike: the
// fluxes of the two columns as they come (a warm humid air gives a
// negative evaporation), the coolant temperatures those step 2 takes, and
// the accepted flux, the efficiency and the heat the pipes deliver (per
// square metre, per metre of pipe, of the whole area) never negative:
// the loops are worked out from them.
constexpr CValueRange AnyResult = QuorelAuxiliary::AnyValue;
constexpr CValueRange Delivered = QuorelAuxiliary::NonNegative;

// The result fields in the order of the project file (T_pl_MAX last).
const CResultField ResultFields[] = {
    {"Q_nagrev_sneg", &CSnowMeltResult::Q_nagrev_sneg, AnyResult},
    {"Q_plav_sneg", &CSnowMeltResult::Q_plav_sneg, AnyResult},
    {"Q_tal_sneg", &CSnowMeltResult::Q_tal_sneg, AnyResult},
    {"Q_isp_sneg", &CSnowMeltResult::Q_isp_sneg, AnyResult},
    {"Q_konv_sneg", &CSnowMeltResult::Q_konv_sneg, AnyResult},
    {"Q_rad_sneg", &CSnowMeltResult::Q_rad_sneg, AnyResult},
    {"Q_ud_sneg", &CSnowMeltResult::Q_ud_sneg, AnyResult},
    {"Q_nagrev_perenos", &CSnowMeltResult::Q_nagrev_perenos, AnyResult},
    {"Q_plav_perenos", &CSnowMeltResult::Q_plav_perenos, AnyResult},
    {"Q_tal_perenos", &CSnowMeltResult::Q_tal_perenos, AnyResult},
    {"Q_isp_perenos", &CSnowMeltResult::Q_isp_perenos, AnyResult},
    {"Q_konv_perenos", &CSnowMeltResult::Q_konv_perenos, AnyResult},
    {"Q_rad_perenos", &CSnowMeltResult::Q_rad_perenos, AnyResult},
    {"Q_ud_perenos", &CSnowMeltResult::Q_ud_perenos, AnyResult},
    {"Q_raschet", &CSnowMeltResult::Q_raschet, Delivered},
    {"Kpd", &CSnowMeltResult::Kpd, Delivered},
    {"T_plav_sneg", &CSnowMeltResult::T_plav_sneg, AnyResult},
    {"T_naled_sneg", &CSnowMeltResult::T_naled_sneg, AnyResult},
    {"T_pl_sneg", &CSnowMeltResult::T_pl_sneg, AnyResult},
    {"T_plav_perenos", &CSnowMeltResult::T_plav_perenos, AnyResult},
    {"T_naled_perenos", &CSnowMeltResult::T_naled_perenos, AnyResult},
    {"T_pl_perenos", &CSnowMeltResult::T_pl_perenos, AnyResult},
    {"Temp_tn", &CSnowMeltResult::Temp_tn, Ranges::CoolantTemperature},
    {"Temp_prin", &CSnowMeltResult::Temp_prin, Ranges::CoolantTemperature},
    {"Q_fakt_verh", &CSnowMeltResult::Q_fakt_verh, Delivered},
    {"Q_poln", &CSnowMeltResult::Q_poln, Delivered},
    {"Q_summ", &CSnowMeltResult::Q_summ, Delivered},
    {"Q_pog", &CSnowMeltResult::Q_pog, Delivered},
    {"T_pl_MAX", &CSnowMeltResult::T_pl_MAX, AnyResult},
};

void ReadLayers(const QDomElement& parent, const QString& name, QuorelMaterialDatabase::TLayerSet& layers,
                bool* wellFormed)
{
    // Thickness and conductivity within the ranges of every layer, those the
    // layer tables take; a layer whose number is refused keeps its place
    // after the others rather than being lost.
    if (!QuorelMaterialDatabase::ReadLayerSet(parent, name, layers) && wellFormed)
        *wellFormed = false;
}

// The coolant's properties are one row of the coolant database: all four
// values read, or (one missing or refused) none, so the row is looked up
// again for the record's coolant (CompleteLoadedRecord).
void ReadCoolantRow(const QDomElement& e, QuorelCoolantDatabase::CCoolantRow& row, bool* wellFormed)
{
    using namespace QuorelAuxiliary;
    const QString names[] = {QStringLiteral("CoolantParams_C"), QStringLiteral("CoolantParams_R"),
                             QStringLiteral("CoolantParams_T"), QStringLiteral("CoolantParams_V")};
    QString text;
    if (std::none_of(std::begin(names), std::end(names),
                     [&](const QString& name) { return FindValue(e, name, text); }))
        return; // an element of before the properties were stored keeps the new project's row
    bool complete = true;
    QuorelCoolantDatabase::CCoolantRow read;
    // The heat capacity is a liquid's, within the range the coolant
    // database takes (a row of 2.5 J/(kg K) would give the loops flows and
    // losses past anything a project holds); 0 is a row the database could
    // not give, to be looked up again.
    const QuorelDatabase::CNumberRange& liquid = QuorelDatabase::Ranges::CoolantHeatCapacity;
    if (FindValue(e, names[0], text) && ParseDouble(text, -1.0) == 0.0)
        read.C = 0.0;
    else
        read.C = ReadValueDoubleInRange(e, names[0], CValueRange{liquid.min, liquid.max}, &complete, -1.0);
    // A density or a viscosity is above 0, as the coolant database holds
    // them: 0 beside a heat capacity is no liquid's, refused and said (the
    // loops would take no velocity and no loss from it). A row the database
    // could not give is all 0.
    const auto positive = [&](const QString& name) {
        const double value = ReadValueDoubleInRange(e, name, NonNegative, &complete, -1.0);
        if (value == 0.0 && read.C > 0.0 && FindValue(e, name, text))
        {
            complete = false;
            NoteReadRefusal(e.firstChildElement(name), QStringLiteral("value"), text, nullptr,
                            QCoreApplication::translate("WS_DataTypes", "значение %1 не больше 0, а у теплоносителя "
                                                                        "оно больше 0")
                                .arg(text.trimmed()));
        }
        return value;
    };
    read.RO = positive(names[1]);
    read.T = ReadValueIntInRange(e, names[2], TemperatureRange, &complete, INT_MIN);
    read.VZK = positive(names[3]);
    const bool missing = read.C <= 0.0 || read.RO <= 0.0 || read.T == INT_MIN || read.VZK <= 0.0;
    if (!complete)
        *wellFormed = false;
    row = complete && !missing ? read : QuorelCoolantDatabase::CCoolantRow();
}

QString LoopText(const char* text)
{
    return QCoreApplication::translate("WS_DataTypes", text);
}

QString Metres(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

// The loops as the area has them, each said where it is not and mended as
// said:
// - the loops of one collector share its diameter, that of its first loop
//   (in loop order, as the collectors are worked out): a loop that stores
//   another one is refused, naming the loop, the diameter it stores and the
//   one it takes;
// - a loop length the loop reader refused is the length of the loop's pipe
//   the project stores (its zone lengths, or its gross length less the
//   lead-in sections), said, so that the loop's stored results hold;
// - the area has one zone: a loop whose zone lengths are both 0 lies wholly
//   in it, said with the length it takes.
bool LoopsAgree(const QDomElement& e, TLoopSet& loops)
{
    bool agree = true;
    std::map<unsigned int, double> collectorDiameter;
    std::map<unsigned int, unsigned int> collectorFirstLoop;
    for (const QuorelCoolantDatabase::CLoopData& loop : loops)
        if (collectorDiameter.emplace(loop.IdCollector, loop.DiamCollector).second)
            collectorFirstLoop.emplace(loop.IdCollector, loop.LoopId);
    for (QDomElement element = e.firstChildElement(QStringLiteral("Loop")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Loop")))
    {
        const auto found =
            loops.find(QuorelCoolantDatabase::CLoopData(element.attribute(QStringLiteral("LoopId")).toUInt()));
        if (found == loops.end())
            continue;
        QuorelCoolantDatabase::CLoopData loop = *found;
        const double diameter = collectorDiameter.at(loop.IdCollector);
        if (loop.DiamCollector != diameter)
        {
            agree = false;
            const QString attribute = QStringLiteral("DiamCollector");
            QuorelAuxiliary::NoteReadRefusal(
                element, attribute, element.attribute(attribute), nullptr,
                LoopText("петля %1 хранит диаметр коллектора %2 мм, петля %3 того же коллектора %4 — %5 мм, "
                         "а у коллектора один диаметр")
                    .arg(loop.LoopId)
                    .arg(element.attribute(attribute))
                    .arg(collectorFirstLoop.at(loop.IdCollector))
                    .arg(loop.IdCollector)
                    .arg(QuorelAuxiliary::ShownValue(diameter, 3)));
            SayTaken(element, attribute,
                     LoopText("петле %1 принят диаметр коллектора %2 петли %3, %4 мм")
                         .arg(loop.LoopId)
                         .arg(loop.IdCollector)
                         .arg(collectorFirstLoop.at(loop.IdCollector))
                         .arg(QuorelAuxiliary::ShownValue(diameter, 3)));
            loop.DiamCollector = diameter;
        }
        const QString lengthText = element.attribute(QStringLiteral("LoopLength"));
        bool isNumber = false;
        const double length = lengthText.trimmed().toDouble(&isNumber);
        const bool lengthRefused = element.hasAttribute(QStringLiteral("LoopLength"))
            && (!isNumber || !std::isfinite(length) || length < QuorelAuxiliary::LengthRange.minimum
            || length > QuorelAuxiliary::LengthRange.maximum);
        if (lengthRefused)
        {
            agree = false;
            const double zones = loop.PipeLengthM + loop.PipeLengthR;
            const double gross = loop.LoopLengthSumm - loop.SectionsLeadingLength;
            const double pipe = zones > 0.0 ? zones : gross > 0.0 ? gross : 0.0;
            if (pipe > 0.0 && pipe <= QuorelAuxiliary::LengthRange.maximum)
            {
                loop.LoopLength = pipe;
                SayTaken(element, QStringLiteral("LoopLength"),
                         LoopText("петле %1 принята длина %2 м — длина её трубы, записанная в проекте; "
                                  "результаты петли сохранены")
                             .arg(loop.LoopId)
                             .arg(Metres(pipe)));
            }
            else
            {
                SayTaken(element, QStringLiteral("LoopLength"),
                         LoopText("длина петли %1 не известна: петля пересчитывается с длиной 0 м, её нагрузка, "
                                  "расход, скорость и потери давления — 0")
                             .arg(loop.LoopId));
            }
        }
        else if (loop.PipeLengthM == 0.0 && loop.PipeLengthR == 0.0 && loop.LoopLength > 0.0)
        {
            agree = false;
            const QString attribute = QStringLiteral("PipeLengthM");
            QuorelAuxiliary::NoteReadRefusal(
                element, attribute, element.attribute(attribute), nullptr,
                LoopText("у петли %1 длиной %2 м длина трубы в зоне 0 м, а у площадки одна зона, и петля лежит в ней "
                         "целиком")
                    .arg(loop.LoopId)
                    .arg(Metres(loop.LoopLength)));
            SayTaken(element, attribute,
                     LoopText("петле %1 принята длина трубы в зоне %2 м, длина петли")
                         .arg(loop.LoopId)
                         .arg(Metres(loop.LoopLength)));
            loop.PipeLengthM = loop.LoopLength;
        }
        loops.erase(found);
        loops.insert(loop);
    }
    return agree;
}

} // namespace

bool ResultsWithinRanges(const CSnowMeltResult& result)
{
    for (const CResultField& field : ResultFields)
    {
        const double value = result.*field.member;
        if (!(value >= field.range.minimum && value <= field.range.maximum))
            return false;
    }
    return true;
}

void SayTaken(const QDomElement& element, const QString& attribute, const QString& taken)
{
    QuorelAuxiliary::CReadRefusal noted;
    if (!element.isNull() && QuorelAuxiliary::LastReadRefusal(&noted)
        && noted.element == QuorelAuxiliary::ElementPath(element) && noted.attribute == attribute
        && noted.text == element.attribute(attribute) && noted.taken.isEmpty())
        QuorelAuxiliary::NoteReadRefusalTaken(taken);
}

bool ResultElement(const QString& name)
{
    for (const CResultField& field : ResultFields)
        if (name == QLatin1String(field.name))
            return true;
    return name == QLatin1String("CalcSnowLevelShowFall") || name == QLatin1String("CalcSnowLevelShowMove");
}

bool ResultsCalculated(const CSquareData& data)
{
    for (const CResultField& field : ResultFields)
        if (!std::isfinite(data.Results.*field.member))
            return false;
    return std::isfinite(data.CalcSnowLevelShowFall) && std::isfinite(data.CalcSnowLevelShowMove);
}

void MarkResultsOutOfDate(CSquareData& data)
{
    for (const CResultField& field : ResultFields)
        data.Results.*field.member = QuorelClimateDatabase::MissingClimateValue;
    data.CalcSnowLevelShowFall = QuorelClimateDatabase::MissingClimateValue;
    data.CalcSnowLevelShowMove = QuorelClimateDatabase::MissingClimateValue;
}

void WriteSnowMeltResult(QDomDocument& doc, QDomElement& parent, const CSnowMeltResult& result)
{
    // A result out of date is written empty.
    for (const CResultField& field : ResultFields)
        if (std::isfinite(result.*field.member))
            WriteValueElement(doc, parent, QLatin1String(field.name), result.*field.member);
        else
            WriteValueElement(doc, parent, QLatin1String(field.name), QString());
}

void ReadSnowMeltResult(const QDomElement& parent, CSnowMeltResult& result, bool* wellFormed)
{
    // A result stored empty is out of date (missing) as stored; one that
    // is refused is said and out of date too, never the new project's 0 in
    // its place (the loops would be worked out with it).
    bool ignored = true;
    for (const CResultField& field : ResultFields)
    {
        QString text;
        if (!FindValue(parent, QLatin1String(field.name), text))
            continue;
        if (text.trimmed().isEmpty())
            result.*field.member = QuorelClimateDatabase::MissingClimateValue;
        else
            result.*field.member = QuorelAuxiliary::ReadValueDoubleInRange(
                parent, QLatin1String(field.name), field.range, wellFormed ? wellFormed : &ignored,
                QuorelClimateDatabase::MissingClimateValue);
    }
}

void WriteSquareScheme(QDomDocument& doc, QDomElement& parent, const CSquareSchemeData& scheme)
{
    WriteValueElement(doc, parent, QStringLiteral("SquareSchemaID"), scheme.SquareSchemaID);
    WriteValueElement(doc, parent, QStringLiteral("K1"), scheme.K1);
    WriteValueElement(doc, parent, QStringLiteral("K2"), scheme.K2);
    WriteValueElement(doc, parent, QStringLiteral("WithCover"), scheme.WithCover);
    WriteValueElement(doc, parent, QStringLiteral("Description"), scheme.Description);
    WriteValueElement(doc, parent, QStringLiteral("NeedDelOnHeight"), scheme.NeedDelOnHeight);
}

void ReadSquareScheme(const QDomElement& parent, CSquareSchemeData& scheme, bool* wellFormed, TKeptNames* kept)
{
    bool ignored = true;
    bool* ok = wellFormed ? wellFormed : &ignored;
    ReadUInt(parent, QStringLiteral("SquareSchemaID"), scheme.SquareSchemaID, SchemeIdRange, ok);
    ReadDouble(parent, QStringLiteral("K1"), scheme.K1, CoefficientRange, ok);
    ReadDouble(parent, QStringLiteral("K2"), scheme.K2, CoefficientRange, ok);
    QuorelModuleSkeleton::ReadFlagValue(parent, Fields().Flag("WithCover"), scheme.WithCover, ok);
    ReadChoice(parent, "Description", QStringList(), scheme.Description, ok, kept);
    ReadBool(parent, QStringLiteral("NeedDelOnHeight"), scheme.NeedDelOnHeight, ok);
}

void WriteSquareType(QDomDocument& doc, QDomElement& parent, const CSquareTypeData& type)
{
    WriteValueElement(doc, parent, QStringLiteral("SquareTypeTypeS"), type.SquareTypeTypeS);
    WriteValueElement(doc, parent, QStringLiteral("SquareTypeTypeN"), type.SquareTypeTypeN);
}

void ReadSquareType(const QDomElement& parent, CSquareTypeData& type, bool* wellFormed, TKeptNames* kept)
{
    bool ignored = true;
    bool* ok = wellFormed ? wellFormed : &ignored;
    ReadChoice(parent, "SquareTypeTypeS", QStringList(), type.SquareTypeTypeS, ok, kept);
    ReadUInt(parent, QStringLiteral("SquareTypeTypeN"), type.SquareTypeTypeN, BaseTypeRange, ok);
}

void WriteSquareDownside(QDomDocument& doc, QDomElement& parent, const CSquareDownsideData& downside)
{
    WriteValueElement(doc, parent, QStringLiteral("SquareDownsideType"), downside.SquareDownsideType);
    WriteValueElement(doc, parent, QStringLiteral("SquareDownsideK"), downside.SquareDownsideK);
}

void ReadSquareDownside(const QDomElement& parent, CSquareDownsideData& downside, bool* wellFormed,
                        TKeptNames* kept)
{
    bool ignored = true;
    bool* ok = wellFormed ? wellFormed : &ignored;
    ReadChoice(parent, "SquareDownsideType", QStringList(), downside.SquareDownsideType, ok, kept);
    ReadDouble(parent, QStringLiteral("SquareDownsideK"), downside.SquareDownsideK, QuorelAuxiliary::NonNegative, ok);
}

namespace
{

// A value the database lacks (a climate value, the numbers of a pipe not
// found) and the user has not typed is written empty, never as a number,
// and read back as missing.
void WriteMaybeMissing(QDomDocument& doc, QDomElement& parent, const QString& name, double value)
{
    if (QuorelClimateDatabase::ClimateValueKnown(value) && std::isfinite(value))
        WriteValueElement(doc, parent, name, value);
    else
        WriteValueElement(doc, parent, name, QString());
}

} // namespace

void WriteSquareData(QDomDocument& doc, QDomElement& parent, const CSquareData& d)
{
    WriteValueElement(doc, parent, QStringLiteral("TempCalc"), d.TempCalc);
    WriteMaybeMissing(doc, parent, QStringLiteral("WinvelocitySnowFall"), d.WinvelocitySnowFall);
    WriteMaybeMissing(doc, parent, QStringLiteral("WinvelocitySnowMove"), d.WinvelocitySnowMove);
    WriteMaybeMissing(doc, parent, QStringLiteral("HumiditySnowFall"), d.HumiditySnowFall);
    WriteMaybeMissing(doc, parent, QStringLiteral("HumidityTempCalc"), d.HumidityTempCalc);
    WriteMaybeMissing(doc, parent, QStringLiteral("IntensitySnowFall"), d.IntensitySnowFall);
    WriteMaybeMissing(doc, parent, QStringLiteral("IntensitySnowWind"), d.IntensitySnowWind);
    WriteValueElement(doc, parent, QStringLiteral("IntensitySnowMove"), d.IntensitySnowMove);
    WriteMaybeMissing(doc, parent, QStringLiteral("TempSnowFall"), d.TempSnowFall);
    WriteValueElement(doc, parent, QStringLiteral("SquareWidth"), d.SquareWidth);
    WriteValueElement(doc, parent, QStringLiteral("SquareLength"), d.SquareLength);
    WriteValueElement(doc, parent, QStringLiteral("SquareHeight"), d.SquareHeight);
    WriteValueElement(doc, parent, QStringLiteral("SquareSquare"), d.SquareSquare);
    WriteValueElement(doc, parent, QStringLiteral("KSize"), d.KSize);
    WriteMaybeMissing(doc, parent, QStringLiteral("PipeDiamOutside"), d.PipeDiamOutside);
    WriteMaybeMissing(doc, parent, QStringLiteral("PipeDiamInside"), d.PipeDiamInside);
    WriteMaybeMissing(doc, parent, QStringLiteral("PipeUndulation"), d.PipeUndulation);
    WriteMaybeMissing(doc, parent, QStringLiteral("PipeLambda"), d.PipeLambda);
    WriteValueElement(doc, parent, QStringLiteral("PipeStep"), d.PipeStep);
    WriteMaybeMissing(doc, parent, QStringLiteral("TemCalcUnderShowFall"), d.TemCalcUnderShowFall);
    WriteValueElement(doc, parent, QStringLiteral("TemCalcUnderShowMove"), d.TemCalcUnderShowMove);
    WriteMaybeMissing(doc, parent, QStringLiteral("CalcSnowLevelShowFall"), d.CalcSnowLevelShowFall);
    WriteMaybeMissing(doc, parent, QStringLiteral("CalcSnowLevelShowMove"), d.CalcSnowLevelShowMove);
    WriteValueElement(doc, parent, QStringLiteral("SnowMoveEnabled"), d.SnowMoveEnabled);
    WriteValueElement(doc, parent, QStringLiteral("settlement"), d.settlement);
    WriteValueElement(doc, parent, QStringLiteral("CoolantType"), d.CoolantType);
    WriteValueElement(doc, parent, QStringLiteral("PipeType"), d.PipeType);
    WriteValueElement(doc, parent, QStringLiteral("LayerResistanceUnder"), d.LayerResistanceUnder);
    WriteValueElement(doc, parent, QStringLiteral("LayerResistanceOver"), d.LayerResistanceOver);
    WriteValueElement(doc, parent, QStringLiteral("LayerResistanceUnderReduced"), d.LayerResistanceUnderReduced);
    WriteValueElement(doc, parent, QStringLiteral("ResistancePipeReduced"), d.ResistancePipeReduced);
    WriteValueElement(doc, parent, QStringLiteral("TempDiff"), d.TempDiff);
    WriteValueElement(doc, parent, QStringLiteral("PipeLengthCommon"), d.PipeLengthCommon);
    WriteValueElement(doc, parent, QStringLiteral("CoolantParams_C"), d.CoolantParams.GetC());
    WriteValueElement(doc, parent, QStringLiteral("CoolantParams_R"), d.CoolantParams.GetRO());
    WriteValueElement(doc, parent, QStringLiteral("CoolantParams_T"), d.CoolantParams.GetT());
    WriteValueElement(doc, parent, QStringLiteral("CoolantParams_V"), d.CoolantParams.GetVZK());
    WriteSnowMeltResult(doc, parent, d.Results);
    WriteSquareScheme(doc, parent, d.Scheme);
    WriteSquareType(doc, parent, d.SquareType);
    WriteSquareDownside(doc, parent, d.Downside);
    QuorelAuxiliary::AppendWrittenElement(parent, [&d](QuorelAuxiliary::CProjectElementWriter& writer) {
        QuorelSurfaceLoops::WriteLayerElements(writer, QStringLiteral("LayerMaterialOver"), d.LayersOver);
        QuorelSurfaceLoops::WriteLayerElements(writer, QStringLiteral("LayerMaterialUnder"), d.LayersUnder);
        QuorelSurfaceLoops::WriteLoopElements(writer, d.Loops);
    });
}

namespace
{

QString RecordText(const CSquareData& d)
{
    QDomDocument document;
    QDomElement element = document.createElement(XmlNames::Module());
    document.appendChild(element);
    WriteSquareData(document, element, d);
    return document.toString();
}

} // namespace

bool SameRecord(const CSquareData& a, const CSquareData& b)
{
    return RecordText(a) == RecordText(b);
}

bool ReadSquareData(const QDomElement& e, CSquareData& d, const CChoiceLists& lists, TKeptNames* kept)
{
    if (e.isNull())
        return true;
    using namespace QuorelAuxiliary;
    bool ok = true;
    const auto number = [&](const char* name, double& field, CValueRange range) {
        ReadDouble(e, QLatin1String(name), field, range, &ok);
    };
    const auto maybeMissing = [&](const char* name, double& field, CValueRange range) {
        ReadMaybeMissing(e, QLatin1String(name), field, range, &ok);
    };
    ReadTransferTemperature(e, QStringLiteral("TempCalc"), d.TempCalc, &ok);
    maybeMissing("WinvelocitySnowFall", d.WinvelocitySnowFall, FieldRange("WinvelocitySnowFall"));
    maybeMissing("WinvelocitySnowMove", d.WinvelocitySnowMove, FieldRange("WinvelocitySnowMove"));
    maybeMissing("HumiditySnowFall", d.HumiditySnowFall, FieldRange("HumiditySnowFall"));
    maybeMissing("HumidityTempCalc", d.HumidityTempCalc, FieldRange("HumidityTempCalc"));
    maybeMissing("IntensitySnowFall", d.IntensitySnowFall, FieldRange("IntensitySnowFall"));
    maybeMissing("IntensitySnowWind", d.IntensitySnowWind, FieldRange("IntensitySnowWind"));
    number("IntensitySnowMove", d.IntensitySnowMove, Ranges::SnowIntensity);
    maybeMissing("TempSnowFall", d.TempSnowFall, FieldRange("TempSnowFall"));
    number("SquareWidth", d.SquareWidth, FieldRange("SquareWidth"));
    number("SquareLength", d.SquareLength, FieldRange("SquareLength"));
    number("SquareHeight", d.SquareHeight, FieldRange("SquareHeight"));
    number("SquareSquare", d.SquareSquare, FieldRange("SquareSquare"));
    number("KSize", d.KSize, NonNegative);
    maybeMissing("PipeDiamOutside", d.PipeDiamOutside, Ranges::PipeDiameter);
    maybeMissing("PipeDiamInside", d.PipeDiamInside, Ranges::PipeDiameter);
    maybeMissing("PipeUndulation", d.PipeUndulation, Ranges::PipeRoughness);
    maybeMissing("PipeLambda", d.PipeLambda, Ranges::Conductivity);
    number("PipeStep", d.PipeStep, FieldRange("PipeStep"));
    maybeMissing("TemCalcUnderShowFall", d.TemCalcUnderShowFall, FieldRange("TemCalcUnderShowFall"));
    ReadTransferTemperature(e, QStringLiteral("TemCalcUnderShowMove"), d.TemCalcUnderShowMove, &ok);
    maybeMissing("CalcSnowLevelShowFall", d.CalcSnowLevelShowFall, AnyValue);
    maybeMissing("CalcSnowLevelShowMove", d.CalcSnowLevelShowMove, AnyValue);
    ReadBool(e, QStringLiteral("SnowMoveEnabled"), d.SnowMoveEnabled, &ok);
    ReadText(e, QStringLiteral("settlement"), d.settlement);
    ReadChoice(e, "CoolantType", lists.Coolants, d.CoolantType, &ok, kept);
    ReadChoice(e, "PipeType", lists.PipeTypes, d.PipeType, &ok, kept);
    number("LayerResistanceUnder", d.LayerResistanceUnder, NonNegative);
    number("LayerResistanceOver", d.LayerResistanceOver, NonNegative);
    number("LayerResistanceUnderReduced", d.LayerResistanceUnderReduced, NonNegative);
    number("ResistancePipeReduced", d.ResistancePipeReduced, NonNegative);
    number("TempDiff", d.TempDiff, FieldRange("TempDiff"));
    number("PipeLengthCommon", d.PipeLengthCommon, FieldRange("PipeLengthCommon"));
    ReadCoolantRow(e, d.CoolantParams, &ok);
    ReadSnowMeltResult(e, d.Results, &ok);
    ReadSquareScheme(e, d.Scheme, &ok, kept);
    ReadSquareType(e, d.SquareType, &ok, kept);
    ReadSquareDownside(e, d.Downside, &ok, kept);
    ReadLayers(e, QStringLiteral("LayerMaterialOver"), d.LayersOver, &ok);
    ReadLayers(e, QStringLiteral("LayerMaterialUnder"), d.LayersUnder, &ok);
    if (!QuorelSurfaceLoops::ReadLoopElements(e, d.Loops))
        ok = false;
    if (!LoopsAgree(e, d.Loops))
        ok = false;
    return ok;
}

} // namespace QuorelWarmSquare
