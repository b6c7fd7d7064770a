#include "WS_DataTypes.h"

#include "ClimateRecords.h"
#include "XmlValue.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>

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

using QuorelAuxiliary::CValueRange;

// Fence schemes are numbered 1 to 9 and 11 to 99 (0 before one is chosen);
// the coefficients of the schemes lie within 0 and 1;
// the base type is 0 (on a slab) or 1 (on the ground).
constexpr CValueRange SchemeIdRange{0.0, 99.0};
constexpr CValueRange CoefficientRange{0.0, 1.0};
constexpr CValueRange BaseTypeRange{0.0, 1.0};

// Present values are range-checked: one outside its range, or text that is
// no finite number, reads 0 and clears *wellFormed. An absent value leaves
// the field alone.
void ReadDouble(const QDomElement& parent, const QString& name, double& field, CValueRange range,
                bool* wellFormed)
{
    QString text;
    if (FindValue(parent, name, text))
        field = QuorelAuxiliary::ReadValueDoubleInRange(parent, name, range, wellFormed, 0.0);
}

// A climate value may be stored empty: the climate database lacks it and
// the user has not typed one, so it stays missing.
void ReadClimate(const QDomElement& parent, const QString& name, double& field, CValueRange range,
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
        field = static_cast<unsigned int>(QuorelAuxiliary::ReadValueIntInRange(parent, name, range, wellFormed, 0));
}

void ReadBool(const QDomElement& parent, const QString& name, bool& field)
{
    QString text;
    if (!FindValue(parent, name, text))
        return;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    field = ok && value != 0;
}

struct CDoubleField
{
    const char* name;
    double CSnowMeltResult::*member;
};

// The result fields in the order of the project file (T_pl_MAX last).
const CDoubleField ResultFields[] = {
    {"Q_nagrev_sneg", &CSnowMeltResult::Q_nagrev_sneg},
    {"Q_plav_sneg", &CSnowMeltResult::Q_plav_sneg},
    {"Q_tal_sneg", &CSnowMeltResult::Q_tal_sneg},
    {"Q_isp_sneg", &CSnowMeltResult::Q_isp_sneg},
    {"Q_konv_sneg", &CSnowMeltResult::Q_konv_sneg},
    {"Q_rad_sneg", &CSnowMeltResult::Q_rad_sneg},
    {"Q_ud_sneg", &CSnowMeltResult::Q_ud_sneg},
    {"Q_nagrev_perenos", &CSnowMeltResult::Q_nagrev_perenos},
    {"Q_plav_perenos", &CSnowMeltResult::Q_plav_perenos},
    {"Q_tal_perenos", &CSnowMeltResult::Q_tal_perenos},
    {"Q_isp_perenos", &CSnowMeltResult::Q_isp_perenos},
    {"Q_konv_perenos", &CSnowMeltResult::Q_konv_perenos},
    {"Q_rad_perenos", &CSnowMeltResult::Q_rad_perenos},
    {"Q_ud_perenos", &CSnowMeltResult::Q_ud_perenos},
    {"Q_raschet", &CSnowMeltResult::Q_raschet},
    {"Kpd", &CSnowMeltResult::Kpd},
    {"T_plav_sneg", &CSnowMeltResult::T_plav_sneg},
    {"T_naled_sneg", &CSnowMeltResult::T_naled_sneg},
    {"T_pl_sneg", &CSnowMeltResult::T_pl_sneg},
    {"T_plav_perenos", &CSnowMeltResult::T_plav_perenos},
    {"T_naled_perenos", &CSnowMeltResult::T_naled_perenos},
    {"T_pl_perenos", &CSnowMeltResult::T_pl_perenos},
    {"Temp_tn", &CSnowMeltResult::Temp_tn},
    {"Temp_prin", &CSnowMeltResult::Temp_prin},
    {"Q_fakt_verh", &CSnowMeltResult::Q_fakt_verh},
    {"Q_poln", &CSnowMeltResult::Q_poln},
    {"Q_summ", &CSnowMeltResult::Q_summ},
    {"Q_pog", &CSnowMeltResult::Q_pog},
    {"T_pl_MAX", &CSnowMeltResult::T_pl_MAX},
};

void WriteLayers(QDomDocument& doc, QDomElement& parent, const QString& name,
                 const QuorelMaterialDatabase::TLayerSet& layers)
{
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
    {
        QDomElement element = doc.createElement(name);
        QuorelMaterialDatabase::WriteLayerAttributes(element, layer);
        parent.appendChild(element);
    }
}

void ReadLayers(const QDomElement& parent, const QString& name, QuorelMaterialDatabase::TLayerSet& layers,
                bool* wellFormed)
{
    for (QDomElement element = parent.firstChildElement(name); !element.isNull();
         element = element.nextSiblingElement(name))
    {
        QuorelMaterialDatabase::CLayerData layer;
        QuorelMaterialDatabase::ReadLayerAttributes(element, layer);
        // A negative thickness or conductivity is no layer of a building.
        for (const char* attribute : {"Thickness", "Lambda"})
            if (element.hasAttribute(QLatin1String(attribute)))
                (attribute[0] == 'T' ? layer.Thickness : layer.Lambda) = QuorelAuxiliary::ReadAttributeDoubleInRange(
                    element, QLatin1String(attribute), QuorelAuxiliary::NonNegative, wellFormed);
        layers.insert(layer);
    }
}

} // namespace

void WriteSnowMeltResult(QDomDocument& doc, QDomElement& parent, const CSnowMeltResult& result)
{
    for (const CDoubleField& field : ResultFields)
        WriteValueElement(doc, parent, QLatin1String(field.name), result.*field.member);
}

void ReadSnowMeltResult(const QDomElement& parent, CSnowMeltResult& result, bool* wellFormed)
{
    bool ignored = true;
    for (const CDoubleField& field : ResultFields)
        ReadDouble(parent, QLatin1String(field.name), result.*field.member, QuorelAuxiliary::AnyValue,
                   wellFormed ? wellFormed : &ignored);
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

void ReadSquareScheme(const QDomElement& parent, CSquareSchemeData& scheme, bool* wellFormed)
{
    bool ignored = true;
    bool* ok = wellFormed ? wellFormed : &ignored;
    ReadUInt(parent, QStringLiteral("SquareSchemaID"), scheme.SquareSchemaID, SchemeIdRange, ok);
    ReadDouble(parent, QStringLiteral("K1"), scheme.K1, CoefficientRange, ok);
    ReadDouble(parent, QStringLiteral("K2"), scheme.K2, CoefficientRange, ok);
    ReadBool(parent, QStringLiteral("WithCover"), scheme.WithCover);
    ReadText(parent, QStringLiteral("Description"), scheme.Description);
    ReadBool(parent, QStringLiteral("NeedDelOnHeight"), scheme.NeedDelOnHeight);
}

void WriteSquareType(QDomDocument& doc, QDomElement& parent, const CSquareTypeData& type)
{
    WriteValueElement(doc, parent, QStringLiteral("SquareTypeTypeS"), type.SquareTypeTypeS);
    WriteValueElement(doc, parent, QStringLiteral("SquareTypeTypeN"), type.SquareTypeTypeN);
}

void ReadSquareType(const QDomElement& parent, CSquareTypeData& type, bool* wellFormed)
{
    bool ignored = true;
    ReadText(parent, QStringLiteral("SquareTypeTypeS"), type.SquareTypeTypeS);
    ReadUInt(parent, QStringLiteral("SquareTypeTypeN"), type.SquareTypeTypeN, BaseTypeRange,
             wellFormed ? wellFormed : &ignored);
}

void WriteSquareDownside(QDomDocument& doc, QDomElement& parent, const CSquareDownsideData& downside)
{
    WriteValueElement(doc, parent, QStringLiteral("SquareDownsideType"), downside.SquareDownsideType);
    WriteValueElement(doc, parent, QStringLiteral("SquareDownsideK"), downside.SquareDownsideK);
}

void ReadSquareDownside(const QDomElement& parent, CSquareDownsideData& downside, bool* wellFormed)
{
    bool ignored = true;
    ReadText(parent, QStringLiteral("SquareDownsideType"), downside.SquareDownsideType);
    ReadDouble(parent, QStringLiteral("SquareDownsideK"), downside.SquareDownsideK, QuorelAuxiliary::NonNegative,
               wellFormed ? wellFormed : &ignored);
}

namespace
{

// A climate value the database lacks (and the user has not typed) is
// written empty, never as a number, and read back as missing.
void WriteClimateValue(QDomDocument& doc, QDomElement& parent, const QString& name, double value)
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
    WriteClimateValue(doc, parent, QStringLiteral("WinvelocitySnowFall"), d.WinvelocitySnowFall);
    WriteClimateValue(doc, parent, QStringLiteral("WinvelocitySnowMove"), d.WinvelocitySnowMove);
    WriteClimateValue(doc, parent, QStringLiteral("HumiditySnowFall"), d.HumiditySnowFall);
    WriteClimateValue(doc, parent, QStringLiteral("HumidityTempCalc"), d.HumidityTempCalc);
    WriteClimateValue(doc, parent, QStringLiteral("IntensitySnowFall"), d.IntensitySnowFall);
    WriteClimateValue(doc, parent, QStringLiteral("IntensitySnowWind"), d.IntensitySnowWind);
    WriteValueElement(doc, parent, QStringLiteral("IntensitySnowMove"), d.IntensitySnowMove);
    WriteClimateValue(doc, parent, QStringLiteral("TempSnowFall"), d.TempSnowFall);
    WriteValueElement(doc, parent, QStringLiteral("SquareWidth"), d.SquareWidth);
    WriteValueElement(doc, parent, QStringLiteral("SquareLength"), d.SquareLength);
    WriteValueElement(doc, parent, QStringLiteral("SquareHeight"), d.SquareHeight);
    WriteValueElement(doc, parent, QStringLiteral("SquareSquare"), d.SquareSquare);
    WriteValueElement(doc, parent, QStringLiteral("KSize"), d.KSize);
    WriteValueElement(doc, parent, QStringLiteral("PipeDiamOutside"), d.PipeDiamOutside);
    WriteValueElement(doc, parent, QStringLiteral("PipeDiamInside"), d.PipeDiamInside);
    WriteValueElement(doc, parent, QStringLiteral("PipeUndulation"), d.PipeUndulation);
    WriteValueElement(doc, parent, QStringLiteral("PipeLambda"), d.PipeLambda);
    WriteValueElement(doc, parent, QStringLiteral("PipeStep"), d.PipeStep);
    WriteClimateValue(doc, parent, QStringLiteral("TemCalcUnderShowFall"), d.TemCalcUnderShowFall);
    WriteValueElement(doc, parent, QStringLiteral("TemCalcUnderShowMove"), d.TemCalcUnderShowMove);
    WriteValueElement(doc, parent, QStringLiteral("CalcSnowLevelShowFall"), d.CalcSnowLevelShowFall);
    WriteValueElement(doc, parent, QStringLiteral("CalcSnowLevelShowMove"), d.CalcSnowLevelShowMove);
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
    WriteLayers(doc, parent, QStringLiteral("LayerMaterialOver"), d.LayersOver);
    WriteLayers(doc, parent, QStringLiteral("LayerMaterialUnder"), d.LayersUnder);
    for (const QuorelCoolantDatabase::CLoopData& loop : d.Loops)
    {
        QDomElement element = doc.createElement(QStringLiteral("Loop"));
        QuorelCoolantDatabase::WriteLoopAttributes(element, loop);
        parent.appendChild(element);
    }
}

bool ReadSquareData(const QDomElement& e, CSquareData& d)
{
    if (e.isNull())
        return true;
    using namespace QuorelAuxiliary;
    bool ok = true;
    const auto number = [&](const char* name, double& field, CValueRange range) {
        ReadDouble(e, QLatin1String(name), field, range, &ok);
    };
    const auto climate = [&](const char* name, double& field, CValueRange range) {
        ReadClimate(e, QLatin1String(name), field, range, &ok);
    };
    ReadText(e, QStringLiteral("TempCalc"), d.TempCalc);
    climate("WinvelocitySnowFall", d.WinvelocitySnowFall, NonNegative);
    climate("WinvelocitySnowMove", d.WinvelocitySnowMove, NonNegative);
    climate("HumiditySnowFall", d.HumiditySnowFall, PercentRange);
    climate("HumidityTempCalc", d.HumidityTempCalc, PercentRange);
    climate("IntensitySnowFall", d.IntensitySnowFall, NonNegative);
    climate("IntensitySnowWind", d.IntensitySnowWind, NonNegative);
    number("IntensitySnowMove", d.IntensitySnowMove, NonNegative);
    climate("TempSnowFall", d.TempSnowFall, TemperatureRange);
    number("SquareWidth", d.SquareWidth, LengthRange);
    number("SquareLength", d.SquareLength, LengthRange);
    number("SquareHeight", d.SquareHeight, LengthRange);
    number("SquareSquare", d.SquareSquare, AreaRange);
    number("KSize", d.KSize, NonNegative);
    number("PipeDiamOutside", d.PipeDiamOutside, NonNegative);
    number("PipeDiamInside", d.PipeDiamInside, NonNegative);
    number("PipeUndulation", d.PipeUndulation, NonNegative);
    number("PipeLambda", d.PipeLambda, NonNegative);
    number("PipeStep", d.PipeStep, NonNegative);
    climate("TemCalcUnderShowFall", d.TemCalcUnderShowFall, TemperatureRange);
    ReadText(e, QStringLiteral("TemCalcUnderShowMove"), d.TemCalcUnderShowMove);
    number("CalcSnowLevelShowFall", d.CalcSnowLevelShowFall, AnyValue);
    number("CalcSnowLevelShowMove", d.CalcSnowLevelShowMove, AnyValue);
    ReadBool(e, QStringLiteral("SnowMoveEnabled"), d.SnowMoveEnabled);
    ReadText(e, QStringLiteral("settlement"), d.settlement);
    ReadText(e, QStringLiteral("CoolantType"), d.CoolantType);
    ReadText(e, QStringLiteral("PipeType"), d.PipeType);
    number("LayerResistanceUnder", d.LayerResistanceUnder, NonNegative);
    number("LayerResistanceOver", d.LayerResistanceOver, NonNegative);
    number("LayerResistanceUnderReduced", d.LayerResistanceUnderReduced, NonNegative);
    number("ResistancePipeReduced", d.ResistancePipeReduced, NonNegative);
    number("TempDiff", d.TempDiff, NonNegative);
    number("PipeLengthCommon", d.PipeLengthCommon, NonNegative);
    number("CoolantParams_C", d.CoolantParams.C, NonNegative);
    number("CoolantParams_R", d.CoolantParams.RO, NonNegative);
    QString text;
    if (FindValue(e, QStringLiteral("CoolantParams_T"), text))
        d.CoolantParams.T = ReadValueIntInRange(e, QStringLiteral("CoolantParams_T"), TemperatureRange, &ok, 0);
    number("CoolantParams_V", d.CoolantParams.VZK, NonNegative);
    ReadSnowMeltResult(e, d.Results, &ok);
    ReadSquareScheme(e, d.Scheme, &ok);
    ReadSquareType(e, d.SquareType, &ok);
    ReadSquareDownside(e, d.Downside, &ok);
    ReadLayers(e, QStringLiteral("LayerMaterialOver"), d.LayersOver, &ok);
    ReadLayers(e, QStringLiteral("LayerMaterialUnder"), d.LayersUnder, &ok);
    for (QDomElement element = e.firstChildElement(QStringLiteral("Loop")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Loop")))
    {
        QuorelCoolantDatabase::CLoopData loop(0);
        if (!QuorelCoolantDatabase::ReadLoopAttributes(element, loop))
            ok = false;
        d.Loops.insert(loop);
    }
    return ok;
}

} // namespace QuorelWarmSquare
