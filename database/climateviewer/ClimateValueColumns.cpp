#include "ClimateValueColumns.h"

#include "ClimateDatabase.h"
#include "ClimateViewerMessage.h"
#include "RedactorFrame.h"
#include "ShortValue.h"
#include "UserNumber.h"

#include <QApplication>
#include <QStringList>

#include <climits>
#include <cmath>

namespace QuorelClimateDatabase
{

namespace
{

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

std::vector<CClimateValueRef> ClimateValueColumns(CClimateMonthlyValues& b)
{
    return {Real("Jan", b.Jan), Real("Feb", b.Feb), Real("Mar", b.Mar), Real("Apr", b.Apr),
            Real("May", b.May), Real("Jun", b.Jun), Real("Jul", b.Jul), Real("Aug", b.Aug),
            Real("Sep", b.Sep), Real("Oct", b.Oct), Real("Nov", b.Nov), Real("Dec", b.Dec),
            Real("Year", b.Year)};
}

QString FormatClimateValue(const CClimateValueRef& value)
{
    const QString pattern = QApplication::tr("%1");
    switch (value.kind)
    {
    case EClimateValueKind::Real:
    {
        const double number = *static_cast<const double*>(value.target);
        return ClimateValueKnown(number) ? pattern.arg(number, 0, 'g', QLocale::FloatingPointShortest) : QString();
    }
    case EClimateValueKind::Days:
    {
        const unsigned int days = *static_cast<const unsigned int*>(value.target);
        return ClimateValueKnown(days) ? pattern.arg(days, 0, 10) : QString();
    }
    case EClimateValueKind::Compass:
        return pattern.arg(WindDirectionText(*static_cast<const int*>(value.target)));
    }
    return QString();
}

namespace
{

// The number of a text for a value of a numeric kind: empty for an empty
// text (no value), the reason otherwise.
QString ReadClimateNumber(const CClimateValueRef& value, const QString& text, int table, double& number)
{
    using QuorelRedactor::CMessage;
    const QString trimmed = text.trimmed();
    number = MissingClimateValue;
    if (trimmed.isEmpty())
        return QString();
    const QuorelDatabase::CNumberRange& range = CClimateDatabase::ColumnRange(table, value.column);
    const bool days = value.kind == EClimateValueKind::Days;
    const QString quoted = QuorelDatabase::ShortValue(trimmed);
    double read = 0.0;
    if (!QuorelAuxiliary::ReadUserDouble(trimmed, read))
        return CMessage::Instance()
            .GetText(days ? QuorelRedactor::MsgNotAnInteger : QuorelRedactor::MsgNotANumber)
            .arg(quoted, QuorelRedactor::RangeText(range));
    if (days && std::trunc(read) != read)
        return CMessage::Instance().GetText(QuorelRedactor::MsgNotAnInteger).arg(quoted, QuorelRedactor::RangeText(range));
    if (!CClimateDatabase::ValueFits(table, value.column, read))
        return CMessage::Instance().GetText(QuorelRedactor::MsgOutOfRange).arg(quoted, QuorelRedactor::RangeText(range));
    number = read;
    return QString();
}

QString CompassTexts()
{
    QStringList texts;
    for (int code = 1; code <= 8; ++code)
        texts << WindDirectionText(code);
    return texts.join(QStringLiteral(", "));
}

} // namespace

QString ClimateValueRefusal(const CClimateValueRef& value, const QString& text, int table)
{
    if (value.kind == EClimateValueKind::Compass)
    {
        if (text.isEmpty() || WindDirectionCode(text) != 0)
            return QString();
        const CClimateViewerMessage messages;
        return messages.GetText(MsgNotWindDirection).arg(QuorelDatabase::ShortValue(text), CompassTexts());
    }
    double number = 0.0;
    return ReadClimateNumber(value, text, table, number);
}

bool ParseClimateValue(const CClimateValueRef& value, const QString& text, int table)
{
    switch (value.kind)
    {
    case EClimateValueKind::Real:
    case EClimateValueKind::Days:
    {
        double number = MissingClimateValue;
        if (!ReadClimateNumber(value, text, table, number).isEmpty())
            return false;
        if (value.kind == EClimateValueKind::Real)
            *static_cast<double*>(value.target) = number;
        else
            *static_cast<unsigned int*>(value.target) = ClimateDurationOf(number);
        return true;
    }
    case EClimateValueKind::Compass:
        if (!text.isEmpty() && WindDirectionCode(text) == 0)
            return false;
        *static_cast<int*>(value.target) = WindDirectionCode(text);
        return true;
    }
    return false;
}

bool TextShowsValue(const CClimateValueRef& value, const QString& text, int table)
{
    if (text == FormatClimateValue(value))
        return true;
    // The value read from the text into a copy of the value's own kind.
    double real = 0.0;
    unsigned int days = 0;
    int code = 0;
    CClimateValueRef copy = value;
    switch (value.kind)
    {
    case EClimateValueKind::Real:
        real = *static_cast<const double*>(value.target);
        copy.target = &real;
        break;
    case EClimateValueKind::Days:
        days = *static_cast<const unsigned int*>(value.target);
        copy.target = &days;
        break;
    case EClimateValueKind::Compass:
        code = *static_cast<const int*>(value.target);
        copy.target = &code;
        break;
    }
    if (!ParseClimateValue(copy, text, table))
        return false;
    switch (value.kind)
    {
    case EClimateValueKind::Real:
        return SameClimateValue(real, *static_cast<const double*>(value.target));
    case EClimateValueKind::Days:
        return days == *static_cast<const unsigned int*>(value.target);
    case EClimateValueKind::Compass:
        return code == *static_cast<const int*>(value.target);
    }
    return false;
}

} // namespace QuorelClimateDatabase
