#include "ClimateRecords.h"

#include "DatabaseSearch.h"

#include <QCoreApplication>

namespace QuorelClimateDatabase
{

namespace
{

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

const char* const kWindDirections[] = {"С", "СВ", "В", "ЮВ", "Ю", "ЮЗ", "З", "СЗ"};

} // namespace

bool CClimateColdSeason::operator==(const CClimateColdSeason& o) const
{
    return MostColdDay_Supply98 == o.MostColdDay_Supply98 && MostColdDay_Supply92 == o.MostColdDay_Supply92
        && MostCold5Days_Supply98 == o.MostCold5Days_Supply98 && MostCold5Days_Supply92 == o.MostCold5Days_Supply92
        && Supply94 == o.Supply94 && AbsoluteCold == o.AbsoluteCold
        && AverageDayTempAmplitude == o.AverageDayTempAmplitude
        && AveragetempPairs_LessEqual0_uiDuration == o.AveragetempPairs_LessEqual0_uiDuration
        && AveragetempPairs_LessEqual0_Averagetemp == o.AveragetempPairs_LessEqual0_Averagetemp
        && AveragetempPairs_LessEqual8_uiDuration == o.AveragetempPairs_LessEqual8_uiDuration
        && AveragetempPairs_LessEqual8_Averagetemp == o.AveragetempPairs_LessEqual8_Averagetemp
        && AveragetempPairs_LessEqual10_uiDuration == o.AveragetempPairs_LessEqual10_uiDuration
        && AveragetempPairs_LessEqual10_Averagetemp == o.AveragetempPairs_LessEqual10_Averagetemp
        && AverageMostColdMonthHumidity == o.AverageMostColdMonthHumidity
        && AverageMostColdMonthHumidity15 == o.AverageMostColdMonthHumidity15 && Precipitations == o.Precipitations
        && WindDirection == o.WindDirection && MaxAverageWindSpeed == o.MaxAverageWindSpeed
        && AverageWindSpeed8 == o.AverageWindSpeed8 && SnowFallTemperature == o.SnowFallTemperature
        && SnowFallIntensity == o.SnowFallIntensity && SnowMoveIntensity == o.SnowMoveIntensity;
}

bool CClimateWarmSeason::operator==(const CClimateWarmSeason& o) const
{
    return Pressure == o.Pressure && Temp95 == o.Temp95 && Temp99 == o.Temp99 && MaxAveragetemp == o.MaxAveragetemp
        && AbsoluteMaxTemp == o.AbsoluteMaxTemp && AverageDayTempAmplitude == o.AverageDayTempAmplitude
        && AverageMostWarmMonthHumidity == o.AverageMostWarmMonthHumidity
        && AverageMostWarmMonthHumidity15 == o.AverageMostWarmMonthHumidity15 && Precipitations == o.Precipitations
        && PrecipitationsMax == o.PrecipitationsMax && Direction == o.Direction
        && MinAverageWindSpeed == o.MinAverageWindSpeed;
}

bool CClimateMonthlyValues::operator==(const CClimateMonthlyValues& o) const
{
    return Jan == o.Jan && Feb == o.Feb && Mar == o.Mar && Apr == o.Apr && May == o.May && Jun == o.Jun
        && Jul == o.Jul && Aug == o.Aug && Sep == o.Sep && Oct == o.Oct && Nov == o.Nov && Dec == o.Dec
        && Year == o.Year;
}

CClimateSettlement::CClimateSettlement(const QString& name)
    : m_name(name)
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

void CClimateCountry::AddRegion(const CClimateRegion& region)
{
    m_regions.push_back(region);
}

void CClimateCountry::RemoveRegion(const QString& name)
{
    RemoveByName(m_regions, name);
}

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
    if (code < 1 || code > 8)
        return QString();
    return QCoreApplication::translate("QApplication", kWindDirections[code - 1]);
}

} // namespace QuorelClimateDatabase
