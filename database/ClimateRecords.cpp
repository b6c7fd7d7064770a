/*
 * Holds the climate tree in plain vectors (a country owns its regions, a region its settlements)
 * and turns table values into wind codes and durations. A new settlement starts from the three
 * Missing functions, so a value that no table supplies stays apart from a real zero, and the block
 * comparisons keep that distinction. Searches and removals by name share two templates at both
 * levels of the tree. Wind codes and wind texts are converted through one array, so the two
 * directions cannot disagree.
 */
#include "ClimateRecords.h"

#include "DatabaseSearch.h"

#include <QCoreApplication>

namespace QuorelClimateDatabase
{

namespace
{

// List is deduced with its constness, so one template serves both the const and the non-const
// finders. Names must match exactly, including case.
template <class List>
auto FindByName(List& list, const QString& name)
{
    return QuorelDatabase::FindFirstIf(list, [&](const auto& item) { return item.GetName() == name; });
}

template <class List>
void RemoveByName(List& list, const QString& name)
{
    QuorelDatabase::EraseFirstIf(list, [&](const auto& item) { return item.GetName() == name; });
}

// The position is the code less one: "ЮВ" at index 3 is code 4. Reordering the entries would
// change the meaning of every code already held.
const char* const kWindDirections[] = {"С", "СВ", "В", "ЮВ", "Ю", "ЮЗ", "З", "СЗ"};

} // namespace

// Missing values compare equal to each other and unequal to every number.
#define QUOREL_SAME(member) SameClimateValue(member, o.member)

// A NaN is unequal even to itself, so with plain == a block with an empty value would differ from
// its own copy. Durations and the wind direction are integers, whose missing marks compare as
// ordinary numbers. A field added to the struct must be added here too, or changes to it go
// unnoticed.
bool CClimateColdSeason::operator==(const CClimateColdSeason& o) const
{
    return QUOREL_SAME(MostColdDay_Supply98) && QUOREL_SAME(MostColdDay_Supply92)
        && QUOREL_SAME(MostCold5Days_Supply98) && QUOREL_SAME(MostCold5Days_Supply92) && QUOREL_SAME(Supply94)
        && QUOREL_SAME(AbsoluteCold) && QUOREL_SAME(AverageDayTempAmplitude)
        && AveragetempPairs_LessEqual0_uiDuration == o.AveragetempPairs_LessEqual0_uiDuration
        && QUOREL_SAME(AveragetempPairs_LessEqual0_Averagetemp)
        && AveragetempPairs_LessEqual8_uiDuration == o.AveragetempPairs_LessEqual8_uiDuration
        && QUOREL_SAME(AveragetempPairs_LessEqual8_Averagetemp)
        && AveragetempPairs_LessEqual10_uiDuration == o.AveragetempPairs_LessEqual10_uiDuration
        && QUOREL_SAME(AveragetempPairs_LessEqual10_Averagetemp) && QUOREL_SAME(AverageMostColdMonthHumidity)
        && QUOREL_SAME(AverageMostColdMonthHumidity15) && QUOREL_SAME(Precipitations)
        && WindDirection == o.WindDirection && QUOREL_SAME(MaxAverageWindSpeed) && QUOREL_SAME(AverageWindSpeed8)
        && QUOREL_SAME(SnowFallTemperature) && QUOREL_SAME(SnowFallIntensity) && QUOREL_SAME(SnowMoveIntensity);
}

// The parameter has to be called o, because QUOREL_SAME names it.
bool CClimateWarmSeason::operator==(const CClimateWarmSeason& o) const
{
    return QUOREL_SAME(Pressure) && QUOREL_SAME(Temp95) && QUOREL_SAME(Temp99) && QUOREL_SAME(MaxAveragetemp)
        && QUOREL_SAME(AbsoluteMaxTemp) && QUOREL_SAME(AverageDayTempAmplitude)
        && QUOREL_SAME(AverageMostWarmMonthHumidity) && QUOREL_SAME(AverageMostWarmMonthHumidity15)
        && QUOREL_SAME(Precipitations) && QUOREL_SAME(PrecipitationsMax) && Direction == o.Direction
        && QUOREL_SAME(MinAverageWindSpeed);
}

bool CClimateMonthlyValues::operator==(const CClimateMonthlyValues& o) const
{
    return QUOREL_SAME(Jan) && QUOREL_SAME(Feb) && QUOREL_SAME(Mar) && QUOREL_SAME(Apr) && QUOREL_SAME(May)
        && QUOREL_SAME(Jun) && QUOREL_SAME(Jul) && QUOREL_SAME(Aug) && QUOREL_SAME(Sep) && QUOREL_SAME(Oct)
        && QUOREL_SAME(Nov) && QUOREL_SAME(Dec) && QUOREL_SAME(Year);
}

#undef QUOREL_SAME

CClimateColdSeason MissingColdSeason()
{
    CClimateColdSeason b;
    // A double left out of this list would keep its initial 0.0 and pass for a known value.
    for (double* value : {&b.MostColdDay_Supply98, &b.MostColdDay_Supply92, &b.MostCold5Days_Supply98,
                          &b.MostCold5Days_Supply92, &b.Supply94, &b.AbsoluteCold, &b.AverageDayTempAmplitude,
                          &b.AveragetempPairs_LessEqual0_Averagetemp, &b.AveragetempPairs_LessEqual8_Averagetemp,
                          &b.AveragetempPairs_LessEqual10_Averagetemp, &b.AverageMostColdMonthHumidity,
                          &b.AverageMostColdMonthHumidity15, &b.Precipitations, &b.MaxAverageWindSpeed,
                          &b.AverageWindSpeed8, &b.SnowFallTemperature, &b.SnowFallIntensity, &b.SnowMoveIntensity})
        *value = MissingClimateValue;
    // An unsigned field cannot hold a NaN, so durations take their own mark.
    b.AveragetempPairs_LessEqual0_uiDuration = MissingDuration;
    b.AveragetempPairs_LessEqual8_uiDuration = MissingDuration;
    b.AveragetempPairs_LessEqual10_uiDuration = MissingDuration;
    return b;
}

CClimateWarmSeason MissingWarmSeason()
{
    CClimateWarmSeason b;
    for (double* value : {&b.Pressure, &b.Temp95, &b.Temp99, &b.MaxAveragetemp, &b.AbsoluteMaxTemp,
                          &b.AverageDayTempAmplitude, &b.AverageMostWarmMonthHumidity,
                          &b.AverageMostWarmMonthHumidity15, &b.Precipitations, &b.PrecipitationsMax,
                          &b.MinAverageWindSpeed})
        *value = MissingClimateValue;
    return b;
}

CClimateMonthlyValues MissingMonthlyValues()
{
    CClimateMonthlyValues b;
    for (double* value : {&b.Jan, &b.Feb, &b.Mar, &b.Apr, &b.May, &b.Jun, &b.Jul, &b.Aug, &b.Sep, &b.Oct, &b.Nov,
                          &b.Dec, &b.Year})
        *value = MissingClimateValue;
    return b;
}

// The blocks' own defaults are zeros, which would read as known values, so each block is set
// explicitly.
CClimateSettlement::CClimateSettlement(const QString& name)
    : m_name(name)
    , m_coldSeason(MissingColdSeason())
    , m_warmSeason(MissingWarmSeason())
    , m_temperature(MissingMonthlyValues())
    , m_vapourPressure(MissingMonthlyValues())
{
}

CClimateRegion::CClimateRegion(const QString& name)
    : m_name(name)
{
}

CClimateSettlement* CClimateRegion::FindSettlement(const QString& name)
{
    return FindByName(m_settlements, name);
}

const CClimateSettlement* CClimateRegion::FindSettlement(const QString& name) const
{
    return FindByName(m_settlements, name);
}

// Appends without looking for the name, so duplicates are possible. Growth of the vector can move
// the settlements: pointers and references taken earlier must not be used afterwards.
void CClimateRegion::AddSettlement(const CClimateSettlement& settlement)
{
    m_settlements.push_back(settlement);
}

void CClimateRegion::RemoveSettlement(const QString& name)
{
    RemoveByName(m_settlements, name);
}

CClimateCountry::CClimateCountry(const QString& name)
    : m_name(name)
{
}

CClimateRegion* CClimateCountry::FindRegion(const QString& name)
{
    return FindByName(m_regions, name);
}

const CClimateRegion* CClimateCountry::FindRegion(const QString& name) const
{
    return FindByName(m_regions, name);
}

// Copies the region with all its settlements; later changes to the argument do not reach the
// country.
void CClimateCountry::AddRegion(const CClimateRegion& region)
{
    m_regions.push_back(region);
}

void CClimateCountry::RemoveRegion(const QString& name)
{
    RemoveByName(m_regions, name);
}

// Compares with the translations in force at the time of the call, so a text written under another
// interface language may give 0.
int WindDirectionCode(const QString& text)
{
    for (int code = 1; code <= 8; ++code)
    {
        if (text == QCoreApplication::translate("QApplication", kWindDirections[code - 1]))
            return code;
    }
    return 0;
}

QString WindDirectionText(int code)
{
    // The range is tested before indexing, since code 0 would read in front of the array.
    if (code < 1 || code > 8)
        return QString();
    return QCoreApplication::translate("QApplication", kWindDirections[code - 1]);
}

unsigned int ClimateDurationOf(double days)
{
    // Must come first: a NaN also fails the test for a positive number below and would turn into 0
    // days.
    if (!ClimateValueKnown(days))
        return MissingDuration;
    const double number = std::trunc(days);
    // 214.7 gives 214, while 0.9 and -3 both give 0.
    if (!(number > 0.0))
        return 0;
    // The largest unsigned value marks a missing duration.
    if (number >= double(MissingDuration - 1))
        return MissingDuration - 1;
    // The number now lies between 1 and MissingDuration - 2, so the conversion cannot overflow.
    return static_cast<unsigned int>(number);
}

} // namespace QuorelClimateDatabase
