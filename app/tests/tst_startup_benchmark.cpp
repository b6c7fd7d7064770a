// Start-up of QuorelCalc against a bare Qt window with a tree, a tab widget
// and a menu (StartupAnchor.cpp), both started as processes of their own in
// the same run, one after the other, headless. Each reports when its first
// frame was painted, when its event loop was idle after it and how many
// widgets existed then (StartupProbe.h). Measured from the moment the
// process is started. It measures only: no time is asserted.

#include "BenchReport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace
{

const QString AppDir = QString::fromLocal8Bit(qgetenv("QUOREL_APP_DIR"));
const QString Anchor = QStringLiteral(QUOREL_STARTUP_ANCHOR);

qint64 Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One start: milliseconds from the start of the process to main(), to the
// first frame, to the idle loop and to ready, and the widgets at the first
// frame.
struct CStart
{
    // Message boxes the start showed (and the probe answered).
    int boxes = 0;
    double main = 0.0;
    double frame = 0.0;
    double idle = 0.0;
    double ready = 0.0;
    int widgets = 0;
    // Processor time used by the first frame and by the idle loop.
    double frameProcessor = 0.0;
    double idleProcessor = 0.0;
};

bool Start(const QString& program, CStart* result, QString* failure)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUOREL_STARTUP_PROBE"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    const qint64 started = Now();
    process.start(program, QStringList());
    if (!process.waitForStarted(30000) || !process.waitForFinished(60000))
    {
        process.kill();
        process.waitForFinished(10000);
        *failure = program + QStringLiteral(" did not end (a message box at start?)");
        return false;
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    {
        *failure = program + QStringLiteral(" ended with %1: %2").arg(process.exitCode()).arg(
                       QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    bool reported = false;
    for (const QString& line : output.split(QLatin1Char('\n')))
    {
        const QStringList fields = line.trimmed().split(QLatin1Char('|'));
        if (fields.size() == 2 && fields.first() == QLatin1String("STARTUPBOXES"))
        {
            result->boxes = fields[1].toInt();
            continue;
        }
        if (fields.size() == 4 && fields.first() == QLatin1String("STARTUPCPU"))
        {
            result->frameProcessor = fields[1].toLongLong() / 1e6;
            result->idleProcessor = fields[2].toLongLong() / 1e6;
            continue;
        }
        if (fields.size() != 6 || fields.first() != QLatin1String("STARTUP"))
            continue;
        auto since = [&](int field) { return double(fields[field].toLongLong() - started) / 1e6; };
        result->main = since(1);
        result->frame = since(2);
        result->idle = since(3);
        result->ready = since(4);
        result->widgets = fields[5].toInt();
        reported = true;
    }
    if (!reported)
        *failure = program + QStringLiteral(" reported nothing: ") + output;
    return reported;
}

// Starts program and anchor in turn, runs times each after one start of
// each that is not counted (the files are in the cache afterwards for both
// alike). Each goes first and second in turn (anchor, program, program,
// anchor, ...): on some machines one start after another comes alternately
// quicker and slower, which a fixed order would give to one of the two only.
bool StartsInTurn(const QString& program, const QString& anchor, int runs, std::vector<CStart>* programStarts,
                  std::vector<CStart>* anchorStarts, QString* failure)
{
    for (int i = 0; i <= runs; ++i)
    {
        CStart anchorStart, programStart;
        const bool anchorFirst = i % 2 == 0;
        if (anchorFirst && !Start(anchor, &anchorStart, failure))
            return false;
        if (!Start(program, &programStart, failure))
            return false;
        if (!anchorFirst && !Start(anchor, &anchorStart, failure))
            return false;
        if (i == 0)
            continue;
        anchorStarts->push_back(anchorStart);
        programStarts->push_back(programStart);
    }
    return true;
}

std::vector<double> Samples(const std::vector<CStart>& starts, double CStart::*field)
{
    std::vector<double> values;
    for (const CStart& start : starts)
        values.push_back(start.*field);
    return values;
}

// An application folder of its own with the program's database file as
// given: the program copied (its folder is the application directory), every
// other file and folder of the build's application directory linked.
bool MakeAppFolder(const QString& folder, QString* failure)
{
    const QDir source(AppDir);
    if (!QDir().mkpath(folder))
    {
        *failure = QStringLiteral("cannot make ") + folder;
        return false;
    }
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
    {
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1String("QuorelCommonDatabase.sqlite")))
            continue;
        const QString target = folder + QLatin1Char('/') + name;
        const bool made = name == QLatin1String("QuorelCalc") ? QFile::copy(entry.absoluteFilePath(), target)
                                                               : QFile::link(entry.absoluteFilePath(), target);
        if (!made)
        {
            *failure = QStringLiteral("cannot place ") + target;
            return false;
        }
    }
    QFile::setPermissions(folder + QStringLiteral("/QuorelCalc"),
                          QFile::permissions(AppDir + QStringLiteral("/QuorelCalc")));
    if (!QFile::copy(AppDir + QStringLiteral("/QuorelCommonDatabase.sqlite"),
                     folder + QStringLiteral("/QuorelCommonDatabase.sqlite")))
    {
        *failure = QStringLiteral("cannot copy the reference database into ") + folder;
        return false;
    }
    QFile::setPermissions(folder + QStringLiteral("/QuorelCommonDatabase.sqlite"),
                          QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// Runs a statement on a database file through a connection of its own.
bool ExecOnFile(const QString& path, const QString& statement, QString* failure)
{
    bool ok = false;
    const QString connection = QStringLiteral("damage");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open())
        {
            QSqlQuery query(db);
            ok = query.exec(statement) && query.numRowsAffected() == 1;
            if (!ok)
                *failure = statement + QLatin1Char(' ') + query.lastError().text();
            query.finish();
            db.close();
        }
        else
        {
            *failure = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Runs statements on a database file through a connection of its own; the
// rows they changed, or -1 (with the failure) when one fails.
int ExecStatementsOnFile(const QString& path, const QStringList& statements, QString* failure)
{
    int changed = 0;
    const QString connection = QStringLiteral("damage");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open())
        {
            for (const QString& statement : statements)
            {
                QSqlQuery query(db);
                if (!query.exec(statement))
                {
                    *failure = statement + QLatin1Char(' ') + query.lastError().text();
                    changed = -1;
                    break;
                }
                changed += query.numRowsAffected();
            }
            db.close();
        }
        else
        {
            *failure = db.lastError().text();
            changed = -1;
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return changed;
}

// Every settlement of both climate editions (a row of the cold-season table
// with one of its first values) named with 100,000 letters more, alike in
// every table of its edition, so that the tables still meet.
QStringList LongSettlementNames()
{
    const QString tail = QStringLiteral(" || ' ' || replace(hex(zeroblob(50000)), '0', 'ж')");
    QStringList statements;
    for (const QString& suffix : {QString(), QStringLiteral("_2013")})
    {
        const QString cold = (suffix.isEmpty() ? QStringLiteral("TABLE1") : QStringLiteral("CLIMATE_TABLE1")) + suffix;
        const QString settlements =
            QStringLiteral("SELECT Name FROM %1 WHERE coalesce(nullif(MostColdDay_Supply98, ''), "
                           "nullif(MostColdDay_Supply92, ''), nullif(MostCold5Days_Supply98, ''), "
                           "nullif(AbsoluteCold, '')) IS NOT NULL")
                .arg(cold);
        // The other tables first: they find the settlements by their names
        // in the cold-season table, which is renamed last.
        for (const char* number : {"2", "3", "5", "1"})
        {
            const QString table = (suffix.isEmpty() ? QStringLiteral("TABLE") : QStringLiteral("CLIMATE_TABLE"))
                                  + QLatin1String(number) + suffix;
            statements << QStringLiteral("UPDATE %1 SET Name = Name%2 WHERE Name IN (%3)").arg(table, tail, settlements);
        }
    }
    return statements;
}

} // namespace

class TestStartupBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(AppDir + QStringLiteral("/QuorelCalc")));
        QVERIFY(QFile::exists(Anchor));
    }

    void startUp()
    {
        const QString program = AppDir + QStringLiteral("/QuorelCalc");
        int plugins = 0;
        for (const QString& name : QDir(AppDir + QStringLiteral("/Modules")).entryList({QStringLiteral("*.so")}))
            if (!name.contains(QLatin1String("ReportManager")) && !name.contains(QLatin1String("Database")))
                ++plugins;

        const int runs = QuorelTest::BenchRuns(16, 2);
        std::vector<CStart> programStarts, anchorStarts;
        QString failure;
        QVERIFY2(StartsInTurn(program, Anchor, runs, &programStarts, &anchorStarts, &failure), qPrintable(failure));

        const QString what = QStringLiteral("start-up, %1 plug-ins: ").arg(plugins);
        // To the first frame the window shows; to the idle loop after it,
        // with what the program puts off until after the first frame.
        QuorelTest::ReportBench(what + QStringLiteral("process start to main()"),
                                Samples(programStarts, &CStart::main), Samples(anchorStarts, &CStart::main));
        QuorelTest::ReportBench(what + QStringLiteral("first frame painted"), Samples(programStarts, &CStart::frame),
                                Samples(anchorStarts, &CStart::frame));
        QuorelTest::ReportBench(what + QStringLiteral("first painted and idle main window"),
                                Samples(programStarts, &CStart::idle), Samples(anchorStarts, &CStart::idle));
        // What the program reads after its first frame (the reference data
        // its first page does not show) read in full; the bare window puts
        // nothing off.
        QuorelTest::ReportBench(what + QStringLiteral("idle window with every reference table read"),
                                Samples(programStarts, &CStart::ready), Samples(anchorStarts, &CStart::ready));
        // The processor time the process used by then: on a busy machine it
        // varies less than the time on the clock.
        QuorelTest::ReportBench(what + QStringLiteral("processor time to the first frame"),
                                Samples(programStarts, &CStart::frameProcessor),
                                Samples(anchorStarts, &CStart::frameProcessor));
        QuorelTest::ReportBench(what + QStringLiteral("processor time to the idle window"),
                                Samples(programStarts, &CStart::idleProcessor),
                                Samples(anchorStarts, &CStart::idleProcessor));
        std::vector<double> programWidgets, anchorWidgets;
        for (const CStart& start : programStarts)
            programWidgets.push_back(start.widgets);
        for (const CStart& start : anchorStarts)
            anchorWidgets.push_back(start.widgets);
        QuorelTest::ReportBench(what + QStringLiteral("widgets at first frame (count)"),
                                programWidgets, anchorWidgets);
    }

    // The program started with a reference database one number cell of which
    // holds a megabyte of text (the air permeability of the first opening
    // type) against the program started with the good database, each from an
    // application folder of its own; the damaged start says the fault in its
    // box, which the probe answers once it is painted.
    void startUpWithDamagedDatabase()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.path() + QStringLiteral("/good");
        const QString damaged = dir.path() + QStringLiteral("/damaged");
        QString failure;
        QVERIFY2(MakeAppFolder(good, &failure), qPrintable(failure));
        QVERIFY2(MakeAppFolder(damaged, &failure), qPrintable(failure));
        // hex(zeroblob(500000)) is 1,000,000 zeros.
        QVERIFY2(ExecOnFile(damaged + QStringLiteral("/QuorelCommonDatabase.sqlite"),
                            QStringLiteral("UPDATE EMBRASURES SET D_vozduh2 = replace(hex(zeroblob(500000)), '0', 'x') "
                                           "WHERE SortID = (SELECT min(SortID) FROM EMBRASURES "
                                           "WHERE Typ IS NOT NULL AND Typ <> '')"),
                            &failure),
                 qPrintable(failure));

        const int runs = QuorelTest::BenchRuns(16, 2);
        std::vector<CStart> damagedStarts, goodStarts;
        QVERIFY2(StartsInTurn(damaged + QStringLiteral("/QuorelCalc"), good + QStringLiteral("/QuorelCalc"), runs,
                              &damagedStarts, &goodStarts, &failure),
                 qPrintable(failure));
        // Each damaged start said its fault in one box; the good ones said
        // nothing.
        for (const CStart& start : damagedStarts)
            QCOMPARE(start.boxes, 1);
        for (const CStart& start : goodStarts)
            QCOMPARE(start.boxes, 0);
        const QString what = QStringLiteral("start-up, 1 MB of text in a number cell against a good database: ");
        QuorelTest::ReportBench(what + QStringLiteral("first frame painted"), Samples(damagedStarts, &CStart::frame),
                                Samples(goodStarts, &CStart::frame));
        QuorelTest::ReportBench(what + QStringLiteral("every reference table read and its faults said"),
                                Samples(damagedStarts, &CStart::ready), Samples(goodStarts, &CStart::ready));
    }

    // The program started with a reference database whose settlements (of
    // both climate editions) have names 100,000 characters longer against
    // the program started with the good database, each from an application
    // folder of its own. A long name is no fault: neither start shows a box.
    void startUpWithLongSettlementNames()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.path() + QStringLiteral("/good");
        const QString damaged = dir.path() + QStringLiteral("/damaged");
        QString failure;
        QVERIFY2(MakeAppFolder(good, &failure), qPrintable(failure));
        QVERIFY2(MakeAppFolder(damaged, &failure), qPrintable(failure));
        const int renamed = ExecStatementsOnFile(damaged + QStringLiteral("/QuorelCommonDatabase.sqlite"),
                                                 LongSettlementNames(), &failure);
        QVERIFY2(renamed > 0, qPrintable(failure));

        const int runs = QuorelTest::BenchRuns(16, 2);
        std::vector<CStart> damagedStarts, goodStarts;
        QVERIFY2(StartsInTurn(damaged + QStringLiteral("/QuorelCalc"), good + QStringLiteral("/QuorelCalc"), runs,
                              &damagedStarts, &goodStarts, &failure),
                 qPrintable(failure));
        for (const CStart& start : damagedStarts)
            QCOMPARE(start.boxes, 0);
        for (const CStart& start : goodStarts)
            QCOMPARE(start.boxes, 0);
        const QString what = QStringLiteral("start-up, %1 settlement rows named with 100,000 characters more against "
                                            "a good database: ")
                                 .arg(renamed);
        QuorelTest::ReportBench(what + QStringLiteral("first frame painted"), Samples(damagedStarts, &CStart::frame),
                                Samples(goodStarts, &CStart::frame));
        QuorelTest::ReportBench(what + QStringLiteral("every reference table read"),
                                Samples(damagedStarts, &CStart::ready), Samples(goodStarts, &CStart::ready));
    }
};

QTEST_GUILESS_MAIN(TestStartupBenchmark)
#include "tst_startup_benchmark.moc"
