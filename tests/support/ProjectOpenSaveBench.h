#pragma once

// Opening and saving a project through the module manager, with a plug-in
// and the project settings, against parsing and writing the same file as
// one QDomDocument (the anchor of ProjectBench.h). It measures only: no time
// is asserted, but every save must give the file it opened back byte for
// byte. A benchmark writes a seed project of each size with the plug-in's
// own code; the seed is opened and saved once through the manager, so the
// file measured is what the program writes.
//
// Link QuorelModuleManager and QuorelDatabase.

#include "BenchReport.h"
#include "ModalAnswerer.h"
#include "ProjectBench.h"
#include "QuorelModuleManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace QuorelTest
{

// The times of one size: open, save and the anchor, ms each.
struct CProjectBenchTimes
{
    std::vector<double> open;
    std::vector<double> save;
    std::vector<double> anchor;
};

class CProjectBench
{
public:
    // A Modules folder of the bench's own holding the plug-ins (file names
    // in the application's Modules folder) and a manager over it; false
    // when either cannot be made.
    bool SetUp(QWidget* parent, CCommonDatabaseSet* holder, const QStringList& plugins)
    {
        if (!m_dir.isValid())
            return false;
        const QString from = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules/");
        const QString modules = m_dir.filePath(QStringLiteral("Modules"));
        if (!QDir().mkpath(modules))
            return false;
        for (const QString& name : plugins)
            if (!QFile::copy(from + name, modules + QLatin1Char('/') + name))
                return false;
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the bench
        m_manager.reset(QuorelModuleManager::CreateModuleManager(parent, holder, modules));
        QuorelTest::ClearAnswers();
        return m_manager != nullptr;
    }

    QuorelInterfaces::IQuorelModuleManager* Manager() const { return m_manager.get(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // The seed opened and saved once through the manager, then opened and
    // saved runs times from a new project, and the anchor as often; false
    // when a step failed or a save differs from the file opened.
    bool Measure(const QString& seed, int runs, CProjectBenchTimes* times)
    {
        const QString path = Path(QStringLiteral("project.xml"));
        const QString again = Path(QStringLiteral("again.xml"));
        QFile::remove(path);
        if (!m_manager->OpenProject(seed) || !m_manager->SaveProject(path))
            return false;
        const QByteArray original = ReadFile(path);
        bool same = true;
        for (int i = 0; i < runs; ++i)
        {
            m_manager->NewProject();
            QFile::remove(again);
            bool opened = false;
            bool saved = false;
            times->open.push_back(BenchSamples(1, [&] { opened = m_manager->OpenProject(path); }).front());
            times->save.push_back(BenchSamples(1, [&] { saved = m_manager->SaveProject(again); }).front());
            same = same && opened && saved && ReadFile(again) == original;
        }
        times->anchor = ProjectDocumentAnchorSamples(path, again, runs);
        m_manager->NewProject();
        return same && !times->anchor.empty() && QuorelTest::AnsweredTexts().isEmpty();
    }

    // The project at the base size and ten times it (1,000 and 10,000 under
    // the bench command, 10 and 100 otherwise), each seed written by
    // writeSeed(size, path), measured and reported under what; false when a
    // seed could not be written or a measure failed.
    template <class WriteSeed>
    bool MeasureGrowth(const QString& what, WriteSeed writeSeed);

private:
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    struct CManagerDeleter
    {
        void operator()(QuorelInterfaces::IQuorelModuleManager* manager) const { delete manager; }
    };

    QTemporaryDir m_dir;
    std::unique_ptr<QuorelInterfaces::IQuorelModuleManager, CManagerDeleter> m_manager;
};

// The lines of a project bench: open + save of the largest size against
// its anchor, and the growth of open, save and the anchor from the smallest.
inline void ReportProjectBench(const QString& what, const std::vector<std::pair<double, CProjectBenchTimes>>& bySize)
{
    if (bySize.empty())
        return;
    const double base = bySize.front().first;
    const CProjectBenchTimes& largest = bySize.back().second;
    std::vector<double> both;
    for (std::size_t i = 0; i < largest.open.size() && i < largest.save.size(); ++i)
        both.push_back(largest.open[i] + largest.save[i]);
    ReportBench(QStringLiteral("open + save of %1 (%2; anchor: one QDomDocument)").arg(what).arg(bySize.back().first),
                both, largest.anchor);
    std::vector<std::pair<double, std::vector<double>>> opened, saved, anchored;
    for (const auto& size : bySize)
    {
        opened.emplace_back(size.first, size.second.open);
        saved.emplace_back(size.first, size.second.save);
        anchored.emplace_back(size.first, size.second.anchor);
    }
    ReportGrowth(QStringLiteral("open of %1 from %2").arg(what).arg(base), opened);
    ReportGrowth(QStringLiteral("save of %1 from %2").arg(what).arg(base), saved);
    ReportGrowth(QStringLiteral("anchor (one QDomDocument) of %1 from %2").arg(what).arg(base), anchored);
}

template <class WriteSeed>
bool CProjectBench::MeasureGrowth(const QString& what, WriteSeed writeSeed)
{
    const int base = BenchSize(1000, 10);
    const int runs = BenchRuns(5, 1);
    std::vector<std::pair<double, CProjectBenchTimes>> bySize;
    for (const int size : {base, 10 * base})
    {
        const QString seed = Path(QStringLiteral("seed-%1.xml").arg(size));
        QFile::remove(seed);
        CProjectBenchTimes times;
        if (!writeSeed(size, seed) || !Measure(seed, runs, &times))
            return false;
        qInfo("%s, %d: open %.1f ms, save %.1f ms, anchor %.1f ms", qPrintable(what), size, BenchMedian(times.open),
              BenchMedian(times.save), BenchMedian(times.anchor));
        bySize.emplace_back(size, times);
    }
    ReportProjectBench(what, bySize);
    return true;
}

} // namespace QuorelTest
