/*
 * Carries climate, pipe, coolant and fixed-table values from the reference databases into a
 * CSquareData record, and tells where record and database part. NewProjectRecord builds a record
 * from its defaults, while CompleteLoadedRecord first looks for gaps in what a project stored and
 * then fills those. Both rest on the same steps: TakeSettlementClimate, TakePipeValues and
 * FindCoolantRow. An absent value is held as a non-finite number, or as empty text for the two
 * snow-transfer temperatures, and the tests for gaps depend on that. The functions keep no state
 * between calls; what they need comes in through their arguments.
 */
#include "WS_References.h"

#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "PipeDatabase.h"
#include "ProjectData.h"
#include "SL_Climate.h"
#include "SL_Pipes.h"
#include "UserNumber.h"
#include "WS_Tables.h"

#include <QCoreApplication>
#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace QuorelWarmSquare
{

using QuorelClimateDatabase::ClimateValueKnown;
using QuorelClimateDatabase::MissingClimateValue;

namespace
{

// Looks the caption up in the translation context WS_CTab01. The source text is the key, so a
// caption reworded here without its translation is shown as written.
QString Tr(const char* text)
{
    return QCoreApplication::translate("WS_CTab01", text);
}

// Brings whatever the climate edition counts as unknown to the one missing value, so that the
// finite-number tests further down recognise it.
double Known(double value)
{
    return ClimateValueKnown(value) ? value : MissingClimateValue;
}

// A temperature as the snow-transfer fields hold it: general notation with
// six significant digits; empty when missing.
QString TemperatureText(double value)
{
    return ClimateValueKnown(value) ? QString::number(value, 'g', 6) : QString();
}

// A missing value is NaN, which is unequal even to itself, so a comparison with == would not find
// it. Infinities count as missing too.
bool Missing(double value)
{
    return !std::isfinite(value);
}

// The pointer leads into the settlement, so it is good only as long as the settlement lives. Null
// in gives null out, which callers test once instead of testing the settlement.
const QuorelClimateDatabase::CClimateColdSeason* ColdSeason(const QuorelClimateDatabase::CClimateSettlement* settlement)
{
    return settlement ? &settlement->GetColdSeason() : nullptr;
}

} // namespace

double SnowFallWind(double moveWind)
{
    // Missing input has to leave here: a NaN fails the comparison with 1.0 below, and an unknown
    // marker would be divided like a real speed.
    if (!ClimateValueKnown(moveWind) || !std::isfinite(moveWind))
        return MissingClimateValue;
    const double wind = moveWind / 3.0;
    // A transfer wind of 6 m/s gives 2 m/s; one of 2.4 m/s gives 0.8 and is raised to 1 m/s.
    return wind < 1.0 ? 1.0 : wind;
}

bool SnowFallWindCalculated(const CSquareData& d)
{
    // The exact comparison works because the same function on the same input gives the same
    // double. A missing snowfall wind is not a calculated one, and a missing transfer wind gives
    // NaN, which equals nothing. A user who types the very number the formula gives is also
    // counted as calculated.
    return std::isfinite(d.WinvelocitySnowFall) && d.WinvelocitySnowFall == SnowFallWind(d.WinvelocitySnowMove);
}

bool AreaCalculated(const CSquareData& d)
{
    // Exact on purpose, as for the wind: 10 by 5 with an area of 50 is calculated, with 50.5 it is
    // the user's. A missing length, width or area makes the comparison false.
    return d.SquareSquare == d.SquareLength * d.SquareWidth;
}

void TakeSettlementClimate(CSquareData& d, const QString& settlementName,
                           const QuorelClimateDatabase::CClimateSettlement* settlement, EClimatePart part)
{
    const QuorelClimateDatabase::CClimateColdSeason* cold = ColdSeason(settlement);
    // Reads one cold-season member through a member pointer, so the case without a settlement is
    // handled here once and each assignment below simply receives the missing value.
    const auto value = [cold](double QuorelClimateDatabase::CClimateColdSeason::*member) {
        return cold ? Known(cold->*member) : MissingClimateValue;
    };
    using Cold = QuorelClimateDatabase::CClimateColdSeason;
    if (part == EClimatePart::All)
    {
        d.settlement = settlementName;
        d.IntensitySnowFall = value(&Cold::SnowFallIntensity);
        d.TempSnowFall = value(&Cold::SnowFallTemperature);
        // The settlement has no separate temperature for the air under the area, so it starts
        // equal to the outside air and the user may change it afterwards.
        d.TemCalcUnderShowFall = d.TempSnowFall;
        d.HumiditySnowFall = value(&Cold::AverageMostColdMonthHumidity);
        // The database wind is the transfer wind; the snowfall wind is derived from it, and a
        // missing one passes through as missing.
        d.WinvelocitySnowFall = SnowFallWind(value(&Cold::AverageWindSpeed8));
    }
    // The blizzard counts in both cases; the transfer values only while
    // the transfer is on (its marker stays otherwise).
    d.IntensitySnowWind = value(&Cold::SnowMoveIntensity);
    // The part Transfer takes these values whatever the record's switch says. With the part All
    // and the transfer off, the four fields keep their content, including the marker text.
    if (part == EClimatePart::Transfer || d.SnowMoveEnabled)
    {
        d.HumidityTempCalc = value(&Cold::AverageMostColdMonthHumidity15);
        // This temperature is stored as text, so a value the settlement lacks becomes an empty
        // string here and not a NaN.
        d.TempCalc = TemperatureText(value(&Cold::MostCold5Days_Supply92));
        d.TemCalcUnderShowMove = d.TempCalc;
        d.WinvelocitySnowMove = value(&Cold::AverageWindSpeed8);
    }
}

bool FillMissingClimate(CSquareData& d, const QuorelClimateDatabase::CClimateSettlement* settlement,
                        const QStringList& kept)
{
    const QuorelClimateDatabase::CClimateColdSeason* cold = ColdSeason(settlement);
    // Without a settlement nothing is touched, unlike TakeSettlementClimate, which would set the
    // values to missing.
    if (!cold)
        return false;
    bool filled = false;
    // A field is filled when three things hold: the record lacks it, the database knows it, and
    // its name is not in kept. The names are compared with the element tags CompleteLoadedRecord
    // collects, so they must match the tags of the project file exactly.
    const auto fill = [&filled, &kept](double& field, double value, const char* name) {
        if (Missing(field) && ClimateValueKnown(value) && !kept.contains(QLatin1String(name)))
        {
            field = value;
            filled = true;
        }
    };
    fill(d.IntensitySnowFall, cold->SnowFallIntensity, "IntensitySnowFall");
    fill(d.TempSnowFall, cold->SnowFallTemperature, "TempSnowFall");
    fill(d.TemCalcUnderShowFall, cold->SnowFallTemperature, "TemCalcUnderShowFall");
    fill(d.HumiditySnowFall, cold->AverageMostColdMonthHumidity, "HumiditySnowFall");
    // Derived from the database wind and not from the record's transfer wind. With 9 m/s in the
    // database and 6 m/s in the record, 3 m/s is filled in, and SnowFallWindCalculated then
    // answers false, since the record's own wind would give 2.
    fill(d.WinvelocitySnowFall, SnowFallWind(cold->AverageWindSpeed8), "WinvelocitySnowFall");
    fill(d.IntensitySnowWind, cold->SnowMoveIntensity, "IntensitySnowWind");
    if (d.SnowMoveEnabled)
    {
        fill(d.HumidityTempCalc, cold->AverageMostColdMonthHumidity15, "HumidityTempCalc");
        fill(d.WinvelocitySnowMove, cold->AverageWindSpeed8, "WinvelocitySnowMove");
        const QString temperature = TemperatureText(cold->MostCold5Days_Supply92);
        // The two text fields need the same three conditions as fill, written out again because
        // that helper works on numbers. Marker text is not empty and therefore stays.
        const std::pair<QString*, const char*> texts[] = {{&d.TempCalc, "TempCalc"},
                                                          {&d.TemCalcUnderShowMove, "TemCalcUnderShowMove"}};
        for (const auto& text : texts)
            if (text.first->trimmed().isEmpty() && !temperature.isEmpty() && !kept.contains(QLatin1String(text.second)))
            {
                *text.first = temperature;
                filled = true;
            }
    }
    return filled;
}

namespace
{

// A snow-transfer temperature as a number: missing (NaN) when empty; false
// for any other text that is no number (the marker of a switched-off
// transfer, a text with a comma the climate edition never gives).
bool TransferValue(const QString& text, double& value)
{
    if (text.trimmed().isEmpty())
    {
        value = MissingClimateValue;
        return true;
    }
    bool ok = false;
    // The conversion follows the C locale: "-5.5" is read, "-5,5" is refused. After a refusal
    // value holds 0, so callers have to look at the result before using it.
    value = text.trimmed().toDouble(&ok);
    return ok;
}

// The record's climate values beside those the settlement gives, with their
// step-1 captions; compared says whether a value the record holds is
// compared (the air temperatures under the area are the user's own).
struct CClimatePair
{
    double held;
    double given;
    // Untranslated source text; ClimateDifferences passes it through Tr when it writes the line.
    const char* label;
    bool compared;
};

std::vector<CClimatePair> ClimatePairs(const CSquareData& d, const CSquareData& database)
{
    std::vector<CClimatePair> pairs = {
        {d.IntensitySnowFall, database.IntensitySnowFall, "Интенсивность снегопада, м/час", true},
        {d.TempSnowFall, database.TempSnowFall, "Снегопад: температура воздуха, t°С", true},
        {d.TemCalcUnderShowFall, database.TemCalcUnderShowFall, "Снегопад: температура воздуха под площадкой, t°С",
         false},
        {d.HumiditySnowFall, database.HumiditySnowFall, "Снегопад: влажность воздуха, %", true},
        {d.WinvelocitySnowFall, database.WinvelocitySnowFall, "Снегопад: скорость ветра, м/с", true},
        {d.IntensitySnowWind, database.IntensitySnowWind, "Интенсивность метели, м3/м час", true}};
    // With the transfer off its fields may hold the marker or old numbers, which say nothing about
    // the settlement.
    if (!d.SnowMoveEnabled)
        return pairs;
    pairs.push_back({d.HumidityTempCalc, database.HumidityTempCalc, "Снегоперенос: влажность воздуха, %", true});
    double held = 0.0;
    double given = 0.0;
    // A pair is added only when both texts can be read; a marker on either side drops the
    // comparison. An empty text counts as readable and missing, so it still reaches the caller as
    // a gap. The two variables are used again for the next pair, which is harmless because
    // push_back copies them.
    if (TransferValue(d.TempCalc, held) && TransferValue(database.TempCalc, given))
        pairs.push_back({held, given, "Снегоперенос: температура воздуха, t°С", true});
    if (TransferValue(d.TemCalcUnderShowMove, held) && TransferValue(database.TemCalcUnderShowMove, given))
        pairs.push_back({held, given, "Снегоперенос: температура воздуха под площадкой, t°С", false});
    pairs.push_back({d.WinvelocitySnowMove, database.WinvelocitySnowMove, "Снегоперенос: скорость ветра, м/с", true});
    return pairs;
}

} // namespace

QStringList MissingClimateLabels(const CSquareData& d, const QuorelClimateDatabase::CClimateSettlement* settlement)
{
    QStringList labels;
    // The settlement's climate is taken into a copy, so the record stays as it is and both sides
    // can be compared field by field under the same transfer switch.
    CSquareData database = d;
    if (settlement)
        TakeSettlementClimate(database, d.settlement, settlement, EClimatePart::All);
    // With a settlement, a gap it could fill is passed over; without one, each gap is noted. The
    // check on labels keeps a caption from appearing twice should two translations coincide.
    const auto note = [&labels, settlement](bool missing, bool given, const char* label) {
        if (missing && !(settlement && given) && !labels.contains(Tr(label)))
            labels << Tr(label);
    };
    note(Missing(d.IntensitySnowFall), !Missing(database.IntensitySnowFall), "Интенсивность снегопада, м/час");
    note(Missing(d.TempSnowFall), !Missing(database.TempSnowFall), "Снегопад: температура воздуха, t°С");
    note(Missing(d.TemCalcUnderShowFall), !Missing(database.TemCalcUnderShowFall),
         "Снегопад: температура воздуха под площадкой, t°С");
    note(Missing(d.HumiditySnowFall), !Missing(database.HumiditySnowFall), "Снегопад: влажность воздуха, %");
    note(Missing(d.WinvelocitySnowFall), !Missing(database.WinvelocitySnowFall), "Снегопад: скорость ветра, м/с");
    note(Missing(d.IntensitySnowWind), !Missing(database.IntensitySnowWind), "Интенсивность метели, м3/м час");
    if (d.SnowMoveEnabled)
    {
        note(Missing(d.HumidityTempCalc), !Missing(database.HumidityTempCalc), "Снегоперенос: влажность воздуха, %");
        // For the text fields a gap means blank text; the marker of a switched-off transfer would
        // count as present.
        note(d.TempCalc.trimmed().isEmpty(), !database.TempCalc.trimmed().isEmpty(),
             "Снегоперенос: температура воздуха, t°С");
        note(d.TemCalcUnderShowMove.trimmed().isEmpty(), !database.TemCalcUnderShowMove.trimmed().isEmpty(),
             "Снегоперенос: температура воздуха под площадкой, t°С");
        note(Missing(d.WinvelocitySnowMove), !Missing(database.WinvelocitySnowMove), "Снегоперенос: скорость ветра, м/с");
    }
    return labels;
}

QStringList ClimateDifferences(const CSquareData& d, const QuorelClimateDatabase::CClimateSettlement* settlement)
{
    QStringList differences;
    if (!settlement)
        return differences;
    CSquareData database = d;
    TakeSettlementClimate(database, d.settlement, settlement, EClimatePart::All);
    for (const CClimatePair& pair : ClimatePairs(d, database))
    {
        if (Missing(pair.given))
            continue;
        // Numbers are compared exactly, since a value taken from the database is the same double.
        // The text temperatures are rounded to six digits on both sides before they get here. A
        // record with 80 % humidity against 83 % is listed with 83; a differing temperature under
        // the area is not, unless the record has none.
        if (Missing(pair.held) || (pair.compared && pair.held != pair.given))
            differences << QStringLiteral("%1: %2").arg(Tr(pair.label), QuorelAuxiliary::ShownValue(pair.given, 4));
    }
    return differences;
}

QStringList UsablePipeTypes(CCommonDatabaseSet* databases)
{
    QStringList pipes = QuorelSurfaceLoops::PipeTypes(databases);
    // remove_if keeps the order of the remaining pipes, on which NewProjectRecord relies when it
    // takes the first one.
    pipes.erase(std::remove_if(pipes.begin(), pipes.end(),
                               [databases](const QString& pipe) { return PipeUnusable(databases, pipe); }),
                pipes.end());
    return pipes;
}

bool PipeUnusable(CCommonDatabaseSet* databases, const QString& pipeType)
{
    // Without a pipe database the answer is false: the pipe is then not known to be unusable,
    // which is not the same as being there. TakePipeValues answers that question.
    return databases && databases->GetPipeDatabase()
        && databases->GetPipeDatabase()->GetPipeState(pipeType) == QuorelDatabase::ERecordState::Unusable;
}

bool TakePipeValues(CSquareData& d, CCommonDatabaseSet* databases)
{
    const QuorelSurfaceLoops::CPipeValues pipe = QuorelSurfaceLoops::FindPipeValues(databases, d.PipeType);
    // Leaving before the first assignment keeps the four numbers together: they come from one pipe
    // or stay as they were.
    if (!pipe.Found)
        return false;
    d.PipeDiamOutside = pipe.DiamOutside;
    d.PipeDiamInside = pipe.DiamInside;
    d.PipeUndulation = pipe.Undulation;
    d.PipeLambda = pipe.Lambda;
    return true;
}

void ClearPipeValues(CSquareData& d)
{
    // Missing rather than 0, so the numbers show as empty. CompleteLoadedRecord recognises four
    // missing numbers as a pipe never looked up and tries the database again.
    d.PipeDiamOutside = d.PipeDiamInside = d.PipeUndulation = d.PipeLambda = MissingClimateValue;
}

QStringList CoolantNames(CCommonDatabaseSet* databases)
{
    QStringList names;
    if (databases && databases->GetCoolantDatabase())
        for (const QuorelCoolantDatabase::CCoolantEntry& coolant : databases->GetCoolantDatabase()->GetCoolants())
            if (!names.contains(coolant.GetName()))
                names << coolant.GetName();
    // Sorted by character code and not by the rules of a language, so capitals come before small
    // letters. The first name of this order is the fallback coolant of a new project.
    std::sort(names.begin(), names.end());
    return names;
}

bool FindCoolantRow(CCommonDatabaseSet* databases, const QString& coolant, double temperature,
                    QuorelCoolantDatabase::CCoolantRow& row)
{
    // A coolant without property rows (said at start) is not computed with;
    // results out of date have no temperature to look the row up at.
    if (!std::isfinite(temperature) || !databases || !databases->GetCoolantDatabase()
        || databases->GetCoolantDatabase()->GetCoolantState(coolant) != QuorelDatabase::ERecordState::Usable)
        return false;
    // The row is written only after the checks have passed, which lets callers hand in the
    // record's own row without a copy.
    row = databases->GetCoolantDatabase()->GetCoolantProperties(temperature, coolant);
    return true;
}

CSquareData NewProjectRecord(const CSquareTables& tables, CCommonDatabaseSet* databases,
                             const QuorelInterfaces::ProjectData* project)
{
    CSquareData d;
    // Without a project the climate fields keep the defaults of the record.
    if (project)
        TakeSettlementClimate(d, project->settlementName, QuorelSurfaceLoops::ProjectSettlement(databases, project),
                              EClimatePart::All);

    // The pipe: the default one, else the first of the database; without
    // any, the default name with its numbers missing.
    if (!TakePipeValues(d, databases))
    {
        const QStringList pipes = UsablePipeTypes(databases);
        if (!pipes.isEmpty())
            d.PipeType = pipes.first();
        // Fails again when the list was empty or the chosen pipe gave no values; the type name
        // then stays and its numbers become missing.
        if (!TakePipeValues(d, databases))
            ClearPipeValues(d);
    }

    // The coolant: the default one, else the first by name.
    const QStringList coolants = CoolantNames(databases);
    // An empty list keeps the default name, so the record still names a coolant even though the
    // lookup below finds nothing.
    if (!coolants.contains(d.CoolantType) && !coolants.isEmpty())
        d.CoolantType = coolants.first();
    // The result is not needed: on failure the properties keep their defaults, and
    // CompleteLoadedRecord can look them up later.
    FindCoolantRow(databases, d.CoolantType, d.Results.Temp_prin, d.CoolantParams);

    // The entries of the fixed tables: the default scheme, the default base
    // type and the first underside.
    CSquareSchemeData scheme;
    // The search fills a separate variable, so the default scheme survives when the table has no
    // entry with that description and cover.
    if (tables.FindScheme(d.Scheme.Description, d.Scheme.WithCover, scheme))
        d.Scheme = scheme;
    const auto type = tables.SquareTypes.find(d.SquareType.SquareTypeTypeS);
    // The record names its base type by text; the number belonging to it is taken from the table,
    // and an unknown name leaves the default number.
    if (type != tables.SquareTypes.end())
        d.SquareType.SquareTypeTypeN = static_cast<unsigned int>(type->second);
    if (!tables.Downsides.empty() && tables.Downsides.find(d.Downside.SquareDownsideType) == tables.Downsides.end())
    {
        d.Downside.SquareDownsideType = tables.Downsides.begin()->first;
        d.Downside.SquareDownsideK = tables.Downsides.begin()->second;
    }
    return d;
}

bool CompleteLoadedRecord(CSquareData& d, CCommonDatabaseSet* databases, const QuorelInterfaces::ProjectData* project,
                          const QDomElement& element)
{
    // The climate values the element stores empty: no value, as stored.
    QStringList kept;
    // Once read, a value stored empty and one the file never had look alike, both missing. The
    // tags of the empty ones are gathered here so that the first kind stays empty and the second
    // can be filled.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.hasAttribute(QStringLiteral("value")) && child.attribute(QStringLiteral("value")).trimmed().isEmpty())
            kept << child.tagName();
    bool filled = false;
    const QuorelClimateDatabase::CClimateSettlement* settlement =
        QuorelSurfaceLoops::ProjectSettlement(databases, project);
    if (settlement && d.settlement.isEmpty())
    {
        // Written before the module's pages ever took a climate.
        TakeSettlementClimate(d, project->settlementName, settlement, EClimatePart::All);
        filled = true;
    }
    else if (settlement && d.settlement == project->settlementName)
    {
        // A record naming another settlement than the project reaches neither branch: its climate
        // belongs to a different place and must not be mixed with this one.
        filled = FillMissingClimate(d, settlement, kept);
    }

    const double pipe[] = {d.PipeDiamOutside, d.PipeDiamInside, d.PipeUndulation, d.PipeLambda};
    // All four must be 0 or all four missing. A single 0 is a value of the project: 20, 16, 0 and
    // 0.35 stay as they are.
    const bool neverLookedUp = std::all_of(std::begin(pipe), std::end(pipe), [](double v) { return v == 0.0; })
        || std::all_of(std::begin(pipe), std::end(pipe), [](double v) { return Missing(v); });
    if (neverLookedUp && TakePipeValues(d, databases))
        filled = true;

    // Coolant properties the project lacks (a value missing or refused):
    // the record's coolant at the accepted coolant temperature.
    if (!(d.CoolantParams.C > 0.0) || !(d.CoolantParams.RO > 0.0))
        filled = FindCoolantRow(databases, d.CoolantType, d.Results.Temp_prin, d.CoolantParams) || filled;
    // True when at least one of the steps above filled something. Each step adds to the flag, so a
    // later lookup that finds nothing does not undo an earlier success.
    return filled;
}

} // namespace QuorelWarmSquare
