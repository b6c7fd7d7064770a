#pragma once

#include "SP_DataTypes.h"
#include "SP_FlowTable.h"
#include "UserNumber.h"

#include <QSharedPointer>

#include <set>

namespace QuorelWaterExpenceSP
{

// Shortest draw duration (h) that a watering consumer is divided by.
constexpr double MinimumDrawDuration = 1.0 / 60.0;
// Shortest daily refill time (h) of a pool.
constexpr double MinimumPoolFillingTime = 1.0;

// A real counts as zero when it rounds to 0 at five decimals.
using QuorelAuxiliary::RoundsToZero;

// Recomputes the section's results and the hourly flows of its consumers.
void calculateSection(const QSharedPointer<ExpensesTableManager>& table, Section& section);
void calculateAllSections(const QSharedPointer<ExpensesTableManager>& table, std::set<Section>& sections);

// Daily peak coefficient by device count and specific hourly flow (l/h).
double dailyPeakCoefficient(int devices, double specificHourlyFlow);
// Heat loss of one circulation pipe, W.
double circulationHeatLoss(const SectionCirculation& pipe);
// 1.1 for a distribution pipe, else 1.0.
double distributionFactor(const Section& section);

// The hourly flow of one device, l/h: the total the norm gives for a device
// of that name with those cold and hot flows (a mixer draws less than the
// two together), otherwise the cold and hot flows together.
double deviceHourlyTotal(const ConsumerDevice& device);

// A consumer's row in the section's consumer table and in the report, as
// the calculation counted it: a pool refill or a watering neither consumers
// nor devices (each is a flow of its own), a consumer by devices its devices
// only; hourly flows in l/h. The flows of a consumer by devices are its
// devices' hourly flows while they draw (n x q0,hr), no mean ones.
struct ConsumerRow
{
    bool consumersCounted = false;
    int consumers = 0;
    bool devicesCounted = false;
    int devices = 0;
    bool mean = true;
    double total = 0.0;
    double cold = 0.0;
    double hot = 0.0;
};
ConsumerRow consumerRow(const ConsumerParams& consumer);
// True when some row of the section counts consumers (a section of devices
// only has no consumers to total).
bool hasCountedConsumers(const Section& section);

} // namespace QuorelWaterExpenceSP
