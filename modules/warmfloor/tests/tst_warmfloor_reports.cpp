// The reports of the underfloor module through the real report manager:
// the heat report and the hydraulic report as PDF files (page count as the
// page laid out, Cyrillic text found) and as workbooks (cells and merges of
// the sheet), a report long enough for three pages, and the formula
// pictures they place.

#include "CQuorelWarmFloor.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "SL_ReportTest.h"
#include "WorkbookSheet.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelWarmFloor;
using namespace SurfaceTest;
using QuorelCoolantDatabase::CLoopData;

namespace
{

CFloorRoomData Room(int number, int layers)
{
    CFloorRoomData room(QStringLiteral("Помещение %1").arg(number, 2, 10, QLatin1Char('0')));
    room.TempInRoom = 20.0;
    room.TempUnderRoom = -26.0;
    room.AverTempCoolant = 35.0;
    room.FlatSquareSumm = 20.0;
    room.IsRZHidden = number % 2 == 0;
    room.MainZone = {room.IsRZHidden ? 20.0 : 16.0, 15.0, 20.3, 102.7, 15.4, 82.35, 0.0, 27.57, 26.13};
    if (!room.IsRZHidden)
        room.RegionalZone = {4.0, 7.5, 20.8, 113.2, 8.49, 92.35, 84.35, 28.41, 27.85};
    for (int i = 0; i < layers; ++i)
        room.LayerMaterialOver.insert(QuorelMaterialDatabase::CLayerData(
            i, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 5.0, 0.93));
    room.LayerMaterialUnder.insert(QuorelMaterialDatabase::CLayerData(0, QStringLiteral("УТЕПЛИТЕЛИ: ЭППС"), 5, 0.03));
    room.PipeType = QStringLiteral("PE-Xa 16x2.0");
    room.PipeDiamOutside = 16.0;
    room.PipeDiamInside = 12.0;
    room.PipeUndulation = 0.007;
    room.PipeLambda = 0.35;
    CLoopData loop(number);
    loop.IdCollector = 1 + number % 3;
    loop.DiamCollector = 25.0;
    loop.LoopLengthSumm = 70.0;
    loop.LoopHeatLoad = 600.0;
    loop.Expenditure = 0.0144;
    loop.Velocity = 0.19;
    loop.LoopPressureLoss = 4000.0 + number;
    room.Loop.insert(loop);
    return room;
}

} // namespace

class TestWarmFloorReports : public CReportFixture<CQuorelWarmFloor>
{
    Q_OBJECT

public:
    TestWarmFloorReports() : CReportFixture(QStringLiteral("QuorelWarmFloor")) {}

private:
    void Fill(int rooms)
    {
        m_module->GetRooms().clear();
        for (int i = 1; i <= rooms; ++i)
        {
            const CFloorRoomData room = Room(i, i % 4);
            m_module->GetRooms()[room.RoomName] = room;
        }
        m_module->GetTab1()->OnActivated(1);
        m_module->GetTab2()->OnActivated(1);
    }

private slots:
    void initTestCase()
    {
        if (!HaveReportTools())
            QSKIP("poppler-utils or unzip is not installed");
        m_project.ObjectName = QStringLiteral("Жилой дом");
        // The plug-in's folder beside the test: the report manager and the pictures.
        LayOutBesideReports();
    }

    void cleanupTestCase() { ReleaseReports(); }

    // The formula pictures exist and show something.
    void formulaPictures() { VerifyFormulaPictures(m_plugin); }

    // Rooms with 0 to 3 layers over the pipes (blocks of 2 to 6 rows): page 2
    // holds the header and rooms 1 to 11, page 3 the rest of 20 rooms.
    void heatReportPdf_data()
    {
        QTest::addColumn<int>("rooms");
        QTest::addColumn<int>("pages");
        QTest::newRow("no rooms") << 0 << 1;
        QTest::newRow("three rooms") << 3 << 2;
        QTest::newRow("three pages") << 20 << 3;
    }

    void heatReportPdf()
    {
        QFETCH(int, rooms);
        QFETCH(int, pages);
        Fill(rooms);
        QString text;
        PrintHeatReport(*m_module, m_dir, rooms, pages, text);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(text.contains(QStringLiteral("При известном удельном тепловом потоке")));
        if (rooms > 0)
        {
            QVERIFY(text.contains(QStringLiteral("Слои пола над трубами")));
            QVERIFY(text.contains(QStringLiteral("Помещение 01")));
            QVERIFY(text.contains(QStringLiteral("Раствор цементно-песчаный")));
            // The pipe's roughness as the room dialog shows it: 0.007 mm
            // whole, not 0.01.
            QVERIFY(text.contains(QStringLiteral("0.007")));
        }
        if (rooms == 20)
            QVERIFY(text.contains(QStringLiteral("Помещение 20")));
    }

    void heatReportWorkbook()
    {
        Fill(20);
        const QString path = PrintWorkbook([this] { m_module->GetTab1()->OnBnClickedBtnReportExcel(); });
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(QuorelTest::AnsweredTexts().join(QLatin1Char('|'))));
        const QByteArray xml = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray strings = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/sharedStrings.xml"));
        const QStringList merges = QuorelTest::MergeRefs(xml);
        // The header of page 2, the first room (01, one layer line), the second
        // room (02, two layer lines).
        for (const char* range : {"A53:B55", "E53:J53", "C53:C54", "A56:B57", "K56:P57", "A58:B61", "E58:I59", "E60:I61"})
            QVERIFY2(merges.contains(QLatin1String(range)), range);
        const QString text = QString::fromUtf8(xml + strings);
        QVERIFY(text.contains(QStringLiteral("Поток в пом")));
        QVERIFY(text.contains(QStringLiteral("Помещение 20")));
        // 20 rooms do not fit on page 2: the blocks continue on page 3 (from row 103).
        QVERIFY(QRegularExpression(QStringLiteral("<row r=\"1(0[3-9]|[1-3][0-9])\"")).match(QString::fromUtf8(xml)).hasMatch());
        QFile::remove(path);
        VerifyStampRowsUntouched(*m_module, m_project);
    }

    // The workbook keeps the room's numbers at full precision, each cell
    // formatted with the decimals its page or dialog shows it with, which the
    // PDF shows too: the room's temperature with the room dialog's two, a
    // layer's thickness as the layer table holds it (with the digits it
    // has), the room's heat and the pipe pitches as the page's rooms table
    // (no tail of zeros); a cell holding both zones' values is text.
    void workbookNumbersAtFullPrecision()
    {
        Fill(0);
        CFloorRoomData room = Room(1, 1);
        room.TempInRoom = 20.123456;
        room.LayerMaterialOver.clear();
        room.LayerMaterialOver.insert(
            QuorelMaterialDatabase::CLayerData(0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 4.56789, 0.93));
        m_module->GetRooms()[room.RoomName] = room;
        QFile::remove(PrintWorkbook([this] { m_module->GetTab1()->OnBnClickedBtnReportExcel(); }));
        const QuorelReportManager::CWorkbookSheet* sheet = QuorelTest::HeldWorkbookSheet(m_module->GetReportManager());
        QVERIFY(sheet);
        // Page 2: the heading on rows 53 to 55, the room from row 56. Its heat:
        // main zone 16 m2 at 82.35 W/m2, edge zone 4 m2 at 92.35 W/m2:
        // 1317.6 + 369.4 = 1687 W.
        // The typed air temperature as its field shows it: every digit.
        QVERIFY2(QuorelTest::NumberCellMismatch(sheet, "C56", 20.123456, 6).isEmpty(), "C56");
        QVERIFY2(QuorelTest::NumberCellMismatch(sheet, "J56", 4.56789, 5).isEmpty(), "J56");
        QVERIFY2(QuorelTest::NumberCellMismatch(sheet, "R56", 16.0 * 82.35 + 4.0 * 92.35, 0).isEmpty(), "R56");
        QCOMPARE(QuorelTest::CellText(sheet, "R56"), RoomTableText(16.0 * 82.35 + 4.0 * 92.35));
        QCOMPARE(QuorelTest::CellText(sheet, "R56"), QStringLiteral("1687"));
        QCOMPARE(QuorelTest::CellText(sheet, "S56"), QStringLiteral("15\n7.5"));
        m_module->GetReportManager()->Reset();
    }

    // Each number of a room's block as the room dialog shows it, in the
    // mode whose value is typed: the upward flux of the main zone typed with
    // many digits in flux mode (the coolant's temperature is the result),
    // the coolant's temperature in temperature mode (the flux is the
    // result); a cell of both zones holds the main zone's text over the
    // edge zone's. The room: 16 m2 main and 4 m2 edge zone, pipes 15.12345
    // and 7.5 cm apart, on an intermediate slab.
    void heatReportPrintsWhatTheRoomDialogShows_data()
    {
        QTest::addColumn<bool>("fluxMode");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("fields"); // main zone (or the room), edge zone
        const QList<QPair<const char*, QStringList>> cells = {
            {"C", {"m_pTempInside"}},
            {"D", {"m_pTempUnder"}},
            {"S", {"m_pPipeStepM", "m_pPipeStepR"}},
            {"T", {"m_pFloorTempMaxM", "m_pFloorTempMaxR"}},
            {"U", {"m_pFloorTempMinM", "m_pFloorTempMinR"}},
            {"V", {"m_pHeatFluxUpM", "m_pHeatFluxUpR"}},
            {"W", {"m_pHeatFluxSummM", "m_pHeatFluxSummR"}},
            {"X", {"m_pHeatFluxSummPogM", "m_pHeatFluxSummPogR"}},
            {"Y", {"m_pAverTempCoolant"}}};
        for (const bool flux : {true, false})
            for (const auto& cell : cells)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(flux ? "flux" : "temperature", cell.first)))
                    << flux << QString::fromLatin1(cell.first) << cell.second;
    }

    void heatReportPrintsWhatTheRoomDialogShows()
    {
        QFETCH(bool, fluxMode);
        QFETCH(QString, column);
        QFETCH(QStringList, fields);
        Fill(0);
        CFloorRoomData stored = Room(1, 1);
        stored.OverlapeType = QStringLiteral("Межэтажные перекрытия");
        stored.OverlapeAlpha = 8.7;
        stored.TempUnderRoom = 18.0;
        stored.HeatFluxWndEnabled = fluxMode ? 1 : 0;
        stored.Loop.clear();
        m_module->GetRooms()[stored.RoomName] = stored;
        m_module->GetTab1()->OnActivated(1);
        m_module->GetTab1()->RoomsTable()->setCurrentCell(0, 0);

        // Typed by keys, the edit ended by Tab; "Принять" calculates the room.
        const char* typedBox = fluxMode ? "m_pHeatFluxUpM" : "m_pAverTempCoolant";
        const QString typed = fluxMode ? QStringLiteral("50.123456") : QStringLiteral("35.123456");
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            const QPair<const char*, QString> entries[] = {{"m_pPipeStepM", QStringLiteral("15.12345")}, {typedBox, typed}};
            for (const auto& entry : entries)
            {
                QLineEdit* edit = Child<QLineEdit>(d, entry.first);
                QVERIFY(edit->isEnabled());
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, entry.second);
                QTest::keyClick(edit, Qt::Key_Tab);
            }
            Click(d, "okButton");
        });
        m_module->GetTab1()->OnBnClickedBtnRoomModify();
        const CFloorRoomData& room = m_module->GetRooms().at(stored.RoomName);
        QCOMPARE(fluxMode ? room.MainZone.HeatFluxUp : room.AverTempCoolant, typed.toDouble());
        QCOMPARE(room.MainZone.PipeStep, 15.12345);

        // What the dialog shows for the room accepted.
        QStringList shown;
        QuorelTest::AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* d) {
            for (const QString& field : fields)
                shown << Text(d, qPrintable(field));
            QuorelTest::RejectDiscarding(d);
        });
        m_module->GetTab1()->OnBnClickedBtnRoomModify();
        QCOMPARE(shown.size(), fields.size());
        if (fluxMode && column == QLatin1String("V"))
            QCOMPARE(shown.first(), typed);

        QFile::remove(PrintWorkbook([this] { m_module->GetTab1()->OnBnClickedBtnReportExcel(); }));
        const QuorelReportManager::CWorkbookSheet* sheet = QuorelTest::HeldWorkbookSheet(m_module->GetReportManager());
        QVERIFY(sheet);
        // Page 2: the heading on rows 53 to 55, the room from row 56.
        QCOMPARE(QuorelTest::CellText(sheet, qPrintable(column + QStringLiteral("56"))),
                 shown.join(QLatin1Char('\n')));
        m_module->GetReportManager()->Reset();
    }

    // The legends of page 1: the ratio of the downward to the upward heat
    // flux has no unit; the resistances are in m2 K/W.
    void legends_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::newRow("ratio") << "M18"
            << "a - отношение удельных тепловых потоков по направлениям \"вниз\" / \"вверх\".";
        QTest::newRow("layers over the pipes") << "M12"
            << "Rв,пр - приведенное сопротивление теплопередаче слоев пола над трубами, м2 К/Вт;";
    }

    void legends()
    {
        QFETCH(QString, cell);
        QFETCH(QString, text);
        Fill(1);
        QCOMPARE(HeatReportCell(*m_module, cell), text);
    }

    // A room without any layer still gets one line of its own: its cells
    // span rows 56 and 57 and the next block starts below them.
    void roomWithoutLayers()
    {
        Fill(0);
        CFloorRoomData bare = Room(1, 0);
        bare.LayerMaterialUnder.clear();
        const CFloorRoomData next = Room(2, 1);
        m_module->GetRooms()[bare.RoomName] = bare;
        m_module->GetRooms()[next.RoomName] = next;
        const QString path = PrintWorkbook([this] { m_module->GetTab1()->OnBnClickedBtnReportExcel(); });
        const QStringList merges = SheetMerges(path);
        QVERIFY(merges.contains(QStringLiteral("A56:B57")));
        QVERIFY(merges.contains(QStringLiteral("Y56:Y57")));
        QVERIFY(merges.contains(QStringLiteral("A58:B59")));
        QVERIFY(!merges.contains(QStringLiteral("A55:B56")));
        QFile::remove(path);
    }

    void hydraulicReport()
    {
        Fill(20);
        int pages = 0;
        QString text;
        PrintHydraulicReport(*m_module, m_dir, pages, text);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(pages >= 3);
        QVERIFY(text.contains(QStringLiteral("Данные о петлях")));
        QVERIFY(text.contains(QStringLiteral("Данные о коллекторах")));
        QVERIFY(text.contains(QStringLiteral("ВСЕГО")));

        const QString path = PrintWorkbook([this] { m_module->GetTab2()->OnBnClickedBtnReportExcel(); });
        const QStringList merges = SheetMerges(path);
        for (const char* range : {"A4:O4", "D53:V54", "A55:C56", "W55:Y56", "A57:C57"})
            QVERIFY2(merges.contains(QLatin1String(range)), range);
        QFile::remove(path);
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

QTEST_MAIN(TestWarmFloorReports)
#include "tst_warmfloor_reports.moc"
