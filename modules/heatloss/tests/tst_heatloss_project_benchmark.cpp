// A project of 1,000 rooms through the module: opened from its file,
// recalculated by the step-3 page and saved again; the step-3 recalculation
// through the page against the calculation core alone, and its growth with
// the number of rooms; open and save of the module's own save against one
// QDomDocument of the file, and their growth with the rooms and with the
// constructions (measured only; the totals and the saved bytes are checked,
// no time is asserted).

#include "CQuorelHeatLoss.h"
#include "CTab_03.h"
#include "BenchReport.h"
#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "ProjectFileText.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <functional>
#include <memory>

#include <unistd.h>

using namespace QuorelHeatLoss;

namespace
{

const int kGroups = 50;
const int kRoomsPerGroup = 20;

CEmbrasureData Window(unsigned id, double upper)
{
    CEmbrasureData o(id);
    o.EmbrasureType = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ: По нормам");
    o.EmbrasureGroup = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ");
    o.EmbrasureTypeType = QStringLiteral("По нормам: : ");
    o.EmbrasureTypeK1 = 6.0;
    o.EmbrasureTypeK2 = 10.0;
    o.EmbrasureNumber = 1;
    o.EmbrasureWidth = 1.5;
    o.EmbrasureHeight = 1.4;
    o.EmbrasureSquare = 2.1;
    o.EmbrasureUpperHeight = upper;
    return o;
}

void FillProject(CQuorelHeatLoss& module, int groups = kGroups)
{
    CTab1Data& tab1 = module.GetModes();
    tab1.BuildingRegion = QStringLiteral("Санкт-Петербург");
    tab1.CalculatedTemp = -26.0;
    tab1.AverTempHeatingSeason = -1.8;
    tab1.HeatingSeason = 220.0;
    CModeData mode(1);
    mode.TempInside = 20.0;
    mode.Humidity = 55.0;
    mode.Norms.BuildingType = QStringLiteral("Жилое многоквартирное");
    mode.Norms.Walls = 3.0786;
    mode.Norms.Windows = 0.5097;
    mode.Norms.Doors2 = 0.55;
    tab1.Modes.insert(mode);

    CConstructionData wall(QStringLiteral("Стена 1"));
    wall.ConstructionKind = CConstructionData::KindWall;
    QuorelMaterialDatabase::CLayerData brick;
    brick.LayerMaterialID = 1;
    brick.LayerMaterial = QStringLiteral("Кирпич: Кирпич глиняный");
    brick.Thickness = 51.0;
    brick.Lambda = 0.7;
    wall.Layers.insert(brick);
    CalculateConstruction(wall);
    module.m_wallConstructions.insert(wall);

    CTab3Data& building = module.GetTab3Data();
    building.BuildingHeight = 75.0;
    SetStreetTemperature(building, -26.0);
    building.WindVelocity = 5.0;
    building.VelocityPressure = 1.3;
    building.Infiltration = 1;
    building.PanelBuilding = 2;
    for (int g = 1; g <= groups; ++g)
    {
        CGroupData group(g);
        group.GroupName = QStringLiteral("Квартиры %1").arg(g);
        group.Floor = QString::number((g - 1) % 25 + 1);
        group.FloorNumber = (g - 1) % 25 + 1;
        group.BuildingTypeId = 1;
        group.BuildingTypeName = QStringLiteral("Жилое многоквартирное");
        for (int r = 1; r <= kRoomsPerGroup; ++r)
        {
            CRoomData room(r);
            room.RoomName = QStringLiteral("Комната %1").arg(r);
            room.AngleRoom = r % 4 == 0;
            room.Square = 18.0;
            room.Mode = mode;
            room.KInfiltration = 0.1;
            CWallData outer(1);
            outer.WallName = QStringLiteral("По нормам");
            outer.WallDirection = r % 2 ? QStringLiteral("С") : QStringLiteral("Ю");
            outer.WallLength = 6.0;
            outer.WallHeight = 3.0;
            outer.WallSquareWithoutEmbrasure = 18.0;
            outer.CalculatedTemperatureOuter = -26.0;
            outer.Embrasures.insert(Window(1, 3.0 * group.FloorNumber));
            room.Walls.insert(outer);
            CWallData side = outer;
            side.WallId = 2;
            side.WallName = QStringLiteral("Стена 1");
            side.WallDirection = QStringLiteral("З");
            side.Embrasures.clear();
            room.Walls.insert(side);
            CCeilingData ceiling(1);
            ceiling.NormalCeiling = true;
            ceiling.CeilingName = QStringLiteral("Перекрытие чердачное");
            ceiling.CeilingSquareWithoutEmbrasure = 18.0;
            ceiling.CalculatedTemperatureOuter = -26.0;
            ceiling.CeilingKHeatTransfer = 0.9;
            ceiling.CeilingK = 0.25;
            room.Ceilings.insert(ceiling);
            group.Rooms.insert(room);
        }
        building.Groups.insert(group);
    }
}

// A building of rooms rooms in groups of twenty, each room as small as the
// pages make one: its mode and one outer wall by the norms.
void FillRooms(CQuorelHeatLoss& module, int rooms)
{
    CTab3Data& building = module.GetTab3Data();
    building.BuildingHeight = 75.0;
    SetStreetTemperature(building, -26.0);
    CModeData mode(1);
    mode.TempInside = 20.0;
    mode.Norms.Walls = 3.0786;
    module.GetModes().Modes.insert(mode);
    for (int g = 0; g * kRoomsPerGroup < rooms; ++g)
    {
        CGroupData group(g + 1);
        group.GroupName = QStringLiteral("Жилое многоквартирное");
        group.Floor = QString::number(g % 25 + 1);
        group.FloorNumber = g % 25 + 1;
        group.BuildingTypeId = 1;
        for (int r = 0; r < kRoomsPerGroup && g * kRoomsPerGroup + r < rooms; ++r)
        {
            CRoomData room(r + 1);
            room.RoomName = QStringLiteral("Помещение %1").arg(r + 1);
            room.Mode = mode;
            CWallData wall(1);
            wall.WallName = QStringLiteral("По нормам");
            wall.WallDirection = QStringLiteral("С");
            wall.WallLength = 6.0;
            wall.WallHeight = 3.0;
            wall.WallSquareWithoutEmbrasure = 18.0;
            wall.CalculatedTemperatureOuter = -26.0;
            room.Walls.insert(wall);
            group.Rooms.insert(room);
        }
        building.Groups.insert(building.Groups.end(), group);
    }
    RecalculateBuilding(building, module.GetCalculationContext());
}

// count wall constructions of two layers each.
void FillConstructions(CQuorelHeatLoss& module, int count)
{
    for (int i = 1; i <= count; ++i)
    {
        CConstructionData wall(QStringLiteral("Стена %1").arg(i));
        wall.ConstructionKind = CConstructionData::KindWall;
        wall.Layers.insert(QuorelMaterialDatabase::CLayerData(1, QStringLiteral("Кирпич: Кирпич глиняный"), 51.0, 0.7));
        wall.Layers.insert(QuorelMaterialDatabase::CLayerData(2, QStringLiteral("Утеплители: Минвата"), 10.0, 0.045));
        CalculateConstruction(wall);
        module.m_wallConstructions.insert(module.m_wallConstructions.end(), wall);
    }
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Memory of the machine, MB.
double PhysicalMemoryMb()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? double(pages) * double(pageSize) / 1048576.0 : 0.0;
}

// Open and save samples of one project size, with the anchor's.
struct CSizeSamples
{
    std::vector<std::pair<double, std::vector<double>>> open, save, anchor, both;
};

} // namespace

// Laid out on the fixture database without the report manager, its box
// forgotten.
class TestHeatLossProjectBenchmark : public QuorelTest::CModuleFixture<CQuorelHeatLoss>
{
    Q_OBJECT

public:
    TestHeatLossProjectBenchmark() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private:

    // The module's own save of a project filled by fill at size, opened (the
    // file read, parsed as the module manager parses it, the element read and
    // the pages shown) and saved again through the module, samples times,
    // and the anchor: the same file read, decoded, parsed into one
    // QDomDocument, written as text, encoded and written. Every save gives
    // the file back byte for byte.
    void MeasureOpenAndSave(int size, const std::function<void(CQuorelHeatLoss&, int)>& fill, int samples,
                            CSizeSamples& samplesBySize)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        {
            ModulePtr writer = LaidOut();
            QVERIFY(writer);
            fill(*writer, size);
            QVERIFY(QuorelTest::SaveProject(*writer, path));
        }
        const QByteArray original = FileBytes(path);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        std::vector<double> open, save, anchor, both, parse;
        for (int i = 0; i < samples; ++i)
        {
            QElapsedTimer parsed;
            open.push_back(QuorelTest::BenchSamples(1, [&] {
                QDomDocument document;
                QuorelAuxiliary::CProjectParseFailure failure;
                QVERIFY(QuorelAuxiliary::ParseProjectFile(FileBytes(path), &document, &failure));
                parsed.start();
                QVERIFY(module->LoadData(&document));
            }).front());
            parse.push_back(open.back() - double(parsed.nsecsElapsed()) / 1e6);
            QFile::remove(again);
            save.push_back(QuorelTest::BenchSamples(1, [&] {
                QVERIFY(QuorelTest::SaveProject(*module, again));
            }).front());
            QVERIFY(FileBytes(again) == original);
            both.push_back(open.back() + save.back());
        }
        module.reset();
        QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
        anchor = QuorelTest::BenchSamples(samples, [&] {
            QDomDocument document;
            QVERIFY(document.setContent(codec->toUnicode(FileBytes(path))));
            QFile out(again);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(codec->fromUnicode(document.toString(1)));
        });
        qInfo("%d: file %.1f MB, open %.1f ms (the file read and parsed %.1f ms), save %.1f ms, anchor %.1f ms",
              size, original.size() / 1048576.0, QuorelTest::BenchMedian(open), QuorelTest::BenchMedian(parse),
              QuorelTest::BenchMedian(save), QuorelTest::BenchMedian(anchor));
        samplesBySize.open.emplace_back(size, open);
        samplesBySize.save.emplace_back(size, save);
        samplesBySize.anchor.emplace_back(size, anchor);
        samplesBySize.both.emplace_back(size, both);
    }

    void ReportOpenAndSave(const QString& what, const CSizeSamples& bySize)
    {
        for (std::size_t i = 0; i < bySize.both.size(); ++i)
            QuorelTest::ReportBench(QStringLiteral("heat loss: open + save of %1 %2 (anchor: one QDomDocument)")
                                        .arg(bySize.both[i].first)
                                        .arg(what),
                                    bySize.both[i].second, bySize.anchor[i].second);
        QuorelTest::ReportGrowth(QStringLiteral("heat loss: open of %1 %2").arg(bySize.open.front().first).arg(what),
                                 bySize.open);
        QuorelTest::ReportGrowth(QStringLiteral("heat loss: save of %1 %2").arg(bySize.save.front().first).arg(what),
                                 bySize.save);
        QuorelTest::ReportGrowth(
            QStringLiteral("heat loss: anchor (one QDomDocument) of %1 %2").arg(bySize.anchor.front().first).arg(what),
            bySize.anchor);
    }

private slots:
    void openRecalculateSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("building.xml"));
        {
            ModulePtr writer = LaidOut();
            QVERIFY(writer);
            FillProject(*writer);
            writer->GetTab3()->Refresh();
            writer->GetTab3()->RecalculateGroups();
            QVERIFY(QuorelTest::SaveProject(*writer, path));
        }

        ModulePtr module = LaidOut();
        QVERIFY(module);
        QElapsedTimer timer;
        timer.start();
        // Parsed as the module manager parses a project file.
        QDomDocument document;
        QuorelAuxiliary::CProjectParseFailure failure;
        QVERIFY(QuorelAuxiliary::ParseProjectFile(FileBytes(path), &document, &failure));
        QVERIFY(module->LoadData(&document));
        const qint64 open = timer.nsecsElapsed();
        const double savedTotal = module->GetTab3Data().TotalHeatLoss;

        timer.restart();
        module->GetTab3()->RecalculateGroups();
        const qint64 recalculate = timer.nsecsElapsed();
        const double total = module->GetTab3Data().TotalHeatLoss;

        timer.restart();
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(QuorelTest::SaveProject(*module, again));
        const qint64 save = timer.nsecsElapsed();

        qInfo("project of %d rooms (%lld bytes): open %.1f ms, recalculate %.1f ms, save %.1f ms",
              kGroups * kRoomsPerGroup, QFileInfo(path).size(), open / 1e6, recalculate / 1e6, save / 1e6);
        QVERIFY(total > 0.0);
        QCOMPARE(total, savedTotal); // the file's results are the recalculated ones
        QCOMPARE(int(module->GetTab3Data().Groups.size()), kGroups);
        QCOMPARE(QFileInfo(again).size(), QFileInfo(path).size());
    }

    // Open and save of the module's own save grow with the rooms as the
    // file does: 1,000, 10,000 and 100,000 rooms (20 to 2,000 in an
    // ordinary run).
    void roomsOpenAndSave()
    {
        const int base = QuorelTest::BenchSize(1000, 20);
        const int runs = QuorelTest::BenchRuns(5, 1);
        CSizeSamples bySize;
        for (const int rooms : {base, base * 10, base * 100})
        {
            // The largest building takes some 6 GB while it is opened (and
            // a minute or two): measured once, on a machine that has the
            // memory.
            const bool largest = rooms == base * 100;
            if (largest && QuorelTest::BenchFullSize() && PhysicalMemoryMb() < 16000.0)
            {
                qInfo("%d rooms left out: %.0f MB of memory, 16000 needed", rooms, PhysicalMemoryMb());
                break;
            }
            MeasureOpenAndSave(rooms, FillRooms, largest ? 1 : runs, bySize);
            if (QTest::currentTestFailed())
                return;
        }
        ReportOpenAndSave(QStringLiteral("rooms"), bySize);
    }

    // The same with wall constructions of two layers: 1,000 and 10,000 (20
    // and 200 in an ordinary run).
    void constructionsOpenAndSave()
    {
        const int base = QuorelTest::BenchSize(1000, 20);
        const int runs = QuorelTest::BenchRuns(5, 1);
        CSizeSamples bySize;
        for (const int count : {base, base * 10})
        {
            MeasureOpenAndSave(count, FillConstructions, runs, bySize);
            if (QTest::currentTestFailed())
                return;
        }
        ReportOpenAndSave(QStringLiteral("wall constructions"), bySize);
    }

    // Step 3 recalculated through the page (as every change of a building
    // value does) against the calculation core alone on the same building,
    // also after the project went through a few open and save cycles; the
    // growth from 1,000 to 10,000 rooms (100 to 1,000 in an ordinary run).
    void stepThreeRecalculation()
    {
        const int runs = QuorelTest::BenchRuns(15, 3);
        QTemporaryDir dir;
        ModulePtr module = LaidOut();
        QVERIFY(module);
        FillProject(*module);
        CTab_03* page = module->GetTab3();
        page->Refresh();
        page->RecalculateGroups();

        CTab3Data core = module->GetTab3Data();
        const CCalculationContext context = module->GetCalculationContext();
        const std::vector<double> anchor = QuorelTest::BenchSamples(runs, [&] { RecalculateBuilding(core, context); });
        const std::vector<double> fresh = QuorelTest::BenchSamples(runs, [&] { page->RecalculateGroups(); });
        QCOMPARE(module->GetTab3Data().TotalHeatLoss, core.TotalHeatLoss);
        QVERIFY(core.TotalHeatLoss > 0.0);
        QuorelTest::ReportBench(QStringLiteral("heat loss: step-3 recalculation, %1 rooms (page / core)")
                                    .arg(kGroups * kRoomsPerGroup),
                                fresh, anchor);

        for (int cycle = 0; cycle < 3; ++cycle)
        {
            const QString path = dir.filePath(QStringLiteral("cycle%1.xml").arg(cycle));
            QVERIFY(QuorelTest::SaveProject(*module, path));
            QVERIFY(QuorelTest::LoadProject(*module, path));
        }
        const std::vector<double> cycled = QuorelTest::BenchSamples(runs, [&] { page->RecalculateGroups(); });
        QCOMPARE(module->GetTab3Data().TotalHeatLoss, core.TotalHeatLoss);
        QuorelTest::ReportBench(QStringLiteral("heat loss: step-3 recalculation, %1 rooms, after 3 open/save "
                                               "cycles (page / core)")
                                    .arg(kGroups * kRoomsPerGroup),
                                cycled, anchor);

        std::vector<std::pair<double, std::vector<double>>> bySize;
        for (int groups : {QuorelTest::BenchSize(kGroups, kGroups / 10), QuorelTest::BenchSize(10 * kGroups, kGroups)})
        {
            ModulePtr sized = LaidOut();
            QVERIFY(sized);
            FillProject(*sized, groups);
            sized->GetTab3()->Refresh();
            bySize.emplace_back(double(groups * kRoomsPerGroup),
                                QuorelTest::BenchSamples(runs, [&] { sized->GetTab3()->RecalculateGroups(); }));
            QVERIFY(sized->GetTab3Data().TotalHeatLoss > 0.0);
        }
        QuorelTest::ReportGrowth(QStringLiteral("heat loss: step-3 recalculation through the page"), bySize);
    }
};

QTEST_MAIN(TestHeatLossProjectBenchmark)
#include "tst_heatloss_project_benchmark.moc"
