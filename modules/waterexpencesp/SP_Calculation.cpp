#include "SP_Calculation.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace QuorelWaterExpenceSP
{

bool isZero5(double x)
{
    return QString::number(x, 'f', 5) == QLatin1String("0.00000");
}

double dailyPeakCoefficient(int devices, double q)
{
    static const double coefficients[5][6] = {
        {1.77, 1.61, 1.53, 1.41, 1.17, 1.1}, // d < 50
        {1.53, 1.44, 1.35, 1.28, 1.13, 1.1}, // 50 <= d < 200
        {1.53, 1.38, 1.31, 1.24, 1.13, 1.1}, // 200 <= d < 500
        {1.51, 1.36, 1.27, 1.22, 1.12, 1.1}, // 500 <= d < 1000
        {1.47, 1.32, 1.26, 1.2, 1.12, 1.0}   // d >= 1000
    };
    int row = 4;
    if (devices < 50)
        row = 0;
    else if (devices < 200)
        row = 1;
    else if (devices < 500)
        row = 2;
    else if (devices < 1000)
        row = 3;

    int column = 5;
    if (q < 10.0)
        column = 0;
    else if (q < 15.0)
        column = 1;
    else if (q < 20.0)
        column = 2;
    else if (q < 30.0)
        column = 3;
    else if (q < 80.0)
        column = 4;
    return coefficients[row][column];
}

double circulationHeatLoss(const SectionCirculation& pipe)
{
    const double insulation = pipe.Isolation ? 0.4 : 1.0;
    return 0.036738 * pipe.DiameterExternal * pipe.Length * insulation * (70.0 - pipe.Temp);
}

double distributionFactor(const Section& section)
{
    return section.DistributionPipe ? 1.1 : 1.0;
}

namespace
{

// Device counts beyond the int range are not meaningful; the coefficient
// table only tells bands apart.
int truncatedDevices(double devices)
{
    if (!(devices < 2147483647.0))
        return 2147483647;
    return static_cast<int>(devices);
}

} // namespace

void calculateSection(const QSharedPointer<ExpensesTableManager>& table, Section& section)
{
    using R = SectionResults;
    SectionResults& r = section.Results;
    r.clear();

    double poolDay = 0.0;
    double poolHour = 0.0;
    double poolSecond = 0.0;
    int wateringCount = 0;
    double wateringHour = 0.0;
    double wateringDay = 0.0;

    std::set<ConsumerParams> consumers;
    for (ConsumerParams consumer : section.Consumers)
    {
        if (isPoolRefillConsumer(consumer))
        {
            poolDay = 10.0 * consumer.Pool.Volume * consumer.Pool.ProcentFilling;
            poolHour = poolDay / std::max(consumer.Pool.TimeFilling, MinimumPoolFillingTime);
            poolSecond = poolHour / 3600.0;
        }
        if (consumer.CalcType == CalcByConsumers)
        {
            if (!isZero5(consumer.DrawDuration))
            {
                if (isWateringConsumer(consumer))
                {
                    const Watering& w = consumer.WateringData;
                    const double day = w.Expense * w.Area * w.Quantity;
                    const double hour = day / std::max(consumer.DrawDuration, MinimumDrawDuration);
                    ++wateringCount;
                    r[R::ConsumersCount] += w.QuantityTap;
                    r[R::DevicesCount] += w.QuantityTap;
                    r[R::DayXVSSum] += day;
                    r[R::DayGeneralSum] += day;
                    r[R::HourXVSSum] += hour;
                    r[R::HourGeneralSum] += hour;
                    wateringDay += day;
                    wateringHour += hour;
                }
                else
                {
                    const double general = consumer.NumConsumers * consumer.ExpenseDayGeneral;
                    const double hot = consumer.NumConsumers * consumer.ExpenseDayGVS;
                    const double cold = (consumer.ExpenseDayGeneral - consumer.ExpenseDayGVS) * consumer.NumConsumers;
                    r[R::ConsumersCount] += consumer.NumConsumers;
                    r[R::DayGeneralSum] += general;
                    r[R::DayGVSSum] += hot;
                    r[R::DayXVSSum] += cold;
                    consumer.ConsumerParamQuhrc = cold / consumer.DrawDuration;
                    consumer.ConsumerParamQuhrh = hot / consumer.DrawDuration;
                    r[R::DevicesCount] += consumer.NumDevices;
                    r[R::HourXVSSum] += consumer.ConsumerParamQuhrc;
                    r[R::HourGVSSum] += consumer.ConsumerParamQuhrh;
                    r[R::HourGeneralSum] += consumer.ConsumerParamQuhrc + consumer.ConsumerParamQuhrh;
                }
            }
        }
        else if (consumer.CalcType == CalcByDevices)
        {
            const int n = consumer.NumDevices;
            ConsumerDevice& device = consumer.Device;
            device.ConsumerDeviceQuhrc = n * device.ExpenseXVS;
            device.ConsumerDeviceQuhrh = n * device.ExpenseGVS;
            const double total = device.ConsumerDeviceQuhrc + device.ConsumerDeviceQuhrh;
            r[R::DevicesCount] += n;
            r[R::HourXVSSum] += device.ConsumerDeviceQuhrc;
            r[R::HourGVSSum] += device.ConsumerDeviceQuhrh;
            r[R::HourGeneralSum] += total;
            r[R::SeparateDevicesSum] += n * device.ExpenseSeparateDevices;
            r[R::DayGeneralSum] += total * consumer.DrawDuration;
            r[R::DayXVSSum] += device.ConsumerDeviceQuhrc * consumer.DrawDuration;
            r[R::DayGVSSum] += device.ConsumerDeviceQuhrh * consumer.DrawDuration;
        }
        consumers.insert(consumers.end(), consumer);
    }
    section.Consumers.swap(consumers);

    // The circulation needs the permitted temperature drop; nothing else does.
    for (const SectionCirculation& pipe : section.Circulations)
        r[R::CircHeatLoss] += circulationHeatLoss(pipe);
    const double circulationLoss = r[R::CircHeatLoss];
    const double circulationFlow =
        isZero5(section.TempDelta) ? 0.0 : circulationLoss / (4187.0 * section.TempDelta);

    const double devices = r[R::DevicesCount];
    if (isZero5(devices) || devices < 0.0)
    {
        r.clear();
        return;
    }
    r[R::CircFlow] = circulationFlow;

    r[R::SpecHourGeneral] = r[R::HourGeneralSum] / devices;
    r[R::SpecHourXVS] = r[R::HourXVSSum] / devices;
    r[R::SpecHourGVS] = r[R::HourGVSSum] / devices;

    FlowQuad general;
    FlowQuad cold;
    FlowQuad hot;
    unsigned generalReconstructed = 0;
    unsigned coldReconstructed = 0;
    unsigned hotReconstructed = 0;
    if (table)
    {
        general = table->lookupFlowTable(devices, r[R::SpecHourGeneral], &generalReconstructed);
        cold = table->lookupFlowTable(devices, r[R::SpecHourXVS], &coldReconstructed);
        hot = table->lookupFlowTable(devices, r[R::SpecHourGVS], &hotReconstructed);
    }
    // Second flows in l/s and maximum hourly flows in m3/h, as the table holds them.
    r[R::SecGeneralTable] = general.hotSecond();
    r[R::SecGVSTable] = hot.hotSecond();
    r[R::SecCircGVSTable] = distributionFactor(section) * hot.hotSecond();
    r[R::SecXVSTable] = cold.coldSecond();
    r[R::MaxHourGeneralTable] = general.hotHour();
    r[R::MaxHourGVSTable] = hot.hotHour();
    r[R::MaxHourXVSTable] = cold.coldHour();

    const int d = truncatedDevices(devices);
    r[R::MaxDayGeneralCalc] = r[R::DayGeneralSum] * dailyPeakCoefficient(d, r[R::SpecHourGeneral]) / 1000.0;
    r[R::MaxDayGVSCalc] = r[R::DayGVSSum] * dailyPeakCoefficient(d, r[R::SpecHourGVS]) / 1000.0;
    r[R::MaxDayXVSCalc] = r[R::DayXVSSum] * dailyPeakCoefficient(d, r[R::SpecHourXVS]) / 1000.0;

    r[R::SecSewageCalc] = std::max(0.0, (r[R::SecGeneralTable] + section.MaxExpense) - 0.2 * wateringCount);

    r[R::SecGeneral] = r[R::SecGeneralTable] + poolSecond;
    r[R::SecGVS] = r[R::SecGVSTable];
    r[R::SecCircGVS] = r[R::SecCircGVSTable];
    r[R::CircGVS] = r[R::CircFlow];
    r[R::SecXVS] = r[R::SecXVSTable] + poolSecond;
    r[R::MaxHourGeneral] = r[R::MaxHourGeneralTable] + poolHour * 0.001;
    r[R::MaxHourGVS] = r[R::MaxHourGVSTable];
    r[R::MaxHourXVS] = r[R::MaxHourXVSTable] + poolHour * 0.001;
    r[R::HourGeneral] = r[R::HourGeneralSum] + poolHour;
    r[R::HourXVS] = r[R::HourXVSSum] + poolHour;
    r[R::HourGVS] = r[R::HourGVSSum];
    r[R::SecSewage] = r[R::SecSewageCalc];
    r[R::DayGeneral] = r[R::DayGeneralSum] + poolDay;
    r[R::DayXVS] = r[R::DayXVSSum] + poolDay;
    r[R::DayGVS] = r[R::DayGVSSum];
    r[R::MaxDayGeneral] = r[R::MaxDayGeneralCalc] + poolDay * 0.001;
    r[R::MaxDayXVS] = r[R::MaxDayXVSCalc] + poolDay * 0.001;
    r[R::MaxDayGVS] = r[R::MaxDayGVSCalc];
    r[R::HourSewage] = r[R::HourGeneral] - wateringHour;
    r[R::MaxHourSewage] = r[R::MaxHourGeneral] - wateringHour / 1000.0;
    r[R::DaySewage] = r[R::DayGeneral] - wateringDay;
    r[R::MaxDaySewage] = r[R::MaxDayGeneral] - wateringDay / 1000.0;

    // Values taken from reconstructed cells of the flow table, and every
    // design value built on them.
    const auto mark = [&r](unsigned mask, int value, std::initializer_list<R::Field> fields) {
        if (mask & (1u << value))
            for (R::Field field : fields)
                r.reconstructed.set(field);
    };
    mark(generalReconstructed, 0, {R::SecGeneralTable, R::SecGeneral, R::SecSewageCalc, R::SecSewage});
    mark(generalReconstructed, 1, {R::MaxHourGeneralTable, R::MaxHourGeneral, R::MaxHourSewage});
    mark(hotReconstructed, 0, {R::SecGVSTable, R::SecGVS, R::SecCircGVSTable, R::SecCircGVS});
    mark(hotReconstructed, 1, {R::MaxHourGVSTable, R::MaxHourGVS});
    mark(coldReconstructed, 2, {R::SecXVSTable, R::SecXVS});
    mark(coldReconstructed, 3, {R::MaxHourXVSTable, R::MaxHourXVS});
}

void calculateAllSections(const QSharedPointer<ExpensesTableManager>& table, std::set<Section>& sections)
{
    std::set<Section> result;
    for (Section section : sections)
    {
        calculateSection(table, section);
        result.insert(result.end(), section);
    }
    sections.swap(result);
}

} // namespace QuorelWaterExpenceSP
