// The reports of the wall-heating module through the real report manager:
// the heat report (one, two and three pages) and the hydraulic report (on
// two and on three pages) as PDF files and workbooks, and the formula
// pictures they place.

#include "CQuorelWarmWall.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "RecordingReportManager.h"
#include "SL_ReportTest.h"
#include "WorkbookSheet.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace QuorelWarmWall;
using namespace SurfaceTest;
using QuorelCoolantDatabase::CLoopData;

namespace
{

// A room with two walls of two zones each (a block of 4 + 3 + 3 + 1 rows
// and one empty row).
CWallRoomData Room(int number)
{
    CWallRoomData room(QStringLiteral("Комната %1").arg(number));
    room.TempInRoom = 20.0;
    for (int w = 1; w <= 2; ++w)
    {
        CHeatedWallData wall(QStringLiteral("Стена %1").arg(w));
        wall.TempHeatCarrierIN = 50.0;
        wall.TempHeatCarrierOUT = 40.0;
        wall.PipeLengthCommon = 40.0;
        wall.WallSquare = 6.0;
        wall.HeatFluxBefore2 = 813.29;
        wall.HeatFluxAfter2 = 276.89;
        for (unsigned int z = 0; z < 2; ++z)
        {
            CWallZoneData zone;
            zone.WallZoneID = z;
            zone.PipeStep = z == 0 ? 10.0 : 0.0; // a zone without pitch: its pipe length prints as 0
            zone.ZoneSquare = 2.0 + 2.0 * z;
            zone.TempIN = 50.0 - 5.0 * z;
            wall.WallZones.insert(zone);
        }
        CLoopData loop(number * 10 + w);
        loop.IdCollector = 1;
        loop.DiamCollector = 20.0;
        loop.LoopLengthSumm = 40.0;
        wall.Loops.insert(loop);
        room.Walls.insert(wall);
        room.HeatFluxBefore2 += wall.HeatFluxBefore2;
        room.HeatFluxAfter2 += wall.HeatFluxAfter2;
    }
    return room;
}

} // namespace

class TestWarmWallReports : public CReportFixture<CQuorelWarmWall>
{
    Q_OBJECT

public:
    TestWarmWallReports() : CReportFixture(QStringLiteral("QuorelWarmWall")) {}

private:
    void Fill(int rooms)
    {
        m_module->GetRooms().clear();
        for (int i = 1; i <= rooms; ++i)
            m_module->GetRooms().insert(Room(i));
        m_module->GetTab1()->OnActivated(1);
        m_module->GetTab2()->OnActivated(1);
    }

    // Room 1 with each wall changed by change, after the rooms of Fill(0).
    void FillChangedRoom(const std::function<void(CHeatedWallData&)>& change)
    {
        Fill(0);
        CWallRoomData room = Room(1);
        TWallSet walls;
        for (CHeatedWallData wall : room.Walls)
        {
            change(wall);
            walls.insert(wall);
        }
        room.Walls = walls;
        m_module->GetRooms().insert(room);
    }

private slots:
    void initTestCase()
    {
        if (!HaveReportTools())
            QSKIP("poppler-utils or unzip is not installed");
        LayOutBesideReports();
    }

    void cleanupTestCase() { ReleaseReports(); }

    // The formula pictures exist and show something.
    void formulaPictures() { VerifyFormulaPictures(m_plugin); }

    // Blocks of 12 rows from row 53 of page 2 (rows 53 to 95): rooms 1 to 3
    // and room 4's heading and first wall; its second wall starts page 3.
    void heatReport_data()
    {
        QTest::addColumn<int>("rooms");
        QTest::addColumn<int>("pages");
        QTest::newRow("no rooms") << 0 << 1;
        QTest::newRow("three rooms") << 3 << 2;
        QTest::newRow("six rooms") << 6 << 3;
    }

    void heatReport()
    {
        QFETCH(int, rooms);
        QFETCH(int, pages);
        Fill(rooms);
        QString text;
        PrintHeatReport(*m_module, m_dir, rooms, pages, text);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(text.contains(QStringLiteral("Приведенное термическое сопротивление")));
        if (rooms > 0)
        {
            QVERIFY(text.contains(QStringLiteral("Помещение: Комната 1")));
            QVERIFY(text.contains(QStringLiteral("ИТОГО")));
            QVERIFY(text.contains(QStringLiteral("ВСЕГО")));
        }
    }

    void heatReportWorkbook()
    {
        Fill(6);
        const QString path = PrintWorkbook([this] { m_module->GetTab1()->OnBnClickedBtnReportExcel(); });
        QVERIFY(QFileInfo(path).size() > 0);
        const QStringList merges = SheetMerges(path);
        // Room 1: title 53, heading 54-56, wall 1 on 57-59 (name over its three rows), room total 63;
        // room 4's second wall on page 3 from row 103.
        for (const char* range : {"A53:Y53", "A54:C56", "L54:Q54", "D57:E57", "A57:C59", "R63:S63", "A103:C105"})
            QVERIFY2(merges.contains(QLatin1String(range)), range);
        QFile::remove(path);
        VerifyStampRowsUntouched(*m_module, m_project);
    }

    // The workbook keeps the zones' and walls' numbers at full precision,
    // each cell formatted with the decimals the PDF shows: those of the text
    // the wall's and the room's dialogs show (a zone's area as the zone table
    // holds it, with all its digits; pipe lengths and wall areas with up to
    // three decimals).
    void workbookNumbersAtFullPrecision()
    {
        Fill(0);
        CWallRoomData room = Room(1);
        TWallSet walls;
        for (CHeatedWallData wall : room.Walls)
        {
            TWallZoneSet zones;
            for (CWallZoneData zone : wall.WallZones)
            {
                zone.ZoneSquare += 0.123456;
                zones.insert(zone);
            }
            wall.WallZones = zones;
            wall.WallSquare = 6.246912;
            walls.insert(wall);
        }
        room.Walls = walls;
        m_module->GetRooms().insert(room);
        QFile::remove(PrintWorkbook([this] { m_module->GetTab1()->OnBnClickedBtnReportExcel(); }));
        const QuorelReportManager::CWorkbookSheet* sheet = QuorelTest::HeldWorkbookSheet(m_module->GetReportManager());
        QVERIFY(sheet);
        // Page 2: the room's title on row 53, the heading on 54 to 56, wall 1's
        // zones on 57 and 58 and its total on 59. Zone 1: 2.123456 m2 at a
        // pitch of 10 cm, 21.23456 m of pipe.
        const struct
        {
            const char* cell;
            double value;
            int decimals;
        } numbers[] = {{"D57", 1.0, 0}, {"H57", 2.123456, 6}, {"J57", 21.23456, 3}, {"H59", 6.246912, 3}};
        for (const auto& number : numbers)
        {
            const QString mismatch = QuorelTest::NumberCellMismatch(sheet, number.cell, number.value, number.decimals);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
        QCOMPARE(QuorelTest::CellText(sheet, "R59"), QStringLiteral("813.29 Вт"));
        m_module->GetReportManager()->Reset();
    }

    // The legends of page 1 give each quantity its own unit and name: a
    // resistance in m2 K/W, the pipe wall's thermal conductivity in W/(m K).
    void legends_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::newRow("wall behind the pipe") << "M14"
            << "R пр,s - приведенное сопротивление теплопередачи слоев стены за трубой, м2 К/Вт;";
        QTest::newRow("reduced resistance") << "M18" << "R пр,r - приведенное сопротивление теплопередаче, м2 К/Вт.";
        QTest::newRow("pipe wall") << "M33" << "λ ст - коэффициент теплопроводности стенки трубы, Вт/(м·К).";
    }

    void legends()
    {
        QFETCH(QString, cell);
        QFETCH(QString, text);
        Fill(1);
        QCOMPARE(HeatReportCell(*m_module, cell), text);
    }

    // A zone's results print as the wall dialog's table of zone results
    // shows them: the digits they have, up to three decimals (45, not 45.00;
    // 96.889, not 96.89); the walls' and the room's heat fluxes as the room
    // dialog shows them. Zone 1 of wall 1 on row 57, zone 2 on 58, the
    // wall's total on 59; the room's total on 63.
    void valuesAsTheDialogsShowThem_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::newRow("inlet") << "L57" << "50";
        QTest::newRow("second zone's inlet") << "L58" << "45";
        QTest::newRow("flux into the room") << "R57" << "96.889";
        QTest::newRow("surface behind") << "X57" << "-20.24";
        QTest::newRow("wall's flux") << "R59" << "813.29 Вт";
        // The room: 813.29 + 813.29.
        QTest::newRow("room's flux") << "R63" << "1626.58 Вт";
    }

    void valuesAsTheDialogsShowThem()
    {
        QFETCH(QString, cell);
        QFETCH(QString, text);
        FillChangedRoom([](CHeatedWallData& wall) {
            TWallZoneSet zones;
            for (CWallZoneData zone : wall.WallZones)
            {
                zone.HeatFluxBefore = 96.88947452116076;
                zone.TempWallSurfaceAfter = -20.239711982115164;
                zones.insert(zone);
            }
            wall.WallZones = zones;
        });
        QCOMPARE(HeatReportCell(*m_module, cell), text);
    }

    // The hydraulic report shows a loop's small values with their digits,
    // as the loops page does: a flow of 0.06863 kg/s and a velocity of
    // 0.6117 m/s whole (not 0.069 and 0.612), the workbook keeping the
    // numbers themselves. Page 2: the first loop on row 57.
    void hydraulicReportSmallValuesWhole()
    {
        FillChangedRoom([](CHeatedWallData& wall) {
            QuorelSurfaceLoops::TLoopSet loops;
            for (CLoopData loop : wall.Loops)
            {
                loop.Expenditure = 0.06863;
                loop.Velocity = 0.6117;
                loops.insert(loop);
            }
            wall.Loops = loops;
        });
        m_module->GetTab2()->OnActivated(1);
        const QTableWidget* table = Child<QTableWidget>(m_module->GetTab2(), "m_pLoopsTable");
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("0.06863"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("0.6117"));
        QFile::remove(PrintWorkbook([this] { m_module->GetTab2()->OnBnClickedBtnReportExcel(); }));
        const QuorelReportManager::CWorkbookSheet* sheet = QuorelTest::HeldWorkbookSheet(m_module->GetReportManager());
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "K57"), QStringLiteral("0.06863"));
        QCOMPARE(QuorelTest::CellText(sheet, "N57"), QStringLiteral("0.6117"));
        QVERIFY(QuorelTest::NumberCellMismatch(sheet, "K57", 0.06863, 5).isEmpty());
        m_module->GetReportManager()->Reset();
    }

    void hydraulicReport()
    {
        Fill(6);
        int pages = 0;
        QString text;
        PrintHydraulicReport(*m_module, m_dir, pages, text);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(text.contains(QStringLiteral("Комната 1:Стена 1")));
        QVERIFY(text.contains(QStringLiteral("Данные о коллекторах")));

        QFile::remove(PrintWorkbook([this] { m_module->GetTab2()->OnBnClickedBtnReportExcel(); }));
        VerifyStampRowsUntouched(*m_module, m_project);
    }

    // Eight rooms of two walls, one loop on collector 1 each: 16 walls. The
    // loop table starts on page 2 (rows 53 to 95): title and headers on 53
    // to 56, then three rows a wall (loop, ИТОГО, an empty row) from 57, so
    // wall 13 (Комната 7:Стена 1) takes 93 to 95 and wall 14 (Комната
    // 7:Стена 2) opens page 3 (rows 103 to 145) on 103; wall 16's ИТОГО is
    // on 110, ВСЕГО on 112 (16 x 40 = 640 m). The collector table: title
    // and headers on 113 to 116, its 16 loops on 117 to 132, ИТОГО on 133,
    // ВСЕГО on 135 (16 loops, 640 m). Three pages.
    void hydraulicReportThreePages()
    {
        Fill(8);
        int pages = 0;
        QString text;
        PrintHydraulicReport(*m_module, m_dir, pages, text);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pages, 3);
        const QString pdf = m_dir.filePath(QStringLiteral("hydraulic.pdf"));
        const QString second = QuorelTest::PdfPageText(pdf, 2);
        const QString third = QuorelTest::PdfPageText(pdf, 3);
        QVERIFY(second.contains(QStringLiteral("Данные о петлях")));
        QVERIFY(second.contains(QStringLiteral("Комната 7:Стена 1")));
        QVERIFY(!second.contains(QStringLiteral("Комната 7:Стена 2")));
        QVERIFY(!second.contains(QStringLiteral("Данные о коллекторах")));
        QVERIFY(third.contains(QStringLiteral("Комната 7:Стена 2")));
        QVERIFY(third.contains(QStringLiteral("Комната 8:Стена 2")));
        QVERIFY(third.contains(QStringLiteral("Данные о коллекторах")));
        // 640 m as the loops page shows it: no tail of zeros.
        QVERIFY(third.contains(QStringLiteral("640")));
        QVERIFY(!third.contains(QStringLiteral("640.0")));
        QVERIFY(third.contains(QStringLiteral("ВСЕГО")));

        const QString path = PrintWorkbook([this] { m_module->GetTab2()->OnBnClickedBtnReportExcel(); });
        QVERIFY(QFileInfo(path).size() > 0);
        const QStringList merges = SheetMerges(path);
        QFile::remove(path);
        for (const char* range : {"D53:V54", "A55:C56", "A93:C93", "A103:C103", "A112:C112", "D113:V114",
                                  "A115:C116", "A117:C117", "A133:C133", "A135:C135"})
            QVERIFY2(merges.contains(QLatin1String(range)), range);
        const QuorelReportManager::CWorkbookSheet* sheet = QuorelTest::HeldWorkbookSheet(m_module->GetReportManager());
        QVERIFY(sheet);
        const struct
        {
            const char* cell;
            const char* text;
        } cells[] = {{"A93", "Комната 7:Стена 1"}, {"D93", "71"},         {"A94", "ИТОГО"},
                     {"A103", "Комната 7:Стена 2"}, {"D103", "72"},       {"A110", "ИТОГО"},
                     {"A112", "ВСЕГО"},             {"D113", "Данные о коллекторах"},
                     {"A117", "1"},                 {"F117", "11"},       {"F132", "82"},
                     {"A133", "ИТОГО"},             {"F133", "16"},       {"A135", "ВСЕГО"},
                     {"F135", "16"}};
        for (const auto& cell : cells)
            QCOMPARE(QuorelTest::CellText(sheet, cell.cell), QString::fromUtf8(cell.text));
        const struct
        {
            const char* cell;
            double value;
            int decimals;
        } numbers[] = {{"F93", 40.0, 0}, {"F112", 640.0, 0}, {"H133", 640.0, 0}, {"H135", 640.0, 0}};
        for (const auto& number : numbers)
        {
            const QString mismatch = QuorelTest::NumberCellMismatch(sheet, number.cell, number.value, number.decimals);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
        VerifyStampRowsUntouched(*m_module, m_project);
    }

    // Printing and visiting the pages change nothing: a module just saved
    // stays unmodified through both pages' reports, as PDF and as workbook,
    // and a visit of both pages.
    void printingChangesNothing()
    {
        Fill(3);
        VerifyPrintingChangesNothing(*m_module, m_dir);
    }
};

QTEST_MAIN(TestWarmWallReports)
#include "tst_warmwall_reports.moc"
