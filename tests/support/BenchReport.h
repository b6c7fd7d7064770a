#pragma once

// Benchmark reporting for the Qt Test benchmark programs (tst_*_benchmark).
//
// A benchmark measures the program's way of doing something and an anchor
// (the same work done the plainest way) in the same run, and reports
//   BENCH|<what>|<program median ms>|<anchor median ms>|<ratio>
// and, for work measured at several sizes,
//   GROWTH|<what>|<size factor>x|<base median ms>|<median ms>|<time ratio>
// and, for the memory a piece of work takes beside the size of its data,
//   MEMORY|<what>|<data MB>|<memory MB>|<ratio>
// on lines of their own. `bash scripts/quorel.sh bench` collects these lines
// into its table. Benchmarks measure only; they never assert a time.
//
// In an ordinary test run a benchmark works on small sizes so the suite
// stays fast; the bench command sets QUOREL_BENCH=1 for the full sizes.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace QuorelTest
{

// Whether the benchmark runs at its full sizes (under the bench command).
inline bool BenchFullSize()
{
    return qEnvironmentVariableIntValue("QUOREL_BENCH") != 0;
}

// full under the bench command, small otherwise.
inline int BenchSize(int full, int small)
{
    return BenchFullSize() ? full : small;
}

// Number of samples taken of each measured thing.
inline int BenchRuns(int full = 7, int small = 1)
{
    return BenchSize(full, small);
}

// Median of samples (ms); 0 for none.
inline double BenchMedian(std::vector<double> samples)
{
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2.0;
}

// Runs work runs times and returns the time of each run in ms.
template <class Work>
std::vector<double> BenchSamples(int runs, Work work)
{
    std::vector<double> samples;
    samples.reserve(std::size_t(std::max(runs, 0)));
    for (int i = 0; i < runs; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return samples;
}

namespace Detail
{
inline QByteArray BenchName(const QString& what)
{
    QString name = what;
    name.replace(QLatin1Char('|'), QLatin1Char('/'));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name.toUtf8();
}

inline double Ratio(double value, double base)
{
    return base > 0.0 ? value / base : 0.0;
}
} // namespace Detail

// One line: the program's median, the anchor's median and their ratio.
inline void ReportBench(const QString& what, const std::vector<double>& programMs,
                        const std::vector<double>& anchorMs)
{
    const double program = BenchMedian(programMs);
    const double anchor = BenchMedian(anchorMs);
    std::printf("BENCH|%s|%.3f|%.3f|%.2f\n", Detail::BenchName(what).constData(), program, anchor,
                Detail::Ratio(program, anchor));
    std::fflush(stdout);
}

// Growth with size: the samples at the base size first, then at larger
// sizes, each with its size. One line per larger size: the size factor, the
// two medians and the time ratio (linear growth: time ratio = size factor).
inline void ReportGrowth(const QString& what, const std::vector<std::pair<double, std::vector<double>>>& bySize)
{
    if (bySize.size() < 2)
        return;
    const double baseSize = bySize.front().first;
    const double base = BenchMedian(bySize.front().second);
    for (std::size_t i = 1; i < bySize.size(); ++i)
    {
        const double median = BenchMedian(bySize[i].second);
        std::printf("GROWTH|%s|%gx|%.3f|%.3f|%.2f\n", Detail::BenchName(what).constData(),
                    Detail::Ratio(bySize[i].first, baseSize), base, median, Detail::Ratio(median, base));
    }
    std::fflush(stdout);
}

// Memory of the process (Linux): resident now, and the peak since the last
// ResetPeakMemory (or since the start), MB; 0 where the system does not say.
namespace Detail
{
inline double StatusMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}
} // namespace Detail

inline double ResidentMemoryMb()
{
    return Detail::StatusMb("VmRSS:");
}

inline double PeakMemoryMb()
{
    return Detail::StatusMb("VmHWM:");
}

// Gives the memory freed so far back to the system, so the resident memory
// is what the process holds: the allocator otherwise keeps freed memory
// resident and hands it out again unseen.
inline void ReleaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Starts the peak over from the memory resident now.
inline void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// One line: the memory the work took (its peak above what the process held
// before it), the size of the data it worked on and their ratio.
inline void ReportMemory(const QString& what, double dataMb, double memoryMb)
{
    std::printf("MEMORY|%s|%.1f|%.1f|%.2f\n", Detail::BenchName(what).constData(), dataMb, memoryMb,
                Detail::Ratio(memoryMb, dataMb));
    std::fflush(stdout);
}

} // namespace QuorelTest
