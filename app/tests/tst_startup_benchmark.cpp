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

        // One start of each first, not counted: the files are in the cache
        // afterwards for both alike. Then each goes first and second in turn
        // (anchor, program, program, anchor, ...): on some machines one start
        // after another comes alternately quicker and slower, which a fixed
        // order would give to one of the two only.
        const int runs = QuorelTest::BenchRuns(16, 2);
        std::vector<CStart> programStarts, anchorStarts;
        QString failure;
        for (int i = 0; i <= runs; ++i)
        {
            CStart anchor, started;
            const bool anchorFirst = i % 2 == 0;
            if (anchorFirst)
                QVERIFY2(Start(Anchor, &anchor, &failure), qPrintable(failure));
            QVERIFY2(Start(program, &started, &failure), qPrintable(failure));
            if (!anchorFirst)
                QVERIFY2(Start(Anchor, &anchor, &failure), qPrintable(failure));
            if (i == 0)
                continue;
            anchorStarts.push_back(anchor);
            programStarts.push_back(started);
        }

        auto samples = [](const std::vector<CStart>& starts, double CStart::*field) {
            std::vector<double> values;
            for (const CStart& start : starts)
                values.push_back(start.*field);
            return values;
        };
        const QString what = QStringLiteral("start-up, %1 plug-ins: ").arg(plugins);
        // To the first frame the window shows; to the idle loop after it,
        // with what the program puts off until after the first frame.
        QuorelTest::ReportBench(what + QStringLiteral("process start to main()"),
                                samples(programStarts, &CStart::main), samples(anchorStarts, &CStart::main));
        QuorelTest::ReportBench(what + QStringLiteral("first frame painted"), samples(programStarts, &CStart::frame),
                                samples(anchorStarts, &CStart::frame));
        QuorelTest::ReportBench(what + QStringLiteral("first painted and idle main window"),
                                samples(programStarts, &CStart::idle), samples(anchorStarts, &CStart::idle));
        // What the program reads after its first frame (the reference data
        // its first page does not show) read in full; the bare window puts
        // nothing off.
        QuorelTest::ReportBench(what + QStringLiteral("idle window with every reference table read"),
                                samples(programStarts, &CStart::ready), samples(anchorStarts, &CStart::ready));
        // The processor time the process used by then: on a busy machine it
        // varies less than the time on the clock.
        QuorelTest::ReportBench(what + QStringLiteral("processor time to the first frame"),
                                samples(programStarts, &CStart::frameProcessor),
                                samples(anchorStarts, &CStart::frameProcessor));
        QuorelTest::ReportBench(what + QStringLiteral("processor time to the idle window"),
                                samples(programStarts, &CStart::idleProcessor),
                                samples(anchorStarts, &CStart::idleProcessor));
        std::vector<double> programWidgets, anchorWidgets;
        for (const CStart& start : programStarts)
            programWidgets.push_back(start.widgets);
        for (const CStart& start : anchorStarts)
            anchorWidgets.push_back(start.widgets);
        QuorelTest::ReportBench(what + QStringLiteral("widgets at first frame (count)"),
                                programWidgets, anchorWidgets);
    }
};

QTEST_GUILESS_MAIN(TestStartupBenchmark)
#include "tst_startup_benchmark.moc"
