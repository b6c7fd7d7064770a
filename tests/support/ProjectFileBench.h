#pragma once

// Opening and saving a project as the program does it (the module manager,
// the plug-in's own library), at a number of records and at ten times as
// many, against reading, parsing and writing the same file as one
// QDomDocument with Qt's own classes. Reports, through BenchReport.h, a
// GROWTH line for open and for save and a BENCH line for open + save against
// that anchor at each size. It measures only (no time is asserted), but
// every save must give back the file it opened byte for byte.

#include "BenchReport.h"
#include "IQuorelModuleManager.h"
#include "ModuleTest.h"
#include "ProgramFixture.h"
#include "ProjectBench.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

namespace QuorelTest
{

// what names the records ("hydraulic sections"); writeSeed(records, path)
// writes a project file of that many records (the way is the test's: the
// module's own writer, say); the manager holds the plug-in. The seed is
// opened and saved once by the manager, so the measured file is the one
// the program writes, and that first open also loads what the plug-in loads
// once (its pages, the report manager).
inline void MeasureProjectOpenAndSave(const QString& what, QuorelInterfaces::IQuorelModuleManager* manager,
                                      const std::function<bool(int, const QString&)>& writeSeed, int base)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int runs = BenchRuns(5, 1);
    std::vector<std::pair<double, std::vector<double>>> opened, saved;
    for (const int records : {base, base * 10})
    {
        const QString seed = dir.filePath(QStringLiteral("seed-%1.xml").arg(records));
        const QString path = dir.filePath(QStringLiteral("project-%1.xml").arg(records));
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(writeSeed(records, seed));
        QVERIFY(manager->OpenProject(seed));
        QVERIFY(manager->SaveProject(path));
        const QByteArray original = ReadAll(path);
        QVERIFY(!original.isEmpty());
        manager->NewProject();

        std::vector<double> open, save, both;
        for (int i = 0; i < runs; ++i)
        {
            open.push_back(BenchSamples(1, [&] { QVERIFY(manager->OpenProject(path)); }).front());
            save.push_back(BenchSamples(1, [&] { QVERIFY(manager->SaveProject(again)); }).front());
            both.push_back(open.back() + save.back());
            QVERIFY(ReadAll(again) == original);
            manager->NewProject();
        }
        const std::vector<double> anchor = ProjectDocumentAnchorSamples(path, again, runs);
        QVERIFY(!anchor.empty());
        qInfo("%s: %d records, file %.1f MB: open %.1f ms, save %.1f ms, anchor %.1f ms", qPrintable(what), records,
              original.size() / 1048576.0, BenchMedian(open), BenchMedian(save), BenchMedian(anchor));
        ReportBench(QStringLiteral("%1: open + save of %2 (anchor: one QDomDocument)").arg(what).arg(records), both,
                    anchor);
        opened.emplace_back(records, open);
        saved.emplace_back(records, save);
        QFile::remove(seed);
        QFile::remove(path);
        QFile::remove(again);
    }
    ReportGrowth(QStringLiteral("%1: open from %2").arg(what).arg(base), opened);
    ReportGrowth(QStringLiteral("%1: save from %2").arg(what).arg(base), saved);
}

// The same through a module manager over the program's plug-in fileName
// (of that module type and name) and its project settings plug-in, as a
// test of the user's path opens them (skipped when the project settings
// plug-in is not built); no message box may come.
inline void MeasureProgramProjects(CProgramTest& test, const QString& fileName, int type, const QString& name,
                                   const QString& what, const std::function<bool(int, const QString&)>& writeSeed)
{
    if (!ProjectManagerBuilt())
        QSKIP("the project settings module is not built");
    QTemporaryDir dir;
    CProgramModule program;
    if (!test.OpenProgramModule(dir, fileName, type, name, program))
        return;
    MeasureProjectOpenAndSave(what, program.manager, writeSeed, BenchSize(1000, 100));
    QVERIFY(AnsweredDialogs().isEmpty());
    delete program.manager;
}

} // namespace QuorelTest
