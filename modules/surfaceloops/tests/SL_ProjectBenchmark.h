#pragma once

// What the project benchmarks of the underfloor and wall heating modules
// share: a project of many rooms opened and saved through the module (its
// pages laid out and filled), against the plainest way of doing the same
// with the file: parsing it into one QDomDocument and writing that back.
// Measured only; no time is asserted.

#include "BenchReport.h"
#include "ModuleTest.h"
#include "ProjectFileText.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

namespace SurfaceBenchmark
{

// The file text, as a project file holds it.
inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The anchor: the project file parsed into one document and that document
// written back into a file as the project manager writes one.
inline bool ParseAndWrite(const QString& from, const QString& to)
{
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadBytes(from))))
        return false;
    QFile file(to);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(QuorelAuxiliary::ToProjectFileBytes(document.toString(1))) >= 0;
}

// The program: the project file parsed and read by a laid-out module (its
// pages filled), and the module's element saved into a new project file.
template <class TModule>
bool OpenAndSave(TModule& module, const QString& from, const QString& to)
{
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadBytes(from))))
        return false;
    if (!module.LoadData(&document))
        return false;
    QFile::remove(to);
    return QuorelTest::SaveProject(module, to);
}

// Open and save of projects of `small` and `large` rooms (fill puts that
// many rooms into a module): GROWTH lines of the module's open and save and
// of the anchor's (the file parsed and written as one QDomDocument), and a
// BENCH line of the large project against the anchor. fixture lays modules
// out.
template <class TFixture>
void ReportOpenAndSave(TFixture& fixture, const QString& what, int small, int large,
                       const std::function<void(typename TFixture::ModulePtr::element_type&, int)>& fill)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int runs = QuorelTest::BenchRuns(5, 1);
    std::vector<std::pair<double, std::vector<double>>> bySize;
    std::vector<std::pair<double, std::vector<double>>> anchorBySize;
    for (int rooms : {small, large})
    {
        const QString project = dir.filePath(QStringLiteral("rooms%1.xml").arg(rooms));
        {
            auto writer = fixture.LaidOut();
            QVERIFY(writer);
            fill(*writer, rooms);
            QVERIFY(QuorelTest::SaveProject(*writer, project));
        }
        auto module = fixture.LaidOut();
        QVERIFY(module);
        const QString saved = dir.filePath(QStringLiteral("saved%1.xml").arg(rooms));
        bool ok = true;
        bySize.emplace_back(double(rooms), QuorelTest::BenchSamples(runs, [&] {
                                ok = OpenAndSave(*module, project, saved) && ok;
                            }));
        QVERIFY(ok);
        // What the module read it wrote back.
        QCOMPARE(ReadBytes(saved), ReadBytes(project));
        const QString written = dir.filePath(QStringLiteral("anchor%1.xml").arg(rooms));
        anchorBySize.emplace_back(double(rooms), QuorelTest::BenchSamples(runs, [&] {
                                      ok = ParseAndWrite(project, written) && ok;
                                  }));
        QVERIFY(ok);
    }
    QuorelTest::ReportGrowth(what + QStringLiteral(": project open and save"), bySize);
    QuorelTest::ReportGrowth(what + QStringLiteral(": anchor (one QDomDocument)"), anchorBySize);
    QuorelTest::ReportBench(what + QStringLiteral(": open and save of %1 rooms (module / one QDomDocument)").arg(large),
                            bySize.back().second, anchorBySize.back().second);
}

} // namespace SurfaceBenchmark
