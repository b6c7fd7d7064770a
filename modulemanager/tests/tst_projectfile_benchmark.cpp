// Opening and saving a heat-loss project of 1,000 rooms (10,000 and 100,000
// for the growth) through the module manager with the real project settings
// and heat-loss plug-ins, against parsing and writing the same file as one
// document with Qt's own classes. It measures only: no time is asserted,
// but every save must give the file it opened back byte for byte.

#include "BenchReport.h"
#include "CQuorelHeatLoss.h"
#include "CommonDatabaseSet.h"
#include "FixtureDatabase.h"
#include "HeatLossTestData.h"
#include "ModalAnswerer.h"
#include "ProjectBench.h"
#include "ProjectFileText.h"
#include "QuorelModuleManager.h"

#include <QDomDocument>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

using namespace QuorelHeatLoss;

namespace
{

const int RoomsPerGroup = 20;

struct ModuleDeleter
{
    void operator()(CQuorelHeatLoss* module) const { module->Release(); }
};

struct ManagerDeleter
{
    void operator()(QuorelInterfaces::IQuorelModuleManager* manager) const { delete manager; }
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Memory the system can still give, MB.
double AvailableMemoryMb()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : meminfo.readAll().split('\n'))
    {
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

} // namespace

class TestProjectFileBenchmark : public QObject
{
    Q_OBJECT

    QTabWidget m_tabs;
    QuorelInterfaces::ProjectData m_project;
    std::unique_ptr<CCommonDatabaseSet> m_holder;
    QTemporaryDir m_dir;
    QString m_modules;

    // A building of rooms rooms in groups of twenty, written by the
    // heat-loss module's own code and then once through the manager, so the
    // file is what the program writes.
    QString WriteProject(int rooms, QuorelInterfaces::IQuorelModuleManager* manager)
    {
        const QString seed = m_dir.filePath(QStringLiteral("seed-%1.xml").arg(rooms));
        {
            std::unique_ptr<CQuorelHeatLoss, ModuleDeleter> module(new CQuorelHeatLoss(&m_tabs));
            module->AddRef();
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
            if (!module->CreateLayout(&m_project, m_holder.get()))
                return QString();
            QuorelTest::ClearAnswers();
            const HeatLossTestData::CProject sample;
            // A room of a block of flats: its outer wall with a window
            // (about 80 elements, 2.9 kB of the file).
            CRoomData full = *sample.tab3.Groups.begin()->Rooms.begin();
            full.Floors.clear();
            full.Ceilings.clear();
            CWallData outer = *full.Walls.begin();
            outer.Embrasures.erase(std::next(outer.Embrasures.begin()), outer.Embrasures.end());
            full.Walls.clear();
            full.Walls.insert(outer);
            module->GetModes() = sample.tab1;
            CTab3Data building = sample.tab3;
            building.Groups.clear();
            for (int g = 0; g * RoomsPerGroup < rooms; ++g)
            {
                CGroupData group = *sample.tab3.Groups.begin();
                group.GroupId = unsigned(g + 1);
                group.Rooms.clear();
                for (int r = 0; r < RoomsPerGroup && g * RoomsPerGroup + r < rooms; ++r)
                {
                    CRoomData room = full;
                    room.RoomId = unsigned(r + 1);
                    group.Rooms.insert(room);
                }
                building.Groups.insert(group);
            }
            module->GetTab3Data() = building;
            module->m_wallConstructions = sample.walls;
            module->m_floorConstructions = sample.floors;
            module->m_ceilingConstructions = sample.ceilings;
            if (!QuorelAuxiliary::AppendBytesToFile(seed, "<root>") || !module->SaveData(seed)
                || !QuorelAuxiliary::AppendBytesToFile(seed, "</root>"))
                return QString();
        }
        const QString path = m_dir.filePath(QStringLiteral("building-%1.xml").arg(rooms));
        if (!manager->OpenProject(seed) || !manager->SaveProject(path))
            return QString();
        QFile::remove(seed);
        return path;
    }

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
    }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_holder = QuorelTest::OpenFixtureDatabase();
        QVERIFY(m_holder->IsOpen());
        const QString appModules = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules");
        m_modules = m_dir.filePath(QStringLiteral("Modules"));
        QVERIFY(QDir().mkpath(m_modules));
        for (const QString& name : {QStringLiteral("QuorelHeatLoss.so"), QStringLiteral("QuorelProjectManager.so")})
            QVERIFY(QFile::copy(appModules + QLatin1Char('/') + name, m_modules + QLatin1Char('/') + name));
    }

    void openAndSave()
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager, ManagerDeleter> manager(
            QuorelModuleManager::CreateModuleManager(&m_tabs, m_holder.get(), m_modules));
        QVERIFY(manager);
        QVERIFY(manager->GetModuleByType(QuorelInterfaces::ModuleHeatLoss));
        QuorelTest::ClearAnswers();

        const int base = QuorelTest::BenchSize(1000, 10);
        const int runs = QuorelTest::BenchRuns(5, 1);
        std::vector<std::pair<double, std::vector<double>>> opened, saved, anchored;
        for (const int rooms : {base, base * 10, base * 100})
        {
            // The largest building parses into some 4.5 GB; the anchor, one
            // more document of Qt's own, is left out there.
            const bool largest = rooms == base * 100;
            if (largest && QuorelTest::BenchFullSize() && AvailableMemoryMb() < 12000.0)
            {
                qInfo("%d rooms left out: %.0f MB of memory available, 12000 needed", rooms, AvailableMemoryMb());
                break;
            }
            const QString path = WriteProject(rooms, manager.get());
            QVERIFY(!path.isEmpty());
            const QByteArray original = ReadAll(path);
            // Measured from an empty project: the writing left this one open.
            manager->NewProject();
            const QString again = m_dir.filePath(QStringLiteral("again.xml"));
            const int samples = largest ? 1 : runs;

            std::vector<double> open, save;
            for (int i = 0; i < samples; ++i)
            {
                open.push_back(QuorelTest::BenchSamples(1, [&] { QVERIFY(manager->OpenProject(path)); }).front());
                save.push_back(QuorelTest::BenchSamples(1, [&] { QVERIFY(manager->SaveProject(again)); }).front());
                QVERIFY(ReadAll(again) == original);
            }

            // Memory, in a pass of its own (giving freed memory back to the
            // system would make the timed opens pay for taking it again):
            // the peak of an open and of a save above what the process held
            // before each, and what the open project holds.
            manager->NewProject();
            QuorelTest::ReleaseFreeMemory();
            const double before = QuorelTest::ResidentMemoryMb();
            QuorelTest::ResetPeakMemory();
            QVERIFY(manager->OpenProject(path));
            const double openPeak = QuorelTest::PeakMemoryMb() - before;
            QuorelTest::ReleaseFreeMemory();
            const double residentOpen = QuorelTest::ResidentMemoryMb();
            QuorelTest::ResetPeakMemory();
            QVERIFY(manager->SaveProject(again));
            const double savePeak = QuorelTest::PeakMemoryMb() - residentOpen;
            const double held = residentOpen - before;
            QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
            const double fileMb = original.size() / 1048576.0;
            QuorelTest::ReportMemory(QStringLiteral("open of a %1-room heat-loss project (peak)").arg(rooms), fileMb,
                                     openPeak);
            QuorelTest::ReportMemory(QStringLiteral("a %1-room heat-loss project held open").arg(rooms), fileMb,
                                     held);
            QuorelTest::ReportMemory(QStringLiteral("save of a %1-room heat-loss project (peak)").arg(rooms), fileMb,
                                     savePeak);
            opened.emplace_back(rooms, open);
            saved.emplace_back(rooms, save);

            // The anchor: the same file read, decoded, parsed into one
            // document, written as text, encoded and written again.
            std::vector<double> anchor;
            if (!largest)
            {
                QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
                anchor = QuorelTest::ProjectDocumentAnchorSamples(path, again, samples);
                QVERIFY(!anchor.empty());
                anchored.emplace_back(rooms, anchor);

                manager->NewProject();
                QuorelTest::ReleaseFreeMemory();
                const double beforeAnchor = QuorelTest::ResidentMemoryMb();
                QuorelTest::ResetPeakMemory();
                {
                    QFile in(path);
                    QVERIFY(in.open(QIODevice::ReadOnly));
                    QDomDocument document;
                    QVERIFY(document.setContent(codec->toUnicode(in.readAll())));
                }
                QuorelTest::ReportMemory(
                    QStringLiteral("reading a %1-room project as one QDomDocument (anchor, peak)").arg(rooms), fileMb,
                    QuorelTest::PeakMemoryMb() - beforeAnchor);
            }
            qInfo("%d rooms, file %.1f MB: open %.1f ms, save %.1f ms, anchor %.1f ms", rooms, fileMb,
                  QuorelTest::BenchMedian(open), QuorelTest::BenchMedian(save), QuorelTest::BenchMedian(anchor));
            if (rooms == base)
            {
                std::vector<double> both;
                for (std::size_t i = 0; i < open.size(); ++i)
                    both.push_back(open[i] + save[i]);
                QuorelTest::ReportBench(
                    QStringLiteral("open + save of a %1-room heat-loss project (anchor: one QDomDocument)").arg(rooms),
                    both, anchor);
            }
            manager->NewProject();
            QFile::remove(path);
            QFile::remove(again);
        }
        QuorelTest::ReportGrowth(QStringLiteral("open of a heat-loss project from %1 rooms").arg(base), opened);
        QuorelTest::ReportGrowth(QStringLiteral("save of a heat-loss project from %1 rooms").arg(base), saved);
        QuorelTest::ReportGrowth(QStringLiteral("anchor (one QDomDocument) from %1 rooms").arg(base), anchored);
    }
};

QTEST_MAIN(TestProjectFileBenchmark)
#include "tst_projectfile_benchmark.moc"
