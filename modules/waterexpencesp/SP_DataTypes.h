#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <set>

class QComboBox;
class QTableWidget;
class QTableWidgetItem;

namespace QuorelWaterExpenceSP
{

// Consumer kinds of the section editor.
enum CalcTypeValue
{
    CalcByConsumers = 0, // "По потребителям"
    CalcByDevices = 1    // "По приборам"
};

struct ConsumerDevice
{
    double ExpenseXVS = 0.0;             // l/h per device, cold
    double ExpenseGVS = 0.0;             // l/h per device, hot
    double ExpenseSeparateDevices = 0.0; // l/s per device, sewage
    double ConsumerDeviceQuhrc = 0.0;    // l/h of the group, cold (calculated)
    double ConsumerDeviceQuhrh = 0.0;    // l/h of the group, hot (calculated)
    QString SubDeviceName;
};

struct SwimmingPool
{
    double ProcentFilling = 10.0; // % of the volume per day
    double TimeFilling = 24.0;    // h per day
    double Volume = 0.0;          // m3
};

struct EnterpriseType
{
    explicit EnterpriseType(int type = 0) : Type(type) {}
    int Type = 0; // 0 open type or cafe, 1 canteen, 2 restaurant
    double SeatsNumber = 1.0;
    double SeatsInHour = 0.0;
};

struct Watering
{
    int Quantity = 0;     // waterings per day
    int QuantityTap = 1;  // taps, counted as devices
    double Expense = 0.0; // l/m2 per watering
    double Area = 0.0;    // m2
};

struct ConsumerParams
{
    explicit ConsumerParams(unsigned id = 0) : ConsumerParamId(id) {}

    unsigned ConsumerParamId = 0;
    int NumConsumers = 0;
    int NumDevices = 0;
    double ConsumerParamQuhrc = 0.0; // l/h (calculated)
    double ConsumerParamQuhrh = 0.0; // l/h (calculated)
    double ExpenseDayGeneral = 0.0;  // l/day per consumer unit
    double ExpenseDayGVS = 0.0;      // l/day per consumer unit
    double DrawDuration = 0.0;       // h
    int CalcType = CalcByConsumers;
    QString ConsumerName;
    QString ConsumerGroup;
    QString ConsumerSubGroup;
    QString ConsumerUnit;
    SwimmingPool Pool;
    EnterpriseType Enterprise;
    ConsumerDevice Device;
    Watering WateringData;

    bool operator<(const ConsumerParams& other) const { return ConsumerParamId < other.ConsumerParamId; }
};

struct SectionCirculation
{
    explicit SectionCirculation(unsigned id = 0) : SectionCirculationId(id) {}

    unsigned SectionCirculationId = 0;
    double Length = 0.0;           // m
    double DiameterExternal = 0.0; // mm
    double Temp = 18.0;            // ambient, °C
    double CircExpense = 0.0;      // kept as read
    bool Isolation = false;

    bool operator<(const SectionCirculation& other) const
    {
        return SectionCirculationId < other.SectionCirculationId;
    }
};

// How a flow-table lookup of the section went: the number of devices and the
// specific mean hourly flow it was made with, and the table's range there.
struct FlowTableUse
{
    enum Fit
    {
        Within,        // inside the table (or no water of that kind: zero flows)
        BelowTable,    // q under the table's first column: that column's flows
        BeyondTable    // beyond the last row or column: no value
    };
    int fit = Within;
    double devices = 0.0;        // N
    double flow = 0.0;           // q, l/h per device
    double lowestFlow = 0.0;     // the table's q range at N, l/h
    double highestFlow = 0.0;
    double lowestDevices = 0.0;  // the table's N range
    double highestDevices = 0.0;
    bool devicesBeyond() const { return fit == BeyondTable && !(devices >= lowestDevices && devices <= highestDevices); }
};

// The 47 results of a section; 0..24 working values, 25..46 the design values.
struct SectionResults
{
    enum Field
    {
        DevicesCount, HourXVSSum, HourGVSSum, HourGeneralSum, SeparateDevicesSum,
        SpecHourGeneral, SpecHourXVS, SpecHourGVS, SecSewageCalc, SecGeneralTable,
        SecGVSTable, SecCircGVSTable, SecXVSTable, MaxHourGeneralTable, MaxHourGVSTable,
        MaxHourXVSTable, ConsumersCount, DayXVSSum, DayGVSSum, DayGeneralSum,
        CircHeatLoss, CircFlow, MaxDayGeneralCalc, MaxDayGVSCalc, MaxDayXVSCalc,
        SecGeneral, SecGVS, SecCircGVS, CircGVS, SecXVS,
        MaxHourGeneral, MaxHourGVS, MaxHourXVS, HourGeneral, HourXVS,
        HourGVS, SecSewage, DayGeneral, DayXVS, DayGVS,
        MaxDayGeneral, MaxDayXVS, MaxDayGVS, HourSewage, MaxHourSewage,
        DaySewage, MaxDaySewage,
        FieldCount
    };
    // The three lookups of the flow table.
    enum Lookup
    {
        GeneralLookup, // total water, SpecHourGeneral
        ColdLookup,    // cold water, SpecHourXVS
        HotLookup,     // hot water, SpecHourGVS
        LookupCount
    };

    double& operator[](Field field) { return values[field]; }
    double operator[](Field field) const { return values[field]; }
    void clear()
    {
        values.fill(0.0);
        reconstructed.reset();
        belowTable.reset();
        undetermined.reset();
        lookups.fill(FlowTableUse());
        byDevices = false;
    }
    // True when the value draws on a reconstructed (not published) value of
    // the flow table: it is not normative and is marked where it is shown.
    bool isReconstructed(int field) const { return field >= 0 && field < FieldCount && reconstructed[field]; }
    bool anyReconstructed() const { return reconstructed.any(); }
    // The value is the table's first column's, the specific flow being
    // smaller than the table's smallest (marked where it is shown).
    bool isBelowTable(int field) const { return field >= 0 && field < FieldCount && belowTable[field]; }
    // The table gives no value: its input lies beyond the table (shown as
    // no value, never as an extrapolation).
    bool isUndetermined(int field) const { return field >= 0 && field < FieldCount && undetermined[field]; }

    std::array<double, FieldCount> values{};
    std::bitset<FieldCount> reconstructed;
    std::bitset<FieldCount> belowTable;
    std::bitset<FieldCount> undetermined;
    std::array<FlowTableUse, LookupCount> lookups{};
    // Some devices of the section are counted by devices: the norm gives
    // their hourly flow q0,hr while they draw, no mean one, so the section's
    // mean hourly and daily flows are no values and the table is entered
    // with q0,hr.
    bool byDevices = false;
};

struct Section
{
    explicit Section(const QString& name = QString()) : SectionName(name) {}

    QString SectionName;
    bool DistributionPipe = false;
    double MaxExpense = 1.6; // l/s
    double TempDelta = 8.0;  // °C
    SectionResults Results;
    std::set<ConsumerParams> Consumers;
    std::set<SectionCirculation> Circulations;

    bool operator<(const Section& other) const { return SectionName < other.SectionName; }
};

// The footnote sign after a design value that draws on a reconstructed row
// of the flow table, and the note line that explains it (page and report).
QString reconstructedMark();
QString reconstructedNote();
// The sign after a design value taken at the table's first column, and the
// text of a design value the table gives none for.
QString belowTableMark();
QString undeterminedText();
// The value as results are shown (flowText), followed by the footnote signs
// that apply, or the text of no value.
QString designValueText(const SectionResults& results, int field);
// A calculated value as the page, the section dialog and the report show
// it: at most three decimals, a value below 1 with up to four significant
// digits, no tail of zeros (ResultText).
QString flowText(double value);
// The footnote signs of a design value ("" when none applies).
QString designValueMarks(const SectionResults& results, int field);
// The note lines under the design values: the reconstructed rows, each
// input the table does not hold with the table's range there, and where
// devices are counted by devices, why the mean flows are no values and what
// to enter instead.
QStringList designValueNotes(const SectionResults& results);
// The name of the specific hourly flow the table is entered with: the mean
// one of the consumers, or, where devices are counted by devices, the one
// their hourly flows q0,hr give (no mean); in a sentence, and as the title
// of its fields (with the unit).
QString specificFlowName(const SectionResults& results);
QString specificFlowTitle(const SectionResults& results);
// What the norm gives by devices and what to enter instead: as two note
// lines under the design values, and as said in the section dialog.
QStringList byDevicesNotes();
QString byDevicesAdvice();

bool isWateringConsumer(const ConsumerParams& consumer);
bool isPoolRefillConsumer(const ConsumerParams& consumer);

// The smallest positive identifier not yet used in the set.
unsigned nextConsumerId(const std::set<ConsumerParams>& consumers);
unsigned nextCirculationId(const std::set<SectionCirculation>& circulations);

// The largest number that ends a section name ("Участок 12": 12), the last
// blank-separated word read as a decimal integer; 0 when no name ends in
// one (or there is no section).
qint64 largestSectionNumber(const std::set<Section>& sections);
// The name a new section gets from its number: "Участок %1".
QString numberedSectionName(qint64 number);

// Empty a combo box or a table with its signals blocked; the former blocked
// state is restored afterwards.
void clearComboSilently(QComboBox* combo);
void clearTableSilently(QTableWidget* table);
// A centred item on a striped background (odd rows darker).
void setStripedItem(QTableWidget* table, int row, int column, const QString& text);
// The same item, not yet in a table.
QTableWidgetItem* makeStripedItem(int row, const QString& text);

} // namespace QuorelWaterExpenceSP
