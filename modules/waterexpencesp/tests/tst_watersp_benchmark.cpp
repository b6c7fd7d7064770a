// Flow-table lookups and the recalculation of 100 sections; the open and the
// save of projects of 1,000 and 10,000 sections (100 and 1,000 in an
// ordinary run) through the module manager with the SP plug-in, and the
// open and save of the larger one against parsing and writing the same file
// as one QDomDocument with Qt's own classes. It measures only: no time is
// asserted, but every save must give the file it opened back byte for byte,
// without a word.

#include "BenchReport.h"
#include "CQuorelWaterExpenceSP.h"
#include "ModuleTest.h"
#include "ProjectBench.h"
#include "QuorelModuleManager.h"
#include "SP_Calculation.h"
#include "WaterSPTestData.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace QuorelWaterExpenceSP;

namespace
{

std::set<Section> Sections(int count)
{
    std::set<Section> sections;
    for (int s = 1; s <= count; ++s)
    {
        Section section(QStringLiteral("Участок %1").arg(s));
        for (unsigned c = 1; c <= 5; ++c)
        {
            ConsumerParams consumer(c);
            consumer.CalcType = c % 2 ? CalcByConsumers : CalcByDevices;
            consumer.NumConsumers = 20 * s;
            consumer.NumDevices = 10 * s + int(c);
            consumer.ExpenseDayGeneral = 180;
            consumer.ExpenseDayGVS = 70;
            consumer.DrawDuration = 24;
            consumer.Device.ExpenseXVS = 20;
            consumer.Device.ExpenseGVS = 10;
            section.Consumers.insert(consumer);
        }
        SectionCirculation pipe(1);
        pipe.Length = 10.0 * s;
        pipe.DiameterExternal = 25;
        section.Circulations.insert(pipe);
        sections.insert(section);
    }
    return sections;
}

struct ManagerDeleter
{
    void operator()(QuorelInterfaces::IQuorelModuleManager* manager) const { delete manager; }
};

} // namespace

// Laid out without the report manager, its box forgotten.
class TestWaterSPBenchmark : public QuorelTest::CModuleFixture<CQuorelWaterExpenceSP>
{
    Q_OBJECT

public:
    TestWaterSPBenchmark() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private:
    QTemporaryDir m_dir;
    QString m_modules;

    // A project of that many sections, written by the module's own code and
    // then once through the manager, so the file is what the program writes.
    QString WriteProject(int sections, QuorelInterfaces::IQuorelModuleManager* manager)
    {
        const QString seed = m_dir.filePath(QStringLiteral("seed-%1.xml").arg(sections));
        {
            ModulePtr module = LaidOut();
            if (!module)
                return QString();
            for (int s = 1; s <= sections; ++s)
                module->GetSections().insert(fullWaterSection(QStringLiteral("Участок %1").arg(s)));
            calculateAllSections(module->GetFlowTable(), module->GetSections());
            if (!QuorelTest::SaveProject(*module, seed))
                return QString();
        }
        const QString path = m_dir.filePath(QStringLiteral("sections-%1.xml").arg(sections));
        if (!manager->OpenProject(seed) || !manager->SaveProject(path))
            return QString();
        QFile::remove(seed);
        return path;
    }

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        QVERIFY(m_dir.isValid());
        const QString appModules = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules");
        m_modules = m_dir.filePath(QStringLiteral("Modules"));
        QVERIFY(QDir().mkpath(m_modules));
        for (const QString& name : {QStringLiteral("QuorelWaterExpenceSP.so"), QStringLiteral("QuorelProjectManager.so")})
            QVERIFY(QFile::copy(appModules + QLatin1Char('/') + name, m_modules + QLatin1Char('/') + name));
    }

    void lookups()
    {
        const ExpensesTableManager table;
        double sum = 0.0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 10000; ++i)
            sum += table.lookupFlowTable(1.0 + (i * 7919) % 20000, 2.0 + (i % 90)).values[0];
        const qint64 ns = timer.nsecsElapsed();
        qInfo("10000 flow-table lookups: %.3f ms, %.3f us per lookup", ns / 1e6, ns / 1e3 / 10000);
        QVERIFY(std::isfinite(sum) && sum > 0.0);
    }

    void recalculate100Sections()
    {
        const QSharedPointer<ExpensesTableManager> table(new ExpensesTableManager);
        std::set<Section> sections = Sections(100);
        QElapsedTimer timer;
        timer.start();
        calculateAllSections(table, sections);
        const qint64 ns = timer.nsecsElapsed();
        qInfo("recalculation of 100 sections: %.3f ms", ns / 1e6);
        QVERIFY(sections.rbegin()->Results[SectionResults::SecGeneral] > 0.0);
    }

    // Open and save through the module manager at two sizes, and the larger
    // project's open + save against the anchor.
    void openAndSave()
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager, ManagerDeleter> manager(
            QuorelModuleManager::CreateModuleManager(&m_tabs, m_holder.get(), m_modules));
        QVERIFY(manager);
        QuorelTest::ClearAnswers();

        const int base = QuorelTest::BenchSize(1000, 100);
        const int runs = QuorelTest::BenchRuns(5, 1);
        std::vector<std::pair<double, std::vector<double>>> opened, saved;
        for (const int sections : {base, base * 10})
        {
            const QString path = WriteProject(sections, manager.get());
            QVERIFY(!path.isEmpty());
            const QByteArray original = QuorelTest::ReadAll(path);
            const QString again = m_dir.filePath(QStringLiteral("again.xml"));
            // Each open from an empty project; each save gives the file back.
            std::vector<double> open, save;
            for (int i = 0; i < runs; ++i)
            {
                manager->NewProject();
                bool done = false;
                open.push_back(QuorelTest::BenchSamples(1, [&] { done = manager->OpenProject(path); }).front());
                QVERIFY(done);
                save.push_back(QuorelTest::BenchSamples(1, [&] { done = manager->SaveProject(again); }).front());
                QVERIFY(done);
                QVERIFY(QuorelTest::ReadAll(again) == original);
            }
            manager->NewProject();
            QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
            opened.emplace_back(sections, open);
            saved.emplace_back(sections, save);

            const std::vector<double> anchor = QuorelTest::ProjectDocumentAnchorSamples(path, again, runs);
            QVERIFY(!anchor.empty());
            qInfo("%d sections, file %.1f MB: open %.1f ms, save %.1f ms, anchor %.1f ms", sections,
                  original.size() / 1048576.0, QuorelTest::BenchMedian(open), QuorelTest::BenchMedian(save),
                  QuorelTest::BenchMedian(anchor));
            if (sections == base * 10)
            {
                std::vector<double> both;
                for (std::size_t i = 0; i < open.size(); ++i)
                    both.push_back(open[i] + save[i]);
                QuorelTest::ReportBench(QStringLiteral("SP water: open + save of a %1-section project (anchor: one "
                                                       "QDomDocument)")
                                            .arg(sections),
                                        both, anchor);
            }
            QFile::remove(path);
            QFile::remove(again);
        }
        QuorelTest::ReportGrowth(QStringLiteral("SP water: open of a project from %1 sections").arg(base), opened);
        QuorelTest::ReportGrowth(QStringLiteral("SP water: save of a project from %1 sections").arg(base), saved);
    }
};

QTEST_MAIN(TestWaterSPBenchmark)
#include "tst_watersp_benchmark.moc"
