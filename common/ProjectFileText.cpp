#include "ProjectFileText.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace QuorelAuxiliary
{

namespace
{
std::atomic<int> g_readDelay{0};
} // namespace

void SetProjectReadDelayForTests(int milliseconds)
{
    g_readDelay = milliseconds;
}

bool CProjectReadProgress::Report(Stage stage, qint64 done, qint64 total)
{
    if (const int delay = g_readDelay.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    m_stage = stage;
    m_total = total;
    m_done = done;
    return !m_cancelled;
}

bool ReadProjectFile(const QString& path, QByteArray* bytes, QString* reason, CProjectReadProgress* progress)
{
    bytes->clear();
    reason->clear();
    const qint64 maxBytes = ProjectLimits().maxBytes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    {
        *reason = file.errorString();
        return false;
    }
    const qint64 size = file.isSequential() ? 0 : file.size();
    // A file too large for a project is refused before it is read whole.
    if (size > maxBytes)
    {
        *reason = ProjectFileTooLargeReason();
        return false;
    }
    // Read into one buffer, a chunk at a time, until the end of the file
    // (which may differ from its size: a pipe, a file that grows), one byte
    // beyond the limit at most.
    QByteArray read;
    read.reserve(int(size + ProjectReadChunk));
    qint64 done = 0;
    for (;;)
    {
        if (progress && !progress->Report(CProjectReadProgress::Reading, done, std::max(size, done)))
            return false;
        const qint64 want = std::min<qint64>(ProjectReadChunk, maxBytes + 1 - done);
        if (want <= 0)
            break;
        read.resize(int(done + want));
        const qint64 got = file.read(read.data() + done, want);
        if (got < 0)
        {
            *reason = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        done += got;
    }
    read.resize(int(done));
    if (done > maxBytes)
    {
        *reason = ProjectFileTooLargeReason();
        return false;
    }
    *bytes = read;
    return true;
}

namespace
{

QString& ChosenApplicationDir()
{
    static QString dir;
    return dir;
}

} // namespace

QString ApplicationDir()
{
    const QString& chosen = ChosenApplicationDir();
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
}

void SetApplicationDir(const QString& dir)
{
    ChosenApplicationDir() = dir;
}

} // namespace QuorelAuxiliary
