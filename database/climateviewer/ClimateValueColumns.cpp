/*
 * Ties the climate records' values to named columns and describes the form fields that edit them.
 * ClimateValueColumns lists references into a record, each with a kind, and the formatting,
 * reading and writing functions use that kind to pick the type behind the pointer.
 * ClimateFieldTable gives the captions, ranges and decimals for a table number, which
 * ClimatePageTable derives from a page index. The field keys repeat the column names in the same
 * order, so a change to one list has to be made in the other.
 */
#include "ClimateValueColumns.h"

#include "ClimateDatabase.h"
#include "ClimateViewerMessage.h"
#include "ShortValue.h"

#include <QApplication>
#include <QStringList>

#include <deque>


namespace QuorelClimateDatabase
{

namespace
{

// The three makers pair each kind with the type of its target. Later casts rely on the kind alone,
// so a reference with a mismatched kind would read or write the value as the wrong type.
CClimateValueRef Real(const char* column, double& value)
{
    return {column, EClimateValueKind::Real, &value};
}

CClimateValueRef Days(const char* column, unsigned int& value)
{
    return {column, EClimateValueKind::Days, &value};
}

CClimateValueRef Compass(const char* column, int& value)
{
    return {column, EClimateValueKind::Compass, &value};
}

} // namespace

// The references point into b and own nothing: they hold only while b exists at the same address.
// The parameter is non-const because SetClimateNumber writes through them.
std::vector<CClimateValueRef> ClimateValueColumns(CClimateColdSeason& b)
{
    return {Real("MostColdDay_Supply98", b.MostColdDay_Supply98),
            Real("MostColdDay_Supply92", b.MostColdDay_Supply92),
            Real("MostCold5Days_Supply98", b.MostCold5Days_Supply98),
            Real("MostCold5Days_Supply92", b.MostCold5Days_Supply92),
            Real("Supply94", b.Supply94),
            Real("AbsoluteCold", b.AbsoluteCold),
            Real("AverageDayTempAmplitude", b.AverageDayTempAmplitude),
            Days("AveragetempPairs_LessEqual0_uiDuration", b.AveragetempPairs_LessEqual0_uiDuration),
            Real("AveragetempPairs_LessEqual0_Averagetemp", b.AveragetempPairs_LessEqual0_Averagetemp),
            Days("AveragetempPairs_LessEqual8_uiDuration", b.AveragetempPairs_LessEqual8_uiDuration),
            Real("AveragetempPairs_LessEqual8_Averagetemp", b.AveragetempPairs_LessEqual8_Averagetemp),
            Days("AveragetempPairs_LessEqual10_uiDuration", b.AveragetempPairs_LessEqual10_uiDuration),
            Real("AveragetempPairs_LessEqual10_Averagetemp", b.AveragetempPairs_LessEqual10_Averagetemp),
            Real("AverageMostColdMonthHumidity", b.AverageMostColdMonthHumidity),
            Real("AverageMostColdMonthHumidity15", b.AverageMostColdMonthHumidity15),
            Real("Precipitations", b.Precipitations),
            Compass("WindDirection", b.WindDirection),
            Real("MaxAverageWindSpeed", b.MaxAverageWindSpeed),
            Real("AverageWindSpeed8", b.AverageWindSpeed8),
            Real("SnowFallTemperature", b.SnowFallTemperature),
            Real("SnowFallIntensity", b.SnowFallIntensity),
            Real("SnowMoveIntensity", b.SnowMoveIntensity)};
}

std::vector<CClimateValueRef> ClimateValueColumns(CClimateWarmSeason& b)
{
    return {Real("Pressure", b.Pressure),
            Real("Temp95", b.Temp95),
            Real("Temp99", b.Temp99),
            Real("MaxAveragetemp", b.MaxAveragetemp),
            Real("AbsoluteMaxTemp", b.AbsoluteMaxTemp),
            Real("AverageDayTempAmplitude", b.AverageDayTempAmplitude),
            Real("AverageMostWarmMonthHumidity", b.AverageMostWarmMonthHumidity),
            Real("AverageMostWarmMonthHumidity15", b.AverageMostWarmMonthHumidity15),
            Real("Precipitations", b.Precipitations),
            Real("PrecipitationsMax", b.PrecipitationsMax),
            Compass("Direction", b.Direction),
            Real("MinAverageWindSpeed", b.MinAverageWindSpeed)};
}

// The column names don't tell which monthly table the record belongs to; the same thirteen serve
// tables 3 and 5.
std::vector<CClimateValueRef> ClimateValueColumns(CClimateMonthlyValues& b)
{
    return {Real("Jan", b.Jan), Real("Feb", b.Feb), Real("Mar", b.Mar), Real("Apr", b.Apr),
            Real("May", b.May), Real("Jun", b.Jun), Real("Jul", b.Jul), Real("Aug", b.Aug),
            Real("Sep", b.Sep), Real("Oct", b.Oct), Real("Nov", b.Nov), Real("Dec", b.Dec),
            Real("Year", b.Year)};
}

// Gives the text of one value, empty for an unknown number or duration, so that the missing marker
// itself isn't shown.
QString FormatClimateValue(const CClimateValueRef& value)
{
    const QString pattern = QApplication::tr("%1");
    switch (value.kind)
    {
    case EClimateValueKind::Real:
    {
        const double number = *static_cast<const double*>(value.target);
        // The shortest precision writes just the digits needed to read the same double back: -27.5
        // gives "-27.5", without trailing zeros.
        return ClimateValueKnown(number) ? pattern.arg(number, 0, 'g', QLocale::FloatingPointShortest) : QString();
    }
    case EClimateValueKind::Days:
    {
        const unsigned int days = *static_cast<const unsigned int*>(value.target);
        return ClimateValueKnown(days) ? pattern.arg(days, 0, 10) : QString();
    }
    case EClimateValueKind::Compass:
        // No check for a known value is made here; the text for any code is left to
        // WindDirectionText.
        return pattern.arg(WindDirectionText(*static_cast<const int*>(value.target)));
    }
    // Reached only by a kind that no case above names.
    return QString();
}

namespace
{

using QuorelModuleSkeleton::CFieldSpec;
using QuorelModuleSkeleton::CFieldTable;

// A field of a value column: the loader's range, optional.
CFieldSpec RealField(int table, const char* column, const char* caption, int decimals)
{
    // The limits come from the database's own column ranges, so the form and the loader can't
    // drift apart. The table and column must name a range that exists there.
    const QuorelDatabase::CNumberRange& range = CClimateDatabase::ColumnRange(table, column);
    CFieldSpec field;
    field.key = column;
    field.caption = caption;
    field.range = {range.min, range.max, false};
    field.decimals = decimals;
    field.optional = true;
    return field;
}

// Starts from RealField for the range and the optional flag, then limits the field to whole
// numbers with no decimals.
CFieldSpec DaysField(int table, const char* column, const char* caption)
{
    CFieldSpec field = RealField(table, column, caption, 0);
    field.range.whole = true;
    return field;
}

// The wind direction: a text field, named by its caption.
CFieldSpec TextField(const char* column, const char* caption)
{
    // No range is looked up or set, so the range keeps the defaults of CFieldSpec. The text is
    // checked by WindDirectionRefusal instead.
    CFieldSpec field;
    field.key = column;
    field.caption = caption;
    field.decimals = 0;
    field.optional = true;
    return field;
}

// The thirteen fields of a table of monthly values, the months and the
// year, each named by its label after the title of the page's group box.
CFieldTable MonthlyFields(int table, const char* title, int decimals)
{
    // Each pair holds the column name, used as the key and for the range, and the label that ends
    // the caption.
    static const char* const months[13][2] = {{"Jan", "I"},   {"Feb", "II"},  {"Mar", "III"}, {"Apr", "IV"},
                                              {"May", "V"},   {"Jun", "VI"},  {"Jul", "VII"}, {"Aug", "VIII"},
                                              {"Sep", "IX"},  {"Oct", "X"},   {"Nov", "XI"},  {"Dec", "XII"},
                                              {"Year", "Год"}};
    // The captions live as long as the tables that point to them.
    static std::deque<QByteArray> captions;
    // Builds "title: label", for example the title followed by ": IV" for month 3, whose column is
    // Apr. A deque keeps its elements in place when it grows at the end, so the pointers handed
    // out earlier stay valid; the stored strings mustn't be changed or removed.
    const auto field = [&](int month) {
        captions.push_back(QByteArray(title) + ": " + months[month][1]);
        return RealField(table, months[month][0], captions.back().constData(), decimals);
    };
    // Braces evaluate their items from left to right, so the captions are stored in month order
    // too.
    return CFieldTable{field(0), field(1), field(2), field(3), field(4),  field(5), field(6),
                       field(7), field(8), field(9), field(10), field(11), field(12)};
}

} // namespace

// The tables are built once, on the first call, whichever number is asked for, and the returned
// reference stays valid until the program ends. An unknown number gives an empty table, not an
// error.
const QuorelModuleSkeleton::CFieldTable& ClimateFieldTable(int table)
{
    // The number in each row selects the column ranges and must agree with the case that returns
    // the table below. The last argument is the count of decimals; durations have none, and the
    // wind direction takes neither number.
    static const CFieldTable cold{
        RealField(1, "MostColdDay_Supply98", "Температура воздуха наиболее холодных суток, °С, обеспеченностью 0.98", 1),
        RealField(1, "MostColdDay_Supply92", "Температура воздуха наиболее холодных суток, °С, обеспеченностью 0.92", 1),
        RealField(1, "MostCold5Days_Supply98", "Температура воздуха наиболее холодной пятидневки, °С, обеспеченностью 0.98", 1),
        RealField(1, "MostCold5Days_Supply92", "Температура воздуха наиболее холодной пятидневки, °С, обеспеченностью 0.92", 1),
        RealField(1, "Supply94", "Температура воздуха, °С, обеспеченностью 0.94", 1),
        RealField(1, "AbsoluteCold", "Абсолютная минимальная температура воздуха, °С", 1),
        RealField(1, "AverageDayTempAmplitude", "Средняя суточная амплитуда температуры воздуха наиболее холодного месяца, °С", 1),
        DaysField(1, "AveragetempPairs_LessEqual0_uiDuration", "Продолжительность, сут, и средняя темп. воздуха, °С, периода со средней суточной температурой воздуха: < 0 °С, продолжительность"),
        RealField(1, "AveragetempPairs_LessEqual0_Averagetemp", "Продолжительность, сут, и средняя темп. воздуха, °С, периода со средней суточной температурой воздуха: < 0 °С, средняя температура", 1),
        DaysField(1, "AveragetempPairs_LessEqual8_uiDuration", "Продолжительность, сут, и средняя темп. воздуха, °С, периода со средней суточной температурой воздуха: < 8 °С, продолжительность"),
        RealField(1, "AveragetempPairs_LessEqual8_Averagetemp", "Продолжительность, сут, и средняя темп. воздуха, °С, периода со средней суточной температурой воздуха: < 8 °С, средняя температура", 1),
        DaysField(1, "AveragetempPairs_LessEqual10_uiDuration", "Продолжительность, сут, и средняя темп. воздуха, °С, периода со средней суточной температурой воздуха: < 10 °С, продолжительность"),
        RealField(1, "AveragetempPairs_LessEqual10_Averagetemp", "Продолжительность, сут, и средняя темп. воздуха, °С, периода со средней суточной температурой воздуха: < 10 °С, средняя температура", 1),
        RealField(1, "AverageMostColdMonthHumidity", "Средняя месячная относительная влажность воздуха наиболее холодного месяца, %", 0),
        RealField(1, "AverageMostColdMonthHumidity15", "Средняя месячная относительная влажность воздуха в 15 ч наиболее холодного месяца, %", 0),
        RealField(1, "Precipitations", "Количество осадков за ноябрь - март, мм", 0),
        TextField("WindDirection", "Преобладающее направление ветра за декабрь - февраль"),
        RealField(1, "MaxAverageWindSpeed", "Максимальная из средних скоростей ветра по румбам за январь, м/с", 1),
        RealField(1, "AverageWindSpeed8", "Средняя скорость ветра, м/с, за период со средней суточной температурой воздуха < 8 °С", 1),
        RealField(1, "SnowFallTemperature", "Температура воздуха во время снегопада, °С", 1),
        RealField(1, "SnowFallIntensity", "Интенсивность снегопада м снега/м2 ч", 2),
        RealField(1, "SnowMoveIntensity", "Интенсивность метелей м3 м/ч", 2)};
    // Some keys, such as Precipitations and AverageDayTempAmplitude, also occur in the cold table,
    // so a key identifies a column only together with its table number.
    static const CFieldTable warm{
        RealField(2, "Pressure", "Барометрическое давление, гПа", 1),
        RealField(2, "Temp95", "Температура воздуха, °С, обеспеченностью 0.95", 1),
        RealField(2, "Temp99", "Температура воздуха, °С, обеспеченностью 0.98", 1),
        RealField(2, "MaxAveragetemp", "Средняя максимальная температура воздуха наиболее теплого месяца, °С", 1),
        RealField(2, "AbsoluteMaxTemp", "Абсолютная максимальная температура воздуха, °С", 1),
        RealField(2, "AverageDayTempAmplitude", "Средняя суточная амплитуда температуры воздуха наиболее теплого месяца, °С", 1),
        RealField(2, "AverageMostWarmMonthHumidity", "Средняя месячная относительная влажность воздуха наиболее теплого месяца, %", 0),
        RealField(2, "AverageMostWarmMonthHumidity15", "Средняя месячная относительная влажность воздуха в 15 ч наиболее теплого месяца, %", 0),
        RealField(2, "Precipitations", "Количество осадков за апрель - октябрь, мм", 0),
        RealField(2, "PrecipitationsMax", "Суточный максимум осадков, мм", 0),
        TextField("Direction", "Преобладающее направление ветра за июнь - август"),
        RealField(2, "MinAverageWindSpeed", "Минимальная из средних скоростей ветра по румбам за июль, м/с", 1)};
    // Both monthly tables share their keys and differ in the number, which selects the ranges, in
    // the title and in the decimals.
    static const CFieldTable temperature
        = MonthlyFields(3, "Средняя месячная и годовая температура воздуха, °С", 1);
    static const CFieldTable vapour
        = MonthlyFields(5, "Среднее месячное и годовое парциальное давление водяного пара, гПа", 2);
    static const CFieldTable none{};
    switch (table)
    {
    case 1:
        return cold;
    case 2:
        return warm;
    case 3:
        return temperature;
    case 5:
        return vapour;
    default:
        return none;
    }
}

// Pages count from 0 and table numbers have a gap: page 2 gives table 3, but page 3 gives table 5.
// Any other index gives 0, for which ClimateFieldTable returns its empty table.
int ClimatePageTable(int pageIndex)
{
    static const int tables[] = {1, 2, 3, 5};
    return pageIndex >= 0 && pageIndex < 4 ? tables[pageIndex] : 0;
}

// Brings both numeric kinds to a double with one marker for a missing value, so callers needn't
// know that durations have a marker of their own.
double ClimateNumber(const CClimateValueRef& value)
{
    switch (value.kind)
    {
    case EClimateValueKind::Real:
        // Returned as stored, with no check: a missing real already carries its marker in the
        // record.
        return *static_cast<const double*>(value.target);
    case EClimateValueKind::Days:
    {
        const unsigned int days = *static_cast<const unsigned int*>(value.target);
        // The marker is translated, not converted: a plain cast would turn MissingDuration into an
        // ordinary-looking number. A known 45 becomes 45.0.
        return ClimateValueKnown(days) ? double(days) : MissingClimateValue;
    }
    // A direction has no number to show, so it is reported as missing even when the record holds
    // one.
    case EClimateValueKind::Compass:
        break;
    }
    return MissingClimateValue;
}

// The counterpart of ClimateNumber. When given is false the number is ignored and the marker of
// the value's own kind is stored, which FormatClimateValue then shows as empty text.
void SetClimateNumber(const CClimateValueRef& value, bool given, double number)
{
    switch (value.kind)
    {
    case EClimateValueKind::Real:
        *static_cast<double*>(value.target) = given ? number : MissingClimateValue;
        break;
    case EClimateValueKind::Days:
        *static_cast<unsigned int*>(value.target) = given ? ClimateDurationOf(number) : MissingDuration;
        break;
    // The stored direction stays as it is; it can't be set through this function.
    case EClimateValueKind::Compass:
        break;
    }
}

// An empty result means the text is accepted; otherwise it is the message to show. Empty text
// passes because the direction is optional.
QString WindDirectionRefusal(const QString& text)
{
    if (text.isEmpty() || WindDirectionCode(text) != 0)
        return QString();
    QStringList texts;
    // Code 0 stands for no match in the test above, so the list of accepted texts runs from 1 to
    // 8.
    for (int code = 1; code <= 8; ++code)
        texts << WindDirectionText(code);
    const CClimateViewerMessage messages;
    // Both arguments go into one arg call, which fills the places in a single pass. With two
    // chained calls, a "%2" typed by the user would be replaced by the list of directions.
    return messages.GetText(MsgNotWindDirection)
        .arg(QuorelDatabase::ShortValue(text), texts.join(QStringLiteral(", ")));
}

} // namespace QuorelClimateDatabase
