// The three report sections of the heat-loss module through the real report
// manager: as PDF files (pages, Cyrillic text) and as workbooks (cells,
// merges, the stamp and notes rows left to the report manager).

#include "ClimateRecords.h"
#include "HL_Building.h"
#include "HL_Report.h"
#include "IQuorelAddonModule.h"
#include "ModalAnswerer.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"

#include <QDir>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace QuorelHeatLoss;
using namespace QuorelInterfaces;
using QuorelReportManager::CCellRange;
using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;

namespace
{

using CRecordingManager = QuorelTest::CRecordingReportManager;

// Also keeps where pictures are placed by position.
class CPictureRecorder : public CRecordingManager
{
public:
    using CRecordingManager::CRecordingManager;
    QList<QPair<QString, QPoint>> placed;

    void InsertPictureAt(QString path, int left, int top, int width, int height) override
    {
        placed.append({path, QPoint(left, top)});
        CRecordingManager::InsertPictureAt(path, left, top, width, height);
    }
};

// The heat-loss module as the report manager sees it: its section writer
// goes through the recording manager.
class CReportSource : public QuorelTest::CReportDataStub
{
public:
    std::function<void(IReportManager*)> writer;
    CRecordingManager* recorder = nullptr;

    void WriteReportSection(int) override { writer(recorder); }
};

CTab1Data Step1Data(int modes)
{
    CTab1Data data;
    data.BuildingRegion = QStringLiteral("Санкт-Петербург");
    data.CalculatedTemp = -26.0;
    data.AverTempHeatingSeason = -1.8;
    data.HeatingSeason = 220.0;
    for (int i = 1; i <= modes; ++i)
    {
        CModeData mode(i);
        mode.TempInside = 20.0;
        mode.Humidity = 55.0;
        mode.DewPoint = 10.672843;
        mode.DayDegreesHeatingSeason = 4796.0;
        mode.Norms.BuildingType = QStringLiteral("Жилое многоквартирное");
        mode.Norms.Walls = 3.0786;
        mode.Norms.Windows = 0.5097;
        mode.Norms.Doors2 = 0.55;
        data.Modes.insert(mode);
    }
    return data;
}

CConstructionData Construction(const QString& name, int kind, int layers)
{
    CConstructionData c(name);
    c.ConstructionKind = kind;
    for (int i = 1; i <= layers; ++i)
    {
        QuorelMaterialDatabase::CLayerData layer;
        layer.LayerMaterialID = i;
        layer.LayerMaterial = QStringLiteral("Кирпич: слой %1").arg(i);
        layer.Thickness = 20.0;
        layer.Lambda = 0.5;
        c.Layers.insert(layer);
    }
    if (kind == CConstructionData::KindFloor)
    {
        c.ThermalResistanceReduced = {2.1, 4.3, 8.6, 14.2};
        c.KHeatTransmission = {0.476, 0.233, 0.116, 0.07};
    }
    else
    {
        c.ThermalResistanceReduced = {2.5};
        c.KHeatTransmission = {0.4};
    }
    return c;
}

TFloorGroups Building(int storeys, int groupsPerStorey, int roomsPerGroup)
{
    std::set<CGroupData> groups;
    unsigned id = 1;
    for (int s = 1; s <= storeys; ++s)
        for (int g = 0; g < groupsPerStorey; ++g)
        {
            CGroupData group(id);
            group.Floor = QString::number(s);
            group.GroupName = QStringLiteral("Квартиры %1").arg(id);
            for (int r = 1; r <= roomsPerGroup; ++r)
            {
                CRoomData room(r);
                room.RoomName = QStringLiteral("Комната %1.%2").arg(id).arg(r);
                room.CommonHeatLoss = 1000.0 + r;
                room.ExpenditureInfiltration = 100.0;
                group.Rooms.insert(room);
            }
            groups.insert(group);
            ++id;
        }
    return GroupsByFloor(groups);
}

ProjectData Project()
{
    ProjectData project;
    project.ObjectName = QStringLiteral("Жилой дом");
    project.Developer = QStringLiteral("Иванов");
    return project;
}

// Two merged ranges of the sheet that overlap; empty when none do.
QString OverlappingMerges(const CWorkbookSheet& sheet)
{
    const auto& merges = sheet.Merges();
    for (std::size_t i = 0; i < merges.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (merges[i].Intersects(merges[j]))
                return merges[i].ToString() + QStringLiteral(" / ") + merges[j].ToString();
    return QString();
}

} // namespace

class TestHeatLossReports : public QObject
{
    Q_OBJECT

    QuorelTest::COwnReportManager m_manager;
    ProjectData m_project = Project();

    // A PDF of one section; returns the file (empty on failure).
    QString MakePdf(QTemporaryDir& dir, CReportSource& source, CRecordingManager& recorder, int section, int pages)
    {
        const QString file = dir.filePath(QStringLiteral("раздел%1.pdf").arg(section));
        QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        source.recorder = &recorder;
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportPdf, &m_project, section, pages, false);
        return QFileInfo(file).size() > 0 ? file : QString();
    }

    const CWorkbookSheet* MakeWorkbook(CRecordingManager& recorder, CReportSource& source, int section, int pages,
                                       const std::function<void(IReportManager*)>& writer)
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportWorkbook, &m_project, section, pages, false);
        writer(&recorder);
        QFile::remove(m_manager->GetLastWorkbookPath());
        return m_manager->GetWorkbookSheet();
    }

    static bool NeedPdfTools()
    {
        return QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_manager);
    }

    void init() { QuorelTest::ClearAnswers(); }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void step1PageCounts()
    {
        QCOMPARE(Step1ReportPageCount(Step1Data(0)), 1);
        QCOMPARE(Step1ReportPageCount(Step1Data(2)), 3);
        QCOMPARE(Step1ReportPageCount(Step1Data(7)), 8);
    }

    // The explanation names the norm of the climate edition in use.
    // Where the project keeps climate values the edition gives otherwise,
    // the report says they are the project's, not the norm's.
    void step1Workbook_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("ownClimate");
        QTest::addColumn<QString>("norm");
        QTest::newRow("1999") << 0 << false
                              << QStringLiteral("Расчетные климатические характеристики приняты по СНиП 23-01-99*.");
        QTest::newRow("2013") << 1 << false
                              << QStringLiteral("Расчетные климатические характеристики приняты по СП 131.13330.2012.");
        QTest::newRow("2013, the project's own") << 1 << true
                              << QStringLiteral("Расчетные климатические характеристики заданы в проекте; по СП "
                                                "131.13330.2012 они другие.");
    }

    void step1Workbook()
    {
        QFETCH(int, edition);
        QFETCH(bool, ownClimate);
        QFETCH(QString, norm);
        const CTab1Data data = Step1Data(2);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        const CWorkbookSheet* sheet =
            MakeWorkbook(recorder, source, 1, Step1ReportPageCount(data), [&data, edition, ownClimate](IReportManager* m) {
                WriteStep1Report(m, data, edition, ownClimate);
            });
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, 2);
        QCOMPARE(recorder.pictures, 1);

        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("1. Исходные данные"));
        QCOMPARE(QuorelTest::CellText(sheet, "N6"), QStringLiteral("Санкт-Петербург"));
        // The climate as the page's fields show it.
        QCOMPARE(QuorelTest::CellText(sheet, "P8"), QStringLiteral("-26"));
        QVERIFY(QuorelTest::CellAt(sheet, "P8")->isNumber);
        // The heating season is a count of days: whole.
        QCOMPARE(QuorelTest::CellText(sheet, "P12"), QStringLiteral("220"));
        QVERIFY(QuorelTest::CellAt(sheet, "P12")->isNumber);
        QCOMPARE(QuorelTest::CellText(sheet, "A15"), norm);
        QCOMPARE(QuorelTest::CellText(sheet, "A21"),
                 QStringLiteral("находится в зависимости от ГСОП по таблицам СНиП II-3-79* и СНиП 23-02-2003, "));
        // The first mode's block on page 2 from its third row (66 + 2), the
        // second one at the same place of page 3: no drift.
        QCOMPARE(QuorelTest::CellText(sheet, "A68"),
                 QStringLiteral("Условия и требуемые приведенные термические сопротивления"));
        QCOMPARE(QuorelTest::CellText(sheet, "A133"),
                 QStringLiteral("Условия и требуемые приведенные термические сопротивления"));
        // Column headers over rows 70 to 72, the mode's values in row 73.
        QCOMPARE(QuorelTest::CellText(sheet, "A73"), QStringLiteral("1"));
        // As the page shows them: the humidity with its digits, the
        // degree-days with two decimals.
        QCOMPARE(QuorelTest::CellText(sheet, "G73"), QStringLiteral("55"));
        QCOMPARE(QuorelTest::CellText(sheet, "K73"), QStringLiteral("4796")); // a result: no tail of zeros
        QCOMPARE(QuorelTest::CellText(sheet, "G70"), QStringLiteral("Относительная влажность воздуха в помещениях, %"));
        QCOMPARE(QuorelTest::CellText(sheet, "N76"), QStringLiteral("Rтр, м²·°С/Вт"));
        QCOMPARE(QuorelTest::CellText(sheet, "A75"), QStringLiteral("Назначение здания: Жилое многоквартирное"));
        QCOMPARE(QuorelTest::CellText(sheet, "C78"), QStringLiteral("Стены наружные"));
        QCOMPARE(QuorelTest::CellText(sheet, "N78"), QStringLiteral("3.079")); // 3.0786 as results show
        // A resistance without a result stays empty.
        QCOMPARE(QuorelTest::CellText(sheet, "N80"), QString());
        QCOMPARE(QuorelTest::CellText(sheet, "N102"), QStringLiteral("0.55"));
        // The notes line and short stamp of page 2 are the report manager's.
        QCOMPARE(QuorelTest::CellText(sheet, "A127"), QStringLiteral("  "));
        QCOMPARE(QuorelTest::CellText(sheet, "Q129"), QStringLiteral("2"));
    }

    // Degree-days need the heating season's mean temperature and its length:
    // where the climate lacks either, the page shows none and neither does
    // the report (a mode then holds 0, no result); the missing climate value
    // itself leaves its cell empty. Mode 1's values on row 73, the mean
    // temperature on row 10, the season on row 12.
    void step1DegreeDaysOnlyWithTheirClimate_data()
    {
        QTest::addColumn<bool>("meanKnown");
        QTest::addColumn<bool>("seasonKnown");
        QTest::addColumn<QString>("degreeDays");
        QTest::newRow("both known") << true << true << QStringLiteral("4796");
        QTest::newRow("no mean temperature") << false << true << QString();
        QTest::newRow("no season length") << true << false << QString();
    }

    void step1DegreeDaysOnlyWithTheirClimate()
    {
        QFETCH(bool, meanKnown);
        QFETCH(bool, seasonKnown);
        QFETCH(QString, degreeDays);
        CTab1Data data = Step1Data(1);
        if (!meanKnown)
            data.AverTempHeatingSeason = QuorelClimateDatabase::MissingClimateValue;
        if (!seasonKnown)
            data.HeatingSeason = QuorelClimateDatabase::MissingClimateValue;
        CRecordingManager recorder(m_manager);
        CReportSource source;
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, 1, Step1ReportPageCount(data),
                                                   [&data](IReportManager* m) { WriteStep1Report(m, data, 0); });
        QVERIFY(sheet);
        QCOMPARE(QuorelTest::CellText(sheet, "K73"), degreeDays);
        QCOMPARE(QuorelTest::CellText(sheet, "P10"), meanKnown ? QStringLiteral("-1.8") : QString());
        QCOMPARE(QuorelTest::CellText(sheet, "P12"), seasonKnown ? QStringLiteral("220") : QString());
        // The dew point is no climate value: always there.
        QCOMPARE(QuorelTest::CellText(sheet, "O73"), QStringLiteral("10.673"));
    }

    void step1Pdf()
    {
        const CTab1Data data = Step1Data(2);
        QTemporaryDir dir;
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.writer = [&data](IReportManager* m) { WriteStep1Report(m, data); };
        const QString file = MakePdf(dir, source, recorder, 1, Step1ReportPageCount(data));
        QVERIFY(!file.isEmpty());
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        if (!NeedPdfTools())
            QSKIP("poppler-utils is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(file), 3);
        QVERIFY(QuorelTest::PdfPageText(file, 1).contains(QStringLiteral("Район строительства")));
        QVERIFY(QuorelTest::PdfPageText(file, 1).contains(QStringLiteral("Санкт-Петербург")));
        const QString page3 = QuorelTest::PdfPageText(file, 3);
        QVERIFY2(page3.contains(QStringLiteral("Назначение здания: Жилое многоквартирное")), qPrintable(page3));
        QVERIFY(page3.contains(QStringLiteral("Двери этажей выше первого")));
    }

    // The formula picture of step 1 stands beside its explanation lines and
    // covers none of them; the column headers of the mode pages wrap within
    // their cells and are never cut short ("...").
    void step1PictureAndHeadersFit()
    {
        const CTab1Data data = Step1Data(1);
        QTemporaryDir dir;
        CPictureRecorder recorder(m_manager);
        CReportSource source;
        source.writer = [&data](IReportManager* m) { WriteStep1Report(m, data); };
        const QString file = MakePdf(dir, source, recorder, 1, Step1ReportPageCount(data));
        QVERIFY(!file.isEmpty());
        QCOMPARE(recorder.placed.size(), 1);
        const QImage picture(QStringLiteral(QUOREL_HEATLOSS_PICTURES "/form1.png"));
        QVERIFY(!picture.isNull());
        const QRect pictureRect(recorder.placed.first().second, picture.size());
        int besideRows = 0;
        m_manager->ResetPageNumber(); // the cells of page 1
        for (const auto& cell : recorder.written)
        {
            if (cell.page != 1 || cell.text.isEmpty())
                continue;
            const QRect rect = m_manager->RangeToRect(cell.range.ToString());
            QVERIFY2(!rect.intersects(pictureRect), qPrintable(cell.text));
            if (rect.top() < pictureRect.bottom() && rect.bottom() > pictureRect.top())
                ++besideRows;
        }
        QVERIFY(besideRows >= 3); // the explanation lines beside the picture
        if (!NeedPdfTools())
            QSKIP("poppler-utils is not installed");
        const QString page2 = QuorelTest::PdfPageText(file, 2);
        QVERIFY2(!page2.contains(QStringLiteral("...")), qPrintable(page2));
        for (const char* word : {"помещениях", "Относительная", "влажность", "Градусо-сутки", "периода", "росы"})
            QVERIFY2(page2.contains(QString::fromUtf8(word)), word);
    }

    void step2Workbook()
    {
        // Two walls of three layers, one ground floor of two layers, one
        // ceiling without layers.
        const TConstructionSet walls = {Construction(QStringLiteral("Стена А"), CConstructionData::KindWall, 3),
                                        Construction(QStringLiteral("Стена Б"), CConstructionData::KindWall, 3)};
        const TConstructionSet floors = {Construction(QStringLiteral("Пол"), CConstructionData::KindFloor, 2)};
        TConstructionSet ceilings = {Construction(QStringLiteral("Перекрытие"), CConstructionData::KindCeiling, 0)};
        CRecordingManager recorder(m_manager);
        CReportSource source;
        const int pages = Step2ReportPageCount(walls, floors, ceilings);
        QCOMPARE(pages, 1);
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, 2, pages, [&](IReportManager* m) {
            WriteStep2Report(m, walls, floors, ceilings);
        });
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("Конструкция"));
        QCOMPARE(QuorelTest::CellText(sheet, "K4"), QStringLiteral("λ Вт/м К"));
        // Wall A: layers on rows 6-7, 8-9, 10-11, total on 12, name A6:B12.
        QCOMPARE(QuorelTest::CellText(sheet, "C6"), QStringLiteral("Кирпич: слой 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "N6"), QStringLiteral("0.4")); // 20 cm * 0.01 / 0.5
        QCOMPARE(QuorelTest::CellText(sheet, "C12"), QStringLiteral("Конструкция в целом: "));
        QCOMPARE(QuorelTest::CellText(sheet, "N12"), QStringLiteral("2.5"));
        QCOMPARE(QuorelTest::CellText(sheet, "A6"), QStringLiteral("Стена А"));
        const auto& merges = sheet->Merges();
        CCellRange name;
        CCellRange::Parse(QStringLiteral("A6:B12"), &name);
        QVERIFY(std::find(merges.begin(), merges.end(), name) != merges.end());
        // Wall B 13..19, floor 20..27 (two layers, four zones), ceiling 28.
        QCOMPARE(QuorelTest::CellText(sheet, "A13"), QStringLiteral("Стена Б"));
        QCOMPARE(QuorelTest::CellText(sheet, "A20"), QStringLiteral("Пол"));
        QCOMPARE(QuorelTest::CellText(sheet, "K24"), QStringLiteral("Зона 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "K27"), QStringLiteral("Зона 4"));
        QCOMPARE(QuorelTest::CellText(sheet, "P27"), QStringLiteral("0.07"));
        QCOMPARE(QuorelTest::CellText(sheet, "A28"), QStringLiteral("Перекрытие"));
        QCOMPARE(QuorelTest::CellText(sheet, "C28"), QStringLiteral("Конструкция в целом: "));
    }

    void step2LongReport()
    {
        // 12 walls of 8 layers (17 rows each): three per page at most.
        TConstructionSet walls;
        for (int i = 0; i < 12; ++i)
            walls.insert(Construction(QStringLiteral("Стена %1").arg(i, 2, 10, QLatin1Char('0')),
                                      CConstructionData::KindWall, 8));
        // A layer without a conductivity gets no resistance.
        CConstructionData odd = Construction(QStringLiteral("Стена без λ"), CConstructionData::KindWall, 1);
        QuorelMaterialDatabase::CLayerData layer = *odd.Layers.begin();
        layer.Lambda = 0.0;
        odd.Layers = {layer};
        walls.insert(odd);
        const TConstructionSet none;
        const int pages = Step2ReportPageCount(walls, none, none);
        // page 1: rows 6..55 hold two blocks (6..39) and not a third (40..56);
        // later pages rows 3..60 (58 rows) hold three (51 rows).
        // 13 blocks: 2 + 3 + 3 + 3 + 2 (last page: one wall and the short one)
        QCOMPARE(pages, 5);
        QTemporaryDir dir;
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.writer = [&](IReportManager* m) { WriteStep2Report(m, walls, none, none); };
        const QString file = MakePdf(dir, source, recorder, 2, pages);
        QVERIFY(!file.isEmpty());
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, pages - 1);
        const auto* resistance = recorder.Find(QStringLiteral("Стена без λ"));
        QVERIFY(resistance);
        if (!NeedPdfTools())
            QSKIP("poppler-utils is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(file), pages);
        QVERIFY(QuorelTest::PdfPageText(file, 3).contains(QStringLiteral("Кирпич: слой 8")));
        QVERIFY(QuorelTest::PdfPageText(file, pages).contains(QStringLiteral("Стена без")));
    }

    // A construction taller than a page goes on piece by piece, its name
    // beside its rows of each page. Page 1 holds rows 6 to 55 below the
    // header (rows 4 and 5), later pages their local rows 3 to 60: rows 68 to
    // 125 on page 2, 133 to 190 on page 3. Walls of 8 layers take 2 * 8 + 1 =
    // 17 rows, the wall of 40 layers 81 (more than the 58 of a page), the
    // ground floor of 2 layers 2 * 2 + 4 = 8.
    //   "Стена 1" rows 6-22, "Стена 2" 23-39;
    //   "Стена 3": layers 1-8 on rows 40-55 (layer k from 40 + 2 (k - 1)),
    //   layers 9-37 on 68-125 (from 68 + 2 (k - 9)), layers 38-40 on 133-138,
    //   its total on 139; "Пол" 140-147, its zones on 144-147.
    // Each layer: 20 cm at 0.5 W/m K, R = 0.2 / 0.5 = 0.400.
    void step2ConstructionOverThreePages()
    {
        const TConstructionSet walls = {Construction(QStringLiteral("Стена 1"), CConstructionData::KindWall, 8),
                                        Construction(QStringLiteral("Стена 2"), CConstructionData::KindWall, 8),
                                        Construction(QStringLiteral("Стена 3"), CConstructionData::KindWall, 40)};
        const TConstructionSet floors = {Construction(QStringLiteral("Пол"), CConstructionData::KindFloor, 2)};
        const TConstructionSet none;
        const int pages = Step2ReportPageCount(walls, floors, none);
        QCOMPARE(pages, 3);
        auto write = [&](IReportManager* m) { WriteStep2Report(m, walls, floors, none); };

        CRecordingManager recorder(m_manager);
        CReportSource source;
        const CWorkbookSheet* held = MakeWorkbook(recorder, source, 2, pages, write);
        QVERIFY(held);
        const CWorkbookSheet sheet(*held);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, 2);
        const struct
        {
            const char* cell;
            const char* text;
        } cells[] = {{"C6", "Кирпич: слой 1"},  {"C22", "Конструкция в целом: "}, {"N22", "2.5"},
                     {"A23", "Стена 2"},        {"A40", "Стена 3"},               {"C40", "Кирпич: слой 1"},
                     {"N40", "0.4"},            {"C54", "Кирпич: слой 8"},        {"A68", "Стена 3"},
                     {"C68", "Кирпич: слой 9"}, {"C124", "Кирпич: слой 37"},      {"A133", "Стена 3"},
                     {"C133", "Кирпич: слой 38"}, {"C137", "Кирпич: слой 40"},    {"C139", "Конструкция в целом: "},
                     {"A140", "Пол"},           {"K144", "Зона 1"},               {"K147", "Зона 4"},
                     {"P147", "0.07"}};
        for (const auto& expected : cells)
            QVERIFY2(QuorelTest::CellText(&sheet, expected.cell) == QString::fromUtf8(expected.text),
                     qPrintable(QString::fromLatin1(expected.cell) + QStringLiteral(": ")
                                + QuorelTest::CellText(&sheet, expected.cell)));
        // The name beside the rows of each page, never across a page's end.
        const auto& merges = sheet.Merges();
        for (const char* range : {"A6:B22", "A23:B39", "A40:B55", "A68:B125", "A133:B139", "A140:B147"})
        {
            CCellRange name;
            QVERIFY(CCellRange::Parse(QString::fromLatin1(range), &name));
            QVERIFY2(std::find(merges.begin(), merges.end(), name) != merges.end(), range);
        }
        const QString overlapping = OverlappingMerges(sheet);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping));
        // The stamp of page 1 and the notes lines of pages 2 and 3 hold only
        // what the report manager writes there.
        const auto bare = QuorelTest::BareWorkbookSheet(m_manager, &source, m_project, 2, pages, false);
        QVERIFY(bare);
        const QStringList changed = QuorelTest::StampRowDifferences(sheet, *bare, false, pages);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));

        QTemporaryDir dir;
        CRecordingManager printer(m_manager);
        CReportSource printed;
        printed.writer = write;
        const QString file = MakePdf(dir, printed, printer, 2, pages);
        QVERIFY(!file.isEmpty());
        QVERIFY2(printer.Problems().isEmpty(), qPrintable(printer.Problems()));
        if (!NeedPdfTools())
            QSKIP("poppler-utils is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(file), 3);
        QVERIFY(QuorelTest::PdfPageText(file, 1).contains(QStringLiteral("Материалы слоев")));
        const QString page2 = QuorelTest::PdfPageText(file, 2);
        QVERIFY2(page2.contains(QStringLiteral("Стена 3")) && page2.contains(QStringLiteral("Кирпич: слой 37")),
                 qPrintable(page2));
        const QString page3 = QuorelTest::PdfPageText(file, 3);
        QVERIFY2(page3.contains(QStringLiteral("Кирпич: слой 40")) && page3.contains(QStringLiteral("Зона 4")),
                 qPrintable(page3));
    }

    void step3PageCount()
    {
        // 1 storey, 1 group, 2 rooms: rows 4..11 on page 1.
        QCOMPARE(Step3ReportPageCount(Building(1, 1, 2), true), 1);
        QCOMPARE(Step3ReportPageCount(TFloorGroups(), true), 1);
    }

    void step3Workbook()
    {
        const TFloorGroups floors = Building(1, 1, 2);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, 3, 1, [&](IReportManager* m) {
            WriteStep3Report(m, floors, false);
        });
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        // Row 4 storey header, 5 group name, 6 column header, 7-8 rooms,
        // 9 group total, 10 storey total, storey cell A5:B10, 11 building.
        QCOMPARE(QuorelTest::CellText(sheet, "A4"), QStringLiteral("Этаж"));
        QCOMPARE(QuorelTest::CellText(sheet, "C5"), QStringLiteral("Квартиры 1"));
        QCOMPARE(QuorelTest::CellText(sheet, "C6"), QStringLiteral("Помещение"));
        QCOMPARE(QuorelTest::CellText(sheet, "C7"), QStringLiteral("Комната 1.1"));
        QCOMPARE(QuorelTest::CellText(sheet, "I7"), QStringLiteral("1001"));
        // Without infiltration the room rows leave L:N empty.
        QCOMPARE(QuorelTest::CellText(sheet, "L7"), QString());
        QCOMPARE(QuorelTest::CellText(sheet, "O8"), QStringLiteral("1002"));
        QCOMPARE(QuorelTest::CellText(sheet, "C9"), QStringLiteral("Итого по группе: "));
        QCOMPARE(QuorelTest::CellText(sheet, "L9"), QStringLiteral("0"));
        QCOMPARE(QuorelTest::CellText(sheet, "O9"), QStringLiteral("2003"));
        QCOMPARE(QuorelTest::CellText(sheet, "C10"), QStringLiteral("Итого по этажу: "));
        QCOMPARE(QuorelTest::CellText(sheet, "A5"), QStringLiteral("1"));
        const auto& merges = sheet->Merges();
        CCellRange storey;
        CCellRange::Parse(QStringLiteral("A5:B10"), &storey);
        QVERIFY(std::find(merges.begin(), merges.end(), storey) != merges.end());
        QCOMPARE(QuorelTest::CellText(sheet, "A11"), QStringLiteral("Итого по объекту: "));
        QCOMPARE(QuorelTest::CellText(sheet, "O11"), QStringLiteral("2003"));
    }

    // The workbooks keep the numbers themselves; their cells show the
    // decimals of the pages.
    void workbookKeepsFullPrecision_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        // Step 1, one mode: the climate on rows 8 to 13, the mode's values on
        // row 73 of page 2, the norms from row 78.
        // The climate as the page's fields show it: the digits it has.
        QTest::newRow("design temperature") << 1 << "P8" << -26.0 << "0";
        QTest::newRow("heating season mean") << 1 << "P10" << -1.8 << "0.0";
        QTest::newRow("mode number") << 1 << "A73" << 1.0 << "0";
        // Results as results show: at most three decimals, no tail of zeros.
        QTest::newRow("dew point") << 1 << "O73" << 10.672843 << "0.000";
        QTest::newRow("degree-days") << 1 << "K73" << 4796.0 << "0";
        QTest::newRow("walls' resistance") << 1 << "N78" << 3.0786 << "0.000";
        // Below 1 with four significant digits, as the page shows it.
        QTest::newRow("windows' resistance") << 1 << "N94" << 0.5097 << "0.0000";
        // Step 2: one layer of 12.5 cm and 0.7 W/m K on rows 6-7, the
        // construction on row 8: R = 0.125 / 0.7 = 0.178571... m2 K/W.
        // The layer's conductivity and thickness as the layer picker shows
        // them (three and two decimals), the resistances as the trees.
        QTest::newRow("layer conductivity") << 2 << "K6" << 0.7 << "0.0";
        QTest::newRow("layer thickness") << 2 << "M6" << 12.5 << "0.0";
        QTest::newRow("layer resistance") << 2 << "N6" << 0.125 / 0.7 << "0.0000";
        QTest::newRow("construction resistance") << 2 << "N8" << 2.345678 << "0.000";
        QTest::newRow("construction coefficient") << 2 << "P8" << 1 / 2.345678 << "0.0000";
        // Step 3: one room of 1234.5678 W and 98.7654 W infiltration on row
        // 7, the group total on 8, the storey's on 9, the building's on 10.
        QTest::newRow("room heat loss") << 3 << "I7" << 1234.5678 << "0.00";
        QTest::newRow("room infiltration") << 3 << "L7" << 98.7654 << "0.00";
        QTest::newRow("room total") << 3 << "O7" << 1234.5678 + 98.7654 << "0.00";
        QTest::newRow("group total") << 3 << "O8" << 1234.5678 + 98.7654 << "0.00";
        QTest::newRow("building total") << 3 << "I10" << 1234.5678 << "0.00";
    }

    void workbookKeepsFullPrecision()
    {
        QFETCH(int, section);
        QFETCH(QString, cell);
        QFETCH(double, value);
        QFETCH(QString, format);
        std::function<void(IReportManager*)> writer;
        const CTab1Data step1 = Step1Data(1);
        CConstructionData wall(QStringLiteral("Стена"));
        wall.ConstructionKind = CConstructionData::KindWall;
        QuorelMaterialDatabase::CLayerData layer;
        layer.LayerMaterialID = 1;
        layer.LayerMaterial = QStringLiteral("Кирпич");
        layer.Thickness = 12.5;
        layer.Lambda = 0.7;
        wall.Layers.insert(layer);
        wall.ThermalResistanceReduced = {2.345678};
        wall.KHeatTransmission = {1 / 2.345678};
        const TConstructionSet walls = {wall};
        CGroupData group(1);
        group.Floor = QStringLiteral("1");
        group.GroupName = QStringLiteral("Квартира");
        CRoomData room(1);
        room.RoomName = QStringLiteral("Комната");
        room.CommonHeatLoss = 1234.5678;
        room.ExpenditureInfiltration = 98.7654;
        group.Rooms.insert(room);
        const TFloorGroups floors = GroupsByFloor({group});
        int pages = 1;
        switch (section)
        {
        case 1:
            pages = Step1ReportPageCount(step1);
            writer = [&step1](IReportManager* m) { WriteStep1Report(m, step1); };
            break;
        case 2:
            writer = [&walls](IReportManager* m) { WriteStep2Report(m, walls, {}, {}); };
            break;
        default:
            writer = [&floors](IReportManager* m) { WriteStep3Report(m, floors, true); };
            break;
        }
        CRecordingManager recorder(m_manager);
        CReportSource source;
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, section, pages, writer);
        QVERIFY(sheet);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        const QByteArray reference = cell.toLatin1();
        const auto* written = QuorelTest::CellAt(sheet, reference.constData());
        QVERIFY(written && written->isNumber);
        QVERIFY2(qFuzzyCompare(written->number, value),
                 qPrintable(QStringLiteral("%1 holds %2").arg(cell).arg(written->number, 0, 'g', 17)));
        QCOMPARE(written->NumberFormat(), format);
    }

    void step3LongReport()
    {
        // 6 storeys of 2 groups of 6 rooms, infiltration on: 6 * (1 + 2 * 9 + 1)
        // + 1 = 121 rows: page 1 holds 52, page 2 58, the rest goes to page 3.
        const TFloorGroups floors = Building(6, 2, 6);
        const int pages = Step3ReportPageCount(floors, true);
        QCOMPARE(pages, 3);
        QTemporaryDir dir;
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.writer = [&](IReportManager* m) { WriteStep3Report(m, floors, true); };
        const QString file = MakePdf(dir, source, recorder, 3, pages);
        QVERIFY(!file.isEmpty());
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, pages - 1);
        // building: 12 groups of rooms 1001..1006 (6021 W) and 600 W infiltration
        // each: 72252.00 + 7200.00 = 79452.00
        QVERIFY(recorder.Find(QStringLiteral("79452")));
        QVERIFY(recorder.Find(QStringLiteral("72252")));
        if (!NeedPdfTools())
            QSKIP("poppler-utils is not installed");
        QCOMPARE(QuorelTest::PdfPageCount(file), pages);
        QVERIFY(QuorelTest::PdfPageText(file, 1).contains(QStringLiteral("Теплопотери по группам помещений")));
        const QString last = QuorelTest::PdfPageText(file, pages);
        QVERIFY2(last.contains(QStringLiteral("Итого по объекту")), qPrintable(last));
        QVERIFY(last.contains(QStringLiteral("79452")));
    }

    // The print preview of the same section: as many pages as the count.
    void step3Preview()
    {
        const TFloorGroups floors = Building(6, 2, 6);
        const int pages = Step3ReportPageCount(floors, true);
        int shown = -1;
        QuorelTest::AnswerNextDialog(QStringLiteral("Print Preview"), [&shown](QDialog* dialog) {
            if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
                shown = widget->pageCount();
            dialog->reject();
        });
        CRecordingManager recorder(m_manager);
        CReportSource source;
        source.writer = [&](IReportManager* m) { WriteStep3Report(m, floors, true); };
        source.recorder = &recorder;
        m_manager->Reset();
        m_manager->GenerateReport(&source, ReportPreview, &m_project, 3, pages, false);
        QCOMPARE(shown, 3);
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
    }

    void step3LongWorkbook()
    {
        const TFloorGroups floors = Building(6, 2, 6);
        const int pages = Step3ReportPageCount(floors, true);
        CRecordingManager recorder(m_manager);
        CReportSource source;
        const CWorkbookSheet* sheet = MakeWorkbook(recorder, source, 3, pages, [&](IReportManager* m) {
            WriteStep3Report(m, floors, true);
        });
        QVERIFY2(recorder.Problems().isEmpty(), qPrintable(recorder.Problems()));
        QCOMPARE(recorder.newPages, pages - 1);
        // No merge of the sheet overlaps another, and the stamp of page 1
        // (rows 58 to 65) holds only the report manager's cells.
        const QString overlapping = OverlappingMerges(*sheet);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping));
        QCOMPARE(QuorelTest::CellText(sheet, "A60"), QStringLiteral("Изм."));
        for (const auto& w : recorder.written)
            QVERIFY(w.range.lastRow + 1 < 56 || w.page > 1);
    }
};

QTEST_MAIN(TestHeatLossReports)
#include "tst_heatloss_reports.moc"
