// The step pages of the heat-loss module driven headless: step 1 (climate of
// the project's settlement, modes and their norms), step 3 (building values,
// wind, groups, totals, reset) and the report buttons.

#include "FieldKeys.h"
#include "CQuorelHeatLoss.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "CellEditing.h"
#include "ClimateDatabase.h"
#include "HL_Xml.h"
#include "CommonDatabaseSet.h"
#include "IReportManager.h"
#include "ModalAnswerer.h"
#include "ModuleTest.h"
#include "ProjectChanges.h"
#include "ProjectFileText.h"
#include "QConstructionTree.h"
#include "ReportTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include "ReportSettings.h"

#include <QHeaderView>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace QuorelHeatLoss;

namespace
{

QuorelInterfaces::ProjectData Project()
{
    QuorelInterfaces::ProjectData project;
    project.CountryName = QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ");
    project.RegionName = QStringLiteral("Ленинградская область");
    project.settlementName = QStringLiteral("Санкт-Петербург");
    const char* names[] = {"Жилое многоквартирное", "Жилое одноквартирное", "Лечебное учреждение",
                           "Детское учреждение", "Гостиница, общежитие", "Общественное, АБК",
                           "Произв. с сухим и нормальным режимом", "Произв. с влажным и мокрым режимом",
                           "Произв. с теплоизбытками свыше 23 Вт/м3", "Сезонного пребывания"};
    for (int id = 1; id <= 10; ++id)
    {
        QuorelInterfaces::BuildingType type;
        type.Id = id;
        type.Name = QString::fromUtf8(names[id - 1]);
        project.buildingTypes.insert(type);
    }
    return project;
}

template <class T>
T* Child(QWidget* page, const char* name)
{
    T* child = page->findChild<T*>(QLatin1String(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// Types text into an edit as a user would and leaves it.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    edit->del();
    for (const QChar c : text) // one change per keystroke
        edit->insert(QString(c));
    QuorelTest::LeaveField(edit);
}

// Keeps the texts a report writer puts into the cells, in order, by range.
class CCellRecorder : public QuorelInterfaces::IReportManager
{
public:
    QList<QPair<QString, QString>> cells;

    QString Last(const QString& columns) const
    {
        for (int i = cells.size() - 1; i >= 0; --i)
            if (cells[i].first.startsWith(columns.left(1)) && cells[i].first.contains(columns.mid(1)))
                return cells[i].second;
        return QString();
    }

    void AddRef() override {}
    void Release() override {}
    void Reset() override { cells.clear(); }
    void NewPage() override {}
    void SetNotes(QString, QString, QString) override {}
    void SetPipeData(QString, double, double, double, double) override {}
    void GenerateReport(QuorelInterfaces::IReportData*, int, const QuorelInterfaces::ProjectData*, int, int,
                        bool) override
    {
    }
    void WriteCell(int, QString range, QString text, int, bool, bool, bool) override { cells.append({range, text}); }
    void DrawBorders(int, QString) override {}
    void InsertPicture(QString, QString, int, int) override {}
    void InsertPictureAt(QString, int, int, int, int) override {}
    int GetPageNumber() override { return 1; }
    int GetPageRows(int) override { return 65; }
    int GetZero(int value) override { return value; }
    int GetPageFirstRow(int) override { return 1; }
    void ShowReport() override {}
    void ResetPageNumber() override {}
};

// Group `id` with one room heated to 20 °C whose only element is a floor over
// an overlap towards 5 °C.
CGroupData FloorRoomGroup(unsigned id, double square, double k, double sanitaryAir, double infiltrationShare)
{
    CGroupData group(id);
    group.GroupName = QStringLiteral("Группа %1").arg(id);
    group.Floor = QStringLiteral("1");
    group.BuildingTypeId = 1;
    CRoomData room(1);
    room.RoomName = QStringLiteral("Комната %1").arg(id);
    room.Mode.TempInside = 20.0;
    room.ExpenditureSanitary = sanitaryAir;
    room.KInfiltration = infiltrationShare;
    CFloorData floor(1);
    floor.NormalFloor = true;
    floor.FloorDataOverlape = true;
    floor.FloorSquare = square;
    floor.KHeatTransfer1 = 1.0;
    floor.FloorK = k;
    floor.CalculatedTemperatureOuter = 5.0;
    room.Floors.insert(floor);
    group.Rooms.insert(room);
    return group;
}

// A project holding the module's element with the step-1 and step-3 data given.
QDomDocument ModuleDocument(const CTab1Data* tab1, const CTab3Data* tab3)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    QDomElement element = document.createElement(XmlNames::Module());
    root.appendChild(element);
    if (tab1)
    {
        QDomElement tab1Element = document.createElement(XmlNames::Tab1());
        element.appendChild(tab1Element);
        WriteTab1Data(document, tab1Element, *tab1);
    }
    if (tab3)
    {
        QDomElement tab3Element = document.createElement(XmlNames::Tab3());
        element.appendChild(tab3Element);
        WriteTab3Data(document, tab3Element, *tab3);
    }
    return document;
}

} // namespace

// Laid out on the fixture database without the report manager, its box
// forgotten; the report buttons' test places the manager itself.
class TestHeatLossPages : public QuorelTest::CModuleFixture<CQuorelHeatLoss>
{
    Q_OBJECT

public:
    TestHeatLossPages() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void init()
    {
        CModuleTest::init();
        m_project = Project();
        m_holder->SetClimateEdition(0);
    }

    // The climate of the project's settlement in both editions.
    void step1Climate_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("days");
        // The heating season is a count of days: shown whole.
        QTest::newRow("1999") << 0 << "-26" << "-1.8" << "220";
        QTest::newRow("2013") << 1 << "-24" << "-1.3" << "213";
    }

    void step1Climate()
    {
        QFETCH(int, edition);
        QFETCH(QString, temperature);
        QFETCH(QString, mean);
        QFETCH(QString, days);
        m_holder->SetClimateEdition(edition);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        page->done(1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_1")->text(), QStringLiteral("Санкт-Петербург"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), temperature);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_3")->text(), mean);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_4")->text(), days);

        // Typed values survive a refresh for the same settlement.
        TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("-30,5"));
        page->findChild<QPushButton*>(QStringLiteral("m_pAddModeBtn"))->click();
        QCOMPARE(page->m_Tab1Data.CalculatedTemp, -30.5);
        page->done(1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("-30.5"));
    }

    // The project's settlement missing from the edition: said once, the
    // climate of the place shown before does not stay, the page keeps working
    // with empty climate values; back to a known place it fills again.
    void step1SettlementMissingFromTheEdition()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        page->done(1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("-26"));

        m_project.settlementName = QStringLiteral("Гатчина");
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Населённый пункт проекта не найден в выбранной редакции"));
        page->done(1);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QVERIFY(QUOREL_ANSWERED_TEXT(0).contains(QStringLiteral("Гатчина")));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_1")->text(), QStringLiteral("Гатчина"));
        for (const char* name : {"lineEdit_2", "lineEdit_3", "lineEdit_4"})
            QCOMPARE(Child<QLineEdit>(page, name)->text(), QString());
        QVERIFY(!QuorelClimateDatabase::ClimateValueKnown(page->m_Tab1Data.CalculatedTemp));

        // Opened again: no second box; a value typed for the place stays.
        TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("-25"));
        Child<QPushButton>(page, "m_pAddModeBtn")->click();
        QCOMPARE(Child<QTableWidget>(page, "m_pModesTableWidget")->rowCount(), 1);
        page->done(1);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("-25"));

        m_project.settlementName = QStringLiteral("Санкт-Петербург");
        page->done(1);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("-26"));
    }

    // Modes: numbered 1, 2, 3, computed at once; the norms of Id 1 with
    // t = 20, phi = 55 and the 1999 climate of the fixture (D = 4796,
    // walls 3.0786, windows 0.5097) as worked out in tst_heatloss_norms.
    void step1Modes()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetTab1();
        page->done(1);
        auto* add = Child<QPushButton>(page, "m_pAddModeBtn");
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        for (int i = 0; i < 3; ++i)
            add->click();
        QCOMPARE(table->rowCount(), 3);
        QStringList numbers;
        for (const CModeData& mode : page->m_Tab1Data.Modes)
            numbers << QString::number(mode.ModeId);
        QCOMPARE(numbers, QStringList({"1", "2", "3"}));
        QCOMPARE(page->m_Tab1Data.Modes.begin()->Norms.BuildingType, QStringLiteral("Жилое многоквартирное"));

        // Temperature and humidity of row 1 (a decimal comma is a number).
        table->setCurrentCell(1, 2);
        table->item(1, 2)->setText(QStringLiteral("20"));
        table->item(1, 3)->setText(QStringLiteral("55,0"));
        const CModeData mode2 = *page->m_Tab1Data.Modes.find(CModeData(2));
        QCOMPARE(mode2.TempInside, 20.0);
        QCOMPARE(mode2.Humidity, 55.0);
        QVERIFY(std::fabs(mode2.Norms.Walls - 3.0786) < 1e-9);
        QVERIFY(std::fabs(mode2.Norms.Windows - 0.5097) < 1e-9);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_5")->text(), QStringLiteral("3.079"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_20")->text(), QStringLiteral("4796"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_11")->text(), QStringLiteral("0.55"));
        // Mode 1 keeps its values of t = 0: D = 1.8 * 220 = 396, walls
        // 0.00035 * 396 + 1.4 = 1.5386.
        QVERIFY(std::fabs(page->m_Tab1Data.Modes.begin()->Norms.Walls - 1.5386) < 1e-9);

        // A text that is not a number is refused and the value kept.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Температура, °С» (строка 2):"));
        table->item(1, 2)->setText(QStringLiteral("двадцать"));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).text,
                 QStringLiteral("«Температура, °С» (строка 2):\nЗначение \"двадцать\" не является числом!"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("20"));
        QCOMPARE(page->m_Tab1Data.Modes.find(CModeData(2))->TempInside, 20.0);

        // The building type of row 2 chosen in its selector.
        auto* combo = qobject_cast<QComboBox*>(table->cellWidget(2, 1));
        QVERIFY(combo);
        combo->setCurrentText(QStringLiteral("Произв. с теплоизбытками свыше 23 Вт/м3"));
        QCOMPARE(page->m_Tab1Data.Modes.find(CModeData(3))->Norms.BuildingType,
                 QStringLiteral("Произв. с теплоизбытками свыше 23 Вт/м3"));

        // Deleting mode 2 asks; the next mode added takes number 2 again.
        table->setCurrentCell(1, 2);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление режима?"));
        Child<QPushButton>(page, "m_pDelModeBtn")->click();
        QCOMPARE(table->rowCount(), 2);
        QVERIFY(page->m_Tab1Data.Modes.find(CModeData(2)) == page->m_Tab1Data.Modes.end());
        add->click();
        QVERIFY(page->m_Tab1Data.Modes.find(CModeData(2)) != page->m_Tab1Data.Modes.end());
    }

    // Every mode shows its number under «№», the number the room dialog's
    // mode list names it by: after a mode is deleted and another added, the
    // rows read 1, 3, 2 and no row counter beside them says otherwise.
    void step1ModesShowTheirNumbers()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetTab1();
        page->done(1);
        auto* add = Child<QPushButton>(page, "m_pAddModeBtn");
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        for (int i = 0; i < 3; ++i)
            add->click();
        table->setCurrentCell(1, 2);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление режима?"));
        Child<QPushButton>(page, "m_pDelModeBtn")->click();
        add->click();
        page->resize(1000, 700);
        page->show();
        QCoreApplication::processEvents();

        QVERIFY(table->horizontalHeaderItem(0));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("№"));
        QVERIFY2(!table->isColumnHidden(0), "the number column is hidden");
        const int needed = table->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("№"));
        QVERIFY2(table->columnWidth(0) > needed, "the «№» header is cut");
        QVERIFY2(!table->verticalHeader()->isVisible(), "a row counter shows beside the modes' numbers");
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row)
        {
            QVERIFY2(table->item(row, 0), qPrintable(QStringLiteral("row %1 has no number").arg(row + 1)));
            shown << table->item(row, 0)->text();
        }
        QCOMPARE(shown, QStringList({"1", "3", "2"}));
        page->hide();
    }

    // A mode's row keeps the mode's number: a value typed in the row and the
    // row deleted reach that mode even where the number cell's text says
    // another (1 shown over mode 3's row, 3 over mode 1's).
    void step1ModeFoundByItsNumberNotByItsText()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetTab1();
        page->done(1);
        auto* add = Child<QPushButton>(page, "m_pAddModeBtn");
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        for (int i = 0; i < 3; ++i)
            add->click();
        QCOMPARE(table->rowCount(), 3);
        table->item(0, 0)->setText(QStringLiteral("3"));
        table->item(2, 0)->setText(QStringLiteral("1"));

        table->setCurrentCell(0, 2);
        table->item(0, 2)->setText(QStringLiteral("18"));
        QCOMPARE(page->m_Tab1Data.Modes.find(CModeData(1))->TempInside, 18.0);
        QCOMPARE(page->m_Tab1Data.Modes.find(CModeData(3))->TempInside, 0.0);

        table->setCurrentCell(2, 2);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление режима?"));
        Child<QPushButton>(page, "m_pDelModeBtn")->click();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QStringList numbers;
        for (const CModeData& mode : page->m_Tab1Data.Modes)
            numbers << QString::number(mode.ModeId);
        QCOMPARE(numbers, QStringList({"1", "2"}));
        QCOMPARE(table->rowCount(), 2);
    }

    // The modes' rows taken out of the table (a mode deleted, the page shown
    // again) take their building-type selectors with them: an editor opened
    // later over a mode's cell, even one made where a selector was, is
    // closed when its edit ends, so every value typed after it reaches its
    // cell and its mode. A table that still counted a selector among its
    // own widgets would take such an editor for it and leave it open. The
    // first temperature editor is made in a removed selector's memory, on
    // purpose. Typed into both modes left: 18.5 °C and 45.5 %.
    void step1ModeCellsTakeTypedValuesAfterRowsRemoved_data()
    {
        QTest::addColumn<QString>("removal");
        QTest::newRow("a mode deleted") << QStringLiteral("deleted");
        QTest::newRow("the page shown again") << QStringLiteral("shown");
    }

    void step1ModeCellsTakeTypedValuesAfterRowsRemoved()
    {
        QFETCH(QString, removal);
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetTab1();
        page->done(1);
        page->resize(980, 700);
        page->show();
        const auto hide = qScopeGuard([page] { page->hide(); });
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        for (int i = 0; i < (removal == QLatin1String("deleted") ? 3 : 2); ++i)
            Child<QPushButton>(page, "m_pAddModeBtn")->click();
        // The selector of the last row: taken out in both cases.
        QPointer<QWidget> gone = table->cellWidget(table->rowCount() - 1, 1);
        QVERIFY(qobject_cast<QComboBox*>(gone.data()));
        auto* inPlace = new QuorelTest::CEditorInPlace(gone.data(), table);
        table->setItemDelegateForColumn(CTab_01::ColumnTemperature, inPlace);
        if (removal == QLatin1String("deleted"))
        {
            table->setCurrentCell(1, CTab_01::ColumnTemperature);
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление режима?"));
            Child<QPushButton>(page, "m_pDelModeBtn")->click();
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Подтверждаете удаление режима?")});
        }
        else
        {
            page->done(1);
            page->show();
            page->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(page));
        }
        QCOMPARE(table->rowCount(), 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QUOREL_RESERVE_PLACE(inPlace);
        // Typed twice over: every editor made after the selectors went is
        // closed when its edit ends.
        for (int pass = 0; pass < 2; ++pass)
            for (int row : {0, 1})
                for (const auto& typed : {std::make_pair(int(CTab_01::ColumnTemperature), QStringLiteral("18.5")),
                                          std::make_pair(int(CTab_01::ColumnHumidity), QStringLiteral("45.5"))})
                {
                    QVERIFY(QuorelTest::TypeIntoCell(table, row, typed.first, typed.second));
                    QCOMPARE(table->item(row, typed.first)->text(), typed.second);
                    QVERIFY(!QuorelTest::CellEditor(table, row, typed.first));
                }
        QVERIFY(inPlace->Placed());
        QCOMPARE(page->m_Tab1Data.Modes.size(), std::size_t(2));
        for (const CModeData& mode : page->m_Tab1Data.Modes)
        {
            QCOMPARE(mode.TempInside, 18.5);
            QCOMPARE(mode.Humidity, 45.5);
        }
    }

    // The step-1 report prints each number as the page shows it, and the
    // page shows it the same before and after the project is saved and
    // opened again: a mode of 20 °C and 55 % on the fixture's climate (D =
    // 4796, walls 3.0786 shown 3.08, windows 0.5097 shown with four
    // significant digits, as tst_heatloss_norms works them out).
    void step1ReportShowsWhatThePageShows()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetTab1();
        page->done(1);
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        Child<QPushButton>(page, "m_pAddModeBtn")->click();
        table->setCurrentCell(0, CTab_01::ColumnTemperature);
        table->item(0, CTab_01::ColumnTemperature)->setText(QStringLiteral("20"));
        table->item(0, CTab_01::ColumnHumidity)->setText(QStringLiteral("55"));
        table->setCurrentCell(0, CTab_01::ColumnHumidity);

        // The page's fields of the mode, by the norm's line in the report.
        const struct
        {
            const char* edit;
            const char* line;
        } norms[] = {
            {"lineEdit_5", "Стены наружные"},
            {"lineEdit_6", "Покрытия"},
            {"lineEdit_7", "Окна и балконные двери"},
            {"lineEdit_8", "Фонари зенитные"},
            {"lineEdit_9", "Витрины и витражи"},
            {"lineEdit_10", "Двери первого этажа"},
            {"lineEdit_11", "Двери этажей выше первого"},
            {"lineEdit_12", "Перекрытия чердачные"},
            {"lineEdit_13", "Перекрытия над проездами"},
            {"lineEdit_14", "Перекрытия над подвалами, сообщающимися с наружным воздухом"},
            {"lineEdit_15", "Перекрытия над неотапливаемыми подвалами со световыми проемами"},
            {"lineEdit_16", "Перекрытия над неотапливаемыми подвалами без световых проемов"},
            {"lineEdit_17", "Перекрытия над неотапливаемыми техподпольями"},
            {"lineEdit_18", "Ворота"},
        };
        const auto shown = [&] {
            QStringList texts{table->item(0, CTab_01::ColumnTemperature)->text(),
                              table->item(0, CTab_01::ColumnHumidity)->text(),
                              Child<QLineEdit>(page, "lineEdit_20")->text(),
                              Child<QLineEdit>(page, "lineEdit_19")->text()};
            for (const auto& norm : norms)
                texts << Child<QLineEdit>(page, norm.edit)->text();
            return texts;
        };
        const QStringList before = shown();
        QCOMPARE(before.mid(0, 3), (QStringList{"20", "55", "4796"}));
        QCOMPARE(before.value(4), QStringLiteral("3.079"));
        QCOMPARE(before.value(6), QStringLiteral("0.5097"));

        // Saved and opened again: the same texts.
        QTemporaryDir dir;
        const QString path = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("modes.xml")));
        QVERIFY(!path.isEmpty());
        QVERIFY(QuorelTest::LoadProject(*module, path));
        page->done(1);
        table->setCurrentCell(0, CTab_01::ColumnHumidity);
        QCOMPARE(shown(), before);

        // The report's cells: the mode's row (temperature, humidity,
        // degree-days, dew point in that order after the mode number) and
        // each norm's value in the cell after its name.
        CCellRecorder report;
        page->WriteReport(&report);
        QStringList printed;
        int row = -1;
        for (int i = 0; i < report.cells.size(); ++i)
            if (report.cells[i].second == QStringLiteral("Режим"))
                row = i;
        QVERIFY(row >= 0);
        // Headers of the four other columns, then the number and its values.
        for (int i = row + 5; i < row + 10 && i < report.cells.size(); ++i)
            printed << report.cells[i].second;
        QCOMPARE(printed.value(0), QStringLiteral("1"));
        QStringList expected{before.value(0), before.value(1), before.value(2), before.value(3)};
        QCOMPARE(printed.mid(1), expected);
        for (int n = 0; n < int(sizeof(norms) / sizeof(norms[0])); ++n)
        {
            int at = -1;
            for (int i = 0; i + 1 < report.cells.size(); ++i)
                if (report.cells[i].second == QString::fromUtf8(norms[n].line))
                    at = i;
            QVERIFY2(at >= 0, norms[n].line);
            QCOMPARE(report.cells[at + 1].second, before.value(4 + n));
        }
    }

    // Every row has its selector and is computed, however many there are.
    void step1ManyModes()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetTab1();
        page->done(1);
        auto* add = Child<QPushButton>(page, "m_pAddModeBtn");
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        for (int i = 0; i < 60; ++i)
            add->click();
        QCOMPARE(table->rowCount(), 60);
        auto* combo = qobject_cast<QComboBox*>(table->cellWidget(55, 1));
        QVERIFY(combo);
        table->item(55, 2)->setText(QStringLiteral("20"));
        const CModeData& mode = *page->m_Tab1Data.Modes.find(CModeData(56));
        // D = 4796: walls 3.0786 for Id 1
        QVERIFY(std::fabs(mode.Norms.Walls - 3.0786) < 1e-9);
        combo->setCurrentIndex(8); // Id 9: walls 46 / 104.4
        QVERIFY(std::fabs(page->m_Tab1Data.Modes.find(CModeData(56))->Norms.Walls - 46.0 / 104.4) < 1e-9);
    }

    void step1AddWithoutBuildingTypes()
    {
        m_project.buildingTypes.clear();
        ModulePtr module = LaidOut();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не было добавлено ни одного здания!"));
        Child<QPushButton>(module->GetTab1(), "m_pAddModeBtn")->click();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QVERIFY(QUOREL_ANSWERED_DIALOG(0).text.startsWith(QStringLiteral("Не было добавлено ни одного здания!")));
        QVERIFY(module->GetModes().Modes.empty());
    }

    void step1ResetClearsScreen()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetTab1();
        page->done(1);
        Child<QPushButton>(page, "m_pAddModeBtn")->click();
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        table->setCurrentCell(0, 2);
        table->item(0, 2)->setText(QStringLiteral("20"));
        QVERIFY(!Child<QLineEdit>(page, "lineEdit_5")->text().isEmpty());
        module->ResetData();
        QCOMPARE(table->rowCount(), 0);
        // A new project holds no climate: the page shows the settlement's
        // from the database, and none of it is the project's.
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_1")->text(), QStringLiteral("Санкт-Петербург"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("-26"));
        QVERIFY(page->m_Tab1Data.BuildingRegion.isEmpty());
        QVERIFY(!QuorelClimateDatabase::ClimateValueKnown(page->m_Tab1Data.CalculatedTemp));
        QVERIFY(!module->IsModified());
        QVERIFY(Child<QLineEdit>(page, "lineEdit_5")->text().isEmpty());
        QVERIFY(Child<QLineEdit>(page, "lineEdit_19")->text().isEmpty());
    }

    // A project opened shows the current mode's dew point, degree-days and
    // required resistances at once, as stored (nothing recalculated: the
    // stored dew point 9.30 is not what 20 °C and 55 % give), without a
    // click and without a change; the mode made current by the keyboard
    // shows its own, and a refresh keeps the current mode.
    void step1ResultsShownOnOpening()
    {
        CTab1Data tab1;
        tab1.BuildingRegion = QStringLiteral("Санкт-Петербург");
        tab1.CalculatedTemp = -26.0;
        tab1.AverTempHeatingSeason = -1.8;
        tab1.HeatingSeason = 220.0;
        for (unsigned id : {1u, 2u})
        {
            CModeData mode(id);
            mode.TempInside = 20.0;
            mode.Humidity = 55.0;
            mode.DewPoint = id == 1 ? 9.3 : 7.25;
            mode.DayDegreesHeatingSeason = id == 1 ? 4796.0 : 4356.0;
            mode.Norms.BuildingType = QStringLiteral("Жилое многоквартирное");
            mode.Norms.Walls = id == 1 ? 3.0786 : 2.9246;
            mode.Norms.Windows = 0.5097;
            tab1.Modes.insert(mode);
        }
        QDomDocument document = ModuleDocument(&tab1, nullptr);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(module->LoadData(&document));
        CTab_01* page = module->GetTab1();
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_19")->text(), QStringLiteral("9.3"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_20")->text(), QStringLiteral("4796"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_5")->text(), QStringLiteral("3.079"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_7")->text(), QStringLiteral("0.5097"));
        QVERIFY(!module->IsModified());
        QCOMPARE(page->m_Tab1Data.Modes.begin()->DewPoint, 9.3);

        table->setCurrentCell(1, 2);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_19")->text(), QStringLiteral("7.25"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_5")->text(), QStringLiteral("2.925")); // 2.9246
        page->done(1);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_20")->text(), QStringLiteral("4356"));
        QVERIFY(!module->IsModified());
        QCOMPARE(std::next(page->m_Tab1Data.Modes.begin())->DewPoint, 7.25);
    }

    // A mode's stored building type the project lacks stays the mode's, is
    // said once as the project opens (its value, element and attribute) and
    // shown marked in its selector: a value of the mode changed calculates
    // nothing with a type put in its place; a type of the project chosen
    // (with the keys, as a user chooses) is the mode's and calculated; the
    // stored type chosen back gives the mode its stored norms and unmarks it.
    // Norms of "Жилое многоквартирное" at t = 20, phi = 55 with the loaded
    // climate (−1.8 °C, 220 days): D = (20 + 1.8) · 220 = 4796, walls
    // 0.00035 · 4796 + 1.4 = 3.0786.
    void step1StoredTypeTheProjectLacks()
    {
        CTab1Data tab1;
        tab1.BuildingRegion = QStringLiteral("Санкт-Петербург");
        tab1.CalculatedTemp = -26.0;
        tab1.AverTempHeatingSeason = -1.8;
        tab1.HeatingSeason = 220.0;
        CModeData stored(1);
        stored.TempInside = 20.0;
        stored.Humidity = 55.0;
        stored.DewPoint = 9.3;
        stored.DayDegreesHeatingSeason = 4796.0;
        stored.Norms.BuildingType = QStringLiteral("Склад");
        stored.Norms.Walls = 2.5;
        stored.Norms.Windows = 0.4;
        tab1.Modes.insert(stored);
        QDomDocument document = ModuleDocument(&tab1, nullptr);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::ExpectMessageBox(QStringLiteral("Проект хранит назначение здания, которого нет в списке назначений "
                                                    "проекта:\n\"Склад\" (элемент QuorelHeatLoss/Tab1Data/Mode/"
                                                    "BuildingType, атрибут value)\n"));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        CTab_01* page = module->GetTab1();
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        auto* combo = qobject_cast<QComboBox*>(table->cellWidget(0, 1));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("Склад (нет в базе)"));
        QCOMPARE(combo->currentIndex(), combo->count() - 1);
        QVERIFY(!module->IsModified());

        // The temperature changed: nothing calculated, the type kept.
        table->setCurrentCell(0, 2);
        table->item(0, 2)->setText(QStringLiteral("21"));
        const CModeData* mode = &*page->m_Tab1Data.Modes.find(CModeData(1));
        QCOMPARE(mode->TempInside, 21.0);
        QCOMPARE(mode->Norms.BuildingType, QStringLiteral("Склад"));
        QCOMPARE(mode->Norms.Walls, 2.5);
        table->item(0, 2)->setText(QStringLiteral("20"));
        QVERIFY(!module->IsModified());

        // A type of the project chosen.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        mode = &*page->m_Tab1Data.Modes.find(CModeData(1));
        QCOMPARE(mode->Norms.BuildingType, QStringLiteral("Жилое многоквартирное"));
        QVERIFY(std::fabs(mode->Norms.Walls - 3.0786) < 1e-9);
        QVERIFY(module->IsModified());

        // The stored type chosen back.
        QTest::keyClick(combo, Qt::Key_End);
        mode = &*page->m_Tab1Data.Modes.find(CModeData(1));
        QCOMPARE(mode->Norms.BuildingType, QStringLiteral("Склад"));
        QCOMPARE(mode->Norms.Walls, 2.5);
        QCOMPARE(mode->Norms.Windows, 0.4);
        QCOMPARE(mode->DewPoint, 9.3);
        QVERIFY(!module->IsModified());
    }

    // Step 3: the settlement's wind (2.7 m/s in 1999, limited to 5), step 1's
    // design temperature, the wind row hidden without infiltration.
    void step3Refresh()
    {
        ModulePtr module = LaidOut();
        module->GetTab1()->done(1); // -26 from the database
        CTab_03* page = module->GetTab3();
        page->done(1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_1")->text(), QStringLiteral("-26"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_3")->text(), QStringLiteral("5"));
        // Shown, not yet the project's.
        QCOMPARE(page->ShownWindVelocity(), 5.0);
        QVERIFY(!QuorelClimateDatabase::ClimateValueKnown(page->m_Tab3Data.WindVelocity));
        QVERIFY(Child<QLineEdit>(page, "lineEdit_3")->isHidden());
        // A new project has no building height: infiltration turned on names it.
        QuorelTest::ExpectMessageBox(module->GetMessage()->GetText(kMessageNoBuildingHeight));
        Child<QCheckBox>(page, "m_pInfiltrationChB")->setChecked(true);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{module->GetMessage()->GetText(kMessageNoBuildingHeight)});
        QCOMPARE(page->m_Tab3Data.Infiltration, 1);
        // The first change takes them in: 3463 / 247 = 14.0202 N/m3.
        QCOMPARE(page->m_Tab3Data.WindVelocity, 5.0);
        QCOMPARE(page->m_Tab3Data.CalculatedTempStreet, -26.0);
        QVERIFY(std::fabs(page->m_Tab3Data.AirSpecificGravityOut - 3463.0 / 247.0) < 1e-9);
        QVERIFY(!Child<QLineEdit>(page, "lineEdit_3")->isHidden());
        Child<QCheckBox>(page, "m_pPanelBuildingChB")->setChecked(true);
        QCOMPARE(page->m_Tab3Data.PanelBuilding, 2);
        // A height below 10 m counts as 10 m: k = 1.0 for any wind.
        TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("6"));
        QCOMPARE(page->m_Tab3Data.BuildingHeight, 6.0);
        QCOMPARE(page->m_Tab3Data.VelocityPressure, 1.0);
    }

    // Ticking the infiltration shows the wind row in the place it kept while
    // hidden: the groups table, its buttons and the total do not move.
    void step3TableStaysWhenInfiltrationTicked()
    {
        ModulePtr module = LaidOut();
        CTab_03* page = module->GetTab3();
        page->m_Tab3Data.BuildingHeight = 12.0; // nothing missing to say
        page->Refresh();
        page->resize(980, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto* table = Child<QTableWidget>(page, "m_pGroupsTable");
        auto* add = Child<QPushButton>(page, "m_pAddGroupBtn");
        auto* total = Child<QLineEdit>(page, "lineEdit_4");
        auto* wind = Child<QLineEdit>(page, "lineEdit_3");
        auto place = [page](QWidget* widget) { return QRect(widget->mapTo(page, QPoint()), widget->size()); };
        const QRect tableBefore = place(table);
        const QRect addBefore = place(add);
        const QRect totalBefore = place(total);
        QVERIFY(wind->isHidden());
        auto* box = Child<QCheckBox>(page, "m_pInfiltrationChB");
        for (bool ticked : {true, false, true})
        {
            box->setChecked(ticked);
            QApplication::processEvents();
            QCOMPARE(wind->isVisible(), ticked);
            QCOMPARE(place(table), tableBefore);
            QCOMPARE(place(add), addBefore);
            QCOMPARE(place(total), totalBefore);
        }
        // The wind row shown lies above the groups, not over them.
        QVERIFY(place(wind).bottom() < tableBefore.top());
        page->hide();
    }

    // Step 3 shows a stored building height with the digits it has: 0.005 m
    // is not shown as 0.01.
    void step3HeightKeepsItsDigits()
    {
        ModulePtr module = LaidOut();
        CTab_03* page = module->GetTab3();
        page->m_Tab3Data.BuildingHeight = 0.005;
        page->done(1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("0.005"));
        page->m_Tab3Data.BuildingHeight = 12.5;
        page->done(1);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("12.5"));
    }

    // Opening a project, showing the three pages and printing change
    // nothing: the pages show the settlement's climate where the project
    // lacks it, but a save writes the element as it was read (no place, no
    // climate, no outdoor air values) and nothing counts as modified.
    // The user's first change takes the shown climate in.
    void visitingPagesChangesNothing()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelProjectManager/></root>")));
        QVERIFY(module->LoadData(&document));
        QVERIFY(!module->IsModified());
        QTemporaryDir dir;
        auto save = [&](const QString& name) {
            const QString path = dir.filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return QByteArray();
            file.close();
            if (!module->SaveData(path))
                return QByteArray();
            QFile written(path);
            return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
        };
        const QByteArray opened = save(QStringLiteral("opened.xml"));
        QVERIFY(!opened.isEmpty());
        // Every value element is written; the values the project does not
        // hold yet with an empty value.
        QVERIFY(opened.contains("<BuildingRegion value=\"\"/>"));
        QVERIFY(opened.contains("<AirDensityOut value=\"\"/>"));
        QVERIFY(opened.contains("<CalculatedTemp value=\"\"/>"));
        QVERIFY(opened.contains("<AverTempHeatingSeason value=\"\"/>"));

        CTab_01* step1 = module->GetTab1();
        CTab_03* step3 = module->GetTab3();
        step1->done(1);
        module->GetTab2()->done(1);
        step3->done(1);
        QCOMPARE(Child<QLineEdit>(step1, "lineEdit_1")->text(), QStringLiteral("Санкт-Петербург"));
        QCOMPARE(Child<QLineEdit>(step1, "lineEdit_2")->text(), QStringLiteral("-26"));
        QCOMPARE(Child<QLineEdit>(step3, "lineEdit_1")->text(), QStringLiteral("-26"));
        QCOMPARE(Child<QLineEdit>(step3, "lineEdit_3")->text(), QStringLiteral("5"));
        CCellRecorder report;
        step1->WriteReport(&report);
        step3->GetReportPageCount(&report);
        step3->WriteReport(&report);
        QVERIFY(!module->IsModified());
        QCOMPARE(save(QStringLiteral("visited.xml")), opened);

        // A mode added: step 1's climate is the project's now.
        Child<QPushButton>(step1, "m_pAddModeBtn")->click();
        QVERIFY(module->IsModified());
        QCOMPARE(step1->m_Tab1Data.BuildingRegion, QStringLiteral("Санкт-Петербург"));
        QCOMPARE(step1->m_Tab1Data.CalculatedTemp, -26.0);
        // The infiltration ticked: step 3's outdoor values are the project's
        // (the building height not given is said).
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не задана высота здания до карниза!"));
        Child<QCheckBox>(step3, "m_pInfiltrationChB")->setChecked(true);
        QCOMPARE(step3->m_Tab3Data.CalculatedTempStreet, -26.0);
        QCOMPARE(step3->m_Tab3Data.WindVelocity, 5.0);
        QVERIFY(std::fabs(step3->m_Tab3Data.AirSpecificGravityOut - 3463.0 / 247.0) < 1e-9);
        const QByteArray changed = save(QStringLiteral("changed.xml"));
        QVERIFY(changed.contains(
            QuorelAuxiliary::ToProjectFileBytes(QStringLiteral("<BuildingRegion value=\"Санкт-Петербург\"/>"))));
        QVERIFY(changed.contains("<AirDensityOut value=\"1.4"));
        QVERIFY(!module->IsModified());

        // Opened again and shown: the same element.
        QDomDocument again;
        QVERIFY(again.setContent(QStringLiteral("<root>") + QuorelAuxiliary::FromProjectFileBytes(changed)
                                 + QStringLiteral("</root>")));
        QVERIFY(module->LoadData(&again));
        step1->done(1);
        step3->done(1);
        QVERIFY(!module->IsModified());
        QCOMPARE(save(QStringLiteral("again.xml")), changed);
    }

    // Every change the user makes on the three pages (and through their
    // dialogs and the construction trees) marks the project changed at once
    // without writing the module's element; a cancelled dialog marks
    // nothing. The exact comparison agrees.
    void userChangesAreSaidWithoutWriting_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("changes");
        for (const char* action : {"climate typed", "mode added", "mode temperature", "mode type", "mode deleted",
                                   "height typed", "wind typed", "infiltration", "panel building", "group added",
                                   "group changed", "group deleted", "construction added", "layer deleted"})
            QTest::newRow(action) << QString::fromUtf8(action) << true;
        for (const char* action : {"group dialog cancelled", "layer picker cancelled", "mode refused"})
            QTest::newRow(action) << QString::fromUtf8(action) << false;
    }

    void userChangesAreSaidWithoutWriting()
    {
        QFETCH(QString, action);
        QFETCH(bool, changes);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* step1 = module->GetTab1();
        CTab_03* step3 = module->GetTab3();
        CModeData mode(1);
        mode.TempInside = 20.0;
        mode.Norms.BuildingType = QStringLiteral("Жилое многоквартирное");
        step1->m_Tab1Data.Modes.insert(mode);
        CGroupData group(1);
        group.GroupName = QStringLiteral("Жилое многоквартирное");
        group.Floor = QStringLiteral("1");
        group.FloorNumber = 1;
        group.BuildingTypeId = 1;
        group.BuildingTypeName = group.GroupName;
        group.Rooms.insert(CRoomData(1));
        step3->m_Tab3Data.Groups.insert(group);
        step3->m_Tab3Data.Infiltration = 1;
        CConstructionData wall(QStringLiteral("Стена 1"));
        wall.Layers.insert(QuorelMaterialDatabase::CLayerData(1, QStringLiteral("a: b"), 20.0, 0.5));
        CalculateConstruction(wall);
        module->m_wallConstructions.insert(wall);
        // Saved: the project as the file holds it.
        QTemporaryDir dir;
        QVERIFY(module->SaveData(dir.filePath(QStringLiteral("project.xml"))));
        step1->done(1);
        module->GetTab2()->done(1);
        step3->done(1);
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());

        QSignalSpy said(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();
        auto* modes = Child<QTableWidget>(step1, "m_pModesTableWidget");
        auto* groups = Child<QTableWidget>(step3, "m_pGroupsTable");
        QConstructionTree* walls = module->GetTab2()->GetWallTree();
        if (action == "climate typed")
            TypeInto(Child<QLineEdit>(step1, "lineEdit_2"), QStringLiteral("-27,5"));
        else if (action == "mode added")
            Child<QPushButton>(step1, "m_pAddModeBtn")->click();
        else if (action == "mode temperature")
            modes->item(0, 2)->setText(QStringLiteral("18"));
        else if (action == "mode type")
            qobject_cast<QComboBox*>(modes->cellWidget(0, 1))->setCurrentIndex(2);
        else if (action == "mode refused")
        {
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Температура, °С» (строка 1):"));
            modes->item(0, 2)->setText(QStringLiteral("тепло"));
        }
        else if (action == "mode deleted")
        {
            modes->setCurrentCell(0, 2);
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление режима?"));
            Child<QPushButton>(step1, "m_pDelModeBtn")->click();
        }
        else if (action == "height typed")
            TypeInto(Child<QLineEdit>(step3, "lineEdit_2"), QStringLiteral("30"));
        else if (action == "wind typed")
            TypeInto(Child<QLineEdit>(step3, "lineEdit_3"), QStringLiteral("7"));
        else if (action == "infiltration")
            Child<QCheckBox>(step3, "m_pInfiltrationChB")->setChecked(false);
        else if (action == "panel building")
            Child<QCheckBox>(step3, "m_pPanelBuildingChB")->setChecked(true);
        else if (action == "group added" || action == "group dialog cancelled" || action == "group changed")
        {
            if (action == "group dialog cancelled")
                QuorelTest::RejectNextDialog(QStringLiteral("Группа помещений"));
            else
                QuorelTest::AnswerNextDialog(QStringLiteral("Группа помещений"), 
                    [](QDialog* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("m_pOkBtn"))->click(); });
            groups->setCurrentCell(0, 1);
            Child<QPushButton>(step3, action == "group changed" ? "m_pModGroupBtn" : "m_pAddGroupBtn")->click();
        }
        else if (action == "group deleted")
        {
            groups->setCurrentCell(0, 1);
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes,
                                             QStringLiteral("Подтверждаете удаление группы помещений?"));
            Child<QPushButton>(step3, "m_pDelGroupBtn")->click();
        }
        else if (action == "construction added")
        {
            QuorelTest::AnswerNextDialog(QStringLiteral("Конструкция"), [](QDialog* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Стена 2"));
                dialog->findChild<QPushButton*>(QStringLiteral("m_pOkBtn"))->click();
            });
            walls->OnAddConstruction();
        }
        else if (action == "layer deleted")
        {
            walls->setCurrentItem(walls->topLevelItem(0)->child(0));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление слоя?"));
            walls->OnDelLayer();
        }
        else if (action == "layer picker cancelled")
        {
            walls->setCurrentItem(walls->topLevelItem(0));
            QuorelTest::RejectNextDialog(QStringLiteral("Параметры слоя"));
            walls->OnAddLayer();
        }
        else
            QFAIL("unknown action");

        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
        QCOMPARE(module->HasChanges(), changes);
        QCOMPARE(said.count() > 0, changes);
        QCOMPARE(module->IsModified(), changes);
    }

    // Climate typed on step 1 reaches the project without any other edit.
    void typedClimateIsSaved()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* step1 = module->GetTab1();
        step1->done(1);
        QVERIFY(!module->IsModified());
        TypeInto(Child<QLineEdit>(step1, "lineEdit_2"), QStringLiteral("-27,5"));
        QVERIFY(module->IsModified());
        QCOMPARE(step1->m_Tab1Data.CalculatedTemp, -27.5);
        QCOMPARE(step1->m_Tab1Data.HeatingSeason, 220.0); // the rest of the shown climate with it
    }

    // The step-1 report names the norm of the active climate edition.
    void step1ReportNamesTheEdition_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("norm");
        QTest::newRow("1999") << 0 << QStringLiteral("СНиП 23-01-99*");
        QTest::newRow("2013") << 1 << QStringLiteral("СП 131.13330.2012");
    }

    void step1ReportNamesTheEdition()
    {
        QFETCH(int, edition);
        QFETCH(QString, norm);
        m_holder->SetClimateEdition(edition);
        ModulePtr module = LaidOut();
        module->GetTab1()->done(1);
        CCellRecorder report;
        module->GetTab1()->WriteReport(&report);
        QStringList texts;
        for (const auto& cell : report.cells)
            texts << cell.second;
        QVERIFY2(texts.contains(QStringLiteral("Расчетные климатические характеристики приняты по %1.").arg(norm)),
                 qPrintable(texts.join(QLatin1Char('\n'))));
    }

    // Ticking and unticking "Учитывать инфильтрацию" recalculates the rooms,
    // the groups, the building total and the step-3 report. Design outdoor
    // temperature -26 °C (1999 edition): rho = 3463 / 247 / 9.81 = 1.4291787 kg/m3.
    // Group 1: floor 12 m2, n 1, k 0.5: (20 - 5) * 12 * 0.5 = 90 W; no sanitary
    //   air, share 0.25 of the loss: 22.5 W for the infiltrating air.
    // Group 2: floor 20 m2, n 1, k 0.4: 15 * 20 * 0.4 = 120 W; sanitary air
    //   30 m3/h: 0.28 * 30 * 1.4291787 * (20 + 26) = 552.2346 W.
    // With infiltration: 112.50 + 672.23 = 784.73 W (infiltration 22.50 + 552.23
    // = 574.73 W); without: 90.00 + 120.00 = 210.00 W.
    void step3InfiltrationRecalculates()
    {
        ModulePtr module = LaidOut();
        module->GetTab1()->done(1); // -26 °C
        CTab_03* page = module->GetTab3();
        page->m_Tab3Data.Groups.insert(FloorRoomGroup(1, 12.0, 0.5, 0.0, 0.25));
        page->m_Tab3Data.Groups.insert(FloorRoomGroup(2, 20.0, 0.4, 30.0, 0.0));
        page->done(1);
        auto* table = Child<QTableWidget>(page, "m_pGroupsTable");
        auto* total = Child<QLineEdit>(page, "lineEdit_4");
        auto* box = Child<QCheckBox>(page, "m_pInfiltrationChB");
        // Showing the page recalculates nothing: the groups as stored.
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("0"));
        page->RecalculateGroups();
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("90"));
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("120"));
        QCOMPARE(total->text(), QStringLiteral("210"));

        CCellRecorder report;
        for (bool ticked : {true, false, true})
        {
            if (ticked) // the building height not given is said
                QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                                 QStringLiteral("Не задана высота здания до карниза!"));
            box->setChecked(ticked);
            QCOMPARE(QuorelTest::PendingAnswers(), 0);
            QCOMPARE(page->m_Tab3Data.Infiltration, ticked ? 1 : 0);
            const CRoomData& room2 = *page->m_Tab3Data.Groups.find(CGroupData(2))->Rooms.begin();
            QVERIFY(std::fabs(room2.ExpenditureInfiltration - (ticked ? 552.2346445 : 0.0)) < 1e-6);
            QCOMPARE(table->item(0, 3)->text(), ticked ? QStringLiteral("112.5") : QStringLiteral("90"));
            QCOMPARE(table->item(1, 3)->text(), ticked ? QStringLiteral("672.23") : QStringLiteral("120"));
            QCOMPARE(total->text(), ticked ? QStringLiteral("784.73") : QStringLiteral("210"));
            QCOMPARE(page->m_Tab3Data.TotalHeatLoss, ticked ? 784.73 : 210.0);

            page->GetReportPageCount(&report);
            page->WriteReport(&report);
            // The building total row is the last: loss, infiltration, sum.
            QCOMPARE(report.Last(QStringLiteral("I:K")), QStringLiteral("210"));
            QCOMPARE(report.Last(QStringLiteral("L:N")), ticked ? QStringLiteral("574.73") : QStringLiteral("0"));
            QCOMPARE(report.Last(QStringLiteral("O:Q")), ticked ? QStringLiteral("784.73") : QStringLiteral("210"));
        }
        // The report reads the record's tick, never the box: the box made to
        // show otherwise behind the record's back changes nothing.
        {
            const QSignalBlocker blocker(box);
            box->setChecked(false);
        }
        QCOMPARE(page->m_Tab3Data.Infiltration, 1);
        page->GetReportPageCount(&report);
        page->WriteReport(&report);
        QCOMPARE(report.Last(QStringLiteral("L:N")), QStringLiteral("574.73"));
        QCOMPARE(report.Last(QStringLiteral("O:Q")), QStringLiteral("784.73"));
    }

    // A project saved when the corner addition went by each wall's own
    // direction: a corner room with a west and a north wall, each 15 m2 by
    // the norms (k 1 / 2 = 0.5), 20 °C inside, -26 °C outside: basic loss
    // 15 x 46 x 0.5 = 345. Stored: west 345 x (1 + 0.05 + 0.1) = 396.75.
    // Opening recalculates nothing and is no change; the first change of the
    // building recalculates the room: the room's corner part is 0.05 (a
    // north wall), west 345 x 1.10 = 379.5, north 345 x 1.15 = 396.75.
    void storedCornerRoomKeptUntilRecalculated()
    {
        CTab3Data building;
        building.BuildingHeight = 12.0;
        building.WindVelocity = 5.0;
        building.VelocityPressure = 1.0;
        QuorelHeatLoss::SetStreetTemperature(building, -26.0);
        CGroupData group(1);
        group.GroupName = QStringLiteral("Квартира 1");
        group.Floor = QStringLiteral("1");
        group.FloorNumber = 1;
        group.BuildingTypeId = 1;
        CRoomData room(1);
        room.RoomName = QStringLiteral("Угловая");
        room.AngleRoom = true;
        room.Mode = CModeData(1);
        room.Mode.TempInside = 20.0;
        room.Mode.Norms.Walls = 2.0;
        for (unsigned id : {1u, 2u})
        {
            CWallData wall(id);
            wall.WallName = QStringLiteral("По нормам");
            wall.WallDirection = id == 1 ? QStringLiteral("З") : QStringLiteral("С");
            wall.WallLength = 5.0;
            wall.WallHeight = 3.0;
            wall.WallSquareWithoutEmbrasure = wall.WallSquareWithEmbrasure = 15.0;
            wall.CalculatedTemperatureOuter = -26.0;
            wall.WallHeatLoss = wall.WallHeatLossEmbrasure = 396.75;
            room.Walls.insert(wall);
        }
        room.CalculatedHeatLossWall = room.CommonHeatLoss = room.CommonNeedInHeat = 793.5;
        group.Rooms.insert(room);
        building.Groups.insert(group);
        building.TotalHeatLoss = 793.5;

        QDomDocument document = ModuleDocument(nullptr, &building);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(module->LoadData(&document));
        CTab_03* page = module->GetTab3();
        page->done(1);
        QVERIFY(!module->IsModified());
        const auto west = [&] {
            return page->m_Tab3Data.Groups.begin()->Rooms.begin()->Walls.begin()->WallHeatLoss;
        };
        QCOMPARE(west(), 396.75);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_4")->text(), QStringLiteral("793.5"));

        TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("15"));
        QVERIFY(module->IsModified());
        QVERIFY(std::fabs(west() - 379.5) < 1e-9);
        // 379.5 + 396.75 = 776.25
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_4")->text(), QStringLiteral("776.25"));
        const CWallData& north = *std::next(page->m_Tab3Data.Groups.begin()->Rooms.begin()->Walls.begin());
        QVERIFY(std::fabs(north.WallHeatLoss - 396.75) < 1e-9);
    }

    // The wind edit can be typed digit by digit; a typed wind outside the
    // 5 to 10 m/s the calculation takes is refused when the edit is left
    // (never changed to the limit without a word), and the wind in force
    // (the settlement's 2.7 m/s limited to 5) stays.
    void step3WindTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("used");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString name = QStringLiteral("«Расчетная скорость ветра, м/с»:\n");
        QTest::newRow("7.5") << "7.5" << 7.5 << "7.5" << "";
        QTest::newRow("10") << "10" << 10.0 << "10" << "";
        QTest::newRow("4 refused") << "4" << 5.0 << "5"
                                   << name + "Значение 4 вне допустимых пределов: от 5 до 10.";
        QTest::newRow("12 refused") << "12" << 5.0 << "5"
                                    << name + "Значение 12 вне допустимых пределов: от 5 до 10.";
        QTest::newRow("comma") << "6,5" << 6.5 << "6.5" << "";
    }

    void step3WindTyping()
    {
        QFETCH(QString, typed);
        QFETCH(double, used);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        ModulePtr module = LaidOut();
        CTab_03* page = module->GetTab3();
        page->done(1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не задана высота здания до карниза!")); // the building height not given
        Child<QCheckBox>(page, "m_pInfiltrationChB")->setChecked(true);
        TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("100"));
        auto* wind = Child<QLineEdit>(page, "lineEdit_3");
        wind->selectAll();
        wind->del();
        QuorelTest::ClearAnswers();
        QTest::keyClicks(wind, typed);
        QCOMPARE(wind->text(), typed); // not rewritten while typing
        if (!message.isEmpty())
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Расчетная скорость ветра, м/с»:"));
        QuorelTest::LeaveField(wind);
        QCOMPARE(QuorelTest::AnsweredTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(wind->text(), shown);
        QCOMPARE(page->m_Tab3Data.WindVelocity, used);
    }

    // A number beyond a page field's range, nan or inf is refused where it
    // is typed: the message names the field and the range (or says the text
    // is no number)
    // and shows the value in force again, and the project keeps it.
    void pagesRefuseNumbersOutOfRange_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("building height -5") << 3 << "lineEdit_2" << "-5"
                                            << "«Высота здания до карниза, м»:\nЗначение -5 вне допустимых пределов: от 0 до 10000." << "25";
        QTest::newRow("building height 1e308")
            << 3 << "lineEdit_2" << "1e308"
            << "«Высота здания до карниза, м»:\nЗначение 1e308 вне допустимых пределов: от 0 до 10000." << "25";
        QTest::newRow("wind 150") << 3 << "lineEdit_3" << "150"
                                  << "«Расчетная скорость ветра, м/с»:\nЗначение 150 вне допустимых пределов: от 5 до 10." << "5";
        QTest::newRow("street temperature nan")
            << 3 << "lineEdit_1" << "nan"
            << "«Расчетная температура воздуха улицы, t °С»:\nЗначение \"nan\" не является числом!" << "-26";
        QTest::newRow("street temperature -273")
            << 3 << "lineEdit_1" << "-273"
            << "«Расчетная температура воздуха улицы, t °С»:\nЗначение -273 вне допустимых пределов: от -100 до 200."
            << "-26";
        QTest::newRow("heating season 400 days")
            << 1 << "lineEdit_4" << "400"
            << "«Продолжительность отопительного периода, сут.»:\nЗначение 400 вне допустимых пределов: от 0 до 366."
            << "220";
        QTest::newRow("design temperature inf")
            << 1 << "lineEdit_2" << "inf"
            << "«Расчетная (для отопления) температура наружного воздуха, t °С»:\nЗначение \"inf\" не является числом!"
            << "-26";
    }

    void pagesRefuseNumbersOutOfRange()
    {
        QFETCH(int, step);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QDialog* page = step == 1 ? static_cast<QDialog*>(module->GetTab1()) : module->GetTab3();
        page->done(1);
        if (step == 3)
            TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("25"));
        const CTab1Data step1Before = module->GetTab1()->m_Tab1Data;
        const CTab3Data step3Before = module->GetTab3()->m_Tab3Data;
        auto* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        // Pasted at once, then left.
        QuorelTest::ExpectMessageBox(message);
        edit->setText(typed);
        QuorelTest::LeaveField(edit);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
        QCOMPARE(edit->text(), shown);
        const CTab3Data& step3 = module->GetTab3()->m_Tab3Data;
        QCOMPARE(step3.BuildingHeight, step3Before.BuildingHeight);
        QVERIFY(!(step3.WindVelocity > 10.0));
        QCOMPARE(step3.CalculatedTempStreet, step3Before.CalculatedTempStreet);
        const CTab1Data& step1 = module->GetTab1()->m_Tab1Data;
        for (double CTab1Data::*value : {&CTab1Data::CalculatedTemp, &CTab1Data::HeatingSeason})
            QVERIFY(step1.*value == step1Before.*value
                    || (std::isnan(step1.*value) && std::isnan(step1Before.*value)));
    }

    // The temperature and humidity typed into the modes table keep to their
    // ranges: 150 % is refused with the range named and the value kept.
    void step1ModesTableRanges()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetTab1();
        page->done(1);
        Child<QPushButton>(page, "m_pAddModeBtn")->click();
        auto* table = Child<QTableWidget>(page, "m_pModesTableWidget");
        table->setCurrentCell(0, CTab_01::ColumnHumidity);
        table->item(0, CTab_01::ColumnHumidity)->setText(QStringLiteral("60"));
        QCOMPARE(page->m_Tab1Data.Modes.begin()->Humidity, 60.0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Значение 150 вне допустимых пределов: от 0 до 100."));
        table->item(0, CTab_01::ColumnHumidity)->setText(QStringLiteral("150"));
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("«Влажность, %» (строка 1):\nЗначение 150 вне допустимых пределов: от 0 до 100.")});
        QCOMPARE(table->item(0, CTab_01::ColumnHumidity)->text(), QStringLiteral("60"));
        QCOMPARE(page->m_Tab1Data.Modes.begin()->Humidity, 60.0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Значение -150 вне допустимых пределов: от -100 до 200."));
        table->item(0, CTab_01::ColumnTemperature)->setText(QStringLiteral("-150"));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
                 QStringLiteral("«Температура, °С» (строка 1):\nЗначение -150 вне допустимых пределов: от -100 до 200."));
        QCOMPARE(page->m_Tab1Data.Modes.begin()->TempInside, 0.0);
    }

    void step3NotANumber()
    {
        ModulePtr module = LaidOut();
        CTab_03* page = module->GetTab3();
        page->done(1);
        TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("25"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Высота здания до карниза, м»:"));
        TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("высокий"));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(page->m_Tab3Data.BuildingHeight, 25.0);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("25"));
    }

    // The building's fields of step 3 typed by keys, the project holding
    // 12.3456 in each (more digits than the page's two decimals; a wind the
    // reader takes, beyond the 5 to 10 m/s a typed one keeps to): the field
    // shows 12.3456 and keeps it whole when the same number is typed again;
    // 100005 + Tab is refused naming the field and quoting the text, an
    // emptied field + Tab naming the field. The building, its results and
    // the element a save writes keep 12.3456; nothing counts as changed.
    void step3FieldsKeepTheValueInForce_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const struct
        {
            const char* field;
            const char* caption;
            const char* range;
        } fields[] = {{"lineEdit_1", "Расчетная температура воздуха улицы, t °С", "от -100 до 200"},
                      {"lineEdit_2", "Высота здания до карниза, м", "от 0 до 10000"},
                      {"lineEdit_3", "Расчетная скорость ветра, м/с", "от 5 до 10"}};
        for (const auto& f : fields)
        {
            const QString named = QStringLiteral("«%1»:\n").arg(QString::fromUtf8(f.caption));
            // (A typed wind keeps to 5 to 10 m/s: 12.3456 typed is refused.)
            if (qstrcmp(f.field, "lineEdit_3") != 0)
                QTest::addRow("%s 12.3456 again", f.field) << f.field << "12.3456" << QString();
            QTest::addRow("%s untouched", f.field) << f.field << QString() << QString();
            QTest::addRow("%s 100005", f.field)
                << f.field << "100005"
                << named + QStringLiteral("Значение 100005 вне допустимых пределов: %1.").arg(QString::fromUtf8(f.range));
            QTest::addRow("%s emptied", f.field) << f.field << QStringLiteral("") << named + QStringLiteral("Значение не задано.");
        }
    }

    void step3FieldsKeepTheValueInForce()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ModulePtr module = LaidOut();
        CTab3Data stored;
        stored.Infiltration = 1; // the wind row shown
        stored.CalculatedTempStreet = 12.3456;
        stored.BuildingHeight = 12.3456;
        stored.WindVelocity = 12.3456;
        stored.VelocityPressure = 1.0;
        stored.AirSpecificGravityOut = 3463.0 / (273.0 + 12.3456);
        stored.AirDensityOut = stored.AirSpecificGravityOut / 9.81;
        QDomDocument document = ModuleDocument(nullptr, &stored);
        QVERIFY(module->LoadData(&document));
        QVERIFY(!module->IsModified());
        CTab_03* page = module->GetTab3();
        page->done(1);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto* edit = Child<QLineEdit>(page, field.toLatin1().constData());
        QVERIFY(edit && edit->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("12.3456"));

        if (!message.isEmpty())
            QuorelTest::ExpectMessageBox(message);
        if (typed.isNull())
        {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        else if (typed.isEmpty())
        {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        else
        {
            QuorelTest::TypeOverAndTab(edit, typed);
        }
        QCOMPARE(QuorelTest::AnsweredTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(edit->text(), QStringLiteral("12.3456"));
        const CTab3Data& building = page->m_Tab3Data;
        QCOMPARE(building.CalculatedTempStreet, 12.3456);
        QCOMPARE(building.BuildingHeight, 12.3456);
        QCOMPARE(building.WindVelocity, 12.3456);
        QCOMPARE(building.VelocityPressure, 1.0);
        QVERIFY(!module->IsModified());
        page->hide();

        // What a save writes is read back with every digit.
        QTemporaryDir dir;
        const QString path = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("step3.xml")));
        QVERIFY(!path.isEmpty());
        ModulePtr reopened = LaidOut();
        QVERIFY(QuorelTest::LoadProject(*reopened, path));
        const CTab3Data& read = reopened->GetTab3()->m_Tab3Data;
        QCOMPARE(read.CalculatedTempStreet, 12.3456);
        QCOMPARE(read.BuildingHeight, 12.3456);
        QCOMPARE(read.WindVelocity, 12.3456);
    }

    // Groups in the table, their totals and the building total; a reset
    // empties data, table and edits on screen.
    void step3GroupsAndReset()
    {
        ModulePtr module = LaidOut();
        CTab_03* page = module->GetTab3();
        for (unsigned id : {1u, 2u})
        {
            CGroupData group(id);
            group.GroupName = QStringLiteral("Группа %1").arg(id);
            group.Floor = QString::number(id);
            group.BuildingTypeId = 1;
            CRoomData room(1);
            room.RoomName = QStringLiteral("Комната");
            group.Rooms.insert(room);
            page->m_Tab3Data.Groups.insert(group);
        }
        page->done(1);
        auto* table = Child<QTableWidget>(page, "m_pGroupsTable");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Группа 1"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("2"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_4")->text(), QStringLiteral("0"));

        table->setCurrentCell(0, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление группы помещений?"));
        Child<QPushButton>(page, "m_pDelGroupBtn")->click();
        QCOMPARE(table->rowCount(), 2);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление группы помещений?"));
        Child<QPushButton>(page, "m_pDelGroupBtn")->click();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(int(page->m_Tab3Data.Groups.size()), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Группа 2"));

        TypeInto(Child<QLineEdit>(page, "lineEdit_2"), QStringLiteral("30"));
        module->ResetData();
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(page->m_Tab3Data.Groups.empty());
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_2")->text(), QStringLiteral("0"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_4")->text(), QStringLiteral("0"));
    }

    // The report buttons with the report manager next to the program: PDF
    // files of steps 1 and 3 and the workbook of step 1 with its picture.
    void reportButtons()
    {
        const QuorelTest::CPlacedReportManager placed(QStringLiteral("QuorelHeatLoss"), {QStringLiteral("form1.png")});
        QVERIFY(placed.Placed());
        {
            ModulePtr module = LaidOut(QuorelTest::LayoutPlace::BesideReportManager);
            QVERIFY(module);
            QVERIFY(module->GetReportManager());
            CTab_01* step1 = module->GetTab1();
            step1->done(1);
            Child<QPushButton>(step1, "m_pAddModeBtn")->click();
            Child<QPushButton>(step1, "m_pAddModeBtn")->click();
            CTab_03* step3 = module->GetTab3();
            for (unsigned id = 1; id <= 3; ++id)
            {
                CGroupData group(id);
                group.GroupName = QStringLiteral("Группа %1").arg(id);
                group.Floor = id == 3 ? QStringLiteral("подвал") : QString::number(id);
                for (unsigned r = 1; r <= 25; ++r)
                {
                    CRoomData room(r);
                    room.RoomName = QStringLiteral("Помещение %1").arg(r);
                    room.CommonHeatLoss = 500.0;
                    group.Rooms.insert(room);
                }
                step3->m_Tab3Data.Groups.insert(group);
            }
            step3->Refresh(); // the rooms as they are, not recalculated

            QTemporaryDir dir;
            // Workbooks go beside the project: here, the test's own folder.
            qApp->setProperty(QuorelInterfaces::ProjectPathProperty, dir.filePath(QStringLiteral("Дом.xml")));
            const QString pdf1 = dir.filePath(QStringLiteral("шаг1.pdf"));
            QuorelTest::AnswerNextFileDialog(pdf1, QStringLiteral("Сохранить отчет в pdf-файл"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
            Child<QPushButton>(step1, "m_pReportPDFBtn")->click();
            const QString pdf3 = dir.filePath(QStringLiteral("шаг3.pdf"));
            QuorelTest::AnswerNextFileDialog(pdf3, QStringLiteral("Сохранить отчет в pdf-файл"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
            Child<QPushButton>(step3, "m_pReportPDFBtn")->click();
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the workbook is saved; no viewer headless
            Child<QPushButton>(step1, "m_pReportExcelBtn")->click();
            const QStringList texts = QuorelTest::AnsweredTexts();
            QCOMPARE(texts.size(), 5);
            QVERIFY(QFileInfo(pdf1).size() > 0);
            QVERIFY(QFileInfo(pdf3).size() > 0);
            const QRegularExpressionMatch book = QRegularExpression(QStringLiteral("([^\\n]+\\.xlsx)")).match(texts.last());
            QVERIFY2(book.hasMatch(), qPrintable(texts.last()));
            const QString workbook = QDir::fromNativeSeparators(book.captured(1));
            // Step 3's workbook is a book of its own, beside step 1's: each
            // named after its step, and no question about replacing.
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
            Child<QPushButton>(step3, "m_pReportExcelBtn")->click();
            const QStringList after = QuorelTest::AnsweredTexts();
            QCOMPARE(after.size(), 6);
            const QRegularExpressionMatch book3 = QRegularExpression(QStringLiteral("([^\\n]+\\.xlsx)")).match(after.last());
            QVERIFY2(book3.hasMatch(), qPrintable(after.last()));
            const QString workbook3 = QDir::fromNativeSeparators(book3.captured(1));
            QVERIFY2(QFileInfo(workbook).fileName().contains(module->GetSectionTitle(1)), qPrintable(workbook));
            QVERIFY2(QFileInfo(workbook3).fileName().contains(module->GetSectionTitle(3)), qPrintable(workbook3));
            QVERIFY(QFileInfo(workbook3).size() > 0);
            QFile::remove(workbook3);
            const QByteArray drawing = QuorelTest::ReadZipEntry(workbook, QStringLiteral("xl/media/image1.png"));
            const QByteArray strings = QuorelTest::ReadZipEntry(workbook, QStringLiteral("xl/sharedStrings.xml"));
            QFile::remove(workbook);
            if (QuorelTest::HaveTool(QStringLiteral("unzip")))
            {
                QVERIFY(!drawing.isEmpty()); // the formula picture
                QVERIFY(strings.contains(QStringLiteral("Назначение здания: Жилое многоквартирное").toUtf8()));
            }
            if (QuorelTest::HaveTool(QStringLiteral("pdfinfo")))
            {
                // Step 1: page 1 and one page per mode. Step 3: 3 storeys of
                // 25 rooms: 3 * (1 + 2 + 25 + 1 + 1) + 1 = 91 rows, 2 pages.
                const QString info1 = QuorelTest::RunTool(QStringLiteral("pdfinfo"), {pdf1});
                const QString info3 = QuorelTest::RunTool(QStringLiteral("pdfinfo"), {pdf3});
                QVERIFY2(info1.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info1));
                QVERIFY2(info3.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info3));
                const QString text3 = QuorelTest::RunTool(QStringLiteral("pdftotext"), {pdf3, QStringLiteral("-")});
                QVERIFY(text3.contains(QStringLiteral("подвал")));
                QVERIFY(text3.contains(QStringLiteral("37500"))); // 75 rooms of 500 W
            }
            qApp->setProperty(QuorelInterfaces::ProjectPathProperty, QString());
        }
    }

    void reportButtonsWithoutReportManager()
    {
        ModulePtr module = LaidOut();
        QVERIFY(!module->GetReportManager());
        for (QWidget* page : {static_cast<QWidget*>(module->GetTab1()), static_cast<QWidget*>(module->GetTab3())})
        {
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
            Child<QPushButton>(page, "m_pReportPDFBtn")->click();
        }
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList({QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"),
                              QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!")}));
    }
};

QTEST_MAIN(TestHeatLossPages)
#include "tst_heatloss_pages.moc"
