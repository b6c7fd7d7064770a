// The design water flows of one section: hot-water temperature, effective norms
// and probabilities of the consumer groups, the six alphas, the flows of total,
// cold and hot water, sewage, heat and hot-water circulation.
//
// Plain code without widgets: where the user must be told something (an alpha
// outside the tables, a probability above one) the result says so and the
// dialog shows the message.

#pragma once

#include "ES_DataTypes.h"

#include <QPointF>
#include <QStringList>
#include <QVector>

namespace QuorelWaterExpenceSnip
{

// The keys the calculation chooses its formulas by: the reference
// database's consumer names and the circulation kinds and section positions a
// project file stores, never translated, so that a translation of the
// program's texts changes no result.
QString CateringCategoryName();   // "Предприятия общественного питания"
QString WateringCategoryName();   // "поливка территории" (compared in lower case)
QString PoolRefillSubCategoryName(); // "пополнение бассейна"
// Circulation kinds ("Тип циркуляции ГВС:") and section positions ("Положение участка:").
QString CirculationEqualResistance();
QString CirculationDifferentResistance();
QString CirculationNotInRisers();
QString CirculationNone();
QString PositionOther();
QString PositionRiser();
QString PositionFromSubstation();
// The keys in the order of the section dialog's lists.
QStringList CirculationKindKeys();
QStringList SectionPositionKeys();

// Upper bound of every count a group takes (devices, consumers, seats, taps):
// sums over many groups and sections stay exact in 64 bit and finite in double.
constexpr int MaxGroupCount = 1000000;

// The state of a section calculation.
struct SectionCalcParams
{
    SectionCalcParams();

    double DeviceSecGeneral = 0.0;
    double DeviceSecXVS = 0.0;
    double DeviceSecGVS = 0.0;
    double DeviceHourGeneral = 0.0;
    double DeviceHourXVS = 0.0;
    double DeviceHourGVS = 0.0;
    double DailyNormGeneral = 0.0;
    double DailyNormXVS = 0.0;
    double DailyNormGVS = 0.0;
    qint64 SumDevices = 0;
    qint64 SumDevicesGVS = 0;
    double Period = 0.0;
    double HotWaterFactor = 1.0;
    double HotWaterTemp = 55.0;
    QVector<QPointF> CircCurve;
};

// Finds a group by its category or sub-category name.
struct GroupNameMatcher
{
    QString name;
    bool found = false;
    bool byCategory = false;

    void operator()(const ConsumerParams& group);
};

bool ContainsGroup(const SnipSection& section, const QString& name, bool byCategory);

// Number of consumers of a catering group: seats x 2.2 x seatings, rounded
// down and bounded by MaxGroupCount.
int CateringUserBase(int seats, double plantings);

// A group of the catering category (compared in lower case).
bool IsCateringGroup(const ConsumerParams& group);
// Whether a catering group has what its day is counted by: a kind of
// enterprise of the list (its irregularity phi) and its hours T.
bool CateringDayKnown(const ConsumerParams& group);
// The consumers a group's daily flows count: a catering group's whole
// dishes of the working day U T phi (U its dishes of an hour), 0 while its
// day is not known; any other group's U.
double DailyUsers(const ConsumerParams& group);
// The first catering group of the section whose day is not known, or null.
const ConsumerParams* CateringGroupWithoutDay(const SnipSection& section);

void SelectHotWaterTemperature(const SnipSection& section, double& factor, double& temperature);
void CalcGroupNorms(ConsumerParams& group, bool washTap, double factor);
void CalcAllGroupNorms(double factor, SnipSection& section);
// False when one of the six probabilities exceeds 1.
bool CalcGroupProbabilities(ConsumerParams& group);
void CalcSectionProbabilities(SnipSection& section, SectionCalcParams& params);
void CalcWeightedNorms(SnipSection& section, SectionCalcParams& params);
// True when one of the section's six probabilities exceeds 1.
bool SectionProbabilityAboveOne(const SnipSection& section);
// Alfa1..Alfa6, each by its own probability and count; false when a lookup
// failed.  The numbers (1..6) of the alphas that could not be determined go
// to failedAlphas.
bool CalcAlphas(const SectionCalcParams& params, SnipSection& section, QVector<int>* failedAlphas = nullptr);
// The sewage flow (l/s) the section's second sewage flow adds to its total
// second flow of at most 8 l/s: the discharge of its device with the largest
// discharge (the largest `qs` of its groups), 1.4 with flush valves, 0.3
// where no group gives a discharge.
double SewageDeviceDischarge(const SnipSection& section);
void CalcSectionFlows(const SectionCalcParams& params, SnipSection& section);
// False only when k_cir cannot be interpolated.
bool CalcCirculation(const SectionCalcParams& params, SnipSection& section);

// The whole calculation of a section, as the section dialog runs it when the
// user accepts the section.
enum class SectionCalcResult
{
    Done,
    NoGroups,            // nothing calculated
    CateringDayUnknown,  // CateringGroupWithoutDay names the group; nothing calculated
    ProbabilityAboveOne, // ask the user; run again with goOnAboveOne to go on
    AlphaFailed          // failedAlphas names them; the flows keep their values
};
SectionCalcResult CalculateSection(SnipSection& section, SectionCalcParams& params, bool goOnAboveOne,
                                   QVector<int>* failedAlphas = nullptr);

} // namespace QuorelWaterExpenceSnip
