#include "ES_Ranges.h"

#include <QHash>

namespace QuorelWaterExpenceSnip
{

namespace Ranges
{

CValueRange OfElement(const QString& name)
{
    static const QHash<QString, CValueRange> ranges{
        {QStringLiteral("TempWinterXVS"), ColdWaterTemperature},
        {QStringLiteral("TempSummerXVS"), ColdWaterTemperature},
        {QStringLiteral("SwimmingPoolProcentFilling"), PoolPercent},
        {QStringLiteral("SwimmingPoolTimeFilling"), PoolTime},
        {QStringLiteral("SwimmingPoolVolume"), PoolVolume},
        {QStringLiteral("Length"), RunLength},
        {QStringLiteral("DiameterExternal"), RunDiameter},
        {QStringLiteral("Temp"), RunTemperature},
        {QStringLiteral("Isolation"), RunIsolation},
        {QStringLiteral("NumberDevice"), GroupCount},
        {QStringLiteral("WithoutGVS"), GroupCount},
        {QStringLiteral("UserBase"), GroupCount},
        {QStringLiteral("Shift"), Shift},
        {QStringLiteral("QuantitySeats"), GroupCount},
        {QStringLiteral("QuantityPlantings"), Seatings},
        {QStringLiteral("AreaWatering"), WateringArea},
        {QStringLiteral("QuantityWatering"), GroupCount},
        {QStringLiteral("QuantityTap"), GroupCount},
        {QStringLiteral("ConsumerParamId"), RecordNumber},
        {QStringLiteral("SectionCirculationId"), RecordNumber},
        {QStringLiteral("GVS"), Flag},
        {QStringLiteral("WashTap"), Flag},
    };
    return ranges.value(name, Calculated);
}

} // namespace Ranges

} // namespace QuorelWaterExpenceSnip
