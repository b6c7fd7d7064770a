#include "SP_Calculation.h"

#include "SP_DeviceTotalsData.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace QuorelWaterExpenceSP
{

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

// The devices whose total hourly flow the norm gives, by name.
const QHash<QString, const DeviceTotalSource*>& deviceTotals()
{
    static const QHash<QString, const DeviceTotalSource*> totals = [] {
        QHash<QString, const DeviceTotalSource*> byName;
        for (const DeviceTotalSource& source : DeviceTotalSources)
        {
            const QString name = QString::fromUtf8(source.name);
            if (!byName.contains(name))
                byName.insert(name, &source);
        }
        return byName;
    }();
    return totals;
}

bool sameFlow(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// The flows a consumer's row shows, written where its kind keeps them.
void setRowFlows(ConsumerParams& consumer, double cold, double hot)
{
    if (consumer.CalcType == CalcByDevices)
    {
        consumer.Device.ConsumerDeviceQuhrc = cold;
        consumer.Device.ConsumerDeviceQuhrh = hot;
    }
    else
    {
        consumer.ConsumerParamQuhrc = cold;
        consumer.ConsumerParamQuhrh = hot;
    }
}

// The watering a section holds: a cold-water flow of its own beside the
// table's, which reaches no sewer.
struct ConsumerSums
{
    double wateringHour = 0.0;
    double wateringDay = 0.0;
};

void addConsumer(ConsumerParams& consumer, SectionResults& r, ConsumerSums& sums)
{
    using R = SectionResults;
    if (consumer.CalcType == CalcByConsumers)
    {
        if (RoundsToZero(consumer.DrawDuration))
        {
            // No draw duration: the consumer counts nothing.
            setRowFlows(consumer, 0.0, 0.0);
            return;
        }
        if (isWateringConsumer(consumer))
        {
            // Watering draws its day's water over its draw duration from its
            // taps: its own flow, added to the section's design flows as the
            // pool refill is; its taps are no devices of the flow table. A
            // watering without a tap draws nothing.
            const Watering& w = consumer.WateringData;
            if (w.QuantityTap <= 0)
            {
                setRowFlows(consumer, 0.0, 0.0);
                return;
            }
            const double day = w.Expense * w.Area * w.Quantity;
            const double hour = day / std::max(consumer.DrawDuration, MinimumDrawDuration);
            sums.wateringDay += day;
            sums.wateringHour += hour;
            setRowFlows(consumer, hour, 0.0);
            return;
        }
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
    else if (consumer.CalcType == CalcByDevices)
    {
        const int n = consumer.NumDevices;
        ConsumerDevice& device = consumer.Device;
        device.ConsumerDeviceQuhrc = n * device.ExpenseXVS;
        device.ConsumerDeviceQuhrh = n * device.ExpenseGVS;
        const double total = n * deviceHourlyTotal(device);
        if (n != 0)
            r.byDevices = true;
        r[R::DevicesCount] += n;
        r[R::HourXVSSum] += device.ConsumerDeviceQuhrc;
        r[R::HourGVSSum] += device.ConsumerDeviceQuhrh;
        r[R::HourGeneralSum] += total;
        r[R::SeparateDevicesSum] += n * device.ExpenseSeparateDevices;
        r[R::DayGeneralSum] += total * consumer.DrawDuration;
        r[R::DayXVSSum] += device.ConsumerDeviceQuhrc * consumer.DrawDuration;
        r[R::DayGVSSum] += device.ConsumerDeviceQuhrh * consumer.DrawDuration;
    }
}

// One lookup of the flow table, said in the results; a specific flow of
// zero (no water of that kind) gives no flow.
FlowTableLookup lookUp(const ExpensesTableManager* table, double devices, double flow, FlowTableUse& use)
{
    use.devices = devices;
    use.flow = flow;
    if (!table || RoundsToZero(flow))
        return FlowTableLookup();
    const FlowTableLookup found = table->lookupWithinTable(devices, flow);
    use.fit = found.fit;
    use.lowestFlow = found.lowestFlow;
    use.highestFlow = found.highestFlow;
    use.lowestDevices = found.lowestDevices;
    use.highestDevices = found.highestDevices;
    return found;
}

} // namespace

double deviceHourlyTotal(const ConsumerDevice& device)
{
    const auto found = deviceTotals().constFind(device.SubDeviceName);
    if (found != deviceTotals().constEnd() && sameFlow(device.ExpenseXVS, (*found)->cold)
        && sameFlow(device.ExpenseGVS, (*found)->hot))
        return (*found)->total;
    return device.ExpenseXVS + device.ExpenseGVS;
}

ConsumerRow consumerRow(const ConsumerParams& consumer)
{
    ConsumerRow row;
    const bool byDevices = consumer.CalcType == CalcByDevices;
    row.cold = byDevices ? consumer.Device.ConsumerDeviceQuhrc : consumer.ConsumerParamQuhrc;
    row.hot = byDevices ? consumer.Device.ConsumerDeviceQuhrh : consumer.ConsumerParamQuhrh;
    row.total = row.cold + row.hot;
    // A refill or a watering: a flow of its own, counted as neither
    // consumers nor devices.
    if (isPoolRefillConsumer(consumer) || (!byDevices && isWateringConsumer(consumer)))
        return row;
    if (byDevices)
    {
        row.devicesCounted = true;
        row.devices = consumer.NumDevices;
        row.mean = false;
        row.total = consumer.NumDevices * deviceHourlyTotal(consumer.Device);
        return row;
    }
    row.consumersCounted = true;
    row.devicesCounted = true;
    row.consumers = consumer.NumConsumers;
    row.devices = consumer.NumDevices;
    return row;
}

bool hasCountedConsumers(const Section& section)
{
    for (const ConsumerParams& consumer : section.Consumers)
        if (consumerRow(consumer).consumersCounted)
            return true;
    return false;
}

void calculateSection(const QSharedPointer<ExpensesTableManager>& table, Section& section)
{
    using R = SectionResults;
    SectionResults& r = section.Results;
    r.clear();

    // The pool refill is counted once, as its own flow: the one of the
    // pool-refilling consumer with the highest identifier.
    const ConsumerParams* pool = nullptr;
    for (const ConsumerParams& consumer : section.Consumers)
        if (isPoolRefillConsumer(consumer))
            pool = &consumer;
    const unsigned poolId = pool ? pool->ConsumerParamId : 0u;
    double poolDay = 0.0;
    double poolHour = 0.0;
    if (pool)
    {
        poolDay = 10.0 * pool->Pool.Volume * pool->Pool.ProcentFilling;
        poolHour = poolDay / std::max(pool->Pool.TimeFilling, MinimumPoolFillingTime);
    }
    const double poolSecond = poolHour / 3600.0;

    // Each consumer's share, written into its record (taken out of the set
    // and put back in its place, so nothing is copied).
    ConsumerSums sums;
    for (auto it = section.Consumers.begin(); it != section.Consumers.end();)
    {
        auto node = section.Consumers.extract(it++);
        ConsumerParams& consumer = node.value();
        if (isPoolRefillConsumer(consumer))
            setRowFlows(consumer, pool && consumer.ConsumerParamId == poolId ? poolHour : 0.0, 0.0);
        else
            addConsumer(consumer, r, sums);
        section.Consumers.insert(it, std::move(node));
    }

    // The circulation needs the permitted temperature drop; nothing else does.
    for (const SectionCirculation& pipe : section.Circulations)
        r[R::CircHeatLoss] += circulationHeatLoss(pipe);
    const double circulationLoss = r[R::CircHeatLoss];
    const double circulationFlow =
        RoundsToZero(section.TempDelta) ? 0.0 : circulationLoss / (4187.0 * section.TempDelta);

    const double devices = r[R::DevicesCount];
    const bool noDevices = RoundsToZero(devices) || devices < 0.0;
    if (noDevices)
        r.clear();
    else
    {
        r[R::CircFlow] = circulationFlow;
        r[R::SpecHourGeneral] = r[R::HourGeneralSum] / devices;
        r[R::SpecHourXVS] = r[R::HourXVSSum] / devices;
        r[R::SpecHourGVS] = r[R::HourGVSSum] / devices;

        const ExpensesTableManager* flows = table.data();
        const FlowTableLookup general =
            lookUp(flows, devices, r[R::SpecHourGeneral], r.lookups[R::GeneralLookup]);
        const FlowTableLookup cold = lookUp(flows, devices, r[R::SpecHourXVS], r.lookups[R::ColdLookup]);
        const FlowTableLookup hot = lookUp(flows, devices, r[R::SpecHourGVS], r.lookups[R::HotLookup]);
        // Second flows in l/s and maximum hourly flows in m3/h, as the table holds them.
        r[R::SecGeneralTable] = general.values.hotSecond();
        r[R::SecGVSTable] = hot.values.hotSecond();
        r[R::SecCircGVSTable] = distributionFactor(section) * hot.values.hotSecond();
        r[R::SecXVSTable] = cold.values.coldSecond();
        r[R::MaxHourGeneralTable] = general.values.hotHour();
        r[R::MaxHourGVSTable] = hot.values.hotHour();
        r[R::MaxHourXVSTable] = cold.values.coldHour();

        const int d = truncatedDevices(devices);
        r[R::MaxDayGeneralCalc] = r[R::DayGeneralSum] * dailyPeakCoefficient(d, r[R::SpecHourGeneral]) / 1000.0;
        r[R::MaxDayGVSCalc] = r[R::DayGVSSum] * dailyPeakCoefficient(d, r[R::SpecHourGVS]) / 1000.0;
        r[R::MaxDayXVSCalc] = r[R::DayXVSSum] * dailyPeakCoefficient(d, r[R::SpecHourXVS]) / 1000.0;

        // Sewage from the table's flow of the devices and the largest drain
        // of one device (the watering is not in the table's flow, so nothing
        // of it is taken off).
        r[R::SecSewageCalc] = std::max(0.0, r[R::SecGeneralTable] + section.MaxExpense);

        // Values taken from reconstructed cells of the flow table, at its
        // first column, or not given by it, and every design value built on
        // them.
        const auto mark = [&r](const FlowTableLookup& lookup, int value, std::initializer_list<R::Field> fields) {
            for (R::Field field : fields)
            {
                if (lookup.fit == FlowTableLookup::BeyondTable)
                    r.undetermined.set(field);
                else if (lookup.fit == FlowTableLookup::BelowTable)
                    r.belowTable.set(field);
                if (lookup.reconstructed & (1u << value))
                    r.reconstructed.set(field);
            }
        };
        mark(general, 0, {R::SecGeneralTable, R::SecGeneral, R::SecSewageCalc, R::SecSewage});
        mark(general, 1, {R::MaxHourGeneralTable, R::MaxHourGeneral, R::MaxHourSewage});
        mark(hot, 0, {R::SecGVSTable, R::SecGVS, R::SecCircGVSTable, R::SecCircGVS});
        mark(hot, 1, {R::MaxHourGVSTable, R::MaxHourGVS});
        mark(cold, 2, {R::SecXVSTable, R::SecXVS});
        mark(cold, 3, {R::MaxHourXVSTable, R::MaxHourXVS});
    }

    // The design values: the table's and the consumers' with the pool
    // refill and the watering added to the total and cold water (without
    // devices, these alone), each as its own flow: l/h x 0.001 to the
    // maximum hourly flow, l/h / 3600 to the second flow, l/day x 0.001 to
    // the maximum daily flow.
    const double ownHour = poolHour + sums.wateringHour;
    const double ownSecond = poolSecond + sums.wateringHour / 3600.0;
    const double ownDay = poolDay + sums.wateringDay;
    r[R::SecGeneral] = r[R::SecGeneralTable] + ownSecond;
    r[R::SecGVS] = r[R::SecGVSTable];
    r[R::SecCircGVS] = r[R::SecCircGVSTable];
    r[R::CircGVS] = r[R::CircFlow];
    r[R::SecXVS] = r[R::SecXVSTable] + ownSecond;
    r[R::MaxHourGeneral] = r[R::MaxHourGeneralTable] + ownHour * 0.001;
    r[R::MaxHourGVS] = r[R::MaxHourGVSTable];
    r[R::MaxHourXVS] = r[R::MaxHourXVSTable] + ownHour * 0.001;
    r[R::HourGeneral] = r[R::HourGeneralSum] + ownHour;
    r[R::HourXVS] = r[R::HourXVSSum] + ownHour;
    r[R::HourGVS] = r[R::HourGVSSum];
    // The pool refill reaches the sewer as it reaches the pool: its own
    // flow goes into the second flow of the sewage as into its hourly and
    // daily flows (only the watering stays out of the sewage).
    r[R::SecSewage] = r[R::SecSewageCalc] + poolSecond;
    r[R::DayGeneral] = r[R::DayGeneralSum] + ownDay;
    r[R::DayXVS] = r[R::DayXVSSum] + ownDay;
    r[R::DayGVS] = r[R::DayGVSSum];
    r[R::MaxDayGeneral] = r[R::MaxDayGeneralCalc] + ownDay * 0.001;
    r[R::MaxDayXVS] = r[R::MaxDayXVSCalc] + ownDay * 0.001;
    r[R::MaxDayGVS] = r[R::MaxDayGVSCalc];
    // Watering water reaches no sewer.
    r[R::HourSewage] = r[R::HourGeneral] - sums.wateringHour;
    r[R::MaxHourSewage] = r[R::MaxHourGeneral] - sums.wateringHour / 1000.0;
    r[R::DaySewage] = r[R::DayGeneral] - sums.wateringDay;
    r[R::MaxDaySewage] = r[R::MaxDayGeneral] - sums.wateringDay / 1000.0;
    // Devices counted by devices draw their hourly flow q0,hr while they
    // run; the norm gives no mean hourly flow of a device, so the section's
    // mean hourly, mean daily and maximum daily flows are no values (never
    // q0,hr over the hours of the day).
    if (r.byDevices)
        for (R::Field field : {R::HourGeneral, R::HourXVS, R::HourGVS, R::HourSewage, R::DayXVSSum, R::DayGVSSum,
                               R::DayGeneralSum, R::MaxDayGeneralCalc, R::MaxDayGVSCalc, R::MaxDayXVSCalc,
                               R::DayGeneral, R::DayXVS, R::DayGVS, R::DaySewage, R::MaxDayGeneral, R::MaxDayXVS,
                               R::MaxDayGVS, R::MaxDaySewage})
            r.undetermined.set(field);
    // A value the table does not give is no value (never an extrapolation).
    for (int field = 0; field < R::FieldCount; ++field)
        if (r.undetermined[std::size_t(field)])
            r.values[std::size_t(field)] = 0.0;
}

void calculateAllSections(const QSharedPointer<ExpensesTableManager>& table, std::set<Section>& sections)
{
    // Each section is taken out of the set and put back in its place: the
    // key (the name) does not change, and nothing is copied.
    for (auto it = sections.begin(); it != sections.end();)
    {
        auto node = sections.extract(it++);
        calculateSection(table, node.value());
        sections.insert(it, std::move(node));
    }
}

} // namespace QuorelWaterExpenceSP
