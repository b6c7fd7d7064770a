#pragma once

#include "QuorelExport.h"

#include <QString>

#include <cmath>
#include <limits>
#include <vector>

namespace QuorelClimateDatabase
{

// A climate value that the database does not hold (an empty cell) is no
// value, never 0: a double holds a quiet NaN and a duration holds
// MissingDuration. Pages show such a value empty, saves write it back empty,
// and every calculation asks ClimateValueKnown before using it.
constexpr double MissingClimateValue = std::numeric_limits<double>::quiet_NaN();
constexpr unsigned int MissingDuration = std::numeric_limits<unsigned int>::max();
inline bool ClimateValueKnown(double value) { return !std::isnan(value); }
inline bool ClimateValueKnown(unsigned int duration) { return duration != MissingDuration; }
// Two values are the same when both are missing or both hold the same number.
inline bool SameClimateValue(double a, double b) { return a == b || (!ClimateValueKnown(a) && !ClimateValueKnown(b)); }
// A duration as the tables give it in days: truncated toward zero, what is
// below one day 0 days, what does not fit the largest duration; a missing
// value stays missing.
QUOREL_DATABASE_EXPORT unsigned int ClimateDurationOf(double days);

// Cold-season values of a settlement (columns of TABLE1 / CLIMATE_TABLE1_2013).
struct QUOREL_DATABASE_EXPORT CClimateColdSeason
{
    double MostColdDay_Supply98 = 0.0;
    double MostColdDay_Supply92 = 0.0;
    double MostCold5Days_Supply98 = 0.0;
    double MostCold5Days_Supply92 = 0.0;
    double Supply94 = 0.0;
    double AbsoluteCold = 0.0;
    double AverageDayTempAmplitude = 0.0;
    unsigned int AveragetempPairs_LessEqual0_uiDuration = 0;
    double AveragetempPairs_LessEqual0_Averagetemp = 0.0;
    unsigned int AveragetempPairs_LessEqual8_uiDuration = 0;
    double AveragetempPairs_LessEqual8_Averagetemp = 0.0;
    unsigned int AveragetempPairs_LessEqual10_uiDuration = 0;
    double AveragetempPairs_LessEqual10_Averagetemp = 0.0;
    double AverageMostColdMonthHumidity = 0.0;
    double AverageMostColdMonthHumidity15 = 0.0;
    double Precipitations = 0.0;
    int WindDirection = 0;
    double MaxAverageWindSpeed = 0.0;
    double AverageWindSpeed8 = 0.0;
    double SnowFallTemperature = 0.0;
    double SnowFallIntensity = 0.0;
    double SnowMoveIntensity = 0.0;

    bool operator==(const CClimateColdSeason& other) const;
    bool operator!=(const CClimateColdSeason& other) const { return !(*this == other); }
};

// Warm-season values (columns of TABLE2 / CLIMATE_TABLE2_2013).
struct QUOREL_DATABASE_EXPORT CClimateWarmSeason
{
    double Pressure = 0.0;
    double Temp95 = 0.0;
    double Temp99 = 0.0;
    double MaxAveragetemp = 0.0;
    double AbsoluteMaxTemp = 0.0;
    double AverageDayTempAmplitude = 0.0;
    double AverageMostWarmMonthHumidity = 0.0;
    double AverageMostWarmMonthHumidity15 = 0.0;
    double Precipitations = 0.0;
    double PrecipitationsMax = 0.0;
    int Direction = 0;
    double MinAverageWindSpeed = 0.0;

    bool operator==(const CClimateWarmSeason& other) const;
    bool operator!=(const CClimateWarmSeason& other) const { return !(*this == other); }
};

// Monthly and annual values: mean air temperatures (TABLE3) or partial
// pressures of water vapour (TABLE5).
struct QUOREL_DATABASE_EXPORT CClimateMonthlyValues
{
    double Jan = 0.0;
    double Feb = 0.0;
    double Mar = 0.0;
    double Apr = 0.0;
    double May = 0.0;
    double Jun = 0.0;
    double Jul = 0.0;
    double Aug = 0.0;
    double Sep = 0.0;
    double Oct = 0.0;
    double Nov = 0.0;
    double Dec = 0.0;
    double Year = 0.0;

    bool operator==(const CClimateMonthlyValues& other) const;
    bool operator!=(const CClimateMonthlyValues& other) const { return !(*this == other); }
};

// A settlement starts with every value missing.
class QUOREL_DATABASE_EXPORT CClimateSettlement
{
public:
    explicit CClimateSettlement(const QString& name = QString());

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    CClimateColdSeason& GetColdSeason() { return m_coldSeason; }
    const CClimateColdSeason& GetColdSeason() const { return m_coldSeason; }
    CClimateWarmSeason& GetWarmSeason() { return m_warmSeason; }
    const CClimateWarmSeason& GetWarmSeason() const { return m_warmSeason; }
    CClimateMonthlyValues& GetTemperature() { return m_temperature; }
    const CClimateMonthlyValues& GetTemperature() const { return m_temperature; }
    CClimateMonthlyValues& GetVapourPressure() { return m_vapourPressure; }
    const CClimateMonthlyValues& GetVapourPressure() const { return m_vapourPressure; }

    void SetColdSeason(const CClimateColdSeason& block) { m_coldSeason = block; }
    void SetWarmSeason(const CClimateWarmSeason& block) { m_warmSeason = block; }
    void SetTemperature(const CClimateMonthlyValues& block) { m_temperature = block; }
    void SetVapourPressure(const CClimateMonthlyValues& block) { m_vapourPressure = block; }

private:
    QString m_name;
    CClimateColdSeason m_coldSeason;
    CClimateWarmSeason m_warmSeason;
    CClimateMonthlyValues m_temperature;
    CClimateMonthlyValues m_vapourPressure;
};

class QUOREL_DATABASE_EXPORT CClimateRegion
{
public:
    explicit CClimateRegion(const QString& name = QString());

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    std::vector<CClimateSettlement>& GetSettlements() { return m_settlements; }
    const std::vector<CClimateSettlement>& GetSettlements() const { return m_settlements; }

    CClimateSettlement* FindSettlement(const QString& name);
    const CClimateSettlement* FindSettlement(const QString& name) const;
    void AddSettlement(const CClimateSettlement& settlement);
    void RemoveSettlement(const QString& name);

private:
    QString m_name;
    std::vector<CClimateSettlement> m_settlements;
};

class QUOREL_DATABASE_EXPORT CClimateCountry
{
public:
    explicit CClimateCountry(const QString& name = QString());

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    std::vector<CClimateRegion>& GetRegions() { return m_regions; }
    const std::vector<CClimateRegion>& GetRegions() const { return m_regions; }

    CClimateRegion* FindRegion(const QString& name);
    const CClimateRegion* FindRegion(const QString& name) const;
    void AddRegion(const CClimateRegion& region);
    void RemoveRegion(const QString& name);

private:
    QString m_name;
    std::vector<CClimateRegion> m_regions;
};

// Blocks with every value missing (the wind directions 0): what a
// settlement holds until a table gives it values.
QUOREL_DATABASE_EXPORT CClimateColdSeason MissingColdSeason();
QUOREL_DATABASE_EXPORT CClimateWarmSeason MissingWarmSeason();
QUOREL_DATABASE_EXPORT CClimateMonthlyValues MissingMonthlyValues();

// Wind directions: 1 "С", 2 "СВ", 3 "В", 4 "ЮВ", 5 "Ю", 6 "ЮЗ", 7 "З",
// 8 "СЗ"; 0 no direction. Texts are compared exactly.
QUOREL_DATABASE_EXPORT int WindDirectionCode(const QString& text);
QUOREL_DATABASE_EXPORT QString WindDirectionText(int code);

} // namespace QuorelClimateDatabase
