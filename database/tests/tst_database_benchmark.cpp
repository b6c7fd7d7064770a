#include "BenchReport.h"
#include "CommonDatabaseSet.h"
#include "DatabaseTestSupport.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <vector>

// Loading the whole holder from a database of realistic size (about 2,000
// settlements per climate edition and a few thousand rows in the other
// tables), against reading every table raw in the same run, and the growth
// of the load with the climate tables. The times are measured and reported
// (BENCH and GROWTH lines), never checked.
namespace
{

const int kCountries = 4;
const int kRegionsPerCountry = 20;
const int kSettlementsPerRegion = 25;  // 4 * 20 * 25 = 2,000 per edition

class CGenerator
{
public:
    explicit CGenerator(QSqlDatabase& db) : m_query(db) {}

    void Exec(const QString& text)
    {
        if (!m_query.exec(text))
            m_failed = true;
    }

    void Insert(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        const QString key = table + QLatin1Char('|') + columns.join(QLatin1Char(','));
        if (key != m_prepared)
        {
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            m_query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
            m_prepared = key;
        }
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, values[i]);
        if (!m_query.exec())
            m_failed = true;
        ++m_rows;
    }

    bool Failed() const { return m_failed; }
    int Rows() const { return m_rows; }
    void Finish() { m_query.finish(); }

private:
    QSqlQuery m_query;
    QString m_prepared;
    bool m_failed = false;
    int m_rows = 0;
};

const QStringList kColdColumns = {
    "Name", "MostColdDay_Supply98", "MostColdDay_Supply92", "MostCold5Days_Supply98", "MostCold5Days_Supply92",
    "Supply94", "AbsoluteCold", "AverageDayTempAmplitude", "AveragetempPairs_LessEqual0_uiDuration",
    "AveragetempPairs_LessEqual0_Averagetemp", "AveragetempPairs_LessEqual8_uiDuration",
    "AveragetempPairs_LessEqual8_Averagetemp", "AveragetempPairs_LessEqual10_uiDuration",
    "AveragetempPairs_LessEqual10_Averagetemp", "AverageMostColdMonthHumidity", "AverageMostColdMonthHumidity15",
    "Precipitations", "WindDirection", "MaxAverageWindSpeed", "AverageWindSpeed8", "SnowFallTemperature",
    "SnowFallIntensity", "SnowMoveIntensity"};
const QStringList kWarmColumns = {"Name", "Pressure", "Temp95", "Temp99", "MaxAveragetemp", "AbsoluteMaxTemp",
                                  "AverageDayTempAmplitude", "AverageMostWarmMonthHumidity",
                                  "AverageMostWarmMonthHumidity15", "Precipitations", "PrecipitationsMax",
                                  "Direction", "MinAverageWindSpeed"};
const QStringList kMonthColumns = {"Name", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul",  "Aug", "Sep", "Oct", "Nov", "Dec", "Year"};

// A value text that varies with the row, as a measured value would: from
// -20 to 20 (temperatures), from 0 to 40 (every other quantity) or around
// 1000 (pressures).
QVariant Value(int row, int column, const QString& name = QString())
{
    const double step = ((row * 37 + column * 11) % 400) / 10.0;
    if (name == QLatin1String("Pressure"))
        return QString::number(980.0 + step, 'f', 1);
    const bool temperature = name.isEmpty()
        || (name.contains(QLatin1String("temp"), Qt::CaseInsensitive) && !name.contains(QLatin1String("Amplitude")))
        || name.startsWith(QLatin1String("MostCold")) || name == QLatin1String("Supply94")
        || name == QLatin1String("AbsoluteCold") || name.startsWith(QLatin1String("Temp"))
        || name == QLatin1String("SnowFallTemperature");
    const bool days = name.endsWith(QLatin1String("Duration"));
    if (days)
        return QString::number(int(step * 5));
    return QString::number(temperature ? step - 20.0 : step, 'f', 1);
}

void FillClimateTable(CGenerator& g, const QString& table, const QStringList& columns, const QString& windColumn,
                      int settlementsPerRegion, bool monthly = false)
{
    const char* winds[] = {"С", "СВ", "В", "ЮВ", "Ю", "ЮЗ", "З", "СЗ"};
    int row = 0;
    for (int c = 0; c < kCountries; ++c)
    {
        g.Insert(table, {"Name"}, {QStringLiteral("СТРАНА %1").arg(c + 1)});
        for (int r = 0; r < kRegionsPerCountry; ++r)
        {
            g.Insert(table, {"Name"}, {QStringLiteral("Область %1-%2").arg(c + 1).arg(r + 1)});
            for (int s = 0; s < settlementsPerRegion; ++s, ++row)
            {
                QVariantList values{QStringLiteral("Пункт %1-%2-%3").arg(c + 1).arg(r + 1).arg(s + 1)};
                for (int i = 1; i < columns.size(); ++i)
                {
                    values << (columns[i] == windColumn ? QVariant(QString::fromUtf8(winds[row % 8]))
                                                        : Value(row, i, monthly ? QString() : columns[i]));
                }
                g.Insert(table, columns, values);
            }
        }
    }
}

// Builds the database; returns the number of rows written.
int Generate(const QString& path, const QString& schemaFile, int settlementsPerRegion = kSettlementsPerRegion)
{
    const QString connection = QStringLiteral("generator");
    int rows = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            return -1;
        CGenerator g(db);
        QFile file(schemaFile);
        file.open(QIODevice::ReadOnly);
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        {
            if (line.startsWith(QLatin1String("CREATE TABLE")))
                g.Exec(line);
        }
        db.transaction();
        for (const QString& suffix : {QString(), QStringLiteral("_2013")})
        {
            const QString prefix = suffix.isEmpty() ? QStringLiteral("TABLE") : QStringLiteral("CLIMATE_TABLE");
            FillClimateTable(g, prefix + "1" + suffix, kColdColumns, "WindDirection", settlementsPerRegion);
            FillClimateTable(g, prefix + "2" + suffix, kWarmColumns, "Direction", settlementsPerRegion);
            FillClimateTable(g, prefix + "3" + suffix, kMonthColumns, QString(), settlementsPerRegion, true);
            FillClimateTable(g, prefix + "5" + suffix, kMonthColumns, QString(), settlementsPerRegion);
        }
        for (int i = 0; i < 300; ++i)
            g.Insert("PIPES", {"pipeType", "d_outside", "d_inside", "roughness", "lamda"},
                     {QStringLiteral("Труба %1").arg(i), QString::number(20 + i % 80), QString::number(15 + i % 80),
                      "0.2", "58"});
        for (int i = 0; i < 200; ++i)
            g.Insert("CHEMICAL_RESISTANCE", {"name", "concentration", "formula", "PP", "PVC", "steel", "copper"},
                     {QStringLiteral("Вещество %1").arg(i), i % 100, "X", "+", "-", "+", ""});
        for (int i = 0; i < 150; ++i)
            g.Insert("DEVICES_DIN", {"Type", "Pressure", "ExpenditureCold", "ExpenditureHot"},
                     {QStringLiteral("Прибор %1").arg(i), "1.0", "0.07", "0.07"});
        for (int i = 0; i < 150; ++i)
            g.Insert("CONNECTING_NODES", {"id", "sysNum", "rate", "leaking", "description"},
                     {i, 1 + i % 4, 0.9, 0.35, QStringLiteral("Узел %1").arg(i)});
        for (int c = 0; c < 6; ++c)
        {
            g.Insert("COOLANTS", {"coolantName", "groupId"}, {QStringLiteral("Теплоноситель %1").arg(c), c});
            for (int t = -30; t <= 120; ++t)
                g.Insert("COOLANTS", {"T", "C", "RO", "VZK"}, {t, 4000.0 + t, 1000.0 - t / 3.0, 1.8 - t / 100.0});
        }
        for (int gr = 0; gr < 20; ++gr)
        {
            g.Insert("EMBRASURES", {"Typ_perekr"}, {QStringLiteral("Тип %1").arg(gr)});
            for (int i = 0; i < 20; ++i)
                g.Insert("EMBRASURES", {"Typ", "Material_perepleta", "Steklo", "D_vozduh1", "K_teploperedachi"},
                         {QStringLiteral("Окно %1").arg(i), " ПВХ", " 4-16-4", "5", "1.8"});
        }
        for (int gr = 0; gr < 40; ++gr)
        {
            g.Insert("MATERIALS", {"MaterialGroup"}, {QStringLiteral("Группа %1").arg(gr)});
            for (int i = 0; i < 20; ++i)
                g.Insert("MATERIALS", {"MaterialName", "K1", "K2"},
                         {QStringLiteral("Материал %1").arg(i), QString::number(100 + i * 50), "0.5"});
        }
        for (int c = 0; c < 5; ++c)
        {
            g.Insert("KMS", {"CategoryName"}, {QStringLiteral("Категория %1").arg(c)});
            for (int d = 0; d < 10; ++d)
            {
                g.Insert("KMS", {"DevicesHeating"}, {QStringLiteral("Элемент %1").arg(d)});
                for (int m = 0; m < 3; ++m)
                {
                    g.Insert("KMS", {"Number_Mark", "DevicesHeatingImage"},
                             {QStringLiteral("Марка %1").arg(m), QByteArray(2000, 'x')});
                    for (int e = 0; e < 6; ++e)
                        g.Insert("KMS", {"DUP", "KMS", "Comment"}, {QString::number(15 + 5 * e), 0.5 * e, ""});
                }
            }
        }
        for (int gr = 0; gr < 10; ++gr)
        {
            g.Insert("RADIATOR_VALVES", {"groupName", "groupId"}, {QStringLiteral("Арматура %1").arg(gr), gr});
            for (int i = 0; i < 30; ++i)
                g.Insert("RADIATOR_VALVES", {"id", "koef", "vendor", "model", "setupType", "description"},
                         {i, 0.5 + i / 10.0, "П", QStringLiteral("М %1").arg(i), "Подача", "Прямой"});
        }
        for (int c = 0; c < 10; ++c)
        {
            g.Insert("CONSUMERS", {"Category"}, {QStringLiteral("Категория %1").arg(c)});
            for (int i = 0; i < 25; ++i)
                g.Insert("CONSUMERS", {"SubCategory", "Unit", "ExpenseGeneral", "ExpenseSeparateDevices"},
                         {QStringLiteral("Потребитель %1").arg(i), "1 житель", "250", "1.6"});
        }
        for (int c = 0; c < 10; ++c)
        {
            g.Insert("SPCONSUMERS", {"Category"}, {QStringLiteral("Категория %1").arg(c)});
            for (int i = 0; i < 10; ++i)
            {
                g.Insert("SPCONSUMERS", {"SubCategory", "Unit", "ExpenseGeneral", "ExpenseHour", "DrawDuration"},
                         {QStringLiteral("Потребитель %1").arg(i), "1 житель", "180", "70", "24"});
                for (int d = 0; d < 3; ++d)
                    g.Insert("SPCONSUMERS", {"SubDevice", "ExpenseXVS", "ExpenseGVS", "ExpenseSeparateDevices"},
                             {QStringLiteral("Прибор %1").arg(d), "30", "20", "0.15"});
            }
        }
        for (int gr = 0; gr < 15; ++gr)
        {
            g.Insert("HEATING_DEVICES", {"groupName", "groupId"}, {QStringLiteral("Приборы %1").arg(gr), gr});
            for (int i = 0; i < 30; ++i)
                g.Insert("HEATING_DEVICES",
                         {"id", "height", "depth", "width", "exponentUsual", "exponentLast", "wheelbase",
                          "heatFlowUsual", "heatFlowLast", "vendor", "model", "brand", "image"},
                         {i, 500, 100, 80, 1.3, 1.3, 450, 150.0 + i, 150.0 + i, "В", "М", "Б", QByteArray(1500, 'p')});
        }
        db.commit();
        g.Finish();
        rows = g.Failed() ? -1 : g.Rows();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

// Every value of every table read through a connection of its own, without
// making records of them: the anchor the holder's load is measured against.
// Returns the number of values that are not NULL.
int ReadAllTablesRaw(const QString& path)
{
    const QString connection = QStringLiteral("raw");
    int values = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            return -1;
        const QStringList tables = db.tables();
        for (const QString& table : tables)
        {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
                return -1;
            const int columns = query.record().count();
            while (query.next())
            {
                for (int i = 0; i < columns; ++i)
                    values += query.value(i).isNull() ? 0 : 1;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return values;
}

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

class TestDatabaseBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadWholeHolder();
    void loadGrowsWithTheClimateTables();
    void loadManySettlementsOfOneRegion();

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_rows = 0;
};

void TestDatabaseBenchmark::initTestCase()
{
    m_path = m_dir.path() + QStringLiteral("/QuorelCommonDatabase.sqlite");
    m_rows = Generate(m_path, QStringLiteral(QUOREL_DATABASE_SCHEMA));
    QVERIFY(m_rows > 0);
    qInfo("Generated %d rows (%d settlements per climate edition)", m_rows,
          kCountries * kRegionsPerCountry * kSettlementsPerRegion);
}

void TestDatabaseBenchmark::loadWholeHolder()
{
    // The holder's load against the anchor, reading every table raw, in the
    // same run and taking turns. The first of each in the process is said
    // apart (the first holder load also checks the new file's integrity);
    // the later ones give the medians.
    const int runs = QuorelTest::BenchRuns(11, 3);
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> rawWall;
    std::vector<double> rawCpu;
    for (int run = 0; run <= runs; ++run)
    {
        {
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = ThreadCpuMs();
            const int values = ReadAllTablesRaw(m_path);
            rawWall.push_back(timer.nsecsElapsed() / 1e6);
            rawCpu.push_back(ThreadCpuMs() - cpuStart);
            QVERIFY(values > 0);
        }
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ThreadCpuMs();
        CCommonDatabaseSet holder(m_path);
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(ThreadCpuMs() - cpuStart);
        if (run == 0)
        {
            int settlements = 0;
            for (const auto& country : holder.GetClimateDatabase2013()->GetCountries())
                for (const auto& region : country.GetRegions())
                    settlements += int(region.GetSettlements().size());
            QCOMPARE(settlements, kCountries * kRegionsPerCountry * kSettlementsPerRegion);
            QCOMPARE(int(holder.GetMaterialDatabase()->GetMaterialGroups().size()), 40);
            QCOMPARE(int(holder.GetCoolantDatabase()->GetCoolants().size()), 6);
            QCOMPARE(int(holder.GetKmsDatabase()->GetCategories().size()), 5);
            // The generated values are all within their ranges.
            QCOMPARE(holder.GetLoadProblems(), QStringList());
        }
    }
    qInfo("First in the process: holder load %.1f ms wall / %.1f ms processor, raw read of all tables %.1f ms "
          "wall / %.1f ms processor",
          wall[0], cpu[0], rawWall[0], rawCpu[0]);
    const auto later = [](const std::vector<double>& values) {
        return std::vector<double>(values.begin() + 1, values.end());
    };
    qInfo("Later, median processor time: holder load %.1f ms, raw read %.1f ms",
          QuorelTest::BenchMedian(later(cpu)), QuorelTest::BenchMedian(later(rawCpu)));
    QuorelTest::ReportBench(QStringLiteral("reference data: holder load, 2,000 settlements per edition "
                                           "(holder / raw read of all tables)"),
                            later(wall), later(rawWall));
}

void TestDatabaseBenchmark::loadGrowsWithTheClimateTables()
{
    // The holder's load with 10 and (under the bench command) 100 times the
    // settlements of the base size; the other tables stay as they are.
    const int base = QuorelTest::BenchSize(2, 1);
    const int runs = QuorelTest::BenchRuns(5, 1);
    std::vector<std::pair<double, std::vector<double>>> bySize;
    for (const int factor : {1, 10, 100})
    {
        if (factor == 100 && !QuorelTest::BenchFullSize())
            break;
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/QuorelCommonDatabase.sqlite");
        QVERIFY(Generate(path, QStringLiteral(QUOREL_DATABASE_SCHEMA), base * factor) > 0);
        {
            // The first load checks the new file; the measured ones do not.
            CCommonDatabaseSet first(path);
            QVERIFY(first.IsOpen());
        }
        const double settlements = double(kCountries * kRegionsPerCountry * base * factor);
        bySize.emplace_back(settlements, QuorelTest::BenchSamples(runs, [&path] { CCommonDatabaseSet holder(path); }));
    }
    QuorelTest::ReportGrowth(QStringLiteral("reference data: holder load by settlements per edition"), bySize);
}

void TestDatabaseBenchmark::loadManySettlementsOfOneRegion()
{
    // 40,000 settlements of one region in the cold-season and temperature
    // tables of the 1999 edition: each row of the second table is filed
    // under a settlement of the first.
    const int count = 40000;
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/QuorelCommonDatabase.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settlements"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE TABLE1 (Name varchar(200), MostCold5Days_Supply92 varchar(60))")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE TABLE3 (Name varchar(200), Jan varchar(60))")));
        db.transaction();
        for (const char* table : {"TABLE1", "TABLE3"})
        {
            query.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(QLatin1String(table)));
            for (const char* heading : {"РОССИЯ", "Область"})
            {
                query.addBindValue(QString::fromUtf8(heading));
                query.addBindValue(QVariant(QVariant::String));
                QVERIFY(query.exec());
            }
            for (int i = 0; i < count; ++i)
            {
                query.addBindValue(QStringLiteral("Пункт %1").arg(i));
                query.addBindValue(QString::number(-i % 50));
                QVERIFY(query.exec());
            }
        }
        db.commit();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("settlements"));

    QElapsedTimer timer;
    timer.start();
    const double cpuStart = ThreadCpuMs();
    CCommonDatabaseSet holder(path);
    qInfo("%d settlements of one region: %.1f ms wall, %.1f ms processor", count, timer.nsecsElapsed() / 1e6,
          ThreadCpuMs() - cpuStart);
    const auto& region = holder.GetClimateDatabase1999()->GetCountries().at(0).GetRegions().at(0);
    QCOMPARE(int(region.GetSettlements().size()), count);
    QCOMPARE(region.GetSettlements().back().GetTemperature().Jan, double(-(count - 1) % 50));
}

QTEST_MAIN(TestDatabaseBenchmark)
#include "tst_database_benchmark.moc"
