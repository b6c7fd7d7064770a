#include "ClimateDatabase.h"

#include "DatabaseMessage.h"
#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "SqliteTableReader.h"

#include <QApplication>
#include <QMessageBox>

#include <climits>
#include <cmath>

#include "climateviewer/ClimateDatabaseViewer.h"
#include "MessageParent.h"

namespace QuorelClimateDatabase
{

namespace
{

// The values a climate column may hold: temperatures in °C, amplitudes in
// K, durations in days, humidities in %, precipitation in mm, wind speeds in
// m/s, pressures in hPa.
const QuorelDatabase::CNumberRange kTemperature{-100.0, 70.0};
const QuorelDatabase::CNumberRange kAmplitude{0.0, 100.0};
const QuorelDatabase::CNumberRange kDays{0.0, 366.0};
const QuorelDatabase::CNumberRange kHumidity{0.0, 100.0};
const QuorelDatabase::CNumberRange kPrecipitation{0.0, 20000.0};
const QuorelDatabase::CNumberRange kWindSpeed{0.0, 100.0};
const QuorelDatabase::CNumberRange kSnow{0.0, 1000.0};
const QuorelDatabase::CNumberRange kPressure{300.0, 1200.0};
const QuorelDatabase::CNumberRange kVapourPressure{0.0, 100.0};
const QuorelDatabase::CNumberRange kAnyNumber{-1e300, 1e300};

} // namespace

const QuorelDatabase::CNumberRange& CClimateDatabase::ColumnRange(int table, const char* column)
{
    if (table == 3)
        return kTemperature;
    if (table == 5)
        return kVapourPressure;
    static const std::pair<const char*, const QuorelDatabase::CNumberRange*> ranges[] = {
        {"MostColdDay_Supply98", &kTemperature},
        {"MostColdDay_Supply92", &kTemperature},
        {"MostCold5Days_Supply98", &kTemperature},
        {"MostCold5Days_Supply92", &kTemperature},
        {"Supply94", &kTemperature},
        {"AbsoluteCold", &kTemperature},
        {"AverageDayTempAmplitude", &kAmplitude},
        {"AveragetempPairs_LessEqual0_uiDuration", &kDays},
        {"AveragetempPairs_LessEqual0_Averagetemp", &kTemperature},
        {"AveragetempPairs_LessEqual8_uiDuration", &kDays},
        {"AveragetempPairs_LessEqual8_Averagetemp", &kTemperature},
        {"AveragetempPairs_LessEqual10_uiDuration", &kDays},
        {"AveragetempPairs_LessEqual10_Averagetemp", &kTemperature},
        {"AverageMostColdMonthHumidity", &kHumidity},
        {"AverageMostColdMonthHumidity15", &kHumidity},
        {"Precipitations", &kPrecipitation},
        {"MaxAverageWindSpeed", &kWindSpeed},
        {"AverageWindSpeed8", &kWindSpeed},
        {"SnowFallTemperature", &kTemperature},
        {"SnowFallIntensity", &kSnow},
        {"SnowMoveIntensity", &kSnow},
        {"Pressure", &kPressure},
        {"Temp95", &kTemperature},
        {"Temp99", &kTemperature},
        {"MaxAveragetemp", &kTemperature},
        {"AbsoluteMaxTemp", &kTemperature},
        {"AverageMostWarmMonthHumidity", &kHumidity},
        {"AverageMostWarmMonthHumidity15", &kHumidity},
        {"PrecipitationsMax", &kPrecipitation},
        {"MinAverageWindSpeed", &kWindSpeed}};
    for (const auto& range : ranges)
    {
        if (qstricmp(range.first, column) == 0)
            return *range.second;
    }
    return kAnyNumber;
}

namespace
{

// An empty cell (NULL, "" or a missing column) holds no value; so does a
// cell that is no number or out of its column's range, which is reported as
// a fault of the database.
double CellValue(const QuorelDatabase::CSqliteTableReader& reader, int column,
                 const QuorelDatabase::CNumberRange& range, const QString& settlement)
{
    if (reader.IsEmpty(column))
        return MissingClimateValue;
    const std::optional<double> number = reader.Number(column);
    const QString fault = number ? QuorelDatabase::NumberFault(*number, range)
                                 : QuorelDatabase::CMessage::Instance().GetText(QuorelDatabase::MsgFaultNotNumber);
    if (fault.isEmpty())
        return *number;
    QuorelDatabase::reportValueProblem(reader.Table(), reader.Row(), settlement, reader.ColumnName(column),
                                       reader.Text(column), fault);
    return MissingClimateValue;
}

// One value column: its position and, when it is numeric, where it goes.
struct CDoubleColumn
{
    const char* name;
    double* target;
};

struct CDurationColumn
{
    const char* name;
    unsigned int* target;
};

} // namespace

double CClimateDatabase::StoredValue(int table, const char* column, const QVariant& cell)
{
    if (QuorelDatabase::IsEmptyCell(cell))
        return MissingClimateValue;
    const std::optional<double> number = QuorelDatabase::CellNumber(cell);
    if (!number || !QuorelDatabase::NumberFault(*number, ColumnRange(table, column)).isEmpty())
        return MissingClimateValue;
    return *number;
}

bool CClimateDatabase::ValueFits(int table, const char* column, double value)
{
    return QuorelDatabase::NumberFault(value, ColumnRange(table, column)).isEmpty();
}

CClimateDatabase::CClimateDatabase(int edition)
{
    m_caption = QApplication::tr("Климатология");
    if (edition == 0)
    {
        m_coldSeasonTable = QStringLiteral("TABLE1");
        m_warmSeasonTable = QStringLiteral("TABLE2");
        m_temperatureTable = QStringLiteral("TABLE3");
        m_vapourPressureTable = QStringLiteral("TABLE5");
    }
    else if (edition == 1)
    {
        m_coldSeasonTable = QStringLiteral("CLIMATE_TABLE1_2013");
        m_warmSeasonTable = QStringLiteral("CLIMATE_TABLE2_2013");
        m_temperatureTable = QStringLiteral("CLIMATE_TABLE3_2013");
        m_vapourPressureTable = QStringLiteral("CLIMATE_TABLE5_2013");
    }
    m_edition = edition;
    if (!QuorelDatabase::IsReadDeferred())
        LoadTables();
}

CClimateDatabaseViewer* CClimateDatabase::GetViewer() const
{
    // The viewer is built on first use, not with the database.
    if (!m_pViewer)
    {
        auto* self = const_cast<CClimateDatabase*>(this);
        m_pViewer = new CClimateDatabaseViewer(self, m_coldSeasonTable, m_warmSeasonTable, m_temperatureTable,
                                               m_vapourPressureTable, nullptr);
        // The window names the edition it shows.
        if (m_edition == 0 || m_edition == 1)
            m_pViewer->setWindowTitle(QApplication::tr("База климатологии, редакция %1 года")
                                          .arg(m_edition == 0 ? 1999 : 2013));
    }
    return m_pViewer;
}

CClimateDatabase::~CClimateDatabase()
{
    delete m_pViewer;
    m_pViewer = nullptr;
}

int CClimateDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseClimate;
}

void CClimateDatabase::ShowRedactor()
{
    if (m_countries.empty())
        m_countries.push_back(CClimateCountry(QApplication::tr("РОССИЙСКАЯ ФЕДЕРАЦИЯ")));
    if (CClimateDatabaseViewer* viewer = GetViewer())
    {
        viewer->BuildClimateTree(m_countries);
        viewer->exec();
        return;
    }
    QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
    QMessageBox::information(QuorelAuxiliary::MessageParent(), messages.GetTitle(), messages.GetText(QuorelDatabase::MsgViewerMissing),
                             QMessageBox::Ok);
}

CClimateCountry* CClimateDatabase::FindCountry(const QString& name)
{
    return QuorelDatabase::FindFirstIf(m_countries, [&](const CClimateCountry& c) { return c.GetName() == name; });
}

const CClimateCountry* CClimateDatabase::FindCountry(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(m_countries, [&](const CClimateCountry& c) { return c.GetName() == name; });
}

void CClimateDatabase::AddCountry(const CClimateCountry& country)
{
    m_countries.push_back(country);
}

void CClimateDatabase::RemoveCountry(const QString& name)
{
    QuorelDatabase::EraseFirstIf(m_countries, [&](const CClimateCountry& c) { return c.GetName() == name; });
}

void CClimateDatabase::LoadTables()
{
    CClimateColdSeason cold;
    CClimateWarmSeason warm;
    CClimateMonthlyValues temperature;
    CClimateMonthlyValues vapour;
    CLoadState state;

    const std::vector<CDoubleColumn> coldDoubles = {
        {"MostColdDay_Supply98", &cold.MostColdDay_Supply98},
        {"MostColdDay_Supply92", &cold.MostColdDay_Supply92},
        {"MostCold5Days_Supply98", &cold.MostCold5Days_Supply98},
        {"MostCold5Days_Supply92", &cold.MostCold5Days_Supply92},
        {"Supply94", &cold.Supply94},
        {"AbsoluteCold", &cold.AbsoluteCold},
        {"AverageDayTempAmplitude", &cold.AverageDayTempAmplitude},
        {"AveragetempPairs_LessEqual0_uiDuration", nullptr},
        {"AveragetempPairs_LessEqual0_Averagetemp", &cold.AveragetempPairs_LessEqual0_Averagetemp},
        {"AveragetempPairs_LessEqual8_uiDuration", nullptr},
        {"AveragetempPairs_LessEqual8_Averagetemp", &cold.AveragetempPairs_LessEqual8_Averagetemp},
        {"AveragetempPairs_LessEqual10_uiDuration", nullptr},
        {"AveragetempPairs_LessEqual10_Averagetemp", &cold.AveragetempPairs_LessEqual10_Averagetemp},
        {"AverageMostColdMonthHumidity", &cold.AverageMostColdMonthHumidity},
        {"AverageMostColdMonthHumidity15", &cold.AverageMostColdMonthHumidity15},
        {"Precipitations", &cold.Precipitations},
        {"MaxAverageWindSpeed", &cold.MaxAverageWindSpeed},
        {"AverageWindSpeed8", &cold.AverageWindSpeed8},
        {"SnowFallTemperature", &cold.SnowFallTemperature},
        {"SnowFallIntensity", &cold.SnowFallIntensity},
        {"SnowMoveIntensity", &cold.SnowMoveIntensity}};
    const std::vector<CDurationColumn> coldDurations = {
        {"AveragetempPairs_LessEqual0_uiDuration", &cold.AveragetempPairs_LessEqual0_uiDuration},
        {"AveragetempPairs_LessEqual8_uiDuration", &cold.AveragetempPairs_LessEqual8_uiDuration},
        {"AveragetempPairs_LessEqual10_uiDuration", &cold.AveragetempPairs_LessEqual10_uiDuration}};
    const std::vector<CDoubleColumn> warmDoubles = {
        {"Pressure", &warm.Pressure},
        {"Temp95", &warm.Temp95},
        {"Temp99", &warm.Temp99},
        {"MaxAveragetemp", &warm.MaxAveragetemp},
        {"AbsoluteMaxTemp", &warm.AbsoluteMaxTemp},
        {"AverageDayTempAmplitude", &warm.AverageDayTempAmplitude},
        {"AverageMostWarmMonthHumidity", &warm.AverageMostWarmMonthHumidity},
        {"AverageMostWarmMonthHumidity15", &warm.AverageMostWarmMonthHumidity15},
        {"Precipitations", &warm.Precipitations},
        {"PrecipitationsMax", &warm.PrecipitationsMax},
        {"MinAverageWindSpeed", &warm.MinAverageWindSpeed}};
    auto monthly = [](CClimateMonthlyValues& v) {
        return std::vector<CDoubleColumn>{{"Jan", &v.Jan}, {"Feb", &v.Feb}, {"Mar", &v.Mar}, {"Apr", &v.Apr},
                                          {"May", &v.May}, {"Jun", &v.Jun}, {"Jul", &v.Jul}, {"Aug", &v.Aug},
                                          {"Sep", &v.Sep}, {"Oct", &v.Oct}, {"Nov", &v.Nov}, {"Dec", &v.Dec},
                                          {"Year", &v.Year}};
    };

    struct CTable
    {
        const QString* name;
        int number;
        std::vector<CDoubleColumn> doubles;  // value columns in column order
        const std::vector<CDurationColumn>* durations;
        const char* windColumn;
        int* windTarget;
    };
    const std::vector<CTable> tables = {
        {&m_coldSeasonTable, 1, coldDoubles, &coldDurations, "WindDirection", &cold.WindDirection},
        {&m_warmSeasonTable, 2, warmDoubles, nullptr, "Direction", &warm.Direction},
        {&m_temperatureTable, 3, monthly(temperature), nullptr, nullptr, nullptr},
        {&m_vapourPressureTable, 5, monthly(vapour), nullptr, nullptr, nullptr}};

    // The direction texts as the tables hold them, for comparing the bytes.
    std::vector<QByteArray> windTexts;
    for (int code = 1; code <= 8; ++code)
        windTexts.push_back(WindDirectionText(code).toUtf8());
    auto windCode = [&windTexts](const QByteArray& text) {
        for (size_t i = 0; i < windTexts.size(); ++i)
        {
            if (text == windTexts[i])
                return int(i) + 1;
        }
        return 0;
    };

    for (const CTable& table : tables)
    {
        // A missing table gives no rows and no log line.
        QuorelDatabase::CSqliteTableReader reader(*table.name);
        const int nameColumn = reader.RequiredColumn("Name");
        std::vector<int> valueColumns;
        std::vector<const QuorelDatabase::CNumberRange*> valueRanges;
        for (const CDoubleColumn& column : table.doubles)
        {
            valueColumns.push_back(reader.RequiredColumn(column.name));
            valueRanges.push_back(&ColumnRange(table.number, column.name));
        }
        // The durations stand among the value columns: their positions are
        // taken from there, so a missing one is said once.
        std::vector<int> durationColumns;
        if (table.durations)
        {
            for (const CDurationColumn& column : *table.durations)
            {
                int position = -1;
                for (size_t i = 0; i < table.doubles.size(); ++i)
                {
                    if (qstrcmp(table.doubles[i].name, column.name) == 0)
                        position = valueColumns[i];
                }
                durationColumns.push_back(position);
            }
        }
        const int windColumn = table.windColumn ? reader.RequiredColumn(table.windColumn) : -1;

        // The value columns are listed in column order, the wind direction
        // left out: their texts make the row's data text.
        if (table.number == 1)
            m_countries.clear();
        // Without names no row can be filed (said above as a missing column).
        if (nameColumn < 0)
            continue;

        while (reader.Next())
        {
            const QString name = reader.CheckedText(nameColumn);
            // Only whether the row's data text is empty matters for filing
            // it; a single non-empty value makes it non-empty.
            bool hasData = false;
            for (size_t i = 0; i < table.doubles.size(); ++i)
            {
                hasData = hasData || !reader.IsEmpty(valueColumns[i]);
                if (table.doubles[i].target)
                    *table.doubles[i].target = CellValue(reader, valueColumns[i], *valueRanges[i], name);
            }
            for (size_t i = 0; i < durationColumns.size(); ++i)
                *(*table.durations)[i].target =
                    ClimateDurationOf(CellValue(reader, durationColumns[i], kDays, name));
            if (table.windTarget)
                *table.windTarget = windCode(reader.Utf8(windColumn));

            FileRow(state, name, hasData ? QStringLiteral("1") : QString(), table.number, cold, warm, temperature,
                    vapour);
        }
    }
}

void CClimateDatabase::FileRow(CLoadState& state, const QString& name, const QString& dataText, int table,
                               const CClimateColdSeason& cold, const CClimateWarmSeason& warm,
                               const CClimateMonthlyValues& temperature, const CClimateMonthlyValues& vapour)
{
    if (!name.isEmpty() && dataText.isEmpty())
    {
        if (name == name.toUpper())
        {
            // A country row.
            state.country = name;
            state.region.clear();
            if (!FindCountry(name))
                m_countries.push_back(CClimateCountry(name));
        }
        else
        {
            // A region row of the current country.
            state.region = name;
            CClimateCountry* country = FindCountry(state.country);
            if (country && !country->FindRegion(name))
                country->AddRegion(CClimateRegion(name));
        }
        return;
    }

    // A settlement row.
    CClimateCountry* country = FindCountry(state.country);
    if (!country)
        return;
    if (state.region.isEmpty())
    {
        state.region = QApplication::tr("Неизвестный регион");
        if (!country->FindRegion(state.region))
            country->AddRegion(CClimateRegion(state.region));
    }
    CClimateRegion* region = country->FindRegion(state.region);
    if (!region)
        return;

    // Every settlement of the tree was filed by this load (the first table
    // starts from an empty tree), so the index knows each one: the first
    // settlement of that name in the region takes the row. Countries and
    // regions are only added during a load, so their positions name them.
    const QPair<int, int> place(int(country - m_countries.data()),
                                int(region - country->GetRegions().data()));
    QHash<QString, int>& known = state.settlements[place];
    std::vector<CClimateSettlement>& settlements = region->GetSettlements();
    auto found = known.constFind(name);
    if (found == known.constEnd())
    {
        settlements.push_back(CClimateSettlement(name));
        found = known.insert(name, int(settlements.size()) - 1);
    }
    CClimateSettlement* settlement = &settlements[std::size_t(found.value())];
    switch (table)
    {
    case 1:
        settlement->SetColdSeason(cold);
        break;
    case 2:
        settlement->SetWarmSeason(warm);
        break;
    case 3:
        settlement->SetTemperature(temperature);
        break;
    case 5:
        settlement->SetVapourPressure(vapour);
        break;
    default:
        break;
    }
}

} // namespace QuorelClimateDatabase
