/*
 * Calculates one section's water demand, sewage flow and heat load from its consumer groups.
 * CalculateSection runs the stages in a fixed order: hot-water temperature, group norms, group
 * probabilities, device-weighted section values, alphas, flows, then circulation. Each stage reads
 * what earlier ones left in the section or in SectionCalcParams, which carries the intermediate
 * sums, so a stage called alone works on whatever was stored last. Groups and runs sit in ordered
 * sets, so changing them means rebuilding the set from altered copies.
 */
#include "ES_Calculation.h"

#include "ES_AlphaTables.h"

#include "CateringEnterprises.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace QuorelWaterExpenceSnip
{

QString CateringCategoryName() { return QStringLiteral("Предприятия общественного питания"); }
// Must stay in lower case: CalcGroupNorms lowers only the group's category before comparing it
// with this text.
QString WateringCategoryName() { return QStringLiteral("поливка территории"); }
QString PoolRefillSubCategoryName() { return QStringLiteral("пополнение бассейна"); }
// The kind and position texts double as keys. CalcCirculation compares them exactly, and a kind it
// does not recognise is treated as not circulating.
QString CirculationEqualResistance() { return QStringLiteral("Циркуляция по стоякам с одинаковым сопротивлением"); }
QString CirculationDifferentResistance() { return QStringLiteral("Циркуляция по стоякам с разным сопротивлением"); }
QString CirculationNotInRisers() { return QStringLiteral("Без циркуляции по стоякам"); }
QString CirculationNone() { return QStringLiteral("Нет циркуляции"); }
QString PositionOther() { return QStringLiteral("Прочие"); }
QString PositionRiser() { return QStringLiteral("Стояк"); }
QString PositionFromSubstation() { return QStringLiteral("Начальный от ИТП"); }

QStringList CirculationKindKeys()
{
    return {CirculationNone(), CirculationNotInRisers(), CirculationDifferentResistance(),
            CirculationEqualResistance()};
}

QStringList SectionPositionKeys() { return {PositionFromSubstation(), PositionRiser(), PositionOther()}; }

namespace
{

// Quotient that is 0 when the denominator shows as zero.
double Ratio(double numerator, double denominator)
{
    return RoundsToZero(denominator) ? 0.0 : numerator / denominator;
}

// Runs f on every group; the groups keep their keys and order.
template <class Function>
void ForEachGroup(SnipSection& section, Function f)
{
    // Set elements are const, so each group is copied, changed and put into a new set. The end
    // hint makes insertion cheap as long as the order holds; if f altered a field the ordering
    // uses, groups could move or be dropped as duplicates. References to the old groups are
    // invalid after the swap.
    std::set<ConsumerParams> groups;
    for (ConsumerParams group : section.Groups) {
        f(group);
        groups.insert(groups.end(), group);
    }
    section.Groups.swap(groups);
}

void ZeroBelowLimit(double& value)
{
    // Negative values become 0 too, not only tiny ones: a cold norm of 100 - 120 = -20 ends as 0.
    if (value < 1e-7)
        value = 0.0;
}

} // namespace

// Points of ratio (x) against coefficient (y), between which CalcCirculation interpolates. They
// must ascend in x without gaps from 1.2 to 2.1, because ratios outside that range are handled by
// fixed values there.
SectionCalcParams::SectionCalcParams()
    : CircCurve{{1.2, 0.57}, {1.3, 0.48}, {1.4, 0.43}, {1.5, 0.40}, {1.6, 0.38},
                {1.7, 0.36}, {1.8, 0.33}, {1.9, 0.25}, {2.0, 0.12}, {2.1, 0.0}}
{
}

// Only ever raises found, so one matcher can be run over a whole section; it needs a fresh start
// for the next search. The comparison is exact, letter case included.
void GroupNameMatcher::operator()(const ConsumerParams& group)
{
    if ((byCategory ? group.CategoryName : group.SubCategoryName) == name)
        found = true;
}

bool ContainsGroup(const SnipSection& section, const QString& name, bool byCategory)
{
    GroupNameMatcher matcher;
    matcher.name = name;
    matcher.byCategory = byCategory;
    for (const ConsumerParams& group : section.Groups)
        matcher(group);
    return matcher.found;
}

int CateringUserBase(int seats, double plantings)
{
    const double users = static_cast<double>(seats) * 2.2 * plantings;
    if (!std::isfinite(users) || users <= 0.0)
        return 0;
    // The cap is applied while the value is still a double, since converting one beyond the range
    // of int is undefined behaviour.
    return static_cast<int>(std::min(std::trunc(users), static_cast<double>(MaxGroupCount)));
}

bool IsCateringGroup(const ConsumerParams& group)
{
    return group.CategoryName.toLower() == CateringCategoryName().toLower();
}

// Both parts are needed for the dishes of the day: the kind supplies the irregularity, the shift
// the hours. A NaN shift fails the comparison and counts as unknown.
bool CateringDayKnown(const ConsumerParams& group)
{
    return QuorelDatabase::FindCateringKind(group.TypeEnterprise) && group.Shift > 0.0;
}

double DailyUsers(const ConsumerParams& group)
{
    if (!IsCateringGroup(group))
        return group.UserBase;
    // The dishes of the working day, U T phi (SNiP 2.04.01-85, appendix 3):
    // a catering enterprise serves its hour's dishes U only at its peak.
    const QuorelDatabase::CCateringKind* kind = QuorelDatabase::FindCateringKind(group.TypeEnterprise);
    // A day that cannot be worked out counts as 0 consumers. CalculateSection turns such sections
    // away beforehand, but CalcWeightedNorms called by another route would silently leave the
    // group out of the daily sums.
    if (!kind || !(group.Shift > 0.0))
        return 0.0;
    return QuorelDatabase::CateringDishesPerDay(group.UserBase, group.Shift, kind->irregularity);
}

// The pointer leads into section.Groups, so it must not be kept across a recalculation, which
// replaces the set.
const ConsumerParams* CateringGroupWithoutDay(const SnipSection& section)
{
    for (const ConsumerParams& group : section.Groups)
        if (IsCateringGroup(group) && !CateringDayKnown(group))
            return &group;
    return nullptr;
}

// The order of the tests is the priority: a catering group decides the result even when GVS is
// set. The factor later scales the hot norms of all groups, so one catering group affects the
// whole section.
void SelectHotWaterTemperature(const SnipSection& section, double& factor, double& temperature)
{
    if (ContainsGroup(section, CateringCategoryName(), true)) {
        factor = 1.0;
        temperature = 65.0;
    } else if (section.GVS) {
        factor = 0.85;
        temperature = 65.0;
    } else {
        factor = 1.0;
        temperature = 55.0;
    }
}

// Derives the working norms from the reference ones. Hot norms come first because the cold ones
// are the remainder of the total: with qutot 300, quh 120 and factor 0.85, hot is 102 and cold
// 198.
void CalcGroupNorms(ConsumerParams& group, bool washTap, double factor)
{
    group.Norma_gvs_sred_sut = factor * group.qumh;
    group.Norma_gvs_max_sut = factor * group.quh;
    group.Norma_gvs_chas = factor * group.qhruh;
    // The wash tap overrides the total and cold device norms of every group; the hot one still
    // follows q0h.
    if (washTap) {
        group.Norma_prib_sec_tot = 1.4;
        group.Norma_prib_sec_cold = 1.4;
    } else {
        group.Norma_prib_sec_tot = group.q0tot;
        group.Norma_prib_sec_cold = group.q0c;
    }
    group.Norma_prib_sec_gvs = factor * group.q0h;
    group.Norma_prib_chas_gvs = factor * group.q0hrh;
    // Watering takes its whole daily norm as cold water, with no hot share subtracted, and its
    // hourly norm is fixed instead of derived.
    if (group.CategoryName.toLower() == WateringCategoryName()) {
        group.Norma_cold_max_sut = group.qutot;
        group.Norma_cold_max_chas = 1080.0;
    } else {
        group.Norma_cold_max_sut = group.qutot - group.Norma_gvs_max_sut;
        group.Norma_cold_max_chas = group.qhrutot - group.Norma_gvs_chas;
    }
    // The list also holds reference norms such as qutot and q0hrc, so those are cleaned in place,
    // not just the derived ones.
    for (double* value : {&group.qutot, &group.Norma_cold_max_sut, &group.Norma_gvs_max_sut, &group.qhrutot,
                          &group.Norma_cold_max_chas, &group.Norma_gvs_chas, &group.Norma_prib_sec_tot,
                          &group.Norma_prib_sec_cold, &group.Norma_prib_sec_gvs, &group.q0hrtot, &group.q0hrc,
                          &group.Norma_prib_chas_gvs})
        ZeroBelowLimit(*value);
}

void CalcAllGroupNorms(double factor, SnipSection& section)
{
    const bool washTap = section.WashTap;
    ForEachGroup(section, [&](ConsumerParams& group) { CalcGroupNorms(group, washTap, factor); });
}

// Fills the six probabilities and returns false when one exceeds 1; the values are stored even
// then. The caller here ignores the result, as the decision is made on the section's averages.
bool CalcGroupProbabilities(ConsumerParams& group)
{
    // The reference database writes the sub-category with a capital letter.
    if (group.SubCategoryName.compare(PoolRefillSubCategoryName(), Qt::CaseInsensitive) == 0) {
        // Pool refill takes no part in the probability method; its water enters through the
        // section's pool values in CalcSectionFlows.
        group.ProbabilityActionGeneral = group.ProbabilityActionXVS = group.ProbabilityActionGVS = 0.0;
        group.ProbabilityUseGeneral = group.ProbabilityUseXVS = group.ProbabilityUseGVS = 0.0;
        return true;
    }
    // Counts in double: their products never overflow.
    const double n = group.NumberDevice;
    // Devices with hot water. The hot probability and its section average are based on this count,
    // the general and cold ones on all devices.
    const double m = static_cast<double>(group.NumberDevice) - group.WithoutGVS;
    const double u = group.UserBase;
    // Hourly demand over what the devices could deliver in an hour. With 100 users, qhrutot 15.6,
    // 50 devices and 0.3 per device: 1560 / (3600 * 50 * 0.3) = 0.0289. Without devices or a
    // device norm the result is 0 instead of a division by zero.
    group.ProbabilityActionGeneral = RoundsToZero(n * group.Norma_prib_sec_tot)
        ? 0.0 : u * group.qhrutot / (3600.0 * n * group.Norma_prib_sec_tot);
    group.ProbabilityActionXVS = RoundsToZero(n * group.Norma_prib_sec_cold)
        ? 0.0 : u * group.Norma_cold_max_chas / (3600.0 * n * group.Norma_prib_sec_cold);
    group.ProbabilityActionGVS = RoundsToZero(m * group.Norma_prib_sec_gvs)
        ? 0.0 : u * group.Norma_gvs_chas / (3600.0 * m * group.Norma_prib_sec_gvs);
    // Converts the action probability to the hourly one, so it must follow the lines above.
    // Continuing the example with q0hrtot 300: 3600 * 0.0289 * 0.3 / 300 = 0.104.
    group.ProbabilityUseGeneral = Ratio(3600.0 * group.ProbabilityActionGeneral * group.Norma_prib_sec_tot,
                                        group.q0hrtot);
    group.ProbabilityUseXVS = Ratio(3600.0 * group.ProbabilityActionXVS * group.Norma_prib_sec_cold, group.q0hrc);
    group.ProbabilityUseGVS = Ratio(3600.0 * group.ProbabilityActionGVS * group.Norma_prib_sec_gvs,
                                    group.Norma_prib_chas_gvs);
    for (double p : {group.ProbabilityActionGeneral, group.ProbabilityActionXVS, group.ProbabilityActionGVS,
                     group.ProbabilityUseGeneral, group.ProbabilityUseXVS, group.ProbabilityUseGVS})
        if (p > 1.0)
            return false;
    return true;
}

void CalcSectionProbabilities(SnipSection& section, SectionCalcParams& params)
{
    // Must precede CalcWeightedNorms, which weights by the probabilities stored here.
    ForEachGroup(section, [](ConsumerParams& group) { CalcGroupProbabilities(group); });
    CalcWeightedNorms(section, params);
}

void CalcWeightedNorms(SnipSection& section, SectionCalcParams& params)
{
    // The params object may hold sums from an earlier run, so they start from zero. The hot-water
    // factor and temperature are left alone.
    params.DailyNormGeneral = params.DailyNormXVS = params.DailyNormGVS = 0.0;
    params.SumDevices = params.SumDevicesGVS = 0;
    params.Period = 0.0;
    double np = 0, npc = 0, mph = 0, nphr = 0, nphrc = 0, mphrh = 0;
    double npq = 0, npcq = 0, mphq = 0, nphrq = 0, nphrcq = 0, mphrhq = 0;
    for (const ConsumerParams& g : section.Groups) {
        const double n = g.NumberDevice;
        const double m = static_cast<double>(g.NumberDevice) - g.WithoutGVS;
        // The day counts the consumers of the day (a catering enterprise's
        // dishes of its working day); the hour's probabilities those of
        // the hour.
        const double day = DailyUsers(g);
        params.SumDevices += g.NumberDevice;
        params.SumDevicesGVS += static_cast<qint64>(g.NumberDevice) - g.WithoutGVS;
        // The longest shift among the groups becomes the period over which the daily totals of the
        // whole section are averaged.
        params.Period = std::max(params.Period, g.Shift);
        params.DailyNormGeneral += day * g.qutot;
        params.DailyNormXVS += day * g.Norma_cold_max_sut;
        params.DailyNormGVS += day * g.Norma_gvs_max_sut;
        np += n * g.ProbabilityActionGeneral;
        npc += n * g.ProbabilityActionXVS;
        mph += m * g.ProbabilityActionGVS;
        nphr += n * g.ProbabilityUseGeneral;
        nphrc += n * g.ProbabilityUseXVS;
        mphrh += m * g.ProbabilityUseGVS;
        npq += n * g.ProbabilityActionGeneral * g.Norma_prib_sec_tot;
        npcq += n * g.ProbabilityActionXVS * g.Norma_prib_sec_cold;
        mphq += m * g.ProbabilityActionGVS * g.Norma_prib_sec_gvs;
        nphrq += n * g.ProbabilityUseGeneral * g.q0hrtot;
        nphrcq += n * g.ProbabilityUseXVS * g.q0hrc;
        mphrhq += m * g.ProbabilityUseGVS * g.Norma_prib_chas_gvs;
    }
    // Device norms are averaged by n * P, so busy groups weigh more. Groups of 10 devices (P 0.02,
    // norm 0.2) and 30 devices (P 0.01, norm 0.3) give (0.04 + 0.09) / (0.2 + 0.3) = 0.26.
    params.DeviceSecGeneral = Ratio(npq, np);
    params.DeviceSecXVS = Ratio(npcq, npc);
    params.DeviceSecGVS = Ratio(mphq, mph);
    params.DeviceHourGeneral = Ratio(nphrq, nphr);
    params.DeviceHourXVS = Ratio(nphrcq, nphrc);
    params.DeviceHourGVS = Ratio(mphrhq, mphrh);

    const double devices = static_cast<double>(params.SumDevices);
    const double devicesGVS = static_cast<double>(params.SumDevicesGVS);
    // Section probabilities are averages by device count; the same two groups give 0.5 / 40 =
    // 0.0125.
    section.ProbabilityActionGeneral = params.SumDevices == 0 ? 0.0 : np / devices;
    section.ProbabilityActionXVS = params.SumDevices == 0 ? 0.0 : npc / devices;
    section.ProbabilityUseGeneral = params.SumDevices == 0 ? 0.0 : nphr / devices;
    section.ProbabilityUseXVS = params.SumDevices == 0 ? 0.0 : nphrc / devices;
    section.ProbabilityActionGVS = params.SumDevicesGVS == 0 ? 0.0 : mph / devicesGVS;
    section.ProbabilityUseGVS = params.SumDevicesGVS == 0 ? 0.0 : mphrh / devicesGVS;
}

bool SectionProbabilityAboveOne(const SnipSection& s)
{
    // Strictly above: a probability of exactly 1 passes.
    for (double p : {s.ProbabilityActionGeneral, s.ProbabilityActionXVS, s.ProbabilityActionGVS,
                     s.ProbabilityUseGeneral, s.ProbabilityUseXVS, s.ProbabilityUseGVS})
        if (p > 1.0)
            return true;
    return false;
}

bool CalcAlphas(const SectionCalcParams& params, SnipSection& section, QVector<int>* failedAlphas)
{
    struct Entry
    {
        double* alpha;
        double probability;
        qint64 count;
    };
    // The position in this table is the alpha's number, from 1 to 6, reported to the caller.
    // Hot-water rows must keep the hot device count, to match the averages their probabilities
    // came from.
    const Entry entries[] = {
        {&section.Alfa1, section.ProbabilityActionGeneral, params.SumDevices},
        {&section.Alfa2, section.ProbabilityActionXVS, params.SumDevices},
        {&section.Alfa3, section.ProbabilityActionGVS, params.SumDevicesGVS},
        {&section.Alfa4, section.ProbabilityUseGeneral, params.SumDevices},
        {&section.Alfa5, section.ProbabilityUseXVS, params.SumDevices},
        {&section.Alfa6, section.ProbabilityUseGVS, params.SumDevicesGVS},
    };
    // Clears all results before the first lookup, so no alpha of an earlier calculation survives.
    for (const Entry& entry : entries)
        *entry.alpha = -1.0;
    bool ok = true;
    int number = 0;
    for (const Entry& entry : entries) {
        ++number;
        // A failure does not stop the loop, so the caller learns of every alpha that failed.
        // Numbers are appended; the list is not cleared here.
        if (FindSectionAlpha(entry.probability, entry.count, *entry.alpha) < 0) {
            ok = false;
            if (failedAlphas)
                failedAlphas->append(number);
        }
    }
    return ok;
}

double SewageDeviceDischarge(const SnipSection& section)
{
    if (section.WashTap)
        return 1.4;
    // Infinite and NaN discharges are skipped; when no group has a positive one, 0.3 is used.
    double largest = 0.0;
    for (const ConsumerParams& g : section.Groups)
        if (std::isfinite(g.qs) && g.qs > largest)
            largest = g.qs;
    return largest > 0.0 ? largest : 0.3;
}

void CalcSectionFlows(const SectionCalcParams& params, SnipSection& s)
{
    // The pool refill is kept in litres; the section's hourly and daily flows
    // are in cubic metres.
    const double poolSec = s.SwimmingPoolSec;              // l/s
    const double poolHour = s.SwimmingPoolHour / 1000.0;   // m3/h
    const double poolDay = s.SwimmingPoolDay / 1000.0;     // m3/day

    // Pool refill is added to the general and cold flows but not to the hot one; the hourly,
    // average and daily flows below follow the same rule.
    s.SecondExpenseGeneral = 5.0 * params.DeviceSecGeneral * s.Alfa1 + poolSec;
    s.SecondExpenseXVS = 5.0 * params.DeviceSecXVS * s.Alfa2 + poolSec;
    s.SecondExpenseGVS = 5.0 * params.DeviceSecGVS * s.Alfa3;

    // The factor 0.005 is the 5 of the second's formula divided by 1000 for cubic metres: a device
    // norm of 200 with alpha 1.5 gives 1.5 m3/h.
    s.MaxHourExpenseGeneral = 0.005 * params.DeviceHourGeneral * s.Alfa4 + poolHour;
    s.MaxHourExpenseXVS = 0.005 * params.DeviceHourXVS * s.Alfa5 + poolHour;
    s.MaxHourExpenseGVS = 0.005 * params.DeviceHourGVS * s.Alfa6;

    // Period stays 0 when no group has a positive shift. Only the pool's share is then left, and
    // the division by the period is avoided.
    if (params.Period == 0.0) {
        s.AverageHourExpenseGeneral = poolDay / 24.0;
        s.AverageHourExpenseXVS = poolDay / 24.0;
        s.AverageHourExpenseGVS = 0.0;
    } else {
        s.AverageHourExpenseGeneral = params.DailyNormGeneral / (1000.0 * params.Period) + poolDay / 24.0;
        s.AverageHourExpenseXVS = params.DailyNormXVS / (1000.0 * params.Period) + poolDay / 24.0;
        s.AverageHourExpenseGVS = params.DailyNormGVS / (1000.0 * params.Period);
    }

    double watering = 0.0; // l/day
    int wateringGroups = 0;
    for (const ConsumerParams& g : s.Groups) {
        watering += static_cast<double>(g.QuantityTap) * g.qumtot;
        if (g.QuantityTap != 0)
            ++wateringGroups;
    }

    // Up to 8 l/s the discharge of the device with the largest discharge is
    // added (SNiP 2.04.01-85, 3.5).
    s.SecondDrains = s.SecondExpenseGeneral;
    if (s.SecondExpenseGeneral <= 8.0)
        s.SecondDrains += SewageDeviceDischarge(s);
    // The limit of 8 is tested on the flow with the pool still in it; only afterwards are the pool
    // and 0.2 for each group with taps taken out. A flow of 2.0 including 0.5 for the pool, a
    // device discharge of 1.6 and one such group give 2.0 + 1.6 - 0.5 - 0.2 = 2.9.
    s.SecondDrains -= poolSec + 0.2 * wateringGroups;
    if (s.SecondDrains < 0.0)
        s.SecondDrains = 0.0;

    s.DailyGeneral = params.DailyNormGeneral / 1000.0 + poolDay;
    s.DailyXVS = params.DailyNormXVS / 1000.0 + poolDay;
    s.DailyGVS = params.DailyNormGVS / 1000.0;

    // Litres of watering a day are spread over 24 hours and turned into cubic metres: 4800 l/day
    // takes off 0.2 m3/h. The daily value below only needs the division by 1000.
    s.StockMaxHour = s.MaxHourExpenseGeneral - watering / 24000.0;
    s.StockAverageHour = s.AverageHourExpenseGeneral - watering / 24000.0;
    s.StockAverageDaily = s.DailyGeneral - watering / 1000.0;

    // CalcCirculation reads this temperature and SecondExpenseGVS, so it has to run after this
    // method.
    s.TempGvs = params.HotWaterTemp;
    const double summer = params.HotWaterTemp - s.TempSummerXVS;
    const double winter = params.HotWaterTemp - s.TempWinterXVS;
    s.TermalStreamMaxGVSSummer = 1.16 * s.MaxHourExpenseGVS * summer;
    s.TermalStreamMaxGVSWinter = 1.16 * s.MaxHourExpenseGVS * winter;
    s.TermalStreamAverageGVSSummer = 1.16 * s.AverageHourExpenseGVS * summer;
    s.TermalStreamAverageGVSWinter = 1.16 * s.AverageHourExpenseGVS * winter;
}

// Works out each run's heat loss and circulation flow, then raises the hot-water flow by a
// coefficient read from the curve. Returns false when the ratio fits no curve segment, as with
// NaN; the flow with circulation and its two heat values then keep their previous contents.
bool CalcCirculation(const SectionCalcParams& params, SnipSection& s)
{
    // beta and the temperature drop of each circulation kind; a section
    // without circulation has neither and its runs carry no circulation flow.
    bool circulates = true;
    double beta = 1.0;
    double drop = 10.0;
    if (s.ViewCirculation == CirculationNotInRisers() || s.ViewCirculation == CirculationDifferentResistance()) {
        beta = 1.0;
        drop = 10.0;
    } else if (s.ViewCirculation == CirculationEqualResistance()) {
        beta = 1.3;
        drop = 8.5;
    } else {
        circulates = false;
    }

    const bool fromSubstation = s.TypeCirculation == PositionFromSubstation();
    const bool other = s.TypeCirculation == PositionOther();
    const bool riser = s.TypeCirculation == PositionRiser();
    s.CirculatingGVS = 0.0;
    std::set<SectionCirculation> runs;
    for (SectionCirculation run : s.Circulations) {
        // Isolation is the share of the loss held back: 0 leaves the full loss, 1 none. The loss
        // also turns negative where the air is warmer than the hot water.
        run.Waste = 0.036738 * run.DiameterExternal * run.Length * (1.0 - run.Isolation)
            * (params.HotWaterTemp - run.Temp);
        if (fromSubstation || other)
            run.CircExpense = circulates ? run.Waste * beta * 0.001 / (4.2 * drop) : 0.0;
        else if (riser)
            run.CircExpense = run.Waste * 0.001 / 35.7;
        s.CirculatingGVS += run.CircExpense;
        runs.insert(runs.end(), run);
    }
    s.Circulations.swap(runs);

    // Stays 0 unless the section circulates and starts from the substation, so elsewhere the flow
    // with circulation equals the plain hot-water flow.
    double kcir = 0.0;
    if (s.ViewCirculation == CirculationNone()) {
        s.CirculatingGVS = 0.0;
    } else if (fromSubstation) {
        double r = Ratio(s.SecondExpenseGVS, s.CirculatingGVS);
        // With no circulation flow or no hot-water flow the ratio says nothing; 3.0 lies beyond
        // the curve's end and so leads to a coefficient of 0.
        if (RoundsToZero(s.CirculatingGVS) || RoundsToZero(r))
            r = 3.0;
        const QVector<QPointF>& curve = params.CircCurve;
        int pair = -1;
        // At a shared point the later segment wins, which changes nothing, as both give the same
        // value there.
        for (int i = 0; i + 1 < curve.size(); ++i)
            if (curve[i].x() <= r && r <= curve[i + 1].x())
                pair = i;
        // The ends are tested before the missing segment, because a ratio outside the curve finds
        // no segment either and still has a defined coefficient.
        if (r < 1.2) {
            kcir = 0.57;
        } else if (r >= 2.1) {
            kcir = 0.0;
        } else if (pair < 0) {
            return false;
        } else {
            const QPointF& a = curve[pair];
            const QPointF& b = curve[pair + 1];
            // Linear interpolation: a ratio of 1.25 lies halfway between 1.2 and 1.3, giving 0.57
            // + 0.5 * (0.48 - 0.57) = 0.525. A hot-water flow of 2 l/s then becomes 3.05.
            kcir = a.y() + (r - a.x()) / (b.x() - a.x()) * (b.y() - a.y());
        }
    }
    s.GVSWithCirculation = (1.0 + kcir) * s.SecondExpenseGVS;
    s.TermalStreamSecondGVSSummer = 4.187 * s.GVSWithCirculation * (s.TempGvs - s.TempSummerXVS);
    s.TermalStreamSecondGVSWinter = 4.187 * s.GVSWithCirculation * (s.TempGvs - s.TempWinterXVS);
    return true;
}

// The first two refusals leave the section untouched. The later ones come after norms and
// probabilities were rewritten, while the flows still hold earlier values, so only Done means that
// the results belong together.
SectionCalcResult CalculateSection(SnipSection& section, SectionCalcParams& params, bool goOnAboveOne,
                                   QVector<int>* failedAlphas)
{
    if (section.Groups.empty())
        return SectionCalcResult::NoGroups;
    // Checked before anything is calculated, since DailyUsers would count such a group as 0 and
    // the daily flows would come out too small without notice.
    if (CateringGroupWithoutDay(section))
        return SectionCalcResult::CateringDayUnknown;
    SelectHotWaterTemperature(section, params.HotWaterFactor, params.HotWaterTemp);
    CalcAllGroupNorms(params.HotWaterFactor, section);
    CalcSectionProbabilities(section, params);
    if (SectionProbabilityAboveOne(section) && !goOnAboveOne)
        return SectionCalcResult::ProbabilityAboveOne;
    // Going on, each alpha is still read by its own probability and count:
    // a probability above one is read from table 2 as any above 0.8 is.
    if (!CalcAlphas(params, section, failedAlphas))
        return SectionCalcResult::AlphaFailed;
    CalcSectionFlows(params, section);
    CalcCirculation(params, section);
    return SectionCalcResult::Done;
}

} // namespace QuorelWaterExpenceSnip
